#pragma once
// The spies a party plants in its opponents' headquarters. A new spy first has to infiltrate its
// target; once in place it shows the target's hidden figures and helps spin and scandal research,
// and it costs money every day it exists.

#include "foundation/Line_list.h"

#include <string>
#include <vector>

struct Spy {
	// The party spied on.
	int target = 0;
	// Successful infiltration rolls; only carried in save files.
	int successes = 0;
	int dailyCost = 0;
	int infiltrated = 0;
	// Percent chance of the next attempt, raised before each attempt.
	int infiltrationChance = 1;

	// Five lines in field order.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Spy& other) const = default;
};

class SpiesBox {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kMaxSpiesPerTarget = 3;
	static constexpr int kCostPerMoneyUnit = 50;

	// Bare: used right before load.
	SpiesBox() = default;
	// A party's box; every spy costs kCostPerMoneyUnit times the money scale a day.
	explicit SpiesBox(int moneyScale) : moneyMultiplier(moneyScale) {}

	// Plants a new spy on the target unless kMaxSpiesPerTarget are already on it; a target outside the
	// party slots is reported and plants nothing.
	void addSpy(int target);
	void removeSpy(int i);

	// Spy i; a bad index reports and gives 0.
	int getNumSpies() const { return static_cast<int>(spies.size()); }
	int getSpyTarget(int i) const;
	int getSpyCost(int i) const;
	int getSpyInfiltrationChance(int i) const;
	int isSpyBeingCreated(int i) const;

	// Spies on one target: all of them, whether one is still infiltrating, those in place, and the
	// first still infiltrating (-1 when none).
	int getNumSpiesOnTarget(int target) const;
	int isCreatingSpyOn(int target) const;
	int getNumSpiesInPlace(int target) const;
	int findSpyBeingCreated(int target) const;

	// One daily attempt of spy i to get in; the success message, or "" when it failed or the spy is
	// already in place.
	std::string attemptInfiltration(int i);

	// Save to and load from save-game lines: the number of spies, five lines each, the multiplier.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	const std::vector<Spy>& getSpies() const { return spies; }
	int getMoneyMultiplier() const { return moneyMultiplier; }
	bool operator==(const SpiesBox& other) const = default;

private:
	bool checkSpyIndex(int i, const char* operation) const;

	std::vector<Spy> spies;
	int moneyMultiplier = 1;
};
