// Draws every picture a scenario needs into a program folder, from the scenario's own text files:
// the map, the scenario's thumbnail, the 22 topic icons, the region and national flags, the party
// pictures, the candidates' portraits, the backgrounds of its graphics folder, and the leaders' map
// markers in every party colour.
//
//   make_scenario_pictures <program folder> <scenario folder>...
//
// A scenario folder's pictures go to <program folder>/scenarios/<its name>/, its backgrounds to
// <program folder>/graphics/scenario-specific/<the folder its scenario file names>/. The output
// depends on nothing but the scenario's text, this source and the Liberation fonts, so every build
// draws the same bytes.

#include "engine/New_game.h"
#include "platform/core/Text_encoding.h"
#include "tools/Picture_files.h"
#include "tools/Picture_glyphs.h"
#include "tools/Pixel_noise.h"
#include "tools/Scenario_art.h"
#include "tools/Scenario_map.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kMapWidth = 501, kMapHeight = 381;
constexpr int kThumbnailSize = 64;
constexpr int kIconSize = 32;
// Flag files are stretched to 38 x 28 by the windows, so they are drawn at exactly twice that; the
// main window shows the region pictures unscaled in its 76 x 57 flag box.
constexpr int kFlagWidth = 76, kFlagHeight = 56, kFlagBoxHeight = 57;
constexpr int kPartyPictureSize = 101;
constexpr int kLargePortraitWidth = 75, kLargePortraitHeight = 87, kSmallPortraitSize = 32;
constexpr int kMapIconWidth = 17, kMapIconHeight = 25;

// The campaign palette, shared with the skin: deep navy, steel blue, cream ink and gold.
const QRgb kNavy = qRgb(12, 22, 58);
const QRgb kDeepNavy = qRgb(6, 12, 34);
const QRgb kSteel = qRgb(44, 74, 128);
const QRgb kCream = qRgb(250, 244, 226);
const QRgb kGold = qRgb(234, 166, 38);
const QRgb kLightGold = qRgb(255, 222, 130);
// Topic icons are keyed on their top-left pixel; a navy close to the windows' own keeps the
// antialiased rim of the tiles from showing as a halo.
const QRgb kIconKey = qRgb(4, 8, 60);
const QRgb kWhite = qRgb(255, 255, 255);

// The party colour names the game knows; each gets its pair of map markers.
const char* const kPartyColourNames[] = {"red",        "blue",   "light-blue",   "dark-blue", "green",  "light-green",
                                         "dark-green", "yellow", "light-yellow", "purple",    "orange", "brown",
                                         "gray",       "aqua",   "pink",         "green-alternate"};

QString sansFamily;

// A party's main colour from the game's own table, with the game's fallback for a name it lacks.
QRgb partyColour(const std::string& name) {
	uint32_t colours[3];
	if (!NewGameInitializer::findPartyColours(name, colours)) NewGameInitializer::findPartyColours(kPartyColourNames[0], colours);
	return qRgb(colours[0] & 0xFF, (colours[0] >> 8) & 0xFF, (colours[0] >> 16) & 0xFF);
}

uint32_t nameHash(const std::string& text) {
	uint32_t h = 2166136261u;
	for (unsigned char c : text)
		h = (h ^ c) * 16777619u;
	return h;
}

double luminance(QRgb colour) {
	return (0.2126 * qRed(colour) + 0.7152 * qGreen(colour) + 0.0722 * qBlue(colour)) / 255.0;
}

// A colour for ink on the given ground: cream on dark, navy on light.
QRgb inkOn(QRgb ground) {
	return luminance(ground) > 0.55 ? kNavy : kCream;
}

// The pictures the game copies with white as the transparent colour must hold no pure white.
void avoidWhite(QImage& image) {
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixel(x, y) == kWhite) image.setPixel(x, y, qRgb(254, 254, 254));
}

// Pictures are drawn at a multiple of their size and reduced, which smooths every edge the same way.
QImage reduced(const QImage& large, int width, int height) {
	return large.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
	    .convertToFormat(QImage::Format_RGB32);
}

QFont font(const QString& family, int pixels, bool bold = true) {
	QFont f(family);
	f.setPixelSize(pixels);
	f.setBold(bold);
	f.setHintingPreference(QFont::PreferFullHinting);
	return f;
}

// ---- Flags ----

const QRgb kFlagColours[] = {qRgb(178, 34, 52),  qRgb(22, 46, 110),  qRgb(36, 96, 176), qRgb(18, 112, 70),
                             qRgb(242, 190, 40), qRgb(246, 244, 236), qRgb(226, 112, 30), qRgb(112, 28, 52),
                             qRgb(0, 118, 124),  qRgb(96, 58, 140)};
constexpr int kFlagColourCount = sizeof(kFlagColours) / sizeof(kFlagColours[0]);
constexpr int kFlagLayouts = 7;

struct FlagDesign {
	int layout;
	QRgb field, second, third, emblem;
};

FlagDesign flagDesign(const std::string& name) {
	const uint32_t h = nameHash(name);
	FlagDesign design;
	design.layout = h % kFlagLayouts;
	const int a = (h >> 4) % kFlagColourCount;
	int b = (h >> 9) % kFlagColourCount, c = (h >> 14) % kFlagColourCount;
	if (b == a) b = (b + 3) % kFlagColourCount;
	while (c == a || c == b)
		c = (c + 1) % kFlagColourCount;
	design.field = kFlagColours[a];
	design.second = kFlagColours[b];
	design.third = kFlagColours[c];
	// The emblem stands out from the field it sits on.
	design.emblem = luminance(design.field) > 0.5 ? kFlagColours[1] : kFlagColours[4];
	return design;
}

