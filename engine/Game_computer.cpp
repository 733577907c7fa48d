/*
 * Plays the day for the computer-run parties, one whole party after another. Each takes a fixed
 * series of steps: coalitions, press, the leader's activity, seats and regions, crusaders, ads,
 * themes, research, endorsements, scandals and travel. Several steps draw on the same CP, so what
 * an early step spends is gone for a later one. Seat ranks link some of the steps: aiTargetSeats
 * rebuilds them on the first day and after a poll weekday, and aiFootSoldierHelp and
 * aiPlanRidingVisits read them from a cache through getSeatRanks. Random draws run through the
 * whole sequence, so moving a step or a condition changes how a seeded campaign unfolds.
 */
#include "engine/Game.h"

#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>

// A computer party decides with the draws in a fixed order: every condition below that draws is
// evaluated only when the conditions before it hold, so a seeded campaign replays draw for draw.

namespace {
// These three values are the move a party has pending toward another; the three after them are the
// news recorded on the party that made the move, once it is answered.
constexpr int kNoCoalitionMove = 0;
constexpr int kOffering = 1;
constexpr int kWithdrawing = -1;
constexpr int kCoalitionFormed = 1;
constexpr int kOfferRefused = 2;
constexpr int kCoalitionWithdrawn = 3;
// A partner scoring this little is left once relations sour; an offer needs at least the second
// figure from the best free party, and a party offers itself from the third.
constexpr double kKeepPartnerScore = 0.25;
constexpr double kWeakPartnerScore = 0.4;
constexpr double kBetterPartnerScore = 0.55;
constexpr double kOfferScore = 0.5;

constexpr int kFundraiserMoneyPerEstablished = 1000;
constexpr int kSkillProgressWanted = 5;
constexpr int kMaxPlannedVisits = 3;
constexpr int kFootSoldierHelpRanks = 5;
// aiMakeAd still starts an ad when exactly this many exist, so a party can reach five;
// aiRemoveIdleAds then deletes idle ones until four remain.
constexpr int kMaxAdsKept = 4;
constexpr int kMaxAdRunningLimit = 10;
constexpr int kAdQuality = 2;
constexpr int kWeightMode = 0;
constexpr int kTravelMode = 3;
constexpr int kScandalChanceWanted = 50;
constexpr int kContestedMargin = 10;
// A seat the party contests nowhere is ranked behind every race it runs in.
constexpr int kNotContestedKey = 1000;
// Added to the margin where the strongest rival is a coalition partner, which pushes such a seat
// down the ranking of a computer party.
constexpr int kCoalitionPartnerKey = 4;

const char* const kFundraiser = "Party Fundraiser";
const char* const kDebatePrep = "Debate Prep";
const char* const kIssueKnowledge = "Issue Knowledge";
const char* const kPolicySpeech = "Policy Speech";
const char* const kBarnstorming = "Barnstorming";
} // namespace

// The order of the calls matters. The leader's riding visits are planned before aiTargetSeats
// renews the ranks, so on a renewal day they follow the ranks held until then. Ads are made, then
// placed, then pruned, so a finished ad that found no region is idle by the time aiRemoveIdleAds
// looks.
void Game::runComputerPlayers() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		// A party finishes its whole day before the next one starts, so later parties already see
		// its offers, ads and endorsement points.
		if (players[party]->computer != 1) continue;
		aiCoalitions(party);
		aiSpin(party);
		aiChooseActivity(party);
		aiTargetSeats(party);
		aiRetargetRegions(party);
		aiFootSoldierHelp(party);
		aiCreateCrusader(party);
		aiMakeAd(party);
		aiPlaceAds(party);
		aiRemoveIdleAds(party);
		aiThemeTargets(party);
		aiResearch(party);
		aiEndorsements(party);
		aiLeakScandals(party);
		aiChooseTravel(party);
	}
}

bool Game::isDayAfterPollWeekday() const {
	// Weekdays run from 1 to 7: a poll on day 3 gives 4, and a poll on day 7 wraps round to 1.
	return dayOfWeek(today) == pollWeekday % 7 + 1;
}

int Game::getPlayerByPartyName(const std::string& partyName) const {
	for (int party = 0; party < getNumPlayers(); ++party)
		if (players[party]->getPresident().getPartyName() == partyName) return party;
	return -1;
}

// Counts the regions with a nonzero listing for the party; aiCreateCrusader uses the count
// directly as a percentage.
int Game::getNumRegionsListingParty(int party) const {
	if (!isValidPlayer(party)) return 0;
	std::array<int32_t, kMaxRegions> listed{};
	country->getRegionsListingParty(listed.data(), players[party]->getPresident().getPartyName());
	return static_cast<int>(std::count_if(listed.begin(), listed.begin() + std::min(numRegions, kMaxRegions),
	                                      [](int32_t listing) { return listing != 0; }));
}

// --- coalitions

