/*
 * Shows one candidate's platform, issue by issue, and lets the party in turn step its own
 * positions left or right. A static table lays out the controls, and the constructor keeps
 * pointers to them by issue. takeViewedPlayer turns playerIndex into a player, refresh writes the
 * texts and portrait from it, and drawWindow paints. Stepping a position or turning to another
 * candidate changes that state, then calls refresh and redraws. playerIndex and regionIndex must
 * hold the wanted values before the window shows.
 */
#include "dialogs/Platform_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Text_wrap.h"

#include <cmath>
#include <deque>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kOrange = 0xFF962D;
constexpr gui::Colour kPaleYellow = 0xFFFF80;
const gui::Font kOrangeFont = {"Arial", 8, kOrange};
const gui::Font kDescriptionFont = {"Arial", 8, kPaleYellow};
const gui::ShapeSpec kDarkRow = {gui::ShapeKind::Rectangle, {0x400000}, {0x400000}};
const gui::ShapeSpec kLightRow = {gui::ShapeKind::Rectangle, {0x510000}, {gui::kNavy}};
const char* const kStepHint = "Change your position on this issue.";
// Issue i stands in column i div 9, row i mod 9; a column is this much further right, a row lower.
constexpr int kColumnStep = 363;
constexpr int kRowStep = 46;
constexpr int kDescriptionWidth = 316;
constexpr int kPositionTop = 91;
// The legend frame behind the four importance colours.
constexpr int kLegendWidth = 184;
constexpr int kLegendHeight = 34;

// Integer division gives the column: issue 13 has 13 / 9 = 1 and stands 363 pixels right. Its
// remainder of 4 puts it 4 * 46 = 184 pixels down in rowOffset.
int columnOffset(int issue) {
	return kColumnStep * (issue / TplatformForm::kRows);
}

int rowOffset(int issue) {
	return kRowStep * (issue % TplatformForm::kRows);
}

