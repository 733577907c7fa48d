/*
 * Checks what a bitmap's canvas and a picture list really paint by reading single pixels back. The
 * first tests work on small shapes: pixelsOf collects the painted points of one colour, and box or
 * a few chosen pixels give the expected coverage. Pen, brush and pen position stay with the
 * bitmap's canvas between calls, so each test sets the ones it depends on before it draws. The
 * later tests draw pseudo-random pictures from regionsPicture, run the literal reference routines
 * on one copy and the canvas, or AreaFill, on another, and compare the two with samePixels. A
 * change to the drawing rules therefore has to be made in the reference routines too.
 */
#include "platform/Graphics.h"
#include "platform/Image_list.h"

#include <gtest/gtest.h>

#include <set>

using namespace gui;

namespace {

constexpr Colour kGreen = 0x00FF00;

// The set of pixels of a colour, to compare exact coverage.
std::set<std::pair<int, int>> pixelsOf(const Bitmap& bitmap, Colour colour) {
	std::set<std::pair<int, int>> result;
	for (int y = 0; y < bitmap.height(); ++y)
		for (int x = 0; x < bitmap.width(); ++x)
			if (bitmap.pixel(x, y) == colour) result.insert({x, y});
	return result;
}

// Half-open like the canvas's rectangles: left and top belong to the box, right and bottom do not.
// box(2, 3, 7, 9) holds x 2 to 6 and y 3 to 8, 5 * 6 = 30 points; a box whose right is not beyond
// its left is empty.
std::set<std::pair<int, int>> box(int left, int top, int right, int bottom) {
	std::set<std::pair<int, int>> result;
	for (int y = top; y < bottom; ++y)
		for (int x = left; x < right; ++x)
			result.insert({x, y});
	return result;
}

} // namespace

TEST(Canvas, RectanglesCoverLeftAndTopButNotRightAndBottom) {
	Bitmap bitmap(20, 20);
	Canvas& canvas = bitmap.canvas();
	canvas.brush = Brush{kRed};
	canvas.fillRect({2, 3, 7, 9});
	EXPECT_EQ(pixelsOf(bitmap, kRed), box(2, 3, 7, 9));

	// A pen outline lies on the rectangle's inner edge; the brush fills inside it.
	Bitmap framed(20, 20);
	framed.canvas().pen = Pen{kBlue};
	framed.canvas().brush = Brush{kRed};
	framed.canvas().rectangle(2, 3, 7, 9);
	// The expected frame is the whole box less the same box shrunk by one on each side: 30 - 12 =
	// 18 pixels, which leaves x 3 to 5 and y 4 to 7 to the brush.
	auto outline = box(2, 3, 7, 9);
	for (auto p : box(3, 4, 6, 8))
		outline.erase(p);
	EXPECT_EQ(pixelsOf(framed, kBlue), outline);
	EXPECT_EQ(pixelsOf(framed, kRed), box(3, 4, 6, 8));

	// Without a pen the filled area is one pixel smaller to the right and bottom.
	Bitmap penless(20, 20);
	penless.canvas().pen.style = PenStyle::Clear;
	penless.canvas().brush = Brush{kRed};
	// The same call as above, but here the fill ends at x 5 and y 7: the last column and row,
	// where the pen would have drawn, stay unpainted. fillRect with the same numbers does cover
	// them.
	penless.canvas().rectangle(2, 3, 7, 9);
	EXPECT_EQ(pixelsOf(penless, kRed), box(2, 3, 6, 8));

	// frameRect paints a one-pixel frame in the brush colour.
	Bitmap frame(20, 20);
	frame.canvas().brush = Brush{kGreen};
	frame.canvas().frameRect({1, 1, 4, 5});
	// The frame is 3 wide and 4 high, so 12 pixels less the 2 inside make 10. (3, 4) is its last
	// corner, (4, 4) lies just outside and (2, 2) just inside.
	EXPECT_EQ(pixelsOf(frame, kGreen).size(), 10u);
	EXPECT_EQ(frame.pixel(3, 4), kGreen);
	EXPECT_EQ(frame.pixel(4, 4), kWhite);
	EXPECT_EQ(frame.pixel(2, 2), kWhite);
}

