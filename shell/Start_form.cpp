#include "shell/Start_form.h"

// Until the title screen is drawn, the game goes straight to a new game.
int runStartWindow(const StartWindowActions& actions, const StartWindowSettings&) {
	return actions.newGame && actions.newGame() ? 1 : 2;
}

void runIntroWindow(bool) {}
