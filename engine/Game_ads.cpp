/*
 * Takes campaign ads from paid production through their daily runs to being switched off, with the
 * state held in each party's AdBox. One pass over the parties pays for and completes ads in the
 * making; another lets finished ads move voters, charges for them, and then withdraws free-credit
 * regions from overdrawn ad types. Regions are switched by media group, which keeps running flags,
 * countdowns and free-credit flags in step. PAC ads bypass the box and move voters directly.
 */
#include "engine/Game.h"

#include "campaign/Ad_types.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "foundation/Literal_forms.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Text_join.h"

namespace {
// In percent; a hit makes runPacAds take three steps instead of one.
constexpr int kPacHighSuccessChance = 20;

// The PAC's share moved, as its summary line shows it: in whole points under dynamism, else in
// halves of the steps it took.
std::string pacEffectText(int effect, bool dynamism) {
	if (dynamism) return formatSignedChange(effect, false, "");
	// The text has six decimals, and cutting it leaves one: 3 gives 1.500000 and shows +1.5, while
	// -1 gives -0.500000 and shows -0.5, the minus sign taking the fourth character. This fits
	// effects smaller than 20 either way, and runPacAds passes at most 3.
	const std::string half = std::to_string(effect * 0.5);
	return effect > 0 ? joinText({"+", std::string_view(half).substr(0, 3)}) : half.substr(0, 4);
}
} // namespace

// The bonus counts only against another party, and the result is held at 0 or above. Base 4 with
// an advantage of -6 and a bonus of 3 gives 1 in an attack, but 0 for the party's own ad.
int Game::getAdTopicPower(int topic, int player, int target, int region, int base, int bonus) const {
	int power = base + getTopicAdvantage(player, target, region, topic);
	if (target != player) power += bonus;
	return power < 0 ? 0 : power;
}

// The group's members kept as numbers, measured on the largest country: its ordinary day 85 M
// instructions against 93 M with the members found by name, CPU time 16.5 ms against 16.7 ms; the day
// after a poll weekday 169 M against 176 M, 29.4 ms against 34.8 ms (callgrind, the day alone; CPU
// time: medians of interleaved runs on two pinned processors of a busy machine, so the milliseconds
// carry its noise), 2026-12.
void Game::setAdRunningInMediaGroup(int player, int ad, int region, int on, int free) {
	// An unknown party or region is ignored without a message. An on value of 1 switches the group
	// on and other values switch it off, in which case free has no effect.
	if (!isValidPlayer(player) || !isValidRegion(region)) return;
	AdBox& box = players[player]->getAdBox();
	const int maxTurns = box.getAdMaxTurnsCanRun(ad);
	std::vector<int> group;
	// A region where the ad has had all its turns stays off, whichever region of its group switched
	// the ad on.
	auto join = [&](int member) {
		// With a limit of 5, a member that has had 5 turns is left out when switching on. A limit
		// of -1 means none, and switching off includes all members.
		if (on == 1 && maxTurns != -1 && box.getAdTurnsRunIn(ad, member) >= maxTurns) return;
		group.push_back(member);
	};
	// Members come as numbers when that list is available; otherwise they are found by name and
	// turned into numbers.
	if (const std::vector<int>* members = literalForms() ? nullptr : getMediaGroupMembers(region)) {
		for (int member : *members)
			join(member);
	} else {
		for (const std::string& name : getMediaGroupRegions(country->getRegionName(region)))
			join(country->getRegionNumber(name, "Game::setAdRunningInMediaGroup"));
	}
	for (int member : group) {
		box.setAdRunningIn(ad, member, on);
		// Switching off also cancels a pending start, together with its stop, so the countdown
		// cannot bring the ad back later.
		if (on != 1 && box.getAdStartCountdown(ad, member) != 0) {
			box.setAdStartCountdown(ad, member, 0);
			box.setAdStopCountdown(ad, member, 0);
		}
	}
	for (int member : group) {
		// Switching off clears the free-credit flag. Switching on without free leaves the flag as
		// it was.
		if (on != 1)
			box.setAdOnFreeCreditsIn(ad, member, 0);
		else if (free)
			box.setAdOnFreeCreditsIn(ad, member, 1);
	}
	// Comes last so that it overrides the flags just set: an ad type whose credits are below zero
	// cannot run on free credits.
	if (on == 1 && box.getAdCreditsLeft(box.getAdTypeName(ad)) < 0)
		for (int member : group)
			box.setAdOnFreeCreditsIn(ad, member, 0);
}

