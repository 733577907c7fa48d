#pragma once
// The test scenario at tests/fixtures/scenarios/quellmark: a copy of it in a fresh folder that is the
// current folder while the copy lives, and the new-game choices that play it.

#include "engine/New_game.h"
#include "tests/support/Temp_dir.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fixture_scenario {
namespace fs = std::filesystem;

inline const std::string kFixture = std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark";

// A copy of the test scenario at scenarios/quellmark/ in a fresh folder, which is the current
// folder while the copy lives, as the game's own folder is when it builds a game. The folder is
// the player's data folder too, so that what a test writes by a relative name lies beside it.
// Made for the player's copies, the player's data folder is a folder of its own, and a file the
// test writes becomes the player's copy of it, which the game reads in place of the scenario's.
class ScenarioCopy {
public:
	enum class Edits { InScenario, InPlayersCopy };

	explicit ScenarioCopy(Edits edits = Edits::InScenario) : previous(fs::current_path()), edits(edits) {
		::setenv("XDG_DATA_HOME", (edits == Edits::InScenario ? dir : players).path().c_str(), 1);
		fs::create_directories(root() + "/scenarios");
		fs::copy(kFixture, root() + "/scenarios/quellmark", fs::copy_options::recursive);
		fs::current_path(root());
	}
	~ScenarioCopy() { fs::current_path(previous); }

	static std::string path(const std::string& file) { return "scenarios/quellmark/" + file; }
	// The player's copy of a file of the scenario, in full.
	std::string playersPath(const std::string& file) const {
		return players.path() + "/zelk/scenarios/quellmark/" + file;
	}
	// The files written as the player's copies, in the order first written.
	const std::vector<std::string>& playersCopies() const { return written; }

	std::string read(const std::string& file) const {
		const bool mine = edits == Edits::InPlayersCopy && fs::exists(playersPath(file));
		std::ifstream in(mine ? playersPath(file) : path(file), std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
	void write(const std::string& file, const std::string& text) {
		if (edits == Edits::InScenario) {
			std::ofstream(path(file), std::ios::binary) << text;
			return;
		}
		fs::create_directories(fs::path(playersPath(file)).parent_path());
		std::ofstream(playersPath(file), std::ios::binary) << text;
		if (std::find(written.begin(), written.end(), file) == written.end()) written.push_back(file);
	}
	// Replaces the first occurrence of from; a fixture that no longer holds it fails the test.
	void replace(const std::string& file, const std::string& from, const std::string& to) {
		std::string text = read(file);
		size_t at = text.find(from);
		ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
		write(file, text.replace(at, from.size(), to));
	}
	void remove(const std::string& file) const { fs::remove(path(file)); }

private:
	std::string root() const { return dir.path() + "/zelk"; }

	TempDir dir;
	TempDir players;
	fs::path previous;
	Edits edits;
	std::vector<std::string> written;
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
