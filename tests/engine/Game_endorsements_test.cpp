// The daily endorsement contest: closeness and CP turn into points, a lead moves the endorser's
// leaning, and points past 99 win the endorsement with its money, foot soldiers and story.

#include "engine/Game.h"

#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace test_game;

namespace {
struct EndorserSpec {
	int issue = 3;
	int position = 3;
	int national = 0;
	std::string name = "Farmers";
	int footSoldiers = 0;
	int bonus = 0;
};

void useEndorser(Game& game, const EndorserSpec& spec) {
	RASKintArray momentum(kRegions);
	RASKintArray soldiers(kRegions);
	soldiers.setValue(1, spec.footSoldiers);
	game.getEndorsersBox() =
	    EndorsersBox({Endorser(kRegions, spec.issue, spec.position, spec.bonus, spec.name, momentum, soldiers, 0, 0, 10,
	                           "open", -1, "blurb", spec.national, "")});
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		game.getPlayer(party)->getEndorserOffers().resize(1);
		game.getPlayer(party)->national = 1;
	}
}

int pointsOf(const Game& game, int party) { return game.getPlayer(party)->getEndorserOffers().getPoints(0); }
} // namespace

TEST_F(GameFixture, ClosenessAndCommittedPointsGainEndorsementPoints) {
	struct Case {
		int howEstablished, distance, cp, gain;
	};
	for (const Case& c : std::vector<Case>{{5, 0, 0, 5}, {5, 1, 0, 3}, {5, 2, 0, 1}, {5, 3, 0, 0}, {3, 0, 0, 3},
	                                       {3, 1, 0, 1}, {3, 2, 0, 0}, {4, 4, 2, 8}}) {
		setup = makeSetup(scenario);
		auto game = build();
		useEndorser(*game, {3, 1 + c.distance, 1});
		Player& party = *game->getPlayer(0);
		party.howEstablished = c.howEstablished;
		party.getPresident().setPlatformPosition(3, 1);
		party.getEndorserOffers().setCPSpentOn(0, c.cp);
		game->doEndorsements();
		EXPECT_EQ(pointsOf(*game, 0), c.gain) << c.howEstablished << " established, " << c.distance << " apart";
		EXPECT_EQ(party.getEndorserOffers().getCPSpentOn(0), 0);
	}
	// A party that may not court it gains nothing from closeness.
	setup = makeSetup(scenario);
	auto game = build();
	useEndorser(*game, {3, 1, 0});
	game->getPlayer(0)->getPresident().setPlatformPosition(3, 1);
	game->getPlayer(0)->howEstablished = 5;
	game->doEndorsements();
	EXPECT_EQ(pointsOf(*game, 0), 0);
}

// The party an endorser favours gains 2 points a day while it is decided and 1 while it is leaning;
// no party may court this endorser, so nothing else adds to the points.
TEST_F(GameFixture, AFavouredPartyGainsTwoPointsFromADecidedEndorserAndOneFromALeaningOne) {
	for (const auto& [state, gain] : {std::pair<std::string, int>{"decided", 2}, {"leaning", 1}}) {
		setup = makeSetup(scenario);
		auto game = build();
		useEndorser(*game, {3, 1, 0});
		game->getEndorsersBox().setState(0, state, 1);
		game->doEndorsements();
		EXPECT_EQ(pointsOf(*game, 1), gain) << state;
		EXPECT_EQ(pointsOf(*game, 0), 0) << state;
		EXPECT_EQ(pointsOf(*game, 2), 0) << state;
	}
}

TEST_F(GameFixture, ALeadMovesTheEndorsersLeaning) {
	struct Case {
		std::vector<int> points;
		std::string state;
		int favoured;
	};
	for (const Case& c : std::vector<Case>{{{40, 80, 0}, "leaning", 1},
	                                       {{40, 92, 0}, "decided", 1},
	                                       {{70, 96, 0}, "decided", 1},
	                                       {{80, 80, 20}, "open", -1},
	                                       {{20, 20, 75}, "decided", 2},
	                                       {{60, 20, 36}, "open", -1}}) {
		setup = makeSetup(scenario);
		auto game = build();
		useEndorser(*game, {});
		for (int party = 0; party < 3; ++party)
			game->getPlayer(party)->getEndorserOffers().addPoints(0, c.points[party]);
		// Leaning and decided endorsers add to the favourite's points the next day.
		game->doEndorsements();
		EXPECT_EQ(game->getEndorsersBox().getState(0), c.state) << c.points[0] << " " << c.points[1];
		EXPECT_EQ(game->getEndorsersBox().getPartyFavoured(0), c.favoured) << c.points[0] << " " << c.points[1];
	}
}

TEST_F(GameFixture, PointsPastNinetyNineWinTheEndorsement) {
	auto game = build();
	useEndorser(*game, {5, 3, 0, "Farmers", 2, 700});
	for (int party = 0; party < 3; ++party) {
		game->getPlayer(party)->getPresident().setLastName("Leader" + std::to_string(party));
		game->getPlayer(party)->getEndorserOffers().setPPSpentOn(0, 2);
	}
	game->getPlayer(1)->getEndorserOffers().addPoints(0, 100);
	const int funds = game->getPlayer(1)->getPresident().getFunds();
	const int ppLeft = game->getPlayer(0)->getEndorserOffers().getPPLeft();
	game->doEndorsements();
	EXPECT_EQ(game->getEndorsersBox().getEndorsedPlayer(0), 1);
	EXPECT_EQ(game->getPlayer(1)->getPresident().getFunds(), funds + 700);
	EXPECT_EQ(game->getPlayer(0)->getEndorserOffers().getPPLeft(), ppLeft + 2);
	for (int party = 0; party < 3; ++party)
		EXPECT_EQ(game->getPlayer(party)->getEndorserOffers().getPPSpentOn(0), 0);
	int soldiers = 0;
	for (int riding = 0; riding < kRidings; ++riding)
		soldiers += game->getPlayer(1)->getRegionInfo(1)->getFootSoldiersBox(riding)->getNumFootSoldiers();
	EXPECT_EQ(soldiers, 2);
	const std::string line =
	    "Leader1 was endorsed by an organization (" + game->getPlatformIssueName(5) + " - Farmers)!";
	EXPECT_EQ(game->getPlayer(2)->turnSummary, (LineList{line, ""}));
	const NewsStory& story = game->getNewsBox().getStories().back();
	EXPECT_EQ(story.headline, "Leader1 Endorsed By Farmers!");
	EXPECT_EQ(story.topic, 9);
	EXPECT_EQ(story.subject, 1);

	// Endorsed once, never again.
	game->getPlayer(0)->getEndorserOffers().addPoints(0, 500);
	game->doEndorsements();
	EXPECT_EQ(game->getEndorsersBox().getEndorsedPlayer(0), 1);
}

// An endorser whose issue is no platform issue (as a leader attribute would be) is courted by the
// weighted platform average and never reads a platform position below the first issue.
TEST_F(GameFixture, AnEndorserWithoutAPlatformIssueUsesThePlatformAverage) {
	for (int issue : {-1, -4, 18}) {
		setup = makeSetup(scenario);
		auto game = build();
		useEndorser(*game, {issue, 3, 1, ""});
		Player& party = *game->getPlayer(0);
		party.howEstablished = 5;
		for (int i = 0; i < Game::kNumIssues; ++i)
			party.getPresident().setPlatformPosition(i, 3);
		game->doEndorsements();
		EXPECT_EQ(pointsOf(*game, 0), 5) << issue;
		EXPECT_EQ(boxes.count(), 0u) << issue;
	}
}
