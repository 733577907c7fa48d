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

gui::Bitmap makeAdIconPicture() {
	gui::Bitmap picture(32, 32, gui::kWhite);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{0x202020};
	canvas.brush = gui::Brush{0x00A0FF};
	// The horn opens to the right from a small box.
	canvas.rectangle(4, 12, 11, 21);
	canvas.polygon({{10, 12}, {19, 5}, {19, 27}, {10, 20}});
	canvas.pen = gui::Pen{gui::kYellow, gui::PenStyle::Solid, 2};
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
