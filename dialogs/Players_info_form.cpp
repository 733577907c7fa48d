/*
 * Draws an information window for one party at a time and lets the party whose turn it is page
 * through the others, open a platform, create or cancel spies and offer or leave a coalition. A
 * static table fixes the place and look of the window's elements; the constructor sorts them into
 * draw lists and attaches the click handlers. FormShow picks the game and the viewing party, and
 * fillPlayer then turns the model into captions, colours and visibility for drawWindow to paint.
 * The handlers share shownPlayer and scrollOffset, and those that change the page or the model
 * finish with refill, which repeats the fill before redrawing. Setting showHint to true takes an
 * element off the page.
 */
#include "dialogs/Players_info_form.h"

#include "campaign/Party_goal.h"
#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "dialogs/Platform_form.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

#include <deque>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kOrange = 0xFF962D;
constexpr gui::Colour kGrey = 0x808080;
const gui::Font kWhiteFont = {"Arial", 8, gui::kWhite};
const gui::Font kTableFont = {"Arial", 8, kOrange};
// The frame of the relations table is built from filled rectangles two pixels thick, with the pen
// cleared so that no outline widens them.
const gui::ShapeSpec kTableLine = {gui::ShapeKind::Rectangle, {gui::kNavy}, {0, gui::PenStyle::Clear}};
// The leader's name and regions end where the attribute column begins.
constexpr int kAttributeColumnLeft = 197;
// fillPlayer compares the whole currency symbol with this single byte, so a symbol spelled with
// other bytes counts as not being the euro.
const char* const kEuro = "\x80";
// The two position arrays and kCellNames belong together: row and cell index them in both the
// table builder and the constructor. Row 1, cell 2 is relationDescription_TL_1 at left 504, top
// 298. kRelationRows must not exceed the number of tops here.
const int kRowTops[] = {282, 298, 314, 330};
const int kColumnLefts[] = {448, 480, 504, 582};
const char* const kCellNames[] = {"relationPartyAbbrev_TL_", "relationValue_TL_", "relationDescription_TL_",
                                  "relationCoalition_TL_"};

// Icons get no hint or cursor from the table; setHints adds the hints later by name.
#define ICON(name, left, top) {name, Kind::Button, left, top, 32, 32}
// The zero width and height are only starting values: code that centres or right-aligns a label
// reads its width after setCaption.
#define WHITE(name, left, top) {name, Kind::Label, left, top, 0, 0, 1, "", "", kWhiteFont}

