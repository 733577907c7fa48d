#pragma once
// A region's averages weigh each riding's record by the riding's population: every cell sums
// population * cell / total, riding after riding. On a day that recomputes every region the
// divisions are most of the work; the loop runs a riding's cells side by side in the widest vectors
// the processor has, whose divisions round as the plain ones do, so the sums are the same to the
// last bit on every processor.

#include "foundation/Electorate.h"

#include <cstdint>

namespace weighted_records {
// Adds double(populations[r]) * records[r][cell] / total to sums[cell] for riding r = 0, 1, ...,
// the sums of each cell in riding order.
void addWeightedRecords(double* sums, const int32_t* populations, const RidingRecord* records, int ridings,
                        double total);
} // namespace weighted_records
