// The parties window on a running shipped-scenario game: paging through the parties, what a rival's
// page hides until a spy is in place, planting and cancelling spies, coalition offers charged and
// taken back, the refusals, and what the day then makes of the orders.

#include "campaign/Player.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "foundation/Quilmo_general_functions.h"
#include "tests/mainwindow/Dialogs_fixture.h"

#include <algorithm>
#include <stdexcept>

using namespace gui;

namespace {

class PartiesWindow : public MainWindowDialogTest {
protected:
	Game& startWithSpies() {
		NewGameChoices choices = defaultNewGameChoices("calvennia/");
		choices.spies = 1;
		Game& game = startGame(choices);
		own = game.getCurrentPlayerIndex();
		rival = own == 0 ? 1 : 0;
		return game;
	}

	// The window as the players command shows it, without a modal loop, so that the test clicks in it.
	std::unique_ptr<TplayersInfoForm> openWindow() {
		auto window = std::make_unique<TplayersInfoForm>(*form);
		window->show();
		return window;
	}

	// The rivals outside any coalition: the scenario starts two of its parties as partners.
	std::vector<int> freeParties(const Game& game) const {
		std::vector<int> parties;
		for (int party = 0; party < game.getNumPlayers(); ++party)
			if (party != own && !game.getPlayer(party)->isInCoalition(game.getNumPlayers())) parties.push_back(party);
		// Every test needs two of them; the page would never turn up for a party that is not there.
		if (parties.size() < 2) throw std::logic_error("fewer than two parties outside a coalition");
		return parties;
	}

	static void showParty(TplayersInfoForm& window, int party) {
		while (window.getShownPlayer() != party) window.nextPlayerButtonClick();
	}

	bool summaryHas(const Player& player, const std::string& text) const {
		return std::find(player.turnSummary.begin(), player.turnSummary.end(), text) != player.turnSummary.end();
	}

	// Ends the turn of the only human party: the day runs and the next turn opens.
	void runDay() {
		answerEveryWindow([](gui::Form&) { return gui::kResultOk; });
		form->doneButtonClick();
		gui::testhook::clearAnswers();
	}

	int own = 0;
	int rival = 1;
};

// From the main window's button the window opens on the own page: the own skills with their
// progress, no spy or coalition button, the own relations row in grey only. Next and previous visit
// every party and wrap at both ends.
TEST_F(PartiesWindow, PagesThroughEveryParty) {
	Game& game = startWithSpies();
	const int parties = game.getNumPlayers();
	std::vector<int> visited;
	answerWindow<TplayersInfoForm>([&](TplayersInfoForm& window) {
		EXPECT_EQ(window.getShownPlayer(), own);
		const President& leader = game.getPlayer(own)->getPresident();
		EXPECT_EQ(window.label("partyNameLabel").caption(), leader.getPartyName());
		EXPECT_EQ(window.label("issueFamiliarityLabel").caption(),
		          "Issue Familiarity: " + std::to_string(leader.getIssueFamiliarity(0)) + ", " +
		              std::to_string(leader.getIssueFamiliarityProgress()) + "/100");
		EXPECT_EQ(window.label("humanComputerLabel").caption(), "Human");
		EXPECT_FALSE(window.createSpyButton.isShown());
		EXPECT_FALSE(window.offerCoalitionButton.isShown());
		const int ownRow = own % TplayersInfoForm::kRelationRows;
		EXPECT_EQ(window.relationCells[size_t(ownRow)][0]->font.colour, 0x808080u);
		EXPECT_EQ(window.relationCells[size_t(ownRow)][1]->caption(), "");
		savePicture(window.backBuffer(), "parties_window_own");
		for (int i = 0; i < parties; ++i) {
			click(window, window.nextPlayerButton);
			visited.push_back(window.getShownPlayer());
		}
		click(window, window.previousPlayerButton);
		visited.push_back(window.getShownPlayer());
		showParty(window, rival);
		EXPECT_EQ(window.label("humanComputerLabel").caption(), "Computer - Easy");
		EXPECT_TRUE(window.createSpyButton.isShown());
		EXPECT_EQ(window.relationCells[size_t(own % 4)][1]->caption(),
		          std::to_string(game.getPlayer(rival)->getRelations(own)));
		savePicture(window.backBuffer(), "parties_window");
		click(window, window.doneImage);
	});
	click(*form, form->at("playersButton"));
	std::vector<int> expected;
	for (int i = 1; i <= parties; ++i) expected.push_back((own + i) % parties);
	expected.push_back((own + parties - 1) % parties);
	EXPECT_EQ(visited, expected);
}

// Four relation rows a page: the down arrow shows while parties lie below, the up arrow once the
// table has moved.
TEST_F(PartiesWindow, TheRelationsTablePagesByFour) {
	Game& game = startWithSpies();
	ASSERT_GT(game.getNumPlayers(), 4);
	auto window = openWindow();
	EXPECT_FALSE(window->upButton.isShown());
	EXPECT_TRUE(window->downButton.isShown());
	click(*window, window->downButton);
	EXPECT_EQ(window->getScrollOffset(), 4);
	EXPECT_TRUE(window->upButton.isShown());
	EXPECT_EQ(window->downButton.isShown(), game.getNumPlayers() > 8);
	EXPECT_EQ(window->relationCells[0][0]->caption(), game.getPlayer(4)->abbreviation);
	EXPECT_EQ(window->relationCells[size_t(game.getNumPlayers() - 4)][0]->caption(), "");
	click(*window, window->upButton);
	EXPECT_EQ(window->getScrollOffset(), 0);
}

// A rival's skills stay hidden until a spy is in place; a spy in creation is cancelled by the
// second click, three spies are the most, and the day charges the spy and tries to get it in.
TEST_F(PartiesWindow, SpiesArePlantedAndCancelled) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	SpiesBox& spies = viewer.getSpies();
	auto window = openWindow();
	showParty(*window, rival);
	EXPECT_EQ(window->label("issueFamiliarityLabel").caption(), "Issue Familiarity: (need a spy)");
	EXPECT_EQ(window->label("debatingLabel").caption(), "Debating Skill: (need a spy)");

