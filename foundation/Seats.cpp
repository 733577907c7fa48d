/*
 * Turns first-vote figures into seats: each riding's totals become a row of flags, the rows are
 * summed into region and national counts, and a copy of those counts is the baseline for later
 * changes. The flags come first and countSeats after them, since the getters of won seats read the
 * tables it fills. Undecided ridings are instead counted from the flags at each call. Tables with
 * a cell per party are laid out row by row, party p of row r at r * numPlayers + p. save and load
 * share one fixed order of tables and sizes.
 */
#include "foundation/Seats.h"

#include "foundation/Percentages.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Runs in the constructor's initialisers, so the tables are sized from figures already cut.
// countSeats depends on the party limit, because it counts into an array of kMaxParties cells.
int cutToCapacity(int size, int capacity, const char* what) {
	return sizeWithinCapacity(size, capacity, what, "error in Seats::Seats");
}

// Every seat figure is a count of ridings, a change of one, or -1 for none yet; anything larger
// would overflow the differences taken between them.
constexpr int kLowestSeatFigure = -1;
// 70 regions of 110 ridings make 7700, so loaded figures run from -1 to 7700 and the difference of
// two of them stays within -7701 to 7701.
constexpr int kHighestSeatFigure = Seats::kMaxRidings;

// Reads a table whose size is known only after it: its count may be anything the tables can hold.
int loadTableOfCount(const SaveText& lines, int index, std::vector<int32_t>& cells, int capacity,
                     const char* what) {
	// The count is checked against the capacity before any cell is read. The same index then goes
	// to the vector loader, because the table begins at its count line. Seats::load compares the
	// count with the real sizes once it has read them.
	const int count = readIntInRange(lines, index, 0, capacity, std::string(what) + " count");
	return loadIntVectorInRange(lines, index, cells, count, kLowestSeatFigure, kHighestSeatFigure, what);
}

void saveTable(SaveLines lines, const std::vector<int32_t>& cells) {
	saveIntTable(lines, cells.data(), static_cast<int>(cells.size()));
}
} // namespace

// The sizes are declared before totalSeats in the class, so totalSeats starts from the riding
// count already cut. Members are initialised in the order of their declaration, which therefore
// has to stay that way.
Seats::Seats(int players, int ridings, int regions, const int32_t* perRegion)
    : numRidings(cutToCapacity(ridings, kMaxRidings, "riding count")),
      numRegions(cutToCapacity(regions, kMaxRegions, "region count")),
      numPlayers(cutToCapacity(players, kMaxParties, "party count")), totalSeats(numRidings) {
	const size_t rp = static_cast<size_t>(numRidings) * numPlayers;
	const size_t gp = static_cast<size_t>(numRegions) * numPlayers;
	const size_t g = static_cast<size_t>(numRegions), p = static_cast<size_t>(numPlayers);
	ridingWinners.assign(rp, 0);
	regionSeats.assign(gp, 0);
	nationalSeats.assign(p, 0);
	ridingsPerRegion.assign(g, 0);
	// A null perRegion leaves every region with 0 ridings. When the region count was cut, only the
	// cells of the regions kept are read.
	for (size_t r = 0; perRegion != nullptr && r < g; ++r)
		ridingsPerRegion[r] = perRegion[r];
	regionTotalSeats.assign(g, 0);
	// -1 stands for no baseline yet, which a real count of 0 could not express.
	baselineRegionSeats.assign(gp, -1);
	baselineRegionUndecided.assign(g, -1);
	reservedRegionBaseline.assign(gp, -1);
	reservedRegionUndecidedBaseline.assign(g, -1);
	baselineNationalSeats.assign(p, -1);
	reservedNationalBaseline.assign(p, -1);
}

bool Seats::isRegionWithin(int region, const char* caller) const {
	return isIndexWithin(region, numRegions, "region", caller);
}
bool Seats::isRidingWithin(int riding, const char* caller) const {
	return isIndexWithin(riding, numRidings, "riding", caller);
}
bool Seats::isPartyWithin(int party, const char* caller) const {
	return isIndexWithin(party, numPlayers, "party", caller);
}

// A region's first riding is the sum of the ridings before it. With 3, 2 and 4 ridings per region,
// region 2 starts at 3 + 2 = 5. A region past the last gives the sum of all, here 9, and a
// negative one gives 0, so no index leaves the table.
int Seats::getFirstRidingOfRegion(int region) const {
	int first = 0;
	for (int r = 0; r < std::min(region, numRegions); ++r)
		first += ridingsPerRegion[static_cast<size_t>(r)];
	return first;
}