std::vector<gui::PlaceholderEntry> makePlayersInfoPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The table keeps bare character pointers, so each generated string must stay where it is. A
	// deque does not move its elements when it grows at the end; a vector would, and the pointers
	// to short strings stored inside the objects would dangle.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name                kind         left top width height cursor hint
	    {"backgroundImage", Kind::Image, 28, 40, 0, 0},
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"partyImage", Kind::Image, 63, 115, 51, 51},
	    {"candidateImage", Kind::Image, 62, 198, 75, 87},
	    {"checkmarkImage", Kind::Image, 0, 0, 20, 15},
	    {"platformButton", Kind::Button, 62, 355, 32, 32, kClick, "Click to view this player's platform."},
	    ICON("leadershipButton", 216, 120),
	    ICON("integrityButton", 216, 156),
	    ICON("experienceButton", 216, 192),
	    ICON("issueFamiliarityButton", 216, 228),
	    ICON("charismaButton", 376, 120),
	    ICON("staminaButton", 376, 156),
	    ICON("debatingSkillsButton", 376, 192),
	    ICON("fundsButton", 216, 280),
	    ICON("howEstablishedPartyButton", 216, 318),
	    ICON("fundsEuroButton", 216, 280),
	    ICON("staminaGermanButton", 376, 156),
	    {"previousPlayerButton", Kind::Button, 481, 59, 40, 20, kClick, "Previous player."},
	    {"nextPlayerButton", Kind::Button, 529, 59, 40, 20, kClick, "Next player."},
	    {"createSpyButton", Kind::Button, 62, 436, 125, 32, kClick,
	     "Create a spy to infiltrate this opponent's headquarters. Spies give you information and help spinning, "
	     "but can be caught."},
	    {"offerCoalitionButton", Kind::Button, 450, 357, 125, 32, kClick,
	     "Click to offer a formal coalition or break the formal coalition you are currently in with this player."},
	    {"upButton", Kind::Button, 420, 282, 24, 14, kClick},
	    {"downButton", Kind::Button, 420, 330, 24, 14, kClick},
	    {"backShape0", Kind::Shape, 91, 296, 65, 12, 1, "", "", {}, "", {gui::ShapeKind::Rectangle, {0xFF0000}, {0xFF8000}}},
	    {"frontShape0", Kind::Shape, 92, 297, 2, 11, 1, "", "", {}, "",
	     {gui::ShapeKind::Rectangle, {gui::kNavy}, {0, gui::PenStyle::Clear}}},
	    {"partyRelationsTopShape", Kind::Shape, 416, 261, 177, 2, 1, "", "", {}, "", kTableLine},
	    {"partyRelationsMiddleShape", Kind::Shape, 416, 278, 177, 2, 1, "", "", {}, "", kTableLine},
	    {"partyRelationsBottomShape", Kind::Shape, 416, 348, 177, 2, 1, "", "", {}, "", kTableLine},
	    {"partyRelationsLeftShape", Kind::Shape, 416, 261, 2, 89, 1, "", "", {}, "", kTableLine},
	    WHITE("partyNameLabel", 62, 63),
	    WHITE("incumbentPartyLabel", 62, 95),
	    WHITE("nameLabel", 62, 177),
	    WHITE("epTitleLabel", 62, 295),
	    {"energyLabel", Kind::Label, 92, 296, 0, 0, 1, "", "", {"Arial", 7, 0xFFFF80}},
	    WHITE("wherePresidentLabel", 62, 314),
	    WHITE("presidentHomeRegionLabel", 62, 330),
	    WHITE("platformLabel", 102, 360),
	    WHITE("humanComputerLabel", 460, 100),
	    WHITE("leadershipLabel", 256, 128),
	    WHITE("integrityLabel", 256, 164),
	    WHITE("experienceLabel", 256, 200),
	    WHITE("issueFamiliarityLabel", 256, 236),
	    WHITE("charismaLabel", 416, 128),
	    WHITE("staminaLabel", 416, 164),
	    WHITE("debatingLabel", 416, 200),
	    WHITE("frenchDebateBonusLabel", 416, 208),
	    WHITE("fundsLabel", 256, 288),
	    WHITE("howEstablishedPartyLabel", 256, 326),
	    WHITE("helpLabel", 0, 0),
	    {"partyRelationsTitle_TL", Kind::Label, 416, 263, 0, 0, 1, "", "", kTableFont},
	    WHITE("partyGoalLabel", 62, 79),
	    WHITE("offerCoalitionLabel", 0, 361),
	    WHITE("spyLabel0", 206, 429),
	    WHITE("spyLabel1", 206, 445),
	    WHITE("spyLabel2", 206, 461),
	};
	for (int row = 0; row < TplayersInfoForm::kRelationRows; ++row)
		for (int cell = 0; cell < 4; ++cell)
			table.push_back({name(kCellNames[cell] + std::to_string(row)), Kind::Label, kColumnLefts[cell],
			                 kRowTops[row], 0, 0, 1, "", "", kTableFont});
	return table;
}

#undef ICON
#undef WHITE

// The table is built once, on the first call, and shared by every later form. The name store
// inside the builder finishes construction before this table does, so it is also destroyed after
// it and the pointers hold to the end.
const std::vector<gui::PlaceholderEntry>& playersInfoPlaceholders() {
	static const std::vector<gui::PlaceholderEntry> table = makePlayersInfoPlaceholders();
	return table;
}

// The position in this list is the picture's index in buttonIconImageList: the platform icon is
// added first, then the attribute icons. Inserting or reordering a name here without changing the
// image list shifts the icons drawn from that point on.
const char* const kIconButtons[] = {"platformButton",        "leadershipButton",  "integrityButton",
                                    "experienceButton",      "issueFamiliarityButton", "charismaButton",
                                    "staminaButton",         "debatingSkillsButton",   "fundsButton",
                                    "howEstablishedPartyButton", "fundsEuroButton",     "staminaGermanButton"};

