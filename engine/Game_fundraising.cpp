#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {
// Money amounts are held in an int: a larger sum stops at its bounds instead of wrapping.
int toAmount(int64_t value) {
	return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t truncateToInt64(double value) {
	if (std::isnan(value)) return 0;
	return static_cast<int64_t>(std::clamp(std::trunc(value), -9.2e18, 9.2e18));
}
} // namespace

int Game::getFundraisingTablePoints(int party) const {
	if (!fundraisingTableLoaded || !fundraisingTable) return 900;
	const President& leader = players[party]->getPresident();
	const LineList& table = *fundraisingTable;
	int points = 0;
	for (int issue = 0; issue < kNumIssues; ++issue) {
		// A short table or a position outside 1..5 reads nothing from another issue's lines.
		const int position = leader.getPlatformPosition(issue);
		if (!Player::isValidPlatformPosition(position)) continue;
		const size_t line = static_cast<size_t>(issue) * 5 + position - 1;
		if (line < table.size()) points += strToInt(table[line]);
	}
	return points;
}

// Every party that does not live on a block grant raises money each day by standing alone: its poll
// share, momentum, how established it is and how its platform suits the donors. The products are
// formed in 64 bits, since a large money scale with strong momentum passes an int long before the
// amount itself does.
void Game::backgroundFundraising() {
	const int scale = getMoneyScale();
	const PollData* latestPoll = pollHistory.empty() ? nullptr : pollHistory.back().get();
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		President& leader = player.getPresident();
		leader.resetFundsRaised();
		if (player.blockGrant != 0) continue;

		const int64_t share = latestPoll ? latestPoll->getRegionPercentage(party, numRegions) : 0;
		const double momentum = getNationalMomentum(party) * numRegions;
		const int64_t established = player.howEstablished;
		const int64_t base = static_cast<int64_t>(scale) * 5;
		const int64_t tablePoints = getFundraisingTablePoints(party);

		int64_t raised = truncateToInt64(static_cast<double>(established * base) * momentum * 10 +
		                                 static_cast<double>(100 * share * base + 10 * base));
		raised += established * (base * tablePoints / 10);
		if (raised < 0) raised = 0;
		raised += random(toAmount(base));

		int64_t amount = raised * fundraisingCoefficient / 60000;

		int64_t bonus = player.fundraisingBonus;
		// The party file may give any range; the largest has no next figure in an int.
		const int range = player.fundraisingBonusRange;
		const int spread = random(range < INT_MAX ? range + 1 : range);
		if (spread != 0) {
			const double change = static_cast<double>(bonus) * spread / 100;
			bonus = truncateToInt64(random(2) != 0 ? bonus + change : bonus - change);
		}
		amount += bonus;
		if (player.partyFundraisingCoefficient != 1.0)
			amount = truncateToInt64(static_cast<double>(amount) * player.partyFundraisingCoefficient);

		const int money = toAmount(amount);
		leader.changeFunds(money);
		addMessage(party, currencySymbol + " " + intToThousandsText(money) + " in background fundraising.", true);
		addMessage(party, "", true);
	}
}

// Every command point left unspent in the turn raises a little money.
void Game::fundraiseUnusedCP() {
	const int scale = getMoneyScale();
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		if (player.blockGrant != 0) continue;
		const HQ& hq = player.getHQ();
		const int64_t unused = static_cast<int64_t>(hq.cpCapacity) - hq.cpUsed;
		const int perPoint = toAmount(static_cast<int64_t>(player.howEstablished) * scale * 10);
		int64_t total = 0;
		for (int64_t point = 0; point < unused; ++point) {
			const int spread = random(perPoint / 10);
			const int money = std::max(0, random(2) != 0 ? perPoint + spread : perPoint - spread);
			player.getPresident().changeFunds(money);
			total += money;
		}
		if (total <= 0) continue;
		// The line joins the background-fundraising block above it.
		LineList& summary = player.turnSummary;
		if (!summary.empty() && summary.back().empty()) summary.pop_back();
		addMessage(party, currencySymbol + " " + intToThousandsText(toAmount(total)) + " in fundraising from unused CPs.",
		           true);
		addMessage(party, "", true);
	}
}
