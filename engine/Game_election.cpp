/*
 * Decides the election riding by riding and then serves the results. Shares start from the
 * electorate, grow by foot soldiers, undecided voters and national momentum, are scaled to about
 * 1000 a riding, become votes and are summed by region. The steps share two flat tables,
 * ridingResultShares and ridingResultVotes, with a cell for each region, riding and party, while
 * CountTables tells who runs where. calculateElectionResults fills them in an order its steps
 * depend on, and the getters at the end read what it left.
 */
#include "engine/Game.h"

#include "campaign/Player.h"
#include "engine/Riding_vote_product.h"
#include "foundation/Country.h"
#include "foundation/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// What the count reads of every riding again and again: which parties have a candidate there and
// how many foot soldiers each has, looked up by name and through the party records only once.
struct Game::CountTables {
	// Per region, per riding: bit p set when party p runs there.
	std::vector<std::vector<uint32_t>> running;
	// Per region, per riding, per party (kMaxPlayers cells a riding).
	std::vector<std::vector<int>> footSoldiers;

	// A mask of 5 means that parties 0 and 2 run here; its 32 bits bound the number of parties.
	bool runs(int region, int riding, int party) const { return (running[region][riding] >> party) & 1u; }
	int soldiers(int region, int riding, int party) const {
		return footSoldiers[region][static_cast<size_t>(riding) * kMaxPlayers + party];
	}
};

namespace {
// A count held in an int, as the tables store it.
int toVotes(__int128 value) {
	return static_cast<int>(std::clamp<__int128>(value, INT32_MIN, INT32_MAX));
}
} // namespace

bool Game::isRidingInTables(int region, int riding) const {
	// The region is tested first because the last test asks the country about it. Both riding
	// limits are needed: the tables have a fixed width, and a region may use only part of it.
	return isValidRegion(region) && riding >= 0 && riding < kMaxRidingsPerRegion &&
	       riding < country->getNumRidingsInRegion(region);
}

void Game::gatherCountTables(CountTables& tables) const {
	const int parties = getNumPlayers();
	tables.running.assign(numRegions, {});
	tables.footSoldiers.assign(numRegions, {});
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		// Ridings beyond the table width are dropped here. Later steps take their riding count
		// from running[region].size(), which keeps them inside the tables.
		const int ridings = std::min(electorate.getNumRidings(), kMaxRidingsPerRegion);
		tables.running[region].assign(ridings, 0);
		tables.footSoldiers[region].assign(static_cast<size_t>(ridings) * kMaxPlayers, 0);
		for (int party = 0; party < parties; ++party) {
			const std::string& name = players[party]->getPresident().getPartyName();
			const RegionInfo* info = players[party]->getRegionInfo(region);
			for (int riding = 0; riding < ridings; ++riding) {
				if (electorate.isPartyRunningInRiding(name, riding)) tables.running[region][riding] |= 1u << party;
				const FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
				if (box)
					tables.footSoldiers[region][static_cast<size_t>(riding) * kMaxPlayers + party] =
					    box->getNumFootSoldiers();
			}
		}
	}
}

// Every riding decided by first past the post after the undecided voters have chosen; the riding
// records end holding the final shares.
void Game::calculateElectionResults() {
	// The order carries the result. Tables are cleared first because cells of parties without a
	// candidate are not written afterwards. Foot soldiers come before the undecided, so their gain
	// attracts voters; the momentum bonus comes after and attracts none. Votes need the final
	// shares, and region sums and winners need the votes. storeFinalShares overwrites the records
	// the count started from, so a second call would begin from the first one's results.
	CountTables tables;
	gatherCountTables(tables);
	createRegionResultLists();
	clearRidingResults();
	setRidingSharesFromElectorate(tables);
	addFootSoldierVotes(tables);
	allocateUndecidedVoters(tables);
	addNationalMomentumBonus(tables);
	normaliseRidingShares(tables);
	if (preferentialVoting) runPreferentialTransfers();
	// Again without transfers too: a first scaling that truncates below 1000 is scaled once more.
	normaliseRidingShares(tables);
	computeRidingVotes(tables);
	storeFinalShares();
	sumRegionVotes();
	countRidingsWon();
}

