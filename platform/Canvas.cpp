#include "platform/Graphics.h"

#include "platform/detail/Qt_bridge.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace gui {

using detail::brushPaintsNothing;
using detail::fromQRgb;
using detail::toQRgb;

// --- Canvas ---

namespace {

// A colour in the rows' own byte order, to compare with a pixel's low three bytes (fromQRgb only
// reorders them); a colour with its high byte set is no pixel's, and its key matches none.
QRgb colourKeyOf(Colour colour) {
	return (colour >> 24) == 0 ? toQRgb(colour) & 0xFFFFFFu : 0xFF000000u;
}

// A pixel copied as pixel and setPixel copy it: the colour kept, the alpha byte made opaque.
QRgb opaque(QRgb pixel) {
	return pixel | 0xFF000000u;
}

// Where the brush puts paint at one pixel, and in which colour.
bool brushColourAt(const Brush& brush, int x, int y, Colour& colour) {
	if (brush.pattern) {
		int w = brush.pattern->width(), h = brush.pattern->height();
		if (w <= 0 || h <= 0) return false;
		colour = brush.pattern->pixel(((x % w) + w) % w, ((y % h) + h) % h);
		return true;
	}
	switch (brush.style) {
	case BrushStyle::Clear:
		return false;
	case BrushStyle::ForwardDiagonal:
		// Lines falling from top-left to bottom-right, 8 pixels apart; the gaps keep what was there.
		if ((((x - y) % 8) + 8) % 8 != 0) return false;
		colour = brush.colour;
		return true;
	case BrushStyle::Solid:
		break;
	}
	colour = brush.colour;
	return true;
}

// Paints with the brush every pixel of a coverage mask placed at (originX, originY), through the
// target's rows.
void applyBrushMask(Bitmap& target, const Brush& brush, const QImage& mask, int originX, int originY) {
	QImage& image = detail::imageOf(target);
	const int w = image.width(), h = image.height();
	// The mask's columns that land on the target.
	const int first = std::max(0, -originX), end = std::min(mask.width(), w - originX);
	for (int my = 0; my < mask.height(); ++my) {
		const int y = originY + my;
		if (y < 0 || y >= h || first >= end) continue;
		const uchar* row = mask.constScanLine(my);
		QRgb* out = nullptr;
		for (int mx = first; mx < end; ++mx) {
			Colour colour;
			if (!row[mx] || !brushColourAt(brush, originX + mx, y, colour)) continue;
			if (!out) out = reinterpret_cast<QRgb*>(image.scanLine(y));
			out[originX + mx] = toQRgb(colour);
		}
	}
}

void applyColourMask(Bitmap& target, Colour colour, const QImage& mask, int originX, int originY) {
	applyBrushMask(target, Brush{colour}, mask, originX, originY);
}

QImage emptyMask(int width, int height) {
	QImage mask(std::max(1, width), std::max(1, height), QImage::Format_Grayscale8);
	mask.fill(0);
	return mask;
}

// Plots lines with the pen's style and width; a dotted pen's pattern runs on across the segments of
// one figure.
class PenPlotter {
public:
	PenPlotter(Bitmap& target, const Pen& pen) : target(target), pen(pen) {}

	// From (x0, y0) to (x1, y1), leaving out the end pixel.
	void line(int x0, int y0, int x1, int y1) {
		if (pen.style == PenStyle::Clear) return;
		int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
		int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
		int error = dx + dy;
		int x = x0, y = y0;
		while (x != x1 || y != y1) {
			plot(x, y);
			int twice = 2 * error;
			if (twice >= dy) {
				error += dy;
				x += sx;
			}
			if (twice <= dx) {
				error += dx;
				y += sy;
			}
		}
	}

private:
	void plot(int x, int y) {
		// The dotted pen: three pixels on, three off.
		bool on = pen.style != PenStyle::Dotted || (step % 6) < 3;
		++step;
		if (!on) return;
		target.setPixel(x, y, pen.colour);
		if (pen.width >= 2) {
			target.setPixel(x + 1, y, pen.colour);
			target.setPixel(x, y + 1, pen.colour);
			target.setPixel(x + 1, y + 1, pen.colour);
		}
	}

	Bitmap& target;
	Pen pen;
	long step = 0;
};

void normalise(int& left, int& top, int& right, int& bottom) {
	if (left > right) std::swap(left, right);
	if (top > bottom) std::swap(top, bottom);
}

} // namespace

Canvas::Canvas(Bitmap& target) : target(target) {}

