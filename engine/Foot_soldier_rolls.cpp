#include "engine/Foot_soldier_rolls.h"

#include "foundation/Electorate.h"
#include "platform/core/Processors.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELK_WIDE_ROLLS 1
#endif

namespace foot_soldier_rolls {
namespace {
static_assert(Theme::kNumSlots <= 8, "a slot's cell is a byte of a whole number");

// Whether random() rejects the word for a slot or for a percent chance.
constexpr bool isRejected(uint64_t word) {
	return !isDrawnFromWordAlone(word, Theme::kNumSlots) || !isDrawnFromWordAlone(word, 100);
}

// The tables from position from up to to, written without a branch or a lookup so that the compiler
// makes vectors of it where it can.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void workOutRange(const uint64_t* __restrict words, int from, int to, uint64_t passWonBelow, unsigned aimedSlots,
                  uint64_t packedCells, uint32_t* __restrict wonNext, uint32_t* __restrict passed,
                  uint32_t* __restrict cell) {
	for (int at = from; at < to; ++at) {
		const uint64_t slot = ((words[at] >> 32) * Theme::kNumSlots) >> 32;
		const uint32_t passes = (words[at + 2] >> 32) < passWonBelow ? 1u : 0u;
		passed[at] = passes;
		// The coin is drawn only when the pass is won and the slot aimed at another party.
		wonNext[at] = static_cast<uint32_t>(at) + 3 + (passes & (aimedSlots >> slot));
		// random(2) gives 1 on the word's top bit, which takes the voter from the undecided.
		cell[at] = (words[at + 3] >> 63) != 0 ? static_cast<uint32_t>(riding_record::kUndecided)
		                                      : static_cast<uint32_t>((packedCells >> (8 * slot)) & 0xff);
	}
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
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
    : passWonBelow(drawnFromWordBound(std::clamp(party.power * 10, 0, 100), 100)),
      aimedSlots(party.aimedSlots), wideLanes(hasWideVectorLanes()) {
	for (int slot = 0; slot < Theme::kNumSlots; ++slot)
		// A slot aimed at another party may take the voter from that party's leaning voters.
		slotCells[slot] = static_cast<uint32_t>((party.aimedSlots >> slot & 1u) != 0
		                                            ? riding_record::leaning(party.slotTargets[slot])
		                                            : riding_record::kUndecided);
}

void BlockRolls::workOutNarrow() {
	workOutRange(words, 0, kLastStart + 1, passWonBelow, aimedSlots, packed(slotCells), wonNext.data(),
	             passed.data(), cell.data());
	someRejected = anyRejected(words, kBlock);
}

int BlockRolls::lastFromWords(int at) const {
	int rejected = someRejected ? at : kBlock;
	while (rejected < kBlock && !isRejected(words[rejected]))
		++rejected;
	// A roll from the position takes its slot, chance and pass from it and the next two words.
	return std::min(kLastStart, rejected - 3);
}

void BlockRolls::workOut(const uint64_t* blockWords, bool wide) {
	words = blockWords;
#ifdef ZELK_WIDE_ROLLS
	if (wide) {
		workOutWide();
	} else
#endif
		workOutNarrow();
	(void)wide;
}

#ifdef ZELK_WIDE_ROLLS
// The compiler's own vector headers start some results from an undefined vector, which it then takes
// for a value that may be used uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define ZELK_WIDE __attribute__((target("avx512f")))
namespace {
// The lanes below count, of sixteen.
inline __mmask16 lanesBelow(int count) {
	return static_cast<__mmask16>((1u << std::clamp(count, 0, 16)) - 1);
}

// The upper halves of the block's words from from on, sixteen of them; those past the block read 0.
ZELK_WIDE inline __m512i upperHalves(const uint64_t* words, int from) {
	auto present = [](int first) {
		const int count = std::clamp(kBlock - first, 0, 8);
		return static_cast<__mmask8>((1u << count) - 1);
	};
	const __m512i low = _mm512_maskz_loadu_epi64(present(from), words + from);
	const __m512i high = _mm512_maskz_loadu_epi64(present(from + 8), words + from + 8);
	const __m512i odd = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
	return _mm512_permutex2var_epi32(low, odd, high);
}
} // namespace

// Sixteen positions at a time: a slot is the number of slot bounds its word's upper half reaches,
// and a word is rejected where the low half of its product with the range falls below the range's
// threshold, as random() has it.
ZELK_WIDE void BlockRolls::workOutWide() {
	constexpr int kLanes = 16;
	const __m512i one = _mm512_set1_epi32(1);
	__m512i slotAimed = _mm512_setzero_si512();
	__m512i cells = _mm512_setzero_si512();
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		const __mmask16 lane = static_cast<__mmask16>(1u << slot);
		slotAimed = _mm512_mask_set1_epi32(slotAimed, lane, static_cast<int>(aimedSlots >> slot & 1u));
		cells = _mm512_mask_set1_epi32(cells, lane, static_cast<int>(slotCells[slot]));
	}
	const __m512i undecided = _mm512_set1_epi32(riding_record::kUndecided);
	const bool passCertain = passWonBelow > 0xffffffffULL;
	const __m512i passBound = _mm512_set1_epi32(static_cast<int>(static_cast<uint32_t>(passWonBelow)));
	const __m512i slotRange = _mm512_set1_epi32(Theme::kNumSlots);
	const __m512i slotThreshold =
	    _mm512_set1_epi32(static_cast<int>((0x100000000ULL - Theme::kNumSlots) % Theme::kNumSlots));
	const __m512i percentRange = _mm512_set1_epi32(100);
	const __m512i percentThreshold = _mm512_set1_epi32(static_cast<int>((0x100000000ULL - 100) % 100));
	// A won roll goes on three words on, or four with its coin.
	__m512i wonAt = _mm512_add_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
	                                 _mm512_set1_epi32(3));
	__mmask16 rejected = 0;
	__m512i first = upperHalves(words, 0);
	for (int at = 0; at <= kLastStart; at += kLanes) {
		// The last group's lanes past the last position write nothing, those past the block's end
		// reject nothing.
		const __mmask16 starts = lanesBelow(kLastStart + 1 - at);
		const __mmask16 present = lanesBelow(kBlock - at);
		const __m512i following = upperHalves(words, at + kLanes);
		const __m512i pass = _mm512_alignr_epi32(following, first, 2);
		const __m512i coin = _mm512_alignr_epi32(following, first, 3);
		__m512i slot = _mm512_setzero_si512();
		for (int bound = 1; bound < Theme::kNumSlots; ++bound) {
			const __m512i from =
			    _mm512_set1_epi32(static_cast<int>(drawnFromWordBound(bound, Theme::kNumSlots)));
			slot = _mm512_mask_add_epi32(slot, _mm512_cmpge_epu32_mask(first, from), slot, one);
		}
		const __mmask16 passes =
		    passCertain ? static_cast<__mmask16>(0xffff) : _mm512_cmplt_epu32_mask(pass, passBound);
		_mm512_mask_store_epi32(
		    wonNext.data() + at, starts,
		    _mm512_mask_add_epi32(wonAt, passes, wonAt, _mm512_permutexvar_epi32(slot, slotAimed)));
		_mm512_mask_store_epi32(passed.data() + at, starts, _mm512_maskz_mov_epi32(passes, one));
		// A coin's word with its top bit set takes the voter from the undecided.
		_mm512_mask_store_epi32(cell.data() + at, starts,
		                        _mm512_mask_mov_epi32(_mm512_permutexvar_epi32(slot, cells),
		                                              _mm512_cmplt_epi32_mask(coin, _mm512_setzero_si512()),
		                                              undecided));
		rejected |=
		    _mm512_mask_cmplt_epu32_mask(present, _mm512_mullo_epi32(first, slotRange), slotThreshold) |
		    _mm512_mask_cmplt_epu32_mask(present, _mm512_mullo_epi32(first, percentRange), percentThreshold);
		wonAt = _mm512_add_epi32(wonAt, _mm512_set1_epi32(kLanes));
		first = following;
	}
	someRejected = rejected != 0;
}
#undef ZELK_WIDE
#pragma GCC diagnostic pop
#endif

} // namespace foot_soldier_rolls
