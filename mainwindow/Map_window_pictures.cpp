/*
 * Paints the pictures with canvas calls at run time and hands each back as a bitmap by value, with
 * no state kept between calls. A maker floods a new bitmap with the key colour or the caller's
 * background, then paints from back to front, so a plate has to come before the symbol or text on
 * it. The hovered flag changes colours but no geometry, which lets a lit face replace a plain one
 * in place. The region flag is the exception: it is loaded from the scenario and stretched.
 */
#include "mainwindow/Map_window_pictures.h"

#include "platform/core/File_error.h"
#include "shell/Drawing_functions.h"
#include "shell/Main_graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Colours hold red in the lowest byte and blue in the highest: 0x00C8FF is red 255, green 200,
// blue 0.
constexpr gui::Colour kGold = 0x00C8FF;
constexpr gui::Colour kDarkGold = 0x006AA0;
constexpr gui::Colour kPaleGold = 0x9BEBFF;
constexpr gui::Colour kSlate = 0x5A5050;
constexpr gui::Colour kDeepBlue = 0x5A2A10;
constexpr gui::Colour kLitBlue = 0xB0601E;

// Whatever the later drawing leaves untouched stays transparent. The top-left pixel must be among
// it, since the ridings window reads the key of the seat icons from there.
gui::Bitmap keyedPicture(int width, int height) {
	return gui::Bitmap(width, height, kPictureKey);
}

// A rounded plate over the whole picture: the button's body.
void drawPlate(gui::Canvas& canvas, int width, int height, gui::Colour fill, gui::Colour edge) {
	// The pen and brush stay set on the canvas afterwards, so whatever is drawn next has to choose
	// its own.
	canvas.pen = gui::Pen{edge};
	canvas.brush = gui::Brush{fill};
	canvas.roundRect(0, 0, width, height, 6, 6);
}

void drawCentredText(gui::Canvas& canvas, int width, int height, const std::string& text, const gui::Font& font) {
	// The font has to be set before the text is measured, or the centring would use the size of
	// another font.
	canvas.font = font;
	// A clear brush lets the plate show between the letters instead of a filled box behind the
	// text.
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.textOut(width / 2 - canvas.textWidth(text) / 2, height / 2 - canvas.textHeight(text) / 2, text);
}

// A five-pointed star centred in a cell of the given size.
void drawStar(gui::Canvas& canvas, int left, int size, gui::Colour fill, gui::Colour edge) {
	// Ten points alternate between the outer and inner radius, 36 degrees apart, starting straight
	// up. For size 14 the centre is 7 and the radii are 6.5 and 2.73.
	const double centre = size / 2.0, outer = size / 2.0 - 0.5, inner = outer * 0.42;
	std::vector<gui::Point> points;
	for (int i = 0; i < 10; ++i) {
		const double angle = -M_PI / 2 + i * M_PI / 5;
		const double radius = i % 2 == 0 ? outer : inner;
		// The extra half pixel lowers the star, because its two bottom tips reach down by just
		// 0.81 of the outer radius. At size 14 it then fills rows 1 to 13.
		points.push_back({left + int(std::lround(centre + radius * std::cos(angle))),
		                  int(std::lround(centre + 0.5 + radius * std::sin(angle)))});
	}
	canvas.pen = gui::Pen{edge};
	canvas.brush = gui::Brush{fill};
	canvas.polygon(points);
}

// A small person: a head over rounded shoulders.
void drawPerson(gui::Canvas& canvas, int x, int y, gui::Colour fill, gui::Colour edge) {
	canvas.pen = gui::Pen{edge};
	canvas.brush = gui::Brush{fill};
	// The figure takes a box 10 wide and 14 high from x, y, with the head inset by 2 on both
	// sides.
	canvas.ellipse(x + 2, y, x + 8, y + 6);
	canvas.roundRect(x, y + 6, x + 10, y + 14, 6, 6);
}

} // namespace

gui::Bitmap loadShownFlag(const Game& game, int region, const std::string& scenarioFolder, int width, int height) {
	gui::Bitmap flag;
	// The stretch sits inside the try so that it is skipped when loading throws. Exceptions other
	// than FileError pass on to the caller.
	try {
		MainGraphics::loadFlagImage(flag, region, game, scenarioFolder);
		stretchBitmap(flag, width, height);
	} catch (const FileError&) {
		flag = gui::Bitmap();
	}
	return flag;
}