// The goal line, the coalition line and the relation cells are added to the draw list separately
// in the constructor, and the spy lines stay out of it because they are drawn under a condition.
const char* const kDrawnLabels[] = {
    "partyNameLabel",        "incumbentPartyLabel",    "nameLabel",          "epTitleLabel",
    "energyLabel",           "wherePresidentLabel",    "presidentHomeRegionLabel", "platformLabel",
    "humanComputerLabel",    "leadershipLabel",        "integrityLabel",     "experienceLabel",
    "issueFamiliarityLabel", "charismaLabel",          "staminaLabel",       "debatingLabel",
    "frenchDebateBonusLabel", "fundsLabel",            "howEstablishedPartyLabel", "helpLabel",
    "partyRelationsTitle_TL"};

// Used for computer players only; a level outside 0 to 2 yields "Unknown" and does not fail.
std::string computerLevelName(int level) {
	switch (level) {
	case 0: return "Easy";
	case 1: return "Medium";
	case 2: return "Hard";
	default: return "Unknown";
	}
}

} // namespace

// Members are initialised in the order the class declares them, so placeholders must be declared
// ahead of the references bound to its entries here.
TplayersInfoForm::TplayersInfoForm(CampaignContext& main)
    : OwnerDrawnForm(kWidth, kHeight, &main.window()), placeholders(std::span(playersInfoPlaceholders())),
      backgroundImage(placeholders["backgroundImage"]), doneImage(placeholders["doneImage"]),
      partyImage(placeholders["partyImage"]), candidateImage(placeholders["candidateImage"]),
      checkmarkImage(placeholders["checkmarkImage"]), platformButton(placeholders["platformButton"]),
      previousPlayerButton(placeholders["previousPlayerButton"]),
      nextPlayerButton(placeholders["nextPlayerButton"]), createSpyButton(placeholders["createSpyButton"]),
      offerCoalitionButton(placeholders["offerCoalitionButton"]), upButton(placeholders["upButton"]),
      downButton(placeholders["downButton"]), frontShape0(placeholders["frontShape0"]),
      offerCoalitionLabel(placeholders["offerCoalitionLabel"]), mainWindow(main) {
	color = gui::kBlack;
	helpContext = 1800;
	setCaption("Player Info");
	helpLabel = &placeholders["helpLabel"];
	// The names are in the same order as the buttons list filled further down; keep the two in
	// step.
	loadButtons({"left-arrow", "right-arrow", "create-spy", "coalition", "up-arrow", "down-arrow"}, "players-info",
	            125, 32);
	// The platform icon has to go in before the attribute icons, since drawWindow draws the first
	// entry of kIconButtons with index 0.
	buttonIconImageList.addMasked(makePlatformIconPicture(), gui::kWhite);
	MainGraphics::loadAttributeIcons(buttonIconImageList);
	checkmarkImage.picture = makeCheckMarkPicture();
	label("platformLabel").setCaption("Platform");
	label("partyRelationsTitle_TL").setCaption("Party Relations");
	setHints();
	// Both stamina icons sit at 376, 156, so just one of them may be visible; this pair of
	// settings keeps the plain one.
	placeholders["staminaButton"].showHint = false;
	placeholders["staminaGermanButton"].showHint = true;

	images = {&backgroundImage, &doneImage, &partyImage, &candidateImage};
	for (const char* icon : kIconButtons)
		iconButtons.push_back(&placeholders[icon]);
	buttons = {&previousPlayerButton, &nextPlayerButton, &createSpyButton, &offerCoalitionButton, &upButton, &downButton};
	// Shapes are painted in this order, so the energy bar's back must precede its front or it
	// would cover the bar.
	for (const char* shape : {"backShape0", "frontShape0", "partyRelationsTopShape", "partyRelationsMiddleShape",
	                          "partyRelationsBottomShape", "partyRelationsLeftShape"})
		shapes.push_back(&placeholders[shape]);
	for (const char* name : kDrawnLabels)
		labels.push_back(&label(name));
	for (int row = 0; row < kRelationRows; ++row)
		for (int cell = 0; cell < 4; ++cell) {
			// The same cell is kept twice: by row and column for fillRelations to write to, and in
			// labels for drawing.
			gui::Placeholder* placeholder = &label(kCellNames[cell] + std::to_string(row));
			relationCells[size_t(row)][size_t(cell)] = placeholder;
			labels.push_back(placeholder);
		}
	labels.push_back(&label("partyGoalLabel"));
	labels.push_back(&offerCoalitionLabel);
	// These lines are not added to labels; drawWindow paints them itself, and only on another
	// party's page.
	for (int line = 0; line < kSpyLines; ++line)
		spyLabels[size_t(line)] = &label("spyLabel" + std::to_string(line));
	makeHoverStates();

	gui::Placeholder& title = label("partyRelationsTitle_TL");
	const gui::Placeholder& middle = placeholders["partyRelationsMiddleShape"];
	// Centres the title over the table's middle line, three pixels to the right. It needs the
	// caption set above, because the width depends on it: a title 80 wide gets 416 + 88 - 40 + 3 =
	// 467.
	title.left = middle.left + middle.width / 2 - title.width / 2 + 3;

	// The handlers capture this form's address, so a copied or moved form would leave them acting
	// on the old one.
	doneImage.onClick = [this] { doneImageClick(); };
	platformButton.onClick = [this] { platformButtonClick(); };
	previousPlayerButton.onClick = [this] { previousPlayerButtonClick(); };
	nextPlayerButton.onClick = [this] { nextPlayerButtonClick(); };
	createSpyButton.onClick = [this] { createSpyButtonClick(); };
	offerCoalitionButton.onClick = [this] { offerCoalitionButtonClick(); };
	upButton.onClick = [this] { upButtonClick(); };
	downButton.onClick = [this] { downButtonClick(); };
}

