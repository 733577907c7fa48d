#pragma once
// The main window made in a private copy of the build's program folder, with the modal-answer helpers its
// tests add to what every window test has (Window_test.h): the start window answered as a player who
// asks for a new game, and every window answered from a point on.

#include "campaign/News_box.h"
#include "engine/Game.h"
#include "foundation/Random.h"
#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "shell/Start_form.h"
#include "tests/support/Window_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MainWindow : public WindowTest {
protected:
	void SetUp() override {
		WindowTest::SetUp();
		form = std::make_unique<TmainForm>();
		form->soundOn = false;
	}

	void TearDown() override {
		form.reset();
		WindowTest::TearDown();
	}

	// The shipped main scenario with its default parties, the first two played by humans.
	static NewGameChoices twoHumans() {
		NewGameChoices choices = defaultNewGameChoices("calvennia/");
		int humans = 0;
		for (std::string& type : choices.slotTypes)
			if (type != "off" && humans < 2) {
				type = "human";
				++humans;
			}
		return choices;
	}

	// Answers the next start window as a player who asks for a new game and leaves when none was
	// set up.
	static void answerStartWindow() {
		gui::testhook::answerNext([](const gui::testhook::ModalRequest& request) {
			auto* start = dynamic_cast<TstartForm*>(request.form);
			if (!start) return gui::testhook::ModalAnswer{gui::kResultCancel, {}};
			start->newGameButton.onClick();
			return gui::testhook::ModalAnswer{start->modalResult() != 0 ? start->modalResult() : gui::kResultCancel, {}};
		});
	}

	// Starts the flow as the first showing does, with the given game chosen in the start window.
	void startGame(const NewGameChoices& choices) {
		form->chooseNewGame = [choices] { return std::optional<NewGameChoices>(choices); };
		answerStartWindow();
		form->runStartScreen();
		ASSERT_NE(form->getGame(), nullptr);
		// The start window seeds from the clock; the days played here should not.
		seedRandom(20261212);
	}

	// Answers every modal window from here on: a message window with OK (keeping its text), any
	// other through answer, whose 0 leaves the window's result to what the answer's handlers set.
	void answerEveryWindow(std::function<int(gui::Form&)> answer) {
		for (int i = 0; i < 200; ++i)
			gui::testhook::answerNext([this, answer](const gui::testhook::ModalRequest& request) {
				if (auto* message = dynamic_cast<TmessageForm*>(request.form)) {
					messages.push_back(message->messageLabel.caption());
					return gui::testhook::ModalAnswer{gui::kResultOk, ""};
				}
				const int result = request.form ? answer(*request.form) : 0;
				const bool closed = request.form && request.form->modalResult() != 0;
				return gui::testhook::ModalAnswer{result != 0 || closed ? result : gui::kResultCancel, ""};
			});
	}

	// Answers the windows with which every turn starts: the newspaper when there are stories, then
	// the turn summary, both closed as their done pictures close them.
	void answerTurnStartWindows() {
		if (form->getGame()->getNewsBox().getNumStories() > 0) gui::testhook::answerNext(gui::kResultOk);
		gui::testhook::answerNext(gui::kResultOk);
	}

	std::unique_ptr<TmainForm> form;
};
