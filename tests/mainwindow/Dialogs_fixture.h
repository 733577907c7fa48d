#pragma once
// The dialogs whose tests follow them through the main window's own part in them (the activity
// chosen and its speech topic, the saved games, the two human parties' turns) play on the shipped main
// scenario through the main window's test fixture; they add a game handed back, windows answered by
// their own clicks and pictures kept.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "tests/mainwindow/Main_window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class CampaignDialogTest : public MainWindow {
protected:
	// A new game of the shipped main scenario, by default with its default parties (one human).
	Game& startGame(const NewGameChoices& choices = defaultNewGameChoices("calvennia/")) {
		MainWindow::startGame(choices);
		return *form->getGame();
	}

	// Answers the next modal window, which must be a W, by running the step on it; the step's clicks
	// set the result.
	template <class W>
	void answerWindow(std::function<void(W&)> step) {
		gui::testhook::answerNext([step](const gui::testhook::ModalRequest& request) {
			W* window = dynamic_cast<W*>(request.form);
			EXPECT_NE(window, nullptr);
			if (!window) return gui::testhook::ModalAnswer{gui::kResultCancel, ""};
			step(*window);
			return gui::testhook::ModalAnswer{};
		});
	}

	void answerMessage(int result = gui::kResultOk) { MainWindow::answerMessage(result); }

	// A click as the user makes it, in the middle of the placeholder.
	static void click(gui::Form& window, const gui::Placeholder& control) {
		window.sendMouseUp(gui::MouseButton::Left, control.left + control.width / 2, control.top + control.height / 2);
	}

	// A click on one of the platform's own controls: pressed and released over it.
	static void press(gui::Form& window, const gui::Placeholder& control) {
		const int x = control.left + control.width / 2;
		const int y = control.top + control.height / 2;
		window.sendMouseDown(gui::MouseButton::Left, x, y);
		window.sendMouseUp(gui::MouseButton::Left, x, y);
	}

	// Ends the turn of the one human party: the day runs, and every window it opens is closed.
	void endDay() {
		for (int i = 0; i < 60; ++i)
			gui::testhook::answerNext(gui::kResultOk);
		form->doneButtonClick();
		gui::testhook::clearAnswers();
		messages.clear();
	}

	static void savePicture(const gui::Bitmap& picture, const std::string& name) {
		saveWindowPicture(picture, name + ".png");
	}
};

// A new game of the shipped main scenario whose one human party plans its turn with ten CP, none of
// them committed yet.
class PlanningDialogTest : public CampaignDialogTest {
protected:
	void SetUp() override {
		CampaignDialogTest::SetUp();
		game = &startGame();
		player = game->getCurrentPlayer();
		us = game->getCurrentPlayerIndex();
		hq().cpCapacity = 10;
		hq().cpUsed = 0;
	}

	HQ& hq() { return player->getHQ(); }

	// Ends the party's turn: the day runs and the next turn opens, its windows closed as their done
	// pictures close them.
	void runDay() {
		for (int i = 0; i < 60; ++i)
			gui::testhook::answerNext(gui::kResultOk);
		form->doneButtonClick();
		gui::testhook::clearAnswers();
	}

	Game* game = nullptr;
	Player* player = nullptr;
	int us = 0;
};
