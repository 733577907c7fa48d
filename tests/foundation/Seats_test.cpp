#include "foundation/Seats.h"

#include "foundation/Percentages.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int kParties = 4;
// Region 0 has ridings 0..2, region 1 ridings 3..4.
const int32_t kPerRegion[2] = {3, 2};

// First-vote figures with the given riding totals (decided only; leaning adds the same way).
Percentages figures(const std::vector<std::vector<int>>& totals) {
	Percentages p(static_cast<int>(totals.size()), 2, kParties, nullptr, kPerRegion);
	for (size_t riding = 0; riding < totals.size(); ++riding)
		for (int party = 0; party < kParties; ++party) {
			p.setRidingDecided(static_cast<int>(riding), party,
			                   totals[riding][static_cast<size_t>(party)] - 1);
			p.setRidingLeaning(static_cast<int>(riding), party, 1);
		}
	return p;
}

const std::vector<std::vector<int>> kTotals = {
    {30, 45, 45, 0},  // a tie for first: undecided
    {0, 0, 0, 0},     // nobody has support: undecided
    {40, 20, 40, 50}, // the last party wins; the earlier tie is cleared
    {10, 60, 5, 5},   // party 1
    {70, 10, 5, 5},   // party 0
};
} // namespace

// Each riding's winner, the party with the highest total alone, or none (-1) on ties at the top and
// with nobody above 0; below the top, after zeros and with negative totals. Flagged all at once and a
// riding at a time, the seats are the same.
TEST(Seats, RidingWinnersAreTheHighestTotalAlone) {
	struct Case {
		std::vector<int> totals;
		int winner;
	};
	const std::vector<Case> cases = {
	    {{30, 45, 45, 0}, -1},  {{0, 0, 0, 0}, -1},   {{40, 20, 40, 50}, 3}, {{10, 60, 5, 5}, 1},
	    {{70, 10, 5, 5}, 0},    {{0, 0, 7, 0}, 2},    {{5, 5, 5, 5}, -1},    {{9, 9, 3, 9}, -1},
	    {{-4, 0, -2, 0}, -1},   {{-4, -1, -2, -3}, -1}, {{3, 8, 8, 9}, 3},   {{8, 8, 9, 9}, -1},
	    {{0, 20, 0, 20}, -1},   {{1, -1, 1, 0}, -1},  {{60, 1, 60, 61}, 3},
	};
	ErrorBoxCapture boxes;
	const int ridings = static_cast<int>(cases.size());
	const int32_t perRegion[2] = {8, 7};
	Percentages p(ridings, 2, kParties, nullptr, perRegion);
	for (int riding = 0; riding < ridings; ++riding)
		for (int party = 0; party < kParties; ++party) {
			p.setRidingDecided(riding, party, cases[static_cast<size_t>(riding)].totals[static_cast<size_t>(party)] - 1);
			p.setRidingLeaning(riding, party, 1);
		}
	Seats atOnce(kParties, ridings, 2, perRegion);
	atOnce.setRidingWinners(p);
	Seats byRow(kParties, ridings, 2, perRegion);
	for (int riding = 0; riding < ridings; ++riding) {
		std::vector<int32_t> decided, leaning;
		for (int party = 0; party < kParties; ++party) {
			decided.push_back(p.getRidingDecided(riding, party));
			leaning.push_back(p.getRidingLeaning(riding, party));
		}
		byRow.setRidingWinnersRow(riding, decided.data(), leaning.data());
	}
	byRow.countSeats();
	EXPECT_EQ(atOnce, byRow);
	for (int riding = 0; riding < ridings; ++riding) {
		const int winner = cases[static_cast<size_t>(riding)].winner;
		EXPECT_EQ(atOnce.isRidingUndecided(riding), winner == -1) << riding;
		for (int party = 0; party < kParties; ++party)
			EXPECT_EQ(atOnce.hasWonRiding(riding, party), party == winner) << riding << " " << party;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Seats, FirstPastThePostByRidingRegionAndNation) {
	ErrorBoxCapture boxes;
	Seats seats(kParties, 5, 2, kPerRegion);
	seats.setRidingWinners(figures(kTotals));
	struct RidingCase {
		int riding;
		std::vector<int> flags;
	};
	const RidingCase ridings[] = {
	    {0, {0, -1, -1, 0}}, {1, {-1, -1, -1, -1}}, {2, {0, 0, 0, 1}}, {3, {0, 1, 0, 0}}, {4, {1, 0, 0, 0}}};
	for (const RidingCase& c : ridings)
		for (int party = 0; party < kParties; ++party) {
			EXPECT_EQ(seats.hasWonRiding(c.riding, party), c.flags[static_cast<size_t>(party)] == 1)
			    << "riding " << c.riding << " party " << party;
			EXPECT_EQ(seats.isRidingUndecided(c.riding), c.riding < 2) << "riding " << c.riding;
		}
	EXPECT_EQ(seats.getSeatsByRegion(0, 3), 1);
	EXPECT_EQ(seats.getSeatsByRegion(0, 1), 0);
	EXPECT_EQ(seats.getSeatsByRegion(1, 1), 1);
	EXPECT_EQ(seats.getUndecidedSeatsByRegion(0), 2);
	EXPECT_EQ(seats.getUndecidedSeatsByRegion(1), 0);
	EXPECT_EQ(seats.getUndecidedSeatsByNation(), 2);
	// Riding 2 to party 3, riding 3 to party 1, riding 4 to party 0; party 2 wins nothing.
	EXPECT_EQ((std::vector<int>{seats.getSeatsByNation(0), seats.getSeatsByNation(1),
	                            seats.getSeatsByNation(2), seats.getSeatsByNation(3)}),
	          (std::vector<int>{1, 1, 0, 1}));
	EXPECT_EQ(seats.getRegionTotalSeats(0), 3);
	EXPECT_EQ(seats.getTotalSeats(), 5);
	EXPECT_EQ(seats.getFirstRidingOfRegion(1), 3);

	int32_t winners[kParties] = {9, 9, 9, 9};
	seats.getRegionWinners(1, winners);
	EXPECT_EQ(std::vector<int32_t>(winners, winners + kParties), (std::vector<int32_t>{-1, -1, 0, 0}));
	Seats empty(kParties, 5, 2, kPerRegion);
	empty.getRegionWinners(0, winners);
	EXPECT_EQ(std::vector<int32_t>(winners, winners + kParties), (std::vector<int32_t>{-1, -1, -1, -1}));

	// Decided and leaning figures at the top of the int range are added without wrapping.
	Percentages huge(5, 2, kParties, nullptr, kPerRegion);
	huge.setRidingDecided(0, 0, 2147483647.0);
	huge.setRidingLeaning(0, 0, 1);
	huge.setRidingDecided(0, 1, 2147483647.0);
	seats.setRidingWinners(huge);
	EXPECT_TRUE(seats.hasWonRiding(0, 0));
	EXPECT_FALSE(seats.isRidingUndecided(0));
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Seats, MajorityAndChangesSinceTheBaseline) {
	for (auto [seats, needed] : {std::pair{338, 170}, {1, 1}, {101, 51}, {100, 51}, {307, 154}})
		EXPECT_EQ(Seats::computeMajority(seats), needed) << seats;

	Seats seats(kParties, 5, 2, kPerRegion);
	EXPECT_EQ(seats.getSeatsNeededForMajority(), 3);
	Percentages first = figures(kTotals);
	seats.setRidingWinners(first);
	// No baseline yet: every change reads the count + 1.
	EXPECT_EQ(seats.getChangeSeatsByNation(0), 2);
	EXPECT_EQ(seats.getChangeSeatsByRegionUndecided(0), 3);
	seats.setBaselineFirstPastPost(first);
	for (int party = 0; party < kParties; ++party) {
		EXPECT_EQ(seats.getChangeSeatsByNation(party), 0);
		EXPECT_EQ(seats.getChangeSeatsByRegion(0, party), 0);
	}
	EXPECT_EQ(seats.getChangeSeatsByNationUndecided(), 0);

	// Party 1 takes the tied riding 0 and riding 4.
	std::vector<std::vector<int>> later = kTotals;
	later[0] = {30, 46, 45, 0};
	later[4] = {10, 70, 5, 5};
	seats.setRidingWinners(figures(later));
	EXPECT_EQ(seats.getChangeSeatsByRegion(0, 1), 1);
	EXPECT_EQ(seats.getChangeSeatsByRegionFirstPastPostUndecided(0), -1);
	EXPECT_EQ(seats.getChangeSeatsByRegion(1, 0), -1);
	EXPECT_EQ(seats.getChangeSeatsByNation(1), 2);
	EXPECT_EQ(seats.getChangeSeatsByNationUndecided(), -1);
}

TEST(Seats, MismatchedFiguresAndBadIndexesStayInsideTheTables) {
	ErrorBoxCapture boxes;
	Seats seats(kParties, 5, 2, kPerRegion);
	seats.setRidingWinners(figures(kTotals));
	const Seats before = seats;
	seats.setRidingWinners(figures({{1, 2, 3, 4}}));
	EXPECT_EQ(seats, before) << "figures of another size change nothing";
	EXPECT_FALSE(seats.hasWonRiding(5, 0));
	EXPECT_EQ(seats.getSeatsByRegion(2, 0), 0);
	EXPECT_EQ(seats.getSeatsByNation(4), 0);
	EXPECT_EQ(boxes.count(), 4u);

	// Ridings per region that add up to more than the ridings are counted only up to them.
	const int32_t tooMany[2] = {3, 4};
	Seats overlong(kParties, 5, 2, tooMany);
	overlong.setRidingWinners(figures(kTotals));
	EXPECT_EQ(overlong.getUndecidedSeatsByRegion(1), 0);
	EXPECT_EQ(overlong.getSeatsByRegion(1, 0), 1);
}

TEST(Seats, SaveLoadAndCopy) {
	ErrorBoxCapture boxes;
	Seats original(kParties, 5, 2, kPerRegion);
	Percentages first = figures(kTotals);
	original.setRidingWinners(first);
	original.setBaselineFirstPastPost(first);
	LineList lines;
	original.save(lines);
	EXPECT_EQ(lines[0], "0");
	EXPECT_EQ(lines[1], "20");
	Seats loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, original);

	Seats copy(kParties, 5, 2, kPerRegion);
	original.copyTo(copy);
	EXPECT_EQ(copy, original);
	Seats otherSize(kParties, 4, 2, kPerRegion);
	original.copyTo(otherSize);
	EXPECT_FALSE(otherSize.hasWonRiding(3, 1));
	EXPECT_EQ(boxes.count(), 1u);

	expectEveryTruncationFails(lines, [](const LineList& cut, int at) { return Seats().load(cut, at); });
	// The winner table's count must be ridings x parties, known only from the sizes after it.
	LineList wrongCount = lines;
	wrongCount.erase(wrongCount.begin() + 2);
	wrongCount[1] = "19";
	EXPECT_THROW(Seats().load(wrongCount, 0), FileError);
	LineList hugeCount = lines;
	hugeCount[1] = "999999999";
	EXPECT_THROW(Seats().load(hugeCount, 0), FileError);

	// Seat figures are differenced against their baselines: none may lie beyond any seat count.
	const int lastLine = static_cast<int>(lines.size()) - 1;
	ASSERT_EQ(lines[22], "8") << "the region seat table follows the 20 winners";
	for (auto [line, value] : {std::pair{2, "2147483647"}, std::pair{23, "-2147483648"},
	                           std::pair{lastLine, "7701"}, std::pair{lastLine, "-2"}})
		expectEditFailsAtItsLine(lines, line, value,
		                         [](const LineList& l, int i) { return Seats().load(l, i); });
}
