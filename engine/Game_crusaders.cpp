#include "engine/Game.h"

#include "campaign/Player.h"
#include "engine/Foot_soldier_rolls.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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

using foot_soldier_rolls::BlockRolls;
using foot_soldier_rolls::PartyRolls;

// percentChance(percent) drawn from a word alone is won exactly when the word's upper half lies
// below this.
constexpr std::array<uint64_t, 101> kPercentWonBelow = [] {
	std::array<uint64_t, 101> bounds{};
	for (int percent = 0; percent <= 100; ++percent)
		bounds[percent] = draw_words::bound(percent, 100);
	return bounds;
}();
uint64_t percentWonBelow(int percent) {
	return kPercentWonBelow[std::clamp(percent, 0, 100)];
}

// Every roll of one party in one region, as Game::runFootSoldiers rolls them: for each riding one
// roll for each foot soldier and one more, each looked up in the block's tables from its first word
// but for its chance, which is the riding's. The rolls that cannot be worked out from their words
// are rolled through random().
class RegionRolls {
public:
	// The caller has checked that soldiers and the targeting row hold every riding, so that a
	// riding's number also fits a byte. list is a buffer kept from region to region.
	RegionRolls(const PartyRolls& party, BlockRolls& block, Electorate& electorate, const int* soldiers,
	            const int32_t* strengths, const std::array<int, HQ::kMaxSeats>& targeting,
	            std::vector<uint8_t>& list);
	// rollAlone(riding, strength) rolls one roll through random().
	template <class RollAlone>
	void roll(RollAlone rollAlone);

private:
	// Where the walk over the list stands: the next roll, whether any roll stepped, the position in
	// the block of the roll's first word, the last position a roll is worked out from, and the
	// block's words.
	struct Walk {
		size_t roll;
		unsigned stepped;
		uint32_t at;
		int last;
		const uint64_t* words;
	};
	// The rolls from the walk's on, up to the end or the first that draws through random(). The loop
	// calls nothing, so that what it carries from roll to roll stays in registers.
	template <bool kPassCertain>
	[[gnu::noinline]] void rollOn(Walk& walk, RidingRecord* records) const;
	// The walk's position and last position from the generator's, once the tables follow its block.
	void place(Walk& walk) const;

	// A riding's rolls are written into the list in whole runs at once.
	static constexpr int kRun = 16;

	// The riding's strength, with the bonus of its targeting when complete.
	int strengthOf(int riding) const { return strengths[riding] + (targeting[riding] >= 1 ? 1 : 0); }

	BlockRolls& block;
	Electorate& electorate;
	// The riding of each roll, in order.
	const uint8_t* rolls;
	size_t numRolls = 0;
	const int32_t* strengths;
	const std::array<int, HQ::kMaxSeats>& targeting;
	std::array<uint64_t, HQ::kMaxSeats> wonBelow;
	bool passCertain;
	int step;
	ptrdiff_t gaining;
};

RegionRolls::RegionRolls(const PartyRolls& party, BlockRolls& block, Electorate& electorate, const int* soldiers,
                         const int32_t* strengths, const std::array<int, HQ::kMaxSeats>& targeting,
                         std::vector<uint8_t>& list)
    : block(block), electorate(electorate), strengths(strengths), targeting(targeting) {
	const int ridings = electorate.getNumRidings();
	for (int riding = 0; riding < ridings; ++riding)
		numRolls += 1 + static_cast<size_t>(soldiers[riding]);
	// A count past a run is written one by one.
	if (list.size() < numRolls + kRun) list.resize(numRolls + kRun);
	rolls = list.data();
	for (int riding = 0; riding < ridings; ++riding)
		wonBelow[riding] = percentWonBelow(strengthOf(riding) * 10);
	// The riding's number in every byte of half a run.
	uint64_t run = 0;
	static_assert(kRun == 2 * sizeof run);
	uint8_t* at = list.data();
	for (int riding = 0; riding < ridings; ++riding) {
		std::memcpy(at, &run, sizeof run);
		std::memcpy(at + sizeof run, &run, sizeof run);
		for (int i = kRun; i < 1 + soldiers[riding]; ++i)
			at[i] = static_cast<uint8_t>(riding);
		at += 1 + soldiers[riding];
		run += 0x0101010101010101ULL;
	}
	passCertain = percentWonBelow(party.power * 10) > 0xffffffffULL;
	step = electorate.getVoterStep();
	gaining = riding_record::leaning(party.party);
}

