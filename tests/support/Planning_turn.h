#pragma once
// The turn a campaign dialog's test plans on, over whichever fixture opens the dialogs (Base, which
// starts a game with startGame()): a new game of the shipped main scenario whose one human party
// plans its turn with ten CP, none of them committed yet.

#include "campaign/Hq.h"
#include "campaign/Player.h"
#include "engine/Game.h"

template <class Base>
class PlanningTurn : public Base {
protected:
	void SetUp() override {
		Base::SetUp();
		game = &this->startGame();
		player = game->getCurrentPlayer();
		us = game->getCurrentPlayerIndex();
		hq().cpCapacity = 10;
		hq().cpUsed = 0;
	}

	HQ& hq() { return player->getHQ(); }

	Game* game = nullptr;
	Player* player = nullptr;
	int us = 0;
};
