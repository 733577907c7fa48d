#pragma once
// The game's endorsers, in scenario file order; an endorser's index in this box is its identity in
// every party's offer box, in the windows and in the daily contest.

#include "campaign/Endorser.h"
#include "foundation/Line_list.h"

#include <string>
#include <vector>

class EndorsersBox {
public:
	// Bare, for load.
	EndorsersBox() = default;
	explicit EndorsersBox(std::vector<Endorser> endorsers);

	int getNumEndorsers() const { return static_cast<int>(endorsers.size()); }

	// The endorser's fields, by index. An index outside the box is reported and reads as "" or 0.
	std::string getName(int e) const;
	std::string getBlurb(int e) const;
	std::string getState(int e) const;
	std::string getRegionName(int e) const;
	int getIssue(int e) const;
	int getIssuePosition(int e) const;
	int getMonetaryBonus(int e) const;
	int getPPEffect(int e) const;
	int getPartyFavoured(int e) const;
	int getEndorsedPlayer(int e) const;
	int isNational(int e) const;
	int hasFixedDate(int e) const;
	double getDate(int e) const;
	bool isEndorsed(int e) const;

	// The region's cell; a region equal to the cell count gives the sum over all regions.
	int getRegionalMomentum(int e, int region) const;
	int getRegionalFootSoldiers(int e, int region) const;

	// Sets the state and the party it refers to; "endorsed" also records the endorsed player.
	void setState(int e, const std::string& state, int player);

	// Save to and load from save lines: the count, then every endorser.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const EndorsersBox& other) const = default;

private:
	const Endorser* find(int e, const char* caller) const;

	std::vector<Endorser> endorsers;
};