// Each outcome is a 0 or 1 in a whole number, applied with masks, and the next position a choice
// between two values read either way, which compilers make a conditional move: a branch on a roll's
// outcome would mostly be guessed wrong.
template <bool kPassCertain>
void RegionRolls::rollOn(Walk& walk, RidingRecord* records) const {
	size_t n = walk.roll;
	unsigned stepped = walk.stepped;
	uint32_t at = walk.at;
	const int last = walk.last;
	const uint64_t* const words = walk.words;
	const uint32_t* const wonNext = block.wonNext.data();
	const uint32_t* const passed = block.passed.data();
	const uint32_t* const cell = block.cell.data();
	for (; n < numRolls; ++n) {
		if (static_cast<int>(at) > last) break;
		const int riding = rolls[n];
		// The chance as random(100) draws it from the roll's second word.
		const uint64_t drawn = words[at + 1] >> 32;
		const unsigned won = drawn < wonBelow[riding] ? 1u : 0u;
		const unsigned stepping = kPassCertain ? won : won & passed[at];
		int32_t* record = records[riding].data();
		int32_t& from = record[cell[at]];
		const int moved = std::min(std::max(static_cast<int>(from), 0), step & -static_cast<int>(stepping));
		from -= moved;
		record[gaining] += moved;
		stepped |= stepping;
		at = drawn < wonBelow[riding] ? wonNext[at] : at + 2;
	}
	walk.roll = n;
	walk.stepped = stepped;
	walk.at = at;
}

void RegionRolls::place(Walk& walk) const {
	block.follow();
	const draw_words::Ahead ahead = draw_words::look();
	walk.words = ahead.words;
	walk.at = static_cast<uint32_t>(ahead.next);
	walk.last = block.lastFromWords(ahead.next);
}

