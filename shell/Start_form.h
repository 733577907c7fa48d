#pragma once
// The game's title screen and the splash before it. The main window opens them; what their buttons
// lead to (choosing a new game, loading, the high scores, the about box, help) the main window
// hands in as actions, so the start window knows no window but its own.

#include <functional>

struct StartWindowActions {
	// Runs the scenario and party windows; true when a new game was set up (the start window closes
	// with result 1), false when they were cancelled (it stays open).
	std::function<bool()> newGame;
	// Loads a saved game; true when one was loaded (result 4), false to stay open.
	std::function<bool()> loadGame;
	std::function<void()> showHighScores;
	std::function<void()> showAbout;
	std::function<void()> showHelpContents;
};

struct StartWindowSettings {
	bool soundOn = true;
	// Only the first start window of a run warns about large system fonts.
	bool firstStartOfRun = false;
};

// Shows the start window modally: 1 a new game was set up, 2 exit, 4 a saved game was loaded.
int runStartWindow(const StartWindowActions& actions, const StartWindowSettings& settings);

// Shows the splash window modally until it closes by itself.
void runIntroWindow(bool soundOn);
