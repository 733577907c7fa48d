/*
 * SetUp() moves the process into the private folder and TearDown() moves it back, clearing the
 * program-wide sound output and scripted answers so that nothing carries over to the next test.
 */
#include "tests/support/Window_test.h"

#include "shell/Main_graphics.h"
#include "shell/Message_form.h"
#include "tests/support/Program_folder.h"

void savePicture(const gui::Bitmap& picture, const std::string& name) {
	const std::filesystem::path folder = std::filesystem::path(ZELK_PROGRAM_DIR).parent_path() / "window_pictures";
	std::filesystem::create_directories(folder);
	EXPECT_TRUE(picture.saveToFile((folder / (name + ".png")).string())) << name;
}

void WindowTest::SetUp() {
	previousFolder = std::filesystem::current_path();
	makePrivateProgramFolder(programFolder.path());
	std::filesystem::current_path(programFolder.path());
	setSoundOutput([](const std::string&, int) {});
}

void WindowTest::TearDown() {
	setSoundOutput({});
	// Done here because the folder being left is removed later, when programFolder is destroyed.
	std::filesystem::current_path(previousFolder);
	// Counted before clearAnswers(), which would hide an answer that no window took.
	EXPECT_EQ(gui::testhook::pendingAnswers(), 0u);
	gui::testhook::clearAnswers();
	gui::testhook::clearShownMessages();
}

void WindowTest::answerMessage(int result) {
	// The answer is given after this call has returned, so result is captured by value. A window
	// of another type gets the same result, but no text is kept.
	gui::testhook::answerNext([this, result](const gui::testhook::ModalRequest& request) {
		if (auto* message = dynamic_cast<TmessageForm*>(request.form)) messages.push_back(message->messageLabel.caption());
		return gui::testhook::ModalAnswer{result, {}};
	});
}

void WindowTest::click(gui::Form& window, const gui::Placeholder& control) {
	// Only the release is sent, at the middle: left 10 and width 25 give x 22.
	window.sendMouseUp(gui::MouseButton::Left, control.left + control.width / 2, control.top + control.height / 2);
}

void WindowTest::press(gui::Form& window, const gui::Placeholder& control) {
	const int x = control.left + control.width / 2;
	const int y = control.top + control.height / 2;
	window.sendMouseDown(gui::MouseButton::Left, x, y);
	window.sendMouseUp(gui::MouseButton::Left, x, y);
}