TEST(Canvas, LinesLeaveOutTheirEndPixel) {
	struct Case {
		Point from, to;
		size_t pixels;
	};
	// The cases run rightwards, upwards and diagonally, and the last has no length at all. A line
	// paints as many pixels as its longer extent, so (0, 0) to (4, 4) gives 4 and a line to its
	// own start gives none.
	for (Case c : {Case{{0, 0}, {5, 0}, 5}, Case{{5, 5}, {5, 0}, 5}, Case{{0, 0}, {4, 4}, 4},
	               Case{{3, 3}, {3, 3}, 0}}) {
		Bitmap bitmap(10, 10);
		bitmap.canvas().pen = Pen{kBlack};
		bitmap.canvas().moveTo(c.from.x, c.from.y);
		bitmap.canvas().lineTo(c.to.x, c.to.y);
		auto drawn = pixelsOf(bitmap, kBlack);
		EXPECT_EQ(drawn.size(), c.pixels) << c.to.x << "," << c.to.y;
		EXPECT_FALSE(drawn.count({c.to.x, c.to.y}));
		if (c.pixels) {
			EXPECT_TRUE(drawn.count({c.from.x, c.from.y}));
		}
		// The pen moves to the end point although that pixel is left out; the next lineTo starts
		// there and paints it, which is how joined lines close without gaps.
		EXPECT_EQ(bitmap.canvas().penPosition(), c.to);
	}
	// A closed polyline therefore draws every corner exactly once.
	Bitmap closed(10, 10);
	closed.canvas().pen = Pen{kBlack};
	closed.canvas().polyline({{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}});
	// The ring is 6 by 6 less the inner 4 by 4, 36 - 16 = 20 pixels: four sides of 5 pixels each,
	// every side leaving its end corner to the next one.
	auto ring = box(1, 1, 7, 7);
	for (auto p : box(2, 2, 6, 6))
		ring.erase(p);
	EXPECT_EQ(pixelsOf(closed, kBlack), ring);
}

TEST(Canvas, DottedAndClearPens) {
	Bitmap bitmap(20, 3);
	bitmap.canvas().pen = Pen{kBlue, PenStyle::Dotted};
	bitmap.canvas().moveTo(0, 1);
	bitmap.canvas().lineTo(12, 1);
	std::string pattern;
	// The line ends at x 12, which is left out, so x 0 to 11 are two full periods of three painted
	// and three skipped pixels. The gaps must keep the background.
	for (int x = 0; x < 12; ++x)
		pattern += bitmap.pixel(x, 1) == kBlue ? '#' : '.';
	EXPECT_EQ(pattern, "###...###...");

	Bitmap clear(10, 10);
	clear.canvas().pen.style = PenStyle::Clear;
	clear.canvas().brush.style = BrushStyle::Clear;
	clear.canvas().rectangle(0, 0, 10, 10);
	clear.canvas().lineTo(9, 9);
	// With pen and brush both clear, neither the rectangle nor the line may touch anything: all 10
	// * 10 pixels are still white.
	EXPECT_EQ(pixelsOf(clear, kWhite).size(), 100u);
}

TEST(Canvas, PolygonFillsInsideWithoutRightAndBottomEdge) {
	Bitmap bitmap(20, 20);
	bitmap.canvas().pen.style = PenStyle::Clear;
	bitmap.canvas().brush = Brush{kRed};
	bitmap.canvas().polygon({{2, 2}, {10, 2}, {10, 8}, {2, 8}});
	// Unlike rectangle without a pen, the polygon loses no further pixel: corners at x 10 and y 8
	// fill up to x 9 and y 7.
	EXPECT_EQ(pixelsOf(bitmap, kRed), box(2, 2, 10, 8));

	// A two-pixel pen outline of an octagon leaves the cut corners untouched.
	Bitmap octagon(40, 30, kNavy);
	octagon.canvas().pen = Pen{kBlue, PenStyle::Solid, 2};
	octagon.canvas().brush.style = BrushStyle::Clear;
	// Each corner of the 40 by 30 picture is cut by a diagonal of 10 pixels. The checks take a cut
	// corner, the middle of the top and left sides, and the centre, which stays navy because the
	// brush is clear.
	octagon.canvas().polygon({{0, 10}, {10, 0}, {29, 0}, {39, 10}, {39, 19}, {29, 29}, {10, 29}, {0, 19}});
	EXPECT_EQ(octagon.pixel(0, 0), kNavy);
	EXPECT_EQ(octagon.pixel(20, 0), kBlue);
	EXPECT_EQ(octagon.pixel(0, 15), kBlue);
	EXPECT_EQ(octagon.pixel(20, 15), kNavy);
}

