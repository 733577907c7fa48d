// The focus chooser on a running shipped-scenario game, in the modes its openers use: the rows it
// offers, the choices it refuses, the party pages, and the insights a speech or an ad spends.

#include "campaign/Player.h"
#include "dialogs/Select_focus_form.h"
#include "foundation/Rask_array.h"
#include "platform/core/Error_box.h"
#include "tests/dialogs/Campaign_fixture.h"

using namespace gui;

namespace {

using FocusForm = TselectFocusForm;

class FocusChooser : public CampaignDialogTest {
protected:
	// A chooser set up as its opener would, shown without a modal loop so that the test clicks in it.
	std::unique_ptr<FocusForm> openChooser(int focus, int target, int mode, int ad = -1) {
		auto chooser = std::make_unique<FocusForm>(*form->getGame(), form.get());
		chooser->setup(focus, target, "Select Focus", mode, true, ad);
		chooser->show();
		return chooser;
	}

	std::string lastName(int party) const { return form->getGame()->getPlayer(party)->getPresident().getLastName(); }
};

// Research mode never digs for a scandal about the own party: the target moves on, the own row
// shows no name and refuses the click; an issue (an insight) takes no party at all.
TEST_F(FocusChooser, ResearchKeepsTheOwnPartyOutOfScandals) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	ASSERT_LT(own + 1, game.getNumPlayers());
	ASSERT_LT(own, FocusForm::kPartyRows);
	auto chooser = openChooser(0, own, FocusForm::kModeResearch);
	EXPECT_EQ(chooser->target, own + 1);
	EXPECT_FALSE(chooser->partyLabels[size_t(own)]->isShown());
	EXPECT_EQ(chooser->whatWhoFocusLabel.caption(), game.getIssueName(0) + " / Attacking " + lastName(own + 1));

	answerMessage();
	click(*chooser, *chooser->partyShapes[size_t(own)]);
	EXPECT_EQ(chooser->target, own + 1);

	click(*chooser, *chooser->topicShapes[6]);
	EXPECT_EQ(chooser->focus, 6);
	EXPECT_FALSE(chooser->showPlayers);
	EXPECT_EQ(chooser->whatWhoFocusLabel.caption(), game.getIssueName(6));
	for (const Placeholder* label : chooser->partyLabels) EXPECT_EQ(label->caption(), "");
	answerMessage();
	click(*chooser, *chooser->partyShapes[size_t(own + 1) % FocusForm::kPartyRows]);

	click(*chooser, *chooser->topicShapes[1]);
	EXPECT_TRUE(chooser->showPlayers);
	EXPECT_EQ(chooser->partyLabels[size_t(own + 1)]->caption(), lastName(own + 1));
	EXPECT_EQ(messages, (std::vector<std::string>{
	                        "You cannot research a scandal about yourself.",
	                        "Researching an insight on this issue does not allow a player to be selected."}));
}

// A speech is on an issue with a speech left: the attribute rows are empty and refuse, as does an
// issue already spoken on.
TEST_F(FocusChooser, ASpeechIsOnAnIssueWithASpeechLeft) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	PolicySpeechesBox& speeches = form->currentPlayer().getPolicySpeeches();
	speeches.setSpeechAvailable(1, 0);
	speeches.setSpeechAvailable(7, 0);
	auto chooser = openChooser(5, own, FocusForm::kModeSpeech);
	for (int topic = 0; topic < 4; ++topic) {
		EXPECT_EQ(chooser->topicLabels[size_t(topic)]->caption(), "") << topic;
		EXPECT_FALSE(chooser->topicIcons[size_t(topic)]->isShown()) << topic;
	}
	EXPECT_EQ(chooser->infoLabels[6]->caption(), "1 speech left.");
	EXPECT_EQ(chooser->infoLabels[7]->caption(), "");
	EXPECT_TRUE(chooser->topicIcons[7]->isShown());
	for (int topic : {2, 1, 7}) {
		answerMessage();
		click(*chooser, *chooser->topicShapes[size_t(topic)]);
		EXPECT_EQ(chooser->focus, 5) << topic;
	}
	click(*chooser, *chooser->topicShapes[8]);
	EXPECT_EQ(chooser->focus, 8);
	EXPECT_EQ(messages, (std::vector<std::string>{"Speeches can't be on that issue.",
	                                              "No more speeches currently available for this issue.",
	                                              "No more speeches currently available for this issue."}));
}

