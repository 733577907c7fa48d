// Save-game files: a campaign saved, loaded into a bare game and saved again gives the same bytes and
// plays on the same; a damaged file is refused with a message naming its line and changes nothing.

#include "campaign/Ad_box.h"
#include "campaign/Endorsers_box.h"
#include "campaign/Player.h"
#include "engine/Save_game.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/New_game.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/engine/Fixture_scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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

// The second block of attribute names is the one a game keeps.
TEST_F(SaveGameTest, TheSecondBlockOfAttributeNamesIsKept) {
	LineList lines = saved(*game);
	const LineList names{"4", game->getIssueName(0), game->getIssueName(1), game->getIssueName(2),
	                     game->getIssueName(3)};
	const auto block = std::search(lines.begin(), lines.end(), names.begin(), names.end());
	ASSERT_NE(block, lines.end());
	ASSERT_TRUE(std::equal(names.begin(), names.end(), block + 5)) << "the block stands twice";
	*(block + 6) = "Charm";
	Game bare;
	ASSERT_TRUE(bare.load(lines, 0));
	EXPECT_EQ(bare.getIssueName(0), "Charm");
	EXPECT_EQ(bare.getIssueName(1), game->getIssueName(1));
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
	}
}

namespace {
struct Damage {
	const char* name;
	// Changes the file's lines; the game's section starts at line 12.
	std::function<void(LineList&, const Game&)> apply;
	const char* message;
};

// The file's line of the current party: after the header, the country, the party count and the parties
// and four of the seven integers.
size_t currentPartyLine(const Game& game) {
	LineList section;
	game.getCountry().save(section);
	section.push_back("count");
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->save(section);
	return 12 + section.size() + 4;
}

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
} // namespace

TEST_F(SaveGameTest, ADamagedFileIsRefusedNamingItsLineAndChangesNothing) {
	ASSERT_TRUE(writeSaveGame("good.sav", fixtureHeader(), *game));
	const LineList good = loadTextFile("good.sav", kSaveFileLimit);
	const size_t ridingTables = ridingTablesLine(good);
	ASSERT_LT(ridingTables, good.size());
	fs::create_directories("elsewhere");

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
	    {"a current party past the last",
	     [](LineList& lines, const Game& game) {
		     lines[currentPartyLine(game)] = std::to_string(game.getNumPlayers());
	     },
	     kSaveReadFailed.c_str()},
	    {"a computer party as the current one",
	     [](LineList& lines, const Game& game) { lines[currentPartyLine(game)] = "1"; }, kSaveReadFailed.c_str()},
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
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;

	// The good file still loads: the refusals were the damage's.
	LoadedSaveGame loaded = readSaveGame("good.sav");
	EXPECT_TRUE(loaded.game) << loaded.detail;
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
