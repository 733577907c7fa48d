#include "campaign/Upgrade.h"

#include "foundation/Line_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {
// Line n of a level list, which the list has, as the whole number a build takes from it; none when
// it is not a number within an int.
std::optional<int> wholeLevelNumber(const LineList& list, int n) {
	try {
		double number = strToFloat(list[static_cast<size_t>(n)]);
		if (std::fabs(number) >= std::numeric_limits<int>::max()) return std::nullopt;
		return static_cast<int>(number);
	} catch (const FileError&) {
		return std::nullopt;
	}
}

bool hasLevel(const LineList& list, int n) {
	return n >= 0 && static_cast<size_t>(n) < list.size();
}

// Line n of a level list as a whole number; false (after a box naming the caller) when the list
// has no such line or it is not a number, so a damaged list stops the build instead of the game.
bool levelNumber(const LineList& list, int n, const char* caller, int& value) {
	if (!hasLevel(list, n)) {
		showErrorBox("no level " + std::to_string(n) + " in the list", caller);
		return false;
	}
	const std::optional<int> number = wholeLevelNumber(list, n);
	if (!number) {
		// Appended, since GCC 12's optimiser warns falsely (-Wrestrict) of the copy that "'" + text inlines.
		std::string why = "'";
		why += quotedLine(list[static_cast<size_t>(n)]);
		why += "' is not a number";
		showErrorBox(why, caller);
		return false;
	}
	value = *number;
	return true;
}
} // namespace

Upgrade::Upgrade(int maxLevel, LineList names, LineList costs, LineList values)
    : maxLevel(maxLevel),
      levels(std::make_shared<const Levels>(Levels{std::move(names), std::move(costs), std::move(values)})) {}

const std::shared_ptr<const Upgrade::Levels>& Upgrade::noLevels() {
	static const std::shared_ptr<const Levels> none = std::make_shared<const Levels>();
	return none;
}

bool Upgrade::operator==(const Upgrade& other) const {
	return maxLevel == other.maxLevel && level == other.level && levelValue == other.levelValue &&
	       progress == other.progress && target == other.target && rate == other.rate && active == other.active &&
	       spareValue == other.spareValue && repeatable == other.repeatable && spareFlag == other.spareFlag &&
	       (levels == other.levels || *levels == *other.levels);
}

bool Upgrade::toggleUpgrading() {
	active = active ? 0 : 1;
	// A build whose named levels are all reached has nothing left to build.
	if (levels->names.size() == static_cast<size_t>(level) + 1) {
		active = 0;
		return false;
	}
	if (!active) return false;
	int cost = 0;
	if (!levelNumber(levels->costs, level, "error in Upgrade::toggleUpgrading", cost)) {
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
	if (levelNumber(levels->values, level - 1, "error in Upgrade::advance", value)) levelValue = value;
	return true;
}

void Upgrade::save(SaveLines lines) const {
	for (int value :
	     {maxLevel, level, levelValue, progress, target, rate, active, spareValue, repeatable, spareFlag})
		lines.number(value);
	saveTextList(lines, levels->names);
	saveTextList(lines, levels->costs);
	saveTextList(lines, levels->values);
}

namespace {
// A level list of a saved build, its count line at index then its lines, which must be the list the
// game makes; the index after it.
int readSameList(const SaveText& lines, int index, const LineList& list, const std::string& what) {
	const int count = static_cast<int>(list.size());
	readIntInRange(lines, index, count, count, what + " count");
	for (int n = 0; n < count; ++n)
		if (lineAt(lines, index + 1 + n) != list[static_cast<size_t>(n)])
			throw FileError(what + " line \"" + quotedLine(lineAt(lines, index + 1 + n)) + "\" is not the game's \"" +
			                    quotedLine(list[static_cast<size_t>(n)]) + "\"",
			                "", index + 1 + n);
	return index + 1 + count;
}
} // namespace

int Upgrade::load(const SaveText& lines, int index, const Owner& owner) {
	const Upgrade& made = owner.made;
	const std::string build = owner.what;
	const auto read = [&](int line, int lowest, int highest, const std::string& figure) {
		return readIntInRange(lines, index + line, lowest, highest, build + " " + figure);
	};
	const auto same = [&](int line, int value, const std::string& figure) { return read(line, value, value, figure); };
	// A block cut short is refused at its first missing line. Then the lists: a figure that follows a
	// level's cost or value is held to the game's.
	for (int line = 0; line < kSavedFigures; ++line)
		lineAt(lines, index + line);
	int next = index + kSavedFigures;
	next = readSameList(lines, next, made.levels->names, build + " level name");
	next = readSameList(lines, next, made.levels->costs, build + " level cost");
	next = readSameList(lines, next, made.levels->values, build + " level value");
	Upgrade loaded;
	loaded.maxLevel = same(0, made.maxLevel, "top level");
	loaded.level = same(1, made.level, "level");
	// A build that has completed a level holds that level's value from the game's list.
	const std::optional<int> reached =
	    owner.advances && hasLevel(made.levels->values, 0) ? wholeLevelNumber(made.levels->values, 0) : std::nullopt;
	const int value = reached.value_or(made.levelValue);
	loaded.levelValue = read(2, std::min(made.levelValue, value), std::max(made.levelValue, value), "level value");
	if (loaded.levelValue != made.levelValue && loaded.levelValue != value)
		throw FileError(build + " level value " + std::to_string(loaded.levelValue) + " is not one the build reaches",
		                "", index + 2);
	loaded.repeatable = same(8, made.repeatable, "repeat flag");
	loaded.spareFlag = same(9, made.spareFlag, "spare flag");
	loaded.active = read(kActiveLine, 0, 1, "running flag");
	// The rate is what a start charges and what stopping gives back, so nothing but 1 once started.
	loaded.rate = read(kRateLine, loaded.active ? 1 : 0, 1, "rate");
	int cost = 0;
	if (loaded.rate != 0) {
		const std::optional<int> levelCost =
		    hasLevel(made.levels->costs, loaded.level) ? wholeLevelNumber(made.levels->costs, loaded.level) : std::nullopt;
		if (!levelCost)
			throw FileError(build + " was started without a cost for level " + std::to_string(loaded.level), "",
			                index + kTargetLine);
		cost = *levelCost;
	}
	loaded.target = same(kTargetLine, cost, "target");
	loaded.progress = read(kProgressLine, 0, owner.advances ? std::max(0, loaded.target - 1) : 0, "progress");
	loaded.spareValue = read(kSpareValueLine, owner.spare.lowest, owner.spare.highest, owner.spare.what);
	// Every build of an owner shares the owner's lists.
	loaded.levels = made.levels;
	*this = std::move(loaded);
	return next;
}
