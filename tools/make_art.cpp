// Draws the game's own art into a program folder: the two skin brushes, every window's button
// pictures (a normal and a hovered look), and the newspaper masthead of the spin window.
//
//   make_art <program folder>
//
// The output depends on nothing but this source and the Liberation fonts, so every build draws the
// same pixels.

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

enum class Face { Label, Option, Up, Down, Left, Right, Close, Help, Target, Colours };

struct ButtonPicture {
	const char* folder;
	const char* name;
	int width;
	int height;
	Face face;
	const char* label;
};

// Every button picture a window loads, at the size of the placeholder it is drawn on (a picture
// smaller than its window's image list is extended by the list, never scaled). Where a window gives
// no size of its own, the picture takes its list's size.
const ButtonPicture kButtons[] = {
    // Message window: list 85 x 23; the arrows are small buttons of 24 x 14.
    {"message", "yes", 85, 23, Face::Label, "Yes"},
    {"message", "ok", 85, 23, Face::Label, "OK"},
    {"message", "no", 85, 23, Face::Label, "No"},
    {"message", "up-arrow", 24, 14, Face::Up, ""},
    {"message", "down-arrow", 24, 14, Face::Down, ""},
    // List picker: 85 x 23.
    {"load", "ok", 85, 23, Face::Label, "OK"},
    {"load", "cancel", 85, 23, Face::Label, "Cancel"},
    // Start window: 137 x 23.
    {"start", "new-game", 137, 23, Face::Label, "New Game"},
    {"start", "load-game", 137, 23, Face::Label, "Load Game"},
    {"start", "highscores", 137, 23, Face::Label, "High Scores"},
    {"start", "exit", 137, 23, Face::Label, "Exit"},
    {"start", "about", 137, 23, Face::Label, "About"},
    {"start", "stellic", 137, 23, Face::Label, "Candidate Editor"},
    {"start", "kelv-info", 137, 23, Face::Label, "Partner Info"},
    {"start", "help", 137, 23, Face::Label, "Help"},
    {"start", "update", 137, 23, Face::Label, "Updates"},
    // Scenario window: list 137 x 32; the option buttons leave room for the check mark at (5, 5).
    {"select-scenario", "change-scenario", 137, 23, Face::Label, "Change Scenario"},
    {"select-scenario", "ok", 110, 23, Face::Label, "OK"},
    {"select-scenario", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-scenario", "primaries", 137, 23, Face::Option, "Primaries"},
    {"select-scenario", "economy", 137, 23, Face::Option, "Economy"},
    {"select-scenario", "spies", 137, 23, Face::Option, "Spies"},
    {"select-scenario", "fog-of-war", 137, 23, Face::Option, "Fog of War"},
    {"select-scenario", "dynamism", 137, 23, Face::Option, "Dynamism"},
    {"select-scenario", "regionalism", 137, 23, Face::Option, "Regionalism"},
    {"select-scenario", "omniscient", 137, 23, Face::Option, "Omniscient"},
    {"select-scenario", "computer", 110, 32, Face::Label, "Computer"},
    {"select-scenario", "human", 110, 32, Face::Label, "Human"},
    {"select-scenario", "off", 110, 32, Face::Label, "Off"},
    {"select-scenario", "left-arrow", 40, 20, Face::Left, ""},
    {"select-scenario", "right-arrow", 40, 20, Face::Right, ""},
    {"select-scenario", "difficulty-easy", 110, 32, Face::Label, "Easy"},
    {"select-scenario", "difficulty-medium", 110, 32, Face::Label, "Medium"},
    {"select-scenario", "difficulty-hard", 110, 32, Face::Label, "Hard"},
    // Election night: 85 x 23.
    {"election", "slow", 85, 23, Face::Label, "Slow"},
    {"election", "medium", 85, 23, Face::Label, "Medium"},
    {"election", "fast", 85, 23, Face::Label, "Fast"},
    {"election", "pause", 85, 23, Face::Label, "Pause"},
    // High scores: 85 x 23.
    {"highscores", "clear", 85, 23, Face::Label, "Clear"},
    {"highscores", "historical", 85, 23, Face::Label, "Historical"},
    // Options window: 137 x 23.
    {"options", "quit-game", 137, 23, Face::Label, "Quit Game"},
    {"options", "new-game", 137, 23, Face::Label, "New Game"},
    {"options", "load-game", 137, 23, Face::Label, "Load Game"},
    {"options", "save-game", 137, 23, Face::Label, "Save Game"},
    {"options", "help", 137, 23, Face::Label, "Help"},
    // Candidate selection window: list 137 x 23.
    {"select-player", "change", 110, 23, Face::Label, "Change"},
    {"select-player", "back", 110, 23, Face::Label, "Back"},
    {"select-player", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-player", "ok", 110, 23, Face::Label, "OK"},
    {"select-player", "change-player", 137, 23, Face::Label, "Change Player"},
    // Main window: list 125 x 32.
    {"main", "ads", 125, 32, Face::Label, "Advertising"},
    {"main", "platform", 125, 32, Face::Label, "Platform"},
    {"main", "fs", 110, 32, Face::Label, "Foot Soldiers"},
    {"main", "options", 110, 23, Face::Label, "Options"},
    {"main", "graphs", 110, 23, Face::Label, "Graphs"},
    {"main", "players", 125, 32, Face::Label, "Players"},
    {"main", "recap", 110, 23, Face::Label, "Recap"},
    {"main", "viewing-mode", 20, 11, Face::Colours, ""},
    {"main", "foot-soldiers-viewing-mode", 32, 32, Face::Label, "FS"},
    {"main", "ad-viewing-mode", 32, 32, Face::Label, "Ads"},
    {"main", "done-turn", 110, 23, Face::Label, "End Turn"},
    {"main", "barnstorming-constituencies", 44, 32, Face::Label, "Visits"},
    {"main", "2p", 24, 24, Face::Label, "2P"},
    {"main", "seats", 125, 32, Face::Label, "Seats"},
    {"main", "mo", 125, 32, Face::Label, "Momentum"},
    {"main", "endorsers", 125, 32, Face::Label, "Endorsers"},
    {"main", "theme", 125, 32, Face::Label, "Theme"},
    {"main", "crusaders", 125, 32, Face::Label, "Crusaders"},
    {"main", "polling", 125, 32, Face::Label, "Polling"},
    {"main", "spin-news", 125, 32, Face::Label, "Spin News"},
    {"main", "research", 125, 32, Face::Label, "Research"},
    {"main", "move", 44, 32, Face::Label, "Travel"},
    {"main", "close-button", 17, 15, Face::Close, ""},
    {"main", "left-arrow", 40, 21, Face::Left, ""},
    {"main", "right-arrow", 40, 21, Face::Right, ""},
    {"main", "up-arrow", 24, 14, Face::Up, ""},
    {"main", "down-arrow", 24, 14, Face::Down, ""},
    {"main", "target", 20, 20, Face::Target, ""},
    {"main", "help", 32, 32, Face::Help, ""},
    // Leader's activity window: 165 x 23.
    {"select-event", "barnstorming", 165, 23, Face::Label, "Barnstorming"},
    {"select-event", "policy-speech", 165, 23, Face::Label, "Policy Speech"},
    {"select-event", "issue-knowledge", 165, 23, Face::Label, "Issue Knowledge"},
    {"select-event", "debate-prep", 165, 23, Face::Label, "Debate Prep"},
    {"select-event", "fundraising", 165, 23, Face::Label, "Party Fundraiser"},
    {"select-event", "cancel-activity", 165, 23, Face::Label, "Cancel Activity"},
    // Focus chooser: list 110 x 23.
    {"select-focus", "ok", 110, 23, Face::Label, "OK"},
    {"select-focus", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-focus", "up-arrow", 24, 14, Face::Up, ""},
    {"select-focus", "down-arrow", 24, 14, Face::Down, ""},
    // Theme window: the change buttons are 85 x 23 hover images.
    {"theme", "change", 85, 23, Face::Label, "Change"},
    // Crusaders window: 85 x 23.
    {"crusaders", "create", 85, 23, Face::Label, "Create"},
    // Endorsers window: list 110 x 23.
    {"endorsers", "influence", 110, 23, Face::Label, "Influence"},
    {"endorsers", "details", 110, 23, Face::Label, "Details"},
    {"endorsers", "up-arrow", 24, 14, Face::Up, ""},
    {"endorsers", "down-arrow", 24, 14, Face::Down, ""},
    // Research window: 110 x 23.
    {"research", "research", 110, 23, Face::Label, "Research"},
    {"research", "leak", 110, 23, Face::Label, "Leak"},
    // Parties window: list 125 x 32; its arrows are small buttons.
    {"players-info", "left-arrow", 40, 20, Face::Left, ""},
    {"players-info", "right-arrow", 40, 20, Face::Right, ""},
    {"players-info", "create-spy", 125, 32, Face::Label, "Create Spy"},
    {"players-info", "coalition", 125, 32, Face::Label, "Coalition"},
    {"players-info", "up-arrow", 24, 14, Face::Up, ""},
    {"players-info", "down-arrow", 24, 14, Face::Down, ""},
    // Advertising window: list 137 x 23.
    {"advertising", "toggle-ad", 137, 23, Face::Label, "New Ad / Stop"},
    {"advertising", "change-budget", 137, 23, Face::Label, "Change Budget"},
    {"advertising", "run-halt", 85, 23, Face::Label, "Run / Halt"},
    {"advertising", "where", 85, 23, Face::Label, "Where"},
    {"advertising", "delete", 85, 23, Face::Label, "Delete"},
    {"advertising", "change-type", 137, 23, Face::Label, "Change Type"},
    {"advertising", "up-arrow", 20, 10, Face::Up, ""},
    {"advertising", "down-arrow", 20, 10, Face::Down, ""},
    {"advertising", "create-now", 137, 23, Face::Label, "Create Now"},
    {"advertising", "ad-info", 85, 23, Face::Label, "Ad Info"},
    // Ad regions window: 137 x 23.
    {"electoral-strategy", "add-to-ad", 137, 23, Face::Label, "Add to Ad"},
    {"electoral-strategy", "add-all", 137, 23, Face::Label, "Add All"},
    {"electoral-strategy", "remove-from-ad", 137, 23, Face::Label, "Remove from Ad"},
    {"electoral-strategy", "remove-all", 137, 23, Face::Label, "Remove All"},
    {"electoral-strategy", "free-credits", 137, 23, Face::Label, "Free Credits"},
    // Private polling window: 85 x 23.
    {"poll", "yes", 85, 23, Face::Label, "Yes"},
    {"poll", "no", 85, 23, Face::Label, "No"},
};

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
				const bool edge =
				    !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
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

void drawText(QPainter& painter, const Look& look, const QRect& box, const QString& text,
              int preferredPixels) {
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
		painter.drawPolygon(
		    QPolygonF({{cx + a * 0.8, cy - a * 1.2}, {cx + a * 0.8, cy + a * 1.2}, {cx - a, cy}}));
		break;
	case Face::Right:
		painter.drawPolygon(
		    QPolygonF({{cx - a * 0.8, cy - a * 1.2}, {cx - a * 0.8, cy + a * 1.2}, {cx + a, cy}}));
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
QImage drawFrameTile() {
	const int size = 64;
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
QImage drawBackgroundTile() {
	const int size = 64;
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
QImage drawMasthead() {
	QImage image(673, 75, QImage::Format_RGB32);
	image.fill(Qt::white);
	QPainter painter(&image);
	const QColor ink(16, 16, 16);
	painter.fillRect(QRect(8, 3, 657, 1), ink);
	QFont small(serifFamily);
	small.setPixelSize(11);
	small.setItalic(true);
	painter.setFont(small);
	painter.setPen(ink);
	painter.drawText(QRect(10, 5, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, "All the News of the Campaign");
	painter.drawText(QRect(463, 5, 200, 14), Qt::AlignRight | Qt::AlignVCenter, "Late Edition");
	QFont title(serifFamily);
	title.setBold(true);
	title.setPixelSize(42);
	painter.setFont(title);
	painter.setRenderHint(QPainter::TextAntialiasing, true);
	painter.drawText(QRect(0, 14, 673, 46), Qt::AlignHCenter | Qt::AlignVCenter, "The Daily Political Times");
	painter.fillRect(QRect(8, 60, 657, 2), ink);
	painter.fillRect(QRect(8, 64, 657, 1), ink);
	return image;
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
		const std::string root = std::string(argv[1]) + "/graphics/general/";
		writeBmp(root + "frame.bmp", drawFrameTile());
		writeBmp(root + "background.bmp", drawBackgroundTile());
		for (const ButtonPicture& button : kButtons) {
			const std::string stem = root + "english/" + button.folder + "/" + button.name;
			writeBmp(stem + "-off.bmp", drawButton(button, kOff));
			writeBmp(stem + "-on.bmp", drawButton(button, kOn));
		}
		writeBmp(root + "english/spin-meisters/daily-political-times.bmp", drawMasthead());
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_art: %s\n", error.what());
		return 1;
	}
	return 0;
}
