// A save in which every figure of one party's headquarters, its crusaders, their build, its regional
// records and its foot soldiers with their recruitments stands at one end of the range its load
// accepts, all at once, with every figure the game saves of its own at the same end: the game loads it, plays three days (./test runs this under the sanitizers, so
// an overflow fails it), and stopping every build and recruitment gives back no CP beyond what was
// charged, and no money. The figures and their ranges come from each entity's own table.

#include "campaign/Crusader.h"
#include "campaign/Foot_soldier.h"
#include "campaign/Foot_soldiers_box.h"
#include "campaign/Hq.h"
#include "campaign/Player.h"
#include "campaign/Region_info.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "tests/engine/Fixture_scenario.h"

#include <gtest/gtest.h>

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

// The box with its crusaders (five at the top, none at the bottom) standing at the end, each in the
// first or last region with every visit count at that end; loaded through the box's own load.
CrusadersBox crusadersAt(CrusadersBox box, End end) {
	while (end == End::Highest && box.canAddCrusader())
		box.addCrusader();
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
	CrusadersBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	return loaded;
}

// A riding's box at the end: at the top ten soldiers, the most morale and a recruitment running since
// the last day a save may name, the save's own day; at the bottom none, the least morale and the first
// such day.
FootSoldiersBox footSoldiersAt(End end, int saveDay) {
	FootSoldiersBox box;
	if (end == End::Highest) {
		FootSoldier soldier;
		standAt(soldier, end);
		for (int n = 0; n < 10; ++n)
			box.addFootSoldier(soldier);
		EXPECT_TRUE(box.toggleCreateFootSoldier());
	}
	box.setRecruitmentChargedOn(end == End::Highest ? saveDay : FootSoldiersBox::kRecruitmentDays.lowest);
	LineList lines;
	box.save(lines);
	lines.back() = std::to_string(endOf(FootSoldiersBox::kMorale, end));
	FootSoldiersBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	return loaded;
}

void standPartyAt(Player& party, End end, int saveDay) {
	HQ& hq = party.getHQ();
	standAt(hq, end);
	for (auto* table : {&hq.storedTargeting, &hq.targeting})
		for (auto& row : *table)
			row.fill(endOf(HQ::kTargetingStates, end));
	for (auto& row : hq.footSoldierHelp)
		row.fill(endOf(HQ::kHelpFlags, end));
	hq.crusaders = crusadersAt(hq.crusaders, end);
	if (end == End::Highest) {
		// Running, a day from done: the build's figures at their tops together.
		EXPECT_TRUE(hq.crusaders.toggleCreateCrusader());
		for (int day = 1; day < hq.crusaders.getCreationTarget(); ++day)
			hq.crusaders.advanceCreation();
		EXPECT_EQ(hq.crusaders.getCreationProgress(), hq.crusaders.getCreationTarget() - 1);
	}
	for (int region = 0; region <= party.getRegionCount(); ++region) {
		RegionInfo& info = *party.getRegionInfo(region);
		standAt(info, end);
		for (int riding = 0; riding < info.getSeatCount(); ++riding)
			*info.getFootSoldiersBox(riding) = footSoldiersAt(end, saveDay);
	}
}

struct SaveExtremesTest : ::testing::TestWithParam<End> {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	void TearDown() override { setMoneyScale(1); }
};

TEST_P(SaveExtremesTest, APartyAtTheEndsOfItsRangesPlaysAndGivesBackOnlyWhatWasCharged) {
	seedRandom(99);
	std::unique_ptr<Game> built = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(built);
	built->startCampaign();
	built->processDay();
	const int partyIndex = 0;
	standPartyAt(*built->getPlayer(partyIndex), GetParam(), static_cast<int>(built->getToday()));
	standAt(*built, GetParam());

	LineList lines;
	built->save(lines);
	Game game;
	std::string whyNot;
	ASSERT_TRUE(game.load(lines, 0, &whyNot)) << whyNot;
	Player& party = *game.getPlayer(partyIndex);
	HQ& hq = party.getHQ();
	ASSERT_EQ(hq.crusaders.isCreatingCrusader(), GetParam() == End::Highest);

	for (int day = 0; day < 3; ++day)
		game.processDay();
	EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes().back().text : "");

	// Every build and recruitment stopped as the windows stop them: the crusader build gives back the
	// day's point it committed, and a recruitment only the point its start charged today.
	const int funds = party.getPresident().getFunds();
	const int today = static_cast<int>(game.getToday());
	// A build that ended is started again first, as the window starts one when the CP are left.
	if (!hq.crusaders.isCreatingCrusader() && hq.crusaders.toggleCreateCrusader()) {
		const int rate = hq.crusaders.getCreationCPPerTurn();
		ASSERT_EQ(rate, 1);
		if (hq.getAffordableCP(rate, false) == rate)
			hq.spendCP(rate, false);
		else
			hq.crusaders.toggleCreateCrusader();
	}
	const bool running = hq.crusaders.isCreatingCrusader();
	const int usedBefore = hq.cpUsed;
	const int given = hq.stopCrusaderCreation();
	EXPECT_EQ(given, running && usedBefore > 0 ? 1 : 0);
	EXPECT_EQ(hq.cpUsed, usedBefore - given);
	EXPECT_FALSE(hq.crusaders.isCreatingCrusader());
	for (int region = 0; region < party.getRegionCount(); ++region) {
		RegionInfo& info = *party.getRegionInfo(region);
		for (int riding = 0; riding < info.getSeatCount(); ++riding) {
			FootSoldiersBox& box = *info.getFootSoldiersBox(riding);
			if (!box.isCreatingFootSoldier()) continue;
			const int used = hq.cpUsed;
			box.toggleCreateFootSoldier();
			if (box.recruitmentChargedOn() == today) hq.refundCP(box.getCreationCPPerTurn());
			box.setRecruitmentChargedOn(0);
			EXPECT_EQ(hq.cpUsed, used) << "a recruitment charged on another day gives nothing back";
		}
	}
	EXPECT_EQ(party.getPresident().getFunds(), funds);
	EXPECT_GE(hq.cpUsed, 0);

	// What the game then saves loads again.
	LineList after;
	game.save(after);
	Game reloaded;
	EXPECT_TRUE(reloaded.load(after, 0, &whyNot)) << whyNot;
}

INSTANTIATE_TEST_SUITE_P(Ends, SaveExtremesTest, ::testing::Values(End::Lowest, End::Highest),
                         [](const ::testing::TestParamInfo<End>& info) {
	                         return info.param == End::Lowest ? "Lowest" : "Highest";
                         });

} // namespace
