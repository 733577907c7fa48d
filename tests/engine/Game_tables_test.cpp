/*
 * Checks how Game::removeAbsentParties strips the parties that are not playing from the ridings
 * and the trends, two flat lists of lines that it edits in place. The helpers assemble such lists
 * from blocks, so the expected result is the input without the absent party's blocks. Truncated
 * lists and false counts are covered too.
 */
#include "engine/Game.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

namespace {
// A party's entry in a riding is five lines long. The riding shows only in the last one, which
// tells apart the blocks of one party.
LineList partyBlock(const std::string& party, const std::string& riding, const std::string& candidate) {
	return {party, "30", candidate, "2", party + " spare " + riding};
}

LineList concat(std::initializer_list<LineList> parts) {
	LineList all;
	for (const LineList& part : parts)
		all.insert(all.end(), part.begin(), part.end());
	return all;
}
} // namespace

TEST(GameTables, PartiesThatDoNotPlayLeaveTheTrendsAndTheRidings) {
	// X is a party of the scenario that sits out this game; A and B play.
	auto region = [](const std::string& n) {
		// Each region has a leading number, a name and value pair for each of the three parties,
		// and three closing lines; removing X takes out just its pair.
		return LineList{"5", "a" + n, "0", "x" + n, "-2", "b" + n, "30", "10", "@"};
	};
	LineList trends = concat({{"3", "A", "X", "B", "2", "0"}, region("1"), region("2")});
	// A candidate named like the absent party is a candidate, not an entry: the walk goes by structure.
	// A party written in other letters ("b") is still that party.
	LineList ridings = concat({{"@North", "Riverside", "1000"}, partyBlock("A", "1", "X"), partyBlock("X", "1", "Xa"),
	                           partyBlock("B", "1", "Bo"), {"@end riding", "Hilltop", "900"},
	                           partyBlock("X", "2", "Xb"), partyBlock("A", "2", "Al"),
	                           {"@end riding", "@end province", "@South", "Quay", "800"}, partyBlock("b", "3", "Bi"),
	                           partyBlock("X", "3", "Xc"), {"@end riding", "@end province", "@end file"}});

	Game::removeAbsentParties({"A", "B"}, ridings, trends);

	EXPECT_EQ(trends, (LineList{"2", "A", "B", "2", "0", "5", "a1", "-2", "b1", "30", "10", "@", "5", "a2", "-2",
	                            "b2", "30", "10", "@"}));
	EXPECT_EQ(ridings, concat({{"@North", "Riverside", "1000"}, partyBlock("A", "1", "X"), partyBlock("B", "1", "Bo"),
	                           {"@end riding", "Hilltop", "900"}, partyBlock("A", "2", "Al"),
	                           {"@end riding", "@end province", "@South", "Quay", "800"}, partyBlock("b", "3", "Bi"),
	                           {"@end riding", "@end province", "@end file"}}));
}

TEST(GameTables, CutShortOrMiscountedTablesNeverReadPastTheirEnd) {
	LineList ridings{"@North", "Riverside", "1000", "X", "30"};
	LineList trends{"2", "A", "X", "1", "0", "5", "a1", "0"};
	// X's block has two of its five lines and the region stops before X's pair. What is there of X
	// goes, and the party count still drops from 2 to 1.
	Game::removeAbsentParties({"A"}, ridings, trends);
	EXPECT_EQ(ridings, (LineList{"@North", "Riverside", "1000"}));
	EXPECT_EQ(trends, (LineList{"1", "A", "1", "0", "5", "a1"}));

	// A count larger than the list can hold, a negative one and one that is no number must all end
	// in FileError.
	for (const LineList& miscounted : {LineList{"9", "A", "1"}, LineList{"-1", "A"}, LineList{"two", "A"}}) {
		LineList bad = miscounted;
		LineList none;
		EXPECT_THROW(Game::removeAbsentParties({"A"}, none, bad), FileError) << miscounted[0];
	}
}