QPolygonF star(QPointF centre, double outer, int points = 5) {
	QPolygonF shape;
	for (int i = 0; i < 2 * points; ++i) {
		const double angle = -M_PI / 2 + i * M_PI / points;
		const double r = i % 2 ? outer * 0.4 : outer;
		shape << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
	}
	return shape;
}

// Two flags of one layout on one field read as the same flag at a glance; a country with more
// regions than there are such pairs can only keep its flags apart by their other colours.
bool lookAlike(const FlagDesign& a, const FlagDesign& b, bool crowded) {
	return a.layout == b.layout && a.field == b.field && (!crowded || (a.second == b.second && a.third == b.third));
}

// A few layouts and colourings of the table reproduce the flag of a real nation or province (a
// green, red and gold tricolour with a gold star; the fimbriated crosses of the north; a white
// hoist triangle with a gold star between dark blue and red). Every picture must be the project's
// own, so these are never drawn.
bool resemblesARealFlag(const FlagDesign& d) {
	const QRgb red = kFlagColours[0], navy = kFlagColours[1], blue = kFlagColours[2], green = kFlagColours[3],
	           gold = kFlagColours[4], white = kFlagColours[5];
	auto isBlue = [&](QRgb colour) { return colour == navy || colour == blue; };
	switch (d.layout) {
	case 0:
		return d.second == green && d.field == red && d.third == gold;
	case 2:
		return (d.field == red && d.second == white && isBlue(d.third)) ||
		       (isBlue(d.field) && (d.second == white || d.second == gold) && d.third == red) ||
		       (d.field == white && isBlue(d.second) && d.third == red);
	case 5:
		return isBlue(d.field) && d.second == red && d.third == white;
	default:
		return false;
	}
}

// The design a name gives, changed as often as needed (within reason) to differ from every design
// already taken and from the real flags it could copy.
FlagDesign distinctFlag(const std::string& name, std::vector<FlagDesign>& taken) {
	const bool crowded = taken.size() >= size_t(kFlagLayouts * kFlagColourCount);
	auto clash = [&](const FlagDesign& design) {
		return resemblesARealFlag(design) ||
		       std::any_of(taken.begin(), taken.end(),
		                   [&](const FlagDesign& other) { return lookAlike(design, other, crowded); });
	};
	FlagDesign design = flagDesign(name);
	for (int salt = 1; salt < 1000 && clash(design); ++salt)
		design = flagDesign(name + "#" + std::to_string(salt));
	taken.push_back(design);
	return design;
}

QImage drawFlag(const FlagDesign& d, int width, int height) {
	const int scale = 4;
	const double w = width * scale, h = height * scale;
	QImage large(int(w), int(h), QImage::Format_RGB32);
	large.fill(d.field);
	QPainter p(&large);
	p.setRenderHint(QPainter::Antialiasing, true);
	p.setPen(Qt::NoPen);
	auto band = [&](double x, double y, double bw, double bh, QRgb colour) {
		p.setBrush(QColor(colour));
		p.drawRect(QRectF(x, y, bw, bh));
	};
	QPointF emblemAt(w / 2, h / 2);
	double emblemSize = h * 0.22;
	switch (d.layout) {
	case 0: // three upright bands
		band(0, 0, w / 3, h, d.second);
		band(2 * w / 3, 0, w / 3 + 1, h, d.third);
		break;
	case 1: // three bands across
		band(0, 0, w, h / 3, d.second);
		band(0, 2 * h / 3, w, h / 3 + 1, d.third);
		emblemAt = {w * 0.2, h / 2};
		emblemSize = h * 0.13;
		break;
	case 2: // an off-centre cross
		band(w * 0.28, 0, w * 0.16, h, d.second);
		band(0, h * 0.4, w, h * 0.2, d.second);
		band(w * 0.32, 0, w * 0.08, h, d.third);
		band(0, h * 0.45, w, h * 0.1, d.third);
		emblemSize = 0;
		break;
	case 3: // a canton
		band(0, h / 2, w, h / 2 + 1, d.second);
		band(0, 0, w * 0.42, h * 0.56, d.third);
		emblemAt = {w * 0.21, h * 0.28};
		emblemSize = h * 0.17;
		break;
	case 4: // divided on the diagonal
		p.setBrush(QColor(d.second));
		p.drawPolygon(QPolygonF({{w, 0}, {w, h}, {0, h}}));
		emblemAt = {w * 0.28, h * 0.32};
		emblemSize = h * 0.15;
		break;
	case 5: // a triangle at the hoist
		band(0, h / 2, w, h / 2 + 1, d.second);
		p.setBrush(QColor(d.third));
		p.drawPolygon(QPolygonF({{0, 0}, {w * 0.45, h / 2}, {0, h}}));
		emblemAt = {w * 0.14, h / 2};
		emblemSize = h * 0.12;
		break;
	default: { // a bordered field with a disc
		p.setBrush(QColor(d.second));
		const double edge = h * 0.12;
		p.drawRect(QRectF(0, 0, w, edge));
		p.drawRect(QRectF(0, h - edge, w, edge));
		p.setBrush(QColor(d.third));
		p.drawEllipse(QPointF(w / 2, h / 2), h * 0.3, h * 0.3);
		emblemSize = h * 0.2;
		break;
	}
	}
	if (emblemSize > 0) {
		p.setBrush(QColor(luminance(d.third) > 0.5 && d.layout == 6 ? kFlagColours[1] : d.emblem));
		p.drawPolygon(star(emblemAt, emblemSize));
	}
	// A fine dark edge keeps light flags apart from light windows.
	p.setBrush(Qt::NoBrush);
	p.setPen(QPen(QColor(mixColours(d.field, kDeepNavy, 0.6)), scale));
	p.drawRect(QRectF(scale / 2.0, scale / 2.0, w - scale, h - scale));
	p.end();
	return reduced(large, width, height);
}

