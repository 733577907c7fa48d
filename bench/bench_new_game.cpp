// Building a new game: the test scenario and the largest scenario the game accepts (70 regions of
// 110 ridings, 16 parties), every party played by the computer.
#include "bench/Bench_scenario.h"
#include "engine/Game.h"
#include "foundation/New_game.h"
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
