#include "foundation/Save_lines.h"

#include <algorithm>

namespace {
// The fewest lines a streamed window reads at a time.
constexpr size_t kMinimumWindow = size_t{1} << 14;
// The share of a file's bytes that the window takes the first time a long section does not fit it,
// one that did not fit in kLongSection lines. A party's section, the longest, is about a twentieth of
// a large save: the first party then loads at the second try, rather than after a try on each of
// several longer windows, each of which reads the section again from its start.
constexpr std::uint64_t kFirstWindowShare = 12;
constexpr size_t kLongSection = 4 * kMinimumWindow;
// The window's text marks its lines with 32-bit offsets.
static_assert(kSaveFileLimit < (std::uint64_t{1} << 32));
} // namespace

SaveLineReader::SaveLineReader(const LineList& lines, int index)
    : whole(lines), lines(&whole), position(static_cast<size_t>(std::max(index, 0))), base(0),
      maxWindow(lines.size()), exhausted(true) {}

SaveLineReader::SaveLineReader(const SaveText& lines, int index)
    : lines(&lines), position(static_cast<size_t>(std::max(index, 0))), base(0), maxWindow(lines.size()),
      exhausted(true) {}

SaveLineReader::SaveLineReader(NextLine next, int firstLine, size_t maxWindow)
    : nextLine(std::move(next)), lines(&window), position(0), base(firstLine), maxWindow(maxWindow),
      exhausted(false) {}

SaveLineReader::SaveLineReader(TextLineReader& file, int firstLine, size_t maxWindow)
    : file(&file), lines(&window), position(0), base(firstLine), maxWindow(maxWindow), exhausted(false) {
	window.setFileBytes(file.size());
	// Room for the sections of a game on the largest scenario, taken as it is filled: the window then
	// grows without being copied.
	window.reserve(size_t{32} << 20, size_t{4} << 20);
	firstWindowBytes = file.size() / kFirstWindowShare;
}

void SaveLineReader::fill(size_t wanted) {
	if (file) {
		const size_t before = window.size();
		size_t added = 0;
		try {
			added = window.appendLines(*file, wanted - before);
		} catch (const FileError& e) {
			// The reader refuses the line after those it handed out, which it cannot number.
			if (e.line() >= 0) throw;
			throw FileError(e.reason(), e.file(), base + static_cast<int>(window.size()));
		}
		if (added > 0 && !file->lineEnded())
			throw FileError("the file ends inside this line", "", base + static_cast<int>(window.size()) - 1);
		if (window.size() < wanted) exhausted = true;
		return;
	}
	std::string line;
	while (window.size() < wanted) {
		if (!nextLine(line)) {
			exhausted = true;
			return;
		}
		window.push_back(line);
	}
}

bool SaveLineReader::grow(bool forSection) {
	if (exhausted) return false;
	window.eraseFront(position);
	base += static_cast<int>(position);
	position = 0;
	if (window.size() >= maxWindow) return false;
	const size_t before = window.size();
	fill(std::min(std::max(window.size() * 2, kMinimumWindow), maxWindow));
	if (forSection && firstWindowBytes > 0 && before >= kLongSection) {
		// Taken by bytes rather than lines, so that a file of long lines gives no larger a window; a
		// file whose sections are all shorter never takes it.
		while (!exhausted && window.size() < maxWindow && window.bytesOf(0, window.size()).size() < firstWindowBytes)
			fill(std::min(window.size() + kMinimumWindow, maxWindow));
		firstWindowBytes = 0;
	}
	largest = std::max(largest, window.size());
	return window.size() > before;
}

void SaveLineReader::readAhead() {
	if (exhausted || window.size() - position >= largest) return;
	// Dropping the lines read moves the rest to the front: done once they are most of the window, or
	// a quarter of the largest, so that many short sections do not make the window twice its need.
	if (position > std::min(window.size() / 2, largest / 4)) {
		window.eraseFront(position);
		base += static_cast<int>(position);
		position = 0;
	}
	fill(position + largest);
}

FileError SaveLineReader::relocated(const FileError& e) const {
	// Called with the rest of the file at hand: a read past the lines is a read past the file's end.
	if (e.line() >= static_cast<int>(lines->size()))
		return FileError("the file ends before this line", "", base + static_cast<int>(lines->size()));
	const int line = e.line() >= 0 ? base + e.line() : lineNumber();
	return FileError(e.reason(), "", line);
}

bool SaveLineReader::atEnd() {
	return position >= lines->size() && !grow();
}

std::string SaveLineReader::text() {
	if (atEnd()) throw FileError("the file ends before this line", "", lineNumber());
	return std::string((*lines)[position++]);
}

template <class Read>
int SaveLineReader::number(Read&& read) {
	if (atEnd()) throw FileError("the file ends before this line", "", lineNumber());
	try {
		const int value = read(*lines, static_cast<int>(position));
		++position;
		return value;
	} catch (const FileError& e) {
		throw relocated(e);
	}
}

int SaveLineReader::integerInRange(int lowest, int highest, const std::string& what) {
	return number([&](const SaveText& at, int index) { return readIntInRange(at, index, lowest, highest, what); });
}

int SaveLineReader::integer(const FigureRange& range) {
	return number([&](const SaveText& at, int index) { return readIntInRange(at, index, range); });
}

void SaveLineReader::exactCount(int expected, const std::string& what) {
	number([&](const SaveText& at, int index) { return readExactCount(at, index, expected, what); });
}

LineList SaveLineReader::textList(int maxCount, const std::string& what) {
	const int count = integerInRange(0, maxCount, what + " count");
	if (!lines->takeTextListRoom(static_cast<size_t>(count))) throwTextListsTooLarge(lineNumber() - 1);
	LineList list;
	list.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		list.push_back(text());
	return list;
}
