// Draws the game's own art into a program folder: the two skin brushes, every window's button
// pictures (a normal and a hovered look), the newspaper masthead of the spin window, the backdrop
// of the high scores and its default portraits, the title screen, the splash, the close picture and
// the about window's two pictures, as tools/Content_list.h lists them.
//
//   make_art <program folder>
//
// The output depends on nothing but this source and the Liberation fonts, so every build draws the
// same pixels.

#include "tools/Content_list.h"
#include "tools/Picture_files.h"
#include "tools/Pixel_noise.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using content::ButtonPicture;
using content::Face;

// Windows key masked image lists on a corner pixel, or on white where a list extends a smaller
// picture. The corners are therefore the only pixels of this colour, and no picture holds pure white
// or pure black, so keying never eats into a face. The colour is the dark of the skin's background.
const QRgb kCornerKey = qRgb(10, 18, 54);

struct Look {
	QRgb top, bottom, highlight, border, ink, inkShadow;
	bool shadow;
};
// Normal: deep campaign blue with light ink. Hovered: warm gold with navy ink, unmistakable at a glance.
const Look kOff = {qRgb(46, 82, 150),
                   qRgb(20, 42, 98),
                   qRgb(88, 128, 198),
                   qRgb(134, 168, 226),
                   qRgb(238, 243, 252),
                   qRgb(8, 17, 44),
                   true};
const Look kOn = {qRgb(255, 230, 140),
                  qRgb(234, 166, 38),
                  qRgb(255, 246, 206),
                  qRgb(255, 250, 228),
                  qRgb(22, 36, 84),
                  qRgb(0, 0, 1),
                  false};

QString sansFamily;
QString serifFamily;

int cornerRadius(int width, int height) {
	const int shorter = std::min(width, height);
	return shorter >= 20 ? 3 : 2;
}

// True for the pixels cut away by the rounded corners.
bool inCorner(int x, int y, int width, int height, int radius) {
	const int dx = x < radius ? radius - x : x >= width - radius ? x - (width - radius - 1) : 0;
	const int dy = y < radius ? radius - y : y >= height - radius ? y - (height - radius - 1) : 0;
	if (dx == 0 || dy == 0) return false;
	return (dx - 0.5) * (dx - 0.5) + (dy - 0.5) * (dy - 0.5) > radius * radius;
}

void drawBody(QImage& image, const Look& look) {
	const int width = image.width(), height = image.height();
	const int radius = cornerRadius(width, height);
	auto inside = [&](int x, int y) {
		return x >= 0 && y >= 0 && x < width && y < height && !inCorner(x, y, width, height, radius);
	};
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			QRgb colour = kCornerKey;
			if (inside(x, y)) {
				const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
				if (edge)
					colour = look.border;
				else if (y == 1 || (y == 2 && height > 16))
					colour = mixColours(look.highlight, look.top, y == 1 ? 0.0 : 0.5);
				else
					colour = mixColours(look.top, look.bottom, double(y) / (height - 1));
			}
			image.setPixel(x, y, colour);
		}
}

// The largest bold sans size, up to the preferred one, at which text fits the width.
QFont labelFont(const QString& text, int preferredPixels, int width) {
	QFont font(sansFamily);
	font.setBold(true);
	font.setHintingPreference(QFont::PreferFullHinting);
	for (int pixels = preferredPixels; pixels > 7; --pixels) {
		font.setPixelSize(pixels);
		if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
	}
	return font;
}

void drawText(QPainter& painter, const Look& look, const QRect& box, const QString& text, int preferredPixels) {
	const QFont font = labelFont(text, preferredPixels, box.width());
	const QFontMetrics metrics(font);
	painter.setFont(font);
	const int x = box.left() + (box.width() - metrics.horizontalAdvance(text)) / 2;
	// Centre the capitals, not the line box, so that labels sit visually in the middle.
	const int baseline = box.top() + (box.height() + metrics.capHeight() + 1) / 2;
	if (look.shadow) {
		painter.setPen(QColor(look.inkShadow));
		painter.drawText(x + 1, baseline + 1, text);
	}
	painter.setPen(QColor(look.ink));
	painter.drawText(x, baseline, text);
}

