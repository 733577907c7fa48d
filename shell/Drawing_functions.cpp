/*
 * Formats dates, measures and wraps text, and paints shapes, shadowed text and pages of lines onto
 * a canvas the caller supplies. Text goes through wrapLines to become a LineList, and linesPerPage
 * gives drawPagedText and countTextPages one rule for how many lines a page takes. Some functions
 * put the canvas's font or brush back and others leave their settings on it, so check which before
 * drawing on with the same canvas.
 */
#include "shell/Drawing_functions.h"

#include "foundation/Calendar.h"
#include "shell/Text_wrap.h"
#include "platform/Timer.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

namespace {

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// The teens are tested first, because by its last digit alone 11 would become "11st". So 11 gives
// "th", 21 "st", 22 "nd" and 30 "th".
std::string ordinalSuffix(int day) {
	if (day >= 11 && day <= 13) return "th";
	switch (day % 10) {
	case 1:
		return "st";
	case 2:
		return "nd";
	case 3:
		return "rd";
	default:
		return "th";
	}
}

gui::Font fontOf(const std::string& name, int size) {
	gui::Font font;
	font.name = name;
	font.size = size;
	return font;
}

// Lines a page holds; a rectangle lower than one line holds the whole text.
size_t linesPerPage(const LineList& lines, int height, const gui::Font& font) {
	const int lineHeight = gui::textHeight(font, "A");
	const int perPage = lineHeight > 0 ? height / lineHeight : 0;
	return perPage > 0 ? size_t(perPage) : lines.size();
}

} // namespace

std::string weekdayName(int weekday) {
	return weekday >= 1 && weekday <= 7 ? kWeekdays[weekday - 1] : "";
}

std::string formatDate(int weekday, double date) {
	int year = 0, month = 0, day = 0;
	decodeDate(date, year, month, day);
	std::string text;
	if (weekday >= 1 && weekday <= 7) text = weekdayName(weekday) + ", ";
	// A month outside 1..12 adds no name rather than reading outside the table.
	text += month >= 1 && month <= 12 ? kMonths[month - 1] : "";
	return text + " " + std::to_string(day) + ordinalSuffix(day) + ", " + std::to_string(year);
}

void centreHorizontally(gui::Placeholder& control, const gui::Form& window) {
	// Both halves are whole-number divisions: a control 75 wide in a window 798 wide lands at 399
	// - 37 = 362.
	control.left = window.width() / 2 - control.width / 2;
}

void drawShape(gui::Canvas& canvas, const gui::Placeholder& shape) {
	canvas.brush = shape.shape.brush;
	canvas.pen = shape.shape.pen;
	const int l = shape.left, t = shape.top, r = shape.left + shape.width, b = shape.top + shape.height;
	switch (shape.shape.kind) {
	case gui::ShapeKind::Rectangle:
		// A clear rectangle is an outline only, drawn as a closed line.
		if (canvas.brush.style == gui::BrushStyle::Clear && !canvas.brush.pattern)
			canvas.polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
		else
			canvas.rectangle(l, t, r, b);
		break;
	case gui::ShapeKind::RoundRect:
		canvas.roundRect(l, t, r, b, 10, 10);
		break;
	// Other kinds draw nothing, though the canvas has already taken their brush and pen.
	default:
		break;
	}
}

void setBarWidth(gui::Placeholder& bar, const gui::Placeholder& frame, int steps, int value) {
	// No steps leaves nothing to measure: the bar stays at its empty width.
	if (value == 0 || steps <= 0) {
		bar.width = 2;
		return;
	}
	// For a frame 200 wide with 10 steps, value 5 gives 20 * 5 - 1 = 99 and value 10 gives 199,
	// one short of the frame. Dividing as double keeps the fraction when the steps do not divide
	// the width. A value above steps is not clamped.
	bar.width = int(double(frame.width) / steps * value - 1);
}

void wrapText(const std::string& text, LineList& lines, int width, const std::string& fontName, int fontSize,
              gui::Canvas& canvas) {
	// Works on a copy, so bold or italic set on the canvas still counts in the measuring.
	gui::Font font = canvas.font;
	font.name = fontName;
	font.size = fontSize;
	for (std::string& line : wrapLines(text, text.size(), width, font))
		lines.push_back(std::move(line));
}

