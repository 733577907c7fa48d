/*
 * Lets the player start, alter, finish and delete the current party's ads and open the region
 * window for a made one. FormShow takes the game, player and ad box from the main window; the
 * commands then change the box and call refresh, which rewrites the captions and repaints. Ads are
 * addressed by their index in the box: a row stands for firstRow plus its own number, and the ad
 * in production has no row. infoSelection decides what the right-hand panel holds. Setting a
 * placeholder's showHint to true keeps it off the window.
 */
#include "dialogs/Advertising_form.h"

#include "campaign/Ad_types.h"
#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "dialogs/Electoral_strategy_form.h"
#include "dialogs/Select_focus_form.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Services.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

#include <deque>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
// Qualities are 0, 1 and 2, the values changeBudgetButtonClick steps through; a new ad starts at
// this one.
constexpr int kHighQuality = 2;
const gui::Font kNewAdFont = {"MS Sans Serif", 8, 0x40FF00};
const gui::Font kRowFont = {"MS Sans Serif", 8, 0xFFFF80};
const gui::ShapeSpec kFrame = {gui::ShapeKind::Rectangle, {gui::kNavy, gui::BrushStyle::Clear}, {gui::kBlue}};
// The first line of each row's labels, and of its frame; the rows are not evenly spaced.
const int kRowLineTops[] = {197, 257, 315, 375};
// A row's frame begins five or six pixels above its first text line, 192 against 197 and 251
// against 257, so the four tables of tops have to be moved together.
const int kRowFrameTops[] = {192, 251, 310, 369};
const int kRowButtonTops[] = {196, 256, 314, 374};
const int kRowIconTops[] = {213, 273, 331, 391};
// Right edge of Shape5, its left plus its width. updateNewAdPanel cuts the subject text here, so a
// change to that frame in the table needs the same change in this sum.
constexpr int kNewAdLabelRight = 34 + 495;

// Stems that row() completes with the row number, as in powerLabel2. The constructor uses the list
// to have the labels drawn and updateRows uses it to clear them, so a new row label belongs here
// as well as in the placeholder table.
const char* const kRowLabelNames[] = {"intensityLabel", "powerLabel", "broadcastBudgetLabel",
                                      "issuePersonLabel", "adStatusLabel", "adType"};
const char* const kInfoLabelNames[] = {"adInfoProductionCostLabel",
                                       "adInfoRunningCostPerPersonLabel",
                                       "adInfoPowerSelectedPerRunningCostLabel",
                                       "adInfoPowerPerRunningCostLabel",
                                       "adInfoTurnsToStartLabel",
                                       "adInfoTurnsToStopLabel"};

