#include "campaign/Endorser_offer_box.h"
#include "campaign/Endorsers_box.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {
RASKintArray cells(std::initializer_list<int> values) {
	RASKintArray array(static_cast<int>(values.size()));
	int i = 0;
	for (int v : values)
		array.setValue(i++, v);
	return array;
}

// Three regions: a national endorser giving momentum and a regional one giving foot soldiers on a fixed date.
EndorsersBox sampleBox() {
	std::vector<Endorser> list;
	list.emplace_back(3, 4, 2, 500, "Farmers United", cells({1, 1, 1}), cells({0, 0, 0}), 0, 0.0, 10, "open",
	                  -1, "Growers of the plains.", 1, "");
	// 38166 is 28 June 2004.
	list.emplace_back(3, -1, 5, 0, "", cells({0, 0, 0}), cells({2, 0, 3}), 1, 38166.0, 15, "leaning", 2,
	                  "none", 0, "North Shore");
	return EndorsersBox(std::move(list));
}
} // namespace

TEST(EndorserOfferBox, PoliticalPointsOffersAndWithdrawals) {
	struct Case {
		const char* name;
		std::function<void(EndorserOfferBox&)> steps;
		int ppLeft;
		int offered;
		int points;
	};
	const Case cases[] = {
	    {"new box", [](EndorserOfferBox&) {}, 5, 0, 0},
	    {"established 3 lowers PP by 2", [](EndorserOfferBox& b) { b.adjustPPLeft(-2); }, 3, 0, 0},
	    {"adjustment stops at 0",
	     [](EndorserOfferBox& b) {
		     b.adjustPPLeft(-3);
		     b.adjustPPLeft(-4);
	     },
	     0, 0, 0},
	    {"handing back has no floor", [](EndorserOfferBox& b) { b.addPP(-7); }, -2, 0, 0},
	    {"offer with nothing left",
	     [](EndorserOfferBox& b) {
		     b.adjustPPLeft(-5);
		     b.changePPSpentOn(1, 1, 10);
	     },
	     0, 0, 0},
	    {"withdraw with nothing offered", [](EndorserOfferBox& b) { b.changePPSpentOn(1, 0, 10); }, 5, 0, 0},
	    {"offer two, withdraw one",
	     [](EndorserOfferBox& b) {
		     b.changePPSpentOn(1, 1, 10);
		     b.changePPSpentOn(1, 1, 10);
		     b.changePPSpentOn(1, 0, 10);
	     },
	     4, 1, 10},
	    {"any value but 1 withdraws",
	     [](EndorserOfferBox& b) {
		     b.changePPSpentOn(1, 1, 10);
		     b.changePPSpentOn(1, 2, 10);
	     },
	     5, 0, 0},
	    {"withdrawing undoes the most negative effect",
	     [](EndorserOfferBox& b) {
		     b.changePPSpentOn(1, 1, Endorser::kPPEffect.lowest);
		     b.changePPSpentOn(1, 0, Endorser::kPPEffect.lowest);
	     },
	     5, 0, 0},
	    {"offers stop at the top of the points' range",
	     [](EndorserOfferBox& b) {
		     b.changePPSpentOn(1, 1, Endorser::kPPEffect.highest);
		     b.changePPSpentOn(1, 1, Endorser::kPPEffect.highest);
	     },
	     3, 2, 1000000},
	    // Each sum below would land elsewhere if it ran on unheld, wrapping at 32 bits or not.
	    {"added points stop at the top of their range",
	     [](EndorserOfferBox& b) {
		     b.addPoints(1, INT_MAX);
		     b.addPoints(1, 1);
	     },
	     5, 0, 1000000},
	    {"added points stop at the bottom of their range",
	     [](EndorserOfferBox& b) {
		     b.addPoints(1, INT_MIN);
		     b.addPoints(1, -1);
	     },
	     5, 0, -1000000},
	    {"points held at the top go down from the top",
	     [](EndorserOfferBox& b) {
		     b.addPoints(1, 2000000);
		     b.addPoints(1, -1500000);
	     },
	     5, 0, -500000},
	    {"points held at the bottom go up from the bottom",
	     [](EndorserOfferBox& b) {
		     b.addPoints(1, -1999999);
		     b.addPoints(1, 1000001);
	     },
	     5, 0, 1},
	    {"offering a negative effect lowers the points",
	     [](EndorserOfferBox& b) { b.changePPSpentOn(1, 1, -7); },
	     4, 1, -7},
	};
	for (const Case& c : cases) {
		ErrorBoxCapture boxes;
		EndorserOfferBox box;
		box.resize(3);
		c.steps(box);
		EXPECT_EQ(box.getPPLeft(), c.ppLeft) << c.name;
		EXPECT_EQ(box.getPPSpentOn(1), c.offered) << c.name;
		EXPECT_EQ(box.getPoints(1), c.points) << c.name;
		EXPECT_EQ(box.getPPSpentOn(0) + box.getPoints(0) + box.getPPSpentOn(2), 0)
		    << c.name << " touched another";
		EXPECT_EQ(boxes.count(), 0u) << c.name;
	}
}

