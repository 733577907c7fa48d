/*
 * Tests the window in which a candidate is chosen for each playing party, using the quellmark
 * scenario. The fixture hands the window four slots and runs a test's clicks during the modal
 * showing; OK moves on to the next playing slot and closes the window after the last, Back returns
 * to the previous one. Damaged party and candidate files must be refused with a message that names
 * the file, without closing the window. The last test goes through the scenario window as well and
 * builds a real game from the collected choices.
 */
#include "engine/New_game.h"
#include "campaign/Player.h"
#include "campaign/President.h"
#include "engine/Game.h"
#include "platform/core/Error_box.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "tests/shell/Choosing_fixture.h"

using namespace gui;

namespace {

// The three lists run in parallel with the slots: index 2 is the Tidewater League with its picture
// and its party file.
const LineList kPartyNames = {"Lantern Party", "Ploughshare Alliance", "Tidewater League", "Corrandel First"};
const LineList kPictures = {"lantern.bmp", "ploughshare.bmp", "tidewater.bmp", "corrandel_first.bmp"};
const LineList kPartyFiles = {"lantern.txt", "ploughshare.txt", "tidewater.txt", "corrandel_first.txt"};

class CandidateWindow : public ChoosingTest {
protected:
	// Shows the window modally for the slots' player types; during the showing, drive runs.
	int showFor(const LineList& slotTypes, std::function<void()> drive) {
		types = slotTypes;
		playerForm->setParties(types, kPartyNames, kPictures, kPartyFiles, 0, "quellmark/");
		// Has to be registered before showModal, which does not return until the window closes.
		// The empty ModalAnswer lets the result set by the clicked button stand.
		testhook::answerNext([drive](const testhook::ModalRequest&) {
			drive();
			return testhook::ModalAnswer{};
		});
		return playerForm->showModal();
	}

	void SetUp() override {
		// The base fixture is set up first, because the window is built on the program folder that
		// it prepares.
		ChoosingTest::SetUp();
		playerForm = std::make_unique<TselectPlayerForm>(background);
	}

	void refusesEachDamagedChoice(Damage where);

