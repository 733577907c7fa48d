#include "platform/Graphics.h"

#include "platform/detail/Qt_bridge.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace gui {

using detail::brushPaintsNothing;
using detail::toQRgb;

namespace detail {

QFont toQFont(const Font& font) {
	std::string family = "Liberation Sans";
	if (font.name == "Times New Roman")
		family = "Liberation Serif";
	else if (font.name == "Lucida Console" || font.name == "Letter Gothic MT" || font.name == "Courier New")
		family = "Liberation Mono";
	QFont result(QString::fromStdString(family));
	// Points at 96 dots per inch, rounded as the old system did; a negative size is pixels already.
	int pixels = font.size >= 0 ? (font.size * 96 + 36) / 72 : -font.size;
	result.setPixelSize(std::max(1, pixels));
	result.setBold(font.bold);
	result.setItalic(font.italic);
	result.setUnderline(font.underline);
	result.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
	result.setHintingPreference(QFont::PreferFullHinting);
	result.setKerning(false);
	return result;
}

namespace {

// What drawing a text leaves on a picture, relative to the text cell's top-left: the runs of
// pixels it paints, row by row. Outlined labels draw the same text five times and every redraw
// draws the same labels again, so the shape is found once and then only painted.
struct TextStamp {
	struct Run {
		int y, first, last;
	};
	// False when the drawing could not be captured as whole pixels of the pen's colour; such a
	// text is drawn by Qt every time.
	bool usable = false;
	int width = 0;
	std::vector<Run> runs;
};

// A font made once with its measures, and the widths and shapes of the texts drawn in it.
struct MadeFont {
	explicit MadeFont(const QFont& made) : font(made), metrics(made) {
		// The cell height as the old system rounded it: the whole ascent plus descent, rounded up
		// once (Liberation Sans at 11 pixels gives 13, the height of the small dialog font it
		// stands in for).
		const QFontMetricsF exact(made);
		height = int(std::ceil(exact.ascent() + exact.descent() - 0.01));
	}
	QFont font;
	QFontMetrics metrics;
	int height = 0;
	std::unordered_map<std::string, int> widths;
	std::unordered_map<std::string, TextStamp> stamps;
};

// Enough for every text of a screen; a cache that grows past it starts again rather than keep
// the texts of screens long gone.
constexpr size_t kRememberedTexts = 4096;
constexpr size_t kRememberedFonts = 64;

// Name, size, bold, italic, underline: all that makes a font but its colour.
using FontKey = std::tuple<std::string, int, bool, bool, bool>;
using MadeFonts = std::map<FontKey, std::shared_ptr<MadeFont>>;

// Made on first use and dropped with the application: a font must not outlive the application
// whose font database made it, and one kept to the end of the process would be destroyed after it.
MadeFonts*& madeFontsSlot() {
	static MadeFonts* fonts = nullptr;
	return fonts;
}

void dropMadeFonts() {
	delete madeFontsSlot();
	madeFontsSlot() = nullptr;
}

// Shared, so that a measurer keeps its font when the cache starts again.
const std::shared_ptr<MadeFont>& madeFont(const Font& font) {
	ensureApplication();
	MadeFonts*& fonts = madeFontsSlot();
	if (!fonts) {
		fonts = new MadeFonts;
		qAddPostRoutine(dropMadeFonts);
	}
	FontKey key{font.name, font.size, font.bold, font.italic, font.underline};
	auto found = fonts->find(key);
	if (found != fonts->end()) return found->second;
	if (fonts->size() >= kRememberedFonts) fonts->clear();
	return fonts->emplace(std::move(key), std::make_shared<MadeFont>(toQFont(font))).first->second;
}

int widthIn(MadeFont& made, const std::string& text) {
	auto found = made.widths.find(text);
	if (found != made.widths.end()) return found->second;
	if (made.widths.size() >= kRememberedTexts) made.widths.clear();
	const int width = made.metrics.horizontalAdvance(toQString(text));
	made.widths.emplace(text, width);
	return width;
}

void drawTextWithQt(QImage& image, const MadeFont& made, int x, int y, const QString& line, Colour colour) {
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, false);
	painter.setRenderHint(QPainter::TextAntialiasing, false);
	painter.setFont(made.font);
	painter.setPen(toQColor(colour));
	painter.drawText(x, y + made.metrics.ascent(), line);
}

// Draws the text once in white on black, with room all round, and keeps what it painted. Only a
// drawing of whole white pixels that stays clear of the room's edges is kept as usable.
TextStamp makeStamp(MadeFont& made, const std::string& text) {
	TextStamp stamp;
	stamp.width = widthIn(made, text);
	// Tabs and line breaks are laid out by Qt from where the text starts; they stay with Qt.
	for (const char c : text)
		if (static_cast<unsigned char>(c) < 0x20) return stamp;
	const QString line = toQString(text);
	const QRect inked = made.metrics.boundingRect(line);
	const int room = made.height + 4;
	const int left = std::min(0, inked.left()) - room;
	const int right = std::max(stamp.width, inked.right() + 1) + room;
	const int top = std::min(0, made.metrics.ascent() + inked.top()) - room;
	const int bottom = std::max(made.height, made.metrics.ascent() + inked.bottom() + 1) + room;
	const int w = right - left, h = bottom - top;
	if (std::int64_t(w) * h > 4'000'000) return stamp;
	QImage image = blankImage(w, h, kBlack);
	drawTextWithQt(image, made, -left, -top, line, kWhite);
	const QRgb ink = toQRgb(kWhite), paper = toQRgb(kBlack);
	for (int sy = 0; sy < h; ++sy) {
		const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
		for (int sx = 0; sx < w; ++sx) {
			if (row[sx] == paper) continue;
			if (row[sx] != ink || sx == 0 || sy == 0 || sx == w - 1 || sy == h - 1) return stamp;
			int last = sx;
			while (last + 1 < w && row[last + 1] == ink)
				++last;
			stamp.runs.push_back({sy + top, sx + left, last + left});
			sx = last;
		}
	}
	stamp.usable = true;
	return stamp;
}

const TextStamp& stampIn(MadeFont& made, const std::string& text) {
	auto found = made.stamps.find(text);
	if (found != made.stamps.end()) return found->second;
	if (made.stamps.size() >= kRememberedTexts) made.stamps.clear();
	TextStamp stamp = makeStamp(made, text);
	return made.stamps.emplace(text, std::move(stamp)).first->second;
}

} // namespace