TEST(EndorserOfferBox, CommandPointsAndBadEndorser) {
	ErrorBoxCapture boxes;
	EndorserOfferBox box;
	box.resize(6);
	box.changeCPSpentOn(4, 1);
	box.changeCPSpentOn(5, 1);
	box.changeCPSpentOn(5, 1);
	box.changeCPSpentOn(5, 0);
	box.changeCPSpentOn(3, 0);
	EXPECT_EQ(box.getCPSpentOn(3), 0) << "never below 0";
	EXPECT_EQ(box.getTotalCPSpent(), 2);
	EXPECT_EQ(boxes.count(), 0u);

	box.changePPSpentOn(6, 1, 10);
	box.changeCPSpentOn(-1, 1);
	EXPECT_EQ(boxes.count(), 2u);
	EXPECT_EQ(box.getPPLeft(), 5) << "no PP lost on an endorser that does not exist";
	EXPECT_EQ(box.getTotalCPSpent(), 2);
}

TEST(EndorserOfferBox, SavesAndLoadsWithSavedSizes) {
	EndorserOfferBox box;
	box.resize(7);
	box.adjustPPLeft(-1);
	box.changePPSpentOn(6, 1, 10);
	box.changeCPSpentOn(2, 1);
	box.addPoints(0, 25);
	LineList lines;
	box.save(lines);
	EXPECT_EQ(lines[0], "3");
	EXPECT_EQ(lines[1], "7");

	EndorserOfferBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, box);

	// Points for fewer endorsers than the offers cover.
	LineList mixed{"5"};
	RASKintArray(7).save(mixed);
	RASKintArray(7).save(mixed);
	RASKintArray(2).save(mixed);
	EXPECT_THROW(loaded.load(mixed, 0), FileError);
	EXPECT_EQ(loaded, box) << "a failed load leaves the box as it was";

	for (const char* pp : {"2147483647", "-2147483648"})
		expectEditFailsAtItsLine(lines, 0, pp, [](const LineList& l, int i) { return EndorserOfferBox().load(l, i); });

	// PP and CP are offered one at a time and multiplied by how established the party is: a cell
	// beyond the saved-figure limit, or below 0, is refused naming its line; the limit itself loads.
	const auto load = [](const LineList& l, int i) { return EndorserOfferBox().load(l, i); };
	const int ppCell = 1 + 1 + 6;
	const int cpCell = 1 + 7 + 5 + 1 + 2;
	for (int line : {ppCell, cpCell}) {
		for (const char* value : {"1000001", "-1", "2147483647"})
			expectEditFailsAtItsLine(lines, line, value, load);
		LineList top = lines;
		top[static_cast<size_t>(line)] = "1000000";
		EXPECT_EQ(load(top, 0), static_cast<int>(lines.size())) << line;
	}
	LineList top = lines;
	top[0] = "1000000";
	top[cpCell] = "1000000";
	top[cpCell + 1] = "1000000";
	ASSERT_EQ(loaded.load(top, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded.getTotalCPSpent(), 2000000);
	// The points are held within a million either way, which the day's sums and gaps survive: each
	// end loads, and a step past it or an end of an int is refused naming the point's line.
	const int pointCell = static_cast<int>(lines.size()) - 4 - 7;
	for (const int point : {0, 6}) {
		for (const char* value : {"1000001", "-1000001", "2147483647", "-2147483648"})
			expectEditFailsAtItsLine(lines, pointCell + point, value, load);
		for (const char* value : {"1000000", "-1000000"}) {
			LineList end = lines;
			end[static_cast<size_t>(pointCell + point)] = value;
			EXPECT_EQ(load(end, 0), static_cast<int>(lines.size())) << value;
		}
	}

	// Figures set in play whose sum passes an int: the total stops at the largest.
	loaded.setCPSpentOn(1, INT_MAX);
	loaded.setCPSpentOn(2, INT_MAX);
	EXPECT_EQ(loaded.getTotalCPSpent(), INT_MAX);
}

