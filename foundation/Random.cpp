#include "foundation/Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& generator() {
	static std::mt19937_64 engine(
	    static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
	return engine;
}
} // namespace

void seedRandomFromClock() {
	seedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void seedRandom(uint64_t seed) {
	generator().seed(seed);
}

int random(int n) {
	if (n <= 0) return 0;
	// Lemire's multiply-shift with rejection: uniform, and the same draws on every platform.
	const uint64_t range = static_cast<uint64_t>(n);
	uint64_t product = (generator()() >> 32) * range;
	// The rejection threshold lies below the range, so a low part at or above the range is taken
	// without working the threshold out: the division is left to the few draws near a rejection.
	if (static_cast<uint32_t>(product) < range) {
		const uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - range) % range);
		while (static_cast<uint32_t>(product) < threshold)
			product = (generator()() >> 32) * range;
	}
	return static_cast<int>(product >> 32);
}
