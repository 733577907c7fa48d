#include "engine/Game.h"

#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Literal_forms.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace test_game;

namespace {
// Party 2 of the fixture is established 5, party 1 established 3, party 0 established 2.
constexpr int kSure = 2;
constexpr int kMiddling = 1;
constexpr int kWeak = 0;

// The position of the riding in the party's stored seat ranking, -1 when it is not there.
int rankOf(const Player& player, const std::string& riding) {
	const LineList& ranking = player.seatRanking;
	const auto found = std::find(ranking.begin(), ranking.end(), riding);
	return found == ranking.end() ? -1 : static_cast<int>(found - ranking.begin());
}

// The new-game builder gives each leader the party's how-established value; the fixture's setup
// leaves that to the test.
std::unique_ptr<Game> established(std::unique_ptr<Game> game) {
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		Player& player = *game->getPlayer(party);
		player.getPresident().setHowEstablished(player.howEstablished);
	}
	return game;
}

void addAd(Player& player, const Game& game) {
	player.getAdBox().addAd(0, &game.getCountry().getRegionWeights(), 0, "Standard", 100, 0, 0, 2, 0, 1.0, 1, 0, 0,
	                        7, 0, 0, 0);
}

// A started campaign halfway through (day 15) on which the sure party, played by the computer, has
// an ad made and placed nowhere.
std::unique_ptr<Game> halfwayWithAMadeAd(std::unique_ptr<Game> game) {
	game = established(std::move(game));
	game->startCampaign();
	Player& player = *game->getPlayer(kSure);
	player.computer = 1;
	addAd(player, *game);
	player.getAdBox().finishAdProduction(0);
	game->setToday(game->getStartDate() + 15);
	return game;
}
} // namespace

TEST_F(GameFixture, OnlyComputerPartiesDecide) {
	auto game = build();
	game->startCampaign();
	game->getPlayer(1)->computer = 1;
	game->getPlayer(2)->computer = 1;
	seedRandom(3);
	game->runComputerPlayers();
	const Player& human = *game->getPlayer(0);
	EXPECT_TRUE(human.seatRanking.empty());
	EXPECT_EQ(human.getPresident().getActivity(), nullptr);
	EXPECT_EQ(human.getHQ().getNumSeatsBeingTargeted(0) + human.getHQ().getNumSeatsBeingTargeted(1), 0);
	for (int party : {1, 2}) {
		const Player& player = *game->getPlayer(party);
		// On the first day every computer party ranks every riding of the country.
		EXPECT_EQ(int(player.seatRanking.size()), kRegions * kRidings) << party;
		EXPECT_TRUE(game->isValidRegion(player.getPresident().getNextRegion())) << party;
	}
	EXPECT_EQ(boxes.count(), 0u) << boxes.boxes()[0].text;
}

TEST_F(GameFixture, SeatsAreTargetedByRankingOnTheFirstDayAndAfterEachPollWeekday) {
	struct Case {
		int pollWeekday;
		int targetingWeekday;
	};
	// 1 Sunday .. 7 Saturday; Saturday is followed by Sunday.
	const Case cases[] = {{7, 1}, {1, 2}, {4, 5}};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.pollWeekday = c.pollWeekday;
		auto game = established(build());
		game->startCampaign();
		Player& player = *game->getPlayer(kMiddling);
		player.computer = 1;
		double day = game->getStartDate() + 2;
		while (dayOfWeek(day) != c.targetingWeekday)
			day += 1;
		game->setToday(day - 1);
		game->aiTargetSeats(kMiddling);
		EXPECT_TRUE(player.seatRanking.empty()) << "no ranking on another day, poll weekday " << c.pollWeekday;
		game->setToday(day);
		game->aiTargetSeats(kMiddling);
		ASSERT_EQ(int(player.seatRanking.size()), kRegions * kRidings) << c.pollWeekday;
	}

	// Established 3: the first nine of the ranking are targeted, the first six get foot-soldier help,
	// and the day's help step leaves help on the first five only.
	auto game = (setup = makeSetup(scenario), established(build()));
	game->startCampaign();
	Player& player = *game->getPlayer(kMiddling);
	ASSERT_EQ(player.getPresident().getHowEstablished(), 3);
	game->aiTargetSeats(kMiddling);
	const HQ& hq = player.getHQ();
	std::map<int, bool> targeted, helped;
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			const int rank = rankOf(player, game->getCountry().getElectorate(region).getRidingName(riding));
			targeted[rank] = hq.isTargeting(region, riding);
			helped[rank] = hq.isHelpingFootSoldiers(region, riding);
		}
	for (int rank = 0; rank < kRegions * kRidings; ++rank) {
		EXPECT_EQ(targeted[rank], rank < 9) << rank;
		EXPECT_EQ(helped[rank], rank < 6) << rank;
	}
	game->aiFootSoldierHelp(kMiddling);
	for (int region = 0; region < kRegions; ++region)
		for (int riding = 0; riding < kRidings; ++riding) {
			const int rank = rankOf(player, game->getCountry().getElectorate(region).getRidingName(riding));
			EXPECT_EQ(hq.isHelpingFootSoldiers(region, riding), rank < 5) << rank;
			EXPECT_EQ(hq.isTargeting(region, riding), rank < 9) << rank;
		}
}