	click(*window, window->createSpyButton);
	const std::string cost = game.getCurrencySymbol() + " " + formatThousands(spies.getSpyCost(0)) + "/turn";
	EXPECT_EQ(window->spyLabels[0]->caption(), "Spy: 1% chance of infiltration, " + cost);
	EXPECT_EQ(window->label("issueFamiliarityLabel").caption(), "Issue Familiarity: (need a spy)");
	answerMessage(gui::kResultNo);
	click(*window, window->createSpyButton);
	EXPECT_EQ(spies.getNumSpiesOnTarget(rival), 1);
	answerMessage(gui::kResultYes);
	click(*window, window->createSpyButton);
	EXPECT_EQ(spies.getNumSpiesOnTarget(rival), 0);
	EXPECT_EQ(window->spyLabels[0]->caption(), "");

	// Two spies in place show the rival's skills; a third is made by the button, and once it is in
	// too, a fourth is refused.
	for (int n = 0; n < 2; ++n) {
		spies.addSpy(rival);
		while (spies.isSpyBeingCreated(n)) spies.attemptInfiltration(n);
	}
	window->fillPlayer();
	const President& leader = game.getPlayer(rival)->getPresident();
	EXPECT_EQ(window->label("debatingLabel").caption(), "Debating Skill: " + std::to_string(leader.getDebating()) +
	                                                         ", " + std::to_string(leader.getDebatingProgress()) +
	                                                         "/100");
	EXPECT_EQ(window->spyLabels[0]->caption(), "Spy: " + cost + ", 1% chance caught per turn");
	click(*window, window->createSpyButton);
	EXPECT_EQ(window->spyLabels[2]->caption(), "Spy: 1% chance of infiltration, " + cost);
	answerMessage(gui::kResultNo);
	click(*window, window->createSpyButton);
	EXPECT_EQ(spies.getNumSpiesOnTarget(rival), 3);
	while (spies.isSpyBeingCreated(2)) spies.attemptInfiltration(2);
	answerMessage();
	click(*window, window->createSpyButton);
	EXPECT_EQ(spies.getNumSpiesOnTarget(rival), 3);
	EXPECT_EQ(messages, (std::vector<std::string>{"Are you sure you want to cancel spy creation?",
	                                              "Are you sure you want to cancel spy creation?",
	                                              "Are you sure you want to cancel spy creation?",
	                                              "You cannot create any more spies for this player."}));
}

