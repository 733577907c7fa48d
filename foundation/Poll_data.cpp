/*
 * Holds one poll snapshot: tenths-of-a-percent figures per region, whole-percent two-party
 * figures, 16-bit figures per riding, projected seats, race texts and the optional first-vote,
 * second-vote and seat objects. The public getters pass their own name down to shared helpers,
 * which check indices, report a bad one under that name and fall back to a neutral answer.
 * Leaders, margins and scores are not stored but ranked anew from the rows on each call, so a
 * setter has nothing to refresh. Copies share the large riding tables until one side writes. save
 * and load walk the same fields in the same order, which is the file format.
 */
#include "foundation/Poll_data.h"

#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Poll_threads.h"
#include "foundation/Shared_cells.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// The cells of one region in a riding table: every riding place is allotted its cells whether or
// not the region has that many ridings, so offsets need no per-region lookup.
constexpr int kRidingPlaceCells = PollData::kMaxRidingsPerRegion * PollData::kRidingCells;
// The line that stands in a save for an optional object that is not there; saveOptional writes it
// and loadOptional compares with it, so changing it makes older saves unreadable.
const char* const kAbsent = "NULL";

// Ranking a poll's regions rounds every party's figure, so without roundToDecimals' power of ten.
int roundedTenths(int tenths) {
	// 347 tenths become 34.7 and then 35.
	return roundToWhole(tenths * 0.1);
}
// Drops the fraction instead of rounding it: 347 tenths give 34 and -19 give -1. Used for
// undecided figures and margin changes, while support figures go through roundedTenths.
int cutTenths(int tenths) {
	return truncateToInt(tenths * 0.1);
}

// A place nobody takes has no support.
int leaderFigure(const LeaderAndRunnerUp& rank) {
	return rank.leader < 0 ? 0 : rank.leaderFigure;
}
// With a single party in the ranking there is no runner-up, and reading 0 here makes the leader's
// margin its whole figure.
int runnerUpFigure(const LeaderAndRunnerUp& rank) {
	return rank.runnerUp < 0 ? 0 : rank.runnerUpFigure;
}

// The leader's lead over the runner-up, or another party's gap to the leader.
int marginOf(const LeaderAndRunnerUp& rank, int party, int figureOfParty) {
	// With a leader at 42, a runner-up at 35 and a third party at 20, the leader gets 7, the
	// runner-up -7 and the third -22. Only the leader is measured against the runner-up; everyone
	// else is measured against the leader, so no other party gets a margin above 0.
	if (party == rank.leader) return leaderFigure(rank) - runnerUpFigure(rank);
	return figureOfParty - leaderFigure(rank);
}

// count rows of width cells each, saved as the row count, then per row its cell count and cells.
template <class RowCells> void saveRows(SaveLines lines, int count, int width, RowCells rowCells) {
	// rowCells maps a row number to a pointer to its first cell, which must have width readable
	// cells behind it. That lets the record tables and the flat seat tables share this writer.
	lines.number(count);
	for (int row = 0; row < count; ++row)
		saveIntTable(lines, rowCells(row), width);
}

// The row figures (tenths of a percent, seat counts and their changes) are summed and differenced
// with each other.
template <class RowCells>
int loadRows(const SaveText& lines, int index, int count, int width, RowCells rowCells, std::string_view what) {
	// The stored row count must equal count exactly, since the tables have a fixed size. index
	// moves past every line read and is handed back, so each loader starts where the one before it
	// ended.
	index = readExactCount(lines, index, count, what);
	for (int row = 0; row < count; ++row)
		index = loadIntTableInRange(lines, index, rowCells(row), width, -kSavedFigureLimit, kSavedFigureLimit,
		                            what);
	return index;
}

// The lambda holds a reference, so it must not outlive records. Records is deduced as const when
// saving and as mutable when loading, so the same helper yields read-only or writable row
// pointers.
template <class Records> auto recordRows(Records& records) {
	return [&records](int row) { return records[static_cast<size_t>(row)].data(); };
}

// Does for a flat seat table what recordRows does for an array of records: row 3 starts at cell 3
// * kSeatSlots.
template <class Cells> auto seatRows(Cells& cells) {
	return [&cells](int row) { return cells.data() + static_cast<size_t>(row) * PollData::kSeatSlots; };
}

// Writes the number of texts and then one entry per text, empty ones included, because loadTexts
// takes exactly one line for each slot.
template <size_t N> void saveTexts(SaveLines lines, const std::array<std::string, N>& texts) {
	lines.number(N);
	lines.append(texts.begin(), texts.end());
}

// N comes from the array type, so a file with another number of texts is refused before any text
// is taken over.
template <size_t N>
int loadTexts(const SaveText& lines, int index, std::array<std::string, N>& texts, const char* what) {
	index = readExactCount(lines, index, static_cast<int>(N), what);
	for (auto& text : texts)
		text = lineAt(lines, index++);
	return index;
}

// Writes three nested levels, each led by its count: regions, riding places, cells. Only the
// numRegions regions in use are written, unlike the seat tables, which go out at full capacity.
// The table must hold numRegions * kRidingPlaceCells cells.
void saveRidingTable(SaveLines lines, const std::vector<int16_t>& table, int numRegions) {
	lines.number(numRegions);
	for (int region = 0; region < numRegions; ++region) {
		lines.number(PollData::kMaxRidingsPerRegion);
		for (int riding = 0; riding < PollData::kMaxRidingsPerRegion; ++riding) {
			lines.number(PollData::kRidingCells);
			// Riding 5 of region 2 is place 2 * 110 + 5 = 225 of the table, and its cells start at
			// 225 * kRidingCells.
			const size_t first = (static_cast<size_t>(region) * PollData::kMaxRidingsPerRegion + riding) *
			                     PollData::kRidingCells;
			for (int cell = 0; cell < PollData::kRidingCells; ++cell)
				lines.number(table[first + static_cast<size_t>(cell)]);
		}
	}
}

// Reads back what saveRidingTable wrote. numRegions must be the region count loaded earlier from
// the same save, as it both sizes the table and is checked against the count stored here.
int loadRidingTable(const SaveText& lines, int index, std::vector<int16_t>& table, int numRegions,
                    std::string_view what) {
	index = readExactCount(lines, index, numRegions, what);
	// Every cell is read: the table is filled as it is read rather than cleared first.
	table.clear();
	table.reserve(static_cast<size_t>(numRegions) * kRidingPlaceCells);
	for (int region = 0; region < numRegions; ++region) {
		index = readExactCount(lines, index, PollData::kMaxRidingsPerRegion, what);
		for (int riding = 0; riding < PollData::kMaxRidingsPerRegion; ++riding) {
			index = readExactCount(lines, index, PollData::kRidingCells, what);
			// Limiting each value to the 16-bit range first means the cast cannot change it.
			// Appending in file order puts each cell at the offset that ridingCellOf later
			// computes.
			index = readIntRun(lines, index, PollData::kRidingCells, std::numeric_limits<int16_t>::min(),
			                   std::numeric_limits<int16_t>::max(), what,
			                   [&table](int value) { table.push_back(static_cast<int16_t>(value)); });
		}
	}
	return index;
}

template <class Object> void saveOptional(SaveLines lines, const std::unique_ptr<Object>& object) {
	if (object)
		object->save(lines);
	else
		lines.push_back(kAbsent);
}

