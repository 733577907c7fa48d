// The spin window on a running game of the shipped scenario: the front page it makes of the news
// box, the command points put on a story and taken back, the refusals, and the torn edge of the
// paper.

#include "dialogs/Spin_meisters_form.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "platform/Test_hook.h"
#include "tests/dialogs/Campaign_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>


namespace {

class SpinWindow : public CampaignDialogTest {
protected:
	void SetUp() override {
		CampaignDialogTest::SetUp();
		startGame(defaultNewGameChoices("calvennia/"));
		game = form->getGame();
		player = game->getCurrentPlayer();
		us = game->getCurrentPlayerIndex();
		them = us == 0 ? 1 : 0;
		player->howEstablished = 5;
		hq().cpCapacity = 10;
		hq().cpUsed = 0;
		game->getNewsBox() = NewsBox();
	}

	HQ& hq() { return player->getHQ(); }
	NewsBox& news() { return game->getNewsBox(); }
	int cells(int story) const { return player->getSpinCPArray().getValue(story); }

	// Opens the window as the spin command does and acts on it while it is open.
	void openSpinWindow(std::function<void(TspinMeistersForm&)> act) {
		actOnWindow<TspinMeistersForm>(std::move(act));
		showCommand<TspinMeistersForm>();
	}

	Game* game = nullptr;
	Player* player = nullptr;
	int us = 0;
	int them = 1;
};

// The paper as it shows on the screen: the back buffer inside the torn outline, grey beyond it.
gui::Bitmap paperAsShown(const TspinMeistersForm& window) {
	gui::Bitmap picture = window.backBuffer();
	for (int y = 0; y < picture.height(); ++y)
		for (int x = 0; x < picture.width(); ++x)
			if (!window.regionContains(x, y)) picture.setPixel(x, y, 0x505050);
	return picture;
}

} // namespace

// From the main window's spin command: three CP on a rival's story raise the chance shown to 50,
// 75 and 100 percent, a fourth is refused, one is taken back, and the two left stay charged; the day
// then resolves them and says how it went.
TEST_F(SpinWindow, AStoryIsSpunWithCommandPoints) {
	news().addStory(them, 7, 4, 1, "Rival Unveils Bold Plan", NewsStory::Ordinary);
	news().addStory(-1, -1, 2, 0, "Storm Season Begins", NewsStory::Ordinary);
	news().addStory(them, 9, 3, -1, "Rival Stumbles At Rally", NewsStory::EventStory);
	const std::string headline = news().getHeadline(0);
	const std::string rival = game->getPlayer(them)->getPresident().getLastName();
	std::vector<std::string> shown;
	openSpinWindow([&](TspinMeistersForm& window) {
		EXPECT_EQ(window.row("headlineLabel", 0).caption(), headline);
		EXPECT_EQ(window.row("whoAboutLabel", 0).caption(), rival);
		EXPECT_EQ(window.row("issueFocusLabel", 0).caption(), game->getIssueName(7));
		EXPECT_EQ(window.row("spinLabel", 0).caption(), "+1");
		EXPECT_EQ(window.row("powerLabel", 0).caption(), "4");
		EXPECT_EQ(window.row("spinLabel", 1).caption(), "+-");
		EXPECT_EQ(window.row("spinLabel", 2).caption(), "-1");
		EXPECT_EQ(window.row("CPLabel", 0).caption(), "0 CP");
		// A one-day event shows no power; a story about no one cannot be spun.
		EXPECT_TRUE(window.row("powerLabel", 2).showHint);
		EXPECT_TRUE(window.row("powerTextLabel", 2).showHint);
		EXPECT_FALSE(window.row("powerLabel", 0).showHint);
		EXPECT_TRUE(window.row("increaseCPButton", 1).showHint);
		EXPECT_EQ(window.row("CPLabel", 1).caption(), "");
		for (int i = 0; i < 3; ++i) {
			click(window, window.row("increaseCPButton", 0));
			shown.push_back(window.row("CPLabel", 0).caption());
		}
		// The fourth point would buy nothing.
		answerMessage(gui::kResultOk);
		click(window, window.row("increaseCPButton", 0));
		shown.push_back(window.row("CPLabel", 0).caption());
		click(window, window.row("decreaseCPButton", 0));
		shown.push_back(window.row("CPLabel", 0).caption());
		savePicture(paperAsShown(window), "spin_window");
		click(window, window.doneImage);
	});
	EXPECT_EQ(shown, (std::vector<std::string>{"1 CP, 50% spin", "2 CP, 75% spin", "3 CP, 100% spin",
	                                           "3 CP, 100% spin", "2 CP, 75% spin"}));
	EXPECT_EQ(messages, std::vector<std::string>{"Already at 100% chance of success!"});
	EXPECT_EQ(cells(0), 2);
	EXPECT_EQ(hq().cpUsed, 2);

	// Reopened in the same turn, the points are still there.
	openSpinWindow([](TspinMeistersForm& window) { EXPECT_EQ(window.row("CPLabel", 0).caption(), "2 CP, 75% spin"); });

	// The day resolves the spin: the cells are emptied and the party reads the outcome.
	form->endTurn();
	EXPECT_EQ(cells(0), 0);
	const LineList& summary = player->turnSummary;
	const bool told = std::find_if(summary.begin(), summary.end(), [&](const std::string& line) {
		                  return line == player->getPresident().getLastName() + " successfully spun story \"" +
		                                     headline + "\"" ||
		                         line == "Our spin attempts for story \"" + headline + "\" were unsuccessful.";
	                  }) != summary.end();
	EXPECT_TRUE(told);
}

