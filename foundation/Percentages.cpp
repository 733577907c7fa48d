/*
 * Keeps the support figures of an election in whole percents, decided, leaning and undecided, for
 * each riding, each region and the nation, with the changes of regions and nation since earlier
 * figures and a rating of each race. The tables are flat vectors with one row of numPlayers cells
 * per riding or region, and accessors check their indexes before touching them. Questions about
 * totals, leaders and margins go through level(), which points at one row, and rankAt(), which
 * ranks the parties on it. Changes and ratings are stored, not derived on reading: set the figures
 * first, then call setChanges, setRegionStatuses and setNationalStatus. save and load must go
 * through the same fields in the same order.
 */
#include "foundation/Percentages.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>

namespace {
const char* const kNoRidingChange = "Constituencies not supported for this function yet";

// The constructor takes its counts from here before it sizes a table, so every table size and row
// offset follows from the cut count, not from the one passed in.
int cutToCapacity(int size, int capacity, const char* what) {
	return sizeWithinCapacity(size, capacity, what, "error in Percentages::Percentages");
}

// A null array stands for "not given" and yields count zeros. Otherwise count cells are read, so
// the caller's array must hold at least as many as the count left after cutToCapacity.
std::vector<int32_t> copyOrZeros(const int32_t* cells, int count) {
	if (cells == nullptr) return std::vector<int32_t>(static_cast<size_t>(count), 0);
	return std::vector<int32_t>(cells, cells + count);
}

// The reference is either into names or to a static empty string, so it is good for as long as
// names is. The empty one serves party -1, which means no leader or runner-up, and a list shorter
// than the party count.
const std::string& nameOf(const std::vector<std::string>& names, int party) {
	static const std::string none;
	return party >= 0 && static_cast<size_t>(party) < names.size() ? names[static_cast<size_t>(party)] : none;
}

// A place nobody takes has no support.
int leaderTotal(const LeaderAndRunnerUp& rank) {
	return rank.leader < 0 ? 0 : rank.leaderFigure;
}
// With no runner-up this gives 0, so a margin is then the leader's whole total.
int runnerUpTotal(const LeaderAndRunnerUp& rank) {
	return rank.runnerUp < 0 ? 0 : rank.runnerUpFigure;
}

} // namespace

// The counts are settled in the initializers, as the body sizes everything by them. All figures,
// changes and ratings start at zero and the commentaries empty; only voters and ridings per region
// come from the caller.
Percentages::Percentages(int ridings, int regions, int players, const int32_t* voters,
                         const int32_t* perRegion)
    : numRidings(cutToCapacity(ridings, kMaxRidings, "riding count")),
      numRegions(cutToCapacity(regions, kMaxRegions, "region count")),
      numPlayers(cutToCapacity(players, kMaxParties, "party count")) {
	// Cell (row, party) lies at row * numPlayers + party: with 5 parties, riding 3 and party 2
	// share cell 17. The cast comes before the multiplication so that the product is worked out in
	// size_t, not int.
	const size_t rp = static_cast<size_t>(numRidings) * numPlayers;
	const size_t gp = static_cast<size_t>(numRegions) * numPlayers;
	const size_t r = static_cast<size_t>(numRidings), g = static_cast<size_t>(numRegions),
	             p = static_cast<size_t>(numPlayers);
	ridingDecided.write().assign(rp, 0);
	ridingLeaning.write().assign(rp, 0);
	ridingUndecided.assign(r, 0);
	regionDecided.assign(gp, 0);
	regionLeaning.assign(gp, 0);
	regionUndecided.assign(g, 0);
	nationalDecided.assign(p, 0);
	nationalLeaning.assign(p, 0);
	regionTotalChange.assign(gp, 0);
	reservedRegionChange.assign(gp, 0);
	regionUndecidedChange.assign(g, 0);
	nationalTotalChange.assign(p, 0);
	reservedNationalChange.assign(p, 0);
	regionStatus.assign(g, 0);
	regionCommentary.assign(g, std::string());
	ridingVoters = copyOrZeros(voters, numRidings);
	ridingsPerRegion = copyOrZeros(perRegion, numRegions);
}

