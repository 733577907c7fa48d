/*
 * Turns values into lines of text and back, raising FileError when a text does not convert or a
 * count does not fit. Savers write through SaveLines into a list or into SaveBytes, which needs a
 * flush after the last line, since its destructor hands nothing on. The table and text-list
 * loaders take the index of their count line and return the index after their last line, so loads
 * chain in the order of the saves.
 */
#include "foundation/Line_list.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

SaveText::SaveText(const LineList& lines) {
	starts.reserve(lines.size() + 1);
	for (const std::string& line : lines)
		push_back(line);
}

size_t SaveText::appendLines(TextLineReader& file, size_t count) {
	return file.appendLines(bytes, starts, count);
}

// The caller keeps first + count within size(); nothing here checks it.
LineList SaveText::slice(size_t first, size_t count) const {
	LineList list;
	list.reserve(count);
	for (size_t line = first; line < first + count; ++line)
		list.emplace_back((*this)[line]);
	return list;
}

bool SaveText::takeTextListRoom(size_t count) const {
	const std::uint64_t limit =
	    std::max(kTextListMemoryFloor, kTextListMemoryPerByte * (fileBytes > 0 ? fileBytes : bytes.size()));
	const std::uint64_t wanted = std::uint64_t{count} * sizeof(std::string);
	// Subtracting from the limit, held at 0 or above, keeps the unsigned arithmetic from wrapping
	// when listMemory already exceeds it. With strings of 32 bytes, the 16 MiB floor has room for
	// 524288 lines.
	if (wanted > limit - std::min(limit, listMemory)) return false;
	listMemory += wanted;
	return true;
}

// Starts 0, 3, 7, 12 with count 2 drop 7 bytes and become 0, 5. The closing start survives even
// when every line goes, so size() is then 0. count must not pass size().
void SaveText::eraseFront(size_t count) {
	const uint32_t first = starts[count];
	bytes.erase(bytes.begin(), bytes.begin() + first);
	starts.erase(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(count));
	for (uint32_t& start : starts)
		start -= first;
}

SaveBytes::SaveBytes(Write write, size_t blockSize) : write(std::move(write)), buffer(blockSize) {}

void SaveBytes::flush() {
	if (used > 0) write(std::string_view(buffer.data(), used));
	used = 0;
}

// SaveLines still writes the refused line, so the caller must ask for refusal() before keeping the
// save.
void SaveBytes::refuse(std::string_view line) {
	if (!refused.empty()) return;
	if (line.size() > kSaveTextLimit)
		refused = "a text of " + std::to_string(line.size()) + " bytes is longer than the " +
		          std::to_string(kSaveTextLimit) + " a line of a saved game can hold";
	else
		refused = "a text holds a line end, which a line of a saved game cannot hold";
	refused += " (it begins '" + quotedLine(line) + "')";
}

// Flushing first leaves used at 0, so the whole buffer is free for the new line. Growing it may
// move it, so a pointer from an earlier room() no longer holds.
void SaveBytes::makeRoom(size_t size) {
	flush();
	// A line longer than a block: the buffer takes it whole.
	if (size > buffer.size()) buffer.resize(size);
}

namespace {
void checkLineIndex(size_t size, int index) {
	if (index < 0 || static_cast<size_t>(index) >= size)
		throw FileError("line index " + std::to_string(index) + " is beyond the end of the list (" +
		                    std::to_string(size) + " lines)",
		                "", index);
}

int parseInt(std::string_view text) {
	const char* first = text.data();
	const char* last = first + text.size();
	// from_chars takes a minus but no plus, so a leading plus is stepped over. An empty text or a
	// lone "+" then leaves first == last and is refused; "12a" is refused because end stops at the
	// "a".
	if (first != last && *first == '+') ++first;
	int value = 0;
	auto [end, error] = std::from_chars(first, last, value);
	if (first == last || error != std::errc() || end != last)
		throw FileError("'" + quotedLine(text) + "' is not a valid integer value");
	return value;
}

int lineToInt(std::string_view line, int index) {
	try {
		return parseInt(line);
	} catch (const FileError& e) {
		// parseInt knows only the text, so the error is raised again with the same reason and the
		// line's index.
		throw FileError(e.reason(), "", index);
	}
}
} // namespace

const std::string& lineAt(const LineList& lines, int index) {
	checkLineIndex(lines.size(), index);
	return lines[static_cast<size_t>(index)];
}

