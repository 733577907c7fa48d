/*
 * Lists the seats of one region a few rows at a time and lets the current player target them,
 * support foot soldiers there or plan visits. FormShow picks the electorate; refresh then rebuilds
 * seatOrder and writes captions and visibility into the placeholders, and drawWindow paints those,
 * adding markers and stars straight from the game. A row finds its seat through firstListedSeat
 * and its parties through partyOffsets, both moved by the paging buttons. Click handlers change
 * the game or the view, then call refresh before redraw, unless a notice stops them.
 */
#include "mainwindow/Ridings_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Map_window_pictures.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

#include <deque>
#include <numeric>
#include <span>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kOrange = 0x0080FF;
constexpr gui::Colour kGrey = 0x808080;
constexpr gui::Colour kPanelColour = 0x400000;
const gui::Font kText = {"MS Sans Serif", -11, gui::kWhite};
const gui::Font kBold = {"MS Sans Serif", -11, gui::kWhite, true};
const gui::Font kHeading = {"MS Sans Serif", -11, gui::kLightCyan};
const gui::Font kOrangeText = {"MS Sans Serif", -11, kOrange};
const gui::ShapeSpec kBar = {gui::ShapeKind::Rectangle, {gui::kNavy}, {gui::kNavy}};
const gui::ShapeSpec kPanel = {gui::ShapeKind::Rectangle, {kPanelColour}, {kPanelColour}};
// The clear brush leaves the inside unpainted. These frames surround the two mode buttons and
// appear while their mode is on.
const gui::ShapeSpec kFrame = {gui::ShapeKind::Rectangle, {gui::kBlue, gui::BrushStyle::Clear}, {gui::kBlue}};

// Rows of four seats: the seat name and the first party line share a top.
constexpr int kLineTops[TridingsForm::kRows][TridingsForm::kLines + 1] = {
    {90, 106, 122, 138, 154}, {178, 195, 211, 227, 243}, {270, 286, 303, 319, 335}, {361, 378, 394, 410, 426}};
constexpr int kTargetingButtonTops[] = {110, 198, 289, 381};
constexpr int kCheckMarkTops[] = {109, 197, 288, 380};
constexpr int kTargetingLabelTops[] = {114, 202, 293, 385};
// Foot soldier and leader visit buttons share one place, and their labels share kLowerLabelTops,
// because a row shows the first in kSeatsMode and the second in kBarnstormingMode.
constexpr int kFootSoldierButtonTops[] = {144, 230, 321, 413};
constexpr int kLeaderVisitButtonTops[] = {142, 230, 321, 413};
constexpr int kLowerLabelTops[] = {146, 234, 325, 417};
constexpr int kAbbreviationLeft = 240;
constexpr int kStarsLeft = 486;
constexpr int kSeatNameWidth = 181;
// This number just words the notice. canPlanRidingVisitIn decides whether another visit fits, so
// the two have to agree.
constexpr int kMaxVisits = 3;

const char* const kTargetingHint = "Click to toggle whether targeting this seat.";
const char* const kFootSoldierHint = "Click to toggle whether helping to create footsoldiers for this constituency.";
const char* const kVisitHint = "Click to visit this seat while barnstorming with your party leader.";
const char* const kTargetingInfo = "Targeted seats gain +1 Power for ads, +1 Power for barnstorming in the region,  "
                                   "+1 to the Candidate Strength, and extra Footsoldier creation.";

// The row buttons, in button-list order: their pictures are taken by that order.
const char* const kRowButtons[] = {"targetingButton", "checkmarkButton", "footsoldierButton", "barnstormingButton"};
// These follow the row buttons in the button list, and the constructor has to add their faces in
// this same order.
const char* const kCommandButtons[] = {"previousRidingsButton",    "nextRidingsButton", "ridingsListingModeButton",
                                       "twoPartyPreferenceButton", "upButton0",         "downButton0"};

