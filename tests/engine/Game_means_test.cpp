/*
 * Exercises the means a campaign lives on: fundraising power, the cancelling of costs when money
 * runs out, the leaders' travel, and the recount of CP with its energy penalty. Each test builds a
 * game from the fixture's setup, writes the figures it needs straight into it, runs a step of the
 * day and reads the parties back. The computer flag belongs to the setup and must be set before
 * build(); the other figures are set on the built game. Case tables share one game where a case
 * overwrites what the last one left, and build a new one where an announcement would otherwise
 * carry over.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "tests/engine/Test_game.h"
#include "tests/support/Money_scale_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

using namespace test_game;

namespace {
// Every riding of every region gets the same record: the party's decided share, the rest undecided.
void setEverySupport(Game& game, int party, int decidedTenths) {
	// Shares are in tenths of a percent and the two cells fill the whole 1000, so 345 stands for
	// 34.5 percent decided and 655 tenths undecided. With one record everywhere, the national
	// share equals the share of a single riding, whatever the populations are.
	RidingRecord record{};
	record[riding_record::decided(party)] = decidedTenths;
	record[riding_record::kUndecided] = 1000 - decidedTenths;
	for (int region = 0; region < game.getNumRegions(); ++region) {
		Electorate& electorate = game.getCountry().getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
			electorate.setRidingRecord(riding, record);
	}
}

// One topic carries the whole score: level x momentum, momentum within -2..2.
void setMomentumScore(Electorate& electorate, int party, int score) {
	std::array<int32_t, Electorate::kNumTopics> levels{};
	// Even scores use momentum 2 and odd ones 1, with the score's sign, so the division below
	// leaves no remainder and a positive level: 6 is 2 x 3, 5 is 1 x 5, -3 is -1 x 3. A score of 0
	// gets momentum 0, which must not be divided by.
	int momentum = score == 0 ? 0 : (score % 2 == 0 ? 2 : 1) * (score < 0 ? -1 : 1);
	levels[0] = momentum == 0 ? 0 : score / momentum;
	// changeIssueMomentum takes a difference, so the present value is subtracted to land on the
	// wanted one. This lets one game run through several cases. The score follows only once
	// computeMomentum has run.
	electorate.changeIssueMomentum(party, 0, momentum - electorate.getTopicMomentum(party, 0));
	electorate.computeMomentum(static_cast<int>(kPlayingSlots.size()), levels.data());
	ASSERT_EQ(electorate.getMomentumScore(party), score);
}

int storiesHeadlined(NewsBox& news, const std::string& headline) {
	int count = 0;
	for (int story = 0; story < news.getNumStories(); ++story)
		count += news.getHeadline(story) == headline ? 1 : 0;
	return count;
}

int linesSaying(const LineList& lines, const std::string& text) {
	return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}
} // namespace

TEST_F(GameFixture, FundraisingPowerAddsTheNationalTenthsToHalfTheMeanMomentumNeverBelowZero) {
	struct Case {
		int decidedTenths;
		std::array<int, kRegions> momentum;
		int mode;
		int power;
	};
	// First row: 345 / 100 gives 3, the mean momentum (5 + 6 - 2) / 3 is 3 and half of that 1, and
	// mode 0 adds 1, so 5. Mode 2 takes 1 off instead, and mode 1 adds nothing. Fractions are
	// dropped, so 95 tenths count 0. With -6 everywhere the sum is 0 - 3 + 1 = -2, which is held
	// at 0.
	const Case cases[] = {
	    {345, {5, 6, -2}, 0, 3 + 1 + 1},
	    {345, {5, 6, -2}, 2, 3 + 1 - 1},
	    {345, {5, 6, -2}, 1, 3 + 1},
	    // -3 / 3 is -1 and -1 / 2 is 0 toward zero, not -1.
	    {0, {-3, 0, 0}, 0, 1},
	    {95, {-2, -2, -1}, 0, 0 + 0 + 1},
	    {0, {-6, -6, -6}, 0, 0},
	    {999, {0, 0, 0}, 2, 9 - 1},
	};
	auto game = build();
	for (const Case& c : cases) {
		setEverySupport(*game, 0, c.decidedTenths);
		for (int region = 0; region < kRegions; ++region)
			setMomentumScore(game->getCountry().getElectorate(region), 0, c.momentum[region]);
		EXPECT_EQ(game->getFundraisingPower(0, c.mode), c.power)
		    << c.decidedTenths << " tenths, momentum " << c.momentum[0] << " " << c.momentum[1] << " "
		    << c.momentum[2] << ", mode " << c.mode;
	}
	EXPECT_EQ(game->getFundraisingPower(3, 0), 0) << "no such party";
}

TEST_F(GameFixture, RunningOutOfMoneyIsNewsOnceButCancelsTheCostsEveryDay) {
	MoneyScale scale(2);
	struct Case {
		bool computer;
		int startFunds;
		int daysLeft;
		bool announced;
	};
	// At money scale 2 the limit is 10000 x 2 = 20000, so 20001 is just over it and 20000 is not.
	// A human party makes news even on the last day before the election, a computer party with 3
	// days left but not with 2.
	const Case cases[] = {
	    {false, 20001, 1, true},
	    {true, 20001, 3, true},
	    // A computer party running dry in the last days makes no news, then or later.
	    {true, 20001, 2, false},
	    // Only a campaign that started with more than 10000 x the money scale is news.
	    {false, 20000, 10, false},
	};
	for (const Case& c : cases) {
		// A fresh setup and game for each case keep the computer flag, the announced flag and the
		// news stories of the last case out of this one.
		setup = makeSetup(scenario);
		setup.players[1]->computer = c.computer ? 1 : 0;
		auto game = build();
		game->setToday(game->getElectionDate() - c.daysLeft);
		Player& player = *game->getPlayer(1);
		President& leader = player.getPresident();
		leader.setLastName("Moneyless");
		leader.setStartFunds(c.startFunds);
		// One below 0 is enough to be out of money. A balance of exactly 0 is not, as
		// APartyWithMoneyKeepsItsPlans checks.
		leader.setFunds(-1);
		Activity barnstorming;
		barnstorming.name = "Barnstorming";
		leader.setActivity(barnstorming);
		AdBox& ads = player.getAdBox();
		const RASKintArray* weights = &game->getCountry().getRegionWeights();
		// The two ads differ only in the sixth argument, 0 against 3. One is ready and must be
		// halted but kept; the other is still being made and must go.
		ads.addAd(0, weights, 0, "Radio", 2500, 0, 50, 2, 0, 1.0, 10, 0, 0, 7, 0, 15, 0);
		ads.addAd(0, weights, 0, "Radio", 2500, 3, 50, 2, 0, 1.0, 10, 0, 0, 7, 0, 15, 0);
		ASSERT_TRUE(ads.isMakingAd());
		player.pollEveryDay = 1;
		for (int story = 0; story < Player::kNumSpinStories; ++story)
			player.getSpinCPArray().setValue(story, 2);
		for (int spy = 0; spy < 3; ++spy)
			player.getSpies().addSpy(spy == 2 ? 2 : 0);
		ASSERT_EQ(player.getSpies().getNumSpies(), 3);

		game->handleOutOfMoney();

		const std::string headline = "Moneyless's Campaign Out Of Funds!";
		EXPECT_EQ(storiesHeadlined(game->getNewsBox(), headline), c.announced ? 1 : 0) << c.startFunds;
		EXPECT_EQ(linesSaying(player.turnSummary, "Our campaign is out of money!"), c.announced ? 1 : 0);
		EXPECT_EQ(linesSaying(game->getPlayer(0)->turnSummary, "Our campaign is out of money!"), 0);
		EXPECT_EQ(player.outOfMoneyAnnounced, c.announced ? 1 : 0);
		EXPECT_EQ(ads.getNumAds(), 1) << "the ad in production is dropped";
		EXPECT_TRUE(ads.isAdHalted(0));
		EXPECT_EQ(leader.getActivity(), nullptr);
		EXPECT_EQ(player.pollEveryDay, 0);
		EXPECT_EQ(player.getSpinCP(), 0);
		EXPECT_EQ(player.getSpies().getNumSpies(), 0);

		// The next day below 0 cancels again but announces nothing more.
		Activity fundraiser;
		// Barnstorming was cancelled the day before, but a fundraiser must survive the same call.
		// The turn summary is not cleared between the two days, so a count still at 1 proves that
		// nothing was added.
		fundraiser.name = "Party Fundraiser";
		leader.setActivity(fundraiser);
		player.pollEveryDay = 1;
		player.getSpies().addSpy(0);
		game->setToday(game->getToday() + 1);
		game->handleOutOfMoney();
		EXPECT_EQ(storiesHeadlined(game->getNewsBox(), headline), c.announced ? 1 : 0);
		EXPECT_EQ(linesSaying(player.turnSummary, "Our campaign is out of money!"), c.announced ? 1 : 0);
		ASSERT_NE(leader.getActivity(), nullptr) << "a fundraiser stays scheduled";
		EXPECT_EQ(leader.getActivity()->name, "Party Fundraiser");
		EXPECT_EQ(player.pollEveryDay, 0);
		EXPECT_EQ(player.getSpies().getNumSpies(), 0);
	}
}

TEST_F(GameFixture, APartyWithMoneyKeepsItsPlans) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	player.getPresident().setFunds(0);
	// Start funds this high would pass the limit for news, so the balance of 0 alone keeps the
	// party's plans and the newspaper untouched.
	player.getPresident().setStartFunds(1000000);
	player.pollEveryDay = 1;
	player.getSpies().addSpy(1);
	game->handleOutOfMoney();
	EXPECT_EQ(player.pollEveryDay, 1);
	EXPECT_EQ(player.getSpies().getNumSpies(), 1);
	EXPECT_EQ(game->getNewsBox().getNumStories(), 0);
}

TEST_F(GameFixture, LeadersTravelToTheirNextRegionAndEveryPartyReadsWhereTheyAre) {
	auto game = build();
	const std::string names[] = {"Adams", "Baker", "Clark"};
	for (int party = 0; party < 3; ++party) {
		President& leader = game->getPlayer(party)->getPresident();
		leader.setLastName(names[party]);
		leader.setCurrentRegion(1);
		// 7 lies outside the 0 to 2 expected after a move, so a place index left over from the old
		// region cannot pass for a new one.
		leader.setPlaceIndex(7);
		leader.setNextRegion(party == 1 ? 2 : 1);
	}
	game->moveLeaders();
	for (int reader = 0; reader < 3; ++reader) {
		const Player& player = *game->getPlayer(reader);
		EXPECT_EQ(player.whereabouts[0], "Adams stayed in Region 1.");
		EXPECT_EQ(player.whereabouts[1], "Baker moved to Region 2.");
		EXPECT_EQ(player.whereabouts[2], "Clark stayed in Region 1.");
	}
	const President& stayed = game->getPlayer(0)->getPresident();
	EXPECT_EQ(stayed.getPlaceIndex(), 7) << "a leader who stays keeps its place";
	const President& moved = game->getPlayer(1)->getPresident();
	EXPECT_EQ(moved.getCurrentRegion(), 2);
	EXPECT_GE(moved.getPlaceIndex(), 0);
	EXPECT_LT(moved.getPlaceIndex(), 3);
}

TEST_F(GameFixture, TheNightlyRecountCountsTheStandingCommitmentsAndOvercommitmentCostsEnergy) {
	struct Case {
		int activityCP;
		bool researching;
		bool polling;
		bool pollingPaid;
		int targetingCP;
		int capacity;
		int used;
		int energyLost;
	};
	// Used CP is the activity's cost, plus 1 for research, plus 1 for a daily poll that has been
	// paid, plus targeting: row one is 3 + 0 + 1 + 2 = 6, row two 3 + 1 + 0 + 2 = 6. Each CP over
	// capacity costs 10 energy, so 6 against 4 costs 20.
	const Case cases[] = {
	    {3, false, true, true, 2, 4, 6, 20},
	    {3, true, true, false, 2, 5, 6, 10},
	    {0, false, false, true, 0, 1, 0, 0},
	    {0, true, false, false, 0, 1, 1, 0},
	    {4, false, false, false, 0, 3, 4, 10},
	};
	auto game = build();
	Player& player = *game->getPlayer(2);
	President& leader = player.getPresident();
	HQ& hq = player.getHQ();
	Research& research = player.getResearch();
	for (const Case& c : cases) {
		leader.clearActivity();
		if (c.activityCP > 0) {
			Activity activity;
			activity.name = "Policy Speech";
			activity.cpCost = c.activityCP;
			leader.setActivity(activity);
		}
		research.cancelResearch();
		if (c.researching) {
			research.startResearch(Research::kFirstIssueTopic + 1, 0);
			ASSERT_TRUE(research.isResearching());
			ASSERT_EQ(research.getCPPerTurn(), 1);
		}
		player.pollEveryDay = c.polling;
		player.privatePollPaid = c.pollingPaid;
		hq.changeTargetingCP(c.targetingCP - hq.getTargetingCP());
		// A stale 99 shows that the recount replaces the old figure and does not add to it.
		hq.cpUsed = 99;
		game->recountCPUsed();
		EXPECT_EQ(hq.cpUsed, c.used) << c.activityCP << " " << c.researching << " " << c.polling << c.pollingPaid
		                             << " " << c.targetingCP;

		hq.cpCapacity = c.capacity;
		leader.setEnergy(100);
		game->applyCPEnergyPenalty();
		EXPECT_EQ(leader.getEnergy(), 100 - c.energyLost) << "capacity " << c.capacity << ", used " << c.used;
	}
	// The penalty takes energy no lower than 0.
	hq.cpCapacity = 1;
	// 8 CP over capacity would cost 80 energy, more than the 30 left.
	hq.cpUsed = 9;
	leader.setEnergy(30);
	game->applyCPEnergyPenalty();
	EXPECT_EQ(leader.getEnergy(), 0);
}

// Figures at the ends of an int, as no load lets through but a day's arithmetic must still survive:
// the recount holds the day's CP to the most a save may carry (twice the largest capacity: 2 x (97 +
// 1000 + 0 + 35) = 2264), and the penalty of any overcommitment takes the energy to 0 and no further,
// never wrapping round into a gain.
TEST_F(GameFixture, TheRecountAndThePenaltyHoldWhateverTheFigures) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	HQ& hq = player.getHQ();
	ASSERT_EQ(HQ::mostCPUsed(), 2264);
	struct Case {
		int activityCP;
		int targetingCP;
		int used;
	};
	// The limits apply to the sum, not to its parts: -5 + 3 is -2 and gives 0, not 3. Two values
	// of INT_MAX would wrap in a plain int addition before any limit could catch them.
	const Case cases[] = {{INT_MAX, 0, 2264}, {INT_MAX, INT_MAX, 2264}, {INT_MIN, 0, 0}, {-5, 3, 0}, {2, 3, 5}};
	for (const Case& c : cases) {
		Activity activity;
		activity.name = "Policy Speech";
		activity.cpCost = c.activityCP;
		leader.setActivity(activity);
		hq.targetingCP = c.targetingCP;
		game->recountCPUsed();
		EXPECT_EQ(hq.cpUsed, c.used) << c.activityCP << " " << c.targetingCP;
	}
	// INT_MAX less a capacity of INT_MIN does not fit an int, nor does ten times INT_MAX. Even the
	// mildest pair, 2264 against 1, costs far more than the 50 energy there is.
	for (int used : {INT_MAX, INT_MAX - 1, 2264}) {
		for (int capacity : {1, INT_MIN, 0}) {
			hq.cpCapacity = capacity;
			hq.cpUsed = used;
			leader.setEnergy(50);
			game->applyCPEnergyPenalty();
			EXPECT_EQ(leader.getEnergy(), 0) << "capacity " << capacity << ", used " << used;
		}
	}
}
