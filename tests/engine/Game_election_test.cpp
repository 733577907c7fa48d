#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <numeric>

using namespace test_game;

namespace {
constexpr int kPopulation = 10000;

// Game parties 0, 1 and 2 are the scenario's Party 0, Party 1 and Party 3. Party 3 has no candidate
// where (3 + riding + region) % 4 is 0: region 0 riding 1, region 1 riding 0, region 2 riding 3.
bool thirdPartyRuns(int region, int riding) {
	return (3 + riding + region) % 4 != 0;
}

// Decided shares per party, nothing leaning, undecided or outside the parties.
void setShares(Game& game, int region, int riding, std::array<int, 3> shares, int population = kPopulation) {
	RidingRecord record{};
	for (int party = 0; party < 3; ++party)
		record[riding_record::decided(party)] = shares[party];
	Electorate& electorate = game.getCountry().getElectorate(region);
	electorate.setRidingRecord(riding, record);
	electorate.setRidingPopulation(riding, population);
}

struct ElectionFixture : GameFixture {
	std::unique_ptr<Game> game;

	// The game made again with another voter turnout, in per cent.
	void rebuildAtTurnout(int turnout) {
		game.reset();
		setup = makeSetup(scenario);
		setup.voterTurnout = turnout;
		game = build();
	}

	void SetUp() override {
		seedRandom(12);
		game = build();
		// Region 0 goes to party 0 but for riding 1, which party 0 and party 1 tie in; region 1 goes
		// to party 1; region 2 to party 2 where it runs and to party 0 where it does not.
		for (int riding = 0; riding < kRidings; ++riding) {
			const bool third = thirdPartyRuns(0, riding);
			setShares(*game, 0, riding, riding == 1 ? std::array{600, 600, 0} : std::array{500, 300, 200});
			ASSERT_EQ(third, riding != 1);
			setShares(*game, 1, riding, thirdPartyRuns(1, riding) ? std::array{200, 600, 200} : std::array{300, 700, 0});
			setShares(*game, 2, riding, thirdPartyRuns(2, riding) ? std::array{200, 100, 700} : std::array{1000, 0, 0});
		}
	}
};

// Votes of a share in a riding of kPopulation at 55% turnout, jitter included: the real figure
// 0.55 x share / 1000 x 0.7 x 10000, less or more than 1.93 votes, and one more for a broken tie.
void expectVotesNear(int votes, int share, const std::string& where) {
	const double exact = 0.55 * share / 1000.0 * 0.7 * kPopulation;
	EXPECT_GE(votes, exact - 2.0) << where;
	EXPECT_LE(votes, exact + 3.0) << where;
}
} // namespace

TEST_F(ElectionFixture, EveryRidingIsDecidedByFirstPastThePostAndTheSeatsAddUp) {
	game->calculateElectionResults();

	int seats = 0;
	for (int region = 0; region < kRegions; ++region) {
		int regionSeats = 0;
		for (int party = 0; party < 3; ++party) {
			regionSeats += game->getRegionSeats(region, party, 0);
			EXPECT_EQ(game->getRegionSeats(region, party, 0), game->getRidingsWon(region, party));
		}
		EXPECT_EQ(regionSeats, kRidings) << region;
		seats += regionSeats;
	}
	EXPECT_EQ(seats, kRegions * kRidings);

	// Shares that already make 1000 are kept as they are.
	EXPECT_EQ(game->getRidingResultShare(0, 0, 0), 500);
	EXPECT_EQ(game->getRidingResultShare(1, 2, 1), 600);
	EXPECT_EQ(game->getRidingResultShare(2, 3, 0), 1000);
	// 0.55 x 0.35 x 10000 = 1925 votes, then less or more by under two.
	const int votes = game->getRidingResultVotes(0, 0, 0);
	EXPECT_GE(votes, 1923);
	EXPECT_LE(votes, 1926);
	// A party without a candidate has neither share nor votes.
	EXPECT_EQ(game->getRidingResultShare(0, 1, 2), 0);
	EXPECT_EQ(game->getRidingResultVotes(0, 1, 2), 0);

	EXPECT_EQ(game->getRidingsWon(0, 0), 3 + (game->getRidingWinner(0, 1) == 0 ? 1 : 0));
	EXPECT_EQ(game->getRidingsWon(1, 1), kRidings);
	EXPECT_EQ(game->getRidingsWon(2, 2), 3);
	EXPECT_EQ(game->getRidingWinner(2, 3), 0);

	// Only candidates have shares and votes.
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			for (int party = 0; party < 3; ++party) {
				const bool candidate = game->getCountry().getElectorate(region).isPartyRunningInRiding(
				    game->getPlayer(party)->getPresident().getPartyName(), riding);
				EXPECT_EQ(candidate, party < 2 || thirdPartyRuns(region, riding));
				if (!candidate) {
					EXPECT_EQ(game->getRidingResultShare(region, riding, party), 0);
					EXPECT_EQ(game->getRidingResultVotes(region, riding, party), 0);
				}
			}
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			for (int party = 0; party < 3; ++party)
				expectVotesNear(game->getRidingResultVotes(region, riding, party),
				                game->getRidingResultShare(region, riding, party),
				                std::to_string(region) + "/" + std::to_string(riding) + "/" + std::to_string(party));
}

