#include "dialogs/Dialog_pictures.h"

gui::Bitmap makeBadgePicture(gui::Colour fill, const std::string& mark) {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{gui::kNavy};
	canvas.brush = gui::Brush{fill};
	canvas.ellipse(3, 3, 29, 29);
	canvas.font = gui::Font{"Arial", 8, gui::kNavy, true};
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
	canvas.rectangle(12, 19, 20, 25);
	return picture;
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

gui::Bitmap makeCheckMarkPicture() {
	gui::Bitmap picture(20, 15, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x00A000};
	canvas.brush = gui::Brush{0x00D000};
	canvas.polygon({{1, 8}, {4, 5}, {8, 9}, {16, 1}, {19, 4}, {8, 14}});
	return picture;
}

gui::Colour rgbColour(const std::array<int, 3>& rgb) {
	return gui::Colour(rgb[0] & 0xFF) | gui::Colour(rgb[1] & 0xFF) << 8 | gui::Colour(rgb[2] & 0xFF) << 16;
}
