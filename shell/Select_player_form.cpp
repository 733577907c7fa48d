/*
 * Steps through the party slots that are switched on and shows one lead candidate at a time, until
 * the player has confirmed the last slot or backed out. currentSlot drives it: a change of slot
 * loads the party sheet first and then shows the candidate, because showCandidate reads what
 * loadPartyCandidates left in party. A party or candidate file that cannot be loaded leaves its
 * message in problem, and a filled problem blocks OK. Confirmed choices collect in
 * chosenCandidateFiles, one entry per slot, for the caller to read after the window closes.
 */
#include "shell/Select_player_form.h"

#include "campaign/Party_goal.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "shell/Drawing_functions.h"
#include "shell/Load_form.h"
#include "shell/Message_form.h"

namespace {

constexpr gui::Colour kVeryDarkBlue = 0x400000;
const gui::Font kLabelFont = {"Arial", 8, gui::kWhite};
constexpr int kClickable = gui::kClickableCursor;
// The euro sign of the 8-bit text.
const std::string kEuro = "\x80";

// The constructor looks entries up by name, so a name changed here must change there too. Two
// pairs share one rectangle, fundsButton with fundsEuroButton and staminaButton with
// staminaGermanButton, so one of each pair has to be hidden. Setting showHint to true is what
// hides a control in this window.
const gui::PlaceholderEntry kPlayerPlaceholders[] = {
    // name                    kind               left top  width height cursor hint
    {"backgroundImage", gui::Kind::Image, 23, 41, 594, 504},
    {"playerImage", gui::Kind::Image, 52, 85, 75, 87},
    {"partyImage", gui::Kind::Image, 479, 85, 51, 51},
    {"candidateNameLabel", gui::Kind::Label, 60, 61, 0, 0, 1, "", "", kLabelFont},
    {"partyNameLabel", gui::Kind::Label, 487, 61, 0, 0, 1, "", "", kLabelFont},
    {"partyGoalLabel", gui::Kind::Label, 54, 205, 0, 0, 1, "", "", kLabelFont},
    {"candidateAgeLabel", gui::Kind::Label, 68, 237, 0, 0, 1, "", "", kLabelFont},
    {"candidateHomestateLabel", gui::Kind::Label, 147, 237, 0, 0, 1, "", "", kLabelFont},
    {"humanComputerLabel", gui::Kind::Label, 348, 237, 0, 0, 1, "", "", kLabelFont},
    {"leadershipLabel", gui::Kind::Label, 92, 278, 0, 0, 1, "", "", kLabelFont},
    {"integrityLabel", gui::Kind::Label, 92, 314, 0, 0, 1, "", "", kLabelFont},
    {"experienceLabel", gui::Kind::Label, 92, 350, 0, 0, 1, "", "", kLabelFont},
    {"issueFamiliarityLabel", gui::Kind::Label, 92, 386, 0, 0, 1, "", "", kLabelFont},
    {"charismaLabel", gui::Kind::Label, 252, 278, 0, 0, 1, "", "", kLabelFont},
    {"staminaLabel", gui::Kind::Label, 252, 314, 0, 0, 1, "", "", kLabelFont},
    {"debatingLabel", gui::Kind::Label, 252, 350, 0, 0, 1, "", "", kLabelFont},
    {"fundsLabel", gui::Kind::Label, 92, 434, 0, 0, 1, "", "", kLabelFont},
    {"howEstablishedPartyLabel", gui::Kind::Label, 92, 470, 0, 0, 1, "", "", kLabelFont},
    {"blurbLabel", gui::Kind::Label, 164, 81, 285, 100, 1, "", "", kLabelFont},
    {"leadershipButton", gui::Kind::Button, 52, 269, 32, 32, 1,
     "Leadership affects how many Command Points you have, and how people perceive your leadership."},
    {"integrityButton", gui::Kind::Button, 52, 305, 32, 32, 1, "Integrity affects how people perceive your integrity."},
    {"experienceButton", gui::Kind::Button, 52, 341, 32, 32, 1,
     "Experience affects how people perceive your experience."},
    {"issueFamiliarityButton", gui::Kind::Button, 52, 377, 32, 32, 1,
     "Issue Familiarity affects Interviews, Debates, and how people perceive your issue familiarity."},
    {"charismaButton", gui::Kind::Button, 212, 269, 32, 32, 1, "Charisma affects Debates, Ads, and Fundraising."},
    {"staminaButton", gui::Kind::Button, 212, 305, 32, 32, 1,
     "Stamina affects how many Energy Points your candidate gets per turn."},
    {"debatingSkillsButton", gui::Kind::Button, 212, 341, 32, 32, 1, "Debating affects Debates."},
    {"fundsButton", gui::Kind::Button, 52, 425, 32, 32, 1},
    {"establishedPartyButton", gui::Kind::Button, 52, 461, 32, 32, 1,
     "Determines how effective your activities in general are during the campaign."},
    {"fundsEuroButton", gui::Kind::Button, 52, 425, 32, 32, 1},
    {"staminaGermanButton", gui::Kind::Button, 212, 305, 32, 32, 1},
    {"changeVeepButton", gui::Kind::Button, 494, 296, 110, 23, kClickable,
     "Change who your Running Mate (Vice-Presidential candidate) is."},
    {"backButton", gui::Kind::Button, 494, 406, 110, 23, kClickable},
    {"cancelButton", gui::Kind::Button, 494, 438, 110, 23, kClickable},
    {"okButton", gui::Kind::Button, 494, 470, 110, 23, kClickable},
    {"loadPlayerButton", gui::Kind::Button, 467, 502, 137, 23, kClickable, "Change the player for this party."},
    {"helpLabel", gui::Kind::Label, 0, 0, 0, 0, 1, "", "", kLabelFont},
};

// The picture scaled to the placeholder's size; the window's colour where it cannot be read.
gui::Bitmap stretchedPicture(const std::string& path, int width, int height) {
	gui::Bitmap stretched(width, height, kVeryDarkBlue);
	const gui::Bitmap picture = loadPictureOrBlank(path);
	if (!picture.empty()) stretched.canvas().stretchDraw({0, 0, width, height}, picture);
	return stretched;
}

} // namespace

