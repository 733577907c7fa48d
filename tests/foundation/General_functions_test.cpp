#include "foundation/E_functions_data.h"
#include "foundation/Party_name_lookup.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "foundation/Rask_array.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <cmath>

#include <climits>
#include <clocale>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

TEST(LineLists, CleaningAndKeywordLookup) {
	LineList lines{"  // a comment", "",  "@voter_turnout", "  60  ", "\t",
	               "5 // five",      "/", "@voter_turnout", "70"};
	cleanUpLines(lines);
	EXPECT_EQ(lines, (LineList{"@voter_turnout", "60", "5 // five", "/", "@voter_turnout", "70"}));
	// Blanks are every byte up to the space; a comment may follow them, a lone "/" is text.
	LineList edges{" /", "\x01//y", "a\x7f", "\x02 b \x1f", "\x7f"};
	cleanUpLines(edges);
	EXPECT_EQ(edges, (LineList{"/", "a\x7f", "b", "\x7f"}));
	EXPECT_EQ(findSectionStart(lines, "@voter_turnout"), 1) << "first occurrence counts";
	EXPECT_EQ(findSectionStart(lines, "@VOTER_TURNOUT"), -1) << "case-sensitive";
	EXPECT_EQ(findSectionStart(LineList{"a", "@last"}, "@last"), 2) << "a keyword on the last line";

	LineList keys{"a", "k", "b", "k", "k"};
	EXPECT_EQ(findLineFrom("k", keys, 3), 4) << "line 3 itself is not seen";
	EXPECT_EQ(findLineFrom("k", keys, -1), 1);
	EXPECT_EQ(findLineFrom("z", keys, 0), -1);
}

// Two names match without regard to case exactly where the C library's tolower makes every pair of
// their bytes one: the quick refusal of ASCII bytes that differ in more than the case bit refuses no
// pair that tolower joins, whatever the bytes and wherever in the name they differ; nor does the
// party lookup's refusal on the first bytes.
TEST(LineLists, NamesMatchIgnoringCaseAsTolowerMatchesTheirBytes) {
	int wrong = 0;
	std::string firstWrong;
	for (int x = 0; x < 256; ++x)
		for (int y = 0; y < 256; ++y) {
			const std::string a{'N', static_cast<char>(x), 'e'};
			const std::string b{'n', static_cast<char>(y), 'E'};
			const bool want = std::tolower(x) == std::tolower(y);
			// The lookup's refusal on the first bytes alone refuses no pair either.
			const std::string c{static_cast<char>(x), 'n'};
			const std::string d{static_cast<char>(y), 'N'};
			if (equalsIgnoringCase(a, b) == want && equalsIgnoringCase(b, a) == want &&
			    (!PartyNameLookup::firstLettersDiffer(c, d) || !want))
				continue;
			if (wrong++ == 0) firstWrong = std::to_string(x) + " and " + std::to_string(y);
		}
	EXPECT_EQ(wrong, 0) << "first at bytes " << firstWrong;
	EXPECT_FALSE(equalsIgnoringCase("Amber", "Amber Union")) << "names of other lengths";
	EXPECT_TRUE(equalsIgnoringCase("", ""));
}

// The ridings walks find a party by its line as the exact match first, then the first match without
// regard to case, as a map of the exact names and indexOfIgnoringCase found it: names of one length
// and of many, written in other cases, empty, longer than the length buckets and past 32 parties.
TEST(LineLists, APartyIsFoundByItsLineAsByExactNameThenIgnoringCase) {
	const std::string longName(70, 'q');
	const std::string longOther = std::string(69, 'q') + "r";
	const LineList nameLists[] = {
	    {"Amber Union", "Cobalt Front", "amber union", "Heron Front", "Saffron League", "AMBER UNION"},
	    {"", "Green", "green", "Gr\xC9" "en", "gr\xE9" "en", longName, "Q", "q", "\xC9" "lan", "\xE9" "LAN"},
	    {"Heron Front", "Juniper Party", "Tide"},
	    {},
	};
	LineList many;
	for (int p = 0; p < 40; ++p) many.push_back("Party " + std::to_string(p % 35) + (p >= 35 ? "x" : ""));
	many.push_back("PARTY 3");
	const LineList lines = {"Amber Union", "amber UNION", "AMBER UNION", "amber union", "Cobalt front", "Heron Front",
	                        "Heron", "", "green", "GREEN", "Gr\xC9" "EN", "GR\xC9" "EN", "gr\xE9" "en", "Aldric Ashcombe",
	                        longName, std::string(70, 'Q'), longOther, "Q", "q", "Tide", "TIDE", "tide ",
	                        "Party 3", "party 3", "PARTY 3", "Party 34", "Party 39", "party 37x", "9",
	                        "\xC9" "lan", "\xE9" "lan", "\xC9" "LAN"};
	auto reference = [](const LineList& names, const std::string& line) {
		const auto exact = std::find(names.begin(), names.end(), line);
		return exact != names.end() ? static_cast<int>(exact - names.begin()) : indexOfIgnoringCase(names, line);
	};
	std::vector<const LineList*> lists{&many};
	for (const LineList& names : nameLists) lists.push_back(&names);
	for (const LineList* names : lists) {
		const PartyNameLookup lookup(*names);
		for (const std::string& line : lines) {
			EXPECT_EQ(lookup.find(line), reference(*names, line)) << "'" << line << "' among " << names->size();
			EXPECT_EQ(lookup.contains(line), reference(*names, line) >= 0) << line;
		}
	}
	EXPECT_EQ(PartyNameLookup(nameLists[0]).find("amber union"), 2) << "the exact name before an earlier case match";
	EXPECT_EQ(PartyNameLookup(nameLists[0]).find("Amber UNION"), 0) << "else the first case match";
}