// Peeks at the next line without consuming it: the absent mark uses up that one line, anything
// else is left for the object's own load. This works only as long as no object's save can begin
// with the mark itself. Object also needs a default constructor to load into.
template <class Object> int loadOptional(const SaveText& lines, int index, std::unique_ptr<Object>& object) {
	if (lineAt(lines, index) == kAbsent) {
		object.reset();
		return index + 1;
	}
	object = std::make_unique<Object>();
	return object->load(lines, index);
}

// Compares contents rather than addresses, since two equal polls own separate objects. Two absent
// objects are equal; an absent and a present one are not.
template <class Object> bool samePointee(const std::unique_ptr<Object>& a, const std::unique_ptr<Object>& b) {
	return a && b ? *a == *b : !a && !b;
}
} // namespace

// The bulk of a poll, kept behind a pointer so that moving a poll moves no tables. The arrays of
// kRows are indexed by region, with the row at index numRegions following the last region in use;
// the seat tables are flat, region * kSeatSlots + slot, and have no such extra row. Only the
// riding tables depend on the region count.
struct PollData::Tables {
	// Party slots, where load also accepts -1.
	std::array<int32_t, kRows> previousRegionLeader;
	// Slot to party; a slot nobody has set holds kNeverFilled, which load accepts as well.
	std::array<int32_t, kMaxParties> partyOrder;
	std::array<int32_t, kMaxRegions * kSeatSlots> projectedSeats;
	// Never computed; saved only.
	std::array<int32_t, kMaxRegions * kSeatSlots> reservedSeatsA;
	std::array<int32_t, kMaxRegions * kSeatSlots> projectedSeatsChange;
	std::array<int32_t, kMaxRegions * kSeatSlots> reservedSeatsB;
	// Decided, leaning and undecided support in tenths of a percent, rounded or cut to whole
	// percents only when read. The change table below uses the same unit.
	std::array<RidingRecord, kRows> regionRows;
	std::array<RidingRecord, kRows> regionRowChange;
	// Held in whole percents, unlike regionRows: regionFigure and regionMarginChange return these
	// without scaling. Storing tenths here would make each two-party answer ten times too large.
	std::array<RidingRecord, kRows> twoPartyRows;
	std::array<RidingRecord, kRows> twoPartyChange;
	// Per region 0..G-1, per riding place 0..109, per slot: two 16-bit halves. Most of a poll's
	// size, so the copies of one poll share them until one is written.
	SharedCells<int16_t> ridingTable;
	// Laid out exactly like ridingTable, so the cell helpers and ridingFigure serve both.
	SharedCells<int16_t> twoPartyRidingTable;
	// Copied and saved; nothing reads it.
	std::array<float, kRows * kReservedReals> reservedReals;
	// Each text belongs with the status at the same row; setRegionCommentary and
	// setTwoPartyCommentary write the two together.
	std::array<std::string, kRows> regionCommentary;
	std::array<int32_t, kRows> regionStatus;
	std::array<std::string, kRows> twoPartyCommentary;
	std::array<int32_t, kRows> twoPartyStatus;

	// The numeric arrays have no initial values of their own, so each needs a fill here; a table
	// added without one would hold indeterminate numbers, which would then be compared and saved.
	// The texts start empty by themselves.
	explicit Tables(int numRegions) {
		previousRegionLeader.fill(0);
		partyOrder.fill(kNeverFilled);
		projectedSeats.fill(kNeverFilled);
		reservedSeatsA.fill(0);
		projectedSeatsChange.fill(kNeverFilled);
		reservedSeatsB.fill(0);
		RidingRecord neverFilled;
		neverFilled.fill(kNeverFilled);
		regionRows.fill(neverFilled);
		regionRowChange.fill(neverFilled);
		// The two-party rows start at 0 rather than at kNeverFilled, so a ranking over them before
		// any are set sees no support instead of the mark.
		twoPartyRows.fill(RidingRecord{});
		twoPartyChange.fill(RidingRecord{});
		// This fixes the length of the riding tables. The index checks compare with numRegions, so
		// the region count passed here must be the one the poll reports.
		ridingTable.write().assign(static_cast<size_t>(numRegions) * kRidingPlaceCells, 0);
		twoPartyRidingTable.write().assign(static_cast<size_t>(numRegions) * kRidingPlaceCells, 0);
		reservedReals.fill(static_cast<float>(kNeverFilled));
		regionStatus.fill(0);
		twoPartyStatus.fill(0);
	}
	// Compares every table, the reserved ones included. As copyTo does not carry the reserved seat
	// tables over, a source with figures in them differs from its copy.
	bool operator==(const Tables& other) const = default;
};

// Sized for no region, so the riding tables are empty until a load or a copy puts whole tables in
// their place.
PollData::PollData() : tables(std::make_unique<Tables>(0)) {}

// Sizes beyond capacity are cut before use. The tables are built from the member numRegions, not
// from the argument, so numRegions has to be declared before tables in the class. Percentages and
// seats are absent until they are set.
PollData::PollData(int players, int regions, int ridings)
    : numPlayers(sizeWithinCapacity(players, kMaxParties, "party count", "error in PollData::PollData")),
      numRegions(sizeWithinCapacity(regions, kMaxRegions, "region count", "error in PollData::PollData")),
      numRidings(sizeWithinCapacity(ridings, kMaxRegions * kMaxRidingsPerRegion, "riding count",
                                    "error in PollData::PollData")),
      tables(std::make_unique<Tables>(numRegions)) {}

// Defined here because destroying the tables needs the complete Tables type, which exists only in
// this file. The same holds for the two moves below.
PollData::~PollData() = default;
// Moving leaves the source without tables, and nearly every method reads through them, so a
// moved-from poll may only be destroyed or given a new value by move assignment.
PollData::PollData(PollData&&) noexcept = default;
PollData& PollData::operator=(PollData&&) noexcept = default;

// Compares the plain counts first, so polls of different sizes are told apart before the large
// tables are walked.
bool PollData::operator==(const PollData& other) const {
	return numPlayers == other.numPlayers && numRegions == other.numRegions &&
	       daysSinceLastPoll == other.daysSinceLastPoll && numRidings == other.numRidings &&
	       *tables == *other.tables && samePointee(percentages1stVote, other.percentages1stVote) &&
	       samePointee(percentages2ndVote, other.percentages2ndVote) && samePointee(seats, other.seats);
}

