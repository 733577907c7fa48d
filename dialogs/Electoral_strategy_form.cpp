/*
 * Lets the player choose in which regions one ad runs. FormShow fetches the game, the player and
 * the ad box anew, and the other methods work on these with adIndex, which has to be set before
 * the window shows. A click on an add command passes mayRunAd, lifts a halt, and sends each region
 * with runs left through switchOn; the remove commands go straight to switchOff. Both hand
 * freeCreditMode to the game. Each command that changes something ends in fillRegionList, which
 * rebuilds the lines from the game's state, so the window keeps no copy of where the ad runs.
 */
#include "dialogs/Electoral_strategy_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "platform/Application.h"
#include "platform/Image_list.h"
#include "shell/Campaign_context.h"
#include "shell/Main_graphics.h"
#include "shell/Message_form.h"

#include <iterator>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kPanelColour = 0x400000;
const gui::Font kLabelFont = {"Letter Gothic MT", 8, 0xFFFF80};
constexpr int kNameColumn = 31;
// The two arrays are matched by index: the picture loaded from entry i here is drawn on the
// placeholder named by entry i of kCommandImages. Reorder or extend both together.
const char* const kPictureNames[] = {"add-to-ad", "add-all", "remove-from-ad", "remove-all", "free-credits"};
const char* const kCommandImages[] = {"addToAdImage0", "addAllToAdImage", "removeFromAdImage0", "removeAllImage",
                                      "freeCreditsImage"};

#define SHOWN(name, kind, left, top, width, height, cursor, font, shape, hidden) \
	{name, kind, left, top, width, height, cursor, "", "", font, "", shape, hidden, true}