std::vector<gui::PlaceholderEntry> makeRidingsPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The entries hold pointers into these strings, which a deque leaves in place as it grows.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name                       kind         left top  width height cursor hint
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"regionFlagImage", Kind::Image, 537, 451, 38, 28},
	    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"MS Sans Serif", -11, gui::kYellow}},
	    {"headingShape", Kind::Shape, 28, 55, 737, 16, 1, "", "", {}, "", kBar},
	    {"footerShape", Kind::Shape, 28, 463, 489, 16, 1, "", "", {}, "", kBar},
	    {"ridingsListedClosestFirstShape", Kind::Shape, 695, 454, 28, 28, 1, "", "", {}, "", kFrame},
	    {"percentagesListed2PShape", Kind::Shape, 724, 454, 28, 28, 1, "", "", {}, "", kFrame},
	    {"seatsLabel", Kind::Label, 40, 56, 0, 0, 1, "", "Seats", kHeading},
	    {"latestPollsLabel", Kind::Label, 208, 56, 0, 0, 1, "", "Latest Polls", kHeading},
	    {"candidatesLabel", Kind::Label, 336, 56, 0, 0, 1, "", "Candidates", kHeading},
	    {"candidateStrengthLabel", Kind::Label, 480, 56, 0, 0, 1, "", "Candidate Strength", kHeading},
	    {"footsoldiersLabel", Kind::Label, 600, 56, 0, 0, 1, "", "Footsoldiers / Chance Recruit", kHeading},
	    {"targetingPointsLeft_TLa", Kind::Label, 40, 464, 0, 0, 1, "", "", kHeading},
	    {"visitedProvinceLabel", Kind::Label, 256, 464, 0, 0, 1, "", "", kHeading},
	    {"targetingInfoLabel", Kind::Label, 32, 488, 0, 0, 1, "", kTargetingInfo, kOrangeText},
	    {"targetingInfoLabel2", Kind::Label, 32, 504, 0, 0, 1, "", "", kOrangeText},
	};
	for (int r = 0; r < TridingsForm::kRows; ++r) {
		const std::string n = std::to_string(r);
		table.push_back({name("targetingButton" + n), Kind::Button, 40, kTargetingButtonTops[r], 20, 20, kClick,
		                 kTargetingHint});
		table.push_back(
		    {name("checkmarkButton" + n), Kind::Button, 44, kCheckMarkTops[r], 20, 15, kClick, kTargetingHint});
		table.push_back({name("footsoldierButton" + n), Kind::Button, 40, kFootSoldierButtonTops[r], 24, 20, kClick,
		                 kFootSoldierHint});
		table.push_back({name("barnstormingButton" + n), Kind::Button, 40, kLeaderVisitButtonTops[r], 24, 20, kClick,
		                 kVisitHint});
		table.push_back({name("ridingNameLabel" + n), Kind::Label, 40, kLineTops[r][0], 0, 0, 1, "", "", kText});
		table.push_back(
		    {name("targetingLabel" + n), Kind::Label, 72, kTargetingLabelTops[r], 0, 0, 1, "", "", kOrangeText});
		table.push_back(
		    {name("footsoldierHelpLabel" + n), Kind::Label, 72, kLowerLabelTops[r], 0, 0, 1, "", "", kOrangeText});
		table.push_back(
		    {name("barnstormingLabel" + n), Kind::Label, 72, kLowerLabelTops[r], 0, 0, 1, "", "", kOrangeText});
		// The gain text uses the candidate column on the undecided line, where no candidate label
		// is made.
		table.push_back({name("SeatGainLabel" + n), Kind::Label, 336, kLineTops[r][4], 0, 0, 1, "", "", kText});
		for (int j = 0; j <= TridingsForm::kLines; ++j) {
			const std::string nj = n + std::to_string(j);
			const int top = kLineTops[r][j];
			// The panel starts one pixel above the text and is 15 high, so it backs the whole
			// line.
			table.push_back({name("linePanel" + nj), Kind::Shape, 216, top - 1, 549, 15, 1, "", "", {}, "", kPanel});
			table.push_back({name("partyNameLabel" + nj), Kind::Label, kAbbreviationLeft, top, 0, 0, 1, "", "", kBold});
			table.push_back({name("partyPercentage" + nj), Kind::Label, 280, top, 0, 0, 1, "", "", kText});
			// The line after the last party is for undecided voters and has neither a candidate
			// nor foot soldiers.
			if (j == TridingsForm::kLines) continue;
			table.push_back({name("candidateName" + nj), Kind::Label, 336, top, 0, 0, 1, "", "", kText});
			table.push_back({name("FootsoldierNumber" + nj), Kind::Label, 654, top, 0, 0, 1, "", "", kText});
		}
	}
	const gui::PlaceholderEntry commands[] = {
	    {"previousRidingsButton", Kind::Button, 593, 459, 40, 21, kClick, "Previous seats."},
	    {"nextRidingsButton", Kind::Button, 641, 459, 40, 21, kClick, "Next seats."},
	    {"ridingsListingModeButton", Kind::Button, 698, 457, 23, 23, kClick,
	     "Click to toggle between closest and normal constituency listing modes."},
	    {"twoPartyPreferenceButton", Kind::Button, 727, 457, 23, 23, kClick,
	     "Click to toggle Two Party Preference viewing mode."},
	    {"upButton0", Kind::Button, 728, 89, 24, 14, kClick},
	    {"downButton0", Kind::Button, 727, 137, 24, 14, kClick},
	};
	table.insert(table.end(), std::begin(commands), std::end(commands));
	return table;
}

const std::vector<gui::PlaceholderEntry>& ridingsPlaceholders() {
	// Static because each form's placeholders refer to this table by span and need it to outlive
	// them.
	static const std::vector<gui::PlaceholderEntry> table = makeRidingsPlaceholders();
	return table;
}

// A button's two faces, in the list's cells.
void addButtonFaces(gui::ImageList& on, gui::ImageList& off, const gui::Bitmap& hovered, const gui::Bitmap& normal) {
	// Both lists gain a cell in every call, so one index finds the hovered and the normal face of
	// the same button.
	on.addMasked(hovered, kPictureKey);
	off.addMasked(normal, kPictureKey);
}

} // namespace

