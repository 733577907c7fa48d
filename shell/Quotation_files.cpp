#include "shell/Quotation_files.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <charconv>

namespace {

const std::string kEndOfQuotation = "@";

// The cleaned lines of a file, or nothing when it cannot be read.
bool readCleanLines(const std::string& path, LineList& lines) {
	try {
		lines = loadTextFile(resolvePath(path));
	} catch (const FileError&) {
		return false;
	}
	cleanUpLines(lines);
	return true;
}

// The stored index when it names one of count quotations, else 0.
int storedIndex(const LineList& numberLines, int count) {
	if (numberLines.empty()) return 0;
	const std::string& text = numberLines.front();
	int value = 0;
	const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc() || rest != text.data() + text.size()) return 0;
	return value >= 0 && value < count ? value : 0;
}

} // namespace

Quotation loadQuotation(const std::string& numberFile, const std::string& textFile) {
	Quotation quotation;
	LineList text;
	if (!readCleanLines(textFile, text)) return quotation;
	LineList numberLines;
	readCleanLines(numberFile, numberLines);

	const int count = int(std::count(text.begin(), text.end(), kEndOfQuotation));
	const int index = storedIndex(numberLines, count);

	LineList written(numberLines.empty() ? numberLines.begin() : numberLines.begin() + 1, numberLines.end());
	written.push_back(std::to_string(index < count - 1 ? index + 1 : 0));
	const std::string target = resolvePathForWriting(numberFile);
	std::string reason;
	quotation.indexWritten = saveTextFileSafely(target, written, &reason);
	if (!quotation.indexWritten) quotation.writeFailure = target + " (" + reason + ")";

	// Skip the quotations before it, then keep its lines up to its "@" (or the end of the file when
	// the last one lacks its "@").
	auto line = text.begin();
	for (int skipped = 0; skipped < index; ++skipped)
		line = std::find(line, text.end(), kEndOfQuotation) + 1;
	quotation.lines.assign(line, std::find(line, text.end(), kEndOfQuotation));
	return quotation;
}