// ---- The map ----

// Soft land colours, neighbours never sharing one where eight colours allow it.
std::vector<QRgb> landColours(const MapPartition& map, int regionCount) {
	static const QRgb kLand[] = {qRgb(226, 214, 170), qRgb(206, 222, 170), qRgb(232, 200, 164),
	                             qRgb(214, 206, 222), qRgb(238, 226, 180), qRgb(196, 214, 190),
	                             qRgb(228, 206, 186), qRgb(216, 224, 196)};
	constexpr int kLandCount = sizeof(kLand) / sizeof(kLand[0]);
	std::vector<std::vector<char>> neighbours(size_t(regionCount), std::vector<char>(size_t(regionCount), 0));
	for (int y = 0; y + 2 < map.height(); ++y)
		for (int x = 0; x + 2 < map.width(); ++x) {
			const int here = map.at(x, y);
			if (here < 0) continue;
			for (int across : {map.at(x + 2, y), map.at(x, y + 2)})
				if (across >= 0 && across != here) neighbours[size_t(here)][size_t(across)] = neighbours[size_t(across)][size_t(here)] = 1;
		}
	std::vector<int> chosen(size_t(regionCount), -1);
	for (int r = 0; r < regionCount; ++r) {
		std::vector<char> used(kLandCount, 0);
		for (int other = 0; other < r; ++other)
			if (neighbours[size_t(r)][size_t(other)]) used[size_t(chosen[size_t(other)])] = 1;
		// Starting each region's search at a different colour spreads the whole palette over the map.
		chosen[size_t(r)] = r % kLandCount;
		for (int k = 0; k < kLandCount; ++k)
			if (!used[size_t((r * 3 + k) % kLandCount)]) {
				chosen[size_t(r)] = (r * 3 + k) % kLandCount;
				break;
			}
	}
	std::vector<QRgb> colours;
	for (int index : chosen)
		colours.push_back(kLand[index]);
	return colours;
}

// Quiet slate-blue water, lighter over the shallows along the coast, so that the parties' bright
// colours stand out from it wherever they meet the coast.
const QRgb kDeepSea = qRgb(44, 72, 112), kShallowSea = qRgb(96, 140, 176), kSurf = qRgb(120, 160, 196);

QRgb seaColour(int x, int y, int distance) {
	// The shallow band hugs the coast and fades into the deep within a dozen pixels or so.
	const double shallow = std::pow(std::max(0.0, 1.0 - distance / 16.0), 2.2);
	QRgb colour = mixColours(kDeepSea, kShallowSea, shallow);
	if (distance == 1) colour = mixColours(colour, kSurf, 0.5);
	// A faint grid of parallels and meridians out at sea.
	if (distance > 6 && (x % 60 == 30 || y % 60 == 30) && (x + y) % 4 < 2)
		colour = mixColours(colour, kShallowSea, 0.3);
	const double grain = pixelNoise(x, y, 41) * 2.0;
	return qRgb(std::clamp(int(qRed(colour) + grain), 0, 255), std::clamp(int(qGreen(colour) + grain), 0, 255),
	            std::clamp(int(qBlue(colour) + grain), 0, 255));
}

// The compass in its corner of open sea.
void drawCompass(QImage& image, const MapPartition& map) {
	if (!isCompassPlaceFree(map)) return;
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing, true);
	const QPointF c(kCompassPlace.left + kCompassPlace.width / 2.0, kCompassPlace.top + kCompassPlace.height / 2.0 + 4);
	const QColor ink(mixColours(kCream, kShallowSea, 0.25));
	p.setPen(QPen(ink, 1));
	p.setBrush(Qt::NoBrush);
	p.drawEllipse(c, 14, 14);
	p.setPen(Qt::NoPen);
	p.setBrush(ink);
	p.drawPolygon(star(c, 17, 4));
	p.setBrush(QColor(kDeepSea));
	p.drawEllipse(c, 2.5, 2.5);
	p.setFont(font(sansFamily, 10));
	p.setPen(QColor(kCream));
	p.drawText(QRectF(c.x() - 10, c.y() - 27, 20, 10), Qt::AlignCenter, "N");
}

