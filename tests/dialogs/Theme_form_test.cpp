// The theme window on a running shipped-scenario game: the three slots as they stand, a slot
// changed through the focus chooser, the refusals, empty slots, and the day's theme step.

#include "campaign/Player.h"
#include "dialogs/Select_focus_form.h"
#include "dialogs/Theme_form.h"
#include "platform/core/Error_box.h"
#include "tests/dialogs/Campaign_fixture.h"

#include <cstdlib>

using namespace gui;

namespace {

class ThemeWindow : public CampaignDialogTest {
protected:
	void SetUp() override {
		CampaignDialogTest::SetUp();
		Game& game = startGame();
		own = game.getCurrentPlayerIndex();
		rival = own == 0 ? 1 : 0;
		theme = &game.getCurrentPlayer()->getTheme();
	}

	std::unique_ptr<TthemeForm> openWindow() {
		auto window = std::make_unique<TthemeForm>(*form);
		window->show();
		return window;
	}

	// Answers the next focus chooser as a player who clicks a topic (unless -1) and a party row
	// (unless -1) and then OK or Cancel.
	void answerChooser(int topic, int party, int result) {
		answerWindow<TselectFocusForm>([=](TselectFocusForm& chooser) {
			EXPECT_EQ(chooser.caption(), "Select Theme Focus");
			EXPECT_EQ(chooser.mode, TselectFocusForm::kModeGeneral);
			if (topic >= 0) chooser.attribute0LabelClick(topic);
			if (party >= 0) chooser.player0LabelClick(party - chooser.getFirstPartyRow());
			chooser.setModalResult(result);
		});
	}

	// A topic outside the theme.
	int freeTopic(int after = 4) const {
		int topic = after;
		while (theme->isIssueInTheme(topic)) ++topic;
		return topic;
	}

	std::string lastName(int party) const { return form->getGame()->getPlayer(party)->getPresident().getLastName(); }

	static gui::Colour iconPixel(int topic) { return mainFormCore().graphics().issueIcons->picture(topic).pixel(16, 16); }

	static gui::Colour shownIconPixel(const TthemeForm& window, int slot) {
		const Placeholder& place = *window.themeImages[size_t(slot)];
		return window.backBuffer().pixel(place.left + 16, place.top + 16);
	}

