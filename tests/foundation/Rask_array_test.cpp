#include "foundation/Rask_array.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

namespace {
std::vector<int> cellsOf(const RASKintArray& a) {
	std::vector<int> v;
	for (int i = 0; i < a.getNumCells(); ++i)
		v.push_back(a.getCells()[i]);
	return v;
}
} // namespace

TEST(RASKintArray, ConstructionAndClamping) {
	ErrorBoxCapture boxes;
	RASKintArray bounded(3, {true, true, 1, 5});
	EXPECT_EQ(cellsOf(bounded), (std::vector<int>{1, 1, 1}));
	EXPECT_TRUE(bounded.setValue(0, 9));
	EXPECT_EQ(bounded.getValue(0), 5);
	EXPECT_TRUE(bounded.incrementValue(1, -7));
	EXPECT_EQ(bounded.getValue(1), 1);

	RASKintArray onlyMax(3, {false, true, 0, -2});
	EXPECT_EQ(cellsOf(onlyMax), (std::vector<int>{0, 0, 0})) << "construction does not clamp";
	onlyMax.setValue(2, 1);
	EXPECT_EQ(onlyMax.getValue(2), -2);

	RASKintArray crossed(1, {true, true, 10, 4});
	crossed.setValue(0, 7);
	EXPECT_EQ(crossed.getValue(0), 4) << "with min > max a written cell ends at max";
	EXPECT_EQ(boxes.count(), 0u);
}

TEST(RASKintArray, OutOfBoundsReportsAndFallsBack) {
	struct Case {
		const char* name;
		std::function<bool(RASKintArray&)> call;
		const char* caller;
	};
	const Case cases[] = {
	    {"read below", [](RASKintArray& a) { return a.getValue(-1) == 0; }, "RASKintArray::getValue"},
	    {"read past end", [](RASKintArray& a) { return a.getValue(2) == 0; }, "RASKintArray::getValue"},
	    {"write past end", [](RASKintArray& a) { return !a.setValue(2, 1); }, "RASKintArray::setValue"},
	    {"increment below", [](RASKintArray& a) { return !a.incrementValue(-5, 1); },
	     "RASKintArray::incrementValue"},
	};
	for (const Case& c : cases) {
		ErrorBoxCapture boxes;
		RASKintArray a(2);
		a.setValue(0, 7);
		a.setValue(1, -3);
		EXPECT_TRUE(c.call(a)) << c.name;
		ASSERT_EQ(boxes.count(), 1u) << c.name;
		EXPECT_EQ(boxes.boxes()[0].text, c.caller) << c.name;
		EXPECT_EQ(boxes.boxes()[0].title, "error in RASKintArray::isNumCellWithinBounds") << c.name;
		EXPECT_EQ(cellsOf(a), (std::vector<int>{7, -3})) << c.name << " changed a cell";
	}
}

TEST(RASKintArray, EmptyArrayAndBadSizes) {
	ErrorBoxCapture boxes;
	RASKintArray empty(0);
	EXPECT_TRUE(empty.setAllValues(4));
	EXPECT_EQ(boxes.count(), 0u);

	RASKintArray negative(-1);
	EXPECT_EQ(negative.getNumCells(), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "couldn't allocate memory for array");
	EXPECT_EQ(boxes.boxes()[0].title, "error in RASKintArray::RASKintArray");
}

// The cells in order into a plain buffer, and nothing past them.
TEST(RASKintArray, CopiesItsCellsToABuffer) {
	RASKintArray a(3);
	a.setValue(0, 4);
	a.setValue(1, -9);
	a.setValue(2, 70);
	int32_t buffer[4] = {1, 1, 1, 1};
	a.copyCellsTo(buffer);
	EXPECT_EQ(std::vector<int32_t>(buffer, buffer + 4), (std::vector<int32_t>{4, -9, 70, 1}));
}

TEST(RASKintArray, SavesAndLoadsInOrder) {
	RASKintArray a(2);
	a.setValue(0, 7);
	a.setValue(1, -3);
	LineList lines;
	a.save(lines);
	EXPECT_EQ(lines, (LineList{"2", "7", "-3", "0", "0", "0", "0"}));

	LineList padded(10, "x");
	padded.insert(padded.end(), lines.begin(), lines.end());
	RASKintArray loaded;
	EXPECT_EQ(loaded.load(padded, 10), 17);
	EXPECT_EQ(loaded, a);

	RASKintArray bounded(3, {true, true, -4, 9});
	bounded.setValue(2, 100);
	LineList boundedLines;
	bounded.save(boundedLines);
	RASKintArray reloaded(5); // loading over cells replaces them
	reloaded.load(boundedLines, 0, RASKintArray::kSavedCell, {true, true, -4, 9});
	EXPECT_EQ(reloaded, bounded);
}

// A bound clamps every later write, so the load takes only the bounds the game gives the array: a
// bound moved, switched off or switched on where the game makes none is refused at its line.
TEST(RASKintArray, LoadTakesOnlyTheBoundsTheGameGives) {
	const RASKintArray::Bounds upperOnly{false, true, 0, 9};
	const RASKintArray::Bounds both{true, true, -4, 9};
	// The lines are the count, one cell, the lower and upper bounds and their two flags.
	const struct {
		int line;
		const char* value;
		RASKintArray::Bounds bounds;
	} cases[] = {
	    {3, "8", upperOnly}, // the cap moved down
	    {3, "10", upperOnly}, // the cap moved up
	    {5, "0", upperOnly}, // the cap switched off
	    {4, "1", upperOnly}, // a lower bound switched on
	    {5, "1", {}},        // an array the game makes without bounds given one
	    {4, "1", {}},
	    {2, "-5", both},     // the lower bound moved
	    {2, "-3", both},
	    {4, "0", both},      // the lower bound switched off
	};
	for (const auto& c : cases) {
		LineList lines;
		RASKintArray(1, c.bounds).save(lines);
		ASSERT_EQ(lines.size(), 6u);
		EXPECT_NO_THROW(RASKintArray().load(lines, 0, RASKintArray::kSavedCell, c.bounds));
		lines[static_cast<size_t>(c.line)] = c.value;
		try {
			RASKintArray().load(lines, 0, RASKintArray::kSavedCell, c.bounds);
			ADD_FAILURE() << "line " << c.line << " = " << c.value << " was taken";
		} catch (const FileError& e) {
			EXPECT_EQ(e.line(), c.line) << c.value << ": " << e.what();
		}
	}
}

TEST(RASKintArray, LoadTrustsNoCountOrFlag) {
	const LineList cases[] = {
	    {"-1", "0", "0", "0", "0"},          // negative count
	    {"3", "1", "2", "0", "0", "0", "0"}, // one cell short of the count
	    {"1", "x", "0", "0", "0", "0"},      // not a number
	    {"2", "1"},                          // truncated
	    {"1", "4", "0", "9", "2", "1"},      // a lower-bound flag of 2
	    {"1", "4", "0", "9", "1", "-1"},     // an upper-bound flag of -1
	};
	for (const LineList& lines : cases) {
		RASKintArray a;
		EXPECT_THROW(a.load(lines, 0), FileError) << lines[0] << "/" << lines.size();
	}
}
