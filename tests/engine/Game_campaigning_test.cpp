/*
 * Plays single steps of a campaign on a small game of three parties, three regions and four
 * ridings a region, and checks what they leave in relations, funds, energy, momentum, news and
 * turn summaries. A fixture test edits setup before build() where the scenario has to differ, then
 * adjusts the built game through its references. Where an outcome is drawn, the generator is
 * seeded first, and the test checks either bounds that hold for every draw or a count over many
 * seeds. News stories and summary lines pile up in the game, so tests that repeat a step note the
 * story count or clear the summary before it. Error boxes are captured and counted instead of
 * shown.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"
#include "tests/support/Money_scale_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace test_game;

namespace {
// Gives the three parties the names and abbreviations that the expected texts spell out. Coalition
// headlines use both kinds, as in "Carver Refuses Avery Coalition Offer" and "AP-CP Coalition!".
void nameLeaders(Game& game) {
	const char* names[] = {"Avery", "Brook", "Carver"};
	const char* abbreviations[] = {"AP", "BP", "CP"};
	for (int party = 0; party < 3; ++party) {
		game.getPlayer(party)->getPresident().setLastName(names[party]);
		game.getPlayer(party)->abbreviation = abbreviations[party];
	}
}

// Copies the headlines in the order of the news box, so the result stays as it is when later steps
// add stories.
std::vector<std::string> headlines(Game& game) {
	std::vector<std::string> lines;
	for (const NewsStory& story : game.getNewsBox().getStories())
		lines.push_back(story.headline);
	return lines;
}
} // namespace

TEST_F(GameFixture, CoalitionNewsMovesRelationsOnceAndMakesItsStory) {
	struct Case {
		int news, relation;
		const char* headline;
	};
	// Relations start at 50, so the news moves them by +10, -10 and -25. Both directions of the
	// pair have to move alike, while party 1, which has no part in it, stays at 50.
	const Case cases[] = {{1, 60, "AP-CP Coalition!"},
	                      {2, 40, "Carver Refuses Avery Coalition Offer"},
	                      {3, 25, "Avery Withdraws From AP-CP Coalition!"}};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		auto game = build();
		nameLeaders(*game);
		game->getPlayer(0)->setCoalitionNews(2, c.news);
		game->processCoalitionNews();
		EXPECT_EQ(game->getPlayer(0)->getRelations(2), c.relation);
		EXPECT_EQ(game->getPlayer(2)->getRelations(0), c.relation);
		EXPECT_EQ(game->getPlayer(0)->getRelations(1), 50);
		ASSERT_EQ(game->getNewsBox().getNumStories(), 1);
		EXPECT_EQ(game->getNewsBox().getHeadline(0), c.headline);
		EXPECT_EQ(game->getNewsBox().getWhoAbout(0), 0);
		EXPECT_EQ(game->getPlayer(0)->getCoalitionNews(2), 0);
		// Processing sets the news back to 0, so a second call finds nothing to do: the relation
		// is not moved again and no second story appears.
		game->processCoalitionNews();
		EXPECT_EQ(game->getNewsBox().getNumStories(), 1);
		EXPECT_EQ(game->getPlayer(0)->getRelations(2), c.relation);
	}
}

// The relation is kept below what the getter shows. From 1 the withdrawal takes it to 1 - 25 =
// -24, which still reads 1; +25 brings it back to 1, and only the next +1 makes it read 2.
TEST_F(GameFixture, RelationsAtTheBottomStillReadOne) {
	auto game = build();
	game->getPlayer(1)->setRelations(2, 1);
	game->getPlayer(2)->setRelations(1, 1);
	game->getPlayer(1)->setCoalitionNews(2, 3);
	game->processCoalitionNews();
	EXPECT_EQ(game->getPlayer(1)->getRelations(2), 1);
	// 25 have to be won back before the relation shows again.
	game->changeMutualRelations(+25, 1, 2);
	EXPECT_EQ(game->getPlayer(2)->getRelations(1), 1);
	game->changeMutualRelations(+1, 1, 2);
	EXPECT_EQ(game->getPlayer(2)->getRelations(1), 2);
}

TEST_F(GameFixture, DailyRelationsMoveBothWaysTogether) {
	auto game = build();
	// Party 0 attacks party 2 in all three slots; party 1 promotes itself.
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		game->getPlayer(0)->getTheme().setWhoForSlot(2, slot);
	seedRandom(4);
	int warmer = 0;
	for (int day = 0; day < 30; ++day) {
		const int before01 = game->getPlayer(0)->getRelations(1);
		const int before02 = game->getPlayer(0)->getRelations(2);
		const int before12 = game->getPlayer(1)->getRelations(2);
		// The attacks are applied and checked before improveRelations() runs, as its warming could
		// otherwise hide part of the loss. Three attacking slots cost party 0 and party 2 between
		// 0 and 3 points a day and leave the other pairs alone.
		game->applyThemeAttackRelations();
		EXPECT_EQ(game->getPlayer(0)->getRelations(1), before01);
		EXPECT_EQ(game->getPlayer(1)->getRelations(2), before12);
		EXPECT_LE(before02 - game->getPlayer(0)->getRelations(2), 3);
		EXPECT_GE(before02 - game->getPlayer(0)->getRelations(2), 0);
		game->improveRelations();
		for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}})
			EXPECT_EQ(game->getPlayer(a)->getRelations(b), game->getPlayer(b)->getRelations(a)) << day;
		// The attacks left this pair unchanged, so the whole difference since the morning is the
		// day's warming, at most one point.
		const int change = game->getPlayer(0)->getRelations(1) - before01;
		EXPECT_TRUE(change == 0 || change == 1);
		warmer += change;
	}
	// About a third of the days, never all and never none.
	EXPECT_GT(warmer, 0);
	EXPECT_LT(warmer, 30);
	// Both pairs can warm, but only the pair of party 0 and party 2 is attacked, so it has to end
	// up lower.
	EXPECT_LT(game->getPlayer(0)->getRelations(2), game->getPlayer(1)->getRelations(2));
}

// The platform average weighs each issue's position by the issue's profile: with every issue at
// position 1 and profile 1 but for one issue at position 5 and profile 4, the average is
// (17 x 1 + 4 x 5) / (17 + 4) = 37 / 21, where the plain average would be 22 / 18.
TEST_F(GameFixture, ThePlatformAverageIsWeightedByTheIssueProfiles) {
	auto game = build();
	RASKintArray& profile = game->getCountry().getIssueProfile();
	President& leader = game->getPlayer(1)->getPresident();
	for (int issue = 0; issue < Game::kNumIssues; ++issue) {
		// The profile array holds the leader attributes first and the issues after them, so an
		// issue's entry lies kNumAttributes further on. Platform positions are indexed by the
		// issue alone.
		profile.setValue(Game::kNumAttributes + issue, issue == 5 ? 4 : 1);
		leader.setPlatformPosition(issue, issue == 5 ? 5 : 1);
	}
	// About 1.762, well away from the plain average of about 1.222, so the tolerance cannot
	// confuse the two.
	EXPECT_NEAR(game->getWeightedPlatformAverage(1), 37.0 / 21, 1e-6);
}

TEST_F(GameFixture, CoalitionScoresWeighRelationsAndPlatforms) {
	auto game = build();
	for (int issue = 0; issue < Game::kNumIssues; ++issue)
		for (int party = 0; party < 3; ++party)
			game->getPlayer(party)->getPresident().setPlatformPosition(issue, 3);
	// With all platforms equal, only relations set the two possible partners apart. 70 against the
	// starting 50 is 20 points, and the scores differ by 0.1, which makes 0.005 a point. A party's
	// score for itself is 0.
	game->getPlayer(0)->setRelations(1, 70);
	std::vector<double> scores;
	game->getCoalitionScores(0, scores);
	ASSERT_EQ(scores.size(), 3u);
	EXPECT_EQ(scores[0], 0);
	EXPECT_NEAR(scores[1] - scores[2], 0.1, 1e-9);
	// Moving party 2 one step right on every issue sets it one whole position apart.
	for (int issue = 0; issue < Game::kNumIssues; ++issue)
		game->getPlayer(2)->getPresident().setPlatformPosition(issue, 4);
	EXPECT_DOUBLE_EQ(game->getWeightedPlatformAverage(2), 4.0);
	std::vector<double> apart;
	// Party 2 is compared with its own earlier score. Its relation to party 0 has not changed, so
	// the loss of about 0.333 comes from the one position between the platforms.
	game->getCoalitionScores(0, apart);
	EXPECT_NEAR(scores[2] - apart[2], 100 * 0.01 / 3, 1e-9);
}

TEST_F(GameFixture, ActivityTemplatesAreFoundByExactName) {
	// The scale multiplies money but not the other figures: Barnstorming costs 800 here and 400 in
	// the tests that use a scale of 1.
	MoneyScale scale(2);
	auto game = build();
	EXPECT_EQ(game->getActivityCP("Policy Speech"), 3);
	EXPECT_EQ(game->getActivityEP("Rally HQ"), 15);
	EXPECT_EQ(game->getActivityCost("Barnstorming"), 800);
	EXPECT_EQ(game->getActivityNewsPercentage("Special"), 50);
	EXPECT_EQ(game->getActivityBasePower("Party Fundraiser Veep"), 3);
	EXPECT_EQ(boxes.count(), 0u);

	// A pointer to a const member function lets one loop put the same wrong name to all five
	// getters.
	struct Case {
		int (Game::*getter)(const std::string&) const;
		const char* text;
	};
	for (const Case& c : {Case{&Game::getActivityCP, "Error in getActivityCP"},
	                      Case{&Game::getActivityEP, "Error in getActivityEP"},
	                      Case{&Game::getActivityCost, "Error in getActivityCost"},
	                      Case{&Game::getActivityNewsPercentage, "Error in getActivityNewsPercentage"},
	                      Case{&Game::getActivityBasePower, "Error in getActivityBasePower"}}) {
		// The boxes are cleared for each getter, so that the count of one belongs to this call.
		// The name differs from a known one only in its first letter's case, and that is enough
		// for a result of 0 and an error.
		boxes.clear();
		EXPECT_EQ(((*game).*c.getter)("barnstorming"), 0);
		ASSERT_EQ(boxes.count(), 1u);
		EXPECT_EQ(boxes.boxes()[0].text, c.text);
		EXPECT_EQ(boxes.boxes()[0].title, "Error");
	}

	boxes.clear();
	// An unknown name yields the Special activity after one error box, so the caller still gets a
	// usable activity. Its news chance starts at 0, although the template's news percentage for
	// Special is 50.
	const Activity unknown = game->createActivity("Nap");
	EXPECT_EQ(unknown.name, "Special");
	EXPECT_EQ(unknown.basePower, 10);
	EXPECT_EQ(unknown.newsChance, 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "no activity of that name!");
	const Activity speech = game->createActivity("Policy Speech");
	EXPECT_EQ(speech.moneyCost, 2000);
	EXPECT_EQ(speech.cpCost, 3);
	EXPECT_EQ(speech.newsChance, 0);
}

TEST_F(GameFixture, ALeaderWithoutAnActivityRestsUpToAHundred) {
	auto game = build();
	President& leader = game->getPlayer(0)->getPresident();
	for (int seed = 0; seed < 10; ++seed) {
		seedRandom(seed);
		leader.setEnergy(90);
		// With a stamina of 3 the leader gains 3 to 8 points, so 90 becomes 93 to 98. From 98 even
		// the smallest gain would pass 100, which makes the cap certain for every seed.
		leader.setRestStamina(3);
		game->doActivities();
		EXPECT_GE(leader.getEnergy(), 93);
		EXPECT_LE(leader.getEnergy(), 98);
		leader.setEnergy(98);
		game->doActivities();
		EXPECT_EQ(leader.getEnergy(), 100);
		// The lowest stamina a scenario gives tires the leader down to 0, not below, where the
		// game's own save would be refused.
		leader.setEnergy(5);
		leader.setRestStamina(-100);
		game->doActivities();
		EXPECT_EQ(leader.getEnergy(), 0);
	}
}

TEST_F(GameFixture, APartyFundraiserBringsInItsFiguresAndTheActivityIsPaidAndDone) {
	MoneyScale scale(1);
	auto game = build();
	nameLeaders(*game);
	President& leader = game->getPlayer(0)->getPresident();
	// Charisma 1 gives 500 x (power + 1 + 0..2) - 1500 (100 when that is not above 0); a fundraiser
	// brings in 100% to 119% of that times the coefficient times 0.0001 x 3 / 2.1.
	leader.setCharisma(1);
	// Power and coefficient are read from the game, so the bounds follow the scenario's figures
	// instead of fixing them here.
	const int64_t power = game->getFundraisingPower(0, 0);
	const int coefficient = game->getFundraisingCoefficient();
	// Works out the sum for one draw of 0 to 2, before the random 0% to 19% on top. With a power
	// of 2 and a draw of 0, 500 x 3 - 1500 is 0, so 100 is used; with a draw of 1 it is 500. The
	// fraction is cut off, not rounded.
	auto expectedFor = [power, coefficient](int draw) {
		const int64_t raised = std::max<int64_t>(500 * (power + 1 + draw) - 1500, 0);
		return std::trunc(static_cast<double>(raised > 0 ? raised : 100) * coefficient * 0.0001 * 3 *
		                  0.4761904978157451);
	};
	const int lowest = static_cast<int>(expectedFor(0));
	const int highest = static_cast<int>(1.19 * expectedFor(2));
	for (int seed = 0; seed < 10; ++seed) {
		seedRandom(seed);
		game->getPlayer(0)->turnSummary.clear();
		// Funds start at 0, so the balance afterwards is the sum raised and can be compared with
		// the summary line. The activity has to be set again for every seed, because
		// doActivities() clears it when it is done.
		leader.setFunds(0);
		leader.setEnergy(50);
		leader.setActivity(game->createActivity("Party Fundraiser"));
		game->doActivities();
		EXPECT_GE(leader.getFunds(), lowest);
		EXPECT_LE(leader.getFunds(), highest);
		EXPECT_EQ(leader.getEnergy(), 46);
		EXPECT_EQ(leader.getActivity(), nullptr);
		EXPECT_EQ(game->getPlayer(0)->turnSummary,
		          LineList{"Avery fundraiser brought in $ " + formatThousands(leader.getFunds()) + "."});
	}
}

TEST_F(GameFixture, PolicySpeechesAttackingOthersCostRelationsWhateverTheOutcome) {
	auto game = build();
	nameLeaders(*game);
	President& leader = game->getPlayer(0)->getPresident();
	struct Case {
		int target, successPower, relation;
		bool story;
		int spin;
	};
	// An own speech at power 10 always succeeds; an attack at power 0 always fails.
	for (const Case& c : {Case{0, 10, 50, true, 1}, Case{1, 10, 49, true, -1}, Case{1, 0, 48, false, 0},
	                      Case{0, 0, 48, false, 0}}) {
		seedRandom(7);
		// The count before the speech is also the index that a new story will get.
		const int stories = game->getNewsBox().getNumStories();
		Activity speech = game->createActivity("Policy Speech");
		speech.focus = 6;
		speech.target = c.target;
		speech.successPower = c.successPower;
		// Giving a speech uses it up, even when it fails, so each case has to make it available
		// again.
		game->getPlayer(0)->getPolicySpeeches().setSpeechAvailable(6, 1);
		leader.setActivity(speech);
		game->doActivities();
		EXPECT_EQ(game->getPlayer(0)->getRelations(1), c.relation);
		EXPECT_EQ(game->getPlayer(1)->getRelations(0), c.relation);
		EXPECT_FALSE(game->getPlayer(0)->getPolicySpeeches().isSpeechAvailable(6));
		// A failed attack leaves the story count open, since a failed speech may backfire. Where a
		// story is due, the rfind from position 0 asks only whether the headline begins with the
		// leader's name.
		if (c.story) {
			ASSERT_EQ(game->getNewsBox().getNumStories(), stories + 1);
			EXPECT_EQ(game->getNewsBox().getWhoAbout(stories), c.target);
			EXPECT_EQ(game->getNewsBox().getSpin(stories), c.spin);
			EXPECT_EQ(game->getNewsBox().getHeadline(stories).rfind("Avery ", 0), 0u);
		} else if (c.target == 0) {
			// A failed own speech never backfires.
			EXPECT_EQ(game->getNewsBox().getNumStories(), stories);
		}
	}
}

// A speech backfires one time in ten when it fails, and it fails where its power times ten falls
// short of a hundred; no other activity backfires.
TEST_F(GameFixture, TheBackfireChanceOfAnActivityIsThatOfAFailedSpeech) {
	auto game = build();
	struct Case {
		const char* name;
		int successPower, backfire;
	};
	// Power 3 succeeds 30 times in a hundred and fails 70, and a tenth of that is 7. Powers
	// outside 0 to 10 count as the nearer bound: -1 gives 10 like 0, and 12 gives 0 like 10.
	for (const Case& c : {Case{"Policy Speech", 3, 7}, Case{"Policy Speech", 5, 5}, Case{"Policy Speech", 0, 10},
	                      Case{"Policy Speech", -1, 10}, Case{"Policy Speech", 10, 0}, Case{"Policy Speech", 12, 0},
	                      Case{"Special", 3, 0}, Case{"Barnstorming", 0, 0}}) {
		Activity activity = game->createActivity(c.name);
		activity.successPower = c.successPower;
		EXPECT_EQ(game->getActivityBackfireChance(activity), c.backfire) << c.name << " " << c.successPower;
	}
}

TEST_F(GameFixture, TopicAdvantageWeighsPositionsBonusesAndTheme) {
	auto game = build();
	President& own = game->getPlayer(0)->getPresident();
	President& rival = game->getPlayer(1)->getPresident();
	// Without regional centres every centre is 3, and a result of 0 or less loses one more.
	struct Case {
		int ownPosition, rivalPosition, target, advantage;
	};
	// A promotion scores 1 less the distance from the centre, an attack the rival's distance less
	// 1. At position 4 a promotion comes to 0 and loses one more, giving -1; at 5 it comes to -1
	// and gives -2. A rival at 5 or at 1 is two steps off and gives 2 - 1 = 1.
	for (const Case& c : {Case{3, 3, 0, 1}, Case{4, 3, 0, -1}, Case{5, 3, 0, -2}, Case{1, 3, 0, -2},
	                      Case{3, 3, 1, -2}, Case{3, 4, 1, -1}, Case{3, 5, 1, 1}, Case{3, 1, 1, 1}}) {
		own.setPlatformPosition(0, c.ownPosition);
		rival.setPlatformPosition(0, c.rivalPosition);
		EXPECT_EQ(game->getTopicAdvantage(0, c.target, 0, 4), c.advantage)
		    << c.ownPosition << " " << c.rivalPosition << " " << c.target;
	}
	// A party's own bonus helps its promotion, and the rival's bonus weakens an attack on it.
	// Bonuses are added after the extra loss for a result of 0 or less, which is why the attack's
	// 1 - 1 stays at 0.
	own.getTopicBonuses().setValue(4, 2);
	rival.getTopicBonuses().setValue(4, 1);
	own.setPlatformPosition(0, 3);
	rival.setPlatformPosition(0, 5);
	EXPECT_EQ(game->getTopicAdvantage(0, 0, 0, 4), 1 + 2);
	EXPECT_EQ(game->getTopicAdvantage(0, 1, 0, 4), 1 - 1);
	// Leader attributes: the modifier is the attribute less 3.
	own.setLeadership(5);
	// A weak rival helps the attacker: leadership 1 is a modifier of -2, which an attack turns
	// into +2. The last check adds an advantage of 2 to a power of -5, and the sum of -3 is raised
	// to 0.
	rival.setLeadership(1);
	EXPECT_EQ(game->getTopicAdvantage(0, 0, 0, 0), 2);
	EXPECT_EQ(game->getTopicAdvantage(0, 1, 0, 0), 2);
	EXPECT_EQ(game->addTopicAdvantage(0, 0, 0, 0, -5), 0);
}

TEST_F(GameFixture, BarnstormingPowerFadesInARegionTouredOften) {
	setup.players[0]->howEstablished = 5;
	auto game = build();
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setPlatformPosition(0, 3);
	struct Case {
		int bonus, visits, power;
	};
	// 4 for the leader, +1 for the position at the centre, and the bonus.
	for (const Case& c : {Case{2, 4, 7}, Case{2, 5, 1}, Case{-4, 4, 1}, Case{-4, 5, 0}, Case{-9, 0, 0}}) {
		// With a bonus of 2 the power is 4 + 1 + 2 = 7, and it falls to 1 once the region has had
		// five visits. A bonus of -4 leaves 1, which the fifth visit takes to 0, and -9 would be
		// below 0 without any visit.
		leader.getTopicBonuses().setValue(4, c.bonus);
		// The count can only be changed by a difference, so the current count is subtracted to
		// arrive at exactly c.visits.
		leader.changeTimesBarnstormedIn(1, c.visits - leader.getTimesBarnstormedIn(1));
		EXPECT_EQ(game->whatIsPowerBarnstorming(0, 4, 0, 0, 1, -1), c.power) << c.bonus << " " << c.visits;
		EXPECT_EQ(game->whatIsPowerBarnstorming(0, 4, -1, 0, 1, -1), c.power);
	}
	// A crusader starts from 0 and tires from its fourth tour.
	leader.getTopicBonuses().setValue(4, 6);
	CrusadersBox& crusaders = player.getHQ().crusaders;
	crusaders.addCrusader();
	for (int visits = 0; visits < 4; ++visits) {
		// The power is asked before the visit is counted, so the loop sees 0 to 3 earlier tours: 0
		// + 1 + 6 = 7 for the first three, then 1.
		EXPECT_EQ(game->whatIsPowerBarnstorming(0, 4, 0, 2, 1, 0), visits < 3 ? 7 : 1) << visits;
		crusaders.incrementCrusaderVisits(0, 1);
	}
}

TEST_F(GameFixture, ARegionEffectMovesMomentumAndUndecidedVotersAndSaysSo) {
	auto game = build();
	nameLeaders(*game);
	Electorate& electorate = game->getCountry().getElectorate(1);
	EXPECT_EQ(game->barnstormRegionEffect(0, 0, 5, 1), " (+1 to momentum, +0.5% from undecideds)");
	EXPECT_EQ(electorate.getTopicMomentum(0, 5), 1);
	EXPECT_EQ(game->barnstormRegionEffect(0, 1, 5, 1), " (-1 to Brook's momentum, +0.5% from undecideds)");
	EXPECT_EQ(electorate.getTopicMomentum(1, 5), -1);
	// Takes party 1's momentum from -1 to -2, its lowest value, and the loop below empties the
	// undecided cells. The next attack then has nothing left to move, and its text has empty
	// brackets.
	electorate.changeIssueMomentum(1, 5, -1);
	for (int riding = 0; riding < kRidings; ++riding)
		electorate.setRidingCell(riding, riding_record::kUndecided, 0);
	EXPECT_EQ(game->barnstormRegionEffect(0, 1, 5, 1), " ()");
	EXPECT_EQ(electorate.getTopicMomentum(1, 5), -2);
}

TEST_F(GameFixture, ALeaderOutsideTheMapBarnstormsTheFirstRegionAfterOneReport) {
	MoneyScale scale(1);
	auto game = build();
	President& leader = game->getPlayer(0)->getPresident();
	leader.setCurrentRegion(99);
	leader.setFunds(0);
	leader.setEnergy(80);
	leader.setActivity(game->createActivity("Barnstorming"));
	// Cleared just before the step, so that reports from setting up the leader are not counted.
	// Only boxes with the region's text count, as the step may look the region up more than once
	// but must report it once.
	boxes.clear();
	game->doActivities();
	int reports = 0;
	for (const auto& box : boxes.boxes())
		reports += box.text == "region 99 out of range" ? 1 : 0;
	EXPECT_EQ(reports, 1);
	// The tour takes place in region 0 and is charged in full: 400 from empty funds, which may go
	// below 0, and 4 energy, from 80 to 76.
	EXPECT_EQ(leader.getTimesBarnstormedIn(0), 1);
	EXPECT_EQ(leader.getFunds(), -400);
	EXPECT_EQ(leader.getEnergy(), 76);
}

TEST_F(GameFixture, ATiredLeaderWhoseTourFailsMayMakeAGaffe) {
	setup.players[0]->howEstablished = 1;
	auto game = build();
	nameLeaders(*game);
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setHowEstablished(5);
	leader.setExperience(2);
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		leader.getTopicBonuses().setValue(topic, -20);
	int gaffes = 0;
	for (int seed = 0; seed < 20; ++seed) {
		seedRandom(seed);
		player.turnSummary.clear();
		// Energy is put back to 30 before each tour, so every seed meets an equally tired leader.
		// The bonuses of -20 rule out success, which keeps the failing path certain.
		leader.setEnergy(30);
		game->barnStorm(0, 0, 1, -1);
		for (const std::string& line : player.turnSummary) {
			EXPECT_EQ(line.rfind("Successful", 0), std::string::npos);
			if (line.rfind("You made a gaffe", 0) == 0) {
				EXPECT_EQ(line, "You made a gaffe while barnstorming - you are probably too tired.");
				++gaffes;
			}
		}
	}
	// A 70% chance each tour.
	EXPECT_GT(gaffes, 5);
	EXPECT_LT(gaffes, 20);
	// Failed tours may make other news as well, so only headlines that mention a gaffe are held to
	// the expected form.
	for (const std::string& headline : headlines(*game)) {
		if (headline.find("Gaffe") != std::string::npos) {
			EXPECT_EQ(headline.rfind("Avery Makes Gaffe On ", 0), 0u) << headline;
		}
	}
}

TEST(GameBarnstormingElements, EachElementHasItsName) {
	ErrorBoxCapture boxes;
	EXPECT_EQ(Game::getBarnstormingElementString(0), "Presidential Candidate");
	EXPECT_EQ(Game::getBarnstormingElementString(1), "Veep Candidate");
	EXPECT_EQ(Game::getBarnstormingElementString(2), "Crusader");
	EXPECT_EQ(boxes.count(), 0u);
	// Index 3 lies past the last element. It is reported in one box, titled with the method's own
	// name.
	EXPECT_EQ(Game::getBarnstormingElementString(3), "");
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].title, "Game::getBarnstormingElementString");
}

TEST_F(GameFixture, ASuccessfulThemeSlotReachesEveryRegionOfTheMediaGroup) {
	// A media group is a run of lines between "@group" and "@end group", with the group's name
	// first and its regions after it. Regions 0 and 1 form North here; region 2 stays outside and
	// shows that the effect does not spread further.
	setup.mediaLinkedRegions = {"@group", "North", "Region 0", "Region 1", "@end group"};
	setup.players[0]->howEstablished = 5;
	auto game = build();
	nameLeaders(*game);
	Player& player = *game->getPlayer(0);
	// Every slot promotes the party at a power of 10 or more: certain success.
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		player.getPresident().getTopicBonuses().setValue(topic, 20);
	// An earlier line makes sure that the tour adds to the summary, after a blank line, and does
	// not replace it.
	player.turnSummary = {"earlier line"};
	game->barnStorm(0, 2, 1, -1);
	LineList expected{"earlier line", ""};
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		const int topic = player.getTheme().getIssueForSlot(slot);
		expected.push_back("Successful barnstorming for Crusader on " + game->getIssueName(topic) +
		                   " in North! (+1 to momentum, +0.5% from undecideds)");
		for (int region = 0; region < kRegions; ++region)
			EXPECT_EQ(game->getCountry().getElectorate(region).getTopicMomentum(0, topic), region < 2 ? 1 : 0)
			    << region << " " << topic;
	}
	EXPECT_EQ(player.turnSummary, expected);
}

TEST_F(GameFixture, PlannedRalliesAreHeldOrMissedAndTheirPlansCleared) {
	auto game = build();
	nameLeaders(*game);
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	// No theme slot can succeed, so only the rallies speak.
	for (int topic = 0; topic < Game::kNumTopics; ++topic)
		leader.getTopicBonuses().setValue(topic, -20);
	leader.setEnergy(100);
	// Party 1 targets only the first of the two planned ridings. Its summary therefore has one
	// line for each seed, even when the second rally is held too.
	game->getPlayer(1)->getHQ().toggleTargeting(1, 0);
	const std::string first = "Successful extra barnstorming in constituency of Region 1 riding 0, Region 1!";
	const std::string second = "Successful extra barnstorming in constituency of Region 1 riding 2, Region 1!";
	int secondHeld = 0;
	for (int seed = 0; seed < 20; ++seed) {
		seedRandom(seed);
		player.turnSummary = {"earlier line"};
		game->getPlayer(1)->turnSummary.clear();
		// Fewer than two visits before: a certain rally. Two or more: an even chance.
		leader.changeRidingVisits(1, 0, -leader.getRidingVisits(1, 0));
		leader.changeRidingVisits(1, 2, 2 - leader.getRidingVisits(1, 2));
		// The plan is a toggle, so this sets it only because barnStorm() cleared it on the round
		// before, whether the rally was held or missed.
		leader.toggleRidingVisit(1, 0);
		leader.toggleRidingVisit(1, 2);
		game->barnStorm(0, 0, 1, -1);
		EXPECT_EQ(leader.isRidingVisitPlanned(1, 0), 0);
		EXPECT_EQ(leader.isRidingVisitPlanned(1, 2), 0);
		EXPECT_EQ(leader.getRidingVisits(1, 0), 1);
		// The riding had two visits, so three now means that the rally was held. An even chance
		// over 20 seeds gives about ten, and the bounds below leave wide room around that.
		const bool held = leader.getRidingVisits(1, 2) == 3;
		secondHeld += held ? 1 : 0;
		LineList rallies{"earlier line", "", first};
		if (held) rallies.push_back(second);
		rallies.push_back("");
		// Lines of the road may follow the rallies.
		LineList summary = player.turnSummary;
		// Cuts the summary to the length of the expected part. Taking the smaller size matters:
		// resize() would otherwise fill a short summary with blank lines, which could pass for the
		// expected one.
		summary.resize(std::min(summary.size(), rallies.size()));
		EXPECT_EQ(summary, rallies);
		EXPECT_EQ(game->getPlayer(1)->turnSummary,
		          LineList{"Avery successfully barnstormed in our targeted constituency of Region 1 riding 0, Region 1!"});
	}
	EXPECT_GT(secondHeld, 2);
	EXPECT_LT(secondHeld, 18);
}

namespace {
// Party 2's poll of region 0: it trails by 10 in riding 0, leads by 3 in riding 2, trails by 7 in
// riding 3 and has no candidate in riding 1.
void setCloseContests(PollData& poll) {
	// The first three arguments are region, riding and party, and the last is the party's support.
	// In riding 0, party 2 stands at 30 against 40 for party 0.
	poll.setRidingCell(0, 0, 0, 0, 40);
	poll.setRidingCell(0, 0, 2, 0, 30);
	poll.setRidingCell(0, 1, 0, 0, 50);
	poll.setRidingCell(0, 2, 0, 0, 40);
	poll.setRidingCell(0, 2, 2, 0, 43);
	poll.setRidingCell(0, 3, 1, 0, 27);
	poll.setRidingCell(0, 3, 2, 0, 20);
}
} // namespace

TEST_F(GameFixture, RidingsAreListedByTheClosestContestFirst) {
	auto game = build();
	setCloseContests(game->getPlayer(2)->getOwnPoll());
	LineList ridings{"left over"};
	// The margins of 3, 7 and 10 count by size, whether the party leads or trails, and the riding
	// without a candidate comes last. The list passed in is emptied first, so "left over" is gone.
	game->getRidingsByMargin(2, ridings, 0, false);
	EXPECT_EQ(ridings, (LineList{"Region 0 riding 2", "Region 0 riding 3", "Region 0 riding 0", "Region 0 riding 1"}));
	// A region of -1 asks for the whole country, 3 x 4 = 12 ridings in one list.
	game->getRidingsByMargin(2, ridings, -1, false);
	ASSERT_EQ(ridings.size(), static_cast<size_t>(kRegions * kRidings));
	// Every other riding is level at 0 and comes first, in riding order.
	EXPECT_EQ(ridings.front(), "Region 1 riding 1");
	EXPECT_EQ(ridings.back(), "Region 2 riding 3");
}

// The same order as riding indices names each riding once, also where two ridings share a name, which
// a lookup by name would take for the first of them twice.
TEST_F(GameFixture, RidingIndicesByMarginKeepRidingsThatShareAName) {
	// The ridings are read when the game is built, so the shared name has to be in the setup
	// before build().
	std::replace(setup.ridingsData.begin(), setup.ridingsData.end(), std::string("Region 0 riding 3"),
	             std::string("Region 0 riding 2"));
	auto game = build();
	ASSERT_EQ(game->getCountry().getElectorate(0).getRidingName(3), "Region 0 riding 2");
	setCloseContests(game->getPlayer(2)->getOwnPoll());
	EXPECT_EQ(game->getRidingIndicesByMargin(2, 0, false), (std::vector<int>{2, 3, 0, 1}));
	// Regions count from 0, so kRegions is the first index past the last one. A region or party
	// out of range gives an empty list.
	EXPECT_TRUE(game->getRidingIndicesByMargin(2, kRegions, false).empty());
	EXPECT_TRUE(game->getRidingIndicesByMargin(-1, 0, false).empty());
}

TEST_F(GameFixture, OnlyALeaderOnTheRoadMeetsPiesProtestersAndInsights) {
	auto game = build();
	nameLeaders(*game);
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setCurrentRegion(1);
	// The same seeds are toured by a crusader first and then by the leader. The crusader's tours
	// must show none of the three events, although the leader is in region 1 both times.
	for (int element : {2, 0}) {
		player.getHQ().crusaders.addCrusader();
		int pies = 0, protests = 0, insights = 0;
		for (int seed = 0; seed < 300; ++seed) {
			seedRandom(seed);
			player.turnSummary.clear();
			leader.setEnergy(100);
			const int stories = game->getNewsBox().getNumStories();
			const int breakthroughs = player.getResearch().getNumBreakthroughs();
			game->barnStorm(0, element, 1, element == 2 ? 0 : -1);
			// Starts at the count noted before the tour, so a story from an earlier seed is not
			// counted twice.
			for (int story = stories; story < game->getNewsBox().getNumStories(); ++story) {
				const std::string headline = game->getNewsBox().getHeadline(story);
				pies += headline == "Avery Hit With Pie!" ? 1 : 0;
				if (headline == "Noisy Protesters at Avery Event") {
					++protests;
					// Topics below 4 are leader attributes, so a protest is always about an issue.
					EXPECT_GE(game->getNewsBox().getIssueFocus(story), 4);
					EXPECT_EQ(game->getNewsBox().getSpin(story), -1);
				}
			}
			for (const std::string& line : player.turnSummary)
				if (line.rfind("You gained an Insight into the Issue ", 0) == 0) {
					++insights;
					EXPECT_EQ(player.getResearch().getNumBreakthroughs(), breakthroughs + 1);
				}
		}
		if (element == 2) {
			EXPECT_EQ(pies + protests + insights, 0);
		} else {
			// 1%, 5% and 5% of 300 tours.
			EXPECT_GT(pies, 0);
			EXPECT_GT(protests, 5);
			EXPECT_GT(insights, 5);
			EXPECT_LT(protests, 30);
		}
	}
}

TEST_F(GameFixture, BarnstormingHeadlinesPromoteThePartyOrSlamItsTarget) {
	setup.players[0]->howEstablished = 4;
	auto game = build();
	nameLeaders(*game);
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setCurrentRegion(1);
	const std::set<std::string> promotions{
	    "Avery Campaigns In Region 1", "Avery Meets Voters In Region 1",
	    "Avery's Campaign Swings Through Region 1 Hills", "Avery Rollin' On In Region 1",
	    "Avery Mixes With Crowds In Region 1 Hills"};
	const std::set<std::string> attacks{
	    "Avery Blasts Brook At Rally In Region 1", "Avery Hits Brook On Campaign Trail", "Avery: Brook An Extremist",
	    "Avery's Message: Brook Bad For Country", "Avery Mixes With Crowds In Region 1, Slams Brook"};
	for (int target : {0, 1}) {
		// A slot aimed at the party itself promotes it, with a spin of +1 and the story about
		// party 0; aimed at party 1 it is an attack, with a spin of -1 and the story about the
		// target.
		for (int slot = 0; slot < Theme::kNumSlots; ++slot)
			player.getTheme().setWhoForSlot(target, slot);
		std::set<std::string> seen;
		for (int seed = 0; seed < 200; ++seed) {
			seedRandom(seed);
			leader.setPlaceIndex(1);
			const int stories = game->getNewsBox().getNumStories();
			game->barnStorm(0, 2, 1, 0);
			for (int story = stories; story < game->getNewsBox().getNumStories(); ++story) {
				const std::string headline = game->getNewsBox().getHeadline(story);
				EXPECT_TRUE((target == 0 ? promotions : attacks).count(headline)) << headline;
				EXPECT_EQ(game->getNewsBox().getWhoAbout(story), target);
				EXPECT_EQ(game->getNewsBox().getSpin(story), target == 0 ? 1 : -1);
				EXPECT_EQ(game->getNewsBox().getProfile(story), 2);
				seen.insert(headline);
			}
		}
		// A news chance of 21% over 200 tours shows every one of the five headlines.
		EXPECT_EQ(seen, target == 0 ? promotions : attacks);
	}
}

TEST_F(GameFixture, IntuitionOnTheRoadRaisesOnlyIssueBonuses) {
	auto game = build();
	Player& player = *game->getPlayer(0);
	President& leader = player.getPresident();
	leader.setCurrentRegion(1);
	// Tours once for each seed and returns the number of intuitions. As the lambda returns a
	// value, it uses EXPECT checks with an explicit guard: a failing ASSERT returns without a
	// value and would not compile here.
	auto tour = [&](int seeds) -> int {
		int intuitions = 0;
		for (int seed = 0; seed < seeds; ++seed) {
			seedRandom(seed);
			player.turnSummary.clear();
			// A copy, not a reference, because the tour changes the leader's bonuses and the loop
			// below compares them with those from before.
			const RASKintArray bonuses = leader.getTopicBonuses();
			leader.setEnergy(100);
			leader.setActivity(game->createActivity("Barnstorming"));
			game->doActivities();
			const LineList& summary = player.turnSummary;
			for (size_t line = 0; line < summary.size(); ++line) {
				if (summary[line].rfind("You received an intuition bonus for ", 0) != 0) continue;
				++intuitions;
				EXPECT_LT(line + 1, summary.size());
				if (line + 1 < summary.size()) {
					EXPECT_EQ(summary[line + 1], "(+1 to issue.)");
				}
				// An intuition has to raise exactly one topic, by exactly 1, and it has to be the
				// topic that the summary line names.
				int raised = 0;
				for (int topic = 0; topic < Game::kNumTopics; ++topic)
					if (leader.getTopicBonus(topic) != bonuses.getValue(topic)) {
						EXPECT_EQ(leader.getTopicBonus(topic), bonuses.getValue(topic) + 1);
						EXPECT_EQ(summary[line], "You received an intuition bonus for " + game->getIssueName(topic) +
						                             " from barnstorming!");
						++raised;
					}
				EXPECT_EQ(raised, 1);
			}
		}
		return intuitions;
	};
	// The theme holds the three leader attributes: an intuition about them gives nothing.
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		ASSERT_LT(player.getTheme().getIssueForSlot(slot), 4);
	EXPECT_EQ(tour(200), 0);
	// Puts topics 5, 6 and 7 in the theme, which are issues. The same 200 seeds that gave nothing
	// before now have to give some intuitions.
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		player.getTheme().setIssueForSlot(5 + slot, slot);
	const int intuitions = tour(200);
	EXPECT_GT(intuitions, 2);
	EXPECT_LT(intuitions, 25);
}
