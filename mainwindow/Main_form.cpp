/*
 * Sets up the main game window and handles its mouse, keyboard and painting. A table of named
 * placeholders gives the controls their places; the constructor gathers pointers to them into
 * lists, and a button's position in its list is also the number of its picture and hover state.
 * Input handlers change the hover states, mapMode or the game, then call drawScreen to compose the
 * back buffer from back to front and repaint to show it. While mapMode is 2 the player is picking
 * a travel destination on the map and hover tracking stands still. The game pointer can be empty,
 * before a campaign or after quitting, so handlers test it before they touch a player.
 */
#include "mainwindow/Main_form.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "foundation/Scenario_list.h"
#include "platform/core/File_error.h"
#include "shell/Options_file.h"
#include "shell/Start_form.h"

#include "foundation/Random.h"

#include <filesystem>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
const gui::Font kText = {"Arial", 8, gui::kLightCyan};
const gui::Font kValue = {"Arial", 8, gui::kWhite};
const gui::Font kHeading = {"Arial", 10, gui::kLightCyan, true};
// The clear brush draws the outline alone, so whatever was painted earlier inside the frame stays
// visible. A frame can therefore be laid over the map or the portrait.
const gui::ShapeSpec kFrame = {gui::ShapeKind::Rectangle, {gui::kNavy, gui::BrushStyle::Clear}, {gui::kBlue}};
const gui::ShapeSpec kNavyBar = {gui::ShapeKind::Rectangle, {gui::kNavy}, {gui::kBlue}};
// Pen and brush share one colour, so a row shows no edge of its own. Colour numbers put blue in
// the high byte and red in the low one, which makes 0x660000 a dark blue.
const gui::ShapeSpec kSeatRow = {gui::ShapeKind::Rectangle, {0x660000}, {0x660000}};
const gui::ShapeSpec kRowFrame = {gui::ShapeKind::Rectangle, {gui::kNavy, gui::BrushStyle::Clear}, {gui::kWhite}};
// Solid, unlike kFrame: it is meant to hide what has been painted beneath it.
const gui::ShapeSpec kCover = {gui::ShapeKind::Rectangle, {gui::kNavy}, {gui::kBlue}};

// Labels start with no width or height. Code that aligns a label by its width has to set the
// caption first, as the constructor does for the seats heading.
#define LABEL(name, left, top, font) {name, Kind::Label, left, top, 0, 0, 1, "", "", font}
#define SHAPE(name, left, top, width, height, spec) {name, Kind::Shape, left, top, width, height, 1, "", "", {}, "", spec}
// Takes cursor 1, the plain arrow, where BUTTON takes kClick: an icon answers the hover with help
// but does not look clickable.
#define ICON(name, left, top, width, height) {name, Kind::Button, left, top, width, height, 1}
#define BUTTON(name, left, top, width, height) {name, Kind::Button, left, top, width, height, kClick}

