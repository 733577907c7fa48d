#pragma once
// One running campaign: the parties, the country with its voters, the calendar, the news, the
// endorsers, the poll history and every setting read from the scenario. The new-game builder makes
// it from a GameSetup; a saved game is loaded into a bare one. Its member functions are split over
// files by topic (construction here in Game.cpp, topics and calendar, media groups, ...).

#include "campaign/Activity.h"
#include "campaign/Endorser.h"
#include "campaign/Entity_lines.h"
#include "campaign/Interviewer.h"
#include "engine/Game_setup.h"
#include "foundation/Electorate.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"
#include "platform/core/Model_picture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AdBox;
class AdTypes;
class Country;
class EndorsersBox;
class HQ;
class NewsBox;
class Player;
class PollData;
class PrimarySecondaryConverter;
class RegionInfo;
class SaveLineReader;
struct LeaderAndRunnerUp;
namespace gui {
class Bitmap;
}

class Game {
public:
	static constexpr int kMaxPlayers = 16;
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxRidingsPerRegion = 110;
	static constexpr int kNumTopics = 22;
	static constexpr int kNumAttributes = 4;
	// The leader's attributes, the topics before the issues.
	static constexpr std::array<const char*, kNumAttributes> kAttributeNames{"Leadership", "Integrity", "Experience",
	                                                                         "Issue Familiarity"};
	// A party's private poll, charged on each poll day, times the money scale.
	static constexpr int kPrivatePollCost = 600;
	static constexpr int kNumIssues = 18;
	// Lines of a complete issue-position fundraising table: 18 issues x 5 positions.
	static constexpr int kFundraisingTableLines = 90;

	// The game's own figures of its saved lines in their order, each with the range the game can put
	// it in; its load holds each figure to its range. The counts, the current party and the flags that
	// say whether a list follows are held where they are read.
	static std::span<const entityLines::SavedFigure<Game>> savedFigures();

	// Bare, for loading: no parties, no country, every owned object absent and every count 0, so a
	// partly loaded game is destroyed safely.
	Game();
	// A new campaign from what the new-game builder read; takes everything the setup owns.
	explicit Game(GameSetup setup);
	~Game();
	Game(const Game&) = delete;
	Game& operator=(const Game&) = delete;

	// The campaign's section of a save-game file. Saving appends it to lines; a file's lines go out
	// in blocks as they are made, so a game of tens of millions of lines is never held whole.
	void save(SaveLines lines) const;
	// Reads the section from line index into this bare game. False, with the reason naming the line
	// when asked, when the lines are not a whole, consistent game; the game is then fit only to be
	// destroyed.
	bool load(const SaveText& lines, int index, std::string* whyNot = nullptr);
	// The same from a reader; FileError naming the line on failure. The game must end with the
	// reader's lines. scenarioFolder, when given, is the folder under scenarios/ that the save names:
	// the game must be of that scenario and its pictures inside that folder; without it they must be
	// inside some scenario's folder. saveFile, when given, is the file the lines are read from, which
	// the faults of the events and ad types met while the game plays name, at its lines.
	void load(SaveLineReader& reader, const std::string& scenarioFolder = "", const std::string& saveFile = "");

	// Called once right after a new game is built (never after loading).
	void startCampaign();

	// Strikes from the scenario's ridings data and electorate trends every line about a party that
	// is not among the game's parties; line 0 of the trends becomes the number of game parties.
	static void removeAbsentParties(const LineList& gamePartyNames, LineList& ridingsData, LineList& trends);

	// Parties. A party is identified everywhere by its index in the list.
	int getNumPlayers() const { return static_cast<int>(players.size()); }
	// The party at index; an invalid index is reported and gives none.
	Player* getPlayer(int index) const;
	bool isValidPlayer(int index) const { return index >= 0 && index < getNumPlayers(); }
	int getCurrentPlayerIndex() const { return currentPlayerIndex; }
	// The line of the save the current party was read from (0 = first), -1 for a game not read from
	// one: a refusal of the party the save is at names it.
	int getCurrentPlayerLine() const { return currentPlayerLine; }
	Player* getCurrentPlayer() const { return currentPlayer; }

	// Regions: 0 .. numRegions - 1; numRegions itself stands for the whole country.
	int getNumRegions() const { return numRegions; }
	bool isValidRegion(int index) const { return index >= 0 && index < numRegions; }
	Country& getCountry() { return *country; }
	const Country& getCountry() const { return *country; }

	// Topics: 0..3 the leader attributes, 4..21 the scenario's issues (issue i is topic i + 4).
	std::string getIssueName(int topic) const;
	std::string getPlatformIssueName(int issue) const;
	int getIssueNumber(const std::string& name) const;
	void setAttributeNames();

	// The calendar. Dates are day counts; a date's day is its whole part.
	double getToday() const { return today; }
	double getStartDate() const { return startDate; }
	double getElectionDate() const { return electionDate; }
	// The day driver moves the campaign on and a loaded game resumes on its saved day.
	void setToday(double date) { today = date; }
	int getCampaignLength() const;
	int getDaysLeft() const;
	int getDaysLeftBeforeAdBan() const;
	int getCampaignDaysBeforeAdBan() const;
	static double getAdBanStartDate(double date, int days);
	bool areAdsAllowed() const;
	bool isAdBanStartingToday() const;

