// Starts the game's main window in a process of its own and loads one save into it as the player's
// Load Game does once the file is chosen, then prints what it took. Run in a program folder whose
// scenarios hold the save's scenario, on the screenless platform; the cold-load benchmark starts it
// afresh for every load, so that the code, fonts, Qt and memory of the process are all cold.
//
//   load_game_once SAVE_FILE whole|parts STARTED_NS
//
// STARTED_NS is the steady clock, in nanoseconds, when the benchmark started the process. The first
// three figures are the process's own start-up in seconds: up to main (the program and its libraries
// loaded), the Qt application made, the main window made and shown. Then:
//   whole: the load's seconds, its peak growth and what the process holds after it beyond what it
//          held before (KiB);
//   parts: the load's parts on their own, in the load's order, each in seconds: the save read, the
//          scenario's pictures read, the map's fill areas found; then the memory the read game holds
//          (KiB).
// Exits 1 when the save did not load.
#include "bench/helpers/Process_status.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/core/Error_box.h"
#include "shell/Main_graphics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
	return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resets the peak to what the process holds now and gives that.
long resetPeak() {
	std::ofstream("/proc/self/clear_refs") << "5";
	return statusKiB("VmRSS");
}
} // namespace

int main(int argc, char** argv) {
	const Clock::time_point entered = Clock::now();
	if (argc != 4) {
		std::fprintf(stderr, "usage: %s SAVE_FILE whole|parts STARTED_NS\n", argv[0]);
		return 2;
	}
	// A load that stops at a message waits for nobody.
	::alarm(120);
	const std::string path = argv[1];
	const std::string mode = argv[2];
	const Clock::time_point started{Clock::duration{std::strtoll(argv[3], nullptr, 10)}};
	const double toMain = std::chrono::duration<double>(entered - started).count();

	Clock::time_point start = Clock::now();
	int noArguments = 1;
	gui::Application application(noArguments, argv, "Votarion");
	const double qt = secondsSince(start);

	start = Clock::now();
	setModelPictureDrawing(gui::modelPictureDrawing());
	setSoundOutput([](const std::string&, int) {});
	ErrorBoxCapture boxes;
	auto form = std::make_unique<TmainForm>();
	form->reveal();
	const double window = secondsSince(start);
	std::printf("%.6f %.6f %.6f ", toMain, qt, window);

	const long before = resetPeak();
	if (mode == "whole") {
		start = Clock::now();
		const int loaded = form->loadGameFrom(path);
		const double seconds = secondsSince(start);
		if (loaded != 1 || boxes.count() > 0) return 1;
		std::printf("%.6f %ld %ld\n", seconds, statusKiB("VmHWM") - before, statusKiB("VmRSS") - before);
		return 0;
	}

	start = Clock::now();
	LoadedSaveGame loaded = readSaveGame(path);
	const double read = secondsSince(start);
	if (!loaded.game) return 1;
	const long game = statusKiB("VmRSS") - before;
	start = Clock::now();
	TmainForm::ScenarioPictures pictures = TmainForm::readScenarioPictures(loaded.header.scenarioFolder);
	const double pictureSeconds = secondsSince(start);
	start = Clock::now();
	const gui::FillAreas areas(pictures.map, gui::kBlack);
	const double fill = secondsSince(start);
	std::printf("%.6f %.6f %.6f %ld\n", read, pictureSeconds, fill, game);
	return areas.width() == pictures.map.width() ? 0 : 1;
}
