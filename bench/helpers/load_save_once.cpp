// Loads one save file in a process of its own and prints what it took: the seconds the load took,
// the most memory the process took beyond what it held before the load, and what it holds after it
// (the loaded game), both in KiB. The cold-load benchmark starts it afresh for every load, so that
// nothing the process holds was made by an earlier load. Run in the folder the save's scenario
// folder lies under; exits 1 when the file did not load.
#include "bench/helpers/Process_status.h"
#include "engine/Save_game.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s SAVE_FILE\n", argv[0]);
		return 2;
	}
	const std::string path = argv[1];
	// The peak is reset to what the process holds now.
	std::ofstream("/proc/self/clear_refs") << "5";
	const long before = statusKiB("VmRSS");
	const auto start = std::chrono::steady_clock::now();
	LoadedSaveGame loaded = readSaveGame(path);
	const auto end = std::chrono::steady_clock::now();
	if (!loaded.game) {
		std::fprintf(stderr, "%s\n", loaded.detail.c_str());
		return 1;
	}
	const long peak = statusKiB("VmHWM") - before;
	const long held = statusKiB("VmRSS") - before;
	std::printf("%.6f %ld %ld\n", std::chrono::duration<double>(end - start).count(), peak, held);
	return 0;
}
