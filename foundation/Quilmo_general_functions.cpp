/*
 * Cleans and searches line lists, formats numbers, makes random decisions, and ranks, sorts and
 * rounds figures. cleanedLine decides what is blank or a comment for both removeCommentLines and
 * cleanUpLine, so cleaning a whole list and cleaning a single line drop the same lines. Grouped
 * number texts go through groupDigits. Faulty lists raise FileError, while the index and size
 * checks at the end show an error box and return a value the caller can continue with.
 */
#include "foundation/Quilmo_general_functions.h"

#include "foundation/Random.h"
#include "foundation/Rask_array.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <numeric>

namespace {
// Where char is signed, bytes from 128 up are negative; without the cast they would count as
// blanks and accented letters would be trimmed away.
bool isBlankOrControl(char c) {
	return static_cast<unsigned char>(c) <= 32;
}

// Digits of a non-negative magnitude grouped in threes with ",".
std::string groupDigits(const std::string& digits) {
	// Built from the last digit backward and then reversed: 1234567 grows as 765,432,1 and turns
	// into 1,234,567. A comma goes in only ahead of a further digit, so 123 gets none.
	std::string grouped;
	int count = 0;
	for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
		if (count > 0 && count % 3 == 0) grouped += ',';
		grouped += *it;
		++count;
	}
	std::reverse(grouped.begin(), grouped.end());
	return grouped;
}

bool isBlankOrCommentLine(const std::string& line) {
	return cleanedLine(line).empty();
}

// Unlike cleanedLine, this leaves comment lines in place; a line of blanks alone becomes empty.
void trimLine(std::string& line) {
	size_t first = 0;
	while (first < line.size() && isBlankOrControl(line[first]))
		++first;
	size_t last = line.size();
	while (last > first && isBlankOrControl(line[last - 1]))
		--last;
	if (first > 0 || last < line.size()) line = line.substr(first, last - first);
}
} // namespace

void removeCommentLines(LineList& lines) {
	lines.erase(std::remove_if(lines.begin(), lines.end(), isBlankOrCommentLine), lines.end());
}

// The result is a view into the caller's text, valid only while that text lives unchanged.
std::string_view cleanedLine(std::string_view line) {
	size_t first = 0;
	while (first < line.size() && isBlankOrControl(line[first]))
		++first;
	// Only slashes that open the line make it a comment; text followed by a trailing // is kept
	// whole.
	if (first == line.size() || (first + 1 < line.size() && line[first] == '/' && line[first + 1] == '/')) return {};
	size_t last = line.size();
	while (last > first && isBlankOrControl(line[last - 1]))
		--last;
	return line.substr(first, last - first);
}

bool cleanUpLine(std::string& line) {
	const std::string_view kept = cleanedLine(line);
	if (kept.empty()) return false;
	// Cleaning only ever shortens, so equal sizes mean nothing changed and the copy can be
	// skipped. The temporary string is needed because kept points into line itself.
	if (kept.size() < line.size()) line = std::string(kept);
	return true;
}

// Kept lines move forward over dropped ones in a single pass: a text line, a comment and another
// text line leave two lines, numbered 1 and 3.
void cleanUpLinesKeepingNumbers(LineList& lines, std::vector<int>& numbers) {
	numbers.clear();
	size_t kept = 0;
	for (size_t i = 0; i < lines.size(); ++i) {
		if (!cleanUpLine(lines[i])) continue;
		// While nothing has been dropped, source and target are the same string, and moving a
		// string onto itself could lose its text.
		if (kept != i) lines[kept] = std::move(lines[i]);
		++kept;
		numbers.push_back(static_cast<int>(i + 1));
	}
	lines.resize(kept);
}

void trimLines(LineList& lines) {
	for (std::string& line : lines)
		trimLine(line);
}

void cleanUpLines(LineList& lines) {
	removeCommentLines(lines);
	trimLines(lines);
}

