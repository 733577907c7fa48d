#include "foundation/Random.h"

#include "platform/core/Processors.h"

#include <chrono>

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
ZELK_VECTOR_CLONES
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
} // namespace

void Generator::refill() {
	// A program that never seeded draws from the clock, as it did before seeding existed.
	if (!seeded) seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
	twistAndTemper(state, output);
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
