#pragma once
// A party's research department. At most one project runs at a time: on a leader attribute it digs
// for a scandal about another party, on an issue it seeks an insight. A project gains completion
// chance day by day; once finished it is a breakthrough the party can spend on a speech or an ad,
// or, for a scandal, leak to the press.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <array>
#include <string>
#include <vector>

// One project or result.
struct Breakthrough {
	int isScandal = 0;
	// 1 while the project runs, also once cancelled; 0 once finished.
	int beingResearched = 1;
	// Completion chance in percent, within 0..100.
	int chance = 1;
	int cancelled = 0;
	int topic = 0;
	// The party a scandal project digs into; -1 for every insight.
	int target = -1;
	int used = 0;
	// -1 none, 0 leaked to the press, 1 attached to an ad.
	int use = -1;
	// 0 low, 1 medium, 2 high; rolled when a scandal finishes.
	int damage = 0;

	bool isFinished() const { return beingResearched == 0; }
	// The project under way: running and not cancelled.
	bool isRunning() const { return beingResearched != 0 && cancelled == 0; }

	// Nine lines in field order.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Breakthrough& other) const = default;
};

// A record that only save files carry.
struct Scandal {
	std::array<int, 5> values{};

	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Scandal& other) const = default;
};

class Research {
public:
	static constexpr int kNumTopics = 22;
	static constexpr int kMaxParties = 16;
	// Topics below this are leader attributes, researched as scandals about another party.
	static constexpr int kFirstIssueTopic = 4;

	Research();

	// The project under way.
	int isResearching() const;
	int getIssueBeingResearched() const;
	int getWhoBeingResearched() const;
	int getChanceBeingResearched() const;
	int getCPPerTurn() const { return cpPerTurn; }
	// Starts a project on the topic (the target counts only for a scandal). The caller has paid its
	// command point; nothing starts while another project runs, and a topic the game lacks or a
	// scandal about no party slot is reported and starts nothing.
	void startResearch(int topic, int target);
	void cancelResearch();
	int findNumBreakthroughBeingResearched() const;
	// No record (after a report) when nothing is under way.
	const Breakthrough* findBreakthroughBeingResearched() const;
	Breakthrough* findBreakthroughBeingResearched();

	// The daily step: roll for completion, else gain chance. Integrity is the target leader's for a
	// scandal project.
	void researchTurn(LineList& summary, int integrity);
	void addProgress(int n);
	void completeResearch();
	// A result that is finished at once, as barnstorming may hand out; refused as startResearch refuses.
	void addFinishedBreakthrough(int topic, int target);

	// Results, by position in the list; a bad position reports and gives 0.
	int getNumBreakthroughs() const { return static_cast<int>(breakthroughs.size()); }
	int getWho(int i) const;
	int getIssue(int i) const;
	int isUsed(int i) const;
	int getUseValue(int i) const;
	int getScandalDamage(int i) const;
	int isScandal(int i) const;
	int isCancelled(int i) const;
	int isBeingResearched(int i) const;
	std::string getScandalDamageString(int i) const;

	// Spending results.
	int getNumInsightsAvailable(int topic, int target) const;
	int getNumScandalsFound() const;
	void setInsightsUsed(int topic);
	void setInsightsUnused(int topic);
	// Marks the n-th found scandal leaked (use 0) or attached to an ad (use 1), or takes it back.
	void toggleScandalLeak(int n, int use);
	// The position of the first finished result with exactly this topic and target; the number of
	// results when there is none.
	int findFinishedBreakthrough(int topic, int target) const;
	void removeBreakthrough(int topic, int target);
	void removeBreakthroughAt(int i);

	// The rules' constants.
	static int getScandalProgressChance(int integrity) { return 80 - 10 * integrity; }
	static constexpr int kMaxChance = 100;
	static int getMaxChance() { return kMaxChance; }
	// The spare limits are made capped at the highest chance, and a save keeps the cap.
	static constexpr RASKintArray::Bounds kSpareLimitBounds{false, true, 0, kMaxChance};
	// The CP a project costs each day, from the first project on.
	static constexpr int kCPPerProject = 1;
	static int getScandalProgressStep() { return 1; }
	static int getInsightProgressStep() { return 5; }

	// Save to and load from save-game lines.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	const std::vector<Breakthrough>& getBreakthroughs() const { return breakthroughs; }
	bool operator==(const Research& other) const = default;

private:
	bool checkIndex(int i, const char* operation) const;
	int findCurrent() const;
	void complete(Breakthrough& breakthrough);
	static Breakthrough makeProject(int topic, int target);

	std::vector<Breakthrough> breakthroughs;
	// Carried in save files, unused otherwise.
	RASKintArray spareByTopic;
	std::vector<Scandal> scandals;
	std::array<int, 3> spareValues{};
	RASKintArray spareLimits;
	int cpPerTurn = 0;
};
