// Draws the game's three mouse cursors, as tools/Content_list.h lists them, into a program folder:
// the normal neon arrow (.cur), the pulsing arrow over clickable places (.ani) and the homing
// reticle of the travel pick (.ani).
//
//   make_cursors <program folder>

#include "tools/Content_list.h"
#include "tools/Picture_files.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const int kSize = 32;

// The classic pointer outline with its tip at (1, 1), which is the hotspot.
QPainterPath arrowOutline() {
	QPainterPath path;
	path.addPolygon(QPolygonF({{1.5, 1.5},
	                           {1.5, 22.5},
	                           {6.5, 17.5},
	                           {10.5, 26.5},
	                           {14, 25},
	                           {10.5, 16.5},
	                           {17.5, 16.5},
	                           {1.5, 1.5}}));
	return path;
}

// A neon tube: a wide faint glow, a narrower brighter one, then the bright core over a dark fill
// that keeps the cursor visible on light backgrounds too.
QImage neonArrow(QColor tube, double glow) {
	QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	const QPainterPath outline = arrowOutline();
	painter.fillPath(outline, QColor(12, 10, 32, 225));
	auto stroke = [&](double width, int alpha) {
		QColor colour = tube;
		colour.setAlpha(std::clamp(alpha, 0, 255));
		painter.strokePath(outline, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
	};
	stroke(4.5, int(70 * glow));
	stroke(2.6, int(150 * glow));
	stroke(1.2, 255);
	return image;
}

// The travel pick: a ring closing in on a crosshair, hotspot in the middle.
QImage neonReticle(QColor tube, double radius, double glow) {
	QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	const QPointF centre(15.5, 15.5);
	QPainterPath shape;
	shape.addEllipse(centre, radius, radius);
	for (double sign : {-1.0, 1.0}) {
		shape.moveTo(centre + QPointF(sign * 4, 0));
		shape.lineTo(centre + QPointF(sign * 14, 0));
		shape.moveTo(centre + QPointF(0, sign * 4));
		shape.lineTo(centre + QPointF(0, sign * 14));
	}
	auto stroke = [&](double width, int alpha) {
		QColor colour = tube;
		colour.setAlpha(std::clamp(alpha, 0, 255));
		painter.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
	};
	stroke(4.0, int(60 * glow));
	stroke(2.4, int(140 * glow));
	stroke(1.1, 255);
	painter.setPen(Qt::NoPen);
	painter.setBrush(tube);
	painter.drawEllipse(centre, 1.3, 1.3);
	return image;
}

std::vector<unsigned char> cursorFileBytes(content::Cursor cursor) {
	switch (cursor) {
	case content::Cursor::Normal:
		return cursorFileBytes(neonArrow(QColor(40, 220, 255), 0.8), 1, 1);
	case content::Cursor::Clickable: {
		// The arrow glows up and down in eight frames of 100 ms.
		std::vector<QImage> pulse;
		for (int frame = 0; frame < 8; ++frame) {
			const double glow = 0.55 + 0.45 * (0.5 - 0.5 * std::cos(frame * 2 * M_PI / 8));
			pulse.push_back(neonArrow(QColor(255, 70, 210), glow));
		}
		return animatedCursorFileBytes(pulse, 1, 1, 6);
	}
	case content::Cursor::TravelPick: {
		// The reticle closes from a wide ring to a tight one, then starts again.
		std::vector<QImage> homing;
		for (int frame = 0; frame < 8; ++frame)
			homing.push_back(neonReticle(QColor(120, 255, 90), 12.0 - frame * 0.9, 1.0 - frame * 0.05));
		return animatedCursorFileBytes(homing, 15, 15, 6);
	}
	}
	throw std::logic_error("A cursor without a drawing");
}

} // namespace

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: make_cursors <program folder>\n");
		return 2;
	}
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication application(argc, argv);
	try {
		for (const content::CursorFile& file : content::kCursors)
			writeBinaryFile(std::string(argv[1]) + "/" + file.path, cursorFileBytes(file.cursor));
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_cursors: %s\n", error.what());
		return 1;
	}
	return 0;
}
