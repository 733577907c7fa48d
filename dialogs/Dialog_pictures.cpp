/*
 * Paints small bitmaps in code and sets up the controls that show a build's progress. Each picture
 * function fills a new bitmap with one background colour and lays shapes over it, so later shapes
 * cover earlier ones and a pen or brush stays in force until it is replaced. That background is
 * white except in the tick that takes its colour as an argument, and drawDialogImages leaves the
 * white out when it puts such a picture on a window. The two build functions write the same
 * properties whether the build runs or not, so no old bar or text survives its end.
 */
#include "dialogs/Dialog_pictures.h"

#include "campaign/Upgrade.h"
#include "shell/Drawing_functions.h"

#include <algorithm>

gui::Bitmap makeBadgePicture(gui::Colour fill, const std::string& mark) {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{gui::kNavy};
	canvas.brush = gui::Brush{fill};
	canvas.ellipse(3, 3, 29, 29);
	canvas.font = gui::Font{"Arial", 8, gui::kNavy, true};
	// The clear brush keeps the disc visible behind the letters. The font must already be set
	// here, because the next line measures the mark to centre it: a mark 10 wide and 12 high
	// starts at (11, 10).
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.textOut(16 - canvas.textWidth(mark) / 2, 16 - canvas.textHeight(mark) / 2, mark);
	return picture;
}

gui::Bitmap makeLightbulbPicture(bool lit) {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{lit ? gui::Colour(0x0080C0) : gui::Colour(0x404040)};
	canvas.brush = gui::Brush{lit ? gui::kYellow : gui::Colour(0x808080)};
	canvas.ellipse(9, 6, 23, 20);
	canvas.brush = gui::Brush{0xC0C0C0};
	canvas.pen = gui::Pen{0x404040};
	// The base starts at row 19, just inside the glass's box that ends at 20, so no gap opens
	// between them.
	canvas.rectangle(12, 19, 20, 25);
	return picture;
}

gui::Bitmap makeAdIconPicture() {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x202020};
	canvas.brush = gui::Brush{0x00A0FF};
	// The horn opens to the right from a small box.
	canvas.rectangle(4, 12, 11, 21);
	canvas.polygon({{10, 12}, {19, 5}, {19, 27}, {10, 20}});
	canvas.pen = gui::Pen{gui::kYellow, gui::PenStyle::Solid, 2};
	// Each wave is an angle with its tip on row 16, taller and further right than the last: the
	// first spans rows 13 to 19 at x 22, the third rows 9 to 23 at x 28 with its tip at 30, still
	// inside the 32 pixels.
	for (int wave = 0; wave < 3; ++wave) {
		const int x = 22 + 3 * wave;
		canvas.moveTo(x, 16 - 3 - 2 * wave);
		canvas.lineTo(x + 2, 16);
		canvas.lineTo(x, 16 + 3 + 2 * wave);
	}
	return picture;
}

gui::Bitmap makeCheckMarkPicture(gui::Colour background) {
	gui::Bitmap picture(20, 15, background);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x5ADC46, gui::PenStyle::Solid, 2};
	canvas.polyline({{3, 7}, {8, 12}, {17, 2}});
	return picture;
}

gui::Bitmap makeCampaignerPicture(gui::Colour coat, bool present) {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = present ? gui::Pen{gui::kNavy} : gui::Pen{0xC0C0C0, gui::PenStyle::Dotted};
	canvas.brush = present ? gui::Brush{0x80C0F0} : gui::Brush{gui::kWhite, gui::BrushStyle::Clear};
	canvas.ellipse(11, 2, 21, 12);
	// For an empty place the clear brush of the head stays in force, so the body too is outline
	// alone.
	if (present) canvas.brush = gui::Brush{coat};
	canvas.polygon({{8, 30}, {9, 15}, {12, 13}, {20, 13}, {23, 15}, {24, 30}});
	if (present) {
		// A pennant on a pole: the figure campaigns.
		canvas.pen = gui::Pen{0x404040};
		canvas.moveTo(27, 6);
		canvas.lineTo(27, 30);
		canvas.brush = gui::Brush{gui::kRed};
		canvas.pen = gui::Pen{gui::kRed};
		canvas.polygon({{27, 6}, {31, 8}, {27, 10}});
	}
	return picture;
}

