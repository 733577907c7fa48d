/*
 * Checks how a table of poll percentages ranks parties, rates races, records changes, refuses bad
 * input and survives saving and copying. Small sets of three ridings, two regions and three
 * parties are built by the helpers, changed through setters and read back at riding, region or
 * national level, which two flags and an index select. Figures go in before changes and statuses
 * are taken from them. A capture of error boxes, held for the length of a test, shows which calls
 * were refused.
 */
#include "foundation/Percentages.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

namespace {
// Three ridings in two regions (two and one), three parties.
const int32_t kVoters[3] = {5000, 6000, 7000};
// Ridings are numbered straight through the regions, so region 0 holds ridings 0 and 1 and region
// 1 starts at riding 2.
const int32_t kPerRegion[2] = {2, 1};

Percentages makeSmall() {
	return Percentages(3, 2, 3, kVoters, kPerRegion);
}

// Every figure distinct, so a table read from the wrong place shows.
Percentages makeFilled() {
	Percentages p = makeSmall();
	for (int party = 0; party < 3; ++party) {
		for (int riding = 0; riding < 3; ++riding) {
			p.setRidingDecided(riding, party, 10 * riding + party);
			p.setRidingLeaning(riding, party, 5 + riding + party);
		}
		for (int region = 0; region < 2; ++region) {
			p.setRegionDecided(region, party, 20 + 3 * region + party);
			p.setRegionLeaning(region, party, 4 + party);
			p.setRegionTotalChange(region, party, party - region);
		}
		// Decided plus leaning is (30 - party) + party = 30 for every party, so the nation is a
		// tie; the loaded status text relies on that.
		p.setNationalDecided(party, 30 - party);
		p.setNationalLeaning(party, party);
		p.setNationalTotalChange(party, 2 * party - 1);
	}
	for (int riding = 0; riding < 3; ++riding)
		p.setRidingUndecided(riding, 11 + riding);
	p.setRegionUndecided(0, 12);
	p.setRegionUndecided(1, 13);
	p.setRegionUndecidedChange(1, -4);
	p.setNationalUndecided(14);
	p.setNationalUndecidedChange(3);
	// Statuses come last because they are worked out from the figures set above.
	p.setRegionStatuses({"Red", "Blue", "Green"});
	p.setNationalStatus({"Red", "Blue", "Green"});
	return p;
}
} // namespace

TEST(Percentages, RaceRatingByMargin) {
	struct Case {
		int margin;
		int status;
		const char* commentary;
	};
	// The margins stand on both sides of each step: 20/19, 11/10, 8/7 and 3/2. Status and wording
	// do not step together: 10 drops the status from 3 to 2 while the text stays "Red solid." down
	// to 8.
	const Case cases[] = {
	    {25, 4, "This is Red country."},
	    {20, 4, "This is Red country."},
	    {19, 3, "Red solid."},
	    {11, 3, "Red solid."},
	    {10, 2, "Red solid."},
	    {8, 2, "Red solid."},
	    {7, 1, "Red edge."},
	    {3, 1, "Red edge."},
	    {2, 0, "Red vs. Blue tie!"},
	    {0, 0, "Red vs. Blue tie!"},
	};
	for (const Case& c : cases) {
		Percentages::RaceRating rating = Percentages::rateRace(c.margin, "Red", "Blue");
		EXPECT_EQ(rating.status, c.status) << "margin " << c.margin;
		EXPECT_EQ(rating.commentary, c.commentary) << "margin " << c.margin;
	}
}

