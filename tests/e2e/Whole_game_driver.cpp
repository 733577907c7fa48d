// A player built into the real game program: it plays one whole short campaign through the
// program's own event loop, from the start window to the high scores and out through Exit.
//
// Linked into a copy of the game (the same main and the same windows), it is started by the
// platform's start hook. It acts only as a player would, by mouse clicks and key presses on the
// window in front, from a timer of its own; every timer of the game runs by itself. Each stage of
// the game must come within a bounded time, and when one does not, the program ends with status 1
// and names the stage it waited for. A whole game played out ends the program through the start
// window's Exit, and the program's own main returns its status.

#include "dialogs/Advertising_form.h"
#include "dialogs/Crusader_form.h"
#include "dialogs/Electoral_strategy_form.h"
#include "dialogs/Endorsers_form.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "dialogs/Poll_form.h"
#include "dialogs/Research_form.h"
#include "dialogs/Select_focus_form.h"
#include "dialogs/Select_president_event_form.h"
#include "dialogs/Spin_meisters_form.h"
#include "dialogs/Theme_form.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "mainwindow/Graphs_form.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Regional_issues_form.h"
#include "mainwindow/Ridings_form.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "shell/Election_form.h"
#include "shell/Highscores_form.h"
#include "shell/Message_form.h"
#include "shell/Options_form.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "shell/Start_form.h"
#include "shell/Winner_form.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void click(gui::Form& window, const gui::Placeholder& button, gui::MouseButton mouse = gui::MouseButton::Left) {
	const int x = button.left + button.width / 2, y = button.top + button.height / 2;
	window.sendMouseMove(x, y);
	window.sendMouseDown(mouse, x, y);
	window.sendMouseUp(mouse, x, y);
}

// A window of the main window's command buttons, opened once and closed as a player closes it.
struct CampaignWindowVisit {
	const char* button;
	// True for the window the button opens.
	std::function<bool(gui::Form&)> isIt;
	// Closes it as a player would.
	std::function<void(gui::Form&)> close;
	// What the player does on the main window before the button, where the window needs it.
	std::function<void(TmainForm&)> prepare = {};
};

// A click on the map in the first region, as a player picks the region whose seats to see.
void pickFirstRegion(TmainForm& main) {
	const State& region = main.getGame()->getCountry().getRegion(0);
	const int x = main.mapImage.left + region.getMapX(0), y = main.mapImage.top + region.getMapY(0);
	main.sendMouseMove(x, y);
	main.sendMouseDown(gui::MouseButton::Left, x, y);
	main.sendMouseUp(gui::MouseButton::Left, x, y);
}

template <class W>
bool is(gui::Form& window) {
	return dynamic_cast<W*>(&window) != nullptr;
}

template <class W>
std::function<void(gui::Form&)> clickDone() {
	return [](gui::Form& window) { click(window, static_cast<W&>(window).doneImage); };
}

// Every window a main-window button opens, in the order the player tries them on the first day.
const std::vector<CampaignWindowVisit>& campaignWindowVisits() {
	static const std::vector<CampaignWindowVisit> visits = {
	    {"recapButton", is<TturnSummaryForm>, clickDone<TturnSummaryForm>()},
	    {"pSelectImage", is<TselectPresidentEventForm>,
	     [](gui::Form& window) { click(window, static_cast<TselectPresidentEventForm&>(window).cancelButton); }},
	    {"optionsButton", is<ToptionsForm>, clickDone<ToptionsForm>()},
	    {"graphsButton", is<TgraphsForm>, clickDone<TgraphsForm>()},
	    {"regionalMomentumButton", is<TregionalIssuesForm>, clickDone<TregionalIssuesForm>()},
	    {"strategyButton", is<TridingsForm>, clickDone<TridingsForm>(), pickFirstRegion},
	    // The advertising window is played further (an ad made, its regions window opened) until
	    // the player closes it.
	    {"adsButton", is<TadvertisingForm>, [](gui::Form&) {}},
	    {"pollingButton", is<TpollForm>,
	     [](gui::Form& window) { click(window, static_cast<TpollForm&>(window).at("doneImage")); }},
	    {"researchButton", is<TresearchForm>, clickDone<TresearchForm>()},
	    {"crusadersButton", is<TcrusaderForm>, clickDone<TcrusaderForm>()},
	    {"endorsersButton", is<TendorsersForm>, clickDone<TendorsersForm>()},
	    {"playersButton", is<TplayersInfoForm>, clickDone<TplayersInfoForm>()},
	    {"platformButton", is<TplatformForm>, clickDone<TplatformForm>()},
	    {"themeButton", is<TthemeForm>, clickDone<TthemeForm>()},
	};
	return visits;
}

