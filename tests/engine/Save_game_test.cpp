// Save-game files: a campaign saved, loaded into a bare game and saved again gives the same bytes and
// plays on the same; a damaged file is refused with a message naming its line and changes nothing.

#include "campaign/Ad_box.h"
#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/Player.h"
#include "engine/Save_game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "foundation/Scenario_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/engine/Save_refusal.h"
#include "tests/support/Planted_links.h"
#include "tests/support/Save_file_lines.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using fixture_scenario::ScenarioCopy;

SaveGameHeader fixtureHeader() {
	SaveGameHeader header;
	header.scenarioFolder = "quellmark/";
	header.selectedRegion = 2;
	header.mapMode = 3;
	header.sound = 1;
	header.hoverHelp = 0;
	header.moneyScale = 7;
	header.pollVoteView = 1;
	header.twoPartyMapView = 0;
	header.twoPartySeatView = 1;
	header.pictureFolder = "graphics/";
	header.partyListOffset = 4;
	return header;
}

// Voters moved by every party between the days, so that the saved riding records are not the
// scenario's own.
void campaignFor(Game& game) {
	for (int move = 0; move < 6; ++move)
		game.moveVoters(random(game.getNumRegions()), random(50), random(Game::kNumTopics + 1) - 1,
		                random(game.getNumPlayers()), random(game.getNumPlayers()), -1);
}

void playDays(Game& game, int days) {
	for (int day = 0; day < days; ++day) {
		campaignFor(game);
		game.processDay();
	}
}

LineList saved(const Game& game) {
	LineList lines;
	game.save(lines);
	return lines;
}

struct SaveGameTest : ::testing::Test {
	ScenarioCopy folder;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game;

	void SetUp() override {
		seedRandom(4321);
		game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(game);
		game->startCampaign();
		playDays(*game, 4);
	}
	void TearDown() override { setMoneyScale(1); }
};
} // namespace

TEST_F(SaveGameTest, ALoadedGameSavesTheSameBytesAndPlaysOnTheSame) {
	ASSERT_TRUE(writeSaveGame("first.sav", fixtureHeader(), *game));
	LoadedSaveGame loaded = readSaveGame("first.sav");
	ASSERT_TRUE(loaded.game) << loaded.detail;
	EXPECT_EQ(loaded.message, "");
	EXPECT_EQ(getMoneyScale(), 7) << "a good load sets the money scale";
	const SaveGameHeader& header = loaded.header;
	EXPECT_EQ(std::tie(header.scenarioFolder, header.selectedRegion, header.mapMode, header.sound, header.hoverHelp,
	                   header.moneyScale, header.pollVoteView, header.twoPartyMapView, header.twoPartySeatView,
	                   header.pictureFolder, header.partyListOffset),
	          std::make_tuple(std::string("quellmark/"), 2, 3, 1, 0, 7, 1, 0, 1, std::string("graphics/"), 4));

	ASSERT_TRUE(writeSaveGame("second.sav", loaded.header, *loaded.game));
	const std::string first = folder.read("../../first.sav");
	ASSERT_GT(first.size(), 1000000u) << "the riding tables alone are 260 000 lines";
	EXPECT_TRUE(first == folder.read("../../second.sav")) << "the two saves differ";
	EXPECT_EQ(first.substr(0, 15), "version 1.5.6\r\n");

	// The file holds the same lines as the game's section built in memory, after the header.
	LineList fileLines = loadTextFile("first.sav", kSaveFileLimit);
	ASSERT_EQ(fileLines.size(), 12 + saved(*game).size());
	EXPECT_TRUE(LineList(fileLines.begin() + 12, fileLines.end()) == saved(*game));

	// Both games go on from the same draws, at the money scale the file carries, to the same campaign.
	seedRandom(99);
	playDays(*game, 5);
	seedRandom(99);
	playDays(*loaded.game, 5);
	const LineList running = saved(*game);
	const LineList resumed = saved(*loaded.game);
	ASSERT_EQ(running.size(), resumed.size());
	for (size_t line = 0; line < running.size(); ++line)
		ASSERT_EQ(running[line], resumed[line]) << "first difference at line " << line;
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
}

// The ad types of a loaded game come from the save: a fault in them that the game plays with (a value
// no type gives), met while the game plays, names the save that was read and the line of the save
// that holds it. A fault the new-game builder leaves out of a table is refused at load, naming the
// save's line.
TEST_F(SaveGameTest, ATableFaultMetInALoadedGameNamesTheSaveAndItsLine) {
	ASSERT_TRUE(writeSaveGame("tables.sav", fixtureHeader(), *game));
	const LineList good = loadTextFile("tables.sav", kSaveFileLimit);
	const auto write = [](const LineList& lines) {
		std::ofstream out("tables.sav", std::ios::binary);
		for (const std::string& line : lines) out << line << "\r\n";
	};
	// Lines of the file from 0; the messages count from 1.
	LineList lines = good;
	const auto firstName = std::find(lines.begin(), lines.end(), "@ad_type_name");
	ASSERT_NE(firstName, lines.end());
	const int name = static_cast<int>(firstName - lines.begin());
	int renamed = 0;
	for (std::string& line : lines)
		if (line == "@base_power") line = "@base_strength", ++renamed;
	ASSERT_EQ(renamed, 2) << "the fixture's two types";
	write(lines);
	LoadedSaveGame loaded = readSaveGame("tables.sav");
	ASSERT_TRUE(loaded.game) << loaded.detail;
	boxes.clear();
	EXPECT_EQ(loaded.game->getAdTypes().getBasePower(0), 0);
	ASSERT_EQ(boxes.count(), 1u);
	const std::string& ad = boxes.boxes()[0].text;
	const std::string file = "/tables.sav, line ";
	EXPECT_NE(ad.find(file + std::to_string(name + 1) + ": ad type"), std::string::npos) << ad;
	EXPECT_NE(ad.find("has no value for \"@base_power\""), std::string::npos) << ad;
	EXPECT_EQ(ad.front(), '/') << "the save as it was read, in full: " << ad;

	lines = good;
	const int times = static_cast<int>(std::find(lines.begin(), lines.end(), "@times_can_occur") - lines.begin()) + 1;
	lines[size_t(times)] = "x";
	write(lines);
	loaded = readSaveGame("tables.sav");
	EXPECT_FALSE(loaded.game);
	EXPECT_NE(loaded.detail.find("line " + std::to_string(times + 1) + ": the event Harbour Fire: 'x' after"),
	          std::string::npos)
	    << loaded.detail;
}

