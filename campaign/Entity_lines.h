#pragma once
// Reading helpers of the campaign entities' loaders beyond the shared save-line readers of
// Line_list: a saved array is checked against the sizes, values and bounds it may have.

#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string>

namespace entityLines {

// How far a leader's figures may stretch the scale, as the builder and the save hold them.
constexpr int kLeaderScaleLimit = figureRanges::kLeaderScaleLimit;

// How established a party is: 1..5 as the new-game builder holds it, 0 in a party not yet filled
// in. The figure multiplies money and points in the day's steps, so nothing else may be loaded.
constexpr int kLeastEstablished = 0;
constexpr int kMostEstablished = 5;
int readHowEstablished(const SaveText& lines, int index, const std::string& what);

// A yes/no figure the game only ever sets to 0 or 1: anything else is refused naming the line, so
// that no step reads a flag as a count.
inline int readFlag(const SaveText& lines, int index, std::string_view what) {
	return readIntInRange(lines, index, 0, 1, what);
}

// A count line of records that take at least linesPerRecord lines each, followed by extraLines more
// lines of the section: the count must lie within lowest (-1 where the count also stands for "none")
// and what fits the lines left after it, so that no count asks for more than the file holds. A count
// outside is refused as one that does not fit, not as a figure with bounds of its own: the lines left
// are no figure a count may be set to.
int readFittingCount(const SaveText& lines, int index, long long linesPerRecord, std::string_view what,
                     int lowest = 0, long long extraLines = 0);

// Loads an array that the game makes without bounds from its saved lines; FileError naming the line
// when it holds fewer than minCells or more than maxCells cells, a cell outside
// lowestCell..highestCell, or a bound that is switched on (a bound would clamp the next write to a
// value no check has seen). The index of the next line.
int loadArrayOfSize(RASKintArray& array, const SaveText& lines, int index, int minCells, int maxCells,
                    const std::string& table, int lowestCell = INT_MIN, int highestCell = INT_MAX);

// A figure of an entity's saved block and the range the game itself can put it in. An entity lists
// its figures in the order of their lines, so that its load and a test that stands every figure at a
// bound read them from the one table.
template <class Entity>
struct SavedFigure {
	int Entity::*field;
	FigureRange range;
};

// The figure at index, FileError naming the line unless the range holds it.
inline int readFigureIn(const SaveText& lines, int index, const FigureRange& range) {
	return readIntInRange(lines, index, range.lowest, range.highest, range.what);
}

// Reads the run of figures from index on into the entity, one line each; the index after them.
template <class Entity>
int readFigures(const SaveText& lines, int index, Entity& entity, std::span<const SavedFigure<Entity>> figures) {
	for (const SavedFigure<Entity>& figure : figures)
		entity.*figure.field = readFigureIn(lines, index++, figure.range);
	return index;
}

} // namespace entityLines