const gui::PlaceholderEntry kRegionsPlaceholders[] = {
    SHOWN("Shape1", Kind::Shape, 27, 44, 570, 237, 1, {},
          (gui::ShapeSpec{gui::ShapeKind::RoundRect, {kPanelColour}, {gui::kBlue}}), false),
    SHOWN("addToAdImage0", Kind::Image, 65, 52, 137, 23, kClick, {}, {}, true),
    SHOWN("addAllToAdImage", Kind::Image, 65, 76, 137, 23, kClick, {}, {}, true),
    SHOWN("removeFromAdImage0", Kind::Image, 217, 52, 137, 23, kClick, {}, {}, true),
    SHOWN("removeAllImage", Kind::Image, 217, 76, 137, 23, kClick, {}, {}, true),
    SHOWN("freeCreditsImage", Kind::Image, 369, 52, 137, 23, kClick, {}, {}, true),
    SHOWN("checkmarkImage", Kind::Image, 483, 56, 20, 15, 1, {}, {}, true),
    SHOWN("freeCreditsLabel", Kind::Label, 372, 80, 0, 0, 1, kLabelFont, {}, false),
    SHOWN("hintLabel", Kind::Label, 25, 296, 0, 0, 1, kLabelFont, {}, false),
    {"doneImage", Kind::Image, 0, 0, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp", {}, false, true},
};

#undef SHOWN

// Blanks on the left up to width; a longer text stays whole.
std::string padLeft(const std::string& text, size_t width) {
	// Text that is already too long is not cut, so a number of four digits in a column of three
	// pushes the rest of its line to the right.
	return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

} // namespace

TelectoralStrategyForm::TelectoralStrategyForm(CampaignContext& main, gui::Form* owner)
    : SkinnedControlsForm(kWidth, kHeight, owner, false), placeholders(kRegionsPlaceholders),
      Panel1(*this, 49, 110, 526, 148), electoralStrategyRegionsListBox(Panel1, 0, 0, 526, 148),
      mainWindow(main) {
	color = gui::kNavy;
	helpContext = 1000;
	Panel1.setColour(gui::kNavy);
	gui::ListBox& list = electoralStrategyRegionsListBox;
	list.setBorder(false);
	list.setMultiSelect(true);
	list.setColour(gui::kNavy);
	list.setFont({"Lucida Console", 8, 0xFFFF80});
	list.setItemHeight(11);
	setHint("Click a line to select / deselect a region. You can click multiple lines. Press F1 for help.");

	gui::ImageList pictures(137, 23);
	MainGraphics::loadButtonImages(pictures, 137, 23,
	                               std::vector<std::string>(std::begin(kPictureNames), std::end(kPictureNames)),
	                               "electoral-strategy", true, "-on.bmp");
	// Each command gets a bitmap of its own in the panel's colour, with its button drawn over it.
	// This has to come before the tick below, which reads a pixel of the finished free-credits
	// picture.
	for (int i = 0; i < int(std::size(kCommandImages)); ++i) {
		gui::Placeholder& image = at(kCommandImages[i]);
		image.picture = gui::Bitmap(image.width, image.height, kPanelColour);
		pictures.draw(image.picture.canvas(), 0, 0, i);
	}
	gui::Placeholder& credits = at("freeCreditsImage");
	// With the positions in the table, the pixel read for the tick's background is (483 - 369 +
	// 10, 56 - 52 + 1), or (124, 5) in the free-credits picture. Moving either image moves this
	// point, which must stay inside that picture.
	gui::Placeholder& checkmark = at("checkmarkImage");
	// The tick sits on the free-credits picture, in the colour of the picture where it lies.
	checkmark.picture = makeCheckMarkPicture(
	    credits.picture.pixel(checkmark.left - credits.left + checkmark.width / 2, checkmark.top - credits.top + 1));

	at("addToAdImage0").onClick = [this] { addToAdImage0Click(); };
	at("addAllToAdImage").onClick = [this] { addAllToAdImageClick(); };
	at("removeFromAdImage0").onClick = [this] { removeFromAdImage0Click(); };
	at("removeAllImage").onClick = [this] { removeAllImageClick(); };
	at("freeCreditsImage").onClick = [this] { freeCreditsImageClick(); };
	at("doneImage").onClick = [this] { doneImageClick(); };
	attachVisiblePlaceholders(placeholders);
}

// Without a game or a current player, ads stays null and the window is left unfilled; this is why
// the add and remove commands test game and ads before they use them.
void TelectoralStrategyForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &at("doneImage")});
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	ads = player ? &player->getAdBox() : nullptr;
	own = game ? game->getCurrentPlayerIndex() : 0;
	if (!ads) return;
	// In this window showHint is set to true for a picture that has no use at the moment: free
	// credits when none are left, the tick outside free-credit mode, the "all" commands for an ad
	// with distribution 1.
	for (const char* name : {"addToAdImage0", "removeFromAdImage0", "addAllToAdImage", "removeAllImage"})
		at(name).showHint = false;
	at("freeCreditsImage").showHint = creditsLeft() <= 0;
	// An ad with distribution 1 is switched for all regions at once, so the plain add and remove
	// commands do the work of the "all" pair and the selection does not matter.
	if (ads->getAdDistribution(adIndex) == 1) {
		at("addAllToAdImage").showHint = true;
		at("removeAllImage").showHint = true;
		setHint("Click 'Add to Ad' to add all regions, 'Remove from Ad' to remove all regions. Press F1 for help.");
		title = "Select To Run Ad";
	} else {
		title = "Select Regions To Run Ad In";
	}
	setCaption(title);
	// Each show starts in regular mode, whatever the last one ended in. The reset precedes the
	// fill, which sets the tick from it.
	freeCreditMode = 0;
	fillRegionList();
}

void TelectoralStrategyForm::setHint(const std::string& text) {
	gui::Placeholder& hint = at("hintLabel");
	// Back to the full size first, or a short hint would keep the small font that a longer one
	// before it needed.
	hint.setFont(kLabelFont);
	hint.setCaption(text);
	// The free fixed-pitch font runs wider than the one the window was laid out in: the whole hint
	// stays on the window in a smaller size.
	gui::Font font = kLabelFont;
	// The right margin equals the left one: at left 25 the hint may be 635 - 50 = 585 wide. The
	// font goes from 8 down to 5 at the least, and stops there even if the text is still wider.
	while (hint.left + hint.width > kWidth - hint.left && font.size > 5) {
		--font.size;
		hint.setFont(font);
	}
}

double TelectoralStrategyForm::creditsLeft() const {
	// Credits are looked up by the ad's type name, not by the ad itself. ads must not be null
	// here.
	return ads->getAdCreditsLeft(ads->getAdTypeName(adIndex));
}

