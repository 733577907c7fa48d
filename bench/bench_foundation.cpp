// Cleaning a scenario-sized text list, the first thing every reader does, and building the list of
// scenarios.
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Scenario_list.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

static void BM_CleanUpLines(benchmark::State& state) {
	LineList source;
	for (int i = 0; i < state.range(0); ++i) {
		source.push_back("  " + std::to_string(i) + "  ");
		if (i % 10 == 0) source.push_back("// a comment");
		if (i % 7 == 0) source.push_back("");
	}
	for (auto _ : state) {
		LineList lines = source;
		cleanUpLines(lines);
		benchmark::DoNotOptimize(lines.data());
	}
}
BENCHMARK(BM_CleanUpLines)->Arg(1000)->Arg(300000);

// The scenario list of a player who has listed many scenarios that are gone, beside as many shipped
// scenario folders: entries x folders when each entry that names no folder reads the folders again.
namespace {
namespace fs = std::filesystem;

class ScenarioListFolders {
public:
	explicit ScenarioListFolders(int count) : previous(fs::current_path()) {
		root = fs::temp_directory_path() / ("zelk_bench_" + std::to_string(::getpid()) + "_scenario_list");
		fs::remove_all(root);
		::setenv("XDG_DATA_HOME", (root / "player").c_str(), 1);
		::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
		fs::create_directories(root / "player" / "zelk" / "scenarios");
		fs::create_directories(root / "shipped" / "scenarios");
		std::ofstream shipped(root / "shipped" / "scenarios" / "scenarios.txt", std::ios::binary);
		std::ofstream players(root / "player" / "zelk" / "scenarios" / "scenarios.txt", std::ios::binary);
		for (int i = 0; i < count; ++i) {
			const std::string number = std::to_string(i);
			fs::create_directory(root / "shipped" / "scenarios" / ("land" + number));
			players << "gone" << number << "\r\n";
			if (i % 100 == 0) shipped << "land" << number << "\r\n";
		}
		fs::current_path(root / "shipped");
	}
	~ScenarioListFolders() {
		fs::current_path(previous);
		fs::remove_all(root);
	}

private:
	fs::path previous;
	fs::path root;
};

} // namespace

static void BM_ScenarioList(benchmark::State& state) {
	const ScenarioListFolders folders(static_cast<int>(state.range(0)));
	LineList list;
	for (auto _ : state) {
		loadScenarioList(list, "scenarios/scenarios.txt");
		benchmark::DoNotOptimize(list.data());
	}
	// Each gone entry stays in the list, followed by every folder.
	if (list.size() != 2 * static_cast<size_t>(state.range(0)))
		state.SkipWithError("not every entry and folder was offered");
}
BENCHMARK(BM_ScenarioList)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
