#include "tests/tools/Content_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Pictures {
	const char* folder;
	std::vector<const char*> names;
	int width, height;
};

// The pictures the windows load from graphics/general/english/, at the sizes of the placeholders
// they are drawn on (the image lists extend smaller pictures, and crop larger ones).
const Pictures kButtonPictures[] = {
    {"message", {"yes", "ok", "no"}, 85, 23},
    {"message", {"up-arrow", "down-arrow"}, 24, 14},
    {"load", {"ok", "cancel"}, 85, 23},
    {"start",
     {"new-game", "load-game", "highscores", "exit", "about", "stellic", "kelv-info", "help", "update"},
     137,
     23},
    {"select-scenario",
     {"change-scenario", "primaries", "economy", "spies", "fog-of-war", "dynamism", "regionalism",
      "omniscient"},
     137,
     23},
    {"select-scenario", {"ok", "cancel"}, 110, 23},
    {"select-scenario",
     {"computer", "human", "off", "difficulty-easy", "difficulty-medium", "difficulty-hard"},
     110,
     32},
    {"select-scenario", {"left-arrow", "right-arrow"}, 40, 20},
    {"election", {"slow", "medium", "fast", "pause"}, 85, 23},
    {"highscores", {"clear", "historical"}, 85, 23},
    {"options", {"quit-game", "new-game", "load-game", "save-game", "help"}, 137, 23},
    {"select-player", {"change", "back", "cancel", "ok"}, 110, 23},
    {"select-player", {"change-player"}, 137, 23},
    {"main",
     {"ads", "platform", "players", "seats", "mo", "endorsers", "theme", "crusaders", "polling", "spin-news",
      "research"},
     125,
     32},
    {"main", {"options", "graphs", "recap", "done-turn"}, 110, 23},
    {"main", {"fs"}, 110, 32},
    {"main", {"viewing-mode"}, 20, 11},
    {"main", {"foot-soldiers-viewing-mode", "ad-viewing-mode", "help"}, 32, 32},
    {"main", {"barnstorming-constituencies", "move"}, 44, 32},
    {"main", {"2p"}, 24, 24},
    {"main", {"close-button"}, 17, 15},
    {"main", {"left-arrow", "right-arrow"}, 40, 21},
    {"main", {"up-arrow", "down-arrow"}, 24, 14},
    {"main", {"target"}, 20, 20},
    {"select-event",
     {"barnstorming", "policy-speech", "issue-knowledge", "debate-prep", "fundraising", "cancel-activity"},
     165,
     23},
    {"select-focus", {"ok", "cancel"}, 110, 23},
    {"select-focus", {"up-arrow", "down-arrow"}, 24, 14},
    {"theme", {"change"}, 85, 23},
    {"crusaders", {"create"}, 85, 23},
    {"endorsers", {"influence", "details"}, 110, 23},
    {"endorsers", {"up-arrow", "down-arrow"}, 24, 14},
    {"research", {"research", "leak"}, 110, 23},
    {"players-info", {"create-spy", "coalition"}, 125, 32},
    {"players-info", {"left-arrow", "right-arrow"}, 40, 20},
    {"players-info", {"up-arrow", "down-arrow"}, 24, 14},
    {"advertising", {"toggle-ad", "change-budget", "change-type", "create-now"}, 137, 23},
    {"advertising", {"run-halt", "where", "delete", "ad-info"}, 85, 23},
    {"advertising", {"up-arrow", "down-arrow"}, 20, 10},
    {"electoral-strategy", {"add-to-ad", "add-all", "remove-from-ad", "remove-all", "free-credits"}, 137, 23},
    {"poll", {"yes", "no"}, 85, 23},
};

// The lightest and darkest pixel, by luminance.
std::pair<uint32_t, uint32_t> extremes(const Bitmap& bitmap) {
	std::pair<uint32_t, uint32_t> found{bitmap.pixels.at(0), bitmap.pixels.at(0)};
	for (uint32_t pixel : bitmap.pixels) {
		if (luminance(pixel) > luminance(found.first)) found.first = pixel;
		if (luminance(pixel) < luminance(found.second)) found.second = pixel;
	}
	return found;
}

} // namespace