void Game::createRegionResultLists() {
	// From here on getRidingsWon reads regionRidingsWon, which stays at zero until countRidingsWon
	// fills it.
	for (auto* list : {&regionResultShares, &regionRidingsWon})
		*list = std::make_unique<std::vector<RASKintArray>>(numRegions, RASKintArray(getNumPlayers()));
	regionResultVotes = std::make_unique<std::vector<std::vector<int64_t>>>(
	    numRegions, std::vector<int64_t>(static_cast<size_t>(getNumPlayers()), 0));
}

void Game::clearRidingResults() {
	const size_t cells = static_cast<size_t>(kMaxRegions) * kMaxRidingsPerRegion * kMaxPlayers;
	ridingResultShares.assign(cells, 0);
	ridingResultVotes.assign(cells, 0);
}

void Game::setRidingSharesFromElectorate(const CountTables& tables) {
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding)
			for (int party = 0; party < getNumPlayers(); ++party)
				if (tables.runs(region, riding, party))
					ridingResultShares[ridingCell(region, riding, party)] = electorate.getRidingShare(party, riding);
	}
}

void Game::addFootSoldierVotes(const CountTables& tables) {
	for (int region = 0; region < numRegions; ++region)
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding)
			for (int party = 0; party < getNumPlayers(); ++party) {
				if (!tables.runs(region, riding, party)) continue;
				int32_t& share = ridingResultShares[ridingCell(region, riding, party)];
				// Each foot soldier is one draw worth 10: eight of them add 40 on average, or 20
				// under preferential voting. The riding's sum may pass 1000 until
				// normaliseRidingShares scales it.
				for (int soldier = 0; soldier < tables.soldiers(region, riding, party); ++soldier)
					if (preferentialVoting ? random(4) == 0 : random(2) != 0) share += 10;
			}
}

void Game::allocateUndecidedVoters(const CountTables& tables) {
	const int parties = getNumPlayers();
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		std::array<int64_t, kMaxPlayers> momentumWeight{};
		// Widened before the multiplication, so that the product is formed in 64 bits.
		for (int party = 0; party < parties; ++party)
			momentumWeight[party] =
			    static_cast<int64_t>(getRegionalMomentumScore(party, region)) * players[party]->howEstablished;
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding) {
			const int undecided = electorate.getRidingUndecided(riding);
			if (undecided <= 0) continue;
			// Running totals of the weights in party order; a party without a candidate adds nothing
			// and can never be the first total above the draw.
			std::array<int64_t, kMaxPlayers> totals{};
			int64_t total = 0;
			for (int party = 0; party < parties; ++party) {
				if (tables.runs(region, riding, party))
					total += ridingResultShares[ridingCell(region, riding, party)] + momentumWeight[party];
				totals[party] = total;
			}
			// The bound and the totals are fixed before any unit is handed out, so voters won here
			// do not attract further ones.
			const int bound = static_cast<int>(std::clamp<int64_t>(total < 0 ? -total : total, 0, INT32_MAX));
			for (int unit = 0; unit < undecided; ++unit) {
				// Weights of 300, no candidate and 200 give totals of 300, 300 and 500: a draw of
				// 299 goes to the first party, 300 to the third. Negative momentum can leave no
				// total above the draw, and the unit then goes to nobody.
				const int draw = random(bound);
				for (int party = 0; party < parties; ++party)
					if (tables.runs(region, riding, party) && totals[party] > draw) {
						++ridingResultShares[ridingCell(region, riding, party)];
						break;
					}
			}
		}
	}
}

void Game::addNationalMomentumBonus(const CountTables& tables) {
	// National momentum is the same for every riding, so it is asked once a party. From 10 upward
	// it is worth a flat 20 wherever the party runs, about 2 percentage points before scaling.
	std::array<bool, kMaxPlayers> strong{};
	for (int party = 0; party < getNumPlayers(); ++party)
		strong[party] = getNationalMomentum(party) >= 10;
	for (int region = 0; region < numRegions; ++region)
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding)
			for (int party = 0; party < getNumPlayers(); ++party)
				if (strong[party] && tables.runs(region, riding, party))
					ridingResultShares[ridingCell(region, riding, party)] += 20;
}

