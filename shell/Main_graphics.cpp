/*
 * Draws the skin and chrome of the windows, places their standard parts, loads their pictures, and
 * turns mouse positions into hover states, help text, cursors and clicks. The hover and click
 * functions keep no state of their own: the caller passes its control lists with state arrays in
 * which cell i belongs to control i of the matching list. Hover results travel up through flags
 * that are set but not cleared on the way, so one call reports whether anything changed in any
 * list. Sounds go through one replaceable output shared by the whole program.
 */
#include "shell/Main_graphics.h"

#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/State.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

namespace {

const char* const kButtonFolder = "graphics/general/english/";
const char* const kClickSound = "sounds/mouse_click.wav";

// A local static is made on first use, so the output can be set or used even while other globals
// are still being initialised.
SoundOutput& soundOutput() {
	static SoundOutput output;
	return output;
}

bool isShownAt(const gui::Placeholder* control, int x, int y) {
	return control->isShown() && control->contains(x, y);
}

// The flag is set on a change and otherwise left alone, so callers can gather several steps in one
// flag. A null label or an equal text counts as no change.
void setHelpText(gui::Placeholder* helpLabel, const std::string& text, bool& changed) {
	if (!helpLabel || helpLabel->caption() == text) return;
	helpLabel->setCaption(text);
	changed = true;
}

// One hovered list: each shown control's state follows the point, and the hovered one's hint goes
// into the help line. A control the point has left clears the line unless a hint went in already.
void trackStates(const ControlList& controls, RASKintArray& states, int x, int y, gui::Placeholder* helpLabel,
                 bool hoverHelpOn, bool& hintWritten, bool& changed) {
	// With the point on the second of three controls, the first empties the help line, the second
	// writes its hint, and the third leaves the hint alone because hintWritten is set. Where
	// controls overlap, each one under the point becomes hovered and the last one's hint stays.
	for (size_t i = 0; i < controls.size(); ++i) {
		const gui::Placeholder* control = controls[i];
		const int index = int(i);
		// A hidden control is under no point: it loses its state and its hint with the others.
		if (control->isShown() && control->contains(x, y)) {
			if (states.getValue(index) != 1) {
				states.setValue(index, 1);
				changed = true;
			}
			if (hoverHelpOn) {
				setHelpText(helpLabel, control->hint, changed);
				hintWritten = true;
			}
		} else {
			if (states.getValue(index) != 0) {
				states.setValue(index, 0);
				changed = true;
			}
			if (!hintWritten) setHelpText(helpLabel, "", changed);
		}
	}
}

// The first clickable control under the point, or null.
gui::Placeholder* clickableAt(const ControlList& controls, int x, int y) {
	// The cursor is what marks a control as clickable. One with another cursor is passed over, so
	// it does not block a clickable control beneath it.
	for (gui::Placeholder* control : controls)
		if (isShownAt(control, x, y) && control->cursor == gui::kClickableCursor) return control;
	return nullptr;
}

void runClick(gui::Placeholder* control, bool withSound, bool soundOn) {
	if (withSound) playSound(kClickSound, gui::kSoundWait, soundOn);
	// A copy, so that a handler may change the control's own handler safely.
	std::function<void()> handler = control->onClick;
	// A control without a handler still makes the sound; calling an empty std::function would
	// throw.
	if (handler) handler();
}

} // namespace

MainGraphics::MainGraphics(gui::ImageList* issueIcons) : issueIcons(issueIcons) {}

// drawSkin paints with these two bitmaps, so they are loaded before the first drawing. If the
// second file is missing, the new frame picture is already in place when the error leaves.
void MainGraphics::loadSkin() {
	frameBitmap = gui::Bitmap::fromFile("graphics/general/frame.bmp");
	backgroundBitmap = gui::Bitmap::fromFile("graphics/general/background.bmp");
}

