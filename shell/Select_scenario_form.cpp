/*
 * Sets up a new game: the player picks a scenario, gives the parties their player types and sets
 * the options, and OK opens the candidate window for the rest. loadScenario replaces the header,
 * party lists, option defaults and pictures together, and the click handlers then alter
 * playerTypes, activePartyCount and the button tags in place. Parties are shown four at a time, so
 * a button's slot plus pageOffset gives the party number used in the lists. getNewGameChoices
 * joins these settings with the candidates held by the candidate window, so it is complete only
 * after both windows closed with OK.
 */
#include "shell/Select_scenario_form.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "shell/Drawing_functions.h"
#include "shell/Load_form.h"
#include "shell/Message_form.h"
#include "foundation/Scenario_list.h"
#include "shell/Select_player_form.h"

namespace {

constexpr gui::Colour kVeryDarkBlue = 0x400000;
constexpr gui::Colour kOptionBlue = 0xA00000;
const gui::Font kLabelFont = {"Arial", 8, gui::kWhite};
constexpr int kClickable = gui::kClickableCursor;

// The three difficulty buttons share one rectangle, and updateDifficultyControls leaves at most
// one of them visible. The inner shape on the right lies 2 inside the outer one on each side (386
// + 2 = 388, 156 - 4 = 152), which leaves a frame 2 wide in the outer shape's colour.
const gui::PlaceholderEntry kScenarioPlaceholders[] = {
    // name                     kind               left top  width height cursor hint
    {"backgroundImage", gui::Kind::Image, 23, 39, 526, 531},
    {"scenarioImage", gui::Kind::Image, 45, 57, 64, 64},
    {"scenarioNameLabel", gui::Kind::Label, 118, 56, 0, 0, 1, "", "", kLabelFont},
    {"scenarioBlurbLabel", gui::Kind::Label, 118, 72, 201, 89, 1, "", "", kLabelFont},
    {"partyNameLabel0", gui::Kind::Label, 52, 384, 0, 0, 1, "", "", kLabelFont},
    {"partyNameLabel1", gui::Kind::Label, 172, 384, 0, 0, 1, "", "", kLabelFont},
    {"partyNameLabel2", gui::Kind::Label, 292, 384, 0, 0, 1, "", "", kLabelFont},
    {"partyNameLabel3", gui::Kind::Label, 412, 384, 0, 0, 1, "", "", kLabelFont},
    {"playerTypeButton0", gui::Kind::Button, 47, 510, 110, 32, kClickable, "Click to change the player type for this party."},
    {"playerTypeButton1", gui::Kind::Button, 167, 510, 110, 32, kClickable, "Click to change the player type for this party."},
    {"playerTypeButton2", gui::Kind::Button, 287, 510, 110, 32, kClickable, "Click to change the player type for this party."},
    {"playerTypeButton3", gui::Kind::Button, 407, 510, 110, 32, kClickable, "Click to change the player type for this party."},
    {"previousPartyButton", gui::Kind::Button, 54, 540, 40, 20, kClickable, "Click for previous parties."},
    {"nextPartyButton", gui::Kind::Button, 471, 540, 40, 20, kClickable, "Click for next parties."},
    {"loadScenarioButton", gui::Kind::Button, 403, 54, 137, 23, kClickable, "Change the scenario selected."},
    {"okButton", gui::Kind::Button, 430, 86, 110, 23, kClickable},
    {"cancelButton", gui::Kind::Button, 430, 118, 110, 23, kClickable},
    {"computerDifficultyEasyButton", gui::Kind::Button, 408, 187, 110, 32, kClickable,
     "Click to change the computer player difficulty level."},
    {"computerDifficultyMediumButton", gui::Kind::Button, 408, 187, 110, 32, kClickable,
     "Click to change the computer player difficulty level."},
    {"computerDifficultyHardButton", gui::Kind::Button, 408, 187, 110, 32, kClickable,
     "Click to change the computer player difficulty level."},
    {"computerDifficultyLevelLabel", gui::Kind::Label, 408, 171, 0, 0, 1, "", "Computer: Medium", kLabelFont},
    {"computerDifficultyOuterShape", gui::Kind::Shape, 387, 167, 153, 58, 1, "", "", {}, "",
     {gui::ShapeKind::Rectangle, {gui::kWhite, gui::BrushStyle::Clear}, {kOptionBlue, gui::PenStyle::Solid, 2}}},
    {"primariesButton", gui::Kind::Button, 395, 208, 137, 23, kClickable,
     "Select whether you play the Primaries as well as the General Election.", "", {}, "", {}, true},
    {"regionalismButton", gui::Kind::Button, 395, 232, 137, 23, kClickable,
     "Select whether different regions have different issue position centers."},
    {"economyButton", gui::Kind::Button, 395, 256, 137, 23, kClickable,
     "Select whether the economy affects the candidate from the incumbent party."},
    {"spiesButton", gui::Kind::Button, 395, 280, 137, 23, kClickable,
     "Select whether you can create spies to infiltrate other candidates' headquarters."},
    {"fogOfWarButton", gui::Kind::Button, 395, 304, 137, 23, kClickable,
     "If Fog of War is turned on, public polls are not always accurate."},
    {"omniscientButton", gui::Kind::Button, 395, 328, 137, 23, kClickable,
     "'Omniscient' mode allows for review of all human players' turns, at the end of the round. Instructor "
     "option."},
    {"dynamismButton", gui::Kind::Button, 395, 352, 137, 23, kClickable,
     "If dynamism is turned on, campaign events have more of an effect but are less realistic."},
    {"rightOuterShape", gui::Kind::Shape, 386, 224, 156, 112, 1, "", "", {}, "",
     {gui::ShapeKind::Rectangle, {kOptionBlue}, {gui::kBlack, gui::PenStyle::Clear}}},
    {"rightInnerShape", gui::Kind::Shape, 388, 226, 152, 108, 1, "", "", {}, "",
     {gui::ShapeKind::Rectangle, {kVeryDarkBlue}, {gui::kBlack, gui::PenStyle::Clear}}},
    {"checkmarkImage", gui::Kind::Image, 0, 0, 20, 15, 1, "", "", {}, "graphics/general/english/select-scenario/check-mark.bmp",
     {}, true},
    {"helpLabel", gui::Kind::Label, 0, 0, 0, 0, 1, "", "", kLabelFont},
};

// The positions here are the picture numbers playerTypePicture returns, so the two must change
// together.
const char* const kPlayerTypeNames[] = {"computer", "human", "off"};

// Anything that is neither "computer" nor "human" counts as off.
int playerTypePicture(const std::string& type) {
	return type == "computer" ? 0 : type == "human" ? 1 : 2;
}

} // namespace

