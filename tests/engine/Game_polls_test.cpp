#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"
#include "tests/support/Money_scale_guard.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace test_game;

namespace {
constexpr int kParties = 3;
// The fixture's campaign starts on Tuesday 1 September 2026.
constexpr int kStartWeekday = 3;

struct Support {
	int decided[kParties];
	int leaning[kParties];
};

RidingRecord recordOf(const Support& support) {
	RidingRecord record{};
	int rest = 1000;
	for (int party = 0; party < kParties; ++party) {
		record[riding_record::decided(party)] = support.decided[party];
		record[riding_record::leaning(party)] = support.leaning[party];
		rest -= support.decided[party] + support.leaning[party];
	}
	record[riding_record::kUndecided] = rest;
	return record;
}

// Every riding of the region holds the same record and as many people, so the region's shares are
// exactly that record.
void setRegionSupport(Game& game, int region, const Support& support) {
	Electorate& electorate = game.getCountry().getElectorate(region);
	for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
		electorate.setRidingPopulation(riding, 1000);
		electorate.setRidingRecord(riding, recordOf(support));
	}
}

void setCountrySupport(Game& game, const Support& support) {
	for (int region = 0; region < kRegions; ++region)
		setRegionSupport(game, region, support);
}

struct PollFixture : GameFixture {
	PollFixture() {
		const std::string lastNames[] = {"Adams", "Baker", "Clark"};
		for (int party = 0; party < kParties; ++party) {
			President& leader = setup.players[static_cast<size_t>(party)]->getPresident();
			leader.setLastName(lastNames[party]);
			// No home-region boost: the tests set every share themselves.
			leader.setRegionalBonuses(LineList{});
		}
	}
};

// The latest public poll worked out again in the faster form, then in the literal form.
std::vector<PollData> latestPollBothWays(Game& game) {
	const PollData& latest = *game.getLatestPublicPoll();
	std::vector<PollData> polls;
	for (bool literal : {false, true}) {
		const LiteralFormsScope forms(literal);
		PollData& poll = polls.emplace_back(kParties, kRegions, kRegions * kRidings);
		latest.copyTo(poll);
		game.updatePollPercentages(poll, false);
	}
	return polls;
}

bool isZero(const RidingRecord& record) {
	for (int cell : record)
		if (cell != 0) return false;
	return true;
}
} // namespace

