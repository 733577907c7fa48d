#pragma once
// The small pictures the campaign dialogs keep in their own layout rather than in picture files:
// column and row badges and the insight bulbs. Drawn on white, which the windows key out.

#include "platform/Graphics.h"

#include <string>

// A 32 by 32 disc in the colour with a short mark on it.
gui::Bitmap makeBadgePicture(gui::Colour fill, const std::string& mark);
// A 32 by 32 light bulb, lit or dark.
gui::Bitmap makeLightbulbPicture(bool lit);
// A 32 by 32 loudspeaker sending out its sound: the mark of an advertisement.
gui::Bitmap makeAdIconPicture();
// A 20 by 15 tick on the background colour.
gui::Bitmap makeCheckMarkPicture(gui::Colour background);
