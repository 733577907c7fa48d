#include "campaign/Player.h"

#include "campaign/Entity_lines.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Literal_forms.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
constexpr int kNoRelationsFallback = 50;
constexpr int kMaxColour = 0xFFFFFF;

// A party count held to the tables, for the operations that walk every party.
int partiesInTables(int numParties) {
	return std::clamp(numParties, 0, Player::kMaxParties);
}

int readColour(const SaveText& lines, int index, uint32_t& colour) {
	colour = static_cast<uint32_t>(readIntInRange(lines, index, 0, kMaxColour, "colour"));
	return index + 1;
}
} // namespace

Player::Player() : ownPoll(std::make_unique<PollData>()) {}

Player::Player(int numRegions, int numParties, int regionalism, std::unique_ptr<LineList> freeAdCredits,
               int baseCP, int computerLevel, int totalRidings) {
	numRegions = sizeWithinCapacity(numRegions, kMaxRegions, "region count", "error in Player::Player");
	president = President(numRegions);
	ownPoll = std::make_unique<PollData>(numParties, numRegions, totalRidings);
	hq = HQ(numRegions, baseCP, computerLevel);
	veep = Veep(numRegions);
	regionInfos.resize(static_cast<size_t>(numRegions) + 1);
	adBox = AdBox(numRegions, AdBox::kBoxValue1, AdBox::kBoxValue2, regionalism != 0 ? 1 : 0, std::move(freeAdCredits));
	strategy = ElectoralStrategy(numRegions);
	spies = SpiesBox(getMoneyScale());
	spinCP = RASKintArray(kNumSpinStories);
	spinProfileUp = RASKintArray(kNumSpinStories);
	regionCount = numRegions;
	relations.fill(50);
}

Player::~Player() = default;
Player::Player(Player&&) noexcept = default;
Player& Player::operator=(Player&&) noexcept = default;

RegionInfo* Player::getRegionInfo(int region) {
	return const_cast<RegionInfo*>(std::as_const(*this).getRegionInfo(region));
}

const RegionInfo* Player::getRegionInfo(int region) const {
	if (const RegionInfo* info = findRegionInfo(region)) return info;
	showErrorBox("no region " + std::to_string(region) + " in the party's records",
	             "error in Player::getRegionInfo");
	return nullptr;
}

// Activity scheduling.

bool Player::canAffordCP(int n) const {
	return hq.getAffordableCP(n, false) != 0;
}

void Player::setPresidentActivity(const Activity& activity, int ownIndex, const President* targetLeader) {
	const Activity* previous = president.getActivity();
	if (previous && previous->name == "Policy Speech" && activity.name != "Policy Speech" &&
	    policySpeeches.isUsingInsight()) {
		research.setInsightsUnused(previous->focus);
		policySpeeches.setUsingInsight(0);
	}
	president.setActivity(activity);
	Activity& scheduled = *president.getActivity();
	scheduled.target = ownIndex;
	computePresidentActivityModifiers(scheduled, ownIndex, targetLeader);
	scheduled.successPower = scheduled.getTotalPower();
	hq.cpUsed += scheduled.cpCost;
}

int Player::stopResearch() {
	if (!research.isResearching()) return 0;
	// The figure the day charges for the project is the figure given back.
	const int given = hq.refundCP(research.getCPPerTurn());
	research.cancelResearch();
	return given;
}

int Player::stopPollingEveryDay() {
	if (pollEveryDay == 0) return 0;
	pollEveryDay = 0;
	return privatePollPaid == 1 ? hq.refundCP(1) : 0;
}

void Player::computePresidentActivityModifiers(Activity& activity, int ownIndex,
                                               const President* targetLeader) const {
	activity.spareModifier2 = 0;
	activity.regionalModifier = getRegionalModifier();
	computeActivityModifiers(activity, ownIndex, targetLeader);
}