// The window's layout. Images, shapes, labels and buttons are gathered into the drawing lists in
// the constructor; the hints the panels do not set are given in setHints.
const gui::PlaceholderEntry kMainPlaceholders[] = {
    {"backgroundImage", Kind::Image, 0, -8, 800, 600},
    {"capitolImage", Kind::Image, 16, 442, 227, 108},
    {"portraitImage", Kind::Image, 26, 452, 75, 87},
    {"mapImage", Kind::Image, 17, 29, 501, 381, kClick,
     "Click on a province/territory to select that province/territory, or on the empty space to select the entire "
     "country."},
    {"pIconImage", Kind::Image, 259, 494, 32, 32, 1, "", "", {}, "", {}, true},
    {"pSelectImage", Kind::Image, 299, 486, 218, 35, kClick},
    // Shapes.
    SHAPE("regionalPercentageShape0", 564, 125, 94, 16, kRowFrame),
    SHAPE("regionalPercentageShape1", 564, 143, 94, 16, kRowFrame),
    SHAPE("regionalPercentageShape2", 564, 161, 94, 16, kRowFrame),
    SHAPE("regionalPercentageShape3", 564, 179, 94, 16, kRowFrame),
    SHAPE("regionalPercentageShape", 659, 125, 83, 16, kFrame),
    SHAPE("upperRightTop_TSh", 528, 28, 258, 2, kNavyBar),
    SHAPE("upperRightLeft_TSh", 528, 28, 2, 360, kNavyBar),
    SHAPE("upperRightRight_TSh", 784, 28, 2, 360, kNavyBar),
    SHAPE("upperRightMiddleLeftShape", 528, 118, 258, 2, kNavyBar),
    SHAPE("upperRightLowerLeft_TSh", 528, 230, 258, 2, kNavyBar),
    SHAPE("upperRightBottom_TSh", 528, 386, 258, 2, kNavyBar),
    SHAPE("electoralVotesShape", 537, 235, 90, 154, kFrame),
    SHAPE("electoralVotesShape0", 539, 258, 86, 21, kSeatRow),
    SHAPE("electoralVotesShape1", 539, 279, 86, 21, kSeatRow),
    SHAPE("electoralVotesShape2", 539, 300, 86, 21, kSeatRow),
    SHAPE("electoralVotesShape3", 539, 321, 86, 21, kSeatRow),
    SHAPE("electoralVotesShape4", 539, 342, 86, 21, kSeatRow),
    SHAPE("evShape0", 541, 260, 4, 17, kFrame),
    SHAPE("evShape1", 541, 281, 4, 17, kFrame),
    SHAPE("evShape2", 541, 302, 4, 17, kFrame),
    SHAPE("evShape3", 541, 323, 4, 17, kFrame),
    SHAPE("economy_TSh", 532, 391, 253, 18, kFrame),
    SHAPE("epOuterShape", 149, 530, 76, 12, kFrame),
    SHAPE("epInnerShape", 150, 531, 75, 11, kNavyBar),
    SHAPE("playerPortrait_TSh", 25, 451, 77, 89, kFrame),
    SHAPE("TSh48", 15, 441, 229, 110, kFrame),
    SHAPE("Shape46", 298, 485, 220, 66, kFrame),
    SHAPE("Shape16", 298, 519, 220, 1, kFrame),
    SHAPE("Shape23", 391, 519, 1, 32, kFrame),
    SHAPE("Shape24", 457, 519, 1, 32, kFrame),
    SHAPE("Shape15", 457, 485, 1, 34, kFrame),
    SHAPE("flag_TSh", 697, 55, 77, 58, kFrame),
    SHAPE("map_TSh", 16, 28, 502, 382, kFrame),
    SHAPE("twoPartyPreferenceShape", 529, 202, 30, 31, kFrame),
    SHAPE("applicationTitleShape", 0, 1, 800, 23, kNavyBar),
    SHAPE("applicationFooterShape", 0, 580, 800, 20, kNavyBar),
    {"nextPlayerShape", Kind::Shape, 0, 23, 800, 577, 1, "", "", {}, "", kCover, true},
    // Labels.
    LABEL("dateLabel", 539, 38, kHeading),
    LABEL("daysLeftLabel", 539, 54, kText),
    LABEL("regionLabel", 539, 76, kHeading),
    LABEL("howMuchAheadLabel", 539, 92, kText),
    LABEL("electoralVotesLabel", 619, 72, kText),
    LABEL("regionalPercentage1Label", 568, 126, kValue),
    LABEL("regionalPercentage2Label", 568, 144, kValue),
    LABEL("regionalPercentage3Label", 568, 162, kValue),
    LABEL("regionalPercentage4Label", 568, 180, kValue),
    LABEL("regionalPercentageUndecidedLabel", 574, 199, kValue),
    LABEL("publicPollPercentagesLabel0", 748, 126, kText),
    LABEL("publicPollPercentagesLabel1", 748, 144, kText),
    LABEL("publicPollPercentagesLabel2", 748, 162, kText),
    LABEL("publicPollPercentagesLabel3", 748, 180, kText),
    LABEL("publicPollUndecidedPercentageLabel", 748, 199, kText),
    LABEL("numRegionalPercentage1Label", 677, 126, kValue),
    LABEL("numRegionalPercentage2Label", 677, 144, kValue),
    LABEL("numRegionalPercentage3Label", 677, 162, kValue),
    LABEL("numRegionalPercentage4Label", 677, 180, kValue),
    LABEL("numRegionalPercentageUndecidedLabel", 677, 199, kValue),
    LABEL("changeRegionalPercentage1Label", 710, 126, kText),
    LABEL("changeRegionalPercentage2Label", 710, 144, kText),
    LABEL("changeRegionalPercentage3Label", 710, 162, kText),
    LABEL("changeRegionalPercentage4Label", 710, 180, kText),
    LABEL("changeRegionalPercentageUndecidedLabel", 710, 199, kText),
    LABEL("mmtLabel0", 645, 279, kValue),
    LABEL("mmtLabel1", 645, 295, kValue),
    LABEL("mmtLabel2", 645, 311, kValue),
    LABEL("mmtLabel3", 645, 327, kValue),
    LABEL("fsLabel0", 685, 279, kValue),
    LABEL("fsLabel1", 685, 295, kValue),
    LABEL("fsLabel2", 685, 311, kValue),
    LABEL("fsLabel3", 685, 327, kValue),
    LABEL("adsLabel0", 723, 279, kValue),
    LABEL("adsLabel1", 723, 295, kValue),
    LABEL("adsLabel2", 723, 311, kValue),
    LABEL("adsLabel3", 723, 327, kValue),
    LABEL("cLabel0", 759, 279, kValue),
    LABEL("cLabel1", 759, 295, kValue),
    LABEL("cLabel2", 759, 311, kValue),
    LABEL("cLabel3", 759, 327, kValue),
    LABEL("electoralVotesTextLabel", 549, 240, kText),
    {"numElectVotes1stLabel", Kind::Label, 547, 261, 0, 0, 1, "", "", {"Arial", 10, gui::kWhite, true}},
    {"numElectVotes2ndLabel", Kind::Label, 547, 282, 0, 0, 1, "", "", {"Arial", 10, gui::kWhite, true}},
    {"numElectVotes3rdLabel", Kind::Label, 547, 303, 0, 0, 1, "", "", {"Arial", 10, gui::kWhite, true}},
    {"numElectVotes4thLabel", Kind::Label, 547, 324, 0, 0, 1, "", "", {"Arial", 10, gui::kWhite, true}},
    LABEL("numElectVotesTooCloseLabel", 547, 345, kValue),
    LABEL("numConstituenciesTotalLabel", 539, 365, kText),
    LABEL("changeElectVotes1stLabel", 600, 261, kText),
    LABEL("changeElectVotes2ndLabel", 600, 282, kText),
    LABEL("changeElectVotes3rdLabel", 600, 303, kText),
    LABEL("changeElectVotes4thLabel", 600, 324, kText),
    LABEL("changeElectVotesTooCloseLabel", 600, 345, kText),
    LABEL("economyLabel", 583, 395, kText),
    LABEL("candidateNameLabel", 298, 448, kHeading),
    {"cpTitleLabel", Kind::Label, 150, 452, 0, 0, 1, "", "CPs:", kText},
    LABEL("cpLabel", 150, 466, kValue),
    LABEL("moneyLabel", 150, 483, kValue),
    LABEL("moneyChangeLabel", 150, 497, kText),
    LABEL("energyLabel", 150, 514, kText),
    {"energyPerTurnLabel", Kind::Label, 160, 530, 0, 0, 1, "", "", {"Arial", 7, gui::kWhite}},
    LABEL("wherePresidentLabel", 298, 462, kText),
    LABEL("presidentActivityLabel", 303, 487, kValue),
    LABEL("presidentActivityFocusLabel", 303, 503, kText),
    LABEL("newsChanceLabel", 491, 487, kValue),
    LABEL("presidentActivityPowerLabel", 308, 529, kValue),
    LABEL("pEPLabel", 425, 529, kValue),
    LABEL("pCPLabel", 491, 529, kValue),
    LABEL("moraleLabel", 18, 582, kText),
    LABEL("targetingPointsLabel", 340, 559, kValue),
    LABEL("kelvLabel", 600, 6, kText),
    LABEL("applicationTitleLabel", 26, 6, kHeading),
    {"helpLabel", Kind::Label, 292, 582, 0, 0, 1, "", "Help info here", {"Arial", 8, gui::kYellow}},
    // Icon buttons: hover help only.
    ICON("regionalMomentumIconButton", 636, 236, 32, 109),
    ICON("regionalFSIconButton", 673, 236, 32, 109),
    ICON("regionalAdsIconButton", 710, 236, 32, 109),
    ICON("regionalCrusadersIconButton", 747, 236, 32, 109),
    {"battlegroundIconButton", Kind::Button, 384, 328, 32, 32, 1,
     "Battleground states are where the election is close between the top two candidates."},
    ICON("fsHUDIconButton", 363, 410, 32, 32),
    ICON("crusadersHUDIconButton", 403, 410, 32, 32),
    ICON("adsHUDIconButton", 443, 410, 32, 32),
    ICON("researchHUDIconButton", 483, 410, 32, 32),
    ICON("newsIconButton", 458, 479, 59, 32),
    ICON("pEPIconButton", 392, 520, 65, 32),
    ICON("pCPIconButton", 458, 520, 59, 32),
    ICON("cpIconButton", 112, 449, 121, 32),
    ICON("moneyIconButton", 112, 480, 121, 32),
    ICON("epIconButton", 112, 511, 121, 32),
    ICON("evButton", 537, 236, 89, 152),
    ICON("economyButton", 532, 391, 253, 18),
    ICON("moneyEuroIconButton", 112, 480, 121, 32),
    ICON("moneyPoundIconButton", 112, 480, 121, 32),
    ICON("pPowerIconButton", 302, 520, 89, 32),
    ICON("regionFlagButton", 698, 56, 76, 57),
    // Buttons: the left column from top to bottom, then the right one (their pictures' order).
    BUTTON("adsButton", 532, 416, 125, 32),
    BUTTON("platformButton", 660, 416, 125, 32),
    {"fsButton", Kind::Button, 24, 344, 110, 32, kClick, "", "", {}, "", {}, true},
    BUTTON("optionsButton", 16, 415, 110, 23),
    BUTTON("graphsButton", 130, 415, 110, 23),
    BUTTON("playersButton", 532, 544, 125, 32),
    BUTTON("recapButton", 244, 415, 110, 23),
    {"colourModeButton", Kind::Button, 17, 29, 20, 11, kClick, "", "", {}, "", {}, true},
    {"fsViewingModeButton", Kind::Button, 426, 376, 32, 32, kClick, "", "", {}, "", {}, true},
    BUTTON("adViewingModeButton", 457, 376, 32, 32),
    BUTTON("doneButton", 16, 554, 125, 23),
    BUTTON("barnstormingButton", 250, 487, 44, 32),
    {"twoPartyPreferenceButton", Kind::Button, 532, 206, 24, 24, kClick,
     "Click to toggle Two Party Preference poll viewing mode."},
    BUTTON("strategyButton", 660, 544, 125, 32),
    BUTTON("regionalMomentumButton", 644, 348, 125, 32),
    BUTTON("endorsersButton", 660, 448, 125, 32),
    BUTTON("themeButton", 660, 512, 125, 32),
    BUTTON("crusadersButton", 660, 480, 125, 32),
    BUTTON("pollingButton", 532, 448, 125, 32),
    BUTTON("spinButton", 532, 480, 125, 32),
    BUTTON("researchButton", 532, 512, 125, 32),
    BUTTON("pMoveButton", 250, 446, 44, 32),
    BUTTON("closeButton", 763, 5, 17, 15),
    BUTTON("lessTargetingPointsButton", 288, 555, 40, 21),
    BUTTON("moreTargetingPointsButton", 488, 555, 40, 21),
    BUTTON("percentagesUpButton", 535, 134, 24, 14),
    BUTTON("percentagesDownButton", 534, 174, 24, 14),
    BUTTON("targetedViewingModeButton", 489, 382, 20, 20),
    BUTTON("helpButton", 18, 32, 32, 32),
};