// Copies into an existing poll and reuses its percentages and seats when the sizes agree. The
// target keeps its own numRidings and its reserved seat tables. The riding tables are replaced as
// a whole, so their length follows the numRegions copied with them.
void PollData::copyTo(PollData& target) const {
	// Copying a poll onto itself has nothing to do.
	if (&target == this) return;
	target.numPlayers = numPlayers;
	target.numRegions = numRegions;
	target.daysSinceLastPoll = daysSinceLastPoll;
	Tables& to = *target.tables;
	const Tables& from = *tables;
	to.previousRegionLeader = from.previousRegionLeader;
	to.partyOrder = from.partyOrder;
	to.projectedSeats = from.projectedSeats;
	to.projectedSeatsChange = from.projectedSeatsChange;
	to.regionRows = from.regionRows;
	to.regionRowChange = from.regionRowChange;
	to.twoPartyRows = from.twoPartyRows;
	to.twoPartyChange = from.twoPartyChange;
	// Shares the cells with the source instead of duplicating them; the first write on either side
	// separates the two.
	to.ridingTable = from.ridingTable;
	to.twoPartyRidingTable = from.twoPartyRidingTable;
	to.reservedReals = from.reservedReals;
	to.regionCommentary = from.regionCommentary;
	to.regionStatus = from.regionStatus;
	to.twoPartyCommentary = from.twoPartyCommentary;
	to.twoPartyStatus = from.twoPartyStatus;
	auto copyPercentages = [](const std::unique_ptr<Percentages>& source,
	                          std::unique_ptr<Percentages>& copy) {
		// An absent source leaves the target's figures standing rather than removing them, so
		// after the copy the target may hold percentages the source lacks.
		if (!source) return;
		// A target without figures of the same sizes gets a copy made at once rather than an empty
		// set of tables that the copy then overwrites.
		if (!copy || copy->getNumRidings() != source->getNumRidings() ||
		    copy->getNumRegions() != source->getNumRegions() ||
		    copy->getNumPlayers() != source->getNumPlayers())
			copy = std::make_unique<Percentages>(*source);
		else
			source->copyTo(*copy);
	};
	// Percentages::copyTo refuses targets of other sizes, which is why the lambda compares all
	// three counts before choosing it.
	copyPercentages(percentages1stVote, target.percentages1stVote);
	copyPercentages(percentages2ndVote, target.percentages2ndVote);
	if (seats) {
		// Seats are treated like the percentages: absent ones leave the target's alone, and a
		// target of another size is rebuilt first. Note the argument order of the Seats
		// constructor, players, ridings, regions, which differs from PollData's own.
		if (!target.seats || target.seats->getNumRidings() != seats->getNumRidings() ||
		    target.seats->getNumRegions() != seats->getNumRegions() ||
		    target.seats->getNumPlayers() != seats->getNumPlayers())
			target.seats =
			    std::make_unique<Seats>(seats->getNumPlayers(), seats->getNumRidings(),
			                            seats->getNumRegions(), seats->getRidingsPerRegion().data());
		// Runs for a reused target as well as for a rebuilt one, since the constructor call above
		// passes sizes only.
		seats->copyTo(*target.seats);
	}
}

// Makes a new poll with everything copyTo would carry over, but with the riding count the caller
// gives. Objects missing here are missing in the copy too, as it starts out empty.
std::unique_ptr<PollData> PollData::copyWithRidings(int ridings) const {
	auto copy = std::make_unique<PollData>();
	copy->numPlayers = numPlayers;
	copy->numRegions = numRegions;
	copy->numRidings =
	    sizeWithinCapacity(ridings, kMaxRegions * kMaxRidingsPerRegion, "riding count", "error in PollData::PollData");
	copy->daysSinceLastPoll = daysSinceLastPoll;
	// Most of a large copy's time goes to first touching the memory it fills, so in a large country
	// the four tables are copied side by side, each into its own place.
	poll_threads::forEachItem(4, poll_threads::threadsFor(copy->numRidings, 4), [&](int part) {
		// The parts may run at the same time. Each case writes one member of copy and only reads
		// from this poll, so none waits for another; a case that touched another case's member
		// would race with it.
		switch (part) {
		case 0:
			*copy->tables = *tables;
			// copyTo leaves the reserved seat tables as a new snapshot has them.
			copy->tables->reservedSeatsA.fill(0);
			// The whole-table assignment above brought the reserved seats along, so they are
			// cleared within the same part, after it.
			copy->tables->reservedSeatsB.fill(0);
			break;
		case 1:
			if (percentages1stVote) copy->percentages1stVote = std::make_unique<Percentages>(*percentages1stVote);
			break;
		case 2:
			if (percentages2ndVote) copy->percentages2ndVote = std::make_unique<Percentages>(*percentages2ndVote);
			break;
		default:
			if (seats) copy->seats = std::make_unique<Seats>(*seats);
		}
	});
	// Returned only once forEachItem is through with all four parts.
	return copy;
}

// Index checks.

bool PollData::isRowWithin(int region, const char* caller) const {
	// Accepts one index more than there are regions: with 10 regions, 0 to 10 are valid and row 10
	// is the extra row behind them.
	return isIndexWithin(region, numRegions + 1, "region", caller);
}

// Stricter than isRowWithin, because the riding tables end with the last region and have no extra
// row. When the region is already out of range the riding is not checked, so one bad call gives
// one report.
bool PollData::isRidingPlaceWithin(int region, int riding, const char* caller) const {
	return isIndexWithin(region, numRegions, "region", caller) &&
	       isIndexWithin(riding, kMaxRidingsPerRegion, "riding", caller);
}

// Tests against the parties of this poll, not against the table capacity kMaxParties.
bool PollData::isPartyWithin(int party, const char* caller) const {
	return isIndexWithin(party, numPlayers, "party", caller);
}

// Returns a reference in either case, so a bad index needs something lasting to refer to: one
// all-zero record that lives as long as the program. A reference into the table shows later
// changes to that row.
const RidingRecord& PollData::rowOf(const std::array<RidingRecord, kRows>& table, int region,
                                    const char* caller) const {
	static const RidingRecord none{};
	return isRowWithin(region, caller) ? table[static_cast<size_t>(region)] : none;
}

// A row outside the table is reported and dropped, and the table stays as it was.
void PollData::setRowOf(std::array<RidingRecord, kRows>& table, int region, const RidingRecord& row,
                        const char* caller) {
	if (isRowWithin(region, caller)) table[static_cast<size_t>(region)] = row;
}

