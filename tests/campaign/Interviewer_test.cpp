/*
 * Checks that an interviewer is saved as a name, a profile and a difficulty on three lines, and
 * that a load either reads all three or throws and leaves the object as it was.
 */
#include "campaign/Interviewer.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

TEST(Interviewer, SavesAndLoadsThreeLines) {
	LineList lines;
	Interviewer fresh;
	fresh.save(lines);
	EXPECT_EQ(lines, (LineList{"None", "1", "1"}));

	Interviewer set;
	set.setName("Evening Questions");
	set.setProfile(3);
	set.setDifficulty(2);
	lines = {"a", "b"};
	set.save(lines);
	lines.push_back("tail");
	const LineList before = lines;
	Interviewer loaded;
	EXPECT_EQ(loaded.load(lines, 2), 5);
	EXPECT_EQ(loaded, set);
	EXPECT_EQ(lines, before);
}

TEST(Interviewer, BadLinesFailTheLoadAndChangeNothing) {
	// Besides lines that are missing or not numbers, figures that the interview's odds would
	// multiply past an int.
	const LineList cases[] = {
	    {"Name", "x", "1"},          {"Name", "2"}, {"Name"}, {}, {"Name", "2000000000", "1"},
	    {"Name", "1", "-2000000000"}};
	for (const LineList& lines : cases) {
		Interviewer loaded;
		EXPECT_THROW(loaded.load(lines, 0), FileError) << lines.size() << " lines";
		// Several cases have a good name before the bad line, so a load that set fields as it read
		// them would fail here.
		EXPECT_EQ(loaded, Interviewer());
	}
}