TEST_F(PollFixture, TheCampaignStartsWithOnePollThatEveryPartyReceivesWithNoChanges) {
	auto game = build();
	// Region 0: a lead of exactly 3 points; region 1: 2 points; region 2: Party 3 far ahead.
	setRegionSupport(*game, 0, {{400, 370, 50}, {0, 0, 0}});
	setRegionSupport(*game, 1, {{380, 400, 50}, {0, 0, 0}});
	setRegionSupport(*game, 2, {{100, 200, 400}, {0, 0, 100}});

	game->startCampaign();

	ASSERT_EQ(game->getPollHistory().size(), 1u);
	const PollData& poll = *game->getLatestPublicPoll();
	EXPECT_EQ(poll.getDaysSinceLastPoll(), 1);
	for (int region = 0; region < kRegions; ++region) {
		EXPECT_EQ(poll.getRegionRow(region), game->getCountry().getElectorate(region).getRegionalShares());
		EXPECT_EQ(poll.getPreviousRegionLeader(region), 0);
	}
	for (int region = 0; region <= kRegions; ++region) {
		EXPECT_TRUE(isZero(poll.getRegionRowChange(region))) << region;
		EXPECT_TRUE(isZero(poll.getTwoPartyRowChange(region))) << region;
	}
	for (int region = 0; region < PollData::kMaxRegions; ++region)
		for (int slot = 0; slot < PollData::kSeatSlots; ++slot)
			ASSERT_EQ(poll.getProjectedSeatsChange(region, slot), 0) << region << " " << slot;

	// A lead of exactly 3 points calls the riding; 2 points is too close to call.
	EXPECT_EQ(poll.getProjectedSeats(0, 0), kRidings);
	EXPECT_EQ(poll.getProjectedSeats(0, PollData::kTooCloseToCall), 0);
	EXPECT_EQ(poll.getProjectedSeats(1, 1), 0);
	EXPECT_EQ(poll.getProjectedSeats(1, PollData::kTooCloseToCall), kRidings);
	EXPECT_EQ(poll.getProjectedSeats(2, 2), kRidings);
	EXPECT_EQ(poll.getRidingPercentage(2, 2, 3), 50);
	EXPECT_EQ(poll.getRidingUndecided(2, 3), 20);

	const Percentages& firstVote = *poll.getPercentages1stVote();
	const Seats& seats = *poll.getSeats();
	EXPECT_EQ(firstVote.getRegionPercentage(2, 2), 50);
	for (int party = 0; party < kParties; ++party) {
		EXPECT_EQ(firstVote.getNationalTotalChange(party), 0);
		for (int region = 0; region < kRegions; ++region)
			EXPECT_EQ(firstVote.getRegionTotalChange(region, party), 0);
		EXPECT_EQ(seats.getChangeSeatsByNation(party), 0);
	}
	EXPECT_EQ(seats.getSeatsByRegion(0, 0), kRidings);
	EXPECT_EQ(seats.getSeatsByRegion(2, 2), kRidings);

	const std::string commentary[] = {"Party 0 edge.", "Party 1 vs. Party 0 tie!", "This is Party 3 country."};
	for (int party = 0; party < kParties; ++party) {
		const PollData& own = game->getPlayer(party)->getOwnPoll();
		EXPECT_EQ(own.getDaysSinceLastPoll(), 1);
		for (int region = 0; region <= kRegions; ++region)
			EXPECT_EQ(own.getRegionRow(region), poll.getRegionRow(region));
		for (int region = 0; region < kRegions; ++region) {
			EXPECT_EQ(own.getRegionCommentary(region), commentary[region]);
			EXPECT_EQ(game->getRegionLeader(region, party), region == 0 ? 0 : region);
		}
		EXPECT_EQ(own.getRegionRaceStatus(0), 1);
		EXPECT_EQ(own.getRegionRaceStatus(2), 4);
	}
	EXPECT_EQ(game->getRegionRunnerUp(1, 0), 0);
	EXPECT_EQ(game->getRegionLeadMargin(1, 0), 20);
	EXPECT_EQ(game->getRegionLeadMargin(2, 0), 300);
	EXPECT_EQ(game->getNewsBox().getNumStories(), 0) << "the first poll makes no headline";
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].title << ": " << boxes.boxes()[0].text;
}

