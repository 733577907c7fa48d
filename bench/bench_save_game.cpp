// Saving and loading a game on the largest scenario the game accepts (70 regions of 110 ridings,
// 16 parties, every party played by the computer) after a few campaign days, and loading the save of
// the smallest country whose last text list is made large. Besides the time, each benchmark reports
// the file's size and the most memory the operation took beyond what the process held before it (the
// peak resident size, reset before each run). The cold load measures the first load in a fresh
// process, as a player loads a game.
#include "bench/helpers/Fresh_process.h"
#include "bench/helpers/Process_status.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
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

		writeMaxScenario("scenarios/small/", ScenarioSize{1, 2, 3});
		NewGameChoices smallChoices = computerLineUp("small/");
		seedRandom(1);
		std::unique_ptr<Game> small = NewGameInitializer::buildGame(smallChoices);
		if (!small) return;
		small->startCampaign();
		for (int day = 0; day < 2; ++day)
			small->processDay();
		SaveGameHeader smallHeader;
		smallHeader.scenarioFolder = "small/";
		if (!writeSaveGame("small.sav", smallHeader, *small)) return;
		std::ifstream in("small.sav", std::ios::binary);
		smallSave.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		smallPreviousElection = small->getPreviousElection().size();
	}
	~MaximumGame() {
		fs::current_path(previous);
		fs::remove_all(root);
	}

	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game;
	SaveGameHeader header;
	// The save of a country of one region of two ridings and three parties, two days in.
	std::string smallSave;
	size_t smallPreviousElection = 0;

private:
	fs::path previous;
	fs::path root;
};

MaximumGame& maximumGame() {
	static MaximumGame made;
	return made;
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

namespace {
// What one load in a fresh process reported.
struct ColdLoad {
	bool loaded = false;
	double seconds = 0;
	double peakMiB = 0;
	double gameMiB = 0;
};

// Starts the loading program afresh on path in the current folder and reads its report.
ColdLoad loadInFreshProcess(const std::string& path) {
	ColdLoad result;
	const std::optional<std::string> report = runFresh(ZELK_LOAD_SAVE_ONCE, {path});
	if (!report) return result;
	std::istringstream fields(*report);
	long peakKiB = 0;
	long heldKiB = 0;
	if (!(fields >> result.seconds >> peakKiB >> heldKiB)) return result;
	result.peakMiB = static_cast<double>(peakKiB) / 1024.0;
	result.gameMiB = static_cast<double>(heldKiB) / 1024.0;
	result.loaded = true;
	return result;
}
} // namespace

// The first load in a fresh process, as a player's: each repetition starts the loading program anew,
// the save already in the page cache. The time is the load's own, measured in that process; the
// aggregates give the median. peak_per_game is the peak growth over the loaded game's memory.
static void BM_ColdLoadMaximumGame(benchmark::State& state) {
	MaximumGame& made = maximumGame();
	if (!made.game || !writeSaveGame("max.sav", made.header, *made.game)) {
		state.SkipWithError("the game was not saved");
		return;
	}
	// Brings the save and the scenario's files into the page cache.
	if (!loadInFreshProcess("max.sav").loaded) {
		state.SkipWithError("the save did not load");
		return;
	}
	ColdLoad last;
	for (auto _ : state) {
		last = loadInFreshProcess("max.sav");
		if (!last.loaded) {
			state.SkipWithError("the save did not load");
			return;
		}
		state.SetIterationTime(last.seconds);
	}
	state.counters["file_MiB"] = fileMiB("max.sav");
	state.counters["peak_growth_MiB"] = last.peakMiB;
	state.counters["game_MiB"] = last.gameMiB;
	state.counters["peak_per_game"] = last.gameMiB > 0 ? last.peakMiB / last.gameMiB : 0;
}
BENCHMARK(BM_ColdLoadMaximumGame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The small country's save with its last list, the previous election's lines, made of lines lines of
// length bytes: a list of texts the file may hold, or a list of empty lines that asks for more memory
// than its file may (Arg 1, refused at its count). Reports whether the file loaded and the peak per
// byte of the file.
static void BM_LoadLargeTextList(benchmark::State& state) {
	MaximumGame& made = maximumGame();
	if (made.smallSave.empty()) {
		state.SkipWithError("the small game was not saved");
		return;
	}
	const bool empty = state.range(0) == 1;
	constexpr int kLines = 5000000;
	const std::string line = empty ? "" : "Riding 1234: 5678 seats";
	{
		// The list is the file's last: its count line, then its lines.
		std::string bytes = made.smallSave;
		size_t cut = bytes.size();
		for (size_t ends = 0; ends < made.smallPreviousElection + 2; ++ends)
			cut = bytes.rfind('\n', cut - 1);
		bytes.resize(cut + 1);
		bytes += std::to_string(kLines) + "\r\n";
		std::ofstream out("list.sav", std::ios::binary);
		out << bytes;
		const std::string lineBytes = line + "\r\n";
		std::string block;
		for (int i = 0; i < kLines; ++i) {
			block += lineBytes;
			if (block.size() > (1 << 20)) {
				out << block;
				block.clear();
			}
		}
		out << block;
	}
	double peak = 0;
	bool loadedOnce = false;
	for (auto _ : state) {
		PeakMemory memory;
		LoadedSaveGame loaded = readSaveGame("list.sav");
		loadedOnce = static_cast<bool>(loaded.game);
		peak = std::max(peak, memory.growthMiB());
		benchmark::DoNotOptimize(loaded.game.get());
	}
	state.counters["file_MiB"] = fileMiB("list.sav");
	state.counters["peak_growth_MiB"] = peak;
	state.counters["peak_per_file_byte"] = peak / fileMiB("list.sav");
	state.counters["loaded"] = loadedOnce ? 1 : 0;
	state.SetLabel(empty ? "5M empty lines" : "5M lines of 23 bytes");
}
BENCHMARK(BM_LoadLargeTextList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
