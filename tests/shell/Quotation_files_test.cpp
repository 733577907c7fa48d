#include "shell/Quotation_files.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

const std::string kThreeQuotations = "// three of them\r\n"
                                     "First line of one\r\nSecond line of one\r\n@\r\n"
                                     "Only line of two\r\n@\r\n"
                                     "\r\nOnly line of three\r\n@\r\n";

const LineList kQuotations[] = {
    {"First line of one", "Second line of one"}, {"Only line of two"}, {"Only line of three"}};

struct QuotationFolder {
	TempDir dir;
	std::string numbers = dir.file("quotation_number.kvx");
	std::string texts = dir.write("start_text.kvx", kThreeQuotations);
};

} // namespace

TEST(QuotationFiles, SuccessiveStartsShowTheQuotationsInTurn) {
	QuotationFolder folder;
	folder.dir.write("quotation_number.kvx", "0\r\n");
	const int shown[] = {0, 1, 2, 0, 1};
	const char* const stored[] = {"1\r\n", "2\r\n", "0\r\n", "1\r\n", "2\r\n"};
	for (size_t start = 0; start < std::size(shown); ++start) {
		const Quotation quotation = loadQuotation(folder.numbers, folder.texts);
		EXPECT_EQ(quotation.lines, kQuotations[shown[start]]) << "start " << start;
		EXPECT_TRUE(quotation.indexWritten);
		EXPECT_EQ(folder.dir.read("quotation_number.kvx"), stored[start]) << "start " << start;
	}
}

// An index the quotation file cannot serve starts again at the first quotation.
TEST(QuotationFiles, AnIndexThatNamesNoQuotationCountsAsZero) {
	struct Case {
		const char* numberFile; // nullptr: no file
		int shown;
		const char* stored;
	} const cases[] = {
	    {nullptr, 0, "1\r\n"},           {"", 0, "1\r\n"},
	    {"two\r\n", 0, "1\r\n"},         {"1.5\r\n", 0, "1\r\n"},
	    {"-1\r\n", 0, "1\r\n"},          {"3\r\n", 0, "1\r\n"},
	    {"99999999999\r\n", 0, "1\r\n"}, {"// next\r\n 2 \r\n", 2, "0\r\n"},
	    {"1\r\n7\r\n", 1, "7\r\n2\r\n"},
	};
	for (const Case& c : cases) {
		QuotationFolder folder;
		if (c.numberFile) folder.dir.write("quotation_number.kvx", c.numberFile);
		const Quotation quotation = loadQuotation(folder.numbers, folder.texts);
		const std::string label = c.numberFile ? c.numberFile : "(no file)";
		EXPECT_EQ(quotation.lines, kQuotations[c.shown]) << label;
		EXPECT_EQ(folder.dir.read("quotation_number.kvx"), c.stored) << label;
	}
}

TEST(QuotationFiles, NoQuotationFileMeansNoQuotationAndNoWrite) {
	TempDir dir;
	const std::string numbers = dir.write("quotation_number.kvx", "2\r\n");
	const Quotation quotation = loadQuotation(numbers, dir.file("start_text.kvx"));
	EXPECT_TRUE(quotation.lines.empty());
	EXPECT_TRUE(quotation.indexWritten);
	EXPECT_EQ(dir.read("quotation_number.kvx"), "2\r\n");
}

TEST(QuotationFiles, AFailedWriteStillShowsTheQuotation) {
	QuotationFolder folder;
	const Quotation quotation = loadQuotation(folder.dir.file("missing/quotation_number.kvx"), folder.texts);
	EXPECT_FALSE(quotation.indexWritten);
	EXPECT_EQ(quotation.lines, kQuotations[0]);
}

// A last quotation without its closing "@" still shows when its turn comes, and the count of
// quotations follows the "@" lines.
TEST(QuotationFiles, AnUnclosedLastQuotationShowsToTheEnd) {
	TempDir dir;
	const std::string texts = dir.write("start_text.kvx", "One\n@\nTwo\nand more\n");
	const std::string numbers = dir.write("quotation_number.kvx", "0\n");
	EXPECT_EQ(loadQuotation(numbers, texts).lines, LineList{"One"});
	EXPECT_EQ(dir.read("quotation_number.kvx"), "0\r\n");
	const Quotation none = loadQuotation(dir.write("none.kvx", "0\n"), dir.write("plain.kvx", "Just a line\n"));
	EXPECT_EQ(none.lines, LineList{"Just a line"});
}

// Whatever the quotation file holds, the quotation handed to the start window is at most twenty
// lines of at most 400 bytes each: the first lines, and the first bytes of each. A quotation as long
// as the shipped ones (five lines, a line of a hundred letters) stays whole.
TEST(QuotationFiles, AQuotationIsBoundedWhateverTheFileHolds) {
	const std::string hundred(100, 'w');
	std::string manyLines;
	for (int i = 0; i < 100000; ++i)
		manyLines += char('a' + i % 26) + std::string("\n");
	std::string longLine(size_t{4} << 20, 'm');
	longLine[0] = 'M';
	LineList firstTwenty;
	for (int i = 0; i < 20; ++i)
		firstTwenty.push_back(std::string(1, char('a' + i % 26)));
	const std::string firstBytes = "M" + std::string(399, 'm');

	struct Case {
		const char* name;
		std::string text;
		const char* number;
		LineList shown;
	} const cases[] = {
	    {"100,000 one-letter lines", manyLines + "@\n", "0", firstTwenty},
	    {"100,000 lines in the second quotation", "One\n@\n" + manyLines + "@\n", "1", firstTwenty},
	    {"100,000 lines and no @", manyLines, "0", firstTwenty},
	    {"one line of 4 MiB", longLine + "\n@\n", "0", {firstBytes}},
	    {"a line of 4 MiB in the second quotation", "One\n@\n" + longLine + "\r\nafter\r\n@\r\n", "1",
	     {firstBytes, "after"}},
	    {"a quotation as the shipped ones are", "1\n2\n" + hundred + "\n4\n5\n@\n", "0",
	     {"1", "2", hundred, "4", "5"}},
	};
	for (const Case& c : cases) {
		TempDir dir;
		const Quotation quotation =
		    loadQuotation(dir.write("quotation_number.kvx", c.number), dir.write("start_text.kvx", c.text));
		EXPECT_EQ(quotation.lines, c.shown) << c.name;
	}
}

// A counter whose player's folder cannot be made says so, rather than that the file is missing.
TEST(QuotationFiles, ACounterWhosePlayersFolderCannotBeMadeNamesTheFolder) {
	TempDir shipped;
	shipped.write("scenarios/start_text.kvx", "Only one\n@\n");
	shipped.write("scenarios/quotation_number.kvx", "0\n");
	// The data folder's game folder is taken by a file, as a read-only data folder refuses it.
	const std::string gameFolder = playerDataPath();
	std::filesystem::create_directories(std::filesystem::path(gameFolder).parent_path().parent_path());
	std::ofstream(std::filesystem::path(gameFolder).parent_path()) << "in the way";
	const CurrentFolder inShipped(shipped.path());
	const Quotation quotation = loadQuotation();
	EXPECT_FALSE(quotation.indexWritten);
	EXPECT_EQ(quotation.writeFailure, gameFolder + "scenarios/quotation_number.kvx (cannot make the folder " +
	                                      gameFolder + "scenarios: " + std::strerror(ENOTDIR) + ")");
	EXPECT_EQ(quotation.lines, LineList{"Only one"});
	EXPECT_EQ(shipped.read("scenarios/quotation_number.kvx"), "0\n");
}
