// The elementary voter moves every campaign action is made of, and the riding records they move.
#include "foundation/Electorate.h"

#include "platform/core/Error_box.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace riding_record;

namespace {
// Out of line, so that the checks on every voter move stay small enough to inline.
[[gnu::cold]] void reportOutOfRange(const char* what, int index, const char* caller) {
	// The inner parentheses build a std::string first, since two plain character pointers cannot
	// be added.
	showErrorBox(what + (" " + std::to_string(index)) + " out of range", caller);
}
} // namespace

bool Electorate::isRidingWithin(int riding, const char* caller) const {
	if (riding >= 0 && riding < numRidings) return true;
	reportOutOfRange("riding", riding, caller);
	return false;
}

bool Electorate::isPartyWithin(int party, const char* caller) const {
	if (party >= 0 && party < kMaxParties) return true;
	reportOutOfRange("party", party, caller);
	return false;
}

// The party is checked first and a failure ends the check, so one bad call reports one error. A
// riding of -1 stands for every riding of the region and passes; other negative values are
// reported.
bool Electorate::areMoveArgumentsValid(int party, int riding, const char* caller) const {
	if (!isPartyWithin(party, caller)) return false;
	return riding == -1 || isRidingWithin(riding, caller);
}

// Shared by the three step moves, which check party and riding beforehand; nothing is checked
// here. Each step takes the voter step or whatever is left, so the two cells keep their sum and
// the source never drops below 0 through a move: with a step of 10, a source of 25 and three
// steps, 10, 10 and 5 are moved.
void Electorate::moveSteps(int fromColumn, int toColumn, int steps, int riding) {
	const int step = getVoterStep();
	// A half-open range: -1 gives 0 to numRidings, and riding 4 gives 4 to 5.
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		for (int s = 0; s < steps; ++s) {
			const int moved = std::min(step, record[fromColumn]);
			// A source at 0 or below has nothing to give, so the remaining steps are skipped for
			// this riding only.
			if (moved <= 0) break;
			record[fromColumn] -= moved;
			record[toColumn] += moved;
		}
	}
	markChanged();
}

void Electorate::moveUndecidedToParty(int party, int steps, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::moveUndecidedToParty")) return;
	moveSteps(kUndecided, leaning(party), steps, riding);
}

void Electorate::moveToUndecided(int party, int steps, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::moveToUndecided")) return;
	moveSteps(leaning(party), kUndecided, steps, riding);
}

// The gaining party comes first here but moveSteps takes the source column first, hence the
// swapped order below. Only leaning voters change hands; the decided columns stay untouched.
void Electorate::moveBetweenParties(int gaining, int losing, int steps, int riding) {
	if (!areMoveArgumentsValid(gaining, riding, "error in Electorate::moveBetweenParties") ||
	    !isPartyWithin(losing, "error in Electorate::moveBetweenParties"))
		return;
	moveSteps(leaning(losing), leaning(gaining), steps, riding);
}

// Unlike moveSteps, takes the whole amount in one transfer and tells whether at least one riding
// changed. With a voter step of 10 and an amount of 3, a riding with 25 undecided gives 25 and one
// with 80 gives 30.
bool Electorate::takeFromUndecided(int party, int amount, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::takeFromUndecided")) return false;
	// Multiplied in 64 bits so that a large amount does not overflow before it is cut to what the
	// riding holds.
	const int64_t wanted = static_cast<int64_t>(amount) * getVoterStep();
	bool changed = false;
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		const int moved = static_cast<int>(std::min<int64_t>(wanted, record[kUndecided]));
		if (moved <= 0) continue;
		record[kUndecided] -= moved;
		record[leaning(party)] += moved;
		changed = true;
	}
	markChanged();
	return changed;
}

int Electorate::getRidingCell(int riding, int cell) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingCell")) return 0;
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range", "error in Electorate::getRidingCell");
		return 0;
	}
	return records[riding][cell];
}

// The value is stored as given: a caller changing one share has to adjust the others itself if the
// record's total is to hold.
void Electorate::setRidingCell(int riding, int cell, int value) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingCell")) return;
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range", "error in Electorate::setRidingCell");
		return;
	}
	records[riding][cell] = value;
	markChanged();
}

// Returns a reference, so a bad index needs the static empty record to refer to. The reference
// points into records, which load reassigns, so it must not be kept across a load.
const RidingRecord& Electorate::getRidingRecord(int riding) const {
	static const RidingRecord empty{};
	if (!isRidingWithin(riding, "error in Electorate::getRidingRecord")) return empty;
	return records[riding];
}

void Electorate::setRidingRecord(int riding, const RidingRecord& record) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingRecord")) return;
	records[riding] = record;
	markChanged();
}

// Replaces a record while the regional averages go on describing the records before the change.
// That is why markChanged is not called here.
void Electorate::setRidingRecordLeavingAverages(int riding, const RidingRecord& record) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingRecordLeavingAverages")) return;
	// Stale averages have to be worked out before the write, or they would later be computed with
	// the new record in them.
	if (averagesStale) computeRegionalAverages();
	records[riding] = record;
	// The close-riding counts do depend on the new record. No clamped party count equals -1, so
	// getNumCloseRidings counts again when it next consults them.
	closeRidingsParties = -1;
}

int Electorate::getRidingShare(int party, int riding) const {
	if (!isPartyWithin(party, "error in Electorate::getRidingShare") ||
	    !isRidingWithin(riding, "error in Electorate::getRidingShare"))
		return 0;
	return records[riding][decided(party)] + records[riding][leaning(party)];
}

// Shares are in tenths of a percent and the division drops the last digit: 437 gives 43, not 44.
int Electorate::getRidingPercentage(int party, int riding) const {
	return getRidingShare(party, riding) / 10;
}

int Electorate::getRidingUndecided(int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingUndecided")) return 0;
	return records[riding][kUndecided];
}

int Electorate::getRidingUndecidedPercentage(int riding) const {
	return getRidingUndecided(riding) / 10;
}

const std::string& Electorate::getRidingName(int riding) const {
	static const std::string none;
	if (!isRidingWithin(riding, "error in Electorate::getRidingName")) return none;
	return ridingNames[riding];
}

int Electorate::getRidingPopulation(int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingPopulation")) return 0;
	return ridingPopulations[riding];
}

void Electorate::setRidingPopulation(int riding, int population) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingPopulation")) return;
	ridingPopulations[riding] = population;
	markChanged();
}

// Summed in 64 bits because a single riding's population may already be as large as INT_MAX.
int64_t Electorate::getTotalPopulation() const {
	int64_t total = 0;
	for (int32_t p : ridingPopulations)
		total += p;
	return total;
}
