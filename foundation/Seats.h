#pragma once
// The seats one set of poll figures would give: every riding goes to the party with the strictly
// highest first-vote total (first past the post), a tie for first place leaves the riding
// undecided, and the seats are summed per region and nationally. A baseline of the counts at the
// previous poll gives the change since then. Ridings are addressed nationwide.

#include "foundation/Line_list.h"

#include <cstdint>
#include <vector>

class Percentages;

class Seats {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxRidingsPerRegion = 110;
	static constexpr int kMaxRidings = kMaxRegions * kMaxRidingsPerRegion;
	static constexpr int kFirstPastThePost = 0;

	// Bare: no tables; used right before load.
	Seats() = default;
	// Nothing counted and every baseline -1. ridingsPerRegion holds numRegions cells. Sizes beyond
	// the tables' capacity are reported and cut to it.
	Seats(int numPlayers, int numRidings, int numRegions, const int32_t* ridingsPerRegion);

	// Save to and load from save lines. Loading fails with FileError when a size is beyond capacity
	// or a table's count is not its size.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Copies the counts and baselines into a target of the same sizes (else reported, nothing copied).
	void copyTo(Seats& target) const;

	// Counting. firstVote must have this object's ridings and parties (else reported, nothing changes).
	void setRidingWinners(const Percentages& firstVote);
	// The same a riding at a time, for a step that has each riding's first-vote figures at hand
	// (decided and leaning, one per party): flags one riding (reported when it is outside the table),
	// and once every riding is flagged, countSeats counts them.
	void setRidingWinnersRow(int riding, const int32_t* decided, const int32_t* leaning);
	void countSeats();
	// There is only one method: the mode becomes first past the post and the seats are recounted
	// from the riding winners already set.
	void setMode(int mode, const Percentages& firstVote);
	// Recounts, then takes the present counts as the baseline of later changes.
	void setBaselineFirstPastPost(const Percentages& firstVote);

	int getMode() const { return seatsMode; }
	int getTotalSeats() const { return totalSeats; }
	int getRegionTotalSeats(int region) const;
	int getSeatsByRegion(int region, int party) const;
	int getSeatsByNation(int party) const;
	int getUndecidedSeatsByRegion(int region) const;
	int getUndecidedSeatsByNation() const;
	bool hasWonRiding(int riding, int party) const;
	bool isRidingUndecided(int riding) const;
	int getNumRidings() const { return numRidings; }
	int getNumRegions() const { return numRegions; }
	int getNumPlayers() const { return numPlayers; }
	const std::vector<int32_t>& getRidingsPerRegion() const { return ridingsPerRegion; }
	int getRidingsInRegion(int region) const;
	int getFirstRidingOfRegion(int region) const;

	// Changes since the baseline (a count + 1 before the first baseline, which holds -1).
	int getChangeSeatsByRegion(int region, int party) const;
	int getChangeSeatsByRegionUndecided(int region) const;
	int getChangeSeatsByNation(int party) const;
	int getChangeSeatsByNationUndecided() const;
	int getChangeSeatsByRegionFirstPastPost(int region, int party) const;
	int getChangeSeatsByRegionFirstPastPostUndecided(int region) const;

	// out[party] (numPlayers cells): 1 for the one party with most seats in the region, -1 for
	// every party sharing the most (every party when nobody has a seat), 0 for the others.
	void getRegionWinners(int region, int32_t* out) const;

	int getSeatsNeededForMajority() const { return computeMajority(totalSeats); }
	static int computeMajority(int seats);

	bool operator==(const Seats& other) const = default;

private:
	// One riding's flags.
	void flagRidingWinners(int riding, const int32_t* decided, const int32_t* leaning);
	bool hasMatchingSizes(const Percentages& firstVote, const char* caller) const;
	bool isRegionWithin(int region, const char* caller) const;
	bool isRidingWithin(int riding, const char* caller) const;
	bool isPartyWithin(int party, const char* caller) const;
	// The ridings of the region in nation-wide order, held within the riding table.
	int ridingsEnd(int region) const;
	// The undecided ridings among first..end-1, and those of every region.
	int countUndecided(int first, int end) const;
	std::vector<int32_t> undecidedSeatsOfRegions() const;

	int seatsMode = kFirstPastThePost;
	// Per riding and party: 1 won outright, -1 tied for first place, 0 otherwise.
	std::vector<int32_t> ridingWinners;
	std::vector<int32_t> regionSeats;
	std::vector<int32_t> nationalSeats;
	std::vector<int32_t> ridingsPerRegion;
	std::vector<int32_t> regionTotalSeats;
	int numRidings = 0;
	int numRegions = 0;
	int numPlayers = 0;
	int totalSeats = 0;
	std::vector<int32_t> baselineRegionSeats;
	std::vector<int32_t> baselineRegionUndecided;
	// Never changed; copied and saved.
	std::vector<int32_t> reservedRegionBaseline;
	std::vector<int32_t> reservedRegionUndecidedBaseline;
	std::vector<int32_t> baselineNationalSeats;
	int32_t baselineNationalUndecided = -1;
	std::vector<int32_t> reservedNationalBaseline;
	int32_t reservedNationalUndecidedBaseline = -1;
};