TselectScenarioForm::TselectScenarioForm(TselectPlayerForm& player, std::string& backgroundFolder, gui::Form* owner)
    : OwnerDrawnForm(572, 600, owner), placeholders(kScenarioPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), scenarioImage(placeholders["scenarioImage"]),
      scenarioNameLabel(placeholders["scenarioNameLabel"]), scenarioBlurbLabel(placeholders["scenarioBlurbLabel"]),
      partyNameLabel{&placeholders["partyNameLabel0"], &placeholders["partyNameLabel1"],
                     &placeholders["partyNameLabel2"], &placeholders["partyNameLabel3"]},
      playerTypeButton{&placeholders["playerTypeButton0"], &placeholders["playerTypeButton1"],
                       &placeholders["playerTypeButton2"], &placeholders["playerTypeButton3"]},
      previousPartyButton(placeholders["previousPartyButton"]), nextPartyButton(placeholders["nextPartyButton"]),
      loadScenarioButton(placeholders["loadScenarioButton"]), okButton(placeholders["okButton"]),
      cancelButton(placeholders["cancelButton"]),
      computerDifficultyEasyButton(placeholders["computerDifficultyEasyButton"]),
      computerDifficultyMediumButton(placeholders["computerDifficultyMediumButton"]),
      computerDifficultyHardButton(placeholders["computerDifficultyHardButton"]),
      computerDifficultyLevelLabel(placeholders["computerDifficultyLevelLabel"]),
      computerDifficultyOuterShape(placeholders["computerDifficultyOuterShape"]),
      primariesButton(placeholders["primariesButton"]), regionalismButton(placeholders["regionalismButton"]),
      economyButton(placeholders["economyButton"]), spiesButton(placeholders["spiesButton"]),
      fogOfWarButton(placeholders["fogOfWarButton"]), omniscientButton(placeholders["omniscientButton"]),
      dynamismButton(placeholders["dynamismButton"]), rightOuterShape(placeholders["rightOuterShape"]),
      rightInnerShape(placeholders["rightInnerShape"]), checkmarkImage(placeholders["checkmarkImage"]),
      playerForm(player), backgroundGraphicsFolder(backgroundFolder),
      scenarioBlurbTimer(50, [this] { scenarioBlurbTimerTimer(); }) {
	color = kVeryDarkBlue;
	helpContext = 200;
	setCaption("Select Scenario & Parties");
	helpLabel = &placeholders["helpLabel"];

	buttons = {&loadScenarioButton, &okButton, &cancelButton, &primariesButton, &economyButton, &spiesButton,
	           &fogOfWarButton, &dynamismButton, &regionalismButton, playerTypeButton[0], playerTypeButton[1],
	           playerTypeButton[2], playerTypeButton[3], &previousPartyButton, &nextPartyButton,
	           &computerDifficultyEasyButton, &computerDifficultyMediumButton, &computerDifficultyHardButton,
	           &omniscientButton};
	// The names pair with the buttons list above by position, so an entry moved in one must move
	// in the other. The four player type buttons get fixed pictures here, which drawForm paints
	// over with the type the party has at the moment.
	loadButtons({"change-scenario", "ok", "cancel", "primaries", "economy", "spies", "fog-of-war", "dynamism",
	             "regionalism", "computer", "human", "off", "human", "left-arrow", "right-arrow", "difficulty-easy",
	             "difficulty-medium", "difficulty-hard", "omniscient"},
	            "select-scenario", 137, 32);
	MainGraphics::loadButtonImages(playerTypeImages, 137, 32, {std::begin(kPlayerTypeNames), std::end(kPlayerTypeNames)},
	                               "select-scenario", true, "-on.bmp");
	images = {&backgroundImage, &scenarioImage};
	shapes = {&rightOuterShape, &rightInnerShape, &computerDifficultyOuterShape};
	labels = {&scenarioNameLabel, partyNameLabel[0], partyNameLabel[1], partyNameLabel[2], partyNameLabel[3],
	          &computerDifficultyLevelLabel, helpLabel};
	makeHoverStates();

	loadScenarioButton.onClick = [this] { loadScenarioButtonClick(); };
	okButton.onClick = [this] { okButtonClick(); };
	cancelButton.onClick = [this] { cancelButtonClick(); };
	// The handler gets the slot on the page, not the party number. playerTypeButtonClick adds
	// pageOffset at the time of the click, so turning the page needs no new handlers.
	for (int slot = 0; slot < 4; ++slot) playerTypeButton[slot]->onClick = [this, slot] { playerTypeButtonClick(slot); };
	// The visible button shows the present level and a click moves on to the next one, so the
	// three can share a handler.
	for (gui::Placeholder* button :
	     {&computerDifficultyEasyButton, &computerDifficultyMediumButton, &computerDifficultyHardButton})
		button->onClick = [this] { computerDifficultyHardButtonClick(); };
	// A tag of 1 means on and 0 means off; drawForm's check marks and getNewGameChoices read the
	// same tag. The pointer is captured by value because the loop variable is gone when the click
	// comes.
	for (gui::Placeholder* option : {&economyButton, &spiesButton, &fogOfWarButton, &dynamismButton, &omniscientButton})
		option->onClick = [this, option] {
			option->tag = option->tag ? 0 : 1;
			redraw();
		};
	// The tag is left alone, so primaries stays at the 0 that loadScenario sets.
	primariesButton.onClick = [this] { showMessageForm("This feature not yet available.", this); };
	regionalismButton.onClick = [this] { regionalismButtonClick(); };
	previousPartyButton.onClick = [this] { previousPartyButtonClick(); };
	nextPartyButton.onClick = [this] { nextPartyButtonClick(); };
	// Hidden here, so these options keep their defaults (off) in a game set up by this window.
	dynamismButton.showHint = true;
	omniscientButton.showHint = true;
}