void Player::computeActivityModifiers(Activity& activity, int ownIndex, const President* targetLeader) const {
	activity.themeModifier = getThemeModifier(activity.focus);
	activity.insightModifier = getInsightModifier(activity.focus);
	activity.standingModifier = getStandingModifier(activity.focus, activity.target, ownIndex, targetLeader);
	activity.establishedModifier = getHowEstablishedModifier();
	activity.attackModifier = activity.target != ownIndex ? 2 : 0;
}

int Player::getRegionalModifier() const {
	const int region = president.getCurrentRegion();
	if (region < 0 || static_cast<size_t>(region) >= regionInfos.size()) {
		showErrorBox("the leader is in no region of the party's records", "error in Player::getRegionalModifier");
		return 0;
	}
	return regionInfos[static_cast<size_t>(region)].getActivityBonus();
}

int Player::getThemeModifier(int focus) const {
	return theme.isIssueInTheme(focus) ? theme.getThemeBonus(focus, false) : 0;
}

int Player::getInsightModifier(int focus) const {
	return focus >= PolicySpeechesBox::kFirstIssueTopic && policySpeeches.isUsingInsight() ? 5 : 0;
}

int Player::getStandingModifier(int focus, int target, int ownIndex, const President* targetLeader) const {
	// Without the target's leader there is nobody to attack; the party is promoting itself.
	const bool attack = target != ownIndex && targetLeader != nullptr;
	if (focus < PolicySpeechesBox::kFirstIssueTopic) {
		if (attack) return 3 - targetLeader->getAttribute(focus);
		return president.getAttribute(focus) - 3;
	}
	const int issue = focus - PolicySpeechesBox::kFirstIssueTopic;
	if (attack) return std::abs(3 - targetLeader->getPlatformPosition(issue));
	return -std::abs(3 - president.getPlatformPosition(issue));
}