// One past the region's last riding. The region indexes the table unchecked here, so callers check
// it first. The cut to numRidings keeps a loop up to this end inside the flags even when the
// regions' ridings add up to more.
int Seats::ridingsEnd(int region) const {
	return std::min(getFirstRidingOfRegion(region) + ridingsPerRegion[static_cast<size_t>(region)],
	                numRidings);
}

int Seats::getRidingsInRegion(int region) const {
	if (!isRegionWithin(region, "error in Seats::getRidingsInRegion")) return 0;
	return ridingsPerRegion[static_cast<size_t>(region)];
}

// Only ridings and parties are compared, as these fix the row layout that setRidingWinners reads
// by pointer. Regions play no part in the riding tables.
bool Seats::hasMatchingSizes(const Percentages& firstVote, const char* caller) const {
	if (firstVote.getNumRidings() == numRidings && firstVote.getNumPlayers() == numPlayers) return true;
	showErrorBox("the figures have other sizes than the seats", caller);
	return false;
}

void Seats::setRidingWinners(const Percentages& firstVote) {
	if (!hasMatchingSizes(firstVote, "error in Seats::setRidingWinners")) return;
	// The sizes match, so the tables are read directly rather than cell by checked cell.
	const int32_t* decided = firstVote.getRidingDecidedTable().data();
	const int32_t* leaning = firstVote.getRidingLeaningTable().data();
	for (int riding = 0; riding < numRidings; ++riding) {
		// The vote tables and the flags share this row offset, which is why equal sizes are
		// required above. With 5 parties, riding 2 starts at cell 10.
		const size_t row = static_cast<size_t>(riding) * numPlayers;
		flagRidingWinners(riding, decided + row, leaning + row);
	}
	countSeats();
}

// The highest total wins; a tie at the top leaves the riding undecided between those tied, and
// nobody above 0 leaves it undecided between all.
void Seats::flagRidingWinners(int riding, const int32_t* decided, const int32_t* leaning) {
	// The caller has already checked the riding; nothing here does.
	int32_t* flags = ridingWinners.data() + static_cast<size_t>(riding) * numPlayers;
	std::fill(flags, flags + numPlayers, 0);
	int64_t best = 0;
	for (int party = 0; party < numPlayers; ++party) {
		// Added in 64 bits, since the sum of two 32-bit figures may not fit in 32.
		const int64_t total = static_cast<int64_t>(decided[party]) + leaning[party];
		if (total > best) {
			// A new highest total wipes the marks of those it beats, whether a single winner or a
			// tie.
			std::fill(flags, flags + numPlayers, 0);
			flags[party] = 1;
			best = total;
		} else if (total == best) {
			// The earlier sole leader turns from 1 to -1 and the newcomer joins it. Totals of 40,
			// 40 and 30 give 1, 0, 0 after the first party, then -1, -1, 0, which the third leaves
			// alone. In a tie of three there is no 1 left to replace, and the third is simply
			// added.
			std::replace(flags, flags + numPlayers, 1, -1);
			flags[party] = -1;
		}
	}
	// best starts at 0 and only rises, so 0 here means no party had a positive total. The refill
	// also covers parties with negative totals, which neither branch marks.
	if (best == 0) std::fill(flags, flags + numPlayers, -1);
}

// Changes the flags of this riding alone. The seat tables keep their old counts until countSeats
// runs, so it belongs after the last row, not after each one. Both pointers must reach numPlayers
// cells.
void Seats::setRidingWinnersRow(int riding, const int32_t* decided, const int32_t* leaning) {
	if (isRidingWithin(riding, "error in Seats::setRidingWinnersRow")) flagRidingWinners(riding, decided, leaning);
}

