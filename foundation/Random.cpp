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
	while (true) {
		uint64_t x = generator()() >> 32;
		uint64_t product = x * range;
		uint32_t low = static_cast<uint32_t>(product);
		// The rejection bound is below range, so the division that finds it is needed only when
		// low is too.
		if (low >= range || low >= static_cast<uint32_t>((0x100000000ULL - range) % range))
			return static_cast<int>(product >> 32);
	}
}