int Player::getSpinCP() const {
	// Summed wide: the cells come from the spin window and the saved game unchecked.
	int64_t total = 0;
	for (int story = 0; story < kNumSpinStories; ++story)
		total += spinCP.getValue(story);
	return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Relations and coalitions.

bool Player::isPartyWithinTables(int other, const char* operation) {
	// The report's title is built only for a fault: the transfers ask millions of times a poll.
	if (other >= 0 && other < kMaxParties) return true;
	return isIndexWithin(other, kMaxParties, "party", (std::string("error in Player::") + operation).c_str());
}

void Player::setRelations(int other, int value) {
	if (isPartyWithinTables(other, "setRelations")) relations[static_cast<size_t>(other)] = value;
}

void Player::changeRelations(int other, int delta) {
	if (!isPartyWithinTables(other, "changeRelations")) return;
	int& relation = relations[static_cast<size_t>(other)];
	// Stored without bounds, but never wrapped around: a long feud stays a feud.
	relation = static_cast<int>(std::clamp<int64_t>(int64_t{relation} + delta, INT32_MIN, INT32_MAX));
}

int Player::getRelations(int other) const {
	if (!isPartyWithinTables(other, "getRelations")) return kNoRelationsFallback;
	return std::clamp(relations[static_cast<size_t>(other)], 1, 100);
}

std::string Player::getRelationsText(int other) const {
	const int relation = getRelations(other);
	if (relation >= 100) return "Perfect";
	if (relation >= 80) return "Very Good";
	if (relation >= 60) return "Good";
	if (relation >= 40) return "Okay";
	if (relation >= 20) return "Bad";
	return "Very Bad";
}

void Player::setCoalitionPartner(int other, int value) {
	if (isPartyWithinTables(other, "setCoalitionPartner")) coalitionPartner[static_cast<size_t>(other)] = value;
}

bool Player::isCoalitionPartner(int other) const {
	if (!isPartyWithinTables(other, "isCoalitionPartner")) return false;
	return other != index && coalitionPartner[static_cast<size_t>(other)] == 1;
}

bool Player::isInCoalition(int numParties) const {
	for (int other = 0; other < partiesInTables(numParties); ++other)
		if (isCoalitionPartner(other)) return true;
	return false;
}

std::string Player::getCoalitionMarker(int other) const {
	return isCoalitionPartner(other) ? "C" : "";
}

void Player::setChangeInCoalition(int other, int move) {
	if (isPartyWithinTables(other, "setChangeInCoalition")) coalitionMove[static_cast<size_t>(other)] = move;
}

void Player::setCoalitionMoveChargedToday(int other, bool charged) {
	if (other < 0 || other >= kMaxParties) return;
	const int bit = 1 << other;
	coalitionMovesChargedToday = charged ? coalitionMovesChargedToday | bit : coalitionMovesChargedToday & ~bit;
}

bool Player::isCoalitionMoveChargedToday(int other) const {
	return other >= 0 && other < kMaxParties && (coalitionMovesChargedToday >> other & 1) != 0;
}

void Player::keepPossibleCoalitionCharges(int numParties) {
	int possible = 0;
	for (int other = 0; other < std::min(numParties, kMaxParties); ++other)
		if (coalitionMove[static_cast<size_t>(other)] != 0) possible |= 1 << other;
	coalitionMovesChargedToday &= possible;
}

int Player::getChangeInCoalition(int other) const {
	if (!isPartyWithinTables(other, "getChangeInCoalition")) return 0;
	return coalitionMove[static_cast<size_t>(other)];
}

bool Player::isMakingCoalitionOffer(int numParties) const {
	for (int other = 0; other < partiesInTables(numParties); ++other)
		if (other != index && coalitionMove[static_cast<size_t>(other)] == 1) return true;
	return false;
}

std::string Player::getChangeInCoalition_AS(int other) const {
	switch (getChangeInCoalition(other)) {
	case -1:
		return "Withdrawing ...";
	case 0:
		return "";
	case 1:
		return "Offering ...";
	default:
		showErrorBox("No such status", "error in Player::getChangeInCoalition_AS ()");
		return "";
	}
}

void Player::setCoalitionNews(int other, int value) {
	if (isPartyWithinTables(other, "setCoalitionNews")) coalitionNews[static_cast<size_t>(other)] = value;
}

int Player::getCoalitionNews(int other) const {
	if (!isPartyWithinTables(other, "getCoalitionNews")) return 0;
	return coalitionNews[static_cast<size_t>(other)];
}

// Competitor choice.

template <class ScoreOf>
int Player::chooseCompetitor(int numParties, bool weighted, ScoreOf&& scoreOf) const {
	if (numParties <= 1) {
		showErrorBox("error in Player::getCompetitor", "error");
		return -1;
	}
	numParties = sizeWithinCapacity(numParties, kMaxParties, "party count", "error in Player::getCompetitor");
	LineList scores;
	int best = -1;
	int bestScore = 0;
	for (int party = 0; party < numParties; ++party) {
		int score = 0;
		if (party != index) {
			score = scoreOf(party);
			if (isCoalitionPartner(party)) score -= 75;
			score = std::max(score, 0);
		}
		scores.push_back(std::to_string(score));
		if (score > bestScore) {
			best = party;
			bestScore = score;
		}
	}
	int chosen = weighted ? pickWeighted(scores) : best;
	if (chosen == -1) {
		chosen = random(numParties);
		if (chosen == index) chosen = (chosen + 1) % numParties;
	}
	return chosen;
}

int Player::getCompetitor(int region, int numParties, const int32_t* regionMask, bool weighted) const {
	if (readsCompetitorScoresAtOnce(region))
		return getCompetitorFromScores(ownPoll->getCompetitorScores(region, regionMask), numParties, weighted);
	return chooseCompetitor(numParties, weighted,
	                        [&](int party) { return ownPoll->getCompetitorScore(region, regionMask, party); });
}

// The literal form ranks every masked region again for each party; a region outside the poll keeps
// it too, so its fault is reported as often as before.
// Measured on the largest country: its ordinary day 85 M instructions reading the scores at once
// against 97 M party by party, CPU time 16.5 ms against 17.4 ms; the day after a poll weekday 169 M
// against 180 M, 29.4 ms against 32.2 ms (callgrind, the day alone; process CPU time: medians of
// interleaved runs on two pinned processors of a busy machine, so the milliseconds carry its noise),
// 2026-12.
bool Player::readsCompetitorScoresAtOnce(int region) const {
	return !literalForms() && region >= 0 && region <= ownPoll->getNumRegions();
}

int Player::getCompetitorFromScores(const std::array<int, kMaxParties>& allScores, int numParties,
                                    bool weighted) const {
	return chooseCompetitor(numParties, weighted,
	                        [&allScores](int party) { return allScores[static_cast<size_t>(party)]; });
}

// Initial immediate ad credits.

void Player::changeInitialImmediateAdCreditUses(const std::string& adTypeName, bool add) {
	if (add) {
		usedImmediateAdCredits.push_back(adTypeName);
		return;
	}
	auto use = std::find(usedImmediateAdCredits.begin(), usedImmediateAdCredits.end(), adTypeName);
	if (use == usedImmediateAdCredits.end()) {
		showErrorBox("No such ad type in player's initial immediate ad credits",
		             "error in Player::changeInitialImmediateAdCreditUses");
		return;
	}
	usedImmediateAdCredits.erase(use);
}

int Player::getNumInitialImmediateAdCreditUses(const std::string& adTypeName) const {
	return static_cast<int>(std::count(usedImmediateAdCredits.begin(), usedImmediateAdCredits.end(), adTypeName));
}

// Save and load.

void Player::save(SaveLines lines) const {
	lines.push_back(colourName);
	lines.number(index);
	lines.number(computer);
	president.save(lines);
	hq.save(lines);
	veep.save(lines);
	research.save(lines);
	theme.save(lines);
	ownPoll->save(lines);
	policySpeeches.save(lines);
	lines.number(kRegionInfoSlots);
	for (size_t r = 0; r < kRegionInfoSlots; ++r) {
		if (r < regionInfos.size())
			regionInfos[r].save(lines);
		else
			lines.push_back("NULL");
	}
	adBox.save(lines);
	strategy.save(lines);
	spinCP.save(lines);
	spinProfileUp.save(lines);
	endorserOffers.save(lines);
	spies.save(lines);
	for (int64_t value : {int64_t{incumbent}, int64_t{secondColour}, int64_t{mainColour}, int64_t{thirdColour}})
		lines.number(value);
	lines.number(whereabouts.size());
	lines.append(whereabouts.begin(), whereabouts.end());
	saveTextList(lines, turnSummary);
	for (int value : {regionCount, coalitionMovesChargedToday, outOfRace, partyFileFunds, howEstablished, pollEveryDay, buyPollToday,
	                  privatePollPaid, hasPrivatePoll, bigMo, interviewPending})
		lines.number(value);
	lines.push_back(interviewerName);
	for (int value : {interviewDifficulty, interviewProfile, interviewAccepted, outOfMoneyAnnounced, blockGrant})
		lines.number(value);
	saveTextList(lines, seatRanking);
	lines.push_back(abbreviation);
	for (const auto* table : {&relations, &coalitionPartner, &coalitionMove, &coalitionNews})
		saveIntTable(lines, table->data(), kMaxParties);
	lines.push_back(floatToStr(partyFundraisingCoefficient));
	lines.number(fundraisingBonus);
	lines.number(fundraisingBonusRange);
	saveTextList(lines, usedImmediateAdCredits);
	if (partyGoals)
		saveTextList(lines, *partyGoals);
	else
		lines.push_back("0");
	lines.number(national);
	lines.push_back(regionalBase);
}

int Player::load(const SaveText& lines, int index, const Country& country) {
	Player loaded;
	const int firstLine = index;
	loaded.colourName = lineAt(lines, index++);
	loaded.index = readIntInRange(lines, index++, 0, kMaxParties - 1, "party index");
	loaded.computer = entityLines::readFlag(lines, index++, "computer party");
	const int presidentLine = index;
	index = loaded.president.load(lines, index);
	const int hqLine = index;
	index = loaded.hq.load(lines, index);
	const int veepLine = index;
	index = loaded.veep.load(lines, index);
	index = loaded.research.load(lines, index);
	index = loaded.theme.load(lines, index);
	const int pollLine = index;
	index = loaded.ownPoll->load(lines, index);
	index = loaded.policySpeeches.load(lines, index);

	const int recordCountLine = index;
	index = readExactCount(lines, index, kRegionInfoSlots, "regional record");
	// Where each record starts, -1 for "NULL"; checked once the region count has been read.
	std::vector<int> recordLines;
	for (int r = 0; r < kRegionInfoSlots; ++r) {
		if (lineAt(lines, index) == "NULL") {
			recordLines.push_back(-1);
			++index;
			continue;
		}
		recordLines.push_back(index);
		loaded.regionInfos.emplace_back();
		index = loaded.regionInfos.back().load(lines, index, &loaded.loadedChargedDays);
	}

	index = loaded.adBox.load(lines, index, &country.getRegionWeights(), &loaded.loadedAdTargetLines);
	const int strategyLine = index;
	index = loaded.strategy.load(lines, index);
	index = entityLines::loadArrayOfSize(loaded.spinCP, lines, index, kNumSpinStories, kNumSpinStories, "spin CP",
	                                     0, kSavedFigureLimit);
	index = entityLines::loadArrayOfSize(loaded.spinProfileUp, lines, index, kNumSpinStories, kNumSpinStories,
	                                     "spin direction", 0, 1);
	index = loaded.endorserOffers.load(lines, index);
	index = loaded.spies.load(lines, index);
	// The party file's incumbent flag as it stands: the game only asks whether it is 0.
	loaded.incumbent = readIntInRange(lines, index++, INT_MIN, INT_MAX, "incumbent flag");
	index = readColour(lines, index, loaded.secondColour);
	index = readColour(lines, index, loaded.mainColour);
	index = readColour(lines, index, loaded.thirdColour);
	index = readExactCount(lines, index, kMaxParties, "whereabouts");
	for (std::string& line : loaded.whereabouts)
		line = lineAt(lines, index++);
	index = loadTextList(lines, index, loaded.turnSummary);

	loaded.regionCount = readIntInRange(lines, index++, country.getNumRegions(), country.getNumRegions(),
	                                    "the party's region count");
	if (loaded.strategy.getNumRegions() != loaded.regionCount)
		throw FileError("the electoral strategy has " + std::to_string(loaded.strategy.getNumRegions()) +
		                    " regions, the party " + std::to_string(loaded.regionCount),
		                "", strategyLine);
	loaded.checkLoadedRegions(country, recordLines, recordCountLine);
	// The leader's and second campaigner's visits and the crusaders are walked region by region of
	// this country: a save of another country cannot stand in. (The headquarters' riding tables are
	// held to their own bounds, and the game sets them from the country.)
	const auto checkRegions = [&](const char* what, int has, int line) {
		if (has != loaded.regionCount)
			throw FileError(std::string(what) + " has " + std::to_string(has) + " regions, the party " +
			                    std::to_string(loaded.regionCount),
			                "", line);
	};
	checkRegions("the leader", loaded.president.getNumRegions(), presidentLine);
	checkRegions("the crusaders' box", loaded.hq.crusaders.getNumRegions(), hqLine);
	checkRegions("the second campaigner", loaded.veep.regionVisits.getNumCells(), veepLine);
	// The own poll is read region by region and riding by riding of this country.
	if (loaded.ownPoll->getNumRegions() != loaded.regionCount ||
	    loaded.ownPoll->getNumRidings() != country.getTotalRidings())
		throw FileError("the party's own poll covers " + std::to_string(loaded.ownPoll->getNumRegions()) +
		                    " regions and " + std::to_string(loaded.ownPoll->getNumRidings()) + " ridings",
		                "", pollLine);

	// A mark per party, one bit each: the load keeps only the marks of parties with a move pending
	// (keepPossibleCoalitionCharges), so any figure stands for a set of them.
	loaded.coalitionMovesChargedToday =
	    readIntInRange(lines, index++, INT_MIN, INT_MAX, "coalition moves charged today");
	loaded.outOfRace = entityLines::readFlag(lines, index++, "out of the race");
	// Money is only stored here, as the party file gives it: a new game reads it, and the charges clamp
	// what they add to.
	loaded.partyFileFunds = readIntInRange(lines, index++, INT_MIN, INT_MAX, "party file funds");
	loaded.howEstablished = entityLines::readHowEstablished(lines, index++, "how established");
	// The polling and interview marks are set to 1 and cleared to 0; a poll or a CP is given back
	// only for a mark that stands at 1.
	const std::pair<int*, const char*> flags[] = {
	    {&loaded.pollEveryDay, "poll every day"},        {&loaded.buyPollToday, "buy a poll today"},
	    {&loaded.privatePollPaid, "private poll paid"}, {&loaded.hasPrivatePoll, "private poll"},
	    {&loaded.bigMo, "Big Mo'"},                      {&loaded.interviewPending, "interview pending"}};
	for (const auto& [field, what] : flags)
		*field = entityLines::readFlag(lines, index++, what);
	loaded.interviewerName = lineAt(lines, index++);
	// The offer's figures are an interviewer's.
	loaded.interviewDifficulty = readIntInRange(lines, index++, figureRanges::kInterviewDifficulty);
	loaded.interviewProfile = readIntInRange(lines, index++, figureRanges::kInterviewProfile);
	loaded.interviewAccepted = entityLines::readFlag(lines, index++, "interview accepted");
	loaded.outOfMoneyAnnounced = entityLines::readFlag(lines, index++, "out of money announced");
	// The party file's block grant as it stands: the game only asks whether it is 0.
	loaded.blockGrant = readIntInRange(lines, index++, INT_MIN, INT_MAX, "block grant");
	index = loadTextList(lines, index, loaded.seatRanking);
	loaded.abbreviation = lineAt(lines, index++);
	// Relations are stored without bounds and changed with a clamp. A partner is a flag, a move -1, 0
	// or 1 and a coalition event 0..3: each is read as a choice among those.
	// Any int: every change is made in 64 bits and cut back to an int, and every read clamps.
	index = loadIntTableInRange(lines, index, loaded.relations.data(), kMaxParties, INT_MIN, INT_MAX, "relations");
	index = loadIntTableInRange(lines, index, loaded.coalitionPartner.data(), kMaxParties, 0, 1, "coalition partners");
	index = loadIntTableInRange(lines, index, loaded.coalitionMove.data(), kMaxParties, -1, 1, "coalition moves");
	index = loadIntTableInRange(lines, index, loaded.coalitionNews.data(), kMaxParties, 0, 3, "coalition news");
	loaded.partyFundraisingCoefficient = readFloat(lines, index++);
	// The party file's daily bonus and its spread, as it gives them: the day forms the bonus and its
	// change in 64 bits and draws the spread up to the largest int, so any figure is taken.
	loaded.fundraisingBonus = readIntInRange(lines, index++, INT_MIN, INT_MAX, "fundraising bonus");
	loaded.fundraisingBonusRange = readIntInRange(lines, index++, INT_MIN, INT_MAX, "fundraising bonus range");
	index = loadTextList(lines, index, loaded.usedImmediateAdCredits);
	LineList goals;
	index = loadTextList(lines, index, goals);
	if (!goals.empty()) loaded.partyGoals = std::move(goals);
	// The party file's national flag as it stands: the game only asks whether it is 0.
	loaded.national = readIntInRange(lines, index++, INT_MIN, INT_MAX, "national flag");
	loaded.regionalBase = lineAt(lines, index++);
	for (FootSoldiersBox::ChargedDay& charged : loaded.loadedChargedDays)
		charged.line -= firstLine;
	for (int& line : loaded.loadedAdTargetLines)
		line -= firstLine;
	*this = std::move(loaded);
	return index;
}

void Player::checkRecruitmentDays(int today, int firstLine) const {
	for (const FootSoldiersBox::ChargedDay& charged : loadedChargedDays)
		if (charged.day > today)
			throw FileError(std::string(FootSoldiersBox::kRecruitmentDays.what) + " " + std::to_string(charged.day) +
			                    " comes after the save's day " + std::to_string(today),
			                "", firstLine + charged.line);
}

void Player::checkAdTargets(int numPlayers, int firstLine) const {
	for (size_t ad = 0; ad < loadedAdTargetLines.size() && ad < static_cast<size_t>(adBox.getNumAds()); ++ad)
		if (adBox.getAdTarget(static_cast<int>(ad)) >= numPlayers)
			throw FileError("an ad of the party targets party " + std::to_string(adBox.getAdTarget(static_cast<int>(ad))) +
			                    " of " + std::to_string(numPlayers),
			                "", firstLine + loadedAdTargetLines[ad]);
}

void Player::checkLoadedRegions(const Country& country, const std::vector<int>& recordLines, int countLine) const {
	// Every region and the whole country need a record, and each region's record one foot-soldier box
	// per riding: the day's steps walk the country's ridings through them.
	for (int r = 0; r < kRegionInfoSlots; ++r) {
		const int line = recordLines[static_cast<size_t>(r)];
		const bool expected = r <= regionCount;
		if ((line >= 0) != expected)
			throw FileError(std::string(expected ? "no" : "a") + " regional record for region " + std::to_string(r) +
			                    " of a country of " + std::to_string(regionCount) + " regions",
			                "", line >= 0 ? line : countLine);
		if (!expected) continue;
		const int ridings = r < regionCount ? country.getNumRidingsInRegion(r) : 0;
		const int seats = regionInfos[static_cast<size_t>(r)].getSeatCount();
		if (seats != ridings)
			throw FileError("the regional record of region " + std::to_string(r) + " holds " + std::to_string(seats) +
			                    " foot-soldier boxes for " + std::to_string(ridings) + " ridings",
			                "", line);
	}
}

bool Player::operator==(const Player& other) const {
	return colourName == other.colourName && index == other.index && computer == other.computer &&
	       president == other.president && hq == other.hq && veep == other.veep && research == other.research &&
	       theme == other.theme && *ownPoll == *other.ownPoll && policySpeeches == other.policySpeeches && regionInfos == other.regionInfos &&
	       adBox == other.adBox && strategy == other.strategy && spinCP == other.spinCP &&
	       spinProfileUp == other.spinProfileUp && endorserOffers == other.endorserOffers && spies == other.spies &&
	       incumbent == other.incumbent && secondColour == other.secondColour && mainColour == other.mainColour &&
	       thirdColour == other.thirdColour && whereabouts == other.whereabouts && turnSummary == other.turnSummary &&
	       regionCount == other.regionCount && coalitionMovesChargedToday == other.coalitionMovesChargedToday && outOfRace == other.outOfRace &&
	       partyFileFunds == other.partyFileFunds && howEstablished == other.howEstablished &&
	       pollEveryDay == other.pollEveryDay && buyPollToday == other.buyPollToday &&
	       privatePollPaid == other.privatePollPaid && hasPrivatePoll == other.hasPrivatePoll && bigMo == other.bigMo &&
	       interviewPending == other.interviewPending && interviewerName == other.interviewerName &&
	       interviewDifficulty == other.interviewDifficulty && interviewProfile == other.interviewProfile &&
	       interviewAccepted == other.interviewAccepted && outOfMoneyAnnounced == other.outOfMoneyAnnounced &&
	       blockGrant == other.blockGrant && seatRanking == other.seatRanking && abbreviation == other.abbreviation &&
	       relations == other.relations && coalitionPartner == other.coalitionPartner &&
	       coalitionMove == other.coalitionMove && coalitionNews == other.coalitionNews &&
	       partyFundraisingCoefficient == other.partyFundraisingCoefficient &&
	       fundraisingBonus == other.fundraisingBonus && fundraisingBonusRange == other.fundraisingBonusRange &&
	       usedImmediateAdCredits == other.usedImmediateAdCredits && partyGoals == other.partyGoals &&
	       national == other.national && regionalBase == other.regionalBase;
}
