#pragma once
// A row of pictures of one fixed size, drawn by index: button pictures, topic icons. A picture is
// cropped or extended with white to the list's size, never scaled; a masked list leaves out the
// key-colour pixels when it draws.

#include "platform/Graphics.h"

#include <vector>

namespace gui {

class ImageList {
public:
	ImageList(int width = 16, int height = 16);

	int width() const { return cellWidth; }
	int height() const { return cellHeight; }
	int count() const { return int(pictures.size()); }
	void clear() { pictures.clear(); }

	// Returns the new picture's index.
	int add(const Bitmap& picture);
	// The key colour is taken from the picture as it was given; masked pictures draw without it.
	int addMasked(const Bitmap& picture, Colour key);
	// The old class library's default key: the picture's bottom-left pixel.
	int addMasked(const Bitmap& picture) { return addMasked(picture, picture.bottomLeftColour()); }

	// Draws picture index at (x, y); an index out of range draws nothing.
	void draw(Canvas& canvas, int x, int y, int index) const;
	// The same, within width by height from the picture's top-left corner: a button narrower than
	// its list shows only its own part of the cell, not the white the list extended it with.
	void drawPart(Canvas& canvas, int x, int y, int index, int width, int height) const;
	// The picture as stored (size of the list).
	const Bitmap& picture(int index) const { return pictures.at(size_t(index)).bitmap; }
	bool isMasked(int index) const { return pictures.at(size_t(index)).masked; }

private:
	struct Entry {
		Bitmap bitmap;
		bool masked = false;
		Colour key = 0;
	};
	int cellWidth;
	int cellHeight;
	std::vector<Entry> pictures;
};

} // namespace gui
