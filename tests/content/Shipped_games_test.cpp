#include "engine/Game.h"
#include "foundation/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// Every shipped scenario becomes a game without a single report, with every party played by the
// computer and the regionalism option on wherever the scenario has regional centres.
TEST(ShippedGames, EveryScenarioBuildsCleanAndStarts) {
	// The game's folder is the current one when it builds a game; the shipped data stands in for it.
	struct CurrentFolder {
		fs::path previous = fs::current_path();
		~CurrentFolder() { fs::current_path(previous); }
	} restore;
	fs::current_path(std::string(ZELK_SOURCE_DIR) + "/data");
	LineList folders = loadTextFile("scenarios/scenarios.txt");
	cleanUpLines(folders);
	ASSERT_FALSE(folders.empty());
	for (const std::string& folder : folders) {
		SCOPED_TRACE(folder);
		ScenarioSlots slots = readScenarioSlots("scenarios/" + folder);
		NewGameChoices choices;
		choices.folder = folder;
		choices.slotTypes.assign(slots.partyFiles.size(), "computer");
		choices.slotTypes[0] = "human";
		choices.partyFiles = slots.partyFiles;
		choices.candidateFiles = slots.candidateFiles;
		choices.regionalism = fileExists("scenarios/" + folder + "regional_centers.kvx") ? 1 : 0;
		choices.dynamism = 1;
		ErrorBoxCapture boxes;
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
		ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
		EXPECT_EQ(game->getNumPlayers(), static_cast<int>(slots.partyFiles.size()));
		game->startCampaign();
		EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
	}
}
