// Who runs where: the parties' columns of the riding tables, their candidates and strengths.
#include "foundation/Electorate.h"

#include "foundation/Quilmo_general_functions.h"

#include <string>
#include <vector>

using namespace riding_record;

// The riding tables are flat, one row per riding with one cell per party, so a lookup turns a
// party name into a column and reads cell riding * columns + column. With 5 columns, riding 2 and
// column 3 meet at cell 13. The count of columns comes from the table's size, and is 0 when there
// are no ridings to divide by.
int Electorate::numPartyColumns() const {
	return numRidings == 0 ? 0 : static_cast<int>(ridingPartyNames.size()) / numRidings;
}

int Electorate::getPartyColumn(const std::string& partyName) const {
	// Only the first riding's row is searched, so every row must list the parties in the same
	// order.
	return indexOfIgnoringCase(ridingPartyNames, partyName, 0, numPartyColumns());
}

bool Electorate::isPartyRunningInRiding(const std::string& partyName, int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::isPartyRunningInRiding")) return false;
	const int column = getPartyColumn(partyName);
	// The column is tested first because -1 would land on the last cell of the riding before.
	return column >= 0 && candidateRuns[riding * numPartyColumns() + column];
}

std::vector<bool> Electorate::getRidingsRunning(const std::string& partyName) const {
	std::vector<bool> running;
	getRidingsRunning(partyName, running);
	return running;
}

void Electorate::getRidingsRunning(const std::string& partyName, std::vector<bool>& running) const {
	running.assign(static_cast<size_t>(numRidings), false);
	const int column = getPartyColumn(partyName);
	if (column < 0) return;
	const int columns = numPartyColumns();
	for (int riding = 0; riding < numRidings; ++riding)
		running[static_cast<size_t>(riding)] = candidateRuns[riding * columns + column];
}

int Electorate::getNumRidingsRunning(const std::string& partyName) const {
	const int column = getPartyColumn(partyName);
	if (column < 0) return 0;
	const int columns = numPartyColumns();
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding)
		if (candidateRuns[riding * columns + column]) ++count;
	return count;
}

std::string Electorate::getCandidateName(const std::string& partyName, int riding) const {
	// This test also turns away a riding out of range and a party without a column, so the index
	// below is valid.
	if (!isPartyRunningInRiding(partyName, riding)) return "none";
	return candidateNames[riding * numPartyColumns() + getPartyColumn(partyName)];
}

int Electorate::getCandidateStrength(const std::string& partyName, int riding) const {
	if (!isPartyRunningInRiding(partyName, riding)) return 0;
	return candidateStrengths[riding * numPartyColumns() + getPartyColumn(partyName)];
}

std::vector<int> Electorate::getCandidateStrengths(const std::string& partyName) const {
	std::vector<int> strengths;
	getCandidateStrengths(partyName, strengths);
	return strengths;
}

void Electorate::getCandidateStrengths(const std::string& partyName, std::vector<int>& strengths) const {
	strengths.assign(static_cast<size_t>(numRidings), 0);
	const int column = getPartyColumn(partyName);
	if (column < 0) return;
	const size_t columns = static_cast<size_t>(numPartyColumns());
	for (int riding = 0; riding < numRidings; ++riding) {
		const size_t cell = static_cast<size_t>(riding) * columns + column;
		// A strength stored for a party that runs no candidate here stays hidden as 0, as in
		// getCandidateStrength.
		if (candidateRuns[cell]) strengths[riding] = candidateStrengths[cell];
	}
}

Electorate::PartyColumns Electorate::getPartyColumns(const std::string& partyName) const {
	const int found = getPartyColumn(partyName);
	// A party that is not found gets the column of zeros after the real ones. With 4 parties and
	// 10 ridings, column 2 starts at 20 and the zeros at 40.
	const size_t column = static_cast<size_t>(found < 0 ? numPartyColumns() : found);
	const size_t start = column * static_cast<size_t>(numRidings);
	return {strengthColumns.data() + start, runningColumns.data() + start};
}

bool Electorate::isPartyListedInRegion(const std::string& partyName) const {
	return indexOfIgnoringCase(listedParties, partyName) >= 0;
}