// Gives the smaller of the open ad slots and what is left of the type's first-turn limit, where -1
// means no limit. With 10 slots, 4 ads and one in the making there are 7 open; a limit of 3 with 1
// used brings the answer down to 2.
int Game::getNumAdsAllowed(int player, const std::string& typeName) const {
	if (!isValidPlayer(player)) return 0;
	const Player& party = *players[player];
	const AdBox& box = party.getAdBox();
	const int limit = adTypes->getNumImmediatelyAvailableFirstTurn(adTypes->getAdTypeNum(typeName));
	const int used = party.getNumInitialImmediateAdCreditUses(typeName);
	const int free = maxAdsPerPlayer + (box.isMakingAd() ? 1 : 0) - box.getNumAds();
	if (limit == -1) return free;
	return free >= limit - used ? limit - used : free;
}

// Pass a nonzero pay only if the budget has not been charged yet; produceAds charges it when
// production starts and passes 0. An ad made with insight uses up its research breakthrough here.
void Game::finishAd(int player, int ad, int pay) {
	if (!isValidPlayer(player)) return;
	Player& party = *players[player];
	AdBox& box = party.getAdBox();
	if (pay) party.getPresident().chargeFunds(box.getAdProductionBudget(ad));
	if (box.getAdInsight(ad)) party.getResearch().removeBreakthrough(box.getAdFocus(ad), box.getAdTarget(ad));
	box.setAdProductionPaid(ad);
	box.finishAdProduction(ad);
	box.updateAdPowers();
}