// The events, the ad types, the media groups and the preference weights a save carries pass what the
// new-game builder checks them with; the game never saves what that leaves out, so a save holding it
// is refused at its first faulty line.
TEST_F(SaveGameTest, AScenarioTableTheBuilderWouldNotKeepIsRefusedAtItsLine) {
	const LineList good = saved(*game);
	// The index of the first line equal to text at or after from.
	const auto find = [&good](const std::string& text, size_t from = 0) {
		const auto at = std::find(good.begin() + static_cast<long>(from), good.end(), text);
		EXPECT_NE(at, good.end()) << text;
		return static_cast<size_t>(at - good.begin());
	};
	const size_t firstDate = find("@first_date_can_occur");
	const size_t lastDate = find("@last_date_can_occur");
	ASSERT_EQ(good[firstDate + 1], "2031");
	const size_t endEvent = find("@end event");
	size_t eventLine = endEvent;
	while (good[eventLine] != "@event") --eventLine;
	const size_t power = find("@base_power");
	const size_t group = find("@group");
	const LineList& weights = game->getPreferenceWeights();
	ASSERT_EQ(weights.size(), 6u);
	const auto weightsAt = std::search(good.begin(), good.end(), weights.begin(), weights.end());
	ASSERT_NE(weightsAt, good.end());
	const size_t firstWeight = static_cast<size_t>(weightsAt - good.begin());
	ASSERT_EQ(good[firstWeight - 1], "6") << "the list's count";
	const struct {
		const char* name;
		size_t line;
		const char* value;
	} cases[] = {
	    {"a first year past the calendar", firstDate + 1, "2147483647"},
	    {"a first year below any", firstDate + 1, "-2147483648"},
	    {"a first month of 13", firstDate + 2, "13"},
	    {"a first month of 0", firstDate + 2, "0"},
	    {"a first day of -1", firstDate + 3, "-1"},
	    {"a day past every month's last", firstDate + 3, "32"},
	    {"a last day of 0", lastDate + 3, "0"},
	    {"a number of times that is not whole", find("@times_can_occur") + 1, "1.5"},
	    {"an outcome's chance that is no number", find("@chance_outcome") + 1, "often"},
	    {"an outcome's chance below 0", find("@chance_outcome") + 1, "-1"},
	    {"a profile change a step past a saved figure's top", find("@profile_changes_by") + 1, "1000001"},
	    {"a day's chance at the top of an int", find("@chance_occurs_any_given_day") + 1, "2147483647"},
	    {"a last reward at the bottom of an int", find("@issue_position_rewards") + 5, "-2147483648"},
	    {"a headline's issue that is no topic", find("@headline_issue_name") + 1, "Policy"},
	    {"an affected issue that is no topic", find("@issue_affected_name") + 1, "-1"},
	    {"an event not closed", endEvent, "@end evnt"},
	    {"random events without their number", find("@random_external_events") + 1, "on"},
	    {"an ad type's value that is no number", power + 1, "strong"},
	    {"an ad type's cost that is no number", find("@cost_to_run_per_turn_coefficient") + 1, "cheap"},
	    {"an ad type without its name", find("@ad_type_name"), "@ad_type_label"},
	    {"a media group's member that is no region", group + 2, "Atlantis"},
	    {"a media group not closed", find("@end group", group), "@end grup"},
	    {"a preference weight that is not whole", firstWeight + 2, "4.5"},
	};
	// Where each is refused, worked out from the table's own layout: an event not closed is refused
	// at its "@event", random events at their keyword, an ad type without its name at its "@ad_type",
	// a group not closed at its "@group"; anything else at the line itself.
	const auto refusedAt = [&](size_t line) {
		if (line == endEvent) return eventLine;
		if (good[line - 1] == "@random_external_events") return line - 1;
		if (good[line] == "@ad_type_name") {
			size_t type = line;
			while (good[type] != "@ad_type") --type;
			return type;
		}
		if (good[line] == "@end group") return group;
		return line;
	};
	ASSERT_EQ(lineOfFailure(good), -1);
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		LineList lines = good;
		lines[c.line] = c.value;
		ASSERT_NE(lines, good);
		EXPECT_EQ(lineOfFailure(lines), static_cast<int>(refusedAt(c.line)));
	}
	{
		// An event's figures load at the ends of what a save holds for a figure.
		LineList lines = good;
		lines[find("@profile_changes_by") + 1] = "1000000";
		lines[find("@issue_position_rewards") + 1] = "-1000000";
		lines[find("@chance_outcome") + 1] = "0";
		EXPECT_EQ(lineOfFailure(lines), -1);
	}
	{
		// A member spelled in another case loads, in the region's own spelling, by which the day finds
		// the region: a game built before the builder kept that spelling saved it as the file had it.
		LineList lines = good;
		const std::string member = good[group + 2];
		std::string lower = member;
		std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
		ASSERT_NE(lower, member);
		lines[group + 2] = lower;
		SaveLineReader reader(lines, 0);
		Game loaded;
		ASSERT_NO_THROW(loaded.load(reader));
		const LineList regions = loaded.getMediaGroupRegions(member);
		EXPECT_EQ(std::count(regions.begin(), regions.end(), member), 1);
		EXPECT_EQ(std::count(regions.begin(), regions.end(), lower), 0);
	}
	{
		// Five weights where the builder keeps six: refused at the list's count.
		LineList lines = good;
		lines[firstWeight - 1] = "5";
		lines.erase(lines.begin() + static_cast<long>(firstWeight) + 5);
		EXPECT_EQ(lineOfFailure(lines), static_cast<int>(firstWeight - 1));
	}
}

// An ad_types.kvx with no "@ad_type" (empty, or comments alone) leaves the new-game builder a table
// of no lines, which the game saves with a count of 0: it loads, and plays the built-in type as a
// game without the file does, with no box.
TEST_F(SaveGameTest, AnAdTypeTableOfNoTypesPlaysTheBuiltInType) {
	LineList lines = saved(*game);
	const auto firstType = std::find(lines.begin(), lines.end(), "@ad_type");
	ASSERT_NE(firstType, lines.end());
	const size_t count = static_cast<size_t>(firstType - lines.begin()) - 1;
	const int tableLines = game->getAdTypes().lineCount();
	ASSERT_EQ(lines[count], std::to_string(tableLines));
	lines.erase(lines.begin() + static_cast<long>(count) + 1, lines.begin() + static_cast<long>(count) + 1 + tableLines);
	for (const std::string empty : {"0", "1"}) {
		SCOPED_TRACE(empty);
		LineList table = lines;
		table[count] = empty;
		// A table of one line before any type, as a file of a stray line leaves it.
		if (empty == "1") table.insert(table.begin() + static_cast<long>(count) + 1, "@blurb");
		SaveLineReader reader(table, 0);
		Game loaded;
		ASSERT_NO_THROW(loaded.load(reader));
		boxes.clear();
		const AdTypes& types = loaded.getAdTypes();
		EXPECT_EQ(types.getAdTypeName(0), "Standard");
		EXPECT_EQ(types.getMaxTurnsCanRun(0), 7);
		EXPECT_EQ(types.getAttackPowerBonus(0), 1);
		EXPECT_EQ(types.getAttackBackfireChance(0), 15);
		EXPECT_EQ(types.getAdTypeNum("Standard"), 0);
		loaded.processDay();
		EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
	}
}