// Two ridings may share a name (one across regions, one within a region); a riding ranks where its
// name first appears in the ranking, so each pair is targeted and helped alike. Worked out from the
// ridings' own entries in the faster form, by name in the literal one: both must agree.
TEST_F(GameFixture, RidingsSharingANameRankWhereTheNameFirstAppearsInBothForms) {
	const std::pair<std::string, std::string> renamed[] = {{"Region 2 riding 3", "Region 0 riding 0"},
	                                                       {"Region 1 riding 2", "Region 1 riding 0"}};
	std::vector<std::string> seen[2];
	for (const bool literal : {false, true}) {
		const LiteralFormsScope forms(literal);
		setup = makeSetup(scenario);
		for (std::string& line : setup.ridingsData)
			for (const auto& [from, to] : renamed)
				if (line == from) line = to;
		auto game = established(build());
		game->startCampaign();
		Player& player = *game->getPlayer(kMiddling);
		player.computer = 1;
		seedRandom(5);
		game->aiTargetSeats(kMiddling);
		game->aiFootSoldierHelp(kMiddling);
		ASSERT_EQ(int(player.seatRanking.size()), kRegions * kRidings) << literal;
		const HQ& hq = player.getHQ();
		std::vector<std::string>& flags = seen[literal];
		for (int region = 0; region < kRegions; ++region)
			for (int riding = 0; riding < kRidings; ++riding) {
				const std::string& name = game->getCountry().getElectorate(region).getRidingName(riding);
				const int rank = rankOf(player, name);
				EXPECT_EQ(hq.isTargeting(region, riding), rank < 9) << name << " " << literal;
				EXPECT_EQ(hq.isHelpingFootSoldiers(region, riding), rank < 5) << name << " " << literal;
				flags.push_back(name + (hq.isTargeting(region, riding) ? " targeted" : "") +
				                (hq.isHelpingFootSoldiers(region, riding) ? " helped" : ""));
			}
		// The shared names' pairs: region 2's last riding with region 0's first, and region 1's
		// third with its first.
		EXPECT_EQ(flags[2 * kRidings + 3], flags[0]) << literal;
		EXPECT_EQ(flags[kRidings + 2], flags[kRidings]) << literal;
		// A shared name's second entry lies past a line its first entry is within, so ranking a riding
		// by its own entry would show.
		bool straddles = false;
		for (const auto& pair : renamed) {
			const auto& ranking = player.seatRanking;
			const auto firstEntry = std::find(ranking.begin(), ranking.end(), pair.second);
			const auto secondEntry = std::find(firstEntry + 1, ranking.end(), pair.second);
			ASSERT_NE(secondEntry, ranking.end()) << pair.second;
			const int a = int(firstEntry - ranking.begin()), b = int(secondEntry - ranking.begin());
			straddles = straddles || (a < 9 && b >= 9) || (a < 5 && b >= 5);
		}
		EXPECT_TRUE(straddles) << literal;
		for (const std::string& line : player.seatRanking)
			flags.push_back(line);
	}
	EXPECT_EQ(seen[0], seen[1]);
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(GameFixture, TheSeatRankingPutsTheClosestContestedRacesFirst) {
	auto game = build();
	game->startCampaign();
	Player& player = *game->getPlayer(kSure);
	player.computer = 1;
	// With relations 100 every contested riding gets its extra point, so the keys are known.
	for (int other = 0; other < game->getNumPlayers(); ++other)
		player.setRelations(other, 100);
	player.setCoalitionPartner(kWeak, 1);
	LineList ranking;
	game->buildSeatRanking(kSure, ranking, -1);
	ASSERT_EQ(int(ranking.size()), kRegions * kRidings);
	std::vector<int> keys;
	for (const std::string& name : ranking) {
		int key = -1;
		for (int region = 0; region < kRegions; ++region) {
			const Electorate& electorate = game->getCountry().getElectorate(region);
			for (int riding = 0; riding < kRidings; ++riding) {
				if (electorate.getRidingName(riding) != name) continue;
				const int rival = electorate.getBestOtherParty(kSure, riding, 3);
				key = electorate.isPartyRunningInRiding("Party 3", riding)
				          ? electorate.getRidingMargin(kSure, riding, 3) + 1 + (rival == kWeak ? 4 : 0)
				          : 1000;
			}
		}
		keys.push_back(key);
	}
	EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
	EXPECT_GT(std::count(keys.begin(), keys.end(), 1000), 0) << "the fixture has a riding the party leaves alone";
	EXPECT_EQ(keys.back(), 1000);

	LineList regionOnly;
	game->buildSeatRanking(kSure, regionOnly, 1);
	ASSERT_EQ(int(regionOnly.size()), kRidings);
	for (const std::string& name : regionOnly)
		EXPECT_EQ(name.rfind("Region 1 ", 0), 0u) << name;
}

TEST_F(GameFixture, InitialTargetsTakeTheBestRegionsToAMajorityAndEveryRegionLed) {
	auto game = build();
	game->startCampaign();
	// Twelve seats of four per region: a majority of seven needs the two best regions; the third is
	// taken only where the party leads.
	ASSERT_EQ(game->getCountry().getMajority(), 7);
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		const Player& player = *game->getPlayer(party);
		std::vector<int> order{0, 1, 2};
		std::vector<int> margins;
		for (int region = 0; region < kRegions; ++region)
			margins.push_back(player.getOwnPoll().getRegionMargin(party, region));
		std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return margins[a] > margins[b]; });
		const ElectoralStrategy& strategy = player.getStrategy();
		EXPECT_EQ(strategy.isRegionTargeted(order[0]), 1) << party;
		EXPECT_EQ(strategy.isRegionTargeted(order[1]), 1) << party;
		EXPECT_EQ(strategy.isRegionTargeted(order[2]), margins[order[2]] > 0 ? 1 : 0) << party;
	}
}