// The three icons for funds and the German stamina icon have no entry here, and platformButton
// carries its hint in the table.
void TplayersInfoForm::setHints() {
	const std::pair<const char*, const char*> hints[] = {
	    {"leadershipButton",
	     "Leadership affects how many Command Points you have, and how people perceive your leadership."},
	    {"integrityButton", "Integrity affects how people perceive your integrity."},
	    {"experienceButton", "Experience affects how people perceive your experience."},
	    {"issueFamiliarityButton",
	     "Issue Familiarity affects Interviews, Debates, and how people perceive your issue familiarity."},
	    {"charismaButton", "Charisma affects Debates, Ads, and Fundraising."},
	    {"staminaButton", "Stamina affects how many Energy Points your candidate gets per turn."},
	    {"debatingSkillsButton", "Debating affects Debates."},
	    {"howEstablishedPartyButton", "Determines how effective your activities in general are during the campaign."},
	};
	for (const auto& [name, hint] : hints)
		placeholders[name].hint = hint;
}

// Each showing starts afresh on the page of the party whose turn it is, with the relations
// scrolled to the top. Without a game the viewer is null, fillPlayer returns at once and the frame
// is still drawn.
void TplayersInfoForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage, .helpLabel = helpLabel});
	scrollOffset = 0;
	game = mainWindow.getGame();
	shownPlayer = game ? game->getCurrentPlayerIndex() : 0;
	viewer = game ? game->getCurrentPlayer() : nullptr;
	loadBackground();
	fillPlayer();
	resetHoverStates();
	drawWindow();
}

void TplayersInfoForm::loadBackground() {
	// The file name is appended directly, so the folder string must already end in a separator.
	const std::string path = mainWindow.backgroundGraphicsFolder + "players-info.bmp";
	try {
		backgroundImage.picture = gui::Bitmap::fromFile(path);
	} catch (const FileError& error) {
		// Without its picture the window still shows every party and takes every order.
		backgroundImage.picture = gui::Bitmap();
		showMessageForm(error.what(), this);
	}
	// The table gives the background no size, so it is taken from the picture after loading; this
	// also replaces the size left from an earlier showing when loading fails.
	backgroundImage.width = backgroundImage.picture.width();
	backgroundImage.height = backgroundImage.picture.height();
}

// The room runs from the name label to the attribute column less a margin of three: 197 - 62 - 3 =
// 132 pixels. Longer text is shortened with two dots, so it does not run under the icons.
std::string TplayersInfoForm::fitToNameWidth(const std::string& text) const {
	const gui::Placeholder& name = placeholders["nameLabel"];
	return fitTextToWidth(text, "..", kAttributeColumnLeft - name.left - 3, name.font);
}

