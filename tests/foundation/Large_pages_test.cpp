#include "foundation/Large_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Pieces held at once never share a byte: of several sizes, over far more than one block holds, and
// once pieces given back are taken again. Each starts on a line of memory.
TEST(LargePages, PiecesHeldAtOnceNeverOverlap) {
	const std::vector<size_t> sizes{240, 24, 440, 11440, 64, 1};
	std::vector<std::pair<uintptr_t, size_t>> held;
	auto takeOne = [&](size_t bytes) {
		held.emplace_back(reinterpret_cast<uintptr_t>(large_pages::take(bytes)), bytes);
	};
	size_t total = 0;
	for (int n = 0; total < 3 * large_pages::kBlockBytes; ++n) {
		takeOne(sizes[n % sizes.size()]);
		total += sizes[n % sizes.size()];
	}
	for (size_t n = 0; n < held.size(); n += 3)
		large_pages::giveBack(reinterpret_cast<void*>(held[n].first), held[n].second);
	for (size_t n = 0; n < held.size(); n += 3) {
		held[n].first = reinterpret_cast<uintptr_t>(large_pages::take(held[n].second));
	}
	// Pieces of different blocks lie in different allocations: their places are compared as numbers.
	std::vector<std::pair<uintptr_t, size_t>> sorted = held;
	std::sort(sorted.begin(), sorted.end());
	for (size_t n = 0; n < sorted.size(); ++n) {
		EXPECT_EQ(sorted[n].first % 64, 0u) << n;
		if (n > 0) ASSERT_GE(sorted[n].first - sorted[n - 1].first, sorted[n - 1].second) << n;
	}
	for (const auto& [place, bytes] : held)
		large_pages::giveBack(reinterpret_cast<void*>(place), bytes);
}

// A vector with the allocator holds what is put in it, growing past the largest piece too.
TEST(LargePages, AVectorGrowsPastTheLargestPieceAndKeepsItsValues) {
	std::vector<int, large_pages::Allocator<int>> values;
	const size_t count = 2 * large_pages::kLargestPiece / sizeof(int);
	for (size_t n = 0; n < count; ++n)
		values.push_back(static_cast<int>(n * 7));
	for (size_t n = 0; n < count; n += 997)
		ASSERT_EQ(values[n], static_cast<int>(n * 7)) << n;
	const std::vector<int, large_pages::Allocator<int>> copy(values.begin(), values.begin() + 100);
	EXPECT_TRUE(std::equal(copy.begin(), copy.end(), values.begin()));
}