std::vector<gui::PlaceholderEntry> makeAdvertisingPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// A deque leaves its elements where they are when it grows at the end, so the pointers handed
	// out stay valid. In a vector, growth would move the strings and leave earlier names dangling.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name                 kind          left top  width height cursor hint
	    {"doneImage", Kind::Image, 0, 0, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"backgroundImage", Kind::Image, 24, 40, 745, 395},
	    {"newAdIconImage", Kind::Image, 48, 80, 32, 32},
	    {"newAdIssueImage", Kind::Image, 48, 118, 32, 32},
	    {"newAdPlayerImage", Kind::Image, 88, 118, 32, 32},
	    {"Shape5", Kind::Shape, 34, 48, 495, 141, 1, "", "", {}, "", kFrame},
	    {"viewAdsShape", Kind::Shape, 714, 176, 45, 16, 1, "", "", {}, "", kFrame},
	    {"newAdButton", Kind::Button, 88, 53, 137, 23, kClick, "Create an ad or delete the ad being created."},
	    {"changeAdTypeButton", Kind::Button, 248, 53, 137, 23, kClick, "Change the ad being made to another ad type.",
	     "", {}, "", {}, true},
	    {"changeBudgetButton", Kind::Button, 248, 84, 137, 23, kClick,
	     "Change the budget of the ad, affects quality and time to make."},
	    {"createNowButton", Kind::Button, 248, 152, 137, 23, kClick, "Immediately create this ad."},
	    {"adUpButton", Kind::Button, 716, 180, 20, 10, kClick, "View previous group of ads."},
	    {"adDownButton", Kind::Button, 739, 180, 20, 10, kClick, "View next group of ads."},
	    {"productionBudgetLabel0", Kind::Label, 88, 90, 0, 0, 1, "", "Budget", kNewAdFont},
	    {"newIssuePersonLabel", Kind::Label, 128, 126, 0, 0, 1, "", "Issue", kNewAdFont},
	    {"daysToMakeLabel0", Kind::Label, 48, 154, 0, 0, 1, "", "Days", kNewAdFont},
	    {"chanceSuccessfulLabel", Kind::Label, 48, 170, 0, 0, 1, "", "Chance", kNewAdFont},
	    {"adProducingTypeLabel", Kind::Label, 400, 58, 0, 0, 1, "", "Type", kNewAdFont},
	    {"numAdsCanCreateNowLabel", Kind::Label, 542, 58, 0, 0, 1, "", "", kNewAdFont},
	    {"adInfoLabel", Kind::Label, 542, 58, 0, 0, 1, "", "", kRowFont, "", {}, true},
	    {"adBlurbLabel", Kind::Label, 543, 77, 208, 100, 1, "", "", {"Arial", 8, 0xFFFF80}},
	    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"MS Sans Serif", 8, gui::kYellow}},
	};
	for (int i = 0; i < 6; ++i)
		table.push_back({kInfoLabelNames[i], Kind::Label, 542, 82 + 16 * i, 0, 0, 1, "", "", kRowFont, "", {}, true});
	for (int row = 0; row < TadvertisingForm::kRows; ++row) {
		const std::string n = std::to_string(row);
		const int line = kRowLineTops[row];
		const int buttonTop = kRowButtonTops[row];
		const int iconTop = kRowIconTops[row];
		table.push_back({name("adShape" + n), Kind::Shape, 34, kRowFrameTops[row], 725, 57, 1, "", "", {}, "", kFrame});
		table.push_back({name("runHaltButton" + n), Kind::Button, 664, buttonTop, 85, 23, kClick, "", "", {}, "", {},
		                 true, false, row});
		// The last value is the button's tag, the row number that the click handlers read back.
		// The true ahead of it starts the button hidden; drawForm shows it once the row has an ad.
		table.push_back({name("whereButton" + n), Kind::Button, 86, buttonTop, 85, 23, kClick,
		                 "Set where the ad is running.", "", {}, "", {}, true, false, row});
		table.push_back({name("deleteButton" + n), Kind::Button, 664, buttonTop + 24, 85, 23, kClick, "Delete ad.", "",
		                 {}, "", {}, true, false, row});
		table.push_back({name("adInfoButton" + n), Kind::Button, 86, buttonTop + 24, 85, 23, kClick, "", "", {}, "",
		                 {}, true, false, row});
		table.push_back({name("adImage" + n), Kind::Image, 44, iconTop - 9, 32, 32, 1, "", "", {}, "", {}, true});
		table.push_back({name("issueImage" + n), Kind::Image, 364, iconTop, 32, 32, 1, "", "", {}, "", {}, true});
		table.push_back({name("personImage" + n), Kind::Image, 404, iconTop, 32, 32, 1, "", "", {}, "", {}, true});
		table.push_back({name("broadcastBudgetLabel" + n), Kind::Label, 180, line, 0, 0, 1, "", "", kRowFont});
		table.push_back({name("intensityLabel" + n), Kind::Label, 180, line + 16, 0, 0, 1, "", "", kRowFont});
		table.push_back({name("adStatusLabel" + n), Kind::Label, 180, line + 32, 0, 0, 1, "", "", kRowFont});
		table.push_back({name("powerLabel" + n), Kind::Label, 276, line + 16, 0, 0, 1, "", "", kRowFont});
		table.push_back({name("issuePersonLabel" + n), Kind::Label, 372, line, 0, 0, 1, "", "", kRowFont});
		table.push_back({name("adType" + n), Kind::Label, 460, line + 16, 0, 0, 1, "", "", kRowFont});
	}
	return table;
}

// Built on first use and shared by later windows, so the stored names do not pile up each time a
// window is made.
const std::vector<gui::PlaceholderEntry>& advertisingPlaceholders() {
	static const std::vector<gui::PlaceholderEntry> table = makeAdvertisingPlaceholders();
	return table;
}