// The day acts on a spy being made: it pays for the spy and tries to get it in, reporting success
// or the spy's capture in the party's turn summary.
TEST_F(PartiesWindow, TheDayRunsTheSpy) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	{
		auto window = openWindow();
		showParty(*window, rival);
		click(*window, window->createSpyButton);
	}
	ASSERT_EQ(viewer.getSpies().getNumSpies(), 1);
	runDay();
	const SpiesBox& spies = viewer.getSpies();
	if (spies.getNumSpies() == 0) {
		EXPECT_TRUE(summaryHas(viewer, "One of our spies has been caught!"));
	} else if (spies.isSpyBeingCreated(0)) {
		EXPECT_GT(spies.getSpyInfiltrationChance(0), 1);
	} else {
		EXPECT_TRUE(summaryHas(viewer, "Our spy has infiltrated our opponent's headquarters!"));
	}
}

// An offer costs 2 CP and is withdrawn for them within the turn; while it stands no other offer can
// be made; without 2 CP left nothing is offered. The computer party answers at night.
TEST_F(PartiesWindow, CoalitionOffersAreChargedAndTakenBack) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	HQ& hq = viewer.getHQ();
	hq.cpCapacity = 10;
	hq.cpUsed = 0;
	const int other = freeParties(game)[1];
	rival = freeParties(game)[0];
	const std::string party = game.getPlayer(rival)->getPresident().getPartyName();
	auto window = openWindow();
	showParty(*window, rival);
	EXPECT_TRUE(window->offerCoalitionButton.isShown());

	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(hq.cpUsed, 2);
	EXPECT_EQ(viewer.getChangeInCoalition(rival), 1);
	EXPECT_EQ(window->offerCoalitionLabel.caption(), "Offering ...");
	EXPECT_EQ(window->offerCoalitionLabel.left + window->offerCoalitionLabel.width,
	          window->offerCoalitionButton.left - 9);

	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(hq.cpUsed, 0);
	EXPECT_EQ(viewer.getChangeInCoalition(rival), 0);
	EXPECT_EQ(window->offerCoalitionLabel.caption(), "");

	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	showParty(*window, other);
	answerMessage();
	click(*window, window->offerCoalitionButton);
	showParty(*window, rival);
	answerMessage(gui::kResultNo);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(viewer.getChangeInCoalition(rival), 1);
	EXPECT_EQ(viewer.getChangeInCoalition(other), 0);
	EXPECT_EQ(hq.cpUsed, 2);

	hq.cpUsed = hq.cpCapacity;
	showParty(*window, other);
	answerMessage();
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(hq.cpUsed, hq.cpCapacity);
	EXPECT_EQ(messages,
	          (std::vector<std::string>{
	              "Offer formal coalition with the " + party + " party? (Costs 2 CPs.)",
	              "Remove offer of formal coalition with the " + party + " party?",
	              "Offer formal coalition with the " + party + " party? (Costs 2 CPs.)",
	              "You are already making another coalition offer. Withdraw your other coalition offer first.",
	              "Remove offer of formal coalition with the " + party + " party?",
	              "Not enough CPs available! You need 2 CPs to offer or withdraw from a coalition."}));
	window.reset();

	// The computer party accepts the offer of the best party outside a coalition when its score is at
	// least 0.25. Every other party is put in a coalition, so the offering party is the best one; with
	// relations of 100 (+0.25 on 0.5) and the same platform (no distance), the seat term (at least
	// -0.1) and the share term (at least -0.2) leave it at 0.45 or more.
	ASSERT_EQ(game.getPlayer(rival)->computer, 1);
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		if (party == own || party == rival || game.getPlayer(party)->isInCoalition(game.getNumPlayers()))
			continue;
		for (int partner = 0; partner < game.getNumPlayers(); ++partner)
			if (partner != own && partner != rival && partner != party) {
				game.getPlayer(party)->setCoalitionPartner(partner, 1);
				break;
			}
		ASSERT_TRUE(game.getPlayer(party)->isInCoalition(game.getNumPlayers())) << party;
	}
	game.getPlayer(rival)->setRelations(own, 100);
	for (int issue = 0; issue < 18; ++issue)
		game.getPlayer(rival)->setPlatformPosition(issue, viewer.getPresident().getPlatformPosition(issue));
	hq.cpUsed = 2;
	runDay();
	EXPECT_EQ(viewer.getChangeInCoalition(rival), 0);
	EXPECT_TRUE(viewer.isCoalitionPartner(rival));
	EXPECT_TRUE(game.getPlayer(rival)->isCoalitionPartner(own));
	// No refusal is told.
	const NewsBox& news = game.getNewsBox();
	const std::string refused = game.getPlayer(rival)->getPresident().getLastName() + " Refuses " +
	                            viewer.getPresident().getLastName() + " Coalition Offer";
	for (int story = 0; story < news.getNumStories(); ++story)
		EXPECT_NE(news.getHeadline(story), refused);
}

