// Writes the maximum-size scenario into a folder, for trying the game or the editor on it by hand:
//   make_max_scenario <folder> [regions ridings-per-region parties]

#include "platform/core/File_error.h"
#include "tools/Max_scenario.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
	if (argc != 2 && argc != 5) {
		std::fprintf(stderr, "usage: %s <folder> [regions ridings-per-region parties]\n", argv[0]);
		return 2;
	}
	ScenarioSize size;
	if (argc == 5) {
		size.regions = std::atoi(argv[2]);
		size.ridingsPerRegion = std::atoi(argv[3]);
		size.parties = std::atoi(argv[4]);
	}
	try {
		writeMaxScenario(argv[1], size);
	} catch (const FileError& error) {
		std::fprintf(stderr, "%s: %s\n", error.file().c_str(), error.what());
		return 1;
	}
	return 0;
}
