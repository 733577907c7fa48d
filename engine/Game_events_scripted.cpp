/*
 * Runs the events written as keyword lines in the events list. For each "@event" line the day's
 * check tests the conditions, then the dates and chance, then picks an outcome and applies it to
 * issue profile, regional centres and momentum. Values are read from the line after their keyword
 * at the moment they are needed, and the remaining count of an event is written back into the same
 * list. The names in eventsOccurred link events together: one that happens can open or close
 * another, even later in the same pass.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const char* const kEventStepCaller = "error in Game::checkIfScriptedEvent ()";

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter since std::tolower is undefined for negative char values.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
		       return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
	       });
}
} // namespace

// An event's lines run from its "@event" line to its "@end event" line (or the end of the file).
int Game::getEventEnd(int event) const {
	const int end = findLineFrom("@end event", *events, event);
	return end < 0 ? static_cast<int>(events->size()) : end;
}

// An index outside the list, such as the -1 of findEventValue, reads as empty text instead of
// reaching past the lines.
std::string Game::getEventLine(int index) const {
	return index >= 0 && static_cast<size_t>(index) < events->size() ? (*events)[index] : std::string();
}

// A number of the events file; a line that is not one is reported and reads 0, so a faulty file
// cannot stop the day.
int Game::getEventNumber(int index) const {
	const std::string text = getEventLine(index);
	try {
		return strToInt(text);
	} catch (const FileError&) {
		showErrorBox(eventsSource.describe(index, "'" + quotedLine(text) + "' is not a number"), kEventStepCaller);
		return 0;
	}
}

// The line after the first line equal to keyword between from and the event's end; -1 when none.
int Game::findEventValue(const std::string& keyword, int from, int event) const {
	// The search itself may run on into later events, so a match at or past this event's end
	// counts as none. The bound is the event's end, not the outcome's.
	const int at = findLineFrom(keyword, *events, from);
	return at >= 0 && at < getEventEnd(event) ? at + 1 : -1;
}

int Game::areRandomExternalEventsOn() const {
	// Random events count as on unless the events file is in use and its setting reads 0.
	if (!eventsEnabled || !events) return 1;
	const int at = findLineFrom("@random_external_events", *events, -1);
	return at < 0 ? 1 : getEventNumber(at + 1);
}

bool Game::hasEventOccurred(const std::string& name) const {
	if (!eventsOccurred) return false;
	return std::any_of(eventsOccurred->begin(), eventsOccurred->end(),
	                   [&name](const std::string& occurred) { return equalIgnoringCase(occurred, name); });
}

void Game::markEventOccurred(const std::string& name) {
	// Names are held once regardless of case, so "Storm" is not added after "storm".
	if (eventsOccurred && !hasEventOccurred(name)) eventsOccurred->push_back(name);
}

bool Game::isCandidateInGame(const std::string& firstName, const std::string& lastName) const {
	return std::any_of(players.begin(), players.end(), [&](const auto& player) {
		return player->getPresident().getFirstName() == firstName && player->getPresident().getLastName() == lastName;
	});
}

std::string Game::getPositionName(int position) {
	return positionName(position);
}

// The order of the tests matters: checkEventTiming uses up one occurrence when it succeeds, so it
// may run only after the conditions have passed.
void Game::checkIfScriptedEvent() {
	if (!eventsEnabled || !events) return;
	for (int line = 0; static_cast<size_t>(line) < events->size(); ++line) {
		if ((*events)[line] != "@event") continue;
		if (!isEventEligible(line) || !checkEventTiming(line)) continue;
		const int outcome = determineOutcomeForEvent(line);
		if (outcome >= 0) applyEventOutcome(line, outcome);
	}
}

bool Game::isEventEligible(int event) const {
	const int end = getEventEnd(event);
	// Gives the first line inside a section, or the event's end when the section is absent, so
	// that the loops below do not run and an absent section sets no condition.
	const auto block = [&](const std::string& keyword) {
		const int at = findLineFrom(keyword, *events, event);
		return at >= 0 && at < end ? at + 1 : end;
	};
	for (int line = block("@depends_if"); line < end && (*events)[line] != "@end depends_if"; ++line)
		if (!hasEventOccurred((*events)[line])) return false;
	for (int line = block("@depends_if_not"); line < end && (*events)[line] != "@end depends_if_not"; ++line)
		if (hasEventOccurred((*events)[line])) return false;
	for (int line = block("@depends_if_who"); line < end && (*events)[line] != "@end depends_if_who"; line += 2) {
		// Names come in pairs of lines, first name then last name. Without this test an odd line
		// would be paired with the end marker, and the step of two would jump over that marker.
		// The pairs already checked still count.
		if (line + 1 >= end || (*events)[line + 1] == "@end depends_if_who") {
			showErrorBox("@depends_if_who candidate doesn't have 2 lines for name", kEventStepCaller);
			break;
		}
		if (!isCandidateInGame((*events)[line], (*events)[line + 1])) return false;
	}
	return true;
}

// Decides whether the event happens today. A true result has side effects: the count is lowered
// and the name recorded, so a second call on the same day could use up another occurrence.
bool Game::checkEventTiming(int event) {
	const int timesLine = findEventValue("@times_can_occur", event, event);
	const int times = timesLine < 0 ? 0 : getEventNumber(timesLine);
	// Leaves before the dates are read, so an event with no occurrences left reports no date
	// errors.
	if (times <= 0) return false;
	const auto date = [&](const std::string& keyword, double& value) {
		const int at = findEventValue(keyword, event, event);
		// The test of at comes first because with -1 the reads of at + 1 and at + 2 would land on
		// the first lines of the file.
		const bool valid = at >= 0 && isValidDate(getEventNumber(at), getEventNumber(at + 1), getEventNumber(at + 2));
		if (!valid) {
			showErrorBox(eventsSource.describe(at >= 0 ? at : event,
			                                   "the event " + getEventLine(event + 1) + " has no valid " + keyword),
			             kEventStepCaller);
			return false;
		}
		value = encodeDate(getEventNumber(at), getEventNumber(at + 1), getEventNumber(at + 2));
		return true;
	};
	double first = 0;
	double last = 0;
	if (!date("@first_date_can_occur", first) || !date("@last_date_can_occur", last)) return false;
	// The fraction of the day is dropped so that the last date counts in full: 100.5 would be past
	// a last date of 100, but 100 is not.
	const double day = std::floor(today);
	if (day < first || day > last) return false;

	const std::string name = getEventLine(event + 1);
	const int willOccur = getEventNumber(findEventValue("@event_will_occur", event, event));
	// On the last date an event that must occur passes without the roll, unless its name is
	// already recorded. Its conditions still had to hold for this point to be reached.
	const bool forced = day == last && willOccur != 0 && !hasEventOccurred(name);
	const bool rolled = percentChance(getEventNumber(findEventValue("@chance_occurs_any_given_day", event, event)));
	// From here on the event happens. The count goes back as text, so "2" becomes "1" and the next
	// check reads the lower figure.
	if (!forced && !rolled) return false;
	(*events)[timesLine] = std::to_string(times - 1);
	markEventOccurred(name);
	return true;
}

int Game::determineOutcomeForEvent(int event) {
	const int end = getEventEnd(event);
	std::vector<int> outcomes;
	LineList weights;
	for (int line = event + 2; line < end; ++line) {
		if ((*events)[line] != "@outcome" || line + 1 >= end) continue;
		// Holds the line of the outcome's name, which is where later searches for its values
		// start. One weight is added for each entry, so an index picked from weights also fits
		// outcomes.
		outcomes.push_back(line + 1);
		const int weight = findEventValue("@chance_outcome", line + 1, event);
		weights.push_back(weight < 0 ? "0" : getEventLine(weight));
	}
	const std::string name = getEventLine(event + 1);
	if (outcomes.empty()) {
		showErrorBox("No outcome possible for " + name + " event!", "Game::determineOutcomeForEvent");
		return -1;
	}
	int chosen = -1;
	try {
		chosen = pickWeighted(weights);
	} catch (const FileError&) {
		chosen = -1;
	}
	// Weights that cannot be read, or that yield no pick, are reported and the first outcome is
	// used. Only an event with no outcomes returns -1.
	if (chosen < 0) {
		showErrorBox("No outcome possible for " + name + " event!", "Game::determineOutcomeForEvent");
		chosen = 0;
	}
	return outcomes[static_cast<size_t>(chosen)];
}

void Game::applyEventOutcome(int event, int outcome) {
	const auto value = [&](const std::string& keyword) { return findEventValue(keyword, outcome, event); };
	const std::string headline = getEventHeadline(event, outcome);
	// The headline names its own issue, which can differ from the issue the outcome affects.
	addEventHeadline(headline, getIssueNumber(getEventLine(value("@headline_issue_name"))));
	const std::string affectedName = getEventLine(value("@issue_affected_name"));
	const int topic = getIssueNumber(affectedName);
	addMessage(0, "", false);
	addMessage(0, "Event \"" + headline + "\" has occurred.", false);

	const int numParties = getNumPlayers();
	RASKintArray& profile = country->getIssueProfile();
	std::vector<double> before(static_cast<size_t>(numParties));
	// The scores depend on the profile as well as on momentum, so they must be taken before the
	// three steps below change either.
	for (int party = 0; party < numParties; ++party)
		before[party] = country->getNationalMomentumScore(party, profile.getCells());

	applyEventProfileChange(topic, getEventNumber(value("@profile_changes_by")));
	applyEventIssueCenterMove(event, outcome, topic, affectedName);
	applyEventPositionRewards(event, outcome, topic);

	for (int party = 0; party < numParties; ++party) {
		// Rounded to a tenth alike on both sides of 0, as the day's other momentum reports are.
		const double change =
		    std::round((country->getNationalMomentumScore(party, profile.getCells()) - before[party]) * 10) / 10;
		// A change of 0.04 has become round(0.4) / 10 = 0, so that party gets no message.
		if (change != 0)
			addMessage(party,
			           "Event caused a momentum change of " + formatSignedRealChange(change) + " for our campaign.",
			           true);
	}
	addMessage(0, "", false);
	// The outcome's name is recorded beside the event's, so the conditions of other events can
	// name either.
	markEventOccurred(getEventLine(outcome));
}

std::string Game::getEventHeadline(int event, int outcome) const {
	return getEventLine(findEventValue("@headline", outcome, event));
}

void Game::addEventHeadline(const std::string& headline, int topic) {
	newsBox->addStory(-1, topic, 3, 0, headline, NewsStory::EventStory);
}

void Game::applyEventProfileChange(int topic, int change) {
	RASKintArray& profile = country->getIssueProfile();
	const int level = profile.getValue(topic);
	// A change that cannot move the level is set to 0, which also silences the messages below and
	// leaves speeches as they were.
	if ((level >= 4 && change > 0) || (level <= 1 && change < 0)) change = 0;
	// A level of 3 with a change of 3 stops at 4. A level below 1 is lifted to 1 even when the
	// change was set to 0.
	profile.setValue(topic, std::clamp(level + change, 1, 4));
	if (change < 0) {
		addMessage(0, "", false);
		addMessage(0, "Event decreases " + getIssueName(topic) + " profile to " + getProfileLevelName(topic) + ".",
		           false);
		addMessage(0, "", false);
	} else if (change > 0) {
		replenishPolicySpeeches(topic);
		addMessage(0,
		           "Event increases " + getIssueName(topic) + " profile to " + getProfileLevelName(topic) +
		               ", speeches replenished.",
		           false);
	}
}

void Game::applyEventIssueCenterMove(int event, int outcome, int topic, const std::string& topicName) {
	// Only issues have regional centres, so attributes stop here. The test also keeps the issue
	// index below from going negative.
	if (topic < kNumAttributes || topic >= kNumTopics) return;
	const auto value = [&](const std::string& keyword) {
		return getEventNumber(findEventValue(keyword, outcome, event));
	};
	if (!percentChance(value("@chance_issue_center_moves"))) return;
	const int distance = value("@distance_issue_center_moves");
	const int target = value("@target_issue_center");
	if (!country->hasRegionalCenters()) return;
	const int issue = topic - kNumAttributes;
	for (int region = 0; region < numRegions; ++region) {
		const int centre = country->getRegionalIssueCenter(region, issue);
		if (centre == target) continue;
		// A distance below 0 moves a centre away from the target, and a scenario's own centres are not
		// held to the scale: the centre is kept to what a save holds, so the game saved after it loads.
		const long long away = std::llabs(static_cast<long long>(centre) - target);
		const long long step = target > centre ? distance : -static_cast<long long>(distance);
		// A centre nearer than the distance lands on the target instead of passing it. With target
		// 5 and distance 2, a centre at 2 moves to 4, and one at 4 moves to 5. The sums use long
		// long so that extreme figures do not overflow before the clamp.
		const long long moved = away < distance ? target : centre + step;
		country->setRegionalIssueCenter(region, issue,
		                                static_cast<int>(std::clamp<long long>(moved, -kSavedFigureLimit, kSavedFigureLimit)));
	}
	addMessage(0,
	           "Event moves all regional issue centers for " + topicName + " " + std::to_string(distance) + " " +
	               (distance <= 1 ? "position" : "positions") + " towards " + getPositionName(target) + ".",
	           false);
}

void Game::applyEventPositionRewards(int event, int outcome, int topic) {
	const int base = getEventNumber(findEventValue("@chance_any_given_region_gets_momentum_change", outcome, event));
	const int rewardsLine = findEventValue("@issue_position_rewards", outcome, event);
	for (int position = 1; position <= 5; ++position) {
		// The rewards stand on five lines in a row, one per position, so position 3 reads the
		// third. Without the keyword each reward is 0.
		const int reward = rewardsLine < 0 ? 0 : getEventNumber(rewardsLine + position - 1);
		for (int party = 0; party < getNumPlayers(); ++party) {
			const President& leader = players[party]->getPresident();
			const int stance = topic >= kNumAttributes ? leader.getPlatformPosition(topic - kNumAttributes)
			                                           : leader.getAttribute(topic);
			if (stance != position) continue;
			// The chance grows with howEstablished: a base of 50 gives 40 at 4 and the full 50 at
			// 5. The cast drops any fraction.
			changeRegionalMomentumByChance(party, topic, reward,
			                               static_cast<int>(base * players[party]->howEstablished * 0.2));
		}
	}
}

// Each region has its own roll, so the chance sets how many regions change, not how much: a region
// that is hit takes the whole change.
void Game::changeRegionalMomentumByChance(int party, int topic, int change, int chance) {
	for (int region = 0; region < numRegions; ++region)
		if (percentChance(chance)) country->getElectorate(region).changeIssueMomentum(party, topic, change);
}