template <class RollAlone>
void RegionRolls::roll(RollAlone rollAlone) {
	electorate.stepRidings([&](RidingRecord* records) {
		Walk walk{0, 0, 0, 0, nullptr};
		place(walk);
		for (;;) {
			// A move of full power wins its one pass whatever the word.
			if (passCertain)
				rollOn<true>(walk, records);
			else
				rollOn<false>(walk, records);
			if (walk.roll >= numRolls) break;
			draw_words::takeUpTo(static_cast<int>(walk.at));
			rollAlone(rolls[walk.roll], strengthOf(rolls[walk.roll]));
			place(walk);
			++walk.roll;
		}
		draw_words::takeUpTo(static_cast<int>(walk.at));
		return walk.stepped != 0;
	});
}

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
//
// A roll's draws depend on one another (a roll lost takes two, one won three or four), and whether
// a roll is won is a coin with no pattern, so a branch on it is mostly guessed wrong. For a party
// whose theme is full and whose moves take one pass, the faster form therefore works each roll out
// from the words its draws would come from, with comparisons in place of branches, and walks the
// region's rolls as one list rather than riding by riding, whose varying numbers of rolls would be
// guessed wrong too. A roll at the end of the generator's block, or one of whose draws would take a
// second word, is rolled as every other party rolls. Measured with this form against the literal
// one, which is a choice of its own (recruitFootSoldiers makes another): the largest country's
// ordinary day 5.95 ms against 15.1 ms, 58.8 M instructions against 170.8 M; its poll weekday 72.9 ms
// against 82.1 ms (process CPU time 103 against 135 ms), 1422.7 M against 1540.6 M (wall time:
// medians of 24 and 8 interleaved runs on two pinned processors with the long sweep paused, quartiles
// of the ordinary day 5.4-6.8 against 14.7-16.2 ms; callgrind, the day alone), 2026-12.
void Game::runFootSoldiers() {
	// One walk for each form, so that the faster one's loop carries none of the literal one's tests.
	auto walk = [this](auto literalForm) {
		constexpr bool literal = decltype(literalForm)::value;
		// The riding of each roll of a region, kept from region to region.
		std::vector<uint8_t> rollRidings;
		for (int party = 0; party < getNumPlayers(); ++party) {
			Player& player = *players[party];
			const HQ& hq = player.getHQ();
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
			auto rollOnce = [&](Electorate& electorate, int region, int riding, int strength) {
				int topic = 0;
				int about = 0;
				rollTopic(topic, about);
				if (!percentChance(strength * 10)) return;
				if (!literal) about = aim(topic);
				// The region, riding and acting party are the loops' own; a target or topic out of
				// range is left to moveVoters to report.
				if (literal || !isValidPlayer(about) || topic < 0 || topic >= kNumTopics) {
					moveVoters(region, kFootSoldierPower, topic, party, about, riding, 0, "fs");
					return;
				}
				// One pass per ten of power, each drawing its chance; a voter comes from the undecided
				// when the party speaks for itself or on a coin's toss, else from the target's leaning
				// voters.
				int left = power;
				do {
					if (percentChance(left * 10))
						electorate.stepToParty(party, party == about || random(2) != 0 ? -1 : about, riding);
					left -= 10;
				} while (left > 0);
			};
			// The target of each slot, for the rolls worked out from their words; those rolls are
			// for a full theme whose slots hold topics and are aimed at parties that play, and a
			// move of one pass.
			std::array<int, Theme::kNumSlots> slotTargets{};
			unsigned aimedSlots = 0;
			bool fromWords = !literal && emptySlots == 0 && power <= 10;
			for (int slot = 0; fromWords && slot < Theme::kNumSlots; ++slot) {
				const int topic = slotTopics[slot];
				fromWords = topic >= 0 && topic < kNumTopics && isValidPlayer(aim(topic));
				if (!fromWords) break;
				slotTargets[slot] = aim(topic);
				if (slotTargets[slot] != party) aimedSlots |= 1u << slot;
			}
			const PartyRolls partyRolls{party, power, slotTargets, aimedSlots};
			std::optional<BlockRolls> blockRolls;
			if (fromWords) blockRolls.emplace(partyRolls);
			for (int region = 0; region < numRegions; ++region) {
				Electorate& electorate = country->getElectorate(region);
				// The candidate strengths of the region.
				const int32_t* strengths =
				    literal ? nullptr : electorate.getPartyColumns(partyName).strengths;
				const RegionInfo* info = player.getRegionInfo(region);
				// The boxes' counts as the region keeps them; a riding past them asks for its box,
				// which reports it.
				const int* soldiers = info && !literal ? info->getFootSoldierCounts() : nullptr;
				const int counted = soldiers ? info->getSeatCount() : 0;
				const int ridings = electorate.getNumRidings();
				if (fromWords && counted >= ridings && region < HQ::kMaxRegions && ridings <= HQ::kMaxSeats) {
					RegionRolls(partyRolls, *blockRolls, electorate, soldiers, strengths, hq.targeting[region],
					            rollRidings)
					    .roll([&](int riding, int strength) { rollOnce(electorate, region, riding, strength); });
					continue;
				}
				for (int riding = 0; riding < ridings; ++riding) {
					int rolls = 1;
					if (riding < counted) {
						rolls += soldiers[riding];
					} else {
						const FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
						rolls += box ? box->getNumFootSoldiers() : 0;
					}
					const int strength = literal
					                         ? getRidingStrength(region, riding, partyName, party)
					                         : strengths[riding] + (hq.isTargetingComplete(region, riding) ? 1 : 0);
					for (int roll = 0; roll < rolls; ++roll)
						rollOnce(electorate, region, riding, strength);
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

// Every party rolls in every riding, scored as getTargetingScore scores it with the party's region
// read once for all its ridings. The literal form seats each recruit as it is drawn; the faster one
// draws the recruit's skill at the same point and seats the day's recruits after the last party's
// last roll, as each box is rolled for once a day and no roll reads another riding's box.
// Its instructions are hardly fewer (the ordinary day of the largest country 58.8 M against 59.5 M
// seating each recruit as drawn): what it buys is memory fetched ahead, 5.95 ms against 7.42 ms of
// that day (process CPU time: medians of 24 interleaved runs on two pinned processors with the long
// sweep paused, quartiles 5.4-6.8 against 7.1-8.0 ms; callgrind, the day alone), 2026-12.
void Game::recruitFootSoldiers() {
	const bool literal = literalForms();
	// The day's recruits in the order they were drawn: the box and the skill.
	std::vector<std::pair<FootSoldiersBox*, int>> recruits;
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		const HQ& hq = player.getHQ();
		bool written = false;
		// A recruit in a riding the party targets, or is about to, is announced.
		auto announce = [&](const Electorate& electorate, int region, int riding) {
			if (!hq.isTargeting(region, riding)) return;
			if (!written) addMessage(party, "", true);
			written = true;
			const std::string place = electorate.getRidingName(riding) + ", " + country->getRegionName(region) + ".";
			player.turnSummary.push_back(hq.isTargeted(region, riding)
			                                 ? "New footsoldier in targeted constituency: " + place
			                                 : "New footsoldier in soon-to-be targeted constituency: " + place);
		};
		for (int region = 0; region < numRegions; ++region) {
			const Electorate& electorate = country->getElectorate(region);
			RegionInfo* info = player.getRegionInfo(region);
			const RegionTargeting targeting = getRegionTargeting(region, party);
			for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
				FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
				if (!percentChance(targeting.score(riding))) continue;
				if (box && literal)
					box->addFootSoldier();
				else if (box)
					recruits.emplace_back(box, FootSoldier::drawSkill());
				announce(electorate, region, riding);
			}
		}
		if (written) addMessage(party, "", true);
	}
	// Each box, and the list it adds to, is far from the last in memory: each is asked for a few
	// recruits ahead, the box first and then, once it has come, its list, so that they arrive while
	// the recruits before are seated. On a fresh largest game that takes a fifth or more off a day's
	// recruitment (bench_field_work's BM_RecruitFootSoldiersMaximumGame on two pinned cores of a busy
	// machine: fastest 0.73 against 0.93 ms without, of 45 runs each; 0.85 against 1.67 ms, of 30 in a
	// busier hour).
	constexpr size_t kBoxesAhead = 64;
	constexpr size_t kListsAhead = 32;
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

void Game::moveCrusaders() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		CrusadersBox& crusaders = player.getHQ().crusaders;
		for (int i = 0; i < crusaders.getNumCrusaders(); ++i) {
			int destination = crusaders.getCrusaderRegion(i);
			switch (crusaders.getCrusaderMode(i)) {
			case FollowWeights: destination = pickWeightedRegion(party, 1); break;
			case FollowLeader: destination = player.getPresident().getCurrentRegion(); break;
			case FollowSecondCampaigner: destination = player.getVeep().currentRegion; break;
			default: break;
			}
			if (!crusaders.isCrusaderResting(i)) crusaders.setCrusaderRegion(i, destination);
		}
	}
}