void Canvas::fillRect(const Rect& rect) {
	int left = std::max(0, rect.left), top = std::max(0, rect.top);
	int right = std::min(width(), rect.right), bottom = std::min(height(), rect.bottom);
	QImage& image = detail::imageOf(target);
	if (right <= left) return;
	if (!brush.pattern && brush.style == BrushStyle::Solid) {
		for (int y = top; y < bottom; ++y) {
			QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
			std::fill(row + left, row + right, toQRgb(brush.colour));
		}
		return;
	}
	if (brush.pattern) {
		// Skins tile whole windows with a pattern, so each row walks the pattern's row in step
		// rather than looking every pixel up on its own.
		const QImage& pattern = detail::imageOf(*brush.pattern);
		const int patternWidth = pattern.width(), patternHeight = pattern.height();
		if (patternWidth <= 0 || patternHeight <= 0) return;
		for (int y = top; y < bottom; ++y) {
			const QRgb* source =
			    reinterpret_cast<const QRgb*>(pattern.constScanLine(((y % patternHeight) + patternHeight) % patternHeight));
			QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
			// A piece of the pattern's row at a time, from where the row meets it to its end.
			int px = ((left % patternWidth) + patternWidth) % patternWidth;
			for (int x = left; x < right; px = 0) {
				const int piece = std::min(right - x, patternWidth - px);
				std::transform(source + px, source + px + piece, row + x, opaque);
				x += piece;
			}
		}
		return;
	}
	for (int y = top; y < bottom; ++y) {
		QRgb* row = nullptr;
		for (int x = left; x < right; ++x) {
			Colour colour;
			if (!brushColourAt(brush, x, y, colour)) continue;
			if (!row) row = reinterpret_cast<QRgb*>(image.scanLine(y));
			row[x] = toQRgb(colour);
		}
	}
}

void Canvas::frameRect(const Rect& rect) {
	int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
	normalise(left, top, right, bottom);
	if (right <= left || bottom <= top) return;
	for (int x = left; x < right; ++x) {
		target.setPixel(x, top, brush.colour);
		target.setPixel(x, bottom - 1, brush.colour);
	}
	for (int y = top; y < bottom; ++y) {
		target.setPixel(left, y, brush.colour);
		target.setPixel(right - 1, y, brush.colour);
	}
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
	normalise(left, top, right, bottom);
	if (pen.style == PenStyle::Clear) {
		// Without a pen the old system filled one pixel less to the right and bottom.
		fillRect({left, top, right - 1, bottom - 1});
		return;
	}
	int thickness = std::max(1, pen.width);
	fillRect({left + thickness, top + thickness, right - thickness, bottom - thickness});
	PenPlotter plotter(target, Pen{pen.colour, pen.style, 1});
	for (int i = 0; i < thickness; ++i) {
		int l = left + i, t = top + i, r = right - 1 - i, b = bottom - 1 - i;
		if (r < l || b < t) break;
		if (r == l || b == t) {
			for (int y = t; y <= b; ++y)
				for (int x = l; x <= r; ++x)
					target.setPixel(x, y, pen.colour);
			continue;
		}
		plotter.line(l, t, r, t);
		plotter.line(r, t, r, b);
		plotter.line(r, b, l, b);
		plotter.line(l, b, l, t);
	}
}

namespace {
// Fills and outlines a shape that Qt describes, as the old system drew it: the inside with our
// brush rules, the outline one pixel wide (or two) inside the bounding rectangle.
template <typename DrawShape>
void drawQtShape(Bitmap& target, const Pen& pen, const Brush& brush, int left, int top, int right, int bottom,
                 DrawShape drawShape) {
	int w = right - left, h = bottom - top;
	if (w <= 0 || h <= 0) return;
	if (!brushPaintsNothing(brush)) {
		QImage mask = emptyMask(w, h);
		QPainter painter(&mask);
		painter.setRenderHint(QPainter::Antialiasing, false);
		painter.setPen(Qt::NoPen);
		painter.setBrush(Qt::white);
		drawShape(painter, QRectF(0, 0, w, h));
		painter.end();
		applyBrushMask(target, brush, mask, left, top);
	}
	if (pen.style != PenStyle::Clear) {
		QImage mask = emptyMask(w, h);
		QPainter painter(&mask);
		painter.setRenderHint(QPainter::Antialiasing, false);
		QPen qpen(Qt::white);
		qpen.setWidth(pen.width >= 2 ? 2 : 0);
		if (pen.style == PenStyle::Dotted) qpen.setStyle(Qt::DotLine);
		painter.setPen(qpen);
		painter.setBrush(Qt::NoBrush);
		int inset = pen.width >= 2 ? 1 : 0;
		drawShape(painter, QRectF(inset, inset, w - 1 - 2 * inset, h - 1 - 2 * inset));
		painter.end();
		applyColourMask(target, pen.colour, mask, left, top);
	}
}
} // namespace

