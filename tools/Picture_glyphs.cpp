/*
 * Chooses a symbol for each topic or party from word stems in its name and draws the symbols in a
 * single ink. Topics are handled as one list so that symbols repeat only when none is left, while
 * a party is judged by its name alone. To draw, drawGlyph prepares a transparent layer scaled to
 * 100 by 100 units, drawInUnits paints the shape there, and the finished layer is laid over the
 * target. Pen, brush and composition mode carry over from one drawing step to the next, so the
 * order of steps within a symbol matters.
 */
#include "tools/Picture_glyphs.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cctype>
#include <iterator>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Words = std::vector<std::pair<const char*, Glyph>>;

// Word stems, first match wins; names are compared in lower case.
const Words kIssueWords = {
    {"tax", Glyph::Coins},         {"budget", Glyph::Coins},      {"econom", Glyph::Coins},
    {"financ", Glyph::Coins},      {"debt", Glyph::Coins},        {"health", Glyph::Cross},
    {"hospital", Glyph::Cross},    {"medic", Glyph::Cross},       {"school", Glyph::Mortarboard},
    {"educat", Glyph::Mortarboard}, {"universit", Glyph::Mortarboard}, {"job", Glyph::Gear},
    {"employ", Glyph::Gear},       {"labour", Glyph::Gear},       {"labor", Glyph::Gear},
    {"industr", Glyph::Gear},      {"work", Glyph::Gear},         {"environment", Glyph::Leaf},
    {"climate", Glyph::Leaf},      {"conservation", Glyph::Leaf}, {"forest", Glyph::Leaf},
    {"defen", Glyph::Tower},       {"military", Glyph::Tower},    {"security", Glyph::Tower},
    {"polic", Glyph::Badge},       {"crime", Glyph::Badge},       {"justice", Glyph::Scales},
    {"law", Glyph::Scales},        {"right", Glyph::Scales},      {"hous", Glyph::House},
    {"rent", Glyph::House},        {"farm", Glyph::Wheat},        {"agri", Glyph::Wheat},
    {"rural", Glyph::Wheat},       {"fish", Glyph::Fish},         {"marine", Glyph::Fish},
    {"transport", Glyph::Wheel},   {"road", Glyph::Wheel},        {"rail", Glyph::Wheel},
    {"infrastructure", Glyph::Wheel}, {"pension", Glyph::Clock},  {"retire", Glyph::Clock},
    {"senior", Glyph::Clock},      {"elder", Glyph::Clock},       {"energy", Glyph::Bolt},
    {"power", Glyph::Bolt},        {"electric", Glyph::Bolt},     {"oil", Glyph::Bolt},
    {"trade", Glyph::Arrows},      {"export", Glyph::Arrows},     {"tariff", Glyph::Arrows},
    {"commerce", Glyph::Arrows},   {"culture", Glyph::Note},      {"art", Glyph::Note},
    {"heritage", Glyph::Note},     {"language", Glyph::Note},     {"autonom", Glyph::Flag},
    {"region", Glyph::Flag},       {"federal", Glyph::Flag},      {"devolution", Glyph::Flag},
    {"independ", Glyph::Flag},     {"sovereign", Glyph::Flag},    {"welfare", Glyph::Heart},
    {"social", Glyph::Heart},      {"family", Glyph::Heart},      {"child", Glyph::Heart},
    {"poverty", Glyph::Heart},     {"immigra", Glyph::Globe},     {"foreign", Glyph::Globe},
    {"border", Glyph::Globe},      {"international", Glyph::Globe}, {"tech", Glyph::Bulb},
    {"science", Glyph::Bulb},      {"research", Glyph::Bulb},     {"digital", Glyph::Bulb},
    {"innovation", Glyph::Bulb},   {"water", Glyph::Drop},        {"river", Glyph::Drop},
    {"tourism", Glyph::Sun},       {"sport", Glyph::Sun},         {"coast", Glyph::Wave},
    {"sea", Glyph::Wave},          {"port", Glyph::Wave},         {"ethic", Glyph::Scales},
    {"corruption", Glyph::Scales}, {"reform", Glyph::Scales},     {"democra", Glyph::Scales},
};

