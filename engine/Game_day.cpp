#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"

// The day runs its steps in one fixed order: a later step reads what the earlier ones changed, so
// the order is part of the game's results and a seeded campaign replays draw for draw.
void Game::processDay() {
	if (today == startDate)
		for (int party = 0; party < getNumPlayers(); ++party) {
			country->computeAllRegionalAverages();
			startingNationalShares[party] = country->getNationalPercentageOfDecided(party);
		}
	runComputerPlayers();
	clearTurnSummaries();
	resetFundsChange();
	decayAllMomentum();
	backgroundFundraising();
	fundraiseUnusedCP();
	spinNewsStories();
	processPlatformChanges();
	handleOutOfMoney();
	runFootSoldiers();
	doActivities();
	runCrusaders();
	runAds();
	releaseScandals();
	runSpies();
	applyThemeAttackRelations();
	advanceThemes();
	advanceResearch();
	advancePolicySpeechCounters();
	recruitFootSoldiers();
	completeCrusaders();
	produceAds();
	doEndorsements();
	reportSpyInfiltrations();
	updateIssueFamiliarity();
	updateDebatingSkill();
	reportNegativeThemes();
	improveRelations();
	restCrusaders();
	toggleCrusaderRest();
	randomExternalEvent();
	copyRestStamina();
	lowerIssueProfile();
	updateMomentumScores();
	holdPopConcerts();
	runInterviews();
	runPacAds();
	holdDebate();
	updateTargeting();
	updateMomentumScores();
	findMomentumLeaders();
	changeEconomy();
	checkIfScriptedEvent();
	processCoalitionNews();
	updateMomentumScores();
	findMomentumLeaders();
	checkBigMo();
	{
		const PollBatchScope polls(*this);
		doWeeklyPoll();
		doPrivatePolls();
	}
	rankNewsStories();
	applyNewsStories();
	updateMomentumScores();
	findMomentumLeaders();
	shiftUndecidedVoters();
	updateMomentumScores();
	announceDebates();
	moveLeaders();
	moveCrusaders();
	updateHQMorale();
	computeCPCapacities();
	recountCPUsed();
	applyCPEnergyPenalty();
	if (today == startDate) newsBox->addStory(-1, -1, 1, 0, "Election Begins!", 0);
	addStatusLines();
	advanceDate();
}
