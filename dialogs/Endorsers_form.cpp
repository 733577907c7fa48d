/*
 * Runs a paged window in which the current party picks an endorser and spends points on winning
 * it. A static table describes the controls; the constructor binds them, groups them for drawing
 * and wires their clicks. FormShow takes the game and player and resets paging and selection.
 * Paging, selecting and spending then follow one path: change the state, let fillRows rewrite
 * captions and visibility, and redraw. The two offsets map screen rows and columns to game
 * indices, while selectedEndorser is itself a game index. Setting showHint to true takes a control
 * off the window.
 */
#include "dialogs/Endorsers_form.h"

#include "campaign/Endorsers_box.h"
#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

#include <cmath>
#include <deque>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kVeryDarkBlue = 0x400000;
const gui::Font kScoreFont = {"Arial", 8, 0xFFFF80};
const gui::ShapeSpec kBlockFrame = {
    gui::ShapeKind::Rectangle, {kVeryDarkBlue}, {gui::kBlue, gui::PenStyle::InsideFrame}};
const gui::ShapeSpec kScoreBand = {
    gui::ShapeKind::Rectangle, {gui::kNavy}, {gui::kNavy, gui::PenStyle::Clear}};
// The tops are listed by row because the spacing is not quite even: kNameTops steps by 107, 107
// and then 108. A larger kRows needs more entries in each of these tables, as the table builder
// indexes them directly.
const int kRowTops[] = {121, 228, 335, 442};
const int kIconTops[] = {133, 239, 347, 454};
const int kNameTops[] = {132, 239, 346, 454};
const int kIssueTops[] = {148, 255, 362, 470};
const int kBonusTops[] = {164, 271, 378, 486};
const int kInfluenceTops[] = {131, 238, 345, 452};
const int kDetailsTops[] = {157, 264, 371, 478};
const int kBandTops[] = {187, 294, 401, 509};
const int kPartyImageTops[] = {190, 297, 404, 512};
const int kScoreTops[] = {192, 299, 406, 514};
const int kPositionTops[] = {206, 313, 420, 528};
// Columns are 152 pixels apart, and a score starts 42 pixels right of its party image: 48 + 42 =
// 90 in the first. fillRow measures the room for party names from these values, so moving a column
// also changes where names are cut.
const int kPartyImageLefts[] = {48, 200, 352, 504};
const int kScoreLefts[] = {90, 242, 394, 546};
const char* const kInfluenceHint =
    "Try to influence this endorser with Political Points (PP) or Command Points (CP). "
    "The first candidate who has 100 gets the endorsement.";
const char* const kCPEffect = "1 CP makes a 1-5 point difference, equal to your How Well Established.";

