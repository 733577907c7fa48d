#pragma once
// A party's record for one region: its regional office, its foot soldiers (one box per riding)
// and the bonus a leader's activity in the region receives. A party has one per region plus a
// country-wide one that holds no ridings.

#include "campaign/Entity_lines.h"
#include "campaign/Foot_soldiers_box.h"
#include "campaign/Upgrade.h"
#include "foundation/Line_list.h"

#include <span>
#include <vector>

class RegionInfo {
public:
	// Room for this many ridings, far more than a region has.
	static constexpr int kMaxSeats = 670;

	// No ridings; an office that nothing in play advances.
	RegionInfo();
	// A copy binds its own boxes to its own counts.
	RegionInfo(const RegionInfo& other);
	RegionInfo(RegionInfo&& other) noexcept;
	RegionInfo& operator=(const RegionInfo& other);
	RegionInfo& operator=(RegionInfo&& other) noexcept;

	// Gives the region its ridings, each with a new empty foot-soldier box. A count outside
	// 0..kMaxSeats is reported and leaves the region without ridings.
	void createFootSoldierBoxes(int seats);
	int getSeatCount() const { return seatCount; }
	// The box of one riding; a riding outside the region is reported and gives none.
	// Asked for every riding of every party each day, so the in-range path is inline.
	FootSoldiersBox* getFootSoldiersBox(int riding) {
		return riding >= 0 && riding < seatCount ? &footSoldiers[static_cast<size_t>(riding)] : noSuchRiding(riding);
	}
	const FootSoldiersBox* getFootSoldiersBox(int riding) const {
		return riding >= 0 && riding < seatCount ? &footSoldiers[static_cast<size_t>(riding)] : noSuchRiding(riding);
	}
	// The party's foot soldiers over every riding of the region.
	int getNumFootSoldiers() const;
	// The foot soldiers of every riding in riding order (getSeatCount() entries), kept up to date by
	// the boxes, for the daily steps that walk every riding of every party.
	const int* getFootSoldierCounts() const { return soldierCounts.data(); }

	const Upgrade& getOffice() const { return office; }
	// 0 in every game; a leader's activity in the region takes it as its regional modifier.
	int getActivityBonus() const { return activityBonus; }

	// Save to and load from save lines.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index, std::vector<FootSoldiersBox::ChargedDay>* chargedDays = nullptr);
	// The three figures after the office, in line order, with the ranges the game gives them; the
	// load refuses any other, naming the line.
	static std::span<const entityLines::SavedFigure<RegionInfo>> savedFigures();

	bool operator==(const RegionInfo& other) const = default;

private:
	// Reports the riding and gives no box.
	static FootSoldiersBox* noSuchRiding(int riding);
	// The office every record starts with.
	static const Upgrade& newOffice();
	// Points every box at its entry of soldierCounts, which then holds the boxes' counts.
	void bindCounts();

	int seatCount = 0;
	Upgrade office;
	std::vector<FootSoldiersBox> footSoldiers;
	int spareInt1 = 0;
	int activityBonus = 0;
	int spareInt2 = 0;
	// The count of each box, written by the box on every change.
	std::vector<int> soldierCounts;
};