TEST(Percentages, LeaderRunnerUpAndMarginAtEveryLevel) {
	ErrorBoxCapture boxes;
	Percentages p = makeSmall();
	EXPECT_EQ(p.getLeader(false, false, 0), 0) << "a fresh set ranks party 0 first";
	EXPECT_EQ(p.getRunnerUp(false, true, 1), 1);

	// Riding 1: totals 30, 45, 45 -> the tie goes to the lower index, margin 0.
	p.setRidingDecided(1, 0, 30);
	p.setRidingDecided(1, 1, 40);
	p.setRidingLeaning(1, 1, 5);
	p.setRidingDecided(1, 2, 45);
	// Ranking goes by decided plus leaning. Party 1 has 40 + 5 = 45, level with party 2; by
	// decided alone party 2 would lead.
	EXPECT_EQ(p.getLeader(true, false, 1), 1);
	EXPECT_EQ(p.getRunnerUp(true, false, 1), 2);
	EXPECT_EQ(p.getLeaderMargin(true, false, 1), 0);
	EXPECT_EQ(p.getRidingPercentage(1, 1), 45);

	// Region 1: 50 against 35 is a clear lead; 49 against 35 is not.
	p.setRegionDecided(1, 2, 50);
	p.setRegionDecided(1, 0, 35);
	// A margin of 50 - 35 = 15 is just enough; 14 below gives -1, meaning no clear leader.
	EXPECT_EQ(p.getClearLeader(false, true, 1), 2);
	EXPECT_EQ(p.getLeaderTotal(false, true, 1), 50);
	EXPECT_EQ(p.getRunnerUpTotal(false, true, 1), 35);
	p.setRegionDecided(1, 2, 49);
	EXPECT_EQ(p.getClearLeader(false, true, 1), -1);

	// The nation ignores the index; values are cut toward zero.
	p.setNationalDecided(0, 23.9);
	p.setNationalLeaning(0, -0.5);
	p.setNationalDecided(1, 24);
	EXPECT_EQ(p.getNationalDecided(0), 23);
	EXPECT_EQ(p.getNationalLeaning(0), 0);
	// The cut decides the lead: 23.9 counts as 23, behind 24. Rounded up it would tie, and party 0
	// would win on its lower index.
	EXPECT_EQ(p.getLeader(false, false, 99), 1);
	EXPECT_EQ(p.getPercentageTotal(false, false, 5, 1), 24);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(Percentages, ChangesAndThePreviousRace) {
	ErrorBoxCapture boxes;
	Percentages before = makeSmall();
	before.setRegionDecided(0, 0, 35);
	before.setRegionDecided(0, 1, 35);
	before.setRegionUndecided(0, 20);
	before.setNationalDecided(2, 10);
	Percentages now = makeSmall();
	now.setRegionDecided(0, 0, 40);
	now.setRegionDecided(0, 1, 30);
	now.setRegionUndecided(0, 18);
	now.setNationalDecided(2, 4);
	// Changes are now minus before, so both sets need their figures first: 40 - 35 = 5 and 18 - 20
	// = -2.
	now.setChanges(before);
	EXPECT_EQ(now.getRegionTotalChange(0, 0), 5);
	EXPECT_EQ(now.getRegionTotalChange(0, 1), -5);
	EXPECT_EQ(now.getPercentageUndecidedChange(false, true, 0), -2);
	EXPECT_EQ(now.getPercentageTotalChange(false, false, 0, 2), -6);
	// Before: 35 and 35, a tie -> the previous margin is 0 and the previous status 0.
	EXPECT_EQ(now.getPreviousLeader(false, true, 0), 0);
	EXPECT_EQ(now.getPreviousRunnerUp(false, true, 0), 1);
	EXPECT_EQ(now.getPreviousRegionRating(0), 0);
	now.setRegionStatuses({"Red", "Blue", "Green"});
	// The margin is 40 - 30 = 10, the top of status 2. Region 1 has no figures, so its margin of 0
	// reads as a tie.
	EXPECT_EQ(now.getRegionRating(0), 2);
	EXPECT_EQ(now.getRegionStatusText(0), "Red solid.");
	EXPECT_EQ(now.getRegionStatusText(1), "Red vs. Blue tie!");
	EXPECT_EQ(boxes.count(), 0u);

	// Ridings keep no change.
	EXPECT_EQ(now.getPercentageTotalChange(true, false, 0, 0), 0);
	EXPECT_EQ(now.getPercentageUndecidedChange(true, false, 0), 0);
	// An assertion rather than an expectation, since the lines below index into the boxes.
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "Constituencies not supported for this function yet");
	EXPECT_EQ(boxes.boxes()[0].title, "Percentages::getPercentageTotalChange ()");
	EXPECT_EQ(boxes.boxes()[1].title, "Percentages::getPercentageUndecidedChange ()");
}

