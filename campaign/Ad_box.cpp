/*
 * Keeps one party's ads in a vector and passes each request for an ad, by its index, through
 * findAd, which reports a bad index and makes the accessor fall back to 0, false or an empty text.
 * The daily steps are plain loops that leave the work to the ads. Free credits left for a type are
 * worked out at each query: the figure in the party's credit lines, less the recorded uses, less
 * what the ads hold at that moment. save and load must keep the same line order, and load replaces
 * the box only after every check has passed.
 */
#include "campaign/Ad_box.h"

#include "campaign/Entity_lines.h"

#include "foundation/E_functions_data.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

namespace {
// The highest region count load accepts from a save; addAd and the constructor do not apply it.
constexpr int kMaxRegions = 70;

// A line list saved as its count and lines, "-1" for none.
void saveOptionalList(const LineList* list, SaveLines lines) {
	// No list and an empty list stay apart: the first is written as "-1", the second as "0" with
	// no lines after it.
	if (!list) {
		lines.push_back("-1");
		return;
	}
	lines.number(list->size());
	lines.append(list->begin(), list->end());
}

int loadOptionalList(const SaveText& lines, int index, std::unique_ptr<LineList>& list, const char* what) {
	const int count = entityLines::readFittingCount(lines, index, 1, std::string(what) + " line count", -1);
	if (count == -1) {
		list.reset();
		return index + 1;
	}
	list = std::make_unique<LineList>(lines.slice(static_cast<size_t>(index) + 1, static_cast<size_t>(count)));
	return index + 1 + count;
}
} // namespace

// The box takes over the credit lines. regions becomes the size of the region arrays of each ad
// made by addAd, so it has to agree with the weights given there; load refuses a box where they
// differ.
AdBox::AdBox(int regions, int value1, int value2, int regionalismSetting, std::unique_ptr<LineList> credits)
    : regionCount(regions), boxValue1(value1), boxValue2(value2), regionalism(regionalismSetting),
      freeCredits(std::move(credits)) {}

// The credit lists are compared by content, and two boxes without one agree, while an empty list
// differs from none. creditFaultReported is left out, as it only tells whether an error box was
// shown.
bool AdBox::operator==(const AdBox& other) const {
	bool sameCredits = freeCredits && other.freeCredits ? *freeCredits == *other.freeCredits
	                                                    : !freeCredits && !other.freeCredits;
	return sameCredits && ads == other.ads && regionCount == other.regionCount &&
	       boxValue1 == other.boxValue1 && boxValue2 == other.boxValue2 && regionalism == other.regionalism &&
	       usedCredits == other.usedCredits;
}

// The const overload does the check and the report. Casting const away is allowed because this box
// is itself not const here.
AdCampaign* AdBox::findAd(int ad, const char* caller) {
	return const_cast<AdCampaign*>(static_cast<const AdBox*>(this)->findAd(ad, caller));
}

// The pointer points into the vector, so it must not be kept across addAd or deleteAd, which can
// move the ads. caller only names the accessor in the error box's title.
const AdCampaign* AdBox::findAd(int ad, const char* caller) const {
	if (ad >= 0 && ad < getNumAds()) return &ads[static_cast<size_t>(ad)];
	showErrorBox("no such ad: " + std::to_string(ad), std::string("error in AdBox::") + caller);
	return nullptr;
}

void AdBox::addAd(int target, const RASKintArray* regionWeights, int powerBonus, const std::string& typeName,
                  int productionBudget, int productionDays, int chanceHighlySuccessful, int quality,
                  int typeIndex, double costCoefficient, int basePower, int turnsToStart, int turnsToCancel,
                  int maxTurns, int distribution, int backfireChance, int attackPowerBonus) {
	// The new ad goes to the end, so the indexes of the older ads stay as they are. The region
	// count and the two figures come from the box, which keeps its ads alike in what load later
	// compares.
	ads.emplace_back(regionCount, regionWeights, target, powerBonus, typeName, productionBudget,
	                 productionDays, chanceHighlySuccessful, quality, typeIndex, costCoefficient, basePower,
	                 turnsToStart, turnsToCancel, maxTurns, distribution, backfireChance, attackPowerBonus,
	                 boxValue1, boxValue2);
}

void AdBox::deleteAd(int ad) {
	// Later ads move down by one: with ads 0 to 3, deleting ad 1 turns 2 into 1 and 3 into 2. An
	// index held elsewhere has to follow.
	if (findAd(ad, "deleteAd")) ads.erase(ads.begin() + ad);
}

