#pragma once
// A riding's projected transfers in whole numbers: stage by stage the weakest standing party drops
// out and its share is dealt out to those still standing, each by its transfer weight (its pair
// terms with the dropped party plus its candidate's strength, held within kScoreLimit, squared).
// A poll weekday runs this for every riding of every poll, so the ridings may also go through
// several at a time in the processor's wide lanes; the shares come out the same either way.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace riding_transfers {
// One lane a party: the most parties a game has.
constexpr int kLanes = 16;

// A score is held within 2^29 so that its square and the sum of 16 squares stay inside 64 bits; the
// scores of any sensible weights lie far below it.
constexpr int64_t kScoreLimit = int64_t{1} << 29;

using Shares = std::array<int, kLanes>;

// A receiving party's transfer weight in whole numbers: its held pair terms with the dropped party
// plus its local term, held within kScoreLimit, squared.
inline int64_t transferWeight(int64_t pairTerms, int64_t local) {
	const int64_t held = std::clamp(pairTerms + local, -kScoreLimit, kScoreLimit);
	return held * held;
}

// For each dropped party, every receiving party's held pair terms, a row of kLanes each, so that a
// stage reads one row. Receiving parties beyond the game's are 0.
using HeldTerms = std::array<int64_t, kLanes * kLanes>;

// Rounds product / total to the nearest whole number (halves up), held within 32 bits, for a product
// of at least 0, by the total's reciprocal where that cannot round differently.
int dealtPart(double product, double total, double reciprocal);

// Up to stages transfer stages on one riding's shares (parties with a share of 0 or less never
// stand), while more than two parties stand and some standing party has a weight; a dropped
// party's share becomes 0. Of equal shares the lowest party drops.
void transferStages(Shares& shares, const int* strengths, int numParties, int stages, const HeldTerms& terms);

// transferStages on each of ridings rows of shares, row by row of strengths.
void transferRidings(Shares* shares, const Shares* strengths, size_t ridings, int numParties, int stages,
                     const HeldTerms& terms);
} // namespace riding_transfers
