/*
 * Drives the about window with sent mouse and key events and checks what comes out: its modal
 * result, visibility, layout and the addresses it opens. Closing hangs on the modal result, which
 * stays 0 until the done picture is clicked. The layout test builds the form with credit lists of
 * different lengths and compares control tops with fixed base positions plus one shift.
 */
#include "platform/Application.h"
#include "shell/About_form.h"
#include "tests/shell/Shell_fixture.h"

using namespace gui;

namespace {

class AboutWindow : public ShellTest {
protected:
	static void click(Form& form, int x, int y) {
		form.sendMouseDown(MouseButton::Left, x, y);
		form.sendMouseUp(MouseButton::Left, x, y);
	}
};

} // namespace

TEST_F(AboutWindow, OnlyTheDonePictureClosesIt) {
	TaboutForm form;
	// Named as the game names itself in its title bar and notices.
	EXPECT_EQ(form.caption(), "About Votarion");
	form.show();
	form.close();
	EXPECT_TRUE(form.isVisible()) << "closed by the system's close command";
	// 27 is the Escape key.
	form.sendKey(27);
	form.sendKey(' ');
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(form.modalResult(), 0);
	// Emptied so that the comparison below sees only the sound of the click.
	events.clear();
	click(form, form.doneImage.left + 12, form.doneImage.top + 12);
	EXPECT_EQ(form.modalResult(), kResultOk);
	EXPECT_EQ(events, std::vector<std::string>{"sound sounds/form_close.wav 1"});
	// The same call that was refused above now hides the window, as the result is set.
	form.close();
	EXPECT_FALSE(form.isVisible());

	// Shown modally, a close request is refused and the done picture ends it.
	TaboutForm modal;
	bool refused = false;
	// Queued before showModal, which runs it while the window is up.
	testhook::answerNext([&refused](const testhook::ModalRequest& request) {
		auto& about = dynamic_cast<TaboutForm&>(*request.form);
		about.close();
		refused = about.isVisible();
		about.doneImage.onClick();
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(modal.showModal(), kResultOk);
	EXPECT_TRUE(refused);
}

// The controls under the credit block move down by the block's height and a margin, and the window
// grows with them; without credits nothing moves.
TEST_F(AboutWindow, TheLowerControlsFollowTheCredits) {
	const int lineHeight = gui::textHeight(Font{"MS Sans Serif", -11}, "A");
	for (size_t lines : {size_t(0), size_t(1), kAboutCredits.size()}) {
		const LineList credits(kAboutCredits.begin(), kAboutCredits.begin() + long(lines));
		TaboutForm form(nullptr, credits);
		// With no lines the margin goes too; two lines of height 13 would give 2 * 13 + 14 = 40.
		const int shift = lines ? lineHeight * int(lines) + 14 : 0;
		EXPECT_EQ(form.height(), 421 + shift) << lines;
		EXPECT_EQ(form.commentsLabel.top, 127 + shift) << lines;
		EXPECT_EQ(form.corporateImage.top, 176 + shift) << lines;
		EXPECT_EQ(form.urlImage.top, 330 + shift) << lines;
		EXPECT_EQ(form.makerLabel.top, 359 + shift) << lines;
		EXPECT_EQ(form.webSiteLinkImage.top, 272) << lines;
		EXPECT_EQ(form.quilmoLabel.top, 48) << lines;
	}
}

TEST_F(AboutWindow, TheWebLinksOpenThePageAndTheAddressDoesNot) {
	TaboutForm form;
	std::vector<std::string> opened;
	form.openWebPage = [&opened](const std::string& address) { opened.push_back(address); };
	form.show();
	const Placeholder& email = form.emailLabel;
	click(form, email.left + email.width / 2, email.top + email.height / 2);
	// Checked before the links are clicked, while an address could only come from the email label.
	EXPECT_TRUE(opened.empty());
	click(form, form.urlImage.left + 60, form.urlImage.top + 9);
	click(form, 89 + 44, 272 + 11);
	EXPECT_EQ(opened, std::vector<std::string>(2, "https://www.votarion.example/"));
	EXPECT_EQ(form.modalResult(), 0);
	form.hide();
}