// The three checks below guard the tables. When one says false, the getters answer 0 or an empty
// text and the setters change nothing, so a bad index never reaches a vector. The caller text
// tells which method asked.
bool Percentages::isRidingWithin(int riding, const char* caller) const {
	return isIndexWithin(riding, numRidings, "riding", caller);
}
bool Percentages::isRegionWithin(int region, const char* caller) const {
	return isIndexWithin(region, numRegions, "region", caller);
}
bool Percentages::isPartyWithin(int party, const char* caller) const {
	return isIndexWithin(party, numPlayers, "party", caller);
}

// isRiding only chooses which count limits row, so it must agree with the table passed: true for
// the riding tables, false for the region ones. Both indexes are checked, since a party beyond the
// row would otherwise land in the next row's cells.
int Percentages::readCell(const std::vector<int32_t>& table, int row, int party, bool isRiding,
                          const char* caller) const {
	if (!(isRiding ? isRidingWithin(row, caller) : isRegionWithin(row, caller))) return 0;
	if (!isPartyWithin(party, caller)) return 0;
	return table[static_cast<size_t>(row) * numPlayers + party];
}

// The counterpart of readCell, with the same rule for isRiding. The figure is kept as an int, so
// any fraction in value is lost here and reading it back does not return it.
void Percentages::writeCell(std::vector<int32_t>& table, int row, int party, double value, bool isRiding,
                            const char* caller) {
	if (!(isRiding ? isRidingWithin(row, caller) : isRegionWithin(row, caller))) return;
	if (!isPartyWithin(party, caller)) return;
	table[static_cast<size_t>(row) * numPlayers + party] = truncateToInt(value);
}

// Gives direct access to the numPlayers cells of one riding, or null for a bad riding, which the
// caller must test. Writes through the pointer get no party check. Don't keep it over a load or a
// copy into this object, which replace the tables.
int32_t* Percentages::ridingDecidedRow(int riding) {
	if (!isRidingWithin(riding, "error in Percentages::ridingDecidedRow")) return nullptr;
	return &ridingDecided.write()[static_cast<size_t>(riding) * numPlayers];
}
int32_t* Percentages::ridingLeaningRow(int riding) {
	if (!isRidingWithin(riding, "error in Percentages::ridingLeaningRow")) return nullptr;
	return &ridingLeaning.write()[static_cast<size_t>(riding) * numPlayers];
}

// Hands out the whole table, numRidings * numPlayers cells row after row, for a caller that writes
// every cell and reads none of the old ones. Null means that there are no cells at all, not that
// something failed.
int32_t* Percentages::ridingDecidedCellsToOverwrite() {
	std::vector<int32_t>& cells = ridingDecided.overwrite();
	return cells.empty() ? nullptr : cells.data();
}
int32_t* Percentages::ridingLeaningCellsToOverwrite() {
	std::vector<int32_t>& cells = ridingLeaning.overwrite();
	return cells.empty() ? nullptr : cells.data();
}

