#include "shell/Quotation_files.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <charconv>
#include <string_view>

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

// The whole number the number file begins with, or -1 when it holds none that can name a quotation.
int storedNumber(const LineList& numberLines) {
	if (numberLines.empty()) return -1;
	const std::string& text = numberLines.front();
	int value = 0;
	const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc() || rest != text.data() + text.size()) return -1;
	return value;
}

// Adds a cleaned line to a quotation's lines within the bounds of what the start window shows.
void keepShownLine(LineList& lines, std::string_view line) {
	if (lines.size() < kQuotationShownLines) lines.emplace_back(line.substr(0, kQuotationShownLineLength));
}

} // namespace

Quotation loadQuotation(const std::string& numberFile, const std::string& textFile) {
	Quotation quotation;
	std::string text;
	try {
		text = loadTextFileText(resolvePath(textFile));
	} catch (const FileError&) {
		return quotation;
	}
	LineList numberLines;
	readCleanLines(numberFile, numberLines);
	const int stored = storedNumber(numberLines);

	// One walk over the file counts the quotations and keeps, within what the window shows, the
	// lines of the one stored and of the first, which stands in when the stored one is not there. A
	// quotation runs to its "@", the last one to the end of the file when it lacks its "@".
	int count = 0;
	LineList first, chosen;
	forEachLineOf(text, [&](std::string_view raw) {
		const std::string_view line = cleanedLine(raw);
		if (line.empty()) return;
		if (line == kEndOfQuotation) {
			++count;
			return;
		}
		if (count == 0) keepShownLine(first, line);
		if (count == stored && stored > 0) keepShownLine(chosen, line);
	});
	const int index = stored >= 0 && stored < count ? stored : 0;

	LineList written(numberLines.empty() ? numberLines.begin() : numberLines.begin() + 1, numberLines.end());
	written.push_back(std::to_string(index < count - 1 ? index + 1 : 0));
	std::string reason, target;
	quotation.indexWritten = saveTextFileSafely(numberFile, written, &reason, &target);
	if (!quotation.indexWritten) quotation.writeFailure = target + " (" + reason + ")";

	quotation.lines = std::move(index == 0 ? first : chosen);
	return quotation;
}
