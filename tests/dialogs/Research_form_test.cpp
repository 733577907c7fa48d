// The research window on a running game of the shipped scenario, opened by the main window's
// research command: a project started through the focus chooser, charged, stopped and refunded,
// refused without CP, finished by the day; the scandal rows and their leaks, which the day
// releases.

#include "campaign/Player.h"
#include "dialogs/Research_form.h"
#include "dialogs/Select_focus_form.h"
#include "tests/dialogs/Campaign_fixture.h"

#include <algorithm>

namespace {

class ResearchWindow : public PlanningDialogTest {
protected:
	void SetUp() override {
		PlanningDialogTest::SetUp();
		them = us == 0 ? 1 : 0;
	}

	Research& research() { return player->getResearch(); }
	std::string surname(int party) const { return game->getPlayer(party)->getPresident().getLastName(); }
	// A scandal row names its topic and, after "Attacking ", the leader it hurts.
	std::string attackOn(int party, int topic) const {
		return game->getIssueName(topic) + " / Attacking " + surname(party);
	}

	void openResearchWindow(std::function<void(TresearchForm&)> act) {
		actOnWindow<TresearchForm>(std::move(act));
		showCommand<TresearchForm>();
	}

	// Answers the focus chooser the research button opens: the topic row clicked, then OK.
	void chooseFocus(int topic) {
		answerWindow<TselectFocusForm>([topic](TselectFocusForm& chooser) {
			EXPECT_EQ(chooser.mode, TselectFocusForm::kModeResearch);
			chooser.attribute0LabelClick(topic);
			click(chooser, chooser.okButton);
		});
	}

	bool summarySays(const std::string& line) const {
		return std::ranges::find(player->turnSummary, line) != player->turnSummary.end();
	}