// Setting a figure, here and in the setters below, leaves the stored changes and ratings as they
// were; they must be worked out again afterwards.
void Percentages::setRidingDecided(int riding, int party, double value) {
	writeCell(ridingDecided.write(), riding, party, value, true, "error in Percentages::setRidingDecided");
}
void Percentages::setRidingLeaning(int riding, int party, double value) {
	writeCell(ridingLeaning.write(), riding, party, value, true, "error in Percentages::setRidingLeaning");
}
void Percentages::setRidingUndecided(int riding, double value) {
	if (isRidingWithin(riding, "error in Percentages::setRidingUndecided"))
		ridingUndecided[static_cast<size_t>(riding)] = truncateToInt(value);
}
void Percentages::setRegionDecided(int region, int party, double value) {
	writeCell(regionDecided, region, party, value, false, "error in Percentages::setRegionDecided");
}
void Percentages::setRegionLeaning(int region, int party, double value) {
	writeCell(regionLeaning, region, party, value, false, "error in Percentages::setRegionLeaning");
}
void Percentages::setRegionUndecided(int region, double value) {
	if (isRegionWithin(region, "error in Percentages::setRegionUndecided"))
		regionUndecided[static_cast<size_t>(region)] = truncateToInt(value);
}
void Percentages::setNationalDecided(int party, double value) {
	if (isPartyWithin(party, "error in Percentages::setNationalDecided"))
		nationalDecided[static_cast<size_t>(party)] = truncateToInt(value);
}
void Percentages::setNationalLeaning(int party, double value) {
	if (isPartyWithin(party, "error in Percentages::setNationalLeaning"))
		nationalLeaning[static_cast<size_t>(party)] = truncateToInt(value);
}
void Percentages::setNationalUndecided(double value) {
	nationalUndecided = truncateToInt(value);
}
// One change covers decided and leaning together, so it belongs with the total and not with either
// part. A later setChanges overwrites it.
void Percentages::setRegionTotalChange(int region, int party, double value) {
	writeCell(regionTotalChange, region, party, value, false, "error in Percentages::setRegionTotalChange");
}
void Percentages::setRegionUndecidedChange(int region, double value) {
	if (isRegionWithin(region, "error in Percentages::setRegionUndecidedChange"))
		regionUndecidedChange[static_cast<size_t>(region)] = truncateToInt(value);
}
void Percentages::setNationalTotalChange(int party, double value) {
	if (isPartyWithin(party, "error in Percentages::setNationalTotalChange"))
		nationalTotalChange[static_cast<size_t>(party)] = truncateToInt(value);
}
void Percentages::setNationalUndecidedChange(double value) {
	nationalUndecidedChange = truncateToInt(value);
}

int Percentages::getRidingDecided(int riding, int party) const {
	return readCell(ridingDecided.read(), riding, party, true, "error in Percentages::getRidingDecided");
}
int Percentages::getRidingLeaning(int riding, int party) const {
	return readCell(ridingLeaning.read(), riding, party, true, "error in Percentages::getRidingLeaning");
}
int Percentages::getRidingUndecided(int riding) const {
	if (!isRidingWithin(riding, "error in Percentages::getRidingUndecided")) return 0;
	return ridingUndecided[static_cast<size_t>(riding)];
}
int Percentages::getRegionDecided(int region, int party) const {
	return readCell(regionDecided, region, party, false, "error in Percentages::getRegionDecided");
}
int Percentages::getRegionLeaning(int region, int party) const {
	return readCell(regionLeaning, region, party, false, "error in Percentages::getRegionLeaning");
}
int Percentages::getRegionUndecided(int region) const {
	if (!isRegionWithin(region, "error in Percentages::getRegionUndecided")) return 0;
	return regionUndecided[static_cast<size_t>(region)];
}
int Percentages::getNationalDecided(int party) const {
	if (!isPartyWithin(party, "error in Percentages::getNationalDecided")) return 0;
	return nationalDecided[static_cast<size_t>(party)];
}
int Percentages::getNationalLeaning(int party) const {
	if (!isPartyWithin(party, "error in Percentages::getNationalLeaning")) return 0;
	return nationalLeaning[static_cast<size_t>(party)];
}
int Percentages::getRegionTotalChange(int region, int party) const {
	return readCell(regionTotalChange, region, party, false, "error in Percentages::getRegionTotalChange");
}
int Percentages::getRegionUndecidedChange(int region) const {
	if (!isRegionWithin(region, "error in Percentages::getRegionUndecidedChange")) return 0;
	return regionUndecidedChange[static_cast<size_t>(region)];
}
int Percentages::getNationalTotalChange(int party) const {
	if (!isPartyWithin(party, "error in Percentages::getNationalTotalChange")) return 0;
	return nationalTotalChange[static_cast<size_t>(party)];
}