TEST_F(SaveGameTest, TheInMemoryLoadReadsWhatTheSaveWrote) {
	LineList lines{"a line before the game"};
	game->save(lines);
	Game bare;
	std::string whyNot;
	ASSERT_TRUE(bare.load(lines, 1, &whyNot)) << whyNot;
	EXPECT_TRUE(saved(bare) == LineList(lines.begin() + 1, lines.end()));
	EXPECT_EQ(bare.getCurrentPlayerIndex(), game->getCurrentPlayerIndex());
	EXPECT_EQ(bare.getToday(), game->getToday());

	lines.pop_back();
	Game truncated;
	EXPECT_FALSE(truncated.load(lines, 1, &whyNot));
	EXPECT_NE(whyNot.find("line " + std::to_string(lines.size() + 1)), std::string::npos) << whyNot;
}

// A party's "charged today" marks say which pending coalition moves were paid for today, so that
// taking one back gives its CP back. The game marks only a move it charged: toward a party of the
// game, with the move still pending. A hand-edited value keeps no other mark, so no CP comes back
// for a party that nothing was charged for.
TEST_F(SaveGameTest, OnlyCoalitionChargesTheGameCanHaveMadeAreLoaded) {
	ASSERT_EQ(game->getNumPlayers(), 4);
	Player& party = *game->getPlayer(0);
	party.setChangeInCoalition(2, 1);
	party.setChangeInCoalition(3, -1);
	struct Case {
		int saved;
		int loaded;
	};
	// Parties 2 and 3 have moves pending; 1 has none, 4 and up are not in the game.
	const Case cases[] = {
	    {-1, 0b1100}, {INT_MAX, 0b1100}, {0b0100, 0b0100}, {0b0010, 0}, {1 << 5, 0}, {INT_MIN, 0}, {0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.saved);
		party.coalitionMovesChargedToday = c.saved;
		Game bare;
		std::string whyNot;
		ASSERT_TRUE(bare.load(saved(*game), 0, &whyNot)) << whyNot;
		const Player& loaded = *bare.getPlayer(0);
		EXPECT_EQ(loaded.coalitionMovesChargedToday, c.loaded);
		for (int other = 0; other < Player::kMaxParties; ++other)
			EXPECT_EQ(loaded.isCoalitionMoveChargedToday(other), ((c.loaded >> other) & 1) != 0) << other;
	}
}

// A scenario may leave an issue without external events; its saved game loads and saves the same.
TEST_F(SaveGameTest, AnIssueWithoutExternalEventsLoads) {
	LineList lines = saved(*game);
	const std::vector<LineList>& events = game->getIssueExternalEvents();
	ASSERT_EQ(events.size(), static_cast<size_t>(Game::kNumIssues));
	LineList block{std::to_string(events.size())};
	for (int issue = 0; issue < 2; ++issue) {
		block.push_back(std::to_string(events[issue].size()));
		block.insert(block.end(), events[issue].begin(), events[issue].end());
	}
	const auto at = std::search(lines.begin(), lines.end(), block.begin(), block.end());
	ASSERT_NE(at, lines.end());
	// The second issue's list becomes empty.
	const auto second = at + 2 + static_cast<long>(events[0].size());
	lines.erase(second + 1, second + 1 + static_cast<long>(events[1].size()));
	*second = "0";

	Game bare;
	std::string whyNot;
	ASSERT_TRUE(bare.load(lines, 0, &whyNot)) << whyNot;
	EXPECT_TRUE(bare.getIssueExternalEvents()[1].empty());
	EXPECT_EQ(bare.getIssueExternalEvents()[2], events[2]);
	EXPECT_TRUE(saved(bare) == lines);
}

// The game's settings come back from a save as the scenario and the new-game choices set them,
// however they differ from the fixture's own (which the byte comparison above cannot tell apart
// where two settings hold the same value): the scenario's poll weekday 3, debate minimum 4 and
// preferential count, coalition offers switched off, and the choices' fog of war, omniscience,
// economy and dynamism, spies off.
TEST_F(SaveGameTest, TheGamesSettingsComeBackAsTheScenarioAndTheChoicesSetThem) {
	folder.replace("scenario.kvx", "@ALLOW_COALITION_OFFERS\n1", "@ALLOW_COALITION_OFFERS\n0");
	NewGameChoices choices = fixture_scenario::fixtureChoices();
	choices.spies = 0;
	choices.fogOfWar = 1;
	choices.omniscient = 1;
	choices.dynamism = 1;
	choices.economy = 0;
	std::unique_ptr<Game> built = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(built);
	built->startCampaign();
	Game bare;
	std::string whyNot;
	ASSERT_TRUE(bare.load(saved(*built), 0, &whyNot)) << whyNot;
	EXPECT_EQ(bare.getPollWeekday(), 3);
	EXPECT_EQ(bare.getDebateMinimumPercent(), 4);
	EXPECT_EQ(bare.isPreferentialVoting(), 1);
	EXPECT_EQ(bare.areCoalitionOffersAllowed(), 0);
	EXPECT_EQ(bare.areSpiesEnabled(), 0);
	EXPECT_EQ(bare.isFogOfWar(), 1);
	EXPECT_EQ(bare.isOmniscient(), 1);
	EXPECT_EQ(bare.isOmniscientPassDone(), 0);
	EXPECT_EQ(bare.isDynamism(), 1);
	EXPECT_EQ(bare.isEconomyEnabled(), 0);
}