const QFont& madeQFont(const Font& font) {
	return madeFont(font)->font;
}

} // namespace detail

void Canvas::textOut(int x, int y, const std::string& text) {
	if (text.empty()) return;
	detail::MadeFont& made = *detail::madeFont(font);
	const detail::TextStamp& stamp = detail::stampIn(made, text);
	if (!brushPaintsNothing(brush)) fillRect({x, y, x + stamp.width, y + made.height});
	QImage& image = detail::imageOf(target);
	if (!stamp.usable) {
		detail::drawTextWithQt(image, made, x, y, detail::toQString(text), font.colour);
		return;
	}
	const int w = image.width(), h = image.height();
	const QRgb ink = toQRgb(font.colour);
	for (const detail::TextStamp::Run& run : stamp.runs) {
		const int row = y + run.y;
		if (row < 0 || row >= h) continue;
		const int first = std::max(0, x + run.first), last = std::min(w - 1, x + run.last);
		if (first > last) continue;
		QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
		std::fill(pixels + first, pixels + last + 1, ink);
	}
}

int Canvas::textWidth(const std::string& text) const {
	return gui::textWidth(font, text);
}
int Canvas::textHeight(const std::string& text) const {
	return gui::textHeight(font, text);
}

int textWidth(const Font& font, const std::string& text) {
	return detail::widthIn(*detail::madeFont(font), text);
}

int textHeight(const Font& font, const std::string&) {
	return detail::madeFont(font)->height;
}

struct TextMeasurer::Impl {
	explicit Impl(std::shared_ptr<detail::MadeFont> made) : made(std::move(made)) {}
	std::shared_ptr<detail::MadeFont> made;
};

TextMeasurer::TextMeasurer(const Font& font) : d(std::make_unique<Impl>(detail::madeFont(font))) {}
TextMeasurer::~TextMeasurer() = default;

int TextMeasurer::width(const std::string& text) const {
	return detail::widthIn(*d->made, text);
}

} // namespace gui