// Whole tenths as "12.3".
std::string tenthsText(int tenths) {
	// Meant for values of zero or more: 45 gives "4.5" and 7 gives "0.7".
	return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace

// Fills the drawing lists, loads the button pictures and binds the clicks. No game data is read
// here; that waits for FormShow, so one window can serve whichever game and party are current when
// it opens.
TadvertisingForm::TadvertisingForm(CampaignContext& main)
    : OwnerDrawnForm(kWidth, kHeight, &main.window()), placeholders(std::span(advertisingPlaceholders())),
      mainWindow(main) {
	color = 0x400000;
	helpContext = 600;
	setCaption("Advertisements");
	helpLabel = &at("helpLabel");
	at("newAdIconImage").picture = makeAdIconPicture();
	at("adInfoLabel").setCaption("Ad Info");

	images = {&at("doneImage"), &at("backgroundImage"), &at("newAdIconImage")};
	// The rows' issue pictures and ad icons are left out of this list because drawForm paints them
	// itself, from the issue icons and from the one shared ad picture.
	for (int i = 0; i < kRows; ++i)
		images.push_back(&row("personImage", i));
	for (int i = 0; i < kRows; ++i)
		shapes.push_back(&row("adShape", i));
	shapes.push_back(&at("Shape5"));
	shapes.push_back(&at("viewAdsShape"));
	// The order matches the picture names further down: two buttons, three per row, four more,
	// then one per row, 22 in all. A button added to one list needs its picture at the same place
	// in the other.
	buttons = {&at("newAdButton"), &at("changeBudgetButton")};
	for (int i = 0; i < kRows; ++i)
		for (const char* name : {"runHaltButton", "whereButton", "deleteButton"})
			buttons.push_back(&row(name, i));
	for (const char* name : {"changeAdTypeButton", "adUpButton", "adDownButton", "createNowButton"})
		buttons.push_back(&at(name));
	for (int i = 0; i < kRows; ++i)
		buttons.push_back(&row("adInfoButton", i));
	for (const char* name :
	     {"productionBudgetLabel0", "newIssuePersonLabel", "daysToMakeLabel0", "chanceSuccessfulLabel",
	      "adProducingTypeLabel"})
		labels.push_back(&at(name));
	for (int i = 0; i < kRows; ++i)
		for (const char* name : kRowLabelNames)
			labels.push_back(&row(name, i));
	labels.push_back(helpLabel);
	labels.push_back(&at("numAdsCanCreateNowLabel"));
	labels.push_back(&at("adInfoLabel"));
	for (const char* name : kInfoLabelNames)
		labels.push_back(&at(name));

	std::vector<std::string> pictures = {"toggle-ad", "change-budget"};
	for (int i = 0; i < kRows; ++i)
		pictures.insert(pictures.end(), {"run-halt", "where", "delete"});
	pictures.insert(pictures.end(), {"change-type", "up-arrow", "down-arrow", "create-now"});
	for (int i = 0; i < kRows; ++i)
		pictures.push_back("ad-info");
	loadButtons(pictures, "advertising", 137, 23);
	makeHoverStates();

	at("doneImage").onClick = [this] { doneImageClick(); };
	at("newAdButton").onClick = [this] { newAdButtonClick(); };
	at("changeBudgetButton").onClick = [this] { changeBudgetButtonClick(); };
	at("changeAdTypeButton").onClick = [this] { changeAdTypeButtonClick(); };
	at("createNowButton").onClick = [this] { createNowButtonClick(); };
	at("adUpButton").onClick = [this] { adUpButtonClick(); };
	at("adDownButton").onClick = [this] { adDownButtonClick(); };
	for (int i = 0; i < kRows; ++i) {
		// The lambda copies i because the loop variable is gone by the time of a click. The tag it
		// looks up was set to the same number in the placeholder table.
		row("whereButton", i).onClick = [this, i] { whereAdBroadcastLabel0Click(row("whereButton", i).tag); };
		row("deleteButton", i).onClick = [this, i] { deleteLabel0Click(row("deleteButton", i).tag); };
		row("adInfoButton", i).onClick = [this, i] { showAdInfo(row("adInfoButton", i).tag); };
	}
}

// Reads everything afresh, since the game or the current party may differ from the last show.
// Without a game or a player, ads ends up null, which is what the other methods test before they
// touch the box.
void TadvertisingForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &at("doneImage"), .helpLabel = helpLabel});
	firstRow = 0;
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	ads = player ? &player->getAdBox() : nullptr;
	own = game ? game->getCurrentPlayerIndex() : 0;
	// Without its background the window still serves: the ads are what matters.
	at("backgroundImage").picture = loadPictureOrBlank(mainWindow.backgroundGraphicsFolder + "ads.bmp");
	infoSelection = kNoInfo;
	// Captions must be ready before drawForm, which paints what the labels hold at that moment.
	updateLabels();
	resetHoverStates();
	drawForm();
}

// Commands that change the box or the selection end here. Captions come first; the repaint then
// lets drawForm work out which buttons and pictures are to be seen.
void TadvertisingForm::refresh() {
	updateLabels();
	redraw();
}

