#include "foundation/Poll_data.h"

#include "foundation/Literal_forms.h"
#include "foundation/Poll_threads.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

using namespace riding_record;

namespace {
constexpr int kParties = 3;
constexpr int kRegions = 2;
const int32_t kPerRegion[kRegions] = {2, 1};
const int32_t kVoters[3] = {100, 200, 300};

RidingRecord row(std::initializer_list<std::pair<int, int>> cells) {
	RidingRecord record{};
	for (auto [cell, value] : cells)
		record[static_cast<size_t>(cell)] = value;
	return record;
}

// A snapshot filled the way a poll fills it: rows, ridings, percentages and seats.
PollData makeFilled() {
	PollData poll(kParties, kRegions, 3);
	poll.setDaysSinceLastPoll(4);
	for (int slot = 0; slot < kParties; ++slot)
		poll.setPartyOrder(slot, slot);
	// Region 0: 23.4 %, 23.5 %, 30 %; undecided 9.9 %.
	poll.setRegionRow(
	    0,
	    row({{decided(0), 200}, {leaning(0), 34}, {decided(1), 235}, {decided(2), 300}, {kUndecided, 99}}));
	// Region 1: a tie of 40 and 40.
	poll.setRegionRow(1, row({{decided(0), 400}, {decided(1), 300}, {leaning(1), 100}, {kUndecided, 150}}));
	poll.setRegionRow(2, row({{decided(2), 410}, {decided(0), 300}}));
	poll.setRegionRowChange(0, row({{decided(2), 30}, {leaning(1), -25}}));
	poll.setTwoPartyRow(2, row({{decided(0), 48}, {decided(1), 52}, {kUndecided, 7}}));
	poll.setTwoPartyRowChange(2, row({{decided(0), -2}, {decided(1), 2}}));
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kPerRegion[region]; ++riding) {
			for (int party = 0; party < kParties; ++party) {
				poll.setRidingCell(region, riding, party, 0, 10 * (party + 1) + riding);
				poll.setTwoPartyRidingCell(region, riding, party, 0, 50 - party);
			}
			poll.setRidingCell(region, riding, PollData::kRidingUndecided, 0, 7);
		}
	poll.setProjectedSeats(0, 2, 2);
	poll.setProjectedSeats(1, PollData::kTooCloseToCall, 1);
	poll.setProjectedSeatsChange(0, 2, 1);
	poll.setProjectedSeatsChange(1, 2, 1);
	poll.setPreviousRegionLeader(0, 1);
	poll.setRegionCommentary(0, "Green edge.", 1);
	poll.setTwoPartyCommentary(2, "Blue edge.", 1);

	auto percentages = std::make_unique<Percentages>(3, kRegions, kParties, kVoters, kPerRegion);
	for (int riding = 0; riding < 3; ++riding)
		percentages->setRidingDecided(riding, riding % kParties, 40);
	percentages->setRegionDecided(0, 2, 30);
	percentages->setNationalDecided(2, 41);
	percentages->setNationalUndecided(12);
	percentages->setRegionStatuses({"Red", "Blue", "Green"});
	auto second = std::make_unique<Percentages>(3, kRegions, kParties, kVoters, kPerRegion);
	second->setNationalDecided(1, 33);
	auto seats = std::make_unique<Seats>(kParties, 3, kRegions, kPerRegion);
	seats->setRidingWinners(*percentages);
	seats->setBaselineFirstPastPost(*percentages);
	poll.setPercentages1stVote(std::move(percentages));
	poll.setPercentages2ndVote(std::move(second));
	poll.setSeats(std::move(seats));
	return poll;
}
} // namespace

TEST(PollData, ANewSnapshotIsMarkedNeverFilled) {
	ErrorBoxCapture boxes;
	PollData poll(kParties, kRegions, 3);
	EXPECT_EQ(poll.getRegionRow(1)[decided(0)], PollData::kNeverFilled);
	EXPECT_EQ(poll.getRegionRowChange(kRegions)[kFixed], PollData::kNeverFilled);
	EXPECT_EQ(poll.getProjectedSeats(69, 16), PollData::kNeverFilled);
	EXPECT_EQ(poll.getPreviousRegionLeader(0), 0) << "a leader index, never the never-filled mark";
	EXPECT_EQ(poll.getPreviousRegionLeader(kRegions), 0);
	EXPECT_EQ(poll.getTwoPartyRow(0)[decided(0)], 0);
	EXPECT_EQ(poll.getRidingCell(1, 109, 16, 1), 0);
	EXPECT_EQ(poll.getRegionLeader(0), -1) << "no figure lies above -1";
	EXPECT_EQ(boxes.count(), 0u);

	EXPECT_EQ(poll.getPercentages(0), nullptr);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "percentages1stVote does not exist");
	EXPECT_EQ(boxes.boxes()[0].title, "error in PollData:getPercentages ()");
	EXPECT_EQ(poll.getPercentagesLeader(1, false, false, 0), -1);
	EXPECT_EQ(boxes.boxes()[1].text, "percentages2ndVote does not exist");
}

