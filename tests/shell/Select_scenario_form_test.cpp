#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "tests/shell/Choosing_fixture.h"

using namespace gui;

namespace {

class ScenarioWindow : public ChoosingTest {
protected:
	// The window as the start window shows it, on the first scenario of the list; the handlers are
	// then driven directly.
	void open() {
		scenarioForm->show();
		ASSERT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	}

	void SetUp() override {
		ChoosingTest::SetUp();
		playerForm = std::make_unique<TselectPlayerForm>(background);
		scenarioForm = std::make_unique<TselectScenarioForm>(*playerForm, background);
	}

	void refusesEachDamagedScenario(Damage where);

	// Opens the window, makes the second party human, then chooses the list's second scenario and
	// answers the one message that may come of it.
	void openAndChooseTheSecondScenario() {
		open();
		clickOn(*scenarioForm, *scenarioForm->playerTypeButton[1]);
		messages.clear();
		answerPicker(1, true);
		answerMessage();
		clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	}

	std::string background;
	// Made in the test's own program folder.
	std::unique_ptr<TselectPlayerForm> playerForm;
	std::unique_ptr<TselectScenarioForm> scenarioForm;
};

// A scenario of six parties whose last two start switched off by their default-parties file, which
// gives no line for the sixth.
void writeSixParties(ChoosingTest& test, const std::function<void(const std::string&, const std::string&,
                                                                   const std::string&)>& replace) {
	replace("scenarios/six/scenario.kvx", "4\nLantern Party", "6\nLantern Party");
	replace("scenarios/six/scenario.kvx", "Corrandel First\nlantern.bmp", "Corrandel First\nOrdo\nMarrow Union\nlantern.bmp");
	replace("scenarios/six/scenario.kvx", "corrandel_first.bmp\nlantern.txt", "corrandel_first.bmp\nlantern.bmp\nlantern.bmp\nlantern.txt");
	replace("scenarios/six/scenario.kvx", "corrandel_first.txt\n", "corrandel_first.txt\nlantern.txt\nlantern.txt\n");
	(void)test;
}

TEST_F(ScenarioWindow, OpensOnTheFirstScenarioWithItsDefaults) {
	open();
	EXPECT_EQ(background, "graphics/scenario-specific/quellmark/");
	EXPECT_EQ(scenarioForm->getPlayerTypes(), (LineList{"human", "computer", "computer", "computer"}));
	EXPECT_EQ(scenarioForm->getActivePartyCount(), 4);
	EXPECT_EQ(scenarioForm->getHeader().title, "Quellmark 2031");
	EXPECT_EQ(scenarioForm->scenarioNameLabel.caption(), "Quellmark 2031");
	EXPECT_EQ(scenarioForm->partyNameLabel[3]->caption(), "Corrandel First");
	// Four parties fill one page.
	EXPECT_FALSE(scenarioForm->previousPartyButton.isShown());
	EXPECT_FALSE(scenarioForm->nextPartyButton.isShown());
	// Economy, spies and fog of war on; regionalism on because the scenario has regional centres.
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->economyButton), 1);
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->spiesButton), 1);
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->fogOfWarButton), 1);
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->regionalismButton), 1);
	EXPECT_TRUE(scenarioForm->regionalismButton.isShown());
	EXPECT_FALSE(scenarioForm->dynamismButton.isShown());
	EXPECT_FALSE(scenarioForm->omniscientButton.isShown());
	EXPECT_FALSE(scenarioForm->primariesButton.isShown());
	EXPECT_TRUE(scenarioForm->computerDifficultyMediumButton.isShown());
	EXPECT_FALSE(scenarioForm->computerDifficultyEasyButton.isShown());
	EXPECT_EQ(scenarioForm->computerDifficultyLevelLabel.caption(), "Computer: Medium");
	EXPECT_TRUE(scenarioForm->timer().enabled());
	scenarioForm->hide();
}

