// Projections of who leads each riding from a poll's figures, margins, and the close ridings.
#include "foundation/Electorate.h"

#include "foundation/Close_ridings.h"
#include "foundation/Literal_forms.h"

#include <algorithm>
#include <cstdlib>

using namespace riding_record;

namespace {
// A regional figure carried to a riding: moved by how far the riding's figure lies from the region's,
// each in tenths cut to whole percent, and never below 0.
int projected(int value, int ridingTenths, int regionalTenths) {
	return std::max(0, value + ridingTenths / 10 - regionalTenths / 10);
}
} // namespace

int Electorate::getProjectedRidingPercentage(int value, int party, int riding) const {
	return projected(value, getRidingShare(party, riding), getRegionalSupport(party));
}

int Electorate::getProjectedRidingUndecided(int value, int riding) const {
	return projected(value, getRidingUndecided(riding), getRegionalShares()[kUndecided]);
}

void Electorate::getProjectedRiding(const int* values, int undecided, int riding, int numParties,
                                    int* projectedFigures) const {
	numParties = std::clamp(numParties, 0, kMaxParties);
	// A riding outside the region is reported and reads 0, as each figure alone reads it.
	static const RidingRecord noRecord{};
	const RidingRecord& record =
	    isRidingWithin(riding, "error in Electorate::getProjectedRiding") ? records[riding] : noRecord;
	const RidingRecord& shares = getRegionalShares();
	for (int party = 0; party < numParties; ++party)
		projectedFigures[party] = projected(values[party], record[decided(party)] + record[leaning(party)],
		                                    shares[decided(party)] + shares[leaning(party)]);
	projectedFigures[numParties] = projected(undecided, record[kUndecided], shares[kUndecided]);
}

void Electorate::projectionLeader(const int* values, int riding, int numParties, int& leader,
                                  int& leaderValue, int& runnerUpValue) const {
	numParties = std::clamp(numParties, 0, kMaxParties);
	leader = -1;
	leaderValue = -1;
	runnerUpValue = -1;
	for (int party = 0; party < numParties; ++party) {
		const int projected = getProjectedRidingPercentage(values[party], party, riding);
		if (projected > leaderValue) {
			if (leader >= 0) runnerUpValue = leaderValue;
			leader = party;
			leaderValue = projected;
		} else if (projected > runnerUpValue) {
			runnerUpValue = projected;
		}
	}
}

int Electorate::getNumRidingsLeading(const int* values, int party, int numParties) const {
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding) {
		int leader, leaderValue, runnerUpValue;
		projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
		if (leader == party && leaderValue - runnerUpValue > 3) ++count;
	}
	return count;
}

int Electorate::getSafeRidingLeader(const int* values, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getSafeRidingLeader")) return -1;
	int leader, leaderValue, runnerUpValue;
	projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
	return leader >= 0 && leaderValue - runnerUpValue >= 15 ? leader : -1;
}

int Electorate::getLikelyRidingLeader(const int* values, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getLikelyRidingLeader")) return -1;
	int leader, leaderValue, runnerUpValue;
	projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
	return leader >= 0 && leaderValue - runnerUpValue >= 4 ? leader : -1;
}

int Electorate::getBestOtherParty(int party, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getBestOtherParty")) return -1;
	numParties = std::clamp(numParties, 0, kMaxParties);
	int best = -1, bestValue = -1;
	for (int other = 0; other < numParties; ++other) {
		if (other == party) continue;
		const int value = getRidingPercentage(other, riding);
		if (value > bestValue) {
			best = other;
			bestValue = value;
		}
	}
	return best;
}

int Electorate::getRidingMargin(int party, int riding, int numParties) const {
	const int other = getBestOtherParty(party, riding, numParties);
	const int otherValue = other >= 0 ? getRidingPercentage(other, riding) : -1;
	return std::abs(otherValue - getRidingPercentage(party, riding));
}

// getRidingMargin of every riding, read straight from the records: the computer parties weigh every
// region by it several times a day, for every party, so the faster form counts all parties at once
// and keeps the counts until the records change. On the largest country that was 1.5 to 3.7 ms of an
// ordinary day of 5 to 7 ms (the campaign day benchmark, counted party by party against at once).
// Measured again: the ordinary day 85 M instructions against 121 M, CPU time 16.5 ms against 19.3 ms;
// the day after a poll weekday 169 M against 208 M; the poll weekday 371 M against 408 M (callgrind,
// the day alone; process CPU time: medians of interleaved runs on two pinned processors of a busy
// machine, so the milliseconds carry its noise), 2026-12.
int Electorate::getNumCloseRidings(int party, int numParties) const {
	if (party < 0 || party >= kMaxParties || static_cast<int>(records.size()) < numRidings) {
		int count = 0;
		for (int riding = 0; riding < numRidings; ++riding)
			if (getRidingMargin(party, riding, numParties) < close_ridings::kCloseMargin) ++count;
		return count;
	}
	numParties = std::clamp(numParties, 0, kMaxParties);
	if (literalForms() || party >= numParties) return countCloseRidings(party, numParties);
	if (closeRidingsParties != numParties) countAllCloseRidings(numParties);
	return closeRidings[party];
}

int Electorate::countCloseRidings(int party, int numParties) const {
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding) {
		const RidingRecord& record = records[riding];
		// Dividing by ten cuts toward zero and so keeps the order: the largest quotient is the
		// quotient of the largest sum, taken without a division for every party. Without another
		// party the largest stays INT_MIN, whose quotient is held at -1 like an empty riding's.
		int largest = INT_MIN;
		for (int other = 0; other < party && other < numParties; ++other)
			largest = std::max(largest, record[decided(other)] + record[leaning(other)]);
		for (int other = party + 1; other < numParties; ++other)
			largest = std::max(largest, record[decided(other)] + record[leaning(other)]);
		const int bestOther = std::max(-1, largest / 10);
		if (std::abs(bestOther - (record[decided(party)] + record[leaning(party)]) / 10) <
		    close_ridings::kCloseMargin)
			++count;
	}
	return count;
}

void Electorate::countAllCloseRidings(int numParties) const {
	closeRidings = close_ridings::count(records.data(), numRidings, numParties);
	closeRidingsParties = numParties;
}