// Gathers the settings of this window and the choices of the candidate window. The lists are in
// slot order, so one index means the same party in slotTypes, partyFiles, candidateFiles and
// runningMateChoices.
NewGameChoices TselectScenarioForm::getNewGameChoices() const {
	NewGameChoices choices;
	choices.folder = scenarioFolder;
	choices.slotTypes = playerTypes;
	choices.partyFiles = partyFilesCopy;
	const LineList& chosen = playerForm.getChosenCandidateFiles();
	// The shorter length is used because the candidate window's list is empty until its first
	// showing and may still belong to a scenario with a different number of parties. With 6 types
	// and 4 stored candidates, 4 entries are copied.
	const size_t slots = std::min(playerTypes.size(), chosen.size());
	choices.candidateFiles.assign(chosen.begin(), chosen.begin() + static_cast<long>(slots));
	for (size_t slot = 0; slot < slots; ++slot)
		choices.runningMateChoices.push_back(playerForm.getRunningMateIndices().getValue(int(slot)));
	choices.regionalism = regionalismButton.tag;
	choices.primaries = primariesButton.tag;
	choices.difficulty = computerDifficulty;
	choices.economy = economyButton.tag;
	choices.spies = spiesButton.tag;
	choices.fogOfWar = fogOfWarButton.tag;
	choices.dynamism = dynamismButton.tag;
	choices.omniscient = omniscientButton.tag;
	return choices;
}

