#include "platform/Test_hook.h"
#include "shell/Highscore_file.h"
#include "platform/core/Text_file.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Player_home.h"
#include "tests/support/Small_disk.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

class HighScoreFile : public ::testing::Test {
protected:
	void TearDown() override { gui::testhook::clearShownMessages(); }

	std::vector<std::string> messages() const {
		std::vector<std::string> texts;
		for (const auto& message : gui::testhook::shownMessages())
			texts.push_back(message.title + ": " + message.text);
		return texts;
	}

	TempDir dir;
	std::string path = dir.file("highscore.kvx");
};

HighScoreResult result(const std::string& leader, int points) {
	return {points, leader, 120, 38, 300, "scenarios/calvennia/parties/candidates/" + leader + "_small.bmp"};
}

std::vector<std::string> names(const HighScoreTable& table) {
	std::vector<std::string> list;
	for (const HighScoreRow& row : table)
		list.push_back(row.name);
	return list;
}

std::string withCrLf(const LineList& lines) {
	std::string text;
	for (const std::string& line : lines)
		text += line + "\r\n";
	return text;
}

} // namespace

TEST(HighScoreRules, EpithetsFollowTheScoreBands) {
	const std::pair<int, const char*> bands[] = {
	    {-3, " the Disasterous"}, {4, " the Disasterous"}, {5, " the Incompetent"}, {9, " the Incompetent"},
	    {10, " the Bumbling"},    {14, " the Bumbling"},   {15, " the Meagre"},     {19, " the Meagre"},
	    {20, " the Average"},     {29, " the Average"},    {30, " the Slick"},      {39, " the Slick"},
	    {40, " the Tricky"},      {49, " the Tricky"},     {50, " the Great"},      {59, " the Great"},
	    {60, " the Masterful"},   {79, " the Masterful"},  {80, " the Phenomenal"}, {89, " the Phenomenal"},
	    {90, " the Supreme"},     {99, " the Supreme"},    {100, " the Godly"},     {250, " the Godly"},
	};
	for (const auto& [points, epithet] : bands)
		EXPECT_EQ(scoreEpithet(points), epithet) << points;
}

TEST(HighScoreRules, HistoricalScoresAndScoresThatAreNotNumbers) {
	EXPECT_EQ(getHistoricalScore(300, 400, 50), 55);
	// 55.8% of the seats: the seat part is truncated.
	EXPECT_EQ(getHistoricalScore(212, 380, 44), 29);
	EXPECT_EQ(getHistoricalScore(100, 400, 30), -15);
	EXPECT_EQ(getHistoricalScore(0, 0, 40), -30);
	const std::pair<const char*, int> scores[] = {{"17", 17}, {"-4", -4}, {"", 0}, {"abc", 0}, {"12x", 0}, {" 3", 0}};
	for (const auto& [text, value] : scores)
		EXPECT_EQ(scoreValue(text), value) << text;
}

TEST(HighScoreRules, AResultTakesItsPlaceAndAnEqualScoreStaysBelow) {
	HighScoreTable table = defaultHighScoreTable(false);
	const std::string firstDefault = table[0].name, lastDefault = table[9].name;
	EXPECT_TRUE(insertResult(table, result("Ada", 40)));
	EXPECT_TRUE(insertResult(table, result("Bo", 40)));
	EXPECT_TRUE(insertResult(table, result("Cy", 55)));
	EXPECT_TRUE(insertResult(table, result("Di", 12)));
	const std::vector<std::string> top = {"Cy the Great", "Ada the Tricky", "Bo the Tricky", "Di the Bumbling",
	                                      firstDefault};
	const std::vector<std::string> all = names(table);
	EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5), top);
	EXPECT_NE(names(table)[9], lastDefault) << "the last row drops out";
	const HighScoreRow& ada = table[1];
	EXPECT_EQ(ada.used, 1);
	EXPECT_EQ(ada.score, "40");
	EXPECT_EQ(ada.seats, "120");
	EXPECT_EQ(ada.share, "38");
	EXPECT_EQ(ada.totalSeats, "300");
	EXPECT_EQ(ada.portrait, "scenarios/calvennia/parties/candidates/Ada_small.bmp");

	// A full table of results at least as good keeps the new one out; a score that is not a number
	// counts as 0 and gives way.
	HighScoreTable full = table;
	for (HighScoreRow& row : full)
		row.score = "12";
	const HighScoreTable before = full;
	EXPECT_FALSE(insertResult(full, result("Ed", 12)));
	EXPECT_EQ(highScoreLines(full), highScoreLines(before));
	full[4].score = "twelve";
	EXPECT_TRUE(insertResult(full, result("Ed", 1)));
	EXPECT_EQ(full[4].name, "Ed the Disasterous");
	// An unused row takes a result whatever it scores.
	HighScoreTable sparse;
	EXPECT_TRUE(insertResult(sparse, result("Fay", -5)));
	EXPECT_EQ(sparse[0].name, "Fay the Disasterous");
}