	std::string background = "graphics/scenario-specific/quellmark/";
	LineList types;
	// Made in the test's own program folder.
	std::unique_ptr<TselectPlayerForm> playerForm;
};

TEST_F(CandidateWindow, WalksThePlayingPartiesAndRecordsOneFilePerSlot) {
	std::vector<int> slots;
	// Slots 0 and 2 are off, so the window opens on slot 1 and OK goes straight to slot 3. Back is
	// hidden on slot 1, as no playing slot comes before it.
	const int result = showFor({"off", "human", "off", "computer"}, [&] {
		slots.push_back(playerForm->getCurrentSlot());
		EXPECT_FALSE(playerForm->backButton.isShown());
		EXPECT_EQ(playerForm->humanComputerLabel.caption(), "Human");
		clickOn(*playerForm, playerForm->okButton);
		slots.push_back(playerForm->getCurrentSlot());
		EXPECT_TRUE(playerForm->backButton.isShown());
		EXPECT_EQ(playerForm->humanComputerLabel.caption(), "Computer");
		// On the last playing slot the space bar acts as OK and closes the window with kResultOk.
		playerForm->sendKey(' ');
	});
	EXPECT_EQ(result, kResultOk);
	EXPECT_EQ(slots, (std::vector<int>{1, 3}));
	// The candidate list keeps one entry per slot, with "None" for those that are off. The running
	// mate list below is not indexed by slot: it holds one entry, for the computer's party in slot
	// 3, and none for the human's in slot 1.
	EXPECT_EQ(playerForm->getChosenCandidateFiles(),
	          (LineList{"None", "ploughshare_dunmore.txt", "None", "corrandel_tregear.txt"}));
	EXPECT_EQ(playerForm->getRunningMateFiles(), (LineList{"rm_corrandel_nance.txt"}));
}

TEST_F(CandidateWindow, ShowsTheCandidateAsTheFilesDescribeHim) {
	// Byte 0x80 is the euro sign in Windows-1252. With it as the scenario's money symbol the
	// window shows the euro button in place of the ordinary funds button. The file is changed
	// before the showing so that the window reads the new symbol.
	replace("scenarios/quellmark/scenario.kvx", "@monetary_symbol\nQ$", "@monetary_symbol\n\x80");
	showFor({"human", "computer", "computer", "computer"}, [&] {
		EXPECT_EQ(playerForm->candidateNameLabel.caption(), "Dr. Rosalind Halloran");
		EXPECT_EQ(playerForm->partyNameLabel.caption(), "Lantern Party");
		EXPECT_EQ(playerForm->howEstablishedPartyLabel.caption(), "How Established Party: 5");
		EXPECT_EQ(playerForm->partyGoalLabel.caption(), "Party goal for this election: Win a Majority Government");
		EXPECT_TRUE(playerForm->fundsEuroButton.isShown());
		EXPECT_FALSE(playerForm->fundsButton.isShown());

		// The second candidate, whose title is "none", through the picker; Cancel in the picker
		// afterwards keeps him.
		answerPicker(1, true);
		clickOn(*playerForm, playerForm->loadPlayerButton);
		// The picker counts from 0, so the answer 1 above took Edric Voss. The later answer 0
		// would name Halloran, but it is cancelled and must not change the choice.
		EXPECT_EQ(offered, (std::vector<std::string>{"Rosalind Halloran", "Edric Voss"}));
		answerPicker(0, false);
		clickOn(*playerForm, playerForm->loadPlayerButton);
		// The leading blank remains because a title of "none" is shown as empty text, while the
		// space between title and name is kept.
		EXPECT_EQ(playerForm->candidateNameLabel.caption(), " Edric Voss");
		EXPECT_EQ(playerForm->candidateAgeLabel.caption(), "Age: 47");
		EXPECT_EQ(playerForm->candidateHomestateLabel.caption(), "Home Region: Lessmoor");
		EXPECT_EQ(playerForm->leadershipLabel.caption(), "Leadership: 3");
		EXPECT_EQ(playerForm->integrityLabel.caption(), "Integrity: 4");
		EXPECT_EQ(playerForm->staminaLabel.caption(), "Stamina: 4");
		// The scenario holds a French debate and his bonus is 0.
		EXPECT_EQ(playerForm->debatingLabel.caption(), "Debating: 3   (French bonus: +-)");
		EXPECT_EQ(playerForm->fundsLabel.caption(), "Funds: \x80 35,000");
		EXPECT_EQ(playerForm->blurbLabel.caption(), "A sheep farmer turned finance minister.");

		// Each new choice types the blurb from its start again.
		for (int tick = 0; tick < 5; ++tick) playerForm->blurbTimerTimer();
		EXPECT_EQ(playerForm->getBlurbPosition(), 5);
		clickOn(*playerForm, playerForm->okButton);
		// The position had reached 5 after five ticks. Moving to slot 1 loads another candidate,
		// so it returns to 0 with the timer running.
		EXPECT_EQ(playerForm->getBlurbPosition(), 0);
		EXPECT_TRUE(playerForm->timer().enabled());
		EXPECT_EQ(playerForm->partyGoalLabel.caption(),
		          "Party goal for this election: Win a Minority Government, with at least 30% Nationally");
		clickOn(*playerForm, playerForm->okButton);
		// A party without a goal shows none.
		EXPECT_EQ(playerForm->partyGoalLabel.caption(), "");
		// Back keeps the earlier choice.
		clickOn(*playerForm, playerForm->backButton);
		// Two steps back lead from slot 2 through slot 1 to slot 0, where Voss must still be
		// chosen rather than the party's first candidate.
		clickOn(*playerForm, playerForm->backButton);
		EXPECT_EQ(playerForm->getCurrentSlot(), 0);
		EXPECT_EQ(playerForm->candidateNameLabel.caption(), " Edric Voss");
		clickOn(*playerForm, playerForm->cancelButton);
	});
	// Without a French debate no bonus is shown.
	replace("scenarios/quellmark/scenario.kvx", "French\n", "English\n");
	showFor({"human", "computer", "computer", "computer"}, [&] {
		EXPECT_EQ(playerForm->debatingLabel.caption().rfind("Debating: ", 0), 0u);
		EXPECT_EQ(playerForm->debatingLabel.caption().find("French"), std::string::npos);
		EXPECT_EQ(playerForm->fundsLabel.caption().find("Funds: \x80 "), 0u);
		clickOn(*playerForm, playerForm->cancelButton);
	});
	EXPECT_TRUE(messages.empty());
}

// Each damaged party or candidate file, put into the scenario or into the player's copy of it, is
// refused under the name of the file read, and the window stays usable.
void CandidateWindow::refusesEachDamagedChoice(Damage where) {
	const std::string parties = "scenarios/quellmark/parties/";
	const std::string halloran = parties + "candidates/lantern_halloran.txt";
	struct Case {
		std::string file, from, to;
		const char* said; // in the message
		bool otherCandidateWorks;
	};
	// The flag is false where the party file itself is damaged, since then no candidate of that
	// party can be reached. Damage to Halloran's file leaves Voss usable. In the crusaders case
	// the inserted @end closes the section early, so the next line, plenty, is read as the funds
	// and refused.
	const Case cases[] = {
	    {parties + "lantern.txt", "@candidates\nlantern_halloran.txt\nlantern_voss.txt\n@end", "@candidates\n@end",
	     "lantern.txt, line 7: the party lists no candidate", false},
	    {parties + "lantern.txt", "@candidates\n", "@candidate\n", "lantern.txt: the required line \"@candidates\"",
	     false},
	    {halloran, "@running mates\nrm_lantern_keel.txt\nrm_lantern_amory.txt\n@end", "@running mates\n@end",
	     "lantern_halloran.txt, line 40: the candidate lists no running mate", true},
	    {halloran, "rm_lantern_keel.txt", "rm_nobody.txt", "lantern_halloran.txt, line 41: the running mate's file",
	     true},
	    {halloran, "@candidate blurb", "@blurb", "lantern_halloran.txt: the required line \"@candidate blurb\"", true},
	    {halloran, "@crusaders\nOona Brack", "@crusaders\nOona Brack\n@end\nplenty", "the funds 'plenty'", true},
	    {halloran, "\n54\n", "\nfifty\n", "lantern_halloran.txt, line 8: the age 'fifty'", true},
	    {halloran, "Lessmoor\n-1\n", "Lessmoor\nless\n", "lantern_halloran.txt, line 67: a regional bonus 'less'", true},
	    {halloran, "lantern_halloran_small.bmp", "../../../elsewhere.bmp", "lantern_halloran.txt, line 5:", true},
	    {parties + "lantern.txt", "@incumbent\n", "@incumbency\n", "lantern.txt: the required line \"@incumbent\"",
	     false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.to);
		// Sets the scenario up afresh for each case, so that the text to be replaced is there and
		// the damage of the previous case does not cause the refusal.
		addScenario("quellmark");
		const std::string named = damage(where, c.file, c.from, c.to);
		// The fixture collects messages across showings; without clearing, messages[0] and the
		// count below would include those of earlier cases.
		messages.clear();
		const int result = showFor({"human", "computer", "computer", "off"}, [&] {
			answerMessage();
			clickOn(*playerForm, playerForm->okButton);
			// A refused OK must neither advance the slot nor set a modal result, which would close
			// the window.
			EXPECT_EQ(playerForm->getCurrentSlot(), 0);
			EXPECT_EQ(playerForm->modalResult(), 0);
			if (c.otherCandidateWorks) {
				// Voss is picked in place of the damaged Halloran, and OK then reaches slot 1
				// without a second message.
				answerPicker(1, true);
				clickOn(*playerForm, playerForm->loadPlayerButton);
				clickOn(*playerForm, playerForm->okButton);
				EXPECT_EQ(playerForm->getCurrentSlot(), 1);
			} else {
				// No list to pick from: a message instead of an empty picker.
				answerMessage();
				clickOn(*playerForm, playerForm->loadPlayerButton);
			}
			clickOn(*playerForm, playerForm->cancelButton);
		});
		EXPECT_EQ(result, kResultCancel);
		ASSERT_EQ(messages.size(), c.otherCandidateWorks ? 1u : 2u);
		EXPECT_NE(messages[0].find(c.said), std::string::npos) << messages[0];
		expectNamesTheFileRead(messages[0], c.file, named);
		if (!c.otherCandidateWorks) {
			EXPECT_NE(messages[1].find("no candidates to choose from"), std::string::npos);
		}
		// A player's copy left behind would be read in the next case too. When the damage went
		// into the scenario itself there may be no such folder, and remove_all accepts that.
		std::filesystem::remove_all(playerDataPath("scenarios"));
	}
}

TEST_F(CandidateWindow, AChoiceTheGameCouldNotLoadIsRefusedAndTheWindowStaysUsable) {
	refusesEachDamagedChoice(Damage::InScenario);
}

TEST_F(CandidateWindow, AChoiceFromADamagedPlayersCopyIsRefusedUnderTheCopysName) {
	refusesEachDamagedChoice(Damage::InPlayersCopy);
}

// The whole choice as the start window makes it, from the scenario window to a built game.
TEST_F(CandidateWindow, TheChoicesOfBothWindowsBuildTheGame) {
	auto scenarioForm = std::make_unique<TselectScenarioForm>(*playerForm, background);
	testhook::answerNext([&](const testhook::ModalRequest&) {
		// Corrandel First off; the computer plays hard.
		clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]);
		clickOn(*scenarioForm, *scenarioForm->playerTypeButton[3]);
		clickOn(*scenarioForm, scenarioForm->computerDifficultyMediumButton);
		clickOn(*scenarioForm, scenarioForm->fogOfWarButton);
		// Leaving the candidate window by Cancel keeps the scenario window open.
		testhook::answerNext([&](const testhook::ModalRequest&) {
			clickOn(*playerForm, playerForm->cancelButton);
			return testhook::ModalAnswer{};
		});
		clickOn(*scenarioForm, scenarioForm->okButton);
		EXPECT_EQ(scenarioForm->modalResult(), 0);
		testhook::answerNext([&](const testhook::ModalRequest&) {
			// Queued ahead of the load button, whose picker waits for it. Index 1 makes Voss the
			// human's candidate, and the three OKs then confirm the three playing parties, the
			// last one closing the candidate window.
			answerPicker(1, true);
			clickOn(*playerForm, playerForm->loadPlayerButton);
			for (int party = 0; party < 3; ++party) clickOn(*playerForm, playerForm->okButton);
			return testhook::ModalAnswer{};
		});
		// With the candidates confirmed, this OK also closes the scenario window, so the outer
		// showModal returns kResultOk.
		clickOn(*scenarioForm, scenarioForm->okButton);
		return testhook::ModalAnswer{};
	});
	ASSERT_EQ(scenarioForm->showModal(), kResultOk);

	const NewGameChoices choices = scenarioForm->getNewGameChoices();
	EXPECT_EQ(choices.folder, "quellmark/");
	EXPECT_EQ(choices.slotTypes, (LineList{"human", "computer", "computer", "off"}));
	EXPECT_EQ(choices.partyFiles, kPartyFiles);
	// Voss stands first because he was picked; the other two parties keep the candidate offered to
	// them, and the slot that is off holds "None".
	EXPECT_EQ(choices.candidateFiles,
	          (LineList{"lantern_voss.txt", "ploughshare_dunmore.txt", "tidewater_sorrel.txt", "None"}));
	EXPECT_EQ(choices.runningMateChoices, (std::vector<int>{0, 0, 0, 0}));
	EXPECT_EQ(choices.difficulty, 2);
	EXPECT_EQ(choices.regionalism, 1);
	EXPECT_EQ(choices.economy, 1);
	EXPECT_EQ(choices.spies, 1);
	EXPECT_EQ(choices.fogOfWar, 0);
	EXPECT_EQ(choices.primaries + choices.dynamism + choices.omniscient, 0);

	// Has to exist before buildGame runs, so that an error raised while loading is captured and
	// its text can explain a null game.
	ErrorBoxCapture boxes;
	const std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
	// Four slots give three players, because the party that is off gets none. Player numbers still
	// match the slots here, as only the last slot is off.
	ASSERT_EQ(game->getNumPlayers(), 3);
	const President& leader = game->getPlayer(0)->getPresident();
	EXPECT_EQ(leader.getLastName(), "Voss");
	EXPECT_EQ(game->getPlayer(0)->computer, 0);
	EXPECT_EQ(game->getPlayer(1)->computer, 1);
	EXPECT_EQ(game->getPlayer(2)->getPresident().getPartyName(), "Tidewater League");
}

} // namespace