// The second block of attribute names is the one a game keeps.
TEST_F(SaveGameTest, TheSecondBlockOfAttributeNamesIsKept) {
	LineList lines = saved(*game);
	const LineList names{"4", game->getIssueName(0), game->getIssueName(1), game->getIssueName(2),
	                     game->getIssueName(3)};
	const auto block = std::search(lines.begin(), lines.end(), names.begin(), names.end());
	ASSERT_NE(block, lines.end());
	ASSERT_TRUE(std::equal(names.begin(), names.end(), block + 5)) << "the block stands twice";
	// The last attribute, which no event names: an event naming a topic the save does not have is
	// refused.
	*(block + 9) = "Charm";
	Game bare;
	ASSERT_TRUE(bare.load(lines, 0));
	EXPECT_EQ(bare.getIssueName(3), "Charm");
	EXPECT_EQ(bare.getIssueName(2), game->getIssueName(2));
}

// What a party's own loader cannot know, the game's loader checks: an ad aimed at a party the game does
// not have and endorsement offers for another number of endorsers.
TEST_F(SaveGameTest, APartyMustFitTheGamesPartiesAndEndorsers) {
	struct Case {
		const char* name;
		std::function<void(Player&)> damage;
		const char* reason;
	};
	const int numParties = game->getNumPlayers();
	const int numEndorsers = game->getEndorsersBox().getNumEndorsers();
	const Case cases[] = {
	    {"an ad aimed past the last party",
	     [&](Player& party) {
		     party.getAdBox().addAd(numParties, nullptr, 0, "Spot", 100, 2, 10, 1, 0, 1.0, 10, 1, 1, 5, 1, 0, 0);
	     },
	     "targets party"},
	    {"offers for an endorser too many",
	     [&](Player& party) { party.getEndorserOffers().resize(numEndorsers + 1); }, "endorsement offers"},
	    // What the new-game builder refuses, the loader refuses too.
	    {"a base CP past what a day counts out", [](Player& party) { party.getHQ().baseCP = 5000; },
	     "the base CP 5000 is outside 0..1000"},
	    {"a stamina past an int's reach", [](Player& party) { party.getPresident().setStamina(2147483647); },
	     "stamina"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		LineList lines = saved(*game);
		Game sound;
		ASSERT_TRUE(sound.load(lines, 0));
		c.damage(*sound.getPlayer(1));
		lines = saved(sound);
		Game damaged;
		std::string whyNot;
		EXPECT_FALSE(damaged.load(lines, 0, &whyNot));
		EXPECT_NE(whyNot.find(c.reason), std::string::npos) << whyNot;
		// The ad's target is refused at its own line, not at the party's first.
		if (std::string(c.reason) == "targets party") {
			const int refused = lineOfFailure(lines);
			ASSERT_GE(refused, 0);
			EXPECT_EQ(lines[static_cast<size_t>(refused)], std::to_string(numParties));
		}
	}
}

namespace {
struct Damage {
	const char* name;
	// Changes the file's lines; the game's section starts at line 12.
	std::function<void(LineList&, const Game&)> apply;
	const char* message;
};


size_t partyCountLine(const Game& game) {
	LineList section;
	game.getCountry().save(section);
	return 12 + section.size();
}

// The first line of the riding tables.
size_t ridingTablesLine(const LineList& lines) {
	const LineList start{"70", "110", "16"};
	return static_cast<size_t>(std::search(lines.begin() + 12, lines.end(), start.begin(), start.end()) -
	                           lines.begin());
}

// The line of the voter turnout, the figure before the debate languages, which stand before the
// riding tables.
size_t voterTurnoutLine(const LineList& lines, const Game& game) {
	return ridingTablesLine(lines) - game.getDebateLanguages().size() - 2;
}

// The line of the ad ban days: after the two riding tables, the starting shares, two flags, the media
// groups, the preference weights and the poll weekday.
size_t adBanDaysLine(const LineList& lines, const Game& game) {
	const size_t ridingTable = 1 + 70 * (1 + 110 * (1 + 16));
	return ridingTablesLine(lines) + 2 * ridingTable + 17 + 2 + 1 + game.getMediaGroups().size() + 1 +
	       game.getPreferenceWeights().size() + 1;
}
} // namespace

TEST_F(SaveGameTest, ADamagedFileIsRefusedNamingItsLineAndChangesNothing) {
	ASSERT_TRUE(writeSaveGame("good.sav", fixtureHeader(), *game));
	const LineList good = loadTextFile("good.sav", kSaveFileLimit);
	const size_t ridingTables = ridingTablesLine(good);
	ASSERT_LT(ridingTables, good.size());
	fs::create_directories("elsewhere");
	fs::create_directories("scenarios/other");
	std::ofstream("scenarios/other/scenario.kvx") << "Another Land\r\n";

	const auto truncateAt = [](double fraction) {
		return [fraction](LineList& lines, const Game&) {
			lines.resize(static_cast<size_t>(static_cast<double>(lines.size()) * fraction));
		};
	};
	const std::vector<Damage> damages{
	    {"cut in the header", [](LineList& lines, const Game&) { lines.resize(7); }, kSaveReadFailed.c_str()},
	    {"cut in the country", truncateAt(0.002), kSaveReadFailed.c_str()},
	    {"cut in the parties", truncateAt(0.3), kSaveReadFailed.c_str()},
	    {"cut in the riding tables", truncateAt(0.8), kSaveReadFailed.c_str()},
	    {"cut before the last line", [](LineList& lines, const Game&) { lines.pop_back(); }, kSaveReadFailed.c_str()},
	    {"seventeen parties",
	     [](LineList& lines, const Game& game) { lines[partyCountLine(game)] = "17"; }, kSaveReadFailed.c_str()},
	    {"a party fewer",
	     [](LineList& lines, const Game& game) {
		     lines[partyCountLine(game)] = std::to_string(game.getNumPlayers() - 1);
	     },
	     kSaveReadFailed.c_str()},
	    {"a negative party count", [](LineList& lines, const Game& game) { lines[partyCountLine(game)] = "-3"; },
	     kSaveReadFailed.c_str()},
	    {"69 regions in the riding table",
	     [ridingTables](LineList& lines, const Game&) { lines[ridingTables] = "69"; }, kSaveReadFailed.c_str()},
	    {"a non-number in the riding table",
	     [ridingTables](LineList& lines, const Game&) { lines[ridingTables + 3] = "7x"; }, kSaveReadFailed.c_str()},
	    {"another version", [](LineList& lines, const Game&) { lines[0] = "version 1.5.7"; },
	     kSaveOlderVersion.c_str()},
	    {"a missing scenario folder", [](LineList& lines, const Game&) { lines[1] = "nowhere/"; },
	     kSaveReadFailed.c_str()},
	    {"a folder outside scenarios", [](LineList& lines, const Game&) { lines[1] = "../elsewhere/"; },
	     kSaveReadFailed.c_str()},
	    {"a money scale of 0", [](LineList& lines, const Game&) { lines[6] = "0"; }, kSaveReadFailed.c_str()},
	    // The main window scrolls its party rows down from the top, never above it.
	    {"a party list scrolled above its top", [](LineList& lines, const Game&) { lines[11] = "-1"; },
	     kSaveReadFailed.c_str()},
	    {"a current party past the last",
	     [](LineList& lines, const Game& game) {
		     lines[currentPartyLine(game)] = std::to_string(game.getNumPlayers());
	     },
	     kSaveReadFailed.c_str()},
	    {"a computer party as the current one",
	     [](LineList& lines, const Game& game) { lines[currentPartyLine(game)] = "1"; }, kSaveReadFailed.c_str()},
	    // The pictures a save names stay inside the scenario's folder and the program's graphics/.
	    {"a portrait that is a device",
	     [](LineList& lines, const Game& game) {
		     *std::find(lines.begin(), lines.end(), game.getPlayer(0)->getPresident().getLargePortraitPath()) =
		         "/dev/zero";
	     },
	     kSaveReadFailed.c_str()},
	    {"a small portrait that climbs out of the scenario",
	     [](LineList& lines, const Game& game) {
		     *std::find(lines.begin(), lines.end(), game.getPlayer(1)->getPresident().getSmallPortraitPath()) =
		         "scenarios/quellmark/../../elsewhere/small.bmp";
	     },
	     kSaveReadFailed.c_str()},
	    {"a party picture of another scenario",
	     [](LineList& lines, const Game& game) {
		     *std::find(lines.begin(), lines.end(), game.getPlayer(2)->getPresident().getPartyImagePath()) =
		         "scenarios/calvennia/parties/party.bmp";
	     },
	     kSaveReadFailed.c_str()},
	    {"a party colour that names a path",
	     [](LineList& lines, const Game& game) { lines[partyCountLine(game) + 1] = "../../../../dev/zero"; },
	     kSaveReadFailed.c_str()},
	    {"a picture folder outside graphics", [](LineList& lines, const Game&) { lines[10] = "/dev/"; },
	     kSaveReadFailed.c_str()},
	    {"a picture folder that climbs out of graphics",
	     [](LineList& lines, const Game&) { lines[10] = "graphics/../../elsewhere/"; }, kSaveReadFailed.c_str()},
	    // What the new-game builder refuses, the loader refuses too.
	    {"a voter turnout past an int's reach",
	     [](LineList& lines, const Game& game) {
		     std::string& turnout = lines[voterTurnoutLine(lines, game)];
		     ASSERT_EQ(turnout, std::to_string(game.getVoterTurnout()));
		     turnout = "2147483647";
	     },
	     kSaveReadFailed.c_str()},
	    {"a negative voter turnout",
	     [](LineList& lines, const Game& game) {
		     std::string& turnout = lines[voterTurnoutLine(lines, game)];
		     ASSERT_EQ(turnout, std::to_string(game.getVoterTurnout()));
		     turnout = "-50";
	     },
	     kSaveReadFailed.c_str()},
	    {"ad ban days at the lowest int",
	     [](LineList& lines, const Game& game) {
		     std::string& days = lines[adBanDaysLine(lines, game)];
		     ASSERT_EQ(days, std::to_string(game.getAdBanDays()));
		     days = "-2147483648";
	     },
	     kSaveReadFailed.c_str()},
	    // A whole save ends with the game: nothing after it, and the last list holds all its lines.
	    {"a line after the end", [](LineList& lines, const Game&) { lines.push_back("garbage"); },
	     kSaveReadFailed.c_str()},
	    {"a last list's count lower than its lines",
	     [](LineList& lines, const Game& game) {
		     const size_t count = game.getPreviousElection().size();
		     lines[lines.size() - 1 - count] = std::to_string(count - 1);
	     },
	     kSaveReadFailed.c_str()},
	    {"the game of another scenario",
	     [](LineList& lines, const Game&) { lines[1] = "other/"; }, kSaveReadFailed.c_str()},
	};

	setMoneyScale(3);
	for (const Damage& damage : damages) {
		SCOPED_TRACE(damage.name);
		LineList lines = good;
		damage.apply(lines, *game);
		ASSERT_NE(lines, good);
		ASSERT_TRUE(saveTextFileSafely("damaged.sav", lines));
		LoadedSaveGame loaded = readSaveGame("damaged.sav");
		EXPECT_FALSE(loaded.game);
		EXPECT_EQ(loaded.message, damage.message);
		EXPECT_NE(loaded.detail.find("line "), std::string::npos) << loaded.detail;
		EXPECT_EQ(getMoneyScale(), 3);
	}
	{
		// The game of another scenario is refused for its scenario, before its pictures are looked at.
		LineList lines = good;
		lines[1] = "other/";
		ASSERT_TRUE(saveTextFileSafely("other.sav", lines));
		const std::string detail = readSaveGame("other.sav").detail;
		EXPECT_NE(detail.find("is of the scenario"), std::string::npos) << detail;
	}
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;

	// The good file still loads: the refusals were the damage's.
	LoadedSaveGame loaded = readSaveGame("good.sav");
	EXPECT_TRUE(loaded.game) << loaded.detail;
}

// A save whose current party is not a human party in the race is refused on the current party's
// line; when no party in the race is human at all, the refusal says so rather than blaming the
// current party alone. The fixture's one human party is party 0, here the current one.
TEST_F(SaveGameTest, ASaveWithoutAHumanPartyInTheRaceSaysSo) {
	ASSERT_EQ(game->getPlayer(0)->computer, 0);
	struct Case {
		const char* name;
		std::function<void(Game&)> change;
		std::string detail;
	};
	const Case cases[] = {
	    {"every party played by the computer", [](Game& g) { g.getPlayer(0)->computer = 1; },
	     "no party in the race is a human party"},
	    {"the one human party out of the race", [](Game& g) { g.getPlayer(0)->outOfRace = 1; },
	     "no party in the race is a human party"},
	    {"a human party that is not the current one",
	     [](Game& g) {
		     g.getPlayer(0)->computer = 1;
		     g.getPlayer(2)->computer = 0;
	     },
	     "the current party is not a human party in the race"},
	    {"the current party out of the race beside a human one",
	     [](Game& g) {
		     g.getPlayer(0)->outOfRace = 1;
		     g.getPlayer(1)->computer = 0;
	     },
	     "the current party is not a human party in the race"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		seedRandom(4321);
		std::unique_ptr<Game> changed = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(changed);
		changed->startCampaign();
		c.change(*changed);
		ASSERT_TRUE(writeSaveGame("changed.sav", fixtureHeader(), *changed));
		// Party 0's turn, as the save of a game between turns names it.
		const size_t currentLine = currentPartyLine(*changed);
		LineList lines = loadTextFile("changed.sav", kSaveFileLimit);
		ASSERT_EQ(lines[currentLine], std::to_string(changed->getCurrentPlayerIndex()));
		lines[currentLine] = "0";
		ASSERT_TRUE(saveTextFileSafely("changed.sav", lines));
		const LoadedSaveGame loaded = readSaveGame("changed.sav");
		EXPECT_FALSE(loaded.game);
		EXPECT_EQ(loaded.message, kSaveReadFailed);
		EXPECT_EQ(loaded.detail, "line " + std::to_string(currentLine + 1) + ": " + c.detail);
	}
}

// A save names the flags the windows open, relative to the scenario's folder: a region's or the
// country's flag that leads out of that folder is refused, naming its line; one that stays inside
// loads.
TEST_F(SaveGameTest, AFlagOutsideTheScenarioIsRefusedNamingItsLine) {
	ASSERT_TRUE(writeSaveGame("good.sav", fixtureHeader(), *game));
	const LineList good = loadTextFile("good.sav", kSaveFileLimit);
	const Country& country = game->getCountry();
	// Each region's record opens with its name and its flag; the country's flag follows its capital.
	std::vector<size_t> flagLines;
	for (int region : {0, country.getNumRegions() - 1}) {
		const State& state = country.getRegion(region);
		const LineList record{state.getName(), state.getFlagFile()};
		flagLines.push_back(static_cast<size_t>(
		    std::search(good.begin() + 12, good.end(), record.begin(), record.end()) - good.begin() + 1));
	}
	const LineList tail{country.getCapital(), country.getFlagName()};
	flagLines.push_back(
	    static_cast<size_t>(std::search(good.begin() + 12, good.end(), tail.begin(), tail.end()) - good.begin() + 1));
	ASSERT_EQ(good[flagLines.back()], "The Lantern Banner");

	for (size_t line : flagLines) {
		ASSERT_LT(line, good.size());
		for (const char* flag : {"../../../etc/passwd", "/etc/passwd", "..\\..\\flag.bmp", "flags/../../flag.bmp",
		                         "C:\\flags\\flag.bmp"}) {
			SCOPED_TRACE(std::string(flag) + " on line " + std::to_string(line + 1));
			LineList lines = good;
			lines[line] = flag;
			ASSERT_TRUE(saveTextFileSafely("flag.sav", lines));
			const LoadedSaveGame loaded = readSaveGame("flag.sav");
			EXPECT_FALSE(loaded.game);
			EXPECT_EQ(loaded.message, kSaveReadFailed);
			EXPECT_NE(loaded.detail.find("line " + std::to_string(line + 1) + ":"), std::string::npos)
			    << loaded.detail;
			EXPECT_NE(loaded.detail.find(flag), std::string::npos) << loaded.detail;
		}
		LineList lines = good;
		lines[line] = "flags/../banner.bmp";
		ASSERT_TRUE(saveTextFileSafely("flag.sav", lines));
		const LoadedSaveGame loaded = readSaveGame("flag.sav");
		ASSERT_TRUE(loaded.game) << loaded.detail;
		const Country& read = loaded.game->getCountry();
		const std::string& flag = line == flagLines.back() ? read.getFlagName()
		                          : line == flagLines[0]    ? read.getRegion(0).getFlagFile()
		                                                    : read.getRegion(read.getNumRegions() - 1).getFlagFile();
		EXPECT_EQ(flag, "flags/../banner.bmp");
	}
}

// A scenario folder is offered under a name a save can carry, and only then: the scenario list, the
// new-game builder and a save's header keep one rule, so a folder the list offers builds, saves and
// loads again, and one it leaves out is refused by the builder and by a save's header alike.
TEST(ScenarioFolderNames, TheListTheBuilderAndTheSaveKeepOneRule) {
	const std::pair<const char*, bool> cases[] = {
	    {"quell-mark 2", true}, {"ab:x", false}, {"quell:", false}, {"q:x", false}, {"C:", false}, {"a\\b", false},
	};
	ScenarioCopy folder;
	ErrorBoxCapture boxes;
	std::ofstream("scenarios/scenarios.txt", std::ios::binary) << "quellmark\r\n";
	for (const auto& [name, plain] : cases) {
		SCOPED_TRACE(name);
		const std::string named = std::string(name) + "/";
		fs::copy("scenarios/quellmark", "scenarios/" + named, fs::copy_options::recursive);
		boxes.clear();
		LineList list;
		loadScenarioList(list, "scenarios/scenarios.txt");
		EXPECT_EQ(list, plain ? (LineList{"quellmark", name}) : LineList{"quellmark"});
		EXPECT_EQ(boxes.count(), plain ? 0u : 1u);

		// The folder is there: the refusal says why it is not played, in the list's words.
		const std::string refusal = "the scenario folder '" + named +
		                            "' cannot be played: a scenario folder whose name holds a line end, \"\\\" or "
		                            "\":\" cannot be named in a saved game";
		NewGameChoices choices = fixture_scenario::fixtureChoices();
		choices.folder = named;
		boxes.clear();
		seedRandom(99);
		const std::unique_ptr<Game> built = NewGameInitializer::buildGame(choices);
		ASSERT_EQ(built != nullptr, plain);
		if (!plain) {
			ASSERT_EQ(boxes.count(), 1u);
			EXPECT_NE(boxes.boxes()[0].text.find(refusal), std::string::npos) << boxes.boxes()[0].text;
		}

		// A save of the folder's game reads back; a save naming a folder that breaks the rule, here
		// the copy of quellmark's game, is refused for it.
		seedRandom(99);
		const std::unique_ptr<Game> game =
		    plain ? nullptr : NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		SaveGameHeader header = fixtureHeader();
		header.scenarioFolder = named;
		ASSERT_TRUE(writeSaveGame("named.sav", header, plain ? *built : *game));
		const LoadedSaveGame loaded = readSaveGame("named.sav");
		EXPECT_EQ(loaded.game != nullptr, plain) << loaded.detail;
		if (!plain) {
			EXPECT_NE(loaded.detail.find(refusal), std::string::npos) << loaded.detail;
		}
		fs::remove_all("scenarios/" + named);
	}
	// A path is no folder under scenarios/, and the builder says so.
	for (const char* path : {"../quellmark", "quellmark/parties", ".."}) {
		SCOPED_TRACE(path);
		NewGameChoices choices = fixture_scenario::fixtureChoices();
		choices.folder = std::string(path) + "/";
		boxes.clear();
		EXPECT_FALSE(NewGameInitializer::buildGame(choices));
		ASSERT_EQ(boxes.count(), 1u);
		EXPECT_EQ(boxes.boxes()[0].text, "the scenario folder '" + std::string(path) + "/' is not a folder under scenarios/");
	}
}

// No line of a save is longer than a few hundred bytes: a file whose line goes on for a gigabyte (a
// sparse file, so nothing is written) is refused once the line passes the limit, which the message
// gives with the line, rather than after the whole gigabyte is read.
// The scenario a save is checked against may be the player's copy of it: a save of another scenario
// is refused naming the scenario file that was read.
TEST(SaveGameFile, AScenarioOfAnotherTitleNamesThePlayersCopyThatWasRead) {
	ScenarioCopy copy(ScenarioCopy::Edits::InPlayersCopy);
	seedRandom(4321);
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(game);
	game->startCampaign();
	ASSERT_TRUE(writeSaveGame("title.sav", fixtureHeader(), *game));
	copy.replace("scenario.kvx", "Quellmark 2031", "Quellmark 2035");
	const LoadedSaveGame loaded = readSaveGame("title.sav");
	EXPECT_FALSE(loaded.game);
	const std::string ending = "the game is of the scenario 'Quellmark 2031', not of 'Quellmark 2035' in " +
	                           copy.playersPath("scenario.kvx");
	EXPECT_EQ(loaded.detail.substr(loaded.detail.size() - std::min(loaded.detail.size(), ending.size())), ending)
	    << loaded.detail;
}

TEST(SaveGameFile, ALineLongerThanAnyTheGameWritesIsRefused) {
	TempDir dir;
	for (const char* before : {"", "version 1.5.6\r\nquellmark/\r\n"}) {
		const std::string path = dir.write("long.sav", before);
		ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(std::uint64_t{1} << 30)), 0);
		const LoadedSaveGame loaded = readSaveGame(path);
		EXPECT_FALSE(loaded.game);
		EXPECT_EQ(loaded.message, kSaveReadFailed);
		EXPECT_NE(loaded.detail.find("longer than the 65536 bytes"), std::string::npos) << loaded.detail;
		if (*before) { EXPECT_NE(loaded.detail.find("line 3:"), std::string::npos) << loaded.detail; }
	}
}