// Only the first matching row counts, and that is the order of this table, not of the words in the
// name: "Social Liberals" gets Flame, because "liberal" stands before "social".
const Words kPartyWords = {
    {"lantern", Glyph::Flame}, {"torch", Glyph::Flame},   {"liberal", Glyph::Flame},  {"free", Glyph::Flame},
    {"plough", Glyph::Wheat},  {"farm", Glyph::Wheat},    {"harvest", Glyph::Wheat},  {"agrar", Glyph::Wheat},
    {"rural", Glyph::Wheat},   {"tide", Glyph::Wave},     {"sea", Glyph::Wave},       {"coast", Glyph::Wave},
    {"wave", Glyph::Wave},     {"green", Glyph::Leaf},    {"ecolog", Glyph::Leaf},    {"labour", Glyph::Gear},
    {"worker", Glyph::Gear},   {"union", Glyph::Gear},    {"crown", Glyph::Crown},    {"conserv", Glyph::Crown},
    {"royal", Glyph::Crown},   {"social", Glyph::Heart},  {"people", Glyph::Heart},   {"first", Glyph::Flag},
    {"homeland", Glyph::Flag}, {"province", Glyph::Flag}, {"island", Glyph::Flag},    {"sun", Glyph::Sun},
    {"dawn", Glyph::Sun},      {"future", Glyph::Bulb},   {"progress", Glyph::Bulb},  {"justice", Glyph::Scales},
};

// Collects the symbol of each stem found anywhere in the name, in table order, possibly with
// repeats. "Transport" gives Wheel and then Wave, since it also contains "port". A name without a
// known stem gives an empty list.
std::vector<Glyph> matches(const Words& words, const std::string& name) {
	std::string lower;
	// The cast to unsigned char is needed because tolower is undefined for negative values, which
	// bytes outside ASCII can be where char is signed.
	for (char c : name)
		lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	std::vector<Glyph> found;
	for (const auto& [stem, glyph] : words)
		if (lower.find(stem) != std::string::npos) found.push_back(glyph);
	return found;
}

// The symbols in the order a topic without a fitting one takes them.
const Glyph kSpareGlyphs[] = {Glyph::Star,  Glyph::Sun,   Glyph::Globe, Glyph::Bulb,   Glyph::Drop,
                              Glyph::Scales, Glyph::Note, Glyph::Heart, Glyph::Flag,   Glyph::Arrows,
                              Glyph::Bolt,  Glyph::Clock, Glyph::Wheel, Glyph::Fish,   Glyph::Wheat,
                              Glyph::House, Glyph::Badge, Glyph::Leaf,  Glyph::Gear,   Glyph::Mortarboard,
                              Glyph::Cross, Glyph::Coins, Glyph::Wave,  Glyph::Flame,  Glyph::Tower};

// Alternates tips at the outer radius with notches at the inner one. The first tip points straight
// up, as y grows downwards; five points make ten corners, 36 degrees apart.
QPolygonF starPolygon(QPointF centre, double outer, double inner, int points) {
	QPolygonF star;
	for (int i = 0; i < 2 * points; ++i) {
		const double angle = -M_PI / 2 + i * M_PI / points;
		const double r = i % 2 ? inner : outer;
		star << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
	}
	return star;
}

// A closed outline of cubic curves: each segment gives its two control points and its end.
QPainterPath curves(QPointF start, std::initializer_list<std::array<QPointF, 3>> segments) {
	QPainterPath path;
	path.moveTo(start);
	for (const auto& [first, second, end] : segments)
		path.cubicTo(first, second, end);
	path.closeSubpath();
	return path;
}

// Cut-outs are cleared from the layer, so the tile below shows through them.
void cut(QPainter& p) {
	// The mode stays on until it is set back, and the colour no longer matters, only the shape.
	// Apart from ring, the symbols therefore do their cutting last.
	p.setCompositionMode(QPainter::CompositionMode_Clear);
}

