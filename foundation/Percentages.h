#pragma once
// One set of whole-percent support figures of a poll at three levels: every riding, every region
// and the nation, each as decided and leaning per party plus the undecided; the change of the
// regional and national figures since the figures before; and a race status (0 tie .. 4 the
// leader's country) with one line of commentary for every region and the nation. Ridings are
// addressed nationwide: region 0's ridings first, then region 1's, and so on.

#include "foundation/Line_list.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Shared_cells.h"

#include <cstdint>
#include <string>
#include <vector>

class Percentages {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxRidingsPerRegion = 110;
	static constexpr int kMaxRidings = kMaxRegions * kMaxRidingsPerRegion;

	// A race status runs from 0, a tie, to 4, a stronghold.
	static constexpr int kLowestRaceStatus = 0;
	static constexpr int kHighestRaceStatus = 4;

	struct RaceRating {
		int status = 0;
		std::string commentary;
	};

	// Bare: no tables; used right before load.
	Percentages() = default;
	// Every figure 0, every text empty. ridingVoters holds numRidings cells, ridingsPerRegion
	// numRegions cells. Sizes beyond the tables' capacity are reported and cut to it.
	Percentages(int numRidings, int numRegions, int numPlayers, const int32_t* ridingVoters,
	            const int32_t* ridingsPerRegion);

	// Save to and load from save lines. Loading fails with FileError when a size is beyond capacity
	// or a table's count is not its size.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Makes target an exact copy; the sizes must match (else it is reported and nothing is copied).
	void copyTo(Percentages& target) const;
	// The same but for the riding decided and leaning figures, which the target keeps as they were,
	// for a step about to write every one of them: nothing of those tables is shared or copied.
	void copyAllButRidingFiguresTo(Percentages& target) const;

	// Setters store the value cut toward zero. An index outside the tables is reported and the
	// value dropped; a getter then reads 0.
	void setRidingDecided(int riding, int party, double value);
	void setRidingLeaning(int riding, int party, double value);
	void setRidingUndecided(int riding, double value);
	void setRegionDecided(int region, int party, double value);
	void setRegionLeaning(int region, int party, double value);
	void setRegionUndecided(int region, double value);
	void setNationalDecided(int party, double value);
	void setNationalLeaning(int party, double value);
	void setNationalUndecided(double value);
	void setRegionTotalChange(int region, int party, double value);
	void setRegionUndecidedChange(int region, double value);
	void setNationalTotalChange(int party, double value);
	void setNationalUndecidedChange(double value);

	int getRidingDecided(int riding, int party) const;
	int getRidingLeaning(int riding, int party) const;
	int getRidingUndecided(int riding) const;
	int getRegionDecided(int region, int party) const;
	int getRegionLeaning(int region, int party) const;
	int getRegionUndecided(int region) const;
	int getNationalDecided(int party) const;
	int getNationalLeaning(int party) const;
	int getNationalUndecided() const { return nationalUndecided; }
	int getRegionTotalChange(int region, int party) const;
	int getRegionUndecidedChange(int region) const;
	int getNationalTotalChange(int party) const;
	int getNationalUndecidedChange() const { return nationalUndecidedChange; }

	// Totals: decided + leaning.
	int getRidingPercentage(int riding, int party) const;
	int getRegionPercentage(int region, int party) const;
	int getNationalPercentage(int party) const;

	int getNumRidings() const { return numRidings; }
	int getNumRegions() const { return numRegions; }
	int getNumPlayers() const { return numPlayers; }
	const std::vector<int32_t>& getRidingVoters() const { return ridingVoters; }
	const std::vector<int32_t>& getRidingsPerRegion() const { return ridingsPerRegion; }
	// Every riding's figures at once, riding after riding and party by party within a riding, for
	// readers that walk the whole country (the seat count).
	const std::vector<int32_t>& getRidingDecidedTable() const { return ridingDecided.read(); }
	const std::vector<int32_t>& getRidingLeaningTable() const { return ridingLeaning.read(); }
	int getRidingsInRegion(int region) const;
	int getFirstRidingOfRegion(int region) const;

	// Level-selecting queries: isRiding selects riding index, else isRegion region index, else the
	// nation (index ignored).
	int getPercentageTotal(bool isRiding, bool isRegion, int index, int party) const;
	int getPercentageUndecided(bool isRiding, bool isRegion, int index) const;
	// Ridings keep no change; asked for one, the query is reported and answers 0.
	int getPercentageTotalChange(bool isRiding, bool isRegion, int index, int party) const;
	int getPercentageUndecidedChange(bool isRiding, bool isRegion, int index) const;
	// Leader and runner-up by total; a place nobody takes is -1 and its total reads 0.
	int getLeader(bool isRiding, bool isRegion, int index) const;
	int getRunnerUp(bool isRiding, bool isRegion, int index) const;
	int getLeaderTotal(bool isRiding, bool isRegion, int index) const;
	int getRunnerUpTotal(bool isRiding, bool isRegion, int index) const;
	int getLeaderMargin(bool isRiding, bool isRegion, int index) const;
	// The leader when it is at least 15 points ahead, else -1.
	int getClearLeader(bool isRiding, bool isRegion, int index) const;
	// Ranked by the totals before the last change (total minus change).
	int getPreviousLeader(bool isRiding, bool isRegion, int index) const;
	int getPreviousRunnerUp(bool isRiding, bool isRegion, int index) const;

