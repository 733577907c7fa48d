// Cleaning a scenario-sized text list: the first thing every reader does.
#include "foundation/Quilmo_general_functions.h"

#include <benchmark/benchmark.h>

static void BM_CleanUpLines(benchmark::State& state) {
	LineList source;
	for (int i = 0; i < state.range(0); ++i) {
		source.push_back("  " + std::to_string(i) + "  ");
		if (i % 10 == 0) source.push_back("// a comment");
		if (i % 7 == 0) source.push_back("");
	}
	for (auto _ : state) {
		LineList lines = source;
		cleanUpLines(lines);
		benchmark::DoNotOptimize(lines.data());
	}
}
BENCHMARK(BM_CleanUpLines)->Arg(1000)->Arg(300000);
