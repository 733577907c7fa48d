#include "engine/Game.h"
#include "engine/Recruit_rolls.h"

#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

// A party's foot-soldier rolls as RegionRolls works them out: the acting party, the power of its
// moves (one pass), and for each theme slot the party the slot is aimed at, with a bit for each
// slot aimed at another party.
struct PartyRolls {
	int party;
	int power;
	std::array<int, Theme::kNumSlots> slotTargets;
	unsigned aimedSlots;
};

// percentChance(percent) drawn from a word alone is won exactly when the word's upper half lies
// below this.
constexpr std::array<uint64_t, 101> kPercentWonBelow = [] {
	std::array<uint64_t, 101> bounds{};
	for (int percent = 0; percent <= 100; ++percent)
		bounds[percent] = drawnFromWordBound(percent, 100);
	return bounds;
}();
uint64_t percentWonBelow(int percent) {
	return kPercentWonBelow[std::clamp(percent, 0, 100)];
}

// Every roll of one party in one region, as Game::runFootSoldiers rolls them: for each riding one
// roll for each foot soldier and one more. A roll draws its theme slot and its chance, and when won
// the chance of its one pass and, when that is won and the slot aims at another party, the coin that
// chooses between the undecided and that party's leaning voters; each is worked out from its word,
// with no branch. The rolls that cannot be (see above) are rolled through random().
class RegionRolls {
public:
	// The caller has checked that soldiers and the targeting row hold every riding, so that a
	// riding's number also fits a byte. list is a buffer kept from region to region.
	RegionRolls(const PartyRolls& party, Electorate& electorate, const int* soldiers, const int32_t* strengths,
	            const std::array<int, HQ::kMaxSeats>& targeting, std::vector<uint8_t>& list);
	// rollAlone(riding, strength) rolls one roll through random().
	template <class RollAlone>
	void roll(RollAlone rollAlone);

private:
	// Where the walk over the list stands: the next roll, whether any roll stepped, and the next word.
	struct Walk {
		size_t roll;
		unsigned stepped;
		const uint64_t* word;
	};
	// The rolls from the walk's on, up to the end or the first that draws through random(). The loop
	// calls nothing, so that what it carries from roll to roll stays in registers.
	template <bool kPassCertain>
	[[gnu::noinline]] void rollOn(Walk& walk, RidingRecord* records) const;

	// A riding's rolls are written into the list in whole runs at once.
	static constexpr int kRun = 16;

	Electorate& electorate;
	// The riding of each roll, in order.
	const uint8_t* rolls;
	size_t numRolls = 0;
	std::array<int, HQ::kMaxSeats> strength;
	std::array<uint64_t, HQ::kMaxSeats> wonBelow;
	uint64_t passWonBelow;
	int step;
	ptrdiff_t gaining;
	// Whether a slot is aimed at another party, and how far from the undecided cell the cell lies that
	// its coin may take the voter from (the leaning voters of that party; none for a slot aimed at
	// the party itself).
	std::array<unsigned, Theme::kNumSlots> aimed{};
	std::array<ptrdiff_t, Theme::kNumSlots> offsets{};
};

RegionRolls::RegionRolls(const PartyRolls& party, Electorate& electorate, const int* soldiers,
                         const int32_t* strengths, const std::array<int, HQ::kMaxSeats>& targeting,
                         std::vector<uint8_t>& list)
    : electorate(electorate) {
	const int ridings = electorate.getNumRidings();
	for (int riding = 0; riding < ridings; ++riding)
		numRolls += 1 + static_cast<size_t>(soldiers[riding]);
	// A count past a run is written one by one.
	if (list.size() < numRolls + kRun) list.resize(numRolls + kRun);
	rolls = list.data();
	size_t at = 0;
	for (int riding = 0; riding < ridings; ++riding) {
		strength[riding] = strengths[riding] + (targeting[riding] >= 1 ? 1 : 0);
		wonBelow[riding] = percentWonBelow(strength[riding] * 10);
		const int count = 1 + soldiers[riding];
		uint8_t* run = list.data() + at;
		for (int i = 0; i < kRun; ++i)
			run[i] = static_cast<uint8_t>(riding);
		for (int i = kRun; i < count; ++i)
			run[i] = static_cast<uint8_t>(riding);
		at += static_cast<size_t>(count);
	}
	passWonBelow = percentWonBelow(party.power * 10);
	step = electorate.getVoterStep();
	gaining = riding_record::leaning(party.party);
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		aimed[slot] = party.aimedSlots >> slot & 1u;
		if (aimed[slot] != 0)
			offsets[slot] = riding_record::leaning(party.slotTargets[slot]) - riding_record::kUndecided;
	}
}

