// The leader's activity window, opened from the main window of a running shipped-scenario game:
// its rows, the choice, change and cancelling of an activity with its command points, the refusals,
// and the day that carries the activity out.

#include "campaign/Player.h"
#include "dialogs/Select_focus_form.h"
#include "dialogs/Select_president_event_form.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "tests/mainwindow/Dialogs_fixture.h"
#include "tests/support/Program_scenarios.h"
#include "tests/support/Temp_dir.h"

#include <fstream>
#include <sstream>

using namespace gui;

namespace {

using EventForm = TselectPresidentEventForm;

class ActivityWindow : public MainWindowDialogTest {
protected:
	// Opens the window from the main window's activity picture and lets the step act in it; the
	// windows that follow it are answered as queued by answersAfter.
	void openActivityWindow(std::function<void(EventForm&)> step, const std::function<void()>& answersAfter = {}) {
		answerWindow<EventForm>(std::move(step));
		if (answersAfter) answersAfter();
		click(*form, form->at("pSelectImage"));
	}

	// Opens the window and clicks the row's button.
	void chooseRow(int row, const std::function<void()>& answersAfter = {}) {
		openActivityWindow([row](EventForm& window) { click(window, *window.activityButtons[size_t(row)]); },
		                   answersAfter);
	}

	const Activity* activity() const { return form->currentPlayer().getPresident().getActivity(); }
	int cpUsed() const { return form->currentPlayer().getHQ().cpUsed; }
};

constexpr int kBarnstorming = 0, kPolicySpeech = 1, kIssueKnowledge = 2, kDebatePrep = 3, kFundraiser = 4;

// The five rows show each template's energy, CP, money and chance of news; the cancel button
// explains itself in the help line.
TEST_F(ActivityWindow, TheRowsShowWhatEachActivityCosts) {
	Game& game = startGame();
	const std::string money = game.getCurrencySymbol() + " ";
	form->hoverHelpOn = true;
	openActivityWindow([&](EventForm& window) {
		struct Row {
			int row;
			std::string ep, cp, cost, news;
		};
		const Row rows[] = {
		    {kBarnstorming, "EP: 4", "CP: 1", money + formatThousands(400 * getMoneyScale()), "Chance of News: Yes"},
		    {kPolicySpeech, "EP: 4", "CP: 3", money + formatThousands(1000 * getMoneyScale()), "Chance of News: Yes"},
		    {kIssueKnowledge, "EP: 2", "CP: 1", money + "0", "Chance of News: No"},
		    {kDebatePrep, "EP: 3", "CP: 1", money + "0", "Chance of News: No"},
		    {kFundraiser, "EP: 4", "CP: 3", money + "0", "Chance of News: No"}};
		for (const Row& row : rows) {
			const size_t i = size_t(row.row);
			EXPECT_EQ(window.epLabels[i]->caption(), row.ep) << row.row;
			EXPECT_EQ(window.cpLabels[i]->caption(), row.cp) << row.row;
			EXPECT_EQ(window.costLabels[i]->caption(), row.cost) << row.row;
			EXPECT_EQ(window.newsLabels[i]->caption(), row.news) << row.row;
			EXPECT_TRUE(window.activityButtons[i]->isShown()) << row.row;
		}
		const bool euro = game.getCurrencySymbol() == "\x80";
		EXPECT_EQ(window.moneyButton.isShown(), !euro);
		EXPECT_EQ(window.moneyEuroButton.isShown(), euro);
		EXPECT_EQ(window.fundraisingIconButton.isShown(), !euro);
		window.sendMouseMove(window.cancelButton.left + 5, window.cancelButton.top + 5);
		EXPECT_EQ(window.placeholders["helpLabel"].caption(),
		          "Cancel the activity, and rest your candidate this turn (increases Energy Points).");
		savePicture(window.backBuffer(), "leader_activity_window");
		click(window, window.doneImage);
	});
	EXPECT_EQ(activity(), nullptr);
}

// A scenario that counts in euros shows the euro money and fundraising icons.
TEST_F(ActivityWindow, EurosShowTheEuroIcons) {
	TempDir copy;
	copyProgramScenarios(copy.path() + "/scenarios");
	std::filesystem::create_directory_symlink(std::string(ZELK_PROGRAM_DIR) + "/graphics", copy.path() + "/graphics");
	const std::string scenario = copy.path() + "/scenarios/calvennia/scenario.kvx";
	std::stringstream text;
	text << std::ifstream(scenario).rdbuf();
	std::string lines = text.str();
	const size_t at = lines.find("C$", lines.find("@monetary_symbol"));
	ASSERT_NE(at, std::string::npos);
	lines.replace(at, 2, 1, '\x80');
	std::ofstream(scenario, std::ios::binary) << lines;
	std::filesystem::current_path(copy.path());

	Game& game = startGame();
	ASSERT_EQ(game.getCurrencySymbol(), "\x80");
	openActivityWindow([](EventForm& window) {
		EXPECT_TRUE(window.moneyEuroButton.isShown());
		EXPECT_TRUE(window.fundraisingEuroIconButton.isShown());
		EXPECT_FALSE(window.moneyButton.isShown());
		EXPECT_FALSE(window.fundraisingIconButton.isShown());
		EXPECT_EQ(window.costLabels[kDebatePrep]->caption(), "\x80 0");
		click(window, window.doneImage);
	});
}

// In one turn an activity is chosen, changed, cancelled (its CP back) and chosen again; the day
// then carries it out, pays for it and tells the party in its next turn summary.
TEST_F(ActivityWindow, AnActivityIsChosenChangedCancelledAndCarriedOutByTheDay) {
	Game& game = startGame();
	Player& player = form->currentPlayer();
	President& leader = player.getPresident();
	const int before = cpUsed();
	ASSERT_GE(player.getHQ().getCPLeft(), 3);

	struct Step {
		int row; // -1 the cancel button, -2 the done picture
		const char* activity;
		int cpUsed;
	};
	const Step steps[] = {{kBarnstorming, "Barnstorming", before + 1},
	                      {kFundraiser, "Party Fundraiser", before + 3},
	                      {kDebatePrep, "Debate Prep", before + 1},
	                      {-2, "Debate Prep", before + 1},
	                      {-1, nullptr, before},
	                      {-1, nullptr, before},
	                      {-2, nullptr, before},
	                      {kFundraiser, "Party Fundraiser", before + 3}};
	for (const Step& step : steps) {
		openActivityWindow([&step](EventForm& window) {
			if (step.row >= 0)
				click(window, *window.activityButtons[size_t(step.row)]);
			else
				click(window, step.row == -1 ? window.cancelButton : window.doneImage);
		});
		if (step.activity) {
			ASSERT_NE(activity(), nullptr) << step.row;
			EXPECT_EQ(activity()->name, step.activity);
			EXPECT_EQ(activity()->target, game.getCurrentPlayerIndex());
		} else {
			EXPECT_EQ(activity(), nullptr) << step.row;
		}
		EXPECT_EQ(cpUsed(), step.cpUsed) << step.row;
	}
	EXPECT_TRUE(messages.empty());
	EXPECT_EQ(form->at("presidentActivityLabel").caption(), "Party Fundraiser");

	const int funds = leader.getFunds();
	const int energy = leader.getEnergy();
	for (int i = 0; i < 20; ++i) answerMessage(kResultNo);
	form->doneButtonClick();
	gui::testhook::clearAnswers();
	EXPECT_EQ(leader.getActivity(), nullptr);
	EXPECT_GT(leader.getFunds(), funds);
	EXPECT_LT(leader.getEnergy(), energy);
	const std::string told = leader.getLastName() + " fundraiser brought in " + game.getCurrencySymbol() + " ";
	bool found = false;
	for (const std::string& line : player.turnSummary) found |= line.rfind(told, 0) == 0;
	EXPECT_TRUE(found) << "no fundraiser line in the turn summary";
}

// A choice the HQ can't pay leaves the leader as it was; without an activity the main window says
// "Not enough CPs!". The CP of the activity being replaced count as free while the window is open.
TEST_F(ActivityWindow, AChoiceBeyondTheCommandPointsIsRefused) {
	startGame();
	HQ& hq = form->currentPlayer().getHQ();
	hq.cpUsed = hq.cpCapacity - 2;
	chooseRow(kFundraiser, [this] { answerMessage(); });
	EXPECT_EQ(activity(), nullptr);
	EXPECT_EQ(messages, std::vector<std::string>{"Not enough CPs!"});
	EXPECT_EQ(cpUsed(), hq.cpCapacity - 2);

	// A 1-CP activity with the points used up: a 3-CP one is still too dear and the old one stays,
	// charged again; a 1-CP one replaces it.
	hq.cpUsed = hq.cpCapacity - 1;
	chooseRow(kDebatePrep);
	ASSERT_EQ(cpUsed(), hq.cpCapacity);
	chooseRow(kPolicySpeech);
	ASSERT_NE(activity(), nullptr);
	EXPECT_EQ(activity()->name, "Debate Prep");
	EXPECT_EQ(cpUsed(), hq.cpCapacity);
	chooseRow(kBarnstorming);
	EXPECT_EQ(activity()->name, "Barnstorming");
	EXPECT_EQ(cpUsed(), hq.cpCapacity);
	EXPECT_EQ(messages.size(), 1u);

	// A 3-CP activity with no CP left gives its 3 back to any activity of up to 3: the day's use
	// changes by the difference of the two costs.
	hq.cpUsed = hq.cpCapacity - 4;
	chooseRow(kFundraiser);
	ASSERT_EQ(cpUsed(), hq.cpCapacity - 2);
	hq.cpUsed = hq.cpCapacity;
	chooseRow(kDebatePrep);
	EXPECT_EQ(activity()->name, "Debate Prep");
	EXPECT_EQ(cpUsed(), hq.cpCapacity - 2);
}

// However the window goes away besides its own commands, the leader keeps the activity and its
// CP stay committed: no points are left free to spend twice.
TEST_F(ActivityWindow, EveryOtherWayOfClosingChargesTheActivityAgain) {
	startGame();
	chooseRow(kFundraiser);
	const int charged = cpUsed();
	const std::function<void(EventForm&)> closers[] = {
	    [](EventForm& window) { window.close(); },
	    [](EventForm& window) { window.setModalResult(kResultCancel); },
	    [](EventForm& window) { window.setModalResult(kResultNo); },
	};
	for (const auto& closer : closers) {
		bool freedWhileOpen = false;
		openActivityWindow([&](EventForm& window) {
			freedWhileOpen = cpUsed() == charged - 3;
			closer(window);
		});
		EXPECT_TRUE(freedWhileOpen);
		ASSERT_NE(activity(), nullptr);
		EXPECT_EQ(activity()->name, "Party Fundraiser");
		EXPECT_EQ(cpUsed(), charged);
	}
	// A modal window left unanswered closes too.
	click(*form, form->at("pSelectImage"));
	EXPECT_EQ(cpUsed(), charged);
	EXPECT_TRUE(messages.empty());
}

// A policy speech opens the focus chooser on the party's top speech topic; choosing it again keeps
// the speech and its topic. With no topic left the window says so and stays open.
TEST_F(ActivityWindow, APolicySpeechGetsItsTopicFromTheFocusChooser) {
	Game& game = startGame();
	Player& player = form->currentPlayer();
	const int own = game.getCurrentPlayerIndex();
	const int rival = own == 0 ? 1 : 0;
	const int top = player.getPolicySpeeches().getTopSpeechTopic();
	ASSERT_GE(top, 4);
	const int before = cpUsed();
	int offeredFocus = -1;
	std::string title;
	chooseRow(kPolicySpeech, [&] {
		answerWindow<TselectFocusForm>([&](TselectFocusForm& chooser) {
			offeredFocus = chooser.focus;
			title = chooser.caption();
			EXPECT_EQ(chooser.mode, TselectFocusForm::kModeSpeech);
			click(chooser, *chooser.topicShapes[5]);
			click(chooser, *chooser.partyShapes[size_t(rival)]);
			chooser.sendMouseMove(300, chooser.topicShapes[5]->top + 5);
			savePicture(chooser.backBuffer(), "focus_chooser");
			click(chooser, chooser.okButton);
		});
	});
	EXPECT_EQ(offeredFocus, top);
	EXPECT_EQ(title, "Select Activity Focus");
	ASSERT_NE(activity(), nullptr);
	const Activity speech = *activity();
	EXPECT_EQ(speech.name, "Policy Speech");
	EXPECT_EQ(speech.focus, 5);
	EXPECT_EQ(speech.target, rival);
	EXPECT_EQ(speech.focusChosen, 1);
	EXPECT_EQ(speech.attackModifier, 2);
	EXPECT_EQ(speech.successPower, speech.getTotalPower());
	EXPECT_EQ(cpUsed(), before + 3);
	EXPECT_EQ(form->at("presidentActivityFocusLabel").caption(), game.getIssueName(5));

	// Chosen again: the same speech, charged once; the chooser is offered again and cancelled.
	chooseRow(kPolicySpeech, [&] {
		answerWindow<TselectFocusForm>([&](TselectFocusForm& chooser) {
			offeredFocus = chooser.focus;
			click(chooser, *chooser.topicShapes[6]);
			click(chooser, chooser.cancelButton);
		});
	});
	EXPECT_EQ(offeredFocus, 5);
	EXPECT_EQ(*activity(), speech);
	EXPECT_EQ(cpUsed(), before + 3);

	// No topic left: a new speech is refused inside the window, which stays open.
	chooseRow(kDebatePrep);
	for (int topic = 0; topic < TselectFocusForm::kNumTopics; ++topic)
		player.getPolicySpeeches().setSpeechAvailable(topic, 0);
	openActivityWindow(
	    [&](EventForm& window) {
		    click(window, *window.activityButtons[kPolicySpeech]);
		    EXPECT_EQ(window.modalResult(), 0);
		    EXPECT_EQ(cpUsed(), before);
		    click(window, window.doneImage);
	    },
	    [this] { answerMessage(); });
	EXPECT_EQ(messages, std::vector<std::string>{"No speech topics available!"});
	EXPECT_EQ(activity()->name, "Debate Prep");
	EXPECT_EQ(cpUsed(), before + 1);
}

// A speech backed by an insight gives the insight back when it is replaced or cancelled, so the
// insight is not lost with a speech that is never given.
TEST_F(ActivityWindow, AReplacedOrCancelledSpeechHandsItsInsightBack) {
	startGame();
	Player& player = form->currentPlayer();
	const int topic = player.getPolicySpeeches().getTopSpeechTopic();
	player.getResearch().addFinishedBreakthrough(topic, -1);
	ASSERT_EQ(player.getResearch().getNumInsightsAvailable(topic, -1), 1);
	for (int ending : {kBarnstorming, -1}) {
		chooseRow(kPolicySpeech, [&] {
			answerWindow<TselectFocusForm>([&](TselectFocusForm& chooser) {
				click(chooser, *chooser.bulbs[size_t(topic)]);
				click(chooser, chooser.okButton);
			});
			answerMessage();
		});
		ASSERT_TRUE(player.getPolicySpeeches().isUsingInsight());
		EXPECT_EQ(player.getResearch().getNumInsightsAvailable(topic, -1), 0);
		openActivityWindow([ending](EventForm& window) {
			click(window, ending >= 0 ? *window.activityButtons[size_t(ending)] : window.cancelButton);
		});
		EXPECT_FALSE(player.getPolicySpeeches().isUsingInsight()) << ending;
		EXPECT_EQ(player.getResearch().getNumInsightsAvailable(topic, -1), 1) << ending;
	}
	EXPECT_EQ(messages, (std::vector<std::string>{"You are now using this insight for this speech.",
	                                              "You are now using this insight for this speech."}));
}

} // namespace
