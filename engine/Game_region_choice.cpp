/*
 * Weighs regions for a party, draws one at random by those weights, and finds the party's rival in
 * a region or the nation. The draw computes the weights once and then rolls against them, while
 * the rival lookups hand the party a mask of the regions that list it. A region index equal to
 * numRegions stands for the whole nation. The national lookup reuses the listing cached in
 * regionsListings and scores held by its caller; the regional one builds its mask afresh.
 */
#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <array>
#include <cstdint>

namespace {
constexpr int kPickPasses = 1000;
// Each earlier visit of the leader takes this much off a region's travel weight.
constexpr int kVisitPenalty = 3;
constexpr int kTravelMode = 3;
} // namespace

int Game::getRegionWeight(int region, int party, int mode) const {
	if (!isValidRegion(region) || !isValidPlayer(party)) return 0;
	const Player& player = *players[party];
	const Electorate& electorate = country->getElectorate(region);
	if (!electorate.isPartyListedInRegion(player.getPresident().getPartyName())) return 0;
	// With 4 close ridings and 2 targeted seats the weight is 7. In travel mode 3 earlier visits
	// bring it to -2, which is raised to 1, so a listed region stays in the draw; an unlisted one
	// has already returned 0.
	int weight = 1 + electorate.getNumCloseRidings(party, getNumPlayers()) + player.getHQ().getNumTargetedSeats(region);
	if (mode == kTravelMode) {
		weight -= kVisitPenalty * player.getPresident().getTimesBarnstormedIn(region);
		if (weight <= 0) weight = 1;
	}
	return weight;
}

int Game::pickWeightedRegion(int party, int mode) {
	if (numRegions <= 0) return 0;
	std::vector<int> weights(numRegions);
	for (int region = 0; region < numRegions; ++region)
		weights[region] = getRegionWeight(region, party, mode);
	int start = 0;
	for (int pass = 0; pass < kPickPasses; ++pass) {
		// Each pass starts at a random region and wraps round, so low indexes get no standing
		// advantage: with 5 regions and start 3 the order is 3, 4, 0, 1, 2. If every pass fails,
		// the last start is returned whatever its weight.
		start = random(numRegions);
		for (int step = 0; step < numRegions; ++step) {
			const int region = (start + step) % numRegions;
			if (percentChance(weights[region])) return region;
		}
	}
	return start;
}

int Game::getCompetitorOf(int region, int party, bool weighted) const {
	if (!isValidPlayer(party)) return -1;
	std::array<int32_t, kMaxRegions> mask{};
	country->getRegionsListingParty(mask.data(), players[party]->getPresident().getPartyName());
	return players[party]->getCompetitor(region, getNumPlayers(), mask.data(), weighted);
}

const int32_t* Game::getRegionsListing(int party) const {
	// A changed party count drops all listings, and a changed party name refills that party's own.
	// The party index is not checked here, so callers must pass a valid one.
	if (regionsListings.size() != players.size()) regionsListings.assign(players.size(), {});
	RegionsListing& listing = regionsListings[static_cast<size_t>(party)];
	const std::string& partyName = players[party]->getPresident().getPartyName();
	if (!listing.known || listing.partyName != partyName) {
		listing.listed.fill(0);
		country->getRegionsListingParty(listing.listed.data(), partyName);
		listing.partyName = partyName;
		listing.known = true;
	}
	return listing.listed.data();
}

int Game::getMainRival(int region, int party) const { return getCompetitorOf(region, party, true); }

static_assert(Game::kMaxPlayers == Player::kMaxParties, "a player's competitor scores are the game's");

int Game::drawNationalRival(int party, CompetitorScores& scores) const {
	if (!isValidPlayer(party) || !players[party]->readsCompetitorScoresAtOnce(numRegions))
		return getMainRival(numRegions, party);
	const Player& player = *players[party];
	// Filled on the first call and reused afterwards, so the caller must keep one scores object
	// per party and empty it when the poll changes.
	if (!scores) scores = player.getOwnPoll().getCompetitorScores(numRegions, getRegionsListing(party));
	return player.getCompetitorFromScores(*scores, getNumPlayers(), true);
}
