/*
 * Cuts scenario tables, held as flat lists of lines, into items at their "@" keywords and judges
 * each item as a whole. The walks over events and ad types report sound stretches as index ranges
 * through keep and a bad item once through fault, then go on behind it. The walk over media groups
 * builds new lists instead, because it respells members and drops unknown ones. The tables
 * themselves are not changed. Inside an item the checks run in a fixed order and the first fault
 * noted wins, so that order decides which line is reported.
 */
#include "engine/Scenario_table_walks.h"

#include "campaign/Ad_types.h"
#include "foundation/Calendar.h"
#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <iterator>

namespace scenarioTables {
namespace {
// The first fault met in one item: the item is reported once, at that line.
struct ItemFault {
	int at = -1;
	std::string why;
	// An empty why means that nothing has been noted, so a reason must never be empty text. First
	// means first in the order of the checks, not in the file: a bad date is reported ahead of a
	// bad outcome that stands above it.
	void note(int index, const std::string& reason) {
		if (why.empty()) {
			at = index;
			why = reason;
		}
	}
};
} // namespace

// Uses the parser itself as the test, so a line that passes can be given to strToInt afterwards
// without a FileError.
bool isWholeNumber(const std::string& line) {
	try {
		strToInt(line);
		return true;
	} catch (const FileError&) {
		return false;
	}
}

bool isRealNumber(const std::string& line) {
	try {
		strToFloat(normalizeDecimalPoint(line));
		return true;
	} catch (const FileError&) {
		return false;
	}
}

void walkEvents(const LineList& lines, const LineList& topics, const Keep& keep, const Fault& fault) {
	const int size = static_cast<int>(lines.size());
	int at = 0;
	while (at < size) {
		if (lines[at] != "@event") {
			// A sound keyword falls through and is kept as a single line; its number comes round
			// the loop next and is kept the same way.
			if (lines[at] == "@random_external_events" && (at + 1 >= size || !isWholeNumber(lines[at + 1]))) {
				fault(at, "\"@random_external_events\" is not followed by a whole number");
				at += at + 1 < size ? 2 : 1;
				continue;
			}
			keep(at, at + 1);
			++at;
			continue;
		}
		const int begin = at;
		int end = begin + 1;
		while (end < size && lines[end] != "@end event" && lines[end] != "@event") ++end;
		// The search also stops at the next "@event", so an unclosed event does not swallow its
		// neighbour. The closing line belongs to the item when there is one; otherwise the walk
		// resumes at end itself, where the next event begins.
		const bool closed = end < size && lines[end] == "@end event";
		const int next = closed ? end + 1 : end;
		ItemFault item;
		// The line after keyword within the event, or -1 after noting the fault.
		auto valueOf = [&](const std::string& keyword, int from, int count) {
			int found = from + 1;
			while (found < end && lines[found] != keyword) ++found;
			if (found >= end) {
				item.note(from, joinText({"an event has no \"", keyword, "\""}));
				return -1;
			}
			// The values must lie before end. With end at 10 and one value, a keyword on 8 passes
			// and one on 9 is cut short. A count of 0 asks for the keyword alone.
			if (found + count >= end) {
				item.note(found, joinText({"\"", keyword, "\" is cut short"}));
				return -1;
			}
			return found + 1;
		};
		// Returns the first value's line even when a figure was faulty, so a caller must check
		// again before it converts the text.
		auto numbers = [&](const std::string& keyword, int from, int count) {
			const int first = valueOf(keyword, from, count);
			if (first < 0) return first;
			for (int i = first; i < first + count; ++i) {
				if (!isWholeNumber(lines[i])) {
					item.note(i, joinText({"'", quotedLine(lines[i]), "' after \"", keyword, "\" is not a whole number"}));
				} else if (const int value = strToInt(lines[i]); value < -kSavedFigureLimit || value > kSavedFigureLimit) {
					// The day adds an outcome's figures to the issue profile and the regional centres,
					// which a figure near the ends of an int would overflow.
					item.note(i, joinText({"'", quotedLine(lines[i]), "' after \"", keyword, "\" is outside ",
					                       std::to_string(-kSavedFigureLimit), "..", std::to_string(kSavedFigureLimit)}));
				}
			}
			return first;
		};
		// A date that is none is named at the first of its lines it cannot be read past: the year
		// when no date has it, else the month when the year has no such month, else the day.
		auto date = [&](const std::string& keyword) {
			const int first = numbers(keyword, begin, 3);
			// A noted fault may mean that one of the three lines is no number, and strToInt would
			// throw out of the walk. Skipping the check loses nothing, since only the first fault
			// is reported.
			if (first < 0 || !item.why.empty()) return;
			const int year = strToInt(lines[first]);
			const int month = strToInt(lines[first + 1]);
			if (isValidDate(year, month, strToInt(lines[first + 2]))) return;
			// For 2023, 2, 30 both 1 January and 1 February exist, so the day line is named; for
			// 2023, 13, 1 the month line is.
			const int wrong = !isValidDate(year, 1, 1) ? first : !isValidDate(year, month, 1) ? first + 1 : first + 2;
			item.note(wrong, joinText({"\"", keyword, "\" is not a date of the calendar"}));
		};

		if (!closed) item.note(begin, "an event is not closed by \"@end event\"");
		if (begin + 1 >= end) item.note(begin, "an event has no name");
		// The dependency blocks, in their order, each closed.
		int cursor = begin + 1;
		for (const char* block : {"@depends_if", "@depends_if_not", "@depends_if_who"}) {
			// valueOf answers with the line after the keyword, so one less is the keyword's own
			// line. A missing block gives -2, which is negative as well and ends the checks of the
			// blocks.
			const int open = valueOf(block, cursor, 0) - 1;
			if (open < 0) break;
			// block + 1 drops the "@", so "@depends_if" is closed by "@end depends_if".
			const std::string closing = joinText({"@end ", block + 1});
			int close = open + 1;
			while (close < end && lines[close] != closing) ++close;
			if (close >= end) {
				item.note(open, joinText({"\"", block, "\" is not closed"}));
				break;
			}
			// The next block is looked for only behind this closing line, which enforces the order
			// of the three.
			cursor = close;
		}
		numbers("@times_can_occur", begin, 1);
		date("@first_date_can_occur");
		date("@last_date_can_occur");
		numbers("@event_will_occur", begin, 1);
		numbers("@chance_occurs_any_given_day", begin, 1);
		int outcomes = 0;
		for (int line = begin + 1; line < end; ++line) {
			if (lines[line] != "@outcome") continue;
			++outcomes;
			// The keywords of an outcome are searched from its name line on, so they may follow in
			// whatever order.
			const int name = line + 1;
			if (name >= end) {
				item.note(line, "an outcome has no name");
				break;
			}
			// The outcome is drawn by weight: a weight below 0 takes another's share, so that the draw
			// can fail with the weights' sum above 0.
			if (const int chance = numbers("@chance_outcome", name, 1);
			    chance >= 0 && isWholeNumber(lines[chance]) && strToInt(lines[chance]) < 0)
				item.note(chance, joinText({"'", quotedLine(lines[chance]), "' after \"@chance_outcome\" is below 0"}));
			valueOf("@headline", name, 1);
			// The day looks the names up among the topics, and a name of none would take the first's place.
			for (const char* text : {"@headline_issue_name", "@issue_affected_name"})
				if (const int value = valueOf(text, name, 1);
				    value >= 0 && std::find(topics.begin(), topics.end(), lines[value]) == topics.end())
					item.note(value, joinText({"'", quotedLine(lines[value]), "' after \"", text, "\" is no topic of the scenario"}));
			for (const char* number : {"@profile_changes_by", "@chance_issue_center_moves", "@distance_issue_center_moves",
			                           "@target_issue_center", "@chance_any_given_region_gets_momentum_change"})
				numbers(number, name, 1);
			// Five whole numbers on consecutive lines after the keyword.
			numbers("@issue_position_rewards", name, 5);
		}
		if (outcomes == 0) item.note(begin, "an event has no \"@outcome\"");

		if (item.why.empty())
			keep(begin, next);
		else
			fault(item.at, joinText({"the event ", begin + 1 < end ? std::string_view(lines[begin + 1]) : std::string_view(), ": ", item.why}));
		at = next;
	}
}

// An ad type has no closing keyword: it runs to the next "@ad_type" or to the end of the table.
// Keywords that are not known figures pass unchecked.
int walkAdTypes(const LineList& lines, const Keep& keep, const Fault& fault) {
	const int size = static_cast<int>(lines.size());
	int types = 0;
	int at = 0;
	while (at < size && lines[at] != "@ad_type") ++at;
	// The lines ahead of the first ad type are kept as they stand. The range is empty when the
	// table opens with a type and covers the whole table when it has none.
	keep(0, at);
	while (at < size) {
		const int begin = at;
		int end = begin + 1;
		while (end < size && lines[end] != "@ad_type") ++end;
		ItemFault item;
		int nameAt = begin + 1;
		while (nameAt < end && lines[nameAt] != "@ad_type_name") ++nameAt;
		// Catches both cases: without the keyword nameAt equals end, and with the keyword on the
		// last line no name follows it.
		if (nameAt + 1 >= end) item.note(begin, "an ad type has no \"@ad_type_name\" and name");
		for (int line = begin + 1; line < end; ++line) {
			const std::string& keyword = lines[line];
			const auto figures = AdTypes::wholeFigures();
			const auto whole = std::find_if(figures.begin(), figures.end(),
			                                [&keyword](const AdTypes::WholeFigure& figure) { return keyword == figure.keyword; });
			const bool real = keyword == "@cost_to_run_per_turn_coefficient";
			if (whole == figures.end() && !real) continue;
			if (line + 1 >= end) {
				item.note(line, joinText({"\"", keyword, "\" has no value"}));
			} else if (whole != figures.end() ? !isWholeNumber(lines[line + 1]) : !isRealNumber(lines[line + 1])) {
				item.note(line + 1, joinText({"'", quotedLine(lines[line + 1]), "' after \"", keyword, "\" is not a number"}));
			} else if (whole != figures.end() && !whole->range.holds(strToInt(lines[line + 1]))) {
				// An ad made from the type keeps the figure and its save holds it to the range.
				item.note(line + 1, joinText({"'", quotedLine(lines[line + 1]), "' after \"", keyword, "\" is outside ",
				                              std::to_string(whole->range.lowest), "..",
				                              std::to_string(whole->range.highest)}));
			}
			// Steps over the value, so that it is not taken for a keyword in its turn.
			++line;
		}
		if (item.why.empty()) {
			keep(begin, end);
			++types;
		} else {
			fault(item.at, joinText({"the ad type ", nameAt + 1 < end ? std::string_view(lines[nameAt + 1]) : "without a name", ": ",
			                         item.why}));
		}
		at = end;
	}
	return types;
}

void walkMediaGroups(const LineList& lines, const LineList& regionNames,
                     const std::function<void(const LineList& group)>& keepGroup, const Fault& fault) {
	const int size = static_cast<int>(lines.size());
	int at = 0;
	while (at < size) {
		if (lines[at] != "@group") {
			fault(at, joinText({"'", quotedLine(lines[at]), "' stands outside a group"}));
			++at;
			continue;
		}
		// Starts behind the name line, so a name is never taken for a keyword. For a "@group" on
		// the last line end is already past the size, which is why the size is tested before
		// lines[end] is read.
		int end = at + 2;
		while (end < size && lines[end] != "@end group" && lines[end] != "@group") ++end;
		if (end >= size || lines[end] != "@end group" || end == at + 1) {
			fault(at, "a group is not closed by \"@end group\"");
			// Resumes at the "@group" that cut this one short, or ends the walk when there was
			// none.
			at = end;
			continue;
		}
		// The group is rebuilt line by line. One whose members are all unknown is still handed
		// over, with its name and no members.
		LineList group = {"@group", lines[at + 1]};
		for (int i = at + 2; i < end; ++i) {
			// The day finds a member by the region's own spelling.
			if (const int region = indexOfIgnoringCase(regionNames, lines[i]); region >= 0)
				group.push_back(regionNames[static_cast<size_t>(region)]);
			else
				fault(i, joinText({"'", quotedLine(lines[i]), "' is not a region of the scenario"}));
		}
		group.push_back("@end group");
		keepGroup(group);
		at = end + 1;
	}
}

// With four sound lines the answer is 4, the index of the first missing one. A number outside the
// allowed range counts as faulty too; lines after the sixth are not looked at.
int firstFaultyPreferenceWeight(const LineList& lines) {
	for (size_t i = 0; i < 6; ++i)
		if (i >= lines.size() || !isWholeNumber(lines[i]) || !figureRanges::kPreferenceWeight.holds(strToInt(lines[i])))
			return static_cast<int>(i);
	return -1;
}
} // namespace scenarioTables