// Builds the window anew at each showing. The scenario fields are emptied before the first
// scenario is loaded, so if loading fails scenarioFolder is still empty, and that is how the end
// of the method recognises that there is nothing to play.
void TselectScenarioForm::FormShow() {
	scenarioList.clear();
	try {
		loadScenarioList(scenarioList, "scenarios/scenarios.txt");
	} catch (const FileError& error) {
		// The list was cleared before the read, so after this message it is still empty and the
		// check below reports that no scenario was found.
		showMessageForm(error.what(), this);
	}
	mainFormCore().graphics().startWindow(*this, {.helpLabel = helpLabel});
	resetHoverStates();
	// Every showing starts from the first scenario of the list.
	scenarioFolder.clear();
	// Without party names the page functions below give empty labels and hide the player type and
	// page buttons, where the previous showing's parties would otherwise remain.
	header = {};
	playerTypes.clear();
	partyNamesCopy.clear();
	pictureNamesCopy.clear();
	partyFilesCopy.clear();
	activePartyCount = 0;
	partyPictures.clear();
	if (scenarioList.empty())
		showMessageForm("No scenario can be found in \"scenarios/scenarios.txt\".", this);
	else if (loadScenario(scenarioList[0] + "/"))
		scenarioBlurbTimer.setEnabled(true);
	if (scenarioFolder.empty()) {
		// Nothing to play: OK refuses, Change Scenario and Cancel still work.
		updatePageButtons();
		showPartyPage();
		redraw();
	}
}

