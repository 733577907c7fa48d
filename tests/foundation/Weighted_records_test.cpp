// A region's weighted sums, in whichever vectors this processor has, against the plain divisions one
// at a time: every quotient and every sum must be the division's to the last bit.

#include "foundation/Weighted_records.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {
// The plain loop: population * cell / total, added riding after riding.
std::vector<double> dividedSums(const std::vector<int32_t>& populations, const std::vector<RidingRecord>& records,
                                double total) {
	std::vector<double> sums(riding_record::kCells, 0.0);
	for (size_t riding = 0; riding < records.size(); ++riding)
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			sums[cell] += static_cast<double>(populations[riding]) * records[riding][cell] / total;
	return sums;
}

std::vector<double> loopSums(const std::vector<int32_t>& populations, const std::vector<RidingRecord>& records,
                             double total) {
	std::vector<double> sums(riding_record::kCells, 0.0);
	weighted_records::addWeightedRecords(sums.data(), populations.data(), records.data(),
	                                     static_cast<int>(records.size()), total);
	return sums;
}

// The bits, so that a difference in the last place shows.
std::vector<uint64_t> bitsOf(const std::vector<double>& values) {
	std::vector<uint64_t> bits;
	for (double value : values) {
		uint64_t word;
		static_assert(sizeof word == sizeof value);
		__builtin_memcpy(&word, &value, sizeof word);
		bits.push_back(word);
	}
	return bits;
}
} // namespace

// One riding at a time, so that each sum is one quotient: cells at the edges of an int, totals with
// a significand of all ones, powers of two, primes, and many drawn at random, each cell of the record
// (the last two in the vector of their own) a different case.
TEST(WeightedRecords, EachQuotientIsTheDivisions) {
	const std::vector<double> totals = {1, 3, 7, 1000, 1048576, 9007199254740991.0, 1099511627777.0, 123456789};
	const std::vector<int32_t> populations = {1, 3, 1000003, INT32_MAX, 65537, 999};
	const std::vector<int32_t> values = {0, 1, -1, 7, 999, 1000, INT32_MAX, INT32_MIN, 333, 12345678, -54321};
	std::mt19937_64 draw(20261213);
	size_t quotients = 0;
	for (int round = 0; round < 4000; ++round) {
		const bool fixed = round < static_cast<int>(totals.size() * populations.size());
		const double total = fixed ? totals[static_cast<size_t>(round) % totals.size()]
		                           : static_cast<double>(draw() % (uint64_t{1} << (1 + draw() % 52)) + 1);
		const int32_t population = fixed ? populations[static_cast<size_t>(round) / totals.size()]
		                                 : static_cast<int32_t>(draw() % (uint64_t{1} << (1 + draw() % 31)));
		RidingRecord record{};
		for (int cell = 0; cell < riding_record::kCells; ++cell)
			record[cell] = fixed ? values[static_cast<size_t>(cell) % values.size()]
			                     : static_cast<int32_t>(draw() % (uint64_t{1} << (1 + draw() % 31))) - (cell % 3 == 0 ? 500 : 0);
		const std::vector<int32_t> oneRiding = {population};
		const std::vector<RidingRecord> oneRecord = {record};
		ASSERT_EQ(bitsOf(loopSums(oneRiding, oneRecord, total)), bitsOf(dividedSums(oneRiding, oneRecord, total)))
		    << "population " << population << ", total " << total;
		quotients += riding_record::kCells;
	}
	EXPECT_EQ(quotients, 4000u * riding_record::kCells);
}

// A region's worth of ridings, summed in riding order, on sums that start from what they held.
TEST(WeightedRecords, ARegionsSumsAreTheDivisions) {
	std::mt19937 draw(7);
	for (int ridings : {1, 2, 110}) {
		std::vector<int32_t> populations;
		std::vector<RidingRecord> records(static_cast<size_t>(ridings));
		int64_t population = 0;
		for (RidingRecord& record : records) {
			populations.push_back(static_cast<int32_t>(20000 + draw() % 80000));
			population += populations.back();
			for (int cell = 0; cell < riding_record::kCells; ++cell)
				record[cell] = static_cast<int32_t>(draw() % 1001);
		}
		const double total = static_cast<double>(population);
		std::vector<double> summed = loopSums(populations, records, total);
		const std::vector<double> divided = dividedSums(populations, records, total);
		EXPECT_EQ(bitsOf(summed), bitsOf(divided)) << ridings << " ridings";
		// Added to sums already there, as a second pass over the same ridings adds.
		weighted_records::addWeightedRecords(summed.data(), populations.data(), records.data(), ridings, total);
		std::vector<double> twice = divided;
		for (size_t riding = 0; riding < records.size(); ++riding)
			for (int cell = 0; cell < riding_record::kCells; ++cell)
				twice[cell] += static_cast<double>(populations[riding]) * records[riding][cell] / total;
		EXPECT_EQ(bitsOf(summed), bitsOf(twice)) << ridings << " ridings, twice";
	}
}
