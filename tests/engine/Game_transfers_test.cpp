/*
 * Checks how a game moves the share of the weakest party to the others, in regional and riding
 * polls and in the election table, and what is built on those transfers: projected winners, region
 * leaders and targeted shares. It also covers the random shake-up of a riding record. Tests set
 * weights in setup before build(), then write polls or results into the game and compare whole
 * numbers. Where an algorithm has a literal and a faster form, LiteralFormsScope selects which one
 * runs and both must agree. Most tests end by counting error boxes, so an unexpected report fails
 * them.
 */
#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace test_game;
using namespace riding_record;

namespace {
// The fixture's candidate strengths in riding 2 of every region: 2, 3 and 5 for the three parties.
constexpr int kRiding = 2;

// Regional rows hold tenths of a percent, so 60 is stored as 600. The whole row is replaced, which
// leaves the leaning and undecided cells at zero.
void setRegionPoll(PollData& poll, int region, const std::vector<int>& percentages) {
	RidingRecord row{};
	for (int party = 0; party < static_cast<int>(percentages.size()); ++party)
		row[decided(party)] = 10 * percentages[party];
	poll.setRegionRow(region, row);
}

// Riding cells take plain percentages, unlike the regional rows, and only the cells of the listed
// parties are written. Values from an earlier call stay unless the new list covers the same
// parties.
void setRidingPoll(PollData& poll, int region, int riding, const std::vector<int>& percentages) {
	for (int party = 0; party < static_cast<int>(percentages.size()); ++party)
		poll.setRidingCell(region, riding, party, 0, percentages[party]);
}

void completeTargeting(Game& game, int party, int region, int ridings) {
	HQ& hq = game.getPlayer(party)->getHQ();
	for (int riding = 0; riding < ridings; ++riding)
		hq.toggleTargeting(region, riding);
	// Targeting is not complete when it is toggled; the three daily advances must follow before
	// the ridings count in the targeted share.
	for (int day = 0; day < 3; ++day)
		hq.advanceTargeting();
}

// The fixed cell is left out on purpose, because a shake-up that keeps its sum keeps the sum of
// these cells only.
int64_t inPlaySum(const RidingRecord& record) {
	int64_t sum = record[kUndecided];
	for (int party = 0; party < 3; ++party)
		sum += record[decided(party)] + record[leaning(party)];
	return sum;
}
} // namespace

