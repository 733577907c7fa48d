#pragma once
// The party's second campaigner, the running mate chosen for its leader. The new-game builder
// fills it from the running-mate file; no step of a campaign day moves it or schedules for it,
// so its regions stay its home region and its activity stays empty.

#include "campaign/Activity.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <array>
#include <memory>
#include <string>

class Veep {
public:
	static constexpr int kMaxRegions = 70;

	// Bare: used before load.
	Veep() = default;
	// Empty names, no visits in any of the regions, no activity.
	explicit Veep(int numRegions);

	// The second campaigner's barnstorming visits to a region (0 in play).
	int getTimesBarnstormedIn(int region) const { return regionVisits.getValue(region); }

	// Save to and load from save lines; an absent activity is the line "NULL".
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Veep& other) const;

	RASKintArray regionVisits;
	int homeRegion = 0;
	std::string firstName;
	std::string lastName;
	int whereMode = 0;
	static constexpr FigureRange kWhereMode{0, 0, "second campaigner's where mode"};
	// Crusaders that follow the second campaigner go here.
	int currentRegion = 0;
	int nextRegion = 0;
	static constexpr int kSpareFive = 5;
	int spareInt1 = kSpareFive;
	int spareInt2 = kSpareFive;
	std::array<int, 5> spareInts{};
	std::unique_ptr<Activity> activity;
	// The running-mate file's seven values; the first four are the leader's running-mate bonuses to
	// leadership, integrity, experience and issue familiarity.
	std::array<int, 7> bonuses{};
	int spareInt3 = 0;
};
