/*
 * Exercises the headquarters' command points (CP), riding targeting, crusader creation and its
 * saved block. Most tests start from the small HQ that makeHQ builds, drive it through public
 * calls and direct writes to its fields, then compare counters or whole objects. CP use is a
 * running total checked against a stored capacity, while targeting keeps both a live state and the
 * state last stored. The save tests write the HQ to a list of lines, then load that list as it
 * stands, cut short or with one line changed.
 */
#include "campaign/Hq.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// A human party's headquarters of three regions with capacity 5: leadership 3, base CP 5,
// established 5, morale 0.
std::unique_ptr<HQ> makeHQ() {
	auto hq = std::make_unique<HQ>(3, 5, -1);
	hq->howEstablished = 5;
	hq->regionCount = 3;
	// The sizes are chosen for their edges. Region 1 has 2 ridings, so index 5 lies inside the
	// table but outside the region, and region 2 has 110, so its last riding, 109, is also the
	// last column of the table.
	hq->seatsPerRegion[0] = 4;
	hq->seatsPerRegion[1] = 2;
	hq->seatsPerRegion[2] = 110;
	// The capacity is a stored figure that does not follow the fields it is made from, so it is
	// worked out again once the establishment is set: (3 - 3) + 5 + (5 - 5) + 0 = 5. Without this
	// line it would still be the 1 a new HQ starts with.
	hq->cpCapacity = hq->computeCPCapacity();
	return hq;
}
} // namespace

TEST(HQ, CapacityFromLeadershipBaseEstablishmentAndMorale) {
	struct Case {
		int leadership, baseCP, howEstablished, morale, expected;
	};
	// Each result is (leadership - 3) + base CP + (establishment - 5) + morale, held to at least
	// 1. For {5, 6, 4, 2} that is 2 + 6 - 1 + 2 = 9; for {3, 5, 5, -6} it is 0 + 5 + 0 - 6 = -1,
	// which becomes 1.
	const Case cases[] = {
	    {1, 5, 1, -4, 1}, // -5 held at the minimum of 1
	    {3, 5, 5, 0, 5},  {5, 6, 4, 2, 9}, {3, 0, 5, 0, 1}, {3, 5, 5, -6, 1},
	};
	for (const Case& c : cases) {
		HQ hq(3, c.baseCP, 2);
		hq.leadership = c.leadership;
		hq.howEstablished = c.howEstablished;
		hq.setMorale(c.morale);
		EXPECT_EQ(hq.computeCPCapacity(), c.expected)
		    << c.leadership << " " << c.baseCP << " " << c.howEstablished << " " << c.morale;
	}
	HQ fresh(3, 5, -1);
	EXPECT_EQ(fresh.cpCapacity, 1) << "built before how-established is known";
	EXPECT_EQ(fresh.cpUsed, 0);
	EXPECT_EQ(fresh.getLeadershipModifier(), 0);
}

