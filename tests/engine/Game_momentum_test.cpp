/*
 * Checks how momentum and issue profiles arise, move voters, fade and get reported. moveVoters
 * changes topic momentum, profile levels and riding records; updateMomentumScores then turns topic
 * momentum and profile into scores, which the leader search, the shift of undecided voters and the
 * Big Mo' check read. Tests that write topic momentum directly must therefore call
 * updateMomentumScores before those steps. Where chance decides, a test seeds the generator, draws
 * the expected rolls itself, seeds it again and runs the game, so the number and order of draws
 * are part of what is checked.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace test_game;
using namespace riding_record;

namespace {
// Every topic at level 1, so that a party's momentum score is the plain sum of its topic momentum.
void setFlatProfile(Game& game) {
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		game.getCountry().getIssueProfile().setValue(topic, 1);
}

// Topic momentum that adds up to score (at most 44 either way) under a flat profile.
void giveMomentum(Game& game, int region, int party, int score) {
	Electorate& electorate = game.getCountry().getElectorate(region);
	// Clearing all topics first makes the score absolute: a second call replaces the first and
	// does not add to it.
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		electorate.changeIssueMomentum(party, topic, -electorate.getTopicMomentum(party, topic));
	for (int topic = 0; topic < Game::kNumTopics && score != 0; ++topic) {
		// Topics take 2 at a time until the rest is smaller, so 11 becomes five topics at 2 and
		// one at 1, and -10 five at -2. With 22 topics the reach is 44; anything beyond that would
		// be left out without notice.
		const int step = std::clamp(score, -2, 2);
		electorate.changeIssueMomentum(party, topic, step);
		score -= step;
	}
}

// Records come region by region, so with equal riding counts a riding sits at region x kRidings +
// riding. MomentumShiftsUndecidedVoters relies on this order.
std::vector<RidingRecord> recordsOf(const Game& game) {
	std::vector<RidingRecord> records;
	for (int region = 0; region < game.getNumRegions(); ++region) {
		const Electorate& electorate = game.getCountry().getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
			records.push_back(electorate.getRidingRecord(riding));
	}
	return records;
}

int momentumSum(const Game& game) {
	int sum = 0;
	for (int region = 0; region < game.getNumRegions(); ++region)
		for (int party = 0; party < game.getNumPlayers(); ++party)
			for (int topic = 0; topic < Game::kNumTopics; ++topic)
				sum += std::abs(game.getCountry().getElectorate(region).getTopicMomentum(party, topic));
	// Absolute values are summed so that a gain and a loss cannot cancel: a result of 0 means that
	// no topic of any party has momentum.
	return sum;
}
} // namespace

// The chance of each pass follows the power after the difficulty adjustment, one draw of 100 per
// pass, at least one pass: replaying the draws from the same seed predicts every move exactly.
TEST_F(GameFixture, VoterMovesPassByPowerAndDifficulty) {
	struct Case {
		int difficulty;
		int computer;
		int power;
		std::vector<int> passChances;
	};
	// The first chance is ten times the adjusted power, and each further pass has 100 less, as
	// long as that is above 0. Difficulty 0 lifts a human party's 7 to 8, giving 80, and its 19 to
	// 20, giving 200 and 100; difficulty 2 lowers 7 to 6. A computer party's 7 is not lifted.
	// Power 1 at difficulty 2 keeps its 10, while power 0 drops to -10 and still takes its one
	// draw.
	const std::vector<Case> cases{
	    {0, 0, 7, {80}},        {2, 0, 7, {60}}, {2, 0, 1, {10}},  {1, 0, 7, {70}},
	    {0, 1, 7, {70}},        {1, 0, 0, {0}},  {2, 0, 0, {-10}}, {1, 0, 25, {250, 150, 50}},
	    {0, 0, 19, {200, 100}},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.dynamism = 1;
		setup.difficulty = c.difficulty;
		auto game = build();
		game->getPlayer(1)->computer = c.computer;
		for (uint64_t seed = 1; seed <= 40; ++seed) {
			SCOPED_TRACE("power " + std::to_string(c.power) + " difficulty " + std::to_string(c.difficulty) +
			             " seed " + std::to_string(seed));
			Electorate& electorate = game->getCountry().getElectorate(1);
			// The undecided share is refilled for each seed, so that a move never fails for want
			// of voters after many rounds on the same game.
			electorate.setRidingCell(2, kUndecided, 200);
			const int leaningBefore = electorate.getRidingCell(2, leaning(1));

			seedRandom(seed);
			int expectedMoves = 0;
			// A draw is taken even when the chance is 0 or less, or 100 and more, where the result
			// is already certain. Skipping it would shift the later draws.
			for (int chance : c.passChances)
				expectedMoves += random(100) < chance ? 1 : 0;
			// The draw that follows works as a marker: moveVoters must leave the generator at this
			// same point, neither a draw short nor one too many.
			const int nextDraw = random(1000000);

			seedRandom(seed);
			game->moveVoters(1, c.power, 5, 1, 1, 2);
			// With dynamism 1 a successful pass brings 10 tenths of a percent to the leaning
			// voters, so power 25 at difficulty 1 brings 20 for certain and 30 when the pass at 50
			// succeeds too.
			EXPECT_EQ(electorate.getRidingCell(2, leaning(1)) - leaningBefore, 10 * expectedMoves);
			EXPECT_EQ(random(1000000), nextDraw) << "a different number of draws";
		}
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// News has no actor: it moves the target's topic momentum only, in the direction of its sign.
TEST_F(GameFixture, NewsMovesMomentumAndNoVoters) {
	auto game = build();
	const std::vector<RidingRecord> before = recordsOf(*game);
	for (uint64_t seed = 1; seed <= 20; ++seed) {
		giveMomentum(*game, 0, 2, 0);
		seedRandom(seed);
		// A move across a whole region takes one draw of 200 before its passes. Power -15 then
		// gives passes of 150 and 50: the first always succeeds, so only the second draw decides
		// between -1 and -2.
		random(200);
		random(100);
		const bool secondPass = random(100) < 50;

		seedRandom(seed);
		game->moveVoters(0, -15, 6, -1, 2, -1);
		EXPECT_EQ(game->getCountry().getElectorate(0).getTopicMomentum(2, 6), secondPass ? -2 : -1);

		giveMomentum(*game, 0, 2, 0);
		// Power 12 gives passes of 120 and 20, so at least one step up is certain whatever is
		// drawn.
		game->moveVoters(0, 12, 6, -1, 2, -1);
		EXPECT_GE(game->getCountry().getElectorate(0).getTopicMomentum(2, 6), 1);
	}
	EXPECT_EQ(recordsOf(*game), before);
	EXPECT_EQ(boxes.count(), 0u) << "the news must not look up a party -1";
	// A negative power never raises the topic's national profile.
	game->getCountry().getIssueProfile().setValue(6, 1);
	game->moveVoters(0, -3000, 6, -1, 2, -1);
	EXPECT_EQ(game->getCountry().getIssueProfile().getValue(6), 1);
}

TEST_F(GameFixture, AMoveOnOneRidingLeavesMomentumAndTheProfileAlone) {
	auto game = build();
	RASKintArray& profile = game->getCountry().getIssueProfile();
	const std::vector<int> levels(profile.getCells(), profile.getCells() + Game::kNumTopics);
	// Topic -1 is accepted here because the move names a single riding, which touches neither
	// momentum nor profile.
	for (int i = 0; i < 20; ++i)
		game->moveVoters(2, 1990, -1, 0, 1, 3);
	EXPECT_EQ(momentumSum(*game), 0);
	EXPECT_EQ(std::vector<int>(profile.getCells(), profile.getCells() + Game::kNumTopics), levels);

	// Across the whole region a power of 1990 always raises the profile, and it stops at 4.
	profile.setValue(9, 2);
	// Party 0 acts against party 1, so positive power pushes the target's momentum down, where it
	// stops at -2 however many passes succeed.
	for (int i = 0; i < 3; ++i)
		game->moveVoters(2, 1990, 9, 0, 1, -1);
	EXPECT_EQ(profile.getValue(9), 4);
	EXPECT_EQ(game->getCountry().getElectorate(2).getTopicMomentum(1, 9), -2);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(GameFixture, MovesOutsideTheTablesAreReportedAndChangeNothing) {
	auto game = build();
	const std::vector<RidingRecord> before = recordsOf(*game);
	// Each call has one argument just outside its range: region 3, topic 22, acting party 3,
	// target -1 and riding 4. An acting party of -1 is valid and means news, but a target of -1 is
	// not.
	game->moveVoters(3, 50, 1, 0, 1, -1);
	game->moveVoters(0, 50, 22, 0, 1, -1);
	game->moveVoters(0, 50, 1, 3, 1, -1);
	game->moveVoters(0, 50, 1, 0, -1, -1);
	game->moveVoters(0, 50, 1, 0, 1, 4);
	EXPECT_EQ(boxes.count(), 5u);
	EXPECT_EQ(recordsOf(*game), before);
	EXPECT_EQ(momentumSum(*game), 0);
}

TEST_F(GameFixture, TheMomentumLeaderLeadsAloneWithTenOrMore) {
	struct Case {
		std::vector<int> scores;
		int leader;
	};
	// A leader needs the highest score alone and at least 10. Ties are tried with the equal pair
	// side by side and apart, since a search that only remembers the best so far could miss one of
	// them. 13 must also lift an earlier tie at 12, and 9 fails though it leads.
	const std::vector<Case> cases{
	    {{12, 12, 11}, -1}, {{12, 11, 12}, -1}, {{12, 12, 13}, 2}, {{10, 12, 11}, 1},
	    {{9, 0, -20}, -1},  {{10, 0, 0}, 0},    {{0, 0, 0}, -1},
	};
	auto game = build();
	setFlatProfile(*game);
	for (const Case& c : cases) {
		for (int party = 0; party < 3; ++party)
			giveMomentum(*game, 1, party, c.scores[party]);
		game->updateMomentumScores();
		game->findMomentumLeaders();
		EXPECT_EQ(game->getCountry().getElectorate(1).getMomentumLeader(), c.leader)
		    << c.scores[0] << " " << c.scores[1] << " " << c.scores[2];
		EXPECT_EQ(game->getRegionalMomentumScore(1, 1), c.scores[1]);
	}
}

// Momentum of 10 or more wins undecided voters every day; negative momentum loses them; none moves
// nothing.
TEST_F(GameFixture, MomentumShiftsUndecidedVoters) {
	setup.dynamism = 1;
	auto game = build();
	setFlatProfile(*game);
	giveMomentum(*game, 0, 0, 10);
	giveMomentum(*game, 1, 0, -10);
	game->updateMomentumScores();
	for (int day = 0; day < 5; ++day) {
		const std::vector<RidingRecord> before = recordsOf(*game);
		for (int region = 0; region < 3; ++region)
			for (int riding = 0; riding < kRidings; ++riding)
				game->getCountry().getElectorate(region).setRidingCell(riding, leaning(0), 100);
		game->shiftUndecidedVoters();
		const std::vector<RidingRecord> after = recordsOf(*game);
		for (int riding = 0; riding < kRidings; ++riding) {
			const RidingRecord& gaining = after[riding];
			// Region 1 holds the negative momentum and so starts at index kRidings; region 2 has
			// none and serves as the control.
			const RidingRecord& losing = after[kRidings + riding];
			EXPECT_EQ(gaining[kUndecided], before[riding][kUndecided] - 10);
			EXPECT_GE(gaining[leaning(0)], 110);
			EXPECT_EQ(losing[kUndecided], before[kRidings + riding][kUndecided] + 10);
			EXPECT_LE(losing[leaning(0)], 90);
			EXPECT_EQ(after[2 * kRidings + riding][kUndecided], before[2 * kRidings + riding][kUndecided]);
		}
	}
}

TEST_F(GameFixture, MomentumDecaysTowardZeroWithoutCrossingIt) {
	auto game = build();
	giveMomentum(*game, 2, 1, 30);
	giveMomentum(*game, 2, 0, -30);
	// The signs are checked after every single day, because a value that crossed 0 and came back
	// would not show in the final sum.
	for (int day = 0; day < 60; ++day) {
		game->decayAllMomentum();
		for (int topic = 0; topic < Game::kNumTopics; ++topic) {
			EXPECT_GE(game->getCountry().getElectorate(2).getTopicMomentum(1, topic), 0);
			EXPECT_LE(game->getCountry().getElectorate(2).getTopicMomentum(0, topic), 0);
		}
	}
	EXPECT_EQ(momentumSum(*game), 0) << "sixty days of a 40 percent decay leave nothing of two steps";
}

TEST_F(GameFixture, ALoweredProfileIsAnnouncedWithItsMomentumChange) {
	auto game = build();
	RASKintArray& profile = game->getCountry().getIssueProfile();
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		profile.setValue(topic, 3);
	for (int region = 0; region < 3; ++region)
		for (int topic = 0; topic < Game::kNumTopics; ++topic) {
			// Equal momentum in all topics and regions makes the announced change the same
			// whichever topic falls. One level less takes 2 x 1 from party 0, hence -2.0, and
			// gives party 2, at -1, a gain of 1.0. Party 1 has no momentum and so gets no line
			// about a change.
			game->getCountry().getElectorate(region).changeIssueMomentum(0, topic, 2);
			game->getCountry().getElectorate(region).changeIssueMomentum(2, topic, -1);
		}
	seedRandom(3);
	int lowered = -1;
	// The loop ends on the first day with a fall, so the turn summaries hold exactly one
	// announcement. 200 days are ample, as about half of all days bring one.
	for (int day = 0; day < 200 && lowered == -1; ++day) {
		game->lowerIssueProfile();
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			if (profile.getValue(topic) != 3) lowered = topic;
	}
	ASSERT_NE(lowered, -1);
	EXPECT_EQ(profile.getValue(lowered), 2);
	const std::string announcement = game->getIssueName(lowered) + "'s profile has lowered to Medium.";
	EXPECT_EQ(game->getPlayer(0)->turnSummary,
	          (LineList{announcement,
	                    "Change in issue profile caused a momentum change of " +
	                        formatSignedRealChange(-2.0) + " for our campaign.",
	                    ""}));
	EXPECT_EQ(game->getPlayer(1)->turnSummary, (LineList{announcement, ""}));
	EXPECT_EQ(game->getPlayer(2)->turnSummary,
	          (LineList{announcement,
	                    "Change in issue profile caused a momentum change of " + formatSignedRealChange(1.0) +
	                        " for our campaign.",
	                    ""}));

	// At level 1 nothing falls and nothing is said.
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		profile.setValue(topic, 1);
	game->clearTurnSummaries();
	for (int day = 0; day < 50; ++day)
		game->lowerIssueProfile();
	EXPECT_TRUE(game->getPlayer(0)->turnSummary.empty());
	EXPECT_EQ(std::count(profile.getCells(), profile.getCells() + Game::kNumTopics, 1), Game::kNumTopics);
}

// Each day every one of the 22 topics rolls a 3 percent chance, one draw of 100 each, and the first
// topic whose roll comes under 3 falls one level. Replaying the draws of each seed by hand names the
// topic that falls (or none), and the next draw after the day's rolls is the 23rd.
TEST_F(GameFixture, EveryTopicRollsForALowerProfileEachDay) {
	auto game = build();
	RASKintArray& profile = game->getCountry().getIssueProfile();
	int quiet = 0, lowered = 0, severalWon = 0;
	for (uint64_t seed = 1; seed <= 400; ++seed) {
		// Levels are put back for each seed, since a fall from an earlier seed would otherwise
		// still show.
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			profile.setValue(topic, 3);
		seedRandom(seed);
		int first = -1, successes = 0;
		// All 22 draws are taken even after a success, as lowerIssueProfile does too; stopping at
		// the first would leave the marker draw in a different place.
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			if (random(100) < 3) {
				++successes;
				if (first < 0) first = topic;
			}
		const int next = random(1000000);
		seedRandom(seed);
		game->lowerIssueProfile();
		EXPECT_EQ(random(1000000), next) << "seed " << seed;
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			EXPECT_EQ(profile.getValue(topic), topic == first ? 2 : 3)
			    << "seed " << seed << " topic " << topic;
		// No topic comes under 3 on about 51 percent of days (0.97 to the 22nd power) and more
		// than one does on about 14 percent, so 400 seeds leave room for all three kinds.
		quiet += successes == 0;
		lowered += successes > 0;
		severalWon += successes > 1;
	}
	// The seeds cover a quiet day, a fall, and a day where a later topic also rolled under 3.
	EXPECT_GT(quiet, 0);
	EXPECT_GT(lowered, 0);
	EXPECT_GT(severalWon, 0);
}

TEST_F(GameFixture, BigMoComesOncePerParty) {
	auto game = build();
	setFlatProfile(*game);
	game->getPlayer(1)->getPresident().setLastName("Varga");
	for (int region = 0; region < 3; ++region)
		giveMomentum(*game, region, 1, 10);
	// Party 2 has more than 10 in one region only. It must stay without the Big Mo', which goes by
	// the national figure.
	giveMomentum(*game, 0, 2, 12);
	game->updateMomentumScores();
	EXPECT_DOUBLE_EQ(game->getNationalMomentum(1), 10);
	EXPECT_LT(game->getNationalMomentum(2), 10) << "momentum in one region of three is not enough";
	const int stories = game->getNewsBox().getNumStories();

	game->checkBigMo();
	EXPECT_EQ(game->getPlayer(1)->bigMo, 1);
	EXPECT_EQ(game->getPlayer(0)->bigMo + game->getPlayer(2)->bigMo, 0);
	ASSERT_EQ(game->getNewsBox().getNumStories(), stories + 1);
	EXPECT_EQ(game->getNewsBox().getHeadline(stories), "Varga has the Big Mo'!");
	EXPECT_EQ(game->getNewsBox().getWhoAbout(stories), 1);
	EXPECT_EQ(game->getPlayer(1)->turnSummary, LineList{"We have the Big Mo' (Big Momentum)!"});
	EXPECT_EQ(game->getPlayer(2)->turnSummary, LineList{"Varga has achieved Big Mo' (Big Momentum)."});

	// Momentum falls to 0 and then rises to 20, well past the limit, so only the memory of the
	// first award can hold back a second story.
	for (int region = 0; region < 3; ++region)
		giveMomentum(*game, region, 1, 0);
	game->updateMomentumScores();
	game->checkBigMo();
	for (int region = 0; region < 3; ++region)
		giveMomentum(*game, region, 1, 20);
	game->updateMomentumScores();
	game->checkBigMo();
	EXPECT_EQ(game->getPlayer(1)->bigMo, 1);
	EXPECT_EQ(game->getNewsBox().getNumStories(), stories + 1);
}

TEST_F(GameFixture, ProfileColoursAndLevelNames) {
	struct Case {
		int level;
		std::array<int, 3> colour;
		std::string name;
	};
	const std::vector<Case> cases{{0, {255, 255, 255}, ""},        {1, {255, 255, 0}, "Low"},
	                              {2, {255, 128, 0}, "Medium"},    {3, {255, 0, 0}, "High"},
	                              {4, {255, 0, 255}, "Very High"}, {5, {255, 255, 255}, ""}};
	auto game = build();
	for (const Case& c : cases) {
		EXPECT_EQ(Game::getProfileColour(c.level), c.colour) << c.level;
		// Levels 0 and 5 are tried for the fallback white only and are never written into the
		// profile.
		if (c.level < 1 || c.level > 4) continue;
		game->getCountry().getIssueProfile().setValue(8, c.level);
		EXPECT_EQ(game->getIssueColour(8), c.colour);
		EXPECT_EQ(game->getProfileLevelName(8), c.name);
	}
	EXPECT_EQ(game->getProfileLevelName(22), "");
}

TEST_F(GameFixture, IssueTargetLabelsNameTheTargetsLeader) {
	auto game = build();
	game->getPlayer(0)->getPresident().setLastName("Orban");
	game->getPlayer(2)->getPresident().setLastName("Kovac");
	int region = 0;
	// Party 0 becomes the player whose turn it is, so a label aimed at party 0 is plain and one
	// aimed at party 2 reads as an attack.
	ASSERT_EQ(game->nextPlayer(region), game->getPlayer(0));
	EXPECT_EQ(game->getIssueTargetLabel(0, 0), "Leadership / Orban");
	EXPECT_EQ(game->getIssueTargetLabel(2, 5), "Issue 1 / Attacking Kovac");
}
