#include "engine/Foot_soldier_rolls.h"

#include "foundation/Electorate.h"
#include "platform/core/Processors.h"

#include <algorithm>

namespace foot_soldier_rolls {
namespace {
static_assert(Theme::kNumSlots <= 8, "a slot's cell is a byte of a whole number");

// Whether random() rejects the word for a slot or for a percent chance.
constexpr bool isRejected(uint64_t word) {
	return !draw_words::isAlone(word, Theme::kNumSlots) || !draw_words::isAlone(word, 100);
}

// The tables from position from up to to, written without a branch or a lookup so that the compiler
// makes vectors of it, as wide as the processor has them: the compiler's vectors of these two loops
// run about as fast as ones written by hand.
ZELK_VECTOR_CLONES
void workOutRange(const uint64_t* __restrict words, int from, int to, uint64_t passWonBelow, unsigned aimedSlots,
                  uint64_t packedCells, uint32_t* __restrict wonNext, uint32_t* __restrict passed,
                  uint32_t* __restrict cell) {
	for (int at = from; at < to; ++at) {
		const auto slot = static_cast<uint64_t>(draw_words::drawn(words[at], Theme::kNumSlots));
		const uint32_t passes = (words[at + 2] >> 32) < passWonBelow ? 1u : 0u;
		passed[at] = passes;
		// The coin is drawn only when the pass is won and the slot aimed at another party.
		wonNext[at] = static_cast<uint32_t>(at) + 3 + (passes & (aimedSlots >> slot));
		// The coin's 1 takes the voter from the undecided.
		cell[at] = draw_words::drawn(words[at + 3], 2) != 0
		               ? static_cast<uint32_t>(riding_record::kUndecided)
		               : static_cast<uint32_t>((packedCells >> (8 * slot)) & 0xff);
	}
}

ZELK_VECTOR_CLONES
bool anyRejected(const uint64_t* words, int count) {
	uint32_t rejected = 0;
	for (int at = 0; at < count; ++at)
		rejected |= isRejected(words[at]) ? 1u : 0u;
	return rejected != 0;
}

uint64_t packed(const std::array<uint32_t, Theme::kNumSlots>& cells) {
	uint64_t packedCells = 0;
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		packedCells |= static_cast<uint64_t>(cells[slot]) << (8 * slot);
	return packedCells;
}
} // namespace

BlockRolls::BlockRolls(const PartyRolls& party)
    : passWonBelow(draw_words::bound(std::clamp(party.power * 10, 0, 100), 100)),
      aimedSlots(party.aimedSlots) {
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		// A slot aimed at another party may take the voter from that party's leaning voters.
		slotCells[slot] = static_cast<uint32_t>((party.aimedSlots >> slot & 1u) != 0
		                                            ? riding_record::leaning(party.slotTargets[slot])
		                                            : riding_record::kUndecided);
}

int BlockRolls::lastFromWords(int at) const {
	int rejected = someRejected ? at : kBlock;
	while (rejected < kBlock && !isRejected(words[rejected]))
		++rejected;
	// A roll from the position takes its slot, chance and pass from it and the next two words.
	return std::min(kLastStart, rejected - 3);
}

void BlockRolls::workOut(const uint64_t* blockWords) {
	words = blockWords;
	workOutRange(words, 0, kLastStart + 1, passWonBelow, aimedSlots, packed(slotCells), wonNext.data(),
	             passed.data(), cell.data());
	someRejected = anyRejected(words, kBlock);
}
} // namespace foot_soldier_rolls