	int them = 1;
};

// An insight is started through the chooser for one CP, shown with its chance and cost, stopped for
// the same CP on Yes, and the button then opens the chooser again; cancelling it starts nothing.
TEST_F(ResearchWindow, AnInsightIsStartedAndStoppedForTheSameCP) {
	openResearchWindow([&](TresearchForm& window) {
		EXPECT_EQ(window.researchLabel.caption(), "");
		EXPECT_EQ(window.CPLabel.caption(), "");
		EXPECT_FALSE(window.cpImage.isShown());
		EXPECT_FALSE(window.insightScandalImage.isShown());
		for (const gui::Placeholder* leak : window.leakButtons)
			EXPECT_FALSE(leak->isShown());
		const gui::Bitmap idle = window.backBuffer();

		chooseFocus(6);
		click(window, window.beginResearchButton);
		EXPECT_EQ(hq().cpUsed, 1);
		EXPECT_EQ(window.researchLabel.caption(), "Researching ... Insight");
		EXPECT_EQ(window.issueWhoResearchingLabel.caption(), game->getIssueName(6));
		EXPECT_EQ(window.chanceResearchLabel.caption(), "1% chance of completion");
		EXPECT_EQ(window.CPLabel.caption(), "1 CP/turn");
		EXPECT_TRUE(window.cpImage.isShown());
		// The project's symbols and its topic icon and party graphic are drawn in the project block.
		const gui::Bitmap& drawn = window.backBuffer();
		for (const gui::Point at :
		     {gui::Point{64, 96}, gui::Point{225, 96}, gui::Point{329, 96}, gui::Point{369, 96}})
			EXPECT_NE(drawn.pixel(at.x, at.y), idle.pixel(at.x, at.y)) << at.x;
		savePicture(window.backBuffer(), "research_window");

		answerMessage(gui::kResultNo);
		click(window, window.beginResearchButton);
		EXPECT_TRUE(research().isResearching());
		EXPECT_EQ(hq().cpUsed, 1);
		answerMessage(gui::kResultYes);
		click(window, window.beginResearchButton);
		EXPECT_FALSE(research().isResearching());
		EXPECT_EQ(hq().cpUsed, 0);
		EXPECT_EQ(window.researchLabel.caption(), "");
		EXPECT_FALSE(window.cpImage.isShown());

		gui::testhook::answerNext(TselectFocusForm::kResultCancelled);
		click(window, window.beginResearchButton);
		EXPECT_FALSE(research().isResearching());
		EXPECT_EQ(hq().cpUsed, 0);
	});
	EXPECT_EQ(messages,
	          (std::vector<std::string>{
	              "Are you sure you want to stop this research and start researching something else?",
	              "Are you sure you want to stop this research and start researching something else?"}));
}

// A scandal names the attribute and its target; without CP nothing starts and nothing is charged.
// A project carried into the next day is charged by the day and stopping it gives that point back.
TEST_F(ResearchWindow, AScandalProjectIsChargedByTheDayAndRefundedOnce) {
	hq().cpUsed = hq().cpCapacity;
	openResearchWindow([&](TresearchForm& window) {
		chooseFocus(1);
		answerMessage(gui::kResultOk);
		click(window, window.beginResearchButton);
		EXPECT_FALSE(research().isResearching());
		EXPECT_EQ(hq().cpUsed, hq().cpCapacity);
	});
	EXPECT_EQ(messages, std::vector<std::string>{"Not enough CPs to do research."});

	hq().cpUsed = 0;
	int target = -1;
	openResearchWindow([&](TresearchForm& window) {
		chooseFocus(1);
		click(window, window.beginResearchButton);
		target = research().getWhoBeingResearched();
		ASSERT_TRUE(game->isValidPlayer(target));
		EXPECT_NE(target, us);
		EXPECT_EQ(window.researchLabel.caption(), "Researching ... Scandal");
		EXPECT_EQ(window.issueWhoResearchingLabel.caption(), game->getIssueName(1) + "/" + surname(target));
	});
	EXPECT_EQ(hq().cpUsed, 1);

	runDay();
	ASSERT_TRUE(research().isResearching());
	const int chargedByTheDay = hq().cpUsed;
	openResearchWindow([&](TresearchForm& window) {
		answerMessage(gui::kResultYes);
		click(window, window.beginResearchButton);
	});
	EXPECT_EQ(hq().cpUsed, chargedByTheDay - research().getCPPerTurn());
}

// The day driver finishes a project whose chance is certain and tells the party.
TEST_F(ResearchWindow, TheDayFinishesAProject) {
	openResearchWindow([&](TresearchForm& window) {
		chooseFocus(8);
		click(window, window.beginResearchButton);
	});
	research().findBreakthroughBeingResearched()->chance = 100;
	runDay();
	EXPECT_FALSE(research().isResearching());
	EXPECT_EQ(research().getNumInsightsAvailable(8, -1), 1);
	EXPECT_TRUE(summarySays("Research breakthrough!"));
}

// Four found scandals, a cancelled and a running project among them: three rows show the first
// three found, each leak button leaks its own row's scandal and takes it back; a scandal used by an
// ad is freed by a click. The day releases the leaked one, and the fourth moves up into a row.
TEST_F(ResearchWindow, EachLeakButtonLeaksItsOwnScandal) {
	const int others = game->getNumPlayers();
	ASSERT_GE(others, 3);
	const int third = us == 2 ? 1 : 2;
	research().addFinishedBreakthrough(0, them);
	research().startResearch(2, them);
	research().cancelResearch();
	research().addFinishedBreakthrough(1, them);
	research().addFinishedBreakthrough(5, -1);
	research().addFinishedBreakthrough(2, third);
	research().addFinishedBreakthrough(3, them);
	research().startResearch(0, third);
	research().toggleScandalLeak(2, 1);

	openResearchWindow([&](TresearchForm& window) {
		std::vector<std::string> rows;
		for (int row = 0; row < TresearchForm::kScandalRows; ++row) {
			rows.push_back(window.whoIssueLabels[size_t(row)]->caption());
			EXPECT_TRUE(window.leakButtons[size_t(row)]->isShown());
			EXPECT_EQ(window.damageLabels[size_t(row)]->caption().rfind("Damage: ", 0), 0u);
		}
		EXPECT_EQ(rows, (std::vector<std::string>{attackOn(them, 0), attackOn(them, 1), attackOn(third, 2)}));
		EXPECT_EQ(window.releaseLabels[2]->caption(), "Used by ad");

		click(window, *window.leakButtons[1]);
		EXPECT_EQ(window.releaseLabels[1]->caption(), "Leaking");
		EXPECT_EQ(window.releaseLabels[0]->caption(), "Not used");
		click(window, *window.leakButtons[1]);
		EXPECT_EQ(window.releaseLabels[1]->caption(), "Not used");
		click(window, *window.leakButtons[2]);
		EXPECT_EQ(window.releaseLabels[2]->caption(), "Not used");
		click(window, *window.leakButtons[2]);
		EXPECT_EQ(window.releaseLabels[2]->caption(), "Leaking");
		savePicture(window.backBuffer(), "research_window_scandals");
	});
	EXPECT_EQ(research().getNumScandalsFound(), 4);

	runDay();
	EXPECT_EQ(research().getNumScandalsFound(), 3);
	EXPECT_TRUE(summarySays("Scandal on " + surname(third) + "!"));
	openResearchWindow([&](TresearchForm& window) {
		EXPECT_EQ(window.whoIssueLabels[2]->caption(), attackOn(them, 3));
		EXPECT_EQ(window.releaseLabels[2]->caption(), "Not used");
	});
}

// A topic and target too long for the row end in "..", inside the room before the damage label.
TEST_F(ResearchWindow, ALongScandalTextIsCut) {
	game->getPlayer(them)->getPresident().setLastName("Vanderbildt-Castellanos-Montgomery-Fairweather");
	research().addFinishedBreakthrough(3, them);
	openResearchWindow([&](TresearchForm& window) {
		const gui::Placeholder& who = *window.whoIssueLabels[0];
		const std::string text = who.caption();
		ASSERT_GE(text.size(), 2u);
		EXPECT_EQ(text.substr(text.size() - 2), "..");
		EXPECT_LE(who.width, window.damageLabels[0]->left - who.left - 5);
	});
}

} // namespace
