#pragma once
// The small symbols of the topic icons and party pictures: each drawn in one ink, filling a
// square box, bold enough to read at 32 pixels.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <string>
#include <vector>

enum class Glyph {
	Crown, Shield, Hourglass, Book, Coins, Cross, Mortarboard, Gear, Leaf, Badge, House, Wheat, Fish, Wheel,
	Clock, Bolt, Arrows, Note, Flag, Heart, Globe, Bulb, Drop, Sun, Flame, Wave, Star, Scales, Tower
};

// The symbols of the 22 topics: the four leader attributes' own, then for each issue the first
// symbol its name suggests that no earlier topic took, else the first free one, so that no two
// topics of a scenario look alike.
std::vector<Glyph> glyphsForTopics(const std::vector<std::string>& issues);
// The symbol a party's name suggests; Star when nothing fits.
Glyph glyphForParty(const std::string& name);

// Draws the symbol filling box (a square), antialiased, in ink.
void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& ink);
