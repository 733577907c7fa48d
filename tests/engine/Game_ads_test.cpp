// Advertising in the day: made ads run region by region, attack ads may backfire, a ban or the
// maximum run switches them off, and PACs advertise for the best established parties.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace test_game;

namespace {
// Names the leaders by party index, so that headlines and summary lines can be compared word for
// word. The list holds three names, so the game may have no more than three parties.
void nameLeaders(Game& game) {
	const std::vector<std::string> names{"Arlo", "Brant", "Corvo"};
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->getPresident().setLastName(names[party]);
}

// What varies between the ads. A target of 0 is the owner itself and makes the ad a promotion;
// another party makes it an attack. backfire is a percentage, turnsToCancel the stop delay in
// days, and maxTurns the most turns in a region, with -1 for no limit.
struct AdSpec {
	int target = 1;
	int backfire = 0;
	int turnsToCancel = 0;
	int maxTurns = -1;
};

// A made ad of party 0 on topic 5, switched on in every region.
int addRunningAd(Game& game, const AdSpec& spec) {
	AdBox& box = game.getPlayer(0)->getAdBox();
	box.addAd(0, &game.getCountry().getRegionWeights(), 0, "Spot", 1000, 3, 0, 2, 0, 1.0, 3, 0, spec.turnsToCancel,
	          spec.maxTurns, 0, spec.backfire, 2);
	// The newest ad stands last in the box; its index holds only until an ad before it is dropped.
	const int ad = box.getNumAds() - 1;
	box.setAdFocus(ad, 5);
	box.setAdTarget(ad, spec.target);
	// The ad is finished before it is switched on. The last argument of 0 in the switching call
	// keeps it off free credits, so that its turns cost funds.
	game.finishAd(0, ad, 0);
	for (int region = 0; region < game.getNumRegions(); ++region)
		game.setAdRunningInMediaGroup(0, ad, region, 1, 0);
	return ad;
}

// One count for each region, in region order: {1, 0, 0} is an ad that ran in region 0 and stopped
// before the other two.
std::vector<int> turnsRun(const Game& game, int ad) {
	std::vector<int> turns;
	for (int region = 0; region < game.getNumRegions(); ++region)
		turns.push_back(game.getPlayer(0)->getAdBox().getAdTurnsRunIn(ad, region));
	return turns;
}

bool hasLine(const Player& player, const std::string& line) {
	return std::find(player.turnSummary.begin(), player.turnSummary.end(), line) != player.turnSummary.end();
}
} // namespace

// With a stop delay of 0 a backfiring ad halts after one region and costs nothing; with a delay of
// 2 it still runs in all three regions that day and is paid for.
TEST_F(GameFixture, AnAttackAdMayBackfireOnItsFirstDayOnly) {
	struct Case {
		const char* what;
		AdSpec spec;
		bool backfires;
		std::vector<int> turns;
		bool charged;
	};
	for (const Case& c : std::vector<Case>{
	         {"sure backfire, stops at once", {1, 100, 0, -1}, true, {1, 0, 0}, false},
	         {"sure backfire, stops later", {1, 100, 2, -1}, true, {1, 1, 1}, true},
	         {"no backfire chance", {1, 0, 0, -1}, false, {1, 1, 1}, true},
	         {"own promotion never backfires", {0, 100, 0, -1}, false, {1, 1, 1}, true},
	     }) {
		setup = makeSetup(scenario);
		auto game = build();
		nameLeaders(*game);
		Player& owner = *game->getPlayer(0);
		owner.getPresident().setFunds(1000000);
		const int ad = addRunningAd(*game, c.spec);
		seedRandom(2);
		game->runAds();
		const AdBox& box = owner.getAdBox();
		EXPECT_EQ(box.hasAdBackfired(ad), c.backfires) << c.what;
		EXPECT_EQ(box.isAdHalted(ad), c.backfires) << c.what;
		EXPECT_EQ(turnsRun(*game, ad), c.turns) << c.what;
		EXPECT_EQ(owner.getPresident().getFunds() < 1000000, c.charged) << c.what;
		const auto& stories = game->getNewsBox().getStories();
		const bool storyFound = std::any_of(stories.begin(), stories.end(), [](const NewsStory& s) {
			return s.headline == "Arlo Attack Ad Backfires!" && s.subject == 0 && s.spin == -1 && s.profile == 3;
		});
		EXPECT_EQ(storyFound, c.backfires) << c.what;
		EXPECT_EQ(hasLine(*game->getPlayer(2), "Arlo's attack ad has backfired."), c.backfires) << c.what;

		// From the next day on a halted ad neither runs nor pays; the others run again without a roll.
		const int funds = owner.getPresident().getFunds();
		// stories refers to the live list, so the count is taken before the second day can add to
		// it.
		const size_t storyCount = stories.size();
		game->runAds();
		EXPECT_EQ(owner.getPresident().getFunds() == funds, c.backfires) << c.what;
		EXPECT_EQ(game->getNewsBox().getStories().size(), storyCount) << c.what;
	}
}