void drawGlyph(QPainter& painter, const Look& look, Face face, int width, int height) {
	const QColor ink(look.ink);
	const double cx = width / 2.0, cy = height / 2.0;
	const double size = std::min(width, height);
	painter.setRenderHint(QPainter::Antialiasing, true);
	painter.setPen(Qt::NoPen);
	painter.setBrush(ink);
	const double a = size * 0.32; // half the arrow's width
	switch (face) {
	case Face::Up:
		painter.drawPolygon(
		    QPolygonF({{cx - a * 1.3, cy + a * 0.7}, {cx + a * 1.3, cy + a * 0.7}, {cx, cy - a * 0.8}}));
		break;
	case Face::Down:
		painter.drawPolygon(
		    QPolygonF({{cx - a * 1.3, cy - a * 0.7}, {cx + a * 1.3, cy - a * 0.7}, {cx, cy + a * 0.8}}));
		break;
	case Face::Left:
		painter.drawPolygon(QPolygonF({{cx + a * 0.8, cy - a * 1.2}, {cx + a * 0.8, cy + a * 1.2}, {cx - a, cy}}));
		break;
	case Face::Right:
		painter.drawPolygon(QPolygonF({{cx - a * 0.8, cy - a * 1.2}, {cx - a * 0.8, cy + a * 1.2}, {cx + a, cy}}));
		break;
	case Face::Close: {
		painter.setBrush(Qt::NoBrush);
		painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
		const double d = size * 0.24;
		painter.drawLine(QPointF(cx - d, cy - d), QPointF(cx + d, cy + d));
		painter.drawLine(QPointF(cx - d, cy + d), QPointF(cx + d, cy - d));
		break;
	}
	case Face::Target:
		painter.setBrush(Qt::NoBrush);
		painter.setPen(QPen(ink, 1.4));
		painter.drawEllipse(QPointF(cx, cy), size * 0.32, size * 0.32);
		painter.setPen(Qt::NoPen);
		painter.setBrush(ink);
		painter.drawEllipse(QPointF(cx, cy), size * 0.12, size * 0.12);
		break;
	case Face::Help:
		painter.setRenderHint(QPainter::Antialiasing, false);
		drawText(painter, look, QRect(0, 0, width, height), "?", 20);
		break;
	case Face::Colours: {
		// The map's two- and five-colour modes: a strip of party colours.
		const QRgb stripes[] = {qRgb(200, 40, 40), qRgb(40, 80, 200), qRgb(230, 170, 30), qRgb(40, 150, 60),
		                        qRgb(140, 60, 170)};
		painter.setRenderHint(QPainter::Antialiasing, false);
		const int inner = width - 4;
		for (int i = 0; i < 5; ++i) {
			const int left = 2 + inner * i / 5, right = 2 + inner * (i + 1) / 5;
			painter.fillRect(QRect(left, 2, right - left, height - 4), QColor(stripes[i]));
		}
		break;
	}
	case Face::Pin: {
		// A place marker between the flag's spot and the right edge.
		const double px = (content::kFlagOnPin.right + width - 1) / 2.0, head = 11.5, r = 4.5;
		painter.drawPolygon(QPolygonF({{px - r * 0.8, head + r * 0.6}, {px + r * 0.8, head + r * 0.6}, {px, head + r + 9}}));
		painter.drawEllipse(QPointF(px, head), r, r);
		painter.setBrush(QColor(look.bottom));
		painter.drawEllipse(QPointF(px, head), 1.6, 1.6);
		break;
	}
	default:
		break;
	}
}

