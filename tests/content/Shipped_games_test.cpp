#include "engine/Game.h"
#include "foundation/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/support/Temp_dir.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

LineList cleanFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

// The lines after keyword up to the next "@end".
LineList listAfter(const LineList& lines, const std::string& keyword) {
	LineList list;
	int first = findSectionStart(lines, keyword);
	for (size_t i = first < 0 ? lines.size() : static_cast<size_t>(first); i < lines.size() && lines[i] != "@end"; ++i)
		list.push_back(lines[i]);
	return list;
}

// The game's folder is the current one when it builds a game; a test's scenarios stand in for it.
struct CurrentFolder {
	fs::path previous = fs::current_path();
	explicit CurrentFolder(const fs::path& folder) { fs::current_path(folder); }
	~CurrentFolder() { fs::current_path(previous); }
};

// Builds and starts the game of scenarios/<folder> with the choices that choose() makes from the
// scenario's default ones (every party playing, party 0 human, the first candidate of each party, the
// regionalism option on wherever the scenario has regional centres); no report may be shown.
void buildCleanly(const std::string& folder, const std::function<void(const std::string&, NewGameChoices&)>& choose) {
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
	choose(folder, choices);
	int playing = static_cast<int>(std::count_if(choices.slotTypes.begin(), choices.slotTypes.end(),
	                                             [](const std::string& type) { return type != "off"; }));
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
	EXPECT_EQ(game->getNumPlayers(), playing);
	game->startCampaign();
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
}

// buildCleanly for every scenario that scenarios.txt ships.
void buildEveryScenario(const std::function<void(const std::string& folder, NewGameChoices&)>& choose) {
	CurrentFolder shipped(std::string(ZELK_SOURCE_DIR) + "/data");
	LineList folders = cleanFile("scenarios/scenarios.txt");
	ASSERT_FALSE(folders.empty());
	for (const std::string& folder : folders)
		buildCleanly(folder, choose);
}

} // namespace

// Every shipped scenario becomes a game without a single report, with the first party played by a
// human, every other one by the computer, and the regionalism option on wherever the scenario has
// regional centres.
TEST(ShippedGames, EveryScenarioBuildsCleanAndStarts) {
	buildEveryScenario([](const std::string&, NewGameChoices&) {});
}

// The parties switched off as the scenario window first shows them, and then every candidate and
// running mate a player can pick (the last listed of each, the first having been built above), with
// the other options turned the other way.
TEST(ShippedGames, EveryDefaultLineUpCandidateAndRunningMateBuildsClean) {
	int switchedOff = 0;
	buildEveryScenario([&switchedOff](const std::string& folder, NewGameChoices& choices) {
		const std::string base = "scenarios/" + folder;
		if (fileExists(base + "default_parties_on.kvx")) {
			LineList on = cleanFile(base + "default_parties_on.kvx");
			for (size_t slot = 1; slot < on.size() && slot < choices.slotTypes.size(); ++slot)
				if (on[slot] == "0") {
					choices.slotTypes[slot] = "off";
					++switchedOff;
				}
		}
	});
	EXPECT_GT(switchedOff, 0) << "no shipped scenario starts with a party switched off";
	buildEveryScenario([](const std::string& folder, NewGameChoices& choices) {
		const std::string base = "scenarios/" + folder;
		choices.runningMateChoices.clear();
		for (size_t slot = 0; slot < choices.partyFiles.size(); ++slot) {
			LineList candidates = listAfter(cleanFile(base + "parties/" + choices.partyFiles[slot]), "@candidates");
			choices.candidateFiles[slot] = candidates.back();
			LineList mates =
			    listAfter(cleanFile(base + "parties/candidates/" + candidates.back()), "@running mates");
			choices.runningMateChoices.push_back(static_cast<int>(mates.size()) - 1);
		}
		choices.regionalism = 0;
		choices.dynamism = 0;
		choices.economy = choices.spies = choices.fogOfWar = 1;
	});
}

// The largest game the tables hold, with every optional table, builds and starts as cleanly.
TEST(ShippedGames, GeneratedMaximumScenarioBuildsCleanAndStarts) {
	TempDir dir;
	writeMaxScenario(dir.file("scenarios/maximum/"));
	CurrentFolder generated(dir.path());
	buildCleanly("maximum/", [](const std::string&, NewGameChoices&) {});
}
