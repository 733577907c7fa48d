#pragma once
// Reading helpers of the campaign entities' loaders beyond the shared save-line readers of
// Line_list: a saved array is checked against the sizes it may have.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <string>

namespace entityLines {

// Loads the array from its saved lines; FileError when it holds fewer than minCells or more than
// maxCells cells. The index of the next line.
int loadArrayOfSize(RASKintArray& array, const LineList& lines, int index, int minCells, int maxCells,
                    const std::string& table);

} // namespace entityLines