std::string_view lineAt(const SaveText& lines, int index) {
	checkLineIndex(lines.size(), index);
	return lines[static_cast<size_t>(index)];
}

int strToInt(const std::string& text) {
	return parseInt(text);
}

double strToFloat(std::string_view text) {
	const char* first = text.data();
	const char* last = first + text.size();
	if (first != last && *first == '+') ++first;
	double value = 0;
	auto [end, error] = std::from_chars(first, last, value);
	// from_chars also reads "inf" and "nan"; isfinite turns them away.
	if (first == last || error != std::errc() || end != last || !std::isfinite(value))
		throw FileError("'" + quotedLine(text) + "' is not a valid floating point value");
	return value;
}

int readInt(const LineList& lines, int index) {
	return lineToInt(lineAt(lines, index), index);
}

int UnrangedSaveNumber::readStrictly(const SaveText& lines, int index) {
	return lineToInt(lineAt(lines, index), index);
}

void throwCountMismatch(int index, int count, int expected, std::string_view what) {
	throw FileError(std::string(what) + " count " + std::to_string(count) + " instead of " +
	                    std::to_string(expected),
	                "", index);
}

void throwOutsideRange(int index, int value, int lowest, int highest, std::string_view what) {
	throw FileError(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lowest) +
	                    ".." + std::to_string(highest),
	                "", index);
}

void throwTextListsTooLarge(int index) {
	throw FileError("the text lists of the file take more memory than a file of its size may ask for", "", index);
}

void saveIntTable(SaveLines lines, const int32_t* cells, int count) {
	lines.number(count);
	for (int i = 0; i < count; ++i)
		lines.number(cells[i]);
}

int loadIntTableInRange(const SaveText& lines, int index, int32_t* cells, int count, int lowest, int highest,
                        std::string_view what) {
	// The count is checked before the first cell is written. A bad cell later on throws with the
	// cells before it already overwritten.
	index = readExactCount(lines, index, count, what);
	return readIntRun(lines, index, count, lowest, highest, what, [&cells](int value) { *cells++ = value; });
}

int loadIntVectorInRange(const SaveText& lines, int index, std::vector<int32_t>& cells, int count, int lowest,
                         int highest, std::string_view what) {
	// A wrong count throws before the clear, leaving the old cells as they were.
	index = readExactCount(lines, index, count, what);
	cells.clear();
	cells.reserve(static_cast<size_t>(count));
	return readIntRun(lines, index, count, lowest, highest, what, [&cells](int value) { cells.push_back(value); });
}

std::vector<int> LinesSource::following(int firstNumber, size_t count) {
	std::vector<int> numbers(count);
	for (size_t i = 0; i < count; ++i)
		numbers[i] = firstNumber + static_cast<int>(i);
	return numbers;
}

std::string LinesSource::describe(int index, const std::string& what) const {
	const bool known = index >= 0 && static_cast<size_t>(index) < lineNumbers.size();
	// lineNumbers count from 1 and FileError from 0, hence the 1 taken off. The error is built
	// only for its wording and not thrown.
	return FileError(what, file, known ? lineNumbers[static_cast<size_t>(index)] - 1 : -1).what();
}

void saveTextList(SaveLines lines, const LineList& list) {
	lines.number(list.size());
	lines.append(list.begin(), list.end());
}

int loadTextList(const SaveText& lines, int index, LineList& list, int maxCount) {
	// Held to the lines left and to maxCount right below.
	int count = UnrangedSaveNumber::read(lines, index);
	// The read above has proved that index is a line, so the subtraction cannot wrap. With 10
	// lines and the count at index 6, 3 lines are left: a count of 4 is refused, and 3 returns 10.
	if (count < 0 || static_cast<size_t>(count) > lines.size() - static_cast<size_t>(index) - 1 ||
	    (maxCount >= 0 && count > maxCount))
		throw FileError("text list count " + std::to_string(count) + " does not fit the lines left", "",
		                index);
	// The room is taken before slice allocates, and a refusal leaves list unchanged.
	if (!lines.takeTextListRoom(static_cast<size_t>(count))) throwTextListsTooLarge(index);
	list = lines.slice(static_cast<size_t>(index) + 1, static_cast<size_t>(count));
	return index + 1 + count;
}

std::string floatToStr(double value) {
	char buffer[64];
	// Fifteen digits write 0.1 as "0.1", where seventeen would give 0.10000000000000001; the last
	// bits of some doubles are lost.
	std::snprintf(buffer, sizeof buffer, "%.15g", value);
	return buffer;
}
