/*
 * Checks what a Game holds once it is built from a setup, and what its lookups, turn order and
 * campaign start do with it. Most tests adjust the fixture's setup, call build() and then read the
 * result back through the game's getters. The boxes recorded by the fixture show which problems
 * were reported, so many tests also count them. The money scale is global state: tests that change
 * it do so before build() and put it back to 1 straight after.
 */
#include "engine/Game.h"

#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace test_game;

namespace {
// An endorsers file of three blocks: the second lacks its "@pp_effect" line, the third has an empty
// name, whose line the cleaning dropped.
LineList endorserLines() {
	// In the first block "-1" stands for every region, and the sub-block after it names two
	// regions that share one pair of values, so the order of the sub-blocks matters to the
	// expected results.
	return {"@endorser", "@name", "Teachers Union", "@date_endorses", "2026", "9", "20", "@pp_effect", "7",
	        "@initial_state", "decided", "@party_favoured", "Party 3", "@monetary_bonus", "500",
	        "@regions_affect", "@region", "@region_name", "-1", "@regional_momentum_affect", "1",
	        "@regional_footsoldiers_affect", "0", "@region", "@region_name", "Region 1", "Region 2",
	        "@regional_momentum_affect", "2", "@regional_footsoldiers_affect", "3", "@end_regions_affect",
	        "@issue_name", "Issue 5", "@issue_position", "2", "@blurb", "Schools first", "@endorser_national", "1",
	        "@endorser_regional", "@end endorser_regional",
	        // The second endorser's keywords must not be taken from anywhere else.
	        "@endorser", "@name", "Farmers", "@date_endorses", "variable", "@initial_state", "open",
	        "@party_favoured", "none", "@monetary_bonus", "0", "@regions_affect", "@end_regions_affect",
	        "@issue_name", "-1", "@issue_position", "3", "@blurb", "Fields", "@endorser_national", "0",
	        "@endorser_regional", "Region 0",
	        "@endorser", "@name", "@date_endorses", "variable", "@pp_effect", "4", "@initial_state", "leaning",
	        "@party_favoured", "Party 0", "@monetary_bonus", "0", "@regions_affect", "@end_regions_affect",
	        "@issue_name", "-1", "@issue_position", "3", "@blurb", "Anonymous", "@endorser_national", "0",
	        "@endorser_regional", "Region 0"};
}

// The number of offers is read from the second line of the saved form, so this depends on the save
// layout of the endorser offers.
int savedOfferCount(const Player& player) {
	LineList lines;
	player.getEndorserOffers().save(lines);
	return std::stoi(lines[1]);
}
} // namespace

