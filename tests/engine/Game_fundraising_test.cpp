#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"
#include "tests/support/Money_scale_guard.h"

#include <gtest/gtest.h>

using namespace test_game;

namespace {
// Every party raises money: no block grant, no party bonus.
void raiseMoney(GameSetup& setup, int howEstablished) {
	for (auto& player : setup.players) {
		player->blockGrant = 0;
		player->howEstablished = howEstablished;
	}
}

int funds(const Game& game, int party) {
	return game.getPlayer(party)->getPresident().getFunds();
}
} // namespace

TEST_F(GameFixture, BackgroundFundraisingFollowsTheWorkedFigures) {
	MoneyScale scale(1);
	raiseMoney(setup, 1);
	setup.players[1]->fundraisingBonus = 100;
	setup.players[2]->partyFundraisingCoefficient = 0.5;
	auto game = build();
	for (int seed = 0; seed < 20; ++seed) {
		seedRandom(seed);
		for (int party = 0; party < 3; ++party) {
			game->getPlayer(party)->getPresident().setFunds(0);
			game->getPlayer(party)->turnSummary.clear();
		}
		game->backgroundFundraising();
		// g = 50 + 1 x (5 x 900 / 10) = 500, plus 0..4; g / 6 is 83 or 84.
		EXPECT_GE(funds(*game, 0), 83);
		EXPECT_LE(funds(*game, 0), 84);
		EXPECT_GE(funds(*game, 1), 183);
		EXPECT_LE(funds(*game, 1), 184);
		EXPECT_GE(funds(*game, 2), 41);
		EXPECT_LE(funds(*game, 2), 42);
		EXPECT_EQ(game->getPlayer(0)->getPresident().getFundsRaised(), funds(*game, 0));
	}
	const LineList& summary = game->getPlayer(0)->turnSummary;
	ASSERT_EQ(summary.size(), 2u);
	EXPECT_EQ(summary[0], "$ " + std::to_string(funds(*game, 0)) + " in background fundraising.");
	EXPECT_EQ(summary[1], "");
}

TEST_F(GameFixture, ABlockGrantPartyRaisesNothingYetStartsItsCountAgain) {
	MoneyScale scale(1);
	raiseMoney(setup, 3);
	setup.players[1]->blockGrant = 1;
	auto game = build();
	President& leader = game->getPlayer(1)->getPresident();
	leader.changeFunds(500);
	game->getPlayer(1)->getHQ().cpCapacity = 5;
	game->getPlayer(1)->getHQ().cpUsed = 0;
	game->backgroundFundraising();
	game->fundraiseUnusedCP();
	EXPECT_EQ(leader.getFunds(), 500);
	EXPECT_EQ(leader.getFundsRaised(), 0);
	EXPECT_TRUE(game->getPlayer(1)->turnSummary.empty());
	EXPECT_GT(funds(*game, 0), 0);
}

TEST_F(GameFixture, UnspentCommandPointsRaiseMoneyInTheBackgroundBlock) {
	MoneyScale scale(1);
	raiseMoney(setup, 2);
	auto game = build();
	struct Case {
		int capacity, used, lowest, highest;
	};
	// Each unspent CP brings 20 +/- random(2).
	for (const Case& c : {Case{5, 2, 57, 63}, Case{3, 3, 0, 0}, Case{2, 4, 0, 0}}) {
		Player& player = *game->getPlayer(0);
		player.turnSummary.clear();
		player.getHQ().cpCapacity = c.capacity;
		player.getHQ().cpUsed = c.used;
		player.getPresident().setFunds(0);
		game->backgroundFundraising();
		const int background = funds(*game, 0);
		game->fundraiseUnusedCP();
		const int fromCP = funds(*game, 0) - background;
		EXPECT_GE(fromCP, c.lowest) << c.capacity << " " << c.used;
		EXPECT_LE(fromCP, c.highest) << c.capacity << " " << c.used;
		if (fromCP > 0) {
			EXPECT_EQ(player.turnSummary,
			          (LineList{"$ " + std::to_string(background) + " in background fundraising.",
			                    "$ " + std::to_string(fromCP) + " in fundraising from unused CPs.", ""}));
		} else {
			EXPECT_EQ(player.turnSummary.size(), 2u);
		}
	}
}