// Also gives -1 when there is no ad box, so callers need just the sign and no null test of their
// own.
int TadvertisingForm::adInProduction() const {
	return ads && ads->isMakingAd() ? ads->getNumAdMaking() : -1;
}

// False past the end of the box and for the ad being made. The loops over rows stop at the first
// row that fails, so they count on the ad in production being the last in the box: with five ads
// and index 4 in production, rows 0 to 3 show.
bool TadvertisingForm::isRowShown(int row) const {
	if (!ads) return false;
	const int ad = firstRow + row;
	return ad < ads->getNumAds() && ad != adInProduction();
}

// An index of zero or more means ads is set, and ads is set just when there is a game, so game
// needs no test here. Beyond that, today must be the start date and the party must have allowance
// left for this ad's type.
bool TadvertisingForm::canCreateNow() const {
	const int making = adInProduction();
	return making >= 0 && game->getToday() == game->getStartDate() &&
	       game->getNumAdsAllowed(own, ads->getAdTypeName(making)) > 0;
}

std::string TadvertisingForm::subjectText(int ad) const {
	const int target = ads->getAdTarget(ad);
	const int topic = ads->getAdFocus(ad);
	std::string text = game->getIssueTargetLabel(target, topic);
	// The mark needs both halves to agree: the topic is in the party's theme, and the theme aims
	// that topic at the same target as the ad. The right topic about another person gets no mark.
	const Theme& theme = player->getTheme();
	if (theme.isIssueInTheme(topic) && theme.getWhoForIssue(topic) == target) text += " - In Theme";
	return text;
}

int TadvertisingForm::getAveragePowerTenths(int ad) const {
	if (!game || !ads) return 0;
	const Country& country = game->getCountry();
	double weights = 0;
	double sum = 0;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		// Regions where the ad is not running count neither in the sum nor in the weights. An ad
		// that runs nowhere therefore ends with no weight and returns 0, which updateRows shows as
		// "---".
		if (!ads->isAdRunningIn(ad, region)) continue;
		const int weight = country.getRegionWeights().getValue(region);
		weights += weight;
		sum += double(game->getAdTopicPower(ads->getAdFocus(ad), own, ads->getAdTarget(ad), region, ads->getAdPower(ad),
		                                    ads->getAdAttackPowerBonus(ad))) *
		       weight;
	}
	// Regions of no weight carry no voters: the ad reaches no one there.
	if (weights <= 0) return 0;
	// Scaled by ten before the fraction is cut, to keep one decimal. Powers 4 and 6 in regions of
	// weight 3 and 1 give 18 / 4 = 4.5, returned as 45.
	return int(sum / weights * 10);
}

// With regional centers this is the weighted average brought back from tenths, so 45 becomes 4.5;
// otherwise the power is asked for region 0 alone. The caller must know that game and ads are set.
double TadvertisingForm::shownPower(int ad) const {
	if (game->getCountry().hasRegionalCenters()) return getAveragePowerTenths(ad) / 10.0;
	return game->getAdTopicPower(ads->getAdFocus(ad), own, ads->getAdTarget(ad), 0, ads->getAdPower(ad),
	                             ads->getAdAttackPowerBonus(ad));
}

// The order matters at the end: updateNewAdPanel may write the allowance text, and updateAdInfo
// clears it again when Ad Info takes over that part of the window.
void TadvertisingForm::updateLabels() {
	if (!game || !ads) return;
	updateScrollButtons();
	updateNewAdPanel();
	updateRows();
	updateAdInfo();
}

// Pages are counted over made ads, so the one in production is taken off. With five made ads the
// down arrow shows at firstRow 0, as 4 is less than 5, and is hidden at firstRow 4, where the up
// arrow shows. When both are hidden their frame goes too.
void TadvertisingForm::updateScrollButtons() {
	const int made = ads->getNumAds() - (ads->isMakingAd() ? 1 : 0);
	at("adUpButton").showHint = firstRow == 0;
	at("adDownButton").showHint = firstRow + kRows >= made;
	at("viewAdsShape").showHint = at("adUpButton").showHint && at("adDownButton").showHint;
}

