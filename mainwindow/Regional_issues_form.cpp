/*
 * Writes the game's momentum figures into named placeholders and paints them. The constructor
 * binds the members and drawing lists to a table built once. The opener sets the game and region
 * before showing; FormShow then settles the region first, because the caption, the flag and the
 * figures depend on it. Paging moves partyPageOffset by one screen of columns, after which refresh
 * rewrites every caption and redraw paints them. Without a game the captions are left as they
 * were.
 */
#include "mainwindow/Regional_issues_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Map_window_pictures.h"
#include "shell/Drawing_functions.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kFormColour = 0x400000;
constexpr gui::Colour kOddRowColour = 0x510000;
constexpr gui::Colour kAqua = 0xFFFF00;
const gui::Font kText = {"Arial", -11, gui::kWhite};
// Even rows are filled and outlined in the form's own colour, so they blend into it and the odd
// rows make the stripes.
const gui::ShapeSpec kEvenRow = {gui::ShapeKind::Rectangle, {kFormColour}, {kFormColour}};
const gui::ShapeSpec kOddRow = {gui::ShapeKind::Rectangle, {kOddRowColour}, {gui::kNavy}};
const gui::ShapeSpec kFlagFrame = {gui::ShapeKind::Rectangle, {gui::kBlue}, {gui::kBlue}};
// Both arrays need an entry per column. Figures start 8 pixels to the right of the party name
// above them.
constexpr int kColumnLefts[] = {288, 376, 472, 568};
constexpr int kNameLefts[] = {280, 368, 464, 560};
// 22 rows of 16 starting at 116 end at 468, which leaves room for the totals at 484.
constexpr int kRowHeight = 16;
// The profile level each legend label names, in table order.
const std::pair<const char*, int> kLegend[] = {{"veryHighProfileLabel", 4},
                                               {"highProfileLabel", 3},
                                               {"mediumProfileLabel", 2},
                                               {"lowProfileLabel", 1}};

std::vector<gui::PlaceholderEntry> makeMomentumPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The table keeps bare character pointers. A deque does not move its elements when it grows at
	// the end, so pointers handed out earlier stay valid; in a vector they could dangle.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	const gui::Font heading = {"Arial", -11, gui::kLightCyan};
	const gui::Font total = {"Arial", -11, kAqua};
	// The flag's frame is one pixel larger than the flag on every side, and drawWindow paints
	// shapes before images, so a thin border remains visible.
	std::vector<gui::PlaceholderEntry> table = {
	    // name                 kind         left top  width height cursor hint
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"regionFlagImage", Kind::Image, 233, 50, 38, 28},
	    {"previousImage", Kind::Image, 231, 87, 40, 20, kClick},
	    {"nextImage", Kind::Image, 663, 87, 40, 20, kClick},
	    {"regionFlagShape", Kind::Shape, 232, 49, 40, 30, 1, "", "", {}, "", kFlagFrame},
	    {"whoHasMomentumLabel", Kind::Label, 38, 56, 0, 0, 1, "", "", {"Arial", -11, gui::kLightBlue}},
	    {"veryHighProfileLabel", Kind::Label, 536, 45, 0, 0, 1, "", "Very High Profile", kText},
	    {"highProfileLabel", Kind::Label, 536, 61, 0, 0, 1, "", "High Profile", kText},
	    {"mediumProfileLabel", Kind::Label, 632, 45, 0, 0, 1, "", "Medium Profile", kText},
	    {"lowProfileLabel", Kind::Label, 632, 61, 0, 0, 1, "", "Low Profile", kText},
	    {"issueTextLabel", Kind::Label, 112, 89, 0, 0, 1, "", "Issue", heading},
	    {"totalMomentumPointsTextLabel", Kind::Label, 32, 484, 0, 0, 1, "", "Total Momentum Points:", total},
	};
	for (int c = 0; c < TregionalIssuesForm::kColumns; ++c) {
		const std::string n = std::to_string(c);
		// These names are spelled again in the header's nameLabel, totalLabel, topicLabel and cell
		// lookups, so a change has to be made in both places. Column 2, topic 7 is
		// "player2Label7".
		table.push_back({name("playerNameLabel" + n), Kind::Label, kNameLefts[c], 90, 0, 0, 1, "", "", heading});
		table.push_back({name("player" + n + "APLabel"), Kind::Label, kColumnLefts[c], 484, 0, 0, 1, "", "", total});
	}
	for (int t = 0; t < TregionalIssuesForm::kTopics; ++t) {
		const std::string n = std::to_string(t);
		table.push_back({name("issueShape" + n), Kind::Shape, 104, 116 + kRowHeight * t, 600, kRowHeight, 1, "", "",
		                 {}, "", t % 2 == 0 ? kEvenRow : kOddRow});
		table.push_back({name("issueAttribNameLabel" + n), Kind::Label, 112, 117 + kRowHeight * t, 0, 0, 1, "", "",
		                 kText});
		for (int c = 0; c < TregionalIssuesForm::kColumns; ++c)
			table.push_back({name("player" + std::to_string(c) + "Label" + n), Kind::Label, kColumnLefts[c],
			                 117 + kRowHeight * t, 0, 0, 1, "", "", kText});
	}
	return table;
}

