#pragma once
// A party's foot soldiers in one riding, with the build of the next one (which nothing in play
// starts) and a morale level. Each day every box gives its party local voter moves in its riding.

#include "campaign/Foot_soldier.h"
#include "campaign/Upgrade.h"
#include "foundation/Line_list.h"

#include <string>
#include <vector>

class FootSoldiersBox {
public:
	FootSoldiersBox() = default;
	// A copy stands on its own: it keeps no region's count (RegionInfo binds its own boxes). An
	// assigned box keeps the count it is bound to and brings it up to date.
	FootSoldiersBox(const FootSoldiersBox& other) = default;
	FootSoldiersBox(FootSoldiersBox&& other) noexcept = default;
	FootSoldiersBox& operator=(const FootSoldiersBox& other);

	// The box sets no upper limit; the window asks canAddFootSoldier (fewer than five) first.
	void addFootSoldier();
	// A recruit made beforehand (see FootSoldier::drawSkill).
	void addFootSoldier(const FootSoldier& recruit);
	// Asks the memory for what addFootSoldier writes, for a run of additions to boxes far apart.
	void prefetchForAdd() const {
		__builtin_prefetch(soldiers.data() + soldiers.size(), 1);
		if (regionCount.at) __builtin_prefetch(regionCount.at, 1);
	}
	bool canAddFootSoldier() const { return getNumFootSoldiers() < 5; }
	int getNumFootSoldiers() const { return static_cast<int>(soldiers.size()); }

	// The build of the next foot soldier.
	bool toggleCreateFootSoldier() { return creation.toggleUpgrading(); }
	bool isCreatingFootSoldier() const { return creation.isActive(); }
	int getCreationProgress() const { return creation.getProgress(); }
	int getCreationTarget() const { return creation.getTarget(); }
	int getCreationCPPerTurn() const { return creation.getRate(); }
	const Upgrade& getCreation() const { return creation; }
	// The day (a whole date) the window last charged the start of a recruitment, 0 for none. The day
	// driver charges a running recruitment nothing, so only a start made on the same day has a point
	// to give back. Kept in the creation's spare save figure, so a game saved and loaded that day still
	// gives it back; an older save holds 0 there, and its recruitments give nothing back.
	int recruitmentChargedOn() const { return creation.getSpareValue(); }
	void setRecruitmentChargedOn(int day) { creation.setSpareValue(day); }

	// Soldier i. A position outside the list is reported and the call falls back (no change, 0 or "").
	std::string getFootSoldierTaskString(int i) const;
	bool isFootSoldierFundraising(int i) const;
	// Campaigning and fundraising alternate.
	void cycleFootSoldierTask(int i);
	int getFootSoldierFocusIssue(int i) const;

	// Morale level -2..2 and its text; nothing in play changes it from 0, and a save holds it to the levels.
	int getMorale() const { return morale; }
	static constexpr FigureRange kMorale{-2, 2, "foot soldier morale"};
	// The days a recruitment can have been charged on: 0 for none, else a day of the calendar's years
	// 1..9999 (1 January 1 to 31 December 9999). A day is charged only as the game reaches it, so a
	// save's recruitment is also held to the save's own day at the latest (see ChargedDay).
	static constexpr FigureRange kRecruitmentDays{-693593, 2958465, "the day a recruitment was charged"};
	// A recruitment's charged day as a save holds it, and the line it stands on: the save's own day
	// comes after the parties, so the game holds the day to it once that day is read.
	struct ChargedDay {
		int day;
		int line;
	};
	std::string getMoraleString() const;

	// Save to and load from save lines. A load appends a recruitment charged on a day to chargedDays,
	// when given.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index, std::vector<ChargedDay>* chargedDays = nullptr);

	bool operator==(const FootSoldiersBox& other) const = default;

private:
	friend class RegionInfo;
	// Where the region keeps this box's soldier count for the daily steps, which read every riding
	// of every party: the boxes are large, so reading the count from each box costs a trip to
	// memory per riding. It belongs to the place the box is stored in, so a copy does not take it
	// and boxes compare equal whatever they are bound to.
	struct RegionCount {
		int* at = nullptr;
		RegionCount() = default;
		RegionCount(const RegionCount&) {}
		RegionCount& operator=(const RegionCount&) { return *this; }
		bool operator==(const RegionCount&) const { return true; }
	};
	// Every change of the soldier list ends here.
	void countChanged() {
		if (regionCount.at) *regionCount.at = getNumFootSoldiers();
	}
	void bindCount(int* at) {
		regionCount.at = at;
		countChanged();
	}

	const FootSoldier* soldierAt(int i, const char* caller) const;
	// The build every box starts with; its copies share its level lists.
	static const Upgrade& newCreation();

	static constexpr size_t kUsualMostSoldiers = 10;
	std::vector<FootSoldier> soldiers;
	Upgrade creation = newCreation();
	int morale = 0;
	RegionCount regionCount;
};
