/*
 * Drives the options window through its modal showing and checks what each way of closing it does
 * to the caller's options and to the file. A test passes a function to showWith, which runs it
 * while the window is open and returns the window's result. Done carries the boxes into the
 * options and the file; the other buttons leave both alone. Replies to messages and questions have
 * to be queued before the click that brings them up, since that click does not return until they
 * are answered.
 */
#include "platform/Application.h"
#include "shell/Options_form.h"
#include "tests/shell/Choosing_fixture.h"
#include "tests/shell/Expect_options.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace gui;

namespace {

class OptionsWindow : public ChoosingTest {
protected:
	// Shows the window on the options; during the showing, drive runs.
	int showWith(GameOptions& options, const std::string& path, std::function<void(ToptionsForm&)> drive) {
		ToptionsForm form(options, nullptr, path);
		// Registered before showModal, which returns only when the showing is over. The empty
		// ModalAnswer leaves the result to the button that drive clicked, so showModal can return
		// kResultOk after Done. The form is captured by reference because it outlives the showing.
		testhook::answerNext([&form, drive](const testhook::ModalRequest&) {
			drive(form);
			return testhook::ModalAnswer{};
		});
		return form.showModal();
	}

	static GameOptions someOptions() {
		// Hover help off and the five-colour map on both differ from the defaults 1, 1, 0, 0, so
		// these values cannot come from a file that failed to read.
		GameOptions options;
		options.sound = 1;
		options.hoverHelp = 0;
		options.fiveColourMap = 1;
		options.showChanges = 0;
		return options;
	}
};

TEST_F(OptionsWindow, DoneWritesTheBoxesAndTheFileReadsBackTheSame) {
	GameOptions options = someOptions();
	const std::string path = dir.file("options/options.kvx");
	// Writing does not create missing folders, so the folder has to exist before Done is clicked.
	std::filesystem::create_directories(dir.file("options"));
	const int result = showWith(options, path, [this](ToptionsForm& form) {
		EXPECT_TRUE(form.soundCheckBox.checked());
		EXPECT_FALSE(form.hoverHelpCheckBox.checked());
		EXPECT_FALSE(form.colourModeCheckBox.isVisible());
		form.soundCheckBox.setChecked(false);
		form.hoverHelpCheckBox.setChecked(true);
		// Ticking "Show +- On Map" by the mouse explains it; by the keyboard, or unticking it, not.
		form.showPercentageChangesCheckBox.setFocus();
		// No answer is queued for the key or for the click that unticks the box. Only the third
		// change, a tick by mouse, brings up the message, hence the single entry expected in
		// messages.
		form.showPercentageChangesCheckBox.sendKey(' ');
		EXPECT_TRUE(form.showPercentageChangesCheckBox.checked());
		form.showPercentageChangesCheckBox.sendClick(6, 8);
		EXPECT_FALSE(form.showPercentageChangesCheckBox.checked());
		answerMessage();
		form.showPercentageChangesCheckBox.sendClick(6, 8);
		EXPECT_TRUE(form.showPercentageChangesCheckBox.checked());
		clickOn(form, form.doneImage);
	});
	EXPECT_EQ(result, kResultOk);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0].rfind("Your change in percentage will be displayed on the regions on the main map.", 0), 0u);
	// The five-colour option passes through as it was.
	expectOptions(options, 0, 1, 1, 1);
	expectOptions(readOptionsFile(path), 0, 1, 1, 1);
	EXPECT_FALSE(core->soundOn);
	EXPECT_TRUE(core->hoverHelpOn);
	EXPECT_EQ(read("options/options.kvx"), "// sound\r\n0\r\n1\r\n1\r\n1\r\n");
}

TEST_F(OptionsWindow, EveryOtherWayOutDiscardsTheBoxes) {
	struct Case {
		const char* button;
		int answer; // to the question, 0 for none
		int result;
	};
	const Case cases[] = {
	    {"quitButton", kResultYes, ToptionsForm::kResultQuit},
	    {"newGameButton", kResultYes, ToptionsForm::kResultNewGame},
	    {"loadGameButton", 0, ToptionsForm::kResultLoadGame},
	    {"saveGameButton", 0, ToptionsForm::kResultSaveGame},
	    {"helpButton", 0, ToptionsForm::kResultHelp},
	};
	const std::string path = dir.file("options.kvx");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.button);
		GameOptions options = someOptions();
		std::vector<std::string> questions;
		const int result = showWith(options, path, [&](ToptionsForm& form) {
			form.soundCheckBox.setChecked(false);
			form.showPercentageChangesCheckBox.setChecked(true);
			if (c.answer) {
				// No first: the window stays as it was.
				for (int answer : {kResultNo, c.answer})
					testhook::answerNext([&questions, answer](const testhook::ModalRequest& request) {
						questions.push_back(dynamic_cast<TmessageForm&>(*request.form).messageLabel.caption());
						return testhook::ModalAnswer{answer, ""};
					});
				// The queued answers are used in order: this click gets No and leaves the modal
				// result at 0, and the same click below gets Yes and closes the window. The
				// question is therefore recorded twice.
				clickOn(form, form.placeholders[c.button]);
				EXPECT_EQ(form.modalResult(), 0);
			}
			clickOn(form, form.placeholders[c.button]);
		});
		EXPECT_EQ(result, c.result);
		// The boxes were changed to sound 0 and changes 1 before leaving, yet the options still
		// hold the 1, 0, 1, 0 of someOptions.
		expectOptions(options, 1, 0, 1, 0);
		EXPECT_FALSE(std::filesystem::exists(path));
		if (c.answer) {
			const std::string question = c.result == ToptionsForm::kResultQuit
			                                 ? "Are you sure you want to quit?"
			                                 : "Are you sure you want to start a new game?";
			EXPECT_EQ(questions, (std::vector<std::string>{question, question}));
		}
	}
}

TEST_F(OptionsWindow, AFailedWriteIsReportedAndTheOptionsStillApply) {
	GameOptions options = someOptions();
	// A folder stands where the file should be written.
	std::filesystem::remove(dir.file("options/options.kvx"));
	// A directory cannot be opened for writing, which gives the EISDIR that the message is
	// expected to quote.
	std::filesystem::create_directories(dir.file("options/options.kvx"));
	const int result = showWith(options, dir.file("options/options.kvx"), [this](ToptionsForm& form) {
		form.hoverHelpCheckBox.setChecked(true);
		answerMessage();
		clickOn(form, form.doneImage);
	});
	EXPECT_EQ(result, kResultOk);
	// The message names the file and why it could not be written.
	EXPECT_EQ(messages, (std::vector<std::string>{"Error writing to file " + dir.file("options/options.kvx") +
	                                              " (cannot write file: " + std::strerror(EISDIR) + ")."}));
	expectOptions(options, 1, 1, 1, 0);
}

} // namespace