namespace {
// A 20 by 20 button face, its canvas left ready for a sign in the face's pale colour.
gui::Bitmap makeSmallButtonFace() {
	gui::Bitmap picture(20, 20, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0xFF8000};
	canvas.brush = gui::Brush{0x602000};
	// The corners outside the rounding keep the bitmap's white and so vanish when the picture is
	// keyed.
	canvas.roundRect(0, 0, 20, 20, 6, 6);
	canvas.pen = gui::Pen{0xFEE392};
	canvas.brush = gui::Brush{0xFEE392};
	return picture;
}
} // namespace

gui::Bitmap makePointArrowPicture(bool up) {
	gui::Bitmap picture = makeSmallButtonFace();
	gui::Canvas& canvas = picture.canvas();
	// The down arrow is the up arrow flipped within the 20 rows, y becoming 19 - y: the tip moves
	// from 4 to 15 and the base from 14 to 5.
	if (up)
		canvas.polygon({{10, 4}, {16, 14}, {4, 14}});
	else
		canvas.polygon({{10, 15}, {16, 5}, {4, 5}});
	return picture;
}

gui::Bitmap makeMagnifierPicture() {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x808080};
	canvas.brush = gui::Brush{0xF0F0F0};
	canvas.rectangle(3, 2, 21, 26);
	canvas.pen = gui::Pen{0xA0A0A0};
	for (int y = 7; y < 24; y += 4) {
		canvas.moveTo(6, y);
		canvas.lineTo(18, y);
	}
	canvas.pen = gui::Pen{0x404040, gui::PenStyle::Solid, 2};
	canvas.brush = gui::Brush{0xFFE0C0};
	// The lens comes after the page's lines because its filled disc has to cover them.
	canvas.ellipse(11, 9, 25, 23);
	canvas.pen = gui::Pen{0x204080, gui::PenStyle::Solid, 2};
	canvas.moveTo(23, 21);
	canvas.lineTo(30, 29);
	return picture;
}

gui::Bitmap makeCyclePicture() {
	gui::Bitmap picture = makeSmallButtonFace();
	gui::Canvas& canvas = picture.canvas();
	// Two arrows chasing each other: one task, then the other.
	canvas.polygon({{3, 5}, {12, 5}, {12, 2}, {17, 6}, {12, 10}, {12, 7}, {3, 7}});
	// This is the first arrow given a half turn, each point (x, y) becoming (20 - x, 19 - y): the
	// tip (17, 6) lands on (3, 13). Change both together to keep them matched.
	canvas.polygon({{17, 14}, {8, 14}, {8, 17}, {3, 13}, {8, 9}, {8, 12}, {17, 12}});
	return picture;
}

void drawDialogImages(gui::Canvas& canvas, const ControlList& images, const ControlList& filePictures) {
	for (const gui::Placeholder* image : images) {
		if (!image->isShown() || image->picture.empty()) continue;
		// Membership goes by the placeholder's address. A picture with white of its own has to be
		// in filePictures, or that white turns transparent.
		if (std::ranges::find(filePictures, image) != filePictures.end())
			image->draw(canvas);
		else
			canvas.drawKeyed(image->left, image->top, image->picture, gui::kWhite);
	}
}

void setBuildBar(gui::Placeholder& frame, gui::Placeholder& filling, const Upgrade& build) {
	if (build.isActive()) {
		// An idle build may have left the frame at width 0, so its full width is restored before
		// setBarWidth gets it to size the filling.
		frame.width = kBuildBarWidth;
		setBarWidth(filling, frame, build.getTarget(), build.getProgress());
	} else {
		frame.width = 0;
		filling.width = 0;
	}
}