	Theme* theme = nullptr;
	int own = 0;
	int rival = 1;
};

// From the main window's button: a slot takes a new topic against a rival, turns into a promotion
// with the own party, and keeps both when the chooser is cancelled. Mended: a topic another slot
// holds changes neither slot, and the player is told so.
TEST_F(ThemeWindow, ASlotIsChangedThroughTheFocusChooser) {
	Game& game = *form->getGame();
	const int topic = freeTopic();
	const int held = theme->getIssueForSlot(1);
	answerWindow<TthemeForm>([&](TthemeForm& window) {
		for (int slot = 0; slot < TthemeForm::kSlots; ++slot) {
			const std::string bonus = std::to_string(theme->getThemeBonus(slot, true));
			EXPECT_EQ(window.bonusLabels[size_t(slot)]->caption(), "+" + bonus);
		}
		answerChooser(topic, rival, gui::kResultOk);
		click(window, *window.changeIssueImages[0]);
		EXPECT_EQ(theme->getIssueForSlot(0), topic);
		EXPECT_EQ(window.focusLabels[0]->caption(), game.getIssueName(topic) + " / Attacking " + lastName(rival));
		EXPECT_EQ(shownIconPixel(window, 0), iconPixel(topic));

		answerChooser(-1, own, gui::kResultOk);
		click(window, *window.changeIssueImages[0]);
		EXPECT_EQ(window.focusLabels[0]->caption(), game.getIssueName(topic) + " / " + lastName(own));

		answerChooser(held, rival, gui::kResultOk);
		answerMessage();
		click(window, *window.changeIssueImages[0]);
		EXPECT_EQ(theme->getIssueForSlot(0), topic);
		EXPECT_EQ(theme->getWhoForSlot(0), own);
		EXPECT_EQ(theme->getIssueForSlot(1), held);

		answerChooser(freeTopic(topic + 1), rival, TselectFocusForm::kResultCancelled);
		click(window, *window.changeIssueImages[0]);
		EXPECT_EQ(theme->getIssueForSlot(0), topic);
		EXPECT_EQ(theme->getWhoForSlot(0), own);
		savePicture(window.backBuffer(), "theme_window");
		click(window, window.doneImage);
	});
	showCommand<TthemeForm>();
	EXPECT_EQ(messages, std::vector<std::string>{"This issue is already in your campaign theme."});
}

// Empty slots ask for an issue and show no icon, bonus or progress; one is then filled from the
// chooser. Mended: nothing is looked up for an empty slot's topic (-1), a chooser left without a
// party (-1) keeps the slot's party instead of reporting a bad index, and a slot about a party
// outside the game names no leader.
TEST_F(ThemeWindow, EmptySlotsAreFilledAfresh) {
	*theme = Theme();
	const int topic = freeTopic(6);
	ErrorBoxCapture boxes;
	auto window = openWindow();
	for (int slot = 0; slot < TthemeForm::kSlots; ++slot) {
		EXPECT_EQ(window->focusLabels[size_t(slot)]->caption(), "< Select an issue. >");
		EXPECT_EQ(window->bonusLabels[size_t(slot)]->caption(), "");
	}
	EXPECT_NE(shownIconPixel(*window, 1), iconPixel(topic));
	answerWindow<TselectFocusForm>([&](TselectFocusForm& chooser) {
		EXPECT_EQ(chooser.focus, -1);
		EXPECT_EQ(chooser.whatWhoFocusLabel.caption().rfind("Random", 0), 0u);
		chooser.attribute0LabelClick(topic);
		chooser.target = -1;
		chooser.setModalResult(gui::kResultOk);
	});
	click(*window, *window->changeIssueImages[1]);
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(theme->getIssueForSlot(1), topic);
	EXPECT_EQ(theme->getWhoForSlot(1), 0);
	EXPECT_EQ(window->bonusLabels[1]->caption(), "+0");
	EXPECT_EQ(shownIconPixel(*window, 1), iconPixel(topic));

	theme->setWhoForSlot(15, 1);
	window->refresh();
	EXPECT_EQ(window->focusLabels[1]->caption(), form->getGame()->getIssueName(topic));
}

// The day's theme step moves a held topic on towards its next level: the bar grows from its 2-pixel
// stub to 12 pixels of 65.
TEST_F(ThemeWindow, TheDayAdvancesTheTheme) {
	const int topic = freeTopic();
	{
		auto window = openWindow();
		answerChooser(topic, own, gui::kResultOk);
		click(*window, *window->changeIssueImages[2]);
		ASSERT_EQ(theme->getIssueForSlot(2), topic);
		ASSERT_EQ(theme->getProgressInLevel(2, true), 0);
		EXPECT_EQ(window->frontShapes[2]->width, 2);
		const Placeholder& bar = *window->frontShapes[2];
		EXPECT_EQ(window->backBuffer().pixel(bar.left, bar.top + 6), 0xFF0000u);
		EXPECT_EQ(window->backBuffer().pixel(bar.left + 4, bar.top + 6), gui::kNavy);
	}
	form->endTurn();
	EXPECT_EQ(theme->getProgressInLevel(2, true), 1);
	auto window = openWindow();
	EXPECT_EQ(window->frontShapes[2]->width, 12);
	const Placeholder& bar = *window->frontShapes[2];
	EXPECT_EQ(window->backBuffer().pixel(bar.left + 10, bar.top + 6), 0xFF0000u);
}

// The scenario's background picture sits in the middle of the window, whatever its width.
TEST_F(ThemeWindow, TheBackgroundIsCentred) {
	auto window = openWindow();
	const Placeholder& background = window->backgroundImage;
	ASSERT_GT(background.width, 0) << "the shipped scenario has a theme picture";
	ASSERT_LT(background.width, window->clientWidth());
	const int leftMargin = background.left;
	const int rightMargin = window->clientWidth() - background.left - background.width;
	EXPECT_GT(leftMargin, 0);
	EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << leftMargin << " and " << rightMargin;
}

} // namespace