TEST_F(GameFixture, SpinGoesToTheStoryThatServesTheParty) {
	struct Case {
		const char* name;
		int relations;
		int committedBefore;
		bool noCP;
		std::array<int, 3> expected;
	};
	// Stories: a prominent one about party 0, a scandal about party 2 itself, a prominent one about
	// party 1. Established 5, each point raises the chance by 25 from 50 up to 100.
	const Case cases[] = {
	    {"friendly toward everyone: only its own scandal", 80, 0, false, {0, 3, 0}},
	    {"the chance is already certain", 80, 3, false, {0, 3, 0}},
	    {"one point already put in", 80, 1, false, {0, 3, 0}},
	    {"no CP left", 80, 0, true, {0, 0, 0}},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		auto game = established(build());
		Player& player = *game->getPlayer(kSure);
		player.computer = 1;
		player.getHQ().cpCapacity = 10;
		for (int other : {0, 1})
			player.setRelations(other, c.relations);
		NewsBox& box = game->getNewsBox();
		ASSERT_EQ(box.getNumStories(), 0);
		box.addStory(0, 5, 9, 0, "About party 0", NewsStory::Ordinary);
		box.addStory(kSure, 1, 5, -1, "Scandal", NewsStory::ScandalStory);
		box.addStory(1, 6, 9, 0, "About party 1", NewsStory::Ordinary);
		player.getSpinCPArray().setValue(1, c.committedBefore);
		if (c.noCP) player.getHQ().cpUsed = 10;
		game->aiSpin(kSure);
		for (int story = 0; story < 3; ++story)
			EXPECT_EQ(player.getSpinCPArray().getValue(story), std::max(c.expected[story], story == 1 ? c.committedBefore : 0))
			    << c.name << ", story " << story;
	}
}

