#include "campaign/Upgrade.h"

#include "foundation/Line_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// Line n of a level list as a whole number; false (after a box naming the caller) when the list
// has no such line or it is not a number, so a damaged list stops the build instead of the game.
bool levelNumber(const LineList& list, int n, const char* caller, int& value) {
	if (n < 0 || static_cast<size_t>(n) >= list.size()) {
		showErrorBox("no level " + std::to_string(n) + " in the list", caller);
		return false;
	}
	try {
		double number = strToFloat(list[static_cast<size_t>(n)]);
		if (std::fabs(number) >= std::numeric_limits<int>::max()) throw FileError("out of range");
		value = static_cast<int>(number);
		return true;
	} catch (const FileError&) {
		showErrorBox("'" + list[static_cast<size_t>(n)] + "' is not a number", caller);
		return false;
	}
}
} // namespace

Upgrade::Upgrade(int maxLevel, LineList names, LineList costs, LineList values)
    : maxLevel(maxLevel), levelNames(std::move(names)), levelCosts(std::move(costs)),
      levelValues(std::move(values)) {}

bool Upgrade::toggleUpgrading() {
	active = active ? 0 : 1;
	// A build whose named levels are all reached has nothing left to build.
	if (levelNames.size() == static_cast<size_t>(level) + 1) {
		active = 0;
		return false;
	}
	if (!active) return false;
	int cost = 0;
	if (!levelNumber(levelCosts, level, "error in Upgrade::toggleUpgrading", cost)) {
		active = 0;
		return false;
	}
	target = cost;
	rate = 1;
	return true;
}

bool Upgrade::advance() {
	if (!active) return false;
	// Held to 32 bits: a damaged save may carry any progress and rate.
	progress = static_cast<int>(std::clamp<long long>(static_cast<long long>(progress) + rate,
	                                                  std::numeric_limits<int>::min(),
	                                                  std::numeric_limits<int>::max()));
	if (progress < target) return false;
	if (level < std::numeric_limits<int>::max()) ++level;
	progress = 0;
	if (!repeatable) active = 0;
	if (level == maxLevel) active = 0;
	int value = 0;
	if (levelNumber(levelValues, level - 1, "error in Upgrade::advance", value)) levelValue = value;
	return true;
}

void Upgrade::save(SaveLines lines) const {
	for (int value :
	     {maxLevel, level, levelValue, progress, target, rate, active, spareValue, repeatable, spareFlag})
		lines.number(value);
	saveTextList(lines, levelNames);
	saveTextList(lines, levelCosts);
	saveTextList(lines, levelValues);
}

int Upgrade::load(const SaveText& lines, int index) {
	for (int* field : {&maxLevel, &level, &levelValue, &progress, &target, &rate, &active, &spareValue,
	                   &repeatable, &spareFlag})
		*field = readInt(lines, index++);
	index = loadTextList(lines, index, levelNames);
	index = loadTextList(lines, index, levelCosts);
	return loadTextList(lines, index, levelValues);
}