// A party's percentage is its decided plus its leaning support. The two flags used from here on
// choose the level: true, false is a riding; false, true a region; false, false the nation, where
// the index is ignored.
int Percentages::getRidingPercentage(int riding, int party) const {
	return getPercentageTotal(true, false, riding, party);
}
int Percentages::getRegionPercentage(int region, int party) const {
	return getPercentageTotal(false, true, region, party);
}
int Percentages::getNationalPercentage(int party) const {
	return getPercentageTotal(false, false, 0, party);
}

int Percentages::getRidingsInRegion(int region) const {
	if (!isRegionWithin(region, "error in Percentages::getRidingsInRegion")) return 0;
	return ridingsPerRegion[static_cast<size_t>(region)];
}

// Ridings are numbered region after region, so a region's first riding is the sum of the riding
// counts before it. With counts 7, 4 and 11, region 0 starts at 0, region 1 at 7 and region 2 at
// 11. There is no index check: a region past the end gives the sum of all regions, a negative one
// gives 0.
int Percentages::getFirstRidingOfRegion(int region) const {
	int first = 0;
	for (int r = 0; r < std::min(region, numRegions); ++r)
		first += ridingsPerRegion[static_cast<size_t>(r)];
	return first;
}

// Points at one row of each table that the level has, copying nothing, so the result is for use at
// once, before any table is replaced. A bad index returns Level as it is made by default, which
// callers recognise by its null pointers. Ridings get no change pointers, so whoever reads changes
// must deal with ridings first. If both flags are set, isRiding wins.
Percentages::Level Percentages::level(bool isRiding, bool isRegion, int index, const char* caller) const {
	Level at;
	if (isRiding) {
		if (!isRidingWithin(index, caller)) return at;
		const size_t row = static_cast<size_t>(index) * numPlayers;
		at.decided = ridingDecided.read().data() + row;
		at.leaning = ridingLeaning.read().data() + row;
		at.undecided = &ridingUndecided[static_cast<size_t>(index)];
	} else if (isRegion) {
		if (!isRegionWithin(index, caller)) return at;
		const size_t row = static_cast<size_t>(index) * numPlayers;
		at.decided = regionDecided.data() + row;
		at.leaning = regionLeaning.data() + row;
		at.undecided = &regionUndecided[static_cast<size_t>(index)];
		at.totalChange = regionTotalChange.data() + row;
		at.undecidedChange = &regionUndecidedChange[static_cast<size_t>(index)];
	} else {
		at.decided = nationalDecided.data();
		at.leaning = nationalLeaning.data();
		at.undecided = &nationalUndecided;
		at.totalChange = nationalTotalChange.data();
		at.undecidedChange = &nationalUndecidedChange;
	}
	return at;
}

// A null decided means that level() refused the index; that is tested before the party, so a bad
// index is not followed by a party check.
int Percentages::totalAt(const Level& at, int party, const char* caller) const {
	if (at.decided == nullptr || !isPartyWithin(party, caller)) return 0;
	return at.decided[party] + at.leaning[party];
}

int Percentages::getPercentageTotal(bool isRiding, bool isRegion, int index, int party) const {
	const char* caller = "error in Percentages::getPercentageTotal";
	return totalAt(level(isRiding, isRegion, index, caller), party, caller);
}

// Tests undecided itself, not decided, because the undecided figure exists even when there are no
// parties and the party tables are empty.
int Percentages::getPercentageUndecided(bool isRiding, bool isRegion, int index) const {
	Level at = level(isRiding, isRegion, index, "error in Percentages::getPercentageUndecided");
	return at.undecided == nullptr ? 0 : *at.undecided;
}

