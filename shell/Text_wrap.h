#pragma once
// Word wrapping as the game's windows break their texts, shared with the candidate editor, whose
// platform dialog shows the scenario's descriptions broken as the game's platform window does.

#include "foundation/Line_list.h"
#include "platform/Graphics.h"

#include <cstddef>
#include <string>

// The lines the first limit characters of text make at width in the font. A line breaks after a
// blank when the next word would not fit, and keeps that blank; a word wider than the width is cut
// where it reaches the width. The look-ahead after a blank sees the whole next word, so that a
// typed-out text breaks where the full text will. Wrapping stops once it has made maxLines lines, for
// a caller that shows only the first few and whether more follow.
LineList wrapLines(const std::string& text, std::size_t limit, int width, const gui::Font& font,
                   std::size_t maxLines = std::size_t(-1));
