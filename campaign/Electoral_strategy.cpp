#include "campaign/Electoral_strategy.h"

#include "campaign/Entity_lines.h"
#include "platform/core/File_error.h"

namespace {
constexpr int kMaxRegions = 70;
} // namespace

ElectoralStrategy::ElectoralStrategy(int regions) : numRegions(regions), targeted(regions) {}

int ElectoralStrategy::isRegionTargeted(int region) const {
	return targeted.getValue(region);
}

void ElectoralStrategy::setRegionTargeted(int region, int value) {
	targeted.setValue(region, value);
}

void ElectoralStrategy::clearTargets() {
	targeted.setAllValues(0);
}

void ElectoralStrategy::save(SaveLines lines) const {
	lines.number(numRegions);
	targeted.save(lines);
}

int ElectoralStrategy::load(const SaveText& lines, int index) {
	const int regions = readIntInRange(lines, index, 0, kMaxRegions, "electoral strategy region count");
	RASKintArray flags;
	// The flags are read by region index, so a short array would silently drop targets; each is a
	// region targeted or not.
	int next = entityLines::loadArrayOfSize(flags, lines, index + 1, regions, regions, "electoral strategy flags", 0, 1);
	numRegions = regions;
	targeted = std::move(flags);
	return next;
}