// Ridings are turned away before level() is asked, as they have no stored change; the caller gets
// an error box and 0. That 0 can't be told from a real change of nothing.
int Percentages::getPercentageTotalChange(bool isRiding, bool isRegion, int index, int party) const {
	if (isRiding) {
		showErrorBox(kNoRidingChange, "Percentages::getPercentageTotalChange ()");
		return 0;
	}
	const char* caller = "error in Percentages::getPercentageTotalChange";
	Level at = level(false, isRegion, index, caller);
	if (at.totalChange == nullptr || !isPartyWithin(party, caller)) return 0;
	return at.totalChange[party];
}

int Percentages::getPercentageUndecidedChange(bool isRiding, bool isRegion, int index) const {
	if (isRiding) {
		showErrorBox(kNoRidingChange, "Percentages::getPercentageUndecidedChange ()");
		return 0;
	}
	Level at = level(false, isRegion, index, "error in Percentages::getPercentageUndecidedChange");
	return at.undecidedChange == nullptr ? 0 : *at.undecidedChange;
}

// All leader and runner-up questions end here. Earlier figures are not stored but worked back from
// the change: decided 30, leaning 8 and a change of 5 give 38 now and 33 before. The previous
// ranking therefore means something only once the changes have been set or loaded.
LeaderAndRunnerUp Percentages::rankAt(bool isRiding, bool isRegion, int index, bool previous,
                                      const char* caller) const {
	if (previous && isRiding) {
		// Ridings keep no change, so the previous figures are unknown; rank by the present ones.
		showErrorBox(kNoRidingChange, caller);
		// This must be cleared before the ranking, since the lambda would otherwise read
		// totalChange, which level() leaves unset for ridings.
		previous = false;
	}
	Level at = level(isRiding, isRegion, index, caller);
	if (at.decided == nullptr) return LeaderAndRunnerUp{};
	return rankLeaderAndRunnerUp(numPlayers, [&](int party) {
		int total = at.decided[party] + at.leaning[party];
		return previous ? total - at.totalChange[party] : total;
	});
}

int Percentages::getLeader(bool isRiding, bool isRegion, int index) const {
	return rankAt(isRiding, isRegion, index, false, "error in Percentages::getLeader").leader;
}

int Percentages::getRunnerUp(bool isRiding, bool isRegion, int index) const {
	return rankAt(isRiding, isRegion, index, false, "error in Percentages::getRunnerUp").runnerUp;
}

int Percentages::getLeaderTotal(bool isRiding, bool isRegion, int index) const {
	return leaderTotal(rankAt(isRiding, isRegion, index, false, "error in Percentages::getLeaderTotal"));
}

int Percentages::getRunnerUpTotal(bool isRiding, bool isRegion, int index) const {
	return runnerUpTotal(rankAt(isRiding, isRegion, index, false, "error in Percentages::getRunnerUpTotal"));
}

// Both totals come from one ranking, so they belong to the same pair of parties. Totals of 41 and
// 33 give 8.
int Percentages::getLeaderMargin(bool isRiding, bool isRegion, int index) const {
	LeaderAndRunnerUp rank =
	    rankAt(isRiding, isRegion, index, false, "error in Percentages::getLeaderMargin");
	return leaderTotal(rank) - runnerUpTotal(rank);
}

// A lead of exactly 15 is enough: 45 against 30 returns the leader, 44 against 30 returns -1. So
// -1 means either no leader or one not far enough ahead.
int Percentages::getClearLeader(bool isRiding, bool isRegion, int index) const {
	LeaderAndRunnerUp rank = rankAt(isRiding, isRegion, index, false, "error in Percentages::getClearLeader");
	return rank.leader >= 0 && leaderTotal(rank) - runnerUpTotal(rank) >= 15 ? rank.leader : -1;
}

// For a riding this shows the error box of rankAt and then returns the present leader, not -1.
int Percentages::getPreviousLeader(bool isRiding, bool isRegion, int index) const {
	return rankAt(isRiding, isRegion, index, true, "Percentages::getPreviousLeader ()").leader;
}

int Percentages::getPreviousRunnerUp(bool isRiding, bool isRegion, int index) const {
	return rankAt(isRiding, isRegion, index, true, "Percentages::getPreviousRunnerUp ()").runnerUp;
}

