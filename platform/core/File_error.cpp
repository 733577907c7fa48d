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

std::string quotedLine(std::string_view line) {
	std::string shown = withControlBytesShown(line.substr(0, std::min(line.size(), kQuotedLineLength)));
	if (line.size() > kQuotedLineLength) shown += "...";
	return shown;
}
