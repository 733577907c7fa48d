#pragma once
// What the benchmarks share: a scenario folder of their own and a line-up of computer parties.

#include "engine/New_game.h"
#include "tools/Scenario_check.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// A folder holding scenarios/<name>/, the current folder while it lives. It is the player's data
// folder too, so that what the game writes stays in it rather than in a real home.
class ScenarioFolder {
public:
	explicit ScenarioFolder(const std::string& name) : previous(fs::current_path()) {
		root = fs::temp_directory_path() / ("zelk_bench_" + std::to_string(::getpid()) + "_" + name);
		fs::remove_all(root);
		::setenv("XDG_DATA_HOME", root.c_str(), 1);
		::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
		fs::create_directories(root / "zelk" / "scenarios");
		fs::current_path(root / "zelk");
	}
	~ScenarioFolder() {
		fs::current_path(previous);
		fs::remove_all(root);
	}

private:
	fs::path previous;
	fs::path root;
};

NewGameChoices computerChoices(const std::string& folder) {
	NewGameChoices choices = computerLineUp(folder);
	choices.difficulty = 1;
	choices.dynamism = 1;
	return choices;
}

} // namespace
