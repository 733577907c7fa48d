// The day driver's order of steps, watched step by step on a seeded day of the small fixture game
// and compared with the order written out here by hand. The determinism and literal-form tests run
// one order on both sides, so they cannot see two steps swapped; this test can.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {

struct DayStepName {
	const char* name;
	Game::DayStep step;
};

// The day's steps in their order, each that is a function of its own. The two first-day steps that
// are not, the starting shares (before the computer parties decide) and the "Election Begins!"
// story (after the energy penalty, before the status lines), are checked through what they leave.
const DayStepName kDayOrder[] = {
    {"runComputerPlayers", &Game::runComputerPlayers},
    {"clearTurnSummaries", &Game::clearTurnSummaries},
    {"resetFundsChange", &Game::resetFundsChange},
    {"decayAllMomentum", &Game::decayAllMomentum},
    {"backgroundFundraising", &Game::backgroundFundraising},
    {"fundraiseUnusedCP", &Game::fundraiseUnusedCP},
    {"spinNewsStories", &Game::spinNewsStories},
    {"processPlatformChanges", &Game::processPlatformChanges},
    {"handleOutOfMoney", &Game::handleOutOfMoney},
    {"runFootSoldiers", &Game::runFootSoldiers},
    {"doActivities", &Game::doActivities},
    {"runCrusaders", &Game::runCrusaders},
    {"runAds", &Game::runAds},
    {"releaseScandals", &Game::releaseScandals},
    {"runSpies", &Game::runSpies},
    {"applyThemeAttackRelations", &Game::applyThemeAttackRelations},
    {"advanceThemes", &Game::advanceThemes},
    {"advanceResearch", &Game::advanceResearch},
    {"advancePolicySpeechCounters", &Game::advancePolicySpeechCounters},
    {"recruitFootSoldiers", &Game::recruitFootSoldiers},
    {"completeCrusaders", &Game::completeCrusaders},
    {"produceAds", &Game::produceAds},
    {"doEndorsements", &Game::doEndorsements},
    {"reportSpyInfiltrations", &Game::reportSpyInfiltrations},
    {"updateIssueFamiliarity", &Game::updateIssueFamiliarity},
    {"updateDebatingSkill", &Game::updateDebatingSkill},
    {"reportNegativeThemes", &Game::reportNegativeThemes},
    {"improveRelations", &Game::improveRelations},
    {"restCrusaders", &Game::restCrusaders},
    {"toggleCrusaderRest", &Game::toggleCrusaderRest},
    {"randomExternalEvent", &Game::randomExternalEvent},
    {"copyRestStamina", &Game::copyRestStamina},
    {"lowerIssueProfile", &Game::lowerIssueProfile},
    {"updateMomentumScores", &Game::updateMomentumScores},
    {"holdPopConcerts", &Game::holdPopConcerts},
    {"runInterviews", &Game::runInterviews},
    {"runPacAds", &Game::runPacAds},
    {"holdDebate", &Game::holdDebate},
    {"updateTargeting", &Game::updateTargeting},
    {"updateMomentumScores", &Game::updateMomentumScores},
    {"findMomentumLeaders", &Game::findMomentumLeaders},
    {"changeEconomy", &Game::changeEconomy},
    {"checkIfScriptedEvent", &Game::checkIfScriptedEvent},
    {"processCoalitionNews", &Game::processCoalitionNews},
    {"updateMomentumScores", &Game::updateMomentumScores},
    {"findMomentumLeaders", &Game::findMomentumLeaders},
    {"checkBigMo", &Game::checkBigMo},
    {"doWeeklyPoll", &Game::doWeeklyPoll},
    {"doPrivatePolls", &Game::doPrivatePolls},
    {"rankNewsStories", &Game::rankNewsStories},
    {"applyNewsStories", &Game::applyNewsStories},
    {"updateMomentumScores", &Game::updateMomentumScores},
    {"findMomentumLeaders", &Game::findMomentumLeaders},
    {"shiftUndecidedVoters", &Game::shiftUndecidedVoters},
    {"updateMomentumScores", &Game::updateMomentumScores},
    {"announceDebates", &Game::announceDebates},
    {"moveLeaders", &Game::moveLeaders},
    {"moveCrusaders", &Game::moveCrusaders},
    {"updateHQMorale", &Game::updateHQMorale},
    {"computeCPCapacities", &Game::computeCPCapacities},
    {"recountCPUsed", &Game::recountCPUsed},
    {"applyCPEnergyPenalty", &Game::applyCPEnergyPenalty},
    {"addStatusLines", &Game::addStatusLines},
    {"advanceDate", &Game::advanceDate},
};

std::string nameOf(Game::DayStep step) {
	const auto found = std::find_if(std::begin(kDayOrder), std::end(kDayOrder),
	                                [step](const DayStepName& entry) { return entry.step == step; });
	return found != std::end(kDayOrder) ? found->name : "a step this order does not have";
}

