/*
 * Exercises the list of news stories: adding them, changing and ageing them, ranking them for the
 * day, and saving and loading. Stories are reached by their position, so removing or ranking them
 * changes which story an index means, and the tests compare headlines to see which stories remain
 * and in what order. A bad index is reported through an error box that ErrorBoxCapture records,
 * while a bad saved line throws an error naming that line.
 */
#include "campaign/News_box.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

namespace {
// Reads through the public accessors, so the result shows the box's current order. The loop stays
// within the story count, because an index past it would raise an error box.
std::vector<std::string> headlinesOf(const NewsBox& box) {
	std::vector<std::string> headlines;
	for (int i = 0; i < box.getNumStories(); ++i)
		headlines.push_back(box.getHeadline(i));
	return headlines;
}
} // namespace

TEST(NewsBox, AddedStoriesAreSpinnableOnlyWithSubjectAndTopic) {
	struct Case {
		int subject, topic, spinnable;
	};
	// Only -1 stands for no subject or no topic. The last case shows that 0 is a real party and a
	// real topic, so its story can be spun.
	const Case cases[] = {{2, 5, 1}, {-1, 5, 0}, {2, -1, 0}, {-1, -1, 0}, {0, 0, 1}};
	NewsBox box;
	for (const Case& c : cases)
		box.addStory(c.subject, c.topic, 4, -1, "h", NewsStory::Ordinary);
	ASSERT_EQ(box.getNumStories(), 5);
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(box.isSpinnable(i), cases[i].spinnable) << i;
		EXPECT_EQ(box.getWhoAbout(i), cases[i].subject) << i;
		EXPECT_EQ(box.getIssueFocus(i), cases[i].topic) << i;
		EXPECT_EQ(box.isNewStory(i), 1) << i;
	}
	EXPECT_EQ(box.getPower(0), 4) << "absolute value of profile times spin";
	box.changeSpin(0, 4);
	// The change is added to the spin and is not clamped: -1 + 4 = 3, and 4 x 3 = 12. Limiting the
	// spin is left to clampSpin.
	EXPECT_EQ(box.getPower(0), 12);
}

