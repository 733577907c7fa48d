/*
 * Keeps a picture's pixels in a QImage behind Bitmap's private pointer and gives bounds-checked
 * access to them. Pictures made with a size start in blankImage, whose 32-bit format is what lets
 * setSize, pixel and setPixel treat a row as an array of QRgb. Copying and moving never hand over
 * the canvas, which stays with the Bitmap that made it.
 */
#include "platform/Graphics.h"

#include "platform/core/Text_encoding.h"
#include "platform/detail/Qt_bridge.h"

#include <algorithm>

namespace gui {

namespace detail {

QString toQString(const std::string& text) {
	return QString::fromStdString(cp1252ToUtf8(text));
}

std::string fromQString(const QString& text) {
	return utf8ToCp1252(text.toStdString());
}

QImage& imageOf(const Bitmap& bitmap) {
	return bitmap.impl().image;
}

// Negative sizes count as 0. 3780 dots per metre are 96 per inch (3780 x 0.0254 = 96.01).
QImage blankImage(int width, int height, Colour fill) {
	QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
	image.fill(toQRgb(fill));
	image.setDotsPerMeterX(3780);
	image.setDotsPerMeterY(3780);
	return image;
}

} // namespace detail

using detail::blankImage;
using detail::fromQRgb;
using detail::toQRgb;

// --- Bitmap ---

Bitmap::Bitmap() : d(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height, Colour fill) : d(std::make_unique<Impl>()) {
	d->image = blankImage(width, height, fill);
}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other) : d(std::make_unique<Impl>(*other.d)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
	if (this != &other) *d = *other.d;
	return *this;
}

// Only the images change places, so the source keeps a valid d and stays usable. Its canvas stays
// too, since a Canvas refers to one particular Bitmap.
Bitmap::Bitmap(Bitmap&& other) noexcept : d(std::make_unique<Impl>()) {
	std::swap(d->image, other.d->image);
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
	if (this != &other) std::swap(d->image, other.d->image);
	return *this;
}

int Bitmap::width() const {
	return d->image.width();
}
int Bitmap::height() const {
	return d->image.height();
}

void Bitmap::setSize(int width, int height) {
	if (width == this->width() && height == this->height()) return;
	QImage resized = blankImage(width, height, kWhite);
	// From 10 by 10 to 16 by 4, 4 rows of 10 pixels are copied and the 6 columns on the right stay
	// white.
	int w = std::min(width, this->width());
	int h = std::min(height, this->height());
	for (int y = 0; y < h; ++y)
		std::copy_n(reinterpret_cast<const QRgb*>(d->image.constScanLine(y)), w,
		            reinterpret_cast<QRgb*>(resized.scanLine(y)));
	d->image = std::move(resized);
}

Colour Bitmap::pixel(int x, int y) const {
	if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
	return fromQRgb(reinterpret_cast<const QRgb*>(d->image.constScanLine(y))[x]);
}

void Bitmap::setPixel(int x, int y, Colour colour) {
	if (x < 0 || y < 0 || x >= width() || y >= height()) return;
	reinterpret_cast<QRgb*>(d->image.scanLine(y))[x] = toQRgb(colour);
}

Canvas& Bitmap::canvas() {
	if (!ownCanvas) ownCanvas = std::make_unique<Canvas>(*this);
	return *ownCanvas;
}
} // namespace gui
