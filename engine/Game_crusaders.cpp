#include "engine/Game.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

namespace {
// What a crusader's barnstorming day costs, times the money scale.
constexpr int kCrusaderDailyCost = 50;
constexpr int kFootSoldierPower = 10;
// The element number of a crusader in barnstorming.
constexpr int kCrusaderElement = 2;
enum CrusaderMode { FollowWeights = 1, FollowLeader = 2, FollowSecondCampaigner = 3 };
} // namespace

int Game::getThemeTarget(int party, int topic) const {
	const Theme& theme = players[party]->getTheme();
	// A topic drawn for an empty slot stands in no slot: it is aimed at the first party, as the
	// theme's lookup falls back to, without the lookup's report of a topic it does not hold.
	return theme.isIssueInTheme(topic) ? theme.getWhoForIssue(topic) : 0;
}

// The heaviest step of a day on a large country: the candidate strengths are looked up once per
// party and region rather than by name on every roll, the theme's slots and targets once per
// party, as no roll changes the theme, and the voters move as shiftVoters moves them for an acting
// party in one riding, without moveVoters checking again what the loops hold (the literal form asks
// for each on every roll and moves through moveVoters).
void Game::runFootSoldiers() {
	// One walk for each form, so that the faster one's loop carries none of the literal one's tests.
	auto walk = [this](auto literalForm) {
		constexpr bool literal = decltype(literalForm)::value;
		for (int party = 0; party < getNumPlayers(); ++party) {
			Player& player = *players[party];
			const std::string& partyName = player.getPresident().getPartyName();
			// shiftVoters' power for the party: the difficulty weakens or strengthens a human party.
			int power = kFootSoldierPower;
			if (player.computer == 0) {
				if (difficulty == 2 && power != 1)
					power -= 1;
				else if (difficulty == 0)
					power += 1;
			}
			const Theme& theme = player.getTheme();
			std::array<int, Theme::kNumSlots> slotTopics{};
			for (int slot = 0; slot < Theme::kNumSlots; ++slot)
				slotTopics[slot] = theme.isSlotUsed(slot) ? theme.getIssueForSlot(slot) : -1;
			// getThemeTarget by topic, filled when the topic is first drawn.
			std::array<int, Theme::kNumTopics> targets;
			targets.fill(-1);
			// The slots without a topic, which draw one of their own.
			unsigned emptySlots = 0;
			for (int slot = 0; slot < Theme::kNumSlots; ++slot)
				if (slotTopics[slot] == -1) emptySlots |= 1u << slot;
			// The theme's draw for a roll. Most rolls are lost, so the faster form only draws here and
			// leaves the topic's target to the rolls won (aim).
			auto rollTopic = [&](int& topic, int& about) {
				if (literal) {
					topic = theme.getRandomIssue();
					about = getThemeTarget(party, topic);
					return;
				}
				const int slot = random(Theme::kNumSlots);
				topic = (emptySlots >> slot & 1u) != 0 ? random(Theme::kNumTopics) : slotTopics[slot];
			};
			auto aim = [&](int topic) {
				if (targets[topic] < 0) targets[topic] = getThemeTarget(party, topic);
				return targets[topic];
			};
			for (int region = 0; region < numRegions; ++region) {
				Electorate& electorate = country->getElectorate(region);
				const int32_t* strengths = literal ? nullptr : electorate.getPartyColumns(partyName).strengths;
				const RegionInfo* info = player.getRegionInfo(region);
				// The boxes' counts as the region keeps them; a riding past them asks for its box,
				// which reports it.
				const int* soldiers = info && !literal ? info->getFootSoldierCounts() : nullptr;
				const int counted = soldiers ? info->getSeatCount() : 0;
				for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
					int rolls = 1;
					if (riding < counted) {
						rolls += soldiers[riding];
					} else {
						const FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
						rolls += box ? box->getNumFootSoldiers() : 0;
					}
					const int strength =
					    literal
					        ? getRidingStrength(region, riding, partyName, party)
					        : strengths[riding] + (player.getHQ().isTargetingComplete(region, riding) ? 1 : 0);
					for (int roll = 0; roll < rolls; ++roll) {
						int topic = 0;
						int about = 0;
						rollTopic(topic, about);
						if (!percentChance(strength * 10)) continue;
						if (!literal) about = aim(topic);
						// The region, riding and acting party are the loops' own; a target or topic out
						// of range is left to moveVoters to report.
						if (literal || !isValidPlayer(about) || topic < 0 || topic >= kNumTopics) {
							moveVoters(region, kFootSoldierPower, topic, party, about, riding, 0, "fs");
							continue;
						}
						// One pass per ten of power, each drawing its chance; a voter comes from the
						// undecided when the party speaks for itself or on a coin's toss, else from the
						// target's leaning voters.
						int left = power;
						do {
							if (percentChance(left * 10))
								electorate.stepToParty(party, party == about || random(2) != 0 ? -1 : about,
								                       riding);
							left -= 10;
						} while (left > 0);
					}
				}
			}
		}
	};
	if (literalForms())
		walk(std::true_type{});
	else
		walk(std::false_type{});
}

