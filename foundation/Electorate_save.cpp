/*
 * Writes a region as a flat run of save lines and reads it back in exactly the same order, so a
 * field added, dropped or moved in save needs the same change in load. Most arrays are preceded by
 * their count, which load compares with the size it expects. Later sizes depend on earlier lines:
 * the riding names set the number of ridings, and the riding party names set the length of the
 * candidate lists. load returns the index just past the region's last line, and operator==
 * compares the fields that make up the saved state.
 */
#include "foundation/Electorate.h"

#include "foundation/E_functions_data.h"
#include "foundation/Electorate_momentum.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"
#include "platform/core/File_error.h"

#include <string>

using namespace riding_record;
using namespace electorate_momentum;

void Electorate::save(SaveLines lines) const {
	auto put = [&lines](int value) { lines.number(value); };
	// Taken through the getter because the regionalShares field may lag behind the records while
	// averagesStale is set.
	const RidingRecord& shares = getRegionalShares();
	put(weight);
	put(kCells);
	for (int32_t cell : shares)
		put(cell);
	put(kMaxParties);
	for (float value : reservedReals)
		lines.push_back(floatToStr(value));
	put(kNumTopics);
	for (int value : reservedIntegers)
		put(value);
	put(kMaxParties);
	// Each party's row carries its own topic count, which load checks row by row.
	for (int party = 0; party < kMaxParties; ++party) {
		put(kNumTopics);
		for (int topic = 0; topic < kNumTopics; ++topic)
			put(topicMomentum[party * kNumTopics + topic]);
	}
	put(kMaxParties);
	for (int score : momentumScore)
		put(score);
	put(momentumLeader);
	put(secondMarker);
	put(dynamism);
	put(hasRegionalCenters);
	// Without centres a 0 stands where the list's count would be, so load can read a list here
	// whatever the flag says.
	if (hasRegionalCenters)
		saveTextList(lines, regionalCenters);
	else
		put(0);
	saveTextList(lines, listedParties);
	saveTextList(lines, ridingNames);
	put(numRidings);
	for (int32_t population : ridingPopulations)
		put(population);
	saveTextList(lines, ridingPartyNames);
	saveTextList(lines, ridingValues);
	// The number of records is fixed: slots past the last riding are filled with zeros, so this
	// block has the same number of lines for every region.
	put(kSavedRecords);
	for (int riding = 0; riding < kSavedRecords; ++riding) {
		put(kCells);
		if (riding < numRidings)
			for (int32_t cell : records[riding])
				put(cell);
		else
			for (int cell = 0; cell < kCells; ++cell)
				lines.push_back("0");
	}
	saveTextList(lines, candidateNames);
	put(static_cast<int>(candidateStrengths.size()));
	for (int32_t strength : candidateStrengths)
		put(strength);
	saveTextList(lines, spareLines);
}