	// Media groups: regions that share media, looked up by region name (letter case ignored).
	LineList getMediaGroupRegions(const std::string& regionName) const;
	std::string getMediaGroupName(const std::string& regionName) const;

	// What the campaign holds, for the windows and the daily steps.
	NewsBox& getNewsBox() { return *newsBox; }
	EndorsersBox& getEndorsersBox() { return *endorsersBox; }
	const AdTypes& getAdTypes() const { return *adTypes; }
	const std::vector<Activity>& getActivityTemplates() const { return activityTemplates; }
	const std::vector<std::unique_ptr<PollData>>& getPollHistory() const { return pollHistory; }
	PrimarySecondaryConverter* getConverter() const { return converter.get(); }
	const std::vector<Interviewer>& getInterviewers() const { return interviewers; }
	const std::vector<double>& getDebateDates() const { return debateDates; }
	const LineList& getDebateLanguages() const { return debateLanguages; }
	const std::vector<LineList>& getIssueExternalEvents() const { return issueExternalEvents; }
	const std::vector<LineList>& getIssuePositionDescriptions() const { return issuePositionDescriptions; }
	const LineList& getMediaGroups() const { return mediaGroups; }
	const LineList& getPreferenceWeights() const { return preferenceWeights; }
	// The lines of the previous election (riding = party); empty when the scenario has none.
	const LineList& getPreviousElection() const;
	bool hasFundraisingTable() const { return fundraisingTableLoaded != 0; }
	const LineList* getFundraisingTable() const { return fundraisingTable.get(); }
	bool hasEvents() const { return eventsEnabled != 0; }
	LineList* getEvents() { return events.get(); }
	LineList* getEventsOccurred() { return eventsOccurred.get(); }
	int getStartingNationalShare(int party) const;

	// Settings read from the scenario and the new-game options.
	int getDifficulty() const { return difficulty; }
	int isDebatesEnabled() const { return debatesEnabled; }
	int isEconomyEnabled() const { return economyEnabled; }
	int areSpiesEnabled() const { return spiesEnabled; }
	int isFogOfWar() const { return fogOfWar; }
	int isDynamism() const { return dynamism; }
	int getEconomyLevel() const { return economyLevel; }
	// The economy level's word, 1 "Very Weak" .. 5 "Very Strong", the same for every party; empty
	// for a level outside 1..5.
	std::string getEconomyString(int party) const;
	int getFundraisingCoefficient() const { return fundraisingCoefficient; }
	int getVoterTurnout() const { return voterTurnout; }
	int isPreferentialVoting() const { return preferentialVoting; }
	int getPollWeekday() const { return pollWeekday; }
	int getAdBanDays() const { return adBanDays; }
	int getDebateMinimumPercent() const { return debateMinimumPercent; }
	int getPacAdvertising() const { return pacAdvertising; }
	int getMaxAdsPerPlayer() const { return maxAdsPerPlayer; }
	const std::string& getCurrencySymbol() const { return currencySymbol; }
	const std::string& getLeaderTitle() const { return leaderTitle; }
	const std::string& getInstitutionName() const { return institutionName; }
	const std::string& getAppointerTitle() const { return appointerTitle; }
	const std::string& getRepresentativeTitle() const { return representativeTitle; }
	const std::string& getScenarioTitle() const { return scenarioTitle; }
	int isOmniscient() const { return omniscient; }
	int isOmniscientPassDone() const { return omniscientPassDone; }
	int areCoalitionOffersAllowed() const { return coalitionOffersAllowed; }

	// Turn rotation: one pass over the human parties, then the day runs.
	// Makes the next human party current and returns it; selectedRegion becomes the whole country.
	// When no human party is left in the race, the remaining days run up to the day after election
	// day and it returns none.
	Player* nextPlayer(int& selectedRegion);
	bool isAnotherTurnPending(int party) const;
	bool hasSeveralHumanTurns() const;
	bool isFirstHumanPlayer(int party) const;
	bool isLastHumanPlayer(int party) const;
	int getNextHumanPlayer(int party) const;
	int getNumHumanPlayers() const;
	// The campaign is over, and the count due, from the day after election day on.
	bool isCampaignOver() const;
	// Resolves the day for every party and moves the date on by one day.
	void processDay();
	// One of the day's steps below. A test that watches the day is told each step just before it
	// runs, in the order the day runs them; the programs never watch.
	using DayStep = void (Game::*)();
	std::function<void(DayStep)> dayStepWatcher;
	// A line of the turn summaries: of party alone when onlyThatParty, else of every party. An
	// empty text is a paragraph break, never the first line and never doubled.
	void addMessage(int party, const std::string& text, bool onlyThatParty);
	void setWhereabouts(int party, const std::string& text);