// The own party played last: a scandal's target turns round to the first party, and the own row
// goes blank on the page that shows it.
TEST_F(FocusChooser, ResearchFromTheLastPartyTargetsTheFirst) {
	NewGameChoices choices = defaultNewGameChoices("calvennia/");
	size_t last = 0;
	for (size_t slot = 0; slot < choices.slotTypes.size(); ++slot)
		if (choices.slotTypes[slot] != "off") {
			choices.slotTypes[slot] = "computer";
			last = slot;
		}
	choices.slotTypes[last] = "human";
	Game& game = startGame(choices);
	const int own = game.getCurrentPlayerIndex();
	ASSERT_EQ(own, game.getNumPlayers() - 1);
	ASSERT_GE(own, FocusForm::kPartyRows);
	auto chooser = openChooser(2, own, FocusForm::kModeResearch);
	EXPECT_EQ(chooser->target, 0);
	for (const Placeholder* label : chooser->partyLabels) EXPECT_TRUE(label->isShown());
	click(*chooser, chooser->downButton);
	EXPECT_FALSE(chooser->partyLabels[size_t(own - FocusForm::kPartyRows)]->isShown());
	EXPECT_EQ(chooser->target, 0);
}

// A speech that moves to another issue gives the insight it was using back.
TEST_F(FocusChooser, ASpeechMovedToAnotherIssueHandsItsInsightBack) {
	Game& game = startGame();
	Player& player = form->currentPlayer();
	Research& research = player.getResearch();
	research.addFinishedBreakthrough(6, -1);
	auto chooser = openChooser(6, game.getCurrentPlayerIndex(), FocusForm::kModeSpeech);
	EXPECT_TRUE(chooser->bulbs[6]->isShown());
	EXPECT_FALSE(chooser->bulbs[5]->isShown());
	// The bulb takes the insight and then hides, the insight being no longer available; its
	// handler, asked again, gives it back, and the bulb takes it once more, saying so each time.
	answerMessage();
	click(*chooser, *chooser->bulbs[6]);
	EXPECT_TRUE(player.getPolicySpeeches().isUsingInsight());
	EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 0);
	EXPECT_FALSE(chooser->bulbs[6]->isShown());
	answerMessage();
	chooser->issueInfoLabel0Click(6);
	EXPECT_FALSE(player.getPolicySpeeches().isUsingInsight());
	EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1);
	answerMessage();
	click(*chooser, *chooser->bulbs[6]);
	EXPECT_TRUE(player.getPolicySpeeches().isUsingInsight());
	click(*chooser, *chooser->topicShapes[9]);
	EXPECT_FALSE(player.getPolicySpeeches().isUsingInsight());
	EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1);
	EXPECT_EQ(messages, (std::vector<std::string>{"You are now using this insight for this speech.",
	                                              "You are now no longer using this insight for this speech.",
	                                              "You are now using this insight for this speech."}));
}

// The heading names the topic and, when there is one, the party: the own party plainly, another
// as attacked.
TEST_F(FocusChooser, TheHeadingNamesTopicAndTarget) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	const int other = own == 0 ? 1 : 0;
	struct Case {
		int focus, target;
		std::string heading;
	};
	const Case cases[] = {{9, own, game.getIssueName(9) + " / " + lastName(own)},
	                      {2, other, game.getIssueName(2) + " / Attacking " + lastName(other)},
	                      {9, -1, game.getIssueName(9)},
	                      {-1, -1, "Random"}};
	for (const Case& c : cases) {
		auto chooser = openChooser(c.focus, c.target, FocusForm::kModeGeneral);
		EXPECT_EQ(chooser->whatWhoFocusLabel.caption(), c.heading);
	}
	// A party chosen in the window shows at once.
	auto chooser = openChooser(9, own, FocusForm::kModeGeneral);
	click(*chooser, *chooser->partyShapes[size_t(other)]);
	EXPECT_EQ(chooser->target, other);
	EXPECT_EQ(chooser->whatWhoFocusLabel.caption(), game.getIssueName(9) + " / Attacking " + lastName(other));
}

// The party rows page by four: the arrows show where there is more, rows past the last party are
// empty and choose nothing.
TEST_F(FocusChooser, ThePartyRowsPageByFour) {
	Game& game = startGame();
	const int parties = game.getNumPlayers();
	ASSERT_GT(parties, 4);
	ASSERT_LT(parties, 8);
	auto chooser = openChooser(9, 0, FocusForm::kModeGeneral);
	EXPECT_FALSE(chooser->upButton.isShown());
	ASSERT_TRUE(chooser->downButton.isShown());
	click(*chooser, chooser->downButton);
	EXPECT_EQ(chooser->getFirstPartyRow(), 4);
	EXPECT_TRUE(chooser->upButton.isShown());
	EXPECT_FALSE(chooser->downButton.isShown());
	for (int row = 0; row < FocusForm::kPartyRows; ++row)
		EXPECT_EQ(chooser->partyLabels[size_t(row)]->caption(), 4 + row < parties ? lastName(4 + row) : "") << row;
	click(*chooser, *chooser->partyShapes[3]);
	EXPECT_EQ(chooser->target, 0);
	click(*chooser, *chooser->partyShapes[0]);
	EXPECT_EQ(chooser->target, 4);
	click(*chooser, chooser->upButton);
	EXPECT_EQ(chooser->getFirstPartyRow(), 0);
	EXPECT_EQ(chooser->partyLabels[0]->caption(), lastName(0));
}

