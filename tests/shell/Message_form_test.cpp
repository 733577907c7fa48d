/*
 * Checks the message window at two levels. Some tests show the form directly and inspect its
 * pages, buttons and sounds; others run it modally, where a queued responder clicks or presses a
 * key and the returned result is compared. The helpers askYesNo and showMessageForm are exercised
 * the same way, so the answer is queued before the call.
 */
#include "platform/Application.h"
#include "shell/Message_form.h"
#include "tests/shell/Shell_fixture.h"

using namespace gui;

namespace {

class MessageWindow : public ShellTest {};

// Seven words of which no two fit one line of the message: seven lines, three to a page.
std::string sevenLineText() {
	std::string text;
	// The space goes before every word but the first, so the text has no blank at either end. The
	// last digit tells the words apart and stays one character only while i is below 10.
	for (int i = 0; i < 7; ++i)
		text += std::string(i ? " " : "") + "Abcdefghijklmnopqrstuvwxyz" + char('0' + i);
	return text;
}

// What a click at a point does to the next modal message window.
testhook::Responder clickAt(int x, int y) {
	// The point is captured by value because the responder runs after clickAt has returned.
	return [x, y](const testhook::ModalRequest& request) {
		request.form->sendMouseDown(MouseButton::Left, x, y);
		request.form->sendMouseUp(MouseButton::Left, x, y);
		return testhook::ModalAnswer{};
	};
}

testhook::Responder press(char key) {
	return [key](const testhook::ModalRequest& request) {
		request.form->sendKey(key);
		return testhook::ModalAnswer{};
	};
}

// The three buttons share one height, and the tests click at these x positions; x = 150, used
// further down, lies where OK and Yes overlap.
const int kYesX = 100, kOkX = 160, kNoX = 220, kButtonY = 115;

} // namespace

TEST_F(MessageWindow, AShortTextIsOnePageWithTheModesButtons) {
	TmessageForm form;
	form.setMessage("The polls close at eight.", TmessageForm::kModeOk);
	form.show();
	EXPECT_EQ(form.getNumPages(), 1);
	// In these checks showHint is true on the buttons that are out of use: with one page both
	// arrows, and in OK mode Yes and No as well.
	EXPECT_TRUE(form.upButton.showHint);
	EXPECT_TRUE(form.downButton.showHint);
	EXPECT_FALSE(form.okButton.showHint);
	EXPECT_TRUE(form.yesButton.showHint);
	EXPECT_TRUE(form.noButton.showHint);

	form.setMessage("Concede the election?", TmessageForm::kModeYesNo);
	// The window is already open, so the new mode is checked after a redraw.
	form.redraw();
	EXPECT_TRUE(form.okButton.showHint);
	EXPECT_FALSE(form.yesButton.showHint);
	EXPECT_FALSE(form.noButton.showHint);
	// The title is centred on x = 165 whatever its width; a width of 100 would put its left edge
	// at 115.
	EXPECT_EQ(form.messageTitleLabel.left, 165 - form.messageTitleLabel.width / 2);
	form.hide();
}

TEST_F(MessageWindow, TheArrowsPageThroughALongText) {
	TmessageForm form;
	form.setMessage(sevenLineText(), TmessageForm::kModeOk);
	form.show();
	ASSERT_EQ(form.getNumPages(), 3);
	struct Page {
		bool upShown, downShown;
	};
	// Seven lines at three to a page make pages of 3, 3 and 1, so only the middle page has both
	// arrows.
	const Page pages[] = {{false, true}, {true, true}, {true, false}};
	for (int page = 0; page < 3; ++page) {
		EXPECT_EQ(form.getCurrentPage(), page);
		EXPECT_EQ(form.upButton.isShown(), pages[page].upShown) << page;
		EXPECT_EQ(form.downButton.isShown(), pages[page].downShown) << page;
		form.sendMouseDown(MouseButton::Left, 310, 86);
		form.sendMouseUp(MouseButton::Left, 310, 86);
	}
	// The down arrow is gone on the last page: the click above did nothing.
	EXPECT_EQ(form.getCurrentPage(), 2);
	form.sendMouseDown(MouseButton::Left, 310, 56);
	form.sendMouseUp(MouseButton::Left, 310, 56);
	EXPECT_EQ(form.getCurrentPage(), 1);
	// Three sounds for four clicks: two down and one up turned a page, while the click on the
	// missing arrow was silent.
	EXPECT_EQ(events, std::vector<std::string>(3, "sound sounds/mouse_click.wav 0"));
	form.hide();
}

TEST_F(MessageWindow, ResultsOfTheButtonsAndTheSpaceBar) {
	struct Case {
		int mode;
		testhook::Responder answer;
		int result;
	};
	// The space bar gives Yes even in OK mode, where a click on the button gives Ok, so a caller
	// cannot rely on kResultOk alone.
	const Case cases[] = {
	    {TmessageForm::kModeOk, clickAt(kOkX, kButtonY), kResultOk},
	    {TmessageForm::kModeOk, press(' '), kResultYes},
	    {TmessageForm::kModeYesNo, clickAt(kYesX, kButtonY), kResultYes},
	    {TmessageForm::kModeYesNo, clickAt(kNoX, kButtonY), kResultNo},
	    {TmessageForm::kModeYesNo, press(' '), kResultYes},
	};
	for (const Case& c : cases) {
		TmessageForm form;
		form.setMessage("Call an early election?", c.mode);
		testhook::answerNext(c.answer);
		EXPECT_EQ(form.showModal(), c.result) << "mode " << c.mode;
	}

	// In a question the hidden OK button takes no click where it overlaps Yes: Yes gets it.
	testhook::answerNext(clickAt(150, kButtonY));
	EXPECT_TRUE(askYesNo("Accept the coalition offer?", nullptr));
	testhook::answerNext(press(' '));
	EXPECT_TRUE(askYesNo("Accept the coalition offer?", nullptr));
	testhook::answerNext(clickAt(kNoX, kButtonY));
	EXPECT_FALSE(askYesNo("Accept the coalition offer?", nullptr));
	// Closed any other way, the answer is No.
	testhook::answerNext(kResultCancel);
	EXPECT_FALSE(askYesNo("Accept the coalition offer?", nullptr));

	testhook::answerNext(clickAt(kOkX, kButtonY));
	showMessageForm("Not enough CPs!", nullptr);
	// showMessageForm returns nothing to compare; the empty queue shows that it did open a modal
	// window and use up its answer.
	EXPECT_EQ(testhook::pendingAnswers(), 0u);
}
