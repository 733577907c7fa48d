#pragma once
// A list of text lines: what a scenario file becomes when it is read, and what every saved object
// appends its fields to. Lines are 8-bit (Windows-1252) text.

#include <string>
#include <vector>

using LineList = std::vector<std::string>;

// The line at index, or FileError naming the line when the list has no such line.
const std::string& lineAt(const LineList& lines, int index);

// The strict decimal integer conversion: optional sign and digits only, within 32 bits;
// anything else raises FileError.
int strToInt(const std::string& text);
// The strict real conversion (a "." decimal mark); anything else raises FileError.
double strToFloat(const std::string& text);

// lineAt then strToInt, with the line named in the error.
int readInt(const LineList& lines, int index);

// The saved form of a real: shortest text, up to 15 significant digits.
std::string floatToStr(double value);