// Every slot has two halves, decided in half 0 and leaning in half 1, and the undecided figure
// sits in half 0 of slot kRidingUndecided. Region 1, riding 3, slot 2, half 1 is cell 113 *
// kRidingCells + 5. All four indices are checked first, because a wrong one could still land
// inside the table, in another riding's cells.
int PollData::ridingCellOf(const std::vector<int16_t>& table, int region, int riding, int slot, int half,
                           const char* caller) const {
	if (!isRidingPlaceWithin(region, riding, caller) || !isIndexWithin(slot, kRidingSlots, "slot", caller) ||
	    !isIndexWithin(half, 2, "half", caller))
		return 0;
	return table[(static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kRidingCells + slot * 2 +
	             half];
}

// Uses the same layout and checks as ridingCellOf; the two formulas must change together. toCell
// turns the int into a 16-bit cell.
void PollData::setRidingCellOf(std::vector<int16_t>& table, int region, int riding, int slot, int half,
                               int value, const char* caller) {
	if (!isRidingPlaceWithin(region, riding, caller) || !isIndexWithin(slot, kRidingSlots, "slot", caller) ||
	    !isIndexWithin(half, 2, "half", caller))
		return;
	table[(static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kRidingCells + slot * 2 + half] =
	    toCell(value);
}

// Points at the kRidingCells consecutive cells of one riding, for callers that read several of
// them without a check per cell. A riding outside the table gives null, so test the result. Fetch
// it again after a write to the poll, as a shared table is replaced then.
const int16_t* PollData::getRidingCells(int region, int riding) const {
	if (!isRidingPlaceWithin(region, riding, "error in PollData::getRidingCells")) return nullptr;
	return &tables->ridingTable.read()[(static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kRidingCells];
}

// Asking for the writable table ends the sharing with copies of this poll. Fetch the pointer again
// after the poll has been copied: the copy shares the cells from then on, and writing through an
// old pointer would change both.
int16_t* PollData::ridingCells(int region, int riding) {
	if (!isRidingPlaceWithin(region, riding, "error in PollData::getRidingCells")) return nullptr;
	return &tables->ridingTable.write()[(static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kRidingCells];
}

// The two-party counterpart of ridingCells, with the same rules for null and for keeping the
// pointer.
int16_t* PollData::twoPartyRidingCells(int region, int riding) {
	if (!isRidingPlaceWithin(region, riding, "error in PollData::twoPartyRidingCells")) return nullptr;
	return &tables->twoPartyRidingTable.write()[(static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) *
	                                    kRidingCells];
}

// Seat tables are allotted for all kMaxRegions, so a region is checked against that capacity and
// not against numRegions. A region beyond the poll's own but within capacity is therefore not
// reported and reads whatever its cell holds, kNeverFilled in a new poll.
int PollData::seatCellOf(const std::array<int32_t, kMaxRegions * kSeatSlots>& table, int region, int slot,
                         const char* caller) const {
	if (!isIndexWithin(region, kMaxRegions, "region", caller) ||
	    !isIndexWithin(slot, kSeatSlots, "slot", caller))
		return 0;
	return table[static_cast<size_t>(region) * kSeatSlots + slot];
}

void PollData::setSeatCellOf(std::array<int32_t, kMaxRegions * kSeatSlots>& table, int region, int slot,
                             int value, const char* caller) {
	if (!isIndexWithin(region, kMaxRegions, "region", caller) ||
	    !isIndexWithin(slot, kSeatSlots, "slot", caller))
		return;
	table[static_cast<size_t>(region) * kSeatSlots + slot] = value;
}

// The static empty text gives a bad row something to refer to, as the zero record does in rowOf.
const std::string& PollData::commentaryOf(const std::array<std::string, kRows>& texts, int region,
                                          const char* caller) const {
	static const std::string none;
	return isRowWithin(region, caller) ? texts[static_cast<size_t>(region)] : none;
}

// Filling.

int PollData::getPreviousRegionLeader(int region) const {
	// A bad row answers -1, no party, because 0 would name the first one.
	if (!isRowWithin(region, "error in PollData::getPreviousRegionLeader")) return -1;
	return tables->previousRegionLeader[static_cast<size_t>(region)];
}

void PollData::setPreviousRegionLeader(int region, int party) {
	if (isRowWithin(region, "error in PollData::setPreviousRegionLeader"))
		tables->previousRegionLeader[static_cast<size_t>(region)] = party;
}

// Covers the full capacity rather than numPlayers, and reads kNeverFilled for a slot that was
// never set.
int PollData::getPartyOrder(int slot) const {
	if (!isIndexWithin(slot, kMaxParties, "slot", "error in PollData::getPartyOrder")) return 0;
	return tables->partyOrder[static_cast<size_t>(slot)];
}

void PollData::setPartyOrder(int slot, int party) {
	if (isIndexWithin(slot, kMaxParties, "slot", "error in PollData::setPartyOrder"))
		tables->partyOrder[static_cast<size_t>(slot)] = party;
}

// Hands out the raw record in tenths of a percent; getRegionPercentage and its neighbours give
// whole percents.
const RidingRecord& PollData::getRegionRow(int region) const {
	return rowOf(tables->regionRows, region, "error in PollData::getRegionRow");
}
void PollData::setRegionRow(int region, const RidingRecord& row) {
	setRowOf(tables->regionRows, region, row, "error in PollData::setRegionRow");
}
const RidingRecord& PollData::getRegionRowChange(int region) const {
	return rowOf(tables->regionRowChange, region, "error in PollData::getRegionRowChange");
}
void PollData::setRegionRowChange(int region, const RidingRecord& row) {
	setRowOf(tables->regionRowChange, region, row, "error in PollData::setRegionRowChange");
}
// The figures in this record are whole percents already, so a row taken from getRegionRow cannot
// be stored here unconverted.
const RidingRecord& PollData::getTwoPartyRow(int region) const {
	return rowOf(tables->twoPartyRows, region, "error in PollData::getTwoPartyRow");
}
void PollData::setTwoPartyRow(int region, const RidingRecord& row) {
	setRowOf(tables->twoPartyRows, region, row, "error in PollData::setTwoPartyRow");
}
const RidingRecord& PollData::getTwoPartyRowChange(int region) const {
	return rowOf(tables->twoPartyChange, region, "error in PollData::getTwoPartyRowChange");
}
void PollData::setTwoPartyRowChange(int region, const RidingRecord& row) {
	setRowOf(tables->twoPartyChange, region, row, "error in PollData::setTwoPartyRowChange");
}

int PollData::getRidingCell(int region, int riding, int slot, int half) const {
	return ridingCellOf(tables->ridingTable.read(), region, riding, slot, half, "error in PollData::getRidingCell");
}
// The writable table is fetched before the indices are checked, so the sharing with copies ends
// even when the value is then dropped. To fill many cells, ridingCells avoids repeating the checks
// for each one.
void PollData::setRidingCell(int region, int riding, int slot, int half, int value) {
	setRidingCellOf(tables->ridingTable.write(), region, riding, slot, half, value,
	                "error in PollData::setRidingCell");
}
int PollData::getTwoPartyRidingCell(int region, int riding, int slot, int half) const {
	return ridingCellOf(tables->twoPartyRidingTable.read(), region, riding, slot, half,
	                    "error in PollData::getTwoPartyRidingCell");
}
void PollData::setTwoPartyRidingCell(int region, int riding, int slot, int half, int value) {
	setRidingCellOf(tables->twoPartyRidingTable.write(), region, riding, slot, half, value,
	                "error in PollData::setTwoPartyRidingCell");
}

int PollData::getProjectedSeats(int region, int slot) const {
	return seatCellOf(tables->projectedSeats, region, slot, "error in PollData::getProjectedSeats");
}
void PollData::setProjectedSeats(int region, int slot, int value) {
	setSeatCellOf(tables->projectedSeats, region, slot, value, "error in PollData::setProjectedSeats");
}
int PollData::getProjectedSeatsChange(int region, int slot) const {
	return seatCellOf(tables->projectedSeatsChange, region, slot,
	                  "error in PollData::getProjectedSeatsChange");
}
void PollData::setProjectedSeatsChange(int region, int slot, int value) {
	setSeatCellOf(tables->projectedSeatsChange, region, slot, value,
	              "error in PollData::setProjectedSeatsChange");
}

// Adds one party's seat change over the first numRegionsToSum regions: changes of 2, -1 and 3 give
// 4 over three regions and 1 over two. A count above the capacity is cut to it, and 0 or less
// gives 0. Cells never set hold kNeverFilled and are added like any other, so the regions summed
// must have been filled.
int PollData::getNationalProjectedSeatsChange(int party, int numRegionsToSum) const {
	const char* caller = "error in PollData::getNationalProjectedSeatsChange";
	if (!isIndexWithin(party, kSeatSlots, "slot", caller)) return 0;
	int sum = 0;
	for (int region = 0; region < std::min(numRegionsToSum, kMaxRegions); ++region)
		sum += tables->projectedSeatsChange[static_cast<size_t>(region) * kSeatSlots + party];
	return sum;
}

const std::string& PollData::getRegionCommentary(int region) const {
	return commentaryOf(tables->regionCommentary, region, "error in PollData::getRegionCommentary");
}
int PollData::getRegionRaceStatus(int region) const {
	if (!isRowWithin(region, "error in PollData::getRegionRaceStatus")) return 0;
	return tables->regionStatus[static_cast<size_t>(region)];
}
// Text and status go in behind a single check, so a bad row changes neither and the two cannot
// drift apart.
void PollData::setRegionCommentary(int region, const std::string& commentary, int status) {
	if (!isRowWithin(region, "error in PollData::setRegionCommentary")) return;
	tables->regionCommentary[static_cast<size_t>(region)] = commentary;
	tables->regionStatus[static_cast<size_t>(region)] = status;
}
const std::string& PollData::getTwoPartyCommentary(int region) const {
	return commentaryOf(tables->twoPartyCommentary, region, "error in PollData::getTwoPartyCommentary");
}
int PollData::getTwoPartyRaceStatus(int region) const {
	if (!isRowWithin(region, "error in PollData::getTwoPartyRaceStatus")) return 0;
	return tables->twoPartyStatus[static_cast<size_t>(region)];
}
void PollData::setTwoPartyCommentary(int region, const std::string& commentary, int status) {
	if (!isRowWithin(region, "error in PollData::setTwoPartyCommentary")) return;
	tables->twoPartyCommentary[static_cast<size_t>(region)] = commentary;
	tables->twoPartyStatus[static_cast<size_t>(region)] = status;
}

// Region rows.

int PollData::regionFigure(int party, int region, bool twoParty) const {
	// The indices are used unchecked, so each caller has to test party and region beforehand.
	const RidingRecord& row =
	    (twoParty ? tables->twoPartyRows : tables->regionRows)[static_cast<size_t>(region)];
	const int tenthsOrPercent = row[riding_record::decided(party)] + row[riding_record::leaning(party)];
	// Rounding comes after the sum. Decided 314 and leaning 44 make 358 tenths, so 36, while
	// getRegionDecided and getRegionLeaning show 31 and 4; the parts need not add up to the total.
	return twoParty ? tenthsOrPercent : roundedTenths(tenthsOrPercent);
}

// Ranks on the rounded figures, so 344 and 336 tenths both count as 34 and are level. A region
// outside the rows is reported and yields a default ranking.
LeaderAndRunnerUp PollData::rankRegion(int region, bool twoParty, const char* caller) const {
	if (!isRowWithin(region, caller)) return LeaderAndRunnerUp{};
	return rankLeaderAndRunnerUp(numPlayers,
	                             [&](int party) { return regionFigure(party, region, twoParty); });
}

int PollData::checkedRegionFigure(int party, int region, bool twoParty, const char* caller) const {
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	return regionFigure(party, region, twoParty);
}

// Checks here before regionFigure runs; the row check inside rankRegion then passes, so nothing is
// reported twice.
int PollData::regionMargin(int party, int region, bool twoParty, const char* caller) const {
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	return marginOf(rankRegion(region, twoParty, caller), party, regionFigure(party, region, twoParty));
}

// Tells how a party's gap to its rival moved. The rival is chosen from the current ranking, even
// if another party held that place before the change.
int PollData::regionMarginChange(int party, int region, bool twoParty, const char* caller) const {
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	const LeaderAndRunnerUp rank = rankRegion(region, twoParty, caller);
	// The same pairing as in marginOf: the leader is set against the runner-up, anyone else
	// against the leader.
	const int rival = party == rank.leader ? rank.runnerUp : rank.leader;
	const RidingRecord& change =
	    (twoParty ? tables->twoPartyChange : tables->regionRowChange)[static_cast<size_t>(region)];
	auto changeOf = [&change](int p) {
		// A missing rival, marked by a negative party, counts as unchanged; without this test it
		// would index before the record.
		return p < 0 ? 0 : change[riding_record::decided(p)] + change[riding_record::leaning(p)];
	};
	// A party up 12 decided and 3 leaning against a rival down 8 gives 15 + 8 = 23 tenths,
	// reported as 2. The fraction is cut, so the result can differ by one from the difference of
	// two rounded margins.
	const int tenthsOrPercent = changeOf(party) - changeOf(rival);
	return twoParty ? tenthsOrPercent : cutTenths(tenthsOrPercent);
}

int PollData::getRegionPercentage(int party, int region) const {
	return checkedRegionFigure(party, region, false, "error in PollData::getRegionPercentage");
}

int PollData::getRegionDecided(int party, int region) const {
	const char* caller = "error in PollData::getRegionDecided";
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	return roundedTenths(tables->regionRows[static_cast<size_t>(region)][riding_record::decided(party)]);
}

int PollData::getRegionLeaning(int party, int region) const {
	const char* caller = "error in PollData::getRegionLeaning";
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	return roundedTenths(tables->regionRows[static_cast<size_t>(region)][riding_record::leaning(party)]);
}

int PollData::getRegionUndecided(int region) const {
	if (!isRowWithin(region, "error in PollData::getRegionUndecided")) return 0;
	// Cut, not rounded like the party figures: 129 tenths read 12. Rounded parties and a cut
	// undecided figure need not sum to 100.
	return cutTenths(tables->regionRows[static_cast<size_t>(region)][riding_record::kUndecided]);
}

int PollData::getRegionLeader(int region) const {
	return rankRegion(region, false, "error in PollData::getRegionLeader").leader;
}
int PollData::getRegionLeaderPercentage(int region) const {
	return leaderFigure(rankRegion(region, false, "error in PollData::getRegionLeaderPercentage"));
}
int PollData::getRegionRunnerUp(int region) const {
	return rankRegion(region, false, "error in PollData::getRegionRunnerUp").runnerUp;
}
int PollData::getRegionRunnerUpPercentage(int region) const {
	return runnerUpFigure(rankRegion(region, false, "error in PollData::getRegionRunnerUpPercentage"));
}

int PollData::getRegionMargin(int party, int region) const {
	return regionMargin(party, region, false, "error in PollData::getRegionMargin");
}
int PollData::getMarginChange(int party, int region) const {
	return regionMarginChange(party, region, false, "error in PollData::getMarginChange");
}

// Grades a party's position from 0, hopeless, to 4, secure, by its margin and the undecided share.
// The arguments are region first, the reverse of getRegionMargin. The two tests that weigh the
// undecided must stay ahead of the plain margin steps, or those would settle the case first.
int PollData::getRegionStanding(int region, int party) const {
	const int margin = getRegionMargin(party, region);
	const int undecided = getRegionUndecided(region);
	// A lead of 8 with 3 undecided scores 4, since 6 is below 8; with 10 undecided it falls
	// through and scores 3.
	if (margin >= 6 && 2 * undecided < margin) return 4;
	// A gap of -5 with 8 undecided scores 0, since 4 is below 5. With 12 undecided the test fails,
	// as 6 is not below 5, and the result is 2. A gap of -8 needs at least 16 undecided to reach
	// 1.
	if (margin < -4 && undecided / 2 < -margin) return 0;
	if (margin >= 16) return 4;
	if (margin > 5) return 3;
	// Only reached with 32 or more undecided, because the earlier test has already taken every gap
	// this wide with fewer.
	if (margin < -15) return 0;
	if (margin < -5) return 1;
	// What remains are margins from -5 to 5.
	return 2;
}

// Two-party rows.

int PollData::getTwoPartyPercentage(int party, int region) const {
	return checkedRegionFigure(party, region, true, "error in PollData::getTwoPartyPercentage");
}

int PollData::getTwoPartyUndecided(int region) const {
	if (!isRowWithin(region, "error in PollData::getTwoPartyUndecided")) return 0;
	// No scaling, as two-party rows are in whole percents.
	return tables->twoPartyRows[static_cast<size_t>(region)][riding_record::kUndecided];
}

int PollData::getTwoPartyLeader(int region) const {
	return rankRegion(region, true, "error in PollData::getTwoPartyLeader").leader;
}
int PollData::getTwoPartyLeaderPercentage(int region) const {
	return leaderFigure(rankRegion(region, true, "error in PollData::getTwoPartyLeaderPercentage"));
}
int PollData::getTwoPartyRunnerUp(int region) const {
	return rankRegion(region, true, "error in PollData::getTwoPartyRunnerUp").runnerUp;
}
int PollData::getTwoPartyRunnerUpPercentage(int region) const {
	return runnerUpFigure(rankRegion(region, true, "error in PollData::getTwoPartyRunnerUpPercentage"));
}

int PollData::getTwoPartyMargin(int party, int region) const {
	return regionMargin(party, region, true, "error in PollData::getTwoPartyMargin");
}

// Needs no ranking: it is the party's own decided and leaning change in whole percents.
// getTwoPartyMarginChange is the one that compares it with a rival's.
int PollData::getTwoPartyChange(int party, int region) const {
	const char* caller = "error in PollData::getTwoPartyChange";
	if (!isPartyWithin(party, caller) || !isRowWithin(region, caller)) return 0;
	const RidingRecord& change = tables->twoPartyChange[static_cast<size_t>(region)];
	return change[riding_record::decided(party)] + change[riding_record::leaning(party)];
}

int PollData::getTwoPartyMarginChange(int party, int region) const {
	return regionMarginChange(party, region, true, "error in PollData::getTwoPartyMarginChange");
}

// Riding tables.

int PollData::ridingFigure(int party, int region, int riding, bool twoParty) const {
	const std::vector<int16_t>& table = twoParty ? tables->twoPartyRidingTable.read() : tables->ridingTable.read();
	const size_t slot =
	    (static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kRidingCells + party * 2;
	// Both cells widen to int before the addition, so the sum cannot overflow 16 bits. Riding
	// cells are whole percents and need no scaling.
	return table[slot] + table[slot + 1];
}

// Tests the riding place once before the ranking, rather than for each party in the callback.
LeaderAndRunnerUp PollData::rankRiding(int region, int riding, bool twoParty, const char* caller) const {
	if (!isRidingPlaceWithin(region, riding, caller)) return LeaderAndRunnerUp{};
	return rankLeaderAndRunnerUp(numPlayers,
	                             [&](int party) { return ridingFigure(party, region, riding, twoParty); });
}

int PollData::getRidingPercentage(int party, int region, int riding) const {
	const char* caller = "error in PollData::getRidingPercentage";
	if (!isPartyWithin(party, caller) || !isRidingPlaceWithin(region, riding, caller)) return 0;
	return ridingFigure(party, region, riding, false);
}
// The party serves directly as the slot, so it is checked against kRidingSlots, while
// getRidingPercentage checks it against numPlayers.
int PollData::getRidingDecided(int party, int region, int riding) const {
	return ridingCellOf(tables->ridingTable.read(), region, riding, party, 0, "error in PollData::getRidingDecided");
}
int PollData::getRidingLeaning(int party, int region, int riding) const {
	return ridingCellOf(tables->ridingTable.read(), region, riding, party, 1, "error in PollData::getRidingLeaning");
}
// The undecided share has a slot of its own in the riding's cells and uses only its first half.
int PollData::getRidingUndecided(int region, int riding) const {
	return ridingCellOf(tables->ridingTable.read(), region, riding, kRidingUndecided, 0,
	                    "error in PollData::getRidingUndecided");
}
int PollData::getRidingLeader(int region, int riding) const {
	return rankRiding(region, riding, false, "error in PollData::getRidingLeader").leader;
}
int PollData::getRidingLeaderPercentage(int region, int riding) const {
	return leaderFigure(rankRiding(region, riding, false, "error in PollData::getRidingLeaderPercentage"));
}
int PollData::getRidingRunnerUpPercentage(int region, int riding) const {
	return runnerUpFigure(
	    rankRiding(region, riding, false, "error in PollData::getRidingRunnerUpPercentage"));
}
// Follows the rule of marginOf: positive or 0 for the leader, 0 or below for everyone else. The
// checks run first because ridingFigure makes none.
int PollData::getRidingMargin(int party, int region, int riding) const {
	const char* caller = "error in PollData::getRidingMargin";
	if (!isPartyWithin(party, caller) || !isRidingPlaceWithin(region, riding, caller)) return 0;
	return marginOf(rankRiding(region, riding, false, caller), party,
	                ridingFigure(party, region, riding, false));
}

int PollData::getTwoPartyRidingPercentage(int party, int region, int riding) const {
	const char* caller = "error in PollData::getTwoPartyRidingPercentage";
	if (!isPartyWithin(party, caller) || !isRidingPlaceWithin(region, riding, caller)) return 0;
	return ridingFigure(party, region, riding, true);
}
int PollData::getTwoPartyRidingUndecided(int region, int riding) const {
	return ridingCellOf(tables->twoPartyRidingTable.read(), region, riding, kRidingUndecided, 0,
	                    "error in PollData::getTwoPartyRidingUndecided");
}
int PollData::getTwoPartyRidingLeader(int region, int riding) const {
	return rankRiding(region, riding, true, "error in PollData::getTwoPartyRidingLeader").leader;
}
int PollData::getTwoPartyRidingLeaderPercentage(int region, int riding) const {
	return leaderFigure(
	    rankRiding(region, riding, true, "error in PollData::getTwoPartyRidingLeaderPercentage"));
}
int PollData::getTwoPartyRidingRunnerUpPercentage(int region, int riding) const {
	return runnerUpFigure(
	    rankRiding(region, riding, true, "error in PollData::getTwoPartyRidingRunnerUpPercentage"));
}
int PollData::getTwoPartyRidingMargin(int party, int region, int riding) const {
	const char* caller = "error in PollData::getTwoPartyRidingMargin";
	if (!isPartyWithin(party, caller) || !isRidingPlaceWithin(region, riding, caller)) return 0;
	return marginOf(rankRiding(region, riding, true, caller), party,
	                ridingFigure(party, region, riding, true));
}

// Percentages and seats.

void PollData::setPercentages1stVote(std::unique_ptr<Percentages> percentages) {
	// Takes ownership and destroys the set held before, so pointers obtained from getPercentages
	// become invalid. Passing null leaves the poll without first-vote figures. The two setters
	// below work the same way.
	percentages1stVote = std::move(percentages);
}
void PollData::setPercentages2ndVote(std::unique_ptr<Percentages> percentages) {
	percentages2ndVote = std::move(percentages);
}
void PollData::setSeats(std::unique_ptr<Seats> newSeats) {
	seats = std::move(newSeats);
}

// Mode 0 chooses the first vote and 1 the second; any other mode is reported and treated as 0. A
// set that does not exist is reported too and comes back as null, which callers must test for.
const Percentages* PollData::getPercentages(int percentagesMode) const {
	if (percentagesMode != 0 && percentagesMode != 1) {
		showErrorBox("Unknown percentagesMode", "error in PollData:getPercentage ()");
		percentagesMode = 0;
	}
	const Percentages* chosen = percentagesMode == 0 ? percentages1stVote.get() : percentages2ndVote.get();
	if (chosen == nullptr)
		showErrorBox(percentagesMode == 0 ? "percentages1stVote does not exist"
		                                  : "percentages2ndVote does not exist",
		             "error in PollData:getPercentages ()");
	return chosen;
}

Percentages* PollData::getPercentages(int percentagesMode) {
	// Reuses the const version so the mode rules exist once. Casting const away is valid here
	// because this overload runs on a non-const poll and the set it owns is not const.
	return const_cast<Percentages*>(static_cast<const PollData*>(this)->getPercentages(percentagesMode));
}

// Corrects an unknown mode before passing it on, so it is reported once, under the caller's title,
// and not a second time by getPercentages.
const Percentages* PollData::chosenPercentages(int percentagesMode, const char* caller) const {
	if (percentagesMode != 0 && percentagesMode != 1) {
		showErrorBox("Unknown percentagesMode", caller);
		percentagesMode = 0;
	}
	// A snapshot never filled has none; say so rather than read through nothing.
	return getPercentages(percentagesMode);
}

// With undecidedFlag set, party is ignored. Without the chosen set the answer is 0, after the
// error box.
int PollData::getPercentage(int percentagesMode, bool isRiding, bool isRegion, int index, bool undecidedFlag,
                            int party) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	if (chosen == nullptr) return 0;
	return undecidedFlag ? chosen->getPercentageUndecided(isRiding, isRegion, index)
	                     : chosen->getPercentageTotal(isRiding, isRegion, index, party);
}

int PollData::getPercentagesLeader(int percentagesMode, bool isRiding, bool isRegion, int index) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	// A missing set answers -1, nobody, as a party number of 0 would name a real party; the totals
	// below answer 0 instead.
	return chosen == nullptr ? -1 : chosen->getLeader(isRiding, isRegion, index);
}

int PollData::getPercentagesRunnerUp(int percentagesMode, bool isRiding, bool isRegion, int index) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? -1 : chosen->getRunnerUp(isRiding, isRegion, index);
}

int PollData::getPercentagesLeaderTotal(int percentagesMode, bool isRiding, bool isRegion, int index) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? 0 : chosen->getLeaderTotal(isRiding, isRegion, index);
}

int PollData::getPercentagesRunnerUpTotal(int percentagesMode, bool isRiding, bool isRegion,
                                          int index) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? 0 : chosen->getRunnerUpTotal(isRiding, isRegion, index);
}