TEST(NewsBox, BadIndexReportsAndFallsBack) {
	NewsBox box;
	box.addStory(1, 4, 3, 1, "Only story", NewsStory::Ordinary);
	struct Case {
		const char* text;
		std::function<bool(const NewsBox&, int)> fallsBack;
	};
	// The one story has no zero in any of these figures, so a fallback of 0 cannot be mistaken for
	// a value read from it. In these reports the method is named in the text and the title is just
	// "error", the other way round from the HQ's.
	const Case cases[] = {
	    {"error in newsBox::getWhoAbout", [](const NewsBox& b, int i) { return b.getWhoAbout(i) == 0; }},
	    {"error in newsBox::getIssueFocus", [](const NewsBox& b, int i) { return b.getIssueFocus(i) == 0; }},
	    {"error in newsBox::getProfile", [](const NewsBox& b, int i) { return b.getProfile(i) == 0; }},
	    {"error in newsBox::getSpin", [](const NewsBox& b, int i) { return b.getSpin(i) == 0; }},
	    {"error in newsBox::getPower", [](const NewsBox& b, int i) { return b.getPower(i) == 0; }},
	    {"error in newsBox::getHeadline",
	     [](const NewsBox& b, int i) { return b.getHeadline(i) == "error: no such story"; }},
	};
	for (const Case& c : cases)
		for (int bad : {1, 7, -1}) {
			// A new capture for each call, so the count of 1 belongs to that call alone.
			ErrorBoxCapture boxes;
			EXPECT_TRUE(c.fallsBack(box, bad)) << c.text << " at " << bad;
			ASSERT_EQ(boxes.count(), 1u) << c.text;
			EXPECT_EQ(boxes.boxes()[0].text, c.text);
			EXPECT_EQ(boxes.boxes()[0].title, "error");
		}
	ErrorBoxCapture boxes;
	EXPECT_EQ(box.isSpinnable(1), 0);
	EXPECT_EQ(boxes.count(), 0u) << "the spinnable flag of a missing story is quietly 0";

	// The changing operations never write outside the list.
	box.changeProfile(3, 1);
	box.setSpinnable(-1, 1);
	box.clampSpin(1);
	EXPECT_EQ(boxes.count(), 3u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in newsBox::changeProfile");
	// The three refused changes neither added a story nor touched the existing one, whose profile
	// is still 3.
	EXPECT_EQ(box.getStories().size(), 1u);
	EXPECT_EQ(box.getProfile(0), 3);
}

TEST(NewsBox, SpinClampAndAgeing) {
	NewsBox box;
	box.addStory(0, 4, 5, 2, "ordinary up", NewsStory::Ordinary);
	box.addStory(0, 4, 5, -3, "ordinary down", NewsStory::Ordinary);
	box.addStory(1, 0, 5, 2, "scandal up", NewsStory::ScandalStory);
	box.addStory(1, 0, 5, -2, "scandal down", NewsStory::ScandalStory);
	for (int i = 0; i < 4; ++i)
		box.clampSpin(i);
	// Ordinary spin is held to -1..1, so 2 becomes 1 and -3 becomes -1. For a scandal the upper
	// limit is 0.
	EXPECT_EQ(box.getSpin(0), 1);
	EXPECT_EQ(box.getSpin(1), -1);
	EXPECT_EQ(box.getSpin(2), 0) << "a scandal is never good news";
	EXPECT_EQ(box.getSpin(3), -1);

	NewsBox aging;
	aging.addStory(0, 4, 5, 1, "event", NewsStory::EventStory);
	aging.addStory(0, 4, 2, 1, "lasting", NewsStory::Ordinary);
	aging.addStory(0, 4, 1, 1, "spent", NewsStory::Ordinary);
	aging.addStory(0, 4, 1, 1, "spent too", NewsStory::Ordinary);
	aging.addStory(0, 4, 3, 1, "long", NewsStory::ScandalStory);
	// Ageing takes 1 off each profile and removes stories that reach 0: "lasting" goes from 2 to 1
	// and "long" from 3 to 2. The event story goes despite its profile of 5. The two spent stories
	// stand side by side because a loop that steps on after erasing would miss the second.
	aging.ageStories();
	EXPECT_EQ(headlinesOf(aging), (std::vector<std::string>{"lasting", "long"}))
	    << "neighbouring spent stories are both removed";
	EXPECT_EQ(aging.getProfile(0), 1);
	EXPECT_EQ(aging.getProfile(1), 2);
}

TEST(NewsBox, RankingSortsCutsAndIsDeterministic) {
	// Leaders' how-established values by party: party 2 is the best established.
	const std::vector<int> established{3, 1, 5};
	NewsBox box;
	box.addStory(0, 4, 2, 1, "p2 party0", NewsStory::Ordinary);
	box.addStory(0, 4, 3, 1, "p3 first", NewsStory::Ordinary);
	box.addStory(-1, 4, 2, 1, "p2 nobody", NewsStory::Ordinary);
	box.addStory(2, 4, 3, 1, "p3 second", NewsStory::Ordinary);
	box.addStory(1, 4, 1, 1, "p1", NewsStory::Ordinary);
	// Higher profiles come first. Within one profile, stories about nobody lead, followed by
	// parties in falling order of establishment, and only three stories are kept. Party 2 (5)
	// therefore passes party 0 (3) at profile 3, and "p2 party0" is fourth and cut.
	box.rankStories(established);
	EXPECT_EQ(headlinesOf(box), (std::vector<std::string>{"p3 second", "p3 first", "p2 nobody"}));

	// Equal keys keep the order in which they were added, whatever the box held before.
	struct Case {
		const char* name;
		std::vector<std::pair<int, int>> subjectAndProfile;
		std::vector<std::string> expected;
	};
	// Headlines are numbered in the order of adding, so the expected lists show directly where
	// each story moved. In the second case s3 leads because its party 0 is established at 3
	// against 1 for party 1.
	const Case cases[] = {
	    {"same party, same profile", {{0, 4}, {0, 4}, {0, 4}, {0, 4}}, {"s0", "s1", "s2"}},
	    {"equally established parties", {{1, 2}, {1, 2}, {1, 2}, {0, 2}}, {"s3", "s0", "s1"}},
	    {"nobody ahead of parties", {{0, 2}, {-1, 2}, {2, 2}, {-1, 2}}, {"s1", "s3", "s2"}},
	    {"profile beats everything", {{-1, 1}, {1, 9}, {2, 1}, {0, 1}}, {"s1", "s0", "s2"}},
	};
	for (const Case& c : cases) {
		NewsBox ranked;
		int n = 0;
		for (auto [subject, profile] : c.subjectAndProfile)
			ranked.addStory(subject, 4, profile, 1, joinText({"s", std::to_string(n++)}), NewsStory::Ordinary);
		ranked.rankStories(established);
		EXPECT_EQ(headlinesOf(ranked), c.expected) << c.name;
	}
}

TEST(NewsBox, RankingDropsTheOpeningStoryAfterTheCut) {
	NewsBox box;
	box.addStory(-1, -1, 5, 0, "Election Begins!", NewsStory::Ordinary);
	box.addStory(0, 4, 3, 1, "a", NewsStory::Ordinary);
	box.addStory(0, 4, 2, 1, "b", NewsStory::Ordinary);
	box.addStory(0, 4, 1, 1, "c", NewsStory::Ordinary);
	// With profile 5 the opening story ranks first and takes one of the three places, so "c" is
	// cut before the opening story is dropped. Dropping it first would have left a, b and c.
	box.rankStories({3});
	EXPECT_EQ(headlinesOf(box), (std::vector<std::string>{"a", "b"}))
	    << "the cut comes first, so only two stay";
}

TEST(NewsBox, RankingWithAPartyTheGameDoesNotHaveReports) {
	NewsBox box;
	box.addStory(0, 4, 2, 1, "known", NewsStory::Ordinary);
	box.addStory(9, 4, 2, 1, "unknown", NewsStory::Ordinary);
	ErrorBoxCapture boxes;
	// The list covers party 0 only, so party 9 has no value to compare. The ranking reports this
	// once and still finishes, keeping both stories and placing the unknown party's ahead of the
	// known one.
	box.rankStories({3});
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in newsBox::rankStories");
	EXPECT_EQ(headlinesOf(box), (std::vector<std::string>{"unknown", "known"}));
}

TEST(NewsBox, SavesAndLoadsEveryField) {
	NewsBox box;
	box.addStory(3, 7, 4, -1, "Scandal rocks party", NewsStory::ScandalStory);
	box.addStory(-1, -1, 1, 0, "Election Begins!", NewsStory::Ordinary);
	box.setNewStory(0, 0);
	LineList lines{"before"};
	box.save(lines);
	// The leading line, the slot count, 16 party slots, the story count and 12 lines for each of
	// two stories. This puts the story count at index 18 and the first story at 19 to 30.
	ASSERT_EQ(lines.size(), 1u + 1 + 16 + 1 + 2 * 12);
	EXPECT_EQ(lines[1], "16");
	EXPECT_EQ(lines[18], "2");
	// The last two values are the spinnable flag, 1 because the story has a subject and a topic,
	// and the new flag, 0 because it was cleared above.
	EXPECT_EQ(LineList(lines.begin() + 19, lines.begin() + 31),
	          (LineList{"2", "3", "7", "4", "-1", "0", "5", "Scandal rocks party", "0", "0", "1", "0"}));
	lines.push_back("after");

	NewsBox loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, box);
	EXPECT_EQ(loaded.isSpinnable(1), 0);

	// The lines around the block are taken off first. With "after" still there, a cut that lost
	// only that line would load, and the helper would count it as a failure.
	LineList block(lines.begin() + 1, lines.end() - 1);
	expectEveryTruncationFails(block, [](const LineList& l, int i) { return NewsBox().load(l, i); });
}