// Lists the fixed controls, then adds those of the rows and, within a row, of its party columns.
// Generated names end in the row digit, or in row and column digits: playerImage13 is row 1,
// column 3. The form's row() and cell() rebuild the same strings, so a stem changed here must
// change at its lookups too.
std::vector<gui::PlaceholderEntry> makeEndorserPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The entries get a bare character pointer, so the text must stay where it is while more names
	// are added. A deque does not move its elements when it grows at the end; a vector would, and
	// pointers to short strings would dangle.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	auto label = [&](const std::string& text, int left, int top, const gui::Font& font) {
		return gui::PlaceholderEntry{name(text), Kind::Label, left, top, 0, 0, 1, "", "Label", font};
	};
	std::vector<gui::PlaceholderEntry> table = {
	    // name                        kind          left top  width height cursor
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"decreasePPImage", Kind::Image, 212, 78, 20, 20, kClick},
	    {"increasePPImage", Kind::Image, 236, 78, 20, 20, kClick},
	    {"decreaseCPImage", Kind::Image, 416, 78, 20, 20, kClick},
	    {"increaseCPImage", Kind::Image, 440, 78, 20, 20, kClick},
	    {"upButton", Kind::Button, 619, 87, 24, 14, kClick},
	    {"downButton", Kind::Button, 618, 100, 24, 14, kClick},
	    {"upEndorsersButton", Kind::Button, 619, 55, 24, 14, kClick},
	    {"downEndorsersButton", Kind::Button, 618, 68, 24, 14, kClick},
	    {"currentEndorserShape", Kind::Shape, 34, 49, 447, 65, 1, "", "", {}, "", kBlockFrame},
	    {"currentEndorserButton", Kind::Image, 60, 66, 32, 32},
	    label("whichEndorserOfferingLabel", 118, 59, kPaleFont),
	    label("PPOfferingEndorserLabel", 118, 75, kPaleFont),
	    label("PPLeftLabel", 118, 91, kPaleFont),
	    label("CPUsingLabel", 294, 75, kPaleFont),
	    label("viewOtherEndorsersLabel", 540, 60, kPaleFont),
	    label("viewOtherPlayersLabel", 540, 92, kPaleFont),
	    label("endorserHintLabel", 35, 556, {"Arial", 8, 0xFF962D}),
	    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
	};
	for (int i = 0; i < TendorsersForm::kRows; ++i) {
		const std::string n = std::to_string(i);
		// Frames are 108 high but 107 apart, so neighbours share a border line: the first covers
		// 121 to 228 and the second starts at 228. The last has no neighbour below and is one
		// pixel taller.
		table.push_back({name("endorserShape" + n),
		                 Kind::Shape,
		                 34,
		                 kRowTops[i],
		                 621,
		                 i == 3 ? 109 : 108,
		                 1,
		                 "",
		                 "",
		                 {},
		                 "",
		                 kBlockFrame});
		table.push_back({name("endorserHighlightShape" + n),
		                 Kind::Shape,
		                 39,
		                 kBandTops[i],
		                 612,
		                 39,
		                 1,
		                 "",
		                 "",
		                 {},
		                 "",
		                 kScoreBand});
		table.push_back({name("endorserIssueButton" + n), Kind::Image, 44, kIconTops[i], 32, 32});
		table.push_back(label("endorserNameLabel" + n, 90, kNameTops[i], kPaleFont));
		table.push_back(label("dateEndorsesLabel" + n, 90, kNameTops[i], kPaleFont));
		table.push_back(label("issueLabel" + n, 90, kIssueTops[i], kPaleFont));
		table.push_back(label("endorserPositionLabel" + n, 90, kIssueTops[i], kPaleFont));
		table.push_back(label("dollarBonusLabel" + n, 90, kBonusTops[i], kPaleFont));
		table.push_back(label("regionalPercentageBonusesLabel" + n, 90, kBonusTops[i], kPaleFont));
		// The last value is the tag. The click handler passes it on as the row index, so it must
		// stay equal to i.
		table.push_back({name("influenceButton" + n),
		                 Kind::Button,
		                 536,
		                 kInfluenceTops[i],
		                 110,
		                 23,
		                 kClick,
		                 kInfluenceHint,
		                 "",
		                 {},
		                 "",
		                 {},
		                 false,
		                 false,
		                 i});
		table.push_back({name("detailsButton" + n),
		                 Kind::Button,
		                 536,
		                 kDetailsTops[i],
		                 110,
		                 23,
		                 kClick,
		                 "View details on this endorser.",
		                 "",
		                 {},
		                 "",
		                 {},
		                 false,
		                 false,
		                 i});
		// Joining two digits into one name is unambiguous only while both indices stay below ten.
		for (int j = 0; j < TendorsersForm::kColumns; ++j) {
			const std::string ij = n + std::to_string(j);
			table.push_back(
			    {name("playerImage" + ij), Kind::Image, kPartyImageLefts[j], kPartyImageTops[i], 32, 32});
			table.push_back(label("endorserScoreLabel" + ij, kScoreLefts[j], kScoreTops[i], kScoreFont));
			table.push_back(label("playerPositionLabel" + ij, kScoreLefts[j], kPositionTops[i], kScoreFont));
		}
	}
	return table;
}

// Built on the first call and then kept for the rest of the program, so a form can hold a span
// over the table without owning it.
const std::vector<gui::PlaceholderEntry>& endorserPlaceholders() {
	static const std::vector<gui::PlaceholderEntry> table = makeEndorserPlaceholders();
	return table;
}

} // namespace

