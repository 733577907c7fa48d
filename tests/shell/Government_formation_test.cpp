// Who governs after the count, who leads the opposition, whose goal was reached, and what the
// outcome says, worked out by hand for small parliaments.

#include "foundation/Random.h"
#include "shell/Government_formation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Runs formGovernment on small made-up parliaments and compares the roles, messages and goals it
// returns with values worked out by hand. partiesWithSeats builds the party list, makePartners
// then links parties in it, and messagesOf reduces an outcome to its texts. A party's place in the
// seat list is its index throughout: in roles, goalReached, partners and portraitParty. The
// appointer's choice can be a random draw, so seedRandom comes before formGovernment where a
// result may hang on it.
const GovernmentTexts kTexts = {"Chancellor", "the Diet", "Regent", "Norvania"};

// Parties named A, B, C ... with leaders "First<letter> Last<letter>", computer played, without
// goals or coalitions.
std::vector<GovernmentParty> partiesWithSeats(const std::vector<int>& seats) {
	std::vector<GovernmentParty> parties;
	for (size_t i = 0; i < seats.size(); ++i) {
		GovernmentParty party;
		party.seats = seats[i];
		// One flag per party, so that makePartners can set the flag of any other party by its
		// index.
		party.partners.assign(seats.size(), false);
		// Index 0 gives "A", index 2 gives "C"; the letters hold for up to 26 parties.
		const std::string letter(1, char('A' + i));
		party.firstName = "First" + letter;
		party.lastName = "Last" + letter;
		party.partyName = letter;
		parties.push_back(party);
	}
	return parties;
}

// Sets the link in both directions and marks both as coalition members. Links don't spread:
// pairing 2 with 0 and 2 with 1 leaves 0 and 1 unlinked.
void makePartners(std::vector<GovernmentParty>& parties, int a, int b) {
	parties[size_t(a)].partners[size_t(b)] = parties[size_t(b)].partners[size_t(a)] = true;
	parties[size_t(a)].inCoalition = parties[size_t(b)].inCoalition = true;
}

std::vector<std::string> messagesOf(const GovernmentOutcome& outcome) {
	std::vector<std::string> messages;
	for (const OutcomeStep& step : outcome.steps)
		messages.push_back(step.message);
	return messages;
}

TEST(GovernmentFormation, RolesFollowTheSeatsAndTheCoalitions) {
	struct Case {
		const char* what;
		std::vector<int> seats;
		std::vector<std::pair<int, int>> coalitions;
		// Index of the governing party before the count, or -1 for none.
		int incumbent;
		// Seats needed to govern with a majority.
		int majority;
		// Expected role by party: 0 majority government, 1 minority government, 2 official
		// opposition, 4 junior partner, -1 none of these.
		std::vector<int> roles;
	};
	// In the second case A counts 40 + 15 = 55 seats, which passes 51, so it governs although C
	// alone has more than A. In the last, the third party counts 30 + 20 + 20 = 70 against 35 + 30
	// = 65 for the fourth; a bar of 100 keeps both short of a majority.
	const Case cases[] = {
	    {"a single party with a majority", {60, 30, 10}, {}, -1, 51, {0, 2, -1}},
	    {"a smaller partner adds its seats", {40, 15, 45}, {{0, 1}}, -1, 51, {0, 4, 2}},
	    {"equal partners add nothing to each other", {30, 30, 40}, {{0, 1}}, -1, 51, {2, -1, 1}},
	    {"a hung result goes to the incumbent among the leaders", {40, 40, 20}, {}, 1, 51, {2, 1, -1}},
	    {"two parties tied at a majority both govern", {50, 50}, {}, -1, 50, {0, 0}},
	    {"no party without seats leads the opposition", {100, 0, 0}, {}, -1, 51, {0, -1, -1}},
	    {"the first of equal runners-up leads the opposition", {50, 20, 20, 10}, {}, -1, 51, {1, 2, -1, -1}},
	    // The third party leads on its two small partners' seats, but the appointer hands the
	    // government to its bigger partner, which it then joins as the junior one.
	    {"a chosen coalition gives way to its biggest party",
	     {20, 20, 30, 35},
	     {{2, 0}, {2, 1}, {2, 3}},
	     -1,
	     100,
	     {2, -1, 4, 1}},
	};
	for (const Case& c : cases) {
		std::vector<GovernmentParty> parties = partiesWithSeats(c.seats);
		for (auto [a, b] : c.coalitions)
			makePartners(parties, a, b);
		if (c.incumbent >= 0) parties[size_t(c.incumbent)].incumbent = true;
		// Seeded afresh for each case, so no result depends on the draws of the cases before it.
		seedRandom(7);
		EXPECT_EQ(formGovernment(parties, c.majority, kTexts).roles, c.roles) << c.what;
	}
}