// Rewrites every part of the page that depends on the shown party, the scroll position or the
// viewer. When there is no game, no viewer or no valid party it leaves the previous contents as
// they are.
void TplayersInfoForm::fillPlayer() {
	if (!game || !viewer || !game->isValidPlayer(shownPlayer)) return;
	const Player& shown = *game->getPlayer(shownPlayer);
	const President& leader = shown.getPresident();
	const int players = game->getNumPlayers();
	const bool ownPage = shownPlayer == game->getCurrentPlayerIndex();

	// The arrows appear only where there is something to scroll to. With four rows and six
	// parties, offset 0 shows just the down arrow and offset 4 just the up arrow.
	upButton.showHint = scrollOffset == 0;
	downButton.showHint = !(scrollOffset + kRelationRows < players);
	// The two funds icons share one position, so exactly one is hidden according to the currency.
	const bool euro = game->getCurrencySymbol() == kEuro;
	placeholders["fundsEuroButton"].showHint = !euro;
	placeholders["fundsButton"].showHint = euro;

	label("nameLabel").setCaption(
	    fitToNameWidth(leader.getTitle() + " " + leader.getFirstName() + " " + leader.getLastName()));

	const gui::Placeholder& back = placeholders["backShape0"];
	const int energy = leader.getEnergy();
	// The colour changes between 49 and 50: an energy of 50 still gets navy.
	frontShape0.shape.brush.colour = energy > 49 ? gui::kNavy : gui::Colour(0x0000FF);
	// back refers to this same shape, so its width must be set before the bar is measured against
	// it.
	placeholders["backShape0"].width = 65;
	setBarWidth(frontShape0, back, 100, energy);
	gui::Placeholder& energyLabel = label("energyLabel");
	energyLabel.setCaption(std::to_string(energy) + "/100");
	// The text is centred on the filled part of the bar, which needs both the new bar width and
	// the new caption.
	energyLabel.left = frontShape0.left + frontShape0.width / 2 - energyLabel.width / 2;
	// On a short bar centring would push the text out to the left, so it is held two pixels inside
	// the bar's left edge. With the bar at 92 and 10 wide, a text 30 wide would start at 82 and is
	// moved to 94.
	if (frontShape0.left + 1 >= energyLabel.left) energyLabel.left = frontShape0.left + 2;
	label("epTitleLabel").setCaption("EPs:");

	const Country& country = game->getCountry();
	label("wherePresidentLabel").setCaption(fitToNameWidth("Where: " + country.getRegionName(leader.getCurrentRegion())));
	label("presidentHomeRegionLabel")
	    .setCaption(fitToNameWidth("Home: " + country.getRegionName(leader.getHomeRegion())));
	label("partyNameLabel").setCaption(leader.getPartyName());
	label("incumbentPartyLabel").setCaption(shown.incumbent ? "(Incumbent Party)" : "(Not Incumbent Party)");
	gui::Placeholder& humanComputer = label("humanComputerLabel");
	humanComputer.setCaption(shown.computer ? "Computer - " + computerLevelName(game->getDifficulty()) : "Human");
	// Keeps the right edge at 560 whatever the length of the text, so the caption has to be set
	// first.
	humanComputer.left = 560 - humanComputer.width;

	fillAttributes(shown);
	label("fundsLabel").setCaption("Current funds: " + game->getCurrencySymbol() + " " + formatThousands(leader.getFunds()));
	label("howEstablishedPartyLabel").setCaption("How Established Party: " + std::to_string(shown.howEstablished));
	// A party without goals gets an empty caption, which also clears the sentence of the party
	// shown before.
	label("partyGoalLabel")
	    .setCaption(shown.partyGoals ? "Party goal for this election: " +
	                                       partyGoalSentence(PartyGoal::fromLines(*shown.partyGoals))
	                                 : "");
	fillSpies();
	fillRelations();

	offerCoalitionLabel.setCaption(viewer->getChangeInCoalition_AS(shownPlayer));
	// The line ends nine pixels before the button, at 441 for a button at 450, so its start
	// depends on the caption just set.
	offerCoalitionLabel.left = offerCoalitionButton.left - offerCoalitionLabel.width - 9;
	// drawWindow reads this tag to decide on the check mark. It reflects an existing partnership,
	// not an offer still pending.
	offerCoalitionButton.tag = viewer->isCoalitionPartner(shownPlayer) ? 1 : 0;
	fillPictures();

	// A party cannot spy on itself; createSpyButtonClick repeats that test for itself.
	createSpyButton.showHint = ownPage || !game->areSpiesEnabled();
	const bool noCoalitions = ownPage || !game->areCoalitionOffersAllowed();
	offerCoalitionButton.showHint = noCoalitions;
	offerCoalitionLabel.showHint = noCoalitions;
}