TEST_F(GameFixture, TheLeadersActivityIsChargedTwiceAndRestIsChosenByEnergy) {
	auto game = established(build());
	game->startCampaign();
	Player& player = *game->getPlayer(kSure);
	player.computer = 1;
	President& leader = player.getPresident();
	HQ& hq = player.getHQ();
	hq.cpCapacity = 20;
	// The templates' CP; the computer party pays it when choosing and again when scheduling.
	const std::map<std::string, int> templateCP = {
	    {"Barnstorming", 1}, {"Policy Speech", 3}, {"Party Fundraiser", 3}, {"Issue Knowledge", 1}, {"Debate Prep", 1}};
	std::map<std::string, int> chosen;
	for (int seed = 1; seed <= 60; ++seed) {
		seedRandom(seed);
		leader.clearActivity();
		for (int region = 0; region < kRegions; ++region)
			for (int riding = 0; riding < kRidings; ++riding)
				if (leader.isRidingVisitPlanned(region, riding)) leader.toggleRidingVisit(region, riding);
		// Every other day a rally is planned already; it stays and counts toward the three.
		const int region = leader.getCurrentRegion();
		const std::vector<bool> running = game->getCountry().getElectorate(region).getRidingsRunning(leader.getPartyName());
		const int kept = static_cast<int>(std::find(running.begin(), running.end(), true) - running.begin());
		if (seed % 2 == 0) leader.toggleRidingVisit(region, kept);
		hq.cpUsed = 0;
		leader.setEnergy(100);
		game->aiChooseActivity(kSure);
		const Activity* activity = leader.getActivity();
		if (!activity) {
			EXPECT_EQ(hq.cpUsed, 0);
			continue;
		}
		++chosen[activity->name];
		ASSERT_EQ(templateCP.count(activity->name), 1u) << activity->name;
		EXPECT_EQ(hq.cpUsed, 2 * templateCP.at(activity->name)) << activity->name;
		if (activity->name == "Policy Speech") {
			EXPECT_GE(activity->focus, 4);
			EXPECT_TRUE(player.getPolicySpeeches().isSpeechAvailable(activity->focus));
		}
		if (activity->name == "Barnstorming") {
			int planned = 0;
			if (seed % 2 == 0) { EXPECT_TRUE(leader.isRidingVisitPlanned(region, kept)); }
			const Electorate& electorate = game->getCountry().getElectorate(region);
			for (int riding = 0; riding < kRidings; ++riding)
				if (leader.isRidingVisitPlanned(region, riding)) {
					++planned;
					EXPECT_TRUE(electorate.isPartyRunningInRiding(leader.getPartyName(), riding));
				}
			EXPECT_EQ(planned, std::min(3, electorate.getNumRidingsRunning(leader.getPartyName())));
		}
	}
	EXPECT_GT(chosen["Barnstorming"], 0);
	EXPECT_GT(chosen["Debate Prep"] + chosen["Issue Knowledge"], 0);

	// A tired leader rests four days in five, a fresh one one day in five.
	for (const auto& [energy, rests] : std::vector<std::pair<int, int>>{{40, 800}, {100, 200}}) {
		int rested = 0;
		seedRandom(11);
		for (int day = 0; day < 1000; ++day) {
			hq.cpUsed = 0;
			leader.setEnergy(energy);
			leader.clearActivity();
			game->aiChooseActivity(kSure);
			rested += leader.getActivity() ? 0 : 1;
		}
		EXPECT_NEAR(rested, rests, 50) << "energy " << energy;
	}
	hq.cpUsed = hq.cpCapacity;
	leader.clearActivity();
	game->aiChooseActivity(kSure);
	EXPECT_EQ(leader.getActivity(), nullptr) << "no CP left";
}

TEST_F(GameFixture, AMoneyPaceKeepsSpendingInStepWithTheAdvertisingPeriod) {
	struct Case {
		int adBanDays;
		int dayOfCampaign;
		int funds;
		bool runningAd;
		float slack;
		int pace;
	};
	// A 30-day campaign; the leader started with 1000.
	const Case cases[] = {
	    {-1, 0, 1000, false, 0, 1}, {-1, 0, 900, false, 0, -1}, {-1, 0, 900, false, 0.15f, 1},
	    {-1, 15, 500, false, 0, 1}, {-1, 15, 499, false, 0, -1}, {-1, 15, 500, true, 0, 1},
	    {-1, 15, 499, true, 0, -1}, {10, 10, 500, false, 0, 1},  {10, 10, 400, false, 0, -1},
	    {30, 0, 0, false, 0, 1},
	};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.adBanDays = c.adBanDays;
		auto game = build();
		game->setToday(game->getStartDate() + c.dayOfCampaign);
		President& leader = game->getPlayer(0)->getPresident();
		leader.setStartFunds(1000);
		leader.setFunds(c.funds);
		// A running ad's daily cost counts as spent already.
		if (c.runningAd) {
			AdBox& ads = game->getPlayer(0)->getAdBox();
			addAd(*game->getPlayer(0), *game);
			ads.finishAdProduction(0);
			ads.setAdRunningIn(0, 0, 1);
			ASSERT_GT(ads.getAdDailyCost(0), 0);
			leader.setFunds(c.funds + ads.getAdDailyCost(0));
		}
		EXPECT_EQ(game->getMoneyPace(0, c.slack), c.pace)
		    << "ban " << c.adBanDays << ", day " << c.dayOfCampaign << ", funds " << c.funds;
	}
}