// A round frame of the full box, open inside down to the given radius; drawing goes on over it.
void ring(QPainter& p, double inner) {
	// Uses the current brush and pen, so fill has to come first. An inner radius of 35 leaves a
	// band 9 units wide.
	p.drawEllipse(QPointF(50, 50), 44, 44);
	cut(p);
	p.drawEllipse(QPointF(50, 50), inner, inner);
	p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Clears the brush, so closed shapes become outlines; solid shapes after this need fill again.
void stroke(QPainter& p, const QColor& ink, double width) {
	p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
	p.setBrush(Qt::NoBrush);
}

// Without a pen the shapes keep their exact size instead of growing by half a line width.
void fill(QPainter& p, const QColor& ink) {
	p.setPen(Qt::NoPen);
	p.setBrush(ink);
}

// Coordinates run from 0 to 100 with y downwards, and the painter must already be scaled to them.
// Each symbol starts with solid ink and may change pen, brush and mode freely, since the painter
// is not used afterwards.
void drawInUnits(QPainter& p, Glyph glyph, const QColor& ink) {
	fill(p, ink);
	switch (glyph) {
	case Glyph::Crown:
		p.drawPolygon(QPolygonF({{14, 74}, {12, 30}, {32, 52}, {50, 20}, {68, 52}, {88, 30}, {86, 74}}));
		p.drawRoundedRect(QRectF(14, 78, 72, 11), 3, 3);
		// The balls sit 2 units above the three peaks, so they overlap them.
		for (QPointF tip : {QPointF(12, 28), QPointF(50, 18), QPointF(88, 28)})
			p.drawEllipse(tip, 6, 6);
		break;
	case Glyph::Shield: {
		p.drawPath(curves({50, 8}, {{{{62, 12}, {74, 17}, {86, 21}}}, {{{86, 56}, {72, 78}, {50, 92}}},
		                             {{{28, 78}, {14, 56}, {14, 21}}}}));
		cut(p);
		stroke(p, ink, 10);
		p.drawPolyline(QPolygonF({{32, 50}, {46, 64}, {70, 36}}));
		break;
	}
	case Glyph::Hourglass:
		p.drawRoundedRect(QRectF(18, 6, 64, 10), 3, 3);
		p.drawRoundedRect(QRectF(18, 84, 64, 10), 3, 3);
		// One outline for both bulbs, with a neck 8 units wide between x = 46 and 54.
		p.drawPolygon(QPolygonF({{26, 16}, {74, 16}, {54, 50}, {74, 84}, {26, 84}, {46, 50}}));
		cut(p);
		p.drawPolygon(QPolygonF({{36, 22}, {64, 22}, {50, 44}}));
		break;
	case Glyph::Book:
		p.drawPolygon(QPolygonF({{8, 22}, {47, 30}, {47, 88}, {8, 80}}));
		p.drawPolygon(QPolygonF({{53, 30}, {92, 22}, {92, 80}, {53, 88}}));
		cut(p);
		stroke(p, ink, 4);
		// The lines fall 5 units over 24, nearly the slope of the page edges, 8 over 39, and are
		// mirrored on the right page.
		for (int i = 0; i < 3; ++i) {
			p.drawLine(QPointF(16, 40 + 13 * i), QPointF(40, 45 + 13 * i));
			p.drawLine(QPointF(60, 45 + 13 * i), QPointF(84, 40 + 13 * i));
		}
		break;
	case Glyph::Coins:
		// Each ellipse is 20 high but only 17 above the last, so the stack has no gaps.
		for (int i = 0; i < 3; ++i)
			p.drawEllipse(QRectF(8, 70 - 17 * i, 50, 20));
		p.drawEllipse(QPointF(68, 36), 26, 26);
		cut(p);
		stroke(p, ink, 5);
		p.drawEllipse(QPointF(68, 36), 17, 17);
		// Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
		// Starting at 180 and spanning 180 gives the lower half, which marks the front edges of
		// the two lower coins.
		for (int i = 0; i < 2; ++i)
			p.drawArc(QRectF(8, 70 - 17 * i, 50, 20), 180 * 16, 180 * 16);
		break;
	case Glyph::Cross:
		p.drawRoundedRect(QRectF(37, 12, 26, 76), 5, 5);
		p.drawRoundedRect(QRectF(12, 37, 76, 26), 5, 5);
		break;
	case Glyph::Mortarboard:
		p.drawPolygon(QPolygonF({{50, 16}, {94, 38}, {50, 60}, {6, 38}}));
		p.drawPolygon(QPolygonF({{26, 50}, {50, 62}, {74, 50}, {74, 74}, {50, 84}, {26, 74}}));
		stroke(p, ink, 5);
		p.drawLine(QPointF(84, 43), QPointF(84, 70));
		// stroke has cleared the brush; without this the end of the tassel would be a hollow
		// circle.
		fill(p, ink);
		p.drawEllipse(QPointF(84, 74), 6, 6);
		break;
	case Glyph::Gear:
		// Moving the origin to the centre makes each tooth turn about it, and save and restore
		// keep the turns from adding up. The teeth reach inwards to radius 24, under the disc of
		// radius 32, so they join it.
		for (int i = 0; i < 8; ++i) {
			p.save();
			p.translate(50, 50);
			p.rotate(i * 45);
			p.drawRoundedRect(QRectF(-9, -46, 18, 22), 3, 3);
			p.restore();
		}
		p.drawEllipse(QPointF(50, 50), 32, 32);
		cut(p);
		p.drawEllipse(QPointF(50, 50), 13, 13);
		break;
	case Glyph::Leaf: {
		p.drawPath(curves({14, 86}, {{{{10, 36}, {44, 12}, {90, 10}}}, {{{90, 56}, {66, 86}, {14, 86}}}}));
		cut(p);
		stroke(p, ink, 5);
		p.drawLine(QPointF(22, 78), QPointF(74, 26));
		break;
	}
	case Glyph::Badge:
		ring(p, 35);
		fill(p, ink);
		// A five-pointed star reaches less far down than up: 30 above its centre but about 24
		// below. With the centre at 53 it spans about 23 to 77, the middle of the ring.
		p.drawPolygon(starPolygon({50, 53}, 30, 12, 5));
		break;
	case Glyph::House:
		p.drawPolygon(QPolygonF({{50, 10}, {94, 50}, {80, 50}, {80, 90}, {20, 90}, {20, 50}, {6, 50}}));
		cut(p);
		p.drawRect(QRectF(41, 62, 18, 28));
		break;
	case Glyph::Wheat:
		stroke(p, ink, 6);
		p.drawLine(QPointF(50, 92), QPointF(50, 24));
		fill(p, ink);
		for (int i = 0; i < 4; ++i)
			for (int side : {-1, 1}) {
				p.save();
				p.translate(50 + side * 11, 30 + 15 * i);
				p.rotate(side * 32);
				p.drawEllipse(QRectF(-6, -12, 12, 24));
				p.restore();
			}
		p.drawEllipse(QRectF(44, 4, 12, 24));
		break;
	case Glyph::Fish:
		p.drawEllipse(QRectF(8, 28, 66, 44));
		// The tail begins at x = 66, inside the body that ends at 74, so the two join.
		p.drawPolygon(QPolygonF({{66, 50}, {94, 26}, {94, 74}}));
		cut(p);
		p.drawEllipse(QPointF(26, 45), 5, 5);
		break;
	case Glyph::Wheel:
		ring(p, 33);
		stroke(p, ink, 7);
		// Three full diameters, 60 degrees apart, make six spokes. Their ends at radius 34 reach
		// into the rim, which starts at 33.
		for (int i = 0; i < 3; ++i) {
			const double a = i * M_PI / 3;
			p.drawLine(QPointF(50 + 34 * std::cos(a), 50 + 34 * std::sin(a)),
			           QPointF(50 - 34 * std::cos(a), 50 - 34 * std::sin(a)));
		}
		fill(p, ink);
		p.drawEllipse(QPointF(50, 50), 11, 11);
		break;
	case Glyph::Clock:
		ring(p, 35);
		stroke(p, ink, 8);
		p.drawLine(QPointF(50, 50), QPointF(50, 24));
		p.drawLine(QPointF(50, 50), QPointF(70, 60));
		break;
	case Glyph::Bolt:
		p.drawPolygon(QPolygonF({{60, 6}, {20, 56}, {46, 56}, {36, 94}, {80, 40}, {54, 40}, {66, 6}}));
		break;
	case Glyph::Arrows:
		p.drawRect(QRectF(10, 26, 52, 14));
		p.drawPolygon(QPolygonF({{60, 14}, {90, 33}, {60, 52}}));
		p.drawRect(QRectF(38, 60, 52, 14));
		p.drawPolygon(QPolygonF({{40, 48}, {10, 67}, {40, 86}}));
		break;
	case Glyph::Note:
		// The tilt is for the note head only; the stems and the beam below use untilted
		// coordinates again.
		p.save();
		p.translate(24, 76);
		p.rotate(-20);
		p.drawEllipse(QRectF(-15, -10, 30, 20));
		p.restore();
		p.save();
		p.translate(70, 68);
		p.rotate(-20);
		p.drawEllipse(QRectF(-15, -10, 30, 20));
		p.restore();
		p.drawRect(QRectF(32, 22, 8, 54));
		p.drawRect(QRectF(78, 14, 8, 54));
		p.drawPolygon(QPolygonF({{32, 20}, {86, 10}, {86, 26}, {32, 36}}));
		break;
	case Glyph::Flag: {
		p.drawRoundedRect(QRectF(14, 8, 8, 86), 3, 3);
		// The cloth starts at x = 22, the right edge of the pole.
		p.drawPath(curves({22, 14}, {{{{42, 4}, {60, 24}, {88, 14}}}, {{{88, 27}, {88, 41}, {88, 54}}},
		                             {{{60, 64}, {42, 44}, {22, 54}}}}));
		break;
	}
	case Glyph::Heart: {
		p.drawPath(curves({50, 88}, {{{{8, 58}, {6, 20}, {30, 16}}}, {{{41, 14}, {48, 22}, {50, 30}}},
		                             {{{52, 22}, {59, 14}, {70, 16}}}, {{{94, 20}, {92, 58}, {50, 88}}}}));
		break;
	}
	case Glyph::Globe:
		p.drawEllipse(QPointF(50, 50), 44, 44);
		cut(p);
		stroke(p, ink, 5);
		p.drawEllipse(QRectF(32, 8, 36, 84));
		// The equator runs from edge to edge of the disc, while the other two lines stop just
		// inside it: at y = 30 the disc begins at about x = 11.
		p.drawLine(QPointF(6, 50), QPointF(94, 50));
		p.drawLine(QPointF(14, 30), QPointF(86, 30));
		p.drawLine(QPointF(14, 70), QPointF(86, 70));
		break;
	case Glyph::Bulb:
		p.drawEllipse(QPointF(50, 38), 30, 30);
		p.drawRect(QRectF(36, 60, 28, 10));
		p.drawRoundedRect(QRectF(36, 73, 28, 8), 3, 3);
		p.drawRoundedRect(QRectF(42, 84, 16, 8), 3, 3);
		cut(p);
		stroke(p, ink, 5);
		p.drawPolyline(QPolygonF({{40, 58}, {40, 40}, {50, 48}, {60, 40}, {60, 58}}));
		break;
	case Glyph::Drop: {
		p.drawPath(curves({50, 6}, {{{{36, 32}, {18, 48}, {18, 64}}}, {{{18, 82}, {32, 94}, {50, 94}}},
		                            {{{68, 94}, {82, 82}, {82, 64}}}, {{{82, 48}, {64, 32}, {50, 6}}}}));
		cut(p);
		stroke(p, ink, 5);
		// From 180 degrees over 90 is the lower left quarter, a highlight along the side of the
		// drop.
		p.drawArc(QRectF(30, 50, 32, 32), 180 * 16, 90 * 16);
		break;
	}
	case Glyph::Sun:
		p.drawEllipse(QPointF(50, 50), 22, 22);
		for (int i = 0; i < 8; ++i) {
			p.save();
			p.translate(50, 50);
			p.rotate(i * 45);
			// The rays end at radius 30 and the disc at 22, so unlike the gear's teeth they stand
			// clear of it.
			p.drawRoundedRect(QRectF(-5, -46, 10, 16), 4, 4);
			p.restore();
		}
		break;
	case Glyph::Flame: {
		p.drawPath(curves({52, 6}, {{{{68, 28}, {82, 44}, {80, 64}}}, {{{78, 82}, {66, 94}, {50, 94}}},
		                            {{{34, 94}, {20, 82}, {20, 64}}}, {{{20, 48}, {32, 38}, {38, 24}}},
		                            {{{44, 38}, {48, 42}, {52, 44}}}, {{{56, 32}, {56, 20}, {52, 6}}}}));
		cut(p);
		// The inner flame is cleared as a filled shape, with the brush still set from the start.
		p.drawPath(curves({50, 56}, {{{{58, 66}, {62, 72}, {62, 78}}}, {{{62, 86}, {56, 90}, {50, 90}}},
		                             {{{44, 90}, {38, 86}, {38, 78}}}, {{{38, 72}, {42, 66}, {50, 56}}}}));
		break;
	}
	case Glyph::Wave:
		stroke(p, ink, 10);
		for (double y : {34.0, 64.0}) {
			QPainterPath wave;
			wave.moveTo(8, y);
			for (int i = 0; i < 4; ++i)
				wave.quadTo(8 + 21 * i + 10.5, y + (i % 2 ? 14 : -14), 8 + 21 * (i + 1), y);
			p.drawPath(wave);
		}
		break;
	case Glyph::Scales:
		p.drawRect(QRectF(46, 14, 8, 70));
		p.drawRoundedRect(QRectF(26, 84, 48, 9), 3, 3);
		p.drawRect(QRectF(10, 20, 80, 7));
		// The chords are lower halves with their flat side at y = 52, where the strings drawn
		// below end.
		p.drawChord(QRectF(6, 38, 32, 28), 180 * 16, 180 * 16);
		p.drawChord(QRectF(62, 38, 32, 28), 180 * 16, 180 * 16);
		stroke(p, ink, 3);
		p.drawPolyline(QPolygonF({{8, 52}, {22, 26}, {36, 52}}));
		p.drawPolyline(QPolygonF({{64, 52}, {78, 26}, {92, 52}}));
		break;
	case Glyph::Star:
		p.drawPolygon(starPolygon({50, 54}, 46, 19, 5));
		break;
	case Glyph::Tower:
		p.drawRect(QRectF(22, 30, 56, 62));
		// The battlements, 14 wide and 25 apart, run from x = 18 to 82, the same as the ledge
		// beneath them.
		for (int i = 0; i < 3; ++i)
			p.drawRect(QRectF(18 + 25 * i, 10, 14, 22));
		p.drawRect(QRectF(18, 26, 64, 8));
		cut(p);
		// The upper half of the ellipse ends at y = 74, where the rectangle starts, so together
		// they form an arched gate.
		p.drawChord(QRectF(40, 62, 20, 24), 0, 180 * 16);
		p.drawRect(QRectF(40, 74, 20, 18));
		p.drawRect(QRectF(46, 42, 8, 12));
		break;
	}
}

} // namespace

