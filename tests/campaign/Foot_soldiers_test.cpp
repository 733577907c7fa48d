#include "campaign/Foot_soldiers_box.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(FootSoldiersBox, NewBoxAndRecruitsWithoutLimit) {
	FootSoldiersBox box;
	EXPECT_EQ(box.getNumFootSoldiers(), 0);
	EXPECT_FALSE(box.isCreatingFootSoldier());
	EXPECT_EQ(box.getCreationProgress(), 0);
	EXPECT_EQ(box.getCreationTarget(), 0);
	EXPECT_EQ(box.getMorale(), 0);
	EXPECT_EQ(box.getMoraleString(), "Medium");
	for (int n = 1; n <= 12; ++n) {
		EXPECT_EQ(box.canAddFootSoldier(), n <= 5) << n;
		box.addFootSoldier();
	}
	EXPECT_EQ(box.getNumFootSoldiers(), 12) << "an endorser's reward adds whatever the count";

	setMoneyScale(4);
	FootSoldier recruit;
	setMoneyScale(1);
	EXPECT_EQ(recruit.getCost(), 40);
	EXPECT_GE(recruit.getSkill(), 1);
	EXPECT_LE(recruit.getSkill(), 5);
	EXPECT_EQ(recruit.getTask(), 0);
	EXPECT_EQ(recruit.getMaxTask(), 1);
}

TEST(FootSoldiersBox, CreationSwitchCostsOneCPADay) {
	FootSoldiersBox box;
	EXPECT_TRUE(box.toggleCreateFootSoldier());
	EXPECT_TRUE(box.isCreatingFootSoldier());
	EXPECT_EQ(box.getCreationCPPerTurn(), 1);
	EXPECT_EQ(box.getCreationTarget(), 10);
	EXPECT_FALSE(box.toggleCreateFootSoldier());
	EXPECT_FALSE(box.isCreatingFootSoldier());
}

TEST(FootSoldiersBox, TaskCycleAndTexts) {
	FootSoldiersBox box;
	box.addFootSoldier();
	const char* expected[] = {"Fundraising", "Campaigning", "Fundraising"};
	for (const char* text : expected) {
		box.cycleFootSoldierTask(0);
		EXPECT_EQ(box.getFootSoldierTaskString(0), text);
		EXPECT_EQ(box.isFootSoldierFundraising(0), std::string(text) == "Fundraising");
	}
	EXPECT_EQ(box.getFootSoldierFocusIssue(0), 0);

	// Morale other than 0 arrives only through a save, within the box's levels -2..2; a task or a
	// morale the game cannot set is refused, naming its line.
	struct Case {
		int morale;
		const char* moraleText;
		int task;
		const char* taskText;
		int taskAfterCycle;
		int refusedAt;
	};
	const int moraleLine = 1 + 6 + 10 + 1 + 2 + 2;
	const Case cases[] = {{-2, "Very Low", 0, "Campaigning", 1, -1},
	                      {-1, "Low", 1, "Fundraising", 0, -1},
	                      {1, "High", 0, "Campaigning", 1, -1},
	                      {2, "Very High", 1, "Fundraising", 0, -1},
	                      {0, "Medium", 2, "", 0, 2},
	                      {0, "Medium", -1, "", 0, 2},
	                      {3, "", 0, "", 0, moraleLine},
	                      {-3, "", 0, "", 0, moraleLine}};
	for (const Case& c : cases) {
		LineList lines;
		box.save(lines);
		ASSERT_EQ(lines.size(), static_cast<size_t>(moraleLine + 1));
		lines[2] = std::to_string(c.task);
		lines.back() = std::to_string(c.morale);
		if (c.refusedAt >= 0) {
			expectLoadFailsAt(lines, c.refusedAt, [](const LineList& l, int i) { return FootSoldiersBox().load(l, i); },
			                  "morale " + std::to_string(c.morale) + ", task " + std::to_string(c.task));
			continue;
		}
		FootSoldiersBox loaded;
		loaded.load(lines, 0);
		EXPECT_EQ(loaded.getMoraleString(), c.moraleText) << c.morale;
		EXPECT_EQ(loaded.getFootSoldierTaskString(0), c.taskText) << c.task;
		loaded.cycleFootSoldierTask(0);
		LineList after;
		loaded.save(after);
		EXPECT_EQ(after[2], std::to_string(c.taskAfterCycle)) << c.task;
	}
}