TEST(EndorsersBox, ReadsFieldsAndRegionalSums) {
	EndorsersBox box = sampleBox();
	ASSERT_EQ(box.getNumEndorsers(), 2);
	EXPECT_EQ(box.getName(0), "Farmers United");
	EXPECT_EQ(box.getIssue(1), -1);
	EXPECT_EQ(box.getIssuePosition(1), 5);
	EXPECT_EQ(box.getMonetaryBonus(0), 500);
	EXPECT_EQ(box.getPPEffect(1), 15);
	EXPECT_EQ(box.getState(1), "leaning");
	EXPECT_EQ(box.getPartyFavoured(1), 2);
	EXPECT_EQ(box.getRegionName(1), "North Shore");
	EXPECT_EQ(box.isNational(0), 1);
	EXPECT_EQ(box.hasFixedDate(1), 1);
	EXPECT_EQ(box.getDate(1), 38166.0);

	EXPECT_EQ(box.getRegionalMomentum(0, 1), 1);
	EXPECT_EQ(box.getRegionalMomentum(0, 3), 3) << "the region count asks for the sum";
	EXPECT_EQ(box.getRegionalFootSoldiers(1, 2), 3);
	EXPECT_EQ(box.getRegionalFootSoldiers(1, 3), 5);
	EXPECT_EQ(box.getRegionalFootSoldiers(0, 3), 0);

	// The endorsers file may give every region a figure near the int's limit: the sum stops there.
	std::vector<Endorser> extreme;
	extreme.emplace_back(3, 4, 2, 0, "Big", cells({INT_MAX, INT_MAX, 5}), cells({INT_MIN, INT_MIN, 0}), 0, 0.0,
	                     10, "open", -1, "", 1, "");
	EndorsersBox wide(std::move(extreme));
	EXPECT_EQ(wide.getRegionalMomentum(0, 3), INT_MAX);
	EXPECT_EQ(wide.getRegionalFootSoldiers(0, 3), INT_MIN);
}

TEST(EndorsersBox, StatesAndEndorsement) {
	EndorsersBox box = sampleBox();
	EXPECT_FALSE(box.isEndorsed(0));
	EXPECT_EQ(box.getEndorsedPlayer(0), -1);
	box.setState(0, "decided", 3);
	EXPECT_EQ(box.getState(0), "decided");
	EXPECT_EQ(box.getPartyFavoured(0), 3);
	EXPECT_FALSE(box.isEndorsed(0)) << "only \"endorsed\" records the endorsed player";
	box.setState(0, "open", -1);
	EXPECT_EQ(box.getPartyFavoured(0), -1);
	box.setState(0, "endorsed", 1);
	EXPECT_TRUE(box.isEndorsed(0));
	EXPECT_EQ(box.getEndorsedPlayer(0), 1);
	EXPECT_EQ(box.getPartyFavoured(0), 1);
}

TEST(EndorsersBox, BadIndicesAreReportedAndFallBack) {
	ErrorBoxCapture boxes;
	EndorsersBox box = sampleBox();
	EXPECT_EQ(box.getName(2), "");
	EXPECT_EQ(box.getIssue(-1), 0);
	EXPECT_FALSE(box.isEndorsed(5));
	box.setState(2, "endorsed", 0);
	ASSERT_EQ(boxes.count(), 4u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in EndorsersBox::getName");
	EXPECT_EQ(boxes.boxes()[3].title, "error in EndorsersBox::setState");
	EXPECT_EQ(box, sampleBox());

	boxes.clear();
	EXPECT_EQ(box.getRegionalMomentum(0, 4), 0);
	EXPECT_EQ(boxes.count(), 1u) << "a region past the count is reported by the array";
}

TEST(EndorsersBox, SavesDatesAsYearMonthDay) {
	EndorsersBox box = sampleBox();
	box.setState(0, "endorsed", 2);
	LineList lines;
	box.save(lines);
	EXPECT_EQ(lines[0], "2");
	// Region count, issue, position, bonus and a 3-cell array (8 lines) come before the endorsed player.
	EXPECT_EQ(lines[13], "2");
	EXPECT_EQ(lines[14], "Farmers United");
	EXPECT_EQ((LineList{lines[16], lines[17], lines[18]}), (LineList{"1899", "12", "30"})) << "variable date";
	// Each endorser of three regions takes 32 lines.
	EXPECT_EQ((LineList{lines[33 + 15], lines[33 + 16], lines[33 + 17]}), (LineList{"2004", "6", "28"}));

	EndorsersBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, box);
	EXPECT_EQ(loaded.getDate(0), 0.0);
}