TEST(HighScoreRules, LinesRoundTripAndABadEntryStopsTheReadingAtItsLine) {
	HighScoreTable table = defaultHighScoreTable(true);
	table[3].reservedValue = "7";
	table[3].reservedFlag = 1;
	table[5].used = 0;
	const LineList lines = highScoreLines(table);
	ASSERT_EQ(lines.size(), size_t(kHighScoreRows * kHighScoreLinesPerRow));
	HighScoreTable read;
	EXPECT_EQ(parseHighScoreLines(lines, read), 0);
	EXPECT_EQ(highScoreLines(read), lines);

	struct Damage {
		const char* what;
		std::function<void(LineList&)> damage;
		int badLine;
		int rowsRead;
		const char* why;
	} const damages[] = {
	    {"a used flag that is not a number", [](LineList& l) { l[18] = "yes"; }, 19, 2,
	     "the entry's used mark 'yes' is not a whole number"},
	    {"a reserved flag that is not a number", [](LineList& l) { l[8] = "0.5"; }, 9, 0,
	     "the entry's closing mark '0.5' is not a whole number"},
	    {"a file cut inside an entry", [](LineList& l) { l.resize(49); }, 50, 5, "the file ends before this line"},
	    {"a file cut after an entry", [](LineList& l) { l.resize(45); }, 46, 5, "the file ends before this line"},
	    {"an empty file", [](LineList& l) { l.clear(); }, 1, 0, "the file ends before this line"},
	};
	for (const Damage& d : damages) {
		LineList damaged = lines;
		d.damage(damaged);
		HighScoreTable partial;
		std::string why;
		EXPECT_EQ(parseHighScoreLines(damaged, partial, &why), d.badLine) << d.what;
		EXPECT_EQ(why, d.why);
		for (int row = 0; row < kHighScoreRows; ++row)
			EXPECT_EQ(partial[size_t(row)].name, row < d.rowsRead ? table[size_t(row)].name : "") << d.what << row;
	}
	// Non-zero flags count as set.
	LineList flags = lines;
	flags[0] = "-2";
	EXPECT_EQ(parseHighScoreLines(flags, read), 0);
	EXPECT_EQ(read[0].used, 1);
}

TEST_F(HighScoreFile, AFreshInstallationGetsTheDefaultTableSilently) {
	HighScoreTable table;
	EXPECT_EQ(readHighScoreFile(table, path), kHighScoreRows);
	EXPECT_EQ(dir.read("highscore.kvx"), withCrLf(highScoreLines(defaultHighScoreTable(false))));
	EXPECT_EQ(names(table), names(defaultHighScoreTable(false)));
	EXPECT_TRUE(messages().empty());
}

