/*
 * Checks counts and arrays read from a save before the campaign's loaders rely on them, and throws
 * a FileError naming the line when one is refused.
 */
#include "campaign/Entity_lines.h"

#include "platform/core/File_error.h"

namespace entityLines {

int readFittingCount(const SaveText& lines, int index, long long linesPerRecord, std::string_view what, int lowest,
                     long long extraLines) {
	// With 20 lines, the count at index 4 and 3 extra lines, 12 are left; at 6 lines a record the
	// count may be at most 2.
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
	// Named so that the text outlives the load, which gets only a pointer to it.
	const std::string cell = table + " cell";
	int next = array.load(lines, index, {lowestCell, highestCell, cell.c_str()});
	// The size is checked after the array is filled, so a refused array stays changed.
	if (array.getNumCells() < minCells || array.getNumCells() > maxCells)
		throw FileError(table + " holds " + std::to_string(array.getNumCells()) + " cells", "", index);
	return next;
}

} // namespace entityLines
