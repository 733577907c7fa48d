// The main window's screen on the largest scenario (70 regions of 110 ridings, 16 parties): the
// 800 x 600 back buffer composed with the map, its overlays and the panels, and each campaign
// window opened and drawn once. The windows run on Qt's screenless platform in a private copy of
// the build's program folder, with the scenario's pictures drawn as the build draws the shipped ones.
#include "bench/Bench_scenario.h"
#include "bench/helpers/Fresh_process.h"
#include "campaign/Player.h"
#include "dialogs/Advertising_form.h"
#include "dialogs/Crusader_form.h"
#include "dialogs/Endorsers_form.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "dialogs/Poll_form.h"
#include "dialogs/Research_form.h"
#include "dialogs/Spin_meisters_form.h"
#include "dialogs/Theme_form.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Random.h"
#include "mainwindow/Graphs_form.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Regional_issues_form.h"
#include "mainwindow/Ridings_form.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Test_hook.h"
#include "platform/core/Error_box.h"
#include "shell/Main_graphics.h"
#include "tests/support/Program_folder.h"
#include "tools/Max_scenario.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The main window with a new game of the largest scenario, its first party played by a human so
// that the window shows that party's campaign. Made once for every benchmark of the run.
class MaximumScreen {
public:
	MaximumScreen() : folder("main_window") {
		makePrivateProgramFolder(fs::current_path().string());
		writeMaxScenario("scenarios/max/");
		const std::string draw = std::string("QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 '") +
		                         ZELK_MAKE_SCENARIO_PICTURES + "' . scenarios/max > /dev/null 2>&1";
		if (std::system(draw.c_str()) != 0) {
			failure = "the maximum scenario's pictures were not drawn";
			return;
		}
		setSoundOutput([](const std::string&, int) {});
		form = std::make_unique<TmainForm>();
		form->soundOn = false;
		NewGameChoices choices = computerChoices("max/");
		choices.slotTypes[0] = "human";
		seedRandom(1);
		if (!form->createNewGame(choices)) {
			failure = "the maximum scenario did not build";
			return;
		}
		form->reveal();
		form->refreshScreen();
	}
	~MaximumScreen() {
		form.reset();
		setSoundOutput({});
	}

	ScenarioFolder folder;
	std::unique_ptr<TmainForm> form;
	std::string failure;
};

std::unique_ptr<MaximumScreen> screen;

TmainForm* mainWindow(benchmark::State& state) {
	if (!screen) screen = std::make_unique<MaximumScreen>();
	if (!screen->failure.empty()) {
		state.SkipWithError(screen->failure.c_str());
		return nullptr;
	}
	return screen->form.get();
}

// Runs draw on the main window for every iteration; a report shown on the way spoils the figure.
template <typename Draw>
void drawRepeatedly(benchmark::State& state, Draw draw) {
	TmainForm* main = mainWindow(state);
	if (!main) return;
	ErrorBoxCapture boxes;
	for (auto _ : state)
		draw(*main);
	if (boxes.count() > 0) state.SkipWithError(("reported: " + boxes.boxes()[0].text).c_str());
}

// Opens the window made by make, lets it draw itself as it is shown, and closes it as Cancel would.
template <typename Make>
void openWindows(benchmark::State& state, Make make) {
	drawRepeatedly(state, [&make](TmainForm& main) {
		auto window = make(main);
		gui::testhook::answerNext(gui::kResultCancel);
		window->showModal();
	});
}

template <typename Window>
std::unique_ptr<Window> plainWindow(TmainForm& main) {
	return std::make_unique<Window>(main);
}

} // namespace

// The main window's redraw: the map coloured with its overlays and labels, then the whole back
// buffer composed with the panels and copied to the window.
static void BM_MainWindowRedraw(benchmark::State& state) {
	drawRepeatedly(state, [](TmainForm& main) { main.redrawMap(); });
}
BENCHMARK(BM_MainWindowRedraw)->Unit(benchmark::kMillisecond);

