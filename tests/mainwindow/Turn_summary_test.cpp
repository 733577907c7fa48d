// The turn summary on a running game of the shipped scenario: shown at the start of every human
// turn after the newspaper, opened again by the recap command, paging the parties' whereabouts by
// four, and wrapping the party's messages into its list.

#include "mainwindow/Turn_summary.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "dialogs/Spin_meisters_form.h"
#include "engine/Game.h"
#include "platform/Test_hook.h"
#include "tests/mainwindow/Main_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using gui::testhook::ModalAnswer;
using gui::testhook::ModalRequest;

namespace {

class TurnSummary : public MainWindow {
protected:
	void openRecap(std::function<void(TturnSummaryForm&)> act) {
		actOnWindow<TturnSummaryForm>(std::move(act));
		const gui::Placeholder& button = form->at("recapButton");
		form->sendMouseUp(gui::MouseButton::Left, button.left + 5, button.top + 5);
	}

	static std::vector<std::string> whereLines(const TturnSummaryForm& window) {
		std::vector<std::string> lines;
		for (const gui::Placeholder* label : window.whereLabels)
			lines.push_back(label->caption());
		return lines;
	}

	// The where-lines of the parties from first on, as the recap shows them: whole when short, none
	// past the last party.
	static std::vector<std::string> shortWhereLines(const std::vector<std::string>& texts, int first) {
		std::vector<std::string> lines;
		for (int party = first; party < first + 4; ++party)
			lines.push_back(party < int(texts.size()) ? texts[size_t(party)] : "");
		return lines;
	}
};

} // namespace

// Two humans play a day: each turn starts with the newspaper (when there is news) and then the turn
// summary; the recap then shows the day's messages and pages the whereabouts of the parties by four.
TEST_F(TurnSummary, EveryTurnStartsWithTheSummaryAndTheRecapPagesTheParties) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	ASSERT_GT(game.getNumPlayers(), 4);
	ASSERT_LE(game.getNumPlayers(), 8);
	std::vector<std::string> opened;
	for (int i = 0; i < 40; ++i)
		gui::testhook::answerNext([&opened](const ModalRequest& request) {
			opened.push_back(dynamic_cast<TturnSummaryForm*>(request.form)    ? "summary"
			                 : dynamic_cast<TspinMeistersForm*>(request.form) ? "spin"
			                                                                  : "other");
			return ModalAnswer{gui::kResultOk, {}};
		});
	for (int turn = 0; turn < 2; ++turn) {
		opened.clear();
		form->doneButtonClick();
		const auto summary = std::find(opened.begin(), opened.end(), "summary");
		EXPECT_EQ(std::count(opened.begin(), opened.end(), "summary"), 1) << turn;
		EXPECT_EQ(std::find(opened.begin(), opened.end(), "spin") < summary,
		          form->getGame()->getNewsBox().getNumStories() > 0)
		    << turn;
	}
	gui::testhook::clearAnswers();
	ASSERT_EQ(game.getToday(), game.getStartDate() + 1);

	const LineList messagesOfTheDay = game.getCurrentPlayer()->turnSummary;
	ASSERT_FALSE(messagesOfTheDay.empty());
	// Where-lines of our own: short ones show whole, the long one is cut where the line ends and
	// marked "..".
	const std::string longWhere =
	    "Maud Penrose is touring every mill town, fishing port and market square of the northern provinces";
	std::vector<std::string> where;
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		where.push_back(party == 1 ? longWhere : "Party " + std::to_string(party) + " is in Bramwick.");
		game.getCurrentPlayer()->whereabouts[size_t(party)] = where.back();
	}
	for (int showing = 0; showing < 2; ++showing)
		openRecap([&](TturnSummaryForm& window) {
			EXPECT_EQ(window.dateLabel.caption(), "Tuesday, September 5th, 2034");
			EXPECT_GE(window.turnSummaryListBox.count(), int(messagesOfTheDay.size()));
			EXPECT_EQ(window.turnSummaryListBox.item(0).substr(0, 8), messagesOfTheDay[0].substr(0, 8));
			EXPECT_EQ(window.getWhereLineOffset(), 0);
			EXPECT_TRUE(window.upImage.showHint);
			EXPECT_FALSE(window.downImage.showHint);
			const std::vector<std::string> firstPage = whereLines(window);
			EXPECT_EQ(firstPage[0], "Party 0 is in Bramwick.");
			const std::string& cut = firstPage[1];
			ASSERT_GT(cut.size(), 22u) << cut;
			EXPECT_LT(cut.size(), longWhere.size()) << cut;
			EXPECT_EQ(cut.substr(cut.size() - 2), "..");
			EXPECT_EQ(longWhere.compare(0, cut.size() - 2, cut, 0, cut.size() - 2), 0) << cut;
			EXPECT_EQ(std::vector<std::string>(firstPage.begin() + 2, firstPage.end()),
			          std::vector<std::string>(where.begin() + 2, where.begin() + 4));
			if (showing == 0) savePicture(window.snapshot(), "turn_summary");
			press(window, window.downImage);
			EXPECT_EQ(window.getWhereLineOffset(), 4);
			EXPECT_FALSE(window.upImage.showHint);
			EXPECT_TRUE(window.downImage.showHint);
			EXPECT_EQ(whereLines(window), shortWhereLines(where, 4));
			// Past the last party the arrow is hidden and a click there pages nowhere.
			window.downImageClick();
			EXPECT_EQ(window.getWhereLineOffset(), 4);
			press(window, window.upImage);
			EXPECT_EQ(window.getWhereLineOffset(), 0);
			press(window, window.doneImage);
			EXPECT_EQ(window.modalResult(), gui::kResultOk);
		});
	// Reading changes nothing.
	EXPECT_EQ(game.getCurrentPlayer()->turnSummary, messagesOfTheDay);
}

