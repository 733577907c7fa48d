/*
 * Lets the player see one party's foot soldiers in a region, recruit another and switch what each
 * one does. A static table places the controls, and the constructor looks them up by name and
 * sorts them into row arrays and into the lists that drawing, clearing and hovering walk through.
 * The soldiers themselves are not cached: box() picks the riding's box anew for every text update,
 * click and paint. A click changes that box or the headquarters' command points, then calls
 * updateTexts() for the captions and redraw() for the window, in that order.
 */
#include "dialogs/State_machines_form.h"

#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/State.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
// Row r begins at 132 + 48 * r, so the fifth row ends at 132 + 48 * 5 = 372, just above the bonus
// line at 378. A taller row or a sixth one would run into the labels below.
constexpr int kRowTop = 132;
constexpr int kRowHeight = 48;
// Serves as caption and as marker: updateTexts() writes it and fsActivityLabel0Click() compares
// the caption with it, so both must go on using this constant.
const char* const kAutoFundraising = "AutoFundraising";

#define LABEL(name, left, top)                                                                               \
	{ name, Kind::Label, left, top, 0, 0, 1, "", "Label", kPaleFont }
// The argument is both pasted into the names and used as a number, so it must be a plain digit:
// ROW(2) makes "fsShape2" with its top at 132 + 96 = 228. Entries are filled by position, which is
// why the change button spells out its empty fields before reaching the last one, the tag that
// tells the click handler its row.
#define ROW(r)                                                                                               \
	{                                                                                                        \
	    "fsShape" #r, Kind::Shape, 34,       kRowTop + kRowHeight * r, 341, kRowHeight, 1, "", "",           \
	    {},           "",          kRowFrame},                                                               \
	    {"fsImage" #r, Kind::Image, 40, kRowTop + 8 + kRowHeight * r, 32, 32},                               \
	    {"changeFSImage" #r,                                                                                 \
	     Kind::Image,                                                                                        \
	     80,                                                                                                 \
	     kRowTop + 14 + kRowHeight * r,                                                                      \
	     20,                                                                                                 \
	     20,                                                                                                 \
	     kClick,                                                                                             \
	     "",                                                                                                 \
	     "",                                                                                                 \
	     {},                                                                                                 \
	     "",                                                                                                 \
	     {},                                                                                                 \
	     false,                                                                                              \
	     false,                                                                                              \
	     r},                                                                                                 \
	    LABEL("fsActivityLabel" #r, 110, kRowTop + 4 + kRowHeight * r),                                      \
	    LABEL("fsFocusLabel" #r, 110, kRowTop + 18 + kRowHeight * r),                                        \
	    LABEL("fsPowerLabel" #r, 110, kRowTop + 32 + kRowHeight * r)

// The number of ROW lines must equal kRows, because the constructor builds each name from the row
// number and looks it up here. The filling frontShape0 starts one pixel inside backShape0 and with
// no width; drawForm() has it sized from the recruitment's progress.
const gui::PlaceholderEntry kStateMachinesPlaceholders[] = {
    // name                  kind          left top  width height cursor hint
    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    {"regionFlagImage", Kind::Image, 40, 45, 38, 28},
    {"createFSImage", Kind::Image, 80, 84, 85, 23, kClick,
     "Foot Soldiers are created faster if you have positive momentum in the state."},
    {"createFSIconImage", Kind::Image, 40, 84, 32, 32},
    {"backShape0", Kind::Shape, 81, 110, kBuildBarWidth, 14, 1, "", "", {}, "", kBuildBarFrame},
    {"frontShape0", Kind::Shape, 82, 111, 0, 13, 1, "", "", {}, "", kBuildBarFilling},
    LABEL("playerNameLabel", 88, 45),
    LABEL("moraleLabel", 88, 61),
    LABEL("toggleCreateFSLabel", 176, 84),
    {"fsCPLeftLabel", Kind::Label, 106, 110, 0, 0, 1, "", "Label", {"Arial", 8, 0xFFFF80}},
    LABEL("fsCPLabel", 176, 100),
    ROW(0),
    ROW(1),
    ROW(2),
    ROW(3),
    ROW(4),
    {"fsElectionBonusLabel", Kind::Label, 40, 378, 0, 0, 1, "",
     "Each FS has a 50% chance will increase percentage at vote by 1%", kPaleFont},
    LABEL("governorLabel", 40, 394),
    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
};

#undef LABEL
#undef ROW

} // namespace

// The reference members are bound to entries of placeholders, so placeholders must stay declared
// before them in the class: members are initialised in declaration order, whatever the order
// written here.
TstateMachinesForm::TstateMachinesForm(CampaignContext& main)
    : OwnerDrawnForm(409, 448, &main.window()), placeholders(kStateMachinesPlaceholders),
      doneImage(placeholders["doneImage"]), regionFlagImage(placeholders["regionFlagImage"]),
      createFSImage(placeholders["createFSImage"]), createFSIconImage(placeholders["createFSIconImage"]),
      backShape0(placeholders["backShape0"]), frontShape0(placeholders["frontShape0"]),
      playerNameLabel(placeholders["playerNameLabel"]), moraleLabel(placeholders["moraleLabel"]),
      toggleCreateFSLabel(placeholders["toggleCreateFSLabel"]), fsCPLeftLabel(placeholders["fsCPLeftLabel"]),
      fsCPLabel(placeholders["fsCPLabel"]), fsElectionBonusLabel(placeholders["fsElectionBonusLabel"]),
      governorLabel(placeholders["governorLabel"]), mainWindow(main) {
	color = 0x400000;
	helpContext = 2500;
	setCaption("Foot Soldiers");
	imagesOnly = true;
	helpLabel = &placeholders["helpLabel"];
	// Made once and assigned to the row controls on each paint, so gaining or losing a soldier
	// only changes which picture a row is given. The white blank stands for a missing soldier.
	fsPicture = makeCampaignerPicture(0x308030, true);
	changeFSPicture = makeCyclePicture();
	blankPicture = gui::Bitmap(32, 32, gui::kWhite);

	images = {&doneImage, &regionFlagImage};
	shapes = {&backShape0, &frontShape0};
	for (int r = 0; r < kRows; ++r) {
		const std::string n = std::to_string(r);
		fsImages[size_t(r)] = &placeholders["fsImage" + n];
		changeFSImages[size_t(r)] = &placeholders["changeFSImage" + n];
		activityLabels[size_t(r)] = &placeholders["fsActivityLabel" + n];
		focusLabels[size_t(r)] = &placeholders["fsFocusLabel" + n];
		powerLabels[size_t(r)] = &placeholders["fsPowerLabel" + n];
		shapes.push_back(&placeholders["fsShape" + n]);
		gui::Placeholder& change = *changeFSImages[size_t(r)];
		// The local name is a reference to the placeholder itself, so the captured reference stays
		// good after the loop pass ends, as long as the form and its placeholders live. The tag is
		// read at the click, not here.
		change.onClick = [this, &change] { fsActivityLabel0Click(change.tag); };
	}
	images.insert(images.end(), fsImages.begin(), fsImages.end());
	images.insert(images.end(), changeFSImages.begin(), changeFSImages.end());
	images.push_back(&createFSIconImage);
	// The recruit button is the only entry, and drawForm() asks for its state by index 0. A
	// further hover button belongs after it, or that index must change too.
	hoverImages = {&createFSImage};
	labels = {&playerNameLabel, &moraleLabel, &toggleCreateFSLabel, &fsCPLeftLabel, &fsCPLabel};
	for (const auto* column : {&activityLabels, &powerLabels, &focusLabels})
		for (gui::Placeholder* label : *column)
			labels.push_back(label);
	labels.insert(labels.end(), {&fsElectionBonusLabel, &governorLabel, helpLabel});
	MainGraphics::loadButtonImages(onButtonImages, 85, 23, {"recruit"}, "state-machines", true, "-on.bmp");
	MainGraphics::loadButtonImages(offButtonImages, 85, 23, {"recruit"}, "state-machines", true, "-off.bmp");
	makeHoverStates();

	createFSImage.onClick = [this] { createFSImageClick(); };
	doneImage.onClick = [this] { doneImageClick(); };
}

// Gives null without a player, a game, a valid region or any riding, so callers must test the
// result. The answer can change after a click or a day's play, hence it should be fetched again
// and not kept.
FootSoldiersBox* TstateMachinesForm::box() const {
	RegionInfo* info = player && game && game->isValidRegion(region) ? player->getRegionInfo(region) : nullptr;
	if (!info || info->getSeatCount() == 0) return nullptr;
	// A recruitment under way stays in view whichever riding has gained soldiers since it started.
	int shown = 0;
	for (int riding = 0; riding < info->getSeatCount(); ++riding) {
		const FootSoldiersBox& candidate = *info->getFootSoldiersBox(riding);
		if (candidate.isCreatingFootSoldier()) return info->getFootSoldiersBox(riding);
		// The strict comparison keeps the earlier riding on a tie: with 1, 3 and 3 soldiers,
		// riding 1 is shown. If riding 2 were recruiting, the return above would choose it even
		// with no soldiers.
		if (candidate.getNumFootSoldiers() > info->getFootSoldiersBox(shown)->getNumFootSoldiers()) shown = riding;
	}
	return info->getFootSoldiersBox(shown);
}

// Texts and hover states are brought up to date before the first paint, since drawForm() draws the
// captions as they stand and does not compute them.
void TstateMachinesForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	// The form may be shown again for another region; without this reset the former flag would
	// remain when there is no game to load one from.
	flagPicture = gui::Bitmap();
	try {
		if (game) {
			MainGraphics::loadFlagImage(flagPicture, region, *game, mainWindow.scenarioFolder);
			// Scaled to the size the layout gives regionFlagImage, and only after a successful
			// load, since a FileError skips this step.
			stretchBitmap(flagPicture, 38, 28);
		}
	} catch (const FileError&) {
		// A region without a flag shows none; the soldiers are what the window is for.
		flagPicture = gui::Bitmap();
	}
	updateTexts();
	resetHoverStates();
	drawForm();
}

void TstateMachinesForm::updateTexts() {
	// Everything variable is emptied first, so rows without a soldier and texts that depend on a
	// condition need no clearing of their own further down. The bonus line is fixed text from the
	// table and the help line belongs to the hover handling, so both are spared.
	for (gui::Placeholder* label : labels)
		if (label != &fsElectionBonusLabel && label != helpLabel) label->setCaption("");
	const FootSoldiersBox* soldiers = box();
	if (!game || !player || !soldiers) return;
	playerNameLabel.setCaption("State Machine: " + game->getCountry().getRegionName(region));
	setBuildTexts(toggleCreateFSLabel, fsCPLabel, fsCPLeftLabel, soldiers->getCreation(),
	              "Creating Foot Soldier ...");
	const int own = game->getCurrentPlayerIndex();
	// The margin must exceed 9: at exactly 9 the soldiers still show their own task, at 10 they
	// count as being in a safe lead and their rows show funds instead of power.
	const bool bigLead = player->getOwnPoll().getRegionMargin(own, region) > 9;
	for (int i = 0; i < std::min(kRows, soldiers->getNumFootSoldiers()); ++i) {
		const bool fundraising = soldiers->isFootSoldierFundraising(i);
		// Only a soldier set to campaign gets the automatic caption under a big lead. One already
		// set to fundraise keeps its own task text, so a click on its row still switches its task.
		activityLabels[size_t(i)]->setCaption(
		    bigLead && !fundraising ? kAutoFundraising : soldiers->getFootSoldierTaskString(i));
		// Both kinds of fundraising show money per turn and leave the focus label empty from the
		// clearing above, as a focus matters only for the power of a campaigning soldier.
		if (fundraising || bigLead) {
			powerLabels[size_t(i)]->setCaption(
			    game->getCurrencySymbol() + " " +
			    formatThousands(player->getFootSoldierFundsPerTurn(region, i)) + "/turn");
		} else {
			focusLabels[size_t(i)]->setCaption("Using Theme");
			powerLabels[size_t(i)]->setCaption("Power: " +
			                                   std::to_string(player->getFootSoldierPower(
			                                       region, i, soldiers->getFootSoldierFocusIssue(i))));
		}
	}
	moraleLabel.setCaption("Morale Power Bonus: " + soldiers->getMoraleString() + " " +
	                       std::to_string(soldiers->getMorale()));
	// The line appears only where getText22() equals the name of this party, and D.C. gets the
	// mayor's wording. Elsewhere the label stays empty.
	const State& state = game->getCountry().getRegion(region);
	if (state.getText22() == player->getPresident().getPartyName())
		governorLabel.setCaption(state.getName() == "D.C." ? "Mayoral Power: 1" : "Governor Power: 1");
}

// Works as a switch: a recruitment under way is stopped, otherwise one is started and paid for.
// Whatever the outcome past the first check, texts and picture are refreshed at the end.
void TstateMachinesForm::createFSImageClick() {
	FootSoldiersBox* soldiers = box();
	// A full box takes no recruit, and the click leaves a recruitment under way running.
	if (!game || !player || !soldiers || !soldiers->canAddFootSoldier()) return;
	HQ& hq = player->getHQ();
	// One whole-day number serves both directions: it is stored with the box when the recruitment
	// is charged and handed to the headquarters when one is stopped.
	const int today = static_cast<int>(game->getToday());
	if (soldiers->isCreatingFootSoldier()) {
		hq.stopRecruitment(*soldiers, today);
	} else if (soldiers->toggleCreateFootSoldier()) {
		// The box has already been switched to creating here, before payment is known to be
		// possible. If the toggle itself returns false, nothing is charged and no notice appears.
		const int cost = soldiers->getCreationCPPerTurn();
		// Only the full cost will do: with a cost of 1 and an affordable amount of 0 the values
		// differ and the refusal branch runs, so no part payment is taken.
		if (hq.getAffordableCP(cost, false) == cost) {
			hq.spendCP(cost, false);
			soldiers->setRecruitmentChargedOn(today);
			playSound("sounds/foot_soldiers.wav", gui::kSoundAsync, mainFormCore().soundOn);
		} else {
			// Toggling a second time takes back the start made above; without it the box would go
			// on creating a soldier nobody paid for.
			soldiers->toggleCreateFootSoldier();
			showMessageForm("Not enough CPs!", this);
		}
	}
	updateTexts();
	redraw();
}

void TstateMachinesForm::fsActivityLabel0Click(int row) {
	FootSoldiersBox* soldiers = box();
	// The row indexes activityLabels next, so the range is checked before the caption is read.
	if (!soldiers || row < 0 || row >= kRows) return;
	// The decision rests on the caption shown, not on a new poll reading, so updateTexts() must
	// have run after the last change. A row without a soldier has an empty caption and lies beyond
	// the soldier count, so clicking it changes nothing.
	const std::string task = activityLabels[size_t(row)]->caption();
	if (task == kAutoFundraising)
		showMessageForm("Foot Soldiers in states with a significant lead will only fundraise.", this);
	else if (row < soldiers->getNumFootSoldiers())
		soldiers->cycleFootSoldierTask(row);
	updateTexts();
	redraw();
}

// Copes with a null box: the count is then 0, all rows turn blank and the progress bar keeps its
// last size.
void TstateMachinesForm::drawForm() {
	const FootSoldiersBox* soldiers = box();
	const bool creating = soldiers && soldiers->isCreatingFootSoldier();
	const int count = soldiers ? soldiers->getNumFootSoldiers() : 0;
	createFSIconImage.picture = creating ? fsPicture : blankPicture;
	if (soldiers) setBuildBar(backShape0, frontShape0, soldiers->getCreation());
	regionFlagImage.picture = flagPicture;
	for (int r = 0; r < kRows; ++r) {
		// With two soldiers, rows 0 and 1 get the soldier and change pictures, while rows 2 to 4
		// get the blank in both places.
		fsImages[size_t(r)]->picture = r < count ? fsPicture : blankPicture;
		changeFSImages[size_t(r)]->picture = r < count ? changeFSPicture : blankPicture;
	}
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawShapes();
	drawDialogImages(canvas, images, {&doneImage, &regionFlagImage});
	// State 1 selects the lit strip and any other state the unlit one. Each strip was loaded with
	// a single picture, hence the fixed index 0 in the draw call.
	const gui::ImageList& button = hoverImageState(0) == 1 ? onButtonImages : offButtonImages;
	button.drawPart(canvas, createFSImage.left, createFSImage.top, 0, createFSImage.width,
	                createFSImage.height);
	drawLabels();
}

void TstateMachinesForm::FormMouseMove(int x, int y) {
	MainFormCore& core = mainFormCore();
	core.moveWindowDrag(x, y, *this);
	// Repaints only when the tracking reports a change, so moving the mouse within one control
	// does not redraw the whole window.
	if (core.trackHoverWithHelp(hoverImages, images, hoverImageStates, x, y, helpLabel)) redraw();
}
