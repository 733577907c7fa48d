/*
 * Shows the three issue slots of the current party's campaign theme, with target, bonus and
 * progress, and lets the player put another issue or target in a slot. FormShow() fetches the game
 * and its current player, refresh() writes the captions, and drawWindow() sets the bars and draws
 * the icons. Both read the player's Theme directly, so there is no copy to keep in step. A change
 * button passes its tag as the slot to a modal chooser, whose result goes straight into that Theme
 * before the window is redrawn.
 */
#include "dialogs/Theme_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "dialogs/Select_focus_form.h"
#include "engine/Game.h"
#include "platform/core/Text_join.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kPaleBlue = 0xFEE392;
const gui::Font kTitleFont = {"Arial", 8, kPaleBlue};
const gui::Font kSlotFont = {"Arial", 8, gui::kWhite};
const gui::ShapeSpec kBarBack = {gui::ShapeKind::Rectangle, {gui::kNavy}, {0xFFFF80}};
const gui::ShapeSpec kBarFront = {gui::ShapeKind::Rectangle, {0xFF0000}, {0, gui::PenStyle::Clear}};
const gui::ShapeSpec kFrame = {gui::ShapeKind::Rectangle, {0, gui::BrushStyle::Clear}, {0xFF0000, gui::PenStyle::InsideFrame}};
const char* const kChangeHint = "Change which issue is in your theme.";
// The progress at which a bar is full; drawWindow() passes it to setBarWidth() as the scale for
// each slot.
constexpr int kMaxProgress = 5;

#define SLOT_LABEL(name, left, top) {name, Kind::Label, left, top, 0, 0, 1, "", "Slot", kSlotFont}
// Fields are filled by position, so the empty ones must stay to let the slot number land in the
// tag, which the click handler receives.
#define CHANGE(name, top, slot) \
	{name, Kind::Image, 467, top, 85, 23, kClick, kChangeHint, "", {}, "", {}, false, false, slot}
// The file name is joined to the folder by literal concatenation, so it must be a string literal
// and not a variable.
#define PICTURE(name, file) {name, Kind::Image, 0, 0, 85, 23, 1, "", "", {}, "graphics/general/english/theme/" file}

// The titles over the icons and the bars have left 0 here because the constructor centres them.
// Slot controls are looked up by name with the digits 0 to 2, so each kind needs one entry per
// slot.
const gui::PlaceholderEntry kThemePlaceholders[] = {
    // name                kind         left top width height cursor hint
    {"backgroundImage", Kind::Image, 34, 38, 0, 0},
    {"themeImage0", Kind::Image, 42, 78, 32, 32},
    {"themeImage1", Kind::Image, 42, 114, 32, 32},
    {"themeImage2", Kind::Image, 42, 150, 32, 32},
    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    CHANGE("changeIssueImage0", 80, 0),
    CHANGE("changeIssueImage1", 117, 1),
    CHANGE("changeIssueImage2", 152, 2),
    PICTURE("changeIssueOnImage0", "change-on.bmp"),
    PICTURE("changeIssueOnImage1", "change-on.bmp"),
    PICTURE("changeIssueOnImage2", "change-on.bmp"),
    PICTURE("changeIssueOffImage0", "change-off.bmp"),
    PICTURE("changeIssueOffImage1", "change-off.bmp"),
    PICTURE("changeIssueOffImage2", "change-off.bmp"),
    {"backShape0", Kind::Shape, 386, 86, 65, 14, 1, "", "", {}, "", kBarBack},
    {"backShape1", Kind::Shape, 386, 122, 65, 14, 1, "", "", {}, "", kBarBack},
    {"backShape2", Kind::Shape, 386, 158, 65, 14, 1, "", "", {}, "", kBarBack},
    {"frontShape0", Kind::Shape, 387, 87, 2, 13, 1, "", "", {}, "", kBarFront},
    {"frontShape1", Kind::Shape, 387, 123, 2, 13, 1, "", "", {}, "", kBarFront},
    {"frontShape2", Kind::Shape, 387, 159, 2, 13, 1, "", "", {}, "", kBarFront},
    {"backgroundShape", Kind::Shape, 34, 52, 535, 151, 1, "", "", {}, "", kFrame},
    {"themeTitleLabel", Kind::Label, 0, 59, 0, 0, 1, "", "Issue", kTitleFont},
    {"bonusTitleLabel", Kind::Label, 269, 59, 0, 0, 1, "", "Theme Bonus", kTitleFont},
    {"progressTitleLabel", Kind::Label, 0, 59, 0, 0, 1, "", "Progress", kTitleFont},
    SLOT_LABEL("focusLabel0", 90, 87),
    SLOT_LABEL("focusLabel1", 90, 123),
    SLOT_LABEL("focusLabel2", 90, 159),
    SLOT_LABEL("bonusLabel0", 303, 87),
    SLOT_LABEL("bonusLabel1", 303, 123),
    SLOT_LABEL("bonusLabel2", 303, 159),
    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
};

