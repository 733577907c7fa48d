#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Random.h"

#include <cstdlib>

// Steps of the day whose work comes with the features that own it. Each stays empty until its
// feature fills it in that feature's own file (and deletes it here), so the day keeps its order.

// --- the computer players

// Each computer party makes its decisions for the day.
void Game::runComputerPlayers() {}

// A computer party's first targets at the start of the campaign.
void Game::setInitialTargets(int party) {}

// --- fundraising

// Each party's daily income.
void Game::backgroundFundraising() {}

// Money for the command points not spent.
void Game::fundraiseUnusedCP() {}

// --- the leaders' activities

// The leaders' scheduled activities are carried out.
void Game::doActivities() {}

// Policy-speech day counters advance.
void Game::advancePolicySpeechCounters() {}

// --- relations and coalitions

// Attacking themes may cost relations.
void Game::applyThemeAttackRelations() {}

// Relations between parties may improve.
void Game::improveRelations() {}

// Coalition news changes relations and makes stories.
void Game::processCoalitionNews() {}

// --- targeting

// Targeting is paid for and advances.
void Game::updateTargeting() {}

// --- scripted events

// The scenario's scripted events.
void Game::checkIfScriptedEvent() {}

// --- helpers that the daily steps need before their features land; they move with them

void Game::changeMutualRelations(int delta, int party, int other) {
	if (!isValidPlayer(party) || !isValidPlayer(other)) return;
	players[party]->changeRelations(other, delta);
	players[other]->changeRelations(party, delta);
}

int Game::getRidingStrength(int region, int riding, const std::string& partyName, int party) const {
	if (!isValidRegion(region) || !isValidPlayer(party)) return 0;
	return country->getElectorate(region).getCandidateStrength(partyName, riding) +
	       (players[party]->getHQ().isTargetingComplete(region, riding) ? 1 : 0);
}

int Game::getTargetingScore(int region, int riding, int party) const {
	if (!isValidRegion(region) || !isValidPlayer(party)) return 0;
	const Player& player = *players[party];
	const Electorate& electorate = country->getElectorate(region);
	const std::string& name = player.getPresident().getPartyName();
	const RegionInfo* info = player.getRegionInfo(region);
	const FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
	if (!box || box->getNumFootSoldiers() >= 10 || !electorate.isPartyRunningInRiding(name, riding)) return 0;
	const int score = 3 * getRidingStrength(region, riding, name, party) + electorate.getMomentumScore(party) +
	                  player.getHowEstablishedModifier();
	return player.getHQ().isHelpingFootSoldiers(region, riding) ? 2 * score : score;
}

void Game::barnStorm(int party, int element, int region, int crusader) {}

int Game::getTopicAdvantage(int party, int target, int region, int topic) const { return 0; }

double Game::getWeightedPlatformAverage(int party) const {
	const President& leader = players[party]->getPresident();
	const RASKintArray& profile = country->getIssueProfile();
	float weighted = 0;
	float weights = 0;
	for (int issue = 0; issue < kNumIssues; ++issue) {
		const int level = profile.getValue(kNumAttributes + issue);
		weighted += static_cast<float>(level * leader.getPlatformPosition(issue));
		weights += static_cast<float>(level);
	}
	// A profile without any weight has no average.
	return weights == 0 ? 0.0 : static_cast<double>(weighted / weights);
}
