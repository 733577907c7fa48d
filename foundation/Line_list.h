#pragma once
// A list of text lines: what a scenario file becomes when it is read. Saved objects append their
// fields to save lines, a list or a file's bytes, and load them from save text, a file's bytes held
// in place. Lines are 8-bit (Windows-1252) text.

#include "platform/core/Text_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using LineList = std::vector<std::string>;

// The lines of a save as its loaders read them: the file's bytes as they stand, line ends and all,
// in one block, with where each line begins, so that a file of tens of millions of short lines costs
// its bytes and four more a line, not a string each. A list of lines converts to it, so a loader
// reads a list as it reads a file.
class SaveText {
public:
	SaveText() = default;
	SaveText(const LineList& lines);

	size_t size() const { return starts.size() - 1; }
	// The line without its end (CR LF, LF or CR, or none for a file's last line); no line holds a
	// CR or LF of its own.
	std::string_view operator[](size_t index) const {
		const char* first = bytes.data() + starts[index];
		const char* last = bytes.data() + starts[index + 1];
		if (last != first && last[-1] == '\n') --last;
		if (last != first && last[-1] == '\r') --last;
		return {first, static_cast<size_t>(last - first)};
	}

	void push_back(std::string_view line) {
		bytes.insert(bytes.end(), line.begin(), line.end());
		bytes.push_back('\n');
		starts.push_back(static_cast<uint32_t>(bytes.size()));
	}
	// Appends the next count lines of the file, fewer at its end; how many it appended. A text takes
	// its lines from one file or by push_back, never both.
	size_t appendLines(TextLineReader& file, size_t count);
	void reserve(size_t byteCount, size_t lineCount) {
		bytes.reserve(byteCount);
		starts.reserve(lineCount + 1);
	}
	// count lines from first on, as a list.
	LineList slice(size_t first, size_t count) const;
	// The bytes of count lines from first on, their ends included; first + count must not pass size().
	std::string_view bytesOf(size_t first, size_t count) const {
		return {bytes.data() + starts[first], static_cast<size_t>(starts[first + count] - starts[first])};
	}

	// A text list costs a string a line, many times the bytes of a short line: the lists loaded from
	// these lines may take in all at most kTextListMemoryPerByte times the bytes of the file they come
	// from (by default, the bytes held here), or kTextListMemoryFloor for a small file, so that a file
	// cannot ask for more memory than a small multiple of its size. Takes the room for count more
	// lines; false, taking none, when it is not left.
	static constexpr std::uint64_t kTextListMemoryPerByte = 4;
	static constexpr std::uint64_t kTextListMemoryFloor = std::uint64_t{16} << 20;
	bool takeTextListRoom(size_t count) const;
	void setFileBytes(std::uint64_t size) { fileBytes = size; }
	// What the lists have taken so far, and a return to that, when what was loaded since is dropped.
	std::uint64_t textListMemory() const { return listMemory; }
	void giveBackTextListMemory(std::uint64_t taken) const { listMemory = taken; }
	// Drops the first count lines.
	void eraseFront(size_t count);

private:
	// After the last line, bytes of the lines to come that a file's reading took in.
	ByteBlock bytes;
	// Where each line begins in bytes, and where the last one ends. The file a save is read from is
	// far below 4 GiB.
	LineEnds starts{0};
	// The size of the file the lines come from; 0 when they are all held here.
	std::uint64_t fileBytes = 0;
	mutable std::uint64_t listMemory = 0;
};

// A save's bytes on their way to its file: whole lines, each followed by CR LF, gathered in one
// buffer and handed to write in large blocks.
class SaveBytes {
public:
	using Write = std::function<void(std::string_view block)>;
	explicit SaveBytes(Write write, size_t blockSize = size_t{1} << 20);

	// Room for size more bytes at the end of the buffer, handing the buffer on first when it is full.
	char* room(size_t size) {
		if (used + size > buffer.size()) makeRoom(size);
		return buffer.data() + used;
	}
	void advance(size_t size) { used += size; }
	// Hands on what the buffer holds.
	void flush();
	// A line that the save's reader could not read back as the same one line: longer than a line
	// may be, or holding a line end. The first is kept for refusal(); a save that has one must not
	// be put in place of the last.
	void refuse(std::string_view line);
	// Why the save cannot be read back; empty when every line can.
	const std::string& refusal() const { return refused; }

private:
	void makeRoom(size_t size);

	Write write;
	std::vector<char> buffer;
	size_t used = 0;
	std::string refused;
};

// Where a save appends its lines, one value a line: a list of lines, or a file's bytes. A list
// converts to it, so a saver writes to a list as it writes to a file. Handed on by value.
class SaveLines {
public:
	SaveLines(LineList& list) : list(&list) {}
	explicit SaveLines(SaveBytes& bytes) : bytes(&bytes) {}

