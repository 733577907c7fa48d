#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"

void Game::moveVoters(int region, int power, int topic, int actingParty, int targetParty, int riding,
                      int charge, const std::string& label) {}

void Game::updateMomentumScores() {}

void Game::findMomentumLeaders() {}

void Game::shiftUndecidedVoters() {}

void Game::decayAllMomentum() {}

void Game::lowerIssueProfile() {}

void Game::checkBigMo() {}

int Game::getRegionalMomentumScore(int party, int region) const {
	return 0;
}

double Game::getNationalMomentum(int party) const {
	return 0;
}

std::array<int, 3> Game::getProfileColour(int level) {
	return {255, 255, 255};
}

std::array<int, 3> Game::getIssueColour(int topic) const {
	return getProfileColour(country->getIssueProfile().getValue(topic));
}

std::string Game::getProfileLevelName(int topic) const {
	return {};
}

std::string Game::getIssueTargetLabel(int targetParty, int topic) const {
	return {};
}