void AdBox::setAdType(int ad, int typeIndex, const std::string& typeName, int productionBudget,
                      int productionDays, int chanceHighlySuccessful, int distribution,
                      double costCoefficient, int basePower, int turnsToStart, int turnsToCancel,
                      int maxTurns, int backfireChance, int attackPowerBonus) {
	// The power bonus, the last computed power, the paid and produced marks and the region arrays
	// also stay as they were.
	AdCampaign* a = findAd(ad, "setAdType");
	if (!a) return;
	a->typeIndex = typeIndex;
	// Free credits are counted by this name, so the share the ad uses at the moment moves to the
	// new type with it.
	a->typeName = typeName;
	a->productionBudget = productionBudget;
	// Days above 0 make isMakingAd count the ad as in production, whatever its produced mark says.
	a->productionDaysLeft = productionDays;
	a->productionDaysTotal = productionDays;
	a->chanceHighlySuccessful = chanceHighlySuccessful;
	a->distribution = distribution;
	a->costCoefficient = costCoefficient;
	a->basePower = basePower;
	a->turnsToStart = turnsToStart;
	a->turnsToCancel = turnsToCancel;
	a->maxTurns = maxTurns;
	a->backfireChance = backfireChance;
	a->attackPowerBonus = attackPowerBonus;
}

// Subject.

int AdBox::getAdFocus(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdFocus");
	return a ? a->topic : 0;
}

void AdBox::setAdFocus(int ad, int topic) {
	if (AdCampaign* a = findAd(ad, "setAdFocus")) a->topic = topic;
}

int AdBox::getAdTarget(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTarget");
	return a ? a->target : 0;
}

void AdBox::setAdTarget(int ad, int player) {
	if (AdCampaign* a = findAd(ad, "setAdTarget")) a->target = player;
}

int AdBox::getAdInsight(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdInsight");
	return a ? a->insight : 0;
}

void AdBox::setAdInsight(int ad, int flag) {
	if (AdCampaign* a = findAd(ad, "setAdInsight")) a->insight = flag;
}

// Production.

int AdBox::getAdProductionBudget(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdProductionBudget");
	return a ? a->productionBudget : 0;
}

void AdBox::setAdProductionBudget(int ad, int budget) {
	if (AdCampaign* a = findAd(ad, "setAdProductionBudget")) a->productionBudget = budget;
}

int AdBox::getAdDaysToMake(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdDaysToMake");
	return a ? a->productionDaysLeft : 0;
}

void AdBox::setAdDaysToMake(int ad, int days) {
	if (AdCampaign* a = findAd(ad, "setAdDaysToMake")) {
		a->productionDaysLeft = days;
		a->productionDaysTotal = days;
	}
}

int AdBox::getAdTotalDaysToMake(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTotalDaysToMake");
	return a ? a->productionDaysTotal : 0;
}

bool AdBox::isAdStarted(int ad) const {
	const AdCampaign* a = findAd(ad, "isAdStarted");
	return a && a->started != 0;
}

bool AdBox::isAdProduced(int ad) const {
	const AdCampaign* a = findAd(ad, "isAdProduced");
	return a && a->produced != 0;
}

// Writes the mark alone. The days left stay, so isMakingAd can go on counting the ad;
// finishAdProduction goes through the ad's own method instead.
void AdBox::setAdProduced(int ad, int value) {
	if (AdCampaign* a = findAd(ad, "setAdProduced")) a->produced = value;
}

bool AdBox::isAdHighlySuccessful(int ad) const {
	const AdCampaign* a = findAd(ad, "isAdHighlySuccessful");
	return a && a->highlySuccessful != 0;
}

int AdBox::getAdChanceHighlySuccessful(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdChanceHighlySuccessful");
	return a ? a->chanceHighlySuccessful : 0;
}

void AdBox::setAdChanceHighlySuccessful(int ad, int percent) {
	if (AdCampaign* a = findAd(ad, "setAdChanceHighlySuccessful")) a->chanceHighlySuccessful = percent;
}

int AdBox::getAdQuality(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdQuality");
	return a ? a->quality : 0;
}

void AdBox::setAdQuality(int ad, int quality) {
	if (AdCampaign* a = findAd(ad, "setAdQuality")) a->quality = quality;
}