gui::Bitmap makeArrowPicture(int width, int height, ArrowDirection direction, gui::Colour background,
                             gui::Colour fill, gui::Colour ink) {
	gui::Bitmap picture(width, height, background);
	gui::Canvas& canvas = picture.canvas();
	int inset = 1;
	// Equal fill and background mean no plate, and the triangle may come within a pixel of the
	// border. With a plate the inset is a fifth of the shorter side, at least 3: 40 x 20 gives 4,
	// 24 x 14 gives 3.
	if (fill != background) {
		drawPlate(canvas, width, height, fill, ink);
		inset = std::max(3, std::min(width, height) / 5);
	}
	// The triangle keeps its proportions within the plate, whatever the plate's shape.
	const int spanX = width - 2 * inset, spanY = height - 2 * inset;
	const int cx = width / 2, cy = height / 2;
	std::vector<gui::Point> points;
	if (direction == ArrowDirection::Up || direction == ArrowDirection::Down) {
		// One number sets both height and half the base, so the slopes stay at 45 degrees. Up at
		// 24 x 14 has spans 18 and 8, so half is 8 and the points are (12,4), (19,11) and (5,11).
		const int half = std::min(spanX / 2, spanY);
		const int top = cy - (half - 1) / 2, bottom = top + half - 1;
		if (direction == ArrowDirection::Up)
			points = {{cx, top}, {cx + half - 1, bottom}, {cx - half + 1, bottom}};
		else
			points = {{cx - half + 1, top}, {cx + half - 1, top}, {cx, bottom}};
	} else {
		// The same with the axes swapped: Left at 40 x 20 gives half 6 and the points (18,10),
		// (23,5) and (23,15).
		const int half = std::min(spanY / 2, spanX);
		const int left = cx - (half - 1) / 2, right = left + half - 1;
		if (direction == ArrowDirection::Left)
			points = {{left, cy}, {right, cy - half + 1}, {right, cy + half - 1}};
		else
			points = {{left, cy - half + 1}, {right, cy}, {left, cy + half - 1}};
	}
	canvas.pen = gui::Pen{ink};
	canvas.brush = gui::Brush{ink};
	canvas.polygon(points);
	return picture;
}

gui::Bitmap makeSeatIconStrip() {
	const int size = kSeatIconSize;
	gui::Bitmap strip = keyedPicture(6 * size, size);
	gui::Canvas& canvas = strip.canvas();
	// The padlock: a shackle over a gold body with a keyhole.
	const int lock = kPadlockIcon * size;
	// The clear brush keeps the inside of the shackle transparent. The body is drawn afterwards
	// and hides the shackle's lower end.
	canvas.pen = gui::Pen{0xD0D0D0, gui::PenStyle::Solid, 2};
	canvas.brush = gui::Brush{kPictureKey, gui::BrushStyle::Clear};
	canvas.roundRect(lock + 4, 1, lock + 11, 10, 6, 6);
	canvas.pen = gui::Pen{kDarkGold};
	canvas.brush = gui::Brush{kGold};
	canvas.rectangle(lock + 2, 6, lock + 13, 14);
	canvas.pen = gui::Pen{0x202020};
	canvas.moveTo(lock + 7, 9);
	canvas.lineTo(lock + 7, 12);
	// The triangle of a likely winner.
	const int triangle = kTriangleIcon * size;
	canvas.pen = gui::Pen{0x20A020};
	canvas.brush = gui::Brush{0x40E040};
	canvas.polygon({{triangle + 3, 2}, {triangle + 12, 7}, {triangle + 3, 12}});
	drawStar(canvas, kLightStarIcon * size, size, kGold, kDarkGold);
	drawStar(canvas, kDarkStarIcon * size, size, kSlate, 0x303030);
	return strip;
}