// Stores present minus previous, so a rise is positive: 30 + 8 now against 27 + 6 before gives 5.
// Call it when both objects hold their final figures. Riding counts need not agree, because
// ridings keep no change. On a mismatch of the other sizes the old changes stay.
void Percentages::setChanges(const Percentages& previous) {
	if (previous.numRegions != numRegions || previous.numPlayers != numPlayers) {
		showErrorBox("the previous figures have other sizes", "error in Percentages::setChanges");
		return;
	}
	for (size_t i = 0; i < regionDecided.size(); ++i)
		regionTotalChange[i] =
		    (regionDecided[i] + regionLeaning[i]) - (previous.regionDecided[i] + previous.regionLeaning[i]);
	for (size_t r = 0; r < regionUndecided.size(); ++r)
		regionUndecidedChange[r] = regionUndecided[r] - previous.regionUndecided[r];
	for (size_t p = 0; p < nationalDecided.size(); ++p)
		nationalTotalChange[p] = (nationalDecided[p] + nationalLeaning[p]) -
		                         (previous.nationalDecided[p] + previous.nationalLeaning[p]);
	nationalUndecidedChange = nationalUndecided - previous.nationalUndecided;
}

// The limits are tried from the highest down and the first one met decides, so their order
// matters. Margins from 11 to 19 give 3 and from 8 to 10 give 2 with the same text; only the
// number tells them apart. A margin of 3 is still an edge, while 2 already counts as a tie.
Percentages::RaceRating Percentages::rateRace(int margin, const std::string& leaderName,
                                              const std::string& runnerUpName) {
	if (margin >= 20) return {4, "This is " + leaderName + " country."};
	if (margin >= 11) return {3, leaderName + " solid."};
	if (margin >= 8) return {2, leaderName + " solid."};
	if (margin >= 3) return {1, leaderName + " edge."};
	return {0, leaderName + " vs. " + runnerUpName + " tie!"};
}

// Rates a region or, with isRegion false, the nation. Places without a party get an empty name
// through nameOf.
Percentages::RaceRating Percentages::rateAt(bool isRegion, int index, const std::vector<std::string>& names,
                                            const char* caller) const {
	LeaderAndRunnerUp rank = rankAt(false, isRegion, index, false, caller);
	return rateRace(leaderTotal(rank) - runnerUpTotal(rank), nameOf(names, rank.leader),
	                nameOf(names, rank.runnerUp));
}

// Takes a snapshot: rating and text stay as stored, whatever happens to the figures, until this is
// called again or setRegionRating and setRegionStatusText replace them.
void Percentages::setRegionStatuses(const std::vector<std::string>& names) {
	for (int region = 0; region < numRegions; ++region) {
		RaceRating rating = rateAt(true, region, names, "error in Percentages::setRegionStatuses");
		regionStatus[static_cast<size_t>(region)] = rating.status;
		regionCommentary[static_cast<size_t>(region)] = std::move(rating.commentary);
	}
}

void Percentages::setNationalStatus(const std::vector<std::string>& names) {
	RaceRating rating = rateAt(false, 0, names, "error in Percentages::setNationalStatus");
	nationalStatus = rating.status;
	nationalCommentary = std::move(rating.commentary);
}

int Percentages::getRegionRating(int region) const {
	if (!isRegionWithin(region, "error in Percentages::getRegionRating")) return 0;
	return regionStatus[static_cast<size_t>(region)];
}

// The reference is to the stored text itself and so shows later changes to it. A bad region gets a
// static empty string, which outlives the call.
const std::string& Percentages::getRegionStatusText(int region) const {
	static const std::string none;
	if (!isRegionWithin(region, "error in Percentages::getRegionStatusText")) return none;
	return regionCommentary[static_cast<size_t>(region)];
}

