#pragma once
// The voters of one region: its ridings with their populations and candidates, one record of
// support per riding, the region's population-weighted averages of those records, and each
// party's issue momentum in the region. It builds every riding's starting support from the
// scenario and offers the elementary voter moves that every campaign action uses.

#include "foundation/Leader_figures.h"
#include "foundation/Line_list.h"
#include "foundation/Literal_forms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>


// Where each "@" section line of the ridings data starts, built once for all regions so that a
// region finds its block without scanning the whole file.
using RidingsDataIndex = std::unordered_map<std::string, int>;
RidingsDataIndex indexRidingsData(const LineList& ridingsData);

// One riding's support in tenths of a percent: cells 2p and 2p + 1 the decided and leaning share
// of party slot p, then the undecided share and the share of voters who belong to no party.
namespace riding_record {
constexpr int kMaxParties = 16;
constexpr int kCells = 34;
constexpr int kUndecided = 32;
constexpr int kFixed = 33;
constexpr int decided(int party) {
	return 2 * party;
}
constexpr int leaning(int party) {
	return 2 * party + 1;
}
} // namespace riding_record
using RidingRecord = std::array<int32_t, riding_record::kCells>;

class Electorate {
public:
	static constexpr int kNumTopics = 22;
	static constexpr int kMaxRidings = 110;
	// Riding places in the saved record table.
	static constexpr int kSavedRecords = 670;

	// Empty, for loading.
	Electorate() = default;
	// Builds the region's voters. regionsCandidatesRunning is consumed from the front (this
	// region's pairs and its "@"); the trend block is this region's 2N + 2 trend lines.
	Electorate(int regionIndex, const LeaderList& leaders, bool setUp, int weight, LineList trendBlock,
	           const LineList& trendPartyNames, const int32_t* profileLevels, bool dynamism,
	           const LineList& allDefaultCandidates, const std::string& regionName, bool hasRegionalCenters,
	           const LineList* regionalCenterLines, LineList& regionsCandidatesRunning,
	           const LineList& ridingsData, bool useRegionalOffsets,
	           const RidingsDataIndex* ridingsIndex = nullptr);

	// Save to and load from save lines. Loading fails with FileError when a fixed table's count is
	// not its size or the riding lists do not fit together.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Voter moves. riding is a riding index or -1 for every riding of the region; a step is 10
	// tenths with dynamism on, 5 with it off. A party or riding outside the tables is reported and
	// nothing moves.
	void moveUndecidedToParty(int party, int steps, int riding);
	void moveToUndecided(int party, int steps, int riding);
	// The party list of the game plays no part in the move, so it is not asked for.
	void moveBetweenParties(int gaining, int losing, int steps, int riding);
	bool takeFromUndecided(int party, int amount, int riding);
	int getVoterStep() const { return dynamism ? 10 : 5; }
	// One step of one riding towards the party: moveUndecidedToParty(party, 1, riding), or with
	// losing >= 0 moveBetweenParties(party, losing, 1, riding), inline for the foot soldiers' rolls
	// of every riding. The caller has checked the party, the losing party and the riding.
	void stepToParty(int party, int losing, int riding) {
		RidingRecord& record = records[static_cast<size_t>(riding)];
		int32_t& from = record[losing < 0 ? riding_record::kUndecided : riding_record::leaning(losing)];
		const int moved = std::min(getVoterStep(), static_cast<int>(from));
		if (moved > 0) {
			from -= moved;
			record[riding_record::leaning(party)] += moved;
		}
		markChanged();
	}
	// Many such steps for a caller that works them out itself, without a branch on each:
	// steps(records) changes the riding records only as stepToParty would and tells whether it took
	// any step (one that moved nobody included), which marks the averages stale as the step does.
	template <class Steps>
	void stepRidings(Steps&& steps) {
		if (steps(records.data())) markChanged();
	}

	// Momentum per party and topic (-2..2) and the scores derived from it.
	void changeIssueMomentum(int party, int topic, int delta);
	void decayIssueMomentum();
	void computeMomentum(int numParties, const int32_t* profileLevels);
	int getTopicMomentumScore(int party, const int32_t* profileLevels) const;
	bool rollMomentumGain(int party) const;
	bool rollMomentumLoss(int party) const;
	int getTopicMomentum(int party, int topic) const;
	int getMomentumScore(int party) const;
	int getMomentumLeader() const { return momentumLeader; }
	void setMomentumLeader(int party) { momentumLeader = party; }

