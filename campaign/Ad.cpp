#include "campaign/Ad.h"

#include "campaign/Entity_lines.h"
#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {
constexpr int kMaxPlayers = 16;
constexpr int kNumTopics = 22;
} // namespace

AdCampaign::AdCampaign(int regionCount, const RASKintArray* weights, int adTarget, int bonus,
                       std::string name, int budget, int days, int chance, int adQuality, int index,
                       double coefficient, int base, int toStart, int toCancel, int turns, int adDistribution,
                       int backfire, int attackBonus, int box1, int box2)
    : target(adTarget), productionBudget(budget), productionDaysLeft(days), productionDaysTotal(days),
      chanceHighlySuccessful(chance), distribution(adDistribution), costCoefficient(coefficient),
      basePower(base), backfireChance(backfire), attackPowerBonus(attackBonus), turnsToStart(toStart),
      turnsToCancel(toCancel), maxTurns(turns), running(regionCount), turnsRun(regionCount),
      startCountdown(regionCount), stopCountdown(regionCount), regionWeights(weights), boxValue1(box1),
      boxValue2(box2), typeName(std::move(name)), typeIndex(index), quality(adQuality),
      freeCredit(regionCount), powerBonus(bonus) {}

void AdCampaign::produce(LineList& messages) {
	started = 1;
	if (productionDaysLeft <= 0) return;
	productionDaysLeft -= 1;
	if (productionDaysLeft != 0) return;
	if (percentChance(95)) {
		produced = 1;
		highlySuccessful = percentChance(chanceHighlySuccessful) ? 1 : 0;
	} else {
		productionDaysLeft = 3;
		messages.push_back("Ad production delayed.");
	}
}

void AdCampaign::finishProduction() {
	started = 1;
	productionDaysLeft = 0;
	produced = 1;
}

void AdCampaign::decrementCounter() {
	if (productionDaysLeft == 0) counter -= strength + 1;
}

void AdCampaign::advanceCountdowns() {
	for (int r = 0; r < running.getNumCells(); ++r) {
		if (startCountdown.getValue(r) > 0) {
			startCountdown.incrementValue(r, -1);
			if (startCountdown.getValue(r) == 0) running.setValue(r, 1);
		}
		if (stopCountdown.getValue(r) > 0) {
			stopCountdown.incrementValue(r, -1);
			if (stopCountdown.getValue(r) == 0) running.setValue(r, 0);
		}
	}
}

void AdCampaign::updatePower() {
	// Summed wide and held, whatever a caller has set the bonus to.
	const int64_t sum = int64_t{basePower} + 1 + (highlySuccessful ? 2 : 0) + powerBonus;
	power = produced ? static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)) : 0;
}

void AdCampaign::setRunningIn(int region, int on) {
	if (!running.isNumCellWithinBounds(region, "AdBox::setAdRunningIn")) return;
	bool isRunning = running.getValue(region) != 0;
	int start = startCountdown.getValue(region);
	int stop = stopCountdown.getValue(region);
	if (on == 1) {
		if (isRunning && stop == 0) return;
		if (isRunning && stop == turnsToCancel) {
			stopCountdown.setValue(region, 0);
			return;
		}
		if (turnsToStart <= 0)
			running.setValue(region, 1);
		else if (start <= 0)
			startCountdown.setValue(region, turnsToStart);
	} else {
		if (!isRunning && start == 0) return;
		if (!isRunning && start == turnsToStart) {
			startCountdown.setValue(region, 0);
			return;
		}
		if (turnsToCancel <= 0)
			running.setValue(region, 0);
		else if (stop <= 0)
			stopCountdown.setValue(region, turnsToCancel);
	}
}

int AdCampaign::weightOf(int region) const {
	return regionWeights ? regionWeights->getValue(region) : 0;
}

int AdCampaign::totalWeight() const {
	int64_t total = 0;
	if (regionWeights)
		for (int r = 0; r < regionWeights->getNumCells(); ++r)
			total += regionWeights->getValue(r);
	return static_cast<int>(total);
}

double AdCampaign::getCostPerPerson() const {
	return (strength * strength * 3 * 0.5 + 1) * getMoneyScale() * 0.00005 * costCoefficient;
}

int AdCampaign::getDailyCost() const {
	int64_t weight = 0;
	for (int r = 0; r < running.getNumCells(); ++r)
		if (running.getValue(r) != 0 && freeCredit.getValue(r) == 0) weight += weightOf(r);
	// A coefficient from a damaged file or scenario can put the cost past an int; it stops there.
	return truncateToInt(getCostPerPerson() * static_cast<double>(weight));
}

std::string AdCampaign::getStatusText(int region) const {
	if (running.getValue(region) != 0) {
		int stop = stopCountdown.getValue(region);
		return stop < 1 ? "Running" : "Stopping (" + std::to_string(stop) + ")";
	}
	int start = startCountdown.getValue(region);
	return start < 1 ? "Not running" : "Starting (" + std::to_string(start) + ")";
}

double AdCampaign::getFreeCreditShare() const {
	int total = totalWeight();
	if (total == 0) return 0;
	int64_t weight = 0;
	for (int r = 0; r < freeCredit.getNumCells(); ++r)
		if (freeCredit.getValue(r) != 0) weight += weightOf(r);
	return static_cast<double>(weight) / total;
}

