#pragma once
// The window framework every owner-drawn window shares: the skin and display settings in
// MainGraphics, the window chrome (centring, the octagon, border and title), hover tracking and
// click dispatch over a window's placeholder lists, and the sounds.

#include "foundation/Rask_array.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Image_list.h"

#include <functional>
#include <string>
#include <vector>

class Game;

// A window's placeholders of one kind, in drawing and hit-test order (the first hit wins).
using ControlList = std::vector<gui::Placeholder*>;

// What a game window places as it opens; each only where the window has it (null where not).
struct WindowStart {
	// In the top-right corner.
	gui::Placeholder* doneImage = nullptr;
	// In the bottom margin, emptied.
	gui::Placeholder* helpLabel = nullptr;
	// The scenario's picture read from backgroundFile, the placeholder sized to it; none (size 0)
	// where the file is missing or unreadable, for the window serves without it.
	gui::Placeholder* backgroundImage = nullptr;
	std::string backgroundFile{};
};

// The skin, the margins every window keeps free for it, and the main window's display settings.
class MainGraphics {
public:
	// The topic icons are filled later by the new-game and load steps; not owned.
	explicit MainGraphics(gui::ImageList* issueIcons = nullptr);

	// Loads the two skin brushes, "graphics/general/frame.bmp" and "graphics/general/background.bmp"
	// (FileError when one is missing).
	void loadSkin();

	// Fills the margins with the frame brush, the inside with the background brush when asked, and
	// always draws the one-pixel frame between them.
	void drawSkin(gui::Canvas& canvas, bool drawMargins, bool drawBackground, const gui::Form& window) const;
	// The done picture in the top-right corner, and the hover-help line in the bottom margin.
	void placeDoneImage(gui::Placeholder& control, const gui::Form& window) const;
	void placeHelpLabel(gui::Placeholder& label, const gui::Form& window) const;
	// How a game window opens: centred on the screen (clamped), cut to the octagon, then whatever of
	// WindowStart it has put in place.
	void startWindow(gui::Form& window, const WindowStart& start = {}) const;

	// Fills the list with folder's pictures name + suffix, each cropped or extended to width by height
	// (never scaled) and keyed on its bottom-left pixel when masked. folder is the window's own
	// folder under "graphics/general/english/". A missing picture raises FileError. Returns 1.
	static int loadButtonImages(gui::ImageList& list, int width, int height, const std::vector<std::string>& names,
	                            const std::string& folder, bool masked, const std::string& suffix);

	// Appends the eleven 32 by 32 attribute icons of the candidate windows (leadership, integrity,
	// experience, issue familiarity, charisma, stamina, debating, funds, how established, funds in
	// euros, a second stamina) to the list. A missing picture raises FileError.
	static void loadAttributeIcons(gui::ImageList& list);

	// Loads the flag of a region, or of the whole country when region is the region count, from
	// "scenarios/" + folder + the flag file the State or Country keeps (relative to the scenario
	// folder; the country's flag name is its file name). folder ends in "/". A missing picture
	// raises FileError.
	static void loadFlagImage(gui::Bitmap& image, int region, const Game& game, const std::string& folder);

	// Text with a one-pixel outline on four sides, or only a shadow below right. The canvas keeps
	// the text colour; its brush and font name and size are restored.
	static void drawOutlinedText(gui::Canvas& canvas, gui::Colour textColour, int unused, gui::Colour outlineColour,
	                             const std::string& fontName, int fontSize, int x, int y, const std::string& text,
	                             bool shadowOnly);

	gui::ImageList* issueIcons = nullptr;
	gui::Bitmap frameBitmap;
	gui::Bitmap backgroundBitmap;
	int leftMargin = 20;
	// Also the height of the title strip by which windows are dragged.
	int topMargin = 37;
	int rightMargin = 20;
	int bottomMargin = 30;
	gui::Colour frameColour = gui::kNavy;
	// Read and written back by the ridings window.
	int seatListingMode = 1;
	// Which poll figures a graph of the main map's view shows: 2 the two-party figures while the main
	// map shows them, else 0 the parties' own shares.
	int getPollViewKind() const { return mainMapTwoPartyView ? 2 : 0; }

	// The view flags a save file carries.
	int pollVoteView = 0;
	int mainMapTwoPartyView = 0;
	int seatListTwoPartyView = 0;
};

// Window chrome. A window is centred on the screen; clamped, it never starts above or left of it.
void centreForm(gui::Form& window, bool clamped = true);
void setOctagonFormRegion(gui::Form& window);
void drawFormBorder(const gui::Form& window, gui::Canvas& canvas);
void drawFormTitle(gui::Canvas& canvas, const std::string& title, int windowWidth);

// Hover tracking over a window's lists: hover states, the hover-help line (may be null) and the
// screen cursor. Returns true when a state or the help line changed, that is when the window must
// be redrawn.
bool handleButtonHover(const ControlList& hoverImages, const ControlList& images, RASKintArray& hoverImageStates,
                       int x, int y, gui::Placeholder* helpLabel, const ControlList& buttons,
                       const ControlList& iconButtons, RASKintArray& buttonStates, bool hoverHelpOn);
// Calls the click handler of the first clickable placeholder under the point: buttons, then hover
// images (both after the click sound), then icon buttons and images (silent).
void handleButtonClick(const ControlList& hoverImages, const ControlList& images, int x, int y, bool soundOn,
                       const ControlList& buttons, const ControlList& iconButtons);
// The placeholder handleButtonClick would click at the point, or null.
gui::Placeholder* clickableControlAt(const ControlList& hoverImages, const ControlList& images, int x, int y,
                                     const ControlList& buttons, const ControlList& iconButtons);
// The mouse has gone (another window came over this one): every hover state ends and the help line
// (may be null) empties. Returns true when something changed.
bool clearButtonHover(RASKintArray& hoverImageStates, RASKintArray& buttonStates, gui::Placeholder* helpLabel);

// Plays the wave file on the platform's channel with its flags (Services.h: 0 waits for the end,
// 1 plays alongside, 1 + 8 loops) when sound is on; nothing plays when it is off.
void playSound(const std::string& fileName, int flags, bool soundOn);
// Where sounds go; tests put a recorder here. An empty output restores the platform's channel.
using SoundOutput = std::function<void(const std::string& fileName, int flags)>;
void setSoundOutput(SoundOutput output);
