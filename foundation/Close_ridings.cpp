#include "foundation/Close_ridings.h"

#include "platform/core/Processors.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace close_ridings {
namespace {
using riding_record::decided;
using riding_record::kMaxParties;
using riding_record::leaning;

// A support below every real one, whose distance to any real one still fits an int.
constexpr int kBelowAll = INT_MIN / 2;
} // namespace

// Each step runs over all sixteen slots, those past the parties counted holding a support below
// every other and counting nothing, so that each is one pass of whole-row operations without a
// branch on the figures, which the compiler makes vectors of as wide as the processor has.
ZELK_VECTOR_CLONES
Counts count(const RidingRecord* records, int ridings, int numParties) {
	Counts counts{};
	for (int riding = 0; riding < ridings; ++riding) {
		const RidingRecord& record = records[riding];
		std::array<int, kMaxParties> support{};
		int best = -1;
		for (int party = 0; party < kMaxParties; ++party) {
			support[party] = party < numParties ? (record[decided(party)] + record[leaning(party)]) / 10 : kBelowAll;
			best = std::max(best, support[party]);
		}
		// The first party at the best support leads, when that support is above -1.
		int leader = kMaxParties;
		for (int party = 0; party < kMaxParties; ++party)
			leader = std::min(leader, support[party] == best ? party : kMaxParties);
		if (best == -1 || leader == kMaxParties) leader = -1;
		int runnerUp = -1;
		for (int party = 0; party < kMaxParties; ++party)
			runnerUp = std::max(runnerUp, party == leader ? kBelowAll : support[party]);
		for (int party = 0; party < kMaxParties; ++party) {
			const int rival = party == leader ? runnerUp : best;
			counts[party] += party < numParties && std::abs(rival - support[party]) < kCloseMargin ? 1 : 0;
		}
	}
	return counts;
}
} // namespace close_ridings