TEST_F(GameFixture, IdleAdsAreDroppedDownToFour) {
	struct Case {
		int ads;
		int idle;
		int left;
	};
	const Case cases[] = {{6, 3, 4}, {4, 4, 4}, {6, 1, 5}, {7, 7, 4}};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		auto game = build();
		Player& player = *game->getPlayer(0);
		AdBox& ads = player.getAdBox();
		for (int ad = 0; ad < c.ads; ++ad) {
			addAd(player, *game);
			ads.finishAdProduction(ad);
			ads.setAdFocus(ad, ad);
			// The idle ads are the first ones, so each deletion moves a later ad into the freed place.
			if (ad >= c.idle) ads.setAdRunningIn(ad, ad % kRegions, 1);
		}
		game->aiRemoveIdleAds(0);
		EXPECT_EQ(ads.getNumAds(), c.left) << c.ads << " ads, " << c.idle << " idle";
		int running = 0;
		for (int ad = 0; ad < ads.getNumAds(); ++ad)
			for (int region = 0; region < kRegions; ++region)
				running += ads.isAdRunningIn(ad, region) ? 1 : 0;
		EXPECT_EQ(running, c.ads - c.idle) << "every running ad is kept";
	}
}

TEST_F(GameFixture, AComputerAdIsMadeAtHighQualityOnAThemeTopicAndPlacedWhereThePartyStands) {
	auto game = established(build());
	game->startCampaign();
	Player& player = *game->getPlayer(kSure);
	player.computer = 1;
	President& leader = player.getPresident();
	leader.setFunds(100000);
	leader.setStartFunds(100000);
	Theme& theme = player.getTheme();
	for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
		theme.setIssueForSlot(5 + slot, slot);
		player.getResearch().addFinishedBreakthrough(5 + slot, -1);
	}
	theme.setWhoForSlot(kWeak, 1);
	seedRandom(4);
	game->aiMakeAd(kSure);
	AdBox& ads = player.getAdBox();
	ASSERT_EQ(ads.getNumAds(), 1);
	const int topic = ads.getAdFocus(0);
	EXPECT_TRUE(theme.isIssueInTheme(topic));
	EXPECT_EQ(ads.getAdTarget(0), theme.getWhoForIssue(topic));
	EXPECT_EQ(ads.getAdQuality(0), 2);
	EXPECT_EQ(ads.getAdMaxTurnsCanRun(0), 7);
	EXPECT_EQ(ads.getAdInsight(0), 1);
	EXPECT_EQ(player.getResearch().getNumInsightsAvailable(topic, -1), 0);
	game->aiMakeAd(kSure);
	EXPECT_EQ(ads.getNumAds(), 1) << "one ad in production at a time";

	ads.finishAdProduction(0);
	// Halfway through the campaign half the money may be gone.
	game->setToday(game->getStartDate() + 15);
	game->aiPlaceAds(kSure);
	for (int region = 0; region < kRegions; ++region)
		EXPECT_EQ(ads.isAdRunningIn(0, region), game->getRegionWeight(region, kSure, 0) > 0) << region;
	// A party spending ahead of its time runs its ads nowhere.
	leader.setFunds(0);
	game->aiPlaceAds(kSure);
	for (int region = 0; region < kRegions; ++region)
		EXPECT_FALSE(ads.isAdRunningIn(0, region) && ads.getAdStopCountdown(0, region) == 0) << region;
	game->aiMakeAd(kSure);
	EXPECT_EQ(ads.getNumAds(), 1) << "no new ad without the money pace";
	ads.setAdHalted(0, 1);
	game->aiPlaceAds(kSure);
	EXPECT_EQ(ads.getNumAds(), 0) << "a halted ad is dropped";
}

// Placing an ad region by region adds to its daily cost, which the money pace counts as spent: with
// money for the first region's media group and one unit less than that, the ad runs in that group
// and nowhere after.
TEST_F(GameFixture, AnAdIsPlacedOnlyWhileItsGrowingCostKeepsTheMoneyPace) {
	for (bool literal : {false, true}) {
		const LiteralFormsScope forms(literal);
		setup = makeSetup(scenario);
		auto game = halfwayWithAMadeAd(build());
		Player& player = *game->getPlayer(kSure);
		AdBox& ads = player.getAdBox();
		int first = -1;
		int weighted = 0;
		for (int region = 0; region < kRegions; ++region)
			if (game->getRegionWeight(region, kSure, 0) > 0) {
				first = first < 0 ? region : first;
				++weighted;
			}
		ASSERT_GE(first, 0);
		// What running in the first group costs a day, priced by running the ad there for a moment.
		std::vector<bool> group(kRegions, false);
		const Country& country = game->getCountry();
		for (const std::string& name : game->getMediaGroupRegions(country.getRegionName(first))) {
			const int member = country.getRegionNumber(name, "test");
			ASSERT_GE(member, 0) << name;
			group[static_cast<size_t>(member)] = true;
			ads.setAdRunningIn(0, member, 1);
		}
		const int cost = ads.getAdDailyCost(0);
		for (int region = 0; region < kRegions; ++region)
			ads.setAdRunningIn(0, region, 0);
		ASSERT_GT(cost, 0);
		ASSERT_GT(weighted, static_cast<int>(std::count(group.begin(), group.end(), true)))
		    << "a weighted region outside the first group";
		// Halfway through the campaign half the money may be gone.
		President& leader = player.getPresident();
		leader.setStartFunds(1000000);
		leader.setFunds(500000 + cost - 1);
		game->aiPlaceAds(kSure);
		for (int region = 0; region < kRegions; ++region)
			EXPECT_EQ(ads.isAdRunningIn(0, region), group[static_cast<size_t>(region)])
			    << "region " << region << (literal ? ", literal forms" : "");
		// With money for the ad in every weighted region but the last, the last is placed as well: the
		// cost counted is the ad's cost so far, not the sum of what it cost after each region.
		int last = -1;
		for (int region = 0; region < kRegions; ++region)
			if (game->getRegionWeight(region, kSure, 0) > 0) last = region;
		ASSERT_EQ(game->getMediaGroupRegions(country.getRegionName(last)).size(), 1u) << "a group of its own";
		for (int region = 0; region < kRegions; ++region)
			ads.setAdRunningIn(0, region, region != last && game->getRegionWeight(region, kSure, 0) > 0 ? 1 : 0);
		const int beforeLast = ads.getAdDailyCost(0);
		for (int region = 0; region < kRegions; ++region)
			ads.setAdRunningIn(0, region, 0);
		ASSERT_GT(beforeLast, cost) << "a cost that grows region by region";
		leader.setFunds(500000 + beforeLast);
		game->aiPlaceAds(kSure);
		for (int region = 0; region < kRegions; ++region)
			EXPECT_EQ(ads.isAdRunningIn(0, region), game->getRegionWeight(region, kSure, 0) > 0)
			    << "region " << region << " with money for all" << (literal ? ", literal forms" : "");
	}
}