// Each outcome is a 0 or 1 in a whole number and each choice is made with a mask or by a slot's
// entry in a table: the compiler would make a branch of a condition.
template <bool kPassCertain>
void RegionRolls::rollOn(Walk& walk, RidingRecord* records) const {
	size_t n = walk.roll;
	unsigned stepped = walk.stepped;
	const uint64_t* word = walk.word;
	// The last word from which a roll has the four words it may take before the block ends.
	const uint64_t* const last = draw_words::blockEnd() - 4;
	for (; n < numRolls; ++n) {
		const int riding = rolls[n];
		// The slot, the chance, the pass and the coin, of which a roll takes the first two, three or
		// four.
		if (word > last || !isDrawnFromWordAlone(word[0], Theme::kNumSlots) || !isDrawnFromWordAlone(word[1], 100) ||
		    !isDrawnFromWordAlone(word[2], 100))
			break;
		// The slot as random(kNumSlots) makes it from a word alone.
		const unsigned slot = static_cast<unsigned>(((word[0] >> 32) * Theme::kNumSlots) >> 32);
		const unsigned won = static_cast<unsigned>((word[1] >> 32) < wonBelow[riding]);
		const unsigned passed = kPassCertain ? 1u : static_cast<unsigned>((word[2] >> 32) < passWonBelow);
		const unsigned stepping = won & passed;
		// random(2) gives 1 on the word's top bit, which takes the voter from the undecided.
		const ptrdiff_t offset = offsets[slot] & -static_cast<ptrdiff_t>(~word[3] >> 63);
		int32_t* record = records[riding].data();
		int32_t& from = record[riding_record::kUndecided + offset];
		const int moved = std::min(std::max(static_cast<int>(from), 0), step & -static_cast<int>(stepping));
		from -= moved;
		record[gaining] += moved;
		stepped |= stepping;
		word += 2 + won + (stepping & aimed[slot]);
	}
	walk = {n, stepped, word};
}

template <class RollAlone>
void RegionRolls::roll(RollAlone rollAlone) {
	electorate.stepRidings([&](RidingRecord* records) {
		Walk walk{0, 0, draw_words::position()};
		for (;;) {
			// A move of full power wins its one pass whatever the word.
			if (passWonBelow > 0xffffffffULL)
				rollOn<true>(walk, records);
			else
				rollOn<false>(walk, records);
			if (walk.roll >= numRolls) break;
			draw_words::setPosition(walk.word);
			rollAlone(rolls[walk.roll], strength[rolls[walk.roll]]);
			walk.word = draw_words::position();
			++walk.roll;
		}
		draw_words::setPosition(walk.word);
		return walk.stepped != 0;
	});
}