TEST_F(PollFixture, TheWeeklyPollComesOnThePollWeekdayAndNamesTheRaceInItsHeadline) {
	struct Case {
		Support support;
		std::string headline;
		int spin;
		std::string nationalCommentary;
	};
	// The first poll has Baker's party ahead; the weekly poll compares itself with it.
	const Support firstPoll{{300, 400, 100}, {0, 0, 0}};
	const Case cases[] = {
	    {{{300, 390, 100}, {0, 0, 0}}, "Baker Comfortably Ahead Of Adams In Polls", 0, "Party 1 solid."},
	    {{{380, 400, 100}, {0, 0, 0}}, "Baker And Adams Even In Polls", 0, "Party 1 vs. Party 0 tie!"},
	    {{{370, 400, 100}, {0, 0, 0}}, "Baker Ahead Of Adams In Polls", 0, "Party 1 edge."},
	    {{{300, 380, 100}, {0, 0, 0}}, "Baker Ahead Of Adams In Polls", 0, "Party 1 solid."},
	    {{{300, 460, 100}, {0, 0, 0}}, "Baker Comfortably Ahead Of Adams In Polls", 0, "Party 1 solid."},
	    {{{330, 500, 100}, {0, 0, 0}}, "Baker Has Commanding Leads In Polls", 0, "Party 1 solid."},
	    {{{300, 500, 100}, {0, 0, 0}}, "Baker Has Commanding Leads In Polls", 0, "This is Party 1 country."},
	    {{{380, 370, 100}, {0, 0, 0}}, "Adams Takes Lead in Polls!", 1, "Party 0 vs. Party 1 tie!"},
	    {{{600, 100, 100}, {0, 0, 0}}, "Adams Takes Lead in Polls!", 1, "This is Party 0 country."},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		for (int party = 0; party < kParties; ++party)
			setup.players[static_cast<size_t>(party)]->getPresident().setRegionalBonuses(LineList{});
		setup.players[0]->getPresident().setLastName("Adams");
		setup.players[1]->getPresident().setLastName("Baker");
		setup.pollWeekday = kStartWeekday + 1;
		auto game = build();
		setCountrySupport(*game, firstPoll);
		game->startCampaign();
		setCountrySupport(*game, c.support);

		// Tuesday is not the poll weekday: nothing is taken and every own poll ages a day.
		game->doWeeklyPoll();
		game->doPrivatePolls();
		EXPECT_EQ(game->getPollHistory().size(), 1u);
		EXPECT_EQ(game->getPlayer(2)->getOwnPoll().getDaysSinceLastPoll(), 2);

		game->setToday(game->getToday() + 1);
		game->doWeeklyPoll();
		game->doPrivatePolls();
		ASSERT_EQ(game->getPollHistory().size(), 2u) << c.headline;
		const PollData& latest = *game->getLatestPublicPoll();
		ASSERT_EQ(game->getNewsBox().getNumStories(), 1) << c.headline;
		EXPECT_EQ(game->getNewsBox().getHeadline(0), c.headline);
		EXPECT_EQ(game->getNewsBox().getSpin(0), c.spin) << c.headline;
		EXPECT_EQ(game->getNewsBox().getWhoAbout(0), c.spin ? 0 : 1) << c.headline;
		EXPECT_EQ(game->getNewsBox().getProfile(0), 3);

		// Every region looked the same, so the nation does too.
		EXPECT_EQ(latest.getRegionRow(kRegions), recordOf(c.support));
		for (int region = 0; region < kRegions; ++region)
			EXPECT_EQ(latest.getPreviousRegionLeader(region), 1) << "the leader of the poll before";
		for (int party = 0; party < kParties; ++party) {
			const PollData& own = game->getPlayer(party)->getOwnPoll();
			EXPECT_EQ(own.getDaysSinceLastPoll(), 0);
			EXPECT_EQ(own.getRegionCommentary(kRegions), c.nationalCommentary);
			EXPECT_EQ(game->getPollShare(party, 1, kRegions, false, false), (c.support.decided[1] + 5) / 10);
			EXPECT_EQ(game->getPollShare(party, 0, 1, false, true), (c.support.decided[0] + 5) / 10);
			EXPECT_EQ(latest.getPercentages1stVote()->getNationalTotalChange(0),
			          (c.support.decided[0] + 5) / 10 - (firstPoll.decided[0] + 5) / 10);
		}

		game->setToday(game->getToday() + 1);
		game->doWeeklyPoll();
		game->doPrivatePolls();
		EXPECT_EQ(game->getPollHistory().size(), 2u);
		EXPECT_EQ(game->getPlayer(0)->getOwnPoll().getDaysSinceLastPoll(), 1);
		EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].title << ": " << boxes.boxes()[0].text;
	}
}

TEST_F(PollFixture, TheNationWeighsEveryRegionAndCutsItsChangeFromTheExactFigure) {
	setup.pollWeekday = kStartWeekday + 1;
	auto game = build();
	// The fixture's regions weigh 4000, 4500 and 5000.
	ASSERT_EQ(game->getCountry().getTotalWeight(), 13500);
	const int regionShares[] = {300, 500, 700};
	for (int region = 0; region < kRegions; ++region)
		setRegionSupport(*game, region, {{regionShares[region], 100, 100}, {0, 0, 0}});
	game->startCampaign();
	// (4000 x 300 + 4500 x 500 + 5000 x 700) / 13500 = 514.8, where a plain mean would give 500.
	EXPECT_EQ(game->getLatestPublicPoll()->getRegionRow(kRegions)[riding_record::decided(0)], 514);
	EXPECT_EQ(game->getLatestPublicPoll()->getRegionRow(kRegions)[riding_record::decided(1)], 100);

	setRegionSupport(*game, 0, {{290, 100, 100}, {0, 0, 0}});
	game->setToday(game->getToday() + 1);
	game->doWeeklyPoll();
	const PollData& latest = *game->getLatestPublicPoll();
	// 6910000 / 13500 = 511.85: the cell is cut to 511, its change from 514 to -2 (not 511 - 514).
	EXPECT_EQ(latest.getRegionRow(kRegions)[riding_record::decided(0)], 511);
	EXPECT_EQ(latest.getRegionRowChange(kRegions)[riding_record::decided(0)], -2);
	EXPECT_EQ(latest.getRegionRowChange(0)[riding_record::decided(0)], -10);
	EXPECT_EQ(latest.getRegionRowChange(0)[riding_record::kUndecided], 10);
	EXPECT_EQ(latest.getRegionRowChange(1)[riding_record::decided(0)], 0);
}