	void push_back(std::string_view line) {
		if (list) {
			list->emplace_back(line);
			return;
		}
		if (line.size() > kSaveTextLimit || line.find_first_of("\r\n") != std::string_view::npos) [[unlikely]]
			bytes->refuse(line);
		char* out = bytes->room(line.size() + 2);
		line.copy(out, line.size());
		out[line.size()] = '\r';
		out[line.size() + 1] = '\n';
		bytes->advance(line.size() + 2);
	}
	// An integer in the form std::to_string gives it.
	template <std::integral Value> void number(Value value) {
		if constexpr (std::is_signed_v<Value>)
			put(static_cast<long long>(value));
		else
			put(static_cast<unsigned long long>(value));
	}
	template <class Iterator> void append(Iterator first, Iterator last) {
		for (; first != last; ++first)
			push_back(*first);
	}

private:
	template <class Value> void put(Value value) {
		if (list) {
			list->push_back(std::to_string(value));
			return;
		}
		constexpr size_t kRoom = 24;
		char* out = bytes->room(kRoom);
		char* end = std::to_chars(out, out + kRoom, value).ptr;
		end[0] = '\r';
		end[1] = '\n';
		bytes->advance(static_cast<size_t>(end + 2 - out));
	}

	LineList* list = nullptr;
	SaveBytes* bytes = nullptr;
};

// Where the lines of a table the game keeps were read: the file (the player's copy of a scenario file,
// or the save a game was loaded from) and each line's number in it (from 1), so that a fault met
// while the game plays names the file and the line as written; a line whose number is not known
// is not named.
struct LinesSource {
	std::string file;
	std::vector<int> lineNumbers;

	// The numbers of count lines that follow one another from firstNumber on, as a save holds them.
	static std::vector<int> following(int firstNumber, size_t count);
	// what, after the file and the file's line of the table's line at index (-1: none), as a
	// FileError names them.
	std::string describe(int index, const std::string& what) const;
};

// The line at index, or FileError naming the line when the list has no such line.
const std::string& lineAt(const LineList& lines, int index);
std::string_view lineAt(const SaveText& lines, int index);

// The strict decimal integer conversion: optional sign and digits only, within 32 bits;
// anything else raises FileError. It takes text the program holds, such as a scenario list's line,
// which its own reader checks; a view, the form in which a save's line is read, does not build, as a
// save's line is read as a number only within a range (readIntInRange and the readers after it).
int strToInt(const std::string& text);
int strToInt(std::string_view text) = delete;
inline int strToInt(const char* text) {
	return strToInt(std::string(text));
}
// The strict real conversion (a "." decimal mark); anything else raises FileError.
double strToFloat(std::string_view text);

// lineAt then strToInt, with the line named in the error: a line of a list such as a scenario file's,
// which its own reader checks.
int readInt(const LineList& lines, int index);
// A save's line is never read as a number without the range the game can give it (readIntInRange,
// readFigure, readExactCount, readIntRun, the table loaders, SaveLineReader::integer(range)): a
// loader that asks for a plain number does not build.
int readInt(const SaveText& lines, int index) = delete;

inline int readExactCount(const SaveText& lines, int index, int expected, std::string_view what);
inline int readIntInRange(const SaveText& lines, int index, int lowest, int highest, std::string_view what);
int loadTextList(const SaveText& lines, int index, LineList& list, int maxCount);

// The reading of a save's line as any int, which the ranged readers take and nothing else: its
// readings are private, so that a loader that asks for a number unranged does not build.
class UnrangedSaveNumber {
	friend int readExactCount(const SaveText& lines, int index, int expected, std::string_view what);
	friend int readIntInRange(const SaveText& lines, int index, int lowest, int highest, std::string_view what);
	friend int loadTextList(const SaveText& lines, int index, LineList& list, int maxCount);

	static int readStrictly(const SaveText& lines, int index);
	// A save is mostly short plain numbers: one of up to nine digits is read in place, and anything
	// else takes the strict conversion, which gives the same value or the same error.
	static int read(const SaveText& lines, int index) {
		if (index >= 0 && static_cast<size_t>(index) < lines.size()) {
			const std::string_view line = lines[static_cast<size_t>(index)];
			const char* digit = line.data();
			const char* const end = digit + line.size();
			const bool negative = digit != end && *digit == '-';
			if (negative) ++digit;
			if (end - digit >= 1 && end - digit <= 9) {
				int value = 0;
				for (; digit != end; ++digit) {
					const unsigned figure = static_cast<unsigned char>(*digit) - unsigned{'0'};
					if (figure > 9) break;
					value = value * 10 + static_cast<int>(figure);
				}
				if (digit == end) return negative ? -value : value;
			}
		}
		return readStrictly(lines, index);
	}
};

