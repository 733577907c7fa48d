// Draws the programs' desktop icon, a ballot going into a ballot box on a rounded tile, at each of
// the sizes desktops ask for, each size drawn afresh rather than scaled from another, into
// <folder>/hicolor/<size>x<size>/apps/<name>.png as the icon theme lays icons out.
//
//   make_icons <folder> <name>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawIcon(int size) {
	QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	// Drawn on a 64-unit square whatever the size.
	painter.scale(size / 64.0, size / 64.0);

	// The tile: the game's navy, lighter at the top.
	QLinearGradient tile(0, 0, 0, 64);
	tile.setColorAt(0, QColor(38, 52, 120));
	tile.setColorAt(1, QColor(14, 20, 62));
	painter.setPen(Qt::NoPen);
	painter.setBrush(tile);
	painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

	// The box and its lid.
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor(222, 170, 52));
	painter.drawRect(QRectF(10, 30, 44, 26));
	painter.setBrush(QColor(246, 206, 98));
	QPainterPath lid;
	lid.addPolygon(QPolygonF({{10, 30}, {16, 22}, {48, 22}, {54, 30}, {10, 30}}));
	painter.drawPath(lid);
	if (size >= 32) {
		painter.setBrush(QColor(180, 130, 30));
		painter.drawRect(QRectF(14, 38, 36, 3));
	}

	// The ballot with its red cross, half into the slot, which is drawn over its lower edge.
	painter.setBrush(QColor(250, 248, 238));
	painter.setPen(QPen(QColor(60, 60, 70), 1.2));
	painter.drawRect(QRectF(22, 5, 20, 21));
	painter.setPen(QPen(QColor(200, 30, 40), size < 32 ? 4.0 : 3.0, Qt::SolidLine, Qt::RoundCap));
	painter.drawLine(QPointF(27, 10), QPointF(37, 20));
	painter.drawLine(QPointF(37, 10), QPointF(27, 20));
	painter.setPen(Qt::NoPen);
	painter.setBrush(QColor(40, 30, 20));
	painter.drawRect(QRectF(19, 24.5, 26, 3));
	return image;
}

} // namespace

int main(int argc, char** argv) {
	if (argc != 3) {
		std::fprintf(stderr, "usage: make_icons <folder> <name>\n");
		return 2;
	}
	QGuiApplication application(argc, argv);
	try {
		for (int size : kSizes) {
			const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
			const std::filesystem::path folder =
			    std::filesystem::path(argv[1]) / "hicolor" / dimension / "apps";
			std::filesystem::create_directories(folder);
			const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
			if (!drawIcon(size).save(QString::fromStdString(file), "PNG")) {
				std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
				return 1;
			}
		}
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_icons: %s\n", error.what());
		return 1;
	}
	return 0;
}
