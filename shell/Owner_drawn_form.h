#pragma once
// The life every owner-drawn window shares: its placeholder lists, hover states, button pictures
// and back buffer; painting as one copy of the back buffer; dragging by the title strip, hover
// tracking and click dispatch on the mouse. A window fills its lists in its constructor, draws in
// drawForm and adds its own handlers.

#include "shell/Main_form_core.h"

class OwnerDrawnForm : public gui::Form {
public:
	OwnerDrawnForm(int clientWidth, int clientHeight, gui::Form* owner = nullptr);
	~OwnerDrawnForm() override;

	const gui::Bitmap& backBuffer() const { return buffer; }
	int buttonState(int index) const { return buttonStates.getValue(index); }
	int hoverImageState(int index) const { return hoverImageStates.getValue(index); }

	// Runs the drawing procedure on the back buffer and shows it at once.
	void redraw();
	// What the done picture in the top-right corner does: the closing sound, and result 1.
	void doneImageClick();

protected:
	// The window's drawing procedure, on backBufferCanvas().
	virtual void drawForm() = 0;

	// Loads the "on" and "off" button pictures of the window's folder, in button-list order.
	void loadButtons(const std::vector<std::string>& names, const std::string& folder, int width, int height);
	// One hover state per button and per hover image; call once the lists are filled.
	void makeHoverStates();
	void resetHoverStates();

	// Steps of a drawing procedure. Hidden placeholders are skipped.
	gui::Canvas& backBufferCanvas() { return buffer.canvas(); }
	gui::Bitmap& backBufferBitmap() { return buffer; }
	void fillWithColour();
	// The opening of a skinned window's drawing: its colour, the skin with margins and background,
	// the border and the caption centred over titleWidth. Without the background, the window's
	// colour shows inside the margins.
	gui::Canvas& drawSkinnedFrame(int titleWidth, bool withBackground = true);
	void drawImages();
	void drawShapes();
	void drawHoverImages();
	void drawButtons();
	void drawLabels();

	void FormPaint() override;
	void FormMouseDown(gui::MouseButton button, int x, int y) override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	void FormPressLost() override;
	// The clickable placeholders of the lists take their own clicks (with the click sound where the
	// window plays it); the hover follows at once, so a control that its click hid loses its state.
	bool FormControlAt(int x, int y) override;
	void FormControlClick(gui::MouseButton button, int x, int y) override;
	void FormMouseLeave() override;
	// The hover tracking of the window's mouse move, at a point; true when something changed.
	virtual bool trackHoverAt(int x, int y);

	ControlList images;
	ControlList hoverImages;
	// Never shown: their pictures are drawn for the hover image at the same index.
	ControlList onImages;
	ControlList offImages;
	ControlList shapes;
	ControlList labels;
	ControlList buttons;
	ControlList iconButtons;
	gui::ImageList onButtonImages;
	gui::ImageList offButtonImages;
	RASKintArray hoverImageStates;
	RASKintArray buttonStates;
	gui::Placeholder* helpLabel = nullptr;
	// Windows without buttons track hover and dispatch clicks over their images and hover images
	// alone, with the main window's variants (no hover help).
	bool imagesOnly = false;
	// Whether a click on a button or hover image plays the click sound when sound is on.
	bool clicksPlaySound = true;
	// Set when the mouse leaves, so that a click that ran a modal window does not hover again at a
	// point the mouse has since left.
	bool mouseLeft = false;

private:
	gui::Bitmap buffer;
};
