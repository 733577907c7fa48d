// The faster forms of the campaign's algorithms against their literal forms: a seeded campaign on
// the test scenario, and one on a small generated country of sixteen parties counting preferences,
// played both ways, must leave every riding record, regional average, poll, message and story the
// same, day by day; the faster forms both in their narrow loops, which every processor runs, and with
// the polls' riding transfers in the wide lanes where this processor has them.

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "engine/New_game.h"
#include "foundation/Poll_data.h"
#include "foundation/Poll_threads.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/Processors.h"
#include "platform/core/Text_file.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/support/Temp_dir.h"
#include "tools/Campaign_runner.h"
#include "tools/Max_scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {
// The lane modes the faster forms are played in: the narrow loops, and the riding transfers' wide
// lanes where this processor has them.
std::vector<bool> laneModes() {
	if (hasWideVectorLanes()) return {false, true};
	return {false};
}

std::string laneName(bool wide) {
	return wide ? "in the wide lanes" : "in the narrow loops";
}

NewGameChoices campaignChoices() {
	NewGameChoices choices = fixture_scenario::fixtureChoices();
	choices.fogOfWar = 1;
	return choices;
}

void appendRecord(LineList& lines, const RidingRecord& record) {
	std::string line;
	for (int32_t cell : record)
		line += std::to_string(cell) + " ";
	lines.push_back(line);
}

// The day's campaigning, standing in for the activities that move voters, and a platform switch:
// every draw comes from the one generator, so both runs make the same moves.
void campaignFor(Game& game, LineList& seen) {
	const Country& country = game.getCountry();
	for (int move = 0; move < 8; ++move) {
		const int region = random(game.getNumRegions());
		const int riding = random(3) == 0 ? random(country.getElectorate(region).getNumRidings()) : -1;
		const int actor = random(game.getNumPlayers() + 1) - 1;
		const int target = actor != -1 && random(2) == 0 ? actor : random(game.getNumPlayers());
		game.moveVoters(region, random(60) - 15, random(Game::kNumTopics + 1) - 1, actor, target, riding);
		// Reads between moves see what the literal form holds after each move.
		appendRecord(seen, country.getElectorate(random(game.getNumRegions())).getRegionalShares());
	}
	// A platform switch, whose fallout changes riding records without recomputing the averages.
	President& leader = game.getPlayer(random(game.getNumPlayers()))->getPresident();
	leader.setPlatformPosition(random(Game::kNumIssues), 1 + random(5));
}

// What the day leaves: every riding record and average, every party's messages, polls and saved
// state, the stories, and the answers of the transfers and projections.
void recordDay(Game& game, LineList& seen) {
	Country& country = game.getCountry();
	for (int region = 0; region < game.getNumRegions(); ++region) {
		const Electorate& electorate = country.getElectorate(region);
		appendRecord(seen, electorate.getRegionalShares());
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			appendRecord(seen, electorate.getRidingRecord(riding));
			seen.push_back(std::to_string(game.getProjectedRidingWinner(region, riding, 0)));
		}
		std::vector<int> flags;
		game.getRegionLeaders(region, {20, 30, 25, 25}, 1, true, flags);
		for (int flag : flags)
			seen.push_back(std::to_string(flag));
		RidingRecord shaken = electorate.getRegionalShares();
		game.shakeUpPercentageArray(shaken, 0, 32, 15, true, region);
		appendRecord(seen, shaken);
	}
	country.save(seen);
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		game.getPlayer(party)->save(seen);
		seen.push_back(std::to_string(
		    game.getPreferentialShare(party, game.getNumRegions(), 2, game.getPlayer(party)->getOwnPoll())));
	}
	for (const auto& poll : game.getPollHistory())
		poll->save(seen);
	game.getNewsBox().save(seen);
}

