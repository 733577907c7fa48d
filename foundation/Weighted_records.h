#pragma once
// A region's averages weigh each riding's record by the riding's population: every cell sums
// population * cell / total, riding after riding. On a day that recomputes every region the
// divisions are most of the work, so where the processor has wide lanes with fused multiply-add each
// quotient is taken from the total's reciprocal (rounded once) and corrected twice by its exact
// remainder. With the reciprocal rounded to nearest, the second correction of a quotient within a
// unit in the last place gives the correctly rounded quotient, the one the division gives, so the
// sums come out the same to the last bit.

#include "foundation/Electorate.h"

#include <cstdint>

namespace weighted_records {
// Adds double(populations[r]) * records[r][cell] / total to sums[cell] for riding r = 0, 1, ...,
// the sums of each cell in riding order, as the loop of divisions does. False, with nothing
// added, where the processor has no wide lanes: the caller then divides.
bool addWeightedRecords(double* sums, const int32_t* populations, const RidingRecord* records, int ridings,
                        double total);
} // namespace weighted_records
