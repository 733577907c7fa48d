#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "engine/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Temp_dir.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

LineList cleanFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

// The lines after keyword up to the next "@end".
LineList listAfter(const LineList& lines, const std::string& keyword) {
	LineList list;
	int first = findSectionStart(lines, keyword);
	for (size_t i = first < 0 ? lines.size() : static_cast<size_t>(first); i < lines.size() && lines[i] != "@end"; ++i)
		list.push_back(lines[i]);
	return list;
}

using Choose = std::function<void(const std::string& folder, NewGameChoices&)>;
using Inspect = std::function<void(const std::string& folder, const NewGameChoices&, Game&)>;

// Builds and starts the game of scenarios/<folder> with the choices that choose() makes from the
// scenario's default ones (every party playing, party 0 human, the first candidate of each party, the
// regionalism option on wherever the scenario has regional centres); no report may be shown. The
// started game is then handed to inspect().
void buildCleanly(const std::string& folder, const Choose& choose, const Inspect& inspect = {}) {
	SCOPED_TRACE(folder);
	NewGameChoices choices = computerLineUp(folder);
	choices.slotTypes[0] = "human";
	choices.regionalism = fileExists("scenarios/" + folder + "regional_centers.kvx") ? 1 : 0;
	choices.dynamism = 1;
	choose(folder, choices);
	int playing = static_cast<int>(std::count_if(choices.slotTypes.begin(), choices.slotTypes.end(),
	                                             [](const std::string& type) { return type != "off"; }));
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
	EXPECT_EQ(game->getNumPlayers(), playing);
	game->startCampaign();
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
	if (inspect) inspect(folder, choices, *game);
}

// buildCleanly for every scenario that scenarios.txt ships.
void buildEveryScenario(const Choose& choose, const Inspect& inspect = {}) {
	CurrentFolder shipped(std::string(ZELK_SOURCE_DIR) + "/data");
	LineList folders = cleanFile("scenarios/scenarios.txt");
	ASSERT_FALSE(folders.empty());
	for (const std::string& folder : folders)
		buildCleanly(folder, choose, inspect);
}

// Runs every day of the campaign, counts the election and checks that every riding went to one
// party, region by region and nationally, and that each human party has a rating.
// daysPlayed: the days played from the start before the campaign jumps to election day (all of
// them when negative), so that the largest country is played through a week without taking the
// whole run.
void playToTheCount(Game& game, int daysPlayed = -1) {
	for (int day = 0; day != daysPlayed && game.getToday() < game.getElectionDate() + 1; ++day)
		game.processDay();
	if (game.getToday() < game.getElectionDate()) game.setToday(game.getElectionDate());
	while (game.getToday() < game.getElectionDate() + 1)
		game.processDay();
	game.calculateElectionResults();
	const Country& country = game.getCountry();
	int seats = 0;
	for (int region = 0; region < game.getNumRegions(); ++region) {
		int regionSeats = 0;
		int share = 0;
		for (int party = 0; party < game.getNumPlayers(); ++party) {
			regionSeats += game.getRegionSeats(region, party, 0);
			share += game.getRegionPercentage(region, party, 0);
		}
		EXPECT_EQ(regionSeats, country.getNumRidingsInRegion(region)) << region;
		EXPECT_LE(share, 1000) << region;
		EXPECT_GT(share, 900) << region;
		seats += regionSeats;
	}
	EXPECT_EQ(seats, country.getTotalRidings());
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		if (game.getPlayer(party)->computer) continue;
		int won = 0;
		for (int region = 0; region < game.getNumRegions(); ++region)
			won += game.getRegionSeats(region, party, 0);
		const int rating = game.getRatingPoints(party, 3, won, game.getStartingNationalShare(party),
		                                        country.getNationalPercentageOfDecided(party), false);
		EXPECT_GE(rating, 0);
	}
}

} // namespace

// Every shipped scenario becomes a game without a single report, with the first party played by a
// human, every other one by the computer, and the regionalism option on wherever the scenario has
// regional centres.
TEST(ShippedGames, EveryScenarioBuildsCleanAndStarts) {
	buildEveryScenario([](const std::string&, NewGameChoices&) {});
}

