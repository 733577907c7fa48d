#include "campaign/Veep.h"

#include "campaign/Entity_lines.h"
#include "foundation/Figure_ranges.h"

Veep::Veep(int numRegions) : regionVisits(numRegions) {}

bool Veep::operator==(const Veep& other) const {
	bool sameActivity =
	    activity && other.activity ? *activity == *other.activity : !activity && !other.activity;
	return sameActivity && regionVisits == other.regionVisits && homeRegion == other.homeRegion &&
	       firstName == other.firstName && lastName == other.lastName && whereMode == other.whereMode &&
	       currentRegion == other.currentRegion && nextRegion == other.nextRegion &&
	       spareInt1 == other.spareInt1 && spareInt2 == other.spareInt2 && spareInts == other.spareInts &&
	       bonuses == other.bonuses && spareInt3 == other.spareInt3;
}

void Veep::save(SaveLines lines) const {
	regionVisits.save(lines);
	lines.number(homeRegion);
	lines.push_back(firstName);
	lines.push_back(lastName);
	for (int value : {whereMode, currentRegion, nextRegion, spareInt1, spareInt2})
		lines.number(value);
	for (int value : spareInts)
		lines.number(value);
	if (activity)
		activity->save(lines);
	else
		lines.push_back("NULL");
	for (int value : bonuses)
		lines.number(value);
	lines.number(spareInt3);
}

int Veep::load(const SaveText& lines, int index) {
	// A visit would be counted one a day, as the leader's are.
	index = entityLines::loadArrayOfSize(regionVisits, lines, index, 0, kMaxRegions,
	                                     "second campaigner's region visits", 0, kSavedFigureLimit);
	// Crusaders that follow the second campaigner go to its current region, so each of its regions
	// must be one its visits cover: one cell per region of the country.
	const int lastRegion = regionVisits.getNumCells() - 1;
	homeRegion = readIntInRange(lines, index++, 0, lastRegion, "second campaigner's home region");
	firstName = lineAt(lines, index++);
	lastName = lineAt(lines, index++);
	// Nothing sets the where mode, nor the spare figures, from what a new second campaigner holds.
	whereMode = entityLines::readFigureIn(lines, index++, kWhereMode);
	currentRegion = readIntInRange(lines, index++, 0, lastRegion, "second campaigner's current region");
	nextRegion = readIntInRange(lines, index++, 0, lastRegion, "second campaigner's next region");
	for (int* field : {&spareInt1, &spareInt2})
		*field = readIntInRange(lines, index++, kSpareFive, kSpareFive, "second campaigner's spare figure");
	for (int& value : spareInts)
		value = readIntInRange(lines, index++, 0, 0, "second campaigner's spare figure");
	activity.reset();
	if (lineAt(lines, index) == "NULL") {
		++index;
	} else {
		activity = std::make_unique<Activity>();
		index = activity->load(lines, index);
	}
	for (int& value : bonuses)
		value = readIntInRange(lines, index++, figureRanges::kRunningMateBonus);
	spareInt3 = readIntInRange(lines, index++, 0, 0, "second campaigner's spare figure");
	return index;
}
