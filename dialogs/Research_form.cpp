/*
 * The window reads the party's research afresh and keeps only a small map of its own, rowScandals,
 * from screen rows to positions in the research list. FormShow fetches the game and party,
 * fillWindow turns the research into captions and fills the map, and drawForm paints icons from
 * that map. The click handlers therefore change the research first, then call fillWindow, then
 * redraw; drawing without refilling would pair old rows with new data.
 */
#include "dialogs/Research_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "dialogs/Select_focus_form.h"
#include "engine/Game.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
const gui::Font kTextFont = {"Arial", 8, 0xFFFF80};
// The brush is clear because drawForm paints the frames after the background, which must stay
// visible inside them.
const gui::ShapeSpec kFrame = {
    gui::ShapeKind::Rectangle, {gui::kWhite, gui::BrushStyle::Clear}, {gui::kBlue}};

// The caption "Label" is a filler: the constructor or fillWindow replaces it on every label before
// the window is drawn.
#define LABEL(name, left, top)                                                                               \
	{ name, Kind::Label, left, top, 0, 0, 1, "", "Label", kTextFont }
#define PLACE(name, left, top)                                                                               \
	{ name, Kind::Image, left, top, 32, 32 }
// The row number goes into both the name and the tag; the click handler reads the tag to learn
// which row was pressed.
#define LEAK(row, top)                                                                                       \
	{ "leakButton" #row, Kind::Button, 488, top, 110, 23, kClick, "", "", {}, "", {}, false, false, row }
// Rows are 36 pixels apart (156, 192, 228), which leaves a small gap between the 32-pixel icons.
// The release text sits 16 pixels under the first line.
#define SCANDAL_ROW(row, top)                                                                                \
	LABEL("scandalWhoIssueLabel" #row, 136, top), LABEL("scandalDamageLabel" #row, 344, top),                \
	    LABEL("scandalReleaseLabel" #row, 136, top + 16), PLACE("issueImage" #row, 48, top),                 \
	    PLACE("playerImage" #row, 88, top)

// The constructor finds these entries by name for each row up to kScandalRows, so another row
// needs a LEAK and a SCANDAL_ROW entry here as well as a larger constant.
const gui::PlaceholderEntry kResearchPlaceholders[] = {
    // name                    kind          left top  width height cursor
    {"backgroundImage", Kind::Image, 23, 40, 0, 0},
    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    PLACE("cpImage", 209, 80),
    PLACE("insightScandalImage", 48, 80),
    {"beginResearchButton", Kind::Button, 88, 84, 110, 23, kClick},
    LEAK(0, 160),
    LEAK(1, 196),
    LEAK(2, 232),
    {"beginShape", Kind::Shape, 42, 72, 592, 49, 1, "", "", {}, "", kFrame},
    {"scandalsShape", Kind::Shape, 42, 148, 592, 121, 1, "", "", {}, "", kFrame},
    PLACE("issueButton", 313, 80),
    PLACE("playerButton", 353, 80),
    LABEL("researchLabel", 51, 49),
    LABEL("issueWhoResearchingLabel", 393, 81),
    LABEL("chanceResearchLabel", 393, 97),
    LABEL("CPLabel", 247, 89),
    LABEL("scandalsLabel", 51, 129),
    SCANDAL_ROW(0, 156),
    SCANDAL_ROW(1, 192),
    SCANDAL_ROW(2, 228),
};

#undef LABEL
#undef PLACE
#undef LEAK
#undef SCANDAL_ROW

} // namespace

TresearchForm::TresearchForm(CampaignContext& main)
    : OwnerDrawnForm(676, 320, &main.window()), placeholders(kResearchPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), doneImage(placeholders["doneImage"]),
      cpImage(placeholders["cpImage"]), insightScandalImage(placeholders["insightScandalImage"]),
      beginResearchButton(placeholders["beginResearchButton"]), researchLabel(placeholders["researchLabel"]),
      issueWhoResearchingLabel(placeholders["issueWhoResearchingLabel"]),
      chanceResearchLabel(placeholders["chanceResearchLabel"]), CPLabel(placeholders["CPLabel"]),
      scandalsLabel(placeholders["scandalsLabel"]), mainWindow(main) {
	color = 0x400000;
	helpContext = 2100;
	setCaption("Research");
	scandalsLabel.setCaption("Scandals");
	cpImage.picture = makeBadgePicture(0x00C0FF, "CP");
	insightScandalImage.picture = makeMagnifierPicture();
	// An array of zeros would point every row at the first research entry, so the map is filled
	// with -1, the mark of an empty row.
	rowScandals.fill(-1);

	// The issue and player places are left out of this list on purpose: they hold no picture of
	// their own and only give drawForm the positions for its icons.
	images = {&backgroundImage, &doneImage, &cpImage, &insightScandalImage};
	buttons = {&beginResearchButton};
	for (int row = 0; row < kScandalRows; ++row) {
		const std::string n = std::to_string(row);
		gui::Placeholder& leak = placeholders["leakButton" + n];
		leakButtons[size_t(row)] = &leak;
		buttons.push_back(&leak);
		// The captured placeholder belongs to this form's own table, so the reference lasts as
		// long as the handler does.
		leak.onClick = [this, &leak] { scandalReleaseLabel0Click(leak.tag); };
		whoIssueLabels[size_t(row)] = &placeholders["scandalWhoIssueLabel" + n];
		damageLabels[size_t(row)] = &placeholders["scandalDamageLabel" + n];
		releaseLabels[size_t(row)] = &placeholders["scandalReleaseLabel" + n];
	}
	shapes = {&placeholders["beginShape"], &placeholders["scandalsShape"]};
	labels = {&researchLabel, &issueWhoResearchingLabel, &chanceResearchLabel, &CPLabel, &scandalsLabel};
	for (int row = 0; row < kScandalRows; ++row) {
		labels.push_back(whoIssueLabels[size_t(row)]);
		labels.push_back(damageLabels[size_t(row)]);
		labels.push_back(releaseLabels[size_t(row)]);
	}
	// The names follow the order of the buttons list: the research button first, then one leak
	// button per row.
	loadButtons({"research", "leak", "leak", "leak"}, "research", 110, 23);
	makeHoverStates();

	beginResearchButton.onClick = [this] { beginResearchButtonClick(); };
	doneImage.onClick = [this] { doneImageClick(); };
}

void TresearchForm::FormShow() {
	mainFormCore().graphics().startWindow(
	    *this, {.doneImage = &doneImage,
	            .backgroundImage = &backgroundImage,
	            .backgroundFile = mainWindow.backgroundGraphicsFolder + "research.bmp"});
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	// The rows must be filled before drawForm, which reads rowScandals.
	fillWindow();
	resetHoverStates();
	drawForm();
}

// Everything is cleared first, so a missing party, a stopped project or a shorter list of scandals
// leaves no old text, leak button or map entry behind.
void TresearchForm::fillWindow() {
	for (gui::Placeholder* label :
	     {&researchLabel, &issueWhoResearchingLabel, &chanceResearchLabel, &CPLabel})
		label->setCaption("");
	for (int row = 0; row < kScandalRows; ++row) {
		whoIssueLabels[size_t(row)]->setCaption("");
		damageLabels[size_t(row)]->setCaption("");
		releaseLabels[size_t(row)]->setCaption("");
		leakButtons[size_t(row)]->showHint = true;
		rowScandals[size_t(row)] = -1;
	}
	if (!game || !player) return;
	const Research& research = player->getResearch();
	if (research.isResearching()) {
		const int topic = research.getIssueBeingResearched();
		const int target = research.getWhoBeingResearched();
		researchLabel.setCaption(topic >= Research::kFirstIssueTopic ? "Researching ... Insight"
		                                                             : "Researching ... Scandal");
		std::string about = game->getIssueName(topic);
		// An insight has no target and is stored with -1, so its line shows the issue alone, while
		// a scandal adds the target leader's last name.
		if (target != -1 && game->isValidPlayer(target))
			about += "/" + game->getPlayer(target)->getPresident().getLastName();
		issueWhoResearchingLabel.setCaption(about);
		chanceResearchLabel.setCaption(std::to_string(research.getChanceBeingResearched()) +
		                               "% chance of completion");
		CPLabel.setCaption(std::to_string(research.getCPPerTurn()) + " CP/turn");
	}

	// The rows list the found scandals in the order the leak toggle counts them, and no more of
	// them than there are rows: a fourth one waits until a row is free.
	int row = 0;
	// Only finished scandals that were not cancelled take a row, and row moves on only for those.
	// With an insight at 0, scandals at 1 and 3 and unfinished work at 2, the map becomes 1, 3,
	// -1.
	for (int i = 0; i < research.getNumBreakthroughs() && row < kScandalRows; ++i) {
		if (research.isBeingResearched(i) || !research.isScandal(i) || research.isCancelled(i)) continue;
		gui::Placeholder& who = *whoIssueLabels[size_t(row)];
		gui::Placeholder& damage = *damageLabels[size_t(row)];
		gui::Placeholder& leak = *leakButtons[size_t(row)];
		// The text may fill the gap up to the damage column less 5 pixels: 344 - 136 - 5 = 203.
		// Longer text is cut and ends in two dots.
		who.setCaption(fitTextToWidth(game->getIssueTargetLabel(research.getWho(i), research.getIssue(i)),
		                              "..", damage.left - who.left - 5, who.font));
		damage.setCaption(fitTextToWidth("Damage: " + research.getScandalDamageString(i), "..",
		                                 leak.left - who.left - 5, damage.font));
		// The use value counts only when the scandal is marked as used; otherwise the row reads
		// "Not used" whatever value is stored.
		const bool used = research.isUsed(i) != 0;
		releaseLabels[size_t(row)]->setCaption(used && research.getUseValue(i) == 0   ? "Leaking"
		                                       : used && research.getUseValue(i) == 1 ? "Used by ad"
		                                                                              : "Not used");
		leak.showHint = false;
		rowScandals[size_t(row)] = i;
		++row;
	}
}

// One button serves both actions, chosen by whether a project is running. The window is refilled
// even after a cancelled or refused action, which then shows the same state again.
void TresearchForm::beginResearchButtonClick() {
	if (!game || !player) return;
	if (player->getResearch().isResearching())
		stopResearch();
	else
		startResearch();
	fillWindow();
	redraw();
}

void TresearchForm::stopResearch() {
	if (!askYesNo("Are you sure you want to stop this research and start researching something else?", this))
		return;
	player->stopResearch();
}

// The chooser opens on topic 0 with the party itself as target. For a scandal topic it moves that
// target to another party, so the value read back may differ from the one passed in.
void TresearchForm::startResearch() {
	const int own = game->getCurrentPlayerIndex();
	int topic = 0;
	int target = own;
	{
		// The inner block destroys the chooser as soon as its choice has been copied out, before
		// any later message or sound.
		TselectFocusForm chooser(*game, this);
		chooser.setup(0, own, "Select Research Focus", TselectFocusForm::kModeResearch, true);
		if (chooser.showModal() == TselectFocusForm::kResultCancelled) return;
		topic = chooser.focus;
		target = chooser.target;
	}
	HQ& hq = player->getHQ();
	Research& research = player->getResearch();
	// The point is tested before the project is created, so a party without one leaves its
	// research untouched.
	if (hq.getAffordableCP(1, false) == 0) {
		showMessageForm("Not enough CPs to do research.", this);
		return;
	}
	const bool insight = topic >= Research::kFirstIssueTopic;
	// Insights are started with target -1, which fillWindow and drawForm later read as "no other
	// party".
	research.startResearch(topic, insight ? -1 : target);
	// Only a project that started costs its day's point.
	if (!research.isResearching()) return;
	hq.spendCP(research.getCPPerTurn(), false);
	playSound(insight ? "sounds/insight.wav" : "sounds/scandal.wav", gui::kSoundAsync,
	          mainFormCore().soundOn);
}

// The map is used only to reject empty rows. The toggle receives the row itself, not the list
// position: with a map of 1, 3, -1, a click on the second row passes 1 and not 3. The filter in
// fillWindow must therefore stay in step with the way the toggle counts.
void TresearchForm::scandalReleaseLabel0Click(int row) {
	if (!player || row < 0 || row >= kScandalRows || rowScandals[size_t(row)] == -1) return;
	player->getResearch().toggleScandalLeak(row, 0);
	fillWindow();
	redraw();
}

void TresearchForm::drawForm() {
	// The point badge and the magnifier belong to the running project, so they are hidden when
	// there is none or no party.
	const bool researching = player && player->getResearch().isResearching();
	cpImage.showHint = !researching;
	insightScandalImage.showHint = !researching;
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	drawDialogImages(canvas, images, {&backgroundImage, &doneImage});
	drawShapes();
	drawButtons();
	drawLabels();
	if (!game || !player) return;
	const gui::ImageList* issueIcons = mainFormCore().graphics().issueIcons;
	const Research& research = player->getResearch();
	auto drawTopicAndParty = [&](int topic, int party, const gui::Placeholder& topicPlace,
	                             const gui::Placeholder& partyPlace) {
		// Without an icon list the topic picture is skipped, but the party is still drawn.
		if (issueIcons) issueIcons->draw(canvas, topicPlace.left, topicPlace.top, topic);
		if (game->isValidPlayer(party))
			game->drawPlayerGraphicSimple(2, party, backBufferBitmap(), partyPlace.left, partyPlace.top,
			                              false);
	};
	if (researching) {
		const int target = research.getWhoBeingResearched();
		// An insight has no target, so the researching party's own picture stands beside the
		// issue.
		drawTopicAndParty(research.getIssueBeingResearched(),
		                  target == -1 ? game->getCurrentPlayerIndex() : target, placeholders["issueButton"],
		                  placeholders["playerButton"]);
	}
	for (int row = 0; row < kScandalRows; ++row) {
		// The position comes from the last fillWindow, which is why each change to the research
		// has to be followed by a refill.
		const int i = rowScandals[size_t(row)];
		if (i == -1) continue;
		const std::string n = std::to_string(row);
		drawTopicAndParty(research.getIssue(i), research.getWho(i), placeholders["issueImage" + n],
		                  placeholders["playerImage" + n]);
	}
}
