// The figures of a poll's tables, its seats and the integer arrays, each held on load to the range
// the game can give it: at either end of the range a save loads, a step past either end, or an end
// of an int, is refused naming the figure's line. A loader has no way to read a save's line as a
// number without a range.

#include "foundation/Percentages.h"
#include "foundation/Poll_data.h"
#include "foundation/Rask_array.h"
#include "foundation/Save_lines.h"
#include "foundation/Seats.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Whether the lines load, and the line they are refused at (-1 when they load).
int refusedAt(const std::function<void(const SaveText&)>& load, const LineList& lines) {
	try {
		load(SaveText(lines));
	} catch (const FileError& e) {
		return e.line();
	}
	return -1;
}

// The one line of lines that holds mark.
size_t lineOf(const LineList& lines, int mark) {
	size_t found = lines.size();
	for (size_t at = 0; at < lines.size(); ++at)
		if (lines[at] == std::to_string(mark)) {
			EXPECT_EQ(found, lines.size()) << "the mark stands twice";
			found = at;
		}
	EXPECT_LT(found, lines.size());
	return found;
}

struct Figure {
	int mark;
	long long lowest;
	long long highest;
	const char* what;
};

// Each figure at its ends loads, and a step past either end or an end of an int is refused at its
// line; the other figures keep the first end of their range.
void expectRanges(const std::function<void(const SaveText&)>& load, const LineList& saved,
                  std::initializer_list<Figure> figures) {
	LineList lines = saved;
	for (const Figure& figure : figures)
		lines[lineOf(saved, figure.mark)] = std::to_string(figure.lowest);
	for (const Figure& figure : figures) {
		SCOPED_TRACE(figure.what);
		const size_t line = lineOf(saved, figure.mark);
		for (const long long loads : {figure.lowest, figure.highest}) {
			lines[line] = std::to_string(loads);
			EXPECT_EQ(refusedAt(load, lines), -1) << loads;
		}
		for (const long long past : {figure.lowest - 1, figure.highest + 1, -2147483648LL, 2147483647LL}) {
			if (past >= figure.lowest && past <= figure.highest) continue;
			lines[line] = std::to_string(past);
			EXPECT_EQ(refusedAt(load, lines), static_cast<int>(line)) << past;
		}
		lines[line] = std::to_string(figure.lowest);
	}
}

TEST(SavedRanges, PercentagesStatusesVotersAndRidingsPerRegion) {
	ErrorBoxCapture boxes;
	const int32_t voters[3] = {770001, 5000, 6000};
	const int32_t perRegion[2] = {2, 1};
	Percentages p(3, 2, 3, voters, perRegion);
	p.setRegionRating(1, 770002);
	p.setNationalRating(770003);
	LineList saved;
	p.save(saved);
	// The ridings per region stand right after the riding voters' cells.
	const size_t perRegionLine = lineOf(saved, 770001) + 3 + 1;
	ASSERT_EQ(saved[perRegionLine], "2");
	saved[perRegionLine] = "770004";
	expectRanges([](const SaveText& lines) { Percentages().load(lines, 0); }, saved,
	             {{770001, 0, INT_MAX, "riding voters"},
	              {770002, 0, 4, "region status"},
	              {770003, 0, 4, "national status"},
	              {770004, 0, 110, "ridings in a region"}});
}

TEST(SavedRanges, PollLeadersPartyOrderAndStatuses) {
	ErrorBoxCapture boxes;
	PollData poll(3, 2, 3);
	poll.setPreviousRegionLeader(1, 770001);
	poll.setPartyOrder(2, 770002);
	poll.setRegionCommentary(0, "close", 770003);
	poll.setTwoPartyCommentary(2, "far", 770004);
	LineList saved;
	poll.save(saved);
	expectRanges([](const SaveText& lines) { PollData().load(lines, 0); }, saved,
	             {{770001, -1, 15, "previous region leader"},
	              {770002, PollData::kNeverFilled, 15, "party order"},
	              {770003, 0, 4, "region status"},
	              {770004, 0, 4, "two-party status"}});
}

