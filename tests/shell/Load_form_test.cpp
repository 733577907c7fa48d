/*
 * Drives the list window as a user would. A responder queued with answerNext runs while showModal
 * holds the window and clicks rows or pictures; the result and the selected row are checked once
 * showModal returns, so a responder has to be queued before the call it answers.
 */
#include "platform/Application.h"
#include "shell/Load_form.h"
#include "tests/shell/Shell_fixture.h"

using namespace gui;

namespace {

class ListPicker : public ShellTest {};

void clickImage(Form& form, const Placeholder& image) {
	form.sendMouseDown(MouseButton::Left, image.left + 10, image.top + 10);
	form.sendMouseUp(MouseButton::Left, image.left + 10, image.top + 10);
}

} // namespace

TEST_F(ListPicker, OpensOnTheFirstLineAndReturnsTheChoice) {
	const LineList candidates = {"Ada Brandt", "Carl Dunmore", "Edith Fairweather"};
	struct Case {
		int clickedLine; // -1: none
		bool ok;
		int result, index;
	};
	for (Case c : {Case{-1, true, kResultOk, 0}, Case{2, true, kResultOk, 2}, Case{-1, false, kResultCancel, 0},
	               Case{1, false, kResultCancel, 1}}) {
		TloadForm form;
		form.setContent("Select Player", "Select player for party:", candidates);
		testhook::answerNext([&form, c](const testhook::ModalRequest&) {
			EXPECT_EQ(form.listBox.items(), (std::vector<std::string>{"Ada Brandt", "Carl Dunmore", "Edith Fairweather"}));
			EXPECT_EQ(form.listBox.itemIndex(), 0);
			if (c.clickedLine >= 0) form.listBox.sendClick(20, c.clickedLine * 13 + 6);
			clickImage(form, c.ok ? form.okOnImage : form.cancelOnImage);
			return testhook::ModalAnswer{};
		});
		EXPECT_EQ(form.showModal(), c.result);
		// Cancel does not restore the selection: in the last case row 1 stays selected, so only
		// the result tells a choice from a cancelled one.
		EXPECT_EQ(form.listBox.itemIndex(), c.index);
		EXPECT_EQ(form.blurbLabel.caption(), "Select player for party:");
	}
	// Neither picture clicks.
	EXPECT_TRUE(events.empty());
}

TEST_F(ListPicker, AnEmptyListLeavesOkDoingNothing) {
	const LineList none;
	TloadForm form;
	form.setContent("Load Scenario", "Select a scenario:", none);
	testhook::answerNext([&form](const testhook::ModalRequest&) {
		EXPECT_EQ(form.listBox.itemIndex(), -1);
		clickImage(form, form.okOnImage);
		// The result is still 0 after OK, so the Cancel click below is what ends the window.
		EXPECT_EQ(form.modalResult(), 0);
		clickImage(form, form.cancelOnImage);
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(form.showModal(), kResultCancel);
}