TEST_F(GameFixture, TransfersDealTheWeakestShareByWeight) {
	struct Case {
		const char* what;
		LineList weights;
		int relationsOf1, relationsOf2;
		std::vector<int> poll;
		int stages;
		std::vector<int> expected;
	};
	// A receiver's weight is its score squared. With relations 30 and 10 the weights are 900 and
	// 100, so a dropped 20 splits into 18 and 2, giving 68 and 32. Each receiver is rounded by
	// itself, so a dropped 5 split evenly gives 52.5 and 47.5, read as 53 and 48, a total of 101.
	// With relations 100 and 50 at weight 1000 the squares are 10^10 and 2.5 x 10^9, still 4 to 1,
	// so 10 splits into 8 and 2.
	const std::vector<Case> cases{
	    {"no weights: the dropped share is lost",
	     {"0", "0", "0", "0", "0", "0"},
	     50,
	     50,
	     {60, 30, 10},
	     5,
	     {60, 30, 0}},
	    {"squared relations", {"0", "1", "0", "0", "0", "0"}, 30, 10, {20, 50, 30}, 1, {0, 68, 32}},
	    {"halves round up", {"0", "1", "0", "0", "0", "0"}, 10, 10, {5, 50, 45}, 1, {0, 53, 48}},
	    {"the first of equals drops", {"0", "1", "0", "0", "0", "0"}, 10, 10, {30, 30, 40}, 1, {0, 45, 55}},
	    {"two parties stay as they are", {"0", "1", "0", "0", "0", "0"}, 10, 10, {0, 60, 40}, 5, {0, 60, 40}},
	    {"no stages", {"0", "1", "0", "0", "0", "0"}, 10, 10, {20, 50, 30}, 0, {20, 50, 30}},
	    {"squares past 2^31", {"0", "1000", "0", "0", "0", "0"}, 100, 50, {10, 50, 40}, 1, {0, 58, 42}},
	    {"scores past 2^29 held",
	     {"0", "2000000000", "0", "0", "0", "0"},
	     100,
	     100,
	     {10, 50, 40},
	     1,
	     {0, 55, 45}},
	};
	for (bool literal : {false, true}) {
		LiteralFormsScope forms(literal);
		for (const Case& c : cases) {
			SCOPED_TRACE(std::string(c.what) + (literal ? " (literal)" : ""));
			setup = makeSetup(scenario);
			setup.preferenceWeights = c.weights;
			auto game = build();
			game->getPlayer(1)->setRelations(0, c.relationsOf1);
			game->getPlayer(2)->setRelations(0, c.relationsOf2);
			// The poll has a row for each region and one more, at index kRegions, for the nation.
			PollData poll(3, kRegions, kRegions * kRidings);
			setRegionPoll(poll, 1, c.poll);
			std::vector<int> shares;
			for (int party = 0; party < 3; ++party)
				shares.push_back(game->getPreferentialShare(party, 1, c.stages, poll));
			EXPECT_EQ(shares, c.expected);
		}
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// A region's riding projections are worked out in whole numbers from the total's reciprocal; they
// must equal each riding's projection in doubles and the literal form, at exact halves, at held
// scores and where no weight is left.
TEST_F(GameFixture, ARegionsRidingProjectionsEqualEachRidingsOwn) {
	const std::vector<LineList> weightLists{{"0", "0", "0", "0", "0", "0"},
	                                        {"0", "1", "0", "0", "0", "0"},
	                                        {"300", "40", "5", "10", "25", "5"},
	                                        {"0", "2000000000", "0", "0", "-2000000000", "0"},
	                                        {"-7", "3", "-1", "0", "1", "0"}};
	// Shares that leave the dropped one to split evenly, unevenly and not at all.
	const std::vector<std::vector<int>> ridingPolls{{10, 50, 40}, {5, 50, 45},  {30, 30, 40}, {0, 60, 40},
	                                                {1, 1, 1},    {33, 34, 33}, {99, 1, 0},   {7, 0, 93}};
	for (const LineList& weights : weightLists) {
		setup = makeSetup(scenario);
		setup.preferenceWeights = weights;
		auto game = build();
		game->getPlayer(1)->setRelations(0, 70);
		game->getPlayer(2)->setRelations(0, 20);
		PollData poll(3, kRegions, kRegions * kRidings);
		// The eight polls are dealt out in batches of kRidings, one per riding, so their number
		// must stay a multiple of it or the inner loop reads past the end.
		for (size_t first = 0; first < ridingPolls.size(); first += kRidings) {
			for (int riding = 0; riding < kRidings; ++riding)
				setRidingPoll(poll, 1, riding, ridingPolls[first + riding]);
			for (int stages : {0, 1, 5}) {
				SCOPED_TRACE(weights[1] + ", polls from " + std::to_string(first) + ", " +
				             std::to_string(stages) + " stages");
				std::vector<std::array<int, Game::kMaxPlayers>> literal;
				{
					// The inner block ends the literal scope before the faster call below; without
					// it both results would come from the same form.
					LiteralFormsScope forms(true);
					literal = game->getPreferentialRidingShares(1, stages, poll);
				}
				const auto faster = game->getPreferentialRidingShares(1, stages, poll);
				ASSERT_EQ(faster.size(), static_cast<size_t>(kRidings));
				EXPECT_EQ(faster, literal);
				for (int riding = 0; riding < kRidings; ++riding)
					for (int party = 0; party < 3; ++party)
						EXPECT_EQ(faster[riding][party],
						          game->getPreferentialRidingShare(party, 1, stages, riding, poll))
						    << riding << " " << party;
			}
		}
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(GameFixture, TheTargetedShareWeighsTheNationsTransfer) {
	setup.preferenceWeights = {"0", "0", "0", "0", "0", "100"};
	auto game = build();
	struct Case {
		int party, region;
		float share;
	};
	// Party 1 completes every riding of region 1 and party 2 two of the four in region 0. In the
	// nation, row 3, that is 4 of 12 and 2 of 12 ridings. Region 4 and party 3 do not exist and
	// read as 0.
	completeTargeting(*game, 1, 1, kRidings);
	completeTargeting(*game, 2, 0, 2);
	for (const Case& c : std::vector<Case>{{0, 1, 0.0f},
	                                       {1, 1, 1.0f},
	                                       {2, 0, 0.5f},
	                                       {2, 1, 0.0f},
	                                       {1, 3, 1.0f / 3},
	                                       {2, 3, 2.0f / 12},
	                                       {1, 4, 0.0f},
	                                       {3, 1, 0.0f}})
		EXPECT_FLOAT_EQ(game->getTargetedShare(c.party, c.region), c.share) << c.party << " " << c.region;

	// In the nation, party 1 scores 100 / 3 and party 2 100 / 6: weights 1089 and 256 of party 0's 10.
	PollData poll(3, kRegions, kRegions * kRidings);
	setRegionPoll(poll, kRegions, {10, 50, 40});
	// The scores are cut to 33 and 16 before squaring. Of the dropped 10, party 1 gets 10 x 1089 /
	// 1345 = 8.1 and party 2 gets 1.9, hence 58 and 42.
	EXPECT_EQ(game->getPreferentialShare(1, kRegions, 1, poll), 58);
	EXPECT_EQ(game->getPreferentialShare(2, kRegions, 1, poll), 42);
}

// Projections use the candidates' strengths unweighted: in riding 2 they are 2, 3 and 5.
TEST_F(GameFixture, ProjectedWinnersNeedTheirLead) {
	struct Case {
		std::vector<int> poll;
		int likely, clear;
	};
	// The likely winner needs a larger lead than 3 points, and 4 is enough. The clear winner needs
	// more than 12, as 56 to 44 is not clear while 59 to 41 is. In the last case the strengths 2
	// and 3 square to 4 and 9, so 16 splits into 4.9 and 11.1.
	const std::vector<Case> cases{
	    {{40, 40, 0}, -1, -1}, {{45, 42, 0}, -1, -1}, {{46, 42, 0}, 0, -1},
	    {{60, 40, 0}, 0, 0},   {{50, 30, 20}, 0, -1}, // the 20 splits 6 and 14: 56 to 44
	    {{36, 48, 16}, 1, 1},                         // 36 + 5 against 48 + 11
	};
	setup.preferenceWeights = {"0", "0", "0", "0", "0", "0"};
	auto game = build();
	PollData& poll = game->getPlayer(2)->getOwnPoll();
	for (bool literal : {false, true}) {
		LiteralFormsScope forms(literal);
		for (const Case& c : cases) {
			setRidingPoll(poll, 1, kRiding, c.poll);
			EXPECT_EQ(game->getProjectedRidingWinner(1, kRiding, 2), c.likely)
			    << c.poll[0] << " " << c.poll[1];
			EXPECT_EQ(game->getProjectedRidingWinnerClear(1, kRiding, 2), c.clear)
			    << c.poll[0] << " " << c.poll[1];
		}
	}
	// This reads the poll left by the last case, 36, 48 and 16, so that case must stay last.
	EXPECT_EQ(game->getPreferentialRidingShare(0, 1, 1, kRiding, poll), 36 + 5);
	EXPECT_EQ(boxes.count(), 0u);
	// A riding one past the end and a party that does not exist each give -1 and one error box,
	// which is why the count is checked before and after.
	EXPECT_EQ(game->getProjectedRidingWinner(1, kRidings, 2), -1);
	EXPECT_EQ(game->getProjectedRidingWinner(1, 0, 3), -1);
	EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(GameFixture, RegionLeadersAreEveryPartyTiedForTheMostRidings) {
	struct Case {
		std::vector<std::vector<int>> ridings;
		std::vector<int> won;
		std::vector<int> flags;
	};
	// A tied riding is won by nobody. When no party wins any, all of them tie at 0 and all are
	// flagged, even a party polling 0.
	const std::vector<Case> cases{
	    {{{60, 40, 0}, {60, 40, 0}, {40, 60, 0}, {40, 60, 0}}, {2, 2, 0}, {1, 1, 0}},
	    {{{60, 40, 0}, {60, 40, 0}, {40, 60, 0}, {50, 50, 0}}, {2, 1, 0}, {1, 0, 0}},
	    {{{50, 50, 0}, {50, 50, 0}, {50, 50, 0}, {50, 50, 0}}, {0, 0, 0}, {1, 1, 1}},
	    // After the transfers: 41 to 59, 32 to 68, 55 to 45 and a tie.
	    {{{10, 40, 50}, {10, 30, 60}, {20, 50, 30}, {50, 50, 0}}, {0, 1, 2}, {0, 0, 1}},
	};
	setup.preferenceWeights = {"0", "0", "0", "0", "0", "0"};
	auto game = build();
	PollData& poll = game->getPlayer(0)->getOwnPoll();
	for (bool literal : {false, true}) {
		LiteralFormsScope forms(literal);
		for (const Case& c : cases) {
			for (int riding = 0; riding < kRidings; ++riding)
				setRidingPoll(poll, 2, riding, c.ridings[riding]);
			std::vector<int> won;
			for (int party = 0; party < 3; ++party)
				won.push_back(game->getNumProjectedRidingsWon(2, 0, party));
			EXPECT_EQ(won, c.won);
			std::vector<int> flags;
			game->getRegionLeaders(2, {}, 0, true, flags);
			EXPECT_EQ(flags, c.flags);
		}
	}
	// Without the projection the regional figures decide through the ridings each party leads.
	const std::vector<int> values{30, 45, 25};
	std::vector<int> flags;
	game->getRegionLeaders(2, values, 0, false, flags);
	std::vector<int> counts;
	for (int party = 0; party < 3; ++party)
		counts.push_back(game->getCountry().getElectorate(2).getNumRidingsLeading(values.data(), party, 3));
	// The expected leaders come from the country's own counts, so the check holds whatever the
	// ridings' figures are.
	const int most = *std::max_element(counts.begin(), counts.end());
	for (int party = 0; party < 3; ++party)
		EXPECT_EQ(flags[party], counts[party] == most ? 1 : 0);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(GameFixture, TheElectionTableTransfersOneStageAtATime) {
	struct Case {
		LineList weights;
		std::vector<int> before;
		int parties;
		std::vector<int> after;
	};
	// Here the candidates' strengths count only through the last weight, unlike in the
	// projections, so with all weights at 0 nobody can receive the dropped 200.
	const std::vector<Case> cases{
	    // Strengths 2 and 3 squared: 200 x 4 / 13 = 61.5 and 200 x 9 / 13 = 138.5, rounded half up.
	    {{"0", "0", "0", "0", "0", "1"}, {500, 300, 200}, 2, {562, 438, 0}},
	    {{"0", "0", "0", "0", "0", "1"}, {562, 438, 0}, 2, {562, 438, 0}},
	    {{"0", "0", "0", "0", "0", "1"}, {0, 0, 0}, 0, {0, 0, 0}},
	    // Without weights the weakest share is lost.
	    {{"0", "0", "0", "0", "0", "0"}, {500, 300, 200}, 0, {500, 300, 0}},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.preferenceWeights = c.weights;
		auto game = build();
		for (int party = 0; party < 3; ++party)
			game->setRidingResultShare(0, kRiding, party, c.before[party]);
		// The result is not simply the number of parties left: it is 0 both for an empty table and
		// when the dropped share is lost, although two parties still hold votes.
		EXPECT_EQ(game->transferRidingVotes(0, kRiding), c.parties);
		std::vector<int> after;
		for (int party = 0; party < 3; ++party)
			after.push_back(game->getRidingResultShare(0, kRiding, party));
		EXPECT_EQ(after, c.after);
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Game, DifferentEntries) {
	EXPECT_FALSE(Game::hasDifferentEntries({}));
	EXPECT_FALSE(Game::hasDifferentEntries({"English"}));
	EXPECT_FALSE(Game::hasDifferentEntries({"English", "English", "English"}));
	// The odd entry comes last, so comparing only the first two would miss it.
	EXPECT_TRUE(Game::hasDifferentEntries({"English", "English", "French"}));
}

TEST_F(GameFixture, AShakeUpKeepsItsSumAndNoCellBelowZero) {
	auto game = build();
	RidingRecord start{};
	for (int party = 0; party < 3; ++party) {
		start[decided(party)] = 200 + 10 * party;
		start[leaning(party)] = 3;
	}
	start[kUndecided] = 100;
	start[kFixed] = 77;

	RidingRecord record = start;
	// Cells 0 to 32 are in reach, which stops short of the fixed cell at 33.
	game->shakeUpPercentageArray(record, 0, 32, 0, true, 0);
	EXPECT_EQ(record, start) << "amplitude 0";

	for (uint64_t seed = 1; seed <= 30; ++seed) {
		seedRandom(seed);
		record = start;
		// Without keeping the sum, only the bounds are promised: no negative cell, an untouched
		// fixed cell and empty slots for absent parties.
		game->shakeUpPercentageArray(record, 0, 32, 40, false, 0);
		EXPECT_TRUE(std::all_of(record.begin(), record.end(), [](int32_t cell) { return cell >= 0; }));
		EXPECT_EQ(record[kFixed], 77);
		EXPECT_TRUE(std::all_of(record.begin() + decided(3), record.begin() + kUndecided, [](int32_t cell) {
			return cell == 0;
		})) << "slots of parties that do not exist stay empty";

		seedRandom(seed);
		RidingRecord kept = start;
		game->shakeUpPercentageArray(kept, 0, 32, 40, true, 3);
		// The sum to keep is 630 decided, 9 leaning and 100 undecided, 739 in all.
		EXPECT_EQ(inPlaySum(kept), inPlaySum(start));
		EXPECT_EQ(kept[kFixed], 77);
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// When no cell in reach can make up the sum the shake-up leaves the record as shaken and says so
// once a day.
TEST_F(GameFixture, AShakeUpThatCannotKeepItsSumReportsOnceADay) {
	auto game = build();
	RidingRecord start{};
	for (int party = 0; party < 3; ++party)
		start[decided(party)] = 300;
	start[kUndecided] = 100;
	const int amplitude = 20;
	int failures = 0;
	for (uint64_t seed = 1; failures < 3; ++seed) {
		// Bounds the search, which would otherwise run on if no seed changed the sum.
		ASSERT_LT(seed, 100u);
		seedRandom(seed);
		RidingRecord shaken = start;
		game->shakeUpPercentageArray(shaken, 0, 32, amplitude, false, 0);
		// A seed whose changes cancel out leaves nothing to make up, so it cannot show the
		// failure.
		if (inPlaySum(shaken) == inPlaySum(start)) continue;
		// The same seed repeats the same draws, so the record must end equal to the one shaken
		// without keeping the sum.
		seedRandom(seed);
		RidingRecord record = start;
		// The fixed cell is the only one in reach, and it never takes part.
		game->shakeUpPercentageArray(record, 33, 33, amplitude, true, 0);
		EXPECT_EQ(record, shaken);
		// The first failure reports, the second falls on the same day and stays silent, and the
		// third comes after the date moves on: three failures, two boxes.
		if (++failures == 2) game->advanceDate();
	}
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "sum not kept constant in Game::shakeUpPercentageArray function");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

// A region without ridings has no share to divide: its targeted share is 0, and the nation's counts
// the ridings there are.
TEST_F(GameFixture, ARegionWithoutRidingsHasNoTargetedShare) {
	LineList& ridings = setup.ridingsData;
	const auto begin = std::find(ridings.begin(), ridings.end(), "@Region 2");
	ASSERT_NE(begin, ridings.end());
	// The end marker is searched from the region's heading, since an earlier region's marker would
	// give a range that runs backwards. The + 1 removes the marker too.
	ridings.erase(begin, std::find(begin, ridings.end(), "@end province") + 1);
	auto game = build();
	ASSERT_EQ(game->getCountry().getElectorate(2).getNumRidings(), 0);
	completeTargeting(*game, 1, 0, kRidings);
	// Drops anything reported while building and targeting, so the final count covers only the
	// calls below.
	boxes.clear();
	EXPECT_EQ(game->getTargetedShare(1, 2), 0.0f);
	// Two regions of four ridings remain, so party 1's four are half of 8, not a third of 12.
	EXPECT_FLOAT_EQ(game->getTargetedShare(1, kRegions), 0.5f);
	EXPECT_EQ(game->getNumProjectedRidingsWon(2, 0, 1), 0);
	std::vector<int> flags;
	game->getRegionLeaders(2, {}, 0, true, flags);
	EXPECT_EQ(flags, (std::vector<int>{1, 1, 1}));
	EXPECT_EQ(boxes.count(), 0u);
}
