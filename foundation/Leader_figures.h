#pragma once
// What the voters of a new country read of each party's leader while their first support is dealt
// out: the party's name, the leader's attributes and platform, and the regions that favour the
// leader. The campaign's leader hands these over once, when the country is built, so that the
// voters need nothing of the campaign.

#include "foundation/Line_list.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct LeaderFigures {
	static constexpr int kNumIssues = 18;

	std::string partyName;
	int leadership = 0;
	int integrity = 0;
	int experience = 0;
	int charisma = 0;
	// The familiarity with the first issue, which stands for them all in a riding's first support.
	int firstIssueFamiliarity = 0;
	std::array<int, kNumIssues> platform{};
	// Pairs of a region's name and the leader's bonus there.
	std::optional<LineList> regionalBonuses;
};

// The parties' leaders in player order; a party's position here is its slot in every record.
using LeaderList = std::vector<LeaderFigures>;