void MainGraphics::drawSkin(gui::Canvas& canvas, bool drawMargins, bool drawBackground,
                            const gui::Form& window) const {
	const int w = window.width(), h = window.height();
	// The four strips meet without overlapping. With the default margins a window of 330 by 162
	// gets a left strip 20 wide over the full height, a top strip from x 20 to 330, a right strip
	// from y 37 down, and a bottom strip from x 20 to 310.
	if (drawMargins) {
		canvas.brush.pattern = &frameBitmap;
		canvas.fillRect({0, 0, leftMargin, h});
		canvas.fillRect({leftMargin, 0, w, topMargin});
		canvas.fillRect({w - rightMargin, topMargin, w, h});
		canvas.fillRect({leftMargin, h - bottomMargin, w - rightMargin, h});
		// The brush holds a pointer to a bitmap of this object, so it is taken out again before
		// later drawing can fill with it.
		canvas.brush.pattern = nullptr;
	}
	if (drawBackground) {
		canvas.brush.pattern = &backgroundBitmap;
		canvas.fillRect({leftMargin, topMargin, w - rightMargin, h - bottomMargin});
		canvas.brush.pattern = nullptr;
	}
	canvas.brush = gui::Brush{frameColour};
	canvas.frameRect({leftMargin, topMargin, w - rightMargin, h - bottomMargin});
}

// The control's width must be final before this call: in a client area 800 wide, a picture 60 wide
// goes to left 720. The distance of 20 is fixed and does not follow rightMargin.
void MainGraphics::placeDoneImage(gui::Placeholder& control, const gui::Form& window) const {
	control.left = window.clientWidth() - control.width - 20;
	control.top = 10;
}

void MainGraphics::placeHelpLabel(gui::Placeholder& label, const gui::Form& window) const {
	label.font.colour = gui::kYellow;
	label.setCaption("");
	label.left = leftMargin + 4;
	// Centred in the bottom margin, then raised by two pixels: client height 600, margin 30 and
	// label height 16 give 600 - 15 - 8 - 2 = 575.
	label.top = window.clientHeight() - bottomMargin / 2 - label.height / 2 - 2;
}

// Position, region and the places of the parts are all computed from the window's current size, so
// the size must be settled first; a later resize does not update them.
void MainGraphics::startWindow(gui::Form& window, const WindowStart& start) const {
	centreForm(window);
	setOctagonFormRegion(window);
	if (start.doneImage) placeDoneImage(*start.doneImage, window);
	if (start.helpLabel) placeHelpLabel(*start.helpLabel, window);
	if (gui::Placeholder* background = start.backgroundImage) {
		background->picture = loadPictureOrBlank(start.backgroundFile);
		background->width = background->picture.width();
		background->height = background->picture.height();
	}
}

int MainGraphics::loadButtonImages(gui::ImageList& list, int width, int height, const std::vector<std::string>& names,
                                   const std::string& folder, bool masked, const std::string& suffix) {
	// A fresh list drops earlier pictures, so each name's place in names is its picture's index.
	// An error part way leaves the list holding the pictures before the failing one.
	list = gui::ImageList(width, height);
	const std::string path = kButtonFolder + folder + "/";
	for (const std::string& name : names) {
		gui::Bitmap picture = gui::Bitmap::fromFile(path + name + suffix);
		// Sized first, so that a smaller picture is keyed on the white it was extended with.
		picture.setSize(width, height);
		if (masked)
			list.addMasked(picture);
		else
			list.add(picture);
	}
	return 1;
}

// The icons lie side by side in one strip: icon 3 is cut from x 96 to 128. They are added after
// whatever the list already holds, so a second call would append them again.
void MainGraphics::loadAttributeIcons(gui::ImageList& list) {
	constexpr int kIcons = 11;
	const gui::Bitmap icons = gui::Bitmap::fromFile("graphics/general/english/select-player/attribute-icons.bmp");
	for (int i = 0; i < kIcons; ++i) {
		gui::Bitmap icon(32, 32);
		icon.canvas().copyRect({0, 0, 32, 32}, icons, {i * 32, 0, i * 32 + 32, 32});
		list.add(icon);
	}
}