void Game::aiCoalitions(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	const int parties = getNumPlayers();
	std::vector<double> scores;
	getCoalitionScores(party, scores);
	// Finds the highest-scoring party outside any coalition; on equal scores the lower number
	// stays. It remains -1 when nobody is free. Since this comes before the withdrawals, a partner
	// released just below is not a candidate this turn.
	int best = -1;
	for (int other = 0; other < parties; ++other)
		if (other != party && !players[other]->isInCoalition(parties) && (best < 0 || scores[other] > scores[best]))
			best = other;

	for (int other = 0; other < parties; ++other) {
		if (other == party) continue;
		Player& them = *players[other];
		if (them.getChangeInCoalition(party) == kWithdrawing) {
			them.setChangeInCoalition(party, kNoCoalitionMove);
			// A partnership is recorded on both sides, so both entries have to change together.
			them.setCoalitionPartner(party, 0);
			player.setCoalitionPartner(other, 0);
			them.setCoalitionNews(party, kCoalitionWithdrawn);
		}
	}
	for (int other = 0; other < parties; ++other) {
		if (other == party) continue;
		Player& them = *players[other];
		if (them.getChangeInCoalition(party) != kOffering) continue;
		them.setChangeInCoalition(party, kNoCoalitionMove);
		// Only the best free party can be accepted, so a turn forms one coalition at most; other
		// offers are refused whatever their score.
		if (other == best && scores[other] >= kKeepPartnerScore) {
			them.setCoalitionPartner(party, 1);
			player.setCoalitionPartner(other, 1);
			them.setCoalitionNews(party, kCoalitionFormed);
		} else {
			them.setCoalitionNews(party, kOfferRefused);
		}
	}

	if (player.isInCoalition(parties)) {
		for (int other = 0; other < parties; ++other) {
			if (other == party || !player.isCoalitionPartner(other)) continue;
			const int relations = player.getRelations(other);
			// A partner scoring 0.2 is left once relations are 25 or lower. One scoring 0.35 with
			// relations of 45 is left only when a free party scores at least 0.55.
			if (scores[other] < kKeepPartnerScore && relations <= 25) player.setChangeInCoalition(other, kWithdrawing);
			if (scores[other] <= kWeakPartnerScore && relations <= 50 && best >= 0 &&
			    scores[best] >= kBetterPartnerScore)
				player.setChangeInCoalition(other, kWithdrawing);
			// A partner advertising against the party may drive it out.
			const AdBox& ads = players[other]->getAdBox();
			// While an ad is being made, its number is where the loop stops, which keeps the
			// unfinished ad out of the count.
			const int made = ads.isMakingAd() ? ads.getNumAdMaking() : ads.getNumAds();
			// Each ad running against the party gets its own one-in-five draw, so three of them
			// drive it out with a chance of 1 - 0.8 x 0.8 x 0.8, about 49%.
			for (int ad = 0; ad < made; ++ad)
				if (ads.getAdDailyCost(ad) != 0 && ads.getAdTarget(ad) == party && random(5) == 0)
					player.setChangeInCoalition(other, kWithdrawing);
		}
	} else if (areCoalitionOffersAllowed() && best >= 0 && !players[best]->isMakingCoalitionOffer(parties) &&
	           scores[best] >= kOfferScore && player.getRelations(best) > 40 && percentChance(25)) {
		// This only marks the offer; the partnership begins when the other party accepts it.
		player.setChangeInCoalition(best, kOffering);
	}
}

// --- the press

void Game::aiSpin(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	const NewsBox& box = *newsBox;
	const int stories = std::min(box.getNumStories(), Player::kNumSpinStories);
	if (stories <= 0) return;
	int chosen = 0, chosenScore = -1;
	CompetitorScores rivalScores;
	for (int story = 0; story < stories; ++story) {
		int score = 0;
		const int subject = box.getWhoAbout(story);
		if (box.isSpinnable(story) && isValidPlayer(subject)) {
			const bool other = subject != party;
			const int relations = other ? player.getRelations(subject) : 0;
			// A coalition partner is spared from relations of 50, anyone else from 75.
			const bool spared = other && ((player.isCoalitionPartner(subject) && relations >= 50) || relations >= 75);
			if (!spared) {
				// The party's own story scores without a draw. A rival's scores if that rival is
				// drawn as the national rival, or else by a roll: relations of 20 give 30%.
				if (!other)
					score += 1;
				else if (drawNationalRival(party, rivalScores) == subject || percentChance(50 - relations))
					score += 1;
				// Profile matters only for a story that already scored. A profile of 2 adds the
				// point half the time, and above 3 it is added without a roll.
				if (score > 0 && (box.getProfile(story) > 3 || percentChance(box.getProfile(story) * 25))) score += 1;
				if (!other && box.getStoryType(story) == NewsStory::ScandalStory) score += 1;
			}
		}
		if (score > chosenScore) {
			chosen = story;
			chosenScore = score;
		}
	}
	// The check comes after the scoring, so the draws above are made even with no CP left. Moving
	// it up would alter a seeded replay.
	if (player.getHQ().getCPLeft() <= 0) return;
	// Spin costs a computer party no CP; it stops adding where the points cannot raise its chance.
	RASKintArray& spin = player.getSpinCPArray();
	for (int point = 0; point < chosenScore && getSpinChance(party, chosen) < 100; ++point)
		spin.incrementValue(chosen, 1);
}

// --- the leader's day