TEST(PollData, RegionAndNationFigures) {
	ErrorBoxCapture boxes;
	const PollData poll = makeFilled();
	EXPECT_EQ(poll.getRegionPercentage(0, 0), 23) << "234 tenths";
	EXPECT_EQ(poll.getRegionPercentage(1, 0), 24) << "235 tenths";
	EXPECT_EQ(poll.getRegionDecided(0, 0), 20);
	EXPECT_EQ(poll.getRegionLeaning(0, 0), 3);
	EXPECT_EQ(poll.getRegionUndecided(0), 9) << "99 tenths are cut, not rounded";
	EXPECT_EQ(poll.getRegionLeader(0), 2);
	EXPECT_EQ(poll.getRegionRunnerUp(0), 1);
	EXPECT_EQ(poll.getRegionMargin(2, 0), 6);
	EXPECT_EQ(poll.getRegionMargin(0, 0), -7);
	// Leader 2 gained 30 tenths, runner-up 1 lost 25: (30 + 25) x 0.1 cut.
	EXPECT_EQ(poll.getMarginChange(2, 0), 5);
	EXPECT_EQ(poll.getMarginChange(1, 0), -5);

	// A tie: the lower index leads, the other is second, both margins 0.
	EXPECT_EQ(poll.getRegionLeader(1), 0);
	EXPECT_EQ(poll.getRegionRunnerUp(1), 1);
	EXPECT_EQ(poll.getRegionLeaderPercentage(1), 40);
	EXPECT_EQ(poll.getRegionRunnerUpPercentage(1), 40);
	EXPECT_EQ(poll.getRegionMargin(0, 1), 0);
	EXPECT_EQ(poll.getRegionMargin(1, 1), 0);

	// Region index G is the nation.
	EXPECT_EQ(poll.getRegionLeader(kRegions), 2);
	EXPECT_EQ(poll.getRegionPercentage(0, kRegions), 30);
	EXPECT_EQ(poll.getTwoPartyLeader(kRegions), 1);
	EXPECT_EQ(poll.getTwoPartyLeaderPercentage(kRegions), 52);
	EXPECT_EQ(poll.getTwoPartyRunnerUpPercentage(kRegions), 48);
	EXPECT_EQ(poll.getTwoPartyMargin(0, kRegions), -4);
	EXPECT_EQ(poll.getTwoPartyUndecided(kRegions), 7);
	EXPECT_EQ(poll.getTwoPartyChange(1, kRegions), 2);
	EXPECT_EQ(poll.getTwoPartyMarginChange(1, kRegions), 4);
	EXPECT_EQ(poll.getNationalProjectedSeatsChange(2, kRegions), 2);
	EXPECT_EQ(poll.getNationalProjectedSeatsChange(2, 1), 1);
	EXPECT_EQ(boxes.count(), 0u);

	// Beyond the nation nothing is read.
	EXPECT_EQ(poll.getRegionPercentage(0, kRegions + 1), 0);
	EXPECT_EQ(poll.getRegionLeader(-1), -1);
	EXPECT_EQ(poll.getRegionDecided(kParties, 0), 0);
	EXPECT_EQ(boxes.count(), 3u);
}

// A party's standing weighs its margin against the undecided: a lead wider than twice the
// undecided is safe, a gap wider than half of them lost; otherwise the margin alone decides.
TEST(PollData, RegionStandingWeighsTheMarginAgainstTheUndecided) {
	struct Case {
		int own, other, undecided, standing;
	};
	const Case cases[] = {
	    {30, 24, 2, 4},  // margin 6, undecided 2: safe
	    {30, 24, 3, 3},  // margin 6, undecided 3: ahead
	    {50, 30, 30, 4}, // margin 20 with many undecided: still safe
	    {25, 30, 9, 0},  // gap 5, half of 9 undecided cut to 4: lost
	    {25, 30, 10, 2}, // gap 5, half the undecided 5: open
	    {24, 30, 20, 1}, // gap 6 with many undecided: behind
	    {20, 36, 40, 0}, // gap 16: lost
	    {30, 30, 0, 2},  // a tie
	};
	for (const Case& c : cases) {
		PollData poll(2, 1, 1);
		poll.setRegionRow(0, row({{decided(0), 10 * c.own}, {decided(1), 10 * c.other}, {kUndecided, 10 * c.undecided}}));
		EXPECT_EQ(poll.getRegionStanding(0, 0), c.standing) << c.own << " to " << c.other << ", " << c.undecided;
	}
}

