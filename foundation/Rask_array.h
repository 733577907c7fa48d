#pragma once
// The model's container of integers: a fixed number of cells, every access checked against the
// count, every write and increment held within optional lower and upper bounds.

#include "foundation/Line_list.h"

#include <cstdint>
#include <string>
#include <vector>

class RASKintArray {
public:
	// The bounds the game gives an array, and the day leans on them (the issue profile's rise stops at
	// its upper bound): a save that moved, dropped or added a bound would let the day write a cell its
	// own save refuses, so the load takes only these. Most arrays have none, written {}.
	struct Bounds {
		bool hasMin;
		bool hasMax;
		int min;
		int max;
	};

	// Bare: no cells; used right before load.
	RASKintArray() = default;
	// Unbounded, every cell 0.
	explicit RASKintArray(int numCells);
	// Bounded; every cell starts at min when hasMin is set, else at 0 (even outside the bounds).
	RASKintArray(int numCells, Bounds bounds);

	// Cell access. An index out of range reports the caller name and falls back.
	// Checked inline: the daily steps read cells millions of times, and only a fault builds a report.
	bool isNumCellWithinBounds(int i, const char* callerName) const {
		return (i >= 0 && i < numCells) || reportCellOutOfBounds(callerName);
	}
	int getValue(int i) const;
	bool setValue(int i, int value);
	bool incrementValue(int i, int delta);
	bool setAllValues(int value);
	void incrementAllValues(int delta);
	int getNumCells() const { return numCells; }
	// The cells as a plain block, for callers that hand them on; reads and writes are unchecked.
	int32_t* getCells() { return cells.data(); }
	const int32_t* getCells() const { return cells.data(); }
	void copyCellsTo(int32_t* buffer) const;

	// Save to and load from save lines: numCells, the cells, min, max, hasMin, hasMax. Loading holds
	// each cell to cells and the bounds to bounds (a bound switched off to cells or 0), and raises
	// FileError naming the line of one outside.
	static constexpr FigureRange kSavedCell{-kSavedFigureLimit, kSavedFigureLimit, "the array cell"};
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index, const FigureRange& cells = kSavedCell, Bounds bounds = {});

	int getMin() const { return min; }
	int getMax() const { return max; }
	bool getHasMin() const { return hasMin != 0; }
	bool getHasMax() const { return hasMax != 0; }

	bool operator==(const RASKintArray& other) const = default;

private:
	// Reports the caller and gives false.
	static bool reportCellOutOfBounds(const char* callerName);
	void allocate(int count);
	void clamp(int i);

	std::vector<int32_t> cells;
	int numCells = 0;
	int min = 0;
	int max = 0;
	int hasMin = 0;
	int hasMax = 0;
};
