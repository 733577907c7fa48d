#pragma once
// What every window reaches through the main window: the skin (MainGraphics), the sound and
// hover-help options, the one drag state shared by all windows with its dotted outline window, and
// the main window's own hover and click variants. The main window takes this over when it comes.

#include "shell/Main_graphics.h"

#include <memory>

// The dotted outline that follows the mouse while a window is dragged: borderless, always on top,
// a one-pixel ring.
class TinvisibleBorderForm : public gui::Form {
public:
	TinvisibleBorderForm();

protected:
	void FormPaint() override;
};

class MainFormCore {
public:
	MainFormCore();
	~MainFormCore();

	// The options every window passes on.
	bool soundOn = true;
	bool hoverHelpOn = true;

	MainGraphics& graphics() { return *mainGraphics; }
	const MainGraphics& graphics() const { return *mainGraphics; }

	// Dragging by the title strip. A press below the strip, or in the corner of the done picture,
	// starts nothing; a release without a drag moves nothing. The drag belongs to the window that
	// started it: another window's moves leave the outline where it is, and a release on another
	// window ends the drag without moving anything.
	void startWindowDrag(int x, int y, int stripHeight, gui::Form& window);
	void moveWindowDrag(int x, int y, gui::Form& window);
	void endWindowDrag(int x, int y, gui::Form& window);
	// The window's press will see no release (it left the screen, a modal window came over it, or
	// it is being destroyed): its drag ends where it is and the outline goes. Any other window's
	// drag goes on.
	void abandonWindowDrag(const gui::Form& window);
	bool isDragging() const { return dragging; }
	const TinvisibleBorderForm& outlineWindow() const { return *invisibleBorderForm; }

	// The main window's variants for windows without a buttons list.
	void clickOwnerDrawnControl(const ControlList& hoverImages, const ControlList& images, int x, int y);
	bool trackHover(const ControlList& hoverImages, const ControlList& images, RASKintArray& states, int x, int y);
	bool trackHoverWithHelp(const ControlList& hoverImages, const ControlList& images, RASKintArray& states, int x,
	                        int y, gui::Placeholder* helpLabel);

private:
	std::unique_ptr<MainGraphics> mainGraphics;
	std::unique_ptr<TinvisibleBorderForm> invisibleBorderForm;
	void stopWindowDrag();

	bool dragging = false;
	// Compared, never reached through: the window may be gone when the drag is abandoned.
	const gui::Form* draggedWindow = nullptr;
	gui::Point pressPoint;
};

// Set by whoever makes the main window (tests make their own); every window reaches it.
extern MainFormCore* mainForm;
// The main window's shared state; using a window before it is made is a programming fault
// (std::logic_error).
MainFormCore& mainFormCore();

// For a window that drags by its title strip, when its press is lost and when it is destroyed (a
// window destroyed on the screen is never hidden first): its drag ends, if it has one. Nothing
// happens without a main window, which may be going itself.
void abandonWindowDragOf(const gui::Form& window);
