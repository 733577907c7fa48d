#include "campaign/Crusaders_box.h"
#include "campaign/Upgrade.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// Runs the box's build for the given number of days; the number of crusaders that joined.
int advanceDays(CrusadersBox& box, int days) {
	int joined = 0;
	for (int d = 0; d < days; ++d)
		joined += box.advanceCreation() ? 1 : 0;
	return joined;
}

CrusadersBox boxWithCrusaders(int count, LineList pool = {"Ann", "Bo", "Cy", "Di", "Ed"}) {
	CrusadersBox box(4);
	box.setNamePool(std::move(pool));
	for (int i = 0; i < count; ++i)
		box.addCrusader();
	return box;
}
} // namespace

TEST(Upgrade, BuildDaysStopAndRestart) {
	struct Case {
		const char* name;
		int daysBeforeStop; // -1: never stopped
		int daysAfterRestart;
		int expectLevel;
		int expectProgress;
	};
	const Case cases[] = {
	    {"nine days are not enough", -1, 9, 0, 9},
	    {"the tenth day finishes", -1, 10, 1, 0},
	    {"stopped at 6, four more after restart", 6, 4, 1, 0},
	    {"stopped at 6, three more are not enough", 6, 3, 0, 9},
	};
	for (const Case& c : cases) {
		Upgrade build(1, {}, {"10"}, {"7"});
		ASSERT_TRUE(build.toggleUpgrading()) << c.name;
		bool finished = false;
		if (c.daysBeforeStop >= 0) {
			for (int d = 0; d < c.daysBeforeStop; ++d)
				finished |= build.advance();
			EXPECT_FALSE(build.toggleUpgrading()) << c.name << ": stopping is not a start";
			EXPECT_FALSE(build.advance()) << c.name << ": a stopped build does not move";
			EXPECT_EQ(build.getProgress(), c.daysBeforeStop) << c.name;
			ASSERT_TRUE(build.toggleUpgrading()) << c.name;
		}
		for (int d = 0; d < c.daysAfterRestart; ++d)
			finished |= build.advance();
		EXPECT_EQ(build.getLevel(), c.expectLevel) << c.name;
		EXPECT_EQ(build.getProgress(), c.expectProgress) << c.name;
		EXPECT_EQ(finished, c.expectLevel == 1) << c.name;
		EXPECT_EQ(build.isActive(), c.expectLevel == 0)
		    << c.name << ": reaching the top level ends the build";
		EXPECT_EQ(build.getLevelValue(), c.expectLevel == 1 ? 7 : 0) << c.name;
	}
}

TEST(Upgrade, RefusedAtLastNamedLevelAndOnDamagedCosts) {
	ErrorBoxCapture boxes;
	Upgrade named(2, {"None", "Top"}, {"1", "1"}, {"0", "5"});
	ASSERT_TRUE(named.toggleUpgrading());
	EXPECT_TRUE(named.advance());
	EXPECT_EQ(named.getLevel(), 1);
	EXPECT_TRUE(named.isActive()) << "below maxLevel a repeatable build goes on";
	named.toggleUpgrading(); // off
	EXPECT_FALSE(named.toggleUpgrading()) << "two names and level 1: nothing left to build";
	EXPECT_FALSE(named.isActive());
	EXPECT_EQ(boxes.count(), 0u);

	Upgrade noCost(1, {}, {}, {});
	EXPECT_FALSE(noCost.toggleUpgrading());
	EXPECT_FALSE(noCost.isActive());
	Upgrade garbled(1, {}, {"ten"}, {"0"});
	EXPECT_FALSE(garbled.toggleUpgrading());
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in Upgrade::toggleUpgrading");
	EXPECT_EQ(boxes.boxes()[1].title, "error in Upgrade::toggleUpgrading");
}