int TelectoralStrategyForm::getAdPowerIn(int region) const {
	return game->getAdTopicPower(ads->getAdFocus(adIndex), own, ads->getAdTarget(adIndex), region,
	                             ads->getAdPower(adIndex), ads->getAdAttackPowerBonus(adIndex));
}

bool TelectoralStrategyForm::hasRunsLeft(int region) const {
	// A maximum of -1 means no limit. With a maximum of 3, a region where the ad has run 2 turns
	// still qualifies and one with 3 does not.
	const int max = ads->getAdMaxTurnsCanRun(adIndex);
	return max == -1 || ads->getAdTurnsRunIn(adIndex, region) < max;
}

// Builds one line in fixed columns, which line up because the list uses a fixed-pitch font: the
// weight padded to 3, the name brought to exactly 31 characters, then the ad's state.
std::string TelectoralStrategyForm::regionLine(int region) const {
	const Country& country = game->getCountry();
	const std::string regionName = country.getRegionName(region);
	std::string name = regionName;
	const std::string group = game->getMediaGroupName(regionName);
	if (group != regionName) name += " (" + group + ")";
	// A name of 31 characters stays whole; one of 32 or more keeps its first 29 and gets two dots,
	// again 31 in all.
	if (name.size() > kNameColumn)
		name = name.substr(0, kNameColumn - 2) + "..";
	else
		name.resize(kNameColumn, ' ');
	std::string line =
	    " " + padLeft(std::to_string(country.getRegionWeights().getValue(region)), 3) + " " + name + " ";
	if (country.hasRegionalCenters())
		line += " Power: " + std::to_string(getAdPowerIn(region)) + ", ";
	else
		line += "  ";
	line += ads->getAdStatusText(adIndex, region);
	const int runs = ads->getAdTurnsRunIn(adIndex, region);
	const int max = ads->getAdMaxTurnsCanRun(adIndex);
	// The count appears once the ad has run in the region and its turns are limited, for example
	// ", 2/5 turns".
	if (runs > 0 && max != -1) line += ", " + std::to_string(runs) + "/" + std::to_string(max) + " turns";
	if (ads->isAdOnFreeCreditsIn(adIndex, region)) line += " FREE";
	return line;
}

void TelectoralStrategyForm::fillRegionList() {
	if (!game || !ads) return;
	const double credits = creditsLeft();
	at("checkmarkImage").showHint = freeCreditMode != 1;
	if (credits > 0) {
		at("freeCreditsImage").showHint = false;
	} else {
		at("freeCreditsImage").showHint = true;
		at("checkmarkImage").showHint = true;
		// With the credits used up, the mode falls back to regular here, so later clicks no longer
		// ask for free credits.
		freeCreditMode = 0;
	}
	std::vector<std::string> lines;
	// Regions are added in index order, so a line's position is its region number. The add and
	// remove commands rely on this when they read the selection; sorting or filtering the list
	// would make them switch the wrong regions.
	for (int region = 0; region < game->getCountry().getNumRegions(); ++region)
		lines.push_back(regionLine(region));
	electoralStrategyRegionsListBox.clear();
	electoralStrategyRegionsListBox.setItems(lines);
	at("freeCreditsLabel").setCaption(credits > 0 ? "Free Credits Available: " + formatNumber(credits, 2) : "");
	repaint();
}

bool TelectoralStrategyForm::mayRunAd() {
	if (!game->areAdsAllowed()) {
		showMessageForm("Government regulations do not allow ads to be run at this date in the campaign.", this);
		return false;
	}
	// An ad that is not halted passes here without a look at funds or backfiring; those two tests
	// decide whether a halted one may start again.
	if (!ads->isAdHalted(adIndex)) return true;
	if (player->getPresident().getFunds() <= 0) {
		showMessageForm("You don't have enough funds to run this ad.", this);
		return false;
	}
	if (ads->hasAdBackfired(adIndex)) {
		showMessageForm("This ad has backfired, and can't be run.", this);
		return false;
	}
	return true;
}