TEST_F(ElectionFixture, LevelCandidatesAreSplitByOneVoteAndTheOneAheadWins) {
	game->calculateElectionResults();
	// 600 and 600 make 500 and 500 after normalising.
	EXPECT_EQ(game->getRidingResultShare(0, 1, 0), 500);
	EXPECT_EQ(game->getRidingResultShare(0, 1, 1), 500);
	const int first = game->getRidingResultVotes(0, 1, 0);
	const int second = game->getRidingResultVotes(0, 1, 1);
	EXPECT_NE(first, second);
	EXPECT_EQ(game->getRidingWinner(0, 1), first > second ? 0 : 1);
}

TEST_F(ElectionFixture, SharesBelowAThousandAreScaledTwiceWithoutPreferencesToo) {
	// Region 1 riding 1, first past the post: all three run, nothing undecided, no foot soldiers.
	setShares(*game, 1, 1, {500, 100, 100});
	for (int party = 0; party < 3; ++party)
		ASSERT_LT(game->getNationalMomentum(party), 10) << party;

	game->calculateElectionResults();

	// Worked by hand:
	// - the first scaling of 700: trunc(500000 / 700) = 714 and trunc(100000 / 700) = 142 twice,
	//   which make 998;
	// - the second scaling of 998: trunc(714000 / 998) = 715 and trunc(142000 / 998) = 142.
	EXPECT_EQ(game->getRidingResultShare(1, 1, 0), 715);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 1), 142);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 2), 142);
}

TEST_F(ElectionFixture, TheFinalSharesReplaceTheRidingRecordsAndMakeTheRegionalFigures) {
	game->calculateElectionResults();
	for (int region = 0; region < kRegions; ++region) {
		const Electorate& electorate = game->getCountry().getElectorate(region);
		for (int party = 0; party < 3; ++party) {
			int votes = 0;
			for (int riding = 0; riding < kRidings; ++riding) {
				const RidingRecord& record = electorate.getRidingRecord(riding);
				EXPECT_EQ(record[riding_record::decided(party)], game->getRidingResultShare(region, riding, party));
				EXPECT_EQ(record[riding_record::leaning(party)], 0);
				EXPECT_EQ(record[riding_record::kUndecided], 0);
				votes += game->getRidingResultVotes(region, riding, party);
			}
			EXPECT_EQ(game->getRegionVotes(region, party, 0), votes);
			EXPECT_EQ(game->getRegionPercentage(region, party, 2), game->getCountry().getRegionalSupport(party, region));
		}
	}
	// Region 1: every riding gives party 1 600 or 700 of equal populations.
	EXPECT_EQ(game->getRegionPercentage(1, 1, 0), 625);
}