// An ad placed group by group, with money for exactly the cost it reaches before its last group is
// placed, and one unit less: the cost counted after each group must be the ad's own, also where a
// group names a region twice (counted once) and where the last region's group was placed before.
TEST_F(GameFixture, AnAdPlacedAcrossMediaGroupsCountsEachRegionsCostOnce) {
	struct Case {
		LineList groups;
		// Where the ad runs when its last group is placed, and where it ends up one unit short.
		std::vector<int> beforeLast, whenShort;
	};
	const Case cases[] = {
	    {{"@group", "North", "Region 0", "Region 1", "@end group"}, {0, 1}, {2}},
	    {{"@group", "North", "Region 0", "Region 1", "Region 0", "@end group"}, {0, 1}, {2}},
	    {{"@group", "Ends", "Region 2", "Region 0", "@end group"}, {0, 1, 2}, {1}},
	};
	for (const Case& c : cases)
		for (bool literal : {false, true}) {
			const LiteralFormsScope forms(literal);
			setup = makeSetup(scenario);
			setup.mediaLinkedRegions = c.groups;
			auto game = halfwayWithAMadeAd(build());
			Player& player = *game->getPlayer(kSure);
			AdBox& ads = player.getAdBox();
			for (int region = 0; region < kRegions; ++region)
				ASSERT_GT(game->getRegionWeight(region, kSure, 0), 0) << region;
			const auto costIn = [&ads](const std::vector<int>& regions) {
				for (int region = 0; region < kRegions; ++region)
					ads.setAdRunningIn(0, region, 0);
				for (int region : regions)
					ads.setAdRunningIn(0, region, 1);
				const int cost = ads.getAdDailyCost(0);
				for (int region = 0; region < kRegions; ++region)
					ads.setAdRunningIn(0, region, 0);
				return cost;
			};
			const int beforeLast = costIn(c.beforeLast);
			const int everywhere = costIn({0, 1, 2});
			const int whenShort = costIn(c.whenShort);
			ASSERT_GT(everywhere, whenShort);
			const std::string label = c.groups[2] + " " + c.groups[3] + (literal ? ", literal forms" : "");
			// Halfway through the campaign half the money may be gone, and the cost counted so far.
			President& leader = player.getPresident();
			leader.setStartFunds(1000000);
			leader.setFunds(500000 + beforeLast);
			game->aiPlaceAds(kSure);
			EXPECT_EQ(ads.getAdDailyCost(0), everywhere) << label;
			for (int region = 0; region < kRegions; ++region)
				ads.setAdRunningIn(0, region, 0);
			leader.setFunds(500000 + beforeLast - 1);
			game->aiPlaceAds(kSure);
			EXPECT_EQ(ads.getAdDailyCost(0), whenShort) << label << ", one unit short";
		}
}