TEST(NewsBox, LoadRejectsCountsAndIndicesThatDoNotFit) {
	NewsBox box;
	box.addStory(3, 7, 4, -1, "h", NewsStory::Ordinary);
	LineList good;
	box.save(good);
	struct Case {
		const char* name;
		int line;
		std::string value;
	};
	const Case cases[] = {
	    {"party slots other than 16", 0, "15"},
	    {"negative story count", 17, "-1"},
	    {"story count beyond the lines", 17, "2"},
	    {"huge story count", 17, "2147483647"},
	    {"party outside the table", 19, "16"},
	    {"topic outside the table", 20, "22"},
	    {"garbled number", 21, "4x"},
	    {"profile too small to age", 21, "-2147483648"},
	    {"spin too large to change", 22, "2147483647"},
	};
	for (const Case& c : cases) {
		LineList bad = good;
		bad[c.line] = c.value;
		// Declared outside the lambda and captured by reference, so the box can still be examined
		// after its load has thrown.
		NewsBox loaded;
		expectLoadFailsAt(bad, c.line, [&loaded](const LineList& l, int i) { return loaded.load(l, i); }, c.name);
		EXPECT_EQ(loaded, NewsBox()) << c.name << ": a failed load leaves the box as it was";
	}
}

// The party slots and a story's spare figures hold what a new box and a new story hold: nothing
// changes them.
TEST(NewsBox, TheSpareFiguresHoldToWhatTheGameSets) {
	NewsBox box;
	box.addStory(3, 7, 4, -1, "h", NewsStory::Ordinary);
	LineList good;
	box.save(good);
	// The slot count, sixteen slots, the story count, then the story: kind, party, topic, profile,
	// spin, two spare figures, the headline, two more.
	ASSERT_EQ(good[25], "h");
	// Equal bounds mean that one value only is accepted: the helper loads the block with it and
	// expects the values one below and one above to be refused. The second spare figure of a story
	// is 5, not 0.
	const LineRange ranges[] = {
	    {"party slot", 1, 0, 0},           {"party slot", 16, 0, 0},          {"story spare figure", 23, 0, 0},
	    {"story spare figure", 24, 5, 5}, {"story spare figure", 26, 0, 0}, {"story spare figure", 27, 0, 0},
	};
	expectLineRanges(good, ranges, [](const LineList& l, int i) { return NewsBox().load(l, i); });
}
