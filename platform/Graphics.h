#pragma once
// Off-screen pictures and drawing on them. The windows' look, map picking and map colouring depend
// on exact pixels, so the canvas keeps the old Windows drawing rules: a rectangle covers its left and
// top edge but not its right and bottom one, a line leaves out its end pixel, a hatch brush leaves
// its gaps untouched, and a pattern brush is tiled from the picture's origin.
//
// Colours are 0x00BBGGRR integers (red in the low byte), as the windows give them.

#include "platform/core/Model_picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gui {

using Colour = std::uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kNavy = 0x800000;
constexpr Colour kYellow = 0x00FFFF;
// The two text colours most of the game's windows write in.
constexpr Colour kLightBlue = 0xFF962D;
constexpr Colour kLightCyan = 0xFFFF80;

struct Point {
	int x = 0;
	int y = 0;
	bool operator==(const Point&) const = default;
};

// Left and top inside, right and bottom outside.
struct Rect {
	int left = 0;
	int top = 0;
	int right = 0;
	int bottom = 0;
	int width() const { return right - left; }
	int height() const { return bottom - top; }
	bool operator==(const Rect&) const = default;
};

// A font as the windows name it. A positive size is in points at 96 dots per inch, a negative one
// is the character height in pixels. Windows font names are mapped to the Liberation fonts.
struct Font {
	std::string name = "MS Sans Serif";
	int size = 8;
	Colour colour = kBlack;
	bool bold = false;
	bool italic = false;
	bool underline = false;
	bool operator==(const Font&) const = default;
};

enum class PenStyle { Solid, Dotted, Clear, InsideFrame };
enum class BrushStyle { Solid, Clear, ForwardDiagonal };

class Bitmap;

struct Pen {
	Colour colour = kBlack;
	PenStyle style = PenStyle::Solid;
	int width = 1;
};

struct Brush {
	Colour colour = kWhite;
	BrushStyle style = BrushStyle::Solid;
	// When set, the brush paints this picture's pixels, tiled from the target's origin (the style is
	// then ignored). Not owned: the picture must outlive its use as a brush.
	const Bitmap* pattern = nullptr;
};

class Canvas;

// A 32-bit picture. Copies are deep.
class Bitmap {
public:
	Bitmap();
	Bitmap(int width, int height, Colour fill = kWhite);
	~Bitmap();
	Bitmap(const Bitmap& other);
	Bitmap& operator=(const Bitmap& other);
	Bitmap(Bitmap&& other) noexcept;
	Bitmap& operator=(Bitmap&& other) noexcept;

	// Reads a BMP (1, 4, 8, 24 or 32 bits) or a JPEG picture, chosen by the file's content. Raises
	// FileError when the file is missing, is not a regular file, holds more than kPictureFileLimit
	// bytes, is not a picture we can read or is larger than kMaxPicturePixels.
	static Bitmap fromFile(const std::string& path);
	// The same for a picture file's bytes; name names it in an error.
	static Bitmap fromBytes(const std::string& bytes, const std::string& name);
	void loadFromFile(const std::string& path) { *this = fromFile(path); }
	// The picture as a file named name holds it: a PNG when the name ends in ".png", else a 24-bit BMP.
	std::string fileBytes(const std::string& name) const;
	// Writes fileBytes(path) to the file resolvePathForWriting names, through the safe writer
	// (Text_file.h). Returns false on failure.
	bool saveToFile(const std::string& path) const;

	int width() const;
	int height() const;
	bool empty() const { return width() == 0 || height() == 0; }
	// Changes the size, keeping the pixels that still fit; new pixels are white (never scaled).
	void setSize(int width, int height);

	// Out-of-range reads give 0, out-of-range writes do nothing.
	Colour pixel(int x, int y) const;
	void setPixel(int x, int y, Colour colour);

	// The pixels that the old class library took for the transparent colour of a picture.
	Colour topLeftColour() const { return pixel(0, 0); }
	Colour bottomLeftColour() const { return pixel(0, height() - 1); }

	Canvas& canvas();

	struct Impl;
	Impl& impl() const { return *d; }

private:
	std::unique_ptr<Impl> d;
	std::unique_ptr<Canvas> ownCanvas;
};

