#include "foundation/Close_ridings.h"

#include "foundation/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {
using riding_record::decided;
using riding_record::leaning;

close_ridings::Counts countsOf(std::initializer_list<int> first) {
	close_ridings::Counts counts{};
	std::copy(first.begin(), first.end(), counts.begin());
	return counts;
}

// Worked by hand: tied leaders, supports cut toward zero below zero, and a slot past the parties
// counted that would lead if it were counted.
TEST(CloseRidings, CountsTheWorkedRidings) {
	std::vector<RidingRecord> records(2);
	// Whole percent 40, 40, 36, 10: the leader's rival is the other 40; 36 is 4 from the lead.
	records[0][decided(0)] = 400;
	records[0][decided(1)] = 390;
	records[0][leaning(1)] = 10;
	records[0][decided(2)] = 369;
	records[0][leaning(3)] = 100;
	// Whole percent -1, -4, 0, 0 (tenths -15 and -45 cut toward zero), slot 5 at 90 percent.
	records[1][decided(0)] = -15;
	records[1][leaning(1)] = -45;
	records[1][decided(5)] = 900;
	EXPECT_EQ(close_ridings::count(records.data(), 2, 4), countsOf({2, 2, 2, 1}));
	// Slot 5 counted leads the second riding by 90, far ahead of every party, and is far behind in the first.
	EXPECT_EQ(close_ridings::count(records.data(), 2, 6), countsOf({1, 1, 1, 0, 0, 0}));
	EXPECT_EQ(close_ridings::count(records.data(), 1, 1), countsOf({0}))
	    << "a party alone is far from the missing rival's -1";
	EXPECT_EQ(close_ridings::count(records.data(), 2, 0), countsOf({}));
}

// Over records of every kind (close together, spread out, below zero, very large) and every party
// count, each party's count is that of its ridings whose margin to the best of the other parties
// (held at -1 at least) lies below 5, party by party.
TEST(CloseRidings, CountsEachPartysRidingsWithinTheMarginOverRecordsOfEveryKind) {
	seedRandom(11);
	std::vector<RidingRecord> records(97);
	for (int trial = 0; trial < 200; ++trial) {
		const int spread = std::array{8, 60, 1200, 1 << 30}[trial % 4];
		const int below = trial % 3 == 0 ? spread / 2 : 0;
		for (RidingRecord& record : records)
			for (int32_t& cell : record)
				cell = random(spread) - below;
		for (int parties = 0; parties <= riding_record::kMaxParties; ++parties) {
			close_ridings::Counts expected{};
			for (const RidingRecord& record : records)
				for (int party = 0; party < parties; ++party) {
					auto support = [&](int of) { return (record[decided(of)] + record[leaning(of)]) / 10; };
					int rival = -1;
					for (int other = 0; other < parties; ++other)
						if (other != party) rival = std::max(rival, support(other));
					if (std::abs(rival - support(party)) < 5) ++expected[party];
				}
			ASSERT_EQ(close_ridings::count(records.data(), static_cast<int>(records.size()), parties),
			          expected)
			    << "trial " << trial << ", " << parties << " parties";
		}
	}
}
} // namespace