// Region indexes run from 0, so with ten regions 0 to 9 pick a region's flag and 10 picks the
// country's.
void MainGraphics::loadFlagImage(gui::Bitmap& image, int region, const Game& game, const std::string& folder) {
	const Country& country = game.getCountry();
	// Any other index goes to the Country's region lookup, which reports it and falls back.
	const std::string& flag =
	    region == country.getNumRegions() ? country.getFlagName() : country.getRegion(region).getFlagFile();
	image.loadFromFile("scenarios/" + folder + flag);
}

void MainGraphics::drawOutlinedText(gui::Canvas& canvas, gui::Colour textColour, int, gui::Colour outlineColour,
                                    const std::string& fontName, int fontSize, int x, int y, const std::string& text,
                                    bool shadowOnly) {
	const gui::Brush savedBrush = canvas.brush;
	const std::string savedName = canvas.font.name;
	const int savedSize = canvas.font.size;
	// Without a clear brush each textOut would fill its background and wipe out parts of the
	// copies drawn before it.
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.brush.pattern = nullptr;
	canvas.font.name = fontName;
	canvas.font.size = fontSize;
	canvas.font.colour = outlineColour;
	if (shadowOnly) {
		canvas.textOut(x + 1, y + 1, text);
	} else {
		canvas.textOut(x + 1, y, text);
		canvas.textOut(x - 1, y, text);
		canvas.textOut(x, y + 1, text);
		canvas.textOut(x, y - 1, text);
	}
	// The text itself comes last so that it lies on top of its outline or shadow.
	canvas.font.colour = textColour;
	canvas.textOut(x, y, text);
	canvas.brush = savedBrush;
	canvas.font.name = savedName;
	canvas.font.size = savedSize;
}

// On a screen 1024 wide a window of 1200 works out at 512 - 600 = -88; clamping moves it to 0,
// which keeps its left edge in view and lets the right side run off.
void centreForm(gui::Form& window, bool clamped) {
	const int top = gui::screenHeight() / 2 - window.height() / 2;
	const int left = gui::screenWidth() / 2 - window.width() / 2;
	window.setPosition(clamped ? std::max(0, left) : left, clamped ? std::max(0, top) : top);
}

// Cuts ten pixels off each corner. The points are fixed numbers taken from the current size, so a
// window that changes size needs a new region.
void setOctagonFormRegion(gui::Form& window) {
	const int w = window.width(), h = window.height();
	window.setRegion({{0, 10}, {10, 0}, {w - 10, 0}, {w, 10}, {w, h - 10}, {w - 10, h}, {10, h}, {0, h - 10}});
}

// A region's far edge lies at the width, but a drawn line must stay on the last pixel, so right
// and bottom use w - 1 and h - 1: 329 and 161 for a window of 330 by 162. The canvas keeps the pen
// and the clear brush afterwards.
void drawFormBorder(const gui::Form& window, gui::Canvas& canvas) {
	const int w = window.width(), h = window.height();
	canvas.pen = gui::Pen{gui::kBlue, gui::PenStyle::Solid, 2};
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.brush.pattern = nullptr;
	canvas.polygon({{0, 10},
	                {10, 0},
	                {w - 11, 0},
	                {w - 1, 10},
	                {w - 1, h - 11},
	                {w - 11, h - 1},
	                {10, h - 1},
	                {0, h - 11},
	                {1, h - 11}});
}

void drawFormTitle(gui::Canvas& canvas, const std::string& title, int windowWidth) {
	// Name and size are set before the title is measured, since the centring depends on both. The
	// title is centred on row 18, with a navy copy one pixel down and right as its shadow.
	canvas.font.name = "Arial";
	canvas.font.size = 12;
	canvas.brush.style = gui::BrushStyle::Clear;
	canvas.brush.pattern = nullptr;
	const int x = windowWidth / 2 - canvas.textWidth(title) / 2;
	const int y = 18 - canvas.textHeight(title) / 2;
	canvas.font.colour = gui::kNavy;
	canvas.textOut(x + 1, y + 1, title);
	canvas.font.colour = 0xFFFF80;
	canvas.textOut(x, y, title);
}

