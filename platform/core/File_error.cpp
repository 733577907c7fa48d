#include "platform/core/File_error.h"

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
