#include "foundation/Calendar.h"
#include "platform/Timer.h"
#include "shell/Drawing_functions.h"
#include "shell/Main_graphics.h"
#include "shell/Text_wrap.h"

#include <gtest/gtest.h>

using namespace gui;

namespace {

const Font kSmall{"MS Sans Serif", 8, kBlack};

LineList wrapped(const std::string& text, int width) {
	Bitmap scratch(10, 10);
	LineList lines;
	wrapText(text, lines, width, kSmall.name, kSmall.size, scratch.canvas());
	return lines;
}

// The rows of the bitmap that hold any pixel of the colour.
int rowsWith(const Bitmap& bitmap, Colour colour) {
	int rows = 0;
	for (int y = 0; y < bitmap.height(); ++y)
		for (int x = 0; x < bitmap.width(); ++x)
			if (bitmap.pixel(x, y) == colour) {
				++rows;
				break;
			}
	return rows;
}

// The lowest pixel of the colour, the rightmost of its row; (-1, -1) when there is none.
Point lastPixelOf(const Bitmap& bitmap, Colour colour) {
	Point last{-1, -1};
	for (int y = 0; y < bitmap.height(); ++y)
		for (int x = 0; x < bitmap.width(); ++x)
			if (bitmap.pixel(x, y) == colour) last = {x, y};
	return last;
}

} // namespace