void TplayersInfoForm::fillAttributes(const Player& shown) {
	const President& leader = shown.getPresident();
	label("leadershipLabel").setCaption("Leadership: " + std::to_string(leader.getLeadership()));
	label("integrityLabel").setCaption("Integrity: " + std::to_string(leader.getIntegrity()));
	label("experienceLabel").setCaption("Experience: " + std::to_string(leader.getExperience()));
	// Issue familiarity and debating are open on the viewer's own page or with at least one spy in
	// place at the shown party. Otherwise the text says that a spy is needed, or just "unknown"
	// when the game has spies switched off and that advice would be useless.
	const bool known =
	    shownPlayer == game->getCurrentPlayerIndex() || viewer->getSpies().getNumSpiesInPlace(shownPlayer) >= 1;
	gui::Placeholder& familiarity = label("issueFamiliarityLabel");
	gui::Placeholder& debating = label("debatingLabel");
	if (known) {
		familiarity.setCaption("Issue Familiarity: " + std::to_string(leader.getIssueFamiliarity(0)) + ", " +
		                       std::to_string(leader.getIssueFamiliarityProgress()) + "/100");
		debating.setCaption("Debating Skill: " + std::to_string(leader.getDebating()) + ", " +
		                    std::to_string(leader.getDebatingProgress()) + "/100");
	} else if (game->areSpiesEnabled()) {
		familiarity.setCaption("Issue Familiarity: (need a spy)");
		debating.setCaption("Debating Skill: (need a spy)");
	} else {
		familiarity.setCaption("Issue Familiarity: unknown");
		debating.setCaption("Debating Skill: unknown");
	}
	label("charismaLabel").setCaption("Charisma: " + std::to_string(leader.getCharisma()));
	label("staminaLabel").setCaption("Stamina: " + std::to_string(leader.getStamina()));
	gui::Placeholder& french = label("frenchDebateBonusLabel");
	// The French bonus matters only when the debate languages differ. The debating line then moves
	// up to make room: with the icon at 192 it sits at 192 above the bonus line at 208, and
	// without a bonus it sits at 200.
	if (Game::hasDifferentEntries(game->getDebateLanguages())) {
		french.setCaption("(French bonus: " + formatSignedChange(leader.getFrenchDebateBonus(), false, "") + ")");
		debating.top = placeholders["debatingSkillsButton"].top;
	} else {
		french.setCaption("");
		debating.top = placeholders["debatingSkillsButton"].top + 8;
	}
}

void TplayersInfoForm::fillSpies() {
	// Cleared first because the loop writes only as many lines as there are matching spies.
	for (gui::Placeholder* line : spyLabels)
		line->setCaption("");
	const SpiesBox& spies = viewer->getSpies();
	const std::string& currency = game->getCurrencySymbol();
	size_t line = 0;
	// line advances only for spies on the shown party, so their texts fill the labels from the top
	// without gaps. Spies beyond the number of labels are not listed.
	for (int spy = 0; spy < spies.getNumSpies() && line < spyLabels.size(); ++spy) {
		if (spies.getSpyTarget(spy) != shownPlayer) continue;
		const std::string cost = currency + " " + formatThousands(spies.getSpyCost(spy)) + "/turn";
		spyLabels[line++]->setCaption(
		    spies.isSpyBeingCreated(spy)
		        ? "Spy: " + std::to_string(spies.getSpyInfiltrationChance(spy)) + "% chance of infiltration, " + cost
		        : "Spy: " + cost + ", " + "1" + "% chance caught per turn");
	}
}