TEST(Canvas, EllipseAndRoundRectStayInsideTheirBox) {
	for (bool round : {false, true}) {
		Bitmap bitmap(30, 30);
		bitmap.canvas().pen = Pen{kBlue};
		bitmap.canvas().brush = Brush{kRed};
		if (round)
			bitmap.canvas().roundRect(5, 5, 25, 20, 10, 10);
		else
			bitmap.canvas().ellipse(5, 5, 25, 20);
		auto blue = pixelsOf(bitmap, kBlue);
		auto red = pixelsOf(bitmap, kRed);
		ASSERT_FALSE(blue.empty());
		ASSERT_FALSE(red.empty());
		for (const auto& drawn : {blue, red})
			for (auto p : drawn) {
				// Both shapes follow the half-open rule: right 25 and bottom 20 are already
				// outside, so the last usable column is 24 and the last row 19.
				EXPECT_TRUE(p.first >= 5 && p.first < 25 && p.second >= 5 && p.second < 20)
				    << p.first << "," << p.second;
			}
		// The outline reaches both the left and the right edge of the box, not beyond.
		EXPECT_TRUE(blue.count({5, 12}) || blue.count({5, 13}));
		// The box has 15 rows, 5 to 19, with 12 in the middle. Accepting row 12 or 13 leaves room
		// for rounding in how the curve is traced.
		EXPECT_TRUE(blue.count({24, 12}) || blue.count({24, 13}));
		EXPECT_EQ(bitmap.pixel(15, 12), kRed);
		EXPECT_EQ(bitmap.pixel(5, 5), kWhite) << "the corner of the box is cut off";
	}
}

// Flood fill inside a black ring: the fill stops at the ring, leaves the outside and paints each
// reached pixel with the brush.
class FloodFill : public ::testing::Test {
protected:
	// The ring covers columns and rows 2 and 21, so the inside is box(3, 3, 21, 21), 18 by 18
	// pixels. The brush is left clear here; a test that wants paint must choose its own.
	void SetUp() override {
		bitmap = Bitmap(24, 24, kWhite);
		Canvas& canvas = bitmap.canvas();
		canvas.pen = Pen{kBlack};
		canvas.brush.style = BrushStyle::Clear;
		canvas.rectangle(2, 2, 22, 22);
		// A grey pixel inside must be painted over too: only the border colour stops the fill.
		bitmap.setPixel(10, 10, 0x808080);
	}
	Bitmap bitmap;
};

TEST_F(FloodFill, SolidBrushFillsUpToTheBorderOnly) {
	bitmap.canvas().brush = Brush{kRed};
	bitmap.canvas().floodFill(5, 5, kBlack);
	EXPECT_EQ(pixelsOf(bitmap, kRed), box(3, 3, 21, 21));
	EXPECT_EQ(bitmap.pixel(0, 0), kWhite);
	EXPECT_EQ(bitmap.pixel(2, 2), kBlack);
}

TEST_F(FloodFill, IsFourConnected) {
	// A diagonal gap in the border does not let the fill out.
	bitmap.setPixel(2, 2, kWhite);
	// With the corner (2, 2) opened, the inside pixel (3, 3) touches it only diagonally, since (3,
	// 2) and (2, 3) are still black. A fill that also stepped diagonally would leak through to (1,
	// 1) and the whole outside.
	bitmap.setPixel(1, 1, kWhite);
	bitmap.canvas().brush = Brush{kRed};
	bitmap.canvas().floodFill(5, 5, kBlack);
	EXPECT_EQ(bitmap.pixel(1, 1), kWhite);
	EXPECT_EQ(bitmap.pixel(0, 0), kWhite);
	// A fill started on the border colour does nothing.
	bitmap.canvas().brush = Brush{kGreen};
	// (2, 5) lies on the left side of the ring, so the start pixel itself has the border colour.
	bitmap.canvas().floodFill(2, 5, kBlack);
	EXPECT_TRUE(pixelsOf(bitmap, kGreen).empty());
}

