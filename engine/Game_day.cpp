#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"

// The day runs its steps in one fixed order: a later step reads what the earlier ones changed, so
// the order is part of the game's results and a seeded campaign replays draw for draw.
void Game::processDay() {
	// Every step goes through here, so that a watching test sees the order the steps run in.
	const auto run = [this](DayStep step) {
		if (dayStepWatcher) dayStepWatcher(step);
		(this->*step)();
	};
	if (today == startDate)
		for (int party = 0; party < getNumPlayers(); ++party) {
			country->computeAllRegionalAverages();
			startingNationalShares[party] = country->getNationalPercentageOfDecided(party);
		}
	run(&Game::runComputerPlayers);
	run(&Game::clearTurnSummaries);
	run(&Game::resetFundsChange);
	run(&Game::decayAllMomentum);
	run(&Game::backgroundFundraising);
	run(&Game::fundraiseUnusedCP);
	run(&Game::spinNewsStories);
	run(&Game::processPlatformChanges);
	run(&Game::handleOutOfMoney);
	run(&Game::runFootSoldiers);
	run(&Game::doActivities);
	run(&Game::runCrusaders);
	run(&Game::runAds);
	run(&Game::releaseScandals);
	run(&Game::runSpies);
	run(&Game::applyThemeAttackRelations);
	run(&Game::advanceThemes);
	run(&Game::advanceResearch);
	run(&Game::advancePolicySpeechCounters);
	run(&Game::recruitFootSoldiers);
	run(&Game::completeCrusaders);
	run(&Game::produceAds);
	run(&Game::doEndorsements);
	run(&Game::reportSpyInfiltrations);
	run(&Game::updateIssueFamiliarity);
	run(&Game::updateDebatingSkill);
	run(&Game::reportNegativeThemes);
	run(&Game::improveRelations);
	run(&Game::restCrusaders);
	run(&Game::toggleCrusaderRest);
	run(&Game::randomExternalEvent);
	run(&Game::copyRestStamina);
	run(&Game::lowerIssueProfile);
	run(&Game::updateMomentumScores);
	run(&Game::holdPopConcerts);
	run(&Game::runInterviews);
	run(&Game::runPacAds);
	run(&Game::holdDebate);
	run(&Game::updateTargeting);
	run(&Game::updateMomentumScores);
	run(&Game::findMomentumLeaders);
	run(&Game::changeEconomy);
	run(&Game::checkIfScriptedEvent);
	run(&Game::processCoalitionNews);
	run(&Game::updateMomentumScores);
	run(&Game::findMomentumLeaders);
	run(&Game::checkBigMo);
	{
		const PollBatchScope polls(*this);
		run(&Game::doWeeklyPoll);
		run(&Game::doPrivatePolls);
	}
	run(&Game::rankNewsStories);
	run(&Game::applyNewsStories);
	run(&Game::updateMomentumScores);
	run(&Game::findMomentumLeaders);
	run(&Game::shiftUndecidedVoters);
	run(&Game::updateMomentumScores);
	run(&Game::announceDebates);
	run(&Game::moveLeaders);
	run(&Game::moveCrusaders);
	run(&Game::updateHQMorale);
	run(&Game::computeCPCapacities);
	run(&Game::recountCPUsed);
	run(&Game::applyCPEnergyPenalty);
	if (today == startDate) newsBox->addStory(-1, -1, 1, 0, "Election Begins!", 0);
	run(&Game::addStatusLines);
	run(&Game::advanceDate);
}
