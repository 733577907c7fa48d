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