#undef LABEL
#undef SHAPE
#undef ICON
#undef BUTTON

const char* const kImageNames[] = {"backgroundImage", "capitolImage", "portraitImage", "mapImage", "pIconImage"};
// A shape missing from this list is not painted with the others. nextPlayerShape is left out on
// purpose: drawn here it would lie under the buttons and labels it has to cover, so drawScreen
// paints it near the end.
const char* const kShapeNames[] = {
    "regionalPercentageShape0", "regionalPercentageShape1", "regionalPercentageShape2", "regionalPercentageShape3",
    "regionalPercentageShape", "upperRightTop_TSh", "upperRightLeft_TSh", "upperRightRight_TSh",
    "upperRightMiddleLeftShape", "upperRightLowerLeft_TSh", "upperRightBottom_TSh", "electoralVotesShape",
    "electoralVotesShape0", "electoralVotesShape1", "electoralVotesShape2", "electoralVotesShape3",
    "electoralVotesShape4", "evShape0", "evShape1", "evShape2", "evShape3", "economy_TSh", "epOuterShape",
    "epInnerShape", "playerPortrait_TSh", "TSh48", "Shape46", "Shape16", "Shape23", "Shape24", "Shape15",
    "flag_TSh", "map_TSh", "twoPartyPreferenceShape", "applicationTitleShape", "applicationFooterShape"};

