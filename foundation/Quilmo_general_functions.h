#pragma once
// The helpers every reader of scenario files and every daily step share: cleaning a line list,
// finding keywords, pops, number texts, random decisions, ranking, sorting and rounding.

#include "foundation/Line_list.h"

#include <memory>
#include <string>

class RASKintArray;

// Cleaning: drop empty and comment lines ("//" after leading blanks), then trim every line.
void cleanUpLines(LineList& lines);
void removeCommentLines(LineList& lines);
void trimLines(LineList& lines);

// The index of the line after the first line equal to keyword (case-sensitive); -1 when none.
int findSectionStart(const LineList& lines, const std::string& keyword);

// Names in scenario files match without regard to letter case (ASCII letters).
bool equalsIgnoringCase(const std::string& a, const std::string& b);
// The first line in [first, end) equal to name without regard to case; end -1 is the list's end;
// -1 when none.
int indexOfIgnoringCase(const LineList& lines, const std::string& name, int first = 0, int end = -1);

// Line 0, removed from the list; FileError when the list is empty.
std::string popFirstLine(LineList& lines);
// Frees the list; 1 when there was none, 0 when one was freed.
int deleteList(std::unique_ptr<LineList>& lines);

// Number texts, with English separators whatever the machine's locale.
std::string formatThousands(int value);
std::string intToThousandsText(int value);
std::string formatSignedChange(int value, bool withUnit, const std::string& unit);
std::string formatSignedRealChange(double value);
std::string repeatText(int count, const std::string& text);

// Random decisions; each draws exactly as documented so seeded runs repeat.
bool percentChance(int percent);
bool realPercentChance(double percent);
int plusOrMinusRandom(int value, int range, bool randomSign, bool plus);

int clampedAdd(int value, int delta, int lower, int upper);

// The position of the n-th largest cell (n = 0: the largest; ties keep the lower position first).
int getIndexOfNthHighest(const RASKintArray& array, int n);
// Sorts the integer keys ascending (stable), rewrites them as plain numbers and carries the values.
void sortListsByNumber(LineList& keys, LineList& values);

// trunc(x * 10^n + 0.5) / 10^n, the half added before cutting toward zero.
double roundToDecimals(double value, int decimals);
