/*
 * Rotates play among the human parties and runs the day's processing once they have all had their
 * go, while computer parties never receive a turn here. The turn position lives in
 * currentPlayerIndex and omniscientPassDone, which the query methods also read, so their answers
 * depend on where the rotation stands. The rest keeps the per-player text and daily counters that
 * go with a turn: summaries, whereabouts, funds change and coalition charges.
 */
#include "engine/Game.h"

#include "campaign/Player.h"

#include <algorithm>
#include <cstdint>
#include <string>

Player* Game::nextPlayer(int& selectedRegion) {
	for (;;) {
		// Advancing comes first, so an index of -1 means that the next search begins at player 0.
		++currentPlayerIndex;
		while (currentPlayerIndex < getNumPlayers() &&
		       (players[currentPlayerIndex]->computer || players[currentPlayerIndex]->outOfRace))
			++currentPlayerIndex;
		if (currentPlayerIndex < getNumPlayers()) {
			currentPlayer = players[currentPlayerIndex].get();
			selectedRegion = numRegions;
			return currentPlayer;
		}
		currentPlayerIndex = -1;
		if (!hasPlayableHumanParty()) {
			// Nobody is left to take a turn: the campaign plays itself out up to the count instead
			// of running days for ever.
			omniscientPassDone = 0;
			while (!isCampaignOver())
				processDay();
			selectedRegion = numRegions;
			return nullptr;
		}
		// With omniscient set, the human parties go round twice per day: the first wrap only sets
		// the flag, and the second clears it and processes the day.
		if (omniscient && !omniscientPassDone) {
			omniscientPassDone = 1;
		} else {
			omniscientPassDone = 0;
			processDay();
		}
	}
}

bool Game::hasPlayableHumanParty() const {
	for (const auto& player : players)
		if (!player->computer && !player->outOfRace) return true;
	return false;
}

bool Game::isCampaignOver() const {
	// The election day itself still counts as campaign: with electionDate 100, today 100 gives
	// false and 101 gives true. Widening to 64 bits keeps the + 1 from overflowing.
	return static_cast<int64_t>(today) >= static_cast<int64_t>(electionDate) + 1;
}

bool Game::isAnotherTurnPending(int party) const {
	for (int other = party + 1; other < getNumPlayers(); ++other)
		if (other >= 0 && !players[other]->computer) return true;
	return omniscient && !omniscientPassDone;
}

bool Game::hasSeveralHumanTurns() const {
	return getNumHumanPlayers() >= 2 || (omniscient && !omniscientPassDone);
}

bool Game::isFirstHumanPlayer(int party) const {
	for (int other = 0; other < getNumPlayers(); ++other)
		if (!players[other]->computer) return other == party;
	return false;
}

bool Game::isLastHumanPlayer(int party) const {
	for (int other = std::max(party + 1, 0); other < getNumPlayers(); ++other)
		if (!players[other]->computer) return false;
	return true;
}

int Game::getNextHumanPlayer(int party) const {
	// Without a human party there is none to give: -1 instead of searching for ever.
	if (getNumHumanPlayers() == 0) return -1;
	int next = party;
	// Steps before testing, so a sole human party gets itself back. With three players, 2 wraps to
	// 0, and a party below -1 also starts at 0.
	do
		next = next + 1 >= getNumPlayers() || next + 1 < 0 ? 0 : next + 1;
	while (players[next]->computer);
	return next;
}

int Game::getNumHumanPlayers() const {
	int count = 0;
	for (const auto& player : players)
		count += player->computer ? 0 : 1;
	return count;
}

void Game::addMessage(int party, const std::string& text, bool onlyThatParty) {
	// Empty text acts as a separator: it is dropped at the start of a summary or after another
	// blank line, so blanks added here never double up.
	auto append = [&text](LineList& lines) {
		if (!text.empty())
			lines.push_back(text);
		else if (!lines.empty() && !lines.back().empty())
			lines.push_back(text);
	};
	if (onlyThatParty) {
		if (isValidPlayer(party)) append(players[party]->turnSummary);
		return;
	}
	for (const auto& player : players)
		append(player->turnSummary);
}

void Game::setWhereabouts(int party, const std::string& text) {
	// The bound is the capacity of the whereabouts table, not the current number of players.
	if (party < 0 || party >= Player::kMaxParties) return;
	for (const auto& player : players)
		player->whereabouts[party] = text;
}

void Game::clearTurnSummaries() {
	for (const auto& player : players)
		player->turnSummary.clear();
}

void Game::resetFundsChange() {
	for (const auto& player : players)
		player->getPresident().setFundsChangeToday(0);
}

void Game::addStatusLines() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		// Sets the status lines apart from earlier messages, if there are any.
		addMessage(party, "", true);
		Player& player = *players[party];
		LineList& summary = player.turnSummary;
		const CrusadersBox& crusaders = player.getHQ().crusaders;
		if (crusaders.isCreatingCrusader())
			summary.push_back("Creating Crusader " + std::to_string(crusaders.getCreationProgress()) + "/" +
			                  std::to_string(crusaders.getCreationTarget()) + ".");
		const AdBox& ads = player.getAdBox();
		if (ads.isMakingAd())
			summary.push_back("Creating Ad (" + std::to_string(ads.getAdDaysToMake(ads.getNumAdMaking())) +
			                  " days left)");
		const Research& research = player.getResearch();
		if (research.isResearching())
			summary.push_back("Chance of research breakthrough next turn: " +
			                  std::to_string(research.getChanceBeingResearched()) + "%");
	}
}

void Game::advanceDate() {
	today += 1;
	// What was charged for coalition moves is no longer the new day's to give back.
	for (const auto& player : players)
		player->coalitionMovesChargedToday = 0;
}

bool Game::hasComputerPlayer() const {
	for (const auto& player : players)
		if (player->computer) return true;
	return false;
}