// When the keyword is the last line, the result equals the list's size, so callers must check it
// before reading there.
int findSectionStart(const LineList& lines, const std::string& keyword) {
	for (size_t i = 0; i < lines.size(); ++i)
		if (lines[i] == keyword) return static_cast<int>(i + 1);
	return -1;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
	if (a.size() != b.size()) return false;
	// Names are mostly compared with themselves in the same letter case, so equal letters skip
	// the locale's lookup; and two ASCII bytes that differ in more than the case bit are never one
	// letter in two cases, so most names of another party are told apart without it too.
	for (size_t i = 0; i < a.size(); ++i) {
		const auto x = static_cast<unsigned char>(a[i]);
		const auto y = static_cast<unsigned char>(b[i]);
		if (x == y) continue;
		// A and a (0x41 and 0x61) differ only in bit 0x20 and go on to tolower. So do @ and the
		// backquote (0x40 and 0x60), which is why passing this test does not yet prove a match.
		if (x < 0x80 && y < 0x80 && (x ^ y) != 0x20) return false;
		if (std::tolower(x) != std::tolower(y)) return false;
	}
	return true;
}

int indexOfIgnoringCase(const LineList& lines, const std::string& name, int first, int end) {
	if (end < 0 || end > static_cast<int>(lines.size())) end = static_cast<int>(lines.size());
	for (int i = std::max(first, 0); i < end; ++i)
		if (equalsIgnoringCase(lines[i], name)) return i;
	return -1;
}

std::string popFirstLine(LineList& lines) {
	if (lines.empty()) throw FileError("a line was expected but the list has ended");
	std::string first = std::move(lines.front());
	// Erasing at the front shifts every remaining line, so popping a long list line by line costs
	// time with the square of its length.
	lines.erase(lines.begin());
	return first;
}

int deleteList(std::unique_ptr<LineList>& lines) {
	if (!lines) return 1;
	lines.reset();
	return 0;
}

std::string formatThousands(int64_t value) {
	if (value == 0) return "0";
	// Unsigned, so that the lowest value has a magnitude too.
	const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
	return joinText({value < 0 ? "-" : "", groupDigits(std::to_string(magnitude))});
}

std::string intToThousandsText(int value) {
	return formatThousands(value);
}

// Only the form with a unit groups digits: 1234 gives +1234 without it and, for the unit $, +$
// 1,234 with it. Zero gives +- in either form.
std::string formatSignedChange(int value, bool withUnit, const std::string& unit) {
	if (value == 0) return "+-";
	// Widened before negating, since the lowest int has no positive counterpart in 32 bits.
	int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
	std::string sign = value > 0 ? "+" : "-";
	if (!withUnit) return sign + std::to_string(magnitude);
	return sign + unit + " " + groupDigits(std::to_string(magnitude));
}

std::string formatSignedRealChange(double value) {
	if (value == 0) return "+-";
	return joinText({value > 0 ? "+" : "-", floatToStr(std::fabs(value))});
}

std::string repeatText(int count, const std::string& text) {
	std::string result;
	for (int i = 0; i < count; ++i)
		result += text;
	return result;
}

std::string positionName(int position) {
	static const char* const names[] = {"Left", "Center-Left", "Centrist", "Center-Right", "Right"};
	return position >= 1 && position <= 5 ? names[position - 1] : "";
}

// Works in steps of a hundredth of a percent: 12.5 becomes 1250 and succeeds on draws 0 to 1249. A
// number is drawn even for 0 or 100 percent, so the seeded sequence moves on alike whatever the
// chance.
bool realPercentChance(double percent) {
	return percent * 100 > static_cast<double>(random(10000));
}

int plusOrMinusRandom(int value, int range, bool randomSign, bool plus) {
	// The direction is drawn before the amount, and only when randomSign is set; changing the
	// order or number of draws would alter seeded runs.
	bool up = randomSign ? random(2) != 0 : plus;
	// The + 1 makes range itself a possible amount.
	int amount = random(range + 1);
	return up ? value + amount : value - amount;
}

