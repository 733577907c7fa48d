// Campaigns fought by computer parties alone: on every shipped scenario each reaches a counted
// election, and on those and on the largest scenario the game accepts a campaign saved on a middle
// day and loaded into a new game plays on exactly as the game that was saved.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Money_scale.h"
#include "engine/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Temp_dir.h"
#include "tools/Campaign_runner.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string fileBytes(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

std::unique_ptr<Game> startComputerCampaign(const std::string& folder) {
	NewGameChoices choices = computerLineUp(folder);
	choices.regionalism = fileExists("scenarios/" + folder + "regional_centers.kvx") ? 1 : 0;
	choices.spies = choices.economy = choices.dynamism = 1;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	if (game) game->startCampaign();
	return game;
}

// Plays days days, or up to the count when days is -1. Returns every riding's record and, after the
// count, the result.
std::string playOn(Game& game, int days) {
	for (int day = 0; day != days && !game.isCampaignOver(); ++day)
		game.processDay();
	if (!game.isCampaignOver()) return describeRidings(game);
	game.calculateElectionResults();
	return describeElectionResult(game) + describeRidings(game);
}

// Plays the first days of a computer campaign, saves it and plays on with another seed; then loads
// the file into a new game, seeds it the same and plays on: both counts are the same, and the loaded
// game saves the bytes it was loaded from.
void checkSaveAndResume(const std::string& folder, int daysBeforeSave, int daysAfterSave) {
	SCOPED_TRACE(folder);
	ErrorBoxCapture boxes;
	TempDir saves;
	seedRandom(21);
	std::unique_ptr<Game> game = startComputerCampaign(folder);
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
	for (int day = 0; day < daysBeforeSave; ++day)
		game->processDay();
	ASSERT_FALSE(game->isCampaignOver());
	SaveGameHeader header;
	header.scenarioFolder = folder;
	header.moneyScale = getMoneyScale();
	const std::string first = saves.file("middle.sav");
	ASSERT_TRUE(writeSaveGame(first, header, *game));

	seedRandom(22);
	const std::string played = playOn(*game, daysAfterSave);
	game.reset();

	LoadedSaveGame loaded = readSaveGame(first);
	ASSERT_TRUE(loaded.game) << loaded.detail;
	const std::string again = saves.file("again.sav");
	ASSERT_TRUE(writeSaveGame(again, loaded.header, *loaded.game));
	EXPECT_TRUE(fileBytes(first) == fileBytes(again)) << "the loaded game saves the same bytes";
	seedRandom(22);
	const std::string resumed = playOn(*loaded.game, daysAfterSave);
	EXPECT_TRUE(played == resumed) << "the resumed campaign plays on the same";
	if (daysAfterSave < 0) { EXPECT_NE(played.find("Largest party: "), std::string::npos) << played.substr(0, 400); }
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes()[0].title + ": " + boxes.boxes()[0].text : "");
}
} // namespace

TEST(ComputerCampaigns, EveryShippedScenarioIsFoughtToACountAndResumesFromASave) {
	CurrentFolder shipped(std::string(ZELK_SOURCE_DIR) + "/data");
	LineList folders = loadTextFile("scenarios/scenarios.txt");
	cleanUpLines(folders);
	ASSERT_FALSE(folders.empty());
	for (const std::string& folder : folders) {
		seedRandom(1);
		std::unique_ptr<Game> probe = startComputerCampaign(folder);
		ASSERT_TRUE(probe) << folder;
		const int middle = probe->getCampaignLength() / 2;
		probe.reset();
		checkSaveAndResume(folder, middle, -1);
	}
}

// A whole campaign there is measured by the benchmark, and its count is made by the shipped games'
// test; here a day on either side of the save.
TEST(ComputerCampaigns, TheLargestScenarioResumesFromASave) {
	TempDir dir;
	writeMaxScenario(dir.file("scenarios/maximum/"));
	CurrentFolder generated(dir.path());
	checkSaveAndResume("maximum/", 1, 1);
}