// Partners see the check mark on the coalition button, and the button offers to withdraw; the
// other party's coalition stops a new offer.
TEST_F(PartiesWindow, PartnersAreMarkedAndMayWithdraw) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	viewer.getHQ().cpCapacity = 10;
	viewer.getHQ().cpUsed = 0;
	const std::vector<int> free = freeParties(game);
	rival = free[0];
	viewer.setCoalitionPartner(rival, 1);
	game.getPlayer(rival)->setCoalitionPartner(own, 1);
	auto window = openWindow();
	showParty(*window, rival);
	EXPECT_EQ(window->offerCoalitionButton.tag, 1);
	const Placeholder& button = window->offerCoalitionButton;
	const Bitmap& mark = window->checkmarkImage.picture;
	// The tick's middle stroke, right-aligned on the button.
	EXPECT_EQ(window->backBuffer().pixel(button.left + button.width - mark.width() - 1 + 8,
	                                     button.top + 4 + 10),
	          mark.pixel(8, 10));
	EXPECT_EQ(window->relationCells[size_t(own % 4)][3]->caption(), "C");
	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(viewer.getChangeInCoalition(rival), -1);
	EXPECT_EQ(window->offerCoalitionLabel.caption(), "Withdrawing ...");
	EXPECT_EQ(viewer.getHQ().cpUsed, 2);
	const int third = free[1];
	showParty(*window, third);
	answerMessage();
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(messages.back(), "You are already in another coalition. Withdraw from your other coalition first.");
	EXPECT_EQ(viewer.getChangeInCoalition(third), 0);
}

// Mended: a move still pending from an earlier day was not charged again that night, so taking it
// back then gives no points back (it gave two it had never taken). A human party that no longer gets
// a turn is never asked, so an offer to it stays pending.
TEST_F(PartiesWindow, AnOfferCarriedIntoTheNextDayIsTakenBackWithoutRefund) {
	MainWindow::startGame(twoHumans());
	Game& game = *form->getGame();
	own = game.getCurrentPlayerIndex();
	const int human = game.getNextHumanPlayer(own);
	ASSERT_NE(human, own);
	Player& viewer = *game.getCurrentPlayer();
	// The scenario starts the second human party in a coalition, which would refuse the offer.
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		game.getPlayer(human)->setCoalitionPartner(party, 0);
		game.getPlayer(party)->setCoalitionPartner(human, 0);
	}
	{
		auto window = openWindow();
		showParty(*window, human);
		answerMessage(gui::kResultYes);
		click(*window, window->offerCoalitionButton);
	}
	ASSERT_EQ(viewer.getChangeInCoalition(human), 1);
	game.getPlayer(human)->outOfRace = 1;
	runDay();
	ASSERT_EQ(game.getCurrentPlayer(), &viewer);
	ASSERT_EQ(viewer.getChangeInCoalition(human), 1);
	HQ& hq = viewer.getHQ();
	hq.cpUsed = 3;
	auto window = openWindow();
	showParty(*window, human);
	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(viewer.getChangeInCoalition(human), 0);
	EXPECT_EQ(hq.cpUsed, 3);
	// Offered again today, it is refunded today.
	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(hq.cpUsed, 5);
	answerMessage(gui::kResultYes);
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(hq.cpUsed, 3);
}