// The class declares placeholders ahead of the reference members, and members are initialised in
// declaration order, so these lookups run on an object that already exists. Moving its declaration
// below the references would break that.
TendorsersForm::TendorsersForm(CampaignContext& main)
    : OwnerDrawnForm(692, 609, &main.window()), placeholders(std::span(endorserPlaceholders())),
      doneImage(placeholders["doneImage"]), decreasePPImage(placeholders["decreasePPImage"]),
      increasePPImage(placeholders["increasePPImage"]), decreaseCPImage(placeholders["decreaseCPImage"]),
      increaseCPImage(placeholders["increaseCPImage"]), upButton(placeholders["upButton"]),
      downButton(placeholders["downButton"]), upEndorsersButton(placeholders["upEndorsersButton"]),
      downEndorsersButton(placeholders["downEndorsersButton"]),
      whichEndorserOfferingLabel(placeholders["whichEndorserOfferingLabel"]),
      PPOfferingEndorserLabel(placeholders["PPOfferingEndorserLabel"]),
      PPLeftLabel(placeholders["PPLeftLabel"]), CPUsingLabel(placeholders["CPUsingLabel"]),
      viewOtherEndorsersLabel(placeholders["viewOtherEndorsersLabel"]),
      viewOtherPlayersLabel(placeholders["viewOtherPlayersLabel"]),
      endorserHintLabel(placeholders["endorserHintLabel"]), mainWindow(main) {
	color = gui::kNavy;
	helpContext = 1100;
	setCaption("Endorsers");
	helpLabel = &placeholders["helpLabel"];
	viewOtherEndorsersLabel.setCaption("View endorsers:");
	viewOtherPlayersLabel.setCaption("View players:");
	endorserHintLabel.setCaption(
	    "Endorsement scores go up faster if the candidate's position is closer to the endorser's position.");
	// This comes after the captions, because the table gives the labels no width. The first label
	// ends 8 pixels before the arrows, and the second lines up with it on the left.
	viewOtherEndorsersLabel.left = upEndorsersButton.left - viewOtherEndorsersLabel.width - 8;
	viewOtherPlayersLabel.left = viewOtherEndorsersLabel.left;
	decreasePPImage.picture = makePointArrowPicture(false);
	increasePPImage.picture = makePointArrowPicture(true);
	decreaseCPImage.picture = decreasePPImage.picture;
	increaseCPImage.picture = increasePPImage.picture;
	// General wording for a window with no endorser chosen yet; a selection replaces these four
	// hints through setArrowHints.
	decreasePPImage.hint =
	    "Decrease Political Points (PP) to influence this Endorser. 1 PP makes a 10 point difference.";
	increasePPImage.hint =
	    "Increase Political Points (PP) to influence this Endorser. 1 PP gives a 10 point advantage.";
	decreaseCPImage.hint = "Decrease Command Points (CP) to influence this Endorser. 1 CP makes a 1-5 point "
	                       "difference, depending on How Well Established your party is.";
	increaseCPImage.hint = "Increase Command Points (CP) to influence this Endorser. 1 CP makes a 1-5 point "
	                       "difference, depending on How Well Established your party is.";

	images = {&doneImage, &decreasePPImage, &increasePPImage, &decreaseCPImage, &increaseCPImage};
	// The order of adding counts: four influence buttons, four arrows, four details buttons.
	// loadButtons below gets its picture names in the same order, so a button inserted here needs
	// a name inserted at the same place there.
	for (int i = 0; i < kRows; ++i) {
		gui::Placeholder& influence = row("influenceButton", i);
		// The lambda refers to the placeholder, which lives in this form, and reads the row from
		// its tag. Capturing the loop counter by reference would leave it dangling.
		influence.onClick = [this, &influence] { issueLabel0Click(influence.tag); };
		buttons.push_back(&influence);
	}
	buttons.insert(buttons.end(), {&upButton, &downButton, &upEndorsersButton, &downEndorsersButton});
	for (int i = 0; i < kRows; ++i) {
		gui::Placeholder& details = row("detailsButton", i);
		details.onClick = [this, &details] { detailsButtonClick(details.tag); };
		buttons.push_back(&details);
	}
	// Row frames come before the score bands, so that a pass in list order paints a band over the
	// frame around it and not the reverse.
	shapes = {&placeholders["currentEndorserShape"]};
	for (int i = 0; i < kRows; ++i)
		shapes.push_back(&row("endorserShape", i));
	for (int i = 0; i < kRows; ++i)
		shapes.push_back(&row("endorserHighlightShape", i));
	labels = {&PPOfferingEndorserLabel, &PPLeftLabel, &CPUsingLabel, &whichEndorserOfferingLabel, helpLabel};
	for (int i = 0; i < kRows; ++i) {
		for (const char* stem :
		     {"endorserNameLabel", "dateEndorsesLabel", "issueLabel", "endorserPositionLabel",
		      "dollarBonusLabel", "regionalPercentageBonusesLabel"})
			labels.push_back(&row(stem, i));
		for (int j = 0; j < kColumns; ++j) {
			labels.push_back(&cell("endorserScoreLabel", i, j));
			labels.push_back(&cell("playerPositionLabel", i, j));
		}
	}
	labels.insert(labels.end(), {&endorserHintLabel, &viewOtherPlayersLabel, &viewOtherEndorsersLabel});
	loadButtons({"influence", "influence", "influence", "influence", "up-arrow", "down-arrow", "up-arrow",
	             "down-arrow", "details", "details", "details", "details"},
	            "endorsers", 110, 23);
	makeHoverStates();

	doneImage.onClick = [this] { doneImageClick(); };
	decreasePPImage.onClick = [this] { decreasePPImageClick(); };
	increasePPImage.onClick = [this] { increasePPImageClick(); };
	decreaseCPImage.onClick = [this] { decreaseCPImageClick(); };
	increaseCPImage.onClick = [this] { increaseCPImageClick(); };
	upButton.onClick = [this] { upButtonClick(); };
	downButton.onClick = [this] { downButtonClick(); };
	upEndorsersButton.onClick = [this] { upEndorsersButtonClick(); };
	downEndorsersButton.onClick = [this] { downEndorsersButtonClick(); };
}

