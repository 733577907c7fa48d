#include "campaign/Region_info.h"
#include "campaign/Veep.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {
// A second campaigner as the new-game builder leaves it.
Veep builtVeep() {
	Veep veep(3);
	veep.firstName = "Ida";
	veep.lastName = "Quell Junior";
	veep.homeRegion = 2;
	veep.currentRegion = 2;
	veep.nextRegion = 2;
	veep.bonuses = {1, -1, 2, 0, 3, 4, 5};
	return veep;
}

// The counts a region keeps for the daily steps against what its boxes hold.
void expectCountsMatchBoxes(const RegionInfo& info, const std::string& when) {
	for (int riding = 0; riding < info.getSeatCount(); ++riding)
		EXPECT_EQ(info.getFootSoldierCounts()[riding], info.getFootSoldiersBox(riding)->getNumFootSoldiers())
		    << when << ", riding " << riding;
}
} // namespace

TEST(Veep, ConstructionAndVisits) {
	Veep veep(3);
	EXPECT_EQ(veep.regionVisits.getNumCells(), 3);
	EXPECT_EQ(veep.getTimesBarnstormedIn(2), 0);
	EXPECT_EQ(veep.spareInt1, 5);
	EXPECT_EQ(veep.spareInt2, 5);
	EXPECT_FALSE(veep.activity);
	ErrorBoxCapture boxes;
	EXPECT_EQ(veep.getTimesBarnstormedIn(3), 0);
	EXPECT_EQ(boxes.count(), 1u) << "a region outside the visits is reported";
}

TEST(Veep, SaveLoadRoundTripWithAndWithoutActivity) {
	for (bool withActivity : {false, true}) {
		Veep veep = builtVeep();
		if (withActivity) {
			veep.activity = std::make_unique<Activity>();
			veep.activity->name = "Barnstorming Veep";
			veep.activity->cpCost = 2;
		}
		veep.regionVisits.setValue(1, 4);
		LineList lines{"before"};
		veep.save(lines);
		const size_t activityLine = 1 + (1 + 3 + 4) + 3 + 5 + 5;
		ASSERT_LT(activityLine, lines.size());
		EXPECT_EQ(lines[activityLine] == "NULL", !withActivity);
		lines.push_back("after");
		Veep loaded;
		EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1) << withActivity;
		EXPECT_TRUE(loaded == veep) << withActivity;
		EXPECT_EQ(loaded.getTimesBarnstormedIn(1), 4);
		EXPECT_EQ(static_cast<bool>(loaded.activity), withActivity);

		SCOPED_TRACE(withActivity ? "with an activity" : "without an activity");
		expectEveryTruncationFails(LineList(lines.begin() + 1, lines.end() - 1),
		                           [](const LineList& cut, int at) { return Veep().load(cut, at); });
	}
}

TEST(Veep, RegionsOutsideItsVisitsFailTheLoad) {
	LineList lines;
	builtVeep().save(lines);
	// Three visit cells: the count on line 0, then the regions on lines 8 (home), 12 (current), 13 (next).
	const auto load = [](const LineList& l, int i) { return Veep().load(l, i); };
	ASSERT_EQ(lines[8], "2");
	for (int line : {8, 12, 13})
		for (const char* region : {"3", "-1"})
			expectEditFailsAtItsLine(lines, line, region, load);
	LineList wideVisits = lines;
	wideVisits[0] = "71";
	wideVisits.insert(wideVisits.begin() + 1, 68, "0");
	expectLoadFailsAt(wideVisits, 0, load, "visits over 71 regions");
}

// The second campaigner's figures hold to what the game gives them: visits counted one a day, the
// where mode and the spare figures as a new one holds them (nothing moves them), and the running-mate
// file's bonuses as it gives them, which the game only stores.
TEST(Veep, TheSavedFiguresHoldToTheRangesTheGameGivesThem) {
	LineList lines;
	builtVeep().save(lines);
	// Three visit cells (lines 0..7), the home region, two names, the where mode, two regions, two
	// spare figures, five more, "NULL" for no activity, seven bonuses and a last spare figure.
	ASSERT_EQ(lines[21], "NULL");
	ASSERT_EQ(lines.size(), 30u);
	const LineRange ranges[] = {
	    {"visits", 1, 0, 1000000},
	    {"where mode", 11, 0, 0},
	    {"spare figure", 14, 5, 5},
	    {"spare figure", 15, 5, 5},
	    {"spare figure", 16, 0, 0},
	    {"spare figure", 20, 0, 0},
	    {"running-mate bonus", 22, INT_MIN, INT_MAX},
	    {"running-mate bonus", 28, INT_MIN, INT_MAX},
	    {"spare figure", 29, 0, 0},
	};
	expectLineRanges(lines, ranges, [](const LineList& l, int i) { return Veep().load(l, i); });
}