void Game::aiChooseActivity(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	President& leader = player.getPresident();
	HQ& hq = player.getHQ();
	if (hq.getCPLeft() < 1) return;
	// Below 50 energy the leader rests 80% of the time, otherwise 25% of 80%, which is 20%.
	if ((leader.getEnergy() < 50 || percentChance(25)) && percentChance(80)) {
		leader.clearActivity();
		return;
	}
	auto covered = [&](const char* name) { return hq.getCPLeft() >= getActivityCP(name); };
	const int established = leader.getHowEstablished();
	const PolicySpeechesBox& speeches = player.getPolicySpeeches();
	const char* name = kBarnstorming;
	int topic = -1;
	// The threshold grows with standing: at establishment 3 and a money scale of 1, funds under
	// 3000 open this branch. The product is taken in 64 bits so that a large scale cannot overflow
	// it.
	if (static_cast<int64_t>(leader.getFunds()) <
	        int64_t{established} * getMoneyScale() * kFundraiserMoneyPerEstablished &&
	    random(2) == 1 && covered(kFundraiser)) {
		name = kFundraiser;
	} else if ((leader.getDebatingProgress() < kSkillProgressWanted || percentChance(5)) && random(2) == 1 &&
	           covered(kDebatePrep)) {
		// Once progress has reached 5, the party gets here only through a 5% roll followed by an
		// even draw, about 2.5%.
		name = kDebatePrep;
	} else if ((leader.getIssueFamiliarityProgress() < kSkillProgressWanted || percentChance(5)) &&
	           random(2) == 1 && covered(kIssueKnowledge)) {
		name = kIssueKnowledge;
	} else if (covered(kPolicySpeech) && percentChance(established * 5) && speeches.hasAnySpeechAvailable()) {
		name = kPolicySpeech;
		topic = country->getRandomWeightedPolicyIssue() + kNumAttributes;
		// If the drawn issue has no speech ready, the search steps forward and wraps from the last
		// topic to the first issue. It can go once round all issues, and hasAnySpeechAvailable has
		// already confirmed that there is something to find.
		for (int tried = 1; tried < kNumIssues + 1 && !speeches.isSpeechAvailable(topic); ++tried)
			topic = topic + 1 < kNumTopics ? topic + 1 : kNumAttributes;
	}
	// A computer party pays for its activity twice: once here, and once more when scheduling adds
	// the activity's CP to the points used, as it does for every party. The balance of the computer
	// parties' campaigns rests on this.
	hq.spendCP(getActivityCP(name));
	Activity activity = createActivity(name);
	if (topic >= 0) activity.focus = topic;
	player.setPresidentActivity(activity, party, nullptr);
	if (activity.name == kBarnstorming) aiPlanRidingVisits(party, leader.getCurrentRegion());
}

// Plans rallies in two passes, each going once round the region from a random riding so that low
// numbers are not favoured. The first pass is choosy about rank and earlier visits; the second
// fills the remaining places with whatever contested ridings are left.
void Game::aiPlanRidingVisits(int party, int region) {
	if (!isValidRegion(region)) return;
	Player& player = *players[party];
	President& leader = player.getPresident();
	const Electorate& electorate = country->getElectorate(region);
	const int ridings = std::min(electorate.getNumRidings(), kMaxRidingsPerRegion);
	const std::vector<bool> running = electorate.getRidingsRunning(leader.getPartyName());
	const std::vector<int>& ranks = getSeatRanks(party)[region];
	// Rallies planned already count toward the day's three, and a plan is never toggled off here.
	int planned = 0;
	for (int riding = 0; riding < ridings; ++riding)
		planned += leader.isRidingVisitPlanned(region, riding) ? 1 : 0;
	// The visit switch is a toggle, so planning a riding twice would cancel it; the test prevents
	// that and keeps the count right.
	auto plan = [&](int riding) {
		if (leader.isRidingVisitPlanned(region, riding)) return;
		leader.toggleRidingVisit(region, riding);
		++planned;
	};
	const int start = random(ridings);
	for (int step = 0; step < ridings && planned < kMaxPlannedVisits; ++step) {
		const int riding = (start + step) % ridings;
		if (!running[riding]) continue;
		const int rank = ranks[riding];
		// Ranks up to 25 pass outright. Rank 40 passes on a 20% roll, or failing that on a 2% one;
		// from rank 50 only the 2% remains. A riding visited twice or more must then also pass a
		// 10% roll.
		if ((rank <= 25 || percentChance(100 - 2 * rank) || percentChance(2)) &&
		    (leader.getRidingVisits(region, riding) < 2 || percentChance(10)))
			plan(riding);
	}
	if (planned >= kMaxPlannedVisits) return;
	// Reached only when the first pass planned fewer than three. Rank and earlier visits no longer
	// count, so the day stays short only where too few ridings are contested.
	const int restart = random(ridings);
	for (int step = 0; step < ridings && planned < kMaxPlannedVisits; ++step) {
		const int riding = (restart + step) % ridings;
		if (running[riding] && !leader.isRidingVisitPlanned(region, riding)) plan(riding);
	}
}

// --- targeting