TEST_F(PollFixture, PrivatePollingIsPaidFromTheSecondPollWeekdayOn) {
	MoneyScale scale(3);
	setup.pollWeekday = kStartWeekday;
	auto game = build();
	setCountrySupport(*game, {{300, 400, 100}, {0, 0, 0}});
	game->startCampaign();
	Player& polling = *game->getPlayer(1);
	polling.pollEveryDay = 1;
	polling.getPresident().setFunds(1000);
	game->recountCPUsed();
	ASSERT_EQ(polling.getHQ().cpUsed, 0);

	// The first poll weekday only starts the polling: the party still gets the public poll.
	game->doWeeklyPoll();
	game->doPrivatePolls();
	EXPECT_EQ(polling.privatePollPaid, 1);
	EXPECT_EQ(polling.hasPrivatePoll, 0);
	EXPECT_EQ(polling.getPresident().getFunds(), 1000);
	EXPECT_EQ(polling.getHQ().cpUsed, 1) << "the polling CP counts from now on";
	EXPECT_EQ(polling.getOwnPoll().getDaysSinceLastPoll(), 0);

	// A week later it pays, even into debt, and takes its own poll instead of the public one.
	setCountrySupport(*game, {{450, 400, 100}, {0, 0, 0}});
	game->setToday(game->getToday() + 7);
	game->doWeeklyPoll();
	game->doPrivatePolls();
	EXPECT_EQ(polling.hasPrivatePoll, 1);
	EXPECT_EQ(polling.getPresident().getFunds(), 1000 - 600 * 3);
	EXPECT_EQ(polling.getOwnPoll().getDaysSinceLastPoll(), 1);
	EXPECT_EQ(game->getPlayer(0)->getOwnPoll().getDaysSinceLastPoll(), 0);
	EXPECT_EQ(game->getPlayer(0)->hasPrivatePoll, 0);
	EXPECT_EQ(polling.getOwnPoll().getRegionRow(kRegions), game->getLatestPublicPoll()->getRegionRow(kRegions));
	EXPECT_EQ(polling.getOwnPoll().getRegionCommentary(kRegions), "Party 0 edge.");
	EXPECT_EQ(polling.getOwnPoll().getPreviousRegionLeader(0), 1) << "its own poll led by Baker's party before";
	EXPECT_EQ(polling.getOwnPoll().getProjectedSeatsChange(0, 0), kRidings);
	EXPECT_EQ(polling.getOwnPoll().getSeats()->getChangeSeatsByNation(0), kRegions * kRidings);

	// Switched off, the next poll weekday gives it the public poll again.
	polling.pollEveryDay = 0;
	game->setToday(game->getToday() + 7);
	game->doWeeklyPoll();
	game->doPrivatePolls();
	EXPECT_EQ(polling.hasPrivatePoll, 0);
	EXPECT_EQ(polling.getPresident().getFunds(), 1000 - 600 * 3);
	EXPECT_EQ(polling.getOwnPoll().getDaysSinceLastPoll(), 0);
}