// Covers the ad in production and the allowance for making it at once. With nothing in production
// the figures are blanked and the method ends before it would use the index -1.
void TadvertisingForm::updateNewAdPanel() {
	const int making = adInProduction();
	gui::Placeholder& allowance = at("numAdsCanCreateNowLabel");
	if (canCreateNow()) {
		at("createNowButton").showHint = false;
		allowance.setCaption("Number of this type of ad can create now: " +
		                     std::to_string(game->getNumAdsAllowed(own, ads->getAdTypeName(making))));
	} else {
		at("createNowButton").showHint = true;
		allowance.setCaption("");
	}
	const char* const figures[] = {"newIssuePersonLabel", "daysToMakeLabel0", "productionBudgetLabel0",
	                               "chanceSuccessfulLabel", "adProducingTypeLabel"};
	if (making < 0) {
		for (const char* name : figures)
			at(name).setCaption("");
		return;
	}
	std::string subject = subjectText(making);
	// An ad aimed at anyone but the party itself counts as an attack, so its power bonus and its
	// chance of backfiring are added to the subject.
	if (ads->getAdTarget(making) != own)
		subject += ", +" + std::to_string(ads->getAdAttackPowerBonus(making)) + " Power (Attack)" + ", Backfire " +
		           std::to_string(ads->getAdBackfireChance(making)) + "%";
	gui::Placeholder& subjectLabel = at("newIssuePersonLabel");
	// The label starts at 128 and the frame ends at 529, which leaves 401 pixels; longer text is
	// cut and ends in "..".
	subjectLabel.setCaption(fitTextToWidth(subject, "..", kNewAdLabelRight - subjectLabel.left, subjectLabel.font));
	at("daysToMakeLabel0")
	    .setCaption(canCreateNow() ? "" : "Days to make: " + std::to_string(ads->getAdDaysToMake(making)));
	at("productionBudgetLabel0")
	    .setCaption("Production budget: " + game->getCurrencySymbol() + " " +
	                formatThousands(ads->getAdProductionBudget(making)));
	at("chanceSuccessfulLabel")
	    .setCaption("Chance highly successful: " + std::to_string(ads->getAdChanceHighlySuccessful(making)) + "%");
	at("adProducingTypeLabel")
	    .setCaption(game->getAdTypes().getNumAdTypes() > 1 ? ads->getAdTypeName(making) : "");
}

void TadvertisingForm::updateRows() {
	// Cleared for the whole page first, because the loop below ends at the first row without an ad
	// and would leave old text in the rows after it.
	for (int i = 0; i < kRows; ++i)
		for (const char* name : kRowLabelNames)
			row(name, i).setCaption("");
	const bool severalTypes = game->getAdTypes().getNumAdTypes() > 1;
	const std::string& currency = game->getCurrencySymbol();
	for (int i = 0; i < kRows && isRowShown(i); ++i) {
		const int ad = firstRow + i;
		row("issuePersonLabel", i)
		    .setCaption(subjectText(ad) + (severalTypes ? " - " + ads->getAdTypeName(ad) : std::string()));
		if (game->getCountry().hasRegionalCenters()) {
			const int tenths = getAveragePowerTenths(ad);
			row("powerLabel", i).setCaption("Ave. Power: " + (tenths == 0 ? std::string("---") : tenthsText(tenths)));
		} else {
			row("powerLabel", i).setCaption("Power: " + std::to_string(int(shownPower(ad))));
		}
		// Whether the ad was produced at all is tested first; the degree of success is looked at
		// only for one that was.
		row("intensityLabel", i)
		    .setCaption(!ads->isAdProduced(ad)          ? "Backfired"
		                : ads->isAdHighlySuccessful(ad) ? "Highly Successful"
		                                                : "Successful");
		row("broadcastBudgetLabel", i)
		    .setCaption("Broadcast budget: " + currency + " " + formatThousands(ads->getAdDailyCost(ad)) + " / day");
		row("adStatusLabel", i).setCaption(ads->isAdHalted(ad) ? "Status: Halted" : "");
	}
}