QImage drawMap(const MapPartition& map, const std::vector<QRgb>& land) {
	QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
	const std::vector<int> distance = stepsFromLand(map);
	for (int y = 0; y < kMapHeight; ++y)
		for (int x = 0; x < kMapWidth; ++x) {
			const int area = map.at(x, y);
			QRgb colour;
			if (area == MapPartition::kSea) {
				colour = seaColour(x, y, distance[size_t(y) * kMapWidth + x]);
			} else if (area == MapPartition::kIslet) {
				// Rocks and dunes, ringed by a dark line that is not the borders' black.
				bool shore = false;
				for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
					shore = shore || (map.inside(x + dx, y + dy) && map.at(x + dx, y + dy) == MapPartition::kSea);
				colour = shore ? qRgb(62, 70, 66) : mixColours(qRgb(214, 204, 170), qRgb(150, 160, 120), (smoothNoise(x, y, 4, 9) + 1) / 2);
			} else {
				const double relief = smoothNoise(x, y, 14, 7) * 7 + pixelNoise(x, y, 8) * 1.5;
				const QRgb ground = area >= 0 ? land[size_t(area)] : qRgb(200, 200, 200);
				colour = qRgb(std::clamp(int(qRed(ground) + relief), 0, 255),
				              std::clamp(int(qGreen(ground) + relief), 0, 255),
				              std::clamp(int(qBlue(ground) + relief), 0, 255));
			}
			image.setPixel(x, y, colour);
		}
	drawCompass(image, map);
	{
		QPainter p(&image);
		p.setPen(QColor(qRgb(20, 44, 86)));
		p.drawRect(0, 0, kMapWidth - 1, kMapHeight - 1);
	}
	// Pure black is the border lines' alone: the game's flood fills stop at it and nowhere else.
	for (int y = 0; y < kMapHeight; ++y)
		for (int x = 0; x < kMapWidth; ++x) {
			if (map.at(x, y) == MapPartition::kBorder)
				image.setPixel(x, y, qRgb(0, 0, 0));
			else if (image.pixel(x, y) == qRgb(0, 0, 0))
				image.setPixel(x, y, qRgb(1, 1, 1));
		}
	return image;
}

// The country's shape in the given colours, for thumbnails and backgrounds.
QImage countryShape(const MapPartition& map, QRgb land, QRgb border, const std::vector<QRgb>& tints = {}) {
	QImage image(kMapWidth, kMapHeight, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	for (int y = 0; y < kMapHeight; ++y)
		for (int x = 0; x < kMapWidth; ++x) {
			const int area = map.at(x, y);
			if (area == MapPartition::kSea) continue;
			QRgb colour = area == MapPartition::kBorder ? border : land;
			if (!tints.empty() && area >= 0) colour = tints[size_t(area)];
			image.setPixel(x, y, colour);
		}
	return image;
}

QRect landBounds(const MapPartition& map) {
	int left = kMapWidth, top = kMapHeight, right = -1, bottom = -1;
	for (int y = 0; y < kMapHeight; ++y)
		for (int x = 0; x < kMapWidth; ++x)
			if (map.at(x, y) != MapPartition::kSea) {
				left = std::min(left, x);
				right = std::max(right, x);
				top = std::min(top, y);
				bottom = std::max(bottom, y);
			}
	return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The shape scaled to fit box, keeping its proportions, centred.
void drawShapeInto(QPainter& p, const QImage& shape, const QRect& bounds, const QRectF& box) {
	const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
	const QSizeF size(bounds.width() * scale, bounds.height() * scale);
	const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
	                    size.height());
	p.setRenderHint(QPainter::SmoothPixmapTransform, true);
	p.drawImage(target, shape, bounds);
}

QImage drawThumbnail(const MapPartition& map, const std::vector<QRgb>& land, const FlagDesign& nation) {
	const int scale = 4, size = kThumbnailSize * scale;
	QImage large(size, size, QImage::Format_RGB32);
	QPainter p(&large);
	p.setRenderHint(QPainter::Antialiasing, true);
	QLinearGradient sea(0, 0, 0, size);
	sea.setColorAt(0, QColor(qRgb(54, 110, 164)));
	sea.setColorAt(1, QColor(qRgb(24, 60, 112)));
	p.fillRect(large.rect(), sea);
	drawShapeInto(p, countryShape(map, kCream, qRgb(40, 40, 60), land), landBounds(map),
	              QRectF(6 * scale, 6 * scale, size - 12 * scale, size - 12 * scale));
	const QImage flag = drawFlag(nation, 19 * scale, 14 * scale);
	p.drawImage(QPointF(size - 22 * scale, size - 17 * scale), flag);
	p.setBrush(Qt::NoBrush);
	p.setPen(QPen(QColor(kGold), 2.5 * scale));
	p.drawRoundedRect(QRectF(1.5 * scale, 1.5 * scale, size - 3 * scale, size - 3 * scale), 6 * scale, 6 * scale);
	p.end();
	return reduced(large, kThumbnailSize, kThumbnailSize);
}

// ---- Topic icons ----

QImage drawTopicIcon(int topic, Glyph glyph) {
	static const QRgb kAttributeTile = qRgb(176, 120, 24);
	static const QRgb kIssueTiles[] = {qRgb(24, 110, 120), qRgb(160, 44, 58), qRgb(40, 88, 168),
	                                   qRgb(36, 120, 64),  qRgb(110, 58, 150), qRgb(192, 96, 28)};
	const QRgb tile = topic < 4 ? kAttributeTile : kIssueTiles[(topic - 4) % 6];

	const int scale = 4, size = kIconSize * scale;
	QImage layer(size, size, QImage::Format_ARGB32_Premultiplied);
	layer.fill(Qt::transparent);
	{
		QPainter p(&layer);
		p.setRenderHint(QPainter::Antialiasing, true);
		QLinearGradient shade(0, 0, 0, size);
		shade.setColorAt(0, QColor(mixColours(tile, kWhite, 0.18)));
		shade.setColorAt(1, QColor(mixColours(tile, kDeepNavy, 0.3)));
		p.setPen(QPen(QColor(mixColours(tile, kWhite, 0.45)), 1.2 * scale));
		p.setBrush(shade);
		p.drawRoundedRect(QRectF(1.5 * scale, 1.5 * scale, size - 3 * scale, size - 3 * scale), 6 * scale, 6 * scale);
		const QRectF box(6 * scale, 6 * scale, 20 * scale, 20 * scale);
		drawGlyph(p, glyph, box.translated(0, 0.8 * scale), QColor(mixColours(tile, kDeepNavy, 0.6)));
		drawGlyph(p, glyph, box, QColor(kCream));
	}
	const QImage small = layer.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
	                         .convertToFormat(QImage::Format_ARGB32);
	QImage icon(kIconSize, kIconSize, QImage::Format_RGB32);
	icon.fill(kIconKey);
	for (int y = 0; y < kIconSize; ++y)
		for (int x = 0; x < kIconSize; ++x) {
			const QRgb pixel = small.pixel(x, y);
			if (qAlpha(pixel) == 0) continue;
			QRgb colour = mixColours(kIconKey, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), qAlpha(pixel) / 255.0);
			// The key colour belongs to the area around the tile alone.
			if (colour == kIconKey) colour = qRgb(qRed(kIconKey), qGreen(kIconKey), qBlue(kIconKey) + 1);
			icon.setPixel(x, y, colour);
		}
	return icon;
}

