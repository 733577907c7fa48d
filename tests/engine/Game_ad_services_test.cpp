// The advertising services the windows and the computer parties call: how many ads a party may
// finish at once, and switching an ad in a whole media group.

#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "engine/New_game.h"
#include "platform/core/Error_box.h"
#include "tests/engine/Fixture_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
void addAd(Game& game, int party) {
	game.getPlayer(party)->getAdBox().addAd(party, &game.getCountry().getRegionWeights(), 0, "Television", 100, 3, 0,
	                                        2, 0, 1.0, 3, 0, 2, -1, 0, 0, 0);
}

// Varnholt shares its media with Lessmoor; Corrandel has its own.
struct MediaRegions {
	int varnholt, lessmoor, corrandel;
	explicit MediaRegions(const Country& country)
	    : varnholt(country.getRegionNumber("Varnholt", "test")), lessmoor(country.getRegionNumber("Lessmoor", "test")),
	      corrandel(country.getRegionNumber("Corrandel", "test")) {}
};
} // namespace

// The scenario allows five ads a party; Television may be finished at once once, Newspaper never.
TEST(AdServices, AdsThatMayBeFinishedAtOnceFollowFreeSlotsAndTheTypesAllowance) {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	struct Case {
		const char* type;
		int ads;
		bool making;
		int used;
		int allowed;
	};
	for (const Case& c : std::vector<Case>{{"Television", 0, false, 0, 1},
	                                       {"Television", 0, false, 1, 0},
	                                       {"Television", 5, false, 0, 0},
	                                       {"Television", 5, true, 0, 1},
	                                       {"Newspaper", 0, false, 0, 0}}) {
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(game);
		Player& party = *game->getPlayer(0);
		for (int ad = 0; ad < c.ads; ++ad) {
			addAd(*game, 0);
			if (ad + 1 < c.ads || !c.making) game->finishAd(0, ad, 0);
		}
		ASSERT_EQ(party.getAdBox().isMakingAd(), c.making);
		for (int use = 0; use < c.used; ++use)
			party.changeInitialImmediateAdCreditUses(c.type, true);
		EXPECT_EQ(game->getNumAdsAllowed(0, c.type), c.allowed) << c.type << " " << c.ads << " " << c.used;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(AdServices, AnAdIsSwitchedInItsRegionsWholeMediaGroup) {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(game);
	const auto [varnholt, lessmoor, corrandel] = MediaRegions(game->getCountry());
	addAd(*game, 0);
	game->finishAd(0, 0, 0);
	AdBox& box = game->getPlayer(0)->getAdBox();
	game->setAdRunningInMediaGroup(0, 0, varnholt, 1, 0);
	EXPECT_TRUE(box.isAdRunningIn(0, varnholt));
	EXPECT_TRUE(box.isAdRunningIn(0, lessmoor));
	EXPECT_FALSE(box.isAdRunningIn(0, corrandel));
	game->setAdRunningInMediaGroup(0, 0, corrandel, 1, 0);
	EXPECT_TRUE(box.isAdRunningIn(0, corrandel));
	// Switched off with a stop delay of two days: still running, counting down, in both regions.
	game->setAdRunningInMediaGroup(0, 0, lessmoor, 0, 0);
	EXPECT_EQ(box.getAdStopCountdown(0, varnholt), 2);
	EXPECT_EQ(box.getAdStopCountdown(0, lessmoor), 2);
	EXPECT_EQ(box.getAdStopCountdown(0, corrandel), 0);
	EXPECT_EQ(boxes.count(), 0u);
}

// Switching a media group: an ad whose turns have run out in one region of the group, one on free
// credits until they are overdrawn, and one switched off while it is still starting.
TEST(AdServices, AGroupIsSwitchedWithItsTurnsStartsAndCreditsMinded) {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(game);
	const Country& country = game->getCountry();
	const auto [varnholt, lessmoor, corrandel] = MediaRegions(country);
	int party = 0;
	while (party < game->getNumPlayers() && game->getPlayer(party)->getAdBox().getAdCreditsLeft("Television") <= 0)
		++party;
	ASSERT_LT(party, game->getNumPlayers()) << "a party with free Television credits";
	AdBox& box = game->getPlayer(party)->getAdBox();
	// Two turns at most, started after two days, stopped after two.
	box.addAd(party, &country.getRegionWeights(), 0, "Television", 100, 0, 0, 2, 0, 1.0, 3, 2, 2, 2, 0, 0, 0);
	box.finishAdProduction(0);
	box.incrementAdTurnsRunIn(0, lessmoor);
	box.incrementAdTurnsRunIn(0, lessmoor);
	game->setAdRunningInMediaGroup(party, 0, varnholt, 1, 1);
	EXPECT_EQ(box.getAdStartCountdown(0, varnholt), 2);
	EXPECT_EQ(box.getAdStartCountdown(0, lessmoor), 0) << "no turns left there";
	EXPECT_TRUE(box.isAdOnFreeCreditsIn(0, varnholt));
	EXPECT_FALSE(box.isAdOnFreeCreditsIn(0, lessmoor));
	box.advanceAdCountdowns();
	game->setAdRunningInMediaGroup(party, 0, lessmoor, 0, 1);
	EXPECT_EQ(box.getAdStartCountdown(0, varnholt), 0) << "a start under way is undone";
	EXPECT_EQ(box.getAdStopCountdown(0, varnholt), 0);
	EXPECT_FALSE(box.isAdOnFreeCreditsIn(0, varnholt));
	box.addUsedAdCredits("Television", 3.0);
	game->setAdRunningInMediaGroup(party, 0, corrandel, 1, 1);
	EXPECT_EQ(box.getAdStartCountdown(0, corrandel), 2);
	EXPECT_FALSE(box.isAdOnFreeCreditsIn(0, corrandel)) << "the credits are overdrawn";
	EXPECT_EQ(boxes.count(), 0u);
}