TEST_F(GameFixture, CrusadersAreStartedOnlyWhileTheyCanStillTour) {
	auto game = established(build());
	game->startCampaign();
	Player& player = *game->getPlayer(kSure);
	HQ& hq = player.getHQ();
	hq.cpCapacity = 10;
	seedRandom(8);
	game->setToday(game->getElectionDate() - 20);
	for (int day = 0; day < 500; ++day)
		game->aiCreateCrusader(kSure);
	EXPECT_FALSE(hq.crusaders.isCreatingCrusader()) << "twenty days before election day";
	game->setToday(game->getElectionDate() - 21);
	int tries = 0;
	for (; tries < 2000 && !hq.crusaders.isCreatingCrusader(); ++tries)
		game->aiCreateCrusader(kSure);
	ASSERT_TRUE(hq.crusaders.isCreatingCrusader()) << "twenty-one days before election day";
	EXPECT_EQ(hq.cpUsed, 1);
	hq.cpUsed = hq.cpCapacity;
	hq.crusaders.toggleCreateCrusader();
	for (int day = 0; day < 500; ++day)
		game->aiCreateCrusader(kSure);
	EXPECT_FALSE(hq.crusaders.isCreatingCrusader()) << "no CP left";
}

TEST_F(GameFixture, ResearchIsAScandalSearchOnlyAnEstablishedPartyBeginsInTime) {
	auto game = established(build());
	game->startCampaign();
	for (int seed = 1; seed <= 30; ++seed) {
		seedRandom(seed);
		game->aiResearch(kWeak);
		EXPECT_FALSE(game->getPlayer(kWeak)->getResearch().isResearching()) << "established 2 never researches";
	}
	Player& player = *game->getPlayer(kSure);
	Research& research = player.getResearch();
	HQ& hq = player.getHQ();
	game->aiResearch(kSure);
	ASSERT_TRUE(research.isResearching()) << "established 5 always searches";
	EXPECT_LT(research.getIssueBeingResearched(), 4);
	EXPECT_NE(research.getWhoBeingResearched(), kSure);
	EXPECT_EQ(hq.cpUsed, 1);

	research.cancelResearch();
	research.removeBreakthroughAt(0);
	hq.cpUsed = 0;
	game->setToday(game->getElectionDate() - 1);
	game->aiResearch(kSure);
	EXPECT_FALSE(research.isResearching()) << "no time left to find anything";
	EXPECT_EQ(research.getNumBreakthroughs(), 0);
	EXPECT_EQ(hq.cpUsed, 0) << "the CP is given back";
}

TEST_F(GameFixture, TheEndorserCourtedIsTheContestedOneClosestToWinning) {
	auto game = build();
	EndorsersBox& box = game->getEndorsersBox();
	ASSERT_EQ(box.getNumEndorsers(), 4);
	auto points = [&](int party, int e, int n) { game->getPlayer(party)->getEndorserOffers().addPoints(e, n); };
	// Endorser 0: far ahead, nobody near. 1: behind by 20. 2: ahead by 5. 3: endorsed already.
	points(kSure, 0, 50);
	points(kWeak, 0, 20);
	points(kSure, 1, 10);
	points(kWeak, 1, 30);
	points(kSure, 2, 40);
	points(kMiddling, 2, 35);
	points(kWeak, 3, 45);
	box.setState(3, "endorsed", kWeak);
	for (int seed = 1; seed <= 8; ++seed) {
		seedRandom(seed);
		EXPECT_EQ(game->aiChooseEndorser(kSure), 2) << seed;
	}
	points(kSure, 1, 100);
	points(kSure, 2, 100);
	EXPECT_EQ(game->aiChooseEndorser(kSure), -1) << "nothing contested";
}

TEST_F(GameFixture, CoalitionOffersAreAnsweredAndWithdrawalsTakenNote) {
	auto game = build();
	game->startCampaign();
	const int parties = game->getNumPlayers();
	Player& chooser = *game->getPlayer(kSure);
	for (int other : {kWeak, kMiddling})
		chooser.setRelations(other, 100);
	std::vector<double> scores;
	game->getCoalitionScores(kSure, scores);
	const int best = scores[kMiddling] > scores[kWeak] ? kMiddling : kWeak;
	const int other = best == kMiddling ? kWeak : kMiddling;
	ASSERT_GE(scores[best], 0.25);
	game->getPlayer(kWeak)->setChangeInCoalition(kSure, 1);
	game->getPlayer(kMiddling)->setChangeInCoalition(kSure, 1);
	seedRandom(1);
	game->aiCoalitions(kSure);
	EXPECT_TRUE(chooser.isCoalitionPartner(best));
	EXPECT_TRUE(game->getPlayer(best)->isCoalitionPartner(kSure));
	EXPECT_EQ(game->getPlayer(best)->getCoalitionNews(kSure), 1);
	EXPECT_FALSE(chooser.isCoalitionPartner(other));
	EXPECT_EQ(game->getPlayer(other)->getCoalitionNews(kSure), 2);
	EXPECT_FALSE(game->getPlayer(kWeak)->isMakingCoalitionOffer(parties));
	EXPECT_FALSE(game->getPlayer(kMiddling)->isMakingCoalitionOffer(parties));

	game->getPlayer(best)->setChangeInCoalition(kSure, -1);
	game->aiCoalitions(kSure);
	EXPECT_FALSE(chooser.isCoalitionPartner(best));
	EXPECT_FALSE(game->getPlayer(best)->isCoalitionPartner(kSure));
	EXPECT_EQ(game->getPlayer(best)->getCoalitionNews(kSure), 3);
	EXPECT_EQ(game->getPlayer(best)->getChangeInCoalition(kSure), 0);
}

