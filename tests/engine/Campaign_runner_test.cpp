/*
 * Plays whole campaigns of a fixture scenario without a screen and checks what the runner prints,
 * saves and refuses. Most checks compare two runs as text: a run is reduced to its output,
 * ridings, polls and messages, and equal options must give equal text. Other tests stop after some
 * days, save and load, or edit a copy of the scenario first. The runner's constructor refuses bad
 * options, while a save file that cannot be written only shows when its day is played. The line
 * counts rely on the output's order: a start line, a line per day, then the count.
 */
#include "tools/Campaign_runner.h"

#include "campaign/Ad_box.h"
#include "campaign/Ad_types.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// Built from the source folder, so the tests find the scenario whatever the current folder is.
const std::string kFixture = std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark";

// Holds a finished campaign as plain text, so that two runs compare with == and a difference shows
// in the failure message.
struct Played {
	std::string output;
	std::string ridings;
	std::string polls;
	std::string messages;
};

// Plays to the end before reading anything, so the ridings, polls and messages are those of the
// finished game. Each message carries its party's number, so the same text sent to another party
// counts as a difference.
Played play(const CampaignOptions& options) {
	CampaignRunner runner(options);
	std::ostringstream out;
	runner.run(out);
	Played run{out.str(), describeRidings(runner.game()), {}, {}};
	const Game& game = runner.game();
	for (const auto& poll : game.getPollHistory()) {
		LineList lines;
		poll->save(lines);
		for (const std::string& line : lines)
			run.polls += line + '\n';
	}
	for (int party = 0; party < game.getNumPlayers(); ++party)
		for (const std::string& line : game.getPlayer(party)->turnSummary)
			run.messages += std::to_string(party) + ": " + line + '\n';
	return run;
}

