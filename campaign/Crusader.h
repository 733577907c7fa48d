#pragma once
// One crusader: a named volunteer of note who tours one region a day for the party, barnstorming
// there or taking a day of rest, and goes where its destination mode sends it.

#include "campaign/Entity_lines.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <span>
#include <string>

class Crusader {
public:
	// Bare: only the name; used before load.
	Crusader() = default;
	// A new crusader in region 0, barnstorming, full energy, mode 1, with a random skill.
	explicit Crusader(int numRegions);

	// Texts the windows show for the task and the destination mode.
	std::string getTaskString() const;
	std::string getModeString() const;

	const std::string& getName() const { return name; }
	void setName(const std::string& newName) { name = newName; }
	int getSkill() const { return skill; }
	int getEnergy() const { return energy; }
	void setEnergy(int newEnergy) { energy = newEnergy; }
	int getMode() const { return mode; }
	void setMode(int newMode) { mode = newMode; }
	int getTask() const { return task; }
	void setTask(int newTask) { task = newTask; }
	int getRegion() const { return region; }
	void setRegion(int newRegion) { region = newRegion; }

	// How often the crusader has barnstormed a region, over this many regions.
	int getNumVisitCells() const { return regionVisits.getNumCells(); }
	int getVisits(int region) const { return regionVisits.getValue(region); }
	// Stops counting at the most a save holds, so that what the game saves it loads.
	void incrementVisits(int region) {
		if (regionVisits.getValue(region) < kVisits.highest) regionVisits.incrementValue(region, 1);
	}

	// Save to and load from save lines; the region is the block's eighth line, the visits follow it.
	static constexpr int kRegionLine = 7;
	// A region of the largest country the game takes.
	static constexpr FigureRange kRegions{0, 69, "crusader region"};
	// The figures of the block besides the name, the region and the visits, in line order, with the
	// ranges the game gives them; the load refuses any other, naming the line.
	static std::span<const entityLines::SavedFigure<Crusader>> savedFigures();
	// A visit is counted once a day: no campaign comes near this many days.
	static constexpr FigureRange kVisits{0, kSavedFigureLimit, "crusader visits"};
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Crusader& other) const = default;

private:
	int skill = 0;
	int energy = 0;
	// 1 targeting strategy, 2 follows the leader, 3 follows the second campaigner.
	int mode = 0;
	std::string name = "Mr. Man";
	int spareIndex = 0;
	int spareCost = 0;
	// 0 barnstorming, 1 resting.
	int task = 0;
	int region = 0;
	RASKintArray regionVisits;
};
