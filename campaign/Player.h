#pragma once
// One party in the campaign, played by a human at the computer or by the computer. Its position in
// the game's list of parties (index) is its identity in every table: poll columns, relations,
// coalitions, the targets of activities and ads, news stories. It owns every per-party campaign
// object, keeps its relations and coalition state toward every other party, the day's messages to
// it and the settings of its party file, and saves and loads all of it in one fixed order.
//
// The party-file settings and the day-to-day flags are plain data that the new-game builder, the
// day's steps and the windows read and write directly, so they are public. The owned objects, the
// regional records and the per-party tables sit behind operations that keep every index inside them.

#include "campaign/Ad_box.h"
#include "campaign/Electoral_strategy.h"
#include "campaign/Endorser_offer_box.h"
#include "campaign/Hq.h"
#include "campaign/Policy_speeches_box.h"
#include "campaign/President.h"
#include "campaign/Region_info.h"
#include "campaign/Research.h"
#include "campaign/Spies_box.h"
#include "campaign/Theme.h"
#include "campaign/Veep.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Country;
class PollData;

class Player {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kMaxRegions = 70;
	// One record per region and one for the whole country.
	static constexpr int kRegionInfoSlots = kMaxRegions + 1;
	static constexpr int kNumSpinStories = 3;

	// Bare: every owned object bare too; used right before load().
	Player();
	// A new party for a country of numRegions regions and totalRidings ridings in a game of
	// numParties parties. computerLevel is the scenario's level for a computer party, -1 for a human
	// one. The new-game builder then fills index, computer and the party-file settings.
	Player(int numRegions, int numParties, int regionalism, std::unique_ptr<LineList> freeAdCredits,
	       int baseCP, int computerLevel, int totalRidings);
	~Player();
	Player(Player&&) noexcept;
	Player& operator=(Player&&) noexcept;

	// The owned campaign objects.
	President& getPresident() { return president; }
	const President& getPresident() const { return president; }
	HQ& getHQ() { return hq; }
	const HQ& getHQ() const { return hq; }
	Veep& getVeep() { return veep; }
	const Veep& getVeep() const { return veep; }
	Research& getResearch() { return research; }
	const Research& getResearch() const { return research; }
	// Stops the project under way and gives back the CP the day charges for it; the CP given back.
	int stopResearch();
	// Stops the daily private polling and gives back the point a paid one commits today; the CP
	// given back.
	int stopPollingEveryDay();
	Theme& getTheme() { return theme; }
	const Theme& getTheme() const { return theme; }
	// The public polls copied to the party and its private polls; every party has one.
	PollData& getOwnPoll() { return *ownPoll; }
	const PollData& getOwnPoll() const { return *ownPoll; }
	PolicySpeechesBox& getPolicySpeeches() { return policySpeeches; }
	const PolicySpeechesBox& getPolicySpeeches() const { return policySpeeches; }
	AdBox& getAdBox() { return adBox; }
	const AdBox& getAdBox() const { return adBox; }
	ElectoralStrategy& getStrategy() { return strategy; }
	const ElectoralStrategy& getStrategy() const { return strategy; }
	// The CP put on each of the day's three news stories, and per story 1 to spin it up, 0 down.
	RASKintArray& getSpinCPArray() { return spinCP; }
	const RASKintArray& getSpinCPArray() const { return spinCP; }
	RASKintArray& getSpinProfileUpArray() { return spinProfileUp; }
	const RASKintArray& getSpinProfileUpArray() const { return spinProfileUp; }
	EndorserOfferBox& getEndorserOffers() { return endorserOffers; }
	const EndorserOfferBox& getEndorserOffers() const { return endorserOffers; }
	SpiesBox& getSpies() { return spies; }
	const SpiesBox& getSpies() const { return spies; }

	// The party's record of region 0..getRegionCount(), the last one standing for the whole
	// country. Any other region is reported and gives none.
	RegionInfo* getRegionInfo(int region);
	const RegionInfo* getRegionInfo(int region) const;
	// The same record, or none without a report: for a step that looks ahead at what it will ask for.
	const RegionInfo* findRegionInfo(int region) const {
		return region >= 0 && static_cast<size_t>(region) < regionInfos.size() ? &regionInfos[static_cast<size_t>(region)]
		                                                                      : nullptr;
	}
	int getRegionCount() const { return regionCount; }

