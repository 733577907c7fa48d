// Platform switches and their fallout: alienated supporters, flip-flop stories or nothing.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace test_game;
using namespace riding_record;

namespace {
// Plays platform switches through processPlatformChanges, which is expected to compare each
// leader's current position with the one held at the start of the day. The helpers first level the
// two and then open a single gap, so that one switch accounts for whatever follows. The tests then
// read the outcome from the party's turn summary, the news box and the riding records. Since the
// outcome is drawn at random, they either count outcomes over many seeds or try seeds until the
// wanted one comes up.
const std::string kAlienated = "Your plank position change has alienated some of your supporters!";
const std::string kFlipFlop = "Your plank position change has caused a negative news story.";

// Every platform as it stood at the start of the day, as a new game has it.
void settlePlatforms(Game& game) {
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		President& leader = game.getPlayer(party)->getPresident();
		for (int issue = 0; issue < Game::kNumIssues; ++issue)
			leader.setStartPlatformPosition(issue, leader.getPlatformPosition(issue));
	}
}

// Party 0 moves issue 2 by steps positions away from where the day started.
void switchPosition(Game& game, int steps) {
	// Levelling has to come first: done after the two sets below, it would close the gap again.
	settlePlatforms(game);
	President& leader = game.getPlayer(0)->getPresident();
	leader.setPlatformPosition(2, 1);
	// The start moves rather than the current position, so 4 steps mean a day begun at 5 and now
	// at 1.
	leader.setStartPlatformPosition(2, 1 + steps);
}
} // namespace

TEST_F(GameFixture, ASwitchCostsSupportersOrMakesNewsOrGoesUnnoticed) {
	struct Case {
		int steps, level;
		int alienatedPercentLow, alienatedPercentHigh;
		bool unnoticedPossible;
	};
	// A four-step switch should alienate in 70 to 90 percent of runs, a one-step switch in 10 to
	// 30. At level 2 the four-step switch must never go unnoticed.
	for (const Case& c : std::vector<Case>{{4, 1, 70, 90, true}, {4, 2, 70, 90, false}, {1, 1, 10, 30, true}}) {
		int alienated = 0, flipFlops = 0, unnoticed = 0;
		for (int seed = 0; seed < 200; ++seed) {
			setup = makeSetup(scenario);
			auto game = build();
			game->getPlayer(0)->getPresident().setLastName("Arlo");
			game->getCountry().getIssueProfile().setValue(Game::kNumAttributes + 2, c.level);
			switchPosition(*game, c.steps);
			// Seeded last, so random draws made while building the game cannot shift the outcome.
			seedRandom(seed);
			game->processPlatformChanges();
			const LineList& told = game->getPlayer(0)->turnSummary;
			ASSERT_FALSE(told.empty());
			const std::string issue = game->getPlatformIssueName(2);
			if (told[0] == kAlienated) {
				++alienated;
				EXPECT_EQ(game->getNewsBox().getHeadline(0), "Arlo Loses Base Support On " + issue + " Issue Due To Position Switch!");
			} else if (told[0] == kFlipFlop) {
				++flipFlops;
				EXPECT_EQ(game->getNewsBox().getHeadline(0), "Arlo Flip-Flops On " + issue + " Issue!");
			} else {
				++unnoticed;
				// This branch takes any other text, so the check also rules out a fourth outcome.
				EXPECT_EQ(told[0], "We have gotten away with changing our " + issue + " plank position!");
				EXPECT_EQ(game->getNewsBox().getNumStories(), 0);
			}
			// Processing makes the new position the next starting point, whatever the outcome, so
			// the same switch is not judged twice.
			EXPECT_EQ(game->getPlayer(0)->getPresident().getStartPlatformPosition(2), 1);
		}
		// Percentages are compared without division: 70 percent of the 200 seeds means at least
		// 140 alienated runs.
		EXPECT_GE(alienated * 100, c.alienatedPercentLow * 200) << c.steps << "/" << c.level;
		EXPECT_LE(alienated * 100, c.alienatedPercentHigh * 200) << c.steps << "/" << c.level;
		EXPECT_GT(flipFlops, 0);
		EXPECT_EQ(unnoticed > 0, c.unnoticedPossible) << c.steps << "/" << c.level;
	}
}