// Adds a background for each row and seven controls for each issue, shifted from the first issue's
// place. The issue number stands inside some names, as in issueName3Label, and at the end of
// others; the constructor rebuilds them exactly, so both places must change together.
std::vector<gui::PlaceholderEntry> makePlatformPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The deque keeps its strings in place as more are added, so pointers already in the table
	// stay good.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name                 kind          left top width height cursor hint
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"playerImage", Kind::Image, 32, 48, 32, 32},
	    {"regionFlagImage", Kind::Image, 525, 50, 38, 28},
	    {"previousPlayerImage", Kind::Image, 241, 55, 40, 21, kClick, "View the previous candidate's platform."},
	    {"nextPlayerImage", Kind::Image, 289, 55, 40, 21, kClick, "View the next candidate's platform."},
	    {"arrowLeftOnImage", Kind::Image, 0, 0, 40, 21},
	    {"arrowLeftOffImage", Kind::Image, 0, 0, 40, 21},
	    {"arrowRightOnImage", Kind::Image, 0, 0, 40, 21},
	    {"arrowRightOffImage", Kind::Image, 0, 0, 40, 21},
	    {"bedeutungButton", Kind::Button, 586, 47, kLegendWidth, kLegendHeight, 1,
	     "The color indicates how important the issue is in the minds of voters."},
	    {"playerNameLabel", Kind::Label, 72, 58, 0, 0, 1, "", "Platform", kOrangeFont},
	    {"bonusesAreForLabel", Kind::Label, 350, 49, 0, 0, 1, "", "Bonuses", kOrangeFont},
	    {"regionViewingLabel", Kind::Label, 350, 65, 0, 0, 1, "", "Region", kOrangeFont},
	    {"veryHighProfileLabel", Kind::Label, 592, 49, 0, 0, 1, "", "Very High Profile", kOrangeFont},
	    {"highProfileLabel", Kind::Label, 592, 65, 0, 0, 1, "", "High Profile", kOrangeFont},
	    {"mediumProfileLabel", Kind::Label, 688, 49, 0, 0, 1, "", "Medium Profile", kOrangeFont},
	    {"lowProfileLabel", Kind::Label, 688, 65, 0, 0, 1, "", "Low Profile", kOrangeFont},
	    {"overallLabel", Kind::Label, 37, 509, 0, 0, 1, "", "Average", kOrangeFont},
	    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
	};
	for (int row = 0; row < TplatformForm::kRows; ++row)
		table.push_back({name("issueShape" + std::to_string(row)), Kind::Shape, 32, 88 + kRowStep * row, 729, kRowStep,
		                 1, "", "", {}, "", row % 2 == 1 ? kLightRow : kDarkRow});
	for (int issue = 0; issue < TplatformForm::kNumIssues; ++issue) {
		const int x = columnOffset(issue);
		const int y = rowOffset(issue);
		const std::string n = std::to_string(issue);
		table.push_back({name("issueButton" + n), Kind::Button, 34 + x, 95 + y, 32, 32});
		table.push_back({name("issueName" + n + "Label"), Kind::Label, 74 + x, 91 + y, 0, 0, 1, "", "Issue",
		                 kOrangeFont});
		// The issue number goes in as the tag. The step buttons pass it to changePlank, and the
		// position labels carry it so that setRegionLine can work out their row.
		table.push_back({name("decreasePPButton" + n), Kind::Button, 222 + x, 90 + y, 20, 20, kClick, kStepHint, "",
		                 {}, "", {}, false, false, issue});
		table.push_back({name("increasePPButton" + n), Kind::Button, 301 + x, 90 + y, 20, 20, kClick, kStepHint, "",
		                 {}, "", {}, false, false, issue});
		table.push_back({name("position" + n + "Label"), Kind::Label, 340 + x, kPositionTop + y, 0, 0, 1, "",
		                 "Position", kOrangeFont, "", {}, false, false, issue});
		table.push_back({name("positionDescriptionLabel" + n), Kind::Label, 74 + x, 106 + y, 0, 0, 1, "", "",
		                 kDescriptionFont});
		table.push_back({name("positionDescription2Label" + n), Kind::Label, 74 + x, 119 + y, 0, 0, 1, "", "",
		                 kDescriptionFont});
	}
	return table;
}

const std::vector<gui::PlaceholderEntry>& platformPlaceholders() {
	static const std::vector<gui::PlaceholderEntry> table = makePlatformPlaceholders();
	return table;
}

// A position name of an average, rounded half up.
std::string averagePositionName(double average) {
	// Adding a half before flooring turns 2.5 into 3 and leaves 2.4 at 2.
	return positionName(static_cast<int>(std::floor(average + 0.5)));
}

} // namespace