TEST(FootSoldiersBox, PositionOutsideListReportsAndFallsBack) {
	ErrorBoxCapture boxes;
	FootSoldiersBox box;
	box.addFootSoldier();
	FootSoldiersBox before = box;
	EXPECT_EQ(box.getFootSoldierTaskString(1), "");
	EXPECT_FALSE(box.isFootSoldierFundraising(-1));
	EXPECT_EQ(box.getFootSoldierFocusIssue(5), 0);
	box.cycleFootSoldierTask(1);
	EXPECT_EQ(box, before);
	ASSERT_EQ(boxes.count(), 4u);
	EXPECT_EQ(boxes.boxes()[3].text, "error in FootSoldiersBox::cycleFootSoldierTask: no foot soldier 1");
	EXPECT_EQ(boxes.boxes()[3].title, "error");
}

TEST(FootSoldiersBox, SaveLoadRoundTrip) {
	seedRandom(3);
	FootSoldiersBox box;
	for (int n = 0; n < 3; ++n)
		box.addFootSoldier();
	box.cycleFootSoldierTask(1);
	box.toggleCreateFootSoldier();
	LineList lines{"before"};
	box.save(lines);
	ASSERT_EQ(lines.size(), 1u + 1 + 3 * 6 + 15 + 1);
	lines.push_back("after");
	FootSoldiersBox loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, box);

	expectEveryTruncationFails(LineList(lines.begin() + 1, lines.end() - 1),
	                           [](const LineList& cut, int at) { return FootSoldiersBox().load(cut, at); });
	for (const char* count : {"-1", "4", "2000000000"}) {
		LineList bad = lines;
		bad[1] = count;
		FootSoldiersBox damaged;
		try {
			damaged.load(bad, 1);
			ADD_FAILURE() << count;
		} catch (const FileError&) {
		}
	}
}

// Every riding's box starts from one build and its copies share its level lists; a box loaded from a
// save whose levels are its own keeps them, and boxes compare by what their levels hold.
TEST(FootSoldiersBox, LoadedLevelsAreTheGamesOwn) {
	const FootSoldiersBox fresh;
	LineList lines;
	fresh.save(lines);
	FootSoldiersBox same;
	same.load(lines, 0);
	EXPECT_EQ(same, fresh);

	// The build's cost list of the save: "1" line, "10". Any other cost is refused at its line, and the
	// box keeps what it held.
	const auto cost = std::find(lines.begin(), lines.end(), "10");
	ASSERT_NE(cost, lines.end());
	const int costLine = static_cast<int>(cost - lines.begin());
	for (const char* other : {"25", "1", "-5", "2147483646", "10.0"}) {
		LineList changed = lines;
		changed[static_cast<size_t>(costLine)] = other;
		FootSoldiersBox own;
		expectLoadFailsAt(changed, costLine, [&own](const LineList& l, int i) { return own.load(l, i); }, other);
		EXPECT_EQ(own, fresh) << other;
	}
	EXPECT_EQ(FootSoldiersBox().getCreation().getLevelCosts(), LineList{"10"});
	same.toggleCreateFootSoldier();
	EXPECT_EQ(same.getCreationTarget(), 10);
}

// A box's recruits keep their order as they outgrow the room the recruitment gives (ten), and a copy
// holds the same.
TEST(FootSoldiersBox, RecruitsBeyondTheUsualRoomKeepTheirOrder) {
	FootSoldiersBox box;
	std::vector<int> skills;
	for (int n = 0; n < 25; ++n) {
		skills.push_back(1 + n % 5);
		box.addFootSoldier(FootSoldier(skills.back()));
	}
	const FootSoldiersBox copy = box;
	EXPECT_EQ(copy, box);
	LineList lines;
	box.save(lines);
	ASSERT_EQ(lines[0], "25");
	for (size_t n = 0; n < skills.size(); ++n)
		EXPECT_EQ(lines[1 + 6 * n], std::to_string(skills[n])) << n;
}

