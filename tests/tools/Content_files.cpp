/*
 * Loads generated files whole into byte strings and decodes them by offset, so tests can check
 * headers and pixels field by field. readBytes supplies the string, le16 and le32 take numbers out
 * of it, and readBitmap and checkCursor are built on those two. A wrong header field is recorded
 * as a failure and reading goes on, while a file too short for what its header claims ends it
 * early with an empty bitmap or a width of 0. luminance and contrast work on the 0xRRGGBB values
 * that readBitmap yields.
 */
#include "tests/tools/Content_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

std::string programFile(const std::string& relativePath) {
	return std::string(ZELK_PROGRAM_DIR) + "/" + relativePath;
}

std::string readBytes(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t le16(const std::string& bytes, size_t at) {
	// The casts keep a signed char from spreading its sign bit: byte 0xFF must count as 255. at()
	// throws past the end, so a field outside the bytes is never read.
	return uint32_t(uint8_t(bytes.at(at))) | uint32_t(uint8_t(bytes.at(at + 1))) << 8;
}

uint32_t le32(const std::string& bytes, size_t at) {
	return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

Bitmap readBitmap(const std::string& path) {
	const std::string bytes = readBytes(path);
	Bitmap bitmap;
	if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) {
		ADD_FAILURE() << path << " is missing or not a bitmap";
		return bitmap;
	}
	const int width = int32_t(le32(bytes, 18)), height = int32_t(le32(bytes, 22));
	// Rows are padded to a multiple of 4 bytes: 17 pixels take 51 bytes, stored as 52.
	const size_t offset = le32(bytes, 10), rowBytes = size_t(width * 3 + 3) / 4 * 4;
	EXPECT_EQ(le32(bytes, 2), bytes.size()) << path;
	EXPECT_EQ(le32(bytes, 14), 40u) << path;
	EXPECT_EQ(le16(bytes, 26), 1u) << path;
	EXPECT_EQ(le16(bytes, 28), 24u) << path;
	EXPECT_EQ(le32(bytes, 30), 0u) << path << " is compressed";
	// A negative height would mean rows stored top first; it is refused, because the loop below
	// counts on bottom-up rows.
	if (width <= 0 || height <= 0 || offset + rowBytes * height > bytes.size()) {
		ADD_FAILURE() << path << " has no room for its " << width << " x " << height << " pixels";
		return bitmap;
	}
	bitmap.width = width;
	bitmap.height = height;
	bitmap.pixels.resize(size_t(width) * height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			// The file's last row is the picture's top one, and each pixel is stored blue, green,
			// red.
			const size_t at = offset + size_t(height - 1 - y) * rowBytes + size_t(x) * 3;
			bitmap.pixels[size_t(y) * width + x] = uint32_t(uint8_t(bytes[at + 2])) << 16 |
			                                       uint32_t(uint8_t(bytes[at + 1])) << 8 | uint8_t(bytes[at]);
		}
	return bitmap;
}

int checkCursor(const std::string& bytes, const std::string& name) {
	if (bytes.size() < 6 + 16 + 40) {
		ADD_FAILURE() << name << " is too short for a cursor";
		return 0;
	}
	EXPECT_EQ(le16(bytes, 0), 0u) << name;
	EXPECT_EQ(le16(bytes, 2), 2u) << name << " is not a cursor";
	EXPECT_EQ(le16(bytes, 4), 1u) << name;
	// One byte cannot hold 256, so the format writes it as 0.
	const int width = uint8_t(bytes[6]) ? uint8_t(bytes[6]) : 256,
	          height = uint8_t(bytes[7]) ? uint8_t(bytes[7]) : 256;
	const uint32_t hotspotX = le16(bytes, 10), hotspotY = le16(bytes, 12);
	const uint32_t size = le32(bytes, 14), offset = le32(bytes, 18);
	EXPECT_LT(hotspotX, uint32_t(width)) << name;
	EXPECT_LT(hotspotY, uint32_t(height)) << name;
	if (size_t(offset) + size > bytes.size() || size < 40) {
		ADD_FAILURE() << name << ": the picture lies outside the file";
		return 0;
	}
	EXPECT_EQ(le32(bytes, offset), 40u) << name;
	EXPECT_EQ(int(le32(bytes, offset + 4)), width) << name;
	EXPECT_EQ(int(le32(bytes, offset + 8)), height * 2) << name << ": colour and mask rows together";
	EXPECT_EQ(le16(bytes, offset + 14), 32u) << name;
	// The mask has one bit per pixel, with rows padded to 32 bits: 32 pixels take 4 bytes, 33 take
	// 8.
	const size_t maskRow = size_t(width + 31) / 32 * 4;
	const size_t colour = offset + 40, mask = colour + size_t(width) * height * 4;
	EXPECT_EQ(40 + size_t(width) * height * 4 + maskRow * height, size_t(size)) << name;
	// The expectation above only records a mismatch; this return keeps the unchecked indexing
	// below inside the bytes.
	if (mask + maskRow * height > bytes.size()) return 0;
	int opaque = 0, disagreements = 0;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			const bool transparent = uint8_t(bytes[colour + (size_t(y) * width + x) * 4 + 3]) == 0;
			// The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the row's second byte.
			// Colour and mask rows run in the same order, so neither needs flipping.
			const bool masked = uint8_t(bytes[mask + size_t(y) * maskRow + x / 8]) & (0x80 >> (x % 8));
			opaque += !transparent;
			disagreements += transparent != masked;
		}
	EXPECT_GT(opaque, 20) << name << " draws almost nothing";
	EXPECT_EQ(disagreements, 0) << name << ": the AND mask must cover exactly the transparent pixels";
	return width;
}

double luminance(uint32_t rgb) {
	auto linear = [](uint32_t channel) {
		const double c = channel / 255.0;
		return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
	};
	return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

double contrast(uint32_t a, uint32_t b) {
	const double la = luminance(a), lb = luminance(b);
	// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, equal
	// colours give 1, and the added 0.05 keeps black from dividing by zero.
	return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