// The sequences a player can make in one turn, each step with the result it must give.
TEST(HQ, CommandPointSequencesInOneTurn) {
	// Afford only asks and must leave the use alone, Spend and Refund go through the HQ's own
	// checks, and AddDirectly raises the use with no check, which is how it can pass the capacity.
	enum Op { Afford, Spend, Refund, AddDirectly };
	struct Step {
		Op op;
		int n;
		bool partial;
		int expected; // the call's result (AddDirectly: ignored)
	};
	struct Case {
		const char* name;
		int startUsed;
		std::vector<Step> steps;
		int endUsed;
		int endLeft;
	};
	const Case cases[] = {
	    {"spend, undo, spend again",
	     0,
	     {{Afford, 3, false, 3},
	      {Spend, 3, false, 3},
	      {Refund, 3, false, 3},
	      {Afford, 3, false, 3},
	      {Spend, 3, false, 3}},
	     3,
	     2},
	    {"spend everything exactly",
	     1,
	     {{Spend, 4, false, 4}, {Afford, 1, false, 0}, {Spend, 1, false, 0}},
	     5,
	     0},
	    {"more than is left is refused whole", 3, {{Afford, 3, false, 0}, {Spend, 3, false, 0}}, 3, 2},
	    {"partial takes what is left",
	     3,
	     {{Afford, 3, true, 2}, {Spend, 3, true, 2}, {Spend, 1, true, 0}},
	     5,
	     0},
	    {"activity beyond capacity, then every test refuses",
	     4,
	     {{AddDirectly, 3, false, 0},
	      {Afford, 1, false, 0},
	      {Afford, 1, true, 0},
	      {Spend, 1, false, 0},
	      {Spend, 2, true, 0}},
	     7,
	     -2},
	    {"refund of the over-commitment",
	     4,
	     {{AddDirectly, 3, false, 0}, {Refund, 3, false, 3}, {Spend, 1, false, 1}},
	     5,
	     0},
	    {"a second refund of one choice gives nothing back",
	     0,
	     {{Spend, 2, false, 2}, {Refund, 2, false, 2}, {Refund, 2, false, 0}},
	     0,
	     5},
	    {"a refund larger than the use stops at zero",
	     1,
	     {{Refund, 3, false, 1}, {Refund, 1, false, 0}},
	     0,
	     5},
	    {"zero and negative amounts do nothing",
	     2,
	     {{Afford, 0, false, 0},
	      {Spend, 0, false, 0},
	      {Afford, -1, true, 0},
	      {Spend, -2, false, 0},
	      {Refund, -2, false, 0}},
	     2,
	     3},
	    {"huge amounts are refused", 0, {{Afford, INT32_MAX, false, 0}, {Spend, INT32_MAX, false, 0}}, 0, 5},
	};
	for (const Case& c : cases) {
		// Every case gets its own HQ, so use left over from one sequence cannot change the next.
		// The capacity is asserted first because all the expected results assume 5.
		auto hq = makeHQ();
		ASSERT_EQ(hq->cpCapacity, 5);
		hq->cpUsed = c.startUsed;
		int stepNumber = 0;
		for (const Step& s : c.steps) {
			++stepNumber;
			switch (s.op) {
			case Afford:
				EXPECT_EQ(hq->getAffordableCP(s.n, s.partial), s.expected)
				    << c.name << " step " << stepNumber;
				break;
			case Spend:
				EXPECT_EQ(hq->spendCP(s.n, s.partial), s.expected) << c.name << " step " << stepNumber;
				break;
			case Refund:
				EXPECT_EQ(hq->refundCP(s.n), s.expected) << c.name << " step " << stepNumber;
				break;
			case AddDirectly:
				hq->cpUsed += s.n;
				break;
			}
			// Checked after each step and not just at the end, so a refund that took the use below
			// zero could not be hidden by a later spend.
			EXPECT_GE(hq->cpUsed, 0) << c.name << " step " << stepNumber;
		}
		EXPECT_EQ(hq->cpUsed, c.endUsed) << c.name;
		// What is left is capacity minus use and is not held at zero: with 7 used of 5 it is -2.
		// The over-commitment must stay visible, or a refund of 3 would seem to free 3 CP when it
		// frees only 1.
		EXPECT_EQ(hq->getCPLeft(), c.endLeft) << c.name;
	}
}

TEST(HQ, TargetingBuildUpAndToggles) {
	auto hq = makeHQ();
	hq->toggleTargeting(0, 1);
	EXPECT_TRUE(hq->isTargeting(0, 1));
	EXPECT_FALSE(hq->isTargeted(0, 1));
	// A newly targeted riding needs three daily advances. The fifth entry repeats the zero to show
	// that further advances leave a finished riding as it is.
	const int expectedDays[] = {3, 2, 1, 0, 0};
	for (int day = 0; day < 5; ++day) {
		EXPECT_EQ(hq->getDaysUntilTargeted(0, 1), expectedDays[day]) << day;
		EXPECT_EQ(hq->isTargetingComplete(0, 1), day >= 3) << day;
		// A riding is counted either as being targeted or as targeted, never as both: it moves
		// from the first count to the second on day 3.
		EXPECT_EQ(hq->getNumSeatsBeingTargeted(0), day < 3 ? 1 : 0) << day;
		EXPECT_EQ(hq->getNumTargetedSeats(0), day >= 3 ? 1 : 0) << day;
		hq->advanceTargeting();
		// Storing follows the advance, so the stored copy holds the state after the day's
		// progress. That copy is what switching targeting off and on again brings back.
		hq->storeTargetingState();
	}
	EXPECT_EQ(hq->targeting[0][1], 1) << "a targeted riding stays targeted";

	// Off and on in one turn brings back the state of the last day; a riding that was off starts over.
	hq->toggleFootSoldierHelp(0, 1);
	hq->toggleTargeting(0, 1);
	EXPECT_FALSE(hq->isTargeting(0, 1));
	EXPECT_FALSE(hq->isHelpingFootSoldiers(0, 1)) << "switching targeting off ends the help";
	hq->toggleTargeting(0, 1);
	EXPECT_TRUE(hq->isTargeted(0, 1));
	// This riding is advanced once but not stored. Its live state has moved on, yet off and on
	// gives 3 days again, which shows that the toggle restores the stored state and not the live
	// one.
	hq->toggleTargeting(0, 2);
	hq->advanceTargeting();
	hq->toggleTargeting(0, 2);
	hq->toggleTargeting(0, 2);
	EXPECT_EQ(hq->getDaysUntilTargeted(0, 2), 3) << "nothing stored for it yet";

	// Help is switched on before targeting here, the reverse of the order used for riding (0, 1),
	// so neither switch depends on the other having come first.
	hq->toggleFootSoldierHelp(1, 0);
	hq->toggleTargeting(1, 0);
	hq->toggleFootSoldierHelp(1, 0);
	EXPECT_TRUE(hq->isTargeting(1, 0)) << "switching help off leaves targeting on";
	EXPECT_FALSE(hq->isHelpingFootSoldiers(1, 0));
}