// One day of one made ad of the party; false when the ad has left the box.
bool Game::runAd(int player, int ad) {
	Player& party = *players[player];
	AdBox& box = party.getAdBox();
	const std::string& owner = party.getPresident().getLastName();
	const int power = box.getAdPower(ad);
	const int topic = box.getAdFocus(ad);
	const int target = box.getAdTarget(ad);
	const bool attack = target != player;
	const double totalWeight = country->getTotalWeight();
	int covered = 0;
	for (int region = 0; region < numRegions; ++region) {
		if (!box.isAdRunningIn(ad, region)) continue;
		// Tested before this region's turn is counted. With a backfire chance of 5, the ad
		// backfires in 5 percent of rolls, and a second roll at 10 percent covers the rest, so
		// about 9.5 percent end in the controversial story.
		if (attack && isAdNewEverywhere(box, ad)) {
			const int backfire = box.getAdBackfireChance(ad);
			if (percentChance(backfire)) {
				newsBox->addStory(player, topic, 3, -1, owner + " Attack Ad Backfires!", NewsStory::Ordinary);
				// A halted ad is passed over by runAds from the next pass on.
				box.setAdHalted(ad, 1);
				box.setAdProduced(ad, 0);
				box.setAdAttackPowerBonus(ad, 0);
				box.setAdBackfired(ad, 1);
				addMessage(player, owner + "'s attack ad has backfired.", false);
			} else if (percentChance(2 * backfire) && isValidPlayer(target)) {
				newsBox->addStory(target, topic, 3, 0,
				                  owner + " Releases Controversial Attack Ad On " +
				                      players[target]->getPresident().getLastName(),
				                  NewsStory::Ordinary);
			}
		}
		if (!areAdsAllowed()) {
			// The whole group goes off at once, so its later regions are skipped by the running
			// test at the top of the loop.
			setAdRunningInMediaGroup(player, ad, region, 0, 1);
			continue;
		}
		box.incrementAdTurnsRunIn(ad, region);
		const int regionPower =
		    getAdTopicPower(topic, player, target, region, power, box.getAdAttackPowerBonus(ad));
		moveVoters(region, regionPower, topic, player, target, -1, 0, "Ad Campaign");
		const int weight = country->getRegionWeights().getValue(region);
		covered += weight;
		// Credits are used in proportion to the region's weight: 30 out of a total of 300 uses a
		// tenth of a credit. The check on the total avoids a division by zero.
		if (box.isAdOnFreeCreditsIn(ad, region) && totalWeight > 0)
			box.addUsedAdCredits(box.getAdTypeName(ad), weight / totalWeight);
		const HQ& hq = party.getHQ();
		// Ridings must pass both HQ tests to get this extra push of power 1, on top of the
		// regional one.
		for (int riding = 0; riding < country->getElectorate(region).getNumRidings(); ++riding)
			if (hq.isTargeting(region, riding) && hq.isTargeted(region, riding))
				moveVoters(region, 1, topic, player, target, riding, 0, "Ad Campaign");
	}
	// Charged once for the day, however many regions the ad ran in.
	party.getPresident().chargeFunds(box.getAdDailyCost(ad));
	bool maxedOut = false;
	const int maxTurns = box.getAdMaxTurnsCanRun(ad);
	// A separate loop, because switching off a group during the first one would rob its later
	// regions of today's turn. With a limit of 5 the fifth turn still runs, and the group goes off
	// afterwards.
	for (int region = 0; region < numRegions && maxTurns != -1; ++region) {
		if (!box.isAdRunningIn(ad, region) || box.getAdTurnsRunIn(ad, region) < maxTurns) continue;
		setAdRunningInMediaGroup(player, ad, region, 0, 1);
		maxedOut = true;
	}
	// A computer party drops the ad as soon as one region reaches the limit. The index is no
	// longer valid for this ad, so nothing below may use it.
	if (maxedOut && party.computer == 1) {
		box.deleteAd(ad);
		return false;
	}
	if (covered > 0 && totalWeight > 0) {
		// Covering 60 of a total weight of 300 gives a share of 0.2. At power 10 the issue's
		// profile then has a 2 percent chance to rise, and an attack has a 20 percent chance to
		// sour relations.
		const double share = covered / totalWeight;
		if (realPercentChance(share * power)) raiseIssueProfile(topic);
		if (attack && realPercentChance(share * 100)) changeMutualRelations(-1, target, player);
	}
	return true;
}

void Game::runAds() {
	for (int player = 0; player < getNumPlayers(); ++player) {
		AdBox& box = players[player]->getAdBox();
		for (int ad = 0; ad < box.getNumAds();) {
			const bool made = box.getAdDaysToMake(ad) < 1 && !box.isAdHalted(ad);
			// The index stays put after a deletion, since the following ad has moved into its
			// place.
			if (!made || runAd(player, ad)) ++ad;
		}
		// Keeps the notice to one per party, however many ads and regions are switched off.
		bool told = false;
		for (int ad = 0; ad < box.getNumAds(); ++ad) {
			if (box.getAdDaysToMake(ad) >= 1 || box.isAdHalted(ad)) continue;
			const std::string type = box.getAdTypeName(ad);
			if (box.getAdCreditsLeft(type) >= 0) continue;
			// Works down from the highest region number and stops as soon as the type's credits
			// are no longer negative, so regions with low numbers keep their ads longest.
			for (int region = numRegions - 1; region >= 0; --region) {
				if (box.isAdRunningIn(ad, region) && box.isAdOnFreeCreditsIn(ad, region)) {
					setAdRunningInMediaGroup(player, ad, region, 0, 1);
					if (!told)
						addMessage(player,
						           "Some ad campaigns running in some regions have been turned off due to lack of "
						           "free credits.",
						           true);
					told = true;
				}
				if (box.getAdCreditsLeft(type) >= 0) break;
			}
		}
	}
}