TEST_F(ElectionFixture, UndecidedVotersAndEmptyRidingsAreDealtToTheCandidates) {
	// Region 1 riding 1: 400 undecided among shares of 100, 300 and 200.
	RidingRecord record{};
	record[riding_record::decided(0)] = 100;
	record[riding_record::decided(1)] = 300;
	record[riding_record::decided(2)] = 200;
	record[riding_record::kUndecided] = 400;
	game->getCountry().getElectorate(1).setRidingRecord(1, record);
	// Region 2 riding 0: nobody has a share; its three candidates get 1, one of them 2, of 4.
	setShares(*game, 2, 0, {0, 0, 0});

	game->calculateElectionResults();

	int sum = 0;
	for (int party = 0; party < 3; ++party) {
		EXPECT_GE(game->getRidingResultShare(1, 1, party), record[riding_record::decided(party)]);
		sum += game->getRidingResultShare(1, 1, party);
	}
	EXPECT_EQ(sum, 1000);

	std::map<int, int> shares;
	for (int party = 0; party < 3; ++party)
		++shares[game->getRidingResultShare(2, 0, party)];
	EXPECT_EQ(shares, (std::map<int, int>{{250, 2}, {500, 1}}));
}

TEST_F(ElectionFixture, WithPreferencesAMajorityInTheRidingNeedsNoTransfer) {
	// The same count with one vote per voter and preferences: the shares are already decided.
	setup = makeSetup(scenario);
	setup.preferences = 1;
	seedRandom(12);
	game = build();
	setShares(*game, 0, 0, {600, 250, 150});
	game->calculateElectionResults();
	EXPECT_EQ(game->getRidingResultShare(0, 0, 0), 600);
	EXPECT_EQ(game->getRidingResultShare(0, 0, 2), 150);
}

TEST_F(ElectionFixture, WithoutAMajorityTheWeakestPartyIsDroppedAndItsShareDealtByPreference) {
	// Only relations count towards a receiving party's score, at weight 1.
	setup = makeSetup(scenario);
	setup.preferences = 1;
	setup.preferenceWeights = {"0", "1", "0", "0", "0", "0"};
	seedRandom(12);
	game = build();
	// Region 0 riding 0: all three run, nobody is undecided or has foot soldiers, and 455 + 340 + 205
	// make 1000 with no party above 500, so the first count leaves the shares as they are.
	setShares(*game, 0, 0, {455, 340, 205});
	game->getPlayer(0)->setRelations(2, 1);
	game->getPlayer(1)->setRelations(2, 3);
	for (int party = 0; party < 3; ++party)
		ASSERT_LT(game->getNationalMomentum(party), 10) << party;

	game->calculateElectionResults();

	// Worked by hand:
	// - party 2 holds the smallest share, 205, and drops out;
	// - scores: party 0 has 1 x relations 1 = 1, party 1 has 1 x relations 3 = 3; the transfer
	//   weights are their squares, 1 and 9, of a total of 10;
	// - party 0 receives 205 x 1 / 10 = 20.5, rounded half up to 21, making 476; party 1 receives
	//   205 x 9 / 10 = 184.5, rounded to 185, making 525;
	// - two parties are left, so the transfers end; 476 + 525 = 1001, which is scaled back to 1000:
	//   trunc(476000 / 1001) = 475 and trunc(525000 / 1001) = 524.
	EXPECT_EQ(game->getRidingResultShare(0, 0, 0), 475);
	EXPECT_EQ(game->getRidingResultShare(0, 0, 1), 524);
	EXPECT_EQ(game->getRidingResultShare(0, 0, 2), 0);
	// The party ahead on first preferences loses the riding on the transfers.
	EXPECT_EQ(game->getRidingWinner(0, 0), 1);
	for (int party = 0; party < 3; ++party)
		expectVotesNear(game->getRidingResultVotes(0, 0, party), game->getRidingResultShare(0, 0, party),
		                std::to_string(party));
}