TEST_F(PollFixture, AConverterTurnsThePollsOwnFiguresIntoFirstVotesThatDecideTheSeats) {
	// Party 0's supporters split their first vote evenly with Party 1.
	setup.primarySecondaryConversion = std::make_unique<LineList>(
	    LineList{"@parties", "Party 0", "Party 1", "Party 3", "@end parties", "Party 0", "50", "50", "0",
	             "Party 1", "0", "100", "0", "Party 3", "0", "0", "100"});
	auto game = build();
	setCountrySupport(*game, {{400, 200, 100}, {0, 0, 0}});
	game->startCampaign();
	const PollData& poll = *game->getLatestPublicPoll();
	const Percentages& own = *poll.getPercentages2ndVote();
	const Percentages& first = *poll.getPercentages1stVote();
	const int expectedOwn[] = {40, 20, 10};
	const int expectedFirst[] = {20, 40, 10};
	for (int party = 0; party < kParties; ++party) {
		EXPECT_EQ(own.getNationalPercentage(party), expectedOwn[party]);
		EXPECT_EQ(first.getNationalPercentage(party), expectedFirst[party]);
		EXPECT_EQ(first.getRegionPercentage(1, party), expectedFirst[party]);
		EXPECT_EQ(first.getRidingPercentage(5, party), expectedFirst[party]);
	}
	EXPECT_EQ(poll.getSeats()->getSeatsByNation(1), kRegions * kRidings);
	EXPECT_EQ(poll.getProjectedSeats(0, 0), kRidings) << "the projection reads the poll's own figures";
	EXPECT_EQ(game->getPollShare(0, 1, kRegions, false, false), 40);
	EXPECT_EQ(game->getPollShare(0, 1, kRegions, false, true), 20);
}

// A share is a part of its party's voters: one past 100 builds no game, since its first votes could
// pass what a save holds.
TEST_F(PollFixture, AShareBeyondItsPartysVotersBuildsNoGame) {
	setup.primarySecondaryConversion = std::make_unique<LineList>(
	    LineList{"@parties", "Party 0", "Party 1", "Party 3", "@end parties", "Party 0", "100", "90000000000", "0",
	             "Party 1", "0", "100", "0", "Party 3", "0", "0", "100"});
	EXPECT_THROW(build(), FileError);
}

// At the top of the range, every party's supporters giving their first vote wholly to Party 0, its
// figures are the sum of all three parties' alike in both forms.
TEST_F(PollFixture, FirstVotesOfSharesAtTheirTopAreTheSumOfEveryPartysBothWays) {
	setup.primarySecondaryConversion = std::make_unique<LineList>(
	    LineList{"@parties", "Party 0", "Party 1", "Party 3", "@end parties", "Party 0", "100", "0", "0", "Party 1",
	             "100", "0", "0", "Party 3", "100", "0", "0"});
	auto game = build();
	setCountrySupport(*game, {{400, 200, 100}, {0, 0, 0}});
	game->startCampaign();
	const std::vector<PollData> polls = latestPollBothWays(*game);
	EXPECT_TRUE(polls[0] == polls[1]);
	// 40 + 20 + 10 for Party 0, nothing left for the others.
	const int expected[] = {70, 0, 0};
	for (const PollData& poll : polls)
		for (int party = 0; party < kParties; ++party) {
			EXPECT_EQ(poll.getPercentages1stVote()->getRidingDecided(kRidings + 2, party), expected[party]);
			EXPECT_EQ(poll.getPercentages1stVote()->getRegionDecided(1, party), expected[party]);
		}
	EXPECT_EQ(polls[0].getSeats()->getSeatsByNation(0), kRegions * kRidings);
	EXPECT_EQ(boxes.count(), 0u);
}

// A table that lists the game's parties in another order is read party by party, by name, with the
// figures in the game's order: converting the whole row at once would take each figure as the table's
// own party's. Here the table gives each party's supporters wholly to the party it lists in the same
// place, so Party 0 and Party 1 swap their figures.
TEST_F(PollFixture, ATableListingThePartiesInAnotherOrderConvertsTheSameBothWays) {
	setup.primarySecondaryConversion = std::make_unique<LineList>(
	    LineList{"@parties", "Party 1", "Party 0", "Party 3", "@end parties", "Party 1", "100", "0", "0", "Party 0",
	             "0", "100", "0", "Party 3", "0", "0", "100"});
	auto game = build();
	setCountrySupport(*game, {{400, 200, 100}, {0, 0, 0}});
	game->startCampaign();
	const std::vector<PollData> polls = latestPollBothWays(*game);
	EXPECT_TRUE(polls[0] == polls[1]);
	const int expectedFirst[] = {20, 40, 10};
	for (const PollData& poll : polls)
		for (int party = 0; party < kParties; ++party) {
			EXPECT_EQ(poll.getPercentages1stVote()->getRidingPercentage(kRidings + 1, party), expectedFirst[party]);
			EXPECT_EQ(poll.getPercentages1stVote()->getNationalPercentage(party), expectedFirst[party]);
		}
	EXPECT_EQ(polls[0].getSeats()->getSeatsByNation(1), kRegions * kRidings);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(PollFixture, ThereIsNoLatestPollBeforeTheCampaignStarts) {
	auto game = build();
	EXPECT_EQ(game->getLatestPublicPoll(), nullptr);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "No poll data");
	EXPECT_EQ(boxes.boxes()[0].title, "Game::getLatestPublicPoll");
	EXPECT_EQ(game->getRegionLeader(0, 5), -1);
	EXPECT_EQ(game->getPollShare(5, 0, 0, false, false), 0);
}