TEST_F(ScenarioWindow, PlayerTypesCycleAndOnlyListedPartiesTurnOff) {
	open();
	// Slot 1 (not in the turn-off list) and slot 3 (Corrandel First, in it), clicked in turn.
	struct Case {
		int slot;
		std::vector<std::string> types; // after each click
		std::vector<int> activeCounts;
	};
	const Case cases[] = {
	    {1, {"human", "computer", "human", "computer"}, {4, 4, 4, 4}},
	    {3, {"human", "off", "computer", "human"}, {4, 3, 4, 4}},
	};
	for (const Case& c : cases) {
		for (size_t click = 0; click < c.types.size(); ++click) {
			clickOn(*scenarioForm, *scenarioForm->playerTypeButton[c.slot]);
			EXPECT_EQ(scenarioForm->getPlayerTypes()[size_t(c.slot)], c.types[click]) << c.slot << " click " << click;
			EXPECT_EQ(scenarioForm->getActivePartyCount(), c.activeCounts[click]) << c.slot << " click " << click;
		}
	}
	// Once no party is played by the computer the difficulty disappears, and comes back with one.
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[1]);
	EXPECT_TRUE(scenarioForm->computerDifficultyLevelLabel.isShown());
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[2]);
	EXPECT_EQ(scenarioForm->getPlayerTypes(), (LineList{"human", "human", "human", "human"}));
	for (const Placeholder* control :
	     {&scenarioForm->computerDifficultyEasyButton, &scenarioForm->computerDifficultyMediumButton,
	      &scenarioForm->computerDifficultyHardButton, &scenarioForm->computerDifficultyLevelLabel,
	      &scenarioForm->computerDifficultyOuterShape})
		EXPECT_FALSE(control->isShown()) << control->name();
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]); // human -> off
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]); // off -> computer
	EXPECT_TRUE(scenarioForm->computerDifficultyMediumButton.isShown());
	// The difficulty cycles easy -> medium -> hard -> easy, one button at a time.
	clickOn(*scenarioForm, scenarioForm->computerDifficultyMediumButton);
	EXPECT_EQ(scenarioForm->getComputerDifficulty(), 2);
	EXPECT_TRUE(scenarioForm->computerDifficultyHardButton.isShown());
	EXPECT_FALSE(scenarioForm->computerDifficultyMediumButton.isShown());
	clickOn(*scenarioForm, scenarioForm->computerDifficultyHardButton);
	EXPECT_EQ(scenarioForm->getComputerDifficulty(), 0);
	EXPECT_EQ(scenarioForm->computerDifficultyLevelLabel.caption(), "Computer: Easy");
	scenarioForm->hide();
}

TEST_F(ScenarioWindow, OkRefusesTooFewPartiesAndNoHuman) {
	open();
	// Corrandel First off: three remain. Then the first party becomes the computer's: no human.
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]);
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]);
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[0]);
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->okButton);
	// A scenario whose first party starts off starts with no human at all; only two of its parties
	// play, and one more switched off leaves too few.
	addScenario("second");
	write("scenarios/second/default_parties_on.kvx", "0\n1\n0\n1\n");
	write("scenarios/scenarios.txt", "quellmark/\nsecond/\n");
	scenarioForm->hide();
	scenarioForm->show();
	answerPicker(1, true);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	ASSERT_EQ(scenarioForm->getScenarioFolder(), "second/");
	EXPECT_EQ(scenarioForm->getPlayerTypes(), (LineList{"off", "computer", "off", "computer"}));
	answerMessage();
	scenarioForm->sendKey(' ');
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]); // computer -> human
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]); // human -> off
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->okButton);
	EXPECT_EQ(messages, (std::vector<std::string>{"You need at least one human player selected!",
	                                              "You need at least one human player selected!",
	                                              "You need at least two players selected!"}));
	// The window stays, its blurb typing on.
	EXPECT_EQ(scenarioForm->modalResult(), 0);
	EXPECT_TRUE(scenarioForm->timer().enabled());
	scenarioForm->hide();
}

