#pragma once
// The checks of the scenario tables the daily step reads again and again as text (the events script
// and the ad types), one walk per table. The new-game builder reports a faulty item and leaves it
// out; the loader refuses a save at the item's first faulty line, since the game only ever keeps,
// and so only ever saves, what the walk keeps.

#include "foundation/Line_list.h"

#include <functional>
#include <string>

namespace scenarioTables {
// Whether the line reads as a whole number (strictly, as the daily step reads it), or as a real
// number with either decimal mark.
bool isWholeNumber(const std::string& line);
bool isRealNumber(const std::string& line);

// Called with the lines [first, last) of a sound part of the table, in order: with no fault, every
// line of the table is kept.
using Keep = std::function<void(int first, int last)>;
// Called with a faulty item's first faulty line and what is wrong with it; the walk goes on after it.
using Fault = std::function<void(int at, const std::string& why)>;

// The events script: every event whole (closed, named, its blocks closed, its numbers whole, its
// dates dates of the calendar, an outcome at least, each outcome's issue names among topics) and
// every "@random_external_events" with its number.
void walkEvents(const LineList& lines, const LineList& topics, const Keep& keep, const Fault& fault);
// The ad types: every type named, every value a number. Returns how many types were kept.
int walkAdTypes(const LineList& lines, const Keep& keep, const Fault& fault);
// The groups of regions sharing media: every group opened by "@group", named, closed by
// "@end group", each member a region of regionNames (case aside), where it is kept spelled as the
// region is. keepGroup is called with each group as kept; a group not closed, or a line outside
// every group, is a fault and left out, as is a member that is no region.
void walkMediaGroups(const LineList& lines, const LineList& regionNames,
                     const std::function<void(const LineList& group)>& keepGroup, const Fault& fault);
// The vote transfers' six weights: the index of the first that is missing (the list's size) or is
// not a whole number, -1 when all six are.
int firstFaultyPreferenceWeight(const LineList& lines);
} // namespace scenarioTables