TEST(LineLists, PopsCopiesAndReadsPastTheEndRaise) {
	LineList lines{"one", "two"};
	EXPECT_EQ(popFirstLine(lines), "one");
	EXPECT_EQ(lines, LineList{"two"});
	popFirstLine(lines);
	EXPECT_THROW(popFirstLine(lines), FileError);

	LineList source{"a", "b", "c"};
	EXPECT_EQ(copyLines(source, 1, 2), (LineList{"b", "c"}));
	EXPECT_THROW(copyLines(source, 1, 3), FileError);
	EXPECT_THROW(copyLines(source, 2, 1), FileError);
	EXPECT_THROW(readInt(source, 3), FileError);

	std::unique_ptr<LineList> owned = std::make_unique<LineList>(source);
	EXPECT_EQ(deleteList(owned), 0);
	EXPECT_EQ(deleteList(owned), 1);
}

TEST(Numbers, StrictIntegersAndEitherDecimalMark) {
	// A machine locale with a decimal comma must not change what is read or written.
	std::setlocale(LC_ALL, "de_DE.UTF-8");
	LineList lines{"2,5", "2.5", "0,75", "-7", "+3", "12x", "", "2147483648", " 4"};
	EXPECT_DOUBLE_EQ(readFloat(lines, 0), 2.5);
	EXPECT_DOUBLE_EQ(readFloat(lines, 1), 2.5);
	EXPECT_DOUBLE_EQ(readFloat(lines, 2), 0.75);
	EXPECT_EQ(readInt(lines, 3), -7);
	EXPECT_EQ(readInt(lines, 4), 3);
	for (int bad : {5, 6, 7, 8}) {
		try {
			readInt(lines, bad);
			ADD_FAILURE() << "line " << bad << " read as a number";
		} catch (const FileError& e) {
			EXPECT_EQ(e.line(), bad);
		}
	}
	// A real kept in single precision takes what fits one, and names the line of one that does not.
	LineList reals{"3.4e38", "-3.5e38", "1e308"};
	EXPECT_FLOAT_EQ(readSingleFloat(reals, 0), 3.4e38f);
	for (int bad : {1, 2}) {
		try {
			readSingleFloat(reals, bad);
			ADD_FAILURE() << reals[static_cast<size_t>(bad)] << " read as a single-precision real";
		} catch (const FileError& e) {
			EXPECT_EQ(e.line(), bad);
		}
	}
	EXPECT_EQ(normalizeDecimalPoint("1,234.5"), "1,234.5") << "only the first mark found is changed";
	EXPECT_EQ(formatNumber(1234.5, 2), "1,234.50");
	std::setlocale(LC_ALL, "C");
}

