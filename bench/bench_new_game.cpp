// Building a new game: the test scenario and the largest scenario the game accepts (70 regions of
// 110 ridings, 16 parties), every party played by the computer; and counting the largest election.
#include "engine/Game.h"
#include "foundation/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A folder holding scenarios/<name>/, the current folder while it lives.
class ScenarioFolder {
public:
	explicit ScenarioFolder(const std::string& name) : previous(fs::current_path()) {
		root = fs::temp_directory_path() / ("zelk_bench_new_game_" + std::to_string(::getpid()) + "_" + name);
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
	ScenarioSlots slots = readScenarioSlots("scenarios/" + folder);
	NewGameChoices choices;
	choices.folder = folder;
	choices.slotTypes.assign(slots.partyFiles.size(), "computer");
	choices.partyFiles = slots.partyFiles;
	choices.candidateFiles = slots.candidateFiles;
	choices.difficulty = 1;
	choices.dynamism = 1;
	return choices;
}

void buildGames(benchmark::State& state, const NewGameChoices& choices) {
	ErrorBoxCapture boxes;
	seedRandom(1);
	for (auto _ : state) {
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
		if (!game) {
			state.SkipWithError("the scenario did not build");
			break;
		}
		benchmark::DoNotOptimize(game.get());
	}
	// A scenario that builds only with reports would be measuring the fallbacks.
	if (boxes.count() > 0) state.SkipWithError(("reported: " + boxes.boxes()[0].text).c_str());
}
} // namespace

static void BM_BuildFixtureGame(benchmark::State& state) {
	ScenarioFolder folder("fixture");
	fs::copy(std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark", "scenarios/quellmark",
	         fs::copy_options::recursive);
	buildGames(state, computerChoices("quellmark/"));
}
BENCHMARK(BM_BuildFixtureGame)->Unit(benchmark::kMillisecond);

static void BM_BuildMaximumGame(benchmark::State& state) {
	ScenarioFolder folder("max");
	writeMaxScenario("scenarios/max/");
	buildGames(state, computerChoices("max/"));
}
BENCHMARK(BM_BuildMaximumGame)->Unit(benchmark::kMillisecond);

// The count of the largest election on a freshly built game each time (the count rewrites the
// ridings, so a second count on the same game would measure less work).
static void BM_CountMaximumElection(benchmark::State& state) {
	ScenarioFolder folder("count");
	writeMaxScenario("scenarios/count/");
	const NewGameChoices choices = computerChoices("count/");
	ErrorBoxCapture boxes;
	seedRandom(1);
	for (auto _ : state) {
		state.PauseTiming();
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
		if (!game) {
			state.SkipWithError("the scenario did not build");
			break;
		}
		game->startCampaign();
		state.ResumeTiming();
		game->calculateElectionResults();
		benchmark::DoNotOptimize(game->getRidingWinner(0, 0));
	}
}
BENCHMARK(BM_CountMaximumElection)->Unit(benchmark::kMillisecond)->Iterations(5);
