// The press in the day: spin on the stories, the bad press of an attacking theme, pop concerts and
// the stories' effect on voters and on their topics' importance.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {
void nameLeaders(Game& game) {
	const std::vector<std::string> names{"Arlo", "Brant", "Corvo"};
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->getPresident().setLastName(names[party]);
}

void clearSummaries(Game& game) {
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->turnSummary.clear();
}

bool hasLine(const Player& player, const std::string& line) {
	return std::find(player.turnSummary.begin(), player.turnSummary.end(), line) != player.turnSummary.end();
}

// The party's momentum on the topic over all regions.
int momentumOn(const Game& game, int party, int topic) {
	int sum = 0;
	for (int region = 0; region < game.getNumRegions(); ++region)
		sum += game.getCountry().getElectorate(region).getTopicMomentum(party, topic);
	return sum;
}

void commitSpin(Game& game, int party, int howEstablished, int story, int cp) {
	Player& player = *game.getPlayer(party);
	player.howEstablished = howEstablished;
	player.getSpinCPArray().setValue(story, cp);
}
} // namespace

TEST_F(GameFixture, SpinChanceFollowsTheCommittedPointsAndTheStanding) {
	auto game = build();
	struct Case {
		int howEstablished, cp, chance;
	};
	for (const Case& c : std::vector<Case>{
	         {3, 0, 0}, {3, 2, 0}, {3, 3, 50}, {3, 5, 100}, {5, 1, 50}, {5, 2, 75}, {5, 3, 100}, {5, 9, 100}, {1, 3, 0}}) {
		commitSpin(*game, 1, c.howEstablished, 0, c.cp);
		EXPECT_EQ(game->getSpinChance(1, 0), c.chance) << "established " << c.howEstablished << ", " << c.cp << " CP";
	}
	EXPECT_EQ(game->getSpinChance(1, 5), 0);
	EXPECT_EQ(game->getSpinChance(7, 0), 0);
}

// A story about a party moves its momentum on the story's topic in every region, by the sign of its
// spin; a good story may raise its topic's importance (a sure chance here), never past the top.
// (Voter moves themselves may raise a topic too, so only the story's own raise is told.)
// A sure spin (3 CP at how-established 5) on one story; the step ends by ageing the story one step.
TEST_F(GameFixture, ASureSpinMovesTheStoryByItsRules) {
	struct Case {
		const char* what;
		int subject, spin, profile, kind;
		int spinAfter, profileAfterAgeing;
	};
	for (const Case& c : std::vector<Case>{
	         {"own bad story", 0, -1, 4, NewsStory::Ordinary, 0, 2},
	         {"own good story", 0, 1, 2, NewsStory::Ordinary, 1, 2},
	         {"own scandal", 0, -1, 4, NewsStory::ScandalStory, 0, 2},
	         {"own neutral scandal", 0, 0, 4, NewsStory::ScandalStory, 0, 2},
	         {"opponent's good story", 1, 1, 3, NewsStory::Ordinary, 0, 1},
	         {"opponent's bad story", 1, -1, 3, NewsStory::Ordinary, -1, 3},
	     }) {
		setup = makeSetup(scenario);
		auto game = build();
		nameLeaders(*game);
		NewsBox& box = game->getNewsBox();
		box.addStory(c.subject, 5, c.profile, c.spin, "Headline", c.kind);
		commitSpin(*game, 0, 5, 0, 3);
		seedRandom(7);
		game->spinNewsStories();
		ASSERT_EQ(box.getNumStories(), 1) << c.what;
		EXPECT_EQ(box.getSpin(0), c.spinAfter) << c.what;
		EXPECT_EQ(box.getProfile(0), c.profileAfterAgeing) << c.what;
		for (int party = 0; party < game->getNumPlayers(); ++party)
			EXPECT_TRUE(hasLine(*game->getPlayer(party), "Arlo successfully spun story \"Headline\"")) << c.what;
		EXPECT_EQ(game->getPlayer(0)->getSpinCPArray().getValue(0), 0) << c.what;
		if (c.kind == NewsStory::Ordinary) { EXPECT_EQ(box.isSpinnable(0), 0) << c.what; }
	}
}

// The first spin against a subject always lands; the second only one time in five.
TEST_F(GameFixture, ASecondSpinAgainstTheSameStoryRarelyLands) {
	int landed = 0, held = 0;
	for (int seed = 0; seed < 200; ++seed) {
		setup = makeSetup(scenario);
		auto game = build();
		game->getNewsBox().addStory(2, 5, 3, 1, "Good news", NewsStory::Ordinary);
		commitSpin(*game, 0, 5, 0, 3);
		commitSpin(*game, 1, 5, 0, 3);
		seedRandom(seed);
		game->spinNewsStories();
		const NewsBox& box = game->getNewsBox();
		ASSERT_EQ(box.getNumStories(), 1);
		if (box.getSpin(0) == -1 && box.getProfile(0) == 2)
			++landed;
		else if (box.getSpin(0) == 0 && box.getProfile(0) == 1)
			++held;
		else
			ADD_FAILURE() << "spin " << box.getSpin(0) << ", profile " << box.getProfile(0);
	}
	EXPECT_GT(landed, 15);
	EXPECT_LT(landed, 70);
	EXPECT_EQ(landed + held, 200);
}

