#include "engine/Game.h"
#include "tests/engine/Test_game.h"

namespace {

using EconomyWord = test_game::GameFixture;

} // namespace

// The economy's word follows its level alone; a level the scale does not have has no word.
TEST_F(EconomyWord, NamesEachLevelAlikeForEveryParty) {
	const std::pair<int, const char*> cases[] = {{1, "Very Weak"}, {2, "Weak"},  {3, "Mediocre"}, {4, "Strong"},
	                                             {5, "Very Strong"}, {0, ""}, {6, ""}};
	for (const auto& [level, word] : cases) {
		setup = test_game::makeSetup(scenario);
		setup.initialEconomy = level;
		std::unique_ptr<Game> game = build();
		for (int party = 0; party < game->getNumPlayers(); ++party)
			EXPECT_EQ(game->getEconomyString(party), word) << level;
	}
}
