// Whole campaigns played headless, day after day to the count: on the shipped main scenario every
// kind of daily story turns up, and on the largest scenario the tables hold every step runs cleanly.

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// The scenario's own line-up: party 0 played by a human, the others by the computer.
std::unique_ptr<Game> startGame(const std::string& folder) {
	NewGameChoices choices = computerLineUp(folder);
	choices.slotTypes[0] = "human";
	choices.spies = choices.economy = 1;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	if (game) game->startCampaign();
	return game;
}

// The human party's own campaign: an attack ad everywhere, three spies on its rival and a found
// scandal leaked a few days in.
void campaignAsHuman(Game& game, int day) {
	Player& human = *game.getPlayer(0);
	if (day == 0) {
		AdBox& box = human.getAdBox();
		box.addAd(0, &game.getCountry().getRegionWeights(), 0, "Spot", 1000, 3, 0, 2, 0, 1.0, 3, 0, 0, -1, 0, 5, 2);
		box.setAdFocus(0, 6);
		box.setAdTarget(0, 1);
		game.finishAd(0, 0, 0);
		for (int region = 0; region < game.getNumRegions(); ++region)
			game.setAdRunningInMediaGroup(0, 0, region, 1, 0);
		for (int spy = 0; spy < 3; ++spy)
			human.getSpies().addSpy(1);
		human.getResearch().addFinishedBreakthrough(1, 1);
		// The computer parties' campaigns cut into the human party's donations; it can afford its ad all the same.
		human.getPresident().changeFunds(1000000);
	}
	if (day == 4) human.getResearch().toggleScandalLeak(0, 0);
}

bool anyLineStartsWith(const LineList& lines, const std::string& start) {
	return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

bool anyLineHas(const LineList& lines, const std::string& part) {
	return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
} // namespace

// Seed 1 makes a pop concert or a negative-theme story happen besides everything the human party
// sets going; the other kinds come on any seed.
TEST(ShippedCampaign, TheMainScenarioTellsEveryKindOfDailyStory) {
	CurrentFolder shipped(std::string(ZELK_SOURCE_DIR) + "/data");
	ErrorBoxCapture boxes;
	seedRandom(1);
	std::unique_ptr<Game> game = startGame("calvennia/");
	ASSERT_TRUE(game);
	LineList told;
	LineList headlines;
	int day = 0;
	for (; game->getToday() <= game->getElectionDate(); ++day) {
		campaignAsHuman(*game, day);
		game->processDay();
		for (int party = 0; party < game->getNumPlayers(); ++party) {
			const LineList& lines = game->getPlayer(party)->turnSummary;
			told.insert(told.end(), lines.begin(), lines.end());
		}
		for (const NewsStory& story : game->getNewsBox().getStories())
			headlines.push_back(story.headline);
	}
	EXPECT_GT(day, 20);
	EXPECT_GT(game->getPlayer(0)->getAdBox().getAdTurnsRunIn(0, 0), 20) << "the ad ran";
	EXPECT_TRUE(anyLineHas(told, " was endorsed by an organization (")) << "an endorsement was won";
	EXPECT_TRUE(anyLineStartsWith(told, "Debate results: ")) << "a debate was held";
	EXPECT_TRUE(anyLineStartsWith(told, "Scandal on ")) << "a scandal was released";
	EXPECT_TRUE(anyLineHas(headlines, " Scandal!!!")) << "the scandal made the news";
	EXPECT_TRUE(anyLineStartsWith(told, "Our spy has infiltrated") || anyLineStartsWith(told, "One of our spies"))
	    << "a spy reported";
	EXPECT_TRUE(anyLineStartsWith(told, "Event increases ")) << "a random event happened";
	EXPECT_TRUE(anyLineStartsWith(told, "Pop artists have held a concert") ||
	            anyLineStartsWith(told, "We received a negative news article"))
	    << "a pop concert or a negative-theme story";
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes()[0].text : "");
}

TEST(ShippedCampaign, EveryStepRunsCleanlyOnTheLargestScenario) {
	TempDir dir;
	writeMaxScenario(dir.file("scenarios/maximum/"));
	CurrentFolder generated(dir.path());
	ErrorBoxCapture boxes;
	seedRandom(9);
	std::unique_ptr<Game> game = startGame("maximum/");
	ASSERT_TRUE(game);
	LineList first;
	game->getCountry().save(first);
	for (int day = 0; day < 3; ++day) {
		campaignAsHuman(*game, day);
		game->processDay();
	}
	LineList last;
	game->getCountry().save(last);
	EXPECT_NE(first, last);
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes()[0].text : "");
}