TEST_F(GameFixture, TheDonorsTableRewardsThePlatformAndLargeScalesDoNotWrap) {
	// Every line of the table is worth 5000: 18 issues give 90000 points, and at the largest money
	// scale 5 x 10000 x 90000 passes an int long before the amount does.
	MoneyScale scale(kMaxMoneyScale);
	raiseMoney(setup, 1);
	setup.hasIssuePositionFundraising = 1;
	setup.issuePositionFundraising = std::make_unique<LineList>(Game::kFundraisingTableLines, "5000");
	// Issue 0 position 1 (line 0) is worth 0 to a party standing there.
	(*setup.issuePositionFundraising)[0] = "0";
	auto game = build();
	game->getPlayer(0)->getPresident().setPlatformPosition(0, 1);
	game->getPlayer(1)->getPresident().setPlatformPosition(0, 2);
	EXPECT_EQ(game->getFundraisingTablePoints(0), 85000);
	EXPECT_EQ(game->getFundraisingTablePoints(1), 90000);

	seedRandom(3);
	game->backgroundFundraising();
	// g = 10 x 50000 + 1 x (50000 x 90000 / 10) = 450,500,000 plus 0..49,999; the amount is g / 6.
	EXPECT_GE(funds(*game, 1), 75083333);
	EXPECT_LE(funds(*game, 1), 75091666);
}

TEST_F(GameFixture, ScenariosWithoutADonorsTableCountNineHundredPoints) {
	auto game = build();
	for (int party = 0; party < 3; ++party)
		EXPECT_EQ(game->getFundraisingTablePoints(party), 900);
}

TEST_F(GameFixture, TargetingIsPaidDailyAndAnnouncedOnceWhenComplete) {
	MoneyScale scale(1);
	auto game = build();
	Player& player = *game->getPlayer(0);
	HQ& hq = player.getHQ();
	hq.changeTargetingCP(1);
	for (int riding : {0, 1, 2})
		hq.toggleTargeting(1, riding);
	hq.toggleFootSoldierHelp(1, 3);
	ASSERT_EQ(hq.getUsedTargetingPoints(), 4);
	player.getPresident().setFunds(1);
	game->getPlayer(1)->getPresident().setFunds(100);

	std::vector<int> announcedOnDay;
	for (int day = 0; day < 5; ++day) {
		player.turnSummary.clear();
		const int before = player.getPresident().getFunds();
		game->updateTargeting();
		if (before > 0) {
			EXPECT_EQ(player.getPresident().getFunds(), before - 40);
			EXPECT_EQ(player.turnSummary.front(), "Cost for targeting seats: $40");
		} else {
			EXPECT_EQ(player.getPresident().getFunds(), before);
			EXPECT_EQ(player.turnSummary, LineList{"Unable to fund targeting of seats due to lack of funds."});
			player.getPresident().setFunds(1000);
		}
		for (const std::string& line : player.turnSummary)
			if (line == "The Region 1 riding 0, Region 1 constituency is now targeted.") announcedOnDay.push_back(day);
	}
	// Day 0 pays from 1 and ends below 0; day 1 cannot pay and the countdown stands; days 0, 2
	// and 3 count the three days down.
	EXPECT_EQ(announcedOnDay, std::vector<int>{3});
	EXPECT_TRUE(hq.isTargetingComplete(1, 0));
	// A party that targets nothing pays nothing and hears nothing of it.
	EXPECT_TRUE(game->getPlayer(1)->turnSummary.empty());
	EXPECT_EQ(game->getPlayer(1)->getPresident().getFunds(), 100);
}

// The new targets of a day are told after the day's cost, region by region and riding by riding,
// both ways and also when the headquarters' tables hold a riding the country has not (it counts and
// counts down, but nobody hears of it).
TEST_F(GameFixture, NewTargetsAreToldInTableOrderAfterTheCost) {
	MoneyScale scale(1);
	auto game = build();
	Player& player = *game->getPlayer(0);
	HQ& hq = player.getHQ();
	for (const bool literal : {false, true})
		for (const bool extraRiding : {false, true}) {
			const LiteralFormsScope forms(literal);
			hq.clearTargeting();
			hq.seatsPerRegion[1] = 4;
			player.turnSummary.clear();
			hq.targeting[2][3] = -1;
			hq.targeting[0][1] = -1;
			hq.targeting[2][0] = -1;
			hq.targeting[0][3] = -1;
			hq.storedTargeting[0][3] = 1; // back on after a day off: not new
			hq.targeting[1][0] = -2;
			if (extraRiding) {
				hq.seatsPerRegion[1] = 5;
				hq.targeting[1][4] = -1;
			}
			player.getPresident().setFunds(1000);
			game->updateTargeting();
			const int used = extraRiding ? 6 : 5;
			EXPECT_EQ(player.turnSummary,
			          (LineList{"Cost for targeting seats: $" + std::to_string(10 * used),
			                    "The Region 0 riding 1, Region 0 constituency is now targeted.",
			                    "The Region 2 riding 0, Region 2 constituency is now targeted.",
			                    "The Region 2 riding 3, Region 2 constituency is now targeted."}))
			    << literal << extraRiding;
			EXPECT_EQ(hq.targeting[1][0], -1);
			EXPECT_EQ(hq.targeting[1][4], extraRiding ? 1 : 0);
			EXPECT_EQ(hq.storedTargeting, hq.targeting);
			EXPECT_EQ(player.getPresident().getFunds(), 1000 - 10 * used);
		}
}

