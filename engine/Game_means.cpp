#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"

#include <algorithm>

void Game::handleOutOfMoney() {}

void Game::moveLeaders() {}

void Game::updateHQMorale() {}

void Game::computeCPCapacities() {
	for (const auto& player : players) {
		HQ& hq = player->getHQ();
		hq.cpCapacity = std::max(1, hq.computeCPCapacity());
	}
}

void Game::recountCPUsed() {}

void Game::applyCPEnergyPenalty() {}

void Game::copyRestStamina() {
	for (const auto& player : players) {
		President& leader = player->getPresident();
		leader.setRestStamina(leader.getStamina());
	}
}

int Game::getFundraisingPower(int party, int mode) const {
	return 0;
}
