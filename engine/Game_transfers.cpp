#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"

int Game::getPreferentialShare(int party, int region, int stages, const PollData& poll) const {
	return 0;
}

int Game::getPreferentialRidingShare(int party, int region, int stages, int riding,
                                     const PollData& poll) const {
	return 0;
}

int Game::transferRidingVotes(int region, int riding) {
	return 0;
}

float Game::getTargetedShare(int party, int region) const {
	return 0;
}

void Game::shakeUpPercentageArray(RidingRecord& record, int lowestCell, int highestCell, int amplitude,
                                  bool keepSum, int region) {}

int Game::getProjectedRidingWinnerClear(int region, int riding, int viewer) const {
	return -1;
}

int Game::getProjectedRidingWinner(int region, int riding, int viewer) const {
	return -1;
}

int Game::getNumProjectedRidingsWon(int region, int viewer, int party) const {
	return 0;
}

void Game::getRegionLeaders(int region, const std::vector<int>& values, int viewer, bool projection,
                            std::vector<int>& flags) const {}

bool Game::hasDifferentEntries(const LineList& lines) {
	for (const std::string& line : lines)
		if (line != lines.front()) return true;
	return false;
}