// On the start day the paging arrows stay hidden whatever the number of parties, and nobody has
// gone anywhere yet; the space bar closes the window as the done picture does.
TEST_F(TurnSummary, OnTheStartDayThereIsNothingToPage) {
	startGame(twoHumans());
	openRecap([](TturnSummaryForm& window) {
		EXPECT_TRUE(window.upImage.showHint);
		EXPECT_TRUE(window.downImage.showHint);
		for (const std::string& line : whereLines(window))
			EXPECT_EQ(line, "");
		EXPECT_EQ(window.turnSummaryListBox.item(0), "Welcome to the election.");
		window.turnSummaryListBox.sendKey(' ');
		EXPECT_EQ(window.modalResult(), gui::kResultOk);
	});
}

// Space closes the summary while its title strip is still pressed: the drag's outline goes with the
// window, not later when the window is destroyed.
TEST_F(TurnSummary, ClosedMidDragItTakesTheOutlineAlong) {
	startGame(twoHumans());
	TturnSummaryForm window(*form);
	bool dragging = false;
	gui::testhook::answerNext([&](const ModalRequest&) {
		window.sendMouseDown(gui::MouseButton::Left, 100, window.messageTitleShape.top + 2);
		dragging = form->isDragging() && form->outlineWindow().isVisible();
		window.turnSummaryListBox.sendKey(' ');
		return ModalAnswer{};
	});
	EXPECT_EQ(window.showModal(), gui::kResultOk);
	EXPECT_TRUE(dragging);
	EXPECT_FALSE(form->isDragging());
	EXPECT_FALSE(form->outlineWindow().isVisible());
}

// A message wider than the list is split once: at its last blank that fits, or, without one, hard
// at the width; the rest follows indented by four blanks and is never lost.
TEST_F(TurnSummary, WideMessagesAreSplitOnceAndNeverLost) {
	startGame(twoHumans());
	std::string words;
	while (words.size() < 200) words += "campaign ";
	const std::string noBlank(200, 'w');
	const LineList lines = {"Short line.", words, noBlank, ""};
	form->getGame()->getCurrentPlayer()->turnSummary = lines;
	openRecap([&](TturnSummaryForm& window) {
		const gui::ListBox& list = window.turnSummaryListBox;
		const int width = list.width() - 32;
		ASSERT_EQ(list.count(), 6);
		EXPECT_EQ(list.item(0), "Short line.");
		for (int split : {1, 3}) {
			const std::string& original = lines[size_t(split == 1 ? 1 : 2)];
			const std::string head = list.item(split), tail = list.item(split + 1);
			EXPECT_LT(gui::textWidth(list.font(), head), width) << split;
			EXPECT_FALSE(head.empty());
			ASSERT_EQ(tail.substr(0, 4), "    ");
			EXPECT_EQ(head + tail.substr(4), original);
		}
		EXPECT_EQ(list.item(1).back(), ' ');
		// Cut hard, the head fills the width: one more character would not fit.
		EXPECT_GE(gui::textWidth(list.font(), noBlank.substr(0, list.item(3).size() + 1)), width);
		EXPECT_EQ(list.item(5), "");
	});
}