// An image list has one size for its entries, so buttonIconImageList takes that of the legend, and
// the step pictures share it.
TplatformForm::TplatformForm(CampaignContext& main, gui::Form* owner)
    : OwnerDrawnForm(kWidth, kHeight, owner), placeholders(std::span(platformPlaceholders())),
      doneImage(placeholders["doneImage"]), playerImage(placeholders["playerImage"]),
      regionFlagImage(placeholders["regionFlagImage"]),
      previousPlayerImage(placeholders["previousPlayerImage"]),
      nextPlayerImage(placeholders["nextPlayerImage"]), playerNameLabel(placeholders["playerNameLabel"]),
      bonusesAreForLabel(placeholders["bonusesAreForLabel"]),
      regionViewingLabel(placeholders["regionViewingLabel"]), overallLabel(placeholders["overallLabel"]),
      bedeutungButton(placeholders["bedeutungButton"]), mainWindow(main),
      buttonIconImageList(kLegendWidth, kLegendHeight) {
	color = 0x400000;
	helpContext = 1700;
	setCaption("Platform");
	helpLabel = &placeholders["helpLabel"];
	placeholders["arrowLeftOnImage"].picture = makeArrowPicture(true, true);
	placeholders["arrowLeftOffImage"].picture = makeArrowPicture(true, false);
	placeholders["arrowRightOnImage"].picture = makeArrowPicture(false, true);
	placeholders["arrowRightOffImage"].picture = makeArrowPicture(false, false);

	// Each issue's controls are looked up by name once and kept as pointers, so later loops index
	// by issue without building strings.
	for (int issue = 0; issue < kNumIssues; ++issue) {
		const std::string n = std::to_string(issue);
		issueNameLabels[size_t(issue)] = &placeholders["issueName" + n + "Label"];
		positionLabels[size_t(issue)] = &placeholders["position" + n + "Label"];
		descriptionLabels[size_t(issue)] = &placeholders["positionDescriptionLabel" + n];
		description2Labels[size_t(issue)] = &placeholders["positionDescription2Label" + n];
		decreaseButtons[size_t(issue)] = &placeholders["decreasePPButton" + n];
		increaseButtons[size_t(issue)] = &placeholders["increasePPButton" + n];
		issueIcons[size_t(issue)] = &placeholders["issueButton" + n];
		gui::Placeholder& decrease = *decreaseButtons[size_t(issue)];
		gui::Placeholder& increase = *increaseButtons[size_t(issue)];
		decrease.onClick = [this, &decrease] { changePlankLeft0Click(decrease.tag); };
		increase.onClick = [this, &increase] { changePlankRight0Click(increase.tag); };
	}

	images = {&doneImage, &playerImage, &regionFlagImage};
	// The three lists pair up by position: the left arrow is entry 0 and the right arrow entry 1
	// in each.
	hoverImages = {&previousPlayerImage, &nextPlayerImage};
	onImages = {&placeholders["arrowLeftOnImage"], &placeholders["arrowRightOnImage"]};
	offImages = {&placeholders["arrowLeftOffImage"], &placeholders["arrowRightOffImage"]};
	// drawWindow uses a button's place in this list as its picture number, so the order must match
	// the filling of buttonIconImageList below. With n issues, the plus button of issue 3 is entry
	// n + 3 in both, and the legend is entry 2n.
	iconButtons.assign(decreaseButtons.begin(), decreaseButtons.end());
	iconButtons.insert(iconButtons.end(), increaseButtons.begin(), increaseButtons.end());
	iconButtons.push_back(&bedeutungButton);
	for (int row = 0; row < kRows; ++row)
		shapes.push_back(&placeholders["issueShape" + std::to_string(row)]);
	labels = {&playerNameLabel};
	for (int issue = 0; issue < kNumIssues; ++issue)
		for (auto* list : {&issueNameLabels, &positionLabels, &descriptionLabels, &description2Labels})
			labels.push_back((*list)[size_t(issue)]);
	for (const char* label : {"helpLabel", "veryHighProfileLabel", "highProfileLabel", "mediumProfileLabel",
	                          "lowProfileLabel", "bonusesAreForLabel", "regionViewingLabel", "overallLabel"})
		labels.push_back(&placeholders[label]);
	makeHoverStates();

	// The icon list's entries follow the icon buttons: the minus steps, the plus steps, the legend.
	for (bool increase : {false, true})
		for (int issue = 0; issue < kNumIssues; ++issue)
			buttonIconImageList.addMasked(makeStepPicture(increase), gui::kWhite);
	buttonIconImageList.addMasked(makeLegendPicture(kLegendWidth, kLegendHeight), gui::kWhite);

	doneImage.onClick = [this] { doneImageClick(); };
	previousPlayerImage.onClick = [this] { previousPlayerImageClick(); };
	nextPlayerImage.onClick = [this] { nextPlayerImageClick(); };
}

// The game comes first, then the viewed player, which refresh needs. The region line is set here
// and not when the candidate changes, since it depends on the country and region alone.
void TplatformForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	game = mainWindow.getGame();
	takeViewedPlayer();
	setRegionLine();
	refresh();
	resetHoverStates();
	drawWindow();
}

// Must follow a change of playerIndex, or the page would still describe the former candidate. An
// index that is not valid gives null, on which refresh and changePlank do nothing.
void TplatformForm::takeViewedPlayer() {
	player = game && game->isValidPlayer(playerIndex) ? game->getPlayer(playerIndex) : nullptr;
}

