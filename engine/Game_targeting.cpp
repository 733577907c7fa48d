/*
 * Rates ridings for a party and runs its paid targeting of them. One part gives each riding a
 * score from candidate strength, momentum and help from the HQ, or orders ridings by their margin
 * in the party's own poll. The other part charges each party for its targeting points, advances
 * the HQ's countdowns and announces ridings newly targeted. Both rest on the HQ's targeting state,
 * where a completed target adds 1 to the candidate's strength.
 */
#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"

#include <algorithm>
#include <cstdlib>

// The strength is looked up by partyName and the targeting by party, so both must stand for the
// same party.
int Game::getRidingStrength(int region, int riding, const std::string& partyName, int party) const {
	if (!isValidRegion(region) || !isValidPlayer(party)) return 0;
	return country->getElectorate(region).getCandidateStrength(partyName, riding) +
	       (players[party]->getHQ().isTargetingComplete(region, riding) ? 1 : 0);
}

int Game::getTargetingScore(int region, int riding, int party) const {
	if (!isValidRegion(region) || !isValidPlayer(party)) return 0;
	return getRegionTargeting(region, party).score(riding);
}

// Gathers what is the same for every riding of a region, so that many ridings can be scored from
// one result. The indices are not checked here. The result holds pointers, so use it at once
// rather than keep it.
Game::RegionTargeting Game::getRegionTargeting(int region, int party) const {
	const Player& player = *players[party];
	const Electorate& electorate = country->getElectorate(region);
	const std::string& name = player.getPresident().getPartyName();
	return {&electorate,
	        &name,
	        electorate.getPartyColumns(name),
	        player.getRegionInfo(region),
	        &player.getHQ(),
	        region,
	        electorate.getMomentumScore(party) + player.getHowEstablishedModifier()};
}

// Gives 0 to a riding without a box, with 10 or more foot soldiers, or where the party does not
// run. The order of the first test matters: info must be known to exist before it is read.
int Game::RegionTargeting::score(int riding) const {
	// A riding without a box is reported by getFootSoldiersBox. The counts are read as the region
	// keeps them rather than from the boxes, which lie far apart in memory.
	if (!info || !info->getFootSoldiersBox(riding) || info->getFootSoldierCounts()[riding] >= 10) return 0;
	// A riding past the columns is reported as the lookup by name reports it.
	const bool running = riding < electorate->getNumRidings() ? columns.running[riding] != 0
	                                                         : electorate->isPartyRunningInRiding(*partyName, riding);
	if (!running) return 0;
	const int strength = columns.strengths[riding] + (hq->isTargetingComplete(region, riding) ? 1 : 0);
	// Strength 4 with targeting complete counts as 5; with regional terms of 6 the score is 21, or
	// 42 where the HQ is helping the foot soldiers.
	const int score = 3 * strength + regionalTerms;
	return hq->isHelpingFootSoldiers(region, riding) ? 2 * score : score;
}

void Game::getRegionalPollShares(int party, std::vector<int>& shares, int region) const {
	shares.assign(getNumPlayers(), 0);
	if (!isValidPlayer(party)) return;
	const PollData& poll = players[party]->getOwnPoll();
	for (int other = 0; other < getNumPlayers(); ++other)
		shares[other] = poll.getRegionPercentage(other, region);
}

// Region -1 takes in the whole country. The list is cleared first, so bad input leaves it empty.
void Game::getRidingsByMargin(int party, LineList& ridings, int region, bool twoParty) const {
	ridings.clear();
	if (!isValidPlayer(party) || (region != -1 && !isValidRegion(region))) return;
	LineList keys;
	const int first = region == -1 ? 0 : region, last = region == -1 ? numRegions : region + 1;
	for (int r = first; r < last; ++r) {
		const Electorate& electorate = country->getElectorate(r);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			keys.push_back(std::to_string(getRidingMarginKey(party, r, riding, twoParty)));
			ridings.push_back(electorate.getRidingName(riding));
		}
	}
	// Both lists were filled in step, so each key has the same index as its riding's name.
	sortListsByNumber(keys, ridings);
}