TEST_F(GameFixture, FoundScandalsAreLeakedAndReleasedTheSameDay) {
	auto game = build();
	Player& player = *game->getPlayer(kSure);
	Research& research = player.getResearch();
	research.addFinishedBreakthrough(1, kWeak);
	research.addFinishedBreakthrough(6, -1);
	research.startResearch(2, kMiddling);
	game->aiLeakScandals(kSure);
	EXPECT_EQ(research.isUsed(0), 1);
	EXPECT_EQ(research.getUseValue(0), 0);
	EXPECT_EQ(research.isUsed(1), 0) << "an insight is no scandal";
	EXPECT_TRUE(research.isResearching()) << "the running search goes on";
	game->aiLeakScandals(kSure);
	EXPECT_EQ(research.isUsed(0), 1) << "a leaked scandal stays leaked";
	game->releaseScandals();
	EXPECT_EQ(research.getNumBreakthroughs(), 2);
	EXPECT_EQ(game->getNewsBox().getStoryType(game->getNewsBox().getNumStories() - 1), NewsStory::ScandalStory);
}

TEST_F(GameFixture, APartyIsFoundByItsExactName) {
	auto game = build();
	EXPECT_EQ(game->getPlayerByPartyName("Party 1"), 1);
	EXPECT_EQ(game->getPlayerByPartyName("Party 3"), 2);
	EXPECT_EQ(game->getPlayerByPartyName("party 1"), -1);
	EXPECT_EQ(game->getPlayerByPartyName("Party 2"), -1) << "sitting this game out";
}

TEST_F(GameFixture, CloseRidingsAreCountedByEachRidingsMargin) {
	auto game = build();
	game->startCampaign();
	// Parties 0 and 1 level in one riding, 0.4 points apart in another.
	Electorate& first = game->getCountry().getElectorate(0);
	for (int riding : {0, 1}) {
		RidingRecord record = first.getRidingRecord(riding);
		record[2] = record[0] + (riding == 1 ? 4 : 0);
		record[3] = record[1];
		first.setRidingRecord(riding, record);
	}
	int close = 0;
	for (int region = 0; region < kRegions; ++region)
		for (int party = 0; party < 3; ++party) {
			const Electorate& electorate = game->getCountry().getElectorate(region);
			int expected = 0;
			for (int riding = 0; riding < kRidings; ++riding)
				expected += electorate.getRidingMargin(party, riding, 3) < 5 ? 1 : 0;
			EXPECT_EQ(electorate.getNumCloseRidings(party, 3), expected) << region << ", " << party;
			close += expected;
		}
	EXPECT_GT(close, 0);
}

// Beyond the regions that make a majority, a party targets every region where its own poll has it
// ahead. Four seats a region and a majority of seven: the two best regions make eight seats, and the
// third counts only while the party leads there.
TEST_F(GameFixture, ARegionLedIsTargetedEvenWithAMajorityInHand) {
	auto game = build();
	game->startCampaign();
	ASSERT_EQ(game->getCountry().getMajority(), 7);
	PollData& own = game->getPlayer(0)->getOwnPoll();
	auto setRegion = [&](int region, int first, int second) {
		RidingRecord row{};
		row[riding_record::decided(0)] = first;
		row[riding_record::decided(1)] = second;
		row[riding_record::decided(2)] = 100;
		row[riding_record::kUndecided] = 1000 - first - second - 100;
		own.setRegionRow(region, row);
	};
	setRegion(0, 600, 200);
	setRegion(1, 500, 250);
	setRegion(2, 400, 300);
	game->setInitialTargets(0);
	const ElectoralStrategy& strategy = game->getPlayer(0)->getStrategy();
	for (int region = 0; region < kRegions; ++region)
		EXPECT_EQ(strategy.isRegionTargeted(region), 1) << region;

	setRegion(2, 300, 400);
	game->setInitialTargets(0);
	EXPECT_EQ(strategy.isRegionTargeted(0), 1);
	EXPECT_EQ(strategy.isRegionTargeted(1), 1);
	EXPECT_EQ(strategy.isRegionTargeted(2), 0) << "trailing, and the majority is in hand";
}