void AdCampaign::save(SaveLines lines) const {
	for (int value : {produced, highlySuccessful, topic, target, productionBudget, productionDaysLeft,
	                  productionDaysTotal, power, spareConstant1, chanceHighlySuccessful, distribution})
		lines.number(value);
	lines.push_back(floatToStr(costCoefficient));
	for (int value : {basePower, backfireChance, attackPowerBonus, turnsToStart, turnsToCancel, maxTurns,
	                  strength, spareConstant2, insight})
		lines.number(value);
	running.save(lines);
	turnsRun.save(lines);
	startCountdown.save(lines);
	stopCountdown.save(lines);
	for (int value : {started, halted, boxValue1, boxValue2, counter})
		lines.number(value);
	lines.push_back(typeName);
	lines.number(typeIndex);
	lines.number(quality);
	freeCredit.save(lines);
	for (int value : {productionPaid, backfired, powerBonus})
		lines.number(value);
}

int AdCampaign::load(const SaveText& lines, int index, const RASKintArray* weights) {
	AdCampaign ad;
	int i = index;
	// Marks are 0 or 1; the money, the days, the chance and the distribution come from the ad types
	// as the file gives them.
	ad.produced = entityLines::readFlag(lines, i++, "ad produced flag");
	ad.highlySuccessful = entityLines::readFlag(lines, i++, "ad highly successful flag");
	// The topic and target index the game's topic and player tables.
	ad.topic = readIntInRange(lines, i++, 0, kNumTopics - 1, "ad topic");
	ad.target = readIntInRange(lines, i++, 0, kMaxPlayers - 1, "ad target");
	// The ad types give the budget and the days as they stand: the budget is charged with a clamp,
	// the days are counted down only while above 0, and the total is only kept.
	ad.productionBudget = readIntInRange(lines, i++, figureRanges::kAdProductionBudget);
	ad.productionDaysLeft = readIntInRange(lines, i++, INT_MIN, INT_MAX, "ad production days left");
	ad.productionDaysTotal = readIntInRange(lines, i++, figureRanges::kAdDaysToMake);
	// The base power plus at most 3 and the bonus, each a saved figure, or 0 before the ad is made.
	ad.power = readIntInRange(lines, i++, figureRanges::kAdBasePower.lowest - kSavedFigureLimit,
	                          figureRanges::kAdBasePower.highest + 3 + kSavedFigureLimit, "ad power");
	ad.spareConstant1 = readIntInRange(lines, i++, kSpareConstant, kSpareConstant, "ad spare figure");
	// A percent held at 100; the ad types may give any figure below it, which only makes the roll fail.
	ad.chanceHighlySuccessful = readIntInRange(lines, i++, INT_MIN, 100, "ad chance of high success");
	// The ad types' figure as it stands: the game only asks whether it is 1.
	ad.distribution = readIntInRange(lines, i++, figureRanges::kAdDistribution);
	ad.costCoefficient = readFloat(lines, i++);
	// Powers, turns and counters are added together and stepped day by day: the type's figures within
	// the ranges the ad types table holds them to.
	namespace ranges = figureRanges;
	const std::pair<int*, FigureRange> typeFigures[] = {
	    {&ad.basePower, ranges::kAdBasePower},           {&ad.backfireChance, ranges::kAdBackfireChance},
	    {&ad.attackPowerBonus, ranges::kAdAttackPowerBonus}, {&ad.turnsToStart, ranges::kAdTurnsToStart},
	    {&ad.turnsToCancel, ranges::kAdTurnsToCancel},   {&ad.maxTurns, ranges::kAdMaxTurns}};
	for (const auto& [field, range] : typeFigures)
		*field = readIntInRange(lines, i++, range);
	for (int* field : {&ad.strength, &ad.spareConstant2, &ad.insight})
		*field = readFigure(lines, i++, "ad figure");
	// The strength is squared into the running cost and taken off the counter every day.
	constexpr int kMaxStrength = 100;
	if (ad.strength < 0 || ad.strength > kMaxStrength)
		throw FileError("ad strength " + std::to_string(ad.strength) + " is outside 0.." +
		                    std::to_string(kMaxStrength),
		                "", i - 3);
	const int arraysLine = i;
	i = ad.running.load(lines, i);
	i = ad.turnsRun.load(lines, i);
	i = ad.startCountdown.load(lines, i);
	i = ad.stopCountdown.load(lines, i);
	ad.started = entityLines::readFlag(lines, i++, "ad started flag");
	ad.halted = entityLines::readFlag(lines, i++, "ad halted flag");
	for (int* field : {&ad.boxValue1, &ad.boxValue2, &ad.counter})
		*field = readFigure(lines, i++, "ad figure");
	ad.typeName = lineAt(lines, i++);
	// The ad types are looked up by the index with a check of their own.
	ad.typeIndex = readIntInRange(lines, i++, 0, INT_MAX, "ad type index");
	ad.quality = readIntInRange(lines, i++, 0, 2, "ad quality");
	i = ad.freeCredit.load(lines, i);
	ad.productionPaid = entityLines::readFlag(lines, i++, "ad production paid flag");
	ad.backfired = entityLines::readFlag(lines, i++, "ad backfired flag");
	ad.powerBonus = readFigure(lines, i++, "ad figure");
	// Every region array is walked by the same region index.
	int regions = ad.running.getNumCells();
	for (const RASKintArray* array : {&ad.turnsRun, &ad.startCountdown, &ad.stopCountdown, &ad.freeCredit})
		if (array->getNumCells() != regions)
			throw FileError("an ad's region arrays differ in size", "", arraysLine);
	ad.regionWeights = weights;
	*this = std::move(ad);
	return i;
}