	// Changes since previous, which holds the figures before this set was refilled (same sizes).
	void setChanges(const Percentages& previous);

	// Race status and commentary. names are the parties' names by party; a party without a name
	// (or a runner-up that does not exist) is named by an empty text.
	static RaceRating rateRace(int margin, const std::string& leaderName, const std::string& runnerUpName);
	void setRegionStatuses(const std::vector<std::string>& names);
	void setNationalStatus(const std::vector<std::string>& names);
	int getRegionRating(int region) const;
	const std::string& getRegionStatusText(int region) const;
	int getNationalRating() const { return nationalStatus; }
	const std::string& getNationalStatusText() const { return nationalCommentary; }
	int getPreviousRegionRating(int region) const;
	void setRegionRating(int region, int status);
	void setRegionStatusText(int region, const std::string& text);
	void setNationalRating(int status) { nationalStatus = status; }
	void setNationalStatusText(const std::string& text) { nationalCommentary = text; }

	bool operator==(const Percentages& other) const = default;

	// One riding's decided or leaning figures, one per party, for the steps that fill whole tables
	// (storing a whole figure as the setters do); a riding outside the table is reported and gives null.
	int32_t* ridingDecidedRow(int riding);
	int32_t* ridingLeaningRow(int riding);
	// Every riding's decided or leaning figures at once, riding after riding, for a step that writes
	// every cell of the table (as the setters store a whole figure): a table shared with copies of
	// these figures is replaced by one of its own without its old cells. Null without ridings.
	int32_t* ridingDecidedCellsToOverwrite();
	int32_t* ridingLeaningCellsToOverwrite();

private:
	// The decided, leaning and undecided figures of one riding, region or the nation; null tables
	// when the index is outside them (reported under caller).
	struct Level {
		const int32_t* decided = nullptr;
		const int32_t* leaning = nullptr;
		const int32_t* undecided = nullptr;
		const int32_t* totalChange = nullptr;
		const int32_t* undecidedChange = nullptr;
	};
	Level level(bool isRiding, bool isRegion, int index, const char* caller) const;
	int totalAt(const Level& at, int party, const char* caller) const;
	LeaderAndRunnerUp rankAt(bool isRiding, bool isRegion, int index, bool previous,
	                         const char* caller) const;

	bool isRidingWithin(int riding, const char* caller) const;
	bool isRegionWithin(int region, const char* caller) const;
	bool isPartyWithin(int party, const char* caller) const;
	int readCell(const std::vector<int32_t>& table, int row, int party, bool isRiding,
	             const char* caller) const;
	void writeCell(std::vector<int32_t>& table, int row, int party, double value, bool isRiding,
	               const char* caller);
	RaceRating rateAt(bool isRegion, int index, const std::vector<std::string>& names,
	                  const char* caller) const;

	int numRidings = 0;
	int numRegions = 0;
	int numPlayers = 0;
	// Per riding (or region) and party, riding after riding. The riding tables are most of a poll's
	// size, so the copies of one poll share them until one is written.
	SharedCells<int32_t> ridingDecided;
	SharedCells<int32_t> ridingLeaning;
	std::vector<int32_t> ridingUndecided;
	std::vector<int32_t> regionDecided;
	std::vector<int32_t> regionLeaning;
	std::vector<int32_t> regionUndecided;
	std::vector<int32_t> nationalDecided;
	std::vector<int32_t> nationalLeaning;
	int32_t nationalUndecided = 0;
	std::vector<int32_t> regionTotalChange;
	// Never computed; copied and saved.
	std::vector<int32_t> reservedRegionChange;
	std::vector<int32_t> regionUndecidedChange;
	std::vector<int32_t> nationalTotalChange;
	std::vector<int32_t> reservedNationalChange;
	int32_t nationalUndecidedChange = 0;
	std::vector<int32_t> regionStatus;
	std::vector<std::string> regionCommentary;
	int32_t nationalStatus = 0;
	std::string nationalCommentary;
	// Handed in at construction; nothing here reads the voters.
	std::vector<int32_t> ridingVoters;
	std::vector<int32_t> ridingsPerRegion;
};
