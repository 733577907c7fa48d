#pragma once
// What one party's foot-soldier rolls make of the generator's block, for the walk that works each
// roll out from the words its draws would come from. A roll draws its theme slot, its chance, and
// when the chance is won the chance of its one pass and, when that is won and the slot aims at
// another party, the coin that chooses between the undecided and that party's leaning voters. Only
// the chance depends on the riding; everything else a roll starting at a given word does is worked
// out here at once for every word of the block, so that the walk from one roll to the next is a
// comparison and a choice.

#include "campaign/Theme.h"
#include "foundation/Random.h"

#include <array>
#include <cstdint>

namespace foot_soldier_rolls {
constexpr int kBlock = draw_words::kBlockWords;
// A roll takes up to four words, so the last position a roll is worked out from.
constexpr int kLastStart = kBlock - 4;

// The acting party, the power of its moves (one pass), and for each theme slot the party the slot
// is aimed at, with a bit for each slot aimed at another party.
struct PartyRolls {
	int party;
	int power;
	std::array<int, Theme::kNumSlots> slotTargets;
	unsigned aimedSlots;
};

class BlockRolls {
public:
	explicit BlockRolls(const PartyRolls& party);

	// Brings the tables up to the generator's present block.
	void follow() {
		const draw_words::Ahead ahead = draw_words::look();
		if (block != ahead.block) {
			workOut(ahead.words);
			block = ahead.block;
		}
	}
	// The tables for the given block's words.
	void workOut(const uint64_t* words);

	// The last position from at on from which a roll is worked out from its words: a roll one of
	// whose words random() would reject for a slot or a percent chance is left to random().
	int lastFromWords(int at) const;

	// For each position a roll may start from: where it goes on when its chance is won (three words
	// on, or four with its coin), 1 when it then steps (its pass won), and the cell the step takes its
	// voter from.
	alignas(64) std::array<uint32_t, kBlock> wonNext;
	alignas(64) std::array<uint32_t, kBlock> passed;
	alignas(64) std::array<uint32_t, kBlock> cell;

private:
	// The pass is won when the upper half of its word lies below this.
	uint64_t passWonBelow;
	unsigned aimedSlots;
	// The cell of each slot a voter is taken from when the coin does not take the undecided.
	std::array<uint32_t, Theme::kNumSlots> slotCells{};
	uint64_t block = ~uint64_t{0};
	// The words the tables were worked out from, and whether random() rejects any of them for a slot
	// or a percent chance.
	const uint64_t* words = nullptr;
	bool someRejected = false;
};
} // namespace foot_soldier_rolls