void Seats::countSeats() {
	// The counts are added to, not assigned, so without this reset a second call would double
	// them.
	std::fill(regionSeats.begin(), regionSeats.end(), 0);
	std::fill(nationalSeats.begin(), nationalSeats.end(), 0);
	// The regions' ridings follow each other, so each region's first riding is the one after the last.
	int first = 0;
	for (int region = 0; region < numRegions; ++region) {
		int32_t* seats = regionSeats.data() + static_cast<size_t>(region) * numPlayers;
		// Counted apart from the tables, which the counts could otherwise overlap.
		std::array<int32_t, kMaxParties> won{};
		const int begin = first;
		first += ridingsPerRegion[static_cast<size_t>(region)];
		// Only the end is cut; first keeps the full sum. If the regions' ridings add up to more
		// than numRidings, a later region can begin past the end, and its loop then runs no times.
		const int end = std::min(first, numRidings);
		for (int riding = begin; riding < end; ++riding) {
			// Only a flag of 1 earns a seat. A tied riding, flagged -1, adds to no party, so a
			// region's won seats can add up to less than its total.
			const int32_t* flags = ridingWinners.data() + static_cast<size_t>(riding) * numPlayers;
			for (int party = 0; party < numPlayers; ++party)
				won[party] += flags[party] == 1 ? 1 : 0;
		}
		for (int party = 0; party < numPlayers; ++party)
			seats[party] += won[party];
		// The total is the region's ridings, undecided ones included, rather than the sum of the
		// seats won.
		regionTotalSeats[static_cast<size_t>(region)] = ridingsPerRegion[static_cast<size_t>(region)];
		for (int party = 0; party < numPlayers; ++party)
			nationalSeats[static_cast<size_t>(party)] += seats[party];
	}
	totalSeats = numRidings;
}

// Neither argument is used. The call amounts to a recount from the flags as they stand.
void Seats::setMode(int, const Percentages&) {
	seatsMode = kFirstPastThePost;
	countSeats();
}

// The winners are not worked out again from firstVote, which goes only to setMode and is ignored
// there. Whoever wants these figures as the baseline calls setRidingWinners with them first.
void Seats::setBaselineFirstPastPost(const Percentages& firstVote) {
	setMode(kFirstPastThePost, firstVote);
	baselineRegionSeats = regionSeats;
	// The nation's undecided ridings are its regions', counted once.
	baselineRegionUndecided = undecidedSeatsOfRegions();
	baselineNationalSeats = nationalSeats;
	// Reset from the -1 of no baseline, or from the previous sum, before the regions are added up.
	baselineNationalUndecided = 0;
	for (int32_t count : baselineRegionUndecided)
		baselineNationalUndecided += count;
}

int Seats::getRegionTotalSeats(int region) const {
	if (!isRegionWithin(region, "error in Seats::getRegionTotalSeats")) return 0;
	return regionTotalSeats[static_cast<size_t>(region)];
}

int Seats::getSeatsByRegion(int region, int party) const {
	const char* caller = "error in Seats::getSeatsByRegion";
	// Both indexes need checking, as the cells lie in one flat table: with 5 parties, region 0 and
	// party 6 would read cell 6, which belongs to party 1 of region 1.
	if (!isRegionWithin(region, caller) || !isPartyWithin(party, caller)) return 0;
	return regionSeats[static_cast<size_t>(region) * numPlayers + party];
}

int Seats::getSeatsByNation(int party) const {
	if (!isPartyWithin(party, "error in Seats::getSeatsByNation")) return 0;
	return nationalSeats[static_cast<size_t>(party)];
}

bool Seats::isRidingUndecided(int riding) const {
	if (!isRidingWithin(riding, "error in Seats::isRidingUndecided")) return false;
	// Counts over a range of a single riding, so the answer is 1 or 0.
	return countUndecided(riding, riding + 1) == 1;
}

// Counts ridings, not tied parties: a row of -1, -1, 0 adds 1, and so does a row with every party
// at -1. The caller keeps first and end within the riding table.
int Seats::countUndecided(int first, int end) const {
	int undecided = 0;
	for (int riding = first; riding < end; ++riding) {
		const int32_t* flags = ridingWinners.data() + static_cast<size_t>(riding) * numPlayers;
		// Every flag looked at, without a branch, rather than stopping at the first -1.
		bool tied = false;
		for (int party = 0; party < numPlayers; ++party)
			tied |= flags[party] == -1;
		undecided += tied ? 1 : 0;
	}
	return undecided;
}

// Reads the flags directly, so it follows setRidingWinnersRow at once, while the won seats wait
// for countSeats.
int Seats::getUndecidedSeatsByRegion(int region) const {
	if (!isRegionWithin(region, "error in Seats::getUndecidedSeatsByRegion")) return 0;
	return countUndecided(getFirstRidingOfRegion(region), ridingsEnd(region));
}

std::vector<int32_t> Seats::undecidedSeatsOfRegions() const {
	std::vector<int32_t> undecided(static_cast<size_t>(numRegions));
	// Each region's first riding is the one after the region before; the main window counts the
	// whole nation's undecided ridings on every redraw.
	int first = 0;
	for (int region = 0; region < numRegions; ++region) {
		const int begin = first;
		first += ridingsPerRegion[static_cast<size_t>(region)];
		undecided[static_cast<size_t>(region)] = countUndecided(begin, std::min(first, numRidings));
	}
	return undecided;
}

