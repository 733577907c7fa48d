/*
 * Drives list boxes, check boxes, edits and other controls on a form and checks what they report
 * afterwards. User input is imitated with calls such as sendClick, sendKey and sendMouseDown,
 * while setters stand for changes made by the program. Handlers write into counters or lists
 * beside the controls, which shows when they were called and when not. What a control looks like
 * is read as pixels from the form's snapshot. A modal form needs its answer queued before
 * showModal, because the answer runs inside that call.
 */
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/List_box_helpers.h"
#include "platform/Test_hook.h"

#include <gtest/gtest.h>

using namespace gui;

namespace {

constexpr int kLine = 13;

// A shown window with one borderless list box of fixed line height, as the list windows have.
struct ListWindow {
	// The click handler captures this, so a copied ListWindow would go on counting in the
	// original.
	ListWindow() {
		list.setBorder(false);
		list.setItemHeight(kLine);
		list.setItems({"Arvel", "Brisk", "Corrin", "Dunmore"});
		list.onClick = [this] { ++clicks; };
		form.show();
	}
	void clickLine(int line) { list.sendClick(20, line * kLine + kLine / 2); }
	std::vector<bool> selection() const {
		std::vector<bool> result;
		for (int i = 0; i < list.count(); ++i)
			result.push_back(list.selected(i));
		return result;
	}

	// The form must stay declared before the list, which is constructed on it and destroyed before
	// it.
	Form form{322, 338};
	ListBox list{form, 48, 80, 225, 169};
	int clicks = 0;
};

} // namespace

TEST(ListBoxes, PickOneLineAtATimeInTheNormalMode) {
	ListWindow window;
	EXPECT_EQ(window.list.itemIndex(), -1);
	EXPECT_FALSE(isAnyItemSelected(window.list));

	window.clickLine(2);
	EXPECT_EQ(window.list.itemIndex(), 2);
	EXPECT_EQ(window.selection(), (std::vector<bool>{false, false, true, false}));
	window.clickLine(1);
	EXPECT_EQ(window.list.itemIndex(), 1);
	EXPECT_EQ(window.selection(), (std::vector<bool>{false, true, false, false}));
	EXPECT_EQ(window.clicks, 2);

	window.list.setItemIndex(3);
	EXPECT_EQ(window.selection(), (std::vector<bool>{false, false, false, true}));
	for (int outside : {-1, 4, 99}) {
		window.list.setItemIndex(3);
		window.list.setItemIndex(outside);
		EXPECT_EQ(window.list.itemIndex(), -1) << outside;
		EXPECT_FALSE(isAnyItemSelected(window.list)) << outside;
	}
	EXPECT_EQ(window.list.item(4), "");
	EXPECT_EQ(window.list.item(-1), "");
	// Index 9 does not exist and removes nothing; only the first line is gone afterwards.
	window.list.deleteItem(9);
	window.list.deleteItem(0);
	EXPECT_EQ(window.list.items(), (std::vector<std::string>{"Brisk", "Corrin", "Dunmore"}));
}

TEST(ListBoxes, ToggleTheClickedLineInTheMultiSelectMode) {
	ListWindow window;
	window.list.setMultiSelect(true);

	window.clickLine(1);
	window.clickLine(3);
	EXPECT_EQ(window.selection(), (std::vector<bool>{false, true, false, true}));
	EXPECT_EQ(window.list.itemIndex(), 3);
	EXPECT_EQ(window.list.selectedCount(), 2);

	// A second click takes the line out again; it stays the current line.
	window.clickLine(1);
	EXPECT_EQ(window.selection(), (std::vector<bool>{false, false, false, true}));
	EXPECT_EQ(window.list.itemIndex(), 1);
	window.clickLine(3);
	EXPECT_FALSE(isAnyItemSelected(window.list));
	// Clicks that take a line out call the handler too: two selected and two deselected.
	EXPECT_EQ(window.clicks, 4);

	// Setting the current line from code selects nothing; refilling loses line and selection.
	window.list.setSelected(0, true);
	window.list.setItemIndex(2);
	EXPECT_EQ(window.selection(), (std::vector<bool>{true, false, false, false}));
	window.list.setItems({"Arvel", "Brisk"});
	EXPECT_EQ(window.list.itemIndex(), -1);
	EXPECT_FALSE(isAnyItemSelected(window.list));
}

