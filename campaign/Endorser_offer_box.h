#pragma once
// One party's courting of every endorser: the Political Points it may still offer, and per endorser
// the PP offered, the CP put in today and the endorsement points earned so far.

#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

class EndorserOfferBox {
public:
	// PP left 5; room for four endorsers until the game sizes the box.
	EndorserOfferBox();

	// New arrays of numEndorsers cells, all 0.
	void resize(int numEndorsers);

	// The endorsers the box has room for.
	int getNumEndorsers() const { return ppOffered.getNumCells(); }

	// Political Points still to offer.
	int getPPLeft() const { return ppLeft; }
	// Held at 0 or more.
	void adjustPPLeft(int delta);
	// No floor: the contest hands PP back.
	void addPP(int n) { ppLeft += n; }

	// Offers to one endorser.
	int getPPSpentOn(int e) const { return ppOffered.getValue(e); }
	void setPPSpentOn(int e, int value) { ppOffered.setValue(e, value); }
	int getCPSpentOn(int e) const { return cpToday.getValue(e); }
	void setCPSpentOn(int e, int value) { cpToday.setValue(e, value); }
	int getTotalCPSpent() const;
	// up = 1 offers one PP worth ppEffect points; anything else withdraws one. Nothing to give or take
	// back changes nothing.
	void changePPSpentOn(int e, int up, int ppEffect);
	// up = 1 puts in one CP, anything else takes one out (never below 0). The caller charges the HQ.
	void changeCPSpentOn(int e, int up);

	int getPoints(int e) const { return points.getValue(e); }
	// Held within kPoints.
	void addPoints(int e, int n);
	// The points a party may hold for one endorser. The contest ends at 99, the day adds the CP
	// offered times how established the party is, and the rivals' points are compared with a margin
	// added: a million either way stays far from the end of an int in every sum and gap the day
	// forms, and far beyond any contest the game plays. The game holds the points within it and
	// the save is refused outside it.
	static constexpr FigureRange kPoints{-kSavedFigureLimit, kSavedFigureLimit, "endorsement points"};

	// Save to and load from save lines: PP left, then PP offered, CP today and points.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const EndorserOfferBox& other) const = default;

private:
	int ppLeft = 5;
	RASKintArray ppOffered;
	RASKintArray cpToday;
	RASKintArray points;
};