bool handleButtonHover(const ControlList& hoverImages, const ControlList& images, RASKintArray& hoverImageStates,
                       int x, int y, gui::Placeholder* helpLabel, const ControlList& buttons,
                       const ControlList& iconButtons, RASKintArray& buttonStates, bool hoverHelpOn) {
	bool changed = false;
	bool hintWritten = false;
	// Both calls share hintWritten, so a hint written for a button is not emptied by the hover
	// images tracked after it.
	trackStates(buttons, buttonStates, x, y, helpLabel, hoverHelpOn, hintWritten, changed);
	trackStates(hoverImages, hoverImageStates, x, y, helpLabel, hoverHelpOn, hintWritten, changed);

	bool found = false;
	// No break here: the last control hit sets the cursor, so a button wins over a hover image at
	// the same point.
	for (const ControlList* list : {&hoverImages, &buttons})
		for (const gui::Placeholder* control : *list)
			if (isShownAt(control, x, y)) {
				gui::setScreenCursor(control->cursor);
				found = true;
			}
	// Plain images and icon buttons count only where no hover control lies, so they cannot replace
	// its cursor or hint.
	if (found) return changed;

	// These controls have no hover state; they affect just the cursor and the help line, and the
	// last one hit decides both.
	int cursor = gui::kNormalCursor;
	bool underStill = false;
	for (const ControlList* list : {&images, &iconButtons})
		for (const gui::Placeholder* control : *list)
			if (isShownAt(control, x, y)) {
				cursor = control->cursor;
				underStill = true;
				if (hoverHelpOn) setHelpText(helpLabel, control->hint, changed);
			}
	gui::setScreenCursor(cursor);
	if (!underStill && hoverHelpOn) setHelpText(helpLabel, "", changed);
	return changed;
}

void handleButtonClick(const ControlList& hoverImages, const ControlList& images, int x, int y, bool soundOn,
                       const ControlList& buttons, const ControlList& iconButtons) {
	struct Step {
		const ControlList& controls;
		bool withSound;
	};
	// The order of the steps is the priority between overlapping controls. The function returns
	// straight after the first handler, so one click runs at most one, and the lists are not read
	// again after a handler that may have changed them.
	for (const Step& step : {Step{buttons, true}, Step{hoverImages, true}, Step{iconButtons, false},
	                         Step{images, false}})
		if (gui::Placeholder* control = clickableAt(step.controls, x, y)) {
			runClick(control, step.withSound, soundOn);
			return;
		}
}

gui::Placeholder* clickableControlAt(const ControlList& hoverImages, const ControlList& images, int x, int y,
                                     const ControlList& buttons, const ControlList& iconButtons) {
	// This must keep the same list order as handleButtonClick, or the two would disagree about
	// overlapping controls.
	for (const ControlList* controls : {&buttons, &hoverImages, &iconButtons, &images})
		if (gui::Placeholder* control = clickableAt(*controls, x, y)) return control;
	return nullptr;
}

bool clearButtonHover(RASKintArray& hoverImageStates, RASKintArray& buttonStates, gui::Placeholder* helpLabel) {
	bool changed = false;
	// Goes by the cells of the arrays rather than by control lists, so hidden controls are reset
	// too.
	for (RASKintArray* states : {&hoverImageStates, &buttonStates})
		for (int i = 0; i < states->getNumCells(); ++i)
			if (states->getValue(i) != 0) {
				states->setValue(i, 0);
				changed = true;
			}
	setHelpText(helpLabel, "", changed);
	return changed;
}

void playSound(const std::string& fileName, int flags, bool soundOn) {
	if (!soundOn) return;
	// An empty std::function tests false, which sends the sound to the platform. The sound option
	// is checked earlier, so a replaced output receives nothing while sound is off.
	if (soundOutput())
		soundOutput()(fileName, flags);
	else
		gui::playSound(fileName, flags);
}

void setSoundOutput(SoundOutput output) {
	soundOutput() = std::move(output);
}
