// Every input that once made a reader fail under the fuzzers, kept as a file under
// tests/fixtures/fuzz/<target>/ and run again through the same reader: the sanitizers of this build
// and the reader's own checks must see it through.

#include "tools/fuzz/Fuzz_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(FuzzFindings, EveryInputThatFoundAFaultIsReadSafely) {
	int cases = 0;
	for (const std::string& target : fuzz_inputs::targetNames()) {
		const fs::path folder = fs::path(ZELK_FUZZ_FINDINGS) / target;
		if (!fs::is_directory(folder)) continue;
		for (const auto& entry : fs::directory_iterator(folder)) {
			SCOPED_TRACE(entry.path().string());
			std::ifstream in(entry.path(), std::ios::binary);
			const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
			fuzz_inputs::run(target, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
			++cases;
		}
	}
	EXPECT_GT(cases, 0) << "no finding under " << ZELK_FUZZ_FINDINGS;
}

// The targets start from the shipped content: a target without seeds would fuzz from nothing.
TEST(FuzzFindings, EveryTargetHasSeedsFromTheShippedContent) {
	for (const std::string& target : fuzz_inputs::targetNames()) {
		const std::vector<std::string> seeds = fuzz_inputs::seeds(target);
		EXPECT_FALSE(seeds.empty()) << target;
		// The seeds themselves are read safely.
		for (size_t i = 0; i < seeds.size() && i < 3; ++i)
			fuzz_inputs::run(target, reinterpret_cast<const std::uint8_t*>(seeds[i].data()), seeds[i].size());
	}
}