void Canvas::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
	normalise(left, top, right, bottom);
	drawQtShape(target, pen, brush, left, top, right, bottom, [&](QPainter& painter, const QRectF& box) {
		painter.drawRoundedRect(box, cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
	});
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
	normalise(left, top, right, bottom);
	drawQtShape(target, pen, brush, left, top, right, bottom,
	            [](QPainter& painter, const QRectF& box) { painter.drawEllipse(box); });
}

void Canvas::polygon(const std::vector<Point>& points) {
	if (points.empty()) return;
	if (!brushPaintsNothing(brush) && points.size() >= 3) {
		int left = points[0].x, top = points[0].y, right = left, bottom = top;
		for (const Point& p : points) {
			left = std::min(left, p.x);
			top = std::min(top, p.y);
			right = std::max(right, p.x);
			bottom = std::max(bottom, p.y);
		}
		QImage mask = emptyMask(right - left + 1, bottom - top + 1);
		QPolygonF shape;
		for (const Point& p : points)
			shape << QPointF(p.x - left, p.y - top);
		QPainter painter(&mask);
		painter.setRenderHint(QPainter::Antialiasing, false);
		painter.setPen(Qt::NoPen);
		painter.setBrush(Qt::white);
		painter.drawPolygon(shape, Qt::OddEvenFill);
		painter.end();
		applyBrushMask(target, brush, mask, left, top);
	}
	PenPlotter plotter(target, pen);
	for (size_t i = 0; i < points.size(); ++i) {
		const Point& from = points[i];
		const Point& to = points[(i + 1) % points.size()];
		plotter.line(from.x, from.y, to.x, to.y);
	}
	if (points.size() == 1) plotter.line(points[0].x, points[0].y, points[0].x + 1, points[0].y);
}

void Canvas::polyline(const std::vector<Point>& points) {
	PenPlotter plotter(target, pen);
	for (size_t i = 1; i < points.size(); ++i)
		plotter.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
	if (!points.empty()) position = points.back();
}

void Canvas::moveTo(int x, int y) {
	position = {x, y};
}

void Canvas::lineTo(int x, int y) {
	PenPlotter plotter(target, pen);
	plotter.line(position.x, position.y, x, y);
	position = {x, y};
}

namespace {

// Finds the pixels 4-connected to (x, y) that are not of the border colour, a row span at a time
// through the rows' own pixels, and adds their spans to the list. reached(y) gives a row's marks
// (non-zero where a span was already found), which the search sets for the spans it finds.
template <typename Marks>
void findArea(const QImage& pixels, int x, int y, QRgb borderKey, Marks reached, std::vector<FillSpan>& spans) {
	thread_local std::vector<Point> pending;
	const int w = pixels.width(), h = pixels.height();
	auto open = [borderKey](const QRgb* row, int px) { return (row[px] & 0xFFFFFFu) != borderKey; };
	pending.assign(1, Point{x, y});
	while (!pending.empty()) {
		const Point seed = pending.back();
		pending.pop_back();
		auto* reachedRow = reached(seed.y);
		if (reachedRow[seed.x]) continue;
		const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(seed.y));
		int first = seed.x, last = seed.x;
		while (first > 0 && open(row, first - 1))
			--first;
		while (last + 1 < w && open(row, last + 1))
			++last;
		std::fill(reachedRow + first, reachedRow + last + 1, 1);
		spans.push_back({seed.y, first, last});
		for (int ny : {seed.y - 1, seed.y + 1}) {
			if (ny < 0 || ny >= h) continue;
			const QRgb* next = reinterpret_cast<const QRgb*>(pixels.constScanLine(ny));
			const auto* nextReached = reached(ny);
			// One seed for each run of open pixels along the span.
			bool inRun = false;
			for (int px = first; px <= last; ++px) {
				const bool free = !nextReached[px] && open(next, px);
				if (free && !inRun) pending.push_back({px, ny});
				inRun = free;
			}
		}
	}
}