void TadvertisingForm::updateAdInfo() {
	const bool shown = infoSelection >= 0;
	at("adInfoLabel").showHint = !shown;
	for (const char* name : kInfoLabelNames)
		at(name).showHint = !shown;
	if (!shown) return;
	// The selection is a row number, not an ad index, so it holds only while firstRow stays put
	// and no ad above it is deleted. The commands that page or delete reset it for that reason.
	const int ad = firstRow + infoSelection;
	const std::string& currency = game->getCurrencySymbol();
	// This label and adInfoLabel share the position 542, 58, so the allowance text has to go
	// before "Ad Info" can be read.
	at("numAdsCanCreateNowLabel").setCaption("");
	at("adInfoProductionCostLabel")
	    .setCaption("Production cost: " + currency + " " + formatThousands(ads->getAdProductionBudget(ad)));
	const double costPerPerson = ads->getAdCostPerPerson(ad);
	at("adInfoRunningCostPerPersonLabel")
	    .setCaption("Running cost (" + currency + "/person): " + currency + " " + formatNumber(costPerPerson, 3));
	std::string ratio;
	const double power = shownPower(ad);
	// A cost of zero is caught before the division and shown as "und"; no power shows as "---".
	// Otherwise larger ratios lose their decimals: power 6 at 0.5 per person gives 12 with none,
	// and power 3 at 0.8 gives 3.75 with two.
	if (costPerPerson == 0)
		ratio = "und";
	else if (power == 0)
		ratio = "---";
	else {
		const double q = power / costPerPerson;
		ratio = formatNumber(q, q >= 10 ? 0 : 2);
	}
	at("adInfoPowerSelectedPerRunningCostLabel").setCaption("Power Ratio (Power/" + currency + "/person): " + ratio);
	at("adInfoPowerPerRunningCostLabel").setCaption("");
	const int start = ads->getAdTurnsToStart(ad);
	const int stop = ads->getAdTurnsToCancel(ad);
	at("adInfoTurnsToStartLabel").setCaption(start > 0 ? "Turns to Start: " + std::to_string(start) : "");
	at("adInfoTurnsToStopLabel").setCaption(stop > 0 ? "Turns to Stop: " + std::to_string(stop) : "");
}

// Sets the visibility that depends on the ads, then paints the frame, images, shapes, buttons and
// labels, and last the pictures that come from the game. Visibility is settled first because the
// drawing steps go by it.
void TadvertisingForm::drawForm() {
	const int making = adInProduction();
	const bool panel = making >= 0;
	for (const char* name : {"newAdIconImage", "newAdPlayerImage", "newAdIssueImage", "changeBudgetButton"})
		at(name).showHint = !panel;
	if (!panel) {
		at("changeAdTypeButton").showHint = true;
	} else if (ads->isAdStarted(making)) {
		// Once production has started, the type and the budget are fixed, so both buttons go. The
		// budget button was switched on by the loop above and has to be switched off again here.
		at("changeAdTypeButton").showHint = true;
		at("changeBudgetButton").showHint = true;
	} else if (game->getAdTypes().getNumAdTypes() > 1) {
		at("changeAdTypeButton").showHint = false;
	}
	for (int i = 0; i < kRows; ++i) {
		const bool shown = isRowShown(i);
		for (const char* name : {"deleteButton", "adImage", "issueImage", "personImage", "whereButton", "adInfoButton"})
			row(name, i).showHint = !shown;
		// Kept hidden for every row, with or without an ad; a halted ad is told by its status
		// label instead.
		row("runHaltButton", i).showHint = true;
	}

	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	// The ad icon is drawn on white, which its places key out; the other pictures are whole.
	const gui::Placeholder& newAdIcon = at("newAdIconImage");
	for (const gui::Placeholder* image : images)
		if (image->isShown() && image != &newAdIcon) image->draw(canvas);
	if (newAdIcon.isShown()) canvas.drawKeyed(newAdIcon.left, newAdIcon.top, newAdIcon.picture, gui::kWhite);
	drawShapes();
	drawButtons();
	drawLabels();
	if (!game || !ads) return;
	if (panel) drawSubject(making, at("newAdIssueImage"), at("newAdPlayerImage"));
	for (int i = 0; i < kRows && isRowShown(i); ++i) {
		drawSubject(firstRow + i, row("issueImage", i), row("personImage", i));
		const gui::Placeholder& icon = row("adImage", i);
		canvas.drawKeyed(icon.left, icon.top, newAdIcon.picture, gui::kWhite);
	}
	// The blurb label is in none of the constructor's lists, so it appears only through this call.
	// The count passed is the caption's full length. The panel test matters because the blurb is
	// looked up by the type of the ad in production.
	if (infoSelection == kTypeBlurb && panel) {
		gui::Placeholder& blurb = at("adBlurbLabel");
		blurb.setCaption(game->getAdTypes().getBlurb(ads->getAdTypeNum(making)));
		drawTypewriterText(canvas, blurb, int(blurb.caption().size()), nullptr);
	}
}

// The topic number serves as the index into the issue icons, which may be absent. A target that is
// not a valid player gets no portrait.
void TadvertisingForm::drawSubject(int ad, const gui::Placeholder& issueImage, const gui::Placeholder& personImage) {
	if (const gui::ImageList* icons = mainFormCore().graphics().issueIcons)
		icons->draw(backBufferCanvas(), issueImage.left, issueImage.top, ads->getAdFocus(ad));
	const int target = ads->getAdTarget(ad);
	if (game->isValidPlayer(target))
		game->drawPlayerGraphicSimple(2, target, backBufferBitmap(), personImage.left, personImage.top, false);
}