TEST_F(HighScoreFile, ADamagedOrUnreadableFileIsReportedAndKept) {
	LineList lines = highScoreLines(defaultHighScoreTable(false));
	lines.resize(30);
	const std::string damaged = withCrLf(lines);
	dir.write("highscore.kvx", damaged);
	HighScoreTable table;
	EXPECT_EQ(readHighScoreFile(table, path), 3);
	EXPECT_EQ(messages(),
	          std::vector<std::string>{"File Error: Unable to load line 31 from specified high score file. " + path +
	                                   ", line 31: the file ends before this line."});
	EXPECT_EQ(table[2].name, defaultHighScoreTable(false)[2].name);
	EXPECT_EQ(table[3].used, 0);

	// Inserting into it reports the damage again, in the same box as the fate of the result, and
	// leaves the file as it was.
	gui::testhook::clearShownMessages();
	insertHighScore(result("Ada", 40), path);
	EXPECT_EQ(messages(),
	          (std::vector<std::string>{"File Error: Unable to load line 31 from specified high score file. " + path +
	                                    ", line 31: the file ends before this line. The result of this campaign is shown in the high score table for this "
	                                    "session only."}));
	EXPECT_EQ(dir.read("highscore.kvx"), damaged);

	// A folder in the file's place cannot be read: reported with its name and why, and nothing
	// written over it.
	gui::testhook::clearShownMessages();
	const std::string folder = dir.file("folder.kvx");
	std::filesystem::create_directory(folder);
	EXPECT_EQ(readHighScoreFile(table, folder), 0);
	EXPECT_EQ(messages(), std::vector<std::string>{"File Error: Unable to load the high score file " + folder +
	                                               " (is a folder, not a file)."});
	EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// A bad line of any length is quoted in its first 64 bytes, its NUL byte shown as \0, both when the
// table is read and when a result is put into it; each act tells of the fault once.
TEST_F(HighScoreFile, ABadLineIsQuotedShortWithItsControlBytesShown) {
	LineList lines = highScoreLines(defaultHighScoreTable(false));
	lines[9] = std::string("1\0", 2) + std::string(size_t{8} << 20, 'y');
	dir.write("highscore.kvx", withCrLf(lines));
	const std::string fault = "File Error: Unable to load line 10 from specified high score file. " + path +
	                          ", line 10: the entry's used mark '1\\0" + std::string(62, 'y') +
	                          "...' is not a whole number.";
	HighScoreTable table;
	EXPECT_EQ(readHighScoreFile(table, path), 1);
	EXPECT_EQ(messages(), std::vector<std::string>{fault});

	gui::testhook::clearShownMessages();
	const ShownHighScores shown = insertHighScore(result("Ada", 40), path);
	EXPECT_EQ(messages(), std::vector<std::string>{fault + " The result of this campaign is shown in the high score "
	                                                       "table for this session only."});
	EXPECT_EQ(shown.table[0].name, "Ada the Tricky");
}

TEST_F(HighScoreFile, AResultIsWrittenAtItsPlace) {
	insertHighScore(result("Ada", 40), path);
	insertHighScore(result("Bo", 40), path);
	HighScoreTable table;
	ASSERT_EQ(readHighScoreFile(table, path), kHighScoreRows);
	EXPECT_EQ(table[0].name, "Ada the Tricky");
	EXPECT_EQ(table[1].name, "Bo the Tricky");
	EXPECT_EQ(table[2].name, defaultHighScoreTable(false)[0].name);
	EXPECT_TRUE(messages().empty());
}

// Once, with the file and the reason; the default table still shows.
TEST_F(HighScoreFile, AFileThatCannotBeCreatedIsReported) {
	HighScoreTable table;
	const std::string missing = dir.file("no-such-folder/highscore.kvx");
	EXPECT_EQ(readHighScoreFile(table, missing), kHighScoreRows);
	EXPECT_EQ(messages(), (std::vector<std::string>{": Error creating high scores. Unable to write to the high score "
	                                                "file " +
	                                                missing + " (cannot create a temporary file: " +
	                                                std::strerror(ENOENT) + ")."}));
	EXPECT_EQ(names(table), names(defaultHighScoreTable(false)));
}

// A file that reads but cannot be written over (it lies on a full disk): the message names the file
// and the reason, and says the result is kept for the session only; the file stays as it was.
TEST_F(HighScoreFile, AResultThatCannotBeWrittenIsReportedAsNotKept) {
	std::filesystem::create_directory(dir.file("full"));
	const SmallDisk disk(dir.file("full"), 64 << 10);
	if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
	const std::string fullPath = dir.write("full/highscore.kvx", withCrLf(highScoreLines(defaultHighScoreTable(false))));
	const std::string before = dir.read("full/highscore.kvx");
	disk.fillLeaving(0);
	insertHighScore(result("Ada", 40), fullPath);
	EXPECT_EQ(messages(), (std::vector<std::string>{"File Error: Unable to write to the high score file " + fullPath +
	                                                " (the disk is full). The result of this campaign is shown in "
	                                                "the high score table for this session only."}));
	EXPECT_EQ(dir.read("full/highscore.kvx"), before);
}

// Whatever keeps a result out of the file (one that cannot be read, a bad entry, a file or a data
// folder that cannot be written), the player is told once, naming the file and the reason, and the
// result is in the table shown, then and whenever the table is shown again in this session.
TEST_F(HighScoreFile, AResultThatTheFileCannotTakeIsShownForTheSession) {
	const std::string defaults = withCrLf(highScoreLines(defaultHighScoreTable(false)));
	LineList damagedLines = highScoreLines(defaultHighScoreTable(false));
	damagedLines[9] = "yes";
	const std::string sessionOnly = " The result of this campaign is shown in the high score table for this session only.";
	std::filesystem::create_directory(dir.file("full"));
	const SmallDisk disk(dir.file("full"), 64 << 10);
	const std::string gameFolder = playerDataPath();
	struct Case {
		const char* name;
		std::function<std::string()> make; // the path the game is given
		std::string fault;                 // what the player is told of the file
		bool faultOnEveryRead;             // whether showing the table again meets a fault of the file
	} const cases[] = {
	    {"a folder",
	     [&] {
		     std::filesystem::create_directory(dir.file("folder.kvx"));
		     return dir.file("folder.kvx");
	     },
	     "Unable to load the high score file " + dir.file("folder.kvx") + " (is a folder, not a file).", true},
	    {"a 2 GB file",
	     [&] {
		     const std::string big = dir.write("big.kvx", defaults);
		     EXPECT_EQ(::truncate(big.c_str(), off_t{2} << 30), 0);
		     return big;
	     },
	     "Unable to load the high score file " + dir.file("big.kvx") +
	         " (the file holds 2147483648 bytes, more than the 67108864 it may hold).",
	     true},
	    {"a bad entry", [&] { return dir.write("damaged.kvx", withCrLf(damagedLines)); },
	     "Unable to load line 10 from specified high score file. " + dir.file("damaged.kvx") +
	         ", line 10: the entry's used mark 'yes' is not a whole number.",
	     true},
	    {"a file on a full disk",
	     [&] {
		     const std::string file = dir.write("full/highscore.kvx", defaults);
		     disk.fillLeaving(0);
		     return file;
	     },
	     "Unable to write to the high score file " + dir.file("full/highscore.kvx") + " (the disk is full).", false},
	    {"a data folder that cannot be made",
	     [&] {
		     std::filesystem::create_directories(std::filesystem::path(gameFolder).parent_path().parent_path());
		     std::ofstream(std::filesystem::path(gameFolder).parent_path()) << "in the way";
		     return std::string(kHighScoreFile);
	     },
	     "Unable to write to the high score file " + gameFolder + "highscore.kvx (cannot make the folder " +
	         gameFolder.substr(0, gameFolder.size() - 1) + ": " + std::strerror(ENOTDIR) + ").",
	     true},
	};
	const CurrentFolder inEmptyProgramFolder(dir.path());
	for (const Case& c : cases) {
		if (c.name == std::string("a file on a full disk") && !disk.mounted()) continue;
		gui::testhook::clearShownMessages();
		const std::string file = c.make();
		const ShownHighScores shown = insertHighScore(result("Ada", 40), file);
		EXPECT_EQ(messages(), std::vector<std::string>{"File Error: " + c.fault + sessionOnly}) << c.name;
		EXPECT_EQ(shown.table[0].name, "Ada the Tricky") << c.name;
		EXPECT_EQ(shown.table[0].score, "40") << c.name;

		// Shown again later: the file's fault is told again only where reading meets it.
		gui::testhook::clearShownMessages();
		HighScoreTable again;
		const int rows = readHighScoreFile(again, file);
		EXPECT_EQ(again[0].name, "Ada the Tricky") << c.name;
		EXPECT_EQ(rows, shown.rows) << c.name;
		EXPECT_LE(messages().size(), 1u) << c.name;
		EXPECT_EQ(messages().size() == 1u, c.faultOnEveryRead) << c.name;
	}
	// Nothing was written over what the player has.
	EXPECT_EQ(dir.read("damaged.kvx"), withCrLf(damagedLines));
	if (disk.mounted()) {
		EXPECT_EQ(dir.read("full/highscore.kvx"), defaults);
	}
	EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.kvx")));
}

// Once the file can take the table again, the session's results go into it with the next one; a
// reset of the table lets them go.
TEST_F(HighScoreFile, TheSessionsResultsGoIntoTheFileOnceItCanTakeThem) {
	const CurrentFolder inEmptyProgramFolder(dir.path());
	const std::string gameFolder = playerDataPath();
	const std::filesystem::path blocker = std::filesystem::path(gameFolder).parent_path();
	std::filesystem::create_directories(blocker.parent_path());
	std::ofstream(blocker) << "in the way";
	// A name of its own: the session's results are the process's, whatever test ran before.
	const std::string file = "later_highscore.kvx";
	insertHighScore(result("Ada", 40), file);
	std::filesystem::remove(blocker);
	gui::testhook::clearShownMessages();
	const ShownHighScores shown = insertHighScore(result("Bo", 50), file);
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(shown.rows, kHighScoreRows);
	HighScoreTable written;
	ASSERT_EQ(parseHighScoreLines(loadTextFile(gameFolder + file), written), 0);
	EXPECT_EQ(written[0].name, "Bo the Great");
	EXPECT_EQ(written[1].name, "Ada the Tricky");
	EXPECT_EQ(written[2].name, defaultHighScoreTable(false)[0].name);

	// A result the file cannot take, then the reset: the table is the default one again.
	const std::string reset = dir.write("reset.kvx", "not a table");
	insertHighScore(result("Cy", 60), reset);
	ASSERT_TRUE(writeHighScoreFile(defaultHighScoreTable(false), reset));
	HighScoreTable table;
	EXPECT_EQ(readHighScoreFile(table, reset), kHighScoreRows);
	EXPECT_EQ(names(table), names(defaultHighScoreTable(false)));
}
