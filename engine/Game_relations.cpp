/*
 * Moves the relations between parties and turns them into scores for coalition partners. Theme
 * attacks, random warming and coalition news all go through one mutual change that applies the
 * same delta to both sides. Coalition news is held as a code on the offering player: it shifts
 * relations, becomes a headline and is then cleared. The scores combine relations, platform
 * distance, seats and poll shares as the scoring party sees them.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void Game::changeMutualRelations(int delta, int party, int other) {
	// Both indexes are checked before either side changes, so a bad one cannot leave the relations
	// changed on one side only.
	if (!isValidPlayer(party) || !isValidPlayer(other)) return;
	players[party]->changeRelations(other, delta);
	players[other]->changeRelations(party, delta);
}

// A campaign theme aimed at another party sours relations with it now and then.
void Game::applyThemeAttackRelations() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		const Theme& theme = players[party]->getTheme();
		for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
			const int target = theme.getWhoForSlot(slot);
			// An unused slot, a theme aimed at the party itself and a target outside the game are
			// skipped before the roll.
			if (!theme.isSlotUsed(slot) || target == party || !isValidPlayer(target)) continue;
			if (percentChance(33)) changeMutualRelations(-1, party, target);
		}
	}
}

// Every pair of parties may warm to each other a little each day; the roll is made once a pair.
void Game::improveRelations() {
	// Starting at party + 1 visits a pair once: three parties give 0-1, 0-2 and 1-2.
	for (int party = 0; party < getNumPlayers(); ++party)
		for (int other = party + 1; other < getNumPlayers(); ++other)
			if (percentChance(33)) changeMutualRelations(+1, party, other);
}

void Game::processCoalitionNews() {
	for (int party = 0; party < getNumPlayers(); ++party)
		for (int other = 0; other < getNumPlayers(); ++other) {
			const int news = players[party]->getCoalitionNews(other);
			if (news == 0) continue;
			if (news == 1) changeMutualRelations(+10, party, other);
			if (news == 2) changeMutualRelations(-10, party, other);
			if (news == 3) changeMutualRelations(-25, party, other);
			// The story reads the news code again from the player, so it must be added before the
			// code is reset. The reset keeps the same news from being applied on the next call.
			addCoalitionStory(party, other);
			players[party]->setCoalitionNews(other, 0);
		}
}

void Game::addCoalitionStory(int party, int other) {
	if (!isValidPlayer(party) || !isValidPlayer(other)) return;
	const Player& offering = *players[party];
	const Player& partner = *players[other];
	const std::string& offeringName = offering.getPresident().getLastName();
	const std::string& partnerName = partner.getPresident().getLastName();
	const std::string pair = offering.abbreviation + "-" + partner.abbreviation;
	std::string headline;
	switch (offering.getCoalitionNews(other)) {
	case 1: headline = pair + " Coalition!"; break;
	case 2: headline = partnerName + " Refuses " + offeringName + " Coalition Offer"; break;
	case 3: headline = offeringName + " Withdraws From " + pair + " Coalition!"; break;
	default: return;
	}
	newsBox->addStory(party, 0, 3, 0, headline, 0);
}

double Game::getWeightedPlatformAverage(int party) const {
	const President& leader = players[party]->getPresident();
	const RASKintArray& profile = country->getIssueProfile();
	float weighted = 0;
	float weights = 0;
	for (int issue = 0; issue < kNumIssues; ++issue) {
		// Issue levels stand after the attributes in the profile, hence the offset. Levels 2 and 3
		// with positions 1 and -1 average (2 - 3) / 5 = -0.2.
		const int level = profile.getValue(kNumAttributes + issue);
		weighted += static_cast<float>(level * leader.getPlatformPosition(issue));
		weights += static_cast<float>(level);
	}
	// A profile without any weight has no average.
	return weights == 0 ? 0.0 : static_cast<double>(weighted / weights);
}

void Game::getCoalitionScores(int party, std::vector<double>& scores) const {
	// The party's own entry stays 0, and an invalid party leaves the whole list at 0.
	scores.assign(getNumPlayers(), 0.0);
	if (!isValidPlayer(party)) return;
	const Player& player = *players[party];
	const Seats* seats = player.getOwnPoll().getSeats();
	const bool twoParty = preferentialVoting != 0;
	const double ownAverage = getWeightedPlatformAverage(party);
	const int ownShare = getPollShare(party, party, numRegions, twoParty, false);
	for (int other = 0; other < getNumPlayers(); ++other) {
		if (other == party) continue;
		double score = 0.5;
		score += (player.getRelations(other) - 50) * 0.005;
		// The gap is cut to whole hundredths: averages of 1.25 and 0.5 give 75, which takes 0.25
		// off the score.
		const double gap = std::trunc(ownAverage * 100 - getWeightedPlatformAverage(other) * 100);
		score -= std::abs(gap) * 0.01 / 3;
		if (seats) {
			const int own = seats->getSeatsByNation(party);
			const int theirs = seats->getSeatsByNation(other);
			const int majority = seats->getSeatsNeededForMajority();
			const double margin = seats->getTotalSeats() * 0.05;
			// With 100 seats and a majority of 51 the margin is 5. Own seats of 56 or more cost
			// 0.1, and 51 to 55 add 0.2. Otherwise a joint 51 or more adds 0.4 and a joint 46 to
			// 50 adds 0.25. The own majority must be tested first, since it would also pass the
			// joint test.
			if (own >= majority && own >= majority + margin)
				score -= 0.1;
			else if (own >= majority)
				score += 0.2;
			else if (own + theirs >= majority)
				score += 0.4;
			else if (own + theirs >= majority - margin)
				score += 0.25;
		}
		// A partner polling 10 points above the party gains 0.02; one polling below it loses at
		// the same rate.
		score += (getPollShare(party, other, numRegions, twoParty, false) - ownShare) * 0.002;
		scores[other] = score;
	}
}