// Does nothing for an ad that uses no insight, so callers need not check. It reads the mark from
// the ad and must therefore run before the ad is deleted.
void TadvertisingForm::releaseInsight(int ad, int topic) {
	if (ads->getAdInsight(ad) == 0) return;
	ads->setAdInsight(ad, 0);
	player->getResearch().setInsightsUnused(topic);
}

// One button with two meanings: it stops the ad in production if there is one, after a question
// that tells whether money is lost, and otherwise starts a new ad. The limit on ads is tested only
// when starting.
void TadvertisingForm::newAdButtonClick() {
	if (!game || !ads) return;
	if (const int making = adInProduction(); making >= 0) {
		const std::string question =
		    std::string("Are you sure you want to stop this ad production?") +
		    (ads->isAdProductionPaid(making) ? " (You will lose the cost of making the ad.)"
		                                     : " (There is no cost to stop this ad production at this point.)");
		if (askYesNo(question, this)) {
			releaseInsight(making, ads->getAdFocus(making));
			ads->deleteAd(making);
			infoSelection = kNoInfo;
		}
	} else if (ads->getNumAds() < game->getMaxAdsPerPlayer()) {
		startNewAd();
	} else {
		showMessageForm("Too many ads! Delete an add first.", this);
	}
	refresh();
}

// Adds an ad of type 0 at kHighQuality with that type's figures, then asks for its subject. The
// type and the budget can be changed afterwards from the panel.
void TadvertisingForm::startNewAd() {
	const AdTypes& types = game->getAdTypes();
	constexpr int type = 0;
	ads->addAd(own, &game->getCountry().getRegionWeights(), 0, types.getAdTypeName(type),
	           types.getProductionBudget(type, kHighQuality), types.getDaysToMake(type, kHighQuality),
	           types.getChanceHighlySuccessful(type, kHighQuality, false), kHighQuality, type,
	           types.getCostToRunPerTurnCoefficient(type), types.getBasePower(type), types.getTurnsToStart(type),
	           types.getTurnsToCancel(type), types.getMaxTurnsCanRun(type), types.getDistribution(type),
	           types.getAttackBackfireChance(type), types.getAttackPowerBonus(type));
	// The new ad is the last; a type made in no days is never "in production", so its index is taken
	// from the box rather than asked for.
	const int ad = ads->getNumAds() - 1;
	// The ad is already in the box at this point, because the chooser is given its index.
	// Cancelling has to take it out again.
	TselectFocusForm chooser(*game, this);
	chooser.setup(ads->getAdFocus(ad), ads->getAdTarget(ad), "Select Ad Focus", TselectFocusForm::kModeAd, true, ad);
	if (chooser.showModal() == TselectFocusForm::kResultCancelled) {
		// The chooser may have marked an insight used for the ad that is now not made.
		releaseInsight(ad, chooser.focus);
		ads->deleteAd(ad);
		infoSelection = kNoInfo;
		return;
	}
	ads->setAdFocus(ad, chooser.focus);
	ads->setAdTarget(ad, chooser.target);
	const int charisma = player->getPresident().getCharisma();
	// Charisma can strengthen ads about the party's own leader only. At 3 or less there is no
	// chance; at 4 it is 20 percent and at 5 it is 25.
	if (charisma > 3 && chooser.target == own && percentChance(5 * charisma)) ads->setAdPowerBonus(ad, 1);
	infoSelection = kTypeBlurb;
	refresh();
	playSound("sounds/ads.wav", gui::kSoundAsync, mainFormCore().soundOn);
}

void TadvertisingForm::changeBudgetButtonClick() {
	const int making = adInProduction();
	if (making < 0) return;
	// Steps 2, 0, 1 and back to 2, so a first click on a new ad takes it from 2 to 0.
	const int quality = (ads->getAdQuality(making) + 1) % 3;
	const AdTypes& types = game->getAdTypes();
	const int type = ads->getAdTypeNum(making);
	ads->setAdQuality(making, quality);
	ads->setAdProductionBudget(making, types.getProductionBudget(type, quality));
	ads->setAdDaysToMake(making, types.getDaysToMake(type, quality));
	// An insight already tied to the ad still counts at the new quality, so it is passed on rather
	// than lost with the change.
	ads->setAdChanceHighlySuccessful(making,
	                                 types.getChanceHighlySuccessful(type, quality, ads->getAdInsight(making) != 0));
	refresh();
}

