#include "campaign/Spies_box.h"

#include "campaign/Entity_lines.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
constexpr int kLinesPerSpy = 5;
} // namespace

void Spy::save(SaveLines lines) const {
	for (int value : {target, successes, dailyCost, infiltrated, infiltrationChance})
		lines.number(value);
}

int Spy::load(const SaveText& lines, int index) {
	// The target indexes the party tables of the day's spy steps and the information window.
	target = readIntInRange(lines, index, 0, SpiesBox::kMaxParties - 1, "spy target");
	// The successes and the chance rise a step at a time.
	successes = readFigure(lines, index + 1, "spy successes");
	// The cost is the money scale's share at the spy's creation; the day sums it over every spy.
	dailyCost = readIntInRange(lines, index + 2, 0, SpiesBox::kCostPerMoneyUnit * kMaxMoneyScale, "spy daily cost");
	infiltrated = entityLines::readFlag(lines, index + 3, "spy infiltrated flag");
	infiltrationChance = readFigure(lines, index + 4, "spy infiltration chance");
	return index + kLinesPerSpy;
}

void SpiesBox::addSpy(int target) {
	if (target < 0 || target >= kMaxParties) {
		showErrorBox("error in SpiesBox::addSpy", "error");
		return;
	}
	if (getNumSpiesOnTarget(target) >= kMaxSpiesPerTarget) return;
	Spy spy;
	spy.target = target;
	// A money scale large enough to overflow the cost is nonsense; hold it at the largest cost.
	long long cost = static_cast<long long>(kCostPerMoneyUnit) * moneyMultiplier;
	spy.dailyCost = static_cast<int>(std::clamp<long long>(cost, INT_MIN, INT_MAX));
	spies.push_back(spy);
}

bool SpiesBox::checkSpyIndex(int i, const char* operation) const {
	if (i >= 0 && i < getNumSpies()) return true;
	showErrorBox(std::string("error in SpiesBox::") + operation, "error");
	return false;
}

void SpiesBox::removeSpy(int i) {
	if (checkSpyIndex(i, "removeSpy")) spies.erase(spies.begin() + i);
}

int SpiesBox::getSpyTarget(int i) const {
	return checkSpyIndex(i, "getSpyTarget") ? spies[i].target : 0;
}

int SpiesBox::getSpyCost(int i) const {
	return checkSpyIndex(i, "getSpyCost") ? spies[i].dailyCost : 0;
}

int SpiesBox::getSpyInfiltrationChance(int i) const {
	return checkSpyIndex(i, "getSpyInfiltrationChance") ? spies[i].infiltrationChance : 0;
}

int SpiesBox::isSpyBeingCreated(int i) const {
	return checkSpyIndex(i, "isSpyBeingCreated") && spies[i].infiltrated == 0 ? 1 : 0;
}

int SpiesBox::getNumSpiesOnTarget(int target) const {
	return static_cast<int>(
	    std::ranges::count_if(spies, [&](const Spy& spy) { return spy.target == target; }));
}

int SpiesBox::isCreatingSpyOn(int target) const {
	return findSpyBeingCreated(target) != -1 ? 1 : 0;
}

int SpiesBox::getNumSpiesInPlace(int target) const {
	return getNumSpiesOnTarget(target) - (isCreatingSpyOn(target) ? 1 : 0);
}

int SpiesBox::findSpyBeingCreated(int target) const {
	for (int i = 0; i < getNumSpies(); ++i)
		if (spies[i].target == target && spies[i].infiltrated == 0) return i;
	return -1;
}

std::string SpiesBox::attemptInfiltration(int i) {
	if (!checkSpyIndex(i, "attemptInfiltration")) return "";
	Spy& spy = spies[i];
	if (spy.infiltrated != 0) return "";
	// 2 % on the first day, then 2 more each day.
	spy.infiltrationChance = spy.infiltrationChance <= 1 ? 2 : spy.infiltrationChance + 2;
	if (!percentChance(spy.infiltrationChance)) return "";
	spy.successes += 1;
	spy.infiltrated = 1;
	return "Our spy has infiltrated our opponent's headquarters!";
}

void SpiesBox::save(SaveLines lines) const {
	lines.number(spies.size());
	for (const Spy& spy : spies)
		spy.save(lines);
	lines.number(moneyMultiplier);
}

int SpiesBox::load(const SaveText& lines, int index) {
	// The spies, then the money multiplier's line.
	const int numSpies = entityLines::readFittingCount(lines, index, kLinesPerSpy, "spy count", 0, 1);
	++index;
	std::vector<Spy> loaded(static_cast<size_t>(numSpies));
	std::array<int, kMaxParties> onTarget{};
	for (Spy& spy : loaded) {
		const int targetLine = index;
		index = spy.load(lines, index);
		// No more spies on one party than addSpy plants.
		if (++onTarget[static_cast<size_t>(spy.target)] > kMaxSpiesPerTarget)
			throw FileError("more than " + std::to_string(kMaxSpiesPerTarget) + " spies on party " +
			                    std::to_string(spy.target),
			                "", targetLine);
	}
	// The money scale the box was made at.
	int multiplier = readIntInRange(lines, index, 1, kMaxMoneyScale, "spies' money multiplier");
	spies = std::move(loaded);
	moneyMultiplier = multiplier;
	return index + 1;
}
