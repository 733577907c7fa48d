/*
 * Turns final seat counts into roles, goal results and an ordered list of messages. The game's
 * players are first copied into plain party records, and the forming step then works on those
 * records alone, apart from one possible random draw. Inside it, seat totals with partners mark
 * the leading parties, a hung result narrows these to one leader, and the marks then decide the
 * roles. Goals are judged last because they depend on the finished roles. Roles and goal results
 * are indexed by player number, so the party order must be the same throughout.
 */
#include "shell/Government_formation.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Random.h"

#include <algorithm>

namespace {

// Letters a to z made capitals; the other bytes of the 8-bit text stay as they are.
std::string upperCase(std::string text) {
	for (char& c : text)
		if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
	return text;
}

// An index outside the partner list counts as no partner, so a party with an empty list simply
// stands alone. The flag is read from this party's side only; the other party's list is not
// consulted.
bool isPartner(const GovernmentParty& party, int other) {
	return other >= 0 && static_cast<size_t>(other) < party.partners.size() &&
	       party.partners[static_cast<size_t>(other)];
}

std::string leaderName(const GovernmentParty& party) {
	return party.firstName + " " + party.lastName;
}

// The set conditions must all hold, and a goal with none set is reached. A better role also
// satisfies a lesser one: a majority government meets a minority or opposition goal. A junior
// partner meets none of the three role goals. For percentage and seats, -1 means no target, and
// equalling the target is enough.
bool reachedGoal(const PartyGoal& goal, const GovernmentParty& party, int role) {
	if (goal.majorityGovernment && role != kRoleMajorityGovernment) return false;
	if (goal.minorityGovernment && role != kRoleMajorityGovernment && role != kRoleMinorityGovernment)
		return false;
	if (goal.officialOpposition && role != kRoleMajorityGovernment && role != kRoleMinorityGovernment &&
	    role != kRoleOfficialOpposition)
		return false;
	if (goal.percentage != -1 && party.share < goal.percentage) return false;
	if (goal.seats != -1 && party.seats < goal.seats) return false;
	return true;
}

} // namespace

