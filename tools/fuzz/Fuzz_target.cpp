// One libFuzzer target: the build names the reader with ZELK_FUZZ_TARGET. Run with the environment
// variable ZELK_FUZZ_SEEDS set to a folder, it writes its starting inputs there and stops.
#include "tools/fuzz/Fuzz_inputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
	if (const char* folder = std::getenv("ZELK_FUZZ_SEEDS")) {
		int count = 0;
		for (const std::string& seed : fuzz_inputs::seeds(ZELK_FUZZ_TARGET))
			std::ofstream(std::string(folder) + "/seed-" + std::to_string(++count), std::ios::binary) << seed;
		std::printf("%d seeds\n", count);
		std::exit(0);
	}
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
	fuzz_inputs::run(ZELK_FUZZ_TARGET, data, size);
	return 0;
}
