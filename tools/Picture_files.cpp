/*
 * Lays out bitmap and cursor files byte by byte in memory. The put functions only append, so the
 * order of the calls is the file layout, and the sizes written in a header must match what is
 * appended later. writeBmp hands its bytes to writeBinaryFile, while the cursor functions return
 * theirs to the caller. An animated cursor is built from whole results of cursorFileBytes nested
 * in RIFF chunks. Loading a font and mixing colours stand apart from this and share no state with
 * it.
 */
#include "tools/Picture_files.h"

#include <QFontDatabase>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Low byte first whatever the host's byte order: 0x1234 becomes 34 12. Bits above the low sixteen
// are dropped.
void putWord(std::vector<unsigned char>& out, unsigned value) {
	out.push_back(value & 0xFF);
	out.push_back((value >> 8) & 0xFF);
}

void putDword(std::vector<unsigned char>& out, unsigned value) {
	putWord(out, value & 0xFFFF);
	putWord(out, value >> 16);
}

// Copies exactly four characters without the terminator, so a shorter tag would be read past its
// end.
void putTag(std::vector<unsigned char>& out, const char* tag) {
	out.insert(out.end(), tag, tag + 4);
}

// The size field leaves out the padding byte that keeps the next chunk on an even offset: 5 bytes
// of data give a size of 5 but take 4 + 4 + 5 + 1 = 14 bytes.
void putChunk(std::vector<unsigned char>& out, const char* tag, const std::vector<unsigned char>& data) {
	putTag(out, tag);
	putDword(out, data.size());
	out.insert(out.end(), data.begin(), data.end());
	if (data.size() % 2) out.push_back(0);
}

} // namespace

void writeBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes) {
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
	// A failed open also ends up here, because write does nothing on a stream already in error.
	if (!file) throw std::runtime_error("Cannot write " + path);
}

void writeBmp(const std::string& path, const QImage& picture) {
	// One 32-bit QRgb per pixel, which the cast of the scan lines below relies on.
	const QImage image = picture.convertToFormat(QImage::Format_RGB32);
	const unsigned width = image.width(), height = image.height();
	// Rounds up to a multiple of four: a width of 5 needs 15 bytes and takes 16.
	const unsigned rowBytes = (width * 3 + 3) / 4 * 4;
	const unsigned pixelBytes = rowBytes * height;
	std::vector<unsigned char> out;
	out.reserve(54 + pixelBytes);
	// BITMAPFILEHEADER
	out.push_back('B');
	out.push_back('M');
	// The pixels start after 14 + 40 = 54 bytes of headers.
	putDword(out, 54 + pixelBytes);
	putDword(out, 0);
	putDword(out, 54);
	// BITMAPINFOHEADER: positive height = rows stored bottom-up; 96 dpi.
	putDword(out, 40);
	putDword(out, width);
	putDword(out, height);
	putWord(out, 1);
	putWord(out, 24);
	putDword(out, 0);
	putDword(out, pixelBytes);
	putDword(out, 3780);
	putDword(out, 3780);
	putDword(out, 0);
	putDword(out, 0);
	// y is signed so that it can reach -1 and end the loop.
	for (int y = int(height) - 1; y >= 0; --y) {
		const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
		for (unsigned x = 0; x < width; ++x) {
			out.push_back(qBlue(row[x]));
			out.push_back(qGreen(row[x]));
			out.push_back(qRed(row[x]));
		}
		for (unsigned pad = width * 3; pad < rowBytes; ++pad)
			out.push_back(0);
	}
	writeBinaryFile(path, out);
}

std::vector<unsigned char> cursorFileBytes(const QImage& picture, int hotspotX, int hotspotY) {
	const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
	const unsigned width = image.width(), height = image.height();
	// The directory entry has one byte for each side; 256 is stored as 0, which the format reads
	// as 256.
	if (width > 256 || height > 256) throw std::runtime_error("A cursor is at most 256 pixels square");
	// One bit per pixel, padded to 32 bits: a width of 48 needs 6 bytes and takes 8.
	const unsigned maskRowBytes = (width + 31) / 32 * 4;
	const unsigned imageBytes = 40 + width * height * 4 + maskRowBytes * height;
	std::vector<unsigned char> out;
	// ICONDIR: type 2 is a cursor.
	putWord(out, 0);
	putWord(out, 2);
	putWord(out, 1);
	// ICONDIRENTRY: a cursor keeps its hotspot where an icon keeps planes and bit count.
	out.push_back(width & 0xFF);
	out.push_back(height & 0xFF);
	out.push_back(0);
	out.push_back(0);
	putWord(out, hotspotX);
	putWord(out, hotspotY);
	putDword(out, imageBytes);
	putDword(out, 6 + 16);
	// The picture as a DIB whose height counts the colour rows and the mask rows together.
	putDword(out, 40);
	putDword(out, width);
	putDword(out, height * 2);
	putWord(out, 1);
	putWord(out, 32);
	putDword(out, 0);
	putDword(out, imageBytes - 40);
	putDword(out, 0);
	putDword(out, 0);
	putDword(out, 0);
	putDword(out, 0);
	for (int y = int(height) - 1; y >= 0; --y) {
		const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
		for (unsigned x = 0; x < width; ++x) {
			out.push_back(qBlue(row[x]));
			out.push_back(qGreen(row[x]));
			out.push_back(qRed(row[x]));
			out.push_back(qAlpha(row[x]));
		}
	}
	for (int y = int(height) - 1; y >= 0; --y) {
		const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
		std::vector<unsigned char> mask(maskRowBytes, 0);
		// The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1. Partly transparent pixels
		// stay 0 and rely on their alpha.
		for (unsigned x = 0; x < width; ++x)
			if (qAlpha(row[x]) == 0) mask[x / 8] |= 0x80 >> (x % 8);
		out.insert(out.end(), mask.begin(), mask.end());
	}
	return out;
}

std::vector<unsigned char> animatedCursorFileBytes(const std::vector<QImage>& frames, int hotspotX,
                                                   int hotspotY, int jiffies) {
	// Nine double words, 36 bytes with this size field itself. At least one frame is required, and
	// the first one's size is recorded for the whole animation.
	std::vector<unsigned char> header;
	putDword(header, 36);
	putDword(header, frames.size()); // frames
	putDword(header, frames.size()); // steps: each frame once, in order
	putDword(header, frames.front().width());
	putDword(header, frames.front().height());
	putDword(header, 32);
	putDword(header, 1);
	putDword(header, jiffies);
	putDword(header, 1); // the frames are cursor files, shown in stored order

	std::vector<unsigned char> frameList;
	// The list type is part of the data, so the LIST size counts it.
	putTag(frameList, "fram");
	for (const QImage& frame : frames)
		putChunk(frameList, "icon", cursorFileBytes(frame, hotspotX, hotspotY));

	std::vector<unsigned char> body;
	putTag(body, "ACON");
	putChunk(body, "anih", header);
	putChunk(body, "LIST", frameList);

	std::vector<unsigned char> out;
	putChunk(out, "RIFF", body);
	return out;
}

QString loadLiberationFont(const char* file) {
	const int id = QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/liberation/") + file);
	if (id < 0)
		throw std::runtime_error(std::string("Cannot load the font ") + file + " (package fonts-liberation)");
	return QFontDatabase::applicationFontFamilies(id).value(0);
}

QRgb mixColours(QRgb a, QRgb b, double t) {
	// Halves round away from zero: 10 to 20 at t = 0.25 gives 12.5, so 13. t is not clamped and
	// has to stay within 0..1. The result is opaque, whatever the alpha of a and b.
	auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
	return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}
