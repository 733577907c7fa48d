#pragma once
// What a party sets out to win in this election, as its party file's goal block states it: the
// kind of government or opposition it aims for, and a least national share and seat count. The
// goal sentence shown to the player and the judgement after the election read the same values, so
// they can never disagree on what the party wanted.

#include "foundation/Line_list.h"

#include <string>

struct PartyGoal {
	// A keyword that is missing, or whose value is not a whole number, asks for nothing.
	static PartyGoal fromLines(const LineList& goalLines);

	bool majorityGovernment = false;
	bool minorityGovernment = false;
	bool officialOpposition = false;
	// -1: no requirement.
	int percentage = -1;
	int seats = -1;
};

// "Win a Majority Government, with at least 35% Nationally and 320 Seats"; empty for a goal that
// asks nothing.
std::string partyGoalSentence(const PartyGoal& goal);
