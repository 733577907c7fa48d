#include "engine/Riding_transfers.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Compiler_warnings.h"
#include "platform/core/Processors.h"

#include <algorithm>
#include <climits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELK_WIDE_TRANSFERS 1
#endif

namespace riding_transfers {
// The reciprocal's quotient lies within a few units in the last place of the divided one, so wherever
// it is not that close to a rounding boundary both round alike; near one the division decides. With
// the reciprocal, the product and the added half each rounded once (nothing is fused into one
// rounding), the shifted quotient lies within 2^-51 of its own size of the exact one, far inside the
// margin of 2^-40 of it; the wide lanes compute it the same way.
int dealtPart(double product, double total, double reciprocal) {
	const double shifted = product * reciprocal + 0.5;
	if (shifted < 2147483647.0) {
		const int whole = static_cast<int>(shifted);
		const double fraction = shifted - whole;
		const double margin = shifted * 0x1p-40;
		if (fraction > margin && fraction < 1.0 - margin) return whole;
	}
	return roundToWhole(product / total);
}

// Over the standing parties only: a party without a share never gains one (its weight is 0), so the
// same parties drop and the same shares move as over every party.
void transferStages(Shares& values, const int* strengths, int numParties, int stages, const HeldTerms& terms) {
	// The standing parties with their shares and strengths alongside, so that a stage reads them in
	// place. A dropped party's place takes the last one, so the order is not party order: of equal
	// shares the lowest party drops, as the first of them would in party order.
	std::array<int, kLanes> standing{};
	std::array<int, kLanes> shares{};
	std::array<int64_t, kLanes> local{};
	int count = 0;
	for (int party = 0; party < numParties; ++party)
		if (values[party] > 0) {
			standing[count] = party;
			shares[count] = values[party];
			local[count++] = strengths[party];
		}
	// A standing party's order for dropping in one whole number: its share, then its party number.
	auto rankOf = [&](int i) { return static_cast<int64_t>(shares[i]) * 32 + standing[i]; };
	int weakest = 0;
	for (int i = 1; i < count; ++i)
		weakest = rankOf(i) < rankOf(weakest) ? i : weakest;
	std::array<int64_t, kLanes> stageWeights{};
	for (int stage = 0; stage < stages && count > 2; ++stage) {
		const int dropped = standing[weakest];
		const int share = shares[weakest];
		values[dropped] = 0;
		--count;
		standing[weakest] = standing[count];
		shares[weakest] = shares[count];
		local[weakest] = local[count];
		const int64_t* row = &terms[static_cast<size_t>(dropped) * kLanes];
		int64_t total = 0;
		for (int i = 0; i < count; ++i) {
			stageWeights[i] = transferWeight(row[standing[i]], local[i]);
			total += stageWeights[i];
		}
		if (total == 0) break;
		const double dealt = static_cast<double>(share);
		const double outOf = static_cast<double>(total);
		const double reciprocal = 1.0 / outOf;
		// The next stage's weakest is found as the shares grow.
		int64_t lowest = INT64_MAX;
		for (int i = 0; i < count; ++i) {
			shares[i] += dealtPart(dealt * static_cast<double>(stageWeights[i]), outOf, reciprocal);
			const int64_t rank = rankOf(i);
			weakest = rank < lowest ? i : weakest;
			lowest = std::min(lowest, rank);
		}
	}
	for (int i = 0; i < count; ++i)
		values[standing[i]] = shares[i];
}

// Written by hand, the wide lanes take about 40% off a poll weekday of the largest scenario: 40-44 ms
// against 63-91 ms in the narrow form (ZELK_WIDE_LANES=0), on a quiet machine with two pinned cores.
#ifdef ZELK_WIDE_TRANSFERS
ZELK_VECTOR_HEADERS_WARNING_OFF
namespace {
// Shares within this bound keep a party's rank (share * 32 + party) inside 32 bits through every
// stage: sixteen of them add up below 2^24, and a stage adds at most half a unit a party.
constexpr int kWideShareLimit = 1 << 20;

// One riding in the wide lanes: a lane a party, every party's share in one vector and the standing
// parties in a mask, so that a stage is a handful of vector steps whatever the parties standing.
struct WideRiding {
	__m512i shares;
	__m512i localLow;
	__m512i localHigh;
	__mmask16 standing;
	__mmask16 stood;
	int count;
	int stage;
	// The weakest standing party's rank: its share times 32 plus its party number, the lowest of all.
	int weakestRank;
	bool running;
};

#define ZELK_WIDE __attribute__((target("avx512f,avx512dq")))

ZELK_WIDE inline int weakestRankOf(const WideRiding& riding) {
	const __m512i lanes = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
	return _mm512_mask_reduce_min_epi32(riding.standing, _mm512_add_epi32(_mm512_slli_epi32(riding.shares, 5), lanes));
}

ZELK_WIDE inline WideRiding startRiding(const Shares& values, const int* strengths, __mmask16 parties, int stages) {
	WideRiding riding;
	const __m512i given = _mm512_maskz_loadu_epi32(parties, values.data());
	riding.standing = _mm512_mask_cmpgt_epi32_mask(parties, given, _mm512_setzero_si512());
	riding.stood = riding.standing;
	riding.shares = _mm512_maskz_mov_epi32(riding.standing, given);
	const __m512i strength = _mm512_maskz_loadu_epi32(parties, strengths);
	riding.localLow = _mm512_cvtepi32_epi64(_mm512_castsi512_si256(strength));
	riding.localHigh = _mm512_cvtepi32_epi64(_mm512_extracti64x4_epi64(strength, 1));
	riding.count = __builtin_popcount(riding.standing);
	riding.stage = 0;
	riding.running = stages > 0 && riding.count > 2;
	riding.weakestRank = riding.running ? weakestRankOf(riding) : 0;
	return riding;
}

// roundToWhole of eight quotients, lane by lane.
ZELK_WIDE inline __m256i roundedToWholeLanes(__m512d value) {
	const __m512d held = _mm512_max_pd(_mm512_set1_pd(-2147483648.0),
	                                   _mm512_min_pd(_mm512_add_pd(value, _mm512_set1_pd(0.5)),
	                                                 _mm512_set1_pd(2147483647.0)));
	return _mm512_cvttpd_epi32(held);
}

// dealtPart of eight products at once: the reciprocal's rounding where every lane lies clear of a
// rounding boundary, else the division's. Sets sure to false where the division is needed.
ZELK_WIDE inline __m256i dealtLanes(__m512d product, __m512d reciprocal, bool& sure) {
	const __m512d shifted = _mm512_add_pd(_mm512_mul_pd(product, reciprocal), _mm512_set1_pd(0.5));
	const __m256i whole = _mm512_cvttpd_epi32(shifted);
	const __m512d fraction = _mm512_sub_pd(shifted, _mm512_cvtepi32_pd(whole));
	const __m512d margin = _mm512_mul_pd(shifted, _mm512_set1_pd(0x1p-40));
	const __mmask8 clear = _mm512_cmp_pd_mask(shifted, _mm512_set1_pd(2147483647.0), _CMP_LT_OQ) &
	                       _mm512_cmp_pd_mask(fraction, margin, _CMP_GT_OQ) &
	                       _mm512_cmp_pd_mask(fraction, _mm512_sub_pd(_mm512_set1_pd(1.0), margin), _CMP_LT_OQ);
	sure = sure && clear == 0xFF;
	return whole;
}

// One stage of a riding: as a stage of transferStages, every lane at once.
ZELK_WIDE inline void runStage(WideRiding& riding, int stages, const HeldTerms& terms) {
	const int dropped = riding.weakestRank & 31;
	const int share = riding.weakestRank >> 5;
	riding.standing = static_cast<__mmask16>(riding.standing & ~(1u << dropped));
	riding.shares = _mm512_mask_mov_epi32(riding.shares, static_cast<__mmask16>(1u << dropped), _mm512_setzero_si512());
	--riding.count;
	const int64_t* row = &terms[static_cast<size_t>(dropped) * kLanes];
	const __m512i low = _mm512_set1_epi64(-kScoreLimit);
	const __m512i high = _mm512_set1_epi64(kScoreLimit);
	const __m512i heldLow =
	    _mm512_min_epi64(_mm512_max_epi64(_mm512_add_epi64(_mm512_loadu_si512(row), riding.localLow), low), high);
	const __m512i heldHigh =
	    _mm512_min_epi64(_mm512_max_epi64(_mm512_add_epi64(_mm512_loadu_si512(row + 8), riding.localHigh), low), high);
	const __mmask8 standingLow = static_cast<__mmask8>(riding.standing);
	const __mmask8 standingHigh = static_cast<__mmask8>(riding.standing >> 8);
	const __m512i weightLow = _mm512_maskz_mullo_epi64(standingLow, heldLow, heldLow);
	const __m512i weightHigh = _mm512_maskz_mullo_epi64(standingHigh, heldHigh, heldHigh);
	const int64_t total = _mm512_reduce_add_epi64(_mm512_add_epi64(weightLow, weightHigh));
	if (total == 0) {
		riding.running = false;
		return;
	}
	const double outOf = static_cast<double>(total);
	const __m512d dealt = _mm512_set1_pd(static_cast<double>(share));
	const __m512d productLow = _mm512_mul_pd(dealt, _mm512_cvtepi64_pd(weightLow));
	const __m512d productHigh = _mm512_mul_pd(dealt, _mm512_cvtepi64_pd(weightHigh));
	const __m512d reciprocal = _mm512_set1_pd(1.0 / outOf);
	bool sure = true;
	__m256i partLow = dealtLanes(productLow, reciprocal, sure);
	__m256i partHigh = dealtLanes(productHigh, reciprocal, sure);
	if (!sure) {
		const __m512d total8 = _mm512_set1_pd(outOf);
		partLow = roundedToWholeLanes(_mm512_div_pd(productLow, total8));
		partHigh = roundedToWholeLanes(_mm512_div_pd(productHigh, total8));
	}
	// A lane that does not stand has a weight of 0, so it is dealt 0.
	riding.shares = _mm512_add_epi32(riding.shares, _mm512_inserti64x4(_mm512_castsi256_si512(partLow), partHigh, 1));
	++riding.stage;
	riding.running = riding.stage < stages && riding.count > 2;
	if (riding.running) riding.weakestRank = weakestRankOf(riding);
}

// The ridings four at a time: a riding's stages follow one another, each waiting on the one before, so
// the processor is given four ridings' stages to overlap.
ZELK_WIDE void transferRidingsWide(Shares* values, const Shares* strengths, size_t ridings, int numParties, int stages,
                                   const HeldTerms& terms) {
	constexpr size_t kTogether = 4;
	const __mmask16 parties = static_cast<__mmask16>(numParties >= kLanes ? 0xFFFF : (1u << numParties) - 1);
	size_t next = 0;
	while (next < ridings) {
		WideRiding group[kTogether];
		size_t rows[kTogether];
		size_t taken = 0;
		while (taken < kTogether && next < ridings) {
			const Shares& given = values[next];
			// Shares beyond the wide lanes' bound go the narrow way.
			if (std::any_of(given.begin(), given.begin() + numParties, [](int share) { return share > kWideShareLimit; })) {
				transferStages(values[next], strengths[next].data(), numParties, stages, terms);
				++next;
				continue;
			}
			group[taken] = startRiding(given, strengths[next].data(), parties, stages);
			rows[taken++] = next++;
		}
		for (bool any = true; any;) {
			any = false;
			for (size_t i = 0; i < taken; ++i)
				if (group[i].running) {
					runStage(group[i], stages, terms);
					any = true;
				}
		}
		for (size_t i = 0; i < taken; ++i)
			_mm512_mask_storeu_epi32(values[rows[i]].data(), group[i].stood, group[i].shares);
	}
}
} // namespace
ZELK_WARNING_BACK_ON
#endif

void transferRidings(Shares* values, const Shares* strengths, size_t ridings, int numParties, int stages,
                     const HeldTerms& terms) {
#ifdef ZELK_WIDE_TRANSFERS
	if (useWideLanes() && numParties > 0 && numParties <= kLanes) {
		transferRidingsWide(values, strengths, ridings, numParties, stages, terms);
		return;
	}
#endif
	for (size_t riding = 0; riding < ridings; ++riding)
		transferStages(values[riding], strengths[riding].data(), numParties, stages, terms);
}
} // namespace riding_transfers
