#include "foundation/Random.h"

#include "platform/core/Processors.h"

#include <chrono>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace random_detail {

constinit Generator generator;

namespace {
constexpr int kShift = 156;
constexpr uint64_t kMatrix = 0xb5026f5aa96619e9ULL;
constexpr uint64_t kUpperMask = ~uint64_t{0} << 31;
constexpr uint64_t kLowerMask = ~kUpperMask;

inline uint64_t twisted(uint64_t word, uint64_t nextWord, uint64_t farWord) {
	const uint64_t joined = (word & kUpperMask) | (nextWord & kLowerMask);
	// The matrix is added when the low bit is set, without a branch so the loops vectorise.
	return farWord ^ (joined >> 1) ^ ((uint64_t{0} - (joined & 1)) & kMatrix);
}
} // namespace

void Generator::seed(uint64_t value) {
	state[0] = value;
	for (int i = 1; i < kSize; ++i)
		state[i] = 6364136223846793005ULL * (state[i - 1] ^ (state[i - 1] >> 62)) + static_cast<uint64_t>(i);
	next = kSize;
	seeded = true;
}

namespace {
// Wider vectors where the processor has them; the numbers are the same either way.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void twistAndTemper(uint64_t* state, uint64_t* __restrict output) {
	constexpr int kSize = Generator::kSize;
	constexpr int kFirst = kSize - kShift;
	for (int i = 0; i < kFirst; ++i)
		state[i] = twisted(state[i], state[i + 1], state[i + kShift]);
	for (int i = kFirst; i < kSize - 1; ++i)
		state[i] = twisted(state[i], state[i + 1], state[i - kFirst]);
	state[kSize - 1] = twisted(state[kSize - 1], state[0], state[kShift - 1]);
	for (int i = 0; i < kSize; ++i) {
		uint64_t word = state[i];
		word ^= (word >> 29) & 0x5555555555555555ULL;
		word ^= (word << 17) & 0x71d67fffeda60000ULL;
		word ^= (word << 37) & 0xfff7eee000000000ULL;
		word ^= word >> 43;
		output[i] = word;
	}
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ZELK_WIDE_TWIST 1
// The compiler's own vector headers start some results from an undefined vector, which it then takes
// for a value that may be used uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define ZELK_WIDE __attribute__((target("avx512f")))
constexpr int kLanes = 8;
static_assert(Generator::kSize % kLanes == 0 && kShift % kLanes != 0,
              "the block is whole vectors, the far word is not");

// The index-th vector of the state, counted round the block (index below twice the vectors).
ZELK_WIDE inline __m512i stateVector(const uint64_t* state, int index) {
	constexpr int kVectors = Generator::kSize / kLanes;
	return _mm512_load_si512(state + kLanes * (index >= kVectors ? index - kVectors : index));
}

// The twist of the whole block eight words at a time, in the order of the narrow loops: a word's
// far word lies kShift further on (wrapping round the block), which a vector reads before its own
// words are twisted where it lies ahead and after where it has wrapped, as the narrow loops do, and
// the last word's next word is the block's first, already twisted. Each vector is tempered as it is
// twisted. Vectors are read whole and aligned, their neighbours' words moved in across lanes.
ZELK_WIDE void twistAndTemperWide(uint64_t* state, uint64_t* output) {
	constexpr int kSize = Generator::kSize;
	constexpr int kVectors = kSize / kLanes;
	constexpr int kFarVector = kShift / kLanes;
	constexpr int kFarLane = kShift % kLanes;
	const __m512i upperMask = _mm512_set1_epi64(static_cast<long long>(kUpperMask));
	const __m512i lowerMask = _mm512_set1_epi64(static_cast<long long>(kLowerMask));
	const __m512i one = _mm512_set1_epi64(1);
	const __m512i matrix = _mm512_set1_epi64(static_cast<long long>(kMatrix));
	__m512i words = stateVector(state, 0);
	for (int index = 0; index < kVectors; ++index) {
		const __m512i following = stateVector(state, index + 1);
		const __m512i next = _mm512_alignr_epi64(following, words, 1);
		const __m512i far = _mm512_alignr_epi64(stateVector(state, index + kFarVector + 1),
		                                        stateVector(state, index + kFarVector), kFarLane);
		const __m512i joined =
		    _mm512_or_si512(_mm512_and_si512(words, upperMask), _mm512_and_si512(next, lowerMask));
		__m512i twisted = _mm512_xor_si512(far, _mm512_srli_epi64(joined, 1));
		twisted = _mm512_mask_xor_epi64(twisted, _mm512_test_epi64_mask(joined, one), twisted, matrix);
		_mm512_store_si512(state + kLanes * index, twisted);
		__m512i word = twisted;
		word = _mm512_xor_si512(
		    word, _mm512_and_si512(_mm512_srli_epi64(word, 29), _mm512_set1_epi64(0x5555555555555555LL)));
		word = _mm512_xor_si512(
		    word, _mm512_and_si512(_mm512_slli_epi64(word, 17), _mm512_set1_epi64(0x71d67fffeda60000LL)));
		word = _mm512_xor_si512(
		    word, _mm512_and_si512(_mm512_slli_epi64(word, 37),
		                           _mm512_set1_epi64(static_cast<long long>(0xfff7eee000000000ULL))));
		word = _mm512_xor_si512(word, _mm512_srli_epi64(word, 43));
		_mm512_store_si512(output + kLanes * index, word);
		words = following;
	}
}
#undef ZELK_WIDE
#pragma GCC diagnostic pop
#endif
} // namespace

void Generator::twist(bool wide) {
#ifdef ZELK_WIDE_TWIST
	if (wide) {
		twistAndTemperWide(state, output);
		return;
	}
#endif
	(void)wide;
	twistAndTemper(state, output);
}

void Generator::refill() {
	// A program that never seeded draws from the clock, as it did before seeding existed.
	if (!seeded) seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
	twist(hasWideVectorLanes());
	next = 0;
	++blocks;
}

} // namespace random_detail

void seedRandomFromClock() {
	seedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void seedRandom(uint64_t seed) {
	random_detail::generator.seed(seed);
}