bool AdBox::isAdProductionPaid(int ad) const {
	const AdCampaign* a = findAd(ad, "isAdProductionPaid");
	return a && a->productionPaid != 0;
}

// The box has no way to clear this mark again, and a change of type keeps it.
void AdBox::setAdProductionPaid(int ad) {
	if (AdCampaign* a = findAd(ad, "setAdProductionPaid")) a->productionPaid = 1;
}

void AdBox::finishAdProduction(int ad) {
	if (AdCampaign* a = findAd(ad, "finishAdProduction")) a->finishProduction();
}

// Type values.

int AdBox::getAdTypeNum(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTypeNum");
	return a ? a->typeIndex : 0;
}

std::string AdBox::getAdTypeName(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTypeName");
	return a ? a->typeName : "";
}

int AdBox::getAdDistribution(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdDistribution");
	return a ? a->distribution : 0;
}

int AdBox::getAdBackfireChance(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdBackfireChance");
	return a ? a->backfireChance : 0;
}

int AdBox::getAdAttackPowerBonus(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdAttackPowerBonus");
	return a ? a->attackPowerBonus : 0;
}

void AdBox::setAdAttackPowerBonus(int ad, int bonus) {
	if (AdCampaign* a = findAd(ad, "setAdAttackPowerBonus")) a->attackPowerBonus = bonus;
}

int AdBox::getAdTurnsToStart(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTurnsToStart");
	return a ? a->turnsToStart : 0;
}

int AdBox::getAdTurnsToCancel(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdTurnsToCancel");
	return a ? a->turnsToCancel : 0;
}

int AdBox::getAdMaxTurnsCanRun(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdMaxTurnsCanRun");
	return a ? a->maxTurns : 0;
}

void AdBox::setAdPowerBonus(int ad, int bonus) {
	if (AdCampaign* a = findAd(ad, "setAdPowerBonus")) a->powerBonus = bonus;
}

// Power and cost.

int AdBox::getAdPower(int ad) const {
	// Gives the stored figure. setAdType and setAdPowerBonus do not touch it, so their effect
	// cannot show here before the power is computed again.
	const AdCampaign* a = findAd(ad, "getAdPower");
	return a ? a->power : 0;
}

double AdBox::getAdCostPerPerson(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdCostPerPerson");
	return a ? a->getCostPerPerson() : 0;
}

int AdBox::getAdDailyCost(int ad) const {
	const AdCampaign* a = findAd(ad, "getAdDailyCost");
	return a ? a->getDailyCost() : 0;
}

// Halting and backfire.

bool AdBox::isAdHalted(int ad) const {
	const AdCampaign* a = findAd(ad, "isAdHalted");
	return a && a->halted != 0;
}

// The regions are switched off through setRunningIn and not by clearing the array, so the stop
// delay applies. A value of 0 only lifts the mark, and each region has to be switched on again by
// the caller.
void AdBox::setAdHalted(int ad, int value) {
	AdCampaign* a = findAd(ad, "setAdHalted");
	if (!a) return;
	a->halted = value;
	if (value != 0)
		for (int r = 0; r < a->getRegionCount(); ++r)
			a->setRunningIn(r, 0);
}

bool AdBox::hasAdBackfired(int ad) const {
	const AdCampaign* a = findAd(ad, "hasAdBackfired");
	return a && a->backfired != 0;
}

void AdBox::setAdBackfired(int ad, int value) {
	if (AdCampaign* a = findAd(ad, "setAdBackfired")) a->backfired = value;
}

// Regions.

bool AdBox::isAdRunningIn(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "isAdRunningIn");
	// A halted ad still counts here for as long as its region is marked as running, unlike in
	// getNumAdsRunningIn. Only the ad index is checked by the box; the region goes to the array as
	// given.
	return a && a->running.getValue(region) != 0;
}

void AdBox::setAdRunningIn(int ad, int region, int on) {
	if (AdCampaign* a = findAd(ad, "setAdRunningIn")) a->setRunningIn(region, on);
}

int AdBox::getAdTurnsRunIn(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "getAdTurnsRunIn");
	return a ? a->turnsRun.getValue(region) : 0;
}

void AdBox::incrementAdTurnsRunIn(int ad, int region) {
	if (AdCampaign* a = findAd(ad, "incrementAdTurnsRunIn")) a->turnsRun.incrementValue(region, 1);
}

int AdBox::getAdStartCountdown(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "getAdStartCountdown");
	return a ? a->startCountdown.getValue(region) : 0;
}