// Sixteen parties, every one polling privately (or every second one, the others reading the public
// poll): each poll weekday projects every riding through fourteen transfer stages up to seventeen
// times.
LineList playPreferentialCountry(bool literal, const std::string& folder, int days, int pollingEvery = 1) {
	LiteralFormsScope forms(literal);
	CampaignOptions options;
	options.scenarioFolder = folder;
	options.seed = 7;
	options.humanSlots = {0};
	options.fogOfWar = true;
	options.dynamism = true;
	CampaignRunner runner(options);
	Game& game = runner.game();
	if (!game.isPreferentialVoting() || game.getNumPlayers() != 16) return {"not the country asked for"};
	LineList seen;
	for (int day = 0; day < days && !runner.isOver(); ++day) {
		for (int party = 0; party < game.getNumPlayers(); party += pollingEvery) {
			Player& player = *game.getPlayer(party);
			player.pollEveryDay = 1;
			player.privatePollPaid = 1;
		}
		seen.push_back(runner.playDay());
	}
	if (game.getPollHistory().size() < 2) return {"no poll weekday"};
	// The polls are large; the computer parties play on what they read in them, so a difference on
	// any day shows in the state the week leaves.
	recordDay(game, seen);
	return seen;
}

// Every riding's final shares and votes of a count on a preferential country after two days of the
// campaign.
LineList countPreferentialCountry(bool literal, const std::string& folder) {
	LiteralFormsScope forms(literal);
	CampaignOptions options;
	options.scenarioFolder = folder;
	options.seed = 11;
	options.dynamism = true;
	CampaignRunner runner(options);
	Game& game = runner.game();
	if (!game.isPreferentialVoting()) return {"not the country asked for"};
	for (int day = 0; day < 2; ++day)
		runner.playDay();
	game.calculateElectionResults();
	LineList seen;
	for (int region = 0; region < game.getNumRegions(); ++region)
		for (int riding = 0; riding < game.getCountry().getElectorate(region).getNumRidings(); ++riding) {
			std::string line;
			for (int party = 0; party < game.getNumPlayers(); ++party)
				line += std::to_string(game.getRidingResultShare(region, riding, party)) + "/" +
				        std::to_string(game.getRidingResultVotes(region, riding, party)) + " ";
			seen.push_back(line);
		}
	return seen;
}

// A week, a poll weekday in it, of a small generated country of sixteen parties, in the faster forms.
std::unique_ptr<CampaignRunner> aWeekOfASmallCountry(const TempDir& dir, uint64_t seed) {
	writeMaxScenario(dir.file("country"), ScenarioSize{4, 6, 16});
	CampaignOptions options;
	options.scenarioFolder = dir.file("country");
	options.seed = seed;
	options.dynamism = true;
	auto runner = std::make_unique<CampaignRunner>(options);
	for (int day = 0; day < 7; ++day)
		runner->playDay();
	return runner;
}

LineList playCampaign(bool literal, int days) {
	LiteralFormsScope forms(literal);
	seedRandom(20261212);
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(campaignChoices());
	if (!game) return {"no game"};
	game->startCampaign();
	LineList seen;
	LineList first;
	game->getCountry().save(first);
	for (int day = 0; day < days; ++day) {
		campaignFor(*game, seen);
		game->processDay();
		recordDay(*game, seen);
	}
	LineList last;
	game->getCountry().save(last);
	seen.push_back(first != last ? "the voters moved" : "nothing moved");
	return seen;
}
} // namespace

