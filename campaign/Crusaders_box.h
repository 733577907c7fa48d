#pragma once
// A party's crusaders (at most five) and the build of the next one, which costs one CP a day for
// ten days. Names come from the pool of the party's candidate file. Owned by the party's HQ.

#include "campaign/Crusader.h"
#include "campaign/Upgrade.h"
#include "foundation/Line_list.h"

#include <string>
#include <vector>

class CrusadersBox {
public:
	static constexpr int kMaxCrusaders = 5;

	// Bare: used before load.
	CrusadersBox() = default;
	explicit CrusadersBox(int numRegions);

	// The build of the next crusader. The caller charges or gives back its CP.
	bool toggleCreateCrusader();
	bool isCreatingCrusader() const { return creation.isActive(); }
	int getCreationProgress() const { return creation.getProgress(); }
	int getCreationTarget() const { return creation.getTarget(); }
	// 0 until a build is first started, 1 from then on.
	int getCreationCPPerTurn() const { return creation.getRate(); }
	int getTurnsToCreateCrusader() const { return 10; }
	// One day of the build; true when a crusader has just joined.
	bool advanceCreation();

	int getNumCrusaders() const { return static_cast<int>(crusaderList.size()); }
	int getNumCrusadersInRegion(int region) const;
	bool canAddCrusader() const { return getNumCrusaders() < kMaxCrusaders; }
	// Appends a crusader named from the pool; a full box takes no more.
	void addCrusader();

	// Crusader i. A position outside the list, or a region outside the box's regions, is reported and
	// the call falls back (no change, 0 or "").
	std::string getCrusaderTaskString(int i) const;
	std::string getCrusaderTask_AS(int i) const;
	std::string getCrusaderName(int i) const;
	int getCrusaderRegion(int i) const;
	int getCrusaderEnergy(int i) const;
	std::string getCrusaderModeString(int i) const;
	int getCrusaderMode(int i) const;
	void cycleCrusaderMode(int i);
	void toggleCrusaderTask(int i);
	bool isCrusaderResting(int i) const;
	void decreaseCrusaderEnergy(int i, int n);
	void increaseCrusaderEnergy(int i, int n);
	void setCrusaderRegion(int i, int region);
	int getCrusaderVisits(int i, int region) const;
	void incrementCrusaderVisits(int i, int region);

	// The names of the party's candidate file; crusader n gets line n.
	const LineList& getNamePool() const { return namePool; }
	void setNamePool(LineList names) { namePool = std::move(names); }
	int getNumRegions() const { return numRegions; }
	const Upgrade& getCreation() const { return creation; }

	// Save to and load from save lines.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const CrusadersBox& other) const = default;

private:
	Crusader* crusaderAt(int i, const char* caller);
	const Crusader* crusaderAt(int i, const char* caller) const;

	// The build every box starts with.
	static const Upgrade& newCreation();

	std::vector<Crusader> crusaderList;
	Upgrade creation = newCreation();
	int numRegions = 0;
	LineList namePool;
};