void paintSpans(QImage& image, const Brush& brush, const FillSpan* begin, const FillSpan* end) {
	if (brushPaintsNothing(brush) || begin == end) return;
	const bool solid = !brush.pattern && brush.style == BrushStyle::Solid;
	// The rows found once: a map's areas are thousands of short spans.
	uchar* const bits = image.bits();
	const qsizetype stride = image.bytesPerLine();
	for (const FillSpan* span = begin; span != end; ++span) {
		QRgb* row = reinterpret_cast<QRgb*>(bits + span->y * stride);
		if (solid) {
			std::fill(row + span->first, row + span->last + 1, toQRgb(brush.colour));
			continue;
		}
		for (int px = span->first; px <= span->last; ++px) {
			Colour colour;
			if (brushColourAt(brush, px, span->y, colour)) row[px] = toQRgb(colour);
		}
	}
}

} // namespace

void Canvas::floodFill(int x, int y, Colour border) {
	const int w = width(), h = height();
	if (x < 0 || y < 0 || x >= w || y >= h || target.pixel(x, y) == border) return;
	// The marks are kept between fills and cleared span by span, so that the map's seventy regions
	// do not cost a map-sized allocation each.
	thread_local std::vector<unsigned char> reached;
	thread_local std::vector<FillSpan> spans;
	if (reached.size() < size_t(w) * size_t(h)) reached.assign(size_t(w) * size_t(h), 0);
	spans.clear();
	findArea(detail::imageOf(target), x, y, colourKeyOf(border),
	         [w](int row) { return reached.data() + size_t(row) * w; }, spans);
	for (const FillSpan& span : spans) {
		unsigned char* reachedRow = reached.data() + size_t(span.y) * w;
		std::fill(reachedRow + span.first, reachedRow + span.last + 1, 0);
	}
	// Painting after the search keeps a brush whose colour is the border colour from stopping
	// the fill half-way.
	paintSpans(detail::imageOf(target), brush, spans.data(), spans.data() + spans.size());
}

// --- FillAreas ---

FillAreas::FillAreas() : starts{0} {}

FillAreas::FillAreas(const Bitmap& picture, Colour border)
    : columns(picture.width()), rows(picture.height()), border(border),
      labels(size_t(picture.width()) * size_t(picture.height()), -1), starts{0} {
	const QImage& pixels = detail::imageOf(picture);
	const QRgb key = colourKeyOf(border);
	std::vector<unsigned char> reached(labels.size(), 0);
	for (int y = 0; y < rows; ++y) {
		const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
		for (int x = 0; x < columns; ++x) {
			if (reached[size_t(y) * columns + x] || (row[x] & 0xFFFFFFu) == key) continue;
			const size_t first = spans.size();
			findArea(pixels, x, y, key, [&](int r) { return reached.data() + size_t(r) * columns; }, spans);
			const int area = int(starts.size()) - 1;
			for (size_t n = first; n < spans.size(); ++n) {
				int* labelRow = labels.data() + size_t(spans[n].y) * columns;
				std::fill(labelRow + spans[n].first, labelRow + spans[n].last + 1, area);
			}
			starts.push_back(spans.size());
		}
	}
}

int FillAreas::areaAt(int x, int y) const {
	if (x < 0 || y < 0 || x >= columns || y >= rows) return -1;
	return labels[size_t(y) * columns + x];
}

AreaFill::AreaFill(const FillAreas& areas, Canvas& canvas)
    : areas(areas), target(canvas), bordersKept(areas.columns == canvas.width() && areas.rows == canvas.height()) {}

namespace {
// Whether a fill with the brush paints some pixel in the border colour (which a colour with its high
// byte set is not).
bool paintsBorder(const Brush& brush, Colour border) {
	if (border >> 24 != 0) return false;
	if (brush.pattern) {
		for (int y = 0; y < brush.pattern->height(); ++y)
			for (int x = 0; x < brush.pattern->width(); ++x)
				if (brush.pattern->pixel(x, y) == border) return true;
		return false;
	}
	return !brushPaintsNothing(brush) && (brush.colour & 0xFFFFFFu) == border;
}
} // namespace

void AreaFill::fill(int x, int y) {
	if (!bordersKept) {
		target.floodFill(x, y, areas.border);
		return;
	}
	const int area = areas.areaAt(x, y);
	if (area < 0) return;
	const FillSpan* spans = areas.spans.data();
	paintSpans(detail::imageOf(target.target), target.brush, spans + areas.starts[size_t(area)],
	           spans + areas.starts[size_t(area) + 1]);
	bordersKept = !paintsBorder(target.brush, areas.border);
}