QImage drawButton(const ButtonPicture& button, const Look& look) {
	QImage image(button.width, button.height, QImage::Format_RGB32);
	drawBody(image, look);
	{
		QPainter painter(&image);
		const int preferred = button.height >= 30 ? 15 : button.height >= 20 ? 13 : 10;
		if (button.face == Face::Label) {
			drawText(painter, look, QRect(3, 0, button.width - 6, button.height), button.label, preferred);
		} else if (button.face == Face::Option) {
			// A sunken box under the spot where the window draws its check mark (20 x 15 at 5, 5).
			const QRect box(5, 4, 20, 16);
			painter.fillRect(box, QColor(mixColours(look.bottom, kCornerKey, 0.35)));
			painter.setPen(QColor(look.border));
			painter.drawRect(box.adjusted(0, 0, -1, -1));
			drawText(painter, look, QRect(29, 0, button.width - 33, button.height), button.label, preferred);
		} else {
			drawGlyph(painter, look, button.face, button.width, button.height);
		}
	}
	// Keep the key colour to the corners, and pure white and black out of the faces.
	const int radius = cornerRadius(button.width, button.height);
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x) {
			const QRgb pixel = image.pixel(x, y);
			if (inCorner(x, y, button.width, button.height, radius))
				image.setPixel(x, y, kCornerKey);
			else if (pixel == kCornerKey || pixel == qRgb(0, 0, 0))
				image.setPixel(x, y, pixel + 1);
			else if (pixel == qRgb(255, 255, 255))
				image.setPixel(x, y, pixel - 1);
		}
	return image;
}

// The brush of the skin's margins: brushed steel blue, seamless in both directions, light enough
// behind the navy frame line and dark enough for the light cyan titles and the yellow help line.
QImage drawFrameTile(int size) {
	QImage image(size, size, QImage::Format_RGB32);
	for (int y = 0; y < size; ++y) {
		const double rowShade = pixelNoise(0, y, 7) * 7.0;
		for (int x = 0; x < size; ++x) {
			const double streak = std::sin((x + pixelNoise(1, y, 11) * 32.0) * 2 * M_PI / size) * 3.0;
			const double grain = pixelNoise(x, y, 3) * 2.5;
			const double shade = rowShade + streak + grain;
			auto channel = [shade](int base, double weight) {
				return std::clamp(int(std::lround(base + shade * weight)), 0, 255);
			};
			image.setPixel(x, y, qRgb(channel(44, 0.8), channel(74, 1.0), channel(128, 1.2)));
		}
	}
	return image;
}

// The brush of the client area: deep navy with a faint diagonal weave, quiet behind every label.
QImage drawBackgroundTile(int size) {
	QImage image(size, size, QImage::Format_RGB32);
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x) {
			const int phase = (x + y) % 8;
			const int counter = (x - y + size) % 16;
			double shade = phase == 0 ? 5.0 : phase == 1 ? 2.0 : 0.0;
			if (counter == 0) shade += 2.0;
			shade += pixelNoise(x, y, 19) * 1.5;
			auto channel = [shade](int base, double weight) {
				return std::clamp(int(std::lround(base + shade * weight)), 0, 255);
			};
			image.setPixel(x, y, qRgb(channel(12, 0.6), channel(22, 0.8), channel(58, 1.3)));
		}
	return image;
}

