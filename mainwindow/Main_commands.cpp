#include "mainwindow/Main_form.h"

#include "campaign/Player.h"
#include "dialogs/Advertising_form.h"
#include "dialogs/Crusader_form.h"
#include "dialogs/Endorsers_form.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "dialogs/Poll_form.h"
#include "dialogs/Research_form.h"
#include "dialogs/Spin_meisters_form.h"
#include "dialogs/State_machines_form.h"
#include "dialogs/Theme_form.h"
#include "engine/Game.h"
#include "mainwindow/Graphs_form.h"
#include "mainwindow/Regional_issues_form.h"
#include "mainwindow/Ridings_form.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "shell/Message_form.h"
#include "shell/Options_form.h"

namespace {
template <class Window>
void showCommandWindow(TmainForm& main);
} // namespace

void TmainForm::wireCommands() {
	// The campaign dialogs come with their own windows; until then their buttons refresh the panels.
	// One statement a window, kept apart, so each window's binding changes alone.
	at("adsButton").onClick = [this] { adsButtonClick(); };

	at("pollingButton").onClick = [this] { pollingButtonClick(); };

	at("researchButton").onClick = [this] {
		if (!game) return;
		showCommandWindow<TresearchForm>(*this);
		afterCommand();
	};

	at("crusadersButton").onClick = [this] {
		if (!game) return;
		showCommandWindow<TcrusaderForm>(*this);
		afterCommand();
	};

	at("endorsersButton").onClick = [this] {
		if (!game) return;
		showCommandWindow<TendorsersForm>(*this);
		afterCommand();
	};

	at("themeButton").onClick = [this] { themeButtonClick(); };

	at("platformButton").onClick = [this] { platformButtonClick(); };

	at("playersButton").onClick = [this] { playersButtonClick(); };

	at("fsButton").onClick = [this] { fsButtonClick(); };

	at("graphsButton").onClick = [this] { graphsButtonClick(); };

	at("regionalMomentumButton").onClick = [this] { regionalMomentumButtonClick(); };

	at("barnstormingButton").onClick = [this] { barnstormingButtonClick(); };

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

void TmainForm::adsButtonClick() {
	if (!game) return;
	showCommandWindow<TadvertisingForm>(*this);
	afterCommand();
}

void TmainForm::pollingButtonClick() {
	if (!game) return;
	showCommandWindow<TpollForm>(*this);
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

void TmainForm::fsButtonClick() {
	if (!game) return;
	if (selectedRegion == game->getNumRegions()) {
		showMessageForm("Select a province by clicking on the main map first.", this);
		return;
	}
	{
		TstateMachinesForm soldiers(*this);
		soldiers.game = game.get();
		soldiers.player = game->getCurrentPlayer();
		soldiers.region = selectedRegion;
		soldiers.showModal();
	}
	gui::processPendingEvents();
	updatePanels();
	redrawMap();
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
	{
		TridingsForm ridingsForm(*this);
		ridingsForm.regionIndex = selectedRegion;
		ridingsForm.displayMode = TridingsForm::kSeatsMode;
		ridingsForm.listingMode = graphics().seatListingMode;
		ridingsForm.partyOffsets.fill(partyListScrollOffset);
		ridingsForm.showModal();
		gui::processPendingEvents();
		graphics().seatListingMode = ridingsForm.listingMode;
	}
	redrawMap();
}

void TmainForm::barnstormingButtonClick() {
	if (!game) return;
	{
		TridingsForm ridingsForm(*this);
		ridingsForm.regionIndex = currentPlayer().getPresident().getCurrentRegion();
		ridingsForm.displayMode = TridingsForm::kBarnstormingMode;
		ridingsForm.listingMode = graphics().seatListingMode;
		ridingsForm.showModal();
		gui::processPendingEvents();
		graphics().seatListingMode = ridingsForm.listingMode;
	}
	afterCommand();
}

void TmainForm::showRegionResults(int region, gui::Form& owner) {
	if (!game || !game->isValidRegion(region)) return;
	TridingsForm ridingsForm(*this, &owner);
	ridingsForm.regionIndex = region;
	ridingsForm.displayMode = TridingsForm::kElectionResultsMode;
	ridingsForm.showModal();
}

void TmainForm::regionalMomentumButtonClick() {
	if (!game) return;
	TregionalIssuesForm regionalIssuesForm(*this);
	regionalIssuesForm.game = game.get();
	regionalIssuesForm.regionIndex = selectedRegion;
	regionalIssuesForm.showModal();
	gui::processPendingEvents();
}

void TmainForm::graphsButtonClick() {
	if (!game) return;
	{
		TgraphsForm graphsForm(*this);
		graphsForm.pollViewKind = graphics().getPollViewKind();
		graphsForm.showModal();
		gui::processPendingEvents();
	}
	afterCommand();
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