// With every share already at 1000 and nobody undecided, the count's only draws are the vote
// jitter: for each riding and running party in order, a draw of 500 and a draw of 2 (up or down),
// or a single draw of 500 for a share of 0. At 55% turnout and 10000 voters the factor 0.55 x 0.7
// x 10000 makes 3850 votes per 1000 of share, and a jitter r moves the votes by r x 0.00385: a share
// of 700 gives trunc(2695 +- 0.00385 r), 300 gives trunc(1155 +- 0.00385 r), 0 gives
// trunc(0.00385 r). Replaying the generator from the same seed predicts every riding's votes, and
// the parties never come near a tie.
TEST_F(ElectionFixture, TheVotesJitterByTheSeededDrawsRidingByRiding) {
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			setShares(*game, region, riding,
			          thirdPartyRuns(region, riding) ? std::array{700, 0, 300} : std::array{700, 300, 0});
	struct Expected {
		int region, riding, party, votes;
	};
	std::vector<Expected> expected;
	seedRandom(5);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			const bool third = thirdPartyRuns(region, riding);
			const std::array<int, 3> base{2695, third ? 0 : 1155, third ? 1155 : 0};
			for (int party = 0; party < 3; ++party) {
				if (party == 2 && !third) continue;
				// The jitter in hundred-thousandths of a vote: r x 385.
				const int jitter = random(500) * 385;
				int votes = jitter / 100000;
				if (base[size_t(party)] != 0) {
					const bool up = random(2) != 0;
					// Truncation toward zero: a fraction below the base rounds the votes down further.
					votes = up ? base[size_t(party)] + jitter / 100000
					           : base[size_t(party)] - (jitter + 99999) / 100000;
				}
				expected.push_back({region, riding, party, votes});
			}
		}
	const int drawAfterwards = random(1000000);

	seedRandom(5);
	game->calculateElectionResults();
	EXPECT_EQ(random(1000000), drawAfterwards) << "the count draws nothing else";
	for (const Expected& cell : expected)
		EXPECT_EQ(game->getRidingResultVotes(cell.region, cell.riding, cell.party), cell.votes)
		    << cell.region << " " << cell.riding << " " << cell.party;
	// Party 0 leads everywhere by far; the parties without a candidate get nothing.
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			EXPECT_EQ(game->getRidingWinner(region, riding), 0);
			if (!thirdPartyRuns(region, riding)) {
				EXPECT_EQ(game->getRidingResultVotes(region, riding, 2), 0);
			}
		}
}

// Ridings of 125 x 2^24 people at 50% turnout without foot soldiers: a share s gives
// 0.5 x s / 1000 x 0.7f x 2097152000 = s x 11744051 / 16 votes before the jitter (0.7f being
// 11744051 / 2^24), a whole number for every share that is a multiple of 16, which a product in
// long double of x86-64 cuts one vote short. The jitter of a draw r is r x 11744051 / 16000.
TEST_F(ElectionFixture, VoteProductsOnAWholeNumberAreCountedExactly) {
	constexpr int kPeople = 2097152000;
	struct Riding {
		std::array<int, 3> shares;
		std::array<int64_t, 3> base;
	};
	// The bases by hand: 16 x 11744051 / 16, 984 / 16 = 61.5 times it, and so on.
	const Riding ridings[kRidings] = {{{16, 984, 0}, {11744051, 722259136, 0}},
	                                  {{32, 968, 0}, {23488102, 710515085, 0}},
	                                  {{64, 936, 0}, {46976204, 687026983, 0}},
	                                  {{128, 872, 0}, {93952408, 640050779, 0}}};
	rebuildAtTurnout(50);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			setShares(*game, region, riding, ridings[riding].shares, kPeople);
	std::vector<int> expected;
	seedRandom(9);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			for (int party = 0; party < 3; ++party) {
				if (party == 2 && !thirdPartyRuns(region, riding)) {
					expected.push_back(0);
					continue;
				}
				const int64_t jitter = int64_t{random(500)} * 11744051;
				const int64_t base = ridings[riding].base[size_t(party)];
				if (base == 0) {
					expected.push_back(static_cast<int>(jitter / 16000));
				} else {
					const bool up = random(2) != 0;
					expected.push_back(static_cast<int>(up ? base + jitter / 16000 : base - (jitter + 15999) / 16000));
				}
			}
	seedRandom(9);
	game->calculateElectionResults();
	size_t cell = 0;
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			for (int party = 0; party < 3; ++party)
				EXPECT_EQ(game->getRidingResultVotes(region, riding, party), expected[cell++])
				    << region << " " << riding << " " << party;
}