// The placeholder table is the first member declared, so it exists before the references that bind
// to its entries. The background folder is kept by reference too, so the caller's string must
// outlive this window.
TselectPlayerForm::TselectPlayerForm(const std::string& backgroundFolder, gui::Form* owner)
    : OwnerDrawnForm(640, 578, owner), placeholders(kPlayerPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), playerImage(placeholders["playerImage"]),
      partyImage(placeholders["partyImage"]), candidateNameLabel(placeholders["candidateNameLabel"]),
      partyNameLabel(placeholders["partyNameLabel"]), partyGoalLabel(placeholders["partyGoalLabel"]),
      candidateAgeLabel(placeholders["candidateAgeLabel"]),
      candidateHomestateLabel(placeholders["candidateHomestateLabel"]),
      humanComputerLabel(placeholders["humanComputerLabel"]), leadershipLabel(placeholders["leadershipLabel"]),
      integrityLabel(placeholders["integrityLabel"]), experienceLabel(placeholders["experienceLabel"]),
      issueFamiliarityLabel(placeholders["issueFamiliarityLabel"]), charismaLabel(placeholders["charismaLabel"]),
      staminaLabel(placeholders["staminaLabel"]), debatingLabel(placeholders["debatingLabel"]),
      fundsLabel(placeholders["fundsLabel"]), howEstablishedPartyLabel(placeholders["howEstablishedPartyLabel"]),
      blurbLabel(placeholders["blurbLabel"]), fundsButton(placeholders["fundsButton"]),
      fundsEuroButton(placeholders["fundsEuroButton"]), staminaGermanButton(placeholders["staminaGermanButton"]),
      changeVeepButton(placeholders["changeVeepButton"]), backButton(placeholders["backButton"]),
      cancelButton(placeholders["cancelButton"]), okButton(placeholders["okButton"]),
      loadPlayerButton(placeholders["loadPlayerButton"]), backgroundGraphicsFolder(backgroundFolder),
      blurbTimer(50, [this] { blurbTimerTimer(); }) {
	color = kVeryDarkBlue;
	helpContext = 300;
	setCaption("Select Candidate for this Party");
	helpLabel = &placeholders["helpLabel"];
	images = {&backgroundImage, &playerImage, &partyImage};
	// The position in this list is also the picture number drawForm passes to the icon list, so
	// the order must match the icons that loadAttributeIcons puts there.
	for (const char* name : {"leadershipButton", "integrityButton", "experienceButton", "issueFamiliarityButton",
	                         "charismaButton", "staminaButton", "debatingSkillsButton", "fundsButton",
	                         "establishedPartyButton", "fundsEuroButton", "staminaGermanButton"})
		iconButtons.push_back(&placeholders[name]);
	buttons = {&changeVeepButton, &backButton, &cancelButton, &okButton, &loadPlayerButton};
	labels = {&leadershipLabel, &integrityLabel, &experienceLabel, &issueFamiliarityLabel, &charismaLabel,
	          &staminaLabel, &debatingLabel, &fundsLabel, &howEstablishedPartyLabel, &candidateNameLabel,
	          &candidateHomestateLabel, &partyNameLabel, &candidateAgeLabel, &humanComputerLabel, &partyGoalLabel,
	          helpLabel};
	loadButtons({"change", "back", "cancel", "ok", "change-player"}, "select-player", 137, 23);
	makeHoverStates();

	MainGraphics::loadAttributeIcons(buttonIconImageList);

	// showCandidate swaps the two funds icons once it knows the money symbol. The German stamina
	// icon stays hidden, which leaves staminaButton visible in the same place.
	fundsButton.showHint = false;
	fundsEuroButton.showHint = true;
	staminaGermanButton.showHint = true;
	// No running mate is chosen here: every party keeps its candidate's first.
	changeVeepButton.showHint = true;
	backButton.onClick = [this] { backButtonClick(); };
	cancelButton.onClick = [this] { cancelButtonClick(); };
	okButton.onClick = [this] { okButtonClick(); };
	loadPlayerButton.onClick = [this] { loadPlayerButtonClick(); };
}