// Decides both whether the step buttons show and whether a step is accepted, so the window changes
// the platform of the party in turn and no other.
bool TplatformForm::isCurrentPartyViewed() const {
	return game && player && playerIndex == game->getCurrentPlayerIndex();
}

// Handles three cases. A country with regional centres asks for a click on the map while no region
// is chosen, and names the region once there is one. A country without centres gives its own name,
// with both labels 26 pixels further right.
void TplatformForm::setRegionLine() {
	if (!game) return;
	const Country& country = game->getCountry();
	const bool centres = country.hasRegionalCenters();
	const bool wholeCountry = !game->isValidRegion(regionIndex);
	const int left = centres ? 350 : 376;
	bonusesAreForLabel.left = left;
	regionViewingLabel.left = left;
	if (centres && wholeCountry) {
		bonusesAreForLabel.setCaption("To view regional bonuses and issue centers,");
		regionViewingLabel.setCaption("click a region on the main map first.");
	} else if (centres) {
		// The region's name may run up to the flag, 525 - 350 = 175 pixels, which is why the
		// label's left is set before the text is fitted.
		bonusesAreForLabel.setCaption("Platform bonuses/centres are for:");
		regionViewingLabel.setCaption(fitTextToWidth(country.getRegionName(regionIndex), "..",
		                                             regionFlagImage.left - regionViewingLabel.left,
		                                             regionViewingLabel.font));
	} else {
		bonusesAreForLabel.setCaption("Platform bonuses are for:");
		regionViewingLabel.setCaption(country.getName());
	}
	// Without centres no scales are drawn, and the position names move up by 4 pixels. The top is
	// worked out from the constant and not from the present top, so another showing does not move
	// them further.
	if (!centres)
		for (gui::Placeholder* label : positionLabels)
			label->top = kPositionTop - 4 + rowOffset(label->tag);

	// Assigned in both directions, so a flag hidden at one showing can return at the next.
	regionFlagImage.showHint = centres && wholeCountry;
	if (regionFlagImage.showHint) return;
	// A country without centres uses the index one past its last region, so as not to pick a
	// region's flag.
	const int flagRegion = centres ? regionIndex : game->getNumRegions();
	gui::Bitmap flag;
	try {
		MainGraphics::loadFlagImage(flag, flagRegion, *game, mainWindow.scenarioFolder);
	} catch (const FileError&) {
		// A flag only decorates the region line: without its picture the window shows none.
		regionFlagImage.showHint = true;
		return;
	}
	stretchBitmap(flag, regionFlagImage.width, regionFlagImage.height);
	regionFlagImage.picture = flag;
}

