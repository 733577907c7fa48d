// The count's exact vote products, at the edges of their fraction bookkeeping: a fraction of one unit
// of the divisor, a fraction that is exactly the top bit of the shifted-off part, none at all, and
// products at the top of the 128 bits they are formed in. Each expected figure is worked out by hand
// from the rule trunc(base +- r / 1000000 x factor x t x population), t = turnout + soldiers / 400.

#include "engine/Riding_vote_product.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
// A full turnout and the factor one half keep the products easy to work out: the jitter of a draw r
// with F soldiers in a riding of P people is r x (400 + F) x P / 800000000. They also leave the
// product's shifted-off part holding one bit, its top one, just when r x (400 + F) x P is odd (the
// turnout 1 and the half are 2^23 x 2^-23 and 2^23 x 2^-24, the shift 47, the product
// r x (400 + F) x P x 2^46), while the divisor 400 x 1000000 takes the rest.
constexpr float kFullTurnout = 1.0f;
constexpr float kHalf = 0.5f;

struct Case {
	const char* what;
	int soldiers;
	float population;
	int draw;
	// The jitter's whole part and whether a fraction was cut off it.
	int64_t whole;
	bool fraction;
};

// A base of the jitter's whole part and 5 more, less the jitter: 5 less its fraction, cut toward zero,
// so 4 where there is a fraction and 5 where there is none; and the same below zero, moved up.
TEST(RidingVoteProduct, AJittersFractionIsCutOffExactlyWhereItLies) {
	const Case cases[] = {
	    // r = 0: nothing at all.
	    {"a draw of zero", 0, 10000, 0, 0, false},
	    // 400 x 400 x 10000 = 1600000000 = 2 x 800000000.
	    {"a whole jitter", 0, 10000, 400, 2, false},
	    // 427 x 414 x 90509 = 16000000002 = 20 x 800000000 + 2: the shifted-off part is 0 and the
	    // shifted product 8000000001 leaves one unit over the divisor 400000000.
	    {"a fraction of one unit", 14, 90509, 427, 20, true},
	    // 261 x 427 x 71783 = 8000000001 = 10 x 800000000 + 1: the shifted product 4000000000 divides
	    // evenly, and the fraction is the shifted-off part's top bit alone.
	    {"a fraction of half the shifted-off part", 27, 71783, 261, 10, true},
	    // 2147483646 x 194209557 x 11594691 = 4835703250282429600000002, less than 2^82 (the product
	    // x 2^46 within 2^128), = 6044629062853037 x 800000000 + 2: one unit, at the top.
	    {"the largest draw's product, a fraction of one unit", 194209157, 11594691, 2147483646,
	     6044629062853037, true},
	    // 2147483647 x 515098313 x 4371591 = 4835701849291311200000001, less than 2^82,
	    // = 6044627311614139 x 800000000 + 1: the top bit shifted off, at the top.
	    {"the largest draw's product, a fraction of half the shifted-off part", 515097913, 4371591,
	     2147483647, 6044627311614139, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		const RidingVoteProduct product(kFullTurnout, c.soldiers, kHalf, c.population);
		EXPECT_EQ(static_cast<int64_t>(product.jittered(0, c.draw, true)), c.whole);
		const int64_t cut = c.fraction ? 1 : 0;
		EXPECT_EQ(static_cast<int64_t>(product.jittered(c.whole + 5, c.draw, false)), 5 - cut);
		EXPECT_EQ(static_cast<int64_t>(product.jittered(-(c.whole + 5), c.draw, true)), -5 + cut);
	}
}

// 2147483647 x 515098313 x 4371593 is above 2^82, so the product passes 2^128: votes far beyond what a
// count holds, up or down.
TEST(RidingVoteProduct, AProductPast128BitsIsTheMostAWholePartHolds) {
	const RidingVoteProduct product(kFullTurnout, 515097913, kHalf, 4371593);
	EXPECT_EQ(static_cast<int64_t>(product.jittered(0, 2147483647, true)), INT64_MAX);
	EXPECT_EQ(static_cast<int64_t>(product.base(2147483647)), INT64_MAX);
	EXPECT_EQ(static_cast<int64_t>(product.jittered(0, 0, true)), 0);
}

TEST(RidingVoteProduct, ABaseIsTheShareOfTheRidingsVotesCutTowardZero) {
	struct Base {
		float turnout;
		float factor;
		float population;
		int share;
		int64_t votes;
	};
	const Base cases[] = {
	    // 1000 / 1000 x 0.5 x 1 x 10000.
	    {kFullTurnout, kHalf, 10000, 1000, 5000},
	    // 0.55 x (500 / 1000 x 0.7) x 10000 = 1925; the single-precision 0.55 and 0.7 lie 1.2e-8 above
	    // and below, which moves the product by about 1e-5 of a vote, above 1925.
	    {0.55f, 0.7f, 10000, 500, 1925},
	    // 333 / 1000 x 0.5 x 1 x 1001 = 166.6665.
	    {kFullTurnout, kHalf, 1001, 333, 166},
	    // A share below zero is cut toward zero too: -166.6665.
	    {kFullTurnout, kHalf, 1001, -333, -166},
	    {kFullTurnout, kHalf, 10000, 0, 0},
	};
	for (const Base& c : cases) {
		const RidingVoteProduct product(c.turnout, 0, c.factor, c.population);
		EXPECT_EQ(static_cast<int64_t>(product.base(c.share)), c.votes) << c.share << " of " << c.population;
	}
}
} // namespace
