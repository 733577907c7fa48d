#pragma once
// What the tests of the game's windows share: each test runs in a private copy of the program folder
// with the sound silenced, and every answer it set up for a modal window must have been taken by its
// end. Modal windows are answered by the test's own clicks on them or, for a message window, with its
// text kept; clicks are made as the user makes them; and pictures of windows are kept for a look by
// eye. The game's windows stand on the shell, so this does too and reaches no higher.

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Test_hook.h"
#include "tests/support/Model_pictures_drawn.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Keeps a window's look as name.png under the build folder, for a look by eye.
void savePicture(const gui::Bitmap& picture, const std::string& name);

class WindowTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	// Answers the next modal window, which must be a W, by running the step on it; the step's clicks
	// set the result.
	template <class W>
	static void answerWindow(std::function<void(W&)> step) {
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
	void answerMessage(int result = gui::kResultOk);

	// A click as the user makes it, in the middle of the placeholder.
	static void click(gui::Form& window, const gui::Placeholder& control);

	// A click on one of the platform's own controls: pressed and released over it.
	static void press(gui::Form& window, const gui::Placeholder& control);

	ModelPicturesDrawn drawn;
	// The texts of the message windows answered, in their order.
	std::vector<std::string> messages;

private:
	std::filesystem::path previousFolder;
	TempDir programFolder;
};
