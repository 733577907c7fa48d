/*
 * Reads a party's goal from its keyword lines and words it as one sentence; -1 in a figure marks
 * no requirement for both steps.
 */
#include "campaign/Party_goal.h"

#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"

#include <optional>

namespace {
std::optional<int> valueAfter(const LineList& lines, const std::string& keyword) {
	const int at = findSectionStart(lines, keyword);
	// An index equal to the list's size would read past its end, so it counts as no value, like a
	// negative one.
	if (at < 0 || at >= static_cast<int>(lines.size())) return std::nullopt;
	try {
		// A number out of range ends in the same empty result as a FileError, so a bad figure
		// drops only its own requirement.
		if (const int value = strToInt(lines[static_cast<size_t>(at)]); figureRanges::kPartyGoalFigure.holds(value))
			return value;
	} catch (const FileError&) {
	}
	return std::nullopt;
}
} // namespace

PartyGoal PartyGoal::fromLines(const LineList& goalLines) {
	PartyGoal goal;
	goal.majorityGovernment = valueAfter(goalLines, "@majority_government").value_or(0) != 0;
	goal.minorityGovernment = valueAfter(goalLines, "@minority_government").value_or(0) != 0;
	goal.officialOpposition = valueAfter(goalLines, "@official_opposition").value_or(0) != 0;
	goal.percentage = valueAfter(goalLines, "@percentage").value_or(-1);
	goal.seats = valueAfter(goalLines, "@seats").value_or(-1);
	return goal;
}

std::string partyGoalSentence(const PartyGoal& goal) {
	std::string text;
	if (goal.majorityGovernment) text += "Win a Majority Government";
	if (goal.minorityGovernment) text += "Win a Minority Government";
	if (goal.officialOpposition) text += "Become the Official Opposition";
	// Kept for the seats' joining word, since non-empty text may hold only a government aim: 35
	// and 1 alone give "Win at least 35% Nationally and 1 Seat".
	const bool withPercentage = goal.percentage != -1;
	if (withPercentage)
		text += (text.empty() ? "Win at least " : ", with at least ") + std::to_string(goal.percentage) + "% Nationally";
	if (goal.seats != -1) {
		if (text.empty())
			text += "Win at least ";
		else
			text += withPercentage ? " and " : ", with at least ";
		text += std::to_string(goal.seats) + (goal.seats < 2 ? " Seat" : " Seats");
	}
	return text;
}
