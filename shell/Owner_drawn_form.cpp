#include "shell/Owner_drawn_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

OwnerDrawnForm::OwnerDrawnForm(int clientWidth, int clientHeight, gui::Form* owner)
    : gui::Form(clientWidth, clientHeight, owner), buffer(clientWidth, clientHeight) {}

void OwnerDrawnForm::redraw() {
	drawForm();
	repaint();
}

void OwnerDrawnForm::doneImageClick() {
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	setModalResult(gui::kResultOk);
}

void OwnerDrawnForm::loadButtons(const std::vector<std::string>& names, const std::string& folder, int width,
                                 int height) {
	MainGraphics::loadButtonImages(onButtonImages, width, height, names, folder, true, "-on.bmp");
	MainGraphics::loadButtonImages(offButtonImages, width, height, names, folder, true, "-off.bmp");
}

void OwnerDrawnForm::makeHoverStates() {
	buttonStates = RASKintArray(int(buttons.size()));
	hoverImageStates = RASKintArray(int(hoverImages.size()));
}

void OwnerDrawnForm::resetHoverStates() {
	buttonStates.setAllValues(0);
	hoverImageStates.setAllValues(0);
}

void OwnerDrawnForm::fillWithColour() {
	gui::Canvas& canvas = backBufferCanvas();
	canvas.brush = gui::Brush{color};
	canvas.fillRect({0, 0, buffer.width(), buffer.height()});
}

gui::Canvas& OwnerDrawnForm::drawSkinnedFrame(int titleWidth, bool withBackground) {
	gui::Canvas& canvas = backBufferCanvas();
	fillWithColour();
	mainFormCore().graphics().drawSkin(canvas, true, withBackground, *this);
	drawFormBorder(*this, canvas);
	drawFormTitle(canvas, caption(), titleWidth);
	return canvas;
}

void OwnerDrawnForm::drawImages() {
	for (const gui::Placeholder* image : images)
		if (image->isShown()) image->draw(backBufferCanvas());
}

void OwnerDrawnForm::drawShapes() {
	for (const gui::Placeholder* shape : shapes)
		if (shape->isShown()) drawShape(backBufferCanvas(), *shape);
}

void OwnerDrawnForm::drawHoverImages() {
	for (size_t i = 0; i < hoverImages.size(); ++i) {
		const gui::Placeholder* image = hoverImages[i];
		const ControlList& pictures = hoverImageStates.getValue(int(i)) == 1 ? onImages : offImages;
		if (image->isShown() && i < pictures.size())
			backBufferCanvas().draw(image->left, image->top, pictures[i]->picture);
	}
}

void OwnerDrawnForm::drawButtons() {
	for (size_t i = 0; i < buttons.size(); ++i) {
		const gui::Placeholder* button = buttons[i];
		const gui::ImageList& pictures = buttonStates.getValue(int(i)) == 1 ? onButtonImages : offButtonImages;
		if (button->isShown())
			pictures.drawPart(backBufferCanvas(), button->left, button->top, int(i), button->width, button->height);
	}
}

void OwnerDrawnForm::drawLabels() {
	for (const gui::Placeholder* label : labels)
		if (label->isShown()) label->draw(backBufferCanvas());
}

void OwnerDrawnForm::FormPaint() {
	canvas().draw(0, 0, buffer);
}

void OwnerDrawnForm::FormMouseDown(gui::MouseButton, int x, int y) {
	mainFormCore().startWindowDrag(x, y, mainFormCore().graphics().topMargin, *this);
}

void OwnerDrawnForm::FormMouseMove(int x, int y) {
	MainFormCore& core = mainFormCore();
	core.moveWindowDrag(x, y, *this);
	const bool changed = imagesOnly ? core.trackHover(hoverImages, images, hoverImageStates, x, y)
	                                : handleButtonHover(hoverImages, images, hoverImageStates, x, y, helpLabel, buttons,
	                                                    iconButtons, buttonStates, core.hoverHelpOn);
	if (changed) redraw();
}

void OwnerDrawnForm::FormMouseUp(gui::MouseButton, int x, int y) {
	MainFormCore& core = mainFormCore();
	core.endWindowDrag(x, y, *this);
	if (imagesOnly)
		core.clickOwnerDrawnControl(hoverImages, images, x, y);
	else
		handleButtonClick(hoverImages, images, x, y, core.soundOn, buttons, iconButtons);
}
