#include "campaign/Theme.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

namespace {
// One day of the theme step.
void runDay(Theme& theme) {
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		theme.advanceSlot(slot);
	theme.decayAllIssues();
	theme.updateIssueLevels();
}
} // namespace

TEST(Theme, StartsEmpty) {
	ErrorBoxCapture boxes;
	Theme theme;
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		EXPECT_FALSE(theme.isSlotUsed(slot));
		EXPECT_EQ(theme.getIssueForSlot(slot), -1);
		EXPECT_EQ(theme.getWhoForSlot(slot), 0);
	}
	for (int topic = 0; topic < Theme::kNumTopics; ++topic) {
		EXPECT_FALSE(theme.isIssueInTheme(topic));
		EXPECT_EQ(theme.getThemeBonus(topic, false), 0);
		EXPECT_EQ(theme.getUpcomingThemeBonus(topic, false), 1);
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Theme, SlotsHoldEachTopicOnce) {
	Theme theme;
	EXPECT_TRUE(theme.setIssueForSlot(5, 0));
	EXPECT_FALSE(theme.setIssueForSlot(5, 0)) << "the topic the slot already holds";
	EXPECT_FALSE(theme.setIssueForSlot(5, 1)) << "a topic cannot stand in two slots";
	EXPECT_FALSE(theme.isSlotUsed(1));
	// Moving a topic to another slot needs its old slot to take another topic first.
	EXPECT_TRUE(theme.setIssueForSlot(9, 0));
	EXPECT_FALSE(theme.isIssueInTheme(5));
	EXPECT_TRUE(theme.setIssueForSlot(5, 1));
	EXPECT_TRUE(theme.isIssueInTheme(5));
	EXPECT_TRUE(theme.isIssueInTheme(9));

	theme.setWhoForSlot(3, 1);
	EXPECT_EQ(theme.getWhoForIssue(5), 3);
	EXPECT_EQ(theme.getWhoForIssue(9), 0);

	ErrorBoxCapture boxes;
	EXPECT_EQ(theme.getWhoForIssue(12), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "error message");
	EXPECT_EQ(boxes.boxes()[0].title, "Theme::getWhoForIssue");
}

TEST(Theme, BadTopicOrSlotChangesNothing) {
	for (auto [topic, slot] : {std::pair{22, 0}, {-1, 0}, {4, 3}, {4, -1}}) {
		Theme theme;
		ErrorBoxCapture boxes;
		EXPECT_FALSE(theme.setIssueForSlot(topic, slot)) << topic << "," << slot;
		EXPECT_EQ(boxes.count(), 1u);
		EXPECT_EQ(theme, Theme()) << topic << "," << slot;
	}
	for (auto [party, slot] : {std::pair{16, 0}, {-1, 0}, {3, 3}}) {
		Theme theme;
		ErrorBoxCapture boxes;
		theme.setWhoForSlot(party, slot);
		EXPECT_EQ(boxes.count(), 1u) << party << "," << slot;
		EXPECT_EQ(theme, Theme()) << party << "," << slot;
	}
}

TEST(Theme, PointsClimbAndFallByLevel) {
	Theme theme;
	theme.setIssueForSlot(6, 2);
	// Day by day: level 1 on day 6, level 2 on day 12, and never past 17 points.
	const int expectedLevel[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
	for (int day = 1; day <= 20; ++day) {
		runDay(theme);
		EXPECT_EQ(theme.getIssueLevel(6, false), expectedLevel[day - 1]) << "day " << day;
		EXPECT_EQ(theme.getThemeBonus(2, true), expectedLevel[day - 1]) << "day " << day;
	}
	EXPECT_EQ(theme.getProgressInLevel(2, true), 5) << "held at 17 points";
	EXPECT_EQ(theme.getUpcomingThemeBonus(6, false), 2) << "the top level has nothing above it";

	// Taking the topic out keeps its points; it falls back one level every 6 days, and the new topic
	// starts from the points it had.
	ErrorBoxCapture boxes;
	theme.setIssueForSlot(7, 2);
	EXPECT_EQ(theme.getIssueLevel(6, false), 2);
	EXPECT_EQ(theme.getIssueLevel(2, true), 0);
	for (int day = 1; day <= 6; ++day)
		runDay(theme);
	EXPECT_EQ(theme.getIssueLevel(6, false), 1);
	EXPECT_EQ(theme.getProgressInLevel(6, false), 5);
	EXPECT_EQ(theme.getIssueLevel(7, false), 1);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Theme, LevelAboveTheTopReports) {
	Theme theme;
	theme.setIssueForSlot(4, 0);
	for (int day = 0; day < 8; ++day)
		theme.advanceSlot(0); // 16 points
	ErrorBoxCapture boxes;
	EXPECT_EQ(theme.calcIssueLevel(4), 2);
	theme.advanceSlot(0); // 18, the most a topic can hold
	theme.advanceSlot(0);
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(theme.calcIssueLevel(4), 2);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "issue level too high");
	EXPECT_EQ(boxes.boxes()[0].title, "Theme::calcIssueLevel");
	theme.decayAllIssues();
	EXPECT_EQ(theme.calcIssueLevel(4), 2);
	EXPECT_EQ(boxes.count(), 1u) << "17 points is level 2 without a report";
}

TEST(Theme, RandomIssueFallsBackForEmptySlots) {
	Theme theme;
	theme.setIssueForSlot(10, 0);
	theme.setIssueForSlot(11, 2);
	seedRandom(7);
	int fromSlots = 0;
	const int draws = 3000;
	for (int i = 0; i < draws; ++i) {
		int topic = theme.getRandomIssue();
		ASSERT_GE(topic, 0);
		ASSERT_LT(topic, Theme::kNumTopics);
		if (topic == 10 || topic == 11) ++fromSlots;
	}
	// Slot 1 is empty a third of the time; a random topic then hits 10 or 11 with 2 in 22.
	double expected = draws * (2.0 / 3 + 1.0 / 3 * 2 / 22);
	EXPECT_NEAR(fromSlots, expected, draws * 0.04);
}