// A line of a save holds 65536 bytes with its CR LF: a text of 65534 bytes is written and read back,
// and one byte more, or a text holding a line end, would not be read back as written. Such a save is
// refused with the reason, and the last save stays as it was, with no file left beside it.
TEST_F(SaveGameTest, ALineTheReaderCouldNotReadBackIsNotWritten) {
	std::vector<std::string>& summary = game->getPlayer(1)->turnSummary;
	summary.push_back(std::string(65534, 'x'));
	ASSERT_TRUE(writeSaveGame("last.sav", fixtureHeader(), *game));
	const std::string last = folder.read("../../last.sav");
	const LoadedSaveGame loaded = readSaveGame("last.sav");
	ASSERT_TRUE(loaded.game) << loaded.detail;
	EXPECT_EQ(loaded.game->getPlayer(1)->turnSummary.back(), summary.back());

	struct Case {
		const char* name;
		std::string text;
		const char* reason;
	};
	const Case cases[] = {
	    {"one byte too long", std::string(65535, 'y'), "a text of 65535 bytes is longer than the 65534"},
	    {"a CR LF inside", "first\r\nsecond", "holds a line end"},
	    {"an LF inside", "first\nsecond", "holds a line end"},
	    {"a CR at the end", "first\r", "holds a line end"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		summary.back() = c.text;
		std::string whyNot;
		EXPECT_FALSE(writeSaveGame("last.sav", fixtureHeader(), *game, &whyNot));
		EXPECT_NE(whyNot.find(c.reason), std::string::npos) << whyNot;
		EXPECT_TRUE(folder.read("../../last.sav") == last) << "the last save was changed";
		for (const auto& entry : fs::directory_iterator("."))
			EXPECT_NE(entry.path().filename().string().rfind("last.sav.", 0), 0u) << entry.path();
	}
}

// The longest text a scenario may hold is the longest a line of the save carries: a riding named
// with 65534 bytes is saved and read back (one byte more is refused when the scenario is read).
TEST(SaveGameFile, TheLongestScenarioTextIsSavedAndReadBack) {
	ScenarioCopy folder;
	ErrorBoxCapture boxes;
	const std::string name(65534, 'V');
	folder.replace("ridings/ridings_data.kvx", "Varnholt Old Town\n", name + "\n");
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text.substr(0, 200) : "");
	game->startCampaign();
	ASSERT_TRUE(writeSaveGame("long.sav", fixtureHeader(), *game));
	const LoadedSaveGame loaded = readSaveGame("long.sav");
	ASSERT_TRUE(loaded.game) << loaded.detail;
	EXPECT_EQ(loaded.game->getCountry().getElectorate(0).getRidingName(0), name);
}

