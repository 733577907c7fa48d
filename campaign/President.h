#pragma once
// The leader of one party: the candidate who campaigns in person. Holds the party's money, the
// leader's energy, attributes and skills, the platform, the permanent topic bonuses, today's
// activity, where the leader is going, and how often the leader has campaigned in each region and
// riding.

#include "campaign/Activity.h"
#include "foundation/Leader_figures.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <array>
#include <climits>
#include <optional>
#include <string>

class President {
public:
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxRidings = 110;
	static constexpr int kNumIssues = 18;
	static constexpr int kNumTopics = 22;

	// Bare: used right before load().
	President() = default;
	// A new leader for a country of numRegions regions; the new-game builder fills in the rest.
	explicit President(int numRegions);

	// Save to and load from save lines. Loading fails with FileError when a table count in the
	// lines is not the table's size, or a region, position, attribute, skill or count lies beyond
	// what a game can hold.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Money: every charge and income of the party goes through changeFunds.
	int getFunds() const { return funds; }
	void setFunds(int value) { funds = value; }
	void changeFunds(int delta);
	// Takes amount off the funds as changeFunds(-amount) does; the file figures a charge comes from
	// may stand at INT_MIN, which has no negation in an int and is charged as INT_MAX.
	void chargeFunds(int amount) { changeFunds(amount == INT_MIN ? INT_MAX : -amount); }
	int getFundsRaised() const { return fundsRaised; }
	// Background fundraising starts each day's count again.
	void resetFundsRaised() { fundsRaised = 0; }
	int getFundsChangeToday() const { return fundsChangeToday; }
	void setFundsChangeToday(int value) { fundsChangeToday = value; }
	int getStartFunds() const { return startFunds; }
	void setStartFunds(int value) { startFunds = value; }

	// Energy: floored at 0, not capped here (the day of rest caps).
	int getEnergy() const { return energy; }
	void setEnergy(int value) { energy = value; }
	void changeEnergy(int delta);

	// Attributes: 0 leadership, 1 integrity, 2 experience, 3 issue familiarity average.
	int getAttribute(int type) const;
	int getAttributeModifier(int type) const { return getAttribute(type) - 3; }
	int getAttributeSum() const;
	int getIssueFamiliarityAverage() const;
	double getAveragePlatformPosition() const;

	int getLeadership() const { return leadership; }
	void setLeadership(int value) { leadership = value; }
	int getIntegrity() const { return integrity; }
	void setIntegrity(int value) { integrity = value; }
	int getExperience() const { return experience; }
	void setExperience(int value) { experience = value; }
	int getCharisma() const { return charisma; }
	void setCharisma(int value) { charisma = value; }
	int getStamina() const { return stamina; }
	void setStamina(int value) { stamina = value; }
	int getRestStamina() const { return restStamina; }
	void setRestStamina(int value) { restStamina = value; }

	// Issue familiarity per issue; the level used in play is issue 0, the only one that changes.
	int getIssueFamiliarity(int issue) const;
	void setIssueFamiliarity(int issue, int value);
	// Every issue at one level (a new game).
	void setAllIssueFamiliarity(int value);
	int getIssueFamiliarityProgress() const { return issueFamiliarityProgress; }
	void setIssueFamiliarityProgress(int value) { issueFamiliarityProgress = value; }
	int getDebating() const { return debating; }
	void setDebating(int value) { debating = value; }
	int getDebatingProgress() const { return debatingProgress; }
	void setDebatingProgress(int value) { debatingProgress = value; }
	int getFrenchDebateBonus() const { return frenchDebateBonus; }
	void setFrenchDebateBonus(int value) { frenchDebateBonus = value; }

	// Skill days: each returns the line for the turn summary. The focus is not used.
	std::string doIssueKnowledge(int focus);
	std::string doDebatePrep();

	// Platform positions 1 (Left) .. 5 (Right) per issue, and the platform as it stood at the
	// start of the day. An issue outside 0..17 is reported; reads give 3, writes are dropped.
	int getPlatformPosition(int issue) const;
	void setPlatformPosition(int issue, int position);
	int getStartPlatformPosition(int issue) const;
	void setStartPlatformPosition(int issue, int position);

	// Permanent topic bonuses; the day's steps change single cells through the array.
	int getTopicBonus(int topic) const { return topicBonuses.getValue(topic); }
	void clearTopicBonuses() { topicBonuses.setAllValues(0); }
	RASKintArray& getTopicBonuses() { return topicBonuses; }
	const RASKintArray& getTopicBonuses() const { return topicBonuses; }
	RASKintArray& getRunningMateBonuses() { return runningMateBonuses; }
	const RASKintArray& getRunningMateBonuses() const { return runningMateBonuses; }