void TadvertisingForm::changeAdTypeButtonClick() {
	const int making = adInProduction();
	if (making < 0) return;
	const AdTypes& types = game->getAdTypes();
	const std::string name = types.getNextAdTypeName(ads->getAdTypeName(making));
	const int type = types.getNextAdTypeNum(ads->getAdTypeNum(making));
	// The quality is carried over to the next type, and cost, days and chance are looked up for
	// that pair. The topic and target are not touched.
	const int quality = ads->getAdQuality(making);
	ads->setAdType(making, type, name, types.getProductionBudget(type, quality), types.getDaysToMake(type, quality),
	               types.getChanceHighlySuccessful(type, quality, ads->getAdInsight(making) != 0),
	               types.getDistribution(type), types.getCostToRunPerTurnCoefficient(type), types.getBasePower(type),
	               types.getTurnsToStart(type), types.getTurnsToCancel(type), types.getMaxTurnsCanRun(type),
	               types.getAttackBackfireChance(type), types.getAttackPowerBonus(type));
	infoSelection = kTypeBlurb;
	refresh();
}

// Funds are tested before anything changes, so a refusal uses up no allowance and leaves the ad in
// production as it was.
void TadvertisingForm::createNowButtonClick() {
	if (!game || !canCreateNow()) return;
	const int making = adInProduction();
	// Made at once, the ad is paid at once: a leader who cannot pay waits for the ad to be made.
	if (player->getPresident().getFunds() < ads->getAdProductionBudget(making)) {
		showMessageForm("You don't have enough funds to create this ad now.", this);
		return;
	}
	// The use is booked under the type's name, the same key by which canCreateNow asks for the
	// allowance.
	player->changeInitialImmediateAdCreditUses(ads->getAdTypeName(making), true);
	game->finishAd(own, making, 1);
	infoSelection = kNoInfo;
	refresh();
}

// Refuses while the ad is on the air or winding down in any region, and otherwise asks before
// deleting.
void TadvertisingForm::deleteLabel0Click(int rowIndex) {
	if (!game || !ads || !isRowShown(rowIndex)) return;
	const int ad = firstRow + rowIndex;
	bool running = false;
	// A region blocks deletion if its stop countdown is still going, or if the ad has started
	// there and takes turns to cancel. An ad still waiting to start, or one that cancels in no
	// turns, does not block. The loop ends at the first region that does.
	for (int region = 0; region < game->getCountry().getNumRegions() && !running; ++region)
		running = ads->getAdStopCountdown(ad, region) > 0 ||
		          (ads->isAdRunningIn(ad, region) && ads->getAdTurnsToCancel(ad) > 0 &&
		           ads->getAdStartCountdown(ad, region) == 0);
	if (running) {
		showMessageForm("Ad running. Click 'Where', then click 'Remove All'. If necessary, then wait number of turns "
		                "until ad has stopped, as indicated.",
		                this);
		return;
	}
	if (!askYesNo("Are you sure you want to delete this ad?", this)) return;
	ads->deleteAd(ad);
	// Deleting shifts the ads after it up, so a selected row would show another ad's figures. The
	// type blurb is negative and stays, since it belongs to the ad in production.
	if (infoSelection >= 0) infoSelection = kNoInfo;
	refresh();
}

// The mode and the ad's index must be set before the window is shown. The refresh afterwards picks
// up the regions chosen there, since average power depends on them.
void TadvertisingForm::whereAdBroadcastLabel0Click(int rowIndex) {
	if (!game || !isRowShown(rowIndex)) return;
	TelectoralStrategyForm regions(mainWindow, this);
	regions.mode = 1;
	regions.adIndex = firstRow + rowIndex;
	regions.showModal();
	refresh();
}

// The row is stored relative to firstRow; updateAdInfo turns it into an ad index.
void TadvertisingForm::showAdInfo(int rowIndex) {
	infoSelection = rowIndex;
	refresh();
}

// Held at 0, so the first page is the limit however often it is called.
void TadvertisingForm::adUpButtonClick() {
	firstRow = std::max(0, firstRow - kRows);
	infoSelection = kNoInfo;
	refresh();
}

// No upper limit is applied here; updateScrollButtons hides the arrow once no made ads follow the
// page.
void TadvertisingForm::adDownButtonClick() {
	firstRow += kRows;
	infoSelection = kNoInfo;
	refresh();
}