// The game writes every line with its end: a file that stops inside a line, or right after a line
// without its end, was cut short, however whole its lines look.
TEST_F(SaveGameTest, AFileCutInsideItsLastLineIsRefused) {
	ASSERT_TRUE(writeSaveGame("good.sav", fixtureHeader(), *game));
	const std::string good = folder.read("../../good.sav");
	ASSERT_EQ(good.substr(good.size() - 2), "\r\n");
	const std::string lastLine = std::to_string(std::count(good.begin(), good.end(), '\n'));
	const std::pair<const char*, std::string> cuts[] = {
	    {"without its last line end", good.substr(0, good.size() - 2)},
	    {"inside its last line", good.substr(0, good.size() - 3)},
	    {"with half a line after its end", good + "12"},
	};
	for (const auto& [name, bytes] : cuts) {
		SCOPED_TRACE(name);
		std::ofstream("cut.sav", std::ios::binary) << bytes;
		const LoadedSaveGame loaded = readSaveGame("cut.sav");
		EXPECT_FALSE(loaded.game);
		EXPECT_EQ(loaded.message, kSaveReadFailed);
		EXPECT_NE(loaded.detail.find("line"), std::string::npos) << loaded.detail;
	}
	EXPECT_TRUE(readSaveGame("good.sav").game) << "the whole file still loads";
}

