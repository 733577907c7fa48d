#pragma once
// The window layer draws the model's pictures while it lives, as in the game program.

#include "platform/Graphics.h"
#include "platform/core/Model_picture.h"

#include <utility>

class ModelPicturesDrawn {
public:
	ModelPicturesDrawn() : previous(setModelPictureDrawing(gui::modelPictureDrawing())) {}
	~ModelPicturesDrawn() { setModelPictureDrawing(std::move(previous)); }
	ModelPicturesDrawn(const ModelPicturesDrawn&) = delete;
	ModelPicturesDrawn& operator=(const ModelPicturesDrawn&) = delete;

private:
	ModelPictureDrawing previous;
};