TEST(LiteralForms, ASeededCampaignIsTheSameBothWays) {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	const LineList literal = playCampaign(true, 10);
	for (bool wide : laneModes()) {
		const WideLanesScope lanes(wide);
		const LineList faster = playCampaign(false, 10);
		ASSERT_GT(faster.size(), 1000u);
		EXPECT_EQ(faster.back(), "the voters moved");
		ASSERT_EQ(faster.size(), literal.size()) << laneName(wide);
		for (size_t line = 0; line < faster.size(); ++line)
			ASSERT_EQ(faster[line], literal[line]) << laneName(wide) << ", first difference at line " << line;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// The figures the day adds up, at the bounds the scenario and the save hold them to: candidate
// strengths of a million either way, momentum scores of 176 either way (22 topics at importance 4
// with momentum 2), and a riding of the largest population beside an empty one. Every chance and
// average of the days stays within an int (the sanitizer ends the run at an overflow), and the game
// is the same both ways.
TEST(LiteralForms, FiguresAtTheirBoundsPlayTheSameBothWays) {
	fixture_scenario::ScenarioCopy folder;
	folder.replace("ridings/ridings_data.kvx", "Ada Merriwell\n3\n", "Ada Merriwell\n1000000\n");
	folder.replace("ridings/ridings_data.kvx", "Tobin Greaves\n2\n", "Tobin Greaves\n-1000000\n");
	ErrorBoxCapture boxes;
	auto play = [](bool literal) {
		LiteralFormsScope forms(literal);
		seedRandom(5150);
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(campaignChoices());
		if (!game) return LineList{"no game"};
		game->startCampaign();
		Country& country = game->getCountry();
		Electorate& first = country.getElectorate(0);
		first.setRidingPopulation(0, INT_MAX);
		first.setRidingPopulation(1, 0);
		RASKintArray& profile = country.getIssueProfile();
		for (int topic = 0; topic < Game::kNumTopics; ++topic)
			profile.setValue(topic, 4);
		for (int region = 0; region < game->getNumRegions(); ++region) {
			Electorate& electorate = country.getElectorate(region);
			for (int topic = 0; topic < Game::kNumTopics; ++topic) {
				electorate.changeIssueMomentum(0, topic, 4);
				electorate.changeIssueMomentum(1, topic, -4);
			}
			electorate.computeMomentum(game->getNumPlayers(), profile.getCells());
		}
		LineList seen{std::to_string(first.getMomentumScore(0)), std::to_string(first.getMomentumScore(1)),
		              std::to_string(game->getTargetingScore(0, 0, 0))};
		for (int day = 0; day < 3; ++day) {
			game->processDay();
			recordDay(*game, seen);
		}
		return seen;
	};
	const LineList faster = play(false);
	const LineList literal = play(true);
	ASSERT_GT(faster.size(), 3u);
	EXPECT_EQ(faster[0], "176");
	EXPECT_EQ(faster[1], "-176");
	// 3 x the strength + the momentum score + (how established 5 - 5), the help being off.
	EXPECT_EQ(faster[2], "3000176");
	ASSERT_EQ(faster.size(), literal.size());
	for (size_t line = 0; line < faster.size(); ++line)
		ASSERT_EQ(faster[line], literal[line]) << "first difference at line " << line;
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(LiteralForms, APreferentialCountryPollsTheSameBothWays) {
	TempDir dir;
	writeMaxScenario(dir.file("country"), ScenarioSize{2, 6, 16});
	ErrorBoxCapture boxes;
	// A week: one poll weekday, with the public poll and every party's own.
	const LineList literal = playPreferentialCountry(true, dir.file("country"), 7);
	for (bool wide : laneModes()) {
		const WideLanesScope lanes(wide);
		const LineList faster = playPreferentialCountry(false, dir.file("country"), 7);
		ASSERT_GT(faster.size(), 1000u);
		ASSERT_EQ(faster.size(), literal.size()) << laneName(wide);
		for (size_t line = 0; line < faster.size(); ++line)
			ASSERT_EQ(faster[line], literal[line]) << laneName(wide) << ", first difference at line " << line;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// The shipped scenario groups its regions for the media, and the computer parties' ads run across
// each group; a week of it, a poll weekday and the day after included, must leave the same game both
// ways.
TEST(LiteralForms, TheShippedScenarioPlaysTheSameBothWays) {
	ErrorBoxCapture boxes;
	bool grouped = false;
	auto play = [&grouped](bool literal) {
		LiteralFormsScope forms(literal);
		CampaignOptions options;
		options.scenarioFolder = std::string(ZELK_SOURCE_DIR) + "/data/scenarios/calvennia";
		options.seed = 3;
		options.dynamism = true;
		CampaignRunner runner(options);
		Game& game = runner.game();
		const LineList& groups = game.getMediaGroups();
		grouped = std::find(groups.begin(), groups.end(), "@group") != groups.end();
		LineList seen;
		for (int day = 0; day < 9 && !runner.isOver(); ++day) {
			seen.push_back(runner.playDay());
			for (int party = 0; party < game.getNumPlayers(); ++party)
				for (int region = 0; region < game.getNumRegions(); ++region)
					seen.push_back(std::to_string(game.getMainRival(region, party)) + " " +
					               std::to_string(game.getRegionWeight(region, party, 0)));
		}
		recordDay(game, seen);
		return seen;
	};
	const LineList literal = play(true);
	EXPECT_TRUE(grouped);
	for (bool wide : laneModes()) {
		const WideLanesScope lanes(wide);
		const LineList faster = play(false);
		ASSERT_GT(faster.size(), 1000u);
		ASSERT_EQ(faster.size(), literal.size()) << laneName(wide);
		for (size_t line = 0; line < faster.size(); ++line)
			ASSERT_EQ(faster[line], literal[line]) << laneName(wide) << ", first difference at line " << line;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// The same week with every region's projection, every party's own poll and the public poll's copies
// for the parties that read it spread over threads, one riding being worth a thread, against the
// literal forms: the draws stay in party order and each thread writes only its own poll or region,
// so whichever thread runs what, nothing differs.
TEST(LiteralForms, APreferentialCountryPollsTheSameOnSeveralThreads) {
	if (usableProcessors() < 2) GTEST_SKIP() << "one processor only for this process";
	TempDir dir;
	writeMaxScenario(dir.file("country"), ScenarioSize{5, 9, 16});
	ErrorBoxCapture boxes;
	const poll_threads::RidingsPerThreadScope everyRiding(1);
	ASSERT_GT(poll_threads::threadsFor(45, 5), 1);
	for (int pollingEvery : {1, 2}) {
		const LineList literal = playPreferentialCountry(true, dir.file("country"), 7, pollingEvery);
		for (int run = 0; run < 2; ++run) {
			const LineList threaded = playPreferentialCountry(false, dir.file("country"), 7, pollingEvery);
			ASSERT_GT(threaded.size(), 1000u);
			ASSERT_EQ(threaded.size(), literal.size());
			for (size_t line = 0; line < threaded.size(); ++line)
				ASSERT_EQ(threaded[line], literal[line])
				    << "polling every " << pollingEvery << ", run " << run << ", first difference at line " << line;
		}
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// The first vote converted from a poll's riding figures under conversion shares so large that a
// converted figure passes an int's bounds either way and so small that it never does (the
// scenario's own are another test's): the same polls both ways.
TEST(LiteralForms, PollsConvertTheSameBothWaysUnderSharesOfAnySize) {
	TempDir dir;
	const std::string folder = dir.file("country");
	writeMaxScenario(folder, ScenarioSize{2, 6, 16});
	const std::string conversionFile = folder + "/primary_secondary_conversion.kvx";
	const LineList scenarioShares = loadTextFile(conversionFile);
	const auto endOfParties = std::find(scenarioShares.begin(), scenarioShares.end(), "@end parties");
	ASSERT_NE(endOfParties, scenarioShares.end());
	// The first party's block follows the list: its name, then its sixteen shares.
	const size_t firstShare = static_cast<size_t>(endOfParties - scenarioShares.begin()) + 2;
	ASSERT_LT(firstShare + 16, scenarioShares.size());
	const std::vector<std::vector<std::string>> sharesTable = {
	    {"900000000", "-900000000", "0.001", "3000000", "-3000000", "70"},
	    {"0.5", "-0.25", "0.125", "0", "1", "-1"},
	};
	for (const std::vector<std::string>& shares : sharesTable) {
		LineList table = scenarioShares;
		for (size_t i = 0; i < shares.size(); ++i)
			table[firstShare + i] = shares[i];
		ASSERT_TRUE(saveTextFileSafely(conversionFile, table));
		ErrorBoxCapture boxes;
		const LineList faster = playPreferentialCountry(false, folder, 7);
		const LineList literal = playPreferentialCountry(true, folder, 7);
		ASSERT_GT(faster.size(), 1000u);
		ASSERT_EQ(faster.size(), literal.size());
		for (size_t line = 0; line < faster.size(); ++line)
			ASSERT_EQ(faster[line], literal[line])
			    << "shares from " << shares[0] << ", first difference at line "
			    << line;
		EXPECT_EQ(boxes.count(), 0u);
	}
}

// The count's transfers under the scenario's weights, under weights that leave nobody a weight (the
// dropped share is lost), under a local weight too large for the whole-number form and under
// negative weights.
TEST(LiteralForms, APreferentialCountCountsTheSameBothWays) {
	TempDir dir;
	const std::string folder = dir.file("country");
	writeMaxScenario(folder, ScenarioSize{3, 12, 16});
	const std::vector<LineList> weightsTable = {
	    {},
	    {"0", "0", "0", "0", "0", "0"},
	    {"310", "35", "4", "11", "27", "2000000000"},
	    {"-310", "35", "-4", "11", "-27", "-6"},
	};
	for (const LineList& weights : weightsTable) {
		if (!weights.empty()) {
			ASSERT_TRUE(saveTextFileSafely(folder + "/preference_weights.kvx", weights));
		}
		ErrorBoxCapture boxes;
		const LineList literal = countPreferentialCountry(true, folder);
		for (bool wide : laneModes()) {
			const WideLanesScope lanes(wide);
			const LineList faster = countPreferentialCountry(false, folder);
			ASSERT_EQ(faster.size(), 36u);
			EXPECT_EQ(faster, literal) << "weights " << (weights.empty() ? "of the scenario" : weights.back()) << ", "
			                           << laneName(wide);
		}
		EXPECT_EQ(boxes.count(), 0u);
	}
}

// A rival's standing is read for every party at once; each party's score must be the one it gets
// alone, on every row of every party's poll after a poll weekday, whichever regions the mask keeps
// (the national row with no region kept scores nobody).
TEST(LiteralForms, EveryPartysCompetitorScoreAtOnceIsTheScoreAlone) {
	TempDir dir;
	ErrorBoxCapture boxes;
	const std::unique_ptr<CampaignRunner> runner = aWeekOfASmallCountry(dir, 5);
	Game& game = runner->game();
	ASSERT_GE(game.getPollHistory().size(), 2u);
	const int regions = game.getNumRegions();
	std::vector<std::vector<int32_t>> masks(3, std::vector<int32_t>(static_cast<size_t>(regions), 0));
	for (int r = 0; r < regions; ++r) {
		masks[1][static_cast<size_t>(r)] = 1;
		masks[2][static_cast<size_t>(r)] = r % 2;
	}
	int nationalScores = 0;
	for (int owner = 0; owner < game.getNumPlayers(); ++owner) {
		const PollData& poll = game.getPlayer(owner)->getOwnPoll();
		for (int row = 0; row <= regions; ++row)
			for (const auto& mask : masks) {
				const auto all = poll.getCompetitorScores(row, mask.data());
				for (int party = 0; party < game.getNumPlayers(); ++party) {
					EXPECT_EQ(all[static_cast<size_t>(party)], poll.getCompetitorScore(row, mask.data(), party))
					    << "poll of " << owner << ", row " << row << ", party " << party;
					if (row == regions) nationalScores += all[static_cast<size_t>(party)];
				}
			}
	}
	EXPECT_GT(nationalScores, 0);
	EXPECT_EQ(boxes.count(), 0u);
}

// The main rival drawn again and again from scores read once is drawn as the literal form draws it
// each time from the poll, draw for draw: for every party after a poll weekday, one of them with its
// highest-scoring rival for a coalition partner (whose score is cut).
TEST(LiteralForms, RivalsDrawnFromScoresReadOnceAreTheRivalsDrawnEachTime) {
	TempDir dir;
	ErrorBoxCapture boxes;
	const std::unique_ptr<CampaignRunner> runner = aWeekOfASmallCountry(dir, 9);
	Game& game = runner->game();
	ASSERT_GE(game.getPollHistory().size(), 2u);
	// Party 3's partner is the party it scores highest.
	const std::vector<int32_t> everyRegion(static_cast<size_t>(game.getNumRegions()), 1);
	const auto scores = game.getPlayer(3)->getOwnPoll().getCompetitorScores(game.getNumRegions(), everyRegion.data());
	int partner = 0;
	for (int party = 0; party < game.getNumPlayers(); ++party)
		if (party != 3 && scores[static_cast<size_t>(party)] > scores[static_cast<size_t>(partner)]) partner = party;
	ASSERT_GT(scores[static_cast<size_t>(partner)], 0);
	game.getPlayer(3)->setCoalitionPartner(partner, 1);
	const auto draws = [&game](bool literal, int party) {
		const LiteralFormsScope forms(literal);
		seedRandom(1000 + party);
		Game::CompetitorScores scores;
		std::vector<int> rivals;
		for (int draw = 0; draw < 12; ++draw)
			rivals.push_back(literal ? game.getMainRival(game.getNumRegions(), party)
			                         : game.drawNationalRival(party, scores));
		rivals.push_back(random(1000000));
		return rivals;
	};
	std::set<int> rivalsSeen;
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const std::vector<int> literal = draws(true, party);
		EXPECT_EQ(draws(false, party), literal) << "party " << party;
		rivalsSeen.insert(literal.begin(), literal.end() - 1);
	}
	EXPECT_GT(rivalsSeen.size(), 2u) << "rivals drawn, not one leader";
	EXPECT_EQ(boxes.count(), 0u);
}