TEST(Numbers, Texts) {
	struct Case {
		std::string got, want;
	};
	const Case cases[] = {
	    {formatThousands(0), "0"},
	    {formatThousands(-1234), "-1,234"},
	    {formatThousands(1234567), "1,234,567"},
	    {formatThousands(999), "999"},
	    {formatThousands(-2147483647 - 1), "-2,147,483,648"},
	    {formatThousands(6442450941LL), "6,442,450,941"},
	    {formatThousands(INT64_MIN), "-9,223,372,036,854,775,808"},
	    {intToThousandsText(1000), "1,000"},
	    {formatNumber(1234.5, 2), "1,234.50"},
	    {formatNumber(0.4, 0), "0"},
	    {formatNumber(-1234567.25, 1), "-1,234,567.3"},
	    {formatNumber(12.5, -3), "13"},
	    {formatSignedChange(0, true, "$"), "+-"},
	    {formatSignedChange(-7, false, ""), "-7"},
	    {formatSignedChange(12, false, ""), "+12"},
	    {formatSignedChange(1234, true, "$"), "+$ 1,234"},
	    {formatSignedRealChange(0), "+-"},
	    {formatSignedRealChange(2.5), "+2.5"},
	    {formatSignedRealChange(-3), "-3"},
	    {repeatText(3, "ab"), "ababab"},
	    {repeatText(-1, "ab"), ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.got, c.want);
}

TEST(Arithmetic, ClampingRoundingAndGrowth) {
	EXPECT_EQ(clampedAdd(5, 10, 0, 12), 12);
	EXPECT_EQ(clampedAdd(5, -10, 0, 12), 0);
	EXPECT_EQ(clampedAdd(5, 0, 10, 3), 3);
	EXPECT_EQ(clampedAdd(2147483647, 1, 0, 2147483647), 2147483647) << "no overflow";

	EXPECT_DOUBLE_EQ(roundToDecimals(1.25, 1), 1.3);
	EXPECT_DOUBLE_EQ(roundToDecimals(2.5, 0), 3);
	EXPECT_DOUBLE_EQ(roundToDecimals(-2.5, 0), -2);
	EXPECT_DOUBLE_EQ(roundToDecimals(-2.6, 0), -2);
	EXPECT_DOUBLE_EQ(roundToDecimals(2.5, -2), 3) << "negative decimals count as 0";
	// The scale comes from a table of exact powers; it must be bit for bit the pow scale.
	for (int decimals = -1; decimals <= 25; ++decimals)
		for (double value : {0.05, 1.25, -2.45, 12.345678, 99.95, 1e-7, 3e9}) {
			const double scale = std::pow(10.0, std::max(decimals, 0));
			const double shifted = std::clamp(value * scale + 0.5, -2147483648.0, 2147483647.0);
			const double byPow = static_cast<double>(static_cast<int32_t>(shifted)) / scale;
			EXPECT_EQ(roundToDecimals(value, decimals), byPow) << value << " to " << decimals;
		}

	EXPECT_EQ(sumLinearGrowth(10, 2, 50, 3), 46);
	EXPECT_EQ(sumLinearGrowth(10, 2, 50, 0), 10);
	EXPECT_EQ(sumLinearGrowth(10, 2, 50, -4), 10);
	EXPECT_EQ(sumLinearGrowth(2000000000, 1e9, 100, 3), INT_MAX) << "a sum beyond an int stops at its end";
	EXPECT_EQ(sumLinearGrowth(-2000000000, -1e9, 100, 3), INT_MIN);

	EXPECT_EQ(scaleColour(200, true, 51), 240u);
	EXPECT_EQ(scaleColour(200, false, 51), 160u);
	EXPECT_EQ(scaleColour(0xFFFFFFu, true, 51), 0xFFFFFFu) << "channels stop at 255, top byte 0";
	EXPECT_EQ(scaleColour(0x00C80000u | 0xC8u, false, 51), 0x00A000A0u);
}

TEST(RandomDecisions, EdgesAndSeededRepeat) {
	seedRandom(42);
	for (int i = 0; i < 500; ++i) {
		EXPECT_FALSE(percentChance(0));
		EXPECT_FALSE(percentChance(-5));
		EXPECT_TRUE(percentChance(100));
		EXPECT_EQ(pickWeighted(LineList{"0", "5"}), 1);
		int r = random(7);
		EXPECT_TRUE(r >= 0 && r < 7);
		int moved = plusOrMinusRandom(10, 3, true, false);
		EXPECT_TRUE(moved >= 7 && moved <= 13);
		EXPECT_LE(plusOrMinusRandom(10, 3, false, false), 10);
	}
	EXPECT_EQ(random(0), 0);

	// Weights that sum to nothing, or to less, choose no line and leave the generator untouched.
	for (const LineList& weights : {LineList{"0", "0"}, LineList{"-3", "2"}, LineList{"-1"}, LineList{}}) {
		seedRandom(3);
		const int expected = random(1000);
		seedRandom(3);
		EXPECT_EQ(pickWeighted(weights), -1);
		EXPECT_EQ(random(1000), expected);
	}

	// realPercentChance(0.01) succeeds exactly when the draw below 10000 is 0.
	seedRandom(7);
	std::vector<int> draws;
	for (int i = 0; i < 20000; ++i)
		draws.push_back(random(10000));
	seedRandom(7);
	for (int draw : draws)
		EXPECT_EQ(realPercentChance(0.01), draw == 0);

	seedRandom(99);
	std::vector<int> first;
	for (int i = 0; i < 50; ++i)
		first.push_back(random(1000));
	seedRandom(99);
	for (int value : first)
		EXPECT_EQ(random(1000), value);
}

TEST(Ranking, NthHighestAndSortedLists) {
	RASKintArray cells(3);
	cells.setValue(0, 5);
	cells.setValue(1, 9);
	cells.setValue(2, 5);
	EXPECT_EQ(getIndexOfNthHighest(cells, 0), 1);
	EXPECT_EQ(getIndexOfNthHighest(cells, 1), 0);
	EXPECT_EQ(getIndexOfNthHighest(cells, 2), 2);
	{
		ErrorBoxCapture boxes;
		EXPECT_EQ(getIndexOfNthHighest(cells, 3), 0);
		EXPECT_EQ(boxes.count(), 1u);
	}

	LineList keys{"10", "9", "010"};
	LineList values{"a", "b", "c", "extra"};
	sortListsByNumber(keys, values);
	EXPECT_EQ(keys, (LineList{"9", "10", "10"}));
	EXPECT_EQ(values, (LineList{"b", "a", "c", "extra"}));

	LineList shortValues{"x"};
	EXPECT_THROW(sortListsByNumber(keys, shortValues), FileError);
}

// An empty or negative range gives 0 and leaves the generator where it was.
TEST(Random, NoRangeGivesZeroWithoutADraw) {
	for (int range : {0, -1, -1000}) {
		seedRandom(5);
		const int next = random(1000);
		seedRandom(5);
		EXPECT_EQ(random(range), 0);
		EXPECT_EQ(random(1000), next) << range;
	}
}

// The draws are Lemire's multiply-shift with rejection on the generator's upper 32 bits, as defined:
// the same seed gives the same numbers on every platform and in every build. Large ranges reject
// often, small ones rarely. The generator is the standard 64-bit Mersenne Twister, whatever the seed.
TEST(Random, DrawsFollowTheRejectionRuleOfTheGenerator) {
	for (uint64_t seed : {uint64_t{0}, uint64_t{20261212}, ~uint64_t{0}})
	for (int range : {1, 2, 3, 7, 1000, 65537, 1 << 30, (1 << 30) + 12345, INT_MAX}) {
		seedRandom(seed);
		std::mt19937_64 reference(seed);
		int rejected = 0;
		for (int draw = 0; draw < 20000; ++draw) {
			uint64_t product = 0;
			const uint64_t bound = static_cast<uint64_t>(range);
			for (;;) {
				product = (reference() >> 32) * bound;
				if (static_cast<uint32_t>(product) >= static_cast<uint32_t>((0x100000000ULL - bound) % bound)) break;
				++rejected;
			}
			ASSERT_EQ(random(range), static_cast<int>(product >> 32)) << seed << ", " << range << ", draw " << draw;
		}
		// About one draw in four falls below the threshold there.
		if (range == (1 << 30) + 12345) {
			EXPECT_GT(rejected, 1000);
		}
	}
}

// The generator's blocks, twisted and tempered in whichever vectors the processor has, are the
// standard 64-bit Mersenne Twister's: the standard gives its 10000th number from the default seed
// 5489, and the library's engine gives every word of forty blocks from seeds of every kind.
TEST(Random, TheBlocksAreTheStandardGeneratorsWords) {
	using random_detail::Generator;
	auto generator = std::make_unique<Generator>();
	generator->seed(5489);
	uint64_t word = 0;
	for (int draw = 0; draw < 10000; ++draw)
		word = (*generator)();
	EXPECT_EQ(word, 9981545732273789042ULL);
	for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{20261213}, ~uint64_t{0}}) {
		generator->seed(seed);
		std::mt19937_64 reference(seed);
		for (int draw = 0; draw < 40 * Generator::kSize; ++draw)
			ASSERT_EQ((*generator)(), reference()) << seed << ", draw " << draw;
	}
}

