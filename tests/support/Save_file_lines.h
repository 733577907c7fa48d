#pragma once
// Where a figure of a game stands in its save file, worked out from the sections before it, so that a
// test can change that one line or expect a refusal to name it.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Line_list.h"

#include <cstddef>

// The file's line of the current party (0 = first): after the header's twelve, the country, the party
// count and the parties, the fifth of the game's figures.
inline size_t currentPartyLine(const Game& game) {
	LineList section;
	game.getCountry().save(section);
	section.push_back("count");
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->save(section);
	return 12 + section.size() + 4;
}