// Each showing starts on the first page with nothing selected, as another party may be in turn.
// The player must be set before fillRows, which does nothing without it, and the icons made before
// drawForm, which looks them up by party.
void TendorsersForm::FormShow() {
	partyOffset = 0;
	endorserOffset = 0;
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	selectedEndorser = -1;
	makePartyIcons();
	fillRows();
	resetHoverStates();
	drawForm();
}

// Replaces the list instead of adding to it, so that entry n is the icon of party n. drawForm
// relies on this when it looks up partyOffset + j; icons left from an earlier showing would shift
// the numbering.
void TendorsersForm::makePartyIcons() {
	partyIcons = gui::ImageList(32, 32);
	if (!game) return;
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		gui::Bitmap icon(32, 32, gui::kWhite);
		game->drawPlayerGraphicSimple(2, party, icon, 0, 0, false);
		partyIcons.add(icon);
	}
}

// Gates the four point handlers. The selection is checked again at each click, because an endorser
// chosen earlier may have endorsed someone since; on -1 the handler leaves the points as they are.
int TendorsersForm::courtedEndorser() const {
	if (!game || !player || selectedEndorser < 0) return -1;
	const EndorsersBox& endorsers = game->getEndorsersBox();
	return selectedEndorser < endorsers.getNumEndorsers() && !endorsers.isEndorsed(selectedEndorser)
	           ? selectedEndorser
	           : -1;
}