// Entries read "seat=party" and the first one naming the seat decides. With "Northside = Blue", a
// win by "Red" is a gain and one by "Blue" is not. A seat without an entry is no gain. Seat names
// match whatever their case, party names exactly.
bool isSeatGain(const LineList& previousElection, const std::string& seatName, const std::string& winnerPartyName) {
	auto trimmed = [](std::string text) {
		// Text made up of spaces has no first position, and calling substr with npos as the start
		// would throw, so it becomes an empty string.
		const size_t first = text.find_first_not_of(' ');
		const size_t last = text.find_last_not_of(' ');
		return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
	};
	for (const std::string& entry : previousElection) {
		const size_t equals = entry.find('=');
		// The missing '=' is tested first, so the entry is split only where there is one. A later
		// '=' stays part of the party name.
		if (equals == std::string::npos || !equalsIgnoringCase(trimmed(entry.substr(0, equals)), seatName)) continue;
		return trimmed(entry.substr(equals + 1)) != winnerPartyName;
	}
	return false;
}

// With no owner given, the main window owns the form. The seat icons are drawn once here and
// reused at every repaint.
TridingsForm::TridingsForm(TmainForm& main, gui::Form* owner)
    : OwnerDrawnForm(kWidth, kHeight, owner ? owner : &main), placeholders(std::span(ridingsPlaceholders())),
      doneImage(placeholders["doneImage"]), regionFlagImage(placeholders["regionFlagImage"]),
      previousRidingsButton(placeholders["previousRidingsButton"]),
      nextRidingsButton(placeholders["nextRidingsButton"]),
      ridingsListingModeButton(placeholders["ridingsListingModeButton"]),
      twoPartyPreferenceButton(placeholders["twoPartyPreferenceButton"]), upButton0(placeholders["upButton0"]),
      downButton0(placeholders["downButton0"]), targetingPointsLabel(placeholders["targetingPointsLeft_TLa"]),
      visitedProvinceLabel(placeholders["visitedProvinceLabel"]),
      targetingInfoLabel(placeholders["targetingInfoLabel"]),
      targetingInfoLabel2(placeholders["targetingInfoLabel2"]),
      ridingsListedClosestFirstShape(placeholders["ridingsListedClosestFirstShape"]),
      percentagesListed2PShape(placeholders["percentagesListed2PShape"]), mainWindow(main),
      iconStrip(makeSeatIconStrip()) {
	color = kPanelColour;
	helpContext = 2900;
	// FormShow asks for the game again, so one that has been replaced since construction is still
	// picked up.
	game = main.getGame();
	helpLabel = &placeholders["helpLabel"];

	// All faces share one cell size, with 23 the height of the tallest face.
	onButtonImages = gui::ImageList(137, 23);
	offButtonImages = gui::ImageList(137, 23);
	using Face = gui::Bitmap (*)(bool);
	const Face rowFaces[] = {makeTargetPicture, makeCheckMarkPicture, makeFootSoldiersPicture,
	                         makeLeaderVisitPicture};
	// A button's place in this list is also the index of its faces: kind * 4 + row, so the foot
	// soldier button of row 1 is 2 * 4 + 1 = 9. Each row needs its own cells even though the
	// pictures are alike.
	for (size_t kind = 0; kind < std::size(kRowButtons); ++kind)
		for (int r = 0; r < kRows; ++r) {
			buttons.push_back(&row(kRowButtons[kind], r));
			addButtonFaces(onButtonImages, offButtonImages, rowFaces[kind](true), rowFaces[kind](false));
		}
	// The commands take indices 16 to 21, and the faces added below must come in that order:
	// previous, next, listing mode, two-party, up, down.
	for (const char* command : kCommandButtons)
		buttons.push_back(&placeholders[command]);
	const gui::Colour green = 0x208020, litGreen = 0x40C040;
	// The key serves as the background here, so the corners outside the rounded plate are masked
	// out.
	addButtonFaces(onButtonImages, offButtonImages,
	               makeArrowPicture(40, 21, ArrowDirection::Left, kPictureKey, litGreen, gui::kWhite),
	               makeArrowPicture(40, 21, ArrowDirection::Left, kPictureKey, green, gui::kWhite));
	addButtonFaces(onButtonImages, offButtonImages,
	               makeArrowPicture(40, 21, ArrowDirection::Right, kPictureKey, litGreen, gui::kWhite),
	               makeArrowPicture(40, 21, ArrowDirection::Right, kPictureKey, green, gui::kWhite));
	addButtonFaces(onButtonImages, offButtonImages, makeListingModePicture(true), makeListingModePicture(false));
	addButtonFaces(onButtonImages, offButtonImages, makeTextPlatePicture(23, 23, "2P", true),
	               makeTextPlatePicture(23, 23, "2P", false));
	for (ArrowDirection direction : {ArrowDirection::Up, ArrowDirection::Down})
		addButtonFaces(onButtonImages, offButtonImages,
		               makeArrowPicture(24, 14, direction, kPictureKey, 0xB0601E, 0x9BEBFF),
		               makeArrowPicture(24, 14, direction, kPictureKey, 0x5A2A10, gui::kWhite));

	images = {&doneImage, &regionFlagImage};
	// Shapes are listed by hand to fix their order: heading bar, line panels, footer bar and then
	// the mode frames.
	shapes.push_back(&placeholders["headingShape"]);
	for (int r = 0; r < kRows; ++r)
		for (int j = 0; j <= kLines; ++j)
			shapes.push_back(&line("linePanel", r, j));
	shapes.insert(shapes.end(),
	              {&placeholders["footerShape"], &ridingsListedClosestFirstShape, &percentagesListed2PShape});
	for (gui::Placeholder* placeholder : placeholders.all())
		if (placeholder->kind() == Kind::Label) labels.push_back(placeholder);
	makeHoverStates();

	doneImage.onClick = [this] { doneImageClick(); };
	for (int r = 0; r < kRows; ++r) {
		// The row is captured by value, as the loop variable is gone by the time of a click. The
		// check mark shares the targeting handler, so clicking either one toggles the seat.
		row("targetingButton", r).onClick = [this, r] { targetingButtonClick(r); };
		row("checkmarkButton", r).onClick = [this, r] { targetingButtonClick(r); };
		row("footsoldierButton", r).onClick = [this, r] { footsoldierButtonClick(r); };
		row("barnstormingButton", r).onClick = [this, r] { barnstormingButtonClick(r); };
	}
	previousRidingsButton.onClick = [this] { previousRidingsButtonClick(); };
	nextRidingsButton.onClick = [this] { nextRidingsButtonClick(); };
	upButton0.onClick = [this] { upButton0Click(); };
	downButton0.onClick = [this] { downButton0Click(); };
	twoPartyPreferenceButton.onClick = [this] { twoPartyPreferenceButtonClick(); };
	ridingsListingModeButton.onClick = [this] { ridingsListingModeButtonClick(); };
}