TEST_F(ScenarioWindow, ChangingScenarioResetsAllButTheDifficulty) {
	addScenario("six");
	writeSixParties(*this, [this](const std::string& f, const std::string& a, const std::string& b) { replace(f, a, b); });
	write("scenarios/six/default_parties_on.kvx", "1\n1\n1\n1\n0\n");
	std::filesystem::remove(dir.file("scenarios/six/regional_centers.kvx"));
	write("scenarios/scenarios.txt", "quellmark/\nsix/\n");
	open();
	clickOn(*scenarioForm, scenarioForm->computerDifficultyMediumButton);
	clickOn(*scenarioForm, scenarioForm->economyButton);
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->economyButton), 0);

	// Choosing the scenario already chosen reloads nothing; leaving the picker by Cancel neither.
	answerPicker(0, true);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	answerPicker(1, false);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	EXPECT_EQ(offered, (std::vector<std::string>{"quellmark", "six"}));
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->economyButton), 0);

	answerPicker(1, true);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	ASSERT_EQ(scenarioForm->getScenarioFolder(), "six/");
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->economyButton), 1);
	EXPECT_EQ(scenarioForm->getComputerDifficulty(), 2);
	// No regional centres: no Regionalism button, the option off, and it cannot be turned on.
	EXPECT_FALSE(scenarioForm->regionalismButton.isShown());
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->regionalismButton), 0);
	answerMessage();
	scenarioForm->regionalismButtonClick();
	EXPECT_EQ(messages, (std::vector<std::string>{"Sorry, this scenario does not support regionalism yet."}));
	EXPECT_EQ(scenarioForm->optionFlag(scenarioForm->regionalismButton), 0);
	// The fifth party is off by its file and the sixth, without a line, too.
	EXPECT_EQ(scenarioForm->getPlayerTypes(), (LineList{"human", "computer", "computer", "computer", "off", "off"}));

	// Paging: the second page holds two parties and two empty slots.
	EXPECT_FALSE(scenarioForm->previousPartyButton.isShown());
	EXPECT_TRUE(scenarioForm->nextPartyButton.isShown());
	const Placeholder& helpLine = scenarioForm->placeholders["helpLabel"];
	// The arrow is the fifteenth button of the window's list.
	constexpr int kNextPartyButton = 14;
	mainFormCore().hoverHelpOn = true;
	scenarioForm->sendMouseMove(scenarioForm->nextPartyButton.left + 5, scenarioForm->nextPartyButton.top + 5);
	ASSERT_EQ(helpLine.caption(), "Click for next parties.");
	ASSERT_EQ(scenarioForm->buttonState(kNextPartyButton), 1);
	clickOn(*scenarioForm, scenarioForm->nextPartyButton);
	EXPECT_EQ(scenarioForm->getPageOffset(), 4);
	EXPECT_TRUE(scenarioForm->previousPartyButton.isShown());
	EXPECT_FALSE(scenarioForm->nextPartyButton.isShown());
	// Hidden by its own click under a still mouse, the arrow takes its hint and its highlight along.
	EXPECT_EQ(helpLine.caption(), "");
	EXPECT_EQ(scenarioForm->buttonState(kNextPartyButton), 0);
	EXPECT_EQ(scenarioForm->partyNameLabel[0]->caption(), "Ordo");
	EXPECT_EQ(scenarioForm->partyNameLabel[1]->caption(), "Marrow Union");
	EXPECT_EQ(scenarioForm->partyNameLabel[2]->caption(), "");
	EXPECT_FALSE(scenarioForm->playerTypeButton[2]->isShown());
	EXPECT_FALSE(scenarioForm->playerTypeButton[3]->isShown());
	// Parties that start off may be switched on and off again.
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[1]);
	EXPECT_EQ(scenarioForm->getPlayerTypes()[5], "computer");
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[1]);
	clickOn(*scenarioForm, *scenarioForm->playerTypeButton[1]);
	EXPECT_EQ(scenarioForm->getPlayerTypes()[5], "off");
	EXPECT_EQ(scenarioForm->getActivePartyCount(), 4);
	clickOn(*scenarioForm, scenarioForm->previousPartyButton);
	EXPECT_EQ(scenarioForm->getPageOffset(), 0);
	EXPECT_EQ(scenarioForm->partyNameLabel[0]->caption(), "Lantern Party");
	scenarioForm->hide();
}

// Each damaged file of a scenario chosen in the window, put into the scenario or into the player's
// copy of it, is refused under the name of the file read, and the scenario chosen before stays.
void ScenarioWindow::refusesEachDamagedScenario(Damage where) {
	struct Case {
		const char* from;
		const char* to;
		const char* file;
		const char* named; // in the message: the file and its line
	};
	const Case cases[] = {
	    {"4\nLantern Party", "1\nLantern Party", "scenario.kvx", "scenario.kvx, line 19: the number of parties, 1,"},
	    {"4\nLantern Party", "17\nLantern Party", "scenario.kvx", "scenario.kvx, line 19: the number of parties, 17,"},
	    {"4\nLantern Party", "four\nLantern Party", "scenario.kvx", "scenario.kvx, line 19: the number of parties 'four'"},
	    {"2031\n5\n29", "2031\nfive\n29", "scenario.kvx", "scenario.kvx, line 16: a header number 'five'"},
	    {"1\n1\n1\n1\n", "1\nyes\n1\n1\n", "default_parties_on.kvx", "default_parties_on.kvx, line 3:"},
	};
	write("scenarios/scenarios.txt", "quellmark/\nbroken/\n");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.to);
		addScenario("broken");
		const std::string file = std::string("scenarios/broken/") + c.file;
		const std::string named = damage(where, file, c.from, c.to);
		openAndChooseTheSecondScenario();
		ASSERT_EQ(messages.size(), 1u);
		EXPECT_EQ(messages[0].rfind("This scenario cannot be played: ", 0), 0u) << messages[0];
		EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
		expectNamesTheFileRead(messages[0], file, named);
		EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
		EXPECT_EQ(scenarioForm->getPlayerTypes()[1], "human");
		scenarioForm->hide();
		std::filesystem::remove_all(playerDataPath("scenarios"));
	}
}

TEST_F(ScenarioWindow, ADamagedScenarioIsRefusedAndThePreviousOneStaysChosen) {
	refusesEachDamagedScenario(Damage::InScenario);
}

TEST_F(ScenarioWindow, ADamagedPlayersCopyOfAScenarioIsRefusedUnderTheCopysName) {
	refusesEachDamagedScenario(Damage::InPlayersCopy);
}

