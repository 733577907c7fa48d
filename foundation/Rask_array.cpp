/*
 * Holds the fixed-size integer array's cells, keeps written values within its optional bounds, and
 * saves and loads it. Both constructors and load get their cells from allocate. A single write
 * checks the index, stores the value and then clamps it, and the whole-array forms repeat that
 * cell by cell. save and load share one line order, so a change to either must be matched in the
 * other.
 */
#include "foundation/Rask_array.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <new>

namespace {
// No table of the game comes near this; a larger count is a corrupt file or a bug.
constexpr int kLargestArray = 64 * 1024 * 1024;
} // namespace

// A refused count or a failed allocation leaves the array empty. numCells is set only once the
// cells exist, so the index check can't admit a cell that isn't there.
void RASKintArray::allocate(int count) {
	cells.clear();
	numCells = 0;
	if (count < 0 || count > kLargestArray) {
		showErrorBox("couldn't allocate memory for array", "error in RASKintArray::RASKintArray");
		return;
	}
	try {
		cells.assign(static_cast<size_t>(count), 0);
		numCells = count;
	} catch (const std::bad_alloc&) {
		showErrorBox("couldn't allocate memory for array", "error in RASKintArray::RASKintArray");
	}
}

RASKintArray::RASKintArray(int count) {
	allocate(count);
}

RASKintArray::RASKintArray(int count, Bounds bounds)
    : min(bounds.min), max(bounds.max), hasMin(bounds.hasMin ? 1 : 0), hasMax(bounds.hasMax ? 1 : 0) {
	allocate(count);
	if (hasMin)
		for (auto& cell : cells)
			cell = min;
}

bool RASKintArray::reportCellOutOfBounds(const char* callerName) {
	showErrorBox(callerName, "error in RASKintArray::isNumCellWithinBounds");
	return false;
}

// The caller must have checked i. With bounds 0 to 10, 14 becomes 10 and -3 becomes 0.
void RASKintArray::clamp(int i) {
	if (hasMin && cells[i] < min) cells[i] = min;
	if (hasMax && cells[i] > max) cells[i] = max;
}

int RASKintArray::getValue(int i) const {
	if (!isNumCellWithinBounds(i, "RASKintArray::getValue")) return 0;
	return cells[i];
}

// A value changed by clamping still counts as success; only a bad index gives false.
bool RASKintArray::setValue(int i, int value) {
	if (!isNumCellWithinBounds(i, "RASKintArray::setValue")) return false;
	cells[i] = value;
	clamp(i);
	return true;
}

bool RASKintArray::incrementValue(int i, int delta) {
	if (!isNumCellWithinBounds(i, "RASKintArray::incrementValue")) return false;
	// Wrap like the 32-bit cell it is, without undefined overflow.
	cells[i] = static_cast<int32_t>(static_cast<uint32_t>(cells[i]) + static_cast<uint32_t>(delta));
	// The bounds apply to the wrapped sum: 2147483647 plus 1 is already -2147483648 here, so a
	// lower bound raises it to min.
	clamp(i);
	return true;
}

bool RASKintArray::setAllValues(int value) {
	bool all = true;
	for (int i = 0; i < numCells; ++i)
		all = setValue(i, value) && all;
	return all;
}

void RASKintArray::incrementAllValues(int delta) {
	for (int i = 0; i < numCells; ++i)
		incrementValue(i, delta);
}

void RASKintArray::copyCellsTo(int32_t* buffer) const {
	for (int i = 0; i < numCells; ++i)
		buffer[i] = getValue(i);
}

void RASKintArray::save(SaveLines lines) const {
	lines.number(numCells);
	for (int i = 0; i < numCells; ++i)
		lines.number(getValue(i));
	lines.number(min);
	lines.number(max);
	lines.number(hasMin);
	lines.number(hasMax);
}

// Returns the index after the section: 3 cells at index 10 give 18. A throw after allocate leaves
// the object partly loaded, so keep it only on success.
int RASKintArray::load(const SaveText& lines, int index, const FigureRange& cellRange, Bounds bounds) {
	int count = readIntInRange(lines, index, 0, kLargestArray, "array cell count");
	// A count that the rest of the file cannot hold would leave every later reader out of step.
	if (static_cast<size_t>(count) + 4 > lines.size() - static_cast<size_t>(index) - 1)
		throw FileError("array cell count " + std::to_string(count) + " does not fit the lines left", "",
		                index);
	allocate(count);
	// allocate reports failure without throwing, so a differing count is the only sign of it.
	if (numCells != count) throw FileError("no room for " + std::to_string(count) + " array cells", "", index);
	int32_t* cell = cells.data();
	readIntRun(lines, index + 1, count, cellRange.lowest, cellRange.highest, cellRange.what,
	           [&cell](int value) { *cell++ = value; });
	// A bound switched off is saved as it stands (0 for an array made without one) and never clamps.
	const auto readBound = [&](int line, bool on, int figure, const char* what) {
		// Passing figure as both ends accepts only that exact bound.
		return on ? readIntInRange(lines, line, figure, figure, what)
		          : readIntInRange(lines, line, std::min(cellRange.lowest, 0), std::max(cellRange.highest, 0), what);
	};
	min = readBound(index + count + 1, bounds.hasMin, bounds.min, "array lower bound");
	max = readBound(index + count + 2, bounds.hasMax, bounds.max, "array upper bound");
	hasMin = readIntInRange(lines, index + count + 3, bounds.hasMin, bounds.hasMin, "array lower bound flag");
	hasMax = readIntInRange(lines, index + count + 4, bounds.hasMax, bounds.hasMax, "array upper bound flag");
	return index + count + 5;
}