// Counts line ends, so a last line without one would not be counted.
int countLines(const std::string& text) {
	return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

// Each case plays twice from the same options; anything random that did not come from the seed
// would make the texts differ.
TEST(CampaignRunner, TheSameSeedPlaysTheSameCampaignToTheDayAfterElectionDay) {
	struct Case {
		const char* name;
		std::vector<int> humanSlots;
		bool fogOfWar;
	};
	const Case cases[] = {{"computer parties only", {}, false}, {"two humans ending their turns", {0, 2}, true}};
	for (const Case& c : cases) {
		CampaignOptions options;
		options.scenarioFolder = kFixture;
		options.seed = 42;
		options.humanSlots = c.humanSlots;
		options.fogOfWar = c.fogOfWar;
		options.dynamism = true;
		ErrorBoxCapture boxes;
		const Played first = play(options);
		const Played second = play(options);
		// The first box is read only when the check fails, that is when there is at least one.
		EXPECT_EQ(boxes.count(), 0u) << c.name << ": " << boxes.boxes()[0].title << ": " << boxes.boxes()[0].text;
		EXPECT_EQ(first.output, second.output) << c.name;
		EXPECT_EQ(first.ridings, second.ridings) << c.name;
		EXPECT_EQ(first.polls, second.polls) << c.name;
		EXPECT_EQ(first.messages, second.messages) << c.name;

		// This runner is never played; it only supplies the campaign's length and number of
		// parties.
		CampaignRunner runner(options);
		const int campaignDays = runner.game().getCampaignLength() + 1;
		// The start line, one line per day from the first day to election day, then the count: a line
		// per party, the largest party and a rating per human party.
		const int parties = runner.game().getNumPlayers();
		// With four parties and two humans this is the number of days plus 8: one start line, four
		// parties, one largest party and two ratings.
		EXPECT_EQ(countLines(first.output), 1 + campaignDays + parties + 1 + int(c.humanSlots.size()))
		    << c.name << "\n"
		    << first.output;
		EXPECT_NE(first.output.find(" poll: "), std::string::npos) << c.name;
		// A missing text also fails here, since find then returns the largest possible position.
		EXPECT_LT(first.output.find(", first poll: "), first.output.find('\n')) << "the start line shows the first poll";
	}
}

// Three days print four lines, the start line included. A later run goes on from there, and ends
// on the day after election day.
TEST(CampaignRunner, PlaysDayByDayAndStopsAtTheCount) {
	CampaignOptions options;
	options.scenarioFolder = kFixture;
	CampaignRunner runner(options);
	const double start = runner.game().getToday();
	std::ostringstream out;
	runner.run(out, 3);
	EXPECT_EQ(countLines(out.str()), 4);
	EXPECT_EQ(runner.game().getToday(), start + 3);
	EXPECT_FALSE(runner.isOver());
	runner.run(out);
	EXPECT_TRUE(runner.isOver());
	EXPECT_EQ(runner.game().getToday(), runner.game().getElectionDate() + 1);
}

TEST(CampaignRunner, TheCountGivesEachPartyItsSeatsAndShareAndRatesTheHumans) {
	CampaignOptions options;
	options.scenarioFolder = kFixture;
	options.seed = 7;
	options.humanSlots = {1};
	CampaignRunner runner(options);
	std::ostringstream out;
	runner.run(out);
	const Game& game = runner.game();
	std::istringstream lines(out.str());
	std::vector<std::string> all;
	for (std::string line; std::getline(lines, line);)
		all.push_back(line);
	const int parties = game.getNumPlayers();
	ASSERT_GE(int(all.size()), parties + 2);
	// The output ends with a line per party, the largest party and the one human's rating, so with
	// four parties the count starts six lines from the end.
	const size_t first = all.size() - size_t(parties) - 2;
	const std::regex partyLine(R"((.+): (\d+) seats, (\d+)\.(\d)%)");
	int seats = 0, tenths = 0, mostSeats = -1;
	std::string largest;
	for (int party = 0; party < parties; ++party) {
		std::smatch match;
		ASSERT_TRUE(std::regex_match(all[first + party], match, partyLine)) << all[first + party];
		EXPECT_EQ(match[1].str(), game.getPlayer(party)->getPresident().getPartyName());
		const int won = std::stoi(match[2].str());
		seats += won;
		// Shares are added as whole tenths, 31.4% as 314, which avoids rounding in the sum.
		tenths += std::stoi(match[3].str()) * 10 + std::stoi(match[4].str());
		// Starting from -1 lets a party without seats lead at first, and the strict comparison
		// keeps the earlier party on a tie, as the runner's line must.
		if (won > mostSeats) {
			mostSeats = won;
			largest = match[1].str();
		}
	}
	EXPECT_EQ(seats, game.getCountry().getTotalRidings());
	// Each share is cut to a tenth, so together they fall short of 100% by less than a tenth each.
	EXPECT_LE(tenths, 1000);
	// With four parties the sum lies between 997 and 1000.
	EXPECT_GT(tenths, 1000 - parties);
	EXPECT_EQ(all[first + parties], "Largest party: " + largest);
	// Searching backwards from position 0 can only match at the start, so this checks that the
	// line begins with the text.
	EXPECT_EQ(all.back().rfind(game.getPlayer(1)->getPresident().getPartyName() + " campaign rating: ", 0), 0u)
	    << all.back();
}

TEST(CampaignRunner, AScenarioOutsideAScenariosFolderIsPlayedWhereItLies) {
	TempDir dir;
	const std::string copy = dir.file("authors_draft");
	fs::copy(kFixture, copy, fs::copy_options::recursive);
	const fs::path before = fs::current_path();
	CampaignOptions options;
	// The copy is given with a slash at the end and the fixture without one; both forms must work.
	options.scenarioFolder = copy + "/";
	options.seed = 5;
	const Played there = play(options);
	options.scenarioFolder = kFixture;
	const Played here = play(options);
	EXPECT_EQ(there.output, here.output);
	EXPECT_EQ(fs::current_path(), before) << "the runner gives the current folder back";
	// Compares the number of entries at the top of both folders, so a file left behind in the copy
	// would show.
	EXPECT_EQ(std::distance(fs::directory_iterator(copy), fs::directory_iterator()),
	          std::distance(fs::directory_iterator(kFixture), fs::directory_iterator()))
	    << "the scenario is read, never changed";
}

// A missing folder is a FileError, while a slot that does not exist or a single remaining party is
// an invalid argument.
TEST(CampaignRunner, RefusesWhatCannotBePlayed) {
	ErrorBoxCapture boxes;
	CampaignOptions missing;
	missing.scenarioFolder = kFixture + "_missing";
	EXPECT_THROW(CampaignRunner{missing}, FileError);

	CampaignOptions badSlot;
	badSlot.scenarioFolder = kFixture;
	badSlot.humanSlots = {9};
	EXPECT_THROW(CampaignRunner{badSlot}, std::invalid_argument);

	CampaignOptions alone;
	alone.scenarioFolder = kFixture;
	alone.offSlots = {1, 2, 3};
	EXPECT_THROW(CampaignRunner{alone}, std::invalid_argument);
	// A constructor that throws never reaches its object's destructor, so the current folder must
	// be restored on that path as well.
	EXPECT_EQ(fs::current_path().string().find("zelk_campaign_"), std::string::npos);
}

TEST(CampaignRunner, ACampaignSavedOnADayGoesOnAsTheGameLoadedFromItWithTheNextSeed) {
	struct Case {
		const char* name;
		std::vector<int> humanSlots;
	};
	const Case cases[] = {{"computer parties only", {}}, {"a human ending its turns", {1}}};
	for (const Case& c : cases) {
		TempDir dir;
		CampaignOptions saving;
		saving.scenarioFolder = kFixture;
		saving.seed = 42;
		saving.humanSlots = c.humanSlots;
		// Days count from 0, so this is the sixth day, and the game is saved before that day is
		// played.
		saving.saveAtDay = 5;
		saving.saveFile = dir.file("day5.sav");
		ErrorBoxCapture boxes;
		const Played first = play(saving);
		ASSERT_TRUE(fs::exists(saving.saveFile)) << c.name;

		CampaignOptions loading;
		loading.scenarioFolder = kFixture;
		// Saving moves the running game on to the next seed, 42 to 43, so the loaded game needs 43
		// to match. The human slots are not given again; the equal rating line shows that they
		// come from the save.
		loading.seed = 43;
		loading.loadFile = saving.saveFile;
		const Played resumed = play(loading);
		EXPECT_EQ(boxes.count(), 0u) << c.name;
		// The saving run's lines from the sixth day on are the loaded run's lines after its start line.
		std::istringstream firstLines(first.output), resumedLines(resumed.output);
		std::vector<std::string> fromSave, afterLoad;
		for (std::string line; std::getline(firstLines, line);)
			fromSave.push_back(line);
		for (std::string line; std::getline(resumedLines, line);)
			afterLoad.push_back(line);
		// Guards the step to index 6 below, which skips the start line and the first five days.
		ASSERT_GT(fromSave.size(), 6u) << c.name;
		EXPECT_EQ(std::vector<std::string>(fromSave.begin() + 6, fromSave.end()),
		          std::vector<std::string>(afterLoad.begin() + 1, afterLoad.end()))
		    << c.name;
		EXPECT_EQ(first.ridings, resumed.ridings) << c.name;
		EXPECT_EQ(first.polls, resumed.polls) << c.name;

		// The same seed without a save must end differently, which shows that the change of seed
		// at the save takes effect.
		CampaignOptions unsaved = saving;
		unsaved.saveAtDay = -1;
		EXPECT_NE(play(unsaved).ridings, first.ridings) << c.name << ": saving goes on with the next seed";
	}
}

TEST(CampaignRunner, RefusesADayToSaveOnOrAFileToLoadThatCannotBeUsed) {
	ErrorBoxCapture boxes;
	TempDir dir;
	CampaignOptions late;
	late.scenarioFolder = kFixture;
	late.saveAtDay = 400;
	late.saveFile = dir.file("late.sav");
	EXPECT_THROW(CampaignRunner{late}, std::invalid_argument);

	CampaignOptions nowhere;
	nowhere.scenarioFolder = kFixture;
	nowhere.saveAtDay = 0;
	nowhere.saveFile = dir.file("no_such_folder/day0.sav");
	CampaignRunner runner(nowhere);
	// The folder is not checked when the runner is made; the error comes on day 0, when the save
	// is written.
	EXPECT_THROW(runner.playDay(), FileError);

	CampaignOptions missing;
	missing.scenarioFolder = kFixture;
	missing.loadFile = dir.file("missing.sav");
	EXPECT_THROW(CampaignRunner{missing}, FileError);

	// The temporary stream closes at the end of this statement, so the file is complete before the
	// runner opens it.
	std::ofstream(dir.file("damaged.sav")) << "version 1.5.6\r\nquellmark/\r\n0\r\n";
	CampaignOptions damaged = missing;
	damaged.loadFile = dir.file("damaged.sav");
	EXPECT_THROW(CampaignRunner{damaged}, FileError);
	// The runner whose day failed still exists here, so the folder must have been given back
	// without waiting for its destructor.
	EXPECT_EQ(fs::current_path().string().find("zelk_campaign_"), std::string::npos);
}

// An ad keeps its type's figures and its save holds them to what the day's sums survive: a game built
// from ad types at either end of those ranges plays, and the save it writes loads; a type that gives
// a figure past them is left out of the new game, reported, and the game's save loads all the same.
TEST(CampaignRunner, AGameWhoseAdTypesStandAtTheirEndsLoadsItsOwnSave) {
	struct Case {
		const char* name;
		std::vector<std::pair<std::string, std::string>> edits;
		// The attack bonus an ad of the game holds; 0 when every type is left out for the built-in one.
		int bonus;
	};
	// The last case pushes both base powers, 2 and 0, past the limit, so that no type is left and
	// the built-in "Standard" stands in first place.
	const Case cases[] = {
	    {"at the top",
	     {{"@base_power\n2\n", "@base_power\n1000000\n"}, {"@attack_power_bonus\n1\n", "@attack_power_bonus\n1000000\n"}},
	     1000000},
	    {"at the bottom",
	     {{"@base_power\n2\n", "@base_power\n-1000000\n"},
	      {"@attack_power_bonus\n1\n", "@attack_power_bonus\n-1000000\n"}},
	     -1000000},
	    {"past the top", {{"@base_power\n2\n", "@base_power\n2000000\n"}, {"@base_power\n0\n", "@base_power\n2000000\n"}},
	     0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		const std::string copy = dir.file("ads");
		fs::copy(kFixture, copy, fs::copy_options::recursive);
		std::string adTypes;
		{
			// Binary mode keeps the line ends as the edits expect them, and the block closes the
			// file before it is written again.
			std::ifstream in(copy + "/ad_types.kvx", std::ios::binary);
			adTypes.assign(std::istreambuf_iterator<char>(in), {});
		}
		for (const auto& [from, to] : c.edits) {
			const size_t at = adTypes.find(from);
			// Stops when the fixture no longer holds the text, since the case would otherwise play
			// an unedited scenario.
			ASSERT_NE(at, std::string::npos) << from;
			adTypes.replace(at, from.size(), to);
		}
		std::ofstream(copy + "/ad_types.kvx", std::ios::binary) << adTypes;

		CampaignOptions saving;
		saving.scenarioFolder = copy;
		saving.seed = 3;
		saving.saveAtDay = 10;
		saving.saveFile = dir.file("day10.sav");
		CampaignRunner played(saving);
		std::ostringstream out;
		// Eleven days take the game through day 10, counted from 0, on which it saves.
		played.run(out, 11);
		ASSERT_TRUE(fs::exists(saving.saveFile));
		EXPECT_EQ(played.game().getAdTypes().getAdTypeName(0), c.bonus != 0 ? "Television" : "Standard");

		CampaignOptions loading;
		loading.scenarioFolder = copy;
		loading.loadFile = saving.saveFile;
		// A save the game refuses stops the runner here.
		CampaignRunner loaded(loading);
		// Two more days put the loaded ads through the daily sums as well.
		loaded.run(out, 2);
		// The save held ads made from the types, with the type's figure.
		int made = 0;
		for (int party = 0; party < loaded.game().getNumPlayers(); ++party) {
			const AdBox& ads = loaded.game().getPlayer(party)->getAdBox();
			for (int ad = 0; ad < ads.getNumAds(); ++ad)
				made += ads.getAdAttackPowerBonus(ad) == (c.bonus != 0 ? c.bonus : 1);
		}
		// Without at least one such ad, the save would load without testing the figures.
		EXPECT_GT(made, 0);
	}
}