	// Activity scheduling: the leader's activity window, the main window's focus choice and the
	// computer player.
	bool canAffordCP(int n) const;
	// Replaces the leader's activity with a copy of this one, aimed at the party itself, with its
	// modifiers and success power computed; its CP are added to today's CP without a test (callers
	// test first). A replaced insight-backed policy speech hands its insight back.
	void setPresidentActivity(const Activity& activity, int ownIndex, const President* targetLeader);
	// Fills the power modifiers for the activity's focus and target; no target leader means the party
	// promotes itself. The caller stores the success power again.
	void computePresidentActivityModifiers(Activity& activity, int ownIndex,
	                                       const President* targetLeader) const;
	void computeActivityModifiers(Activity& activity, int ownIndex, const President* targetLeader) const;
	int getRegionalModifier() const;
	int getThemeModifier(int focus) const;
	int getInsightModifier(int focus) const;
	int getStandingModifier(int focus, int target, int ownIndex, const President* targetLeader) const;
	int getHowEstablishedModifier() const { return howEstablished - 5; }
	int getBarnstormingNewsChance(int unused) const { return (howEstablished - 5) * 4 + 25; }

	// Platform positions 1 (Left) .. 5 (Right) of the leader, issue 0..17.
	static bool isValidPlatformPosition(int position) { return position >= 1 && position <= 5; }
	void setPlatformPosition(int issue, int position) { president.setPlatformPosition(issue, position); }

	// Counts shown by the main window: the CP on all three stories, and two counts that stay 0.
	int getSpinCP() const;
	int getFootSoldierCP() const { return 0; }
	bool isCreatingFootSoldier() const { return false; }
	int getFootSoldierFundsPerTurn(int region, int soldier) const { return 0; }
	int getFootSoldierPower(int region, int soldier, int issue) const { return 1; }

	// Relations toward another party, by its index. Stored without bounds, read within 1..100.
	// An index outside the party tables is reported; reads give the fallback, writes are dropped.
	void setRelations(int other, int value);
	void changeRelations(int other, int delta);
	int getRelations(int other) const;
	std::string getRelationsText(int other) const;

	// Coalitions: partners, the move planned toward each party for the coming day (1 offering,
	// -1 withdrawing, 0 none) and the coalition event waiting for the next daily step (0 none,
	// 1 formed, 2 refused, 3 withdrawn).
	void setCoalitionPartner(int other, int value);
	bool isCoalitionPartner(int other) const;
	bool isInCoalition(int numParties) const;
	std::string getCoalitionMarker(int other) const;
	void setChangeInCoalition(int other, int move);
	int getChangeInCoalition(int other) const;
	// Whether the pending move toward the party was charged today (see coalitionMovesChargedToday).
	void setCoalitionMoveChargedToday(int other, bool charged);
	bool isCoalitionMoveChargedToday(int other) const;
	// Drops the charged marks that the game cannot have set: toward a party beyond the game's first
	// numParties, or toward a party with no move pending. A loaded save is held to them.
	void keepPossibleCoalitionCharges(int numParties);
	bool isMakingCoalitionOffer(int numParties) const;
	std::string getChangeInCoalition_AS(int other) const;
	void setCoalitionNews(int other, int value);
	int getCoalitionNews(int other) const;

	// The index of the party this party should compete against in the region (the number of regions
	// for the whole country, scored over the regions the mask marks), drawn by score when weighted.
	// -1 after a report when there is no other party.
	int getCompetitor(int region, int numParties, const int32_t* regionMask, bool weighted) const;
	// The same choice from every party's score as the own poll's getCompetitorScores gives it, for a
	// caller that asks several times while the poll and the mask stay as they are.
	int getCompetitorFromScores(const std::array<int, kMaxParties>& allScores, int numParties, bool weighted) const;
	// Whether getCompetitor reads the region's scores all at once, so that the form above stands for it.
	bool readsCompetitorScoresAtOnce(int region) const;

	// One line per use of one of the party's initial immediate ad credits, the ad type's name.
	void changeInitialImmediateAdCreditUses(const std::string& adTypeName, bool add);
	int getNumInitialImmediateAdCreditUses(const std::string& adTypeName) const;
	const LineList& getUsedImmediateAdCredits() const { return usedImmediateAdCredits; }

