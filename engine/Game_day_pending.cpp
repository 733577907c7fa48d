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

// --- the news

// The parties' spin on the news stories.
void Game::spinNewsStories() {}

// An attacking campaign may draw a negative story.
void Game::reportNegativeThemes() {}

// A rare pop-concert story for a party.
void Game::holdPopConcerts() {}

// The news stories are ranked and cut to three.
void Game::rankNewsStories() {}

// The stories move voters.
void Game::applyNewsStories() {}

// --- platform changes

// Consequences of changed platform positions.
void Game::processPlatformChanges() {}

// --- foot soldiers, crusaders and themes

// Foot soldiers move voters in their ridings.
void Game::runFootSoldiers() {}

// Crusaders barnstorm their regions.
void Game::runCrusaders() {}

// Theme slots gain points, all topics decay.
void Game::advanceThemes() {}

// Targeted ridings may gain foot soldiers.
void Game::recruitFootSoldiers() {}

// Crusader creation advances.
void Game::completeCrusaders() {}

// Resting crusaders recover energy.
void Game::restCrusaders() {}

// Crusaders start or end a rest day.
void Game::toggleCrusaderRest() {}

// Crusaders move to their next regions.
void Game::moveCrusaders() {}

// --- the leaders' activities

// The leaders' scheduled activities are carried out.
void Game::doActivities() {}

// Policy-speech day counters advance.
void Game::advancePolicySpeechCounters() {}

// --- ads

// Running ads move voters and cost money.
void Game::runAds() {}

// Ad production advances and is paid.
void Game::produceAds() {}

// PAC ads for established parties.
void Game::runPacAds() {}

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
