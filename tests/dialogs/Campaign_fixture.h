#pragma once
// The campaign dialogs' tests play on the shipped scenarios in a private copy of the program folder,
// with a main window of their own: the shared window state every window reaches (MainFormCore) and
// the campaign a dialog reads (CampaignContext), on a plain window for the dialogs to open over. A
// dialog knows no more of the game's main window than that, so its tests need no more either. They
// add a game built and started as a new game starts, the commands that open the dialogs, the end of
// a turn, windows answered by their own clicks and pictures kept.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Image_list.h"
#include "platform/Screen.h"
#include "platform/Test_hook.h"
#include "shell/Campaign_context.h"
#include "shell/Main_form_core.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "tests/support/Model_pictures_drawn.h"
#include "tests/support/Program_folder.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

class CampaignDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		previousFolder = std::filesystem::current_path();
		makePrivateProgramFolder(programFolder.path());
		std::filesystem::current_path(programFolder.path());
		setSoundOutput([](const std::string&, int) {});
		form = std::make_unique<CampaignWindow>();
	}

	void TearDown() override {
		form.reset();
		setSoundOutput({});
		std::filesystem::current_path(previousFolder);
		EXPECT_EQ(gui::testhook::pendingAnswers(), 0u);
		gui::testhook::clearAnswers();
		gui::testhook::clearShownMessages();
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

	// Answers the next modal window, which must be a W, by acting on it as the player would; it
	// closes with the result the act left, or as done.
	template <class W>
	static void actOnWindow(std::function<void(W&)> act) {
		gui::testhook::answerNext([act](const gui::testhook::ModalRequest& request) {
			auto* window = dynamic_cast<W*>(request.form);
			EXPECT_NE(window, nullptr) << "another window came first";
			if (window) act(*window);
			const int result = window ? window->modalResult() : 0;
			return gui::testhook::ModalAnswer{result != 0 ? result : gui::kResultOk, {}};
		});
	}

	// Answers the next message window, keeping its text.
	void answerMessage(int result = gui::kResultOk) {
		gui::testhook::answerNext([this, result](const gui::testhook::ModalRequest& request) {
			if (auto* message = dynamic_cast<TmessageForm*>(request.form)) messages.push_back(message->messageLabel.caption());
			return gui::testhook::ModalAnswer{result, {}};
		});
	}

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

	// Ends the turn of the one human party: the day runs and the party's next turn comes.
	void endDay() {
		form->endTurn();
		messages.clear();
	}

	// Keeps a window's look under the build folder, for a look by eye.
	static void savePicture(const gui::Bitmap& picture, const std::string& name) {
		const std::filesystem::path folder = std::filesystem::path(ZELK_PROGRAM_DIR).parent_path() / "window_pictures";
		std::filesystem::create_directories(folder);
		EXPECT_TRUE(picture.saveToFile((folder / (name + ".png")).string())) << name;
	}

	ModelPicturesDrawn drawn;
	std::unique_ptr<CampaignWindow> form;
	std::vector<std::string> messages;

private:
	std::filesystem::path previousFolder;
	TempDir programFolder;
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

	// Ends the party's turn: the day runs and the next turn opens.
	void runDay() { form->endTurn(); }

	Game* game = nullptr;
	Player* player = nullptr;
	int us = 0;
};
