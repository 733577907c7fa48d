#include "foundation/Line_list.h"

#include "platform/core/File_error.h"

#include <charconv>
#include <cmath>
#include <cstdio>

const std::string& lineAt(const LineList& lines, int index) {
	if (index < 0 || static_cast<size_t>(index) >= lines.size())
		throw FileError("line index " + std::to_string(index) + " is beyond the end of the list (" +
		                    std::to_string(lines.size()) + " lines)",
		                "", index);
	return lines[static_cast<size_t>(index)];
}

int strToInt(const std::string& text) {
	const char* first = text.data();
	const char* last = first + text.size();
	if (first != last && *first == '+') ++first;
	int value = 0;
	auto [end, error] = std::from_chars(first, last, value);
	if (first == last || error != std::errc() || end != last)
		throw FileError("'" + text + "' is not a valid integer value");
	return value;
}

double strToFloat(const std::string& text) {
	const char* first = text.data();
	const char* last = first + text.size();
	if (first != last && *first == '+') ++first;
	double value = 0;
	auto [end, error] = std::from_chars(first, last, value);
	if (first == last || error != std::errc() || end != last || !std::isfinite(value))
		throw FileError("'" + text + "' is not a valid floating point value");
	return value;
}

int readInt(const LineList& lines, int index) {
	const std::string& line = lineAt(lines, index);
	try {
		return strToInt(line);
	} catch (const FileError& e) {
		throw FileError(e.reason(), "", index);
	}
}

int readExactCount(const LineList& lines, int index, int expected, const std::string& what) {
	int count = readInt(lines, index);
	if (count != expected)
		throw FileError(what + " count " + std::to_string(count) + " instead of " + std::to_string(expected),
		                "", index);
	return index + 1;
}

int readIntInRange(const LineList& lines, int index, int lowest, int highest, const std::string& what) {
	int value = readInt(lines, index);
	if (value < lowest || value > highest)
		throw FileError(what + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
		                    std::to_string(highest),
		                "", index);
	return value;
}

int readFigure(const LineList& lines, int index, const std::string& what) {
	return readIntInRange(lines, index, -kSavedFigureLimit, kSavedFigureLimit, what);
}

void saveIntTable(LineList& lines, const int32_t* cells, int count) {
	lines.push_back(std::to_string(count));
	for (int i = 0; i < count; ++i)
		lines.push_back(std::to_string(cells[i]));
}

int loadIntTable(const LineList& lines, int index, int32_t* cells, int count, const std::string& what) {
	index = readExactCount(lines, index, count, what);
	for (int i = 0; i < count; ++i)
		cells[i] = readInt(lines, index + i);
	return index + count;
}

int loadIntTableInRange(const LineList& lines, int index, int32_t* cells, int count, int lowest, int highest,
                        const std::string& what) {
	index = readExactCount(lines, index, count, what);
	for (int i = 0; i < count; ++i)
		cells[i] = readIntInRange(lines, index + i, lowest, highest, what);
	return index + count;
}

void saveTextList(LineList& lines, const LineList& list) {
	lines.push_back(std::to_string(list.size()));
	lines.insert(lines.end(), list.begin(), list.end());
}

int loadTextList(const LineList& lines, int index, LineList& list, int maxCount) {
	int count = readInt(lines, index);
	if (count < 0 || static_cast<size_t>(count) > lines.size() - static_cast<size_t>(index) - 1 ||
	    (maxCount >= 0 && count > maxCount))
		throw FileError("text list count " + std::to_string(count) + " does not fit the lines left", "",
		                index);
	list.assign(lines.begin() + index + 1, lines.begin() + index + 1 + count);
	return index + 1 + count;
}

std::string floatToStr(double value) {
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%.15g", value);
	return buffer;
}
