// The tables a party's foot-soldier rolls look up in the generator's block: worked cases at the slot
// and pass bounds, the coin's top bit and the block's edges, and the rejected words a roll is left to
// random() for.

#include "engine/Foot_soldier_rolls.h"
#include "foundation/Electorate.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {
using foot_soldier_rolls::BlockRolls;
using foot_soldier_rolls::kBlock;
using foot_soldier_rolls::kLastStart;
using foot_soldier_rolls::PartyRolls;

constexpr uint64_t withUpperHalf(uint32_t upper) {
	return (static_cast<uint64_t>(upper) << 32) | 0x1234u;
}

// Party 2 with its slots aimed at itself, at party 5 and at party 7, whose leaning cells are 11 and
// 15; the undecided cell is 32.
PartyRolls partyOf(int power) {
	return PartyRolls{2, power, {2, 5, 7}, 0b110u};
}

// A slot is the third of 2^32 its word's upper half falls in: below 0x55555556 the first, below
// 0xaaaaaaab the second. A pass of power 9 is won below 0.9 * 2^32 rounded up, 0xe6666667 (itself a
// word random(100) rejects); one of power 10 always. A won roll goes on three words on, four when its
// pass is won and its slot aimed at another party, whose coin (the fourth word's top bit clear) takes
// the voter from that party.
TEST(FootSoldierRolls, WorkedCasesAtTheBoundsAndTheBlocksEdges) {
	std::vector<uint64_t> words(kBlock, withUpperHalf(0x80000001u));
	words[10] = withUpperHalf(0x55555555u);
	words[20] = withUpperHalf(0x55555556u);
	words[22] = withUpperHalf(0xe6666666u);
	words[23] = withUpperHalf(0x40000001u);
	words[30] = withUpperHalf(0xaaaaaaabu);
	words[32] = withUpperHalf(0xe6666668u);
	words[40] = withUpperHalf(0xaaaaaaaau);
	words[43] = withUpperHalf(0x7fffffffu);
	// The block's last sixteen positions and the positions after them.
	words[301] = withUpperHalf(0xaaaaaaabu);
	words[303] = withUpperHalf(0x55555556u);
	words[304] = withUpperHalf(0x7fffffffu);
	words[306] = withUpperHalf(0xaaaaaaabu);
	words[309] = withUpperHalf(1u);
	words[311] = withUpperHalf(2u);
	struct Expected {
		int at;
		int power;
		uint32_t wonNext;
		uint32_t passed;
		uint32_t cell;
	};
	const std::vector<Expected> cases = {
	    {10, 9, 13, 1, 32}, // the first slot, aimed at the party itself: no coin, from the undecided
	    {10, 10, 13, 1, 32},   {20, 9, 24, 1, 11}, // the second slot, its pass just won, the coin clear
	    {30, 9, 33, 0, 32},  // the third slot, its pass just lost: no coin; the coin's word is set
	    {30, 10, 34, 1, 32}, // a pass of full power is won, the coin set
	    {40, 10, 44, 1, 11}, // just below the third slot, the coin clear
	    {301, 10, 305, 1, 15}, {303, 10, 307, 1, 32},
	    {306, 10, 310, 1, 15}, {kLastStart, 10, kLastStart + 4, 1, 11},
	};
	for (int power : {9, 10}) {
		auto rolls = std::make_unique<BlockRolls>(partyOf(power));
		rolls->workOut(words.data());
		for (const Expected& expected : cases) {
			if (expected.power != power) continue;
			SCOPED_TRACE("position " + std::to_string(expected.at) + ", power " + std::to_string(power));
			EXPECT_EQ(rolls->wonNext[expected.at], expected.wonNext);
			EXPECT_EQ(rolls->passed[expected.at], expected.passed);
			EXPECT_EQ(rolls->cell[expected.at], expected.cell);
		}
		EXPECT_EQ(rolls->lastFromWords(0), kLastStart);
	}
}

// A roll takes its slot, chance and pass from its first three words: where one of them is a word
// random() rejects for a slot (an upper half of 0) or for a percent chance (one whose product with 100
// leaves less than 96 in its low half, as 42949673 does), the walk stops before it and goes on past
// it. A word rejected at the block's very end stops nothing, as no roll starts that late.
TEST(FootSoldierRolls, RejectedWordsStopTheRollsThatWouldDrawThem) {
	std::mt19937_64 source(4);
	std::vector<uint64_t> words(kBlock);
	for (uint64_t& word : words)
		word = withUpperHalf(static_cast<uint32_t>(source() >> 33) | 0x40000000u);
	words[100] = withUpperHalf(0u);
	words[200] = withUpperHalf(42949673u);
	words[kBlock - 1] = withUpperHalf(0u);
	auto rolls = std::make_unique<BlockRolls>(partyOf(10));
	rolls->workOut(words.data());
	EXPECT_EQ(rolls->lastFromWords(0), 97);
	EXPECT_EQ(rolls->lastFromWords(97), 97);
	EXPECT_EQ(rolls->lastFromWords(98), 97);
	EXPECT_EQ(rolls->lastFromWords(101), 197);
	EXPECT_EQ(rolls->lastFromWords(201), kLastStart);
	EXPECT_EQ(rolls->lastFromWords(kBlock), kLastStart);
	// A word every range takes alone (the top one) stops nothing.
	words[100] = withUpperHalf(0xffffffffu);
	words[200] = withUpperHalf(0xffffffffu);
	rolls->workOut(words.data());
	EXPECT_EQ(rolls->lastFromWords(0), kLastStart);
}
} // namespace
