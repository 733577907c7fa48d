/*
 * Shows up to five of the current party's crusaders with their task, region and barnstorming
 * power, and starts or stops the building of a new one. FormShow takes the player from the main
 * window's game. Texts and pictures are refreshed separately: refresh writes the captions from the
 * crusaders' box, while drawForm picks the pictures and the build bar, so a change needs both.
 * Building is charged in CPs through the party's HQ at the moment it is switched on.
 */
#include "dialogs/Crusader_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
const char* const kCrusaderHint = "Crusaders barnstorm in states in your electoral strategy.";
// The crusader mode of barnstorming power.
constexpr int kCrusaderElement = 2;

#define LABEL(name, left, top)                                                                               \
	{ name, Kind::Label, left, top, 0, 0, 1, "", "Label", kPaleFont }
// The argument has to be a plain digit, because it is both pasted into the names and used in the
// sums: ROW(2) makes crusaderImage2 at top 204 inside a frame at top 196. The constructor looks
// the rows up by these names.
#define ROW(r)                                                                                               \
	{"crusaderImage" #r, Kind::Image, 48, 108 + 48 * r, 32, 32, 1, kCrusaderHint},                           \
	    {"crusaderShape" #r, Kind::Shape, 42, 100 + 48 * r, 359, 48, 1, "", "", {}, "", kRowFrame},          \
	    LABEL("crusaderNameLabel" #r, 88, 102 + 48 * r),                                                     \
	    LABEL("crusaderActivityLabel" #r, 88, 116 + 48 * r),                                                 \
	    LABEL("crusaderPowerLabel" #r, 88, 130 + 48 * r)

// There must be one ROW for each of the kRows rows, since the constructor looks up every numbered
// name up to that count.
const gui::PlaceholderEntry kCrusaderPlaceholders[] = {
    // name                     kind          left top  width height cursor
    {"backgroundImage", Kind::Image, 43, 101, 0, 0},
    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    {"createCrusaderImage", Kind::Image, 88, 49, 85, 23, kClick},
    {"createCrusaderIconImage", Kind::Image, 48, 52, 32, 32},
    {"crusaderImage", Kind::Image, 0, 0, 32, 32},
    {"emptyImage", Kind::Image, 0, 0, 32, 32},
    {"backShape0", Kind::Shape, 89, 75, kBuildBarWidth, 14, 1, "", "", {}, "", kBuildBarFrame},
    {"frontShape0", Kind::Shape, 90, 76, 0, 13, 1, "", "", {}, "", kBuildBarFilling},
    LABEL("createCrusaderLabel", 186, 52),
    LABEL("crusadersCPLabel", 186, 68),
    {"crusadersCPLeftLabel", Kind::Label, 114, 75, 0, 0, 1, "", "Label", {"Arial", 8, 0xFFFF80}},
    ROW(0),
    ROW(1),
    ROW(2),
    ROW(3),
    ROW(4),
};

#undef LABEL
#undef ROW

} // namespace

// Looks up the placeholders once and keeps pointers to each row's parts, so that refresh and
// drawForm can reach them by row number. The game is first read in FormShow.
TcrusaderForm::TcrusaderForm(CampaignContext& main)
    : OwnerDrawnForm(442, 390, &main.window()), placeholders(kCrusaderPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), doneImage(placeholders["doneImage"]),
      createCrusaderImage(placeholders["createCrusaderImage"]),
      createCrusaderIconImage(placeholders["createCrusaderIconImage"]),
      createCrusaderLabel(placeholders["createCrusaderLabel"]),
      crusadersCPLabel(placeholders["crusadersCPLabel"]),
      crusadersCPLeftLabel(placeholders["crusadersCPLeftLabel"]), backShape0(placeholders["backShape0"]),
      frontShape0(placeholders["frontShape0"]), crusaderImage(placeholders["crusaderImage"]),
      emptyImage(placeholders["emptyImage"]), mainWindow(main) {
	color = gui::kNavy;
	helpContext = 700;
	setCaption("Campaign Crusaders");
	imagesOnly = true;
	crusaderImage.picture = makeCampaignerPicture(0x3060C0, true);
	emptyImage.picture = makeCampaignerPicture(0x3060C0, false);

	images = {&backgroundImage, &doneImage};
	shapes = {&backShape0, &frontShape0};
	for (int r = 0; r < kRows; ++r) {
		const std::string n = std::to_string(r);
		rowImages[size_t(r)] = &placeholders["crusaderImage" + n];
		nameLabels[size_t(r)] = &placeholders["crusaderNameLabel" + n];
		activityLabels[size_t(r)] = &placeholders["crusaderActivityLabel" + n];
		powerLabels[size_t(r)] = &placeholders["crusaderPowerLabel" + n];
		images.push_back(rowImages[size_t(r)]);
		shapes.push_back(&placeholders["crusaderShape" + n]);
	}
	images.push_back(&createCrusaderIconImage);
	// The create button is left out of images because drawForm paints it by hand in its on or off
	// state. Being first in this list, it is number 0 for hoverImageState.
	hoverImages = {&createCrusaderImage};
	labels = {&createCrusaderLabel, &crusadersCPLeftLabel, &crusadersCPLabel};
	for (int r = 0; r < kRows; ++r) {
		labels.push_back(activityLabels[size_t(r)]);
		labels.push_back(nameLabels[size_t(r)]);
		labels.push_back(powerLabels[size_t(r)]);
	}
	MainGraphics::loadButtonImages(onButtonImages, 85, 23, {"create"}, "crusaders", true, "-on.bmp");
	MainGraphics::loadButtonImages(offButtonImages, 85, 23, {"create"}, "crusaders", true, "-off.bmp");
	makeHoverStates();

	createCrusaderImage.onClick = [this] { createCrusaderImageClick(); };
	doneImage.onClick = [this] { doneImageClick(); };
}

// The player is fetched anew at each show, and is null without a game. The captions are written
// before drawForm paints them.
void TcrusaderForm::FormShow() {
	mainFormCore().graphics().startWindow(
	    *this, {.doneImage = &doneImage,
	            .backgroundImage = &backgroundImage,
	            .backgroundFile = mainWindow.backgroundGraphicsFolder + "crusaders.bmp"});
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	refresh();
	resetHoverStates();
	drawForm();
}

void TcrusaderForm::refresh() {
	// Clearing before the test leaves no text from an earlier party when there is no player, and
	// empties the rows beyond the last crusader.
	for (gui::Placeholder* label : labels)
		label->setCaption("");
	if (!game || !player) return;
	const CrusadersBox& box = player->getHQ().crusaders;
	setBuildTexts(createCrusaderLabel, crusadersCPLabel, crusadersCPLeftLabel, box.getCreation(),
	              "Creating Crusader ...");
	const gui::Placeholder& firstFrame = placeholders["crusaderShape0"];
	const Theme& theme = player->getTheme();
	const int own = game->getCurrentPlayerIndex();
	// Crusaders after the fifth are not listed; the window has no paging.
	for (int r = 0; r < std::min(kRows, box.getNumCrusaders()); ++r) {
		nameLabels[size_t(r)]->setCaption(box.getCrusaderName(r));
		gui::Placeholder& activity = *activityLabels[size_t(r)];
		const int region = box.getCrusaderRegion(r);
		// The text may run to two pixels short of the frame's right edge: 42 + 359 - 2 - 88 leaves
		// 311 pixels. The first row's frame serves for all rows because they share the same left
		// and width.
		activity.setCaption(fitTextToWidth(box.getCrusaderTaskString(r) + " in " +
		                                       game->getCountry().getRegionName(region) + " (Using " +
		                                       box.getCrusaderModeString(r) + ")",
		                                   "..", firstFrame.left + firstFrame.width - 2 - activity.left,
		                                   activity.font));
		// A crusader with this task gets no power line, though its name and activity stay.
		if (box.getCrusaderTask_AS(r) == "1") continue;
		std::string power;
		// One figure for each of the theme's three slots, joined by slashes as in "4/3/5", all for
		// the region where the crusader is now.
		for (int slot = 0; slot < 3; ++slot) {
			if (slot > 0) power += "/";
			power += std::to_string(game->whatIsPowerBarnstorming(
			    own, theme.getIssueForSlot(slot), theme.getWhoForSlot(slot), kCrusaderElement, region, r));
		}
		powerLabels[size_t(r)]->setCaption(power + " Power" + " (Using Theme)");
	}
}

// Works as a switch: a click during a build ends it, any other click tries to start one. The
// toggle stands second in the condition so that it is not run when no crusader can be added.
void TcrusaderForm::createCrusaderImageClick() {
	if (!player) return;
	HQ& hq = player->getHQ();
	CrusadersBox& box = hq.crusaders;
	if (box.isCreatingCrusader()) {
		// Stopping gives back the day's point whatever the number of crusaders: the check below
		// guards adding one, not ending a build.
		hq.stopCrusaderCreation();
	} else if (box.canAddCrusader() && box.toggleCreateCrusader()) {
		const int cost = box.getCreationCPPerTurn();
		// All or nothing: the build goes ahead only if the whole cost can be met, and a part
		// payment is not taken. The build is already switched on here, so the failing branch has
		// to undo it.
		if (hq.getAffordableCP(cost, false) == cost) {
			hq.spendCP(cost, false);
			playSound("sounds/crusaders.wav", gui::kSoundAsync, mainFormCore().soundOn);
		} else {
			// Nothing was charged, so switching the build off again gives nothing back.
			box.toggleCreateCrusader();
			showMessageForm("Not enough CPs!", this);
		}
	}
	refresh();
	redraw();
}

// Works without a player too: the rows then get the empty picture and the build bar is left as it
// was. The pictures are chosen before drawDialogImages puts them on the canvas.
void TcrusaderForm::drawForm() {
	const int crusaders = player ? player->getHQ().crusaders.getNumCrusaders() : 0;
	for (int r = 0; r < kRows; ++r)
		rowImages[size_t(r)]->picture = r < crusaders ? crusaderImage.picture : emptyImage.picture;
	const bool creating = player && player->getHQ().crusaders.isCreatingCrusader();
	if (player) setBuildBar(backShape0, frontShape0, player->getHQ().crusaders.getCreation());
	createCrusaderIconImage.picture = creating ? crusaderImage.picture : emptyImage.picture;

	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawDialogImages(canvas, images, {&backgroundImage, &doneImage});
	drawShapes();
	// The button is painted after the images and shapes, bright while its hover state is 1 and
	// plain otherwise.
	const gui::ImageList& button = hoverImageState(0) == 1 ? onButtonImages : offButtonImages;
	button.drawPart(canvas, createCrusaderImage.left, createCrusaderImage.top, 0, createCrusaderImage.width,
	                createCrusaderImage.height);
	drawLabels();
}