// ---- Party pictures and map markers ----

QImage drawPartyPicture(const PartyArt& party) {
	const QRgb colour = partyColour(party.colourName);
	const int scale = 4, size = kPartyPictureSize * scale;
	QImage large(size, size, QImage::Format_RGB32);
	QPainter p(&large);
	p.setRenderHint(QPainter::Antialiasing, true);
	QLinearGradient ground(0, 0, size, size);
	ground.setColorAt(0, QColor(mixColours(colour, kSteel, 0.15)));
	ground.setColorAt(1, QColor(mixColours(colour, kDeepNavy, 0.5)));
	p.fillRect(large.rect(), ground);
	p.setBrush(Qt::NoBrush);
	p.setPen(QPen(QColor(mixColours(colour, kCream, 0.6)), 2 * scale));
	p.drawRect(QRectF(3 * scale, 3 * scale, size - 6 * scale, size - 6 * scale));
	// A light medallion carrying the party's symbol in its own colour.
	const QPointF centre(size / 2.0, 40 * scale);
	p.setPen(QPen(QColor(mixColours(colour, kDeepNavy, 0.5)), 1.5 * scale));
	p.setBrush(QColor(kCream));
	p.drawEllipse(centre, 27 * scale, 27 * scale);
	const QRgb symbol = luminance(colour) > 0.6 ? mixColours(colour, kDeepNavy, 0.55) : colour;
	drawGlyph(p, glyphForParty(party.name), QRectF(centre.x() - 17 * scale, centre.y() - 17 * scale, 34 * scale, 34 * scale),
	          QColor(symbol));
	// The abbreviation on a band across the foot.
	const QRgb band = mixColours(colour, kDeepNavy, 0.55);
	p.setPen(Qt::NoPen);
	p.setBrush(QColor(band));
	p.drawRect(QRectF(3 * scale, 74 * scale, size - 6 * scale, 19 * scale));
	const QString text = QString::fromStdString(cp1252ToUtf8(party.abbreviation));
	QFont f = font(sansFamily, 15 * scale);
	while (QFontMetrics(f).horizontalAdvance(text) > 88 * scale && f.pixelSize() > 8 * scale)
		f.setPixelSize(f.pixelSize() - scale);
	p.setFont(f);
	p.setPen(QColor(inkOn(band)));
	p.drawText(QRectF(3 * scale, 74 * scale, size - 6 * scale, 19 * scale), Qt::AlignCenter, text);
	p.end();
	QImage picture = reduced(large, kPartyPictureSize, kPartyPictureSize);
	avoidWhite(picture);
	return picture;
}

// The leader's marker on the map, drawn pixel-exact on white, the colour the game keys out: a flag
// for the leader, a pennant for the running mate.
QImage drawMapIcon(QRgb colour, bool leader) {
	QImage image(kMapIconWidth, kMapIconHeight, QImage::Format_RGB32);
	image.fill(kWhite);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing, false);
	const QColor edge(mixColours(colour, kDeepNavy, 0.6));
	p.fillRect(QRect(1, 1, 2, 23), QColor(qRgb(60, 60, 70)));
	p.fillRect(QRect(0, 22, 5, 2), QColor(qRgb(60, 60, 70)));
	QColor cloth(colour == kWhite ? qRgb(254, 254, 254) : colour);
	p.setPen(edge);
	p.setBrush(cloth);
	if (leader) {
		p.drawRect(3, 2, 12, 10);
		p.setPen(Qt::NoPen);
		p.setBrush(QColor(luminance(colour) > 0.55 ? kNavy : kLightGold));
		p.drawPolygon(star(QPointF(9.5, 7.5), 3.6));
	} else {
		p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(15, 7), QPoint(3, 12)}));
	}
	p.end();
	return image;
}

// ---- Portraits ----

struct Face {
	QRgb skin, hair, suit, ground;
	int hairStyle;
	bool glasses;
};

