#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {
// The one activity a party without money may still hold: it is how the party gets money back.
const char* const kFundraiserActivity = "Party Fundraiser";
// Only a campaign that started with more than this (times the money scale) is news when it runs dry.
constexpr int64_t kNewsworthyStartFunds = 10000;
// A computer party running dry this close to election day makes no news.
constexpr int kLastDaysWithoutNews = 3;
constexpr int kEnergyPerExcessCP = 10;
} // namespace

void Game::handleOutOfMoney() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		President& leader = player.getPresident();
		if (leader.getFunds() >= 0) continue;

		if (!player.outOfMoneyAnnounced &&
		    leader.getStartFunds() > kNewsworthyStartFunds * getMoneyScale() &&
		    (!player.computer || getDaysLeft() >= kLastDaysWithoutNews)) {
			player.outOfMoneyAnnounced = 1;
			addMessage(party, "Our campaign is out of money!", true);
			newsBox->addStory(party, 0, 3, -1, leader.getLastName() + "'s Campaign Out Of Funds!", 0);
		}

		// The CP already charged for what is cancelled stay spent; tonight's recount drops them.
		AdBox& ads = player.getAdBox();
		if (ads.isMakingAd()) ads.deleteAd(ads.getNumAds() - 1);
		for (int ad = 0; ad < ads.getNumAds(); ++ad)
			ads.setAdHalted(ad, 1);
		const Activity* activity = leader.getActivity();
		if (activity && activity->name != kFundraiserActivity) leader.clearActivity();
		player.pollEveryDay = 0;
		RASKintArray& spin = player.getSpinCPArray();
		for (int story = 0; story < Player::kNumSpinStories; ++story)
			spin.setValue(story, 0);
		SpiesBox& spies = player.getSpies();
		while (spies.getNumSpies() > 0)
			spies.removeSpy(spies.getNumSpies() - 1);
	}
}

void Game::moveLeaders() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		President& leader = players[party]->getPresident();
		std::string text;
		if (leader.getNextRegion() == leader.getCurrentRegion()) {
			text = leader.getLastName() + " stayed in " + country->getRegionName(leader.getCurrentRegion()) + ".";
		} else {
			leader.setCurrentRegion(leader.getNextRegion());
			leader.setPlaceIndex(random(3));
			text = leader.getLastName() + " moved to " + country->getRegionName(leader.getCurrentRegion()) + ".";
		}
		setWhereabouts(party, text);
	}
}

void Game::updateHQMorale() {
	for (int party = 0; party < getNumPlayers(); ++party)
		players[party]->getHQ().setMorale(static_cast<int>(std::trunc(getNationalMomentum(party) * 0.2)));
}

void Game::computeCPCapacities() {
	for (const auto& player : players) {
		HQ& hq = player->getHQ();
		hq.cpCapacity = std::max(1, hq.computeCPCapacity());
	}
}

void Game::recountCPUsed() {
	for (const auto& player : players) {
		HQ& hq = player->getHQ();
		// Summed in 64 bits and held to what a save may hold, whatever the loaded costs.
		int64_t committed = 0;
		if (const Activity* activity = player->getPresident().getActivity()) committed += activity->cpCost;
		if (hq.crusaders.isCreatingCrusader()) committed += hq.crusaders.getCreationCPPerTurn();
		const Research& research = player->getResearch();
		if (research.isResearching()) committed += research.getCPPerTurn();
		if (player->pollEveryDay && player->privatePollPaid) committed += 1;
		committed += hq.getTargetingCP();
		hq.cpUsed = static_cast<int>(std::clamp<int64_t>(committed, 0, HQ::mostCPUsed()));
	}
}

void Game::applyCPEnergyPenalty() {
	for (const auto& player : players) {
		const HQ& hq = player->getHQ();
		if (hq.cpCapacity >= hq.cpUsed) continue;
		// In 64 bits, whatever figures a save brought: the energy never falls below 0 anyway.
		const int64_t penalty = (int64_t{hq.cpCapacity} - hq.cpUsed) * kEnergyPerExcessCP;
		player->getPresident().changeEnergy(static_cast<int>(std::max<int64_t>(penalty, INT_MIN)));
	}
}

void Game::copyRestStamina() {
	for (const auto& player : players) {
		President& leader = player->getPresident();
		leader.setRestStamina(leader.getStamina());
	}
}

int Game::getFundraisingPower(int party, int mode) const {
	if (!isValidPlayer(party)) return 0;
	const int national = country->getNationalPercentage(party) / 10;
	int momentum = 0;
	if (numRegions > 0) {
		int sum = 0;
		for (int region = 0; region < numRegions; ++region)
			sum += country->getElectorate(region).getMomentumScore(party);
		momentum = sum / numRegions / 2;
	}
	int power = national + momentum;
	if (mode == 0) power += 1;
	if (mode == 2) power -= 1;
	return std::max(0, power);
}