// Ridings of the most people a scenario may give (2^31 - 1, 2^31 as the count's single precision
// holds it) at 50% turnout: a share s gives s x 751619.264 votes (0.5 x 0.7f x 2^31 / 1000), so a
// party's 805 or 806 in each of four ridings makes some 2.42 billion votes a region, past what 32
// bits hold. The national shares come out as the shares' average: party 0 holds 805.5 per mille,
// party 2 100 in nine ridings of twelve (75), party 1 the rest (119.5). The jitter moves each count
// by at most 499 x 751.6 votes, 33 counts together by under 0.14% of the 9 billion votes: at most
// 0.12 of party 0's 80.55 points.
TEST_F(ElectionFixture, RegionVoteCountsPastTwoToTheThirtyFirstAreKeptWhole) {
	rebuildAtTurnout(50);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			const int first = riding < 2 ? 805 : 806;
			setShares(*game, region, riding,
			          thirdPartyRuns(region, riding) ? std::array{first, 1000 - first - 100, 100}
			                                         : std::array{first, 1000 - first, 0},
			          INT32_MAX);
		}
	game->calculateElectionResults();
	std::array<int64_t, 3> national{};
	for (int region = 0; region < kRegions; ++region) {
		for (int party = 0; party < 3; ++party) {
			int64_t ridings = 0;
			for (int riding = 0; riding < kRidings; ++riding)
				ridings += game->getRidingResultVotes(region, riding, party);
			EXPECT_EQ(game->getRegionVotes(region, party, 0), ridings) << region << " " << party;
			national[size_t(party)] += game->getRegionVotes(region, party, 0);
		}
		EXPECT_GT(game->getRegionVotes(region, 0, 0), int64_t{2400000000}) << region;
	}
	const int64_t total = national[0] + national[1] + national[2];
	const std::array<double, 3> expected{80.55, 11.95, 7.5};
	for (int party = 0; party < 3; ++party)
		EXPECT_NEAR(100.0 * double(national[size_t(party)]) / double(total), expected[size_t(party)], 0.12) << party;
}

TEST_F(GameFixture, RidingWinnersAndResultsAreReadOnlyInsideTheTables) {
	auto game = build();
	const size_t reported = boxes.count();
	// Before the count every riding has 0 votes and so goes to party 0.
	EXPECT_EQ(game->getRidingWinner(1, 2), 0);
	EXPECT_EQ(game->getRegionPercentage(0, 0, 0), 0);
	EXPECT_EQ(game->getRegionVotes(0, 1, 0), 0);
	for (auto [region, riding] : {std::pair{-1, 0}, {kRegions, 0}, {0, kRidings}, {0, -1}})
		EXPECT_EQ(game->getRidingWinner(region, riding), 0);
	game->calculateElectionResults();
	for (auto [region, party] : {std::pair{-1, 0}, {kRegions, 0}, {0, 3}, {0, -1}}) {
		EXPECT_EQ(game->getRegionPercentage(region, party, 0), 0);
		EXPECT_EQ(game->getRegionVotes(region, party, 0), 0);
		EXPECT_EQ(game->getRidingsWon(region, party), 0);
	}
	EXPECT_EQ(boxes.count(), reported);
}