#undef SLOT_LABEL
#undef CHANGE
#undef PICTURE

} // namespace

TthemeForm::TthemeForm(CampaignContext& main)
    : OwnerDrawnForm(kWidth, kHeight, &main.window()), placeholders(kThemePlaceholders),
      backgroundImage(placeholders["backgroundImage"]), doneImage(placeholders["doneImage"]),
      backgroundShape(placeholders["backgroundShape"]), mainWindow(main) {
	color = gui::kNavy;
	helpContext = 2600;
	setCaption("Campaign Theme");
	helpLabel = &placeholders["helpLabel"];
	// drawWindow() paints this list in order, so the background must come first or it would cover
	// the slot icons and the done button.
	images = {&backgroundImage};
	for (int slot = 0; slot < kSlots; ++slot) {
		const std::string n = std::to_string(slot);
		focusLabels[size_t(slot)] = &placeholders["focusLabel" + n];
		bonusLabels[size_t(slot)] = &placeholders["bonusLabel" + n];
		themeImages[size_t(slot)] = &placeholders["themeImage" + n];
		backShapes[size_t(slot)] = &placeholders["backShape" + n];
		frontShapes[size_t(slot)] = &placeholders["frontShape" + n];
		gui::Placeholder& change = placeholders["changeIssueImage" + n];
		changeIssueImages[size_t(slot)] = &change;
		change.onClick = [this, &change] { changeIssueImage0Click(change.tag); };
		images.push_back(themeImages[size_t(slot)]);
		// These three lists grow together, so one index means the same slot's button and its lit
		// and unlit pictures. The two picture entries stay out of images, which keeps them from
		// being painted at their table position of 0, 0.
		hoverImages.push_back(&change);
		onImages.push_back(&placeholders["changeIssueOnImage" + n]);
		offImages.push_back(&placeholders["changeIssueOffImage" + n]);
	}
	images.push_back(&doneImage);
	// Backs go before fronts so that the filling is painted over its bar. The frame can come last
	// because its brush is clear and leaves the bars visible.
	shapes.assign(backShapes.begin(), backShapes.end());
	shapes.insert(shapes.end(), frontShapes.begin(), frontShapes.end());
	shapes.push_back(&backgroundShape);
	for (const char* title : {"themeTitleLabel", "bonusTitleLabel", "progressTitleLabel"})
		labels.push_back(&placeholders[title]);
	labels.insert(labels.end(), focusLabels.begin(), focusLabels.end());
	labels.insert(labels.end(), bonusLabels.begin(), bonusLabels.end());
	labels.push_back(helpLabel);
	makeHoverStates();

	gui::Placeholder& themeTitle = placeholders["themeTitleLabel"];
	const gui::Placeholder& firstIcon = *themeImages[0];
	// Centres the title over the icon column. For a title 30 wide this gives 42 + 16 - 15 + 1 =
	// 44; the last 1 is a small nudge to the right.
	themeTitle.left = firstIcon.left + firstIcon.width / 2 - themeTitle.width / 2 + 1;
	gui::Placeholder& progressTitle = placeholders["progressTitleLabel"];
	const gui::Placeholder& firstBar = *backShapes[0];
	// The same centring over the bars, nudged one pixel left: a title 50 wide starts at 386 + 32 -
	// 25 - 1 = 392.
	progressTitle.left = firstBar.left + firstBar.width / 2 - progressTitle.width / 2 - 1;

	doneImage.onClick = [this] { doneImageClick(); };
}

void TthemeForm::FormShow() {
	mainFormCore().graphics().startWindow(
	    *this, {.doneImage = &doneImage,
	            .helpLabel = helpLabel,
	            .backgroundImage = &backgroundImage,
	            .backgroundFile = mainWindow.backgroundGraphicsFolder + "theme.bmp"});
	// Centred across the window; without the scenario's picture the frame stands alone.
	backgroundImage.left = clientWidth() / 2 - backgroundImage.width / 2;
	// Read again at each show, so the window follows the party whose turn it is. Without a game
	// the player is null too, and the methods below test for that.
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	refresh();
	resetHoverStates();
	drawWindow();
}

