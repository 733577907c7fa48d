#include "foundation/Close_ridings.h"

#include "platform/core/Compiler_warnings.h"
#include "platform/core/Processors.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELK_WIDE_CLOSE_RIDINGS 1
#endif

namespace close_ridings {
namespace {
using riding_record::decided;
using riding_record::kMaxParties;
using riding_record::leaning;

// A support below every real one, whose distance to any real one still fits an int.
constexpr int kBelowAll = INT_MIN / 2;
} // namespace

// Each step runs over all sixteen slots, those past the parties counted holding a support below
// every other and counting nothing, so that each is one pass of whole-row operations without a
// branch on the figures, which the compiler makes vectors of as wide as the processor has.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
Counts countNarrow(const RidingRecord* records, int ridings, int numParties) {
	Counts counts{};
	for (int riding = 0; riding < ridings; ++riding) {
		const RidingRecord& record = records[riding];
		std::array<int, kMaxParties> support{};
		int best = -1;
		for (int party = 0; party < kMaxParties; ++party) {
			support[party] = party < numParties ? (record[decided(party)] + record[leaning(party)]) / 10 : kBelowAll;
			best = std::max(best, support[party]);
		}
		// The first party at the best support leads, when that support is above -1.
		int leader = kMaxParties;
		for (int party = 0; party < kMaxParties; ++party)
			leader = std::min(leader, support[party] == best ? party : kMaxParties);
		if (best == -1 || leader == kMaxParties) leader = -1;
		int runnerUp = -1;
		for (int party = 0; party < kMaxParties; ++party)
			runnerUp = std::max(runnerUp, party == leader ? kBelowAll : support[party]);
		for (int party = 0; party < kMaxParties; ++party)
			counts[party] +=
			    party < numParties && std::abs((party == leader ? runnerUp : best) - support[party]) < 5 ? 1 : 0;
	}
	return counts;
}

#ifdef ZELK_WIDE_CLOSE_RIDINGS
// Written by hand, the wide lanes count a region about three times as fast as the compiler's vectors
// of the narrow form, which the computer parties' day feels (bench/bench_wide_lanes.cpp).
ZELK_VECTOR_HEADERS_WARNING_OFF
namespace {
#define ZELK_WIDE __attribute__((target("avx512f,avx512dq")))

// Tenths to whole percent, cut toward zero, as the narrow form divides: the high half of the
// product with 0x66666667 (2^34 / 10, rounded up) shifted by two more, plus one below zero.
ZELK_WIDE inline __m512i wholePercent(__m512i tenths) {
	const __m512i magic = _mm512_set1_epi32(0x66666667);
	const __m512i evenProducts = _mm512_mul_epi32(tenths, magic);
	const __m512i oddProducts = _mm512_mul_epi32(_mm512_srli_epi64(tenths, 32), magic);
	// Each product's high half: the even lanes' moved down, the odd lanes' already in place.
	const __m512i high = _mm512_mask_mov_epi32(_mm512_srli_epi64(evenProducts, 32), __mmask16{0xAAAA}, oddProducts);
	return _mm512_sub_epi32(_mm512_srai_epi32(high, 2), _mm512_srai_epi32(tenths, 31));
}
} // namespace

ZELK_WIDE Counts countWide(const RidingRecord* records, int ridings, int numParties) {
	const __m512i decidedCells = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
	const __m512i leaningCells = _mm512_add_epi32(decidedCells, _mm512_set1_epi32(1));
	const __mmask16 parties =
	    numParties >= kMaxParties ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << std::max(numParties, 0)) - 1);
	const __m512i belowAll = _mm512_set1_epi32(kBelowAll);
	__m512i counts = _mm512_setzero_si512();
	for (int riding = 0; riding < ridings; ++riding) {
		const int32_t* cells = records[riding].data();
		const __m512i low = _mm512_loadu_si512(cells);
		const __m512i high = _mm512_loadu_si512(cells + kMaxParties);
		const __m512i tenths = _mm512_add_epi32(_mm512_permutex2var_epi32(low, decidedCells, high),
		                                        _mm512_permutex2var_epi32(low, leaningCells, high));
		const __m512i support = _mm512_mask_mov_epi32(belowAll, parties, wholePercent(tenths));
		const int best = std::max(-1, _mm512_reduce_max_epi32(support));
		const __mmask16 atBest = _mm512_cmpeq_epi32_mask(support, _mm512_set1_epi32(best));
		const __mmask16 leader =
		    best == -1 || atBest == 0 ? __mmask16{0} : static_cast<__mmask16>(1u << std::countr_zero(unsigned{atBest}));
		const int runnerUp = std::max(-1, _mm512_reduce_max_epi32(_mm512_mask_mov_epi32(support, leader, belowAll)));
		const __m512i rival = _mm512_mask_mov_epi32(_mm512_set1_epi32(best), leader, _mm512_set1_epi32(runnerUp));
		const __m512i apart = _mm512_abs_epi32(_mm512_sub_epi32(rival, support));
		const __mmask16 close = _mm512_mask_cmplt_epi32_mask(parties, apart, _mm512_set1_epi32(5));
		counts = _mm512_mask_add_epi32(counts, close, counts, _mm512_set1_epi32(1));
	}
	Counts result{};
	_mm512_storeu_si512(result.data(), counts);
	return result;
}
ZELK_WARNING_BACK_ON
#else
Counts countWide(const RidingRecord* records, int ridings, int numParties) {
	return countNarrow(records, ridings, numParties);
}
#endif

Counts count(const RidingRecord* records, int ridings, int numParties) {
#ifdef ZELK_WIDE_CLOSE_RIDINGS
	if (useWideLanes()) return countWide(records, ridings, numParties);
#endif
	return countNarrow(records, ridings, numParties);
}
} // namespace close_ridings
