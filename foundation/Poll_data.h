#pragma once
// One opinion poll as the parties see it: every region's and the nation's support per party in
// tenths of a percent with the undecided, a whole-percent figure for every riding, the same in the
// two-party-preferred view, projected seats, the race status and commentary per region, and the
// poll's two sets of percentages and its seat count. Everything the player is shown about the
// standings is read from a snapshot, never from the electorate itself.
//
// The capacity is fixed (70 regions, 110 ridings a region, 16 parties); region index G, the
// number of regions, is the nation in every per-region table and query. A never-filled snapshot
// holds -1000 in its figures.

#include "foundation/Electorate.h"
#include "foundation/Line_list.h"
#include "foundation/Percentages.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Seats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class PollData {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxRidingsPerRegion = 110;
	// Region rows: one per region and one for the nation.
	static constexpr int kRows = kMaxRegions + 1;
	// Seat slots: one per party and one for the ridings too close to call.
	static constexpr int kSeatSlots = kMaxParties + 1;
	static constexpr int kTooCloseToCall = kMaxParties;
	// Riding slots: one (decided, leaning) pair per party, then (undecided, 0).
	static constexpr int kRidingSlots = kMaxParties + 1;
	static constexpr int kRidingUndecided = kMaxParties;
	static constexpr int kRidingCells = kRidingSlots * 2;
	static constexpr int kReservedReals = 18;
	static constexpr int kNeverFilled = -1000;

	// Bare: used right before load.
	PollData();
	// A never-filled snapshot of numPlayers parties, numRegions regions and numRidings ridings;
	// sizes beyond capacity are reported and cut to it.
	PollData(int numPlayers, int numRegions, int numRidings);
	~PollData();
	PollData(PollData&&) noexcept;
	PollData& operator=(PollData&&) noexcept;

	// Save to and load from save lines. A snapshot not yet filled has no percentages or seats and
	// saves "NULL" in their place. Loading fails with FileError when a count is not its table's size.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Makes target a copy of this snapshot (all but the riding total and the reserved seat tables),
	// creating its percentages and seats where this one has them.
	void copyTo(PollData& target) const;
	// What copyTo makes of a never-filled snapshot of numRidings ridings (and of this one's parties and
	// regions), made as a copy at once instead of filled first and overwritten.
	std::unique_ptr<PollData> copyWithRidings(int numRidings) const;

	int getNumPlayers() const { return numPlayers; }
	int getNumRegions() const { return numRegions; }
	int getNumRidings() const { return numRidings; }
	int getDaysSinceLastPoll() const { return daysSinceLastPoll; }
	void setDaysSinceLastPoll(int days) { daysSinceLastPoll = days; }

	// Filling, table by table. A region index outside 0..G (rows) or 0..G-1 (ridings, seats), a
	// riding outside 0..109 or a slot outside its row is reported: reads give 0, writes are dropped.
	int getPreviousRegionLeader(int region) const;
	void setPreviousRegionLeader(int region, int party);
	int getPartyOrder(int slot) const;
	void setPartyOrder(int slot, int party);
	const RidingRecord& getRegionRow(int region) const;
	void setRegionRow(int region, const RidingRecord& row);
	const RidingRecord& getRegionRowChange(int region) const;
	void setRegionRowChange(int region, const RidingRecord& row);
	const RidingRecord& getTwoPartyRow(int region) const;
	void setTwoPartyRow(int region, const RidingRecord& row);
	const RidingRecord& getTwoPartyRowChange(int region) const;
	void setTwoPartyRowChange(int region, const RidingRecord& row);
	// slot is a party (0..15) or the undecided (16); half 0 is decided, 1 leaning.
	int getRidingCell(int region, int riding, int slot, int half) const;
	void setRidingCell(int region, int riding, int slot, int half, int value);
	int getTwoPartyRidingCell(int region, int riding, int slot, int half) const;
	void setTwoPartyRidingCell(int region, int riding, int slot, int half, int value);
	// slot is a party (0..15) or the ridings too close to call (16).
	int getProjectedSeats(int region, int slot) const;
	void setProjectedSeats(int region, int slot, int seats);
	int getProjectedSeatsChange(int region, int slot) const;
	void setProjectedSeatsChange(int region, int slot, int change);
	int getNationalProjectedSeatsChange(int party, int numRegionsToSum) const;
	// The race commentary and status stored per region and nation, first-vote and two-party views.
	const std::string& getRegionCommentary(int region) const;
	int getRegionRaceStatus(int region) const;
	void setRegionCommentary(int region, const std::string& commentary, int status);
	const std::string& getTwoPartyCommentary(int region) const;
	int getTwoPartyRaceStatus(int region) const;
	void setTwoPartyCommentary(int region, const std::string& commentary, int status);

	// Region rows in whole percent: totals and parts rounded, the undecided cut.
	int getRegionPercentage(int party, int region) const;
	int getRegionDecided(int party, int region) const;
	int getRegionLeaning(int party, int region) const;
	int getRegionUndecided(int region) const;
	int getRegionLeader(int region) const;
	int getRegionLeaderPercentage(int region) const;
	int getRegionRunnerUp(int region) const;
	int getRegionRunnerUpPercentage(int region) const;
	// The leader's lead over the runner-up; for any other party its (negative) gap to the leader.
	int getRegionMargin(int party, int region) const;
	int getMarginChange(int party, int region) const;
	// How the party stands in the region, 0 far behind .. 4 safely ahead, by its margin weighed
	// against the undecided.
	int getRegionStanding(int region, int party) const;

	// Two-party rows, whole percent as stored.
	int getTwoPartyPercentage(int party, int region) const;
	int getTwoPartyUndecided(int region) const;
	int getTwoPartyLeader(int region) const;
	int getTwoPartyLeaderPercentage(int region) const;
	int getTwoPartyRunnerUp(int region) const;
	int getTwoPartyRunnerUpPercentage(int region) const;
	int getTwoPartyMargin(int party, int region) const;
	int getTwoPartyChange(int party, int region) const;
	int getTwoPartyMarginChange(int party, int region) const;

	// Riding tables (riding = index within the region).
	int getRidingPercentage(int party, int region, int riding) const;
	int getRidingDecided(int party, int region, int riding) const;
	int getRidingLeaning(int party, int region, int riding) const;
	int getRidingUndecided(int region, int riding) const;
	int getRidingLeader(int region, int riding) const;
	int getRidingLeaderPercentage(int region, int riding) const;
	int getRidingRunnerUpPercentage(int region, int riding) const;
	int getRidingMargin(int party, int region, int riding) const;
	int getTwoPartyRidingPercentage(int party, int region, int riding) const;
	int getTwoPartyRidingUndecided(int region, int riding) const;
	int getTwoPartyRidingLeader(int region, int riding) const;
	int getTwoPartyRidingLeaderPercentage(int region, int riding) const;
	int getTwoPartyRidingRunnerUpPercentage(int region, int riding) const;
	int getTwoPartyRidingMargin(int party, int region, int riding) const;

	// The poll's percentages (mode 0 first vote, 1 second vote) and seats.
	Percentages* getPercentages(int percentagesMode);
	const Percentages* getPercentages(int percentagesMode) const;
	Percentages* getPercentages1stVote() { return percentages1stVote.get(); }
	Percentages* getPercentages2ndVote() { return percentages2ndVote.get(); }
	const Percentages* getPercentages1stVote() const { return percentages1stVote.get(); }
	const Percentages* getPercentages2ndVote() const { return percentages2ndVote.get(); }
	void setPercentages1stVote(std::unique_ptr<Percentages> percentages);
	void setPercentages2ndVote(std::unique_ptr<Percentages> percentages);
	Seats* getSeats() { return seats.get(); }
	const Seats* getSeats() const { return seats.get(); }
	void setSeats(std::unique_ptr<Seats> newSeats);

	// Queries handed to the chosen percentages. Without them (a snapshot never filled) the query is
	// reported and answers 0 (-1 for a party).
	int getPercentage(int percentagesMode, bool isRiding, bool isRegion, int index, bool undecidedFlag,
	                  int party) const;
	int getPercentagesLeader(int percentagesMode, bool isRiding, bool isRegion, int index) const;
	int getPercentagesRunnerUp(int percentagesMode, bool isRiding, bool isRegion, int index) const;
	int getPercentagesLeaderTotal(int percentagesMode, bool isRiding, bool isRegion, int index) const;
	int getPercentagesRunnerUpTotal(int percentagesMode, bool isRiding, bool isRegion, int index) const;
	int getRegionStatus(int percentagesMode, bool isRiding, bool isRegion, int region) const;
	std::string getRegionStatus_AS(int percentagesMode, bool isRiding, bool isRegion, int region) const;
	std::string getNationalStatus_AS(int percentagesMode) const;
	void setRegionStatuses(const std::vector<std::string>& names);
	void setNationalStatus(const std::vector<std::string>& names);

	// How a rival party stands in this poll, for a region or (region G) over the masked regions
	// (regionMask holds one cell per region; non-zero where the scoring party runs candidates).
	int getCompetitorScore(int region, const int32_t* regionMask, int party) const;
	// getCompetitorScore of every party at once, each masked region ranked once instead of once a
	// party. The region must be a row of the poll.
	std::array<int, kMaxParties> getCompetitorScores(int region, const int32_t* regionMask) const;

	// One riding's cells (slot * 2 + half) at once, for the steps that fill or read whole tables; a
	// riding outside the table is reported and gives null. Writers store each figure through toCell.
	const int16_t* getRidingCells(int region, int riding) const;
	int16_t* ridingCells(int region, int riding);
	int16_t* twoPartyRidingCells(int region, int riding);
	// A riding figure as its 16-bit cell holds it, as setRidingCell stores it. Riding figures are
	// whole percents; the cell holds 16 bits.
	static int16_t toCell(int value) {
		return static_cast<int16_t>(
		    std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
	}

	bool operator==(const PollData& other) const;

private:
	// The flat tables: one block, so that a copy is a bulk copy.
	struct Tables;

	bool isRowWithin(int region, const char* caller) const;
	bool isRidingPlaceWithin(int region, int riding, const char* caller) const;
	bool isPartyWithin(int party, const char* caller) const;
	const RidingRecord& rowOf(const std::array<RidingRecord, kRows>& table, int region,
	                          const char* caller) const;
	void setRowOf(std::array<RidingRecord, kRows>& table, int region, const RidingRecord& row,
	              const char* caller);
	int ridingCellOf(const std::vector<int16_t>& table, int region, int riding, int slot, int half,
	                 const char* caller) const;
	void setRidingCellOf(std::vector<int16_t>& table, int region, int riding, int slot, int half, int value,
	                     const char* caller);
	int seatCellOf(const std::array<int32_t, kMaxRegions * kSeatSlots>& table, int region, int slot,
	               const char* caller) const;
	void setSeatCellOf(std::array<int32_t, kMaxRegions * kSeatSlots>& table, int region, int slot, int value,
	                   const char* caller);
	const std::string& commentaryOf(const std::array<std::string, kRows>& texts, int region,
	                                const char* caller) const;

	// The region rows (tenths, rounded or cut to whole percent) and the two-party rows (whole
	// percent) answer the same questions through one walk each, told apart by twoParty.
	LeaderAndRunnerUp rankRegion(int region, bool twoParty, const char* caller) const;
	int checkedRegionFigure(int party, int region, bool twoParty, const char* caller) const;
	int regionMargin(int party, int region, bool twoParty, const char* caller) const;
	int regionMarginChange(int party, int region, bool twoParty, const char* caller) const;
	LeaderAndRunnerUp rankRiding(int region, int riding, bool twoParty, const char* caller) const;
	int regionFigure(int party, int region, bool twoParty) const;
	int ridingFigure(int party, int region, int riding, bool twoParty) const;
	const Percentages* chosenPercentages(int percentagesMode, const char* caller) const;

	int numPlayers = 0;
	int numRegions = 0;
	int daysSinceLastPoll = 0;
	int numRidings = 0;
	std::unique_ptr<Tables> tables;
	std::unique_ptr<Percentages> percentages1stVote;
	std::unique_ptr<Percentages> percentages2ndVote;
	std::unique_ptr<Seats> seats;
};