// Buttons with their picture names, in the button list's order.
const std::pair<const char*, const char*> kButtons[] = {
    {"adsButton", "ads"},
    {"platformButton", "platform"},
    {"fsButton", "fs"},
    {"optionsButton", "options"},
    {"graphsButton", "graphs"},
    {"playersButton", "players"},
    {"recapButton", "recap"},
    {"colourModeButton", "viewing-mode"},
    {"fsViewingModeButton", "foot-soldiers-viewing-mode"},
    {"adViewingModeButton", "ad-viewing-mode"},
    {"doneButton", "done-turn"},
    {"barnstormingButton", "barnstorming-constituencies"},
    {"twoPartyPreferenceButton", "2p"},
    {"strategyButton", "seats"},
    {"regionalMomentumButton", "mo"},
    {"endorsersButton", "endorsers"},
    {"themeButton", "theme"},
    {"crusadersButton", "crusaders"},
    {"pollingButton", "polling"},
    {"spinButton", "spin-news"},
    {"researchButton", "research"},
    {"pMoveButton", "move"},
    {"closeButton", "close-button"},
    {"lessTargetingPointsButton", "left-arrow"},
    {"moreTargetingPointsButton", "right-arrow"},
    {"percentagesUpButton", "up-arrow"},
    {"percentagesDownButton", "down-arrow"},
    {"targetedViewingModeButton", "target"},
    {"helpButton", "help"},
};

// The order is fixed by makeIconImages, which draws picture number i for entry i and treats 4 (the
// star), 7 (the ad screen) and 19 (no mark) specially. A name inserted in the middle would shift
// the pictures after it, so the colour table and those numbers must change together with this
// list.
const char* const kIconButtonNames[] = {
    "regionalMomentumIconButton", "regionalFSIconButton", "regionalAdsIconButton", "regionalCrusadersIconButton",
    "battlegroundIconButton", "fsHUDIconButton", "crusadersHUDIconButton", "adsHUDIconButton",
    "researchHUDIconButton", "newsIconButton", "pEPIconButton", "pCPIconButton", "cpIconButton",
    "moneyIconButton", "epIconButton", "evButton", "economyButton", "moneyEuroIconButton",
    "moneyPoundIconButton", "pPowerIconButton", "regionFlagButton"};

// Applied by name after the layout is built, so an entry here replaces a hint given in the layout
// table. The hints of the three viewing mode buttons also act as keys: showsViewingModeHint
// recognises those buttons by comparing the help text, so no other control may carry the same
// wording.
const std::pair<const char*, const char*> kHints[] = {
    {"backgroundImage", "Press the F1 key at any time for help."},
    {"regionalMomentumButton",
     "Positive momentum gains you undecided voters, negative loses your own voters."},
    {"economyButton", "A good economy helps the candidate from the incumbent party in Barnstorming."},
    {"fsViewingModeButton",
     "Click to remain / not remain in Foot Soldier viewing mode once mouse moves off button."},
    {"adViewingModeButton", "Click to remain / not remain in Ad viewing mode once mouse moves off button."},
    {"targetedViewingModeButton",
     "Click to remain / not remain in Targeted viewing mode once mouse moves off button."},
    {"optionsButton", "Game options."},
    {"graphsButton", "Look at a popularity graph."},
    {"playersButton", "Check player information, form coalitions, and plant spies."},
    {"recapButton", "Summary of what happened last turn."},
    {"fsHUDIconButton", "You are currently creating at least 1 Foot Soldier."},
    {"crusadersHUDIconButton", "You are currently creating a Crusader."},
    {"adsHUDIconButton", "You are currently creating an ad."},
    {"researchHUDIconButton", "You are currently doing research."},
    {"cpIconButton",
     "How many Command Points you have used / have available this turn. Unused CPs make money."},
    {"moneyIconButton", "How much money you have available, and the change in money available since last turn."},
    {"moneyPoundIconButton",
     "How much money you have available, and the change in money available since last turn."},
    {"moneyEuroIconButton",
     "How much money you have available, and the change in money available since last turn."},
    {"epIconButton", "How many Energy Points you have left. If this goes too low, you might start making gaffes."},
    {"pMoveButton", "Click here, and then click on the region you want your candidate to travel to."},
    {"barnstormingButton", "Click here to set the specific constituencies to focus barnstorming on."},
    {"newsIconButton", "The chance this activity will create a news story."},
    {"pPowerIconButton",
     "How much of an effect Barnstorming will have. Theme issue 1 / theme issue 2 / theme issue 3."},
    {"pEPIconButton", "How many Energy Points this activity takes."},
    {"pCPIconButton", "How many Command Points this activity takes."},
    {"lessTargetingPointsButton",
     "Decrease targeting points available. To target a seat, click the 'Seats' button."},
    {"moreTargetingPointsButton",
     "Increase targeting points available. Uses a CP. To target a seat, click the 'Seats' button."},
    {"adsButton", "Ads can run in a large number of areas."},
    {"pollingButton", "Private polling can give you a leg up on your competitors."},
    {"spinButton", "Spinning news articles is crucial to winning the election."},
    {"researchButton", "You can research insights into issues, or try to find scandals on your opponents."},
    {"platformButton", "Your platform can give you bonuses/penalties on issues."},
    {"endorsersButton", "Endorsers can give your campaign a momentum bonus, footsoldiers, or cash."},
    {"crusadersButton", "Crusaders will travel from region to region, campaigning for you."},
    {"themeButton", "Pick issues for your campaign theme, and you will get bonuses on those issues."},
    {"strategyButton", "Selecting the optimal strategy for victory is crucial to any campaign."},
    {"helpButton", "Click for Help."},
};

