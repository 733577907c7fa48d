// A riding's projected transfers in whole numbers: worked cases for the weakest party's drop (ties to
// the lowest party), the rounding of the dealt parts, the held scores, the parties that never stand and
// the stage limit, one riding at a time and in batches; and the wide lanes against the one-riding form
// on many random ridings.

#include "engine/Riding_transfers.h"

#include "platform/core/Processors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
using riding_transfers::HeldTerms;
using riding_transfers::kLanes;
using riding_transfers::Shares;

constexpr int64_t kBig = int64_t{1} << 35;

struct Case {
	std::string name;
	int numParties;
	int stages;
	std::vector<int> values;
	std::vector<int> strengths;
	// Pair terms: {dropped, receiving, term}; every other is 0.
	std::vector<std::array<int64_t, 3>> terms;
	std::vector<int> expected;
};

Shares sharesOf(const std::vector<int>& given) {
	Shares shares{};
	for (size_t party = 0; party < given.size(); ++party)
		shares[party] = given[party];
	return shares;
}

HeldTerms termsOf(const Case& c) {
	HeldTerms terms{};
	for (const auto& [dropped, receiving, term] : c.terms)
		terms[static_cast<size_t>(dropped * kLanes + receiving)] = term;
	return terms;
}

std::vector<Case> workedCases() {
	std::vector<int> sixteen(16);
	std::vector<int> sixteenAfter(16);
	for (int party = 0; party < 16; ++party)
		sixteen[party] = sixteenAfter[party] = 100 + party;
	sixteen[12] = 5;
	sixteenAfter[12] = 0;
	sixteenAfter[15] += 5;
	std::vector<int> lastStrong(16, 0);
	lastStrong[15] = 1;
	return {
	    // Party 2 drops; 20 goes 9:1 by the squared strengths 3 and 1; two left, so it stops.
	    {"weights by squared strength", 3, 5, {50, 30, 20}, {3, 1, 0}, {}, {68, 32, 0}},
	    // Parties 0 and 1 tie on 10: the lower drops; party 1 has no weight and gets nothing.
	    {"a tie drops the lower party", 4, 1, {10, 10, 40, 40}, {0, 0, 1, 1}, {}, {0, 10, 45, 45}},
	    // Nobody left has a weight: the dropped share is lost and the stages end.
	    {"no weights loses the share", 3, 5, {5, 6, 7}, {0, 0, 0}, {}, {0, 6, 7}},
	    // 3 in halves: 1.5 rounds up to 2 each.
	    {"halves round up", 4, 1, {3, 20, 30, 40}, {0, 0, 1, 1}, {}, {0, 20, 32, 42}},
	    // Terms of 2^35, 2^29 and -2^35 are all held at 2^29 (or its negative), so 10 goes three ways.
	    {"scores are held",
	     4,
	     1,
	     {10, 100, 100, 100},
	     {0, 0, 0, 0},
	     {{0, 1, kBig}, {0, 2, int64_t{1} << 29}, {0, 3, -kBig}},
	     {0, 103, 103, 103}},
	    // A party's terms with the dropped party add to its strength: 2 + 1 against 0 + 1 gives 9:1.
	    {"pair terms add to the strength", 3, 1, {20, 30, 50}, {1, 1, 1}, {{0, 1, 2}}, {0, 48, 52}},
	    // Parties at 0 or below never stand: three stand, and those two are left as they were.
	    {"no share never stands", 5, 5, {-5, 0, 10, 20, 30}, {1, 1, 1, 1, 1}, {}, {-5, 0, 0, 25, 35}},
	    // Two stages of five: 10 into four (2.5 each, so 3), then 23 into three (7.67, so 8).
	    {"the stage limit", 5, 2, {10, 20, 30, 40, 50}, {1, 1, 1, 1, 1}, {}, {0, 0, 41, 51, 61}},
	    {"no stages", 5, 0, {10, 20, 30, 40, 50}, {1, 1, 1, 1, 1}, {}, {10, 20, 30, 40, 50}},
	    // Sixteen parties, the weakest and the only weight in the upper half of the lanes.
	    {"sixteen parties", 16, 1, sixteen, lastStrong, {}, sixteenAfter},
	    // Shares too large for the wide lanes' ranks go the one-riding way, with the same result.
	    {"large shares", 3, 5, {1 << 22, (1 << 22) + 4, 2}, {1, 1, 0}, {}, {(1 << 22) + 1, (1 << 22) + 5, 0}},
	};
}
} // namespace