TEST(HQ, TargetingPoints) {
	auto hq = makeHQ();
	hq->howEstablished = 3;
	hq->changeTargetingCP(2);
	// Each targeting CP is worth 10 points and the establishment adds its own value: 3 + 2 x 10 =
	// 23.
	EXPECT_EQ(hq->getTotalTargetingPoints(), 23);
	hq->toggleTargeting(0, 0);
	hq->toggleTargeting(2, 109);
	hq->toggleFootSoldierHelp(2, 109);
	hq->toggleFootSoldierHelp(1, 1); // help without targeting still uses a point
	// Outside the region's ridings: kept in the table but not counted.
	hq->toggleTargeting(1, 5);
	// Targeting and help cost a point each, even in the same riding: (0, 0) takes one, (2, 109)
	// two and (1, 1) one. Riding 5 of region 1 adds none, as that region has only 2.
	EXPECT_EQ(hq->getUsedTargetingPoints(), 4);
	EXPECT_EQ(hq->getTargetingPointsLeft(), 19);
	EXPECT_TRUE(hq->hasTargetingPointsLeft());

	hq->changeTargetingCP(-2);
	// Giving up the CP does not cancel targeting already chosen. The total falls to 3 while 4
	// points stay in use, so the balance is -1 and both tests for free points must refuse.
	EXPECT_EQ(hq->getTargetingPointsLeft(), -1);
	EXPECT_FALSE(hq->hasTargetingPointsLeft());
	EXPECT_FALSE(hq->hasTargetingPointsForFootSoldierHelp());
	hq->changeTargetingCP(-1);
	EXPECT_EQ(hq->getTargetingCP(), 0) << "no targeting CP below zero";
}