// Rewrites captions, colours and portrait but paints nothing, so callers redraw. A single step
// needs it as well, because a changed position also shifts the averages.
void TplatformForm::refresh() {
	if (!game || !player) return;
	const President& leader = player->getPresident();
	const double weighted = game->getWeightedPlatformAverage(playerIndex);
	const double plain = leader.getAveragePlatformPosition();
	const std::string overall = leader.getLastName() + "'s " + "Average: " + averagePositionName(weighted) + "  (" +
	                            formatNumber(weighted, 1) + ")  if weighted for issue profiles, " +
	                            averagePositionName(plain) + "  (" + formatNumber(plain, 1) + ")  if not weighted, " +
	                            " where 1 is Left, 5 is Right";
	// The line may reach the right edge of the last row's background: 32 + 729 - 37 = 724 pixels.
	// Longer text is cut.
	const gui::Placeholder& lastRow = placeholders["issueShape8"];
	overallLabel.setCaption(fitTextToWidth(overall, "..", lastRow.left + lastRow.width - overallLabel.left,
	                                       overallLabel.font));

	// Ordered from low to very high, so that level 1 finds entry 0 and level 4 entry 3.
	const char* const legend[] = {"lowProfileLabel", "mediumProfileLabel", "highProfileLabel", "veryHighProfileLabel"};
	for (int level = 1; level <= 4; ++level)
		placeholders[legend[level - 1]].font.colour = colourOfRgb(Game::getProfileColour(level));
	playerNameLabel.setCaption(leader.getFirstName() + " " + leader.getLastName() + "'s platform.");

	// In a country with centres the advantage belongs to a region, so while none is chosen the
	// number is left off the issue names.
	const bool withoutAdvantage = game->getCountry().hasRegionalCenters() && !game->isValidRegion(regionIndex);
	for (int issue = 0; issue < kNumIssues; ++issue) {
		// Topics count the attributes first, so issue 0 is topic kNumAttributes. Colour and
		// advantage go by topic, but names and positions go by issue.
		const int topic = issue + Game::kNumAttributes;
		gui::Placeholder& name = *issueNameLabels[size_t(issue)];
		name.font.colour = colourOfRgb(game->getIssueColour(topic));
		std::string text = game->getPlatformIssueName(issue);
		if (!withoutAdvantage)
			text += ", " + formatSignedChange(game->getTopicAdvantage(playerIndex, playerIndex, regionIndex, topic),
			                                  false, "");
		name.setCaption(text);

		const int position = leader.getPlatformPosition(issue);
		gui::Placeholder& positionLabel = *positionLabels[size_t(issue)];
		const gui::Placeholder& increase = *increaseButtons[size_t(issue)];
		positionLabel.setCaption(positionName(position));
		// Centres the text on a point 38 pixels right of the plus button: 301 + 20 + 38 = 359 in
		// the first column, so a name 40 wide starts at 339. It must follow setCaption, as the
		// width depends on the text.
		positionLabel.left = increase.left + increase.width + 38 - positionLabel.width / 2;
		fillDescription(issue, position);
	}

	gui::Bitmap picture(playerImage.width, playerImage.height);
	game->drawPlayerGraphicSimple(2, playerIndex, picture, 0, 0, false);
	playerImage.picture = picture;
}

void TplatformForm::fillDescription(int issue, int position) {
	gui::Placeholder& first = *descriptionLabels[size_t(issue)];
	gui::Placeholder& second = *description2Labels[size_t(issue)];
	// A scenario whose description list is short for this issue or position describes nothing.
	const std::vector<LineList>& descriptions = game->getIssuePositionDescriptions();
	const LineList* list = size_t(issue) < descriptions.size() ? &descriptions[size_t(issue)] : nullptr;
	// Positions count from 1 and the list from 0. Zero needs its own test: it would pass the
	// comparison with the size, and position - 1 would then point far outside the list.
	if (!list || position < 1 || size_t(position) > list->size()) {
		first.setCaption("");
		second.setCaption("");
		return;
	}
	// Measured in the plain font of the label's face and size. Two lines show, and a third only
	// tells that the second ends in " ... ".
	gui::Font font;
	font.name = first.font.name;
	font.size = first.font.size;
	const std::string& description = (*list)[size_t(position - 1)];
	const LineList lines = wrapLines(description, description.size(), kDescriptionWidth, font, 3);
	first.setCaption(lines.empty() ? "" : lines[0]);
	// A one-line text empties the second label too, so nothing remains of a longer description
	// shown before.
	if (lines.size() < 2)
		second.setCaption("");
	else if (lines.size() == 2)
		second.setCaption(lines[1]);
	else
		second.setCaption(fitTextToWidth(lines[1] + " ... ", "", kDescriptionWidth, second.font));
}

void TplatformForm::changePlank(int issue, int step) {
	// The buttons hide on another party's page; a click that reaches here anyway changes nothing.
	if (!isCurrentPartyViewed() || issue < 0 || issue >= kNumIssues) return;
	// A step past either end of the scale, such as from 1 to 0, is refused and nothing is redrawn.
	// An accepted one needs refresh before redraw, because the averages and the description follow
	// the position.
	const int position = player->getPresident().getPlatformPosition(issue) + step;
	if (!Player::isValidPlatformPosition(position)) return;
	player->setPlatformPosition(issue, position);
	refresh();
	redraw();
}