// An open endorser shows just its name. Otherwise the line joins name, state and favoured party,
// then ends in an exclamation mark once endorsed, or in a signed number: 2 for decided, 1 for
// leaning, 0 for other states. A favoured index that is no valid player gives an empty party name.
std::string TendorsersForm::nameLine(int e) const {
	const EndorsersBox& endorsers = game->getEndorsersBox();
	const std::string name = endorsers.getName(e);
	const std::string state = endorsers.getState(e);
	if (state == "open") return name;
	const int favoured = endorsers.getPartyFavoured(e);
	const std::string party =
	    game->isValidPlayer(favoured) ? game->getPlayer(favoured)->getPresident().getPartyName() : "";
	std::string line = (name.empty() ? "Endorser: " : name + ": ") + state + " " + party;
	if (state == "endorsed") return line + "!";
	const int bonus = state == "decided" ? 2 : state == "leaning" ? 1 : 0;
	return line + " (" + formatSignedChange(bonus, false, "") + ")";
}

// Joins the topic with the endorser's own position on it. The deadline is added only while a fixed
// date still lies ahead of an endorsement, as it says nothing once the endorser has chosen.
std::string TendorsersForm::issueLine(int e) const {
	const EndorsersBox& endorsers = game->getEndorsersBox();
	std::string line = game->getPlatformIssueName(endorsers.getIssue(e)) + " - " +
	                   positionName(endorsers.getIssuePosition(e));
	if (endorsers.hasFixedDate(e) && !endorsers.isEndorsed(e))
		line += " - Endorses by " + formatDate(0, endorsers.getDate(e));
	return line;
}

// For an endorser that has chosen, names the winner and stops. Otherwise it gathers the nonzero
// benefits in parts and joins them with commas, so a bonus of zero takes no place in the line.
std::string TendorsersForm::bonusLine(int e) const {
	const EndorsersBox& endorsers = game->getEndorsersBox();
	if (endorsers.isEndorsed(e)) {
		const int winner = endorsers.getEndorsedPlayer(e);
		return "Endorsed " +
		       (game->isValidPlayer(winner) ? game->getPlayer(winner)->getPresident().getLastName() : "") +
		       "!";
	}
	std::vector<std::string> parts;
	if (const int money = endorsers.getMonetaryBonus(e); money != 0)
		parts.push_back("Financial (" + game->getCurrencySymbol() + " " + formatThousands(money) + ")");
	const Country& country = game->getCountry();
	const int regions = game->getNumRegions();
	const int issue = endorsers.getIssue(e);
	// A general endorser has no topic of its own: its weight is the mean over all of them.
	const bool general = issue < 0;
	// The profile holds the attributes first, so an issue's value sits kNumAttributes further on.
	// drawForm shifts the issue icons the same way.
	const double weight = general ? country.getMeanIssueImportance()
	                              : country.getIssueProfile().getValue(issue + Game::kNumAttributes);
	// The weighted product is rounded before it becomes an int: 4.6 gives 5, where the conversion
	// alone would give 4. A product that rounds to zero drops the momentum part. For a general
	// endorser the result rests on a mean weight, hence the "est." mark.
	const int momentum =
	    int(std::trunc(roundToDecimals(endorsers.getRegionalMomentum(e, regions) * weight, 0)));
	if (momentum != 0)
		parts.push_back("Momentum (" + formatSignedChange(momentum, false, "") + (general ? " est." : "") +
		                ")");
	if (const int soldiers = endorsers.getRegionalFootSoldiers(e, regions); soldiers != 0)
		parts.push_back("Footsoldiers (" + formatThousands(soldiers) + ") ");
	std::string line = "Endorsement gives ... ";
	for (size_t i = 0; i < parts.size(); ++i)
		line += (i > 0 ? ", " : "") + parts[i];
	return line;
}

