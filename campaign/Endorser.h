#pragma once
// An organisation of the scenario that may endorse one party during the campaign: the issue it cares
// about, what it gives the party it endorses, and where the contest for it stands.

#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

#include <climits>
#include <string>

class Endorser {
public:
	// Bare, for load.
	Endorser() = default;
	// Takes the two per-region arrays; the endorsed player starts at -1. The date is a day count
	// from 30 December 1899 (0 for a variable date).
	Endorser(int regionCount, int issue, int issuePosition, int monetaryBonus, std::string name,
	         RASKintArray regionalMomentum, RASKintArray regionalFootSoldiers, int fixedDate, double date,
	         int ppEffect, std::string state, int partyFavoured, std::string blurb, int national,
	         std::string regionName);

	int getRegionCount() const { return regionCount; }
	int getIssue() const { return issue; }
	int getIssuePosition() const { return issuePosition; }
	int getMonetaryBonus() const { return monetaryBonus; }
	int getEndorsedPlayer() const { return endorsedPlayer; }
	const std::string& getName() const { return name; }
	int hasFixedDate() const { return fixedDate; }
	double getDate() const { return date; }
	int getPPEffect() const { return ppEffect; }
	const std::string& getState() const { return state; }
	int getPartyFavoured() const { return partyFavoured; }
	const std::string& getBlurb() const { return blurb; }
	int isNational() const { return national; }
	const std::string& getRegionName() const { return regionName; }
	const RASKintArray& getRegionalMomentumArray() const { return regionalMomentum; }
	const RASKintArray& getRegionalFootSoldiersArray() const { return regionalFootSoldiers; }

	// "endorsed" also records the player as the endorsed one.
	void setState(const std::string& newState, int player);

	// The points one PP offered to the endorser brings. A party holds a handful of PP and its points
	// are held within EndorserOfferBox::kPoints, so an effect this large already settles a contest at
	// once; the endorsers file is refused beyond it, as the save is.
	static constexpr FigureRange kPPEffect{-kSavedFigureLimit, kSavedFigureLimit, "the endorser's PP effect"};
	// A region's momentum or foot soldiers the endorsement brings: the cells of all regions are summed
	// for the nation, and the endorsers file is refused beyond the range, as the save is.
	static constexpr FigureRange kRegionCell{-kSavedFigureLimit, kSavedFigureLimit, "the endorser's regional figure"};
	// The money the endorsed party is given: the endorsers file may name any amount, and the default
	// endorsers' twice the money scale times the fundraising coefficient comes near the end of an
	// int. Funds take it with a clamp, and nothing else works with it.
	static constexpr FigureRange kMonetaryBonus{INT_MIN, INT_MAX, "the endorser's monetary bonus"};
	// Whether every party may court the endorser: the endorsers file may give any figure, and the
	// game only asks whether it is 0.
	static constexpr FigureRange kNational{INT_MIN, INT_MAX, "the endorser's national flag"};

	// Save to and load from save lines; the date goes as year, month and day.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Endorser& other) const = default;

private:
	// The scenario's region count when the endorser was made; kept for the save game only.
	int regionCount = 0;
	int issue = -1;
	int issuePosition = 0;
	int monetaryBonus = 0;
	RASKintArray regionalMomentum;
	int endorsedPlayer = -1;
	std::string name;
	int fixedDate = 0;
	double date = 0;
	int ppEffect = 0;
	std::string state = "open";
	int partyFavoured = -1;
	RASKintArray regionalFootSoldiers;
	std::string blurb;
	int national = 0;
	std::string regionName;
};
