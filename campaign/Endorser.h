#pragma once
// An organisation of the scenario that may endorse one party during the campaign: the issue it cares
// about, what it gives the party it endorses, and where the contest for it stands.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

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