TEST(EndorsersBox, LoadRejectsWhatDoesNotFit) {
	LineList good;
	sampleBox().save(good);
	struct Case {
		const char* name;
		std::vector<std::pair<int, const char*>> edits;
	};
	const Case cases[] = {
	    {"count beyond the lines", {{0, "500"}}},
	    {"negative count", {{0, "-1"}}},
	    {"too many regions", {{1, "71"}}},
	    {"issue past the issues", {{2, "18"}}},
	    // The platform's scale runs 1 (Left) to 5 (Right).
	    {"issue position left of the scale", {{3, "0"}}},
	    {"issue position right of the scale", {{3, "6"}}},
	    // Set to 1 for a fixed date and 0 for a variable one.
	    {"fixed-date flag past 1", {{15, "2"}}},
	    {"fixed-date flag below 0", {{15, "-1"}}},
	    {"endorsed player past the slots", {{13, "16"}}},
	    {"month 13", {{17, "13"}}},
	    {"30 February", {{17, "2"}, {18, "30"}}},
	    {"favoured party below -1", {{21, "-2"}}},
	    {"foot-soldier array of another size", {{22, "2"}}},
	    {"not a number", {{4, "lots"}}},
	    {"momentum too large to sum", {{6, "2147483647"}}},
	    {"foot soldiers too small to sum", {{23, "-2147483648"}}},
	};
	for (const Case& c : cases) {
		LineList lines = good;
		for (const auto& [line, value] : c.edits)
			lines[static_cast<size_t>(line)] = value;
		EndorsersBox box = sampleBox();
		EXPECT_THROW(box.load(lines, 0), FileError) << c.name;
		EXPECT_EQ(box, sampleBox()) << c.name;
	}
	LineList cut(good.begin(), good.end() - 1);
	EndorsersBox box;
	EXPECT_THROW(box.load(cut, 0), FileError);
	for (const char* position : {"1", "5"}) {
		LineList atEnd = good;
		atEnd[3] = position;
		EXPECT_EQ(box.load(atEnd, 0), static_cast<int>(good.size())) << position;
		EXPECT_EQ(box.getIssuePosition(0), std::stoi(position));
	}
	for (const char* flag : {"0", "1"}) {
		LineList atEnd = good;
		atEnd[15] = flag;
		EXPECT_EQ(box.load(atEnd, 0), static_cast<int>(good.size())) << flag;
	}
}

// Each figure of an endorser holds to what the game can give it: the issue and the parties index
// their tables, the date is one of the calendar's, the PP effect and the regional figures hold to a
// million either way as the endorsers file is held, and the money and the national flag stand as the
// file gives them (funds take the money with a clamp; the flag is only asked whether it is 0).
TEST(Endorser, EveryFigureHoldsToWhatTheGameSets) {
	LineList good;
	sampleBox().save(good);
	// The first endorser from line 1: region count, issue, position, money, momentum (count, three
	// cells, four bounds), endorsed party, name, fixed-date flag, year, month, day, PP effect, state,
	// favoured party, foot soldiers as the momentum, blurb, national flag, region name.
	ASSERT_EQ(good[14], "Farmers United");
	ASSERT_EQ(good[19], "10");
	const LineRange ranges[] = {
	    {"issue", 2, -1, 17},
	    {"monetary bonus", 4, INT_MIN, INT_MAX},
	    {"momentum cell", 6, -1000000, 1000000},
	    {"endorsed party", 13, -1, 15},
	    {"year", 16, 1, 9999},
	    {"month", 17, 1, 12},
	    {"day", 18, 1, 31},
	    {"PP effect", 19, -1000000, 1000000},
	    {"favoured party", 21, -1, 15},
	    {"foot-soldier cell", 24, -1000000, 1000000},
	    {"national flag", 31, INT_MIN, INT_MAX},
	};
	expectLineRanges(good, ranges, [](const LineList& l, int i) { return EndorsersBox().load(l, i); });
}
