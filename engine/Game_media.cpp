/*
 * Finds which regions share a media group, from a list of text lines in which a group is a start
 * mark, a name line, region lines and an end mark. The name lookups search the lines on each call,
 * while getMediaGroupMembers keeps region numbers in a cache that it fills on first use and
 * rebuilds when the number of regions differs.
 */
#include "engine/Game.h"

#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"

#include <algorithm>

namespace {
constexpr const char* kGroupStart = "@group";
constexpr const char* kGroupEnd = "@end group";

// The index of the name line of the group that lists the region, or -1 when no line names the
// region. A line outside every "@group" ... "@end group" belongs to no group: the region stands alone.
int findGroupNameLine(const LineList& groups, const std::string& regionName) {
	// From the first match the search climbs to the line just below the start mark. With "@group",
	// "East", "Ohio", a search for Ohio starts at 2 and ends at 1, the name line.
	int line = indexOfIgnoringCase(groups, regionName);
	if (line < 0)
		return -1;
	while (line > 0 && groups[line - 1] != kGroupStart) {
		if (groups[line - 1] == kGroupEnd)
			return -1;
		--line;
	}
	return line > 0 ? line : -1;
}
} // namespace

LineList Game::getMediaGroupRegions(const std::string& regionName) const {
	const int nameLine = findGroupNameLine(mediaGroups, regionName);
	if (nameLine < 0)
		return {regionName};
	LineList regions;
	for (size_t line = nameLine + 1; line < mediaGroups.size() && mediaGroups[line] != kGroupEnd; ++line)
		regions.push_back(mediaGroups[line]);
	return regions;
}

std::string Game::getMediaGroupName(const std::string& regionName) const {
	const int nameLine = findGroupNameLine(mediaGroups, regionName);
	return nameLine < 0 ? regionName : mediaGroups[nameLine];
}

// The pointer leads into the cache, so a rebuild ends its validity. Null means the region is out
// of range or its group could not be resolved.
const std::vector<int>* Game::getMediaGroupMembers(int region) const {
	if (mediaGroupResolved.size() != static_cast<size_t>(std::max(numRegions, 0))) {
		mediaGroupMembers.assign(static_cast<size_t>(numRegions), {});
		mediaGroupResolved.assign(static_cast<size_t>(numRegions), true);
		for (int r = 0; r < numRegions; ++r)
			for (const std::string& name : getMediaGroupRegions(country->getRegionName(r))) {
				const int number = country->findRegionNumber(name);
				if (number < 0) {
					// One unknown name spoils the whole group for this region: the numbers
					// gathered so far are not handed out.
					mediaGroupResolved[static_cast<size_t>(r)] = false;
					break;
				}
				mediaGroupMembers[static_cast<size_t>(r)].push_back(number);
			}
	}
	return isValidRegion(region) && mediaGroupResolved[static_cast<size_t>(region)]
	           ? &mediaGroupMembers[static_cast<size_t>(region)]
	           : nullptr;
}
