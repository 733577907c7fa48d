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






// --- platform changes

// Consequences of changed platform positions.
void Game::processPlatformChanges() {}









// --- the leaders' activities

// The leaders' scheduled activities are carried out.
void Game::doActivities() {}

// Policy-speech day counters advance.
void Game::advancePolicySpeechCounters() {}




// --- scandals, spies and research

// Leaked scandals become news.
void Game::releaseScandals() {}

// Spies cost money, may be caught or help research.
void Game::runSpies() {}

// Research projects advance.
void Game::advanceResearch() {}

// New spies try to infiltrate.
void Game::reportSpyInfiltrations() {}

// --- relations and coalitions

// Attacking themes may cost relations.
void Game::applyThemeAttackRelations() {}

// Relations between parties may improve.
void Game::improveRelations() {}

// Coalition news changes relations and makes stories.
void Game::processCoalitionNews() {}

// --- endorsements

// Endorsers decide.
void Game::doEndorsements() {}

// --- skills, interviews and debates

// Leaders' issue familiarity progresses or fades.
void Game::updateIssueFamiliarity() {}

// Leaders' debating skill progresses or fades.
void Game::updateDebatingSkill() {}

// Pending interviews are held, new ones offered.
void Game::runInterviews() {}

// The debate on the day after a debate date.
void Game::holdDebate() {}

// Countdown messages for coming debates.
void Game::announceDebates() {}

// --- external events and the economy

// A random issue may rise in national profile.
void Game::randomExternalEvent() {}

// The economy level may move.
void Game::changeEconomy() {}

// --- targeting

// Targeting is paid for and advances.
void Game::updateTargeting() {}

// --- scripted events

// The scenario's scripted events.
void Game::checkIfScriptedEvent() {}

// --- helpers that the daily steps need before their features land; they move with them

int Game::getPlatformDistance(int party, int other) const {
	const Player& a = *players[party];
	const Player& b = *players[other];
	const RASKintArray& profile = country->getIssueProfile();
	int distance = 0;
	for (int issue = 0; issue < kNumIssues; ++issue)
		distance += std::abs(a.getPresident().getPlatformPosition(issue) -
		                     b.getPresident().getPlatformPosition(issue)) *
		            profile.getValue(kNumAttributes + issue);
	return distance;
}

int Game::getMostOpposedParty(int party) const {
	int most = 0;
	int largest = -1;
	for (int other = 0; other < getNumPlayers(); ++other) {
		if (other == party) continue;
		const int distance = getPlatformDistance(party, other);
		if (distance > largest) {
			largest = distance;
			most = other;
		}
	}
	return most;
}

void Game::offerInterview(int party) {
	Player& player = *players[party];
	if (player.interviewPending || interviewers.empty()) return;
	const Interviewer& interviewer = interviewers[random(static_cast<int>(interviewers.size()))];
	player.interviewPending = 1;
	player.interviewerName = interviewer.getName();
	player.interviewDifficulty = interviewer.getDifficulty();
	player.interviewProfile = interviewer.getProfile();
	player.interviewAccepted = 0;
}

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