	// Save to and load from save lines. Loading fails with FileError, leaving the party as it was,
	// when a count does not fit its table or the party does not fit the country: one record per
	// region plus the country-wide one, each holding one foot-soldier box per riding of its region.
	// The loaded ads share the country's region weights.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index, const Country& country);
	// FileError naming the line, counted from firstLine, the line the party's block was loaded from,
	// unless every recruitment the load found charged on a day was charged on today or before: a day
	// the game has not reached is no day anything was charged on.
	void checkRecruitmentDays(int today, int firstLine) const;
	// The same for an ad whose target is no party of the game's numPlayers, at the target's line.
	void checkAdTargets(int numPlayers, int firstLine) const;

	bool operator==(const Player& other) const;

	// The party file's colour name ("red", "light-blue", ...) and the three colours it selects, as
	// 0x00BBGGRR values: the main colour is the party's colour on the map, in charts and in windows.
	std::string colourName;
	int index = 0;
	// 1 for a computer party, 0 for a human one.
	int computer = 0;
	// Nonzero marks the governing party.
	int incumbent = 0;
	uint32_t secondColour = 0;
	uint32_t mainColour = 0;
	uint32_t thirdColour = 0;
	// The last travel line of each party's leader; every party holds the same lines.
	std::array<std::string, kMaxParties> whereabouts;
	// The day's messages to the party.
	LineList turnSummary;
	// One bit per party: the pending coalition move toward that party was charged its CP today, so
	// taking it back today gives them back. A move still pending from an earlier day was not charged
	// again at night and gives nothing back. Cleared when the day ends; saved in the place of the
	// save layout's spare integer, which older saves hold at 0.
	int coalitionMovesChargedToday = 0;
	// The turn rotation skips a party that has it; no step of play sets it.
	int outOfRace = 0;
	// The party file's money; when nonzero it replaces the candidate file's funds at a new game.
	int partyFileFunds = 0;
	// 1..5; the leader and the HQ keep copies.
	int howEstablished = 0;
	// Private polling, written by the polling window and the poll step.
	int pollEveryDay = 0;
	int buyPollToday = 0;
	int privatePollPaid = 0;
	// The own poll is a private one.
	int hasPrivatePoll = 0;
	int bigMo = 0;
	// The pending interview offer.
	int interviewPending = 0;
	std::string interviewerName;
	int interviewDifficulty = 0;
	int interviewProfile = 0;
	// 1 accepted, 0 refused.
	int interviewAccepted = 0;
	int outOfMoneyAnnounced = 0;
	int blockGrant = 1;
	// Kept by the computer player.
	LineList seatRanking;
	std::string abbreviation = "NON";
	double partyFundraisingCoefficient = 1.0;
	int fundraisingBonus = 0;
	int fundraisingBonusRange = 0;
	// The goal lines up to and including "@end_party_goal"; none for a party without goals.
	std::optional<LineList> partyGoals;
	// 1 for a national party; a regional one names its region.
	int national = 1;
	std::string regionalBase;

private:
	// The competitor by each party's score (scoreOf(party), asked in party order for every party but
	// this one), after the coalition penalty.
	template <class ScoreOf>
	int chooseCompetitor(int numParties, bool weighted, ScoreOf&& scoreOf) const;
	// A party index inside the per-party tables; otherwise a report naming the operation.
	static bool isPartyWithinTables(int other, const char* operation);
	// Region records and the per-party tables checked against the country being loaded.
	void checkLoadedRegions(const Country& country, const std::vector<int>& recordLines, int countLine) const;

	President president;
	HQ hq;
	Veep veep;
	Research research;
	Theme theme;
	std::unique_ptr<PollData> ownPoll;
	PolicySpeechesBox policySpeeches;
	// Entries 0..regionCount exist; the save keeps room for kRegionInfoSlots.
	std::vector<RegionInfo> regionInfos;
	AdBox adBox;
	ElectoralStrategy strategy;
	RASKintArray spinCP;
	RASKintArray spinProfileUp;
	EndorserOfferBox endorserOffers;
	SpiesBox spies;
	// The recruitments a load found charged on a day, their lines counted from the party's first
	// line; held for checkRecruitmentDays only, neither saved nor compared.
	std::vector<FootSoldiersBox::ChargedDay> loadedChargedDays;
	// The line of each loaded ad's target, counted as loadedChargedDays' lines; for checkAdTargets.
	std::vector<int> loadedAdTargetLines;
	int regionCount = 0;
	LineList usedImmediateAdCredits;
	std::array<int, kMaxParties> relations{};
	std::array<int, kMaxParties> coalitionPartner{};
	std::array<int, kMaxParties> coalitionMove{};
	std::array<int, kMaxParties> coalitionNews{};
};