void Canvas::draw(int x, int y, const Bitmap& source) {
	copyRect({x, y, x + source.width(), y + source.height()}, source,
	         {0, 0, source.width(), source.height()});
}

void Canvas::drawKeyed(int x, int y, const Bitmap& source, Colour key) {
	// Through the rows' own pixels. The target's pixels are made its own first, so that a source
	// that is the target is read as it is being written, pixel by pixel.
	QImage& image = detail::imageOf(target);
	const int w = image.width(), h = image.height();
	if (w > 0 && h > 0) image.bits();
	const QImage& from = detail::imageOf(source);
	const QRgb keyBits = colourKeyOf(key);
	// The source's columns that land on the target.
	const int first = std::max(0, -x), end = std::min(from.width(), w - x);
	for (int sy = 0; sy < from.height(); ++sy) {
		const int ty = y + sy;
		if (ty < 0 || ty >= h || first >= end) continue;
		const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
		QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(ty));
		for (int sx = first; sx < end; ++sx) {
			const QRgb pixel = in[sx];
			if ((pixel & 0xFFFFFFu) != keyBits) out[x + sx] = opaque(pixel);
		}
	}
}

void Canvas::stretchDraw(const Rect& targetRect, const Bitmap& source) {
	copyRect(targetRect, source, {0, 0, source.width(), source.height()});
}

void Canvas::copyRect(const Rect& targetRect, const Bitmap& source, const Rect& sourceRect) {
	int tw = targetRect.width(), th = targetRect.height();
	int sw = sourceRect.width(), sh = sourceRect.height();
	if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) return;
	// A copy of the source first, so that a bitmap can be copied onto itself; the pixels are then
	// read and written through their rows.
	const QImage copy = detail::imageOf(source);
	QImage& image = detail::imageOf(target);
	const int w = image.width(), h = image.height();
	for (int ty = 0; ty < th; ++ty) {
		int sy = sourceRect.top + int(std::int64_t(ty) * sh / th);
		const int y = targetRect.top + ty;
		if (sy < 0 || sy >= copy.height() || y < 0 || y >= h) continue;
		const QRgb* in = reinterpret_cast<const QRgb*>(copy.constScanLine(sy));
		if (tw == sw && sourceRect.left >= 0 && sourceRect.right <= copy.width() && targetRect.left >= 0 &&
		    targetRect.right <= w) {
			// Unscaled and whole: the row as it stands.
			QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y)) + targetRect.left;
			in += sourceRect.left;
			for (int tx = 0; tx < tw; ++tx)
				out[tx] = opaque(in[tx]);
			continue;
		}
		QRgb* out = nullptr;
		for (int tx = 0; tx < tw; ++tx) {
			int sx = sourceRect.left + int(std::int64_t(tx) * sw / tw);
			const int x = targetRect.left + tx;
			if (sx < 0 || sx >= copy.width() || x < 0 || x >= w) continue;
			if (!out) out = reinterpret_cast<QRgb*>(image.scanLine(y));
			out[x] = opaque(in[sx]);
		}
	}
}

ModelPictureDrawing modelPictureDrawing() {
	ModelPictureDrawing drawing;
	drawing.create = [](int width, int height) { return std::make_shared<Bitmap>(width, height); };
	drawing.drawFile = [](Bitmap& picture, const std::string& path, int x, int y) {
		picture.canvas().draw(x, y, Bitmap::fromFile(path));
	};
	drawing.copy = [](const Bitmap& source, const PictureArea& area, Bitmap& target, int x, int y,
	                  const std::uint32_t* key) {
		for (int dy = 0; dy < area.height; ++dy)
			for (int dx = 0; dx < area.width; ++dx) {
				const int sx = area.left + dx, sy = area.top + dy;
				if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
				const Colour colour = source.pixel(sx, sy);
				if (!key || colour != *key) target.setPixel(x + dx, y + dy, colour);
			}
	};
	drawing.rectangle = [](Bitmap& target, int left, int top, int right, int bottom, std::uint32_t brush,
	                       std::uint32_t pen) {
		Canvas& canvas = target.canvas();
		const Pen previousPen = canvas.pen;
		const Brush previousBrush = canvas.brush;
		canvas.pen = Pen{pen};
		canvas.brush = Brush{brush};
		canvas.rectangle(left, top, right, bottom);
		canvas.pen = previousPen;
		canvas.brush = previousBrush;
	};
	return drawing;
}


} // namespace gui
