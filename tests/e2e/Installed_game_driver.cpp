// A player built into the installed game program: from the start window it starts a short
// campaign, changes an option in the options window, saves the game and loads it again through the
// options window's commands and the file dialogs, plays the campaign out to the high-score table
// and leaves through Exit. The script around it checks where the player's files went.
//
// It acts only as a player would, by clicks and key presses on the window in front, from a timer
// of its own. A file dialog is answered with a file in the folder the dialog opens in, and that
// folder must be the player's saved-games folder. Each stage must come within a bounded time;
// when one does not, or any error shows, the program ends with status 1 and says what it waited for.

#include "dialogs/Spin_meisters_form.h"
#include "engine/Game.h"
#include "mainwindow/Main_form.h"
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
#include "tests/e2e/Player_acts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

using e2e::Clock;
using e2e::click;
using e2e::electionNightControl;
using e2e::frontWindow;

// The saved-games folder as the XDG rules place it, worked out here rather than asked of the game.
std::string expectedSaveFolder() {
	const char* data = std::getenv("XDG_DATA_HOME");
	return std::string(data ? data : "") + "/zelk/savegames";
}

enum class Stage {
	StartWindow,
	ScenarioWindow,
	CandidateWindow,
	MainWindow,
	OptionChanged,
	Saving,
	Loading,
	Campaign,
	ElectionNight,
	Winner,
	HighScores,
	StartWindowAgain,
	Exiting
};

const char* describe(Stage stage) {
	switch (stage) {
	case Stage::StartWindow:
		return "the start window";
	case Stage::ScenarioWindow:
		return "the scenario window";
	case Stage::CandidateWindow:
		return "the candidate window";
	case Stage::MainWindow:
		return "the main window with the first day's turn";
	case Stage::OptionChanged:
		return "the options window, an option changed and done";
	case Stage::Saving:
		return "the game saved through the options window";
	case Stage::Loading:
		return "the game loaded through the options window";
	case Stage::Campaign:
		return "election night after the last day";
	case Stage::ElectionNight:
		return "the end of election night's count";
	case Stage::Winner:
		return "the winner window";
	case Stage::HighScores:
		return "the high-score window";
	case Stage::StartWindowAgain:
		return "the start window after the high scores";
	case Stage::Exiting:
		return "the end of the program after Exit";
	}
	return "";
}

class InstalledGame : private e2e::PlayerActs {
public:
	InstalledGame() : tick(25, [this] { onTick(); }) {
		gui::testhook::answerEvery(
		    [this](const gui::testhook::ModalRequest& request) { return answerModal(request); });
		say("the game started");
		tick.setEnabled(true);
	}

private:
	static void say(const std::string& text) {
		std::printf("installed game: %s\n", text.c_str());
		std::fflush(stdout);
	}

	[[noreturn]] void fail(const std::string& waitedFor) {
		gui::Form* front = frontWindow();
		say("FAILED waiting for " + waitedFor + "; the window in front is " +
		    (front ? typeid(*front).name() : std::string("the main window")));
		::_exit(1);
	}

	void reach(Stage next) {
		say(std::string("waiting for ") + describe(next));
		stage = next;
		stageStarted = Clock::now();
	}

	gui::testhook::ModalAnswer answerModal(const gui::testhook::ModalRequest& request) {
		using gui::testhook::ModalKind;
		if (request.kind == ModalKind::MessageBox)
			fail("no error message (\"" + request.text + "\" was shown)");
		if (request.kind == ModalKind::SaveFile || request.kind == ModalKind::OpenFile) {
			if (request.folder != expectedSaveFolder())
				fail("a file dialog in " + expectedSaveFolder() + " (it opened in " + request.folder + ")");
			say(std::string(request.kind == ModalKind::SaveFile ? "saving" : "loading") + " " + savePath());
			++fileDialogs;
			return gui::testhook::ModalAnswer{1, savePath()};
		}
		return gui::testhook::ModalAnswer{};
	}

	static std::string savePath() { return expectedSaveFolder() + "/installed.sav"; }

	void onTick() {
		if (Clock::now() - stageStarted > std::chrono::seconds(300)) fail(describe(stage));
		if (!settled()) return;
		if (gui::Form* front = frontWindow())
			answer(*front);
		else if (main && main->getGame() && idle())
			playTheMainWindow();
	}

	void answer(gui::Form& window) {
		if (auto* message = dynamic_cast<TmessageForm*>(&window)) {
			const std::string& text = message->messageLabel.caption();
			for (const char* failure :
			     {"Error", "error", "Unable", "Cannot", "cannot", "could not", "Could not"})
				if (text.find(failure) != std::string::npos)
					fail("a game without failures (the message \"" + text + "\" was shown)");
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
			if (stage == Stage::CandidateWindow) reach(Stage::MainWindow);
			act([candidate] { click(*candidate, candidate->okButton); });
			return;
		}
		if (auto* options = dynamic_cast<ToptionsForm*>(&window)) {
			answerOptions(*options);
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
			if (stage == Stage::Winner) reach(Stage::HighScores);
			act([winner] { click(*winner, winner->doneImage); });
			return;
		}
		if (auto* scores = dynamic_cast<ThighscoresForm*>(&window)) {
			if (stage == Stage::HighScores) reach(Stage::StartWindowAgain);
			act([scores] { click(*scores, scores->doneImage); });
			return;
		}
	}

	// The first visit turns the sound off and keeps it; the next two save and load the game.
	void answerOptions(ToptionsForm& options) {
		if (stage == Stage::OptionChanged) {
			if (!options.soundCheckBox.checked()) fail("the sound ticked, as the shipped options have it");
			act([&options] {
				options.soundCheckBox.sendClick(4, 4);
				click(options, options.doneImage);
			});
			reach(Stage::Saving);
		} else if (stage == Stage::Saving) {
			act([&options] { click(options, options.saveGameButton); });
		} else if (stage == Stage::Loading) {
			act([&options] { click(options, options.loadGameButton); });
		}
	}

	void answerElectionNight(TelectionForm& night) {
		if (stage == Stage::Campaign) reach(Stage::ElectionNight);
		gui::Placeholder* next = electionNightControl(night);
		if (next == &night.continueImage && stage == Stage::ElectionNight) reach(Stage::Winner);
		if (next) act([&night, next] { click(night, *next); });
	}

	void findMain(gui::Form& window) {
		if (!main) main = dynamic_cast<TmainForm*>(window.owner());
		if (!main) fail("the main window as the owner of the turn's windows");
	}

	void playTheMainWindow() {
		TmainForm* form = main;
		switch (stage) {
		case Stage::MainWindow:
			reach(Stage::OptionChanged);
			act([form] { click(*form, form->at("optionsButton")); });
			return;
		case Stage::Saving:
			if (fileDialogs == 1) {
				reach(Stage::Loading);
				return;
			}
			act([form] { click(*form, form->at("optionsButton")); });
			return;
		case Stage::Loading:
			if (fileDialogs == 2) {
				reach(Stage::Campaign);
				return;
			}
			act([form] { click(*form, form->at("optionsButton")); });
			return;
		case Stage::Campaign:
			// The space bar ends the day's turn.
			act([form] { form->sendKey(' '); });
			return;
		default:
			return;
		}
	}

	gui::Timer tick;
	Stage stage = Stage::StartWindow;
	Clock::time_point stageStarted = Clock::now();
	TmainForm* main = nullptr;
	int fileDialogs = 0;
};

const bool started = [] {
	gui::testhook::whenApplicationStarts([] {
		static InstalledGame* player = new InstalledGame;
		(void)player;
	});
	return true;
}();

} // namespace