void Game::runCrusaders() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		CrusadersBox& crusaders = player.getHQ().crusaders;
		for (int i = 0; i < crusaders.getNumCrusaders(); ++i) {
			if (crusaders.isCrusaderResting(i) || player.getPresident().getFunds() <= 0) continue;
			player.getPresident().changeFunds(-kCrusaderDailyCost * getMoneyScale());
			const int region = crusaders.getCrusaderRegion(i);
			barnStorm(party, kCrusaderElement, region, i);
			crusaders.incrementCrusaderVisits(i, region);
			crusaders.decreaseCrusaderEnergy(i, random(3));
		}
	}
}

void Game::advanceThemes() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Theme& theme = players[party]->getTheme();
		std::array<int, Theme::kNumSlots> levels{};
		for (int slot = 0; slot < Theme::kNumSlots; ++slot)
			if (theme.isSlotUsed(slot)) levels[slot] = theme.getIssueLevel(slot, true);
		for (int slot = 0; slot < Theme::kNumSlots; ++slot)
			theme.advanceSlot(slot);
		theme.decayAllIssues();
		theme.updateIssueLevels();
		bool written = false;
		for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
			if (!theme.isSlotUsed(slot) || theme.getIssueLevel(slot, true) == levels[slot]) continue;
			if (!written) addMessage(party, "", true);
			written = true;
			addMessage(party, "Theme " + getIssueName(theme.getIssueForSlot(slot)) + " bonus increased.", true);
		}
		if (written) addMessage(party, "", true);
	}
}