// The faster form ranks the ridings by their positions and keeps the ranks it sets. Measured on the
// largest country's day after a poll weekday: 169 M instructions against 259 M with the ranks looked
// up again by name, CPU time 29.4 ms against 43.9 ms (callgrind, the day alone; process CPU time:
// medians of interleaved runs on two pinned processors of a busy machine, so the milliseconds carry
// its noise), 2026-12.
void Game::aiTargetSeats(int party) {
	if (!isValidPlayer(party) || (today != startDate && !isDayAfterPollWeekday())) return;
	Player& player = *players[party];
	if (literalForms()) {
		buildSeatRanking(party, player.seatRanking, -1);
		// The literal form stores only names, so the cached ranks are marked stale and
		// getSeatRanks rebuilds them below. The size test covers a cache that has not been sized
		// for the parties yet.
		if (party < static_cast<int>(seatRanksCache.size())) seatRanksCache[party].known = false;
	} else {
		std::vector<int> ridingAt;
		buildSeatRanking(party, player.seatRanking, -1, ridingAt);
		// The positions are already known here, so the ranks are set directly, without a lookup by
		// name.
		setSeatRanks(party, ridingAt);
	}
	const SeatRanks::Table& ranks = getSeatRanks(party);
	const int established = player.getPresident().getHowEstablished();
	HQ& hq = player.getHQ();
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = std::min(country->getElectorate(region).getNumRidings(), HQ::kMaxSeats);
		for (int riding = 0; riding < ridings; ++riding) {
			const int rank = ranks[region][riding];
			// Establishment sets how many seats are worked: at 3, ranks below 9 are targeted and
			// ranks below 6 also get foot soldiers; at 5 the limits are 15 and 10. Multiplying
			// before dividing keeps the integer result exact for whole steps.
			if (rank < 15 * established / 5) {
				// Targeting can only be flipped, so the present state is tested before each
				// toggle.
				if (!hq.isTargeting(region, riding)) hq.toggleTargeting(region, riding);
				if (rank < 10 * established / 5 && !hq.isHelpingFootSoldiers(region, riding))
					hq.toggleFootSoldierHelp(region, riding);
			} else if (hq.isTargeting(region, riding)) {
				hq.toggleTargeting(region, riding);
			}
		}
	}
}

// Regional targets are redone after each poll weekday. Unlike in aiTargetSeats, the start date by
// itself does not trigger this.
void Game::aiRetargetRegions(int party) {
	if (isDayAfterPollWeekday()) setInitialTargets(party);
}

void Game::aiFootSoldierHelp(int party) {
	if (!isValidPlayer(party)) return;
	HQ& hq = players[party]->getHQ();
	const SeatRanks::Table& ranks = getSeatRanks(party);
	for (int region = 0; region < numRegions; ++region) {
		const int ridings = std::min(country->getElectorate(region).getNumRidings(), HQ::kMaxSeats);
		// The switch is flipped only where the wanted and the present state differ, so help
		// follows the ranks below kFootSoldierHelpRanks whatever aiTargetSeats left.
		for (int riding = 0; riding < ridings; ++riding)
			if ((ranks[region][riding] < kFootSoldierHelpRanks) != hq.isHelpingFootSoldiers(region, riding))
				hq.toggleFootSoldierHelp(region, riding);
	}
}

// Replaces the party's regional targets from its own poll. Regions are taken from the best margin
// down until their seats reach a majority; after that, only regions where the party leads are
// added.
void Game::setInitialTargets(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	ElectoralStrategy& strategy = player.getStrategy();
	strategy.clearTargets();
	const PollData& poll = player.getOwnPoll();
	std::vector<int> order(static_cast<size_t>(numRegions));
	std::iota(order.begin(), order.end(), 0);
	std::vector<int> margins(order.size());
	for (int region = 0; region < numRegions; ++region)
		margins[region] = poll.getRegionMargin(party, region);
	// The stable sort leaves regions with equal margins in region order, so the same poll gives
	// the same targets.
	std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return margins[a] > margins[b]; });
	const int majority = country->getMajority();
	int seats = 0;
	// With a majority of 100 and regions of 60, 50 and 20 seats at margins 8, 3 and -2, the first
	// two reach 110 and the third is left out. At a margin of 1 it would be targeted as well.
	for (int region : order)
		if (seats < majority || margins[region] > 0) {
			strategy.setRegionTargeted(region, 1);
			seats += country->getNumSeats(region);
		}
}

void Game::buildSeatRanking(int party, LineList& ranking, int region) {
	std::vector<int> ridingAt;
	buildSeatRanking(party, ranking, region, ridingAt);
}

