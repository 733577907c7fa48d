#include "foundation/Primary_secondary_converter.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Blocks deliberately out of list order and with a decimal comma: each is found by its name.
const LineList kTwoParties = {"@parties", "ALPHA", "Beta",  "@end parties", "beta",
                              "30",       "70",    "Alpha", "80",           "20"};
} // namespace

TEST(PrimarySecondaryConverter, SplitsEachPartysFigureByItsRow) {
	PrimarySecondaryConverter converter(kTwoParties);
	const double values[] = {100, 50};
	ErrorBoxCapture boxes;
	EXPECT_DOUBLE_EQ(converter.convert("Alpha", values, 2), 95);
	EXPECT_DOUBLE_EQ(converter.convert("BETA", values, 2), 55);
	// Looked up once, a party converts the same by its place in the table.
	EXPECT_EQ(converter.getPartyIndex("beta"), 1);
	EXPECT_DOUBLE_EQ(converter.convertAt(converter.getPartyIndex("alpha"), values, 2), 95);
	EXPECT_DOUBLE_EQ(converter.convertAt(1, values, 2), 55);
	EXPECT_EQ(converter.getPartyIndex("Gamma"), -1);
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_DOUBLE_EQ(converter.convertAt(2, values, 2), 0);
	EXPECT_DOUBLE_EQ(converter.convertAt(-1, values, 2), 0);
	EXPECT_DOUBLE_EQ(converter.convertAt(0, values, 1), 0);
	EXPECT_EQ(boxes.count(), 3u);
	boxes.clear();

	PrimarySecondaryConverter comma(
	    {"@parties", "A", "B", "@end parties", "A", "62,5", "37.5", "B", "0", "100"});
	EXPECT_DOUBLE_EQ(comma.convert("B", values, 2), 100 * 0.375 + 50 * 1.0);
}

TEST(PrimarySecondaryConverter, NamesThePartiesItFits) {
	PrimarySecondaryConverter converter(kTwoParties);
	EXPECT_TRUE(converter.listsParties({"Alpha", "Beta"}));
	EXPECT_FALSE(converter.listsParties({"Beta", "Alpha"}));
	EXPECT_FALSE(converter.listsParties({"Alpha"}));
	EXPECT_FALSE(converter.listsParties({"Alpha", "Beta", "Gamma"}));
}

// A table that would send the reader outside its lines is refused when it is made, and a caller
// asking for a party it does not list gets a report and 0 rather than another party's figure.
TEST(PrimarySecondaryConverter, RefusesTablesItCannotUseAndUnknownParties) {
	const LineList broken[] = {
	    {"Alpha", "80", "20"},
	    {"@parties", "Alpha", "Beta", "@end parties", "Alpha", "80", "20"},
	    {"@parties", "Alpha", "Beta", "@end parties", "Alpha", "80", "20", "Beta", "30"},
	    {"@parties", "Alpha", "Beta", "@end parties", "Alpha", "80", "twenty", "Beta", "30", "70"},
	};
	for (const LineList& table : broken)
		EXPECT_THROW(PrimarySecondaryConverter{table}, FileError);
	// A share is a part of its party's voters: beyond 0..100 its riding's converted figure could pass
	// what a save holds. The error names the share's line; 0 and 100 themselves are shares.
	for (const char* share : {"-1", "-0.01", "100.01", "2147483647", "-2147483648"}) {
		const LineList table = {"@parties", "Alpha", "Beta", "@end parties", "Alpha", "80", "20", "Beta", share, "70"};
		try {
			PrimarySecondaryConverter{table};
			ADD_FAILURE() << share << " was taken";
		} catch (const FileError& e) {
			EXPECT_EQ(e.line(), 8) << share;
		}
	}
	EXPECT_NO_THROW(PrimarySecondaryConverter({"@parties", "A", "B", "@end parties", "A", "0", "100", "B", "100", "0"}));

	PrimarySecondaryConverter converter(kTwoParties);
	const double values[] = {100, 50, 10};
	ErrorBoxCapture boxes;
	EXPECT_EQ(converter.convert("Gamma", values, 2), 0);
	EXPECT_EQ(converter.convert("Alpha", values, 3), 0);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in PrimarySecondaryConverter::convert");
}

TEST(PrimarySecondaryConverter, SavedAndLoadedConvertsAlike) {
	PrimarySecondaryConverter converter(kTwoParties);
	LineList lines = {"before"};
	converter.save(lines);
	lines.push_back("after");
	PrimarySecondaryConverter loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, converter);
	const double values[] = {100, 50};
	EXPECT_DOUBLE_EQ(loaded.convert("Beta", values, 2), 55);

	LineList truncated = {"40", "@parties"};
	EXPECT_THROW(loaded.load(truncated, 0), FileError);

	// A share a new game would refuse is refused in a save too, at the save's own line.
	LineList forged = {"before"};
	converter.save(forged);
	forged[7] = "100.5";
	try {
		PrimarySecondaryConverter{}.load(forged, 1);
		ADD_FAILURE() << "a share of 100.5 was loaded";
	} catch (const FileError& e) {
		EXPECT_EQ(e.line(), 7);
	}
}

// Converting a whole row gives each party's convertAt to the last bit, on shares and figures whose
// sums round differently in another order, for a table of up to sixteen parties and a larger one; a
// count that is not the table's is reported and gives 0.
TEST(PrimarySecondaryConverter, AWholeRowConvertsAsEachPartyAlone) {
	for (int parties : {1, 7, 16, 18}) {
		LineList table = {"@parties"};
		for (int p = 0; p < parties; ++p)
			table.push_back(joinText({"P", std::to_string(p)}));
		table.push_back("@end parties");
		for (int p = 0; p < parties; ++p) {
			table.push_back("P" + std::to_string(p));
			for (int q = 0; q < parties; ++q)
				table.push_back(std::to_string((p * 37 + q * 11) % 97) + "." + std::to_string((p + 3 * q) % 10));
		}
		const PrimarySecondaryConverter converter(table);
		const double pattern[] = {0.1, 0.2, 0.3, 1e16, -1e16, 3.3, 7.7, 123, 0, 456, -0.0, 1e-300, 5e307, 1};
		std::vector<std::vector<double>> rows(3, std::vector<double>(static_cast<size_t>(parties), 0.0));
		for (int p = 0; p < parties; ++p) {
			rows[0][static_cast<size_t>(p)] = pattern[p % 14];
			rows[1][static_cast<size_t>(p)] = pattern[(p * 5 + 3) % 14];
		}
		ErrorBoxCapture boxes;
		for (const std::vector<double>& values : rows) {
			std::vector<double> all(static_cast<size_t>(parties), -1.0);
			converter.convertAll(values.data(), parties, all.data());
			for (int p = 0; p < parties; ++p) {
				const double alone = converter.convertAt(p, values.data(), parties);
				EXPECT_EQ(std::memcmp(&all[static_cast<size_t>(p)], &alone, sizeof alone), 0)
				    << parties << " parties, party " << p << ": " << all[static_cast<size_t>(p)] << " vs " << alone;
			}
		}
		EXPECT_EQ(boxes.count(), 0u);
		std::vector<double> shortRow(static_cast<size_t>(parties), 1.0);
		converter.convertAll(rows[1].data(), parties - 1, shortRow.data());
		for (int p = 0; p + 1 < parties; ++p)
			EXPECT_EQ(shortRow[static_cast<size_t>(p)], 0);
		EXPECT_EQ(boxes.count(), 1u);
	}
}