// Makes folder, given with its trailing "/", the chosen scenario and returns whether that worked.
// On false the player has already seen a message. The blurb starts again from its beginning, but
// the caller has to switch its timer on.
bool TselectScenarioForm::loadScenario(const std::string& folder) {
	// Everything is read before anything changes, so a scenario that cannot be read leaves the one
	// chosen before as it was.
	ScenarioHeader newHeader;
	std::vector<bool> partiesOn;
	LineList rawLines;
	// The list keeps an entry whose folder is gone, so that the player learns which one it is.
	if (!folderExists("scenarios/" + folder)) {
		showMessageForm("This scenario cannot be played: the scenario list names the folder scenarios/" + folder +
		                    ", which does not exist.",
		                this);
		return false;
	}
	try {
		// The default list needs the party count, so the header is read first. The three results
		// go to local variables, and a FileError from one of them ends the method with the members
		// untouched.
		newHeader = readScenarioHeader(folder);
		partiesOn = readDefaultPartiesOn(folder, int(newHeader.partyNames.size()));
		rawLines = readRawScenarioLines(folder);
	} catch (const FileError& error) {
		showMessageForm(std::string("This scenario cannot be played: ") + error.what(), this);
		return false;
	}
	// From here on members change. scenarioFolder has to be set before readBackground, which takes
	// the folder from it.
	scenarioFolder = folder;
	header = std::move(newHeader);
	readBackground();

	regionalCenters = hasRegionalCenters(folder);
	// Options go back to their defaults with each scenario, so settings made for the previous one
	// are lost. computerDifficulty is not among them and keeps the level the player chose.
	primariesButton.tag = 0;
	economyButton.tag = 1;
	spiesButton.tag = 1;
	fogOfWarButton.tag = 1;
	omniscientButton.tag = 0;
	dynamismButton.tag = 0;
	// Regionalism starts on exactly where the scenario has regional centres; elsewhere it is off
	// and its button is hidden.
	regionalismButton.tag = regionalCenters ? 1 : 0;
	blurbPosition = 0;
	regionalismButton.showHint = !regionalCenters;
	pageOffset = 0;
	partiesCanTurnOff = readPartiesCanTurnOff(rawLines);

	partyNamesCopy = header.partyNames;
	pictureNamesCopy = header.pictureNames;
	partyFilesCopy = header.partyFiles;
	playerTypes.clear();
	activePartyCount = 0;
	// Gives each party its starting type. With the first two of four on, the types are human,
	// computer, off, off and activePartyCount is 2. If party 0 starts off there is no human yet,
	// and OK refuses until the player makes one.
	for (size_t i = 0; i < partiesOn.size(); ++i) {
		if (partiesOn[i]) {
			++activePartyCount;
			playerTypes.push_back(i == 0 ? "human" : "computer");
		} else {
			playerTypes.push_back("off");
			// A party that starts off may be switched off again later. Without this entry, turning
			// it on would be final, since playerTypeButtonClick looks for the name in this list.
			partiesCanTurnOff.push_back(header.partyNames[i]);
		}
	}
	updatePageButtons();
	partyPictures.clear();
	// One picture is added per party, a plain tile where none can be read, so that a picture's
	// number stays equal to the party's number in drawForm.
	for (const std::string& picture : header.pictureNames) {
		gui::Bitmap bitmap;
		try {
			bitmap = loadPictureOrBlank(pathInsideFolder("scenarios/" + folder, "parties/", picture));
		} catch (const FileError&) {
			// A picture named outside the scenario's folder is not shown.
		}
		partyPictures.add(bitmap.empty() ? gui::Bitmap(101, 101, color) : bitmap);
	}
	showPartyPage();
	// The picture is shown at its own size, which replaces the 64 by 64 of the table.
	scenarioImage.picture = loadPictureOrBlank("scenarios/" + folder + "scenario.bmp");
	scenarioImage.width = scenarioImage.picture.width();
	scenarioImage.height = scenarioImage.picture.height();
	redraw();
	return true;
}

// Finds the background folder of the scenario in scenarioFolder and loads this window's picture
// from it. If the lines cannot be read, rawLines stays empty and readBackgroundGraphicsFolder
// still gives a folder.
void TselectScenarioForm::readBackground() {
	LineList rawLines;
	try {
		rawLines = readRawScenarioLines(scenarioFolder);
	} catch (const FileError&) {
		// The header was read a moment ago; without the file the default folder serves.
	}
	backgroundGraphicsFolder = readBackgroundGraphicsFolder(rawLines);
	backgroundImage.picture = loadPictureOrBlank(backgroundGraphicsFolder + "select-scenario.bmp");
}

// Hides the arrow that has nowhere to go. With 6 parties, offset 0 hides only the left arrow
// because 0 + 4 is less than 6, and offset 4 hides only the right one because 4 + 4 is not. With 4
// parties or fewer both are hidden.
void TselectScenarioForm::updatePageButtons() {
	previousPartyButton.showHint = pageOffset <= 0;
	nextPartyButton.showHint = pageOffset + 4 >= int(header.partyNames.size());
}

// Shows the button of the present level and hides the other two. With no computer party left the
// level has no one to act on, so the buttons, label and frame are hidden together. It must run
// after changes to playerTypes or computerDifficulty.
void TselectScenarioForm::updateDifficultyControls() {
	const bool anyComputer = std::find(playerTypes.begin(), playerTypes.end(), "computer") != playerTypes.end();
	computerDifficultyEasyButton.showHint = !anyComputer || computerDifficulty != 0;
	computerDifficultyMediumButton.showHint = !anyComputer || computerDifficulty != 1;
	computerDifficultyHardButton.showHint = !anyComputer || computerDifficulty != 2;
	computerDifficultyLevelLabel.showHint = !anyComputer;
	computerDifficultyOuterShape.showHint = !anyComputer;
	static const char* const kLevels[] = {"Computer: Easy", "Computer: Medium", "Computer: Hard"};
	computerDifficultyLevelLabel.setCaption(kLevels[std::clamp(computerDifficulty, 0, 2)]);
	// Centres the label over the button: 408 + 110 / 2 gives 463 as the middle, so a label 90 wide
	// starts at 418.
	computerDifficultyLevelLabel.left = computerDifficultyEasyButton.left + computerDifficultyEasyButton.width / 2 -
	                                    computerDifficultyLevelLabel.width / 2;
}