// Writes screen row i for endorser e, which may lie past the last endorser on a short page.
// Captions are cleared first, so a row without an endorser or a column without a party keeps no
// text from the page shown before.
void TendorsersForm::fillRow(int i, int e) {
	const EndorsersBox& endorsers = game->getEndorsersBox();
	for (const char* stem : {"endorserNameLabel", "dateEndorsesLabel", "issueLabel", "endorserPositionLabel",
	                         "dollarBonusLabel", "regionalPercentageBonusesLabel"})
		row(stem, i).setCaption("");
	for (int j = 0; j < kColumns; ++j) {
		cell("endorserScoreLabel", i, j).setCaption("");
		cell("playerPositionLabel", i, j).setCaption("");
	}
	// With 6 endorsers and an offset of 4, rows 2 and 3 get e = 6 and 7: they stay blank and lose
	// their buttons.
	if (e >= endorsers.getNumEndorsers()) {
		row("influenceButton", i).showHint = true;
		row("detailsButton", i).showHint = true;
		return;
	}
	row("influenceButton", i).showHint = endorsers.isEndorsed(e);
	row("detailsButton", i).showHint = endorsers.getBlurb(e) == "none";
	row("endorserNameLabel", i).setCaption(nameLine(e));
	row("issueLabel", i).setCaption(issueLine(e));
	row("regionalPercentageBonusesLabel", i).setCaption(bonusLine(e));

	const int issue = endorsers.getIssue(e);
	// The first three columns are equally wide, so one value serves them: 200 - 90 - 8 = 102
	// pixels. The last column ends at the band's right edge instead: 39 + 612 - 546 - 8 = 97. Row
	// 0's band will do, as the bands share their left and width.
	const int firstColumnRoom = kPartyImageLefts[1] - kScoreLefts[0] - 8;
	const gui::Placeholder& band = row("endorserHighlightShape", 0);
	const int lastColumnRoom = band.left + band.width - kScoreLefts[3] - 8;
	for (int j = 0; j < kColumns; ++j) {
		const int party = partyOffset + j;
		// With 6 parties and partyOffset 4, columns 2 and 3 are skipped and stay blank.
		if (party >= game->getNumPlayers()) continue;
		const Player& courting = *game->getPlayer(party);
		gui::Placeholder& score = cell("endorserScoreLabel", i, j);
		// The points are measured first and the party name gets what is left, so a long name is
		// cut while the number stays whole. If the points take 20 of 102 pixels, the name has 82.
		const std::string points = ": " + std::to_string(courting.getEndorserOffers().getPoints(e));
		// A score wider than its column leaves no room for the name, never a negative one.
		const int room =
		    std::max(0, (j < 3 ? firstColumnRoom : lastColumnRoom) - gui::textWidth(score.font, points));
		score.setCaption(fitTextToWidth(courting.getPresident().getPartyName(), ".. ", room, score.font) +
		                 points);
		// On a topic the party's position is a whole number. For a general endorser the party's
		// weighted average takes its place: 2.5 plus a half is floored to 3 for the name, and the
		// average itself follows in brackets.
		std::string position;
		if (issue >= 0) {
			position = positionName(courting.getPresident().getPlatformPosition(issue));
		} else {
			const double average = game->getWeightedPlatformAverage(party);
			position = positionName(int(std::floor(average + 0.5))) + " (" + formatNumber(average, 1) + ")";
		}
		cell("playerPositionLabel", i, j).setCaption(position);
	}
}

// Brings captions and visibility in line with the offsets, the selection and the party's offers.
// It paints nothing, so callers must redraw afterwards.
void TendorsersForm::fillRows() {
	if (!game || !player) return;
	const int parties = game->getNumPlayers();
	const int count = game->getEndorsersBox().getNumEndorsers();
	// An arrow goes when no page lies in its direction. With 6 parties, offset 0 gives 4 >= 6,
	// false, so the down arrow stays; at offset 4, 8 >= 6 hides it. When both arrows of a pair are
	// gone, one page holds everything and their label goes too.
	upButton.showHint = partyOffset == 0;
	downButton.showHint = partyOffset + kColumns >= parties;
	viewOtherPlayersLabel.showHint = upButton.showHint && downButton.showHint;
	upEndorsersButton.showHint = endorserOffset == 0;
	downEndorsersButton.showHint = endorserOffset + kRows >= count;
	viewOtherEndorsersLabel.showHint = upEndorsersButton.showHint && downEndorsersButton.showHint;
	for (int i = 0; i < kRows; ++i)
		fillRow(i, endorserOffset + i);

	// Emptied before the selection test, so that with nothing selected the top block shows no
	// leftover figures.
	for (gui::Placeholder* label :
	     {&whichEndorserOfferingLabel, &PPOfferingEndorserLabel, &PPLeftLabel, &CPUsingLabel})
		label->setCaption("");
	const int s = selectedEndorser;
	if (s < 0 || s >= count) return;
	const EndorsersBox& endorsers = game->getEndorsersBox();
	// Read back from the party's offers after a click, so the captions show what the offers hold
	// and not what was asked for.
	const EndorserOfferBox& offers = player->getEndorserOffers();
	const std::string issueName = game->getPlatformIssueName(endorsers.getIssue(s));
	const std::string name = endorsers.getName(s);
	whichEndorserOfferingLabel.setCaption(name.empty() ? issueName : issueName + " - " + name);
	PPOfferingEndorserLabel.setCaption("PP offering: " + std::to_string(offers.getPPSpentOn(s)));
	PPLeftLabel.setCaption("PP left: " + std::to_string(offers.getPPLeft()));
	CPUsingLabel.setCaption("Adding CP to effort: " + std::to_string(offers.getCPSpentOn(s)));
}

