/*
 * Runs a window in which the current player gives the party leader one activity for the day, or
 * none. The constructor ties the named placeholders of a table to draw lists and click handlers;
 * FormShow hands back the CP of the leader's present activity, keeps the amount in givenBackCP,
 * then fills and draws the rows. A click replaces the activity, clears it or leaves it, and
 * givenBackCP is charged or dropped to match. FormClose settles an amount still pending, so it is
 * charged at most once per showing.
 */
#include "dialogs/Select_president_event_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kVeryDarkBlue = 0x400000;
constexpr gui::Colour kDarkBlue = 0x510000;
const gui::Font kFigureFont = {"Arial", 8, 0xFFFF80};
const gui::ShapeSpec kEvenRow = {gui::ShapeKind::Rectangle, {kVeryDarkBlue}, {kVeryDarkBlue}};
const gui::ShapeSpec kOddRow = {gui::ShapeKind::Rectangle, {kDarkBlue}, {gui::kNavy}};
// The euro sign of the 8-bit text.
const std::string kEuro = "\x80";
// Compared with the clicked row's name and with the leader's activity, so it must stay the same
// text as entry 1 of kActivityNames; otherwise the topic check and the insight hand-back would be
// skipped.
const std::string kPolicySpeech = "Policy Speech";

#define ICON(name, left, top) {name, Kind::Button, left, top, 32, 32, 1}
// The row number becomes the suffix of four names: FIGURES(2, 177) yields EPLabel2, CPLabel2,
// costLabel2 and newsLabel2, all at top 177. The constructor rebuilds these names from the row
// index, so the stems must match there.
#define FIGURES(row, top)                                                                                             \
	{"EPLabel" #row, Kind::Label, 279, top, 0, 0, 1, "", "", kFigureFont},                                             \
	    {"CPLabel" #row, Kind::Label, 359, top, 0, 0, 1, "", "", kFigureFont},                                         \
	    {"costLabel" #row, Kind::Label, 439, top, 0, 0, 1, "", "", kFigureFont},                                       \
	    {"newsLabel" #row, Kind::Label, 527, top, 0, 0, 1, "", "", kFigureFont}
#define ROW_SHAPE(row, top, height, spec) {"activityShape" #row, Kind::Shape, 35, top, 648, height, 1, "", "", {}, "", spec}

// The number closing each of the five activity entries is the tag that the click handler passes on
// as the row. Two pairs share a spot, the money icons at 440, 47 and the fundraising icons at 48,
// 250; fillRows shows one of each pair.
const gui::PlaceholderEntry kEventPlaceholders[] = {
    // name                      kind          left top  width height cursor hint
    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    ROW_SHAPE(0, 82, 41, kEvenRow),
    ROW_SHAPE(1, 124, 41, kOddRow),
    ROW_SHAPE(2, 165, 39, kEvenRow),
    ROW_SHAPE(3, 205, 41, kOddRow),
    ROW_SHAPE(4, 247, 39, kEvenRow),
    ICON("hpButton", 274, 47),
    ICON("cpButton", 354, 47),
    ICON("moneyButton", 440, 47),
    ICON("newsButton", 538, 47),
    ICON("barnstormingIconButton", 48, 87),
    ICON("policySpeechIconButton", 48, 128),
    ICON("issueKnowledgeIconButton", 48, 169),
    ICON("debatingPrepIconButton", 48, 209),
    ICON("fundraisingIconButton", 48, 250),
    ICON("fundraisingEuroIconButton", 48, 250),
    ICON("moneyEuroButton", 440, 47),
    {"barnstormingButton", Kind::Button, 96, 91, 165, 23, kClick, "", "", {}, "", {}, false, false, 0},
    {"policySpeechButton", Kind::Button, 96, 132, 165, 23, kClick, "", "", {}, "", {}, false, false, 1},
    {"issueKnowledgeButton", Kind::Button, 96, 173, 165, 23, kClick, "", "", {}, "", {}, false, false, 2},
    {"debatePrepButton", Kind::Button, 96, 213, 165, 23, kClick, "", "", {}, "", {}, false, false, 3},
    {"fundraisingButton", Kind::Button, 96, 254, 165, 23, kClick, "", "", {}, "", {}, true, false, 4},
    {"cancelButton", Kind::Button, 96, 294, 165, 23, kClick},
    {"activityLabel", Kind::Label, 50, 57, 0, 0, 1, "", "", {"Arial", 8, 0xFF8000}},
    FIGURES(0, 95),
    FIGURES(1, 136),
    FIGURES(2, 177),
    FIGURES(3, 217),
    FIGURES(4, 258),
    // The two rows that are never offered keep their figures off the window.
    FIGURES(5, 299),
    FIGURES(6, 340),
    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
};

#undef ICON
#undef FIGURES
#undef ROW_SHAPE

} // namespace

// The position is the row number, and the text is the key for the game's EP, CP, cost and news
// lookups and for createActivity. Reordering the entries means reordering the button tags and
// buttonNames too.
const std::array<std::string, TselectPresidentEventForm::kNumRows> TselectPresidentEventForm::kActivityNames = {
    "Barnstorming", "Policy Speech", "Issue Knowledge", "Debate Prep", "Party Fundraiser", "Special", "Rally HQ"};

TselectPresidentEventForm::TselectPresidentEventForm(Game& runningGame, gui::Form* owner)
    : OwnerDrawnForm(716, 356, owner), placeholders(kEventPlaceholders), doneImage(placeholders["doneImage"]),
      activityLabel(placeholders["activityLabel"]), cancelButton(placeholders["cancelButton"]),
      moneyButton(placeholders["moneyButton"]), moneyEuroButton(placeholders["moneyEuroButton"]),
      fundraisingIconButton(placeholders["fundraisingIconButton"]),
      fundraisingEuroIconButton(placeholders["fundraisingEuroIconButton"]), game(runningGame) {
	color = 0x400000;
	helpContext = 2300;
	setCaption("Candidate's Daily Activity");
	activityLabel.setCaption("Activity");
	cancelButton.hint = "Cancel the activity, and rest your candidate this turn (increases Energy Points).";
	helpLabel = &placeholders["helpLabel"];

	images = {&doneImage};
	for (int row = 0; row < 5; ++row)
		shapes.push_back(&placeholders["activityShape" + std::to_string(row)]);
	// The position in this list is the picture number in buttonIconImageList, since drawForm draws
	// picture i at icon i. The eleven names must keep the order of the eleven badges below:
	// moneyEuroButton, at 10, takes the last euro badge.
	for (const char* name : {"hpButton", "cpButton", "moneyButton", "newsButton", "barnstormingIconButton",
	                         "policySpeechIconButton", "issueKnowledgeIconButton", "debatingPrepIconButton",
	                         "fundraisingIconButton", "fundraisingEuroIconButton", "moneyEuroButton"})
		iconButtons.push_back(&placeholders[name]);
	const char* const buttonNames[] = {"barnstormingButton", "policySpeechButton", "issueKnowledgeButton",
	                                   "debatePrepButton", "fundraisingButton"};
	for (int row = 0; row < 5; ++row) {
		gui::Placeholder& button = placeholders[buttonNames[row]];
		activityButtons[size_t(row)] = &button;
		buttons.push_back(&button);
		button.onClick = [this, &button] { activityLabel0Click(button.tag); };
	}
	buttons.push_back(&cancelButton);
	cancelButton.onClick = [this] { cancelButtonClick(); };
	doneImage.onClick = [this] { doneClick(); };

	for (int row = 0; row < kNumRows; ++row) {
		const std::string n = std::to_string(row);
		epLabels[size_t(row)] = &placeholders["EPLabel" + n];
		cpLabels[size_t(row)] = &placeholders["CPLabel" + n];
		costLabels[size_t(row)] = &placeholders["costLabel" + n];
		newsLabels[size_t(row)] = &placeholders["newsLabel" + n];
	}
	labels.push_back(&activityLabel);
	// Only rows 0 to 4 join the draw list. fillRows also sets captions for rows 5 and 6, but their
	// labels are in no list here.
	for (const auto* column : {&epLabels, &cpLabels, &costLabels, &newsLabels})
		for (int row = 0; row < 5; ++row)
			labels.push_back((*column)[size_t(row)]);
	labels.push_back(helpLabel);

	loadButtons({"barnstorming", "policy-speech", "issue-knowledge", "debate-prep", "fundraising", "cancel-activity"},
	            "select-event", 165, 23);
	makeHoverStates();

	// Energy, CP, money and news headings; the five rows; the euro variants of the money icons.
	const std::pair<gui::Colour, const char*> icons[] = {
	    {0x40C040, "EP"}, {0xFF8040, "CP"}, {0x80FFFF, "$"}, {0xC080FF, "N"},  {0x0080FF, "B"},  {0x40FFFF, "S"},
	    {0xFFC080, "K"},  {0xC0C0FF, "D"},  {0x80FF80, "$"}, {0x80FF80, "\x80"}, {0x80FFFF, "\x80"}};
	for (const auto& [colour, mark] : icons)
		buttonIconImageList.addMasked(makeBadgePicture(colour, mark), gui::kWhite);
}

// The refund must come before any click, because activityLabel0Click tests canAffordCP against the
// HQ as it stands then. What refundCP returns is remembered, not cpCost, so the later charge
// equals the amount reported as given back. A leader without an activity leaves it at 0.
void TselectPresidentEventForm::FormShow() {
	player = game.getCurrentPlayer();
	givenBackCP = 0;
	if (const Activity* activity = player->getPresident().getActivity())
		givenBackCP = player->getHQ().refundCP(activity->cpCost);
	const int fundraisingRow = 4;
	activityButtons[fundraisingRow]->showHint = false;
	fundraisingIconButton.showHint = false;
	shapes[fundraisingRow]->showHint = false;
	for (const auto* column : {&epLabels, &cpLabels, &costLabels, &newsLabels})
		(*column)[fundraisingRow]->showHint = false;
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	fillRows();
	resetHoverStates();
	drawForm();
}

// showHint works as a hidden mark here: with the euro as currency the two euro icons get false and
// the plain ones true, otherwise the reverse.
void TselectPresidentEventForm::fillRows() {
	const bool euro = game.getCurrencySymbol() == kEuro;
	fundraisingEuroIconButton.showHint = !euro;
	moneyEuroButton.showHint = !euro;
	fundraisingIconButton.showHint = euro;
	moneyButton.showHint = euro;
	for (int row = 0; row < kNumRows; ++row) {
		const std::string& name = kActivityNames[size_t(row)];
		epLabels[size_t(row)]->setCaption("EP: " + std::to_string(game.getActivityEP(name)));
		cpLabels[size_t(row)]->setCaption("CP: " + std::to_string(game.getActivityCP(name)));
		costLabels[size_t(row)]->setCaption(game.getCurrencySymbol() + " " +
		                                    formatThousands(game.getActivityCost(name)));
		newsLabels[size_t(row)]->setCaption(game.getActivityNewsPercentage(name) != 0 ? "Chance of News: Yes"
		                                                                               : "Chance of News: No");
	}
}

// Draws back to front. The row shapes reach from 35 to 683 across, beneath the icons at 48 and the
// buttons at 96, so they have to be drawn before both.
void TselectPresidentEventForm::drawForm() {
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawImages();
	drawShapes();
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown())
			buttonIconImageList.draw(canvas, iconButtons[i]->left, iconButtons[i]->top, int(i));
	drawButtons();
	drawLabels();
}

// Zeroing the amount makes a second call harmless: with 3 CP given back, doneClick adds 3 to
// cpUsed and a later FormClose adds 0.
void TselectPresidentEventForm::chargeGivenBackCP() {
	if (player) player->getHQ().cpUsed += givenBackCP;
	givenBackCP = 0;
}

void TselectPresidentEventForm::activityLabel0Click(int row) {
	if (!player || row < 0 || row >= kNumRows) return;
	const std::string& name = kActivityNames[size_t(row)];
	President& leader = player->getPresident();
	const Activity* current = leader.getActivity();
	// A speech counts as having a topic once focusChosen is not 0. Clicking Policy Speech again
	// then keeps that speech and its focus instead of creating a new one, and does not ask for
	// another free topic.
	const bool speechWithTopic = current && current->name == kPolicySpeech && current->focusChosen != 0;
	if (name == kPolicySpeech && !speechWithTopic && player->getPolicySpeeches().getTopSpeechTopic() == -1) {
		showMessageForm("No speech topics available!", this);
		return;
	}
	if (name == kPolicySpeech && speechWithTopic) {
		chargeGivenBackCP();
	} else if (player->canAffordCP(game.getActivityCP(name))) {
		player->setPresidentActivity(game.createActivity(name), game.getCurrentPlayerIndex(), nullptr);
		// The replaced activity's CP are gone with it; the new one has been charged.
		givenBackCP = 0;
	} else {
		// Without enough CP the old activity stays and is charged again. The result is OK here
		// too, so it does not tell the opener that the activity changed.
		chargeGivenBackCP();
	}
	setModalResult(gui::kResultOk);
}

void TselectPresidentEventForm::cancelButtonClick() {
	if (!player) return;
	President& leader = player->getPresident();
	const Activity* current = leader.getActivity();
	// A leader already at rest had nothing given back on show, so there is nothing to settle.
	if (!current) {
		setModalResult(kResultClosed);
		return;
	}
	// A cancelled speech hands its insight back, as a replaced one does; otherwise the insight
	// would stay marked used with no speech left to spend it.
	PolicySpeechesBox& speeches = player->getPolicySpeeches();
	if (current->name == kPolicySpeech && speeches.isUsingInsight()) {
		player->getResearch().setInsightsUnused(current->focus);
		speeches.setUsingInsight(0);
	}
	// Must follow the insight's return, which reads current->focus. The given-back CP are then
	// dropped, not charged, so FormClose finds 0 and the cancelled activity costs nothing.
	leader.clearActivity();
	givenBackCP = 0;
	setModalResult(kResultActivityCancelled);
}

void TselectPresidentEventForm::doneClick() {
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	chargeGivenBackCP();
	setModalResult(kResultClosed);
}

void TselectPresidentEventForm::FormClose() {
	// However else the window went away (the window manager, a modal answer), the leader keeps
	// the activity, so its CP are committed again, exactly as the done picture does.
	chargeGivenBackCP();
}
