#pragma once
// A party's campaign headquarters: its command points per day and those committed today, its
// targeting of individual ridings with their three-day build-up and foot-soldier help, and its
// crusaders. Every choice that costs CP is tested, spent and refunded here.
//
// The windows and the day steps read and set the fields directly (the daily recount sets cpUsed,
// the campaign's construction fills howEstablished, regionCount and seatsPerRegion), so they are
// public; the operations below keep every riding access inside the tables.

#include "campaign/Crusaders_box.h"
#include "campaign/Entity_lines.h"
#include "foundation/Line_list.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class FootSoldiersBox;

class HQ {
public:
	static constexpr int kMaxRegions = 70;
	static constexpr int kMaxSeats = 110;
	using RidingTable = std::array<std::array<int, kMaxSeats>, kMaxRegions>;

	// Bare: used before load.
	HQ() = default;
	// The computer level (-1 for a human party) does not change the capacity.
	HQ(int numRegions, int baseCP, int computerLevel);

	// Command points: test, spend and give back during a turn. No call takes a negative amount,
	// reports a negative amount as affordable, or gives back more than is committed.
	int getCPLeft() const;
	int getAffordableCP(int n, bool partial) const;
	int spendCP(int n, bool partial = false);
	int refundCP(int n);
	int computeCPCapacity() const;
	int getLeadershipModifier() const { return leadership - 3; }
	int getMorale() const { return morale; }
	void setMorale(int value) { morale = value; }
	int getTargetingCP() const { return targetingCP; }
	// Never below 0: a party cannot give back targeting points it has not bought.
	void changeTargetingCP(int delta);

	// One day of the crusader build; true when a crusader has just joined.
	bool advanceCrusaderCreation() { return crusaders.advanceCreation(); }
	// Stops a running crusader build and gives back the CP it committed today, its rate, whatever the
	// number of crusaders; the CP given back.
	int stopCrusaderCreation();
	// Stops a running recruitment in one of the party's boxes and gives back the CP its start charged
	// when that start was made today (the day driver charges a running recruitment nothing); the CP
	// given back. The windows and the tools stop a recruitment through this and nothing else.
	int stopRecruitment(FootSoldiersBox& box, int today);

	// Targeting points: 10 per targeting CP plus how established; one per targeted riding and one
	// per riding with foot-soldier help.
	int getTotalTargetingPoints() const;
	int getUsedTargetingPoints() const;
	int getTargetingPointsLeft() const { return getTotalTargetingPoints() - getUsedTargetingPoints(); }
	bool hasTargetingPointsLeft() const { return getTargetingPointsLeft() > 0; }
	bool hasTargetingPointsForFootSoldierHelp() const { return getTargetingPointsLeft() > 0; }

	// One riding (region, riding within the region). A position outside the tables is reported
	// and the call falls back (no change, false or 0).
	void toggleTargeting(int region, int riding);
	void toggleFootSoldierHelp(int region, int riding);
	bool isTargeting(int region, int riding) const {
		return isRidingInTables(region, riding, "isTargeting") && targeting[region][riding] != 0;
	}
	bool isTargeted(int region, int riding) const {
		return isRidingInTables(region, riding, "isTargeted") && targeting[region][riding] >= 1;
	}
	bool isTargetingComplete(int region, int riding) const {
		return isRidingInTables(region, riding, "isTargetingComplete") && targeting[region][riding] >= 1;
	}
	bool isHelpingFootSoldiers(int region, int riding) const {
		return isRidingInTables(region, riding, "isHelpingFootSoldiers") && footSoldierHelp[region][riding] == 1;
	}
	int getDaysUntilTargeted(int region, int riding) const;
	int getNumTargetedSeats(int region) const;
	int getNumSeatsBeingTargeted(int region) const;

	// The daily targeting step, in this order.
	void advanceTargeting();
	void storeTargetingState();

	void clearTargeting();
	void clearFootSoldierHelp();

	// Save to and load from save lines.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);
	// The HQ's own figures with the ranges the game can put them in, in line order: the six that lead
	// the block, then how established, the base CP and the targeting CP. The load refuses any other,
	// naming the line.
	static std::span<const entityLines::SavedFigure<HQ>> savedFigures();
	// The states the riding tables can hold.
	static constexpr FigureRange kTargetingStates{-3, 1, "targeting state"};
	static constexpr FigureRange kHelpFlags{0, 1, "foot-soldier help flag"};
	// The most CP a day can have committed, as the load holds cpUsed; the daily recount keeps to it.
	static int mostCPUsed();

	bool operator==(const HQ& other) const = default;

	// A CP bonus that may be negative, set each day from the party's national momentum.
	int morale = 0;
	int cpCapacity = 0;
	int cpUsed = 0;
	int spareInt1 = 0;
	int spareInt2 = 0;
	// Copy of the leader's leadership.
	int leadership = 3;
	std::string spareText1;
	std::string spareText2;
	CrusadersBox crusaders;
	// The targeting state after the last day's targeting step, so that switching a riding off and
	// on in one turn brings that state back.
	RidingTable storedTargeting{};
	// 0 off; -3..-1 switched on, that many days until targeted; 1 targeted.
	RidingTable targeting{};
	RidingTable footSoldierHelp{};
	int howEstablished = 0;
	int regionCount = 0;
	std::array<int, kMaxRegions> seatsPerRegion{};
	int baseCP = 0;
	// CP turned into targeting points; they stay committed every day until given back.
	int targetingCP = 0;

private:
	// The daily steps ask for every riding of every party, so the in-range path is inline and only
	// the report is a call.
	bool isRidingInTables(int region, int riding, const char* caller) const {
		if (region >= 0 && region < kMaxRegions && riding >= 0 && riding < kMaxSeats) return true;
		reportRidingOutsideTables(region, riding, caller);
		return false;
	}
	static void reportRidingOutsideTables(int region, int riding, const char* caller);
	bool isRegionInTables(int region, const char* caller) const;
	// regionCount and seatsPerRegion held to the tables, whatever was stored in them.
	int regionsInUse() const;
	int seatsInUse(int region) const;
};
