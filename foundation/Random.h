#pragma once
// The program's one pseudo-random generator. Every draw of the model goes through random(), so a
// seeded run is reproducible draw for draw.

#include <cassert>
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
	uint64_t operator()() {
		if (next == kSize) refill();
		return output[next++];
	}
};
extern constinit Generator generator;
} // namespace random_detail

// Drawing from the generator's words. A loop whose draws depend on one another (how many words a
// roll takes depends on what it drew) can work several out at once, with no branch on each, from the
// words they would come from: it looks at the words ahead, works out from each word what random(n)
// would make of it alone, takes the words its draws used, and leaves to random() every draw whose
// word random(n) would not take alone. What it looked at holds until the next draw or take.
namespace draw_words {
constexpr int kBlockWords = random_detail::Generator::kSize;

// The generator's present block: words[next], words[next + 1], ... up to words[kBlockWords - 1] are
// the words the next draws take, in order (none when next is kBlockWords: the next draw refills the
// block). block changes with every refill, so that what a loop worked out from one block's words can
// tell whether it still holds.
struct Ahead {
	const uint64_t* words;
	int next;
	uint64_t block;
};
inline Ahead look() {
	const auto& generator = random_detail::generator;
	return {generator.output, generator.next, generator.blocks};
}
// Takes the words of the block looked at before position at (from its next up to kBlockWords), as
// the draws made from them would have. A position behind the generator's next word would have words
// drawn twice, and one past the block words that are not there.
inline void takeUpTo(int at) {
	assert(at >= random_detail::generator.next && at <= kBlockWords);
	random_detail::generator.next = at;
}

// The generator's draw rule, by which random(n) (n at least 1) makes a number from a word: Lemire's
// multiply-shift with rejection, uniform and the same on every platform. The product of the word's
// upper half and n holds the number in its upper half; where its low half lies below
// (2^32 - n) mod n, the word is rejected and the next word drawn in its place.

// The number random(n) makes from the word, where it makes it from the word alone.
constexpr int drawn(uint64_t word, int n) {
	return static_cast<int>(((word >> 32) * static_cast<uint64_t>(n)) >> 32);
}
// Whether random(n) makes its number from the word alone, taking no further word for it.
constexpr bool isAlone(uint64_t word, int n) {
	const uint64_t range = static_cast<uint64_t>(n);
	const uint32_t low = static_cast<uint32_t>((word >> 32) * range);
	// The rejection threshold lies below the range, so a low part at or above the range is taken
	// without working the threshold out: the division is left to the few words near a rejection.
	return low >= range || low >= static_cast<uint32_t>((0x100000000ULL - range) % range);
}
// The least upper half of a word from which random(n) makes value or more (value in 0..n), so that a
// word drawn alone gives less than value exactly when its upper half lies below this: a comparison
// in place of the multiplication.
constexpr uint64_t bound(int value, int n) {
	return ((static_cast<uint64_t>(value) << 32) + static_cast<uint64_t>(n) - 1) / static_cast<uint64_t>(n);
}
} // namespace draw_words

// A uniform integer in 0..n-1; random(0) (or less) is 0 and draws nothing.
inline int random(int n) {
	if (n <= 0) return 0;
	auto& generator = random_detail::generator;
	uint64_t word = generator();
	while (!draw_words::isAlone(word, n))
		word = generator();
	return draw_words::drawn(word, n);
}
