#include "shell/Quotation_files.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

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