Face faceFor(const PortraitArt& person, QRgb party) {
	static const QRgb kSkins[] = {qRgb(241, 204, 178), qRgb(224, 172, 138), qRgb(198, 140, 104),
	                              qRgb(160, 106, 72),  qRgb(118, 78, 52),   qRgb(250, 218, 194)};
	static const QRgb kHair[] = {qRgb(44, 32, 26),   qRgb(78, 52, 32),  qRgb(122, 82, 46),
	                             qRgb(160, 92, 44),  qRgb(212, 176, 112), qRgb(58, 44, 40)};
	static const QRgb kSuits[] = {qRgb(40, 44, 58), qRgb(28, 38, 74), qRgb(70, 62, 58), qRgb(52, 56, 64)};
	const uint32_t h = nameHash(person.largeFile + person.fullName);
	Face face;
	face.skin = kSkins[h % 6];
	face.hair = kHair[(h >> 3) % 6];
	if (person.age >= 62)
		face.hair = mixColours(face.hair, qRgb(222, 222, 218), 0.85);
	else if (person.age >= 50)
		face.hair = mixColours(face.hair, qRgb(200, 200, 196), 0.4);
	// Hair close to the skin's tone would melt into the face.
	if (std::abs(luminance(face.hair) - luminance(face.skin)) < 0.2) face.hair = mixColours(face.hair, kDeepNavy, 0.55);
	face.suit = person.female && (h >> 7) % 3 == 0 ? mixColours(party, kDeepNavy, 0.55) : kSuits[(h >> 9) % 4];
	face.ground = mixColours(party, kSteel, 0.55);
	face.hairStyle = (h >> 12) % 3;
	face.glasses = (h >> 15) % 4 == 0 || person.age >= 66;
	return face;
}

// Head and shoulders in a 75 x 87 frame, drawn four times larger.
QImage drawPortraitLarge(const PortraitArt& person, QRgb party) {
	const Face face = faceFor(person, party);
	const int scale = 4;
	QImage large(kLargePortraitWidth * scale, kLargePortraitHeight * scale, QImage::Format_RGB32);
	QPainter p(&large);
	p.setRenderHint(QPainter::Antialiasing, true);
	p.scale(scale, scale);
	QRadialGradient ground(QPointF(37.5, 34), 60);
	ground.setColorAt(0, QColor(mixColours(face.ground, kCream, 0.35)));
	ground.setColorAt(1, QColor(mixColours(face.ground, kDeepNavy, 0.45)));
	p.fillRect(QRectF(0, 0, kLargePortraitWidth, kLargePortraitHeight), ground);
	p.setPen(Qt::NoPen);

	const QRgb hair = face.hair, shade = mixColours(face.skin, qRgb(90, 50, 40), 0.25);
	// Long hair falls behind the shoulders.
	if (person.female && face.hairStyle == 0) {
		p.setBrush(QColor(hair));
		p.drawRoundedRect(QRectF(19, 20, 37, 50), 14, 14);
	} else if (person.female && face.hairStyle == 1) {
		p.setBrush(QColor(hair));
		p.drawRoundedRect(QRectF(20, 19, 35, 37), 14, 14);
	}
	// Shoulders, shirt and tie or collar.
	QPainterPath body;
	body.moveTo(0, 87);
	body.cubicTo(2, 72, 14, 66, 37.5, 63);
	body.cubicTo(61, 66, 73, 72, 75, 87);
	body.closeSubpath();
	p.setBrush(QColor(face.suit));
	p.drawPath(body);
	p.setBrush(QColor(shade));
	p.drawRect(QRectF(31.5, 50, 12, 15));
	p.setBrush(QColor(qRgb(244, 242, 236)));
	p.drawPolygon(QPolygonF({{29, 64}, {37.5, 80}, {46, 64}, {37.5, 67}}));
	p.setBrush(QColor(mixColours(party, kDeepNavy, 0.2)));
	if (person.female)
		p.drawEllipse(QPointF(52, 74), 3.2, 3.2); // the party's rosette
	else
		p.drawPolygon(QPolygonF({{36, 67}, {39, 67}, {40.5, 80}, {37.5, 84}, {34.5, 80}}));
	// Head.
	p.setBrush(QColor(face.skin));
	p.drawEllipse(QPointF(24, 39), 3.5, 5.5);
	p.drawEllipse(QPointF(51, 39), 3.5, 5.5);
	p.drawEllipse(QPointF(37.5, 37), 14, 17.5);
	// Hair on top.
	p.setBrush(QColor(hair));
	if (person.female) {
		QPainterPath fringe;
		fringe.moveTo(22.5, 36);
		fringe.cubicTo(21, 8, 54, 8, 52.5, 36);
		fringe.cubicTo(48, 26, 38, 24, 30, 28);
		fringe.cubicTo(27, 30, 24, 33, 22.5, 36);
		p.drawPath(fringe);
		if (face.hairStyle == 2) p.drawEllipse(QPointF(37.5, 17), 7, 6);
	} else {
		QPainterPath top;
		const double recede = person.age >= 58 && face.hairStyle == 2 ? 5 : 0;
		top.moveTo(23, 36);
		top.cubicTo(21, 10 + recede, 54, 10 + recede, 52, 36);
		top.cubicTo(50, 28, 44, 24 + recede, 37.5, 25 + recede);
		top.cubicTo(30, 24 + recede, 25, 28, 23, 36);
		p.drawPath(top);
	}
	// Features.
	const QColor eye(qRgb(46, 36, 34));
	p.setBrush(eye);
	p.drawEllipse(QPointF(32, 38.5), 1.5, 1.2);
	p.drawEllipse(QPointF(43, 38.5), 1.5, 1.2);
	p.setBrush(Qt::NoBrush);
	p.setPen(QPen(QColor(mixColours(hair, kDeepNavy, 0.3)), 1.1, Qt::SolidLine, Qt::RoundCap));
	p.drawLine(QPointF(29.5, 35), QPointF(34.5, 34.6));
	p.drawLine(QPointF(40.5, 34.6), QPointF(45.5, 35));
	p.setPen(QPen(QColor(mixColours(face.skin, qRgb(90, 50, 40), 0.4)), 0.9, Qt::SolidLine, Qt::RoundCap));
	p.drawLine(QPointF(37.5, 40), QPointF(36.6, 45));
	p.setPen(QPen(QColor(mixColours(face.skin, qRgb(150, 50, 50), 0.5)), 1.1, Qt::SolidLine, Qt::RoundCap));
	p.drawArc(QRectF(32.5, 44, 10, 5), 200 * 16, 140 * 16);
	if (face.glasses) {
		p.setPen(QPen(QColor(qRgb(50, 46, 52)), 0.8));
		p.drawRoundedRect(QRectF(28.5, 35.8, 7, 5.5), 1.5, 1.5);
		p.drawRoundedRect(QRectF(39.5, 35.8, 7, 5.5), 1.5, 1.5);
		p.drawLine(QPointF(35.5, 38), QPointF(39.5, 38));
	}
	p.end();
	return large;
}