// Rewrites the captions of all slots from the theme. Without a game or player it returns at once
// and the captions keep their former text.
void TthemeForm::refresh() {
	if (!game || !player) return;
	const Theme& theme = player->getTheme();
	for (int slot = 0; slot < kSlots; ++slot) {
		gui::Placeholder& focus = *focusLabels[size_t(slot)];
		gui::Placeholder& bonus = *bonusLabels[size_t(slot)];
		if (!theme.isSlotUsed(slot)) {
			focus.setCaption("< Select an issue. >");
			bonus.setCaption("");
			// An unused slot must stop here, as it has no topic whose name, colour or bonus could
			// be asked for.
			continue;
		}
		const int topic = theme.getIssueForSlot(slot);
		const int party = theme.getWhoForSlot(slot);
		std::string text = game->getIssueName(topic);
		// A slot about no party in the game names no one.
		if (game->isValidPlayer(party)) {
			text += " / ";
			// A slot aimed at the player's own party reads "issue / last name"; one aimed at
			// another party reads "issue / Attacking last name".
			if (party != game->getCurrentPlayerIndex()) text += "Attacking ";
			text += game->getPlayer(party)->getPresident().getLastName();
		}
		focus.setCaption(text);
		// Each used slot takes on the colour of its issue in place of the white from the table,
		// and the bonus copies it so the row reads as one.
		focus.font.colour = colourOfRgb(game->getIssueColour(topic));
		bonus.font.colour = focus.font.colour;
		bonus.setCaption(joinText({"+", std::to_string(theme.getThemeBonus(slot, true))}));
	}
}

void TthemeForm::changeIssueImage0Click(int slot) {
	if (!game || !player || slot < 0 || slot >= kSlots) return;
	Theme& theme = player->getTheme();
	TselectFocusForm chooser(*game, this);
	// The chooser opens on the slot's present topic and target. Its choices are read from its
	// focus and target members once showModal() has returned.
	chooser.setup(theme.getIssueForSlot(slot), theme.getWhoForSlot(slot), "Select Theme Focus",
	              TselectFocusForm::kModeGeneral, true);
	const int result = chooser.showModal();
	// A result of -2 is handled like a cancel: the theme is left as it is.
	if (result != TselectFocusForm::kResultCancelled && result != -2) {
		const int topic = chooser.focus;
		// A topic can stand in one slot only; rather than keep the old topic with the new party, the
		// slot stays as it was and the player is told why.
		if (topic >= 0 && topic != theme.getIssueForSlot(slot) && theme.isIssueInTheme(topic)) {
			showMessageForm("This issue is already in your campaign theme.", this);
		} else {
			// With topic 4 in this slot and 7 in another, choosing 7 ends in the notice above,
			// while choosing 4 again skips this call and can change only the target. A negative
			// topic also leaves the issue alone.
			if (topic >= 0 && topic != theme.getIssueForSlot(slot)) theme.setIssueForSlot(topic, slot);
			// A target that is no player in the game is ignored, so the slot keeps its former one.
			if (game->isValidPlayer(chooser.target)) theme.setWhoForSlot(chooser.target, slot);
			refresh();
		}
	}
	redraw();
}

// Paints from back to front: frame, images, shapes, buttons, labels and finally issue icons. The
// bar widths are set first because the shapes are drawn with them.
void TthemeForm::drawWindow() {
	const Theme* theme = player ? &player->getTheme() : nullptr;
	// An empty slot has no topic to measure: its bar stays at the empty stub.
	for (int slot = 0; slot < kSlots; ++slot)
		setBarWidth(*frontShapes[size_t(slot)], *backShapes[size_t(slot)], kMaxProgress,
		            theme && theme->isSlotUsed(slot) ? theme->getProgressInLevel(slot, true) : 0);
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	for (const gui::Placeholder* image : images)
		image->draw(canvas);
	for (const gui::Placeholder* shape : shapes)
		drawShape(canvas, *shape);
	drawHoverImages();
	for (const gui::Placeholder* label : labels)
		label->draw(canvas);
	// The icons come from a shared list indexed by topic and are placed where the themeImage
	// entries stand. This early return skips them when there is no theme or no list, so drawing
	// that must not depend on either belongs above it.
	const gui::ImageList* icons = mainFormCore().graphics().issueIcons;
	if (!theme || !icons) return;
	for (int slot = 0; slot < kSlots; ++slot)
		if (theme->isSlotUsed(slot))
			icons->draw(canvas, themeImages[size_t(slot)]->left, themeImages[size_t(slot)]->top,
			            theme->getIssueForSlot(slot));
}