// The masthead of the daily newspaper; the window's date and issue number are written just below it.
QImage drawMasthead(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(Qt::white);
	QPainter painter(&image);
	const QColor ink(16, 16, 16);
	painter.fillRect(QRect(8, 3, width - 16, 1), ink);
	QFont small(serifFamily);
	small.setPixelSize(11);
	small.setItalic(true);
	painter.setFont(small);
	painter.setPen(ink);
	painter.drawText(QRect(10, 5, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, "All the News of the Campaign");
	painter.drawText(QRect(width - 210, 5, 200, 14), Qt::AlignRight | Qt::AlignVCenter, "Late Edition");
	QFont title(serifFamily);
	title.setBold(true);
	title.setPixelSize(42);
	painter.setFont(title);
	painter.setRenderHint(QPainter::TextAntialiasing, true);
	painter.drawText(QRect(0, 14, width, 46), Qt::AlignHCenter | Qt::AlignVCenter, "The Daily Political Times");
	painter.fillRect(QRect(8, 60, width - 16, 2), ink);
	painter.fillRect(QRect(8, 64, width - 16, 1), ink);
	return image;
}

// Behind the high-score table: a night-blue field with a band behind every other row and a faint
// laurel wreath. The table writes cyan, azure, green and white text anywhere on it, so nothing here
// may be lighter than the darkest of them allows.
QImage drawHighScoresBackdrop(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y) {
		const QRgb colour = mixColours(qRgb(4, 8, 26), qRgb(9, 14, 38), double(y) / (height - 1));
		for (int x = 0; x < width; ++x)
			image.setPixel(x, y, colour);
	}
	QPainter painter(&image);
	// The rows' tops in the window, less the picture's own top of 40; a row's portrait reaches 8
	// above its top and 34 below.
	const int rowTops[] = {59, 99, 138, 178, 218, 257, 297, 337, 376, 416};
	for (int row = 0; row < 10; row += 2)
		painter.fillRect(QRect(6, rowTops[row] - 40 - 10, width - 12, 40), QColor(12, 18, 44));
	painter.setRenderHint(QPainter::Antialiasing, true);
	painter.setPen(Qt::NoPen);
	const QColor leaf(17, 25, 52);
	const QPointF centre(width / 2.0, height / 2.0 + 10);
	const double radius = std::min(width, height) * 0.36;
	auto onCircle = [&](double angle, double distance) {
		return centre + QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
	};
	// Two branches rise from the bottom of the circle, one up each side, with pairs of leaves along
	// the stem that grow towards the top. Angles run clockwise from the right, as y grows downward.
	const int leaves = 16;
	const double first = 0.3, last = 2.7;
	for (int side : {-1, 1}) {
		QPolygonF stem;
		for (int i = 0; i <= 40; ++i)
			stem << onCircle(M_PI / 2 + side * (first + (last - first) * i / 40), radius);
		painter.setPen(QPen(leaf, 2.5, Qt::SolidLine, Qt::RoundCap));
		painter.setBrush(Qt::NoBrush);
		painter.drawPolyline(stem);
		painter.setPen(Qt::NoPen);
		painter.setBrush(leaf);
		for (int i = 0; i < leaves; ++i) {
			const double angle = M_PI / 2 + side * (first + (last - first) * (i + 0.5) / leaves);
			const double length = 8 + 6.0 * i / leaves;
			for (int outward : {-1, 1}) {
				painter.save();
				painter.translate(onCircle(angle, radius + outward * length * 0.55));
				// Along the stem, tilted out of it towards the branch's tip.
				painter.rotate(angle * 180 / M_PI + 90 + side * outward * 35);
				painter.drawEllipse(QPointF(0, 0), length * 0.75, length * 0.3);
				painter.restore();
			}
		}
	}
	return image;
}