const char* const kProductTitle = "Votarion";

} // namespace

// The named members are references into placeholders, so that member has to be built before them;
// the order of declaration in the class decides this, not the order written here. The lists filled
// below hold pointers into the same storage, which must stay put for the life of the form.
TmainForm::TmainForm()
    : OwnerDrawnForm(kWidth, kHeight), CampaignContext(static_cast<gui::Form&>(*this)),
      placeholders(kMainPlaceholders), mapImage(placeholders["mapImage"]),
      capitolImage(placeholders["capitolImage"]), portraitImage(placeholders["portraitImage"]),
      helpLabel(placeholders["helpLabel"]), nextPlayerShape(placeholders["nextPlayerShape"]),
      doneButton(placeholders["doneButton"]), adViewingModeButton(placeholders["adViewingModeButton"]),
      targetedViewingModeButton(placeholders["targetedViewingModeButton"]),
      fsViewingModeButton(placeholders["fsViewingModeButton"]) {
	mainForm = this;
	color = 0x400000;
	helpContext = 400;
	// The base class has a pointer of the same name, hidden here by this form's own label. The
	// qualified name reaches it and points it at that label.
	OwnerDrawnForm::helpLabel = &helpLabel;

	std::vector<std::string> pictureNames;
	// Both lists grow in step, so picture i belongs to button i. The hover states use that index
	// too, and drawScreen relies on the match.
	for (const auto& [name, picture] : kButtons) {
		buttons.push_back(&placeholders[name]);
		pictureNames.push_back(picture);
	}
	// All pictures share cells of 125 by 32, the size of the widest button. Smaller buttons are
	// cut out of their cell when they are drawn.
	loadButtons(pictureNames, "main", 125, 32);

	// Captions.
	at("regionalPercentageUndecidedLabel").setCaption("Undecided:");
	gui::Placeholder& seatsHeading = at("electoralVotesTextLabel");
	seatsHeading.setCaption("Est. Seats");
	const gui::Placeholder& seatBox = at("electoralVotesShape");
	// Centres the heading on the box, using the width it has now that its caption is set. The box
	// starts at 537 and is 90 wide, so its middle is 582; a heading 50 wide would start at 557.
	seatsHeading.left = seatBox.left + seatBox.width / 2 - seatsHeading.width / 2;
	at("kelvLabel").setCaption("");

	const std::string title = std::string(kProductTitle) + " - " + "Version 1.5.6";
	setCaption(title);
	// The title bar is painted by the form itself, so the text goes to its label as well as to the
	// window's caption.
	at("applicationTitleLabel").setCaption(title);

	graphics().loadSkin();
	// Cursor numbers index the files array directly, and the empty strings at 0 and 3 only keep
	// the positions right. Number 1 is the cursor the layout table gives to controls that cannot
	// be clicked.
	for (int index : {1, 2, 4}) {
		static const char* const files[] = {"", "graphics/cursors/neon_arrow_off.cur",
		                                    "graphics/cursors/neon_arrow_on2.ani", "",
		                                    "graphics/cursors/to_neon.ani"};
		gui::runGuarded([&] { gui::loadCursor(index, files[index]); });
	}

	for (const auto& [name, hint] : kHints)
		at(name).hint = hint;
	// Overrides the 125 of the layout table. As drawScreen copies only the button's own width from
	// its picture, the picture is cut at 110 too and lines up with the options button above.
	doneButton.width = 110;

	for (const char* name : kImageNames)
		images.push_back(&placeholders[name]);
	// pSelectImage is kept out of kImageNames because it belongs to the images that react to the
	// hover. The on and off lists start as copies of the same pointers.
	hoverImages.push_back(&placeholders["pSelectImage"]);
	onImages = hoverImages;
	offImages = hoverImages;
	for (const char* name : kShapeNames)
		shapes.push_back(&placeholders[name]);
	// Labels are found by their kind, so a label added to the layout table is picked up without a
	// list of names. Shapes, images and buttons have to be named in their lists as well.
	for (gui::Placeholder* control : placeholders.all())
		if (control->kind() == gui::Kind::Label && control->name() != "regionalPercentageNoneLabel")
			labels.push_back(control);
	for (const char* name : kIconButtonNames)
		iconButtons.push_back(&placeholders[name]);
	for (const char* name :
	     {"numElectVotes1stLabel", "numElectVotes2ndLabel", "numElectVotes3rdLabel", "numElectVotes4thLabel"})
		seatNumberLabels.push_back(&placeholders[name]);
	// Comes after the lists are filled, because hover states are looked up by position in them.
	makeHoverStates();

	// One dimension larger than the form is enough for a window with its own border. On a screen
	// of exactly the form's size the window fills it instead, and then it is neither dragged nor
	// outlined.
	if (gui::screenWidth() > kWidth || gui::screenHeight() > kHeight) {
		graphics().startWindow(*this);
	} else {
		maximise();
	}
	gui::Placeholder& close = at("closeButton");
	// Placed from the client width, so it has to follow the choice between window and full screen,
	// which can change that width. At 800 wide it gives 800 - 17 - 20 = 763, the value in the
	// layout table.
	close.left = clientWidth() - close.width - 20;
	// Lends out the address of a member, so the graphics object must not use it once this form is
	// gone.
	graphics().issueIcons = &issueIconList;
	makeIconImages();
	// An empty result means that no game was chosen, either because the player cancelled or
	// because there is no scenario form to ask. The callback captures this form and must not
	// outlive it.
	chooseNewGame = [this]() -> std::optional<NewGameChoices> {
		if (!selectScenarioForm || selectScenarioForm->showModal() == gui::kResultCancel) return std::nullopt;
		return selectScenarioForm->getNewGameChoices();
	};
	wireCommands();
}