// Links planted where the save could put its temporary file are passed over: the files they lead
// to stay as they were, and the save is made whole and loads.
TEST_F(SaveGameTest, ASaveNeverWritesThroughALinkAtATemporaryName) {
	TempDir saves, elsewhere;
	const std::string target = saves.file("linked.sav");
	const PlantedLinks links(target, elsewhere.path());
	std::string whyNot;
	ASSERT_TRUE(writeSaveGame(target, fixtureHeader(), *game, &whyNot)) << whyNot;
	EXPECT_TRUE(links.untouched());
	EXPECT_TRUE(readSaveGame(target).game);
}

TEST_F(SaveGameTest, AFileThatCannotBeReadOrWrittenIsReported) {
	LoadedSaveGame missing = readSaveGame("missing.sav");
	EXPECT_FALSE(missing.game);
	EXPECT_EQ(missing.message, kSaveReadFailed);

	// A save that cannot take the target's place leaves the target as it was and no file beside it.
	fs::create_directories("taken.sav/inside");
	std::string whyNot;
	EXPECT_FALSE(writeSaveGame("taken.sav", fixtureHeader(), *game, &whyNot));
	EXPECT_FALSE(whyNot.empty());
	EXPECT_TRUE(fs::is_directory("taken.sav/inside"));
	EXPECT_FALSE(writeSaveGame("no-such-folder/game.sav", fixtureHeader(), *game));
	int files = 0;
	for (const auto& entry : fs::directory_iterator("."))
		files += entry.path().filename().string().rfind("taken.sav.tmp", 0) == 0;
	EXPECT_EQ(files, 0) << "a temporary file was left behind";
}