TEST_F(GameFixture, FailedSpinIsToldToTheSpinnerAloneAndStoriesStillAge) {
	auto game = build();
	nameLeaders(*game);
	NewsBox& box = game->getNewsBox();
	box.addStory(1, 5, 3, 1, "Untouchable", NewsStory::Ordinary);
	box.addStory(0, 6, 2, 0, "Quiet", NewsStory::Ordinary);
	commitSpin(*game, 0, 2, 0, 1);
	clearSummaries(*game);
	game->spinNewsStories();
	EXPECT_EQ(game->getPlayer(0)->turnSummary,
	          LineList{"Our spin attempts for story \"Untouchable\" were unsuccessful."});
	EXPECT_TRUE(game->getPlayer(1)->turnSummary.empty());
	EXPECT_EQ(box.getSpin(0), 1);
	EXPECT_EQ(box.getProfile(0), 2);
	EXPECT_EQ(box.getProfile(1), 1);
	EXPECT_EQ(box.isSpinnable(0), 0);
	EXPECT_EQ(box.isSpinnable(1), 0);

	// A story past the three that take spin CP is never read from the spin table.
	box.addStory(2, 8, 4, 1, "Fourth", NewsStory::Ordinary);
	box.addStory(2, 8, 4, 1, "Fifth", NewsStory::Ordinary);
	box.addStory(2, 8, 4, 1, "Sixth", NewsStory::Ordinary);
	EXPECT_EQ(game->getSpinChance(0, 3), 0);

	// Without any spin CP the step only ages: the quiet story is now spent.
	clearSummaries(*game);
	game->spinNewsStories();
	EXPECT_EQ(box.getNumStories(), 4);
	EXPECT_EQ(box.getHeadline(0), "Untouchable");
	for (int party = 0; party < game->getNumPlayers(); ++party)
		EXPECT_TRUE(game->getPlayer(party)->turnSummary.empty());
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(GameFixture, StoriesMoveVotersAndMayRaiseTheirTopic) {
	struct Case {
		const char* what;
		int spin, profile, importance;
		int momentumSign;
		bool raised;
	};
	for (const Case& c : std::vector<Case>{
	         {"neutral story", 0, 100, 2, 0, false},
	         {"sure good story", 1, 100, 2, 1, true},
	         {"good story on a top topic", 1, 100, 4, 1, false},
	         {"bad story", -1, 50, 2, -1, false},
	     }) {
		setup = makeSetup(scenario);
		auto game = build();
		game->getCountry().getIssueProfile().setValue(7, c.importance);
		game->getNewsBox().addStory(1, 7, c.profile, c.spin, "Story", NewsStory::Ordinary);
		game->getNewsBox().addStory(-1, -1, 100, 1, "About nobody", NewsStory::Ordinary);
		clearSummaries(*game);
		const int before = momentumOn(*game, 1, 7);
		seedRandom(3);
		game->applyNewsStories();
		const int moved = momentumOn(*game, 1, 7) - before;
		EXPECT_EQ((moved > 0) - (moved < 0), c.momentumSign) << c.what;
		// The news roll lifts a topic below the top (and a whole-region move may lift it once more);
		// without it the level stays, and the top topic stays where it is whatever the rolls.
		const int level = game->getCountry().getIssueProfile().getValue(7);
		if (c.raised)
			EXPECT_GT(level, c.importance) << c.what;
		else
			EXPECT_EQ(level, c.importance) << c.what;
		const bool told = hasLine(*game->getPlayer(2), game->getIssueName(7) + " issue profile increased!");
		EXPECT_EQ(told, c.raised) << c.what;
	}
}

TEST_F(GameFixture, OnlyAnAttackingThemeDrawsBadPress) {
	auto game = build();
	nameLeaders(*game);
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		Theme& theme = game->getPlayer(party)->getTheme();
		for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
			theme.setIssueForSlot(4 + 3 * party + slot, slot);
			// Party 0 attacks with every slot, party 1 with none, party 2 with every slot but has
			// no standing to be noticed.
			theme.setWhoForSlot(party == 1 ? 1 : (party + 1) % 3, slot);
		}
	}
	game->getPlayer(0)->howEstablished = 5;
	game->getPlayer(2)->howEstablished = 0;
	seedRandom(11);
	for (int day = 0; day < 300; ++day)
		game->reportNegativeThemes();
	std::vector<int> subjects;
	for (const NewsStory& story : game->getNewsBox().getStories()) {
		subjects.push_back(story.subject);
		EXPECT_EQ(story.headline, "Arlo Campaign Too Negative?");
		EXPECT_EQ(story.profile, 3);
		EXPECT_EQ(story.spin, -1);
		EXPECT_EQ(story.topic, 0);
	}
	EXPECT_GT(subjects.size(), 5u);
	EXPECT_TRUE(std::all_of(subjects.begin(), subjects.end(), [](int s) { return s == 0; }));
	EXPECT_TRUE(hasLine(*game->getPlayer(0),
	                    "We received a negative news article because our theme is attacking other candidates."));
	EXPECT_TRUE(game->getPlayer(1)->turnSummary.empty());
}

TEST_F(GameFixture, PopConcertsAreRareGoodNews) {
	auto game = build();
	nameLeaders(*game);
	seedRandom(5);
	for (int day = 0; day < 300; ++day)
		game->holdPopConcerts();
	const auto& stories = game->getNewsBox().getStories();
	ASSERT_GT(stories.size(), 2u);
	EXPECT_LT(stories.size(), 20u);
	for (const NewsStory& story : stories) {
		const Player& player = *game->getPlayer(story.subject);
		EXPECT_EQ(story.headline, "Pop Artists Have Concert For " + player.getPresident().getLastName() + "!");
		EXPECT_EQ(story.profile, 1);
		EXPECT_EQ(story.spin, 1);
		EXPECT_TRUE(story.topic >= 0 && story.topic < Game::kNumTopics);
		EXPECT_TRUE(hasLine(player, "Pop artists have held a concert for our campaign!"));
	}
}
