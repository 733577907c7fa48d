// A file the player's folder or a scenario puts in place may be a pipe, a folder or a header that
// claims hours: none may hold the program. A reader that waited would hang here, so these tests
// are bounded by the test runner's time limit for them rather than by a clock of their own.

#include "platform/Graphics.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Test_hook.h"
#include "platform/core/Wave_header.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Non_files.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

using namespace gui;

// A sound in a pipe's or a folder's place, the player's copy or a path given whole, is no sound: the
// call returns, silent, as for a missing sound.
TEST(NeverHeld, APipeOrAFolderInASoundsPlaceIsNoSound) {
	TempDir shipped;
	shipped.write("sounds/drum_roll.wav", "");
	const CurrentFolder inShipped(shipped.path());
	testhook::clearShownMessages();
	for (const NonFile& nonFile : nonFiles()) {
		placeNonFile(nonFile, playerDataPath("sounds/drum_roll.wav"));
		const std::string whole = shipped.file(std::string("sounds/") + nonFile.name + ".wav");
		placeNonFile(nonFile, whole);
		for (const std::string& path : {std::string("sounds/drum_roll.wav"), whole})
			for (int flags : {kSoundWait, kSoundAsync, kSoundAsync | kSoundLoop})
				EXPECT_NO_THROW(playSound(path, flags)) << nonFile.kind << " at " << path;
	}
	EXPECT_TRUE(testhook::shownMessages().empty());
}

// A well-formed sound that lasts hours (a sparse file of silence, within the size a sound file may
// have) holds a synchronous caller for the longest held sound, then lets it go.
TEST(NeverHeld, ASoundOfHoursLetsASynchronousCallerGo) {
	const auto le = [](std::uint32_t value, int size) {
		std::string bytes;
		for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
		return bytes;
	};
	// 8-bit mono at the lowest rate: 4000 bytes a second, so the file's 60 MiB are over four hours.
	const std::uint32_t samples = 60u << 20;
	const std::string header = "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
	                           le(kLowestSampleRate, 4) + le(kLowestSampleRate, 4) + le(1, 2) + le(8, 2) + "data" +
	                           le(samples, 4);
	TempDir folder;
	const std::string path = folder.write("sounds/hours.wav", header);
	ASSERT_EQ(::truncate(path.c_str(), off_t(header.size() + samples)), 0);
	ASSERT_LE(header.size() + samples, kSoundFileLimit);
	playSound(path, kSoundWait);
	SUCCEED() << "the caller was let go";
}

// Every picture and cursor reader takes only a regular file: a pipe or a folder in a picture's
// place raises the file error a missing picture raises, naming it and saying what stands there.
TEST(NeverHeld, PicturesAndCursorsTakeOnlyARegularFile) {
	struct Reader {
		const char* name;
		const char* file;
		std::function<void(const std::string&)> read;
	} const readers[] = {
	    {"a bitmap picture", "graphics/leader.bmp", [](const std::string& path) { Bitmap::fromFile(path); }},
	    {"a JPEG picture", "graphics/leader.jpg", [](const std::string& path) { Bitmap::fromFile(path); }},
	    {"a cursor", "graphics/cursors/point.cur", [](const std::string& path) { loadCursor(31, path); }},
	    {"an animated cursor", "graphics/cursors/travel.ani", [](const std::string& path) { loadCursor(32, path); }},
	};
	TempDir shipped;
	const CurrentFolder inShipped(shipped.path());
	for (const NonFile& nonFile : nonFiles())
		for (const Reader& reader : readers) {
			const std::string mine = playerDataPath(reader.file);
			placeNonFile(nonFile, mine);
			expectRefused(nonFile, mine, reader.name, [&reader] { reader.read(reader.file); });
		}
}