// Lists the parties from scrollOffset on, with the shown party's relation to each of them; the
// values come from the shown party, not from the viewer.
void TplayersInfoForm::fillRelations() {
	// A last page with fewer parties than rows leaves the loop early, so old text must be gone
	// beforehand. With six parties and offset 4, only the first two rows are filled.
	for (auto& row : relationCells)
		for (gui::Placeholder* cell : row)
			cell->setCaption("");
	const Player& shown = *game->getPlayer(shownPlayer);
	for (int row = 0; row < kRelationRows; ++row) {
		const int party = scrollOffset + row;
		if (party >= game->getNumPlayers()) break;
		auto& cells = relationCells[size_t(row)];
		const Player& other = *game->getPlayer(party);
		cells[0]->setCaption(other.abbreviation);
		// A party has no relation to itself, so its row keeps only a grey abbreviation.
		if (party == shownPlayer) {
			cells[0]->font.colour = kGrey;
			continue;
		}
		// The colour must be set again on every fill, since this cell may have been grey for
		// another page.
		cells[0]->font.colour = other.mainColour;
		cells[1]->setCaption(std::to_string(shown.getRelations(party)));
		cells[2]->setCaption(joinText({"(", shown.getRelationsText(party), ")"}));
		cells[3]->setCaption(shown.getCoalitionMarker(party));
	}
}

void TplayersInfoForm::fillPictures() {
	gui::Bitmap portrait(candidateImage.width, candidateImage.height);
	game->drawPlayerGraphicSimple(1, shownPlayer, portrait, 0, 0, false);
	candidateImage.picture = portrait;
	constexpr int kPartyPicture = 3;
	// The party picture is drawn at the size of its icon cell and then stretched to the 51 by 51
	// image. The minimum of 1 keeps the bitmap from having a zero or negative side.
	gui::Bitmap cell(std::max(1, game->getIconCellWidth(kPartyPicture)), std::max(1, game->getIconCellHeight(kPartyPicture)));
	game->drawPlayerGraphicSimple(kPartyPicture, shownPlayer, cell, 0, 0, false);
	stretchBitmap(cell, partyImage.width, partyImage.height);
	partyImage.picture = cell;
}

// The scroll position is kept, so paging between parties leaves the same rows of the table in
// view.
void TplayersInfoForm::refill() {
	fillPlayer();
	redraw();
}

void TplayersInfoForm::previousPlayerButtonClick() {
	if (!game) return;
	// Paging wraps around: with five parties, going back from 0 leads to 4, and
	// nextPlayerButtonClick leads from 4 to 0.
	shownPlayer = shownPlayer <= 0 ? game->getNumPlayers() - 1 : shownPlayer - 1;
	refill();
}

void TplayersInfoForm::nextPlayerButtonClick() {
	if (!game) return;
	shownPlayer = shownPlayer + 1 >= game->getNumPlayers() ? 0 : shownPlayer + 1;
	refill();
}

void TplayersInfoForm::upButtonClick() {
	// Stops at 0, so the table cannot start before the first party.
	scrollOffset = std::max(0, scrollOffset - kRelationRows);
	refill();
}

void TplayersInfoForm::downButtonClick() {
	// The upper bound is kept elsewhere: fillPlayer hides the button once the last party is in
	// view, and fillRelations stops at the number of parties.
	scrollOffset += kRelationRows;
	refill();
}

void TplayersInfoForm::platformButtonClick() {
	if (!game) return;
	TplatformForm platform(mainWindow, this);
	// Party and region have to be set before showModal, because the platform form takes them up
	// when it is shown.
	platform.playerIndex = shownPlayer;
	platform.regionIndex = mainWindow.selectedRegion;
	platform.showModal();
	gui::processPendingEvents();
}

// One button serves two purposes: while a spy against this party is being created it offers to
// cancel that, otherwise it adds a new one up to the limit per target.
void TplayersInfoForm::createSpyButtonClick() {
	if (!game || !viewer || shownPlayer == game->getCurrentPlayerIndex()) return;
	SpiesBox& spies = viewer->getSpies();
	if (spies.isCreatingSpyOn(shownPlayer)) {
		// The spy is looked up again after the question, so removeSpy gets the index that is valid
		// at that moment.
		if (askYesNo("Are you sure you want to cancel spy creation?", this))
			spies.removeSpy(spies.findSpyBeingCreated(shownPlayer));
	} else if (spies.getNumSpiesOnTarget(shownPlayer) < SpiesBox::kMaxSpiesPerTarget) {
		playSound("sounds/scandal.wav", gui::kSoundAsync, mainFormCore().soundOn);
		spies.addSpy(shownPlayer);
	} else {
		showMessageForm("You cannot create any more spies for this player.", this);
	}
	refill();
}