void setBuildTexts(gui::Placeholder& heading, gui::Placeholder& cost, gui::Placeholder& progress,
                   const Upgrade& build, const std::string& headingText) {
	// Progress reads as done/target, for example "3/10". Without a running build all three
	// captions are emptied, which clears the text of the previous one.
	const bool running = build.isActive();
	heading.setCaption(running ? headingText : "");
	cost.setCaption(running ? "(1 CP/turn)" : "");
	progress.setCaption(
	    running ? std::to_string(build.getProgress()) + "/" + std::to_string(build.getTarget()) : "");
}

gui::Bitmap makeStepPicture(bool increase) {
	gui::Bitmap picture(20, 20, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0xFF962D};
	canvas.brush = gui::Brush{gui::kNavy};
	// Four rows short of the square, so that a description line starting just below stays clear.
	canvas.roundRect(0, 0, 20, 16, 6, 6);
	canvas.brush = gui::Brush{0xFFFF80};
	canvas.pen = gui::Pen{0xFFFF80};
	// This bar is the minus. The upright added for a plus crosses it at (10, 8), the middle of the
	// 16 rows the face fills.
	canvas.rectangle(5, 7, 15, 9);
	if (increase) canvas.rectangle(9, 3, 11, 13);
	return picture;
}

gui::Bitmap makeArrowPicture(bool left, bool lit) {
	gui::Bitmap picture(40, 21, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{lit ? gui::Colour(0xFFFF80) : gui::Colour(0xFF962D)};
	canvas.brush = gui::Brush{lit ? gui::Colour(0xA04000) : gui::kNavy};
	canvas.roundRect(0, 0, 40, 21, 8, 8);
	canvas.brush = gui::Brush{lit ? gui::Colour(0xFFFF80) : gui::Colour(0xFFE0C0)};
	canvas.pen = gui::Pen{canvas.brush.colour};
	// The two triangles mirror each other across the 40 columns, x becoming 39 - x: the tip at 11
	// goes to 28 and the base at 26 to 13.
	if (left)
		canvas.polygon({{11, 10}, {26, 4}, {26, 16}});
	else
		canvas.polygon({{28, 10}, {13, 4}, {13, 16}});
	return picture;
}

gui::Bitmap makePlatformIconPicture() {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x404040};
	canvas.brush = gui::Brush{0xF0F8FF};
	canvas.rectangle(5, 2, 27, 30);
	canvas.pen = gui::Pen{0x808080};
	for (int y = 7; y <= 15; y += 4) {
		canvas.moveTo(9, y);
		canvas.lineTo(24, y);
	}
	// A scale from left to right with the party's mark on it.
	canvas.pen = gui::Pen{0xC00000};
	canvas.moveTo(8, 23);
	canvas.lineTo(25, 23);
	canvas.brush = gui::Brush{0x0000C0};
	canvas.pen = gui::Pen{0x000080};
	// Drawn after the scale so that the mark covers the line; its middle lies right of the line's
	// own.
	canvas.ellipse(17, 19, 24, 26);
	return picture;
}

gui::Bitmap makeLegendPicture(int width, int height) {
	gui::Bitmap picture(width, height, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0xFF962D};
	canvas.brush = gui::Brush{0x300000};
	canvas.roundRect(0, 0, width, height, 8, 8);
	return picture;
}

// Unlike the overload with a background, which strokes an open line, this tick is a closed shape
// filled in a lighter green than its edge.
gui::Bitmap makeCheckMarkPicture() {
	gui::Bitmap picture(20, 15, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x00A000};
	canvas.brush = gui::Brush{0x00D000};
	canvas.polygon({{1, 8}, {4, 5}, {8, 9}, {16, 1}, {19, 4}, {8, 14}});
	return picture;
}