TEST(ListBoxes, PassTypedKeysToTheirHandler) {
	ListWindow window;
	std::string typed;
	window.list.onKeyPress = [&](char key) { typed += key; };
	window.list.sendKey(' ');
	window.list.sendKey('q');
	EXPECT_EQ(typed, " q");
}

TEST(ListBoxes, WrapLongLinesOnceAtABlank) {
	Form form(400, 300);
	ListBox list(form, 0, 0, 232, 100);
	list.setFont({"MS Sans Serif", -11});
	// The width available to text when the last argument of fillWrappedListBox is 1; a line fits
	// only while it is narrower than these 200 pixels.
	const int limit = 232 - 32;
	const Font& font = list.font();
	auto fits = [&](const std::string& text) { return textWidth(font, text) < limit; };

	std::string longLine;
	// Stops at the last "word " that still fits, so the text added next crosses the limit and the
	// break is expected right before it.
	while (fits(longLine + "word "))
		longLine += "word ";
	longLine += "overflow and more words that do not fit";
	const std::string noBlank(80, 'W');

	fillWrappedListBox(list, {"short line", longLine, "", noBlank}, 1);
	std::vector<std::string> items = list.items();
	// One line each for the short and the empty text, two each for the long ones: 1 + 2 + 1 + 2.
	ASSERT_EQ(items.size(), 6u);
	EXPECT_EQ(items[0], "short line");
	// Broken after the last blank that fits, the blank kept; the rest indented and not cut again.
	EXPECT_TRUE(fits(items[1]));
	EXPECT_EQ(items[1].back(), ' ');
	// Without the four blanks of the indent, both parts must join to the original text, so no
	// character is lost or doubled at the break.
	EXPECT_EQ(items[1] + items[2].substr(4), longLine);
	EXPECT_EQ(items[2].substr(0, 4), "    ");
	EXPECT_FALSE(fits(items[2]));
	EXPECT_EQ(items[3], "");
	// No blank to break at: cut hard where it fits.
	EXPECT_TRUE(fits(items[4]));
	// One more character would be too wide, so the cut comes as late as possible.
	EXPECT_FALSE(fits(items[4] + "W"));
	EXPECT_EQ(items[4] + items[5].substr(4), noBlank);

	// A box narrower than its indent keeps one character per line.
	fillWrappedListBox(list, {"ab cd"}, 9);
	// At least one character stays on the first line even when none fits, and the rest follows
	// whole on a single indented line.
	EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "    b cd"}));
}

