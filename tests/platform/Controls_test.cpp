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
	const int limit = 232 - 32;
	const Font& font = list.font();
	auto fits = [&](const std::string& text) { return textWidth(font, text) < limit; };

	std::string longLine;
	while (fits(longLine + "word "))
		longLine += "word ";
	longLine += "overflow and more words that do not fit";
	const std::string noBlank(80, 'W');

	fillWrappedListBox(list, {"short line", longLine, "", noBlank}, 1);
	std::vector<std::string> items = list.items();
	ASSERT_EQ(items.size(), 6u);
	EXPECT_EQ(items[0], "short line");
	// Broken after the last blank that fits, the blank kept; the rest indented and not cut again.
	EXPECT_TRUE(fits(items[1]));
	EXPECT_EQ(items[1].back(), ' ');
	EXPECT_EQ(items[1] + items[2].substr(4), longLine);
	EXPECT_EQ(items[2].substr(0, 4), "    ");
	EXPECT_FALSE(fits(items[2]));
	EXPECT_EQ(items[3], "");
	// No blank to break at: cut hard where it fits.
	EXPECT_TRUE(fits(items[4]));
	EXPECT_FALSE(fits(items[4] + "W"));
	EXPECT_EQ(items[4] + items[5].substr(4), noBlank);

	// A box narrower than its indent keeps one character per line.
	fillWrappedListBox(list, {"ab cd"}, 9);
	EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "    b cd"}));
}