// The ranking is a stable sort of the ridings on their keys. The ranking's strings are overwritten in
// place, which keeps their buffers from day to day.
// Reading a riding's margin and rival from its record at once, measured on the largest country's day
// after a poll weekday: 169 M instructions against 277 M read through the electorate, CPU time 29.4 ms
// against 35.3 ms (callgrind, the day alone; process CPU time: medians of interleaved runs on two
// pinned processors of a busy machine, so the milliseconds carry its noise), 2026-12.
void Game::buildSeatRanking(int party, LineList& ranking, int region, std::vector<int>& ridingAt) {
	// Both outputs end up empty when the party or region is invalid. A region of -1 ranks the
	// whole country.
	ridingAt.clear();
	if (!isValidPlayer(party) || (region != -1 && !isValidRegion(region))) {
		ranking.clear();
		return;
	}
	const Player& player = *players[party];
	const int parties = std::min(getNumPlayers(), riding_record::kMaxParties);
	const bool literal = literalForms();
	// getRidingMargin and getBestOtherParty at once, from the riding's record.
	const auto marginAndRival = [parties](const RidingRecord& record, int party, int& rival) {
		// Decided and leaning are added before the division, which drops the remainder: 375
		// becomes 37.
		const auto percentage = [&record](int of) {
			return (record[riding_record::decided(of)] + record[riding_record::leaning(of)]) / 10;
		};
		// Starting at -1 lets a party with 0 still become the rival; on a tie the lower number
		// stays.
		int best = -1;
		rival = -1;
		for (int other = 0; other < parties; ++other) {
			if (other == party) continue;
			const int value = percentage(other);
			if (value > best) {
				best = value;
				rival = other;
			}
		}
		// The margin has no sign: being 3 ahead ranks the same as being 3 behind, so the closest
		// races come first.
		return std::abs(best - percentage(party));
	};
	struct Entry {
		int key;
		int riding;
		// Pointing at the name saves copying strings while sorting; the copy is made when the
		// ranking is written at the end.
		const std::string* name;
	};
	std::vector<Entry> keyed;
	std::vector<bool> running;
	const int first = region == -1 ? 0 : region, last = region == -1 ? numRegions : region + 1;
	int nationwide = 0;
	// Riding numbers count through the whole country, so the ridings of earlier regions are
	// skipped over even when a single region is ranked.
	for (int r = 0; r < first; ++r)
		nationwide += country->getElectorate(r).getNumRidings();
	for (int r = first; r < last; ++r) {
		const Electorate& electorate = country->getElectorate(r);
		electorate.getRidingsRunning(player.getPresident().getPartyName(), running);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding, ++nationwide) {
			int key = kNotContestedKey;
			if (running[riding]) {
				int rival = -1;
				if (literal) {
					key = electorate.getRidingMargin(party, riding, parties);
					rival = electorate.getBestOtherParty(party, riding, parties);
				} else {
					key = marginAndRival(electorate.getRidingRecord(riding), party, rival);
				}
				// With a margin of 3 against a coalition partner the key is 3 + 4 = 7, and
				// relations of 60 give a 60% chance of 8. The relations roll is made in both
				// forms, so they use the same draws.
				if (rival >= 0) {
					if (player.computer == 1 && player.isCoalitionPartner(rival)) key += kCoalitionPartnerKey;
					if (percentChance(player.getRelations(rival))) key += 1;
				}
			}
			keyed.push_back({key, nationwide, &electorate.getRidingName(riding)});
		}
	}
	// The keys are margins in a narrow range, so the faster form counts them into place (stable as well,
	// so the same order); the literal form sorts. Measured on the largest country's day after a poll
	// weekday: 20.9 ms counting against 24.7 ms sorting, 160.4 M instructions against 173.0 M (process
	// CPU time: medians of 30 interleaved runs on two pinned processors with the long sweep paused,
	// quartiles 20.1-21.8 against 23.8-27.0 ms; callgrind, the day alone), 2026-12.
	const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
	const auto [lowest, highest] = std::minmax_element(keyed.begin(), keyed.end(), byKey);
	// For an empty list both iterators are the end and must not be read, hence the test. The span
	// is held in 64 bits so the subtraction cannot overflow.
	const int64_t span = keyed.empty() ? 0 : int64_t{highest->key} - lowest->key + 1;
	// Counting needs one slot per possible key, so it is used only while the span is modest. Keys
	// from 0 to kNotContestedKey span 1001 slots, which the 1024 admits even for a handful of
	// ridings.
	if (literal || span > 4 * static_cast<int64_t>(keyed.size()) + 1024) {
		std::stable_sort(keyed.begin(), keyed.end(), byKey);
	} else if (!keyed.empty()) {
		const int low = lowest->key;
		// Counts go in one slot late, so the running sum leaves each slot holding the number of
		// smaller keys, which is that key's first position. For keys 2, 5, 2 the sums are 0, 2, 2,
		// 2, 3: key 2 starts at 0 and key 5 at 2.
		std::vector<int> start(static_cast<size_t>(span) + 1, 0);
		for (const Entry& entry : keyed)
			++start[entry.key - low + 1];
		for (size_t key = 1; key < start.size(); ++key)
			start[key] += start[key - 1];
		std::vector<Entry> sorted(keyed.size());
		// Entries are placed in their original order and each moves its key's start on by one,
		// which is what keeps equal keys in order.
		for (const Entry& entry : keyed)
			sorted[start[entry.key - low]++] = entry;
		keyed.swap(sorted);
	}
	ranking.resize(keyed.size());
	ridingAt.resize(keyed.size());
	for (size_t position = 0; position < keyed.size(); ++position) {
		ranking[position] = *keyed[position].name;
		ridingAt[position] = keyed[position].riding;
	}
}

