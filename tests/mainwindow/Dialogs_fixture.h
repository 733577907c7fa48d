#pragma once
// The dialogs whose tests follow them through the main window's own part in them (the activity
// chosen and its speech topic, the saved games, the two human parties' turns) play on the shipped main
// scenario through the main window's test fixture; they add a game handed back and the end of a day.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "tests/mainwindow/Main_window_fixture.h"
#include "tests/support/Planning_turn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class MainWindowDialogTest : public MainWindow {
protected:
	// A new game of the shipped main scenario, by default with its default parties (one human).
	Game& startGame(const NewGameChoices& choices = defaultNewGameChoices("calvennia/")) {
		MainWindow::startGame(choices);
		return *form->getGame();
	}

	// Ends the turn of the one human party: the day runs, and every window it opens is closed.
	void endDay() {
		for (int i = 0; i < 60; ++i)
			gui::testhook::answerNext(gui::kResultOk);
		form->doneButtonClick();
		gui::testhook::clearAnswers();
		messages.clear();
	}
};

// The dialogs' planning turn (Planning_turn.h) on this fixture.
class MainWindowPlanningTest : public PlanningTurn<MainWindowDialogTest> {
protected:
	// Ends the party's turn: the day runs and the next turn opens, its windows closed as their done
	// pictures close them.
	void runDay() {
		for (int i = 0; i < 60; ++i)
			gui::testhook::answerNext(gui::kResultOk);
		form->doneButtonClick();
		gui::testhook::clearAnswers();
	}
};
