#pragma once
// Text put together from pieces in one string, sized once.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The pieces one after another. Where a short literal comes first, as in "(" + text + ")", the text
// is put together here rather than with +: GCC 12, inlining the + at -O2, takes the literal put in
// front of a string for a copy between places that may overlap and warns (GCC bug 105651), while
// appending to a string copies nothing in front.
inline std::string joinText(std::initializer_list<std::string_view> pieces) {
	size_t length = 0;
	for (std::string_view piece : pieces)
		length += piece.size();
	std::string text;
	text.reserve(length);
	for (std::string_view piece : pieces)
		text.append(piece);
	return text;
}