int electionBeginsStories(Game& game) {
	const std::vector<NewsStory>& stories = game.getNewsBox().getStories();
	return int(std::count_if(stories.begin(), stories.end(),
	                         [](const NewsStory& story) { return story.headline == "Election Begins!"; }));
}

// What the watcher saw of one day: the steps in the order they ran, a line each (so that a failure
// shows where the order departs), and the marks of the two steps that are not
// functions.
struct WatchedDay {
	std::string steps;
	std::vector<int> sharesWhenComputersDecide;
	int openingStoriesAtEnergyPenalty = -1;
	int openingStoriesAtStatusLines = -1;
};

WatchedDay watchDay(Game& game) {
	WatchedDay day;
	game.dayStepWatcher = [&game, &day](Game::DayStep step) {
		day.steps += nameOf(step) + "\n";
		if (step == &Game::runComputerPlayers)
			for (int party = 0; party < game.getNumPlayers(); ++party)
				day.sharesWhenComputersDecide.push_back(game.getStartingNationalShare(party));
		if (step == &Game::applyCPEnergyPenalty) day.openingStoriesAtEnergyPenalty = electionBeginsStories(game);
		if (step == &Game::addStatusLines) day.openingStoriesAtStatusLines = electionBeginsStories(game);
	};
	game.processDay();
	game.dayStepWatcher = nullptr;
	return day;
}

} // namespace

TEST_F(GameFixture, TheDayRunsItsStepsInTheirFixedOrder) {
	std::string order;
	for (const DayStepName& entry : kDayOrder)
		order += std::string(entry.name) + "\n";
	auto game = build();
	game->startCampaign();
	seedRandom(17);
	// Nothing moves voters before the first step, so the shares it records are today's.
	game->getCountry().computeAllRegionalAverages();
	std::vector<int> shares;
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		ASSERT_EQ(game->getStartingNationalShare(party), 0) << "no share is recorded before the first day";
		shares.push_back(game->getCountry().getNationalPercentageOfDecided(party));
	}
	ASSERT_GT(*std::max_element(shares.begin(), shares.end()), 0);

	const WatchedDay first = watchDay(*game);
	EXPECT_EQ(first.steps, order);
	// The starting shares are taken before the computer parties act on the first day.
	EXPECT_EQ(first.sharesWhenComputersDecide, shares);
	// The opening story comes after the energy penalty and before the status lines.
	EXPECT_EQ(first.openingStoriesAtEnergyPenalty, 0);
	EXPECT_EQ(first.openingStoriesAtStatusLines, 1);
	EXPECT_EQ(game->getToday(), game->getStartDate() + 1);

	// A later day runs the same steps; neither first-day step runs again, though voters have moved
	// since, so a second recording would show.
	for (int region = 0; region < game->getNumRegions(); ++region)
		game->moveVoters(region, 100, 5, 0, 0, -1, 0, "a rally");
	game->getCountry().computeAllRegionalAverages();
	std::vector<int> sharesAfterTheFirstDay;
	for (int party = 0; party < game->getNumPlayers(); ++party)
		sharesAfterTheFirstDay.push_back(game->getCountry().getNationalPercentageOfDecided(party));
	ASSERT_NE(sharesAfterTheFirstDay, shares);
	const WatchedDay second = watchDay(*game);
	EXPECT_EQ(second.steps, order);
	EXPECT_EQ(second.sharesWhenComputersDecide, shares);
	EXPECT_EQ(second.openingStoriesAtStatusLines, second.openingStoriesAtEnergyPenalty);
	EXPECT_EQ(game->getToday(), game->getStartDate() + 2);
}

// The day's summary ends with the builds under way: a crusader (10 days to make, none done yet) and a
// research project (1% on its first day); a party with neither has no such line.
TEST_F(GameFixture, TheTurnSummaryEndsWithTheBuildsUnderWay) {
	auto game = build();
	Player& busy = *game->getPlayer(0);
	ASSERT_TRUE(busy.getHQ().crusaders.toggleCreateCrusader());
	busy.getResearch().startResearch(Research::kFirstIssueTopic, -1);
	ASSERT_TRUE(busy.getResearch().isResearching());

	game->addStatusLines();

	const LineList& summary = busy.turnSummary;
	EXPECT_NE(std::find(summary.begin(), summary.end(), "Creating Crusader 0/10."), summary.end());
	EXPECT_NE(std::find(summary.begin(), summary.end(), "Chance of research breakthrough next turn: 1%"),
	          summary.end());
	for (const std::string& line : game->getPlayer(1)->turnSummary) {
		EXPECT_EQ(line.find("Creating"), std::string::npos) << line;
		EXPECT_EQ(line.find("Chance of research"), std::string::npos) << line;
	}
}