// Stores the addresses of the four lists but copies the folder name. Until the first call
// playerTypes is null and slotCount gives 0. One slot number indexes the four lists alike, so they
// must be equally long.
void TselectPlayerForm::setParties(const LineList& types, const LineList& names, const LineList& pictures,
                                   const LineList& files, int, const std::string& scenarioFolder) {
	playerTypes = &types;
	partyNames = &names;
	pictureNames = &pictures;
	partyFiles = &files;
	folder = scenarioFolder;
}

void TselectPlayerForm::FormShow() {
	backgroundImage.picture = stretchedPicture(backgroundGraphicsFolder + "select-player.bmp", backgroundImage.width,
	                                           backgroundImage.height);
	chosenCandidates.setAllValues(0);
	blurbPosition = 0;
	// One entry per slot; a slot that stays off keeps "None".
	chosenCandidateFiles.assign(size_t(slotCount()), "None");
	runningMateFiles.clear();
	runningMateIndices.setAllValues(0);
	// Skips to the first slot that is on: with off, off, human it stops at 2. With no slot on it
	// ends at slotCount, and settleOnActiveParty then sets the OK result.
	currentSlot = 0;
	while (currentSlot < slotCount() && isOff(currentSlot)) ++currentSlot;
	loadPartyCandidates();
	settleOnActiveParty();
	mainFormCore().graphics().startWindow(*this, {.helpLabel = helpLabel});
	resetHoverStates();
	redraw();
	blurbTimer.setEnabled(true);
}

// Reads the sheet of the party in currentSlot and the names for the picker. The old party, names
// and problem are dropped first, so after a failed read party is empty, problem says why, and
// nothing of the party shown before can be taken for this one.
void TselectPlayerForm::loadPartyCandidates() {
	party.reset();
	partyCandidateNames.clear();
	problem.clear();
	if (currentSlot < 0 || currentSlot >= slotCount()) return;
	try {
		party = readPartySheet(folder, (*partyFiles)[size_t(currentSlot)]);
	} catch (const FileError& error) {
		problem = error.what();
		return;
	}
	// One name is added per candidate file, even where the name cannot be read, so a row in the
	// picker has the same index as its file in candidateFiles.
	for (const std::string& file : party->candidateFiles) {
		try {
			partyCandidateNames.push_back(readCandidateName(folder, file));
		} catch (const FileError&) {
			// Listed by its file name; choosing it shows what is wrong with it.
			partyCandidateNames.push_back(file);
		}
	}
}

void TselectPlayerForm::settleOnActiveParty() {
	if (currentSlot < 0)
		setModalResult(gui::kResultCancel);
	else if (currentSlot >= slotCount())
		setModalResult(gui::kResultOk);
	else
		showCandidate();
}

// Empties what belongs to the candidate and leaves the party's name, picture and player type
// standing. problem must be set before the call, since its text goes into the blurb.
void TselectPlayerForm::clearCandidate() {
	for (gui::Placeholder* label :
	     {&candidateNameLabel, &partyGoalLabel, &candidateAgeLabel, &candidateHomestateLabel, &leadershipLabel,
	      &integrityLabel, &experienceLabel, &issueFamiliarityLabel, &charismaLabel, &staminaLabel, &debatingLabel,
	      &fundsLabel})
		label->setCaption("");
	playerImage.picture = gui::Bitmap(playerImage.width, playerImage.height, color);
	// What keeps the party from playing stands where the candidate's story would.
	blurbLabel.setCaption(problem);
}