TEST(Controls, KeepTheirValuesAndCallHandlersOnlyForTheUser) {
	Form form(400, 300);
	form.show();
	// Shared by the check box and the radio group; it ends at 1 because one click is sent and all
	// other changes come from code.
	int changes = 0;

	CheckBox sound(form, 31, 240, 103, 17, "Sound");
	sound.onClick = [&] { ++changes; };
	sound.setColour(0x400000);
	EXPECT_EQ(form.snapshot().pixel(31 + 100, 240 + 2), 0x400000u);
	// The box shows in both states: white inside, with a black tick only when checked.
	auto boxPixels = [&form](Colour colour) {
		const Bitmap shot = form.snapshot();
		int count = 0;
		for (int y = 240; y < 240 + 17; ++y)
			for (int x = 31; x < 31 + 18; ++x)
				count += shot.pixel(x, y) == colour;
		return count;
	};
	sound.setChecked(false);
	EXPECT_GE(boxPixels(kWhite), 9 * 9);
	const int blackUnchecked = boxPixels(kBlack);
	sound.setChecked(true);
	// The tick may cover up to 21 of the 81 white pixels. Its black is measured against the
	// unchecked count, so that black already there is not taken for a tick.
	EXPECT_GE(boxPixels(kWhite), 9 * 9 - 21);
	EXPECT_GE(boxPixels(kBlack), blackUnchecked + 15);
	sound.setChecked(false);
	sound.setChecked(true);
	EXPECT_EQ(changes, 0);
	sound.sendClick(5, 8);
	EXPECT_FALSE(sound.checked());
	EXPECT_EQ(changes, 1);

	ComboBox regions(form, 10, 10, 145);
	regions.setItems({"Norvale", "Eastmarch"});
	EXPECT_EQ(regions.itemIndex(), -1);
	EXPECT_EQ(regions.text(), "");
	regions.setItemIndex(1);
	EXPECT_EQ(regions.text(), "Eastmarch");
	regions.setItemIndex(5);
	EXPECT_EQ(regions.itemIndex(), -1);

	Edit name(form, 10, 40, 121);
	name.setMaxLength(10);
	name.setText("Bartholomew-Smythe");
	// The limit also cuts text set from code: 18 characters become 10.
	EXPECT_EQ(name.text(), "Bartholome");
	name.setText("Ana\xE9"); // Windows-1252 e acute survives the trip through the control
	EXPECT_EQ(name.text(), "Ana\xE9");

	Memo blurb(form, 10, 70, 161, 88);
	blurb.setText("first\r\nsecond\nthird");
	EXPECT_EQ(blurb.lines(), (std::vector<std::string>{"first", "second", "third"}));
	// Either kind of line break is accepted, but the text comes back with "\r\n" between lines and
	// none at the end.
	EXPECT_EQ(blurb.text(), "first\r\nsecond\r\nthird");
	blurb.clear();
	blurb.addLine("one line");
	EXPECT_EQ(blurb.text(), "one line");
	// Line breaks count two characters towards the limit, as they did.
	blurb.setText("abc\r\ndefgh");
	// A limit set later cuts the text already there: 3 + 2 + 2 characters make 7. The memo is then
	// full, so the typed x is dropped; with a limit of 8 the x fits and the y does not.
	blurb.setMaxLength(7);
	EXPECT_EQ(blurb.text(), "abc\r\nde");
	blurb.sendKey('x');
	EXPECT_EQ(blurb.text(), "abc\r\nde");
	blurb.setMaxLength(8);
	blurb.sendKey('x');
	blurb.sendKey('y');
	EXPECT_EQ(blurb.text(), "abc\r\ndex");

	UpDown arrows(form, 300, 10);
	arrows.min = 1;
	arrows.max = 5;
	arrows.position = 4;
	std::vector<UpDownButton> pressed;
	arrows.onClick = [&](UpDownButton button) { pressed.push_back(button); };
	arrows.click(UpDownButton::Up);
	// Already at the maximum of 5, the position stays, yet the handler is still called, hence
	// three entries in pressed.
	arrows.click(UpDownButton::Up);
	EXPECT_EQ(arrows.position, 5);
	arrows.sendClick(8, 17); // the lower arrow
	EXPECT_EQ(arrows.position, 4);
	EXPECT_EQ(pressed, (std::vector<UpDownButton>{UpDownButton::Up, UpDownButton::Up, UpDownButton::Down}));

	RadioGroup bonus(form, 32, 168, 129, 105, "Bonus Attribute");
	bonus.setItems({"Leadership +1", "Integrity +1", "Charisma +1"});
	bonus.onClick = [&] { ++changes; };
	EXPECT_EQ(bonus.itemIndex(), -1);
	bonus.setItemIndex(0);
	EXPECT_EQ(bonus.itemIndex(), 0);
	bonus.setItemIndex(-1);
	EXPECT_EQ(bonus.itemIndex(), -1);
	bonus.setItemIndex(2);
	EXPECT_EQ(bonus.itemIndex(), 2);
	EXPECT_EQ(changes, 1);
}

