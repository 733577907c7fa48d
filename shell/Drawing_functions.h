#pragma once
// The drawing and text functions the windows share: the game's date text, centring, placeholder
// shapes, bars, word wrapping with paged display, fitting text to a width, scaling a picture,
// shadowed and typewriter text and the bracketed rating bar. They hold no state.

#include "foundation/Line_list.h"
#include "platform/Form.h"
#include "platform/Graphics.h"

#include <array>
#include <string>

namespace gui {
class Timer;
}

// "Tuesday, March 4th, 2008" for weekday 3 (1 Sunday .. 7 Saturday), "March 4th, 2008" for any
// other weekday value. The date is a campaign day count (Calendar.h).
std::string formatDate(int weekday, double date);
// "Sunday" .. "Saturday" for weekday 1 .. 7, "" for any other value.
std::string weekdayName(int weekday);

void centreHorizontally(gui::Placeholder& control, const gui::Form& window);

// A shape placeholder as the windows draw it: the canvas takes its brush and pen and keeps them.
void drawShape(gui::Canvas& canvas, const gui::Placeholder& shape);

// A progress bar of two placeholders: the bar's width shows value of steps within the frame.
void setBarWidth(gui::Placeholder& bar, const gui::Placeholder& frame, int steps, int value);

// Breaks text into lines no wider than width in the font, appended to lines. Lines break after a
// blank when the next word would not fit, and keep that blank; a word wider than the width is cut
// where it reaches the width. The canvas's font is left as it was.
void wrapText(const std::string& text, LineList& lines, int width, const std::string& fontName, int fontSize,
              gui::Canvas& canvas);
// Draws page (0-based) of lines into the rectangle, each line centred when asked. A rectangle lower
// than one line holds the whole text as its one page.
void drawPagedText(const LineList& lines, gui::Canvas& canvas, int left, int top, int width, int height,
                   const std::string& fontName, int fontSize, gui::Colour fontColour, bool centred, int page);
int countTextPages(const LineList& lines, gui::Canvas& canvas, int height, const std::string& fontName,
                   int fontSize);

// The picture in the file, or an empty one when it cannot be read: for the pictures a window only
// shows (portraits, party pictures, backgrounds), whose absence spoils a look but not a choice.
gui::Bitmap loadPictureOrBlank(const std::string& path);

// A colour given as red, green and blue (0..255 each), as the model gives its colours.
gui::Colour colourOfRgb(const std::array<int, 3>& rgb);

// Scales the picture into width by height and gives it that size.
void stretchBitmap(gui::Bitmap& bitmap, int width, int height);

// The text, or when it is wider than maxWidth, as much of it as fits together with the suffix.
// Measured in the whole font the text is drawn in: a bold label is wider than its regular weight.
std::string fitTextToWidth(const std::string& text, const std::string& suffix, int maxWidth, const gui::Font& font);

// Text with a shadow one pixel below right.
void drawShadowedText(gui::Colour textColour, gui::Colour shadowColour, const std::string& fontName, int fontSize,
                      int x, int y, gui::Canvas& canvas, const std::string& text, bool underline);
void drawShadowedTextOnBitmap(gui::Colour textColour, gui::Colour shadowColour, int x, int y, gui::Bitmap& bitmap,
                              const std::string& text);

// The first n characters of the label's caption, wrapped to its width, in its font. Once the whole
// caption shows, the timer (may be null) is stopped.
void drawTypewriterText(gui::Canvas& canvas, const gui::Placeholder& label, int n, gui::Timer* timer);

// "[" + symbol for each step from..to not above value, "-" for the others + "]": [$$$--].
std::string makeRatingBar(int value, int from, int to, const std::string& symbol);
