/*
 * Tests how an activity adds up its power, how the speech box answers for its topics, and how both
 * pass through saved lines. The activity's load tests start from fullActivity, save it, change
 * lines by their number and load again, so those numbers depend on the order in which save writes
 * the fields. Reported errors are collected by ErrorBoxCapture, where a test can count and read
 * them.
 */
#include "campaign/Activity.h"
#include "campaign/Policy_speeches_box.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

namespace {
// An activity with no int field left at zero and each value within what load accepts. Nearly all
// differ, so two fields swapped in save or load show up; templateValue1 and focusChosen are both
// 1.
Activity fullActivity() {
	Activity a;
	a.name = "Policy Speech";
	int value = 1;
	for (int* field : {&a.basePower,
	                   &a.themeModifier,
	                   &a.insightModifier,
	                   &a.spareModifier1,
	                   &a.spareModifier2,
	                   &a.regionalModifier,
	                   &a.attackModifier,
	                   &a.standingModifier,
	                   &a.establishedModifier,
	                   &a.newsChance,
	                   &a.successPower,
	                   &a.moneyCost,
	                   &a.energyCost,
	                   &a.cpCost,
	                   &a.templateValue1,
	                   &a.templateValue2,
	                   &a.focus,
	                   &a.templateValue3,
	                   &a.target,
	                   &a.focusChosen})
		*field = 7 * value++ - 40;
	// Indexes into the topic and party tables, the game's own table's template values and a mark.
	a.focus = 21;
	a.target = 15;
	a.templateValue1 = 1;
	a.templateValue2 = -3;
	a.templateValue3 = -2;
	a.focusChosen = 1;
	return a;
}
} // namespace

// The sum is 14. The news chance, success power and money cost are set to large figures so that
// one of them slipping into the sum would be noticed.
TEST(Activity, TotalPowerSumsBaseAndEveryModifierOnly) {
	Activity a;
	a.basePower = 12;
	EXPECT_EQ(a.getTotalPower(), 12) << "a fresh copy has only its base power";
	a.themeModifier = 3;
	a.insightModifier = 5;
	a.spareModifier1 = 1;
	a.spareModifier2 = -2;
	a.regionalModifier = 4;
	a.attackModifier = 2;
	a.standingModifier = -7;
	a.establishedModifier = -4;
	a.newsChance = 80;
	a.successPower = 1000;
	a.moneyCost = 50;
	EXPECT_EQ(a.getTotalPower(), 12 + 3 + 5 + 1 - 2 + 4 + 2 - 7 - 4);
}

// The lines around the record show that load starts at the given index, takes its own lines and
// returns the index of the line after them.
TEST(Activity, SaveLoadRoundTripsEveryField) {
	Activity original = fullActivity();
	LineList lines{"before"};
	original.save(lines);
	ASSERT_EQ(lines.size(), 1u + Activity::kSavedLines);
	EXPECT_EQ(lines[1], "Policy Speech");
	lines.push_back("after");

	Activity loaded;
	EXPECT_EQ(loaded.load(lines, 1), 1 + Activity::kSavedLines);
	EXPECT_EQ(loaded, original);
	EXPECT_EQ(loaded.newsChance, original.newsChance);
	EXPECT_EQ(loaded.focusChosen, original.focusChosen);
}

TEST(Activity, LoadRejectsShortOrNonNumericLines) {
	LineList lines;
	fullActivity().save(lines);
	// One line short at the end, so the record breaks off before its last field.
	LineList shortList(lines.begin(), lines.end() - 1);
	Activity a;
	EXPECT_THROW(a.load(shortList, 0), FileError);
	lines[5] = 'x';
	EXPECT_THROW(a.load(lines, 0), FileError);
}