// The band under the mouse marks its row; OK and Cancel end the choice with 1 and -1, the choice
// read back as the clicks left it either way.
TEST_F(FocusChooser, TheRowUnderTheMouseIsMarkedAndCancelKeepsTheClicks) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	const int other = own == 0 ? 1 : 0;
	for (int result : {FocusForm::kResultCancelled, kResultOk}) {
		FocusForm chooser(game, form.get());
		chooser.setup(9, own, "Select Theme Focus", FocusForm::kModeGeneral, true);
		answerWindow<FocusForm>([&](FocusForm& window) {
			const Placeholder& row = *window.topicShapes[12];
			window.sendMouseMove(row.left + 20, row.top + 5);
			EXPECT_TRUE(row.isShown());
			const Colour band = row.shape.brush.colour;
			EXPECT_EQ(window.backBuffer().pixel(row.left + 200, row.top + 8), band);
			window.sendMouseMove(row.left + 20, row.top + 40);
			EXPECT_FALSE(row.isShown());
			click(window, row);
			click(window, *window.partyShapes[size_t(other)]);
			click(window, result == kResultOk ? window.okButton : window.cancelButton);
		});
		EXPECT_EQ(chooser.showModal(), result);
		EXPECT_EQ(chooser.focus, 12);
		EXPECT_EQ(chooser.target, other);
	}
}

// An ad spends the insight of its issue on the ad it was opened for, and hands it back when it moves
// to another issue; without an ad to refer to, the bulbs change nothing.
TEST_F(FocusChooser, AnAdSpendsItsInsightOnTheAdBeingMade) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	Player& player = form->currentPlayer();
	Research& research = player.getResearch();
	AdBox& ads = player.getAdBox();
	RASKintArray weights(game.getNumRegions());
	weights.setAllValues(1);
	// An ad already in production, then the one being made, appended last.
	for (int ad = 0; ad < 2; ++ad)
		ads.addAd(own, &weights, 0, "Standard", 2500, 3, 50, 2, 0, 1.0, 0, 0, 0, 7, 0, 15, 1);
	const int made = ads.getNumAds() - 1;
	research.addFinishedBreakthrough(6, -1);
	research.addFinishedBreakthrough(8, -1);
	ErrorBoxCapture boxes;

	auto chooser = openChooser(6, own, FocusForm::kModeAd, made);
	EXPECT_TRUE(chooser->bulbs[6]->isShown());
	EXPECT_FALSE(chooser->bulbs[7]->isShown());
	EXPECT_FALSE(chooser->bulbs[2]->isShown());
	for (int insight : {1, 0, 1}) {
		answerMessage();
		click(*chooser, *chooser->bulbs[6]);
		EXPECT_EQ(ads.getAdInsight(made), insight);
		EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1 - insight);
	}
	EXPECT_EQ(ads.getAdInsight(0), 0);
	EXPECT_EQ(chooser->infoLabels[6]->caption(), "     Using");
	EXPECT_TRUE(chooser->bulbs[6]->isShown());
	savePicture(chooser->backBuffer(), "focus_chooser_ad");

	answerMessage();
	click(*chooser, *chooser->bulbs[8]);
	EXPECT_EQ(ads.getAdInsight(made), 1);
	answerMessage();
	click(*chooser, *chooser->topicShapes[8]);
	EXPECT_EQ(ads.getAdInsight(made), 0);
	EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1);
	EXPECT_EQ(chooser->infoLabels[6]->caption(), "");
	EXPECT_EQ(messages, (std::vector<std::string>{"You are now using this insight for this ad.",
	                                              "You are now no longer using this insight for this ad.",
	                                              "You are now using this insight for this ad.",
	                                              "First click on the issue name, then click on the lightbulb.",
	                                              "Click on the lightbulb to use the insight for this issue."}));

	// Opened without an ad of the party's own: nothing to toggle, nothing reported.
	for (int ad : {-1, ads.getNumAds()}) {
		auto lost = openChooser(6, own, FocusForm::kModeAd, ad);
		click(*lost, *lost->bulbs[6]);
		EXPECT_EQ(ads.getAdInsight(made), 0) << ad;
		EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1) << ad;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
