#include "platform/core/File_error.h"

#include <algorithm>

namespace {
std::string describe(const std::string& what, const std::string& file, int line) {
	std::string text;
	if (!file.empty()) text += file;
	if (line >= 0) text += (text.empty() ? "line " : ", line ") + std::to_string(line + 1);
	if (!text.empty()) text += ": ";
	return text + what;
}
} // namespace

FileError::FileError(const std::string& what, std::string file, int line)
    : std::runtime_error(describe(what, file, line)), fileName(std::move(file)), lineIndex(line),
      plainReason(what) {}

FileError FileError::withFile(const std::string& file) const {
	if (!fileName.empty()) return *this;
	return FileError(plainReason, file, lineIndex);
}

std::string withControlBytesShown(std::string_view text) {
	std::string shown;
	shown.reserve(text.size());
	for (const char byte : text) {
		const auto code = static_cast<unsigned char>(byte);
		if (code >= 0x20 && code != 0x7F) {
			shown += byte;
			continue;
		}
		switch (byte) {
		case '\0':
			shown += "\\0";
			break;
		case '\t':
			shown += "\\t";
			break;
		case '\r':
			shown += "\\r";
			break;
		case '\n':
			shown += "\\n";
			break;
		default: {
			const char* const digits = "0123456789ABCDEF";
			shown += "\\x";
			shown += digits[code >> 4];
			shown += digits[code & 0xF];
		}
		}
	}
	return shown;
}

namespace {

// The length of the UTF-8 character that starts at line[at] when the bytes there are one whole and
// valid (no overlong form, no surrogate, nothing past U+10FFFF), else 0.
size_t utf8CharacterLength(std::string_view line, size_t at) {
	const auto byte = [&line](size_t i) { return static_cast<unsigned char>(line[i]); };
	const unsigned char lead = byte(at);
	size_t length = 0;
	// The second byte's range, narrower than a follower's after a lead that could start a bad form.
	unsigned char low = 0x80, high = 0xBF;
	if (lead >= 0xC2 && lead <= 0xDF) {
		length = 2;
	} else if (lead >= 0xE0 && lead <= 0xEF) {
		length = 3;
		if (lead == 0xE0) low = 0xA0;
		if (lead == 0xED) high = 0x9F;
	} else if (lead >= 0xF0 && lead <= 0xF4) {
		length = 4;
		if (lead == 0xF0) low = 0x90;
		if (lead == 0xF4) high = 0x8F;
	} else {
		return 0;
	}
	if (at + length > line.size()) return 0;
	if (byte(at + 1) < low || byte(at + 1) > high) return 0;
	for (size_t i = 2; i < length; ++i)
		if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
	return length;
}

// Where a cut at most `most` bytes into the line falls: before a valid UTF-8 character the cut would
// split, so that a saved name in UTF-8 is never quoted as half a character. A high byte that starts
// no valid UTF-8 character is Windows-1252 text, a character of its own, and a cut may fall after it.
size_t wholeCharacterCut(std::string_view line, size_t most) {
	if (most >= line.size()) return line.size();
	for (size_t back = 1; back <= 3 && back <= most; ++back) {
		const size_t start = most - back;
		const size_t length = utf8CharacterLength(line, start);
		if (length > back) return start;
		// A character starts at an ASCII byte or a lead byte: none before it reaches past the cut.
		if (static_cast<unsigned char>(line[start]) < 0x80 || static_cast<unsigned char>(line[start]) > 0xBF) break;
	}
	return most;
}

} // namespace

std::string quotedLine(std::string_view line) {
	std::string shown = withControlBytesShown(line.substr(0, wholeCharacterCut(line, kQuotedLineLength)));
	if (line.size() > kQuotedLineLength) shown += "...";
	return shown;
}
