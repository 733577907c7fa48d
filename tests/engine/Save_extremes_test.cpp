// A save in which every figure of one party's headquarters, its crusaders, their build, its regional
// records and its foot soldiers with their recruitments stands at one end of the range its load
// accepts, all at once, with every figure the game saves of its own at the same end. At the top the
// crusader build runs at the highest rate, target and progress its load takes, research and daily
// private polling run, and every riding recruits, charged on the save's day. The game loads it and
// everything running is stopped on that day through the stops the windows call, each giving back no
// more than the game charges for it (one CP) and no money at all; loaded again, it plays three days (./test runs this
// under the sanitizers, so an overflow fails it) and what still runs is stopped the same way, the
// recruitments charged on an earlier day giving nothing back. The figures and their ranges come from
// each entity's own table.

#include "campaign/Crusader.h"
#include "campaign/Foot_soldier.h"
#include "campaign/Foot_soldiers_box.h"
#include "campaign/Hq.h"
#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "campaign/Upgrade.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/engine/Fixture_scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

enum class End { Lowest, Highest };

int endOf(const FigureRange& range, End end) {
	return end == End::Lowest ? range.lowest : range.highest;
}

// Every figure of the entity's table at that end of its range.
template <class Entity>
void standAt(Entity& entity, End end) {
	for (const auto& figure : Entity::savedFigures())
		entity.*figure.field = endOf(figure.range, end);
}

// The highest value the line at `at` can hold with the rest of `lines` as they stand, for a load
// that takes the value in `lines` now: the loads accept a range, so its top is found by halving.
int topAccepted(LineList& lines, size_t at, const std::function<bool(const LineList&)>& loads) {
	int64_t low = std::stoll(lines[at]), high = INT_MAX;
	while (low < high) {
		const int64_t middle = low + (high - low + 1) / 2;
		lines[at] = std::to_string(middle);
		if (loads(lines))
			low = middle;
		else
			high = middle - 1;
	}
	lines[at] = std::to_string(low);
	return static_cast<int>(low);
}

bool boxLoads(const LineList& lines) {
	CrusadersBox box;
	try {
		return box.load(lines, 0) == static_cast<int>(lines.size());
	} catch (const FileError&) {
		return false;
	}
}

// The box with its crusaders (five at the top, none at the bottom) standing at the end, each in the
// first or last region with every visit count at that end; at the top its build runs with its rate,
// target and progress, in that order, at the highest its load takes. Loaded through the box's own load.
CrusadersBox crusadersAt(CrusadersBox box, End end) {
	while (end == End::Highest && box.canAddCrusader())
		box.addCrusader();
	if (end == End::Highest) {
		EXPECT_TRUE(box.toggleCreateCrusader());
	}
	LineList lines;
	box.save(lines);
	size_t at = 1;
	const int regions = box.getNumRegions();
	for (int i = 0; i < box.getNumCrusaders(); ++i) {
		Crusader crusader(regions);
		standAt(crusader, end);
		crusader.setName(box.getCrusaderName(i));
		crusader.setRegion(end == End::Lowest ? 0 : regions - 1);
		LineList block;
		crusader.save(block);
		for (int region = 0; region < regions; ++region)
			block[static_cast<size_t>(Crusader::kRegionLine + 2 + region)] = std::to_string(endOf(Crusader::kVisits, end));
		std::copy(block.begin(), block.end(), lines.begin() + static_cast<long>(at));
		at += block.size();
	}
	if (end == End::Highest) {
		// The build follows the crusaders.
		for (const size_t line : {Upgrade::kRateLine, Upgrade::kTargetLine, Upgrade::kProgressLine})
			topAccepted(lines, at + line, boxLoads);
	}
	CrusadersBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	return loaded;
}

// A riding's box at the end: at the top ten soldiers, the most morale and a recruitment running,
// charged on the save's day; at the bottom none, the least morale and the first day a save may name.
FootSoldiersBox footSoldiersAt(End end, int today) {
	FootSoldiersBox box;
	if (end == End::Highest) {
		FootSoldier soldier;
		standAt(soldier, end);
		for (int n = 0; n < 10; ++n)
			box.addFootSoldier(soldier);
		EXPECT_TRUE(box.toggleCreateFootSoldier());
	}
	box.setRecruitmentChargedOn(end == End::Highest ? today : FootSoldiersBox::kRecruitmentDays.lowest);
	LineList lines;
	box.save(lines);
	lines.back() = std::to_string(endOf(FootSoldiersBox::kMorale, end));
	FootSoldiersBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	return loaded;
}

void standPartyAt(Player& party, End end, int today) {
	HQ& hq = party.getHQ();
	standAt(hq, end);
	for (auto* table : {&hq.storedTargeting, &hq.targeting})
		for (auto& row : *table)
			row.fill(endOf(HQ::kTargetingStates, end));
	for (auto& row : hq.footSoldierHelp)
		row.fill(endOf(HQ::kHelpFlags, end));
	hq.crusaders = crusadersAt(hq.crusaders, end);
	if (end == End::Highest) {
		EXPECT_TRUE(hq.crusaders.isCreatingCrusader());
		party.getResearch().startResearch(0, 0);
		party.pollEveryDay = 1;
		party.privatePollPaid = 1;
	}
	for (int region = 0; region <= party.getRegionCount(); ++region) {
		RegionInfo& info = *party.getRegionInfo(region);
		standAt(info, end);
		for (int riding = 0; riding < info.getSeatCount(); ++riding)
			*info.getFootSoldiersBox(riding) = footSoldiersAt(end, today);
	}
}