// Fills the window for currentSlot, which must be a valid slot. The party's part comes first; the
// candidate's part follows when both the party sheet and the candidate sheet can be read. Either
// failure ends in clearCandidate with problem set.
void TselectPlayerForm::showCandidate() {
	const size_t slot = size_t(currentSlot);
	partyNameLabel.setCaption(
	    fitTextToWidth((*partyNames)[slot], "..", 113, partyNameLabel.font));
	// pathInsideFolder raises FileError for a picture named outside the scenario's folder. That
	// costs the party its picture but does not keep it from being played, so problem stays
	// untouched.
	try {
		partyImage.picture = stretchedPicture(pathInsideFolder("scenarios/" + folder, "parties/", (*pictureNames)[slot]),
		                                      partyImage.width, partyImage.height);
	} catch (const FileError&) {
		partyImage.picture = gui::Bitmap(partyImage.width, partyImage.height, color);
	}
	humanComputerLabel.setCaption((*playerTypes)[slot] == "human" ? "Human" : "Computer");
	if (!party) {
		howEstablishedPartyLabel.setCaption("");
		clearCandidate();
		return;
	}
	howEstablishedPartyLabel.setCaption("How Established Party: " + party->howEstablished);
	const int chosen = chosenCandidates.getValue(currentSlot);
	CandidateSheet sheet;
	try {
		sheet = readCandidateSheet(folder, party->candidateFiles.at(size_t(chosen)));
	} catch (const FileError& error) {
		problem = error.what();
		clearCandidate();
		return;
	}
	// Cleared only after the sheet was read: this lifts the block that an unreadable candidate,
	// chosen earlier for this party, had put on OK.
	problem.clear();
	candidateNameLabel.setCaption(sheet.title + " " + sheet.firstName + " " + sheet.lastName);
	playerImage.picture = stretchedPicture("scenarios/" + folder + "parties/candidates/" + sheet.largePortrait,
	                                       playerImage.width, playerImage.height);
	candidateAgeLabel.setCaption("Age: " + sheet.age);
	// The label starts at 147, so a width of 196 takes it to 343, 5 short of humanComputerLabel at
	// 348.
	candidateHomestateLabel.setCaption(fitTextToWidth("Home Region: " + sheet.homeRegionName, "..", 196,
	                                                  candidateHomestateLabel.font));
	const char* const names[] = {"Leadership: ", "Integrity: ", "Experience: ", "Issue Familiarity: ",
	                             "Charisma: ", "Stamina: "};
	gui::Placeholder* const attributeLabels[] = {&leadershipLabel, &integrityLabel, &experienceLabel,
	                                             &issueFamiliarityLabel, &charismaLabel, &staminaLabel};
	// Covers the first six of the seven attributes, in the order of the sheet. Debating, at index
	// 6, is set apart below because the French bonus may follow it.
	for (size_t i = 0; i < std::size(names); ++i) attributeLabels[i]->setCaption(names[i] + sheet.attributes[i]);

	ScenarioMoney money;
	try {
		money = readScenarioMoney(folder);
	} catch (const FileError&) {
		// The scenario file was read when the scenario was chosen; the defaults stand in.
	}
	// The symbol has to be exactly the one byte of kEuro to count as the euro. The two flags are
	// opposites, so exactly one of the overlapping funds icons is visible.
	const bool euro = money.monetarySymbol == kEuro;
	fundsEuroButton.showHint = !euro;
	fundsButton.showHint = euro;
	std::string debating = "Debating: " + sheet.attributes[6];
	if (money.frenchDebate)
		debating += "   (French bonus: " + formatSignedChange(sheet.frenchDebateBonus, false, "") + ")";
	debatingLabel.setCaption(debating);
	// The list is replaced with each candidate shown and the slot's index goes back to 0, since an
	// index into another candidate's list need not fit this one.
	runningMateFiles = sheet.runningMates;
	runningMateIndices.setValue(currentSlot, 0);
	blurbLabel.setCaption(sheet.blurb);
	partyGoalLabel.setCaption(
	    party->hasGoal ? "Party goal for this election: " + partyGoalSentence(PartyGoal::fromLines(party->goalLines))
	                   : "");
	fundsLabel.setCaption("Funds: " + money.monetarySymbol + " " + intToThousandsText(sheet.funds));
}

