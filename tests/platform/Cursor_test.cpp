// The cursor reader takes .cur and animated .ani files, which come from outside the program: every
// damaged file must end in FileError, never in a crash or a read past the end.

#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/core/File_error.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using namespace gui;

namespace {

void put16(std::string& bytes, std::uint32_t value) {
	bytes += char(value & 0xFF);
	bytes += char((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::uint32_t value) {
	put16(bytes, value & 0xFFFF);
	put16(bytes, value >> 16);
}

// A 2 by 2 cursor of 24-bit colours with its AND mask, hot spot (1, 0).
std::string stillCursor() {
	std::string picture;
	put32(picture, 40);
	put32(picture, 2);
	put32(picture, 4); // twice the height: colours, then the mask
	put16(picture, 1);
	put16(picture, 24);
	for (int i = 0; i < 6; ++i)
		put32(picture, 0);
	for (int row = 0; row < 2; ++row)
		picture += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8); // red, white, padding
	for (int row = 0; row < 2; ++row)
		picture += std::string("\x40\x00\x00\x00", 4); // the second pixel shows the screen

	std::string file;
	put16(file, 0);
	put16(file, 2); // a cursor
	put16(file, 1);
	file += std::string("\x02\x02\x00\x00", 4);
	put16(file, 1);
	put16(file, 0);
	put32(file, std::uint32_t(picture.size()));
	put32(file, 22);
	return file + picture;
}

std::string chunk(const std::string& id, const std::string& body) {
	std::string bytes = id;
	put32(bytes, std::uint32_t(body.size()));
	bytes += body;
	if (body.size() % 2) bytes += '\0';
	return bytes;
}

// Two frames shown in the order 1, 0, 1 at their own rates.
std::string animatedCursor() {
	std::string header;
	for (std::uint32_t value : {36u, 2u, 3u, 0u, 0u, 0u, 0u, 10u, 1u})
		put32(header, value);
	std::string sequence, rates;
	for (std::uint32_t frame : {1u, 0u, 1u})
		put32(sequence, frame);
	for (std::uint32_t rate : {6u, 12u, 6u})
		put32(rates, rate);
	const std::string frames = "fram" + chunk("icon", stillCursor()) + chunk("icon", stillCursor());
	const std::string body =
	    "ACON" + chunk("anih", header) + chunk("seq ", sequence) + chunk("rate", rates) + chunk("LIST", frames);
	std::string file = "RIFF";
	put32(file, std::uint32_t(body.size()));
	return file + body;
}

} // namespace

TEST(Cursors, StillAndAnimatedFilesBecomeTheScreenCursor) {
	TempDir folder;
	struct Case {
		int index;
		std::string path;
	};
	const std::string programFolder = ZELK_PROGRAM_DIR;
	const Case cases[] = {
	    {11, folder.write("still.cur", stillCursor())},
	    {12, folder.write("moving.ani", animatedCursor())},
	    // The three the game loads, as the build generates them.
	    {13, programFolder + "/graphics/cursors/neon_arrow_off.cur"},
	    {14, programFolder + "/graphics/cursors/neon_arrow_on2.ani"},
	    {15, programFolder + "/graphics/cursors/to_neon.ani"},
	};
	for (const Case& c : cases) {
		ASSERT_NO_THROW(loadCursor(c.index, c.path)) << c.path;
		setScreenCursor(c.index);
		EXPECT_EQ(screenCursor(), c.index) << c.path;
	}
	setScreenCursor(kNormalCursor);
}

TEST(Cursors, DamagedFilesRaiseFileError) {
	TempDir folder;
	EXPECT_THROW(loadCursor(21, folder.file("missing.cur")), FileError);

	// Every cut of a good file either still reads or is refused, and none reads past its end. A cut
	// before the end of the first picture's colours leaves nothing to show: refused. (The mask may go
	// missing; the picture then shows whole.)
	const std::string animated = animatedCursor();
	const size_t colourEnd = 22 + 40 + 2 * 8;
	for (auto [whole, shortest] : {std::pair{stillCursor(), colourEnd},
	                               std::pair{animated, animated.find("icon") + 8 + colourEnd}})
		for (size_t length = 0; length < whole.size(); ++length) {
			const std::string path = folder.write("cut.bin", whole.substr(0, length));
			bool refused = false;
			try {
				loadCursor(22, path);
			} catch (const FileError&) {
				refused = true;
			}
			if (length < shortest) {
				EXPECT_TRUE(refused) << length << " of " << whole.size() << " bytes";
			}
		}

	std::string pictureOutside = stillCursor();
	pictureOutside[18] = char(0xF0); // the picture's offset, far beyond the file
	std::string hugePicture = stillCursor();
	hugePicture[27] = char(0x7F); // a width of tens of thousands of pixels
	std::string noFrames = animatedCursor();
	noFrames.replace(noFrames.find("fram"), 4, "xxxx");
	std::string chunkOutside = animatedCursor();
	chunkOutside[19] = char(0x7F); // the animation header's length, far beyond the file
	for (const std::string& bytes :
	     {std::string(), std::string("RIFF\x04\x00\x00\x00" "ACON", 12), pictureOutside, hugePicture, noFrames,
	      chunkOutside, std::string("not a cursor at all")}) {
		const std::string path = folder.write("bad.bin", bytes);
		EXPECT_THROW(loadCursor(23, path), FileError) << bytes.size() << " bytes";
	}
}

// A damaged cursor in the player's copy of the program's folder is refused under the copy's name.
TEST(Cursors, ADamagedPlayersCopyIsRefusedUnderItsName) {
	const std::string relative = "graphics/cursors/damaged.cur";
	const std::string copy = playerDataPath(relative);
	std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
	for (const std::string& bytes : {stillCursor().substr(0, 30), std::string("not a cursor at all")}) {
		std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
		try {
			loadCursor(24, relative);
			ADD_FAILURE() << bytes.size() << " bytes read";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), copy) << error.what();
		}
	}
	// One the reader cannot open at all: a folder where the file should be.
	std::filesystem::remove(copy);
	std::filesystem::create_directories(copy);
	try {
		loadCursor(24, relative);
		ADD_FAILURE() << "a folder read";
	} catch (const FileError& error) {
		EXPECT_EQ(error.file(), copy) << error.what();
	}
}