TEST(RegionInfo, OfficeFootSoldiersAndRidingChecks) {
	ErrorBoxCapture boxes;
	RegionInfo info;
	EXPECT_EQ(info.getSeatCount(), 0);
	EXPECT_EQ(info.getOffice().getMaxLevel(), 4);
	EXPECT_EQ(info.getOffice().getLevelNames(),
	          (LineList{"None", "Outpost", "War-room", "Comm Center", "Headquarters"}));
	EXPECT_FALSE(info.getOffice().isActive());
	EXPECT_EQ(info.getActivityBonus(), 0);
	EXPECT_EQ(info.getNumFootSoldiers(), 0);

	info.createFootSoldierBoxes(3);
	info.getFootSoldiersBox(0)->addFootSoldier();
	info.getFootSoldiersBox(2)->addFootSoldier();
	info.getFootSoldiersBox(2)->addFootSoldier();
	EXPECT_EQ(info.getNumFootSoldiers(), 3);
	EXPECT_EQ(boxes.count(), 0u);

	EXPECT_EQ(info.getFootSoldiersBox(3), nullptr);
	EXPECT_EQ(info.getFootSoldiersBox(-1), nullptr);
	RegionInfo tooMany;
	tooMany.createFootSoldierBoxes(671);
	EXPECT_EQ(tooMany.getSeatCount(), 0);
	ASSERT_EQ(boxes.count(), 3u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in RegionInfo::getFootSoldiersBox");
	EXPECT_EQ(boxes.boxes()[2].title, "error in RegionInfo::createFootSoldierBoxes");
}

TEST(RegionInfo, SaveLoadRoundTripAndDamage) {
	RegionInfo countryWide;
	LineList lines;
	countryWide.save(lines);
	ASSERT_GE(lines.size(), 2u);
	EXPECT_EQ(lines[lines.size() - 1], "0");
	EXPECT_EQ(lines[lines.size() - 2], "0");
	RegionInfo loadedCountry;
	loadedCountry.createFootSoldierBoxes(2);
	EXPECT_EQ(loadedCountry.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loadedCountry, countryWide) << "the country-wide record has no boxes";

	RegionInfo info;
	info.createFootSoldierBoxes(2);
	info.getFootSoldiersBox(1)->addFootSoldier();
	info.getFootSoldiersBox(1)->cycleFootSoldierTask(0);
	lines = {"before"};
	info.save(lines);
	lines.push_back("after");
	RegionInfo loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, info);
	EXPECT_EQ(loaded.getFootSoldiersBox(1)->getFootSoldierTaskString(0), "Fundraising");

	const size_t firstCount = 1 + 26 + 3;
	ASSERT_EQ(lines[firstCount], "2");
	struct Damage {
		const char* name;
		size_t line;
		const char* text;
	};
	const Damage damages[] = {{"counts differ", firstCount + 1, "1"},
	                          {"counts differ the other way", firstCount, "3"},
	                          {"more ridings than the table", firstCount, "671"},
	                          {"negative ridings", firstCount + 1, "-2"}};
	for (const Damage& d : damages) {
		LineList bad = lines;
		bad[d.line] = d.text;
		RegionInfo damaged;
		try {
			damaged.load(bad, 1);
			ADD_FAILURE() << d.name;
		} catch (const FileError& e) {
			EXPECT_TRUE(e.line() == static_cast<int>(firstCount) ||
			            e.line() == static_cast<int>(firstCount + 1))
			    << d.name;
		}
	}
	expectEveryTruncationFails(LineList(lines.begin() + 1, lines.end() - 1),
	                           [](const LineList& cut, int at) { return RegionInfo().load(cut, at); });

	// The activity bonus is added into the power of every activity in the region.
	LineList plain;
	info.save(plain);
	ASSERT_EQ(plain[27], "0");
	expectEditFailsAtItsLine(plain, 27, "2000000000",
	                         [](const LineList& l, int i) { return RegionInfo().load(l, i); });
}

