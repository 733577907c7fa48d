#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"

void Game::takePoll(bool first, int player) {}

void Game::fillPollData(bool first, PollData& poll, bool ownPoll) {}

void Game::computeProjectedSeats(bool first, PollData& poll) {}

void Game::setPollPartyOrder(PollData& poll) {}

void Game::setPollCommentary(PollData& poll, int player, bool twoParty) {}

void Game::updatePollPercentages(PollData& poll, bool first) {}

void Game::addPollHeadline() {}

void Game::doWeeklyPoll() {}

void Game::doPrivatePolls() {}

int Game::getRegionLeader(int region, int player) const {
	return 0;
}

int Game::getRegionRunnerUp(int region, int player) const {
	return 0;
}

int Game::getRegionLeadMargin(int region, int player) const {
	return 0;
}

int Game::getRegionLeaderTwoParty(int region, int player) const {
	return 0;
}

int Game::getPollShare(int player, int party, int region, bool twoParty, bool secondVote) const {
	return 0;
}

PollData* Game::getLatestPublicPoll() const {
	return pollHistory.empty() ? nullptr : pollHistory.back().get();
}