void Game::produceAds() {
	for (int player = 0; player < getNumPlayers(); ++player) {
		Player& party = *players[player];
		AdBox& box = party.getAdBox();
		box.advanceAdCountdowns();
		// Noted before the counters move, because completion shows only as a change from making to
		// not making, and the ad's number is needed afterwards.
		const bool making = box.isMakingAd();
		const int ad = making ? box.getNumAdMaking() : -1;
		// The paid flag ensures the budget is charged once, on the first pass that finds the ad in
		// production.
		if (making && !box.isAdProductionPaid(ad)) {
			box.setAdProductionPaid(ad);
			const int budget = box.getAdProductionBudget(ad);
			party.getPresident().chargeFunds(budget);
			addMessage(player, "Started ad production, cost " + currencySymbol + " " + intToThousandsText(budget) + ".",
			           true);
		}
		box.decrementAdCounters();
		box.produceAds(party.turnSummary);
		if (making && !box.isMakingAd()) {
			// No payment here, as the budget was charged when production started.
			finishAd(player, ad, 0);
			const int target = box.getAdTarget(ad);
			const std::string subject =
			    (isValidPlayer(target) ? players[target]->getPresident().getLastName() : std::string()) + "/" +
			    getIssueName(box.getAdFocus(ad)) + ".";
			for (int other = 0; other < getNumPlayers(); ++other)
				addMessage(other,
				           other == player ? "Ad completed on " + subject
				                           : party.getPresident().getLastName() + " completed an ad on " + subject,
				           true);
		}
		// Runs for parties without an ad in production too.
		box.updateAdPowers();
	}
}

void Game::runPacAds() {
	if (pacAdvertising <= 0) return;
	for (int player = 0; player < getNumPlayers(); ++player) {
		Player& party = *players[player];
		// A modifier of 0 gives a 20 percent chance, 1 gives 40, and 4 or more makes the PAC ad
		// certain.
		if (!percentChance(20 * party.getHowEstablishedModifier() + 20)) continue;
		const int region = pickWeightedRegion(player, 4);
		const int topic = random(kNumTopics);
		const bool high = percentChance(kPacHighSuccessChance);
		const int amount = high ? 3 : 1;
		int target = player;
		std::string side = " for " + party.getPresident().getLastName();
		// Half the ads attack by chance. The rest do so as well when the region has fewer
		// undecided voters than the steps to be taken.
		const bool attack =
		    random(2) != 0 || country->getElectorate(region).getRegionalCell(riding_record::kUndecided) < amount;
		if (attack) {
			const int rival = getMainRival(region, player);
			// Without a valid rival, an intended attack stays an ad for the party itself, and the
			// text keeps its wording.
			if (isValidPlayer(rival)) {
				target = rival;
				side = " against " + players[rival]->getPresident().getLastName();
			}
		}
		// The amount counts twice, as number of passes and as power: a highly successful ad makes
		// three passes at power 30, a plain one a single pass at 10.
		for (int pass = 0; pass < amount; ++pass)
			moveVoters(region, amount * 10, topic, player, target, -1, 0, "Ad Campaign");
		// The figure in the message follows from the step count and is not measured from the
		// voters actually moved.
		const int effect = target != player ? -amount : amount;
		addMessage(player,
		           "A PAC ran " + std::string(high ? "highly successful" : "successful") + " ads" + side + " on the " +
		               getIssueName(topic) + " issue in " + country->getRegionName(region) + "." + " (" +
		               pacEffectText(effect, dynamism != 0) + "% for " +
		               players[target]->getPresident().getLastName() + ")",
		           false);
	}
}