// Position 1 is Left, so a step to the left lowers the number.
void TplatformForm::changePlankLeft0Click(int issue) {
	changePlank(issue, -1);
}

void TplatformForm::changePlankRight0Click(int issue) {
	changePlank(issue, 1);
}

// Wraps round: from candidate 0, or a negative index, it goes to the last one. The player must be
// taken again before refresh reads it.
void TplatformForm::previousPlayerImageClick() {
	if (!game) return;
	playerIndex = playerIndex <= 0 ? game->getNumPlayers() - 1 : playerIndex - 1;
	takeViewedPlayer();
	refresh();
	redraw();
}

// Wraps the other way: with 5 candidates, index 4 is followed by 0.
void TplatformForm::nextPlayerImageClick() {
	if (!game) return;
	playerIndex = playerIndex + 1 >= game->getNumPlayers() ? 0 : playerIndex + 1;
	takeViewedPlayer();
	refresh();
	redraw();
}

// The step buttons are hidden or restored first, because the loop that draws them asks isShown.
// Painting then goes from back to front, with the issue icons and scales last so that the row
// backgrounds do not cover them.
void TplatformForm::drawWindow() {
	const bool ownPlatform = isCurrentPartyViewed();
	for (int issue = 0; issue < kNumIssues; ++issue) {
		decreaseButtons[size_t(issue)]->showHint = !ownPlatform;
		increaseButtons[size_t(issue)]->showHint = !ownPlatform;
	}
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawShapes();
	drawImages();
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown()) buttonIconImageList.draw(canvas, iconButtons[i]->left, iconButtons[i]->top, int(i));
	drawHoverImages();
	drawLabels();
	if (const gui::ImageList* icons = mainFormCore().graphics().issueIcons)
		for (int issue = 0; issue < kNumIssues; ++issue)
			icons->draw(canvas, issueIcons[size_t(issue)]->left, issueIcons[size_t(issue)]->top,
			            issue + Game::kNumAttributes);
	// drawPositionScales uses game and player without testing them and marks a regional centre, so
	// it depends on these three conditions.
	if (game && player && game->getCountry().hasRegionalCenters()) drawPositionScales(canvas);
}

// Draws a line between an issue's two step buttons, with a circle at the candidate's position and
// a tick at the region's centre.
void TplatformForm::drawPositionScales(gui::Canvas& canvas) {
	const Country& country = game->getCountry();
	for (int issue = 0; issue < kNumIssues; ++issue) {
		const gui::Placeholder& decrease = *decreaseButtons[size_t(issue)];
		const gui::Placeholder& increase = *increaseButtons[size_t(issue)];
		// In the first column left is 222 + 20 + 4 = 246 and length is 301 - 242 - 8 = 51, which
		// keeps 4 pixels clear of both buttons.
		const int left = decrease.left + decrease.width + 4;
		const int length = increase.left - (decrease.left + decrease.width) - 8;
		const int top = decrease.top;
		// Five positions span four gaps. Integer division makes a gap 51 / 4 = 12 pixels, so
		// position 1 lies at 246, 3 at 270 and 5 at 294, three pixels short of the line's end.
		auto at = [&](int position) { return left + (length / 4) * (position - 1); };
		const int own = at(player->getPresident().getPlatformPosition(issue));
		canvas.pen = gui::Pen{0xFF0000};
		canvas.brush = gui::Brush{gui::kNavy};
		// The box is 9 pixels each way, with the position and the line at top + 7 in its middle.
		canvas.ellipse(own - 4, top + 3, own + 5, top + 12);
		// The tick and the line come after the filled circle, so they stay visible where they
		// cross it.
		const int centre = at(country.getRegionalIssueCenter(regionIndex, issue));
		canvas.moveTo(centre, top + 3);
		canvas.lineTo(centre, top + 11);
		canvas.moveTo(left, top + 7);
		canvas.lineTo(left + length, top + 7);
	}
}
