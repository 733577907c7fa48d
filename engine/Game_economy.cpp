/*
 * Puts economy levels 1 to 5 into words; others give empty text.
 */
#include "engine/Game.h"

std::string Game::getEconomyString(int) const {
	static const char* const words[] = {"Very Weak", "Weak", "Mediocre", "Strong", "Very Strong"};
	return economyLevel >= 1 && economyLevel <= 5 ? words[economyLevel - 1] : "";
}