TmainForm::~TmainForm() {
	// Clears the global pointer only if it still points here, so destroying this form cannot wipe
	// out the registration of another one.
	if (mainForm == this) mainForm = nullptr;
}

// Dereferences the game without a test: callers must have made sure that a game exists, as
// drawScreen does by returning early without one.
Player& TmainForm::currentPlayer() const {
	return *game->getCurrentPlayer();
}

// Builds one 32 by 32 picture for each name in kIconButtonNames, in the same order. The count of
// 21, the colour table and that list have to stay equal in length.
void TmainForm::makeIconImages() {
	// Small marks of the icon buttons' meaning: a disc per icon, the battleground (4) a red star and
	// the ad marker (7) a screen. The activity's power (19) has none: its "Power: " line starts where
	// the disc would stand. The star keeps to the top of its cell: on the map the cell's lower half
	// lies over the region's label, which the star must leave readable.
	static const gui::Colour colours[] = {0x00C0FF, 0x40C040, 0xFF8040, 0xC080FF, 0x0000FF, 0x40C040, 0xC080FF,
	                                      0xFF8040, 0x80FFFF, 0xFFFFFF, 0x00FFFF, 0xFFFF80, 0xFFFF80, 0x40FF40,
	                                      0x00FFFF, 0xFFFFFF, 0x80FF80, 0x40FF40, 0x40FF40, 0x0080FF, 0xFFFFFF};
	iconImages = gui::ImageList(32, 32);
	for (int i = 0; i < 21; ++i) {
		// White is both the background and the mask colour, so the untouched part of the cell
		// turns transparent. The entries whose own colour is white (9, 15 and 20) therefore show
		// as a navy ring with nothing inside.
		gui::Bitmap icon(32, 32, gui::kWhite);
		gui::Canvas& canvas = icon.canvas();
		canvas.pen = gui::Pen{gui::kNavy};
		canvas.brush = gui::Brush{colours[i]};
		if (i == 7) {
			// Its stand ends two rows above the label under it.
			canvas.rectangle(4, 6, 28, 22);
			canvas.brush = gui::Brush{gui::kNavy};
			canvas.fillRect({12, 22, 20, 24});
		} else if (i == 4) {
			// The star spans rows 0 to 13 of the 32, leaving the lower half of the cell empty.
			// drawScreen moves the whole cell down when it is used as the map's legend.
			canvas.polygon({{16, 0}, {18, 5}, {23, 5}, {19, 8}, {20, 13}, {16, 10}, {12, 13}, {13, 8}, {9, 5},
			                {14, 5}});
		} else if (i != 19) {
			canvas.ellipse(10, 10, 22, 22);
		}
		// Runs for entry 19 as well, although nothing was drawn in it: the blank picture holds the
		// place, so that 20 still belongs to the region's flag.
		iconImages.addMasked(icon, gui::kWhite);
	}
}

// The file stores sound and hover help as numbers, and any value other than 0 turns them on.
// Repeated calls simply overwrite the current settings with the file's.
void TmainForm::readOptions() {
	const GameOptions options = readOptionsFile();
	soundOn = options.sound != 0;
	hoverHelpOn = options.hoverHelp != 0;
	fiveColourMap = options.fiveColourMap;
	showChanges = options.showChanges;
}

// Runs the opening sequence: screen check, options, intro, start screen, first painting. A screen
// that is too small ends it before anything else is set up.
void TmainForm::FormShow() {
	if (gui::screenWidth() < kWidth || gui::screenHeight() < kHeight) {
		showMessageForm(std::string(kProductTitle) +
		                    " requires screen resolution be set at 800x600 or above. You can change this setting by "
		                    "right-clicking on your Desktop, then clicking Properties, clicking Settings, and then "
		                    "changing the resolution.",
		                this);
		close();
		return;
	}
	mapMode = 0;
	seedRandomFromClock();
	// Must come before the intro, which is told whether sound is on; otherwise it would go by a
	// setting not yet read.
	readOptions();
	runIntroWindow(soundOn);
	runStartScreen();
	// The window can be closed while the start screen is still up. FormClose has then set ended
	// and dropped the game, so there is nothing left to centre or draw.
	if (ended) return;
	centreForm(*this);
	// Starts with every hover image in state 0, so that none appears lit before the mouse has
	// moved.
	hoverImageStates.setAllValues(0);
	drawScreen();
	repaint();
}

// The flag is set first because FormShow may still be waiting inside the start screen and looks at
// it on return. The game is released before the application is told to quit.
void TmainForm::FormClose() {
	ended = true;
	game.reset();
	gui::Application::quit();
}

// Only a possible window drag begins here; clicks on controls are dealt with in FormControlClick.
// The height handed over is that of the title bar in the layout table, 23, so resizing the bar
// changes it as well.
void TmainForm::FormMouseDown(gui::MouseButton, int x, int y) {
	// A maximised window fills the screen and stays where it is.
	if (!isMaximised()) startWindowDrag(x, y, at("applicationTitleShape").height, *this);
}

void TmainForm::FormMouseMove(int x, int y) {
	// Comes before the test for the travel pick, so a drag under way still follows the mouse while
	// the hover stands still.
	moveWindowDrag(x, y, *this);
	if (mapMode == 2) return;
	trackHoverAt(x, y);
	drawScreen();
	repaint();
}

// Tells by the help text whether it belongs to one of the three viewing mode buttons. Comparing
// text lets callers ask about the previous hover too, of which only the old caption is left.
bool TmainForm::showsViewingModeHint(const std::string& hint) const {
	for (const gui::Placeholder* mode : {&fsViewingModeButton, &adViewingModeButton, &targetedViewingModeButton})
		if (hint == mode->hint) return true;
	return false;
}

