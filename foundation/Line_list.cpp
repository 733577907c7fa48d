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

std::string floatToStr(double value) {
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%.15g", value);
	return buffer;
}
