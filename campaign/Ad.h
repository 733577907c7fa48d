#pragma once
// One advertisement of a party: made first (a production of some days that costs a budget once),
// then switched on and off region by region, where it runs with a start and a stop delay and costs
// money every day by the weight of its regions. Its party's AdBox creates, changes and queries it.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <string>

class AdCampaign {
public:
	// Bare, for load; the region weights are set by whoever loads it.
	AdCampaign() = default;
	// A new ad that has not started production; every region array has regionCount cells, all 0.
	AdCampaign(int regionCount, const RASKintArray* regionWeights, int target, int powerBonus,
	           std::string typeName, int productionBudget, int productionDays, int chanceHighlySuccessful,
	           int quality, int typeIndex, double costCoefficient, int basePower, int turnsToStart,
	           int turnsToCancel, int maxTurns, int distribution, int backfireChance, int attackPowerBonus,
	           int boxValue1, int boxValue2);

	// One production day; a failed roll delays by three days and adds a line to messages.
	void produce(LineList& messages);
	void finishProduction();
	void decrementCounter();
	void advanceCountdowns();
	void updatePower();
	// Switching a region on (1) or off (anything else), with the start and stop delays.
	void setRunningIn(int region, int on);

	double getCostPerPerson() const;
	int getDailyCost() const;
	std::string getStatusText(int region) const;
	// The share of the country's weight held by the regions where the ad runs on free credits.
	double getFreeCreditShare() const;
	int getRegionCount() const { return running.getNumCells(); }

	// Save to and load from save lines; the region weights are not saved.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index, const RASKintArray* regionWeights);
	// Where the target stands in the ad's saved lines.
	static constexpr int kTargetLine = 3;

	bool operator==(const AdCampaign& other) const = default;

private:
	friend class AdBox;

	int weightOf(int region) const;
	int totalWeight() const;

	int produced = 0;
	int highlySuccessful = 0;
	int topic = 0;
	int target = 0;
	int productionBudget = 0;
	int productionDaysLeft = 0;
	// The last value given together with the days left, for the progress display.
	int productionDaysTotal = 0;
	int power = 0;
	// Kept for the save game; nothing reads it.
	static constexpr int kSpareConstant = 100;
	int spareConstant1 = kSpareConstant;
	int chanceHighlySuccessful = 0;
	int distribution = 0;
	double costCoefficient = 1.0;
	int basePower = 0;
	int backfireChance = 0;
	int attackPowerBonus = 0;
	int turnsToStart = 0;
	int turnsToCancel = 0;
	int maxTurns = 0;
	// Enters the cost per person; never changed.
	int strength = 2;
	// Kept for the save game; nothing reads it.
	int spareConstant2 = 0;
	int insight = 0;
	RASKintArray running;
	RASKintArray turnsRun;
	RASKintArray startCountdown;
	RASKintArray stopCountdown;
	int started = 0;
	int halted = 0;
	// The country's region weights, shared by every ad; not owned.
	const RASKintArray* regionWeights = nullptr;
	// Copied from the box and lowered daily; kept for the save game, nothing decides by them.
	int boxValue1 = 0;
	int boxValue2 = 0;
	int counter = 30;
	std::string typeName;
	int typeIndex = 0;
	int quality = 0;
	RASKintArray freeCredit;
	int productionPaid = 0;
	int backfired = 0;
	int powerBonus = 0;
};