// The scenario window's tick: a bold green check on the key colour, which the window keys out so
// the option button shows around it.
QImage drawCheckMark(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(QColor(kCornerKey));
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, false);
	painter.setPen(QPen(QColor(qRgb(70, 220, 90)), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
	painter.drawPolyline(QPolygonF({{3.0, height * 0.5}, {width * 0.4, height - 3.0}, {width - 3.0, 3.0}}));
	return image;
}

// The candidate window's icons, one 32 x 32 cell each: a rounded tile in the skin's blue with the
// attribute's initial or the money sign.
QImage drawAttributeIcons(int width, int height) {
	const char* const marks[] = {"L", "I", "E", "F", "C", "S", "D", "$", "P", "\u20AC", "S"};
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(QColor(kCornerKey));
	QPainter painter(&image);
	const int cells = width / height;
	for (int i = 0; i < cells && i < int(std::size(marks)); ++i) {
		const QRect cell(i * height, 0, height, height);
		painter.setRenderHint(QPainter::Antialiasing, true);
		painter.setPen(QPen(QColor(kOff.border), 1));
		painter.setBrush(QColor(kOff.top));
		painter.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
		painter.setRenderHint(QPainter::Antialiasing, false);
		drawText(painter, kOff, cell, QString::fromUtf8(marks[i]), 20);
	}
	return image;
}

// A classical assembly hall in silhouette: steps, a colonnade, a pediment and a dome with a flag.
// Drawn in one colour into the painter's current transform, with its base centred on x = 0, y = 0
// and the given width.
void drawAssemblyHall(QPainter& painter, double width, const QColor& colour) {
	painter.setPen(Qt::NoPen);
	painter.setBrush(colour);
	const double w = width, h = width * 0.55;
	// Steps.
	for (int step = 0; step < 3; ++step)
		painter.drawRect(QRectF(-w / 2 + step * w * 0.02, -(step + 1) * h * 0.03, w - step * w * 0.04, h * 0.03));
	const double baseTop = -h * 0.09;
	// Columns between an architrave and the steps.
	const double hallWidth = w * 0.86, columnTop = baseTop - h * 0.34;
	const int columns = 9;
	for (int i = 0; i < columns; ++i) {
		const double x = -hallWidth / 2 + hallWidth * (i + 0.5) / columns;
		painter.drawRect(QRectF(x - w * 0.018, columnTop, w * 0.036, baseTop - columnTop));
	}
	painter.drawRect(QRectF(-hallWidth / 2 - w * 0.01, columnTop - h * 0.05, hallWidth + w * 0.02, h * 0.05));
	// Pediment.
	const double pedimentBase = columnTop - h * 0.05;
	painter.drawPolygon(QPolygonF({{-hallWidth / 2 - w * 0.02, pedimentBase},
	                               {hallWidth / 2 + w * 0.02, pedimentBase},
	                               {0, pedimentBase - h * 0.14}}));
	// Drum and dome, then the lantern and its flag.
	const double drumTop = pedimentBase - h * 0.22;
	painter.drawRect(QRectF(-w * 0.16, drumTop, w * 0.32, h * 0.16));
	painter.drawChord(QRectF(-w * 0.16, drumTop - w * 0.16, w * 0.32, w * 0.32), 0, 180 * 16);
	const double lanternTop = drumTop - w * 0.16 - h * 0.07;
	painter.drawRect(QRectF(-w * 0.02, lanternTop, w * 0.04, h * 0.08));
	painter.drawRect(QRectF(-w * 0.003, lanternTop - h * 0.12, w * 0.006, h * 0.12));
	painter.drawPolygon(QPolygonF(
	    {{w * 0.003, lanternTop - h * 0.12}, {w * 0.07, lanternTop - h * 0.095}, {w * 0.003, lanternTop - h * 0.07}}));
}

enum class Style { Bold, Italic };

// A Liberation face at a pixel size.
QFont faceAt(const QString& family, int pixels, Style style) {
	QFont font(family);
	font.setPixelSize(pixels);
	font.setBold(style == Style::Bold);
	font.setItalic(style == Style::Italic);
	return font;
}

// Text with a dark shadow below right, centred on x.
void drawCentredTitle(QPainter& painter, const QFont& font, const QString& text, double centreX, int baseline,
                      const QColor& ink, const QColor& shadow) {
	painter.setFont(font);
	const int x = int(centreX) - QFontMetrics(font).horizontalAdvance(text) / 2;
	painter.setPen(shadow);
	painter.drawText(x + 2, baseline + 2, text);
	painter.setPen(ink);
	painter.drawText(x, baseline, text);
}

// A vertical gradient from top to bottom colour, with faint deterministic grain.
void fillSky(QImage& image, QRgb top, QRgb bottom, uint32_t seed) {
	for (int y = 0; y < image.height(); ++y) {
		const QRgb row = mixColours(top, bottom, double(y) / std::max(1, image.height() - 1));
		for (int x = 0; x < image.width(); ++x) {
			const double grain = pixelNoise(x, y, seed) * 2.0;
			auto channel = [grain](int value) { return std::clamp(int(std::lround(value + grain)), 1, 254); };
			image.setPixel(x, y, qRgb(channel(qRed(row)), channel(qGreen(row)), channel(qBlue(row))));
		}
	}
}

// The title screen: a night sky over an assembly hall, the game's name above it, searchlights and a
// quiet dark box on the left where the start window scrolls its quotation (24, 121, 369 x 36) and a
// plain band where its buttons lie (from y 440).
QImage drawTitle(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	fillSky(image, qRgb(6, 10, 34), qRgb(30, 44, 96), 23);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	// Searchlights fanning up from behind the hall.
	for (int beam = 0; beam < 4; ++beam) {
		const double baseX = width * (0.58 + 0.1 * beam), angle = -1.25 + 0.35 * beam;
		const QPointF base(baseX, 420);
		const QPointF tipA = base + QPointF(std::cos(angle - 0.05) * 600, std::sin(angle - 0.05) * 600);
		const QPointF tipB = base + QPointF(std::cos(angle + 0.05) * 600, std::sin(angle + 0.05) * 600);
		painter.setPen(Qt::NoPen);
		painter.setBrush(QColor(120, 150, 220, 26));
		painter.drawPolygon(QPolygonF({base, tipA, tipB}));
	}
	// Stars, away from the quotation box.
	for (int i = 0; i < 90; ++i) {
		const int x = int((pixelNoise(i, 1, 31) + 1) / 2 * (width - 1));
		const int y = int((pixelNoise(i, 2, 31) + 1) / 2 * 300);
		if (x < 410 && y > 110 && y < 170) continue;
		const int shade = 150 + int((pixelNoise(i, 3, 31) + 1) * 50);
		painter.fillRect(QRect(x, y, 1 + (i % 7 == 0), 1 + (i % 7 == 0)),
		                 QColor(shade, shade, std::min(255, shade + 20)));
	}
	// The hall on the right, on a ground that the buttons' band then covers.
	painter.save();
	painter.translate(width * 0.72, 428);
	drawAssemblyHall(painter, 330, QColor(14, 20, 46));
	painter.restore();
	painter.fillRect(QRect(0, 428, width, height - 428), QColor(12, 17, 40));
	painter.fillRect(QRect(0, 428, width, 2), QColor(196, 160, 64));
	// The name and the line under it.
	QFont title = faceAt(serifFamily, 64, Style::Bold);
	title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
	drawCentredTitle(painter, title, "VOTARION", width / 2.0, 86, QColor(236, 200, 96), QColor(2, 4, 14));
	drawCentredTitle(painter, faceAt(serifFamily, 18, Style::Italic), "The Parliamentary Election Campaign",
	                 width / 2.0, 112, QColor(200, 214, 240), QColor(2, 4, 14));
	// The quotation box: darker than the sky, with a thin gold rule above and below it.
	painter.setRenderHint(QPainter::Antialiasing, false);
	painter.fillRect(QRect(24, 121, 369, 36), QColor(4, 6, 20));
	painter.fillRect(QRect(24, 119, 369, 1), QColor(150, 122, 52));
	painter.fillRect(QRect(24, 158, 369, 1), QColor(150, 122, 52));
	return image;
}

// The splash: a ballot dropping into a box under the game's name.
QImage drawSplash(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	fillSky(image, qRgb(20, 34, 86), qRgb(6, 10, 34), 37);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	const QColor gold(236, 200, 96);
	painter.setPen(QPen(gold, 2));
	painter.setBrush(Qt::NoBrush);
	painter.drawRect(QRectF(4, 4, width - 8, height - 8));
	// The box with its slot, and the ballot half-way in.
	painter.setPen(QPen(QColor(8, 14, 40), 2));
	painter.setBrush(QColor(210, 218, 236));
	painter.drawRect(QRectF(30, 110, 90, 70));
	painter.setBrush(QColor(170, 180, 210));
	painter.drawPolygon(QPolygonF({{30, 110}, {45, 96}, {135, 96}, {120, 110}}));
	painter.setBrush(QColor(8, 14, 40));
	painter.drawRect(QRectF(58, 101, 40, 4));
	painter.setBrush(QColor(250, 246, 232));
	painter.drawRect(QRectF(64, 58, 28, 44));
	painter.setPen(QPen(QColor(180, 30, 40), 3, Qt::SolidLine, Qt::RoundCap));
	painter.drawLine(QPointF(70, 76), QPointF(76, 84));
	painter.drawLine(QPointF(76, 84), QPointF(87, 66));
	painter.setPen(QPen(gold, 1));
	painter.drawLine(QPointF(36, 145), QPointF(114, 145));
	painter.setRenderHint(QPainter::TextAntialiasing, true);
	drawCentredTitle(painter, faceAt(serifFamily, 21, Style::Bold), "VOTARION", width / 2.0, 36, gold,
	                 QColor(2, 4, 14));
	drawCentredTitle(painter, faceAt(serifFamily, 12, Style::Italic), "Every seat counts", width / 2.0, 205,
	                 QColor(200, 214, 240), QColor(2, 4, 14));
	return image;
}

// The maker's mark: a monogram M in a ring over its name.
QImage drawMaker(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	fillSky(image, qRgb(40, 24, 70), qRgb(12, 8, 30), 41);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	const QColor silver(214, 220, 236);
	painter.setPen(QPen(silver, 3));
	painter.setBrush(Qt::NoBrush);
	painter.drawEllipse(QPointF(width / 2.0, 48), 28, 28);
	drawCentredTitle(painter, faceAt(serifFamily, 36, Style::Bold), "M", width / 2.0, 61, silver, QColor(6, 4, 16));
	drawCentredTitle(painter, faceAt(sansFamily, 13, Style::Bold), "Marvolt", width / 2.0, 100, silver,
	                 QColor(6, 4, 16));
	return image;
}

// The game's emblem: a rosette of the campaign colours with a star.
QImage drawLogo(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	fillSky(image, qRgb(12, 24, 70), qRgb(6, 10, 34), 43);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	const QPointF centre(width / 2.0, 50);
	const QColor rings[] = {QColor(200, 40, 50), QColor(236, 200, 96), QColor(40, 80, 200)};
	for (int i = 0; i < 3; ++i) {
		painter.setPen(Qt::NoPen);
		painter.setBrush(rings[i]);
		painter.drawEllipse(centre, 30.0 - i * 9, 30.0 - i * 9);
	}
	painter.setBrush(QColor(250, 246, 232));
	QPolygonF star;
	for (int i = 0; i < 10; ++i) {
		const double angle = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? 4.0 : 10.0;
		star << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
	}
	painter.drawPolygon(star);
	painter.setBrush(QColor(200, 40, 50));
	painter.drawPolygon(QPolygonF({{30, 76}, {38, 76}, {36, 104}, {32, 98}, {26, 102}}));
	painter.drawPolygon(QPolygonF({{42, 76}, {50, 76}, {54, 102}, {48, 98}, {44, 104}}));
	return image;
}

// A small head-and-shoulders portrait of a past winner; the variant picks the looks.
QImage drawPortrait(int width, int height, int variant) {
	QImage image(width, height, QImage::Format_RGB32);
	const QRgb grounds[] = {qRgb(96, 120, 160), qRgb(140, 110, 90), qRgb(90, 130, 110), qRgb(130, 100, 140),
	                        qRgb(150, 140, 100)};
	fillSky(image, grounds[variant % 5], mixColours(grounds[variant % 5], qRgb(20, 20, 30), 0.5), 50 + variant);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	painter.setPen(Qt::NoPen);
	const QColor skins[] = {QColor(238, 200, 170), QColor(200, 150, 110), QColor(150, 100, 70), QColor(226, 184, 150)};
	const QColor hairs[] = {QColor(60, 40, 24), QColor(170, 170, 176), QColor(30, 24, 20), QColor(150, 90, 40),
	                        QColor(220, 200, 140)};
	const QColor coats[] = {QColor(30, 34, 60), QColor(70, 40, 40), QColor(40, 60, 44), QColor(60, 60, 64)};
	const bool woman = variant % 3 == 1;
	const QColor skin = skins[variant % 4], hair = hairs[(variant * 3) % 5], coat = coats[(variant + 1) % 4];
	const double cx = width / 2.0;
	// Shoulders and collar.
	painter.setBrush(coat);
	painter.drawEllipse(QRectF(cx - 17, height - 13, 34, 28));
	painter.setBrush(QColor(236, 236, 240));
	painter.drawPolygon(
	    QPolygonF({{cx - 4, double(height - 13)}, {cx + 4, double(height - 13)}, {cx, double(height - 5)}}));
	// Hair behind a long-haired head, then the face and the hair on top.
	painter.setBrush(hair);
	if (woman) painter.drawRoundedRect(QRectF(cx - 11, 7, 22, 26), 8, 8);
	painter.setBrush(skin);
	painter.drawEllipse(QRectF(cx - 8.5, 8, 17, 21));
	painter.setBrush(hair);
	painter.drawChord(QRectF(cx - 9, 6, 18, 14), 0, 180 * 16);
	painter.setBrush(QColor(30, 24, 24));
	painter.drawEllipse(QPointF(cx - 3.5, 18), 1.1, 1.1);
	painter.drawEllipse(QPointF(cx + 3.5, 18), 1.1, 1.1);
	painter.setPen(QPen(QColor(130, 60, 60), 1));
	painter.drawLine(QPointF(cx - 2.5, 24), QPointF(cx + 2.5, 24));
	return image;
}

QImage drawPicture(const content::Picture& picture) {
	switch (picture.drawing) {
	case content::Drawing::Frame:
		return drawFrameTile(picture.width);
	case content::Drawing::Background:
		return drawBackgroundTile(picture.width);
	case content::Drawing::Masthead:
		return drawMasthead(picture.width, picture.height);
	case content::Drawing::HighScores:
		return drawHighScoresBackdrop(picture.width, picture.height);
	case content::Drawing::CheckMark:
		return drawCheckMark(picture.width, picture.height);
	case content::Drawing::AttributeIcons:
		return drawAttributeIcons(picture.width, picture.height);
	case content::Drawing::Title:
		return drawTitle(picture.width, picture.height);
	case content::Drawing::Splash:
		return drawSplash(picture.width, picture.height);
	case content::Drawing::Done:
		return drawButton({"", "", picture.width, picture.height, Face::Close, ""}, kOff);
	case content::Drawing::Maker:
		return drawMaker(picture.width, picture.height);
	case content::Drawing::Logo:
		return drawLogo(picture.width, picture.height);
	case content::Drawing::Portrait:
		return drawPortrait(picture.width, picture.height, picture.variant);
	}
	throw std::logic_error("A picture without a drawing");
}

} // namespace

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: make_art <program folder>\n");
		return 2;
	}
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication application(argc, argv);
	try {
		sansFamily = loadLiberationFont("LiberationSans-Bold.ttf");
		serifFamily = loadLiberationFont("LiberationSerif-Bold.ttf");
		loadLiberationFont("LiberationSerif-Italic.ttf");
		const std::string folder = argv[1];
		for (const content::Picture& picture : content::kPictures)
			writeBmp(folder + "/" + picture.path, drawPicture(picture));
		for (const ButtonPicture& button : content::kButtonPictures) {
			const std::string stem = folder + "/graphics/general/english/" + button.folder + "/" + button.name;
			writeBmp(stem + "-off.bmp", drawButton(button, kOff));
			writeBmp(stem + "-on.bmp", drawButton(button, kOn));
		}
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_art: %s\n", error.what());
		return 1;
	}
	return 0;
}