TEST(PollData, RidingFiguresAndDelegatedQueries) {
	ErrorBoxCapture boxes;
	const PollData poll = makeFilled();
	// Riding 1 of region 0: 11, 21, 31.
	EXPECT_EQ(poll.getRidingPercentage(1, 0, 1), 21);
	EXPECT_EQ(poll.getRidingDecided(2, 0, 1), 31);
	EXPECT_EQ(poll.getRidingLeaning(2, 0, 1), 0);
	EXPECT_EQ(poll.getRidingUndecided(0, 1), 7);
	EXPECT_EQ(poll.getRidingLeader(0, 1), 2);
	EXPECT_EQ(poll.getRidingLeaderPercentage(0, 1), 31);
	EXPECT_EQ(poll.getRidingRunnerUpPercentage(0, 1), 21);
	EXPECT_EQ(poll.getRidingMargin(0, 0, 1), -20);
	EXPECT_EQ(poll.getTwoPartyRidingLeader(1, 0), 0);
	EXPECT_EQ(poll.getTwoPartyRidingMargin(0, 1, 0), 1);
	EXPECT_EQ(poll.getTwoPartyRidingPercentage(2, 1, 0), 48);

	EXPECT_EQ(poll.getPercentage(0, false, false, 0, false, 2), 41);
	EXPECT_EQ(poll.getPercentage(0, true, false, 2, false, 2), 40);
	EXPECT_EQ(poll.getPercentage(0, false, false, 0, true, 0), 12);
	EXPECT_EQ(poll.getPercentage(1, false, false, 0, false, 1), 33);
	EXPECT_EQ(poll.getPercentagesLeader(0, false, true, 0), 2);
	EXPECT_EQ(poll.getPercentagesLeaderTotal(0, false, true, 0), 30);
	EXPECT_EQ(poll.getRegionStatus(0, false, true, 0), 4);
	EXPECT_EQ(poll.getRegionStatus_AS(0, false, true, 0), "This is Green country.");
	EXPECT_EQ(boxes.count(), 0u);

	// An unknown mode falls back on the first vote; a status asked of a riding on region 0.
	EXPECT_EQ(poll.getPercentage(2, false, false, 0, false, 2), 41);
	EXPECT_EQ(poll.getRegionStatus(0, true, false, 1), 4);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "Unknown percentagesMode");
	EXPECT_EQ(boxes.boxes()[0].title, "error in PollData:getPercentage ()");
	EXPECT_EQ(boxes.boxes()[1].text, "This function is currently only for regions");
	EXPECT_EQ(boxes.boxes()[1].title, "error in PollData:getRegionStatus ()");
}

TEST(PollData, CompetitorScore) {
	const PollData poll = makeFilled();
	EXPECT_EQ(poll.getCompetitorScore(0, nullptr, 2), 100);
	EXPECT_EQ(poll.getCompetitorScore(0, nullptr, 1), 50);
	// Party 1 is second in region 0 and second in region 1 (the tie): (1 + 1) x 50 / 2.
	const int32_t both[kRegions] = {1, 1};
	EXPECT_EQ(poll.getCompetitorScore(kRegions, both, 1), 50);
	// Party 0 leads region 1 and is third in region 0: 2 x 50 / 2.
	EXPECT_EQ(poll.getCompetitorScore(kRegions, both, 0), 50);
	const int32_t onlySecond[kRegions] = {0, 1};
	EXPECT_EQ(poll.getCompetitorScore(kRegions, onlySecond, 0), 100);
	// A party running in no region: no region to divide by.
	const int32_t none[kRegions] = {0, 0};
	EXPECT_EQ(poll.getCompetitorScore(kRegions, none, 0), 0);
}

