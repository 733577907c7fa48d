#pragma once
// A party's list of target regions: one flag per region, 1 when the region is in its strategy.
// The initial targeting fills it; the ad-regions window takes its region count from it.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

class ElectoralStrategy {
public:
	// Bare, for load.
	ElectoralStrategy() = default;
	// Every flag 0.
	explicit ElectoralStrategy(int numRegions);

	int getNumRegions() const { return numRegions; }
	int isRegionTargeted(int region) const;
	void setRegionTargeted(int region, int value);
	void clearTargets();

	// Save to and load from save lines: the region count, then the flags.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const ElectoralStrategy& other) const = default;

private:
	int numRegions = 0;
	RASKintArray targeted;
};