	// Voter movement: power turns into momentum and steps of voters. topic -1: a random topic;
	// actingParty -1: news without an actor, momentum only; riding -1: the whole region. A charge
	// above 0 is taken from the acting party's leader; the label is for the caller's reading only.
	void moveVoters(int region, int power, int topic, int actingParty, int targetParty, int riding,
	                int charge = 0, std::string_view label = {});
	int getRegionalMomentumScore(int party, int region) const;
	double getNationalMomentum(int party) const;
	// Red, green, blue of a profile level, and of a topic's national level.
	static std::array<int, 3> getProfileColour(int level);
	std::array<int, 3> getIssueColour(int topic) const;
	std::string getProfileLevelName(int topic) const;
	std::string getIssueTargetLabel(int targetParty, int topic) const;

	// Preferential transfers and riding projections.
	int getPreferentialShare(int party, int region, int stages, const PollData& poll) const;
	int getPreferentialRidingShare(int party, int region, int stages, int riding, const PollData& poll) const;
	// Every party's getPreferentialRidingShare for each riding of the region, the scores worked out once.
	std::vector<std::array<int, kMaxPlayers>> getPreferentialRidingShares(int region, int stages,
	                                                                     const PollData& poll) const;
	// Every party's getPreferentialShare of each region and of the nation (the last row), and its
	// getPreferentialRidingShares of each region: the scores and targeted shares worked out once.
	struct PreferentialProjection {
		std::vector<std::array<int, kMaxPlayers>> regions;
		std::vector<std::vector<std::array<int, kMaxPlayers>>> ridings;
	};
	PreferentialProjection getPreferentialProjection(int stages, const PollData& poll) const;
	int transferRidingVotes(int region, int riding);
	// Sets the election table's share of a party in a riding, in tenths; a place outside the table
	// is reported and the write dropped.
	void setRidingResultShare(int region, int riding, int party, int share);
	float getTargetedShare(int party, int region) const;
	void shakeUpPercentageArray(RidingRecord& record, int lowestCell, int highestCell, int amplitude,
	                            bool keepSum, int region);
	int getProjectedRidingWinnerClear(int region, int riding, int viewer) const;
	int getProjectedRidingWinner(int region, int riding, int viewer) const;
	int getNumProjectedRidingsWon(int region, int viewer, int party) const;
	void getRegionLeaders(int region, const std::vector<int>& values, int viewer, bool projection,
	                      std::vector<int>& flags) const;
	static bool hasDifferentEntries(const LineList& lines);

	// Polling.
	void takePoll(bool first, int player);
	void computeProjectedSeats(bool first, PollData& poll);
	void setPollPartyOrder(PollData& poll);
	void setPollCommentary(PollData& poll, int player, bool twoParty);
	void updatePollPercentages(PollData& poll, bool first);
	void addPollHeadline();
	int getRegionLeader(int region, int player) const;
	int getRegionRunnerUp(int region, int player) const;
	int getRegionLeadMargin(int region, int player) const;
	int getRegionLeaderTwoParty(int region, int player) const;
	int getPollShare(int player, int party, int region, bool twoParty, bool secondVote) const;
	// The latest public poll; reported and none before the campaign's first poll.
	PollData* getLatestPublicPoll() const;
	// True when today is the scenario's poll weekday.
	bool isPollDay() const;
	// The parties' names in party order.
	LineList getPartyNames() const;

	// Platform comparison by the national issue profile: 0 to 288, and the party whose platform lies
	// farthest from the party's (0 when there is no other party).
	int getPlatformDistance(int party, int other) const;
	int getMostOpposedParty(int party) const;
	// An interview offer for the party, unless one is pending.
	void offerInterview(int party);

	// The press: the percent chance that the party's spin CP on the story get through.
	int getSpinChance(int party, int story) const;

	// The party a theme topic is about for the party: the target of the slot holding it, the party
	// itself for a topic in no slot.
	int getThemeTarget(int party, int topic) const;

	// Where a party campaigns: a region's weight for it (0 where the party is not listed; mode 3, the
	// leader's travel, less for earlier visits), a region drawn by those weights, and the party it
	// competes against most in a region (numRegions: the whole country), -1 when there is none.
	int getRegionWeight(int region, int party, int mode) const;
	int pickWeightedRegion(int party, int mode);
	int getCompetitorOf(int region, int party, bool weighted) const;
	int getMainRival(int region, int party) const;
	// getMainRival(numRegions, party) for a caller drawing it several times while the polls stand
	// still: every party's score is read at the first draw into scores and drawn from after.
	using CompetitorScores = std::optional<std::array<int, kMaxPlayers>>;
	int drawNationalRival(int party, CompetitorScores& scores) const;

	// Advertising: an ad's power in a region (never below 0), switching an ad on or off in every
	// region of a region's media group (on only where it has turns left), how many more ads of a
	// type the party may finish at once,
	// and finishing an ad at once (paid for when pay is set).
	int getAdTopicPower(int topic, int player, int target, int region, int base, int bonus) const;
	void setAdRunningInMediaGroup(int player, int ad, int region, int on, int free);
	int getNumAdsAllowed(int player, const std::string& typeName) const;
	void finishAd(int player, int ad, int pay);

