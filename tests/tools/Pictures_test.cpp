#include "tests/tools/Content_files.h"
#include "tools/Content_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

const content::Picture& pictureOf(content::Drawing drawing) {
	for (const content::Picture& picture : content::kPictures)
		if (picture.drawing == drawing) return picture;
	throw std::logic_error("The content list has no such picture");
}

std::string buttonStem(const content::ButtonPicture& button) {
	return programFile(std::string("graphics/general/english/") + button.folder + "/" + button.name);
}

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

TEST(GeneratedPictures, EveryPictureAtItsSize) {
	std::set<std::string> stems;
	for (const content::ButtonPicture& button : content::kButtonPictures) {
		EXPECT_TRUE(stems.insert(buttonStem(button)).second) << buttonStem(button) << " is listed twice";
		for (const char* state : {"-on.bmp", "-off.bmp"}) {
			const Bitmap bitmap = readBitmap(buttonStem(button) + state);
			EXPECT_EQ(bitmap.width, button.width) << buttonStem(button) << state;
			EXPECT_EQ(bitmap.height, button.height) << buttonStem(button) << state;
		}
	}
	for (const content::Picture& picture : content::kPictures) {
		const Bitmap bitmap = readBitmap(programFile(picture.path));
		EXPECT_EQ(bitmap.width, picture.width) << picture.path;
		EXPECT_EQ(bitmap.height, picture.height) << picture.path;
	}
}

// A masked image list keys out the picture's corner colour, or white where it extends a smaller
// picture; either way no pixel of a button's face may disappear, and hovering must visibly change it.
TEST(GeneratedPictures, MaskingKeepsEveryFaceAndHoverIsClear) {
	for (const content::ButtonPicture& button : content::kButtonPictures) {
		const std::string stem = buttonStem(button);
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
	const Bitmap frame = readBitmap(programFile(pictureOf(content::Drawing::Frame).path));
	const Bitmap background = readBitmap(programFile(pictureOf(content::Drawing::Background).path));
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

// The high-score rows write their numbers in cyan, names and scores in azure, results in green and
// the empty table's notice in white, anywhere on the backdrop.
TEST(GeneratedPictures, HighScoreBackdropCarriesTheTable) {
	const Bitmap backdrop = readBitmap(programFile(pictureOf(content::Drawing::HighScores).path));
	ASSERT_FALSE(backdrop.pixels.empty());
	const auto [lightest, darkest] = extremes(backdrop);
	for (uint32_t text : {0x00FFFFu, 0x0080FFu, 0x00FF00u, 0xFFFFFFu})
		EXPECT_GT(contrast(text, lightest), 4.5) << std::hex << text;
	EXPECT_GT(contrast(lightest, darkest), 1.1) << "a flat fill, not a picture";
}

// A label is legible when it is there, stands out from the face around it, is tall enough to read
// and is not cut off by the button's edges. Ink is whatever differs clearly from the face of its row.
TEST(GeneratedPictures, EveryLabelFitsItsButton) {
	for (const content::ButtonPicture& button : content::kButtonPictures) {
		if (button.face != content::Face::Label && button.face != content::Face::Option) continue;
		// An option's check-mark box lies left of its label.
		const int firstColumn = button.face == content::Face::Option ? 29 : 1;
		for (const char* state : {"-on.bmp", "-off.bmp"}) {
			const std::string path = buttonStem(button) + state;
			const Bitmap bitmap = readBitmap(path);
			if (bitmap.pixels.empty()) continue;
			int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
			for (int y = 3; y < bitmap.height - 3; ++y)
				for (int x = firstColumn; x < bitmap.width - 1; ++x)
					if (contrast(bitmap.at(x, y), bitmap.at(1, y)) > 3.0) {
						left = std::min(left, x);
						right = std::max(right, x);
						top = std::min(top, y);
						bottom = std::max(bottom, y);
					}
			if (right < 0) {
				ADD_FAILURE() << path << " shows no label";
				continue;
			}
			EXPECT_GE(left, firstColumn + 2) << path << ": the label runs into the left edge";
			EXPECT_LE(right, bitmap.width - 4) << path << ": the label runs into the right edge";
			EXPECT_GE(bottom - top + 1, 6) << path << ": the label is too small to read";
		}
	}
}

// The main window draws the travelling party's flag on the left of its barnstorming button: the
// button's own picture leaves that spot plain and shows its glyph beside it.
TEST(GeneratedPictures, TheBarnstormingButtonLeavesTheFlagItsPlace) {
	const content::FlagSpot spot = content::kFlagOnPin;
	for (const char* state : {"-on.bmp", "-off.bmp"}) {
		const std::string path =
		    programFile(std::string("graphics/general/english/main/barnstorming-constituencies") + state);
		const Bitmap bitmap = readBitmap(path);
		ASSERT_FALSE(bitmap.pixels.empty()) << path;
		int underFlag = 0, beside = 0;
		for (int y = 3; y < bitmap.height - 3; ++y)
			for (int x = 2; x < bitmap.width - 2; ++x)
				if (contrast(bitmap.at(x, y), bitmap.at(1, y)) > 3.0) {
					const bool inSpot = spot.left <= x && x < spot.right && spot.top <= y && y < spot.bottom;
					(inSpot ? underFlag : beside) += 1;
				}
		EXPECT_EQ(underFlag, 0) << path;
		EXPECT_GT(beside, 20) << path;
	}
}

// The start window scrolls its quotation through a box on the title picture: white text, entering in
// dark grey at the bottom, must stand out from every pixel of the box, and the grey from most.
TEST(GeneratedPictures, TitleQuotationBoxCarriesTheQuotation) {
	const Bitmap title = readBitmap(programFile(pictureOf(content::Drawing::Title).path));
	ASSERT_FALSE(title.pixels.empty());
	uint32_t lightest = title.at(24, 121);
	for (int y = 121; y < 121 + 36; ++y)
		for (int x = 24; x < 24 + 369; ++x)
			if (luminance(title.at(x, y)) > luminance(lightest)) lightest = title.at(x, y);
	EXPECT_GT(contrast(0xFFFFFF, lightest), 12.0);
	EXPECT_GT(contrast(0x2A2A2A, lightest), 1.2);
	// The buttons' band and the two text lines below it lie on a calm dark ground.
	for (int y = 440; y < 600; y += 7)
		for (int x = 40; x < 790; x += 13)
			EXPECT_GT(contrast(0xFFFFFF, title.at(x, y)), 12.0) << x << "," << y;
}
