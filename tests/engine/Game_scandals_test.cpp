// Scandals and spies in the day: leaked scandals become stories and cost relations, spies cost
// money, get caught or help the research along.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {
// The list holds three names and names[party] has no bounds check, so a fourth player in the setup
// would need a fourth name here.
void nameLeaders(Game& game) {
	const std::vector<std::string> names{"Arlo", "Brant", "Corvo"};
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->getPresident().setLastName(names[party]);
}

// A found scandal on the topic against the target with the given damage, leaked to the press.
void leakScandal(Research& research, int topic, int target, int damage) {
	// The damage goes in by way of the saved form: the new breakthrough is saved to lines, its
	// damage line is overwritten and the whole list is loaded back. Only then is the scandal
	// marked for leaking, by its place as the last one found.
	research.addFinishedBreakthrough(topic, target);
	LineList lines;
	research.save(lines);
	const int last = research.getNumBreakthroughs() - 1;
	// One leading line, then nine lines per breakthrough with the damage as the ninth. For a
	// second breakthrough last is 1, so the line is 1 + 9 + 8 = 18; a change to the saved layout
	// must be followed here.
	lines[1 + 9 * last + 8] = std::to_string(damage);
	research.load(lines, 0);
	research.toggleScandalLeak(research.getNumScandalsFound() - 1, 0);
}

int count(const LineList& lines, const std::string& line) {
	return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
} // namespace

TEST_F(GameFixture, LeakedScandalsAreReleasedTogetherAndMayStick) {
	struct Case {
		int damage, bonus;
		int size;
		bool mayStick;
	};
	// The size is 3 x (damage + 1) and serves both as the relations lost on each side and as the
	// story's profile: damage 2 gives 9, so relations fall from 50 to 41.
	for (const Case& c : std::vector<Case>{{2, 3, 9, true}, {1, 1, 6, false}, {0, 3, 3, false}}) {
		int stuck = 0;
		for (int seed = 0; seed < 40; ++seed) {
			setup = makeSetup(scenario);
			auto game = build();
			nameLeaders(*game);
			Player& leaker = *game->getPlayer(0);
			President& target = game->getPlayer(1)->getPresident();
			target.getTopicBonuses().setValue(1, c.bonus);
			leaker.setRelations(1, 50);
			game->getPlayer(1)->setRelations(0, 50);
			leakScandal(leaker.getResearch(), 1, 1, c.damage);
			// A second scandal, on another party, shows that a single call releases both and
			// empties the list.
			leakScandal(leaker.getResearch(), 2, 2, 0);
			seedRandom(seed);
			game->releaseScandals();
			EXPECT_EQ(leaker.getResearch().getNumBreakthroughs(), 0);
			EXPECT_EQ(leaker.getRelations(1), 50 - c.size);
			EXPECT_EQ(game->getPlayer(1)->getRelations(0), 50 - c.size);
			const auto& stories = game->getNewsBox().getStories();
			ASSERT_EQ(stories.size(), 2u);
			EXPECT_EQ(stories[0].headline, "Brant Scandal!!!");
			EXPECT_EQ(stories[0].profile, c.size);
			EXPECT_EQ(stories[0].kind, NewsStory::ScandalStory);
			EXPECT_EQ(stories[1].headline, "Corvo Scandal!!!");
			const LineList& told = game->getPlayer(2)->turnSummary;
			EXPECT_EQ(count(told, "Scandal on Brant!"), 1);
			EXPECT_EQ(count(told, "Scandal on Corvo!"), 1);
			// Whether the scandal stuck is read from the bonus itself, and the summary must agree:
			// one line if the bonus fell by one, otherwise no line and an unchanged bonus.
			const bool sticks = target.getTopicBonus(1) == c.bonus - 1;
			EXPECT_EQ(count(told, "Scandal on Brant sticks! (-1 to " + game->getIssueName(1) + ".)"), sticks ? 1 : 0);
			if (!sticks) { EXPECT_EQ(target.getTopicBonus(1), c.bonus); }
			stuck += sticks;
		}
		if (c.mayStick) {
			EXPECT_GT(stuck, 20);
			EXPECT_LT(stuck, 40);
		} else {
			EXPECT_EQ(stuck, 0);
		}
	}
}

TEST_F(GameFixture, EverySpyPaysAndCaughtOnesLeave) {
	int caught = 0, scandals = 0, helped = 0;
	for (int seed = 0; seed < 60; ++seed) {
		setup = makeSetup(scenario);
		auto game = build();
		nameLeaders(*game);
		Player& spymaster = *game->getPlayer(0);
		SpiesBox& spies = spymaster.getSpies();
		for (int i = 0; i < 3; ++i)
			spies.addSpy(i == 2 ? 2 : 1);
		// A total above zero keeps the funds check below from passing when nothing is charged.
		const int spyCost = spies.getSpyCost(0) + spies.getSpyCost(1) + spies.getSpyCost(2);
		ASSERT_GT(spyCost, 0);
		spymaster.getResearch().startResearch(2, 1);
		spymaster.getPresident().setFunds(10000);
		seedRandom(seed);
		for (int day = 0; day < 10; ++day) {
			const int before = spies.getNumSpies();
			// Funds go back to 10000 each day so that every day's charge is checked alone. The
			// costs are summed before the run, because a spy caught that day still pays but is
			// gone afterwards.
			spymaster.getPresident().setFunds(10000);
			int dayCost = 0;
			for (int i = 0; i < before; ++i)
				dayCost += spies.getSpyCost(i);
			game->runSpies();
			EXPECT_EQ(spymaster.getPresident().getFunds(), 10000 - dayCost);
			caught += before - spies.getNumSpies();
		}
		const LineList& told = spymaster.turnSummary;
		EXPECT_EQ(count(told, "One of our spies has been caught!"), 3 - spies.getNumSpies());
		scandals += count(told, "Our spy has caused a scandal!");
		// None of the spies is in place, so none helps the research.
		helped += count(told, "Our spy has helped us complete our scandal research!");
	}
	EXPECT_GT(caught, 5);
	EXPECT_GT(scandals, 0);
	EXPECT_LT(scandals, caught);
	EXPECT_EQ(helped, 0);
}