void Game::normaliseRidingShares(const CountTables& tables) {
	const int parties = getNumPlayers();
	for (int region = 0; region < numRegions; ++region)
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding) {
			// The parties of one riding lie side by side, so this pointer reaches all their cells.
			int32_t* shares = &ridingResultShares[ridingCell(region, riding, 0)];
			int64_t sum = 0;
			for (int party = 0; party < parties; ++party)
				sum += shares[party];
			if (sum == 1000) continue;
			const uint32_t running = tables.running[region][riding];
			if (sum == 0) {
				// Nobody has a share: every candidate gets the same, one of them drawn a little more.
				const int candidates = std::popcount(running);
				if (candidates == 0) continue;
				for (int party = 0; party < parties; ++party)
					if ((running >> party) & 1u) shares[party] = 1;
				// Three candidates end with 1, 1 and 2 in some order, a sum of 4, and scale to
				// 250, 250 and 500. The && lets chosen count down at candidates only.
				int chosen = random(candidates);
				for (int party = 0; party < parties; ++party)
					if ((running >> party) & 1u && chosen-- == 0) {
						++shares[party];
						break;
					}
				sum = candidates + 1;
			}
			// Shares are cut, not rounded, so the sum can fall short of 1000: three equal shares
			// give 333 each, 999 together.
			for (int party = 0; party < parties; ++party)
				if ((running >> party) & 1u)
					shares[party] = static_cast<int32_t>(std::trunc(static_cast<double>(shares[party]) / sum * 1000));
		}
}

void Game::computeRidingVotes(const CountTables& tables) {
	const int parties = getNumPlayers();
	// The scenario's turnout, the factor and the population are single precision; the products are
	// formed exactly before they are cut.
	const float turnoutPart = static_cast<float>(voterTurnout * 0.01);
	const float factor = 0.7f;
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		for (int riding = 0; riding < static_cast<int>(tables.running[region].size()); ++riding) {
			const uint32_t running = tables.running[region][riding];
			// The foot soldiers of all candidates go into one product for the riding; the
			// candidates then differ by share and by their draws.
			int soldiers = 0;
			for (int party = 0; party < parties; ++party)
				if ((running >> party) & 1u) soldiers += tables.soldiers(region, riding, party);
			const RidingVoteProduct product(turnoutPart, soldiers, factor,
			                                static_cast<float>(electorate.getRidingPopulation(riding)));
			const int32_t* shares = &ridingResultShares[ridingCell(region, riding, 0)];
			int32_t* votes = &ridingResultVotes[ridingCell(region, riding, 0)];
			for (int party = 0; party < parties; ++party) {
				if (!((running >> party) & 1u)) continue;
				const __int128 base = product.base(shares[party]);
				// A candidate takes two draws, or one when the base is 0, because the second
				// stands behind the &&. Changing that pattern would shift each random result after
				// it.
				const int draw = random(500);
				votes[party] = toVotes(product.jittered(base, draw, base != 0 && random(2) != 0));
			}
			// No two candidates end level: one of a pair with equal votes gains a vote, and the
			// search starts again until every count differs.
			for (bool tied = true; tied;) {
				tied = false;
				for (int first = 0; first < parties && !tied; ++first) {
					if (!((running >> first) & 1u)) continue;
					for (int second = 0; second < parties; ++second) {
						if (second == first || !((running >> second) & 1u) || votes[first] != votes[second]) continue;
						// With votes of 100, 100 and 101 the extra vote makes a new tie with the
						// third, hence the fresh search. Distinct counts spare getRidingWinner a
						// choice by party number.
						++votes[random(2) != 0 ? first : second];
						tied = true;
						break;
					}
				}
			}
		}
	}
}

void Game::storeFinalShares() {
	const int parties = getNumPlayers();
	for (int region = 0; region < numRegions; ++region) {
		Electorate& electorate = country->getElectorate(region);
		const int ridings = std::min(electorate.getNumRidings(), kMaxRidingsPerRegion);
		for (int riding = 0; riding < ridings; ++riding) {
			// The record is changed as a copy and has to be set back. Everyone has chosen by now,
			// so leaning and undecided become 0.
			RidingRecord record = electorate.getRidingRecord(riding);
			for (int party = 0; party < parties; ++party) {
				record[riding_record::decided(party)] = ridingResultShares[ridingCell(region, riding, party)];
				record[riding_record::leaning(party)] = 0;
			}
			record[riding_record::kUndecided] = 0;
			electorate.setRidingRecord(riding, record);
		}
		// Comes after the last riding of the region is stored, so that the support read below
		// reflects the final shares.
		electorate.computeRegionalAverages();
		for (int party = 0; party < parties; ++party)
			(*regionResultShares)[region].setValue(party, country->getRegionalSupport(party, region));
	}
}

