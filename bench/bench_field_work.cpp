// The parties' field work on the largest scenario the game accepts (70 regions of 110 ridings, 16
// parties): every party's foot soldiers in every riding, the heaviest daily step, a day's recruitment
// of new foot soldiers, and a whole day.
#include "bench/Bench_scenario.h"
#include "engine/Game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tools/Max_scenario.h"

#include <benchmark/benchmark.h>

namespace {
std::unique_ptr<Game> startMaximumGame() {
	writeMaxScenario("scenarios/max/");
	seedRandom(1);
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(computerChoices("max/"));
	if (game) game->startCampaign();
	return game;
}
} // namespace

namespace {
// Repeats one step of the day on a freshly started largest game.
template <class Step>
void repeatOnMaximumGame(benchmark::State& state, const char* folderName, Step step) {
	ScenarioFolder folder(folderName);
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = startMaximumGame();
	if (!game) {
		state.SkipWithError("the scenario did not build");
		return;
	}
	for (auto _ : state)
		step(*game);
	if (boxes.count() > 0) state.SkipWithError(("reported: " + boxes.boxes()[0].text).c_str());
}
} // namespace

static void BM_FootSoldiersMaximumGame(benchmark::State& state) {
	repeatOnMaximumGame(state, "field_work", [](Game& game) { game.runFootSoldiers(); });
}
BENCHMARK(BM_FootSoldiersMaximumGame)->Unit(benchmark::kMillisecond);

static void BM_DayMaximumGame(benchmark::State& state) {
	repeatOnMaximumGame(state, "day", [](Game& game) { game.processDay(); });
}
BENCHMARK(BM_DayMaximumGame)->Unit(benchmark::kMillisecond);

// A day's recruitment on a freshly started largest game, a few rounds on each game so that the boxes
// stay far from full.
static void BM_RecruitFootSoldiersMaximumGame(benchmark::State& state) {
	repeatOnMaximumGame(state, "recruits", [](Game& game) { game.recruitFootSoldiers(); });
}
BENCHMARK(BM_RecruitFootSoldiersMaximumGame)->Unit(benchmark::kMillisecond)->Iterations(20);
