#include "engine/Recruit_rolls.h"

#include "campaign/Foot_soldier.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace recruit_rolls {
namespace {
// What a window's words give: a bit for each riding whose chance its word wins, were none of the
// ridings before it won, and whether every word of the window and the one after it makes its number
// alone. A word from which random(5) would not (its upper half is 0) random(100) rejects too, so
// the chance alone is asked of each.
struct Window {
	unsigned won;
	bool alone;
};

// random(100) < score from a word alone.
inline bool isChanceWon(uint64_t word, int score) {
	return draw_words::drawn(word, 100) < score;
}

// random(5) + 1 as drawSkill makes it from a word alone.
inline int skillOf(uint64_t word) {
	return draw_words::drawn(word, 5) + 1;
}

Window windowOf(const uint64_t* word, const int* scores) {
	Window window{0, true};
	for (int i = 0; i < kWindow; ++i)
		window.won |= static_cast<unsigned>(isChanceWon(word[i], scores[i])) << i;
	for (int i = 0; i <= kWindow; ++i)
		window.alone &= draw_words::isAlone(word[i], 100);
	return window;
}
} // namespace

// Wins are few and come with no pattern, so a branch on each roll would mostly be guessed wrong, and
// each roll's word depends on whether the roll before was won. Were none of a window's ridings won,
// each would take the next word: so their chances are compared with those words all at once, and the
// first riding won (whose word surely is its own) ends the window with the word of its skill after
// it. Where a window would reach past the generator's block, or holds a word from which random(100)
// would not make its number alone, its first riding is rolled alone: from its word, and the next for
// the skill, where those lie in the block and make their numbers alone, else through random().
int rollRecruits(const int* scores, int ridings, Recruit* found) {
	draw_words::Ahead ahead = draw_words::look();
	const uint64_t* word = ahead.words + ahead.next;
	const uint64_t* const end = ahead.words + draw_words::kBlockWords;
	auto take = [&] { draw_words::takeUpTo(static_cast<int>(word - ahead.words)); };
	int count = 0;
	int riding = 0;
	while (riding < ridings) {
		// The window's words, the one a win at its last riding takes for the skill, and one read (not
		// taken) when none is won.
		if (end - word > kWindow + 1) {
			const Window window = windowOf(word, scores + riding);
			if (window.alone) {
				// The window ends at its first riding won, else after its last riding.
				const int rolled = std::min(kWindow, ridings - riding);
				const int first = std::countr_zero(window.won | 1u << rolled);
				const int hit = static_cast<int>(first < rolled);
				// Written whether won or not: the count moves on only for a win.
				found[count] = {riding + first, skillOf(word[first + 1])};
				count += hit;
				word += first + 2 * hit;
				riding += first + hit;
				continue;
			}
		}
		if (end - word >= 2 && draw_words::isAlone(word[0], 100) && draw_words::isAlone(word[1], 5)) {
			const int hit = static_cast<int>(isChanceWon(word[0], scores[riding]));
			found[count] = {riding, skillOf(word[1])};
			count += hit;
			word += 1 + hit;
		} else {
			take();
			if (percentChance(scores[riding])) found[count++] = {riding, FootSoldier::drawSkill()};
			ahead = draw_words::look();
			word = ahead.words + ahead.next;
		}
		++riding;
	}
	take();
	return count;
}
} // namespace recruit_rolls