// A riding's rank is the position of the first entry with its name; the lookup by name is made once
// per ranking, not once per riding and day.
const Game::SeatRanks::Table& Game::getSeatRanks(int party) const {
	// A change in the number of parties drops the ranks of every party. The table handed back is a
	// reference into this cache, so it changes when the party's ranks are set again.
	if (seatRanksCache.size() != players.size()) seatRanksCache.assign(players.size(), {});
	SeatRanks& ranks = seatRanksCache[party];
	if (ranks.known) return ranks.rankOf;
	const LineList& ranking = players[party]->seatRanking;
	std::unordered_map<std::string_view, int> firstPosition;
	firstPosition.reserve(ranking.size());
	// emplace leaves a name that is already present alone, so the earliest position wins when
	// ridings share a name.
	for (size_t position = 0; position < ranking.size(); ++position)
		firstPosition.emplace(ranking[position], static_cast<int>(position));
	ranks.rankOf.assign(static_cast<size_t>(numRegions), {});
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		std::vector<int>& ofRegion = ranks.rankOf[region];
		// A riding whose name is not in the ranking keeps -1.
		ofRegion.assign(static_cast<size_t>(electorate.getNumRidings()), -1);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			const auto found = firstPosition.find(electorate.getRidingName(riding));
			if (found != firstPosition.end()) ofRegion[riding] = found->second;
		}
	}
	ranks.known = true;
	return ranks.rankOf;
}

// Gives each riding, numbered through the country, the number of the first riding with the same
// name: names A, B, A give 0, 1, 0. setSeatRanks can then match names by number instead of by
// string. The table is built once and kept for as long as the number of ridings stays the same.
const std::vector<int>& Game::getRidingNameClasses() const {
	int ridings = 0;
	for (int region = 0; region < numRegions; ++region)
		ridings += country->getElectorate(region).getNumRidings();
	if (static_cast<int>(ridingNameClasses.size()) == ridings) return ridingNameClasses;
	ridingNameClasses.clear();
	ridingNameClasses.reserve(static_cast<size_t>(ridings));
	std::unordered_map<std::string_view, int> firstRiding;
	firstRiding.reserve(static_cast<size_t>(ridings));
	for (int region = 0; region < numRegions; ++region) {
		const Electorate& electorate = country->getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			const int nationwide = static_cast<int>(ridingNameClasses.size());
			// The table's size before the push is this riding's number. emplace returns the
			// existing entry for a repeated name, so the first riding's number is stored.
			ridingNameClasses.push_back(firstRiding.emplace(electorate.getRidingName(riding), nationwide).first->second);
		}
	}
	return ridingNameClasses;
}

// Fills the cache from the riding numbers in ranking order, with the same result getSeatRanks
// would reach through the names. For ridingAt 2, 1, 0 and name classes 0, 1, 0 the ranks are 0, 1,
// 0, because ridings 0 and 2 share the better position.
void Game::setSeatRanks(int party, const std::vector<int>& ridingAt) {
	if (seatRanksCache.size() != players.size()) seatRanksCache.assign(players.size(), {});
	const std::vector<int>& nameClass = getRidingNameClasses();
	// The first position of each name, by the name's first riding.
	std::vector<int> firstPosition(nameClass.size(), -1);
	for (size_t position = 0; position < ridingAt.size(); ++position) {
		int& at = firstPosition[static_cast<size_t>(nameClass[static_cast<size_t>(ridingAt[position])])];
		if (at < 0) at = static_cast<int>(position);
	}
	SeatRanks& ranks = seatRanksCache[party];
	ranks.rankOf.resize(static_cast<size_t>(numRegions));
	// This counter runs on across regions and must follow the order in which getRidingNameClasses
	// numbered the ridings.
	size_t nationwide = 0;
	for (int region = 0; region < numRegions; ++region) {
		std::vector<int>& ofRegion = ranks.rankOf[region];
		ofRegion.resize(static_cast<size_t>(country->getElectorate(region).getNumRidings()));
		for (int& rank : ofRegion)
			rank = firstPosition[static_cast<size_t>(nameClass[nationwide++])];
	}
	ranks.known = true;
}

// --- crusaders

void Game::aiCreateCrusader(int party) {
	if (!isValidPlayer(party)) return;
	HQ& hq = players[party]->getHQ();
	CrusadersBox& box = hq.crusaders;
	if (box.isCreatingCrusader() || hq.getCPLeft() <= 0 || box.getNumCrusaders() >= CrusadersBox::kMaxCrusaders)
		return;
	// A crusader started later would join too late to tour.
	if (getDaysLeft() <= 2 * box.getTurnsToCreateCrusader()) return;
	// The chance falls as crusaders are added: ten listed regions give 10% for the first, 10 / 2 =
	// 5% with one at hand and 10 / 4 = 2% with two.
	int chance = getNumRegionsListingParty(party);
	if (box.getNumCrusaders() > 0) chance /= 2 * box.getNumCrusaders();
	if (!percentChance(chance)) return;
	box.toggleCreateCrusader();
	hq.spendCP(box.getCreationCPPerTurn());
}

// --- advertising

int Game::getMoneyPace(int party, float slack) const {
	if (!isValidPlayer(party)) return -1;
	const AdBox& ads = players[party]->getAdBox();
	int64_t dailyCosts = 0;
	for (int ad = 0; ad < ads.getNumAds(); ++ad)
		dailyCosts += ads.getAdDailyCost(ad);
	const int period = getCampaignDaysBeforeAdBan();
	// A campaign with no days before the ad ban would divide by zero below, so spending is simply
	// allowed.
	if (period == 0) return 1;
	const President& leader = players[party]->getPresident();
	// Start funds of 0 are replaced by 1 because they are the divisor in the next step.
	const float startFunds = leader.getStartFunds() != 0 ? static_cast<float>(leader.getStartFunds()) : 1.0f;
	const float spentShare = 1.0f - static_cast<float>(leader.getFunds() - dailyCosts) / startFunds;
	const float timeShare = 1.0f - static_cast<float>(getDaysLeftBeforeAdBan()) / static_cast<float>(period);
	return timeShare + slack >= spentShare ? 1 : -1;
}