// Worked out anew from the figures less their changes, unlike getRegionRating, which returns the
// stored number. If 40 against 34 came from changes of 3 and -3, it was 37 against 37 before: the
// rating is 1 now and was 0. The names go only into the text, which is dropped, so empty ones do.
int Percentages::getPreviousRegionRating(int region) const {
	const char* caller = "error in Percentages::getPreviousRegionRating";
	LeaderAndRunnerUp rank = rankAt(false, true, region, true, caller);
	return rateRace(leaderTotal(rank) - runnerUpTotal(rank), "", "").status;
}

// Sets the number alone; the commentary keeps its old wording until setRegionStatusText is called
// too. load reads statuses with the range kLowestRaceStatus to kHighestRaceStatus, so a status
// that is to be saved has to lie within it.
void Percentages::setRegionRating(int region, int status) {
	if (isRegionWithin(region, "error in Percentages::setRegionRating"))
		regionStatus[static_cast<size_t>(region)] = status;
}

void Percentages::setRegionStatusText(int region, const std::string& text) {
	if (isRegionWithin(region, "error in Percentages::setRegionStatusText"))
		regionCommentary[static_cast<size_t>(region)] = text;
}

// Replaces everything in target, including voters, ridings per region, changes and ratings. With
// other sizes target is left as it was.
void Percentages::copyTo(Percentages& target) const {
	if (target.numRidings != numRidings || target.numRegions != numRegions ||
	    target.numPlayers != numPlayers) {
		showErrorBox("the target has other sizes", "error in Percentages::copyTo");
		return;
	}
	target = *this;
}

// Sets the target's decided and leaning riding tables aside by moving them, copies the rest and
// puts them back. If copyTo refuses the sizes, they still return to their place and target ends
// unchanged. Only these two tables are spared: the ridings' undecided figures are copied along.
void Percentages::copyAllButRidingFiguresTo(Percentages& target) const {
	SharedCells<int32_t> decided = std::move(target.ridingDecided);
	SharedCells<int32_t> leaning = std::move(target.ridingLeaning);
	copyTo(target);
	target.ridingDecided = std::move(decided);
	target.ridingLeaning = std::move(leaning);
}

// The order of these lines is the format that load expects, so a field added, dropped or moved
// here needs the same step there. The three counts come first because load sizes all the tables
// from them. The reserved tables are written too, to hold their places.
void Percentages::save(SaveLines lines) const {
	lines.number(numRidings);
	lines.number(numRegions);
	lines.number(numPlayers);
	auto table = [&lines](const std::vector<int32_t>& cells) {
		saveIntTable(lines, cells.data(), static_cast<int>(cells.size()));
	};
	table(ridingDecided.read());
	table(ridingLeaning.read());
	table(ridingUndecided);
	table(regionDecided);
	table(regionLeaning);
	table(regionUndecided);
	table(nationalDecided);
	table(nationalLeaning);
	// A single figure is written as a table of one cell, and load reads it back as such.
	saveIntTable(lines, &nationalUndecided, 1);
	table(regionTotalChange);
	table(reservedRegionChange);
	table(regionUndecidedChange);
	table(nationalTotalChange);
	table(reservedNationalChange);
	saveIntTable(lines, &nationalUndecidedChange, 1);
	table(regionStatus);
	saveTextList(lines, regionCommentary);
	lines.number(nationalStatus);
	lines.push_back(nationalCommentary);
	table(ridingVoters);
	table(ridingsPerRegion);
}