	// Events: speeches on a topic made available again to every party, and whether an ad has yet to
	// run anywhere.
	void replenishPolicySpeeches(int topic);
	bool isAdNewEverywhere(const AdBox& box, int ad) const;
	// Computer parties may take a topic in the news into their themes.
	void aiAdoptNewsTopic(int topic);

	// Endorsements: whether the party may court the endorser for the daily closeness points, and its
	// closeness to the endorser's position.
	bool canCourtEndorser(int e, int player) const;
	int getEndorserPositionBonus(int player, const EndorsersBox& box, int e) const;

	// Means of a party: the strength of its fundraising (mode 0 for every caller).
	int getFundraisingPower(int party, int mode) const;

	// Fundraising: the points the leader's platform earns with the scenario's donors (900 without
	// their table).
	int getFundraisingTablePoints(int party) const;

	// Relations and coalitions.
	void changeMutualRelations(int delta, int party, int other);
	void addCoalitionStory(int party, int other);
	// How attractive each party is as a coalition partner for the party (0 for itself); one entry
	// per party.
	void getCoalitionScores(int party, std::vector<double>& scores) const;
	// The leader's platform positions averaged with the national profile levels as weights.
	double getWeightedPlatformAverage(int party) const;

	// Targeting of ridings.
	int getRidingStrength(int region, int riding, const std::string& partyName, int party) const;
	// The daily percent chance of a new foot soldier in the riding; may be negative.
	int getTargetingScore(int region, int riding, int party) const;
	// What getTargetingScore reads of a party in a region, read once for all the region's ridings:
	// the candidates' columns looked up by name once, the party's boxes and its HQ's tables.
	struct RegionTargeting {
		const Electorate* electorate;
		const std::string* partyName;
		Electorate::PartyColumns columns;
		const RegionInfo* info;
		const HQ* hq;
		int region;
		// The riding's momentum and how established the party is.
		int regionalTerms;
		// getTargetingScore of the riding.
		int score(int riding) const;
	};
	RegionTargeting getRegionTargeting(int region, int party) const;
	void getRegionalPollShares(int party, std::vector<int>& shares, int region) const;
	// The riding names of the region (all regions for -1), closest contests first by the party's poll.
	void getRidingsByMargin(int party, LineList& ridings, int region, bool twoParty) const;
	// The same order for one region as riding indices, which name a riding even where two share a name.
	std::vector<int> getRidingIndicesByMargin(int party, int region, bool twoParty) const;
	int getNumTargetedRidingsNotWon(int party, int region, bool likely) const;
	static int getTargetingCostPerPoint();

	// Activity templates, looked up by name.
	const Activity& findActivityTemplate(const std::string& name) const;
	Activity createActivity(const std::string& name) const;
	int getActivityCP(const std::string& name) const;
	int getActivityEP(const std::string& name) const;
	int getActivityCost(const std::string& name) const;
	int getActivityNewsPercentage(const std::string& name) const;
	int getActivityBasePower(const std::string& name) const;
	// The chance in percent that the scheduled activity, aimed at another party, backfires on its
	// own party: only a policy speech can, when it fails.
	int getActivityBackfireChance(const Activity& activity) const;

	// Barnstorming: element 0 the leader, 2 a crusader (named by crusader, -1 for the leader).
	void barnStorm(int party, int element, int region, int crusader);
	int whatIsPowerBarnstorming(int party, int topic, int target, int element, int region, int crusader) const;
	int getTopicAdvantage(int party, int target, int region, int topic) const;
	int addTopicAdvantage(int topic, int party, int target, int region, int base) const;
	std::string barnstormRegionEffect(int party, int target, int topic, int region);
	static std::string getBarnstormingElementString(int element);

	// The election count, once, on the day after election day, and what the election night reads
	// of it. Every getter answers 0 for a region, riding or party outside the tables.
	void calculateElectionResults();
	int getRegionPercentage(int region, int party, int voteKind) const;
	// A region's votes add up riding counts of up to 2^31 - 1 each, so they are held in 64 bits.
	int64_t getRegionVotes(int region, int party, int voteKind) const;
	int getRegionSeats(int region, int party, int voteKind) const;
	int getRidingsWon(int region, int party) const;
	int getRidingWinner(int region, int riding) const;
	int getRidingResultShare(int region, int riding, int party) const;
	int getRidingResultVotes(int region, int riding, int party) const;
	// A human party's campaign rating for the high-score table; never below 0.
	int getRatingPoints(int party, int outcome, int seats, int startingShare, int finalShare, bool goal) const;
	bool hasComputerPlayer() const;