void Game::aiMakeAd(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	AdBox& ads = player.getAdBox();
	if (getMoneyPace(party, 0) == -1 || ads.isMakingAd() || ads.getNumAds() > kMaxAdsKept) return;
	const AdTypes& types = *adTypes;
	const int type = random(types.getNumAdTypes());
	const Theme& theme = player.getTheme();
	const int topic = theme.getRandomIssue();
	const int about = theme.getWhoForIssue(topic);
	const int charisma = player.getPresident().getCharisma();
	// Only an ad about the party itself can gain from charisma, and only above 3: a charisma of 4
	// gives a 20% chance of one extra point.
	const int powerBonus = charisma > 3 && about == party && percentChance(charisma * 5) ? 1 : 0;
	int runningLimit = types.getMaxTurnsCanRun(type);
	// The -1 needs its own test because, as a number, it lies below the cap and would pass as a
	// limit.
	if (runningLimit > kMaxAdRunningLimit || runningLimit == -1) runningLimit = kMaxAdRunningLimit;
	ads.addAd(party, &country->getRegionWeights(), powerBonus, types.getAdTypeName(type),
	          types.getProductionBudget(type, kAdQuality), types.getDaysToMake(type, kAdQuality),
	          types.getChanceHighlySuccessful(type, kAdQuality, false), kAdQuality, type,
	          types.getCostToRunPerTurnCoefficient(type), types.getBasePower(type), 0, 0, runningLimit,
	          types.getDistribution(type), types.getAttackBackfireChance(type), types.getAttackPowerBonus(type));
	// The new ad is the last in the list, and its focus, target and insight are set on it there.
	const int ad = ads.getNumAds() - 1;
	ads.setAdFocus(ad, topic);
	ads.setAdTarget(ad, about);
	Research& research = player.getResearch();
	// Insights belong to issues, so an ad on an attribute does not use one. An insight put into
	// the ad is also marked as used in research.
	if (topic >= kNumAttributes && research.getNumInsightsAvailable(topic, -1) > 0) {
		ads.setAdInsight(ad, 1);
		research.setInsightsUsed(topic);
	}
}

void Game::aiPlaceAds(int party) {
	if (!isValidPlayer(party)) return;
	AdBox& ads = players[party]->getAdBox();
	// Placing ads moves no voters, so the regions weigh the same for every ad.
	std::vector<int> weights(static_cast<size_t>(numRegions));
	for (int region = 0; region < numRegions; ++region)
		weights[region] = getRegionWeight(region, party, kWeightMode);
	const bool regionalPower = country->hasRegionalCenters();
	for (int ad = 0; ad < ads.getNumAds(); ++ad) {
		// The ad still in production keeps its number in the list but cannot be placed yet.
		if (ads.isMakingAd() && ad == ads.getNumAdMaking()) continue;
		if (ads.isAdHalted(ad)) {
			ads.deleteAd(ad);
			return;
		}
		for (int region = 0; region < numRegions; ++region) {
			// Without regional centres the power is taken as 1, so only the region's weight and
			// the money decide.
			const int power = regionalPower ? getAdTopicPower(ads.getAdFocus(ad), party, ads.getAdTarget(ad), region,
			                                                  ads.getAdPower(ad), ads.getAdAttackPowerBonus(ad))
			                                : 1;
			// Placing the ad in a region adds to its daily cost, which the money pace counts as spent.
			const bool run = weights[region] > 0 && power > 0 && getMoneyPace(party, 0) != -1;
			const bool free = run && ads.getAdCreditsLeft(ads.getAdTypeName(ad)) != 0;
			// The call is made for a refusal too, so an ad is withdrawn from a region that no
			// longer qualifies. Credits are asked about only when the ad is to run.
			setAdRunningInMediaGroup(party, ad, region, run ? 1 : 0, free ? 1 : 0);
		}
	}
}

void Game::aiRemoveIdleAds(int party) {
	if (!isValidPlayer(party)) return;
	AdBox& ads = players[party]->getAdBox();
	// After a deletion the next ad takes over the freed number, so the index moves on only when an
	// ad is kept. Deleting stops once no more than four remain.
	for (int ad = 0; ad < ads.getNumAds() && ads.getNumAds() > kMaxAdsKept;) {
		bool idle = !(ads.isMakingAd() && ad == ads.getNumAdMaking());
		for (int region = 0; idle && region < numRegions; ++region)
			idle = !ads.isAdRunningIn(ad, region);
		if (idle)
			ads.deleteAd(ad);
		else
			++ad;
	}
}

// --- themes, research, endorsements, scandals and travel

void Game::aiThemeTargets(int party) {
	if (!isValidPlayer(party)) return;
	Theme& theme = players[party]->getTheme();
	// Each slot turns to the main rival with 10%, back to the party itself with 10% of the
	// remaining 90%, and otherwise stays as it was, about 81% of the time.
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		if (percentChance(10)) {
			const int rival = getMainRival(numRegions, party);
			if (rival >= 0) theme.setWhoForSlot(rival, slot);
		} else if (percentChance(10)) {
			theme.setWhoForSlot(party, slot);
		}
	}
}