// The daily steps read each riding's foot soldiers from the region's own table, not from the boxes:
// every way a box changes, is copied, moved or loaded must leave that table at what the boxes hold.
TEST(RegionInfo, TheCountsTheDayReadsFollowEveryChangeOfTheBoxes) {
	ErrorBoxCapture boxes;
	RegionInfo info;
	info.createFootSoldierBoxes(4);
	expectCountsMatchBoxes(info, "new boxes");
	info.getFootSoldiersBox(1)->addFootSoldier();
	info.getFootSoldiersBox(3)->addFootSoldier(FootSoldier(4));
	info.getFootSoldiersBox(3)->addFootSoldier();
	EXPECT_EQ(info.getFootSoldierCounts()[3], 2);
	expectCountsMatchBoxes(info, "added");

	// A box copied out stands on its own; one assigned in brings its count along.
	FootSoldiersBox loose = *info.getFootSoldiersBox(3);
	loose.addFootSoldier();
	EXPECT_EQ(info.getFootSoldierCounts()[3], 2);
	*info.getFootSoldiersBox(0) = loose;
	EXPECT_EQ(info.getFootSoldierCounts()[0], 3);
	*info.getFootSoldiersBox(3) = FootSoldiersBox();
	EXPECT_EQ(info.getFootSoldierCounts()[3], 0);
	expectCountsMatchBoxes(info, "assigned");

	// Copies and moves each keep counts of their own boxes.
	RegionInfo copy = info;
	copy.getFootSoldiersBox(1)->addFootSoldier();
	EXPECT_EQ(info.getFootSoldierCounts()[1], 1);
	EXPECT_EQ(copy.getFootSoldierCounts()[1], 2);
	RegionInfo assigned;
	assigned = copy;
	assigned.getFootSoldiersBox(2)->addFootSoldier();
	EXPECT_EQ(copy.getFootSoldierCounts()[2], 0);
	RegionInfo moved = std::move(assigned);
	moved.getFootSoldiersBox(2)->addFootSoldier();
	EXPECT_EQ(moved.getFootSoldierCounts()[2], 2);
	RegionInfo moveAssigned;
	moveAssigned = std::move(moved);
	moveAssigned.getFootSoldiersBox(0)->addFootSoldier();
	EXPECT_EQ(moveAssigned.getFootSoldierCounts()[0], 4);
	for (const RegionInfo* each : {&info, &copy, &moveAssigned})
		expectCountsMatchBoxes(*each, "copied and moved");
	// A player's records live in a vector that moves them as it grows.
	std::vector<RegionInfo> regions(1, info);
	for (int more = 0; more < 20; ++more)
		regions.push_back(copy);
	regions[0].getFootSoldiersBox(1)->addFootSoldier();
	regions[20].getFootSoldiersBox(1)->addFootSoldier();
	EXPECT_EQ(regions[0].getFootSoldierCounts()[1], 2);
	EXPECT_EQ(regions[20].getFootSoldierCounts()[1], 3);
	for (const RegionInfo& region : regions)
		expectCountsMatchBoxes(region, "grown");

	// A load counts what it reads, also where a damaged soldier stops it part way through a box.
	LineList lines;
	copy.save(lines);
	RegionInfo loaded;
	loaded.createFootSoldierBoxes(6);
	loaded.getFootSoldiersBox(5)->addFootSoldier();
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, copy);
	expectCountsMatchBoxes(loaded, "loaded");
	// The office's 26 lines and five numbers, then the first box: its count and its soldiers' six
	// lines each; its third soldier's last line.
	ASSERT_EQ(lines[31], "3");
	lines[31 + 1 + 2 * 6 + 5] = "three";
	RegionInfo damaged;
	EXPECT_THROW(damaged.load(lines, 0), FileError);
	EXPECT_EQ(damaged.getFootSoldiersBox(0)->getNumFootSoldiers(), 2);
	expectCountsMatchBoxes(damaged, "half loaded");
	EXPECT_EQ(boxes.count(), 0u);
}

// Nothing in play sets a region's spare figures or its activity bonus from 0, nor starts its office.
TEST(RegionInfo, TheSavedFiguresHoldToTheRangesTheGameGivesThem) {
	RegionInfo info;
	info.createFootSoldierBoxes(2);
	expectSavedFigureRanges(info, {{0, 0, "spare"}, {0, 0, "bonus"}, {0, 0, "spare"}},
	                        [](const LineList& l, int i) { return RegionInfo().load(l, i); });
	LineList lines;
	info.save(lines);
	// The office's target on its fifth line, its top level on its first, its progress on its fourth.
	for (const auto& [line, text] : {std::pair{4, "3"}, std::pair{0, "1"}, std::pair{3, "1"}}) {
		LineList bad = lines;
		bad[static_cast<size_t>(line)] = text;
		expectLoadFailsAt(bad, line, [](const LineList& l, int i) { return RegionInfo().load(l, i); }, text);
	}
}