int clampedAdd(int value, int delta, int lower, int upper) {
	// Added in 64 bits, so that two large ints cannot overflow before the limits are applied.
	int64_t sum = static_cast<int64_t>(value) + delta;
	if (sum < lower) sum = lower;
	if (sum > upper) sum = upper;
	return static_cast<int>(sum);
}

// Sorts positions rather than cells, leaving the array as it was. Cells 5, 9, 5 give position 1
// for n = 0, then 0, then 2. An n out of bounds gives 0, which is also a valid position.
int getIndexOfNthHighest(const RASKintArray& array, int n) {
	if (!array.isNumCellWithinBounds(n, "getIndexOfNthHighest")) return 0;
	std::vector<int> positions(static_cast<size_t>(array.getNumCells()));
	std::iota(positions.begin(), positions.end(), 0);
	const int32_t* cells = array.getCells();
	// A stable descending sort gives the ranks that neighbour swaps on strict "less" would.
	std::stable_sort(positions.begin(), positions.end(),
	                 [cells](int a, int b) { return cells[a] > cells[b]; });
	return positions[static_cast<size_t>(n)];
}

// Keys are compared as numbers, so 2 comes before 10. Every key is read before either list is
// changed, and values beyond the last key keep their places.
void sortListsByNumber(LineList& keys, LineList& values) {
	if (values.size() < keys.size())
		throw FileError("the value list is shorter than the key list", "", static_cast<int>(values.size()));
	std::vector<std::pair<int, size_t>> order;
	order.reserve(keys.size());
	for (size_t i = 0; i < keys.size(); ++i)
		order.emplace_back(readInt(keys, static_cast<int>(i)), i);
	std::stable_sort(order.begin(), order.end(),
	                 [](const auto& a, const auto& b) { return a.first < b.first; });
	// The values are rearranged into a copy, because writing in place would overwrite some that
	// are still to be read.
	LineList sortedValues(values);
	for (size_t i = 0; i < order.size(); ++i) {
		keys[i] = std::to_string(order[i].first);
		sortedValues[i] = values[order[i].second];
	}
	values = std::move(sortedValues);
}

namespace {
// Powers of ten up to 10^22 are exact doubles, so the table gives the very values pow gives; polls
// round every regional figure, and pow was a good part of a day's ranking work.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = static_cast<int>(std::size(kExactPowersOfTen));
} // namespace

// For 2.36 and one decimal, 23.6 + 0.5 is cut to 24 and gives 2.4. The 32-bit limit applies to the
// scaled figure, so more decimals leave less range: with six, results stop near 2147.48.
double roundToDecimals(double value, int decimals) {
	decimals = std::max(decimals, 0);
	double scale = decimals < kExactPowers ? kExactPowersOfTen[decimals] : std::pow(10.0, decimals);
	double shifted = value * scale + 0.5;
	// The cut is to a 32-bit integer; keep out-of-range products from being undefined.
	shifted = std::clamp(shifted, -2147483648.0, 2147483647.0);
	return static_cast<double>(static_cast<int32_t>(shifted)) / scale;
}

// Always returns false, so isIndexWithin can use it as the right side of its || and report and
// fail in one expression.
bool reportIndexOutside(int index, const char* what, const char* caller) {
	showErrorBox(std::string(what) + " " + std::to_string(index) + " out of range", caller);
	return false;
}

// With a capacity of 16, a size of 20 is reported and becomes 16, and -3 becomes 0. The capacity
// must not be negative, as clamp needs its bounds in order.
int sizeWithinCapacity(int size, int capacity, const char* what, const char* caller) {
	if (size >= 0 && size <= capacity) return size;
	showErrorBox(std::string(what) + " " + std::to_string(size) + " out of range 0.." +
	                 std::to_string(capacity),
	             caller);
	return std::clamp(size, 0, capacity);
}
