// A region's figures weighed by its ridings' populations, worked out again only when read after a move.
#include "foundation/Electorate.h"

#include "foundation/Weighted_records.h"
#include "platform/core/Error_box.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

using namespace riding_record;

// Works out each cell of the region's average as a fraction, weighing ridings by population, and
// truncates it only at the end. The getters below call this through getRegionalShares when a move
// has left the average stale. With no ridings the average stays all zero and still counts as up to
// date.
void Electorate::computeRegionalAverages() const {
	regionalShares.fill(0);
	averagesStale = false;
	if (numRidings == 0) return;
	int64_t population = 0;
	for (int32_t p : ridingPopulations)
		population += p;
	std::array<double, kCells> sums{};
	if (population > 0) {
		const double total = static_cast<double>(population);
		weighted_records::addWeightedRecords(sums.data(), ridingPopulations.data(), records.data(), numRidings, total);
	} else {
		// Without populations to weigh by, every riding counts the same.
		for (const RidingRecord& record : records)
			for (int cell = 0; cell < kCells; ++cell)
				sums[cell] += static_cast<double>(record[cell]) / numRidings;
	}
	// Each cell is cut separately, so the cells can add up to slightly less than those of the
	// ridings. Two unweighted ridings with 305 and 300 give 152.5 + 150 = 302.5, stored as 302.
	for (int cell = 0; cell < kCells; ++cell)
		regionalShares[cell] = static_cast<int32_t>(std::trunc(sums[cell]));
}

const RidingRecord& Electorate::getRegionalShares() const {
	if (averagesStale) computeRegionalAverages();
	return regionalShares;
}

int Electorate::getRegionalCell(int cell) const {
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range",
		             "error in Electorate::getRegionalCell");
		return 0;
	}
	return getRegionalShares()[cell];
}

int Electorate::getRegionalSupport(int party) const {
	if (!isPartyWithin(party, "error in Electorate::getRegionalSupport")) return 0;
	const RidingRecord& shares = getRegionalShares();
	return shares[decided(party)] + shares[leaning(party)];
}