TEST(SavedRanges, SeatsAreCountedFirstPastThePostOnly) {
	ErrorBoxCapture boxes;
	const int32_t perRegion[2] = {3, 2};
	Seats seats(4, 5, 2, perRegion);
	LineList saved;
	seats.save(saved);
	ASSERT_EQ(saved[0], "0");
	saved[0] = "770001";
	expectRanges([](const SaveText& lines) { Seats().load(lines, 0); }, saved, {{770001, 0, 0, "seats mode"}});
}

TEST(SavedRanges, AnArraysCellsAndBoundsHoldToItsRange) {
	ErrorBoxCapture boxes;
	RASKintArray array(3);
	array.setValue(1, 770001);
	LineList saved;
	array.save(saved);
	// The lower and upper bounds follow the cells; an array without bounds saves them as 0.
	saved[4] = "770002";
	saved[5] = "770003";
	const auto byDefault = [](const SaveText& lines) { RASKintArray().load(lines, 0); };
	expectRanges(byDefault, saved,
	             {{770001, -1000000, 1000000, "cell"},
	              {770002, -1000000, 1000000, "lower bound"},
	              {770003, -1000000, 1000000, "upper bound"}});
	const auto weights = [](const SaveText& lines) {
		RASKintArray().load(lines, 0, {0, INT_MAX, "the region weight"});
	};
	expectRanges(weights, saved, {{770001, 0, INT_MAX, "weight cell"}});
	// A bound of an array whose cells lie above 0 may still be 0, the mark of no bound.
	const auto positive = [](const SaveText& lines) { RASKintArray().load(lines, 0, {1, 4, "a level"}); };
	LineList levels = {"2", "1", "4", "770001", "770002", "0", "0"};
	expectRanges(positive, levels, {{770001, 0, 4, "lower bound"}, {770002, 0, 4, "upper bound"}});
	// The count is a count.
	for (const char* count : {"-1", "67108865", "2147483647"})
		EXPECT_EQ(refusedAt(byDefault, {count, "0", "0", "0", "0", "0"}), 0) << count;
}

// A save's line is read as a number only within a range: the plain reads do not build for a save's
// lines, while a list such as a scenario file's, which its reader checks, still reads plain numbers.
template <class Lines>
concept ReadsPlainNumbers = requires(const Lines& lines) { readInt(lines, 0); };
template <class Reader>
concept ReaderReadsPlainNumbers = requires(Reader& reader) { reader.integer(); };
template <class Lines>
concept LoadsPlainTables = requires(const Lines& lines, int32_t* cells, std::vector<int32_t>& list) {
	loadIntTable(lines, 0, cells, 1, "table");
} || requires(const Lines& lines, std::vector<int32_t>& list) { loadIntVector(lines, 0, list, 1, "table"); };
static_assert(!ReadsPlainNumbers<SaveText>);
static_assert(ReadsPlainNumbers<LineList>);
static_assert(!ReaderReadsPlainNumbers<SaveLineReader>);
static_assert(!LoadsPlainTables<SaveText>);
// Nor does the save's reading of a line as any int, which only the ranged readers take, nor the
// plain conversion of a save's line as its reader gives it, while a list's line still converts.
template <class Reading>
concept ReadsUnrangedLines = requires(const SaveText& lines) { Reading::read(lines, 0); } ||
                             requires(const SaveText& lines) { Reading::readStrictly(lines, 0); };
template <class Lines>
concept ConvertsLineText = requires(const Lines& lines) { strToInt(lines[0]); };
// A reading with the same form that any code may call satisfies the test: it is the access that fails.
struct OpenReading {
	static int read(const SaveText&, int) { return 0; }
};
static_assert(ReadsUnrangedLines<OpenReading>);
static_assert(!ReadsUnrangedLines<UnrangedSaveNumber>);
static_assert(!ConvertsLineText<SaveText>);
static_assert(ConvertsLineText<LineList>);

TEST(SavedRanges, TheReaderReadsAFigureWithinItsRange) {
	const LineList lines = {"5", "6", "-7"};
	SaveLineReader reader(lines, 0);
	EXPECT_EQ(reader.integer({0, 5, "a figure"}), 5);
	try {
		reader.integer({0, 5, "a figure"});
		ADD_FAILURE() << "6 was read within 0..5";
	} catch (const FileError& e) {
		EXPECT_EQ(e.line(), 1);
		EXPECT_EQ(e.reason(), "a figure 6 is outside 0..5");
	}
}

} // namespace
