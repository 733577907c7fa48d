// Reading saved sections from a list held whole and from a stream that lends each section a window
// of lines: both read the same values and name the same file line when something is wrong.

#include "foundation/Rask_array.h"
#include "foundation/Save_lines.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A header line, an array far larger than the streamed reader's first window, then a small one and
// a last count.
LineList fileLines(int bigCells) {
	LineList lines{"header"};
	RASKintArray big(bigCells);
	for (int cell = 0; cell < bigCells; ++cell)
		big.setValue(cell, cell * 3 - 7);
	big.save(lines);
	RASKintArray small(3);
	small.setValue(1, 42);
	small.save(lines);
	lines.push_back("5");
	return lines;
}

// A reader over lines from line 1 on, held whole or streamed.
std::unique_ptr<SaveLineReader> makeReader(const LineList& lines, bool streamed) {
	if (!streamed) return std::make_unique<SaveLineReader>(lines, 1);
	auto next = std::make_shared<size_t>(1);
	return std::make_unique<SaveLineReader>(
	    [&lines, next](std::string& line) {
		    if (*next >= lines.size()) return false;
		    line = lines[(*next)++];
		    return true;
	    },
	    1);
}

RASKintArray readArray(SaveLineReader& reader) {
	RASKintArray array;
	reader.section([&array](const LineList& lines, int index) {
		RASKintArray loaded;
		const int next = loaded.load(lines, index);
		array = loaded;
		return next;
	});
	return array;
}

// The message of the error the reading raises, or "" when it reads to the end.
std::string readAll(const LineList& lines, bool streamed) {
	try {
		auto reader = makeReader(lines, streamed);
		const RASKintArray big = readArray(*reader);
		const RASKintArray small = readArray(*reader);
		const int last = reader->integer();
		EXPECT_TRUE(reader->atEnd());
		EXPECT_EQ(big.getNumCells(), 100000);
		EXPECT_EQ(big.getValue(99999), 99999 * 3 - 7);
		EXPECT_EQ(small.getValue(1), 42);
		EXPECT_EQ(last, 5);
		return "";
	} catch (const FileError& e) {
		return e.what();
	}
}
} // namespace

TEST(SaveLines, WholeAndStreamedReadTheSameAndNameTheSameLine) {
	const LineList good = fileLines(100000);
	struct Case {
		const char* name;
		int line;
		const char* text;
		const char* error;
	};
	const Case cases[] = {
	    {"intact", -1, "", ""},
	    {"a non-number deep in the big array", 1 + 1 + 90000, "x", "line 90003: 'x' is not a valid integer value"},
	    {"a non-number in the last count", 100000 + 6 + 8, "five", "line 100015: 'five' is not a valid integer value"},
	};
	for (const Case& c : cases) {
		LineList lines = good;
		if (c.line >= 0) lines[static_cast<size_t>(c.line)] = c.text;
		for (bool streamed : {false, true})
			EXPECT_EQ(readAll(lines, streamed), c.error) << c.name << (streamed ? " streamed" : " whole");
	}

	// Cut inside the big array, whose loader finds its count too large, and before the last line.
	const std::pair<size_t, std::string> cuts[] = {
	    {50000, "line 2: array cell count 100000 does not fit the lines left"},
	    {good.size() - 1, "line 100015: the file ends before this line"},
	};
	for (const auto& [cut, error] : cuts) {
		const LineList lines(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
		for (bool streamed : {false, true})
			EXPECT_EQ(readAll(lines, streamed), error) << cut << (streamed ? " streamed" : " whole");
	}
}

// A section longer than the window may grow to is refused with its loader's error, without the rest
// of the file being taken in.
TEST(SaveLines, AStreamedSectionLongerThanTheWindowIsRefused) {
	const LineList lines = fileLines(100000);
	size_t handedOver = 1;
	SaveLineReader reader(
	    [&](std::string& line) {
		    if (handedOver >= lines.size()) return false;
		    line = lines[handedOver++];
		    return true;
	    },
	    1, 50000);
	try {
		readArray(reader);
		ADD_FAILURE() << "the array loaded";
	} catch (const FileError& e) {
		EXPECT_EQ(std::string(e.what()), "line 2: array cell count 100000 does not fit the lines left");
	}
	EXPECT_EQ(handedOver, 50001u);
}

TEST(SaveLines, CountsAndListsAreChecked) {
	const LineList lines{"skip", "2", "a", "b", "3", "x", "-1"};
	SaveLineReader reader(lines, 1);
	EXPECT_EQ(reader.textList(2, "name"), (LineList{"a", "b"}));
	EXPECT_THROW(reader.textList(2, "name"), FileError) << "3 names where 2 may stand";
	SaveLineReader negative(lines, 6);
	EXPECT_THROW(negative.exactCount(1, "name"), FileError);
	EXPECT_EQ(negative.lineNumber(), 6);
}