TEST_F(GameFixture, AnAdvertisingBanSwitchesAdsOffWithoutMovingVoters) {
	setup.adBanDays = -2;
	auto game = build();
	const int ad = addRunningAd(*game, {0, 0, 0, -1});
	// The country is saved after the ad is set up, so a difference between the two saves can only
	// come from runAds().
	LineList before;
	game->getCountry().save(before);
	game->runAds();
	LineList after;
	game->getCountry().save(after);
	EXPECT_EQ(before, after);
	EXPECT_EQ(turnsRun(*game, ad), (std::vector<int>{0, 0, 0}));
	for (int region = 0; region < game->getNumRegions(); ++region)
		EXPECT_FALSE(game->getPlayer(0)->getAdBox().isAdRunningIn(ad, region));
}

// On reaching its maximum run an ad is switched off; a computer party also drops it from its box.
TEST_F(GameFixture, AnAdThatHasRunItsCourseStopsAndAComputerPartyDropsIt) {
	for (int computer : {0, 1}) {
		setup = makeSetup(scenario);
		auto game = build();
		Player& owner = *game->getPlayer(0);
		owner.computer = computer;
		owner.getPresident().setFunds(1000000);
		// This ad takes index 0 and reaches its limit on the second day. When a computer party
		// drops it, the second ad moves from index 1 to 0, where its turns are then read.
		addRunningAd(*game, {0, 0, 0, 2});
		const int second = addRunningAd(*game, {0, 0, 0, -1});
		game->runAds();
		EXPECT_EQ(owner.getAdBox().getNumAds(), 2);
		game->runAds();
		EXPECT_EQ(owner.getAdBox().getNumAds(), computer ? 1 : 2);
		// The ad behind the dropped one is still run the same day.
		EXPECT_EQ(turnsRun(*game, computer ? 0 : second), (std::vector<int>{2, 2, 2}));
		if (!computer) {
			for (int region = 0; region < game->getNumRegions(); ++region)
				EXPECT_FALSE(owner.getAdBox().isAdRunningIn(0, region));
		}
	}
}

TEST_F(GameFixture, PacsAdvertiseOnlyForTheBestEstablishedParties) {
	for (int pac : {0, 1}) {
		setup = makeSetup(scenario);
		setup.pacAdvertising = pac;
		auto game = build();
		nameLeaders(*game);
		// Party 1 is the best established at 5, so an ad may speak for Brant or against Arlo and
		// Corvo, but not for those two.
		game->getPlayer(0)->howEstablished = 4;
		game->getPlayer(1)->howEstablished = 5;
		game->getPlayer(2)->howEstablished = 3;
		seedRandom(13);
		for (int day = 0; day < 100; ++day)
			game->runPacAds();
		const std::regex line("A PAC ran (successful|highly successful) ads (for Brant|against (Arlo|Corvo)) on the "
		                      ".+ issue in .+\\. \\((\\+0\\.5|\\+1\\.5|-0\\.5|-1\\.5)% for (Arlo|Brant|Corvo)\\)");
		const LineList& lines = game->getPlayer(0)->turnSummary;
		if (!pac) {
			EXPECT_TRUE(lines.empty());
			continue;
		}
		EXPECT_GT(lines.size(), 5u);
		EXPECT_LT(lines.size(), 40u);
		for (const std::string& text : lines)
			EXPECT_TRUE(std::regex_match(text, line)) << text;
	}
}