TEST(PollData, CopyGivesTheTargetItsOwnPercentagesAndSeats) {
	ErrorBoxCapture boxes;
	const PollData source = makeFilled();
	PollData target(kParties, kRegions, 99);
	source.copyTo(target);
	ASSERT_NE(target.getPercentages1stVote(), nullptr);
	ASSERT_NE(target.getSeats(), nullptr);
	EXPECT_NE(target.getPercentages1stVote(), source.getPercentages1stVote());
	EXPECT_EQ(*target.getPercentages1stVote(), *source.getPercentages1stVote());
	EXPECT_EQ(*target.getPercentages2ndVote(), *source.getPercentages2ndVote());
	EXPECT_EQ(*target.getSeats(), *source.getSeats());
	EXPECT_EQ(target.getTwoPartyRow(kRegions), source.getTwoPartyRow(kRegions));
	EXPECT_EQ(target.getRidingCell(1, 0, 2, 0), 30);
	EXPECT_EQ(target.getDaysSinceLastPoll(), 4);
	EXPECT_EQ(target.getRegionCommentary(0), "Green edge.");
	EXPECT_EQ(target.getNumRidings(), 99) << "the riding total is the target's own";

	// Copying again over the target's own objects gives the same; the copy does not follow the source.
	PollData again(kParties, kRegions, 3);
	source.copyTo(again);
	source.copyTo(again);
	EXPECT_EQ(again, source);
	PollData changed = makeFilled();
	changed.copyTo(again);
	changed.setRegionRow(0, RidingRecord{});
	changed.getPercentages1stVote()->setNationalDecided(0, 99);
	EXPECT_EQ(again.getRegionPercentage(2, 0), 30);
	EXPECT_EQ(again.getPercentage(0, false, false, 0, false, 0), 0);
	EXPECT_EQ(boxes.count(), 0u);
}

// A copy shares the source's riding tables until one side writes them; whichever side writes, by
// cell or by a whole riding's cells, the other keeps what it held, in the faster and literal forms.
TEST(PollData, ACopyWrittenApartLeavesTheOtherSideAlone) {
	ErrorBoxCapture boxes;
	for (bool literal : {false, true}) {
		SCOPED_TRACE(literal ? "literal" : "faster");
		const LiteralFormsScope forms(literal);
		PollData source = makeFilled();
		PollData first(kParties, kRegions, 3), second(kParties, kRegions, 3);
		source.copyTo(first);
		source.copyTo(second);
		// Each write is the first to its table on its side, while the table is still shared.
		first.ridingCells(1, 0)[2 * 1] = 55;
		second.setRidingCell(0, 1, 2, 0, 77);
		second.twoPartyRidingCells(0, 0)[0] = 66;
		first.setTwoPartyRidingCell(1, 0, 2, 1, 3);
		first.getPercentages1stVote()->setRidingDecided(0, 0, 91);
		second.getPercentages1stVote()->ridingLeaningRow(2)[1] = 92;
		// What the source was filled with: riding cell 10 * (party + 1) + riding, two-party cell
		// 50 - party, 40 decided for party riding % 3 in riding riding, nothing leaning.
		EXPECT_EQ(source.getRidingCell(0, 1, 2, 0), 31);
		EXPECT_EQ(source.getRidingCell(1, 0, 1, 0), 20);
		EXPECT_EQ(source.getTwoPartyRidingCell(0, 0, 0, 0), 50);
		EXPECT_EQ(source.getTwoPartyRidingCell(1, 0, 2, 1), 0);
		EXPECT_EQ(source.getPercentages1stVote()->getRidingDecided(0, 0), 40);
		EXPECT_EQ(source.getPercentages1stVote()->getRidingLeaning(2, 1), 0);
		EXPECT_EQ(first.getRidingCell(0, 1, 2, 0), 31);
		EXPECT_EQ(second.getRidingCell(1, 0, 1, 0), 20);
		EXPECT_EQ(first.getTwoPartyRidingCell(0, 0, 0, 0), 50);
		EXPECT_EQ(second.getTwoPartyRidingCell(1, 0, 2, 1), 0);
		EXPECT_EQ(second.getPercentages1stVote()->getRidingDecided(0, 0), 40);
		EXPECT_EQ(first.getPercentages1stVote()->getRidingLeaning(2, 1), 0);
		// Each side reads its own writes.
		EXPECT_EQ(second.getRidingCell(0, 1, 2, 0), 77);
		EXPECT_EQ(first.getRidingCell(1, 0, 1, 0), 55);
		EXPECT_EQ(second.getTwoPartyRidingCell(0, 0, 0, 0), 66);
		EXPECT_EQ(first.getTwoPartyRidingCell(1, 0, 2, 1), 3);
		EXPECT_EQ(first.getPercentages1stVote()->getRidingDecided(0, 0), 91);
		EXPECT_EQ(second.getPercentages1stVote()->getRidingLeaning(2, 1), 92);
		// The source written after the copies: neither copy follows.
		source.setRidingCell(1, 0, 0, 1, 44);
		source.getPercentages1stVote()->setRidingLeaning(1, 2, 45);
		EXPECT_EQ(second.getRidingCell(1, 0, 0, 1), 0);
		EXPECT_EQ(first.getPercentages1stVote()->getRidingLeaning(1, 2), 0);
		EXPECT_EQ(source.getRidingCell(1, 0, 0, 1), 44);
		EXPECT_NE(first, source);
		PollData third(kParties, kRegions, 3);
		source.copyTo(third);
		EXPECT_EQ(third, source);
	}
	EXPECT_EQ(boxes.count(), 0u);
}