	// The steps of the day, in the order processDay runs them.
	void runComputerPlayers();
	void clearTurnSummaries();
	void resetFundsChange();
	void decayAllMomentum();
	void backgroundFundraising();
	void fundraiseUnusedCP();
	void spinNewsStories();
	void processPlatformChanges();
	void handleOutOfMoney();
	void runFootSoldiers();
	void doActivities();
	void runCrusaders();
	void runAds();
	void releaseScandals();
	void runSpies();
	void applyThemeAttackRelations();
	void advanceThemes();
	void advanceResearch();
	void advancePolicySpeechCounters();
	void recruitFootSoldiers();
	void completeCrusaders();
	void produceAds();
	void doEndorsements();
	void reportSpyInfiltrations();
	void updateIssueFamiliarity();
	void updateDebatingSkill();
	void reportNegativeThemes();
	void improveRelations();
	void restCrusaders();
	void toggleCrusaderRest();
	void randomExternalEvent();
	void copyRestStamina();
	void lowerIssueProfile();
	void updateMomentumScores();
	void holdPopConcerts();
	void runInterviews();
	void runPacAds();
	void holdDebate();
	void updateTargeting();
	void findMomentumLeaders();
	void changeEconomy();
	void checkIfScriptedEvent();
	void processCoalitionNews();
	void checkBigMo();
	void doWeeklyPoll();
	void doPrivatePolls();
	void rankNewsStories();
	void applyNewsStories();
	void shiftUndecidedVoters();
	void announceDebates();
	void moveLeaders();
	void moveCrusaders();
	void updateHQMorale();
	void computeCPCapacities();
	void recountCPUsed();
	void applyCPEnergyPenalty();
	void addStatusLines();
	void advanceDate();
	// The names the windows know two of the steps by.
	void processPlankChanges() { processPlatformChanges(); }
	void runPrivatePolls() { doPrivatePolls(); }

	// Scripted events of the scenario's events file. An event is addressed by the index of its
	// "@event" line in the events text, an outcome by the index of its name line.
	int areRandomExternalEventsOn() const;
	bool hasEventOccurred(const std::string& name) const;
	void markEventOccurred(const std::string& name);
	bool isCandidateInGame(const std::string& firstName, const std::string& lastName) const;
	// True when the event happens today; its count is then lowered and its name recorded.
	bool checkEventTiming(int event);
	// The chosen outcome's name line; -1 for an event without outcomes.
	int determineOutcomeForEvent(int event);
	void applyEventOutcome(int event, int outcome);
	std::string getEventHeadline(int event, int outcome) const;
	void addEventHeadline(const std::string& headline, int topic);
	void applyEventProfileChange(int topic, int change);
	void applyEventIssueCenterMove(int event, int outcome, int topic, const std::string& topicName);
	void applyEventPositionRewards(int event, int outcome, int topic);
	void changeRegionalMomentumByChance(int party, int topic, int change, int chance);
	// "Left" .. "Right" for positions 1..5, else "".
	static std::string getPositionName(int position);

	// The computer parties. Each computer party makes its day's decisions in this order, through the
	// same operations the human windows use; runComputerPlayers runs them for every computer party.
	void aiCoalitions(int party);
	void aiSpin(int party);
	void aiChooseActivity(int party);
	void aiTargetSeats(int party);
	void aiRetargetRegions(int party);
	void aiFootSoldierHelp(int party);
	void aiCreateCrusader(int party);
	void aiMakeAd(int party);
	void aiPlaceAds(int party);
	void aiRemoveIdleAds(int party);
	void aiThemeTargets(int party);
	void aiResearch(int party);
	void aiEndorsements(int party);
	void aiLeakScandals(int party);
	void aiChooseTravel(int party);
	// The endorser the party courts next: the contested one it is closest to winning, -1 for none.
	int aiChooseEndorser(int party);
	// A party's target regions, from its own poll: the best regions up to a majority of the seats and
	// every region it leads. Run for every party when the campaign starts.
	void setInitialTargets(int party);
	// The riding names of the region (every region for -1), the closest races the party contests first.
	void buildSeatRanking(int party, LineList& ranking, int region);
	// The same, also giving each entry's riding by nationwide index (ridings counted region by region).
	void buildSeatRanking(int party, LineList& ranking, int region, std::vector<int>& ridingAt);
	// 1 while the party's spending on ads keeps pace with the advertising period (slack added to the
	// time share), else -1.
	int getMoneyPace(int party, float slack) const;
	// The first party whose leader's party name is the text, -1 for none.
	int getPlayerByPartyName(const std::string& partyName) const;
	int getNumRegionsListingParty(int party) const;
	// True on the day after the scenario's poll weekday.
	bool isDayAfterPollWeekday() const;