// Fills the header texts and the four party columns from pageOffset on. With 6 parties and offset
// 4, the first two columns show parties 4 and 5, and the other two get an empty label and no
// button.
void TselectScenarioForm::showPartyPage() {
	updateDifficultyControls();
	scenarioNameLabel.setCaption(header.title);
	scenarioBlurbLabel.setCaption(header.blurb);
	const int count = int(header.partyNames.size());
	// The distance between two columns less a gap of 5: 172 - 52 - 5 = 115, so a long name is cut
	// before it reaches the next column.
	const int nameWidth = partyNameLabel[1]->left - partyNameLabel[0]->left - 5;
	for (int slot = 0; slot < 4; ++slot) {
		const int party = pageOffset + slot;
		gui::Placeholder& label = *partyNameLabel[slot];
		label.setCaption(party < count ? fitTextToWidth(header.partyNames[size_t(party)], "..", nameWidth,
		                                                label.font)
		                               : "");
		playerTypeButton[slot]->showHint = party >= count;
	}
}

// Paints from back to front. The check marks and the player type pictures come after drawButtons
// because they lie on top of the buttons.
void TselectScenarioForm::drawForm() {
	gui::Canvas& canvas = backBufferCanvas();
	fillWithColour();
	mainFormCore().graphics().drawSkin(canvas, true, false, *this);
	drawFormBorder(*this, canvas);
	drawFormTitle(canvas, caption(), clientWidth());
	drawImages();
	drawShapes();
	drawButtons();
	drawLabels();
	for (const gui::Placeholder* option :
	     {&primariesButton, &economyButton, &spiesButton, &fogOfWarButton, &omniscientButton, &dynamismButton,
	      &regionalismButton}) {
		// The check marks of dynamism and regionalism depend on their button being visible. For
		// the other options the tag alone decides, even when the button is hidden.
		const bool alwaysMarked = option != &dynamismButton && option != &regionalismButton;
		if (option->tag && (alwaysMarked || option->isShown()))
			canvas.drawKeyed(option->left + 5, option->top + 5, checkmarkImage.picture,
			                 checkmarkImage.picture.bottomLeftColour());
	}
	drawTypewriterText(canvas, scenarioBlurbLabel, blurbPosition, &scenarioBlurbTimer);
	for (int slot = 0; slot < 4; ++slot) {
		const int party = pageOffset + slot;
		// The last page can have fewer than four parties, and playerTypes is empty when no
		// scenario is loaded.
		if (party >= int(playerTypes.size())) continue;
		const gui::Placeholder& button = *playerTypeButton[slot];
		if (button.isShown())
			playerTypeImages.drawPart(canvas, button.left, button.top, playerTypePicture(playerTypes[size_t(party)]),
			                          button.width, button.height);
		const gui::Placeholder& label = *partyNameLabel[slot];
		// The picture hangs 16 below the top of the name label, which leaves room for the name
		// above it.
		if (party < partyPictures.count()) partyPictures.draw(canvas, label.left, label.top + 16, party);
	}
}

void TselectScenarioForm::scenarioBlurbTimerTimer() {
	++blurbPosition;
	drawTypewriterText(backBufferCanvas(), scenarioBlurbLabel, blurbPosition, &scenarioBlurbTimer);
	repaint();
}

// Moves a party on to its next type. One that may be switched off goes computer, human, off,
// computer; another goes back and forth between computer and human. activePartyCount changes only
// on the steps into and out of off, and okButtonClick relies on it matching the types.
void TselectScenarioForm::playerTypeButtonClick(int slot) {
	const int party = pageOffset + slot;
	if (party >= int(playerTypes.size())) return;
	std::string& type = playerTypes[size_t(party)];
	if (type == "human") {
		// The names are compared without regard to case, and a result below 0 means that the party
		// is not in the list and has to stay in the game.
		if (indexOfIgnoringCase(partiesCanTurnOff, header.partyNames[size_t(party)]) >= 0) {
			type = "off";
			--activePartyCount;
		} else {
			type = "computer";
		}
	} else if (type == "computer") {
		type = "human";
	} else {
		type = "computer";
		++activePartyCount;
	}
	// The click may have added the first computer party or removed the last one, which decides
	// whether the difficulty controls are visible.
	updateDifficultyControls();
	redraw();
}

