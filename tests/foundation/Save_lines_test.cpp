// Reading saved sections from a list held whole and from a stream that lends each section a window
// of lines: both read the same values and name the same file line when something is wrong.

#include "foundation/Rask_array.h"
#include "foundation/Save_lines.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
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
	reader.section([&array](const SaveText& lines, int index) {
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
		const int last = reader->integer({INT_MIN, INT_MAX, "the last figure"});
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

// A save writes the same lines to a list and to a file's bytes: numbers in std::to_string's form,
// every line followed by CR LF, however the lines fall across the blocks handed to the file.
TEST(SaveLines, TheBytesAreTheListsLinesEndedWithCrLf) {
	const auto writeAll = [](SaveLines lines) {
		lines.push_back("header");
		lines.push_back("");
		for (int value : {0, -1, 7, 2147483647, -2147483647 - 1})
			lines.number(value);
		lines.number(int64_t{-9223372036854775807} - 1);
		lines.number(uint64_t{18446744073709551615u});
		lines.number(size_t{12});
		lines.number(true);
		lines.number(static_cast<int16_t>(-32768));
		const LineList texts{"a text", std::string(40, 'y')};
		lines.append(texts.begin(), texts.end());
		for (int value = -500; value < 500; ++value)
			lines.number(value * 4099);
	};
	LineList list;
	writeAll(list);
	std::string expected;
	for (const std::string& line : list)
		expected += line + "\r\n";
	ASSERT_EQ(list[2], "0");
	EXPECT_EQ(list[6], "-2147483648");
	EXPECT_EQ(list[7], "-9223372036854775808");
	EXPECT_EQ(list[8], "18446744073709551615");
	EXPECT_EQ(list[10], "1");
	EXPECT_EQ(list[11], "-32768");

	// Blocks far smaller than the lines, and one larger than them all.
	for (size_t blockSize : {size_t{5}, size_t{64}, size_t{1} << 20}) {
		std::string written;
		SaveBytes bytes([&](std::string_view block) { written += block; }, blockSize);
		writeAll(SaveLines(bytes));
		bytes.flush();
		EXPECT_EQ(written, expected) << blockSize;
	}
}

// Lines held as a file's bytes read as the list they came from, whatever their ends.
TEST(SaveLines, TextReadsTheLinesWithoutTheirEnds) {
	const LineList lines{"", "1", "-20", "text with spaces", ""};
	const SaveText text(lines);
	ASSERT_EQ(text.size(), lines.size());
	for (size_t line = 0; line < lines.size(); ++line)
		EXPECT_EQ(text[line], lines[line]) << line;
	EXPECT_EQ(text.slice(1, 3), LineList(lines.begin() + 1, lines.begin() + 4));
	SaveText rest(lines);
	rest.eraseFront(2);
	ASSERT_EQ(rest.size(), 3u);
	EXPECT_EQ(rest[0], "-20");
	EXPECT_EQ(rest[2], "");
	EXPECT_EQ(readIntInRange(rest, 0, INT_MIN, INT_MAX, "figure"), -20);
}

// A number is read in place from the file's bytes with the value, or the error, of the strict
// conversion that a list's line goes through.
TEST(SaveLines, NumbersReadInPlaceAsTheStrictConversionReadsThem) {
	const LineList lines{"0",  "-0",         "+5",          "007",         "999999999", "-999999999", "1234567890",
	                     "2147483647", "-2147483648", "2147483648", "-2147483649", "",          "-",
	                     "+",  "1 ",         " 1",          "1x",          "--1",        "0x10",      "1e3"};
	const SaveText text(lines);
	const auto outcome = [](auto read) {
		try {
			return std::to_string(read());
		} catch (const FileError& e) {
			return std::string(e.what());
		}
	};
	for (int line = 0; line < static_cast<int>(lines.size()) + 1; ++line)
		EXPECT_EQ(outcome([&] { return readIntInRange(text, line, INT_MIN, INT_MAX, "figure"); }),
		          outcome([&] { return readInt(lines, line); }))
		    << "line " << line;
}

// A text list costs a string a line: the lists of a file may take at most four times the file's
// bytes, or 16 MiB for a small file, so a list of many empty lines is refused at its count, naming
// that line, whether the lines are held whole or read from the file; as many lines that carry their
// text fit.
TEST(SaveLines, TextListsTakeAtMostFourTimesTheFilesBytes) {
	TempDir dir;
	constexpr int kLines = 1000000;
	for (const std::string& line : {std::string(), std::string(30, 'w')}) {
		std::string bytes = "header\n" + std::to_string(kLines) + "\n";
		for (int i = 0; i < kLines; ++i)
			bytes += line + "\n";
		dir.write("lists.sav", bytes);
		// Each line's string against four bytes of memory for each byte of the file.
		const bool fits =
		    std::uint64_t{kLines} * sizeof(std::string) <= std::max<std::uint64_t>(16 << 20, 4 * bytes.size());
		ASSERT_EQ(fits, !line.empty());
		SCOPED_TRACE(line.empty() ? "empty lines" : "lines of 30 bytes");

		TextLineReader file(dir.file("lists.sav"), kSaveFileLimit);
		std::string header;
		ASSERT_TRUE(file.next(header));
		SaveLineReader streamed(file, 1);
		SaveText whole;
		whole.push_back("header");
		whole.push_back(std::to_string(kLines));
		for (int i = 0; i < kLines; ++i)
			whole.push_back(line);
		LineList list;
		try {
			EXPECT_EQ(streamed.textList(kLines, "name").size(), size_t{kLines});
			EXPECT_TRUE(fits);
		} catch (const FileError& e) {
			EXPECT_FALSE(fits);
			EXPECT_EQ(std::string(e.what()),
			          "line 2: the text lists of the file take more memory than a file of its size may ask for");
		}
		try {
			EXPECT_EQ(loadTextList(whole, 1, list), 2 + kLines);
			EXPECT_TRUE(fits);
		} catch (const FileError& e) {
			EXPECT_FALSE(fits);
			EXPECT_EQ(e.line(), 1);
		}
	}
}

// A section tried again on a longer window takes its text lists' memory once: what a failed try took
// is given back. The list takes more than half of what the file may hold, and the section is tried
// again after the window holds the list and before the array after it fits.
TEST(SaveLines, ASectionTriedAgainTakesItsListsMemoryOnce) {
	TempDir dir;
	constexpr int kLines = 600000;
	constexpr int kCells = 1200000;
	std::string bytes = "header\n" + std::to_string(kLines) + "\n";
	for (int i = 0; i < kLines; ++i)
		bytes += "abcd\n";
	bytes += std::to_string(kCells) + "\n";
	for (int i = 0; i < kCells; ++i)
		bytes += "1\n";
	bytes += "0\n0\n0\n0\n";
	dir.write("section.sav", bytes);
	const std::uint64_t listMemory = std::uint64_t{kLines} * sizeof(std::string);
	ASSERT_GT(4 * bytes.size(), std::uint64_t{16} << 20);
	ASSERT_LE(listMemory, 4 * bytes.size());
	ASSERT_GT(2 * listMemory, 4 * bytes.size());

	TextLineReader file(dir.file("section.sav"), kSaveFileLimit);
	std::string header;
	ASSERT_TRUE(file.next(header));
	SaveLineReader reader(file, 1);
	int tries = 0;
	LineList list;
	RASKintArray array;
	reader.section([&](const SaveText& lines, int index) {
		++tries;
		LineList loadedList;
		index = loadTextList(lines, index, loadedList);
		RASKintArray loadedArray;
		index = loadedArray.load(lines, index);
		list = std::move(loadedList);
		array = std::move(loadedArray);
		return index;
	});
	// The window grows from far fewer lines than the list holds, and the array after it is twice as long.
	EXPECT_GE(tries, 3);
	EXPECT_EQ(list.size(), size_t{kLines});
	EXPECT_EQ(array.getNumCells(), kCells);
	EXPECT_TRUE(reader.atEnd());
}

namespace {
// The numbers of a run of lines as one string, or the error the reading raised.
template <class Read>
std::string runOutcome(Read&& read) {
	std::string values;
	try {
		read([&values](int value) { values += std::to_string(value) + " "; });
	} catch (const FileError& e) {
		return values + "| " + e.what();
	}
	return values;
}

// The same numbers read a line at a time.
std::string linesOneByOne(const SaveText& text, int index, int count, int lowest, int highest) {
	return runOutcome([&](auto put) {
		for (int line = index; line < index + count; ++line)
			put(readIntInRange(text, line, lowest, highest, "cell"));
	});
}

std::string linesAsARun(const SaveText& text, int index, int count, int lowest, int highest) {
	return runOutcome([&](auto put) {
		EXPECT_EQ(readIntRun(text, index, count, lowest, highest, "cell", put), index + count);
	});
}

// The lines of a file of these bytes as the save reader holds them.
SaveText fileText(const TempDir& dir, const std::string& bytes) {
	TextLineReader file(dir.write("run.sav", bytes), kSaveFileLimit);
	SaveText text;
	text.appendLines(file, 1000);
	return text;
}
} // namespace

// A run of numbers is read from the bytes in place with the values a line-by-line reading gives, and
// with its error at the same line: whatever the lines' ends, their form or their range, and wherever
// the run starts and ends, past the last line too.
TEST(SaveLines, ARunOfNumbersReadsAsItsLinesOneByOne) {
	TempDir dir;
	// 1 LF, 22 CR, 333 CR LF, 4 CR, "" CR LF, -0 LF, 5 at the end without one.
	const SaveText mixedEnds = fileText(dir, "1\n22\r333\r\n4\r\r\n-0\n5");
	ASSERT_EQ(mixedEnds.size(), 7u);
	EXPECT_EQ(linesAsARun(mixedEnds, 0, 4, -1000, 1000), "1 22 333 4 ");
	EXPECT_EQ(linesAsARun(mixedEnds, 5, 2, -1000, 1000), "0 5 ");
	EXPECT_EQ(linesAsARun(mixedEnds, 2, 4, -1000, 1000), "333 4 | line 5: '' is not a valid integer value");
	EXPECT_EQ(linesAsARun(mixedEnds, 0, 3, 0, 300), "1 22 | line 3: cell 333 is outside 0..300");
	EXPECT_EQ(linesAsARun(mixedEnds, 6, 2, -1000, 1000),
	          "5 | line 8: line index 7 is beyond the end of the list (7 lines)");

	const LineList forms{"5",          "-12",        "007",        "999999999", "-999999999", "1234567890",
	                     "-2147483648", "2147483648", "+5",         "1 ",        " 1",         "--1",
	                     "-",          "",           "1x",         "32767",     "-32768",     "32768"};
	std::string crLf;
	for (const std::string& line : forms)
		crLf += line + "\r\n";
	EXPECT_EQ(linesAsARun(fileText(dir, crLf), 0, 8, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
	          "5 -12 7 999999999 -999999999 1234567890 -2147483648 | line 8: '2147483648' is not a valid integer "
	          "value");

	struct Fixture {
		const char* name;
		SaveText text;
	};
	const Fixture fixtures[] = {
	    {"mixed ends", mixedEnds},
	    {"CR LF", fileText(dir, crLf)},
	    {"a list", SaveText(forms)},
	};
	const std::pair<int, int> ranges[] = {{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
	                                      {-32768, 32767},
	                                      {-12, 5},
	                                      {0, 0}};
	for (const Fixture& fixture : fixtures) {
		const int size = static_cast<int>(fixture.text.size());
		for (const auto& [lowest, highest] : ranges)
			for (int index = 0; index <= size; ++index)
				for (int count = 0; index + count <= size + 2; ++count)
					EXPECT_EQ(linesAsARun(fixture.text, index, count, lowest, highest),
					          linesOneByOne(fixture.text, index, count, lowest, highest))
					    << fixture.name << " from " << index << ", " << count << " lines in " << lowest << ".."
					    << highest;
	}
}

// The first long section that does not fit the window is given a twelfth of the file's bytes at once,
// rather than a window twice as long on each try, every one of which reads the section from its start.
TEST(SaveLines, AFirstLongSectionIsGivenATwelfthOfTheFile) {
	TempDir dir;
	constexpr int kCells = 300000;
	constexpr int kTail = 240000;
	std::string bytes = "header\n" + std::to_string(kCells) + "\n";
	for (int i = 0; i < kCells; ++i)
		bytes += std::to_string(i % 10) + "\n";
	// The array's bounds and their flags.
	bytes += "0\n0\n0\n0\n";
	for (int i = 0; i < kTail; ++i)
		bytes += std::string(49, 't') + "\n";
	dir.write("long.sav", bytes);
	// A twelfth of the file holds the array's 600 KB of lines and more.
	ASSERT_GT(bytes.size() / 12, std::size_t{2} * kCells + 16);

	TextLineReader file(dir.file("long.sav"), kSaveFileLimit);
	std::string header;
	ASSERT_TRUE(file.next(header));
	SaveLineReader reader(file, 1);
	int tries = 0;
	RASKintArray array;
	reader.section([&](const SaveText& lines, int index) {
		++tries;
		RASKintArray loaded;
		index = loaded.load(lines, index);
		array = std::move(loaded);
		return index;
	});
	// An empty window, then 16384, 32768 and 65536 lines, then a twelfth of the file, where doubling
	// would have taken 131072 and 262144 lines before 524288 held the array.
	EXPECT_EQ(tries, 5);
	ASSERT_EQ(array.getNumCells(), kCells);
	EXPECT_EQ(array.getValue(kCells - 1), (kCells - 1) % 10);
	EXPECT_EQ(reader.text(), std::string(49, 't'));
}