// Asked for a riding or the nation, it reports that and then answers for region 0 at the chosen
// mode, not with a neutral value.
int PollData::getRegionStatus(int percentagesMode, bool isRiding, bool isRegion, int region) const {
	if (isRiding || !isRegion) {
		showErrorBox("This function is currently only for regions", "error in PollData:getRegionStatus ()");
		region = 0;
	}
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? 0 : chosen->getRegionRating(region);
}

// Returns the text by value, so a missing set can give an empty string without needing an object
// to refer to.
std::string PollData::getRegionStatus_AS(int percentagesMode, bool isRiding, bool isRegion,
                                         int region) const {
	if (isRiding || !isRegion) {
		showErrorBox("This function is currently only for regions", "error in PollData:getRegionStatus ()");
		region = 0;
	}
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? std::string() : chosen->getRegionStatusText(region);
}

std::string PollData::getNationalStatus_AS(int percentagesMode) const {
	const Percentages* chosen = chosenPercentages(percentagesMode, "error in PollData:getPercentage ()");
	return chosen == nullptr ? std::string() : chosen->getNationalStatusText();
}

// Skips an absent set without a report, unlike the getters, so it can be called on a poll that has
// only one kind of vote. The names are indexed by party.
void PollData::setRegionStatuses(const std::vector<std::string>& names) {
	if (percentages1stVote) percentages1stVote->setRegionStatuses(names);
	if (percentages2ndVote) percentages2ndVote->setRegionStatuses(names);
}