// Writes the countdown alone, whereas setAdRunningIn lets the ad apply its type's delay.
void AdBox::setAdStartCountdown(int ad, int region, int days) {
	if (AdCampaign* a = findAd(ad, "setAdStartCountdown")) a->startCountdown.setValue(region, days);
}

int AdBox::getAdStopCountdown(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "getAdStopCountdown");
	return a ? a->stopCountdown.getValue(region) : 0;
}

void AdBox::setAdStopCountdown(int ad, int region, int days) {
	if (AdCampaign* a = findAd(ad, "setAdStopCountdown")) a->stopCountdown.setValue(region, days);
}

bool AdBox::isAdOnFreeCreditsIn(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "isAdOnFreeCreditsIn");
	return a && a->freeCredit.getValue(region) != 0;
}

// The mark counts at the next credit query through getFreeCreditShare; nothing is added to
// usedCredits here.
void AdBox::setAdOnFreeCreditsIn(int ad, int region, int value) {
	if (AdCampaign* a = findAd(ad, "setAdOnFreeCreditsIn")) a->freeCredit.setValue(region, value);
}

std::string AdBox::getAdStatusText(int ad, int region) const {
	const AdCampaign* a = findAd(ad, "getAdStatusText");
	return a ? a->getStatusText(region) : "";
}

// The whole box.

bool AdBox::isMakingAd() const {
	for (const AdCampaign& ad : ads)
		if (ad.productionDaysLeft > 0) return true;
	return false;
}

int AdBox::getNumAdMaking() const {
	// Takes the first ad with days left, which is the only one as long as the callers keep to one
	// production at a time. Ask isMakingAd first, since finding none raises an error box.
	for (size_t i = 0; i < ads.size(); ++i)
		if (ads[i].productionDaysLeft > 0) return static_cast<int>(i);
	showErrorBox("Error in adBox::getNumAdMaking", "Error");
	return -1;
}

int AdBox::getNumAdsRunningIn(int region) const {
	int count = 0;
	// Halted ads are left out at once, even in regions where their stop delay has yet to run down.
	for (const AdCampaign& ad : ads)
		if (ad.halted == 0 && ad.running.getValue(region) != 0) ++count;
	return count;
}

void AdBox::produceAds(LineList& messages) {
	for (AdCampaign& ad : ads)
		ad.produce(messages);
}

void AdBox::decrementAdCounters() {
	for (AdCampaign& ad : ads)
		ad.decrementCounter();
}

void AdBox::advanceAdCountdowns() {
	// Halted ads are not skipped, since their stop countdowns may still be running.
	for (AdCampaign& ad : ads)
		ad.advanceCountdowns();
}

void AdBox::updateAdPowers() {
	for (AdCampaign& ad : ads)
		ad.updatePower();
}

// Free credits.

double AdBox::getUsedAdCredits(const std::string& typeName) const {
	// Adds recorded uses and present ones. With the lines "TV", "1.5", "Radio", "2", "TV", "0.5"
	// and one TV ad holding a share of 0.25, the result for "TV" is 1.5 + 0.5 + 0.25 = 2.25.
	double used = 0;
	// Written as i + 1 < size, because size() - 1 would wrap to a huge number on an empty list.
	for (size_t i = 0; i + 1 < usedCredits.size(); i += 2)
		if (usedCredits[i] == typeName) used += readFloat(usedCredits, static_cast<int>(i + 1));
	for (const AdCampaign& ad : ads)
		if (ad.typeName == typeName) used += ad.getFreeCreditShare();
	return used;
}

double AdBox::getAdCreditsLeft(const std::string& typeName) const {
	// Without a list, or with a type the list does not name, nothing is left, whatever use has
	// been recorded.
	if (!freeCredits) return 0;
	// The search begins after the line given, so -1 takes in the very first line.
	int nameLine = findLineFrom(typeName, *freeCredits, -1);
	if (nameLine < 0) return 0;
	int creditsLine = findLineFrom("@num_credits", *freeCredits, nameLine);
	double credits = 0;
	try {
		// With no "@num_credits" line the index lies just past the end, so a missing keyword and
		// an unreadable number end in the same catch.
		credits = readFloat(*freeCredits,
		                    creditsLine < 0 ? static_cast<int>(freeCredits->size()) : creditsLine + 1);
	} catch (const FileError& e) {
		// One report covers the whole box: after it, a fault in another type's credits also gives
		// 0 without an error box.
		if (!creditFaultReported)
			showErrorBox("The free ad credits for \"" + quotedLine(typeName) +
			                 "\" have no number after \"@num_credits\" (" + e.reason() +
			                 "); the type has no free credits",
			             "error in AdBox::getAdCreditsLeft");
		creditFaultReported = true;
		return 0;
	}
	double left = credits - getUsedAdCredits(typeName);
	// A tiny negative rest from rounding, such as -0.000003, becomes 0, while a real overdraft
	// such as -0.5 is returned as it is.
	return left < 0 && left > -0.00001 ? 0 : left;
}

