/*
 * Hands each picture operation to a function in one process-wide table, which
 * setModelPictureDrawing swaps; a slot left empty makes its operation do nothing. Pixels are asked
 * for once, in the constructor, while the other slots are looked up at each call, so the table has
 * to be set before the pictures are made.
 */
#include "platform/core/Model_picture.h"

#include <utility>

namespace {

ModelPictureDrawing& installedDrawing() {
	static ModelPictureDrawing drawing;
	return drawing;
}

} // namespace

ModelPictureDrawing setModelPictureDrawing(ModelPictureDrawing drawing) {
	return std::exchange(installedDrawing(), std::move(drawing));
}

ModelPicture::ModelPicture(int width, int height) : pictureWidth(width), pictureHeight(height) {
	// A picture made while create is empty stays without pixels, even if a drawing is installed
	// later.
	if (installedDrawing().create) pixels = installedDrawing().create(width, height);
}

ModelPicture::~ModelPicture() = default;
// The moved-from picture keeps its size but loses its pixels, so drawing on it does nothing.
ModelPicture::ModelPicture(ModelPicture&&) noexcept = default;
ModelPicture& ModelPicture::operator=(ModelPicture&&) noexcept = default;

void ModelPicture::drawFile(const std::string& path, int x, int y) {
	if (pixels && installedDrawing().drawFile) installedDrawing().drawFile(*pixels, path, x, y);
}

void ModelPicture::copyTo(gui::Bitmap& target, int x, int y, const PictureArea& area, const std::uint32_t* key) const {
	if (pixels && installedDrawing().copy) installedDrawing().copy(*pixels, area, target, x, y, key);
}

void drawModelRectangle(gui::Bitmap& target, int left, int top, int right, int bottom, std::uint32_t brush,
                        std::uint32_t pen) {
	if (installedDrawing().rectangle) installedDrawing().rectangle(target, left, top, right, bottom, brush, pen);
}