// Steps through easy, medium and hard and back to easy: 0, 1, 2, 0. showPartyPage then brings the
// matching button and label forward.
void TselectScenarioForm::computerDifficultyHardButtonClick() {
	computerDifficulty = (computerDifficulty + 1) % 3;
	showPartyPage();
	redraw();
}

// Switches the option like the others, but without regional centres the tag is set back to 0 at
// once, before the message opens, so the option cannot stay on.
void TselectScenarioForm::regionalismButtonClick() {
	regionalismButton.tag = regionalismButton.tag ? 0 : 1;
	if (!regionalCenters) {
		const bool justTurnedOn = regionalismButton.tag == 1;
		regionalismButton.tag = 0;
		if (justTurnedOn) showMessageForm("Sorry, this scenario does not support regionalism yet.", this);
	}
	redraw();
}

// Page offsets move in steps of 4 from 0, so taking 4 away while the offset is above 0 cannot make
// it negative.
void TselectScenarioForm::previousPartyButtonClick() {
	if (pageOffset > 0) pageOffset -= 4;
	updatePageButtons();
	showPartyPage();
	redraw();
}

// With 9 parties the offsets are 0, 4 and 8; at 8 the test 12 < 9 fails and the page stays.
void TselectScenarioForm::nextPartyButtonClick() {
	// The button is hidden on the last page; a page beyond the parties would show nothing.
	if (pageOffset + 4 < int(header.partyNames.size())) pageOffset += 4;
	updatePageButtons();
	showPartyPage();
	redraw();
}

void TselectScenarioForm::loadScenarioButtonClick() {
	if (scenarioList.empty()) {
		showMessageForm("No scenario can be found in \"scenarios/scenarios.txt\".", this);
		return;
	}
	TloadForm picker(this);
	picker.setContent("Load Scenario", "Select a scenario:", scenarioList);
	const int result = picker.showModal();
	const int index = picker.listBox.itemIndex();
	if (result != gui::kResultOk || index < 0 || index >= int(scenarioList.size())) return;
	const std::string& entry = scenarioList[size_t(index)];
	// scenarioFolder ends in "/" and the list entries do not, so the last character is dropped
	// before comparing. Picking the scenario already loaded does nothing, which keeps the player's
	// party types and options.
	std::string current = scenarioFolder;
	if (!current.empty()) current.pop_back();
	if (entry == current) return;
	// If the new scenario cannot be loaded, the earlier one stays and its blurb goes on as it was.
	if (loadScenario(entry + "/")) scenarioBlurbTimer.setEnabled(true);
}

// Checks the parties and hands over to the candidate window. The blurb timer is stopped meanwhile
// and started again when a check fails or the candidate window is cancelled; this window then
// stays open with its settings unchanged.
void TselectScenarioForm::okButtonClick() {
	scenarioBlurbTimer.setEnabled(false);
	if (activePartyCount < 2) {
		showMessageForm("You need at least two players selected!", this);
	} else if (std::find(playerTypes.begin(), playerTypes.end(), "human") == playerTypes.end()) {
		showMessageForm("You need at least one human player selected!", this);
	} else {
		// The candidate window keeps pointers to these four lists, so members are passed, not
		// temporaries, and they must not be replaced while it is open.
		playerForm.setParties(playerTypes, partyNamesCopy, pictureNamesCopy, partyFilesCopy, primariesButton.tag,
		                      scenarioFolder);
		// Any result other than Cancel counts as confirmed and closes this window with OK too,
		// leaving the choices ready for getNewGameChoices.
		if (playerForm.showModal() != gui::kResultCancel) {
			setModalResult(gui::kResultOk);
			return;
		}
	}
	scenarioBlurbTimer.setEnabled(true);
}

void TselectScenarioForm::cancelButtonClick() {
	setModalResult(gui::kResultCancel);
}

void TselectScenarioForm::FormKeyPress(char key) {
	if (key == ' ') okButtonClick();
}