void PollData::setNationalStatus(const std::vector<std::string>& names) {
	if (percentages1stVote) percentages1stVote->setNationalStatus(names);
	if (percentages2ndVote) percentages2ndVote->setNationalStatus(names);
}

// Scores how strong a party stands as a rival. In a single region the leader gets 100 and everyone
// else 50. For the extra row behind the regions, the score averages its standing over the regions
// marked in regionMask, which must then hold numRegions entries.
int PollData::getCompetitorScore(int region, const int32_t* regionMask, int party) const {
	const char* caller = "error in PollData::getCompetitorScore";
	if (!isRowWithin(region, caller)) return 0;
	if (region < numRegions) return getRegionLeader(region) == party ? 100 : 50;
	int points = 0, regionsCounted = 0;
	for (int r = 0; r < numRegions; ++r) {
		// Without a mask no region counts, and the score ends up 0.
		if (regionMask == nullptr || regionMask[r] == 0) continue;
		++regionsCounted;
		LeaderAndRunnerUp rank = rankRegion(r, false, caller);
		// Leading earns 2 points and second place 1. The else keeps a party from collecting both
		// in one region.
		if (rank.leader == party)
			points += 2;
		else if (rank.runnerUp == party)
			points += 1;
	}
	// A party that runs in no region has no rival standing to score.
	if (regionsCounted == 0) return 0;
	// Two points per region times 50 makes 100 for a party leading everywhere. Three points over
	// four regions give 150 / 4, so 37. Multiplying before dividing keeps the fraction from being
	// lost early.
	return points * 50 / regionsCounted;
}