void TselectPlayerForm::drawForm() {
	// Back is offered only when an earlier slot is on. With off, human, computer it is hidden at
	// slot 1 and shown at slot 2. This has to be settled before drawButtons runs.
	bool earlierActive = false;
	for (int slot = 0; slot < currentSlot && slot < slotCount(); ++slot)
		if (!isOff(slot)) earlierActive = true;
	backButton.showHint = !earlierActive;

	gui::Canvas& canvas = backBufferCanvas();
	fillWithColour();
	mainFormCore().graphics().drawSkin(canvas, true, false, *this);
	drawFormBorder(*this, canvas);
	drawFormTitle(canvas, caption(), clientWidth());
	drawImages();
	// The index counts hidden icons too, so leaving one out does not shift the pictures of those
	// after it.
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown())
			buttonIconImageList.draw(canvas, iconButtons[i]->left, iconButtons[i]->top, int(i));
	drawButtons();
	drawLabels();
	drawTypewriterText(canvas, blurbLabel, blurbPosition, &blurbTimer);
}

// Types one step further onto the back buffer that the last full drawing left, then repaints.
void TselectPlayerForm::blurbTimerTimer() {
	++blurbPosition;
	drawTypewriterText(backBufferCanvas(), blurbLabel, blurbPosition, &blurbTimer);
	repaint();
}

void TselectPlayerForm::restartBlurb() {
	blurbPosition = 0;
	blurbTimer.setEnabled(true);
	redraw();
}

// Confirms the candidate shown and moves to the next slot that is on. With human, off, computer a
// first OK stores slot 0 and moves to 2, entry 1 keeps "None", and a second OK stores slot 2,
// reaches 3 and closes the window.
void TselectPlayerForm::okButtonClick() {
	blurbTimer.setEnabled(false);
	if (currentSlot < 0 || currentSlot >= slotCount()) return;
	if (!problem.empty()) {
		// The builder could not load this choice: the player picks another candidate, goes back or
		// leaves.
		showMessageForm("This party cannot be played as chosen. " + problem, this);
		blurbTimer.setEnabled(true);
		return;
	}
	// An empty problem means that party is loaded and the chosen sheet was read, so the index is
	// valid here. The entry must be stored before currentSlot moves on.
	chosenCandidateFiles[size_t(currentSlot)] =
	    party->candidateFiles[size_t(chosenCandidates.getValue(currentSlot))];
	++currentSlot;
	while (currentSlot < slotCount() && isOff(currentSlot)) ++currentSlot;
	if (currentSlot >= slotCount()) {
		setModalResult(gui::kResultOk);
		return;
	}
	loadPartyCandidates();
	showCandidate();
	restartBlurb();
}

// Goes to the nearest earlier slot that is on; when none is left the window closes as cancelled.
// chosenCandidates is not reset, so a slot returned to shows the candidate picked for it before.
void TselectPlayerForm::backButtonClick() {
	blurbTimer.setEnabled(false);
	--currentSlot;
	while (currentSlot >= 0 && isOff(currentSlot)) --currentSlot;
	if (currentSlot < 0) {
		setModalResult(gui::kResultCancel);
		return;
	}
	loadPartyCandidates();
	showCandidate();
	restartBlurb();
}

void TselectPlayerForm::cancelButtonClick() {
	setModalResult(gui::kResultCancel);
}

// Lets the player pick another candidate of the same party. The party sheet stays loaded, so
// showCandidate is enough afterwards; it also brings problem up to date for the new choice.
void TselectPlayerForm::loadPlayerButtonClick() {
	if (partyCandidateNames.empty()) {
		showMessageForm("This party has no candidates to choose from. " + problem, this);
		return;
	}
	TloadForm picker(this);
	picker.setContent("Select Player", "Select player for party:", partyCandidateNames);
	const int result = picker.showModal();
	const int index = picker.listBox.itemIndex();
	// A cancelled picker, no selected row or the row already chosen changes nothing, and the blurb
	// is not restarted.
	if (result != gui::kResultOk || index < 0 || index >= int(partyCandidateNames.size()) ||
	    index == chosenCandidates.getValue(currentSlot))
		return;
	chosenCandidates.setValue(currentSlot, index);
	showCandidate();
	restartBlurb();
}

void TselectPlayerForm::FormKeyPress(char key) {
	if (key == ' ') okButtonClick();
}