TEST_F(FloodFill, HatchBrushPaintsDiagonalsAndKeepsTheGaps) {
	bitmap.canvas().brush = Brush{kRed, BrushStyle::ForwardDiagonal};
	bitmap.canvas().floodFill(5, 5, kBlack);
	for (int y = 3; y < 21; ++y)
		for (int x = 3; x < 21; ++x) {
			// The hatch is fixed to the bitmap's coordinates, not to the start of the fill: (3,
			// 3), (11, 3) and (3, 11) are all on lines. The remainder may be negative, as for (3,
			// 11), but only zero matters. The grey pixel at (10, 10) is on a line as well.
			bool onLine = (x - y) % 8 == 0;
			Colour before = (x == 10 && y == 10) ? 0x808080 : kWhite;
			EXPECT_EQ(bitmap.pixel(x, y), onLine ? kRed : before) << x << "," << y;
		}
}

TEST_F(FloodFill, PatternBrushIsTiledFromTheBitmapOrigin) {
	Bitmap pattern(3, 2);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			pattern.setPixel(x, y, Colour(0x010000 * (y * 3 + x + 1)));
	// Only the pattern is set; the style is still clear from SetUp, so this also checks that a
	// pattern goes before the style. The brush holds a pointer, so the pattern must outlive the
	// fill.
	bitmap.canvas().brush.pattern = &pattern;
	bitmap.canvas().floodFill(5, 5, kBlack);
	for (int y = 3; y < 21; ++y)
		for (int x = 3; x < 21; ++x)
			EXPECT_EQ(bitmap.pixel(x, y), pattern.pixel(x % 3, y % 2)) << x << "," << y;
	EXPECT_EQ(bitmap.pixel(0, 0), kWhite);
}