TEST_F(GameFixture, ANewGameHoldsTheScenarioWithoutThePartiesThatSitOut) {
	// The scale has to be in force while the game is built, since the activity costs are checked
	// as already scaled. It is reset before the first check, so a failing assertion cannot leave
	// it set for later tests.
	setMoneyScale(3);
	setup.players[0]->getPresident().getTopicBonuses().setValue(7, 3);
	setup.players[0]->getPresident().getTopicBonuses().setValue(12, 2);
	// Topics 5 and 12 tie at 2 behind topic 7 at 3. The higher one is set first, so the order of
	// setting cannot pass for the tie rule.
	setup.players[0]->getPresident().getTopicBonuses().setValue(5, 2);
	auto game = build();
	setMoneyScale(1);

	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(game->getNumPlayers(), 3);
	// No player has the turn yet, but the current player still resolves to player 0; code that
	// needs to know whether a turn is running must look at the index.
	EXPECT_EQ(game->getCurrentPlayerIndex(), -1);
	EXPECT_EQ(game->getCurrentPlayer(), game->getPlayer(0));
	EXPECT_EQ(game->getToday(), game->getStartDate());
	EXPECT_EQ(game->getCampaignLength(), 30);
	EXPECT_EQ(game->getScenarioTitle(), "Testland Votes");
	EXPECT_EQ(game->getCurrencySymbol(), "$");
	EXPECT_EQ(game->getPollWeekday(), 1);

	// The country lines up with the players: Party 3 plays in slot 2 and keeps its own candidates.
	const Country& country = game->getCountry();
	ASSERT_EQ(country.getNumRegions(), kRegions);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			// The candidates go by the party's number in the scenario, 3, and not by its slot, 2.
			// In region 0, riding 1 gives (3 + 1 + 0) % 4 = 0 and so "none", while riding 0 gives
			// 3 and a candidate. Using the slot here would shift the gaps.
			const bool running = (3 + riding + region) % 4 != 0;
			EXPECT_EQ(country.getElectorate(region).getCandidateName("Party 3", riding),
			          running ? "Candidate 3-" + std::to_string(riding) : "none");
		}

	for (int party = 0; party < game->getNumPlayers(); ++party) {
		Player& player = *game->getPlayer(party);
		EXPECT_EQ(player.getHQ().regionCount, kRegions);
		EXPECT_EQ(player.getHQ().howEstablished, player.howEstablished);
		for (int region = 0; region < kRegions; ++region) {
			EXPECT_EQ(player.getHQ().seatsPerRegion[region], kRidings);
			EXPECT_EQ(player.getRegionInfo(region)->getSeatCount(), kRidings);
			// The last riding is asked for because its box exists only if the region was sized for
			// all of its ridings.
			EXPECT_NE(player.getRegionInfo(region)->getFootSoldiersBox(kRidings - 1), nullptr);
		}
		for (int slot = 0; slot < Theme::kNumSlots; ++slot)
			EXPECT_EQ(player.getTheme().getWhoForSlot(slot), party);
	}
	// The three highest topic bonuses, ties to the lower topic.
	const Theme& theme = game->getPlayer(0)->getTheme();
	// Topic 7 leads with 3; topics 5 and 12 both have 2, so the lower number takes the second
	// slot.
	EXPECT_EQ((std::array{theme.getIssueForSlot(0), theme.getIssueForSlot(1), theme.getIssueForSlot(2)}),
	          (std::array{7, 5, 12}));

	// Initial issue profiles: line j sets topic j.
	for (int topic = 0; topic < Game::kNumIssues; ++topic)
		EXPECT_EQ(country.getIssueProfile().getValue(topic), 1 + topic % 4) << topic;

	ASSERT_EQ(game->getActivityTemplates().size(), 9u);
	EXPECT_EQ(game->getActivityTemplates()[0].name, "Barnstorming");
	EXPECT_EQ(game->getActivityTemplates()[0].moneyCost, 1200) << "400 x money scale 3";
	EXPECT_EQ(game->getActivityTemplates()[2].moneyCost, 3000);

	// No optional file: no fundraising table, events or converter; the built-in ad type; four endorsers.
	EXPECT_FALSE(game->hasFundraisingTable());
	EXPECT_FALSE(game->hasEvents());
	EXPECT_EQ(game->getEvents(), nullptr);
	EXPECT_EQ(game->getEventsOccurred(), nullptr);
	EXPECT_EQ(game->getConverter(), nullptr);
	EXPECT_EQ(game->getAdTypes().getNumAdTypes(), 0);
	EXPECT_EQ(game->getEndorsersBox().getNumEndorsers(), 4);
	// Every player gets one offer entry per endorser, so this count must match the number of
	// endorsers above.
	EXPECT_EQ(savedOfferCount(*game->getPlayer(2)), 4);
	EXPECT_EQ(game->getNewsBox().getNumStories(), 0);
	EXPECT_TRUE(game->getPollHistory().empty());
	EXPECT_TRUE(game->getPreviousElection().empty());
}

