#pragma once
// Conversions between our plain types and Qt's, for the layer's own .cpp files only: no public
// header of the layer includes this.

#include "platform/Graphics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <string>

namespace gui {

struct Bitmap::Impl {
	QImage image;
};

} // namespace gui

namespace gui::detail {

// Makes sure a QApplication exists (tests create none of their own) and that the layer's
// start-up work has been done once.
void ensureApplication();

inline QRgb toQRgb(Colour colour) {
	return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
inline Colour fromQRgb(QRgb rgb) {
	return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}
inline QColor toQColor(Colour colour) {
	return QColor::fromRgb(toQRgb(colour));
}

// Text crosses into Qt as Windows-1252 bytes on our side, Unicode on Qt's.
QString toQString(const std::string& text);
std::string fromQString(const QString& text);

// The free font that stands in for a Windows font name, at 96 dots per inch, never antialiased.
QFont toQFont(const Font& font);
// The same font, made once and kept while the application lives.
const QFont& madeQFont(const Font& font);

QImage& imageOf(const Bitmap& bitmap);

// A picture of that size in one colour, at 96 dots per inch, so that nothing Qt derives from it
// scales our fonts.
QImage blankImage(int width, int height, Colour fill);

inline bool brushPaintsNothing(const Brush& brush) {
	return !brush.pattern && brush.style == BrushStyle::Clear;
}

} // namespace gui::detail