// The PP wording depends on the endorser through the effect passed in, so it is set on selection.
// The CP text is the same for any endorser.
void TendorsersForm::setArrowHints(int ppEffect) {
	const std::string pp = "Political Points (PP) to influence this Endorser. 1 PP makes a " +
	                       std::to_string(ppEffect) + " point difference.";
	decreasePPImage.hint = "Decrease " + pp;
	increasePPImage.hint = "Increase " + pp;
	decreaseCPImage.hint =
	    std::string("Decrease Command Points (CP) to influence this Endorser. ") + kCPEffect;
	increaseCPImage.hint =
	    std::string("Increase Command Points (CP) to influence this Endorser. ") + kCPEffect;
}

// Turns a page row into an endorser index: row 2 at offset 4 is endorser 6. The tests go from
// range to endorsement to eligibility, and the selection is set after they pass, so a refused
// click keeps the former one.
void TendorsersForm::issueLabel0Click(int rowIndex) {
	if (!game || !player) return;
	const EndorsersBox& endorsers = game->getEndorsersBox();
	const int e = endorserOffset + rowIndex;
	if (rowIndex < 0 || rowIndex >= kRows || e >= endorsers.getNumEndorsers()) return;
	if (endorsers.isEndorsed(e)) {
		showMessageForm("This endorser has already endorsed someone!", this);
		redraw();
		return;
	}
	const std::string region = endorsers.getRegionName(e);
	// A national party may court a national endorser, and a party with a regional base an endorser
	// of that region. The empty test keeps an endorser without a region from matching a party
	// without a base, as two empty strings compare equal.
	const bool eligible = (endorsers.isNational(e) != 0 && player->national != 0) ||
	                      (!region.empty() && region == player->regionalBase);
	if (!eligible) {
		showMessageForm(
		    endorsers.isNational(e) != 0
		        ? "This endorser is a national endorser, but you are a regional party. Try another "
		          "endorser."
		        : "This endorser is a regional endorser (" + region +
		              "), but you are not a regional party for that region. Try another endorser.",
		    this);
		return;
	}
	selectedEndorser = e;
	fillRows();
	setArrowHints(endorsers.getPPEffect(e));
	redraw();
}

// Needs no player and no eligibility: a party may read about an endorser that it cannot court.
void TendorsersForm::detailsButtonClick(int rowIndex) {
	if (!game) return;
	const int e = endorserOffset + rowIndex;
	if (rowIndex < 0 || rowIndex >= kRows || e >= game->getEndorsersBox().getNumEndorsers()) return;
	showMessageForm(game->getEndorsersBox().getBlurb(e), this);
}

// The second argument gives the direction, 1 to add and 0 to take back; the third is what one PP
// is worth with this endorser. The PP left are not tested here: the request goes to the offer box,
// and fillRows reads back the outcome.
void TendorsersForm::increasePPImageClick() {
	const int e = courtedEndorser();
	if (e < 0) return;
	player->getEndorserOffers().changePPSpentOn(e, 1, game->getEndorsersBox().getPPEffect(e));
	fillRows();
	redraw();
}

