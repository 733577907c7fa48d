#pragma once
// The campaign dialogs' tests play on the shipped scenarios in a private copy of the program folder,
// with a main window of their own: the shared window state every window reaches (MainFormCore) and
// the campaign a dialog reads (CampaignContext), on a plain window for the dialogs to open over. A
// dialog knows no more of the game's main window than that, so its tests need no more either. They
// add a game built and started as a new game starts, the commands that open the dialogs and the end
// of a turn to what every window test has (Window_test.h).

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Image_list.h"
#include "platform/Screen.h"
#include "shell/Campaign_context.h"
#include "shell/Main_form_core.h"
#include "shell/New_game_defaults.h"
#include "tests/support/Planning_turn.h"
#include "tests/support/Window_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// The window a dialog opens over and reads the campaign from, as it reads the game's main window.
class CampaignWindow : public gui::Form, public MainFormCore, public CampaignContext {
public:
	CampaignWindow() : gui::Form(800, 600), CampaignContext(static_cast<gui::Form&>(*this)) {
		mainForm = this;
		soundOn = false;
		graphics().loadSkin();
		graphics().issueIcons = &issueIcons;
	}
	~CampaignWindow() override {
		if (mainForm == this) mainForm = nullptr;
	}

	Player& currentPlayer() const { return *game->getCurrentPlayer(); }

	// Takes a built game over with its scenario's topic icons, as a new game is taken over.
	void adoptNewGame(std::unique_ptr<Game> newGame, const std::string& folder) {
		game = std::move(newGame);
		scenarioFolder = folder;
		backgroundGraphicsFolder = backgroundGraphicsFolderOf(folder);
		selectedRegion = game->getNumRegions();
		issueIcons = gui::ImageList();
		for (int n = 0; n < Game::kNumTopics; ++n) {
			const gui::Bitmap icon =
			    gui::Bitmap::fromFile("scenarios/" + folder + "issue_images/issue" + std::to_string(n) + ".bmp");
			if (n == 0) issueIcons = gui::ImageList(icon.width(), icon.height());
			issueIcons.addMasked(icon, icon.topLeftColour());
		}
	}

	// Ends the current party's turn: the next party's turn comes, the day running first when the
	// current party is the last of it.
	void endTurn() { game->nextPlayer(selectedRegion); }

private:
	gui::ImageList issueIcons;
};

class CampaignDialogTest : public WindowTest {
protected:
	void SetUp() override {
		WindowTest::SetUp();
		form = std::make_unique<CampaignWindow>();
	}

	void TearDown() override {
		form.reset();
		WindowTest::TearDown();
	}

	// A new game of the shipped main scenario, by default with its default parties (one human), built
	// and started up to its first party's turn.
	Game& startGame(const NewGameChoices& choices = defaultNewGameChoices("calvennia/")) {
		std::unique_ptr<Game> built = NewGameInitializer::buildGame(choices);
		EXPECT_NE(built, nullptr) << choices.folder;
		if (!built) throw std::runtime_error("the game was not built");
		form->adoptNewGame(std::move(built), choices.folder);
		form->graphics().mainMapTwoPartyView = 0;
		form->graphics().seatListTwoPartyView = 0;
		Game& game = *form->getGame();
		game.startCampaign();
		game.nextPlayer(form->selectedRegion);
		// The days played here should not depend on the clock.
		seedRandom(20261212);
		return game;
	}

	// Opens a command's window over the campaign as the main window's command does: shown once and
	// freed before anything else happens.
	template <class W>
	void showCommand() {
		{
			W window(*form);
			window.showModal();
		}
		gui::processPendingEvents();
	}

	// Ends the turn of the one human party: the day runs and the party's next turn comes.
	void endDay() {
		form->endTurn();
		messages.clear();
	}

	std::unique_ptr<CampaignWindow> form;
};

// The dialogs' planning turn (Planning_turn.h) on this fixture.
class PlanningDialogTest : public PlanningTurn<CampaignDialogTest> {
protected:
	// Ends the party's turn: the day runs and the next turn opens.
	void runDay() { form->endTurn(); }
};