void TridingsForm::FormShow() {
	game = mainWindow.getGame();
	// A region index outside the valid range, such as the one for the whole country, leaves this
	// null. Then no seats are listed and the rows stay blank.
	electorate = game && game->isValidRegion(regionIndex) ? &game->getCountry().getElectorate(regionIndex) : nullptr;
	setCaption(electorate ? game->getCountry().getRegionName(regionIndex) + "'s Seat Info" : "");
	// The two-party view is offered just for games with preferential voting, and not for election
	// results. refreshFooter reads this button's visibility, so it has to be set before refresh.
	twoPartyPreferenceButton.showHint = !game || !game->isPreferentialVoting() || displayMode == kElectionResultsMode;
	// Another region may have fewer seats, so the list starts at the top again. The party offsets
	// and the listing mode are not touched here.
	firstListedSeat = 0;
	loadFlag();
	refresh();
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	resetHoverStates();
	redraw();
}

void TridingsForm::loadFlag() {
	regionFlagImage.picture = electorate ? loadShownFlag(*game, regionIndex, mainWindow.scenarioFolder,
	                                                     regionFlagImage.width, regionFlagImage.height)
	                                     : gui::Bitmap();
}

// Gives -1 for a row past the end of the list, which callers treat as an empty row. With 9 seats
// and firstListedSeat at 8, row 0 has a seat and rows 1 to 3 give -1.
int TridingsForm::seatOfRow(int r) const {
	const size_t position = size_t(firstListedSeat + r);
	return r >= 0 && r < kRows && position < seatOrder.size() ? seatOrder[position] : -1;
}

int TridingsForm::partyOfLine(int r, int j) const {
	const int party = partyOffsets[size_t(r)] + j;
	return game && party >= 0 && party < game->getNumPlayers() ? party : -1;
}

// Needs both game and electorate. Callers hold a seat from seatOrder, which is filled only when
// the electorate is set, and that in turn requires a game.
bool TridingsForm::currentPartyRuns(int seat) const {
	const Player* current = game->getCurrentPlayer();
	return current && electorate->isPartyRunningInRiding(current->getPresident().getPartyName(), seat);
}

