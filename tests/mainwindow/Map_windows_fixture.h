#pragma once
// The windows of the map on a running game of a shipped scenario: opened through the main window's
// own buttons and map clicks, and acted on by clicks as a player makes them.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "tests/mainwindow/Main_window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class MapWindows : public MainWindow {
protected:
	// A new game of the scenario with its default parties (one human), on its first turn.
	Game& startScenario(const std::string& folder = "calvennia/") {
		startGame(defaultNewGameChoices(folder));
		return *form->getGame();
	}

	Player& us() { return *form->getGame()->getCurrentPlayer(); }

	// Clicks a main-window button as the player does and answers the window it opens with act.
	template <class W>
	void openThrough(const char* button, std::function<void(W&)> act) {
		actOnWindow<W>(std::move(act));
		clickMain(button);
	}

	void clickMain(const char* name) {
		const gui::Placeholder& button = form->at(name);
		form->sendMouseUp(gui::MouseButton::Left, button.left + 5, button.top + 5);
	}

	// Selects a region with a click on its first anchor, as the map does.
	void selectRegion(int region, gui::MouseButton button = gui::MouseButton::Left) {
		const State& state = form->getGame()->getCountry().getRegion(region);
		form->mapImageMouseUp(button, state.getMapX(0), state.getMapY(0));
	}
};
