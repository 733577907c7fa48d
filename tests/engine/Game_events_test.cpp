// Random external events and the economy's drift.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {
// Searching from position 0 makes this a prefix test: a line that holds the text further in does
// not count, and an empty summary gives false.
bool startsAnyLine(const LineList& lines, const std::string& start) {
	return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}
} // namespace

// Each event raises one issue's profile (never past the top), tells everyone, renews speeches on it
// and makes a one-day story from the issue's headlines; an issue without headlines makes none.
TEST_F(GameFixture, EventsRaiseAnIssueAndMakeAStoryWhenTheIssueHasHeadlines) {
	for (bool headlines : {true, false}) {
		setup = makeSetup(scenario);
		// The headlines are emptied in the setup before build, so the game starts without them.
		if (!headlines)
			for (LineList& events : setup.issueExternalEvents)
				events.clear();
		auto game = build();
		// A reference, so it shows each event's change at once; the copy taken at the start of
		// each day is what it is compared with.
		RASKintArray& profile = game->getCountry().getIssueProfile();
		// Even topics start at 4, the top, and odd ones at 1, so a visible rise can only fall on
		// an odd topic.
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			profile.setValue(topic, topic % 2 == 0 ? 4 : 1);
		seedRandom(4);
		int events = 0;
		for (int day = 0; day < 100; ++day) {
			const RASKintArray before = profile;
			// Summaries are emptied each day so that the lines read below come from this day's
			// event alone.
			for (int party = 0; party < game->getNumPlayers(); ++party)
				game->getPlayer(party)->turnSummary.clear();
			const int stories = game->getNewsBox().getNumStories();
			game->randomExternalEvent();
			const LineList& told = game->getPlayer(1)->turnSummary;
			if (!startsAnyLine(told, "Event increases ")) {
				EXPECT_EQ(profile, before);
				continue;
			}
			++events;
			// Stays -1 when the event picked a topic already at the top: the event is still
			// announced and may still make a story, but no value differs from the copy.
			int raised = -1;
			for (int topic = 0; topic < Game::kNumTopics; ++topic)
				if (profile.getValue(topic) != before.getValue(topic)) raised = topic;
			if (raised >= 0) {
				EXPECT_EQ(raised % 2, 1) << "a topic at the top stays there";
				EXPECT_GE(raised, Game::kNumAttributes);
				EXPECT_GT(profile.getValue(raised), 1);
			}
			EXPECT_EQ(game->getNewsBox().getNumStories(), stories + (headlines ? 1 : 0));
			if (headlines) {
				const NewsStory& story = game->getNewsBox().getStories().back();
				EXPECT_EQ(story.subject, -1);
				EXPECT_EQ(story.kind, NewsStory::EventStory);
				EXPECT_EQ(story.headline, "Event on " + std::to_string(story.topic - Game::kNumAttributes));
				// The level name is looked up after the event, so the line must give the new
				// level, not the one before.
				EXPECT_EQ(told.front(), "Event increases " + game->getIssueName(story.topic) + " profile to " +
				                       game->getProfileLevelName(story.topic) + ", speeches replenished.");
			}
		}
		// Wide bounds on a daily chance over 100 days: events must be neither absent nor near
		// daily.
		EXPECT_GT(events, 3);
		EXPECT_LT(events, 25);
	}
}

// The events file can switch the random events off; without scripted events its switch is not read.
TEST_F(GameFixture, TheEventsFileSwitchesRandomEventsOff) {
	struct Case {
		const char* name;
		int hasEvents;
		LineList events;
		bool on;
	};
	const Case cases[] = {
	    {"switched off", 1, {"@random_external_events", "0"}, false},
	    {"switched on", 1, {"@random_external_events", "1"}, true},
	    {"no switch", 1, {}, true},
	    {"events off", 0, {"@random_external_events", "0"}, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		setup = makeSetup(scenario);
		setup.hasEvents = c.hasEvents;
		setup.events = std::make_unique<LineList>(c.events);
		auto game = build();
		seedRandom(4);
		int events = 0;
		for (int day = 0; day < 100; ++day) {
			game->getPlayer(1)->turnSummary.clear();
			game->randomExternalEvent();
			// The bool adds 0 or 1, so this counts days with an event, not lines.
			events += startsAnyLine(game->getPlayer(1)->turnSummary, "Event increases ");
		}
		if (c.on)
			EXPECT_GT(events, 3);
		else
			EXPECT_EQ(events, 0);
	}
}

TEST_F(GameFixture, TheEconomyMovesWithinItsLevelsAndOnlyAMoveIsAnnounced) {
	// Both ends and the middle: from 1 or 5 a step outward would leave the range checked below.
	for (int start : {1, 3, 5}) {
		setup = makeSetup(scenario);
		setup.initialEconomy = start;
		auto game = build();
		seedRandom(8);
		int moves = 0;
		for (int day = 0; day < 400; ++day) {
			const int before = game->getEconomyLevel();
			game->getPlayer(0)->turnSummary.clear();
			game->changeEconomy();
			const int after = game->getEconomyLevel();
			EXPECT_LE(std::abs(after - before), 1);
			EXPECT_TRUE(after >= 1 && after <= 5);
			// The summary was emptied just before the step, so a move must leave exactly one line
			// and a still day none.
			EXPECT_EQ(game->getPlayer(0)->turnSummary.size(), after != before ? 1u : 0u);
			moves += after != before;
		}
		EXPECT_GT(moves, 5);
	}
	setup = makeSetup(scenario);
	setup.initialEconomy = 3;
	EXPECT_EQ(build()->getEconomyString(2), "Mediocre");
}