// Asks the memory for the first ridings entries of a table.
template <class Cell>
void prefetchRidings(const Cell* row, int ridings) {
	constexpr uintptr_t kLine = 64;
	const uintptr_t end = reinterpret_cast<uintptr_t>(row + std::max(ridings, 0));
	for (uintptr_t line = reinterpret_cast<uintptr_t>(row) & ~(kLine - 1); line < end; line += kLine)
		__builtin_prefetch(reinterpret_cast<const void*>(line));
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
// second word, is rolled as every other party rolls.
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
			for (int region = 0; region < numRegions; ++region) {
				Electorate& electorate = country->getElectorate(region);
				const int32_t* strengths = literal ? nullptr : electorate.getPartyColumns(partyName).strengths;
				const RegionInfo* info = player.getRegionInfo(region);
				// The boxes' counts as the region keeps them; a riding past them asks for its box,
				// which reports it.
				const int* soldiers = info && !literal ? info->getFootSoldierCounts() : nullptr;
				const int counted = soldiers ? info->getSeatCount() : 0;
				const int ridings = electorate.getNumRidings();
				if (fromWords && counted >= ridings && region < HQ::kMaxRegions && ridings <= HQ::kMaxSeats) {
					RegionRolls(PartyRolls{party, power, slotTargets, aimedSlots}, electorate, soldiers, strengths,
					            hq.targeting[region], rollRidings)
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

// Every party rolls in every riding: the literal form scores each riding by name through
// getTargetingScore; the faster form reads the party's columns of the region once and scores from
// them, and where the party's record holds a box for each riding and the HQ's tables hold the region,
// scores the whole region in one pass with no branch and rolls it from the generator's words
// (rollRecruits). The literal form seats each recruit as it is drawn; the faster one draws the
// recruit's skill at the same point and seats the day's recruits after the last party's last roll,
// as each box is rolled for once a day and no roll reads another riding's box.
void Game::recruitFootSoldiers() {
	const bool literal = literalForms();
	// The day's recruits in the order they were drawn: the box and the skill.
	std::vector<std::pair<FootSoldiersBox*, int>> recruits;
	// A region's scores and its recruits, for the rolls from the words; the scores past the region's
	// ridings are 0, never won.
	std::array<int, HQ::kMaxSeats + recruit_rolls::kWindow> scores{};
	std::array<recruit_rolls::Recruit, HQ::kMaxSeats> found{};
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		const HQ& hq = player.getHQ();
		const std::string& partyName = player.getPresident().getPartyName();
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
		// The party's columns of the region after the current one, looked up ahead.
		Electorate::PartyColumns upcoming{};
		if (!literal && numRegions > 0) upcoming = country->getElectorate(0).getPartyColumns(partyName);
		for (int region = 0; region < numRegions; ++region) {
			const Electorate& electorate = country->getElectorate(region);
			RegionInfo* info = player.getRegionInfo(region);
			int regionalTerms = 0;
			Electorate::PartyColumns columns{};
			if (!literal) {
				columns = upcoming;
				regionalTerms = electorate.getMomentumScore(party) + player.getHowEstablishedModifier();
				// What the next region's rolls read lies far from this one's: it is asked for now, to
				// arrive while this region is rolled.
				if (region + 1 < numRegions) {
					const Electorate& next = country->getElectorate(region + 1);
					upcoming = next.getPartyColumns(partyName);
					const int nextRidings = std::min(next.getNumRidings(), HQ::kMaxSeats);
					prefetchRidings(upcoming.strengths, nextRidings);
					prefetchRidings(upcoming.running, nextRidings);
					if (region + 1 < HQ::kMaxRegions) {
						prefetchRidings(hq.targeting[region + 1].data(), nextRidings);
						prefetchRidings(hq.footSoldierHelp[region + 1].data(), nextRidings);
					}
					if (const RegionInfo* nextInfo = player.findRegionInfo(region + 1))
						prefetchRidings(nextInfo->getFootSoldierCounts(), std::min(nextRidings, nextInfo->getSeatCount()));
				}
			}
			const int32_t* strengths = columns.strengths;
			const uint8_t* running = columns.running;
			// The boxes' counts as the region keeps them, read before the riding's recruit joins.
			const int* soldiers = info ? info->getFootSoldierCounts() : nullptr;
			const int ridings = electorate.getNumRidings();
			if (!literal && info && info->getSeatCount() >= ridings && region < HQ::kMaxRegions &&
			    ridings <= HQ::kMaxSeats) {
				const std::array<int, HQ::kMaxSeats>& targeting = hq.targeting[region];
				const std::array<int, HQ::kMaxSeats>& helping = hq.footSoldierHelp[region];
				// Whether a box is full comes with no pattern: the score is chosen with masks, as a
				// branch would mostly be guessed wrong.
				for (int riding = 0; riding < ridings; ++riding) {
					const int score = 3 * (strengths[riding] + static_cast<int>(targeting[riding] >= 1)) + regionalTerms;
					const int helped = score + (score & -static_cast<int>(helping[riding] == 1));
					const int open = static_cast<int>(soldiers[riding] < 10) & static_cast<int>(running[riding] != 0);
					scores[riding] = helped & -open;
				}
				std::fill_n(scores.begin() + ridings, recruit_rolls::kWindow, 0);
				const int count = recruit_rolls::rollRecruits(scores.data(), ridings, found.data());
				for (int n = 0; n < count; ++n) {
					recruits.emplace_back(info->getFootSoldiersBox(found[n].riding), found[n].skill);
					announce(electorate, region, found[n].riding);
				}
				continue;
			}
			// getTargetingScore from the columns read above.
			auto targetingScore = [&](int riding, const FootSoldiersBox* box) {
				if (!box || soldiers[riding] >= 10 || !running[riding]) return 0;
				const int score = 3 * (strengths[riding] + (hq.isTargetingComplete(region, riding) ? 1 : 0)) +
				                  regionalTerms;
				return hq.isHelpingFootSoldiers(region, riding) ? 2 * score : score;
			};
			for (int riding = 0; riding < ridings; ++riding) {
				FootSoldiersBox* box = info ? info->getFootSoldiersBox(riding) : nullptr;
				const int score =
				    literal ? getTargetingScore(region, riding, party) : targetingScore(riding, box);
				if (!percentChance(score)) continue;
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
	// recruits ahead, the box first and then, once it has come, its list, so that they arrive
	// while the recruits before are seated.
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