TEST_F(GameFixture, CampaignRatingsFollowTheOutcomeSeatsSharesAndGoal) {
	struct Case {
		int outcome, seats, start, final;
		bool goal, computer;
		int difficulty, points;
	};
	// 12 ridings: each seat is worth 2.5 points.
	const Case cases[] = {
	    {3, 0, 30, 25, false, false, 0, 0},  // -25 is raised to 0
	    {0, 6, 30, 32, false, false, 0, 45}, // 15 + 10 + 20
	    {1, 1, 20, 20, true, false, 0, 47},  // 2.5 + 10 + 35, cut to 47
	    {2, 1, 20, 20, false, false, 0, 12}, {4, 1, 20, 20, false, false, 0, 12},
	    {5, 1, 20, 20, false, false, 0, 2},  {3, 1, 21, 20, false, false, 0, 0}, // trunc(-2.5) = -2, raised
	    {3, 4, 20, 20, false, true, 0, 30},  {3, 4, 20, 20, false, true, 1, 10}, {3, 4, 20, 20, false, true, 2, 30},
	    {3, 4, 20, 20, false, false, 2, 10},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.difficulty = c.difficulty;
		setup.players[2]->computer = c.computer ? 1 : 0;
		auto game = build();
		EXPECT_EQ(game->getRatingPoints(0, c.outcome, c.seats, c.start, c.final, c.goal), c.points)
		    << c.outcome << " " << c.seats << " " << c.difficulty;
	}
}

TEST(GameBareRating, ACountryWithoutRidingsGivesNoSeatPointsInsteadOfDividingByNothing) {
	Game game;
	EXPECT_EQ(game.getRatingPoints(0, 0, 5, 30, 30, false), 20);
	EXPECT_EQ(game.getRidingWinner(0, 0), 0);
	EXPECT_EQ(game.getRidingsWon(0, 0), 0);
}

TEST_F(ElectionFixture, FootSoldiersBringVotersOutAndWinSupport) {
	// Region 2 riding 3: party 0 alone holds the riding, with 4 foot soldiers: turnout 55% + 4 x 0.25%.
	FootSoldiersBox& box = *game->getPlayer(0)->getRegionInfo(2)->getFootSoldiersBox(3);
	for (int soldier = 0; soldier < 4; ++soldier)
		box.addFootSoldier();
	// Region 1 riding 2: 200, 600, 200, and party 0 has 5 foot soldiers there.
	FootSoldiersBox& helpers = *game->getPlayer(0)->getRegionInfo(1)->getFootSoldiersBox(2);
	for (int soldier = 0; soldier < 5; ++soldier)
		helpers.addFootSoldier();
	game->calculateElectionResults();
	// 0.56 x 0.7 x 10000 = 3920 votes, less or more by under two.
	EXPECT_EQ(game->getRidingResultShare(2, 3, 0), 1000);
	EXPECT_GE(game->getRidingResultVotes(2, 3, 0), 3918);
	EXPECT_LE(game->getRidingResultVotes(2, 3, 0), 3922);
	// Each foot soldier adds 10 with an even chance before the shares are scaled back to 1000.
	// With k successes party 0 holds (200 + 10k) of (1000 + 10k).
	const std::set<int> possible{200, 207, 215, 223, 230, 238};
	EXPECT_TRUE(possible.count(game->getRidingResultShare(1, 2, 0))) << game->getRidingResultShare(1, 2, 0);
}