gui::Bitmap makeTargetPicture(bool hovered) {
	gui::Bitmap picture = keyedPicture(20, 20);
	gui::Canvas& canvas = picture.canvas();
	const gui::Colour red = hovered ? 0x2020FF : 0x0000B0;
	const gui::Colour light = hovered ? kPaleGold : 0xE0E0E0;
	// Insets of 0, 4 and 7 give circles 20, 12 and 6 across. They must go from large to small, as
	// each covers the middle of the one before.
	const int rings[] = {0, 4, 7};
	for (int i = 0; i < 3; ++i) {
		canvas.pen = gui::Pen{red};
		canvas.brush = gui::Brush{i % 2 == 0 ? red : light};
		canvas.ellipse(rings[i], rings[i], 20 - rings[i], 20 - rings[i]);
	}
	canvas.brush = gui::Brush{light};
	// The pen changes too, since a red outline would swallow most of a dot 3 pixels wide.
	canvas.pen = gui::Pen{light};
	canvas.ellipse(9, 9, 12, 12);
	return picture;
}

gui::Bitmap makeCheckMarkPicture(bool hovered) {
	gui::Bitmap picture = keyedPicture(20, 15);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x004000};
	canvas.brush = gui::Brush{hovered ? gui::Colour(0x40FF60) : gui::Colour(0x20C030)};
	// The points run round the tick, with the notch at (8,8) above the lowest tip at (8,14).
	canvas.polygon({{1, 7}, {4, 4}, {8, 8}, {16, 0}, {19, 3}, {8, 14}});
	return picture;
}

gui::Bitmap makeFootSoldiersPicture(bool hovered) {
	gui::Bitmap picture = keyedPicture(24, 20);
	gui::Canvas& canvas = picture.canvas();
	drawPlate(canvas, 24, 20, hovered ? kLitBlue : kDeepBlue, hovered ? kPaleGold : gui::Colour(0xC08040));
	const gui::Colour back = hovered ? kPaleGold : 0xB0B0B0;
	const gui::Colour front = hovered ? kGold : gui::Colour(0xF0F0F0);
	// The rear figure comes first so that the front one, 6 to the left and 2 lower, overlaps it.
	drawPerson(canvas, 10, 3, back, 0x303030);
	drawPerson(canvas, 4, 5, front, 0x303030);
	return picture;
}

gui::Bitmap makeLeaderVisitPicture(bool hovered) {
	gui::Bitmap picture = keyedPicture(24, 20);
	gui::Canvas& canvas = picture.canvas();
	drawPlate(canvas, 24, 20, hovered ? kLitBlue : kDeepBlue, hovered ? kPaleGold : gui::Colour(0xC08040));
	drawCentredText(canvas, 24, 20, "PM", gui::Font{"Arial", -11, hovered ? kPaleGold : gui::kWhite, true});
	return picture;
}

gui::Bitmap makeListingModePicture(bool hovered) {
	gui::Bitmap picture = keyedPicture(23, 23);
	gui::Canvas& canvas = picture.canvas();
	drawPlate(canvas, 23, 23, hovered ? kLitBlue : kDeepBlue, hovered ? kPaleGold : gui::Colour(0xC08040));
	const gui::Colour ink = hovered ? kPaleGold : gui::kWhite;
	canvas.pen = gui::Pen{ink};
	canvas.brush = gui::Brush{ink};
	for (int line = 0; line < 3; ++line) {
		// The rows start at 6, 11 and 16, and their lines end at 18, 16 and 14.
		const int y = 6 + 5 * line;
		canvas.rectangle(5, y, 8, y + 3);
		// Shorter lines further down: the closest contests first.
		canvas.rectangle(10, y + 1, 18 - 2 * line, y + 2);
	}
	return picture;
}

gui::Bitmap makeTextPlatePicture(int width, int height, const std::string& text, bool hovered) {
	gui::Bitmap picture = keyedPicture(width, height);
	gui::Canvas& canvas = picture.canvas();
	drawPlate(canvas, width, height, hovered ? kLitBlue : kDeepBlue, hovered ? kPaleGold : gui::Colour(0xC08040));
	// The text is neither shortened nor shrunk, so the caller has to pass one that fits the plate.
	drawCentredText(canvas, width, height, text, gui::Font{"Arial", -11, hovered ? kPaleGold : gui::kWhite, true});
	return picture;
}
