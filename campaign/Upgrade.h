#pragma once
// A staged build counter: a build is started, gains progress each day and reaches the next level
// when its progress meets that level's cost. Builds the next crusader, a riding's next foot
// soldier and a regional office.

#include "foundation/Figure_ranges.h"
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
	// The lines of the running figures in a saved build, counted from the build's first line.
	static constexpr int kProgressLine = 3;
	static constexpr int kTargetLine = 4;
	static constexpr int kRateLine = 5;
	static constexpr int kActiveLine = 6;
	static constexpr int kSpareValueLine = 7;
	// The figures before the level lists.
	static constexpr int kSavedFigures = 10;
	// What the game sets on one owner's builds.
	struct Owner {
		// The build as the owner makes it. No owner keeps a reached level (the crusaders' build starts
		// from level 0 again as each crusader joins, and nothing advances the others), so its top
		// level, level, level value and two flags are the only ones the game writes.
		const Upgrade& made;
		// Whether a day's step advances the build; one that nothing advances keeps progress 0.
		bool advances;
		// The figure the owner keeps in the spare value.
		FigureRange spare;
		// Names the build in a message.
		const char* what;
	};
	// Loads the build, FileError naming the line unless every figure is one the game sets: a build
	// runs (0 or 1) only at rate 1; the rate is 0 until the first start and 1 from then on; the target
	// is 0 before that start and the cost of the level from it; the progress stays below the target.
	// The level lists are the game's own, the owner's: a save whose lists differ is refused at the
	// line that differs, so that no save sets what a level costs or gives.
	int load(const SaveText& lines, int index, const Owner& owner);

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
