#pragma once
// A picture that the model owns but does not draw itself, as the party icon strip: the model puts
// picture files on it and copies parts of it onto the windows' bitmaps, and the window layer, the
// only code with pixels, does the drawing: a program that shows the pictures installs it
// (gui::modelPictureDrawing, platform/Graphics.h) before it builds a game. Without it (the headless
// model, its tests and benchmarks) a picture keeps its size, reads no file and draws nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gui {
class Bitmap;
}

// Part of a picture: its top-left corner and size.
struct PictureArea {
	int left = 0;
	int top = 0;
	int width = 0;
	int height = 0;
};

class ModelPicture {
public:
	// White, of that size.
	ModelPicture(int width, int height);
	~ModelPicture();
	ModelPicture(ModelPicture&&) noexcept;
	ModelPicture& operator=(ModelPicture&&) noexcept;

	int width() const { return pictureWidth; }
	int height() const { return pictureHeight; }

	// Reads the picture file and draws it unchanged with its top-left corner at (x, y); parts
	// outside the picture are cut off. FileError when the file cannot be read.
	void drawFile(const std::string& path, int x, int y);
	// Copies the area to (x, y) of the target; with a key, the pixels of the key colour are left out.
	void copyTo(gui::Bitmap& target, int x, int y, const PictureArea& area, const std::uint32_t* key = nullptr) const;

	// The pixels; none without the window layer.
	const gui::Bitmap* bitmap() const { return pixels.get(); }

private:
	int pictureWidth;
	int pictureHeight;
	std::shared_ptr<gui::Bitmap> pixels;
};

// A rectangle on a window's bitmap for the model: filled with the brush colour and outlined one
// pixel wide with the pen colour, its right and bottom edge left out. Colours are 0x00BBGGRR.
void drawModelRectangle(gui::Bitmap& target, int left, int top, int right, int bottom, std::uint32_t brush,
                        std::uint32_t pen);

// What the window layer does for the model.
struct ModelPictureDrawing {
	std::function<std::shared_ptr<gui::Bitmap>(int width, int height)> create;
	std::function<void(gui::Bitmap& picture, const std::string& path, int x, int y)> drawFile;
	std::function<void(const gui::Bitmap& source, const PictureArea& area, gui::Bitmap& target, int x, int y,
	                   const std::uint32_t* key)>
	    copy;
	std::function<void(gui::Bitmap& target, int left, int top, int right, int bottom, std::uint32_t brush,
	                   std::uint32_t pen)>
	    rectangle;
};

// Installs the drawing for the pictures made from now on and returns the one before. An empty
// drawing leaves pictures without pixels.
ModelPictureDrawing setModelPictureDrawing(ModelPictureDrawing drawing);