// Nothing is cached: each call goes through the flags of the regions' ridings again, so callers in
// a loop do better to keep the result.
int Seats::getUndecidedSeatsByNation() const {
	int undecided = 0;
	for (int32_t count : undecidedSeatsOfRegions())
		undecided += count;
	return undecided;
}

bool Seats::hasWonRiding(int riding, int party) const {
	const char* caller = "error in Seats::hasWonRiding";
	if (!isRidingWithin(riding, caller) || !isPartyWithin(party, caller)) return false;
	// A party tied for first place holds -1 here, so it has not won.
	return ridingWinners[static_cast<size_t>(riding) * numPlayers + party] == 1;
}

int Seats::getChangeSeatsByRegionFirstPastPost(int region, int party) const {
	const char* caller = "error in Seats::getChangeSeatsByRegionFirstPastPost";
	if (!isRegionWithin(region, caller) || !isPartyWithin(party, caller)) return 0;
	const size_t cell = static_cast<size_t>(region) * numPlayers + party;
	// A region where the party had 4 seats at the baseline and has 6 now gives 2. Both tables use
	// the same cell, as both are regions by parties.
	return regionSeats[cell] - baselineRegionSeats[cell];
}

int Seats::getChangeSeatsByRegionFirstPastPostUndecided(int region) const {
	if (!isRegionWithin(region, "error in Seats::getChangeSeatsByRegionFirstPastPostUndecided")) return 0;
	return getUndecidedSeatsByRegion(region) - baselineRegionUndecided[static_cast<size_t>(region)];
}

int Seats::getChangeSeatsByRegion(int region, int party) const {
	return getChangeSeatsByRegionFirstPastPost(region, party);
}

int Seats::getChangeSeatsByRegionUndecided(int region) const {
	return getChangeSeatsByRegionFirstPastPostUndecided(region);
}

int Seats::getChangeSeatsByNation(int party) const {
	if (!isPartyWithin(party, "error in Seats::getChangeSeatsByNation")) return 0;
	return nationalSeats[static_cast<size_t>(party)] - baselineNationalSeats[static_cast<size_t>(party)];
}

int Seats::getChangeSeatsByNationUndecided() const {
	// The present figure is counted afresh from the flags, while the baseline stays as the last
	// setBaselineFirstPastPost left it.
	return getUndecidedSeatsByNation() - baselineNationalUndecided;
}

void Seats::getRegionWinners(int region, int32_t* out) const {
	// A region outside the table leaves out untouched.
	if (!isRegionWithin(region, "error in Seats::getRegionWinners")) return;
	const int32_t* seats = regionSeats.data() + static_cast<size_t>(region) * numPlayers;
	// Starting at 0 lets a party without seats tie only while nobody has any. Seats of 0, 3, 3, 1
	// give -1 for the first party, then 0, 1 with the second, then a tie: 0, -1, -1, 0 at the end.
	int best = 0;
	for (int party = 0; party < numPlayers; ++party) {
		if (seats[party] > best) {
			std::fill(out, out + numPlayers, 0);
			out[party] = 1;
			best = seats[party];
		} else if (seats[party] == best) {
			std::replace(out, out + numPlayers, 1, -1);
			out[party] = -1;
		}
	}
}

int Seats::computeMajority(int seats) {
	// More than half: 338 seats need 170, and 343 need 172, since half of 343 is cut to 171 before
	// 1 is added. With 0 seats the answer is 1.
	return static_cast<int>(std::floor(seats * 0.5)) + 1;
}

void Seats::copyTo(Seats& target) const {
	if (target.numRidings != numRidings || target.numRegions != numRegions ||
	    target.numPlayers != numPlayers) {
		showErrorBox("the target has other sizes", "error in Seats::copyTo");
		return;
	}
	// The target keeps its own sizes and ridings per region, which match.
	std::vector<int32_t> ownRidingsPerRegion = std::move(target.ridingsPerRegion);
	// The assignment replaces every member, so the target's own ridings per region are moved aside
	// before it and put back after.
	target = *this;
	target.ridingsPerRegion = std::move(ownRidingsPerRegion);
}