void Game::sumRegionVotes() {
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = std::min(country->getNumRidingsInRegion(region), kMaxRidingsPerRegion);
		for (int party = 0; party < getNumPlayers(); ++party) {
			// Riding votes each fit an int, but their sum may not.
			int64_t total = 0;
			for (int riding = 0; riding < ridings; ++riding)
				total += ridingResultVotes[ridingCell(region, riding, party)];
			(*regionResultVotes)[region][party] = total;
		}
	}
}

void Game::countRidingsWon() {
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = std::min(country->getNumRidingsInRegion(region), kMaxRidingsPerRegion);
		std::array<int, kMaxPlayers> won{};
		for (int riding = 0; riding < ridings; ++riding)
			++won[getRidingWinner(region, riding)];
		for (int party = 0; party < getNumPlayers(); ++party)
			(*regionRidingsWon)[region].setValue(party, won[party]);
	}
}

// The vote kind would choose a second-vote table; the game counts one vote per voter, so every
// kind reads the same tables.
int Game::getRegionPercentage(int region, int party, int /*voteKind*/) const {
	if (!regionResultShares || !isValidRegion(region) || !isValidPlayer(party)) return 0;
	return (*regionResultShares)[region].getValue(party);
}

int64_t Game::getRegionVotes(int region, int party, int /*voteKind*/) const {
	if (!regionResultVotes || !isValidRegion(region) || !isValidPlayer(party)) return 0;
	return (*regionResultVotes)[region][party];
}

int Game::getRegionSeats(int region, int party, int /*voteKind*/) const {
	return getRidingsWon(region, party);
}

int Game::getRidingsWon(int region, int party) const {
	if (!isValidRegion(region) || !isValidPlayer(party) || ridingResultVotes.empty()) return 0;
	// The stored tally is used when there is one; otherwise the winners are counted again from the
	// votes.
	if (regionRidingsWon) return (*regionRidingsWon)[region].getValue(party);
	int won = 0;
	const int ridings = std::min(country->getNumRidingsInRegion(region), kMaxRidingsPerRegion);
	for (int riding = 0; riding < ridings; ++riding)
		won += getRidingWinner(region, riding) == party ? 1 : 0;
	return won;
}

int Game::getRidingWinner(int region, int riding) const {
	// Party 0 is also the answer for a bad index or before a count, so the caller cannot tell
	// these from a win by party 0.
	if (!isRidingInTables(region, riding) || ridingResultVotes.empty()) return 0;
	const int32_t* votes = &ridingResultVotes[ridingCell(region, riding, 0)];
	int winner = 0;
	// Only a larger count takes the lead, so level votes stay with the lowest party number.
	for (int party = 1; party < getNumPlayers(); ++party)
		if (votes[party] > votes[winner]) winner = party;
	return winner;
}

int Game::getRidingResultShare(int region, int riding, int party) const {
	// Shares are in thousandths: 425 is 42.5 percent.
	if (!isRidingInTables(region, riding) || !isValidPlayer(party) || ridingResultShares.empty()) return 0;
	return ridingResultShares[ridingCell(region, riding, party)];
}

int Game::getRidingResultVotes(int region, int riding, int party) const {
	if (!isRidingInTables(region, riding) || !isValidPlayer(party) || ridingResultVotes.empty()) return 0;
	return ridingResultVotes[ridingCell(region, riding, party)];
}

int Game::getRatingPoints(int /*party*/, int outcome, int seats, int startingShare, int finalShare,
                          bool goal) const {
	// A share rising from 25 to 30 gives 25, outcome 0 adds 20, a goal 35 and 150 of 300 ridings
	// 15, for 95 points. A falling share counts against the rest at the same rate.
	const int change = 5 * (finalShare - startingShare);
	int bonus = change;
	if (outcome == 0)
		bonus += 20;
	else if (outcome == 1 || outcome == 2 || outcome == 4)
		bonus += 10;
	if (goal) bonus += 35;
	// A country without ridings gives no points for seats instead of dividing by nothing.
	const int ridings = country ? country->getTotalRidings() : 0;
	const double seatPoints = ridings > 0 ? seats * 30.0 / ridings : 0.0;
	int points = static_cast<int>(std::trunc(seatPoints + bonus));
	// Added before the floor at 0, so a sum of -10 ends at 10, while -30 still gives 0.
	if (hasComputerPlayer() && (difficulty == 0 || difficulty == 2)) points += 20;
	return std::max(points, 0);
}