// The draw rule at its rejection threshold, (2^32 - n) mod n: 1 for three and 96 for a hundred, both
// below the range. A word whose product's low half lies at the threshold, or between it and the
// range, makes its number alone; one just below draws the next word (upper half 2^32 - 1, which gives
// n - 1) in its place. Products worked by hand: 1431655766 x 3 = 2^32 + 2, 1030792152 x 100 =
// 24 x 2^32 + 96, 987842479 x 100 = 23 x 2^32 + 92.
TEST(Random, TheDrawRuleTakesAWordFromItsThresholdAndRejectsOneBelow) {
	struct Case {
		int range;
		uint64_t upper;
		int number;
		int words;
	};
	for (const Case& each : {Case{3, 1431655766, 1, 1}, Case{3, 1431655765, 0, 1}, Case{3, 0, 2, 2},
	                         Case{100, 1030792152, 24, 1}, Case{100, 987842479, 99, 2}, Case{100, 0, 99, 2},
	                         Case{100, 0xffffffff, 99, 1}}) {
		SCOPED_TRACE(std::to_string(each.range) + ", upper half " + std::to_string(each.upper));
		seedRandom(4);
		random(2);
		auto& generator = random_detail::generator;
		const int next = generator.next;
		generator.output[next] = each.upper << 32 | 0x9e3779b9;
		generator.output[next + 1] = uint64_t{0xffffffff} << 32;
		EXPECT_EQ(draw_words::isAlone(generator.output[next], each.range), each.words == 1);
		EXPECT_EQ(random(each.range), each.number);
		EXPECT_EQ(generator.next, next + each.words);
	}
}