// Gives for every party what getCompetitorScore gives for one, but ranks each region once instead
// of once per party. The two must keep the same rules. A bad region leaves all scores at 0.
auto PollData::getCompetitorScores(int region, const int32_t* regionMask) const -> std::array<int, kMaxParties> {
	const char* caller = "error in PollData::getCompetitorScore";
	std::array<int, kMaxParties> scores{};
	if (!isRowWithin(region, caller)) return scores;
	if (region < numRegions) {
		const int leader = getRegionLeader(region);
		// Fills all kMaxParties entries, so slots beyond numPlayers also read 50 here.
		for (int party = 0; party < kMaxParties; ++party)
			scores[static_cast<size_t>(party)] = leader == party ? 100 : 50;
		return scores;
	}
	std::array<int, kMaxParties> points{};
	int regionsCounted = 0;
	for (int r = 0; r < numRegions; ++r) {
		if (regionMask == nullptr || regionMask[r] == 0) continue;
		++regionsCounted;
		const LeaderAndRunnerUp rank = rankRegion(r, false, caller);
		// A place nobody takes is negative and must not be used as an index into points.
		if (rank.leader >= 0 && rank.leader < kMaxParties) points[static_cast<size_t>(rank.leader)] += 2;
		// Leaving out a runner-up equal to the leader matches the else branch in
		// getCompetitorScore.
		if (rank.runnerUp >= 0 && rank.runnerUp < kMaxParties && rank.runnerUp != rank.leader)
			points[static_cast<size_t>(rank.runnerUp)] += 1;
	}
	if (regionsCounted == 0) return scores;
	// A party that was first or second in no counted region has no points and scores 0, not the 50
	// of the single-region case.
	for (int party = 0; party < kMaxParties; ++party)
		scores[static_cast<size_t>(party)] = points[static_cast<size_t>(party)] * 50 / regionsCounted;
	return scores;
}