TEST_F(GameFixture, WithoutAHumanPartyTheCampaignPlaysItselfOutToTheCountAndStops) {
	struct Case {
		bool computer;
		bool outOfRace;
	};
	for (const Case c : {Case{true, false}, Case{false, true}}) {
		setup = makeSetup(scenario);
		for (auto& player : setup.players) {
			player->computer = c.computer;
			player->outOfRace = c.outOfRace;
		}
		auto game = build();
		game->startCampaign();
		int region = -1;
		EXPECT_EQ(game->nextPlayer(region), nullptr);
		EXPECT_EQ(region, kRegions);
		EXPECT_EQ(game->getToday(), game->getElectionDate() + 1);
		EXPECT_TRUE(game->isCampaignOver());
		// Asked again, it runs no further day.
		EXPECT_EQ(game->nextPlayer(region), nullptr);
		EXPECT_EQ(game->getToday(), game->getElectionDate() + 1);
	}
}

TEST_F(GameFixture, AHumanPartyGetsOneTurnADayUntilTheCount) {
	for (auto& player : setup.players)
		player->computer = 1;
	setup.players[1]->computer = 0;
	auto game = build();
	game->startCampaign();
	int region = -1;
	EXPECT_EQ(game->nextPlayer(region), game->getPlayer(1));
	EXPECT_EQ(game->getToday(), game->getStartDate());
	int days = 0;
	while (!game->isCampaignOver()) {
		ASSERT_EQ(game->nextPlayer(region), game->getPlayer(1));
		++days;
		ASSERT_EQ(game->getToday(), game->getStartDate() + days);
	}
	EXPECT_EQ(days, game->getCampaignLength() + 1);
}

// Under fog of war every cell of a poll's region row moves by up to 3 points (30 tenths) in a public
// poll and by up to 1 point in a party's own, the balancing that keeps the row's sum aside. A move
// drawn evenly from 0..30 averages 15 tenths, one from 0..10 averages 5; the balancing adds a few.
TEST_F(PollFixture, FogOfWarBlursAPublicPollByUpToThreePointsAndAnOwnPollByUpToOne) {
	setup.fogOfWar = 1;
	auto game = build();
	setCountrySupport(*game, {{300, 250, 200}, {50, 50, 50}});
	game->startCampaign();
	seedRandom(7);
	int64_t publicMoves = 0, ownMoves = 0;
	int cells = 0;
	for (int poll = 0; poll < 20; ++poll) {
		game->takePoll(false, -1);
		game->takePoll(false, 0);
		const PollData& published = *game->getPollHistory().back();
		const PollData& own = game->getPlayer(0)->getOwnPoll();
		for (int region = 0; region < kRegions; ++region) {
			const RidingRecord& truth = game->getCountry().getElectorate(region).getRegionalShares();
			for (int party = 0; party < kParties; ++party) {
				const int cell = riding_record::decided(party);
				publicMoves += std::abs(published.getRegionRow(region)[cell] - truth[cell]);
				ownMoves += std::abs(own.getRegionRow(region)[cell] - truth[cell]);
				++cells;
			}
		}
	}
	const double publicAverage = static_cast<double>(publicMoves) / cells;
	const double ownAverage = static_cast<double>(ownMoves) / cells;
	EXPECT_GE(publicAverage, 11);
	EXPECT_LE(publicAverage, 22);
	EXPECT_GE(ownAverage, 3);
	EXPECT_LE(ownAverage, 9);
}