// Stops everything the party has running as the windows stop it, each stop checked against what the
// game charges for it: a crusader build, a research project and a paid private poll one CP a day,
// a recruitment one CP at its start and nothing after, so only one started on `chargedDay` has its
// point to give back when that is today. The money the day takes for crusaders and polls is spent
// once taken, so no stop changes the funds. Returns the number of stops.
int stopEverything(Game& game, Player& party, int chargedDay) {
	HQ& hq = party.getHQ();
	const int today = static_cast<int>(game.getToday());
	int stops = 0;
	const auto check = [&](bool running, const std::function<int()>& stop, int charged, const std::string& what) {
		const int usedBefore = hq.cpUsed;
		const int fundsBefore = party.getPresident().getFunds();
		const int given = stop();
		const int expected = running ? std::min(charged, usedBefore) : 0;
		EXPECT_EQ(given, expected) << what;
		EXPECT_EQ(hq.cpUsed, usedBefore - expected) << what;
		EXPECT_EQ(party.getPresident().getFunds(), fundsBefore) << what << " changed the funds";
		stops += running ? 1 : 0;
	};
	check(hq.crusaders.isCreatingCrusader(), [&] { return hq.stopCrusaderCreation(); }, 1, "the crusader build");
	EXPECT_FALSE(hq.crusaders.isCreatingCrusader());
	check(party.getResearch().isResearching() != 0, [&] { return party.stopResearch(); }, 1, "the research");
	EXPECT_EQ(party.getResearch().isResearching(), 0);
	check(party.pollEveryDay == 1 && party.privatePollPaid == 1, [&] { return party.stopPollingEveryDay(); }, 1,
	      "the private polling");
	EXPECT_EQ(party.pollEveryDay, 0);
	for (int region = 0; region < party.getRegionCount(); ++region) {
		RegionInfo& info = *party.getRegionInfo(region);
		for (int riding = 0; riding < info.getSeatCount(); ++riding) {
			FootSoldiersBox& box = *info.getFootSoldiersBox(riding);
			const bool running = box.isCreatingFootSoldier();
			check(running, [&] { return hq.stopRecruitment(box, today); }, chargedDay == today ? 1 : 0,
			      "the recruitment in riding " + std::to_string(region) + "." + std::to_string(riding));
			EXPECT_FALSE(box.isCreatingFootSoldier());
		}
	}
	EXPECT_GE(hq.cpUsed, 0);
	return stops;
}

struct HeadquartersExtremesTest : ::testing::TestWithParam<End> {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	void TearDown() override { setMoneyScale(1); }
};

TEST_P(HeadquartersExtremesTest, APartyAtTheEndsOfItsRangesPlaysAndGivesBackOnlyWhatWasCharged) {
	seedRandom(99);
	std::unique_ptr<Game> built = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(built);
	built->startCampaign();
	built->processDay();
	const int partyIndex = 0;
	const int savedOn = static_cast<int>(built->getToday());
	standPartyAt(*built->getPlayer(partyIndex), GetParam(), savedOn);
	standAt(*built, GetParam());
	const bool top = GetParam() == End::Highest;

	LineList lines;
	built->save(lines);
	std::string whyNot;
	{
		// On the save's own day, everything running is stopped running.
		Game game;
		ASSERT_TRUE(game.load(lines, 0, &whyNot)) << whyNot;
		Player& party = *game.getPlayer(partyIndex);
		ASSERT_EQ(party.getHQ().crusaders.isCreatingCrusader(), top);
		int ridings = 0;
		for (int region = 0; region < party.getRegionCount(); ++region)
			ridings += party.getRegionInfo(region)->getSeatCount();
		EXPECT_EQ(stopEverything(game, party, savedOn), top ? 3 + ridings : 0);
	}

	Game game;
	ASSERT_TRUE(game.load(lines, 0, &whyNot)) << whyNot;
	Player& party = *game.getPlayer(partyIndex);
	for (int day = 0; day < 3; ++day)
		game.processDay();
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes().back().text : "");
	// Three days on, what still runs is stopped: the recruitments charged on the save's day give nothing.
	stopEverything(game, party, savedOn);

	// What the game then saves loads again.
	LineList after;
	game.save(after);
	Game reloaded;
	EXPECT_TRUE(reloaded.load(after, 0, &whyNot)) << whyNot;
}

INSTANTIATE_TEST_SUITE_P(Ends, HeadquartersExtremesTest, ::testing::Values(End::Lowest, End::Highest),
                         [](const ::testing::TestParamInfo<End>& info) {
	                         return info.param == End::Lowest ? "Lowest" : "Highest";
                         });

} // namespace