TEST_F(GameFixture, TargetingScoresGrowWithTheCandidateAndTheHelp) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	// Region 0 riding 2: Party 0's candidate strength is 2; how established 2 counts -3.
	EXPECT_EQ(game->getRidingStrength(0, 2, "Party 0", 0), 2);
	EXPECT_EQ(game->getTargetingScore(0, 2, 0), 3 * 2 - 3);
	player.getHQ().toggleFootSoldierHelp(0, 2);
	EXPECT_EQ(game->getTargetingScore(0, 2, 0), 2 * (3 * 2 - 3));
	// A completed target counts one more strength.
	player.getHQ().targeting[0][2] = 1;
	EXPECT_EQ(game->getRidingStrength(0, 2, "Party 0", 0), 3);
	EXPECT_EQ(game->getTargetingScore(0, 2, 0), 2 * (3 * 3 - 3));
	FootSoldiersBox& box = *player.getRegionInfo(0)->getFootSoldiersBox(2);
	for (int soldier = 0; soldier < 9; ++soldier)
		box.addFootSoldier();
	EXPECT_EQ(game->getTargetingScore(0, 2, 0), 12);
	box.addFootSoldier();
	EXPECT_EQ(game->getTargetingScore(0, 2, 0), 0);
	// A weak candidate scores below 0: how established 2 outweighs strength 0.
	EXPECT_EQ(game->getTargetingScore(0, 0, 0), -3);
	// Party 3 (game party 2) has no candidate in region 0 riding 1.
	EXPECT_EQ(game->getTargetingScore(0, 1, 2), 0);
	EXPECT_EQ(game->getTargetingCostPerPoint(), 10 * getMoneyScale());
}

TEST_F(GameFixture, TheDayOpensWithTheMoneyRaisedThenTheLeadersActivity) {
	MoneyScale scale(1);
	raiseMoney(setup, 2);
	auto game = build();
	game->startCampaign();
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setLastName("Avery");
	leader.setFunds(1000);
	player.getHQ().cpCapacity = 4;
	player.getHQ().cpUsed = 3;
	leader.setActivity(game->createActivity("Party Fundraiser"));
	game->processDay();
	const LineList& summary = player.turnSummary;
	ASSERT_GE(summary.size(), 4u);
	EXPECT_EQ(summary[0].rfind("$ ", 0), 0u);
	EXPECT_NE(summary[0].find(" in background fundraising."), std::string::npos);
	EXPECT_EQ(summary[1].rfind("$ ", 0), 0u);
	EXPECT_NE(summary[1].find(" in fundraising from unused CPs."), std::string::npos);
	EXPECT_EQ(summary[2], "");
	EXPECT_EQ(summary[3].rfind("Avery fundraiser brought in $ ", 0), 0u) << ::testing::PrintToString(summary);
	EXPECT_EQ(leader.getActivity(), nullptr);
	EXPECT_GT(leader.getFunds(), 1000);
	EXPECT_GE(leader.getFundsRaised(), leader.getFunds() - 1000);
}

TEST_F(GameFixture, TargetedRidingsNotLikelyWonAreCounted) {
	auto game = build();
	// Every riding of region 0 stands as the region does, so the own poll's regional figures hold in
	// each of them.
	for (int riding = 0; riding < kRidings; ++riding) {
		RidingRecord record{};
		record[riding_record::decided(0)] = 400;
		record[riding_record::decided(1)] = 300;
		record[riding_record::decided(2)] = 300;
		game->getCountry().getElectorate(0).setRidingRecord(riding, record);
		game->getCountry().getElectorate(0).setRidingPopulation(riding, 1000);
	}
	HQ& hq = game->getPlayer(1)->getHQ();
	for (int riding : {0, 2})
		hq.targeting[0][riding] = 1;
	hq.targeting[0][3] = -2;
	game->getPlayer(0)->getHQ().targeting[0][1] = 1;
	struct Case {
		int first, second, party, notWon;
	};
	// A lead of 4 points or more makes a likely winner; with a lead of 3 nobody is likely to win.
	for (const Case& c : {Case{500, 400, 1, 2}, Case{500, 400, 0, 0}, Case{450, 420, 0, 1}, Case{420, 450, 1, 2}, Case{400, 450, 1, 0}}) {
		RidingRecord row{};
		row[riding_record::decided(0)] = c.first;
		row[riding_record::decided(1)] = c.second;
		row[riding_record::decided(2)] = 1000 - c.first - c.second;
		game->getPlayer(c.party)->getOwnPoll().setRegionRow(0, row);
		EXPECT_EQ(game->getNumTargetedRidingsNotWon(c.party, 0, true), c.notWon)
		    << c.first << " " << c.second << " " << c.party;
	}
}