// The first four symbols are fixed, and one follows for each issue in order, so issue i is at
// index 4 + i. Earlier issues choose first: with "Taxes" and then "Budget", the first takes Coins
// and the second, finding it taken, gets Star, the first spare.
std::vector<Glyph> glyphsForTopics(const std::vector<std::string>& issues) {
	std::vector<Glyph> chosen = {Glyph::Crown, Glyph::Shield, Glyph::Hourglass, Glyph::Book};
	auto taken = [&chosen](Glyph glyph) { return std::find(chosen.begin(), chosen.end(), glyph) != chosen.end(); };
	for (const std::string& issue : issues) {
		std::vector<Glyph> candidates = matches(kIssueWords, issue);
		// Fitting symbols come before the spares, so a spare is used only when each fitting one is
		// taken.
		candidates.insert(candidates.end(), std::begin(kSpareGlyphs), std::end(kSpareGlyphs));
		const auto free = std::find_if(candidates.begin(), candidates.end(), [&](Glyph g) { return !taken(g); });
		// The 25 spares include each symbol of the issue table and none of the fixed four, so 25
		// issues get different symbols; from the 26th on Star repeats.
		chosen.push_back(free != candidates.end() ? *free : Glyph::Star);
	}
	return chosen;
}

Glyph glyphForParty(const std::string& name) {
	const std::vector<Glyph> found = matches(kPartyWords, name);
	return found.empty() ? Glyph::Star : found.front();
}

void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& ink) {
	// Only the width counts, so the box is expected to be square. A fractional width is rounded
	// up, and the layer is drawn at that size without scaling.
	const int size = int(std::ceil(box.width()));
	// A layer of its own confines the clearing of cut-outs to the symbol; directly on the target
	// it would erase the background too.
	QImage layer(size, size, QImage::Format_ARGB32_Premultiplied);
	layer.fill(Qt::transparent);
	{
		// The inner block ends this painter before the layer is drawn onto the target.
		QPainter p(&layer);
		p.setRenderHint(QPainter::Antialiasing, true);
		// A 48-pixel layer has 0.48 pixels per unit, so the centre (50, 50) falls on pixel 24.
		p.scale(size / 100.0, size / 100.0);
		drawInUnits(p, glyph, ink);
	}
	painter.drawImage(box.topLeft(), layer);
}
