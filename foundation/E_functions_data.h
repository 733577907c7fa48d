#pragma once
// Further list and number helpers: keyword search from a line, copies, weighted picks, decimal
// reading with either decimal mark, grouped reals, colour shades and linear growth.

#include "foundation/Line_list.h"

#include <cstdint>
#include <string>

// The index of the first line after start equal to keyword (start -1 searches from line 0); -1 when none.
int findLineFrom(const std::string& keyword, const LineList& lines, int start);
// Lines first..last inclusive; a range outside the list raises FileError.
LineList copyLines(const LineList& lines, int first, int last);

// Reads every line as an integer weight; the chosen index, or -1 without a draw when the weights sum
// to 0 or less.
int pickWeighted(const LineList& weights);

// The first "." (else ",") made the decimal mark the programs read.
std::string normalizeDecimalPoint(const std::string& text);
std::string getNormalizedLine(const LineList& lines, int index);
double readFloat(const LineList& lines, int index);
double readFloat(const SaveText& lines, int index);
// readFloat for a real kept in single precision: one beyond its range raises FileError naming the line.
float readSingleFloat(const SaveText& lines, int index);

// Thousands grouped, exactly decimals digits after the point (none when decimals < 1).
std::string formatNumber(double value, int decimals);

// Each 8-bit channel c becomes c +/- c * amount / 255, limited to 0..255; the top byte is 0.
uint32_t scaleColour(uint32_t colour, bool lighten, double amount);

// trunc(start + sum over k = 1..days of (start + k * rate * factor / 100)); start when days <= 0.
int sumLinearGrowth(int start, double rate, double factor, int days);