const std::vector<gui::PlaceholderEntry>& momentumPlaceholders() {
	// Built on first use and kept until the program ends, because each form's placeholders are
	// made from a span over it.
	static const std::vector<gui::PlaceholderEntry> table = makeMomentumPlaceholders();
	return table;
}

} // namespace

// The reference members look themselves up in placeholders, which therefore has to stay declared
// ahead of them in the class.
TregionalIssuesForm::TregionalIssuesForm(TmainForm& main)
    : OwnerDrawnForm(kWidth, kHeight, &main), placeholders(std::span(momentumPlaceholders())),
      doneImage(placeholders["doneImage"]), previousImage(placeholders["previousImage"]),
      nextImage(placeholders["nextImage"]), regionFlagImage(placeholders["regionFlagImage"]),
      whoHasMomentumLabel(placeholders["whoHasMomentumLabel"]), mainWindow(main) {
	color = kFormColour;
	helpContext = 2000;
	imagesOnly = true;
	// The arrows are not keyed: the corners outside their plates are painted in the form's colour
	// and vanish against it.
	previousImage.picture = makeArrowPicture(40, 20, ArrowDirection::Left, kFormColour, 0x804000, gui::kLightCyan);
	nextImage.picture = makeArrowPicture(40, 20, ArrowDirection::Right, kFormColour, 0x804000, gui::kLightCyan);
	images = {&doneImage, &regionFlagImage, &previousImage, &nextImage};
	// Shapes and labels are collected by kind, so a new table entry of either kind is picked up
	// without further code. Images have to be listed by hand.
	for (gui::Placeholder* placeholder : placeholders.all()) {
		if (placeholder->kind() == Kind::Shape) shapes.push_back(placeholder);
		if (placeholder->kind() == Kind::Label) labels.push_back(placeholder);
	}
	makeHoverStates();
	doneImage.onClick = [this] { doneImageClick(); };
	previousImage.onClick = [this] { previousImageClick(); };
	nextImage.onClick = [this] { nextImageClick(); };
}

bool TregionalIssuesForm::isWholeCountry() const {
	// Every index that is not a region counts as the whole country. The game is used unchecked, so
	// callers test it first.
	return !game->isValidRegion(regionIndex);
}

void TregionalIssuesForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage});
	partyPageOffset = 0;
	// An index such as -1 becomes the number of regions, the value loadShownFlag takes to mean the
	// whole country.
	if (game && !game->isValidRegion(regionIndex)) regionIndex = game->getNumRegions();
	setCaption(game && !isWholeCountry() ? "Regional Momentum" : "National Momentum");
	loadFlag();
	refresh();
	resetHoverStates();
	redraw();
}

void TregionalIssuesForm::loadFlag() {
	// The placeholder's own width and height decide the flag's size, 38 x 28 in the table.
	regionFlagImage.picture = game ? loadShownFlag(*game, regionIndex, mainWindow.scenarioFolder,
	                                               regionFlagImage.width, regionFlagImage.height)
	                               : gui::Bitmap();
}