TEST(CrusadersBox, NewBoxAndCrusaderDefaults) {
	setMoneyScale(3);
	CrusadersBox box = boxWithCrusaders(1);
	EXPECT_FALSE(box.isCreatingCrusader());
	EXPECT_EQ(box.getCreationCPPerTurn(), 0) << "no CP until the first build starts";
	EXPECT_EQ(box.getTurnsToCreateCrusader(), 10);
	EXPECT_EQ(box.getCrusaderName(0), "Ann");
	EXPECT_EQ(box.getCrusaderEnergy(0), 10);
	EXPECT_EQ(box.getCrusaderMode(0), 1);
	EXPECT_EQ(box.getCrusaderModeString(0), "Targeting Strategy");
	EXPECT_EQ(box.getCrusaderTaskString(0), "Barnstorming");
	EXPECT_EQ(box.getCrusaderTask_AS(0), "0");
	EXPECT_EQ(box.getCrusaderRegion(0), 0);
	EXPECT_EQ(box.getCrusaderVisits(0, 3), 0);
	LineList saved;
	box.save(saved);
	EXPECT_EQ(saved[1 + 5], "15") << "spare cost is 5 x the money scale";
	setMoneyScale(1);
}

TEST(CrusadersBox, BuildAddsNamedCrusadersUpToFive) {
	ErrorBoxCapture boxes;
	CrusadersBox box = boxWithCrusaders(0, {"Ann", "Bo", "Cy"});
	for (int n = 1; n <= 6; ++n) {
		ASSERT_EQ(box.canAddCrusader(), n <= 5) << n;
		ASSERT_TRUE(box.toggleCreateCrusader()) << n;
		EXPECT_EQ(box.getCreationTarget(), 10);
		EXPECT_EQ(box.getCreationCPPerTurn(), 1);
		EXPECT_EQ(advanceDays(box, 9), 0) << n;
		EXPECT_EQ(box.getCreationProgress(), 9);
		EXPECT_EQ(advanceDays(box, 1), n <= 5 ? 1 : 0) << n;
		EXPECT_FALSE(box.isCreatingCrusader()) << "a finished build needs a new start";
		EXPECT_EQ(box.getCreation().getLevel(), 0);
		EXPECT_EQ(box.getNumCrusaders(), std::min(n, 5));
	}
	const char* expected[] = {"Ann", "Bo", "Cy", "Mr. Man", "Mr. Man"};
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(box.getCrusaderName(i), expected[i]) << "a short pool gives the default name";
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(CrusadersBox, ModeTaskEnergyAndRegion) {
	CrusadersBox box = boxWithCrusaders(2);
	const char* modes[] = {"Follow P", "Follow VP", "Targeting Strategy", "Follow P"};
	for (const char* mode : modes) {
		box.cycleCrusaderMode(1);
		EXPECT_EQ(box.getCrusaderModeString(1), mode);
	}
	box.toggleCrusaderTask(0);
	EXPECT_TRUE(box.isCrusaderResting(0));
	EXPECT_EQ(box.getCrusaderTaskString(0), "Resting");
	EXPECT_EQ(box.getCrusaderTask_AS(0), "1");
	box.toggleCrusaderTask(0);
	EXPECT_FALSE(box.isCrusaderResting(0));

	struct EnergyCase {
		int start;
		bool increase;
		int amount;
		int expected;
	};
	const EnergyCase energies[] = {{10, false, 3, 7},        {2, false, 5, 0},       {5, false, INT32_MAX, 0},
	                               {5, false, -20, 10},      {4, true, 3, 7},        {9, true, 5, 10},
	                               {1, true, INT32_MAX, 10}, {5, true, INT32_MIN, 0}};
	for (const EnergyCase& e : energies) {
		box.decreaseCrusaderEnergy(1, 10);
		box.increaseCrusaderEnergy(1, e.start);
		ASSERT_EQ(box.getCrusaderEnergy(1), e.start);
		if (e.increase)
			box.increaseCrusaderEnergy(1, e.amount);
		else
			box.decreaseCrusaderEnergy(1, e.amount);
		EXPECT_EQ(box.getCrusaderEnergy(1), e.expected)
		    << e.start << (e.increase ? " + " : " - ") << e.amount;
	}

	box.setCrusaderRegion(0, 3);
	box.incrementCrusaderVisits(0, 3);
	box.incrementCrusaderVisits(0, 3);
	EXPECT_EQ(box.getCrusaderVisits(0, 3), 2);
	EXPECT_EQ(box.getCrusaderVisits(1, 3), 0);
	EXPECT_EQ(box.getNumCrusadersInRegion(3), 1);
	EXPECT_EQ(box.getNumCrusadersInRegion(0), 1);

	// The box has 4 regions: a region beyond them is reported and the crusader stays.
	ErrorBoxCapture boxes;
	for (int region : {4, -1})
		box.setCrusaderRegion(0, region);
	EXPECT_EQ(box.getCrusaderRegion(0), 3);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in CrusadersBox::setCrusaderRegion: no region 4");
}

TEST(CrusadersBox, PositionOutsideListReportsAndFallsBack) {
	ErrorBoxCapture boxes;
	CrusadersBox box = boxWithCrusaders(1);
	CrusadersBox before = box;
	EXPECT_EQ(box.getCrusaderName(1), "");
	EXPECT_EQ(box.getCrusaderEnergy(-1), 0);
	EXPECT_FALSE(box.isCrusaderResting(5));
	box.toggleCrusaderTask(1);
	box.cycleCrusaderMode(-1);
	box.decreaseCrusaderEnergy(7, 1);
	box.setCrusaderRegion(1, 2);
	box.incrementCrusaderVisits(1, 0);
	EXPECT_EQ(box, before);
	ASSERT_EQ(boxes.count(), 8u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in CrusadersBox::getCrusaderName: no crusader 1");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

TEST(CrusadersBox, SaveLoadRoundTrip) {
	seedRandom(7);
	CrusadersBox box = boxWithCrusaders(3);
	box.cycleCrusaderMode(1);
	box.toggleCrusaderTask(2);
	box.setCrusaderRegion(0, 2);
	box.incrementCrusaderVisits(0, 2);
	box.decreaseCrusaderEnergy(1, 4);
	box.setNamePool({"Ann", "Bo", "Cy", "Di", "Ed", "second word"});
	box.toggleCreateCrusader();
	advanceDays(box, 4);
	box.toggleCreateCrusader();

	LineList lines{"before"};
	box.save(lines);
	lines.push_back("after");
	CrusadersBox loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, box);
	EXPECT_EQ(loaded.getCreationProgress(), 4);
	EXPECT_FALSE(loaded.isCreatingCrusader());
}

TEST(CrusadersBox, DamagedSaveFailsWithReadError) {
	CrusadersBox box = boxWithCrusaders(2);
	LineList lines;
	box.save(lines);
	// Every cut short save fails cleanly, naming a line inside the list.
	expectEveryTruncationFails(lines, [](const LineList& cut, int at) { return CrusadersBox().load(cut, at); });
	struct Damage {
		const char* name;
		size_t line;
		const char* text;
	};
	const Damage damages[] = {{"six crusaders", 0, "6"},
	                          {"negative count", 0, "-1"},
	                          {"skill not a number", 1, "x"},
	                          {"71 regions", lines.size() - 7, "71"},
	                          // The box has 4 regions: crusader 0's region sits on line 8.
	                          {"a region beyond the box's", 8, "4"},
	                          {"a negative region", 8, "-1"}};
	for (const Damage& d : damages) {
		LineList bad = lines;
		bad[d.line] = d.text;
		expectLoadFailsAt(bad, static_cast<int>(d.line),
		                  [](const LineList& l, int i) { return CrusadersBox().load(l, i); }, d.name);
	}
}

TEST(CrusadersBox, VisitsThatDoNotCoverTheRegionsFailTheLoad) {
	const auto load = [](const LineList& l, int i) { return CrusadersBox().load(l, i); };
	LineList lines;
	boxWithCrusaders(2).save(lines);
	// Crusader 0's visits: the count on line 9, then four cells from line 10.
	ASSERT_EQ(lines[9], "4");
	LineList threeCells = lines;
	threeCells.erase(threeCells.begin() + 13);
	threeCells[9] = "3";
	expectLoadFailsAt(threeCells, 9, load, "visits over 3 of 4 regions");
	LineList fewerRegions = lines;
	fewerRegions[lines.size() - 7] = "3";
	expectLoadFailsAt(fewerRegions, 9, load, "a box of 3 regions holding visits over 4");
}

// A damaged progress or rate cannot carry a day's step past an int: a save with either at the top of
// an int is refused at its line, and the build at the top of what its load accepts, a day from its
// cost, makes its crusader and starts again from 0.
TEST(Upgrade, DamagedProgressCannotOverflow) {
	const auto load = [](const LineList& l, int i) { return CrusadersBox().load(l, i); };
	LineList fresh;
	boxWithCrusaders(0).save(fresh);
	const LineEdits cases[] = {
	    {"progress at the top of an int", {{3, "2147483647"}, {4, "10"}, {5, "1"}, {6, "1"}}, 3},
	    {"a rate at the top of an int", {{4, "10"}, {5, "2147483647"}, {6, "1"}}, 5},
	};
	expectEditedLoads(fresh, 1, cases, load);
	LineList top = fresh;
	const std::pair<int, const char*> running[] = {{3, "9"}, {4, "10"}, {5, "1"}, {6, "1"}};
	for (const auto& [line, text] : running)
		top[static_cast<size_t>(1 + line)] = text;
	CrusadersBox box;
	ASSERT_EQ(box.load(top, 0), static_cast<int>(top.size()));
	EXPECT_TRUE(box.advanceCreation());
	EXPECT_EQ(box.getNumCrusaders(), 1);
	EXPECT_EQ(box.getCreationProgress(), 0);
}

// A crusader's figures hold to what the game gives them: skill 1..5, energy 0..10, mode 1..3, the spare
// index -1, five times a money scale of 1..10000, task 0..1.
TEST(Crusader, TheSavedFiguresHoldToTheRangesTheGameGivesThem) {
	seedRandom(3);
	const std::vector<FigureRange> expected = {{1, 5, "skill"},  {0, 10, "energy"},     {1, 3, "mode"},
	                                           {-1, -1, "index"}, {5, 50000, "cost"}, {0, 1, "task"}};
	expectSavedFigureRanges(Crusader(4), expected, [](const LineList& l, int i) { return Crusader().load(l, i); });
	// A visit is counted once a day.
	Crusader visited(2);
	visited.incrementVisits(1);
	LineList lines;
	visited.save(lines);
	ASSERT_EQ(lines[Crusader::kRegionLine + 3], "1");
	for (const char* visits : {"-1", "1000001"}) {
		LineList bad = lines;
		bad[Crusader::kRegionLine + 3] = visits;
		expectLoadFailsAt(bad, Crusader::kRegionLine + 3, [](const LineList& l, int i) { return Crusader().load(l, i); },
		                  visits);
	}
	// A count at the top stays there, so that the save of a day's barnstorming loads again.
	lines[Crusader::kRegionLine + 3] = "1000000";
	Crusader busiest;
	busiest.load(lines, 0);
	busiest.incrementVisits(1);
	busiest.incrementVisits(0);
	EXPECT_EQ(busiest.getVisits(1), 1000000);
	EXPECT_EQ(busiest.getVisits(0), 1);
}

// The build of a crusader as the game leaves it at the end of a day: never started (all 0), started
// (target the cost 10, rate 1), running or stopped with progress below 10, at level 0 with the value
// 0 of level 0, both flags 1 and nothing in the spare value. Every other figure is refused naming its
// line, the rate of 214748400 under a target of 2147483647 among them, which would have charged the
// day's CP past an int.
TEST(Upgrade, ACrusaderBuildLoadsOnlyAsTheGameLeavesIt) {
	const auto load = [](const LineList& l, int i) { return CrusadersBox().load(l, i); };
	LineList fresh;
	boxWithCrusaders(0).save(fresh);
	// The count of crusaders, then the build: top level, level, level value, progress, target, rate,
	// running, spare value, repeat flag, spare flag.
	const int build = 1;
	const LineEdits cases[] = {
	    {"never started", {}, -1},
	    {"started", {{4, "10"}, {5, "1"}, {6, "1"}}, -1},
	    {"a day from done", {{3, "9"}, {4, "10"}, {5, "1"}, {6, "1"}}, -1},
	    {"stopped at 6", {{3, "6"}, {4, "10"}, {5, "1"}}, -1},
	    {"having made a crusader", {{2, "0"}, {4, "10"}, {5, "1"}}, -1},
	    {"the first rate that overflowed", {{4, "2147483647"}, {5, "214748400"}, {6, "1"}}, 5},
	    {"a rate of 2", {{4, "10"}, {5, "2"}, {6, "1"}}, 5},
	    {"running at rate 0", {{4, "10"}, {6, "1"}}, 5},
	    {"a negative rate", {{5, "-1"}}, 5},
	    {"running twice", {{4, "10"}, {5, "1"}, {6, "2"}}, 6},
	    {"a target not the cost", {{4, "11"}, {5, "1"}}, 4},
	    {"a target before a start", {{4, "10"}}, 4},
	    {"progress at the target", {{3, "10"}, {4, "10"}, {5, "1"}}, 3},
	    {"progress before a start", {{3, "1"}}, 3},
	    {"negative progress", {{3, "-1"}, {4, "10"}, {5, "1"}}, 3},
	    {"a top level of 2", {{0, "2"}}, 0},
	    {"a level reached", {{1, "1"}}, 1},
	    {"a level value not the list's", {{2, "5"}}, 2},
	    {"a spare value", {{7, "1"}}, 7},
	    {"not repeatable", {{8, "0"}}, 8},
	    {"a spare flag of 0", {{9, "0"}}, 9},
	    // The level lists follow: no names, the cost 10 and the value 0, each as its count and lines.
	    // A save holds the game's own, refused at the line that differs.
	    {"a cost of 1", {{12, "1"}}, 12},
	    {"started at a cost of 1", {{4, "1"}, {5, "1"}, {6, "1"}, {12, "1"}}, 12},
	    {"a cost of -5", {{12, "-5"}}, 12},
	    {"a cost of 2147483646", {{12, "2147483646"}}, 12},
	    {"a cost of 10.0", {{12, "10.0"}}, 12},
	    {"a level named", {{10, "1"}}, 10},
	    {"no cost", {{11, "0"}}, 11},
	    {"a level value of 5", {{14, "5"}}, 14},
	};
	ASSERT_EQ(fresh[build + 12], "10");
	expectEditedLoads(fresh, build, cases, load);
	// What the game writes loads: a build run for nine days, and one that made a crusader.
	for (int days : {9, 10}) {
		CrusadersBox box = boxWithCrusaders(1);
		ASSERT_TRUE(box.toggleCreateCrusader());
		advanceDays(box, days);
		LineList lines;
		box.save(lines);
		CrusadersBox loaded;
		EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size())) << days;
		EXPECT_EQ(loaded, box) << days;
	}
}

// A crusader's region is one of the largest country's; its box holds it to its own regions.
TEST(Crusader, TheRegionIsOneOfTheLargestCountrys) {
	seedRandom(3);
	LineList lines;
	Crusader(4).save(lines);
	const LineRange ranges[] = {{"region", Crusader::kRegionLine, 0, 69}};
	expectLineRanges(lines, ranges, [](const LineList& l, int i) { return Crusader().load(l, i); });
}