TEST(DrawingFunctions, FormatDateNamesWeekdayMonthAndOrdinal) {
	struct Case {
		int weekday;
		int day;
		const char* expected;
	};
	const Case cases[] = {
	    {3, 4, "Tuesday, March 4th, 2008"},  {1, 1, "Sunday, March 1st, 2008"},
	    {7, 2, "Saturday, March 2nd, 2008"}, {-1, 3, "March 3rd, 2008"},
	    {0, 11, "March 11th, 2008"},         {8, 12, "March 12th, 2008"},
	    {-1, 13, "March 13th, 2008"},        {-1, 21, "March 21st, 2008"},
	    {-1, 22, "March 22nd, 2008"},        {-1, 23, "March 23rd, 2008"},
	    {2, 31, "Monday, March 31st, 2008"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(formatDate(c.weekday, encodeDate(2008, 3, c.day)), c.expected);
	EXPECT_EQ(formatDate(-1, encodeDate(2011, 12, 25) + 0.75), "December 25th, 2011");
}

TEST(DrawingFunctions, WrapTextBreaksAfterBlanksAndCutsOverlongWords) {
	const int oneTwo = textWidth(kSmall, "one two ");
	const int sevenX = textWidth(kSmall, "xxxxxxx");
	struct Case {
		std::string text;
		int width;
		LineList expected;
	};
	const Case cases[] = {
	    {"Vote early", 200, {"Vote early"}},
	    {"one two three", oneTwo, {"one two ", "three"}},
	    // A word wider than the width is cut hard where it reaches it.
	    {std::string(20, 'x'), sevenX, {"xxxxxxx", "xxxxxxx", "xxxxxx"}},
	    {"to " + std::string(10, 'x'), sevenX, {"to ", "xxxxxxx", "xxx"}},
	    // The last word is looked at whole: it moves down rather than hang over the edge.
	    {"aa bb", textWidth(kSmall, "aa b"), {"aa ", "bb"}},
	    {"", 100, {}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(wrapped(c.text, c.width), c.expected) << c.text;

	// Asked for the first few lines only, the wrapping stops there.
	const std::string twenty(20, 'x');
	EXPECT_EQ(wrapLines(twenty, 20, sevenX, kSmall, 1), (LineList{"xxxxxxx"}));
	EXPECT_EQ(wrapLines(twenty, 20, sevenX, kSmall, 2), (LineList{"xxxxxxx", "xxxxxxx"}));
	EXPECT_EQ(wrapLines(twenty, 20, sevenX, kSmall, 3), (LineList{"xxxxxxx", "xxxxxxx", "xxxxxx"}));

	// Whatever the width, no line's ink is wider than it (a trailing blank may hang over the edge)
	// and no character is lost.
	const std::string speech = "The Premier promised twelve new hospitals, a balanced budget and lower "
	                           "taxes for everyone, all before the next election.";
	for (int width : {40, 90, 150, 265}) {
		const LineList lines = wrapped(speech, width);
		std::string joined;
		for (const std::string& line : lines) {
			EXPECT_LE(textWidth(kSmall, line.substr(0, line.find_last_not_of(' ') + 1)), width) << line;
			joined += line;
		}
		EXPECT_EQ(joined, speech);
	}
}

TEST(DrawingFunctions, PagesHoldWhatTheRectangleHolds) {
	Bitmap scratch(10, 10);
	const int lineHeight = textHeight(kSmall, "A");
	const LineList seven(7, "line");
	struct Case {
		size_t lines;
		int height;
		int pages;
	};
	for (Case c : {Case{7, 3 * lineHeight + 1, 3}, Case{6, 3 * lineHeight, 2}, Case{1, 3 * lineHeight, 1},
	               Case{0, 3 * lineHeight, 0},
	               // Lower than one line: the whole text is one page.
	               Case{7, lineHeight - 1, 1}, Case{7, 0, 1}}) {
		const LineList lines(seven.begin(), seven.begin() + long(c.lines));
		EXPECT_EQ(countTextPages(lines, scratch.canvas(), c.height, kSmall.name, kSmall.size), c.pages)
		    << c.lines << " lines in " << c.height;
	}

	// Page 2 of seven lines at three a page shows the last line only; a low rectangle shows all.
	auto rowsDrawn = [&](int height, int page) {
		Bitmap bitmap(200, 200, kNavy);
		bitmap.canvas().brush.style = BrushStyle::Clear;
		drawPagedText(seven, bitmap.canvas(), 0, 0, 200, height, kSmall.name, kSmall.size, kYellow, true, page);
		return rowsWith(bitmap, kYellow);
	};
	const int oneLine = rowsDrawn(3 * lineHeight, 2);
	EXPECT_GT(oneLine, 0);
	EXPECT_EQ(rowsDrawn(3 * lineHeight, 0), 3 * oneLine);
	EXPECT_EQ(rowsDrawn(3 * lineHeight, 3), 0);
	EXPECT_EQ(rowsDrawn(2, 0), 7 * oneLine);
}

TEST(DrawingFunctions, FitTextToWidthShortensOnlyWhatIsTooWide) {
	const std::string title = "The Campaign of the Century";
	EXPECT_EQ(fitTextToWidth(title, "..", 1000, Font{"Arial", 12}), title);
	EXPECT_EQ(fitTextToWidth(title, "..", textWidth(Font{"Arial", 12}, title), Font{"Arial", 12}), title);
	for (int width : {60, 120}) {
		const std::string fitted = fitTextToWidth(title, "..", width, Font{"Arial", 12});
		ASSERT_GE(fitted.size(), 3u);
		EXPECT_LE(textWidth(Font{"Arial", 12}, fitted), width);
		EXPECT_EQ(fitted.substr(fitted.size() - 2), "..");
		EXPECT_EQ(title.compare(0, fitted.size() - 2, fitted, 0, fitted.size() - 2), 0);
	}
	EXPECT_EQ(fitTextToWidth(title, "..", 1, Font{"Arial", 12}), "..");

	// Bold is wider than regular: text that fits in the regular weight is shortened for bold.
	Font bold{"Arial", 12};
	bold.bold = true;
	const int regularWidth = textWidth(Font{"Arial", 12}, title);
	ASSERT_GT(textWidth(bold, title), regularWidth);
	const std::string fitted = fitTextToWidth(title, "..", regularWidth, bold);
	EXPECT_LE(textWidth(bold, fitted), regularWidth);
	EXPECT_EQ(fitted.substr(fitted.size() - 2), "..");
	EXPECT_EQ(fitTextToWidth(title, "..", textWidth(bold, title), bold), title);
}

TEST(DrawingFunctions, BarsAndRatingBars) {
	const PlaceholderEntry entries[] = {{"bar", Kind::Shape, 0, 0, 50, 10}, {"frame", Kind::Shape, 0, 0, 100, 10}};
	Placeholders placeholders(entries);
	// value / steps of the frame's 100 pixels, one less; an empty bar (or no steps) is 2 wide.
	struct Case {
		int steps, value, width;
	};
	for (Case c : {Case{10, 0, 2}, Case{10, 5, 49}, Case{10, 10, 99}, Case{3, 1, 32}, Case{3, 2, 65}, Case{0, 4, 2}}) {
		setBarWidth(placeholders["bar"], placeholders["frame"], c.steps, c.value);
		EXPECT_EQ(placeholders["bar"].width, c.width) << c.value << " of " << c.steps;
	}

	EXPECT_EQ(makeRatingBar(3, 1, 5, "$"), "[$$$--]");
	EXPECT_EQ(makeRatingBar(0, 1, 3, "*"), "[---]");
	EXPECT_EQ(makeRatingBar(9, 1, 3, "*"), "[***]");
	EXPECT_EQ(makeRatingBar(2, 0, 3, "#"), "[###-]");
}

TEST(DrawingFunctions, ShapesAreOutlinedOrFilledAsTheirBrushSays) {
	const PlaceholderEntry entries[] = {
	    {"outline", Kind::Shape, 10, 10, 20, 10, 1, "", "", {}, "",
	     {ShapeKind::Rectangle, {kRed, BrushStyle::Clear}, {kBlue}}},
	    {"filled", Kind::Shape, 40, 10, 20, 10, 1, "", "", {}, "", {ShapeKind::Rectangle, {kRed}, {kBlue}}},
	    {"round", Kind::Shape, 70, 10, 20, 10, 1, "", "", {}, "", {ShapeKind::RoundRect, {kRed}, {kBlue}}},
	    {"oval", Kind::Shape, 10, 30, 20, 10, 1, "", "", {}, "", {ShapeKind::Ellipse, {kRed}, {kBlue}}},
	};
	Placeholders shapes(entries);
	Bitmap bitmap(100, 50, kWhite);
	for (Placeholder* shape : shapes.all())
		drawShape(bitmap.canvas(), *shape);
	// A clear rectangle is a closed line through its far corner; nothing inside is touched.
	EXPECT_EQ(bitmap.pixel(10, 10), kBlue);
	EXPECT_EQ(bitmap.pixel(30, 15), kBlue);
	EXPECT_EQ(bitmap.pixel(20, 20), kBlue);
	EXPECT_EQ(bitmap.pixel(20, 15), kWhite);
	// A filled one keeps to its rectangle.
	EXPECT_EQ(bitmap.pixel(50, 15), kRed);
	EXPECT_EQ(bitmap.pixel(60, 15), kWhite);
	EXPECT_EQ(bitmap.pixel(80, 15), kRed);
	EXPECT_EQ(bitmap.pixel(70, 10), kWhite); // the rounded corner
	EXPECT_EQ(bitmap.pixel(20, 35), kWhite); // other kinds draw nothing
}

TEST(DrawingFunctions, TypewriterTextGrowsAndStopsItsTimer) {
	const PlaceholderEntry entries[] = {
	    {"blurbLabel", Kind::Label, 5, 5, 80, 60, 1, "", "A fresh voice for the valley towns", {"Arial", 10, kYellow}}};
	Placeholders labels(entries);
	const Placeholder& blurb = labels["blurbLabel"];
	Timer timer(30);
	timer.setEnabled(true);
	auto drawn = [&](int n) {
		Bitmap bitmap(100, 80, kNavy);
		drawTypewriterText(bitmap.canvas(), blurb, n, &timer);
		int pixels = 0;
		for (int y = 0; y < 80; ++y)
			for (int x = 0; x < 100; ++x)
				pixels += bitmap.pixel(x, y) == kYellow;
		return std::pair{pixels, rowsWith(bitmap, kYellow)};
	};
	EXPECT_EQ(drawn(0).first, 0);
	const auto few = drawn(3);
	EXPECT_TRUE(timer.enabled());
	const auto all = drawn(int(blurb.caption().size()));
	EXPECT_FALSE(timer.enabled());
	EXPECT_GT(few.first, 0);
	EXPECT_LT(few.first, all.first);
	// The caption wraps within the label's width.
	EXPECT_GT(all.second, 2 * few.second);
}

TEST(DrawingFunctions, OutlinedAndShadowedText) {
	Bitmap bitmap(120, 40, kNavy);
	Canvas& canvas = bitmap.canvas();
	canvas.font = Font{"Arial", 8, kBlack};
	MainGraphics::drawOutlinedText(canvas, kYellow, 1, kRed, "Arial", 12, 10, 10, "Poll", false);
	EXPECT_EQ(canvas.font.name, "Arial");
	EXPECT_EQ(canvas.font.size, 8); // restored
	EXPECT_EQ(canvas.font.colour, kYellow);
	bool yellow = false, red = false;
	for (int y = 0; y < 40; ++y)
		for (int x = 0; x < 120; ++x) {
			yellow |= bitmap.pixel(x, y) == kYellow;
			red |= bitmap.pixel(x, y) == kRed;
		}
	EXPECT_TRUE(yellow && red);

	Bitmap shadowed(120, 40, kNavy);
	shadowed.canvas().font = Font{"MS Sans Serif", 8, kBlack};
	drawShadowedText(kWhite, kBlack, "Arial", 12, 10, 10, shadowed.canvas(), "Poll", true);
	EXPECT_FALSE(shadowed.canvas().font.underline);
	EXPECT_EQ(shadowed.canvas().font.size, 8);
	// The shadow shows one pixel below and right of the text's lowest rightmost pixel.
	Point last = lastPixelOf(shadowed, kWhite);
	ASSERT_GE(last.x, 0);
	EXPECT_EQ(shadowed.pixel(last.x + 1, last.y + 1), kBlack);

	// On a bitmap, in the bitmap's own font and brush (here a clear one), the font keeping the text's
	// colour: the same shadow.
	Bitmap onBitmap(120, 40, kNavy);
	onBitmap.canvas().font = Font{"Arial", 12, kRed};
	onBitmap.canvas().brush.style = BrushStyle::Clear;
	drawShadowedTextOnBitmap(kWhite, kBlack, 10, 10, onBitmap, "Poll");
	EXPECT_EQ(onBitmap.canvas().font.colour, kWhite);
	EXPECT_EQ(rowsWith(onBitmap, kRed), 0);
	last = lastPixelOf(onBitmap, kWhite);
	ASSERT_GE(last.x, 0);
	EXPECT_EQ(onBitmap.pixel(last.x + 1, last.y + 1), kBlack);
}
