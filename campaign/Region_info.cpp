/*
 * Keeps a region's foot-soldier boxes tied to a flat array of their counts, next to the office and
 * three saved figures. Each box writes into its own entry of that array through a bound pointer,
 * so whatever replaces the boxes or the array must call bindCounts afterwards; copying, moving,
 * createFootSoldierBoxes and load all do. save and load walk the same line order: office, figures,
 * riding count, box count, boxes.
 */
#include "campaign/Region_info.h"

#include "foundation/Line_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <array>
#include <utility>

const Upgrade& RegionInfo::newOffice() {
	// Built once, on the first call, and shared afterwards: the constructor copies it into the
	// member, and load passes it on as the office to compare with.
	static const Upgrade office{4, {"None", "Outpost", "War-room", "Comm Center", "Headquarters"},
	                            {"3", "3", "3", "3"}, {"0", "1", "2", "3"}};
	return office;
}

RegionInfo::RegionInfo() : office(newOffice()) {}

std::span<const entityLines::SavedFigure<RegionInfo>> RegionInfo::savedFigures() {
	// The activity bonus becomes the regional modifier of an activity in the region, added into its
	// power; nothing sets it, nor the spare figures, from 0.
	static constexpr std::array<entityLines::SavedFigure<RegionInfo>, 3> figures{{
	    {&RegionInfo::spareInt1, {0, 0, "regional spare figure"}},
	    {&RegionInfo::activityBonus, {0, 0, "regional activity bonus"}},
	    {&RegionInfo::spareInt2, {0, 0, "regional spare figure"}},
	}};
	// The span points into static storage, so it stays valid after the return. The order of the
	// table must stay that of the first three numbers written in save.
	return figures;
}

RegionInfo::RegionInfo(const RegionInfo& other)
    : seatCount(other.seatCount), office(other.office), footSoldiers(other.footSoldiers),
      spareInt1(other.spareInt1), activityBonus(other.activityBonus), spareInt2(other.spareInt2) {
	// soldierCounts is not among the initialisers and is still empty here, so this has to follow
	// the filling of footSoldiers.
	bindCounts();
}

RegionInfo::RegionInfo(RegionInfo&& other) noexcept
    : seatCount(other.seatCount), office(std::move(other.office)), footSoldiers(std::move(other.footSoldiers)),
      spareInt1(other.spareInt1), activityBonus(other.activityBonus), spareInt2(other.spareInt2) {
	bindCounts();
	// The source's boxes have been moved out, so its counts are cut down to match what it still
	// holds.
	other.bindCounts();
}

RegionInfo& RegionInfo::operator=(const RegionInfo& other) {
	if (this == &other) return *this;
	seatCount = other.seatCount;
	office = other.office;
	footSoldiers = other.footSoldiers;
	spareInt1 = other.spareInt1;
	activityBonus = other.activityBonus;
	spareInt2 = other.spareInt2;
	bindCounts();
	return *this;
}

RegionInfo& RegionInfo::operator=(RegionInfo&& other) noexcept {
	// Without this test a self-move would move the office and the boxes onto themselves and could
	// lose them.
	if (this == &other) return *this;
	seatCount = other.seatCount;
	office = std::move(other.office);
	footSoldiers = std::move(other.footSoldiers);
	spareInt1 = other.spareInt1;
	activityBonus = other.activityBonus;
	spareInt2 = other.spareInt2;
	bindCounts();
	other.bindCounts();
	return *this;
}

void RegionInfo::bindCounts() {
	// Sized in full before any pointer is handed out: growing the vector inside the loop could
	// move its storage and leave earlier boxes pointing at freed memory.
	soldierCounts.assign(footSoldiers.size(), 0);
	for (size_t riding = 0; riding < footSoldiers.size(); ++riding)
		footSoldiers[riding].bindCount(&soldierCounts[riding]);
}

void RegionInfo::createFootSoldierBoxes(int seats) {
	if (seats < 0 || seats > kMaxSeats) {
		showErrorBox("a region cannot hold " + std::to_string(seats) + " ridings",
		             "error in RegionInfo::createFootSoldierBoxes");
		// Carries on with 0 instead of returning, so a refused count, such as -1 or 671, also
		// drops the boxes held before.
		seats = 0;
	}
	seatCount = seats;
	// Replaces every box, even when the number of ridings stays the same; soldiers already placed
	// are gone.
	footSoldiers.assign(static_cast<size_t>(seats), FootSoldiersBox());
	bindCounts();
}

// Shared by both getFootSoldiersBox overloads, whose callers must be ready for a null pointer.
FootSoldiersBox* RegionInfo::noSuchRiding(int riding) {
	showErrorBox("no riding " + std::to_string(riding) + " in the region",
	             "error in RegionInfo::getFootSoldiersBox");
	return nullptr;
}

int RegionInfo::getNumFootSoldiers() const {
	int total = 0;
	for (const FootSoldiersBox& box : footSoldiers)
		total += box.getNumFootSoldiers();
	return total;
}

void RegionInfo::save(SaveLines lines) const {
	office.save(lines);
	// seatCount goes out twice because load reads a riding count and a box count. With 12 ridings
	// and the figures at 0 the lines are 0, 0, 0, 12, 12.
	for (int value : {spareInt1, activityBonus, spareInt2, seatCount, seatCount})
		lines.number(value);
	for (const FootSoldiersBox& box : footSoldiers)
		box.save(lines);
}

int RegionInfo::load(const SaveText& lines, int index, std::vector<FootSoldiersBox::ChargedDay>* chargedDays) {
	office = Upgrade();
	// Nothing starts or advances an office.
	index = office.load(lines, index, {newOffice(), false, {0, 0, "regional office spare value"}, "regional office"});
	index = entityLines::readFigures(lines, index, *this, savedFigures());
	int seats = readIntInRange(lines, index++, 0, kMaxSeats, "riding count");
	// The boxes are counted again; a second count that disagrees would leave ridings without a box.
	int boxes = readIntInRange(lines, index, 0, kMaxSeats, "foot-soldier box count");
	if (boxes != seats)
		throw FileError("foot-soldier box count " + std::to_string(boxes) +
		                    " differs from the riding count " + std::to_string(seats),
		                "", index);
	// Stepped only now, so that the mismatch error above still carries the line of the box count.
	++index;
	seatCount = seats;
	footSoldiers.assign(static_cast<size_t>(seats), FootSoldiersBox());
	// Bound before the boxes load, so each can write its count to its entry as it is read.
	bindCounts();
	for (FootSoldiersBox& box : footSoldiers)
		index = box.load(lines, index, chargedDays);
	return index;
}