TEST(Theme, SavesAndLoadsSevenArrays) {
	Theme theme;
	theme.setIssueForSlot(4, 0);
	theme.setIssueForSlot(20, 1);
	theme.setWhoForSlot(2, 1);
	for (int day = 0; day < 7; ++day)
		runDay(theme);
	LineList lines;
	theme.save(lines);
	// Three 3-cell arrays and four 22-cell arrays, each with its count and four bound lines.
	EXPECT_EQ(lines.size(), 3u * (3 + 5) + 4u * (22 + 5));
	EXPECT_EQ(LineList(lines.begin() + 8, lines.begin() + 12), (LineList{"3", "4", "20", "-1"}));
	Theme loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, theme);
	EXPECT_EQ(loaded.getThemeBonus(4, false), 1);

	expectEveryTruncationFails(lines, [](const LineList& l, int i) { return Theme().load(l, i); });
}

TEST(Theme, LoadRejectsTablesOfTheWrongSizeAndCellsOutsideWhatTheThemeHolds) {
	Theme theme;
	LineList good;
	theme.save(good);
	struct Case {
		const char* name;
		LineList lines;
		int line;
	};
	LineList shortSlots = good;
	// The slot-topic array cut to two cells: count line and one cell fewer.
	shortSlots[8] = "2";
	shortSlots.erase(shortSlots.begin() + 11);
	LineList badTopic = good;
	badTopic[10] = "22";
	LineList badNegative = good;
	badNegative[9] = "-2";
	// The slot parties: count on line 16, cells from line 17.
	LineList badWho = good;
	badWho[18] = "16";
	LineList negativeWho = good;
	negativeWho[17] = "-1";
	// The levels are the last array: 22 cells and four bound lines end the lines.
	const int firstLevel = static_cast<int>(good.size()) - 4 - 22;
	LineList hugeLevel = good;
	hugeLevel[static_cast<size_t>(firstLevel + 5)] = "2147483647";
	LineList lowPoints = good;
	lowPoints[static_cast<size_t>(firstLevel - 5 - 3)] = "-2147483648";
	LineList negativeLevel = good;
	negativeLevel[static_cast<size_t>(firstLevel)] = "-1";
	const Case cases[] = {
	    {"two slots", shortSlots, 8},
	    {"level past the bonus table", hugeLevel, firstLevel + 5},
	    {"level below the first", negativeLevel, firstLevel},
	    {"points below none", lowPoints, firstLevel - 5 - 3},
	    {"slot topic past the topics", badTopic, 10},
	    {"slot topic below empty", badNegative, 9},
	    {"slot party past the parties", badWho, 18},
	    {"slot party below the first", negativeWho, 17},
	};
	for (const Case& c : cases) {
		Theme loaded;
		expectLoadFailsAt(c.lines, c.line, [&loaded](const LineList& l, int i) { return loaded.load(l, i); }, c.name);
		EXPECT_EQ(loaded, Theme()) << c.name;
	}

	// Topic flags must match the slots, and bonuses lie within the levels' bonuses. Slot 0 holds
	// topic 5 and slot 1 topic 9; the flags' cells start on line 25, the bonuses' on line 52.
	Theme held;
	ASSERT_TRUE(held.setIssueForSlot(5, 0));
	ASSERT_TRUE(held.setIssueForSlot(9, 1));
	LineList heldLines;
	held.save(heldLines);
	ASSERT_EQ(heldLines[24], "22");
	ASSERT_EQ(heldLines[51], "22");
	struct Edit {
		const char* name;
		const LineList& saved;
		int line;
		const char* value;
		int failsAt;
	};
	const Edit edits[] = {
	    {"a topic in two slots", heldLines, 10, "5", 9},
	    {"a flag without a slot", heldLines, 25 + 7, "1", 25 + 7},
	    {"a held topic without its flag", heldLines, 25 + 5, "0", 25 + 5},
	    {"a flag of 2", good, 25 + 3, "2", 25 + 3},
	    {"a bonus beyond the top level", good, 52, "3", 52},
	    {"a level bonus beyond the top level", good, 2, "7", 2},
	    // The points' bounds (min, max, hasMin, hasMax end the points array) hold them within the
	    // levels; every other table has none.
	    {"points without a lower bound", good, firstLevel - 3, "0", firstLevel - 3},
	    {"points without an upper bound", good, firstLevel - 2, "0", firstLevel - 2},
	    {"points bounded far above the levels", good, firstLevel - 4, "2000000000", firstLevel - 4},
	    {"points bounded below none", good, firstLevel - 5, "-6", firstLevel - 5},
	    {"a bonus table with an upper bound", good, 7, "1", 7},
	    {"levels with a lower bound", good, static_cast<int>(good.size()) - 2, "1",
	     static_cast<int>(good.size()) - 2},
	};
	for (const Edit& e : edits) {
		LineList bad = e.saved;
		bad[static_cast<size_t>(e.line)] = e.value;
		Theme loaded;
		expectLoadFailsAt(
		    bad, e.failsAt, [&loaded](const LineList& l, int i) { return loaded.load(l, i); }, e.name);
		EXPECT_EQ(loaded, Theme()) << e.name;
	}
	Theme loadedHeld;
	EXPECT_EQ(loadedHeld.load(heldLines, 0), static_cast<int>(heldLines.size()));
	EXPECT_EQ(loadedHeld, held);
}
