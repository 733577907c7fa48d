#include "shell/Text_wrap.h"

#include <algorithm>

namespace {

// The word that follows the blank at index blank, up to the next blank or the end of the text.
std::string wordAfter(const std::string& text, size_t blank) {
	const size_t start = blank + 1;
	const size_t end = text.find(' ', start);
	return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

LineList wrapLines(const std::string& text, size_t limit, int width, const gui::Font& font, size_t maxLines) {
	LineList lines;
	std::string line;
	const gui::TextMeasurer measure(font);
	const size_t taken = std::min(limit, text.size());
	for (size_t i = 0; i < taken && lines.size() < maxLines; ++i) {
		const char c = text[i];
		// A word longer than the width is cut where it reaches it; a blank may hang over the edge.
		// The line with c, once measured and kept whole, needs no second measure.
		int lineWidth = -1;
		if (c != ' ' && !line.empty()) {
			const int widthWithC = measure.width(line + c);
			if (widthWithC > width) {
				lines.push_back(line);
				line.clear();
			} else {
				lineWidth = widthWithC;
			}
		}
		line += c;
		if (lineWidth < 0) lineWidth = measure.width(line);
		const int nextWordWidth = c == ' ' ? measure.width(wordAfter(text, i)) : 0;
		if (lineWidth > width || lineWidth + nextWordWidth > width || i + 1 == taken) {
			lines.push_back(line);
			line.clear();
		}
	}
	return lines;
}
