#include "platform/Test_hook.h"
#include "shell/Highscore_file.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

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
	} const damages[] = {
	    {"a used flag that is not a number", [](LineList& l) { l[18] = "yes"; }, 19, 2},
	    {"a reserved flag that is not a number", [](LineList& l) { l[8] = "0.5"; }, 9, 0},
	    {"a file cut inside an entry", [](LineList& l) { l.resize(49); }, 50, 5},
	    {"a file cut after an entry", [](LineList& l) { l.resize(45); }, 46, 5},
	    {"an empty file", [](LineList& l) { l.clear(); }, 1, 0},
	};
	for (const Damage& d : damages) {
		LineList damaged = lines;
		d.damage(damaged);
		HighScoreTable partial;
		EXPECT_EQ(parseHighScoreLines(damaged, partial), d.badLine) << d.what;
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
	          std::vector<std::string>{"File Error: Unable to load line 31 from specified high score file."});
	EXPECT_EQ(table[2].name, defaultHighScoreTable(false)[2].name);
	EXPECT_EQ(table[3].used, 0);

	// Inserting into it reports the damage again, says the result was not kept and leaves the file as
	// it was.
	gui::testhook::clearShownMessages();
	insertHighScore(result("Ada", 40), path);
	EXPECT_EQ(messages(),
	          (std::vector<std::string>{"File Error: Unable to load line 31 from specified high score file.",
	                                    "File Error: The result of this campaign was not kept in the high score "
	                                    "table."}));
	EXPECT_EQ(dir.read("highscore.kvx"), damaged);

	// A folder in the file's place cannot be read: reported, and nothing written over it.
	gui::testhook::clearShownMessages();
	const std::string folder = dir.file("folder.kvx");
	std::filesystem::create_directory(folder);
	EXPECT_EQ(readHighScoreFile(table, folder), 0);
	EXPECT_EQ(messages(),
	          std::vector<std::string>{"File Error: Unable to load line 1 from specified high score file."});
	EXPECT_TRUE(std::filesystem::is_directory(folder));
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

TEST_F(HighScoreFile, AFileThatCannotBeCreatedIsReported) {
	HighScoreTable table;
	const std::string missing = dir.file("no-such-folder/highscore.kvx");
	EXPECT_EQ(readHighScoreFile(table, missing), 0);
	EXPECT_EQ(messages(), (std::vector<std::string>{"File Error: Unable to write to the high score file " + missing +
	                                                    " (cannot create a temporary file: " + std::strerror(ENOENT) +
	                                                    ").",
	                                                ": Error creating high scores"}));
}

// A file that reads but cannot be written over (no temporary file fits beside a name this long): the
// message names the file and the reason, and says the result was not kept; the file stays as it was.
TEST_F(HighScoreFile, AResultThatCannotBeWrittenIsReportedAsNotKept) {
	const std::string longPath = dir.write(std::string(246, 'h') + ".kvx", withCrLf(highScoreLines(defaultHighScoreTable(false))));
	const std::string before = dir.read(std::string(246, 'h') + ".kvx");
	insertHighScore(result("Ada", 40), longPath);
	EXPECT_EQ(messages(), (std::vector<std::string>{"File Error: Unable to write to the high score file " + longPath +
	                                                " (cannot create a temporary file: " +
	                                                std::strerror(ENAMETOOLONG) +
	                                                "). The result of this campaign was not kept in the high "
	                                                "score table."}));
	EXPECT_EQ(dir.read(std::string(246, 'h') + ".kvx"), before);
}
