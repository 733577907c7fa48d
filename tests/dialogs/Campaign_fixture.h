#pragma once
// The campaign dialogs' tests play on the shipped main scenario through a main window of their
// own, run headless in the program folder: a new game started as the start window starts it,
// modal windows answered by the test hook, every message window's text kept.

#include "engine/Game.h"
#include "foundation/Random.h"
#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/Test_hook.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "shell/Start_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CampaignDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		previousFolder = std::filesystem::current_path();
		std::filesystem::current_path(ZELK_PROGRAM_DIR);
		setSoundOutput([](const std::string&, int) {});
		form = std::make_unique<TmainForm>();
		form->soundOn = false;
	}

	void TearDown() override {
		form.reset();
		setSoundOutput({});
		std::filesystem::current_path(previousFolder);
		EXPECT_EQ(gui::testhook::pendingAnswers(), 0u);
		gui::testhook::clearAnswers();
		gui::testhook::clearShownMessages();
	}

	// A new game of the shipped main scenario, by default with its default parties (one human),
	// started from the start window, with the random numbers seeded.
	Game& startGame(const NewGameChoices& choices = defaultNewGameChoices("calvennia/")) {
		form->chooseNewGame = [choices] { return std::optional<NewGameChoices>(choices); };
		gui::testhook::answerNext([](const gui::testhook::ModalRequest& request) {
			auto* start = dynamic_cast<TstartForm*>(request.form);
			if (!start) return gui::testhook::ModalAnswer{gui::kResultCancel, ""};
			start->newGameButton.onClick();
			return gui::testhook::ModalAnswer{start->modalResult() != 0 ? start->modalResult() : gui::kResultCancel, ""};
		});
		form->runStartScreen();
		EXPECT_NE(form->getGame(), nullptr);
		seedRandom(20261212);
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

	// Answers the next message window, keeping its text.
	void answerMessage(int result = gui::kResultOk) {
		gui::testhook::answerNext([this, result](const gui::testhook::ModalRequest& request) {
			if (auto* message = dynamic_cast<TmessageForm*>(request.form))
				messages.push_back(message->messageLabel.caption());
			return gui::testhook::ModalAnswer{result, ""};
		});
	}

	// A click as the user makes it, in the middle of the placeholder.
	static void click(gui::Form& window, const gui::Placeholder& control) {
		window.sendMouseUp(gui::MouseButton::Left, control.left + control.width / 2, control.top + control.height / 2);
	}

	// Saves what the window's back buffer shows under build/test/window_pictures/.
	static void savePicture(const gui::Bitmap& picture, const std::string& name) {
		const std::filesystem::path folder = std::filesystem::path(ZELK_PROGRAM_DIR).parent_path() / "window_pictures";
		std::filesystem::create_directories(folder);
		EXPECT_TRUE(picture.saveToFile((folder / (name + ".png")).string()));
	}

	std::unique_ptr<TmainForm> form;
	std::vector<std::string> messages;

private:
	std::filesystem::path previousFolder;
};