	// The party icon strip: every party's five pictures (cell type 0 the leader's map flag, 1 the
	// large portrait, 2 the small portrait, 3 the party picture, 4 the running mate's flag), read
	// once when the game is made or loaded and drawn by copying a party's cell. Building raises
	// FileError when a picture other than a small portrait cannot be read; a missing small
	// portrait leaves its cell blank.
	static constexpr int kNumIconCellTypes = 5;
	void buildIconStrip();
	// Draws the party's cell at (x, y) of the target: without its white pixels when transparent,
	// only the top-left four fifths of a leader's flag when small, and with colourBars a flag in
	// the party's colours of the cell's size instead of the picture. A cell type outside 0..4 or
	// a party not in the game is reported and draws nothing.
	void drawPlayerGraphic(int cellType, int party, gui::Bitmap& target, int x, int y, bool transparent,
	                       bool colourBars, bool small) const;
	void drawPlayerGraphicSimple(int cellType, int party, gui::Bitmap& target, int x, int y, bool transparent) const;
	// A cell type's size; 0 for a type outside 0..4.
	int getIconCellWidth(int cellType) const;
	int getIconCellHeight(int cellType) const;
	// None in a bare game before it is loaded.
	const ModelPicture* getIconStrip() const { return iconStrip.get(); }

private:
	// The margin by which getRidingsByMargin orders a riding: 1000 where the party has no candidate.
	int getRidingMarginKey(int party, int region, int riding, bool twoParty) const;
	// moveVoters from its voter moves on, for callers that name one riding of the electorate, a
	// topic (not -1) and parties in range, and charge nothing: the rest of moveVoters then neither
	// reports nor draws.
	void shiftVoters(Electorate& electorate, int power, int topic, int actingParty, int targetParty, int riding);
	// One spin of the party on a story; spinsAgainst counts the spins against its subject today.
	void applySpin(int party, int story, int limit, int& spinsAgainst);
	// One day of one made ad; false when the ad has left the box.
	bool runAd(int player, int ad);
	// Each party's national momentum score under today's profile, and the message to each party
	// whose score has moved since before (lead + signed change to a tenth + tail).
	std::vector<double> getNationalMomentumScores() const;
	void reportMomentumChanges(const std::vector<double>& before, const std::string& lead, const std::string& tail);
	// The endorsement contest's parts: the day's points, one endorsement, an endorser's new leaning.
	void gainEndorsementPoints();
	void endorse(int e, int winner);
	void updateEndorserState(int e);
	// The media appearances: an accepted interview, a party's share in the latest national poll
	// (0 before the first), whether it qualifies for the debates, and one debater's score.
	void holdInterview(int party);
	int getNationalPollPercentage(int party) const;
	bool qualifiesForDebate(int party) const;
	int scoreDebater(int party, bool french);
	// Supporters leave the party in every riding over a platform switch.
	void alienateSupporters(int party);
	// The topic's national importance rises by one level, up to the top, and every party is told.
	void raiseIssueProfile(int topic);

	// The projected winner of a riding in the viewer's own poll when it leads by at least lead points,
	// else -1; and the projected winner (lead 4) of every riding of a region.
	int projectedRidingWinner(int region, int riding, int viewer, int lead) const;
	std::vector<int> getProjectedRidingWinners(int region, int viewer) const;

	// True while some party can still take a turn.
	bool hasPlayableHumanParty() const;

	// What every poll of a day reads alike: each riding's candidate strengths, each party's ridings
	// with targeting complete, and the ridings each party runs in. Nothing the polls do changes them,
	// so while a scope is open the first poll gathers each table and the others read it; the scope
	// closes before the rest of the day can change them. The literal forms gather afresh every time.
	struct PollBatch {
		// Region by region, riding by riding, party by party.
		std::vector<std::vector<std::array<int, kMaxPlayers>>> candidateStrengths;
		// Each region's row, then the nation's: each party's ridings with targeting complete, and the
		// ridings counted.
		std::vector<int64_t> targetingComplete;
		std::vector<int64_t> targetingRidings;
		// Region by region, riding by riding: a bit for each party that stands there.
		std::vector<std::vector<uint32_t>> ridingsStanding;
		// Each region's row, then the nation's: whether each party runs there.
		std::vector<std::array<bool, kMaxPlayers>> partiesRunning;
	};
	class PollBatchScope {
	public:
		explicit PollBatchScope(const Game& game);
		~PollBatchScope();
		PollBatchScope(const PollBatchScope&) = delete;
		PollBatchScope& operator=(const PollBatchScope&) = delete;

	private:
		const Game& game;
	};
	mutable std::optional<PollBatch> pollBatch;
	// The tables of the open batch, gathered on first reading; null without an open batch.
	const std::vector<std::array<int, kMaxPlayers>>* batchCandidateStrengths(int region) const;
	const PollBatch* batchTargetingCounts() const;
	// The ridings each party runs in, party by party.
	std::vector<std::vector<bool>> ridingsRunningIn(int region) const;
	const std::vector<uint32_t>* batchRidingsStanding(int region) const;
	std::vector<uint32_t> ridingsStandingIn(int region) const;
	// Each party's ridings with targeting complete in each region and the nation (the last row), and
	// the ridings counted in each.
	void countTargetingComplete(std::vector<int64_t>& complete, std::vector<int64_t>& ridings) const;
	// Whether each party runs in a region, or in any region for the nation's row.
	std::array<bool, kMaxPlayers> partiesRunningIn(int region) const;
	// A poll in two parts: its region rows as drawn (fog of war and all), which takes every random
	// draw the poll makes, and everything else, made from those rows, which draws nothing.
	std::vector<RidingRecord> drawPollRows(bool ownPoll);
	void finishPoll(bool first, int player, PollData& snapshot, const std::vector<RidingRecord>& rows);
	// The steps of updatePollPercentages that fill the two sets of figures from the poll's own: the
	// second vote's regions and nation; every riding of both votes cell by cell; and, where every
	// table holds the country's ridings and parties, every riding of both votes and its seat read
	// together.
	void setSecondVoteRegions(PollData& poll);
	void setPollRidingsLiterally(PollData& poll, const LineList& names);
	bool canSetPollRidingsTogether(const PollData& poll, const LineList& names) const;
	void setPollRidingsTogether(PollData& poll, const LineList& names);
	void fillPollRows(bool first, PollData& poll, const std::vector<RidingRecord>& rows);
	// Whether the parties' own polls due today may be finished together, on several threads: every
	// table the polls gather is gathered and every size they check is right, so none reports.
	bool canFinishOwnPollsTogether(const std::vector<int>& parties) const;

