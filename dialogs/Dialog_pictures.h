#pragma once
// The small pictures the campaign dialogs keep in their own layout rather than in picture files:
// column and row badges, the insight bulbs, campaigners, point arrows, the step buttons, arrows
// and icons of the platform and parties windows. Drawn on white, which the windows key out. Also
// the drawing steps several dialogs share.

#include "platform/Graphics.h"
#include "shell/Main_graphics.h"

class Upgrade;

#include <array>
#include <string>

// A 32 by 32 disc in the colour with a short mark on it.
gui::Bitmap makeBadgePicture(gui::Colour fill, const std::string& mark);
// A 32 by 32 light bulb, lit or dark.
gui::Bitmap makeLightbulbPicture(bool lit);
// A 32 by 32 loudspeaker sending out its sound: the mark of an advertisement.
gui::Bitmap makeAdIconPicture();
// A 20 by 15 tick on the background colour.
gui::Bitmap makeCheckMarkPicture(gui::Colour background);
// A 32 by 32 campaigner (a crusader, a foot soldier) in the coat colour; an empty place is the
// same figure's dotted outline.
gui::Bitmap makeCampaignerPicture(gui::Colour coat, bool present);
// A 20 by 20 point arrow: up gives a point more, down takes one back.
gui::Bitmap makePointArrowPicture(bool up);
// A 32 by 32 magnifying glass over a page: research under way.
gui::Bitmap makeMagnifierPicture();
// A 20 by 20 pair of turning arrows: switch to the next task.
gui::Bitmap makeCyclePicture();
// Draws the shown images of a window's list: the pictures made here are keyed on their white, the
// pictures read from files (the done picture, a background) are drawn whole.
void drawDialogImages(gui::Canvas& canvas, const ControlList& images, const ControlList& filePictures);

// The pale text of the planning windows (crusaders, endorsers, foot soldiers) and the frame of
// their list rows.
inline const gui::Font kPaleFont = {"Arial", 8, 0xFEE392};
inline const gui::ShapeSpec kRowFrame = {gui::ShapeKind::Rectangle,
                                         {gui::kWhite, gui::BrushStyle::Clear},
                                         {gui::kBlue, gui::PenStyle::InsideFrame}};

// The bar of a build under way (a crusader, a foot soldier): its frame and its filling.
inline constexpr int kBuildBarWidth = 65;
inline const gui::ShapeSpec kBuildBarFrame = {gui::ShapeKind::Rectangle, {gui::kNavy}, {0xFF8000}};
inline const gui::ShapeSpec kBuildBarFilling = {
    gui::ShapeKind::Rectangle, {gui::kBlue}, {gui::kBlue, gui::PenStyle::Clear}};
// Sizes the bar to the build's progress while it runs, and to nothing otherwise.
void setBuildBar(gui::Placeholder& frame, gui::Placeholder& filling, const Upgrade& build);
// The build's heading (heading text while it runs), cost per day and progress; empty otherwise.
void setBuildTexts(gui::Placeholder& heading, gui::Placeholder& cost, gui::Placeholder& progress,
                   const Upgrade& build, const std::string& headingText);
// A 20 by 20 step button, drawn in its top 16 rows: a minus for a step to the left, a plus for one
// to the right.
gui::Bitmap makeStepPicture(bool increase);
// A 40 by 21 arrow button pointing left or right, lit while hovered.
gui::Bitmap makeArrowPicture(bool left, bool lit);
// A 32 by 32 sheet of policy lines with a left-to-right scale: the platform.
gui::Bitmap makePlatformIconPicture();
// The frame behind the legend of the importance colours, as wide and high as the legend.
gui::Bitmap makeLegendPicture(int width, int height);
// A 20 by 15 tick on white, filled.
gui::Bitmap makeCheckMarkPicture();
