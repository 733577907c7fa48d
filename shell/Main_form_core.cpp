/*
 * Keeps the single drag state that all windows share, and passes hover and click work on to the
 * functions of Main_graphics. A drag runs from startWindowDrag through moveWindowDrag to
 * endWindowDrag or abandonWindowDrag; the dragged window stays put until the release, and until
 * then just the dotted outline follows the mouse. Windows reach this state through mainForm, which
 * must be set before mainFormCore() is called.
 */
#include "shell/Main_form_core.h"

#include "platform/Screen.h"

#include <stdexcept>

MainFormCore* mainForm = nullptr;

MainFormCore& mainFormCore() {
	if (!mainForm) throw std::logic_error("a window was used before the main window was made");
	return *mainForm;
}

void abandonWindowDragOf(const gui::Form& window) {
	if (mainForm) mainForm->abandonWindowDrag(window);
}

TinvisibleBorderForm::TinvisibleBorderForm() : gui::Form(1, 1) {
	setStayOnTop(true);
}

// The clear brush leaves the inside unpainted, and the dotted line falls on the one-pixel ring
// that startWindowDrag's region leaves of this form.
void TinvisibleBorderForm::FormPaint() {
	gui::Canvas& target = canvas();
	target.brush.style = gui::BrushStyle::Clear;
	target.brush.pattern = nullptr;
	target.pen = gui::Pen{gui::kBlue, gui::PenStyle::Dotted, 1};
	target.rectangle(0, 0, width(), height());
}

MainFormCore::MainFormCore()
    : mainGraphics(std::make_unique<MainGraphics>()), invisibleBorderForm(std::make_unique<TinvisibleBorderForm>()) {}

MainFormCore::~MainFormCore() = default;

// With a right margin of 20 the closing corner is 44 pixels wide: in a window 330 wide, a press at
// x 286 or beyond starts no drag.
void MainFormCore::startWindowDrag(int x, int y, int stripHeight, gui::Form& window) {
	// The corner of the done picture closes the window rather than dragging it.
	if (y >= stripHeight || x >= window.width() - mainGraphics->rightMargin - 24) return;
	pressPoint = {x, y};
	dragging = true;
	draggedWindow = &window;
	TinvisibleBorderForm& outline = *invisibleBorderForm;
	// The ring lies just outside the window at the left and top and on its last pixels at the
	// right and bottom: a window at left 100, 330 wide, gets an outline at 99 that is 331 wide.
	const int w = window.width() + 1, h = window.height() + 1;
	outline.setPosition(window.left() - 1, window.top() - 1);
	outline.setClientSize(w, h);
	outline.setRegion({{0, 0}, {w, 0}, {w, h}, {0, h}}, {{1, 1}, {w - 1, 1}, {w - 1, h - 1}, {1, h - 1}});
	outline.show();
}

void MainFormCore::moveWindowDrag(int x, int y, gui::Form& window) {
	if (!dragging || &window != draggedWindow) return;
	// x and y are relative to the window, which has not moved yet, so their distance from the
	// press point is the whole drag so far. Pressed at 50 and now at 70, a window at left 100 has
	// its outline at 119 and is put at 120 on release.
	invisibleBorderForm->setPosition(window.left() + x - pressPoint.x - 1, window.top() + y - pressPoint.y - 1);
}

void MainFormCore::endWindowDrag(int x, int y, gui::Form& window) {
	if (!dragging) return;
	// Compared before stopWindowDrag clears draggedWindow; pressPoint survives that call and is
	// still needed below.
	const bool itsOwn = &window == draggedWindow;
	stopWindowDrag();
	// The press point is the dragged window's: no other window moves by the offset.
	if (!itsOwn) return;
	window.setPosition(window.left() + x - pressPoint.x, window.top() + y - pressPoint.y);
	window.setFocus();
}

void MainFormCore::abandonWindowDrag(const gui::Form& window) {
	if (dragging && &window == draggedWindow) stopWindowDrag();
}

void MainFormCore::stopWindowDrag() {
	dragging = false;
	draggedWindow = nullptr;
	invisibleBorderForm->hide();
}

void MainFormCore::clickOwnerDrawnControl(const ControlList& hoverImages, const ControlList& images, int x, int y) {
	handleButtonClick(hoverImages, images, x, y, soundOn, {}, {});
}

bool MainFormCore::trackHover(const ControlList& hoverImages, const ControlList& images, RASKintArray& states, int x,
                              int y) {
	bool changed = false;
	int cursor = gui::kNormalCursor;
	for (size_t i = 0; i < hoverImages.size(); ++i) {
		const gui::Placeholder* control = hoverImages[i];
		// A hidden control is under no point, so it loses its state.
		const int state = control->isShown() && control->contains(x, y) ? 1 : 0;
		if (states.getValue(int(i)) != state) {
			states.setValue(int(i), state);
			changed = true;
		}
	}
	for (const gui::Placeholder* control : images)
		if (control->isShown() && control->contains(x, y)) cursor = control->cursor;
	// Runs after the plain images so that a hover image decides the cursor where both lie under
	// the point. The first hover image hit wins, but the last plain image.
	for (const gui::Placeholder* control : hoverImages)
		if (control->isShown() && control->contains(x, y)) {
			cursor = control->cursor;
			break;
		}
	gui::setScreenCursor(cursor);
	return changed;
}

bool MainFormCore::trackHoverWithHelp(const ControlList& hoverImages, const ControlList& images, RASKintArray& states,
                                      int x, int y, gui::Placeholder* helpLabel) {
	// Stays untouched, since the buttons list passed with it is empty and no cell is looked up.
	RASKintArray noButtons;
	return handleButtonHover(hoverImages, images, states, x, y, helpLabel, {}, {}, noButtons, hoverHelpOn);
}