// The back buffer alone, the map already coloured.
static void BM_MainWindowComposeBackBuffer(benchmark::State& state) {
	drawRepeatedly(state, [](TmainForm& main) { main.drawScreen(); });
}
BENCHMARK(BM_MainWindowComposeBackBuffer)->Unit(benchmark::kMillisecond);

// A whole refresh as a turn starts: the party's pictures, every panel, the map and the screen.
static void BM_MainWindowRefreshScreen(benchmark::State& state) {
	drawRepeatedly(state, [](TmainForm& main) { main.refreshScreen(); });
}
BENCHMARK(BM_MainWindowRefreshScreen)->Unit(benchmark::kMillisecond);

#define ZELK_WINDOW_BENCHMARK(Name, Window)                                                                  \
	static void BM_Open##Name(benchmark::State& state) { openWindows(state, plainWindow<Window>); }          \
	BENCHMARK(BM_Open##Name)->Unit(benchmark::kMillisecond)

ZELK_WINDOW_BENCHMARK(ResearchWindow, TresearchForm);
ZELK_WINDOW_BENCHMARK(CrusadersWindow, TcrusaderForm);
ZELK_WINDOW_BENCHMARK(EndorsersWindow, TendorsersForm);
ZELK_WINDOW_BENCHMARK(SpinMeistersWindow, TspinMeistersForm);
ZELK_WINDOW_BENCHMARK(AdvertisingWindow, TadvertisingForm);
ZELK_WINDOW_BENCHMARK(PollWindow, TpollForm);
ZELK_WINDOW_BENCHMARK(TurnSummaryWindow, TturnSummaryForm);
ZELK_WINDOW_BENCHMARK(ThemeWindow, TthemeForm);
ZELK_WINDOW_BENCHMARK(PlayersWindow, TplayersInfoForm);

static void BM_OpenPlatformWindow(benchmark::State& state) {
	openWindows(state, [](TmainForm& main) {
		auto window = std::make_unique<TplatformForm>(main, &main);
		window->playerIndex = main.getGame()->getCurrentPlayerIndex();
		window->regionIndex = 0;
		return window;
	});
}
BENCHMARK(BM_OpenPlatformWindow)->Unit(benchmark::kMillisecond);

static void BM_OpenSeatsWindow(benchmark::State& state) {
	openWindows(state, [](TmainForm& main) {
		auto window = std::make_unique<TridingsForm>(main);
		window->regionIndex = 0;
		window->displayMode = TridingsForm::kSeatsMode;
		return window;
	});
}
BENCHMARK(BM_OpenSeatsWindow)->Unit(benchmark::kMillisecond);

static void BM_OpenBarnstormingWindow(benchmark::State& state) {
	openWindows(state, [](TmainForm& main) {
		auto window = std::make_unique<TridingsForm>(main);
		window->regionIndex = main.currentPlayer().getPresident().getCurrentRegion();
		window->displayMode = TridingsForm::kBarnstormingMode;
		return window;
	});
}
BENCHMARK(BM_OpenBarnstormingWindow)->Unit(benchmark::kMillisecond);

static void BM_OpenRegionalMomentumWindow(benchmark::State& state) {
	openWindows(state, [](TmainForm& main) {
		auto window = std::make_unique<TregionalIssuesForm>(main);
		window->game = main.getGame();
		window->regionIndex = 0;
		return window;
	});
}
BENCHMARK(BM_OpenRegionalMomentumWindow)->Unit(benchmark::kMillisecond);

static void BM_OpenGraphsWindow(benchmark::State& state) {
	openWindows(state, [](TmainForm& main) {
		auto window = std::make_unique<TgraphsForm>(main);
		window->pollViewKind = main.graphics().getPollViewKind();
		return window;
	});
}
BENCHMARK(BM_OpenGraphsWindow)->Unit(benchmark::kMillisecond);

namespace {
// One fresh process's report (load_game_once): the start-up, then the whole load or its parts.
struct FreshLoad {
	bool loaded = false;
	double toMain = 0, qt = 0, window = 0;
	double seconds = 0;
	long peakKiB = 0, heldKiB = 0;
	double read = 0, pictures = 0, fill = 0;
	long gameKiB = 0;
};

FreshLoad loadInFreshProcess(const std::string& path, bool whole) {
	FreshLoad result;
	const auto started = std::chrono::steady_clock::now().time_since_epoch();
	const std::optional<std::string> report =
	    runFresh(ZELK_LOAD_GAME_ONCE, {path, whole ? "whole" : "parts",
	                                   std::to_string(std::chrono::nanoseconds(started).count())});
	if (!report) return result;
	std::istringstream fields(*report);
	fields >> result.toMain >> result.qt >> result.window;
	if (whole)
		fields >> result.seconds >> result.peakKiB >> result.heldKiB;
	else
		fields >> result.read >> result.pictures >> result.fill >> result.gameKiB;
	result.loaded = static_cast<bool>(fields);
	return result;
}

constexpr int kSaveDaysPlayed = 5;

// The largest scenario's save beside the main window's scenarios, a computer game played a few days
// as the save benchmarks play it; empty when it was not written.
std::string maximumSave(TmainForm& main) {
	const std::string path = "max.sav";
	if (fs::exists(path)) return path;
	seedRandom(1);
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(computerChoices("max/"));
	if (!game) return "";
	game->startCampaign();
	for (int day = 0; day < kSaveDaysPlayed; ++day)
		game->processDay();
	SaveGameHeader header;
	header.scenarioFolder = "max/";
	header.pictureFolder = main.backgroundGraphicsFolder;
	return writeSaveGame(path, header, *game) ? path : "";
}
} // namespace

// A player's first load in the program: each repetition starts a fresh program on the screenless
// platform, makes and shows the main window, and loads the largest scenario's save into it as Load
// Game does once the file is chosen (the save, the scenario's pictures and the map's areas, the
// capitol picture, the first refresh). The time is that load's own; the process's start-up before it
// is reported apart (to_main_ms: the program and its libraries loaded; qt_ms: the Qt application;
// window_ms: the main window made and shown). A second fresh process of each repetition times the
// load's parts on their own: the save read, the pictures read, the fill areas found; rest_ms is what
// the whole load took beyond them (the notice, the capitol picture, the window taking the game, the
// first refresh), a difference of two processes' times and so as unsteady as the read. peak_per_game is the load's peak growth over the memory the read game holds.
static void BM_ColdLoadMaximumGameInMainWindow(benchmark::State& state) {
	TmainForm* main = mainWindow(state);
	if (!main) return;
	const std::string path = maximumSave(*main);
	// Brings the save and every file the load reads into the page cache.
	if (path.empty() || !loadInFreshProcess(path, true).loaded) {
		state.SkipWithError("the save did not load in the main window");
		return;
	}
	for (auto _ : state) {
		const FreshLoad whole = loadInFreshProcess(path, true);
		const FreshLoad parts = loadInFreshProcess(path, false);
		if (!whole.loaded || !parts.loaded) {
			state.SkipWithError("the save did not load in the main window");
			return;
		}
		state.SetIterationTime(whole.seconds);
		state.counters["to_main_ms"] = whole.toMain * 1000;
		state.counters["qt_ms"] = whole.qt * 1000;
		state.counters["window_ms"] = whole.window * 1000;
		state.counters["read_ms"] = parts.read * 1000;
		state.counters["pictures_ms"] = parts.pictures * 1000;
		state.counters["fill_ms"] = parts.fill * 1000;
		state.counters["rest_ms"] = (whole.seconds - parts.read - parts.pictures - parts.fill) * 1000;
		state.counters["peak_growth_MiB"] = static_cast<double>(whole.peakKiB) / 1024.0;
		state.counters["held_MiB"] = static_cast<double>(whole.heldKiB) / 1024.0;
		state.counters["game_MiB"] = static_cast<double>(parts.gameKiB) / 1024.0;
		state.counters["peak_per_game"] =
		    parts.gameKiB > 0 ? static_cast<double>(whole.peakKiB) / static_cast<double>(parts.gameKiB) : 0;
	}
}
BENCHMARK(BM_ColdLoadMaximumGameInMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
	// The windows draw off screen, whatever display the run may have.
	::setenv("QT_QPA_PLATFORM", "offscreen", 1);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	screen.reset();
	return 0;
}