// Taking the words up to a position behind the generator's next word would draw words twice, and one
// past the block words that are not there: a debug build stops there. The whole block may be taken.
TEST(RandomDeathTest, TakingWordsOutsideTheBlockAheadStopsADebugBuild) {
#ifdef NDEBUG
	GTEST_SKIP() << "the bound is checked in debug builds";
#else
	seedRandom(4);
	random(2);
	random(2);
	const int next = draw_words::look().next;
	ASSERT_EQ(next, 2);
	EXPECT_DEATH(draw_words::takeUpTo(next - 1), "");
	EXPECT_DEATH(draw_words::takeUpTo(draw_words::kBlockWords + 1), "");
	draw_words::takeUpTo(next);
	draw_words::takeUpTo(draw_words::kBlockWords);
	EXPECT_EQ(draw_words::look().next, draw_words::kBlockWords);
#endif
}

// A loop may work a draw out from the generator's word: where the word gives random(n) alone,
// random(n) takes that one word, makes the word's number, and falls below each value exactly when the
// word's upper half lies below the value's bound; where it does not (a word of zero, which every range
// but two rejects), random(n) takes a further word. Bounds worked out by hand: a third and two thirds
// of 2^32 rounded up, and 2^32 for the whole range.
TEST(Random, AWordGivesItsDrawAsRandomDoes) {
	EXPECT_EQ(draw_words::bound(0, 3), 0u);
	EXPECT_EQ(draw_words::bound(1, 3), 1431655766u);
	EXPECT_EQ(draw_words::bound(2, 3), 2863311531u);
	EXPECT_EQ(draw_words::bound(3, 3), 0x100000000u);
	EXPECT_EQ(draw_words::bound(30, 100), 1288490189u);
	EXPECT_EQ(draw_words::bound(100, 100), 0x100000000u);
	for (int range : {2, 3, 22, 100}) {
		EXPECT_EQ(draw_words::isAlone(0, range), range == 2) << range;
		seedRandom(static_cast<uint64_t>(range));
		int alone = 0;
		for (int draw = 0; draw < 5000; ++draw) {
			const draw_words::Ahead ahead = draw_words::look();
			if (ahead.next == draw_words::kBlockWords) {
				random(range);
				continue;
			}
			const uint64_t word = ahead.words[ahead.next];
			ASSERT_TRUE(draw_words::isAlone(word, range));
			const int drawn = random(range);
			ASSERT_EQ(draw_words::look().next, ahead.next + 1);
			ASSERT_EQ(drawn, draw_words::drawn(word, range));
			for (int value = 0; value <= range; ++value)
				ASSERT_EQ(drawn < value, (word >> 32) < draw_words::bound(value, range)) << range << ", " << value;
			++alone;
		}
		EXPECT_GT(alone, 4900) << range;
	}
	// A rejected word: random() goes on to the next; a loop that takes the word itself leaves the
	// next draw to the word after it.
	for (bool taken : {false, true}) {
		seedRandom(8);
		random(1);
		auto& words = random_detail::generator;
		const draw_words::Ahead ahead = draw_words::look();
		words.output[ahead.next] = 0;
		const int fromNext = static_cast<int>(((words.output[ahead.next + 1] >> 32) * 100) >> 32);
		if (taken) draw_words::takeUpTo(ahead.next + 1);
		EXPECT_EQ(random(100), fromNext) << taken;
		EXPECT_EQ(draw_words::look().next, ahead.next + 2) << taken;
		EXPECT_EQ(draw_words::look().block, ahead.block) << taken;
	}
}
