#pragma once
// A party's advertisements, in the order it made them (an ad's index is its position), together with
// its free ad credits and the record of credits used. At most one ad is in production at a time,
// and it is the last one; the callers keep to that.

#include "campaign/Ad.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <memory>
#include <string>
#include <vector>

class AdBox {
public:
	// Bare, for load.
	AdBox() = default;
	// Takes the party's free-ad-credit lines, or none.
	AdBox(int regionCount, int boxValue1, int boxValue2, int regionalism,
	      std::unique_ptr<LineList> freeCredits);

	// Making and removing ads. The new ad's index is getNumAds() - 1.
	void addAd(int target, const RASKintArray* regionWeights, int powerBonus, const std::string& typeName,
	           int productionBudget, int productionDays, int chanceHighlySuccessful, int quality,
	           int typeIndex, double costCoefficient, int basePower, int turnsToStart, int turnsToCancel,
	           int maxTurns, int distribution, int backfireChance, int attackPowerBonus);
	void deleteAd(int ad);
	// Replaces every value the ad took from its type; quality, topic and target stay.
	void setAdType(int ad, int typeIndex, const std::string& typeName, int productionBudget,
	               int productionDays, int chanceHighlySuccessful, int distribution, double costCoefficient,
	               int basePower, int turnsToStart, int turnsToCancel, int maxTurns, int backfireChance,
	               int attackPowerBonus);

	// Subject. An ad index outside the box is reported and reads as 0 (or false, "").
	int getAdFocus(int ad) const;
	void setAdFocus(int ad, int topic);
	int getAdTarget(int ad) const;
	void setAdTarget(int ad, int player);
	int getAdInsight(int ad) const;
	void setAdInsight(int ad, int flag);

	// Production.
	int getAdProductionBudget(int ad) const;
	void setAdProductionBudget(int ad, int budget);
	int getAdDaysToMake(int ad) const;
	// Sets the days left and the total.
	void setAdDaysToMake(int ad, int days);
	int getAdTotalDaysToMake(int ad) const;
	bool isAdStarted(int ad) const;
	bool isAdProduced(int ad) const;
	void setAdProduced(int ad, int value);
	bool isAdHighlySuccessful(int ad) const;
	int getAdChanceHighlySuccessful(int ad) const;
	void setAdChanceHighlySuccessful(int ad, int percent);
	int getAdQuality(int ad) const;
	void setAdQuality(int ad, int quality);
	bool isAdProductionPaid(int ad) const;
	void setAdProductionPaid(int ad);
	// Made at once, without the highly-successful roll.
	void finishAdProduction(int ad);

	// The values taken from the ad's type.
	int getAdTypeNum(int ad) const;
	std::string getAdTypeName(int ad) const;
	int getAdDistribution(int ad) const;
	int getAdBackfireChance(int ad) const;
	int getAdAttackPowerBonus(int ad) const;
	void setAdAttackPowerBonus(int ad, int bonus);
	int getAdTurnsToStart(int ad) const;
	int getAdTurnsToCancel(int ad) const;
	int getAdMaxTurnsCanRun(int ad) const;
	void setAdPowerBonus(int ad, int bonus);

	// Power as last computed, and money.
	int getAdPower(int ad) const;
	double getAdCostPerPerson(int ad) const;
	// Over the regions where the ad runs and is not on free credits; a halted ad still reports it.
	int getAdDailyCost(int ad) const;

	// Halting switches the ad off everywhere with its stop delay; un-halting switches nothing on.
	bool isAdHalted(int ad) const;
	void setAdHalted(int ad, int value);
	bool hasAdBackfired(int ad) const;
	void setAdBackfired(int ad, int value);

	// Regions.
	bool isAdRunningIn(int ad, int region) const;
	// on = 1 switches on, anything else off, each with the type's delay.
	void setAdRunningIn(int ad, int region, int on);
	int getAdTurnsRunIn(int ad, int region) const;
	void incrementAdTurnsRunIn(int ad, int region);
	int getAdStartCountdown(int ad, int region) const;
	void setAdStartCountdown(int ad, int region, int days);
	int getAdStopCountdown(int ad, int region) const;
	void setAdStopCountdown(int ad, int region, int days);
	bool isAdOnFreeCreditsIn(int ad, int region) const;
	void setAdOnFreeCreditsIn(int ad, int region, int value);
	std::string getAdStatusText(int ad, int region) const;

	// The whole box.
	int getNumAds() const { return static_cast<int>(ads.size()); }
	bool isMakingAd() const;
	// The ad in production; -1 after an error box when there is none.
	int getNumAdMaking() const;
	int getNumAdsRunningIn(int region) const;
	// The daily steps: production (delays are told in messages), counters, countdowns, powers.
	void produceAds(LineList& messages);
	void decrementAdCounters();
	void advanceAdCountdowns();
	void updateAdPowers();

	// Free credits: one credit is one day of running in regions holding the whole country's weight.
	double getAdCreditsLeft(const std::string& typeName) const;
	double getUsedAdCredits(const std::string& typeName) const;
	void addUsedAdCredits(const std::string& typeName, double amount);

	// Save to and load from save lines; the ads loaded share the given region weights.
	void save(SaveLines lines) const;
	// targetLines, when given, takes the line of each loaded ad's target, for a check against the
	// game's parties, which the box does not know.
	int load(const SaveText& lines, int index, const RASKintArray* regionWeights,
	         std::vector<int>* targetLines = nullptr);

	bool operator==(const AdBox& other) const;

	// The two figures every party's box is made with.
	static constexpr int kBoxValue1 = 5;
	static constexpr int kBoxValue2 = 1000;

private:
	AdCampaign* findAd(int ad, const char* caller);
	const AdCampaign* findAd(int ad, const char* caller) const;

	std::vector<AdCampaign> ads;
	int regionCount = 0;
	// Copied into each new ad; kept for the save game.
	int boxValue1 = kBoxValue1;
	int boxValue2 = kBoxValue2;
	// The scenario's regionalism setting, kept for the save game.
	int regionalism = 0;
	std::unique_ptr<LineList> freeCredits;
	// Pairs of lines: an ad type's name, then the credits used (a real).
	LineList usedCredits;
	// A damaged free-credit list would otherwise raise a box at every query.
	mutable bool creditFaultReported = false;
};