// The note about power informs but does not stop the switch. toldPower belongs to the caller and
// lasts for one click, so ten weak regions bring up one message; an ad with distribution 1 brings
// up none.
void TelectoralStrategyForm::switchOn(int region, bool& toldPower) {
	if (getAdPowerIn(region) == 0 && ads->getAdDistribution(adIndex) != 1 && !toldPower) {
		showMessageForm("Note: Some regions selected have a Power of 0 for this ad, and will lose as many voters as "
		                "they gain.",
		                this);
		toldPower = true;
	}
	game->setAdRunningInMediaGroup(own, adIndex, region, 1, freeCreditMode);
}

void TelectoralStrategyForm::switchOff(int region) {
	game->setAdRunningInMediaGroup(own, adIndex, region, 0, freeCreditMode);
}

void TelectoralStrategyForm::addToAdImage0Click() {
	if (!game || !ads) return;
	if (ads->getAdDistribution(adIndex) == 1) {
		addAllToAdImageClick();
		return;
	}
	if (!mayRunAd()) return;
	gui::ListBox& list = electoralStrategyRegionsListBox;
	// This test comes before the halt is lifted, so a click with nothing selected leaves a halted
	// ad halted.
	if (list.itemIndex() == -1 || list.selectedCount() == 0) {
		showMessageForm("Select a region from the list first.", this);
		return;
	}
	if (ads->isAdHalted(adIndex)) ads->setAdHalted(adIndex, 0);
	bool toldPower = false;
	for (int region = 0; region < list.count(); ++region) {
		if (!list.selected(region)) continue;
		if (hasRunsLeft(region))
			switchOn(region, toldPower);
		else
			showMessageForm("This ad has been run the maximum number of times for " +
			                    game->getCountry().getRegionName(region) + ", so won't be run there.",
			                this);
	}
	fillRegionList();
}

// Takes every region, whatever is selected, and is also where the plain add command ends up for an
// ad with distribution 1. Unlike that command, it reports exhausted regions in one message for the
// whole click, not one for each region.
void TelectoralStrategyForm::addAllToAdImageClick() {
	if (!game || !ads) return;
	if (!mayRunAd()) return;
	if (ads->isAdHalted(adIndex)) {
		ads->setAdHalted(adIndex, 0);
		showMessageForm("You have set this ad to run again, and it is no longer halted.", this);
	}
	// Decides the wording below: an ad with distribution 1 is spoken of as a whole, any other by
	// its regions.
	const bool wholeCountry = ads->getAdDistribution(adIndex) == 1;
	bool toldPower = false;
	bool toldMaximum = false;
	for (int region = 0; region < game->getCountry().getNumRegions(); ++region) {
		if (hasRunsLeft(region)) {
			switchOn(region, toldPower);
		} else if (!toldMaximum) {
			showMessageForm(wholeCountry ? "This ad has been run the maximum number of times, and so won't be run."
			                             : "This ad has been run the maximum number of times for some of the regions "
			                               "selected, and won't be run there.",
			                this);
			toldMaximum = true;
		}
	}
	fillRegionList();
}

void TelectoralStrategyForm::removeFromAdImage0Click() {
	if (!game || !ads) return;
	gui::ListBox& list = electoralStrategyRegionsListBox;
	// Handled before the selection is tested, since such an ad needs no selected line. Removal
	// does not ask mayRunAd, so an ad can be taken out of regions even while ads are not allowed.
	if (ads->getAdDistribution(adIndex) == 1) {
		removeAllImageClick();
		return;
	}
	if (list.itemIndex() == -1 || list.selectedCount() == 0) {
		showMessageForm("Select a region from the list first.", this);
		return;
	}
	for (int region = 0; region < list.count(); ++region)
		if (list.selected(region)) switchOff(region);
	fillRegionList();
}

void TelectoralStrategyForm::removeAllImageClick() {
	if (!game || !ads) return;
	// Regions where the ad does not run are switched off as well; the halt is left as it is.
	for (int region = 0; region < game->getCountry().getNumRegions(); ++region)
		switchOff(region);
	fillRegionList();
}

void TelectoralStrategyForm::freeCreditsImageClick() {
	freeCreditMode = freeCreditMode == 1 ? 0 : 1;
	if (freeCreditMode == 1)
		showMessageForm("Click the Add/Remove buttons to use free credits in those regions. Click this button again "
		                "to return to regular mode.",
		                this);
	// The refill shows or clears the tick for the new mode, and sets the mode back to 0 if no
	// credits are left.
	fillRegionList();
}