int Electorate::load(const SaveText& lines, int index) {
	// Counts cached from the previous records would otherwise still be served when the same number
	// of parties is asked for.
	closeRidingsParties = -1;
	weight = readIntInRange(lines, index++, figureRanges::kRegionWeight);
	index = readExactCount(lines, index, kCells, "regional shares");
	for (int32_t& cell : regionalShares)
		cell = readFigure(lines, index++, "regional share");
	index = readExactCount(lines, index, kMaxParties, "reserved reals");
	for (float& value : reservedReals)
		value = readSingleFloat(lines, index++);
	index = readExactCount(lines, index, kNumTopics, "reserved integers");
	for (int& value : reservedIntegers)
		value = readIntInRange(lines, index++, kSavedFigure);
	index = readExactCount(lines, index, kMaxParties, "momentum parties");
	for (int party = 0; party < kMaxParties; ++party) {
		index = readExactCount(lines, index, kNumTopics, "momentum topics");
		for (int topic = 0; topic < kNumTopics; ++topic)
			topicMomentum[party * kNumTopics + topic] =
			    readIntInRange(lines, index++, kMinTopicMomentum, kMaxTopicMomentum, "issue momentum");
	}
	index = readExactCount(lines, index, kMaxParties, "momentum scores");
	for (int& score : momentumScore)
		score = readIntInRange(lines, index++, -kMomentumScoreLimit, kMomentumScoreLimit, "momentum score");
	// The party slot with the region's momentum lead, or -1 for none; the second marker is kept as -1
	// and held to the same.
	momentumLeader = readIntInRange(lines, index++, -1, kMaxParties - 1, "momentum leader");
	secondMarker = readIntInRange(lines, index++, -1, kMaxParties - 1, "second marker");
	dynamism = readIntInRange(lines, index++, 0, 1, "dynamism flag");
	hasRegionalCenters = readIntInRange(lines, index++, 0, 1, "regional centres flag");
	index = loadTextList(lines, index, regionalCenters);
	index = loadTextList(lines, index, listedParties);
	const int namesLine = index;
	index = loadTextList(lines, index, ridingNames, kMaxRidings);
	// Not read as a figure of its own but taken from the names. The populations' count must equal
	// it, and the populations and records are sized by it, so the names have to come first.
	numRidings = static_cast<int>(ridingNames.size());
	index = readExactCount(lines, index, numRidings, "riding populations");
	ridingPopulations.assign(static_cast<size_t>(numRidings), 0);
	constexpr FigureRange kPopulation = figureRanges::kRidingPopulation;
	for (int32_t& population : ridingPopulations)
		population = readIntInRange(lines, index++, kPopulation.lowest, kPopulation.highest, "riding population");
	const int partyNamesLine = index;
	index = loadTextList(lines, index, ridingPartyNames);
	const size_t entries = ridingPartyNames.size();
	// The entries are divided evenly among the ridings: 30 entries over 10 ridings make 3 each,
	// while 35 are refused. Testing for no ridings first keeps the remainder and the division away
	// from a zero divisor.
	if ((numRidings == 0 && entries != 0) ||
	    (numRidings > 0 && (entries % numRidings != 0 || entries / numRidings > kMaxParties)))
		throw FileError("riding party entries do not match the " + std::to_string(numRidings) + " ridings",
		                "", partyNamesLine);
	index = loadTextList(lines, index, ridingValues);
	index = readExactCount(lines, index, kSavedRecords, "riding records");
	records.assign(static_cast<size_t>(numRidings), RidingRecord{});
	for (int riding = 0; riding < kSavedRecords; ++riding) {
		index = readExactCount(lines, index, kCells, "riding record cells");
		for (int cell = 0; cell < kCells; ++cell) {
			// Shares are summed per party and moved between parties step by step.
			const int value = readFigure(lines, index++, "riding share");
			// Padding records are read and checked too, so that the index reaches the next list,
			// but their values are dropped.
			if (riding < numRidings) records[riding][cell] = value;
		}
	}
	index = loadTextList(lines, index, candidateNames);
	const int strengthsLine = index;
	const int strengthCount = readIntInRange(lines, index++, 0, kSavedFigureLimit, "candidate strength count");
	// Compared before the vector is sized, so a wrong count never decides how much is allocated.
	if (static_cast<size_t>(strengthCount) != entries)
		throw FileError("candidate strength count " + std::to_string(strengthCount), "", strengthsLine);
	candidateStrengths.assign(static_cast<size_t>(strengthCount), 0);
	constexpr FigureRange kStrength = figureRanges::kCandidateStrength;
	for (int32_t& strength : candidateStrengths)
		strength = readIntInRange(lines, index++, kStrength.lowest, kStrength.highest, "candidate strength");
	index = loadTextList(lines, index, spareLines);
	// These lists run parallel to the party names, one element per candidate entry, so their
	// lengths must agree before indexCandidates runs. The error carries the line where the riding
	// names begin.
	if (ridingValues.size() != entries || candidateNames.size() != entries || spareLines.size() != entries)
		throw FileError("riding candidate lists of different lengths", "", namesLine);
	indexCandidates();
	// The regional shares read above stand as current. They may rightly differ from averages of
	// the records, since setRidingRecordLeavingAverages can leave them behind, and computing them
	// anew would lose that.
	averagesStale = false;
	return index;
}

// Shares are compared through the getter, so a region with averages still due can equal one that
// has them. The close-riding counts and the stale flag are left out, being derived state.
bool Electorate::operator==(const Electorate& other) const {
	return weight == other.weight && getRegionalShares() == other.getRegionalShares() &&
	       reservedReals == other.reservedReals && reservedIntegers == other.reservedIntegers &&
	       topicMomentum == other.topicMomentum && momentumScore == other.momentumScore &&
	       momentumLeader == other.momentumLeader && secondMarker == other.secondMarker &&
	       dynamism == other.dynamism && hasRegionalCenters == other.hasRegionalCenters &&
	       regionalCenters == other.regionalCenters && listedParties == other.listedParties &&
	       ridingNames == other.ridingNames && ridingPopulations == other.ridingPopulations &&
	       ridingPartyNames == other.ridingPartyNames && ridingValues == other.ridingValues &&
	       candidateNames == other.candidateNames && candidateStrengths == other.candidateStrengths &&
	       spareLines == other.spareLines && numRidings == other.numRidings && records == other.records;
}