class WholeGame {
public:
	WholeGame() : tick(25, [this] { onTick(); }) {
		// Every modal window runs its own loop for this player; a message box of the platform
		// (an error report) would mean the game went wrong, and ends the run.
		gui::testhook::answerEvery([this](const gui::testhook::ModalRequest& request) {
			if (request.kind == gui::testhook::ModalKind::MessageBox)
				fail("no error message (\"" + request.text + "\" was shown)");
			return gui::testhook::ModalAnswer{};
		});
		say("the game started");
		stageStarted = Clock::now();
		tick.setEnabled(true);
	}

private:
	enum class Stage {
		StartWindow,
		ScenarioWindow,
		CandidateWindow,
		MainWindow,
		CampaignWindows,
		ElectionNight,
		CountFinished,
		WinnerWindow,
		HighScoreWindow,
		StartWindowAgain,
		Exiting
	};

	struct StageName {
		Stage stage;
		const char* name;
		int seconds;
	};

	static const StageName& describe(Stage stage) {
		static const StageName names[] = {
		    {Stage::StartWindow, "the start window after the intro", 60},
		    {Stage::ScenarioWindow, "the scenario window after New Game", 30},
		    {Stage::CandidateWindow, "the candidate window after the scenario window's OK", 30},
		    {Stage::MainWindow, "the main window with the first day's turn", 120},
		    {Stage::CampaignWindows, "the main window's campaign windows, each opened and closed", 120},
		    {Stage::ElectionNight, "election night after the last day's turn", 300},
		    {Stage::CountFinished, "the end of election night's count at the fastest speed", 180},
		    {Stage::WinnerWindow, "the winner window after Continue", 180},
		    {Stage::HighScoreWindow, "the high-score window after the winner window", 180},
		    {Stage::StartWindowAgain, "the start window after the high scores", 180},
		    {Stage::Exiting, "the end of the program after Exit", 180},
		};
		for (const StageName& name : names)
			if (name.stage == stage) return name;
		return names[0];
	}

	static void say(const std::string& text) {
		static const Clock::time_point start = Clock::now();
		const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
		std::printf("whole game, %6.1f s: %s\n", seconds, text.c_str());
		std::fflush(stdout);
	}

	[[noreturn]] void fail(const std::string& waitedFor) {
		gui::Form* front = frontWindow();
		say("FAILED waiting for " + waitedFor + "; the window in front is " +
		    (front ? typeid(*front).name() : std::string("the main window")));
		std::fflush(stderr);
		::_exit(1);
	}

	void reach(Stage next) {
		say("reached " + std::string(describe(next).name));
		stage = next;
		stageStarted = Clock::now();
	}

	static gui::Form* frontWindow() {
		const std::vector<gui::Form*>& windows = gui::testhook::modalWindows();
		return windows.empty() ? nullptr : windows.back();
	}

	// Runs an act of the player after this tick: an act that opens a modal window waits inside it,
	// and this player's own timer must go on meanwhile.
	// An act on a window is made only while that window is still the one in front: a window can
	// close, and another open, between a tick and the act it chose.
	void act(std::function<void()> what) {
		++pendingActs;
		auto once = std::make_unique<gui::Timer>(0);
		gui::Timer* timer = once.get();
		gui::Form* onWindow = frontWindow();
		timer->onTick = [this, timer, what, onWindow] {
			timer->setEnabled(false);
			--pendingActs;
			quietSince = Clock::now();
			if (frontWindow() != onWindow) return;
			++runningActs;
			what();
			--runningActs;
			quietSince = Clock::now();
		};
		timer->setEnabled(true);
		acts.push_back(std::move(once));
	}

