#pragma once
// The helpers every reader of scenario files and every daily step share: cleaning a line list,
// finding keywords, pops, number texts, random decisions, ranking, sorting and rounding.

#include "foundation/Line_list.h"
#include "foundation/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RASKintArray;

// Cleaning: drop empty and comment lines ("//" after leading blanks), then trim every line.
void cleanUpLines(LineList& lines);
void removeCommentLines(LineList& lines);
// cleanUpLines that also says, for every kept line, its number in the list given (from 1), so a
// reader can point at a fault in the file as written.
void cleanUpLinesKeepingNumbers(LineList& lines, std::vector<int>& numbers);
// One line cleaned as cleanUpLines cleans it: false for a line it drops.
bool cleanUpLine(std::string& line);
// The part of line that cleanUpLine keeps; empty for a line it drops (a kept line never is).
std::string_view cleanedLine(std::string_view line);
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
// Whole numbers of any size: the election night's national tallies pass 2^31.
std::string formatThousands(int64_t value);
std::string intToThousandsText(int value);
std::string formatSignedChange(int value, bool withUnit, const std::string& unit);
std::string formatSignedRealChange(double value);
std::string repeatText(int count, const std::string& text);
// A platform position's name: "Left", "Center-Left", "Centrist", "Center-Right", "Right" for 1 to 5;
// "" for any other value. The game's texts and the candidate editor name positions alike.
std::string positionName(int position);

// Random decisions; each draws exactly as documented so seeded runs repeat. percentChance is
// inline as the day's steps roll it for every riding.
inline bool percentChance(int percent) {
	return random(100) < percent;
}
bool realPercentChance(double percent);
int plusOrMinusRandom(int value, int range, bool randomSign, bool plus);

int clampedAdd(int value, int delta, int lower, int upper);

// The position of the n-th largest cell (n = 0: the largest; ties keep the lower position first).
int getIndexOfNthHighest(const RASKintArray& array, int n);
// Sorts the integer keys ascending (stable), rewrites them as plain numbers and carries the values.
void sortListsByNumber(LineList& keys, LineList& values);

// Index checks of the model's tables: true when index lies in 0..count-1, else the error box
// "<what> <index> out of range" titled caller, and false so the caller takes its fallback.
// The check is made inline, since every cell access of the poll tables makes it; only the report
// is a call.
bool reportIndexOutside(int index, const char* what, const char* caller);
inline bool isIndexWithin(int index, int count, const char* what, const char* caller) {
	return (index >= 0 && index < count) || reportIndexOutside(index, what, caller);
}
// A table size handed in: itself when within 0..capacity, else reported under caller and held there.
int sizeWithinCapacity(int size, int capacity, const char* what, const char* caller);

// A real stored into an integer: cut toward zero, held within 32 bits (not a number gives 0).
// Inline: every figure the polls store passes through it.
inline int truncateToInt(double value) {
	if (std::isnan(value)) return 0;
	return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// The leader is the first party whose figure is strictly above every earlier one (ties keep the lower
// index); a party that does not beat the leader but beats the runner-up takes second place, so a
// party equal to the leader is the runner-up. Figures below -1 rank nobody; a place nobody takes is -1.
struct LeaderAndRunnerUp {
	int leader = -1;
	int leaderFigure = -1;
	int runnerUp = -1;
	int runnerUpFigure = -1;
};
template <class FigureOfParty>
LeaderAndRunnerUp rankLeaderAndRunnerUp(int numParties, FigureOfParty figureOf) {
	LeaderAndRunnerUp rank;
	for (int party = 0; party < numParties; ++party) {
		const int figure = figureOf(party);
		if (figure > rank.leaderFigure) {
			rank.runnerUp = rank.leader;
			rank.runnerUpFigure = rank.leaderFigure;
			rank.leader = party;
			rank.leaderFigure = figure;
		} else if (figure > rank.runnerUpFigure) {
			rank.runnerUp = party;
			rank.runnerUpFigure = figure;
		}
	}
	return rank;
}

// trunc(x * 10^n + 0.5) / 10^n, the half added before cutting toward zero.
double roundToDecimals(double value, int decimals);
// roundToDecimals(value, 0) as a whole number, without the power of ten, which is 1 there: halves up,
// held within 32 bits (a value that is not a number holds at the lowest).
inline int roundToWhole(double value) {
	return static_cast<int32_t>(std::max(-2147483648.0, std::min(value + 0.5, 2147483647.0)));
}