// Drawing state and operations on one bitmap. The pen, brush and font are set by assignment and
// stay until changed, as on the old canvas.
class Canvas {
public:
	explicit Canvas(Bitmap& target);

	Pen pen;
	Brush brush;
	Font font;

	// Shapes: rect right and bottom are outside. Pen outlines lie inside the rectangle.
	void fillRect(const Rect& rect);
	void frameRect(const Rect& rect); // a one-pixel frame in the brush colour
	void rectangle(int left, int top, int right, int bottom);
	void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
	void ellipse(int left, int top, int right, int bottom);
	// Filled with the brush (alternate rule), outlined with the pen, closed.
	void polygon(const std::vector<Point>& points);
	void polyline(const std::vector<Point>& points);
	void moveTo(int x, int y);
	void lineTo(int x, int y);
	Point penPosition() const { return position; }

	// Fills outward from (x, y) over 4-connected pixels until the border colour, painting each
	// pixel with the brush. Nothing happens when the start pixel has the border colour.
	void floodFill(int x, int y, Colour border);

	// Copies.
	void draw(int x, int y, const Bitmap& source);
	// Pixels of the key colour are left out.
	void drawKeyed(int x, int y, const Bitmap& source, Colour key);
	// Nearest neighbour into the target rectangle.
	void stretchDraw(const Rect& target, const Bitmap& source);
	void copyRect(const Rect& target, const Bitmap& source, const Rect& sourceRect);

	// Text (8-bit Windows-1252 bytes) with the text cell's top-left at (x, y), never antialiased.
	// A solid brush fills the cell behind the text first; a clear brush leaves it.
	void textOut(int x, int y, const std::string& text);
	int textWidth(const std::string& text) const;
	int textHeight(const std::string& text) const;

	Colour pixel(int x, int y) const { return target.pixel(x, y); }
	void setPixel(int x, int y, Colour colour) { target.setPixel(x, y, colour); }
	int width() const { return target.width(); }
	int height() const { return target.height(); }

private:
	friend class AreaFill;
	Bitmap& target;
	Point position;
};

// One row's run of pixels, first to last.
struct FillSpan {
	int y, first, last;
};

// The areas that floodFill fills in a picture, found once to be filled many times: the main window
// fills the same regions of its map on every redraw.
class FillAreas {
public:
	FillAreas();
	FillAreas(const Bitmap& picture, Colour border);

	int width() const { return columns; }
	int height() const { return rows; }
	// The area that floodFill from the pixel fills, or -1 for a pixel of the border colour or one
	// off the picture (where floodFill fills nothing).
	int areaAt(int x, int y) const;

private:
	friend class AreaFill;
	int columns = 0;
	int rows = 0;
	Colour border = kBlack;
	std::vector<int> labels;
	// Each area's spans lie together, from starts[area] to starts[area + 1].
	std::vector<FillSpan> spans;
	std::vector<size_t> starts;
};

// Fills on a canvas as its floodFill with the areas' border colour does, for a canvas whose picture
// has at the start the border pixels of the picture the areas were found in. The areas serve as long
// as the fills keep those borders; once a brush paints in the border colour, the fills search as
// floodFill does.
class AreaFill {
public:
	AreaFill(const FillAreas& areas, Canvas& canvas);
	void fill(int x, int y);
	Canvas& canvas() { return target; }

private:
	const FillAreas& areas;
	Canvas& target;
	bool bordersKept;
};

// Measuring text without a canvas.
int textWidth(const Font& font, const std::string& text);
int textHeight(const Font& font, const std::string& text);

// Measures many texts in one font, looking the font up once; the widths are textWidth's.
class TextMeasurer {
public:
	explicit TextMeasurer(const Font& font);
	~TextMeasurer();
	TextMeasurer(const TextMeasurer&) = delete;
	TextMeasurer& operator=(const TextMeasurer&) = delete;
	int width(const std::string& text) const;

private:
	struct Impl;
	std::unique_ptr<Impl> d;
};

// The drawing of the model's pictures (Model_picture.h) on bitmaps; a program that shows them
// installs it with setModelPictureDrawing before it builds a game.
ModelPictureDrawing modelPictureDrawing();

} // namespace gui