void TendorsersForm::decreasePPImageClick() {
	const int e = courtedEndorser();
	if (e < 0) return;
	player->getEndorserOffers().changePPSpentOn(e, 0, game->getEndorsersBox().getPPEffect(e));
	fillRows();
	redraw();
}

// A Command Point comes from the party's HQ, so adding one takes two steps that belong together:
// spend it there, then record it on the endorser. Recording alone would give free effort, and
// spending alone would lose the point.
void TendorsersForm::increaseCPImageClick() {
	const int e = courtedEndorser();
	if (e < 0) return;
	HQ& hq = player->getHQ();
	if (hq.getAffordableCP(1, false) != 0) {
		hq.spendCP(1, false);
		player->getEndorserOffers().changeCPSpentOn(e, 1);
	} else {
		showMessageForm("Not enough CPs!", this);
	}
	fillRows();
	redraw();
}

// Mirrors the increase by returning one CP to HQ and taking it off the endorser. Without the test
// for more than zero, HQ would be refunded a point that was not spent on this endorser.
void TendorsersForm::decreaseCPImageClick() {
	const int e = courtedEndorser();
	if (e < 0) return;
	EndorserOfferBox& offers = player->getEndorserOffers();
	if (offers.getCPSpentOn(e) > 0) {
		player->getHQ().refundCP(1);
		offers.changeCPSpentOn(e, 0);
	}
	fillRows();
	redraw();
}

// Paging moves by four from zero, so offsets stay multiples of four; the clamp keeps a click on
// the first page from going negative.
void TendorsersForm::upEndorsersButtonClick() {
	endorserOffset = std::max(0, endorserOffset - kRows);
	fillRows();
	redraw();
}

// Sets no upper limit itself: fillRows takes this arrow away on the last page. The selection is
// left alone, so the top block keeps showing the chosen endorser while others are browsed.
void TendorsersForm::downEndorsersButtonClick() {
	endorserOffset += kRows;
	fillRows();
	redraw();
}

// Pages the party columns. One offset serves the four rows, so a party stands in the same column
// all the way down.
void TendorsersForm::upButtonClick() {
	partyOffset = std::max(0, partyOffset - kColumns);
	fillRows();
	redraw();
}

void TendorsersForm::downButtonClick() {
	partyOffset += kColumns;
	fillRows();
	redraw();
}

// Paints from back to front, with the topic and party icons last so that the row shapes do not
// cover them. The arrows' visibility is settled first, because the images are drawn right after.
void TendorsersForm::drawForm() {
	const bool selected = game && selectedEndorser >= 0;
	for (gui::Placeholder* arrow : {&decreasePPImage, &increasePPImage, &decreaseCPImage, &increaseCPImage})
		arrow->showHint = !selected;
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawShapes();
	drawDialogImages(canvas, images, {&doneImage});
	drawButtons();
	drawLabels();
	if (!game) return;
	const EndorsersBox& endorsers = game->getEndorsersBox();
	const gui::ImageList* issueIcons = mainFormCore().graphics().issueIcons;
	// A general endorser (issue -1) has no topic icon.
	auto drawIssueIcon = [&](int e, const gui::Placeholder& place) {
		const int issue = endorsers.getIssue(e);
		if (issue >= 0 && issueIcons)
			issueIcons->draw(canvas, place.left, place.top, issue + Game::kNumAttributes);
	};
	for (int i = 0; i < kRows; ++i) {
		const int e = endorserOffset + i;
		if (e >= endorsers.getNumEndorsers()) continue;
		drawIssueIcon(e, row("endorserIssueButton", i));
		for (int j = 0; j < kColumns; ++j) {
			const gui::Placeholder& place = cell("playerImage", i, j);
			if (partyOffset + j < partyIcons.count())
				partyIcons.draw(canvas, place.left, place.top, partyOffset + j);
		}
	}
	// Goes by the game index, so the icon shows even while the endorser's own row is on another
	// page.
	if (selected && selectedEndorser < endorsers.getNumEndorsers())
		drawIssueIcon(selectedEndorser, placeholders["currentEndorserButton"]);
}