TEST(HQ, RidingOutsideTablesReportsAndFallsBack) {
	ErrorBoxCapture boxes;
	auto hq = makeHQ();
	// A full copy, so the comparison below catches a stray write anywhere in the HQ and not only
	// in the riding tables.
	HQ before = *hq;
	hq->toggleTargeting(70, 0);
	hq->toggleFootSoldierHelp(0, 110);
	EXPECT_FALSE(hq->isTargeting(-1, 0));
	EXPECT_FALSE(hq->isHelpingFootSoldiers(0, -1));
	EXPECT_EQ(hq->getDaysUntilTargeted(99, 99), 0);
	EXPECT_EQ(hq->getNumTargetedSeats(70), 0);
	EXPECT_TRUE(*hq == before);
	// One report for each of the six calls above, queries included. The valid indices are 0 to 69
	// for regions and 0 to 109 for ridings, so 70 and 110 are the first values past the end.
	ASSERT_EQ(boxes.count(), 6u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in HQ::toggleTargeting");
	EXPECT_EQ(boxes.boxes()[0].text, "riding 0 of region 70 is outside the tables");

	// Counts stored beyond the tables are held to them.
	hq->regionCount = 500;
	hq->seatsPerRegion[0] = 1000;
	// The last riding of a row is still counted once when the stored counts claim 500 regions of
	// 1000 ridings, so the counting loops stop at the table's edge and do not skip the region.
	hq->toggleTargeting(0, 109);
	EXPECT_EQ(hq->getUsedTargetingPoints(), 1);
	EXPECT_EQ(hq->getNumSeatsBeingTargeted(0), 1);
}

TEST(HQ, CrusaderBuildThroughHQ) {
	auto hq = makeHQ();
	// A pool of one name makes the new crusader's name predictable.
	hq->crusaders.setNamePool({"Ann"});
	ASSERT_TRUE(hq->crusaders.toggleCreateCrusader());
	ASSERT_EQ(hq->spendCP(hq->crusaders.getCreationCPPerTurn(), false), 1);
	int joinedOnDay = 0;
	// The loop ends on the first day that reports a new crusader. If none joins within ten days,
	// joinedOnDay stays 0 and the check below fails.
	for (int day = 1; day <= 10 && !joinedOnDay; ++day)
		if (hq->advanceCrusaderCreation()) joinedOnDay = day;
	EXPECT_EQ(joinedOnDay, 10);
	EXPECT_EQ(hq->crusaders.getCrusaderName(0), "Ann");
}

TEST(HQ, SaveLoadRoundTrip) {
	auto hq = makeHQ();
	hq->setMorale(-2);
	hq->cpUsed = 4;
	hq->spareText1 = "first spare";
	hq->spareText2 = "spare words";
	hq->crusaders.setNamePool({"Ann", "Bo"});
	hq->crusaders.addCrusader();
	hq->crusaders.toggleCreateCrusader();
	hq->toggleTargeting(0, 3);
	hq->advanceTargeting();
	hq->storeTargetingState();
	hq->toggleTargeting(2, 109);
	hq->toggleFootSoldierHelp(1, 1);
	hq->changeTargetingCP(3);
	// The HQ has only 3 regions in play, but all 70 riding counts are saved; a value in the last
	// slot shows that the unused ones survive too.
	hq->seatsPerRegion[69] = 7;

	LineList lines{"before"};
	hq->save(lines);
	// After the leading line come 6 figures and 2 more lines, three tables, 2 lines, the riding
	// counts with their own count line (1 + 70), and 2 closing lines. The crusader block is saved
	// separately to learn its length, so this sum does not depend on that block's layout.
	EXPECT_EQ(
	    lines.size(), 1u + 6 + 2 + 3 * (1 + 70 * 111) + 2 + 71 + 2 + [&] {
		    LineList box;
		    hq->crusaders.save(box);
		    return box.size();
	    }());
	lines.push_back("after");
	auto loaded = std::make_unique<HQ>();
	// Loading starts after the "before" line and returns the index of the first line it did not
	// read, here that of "after". An entity saved next in the same list relies on this.
	EXPECT_EQ(loaded->load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_TRUE(*loaded == *hq);
	EXPECT_EQ(loaded->getDaysUntilTargeted(0, 3), 2);
	EXPECT_EQ(loaded->crusaders.getCrusaderName(0), "Ann");
}

TEST(HQ, DamagedSaveFailsWithReadError) {
	auto hq = makeHQ();
	hq->crusaders.addCrusader();
	LineList lines;
	hq->save(lines);
	// Eight lines and the crusader block stand before the first table. All positions below are
	// built on this index, so a change to the saved layout must be carried into these sums.
	const size_t firstTable = 8 + [&] {
		LineList box;
		hq->crusaders.save(box);
		return box.size();
	}();
	// A table is a line with the region count, then for each of 70 regions a line with the riding
	// count and 110 values. The first value is therefore at offset 2, and riding 3 of region 0 at
	// offset 5.
	const size_t tableLines = 1 + 70 * 111;
	const size_t regionCountLine = firstTable + 3 * tableLines + 1;
	struct Damage {
		const char* name;
		size_t line;
		const char* text;
		int expectedLine;
	};
	// The tables follow one another as stored states, live states and help flags, which is why the
	// cases add zero, one or two times tableLines.
	const Damage damages[] = {
	    {"71 table regions", firstTable, "71", static_cast<int>(firstTable)},
	    {"111 table ridings", firstTable + 1, "111", static_cast<int>(firstTable + 1)},
	    {"71 regions", regionCountLine, "71", static_cast<int>(regionCountLine)},
	    {"a region of 111 ridings", regionCountLine + 2, "111", static_cast<int>(regionCountLine + 2)},
	    {"morale not a number", 0, "-", 0},
	    {"negative targeting CP", lines.size() - 1, "-1", static_cast<int>(lines.size() - 1)},
	    {"targeting CP the daily recount would overflow", lines.size() - 1, "2147483647",
	     static_cast<int>(lines.size() - 1)},
	    {"a stored state below -3", firstTable + 2, "-4", static_cast<int>(firstTable + 2)},
	    {"a targeting state of 2", firstTable + tableLines + 5, "2",
	     static_cast<int>(firstTable + tableLines + 5)},
	    {"a help flag of 2", firstTable + 2 * tableLines + 2, "2",
	     static_cast<int>(firstTable + 2 * tableLines + 2)},
	    {"a help flag of -1", firstTable + 2 * tableLines + 3, "-1",
	     static_cast<int>(firstTable + 2 * tableLines + 3)},
	    // Figures the day counts CP by CP or multiplies into money: morale, capacity, use,
	    // leadership, how established and the base CP lead and end the block.
	    {"morale in the billions", 0, "2000000000", 0},
	    {"a capacity in the billions", 1, "-2000000000", 1},
	    {"CP used at the end of an int", 2, "2147483647", 2},
	    {"leadership past the leader's scale", 5, "101", 5},
	    {"an establishment past the most established", regionCountLine - 1, "6",
	     static_cast<int>(regionCountLine - 1)},
	    {"a base CP in the billions", lines.size() - 2, "2000000000", static_cast<int>(lines.size() - 2)},
	};
	for (const Damage& d : damages) {
		// Each case damages a fresh copy of the good lines, so the reported line can only come
		// from that one change.
		LineList bad = lines;
		bad[d.line] = d.text;
		expectLoadFailsAt(bad, d.expectedLine,
		                  [](const LineList& l, int i) { return std::make_unique<HQ>()->load(l, i); }, d.name);
	}
	// The cuts fall in different parts of the block: nothing at all, among the leading figures,
	// just before the first table, inside it, at the region count, and with only the last line
	// missing.
	for (size_t cut :
	     {size_t{0}, size_t{5}, firstTable - 1, firstTable + 500, regionCountLine, lines.size() - 1}) {
		LineList shortLines(lines.begin(), lines.begin() + static_cast<long>(cut));
		auto loaded = std::make_unique<HQ>();
		EXPECT_THROW(loaded->load(shortLines, 0), FileError) << cut;
	}
}

// The HQ's figures hold to what the day can make of them: the morale is a fifth of a national
// momentum within 22 topics x 2 x importance 4 = 176, so -35..35; the capacity is (leadership - 3) +
// base CP + (establishment - 5) + morale, at least 1 and at most 97 + 1000 + 0 + 35 = 1132; a day
// commits at most twice that; the spare figures stay 0; the targeting CP are bought one at a time
// while CP are left.
TEST(HQ, TheSavedFiguresHoldToTheRangesTheGameGivesThem) {
	// The order matters, since the helper compares this list with the HQ's own table position by
	// position. The CP used may reach 2 x 1132 = 2264.
	const std::vector<FigureRange> expected = {{-35, 35, "morale"},       {1, 1132, "capacity"},
	                                           {0, 2264, "CP used"},      {0, 0, "spare"},
	                                           {0, 0, "spare"},           {-100, 100, "leadership"},
	                                           {0, 5, "establishment"},   {0, 1000, "base CP"},
	                                           {0, 1132, "targeting CP"}};
	auto hq = makeHQ();
	hq->crusaders.addCrusader();
	expectSavedFigureRanges(*hq, expected, [](const LineList& l, int i) { return std::make_unique<HQ>()->load(l, i); });
}

// Stopping the crusader build gives back its rate, the one CP the day committed to it, and nothing when
// no build runs or no CP are committed.
TEST(HQ, StoppingTheCrusaderBuildGivesBackItsDaysPoint) {
	auto hq = makeHQ();
	EXPECT_EQ(hq->stopCrusaderCreation(), 0);
	ASSERT_TRUE(hq->crusaders.toggleCreateCrusader());
	hq->cpUsed = 4;
	EXPECT_EQ(hq->stopCrusaderCreation(), 1);
	EXPECT_EQ(hq->cpUsed, 3);
	EXPECT_FALSE(hq->crusaders.isCreatingCrusader());
	// The first stop ended the build, so a second one finds nothing to give back and the same
	// point cannot be refunded twice.
	EXPECT_EQ(hq->stopCrusaderCreation(), 0);
	EXPECT_EQ(hq->cpUsed, 3);
	ASSERT_TRUE(hq->crusaders.toggleCreateCrusader());
	hq->cpUsed = 0;
	EXPECT_EQ(hq->stopCrusaderCreation(), 0);
	EXPECT_EQ(hq->cpUsed, 0);
}
