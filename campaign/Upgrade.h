#pragma once
// A staged build counter: a build is started, gains progress each day and reaches the next level
// when its progress meets that level's cost. Builds the next crusader, a riding's next foot
// soldier and a regional office.

#include "foundation/Line_list.h"

#include <memory>

class Upgrade {
public:
	// Bare: the starting values, no level lists; used before load.
	Upgrade() = default;
	// A build with its level lists (costs and values are decimal numbers, one line per level).
	Upgrade(int maxLevel, LineList levelNames, LineList levelCosts, LineList levelValues);

	// Starts or stops the build; true when a build was started.
	bool toggleUpgrading();
	// One day of progress; true when the next level has just been reached.
	bool advance();

	int getMaxLevel() const { return maxLevel; }
	int getLevel() const { return level; }
	void setLevel(int newLevel) { level = newLevel; }
	int getLevelValue() const { return levelValue; }
	int getProgress() const { return progress; }
	int getTarget() const { return target; }
	int getRate() const { return rate; }
	bool isActive() const { return active != 0; }
	const LineList& getLevelNames() const { return levels->names; }
	const LineList& getLevelCosts() const { return levels->costs; }
	const LineList& getLevelValues() const { return levels->values; }
	// A figure the build itself only saves and loads, 0 in a new build; its owner may keep a note there.
	int getSpareValue() const { return spareValue; }
	void setSpareValue(int value) { spareValue = value; }

	// Save to and load from save lines: the ten integers, then the three lists, each as its count and lines.
	void save(SaveLines lines) const;
	// The line of the rate in a saved build, counted from the build's first line.
	static constexpr int kRateLine = 5;
	int load(const SaveText& lines, int index);

	bool operator==(const Upgrade& other) const;

private:
	// The level lists never change once a build is made or loaded, so the copies of a build share
	// them: a party's foot-soldier box in each of the largest country's 7,700 ridings is one copy.
	struct Levels {
		LineList names;
		LineList costs;
		LineList values;
		bool operator==(const Levels& other) const = default;
	};
	static const std::shared_ptr<const Levels>& noLevels();

	int maxLevel = 1;
	int level = 0;
	int levelValue = 0;
	int progress = 0;
	int target = 0;
	// Progress per day; also the CP per day the build costs.
	int rate = 0;
	int active = 0;
	int spareValue = 0;
	int repeatable = 1;
	int spareFlag = 1;
	std::shared_ptr<const Levels> levels = noLevels();
};
