#pragma once
// The small pictures the campaign dialogs keep in their own layout rather than in picture files:
// column and row badges, the insight bulbs, the step buttons, arrows and icons of the platform and
// parties windows. Drawn on white, which the windows key out.

#include "platform/Graphics.h"

#include <array>
#include <string>

// A 32 by 32 disc in the colour with a short mark on it.
gui::Bitmap makeBadgePicture(gui::Colour fill, const std::string& mark);
// A 32 by 32 light bulb, lit or dark.
gui::Bitmap makeLightbulbPicture(bool lit);
// A 20 by 20 step button, drawn in its top 16 rows: a minus for a step to the left, a plus for one
// to the right.
gui::Bitmap makeStepPicture(bool increase);
// A 40 by 21 arrow button pointing left or right, lit while hovered.
gui::Bitmap makeArrowPicture(bool left, bool lit);
// A 32 by 32 sheet of policy lines with a left-to-right scale: the platform.
gui::Bitmap makePlatformIconPicture();
// The frame behind the legend of the importance colours, as wide and high as the legend.
gui::Bitmap makeLegendPicture(int width, int height);
// A 20 by 15 tick on white.
gui::Bitmap makeCheckMarkPicture();

// A red, green, blue triple of the model as a platform colour.
gui::Colour rgbColour(const std::array<int, 3>& rgb);
