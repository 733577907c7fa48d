/*
 * Brings each picture to the cell size once, when it is added, so that drawing only has to find
 * the entry by index and choose a keyed or a plain copy.
 */
#include "platform/Image_list.h"

#include <algorithm>

namespace gui {

ImageList::ImageList(int width, int height) : cellWidth(width), cellHeight(height) {}

int ImageList::add(const Bitmap& picture) {
	Entry entry{picture};
	entry.bitmap.setSize(cellWidth, cellHeight);
	pictures.push_back(std::move(entry));
	return count() - 1;
}

int ImageList::addMasked(const Bitmap& picture, Colour key) {
	int index = add(picture);
	// add has just appended the entry, so back() is the new one.
	pictures.back().masked = true;
	pictures.back().key = key;
	return index;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index) const {
	if (index < 0 || index >= count()) return;
	const Entry& entry = pictures[size_t(index)];
	if (entry.masked)
		canvas.drawKeyed(x, y, entry.bitmap, entry.key);
	else
		canvas.draw(x, y, entry.bitmap);
}

void ImageList::drawPart(Canvas& canvas, int x, int y, int index, int width, int height) const {
	if (index < 0 || index >= count()) return;
	if (width >= cellWidth && height >= cellHeight) return draw(canvas, x, y, index);
	const Entry& entry = pictures[size_t(index)];
	Bitmap part = entry.bitmap;
	// Crops a copy, leaving the stored picture whole. In a 16 by 16 list, width 20 and height 8
	// give 16 by 8.
	part.setSize(std::min(width, cellWidth), std::min(height, cellHeight));
	if (entry.masked)
		canvas.drawKeyed(x, y, part, entry.key);
	else
		canvas.draw(x, y, part);
}

} // namespace gui