// The window charges a recruitment its rate as it starts it and gives the rate back when it is
// stopped that day, so a saved rate must be one the game sets: 0 before the box's first
// recruitment, 1 once one has started. Any other, or 0 under way, is refused naming its line.
TEST(FootSoldiersBox, ASavedCreationRateIsOneTheGameSets) {
	FootSoldiersBox box;
	box.addFootSoldier();
	// Lines: the count, one soldier's six, then the build, whose sixth figure is its rate and seventh
	// whether it runs.
	const size_t rateLine = 1 + 6 + 5;
	const size_t activeLine = rateLine + 1;
	struct Case {
		const char* rate;
		const char* active;
		bool loads;
	};
	const Case cases[] = {{"0", "0", true},  {"1", "0", true},  {"1", "1", true},  {"5", "1", false},
	                      {"0", "1", false}, {"2", "0", false}, {"-1", "0", false}, {"-1", "1", false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string("rate ") + c.rate + ", running " + c.active);
		LineList lines;
		box.save(lines);
		ASSERT_EQ(lines[rateLine], "0") << "a box that never recruited";
		lines[rateLine] = c.rate;
		lines[activeLine] = c.active;
		// A start sets the target to the cost as it sets the rate.
		lines[rateLine - 1] = std::string(c.rate) == "0" ? "0" : "10";
		FootSoldiersBox loaded;
		try {
			EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
			EXPECT_TRUE(c.loads);
			EXPECT_EQ(loaded.getCreationCPPerTurn(), std::stoi(c.rate));
		} catch (const FileError& e) {
			EXPECT_FALSE(c.loads) << e.what();
			EXPECT_EQ(e.line(), static_cast<int>(rateLine));
			EXPECT_NE(std::string(e.what()).find("foot soldier creation rate " + std::string(c.rate)),
			          std::string::npos)
			    << e.what();
		}
	}
	box.toggleCreateFootSoldier();
	LineList started;
	box.save(started);
	EXPECT_EQ(started[rateLine], "1");
	EXPECT_EQ(started[activeLine], "1");
}

// A foot soldier's figures hold to what the game gives them: skill 1..5, task 0..1, no focus, ten
// times a money scale of 1..10000, the last task 1.
TEST(FootSoldier, TheSavedFiguresHoldToTheRangesTheGameGivesThem) {
	seedRandom(5);
	const std::vector<FigureRange> expected = {{1, 5, "skill"}, {0, 1, "task"},      {0, 0, "issue"},
	                                           {0, 0, "party"}, {10, 100000, "cost"}, {1, 1, "last task"}};
	expectSavedFigureRanges(FootSoldier(), expected, [](const LineList& l, int i) { return FootSoldier().load(l, i); });
}

// Nothing advances a recruitment, so its progress stays 0 while it runs or after; the day it was charged
// is 0 or a day of the years 1..9999 (-693593 is 1 January 1, 2958465 is 31 December 9999).
TEST(FootSoldiersBox, ARecruitmentLoadsOnlyAsTheGameLeavesIt) {
	const auto load = [](const LineList& l, int i) { return FootSoldiersBox().load(l, i); };
	LineList fresh;
	FootSoldiersBox().save(fresh);
	// The count of soldiers, then the build: progress on its fourth line, the charged day on its eighth.
	const int build = 1;
	const LineEdits cases[] = {
	    {"running, charged on the last day", {{4, "10"}, {5, "1"}, {6, "1"}, {7, "2958465"}}, -1},
	    {"stopped, charged on the first day", {{4, "10"}, {5, "1"}, {7, "-693593"}}, -1},
	    {"a day after the last", {{7, "2958466"}}, 7},
	    {"a day before the first", {{7, "-693594"}}, 7},
	    {"progress in a recruitment", {{3, "1"}, {4, "10"}, {5, "1"}, {6, "1"}}, 3},
	    {"a level value", {{2, "1"}}, 2},
	};
	expectEditedLoads(fresh, build, cases, load);
}