// Every party rolls in every riding: the literal form scores each riding by name through
// getTargetingScore; the faster form reads the party's columns of the region once and scores from
// them. The literal form seats each recruit as it is drawn; the faster one draws the recruit's skill
// at the same point and seats the day's recruits after the last party's last roll, as each box is
// rolled for once a day and no roll reads another riding's box.
void Game::recruitFootSoldiers() {
	const bool literal = literalForms();
	// The day's recruits in the order they were drawn: the box and the skill.
	std::vector<std::pair<FootSoldiersBox*, int>> recruits;
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		const HQ& hq = player.getHQ();
		const std::string& partyName = player.getPresident().getPartyName();
		bool written = false;
		for (int region = 0; region < numRegions; ++region) {
			const Electorate& electorate = country->getElectorate(region);
			RegionInfo* info = player.getRegionInfo(region);
			int regionalTerms = 0;
			Electorate::PartyColumns columns{};
			if (!literal) {
				columns = electorate.getPartyColumns(partyName);
				regionalTerms = electorate.getMomentumScore(party) + player.getHowEstablishedModifier();
			}
			const int32_t* strengths = columns.strengths;
			const uint8_t* running = columns.running;
			// The boxes' counts as the region keeps them, read before the riding's recruit joins.
			const int* soldiers = info ? info->getFootSoldierCounts() : nullptr;
			// getTargetingScore from the columns read above.
			auto targetingScore = [&](int riding, const FootSoldiersBox* box) {
				if (!box || soldiers[riding] >= 10 || !running[riding]) return 0;
				const int score = 3 * (strengths[riding] + (hq.isTargetingComplete(region, riding) ? 1 : 0)) +
				                  regionalTerms;
				return hq.isHelpingFootSoldiers(region, riding) ? 2 * score : score;
			};
			for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
				FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
				const int score =
				    literal ? getTargetingScore(region, riding, party) : targetingScore(riding, box);
				if (!percentChance(score)) continue;
				if (box && literal)
					box->addFootSoldier();
				else if (box)
					recruits.emplace_back(box, FootSoldier::drawSkill());
				if (!hq.isTargeting(region, riding)) continue;
				if (!written) addMessage(party, "", true);
				written = true;
				const std::string place = electorate.getRidingName(riding) + ", " + country->getRegionName(region) + ".";
				player.turnSummary.push_back(hq.isTargeted(region, riding)
				                                 ? "New footsoldier in targeted constituency: " + place
				                                 : "New footsoldier in soon-to-be targeted constituency: " + place);
			}
		}
		if (written) addMessage(party, "", true);
	}
	// Each box, and the list it adds to, is far from the last in memory: each is asked for a few
	// recruits ahead, the box first and then, once it has come, its list, so that they arrive
	// while the recruits before are seated.
	constexpr size_t kBoxesAhead = 32;
	constexpr size_t kListsAhead = 16;
	for (size_t n = 0; n < recruits.size(); ++n) {
		if (n + kBoxesAhead < recruits.size()) {
			// A box may straddle two lines of memory.
			const FootSoldiersBox* box = recruits[n + kBoxesAhead].first;
			__builtin_prefetch(box, 1);
			__builtin_prefetch(reinterpret_cast<const char*>(box + 1) - 1, 1);
		}
		if (n + kListsAhead < recruits.size()) recruits[n + kListsAhead].first->prefetchForAdd();
		recruits[n].first->addFootSoldier(FootSoldier(recruits[n].second));
	}
}

void Game::completeCrusaders() {
	for (const auto& player : players)
		if (player->getHQ().advanceCrusaderCreation()) player->turnSummary.push_back("New Crusader created.");
}

void Game::restCrusaders() {
	for (const auto& player : players) {
		CrusadersBox& crusaders = player->getHQ().crusaders;
		for (int i = 0; i < crusaders.getNumCrusaders(); ++i)
			if (crusaders.isCrusaderResting(i)) crusaders.increaseCrusaderEnergy(i, random(3));
	}
}

// A rest lasts one day: nothing else sets a crusader resting.
void Game::toggleCrusaderRest() {
	for (const auto& player : players) {
		CrusadersBox& crusaders = player->getHQ().crusaders;
		for (int i = 0; i < crusaders.getNumCrusaders(); ++i)
			if (crusaders.isCrusaderResting(i) || random(4) == 0) crusaders.toggleCrusaderTask(i);
	}
}

// Nothing here changes what a region weighs for the party, so the faster form works the weights out
// once per party for all its crusaders that follow them; the literal form again for each.
void Game::moveCrusaders() {
	const bool literal = literalForms();
	std::vector<int> weights;
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		CrusadersBox& crusaders = player.getHQ().crusaders;
		bool weighed = false;
		auto pickByWeights = [&] {
			if (literal) return pickWeightedRegion(party, 1);
			if (!weighed) {
				weights.resize(static_cast<size_t>(std::max(numRegions, 0)));
				for (int region = 0; region < numRegions; ++region)
					weights[region] = getRegionWeight(region, party, 1);
				weighed = true;
			}
			return pickRegionByWeights(weights);
		};
		for (int i = 0; i < crusaders.getNumCrusaders(); ++i) {
			int destination = crusaders.getCrusaderRegion(i);
			switch (crusaders.getCrusaderMode(i)) {
			case FollowWeights: destination = pickByWeights(); break;
			case FollowLeader: destination = player.getPresident().getCurrentRegion(); break;
			case FollowSecondCampaigner: destination = player.getVeep().currentRegion; break;
			default: break;
			}
			if (!crusaders.isCrusaderResting(i)) crusaders.setCrusaderRegion(i, destination);
		}
	}
}