// Updates the lit controls and the footer help for a point in the form, and returns whether the
// hover changed. It does not paint: callers follow it with drawScreen and repaint. During the
// travel pick it does nothing and returns false.
bool TmainForm::trackHoverAt(int x, int y) {
	if (mapMode == 2) return false;
	// Has to be copied before handleButtonHover, which is given the label and may replace its
	// caption.
	const std::string lastHoverText = helpLabel.caption();
	const bool changed = handleButtonHover(hoverImages, images, hoverImageStates, x, y, &helpLabel, buttons,
	                                       iconButtons, buttonStates, hoverHelpOn);
	// Both texts count, because the map changes on entering a viewing mode button and again on
	// leaving it. Moving from the ad viewing mode button onto the map, the new text is the map's
	// hint and only the old one shows that the map must go back to normal.
	if (changed && game && (showsViewingModeHint(helpLabel.caption()) || showsViewingModeHint(lastHoverText)))
		refreshMap();
	return changed;
}

// Leaving the window can also end a viewing mode preview, with no further mouse move to notice it.
// The caption is read before the base handler runs, since the test afterwards needs the text as it
// was. A hidden window or one without a game has no map to redraw.
void TmainForm::FormMouseLeave() {
	const std::string lastHoverText = helpLabel.caption();
	OwnerDrawnForm::FormMouseLeave();
	if (game && showsViewingModeHint(lastHoverText) && isVisible()) redrawMap();
}

// Finishes any window drag, then ends the travel pick if one is on. A release over pMoveButton is
// excepted, since the click that starts the pick would otherwise cancel it at once.
void TmainForm::FormMouseUp(gui::MouseButton, int x, int y) {
	endWindowDrag(x, y, *this);
	// A click beside the map abandons the travel pick.
	if (game && !at("pMoveButton").contains(x, y) && mapMode == 2) endTravelPick(x, y);
}

// Sends a click to the map or to the base class's dispatch. The map is handled apart because it
// needs the exact point, and because its click can end the travel pick.
void TmainForm::FormControlClick(gui::MouseButton button, int x, int y) {
	const gui::Placeholder* control = clickableControlAt(hoverImages, images, x, y, buttons, iconButtons);
	if (control == &mapImage) {
		if (!game) return;
		// The hover stood still through the travel pick: without a new look at the click's point the
		// travel button would stay lit, and the footer keep its help, until the mouse next moved.
		const bool picking = mapMode == 2;
		// Reset so that after the map's handler it speaks of this click alone. If the mouse left
		// the form meanwhile, the click's point is stale, and looking there again would light a
		// control the mouse is no longer on.
		mouseLeft = false;
		// The handler expects coordinates relative to the map's own corner. With the map at 17, 29
		// a click at 117, 129 of the form arrives as 100, 100.
		mapImageMouseUp(button, x - mapImage.left, y - mapImage.top);
		if (picking && mapMode != 2 && !mouseLeft) trackHoverAt(x, y);
		drawScreen();
		repaint();
		// Keeps a map click from also reaching the base handler and the code below, which would
		// treat it as a click elsewhere and abandon the pick.
		return;
	}
	// The command runs first, and the game and mapMode are tested only afterwards, because the
	// command may have changed either of them.
	OwnerDrawnForm::FormControlClick(button, x, y);
	// Any other control abandons the travel pick too.
	if (game && control != &at("pMoveButton") && mapMode == 2) endTravelPick(x, y);
}

void TmainForm::endTravelPick(int x, int y) {
	// Must precede trackHoverAt, which refuses to look while the mode is 2; in the other order the
	// travel button would stay lit.
	mapMode = 1;
	if (!mouseLeft) trackHoverAt(x, y);
	drawScreen();
	repaint();
}

// The space bar does the same as the done button and is ignored without a game. The letter q
// quits, without a question if no game is running; refusing the question leaves everything as it
// was.
void TmainForm::FormKeyPress(char key) {
	if (key == ' ' && game) {
		doneButtonClick();
	} else if (key == 'q') {
		// Quitting a running campaign by a slip of one key would lose it: ask first.
		if (game && !askYesNo("Are you sure you want to exit?", this)) return;
		quitGame();
	}
}

void TmainForm::quitGame() {
	// Dropped before closing, so code that runs during the close and tests the game finds none
	// instead of drawing or updating a campaign that is ending.
	game.reset();
	close();
}

