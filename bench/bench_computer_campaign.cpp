// A whole campaign of fifty days fought by computer parties alone on the largest scenario the game
// accepts (70 regions of 110 ridings, 16 parties), from the first day to the count. The generated
// scenario's election day is moved three weeks later for the fifty days. Building the game is
// measured by bench_new_game and left out here. Also in the literal forms.
#include "foundation/Literal_forms.h"
#include "platform/core/Error_box.h"
#include "tools/Campaign_runner.h"
#include "tools/Max_scenario.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr int kCampaignDays = 50;

// The largest scenario with a fifty-day campaign, written once into a temporary folder that is
// removed at exit.
class FiftyDayScenario {
public:
	FiftyDayScenario()
	    : root(fs::temp_directory_path() / ("zelk_bench_computer_campaign_" + std::to_string(::getpid()))) {
		fs::remove_all(root);
		writeMaxScenario(scenario());
		const std::string path = scenario() + "/scenario.kvx";
		std::ifstream in(path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		std::string lines = text.str();
		// 1 March to 12 April becomes 1 March to 20 April.
		const std::string from = "2040\r\n4\r\n12\r\n", to = "2040\r\n4\r\n20\r\n";
		const size_t at = lines.find(from);
		if (at != std::string::npos) lines.replace(at, from.size(), to);
		std::ofstream(path, std::ios::binary) << lines;
	}
	~FiftyDayScenario() { fs::remove_all(root); }
	std::string scenario() const { return (root / "max").string(); }

private:
	fs::path root;
};
} // namespace

namespace {
void playCampaign(benchmark::State& state, bool literal) {
	static const FiftyDayScenario folder;
	CampaignOptions options;
	options.scenarioFolder = folder.scenario();
	options.dynamism = true;
	ErrorBoxCapture boxes;
	int days = 0;
	for (auto _ : state) {
		state.PauseTiming();
		auto runner = std::make_unique<CampaignRunner>(options);
		days = runner->game().getCampaignLength();
		{
			const LiteralFormsScope forms(literal);
			state.ResumeTiming();
			while (!runner->isOver())
				runner->playDay();
			runner->game().calculateElectionResults();
			state.PauseTiming();
		}
		runner.reset();
		state.ResumeTiming();
	}
	if (days != kCampaignDays) state.SkipWithError(("the campaign has " + std::to_string(days) + " days").c_str());
	// A campaign that plays only with reports would be measuring the fallbacks.
	if (boxes.count() > 0) state.SkipWithError(("reported: " + boxes.boxes()[0].text).c_str());
}
} // namespace

static void BM_FiftyDayComputerCampaignOnTheMaximumScenario(benchmark::State& state) {
	playCampaign(state, false);
}
BENCHMARK(BM_FiftyDayComputerCampaignOnTheMaximumScenario)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same campaign with every faster form switched to the literal one it stands for (about half a
// minute a round), so the gain shows as a ratio within one run.
static void BM_FiftyDayComputerCampaignOnTheMaximumScenarioLiteralForms(benchmark::State& state) {
	playCampaign(state, true);
}
BENCHMARK(BM_FiftyDayComputerCampaignOnTheMaximumScenarioLiteralForms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