std::vector<int> Game::getRidingIndicesByMargin(int party, int region, bool twoParty) const {
	std::vector<int> ridings;
	if (!isValidPlayer(party) || !isValidRegion(region)) return ridings;
	const int count = country->getElectorate(region).getNumRidings();
	std::vector<int> keys;
	for (int riding = 0; riding < count; ++riding) {
		ridings.push_back(riding);
		keys.push_back(getRidingMarginKey(party, region, riding, twoParty));
	}
	// The keys stay in riding order and are looked up by riding number, so only the ridings move.
	// Ties keep riding order: keys 7, 2, 7 give ridings 1, 0, 2.
	std::stable_sort(ridings.begin(), ridings.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
	return ridings;
}

// A small key means a close riding, whether the party is ahead or behind: margins of 3 and -3 both
// give 3. The fixed 1000 puts ridings where the party does not run after the contested ones.
// Callers check party and region first.
int Game::getRidingMarginKey(int party, int region, int riding, bool twoParty) const {
	const Player& player = *players[party];
	if (!country->getElectorate(region).isPartyRunningInRiding(player.getPresident().getPartyName(), riding))
		return 1000;
	const PollData& poll = player.getOwnPoll();
	return std::abs(twoParty ? poll.getTwoPartyRidingMargin(party, region, riding)
	                         : poll.getRidingMargin(party, region, riding));
}

int Game::getNumTargetedRidingsNotWon(int party, int region, bool likely) const {
	if (!isValidPlayer(party) || !isValidRegion(region)) return 0;
	std::vector<int> shares;
	getRegionalPollShares(party, shares, region);
	const HQ& hq = players[party]->getHQ();
	const Electorate& electorate = country->getElectorate(region);
	int count = 0;
	for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
		if (!hq.isTargetingComplete(region, riding)) continue;
		const int winner = likely ? electorate.getLikelyRidingLeader(shares.data(), riding, getNumPlayers())
		                          : getProjectedRidingWinner(region, riding, party);
		// The projection gives -1 when nobody leads by enough, so a riding too close to call
		// counts as not won.
		if (winner != party) ++count;
	}
	return count;
}

int Game::getTargetingCostPerPoint() {
	return 10 * getMoneyScale();
}

// Targeting is paid for every day; a party without money keeps its targets but its countdowns
// stand still until it can pay again.
void Game::updateTargeting() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		HQ& hq = players[party]->getHQ();
		if (players[party]->getPresident().getFunds() <= 0) {
			addMessage(party, "Unable to fund targeting of seats due to lack of funds.", true);
			hq.storeTargetingState();
		} else {
			// The test above asks only for funds above zero, not for the whole cost.
			chargeTargeting(party, hq.getUsedTargetingPoints());
			hq.advanceTargeting();
			// Must come after the advance and before the store: it finds new targets by comparing
			// the current state with the stored one.
			announceNewTargets(party);
			hq.storeTargetingState();
		}
	}
}

void Game::chargeTargeting(int party, int usedPoints) {
	// Multiplied in 64 bits and then capped at INT32_MAX, so a huge cost cannot wrap round and its
	// negation still fits an int.
	const int64_t cost = static_cast<int64_t>(usedPoints) * getTargetingCostPerPoint();
	const int charge = static_cast<int>(std::min<int64_t>(cost, INT32_MAX));
	players[party]->getPresident().changeFunds(-charge);
	if (charge > 0) addMessage(party, "Cost for targeting seats: " + currencySymbol + intToThousandsText(charge), true);
}

// A riding is announced when its targeting value is 1 and its stored value is not. Both loops stop
// at the HQ's table limits, even if the country has more regions or ridings.
void Game::announceNewTargets(int party) {
	const HQ& hq = players[party]->getHQ();
	const int regions = std::min(numRegions, HQ::kMaxRegions);
	for (int region = 0; region < regions; ++region) {
		const int ridings = std::min(country->getElectorate(region).getNumRidings(), HQ::kMaxSeats);
		for (int riding = 0; riding < ridings; ++riding)
			if (hq.targeting[region][riding] == 1 && hq.storedTargeting[region][riding] != 1)
				announceNewTarget(party, region, riding);
	}
}

void Game::announceNewTarget(int party, int region, int riding) {
	addMessage(party,
	           "The " + country->getElectorate(region).getRidingName(riding) + ", " + country->getRegionName(region) +
	               " constituency is now targeted.",
	           true);
}
