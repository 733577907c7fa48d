#pragma once
// The test scenario at tests/fixtures/scenarios/quellmark: a copy of it in a fresh folder that is the
// current folder while the copy lives, and the new-game choices that play it.

#include "engine/New_game.h"
#include "tests/support/Temp_dir.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fixture_scenario {
namespace fs = std::filesystem;

inline const std::string kFixture = std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark";

// A copy of the test scenario at scenarios/quellmark/ in a fresh folder, which is the current
// folder while the copy lives, as the game's own folder is when it builds a game. The folder is
// the player's data folder too, so that what a test writes by a relative name lies beside it.
class ScenarioCopy {
public:
	ScenarioCopy() : previous(fs::current_path()) {
		::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
		fs::create_directories(root() + "/scenarios");
		fs::copy(kFixture, root() + "/scenarios/quellmark", fs::copy_options::recursive);
		fs::current_path(root());
	}
	~ScenarioCopy() { fs::current_path(previous); }

	static std::string path(const std::string& file) { return "scenarios/quellmark/" + file; }

	std::string read(const std::string& file) const {
		std::ifstream in(path(file), std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
	void write(const std::string& file, const std::string& text) const {
		std::ofstream(path(file), std::ios::binary) << text;
	}
	// Replaces the first occurrence of from; a fixture that no longer holds it fails the test.
	void replace(const std::string& file, const std::string& from, const std::string& to) const {
		std::string text = read(file);
		size_t at = text.find(from);
		ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
		write(file, text.replace(at, from.size(), to));
	}
	void remove(const std::string& file) const { fs::remove(path(file)); }

private:
	std::string root() const { return dir.path() + "/zelk"; }

	TempDir dir;
	fs::path previous;
};

inline NewGameChoices fixtureChoices() {
	NewGameChoices choices;
	choices.folder = "quellmark/";
	choices.slotTypes = {"human", "computer", "computer", "computer"};
	ScenarioSlots slots = readScenarioSlots(kFixture);
	choices.partyFiles = slots.partyFiles;
	choices.candidateFiles = slots.candidateFiles;
	choices.runningMateChoices = {1, 0, 0, 0};
	choices.difficulty = 1;
	choices.regionalism = 1;
	choices.economy = 1;
	choices.spies = 1;
	choices.dynamism = 1;
	return choices;
}

} // namespace fixture_scenario