TEST_F(GameFixture, OptionalTablesAreKeptAndAFundraisingTableOfAnotherLengthIsReportedOnce) {
	// 90 is the expected length, tried with one line too few and one too many. A wrong length
	// brings a single box, but the table is kept as it came and the game is still built.
	for (int lines : {89, 90, 91}) {
		GameSetup withTables = makeSetup(scenario);
		withTables.hasIssuePositionFundraising = 1;
		withTables.issuePositionFundraising = std::make_unique<LineList>(lines, "3");
		withTables.hasEvents = 1;
		withTables.events = std::make_unique<LineList>(LineList{"@event", "Flood"});
		withTables.previousElectionLines = {"Region 0 riding 0 = Party 1"};
		// The setup is made anew in each round and the boxes are emptied, so the count below
		// belongs to this game alone.
		boxes.clear();
		Game game(std::move(withTables));

		if (lines == 90) {
			EXPECT_EQ(boxes.count(), 0u);
		} else {
			ASSERT_EQ(boxes.count(), 1u) << lines;
			EXPECT_EQ(boxes.boxes()[0].text, "Problem with issue_position_fundraising.kvx");
			EXPECT_EQ(boxes.boxes()[0].title, "error making Game");
		}
		EXPECT_TRUE(game.hasFundraisingTable());
		EXPECT_EQ(game.getFundraisingTable()->size(), static_cast<size_t>(lines)) << "kept unchanged";
		ASSERT_TRUE(game.hasEvents());
		EXPECT_EQ(*game.getEvents(), (LineList{"@event", "Flood"}));
		EXPECT_TRUE(game.getEventsOccurred()->empty());
		EXPECT_EQ(game.getPreviousElection(), LineList{"Region 0 riding 0 = Party 1"});
	}
}

TEST_F(GameFixture, MoreRegionsThanTheTablesHoldIsRefusedAfterTheWarning) {
	// One region above the limit is the smallest setup that must be refused. The box is shown
	// before the exception leaves build(), so both can be observed.
	setup.numRegions = Game::kMaxRegions + 1;
	EXPECT_THROW(build(), FileError);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "too many regions in scenario");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

TEST_F(GameFixture, PlayersAndRegionsAreLookedUpOnlyInsideTheLists) {
	auto game = build();
	EXPECT_TRUE(game->isValidPlayer(2));
	for (int index : {-1, 3}) {
		// Both calls below run against an empty list of boxes and only one box may result: asking
		// whether an index is valid is silent, while fetching a bad one reports it and returns
		// null.
		boxes.clear();
		EXPECT_FALSE(game->isValidPlayer(index));
		EXPECT_EQ(game->getPlayer(index), nullptr);
		ASSERT_EQ(boxes.count(), 1u);
		EXPECT_EQ(boxes.boxes()[0].text, "No such player");
		EXPECT_EQ(boxes.boxes()[0].title, "Game::getPlayer (" + std::to_string(index) + ")");
	}
	EXPECT_TRUE(game->isValidRegion(kRegions - 1));
	EXPECT_FALSE(game->isValidRegion(kRegions)) << "the whole country is no region";
	EXPECT_FALSE(game->isValidRegion(-1));
}

// The human parties take their turns in party order: after the last the first comes round again,
// and a computer party between them is passed over.
TEST_F(GameFixture, TheNextHumanPartyWrapsRoundToTheFirst) {
	// With party 1 played by the computer, the human parties are 0 and 2. The search can also
	// start from the computer party itself, where it goes on to 2.
	setup.players[1]->computer = 1;
	auto game = build();
	EXPECT_EQ(game->getNextHumanPlayer(0), 2);
	EXPECT_EQ(game->getNextHumanPlayer(1), 2);
	EXPECT_EQ(game->getNextHumanPlayer(2), 0);
	EXPECT_TRUE(game->isFirstHumanPlayer(0));
	EXPECT_FALSE(game->isLastHumanPlayer(0));
	EXPECT_TRUE(game->isLastHumanPlayer(2));
}