TEST_F(ScenarioWindow, AScenarioCutShortOrChosenFirstIsRefused) {
	write("scenarios/scenarios.txt", "quellmark/\nbroken/\n");
	// A file cut short within the party lists.
	addScenario("broken");
	write("scenarios/broken/scenario.kvx", "Short\nblurb\nthird\n0\n0\n0\n2031\n5\n1\n2031\n5\n29\n3\nOne\nTwo\n");
	ScenarioWindow::open();
	messages.clear();
	answerPicker(1, true);
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_NE(messages[0].find("scenario.kvx, line 15: the file ends"), std::string::npos) << messages[0];
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	scenarioForm->hide();

	// With the first scenario of the list damaged the window opens on none: OK refuses, and
	// another scenario can be chosen.
	write("scenarios/scenarios.txt", "broken/\nquellmark/\n");
	messages.clear();
	answerMessage();
	scenarioForm->show();
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "");
	EXPECT_EQ(scenarioForm->partyNameLabel[0]->caption(), "");
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->okButton);
	answerPicker(1, true);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	ASSERT_EQ(messages.size(), 2u);
	EXPECT_NE(messages[0].find("broken/scenario.kvx, line 15"), std::string::npos) << messages[0];
	EXPECT_EQ(messages[1], "You need at least two players selected!");
	scenarioForm->hide();
}

// A folder the list names that is gone stays in the list, so that the player sees which: choosing it
// is refused naming the folder, and the scenario chosen before stays chosen. Named first, the window
// opens on none and says so, and another scenario can be chosen.
TEST_F(ScenarioWindow, AListedFolderThatIsGoneIsOfferedAndRefusedNamingIt) {
	const std::string refusal =
	    "This scenario cannot be played: the scenario list names the folder scenarios/gone/, which does not exist.";
	write("scenarios/scenarios.txt", "quellmark/\ngone/\n");
	openAndChooseTheSecondScenario();
	EXPECT_EQ(offered, (std::vector<std::string>{"quellmark", "gone"}));
	EXPECT_EQ(messages, std::vector<std::string>{refusal});
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	EXPECT_EQ(scenarioForm->getPlayerTypes()[1], "human");
	scenarioForm->hide();

	write("scenarios/scenarios.txt", "gone/\nquellmark/\n");
	messages.clear();
	answerMessage();
	scenarioForm->show();
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "");
	EXPECT_EQ(messages, std::vector<std::string>{refusal});
	answerPicker(1, true);
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "quellmark/");
	EXPECT_EQ(messages.size(), 1u);
	scenarioForm->hide();
}

// With no scenario in the program's folder the window says so on opening and again when asked for
// another; the hidden Primaries button would only say it is not there yet.
TEST_F(ScenarioWindow, WithoutAScenarioTheWindowSaysSo) {
	std::filesystem::remove_all(dir.file("scenarios/quellmark"));
	// A listed folder that is gone stays listed; here the list names none.
	write("scenarios/scenarios.txt", "// no scenario\n");
	const std::string none = "No scenario can be found in \"scenarios/scenarios.txt\".";
	answerMessage();
	scenarioForm->show();
	EXPECT_EQ(scenarioForm->getScenarioFolder(), "");
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->loadScenarioButton);
	answerMessage();
	clickOn(*scenarioForm, scenarioForm->okButton);
	answerMessage();
	scenarioForm->primariesButton.onClick();
	EXPECT_EQ(messages, (std::vector<std::string>{none, none, "You need at least two players selected!",
	                                              "This feature not yet available."}));
	EXPECT_EQ(scenarioForm->modalResult(), 0);
	scenarioForm->hide();
}

TEST_F(ScenarioWindow, CancelLeavesWithTwo) {
	testhook::answerNext([this](const testhook::ModalRequest&) {
		clickOn(*scenarioForm, scenarioForm->cancelButton);
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(scenarioForm->showModal(), kResultCancel);
}

TEST_F(ScenarioWindow, TheBlurbIsTypedOutAndStops) {
	replace("scenarios/quellmark/scenario.kvx",
	        "A snap election in a small island country: three national parties and one regional party compete for "
	        "six seats.",
	        "A snap election.");
	open();
	ASSERT_EQ(scenarioForm->getHeader().blurb, "A snap election.");
	const int length = int(scenarioForm->getHeader().blurb.size());
	for (int tick = 0; tick < length; ++tick) {
		EXPECT_TRUE(scenarioForm->timer().enabled()) << tick;
		scenarioForm->scenarioBlurbTimerTimer();
	}
	EXPECT_EQ(scenarioForm->getBlurbPosition(), length);
	EXPECT_FALSE(scenarioForm->timer().enabled());
	scenarioForm->hide();
}

} // namespace