void TridingsForm::refresh() {
	// Cleared before anything else, so that losing the electorate also empties the rows instead of
	// leaving seats of an earlier region.
	seatOrder.clear();
	const Player* current = game ? game->getCurrentPlayer() : nullptr;
	if (electorate) {
		// Closest-first order is measured from the current player's side, so without such a player
		// the plain order 0, 1, 2 and so on is used.
		if (listingMode == 1 && current) {
			seatOrder = game->getRidingIndicesByMargin(game->getCurrentPlayerIndex(), regionIndex,
			                                           mainFormCore().graphics().seatListTwoPartyView != 0);
		} else {
			seatOrder.resize(size_t(electorate->getNumRidings()));
			std::iota(seatOrder.begin(), seatOrder.end(), 0);
		}
	}
	const bool results = displayMode == kElectionResultsMode;
	placeholders["latestPollsLabel"].setCaption(results ? "Election Results" : "Latest Polls");
	// As elsewhere in this form, a set showHint hides the placeholder.
	placeholders["footsoldiersLabel"].showHint = results;
	for (int r = 0; r < kRows; ++r)
		refreshRow(r);
	refreshFooter();
	// Row 0 can speak for all rows here because the up and down handlers shift every offset by the
	// same step. With 6 parties and offset 4, the down arrow is hidden since 4 + 4 reaches 6.
	const int firstOffset = partyOffsets[0];
	const bool noSeats = seatOfRow(0) < 0;
	upButton0.showHint = noSeats || firstOffset == 0;
	downButton0.showHint = noSeats || !game || firstOffset + kLines >= game->getNumPlayers();
}

void TridingsForm::refreshRow(int r) {
	const int seat = seatOfRow(r);
	gui::Placeholder& name = row("ridingNameLabel", r);
	name.setCaption(seat < 0 ? ""
	                         : fitTextToWidth(electorate->getRidingName(seat), "...", kSeatNameWidth, name.font));
	for (int j = 0; j < kLines; ++j)
		refreshPartyLine(r, j, seat);
	gui::Placeholder& undecided = line("partyNameLabel", r, kLines);
	gui::Placeholder& undecidedShare = line("partyPercentage", r, kLines);
	// Election results have no undecided voters, so the extra line is hidden in that mode.
	const bool showUndecided = seat >= 0 && displayMode != kElectionResultsMode;
	undecided.setCaption(showUndecided ? "UND" : "");
	undecided.showHint = !showUndecided;
	undecidedShare.showHint = !showUndecided;
	// Cleared first because without a current player there is no poll to read, and the share then
	// stays blank beside its "UND".
	undecidedShare.setCaption("");
	if (showUndecided && game->getCurrentPlayer()) {
		const PollData& poll = game->getCurrentPlayer()->getOwnPoll();
		// The seat list's two-party switch selects which undecided figure is read, so that it
		// matches the party shares above it.
		const int share = mainFormCore().graphics().seatListTwoPartyView
		                      ? poll.getTwoPartyRidingUndecided(regionIndex, seat)
		                      : poll.getRidingUndecided(regionIndex, seat);
		undecidedShare.setCaption(std::to_string(share) + "%");
	}
	refreshRowControls(r, seat);
	refreshSeatChange(r, seat);
}

void TridingsForm::refreshPartyLine(int r, int j, int seat) {
	gui::Placeholder& abbreviation = line("partyNameLabel", r, j);
	gui::Placeholder& share = line("partyPercentage", r, j);
	gui::Placeholder& candidate = line("candidateName", r, j);
	gui::Placeholder& footSoldiers = line("FootsoldierNumber", r, j);
	// Emptying all four labels first lets each early return below leave a correct, partly blank
	// line.
	for (gui::Placeholder* label : {&abbreviation, &share, &candidate, &footSoldiers})
		label->setCaption("");
	const int party = partyOfLine(r, j);
	if (seat < 0 || party < 0) return;
	const Player& player = *game->getPlayer(party);
	const std::string& partyName = player.getPresident().getPartyName();
	const bool runs = electorate->isPartyRunningInRiding(partyName, seat);
	abbreviation.setCaption(player.abbreviation);
	// A party with no candidate in the seat keeps its abbreviation in grey, and the rest of its
	// line stays empty.
	abbreviation.font.colour = runs ? gui::Colour(player.mainColour) : kGrey;
	if (!runs) return;
	// Outside results mode the figure is what the current player's own poll says, and stays 0 when
	// there is no such player.
	int percent = 0;
	if (displayMode == kElectionResultsMode) {
		percent = electorate->getRidingPercentage(party, seat);
	} else if (const Player* current = game->getCurrentPlayer()) {
		const PollData& poll = current->getOwnPoll();
		percent = mainFormCore().graphics().seatListTwoPartyView
		              ? poll.getTwoPartyRidingPercentage(party, regionIndex, seat)
		              : poll.getRidingPercentage(party, regionIndex, seat);
	}
	share.setCaption(std::to_string(percent) + "%");
	candidate.setCaption(electorate->getCandidateName(partyName, seat));
	std::string text;
	// Either the region info or the seat's box may be null, which counts as no foot soldiers.
	const RegionInfo* info = player.getRegionInfo(regionIndex);
	const FootSoldiersBox* box = info ? info->getFootSoldiersBox(seat) : nullptr;
	const int soldiers = box ? box->getNumFootSoldiers() : 0;
	// Three soldiers and a score of 12 read "FS x 3 / 12%", and no soldiers just "12%". In results
	// mode the percentage is left out. A negative score is shown as 0.
	if (soldiers >= 1) text = "FS x " + std::to_string(soldiers);
	if (displayMode != kElectionResultsMode) {
		if (!text.empty()) text += " / ";
		text += std::to_string(std::max(0, game->getTargetingScore(regionIndex, seat, party))) + "%";
	}
	footSoldiers.setCaption(text);
}