// A story that cannot be spun, a row without a story and a party without CP are all refused with
// "Not enough CPs!" and charge nothing; taking back from a story without CP does nothing.
TEST_F(SpinWindow, RefusedPointsChargeNothing) {
	news().addStory(them, 7, 4, 1, "Rival Unveils Bold Plan", NewsStory::Ordinary);
	news().addStory(-1, -1, 2, 0, "Storm Season Begins", NewsStory::Ordinary);
	struct Case {
		int row;
		bool pointsLeft;
	};
	const Case cases[] = {{1, true}, {2, true}, {0, false}};
	openSpinWindow([&](TspinMeistersForm& window) {
		for (const Case& c : cases) {
			hq().cpUsed = c.pointsLeft ? 0 : hq().cpCapacity;
			const int used = hq().cpUsed;
			messages.clear();
			answerMessage(gui::kResultOk);
			window.increaseCPLabel0Click(c.row);
			EXPECT_EQ(messages, std::vector<std::string>{"Not enough CPs!"}) << c.row;
			EXPECT_EQ(hq().cpUsed, used) << c.row;
			EXPECT_EQ(cells(c.row), 0) << c.row;
			EXPECT_TRUE(window.timer().enabled());
		}
		hq().cpUsed = 0;
		messages.clear();
		window.decreaseCPLabel0Click(0);
		EXPECT_TRUE(messages.empty());
		EXPECT_EQ(hq().cpUsed, 0);
		EXPECT_EQ(window.row("CPLabel", 0).caption(), "0 CP");
	});
}

// A party of how-established value 2 needs four CP for an even chance and six for a sure one.
TEST_F(SpinWindow, TheChanceShownFollowsHowEstablishedTheParty) {
	player->howEstablished = 2;
	news().addStory(us, 4, 3, -1, "Leader Misspeaks On Budget", NewsStory::Ordinary);
	std::vector<std::string> shown;
	openSpinWindow([&](TspinMeistersForm& window) {
		for (int i = 0; i < 6; ++i) {
			window.increaseCPLabel0Click(0);
			shown.push_back(window.row("CPLabel", 0).caption());
		}
		// The space bar folds the paper as the done picture does.
		window.sendKey(' ');
		EXPECT_EQ(window.modalResult(), gui::kResultOk);
	});
	EXPECT_EQ(shown, (std::vector<std::string>{"1 CP, 0% spin", "2 CP, 0% spin", "3 CP, 0% spin", "4 CP, 50% spin",
	                                           "5 CP, 75% spin", "6 CP, 100% spin"}));
}