// Alienated supporters leave every riding by the amounts a table of shares gives; the averages wait
// for the region's next voter move.
TEST_F(GameFixture, AlienatedSupportersLeaveEveryRidingByTheRules) {
	struct Case {
		int decidedShare, leaningShare;
		int decidedLoss, leaningLoss, passedOn;
	};
	// The amount passed on is a third of the loss, rounded down, and three cells each gain it:
	// with 5 decided and 30 leaning, 19 leaning are lost and 19 / 3 gives 6.
	const std::vector<Case> cases{{5, 30, 0, 19, 6}, {40, 10, 19, 0, 6}, {12, 6, 12, 0, 4}, {0, 0, 0, 0, 0}, {14, 2, 13, 0, 4}};
	for (int seed = 0;; ++seed) {
		ASSERT_LT(seed, 50) << "no seed alienates";
		setup = makeSetup(scenario);
		auto game = build();
		Electorate& electorate = game->getCountry().getElectorate(1);
		std::vector<RidingRecord> before;
		for (size_t k = 0; k < cases.size() && static_cast<int>(k) < electorate.getNumRidings(); ++k) {
			RidingRecord record = electorate.getRidingRecord(static_cast<int>(k));
			record[decided(0)] = cases[k].decidedShare;
			record[leaning(0)] = cases[k].leaningShare;
			electorate.setRidingRecord(static_cast<int>(k), record);
			before.push_back(record);
		}
		// A copy, so that the recomputation below cannot change the figures compared against.
		const RidingRecord averages = electorate.getRegionalShares();
		const int opposed = game->getMostOpposedParty(0);
		switchPosition(*game, 4);
		seedRandom(seed);
		game->processPlatformChanges();
		if (game->getPlayer(0)->turnSummary.front() != kAlienated) continue;
		for (size_t k = 0; k < before.size(); ++k) {
			const RidingRecord& after = electorate.getRidingRecord(static_cast<int>(k));
			const Case& c = cases[k];
			EXPECT_EQ(after[decided(0)], before[k][decided(0)] - c.decidedLoss) << k;
			EXPECT_EQ(after[leaning(0)], before[k][leaning(0)] - c.leaningLoss) << k;
			EXPECT_EQ(after[leaning(opposed)], before[k][leaning(opposed)] + c.passedOn) << k;
			EXPECT_EQ(after[kUndecided], before[k][kUndecided] + c.passedOn) << k;
			EXPECT_EQ(after[kFixed], before[k][kFixed] + c.passedOn) << k;
		}
		EXPECT_EQ(electorate.getRegionalShares(), averages);
		electorate.computeRegionalAverages();
		// Fresh averages must differ, which shows the equal ones above were still the old figures.
		EXPECT_NE(electorate.getRegionalShares(), averages);
		break;
	}
}

TEST_F(GameFixture, ASwitchTakenBackTheSameDayIsNoSwitch) {
	auto game = build();
	settlePlatforms(*game);
	President& leader = game->getPlayer(1)->getPresident();
	const int position = leader.getPlatformPosition(5);
	// Picks a position that differs from the current one, so the day really holds a move and its
	// reversal.
	leader.setPlatformPosition(5, position == 5 ? 1 : 5);
	leader.setPlatformPosition(5, position);
	game->processPlatformChanges();
	for (int party = 0; party < game->getNumPlayers(); ++party)
		EXPECT_TRUE(game->getPlayer(party)->turnSummary.empty());
	EXPECT_EQ(game->getNewsBox().getNumStories(), 0);
}
