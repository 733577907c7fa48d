/*
 * Turns campaign actions and news into issue momentum and voter moves, and turns momentum into
 * daily shifts of undecided voters. moveVoters checks and charges a request, then shiftVoters
 * rolls for its effect. The regional scores are recomputed by updateMomentumScores, so the leader
 * search and the national average should run after it. The issue profile weighs on those scores,
 * which is why lowering a topic compares national scores before and after.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr int kBigMoThreshold = 10;
constexpr int kMomentumLeadThreshold = 10;
constexpr int kLowerProfileChance = 3;
constexpr int kOpposedPartyChance = 20;
constexpr int kProfileRiseOdds = 200;
} // namespace

// An acting party of -1 stands for news, a topic of -1 for a random one and a riding of -1 for the
// whole region. The checks come before any change, so a rejected call costs nothing and moves
// nobody.
void Game::moveVoters(int region, int power, int topic, int actingParty, int targetParty, int riding,
                      int charge, std::string_view label) {
	const char* caller = "error in Game::moveVoters";
	if (!isValidRegion(region) || !isValidPlayer(targetParty) ||
	    (actingParty != -1 && !isValidPlayer(actingParty)) || topic < -1 || topic >= kNumTopics) {
		showErrorBox("region " + std::to_string(region) + ", topic " + std::to_string(topic) + ", parties " +
		                 std::to_string(actingParty) + " and " + std::to_string(targetParty) +
		                 " out of range",
		             caller);
		return;
	}
	Electorate& electorate = country->getElectorate(region);
	if (riding < -1 || riding >= electorate.getNumRidings()) {
		showErrorBox("riding " + std::to_string(riding) + " out of range", caller);
		return;
	}
	// News has no actor: only an acting party is ever looked up, charged or given voters.
	Player* actor = actingParty == -1 ? nullptr : players[actingParty].get();
	// The charge is taken before the rolls, so an action that moves no voters still costs its full
	// price.
	if (actor && charge > 0) actor->getPresident().changeFunds(-charge);

	if (topic == -1) topic = random(kNumTopics);
	// Integer division means a power below 10 cannot raise the profile; a power of 30 does so in 3
	// of 200 calls.
	if (riding == -1 && random(kProfileRiseOdds) < power / 10)
		country->getIssueProfile().incrementValue(topic, 1);
	shiftVoters(electorate, power, topic, actingParty, targetParty, riding);
}

// Expects arguments that moveVoters has already checked, with the topic resolved to a real one. An
// acting party equal to the target is promoting itself; a different one is attacking the target.
void Game::shiftVoters(Electorate& electorate, int power, int topic, int actingParty, int targetParty,
                       int riding) {
	Player* actor = actingParty == -1 ? nullptr : players[actingParty].get();
	int direction = actingParty == targetParty ? 1 : -1;
	if (!actor) {
		// News carries its direction in the sign of its power, so the sign is moved out before the
		// power is used as a chance.
		direction = power > 0 ? 1 : -1;
		power = std::abs(power);
	}
	// Difficulty adjusts human players only: 2 takes a point of power and 0 adds one. A power of
	// exactly 1 is spared, since losing it would leave no chance at all.
	if (actor && actor->computer == 0) {
		if (difficulty == 2 && power != 1)
			power -= 1;
		else if (difficulty == 0)
			power += 1;
	}

	// One pass is always made, so a power of 0 or less still draws its (failing) chance.
	do {
		// Each 10 points of power is one certain step and the remainder a chance of one more: 25
		// gives passes at 250, 150 and 50 percent, so two sure steps and a third half the time.
		if (percentChance(power * 10)) {
			// Issue momentum is held for the region as a whole, so an action aimed at one riding
			// moves voters there but leaves it alone.
			if (riding == -1) electorate.changeIssueMomentum(targetParty, topic, direction);
			if (actor) {
				// Self-promotion draws on the undecided. An attack draws on them half the time and
				// otherwise takes voters straight from the target. News has no actor and changes
				// issue momentum alone.
				if (actingParty == targetParty || random(2) != 0)
					electorate.moveUndecidedToParty(actingParty, 1, riding);
				else
					electorate.moveBetweenParties(actingParty, targetParty, 1, riding);
			}
		}
		power -= 10;
	} while (power > 0);
}

void Game::updateMomentumScores() {
	const int32_t* levels = country->getIssueProfile().getCells();
	for (int region = 0; region < numRegions; ++region)
		country->getElectorate(region).computeMomentum(getNumPlayers(), levels);
}

void Game::findMomentumLeaders() {
	for (int region = 0; region < numRegions; ++region) {
		Electorate& electorate = country->getElectorate(region);
		int leader = -1;
		int best = 0;
		for (int party = 0; party < getNumPlayers(); ++party) {
			const int score = electorate.getMomentumScore(party);
			if (score < kMomentumLeadThreshold) continue;
			// A tie for the lead leaves the region without a leader until someone passes both.
			if (score == best) {
				// The best score is kept through a tie, so 12, 12, 11 ends without a leader while
				// 12, 12, 15 gives the lead to the third party.
				leader = -1;
			} else if (score > best) {
				leader = party;
				best = score;
			}
		}
		electorate.setMomentumLeader(leader);
	}
}

// Gain and loss are rolled separately, so a party can have both on one day. Parties are handled in
// turn, and later ones act on the shares that earlier ones left.
void Game::shiftUndecidedVoters() {
	for (int region = 0; region < numRegions; ++region) {
		Electorate& electorate = country->getElectorate(region);
		for (int party = 0; party < getNumPlayers(); ++party) {
			if (electorate.rollMomentumGain(party)) {
				electorate.takeFromUndecided(party, 1, -1);
				if (percentChance(kOpposedPartyChance))
					electorate.moveBetweenParties(party, getMostOpposedParty(party), 1, -1);
			}
			if (electorate.rollMomentumLoss(party)) {
				electorate.moveToUndecided(party, 1, -1);
				if (percentChance(kOpposedPartyChance))
					electorate.moveBetweenParties(getMostOpposedParty(party), party, 1, -1);
			}
		}
	}
}

void Game::decayAllMomentum() {
	for (int region = 0; region < numRegions; ++region)
		country->getElectorate(region).decayIssueMomentum();
}

void Game::lowerIssueProfile() {
	// Every topic rolls each day, so the day's later draws do not depend on which topic won.
	int topic = -1;
	// The roll must stay on the left of the && or the draws would stop once a topic had won.
	for (int candidate = 0; candidate < kNumTopics; ++candidate)
		if (percentChance(kLowerProfileChance) && topic < 0) topic = candidate;
	if (topic < 0) return;
	RASKintArray& profile = country->getIssueProfile();
	// A topic at level 1 stays there, and the day passes without a message.
	if (profile.getValue(topic) <= 1) return;

	// Taken before the profile changes; afterwards the old scores could no longer be worked out
	// from it.
	const std::vector<double> before = getNationalMomentumScores();
	profile.incrementValue(topic, -1);

	addMessage(0, "", false);
	addMessage(0, getIssueName(topic) + "'s profile has lowered to " + getProfileLevelName(topic) + ".",
	           false);
	reportMomentumChanges(before, "Change in issue profile caused a momentum change of ", " for our campaign.");
	addMessage(0, "", false);
}

std::vector<double> Game::getNationalMomentumScores() const {
	std::vector<double> scores;
	for (int party = 0; party < getNumPlayers(); ++party)
		scores.push_back(country->getNationalMomentumScore(party, country->getIssueProfile().getCells()));
	return scores;
}

// Expects one earlier score per party, in party order. A change that rounds to 0, such as 0.04, is
// not reported.
void Game::reportMomentumChanges(const std::vector<double>& before, const std::string& lead,
                                 const std::string& tail) {
	const std::vector<double> after = getNationalMomentumScores();
	for (int party = 0; party < getNumPlayers(); ++party) {
		// Rounded to a tenth alike on both sides of 0: adding a half before cutting toward zero would
		// show a fall of exactly 2 as -1.9.
		const double change = std::round((after[party] - before[party]) * 10) / 10;
		if (change != 0) addMessage(party, lead + formatSignedRealChange(change) + tail, true);
	}
}

void Game::checkBigMo() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		// The flag is set here and not cleared, so a party that drops below the threshold and
		// climbs back is not announced again.
		if (player.bigMo != 0 || getNationalMomentum(party) < kBigMoThreshold) continue;
		player.bigMo = 1;
		offerInterview(party);
		const std::string& lastName = player.getPresident().getLastName();
		newsBox->addStory(party, 0, 3, 1, lastName + " has the Big Mo'!", 0);
		for (int other = 0; other < getNumPlayers(); ++other)
			players[other]->turnSummary.push_back(other == party
			                                          ? "We have the Big Mo' (Big Momentum)!"
			                                          : lastName + " has achieved Big Mo' (Big Momentum).");
	}
}

int Game::getRegionalMomentumScore(int party, int region) const {
	if (!isValidRegion(region)) {
		showErrorBox("region " + std::to_string(region) + " out of range",
		             "error in Game::getRegionalMomentumScore");
		return 0;
	}
	return country->getElectorate(region).getMomentumScore(party);
}

// An average weighted by region: scores of 20 and 4 with weights 100 and 300 give (2000 + 1200) /
// 400 = 8. Without any weight the result is 0, which avoids a division by zero.
double Game::getNationalMomentum(int party) const {
	const int totalWeight = country->getTotalWeight();
	if (totalWeight == 0) return 0;
	double sum = 0;
	for (int region = 0; region < numRegions; ++region)
		sum += static_cast<double>(country->getElectorate(region).getMomentumScore(party)) *
		       country->getRegion(region).getWeight();
	return sum / totalWeight;
}

// Levels 1 to 4 run from yellow through orange and red to magenta; any other level gives white.
std::array<int, 3> Game::getProfileColour(int level) {
	switch (level) {
	case 1:
		return {255, 255, 0};
	case 2:
		return {255, 128, 0};
	case 3:
		return {255, 0, 0};
	case 4:
		return {255, 0, 255};
	default:
		return {255, 255, 255};
	}
}

std::array<int, 3> Game::getIssueColour(int topic) const {
	return getProfileColour(country->getIssueProfile().getValue(topic));
}

std::string Game::getProfileLevelName(int topic) const {
	if (topic < 0 || topic >= kNumTopics) return {};
	switch (country->getIssueProfile().getValue(topic)) {
	case 1:
		return "Low";
	case 2:
		return "Medium";
	case 3:
		return "High";
	case 4:
		return "Very High";
	default:
		return {};
	}
}

// Whether this reads as an attack depends on the current player, not on who is acting. An unknown
// target leaves the name empty.
std::string Game::getIssueTargetLabel(int targetParty, int topic) const {
	const Player* target = getPlayer(targetParty);
	const std::string lastName = target ? target->getPresident().getLastName() : std::string();
	return getIssueName(topic) + " / " + (targetParty == currentPlayerIndex ? "" : "Attacking ") + lastName;
}