void TridingsForm::refreshRowControls(int r, int seat) {
	// True only when a current player exists and that party runs in the seat, so the blocks below
	// use current without a null test.
	const bool controls = displayMode != kElectionResultsMode && seat >= 0 && currentPartyRuns(seat);
	Player* current = game ? game->getCurrentPlayer() : nullptr;
	gui::Placeholder& targetingLabel = row("targetingLabel", r);
	gui::Placeholder& helpLabelOfRow = row("footsoldierHelpLabel", r);
	gui::Placeholder& visitLabel = row("barnstormingLabel", r);
	row("targetingButton", r).showHint = !controls;
	targetingLabel.showHint = !controls;
	targetingLabel.setCaption("");
	bool targetingDone = false;
	bool helping = false;
	if (controls) {
		const HQ& hq = current->getHQ();
		// An untargeted seat has no text, a seat being prepared shows the days left, and a
		// finished one reads "targeted".
		if (hq.isTargeting(regionIndex, seat)) {
			targetingDone = hq.isTargeted(regionIndex, seat);
			targetingLabel.setCaption(targetingDone ? "targeted"
			                                        : std::to_string(hq.getDaysUntilTargeted(regionIndex, seat)) +
			                                              " days until targeted ...");
		}
		helping = hq.isHelpingFootSoldiers(regionIndex, seat);
	}
	// Visible once targeting is complete. footsoldierButtonClick reads this visibility as its
	// test, so it is more than decoration.
	row("checkmarkButton", r).showHint = !targetingDone;
	gui::Placeholder& footSoldierButton = row("footsoldierButton", r);
	// This has to be set before the help label, which asks the button whether it is shown; the
	// label's caption in turn depends on the label's own visibility.
	footSoldierButton.showHint = !(controls && displayMode == kSeatsMode);
	helpLabelOfRow.showHint = !(footSoldierButton.isShown() && helping);
	helpLabelOfRow.setCaption(helpLabelOfRow.isShown() ? "footsoldier creation % x2" : "");
	const bool visits = controls && displayMode == kBarnstormingMode;
	row("barnstormingButton", r).showHint = !visits;
	visitLabel.showHint = !visits;
	visitLabel.setCaption("");
	if (visits) {
		const President& leader = current->getPresident();
		// A planned visit shows the power it will bring, while otherwise the label counts visits
		// already made.
		visitLabel.setCaption(leader.isRidingVisitPlanned(regionIndex, seat)
		                          ? formatSignedChange(leader.getRidingVisitPower(regionIndex, seat), false, "") +
		                                " Power " + "barnstorming"
		                          : "times visited: " + std::to_string(leader.getRidingVisits(regionIndex, seat)));
	}
}

void TridingsForm::refreshSeatChange(int r, int seat) {
	gui::Placeholder& label = row("SeatGainLabel", r);
	label.setCaption("");
	if (seat < 0) return;
	// Stays -1 when there is no current player whose poll could name a leader; the isValidPlayer
	// test below then ends the method with the label blank.
	int winner = -1;
	if (displayMode == kElectionResultsMode)
		winner = game->getRidingWinner(regionIndex, seat);
	else if (const Player* current = game->getCurrentPlayer())
		// The two-party view judges the gain by the leader it marks, not by first preferences.
		winner = mainFormCore().graphics().seatListTwoPartyView
		             ? current->getOwnPoll().getTwoPartyRidingLeader(regionIndex, seat)
		             : current->getOwnPoll().getRidingLeader(regionIndex, seat);
	if (!game->isValidPlayer(winner)) return;
	const Player& winning = *game->getPlayer(winner);
	// The comparison is with the previous election, whether the winner is an actual result or just
	// the leader in the poll.
	if (!isSeatGain(game->getPreviousElection(), electorate->getRidingName(seat),
	                winning.getPresident().getPartyName()))
		return;
	label.setCaption(winning.abbreviation + " gain");
	label.font.colour = winning.mainColour;
}

void TridingsForm::refreshFooter() {
	const bool results = displayMode == kElectionResultsMode;
	const Player* current = game ? game->getCurrentPlayer() : nullptr;
	targetingPointsLabel.showHint = results;
	targetingInfoLabel.showHint = results;
	targetingInfoLabel2.showHint = results;
	targetingPointsLabel.setCaption("");
	visitedProvinceLabel.setCaption("");
	if (current) {
		const HQ& hq = current->getHQ();
		const int total = hq.getTotalTargetingPoints();
		// The game stores what is left, so the used points are derived: a total of 5 with 2 left
		// reads "3 / 5 Targeting Points used."
		targetingPointsLabel.setCaption(std::to_string(total - hq.getTargetingPointsLeft()) + " / " +
		                                std::to_string(total) + " Targeting Points used.");
		if (displayMode == kBarnstormingMode && electorate)
			visitedProvinceLabel.setCaption("Times barnstormed in " + game->getCountry().getRegionName(regionIndex) +
			                                ": " +
			                                std::to_string(current->getPresident().getTimesBarnstormedIn(regionIndex)));
	}
	ridingsListedClosestFirstShape.showHint = listingMode != 1;
	// The frame needs its button to be visible too, because the two-party setting can still be on
	// while the button is hidden.
	percentagesListed2PShape.showHint =
	    !twoPartyPreferenceButton.isShown() || mainFormCore().graphics().seatListTwoPartyView == 0;
}