TEST_F(FloodFill, ClearBrushChangesNothing) {
	Bitmap before = bitmap;
	bitmap.canvas().brush.style = BrushStyle::Clear;
	bitmap.canvas().floodFill(5, 5, kBlack);
	for (int y = 0; y < bitmap.height(); ++y)
		for (int x = 0; x < bitmap.width(); ++x)
			EXPECT_EQ(bitmap.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(Copies, OpaqueKeyedAndStretched) {
	Bitmap source(4, 3, kWhite);
	source.setPixel(0, 2, kGreen); // bottom-left
	source.setPixel(1, 1, kRed);
	source.setPixel(0, 0, kBlack); // top-left

	Bitmap opaque(10, 10, kBlue);
	opaque.canvas().draw(2, 2, source);
	EXPECT_EQ(opaque.pixel(2, 2), kBlack);
	EXPECT_EQ(opaque.pixel(3, 2), kWhite);
	// The source is 4 wide and drawn from x 2, so it ends at x 5 and x 6 keeps the background.
	EXPECT_EQ(opaque.pixel(6, 2), kBlue);

	// The colours expected on a blue target for one key. Whichever source colour equals the key
	// must come out blue; the red pixel at (1, 1) is the key in no case and always arrives.
	struct Case {
		Colour key;
		Colour atTopLeft, atBottomLeft, atWhite;
	};
	for (Case c : {Case{kWhite, kBlack, kGreen, kBlue}, Case{kBlack, kBlue, kGreen, kWhite},
	               Case{source.topLeftColour(), kBlue, kGreen, kWhite},
	               Case{source.bottomLeftColour(), kBlack, kBlue, kWhite}}) {
		Bitmap target(10, 10, kBlue);
		target.canvas().drawKeyed(0, 0, source, c.key);
		EXPECT_EQ(target.pixel(0, 0), c.atTopLeft);
		EXPECT_EQ(target.pixel(0, 2), c.atBottomLeft);
		EXPECT_EQ(target.pixel(2, 0), c.atWhite);
		EXPECT_EQ(target.pixel(1, 1), kRed);
	}

	// Nearest neighbour: each source pixel becomes a 2 by 2 block.
	Bitmap stretched(8, 6, kBlue);
	stretched.canvas().stretchDraw({0, 0, 8, 6}, source);
	// Source pixel (1, 1) covers x and y 2 to 3. (4, 3) comes from source pixel (2, 1) and (1, 5)
	// from (0, 2).
	EXPECT_EQ(stretched.pixel(2, 2), kRed);
	EXPECT_EQ(stretched.pixel(3, 3), kRed);
	EXPECT_EQ(stretched.pixel(4, 3), kWhite);
	EXPECT_EQ(stretched.pixel(1, 5), kGreen);
}

TEST(ImageList, CropsOrExtendsWithWhiteAndMasks) {
	ImageList list(4, 4);
	Bitmap big(6, 6, kRed);
	big.setPixel(3, 3, kBlue);
	Bitmap small(2, 3, kGreen);
	// add and addMasked return the index of the new picture, counted from 0, which draw and
	// drawPart take later.
	EXPECT_EQ(list.add(big), 0);
	EXPECT_EQ(list.addMasked(small), 1);
	ASSERT_EQ(list.count(), 2);
	EXPECT_EQ(list.picture(0).width(), 4);
	EXPECT_EQ(list.picture(0).pixel(3, 3), kBlue); // cropped, not scaled
	EXPECT_EQ(list.picture(1).pixel(1, 2), kGreen);
	EXPECT_EQ(list.picture(1).pixel(2, 0), kWhite); // extended with white
	EXPECT_EQ(list.picture(1).pixel(0, 3), kWhite);

	// The mask (the bottom-left colour of the given picture, green) leaves the target showing.
	Bitmap target(8, 8, kBlack);
	list.draw(target.canvas(), 1, 1, 1);
	// Drawn from (1, 1), the target's (1, 1) shows the green corner, which is masked out. (3, 1)
	// is cell pixel (2, 0), part of the white extension: it does not have the mask colour and so
	// is painted.
	EXPECT_EQ(target.pixel(1, 1), kBlack);
	EXPECT_EQ(target.pixel(3, 1), kWhite);
	list.draw(target.canvas(), 4, 4, 0);
	EXPECT_EQ(target.pixel(7, 7), kBlue);
	list.draw(target.canvas(), 0, 0, 5); // out of range: nothing
	EXPECT_EQ(target.pixel(0, 0), kBlack);
}

TEST(ImageList, APartOfTheCellLeavesTheRestOfTheTargetAlone) {
	ImageList list(6, 4);
	Bitmap narrow(4, 4, kRed);
	narrow.setPixel(0, 3, kGreen); // the key
	// The same picture goes in twice, masked as index 0 and opaque as index 1. The cells are 6
	// wide, so columns 4 and 5 of both are white extension.
	list.addMasked(narrow);
	list.add(narrow);
	struct Case {
		int index, width, height;
		Colour inside, keyed, beyondWidth, beyondHeight;
	};
	for (Case c : {Case{0, 4, 4, kRed, kBlack, kBlack, kBlack}, Case{1, 4, 3, kRed, kBlack, kBlack, kBlack},
	               Case{0, 6, 4, kRed, kBlack, kWhite, kBlack}, Case{1, 9, 9, kRed, kGreen, kWhite, kBlack}}) {
		SCOPED_TRACE(testing::Message() << c.index << " " << c.width << "x" << c.height);
		Bitmap target(8, 8, kBlack);
		list.drawPart(target.canvas(), 0, 0, c.index, c.width, c.height);
		EXPECT_EQ(target.pixel(1, 1), c.inside);
		// Row 3 is reached only when the part is at least 4 high; in the 4 by 3 case it keeps the
		// target's black whatever the key.
		EXPECT_EQ(target.pixel(0, 3), c.height >= 4 ? c.keyed : kBlack);
		EXPECT_EQ(target.pixel(4, 1), c.beyondWidth);
		// A part larger than the cell ends at the cell: even the 9 by 9 case paints nothing in row
		// 4.
		EXPECT_EQ(target.pixel(1, 4), c.beyondHeight);
	}
}

namespace {

// The per-pixel forms the canvas's fills and copies are defined by, written with pixel and
// setPixel alone; the canvas works through whole rows and must paint exactly what they paint.
void literalFloodFill(Bitmap& target, const Brush& brush, int x, int y, Colour border) {
	const int w = target.width(), h = target.height();
	if (x < 0 || y < 0 || x >= w || y >= h || target.pixel(x, y) == border) return;
	// The search first marks everything it can reach and paints only afterwards. Painting on the
	// way could put the border colour, from a black brush or a pattern, into pixels the search
	// still has to test.
	std::vector<bool> reached(size_t(w) * size_t(h), false);
	std::vector<Point> pending{{x, y}};
	reached[size_t(y) * w + x] = true;
	while (!pending.empty()) {
		const Point p = pending.back();
		pending.pop_back();
		for (const Point n : {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
			if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
			const size_t index = size_t(n.y) * w + n.x;
			if (reached[index] || target.pixel(n.x, n.y) == border) continue;
			// Marked when pushed, not when popped, so no pixel enters the list twice.
			reached[index] = true;
			pending.push_back(n);
		}
	}
	for (int py = 0; py < h; ++py)
		for (int px = 0; px < w; ++px) {
			if (!reached[size_t(py) * w + px]) continue;
			// The pattern is asked first, so the style counts only without one. A clear brush
			// matches neither branch and leaves the reached pixels as they are.
			if (brush.pattern) {
				const int pw = brush.pattern->width(), ph = brush.pattern->height();
				target.setPixel(px, py, brush.pattern->pixel(px % pw, py % ph));
			} else if (brush.style == BrushStyle::Solid ||
			           (brush.style == BrushStyle::ForwardDiagonal && (px - py) % 8 == 0)) {
				target.setPixel(px, py, brush.colour);
			}
		}
}

void literalCopyRect(Bitmap& target, const Rect& targetRect, const Bitmap& source, const Rect& sourceRect) {
	const int tw = targetRect.width(), th = targetRect.height(), sw = sourceRect.width(), sh = sourceRect.height();
	if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) return;
	// A copy of the source, because source and target may be the same bitmap and writing would
	// otherwise change pixels still to be read.
	const Bitmap copy = source;
	for (int ty = 0; ty < th; ++ty) {
		// Rounds down to the nearest earlier source row: from 30 rows to 60, target rows 4 and 5
		// both read source row 2. The product is formed in 64 bits so that large rectangles cannot
		// overflow it.
		const int sy = sourceRect.top + int(std::int64_t(ty) * sh / th);
		for (int tx = 0; tx < tw; ++tx) {
			const int sx = sourceRect.left + int(std::int64_t(tx) * sw / tw);
			// Target pixels whose source position lies outside the source keep their colour; they
			// are not filled with a background.
			if (sx < 0 || sy < 0 || sx >= copy.width() || sy >= copy.height()) continue;
			target.setPixel(targetRect.left + tx, targetRect.top + ty, copy.pixel(sx, sy));
		}
	}
}

void literalDrawKeyed(Bitmap& target, int x, int y, const Bitmap& source, Colour key) {
	// Unlike literalCopyRect this takes no copy: when source and target are one bitmap, later
	// reads see earlier writes. The order, rows downwards and pixels rightwards, is therefore part
	// of the result.
	for (int sy = 0; sy < source.height(); ++sy)
		for (int sx = 0; sx < source.width(); ++sx) {
			const Colour colour = source.pixel(sx, sy);
			if (colour != key) target.setPixel(x + sx, y + sy, colour);
		}
}

// A map-like picture: black borders cutting white into regions of every shape, with noise.
Bitmap regionsPicture(int w, int h, unsigned seed) {
	Bitmap picture(w, h, kWhite);
	unsigned state = seed;
	// A small linear congruential generator: the state wraps in 32 bits, and the result is taken
	// from its upper half because the low bits repeat after short periods. The state depends on
	// the seed alone, so a failing seed can be run again.
	auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
	for (int line = 0; line < 12; ++line) {
		Canvas& canvas = picture.canvas();
		canvas.pen = Pen{kBlack};
		canvas.moveTo(int(next() % w), int(next() % h));
		canvas.lineTo(int(next() % w), int(next() % h));
	}
	for (int dot = 0; dot < w * h / 40; ++dot)
		picture.setPixel(int(next() % w), int(next() % h), next() % 3 == 0 ? kBlack : Colour(next() * 977));
	return picture;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
	// Sizes are compared first, so the loops read only positions that both bitmaps have.
	if (a.width() != b.width() || a.height() != b.height()) return false;
	for (int y = 0; y < a.height(); ++y)
		for (int x = 0; x < a.width(); ++x)
			if (a.pixel(x, y) != b.pixel(x, y)) return false;
	return true;
}

} // namespace

TEST(RowDrawing, FillsAndCopiesPaintWhatThePixelByPixelFormsPaint) {
	Bitmap pattern(3, 5);
	for (int y = 0; y < 5; ++y)
		for (int x = 0; x < 3; ++x) pattern.setPixel(x, y, Colour(0x10203 * (x + 7 * y)));
	const Brush brushes[] = {Brush{kGreen}, Brush{kBlack}, Brush{0x445566, BrushStyle::ForwardDiagonal},
	                         Brush{kRed, BrushStyle::Clear}, Brush{kWhite, BrushStyle::Solid, &pattern}};
	for (unsigned seed = 1; seed <= 6; ++seed) {
		// The width changes with the seed, from 98 to 103, so row lengths differ between rounds.
		// Four of the start points below lie inside every such picture; (-1, 3) is outside and
		// must paint nothing.
		const Bitmap picture = regionsPicture(97 + int(seed), 61, seed);
		for (const Brush& brush : brushes)
			for (const Point at : {Point{0, 0}, Point{48, 30}, Point{96, 60}, Point{13, 52}, Point{-1, 3}}) {
				Bitmap literal = picture, rows = picture;
				literalFloodFill(literal, brush, at.x, at.y, kBlack);
				rows.canvas().brush = brush;
				rows.canvas().floodFill(at.x, at.y, kBlack);
				EXPECT_TRUE(samePixels(literal, rows)) << "flood fill, seed " << seed << " at " << at.x << "," << at.y;
			}
		// Fills after fills, as the map's regions are filled one after another.
		Bitmap literal = picture, rows = picture;
		// Both copies keep their changes from fill to fill, so regions turned black by one brush
		// are borders for the next. The remainders keep each start point inside the picture.
		for (int n = 0; n < 20; ++n) {
			const int x = int((seed * 31 + n * 17) % 97), y = int((seed * 7 + n * 13) % 61);
			const Brush& brush = brushes[size_t(n) % std::size(brushes)];
			literalFloodFill(literal, brush, x, y, kBlack);
			rows.canvas().brush = brush;
			rows.canvas().floodFill(x, y, kBlack);
		}
		EXPECT_TRUE(samePixels(literal, rows)) << "fills in a row, seed " << seed;

		const Bitmap source = regionsPicture(40, 30, seed + 100);
		// In order: the source's own size, the same size over the top left edge and over the
		// bottom right edge, doubled to 80 by 60, shrunk to 15 by 8, and one of no width, where
		// nothing may be painted.
		const Rect targets[] = {{5, 5, 45, 35}, {-10, -7, 30, 23}, {80, 50, 120, 80}, {3, 4, 83, 64}, {10, 10, 25, 18}, {4, 9, 4, 20}};
		// The whole source, one shifted past its top left corner, an inner part, and one twice its
		// size, of which three quarters lie outside the source.
		const Rect sources[] = {{0, 0, 40, 30}, {-5, -5, 35, 25}, {10, 5, 30, 30}, {0, 0, 80, 60}};
		for (const Rect& to : targets)
			for (const Rect& from : sources) {
				Bitmap literalCopy = picture, rowsCopy = picture;
				literalCopyRect(literalCopy, to, source, from);
				rowsCopy.canvas().copyRect(to, source, from);
				EXPECT_TRUE(samePixels(literalCopy, rowsCopy)) << "copy to " << to.left << "," << to.top;
				// Onto itself: the copy reads the picture as it was.
				literalCopyRect(literalCopy, to, literalCopy, from);
				rowsCopy.canvas().copyRect(to, rowsCopy, from);
				EXPECT_TRUE(samePixels(literalCopy, rowsCopy)) << "self copy to " << to.left << "," << to.top;
			}
		for (const Point at : {Point{0, 0}, Point{-7, -3}, Point{70, 40}, Point{20, 50}}) {
			Bitmap literalKeyed = picture, rowsKeyed = picture;
			literalDrawKeyed(literalKeyed, at.x, at.y, source, kBlack);
			rowsKeyed.canvas().drawKeyed(at.x, at.y, source, kBlack);
			EXPECT_TRUE(samePixels(literalKeyed, rowsKeyed)) << "keyed at " << at.x << "," << at.y;
			// Onto itself, reading what the copy has already written, pixel by pixel.
			literalDrawKeyed(literalKeyed, at.x, at.y, literalKeyed, kWhite);
			rowsKeyed.canvas().drawKeyed(at.x, at.y, rowsKeyed, kWhite);
			EXPECT_TRUE(samePixels(literalKeyed, rowsKeyed)) << "self keyed at " << at.x << "," << at.y;
		}
		for (const Brush& brush : brushes)
			for (const Rect& r : targets) {
				Bitmap literalFill = picture, rowsFill = picture;
				// The reference clips the rectangle to the picture itself. Pattern and hatch still
				// count from the bitmap's origin, so a rectangle starting at (-10, -7) does not
				// shift them.
				for (int y = std::max(0, r.top); y < std::min(picture.height(), r.bottom); ++y)
					for (int x = std::max(0, r.left); x < std::min(picture.width(), r.right); ++x) {
						if (brush.pattern)
							literalFill.setPixel(x, y, brush.pattern->pixel(x % 3, y % 5));
						else if (brush.style == BrushStyle::Solid ||
						         (brush.style == BrushStyle::ForwardDiagonal && (((x - y) % 8) + 8) % 8 == 0))
							literalFill.setPixel(x, y, brush.colour);
					}
				rowsFill.canvas().brush = brush;
				rowsFill.canvas().fillRect(r);
				EXPECT_TRUE(samePixels(literalFill, rowsFill)) << "fill " << r.left << "," << r.top;
			}
	}
}

TEST(RowDrawing, AreasFoundOnceFillWhatFloodFillFills) {
	// Two tiles that differ in one pixel. The first puts the border colour at every odd x and even
	// y it fills, so it cuts the region up for later fills; the second leaves no new border.
	Bitmap withBlack(2, 2, kRed), withoutBlack(2, 2, kRed);
	withBlack.setPixel(1, 0, kBlack);
	withoutBlack.setPixel(1, 0, kGreen);
	// Black brushes move the borders, so the fills after them must search as floodFill does.
	const Brush brushes[] = {Brush{kGreen},
	                         Brush{kBlack},
	                         Brush{0x445566, BrushStyle::ForwardDiagonal},
	                         Brush{kRed, BrushStyle::Clear},
	                         Brush{kBlack, BrushStyle::ForwardDiagonal},
	                         Brush{kWhite, BrushStyle::Solid, &withBlack},
	                         Brush{kWhite, BrushStyle::Solid, &withoutBlack}};
	for (unsigned seed = 1; seed <= 6; ++seed) {
		const Bitmap picture = regionsPicture(89 + int(seed), 57, seed);
		// The areas are computed once, from the untouched picture and the border colour, and serve
		// every fill of this round, also after the copies have been painted over.
		const FillAreas areas(picture, kBlack);
		EXPECT_EQ(areas.areaAt(-1, 3), -1);
		// The picture has 57 rows, so y 57 is the first one below it. Positions outside belong to
		// no area and give -1.
		EXPECT_EQ(areas.areaAt(3, 57), -1);
		const Point points[] = {{0, 0}, {44, 28}, {88, 56}, {13, 50}, {70, 9}};
		for (const Brush& brush : brushes)
			for (const Point at : points) {
				Bitmap literal = picture, areaFilled = picture;
				literalFloodFill(literal, brush, at.x, at.y, kBlack);
				areaFilled.canvas().brush = brush;
				AreaFill(areas, areaFilled.canvas()).fill(at.x, at.y);
				EXPECT_TRUE(samePixels(literal, areaFilled)) << "seed " << seed << " at " << at.x << "," << at.y;
			}
		// Fills in a row, as the map's regions are filled: each point gets every brush in turn.
		Bitmap literal = picture, areaFilled = picture;
		// One AreaFill serves the whole series here, unlike the single fills above, so it has to
		// cope with what its own earlier fills did to the picture.
		AreaFill fills(areas, areaFilled.canvas());
		// With 5 points and 7 brushes the 21 fills are 21 different pairs; the first point meets
		// brushes 0, 5, 3, 1 and 6. Fill 1 paints (44, 28) solid black, so fill 6, back on that
		// point, starts on a border and must change nothing.
		for (size_t n = 0; n < 3 * std::size(brushes); ++n) {
			const Point at = points[n % std::size(points)];
			const Brush& brush = brushes[n % std::size(brushes)];
			literalFloodFill(literal, brush, at.x, at.y, kBlack);
			fills.canvas().brush = brush;
			fills.fill(at.x, at.y);
			EXPECT_TRUE(samePixels(literal, areaFilled)) << "fills in a row, seed " << seed << ", fill " << n;
		}
		// A picture of another size is no picture of these areas.
		Bitmap wider = regionsPicture(100, 57, seed), literalWider = wider;
		wider.canvas().brush = brushes[0];
		// The areas belong to a picture 90 to 95 wide and this one is 100 wide. Their positions do
		// not apply here, and the result must still be that of a flood fill on the picture
		// actually drawn on.
		AreaFill(areas, wider.canvas()).fill(30, 30);
		literalFloodFill(literalWider, brushes[0], 30, 30, kBlack);
		EXPECT_TRUE(samePixels(literalWider, wider)) << "another size, seed " << seed;
	}
}