// A saved power term the day's sums would overflow, or a focus or target outside its table, fails
// the load at its own line.
TEST(Activity, LoadRefusesFiguresTheGameCannotWorkWith) {
	LineList lines;
	fullActivity().save(lines);
	// A new activity for each load, so that no case sees what an earlier one left.
	const auto load = [](const LineList& edited, int index) { return Activity().load(edited, index); };
	struct Case {
		const char* field;
		int line;
		const char* value;
	};
	// Many of these lie one step past a limit, such as 22 for a focus of 0..21 or 1000001 for the
	// success power; the loads below accept the matching ends.
	const Case refused[] = {
	    {"base power", 1, "2147483647"},
	    {"established modifier", 9, "-2000000"},
	    {"success power", 11, "1000001"},
	    {"energy cost", 13, "99999999"},
	    {"focus", 17, "22"},
	    {"focus", 17, "-1"},
	    {"target", 19, "16"},
	    {"target", 19, "-1"},
	    {"money cost", 12, "10000001"},
	    {"money cost", 12, "-1"},
	    {"money cost", 12, "-2147483648"},
	    // The game's activity table gives 0..1, -3..1 and -3..-2, a bare activity 0; the focus mark is
	    // set to 1 once.
	    {"template value 1", 15, "2"},
	    {"template value 1", 15, "-1"},
	    {"template value 2", 16, "2"},
	    {"template value 2", 16, "-4"},
	    {"template value 3", 18, "1"},
	    {"template value 3", 18, "-4"},
	    {"template value 3", 18, "2147483647"},
	    {"focus mark", 20, "2"},
	    {"focus mark", 20, "-1"},
	};
	for (const Case& c : refused) {
		SCOPED_TRACE(c.field);
		expectEditFailsAtItsLine(lines, c.line, c.value, load);
	}

	// Several limits are tried in one load. The upper ends of focus and target, 21 and 15, are
	// already in fullActivity.
	LineList edges = lines;
	edges[1] = "1000000";
	edges[12] = "10000000"; // money cost: the dearest activity at the largest money scale
	edges[17] = '0';
	edges[19] = '0';
	Activity a;
	EXPECT_EQ(a.load(edges, 0), Activity::kSavedLines);
	// Each entry is a line with its lowest and highest accepted value. Template value 3 goes up to
	// 0 for the bare activity, though the table's own figures end at -2.
	for (const auto& [line, values] : {std::pair{15, std::pair{"0", "1"}}, std::pair{16, std::pair{"-3", "1"}},
	                                   std::pair{18, std::pair{"-3", "0"}}, std::pair{20, std::pair{"0", "1"}}})
		for (const char* value : {values.first, values.second}) {
			// Starts from the unedited lines, so a failure belongs to this one value.
			LineList end = lines;
			end[static_cast<size_t>(line)] = value;
			EXPECT_EQ(Activity().load(end, 0), Activity::kSavedLines) << line << " " << value;
		}
	EXPECT_EQ(a.basePower, 1000000);
	EXPECT_EQ(a.moneyCost, 1000 * 10000);
}

// The issue topics are 4..21 and the top one is the highest still available: closing 21 and 20
// leaves 19, closing the rest leaves -1, even though topic 0 is still open.
TEST(PolicySpeechesBox, AvailabilityLooksOnlyAtIssueTopics) {
	PolicySpeechesBox box;
	EXPECT_TRUE(box.hasAnySpeechAvailable());
	EXPECT_EQ(box.getTopSpeechTopic(), 21);
	box.setSpeechAvailable(21, 0);
	box.setSpeechAvailable(20, 0);
	EXPECT_EQ(box.getTopSpeechTopic(), 19);
	for (int topic = 4; topic < 22; ++topic)
		box.setSpeechAvailable(topic, 0);
	EXPECT_TRUE(box.isSpeechAvailable(0)) << "attribute topics stay available";
	EXPECT_FALSE(box.hasAnySpeechAvailable());
	EXPECT_EQ(box.getTopSpeechTopic(), -1);
	box.setSpeechAvailable(4, 1);
	EXPECT_EQ(box.getTopSpeechTopic(), 4);
}

// The read and the write each report one error, hence two boxes, and the refused write leaves the
// box equal to a new one.
TEST(PolicySpeechesBox, TopicOutsideTableIsReportedAndNeverAvailable) {
	ErrorBoxCapture boxes;
	PolicySpeechesBox box;
	EXPECT_FALSE(box.isSpeechAvailable(22));
	box.setSpeechAvailable(-1, 1);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in RASKintArray::isNumCellWithinBounds");
	EXPECT_EQ(PolicySpeechesBox(), box);
}

TEST(PolicySpeechesBox, SaveLoadKeepsCountersAndPattern) {
	PolicySpeechesBox box;
	for (int day = 0; day < 9; ++day)
		box.incrementDayCounters();
	box.setSpeechAvailable(7, 0);
	box.setSpeechAvailable(21, 0);
	box.setUsingInsight(1);
	LineList lines;
	box.save(lines);
	lines.push_back("next");

	PolicySpeechesBox loaded;
	// The returned index is that of "next", the line after the box's own.
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, box);
	EXPECT_EQ(loaded.getDayCounter(3), 23);
	EXPECT_FALSE(loaded.isSpeechAvailable(7));
	EXPECT_EQ(loaded.getTopSpeechTopic(), 20);
	EXPECT_EQ(loaded.isUsingInsight(), 1);
}

// The first table has 21 cells where topics 0..21 need 22; the second has the right size, so the
// first causes the failure.
TEST(PolicySpeechesBox, LoadRejectsTableOfWrongSize) {
	RASKintArray wrong(21);
	LineList lines;
	wrong.save(lines);
	RASKintArray(22).save(lines);
	lines.push_back("0");
	PolicySpeechesBox box;
	EXPECT_THROW(box.load(lines, 0), FileError);
}