// Returns the party to mark and whether it is certain: drawMarkers turns true into the padlock and
// false into the triangle. A negative party means no marker. Game and electorate must both be set.
std::pair<int, bool> TridingsForm::seatMarker(int seat) const {
	if (displayMode == kElectionResultsMode) return {game->getRidingWinner(regionIndex, seat), true};
	const int current = game->getCurrentPlayerIndex();
	if (mainFormCore().graphics().seatListTwoPartyView) {
		// The stricter question comes first, and the plain projection is asked only when no party
		// is clearly ahead.
		const int clear = game->getProjectedRidingWinnerClear(regionIndex, seat, current);
		if (clear >= 0) return {clear, true};
		return {game->getProjectedRidingWinner(regionIndex, seat, current), false};
	}
	std::vector<int> shares;
	// The electorate receives a bare pointer and a count, so shares has to hold an entry for every
	// party.
	game->getRegionalPollShares(current, shares, regionIndex);
	const int parties = game->getNumPlayers();
	const int safe = electorate->getSafeRidingLeader(shares.data(), seat, parties);
	if (safe >= 0) return {safe, true};
	return {electorate->getLikelyRidingLeader(shares.data(), seat, parties), false};
}

void TridingsForm::drawWindow() {
	drawSkinnedFrame(clientWidth());
	drawShapes();
	drawImages();
	drawButtons();
	drawLabels();
	// Reset before the early return, so that no line numbers from an earlier paint survive when
	// there is nothing to mark.
	markerLines.fill(-1);
	if (!game || !electorate) return;
	drawMarkers();
	drawStars();
}

void TridingsForm::drawMarkers() {
	gui::Canvas& canvas = backBufferCanvas();
	const int lineHeight = gui::textHeight(kBold, "A");
	for (int r = 0; r < kRows; ++r) {
		const int seat = seatOfRow(r);
		// Seats fill the rows from the top, so the first empty row means the rest are empty too.
		if (seat < 0) break;
		const auto [party, sure] = seatMarker(seat);
		// No winner, no leader far enough ahead: the seat has no marker.
		if (party < 0) continue;
		const int j = party - partyOffsets[size_t(r)];
		if (j < 0 || j >= kLines) continue;
		const gui::Placeholder& label = line("partyNameLabel", r, j);
		const int icon = sure ? kPadlockIcon : kTriangleIcon;
		// The icon is cut out of the strip into its own bitmap, the form in which drawKeyed gets
		// it. The triangle, index 2, covers columns 28 to 41.
		gui::Bitmap cell(kSeatIconSize, kSeatIconSize);
		cell.canvas().copyRect({0, 0, kSeatIconSize, kSeatIconSize}, iconStrip,
		                       {icon * kSeatIconSize, 0, (icon + 1) * kSeatIconSize, kSeatIconSize});
		// The marker starts 20 pixels left of the abbreviation, so its 14 leave a gap of 6. Half
		// the height difference centres it on the text line.
		canvas.drawKeyed(label.left - 20, label.top + (lineHeight - kSeatIconSize) / 2, cell, iconStrip.topLeftColour());
		markerLines[size_t(r)] = j;
	}
}

void TridingsForm::drawStars() {
	gui::Canvas& canvas = backBufferCanvas();
	const int lineHeight = gui::textHeight(kText, "A");
	// Both stars are cut out once and reused for every row and line.
	gui::Bitmap light(kSeatIconSize, kSeatIconSize), dark(kSeatIconSize, kSeatIconSize);
	light.canvas().copyRect({0, 0, kSeatIconSize, kSeatIconSize}, iconStrip,
	                        {kLightStarIcon * kSeatIconSize, 0, (kLightStarIcon + 1) * kSeatIconSize, kSeatIconSize});
	dark.canvas().copyRect({0, 0, kSeatIconSize, kSeatIconSize}, iconStrip,
	                       {kDarkStarIcon * kSeatIconSize, 0, (kDarkStarIcon + 1) * kSeatIconSize, kSeatIconSize});
	const gui::Colour key = iconStrip.topLeftColour();
	for (int r = 0; r < kRows; ++r) {
		const int seat = seatOfRow(r);
		if (seat < 0) continue;
		for (int j = 0; j < kLines; ++j) {
			const int party = partyOfLine(r, j);
			// Party indices rise with the line, so once one is past the end no later line has a
			// party.
			if (party < 0) break;
			const std::string& partyName = game->getPlayer(party)->getPresident().getPartyName();
			// Here the loop goes on, since the next party may have a candidate even if this one
			// has none.
			if (!electorate->isPartyRunningInRiding(partyName, seat)) continue;
			const int strength = game->getRidingStrength(regionIndex, seat, partyName, party);
			const int top = kLineTops[r][j] + (lineHeight - kSeatIconSize) / 2;
			// Strength 4 draws four light stars and then two dark ones. Values above 6 look like
			// 6, and those below 1 leave all six dark.
			for (int k = 0; k < 6; ++k)
				canvas.drawKeyed(kStarsLeft + kSeatIconSize * k, top, k < strength ? light : dark, key);
		}
	}
}

