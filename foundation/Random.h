#pragma once
// The program's one pseudo-random generator. Every draw of the model goes through random(), so a
// seeded run is reproducible draw for draw.

#include <cstdint>

// Seeds from the clock; called once at start-up.
void seedRandomFromClock();
// Seeds for tests and benchmarks.
void seedRandom(uint64_t seed);

namespace random_detail {
// The 64-bit Mersenne Twister, giving exactly the numbers of std::mt19937_64. A large country's day
// draws millions of numbers, so a whole block is twisted and tempered at once (loops the compiler
// can vectorise) and a draw is then one load.
struct Generator {
	static constexpr int kSize = 312;
	alignas(64) uint64_t state[kSize] = {};
	alignas(64) uint64_t output[kSize] = {};
	int next = kSize;
	bool seeded = false;
	// The blocks refilled so far, by which a loop that works draws out from a block's words tells
	// whether what it worked out still holds.
	uint64_t blocks = 0;

	void seed(uint64_t value);
	void refill();
	// The next block from the state, in the processor's wide lanes where it has them or in the
	// narrow loops (the same words).
	void twist(bool wide);
	uint64_t operator()() {
		if (next == kSize) refill();
		return output[next++];
	}
};
extern constinit Generator generator;
} // namespace random_detail

// A uniform integer in 0..n-1; random(0) (or less) is 0 and draws nothing.
inline int random(int n) {
	if (n <= 0) return 0;
	// Lemire's multiply-shift with rejection: uniform, and the same draws on every platform.
	auto& generator = random_detail::generator;
	const uint64_t range = static_cast<uint64_t>(n);
	uint64_t product = (generator() >> 32) * range;
	// The rejection threshold lies below the range, so a low part at or above the range is taken
	// without working the threshold out: the division is left to the few draws near a rejection.
	if (static_cast<uint32_t>(product) < range) {
		const uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - range) % range);
		while (static_cast<uint32_t>(product) < threshold)
			product = (generator() >> 32) * range;
	}
	return static_cast<int>(product >> 32);
}

// For a loop that works its draws out from the generator's words (see draw_words below): random(n)
// takes a further word exactly when the low half of the upper half's product with n lies below this.
constexpr uint32_t drawRejectedBelow(int n) {
	const uint64_t range = static_cast<uint64_t>(n);
	return static_cast<uint32_t>((0x100000000ULL - range) % range);
}
// Whether random(n) makes its number from the word alone, taking no further word for it.
constexpr bool isDrawnFromWordAlone(uint64_t word, int n) {
	return static_cast<uint32_t>((word >> 32) * static_cast<uint64_t>(n)) >= drawRejectedBelow(n);
}
// The least upper half of a word from which random(n) gives value or more (value in 0..n), so that a
// word drawn alone gives less than value exactly when its upper half lies below this: a comparison
// in place of the multiplication.
constexpr uint64_t drawnFromWordBound(int value, int n) {
	return ((static_cast<uint64_t>(value) << 32) + static_cast<uint64_t>(n) - 1) / static_cast<uint64_t>(n);
}

// A loop whose draws depend on one another can work out several at once from the words they come
// from, with no branch on each: it reads the words of the generator's block from the position of
// the next draw up to the block's end, takes them by moving the position past them, and sets the
// position before it draws through random() (which refills the block at its end).
namespace draw_words {
inline const uint64_t* position() {
	return random_detail::generator.output + random_detail::generator.next;
}
inline const uint64_t* blockEnd() {
	return random_detail::generator.output + random_detail::Generator::kSize;
}
inline void setPosition(const uint64_t* at) {
	random_detail::generator.next = static_cast<int>(at - random_detail::generator.output);
}
} // namespace draw_words
