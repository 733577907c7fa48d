#include "campaign/Entity_lines.h"

#include "platform/core/File_error.h"

namespace entityLines {

namespace {
// The saved lines of an array: its count at start, the cells, then min, max, hasMin and hasMax.
int cellLine(int start, int cell) {
	return start + 1 + cell;
}
int boundLine(const RASKintArray& array, int start, int bound) {
	return start + 1 + array.getNumCells() + bound;
}

void checkCells(const RASKintArray& array, int start, int lowest, int highest, const std::string& table) {
	for (int cell = 0; cell < array.getNumCells(); ++cell) {
		const int value = array.getCells()[cell];
		if (value < lowest || value > highest)
			throw FileError(table + " cell " + std::to_string(value) + " is outside " +
			                    std::to_string(lowest) + ".." + std::to_string(highest),
			                "", cellLine(start, cell));
	}
}
} // namespace

int readFittingCount(const SaveText& lines, int index, long long linesPerRecord, std::string_view what, int lowest,
                     long long extraLines) {
	const long long left = static_cast<long long>(lines.size()) - index - 1 - extraLines;
	const long long most = left <= 0 ? 0 : linesPerRecord > 0 ? left / linesPerRecord : INT_MAX;
	try {
		return readIntInRange(lines, index, lowest, static_cast<int>(std::min<long long>(most, INT_MAX)), what);
	} catch (const FileError& e) {
		throw FileError(std::string(what) + " does not fit the lines left (" + e.reason() + ")", "", index);
	}
}

int readHowEstablished(const SaveText& lines, int index, const std::string& what) {
	return readIntInRange(lines, index, kLeastEstablished, kMostEstablished, what);
}

int loadArrayOfSize(RASKintArray& array, const SaveText& lines, int index, int minCells, int maxCells,
                    const std::string& table, int lowestCell, int highestCell) {
	array = RASKintArray();
	const std::string cell = table + " cell";
	int next = array.load(lines, index, {lowestCell, highestCell, cell.c_str()});
	if (array.getNumCells() < minCells || array.getNumCells() > maxCells)
		throw FileError(table + " holds " + std::to_string(array.getNumCells()) + " cells", "", index);
	checkUnbounded(array, index, table);
	checkCells(array, index, lowestCell, highestCell, table);
	return next;
}

void checkBounds(const RASKintArray& array, int start, int lowest, int highest, const std::string& table) {
	const auto require = [&](bool holds, int bound, const std::string& what) {
		if (!holds) throw FileError(table + " " + what, "", boundLine(array, start, bound));
	};
	require(array.getMin() == lowest, 0, "lower bound is not " + std::to_string(lowest));
	require(array.getMax() == highest, 1, "upper bound is not " + std::to_string(highest));
	require(array.getHasMin(), 2, "lower bound is switched off");
	require(array.getHasMax(), 3, "upper bound is switched off");
	checkCells(array, start, lowest, highest, table);
}

void checkUnbounded(const RASKintArray& array, int start, const std::string& table) {
	if (array.getHasMin()) throw FileError(table + " has a lower bound", "", boundLine(array, start, 2));
	if (array.getHasMax()) throw FileError(table + " has an upper bound", "", boundLine(array, start, 3));
}

} // namespace entityLines