TEST_F(ElectionFixture, APartyWithANationalMomentumOfTenGainsTwentyInEveryRidingItContests) {
	// Party 1 holds a momentum score of exactly 10 in every region (topic 0 at level 5, momentum 2),
	// so its national momentum, the regions' weighted average, is 10; the others hold none.
	std::array<int32_t, Electorate::kNumTopics> levels{};
	levels[0] = 5;
	for (int region = 0; region < kRegions; ++region) {
		Electorate& electorate = game->getCountry().getElectorate(region);
		electorate.changeIssueMomentum(1, 0, 2);
		electorate.computeMomentum(3, levels.data());
	}
	ASSERT_DOUBLE_EQ(game->getNationalMomentum(1), 10);
	ASSERT_EQ(game->getNationalMomentum(0), 0);
	ASSERT_EQ(game->getNationalMomentum(2), 0);
	// Region 1 riding 1: all three run, nothing undecided, no foot soldiers.
	setShares(*game, 1, 1, {500, 300, 200});

	game->calculateElectionResults();

	// Worked by hand: 500, 320 and 200 make 1020, scaled to trunc(500000 / 1020) = 490,
	// trunc(320000 / 1020) = 313 and trunc(200000 / 1020) = 196, which make 999 and scale again to
	// 490, 313 and 196.
	EXPECT_EQ(game->getRidingResultShare(1, 1, 0), 490);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 1), 313);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 2), 196);
	// Region 2 riding 3, where party 1 stands with nothing: 1000 and 20 make 1020, scaled to 980 and
	// 19, and the 999 of those to 980 and 19 again. Party 2 has no candidate there and gains nothing.
	EXPECT_EQ(game->getRidingResultShare(2, 3, 0), 980);
	EXPECT_EQ(game->getRidingResultShare(2, 3, 1), 19);
	EXPECT_EQ(game->getRidingResultShare(2, 3, 2), 0);
}

TEST_F(ElectionFixture, WithPreferencesAFootSoldierWinsVotesOneTimeInFour) {
	setup = makeSetup(scenario);
	setup.preferences = 1;
	seedRandom(12);
	game = build();
	// Region 0 riding 0: party 0 holds a majority, so no transfer moves its share, and has 400 foot
	// soldiers there, each adding 10 when it wins votes.
	setShares(*game, 0, 0, {600, 250, 150});
	FootSoldiersBox& box = *game->getPlayer(0)->getRegionInfo(0)->getFootSoldiersBox(0);
	for (int soldier = 0; soldier < 400; ++soldier)
		box.addFootSoldier();

	game->calculateElectionResults();

	// With k soldiers winning, party 0 holds (600 + 10k) of (1000 + 10k), scaled to 1000 (and once
	// more, which takes at most 1 off). One in four makes k about 100 (standard deviation 8.7), so
	// within 60..140 and a share within 749..833; one in two would make k about 200 and the share
	// about 866.
	const int share = game->getRidingResultShare(0, 0, 0);
	EXPECT_GE(share, 749);
	EXPECT_LE(share, 833);
}

TEST_F(ElectionFixture, UndecidedVotersLeanByRegionalMomentumTimesHowEstablishedThePartyIs) {
	// Region 1 riding 1: nobody decided, all 1000 undecided. The draw weighs each candidate's share
	// (0 for all) plus its regional momentum score times how established the party is: party 0
	// (established 2) has a score of 10, party 2 (established 5) a score of 2, party 1 none.
	RidingRecord record{};
	record[riding_record::kUndecided] = 1000;
	Electorate& electorate = game->getCountry().getElectorate(1);
	electorate.setRidingRecord(1, record);
	std::array<int32_t, Electorate::kNumTopics> levels{};
	levels[0] = 5;
	levels[1] = 1;
	electorate.changeIssueMomentum(0, 0, 2);
	electorate.changeIssueMomentum(2, 1, 2);
	electorate.computeMomentum(3, levels.data());
	ASSERT_EQ(game->getRegionalMomentumScore(0, 1), 10);
	ASSERT_EQ(game->getRegionalMomentumScore(2, 1), 2);
	ASSERT_EQ(game->getPlayer(0)->howEstablished, 2);
	ASSERT_EQ(game->getPlayer(2)->howEstablished, 5);
	for (int party = 0; party < 3; ++party)
		ASSERT_LT(game->getNationalMomentum(party), 10) << party;

	game->calculateElectionResults();

	// Weights 20 and 10: party 0 draws two voters in three, about 667 of 1000 (standard deviation
	// 15), so within 607..727; the scores alone, 10 and 2, would give it about 833.
	const int share = game->getRidingResultShare(1, 1, 0);
	EXPECT_GE(share, 607);
	EXPECT_LE(share, 727);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 1), 0);
	EXPECT_EQ(game->getRidingResultShare(1, 1, 2), 1000 - share);
}
