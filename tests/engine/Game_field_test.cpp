// The parties' field work in the day: crusaders' costs and rest days, theme bonuses, foot-soldier
// recruitment and the foot soldiers' voter moves.

#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {
int countLinesStartingWith(const Player& player, const std::string& start) {
	return static_cast<int>(std::count_if(player.turnSummary.begin(), player.turnSummary.end(),
	                                      [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// The faster and literal forms' records of one play, line for line.
::testing::AssertionResult sameLines(const LineList& faster, const LineList& literal) {
	if (faster.size() != literal.size())
		return ::testing::AssertionFailure() << faster.size() << " lines against " << literal.size();
	for (size_t line = 0; line < faster.size(); ++line)
		if (faster[line] != literal[line])
			return ::testing::AssertionFailure() << "first difference at line " << line << ": " << faster[line]
			                                     << " against " << literal[line];
	return ::testing::AssertionSuccess();
}
} // namespace

// A crusader pays before it barnstorms: funds of 0 or less stop it, a payment may overdraw.
TEST_F(GameFixture, CrusadersPayWhileFundsLastAndRestingOnesNeither) {
	struct Case {
		int funds;
		bool firstResting;
		int fundsAfter;
		int visits0, visits1;
	};
	setMoneyScale(1);
	for (const Case& c : std::vector<Case>{
	         {0, false, 0, 0, 0}, {10, false, -40, 1, 0}, {200, false, 100, 1, 1}, {10, true, -40, 0, 1}}) {
		setup = makeSetup(scenario);
		auto game = build();
		Player& player = *game->getPlayer(1);
		CrusadersBox& crusaders = player.getHQ().crusaders;
		crusaders.addCrusader();
		crusaders.addCrusader();
		if (c.firstResting) crusaders.toggleCrusaderTask(0);
		player.getPresident().setFunds(c.funds);
		game->runCrusaders();
		EXPECT_EQ(player.getPresident().getFunds(), c.fundsAfter) << "funds " << c.funds;
		EXPECT_EQ(crusaders.getCrusaderVisits(0, 0), c.visits0) << "funds " << c.funds;
		EXPECT_EQ(crusaders.getCrusaderVisits(1, 0), c.visits1) << "funds " << c.funds;
	}
}

// A rest lasts exactly one day, and a crusader sent to rest stays where it is that evening.
TEST_F(GameFixture, CrusadersRestOneDayAndStayPutMeanwhile) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	CrusadersBox& crusaders = player.getHQ().crusaders;
	crusaders.addCrusader();
	crusaders.cycleCrusaderMode(0);
	ASSERT_EQ(crusaders.getCrusaderMode(0), 2);
	seedRandom(1);
	int rests = 0;
	for (int day = 0; day < 60; ++day) {
		const bool restedToday = crusaders.isCrusaderResting(0);
		const int region = crusaders.getCrusaderRegion(0);
		player.getPresident().setCurrentRegion(day % game->getNumRegions());
		game->restCrusaders();
		game->toggleCrusaderRest();
		game->moveCrusaders();
		if (restedToday) { EXPECT_FALSE(crusaders.isCrusaderResting(0)) << "day " << day; }
		if (crusaders.isCrusaderResting(0)) {
			++rests;
			EXPECT_EQ(crusaders.getCrusaderRegion(0), region) << "day " << day;
		} else {
			EXPECT_EQ(crusaders.getCrusaderRegion(0), day % game->getNumRegions()) << "day " << day;
		}
	}
	EXPECT_GT(rests, 5);
	EXPECT_LT(rests, 25);
}

TEST_F(GameFixture, AThemeTopicGivesItsBonusLineOnTheSixthAndTwelfthDay) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	Theme fresh;
	player.getTheme() = fresh;
	player.getTheme().setIssueForSlot(9, 1);
	const std::string line = "Theme " + game->getIssueName(9) + " bonus increased.";
	std::vector<int> days;
	for (int day = 1; day <= 30; ++day) {
		player.turnSummary.clear();
		game->advanceThemes();
		if (player.turnSummary.empty()) continue;
		days.push_back(day);
		EXPECT_EQ(player.turnSummary, (LineList{line, ""})) << "day " << day;
	}
	EXPECT_EQ(days, (std::vector<int>{6, 12}));
	EXPECT_EQ(boxes.count(), 0u) << "the empty slots are left alone";
}

// A topic drawn for an empty theme slot stands in no slot: the party aims it at the first party,
// without a report.
TEST_F(GameFixture, AnEmptyThemeSlotAimsItsTopicAtTheFirstParty) {
	auto game = build();
	Theme fresh;
	game->getPlayer(1)->getTheme() = fresh;
	game->getPlayer(1)->getTheme().setIssueForSlot(9, 0);
	game->getPlayer(1)->getTheme().setWhoForSlot(2, 0);
	EXPECT_EQ(game->getThemeTarget(1, 9), 2);
	EXPECT_EQ(game->getThemeTarget(1, 10), 0);
	seedRandom(3);
	for (int day = 0; day < 3; ++day)
		game->runFootSoldiers();
	EXPECT_EQ(boxes.count(), 0u);
}

// Recruits come by the targeting score alone; only targeted ridings announce them, told apart by
// whether the targeting is complete.
TEST_F(GameFixture, RecruitsInTargetedRidingsAreAnnounced) {
	auto game = build();
	Player& player = *game->getPlayer(2);
	HQ& hq = player.getHQ();
	player.howEstablished = 5;
	hq.toggleTargeting(0, 0);
	hq.toggleTargeting(1, 1);
	for (int day = 0; day < 3; ++day)
		hq.advanceTargeting();
	hq.toggleTargeting(2, 2);
	ASSERT_TRUE(hq.isTargeted(0, 0));
	ASSERT_FALSE(hq.isTargeted(2, 2));
	const Electorate& soon = game->getCountry().getElectorate(2);
	const std::string soonLine = "New footsoldier in soon-to-be targeted constituency: " + soon.getRidingName(2) +
	                             ", " + game->getCountry().getRegionName(2) + ".";
	seedRandom(9);
	int soonLines = 0, targetedLines = 0;
	for (int day = 0; day < 150; ++day) {
		player.turnSummary.clear();
		game->recruitFootSoldiers();
		soonLines += countLinesStartingWith(player, "New footsoldier in soon-to-be");
		targetedLines += countLinesStartingWith(player, "New footsoldier in targeted constituency: ");
		// A separator closes the lines (none opens them on an empty summary).
		if (countLinesStartingWith(player, "New footsoldier") > 0) { EXPECT_TRUE(player.turnSummary.back().empty()); }
		for (const std::string& text : player.turnSummary)
			if (text.rfind("New footsoldier in soon-to-be", 0) == 0) { EXPECT_EQ(text, soonLine); }
	}
	const int inSoon = player.getRegionInfo(2)->getFootSoldiersBox(2)->getNumFootSoldiers();
	EXPECT_EQ(soonLines, inSoon);
	EXPECT_EQ(targetedLines, player.getRegionInfo(0)->getFootSoldiersBox(0)->getNumFootSoldiers() +
	                             player.getRegionInfo(1)->getFootSoldiersBox(1)->getNumFootSoldiers());
	EXPECT_GT(soonLines, 0);
	EXPECT_GT(targetedLines, 0);
	int untargeted = 0;
	for (int region = 0; region < game->getNumRegions(); ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			if (!hq.isTargeting(region, riding))
				untargeted += player.getRegionInfo(region)->getFootSoldiersBox(riding)->getNumFootSoldiers();
	EXPECT_GT(untargeted, 0);
	// A full riding recruits no more.
	for (int region = 0; region < game->getNumRegions(); ++region)
		for (int riding = 0; riding < kRidings; ++riding)
			EXPECT_LE(player.getRegionInfo(region)->getFootSoldiersBox(riding)->getNumFootSoldiers(), 10);
}

// Foot soldiers give each riding one roll each and one more; the faster walk over the ridings
// must draw and move exactly as the literal one that looks every riding up by name, at every
// difficulty, which changes the power of a human party's moves (more passes, or a weaker one), and
// with themes whose slots are full, empty or aimed at a party that does not play.
TEST_F(GameFixture, FootSoldiersMoveTheSameInTheFasterAndLiteralForms) {
	for (int difficulty = 0; difficulty <= 2; ++difficulty) {
		SCOPED_TRACE("difficulty " + std::to_string(difficulty));
		auto play = [this, difficulty](bool literal) {
			LiteralFormsScope forms(literal);
			seedRandom(42);
			setup = makeSetup(scenario);
			setup.difficulty = difficulty;
			// Party 0 is played by the computer, the others by humans.
			setup.players[0]->computer = 1;
			auto game = build();
			for (int region = 0; region < game->getNumRegions(); ++region)
				for (int soldiers = 0; soldiers < region * 2; ++soldiers)
					game->getPlayer(1)->getRegionInfo(region)->getFootSoldiersBox(1)->addFootSoldier();
			game->getPlayer(0)->getHQ().toggleTargeting(1, 3);
			for (int day = 0; day < 3; ++day)
				game->getPlayer(0)->getHQ().advanceTargeting();
			// A theme slot aimed at a party that does not play: its wins go to moveVoters, which
			// reports them between the steps won around them.
			Theme& theme = game->getPlayer(2)->getTheme();
			for (int topic = 0; !theme.isSlotUsed(0) && topic < Theme::kNumTopics; ++topic)
				theme.setIssueForSlot(topic, 0);
			theme.setWhoForSlot(7, 0);
			// A theme with one topic only: its empty slots draw a topic of their own, and those that
			// draw the slot's topic, the last one, are aimed where the slot is.
			Theme& sparse = game->getPlayer(1)->getTheme();
			sparse = Theme();
			sparse.setIssueForSlot(Theme::kNumTopics - 1, 1);
			sparse.setWhoForSlot(2, 1);
			// Enough of its rolls that some empty slot draws the last topic.
			for (int region = 0; region < game->getNumRegions(); ++region)
				for (int riding = 0; riding < game->getCountry().getElectorate(region).getNumRidings(); ++riding)
					for (int soldiers = 0; soldiers < 8; ++soldiers)
						game->getPlayer(1)->getRegionInfo(region)->getFootSoldiersBox(riding)->addFootSoldier();
			for (int day = 0; day < 5; ++day)
				game->runFootSoldiers();
			LineList seen;
			seen.push_back(std::to_string(boxes.count()));
			boxes.clear();
			game->getCountry().save(seen);
			seen.push_back(std::to_string(random(1000000)));
			return seen;
		};
		const LineList faster = play(false);
		const LineList literal = play(true);
		ASSERT_TRUE(sameLines(faster, literal));
		EXPECT_NE(faster[0], "0") << "no move went to moveVoters";
		LineList untouched;
		setup = makeSetup(scenario);
		build()->getCountry().save(untouched);
		untouched.push_back("");
		EXPECT_NE(std::vector<std::string>(faster.begin(), faster.end() - 1),
		          std::vector<std::string>(untouched.begin(), untouched.end() - 1));
	}
}

// A party whose theme is full and whose moves take one pass has its rolls worked out from the
// generator's words: with slots aimed at the party itself, at one rival twice or at two rivals, foot
// soldiers in most ridings, targeting complete in one, a human party's single pass that may fail at
// the hard level, and enough days to cross the generator's blocks, both forms must draw and move the
// same. So must they when the blocks hold words of zero, which random() rejects for a slot, a chance
// or a pass, here and there among the rolls.
TEST_F(GameFixture, FullThemesRollTheSameFromTheGeneratorsWords) {
	for (int difficulty : {1, 2})
		for (bool rejected : {false, true}) {
			SCOPED_TRACE("difficulty " + std::to_string(difficulty) + (rejected ? ", rejected words" : ""));
			auto play = [this, difficulty, rejected](bool literal) {
				LiteralFormsScope forms(literal);
				seedRandom(23);
				setup = makeSetup(scenario);
				setup.difficulty = difficulty;
				setup.players[0]->computer = 1;
				auto game = build();
				const int parties = game->getNumPlayers();
				for (int party = 0; party < parties; ++party) {
					Player& player = *game->getPlayer(party);
					Theme& theme = player.getTheme();
					for (int slot = 0; slot < Theme::kNumSlots; ++slot)
						theme.setIssueForSlot(3 * party + slot, slot);
					theme.setWhoForSlot(party, 0);
					theme.setWhoForSlot((party + 1) % parties, 1);
					theme.setWhoForSlot(party == 0 ? 1 : (party + 2) % parties, 2);
					for (int region = 0; region < game->getNumRegions(); ++region)
						for (int riding = 0; riding < kRidings; ++riding)
							for (int soldiers = 0; soldiers < (region + riding + party) % 6; ++soldiers)
								player.getRegionInfo(region)->getFootSoldiersBox(riding)->addFootSoldier();
				}
				game->getPlayer(0)->getHQ().toggleTargeting(1, 2);
				for (int day = 0; day < 3; ++day)
					game->getPlayer(0)->getHQ().advanceTargeting();
				auto& generator = random_detail::generator;
				for (int day = 0; day < 40; ++day) {
					if (rejected) {
						while (generator.next > random_detail::Generator::kSize - 40)
							random(2);
						for (int word = generator.next + day % 5; word < random_detail::Generator::kSize; word += 7)
							generator.output[word] = 0;
					}
					game->runFootSoldiers();
				}
				LineList seen;
				seen.push_back(std::to_string(boxes.count()));
				game->getCountry().save(seen);
				seen.push_back(std::to_string(random(1000000)));
				return seen;
			};
			const LineList faster = play(false);
			const LineList literal = play(true);
			ASSERT_TRUE(sameLines(faster, literal));
			EXPECT_EQ(faster[0], "0");
		}
}

// Recruits come region by region in the faster form, each with the skill drawn at its own roll;
// over days of full ridings, targeting, foot-soldier help and a region whose boxes fall short of
// its ridings, both forms must draw, seat and announce exactly the same recruits.
TEST_F(GameFixture, RecruitsJoinTheSameInTheFasterAndLiteralForms) {
	auto play = [this](bool literal) {
		LiteralFormsScope forms(literal);
		seedRandom(17);
		setup = makeSetup(scenario);
		auto game = build();
		for (int party = 0; party < game->getNumPlayers(); ++party) {
			Player& player = *game->getPlayer(party);
			player.howEstablished = 5;
			HQ& hq = player.getHQ();
			hq.changeTargetingCP(2);
			hq.toggleTargeting(0, party);
			hq.toggleTargeting(1, 3 - party);
			hq.toggleFootSoldierHelp(1, 3 - party);
			hq.toggleFootSoldierHelp(2, 0);
			for (int day = 0; day < 3; ++day)
				hq.advanceTargeting();
			hq.toggleTargeting(2, 1);
			// One riding just short of full, one full.
			for (int soldiers = 0; soldiers < 9; ++soldiers)
				player.getRegionInfo(0)->getFootSoldiersBox(2)->addFootSoldier();
			for (int soldiers = 0; soldiers < 10; ++soldiers)
				player.getRegionInfo(2)->getFootSoldiersBox(3)->addFootSoldier();
		}
		// The last party's record of region 1 holds fewer boxes than the region has ridings.
		game->getPlayer(2)->getRegionInfo(1)->createFootSoldierBoxes(kRidings - 1);
		LineList seen;
		for (int day = 0; day < 12; ++day) {
			for (int party = 0; party < game->getNumPlayers(); ++party)
				game->getPlayer(party)->turnSummary.clear();
			game->recruitFootSoldiers();
			for (int party = 0; party < game->getNumPlayers(); ++party) {
				const Player& player = *game->getPlayer(party);
				seen.insert(seen.end(), player.turnSummary.begin(), player.turnSummary.end());
				for (int region = 0; region < game->getNumRegions(); ++region)
					player.getRegionInfo(region)->save(seen);
			}
			seen.push_back(std::to_string(random(1000000)));
		}
		return seen;
	};
	const LineList faster = play(false);
	const LineList literal = play(true);
	ASSERT_TRUE(sameLines(faster, literal));
	EXPECT_GT(std::count_if(
	              faster.begin(), faster.end(),
	              [](const std::string& line) { return line.rfind("New footsoldier in targeted", 0) == 0; }),
	          0);
	// The short record's missing box is reported: the walk reached it.
	EXPECT_GT(boxes.count(), 0u);
}

// Where a party's record holds a box for every riding, the faster form works a region's recruitment
// rolls out from the generator's words, a window of ridings at a time. Over regions wider than a
// window, a party whose scores pass 100 (every roll won until its boxes are full), one whose scores
// lie below 0 (none won), one with foot-soldier help, targeting and boxes from empty to full, the
// generator's block ending at a different roll each day, and words that random() rejects for a chance
// or for a skill here and there, both forms must draw, seat and announce the same recruits.
TEST_F(GameFixture, RecruitsRollTheSameFromTheGeneratorsWords) {
	constexpr int kWide = 30;
	constexpr int kDays = 40;
	scenario = CountryLines{kRegions, kWide, kScenarioParties};
	for (bool rejected : {false, true}) {
		SCOPED_TRACE(rejected ? "rejected words" : "plain words");
		auto play = [this, rejected](bool literal) {
			LiteralFormsScope forms(literal);
			seedRandom(31);
			setup = makeSetup(scenario);
			auto game = build();
			game->getPlayer(0)->howEstablished = 200;
			game->getPlayer(1)->howEstablished = -200;
			Player& player = *game->getPlayer(2);
			HQ& hq = player.getHQ();
			hq.changeTargetingCP(4);
			for (int region = 0; region < kRegions; ++region)
				for (int riding = region; riding < kWide; riding += 7) {
					hq.toggleTargeting(region, riding);
					hq.toggleFootSoldierHelp(region, (riding + 3) % kWide);
				}
			for (int day = 0; day < 3; ++day)
				hq.advanceTargeting();
			hq.toggleTargeting(1, 2);
			for (int region = 0; region < kRegions; ++region)
				for (int riding = 0; riding < kWide; ++riding)
					for (int soldiers = 0; soldiers < (riding + region) % 11; ++soldiers)
						player.getRegionInfo(region)->getFootSoldiersBox(riding)->addFootSoldier();
			auto& generator = random_detail::generator;
			LineList seen;
			for (int day = 0; day < kDays; ++day) {
				// The block's end falls 13 words further into the day's rolls each day (a draw leaves
				// the generator one word or more into its block).
				while (generator.next != 1 + (13 * day) % (random_detail::Generator::kSize - 1))
					random(2);
				// A word of 0 is rejected for a chance and a skill, one whose upper half is 2^31 for a
				// chance only.
				if (rejected)
					for (int word = generator.next + day % 9; word < random_detail::Generator::kSize; word += 11)
						generator.output[word] = word % 2 == 0 ? 0 : uint64_t{1} << 63;
				for (int party = 0; party < game->getNumPlayers(); ++party)
					game->getPlayer(party)->turnSummary.clear();
				game->recruitFootSoldiers();
				for (int party = 0; party < game->getNumPlayers(); ++party) {
					const Player& each = *game->getPlayer(party);
					seen.insert(seen.end(), each.turnSummary.begin(), each.turnSummary.end());
					for (int region = 0; region < kRegions; ++region)
						each.getRegionInfo(region)->save(seen);
				}
				seen.push_back(std::to_string(random(1000000)));
			}
			// A score of 100 or more is won on every roll until the box is full, one below 0 never.
			const Electorate& electorate = game->getCountry().getElectorate(0);
			for (int riding = 0; riding < kWide; ++riding) {
				const bool runs = electorate.isPartyRunningInRiding(game->getPlayer(0)->getPresident().getPartyName(), riding);
				EXPECT_EQ(game->getPlayer(0)->getRegionInfo(0)->getFootSoldiersBox(riding)->getNumFootSoldiers(),
				          runs ? 10 : 0);
				EXPECT_EQ(game->getPlayer(1)->getRegionInfo(0)->getFootSoldiersBox(riding)->getNumFootSoldiers(), 0);
			}
			seen.push_back(std::to_string(boxes.count()));
			return seen;
		};
		const LineList faster = play(false);
		const LineList literal = play(true);
		ASSERT_TRUE(sameLines(faster, literal));
		EXPECT_EQ(faster.back(), "0");
		EXPECT_GT(std::count_if(faster.begin(), faster.end(),
		                        [](const std::string& line) { return line.rfind("New footsoldier in", 0) == 0; }),
		          0);
	}
}