	// A party's own poll (none for an invalid party) and the leader and runner-up of one of its rows
	// by decided + leaning in tenths.
	const PollData* ownPollOf(int player) const;
	LeaderAndRunnerUp rankOwnPollRegion(int region, int player) const;

	// Reading the events text: an event's dependencies, its end line, a line ("" past the end), a
	// number (a line that is not one is reported and reads 0), and the line after the first keyword
	// line after from within the event (-1 when there is none).
	bool isEventEligible(int event) const;
	int getEventEnd(int event) const;
	std::string getEventLine(int index) const;
	int getEventNumber(int index) const;
	int findEventValue(const std::string& keyword, int from, int event) const;

	// Construction steps, in the order the constructor runs them.
	void setEvents(int enabled, std::unique_ptr<LineList> eventLines);
	void setUpHQRegions();
	void createFootSoldierBoxes();
	void setInitialThemes();
	void createActivityTemplates();
	// fileLines: the file's line number of each line, for the reports; empty when not known. fileName:
	// the file the reports name.
	void setUpEndorsers(std::unique_ptr<LineList> endorserLines, const std::vector<int>& fileLines,
	                    const std::string& fileName);
	void clearRegionResults();
	// After loading: FileError when the game is not of the scenario in scenarios/scenarioFolder, or a
	// party's colour or pictures lead out of the game's own (playerLines: each party's first line).
	void checkScenario(const std::string& scenarioFolder, const std::vector<int>& playerLines) const;

