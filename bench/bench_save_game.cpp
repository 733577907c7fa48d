// Saving and loading a game on the largest scenario the game accepts (70 regions of 110 ridings,
// 16 parties, every party played by the computer) after a few campaign days. Besides the time, each
// benchmark reports the file's size and the most memory the operation took beyond what the process
// held before it (the peak resident size, reset before each run).
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr int kDaysPlayed = 5;

// The maximum scenario in a folder of its own, which is the current folder while it lives, and a
// game on it played for a few days. The folder is the player's data folder too, so that the save
// written by its relative name lies beside the scenario.
class MaximumGame {
public:
	MaximumGame() : previous(fs::current_path()) {
		root = fs::temp_directory_path() / ("zelk_bench_save_game_" + std::to_string(::getpid()));
		fs::remove_all(root);
		::setenv("XDG_DATA_HOME", root.c_str(), 1);
		::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
		fs::create_directories(root / "zelk" / "scenarios");
		fs::current_path(root / "zelk");
		writeMaxScenario("scenarios/max/");
		NewGameChoices choices = computerLineUp("max/");
		choices.difficulty = 1;
		choices.dynamism = 1;
		seedRandom(1);
		game = NewGameInitializer::buildGame(choices);
		if (!game) return;
		game->startCampaign();
		for (int day = 0; day < kDaysPlayed; ++day)
			game->processDay();
		header.scenarioFolder = "max/";
	}
	~MaximumGame() {
		fs::current_path(previous);
		fs::remove_all(root);
	}

	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game;
	SaveGameHeader header;

private:
	fs::path previous;
	fs::path root;
};

MaximumGame& maximumGame() {
	static MaximumGame made;
	return made;
}

// A field of /proc/self/status in KiB.
long statusKiB(const std::string& field) {
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line))
		if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
	return 0;
}

// Peak memory of the process from here on, as the kernel measures it: the peak is reset to now.
class PeakMemory {
public:
	PeakMemory() {
		std::ofstream("/proc/self/clear_refs") << "5";
		before = statusKiB("VmRSS");
	}
	double growthMiB() const { return static_cast<double>(statusKiB("VmHWM") - before) / 1024.0; }
	// What the process holds now beyond what it held at the start.
	double heldMiB() const { return static_cast<double>(statusKiB("VmRSS") - before) / 1024.0; }

private:
	long before = 0;
};

double fileMiB(const std::string& path) {
	return static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
}
} // namespace

static void BM_SaveMaximumGame(benchmark::State& state) {
	MaximumGame& made = maximumGame();
	if (!made.game) {
		state.SkipWithError("the scenario did not build");
		return;
	}
	double peak = 0;
	for (auto _ : state) {
		PeakMemory memory;
		if (!writeSaveGame("max.sav", made.header, *made.game)) {
			state.SkipWithError("the game was not saved");
			return;
		}
		peak = std::max(peak, memory.growthMiB());
	}
	state.counters["file_MiB"] = fileMiB("max.sav");
	state.counters["peak_growth_MiB"] = peak;
}
BENCHMARK(BM_SaveMaximumGame)->Unit(benchmark::kMillisecond);

static void BM_LoadMaximumGame(benchmark::State& state) {
	MaximumGame& made = maximumGame();
	if (!made.game || !writeSaveGame("max.sav", made.header, *made.game)) {
		state.SkipWithError("the game was not saved");
		return;
	}
	double peak = 0;
	double held = 0;
	for (auto _ : state) {
		PeakMemory memory;
		LoadedSaveGame loaded = readSaveGame("max.sav");
		if (!loaded.game) {
			state.SkipWithError(loaded.detail.c_str());
			return;
		}
		peak = std::max(peak, memory.growthMiB());
		held = std::max(held, memory.heldMiB());
		benchmark::DoNotOptimize(loaded.game.get());
	}
	state.counters["file_MiB"] = fileMiB("max.sav");
	state.counters["peak_growth_MiB"] = peak;
	// The loaded game itself, part of the peak.
	state.counters["game_MiB"] = held;
}
BENCHMARK(BM_LoadMaximumGame)->Unit(benchmark::kMillisecond);