void drawPagedText(const LineList& lines, gui::Canvas& canvas, int left, int top, int width, int height,
                   const std::string& fontName, int fontSize, gui::Colour fontColour, bool centred, int page) {
	const gui::Font saved = canvas.font;
	canvas.font.name = fontName;
	canvas.font.size = fontSize;
	canvas.font.colour = fontColour;
	const size_t perPage = linesPerPage(lines, height, canvas.font);
	if (page >= 0) {
		const size_t first = perPage * size_t(page);
		for (size_t i = 0; i < perPage && first + i < lines.size(); ++i) {
			const std::string& line = lines[first + i];
			const int x = centred ? left + width / 2 - canvas.textWidth(line) / 2 : left;
			canvas.textOut(x, top + int(i) * canvas.textHeight(line), line);
		}
	}
	canvas.font = saved;
}

int countTextPages(const LineList& lines, gui::Canvas& canvas, int height, const std::string& fontName,
                   int fontSize) {
	const size_t perPage = linesPerPage(lines, height, fontOf(fontName, fontSize));
	// Must come before the division: for an empty text in a rectangle lower than a line, perPage
	// is 0.
	if (lines.empty()) return 0;
	// Rounds up: 11 lines at 5 to a page make 3 pages.
	return int(lines.size() / perPage + (lines.size() % perPage ? 1 : 0));
}

gui::Bitmap loadPictureOrBlank(const std::string& path) {
	try {
		return gui::Bitmap::fromFile(resolvePath(path));
	} catch (const FileError&) {
		return {};
	}
}

gui::Colour colourOfRgb(const std::array<int, 3>& rgb) {
	// Red sits in the lowest byte: {255, 128, 0} becomes 0x0080FF. The masks keep an out-of-range
	// value from spilling into its neighbour.
	return gui::Colour(rgb[0] & 0xFF) | gui::Colour(rgb[1] & 0xFF) << 8 | gui::Colour(rgb[2] & 0xFF) << 16;
}

void stretchBitmap(gui::Bitmap& bitmap, int width, int height) {
	// The bitmap is both source and target, so the drawing reads from a copy.
	const gui::Bitmap original = bitmap;
	bitmap.canvas().stretchDraw({0, 0, width, height}, original);
	bitmap.setSize(width, height);
}

std::string fitTextToWidth(const std::string& text, const std::string& suffix, int maxWidth, const gui::Font& font) {
	if (gui::textWidth(font, text) <= maxWidth) return text;
	// Cuts one char at a time. If even the suffix alone is too wide, the suffix is still returned.
	std::string shortened = text;
	while (!shortened.empty() && gui::textWidth(font, shortened + suffix) > maxWidth)
		shortened.pop_back();
	return shortened + suffix;
}

void drawShadowedText(gui::Colour textColour, gui::Colour shadowColour, const std::string& fontName, int fontSize,
                      int x, int y, gui::Canvas& canvas, const std::string& text, bool underline) {
	const gui::BrushStyle savedStyle = canvas.brush.style;
	const std::string savedName = canvas.font.name;
	const int savedSize = canvas.font.size;
	// A clear brush keeps the upper text's background from covering the shadow drawn before it.
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.font.name = fontName;
	canvas.font.size = fontSize;
	if (underline) canvas.font.underline = true;
	canvas.font.colour = shadowColour;
	canvas.textOut(x + 1, y + 1, text);
	canvas.font.colour = textColour;
	canvas.textOut(x, y, text);
	// Style, name and size go back as they were; the font colour stays textColour.
	canvas.brush.style = savedStyle;
	canvas.font.name = savedName;
	canvas.font.size = savedSize;
	if (underline) canvas.font.underline = false;
}

void drawShadowedTextOnBitmap(gui::Colour textColour, gui::Colour shadowColour, int x, int y, gui::Bitmap& bitmap,
                              const std::string& text) {
	gui::Canvas& canvas = bitmap.canvas();
	canvas.font.colour = shadowColour;
	canvas.textOut(x + 1, y + 1, text);
	canvas.font.colour = textColour;
	canvas.textOut(x, y, text);
}

void drawTypewriterText(gui::Canvas& canvas, const gui::Placeholder& label, int n, gui::Timer* timer) {
	const std::string& caption = label.caption();
	canvas.font = label.font;
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.brush.pattern = nullptr;
	// A negative n would turn into a huge size_t and show the whole caption, hence the clamp to 0.
	const LineList lines = wrapLines(caption, size_t(std::max(n, 0)), label.width, label.font);
	for (size_t k = 0; k < lines.size(); ++k)
		canvas.textOut(label.left, label.top + int(k) * canvas.textHeight(lines[k]), lines[k]);
	if (n >= int(caption.size()) && timer) timer->setEnabled(false);
}

std::string makeRatingBar(int value, int from, int to, const std::string& symbol) {
	std::string bar = "[";
	for (int k = from; k <= to; ++k)
		bar += k <= value ? symbol : "-";
	return bar + "]";
}