	// Visits to regions and rallies in ridings. A region or riding outside the tables is reported
	// and reads as 0 (or as not plannable); nothing is written.
	int getTimesBarnstormedIn(int region) const { return regionVisits.getValue(region); }
	void changeTimesBarnstormedIn(int region, int n) { regionVisits.incrementValue(region, n); }
	int getRidingVisits(int region, int riding) const;
	void changeRidingVisits(int region, int riding, int n);
	int getRidingVisitPower(int region, int riding) const;
	int isRidingVisitPlanned(int region, int riding) const;
	void toggleRidingVisit(int region, int riding);
	bool canPlanRidingVisitIn(int region) const;
	int getNumRegions() const { return regionVisits.getNumCells(); }

	// Today's activity, owned here; setting one replaces (and frees) the previous.
	Activity* getActivity() { return activity ? &*activity : nullptr; }
	const Activity* getActivity() const { return activity ? &*activity : nullptr; }
	void setActivity(const Activity& scheduled) { activity = scheduled; }
	void clearActivity() { activity.reset(); }

	// Names and pictures.
	const std::string& getFirstName() const { return firstName; }
	void setFirstName(const std::string& text) { firstName = text; }
	const std::string& getLastName() const { return lastName; }
	void setLastName(const std::string& text) { lastName = text; }
	const std::string& getTitle() const { return title; }
	void setTitle(const std::string& text) { title = text; }
	const std::string& getLargePortraitPath() const { return largePortraitPath; }
	void setLargePortraitPath(const std::string& text) { largePortraitPath = text; }
	const std::string& getSmallPortraitPath() const { return smallPortraitPath; }
	void setSmallPortraitPath(const std::string& text) { smallPortraitPath = text; }
	const std::string& getPartyName() const { return partyName; }
	void setPartyName(const std::string& text) { partyName = text; }
	const std::string& getPartyImagePath() const { return partyImagePath; }
	void setPartyImagePath(const std::string& text) { partyImagePath = text; }

	// Where the leader is and who the leader is.
	int getHomeRegion() const { return homeRegion; }
	void setHomeRegion(int value) { homeRegion = value; }
	int getCurrentRegion() const { return currentRegion; }
	void setCurrentRegion(int value) { currentRegion = value; }
	int getNextRegion() const { return nextRegion; }
	void setNextRegion(int value) { nextRegion = value; }
	int getPlaceIndex() const { return placeIndex; }
	void setPlaceIndex(int value) { placeIndex = value; }
	int getVoterShield() const { return voterShield; }
	void setVoterShield(int value) { voterShield = value; }
	int getHowEstablished() const { return howEstablished; }
	void setHowEstablished(int value) { howEstablished = value; }
	int getAge() const { return age; }
	void setAge(int value) { age = value; }
	int isFemale() const { return female; }
	void setFemale(int value) { female = value; }

	// The candidate file's regional bonus lines (region name / bonus pairs), absent when the file
	// has none.
	const std::optional<LineList>& getRegionalBonuses() const { return regionalBonuses; }
	// What the voters of a new country read of this leader.
	LeaderFigures figures() const;
	void setRegionalBonuses(std::optional<LineList> lines) { regionalBonuses = std::move(lines); }

	bool operator==(const President& other) const = default;

private:
	using RidingTable = std::array<int, kMaxRegions * kMaxRidings>;
	static bool isRidingWithinTables(int region, int riding, const char* caller);
	static int ridingCell(int region, int riding) { return region * kMaxRidings + riding; }
	static bool isIssueWithinTable(int issue, const char* caller);

	int funds = 0;
	RASKintArray regionVisits;
	RidingTable ridingVisits{};
	// 1 where a rally is planned for the coming day; barnstorming consumes it.
	RidingTable plannedRidingVisits{};

	std::string firstName;
	std::string lastName;
	// Shown before the name; empty for none.
	std::string title;
	std::string largePortraitPath;
	std::string smallPortraitPath;
	std::string partyName;
	std::string partyImagePath;

	int homeRegion = 0;
	int energy = 0;
	int currentRegion = 0;
	int nextRegion = 0;
	int voterShield = 0;
	int startFunds = 0;
	int fundsChangeToday = 0;
	int spare1 = 0;
	int spare2 = 0;
	int howEstablished = 0;
	int age = 0;
	int female = 0;
	int charisma = 0;
	int stamina = 0;
	int restStamina = 0;
	int spare3 = 0;
	int spare4 = 0;
	int leadership = 0;
	int integrity = 0;
	int experience = 0;

	std::array<int, kNumIssues> issueFamiliarity{};
	int issueFamiliarityProgress = 0;
	int debating = 0;
	int debatingProgress = 0;
	int frenchDebateBonus = 0;
	int spare5 = 0;
	int spare6 = 0;
	std::array<int, kNumIssues> platform{};
	RASKintArray topicBonuses;
	// Saved and loaded; no step of play reads them.
	RASKintArray runningMateBonuses;
	std::array<int, kNumIssues> startPlatform{};
	std::optional<Activity> activity;
	int spare7 = 0;
	int spare8 = 0;
	int spare9 = 0;
	int spare10 = 0;
	// Which of the current region's three place names the leader is at.
	int placeIndex = 0;
	int fundsRaised = 0;
	std::optional<LineList> regionalBonuses;
};
