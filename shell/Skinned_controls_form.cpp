/*
 * Paints a window in layers, each over the one before: the plain colour, the skin, the border and
 * last the title. Mouse events go to the main form core, which handles the drag from press to
 * release.
 */
#include "shell/Skinned_controls_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Main_form_core.h"

SkinnedControlsForm::SkinnedControlsForm(int clientWidth, int clientHeight, gui::Form* owner, bool background)
    : gui::Form(clientWidth, clientHeight, owner), drawsBackground(background) {}

SkinnedControlsForm::~SkinnedControlsForm() {
	// A drag still under way would otherwise refer to a window that is gone, so it is dropped here
	// as well as when the press is lost.
	abandonWindowDragOf(*this);
}

void SkinnedControlsForm::doneImageClick() {
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	setModalResult(gui::kResultOk);
}

void SkinnedControlsForm::FormPaint() {
	gui::Canvas& target = canvas();
	target.brush = gui::Brush{color};
	target.fillRect({0, 0, width(), height()});
	mainFormCore().graphics().drawSkin(target, true, drawsBackground, *this);
	drawFormBorder(*this, target);
	drawFormTitle(target, title, clientWidth());
}

void SkinnedControlsForm::FormMouseDown(gui::MouseButton, int x, int y) {
	mainFormCore().startWindowDrag(x, y, mainFormCore().graphics().topMargin, *this);
}

void SkinnedControlsForm::FormMouseMove(int x, int y) {
	mainFormCore().moveWindowDrag(x, y, *this);
}

void SkinnedControlsForm::FormMouseUp(gui::MouseButton, int x, int y) {
	mainFormCore().endWindowDrag(x, y, *this);
}

void SkinnedControlsForm::FormPressLost() {
	abandonWindowDragOf(*this);
}
