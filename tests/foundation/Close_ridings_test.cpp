#include "foundation/Close_ridings.h"

#include "foundation/Random.h"
#include "platform/core/Processors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using riding_record::decided;
using riding_record::leaning;

close_ridings::Counts countsOf(std::initializer_list<int> first) {
	close_ridings::Counts counts{};
	std::copy(first.begin(), first.end(), counts.begin());
	return counts;
}

// Worked by hand, for both forms: tied leaders, supports cut toward zero below zero, and a slot past
// the parties counted that would lead if it were counted.
TEST(CloseRidings, BothFormsCountTheWorkedRidings) {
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
	// The wide form only where this processor has the lanes it is written for.
	std::vector<close_ridings::Counts (*)(const RidingRecord*, int, int)> forms = {close_ridings::countNarrow};
	if (hasWideVectorLanes()) forms.push_back(close_ridings::countWide);
	for (auto count : forms) {
		EXPECT_EQ(count(records.data(), 2, 4), countsOf({2, 2, 2, 1}));
		// Slot 5 counted leads the second riding by 90, far ahead of every party, and is far behind in the first.
		EXPECT_EQ(count(records.data(), 2, 6), countsOf({1, 1, 1, 0, 0, 0}));
		EXPECT_EQ(count(records.data(), 1, 1), countsOf({0})) << "a party alone is far from the missing rival's -1";
		EXPECT_EQ(count(records.data(), 2, 0), countsOf({}));
	}
}

// The wide lanes count as the narrow form over records of every kind: close together, spread out,
// below zero, very large, and every party count.
TEST(CloseRidings, TheWideLanesCountAsTheNarrowForm) {
	if (!hasWideVectorLanes()) GTEST_SKIP() << "this processor has no wide lanes";
	seedRandom(11);
	std::vector<RidingRecord> records(97);
	for (int trial = 0; trial < 200; ++trial) {
		const int spread = std::array{8, 60, 1200, 1 << 30}[trial % 4];
		const int below = trial % 3 == 0 ? spread / 2 : 0;
		for (RidingRecord& record : records)
			for (int32_t& cell : record)
				cell = random(spread) - below;
		for (int parties = 0; parties <= riding_record::kMaxParties; ++parties)
			ASSERT_EQ(close_ridings::countWide(records.data(), static_cast<int>(records.size()), parties),
			          close_ridings::countNarrow(records.data(), static_cast<int>(records.size()), parties))
			    << "trial " << trial << ", " << parties << " parties";
	}
}
} // namespace
