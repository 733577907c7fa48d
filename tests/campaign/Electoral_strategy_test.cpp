/*
 * Checks that per-region target flags can be set, cleared, saved and loaded back, and that a bad
 * region or a count that does not fit is refused.
 */
#include "campaign/Electoral_strategy.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

TEST(ElectoralStrategy, MarksClearsAndRoundTrips) {
	ElectoralStrategy strategy(12);
	EXPECT_EQ(strategy.getNumRegions(), 12);
	for (int r = 0; r < 12; ++r)
		EXPECT_EQ(strategy.isRegionTargeted(r), 0) << r;

	for (int r : {0, 5, 11})
		strategy.setRegionTargeted(r, 1);
	// The lines around the save make load start at index 1 and return the index of "after", not
	// the end of the list.
	LineList lines{"before"};
	strategy.save(lines);
	EXPECT_EQ(lines[1], "12");
	EXPECT_EQ(lines[2], "12") << "the flags follow in the integer-array form";
	lines.push_back("after");

	ElectoralStrategy loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, strategy);
	EXPECT_EQ(loaded.isRegionTargeted(5), 1);
	EXPECT_EQ(loaded.isRegionTargeted(4), 0);

	strategy.clearTargets();
	EXPECT_EQ(strategy, ElectoralStrategy(12));
}

TEST(ElectoralStrategy, OutOfRangeRegionIsReportedNotStored) {
	ErrorBoxCapture boxes;
	ElectoralStrategy strategy(3);
	// Regions run 0 to 2, so 3 is the first past the end; this write and the read of -1 make the
	// two boxes.
	strategy.setRegionTargeted(3, 1);
	EXPECT_EQ(strategy.isRegionTargeted(-1), 0);
	EXPECT_EQ(boxes.count(), 2u);
	EXPECT_EQ(strategy, ElectoralStrategy(3));
}

TEST(ElectoralStrategy, LoadRejectsCountsThatDoNotFit) {
	struct Case {
		const char* name;
		LineList lines;
		// Index of the line the error must name: 0 is the region count, 1 the array's own size,
		// which is also blamed when its cells run out.
		int badLine;
	};
	const Case cases[] = {
	    {"too many regions", {"71"}, 0},
	    {"negative regions", {"-1", "0", "0", "0", "0", "0"}, 0},
	    {"array size differs", {"2", "1", "0", "0", "0", "0", "0"}, 1},
	    {"not a number", {"two"}, 0},
	    {"cut short", {"2", "2", "0"}, 1},
	};
	for (const Case& c : cases)
		expectLoadFailsAt(c.lines, c.badLine, [](const LineList& l, int i) { return ElectoralStrategy().load(l, i); },
		                  c.name);
}