// Under a limit on the size of the files it may write, far below a save's size, the game is not ended
// in the middle of a save: the save fails as on a full disk, the old file stays and no temporary file
// is left. The limit is set in a child process, which reports how the save went in its exit status.
TEST_F(SaveGameTest, ASaveBeyondTheFileSizeLimitFailsCleanly) {
	std::ofstream("limited.sav", std::ios::binary) << "the old save\r\n";
	const pid_t child = ::fork();
	ASSERT_NE(child, -1);
	if (child == 0) {
		const rlimit limit{64 << 10, 64 << 10};
		if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
		std::string whyNot;
		const bool saved = writeSaveGame("limited.sav", fixtureHeader(), *game, &whyNot);
		::_exit(saved ? 1 : whyNot.find(std::strerror(EFBIG)) != std::string::npos ? 0 : 2);
	}
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save was made; 2: it failed for another reason; 3: no limit";
	EXPECT_EQ(folder.read("../../limited.sav"), "the old save\r\n");
	for (const auto& entry : fs::directory_iterator("."))
		EXPECT_NE(entry.path().filename().string().rfind("limited.sav.tmp", 0), 0u) << entry.path();
}

// The file is written from one buffer: the header's and the game's lines as a list of lines holds
// them, each followed by CR LF, byte for byte.
TEST_F(SaveGameTest, TheFileIsTheGamesLinesEachEndedWithCrLf) {
	ASSERT_TRUE(writeSaveGame("game.sav", fixtureHeader(), *game));
	LineList lines{kSaveGameVersion, "quellmark/", "2", "3", "1", "0", "7", "1", "0", "1", "graphics/", "4"};
	game->save(lines);
	std::string expected;
	for (const std::string& line : lines)
		expected += line + "\r\n";
	const std::string written = folder.read("../../game.sav");
	ASSERT_EQ(written.size(), expected.size());
	EXPECT_TRUE(written == expected) << "the file differs from its lines";
}

// The file is read in place from large blocks whatever its line ends: a save whose lines end in LF
// or CR alone loads the same game, which saves the same bytes.
TEST_F(SaveGameTest, AFileWithOtherLineEndsLoadsTheSameGame) {
	ASSERT_TRUE(writeSaveGame("game.sav", fixtureHeader(), *game));
	const std::string original = folder.read("../../game.sav");
	for (const char* end : {"\n", "\r"}) {
		SCOPED_TRACE(end[0] == '\n' ? "LF" : "CR");
		std::string bytes;
		for (size_t at = 0, next; at < original.size(); at = next + 2) {
			next = original.find("\r\n", at);
			bytes.append(original, at, next - at).append(end);
		}
		std::ofstream("other.sav", std::ios::binary) << bytes;
		const LoadedSaveGame loaded = readSaveGame("other.sav");
		ASSERT_TRUE(loaded.game) << loaded.detail;
		ASSERT_TRUE(writeSaveGame("again.sav", loaded.header, *loaded.game));
		EXPECT_TRUE(folder.read("../../again.sav") == original) << "the saves differ";
	}
}

// The file read in blocks refuses a damaged game as the game's loader refuses the same lines held in
// memory: the same message naming the same line, wherever in the file the damage lies.
TEST_F(SaveGameTest, AFileIsRefusedAsItsLinesInMemoryAre) {
	ASSERT_TRUE(writeSaveGame("good.sav", fixtureHeader(), *game));
	const LineList good = loadTextFile("good.sav", kSaveFileLimit);
	std::vector<std::pair<std::string, LineList>> damaged;
	// A number spoilt in each part of the file: the country, the parties, the polls, the riding tables.
	for (double fraction : {0.001, 0.02, 0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 0.999}) {
		LineList lines = good;
		size_t line = static_cast<size_t>(static_cast<double>(lines.size()) * fraction);
		while (lines[line].empty() || lines[line].find_first_not_of("-0123456789") != std::string::npos)
			++line;
		lines[line] += "x";
		damaged.emplace_back("a non-number at " + std::to_string(fraction), lines);
	}
	for (double fraction : {0.3, 0.9}) {
		LineList lines = good;
		lines.resize(static_cast<size_t>(static_cast<double>(lines.size()) * fraction));
		damaged.emplace_back("cut at " + std::to_string(fraction), lines);
	}
	LineList longer = good;
	longer.push_back("garbage");
	damaged.emplace_back("a line after the end", longer);

	for (const auto& [name, lines] : damaged) {
		SCOPED_TRACE(name);
		ASSERT_TRUE(saveTextFileSafely("damaged.sav", lines));
		const LoadedSaveGame loaded = readSaveGame("damaged.sav");
		Game inMemory;
		std::string whyNot;
		// A spoilt line may be a text that looks like a number; then both load.
		EXPECT_EQ(inMemory.load(lines, 12, &whyNot), static_cast<bool>(loaded.game));
		EXPECT_EQ(loaded.detail, whyNot);
	}
}