// A game saved and loaded again on the day of an offer still knows the offer was charged that day:
// taking it back gives the 2 CP back. The knowledge rides in the save layout's spare integer of the
// party, which an older save holds at 0, so such a save loads and gives nothing back.
TEST_F(PartiesWindow, AnOfferTakenBackAfterASaveOnItsDayIsRefunded) {
	TempDir dir;
	Game& started = startWithSpies();
	Player& before = *started.getCurrentPlayer();
	before.getHQ().cpCapacity = 10;
	before.getHQ().cpUsed = 1;
	rival = freeParties(started)[0];
	{
		auto window = openWindow();
		showParty(*window, rival);
		answerMessage(gui::kResultYes);
		click(*window, window->offerCoalitionButton);
	}
	ASSERT_EQ(before.getHQ().cpUsed, 3);
	const std::string file = dir.file("offer.sav");
	gui::testhook::answerNextFile(file);
	answerMessage(gui::kResultOk);
	form->saveGame();

	// What an older build wrote: the same game with the party's spare integer at 0.
	const std::string older = dir.file("older.sav");
	before.coalitionMovesChargedToday = 0;
	gui::testhook::answerNextFile(older);
	answerMessage(gui::kResultOk);
	form->saveGame();

	for (const auto& [path, refund] : {std::pair(file, true), std::pair(older, false)}) {
		SCOPED_TRACE(path);
		gui::testhook::answerNextFile(path);
		ASSERT_EQ(form->loadGame(), 1);
		Game& loaded = *form->getGame();
		Player& viewer = *loaded.getCurrentPlayer();
		ASSERT_EQ(viewer.getChangeInCoalition(rival), 1);
		ASSERT_EQ(viewer.getHQ().cpUsed, 3);
		auto window = openWindow();
		showParty(*window, rival);
		answerMessage(gui::kResultYes);
		click(*window, window->offerCoalitionButton);
		EXPECT_EQ(viewer.getChangeInCoalition(rival), 0);
		EXPECT_EQ(viewer.getHQ().cpUsed, refund ? 1 : 3);
	}
}

// Mended: the own page and a scenario without offers hide the coalition button, and its handler
// does nothing there either, rather than let the party court itself for 2 CP.
TEST_F(PartiesWindow, NoCoalitionMoveOnTheOwnPage) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	auto window = openWindow();
	const int used = viewer.getHQ().cpUsed;
	window->offerCoalitionButtonClick();
	window->createSpyButtonClick();
	EXPECT_EQ(viewer.getChangeInCoalition(own), 0);
	EXPECT_EQ(viewer.getHQ().cpUsed, used);
	EXPECT_EQ(viewer.getSpies().getNumSpies(), 0);
	EXPECT_TRUE(messages.empty());
}

// The platform icon opens the platform window on the party shown, read-only for a rival.
TEST_F(PartiesWindow, ThePlatformIconShowsTheShownPartysPlatform) {
	Game& game = startWithSpies();
	auto window = openWindow();
	showParty(*window, rival);
	bool opened = false;
	answerWindow<TplatformForm>([&](TplatformForm& platform) {
		opened = true;
		EXPECT_EQ(platform.playerIndex, rival);
		EXPECT_EQ(platform.regionIndex, form->selectedRegion);
		EXPECT_FALSE(platform.increaseButtons[0]->isShown());
		const President& leader = game.getPlayer(rival)->getPresident();
		EXPECT_EQ(platform.playerNameLabel.caption(), leader.getFirstName() + " " + leader.getLastName() + "'s platform.");
		click(platform, platform.doneImage);
	});
	click(*window, window->platformButton);
	EXPECT_TRUE(opened);
}

// Mended: without its background picture the window says which file is missing and still works.
TEST_F(PartiesWindow, AMissingBackgroundIsNamedAndTheWindowWorks) {
	startWithSpies();
	form->backgroundGraphicsFolder = "graphics/scenario-specific/no-such-folder/";
	answerMessage();
	auto window = openWindow();
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_NE(messages[0].find("no-such-folder/players-info.bmp"), std::string::npos) << messages[0];
	click(*window, window->nextPlayerButton);
	EXPECT_EQ(window->getShownPlayer(), (own + 1) % form->getGame()->getNumPlayers());
	EXPECT_TRUE(window->backgroundImage.picture.empty());
}