TEST(Percentages, ALonePartyAndBadIndexesStayInsideTheTables) {
	ErrorBoxCapture boxes;
	Percentages alone(1, 1, 1, kVoters, kPerRegion);
	alone.setRegionDecided(0, 0, 12);
	alone.setRegionStatuses({"Red"});
	// With nobody second, the index is -1 and the total 0, so the margin is 12 - 0 = 12, which
	// rates 3.
	EXPECT_EQ(alone.getRunnerUp(false, true, 0), -1);
	EXPECT_EQ(alone.getRunnerUpTotal(false, true, 0), 0);
	EXPECT_EQ(alone.getRegionRating(0), 3);
	EXPECT_EQ(alone.getRegionStatusText(0), "Red solid.");
	// An empty name list is accepted without an error box; the tie text just has blanks for both
	// names.
	alone.setNationalStatus({});
	EXPECT_EQ(alone.getNationalStatusText(), " vs.  tie!");
	EXPECT_EQ(boxes.count(), 0u);

	Percentages p = makeFilled();
	const Percentages untouched = p;
	p.setRidingDecided(3, 0, 50);
	p.setRegionLeaning(0, 3, 50);
	p.setRegionUndecided(-1, 50);
	EXPECT_EQ(p, untouched);
	EXPECT_EQ(p.getRidingDecided(3, 0), 0);
	EXPECT_EQ(p.getPercentageTotal(true, false, 7, 0), 0);
	EXPECT_EQ(p.getLeader(false, true, 2), -1);
	EXPECT_EQ(p.getRegionStatusText(2), "");
	// One box for each refused call: three setters, then four getters.
	EXPECT_EQ(boxes.count(), 7u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in Percentages::setRidingDecided");

	// Each size over its limit is cut to the limit and reported once, taking the count from 7 to
	// 10. Null tables add no box.
	Percentages tooBig(Percentages::kMaxRidings + 1, 71, 17, nullptr, nullptr);
	EXPECT_EQ(tooBig.getNumRidings(), Percentages::kMaxRidings);
	EXPECT_EQ(tooBig.getNumRegions(), 70);
	EXPECT_EQ(tooBig.getNumPlayers(), 16);
	EXPECT_EQ(boxes.count(), 10u);
}

TEST(Percentages, SaveLoadAndCopy) {
	ErrorBoxCapture boxes;
	const Percentages original = makeFilled();
	// The line in front and the one added behind show that loading starts at the given index and
	// returns the index just past its own last line.
	LineList lines{"before"};
	original.save(lines);
	// R, G, P, then the riding decided table with its count.
	EXPECT_EQ(lines[1], "3");
	EXPECT_EQ(lines[2], "2");
	EXPECT_EQ(lines[3], "3");
	// The count covers 3 ridings times 3 parties.
	EXPECT_EQ(lines[4], "9");
	lines.push_back("after");

	Percentages loaded;
	EXPECT_EQ(loaded.load(lines, 1), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, original);
	EXPECT_EQ(loaded.getRidingVoters()[2], 7000);
	EXPECT_EQ(loaded.getFirstRidingOfRegion(1), 2);
	EXPECT_EQ(loaded.getNationalStatusText(), "Red vs. Blue tie!");

	Percentages copy = makeSmall();
	original.copyTo(copy);
	EXPECT_EQ(copy, original);
	Percentages otherSize(2, 2, 3, kVoters, kPerRegion);
	original.copyTo(otherSize);
	// The source holds 10 * 1 + 1 = 11 here, so 0 shows that nothing was copied.
	EXPECT_EQ(otherSize.getRidingDecided(1, 1), 0) << "a copy of other sizes is refused";
	EXPECT_EQ(boxes.count(), 1u);

	// Saved without a line in front, so each index is one lower than above: the decided count is
	// now at 3.
	LineList saved;
	original.save(saved);
	expectEveryTruncationFails(saved,
	                           [](const LineList& cut, int at) { return Percentages().load(cut, at); });
	LineList wrongCount = saved;
	wrongCount[3] = "8";
	EXPECT_THROW(Percentages().load(wrongCount, 0), FileError);
	LineList tooManyRegions = saved;
	tooManyRegions[1] = "71";
	EXPECT_THROW(Percentages().load(tooManyRegions, 0), FileError);

	// Figures are summed and differenced when ranked, so one no poll could give is refused.
	ASSERT_EQ(saved[23], "3") << "the riding undecided table follows decided and leaning";
	for (auto [line, value] : {std::pair{4, "2147483647"}, std::pair{24, "-2147483648"}})
		expectEditFailsAtItsLine(saved, line, value,
		                         [](const LineList& l, int i) { return Percentages().load(l, i); });
}