// The order here is the file format: load reads the same tables and sizes in the same sequence, so
// a change to one needs the same change in the other.
void Seats::save(SaveLines lines) const {
	lines.number(seatsMode);
	saveTable(lines, ridingWinners);
	saveTable(lines, regionSeats);
	saveTable(lines, nationalSeats);
	saveTable(lines, ridingsPerRegion);
	saveTable(lines, regionTotalSeats);
	for (int value : {numRidings, numRegions, numPlayers, totalSeats})
		lines.number(value);
	saveTable(lines, baselineRegionSeats);
	saveTable(lines, baselineRegionUndecided);
	saveTable(lines, reservedRegionBaseline);
	saveTable(lines, reservedRegionUndecidedBaseline);
	saveTable(lines, baselineNationalSeats);
	// Single figures that hold a baseline are saved as tables of one cell, and load reads them
	// back that way.
	saveIntTable(lines, &baselineNationalUndecided, 1);
	saveTable(lines, reservedNationalBaseline);
	saveIntTable(lines, &reservedNationalUndecidedBaseline, 1);
}

int Seats::load(const SaveText& lines, int index) {
	// Everything goes into a separate object, so a FileError partway leaves this one as it was.
	Seats loaded;
	// The game counts first past the post only.
	loaded.seatsMode = readIntInRange(lines, index++, kFirstPastThePost, kFirstPastThePost, "seats mode");
	// The sizes follow the first tables, so those are read first and checked against the sizes after.
	const int winnersAt = index;
	index = loadTableOfCount(lines, index, loaded.ridingWinners, kMaxRidings * kMaxParties, "riding winners");
	const int regionSeatsAt = index;
	index = loadTableOfCount(lines, index, loaded.regionSeats, kMaxRegions * kMaxParties, "region seats");
	const int nationalAt = index;
	index = loadTableOfCount(lines, index, loaded.nationalSeats, kMaxParties, "national seats");
	const int perRegionAt = index;
	index = loadTableOfCount(lines, index, loaded.ridingsPerRegion, kMaxRegions, "ridings per region");
	const int totalsAt = index;
	index = loadTableOfCount(lines, index, loaded.regionTotalSeats, kMaxRegions, "region total seats");
	loaded.numRidings = readIntInRange(lines, index, 0, kMaxRidings, "riding count");
	loaded.numRegions = readIntInRange(lines, index + 1, 0, kMaxRegions, "region count");
	loaded.numPlayers = readIntInRange(lines, index + 2, 0, kMaxParties, "party count");
	loaded.totalSeats = readIntInRange(lines, index + 3, 0, kMaxRidings, "total seats");
	index += 4;
	const int ridingParty = loaded.numRidings * loaded.numPlayers;
	const int regionParty = loaded.numRegions * loaded.numPlayers;
	// A second look at the count lines remembered above, now that the sizes are known. With 10
	// ridings and 4 parties the winners' table must say 40, or its rows would not line up with the
	// sizes.
	readExactCount(lines, winnersAt, ridingParty, "riding winners");
	readExactCount(lines, regionSeatsAt, regionParty, "region seats");
	readExactCount(lines, nationalAt, loaded.numPlayers, "national seats");
	readExactCount(lines, perRegionAt, loaded.numRegions, "ridings per region");
	readExactCount(lines, totalsAt, loaded.numRegions, "region total seats");
	// The first reading allowed -1 to 7700 per cell, so each is held here to 0 to 110. The value
	// is dropped, as it is already in the table; the 1 skips the count line.
	for (int r = 0; r < loaded.numRegions; ++r)
		readIntInRange(lines, perRegionAt + 1 + r, 0, kMaxRidingsPerRegion, "ridings in a region");
	// These tables come after the sizes, so each is read with its exact count at once. The lambda
	// moves index on by reference, which makes the order of the calls the order in the save.
	auto table = [&](std::vector<int32_t>& cells, int count, const char* what) {
		index = loadIntVectorInRange(lines, index, cells, count, kLowestSeatFigure, kHighestSeatFigure, what);
	};
	table(loaded.baselineRegionSeats, regionParty, "baseline region seats");
	table(loaded.baselineRegionUndecided, loaded.numRegions, "baseline region undecided");
	table(loaded.reservedRegionBaseline, regionParty, "reserved region baseline");
	table(loaded.reservedRegionUndecidedBaseline, loaded.numRegions, "reserved region undecided baseline");
	table(loaded.baselineNationalSeats, loaded.numPlayers, "baseline national seats");
	index = loadIntTableInRange(lines, index, &loaded.baselineNationalUndecided, 1, kLowestSeatFigure,
	                            kHighestSeatFigure, "baseline national undecided");
	table(loaded.reservedNationalBaseline, loaded.numPlayers, "reserved national baseline");
	index = loadIntTableInRange(lines, index, &loaded.reservedNationalUndecidedBaseline, 1, kLowestSeatFigure,
	                            kHighestSeatFigure, "reserved national undecided baseline");
	*this = std::move(loaded);
	return index;
}
