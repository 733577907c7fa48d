/*
 * Gives owner-drawn windows their painting and mouse handling around one back buffer. A change of
 * state leads to redraw, which has the window's drawForm fill the buffer and then asks for a
 * repaint; painting merely copies the buffer out. Mouse moves and clicks go through shared
 * functions that update the hover state arrays, and the drawing steps read those arrays to pick
 * the on or off pictures. makeHoverStates must size the arrays after the control lists are filled
 * and before hover is tracked or drawn.
 */
#include "shell/Owner_drawn_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

OwnerDrawnForm::OwnerDrawnForm(int clientWidth, int clientHeight, gui::Form* owner)
    : gui::Form(clientWidth, clientHeight, owner), buffer(clientWidth, clientHeight) {}

// A drag is started with a reference to this window, so it is dropped before the window goes away.
OwnerDrawnForm::~OwnerDrawnForm() {
	abandonWindowDragOf(*this);
}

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

// The fill comes first because it covers the whole buffer; the skin, the border and the title are
// then laid over it in that order.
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
		// State 1 picks the highlighted picture. Either picture list may be shorter than
		// hoverImages: an image with no picture at its index is left undrawn.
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
	mainFormCore().moveWindowDrag(x, y, *this);
	// The mouse is over the window again, which cancels what an earlier FormMouseLeave noted.
	mouseLeft = false;
	if (trackHoverAt(x, y)) redraw();
}

bool OwnerDrawnForm::trackHoverAt(int x, int y) {
	MainFormCore& core = mainFormCore();
	return imagesOnly ? core.trackHover(hoverImages, images, hoverImageStates, x, y)
	                  : handleButtonHover(hoverImages, images, hoverImageStates, x, y, helpLabel, buttons, iconButtons,
	                                      buttonStates, core.hoverHelpOn);
}

void OwnerDrawnForm::FormMouseUp(gui::MouseButton, int x, int y) {
	mainFormCore().endWindowDrag(x, y, *this);
}

void OwnerDrawnForm::FormPressLost() {
	abandonWindowDragOf(*this);
}

// Has to test the same lists that FormControlClick dispatches to, or a click could be claimed here
// and then find no control.
bool OwnerDrawnForm::FormControlAt(int x, int y) {
	return imagesOnly ? clickableControlAt(hoverImages, images, x, y, {}, {}) != nullptr
	                  : clickableControlAt(hoverImages, images, x, y, buttons, iconButtons) != nullptr;
}

void OwnerDrawnForm::FormControlClick(gui::MouseButton, int x, int y) {
	const bool soundOn = clicksPlaySound && mainFormCore().soundOn;
	// Cleared before the click handler runs, so that finding it set afterwards means the mouse
	// left while the handler was running.
	mouseLeft = false;
	if (imagesOnly)
		handleButtonClick(hoverImages, images, x, y, soundOn, {}, {});
	else
		handleButtonClick(hoverImages, images, x, y, soundOn, buttons, iconButtons);
	if (mouseLeft) {
		// A modal window came and went: the mouse is somewhere else now.
		redraw();
	} else if (isVisible() && trackHoverAt(x, y)) {
		// The handler may have closed the window, hence the visibility test before hovering again.
		redraw();
	}
}

void OwnerDrawnForm::FormMouseLeave() {
	mouseLeft = true;
	// Shown at once, since a modal window may now stand over this one for a while.
	if (clearButtonHover(hoverImageStates, buttonStates, helpLabel) && isVisible()) redraw();
}
