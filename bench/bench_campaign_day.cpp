// One campaign day of the day driver: an ordinary day and a poll weekday on which every party takes
// a private poll, on the shipped main scenario and on the largest scenario the game accepts (70
// regions of 110 ridings, 16 parties: 15 computer parties and one human party that ends its turns
// at once, fog of war on), both also in the literal forms. Each round measures the same
// day of a fresh campaign played two weeks in: a day grows heavier as foot soldiers and ads pile
// up, so replaying one day on a campaign that keeps growing would make the figure depend on how many
// rounds the library chose.
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Literal_forms.h"
#include "platform/core/Error_box.h"
#include "tools/Campaign_runner.h"
#include "tools/Max_scenario.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The largest scenario, written once into a temporary folder that is removed at exit.
class MaxScenarioFolder {
public:
	MaxScenarioFolder()
	    : root(fs::temp_directory_path() / ("zelk_bench_campaign_day_" + std::to_string(::getpid()))) {
		fs::remove_all(root);
		writeMaxScenario((root / "max").string());
	}
	~MaxScenarioFolder() { fs::remove_all(root); }
	std::string scenario() const { return (root / "max").string(); }

private:
	fs::path root;
};

CampaignOptions mainScenario() {
	CampaignOptions options;
	options.scenarioFolder = std::string(ZELK_SOURCE_DIR) + "/data/scenarios/calvennia";
	options.seed = 1;
	options.dynamism = true;
	return options;
}

CampaignOptions maxScenario() {
	static const MaxScenarioFolder folder;
	CampaignOptions options;
	options.scenarioFolder = folder.scenario();
	options.seed = 1;
	options.humanSlots = {0};
	options.fogOfWar = true;
	options.dynamism = true;
	return options;
}

// The campaign's days played before the measured one, untimed, and the rounds of each benchmark: a
// round first builds and plays a campaign, so the library's own choice would take minutes.
constexpr int kDaysBefore = 14;
constexpr int kRounds = 10;

void playDay(benchmark::State& state, const CampaignOptions& options, bool pollDay, bool literal) {
	ErrorBoxCapture boxes;
	for (auto _ : state) {
		state.PauseTiming();
		// The faster and literal forms play the same campaign, so only the measured day is literal.
		auto runner = std::make_unique<CampaignRunner>(options);
		Game& game = runner->game();
		for (int day = 0;
		     day < kDaysBefore || (dayOfWeek(game.getToday()) == game.getPollWeekday()) != pollDay; ++day)
			runner->playDay();
		if (pollDay)
			for (int party = 0; party < game.getNumPlayers(); ++party) {
				Player& player = *game.getPlayer(party);
				player.pollEveryDay = 1;
				player.privatePollPaid = 1;
				// Never out of money, which would switch the polling off.
				player.getPresident().setFunds(1000000000);
			}
		{
			const LiteralFormsScope forms(literal);
			state.ResumeTiming();
			game.processDay();
			state.PauseTiming();
		}
		runner.reset();
		state.ResumeTiming();
	}
	// A campaign that plays only with reports would be measuring the fallbacks.
	if (boxes.count() > 0) state.SkipWithError(("reported: " + boxes.boxes()[0].text).c_str());
}
} // namespace

// One kind of day on both scenarios; the literal kinds switch every faster form to the literal one it
// stands for, so the gain shows as a ratio within one run.
#define ZELK_DAY_BENCHMARK(Name, pollDay, literal)                                                           \
	static void Name(benchmark::State& state, bool maximum) {                                                \
		playDay(state, maximum ? maxScenario() : mainScenario(), pollDay, literal);                          \
	}                                                                                                        \
	BENCHMARK_CAPTURE(Name, main_scenario, false)->Unit(benchmark::kMillisecond)->Iterations(kRounds);       \
	BENCHMARK_CAPTURE(Name, maximum_scenario, true)->Unit(benchmark::kMillisecond)->Iterations(kRounds)

ZELK_DAY_BENCHMARK(BM_OrdinaryDay, false, false);
ZELK_DAY_BENCHMARK(BM_OrdinaryDayLiteralForms, false, true);
ZELK_DAY_BENCHMARK(BM_PollWeekdayWithPrivatePolls, true, false);
ZELK_DAY_BENCHMARK(BM_PollWeekdayWithPrivatePollsLiteralForms, true, true);