GovernmentOutcome formGovernment(const std::vector<GovernmentParty>& parties, int majority,
                                 const GovernmentTexts& texts) {
	const int count = static_cast<int>(parties.size());
	GovernmentOutcome outcome;
	outcome.roles.assign(parties.size(), kRoleNone);
	// Parties without a goal keep this true, since the judging loop below skips them.
	outcome.goalReached.assign(parties.size(), true);
	// Must come before the maximum and the random draw, which both need at least one party.
	if (count == 0) return outcome;
	auto seatsOf = [&](int party) { return parties[static_cast<size_t>(party)].seats; };
	auto say = [&](const std::string& message) { outcome.steps.push_back({message, "", -1}); };

	// A partner adds its seats only to a bigger party: two equal partners stay apart.
	std::vector<long long> totals(parties.size(), 0);
	// Example: A has 120 seats, B 100 and C 30, with B and C partners. The totals are A 120, B 130
	// and C 30, so B leads although A won more seats alone.
	for (int g = 0; g < count; ++g) {
		totals[static_cast<size_t>(g)] = seatsOf(g);
		for (int i = 0; i < count; ++i)
			if (i != g && isPartner(parties[static_cast<size_t>(g)], i) && seatsOf(i) < seatsOf(g))
				totals[static_cast<size_t>(g)] += seatsOf(i);
	}
	const long long highest = *std::max_element(totals.begin(), totals.end());
	// Parties with equal highest totals are all marked, so a tied majority can give more than one
	// party the government role.
	std::vector<bool> top(parties.size());
	for (int g = 0; g < count; ++g)
		top[static_cast<size_t>(g)] = totals[static_cast<size_t>(g)] == highest;
	outcome.majority = highest >= majority;

	if (!outcome.majority) {
		say("No one has a majority of seats in " + texts.institution + "!");
		say("The " + texts.appointer + " must decide who will lead " + texts.institution + "...");
		say("The " + texts.appointer + " selects...");
		int leader = -1;
		// An incumbent among the leaders is taken without a draw; if there are several, the first
		// in player order wins.
		for (int g = 0; g < count && leader < 0; ++g)
			if (top[static_cast<size_t>(g)] && parties[static_cast<size_t>(g)].incumbent) leader = g;
		if (leader < 0) {
			const int start = random(count);
			// The scan wraps round from the drawn start. With four parties, 1 and 3 leading and a
			// start of 2, it takes 3; a start of 0 takes 1. At least one party holds the maximum,
			// so a leader is set before it is used as an index below.
			for (int step = 0; step < count && leader < 0; ++step) {
				const int g = (start + step) % count;
				if (top[static_cast<size_t>(g)]) leader = g;
			}
			const GovernmentParty& taken = parties[static_cast<size_t>(leader)];
			// A drawn coalition party yields the lead to its partner with the most seats, if that
			// exceeds its own. The partners tested stay those of the drawn party even after the
			// leader index changes.
			if (taken.inCoalition) {
				int best = taken.seats;
				for (int i = 0; i < count; ++i)
					if (isPartner(taken, i) && seatsOf(i) > best) {
						leader = i;
						best = seatsOf(i);
					}
			}
		}
		// From here a hung result has exactly one top party, so the loops below give only one
		// minority government.
		std::fill(top.begin(), top.end(), false);
		top[static_cast<size_t>(leader)] = true;
		const GovernmentParty& chosen = parties[static_cast<size_t>(leader)];
		const std::string text = leaderName(chosen) + " of the " + chosen.partyName + " party!";
		outcome.steps.push_back({text, "The next " + texts.leaderTitle + " is " + text, leader});
	}

	// Runs before the governments are named, because that loop passes over parties already marked
	// as junior partners. Only partners with fewer seats than the leading party are marked.
	for (int v = 0; v < count; ++v) {
		if (!top[static_cast<size_t>(v)]) continue;
		for (int i = 0; i < count; ++i)
			if (i != v && isPartner(parties[static_cast<size_t>(v)], i) && seatsOf(i) < seatsOf(v))
				outcome.roles[static_cast<size_t>(i)] = kRoleJuniorPartner;
	}

	for (int w = 0; w < count; ++w) {
		if (!top[static_cast<size_t>(w)] || outcome.roles[static_cast<size_t>(w)] == kRoleJuniorPartner)
			continue;
		const GovernmentParty& party = parties[static_cast<size_t>(w)];
		std::string name = party.partyName;
		bool anyPartner = false;
		for (int i = 0; i < count; ++i)
			if (i != w && isPartner(party, i)) {
				name += " and " + parties[static_cast<size_t>(i)].partyName;
				anyPartner = true;
			}
		name += anyPartner ? " Coalition" : " party";
		outcome.roles[static_cast<size_t>(w)] =
		    outcome.majority ? kRoleMajorityGovernment : kRoleMinorityGovernment;
		const std::string formed =
		    outcome.majority ? " has formed a MAJORITY GOVERNMENT! " : " has formed a minority government! ";
		// The commentary names only the leader's own party, while the message names the whole
		// coalition.
		outcome.steps.push_back({"The " + name + formed + leaderName(party) + " has become the next " +
		                             upperCase(texts.leaderTitle) + " OF " + upperCase(texts.countryName) +
		                             "!",
		                         "The next " + texts.leaderTitle + " is " + leaderName(party) + " of the " +
		                             party.partyName + " party!",
		                         w});
	}

	// The strict comparison keeps the earlier party on equal seats, and a party without seats is
	// never the opposition. In the example above, A with 120 becomes the opposition to B and C.
	int opposition = -1;
	for (int i = 0; i < count; ++i) {
		if (top[static_cast<size_t>(i)] || outcome.roles[static_cast<size_t>(i)] == kRoleJuniorPartner)
			continue;
		if (seatsOf(i) > 0 && (opposition < 0 || seatsOf(i) > seatsOf(opposition))) opposition = i;
	}
	if (opposition >= 0) outcome.roles[static_cast<size_t>(opposition)] = kRoleOfficialOpposition;

	for (int i = 0; i < count; ++i) {
		const GovernmentParty& party = parties[static_cast<size_t>(i)];
		if (party.goal)
			outcome.goalReached[static_cast<size_t>(i)] =
			    reachedGoal(*party.goal, party, outcome.roles[static_cast<size_t>(i)]);
	}
	for (int i = 0; i < count; ++i) {
		const GovernmentParty& party = parties[static_cast<size_t>(i)];
		// The goal itself must be tested too, as the reached flag is also true for parties that
		// have none.
		if (!party.human || !party.goal || !outcome.goalReached[static_cast<size_t>(i)]) continue;
		say(leaderName(party) + ", you have reached your party's goal for this election. " +
		    "(Party goal: " + partyGoalSentence(*party.goal) + ".) " + "Future historians will rate you " +
		    "a pivotal leader in the " + party.partyName + " party's history.");
	}
	return outcome;
}

// Every player index below the count must give a player, as the result is dereferenced unchecked.
// Seat or share lists shorter than the player count are read as 0 for the remaining parties.
std::vector<GovernmentParty> governmentPartiesOf(const Game& game, const std::vector<int>& seats,
                                                 const std::vector<int>& shares) {
	const int count = game.getNumPlayers();
	std::vector<GovernmentParty> parties;
	for (int p = 0; p < count; ++p) {
		const Player& player = *game.getPlayer(p);
		const President& leader = player.getPresident();
		GovernmentParty party;
		party.seats = static_cast<size_t>(p) < seats.size() ? seats[static_cast<size_t>(p)] : 0;
		party.share = static_cast<size_t>(p) < shares.size() ? shares[static_cast<size_t>(p)] : 0;
		party.human = player.computer == 0;
		party.incumbent = player.incumbent != 0;
		party.inCoalition = player.isInCoalition(count);
		// One flag is pushed for each player, including false for the party itself, so the
		// positions match player numbers.
		for (int other = 0; other < count; ++other)
			party.partners.push_back(other != p && player.isCoalitionPartner(other));
		if (player.partyGoals) party.goal = PartyGoal::fromLines(*player.partyGoals);
		party.firstName = leader.getFirstName();
		party.lastName = leader.getLastName();
		party.partyName = leader.getPartyName();
		parties.push_back(std::move(party));
	}
	return parties;
}

// The values fill the structure by position, in the order leader title, institution, appointer,
// country. All four are text, so a change of order in the structure must be followed here.
GovernmentTexts governmentTextsOf(const Game& game) {
	return {game.getLeaderTitle(), game.getInstitutionName(), game.getAppointerTitle(),
	        game.getCountry().getName()};
}