	void onTick() {
		const StageName& waiting = describe(stage);
		if (Clock::now() - stageStarted > std::chrono::seconds(waiting.seconds)) fail(waiting.name);
		if (pendingActs > 0) return;
		gui::Form* front = frontWindow();
		if (front != lastFront) {
			lastFront = front;
			quietSince = Clock::now();
			return;
		}
		// A window has had a moment to show itself before the player acts on it.
		if (Clock::now() - quietSince < std::chrono::milliseconds(150)) return;
		quietSince = Clock::now();
		if (front)
			answer(*front);
		else if (main && main->getGame() && runningActs == 0)
			playTheMainWindow();
	}

	void answer(gui::Form& window) {
		if (stage == Stage::CampaignWindows && visiting && visit < campaignWindowVisits().size()) {
			const CampaignWindowVisit& opened = campaignWindowVisits()[visit];
			if (!opened.isIt(window)) fail(std::string("the window of ") + opened.button);
			say(std::string("opened and closing the window of ") + opened.button);
			visiting = false;
			++visit;
			act([&window, &opened] { opened.close(window); });
			return;
		}
		if (auto* message = dynamic_cast<TmessageForm*>(&window)) {
			const std::string& text = message->messageLabel.caption();
			for (const char* failure : {"Error", "error", "Unable", "Cannot", "cannot"})
				if (text.find(failure) != std::string::npos)
					fail("a game without failures (the message \"" + text + "\" was shown)");
			// Hand-over prompts and notices are confirmed; offers are declined.
			for (gui::Placeholder* button : {&message->okButton, &message->noButton})
				if (button->isShown()) {
					act([message, button] { click(*message, *button); });
					return;
				}
			return;
		}
		if (auto* start = dynamic_cast<TstartForm*>(&window)) {
			if (stage == Stage::StartWindow) {
				reach(Stage::ScenarioWindow);
				act([start] { click(*start, start->newGameButton); });
			} else if (stage == Stage::StartWindowAgain) {
				reach(Stage::Exiting);
				act([start] { click(*start, start->exitButton); });
			}
			return;
		}
		if (auto* scenario = dynamic_cast<TselectScenarioForm*>(&window)) {
			if (stage != Stage::ScenarioWindow) return;
			const LineList& types = scenario->getPlayerTypes();
			// The first party is the player's, every other one the computer's.
			for (size_t party = 0; party < types.size() && party < 4; ++party) {
				const bool wanted = party == 0 ? types[party] == "human" : types[party] != "human";
				if (!wanted) {
					act([scenario, party] { click(*scenario, *scenario->playerTypeButton[party]); });
					return;
				}
			}
			reach(Stage::CandidateWindow);
			act([scenario] { click(*scenario, scenario->okButton); });
			return;
		}
		if (auto* candidate = dynamic_cast<TselectPlayerForm*>(&window)) {
			// One OK for each party that plays: the player's candidate and the computer's.
			if (stage == Stage::CandidateWindow) reach(Stage::MainWindow);
			act([candidate] { click(*candidate, candidate->okButton); });
			return;
		}
		if (auto* ads = dynamic_cast<TadvertisingForm*>(&window)) {
			answerAdvertising(*ads);
			return;
		}
		if (auto* chooser = dynamic_cast<TselectFocusForm*>(&window)) {
			act([chooser] { click(*chooser, chooser->okButton); });
			return;
		}
		if (auto* regions = dynamic_cast<TelectoralStrategyForm*>(&window)) {
			say("opened and closing the ad regions window");
			act([regions] { click(*regions, regions->at("doneImage")); });
			return;
		}
		if (auto* summary = dynamic_cast<TturnSummaryForm*>(&window)) {
			findMain(window);
			act([summary] { click(*summary, summary->doneImage); });
			return;
		}
		if (auto* spin = dynamic_cast<TspinMeistersForm*>(&window)) {
			findMain(window);
			act([spin] { click(*spin, spin->doneImage); });
			return;
		}
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			answerElectionNight(*night);
			return;
		}
		if (auto* winner = dynamic_cast<TwinnerForm*>(&window)) {
			if (stage == Stage::WinnerWindow) reach(Stage::HighScoreWindow);
			act([winner] { click(*winner, winner->doneImage); });
			return;
		}
		if (auto* scores = dynamic_cast<ThighscoresForm*>(&window)) {
			if (stage == Stage::HighScoreWindow) reach(Stage::StartWindowAgain);
			act([scores] { click(*scores, scores->doneImage); });
			return;
		}
		// Any other window (the intro) goes its own way.
	}

	// A new ad about what the focus chooser offers first, made at once on the first day, its
	// regions window opened from its Where button, then the window closed.
	void answerAdvertising(TadvertisingForm& ads) {
		const int step = advertisingStep++;
		if (step == 0) {
			act([&ads] { click(ads, ads.at("newAdButton")); });
		} else if (step == 1 && ads.at("createNowButton").isShown()) {
			act([&ads] { click(ads, ads.at("createNowButton")); });
		} else if (step <= 2 && ads.row("whereButton", 0).isShown()) {
			advertisingStep = 3;
			act([&ads] { click(ads, ads.row("whereButton", 0)); });
		} else {
			act([&ads] { click(ads, ads.at("doneImage")); });
		}
	}

	void answerElectionNight(TelectionForm& night) {
		if (stage == Stage::ElectionNight) reach(Stage::CountFinished);
		if (night.speed() != TelectionForm::kSpeedHigh) {
			act([&night] { click(night, night.highSpeedImage); });
		} else if (night.stopsAfterEachRegion()) {
			act([&night] { click(night, night.pauseImage); });
		} else if (night.isFinished()) {
			if (stage == Stage::CountFinished) reach(Stage::WinnerWindow);
			act([&night] { click(night, night.continueImage); });
		} else if (night.isPaused()) {
			act([&night] { click(night, night.spacebarLabel); });
		}
	}

	// The windows that open each turn belong to the main window, which is on the screen behind
	// them from the first turn on.
	void findMain(gui::Form& window) {
		if (!main) main = dynamic_cast<TmainForm*>(window.owner());
		if (!main) fail("the main window as the owner of the turn's windows");
		if (!main->isVisible()) fail("the main window on the screen behind the turn's windows");
	}

	void playTheMainWindow() {
		if (stage == Stage::MainWindow) {
			reach(Stage::CampaignWindows);
			visit = 0;
		}
		if (stage == Stage::CampaignWindows) {
			if (visiting) fail(std::string("the window of ") + campaignWindowVisits()[visit].button);
			if (visit < campaignWindowVisits().size()) {
				visiting = true;
				TmainForm* form = main;
				const CampaignWindowVisit& next = campaignWindowVisits()[visit];
				act([form, &next] {
					if (next.prepare) next.prepare(*form);
					click(*form, form->at(next.button));
				});
				return;
			}
			reach(Stage::ElectionNight);
		}
		if (stage != Stage::ElectionNight) return;
		// The space bar ends the day's turn.
		TmainForm* form = main;
		act([form] { form->sendKey(' '); });
	}

	gui::Timer tick;
	Stage stage = Stage::StartWindow;
	Clock::time_point stageStarted;
	Clock::time_point quietSince = Clock::now();
	gui::Form* lastFront = nullptr;
	TmainForm* main = nullptr;
	int pendingActs = 0;
	int runningActs = 0;
	size_t visit = 0;
	bool visiting = false;
	int advertisingStep = 0;
	std::deque<std::unique_ptr<gui::Timer>> acts;
};

const bool started = [] {
	// Lives to the end of the process: the game's own loops run inside its acts.
	gui::testhook::whenApplicationStarts([] { static WholeGame* player = new WholeGame; (void)player; });
	return true;
}();

} // namespace