// ---- Backgrounds ----

struct Background {
	const char* name;
	int width, height;
	double shapeLeft, shapeTop, shapeWidth, shapeHeight; // where the country's shape lies, as fractions
};

// The scenario's background pictures at the sizes their windows give them (or, where a window only
// places one, the size of the client area inside the skin's margins from that place).
const Background kBackgrounds[] = {
    {"ads", 745, 395, 0.58, 0.08, 0.4, 0.84},
    {"select-scenario", 526, 531, 0.3, 0.36, 0.66, 0.5},
    {"select-player", 594, 504, 0.5, 0.1, 0.48, 0.5},
    {"players-info", 578, 455, 0.52, 0.5, 0.46, 0.46},
    {"research", 630, 250, 0.62, 0.06, 0.36, 0.88},
    {"theme", 535, 180, 0.6, 0.06, 0.38, 0.88},
    {"crusaders", 357, 240, 0.52, 0.06, 0.46, 0.88},
    {"graph", 400, 300, 0.2, 0.18, 0.6, 0.64},
    {"main-lower-left", 227, 108, 0.3, 0.08, 0.4, 0.84},
};

// Quiet navy behind the windows' light labels: a gradient, a faint weave, the country's shape in
// a slightly lighter blue, and a thin band in the national colours along the foot.
QImage drawBackground(const Background& kind, const MapPartition& map, const FlagDesign& nation) {
	QImage image(kind.width, kind.height, QImage::Format_RGB32);
	for (int y = 0; y < kind.height; ++y)
		for (int x = 0; x < kind.width; ++x) {
			const double t = double(y) / kind.height;
			QRgb colour = mixColours(qRgb(18, 32, 78), qRgb(8, 14, 42), t);
			const int phase = (x + y) % 9, counter = (x - y + 900) % 18;
			const double shade = (phase == 0 ? 3.0 : 0.0) + (counter == 0 ? 2.0 : 0.0) + pixelNoise(x, y, 23) * 1.2;
			colour = qRgb(std::clamp(int(qRed(colour) + shade * 0.5), 0, 255),
			              std::clamp(int(qGreen(colour) + shade * 0.8), 0, 255),
			              std::clamp(int(qBlue(colour) + shade * 1.4), 0, 255));
			image.setPixel(x, y, colour);
		}
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing, true);
	p.setOpacity(0.55);
	drawShapeInto(p, countryShape(map, qRgb(34, 58, 116), qRgb(58, 90, 156)), landBounds(map),
	              QRectF(kind.shapeLeft * kind.width, kind.shapeTop * kind.height, kind.shapeWidth * kind.width,
	                     kind.shapeHeight * kind.height));
	p.setOpacity(1);
	const double stripe = std::max(2.0, kind.height / 90.0);
	const QRgb colours[] = {nation.field, nation.second, nation.third};
	for (int i = 0; i < 3; ++i)
		p.fillRect(QRectF(0, kind.height - (3 - i) * stripe, kind.width, stripe),
		           QColor(mixColours(colours[i], kNavy, 0.7)));
	return image;
}