// Save and load.

void PollData::save(SaveLines lines) const {
	// The order of the calls below is the file format. A field moved, added or removed here needs
	// the same step in load, or each later line is read as something else.
	const Tables& t = *tables;
	saveIntTable(lines, t.previousRegionLeader.data(), kRows);
	// load takes these four by position, at index to index + 3, and needs the region count before
	// it reaches the riding tables.
	for (int value : {numPlayers, numRegions, daysSinceLastPoll, numRidings})
		lines.number(value);
	saveIntTable(lines, t.partyOrder.data(), kMaxParties);
	saveRows(lines, kRows, riding_record::kCells, recordRows(t.regionRows));
	saveRows(lines, kRows, riding_record::kCells, recordRows(t.regionRowChange));
	// Same shape as saveRows, written out by hand because the cells are floats and go out as text.
	lines.number(kRows);
	for (int row = 0; row < kRows; ++row) {
		lines.number(kReservedReals);
		for (int cell = 0; cell < kReservedReals; ++cell)
			lines.push_back(floatToStr(t.reservedReals[static_cast<size_t>(row) * kReservedReals + cell]));
	}
	saveTexts(lines, t.regionCommentary);
	saveIntTable(lines, t.regionStatus.data(), kRows);
	saveRows(lines, kMaxRegions, kSeatSlots, seatRows(t.projectedSeats));
	saveRows(lines, kMaxRegions, kSeatSlots, seatRows(t.projectedSeatsChange));
	saveRows(lines, kMaxRegions, kSeatSlots, seatRows(t.reservedSeatsA));
	saveRows(lines, kMaxRegions, kSeatSlots, seatRows(t.reservedSeatsB));
	saveRows(lines, kRows, riding_record::kCells, recordRows(t.twoPartyRows));
	saveRows(lines, kRows, riding_record::kCells, recordRows(t.twoPartyChange));
	// The only tables whose length in the file depends on the poll's region count.
	saveRidingTable(lines, t.ridingTable.read(), numRegions);
	saveRidingTable(lines, t.twoPartyRidingTable.read(), numRegions);
	saveTexts(lines, t.twoPartyCommentary);
	saveIntTable(lines, t.twoPartyStatus.data(), kRows);
	// Each of the three takes either its object's own lines or the single absent mark, so load
	// always finds a place for it.
	saveOptional(lines, percentages1stVote);
	saveOptional(lines, percentages2ndVote);
	saveOptional(lines, seats);
}

int PollData::load(const SaveText& lines, int index) {
	// Everything is read into a separate poll, so a failure partway leaves this one exactly as it
	// was.
	PollData loaded;
	Tables& t = *loaded.tables;
	// A region's leader at the poll before, a party slot (0 before any poll names one).
	index = loadIntTableInRange(lines, index, t.previousRegionLeader.data(), kRows, -1, kMaxParties - 1,
	                            "previous region leaders");
	// These ranges match the table capacities. Later index checks rely on the counts and would let
	// a larger one reach past the arrays.
	loaded.numPlayers = readIntInRange(lines, index, 0, kMaxParties, "party count");
	loaded.numRegions = readIntInRange(lines, index + 1, 0, kMaxRegions, "region count");
	constexpr FigureRange kDays = figureRanges::kDaysSinceLastPoll;
	loaded.daysSinceLastPoll = readIntInRange(lines, index + 2, kDays.lowest, kDays.highest, kDays.what);
	loaded.numRidings =
	    readIntInRange(lines, index + 3, 0, kMaxRegions * kMaxRidingsPerRegion, "riding count");
	index += 4;
	// A slot's party, or the mark of a slot never filled.
	index = loadIntTableInRange(lines, index, t.partyOrder.data(), kMaxParties, kNeverFilled, kMaxParties - 1,
	                            "party order");
	index = loadRows(lines, index, kRows, riding_record::kCells, recordRows(t.regionRows), "region rows");
	index = loadRows(lines, index, kRows, riding_record::kCells, recordRows(t.regionRowChange),
	                 "region row change");
	// Counts are checked per table and per row as in loadRows, but the floats themselves are not
	// held to a range.
	index = readExactCount(lines, index, kRows, "reserved reals");
	for (int row = 0; row < kRows; ++row) {
		index = readExactCount(lines, index, kReservedReals, "reserved reals");
		for (int cell = 0; cell < kReservedReals; ++cell)
			t.reservedReals[static_cast<size_t>(row) * kReservedReals + cell] =
			    readSingleFloat(lines, index++);
	}
	index = loadTexts(lines, index, t.regionCommentary, "region commentary");
	// Statuses outside the range from tie to stronghold are refused. The row figures above are
	// held only to the wider kSavedFigureLimit.
	index = loadIntTableInRange(lines, index, t.regionStatus.data(), kRows, Percentages::kLowestRaceStatus,
	                            Percentages::kHighestRaceStatus, "region status");
	index = loadRows(lines, index, kMaxRegions, kSeatSlots, seatRows(t.projectedSeats), "projected seats");
	index = loadRows(lines, index, kMaxRegions, kSeatSlots, seatRows(t.projectedSeatsChange),
	                 "projected seat change");
	index =
	    loadRows(lines, index, kMaxRegions, kSeatSlots, seatRows(t.reservedSeatsA), "reserved seat table");
	index =
	    loadRows(lines, index, kMaxRegions, kSeatSlots, seatRows(t.reservedSeatsB), "reserved seat table");
	index =
	    loadRows(lines, index, kRows, riding_record::kCells, recordRows(t.twoPartyRows), "two-party rows");
	index = loadRows(lines, index, kRows, riding_record::kCells, recordRows(t.twoPartyChange),
	                 "two-party change");
	// The default poll began with empty riding tables; this gives them the length that belongs to
	// the region count just read. write() is needed as the table is filled in place.
	index = loadRidingTable(lines, index, t.ridingTable.write(), loaded.numRegions, "riding table");
	index = loadRidingTable(lines, index, t.twoPartyRidingTable.write(), loaded.numRegions, "two-party riding table");
	index = loadTexts(lines, index, t.twoPartyCommentary, "two-party commentary");
	index = loadIntTableInRange(lines, index, t.twoPartyStatus.data(), kRows, Percentages::kLowestRaceStatus,
	                            Percentages::kHighestRaceStatus, "two-party status");
	// Must follow the order in save: the absent mark is the same for all three, so swapped calls
	// would not be told apart by it.
	index = loadOptional(lines, index, loaded.percentages1stVote);
	index = loadOptional(lines, index, loaded.percentages2ndVote);
	index = loadOptional(lines, index, loaded.seats);
	*this = std::move(loaded);
	// The first line after this poll, where the caller goes on reading.
	return index;
}