void TregionalIssuesForm::refresh() {
	if (!game) return;
	const int parties = game->getNumPlayers();
	// A set showHint takes a control out of view. With 6 parties, offset 0 hides the previous
	// arrow; offset 4 hides the next one, as 4 + 4 reaches 6.
	previousImage.showHint = partyPageOffset == 0;
	nextImage.showHint = partyPageOffset + kColumns >= parties;
	for (const auto& [legendName, level] : kLegend)
		placeholders[legendName].font.colour = colourOfRgb(Game::getProfileColour(level));
	const Country& country = game->getCountry();
	// The heading made from this name is cut to 233 - 38 - 5 = 190 pixels.
	const std::string place = isWholeCountry() ? country.getName() : country.getRegionName(regionIndex);
	// Every heading, the country's too, keeps clear of the flag beside it.
	whoHasMomentumLabel.setCaption(fitTextToWidth("Momentum for " + place + ".", "..",
	                                              regionFlagImage.left - whoHasMomentumLabel.left - 5,
	                                              whoHasMomentumLabel.font));
	for (int t = 0; t < kTopics; ++t) {
		gui::Placeholder& topic = topicLabel(t);
		topic.setCaption(game->getIssueName(t));
		topic.font.colour = colourOfRgb(game->getIssueColour(t));
	}
	for (int c = 0; c < kColumns; ++c)
		fillColumn(c, partyPageOffset + c);
}

void TregionalIssuesForm::fillColumn(int column, int party) {
	// Clearing comes first so that a column past the last party ends up blank: with 6 parties, the
	// second page leaves columns 2 and 3 empty.
	for (int t = 0; t < kTopics; ++t)
		cell(column, t).setCaption("");
	const bool hasParty = party < game->getNumPlayers();
	nameLabel(column).setCaption(hasParty ? game->getPlayer(party)->getPresident().getLastName() : "");
	totalLabel(column).setCaption("");
	if (!hasParty) return;
	const Country& country = game->getCountry();
	const bool national = isWholeCountry();
	for (int t = 0; t < kTopics; ++t) {
		const int level = country.getIssueProfile().getValue(t);
		double momentum = 0;
		double value = 0;
		if (national) {
			// Rounding happens before weighting. An average of 1.26 at level 3 becomes 1.3 and
			// then 13 * 3 / 10 = 3.9, which agrees with a bracket of 1.3 x 3; weighting first
			// would show 3.8.
			momentum = roundToDecimals(country.getNationalIssueMomentum(party, t), 1);
			// Weighted in whole tenths of the rounded average, so that the figure and its bracket agree.
			value = std::lround(momentum * 10) * level / 10.0;
		} else {
			momentum = country.getElectorate(regionIndex).getTopicMomentum(party, t);
			value = momentum * level;
		}
		std::string text = formatSignedRealChange(value);
		// At level 1 the bracket would repeat the figure, and at zero it would say nothing, so
		// both leave it out.
		if (level > 1 && momentum != 0)
			text += "  (" + formatSignedRealChange(momentum) + " x " + std::to_string(level) + ")";
		// The mark tests the unweighted regional momentum, so 2 at level 4 shows 8 and is still
		// marked. A national average is not marked.
		if (!national && momentum == 2) text += " max";
		gui::Placeholder& label = cell(column, t);
		label.setCaption(text);
		label.font.colour = colourOfRgb(game->getIssueColour(t));
	}
	// The total comes from the game or the electorate and is not the sum of the cells above, so
	// the two need not match.
	totalLabel(column).setCaption(
	    national ? formatSignedRealChange(roundToDecimals(game->getNationalMomentum(party), 1))
	             : formatSignedChange(country.getElectorate(regionIndex).getMomentumScore(party), false, ""));
}

void TregionalIssuesForm::previousImageClick() {
	partyPageOffset = std::max(0, partyPageOffset - kColumns);
	refresh();
	redraw();
}

void TregionalIssuesForm::nextImageClick() {
	// There is no upper limit here; refresh hides the next arrow once the page reaches the last
	// party.
	partyPageOffset += kColumns;
	refresh();
	redraw();
}

// Shapes go down first, then images, then labels, so that the row stripes do not cover the text.
// The icons come last.
void TregionalIssuesForm::drawWindow() {
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth(), false);
	drawShapes();
	drawImages();
	drawLabels();
	const gui::ImageList* icons = mainFormCore().graphics().issueIcons;
	if (!icons) return;
	// Icons alternate between two columns, which leaves 32 pixels between neighbours in the same
	// column although rows are 16 high.
	for (int t = 0; t < kTopics; ++t)
		icons->draw(canvas, t % 2 == 0 ? 64 : 32, 108 + kRowHeight * t, t);
}
