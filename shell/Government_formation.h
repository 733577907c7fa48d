#pragma once
// Who governs after the count: a party or coalition holding a majority of the seats forms a
// majority government, otherwise the appointer picks the leader of a minority government. Every
// party then gets its role, every goal is judged, and the human parties that reached theirs are
// congratulated. The election night shows the messages in order; the rating and the winner and
// high-score windows read the roles and goals.

#include "campaign/Party_goal.h"

#include <optional>
#include <string>
#include <vector>

class Game;

// Roles after the election.
constexpr int kRoleNone = -1;
constexpr int kRoleMajorityGovernment = 0;
constexpr int kRoleMinorityGovernment = 1;
constexpr int kRoleOfficialOpposition = 2;
constexpr int kRoleJuniorPartner = 4;

// What the outcome reads of one party, in player order.
struct GovernmentParty {
	int seats = 0;
	// Whole per cent of the national vote.
	int share = 0;
	bool human = false;
	bool incumbent = false;
	bool inCoalition = false;
	// One flag per party: that party is this one's coalition partner.
	std::vector<bool> partners;
	// None for a party file without a goal block.
	std::optional<PartyGoal> goal;
	std::string firstName;
	std::string lastName;
	std::string partyName;
};

struct GovernmentTexts {
	std::string leaderTitle = "Prime Minister";
	std::string institution = "Parliament";
	std::string appointer = "Governor-General";
	std::string countryName;
};

// One message of the outcome. Before it shows, the commentary (when not empty) takes its text and
// the winner's portrait turns to the party (when not -1).
struct OutcomeStep {
	std::string message;
	std::string commentary;
	int portraitParty = -1;
};

struct GovernmentOutcome {
	std::vector<int> roles;
	std::vector<bool> goalReached;
	bool majority = false;
	std::vector<OutcomeStep> steps;
};

// The outcome of an election with these parties and the seats needed for a majority. A hung
// result without the incumbent among the leaders draws one random number.
GovernmentOutcome formGovernment(const std::vector<GovernmentParty>& parties, int majority,
                                 const GovernmentTexts& texts);

// The parties of the game with the night's seats and shares, in player order.
std::vector<GovernmentParty> governmentPartiesOf(const Game& game, const std::vector<int>& seats,
                                                 const std::vector<int>& shares);
GovernmentTexts governmentTextsOf(const Game& game);