void Game::aiResearch(int party) {
	if (!isValidPlayer(party)) return;
	Player& player = *players[party];
	Research& research = player.getResearch();
	HQ& hq = player.getHQ();
	if (research.isResearching() || hq.getCPLeft() <= 0) return;
	const int established = player.getPresident().getHowEstablished();
	if (percentChance((5 - established) * 45)) return;
	if (established == 3 && percentChance(90)) return;
	// Placed after the rolls, so a little-known party still makes its draw before leaving.
	if (established <= 2) return;
	// Computer parties research only scandals; the draw stays as the choice between the kinds.
	percentChance(100);
	int target = getMainRival(numRegions, party);
	// Without a usable rival the search goes to party 1 for party 0, and to party 0 for anyone
	// else.
	if (target == party || !isValidPlayer(target)) target = party == 0 ? 1 : 0;
	int topic = player.getTheme().getRandomIssue();
	// A scandal search works on attributes, so an issue drawn from the theme is exchanged for a
	// random attribute.
	if (topic >= kNumAttributes) topic = random(kNumAttributes);
	hq.spendCP(1);
	research.startResearch(topic, target);
	// The CP is paid before the search starts, so it has to be returned if the search did not take
	// hold.
	if (!research.isResearching()) {
		hq.refundCP(1);
		return;
	}
	// A search that cannot be finished by election day is not begun.
	const int integrity = players[target]->getPresident().getIntegrity();
	// Projects the chance over the days left, growing by a fixed step. If it stays below 50, the
	// search just started is removed and its CP returned.
	if (sumLinearGrowth(research.getChanceBeingResearched(), Research::getScandalProgressChance(integrity),
	                    Research::getScandalProgressStep(), getDaysLeft()) < kScandalChanceWanted) {
		research.removeBreakthroughAt(research.findNumBreakthroughBeingResearched());
		hq.refundCP(1);
	}
}

void Game::aiEndorsements(int party) {
	if (!isValidPlayer(party) || today <= startDate + 1) return;
	Player& player = *players[party];
	if (percentChance(65)) return;
	// Together with the 65% stop above, a party established at 3 goes on in 35% x 40% = 14% of
	// days, and one at 5 in 35%.
	if (percentChance((5 - player.howEstablished) * 30)) return;
	EndorserOfferBox& offers = player.getEndorserOffers();
	HQ& hq = player.getHQ();
	if (offers.getPPLeft() <= 0 && hq.getCPLeft() <= 0) return;
	const int e = aiChooseEndorser(party);
	if (e < 0) return;
	if (offers.getPPLeft() > 0) offers.changePPSpentOn(e, 1, endorsersBox->getPPEffect(e));
	// The endorser is credited only if spendCP reports that the one point was really spent.
	if (hq.getCPLeft() > 0 && hq.spendCP(1) == 1) offers.changeCPSpentOn(e, 1);
}

// Looks for the endorser where one more push matters most: contested by a rival, with the smallest
// lead over the party. Starting at a random endorser and replacing only on a smaller gap lets ties
// fall differently from day to day. The result is -1 when nobody contests an endorser the party
// can court.
int Game::aiChooseEndorser(int party) {
	if (!isValidPlayer(party)) return -1;
	const EndorsersBox& box = *endorsersBox;
	const int endorsers = box.getNumEndorsers();
	const int start = random(endorsers);
	int chosen = -1, chosenGap = 0;
	for (int step = 0; step < endorsers; ++step) {
		const int e = (start + step) % endorsers;
		if (box.isEndorsed(e) || !canCourtEndorser(e, party)) continue;
		const int own = players[party]->getEndorserOffers().getPoints(e);
		int highest = 0;
		bool contested = false;
		for (int other = 0; other < getNumPlayers(); ++other) {
			if (other == party) continue;
			const int points = players[other]->getEndorserOffers().getPoints(e);
			// With 20 points of its own, the party ignores rivals below 10. A strongest rival at
			// 25 gives a gap of 5 and one at 12 a gap of -8, so the second endorser would be
			// chosen.
			if (points + kContestedMargin < own) continue;
			highest = contested ? std::max(highest, points) : points;
			contested = true;
		}
		if (contested && (chosen < 0 || highest - own < chosenGap)) {
			chosen = e;
			chosenGap = highest - own;
		}
	}
	return chosen;
}

void Game::aiLeakScandals(int party) {
	if (!isValidPlayer(party)) return;
	Research& research = players[party]->getResearch();
	int found = 0;
	for (const Breakthrough& result : research.getBreakthroughs()) {
		if (!result.isFinished() || result.cancelled != 0 || result.isScandal == 0) continue;
		// Marking takes the n-th found scandal; one marked already stays as it is.
		if (result.used == 0) research.toggleScandalLeak(found, 0);
		// Scandals already marked are counted too; leaving them out would shift the numbers of
		// those after them.
		++found;
	}
}

// Sets only the next destination; the day's activity has already been planned for the current
// region.
void Game::aiChooseTravel(int party) {
	if (!isValidPlayer(party)) return;
	players[party]->getPresident().setNextRegion(pickWeightedRegion(party, kTravelMode));
}