// Save-line readers that trust no number in the file: a count line that must equal the size of
// the table it fills (returns the index after it), and a value that must lie within lowest..highest.
// Anything else raises FileError naming the line, so a garbled file never writes past a table.
// The name is taken as a view and made text only for the error: a table's cells are read by the
// million.
[[noreturn]] void throwCountMismatch(int index, int count, int expected, std::string_view what);
[[noreturn]] void throwOutsideRange(int index, int value, int lowest, int highest, std::string_view what);
inline int readExactCount(const SaveText& lines, int index, int expected, std::string_view what) {
	const int count = UnrangedSaveNumber::read(lines, index);
	if (count != expected) [[unlikely]]
		throwCountMismatch(index, count, expected, what);
	return index + 1;
}
inline int readIntInRange(const SaveText& lines, int index, int lowest, int highest, std::string_view what) {
	const int value = UnrangedSaveNumber::read(lines, index);
	if (value < lowest || value > highest) [[unlikely]]
		throwOutsideRange(index, value, lowest, highest, what);
	return value;
}
// count numbers from index on, each within lowest..highest, handed to put in order; returns the
// index after them. The tables of a save are millions of such lines: one of the form readInt reads
// in place, ended by CR LF or LF, is read straight from the bytes of the run, and any other line
// takes readIntInRange, which gives the same value or raises the same error naming the same line.
template <class Put>
int readIntRun(const SaveText& lines, int index, int count, int lowest, int highest, std::string_view what,
               Put&& put) {
	int read = 0;
	if (index >= 0 && static_cast<size_t>(index) < lines.size() && count > 0) {
		const size_t at = static_cast<size_t>(index);
		int held = static_cast<int>(std::min(static_cast<size_t>(count), lines.size() - at));
		// Every line of the run read here ends before an LF inside it, so that no look at a line's
		// bytes passes the run: a last line without one is left to the general reading.
		const std::string_view last = lines.bytesOf(at + static_cast<size_t>(held) - 1, 1);
		if (last.empty() || last.back() != '\n') --held;
		const std::string_view run = lines.bytesOf(at, static_cast<size_t>(held));
		const char* cursor = run.data();
		const char* const end = cursor + run.size();
		for (; read < held; ++read) {
			const char* digit = cursor;
			const bool negative = *digit == '-';
			if (negative) ++digit;
			const char* const first = digit;
			int value = 0;
			unsigned figure = 0;
			while ((figure = static_cast<unsigned char>(*digit) - unsigned{'0'}) <= 9 && digit - first < 9) {
				value = value * 10 + static_cast<int>(figure);
				++digit;
			}
			const char* next = digit;
			if (next != end && *next == '\r') ++next;
			if (digit != first && next != end && *next == '\n') {
				value = negative ? -value : value;
				if (value < lowest || value > highest) [[unlikely]]
					throwOutsideRange(index + read, value, lowest, highest, what);
				cursor = next + 1;
			} else {
				value = readIntInRange(lines, index + read, lowest, highest, what);
				cursor = run.data() + lines.bytesOf(at, static_cast<size_t>(read) + 1).size();
			}
			put(value);
		}
	}
	for (; read < count; ++read)
		put(readIntInRange(lines, index + read, lowest, highest, what));
	return index + count;
}

// The range a figure must lie in and its name in a message: a save's figure outside the range the
// game can give it is refused naming its line.
struct FigureRange {
	int lowest;
	int highest;
	// Names the figure in a message.
	const char* what;

	bool holds(int value) const { return value >= lowest && value <= highest; }
	// Why value is refused; name stands for what when given.
	std::string outside(int value, const std::string& name = "") const {
		return (name.empty() ? std::string(what) : name) + " " + std::to_string(value) + " is outside " +
		       std::to_string(lowest) + ".." + std::to_string(highest);
	}
};

// A saved figure that the game sums over a table or steps day by day: the limit lies far beyond any
// the game reaches, yet a sum of two thousand of them stays within an int.
constexpr int kSavedFigureLimit = 1000000;
inline int readFigure(const SaveText& lines, int index, std::string_view what) {
	return readIntInRange(lines, index, -kSavedFigureLimit, kSavedFigureLimit, what);
}
// The figure at index within range, named by it in a refusal.
inline int readIntInRange(const SaveText& lines, int index, const FigureRange& range) {
	return readIntInRange(lines, index, range.lowest, range.highest, range.what);
}
// A figure the game keeps, sums or steps and that nothing narrower is known of.
inline constexpr FigureRange kSavedFigure{-kSavedFigureLimit, kSavedFigureLimit, "the saved figure"};

// A table of integers saved as its cell count followed by one cell per line; loading requires the
// count to be the table's size, fills exactly that many cells and holds each within lowest..highest.
void saveIntTable(SaveLines lines, const int32_t* cells, int count);
int loadIntTableInRange(const SaveText& lines, int index, int32_t* cells, int count, int lowest, int highest,
                        std::string_view what);
// The same into a list that takes count cells, appended as they are read rather than cleared first:
// a poll's tables hold hundreds of thousands of cells.
int loadIntVectorInRange(const SaveText& lines, int index, std::vector<int32_t>& cells, int count, int lowest,
                         int highest, std::string_view what);

// Refuses, naming the line of its count, a text list that SaveText::takeTextListRoom has no room for.
[[noreturn]] void throwTextListsTooLarge(int index);

// A text list saved as its line count followed by its lines. Loading checks the count against the
// lines left and, when maxCount is not negative, against maxCount.
void saveTextList(SaveLines lines, const LineList& list);
int loadTextList(const SaveText& lines, int index, LineList& list, int maxCount = -1);

// The saved form of a real: shortest text, up to 15 significant digits.
std::string floatToStr(double value);
