#pragma once
// Reading the generated content back for the tests: whole files, little-endian numbers, and the
// headers of bitmaps, cursors and wave files, checked field by field as Windows lays them out.

#include <cstdint>
#include <string>
#include <vector>

std::string programFile(const std::string& relativePath);
// The file's bytes; empty when it is missing.
std::string readBytes(const std::string& path);
uint32_t le16(const std::string& bytes, size_t at);
uint32_t le32(const std::string& bytes, size_t at);

struct Bitmap {
	int width = 0, height = 0;
	std::vector<uint32_t> pixels; // 0xRRGGBB, top row first
	uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
// Reads a 24-bit uncompressed bitmap; fails the running test and returns an empty one otherwise.
Bitmap readBitmap(const std::string& path);

// Checks a cursor file (ICONDIR type 2 with one 32-bit picture and its AND mask) and returns its
// width; fails the running test where the structure does not hold.
int checkCursor(const std::string& bytes, const std::string& name);

// Relative luminance of a 0xRRGGBB colour and the contrast ratio of two, as accessibility
// guidelines measure legibility.
double luminance(uint32_t rgb);
double contrast(uint32_t a, uint32_t b);