// Starts at the line where save began and returns the index after the last line read, where the
// next reader goes on. Everything is read into a separate object and moved into this one at the
// end, so an exception on the way leaves the present figures whole.
int Percentages::load(const SaveText& lines, int index) {
	// The counts are checked against the same capacities that the constructor uses before anything
	// is multiplied or sized by them.
	const int ridings = readIntInRange(lines, index, 0, kMaxRidings, "riding count");
	const int regions = readIntInRange(lines, index + 1, 0, kMaxRegions, "region count");
	const int players = readIntInRange(lines, index + 2, 0, kMaxParties, "party count");
	index += 3;
	// The tables are sized as they are read, each to what the constructor would give it.
	Percentages loaded(0, 0, 0, nullptr, nullptr);
	loaded.numRidings = ridings;
	loaded.numRegions = regions;
	loaded.numPlayers = players;
	const int rp = ridings * players;
	const int gp = regions * players;
	// Moves index on by reference, so each call begins where the one before it ended and the calls
	// must stand in the order of save.
	auto table = [&](std::vector<int32_t>& cells, int count, int lowest, int highest, const char* what) {
		index = loadIntVectorInRange(lines, index, cells, count, lowest, highest, what);
	};
	// The figures are whole percents and their changes, summed and differenced with each other.
	struct FigureTable {
		std::vector<int32_t>* cells;
		int32_t* single;
		int count;
		const char* what;
	};
	const auto all = [](std::vector<int32_t>& cells, int count, const char* what) {
		return FigureTable{&cells, nullptr, count, what};
	};
	// The entries stand in the order in which save writes them, from the riding figures to the
	// national undecided change. An entry has either cells, a vector to be sized and filled, or
	// single, the address of one int.
	const FigureTable figureTables[] = {
	    all(loaded.ridingDecided.write(), rp, "riding decided"),
	    all(loaded.ridingLeaning.write(), rp, "riding leaning"),
	    all(loaded.ridingUndecided, ridings, "riding undecided"),
	    all(loaded.regionDecided, gp, "region decided"),
	    all(loaded.regionLeaning, gp, "region leaning"),
	    all(loaded.regionUndecided, regions, "region undecided"),
	    all(loaded.nationalDecided, players, "national decided"),
	    all(loaded.nationalLeaning, players, "national leaning"),
	    {nullptr, &loaded.nationalUndecided, 1, "national undecided"},
	    all(loaded.regionTotalChange, gp, "region total change"),
	    all(loaded.reservedRegionChange, gp, "reserved region change"),
	    all(loaded.regionUndecidedChange, regions, "region undecided change"),
	    all(loaded.nationalTotalChange, players, "national total change"),
	    all(loaded.reservedNationalChange, players, "reserved national change"),
	    {nullptr, &loaded.nationalUndecidedChange, 1, "national undecided change"},
	};
	// A null cells picks the reader for a single figure. The range goes equally far below zero
	// because the changes in this list may be negative.
	for (const FigureTable& figures : figureTables)
		index = figures.cells ? loadIntVectorInRange(lines, index, *figures.cells, figures.count, -kSavedFigureLimit,
		                                             kSavedFigureLimit, figures.what)
		                      : loadIntTableInRange(lines, index, figures.single, figures.count, -kSavedFigureLimit,
		                                            kSavedFigureLimit, figures.what);
	table(loaded.regionStatus, regions, kLowestRaceStatus, kHighestRaceStatus, "region status");
	// The number of texts has to match the region count already read. The texts follow one to a
	// line, and index then stands on the national status.
	index = readExactCount(lines, index, regions, "region commentary");
	loaded.regionCommentary.assign(static_cast<size_t>(regions), std::string());
	for (int r = 0; r < regions; ++r)
		loaded.regionCommentary[static_cast<size_t>(r)] = lineAt(lines, index++);
	// Number and text are read in separate statements, since each moves index on by one and the
	// number comes first.
	loaded.nationalStatus = readIntInRange(lines, index++, kLowestRaceStatus, kHighestRaceStatus, "national status");
	loaded.nationalCommentary = lineAt(lines, index++);
	// A riding's voters are its population, any int that is not negative, times a percent; they are
	// kept and saved only.
	table(loaded.ridingVoters, ridings, 0, INT_MAX, "riding voters");
	// These counts are summed by getFirstRidingOfRegion, so they are held to a limit and may not
	// be negative.
	table(loaded.ridingsPerRegion, regions, 0, kMaxRidingsPerRegion, "ridings in a region");
	*this = std::move(loaded);
	return index;
}