	// The regional averages are kept up to date lazily: a change marks them stale and the next
	// read recomputes them, with exactly the result of recomputing at once (which the literal
	// forms of Literal_forms.h do, for the tests that compare the two).
	void computeRegionalAverages() const;
	const RidingRecord& getRegionalShares() const;
	int getRegionalCell(int cell) const;
	// Decided + leaning of the party in the region, in tenths.
	int getRegionalSupport(int party) const;

	// Riding records; a riding outside the region is reported and reads 0 (writes are dropped).
	int getNumRidings() const { return numRidings; }
	int getRidingCell(int riding, int cell) const;
	void setRidingCell(int riding, int cell, int value);
	const RidingRecord& getRidingRecord(int riding) const;
	void setRidingRecord(int riding, const RidingRecord& record);
	// A change that the averages take in only with the region's next voter move (or explicit
	// recompute), as the platform fallout leaves them: averages already due are brought up to date
	// first, so that every read in between sees what recomputing at every move would show.
	void setRidingRecordLeavingAverages(int riding, const RidingRecord& record);
	// Every record at once, riding after riding, for bulk readers (polls, the count).
	const RidingRecord* getRidingRecords() const { return records.data(); }

	// Riding queries.
	int getRidingShare(int party, int riding) const;
	int getRidingPercentage(int party, int riding) const;
	int getRidingUndecided(int riding) const;
	int getRidingUndecidedPercentage(int riding) const;
	const std::string& getRidingName(int riding) const;
	const LineList& getRidingNames() const { return ridingNames; }
	int getRidingPopulation(int riding) const;
	void setRidingPopulation(int riding, int population);
	int64_t getTotalPopulation() const;

	// Candidates, looked up by party name (letter case ignored).
	bool isPartyRunningInRiding(const std::string& partyName, int riding) const;
	// The same for every riding at once, riding by riding: the party is looked up once.
	std::vector<bool> getRidingsRunning(const std::string& partyName) const;
	// The same into a buffer that a daily step keeps from region to region.
	void getRidingsRunning(const std::string& partyName, std::vector<bool>& running) const;
	int getNumRidingsRunning(const std::string& partyName) const;
	std::string getCandidateName(const std::string& partyName, int riding) const;
	int getCandidateStrength(const std::string& partyName, int riding) const;
	bool isPartyListedInRegion(const std::string& partyName) const;
	// The party's candidate strength in every riding in riding order (0 where it has no candidate),
	// for the daily steps that walk every riding: one lookup by name instead of one per riding.
	std::vector<int> getCandidateStrengths(const std::string& partyName) const;
	void getCandidateStrengths(const std::string& partyName, std::vector<int>& strengths) const;
	// The same strengths and where the party runs, riding by riding, as columns kept since the riding
	// data was read, for the daily steps that walk every riding of every party: nothing is copied.
	// All zero for a party that is not listed; valid until the riding data is read again.
	struct PartyColumns {
		const int32_t* strengths;
		const uint8_t* running;
	};
	PartyColumns getPartyColumns(const std::string& partyName) const;

	// Projections of regional poll percentages (values[], one per party) down to the ridings.
	int getProjectedRidingPercentage(int value, int party, int riding) const;
	int getProjectedRidingUndecided(int value, int riding) const;
	// Both at once for a riding, for a poll that projects every riding: getProjectedRidingPercentage
	// of parties 0 to numParties - 1 into projected[0..numParties - 1] from values, and
	// getProjectedRidingUndecided from undecided into projected[numParties].
	void getProjectedRiding(const int* values, int undecided, int riding, int numParties, int* projected) const;
	int getNumRidingsLeading(const int* values, int party, int numParties) const;
	int getSafeRidingLeader(const int* values, int riding, int numParties) const;
	int getLikelyRidingLeader(const int* values, int riding, int numParties) const;
	int getBestOtherParty(int party, int riding, int numParties) const;
	int getRidingMargin(int party, int riding, int numParties) const;
	int getNumCloseRidings(int party, int numParties) const;