// The winner's picture: a gold medal in a laurel wreath on ribbons in the national colours.
QImage drawWinner(const FlagDesign& nation) {
	const int width = 128, height = 256, scale = 4;
	QImage large(width * scale, height * scale, QImage::Format_RGB32);
	QPainter p(&large);
	p.setRenderHint(QPainter::Antialiasing, true);
	p.scale(scale, scale);
	QLinearGradient ground(0, 0, 0, height);
	ground.setColorAt(0, QColor(qRgb(22, 38, 92)));
	ground.setColorAt(1, QColor(qRgb(8, 14, 44)));
	p.fillRect(QRectF(0, 0, width, height), ground);
	p.setPen(QPen(QColor(kGold), 2));
	p.setBrush(Qt::NoBrush);
	p.drawRoundedRect(QRectF(3, 3, width - 6, height - 6), 10, 10);
	const QPointF centre(64, 104);
	// Ribbons hang from behind the medal.
	p.setPen(Qt::NoPen);
	const QRgb ribbons[] = {nation.field, nation.second, nation.third};
	for (int i = 0; i < 3; ++i) {
		p.setBrush(QColor(ribbons[i]));
		const double x = 40 + 16 * i;
		p.drawPolygon(QPolygonF({{x, 120}, {x + 16, 120}, {x + 16, 226}, {x + 8, 216}, {x, 226}}));
	}
	// The wreath: leaves along two arcs.
	const QColor leaf(qRgb(168, 178, 70)), leafDark(qRgb(110, 124, 40));
	for (int side : {-1, 1})
		for (int i = 0; i < 9; ++i) {
			const double angle = M_PI / 2 + side * (0.35 + i * 0.27);
			const QPointF at(centre.x() + 50 * std::cos(angle), centre.y() + 50 * std::sin(angle));
			p.save();
			p.translate(at);
			p.rotate(angle * 180 / M_PI + (side > 0 ? 60 : 120));
			p.setBrush(i % 2 ? leaf : leafDark);
			p.drawEllipse(QRectF(-9, -4, 18, 8));
			p.restore();
		}
	QRadialGradient gold(centre - QPointF(10, 12), 48);
	gold.setColorAt(0, QColor(qRgb(255, 240, 176)));
	gold.setColorAt(0.6, QColor(kGold));
	gold.setColorAt(1, QColor(qRgb(150, 96, 16)));
	p.setBrush(gold);
	p.setPen(QPen(QColor(qRgb(130, 82, 14)), 2));
	p.drawEllipse(centre, 36, 36);
	p.setPen(QPen(QColor(qRgb(255, 232, 150)), 1.5));
	p.setBrush(Qt::NoBrush);
	p.drawEllipse(centre, 29, 29);
	p.setPen(Qt::NoPen);
	p.setBrush(QColor(qRgb(255, 246, 206)));
	p.drawPolygon(star(centre, 22));
	p.end();
	return reduced(large, width, height);
}

// ---- One scenario ----

void drawScenario(const std::string& programFolder, const std::string& scenarioFolder) {
	const ScenarioArt art = readScenarioArt(scenarioFolder);
	const std::string out = programFolder + "/scenarios/" + art.folderName + "/";
	const MapPartition map = partitionMap(art.regions, kMapWidth, kMapHeight);

	std::vector<FlagDesign> flags;
	const FlagDesign nation = distinctFlag(art.countryName, flags);
	const std::vector<QRgb> land = landColours(map, int(art.regions.size()));
	writeBmp(out + "map.bmp", drawMap(map, land));
	writeBmp(out + "scenario.bmp", drawThumbnail(map, land, nation));

	const std::vector<Glyph> glyphs = glyphsForTopics(art.issues);
	for (int topic = 0; topic < 22; ++topic)
		writeBmp(out + "issue_images/issue" + std::to_string(topic) + ".bmp", drawTopicIcon(topic, glyphs[topic]));

	for (size_t r = 0; r < art.regions.size(); ++r) {
		const FlagDesign flag = distinctFlag(art.regions[r].name, flags);
		writeBmp(out + art.regions[r].flagFile, drawFlag(flag, kFlagWidth, kFlagHeight));
		writeBmp(out + "regions/state" + std::to_string(r) + ".bmp", drawFlag(flag, kFlagWidth, kFlagBoxHeight));
	}
	writeBmp(out + art.countryFlagFile, drawFlag(nation, kFlagWidth, kFlagHeight));
	writeBmp(out + "regions/national.bmp", drawFlag(nation, kFlagWidth, kFlagBoxHeight));

	for (const PartyArt& party : art.parties) {
		const QImage picture = drawPartyPicture(party);
		for (const std::string& file : party.pictureFiles)
			writeBmp(out + "parties/" + file, picture);
		for (const PortraitArt& person : party.candidates) {
			const QImage large = drawPortraitLarge(person, partyColour(party.colourName));
			QImage portrait = reduced(large, kLargePortraitWidth, kLargePortraitHeight);
			avoidWhite(portrait);
			writeBmp(out + "parties/candidates/" + person.largeFile, portrait);
			// The small portrait is the face, cut closer.
			const int scale = large.width() / kLargePortraitWidth;
			QImage small = reduced(large.copy(QRect(9 * scale, 12 * scale, 57 * scale, 57 * scale)), kSmallPortraitSize,
			                       kSmallPortraitSize);
			avoidWhite(small);
			writeBmp(out + "parties/candidates/" + person.smallFile, small);
		}
	}

	const std::string backgrounds = programFolder + "/graphics/scenario-specific/" + art.backgroundFolder + "/";
	for (const Background& kind : kBackgrounds)
		writeBmp(backgrounds + kind.name + ".bmp", drawBackground(kind, map, nation));
	writeBmp(backgrounds + "winner.bmp", drawWinner(nation));
}

} // namespace

int main(int argc, char** argv) {
	if (argc < 2) {
		std::fprintf(stderr, "usage: make_scenario_pictures <program folder> <scenario folder>...\n");
		return 2;
	}
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication application(argc, argv);
	const std::string programFolder = argv[1];
	std::string current;
	try {
		sansFamily = loadLiberationFont("LiberationSans-Bold.ttf");
		for (const char* colour : kPartyColourNames) {
			const std::string icons = programFolder + "/graphics/map_icons/";
			writeBmp(icons + "flag_president_" + colour + ".bmp", drawMapIcon(partyColour(colour), true));
			writeBmp(icons + "flag_veep_" + colour + ".bmp", drawMapIcon(partyColour(colour), false));
		}
		for (int i = 2; i < argc; ++i) {
			current = argv[i];
			drawScenario(programFolder, current);
		}
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_scenario_pictures: %s%s%s\n", current.c_str(), current.empty() ? "" : ": ",
		             error.what());
		return 1;
	}
	return 0;
}
