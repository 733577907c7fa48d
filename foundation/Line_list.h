#pragma once
// A list of text lines: what a scenario file becomes when it is read, and what every saved object
// appends its fields to. Lines are 8-bit (Windows-1252) text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using LineList = std::vector<std::string>;

// Handed the lines a large save has gathered so far, at points where a part of it is complete; it
// writes them out and empties the list, so that a save of millions of lines is never held whole.
// An empty flush keeps every line in the list.
using LineFlush = std::function<void(LineList&)>;

// The line at index, or FileError naming the line when the list has no such line.
const std::string& lineAt(const LineList& lines, int index);

// The strict decimal integer conversion: optional sign and digits only, within 32 bits;
// anything else raises FileError.
int strToInt(const std::string& text);
// The strict real conversion (a "." decimal mark); anything else raises FileError.
double strToFloat(const std::string& text);

// lineAt then strToInt, with the line named in the error.
int readInt(const LineList& lines, int index);

// Save-line readers that trust no number in the file: a count line that must equal the size of
// the table it fills (returns the index after it), and a value that must lie within lowest..highest.
// Anything else raises FileError naming the line, so a garbled file never writes past a table.
int readExactCount(const LineList& lines, int index, int expected, const std::string& what);
int readIntInRange(const LineList& lines, int index, int lowest, int highest, const std::string& what);
// A saved figure that the game sums over a table or steps day by day: the limit lies far beyond any
// the game reaches, yet a sum of two thousand of them stays within an int.
constexpr int kSavedFigureLimit = 1000000;
int readFigure(const LineList& lines, int index, const std::string& what);

// A table of integers saved as its cell count followed by one cell per line; loading requires the
// count to be the table's size and fills exactly that many cells.
void saveIntTable(LineList& lines, const int32_t* cells, int count);
int loadIntTable(const LineList& lines, int index, int32_t* cells, int count, const std::string& what);
// loadIntTable for a table whose cells are worked with: each must lie within lowest..highest.
int loadIntTableInRange(const LineList& lines, int index, int32_t* cells, int count, int lowest, int highest,
                        const std::string& what);

// A text list saved as its line count followed by its lines. Loading checks the count against the
// lines left and, when maxCount is not negative, against maxCount.
void saveTextList(LineList& lines, const LineList& list);
int loadTextList(const LineList& lines, int index, LineList& list, int maxCount = -1);

// The saved form of a real: shortest text, up to 15 significant digits.
std::string floatToStr(double value);