// The race as the game itself sets it up from the trends, offsets, riding values and leaders'
// bonuses: nobody starts ahead everywhere or with three seats in five, at least three parties lead
// somewhere, and a party that stands in one region only leads some of that region's ridings.
TEST(ShippedGames, BuiltGamesStartACompetitiveRace) {
	int regionalParties = 0;
	buildEveryScenario(
	    [](const std::string&, NewGameChoices&) {},
	    [&regionalParties](const std::string& folder, const NewGameChoices& choices, const Game& game) {
		    const Country& country = game.getCountry();
		    std::map<int, int> national;
		    std::map<std::string, std::map<int, int>> byRegion;
		    for (int region = 0; region < country.getNumRegions(); ++region) {
			    const Electorate& voters = country.getElectorate(region);
			    for (int riding = 0; riding < voters.getNumRidings(); ++riding) {
				    int leader = 0;
				    for (int party = 1; party < game.getNumPlayers(); ++party)
					    if (voters.getRidingShare(party, riding) > voters.getRidingShare(leader, riding))
						    leader = party;
				    ++national[leader];
				    ++byRegion[country.getRegionName(region)][leader];
			    }
		    }
		    const int ridings = country.getTotalRidings();
		    EXPECT_GE(national.size(), 3u);
		    for (const auto& [party, seats] : national)
			    EXPECT_LE(seats * 5, ridings * 3) << game.getPlayer(party)->getPresident().getPartyName()
			                                      << " leads " << seats << " of " << ridings;
		    for (size_t slot = 0; slot < choices.partyFiles.size(); ++slot) {
			    LineList party = cleanFile("scenarios/" + folder + "parties/" + choices.partyFiles[slot]);
			    int regional = findSectionStart(party, "@party_regional");
			    if (regional < 0 || party[static_cast<size_t>(regional)] == "@end party_regional") continue;
			    ++regionalParties;
			    EXPECT_GT(byRegion[party[static_cast<size_t>(regional)]][static_cast<int>(slot)], 0)
			        << game.getPlayer(static_cast<int>(slot))->getPresident().getPartyName();
		    }
	    });
	EXPECT_GT(regionalParties, 0) << "no shipped party stands in one region only";
}

// The parties switched off as the scenario window first shows them, and then every candidate and
// running mate a player can pick (the last listed of each, the first having been built above), with
// the other options turned the other way.
TEST(ShippedGames, EveryDefaultLineUpCandidateAndRunningMateBuildsClean) {
	int switchedOff = 0;
	buildEveryScenario([&switchedOff](const std::string& folder, NewGameChoices& choices) {
		const std::string base = "scenarios/" + folder;
		if (fileExists(base + "default_parties_on.kvx")) {
			LineList on = cleanFile(base + "default_parties_on.kvx");
			for (size_t slot = 1; slot < on.size() && slot < choices.slotTypes.size(); ++slot)
				if (on[slot] == "0") {
					choices.slotTypes[slot] = "off";
					++switchedOff;
				}
		}
	});
	EXPECT_GT(switchedOff, 0) << "no shipped scenario starts with a party switched off";
	buildEveryScenario([](const std::string& folder, NewGameChoices& choices) {
		const std::string base = "scenarios/" + folder;
		choices.runningMateChoices.clear();
		for (size_t slot = 0; slot < choices.partyFiles.size(); ++slot) {
			LineList candidates = listAfter(cleanFile(base + "parties/" + choices.partyFiles[slot]), "@candidates");
			choices.candidateFiles[slot] = candidates.back();
			LineList mates =
			    listAfter(cleanFile(base + "parties/candidates/" + candidates.back()), "@running mates");
			choices.runningMateChoices.push_back(static_cast<int>(mates.size()) - 1);
		}
		choices.regionalism = 0;
		choices.dynamism = 0;
		choices.economy = choices.spies = choices.fogOfWar = 1;
	});
}

// The largest game the tables hold, with every optional table, builds and starts as cleanly.
TEST(ShippedGames, GeneratedMaximumScenarioBuildsCleanAndStarts) {
	TempDir dir;
	writeMaxScenario(dir.file("scenarios/maximum/"));
	CurrentFolder generated(dir.path());
	buildCleanly("maximum/", [](const std::string&, NewGameChoices&) {});
}

// Played day by day to the day after election day, every game is counted: the fixture, each shipped
// scenario and the largest one the tables hold (its first week, then election day).
TEST(ShippedGames, EveryCampaignIsPlayedToACountedElection) {
	const Inspect count = [](const std::string&, const NewGameChoices&, Game& game) { playToTheCount(game); };
	{
		CurrentFolder fixtures(std::string(ZELK_SOURCE_DIR) + "/tests/fixtures");
		buildCleanly("quellmark/", [](const std::string&, NewGameChoices&) {}, count);
	}
	buildEveryScenario([](const std::string&, NewGameChoices&) {}, count);
	TempDir dir;
	writeMaxScenario(dir.file("scenarios/maximum/"));
	CurrentFolder generated(dir.path());
	buildCleanly("maximum/", [](const std::string&, NewGameChoices&) {},
	             [](const std::string&, const NewGameChoices&, Game& game) { playToTheCount(game, 7); });
}