// Repaints the whole back buffer, each layer over the one before: images, legend plate, icons,
// shapes, buttons, labels, then what depends on the game. Moving a step changes what hides what.
// Nothing reaches the screen until the caller repaints.
void TmainForm::drawScreen() {
	fillWithColour();
	drawImages();
	// Goes between the images and the icons: earlier the map would cover the plate, later the
	// plate would cover the star.
	drawLegendPlate();
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown())
			// The legend's star stands in the middle of its plate rather than at the top of its cell.
			iconImages.draw(backBufferCanvas(), iconButtons[i]->left,
			                iconButtons[i]->top + (int(i) == kBattlegroundIcon ? kStarCellDrop : 0), int(i));
	drawShapes();
	drawHoverImages();
	// The button pictures share one list of the widest button's size: each button shows only its
	// own part of its cell.
	for (size_t i = 0; i < buttons.size(); ++i) {
		const gui::Placeholder& button = *buttons[i];
		if (!button.isShown()) continue;
		const gui::ImageList& pictures = buttonStates.getValue(int(i)) == 1 ? onButtonImages : offButtonImages;
		// A list with fewer pictures than there are buttons leaves the remaining buttons unpainted
		// instead of reading past its end.
		if (int(i) >= pictures.count()) continue;
		const gui::Bitmap& cell = pictures.picture(int(i));
		gui::Bitmap part(button.width, button.height);
		// Takes the top left corner of the cell at the button's size. For pMoveButton that is 44
		// by 32 out of 125 by 32, so the unused rest cannot spill over its neighbours.
		part.canvas().copyRect({0, 0, button.width, button.height}, cell, {0, 0, button.width, button.height});
		// The transparent colour is read from the full cell, not from the cut piece. For the close
		// button, only 15 high, the piece's own bottom left pixel lies in another row and could be
		// part of the drawing.
		backBufferCanvas().drawKeyed(button.left, button.top, part, cell.bottomLeftColour());
	}
	drawLabels();
	// Everything below needs a current player, and currentPlayer would dereference an empty
	// pointer. The screen without a game is complete at this point.
	if (!game) return;
	gui::Canvas& canvas = backBufferCanvas();
	Player& player = currentPlayer();
	const gui::Placeholder& crusadersIcon = at("crusadersHUDIconButton");
	if (crusadersIcon.isShown()) {
		const CrusadersBox& crusaders = player.getHQ().crusaders;
		drawProgressBar(canvas, crusadersIcon, crusaders.getCreationProgress(), crusaders.getCreationTarget());
	}
	const gui::Placeholder& adsIcon = at("adsHUDIconButton");
	if (adsIcon.isShown()) {
		const AdBox& ads = player.getAdBox();
		const int ad = ads.getNumAdMaking();
		// The ad box counts the days still to go, while the bar wants those done. An ad of 5 days
		// with 2 left gives 5 - 2 = 3 out of 5.
		drawProgressBar(canvas, adsIcon, ads.getAdTotalDaysToMake(ad) - ads.getAdDaysToMake(ad),
		                ads.getAdTotalDaysToMake(ad));
	}
	const gui::Placeholder& researchIcon = at("researchHUDIconButton");
	if (researchIcon.isShown()) {
		// Without the clear style the text would paint a filled box behind itself and hide part of
		// the icon.
		canvas.brush.style = gui::BrushStyle::Clear;
		canvas.font = gui::Font{"Times New Roman", 7, gui::kBlue};
		canvas.textOut(researchIcon.left + researchIcon.width - 10, researchIcon.top + researchIcon.height - 12,
		               std::to_string(player.getResearch().getChanceBeingResearched()) + "%");
	}
	const gui::Placeholder& barnstorming = at("barnstormingButton");
	if (barnstorming.isShown()) {
		// Only lends its position: the player's own graphic is drawn at its top left corner, and
		// only while the barnstorming button is shown.
		const gui::Placeholder& place = at("pIconImage");
		game->drawPlayerGraphic(0, player.index, backBufferBitmap(), place.left, place.top, true, true, true);
	}
	// These labels were already painted by drawLabels. This second pass puts a black outline
	// around the same text in the same place.
	for (const gui::Placeholder* label : seatNumberLabels)
		MainGraphics::drawOutlinedText(canvas, label->font.colour, 0, gui::kBlack, label->font.name, label->font.size,
		                               label->left, label->top, label->caption(), false);
	drawSeatBar(canvas);
	const bool covered = nextPlayerShape.isShown();
	// Painted over all that came before, so the next player cannot see the leaving one's figures.
	// It starts at row 23 and is 577 high, which reaches the bottom of the window at 600 and
	// leaves the title bar visible.
	if (covered) drawShape(canvas, nextPlayerShape);
	// A maximised window has no octagon to outline.
	if (!isMaximised()) drawFormBorder(*this, canvas);
	// The flag names the area the leaving party had selected: the cover hides it with the rest.
	if (covered) return;
	// The button itself draws no flag; it supplies the place and the hover help. The flag comes
	// after the frames and the icon's ring and so lies on top of them.
	const gui::Placeholder& flag = at("regionFlagButton");
	canvas.draw(flag.left, flag.top, flagPicture);
}

// Called by drawScreen before the icons, as it paints only the plate and leaves the star to the
// icon loop.
void TmainForm::drawLegendPlate() {
	// The battleground star over the map would read as a mark on a place of the sea: a key box under
	// it makes it the legend. It comes and goes with the star, so no other window's map shows it empty.
	const gui::Placeholder& star = at("battlegroundIconButton");
	if (!star.isShown()) return;
	gui::Canvas& canvas = backBufferCanvas();
	// The box grows from the star's 32 by 32 cell by the margin on every side. With a margin of 2,
	// a star at 384, 328 would give a plate from 382, 326 to 418, 362.
	const gui::Rect plate{star.left - kLegendPlateMargin, star.top - kLegendPlateMargin,
	                      star.left + star.width + kLegendPlateMargin, star.top + star.height + kLegendPlateMargin};
	canvas.brush = gui::Brush{kLegendPlateRim};
	canvas.fillRect(plate);
	canvas.brush = gui::Brush{kLegendPlateColour};
	// The second fill is one pixel smaller on each side, and what remains of the first forms the
	// rim.
	canvas.fillRect({plate.left + 1, plate.top + 1, plate.right - 1, plate.bottom - 1});
}

// Draws a bar two pixels high near the bottom edge of an icon: a navy strip for the full length
// and a blue part for the progress. Progress should not exceed the target, as the length is not
// limited here and would run past the icon.
void TmainForm::drawProgressBar(gui::Canvas& canvas, const gui::Placeholder& icon, int progress, int target) const {
	const int l = icon.left, t = icon.top, w = icon.width, h = icon.height;
	canvas.brush = gui::Brush{gui::kNavy};
	canvas.fillRect({l + 1, t + h - 4, l + w - 1, t + h - 2});
	// A target of 0 would divide by zero: nothing is in production then.
	if (progress > 0 && target > 0) {
		canvas.brush = gui::Brush{gui::kBlue};
		// Multiplies before dividing, because progress / target in whole numbers would be 0 until
		// the work is finished. For a 32 pixel icon and 3 of 5 days this is 30 * 3 / 5 = 18, so
		// the blue ends at l + 19; a finished item reaches l + 31, the end of the navy strip.
		canvas.fillRect({l, t + h - 4, l + 1 + (w - 2) * progress / target, t + h - 2});
	}
}
