/*
 * Converts between Windows-1252 bytes and Unicode, with a single code point as the middle step.
 * One table for the bytes 0x80 to 0x9F serves both directions: indexed by byte on the way out,
 * searched by value on the way in. The functions keep no state and throw no error of their own for
 * bad input, which is copied or replaced instead.
 */
#include "platform/core/Text_encoding.h"

#include <cstdint>

namespace {
// Code points of the bytes 0x80..0x9F in Windows-1252; 0 where the byte is unassigned.
const char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t byteToCodePoint(unsigned char byte) {
	if (byte >= 0x80 && byte < 0xA0) {
		char32_t mapped = kHighControls[byte - 0x80];
		// An unassigned byte keeps its own number as its code point, so 0x81 becomes U+0081.
		return mapped ? mapped : byte;
	}
	return byte;
}

char codePointToByte(char32_t codePoint) {
	if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint < 0x100)) return static_cast<char>(codePoint);
	// The table's zeros mark unassigned bytes and cannot match here, since code point 0 has
	// already returned above.
	for (int i = 0; i < 32; ++i)
		if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
	return '?';
}

void appendUtf8(std::string& out, char32_t cp) {
	if (cp < 0x80) {
		out += static_cast<char>(cp);
	} else if (cp < 0x800) {
		out += static_cast<char>(0xC0 | (cp >> 6));
		out += static_cast<char>(0x80 | (cp & 0x3F));
	} else if (cp < 0x10000) {
		// U+20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
		out += static_cast<char>(0xE0 | (cp >> 12));
		out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (cp & 0x3F));
	} else {
		out += static_cast<char>(0xF0 | (cp >> 18));
		out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (cp & 0x3F));
	}
}
} // namespace

std::string cp1252ToUtf8(const std::string& text) {
	std::string out;
	out.reserve(text.size());
	for (unsigned char byte : text)
		appendUtf8(out, byteToCodePoint(byte));
	return out;
}

std::string utf8ToCp1252(const std::string& text) {
	std::string out;
	out.reserve(text.size());
	size_t i = 0;
	while (i < text.size()) {
		unsigned char lead = static_cast<unsigned char>(text[i]);
		// The number of bytes that follow the lead, read from its high bits; -1 for a byte that
		// cannot begin a character.
		int extra = lead < 0x80           ? 0
		            : (lead >> 5) == 0x6  ? 1
		            : (lead >> 4) == 0xE  ? 2
		            : (lead >> 3) == 0x1E ? 3
		                                  : -1;
		// Checks that the whole sequence fits in the text before the loop below reads ahead.
		bool valid = extra >= 0 && i + extra < text.size();
		// The mask drops the length bits: 0x1F, 0x0F or 0x07 for one, two or three following
		// bytes. E2 82 AC starts as 2, grows to 0x82 and then 0x20AC, which is written as byte
		// 0x80.
		char32_t cp = valid ? (extra == 0 ? lead : lead & (0x3F >> extra)) : 0;
		for (int k = 1; valid && k <= extra; ++k) {
			unsigned char next = static_cast<unsigned char>(text[i + k]);
			valid = (next & 0xC0) == 0x80;
			cp = (cp << 6) | (next & 0x3F);
		}
		if (!valid) {
			// A stray byte is kept as it stands: old files often mix encodings.
			out += static_cast<char>(lead);
			// Moves on by one byte only, so the bytes after a broken lead are each tried as a new
			// start.
			++i;
			continue;
		}
		out += codePointToByte(cp);
		i += extra + 1;
	}
	return out;
}

std::string utf16ToCp1252(const std::string& bytes, bool bigEndian) {
	std::string out;
	// Takes whole pairs only; an odd last byte is dropped.
	for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
		auto b0 = static_cast<unsigned char>(bytes[i]);
		auto b1 = static_cast<unsigned char>(bytes[i + 1]);
		char32_t unit = bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0;
		if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
			// With the loop's own step this passes four bytes, so a pair gives one '?' rather than
			// two.
			i += 2; // a surrogate pair lies outside Windows-1252 anyway
			out += '?';
			continue;
		}
		out += codePointToByte(unit);
	}
	return out;
}