TEST(Controls, InsideAPanelOrGroupSitInItsCoordinatesAndTakeClicksFromTheForm) {
	Form form(400, 300);
	Panel panel(form, 50, 100, 200, 100);
	panel.setColour(0x400000);
	GroupBox group(panel, 10, 10, 180, 80, "Crusaders");
	Label label(group, 20, 30, "Click me");
	int clicks = 0;
	label.onClick = [&] { ++clicks; };
	form.show();

	EXPECT_GT(label.width(), 20);
	EXPECT_EQ(label.height(), textHeight(label.font(), "Click me"));
	// The label's corner lies at 80, 140 on the form, the sum of the panel's, group's and label's
	// offsets; the click lands 5 and 3 pixels inside it.
	form.sendMouseDown(MouseButton::Left, 50 + 10 + 20 + 5, 100 + 10 + 30 + 3);
	form.sendMouseUp(MouseButton::Left, 50 + 10 + 20 + 5, 100 + 10 + 30 + 3);
	EXPECT_EQ(clicks, 1);

	// The snapshot shows the panel's colour over the form's surface, and the surface elsewhere.
	form.canvas().brush = Brush{kNavy};
	form.canvas().fillRect({0, 0, 400, 300});
	Bitmap shown = form.snapshot();
	// This point is 5 pixels inside the panel but still outside the group box, which starts at 60,
	// 110.
	EXPECT_EQ(shown.pixel(55, 105), 0x400000u);
	EXPECT_EQ(shown.pixel(20, 20), kNavy);
	panel.setVisible(false);
	// Visible is the control's own flag: the label is not hidden, its panel is.
	EXPECT_TRUE(label.isVisible());
	EXPECT_FALSE(panel.isVisible());
	EXPECT_EQ(form.snapshot().pixel(55, 105), kNavy);
}

TEST(Controls, PushButtonsEndAModalFormWithTheirResult) {
	Form form(257, 180);
	PushButton ok(form, 20, 80, 100, 25, "OK", kResultOk);
	PushButton help(form, 130, 112, 100, 25, "Help");
	int helpShown = 0;
	help.onClick = [&] { ++helpShown; };
	testhook::answerNext([&](const testhook::ModalRequest&) {
		// A button made without a result only calls its handler and leaves the form open. The OK
		// button then sets the result, so the empty answer returned below is enough to end
		// showModal.
		help.click();
		EXPECT_EQ(form.modalResult(), 0);
		ok.sendClick(50, 12);
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(form.showModal(), kResultOk);
	EXPECT_EQ(helpShown, 1);
	EXPECT_EQ(ok.caption(), "OK");
}

// A picture box shows its own copy of the picture stretched to its size.
TEST(PictureBoxes, ShowTheirPictureStretched) {
	Form form{60, 40};
	PictureBox box{form, 10, 5, 30, 20};
	Bitmap picture(3, 2, kRed);
	picture.setPixel(2, 0, kBlue);
	picture.setPixel(2, 1, kBlue);
	box.setPicture(picture);
	// Changed only after the box was given the picture, so the red read back at this pixel proves
	// that the box does not share it.
	picture.setPixel(0, 0, kBlue);
	form.show();
	const Bitmap screen = form.snapshot();
	EXPECT_EQ(screen.pixel(12, 8), kRed);
	// Each picture pixel covers 10 by 10 on the screen: 37, 22 is 27, 17 within the box and so
	// falls on the blue pixel 2, 1.
	EXPECT_EQ(screen.pixel(37, 22), kBlue);
	EXPECT_EQ(box.picture().pixel(0, 0), kRed);
	EXPECT_EQ(box.picture().width(), 3);
}