TEST(RidingTransfers, WorkedCasesOneRidingAndInBatches) {
	const std::vector<Case> cases = workedCases();
	for (const Case& c : cases) {
		const Shares strengths = sharesOf(c.strengths);
		Shares one = sharesOf(c.values);
		riding_transfers::transferStages(one, strengths.data(), c.numParties, c.stages, termsOf(c));
		EXPECT_EQ(one, sharesOf(c.expected)) << c.name;
		Shares alone = sharesOf(c.values);
		riding_transfers::transferRidings(&alone, &strengths, 1, c.numParties, c.stages, termsOf(c));
		EXPECT_EQ(alone, sharesOf(c.expected)) << c.name << " as a batch of one";
	}
	// The cases of three parties and five stages without pair terms, three times over in one batch,
	// which goes four ridings at a time.
	std::vector<Shares> batch;
	std::vector<Shares> strengths;
	std::vector<const Case*> batched;
	for (int copy = 0; copy < 3; ++copy)
		for (const Case& c : cases)
			if (c.numParties == 3 && c.stages == 5 && c.terms.empty()) {
				batch.push_back(sharesOf(c.values));
				strengths.push_back(sharesOf(c.strengths));
				batched.push_back(&c);
			}
	ASSERT_EQ(batch.size(), 9u);
	riding_transfers::transferRidings(batch.data(), strengths.data(), batch.size(), 3, 5, HeldTerms{});
	for (size_t i = 0; i < batch.size(); ++i)
		EXPECT_EQ(batch[i], sharesOf(batched[i]->expected)) << batched[i]->name << " in a batch, row " << i;
}

// The wide lanes against the one-riding form on random ridings: every party count, stage count and
// kind of share, terms up to far beyond the held score, strengths of either sign.
TEST(RidingTransfers, WideLanesMatchTheOneRidingFormOnRandomRidings) {
	if (!hasWideVectorLanes()) GTEST_SKIP() << "this processor has no wide lanes";
	std::mt19937_64 random(20261213);
	auto pick = [&random](int64_t low, int64_t high) {
		return std::uniform_int_distribution<int64_t>(low, high)(random);
	};
	for (int batchNumber = 0; batchNumber < 300; ++batchNumber) {
		const int numParties = static_cast<int>(pick(1, kLanes));
		const int stages = static_cast<int>(pick(0, numParties + 1));
		HeldTerms terms{};
		const int64_t termScale = pick(0, 3) == 0 ? (int64_t{1} << 40) : pick(0, 1) == 0 ? 30 : 0;
		for (int dropped = 0; dropped < numParties; ++dropped)
			for (int receiving = 0; receiving < numParties; ++receiving)
				terms[static_cast<size_t>(dropped * kLanes + receiving)] = pick(-termScale, termScale);
		const size_t ridings = static_cast<size_t>(pick(1, 40));
		std::vector<Shares> values(ridings);
		std::vector<Shares> strengths(ridings);
		for (size_t riding = 0; riding < ridings; ++riding) {
			const int64_t shareScale = pick(0, 20) == 0 ? (int64_t{1} << 22) : pick(0, 1) == 0 ? 1000 : 12;
			for (int party = 0; party < numParties; ++party) {
				values[riding][party] = static_cast<int>(pick(0, 4) == 0 ? pick(-3, 0) : pick(1, shareScale));
				strengths[riding][party] = static_cast<int>(pick(0, 5) == 0 ? pick(INT32_MIN, INT32_MAX) : pick(-40, 40));
			}
		}
		std::vector<Shares> wide = values;
		riding_transfers::transferRidings(wide.data(), strengths.data(), ridings, numParties, stages, terms);
		for (size_t riding = 0; riding < ridings; ++riding) {
			Shares narrow = values[riding];
			riding_transfers::transferStages(narrow, strengths[riding].data(), numParties, stages, terms);
			ASSERT_EQ(wide[riding], narrow) << "batch " << batchNumber << ", riding " << riding << " of " << ridings
			                                << ", " << numParties << " parties, " << stages << " stages";
		}
	}
}
