#include "campaign/Entity_lines.h"

#include "platform/core/File_error.h"

namespace entityLines {

int readCount(const LineList& lines, int index, int maxCount, const std::string& what) {
	int count = readInt(lines, index);
	if (count < 0 || count > maxCount)
		throw FileError(what + " count " + std::to_string(count) + " is outside 0.." +
		                    std::to_string(maxCount),
		                "", index);
	return count;
}

int loadArrayOfSize(RASKintArray& array, const LineList& lines, int index, int minCells, int maxCells,
                    const std::string& table) {
	array = RASKintArray();
	int next = array.load(lines, index);
	if (array.getNumCells() < minCells || array.getNumCells() > maxCells)
		throw FileError(table + " holds " + std::to_string(array.getNumCells()) + " cells", "", index);
	return next;
}

void saveTextList(LineList& lines, const LineList& list) {
	lines.push_back(std::to_string(list.size()));
	lines.insert(lines.end(), list.begin(), list.end());
}

int loadTextList(const LineList& lines, int index, LineList& list) {
	int count = readInt(lines, index);
	if (count < 0 || static_cast<size_t>(count) > lines.size() - static_cast<size_t>(index) - 1)
		throw FileError("text list count " + std::to_string(count) + " does not fit the lines left", "",
		                index);
	list.assign(lines.begin() + index + 1, lines.begin() + index + 1 + count);
	return index + 1 + count;
}

} // namespace entityLines
