/*
 * Builds the list of campaign activities, answers questions about their costs and carries out what
 * the party leaders have scheduled. The templates must exist before a lookup by name, and their
 * money costs are scaled as they are built, so later readers get finished amounts. The daily pass
 * picks its action by the activity's name, then charges money and energy and empties the leader's
 * slot. Policy speeches have their own method, which turns one success roll into news stories,
 * issue bonuses and changed relations between parties.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The money scale is read while the list is built, so a later change of scale reaches the costs
// only through another call. At a scale of 3, Barnstorming's 400 units become 1200.
void Game::createActivityTemplates() {
	struct Row {
		const char* name;
		int basePower, newsChance, moneyCost, energyCost, cpCost, value1, value2, focus, value3;
	};
	// Money costs in units of the money scale.
	static constexpr Row rows[] = {
	    // name                    power news money energy cp  v1  v2  focus v3
	    {"Barnstorming",           10,   10,  400,  4,     1,  1,  1,  1,    -2},
	    {"Barnstorming Veep",      5,    5,   250,  4,     1,  1,  1,  1,    -2},
	    {"Policy Speech",          5,    80,  1000, 4,     3,  1,  -1, 0,    -3},
	    {"Party Fundraiser",       5,    0,   0,    4,     3,  0,  -3, 4,    -3},
	    {"Party Fundraiser Veep",  3,    0,   0,    0,     2,  0,  -3, 4,    -3},
	    {"Issue Knowledge",        0,    0,   0,    2,     1,  0,  -3, 4,    -2},
	    {"Rally HQ",               5,    10,  0,    15,    3,  0,  -1, 0,    -3},
	    {"Debate Prep",            0,    0,   0,    3,     1,  0,  -1, 0,    -3},
	    {"Special",                10,   50,  0,    5,     2,  1,  -1, 0,    -3},
	};
	// A save is held to no dearer activity than these.
	static_assert(std::all_of(std::begin(rows), std::end(rows),
	                          [](const Row& row) { return row.moneyCost >= 0 && row.moneyCost <= Activity::kMostMoneyUnits; }));
	// Clearing lets a second call replace the list. Appended duplicates would go unseen, because
	// the lookups stop at the first match and would go on giving the old costs.
	activityTemplates.clear();
	for (const Row& row : rows) {
		Activity activity;
		activity.name = row.name;
		activity.basePower = row.basePower;
		activity.newsChance = row.newsChance;
		activity.moneyCost = row.moneyCost * getMoneyScale();
		activity.energyCost = row.energyCost;
		activity.cpCost = row.cpCost;
		activity.templateValue1 = row.value1;
		activity.templateValue2 = row.value2;
		activity.focus = row.focus;
		activity.templateValue3 = row.value3;
		activityTemplates.push_back(activity);
	}
}

// The reference points into the template list, so it must not be kept across
// createActivityTemplates. An unknown name shows an error and yields the last template, or a
// default activity when the list is empty, so the caller gets a usable object in either case.
const Activity& Game::findActivityTemplate(const std::string& name) const {
	for (const Activity& activity : activityTemplates)
		if (activity.name == name) return activity;
	showErrorBox("no activity of that name!", "error");
	// Static, because the returned reference has to outlive the call.
	static const Activity none;
	return activityTemplates.empty() ? none : activityTemplates.back();
}

// The copy leaves newsChance and successPower at the defaults of Activity. The news chance can be
// read from the template with getActivityNewsPercentage, while a speech needs its successPower set
// elsewhere before givePolicySpeech rolls on it.
Activity Game::createActivity(const std::string& name) const {
	const Activity& source = findActivityTemplate(name);
	Activity activity;
	activity.name = source.name;
	activity.basePower = source.basePower;
	activity.moneyCost = source.moneyCost;
	activity.energyCost = source.energyCost;
	activity.cpCost = source.cpCost;
	activity.templateValue1 = source.templateValue1;
	activity.templateValue2 = source.templateValue2;
	activity.focus = source.focus;
	activity.templateValue3 = source.templateValue3;
	activity.target = source.target;
	return activity;
}

namespace {
// One field of the first template of that name; none reports under the getter's name and gives 0.
int templateField(const std::vector<Activity>& templates, const std::string& name, int Activity::*field,
                  const char* getter) {
	// The member pointer lets the getters below share this search. Unlike findActivityTemplate, a
	// miss does not fall back to another template's values.
	for (const Activity& activity : templates)
		if (activity.name == name) return activity.*field;
	showErrorBox(std::string("Error in ") + getter, "Error");
	return 0;
}
} // namespace

int Game::getActivityCP(const std::string& name) const {
	return templateField(activityTemplates, name, &Activity::cpCost, "getActivityCP");
}

// A result of 0 need not mean an error: Party Fundraiser Veep really costs no energy.
int Game::getActivityEP(const std::string& name) const {
	return templateField(activityTemplates, name, &Activity::energyCost, "getActivityEP");
}

// The amount already includes the money scale, so callers must not multiply by it again.
int Game::getActivityCost(const std::string& name) const {
	return templateField(activityTemplates, name, &Activity::moneyCost, "getActivityCost");
}

int Game::getActivityNewsPercentage(const std::string& name) const {
	return templateField(activityTemplates, name, &Activity::newsChance, "getActivityNewsPercentage");
}

int Game::getActivityBasePower(const std::string& name) const {
	return templateField(activityTemplates, name, &Activity::basePower, "getActivityBasePower");
}

// Turns a bad region number into a reported error and region 0, so the caller can go on using the
// result as an index. The caller's name becomes the title of the error box.
int Game::regionOrFirst(int region, const char* caller) const {
	if (isValidRegion(region)) return region;
	showErrorBox("region " + std::to_string(region) + " out of range", caller);
	return 0;
}

void Game::advancePolicySpeechCounters() {
	for (const auto& player : players)
		player->getPolicySpeeches().incrementDayCounters();
}

// Each leader carries out the day's scheduled activity and pays for it; a leader without one rests.
void Game::doActivities() {
	const int scale = getMoneyScale();
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		President& leader = player.getPresident();
		if (!leader.getActivity()) {
			// A stamina below 0 (a scenario may give down to -100) tires a resting leader, but energy
			// stays within 0..100, as a save holds it.
			const int64_t rested = int64_t{leader.getEnergy()} + random(6) + leader.getRestStamina();
			// The sum is made in 64 bits so that an extreme stamina cannot overflow before the
			// clamp. Energy 97 with a roll of 5 and stamina 4 makes 106 and is stored as 100;
			// energy 3 with a roll of 2 and stamina -100 is stored as 0.
			leader.setEnergy(static_cast<int>(std::clamp<int64_t>(rested, 0, 100)));
			continue;
		}
		// A copy, so the costs charged at the end stay those of the scheduled activity, whatever
		// the branches do to the leader.
		const Activity activity = *leader.getActivity();
		if (activity.name == "Party Fundraiser") {
			leader.setPlaceIndex(random(3));
			const int64_t power = getFundraisingPower(party, 0);
			// Power 5, charisma 3 and a roll of 1 give 500 * 9 - 1500 = 3000, times the scale. A
			// sum of 3 or less would bring in nothing or a loss, so the next line replaces it with
			// 100 times the scale.
			int64_t raised = (500 * (power + leader.getCharisma() + random(3)) - 1500) * static_cast<int64_t>(scale);
			if (raised <= 0) raised = 100 * static_cast<int64_t>(scale);
			// With a fundraisingCoefficient of 7000 the factors multiply to about 1, so 3000 stays
			// 3000; a coefficient of 14000 would double it. The fraction is dropped here, before
			// the random spread is applied.
			const double expected =
			    std::trunc(static_cast<double>(raised) * fundraisingCoefficient * 0.0001 * 3 * 0.4761904978157451);
			// The spread only adds to the expected sum, starting from 100 percent of it: a roll of
			// 10 turns 3000 into 3300.
			const int money = truncateToInt((random(20) + 100) * 0.01 * expected);
			leader.changeFunds(money);
			addMessage(party,
			           leader.getLastName() + " fundraiser brought in " + currencySymbol + " " + formatThousands(money) +
			               ".",
			           true);
		} else if (activity.name == "Issue Knowledge") {
			addMessage(party, leader.doIssueKnowledge(activity.focus), true);
		} else if (activity.name == "Debate Prep") {
			addMessage(party, leader.doDebatePrep(), true);
		} else if (activity.name == "Policy Speech") {
			givePolicySpeech(party, activity);
		} else if (activity.name == "Barnstorming") {
			leader.setPlaceIndex(random(3));
			const int region = regionOrFirst(leader.getCurrentRegion(), "Game::doActivities");
			leader.changeTimesBarnstormedIn(region, 1);
			if (percentChance(5)) {
				const int topic = player.getTheme().getRandomIssue();
				// Issue numbers below kNumAttributes earn no bonus, so a lucky roll that lands on
				// one of them passes without effect or message.
				if (topic >= kNumAttributes) {
					leader.getTopicBonuses().incrementValue(topic, 1);
					addMessage(party, "You received an intuition bonus for " + getIssueName(topic) + " from barnstorming!",
					           true);
					addMessage(party, "(+1 to issue.)", true);
				}
			}
			barnStorm(party, 0, region, -1);
		}
		// Reached for all activity names, including those without a branch above. Payment follows
		// the effects, so the activity runs with the leader's energy still unspent.
		leader.chargeFunds(activity.moneyCost);
		leader.changeEnergy(-activity.energyCost);
		// With the slot empty, the leader rests on the next pass unless something new is
		// scheduled.
		leader.clearActivity();
	}
}

namespace {
// A failed attacking speech backfires one time in ten.
constexpr int kSpeechBackfireChance = 10;
} // namespace

// Gives the backfire chance in percent, using the same success rule as givePolicySpeech. A
// successPower of 4 means 40 percent success and 60 percent failure, and a tenth of that is 6;
// from 10 upwards the result is 0. The number holds for attacking speeches, the only ones
// givePolicySpeech lets backfire.
int Game::getActivityBackfireChance(const Activity& activity) const {
	if (activity.name != "Policy Speech") return 0;
	const int failure = 100 - std::clamp(activity.successPower * 10, 0, 100);
	return failure * kSpeechBackfireChance / 100;
}

// A speech ends in one of three ways: success with a story, a backfire, or no news at all. A
// speech aimed at another party counts as an attack, and one aimed at the speaker's own party
// promotes it.
void Game::givePolicySpeech(int party, const Activity& speech) {
	Player& player = *players[party];
	President& leader = player.getPresident();
	const int topic = speech.focus;
	// A target outside the party list (a damaged save) makes the speech the party's own.
	const int target = isValidPlayer(speech.target) ? speech.target : party;
	const bool attack = target != party;
	leader.setPlaceIndex(random(3));
	PolicySpeechesBox& speeches = player.getPolicySpeeches();
	// The flag must be read before it is reset below. The breakthrough and the topic's
	// availability are used up before the success roll, so a failed speech spends them too.
	if (speeches.isUsingInsight()) player.getResearch().removeBreakthrough(topic, target);
	speeches.setUsingInsight(0);
	speeches.setSpeechAvailable(topic, 0);
	const std::string& name = leader.getLastName();
	if (percentChance(speech.successPower * 10)) {
		const std::string issue = getIssueName(topic);
		// One successful speech in ten, on average, also raises the leader's own bonus on the
		// issue by 1.
		if (percentChance(10)) {
			leader.getTopicBonuses().incrementValue(topic, 1);
			addMessage(party, name + " receives permanent issue bonus from policy speech on the " + issue + " issue.",
			           false);
		}
		std::string headline;
		if (!attack) {
			switch (random(4)) {
			case 0: headline = name + " Gives Stirring Speech!"; break;
			case 1: headline = name + " Talks To Packed Audience About " + issue; break;
			case 2: headline = name + " Puts Forward Vision For " + issue; break;
			default:
				headline = name + " Says " + (leader.isFemale() ? "Her " : "His ") + issue + " Position Best For " +
				           country->getName();
			}
		} else {
			// The index is valid here because a bad target was replaced by the speaker's party
			// above.
			const std::string& rival = players[target]->getPresident().getLastName();
			switch (random(3)) {
			case 0: headline = name + " Blasts " + rival + " In Campaign Speech!"; break;
			case 1: headline = name + " Rips " + rival + "'s Position on " + issue + "!"; break;
			default: headline = name + " Says " + rival + "'s " + issue + " Position Dangerous for " + country->getName();
			}
		}
		// The story is filed under the target: -1 for an attacked rival, +1 for the speaker's own
		// party.
		newsBox->addStory(target, topic, 3, attack ? -1 : 1, headline, 0);
	} else if (attack && percentChance(kSpeechBackfireChance)) {
		// At a successPower of 7 this happens to 3 attacks in 100, a tenth of the 30 that fail.
		// The lost bonus point and the bad story both fall on the speaker.
		leader.getTopicBonuses().incrementValue(topic, -1);
		newsBox->addStory(party, topic, 3, -1, name + " speech backfires!", 0);
	}
	// Relations suffer from an attack whether it succeeds, fails or backfires.
	if (attack) changeMutualRelations(-1, party, target);
}