TEST_F(GameFixture, StartingTheCampaignBoostsHomeRegionsAndSetsTheDaysPoints) {
	// Party 1 is given a regional bonus so that the test has a leader who must not get the home
	// region boost, beside two who must.
	setup.players[1]->getPresident().setRegionalBonuses(LineList{"Region 1", "2"});
	auto game = build();
	// Adds up the party's leaning voters over all ridings of a region, so the boost is seen
	// wherever in the region it lands.
	auto leaning = [&](int party, int region) {
		const Electorate& electorate = game->getCountry().getElectorate(region);
		int sum = 0;
		for (int riding = 0; riding < kRidings; ++riding)
			sum += electorate.getRidingRecord(riding)[riding_record::leaning(party)];
		return sum;
	};
	// The sums are taken before startCampaign() and stored party by party: the entry for party 2
	// in region 1 is at 2 * kRegions + 1, the same formula that the comparison below uses.
	std::vector<int> before;
	for (int party = 0; party < 3; ++party)
		for (int region = 0; region < kRegions; ++region)
			before.push_back(leaning(party, region));

	game->startCampaign();

	for (int party = 0; party < 3; ++party) {
		const President& leader = game->getPlayer(party)->getPresident();
		for (int region = 0; region < kRegions; ++region) {
			const int change = leaning(party, region) - before[party * kRegions + region];
			// Only a leader without regional bonuses brings undecided voters over in the home region.
			if (party != 1 && region == leader.getHomeRegion())
				EXPECT_GT(change, 0) << party;
			else
				EXPECT_EQ(change, 0) << party << " " << region;
		}
		// Leaders start the campaign fully rested.
		EXPECT_EQ(leader.getRestStamina(), leader.getStamina());
		EXPECT_GE(game->getPlayer(party)->getHQ().cpCapacity, 1);
		// The capacity is the computed one but never below 1, so even a party whose computation
		// gives 0 has a point to spend.
		EXPECT_EQ(game->getPlayer(party)->getHQ().cpCapacity,
		          std::max(1, game->getPlayer(party)->getHQ().computeCPCapacity()));
	}
	// Starting the campaign does not hand the turn to anyone.
	EXPECT_EQ(game->getCurrentPlayerIndex(), -1);
}

TEST_F(GameFixture, EndorsersComeFromTheFileAndABrokenOneIsLeftOut) {
	setup.endorsers = std::make_unique<LineList>(endorserLines());
	auto game = build();

	ASSERT_EQ(boxes.count(), 1u);
	// The message counts endorsers from 1, so the second block is "endorser 2". It is skipped
	// whole and the third block moves up, which is why the nameless endorser is found at index 1
	// below.
	EXPECT_NE(boxes.boxes()[0].text.find("endorser 2 of endorsers.kvx is left out"), std::string::npos)
	    << boxes.boxes()[0].text;
	EndorsersBox& endorsers = game->getEndorsersBox();
	ASSERT_EQ(endorsers.getNumEndorsers(), 2);
	EXPECT_EQ(endorsers.getName(0), "Teachers Union");
	EXPECT_EQ(endorsers.getDate(0), encodeDate(2026, 9, 20));
	EXPECT_EQ(endorsers.hasFixedDate(0), 1);
	EXPECT_EQ(endorsers.getIssue(0), 5);
	EXPECT_EQ(endorsers.getIssuePosition(0), 2);
	EXPECT_EQ(endorsers.getMonetaryBonus(0), 500);
	EXPECT_EQ(endorsers.getState(0), "decided");
	// The file names the party, and the name is resolved to the player's slot in this game, which
	// differs from the party's number because an earlier party sits out.
	EXPECT_EQ(endorsers.getPartyFavoured(0), 2) << "Party 3 plays in slot 2";
	EXPECT_EQ(endorsers.getRegionName(0), "");
	// "-1" set every region, the later sub-block overrode two of them.
	EXPECT_EQ((std::array{endorsers.getRegionalMomentum(0, 0), endorsers.getRegionalMomentum(0, 1),
	                      endorsers.getRegionalMomentum(0, 2)}),
	          (std::array{1, 2, 2}));
	// Region 0 keeps the 0 set for every region; regions 1 and 2 take the 3 from the later
	// sub-block, as both names stand above the same value.
	EXPECT_EQ((std::array{endorsers.getRegionalFootSoldiers(0, 0), endorsers.getRegionalFootSoldiers(0, 1),
	                      endorsers.getRegionalFootSoldiers(0, 2)}),
	          (std::array{0, 3, 3}));
	EXPECT_EQ(endorsers.getName(1), "");
	EXPECT_EQ(endorsers.hasFixedDate(1), 0);
	EXPECT_EQ(endorsers.getPPEffect(1), 4);
	EXPECT_EQ(endorsers.getIssue(1), -1);
	EXPECT_EQ(endorsers.getRegionName(1), "Region 0");
	EXPECT_EQ(endorsers.getRegionalMomentum(1, 2), 0) << "no region named";
	for (int party = 0; party < 3; ++party) {
		EXPECT_EQ(savedOfferCount(*game->getPlayer(party)), 2);
		// The starting points follow the endorser's state and go only to the favoured party:
		// "decided" gives 50 to slot 2, "leaning" gives 25 to slot 0, and the other parties start
		// at 0.
		EXPECT_EQ(game->getPlayer(party)->getEndorserOffers().getPoints(0), party == 2 ? 50 : 0);
		EXPECT_EQ(game->getPlayer(party)->getEndorserOffers().getPoints(1), party == 0 ? 25 : 0);
	}
}