// The paper ends below its last story, 50 pixels higher when the opening headline is among them,
// with teeth every 20 pixels down to the left edge; the opening story shows its headline alone.
TEST_F(SpinWindow, ThePaperIsTornBelowItsLastStory) {
	struct Case {
		std::vector<std::string> headlines;
		int y;
	};
	const Case cases[] = {{{}, 100},
	                      {{"One"}, 217},
	                      {{"One", "Two"}, 306},
	                      {{"One", "Two", "Three"}, 396},
	                      {{"One", "Election Begins!", "Three", "Four"}, 346}};
	for (const Case& c : cases) {
		news() = NewsBox();
		for (const std::string& headline : c.headlines)
			news().addStory(them, 5, 2, 1, headline, NewsStory::Ordinary);
		openSpinWindow([&](TspinMeistersForm& window) {
			const std::vector<gui::Point>& outline = window.getRegionOutline();
			ASSERT_EQ(outline.size(), 40u);
			EXPECT_EQ(outline[2].x, 735);
			EXPECT_EQ(outline[2].y, c.y);
			EXPECT_EQ(outline[3].x, 715);
			EXPECT_EQ(outline[3].y, c.y + 15);
			EXPECT_EQ(outline[4].y, c.y);
			EXPECT_EQ(outline.back().x, 0);
			EXPECT_EQ(outline.back().y, c.y);
			EXPECT_TRUE(window.regionContains(300, c.y - 2));
			EXPECT_FALSE(window.regionContains(300, c.y + 20));
			const bool opening = c.headlines.size() > 1 && c.headlines[1] == "Election Begins!";
			if (opening) {
				EXPECT_EQ(window.row("headlineLabel", 1).caption(), "Election Begins!");
				EXPECT_TRUE(window.row("HUDShape", 1).showHint);
				EXPECT_TRUE(window.row("profileLabel", 1).showHint);
				EXPECT_TRUE(window.row("spinTextLabel", 1).showHint);
			}
			for (int i = int(c.headlines.size()); i < 3; ++i) {
				EXPECT_EQ(window.row("headlineLabel", i).caption(), "") << i;
				EXPECT_TRUE(window.row("increaseCPButton", i).showHint) << i;
			}
		});
	}
}

// The issue number counts whole days from the start, the first two days both being number 1.
TEST_F(SpinWindow, TheIssueNumberCountsTheDays) {
	const double start = game->getStartDate();
	const struct {
		int day;
		std::string number;
	} days[] = {{0, "1"}, {1, "1"}, {2, "2"}, {9, "9"}};
	for (const auto& c : days) {
		game->setToday(start + c.day);
		openSpinWindow([&](TspinMeistersForm& window) {
			EXPECT_EQ(window.volumeNumberLabel.caption(), "Volume 1, Number " + c.number);
			EXPECT_EQ(window.volumeNumberLabel.left + window.volumeNumberLabel.width, 679);
		});
	}
}

// A headline too wide for the paper is shrunk point by point until it fits, and stays centred on
// its row.
TEST_F(SpinWindow, ALongHeadlineIsShrunkToFit) {
	news().addStory(them, 5, 2, 1, "Rival Party Leader Announces Sweeping Overhaul Of Everything Today", 0);
	news().addStory(them, 5, 2, 1, "Short", 0);
	openSpinWindow([&](TspinMeistersForm& window) {
		const gui::Placeholder& headline = window.row("headlineLabel", 0);
		EXPECT_LT(headline.font.size, 48);
		EXPECT_LE(headline.width, 686);
		EXPECT_NEAR(headline.left + headline.width / 2, 368, 1);
		EXPECT_NEAR(headline.top + headline.height / 2, 92 + 73 / 2, 1);
		EXPECT_EQ(window.row("headlineLabel", 1).font.size, 24);
	});
}
