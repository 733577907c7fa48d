#pragma once
// The small pictures the windows of the map keep in their own layout rather than in picture files:
// paging arrows, the seat markers and strength stars, and the ridings window's button faces. Each
// picture that is keyed has kPictureKey in its top-left pixel and wherever it is transparent.

#include "platform/Graphics.h"

#include <string>

class Game;

// The flag of a region, or of the whole country for the region count, scaled to the size a window
// shows it at; an empty picture when the scenario lacks it, since a window without its flag still
// says all it has to say.
gui::Bitmap loadShownFlag(const Game& game, int region, const std::string& scenarioFolder, int width, int height);

enum class ArrowDirection { Up, Down, Left, Right };

constexpr gui::Colour kPictureKey = 0xFF00FF;

// An arrow of the given size: a triangle in ink, on a rounded plate of fill when fill differs from
// the background, else straight on the background.
gui::Bitmap makeArrowPicture(int width, int height, ArrowDirection direction, gui::Colour background,
                             gui::Colour fill, gui::Colour ink);

// The six 14 x 14 cells of the seat markers, keyed: 0 a padlock, 2 a right-pointing triangle, 4 a
// light star, 5 a dark star (1 and 3 are empty).
constexpr int kSeatIconSize = 14;
enum SeatIcon { kPadlockIcon = 0, kTriangleIcon = 2, kLightStarIcon = 4, kDarkStarIcon = 5 };
gui::Bitmap makeSeatIconStrip();

// The faces of the ridings window's buttons, keyed, each at its button's size; hovered faces are
// lit.
gui::Bitmap makeTargetPicture(bool hovered);
gui::Bitmap makeCheckMarkPicture(bool hovered);
gui::Bitmap makeFootSoldiersPicture(bool hovered);
gui::Bitmap makeLeaderVisitPicture(bool hovered);
gui::Bitmap makeListingModePicture(bool hovered);
// A rounded plate with a short text on it, as the two-party button's "2P".
gui::Bitmap makeTextPlatePicture(int width, int height, const std::string& text, bool hovered);