// Each use is a new pair, even for a name already listed; getUsedAdCredits adds them up. Both
// lines must go in together, or every later pair would be read out of step.
void AdBox::addUsedAdCredits(const std::string& typeName, double amount) {
	usedCredits.push_back(typeName);
	usedCredits.push_back(floatToStr(amount));
}

// Save and load.

void AdBox::save(SaveLines lines) const {
	// The ads come before the region count, so load can compare the two only once all ads are
	// read.
	lines.number(ads.size());
	for (const AdCampaign& ad : ads)
		ad.save(lines);
	lines.number(regionCount);
	lines.number(boxValue1);
	lines.number(boxValue2);
	lines.number(regionalism);
	saveOptionalList(freeCredits.get(), lines);
	// This list exists even when empty, so it is written as "0" and not as "-1".
	saveOptionalList(&usedCredits, lines);
}

int AdBox::load(const SaveText& lines, int index, const RASKintArray* regionWeights, std::vector<int>* targetLines) {
	// Everything is read into a separate box, so a FileError halfway leaves this one unchanged.
	// Taking over the fresh box also clears creditFaultReported. targetLines, by contrast, may
	// already hold entries when the load fails.
	AdBox box;
	const int count = entityLines::readFittingCount(lines, index, 1, "ad count");
	int i = index + 1;
	for (int a = 0; a < count; ++a) {
		box.ads.emplace_back();
		if (targetLines) targetLines->push_back(i + AdCampaign::kTargetLine);
		i = box.ads.back().load(lines, i, regionWeights);
	}
	// Kept because i moves on, while both count faults below must point at this line.
	const int regionLine = i;
	box.regionCount = readIntInRange(lines, i++, 0, kMaxRegions, "ad box region count");
	for (const AdCampaign& ad : box.ads)
		if (ad.getRegionCount() != box.regionCount)
			throw FileError("an ad has " + std::to_string(ad.getRegionCount()) + " regions in a box of " +
			                    std::to_string(box.regionCount),
			                "", regionLine);
	// Without weights there is no country to compare with, and the check is skipped.
	if (regionWeights && regionWeights->getNumCells() != box.regionCount)
		throw FileError("the ad box has " + std::to_string(box.regionCount) + " regions, the country " +
		                    std::to_string(regionWeights->getNumCells()),
		                "", regionLine);
	// Every party's box is made with the same two figures, which it hands to its ads, and the
	// scenario window's regionalism option on or off.
	box.boxValue1 = readIntInRange(lines, i++, kBoxValue1, kBoxValue1, "ad box figure");
	// The lowest and highest allowed values are the same, so a save with another figure is
	// refused.
	box.boxValue2 = readIntInRange(lines, i++, kBoxValue2, kBoxValue2, "ad box figure");
	box.regionalism = entityLines::readFlag(lines, i++, "ad box regionalism");
	i = loadOptionalList(lines, i, box.freeCredits, "free ad credit");
	const int usedLine = i;
	std::unique_ptr<LineList> used;
	i = loadOptionalList(lines, i, used, "used ad credit");
	if (used) {
		// Pairs of a type name and an amount, read at every credit query.
		if (used->size() % 2 != 0)
			throw FileError("the used ad credits are not pairs of lines", "", usedLine);
		for (size_t k = 1; k < used->size(); k += 2) {
			try {
				// The value is dropped; the call only proves that the amount can be read, since
				// getUsedAdCredits reads it later with no catch of its own.
				readFloat(*used, static_cast<int>(k));
			} catch (const FileError& e) {
				throw FileError(e.reason(), "", usedLine + 1 + static_cast<int>(k));
			}
		}
		box.usedCredits = std::move(*used);
	}
	*this = std::move(box);
	return i;
}
