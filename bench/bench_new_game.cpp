// Building a new game: the test scenario and the largest scenario the game accepts (70 regions of
// 110 ridings, 16 parties), every party played by the computer; and counting the largest election.
#include "bench/Bench_scenario.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"

#include <benchmark/benchmark.h>

namespace {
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