// A copy made at once is what copyTo makes of a never-filled snapshot, filled or not, and owns its
// percentages and seats; alike when its tables are copied side by side on several threads.
TEST(PollData, ACopyWithRidingsIsAFreshSnapshotCopiedInto) {
	ErrorBoxCapture boxes;
	for (const int ridingsPerThread : {poll_threads::ridingsPerThread(), 1}) {
		const poll_threads::RidingsPerThreadScope threads(ridingsPerThread);
		for (const PollData& source : {makeFilled(), PollData(kParties, kRegions, 3)}) {
			PollData expected(kParties, kRegions, 99);
			source.copyTo(expected);
			const std::unique_ptr<PollData> copy = source.copyWithRidings(99);
			EXPECT_EQ(*copy, expected) << ridingsPerThread << " ridings a thread";
			EXPECT_EQ(copy->getNumRidings(), 99);
			if (source.getSeats()) {
				EXPECT_NE(copy->getSeats(), source.getSeats());
				EXPECT_NE(copy->getPercentages1stVote(), source.getPercentages1stVote());
				EXPECT_NE(copy->getPercentages2ndVote(), nullptr);
			}
		}
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(PollData, SaveAndLoad) {
	ErrorBoxCapture boxes;
	const PollData original = makeFilled();
	LineList lines;
	original.save(lines);
	EXPECT_EQ(lines[0], "71");
	EXPECT_EQ(lines[72], "3") << "P after the 71 previous leaders";
	EXPECT_EQ(lines[73], "2");
	PollData loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, original);
	EXPECT_EQ(loaded.getRegionStatus_AS(0, false, true, 0), "This is Green country.");

	// Never filled: no percentages or seats, saved as absent.
	const PollData unfilled(kParties, kRegions, 3);
	LineList unfilledLines;
	unfilled.save(unfilledLines);
	EXPECT_EQ(unfilledLines.back(), "NULL");
	PollData unfilledLoaded;
	EXPECT_EQ(unfilledLoaded.load(unfilledLines, 0), static_cast<int>(unfilledLines.size()));
	EXPECT_EQ(unfilledLoaded, unfilled);
	EXPECT_EQ(boxes.count(), 0u);

	ASSERT_EQ(lines[93], "71") << "the region rows follow the 16 places of the party order";
	ASSERT_EQ(lines[94], std::to_string(riding_record::kCells));
	ASSERT_EQ(lines[93 + 2 * (1 + 71 * (riding_record::kCells + 1))], "71")
	    << "the reserved reals follow the changes";
	struct Damage {
		int line;
		const char* value;
	};
	const Damage damages[] = {
	    {0, "70"},          // the previous leaders are 71
	    {73, "71"},         // more regions than the tables hold
	    {72, "17"},         // more parties than the tables hold
	    {76, "15"},         // the party order is 16
	    {95, "2147483647"}, // the first region row's first figure, too large to sum
	    {95 + 71 * (riding_record::kCells + 1) + 1, "-2147483648"}, // the same of the row changes
	    {93 + 2 * (1 + 71 * (riding_record::kCells + 1)) + 2,
	     "1e39"}, // the first reserved real, beyond a float
	};
	for (const Damage& d : damages) {
		LineList damaged = lines;
		damaged[static_cast<size_t>(d.line)] = d.value;
		EXPECT_THROW(PollData().load(damaged, 0), FileError) << "line " << d.line;
	}
	// A riding value beyond 16 bits: the riding table opens with G, "110" and "34".
	size_t firstRidingValue = 0;
	for (size_t i = 0; i + 3 < lines.size() && firstRidingValue == 0; ++i)
		if (lines[i] == "2" && lines[i + 1] == "110" && lines[i + 2] == "34") firstRidingValue = i + 3;
	ASSERT_NE(firstRidingValue, 0u);
	LineList tooWide = lines;
	tooWide[firstRidingValue] = "40000";
	EXPECT_THROW(PollData().load(tooWide, 0), FileError);
	// A file cut short anywhere.
	for (size_t keep : {size_t{0}, size_t{500}, lines.size() / 2, lines.size() - 1}) {
		LineList cut(lines.begin(), lines.begin() + static_cast<long>(keep));
		EXPECT_THROW(PollData().load(cut, 0), FileError) << "cut to " << keep;
	}
}