	int getWeight() const { return weight; }
	bool hasDynamism() const { return dynamism != 0; }

	bool operator==(const Electorate& other) const;

private:
	void initializeRidingData(const LeaderList& leaders, const std::string& regionName,
	                          const LineList& ridingsData, const RidingsDataIndex* ridingsIndex);
	void setupInitialPartyPercentages(const LeaderList& leaders, const LineList& trendBlock,
	                                  const LineList& trendPartyNames, const int32_t* profileLevels,
	                                  const LineList& allDefaultCandidates, bool useRegionalOffsets);
	void dealTrendShare(int trendPosition, int units, int riding, const LeaderList& leaders,
	                    const int32_t* profileLevels, const LineList& allDefaultCandidates);
	void applyRegionalBonuses(const LeaderList& leaders, const std::string& regionName);
	void makePercentagesSumTo100();

	bool isRidingWithin(int riding, const char* caller) const;
	bool isPartyWithin(int party, const char* caller) const;
	bool areMoveArgumentsValid(int party, int riding, const char* caller) const;
	// Up to steps voter steps of each riding (all with -1) from one record column to another; the
	// caller has checked the party and the riding.
	void moveSteps(int fromColumn, int toColumn, int steps, int riding);
	// Fills candidateRuns and the columns from ridingValues and candidateStrengths, which change
	// only when the riding data is read.
	void indexCandidates();
	// The party's column among the per-riding-per-party lists, -1 when it has none.
	int getPartyColumn(const std::string& partyName) const;
	int numPartyColumns() const;
	void projectionLeader(const int* values, int riding, int numParties, int& leader, int& leaderValue,
	                      int& runnerUpValue) const;
	// Measured on the largest country: its ordinary day 85 M instructions against 152 M recomputing at
	// once, CPU time 16.5 ms against 29.9 ms; building a new game 491 M against 578 M, 82.7 ms against
	// 109.8 ms (callgrind, the day or the build alone; CPU time: medians of interleaved runs on two
	// pinned processors of a busy machine, so the milliseconds carry its noise), 2026-12.
	// Marks the averages stale; in the literal forms (Literal_forms.h) recomputes them at once.
	void markChanged() {
		closeRidingsParties = -1;
		if (literalForms())
			computeRegionalAverages();
		else
			averagesStale = true;
	}
	int countCloseRidings(int party, int numParties) const;
	void countAllCloseRidings(int numParties) const;

	int weight = 0;
	mutable RidingRecord regionalShares{};
	mutable bool averagesStale = false;
	// getNumCloseRidings of every party, counted in one pass when first asked after a change of the
	// records; closeRidingsParties is the party count they were counted for, -1 when stale.
	mutable std::array<int, riding_record::kMaxParties> closeRidings{};
	mutable int closeRidingsParties = -1;
	// Kept and saved only.
	std::array<float, riding_record::kMaxParties> reservedReals{};
	std::array<int, kNumTopics> reservedIntegers{};
	std::array<int, riding_record::kMaxParties * kNumTopics> topicMomentum{};
	std::array<int, riding_record::kMaxParties> momentumScore{};
	int momentumLeader = -1;
	int secondMarker = -1;
	int dynamism = 0;
	int hasRegionalCenters = 0;
	// A copy of the region's 18 centre lines; saved, while play reads the centres from the country.
	LineList regionalCenters;
	LineList listedParties;
	LineList ridingNames;
	std::vector<int32_t> ridingPopulations;
	// Per riding, per party of the game in player order.
	LineList ridingPartyNames;
	LineList ridingValues;
	LineList candidateNames;
	std::vector<int32_t> candidateStrengths;
	// Per entry of ridingValues: 1 where the party runs a candidate. The polls read it for every
	// riding and party.
	std::vector<uint8_t> candidateRuns;
	// candidateRuns and the strengths where a candidate runs, column after column (each numRidings
	// long), then one column of zeros for a party without a column.
	std::vector<uint8_t> runningColumns;
	std::vector<int32_t> strengthColumns;
	LineList spareLines;
	int numRidings = 0;
	std::vector<RidingRecord> records;
};
