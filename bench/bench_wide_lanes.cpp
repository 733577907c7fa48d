// The hand-written wide form against its narrow form, on one call's work of the largest scenario (a
// region of 110 ridings, 16 parties): what a wide form buys a day is its gain per call times its
// calls a day, which is the figure that decides whether it keeps its place. On a processor without
// the wide lanes the wide runs are skipped.
#include "engine/Riding_transfers.h"
#include "foundation/Random.h"
#include "platform/core/Processors.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int kRidings = 110;
constexpr int kParties = 16;

bool skippedWithoutLanes(benchmark::State& state, bool wide) {
	if (wide && !hasWideVectorLanes()) {
		state.SkipWithError("this processor has no wide lanes");
		return true;
	}
	return false;
}

// A region's ridings through a projection's transfer stages.
void BM_RidingTransfers(benchmark::State& state) {
	const bool wide = state.range(0) != 0;
	if (skippedWithoutLanes(state, wide)) return;
	const WideLanesScope lanes(wide);
	seedRandom(49);
	riding_transfers::HeldTerms terms{};
	for (int64_t& term : terms)
		term = random(60) - 30;
	std::vector<riding_transfers::Shares> given(kRidings);
	std::vector<riding_transfers::Shares> strengths(kRidings);
	for (int riding = 0; riding < kRidings; ++riding)
		for (int party = 0; party < kParties; ++party) {
			given[riding][party] = 1 + random(200);
			strengths[riding][party] = random(10);
		}
	std::vector<riding_transfers::Shares> shares(kRidings);
	for (auto _ : state) {
		shares = given;
		riding_transfers::transferRidings(shares.data(), strengths.data(), kRidings, kParties, kParties - 2, terms);
		benchmark::DoNotOptimize(shares.data());
	}
}
BENCHMARK(BM_RidingTransfers)->ArgName("wide")->Arg(0)->Arg(1);
} // namespace
