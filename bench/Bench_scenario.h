#pragma once
// What the benchmarks share: a scenario folder of their own and a line-up of computer parties.

#include "foundation/New_game.h"
#include "tools/Scenario_check.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// A folder holding scenarios/<name>/, the current folder while it lives.
class ScenarioFolder {
public:
	explicit ScenarioFolder(const std::string& name) : previous(fs::current_path()) {
		root = fs::temp_directory_path() / ("zelk_bench_" + std::to_string(::getpid()) + "_" + name);
		fs::remove_all(root);
		fs::create_directories(root / "scenarios");
		fs::current_path(root);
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