void TridingsForm::showNotice(const std::string& text) {
	showMessageForm(text, this);
}

void TridingsForm::targetingButtonClick(int r) {
	const int seat = seatOfRow(r);
	Player* current = game ? game->getCurrentPlayer() : nullptr;
	if (seat < 0 || !current) return;
	HQ& hq = current->getHQ();
	// Points matter only when switching on, so a seat can be untargeted with none left. The notice
	// returns without a refresh because nothing has changed.
	if (!hq.isTargeting(regionIndex, seat) && !hq.hasTargetingPointsLeft()) {
		showNotice("No more Targeting Points available! Untarget another seat first, or convert more CPs to "
		           "Targeting Points.");
		return;
	}
	hq.toggleTargeting(regionIndex, seat);
	refresh();
	redraw();
}

void TridingsForm::footsoldierButtonClick(int r) {
	const int seat = seatOfRow(r);
	Player* current = game ? game->getCurrentPlayer() : nullptr;
	if (seat < 0 || !current) return;
	HQ& hq = current->getHQ();
	// Both conditions apply to starting help; stopping it skips them and goes straight to the
	// toggle.
	if (!hq.isHelpingFootSoldiers(regionIndex, seat)) {
		if (!hq.hasTargetingPointsForFootSoldierHelp()) {
			showNotice("No more targeting points available! Untarget another seat first.");
			return;
		}
		// Whether targeting is complete is read from the check mark, so the answer is as fresh as
		// the last refresh.
		if (!row("checkmarkButton", r).isShown()) {
			showNotice("Targeting needs to be completed before you can add foot soldiers. Click the targeting button "
			           "above the foot soldier button first, then wait until targeting has completed.");
			return;
		}
	}
	hq.toggleFootSoldierHelp(regionIndex, seat);
	refresh();
	redraw();
}

void TridingsForm::barnstormingButtonClick(int r) {
	const int seat = seatOfRow(r);
	Player* current = game ? game->getCurrentPlayer() : nullptr;
	if (seat < 0 || !current) return;
	President& leader = current->getPresident();
	// A visit already planned may be cancelled even when the limit is reached, so the limit is
	// tested just for a new one.
	if (!leader.isRidingVisitPlanned(regionIndex, seat) && !leader.canPlanRidingVisitIn(regionIndex)) {
		showNotice("Can't visit more than " + std::to_string(kMaxVisits) +
		           " seats in a turn! Deselect another seat first.");
		return;
	}
	leader.toggleRidingVisit(regionIndex, seat);
	refresh();
	redraw();
}

void TridingsForm::previousRidingsButtonClick() {
	// The clamp keeps the first page from going below seat 0.
	firstListedSeat = std::max(0, firstListedSeat - kRows);
	refresh();
	redraw();
}

void TridingsForm::nextRidingsButtonClick() {
	firstListedSeat += kRows;
	// Steps back when the new page would be empty: with 9 seats the start goes 0, 4, 8 and then
	// stays at 8, as 12 is past the end.
	if (firstListedSeat >= int(seatOrder.size())) firstListedSeat -= kRows;
	firstListedSeat = std::max(0, firstListedSeat);
	refresh();
	redraw();
}

void TridingsForm::upButton0Click() {
	// All rows scroll together, which is why one pair of arrows is enough for the window.
	for (int& offset : partyOffsets)
		offset = std::max(0, offset - kLines);
	refresh();
	redraw();
}

void TridingsForm::downButton0Click() {
	// No upper limit is applied; refresh hides the down arrow once the last party is in view.
	for (int& offset : partyOffsets)
		offset += kLines;
	refresh();
	redraw();
}

void TridingsForm::twoPartyPreferenceButtonClick() {
	// The setting lives in the main form's graphics object and not in this form, so it outlasts
	// the window. It also affects closest-first order, and refresh rebuilds that along with the
	// figures.
	int& view = mainFormCore().graphics().seatListTwoPartyView;
	view = view ? 0 : 1;
	refresh();
	redraw();
}

void TridingsForm::ridingsListingModeButtonClick() {
	listingMode = listingMode == 0 ? 1 : 0;
	// The same position means a different seat in the other order, so the list goes back to its
	// start.
	firstListedSeat = 0;
	refresh();
	redraw();
}