TEST(GeneratedPictures, EveryButtonPictureAtItsPlaceholdersSize) {
	for (const Pictures& pictures : kButtonPictures)
		for (const char* name : pictures.names)
			for (const char* state : {"-on.bmp", "-off.bmp"}) {
				const std::string path =
				    std::string("graphics/general/english/") + pictures.folder + "/" + name + state;
				const Bitmap bitmap = readBitmap(programFile(path));
				EXPECT_EQ(bitmap.width, pictures.width) << path;
				EXPECT_EQ(bitmap.height, pictures.height) << path;
			}
	const Bitmap masthead =
	    readBitmap(programFile("graphics/general/english/spin-meisters/daily-political-times.bmp"));
	EXPECT_EQ(masthead.width, 673);
	EXPECT_EQ(masthead.height, 75);
}

// A masked image list keys out the picture's corner colour, or white where it extends a smaller
// picture; either way no pixel of a button's face may disappear, and hovering must visibly change it.
TEST(GeneratedPictures, MaskingKeepsEveryFaceAndHoverIsClear) {
	for (const Pictures& pictures : kButtonPictures)
		for (const char* name : pictures.names) {
			const std::string stem =
			    programFile(std::string("graphics/general/english/") + pictures.folder + "/" + name);
			const Bitmap on = readBitmap(stem + "-on.bmp"), off = readBitmap(stem + "-off.bmp");
			if (on.pixels.empty() || off.pixels.empty() || on.pixels.size() != off.pixels.size()) continue;
			for (const Bitmap* bitmap : {&on, &off}) {
				const uint32_t key = bitmap->at(0, bitmap->height - 1);
				int keyed = 0, white = 0, black = 0;
				for (uint32_t pixel : bitmap->pixels) {
					keyed += pixel == key;
					white += pixel == 0xFFFFFF;
					black += pixel == 0x000000;
				}
				EXPECT_LE(keyed, 4 * 6) << stem << ": the corner colour appears inside the face";
				EXPECT_EQ(white, 0) << stem;
				EXPECT_EQ(black, 0) << stem;
				EXPECT_EQ(bitmap->at(0, 0), key) << stem << ": the four corners share one colour";
				EXPECT_EQ(bitmap->at(bitmap->width - 1, 0), key) << stem;
				EXPECT_EQ(bitmap->at(bitmap->width - 1, bitmap->height - 1), key) << stem;
			}
			// The face just inside the border, clear of labels and glyphs.
			EXPECT_GT(contrast(on.at(1, on.height / 2), off.at(1, off.height / 2)), 3.0)
			    << stem << ": the hovered look is hard to tell apart";
		}
}

// The title (light cyan, with a navy shadow) and the yellow help line are written on the margins'
// brush; the windows' light labels on the background brush. Both must stay legible anywhere.
TEST(GeneratedPictures, SkinBrushesCarryTheirTexts) {
	const Bitmap frame = readBitmap(programFile("graphics/general/frame.bmp"));
	const Bitmap background = readBitmap(programFile("graphics/general/background.bmp"));
	ASSERT_FALSE(frame.pixels.empty());
	ASSERT_FALSE(background.pixels.empty());
	const auto [frameLight, frameDark] = extremes(frame);
	for (uint32_t text : {0x80FFFFu, 0xFFFF00u})
		EXPECT_GT(contrast(text, frameLight), 3.0) << std::hex << text;
	EXPECT_GT(contrast(0x000080, frameDark), 1.5) << "the navy frame line must stand out from the margins";
	const auto [backgroundLight, backgroundDark] = extremes(background);
	for (uint32_t text : {0xFFFFFFu, 0x92E3FEu, 0x80FFFFu, 0x2D96FFu, 0x00FF40u})
		EXPECT_GT(contrast(text, backgroundLight), 4.5) << std::hex << text;
}
