// Figures of a save's polls that the day steps on, each held to the range the game can put it in: a
// save with the figure a step past either end, or at either end of an int, is refused naming the
// figure's line, and one with it at either end of its range loads and plays three days (./test runs
// this under the sanitizers, so an overflow fails it).

#include "campaign/Foot_soldiers_box.h"
#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/engine/Save_refusal.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

class SaveSectionsFigures : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		folder = std::make_unique<fixture_scenario::ScenarioCopy>();
		ErrorBoxCapture boxes;
		seedRandom(11);
		game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(game);
		game->startCampaign();
		game->processDay();
	}
	static void TearDownTestSuite() {
		game.reset();
		folder.reset();
	}

	// The save with the party's own poll days at mark, and the line that holds it.
	static LineList savedWithDays(int party, int mark, size_t& line) {
		PollData& poll = game->getPlayer(party)->getOwnPoll();
		const int kept = poll.getDaysSinceLastPoll();
		poll.setDaysSinceLastPoll(mark);
		LineList lines;
		game->save(lines);
		poll.setDaysSinceLastPoll(kept);
		LineList without;
		game->save(without);
		line = 0;
		int differ = 0;
		for (size_t at = 0; at < lines.size(); ++at)
			if (lines[at] != without[at]) {
				line = at;
				++differ;
			}
		EXPECT_EQ(differ, 1);
		return without;
	}

	static std::unique_ptr<fixture_scenario::ScenarioCopy> folder;
	static std::unique_ptr<Game> game;
	ErrorBoxCapture boxes;
};

std::unique_ptr<fixture_scenario::ScenarioCopy> SaveSectionsFigures::folder;
std::unique_ptr<Game> SaveSectionsFigures::game;

// A party's own poll counts the days since it came out, one a day from 0 on its poll day; a century
// of days is longer than any campaign.
TEST_F(SaveSectionsFigures, APartysOwnPollDaysHoldToTheDaysOfACampaign) {
	constexpr int kLowest = 0;
	constexpr int kHighest = 36600;
	for (const int party : {0, 3}) {
		SCOPED_TRACE(party);
		size_t line = 0;
		LineList lines = savedWithDays(party, 424242, line);
		ASSERT_NE(line, 0u);
		for (const int past : {kLowest - 1, kHighest + 1, INT_MIN, INT_MAX}) {
			lines[line] = std::to_string(past);
			EXPECT_EQ(lineOfFailure(lines), static_cast<int>(line)) << past;
		}
		for (const int end : {kLowest, kHighest}) {
			lines[line] = std::to_string(end);
			Game loaded;
			std::string whyNot;
			ASSERT_TRUE(loaded.load(lines, 0, &whyNot)) << end << ": " << whyNot;
			EXPECT_EQ(loaded.getPlayer(party)->getOwnPoll().getDaysSinceLastPoll(), end);
			for (int day = 0; day < 3; ++day)
				loaded.processDay();
			const int days = loaded.getPlayer(party)->getOwnPoll().getDaysSinceLastPoll();
			EXPECT_TRUE(days >= kLowest && days <= end + 3) << days;
		}
	}
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes().back().text : "");
}

// A recruitment is charged on the day the window starts it, and only the game's days are reached: a
// save's recruitment charged on the save's day or before loads, one charged on a day after it is
// refused naming the day's line, so that stopping it then gives back nothing no start charged.
TEST_F(SaveSectionsFigures, ARecruitmentIsChargedOnTheSavesDayAtTheLatest) {
	const int today = static_cast<int>(game->getToday());
	for (const int party : {0, 3}) {
		SCOPED_TRACE(party);
		FootSoldiersBox* box = game->getPlayer(party)->getRegionInfo(1)->getFootSoldiersBox(0);
		ASSERT_NE(box, nullptr);
		ASSERT_TRUE(box->toggleCreateFootSoldier());
		box->setRecruitmentChargedOn(today - 1);
		LineList before;
		game->save(before);
		box->setRecruitmentChargedOn(today);
		LineList lines;
		game->save(lines);
		box->toggleCreateFootSoldier();
		box->setRecruitmentChargedOn(0);
		size_t line = 0;
		for (size_t at = 0; at < lines.size(); ++at)
			if (lines[at] != before[at]) line = at;
		ASSERT_EQ(lines[line], std::to_string(today));
		for (const int past : {today + 1, today + 3, FootSoldiersBox::kRecruitmentDays.highest, INT_MAX}) {
			lines[line] = std::to_string(past);
			EXPECT_EQ(lineOfFailure(lines), static_cast<int>(line)) << past;
		}
		for (const int charged : {today, today - 1, FootSoldiersBox::kRecruitmentDays.lowest}) {
			lines[line] = std::to_string(charged);
			EXPECT_EQ(lineOfFailure(lines), -1) << charged;
		}
	}
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes().back().text : "");
}

} // namespace
