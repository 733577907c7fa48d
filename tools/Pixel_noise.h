#pragma once
// Deterministic noise for the generated pictures: the same pixel and seed always give the same
// value, on every machine, so every build draws the same bytes.

#include <cstdint>

// A value in [-1, 1] for one pixel.
inline double pixelNoise(uint32_t x, uint32_t y, uint32_t seed) {
	uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	h ^= h >> 16;
	return (h & 0xFFFF) / 32767.5 - 1.0;
}
