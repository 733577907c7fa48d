#include "mainwindow/Main_form.h"

#include "campaign/Player.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "dialogs/Spin_meisters_form.h"
#include "dialogs/Theme_form.h"
#include "engine/Game.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "shell/Message_form.h"
#include "shell/Options_form.h"

void TmainForm::wireCommands() {
	// The campaign dialogs come with their own windows; until then their buttons refresh the panels.
	// One statement a window, kept apart, so each window's binding changes alone.
	at("adsButton").onClick = [this] { afterCommand(); };

	at("pollingButton").onClick = [this] { afterCommand(); };

	at("researchButton").onClick = [this] { afterCommand(); };

	at("crusadersButton").onClick = [this] { afterCommand(); };

	at("endorsersButton").onClick = [this] { afterCommand(); };

	at("themeButton").onClick = [this] { themeButtonClick(); };

	at("platformButton").onClick = [this] { platformButtonClick(); };

	at("playersButton").onClick = [this] { playersButtonClick(); };

	at("graphsButton").onClick = [this] { afterCommand(); };

	at("regionalMomentumButton").onClick = [this] { afterCommand(); };

	at("barnstormingButton").onClick = [this] { afterCommand(); };

	at("spinButton").onClick = [this] { spinButtonClick(); };
	at("recapButton").onClick = [this] { recapButtonClick(); };
	at("pSelectImage").onClick = [this] { presidentActivityLabelClick(); };
	doneButton.onClick = [this] { doneButtonClick(); };
	at("pMoveButton").onClick = [this] { pMoveButtonClick(); };
	adViewingModeButton.onClick = [this] {
		stickyView = stickyView == 2 ? 0 : 2;
		redrawMap();
	};
	targetedViewingModeButton.onClick = [this] {
		stickyView = stickyView == 3 ? 0 : 3;
		redrawMap();
	};
	at("twoPartyPreferenceButton").onClick = [this] {
		graphics().mainMapTwoPartyView = graphics().mainMapTwoPartyView ? 0 : 1;
		updatePanels();
		redrawMap();
	};
	at("percentagesUpButton").onClick = [this] { scrollPartyRows(-4); };
	at("percentagesDownButton").onClick = [this] { scrollPartyRows(4); };
	at("lessTargetingPointsButton").onClick = [this] { lessTargetingPointsButtonClick(); };
	at("moreTargetingPointsButton").onClick = [this] { moreTargetingPointsButtonClick(); };
	at("strategyButton").onClick = [this] { strategyButtonClick(); };
	at("closeButton").onClick = [this] { closeButtonClick(); };
	at("optionsButton").onClick = [this] { optionsButtonClick(); };
	at("helpButton").onClick = [this] { helpButtonClick(); };
}

void TmainForm::afterCommand() {
	if (!game) return;
	updatePanels();
	drawScreen();
	repaint();
}

namespace {

// A window of a command, made for the one showing and freed before the main window refreshes.
template <class Window>
void showCommandWindow(TmainForm& main) {
	Window window(main);
	window.showModal();
	gui::processPendingEvents();
}

} // namespace

void TmainForm::spinButtonClick() {
	if (!game) return;
	showCommandWindow<TspinMeistersForm>(*this);
	afterCommand();
}

void TmainForm::recapButtonClick() {
	if (!game) return;
	showCommandWindow<TturnSummaryForm>(*this);
	afterCommand();
}

void TmainForm::themeButtonClick() {
	if (!game) return;
	showCommandWindow<TthemeForm>(*this);
	afterCommand();
}

void TmainForm::platformButtonClick() {
	if (!game) return;
	{
		TplatformForm platform(*this, this);
		platform.playerIndex = game->getCurrentPlayerIndex();
		platform.regionIndex = selectedRegion;
		platform.showModal();
		gui::processPendingEvents();
	}
	afterCommand();
}

void TmainForm::playersButtonClick() {
	if (!game) return;
	TplayersInfoForm players(*this);
	players.showModal();
	gui::processPendingEvents();
	afterCommand();
}

void TmainForm::pMoveButtonClick() {
	if (!game) return;
	mapMode = 2;
	gui::setScreenCursor(4);
}

void TmainForm::scrollPartyRows(int by) {
	if (!game) return;
	partyListScrollOffset = std::max(0, partyListScrollOffset + by);
	updatePanels();
	redrawMap();
}

void TmainForm::strategyButtonClick() {
	if (!game) return;
	if (!game->isValidRegion(selectedRegion)) {
		showMessageForm("Select a region on the main map, then click the 'Seats' button.", this);
		return;
	}
	redrawMap();
}

void TmainForm::lessTargetingPointsButtonClick() {
	if (!game) return;
	HQ& hq = currentPlayer().getHQ();
	if (hq.getTargetingCP() < 1) {
		showMessageForm("Already using 0 CPs for targeting!", this);
	} else if (hq.getTargetingPointsLeft() > 9) {
		hq.refundCP(1);
		hq.changeTargetingCP(-1);
	} else {
		showMessageForm("You need to free up some Targeting Points before you can reduce the CPs that you are using "
		                "for Targeting Points.",
		                this);
	}
	afterCommand();
}

void TmainForm::moreTargetingPointsButtonClick() {
	if (!game) return;
	HQ& hq = currentPlayer().getHQ();
	if (hq.getAffordableCP(1, false) >= 1) {
		hq.spendCP(1, false);
		hq.changeTargetingCP(1);
	} else {
		showMessageForm("No more CPs available!", this);
	}
	afterCommand();
}

void TmainForm::closeButtonClick() {
	if (!game) return;
	if (!askYesNo("Are you sure you want to exit?", this)) return;
	gui::processPendingEvents();
	quitGame();
}

void TmainForm::helpButtonClick() {
	gui::requestHelp(helpContext);
}

void TmainForm::optionsButtonClick() {
	GameOptions options{soundOn ? 1 : 0, hoverHelpOn ? 1 : 0, fiveColourMap, showChanges};
	int result = 0;
	{
		ToptionsForm form(options, this);
		result = form.showModal();
	}
	soundOn = options.sound != 0;
	hoverHelpOn = options.hoverHelp != 0;
	fiveColourMap = options.fiveColourMap;
	showChanges = options.showChanges;
	redrawMap();
	switch (result) {
	case ToptionsForm::kResultQuit:
		quitGame();
		break;
	case ToptionsForm::kResultNewGame:
		game.reset();
		runStartScreen();
		break;
	case ToptionsForm::kResultLoadGame:
		loadGame();
		break;
	case ToptionsForm::kResultSaveGame:
		saveGame();
		break;
	case ToptionsForm::kResultHelp:
		gui::requestHelp(helpContext);
		break;
	default:
		break;
	}
}