// The energy bar: navy from 50, red below, a 2-pixel stub at 0.
TEST_F(PartiesWindow, TheEnergyBarTurnsRedBelowFifty) {
	Game& game = startWithSpies();
	President& leader = game.getCurrentPlayer()->getPresident();
	struct Case {
		int energy;
		gui::Colour colour;
		int width;
	};
	const Case cases[] = {{50, gui::kNavy, 31}, {49, 0x0000FF, 30}, {0, 0x0000FF, 2}, {100, gui::kNavy, 64}};
	auto window = openWindow();
	for (const Case& c : cases) {
		leader.setEnergy(c.energy);
		window->fillPlayer();
		window->redraw();
		EXPECT_EQ(window->frontShape0.width, c.width) << c.energy;
		EXPECT_EQ(window->backBuffer().pixel(window->frontShape0.left, window->frontShape0.top + 9), c.colour)
		    << c.energy;
		EXPECT_EQ(window->label("energyLabel").caption(), std::to_string(c.energy) + "/100");
	}
}

// A euro scenario shows the euro icon by the funds, any other the dollar icon. Where the debates are
// held in two languages the French bonus has a line of its own under the debating skill; elsewhere
// the debating line moves down 8 pixels into the free space. The incumbent line follows the party.
TEST_F(PartiesWindow, TheCurrencyIconTheFrenchLineAndTheIncumbencyFollowTheScenario) {
	struct Case {
		const char* scenario;
		bool euro, french;
	};
	// The main scenario counts in C$ and holds its second debate in French; the other counts in
	// euros and debates in English only.
	for (const Case& c : {Case{"calvennia/", false, true}, Case{"orvandel/", true, false}}) {
		Game& game = startGame(defaultNewGameChoices(c.scenario));
		Player& viewer = *game.getCurrentPlayer();
		auto window = openWindow();
		EXPECT_EQ(window->placeholders["fundsEuroButton"].isShown(), c.euro) << c.scenario;
		EXPECT_EQ(window->placeholders["fundsButton"].isShown(), !c.euro) << c.scenario;
		const std::string french = window->label("frenchDebateBonusLabel").caption();
		const int buttonTop = window->placeholders["debatingSkillsButton"].top;
		if (c.french) {
			EXPECT_EQ(french.rfind("(French bonus: ", 0), 0u) << french;
			EXPECT_EQ(window->label("debatingLabel").top, buttonTop);
		} else {
			EXPECT_EQ(french, "");
			EXPECT_EQ(window->label("debatingLabel").top, buttonTop + 8);
		}
		viewer.incumbent = 1;
		window->fillPlayer();
		EXPECT_EQ(window->label("incumbentPartyLabel").caption(), "(Incumbent Party)");
		viewer.incumbent = 0;
		window->fillPlayer();
		EXPECT_EQ(window->label("incumbentPartyLabel").caption(), "(Not Incumbent Party)");
	}
}

// A party already in a coalition with another is not offered one: the player is told to try a party
// outside any coalition, and nothing is charged or offered.
TEST_F(PartiesWindow, NoOfferToAPartyInAnotherCoalition) {
	Game& game = startWithSpies();
	Player& viewer = *game.getCurrentPlayer();
	viewer.getHQ().cpCapacity = 10;
	viewer.getHQ().cpUsed = 0;
	const std::vector<int> free = freeParties(game);
	const int first = free[0], second = free[1];
	game.getPlayer(first)->setCoalitionPartner(second, 1);
	game.getPlayer(second)->setCoalitionPartner(first, 1);
	ASSERT_FALSE(viewer.isInCoalition(game.getNumPlayers()));
	auto window = openWindow();
	showParty(*window, first);
	answerMessage();
	click(*window, window->offerCoalitionButton);
	EXPECT_EQ(messages, (std::vector<std::string>{
	                        "This party is already in another coalition. Try another party that isn't in a coalition."}));
	EXPECT_EQ(viewer.getChangeInCoalition(first), 0);
	EXPECT_EQ(viewer.getHQ().cpUsed, 0);
}

} // namespace
