#pragma once
// Reading helpers shared by the campaign entities' loaders: a saved count is checked against the
// table it fills and against the lines that are left, so a garbled save fails with FileError
// naming the line instead of reading past the end or allocating without bound.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <string>

namespace entityLines {

// The count on line index, or FileError when it is negative or above maxCount.
int readCount(const LineList& lines, int index, int maxCount, const std::string& what);

// Loads the array from its saved lines; FileError when it holds fewer than minCells or more than
// maxCells cells. The index of the next line.
int loadArrayOfSize(RASKintArray& array, const LineList& lines, int index, int minCells, int maxCells,
                    const std::string& table);

// A text list saved as its line count followed by its lines.
void saveTextList(LineList& lines, const LineList& list);
int loadTextList(const LineList& lines, int index, LineList& list);

} // namespace entityLines