void TplayersInfoForm::offerCoalitionButtonClick() {
	// The button hides on the own page and where the scenario allows no offers; a click that
	// reaches here anyway must not make the party court itself or charge for nothing.
	if (!game || !viewer || shownPlayer == game->getCurrentPlayerIndex() || !game->areCoalitionOffersAllowed())
		return;
	const int players = game->getNumPlayers();
	const Player& shown = *game->getPlayer(shownPlayer);
	const std::string party = shown.getPresident().getPartyName();
	// 1 is a pending offer, -1 a pending withdrawal and 0 no move. Both pending cases are handled
	// before the CP check, so a move can be taken back even with no points left.
	const int move = viewer->getChangeInCoalition(shownPlayer);
	const bool partner = viewer->isCoalitionPartner(shownPlayer);
	HQ& hq = viewer->getHQ();
	std::string question;
	if (move == 1) {
		question = "Remove offer of formal coalition with the " + party + " party?";
	} else if (move == -1) {
		// The 2 CPs named in the messages are plain text while the charge uses kCoalitionCP, so a
		// change to the constant must be carried into the texts.
		question = "Remove motion to withdraw from formal coalition with the " + party + " party?";
	} else if (hq.getAffordableCP(kCoalitionCP, false) == 0) {
		showMessageForm("Not enough CPs available! You need 2 CPs to offer or withdraw from a coalition.", this);
		// Being a partner is tested before the refusals below; otherwise the viewer's own
		// coalition would block leaving it.
		return;
	} else if (partner) {
		question = "Withdraw from formal coalition with the " + party + " party? (Costs 2 CPs.)";
	} else {
		// Only a new offer gets here. Both sides must be free of coalitions and of other offers,
		// the viewer being checked first, and the first obstacle found is the one reported.
		std::string refusal;
		if (viewer->isInCoalition(players))
			refusal = "You are already in another coalition. Withdraw from your other coalition first.";
		else if (viewer->isMakingCoalitionOffer(players))
			refusal = "You are already making another coalition offer. Withdraw your other coalition offer first.";
		else if (shown.isInCoalition(players))
			refusal = "This party is already in another coalition. Try another party that isn't in a coalition.";
		else if (shown.isMakingCoalitionOffer(players))
			refusal = "This party is currently in coalition talks with another party. Try a different party.";
		if (!refusal.empty()) {
			showMessageForm(refusal, this);
			return;
		}
		question = "Offer formal coalition with the " + party + " party? (Costs 2 CPs.)";
	}
	if (askYesNo(question, this)) {
		// Answering no changes nothing. A new move spends the points and marks them as charged
		// today, and that mark later decides on the refund, so the two must be set together.
		if (move == 0) {
			hq.spendCP(kCoalitionCP);
			viewer->setCoalitionMoveChargedToday(shownPlayer, true);
			// The sign follows the partnership: an existing partner gets -1 to withdraw, another
			// party 1 to offer.
			viewer->setChangeInCoalition(shownPlayer, partner ? -1 : 1);
		} else {
			// Only points charged today come back; a move carried over from an earlier day was
			// not charged again that night.
			if (viewer->isCoalitionMoveChargedToday(shownPlayer)) hq.refundCP(kCoalitionCP);
			viewer->setCoalitionMoveChargedToday(shownPlayer, false);
			viewer->setChangeInCoalition(shownPlayer, 0);
		}
	}
	refill();
}

// Paints from back to front: the frame and pictures first, then icons and shapes, and the texts
// over them. It reads only what fillPlayer prepared, so changes to the model show up after a
// refill.
void TplayersInfoForm::drawWindow() {
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawImages();
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown()) buttonIconImageList.draw(canvas, iconButtons[i]->left, iconButtons[i]->top, int(i));
	for (const gui::Placeholder* shape : shapes)
		drawShape(canvas, *shape);
	drawButtons();
	drawLabels();
	// The viewer's own page has no spy lines, since spies are always set on other parties.
	if (game && shownPlayer != game->getCurrentPlayerIndex())
		for (const gui::Placeholder* line : spyLabels)
			line->draw(canvas);
	// Drawn last so that it lies on top of the button, near its right edge. A picture 20 wide
	// would start at 450 + 125 - 20 - 1 = 554; white is the key colour and is left out.
	if (offerCoalitionButton.tag == 1)
		canvas.drawKeyed(offerCoalitionButton.left + offerCoalitionButton.width - checkmarkImage.picture.width() - 1,
		                 offerCoalitionButton.top + 4, checkmarkImage.picture, gui::kWhite);
}
