#include "foundation/Weighted_records.h"

#include "platform/core/Processors.h"

namespace weighted_records {
// The compiler makes vectors of the cells; each cell's sum still adds its quotients in riding order.
ZELK_VECTOR_CLONES
void addWeightedRecords(double* __restrict sums, const int32_t* populations, const RidingRecord* records,
                        int ridings, double total) {
	for (int riding = 0; riding < ridings; ++riding) {
		const double share = populations[riding];
		const int32_t* record = records[riding].data();
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			sums[cell] += share * record[cell] / total;
	}
}
} // namespace weighted_records