	// Whether each party has a candidate in each riding, and its foot soldiers there, gathered once
	// for the count.
	struct CountTables;
	void gatherCountTables(CountTables& tables) const;
	// The election count's steps, in the order calculateElectionResults runs them.
	void createRegionResultLists();
	void clearRidingResults();
	void setRidingSharesFromElectorate(const CountTables& tables);
	void addFootSoldierVotes(const CountTables& tables);
	void allocateUndecidedVoters(const CountTables& tables);
	void addNationalMomentumBonus(const CountTables& tables);
	void normaliseRidingShares(const CountTables& tables);
	void runPreferentialTransfers();
	void computeRidingVotes(const CountTables& tables);
	void storeFinalShares();
	void sumRegionVotes();
	void countRidingsWon();
	size_t ridingCell(int region, int riding, int party) const {
		return (static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kMaxPlayers + party;
	}
	bool isRidingInTables(int region, int riding) const;

	// The computer party's planned rallies in the leader's region, and each riding's position in the
	// party's seat ranking (by nationwide riding index, -1 where the ranking lacks its name).
	void aiPlanRidingVisits(int party, int region);
	struct SeatRanks {
		// Region by region, riding by riding.
		using Table = std::vector<std::vector<int>>;
		bool known = false;
		Table rankOf;
	};
	const SeatRanks::Table& getSeatRanks(int party) const;
	// Worked out from a party's ranking as loaded, and again whenever aiTargetSeats rebuilds it, the
	// only change a ranking sees (not saved).
	mutable std::vector<SeatRanks> seatRanksCache;
	// Each riding's ranks from a ranking just built, whose entries' ridings are known: the faster form
	// of looking every riding's name up in the ranking.
	void setSeatRanks(int party, const std::vector<int>& ridingAt);
	// By nationwide riding index, the first riding of the country with the same name: a riding ranks
	// where its name first appears, which may be another riding's entry. Names never change in a game.
	const std::vector<int>& getRidingNameClasses() const;
	mutable std::vector<int> ridingNameClasses;
	// The faster forms of two lookups by name that the computer parties make every day for every
	// region. A region's media group by region number, worked out when first asked from the groups
	// and the region names, which change only when a game is loaded; null for a region whose group
	// names a region the country lacks, which is looked up by name, and reported, every time.
	const std::vector<int>* getMediaGroupMembers(int region) const;
	mutable std::vector<std::vector<int>> mediaGroupMembers;
	mutable std::vector<bool> mediaGroupResolved;
	// Country::getRegionsListingParty for the party under its present name, kept with that name:
	// which parties a region lists changes only when a game is loaded.
	struct RegionsListing {
		bool known = false;
		std::string partyName;
		std::array<int32_t, kMaxRegions> listed{};
	};
	const int32_t* getRegionsListing(int party) const;
	mutable std::vector<RegionsListing> regionsListings;

	// A policy speech of the party's leader: success, headline, insight and relations.
	void givePolicySpeech(int party, const Activity& speech);

	// Barnstorming's closing parts: the day's headline, and a leader's gaffe, pie, protest or insight.
	// leaderRegion: the leader's region, checked already, or -1 to look it up.
	void addBarnstormingHeadline(int party, int leaderRegion);
	void addRoadHappenings(int party, bool successful);

	// Targeting's daily charge and announcements of one party.
	void chargeTargeting(int party, int usedPoints);
	void announceNewTargets(int party);
	void announceNewTarget(int party, int region, int riding);

	// A region valid for the tables: itself, or region 0 after one report naming the caller.
	int regionOrFirst(int region, const char* caller) const;

	// The endorsers of the scenario's file, or the built-in ones without a file. A file's endorser
	// that starts leaning or decided toward a party gives that party points with it.
	static constexpr int kNumDefaultEndorsers = 4;
	struct EndorserPoints {
		int endorser;
		int party;
		int points;
	};
	std::vector<Endorser> makeEndorsersList(std::unique_ptr<LineList> endorserLines,
	                                        std::vector<EndorserPoints>& initialPoints,
	                                        const std::vector<int>& fileLines, const std::string& fileName);
	std::vector<Endorser> createEndorsers(const LineList& lines, std::vector<EndorserPoints>& initialPoints,
	                                      const std::vector<int>& fileLines, const std::string& fileName);
	// note tells of what the endorser is kept without, at the index of its line.
	Endorser readEndorser(const LineList& lines, int begin, int end, int index,
	                      std::vector<EndorserPoints>& initialPoints,
	                      const std::function<void(int, const std::string&)>& note);
	std::vector<Endorser> createDefaultEndorsers();

	int fundraisingTableLoaded = 0;
	// 90 lines, issue x 5 + position - 1; none without the scenario's table.
	std::unique_ptr<LineList> fundraisingTable;
	std::vector<std::unique_ptr<Player>> players;
	int reservedYear = 0;
	int numRegions = 0;
	int reservedFlag1 = 0;
	int debatesEnabled = 0;
	// -1 between two passes over the parties.
	int currentPlayerIndex = -1;
	int currentPlayerLine = -1;
	int reservedFlag2 = 0;
	int difficulty = 0;
	std::unique_ptr<Country> country;
	double today = 0;
	double startDate = 0;
	double electionDate = 0;
	std::vector<Activity> activityTemplates;
	std::array<std::string, kNumTopics> topicNames;
	// Not owned: the party whose turn it is (after the last turn of a day it keeps the last one).
	Player* currentPlayer = nullptr;
	std::unique_ptr<NewsBox> newsBox;
	std::unique_ptr<EndorsersBox> endorsersBox;
	// Every national poll taken, oldest first.
	std::vector<std::unique_ptr<PollData>> pollHistory;
	RASKintArray reservedPartyArray;
	std::vector<Interviewer> interviewers;
	std::vector<double> debateDates;
	LineList debateLanguages;
	int economyEnabled = 0;
	int spiesEnabled = 0;
	int fogOfWar = 0;
	int primariesEnabled = 0;
	int dynamism = 0;
	int economyLevel = 0;
	int reservedInt = 0;
	int fundraisingCoefficient = 0;
	int voterTurnout = 0;
	int preferentialVoting = 0;
	int secondVoteFlag = 0;
	std::vector<LineList> issueExternalEvents;
	std::vector<LineList> issuePositionDescriptions;
	// The election result per region, one array per region with a cell per party; none until the count.
	std::unique_ptr<std::vector<RASKintArray>> regionResultShares;
	std::unique_ptr<std::vector<RASKintArray>> regionRidingsWon;
	std::unique_ptr<std::vector<std::vector<int64_t>>> regionResultVotes;
	int eventsEnabled = 0;
	// The events file, rewritten in place as events occur; both none without a file.
	std::unique_ptr<LineList> events;
	std::unique_ptr<LineList> eventsOccurred;
	LinesSource eventsSource{"events.kvx", {}};
	// Election shares (per mille) and votes by region, riding and party, kMaxRegions x
	// kMaxRidingsPerRegion x kMaxPlayers cells in a new game; empty in a bare one.
	std::vector<int32_t> ridingResultShares;
	std::vector<int32_t> ridingResultVotes;
	// Each party's national share of the decided voters on the first day, in percent.
	std::array<int32_t, kMaxPlayers> startingNationalShares{};
	LineList mediaGroups;
	LineList preferenceWeights;
	int pollWeekday = 0;
	int adBanDays = 0;
	int debateMinimumPercent = 0;
	int pacAdvertising = 0;
	std::unique_ptr<AdTypes> adTypes;
	std::unique_ptr<PrimarySecondaryConverter> converter;
	int maxAdsPerPlayer = 0;
	std::string currencySymbol;
	std::string leaderTitle;
	std::string institutionName;
	std::string appointerTitle;
	std::string representativeTitle;
	std::string scenarioTitle;
	int omniscient = 0;
	// 1 while the omniscient second pass of the day is running.
	int omniscientPassDone = 0;
	int coalitionOffersAllowed = 0;
	int reservedZero = 0;
	std::unique_ptr<LineList> previousElection;
	// Rebuilt on loading, never saved.
	std::unique_ptr<ModelPicture> iconStrip;
	// The day a shake-up last failed to keep its sum (not saved): a poll reports one failure a day.
	double shakeUpFaultReportedOn = -1;
};