TEST_F(GameFixture, BuiltInEndorsersOfferMoneyOrMomentum) {
	setup.fundraisingCoefficient = 700;
	// The seed fixes the random choices, but the checks below do not rely on which endorsers offer
	// money; they hold for either kind.
	seedRandom(11);
	setMoneyScale(2);
	auto game = build();
	setMoneyScale(1);
	const EndorsersBox& endorsers = game->getEndorsersBox();
	ASSERT_EQ(endorsers.getNumEndorsers(), 4);
	for (int e = 0; e < 4; ++e) {
		// With fewer than five regions a momentum endorser takes every region.
		const int expectedMomentum = endorsers.getMonetaryBonus(e) == 0 ? 1 : 0;
		if (expectedMomentum == 0) {
			// With money scale 2 and coefficient 700 the bonus comes to 2800. An endorser that
			// pays it must bring no momentum in any region.
			EXPECT_EQ(endorsers.getMonetaryBonus(e), 2 * 2 * 700);
		}
		for (int region = 0; region < kRegions; ++region) {
			EXPECT_EQ(endorsers.getRegionalMomentum(e, region), expectedMomentum);
			EXPECT_EQ(endorsers.getRegionalFootSoldiers(e, region), 0);
		}
		EXPECT_EQ(endorsers.getState(e), "open");
		EXPECT_EQ(endorsers.getBlurb(e), "none");
		EXPECT_EQ(endorsers.isNational(e), 1);
		EXPECT_GE(endorsers.getIssue(e), 0);
		// The issue is drawn from 0 to 17, so a built-in endorser always has one, unlike those
		// from the file, which may carry -1.
		EXPECT_LT(endorsers.getIssue(e), 18);
	}
}

// A default-built game has no players, country data or tables, so every getter must cope with
// that: counts are 0, pointers null and texts empty.
TEST(GameBare, ABareGameOwnsNothingAndIsDestroyedSafely) {
	auto game = std::make_unique<Game>();
	EXPECT_EQ(game->getNumPlayers(), 0);
	EXPECT_EQ(game->getNumRegions(), 0);
	EXPECT_EQ(game->getCurrentPlayer(), nullptr);
	EXPECT_EQ(game->getConverter(), nullptr);
	EXPECT_EQ(game->getEvents(), nullptr);
	EXPECT_TRUE(game->getPollHistory().empty());
	EXPECT_EQ(game->getToday(), 0);
	EXPECT_EQ(game->getIssueName(0), "");
	EXPECT_EQ(game->getCurrencySymbol(), "");
	// Destroying the game here, and not at the end of the scope, makes the teardown of an empty
	// game a visible step of the test.
	game.reset();
}
