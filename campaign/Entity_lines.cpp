#include "campaign/Entity_lines.h"

#include "platform/core/File_error.h"

namespace entityLines {

int loadArrayOfSize(RASKintArray& array, const LineList& lines, int index, int minCells, int maxCells,
                    const std::string& table) {
	array = RASKintArray();
	int next = array.load(lines, index);
	if (array.getNumCells() < minCells || array.getNumCells() > maxCells)
		throw FileError(table + " holds " + std::to_string(array.getNumCells()) + " cells", "", index);
	return next;
}

} // namespace entityLines