TEST(GovernmentFormation, TheMessagesNameTheGovernmentAndTheAppointersChoice) {
	std::vector<GovernmentParty> parties = partiesWithSeats({40, 15, 45});
	makePartners(parties, 0, 1);
	GovernmentOutcome outcome = formGovernment(parties, 51, kTexts);
	EXPECT_TRUE(outcome.majority);
	EXPECT_EQ(messagesOf(outcome),
	          std::vector<std::string>{
	              "The A and B Coalition has formed a MAJORITY GOVERNMENT! FirstA LastA has become "
	              "the next CHANCELLOR OF NORVANIA!"});
	EXPECT_EQ(outcome.steps[0].commentary, "The next Chancellor is FirstA LastA of the A party!");
	// The portrait is that of the bigger partner, though the message names both parties.
	EXPECT_EQ(outcome.steps[0].portraitParty, 0);

	parties = partiesWithSeats({40, 40, 20});
	// A and B tie at 40, below 51; the incumbent mark settles it for B without a seed.
	parties[1].incumbent = true;
	outcome = formGovernment(parties, 51, kTexts);
	EXPECT_FALSE(outcome.majority);
	EXPECT_EQ(
	    messagesOf(outcome),
	    (std::vector<std::string>{
	        "No one has a majority of seats in the Diet!", "The Regent must decide who will lead the Diet...",
	        "The Regent selects...", "FirstB LastB of the B party!",
	        "The B party has formed a minority government! FirstB LastB has become the next "
	        "CHANCELLOR OF NORVANIA!"}));
	EXPECT_EQ(outcome.steps[3].commentary, "The next Chancellor is FirstB LastB of the B party!");
}

// Without the incumbent among the leaders the appointer's choice among them is a draw.
TEST(GovernmentFormation, AHungResultWithoutTheIncumbentIsDrawnAmongTheLeaders) {
	// Gathers the winners over all seeds: both leaders must turn up at least once, and the party
	// with 10 seats never.
	std::set<int> chosen;
	for (uint64_t seed = 1; seed <= 40; ++seed) {
		seedRandom(seed);
		const GovernmentOutcome outcome = formGovernment(partiesWithSeats({40, 10, 40}), 51, kTexts);
		int governing = 0;
		for (size_t party = 0; party < outcome.roles.size(); ++party)
			if (outcome.roles[party] == 1) {
				chosen.insert(int(party));
				++governing;
			}
		EXPECT_EQ(governing, 1);
	}
	EXPECT_EQ(chosen, (std::set<int>{0, 2}));
}

TEST(GovernmentFormation, GoalsAreJudgedByRoleShareAndSeats) {
	// A percentage or seat count of -1 leaves that part of the goal unset.
	auto goal = [](bool majority, bool minority, bool opposition, int percentage, int seats) {
		PartyGoal g;
		g.majorityGovernment = majority;
		g.minorityGovernment = minority;
		g.officialOpposition = opposition;
		g.percentage = percentage;
		g.seats = seats;
		return g;
	};
	struct Case {
		const char* what;
		PartyGoal goal;
		int party;
		bool reached;
	};
	// A governs with a majority, its partner B is junior, C leads the opposition, D stays out.
	const Case cases[] = {
	    {"majority goal, majority government", goal(true, false, false, -1, -1), 0, true},
	    {"majority goal, junior partner", goal(true, false, false, -1, -1), 1, false},
	    {"minority goal reached by a majority", goal(false, true, false, -1, -1), 0, true},
	    {"opposition goal reached by governing", goal(false, false, true, -1, -1), 0, true},
	    {"opposition goal, official opposition", goal(false, false, true, -1, -1), 2, true},
	    {"opposition goal, junior partner", goal(false, false, true, -1, -1), 1, false},
	    {"opposition goal, out", goal(false, false, true, -1, -1), 3, false},
	    {"share at the bar", goal(false, false, false, 20, -1), 3, true},
	    {"share below the bar", goal(false, false, false, 21, -1), 3, false},
	    {"seats at the bar", goal(false, false, false, -1, 5), 3, true},
	    {"seats below the bar", goal(false, false, false, -1, 6), 3, false},
	};
	for (const Case& c : cases) {
		std::vector<GovernmentParty> parties = partiesWithSeats({50, 20, 25, 5});
		makePartners(parties, 0, 1);
		// Only D gets a share, so goals of 20 and 21 percent fall on either side of it, as 5 and 6
		// do for its seats.
		parties[3].share = 20;
		parties[size_t(c.party)].goal = c.goal;
		const GovernmentOutcome outcome = formGovernment(parties, 51, kTexts);
		// The expected goals rest on these roles, so the test stops here if they differ.
		ASSERT_EQ(outcome.roles, (std::vector<int>{0, 4, 2, -1}));
		EXPECT_EQ(outcome.goalReached[size_t(c.party)], c.reached) << c.what;
		for (int other = 0; other < 4; ++other) {
			if (other != c.party) {
				EXPECT_TRUE(outcome.goalReached[size_t(other)]) << "a party without a goal";
			}
		}
	}
}

TEST(GovernmentFormation, OnlyHumanPartiesThatReachedTheirGoalAreCongratulated) {
	std::vector<GovernmentParty> parties = partiesWithSeats({50, 30, 20});
	PartyGoal seats;
	seats.seats = 25;
	for (GovernmentParty& party : parties)
		party.goal = seats;
	parties[1].human = true;
	parties[2].human = true;
	const GovernmentOutcome outcome = formGovernment(parties, 50, kTexts);
	// The goal is 25 seats: A and B reach it with 50 and 30, C misses with 20. A is computer
	// played, which leaves B alone to be congratulated.
	EXPECT_EQ(outcome.goalReached, (std::vector<bool>{true, true, false}));
	const std::vector<std::string> messages = messagesOf(outcome);
	// The first message announces A's government; the size must hold before the second is read.
	ASSERT_EQ(messages.size(), 2u);
	EXPECT_EQ(messages[1],
	          "FirstB LastB, you have reached your party's goal for this election. (Party goal: Win at "
	          "least 25 Seats.) Future historians will rate you a pivotal leader in the B party's history.");
}

} // namespace
