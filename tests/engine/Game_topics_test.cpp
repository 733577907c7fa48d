/*
 * Builds small fixture games and checks three lookups that depend only on the scenario: topic
 * names and numbers, the days on which ads are banned, and the regions that share media. Settings
 * are read from the fixture's setup when build() runs, so a test changes setup first and builds a
 * new game for each variant. Error boxes are captured by the fixture, and their count separates a
 * quiet answer from a reported one.
 */
#include "tests/engine/Test_game.h"

using namespace test_game;

TEST_F(GameFixture, TopicNamesAndNumbersGoBothWays) {
	auto game = build();
	struct Case {
		int topic;
		std::string name;
	} cases[] = {{-1, "Random"}, {0, "Leadership"}, {1, "Integrity"}, {2, "Experience"}, {3, "Issue Familiarity"},
	             {4, "Issue 0"}, {21, "Issue 17"}};
	for (const Case& c : cases) {
		EXPECT_EQ(game->getIssueName(c.topic), c.name);
		if (c.topic >= 0) {
			EXPECT_EQ(game->getIssueNumber(c.name), c.topic);
		}
	}
	EXPECT_EQ(game->getPlatformIssueName(-1), "General");
	// Platform issues start after the first four topics, so platform issue n is topic n + 4: 0 is
	// topic 4 and 17 is topic 21, the last name in the table.
	EXPECT_EQ(game->getPlatformIssueName(0), game->getIssueName(4));
	EXPECT_EQ(game->getPlatformIssueName(17), "Issue 17");
	EXPECT_EQ(boxes.count(), 0u);

	// The comparison is exact; an unknown name is reported and reads as topic 0.
	EXPECT_EQ(game->getIssueNumber("experience"), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "issue name not found in Game::getIssueNumber (experience)");
	EXPECT_EQ(boxes.boxes()[0].title, "error");

	// Outside the name table: reported, no name.
	boxes.clear();
	EXPECT_EQ(game->getIssueName(22), "");
	EXPECT_EQ(game->getPlatformIssueName(18), "");
	EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(GameFixture, TheAdBanFollowsTheScenarioSetting) {
	// A 30-day campaign: days 0..29, election day 30, the count on day 31.
	constexpr int kNever = 100;
	// A ban of 3 days starts on day 30 - 3 = 27, and 0 starts it on election day itself. The
	// negative settings are special: -1 never bans, -2 bans from day 0, yet both still report the
	// full 30 days before the ban.
	struct Case {
		int adBanDays;
		int daysBeforeBan;
		int firstDayWithoutAds;
		int banStartDay;
	} cases[] = {{-1, 30, kNever, kNever}, {-2, 30, 0, 0}, {0, 30, 30, 30}, {3, 27, 27, 27}};
	for (const Case& c : cases) {
		setup = makeSetup(scenario);
		setup.adBanDays = c.adBanDays;
		auto game = build();
		EXPECT_EQ(game->getCampaignLength(), 30);
		EXPECT_EQ(game->getDaysLeftBeforeAdBan(), c.daysBeforeBan) << c.adBanDays;
		EXPECT_EQ(game->getCampaignDaysBeforeAdBan(), c.daysBeforeBan) << c.adBanDays;
		for (int day = 0; day <= 31; ++day) {
			// The half day shows that a time within the day does not shift the day counts.
			game->setToday(game->getStartDate() + day + 0.5);
			EXPECT_EQ(game->getDaysLeft(), 30 - day);
			EXPECT_EQ(game->areAdsAllowed(), day < c.firstDayWithoutAds) << c.adBanDays << " day " << day;
			EXPECT_EQ(game->isAdBanStartingToday(), day == c.banStartDay) << c.adBanDays << " day " << day;
		}
	}
	EXPECT_EQ(Game::getAdBanStartDate(encodeDate(2026, 10, 1), 3), encodeDate(2026, 9, 28));
}

TEST_F(GameFixture, RegionsSharingMediaFormAGroup) {
	auto game = build();
	EXPECT_EQ(game->getMediaGroupRegions("Region 1"), LineList{"Region 1"}) << "no media file: every region alone";
	EXPECT_EQ(game->getMediaGroupName("Region 1"), "Region 1");

	setup = makeSetup(scenario);
	setup.mediaLinkedRegions = {"@group", "North", "Region 0", "Region 1", "@end group",
	                            "@group", "Region 2", "Region 2", "@end group",
	                            // Malformed: a region line with no group above it stands alone.
	                            "Stray"};
	game = build();
	EXPECT_EQ(game->getMediaGroupRegions("region 1"), (LineList{"Region 0", "Region 1"})) << "case ignored";
	EXPECT_EQ(game->getMediaGroupName("REGION 0"), "North");
	EXPECT_EQ(game->getMediaGroupRegions("North"), (LineList{"Region 0", "Region 1"})) << "a group name finds its group";
	// The group's name line and its only region are the same text, so the region must be listed
	// once.
	EXPECT_EQ(game->getMediaGroupRegions("Region 2"), LineList{"Region 2"});
	EXPECT_EQ(game->getMediaGroupName("Region 2"), "Region 2");
	EXPECT_EQ(game->getMediaGroupRegions("Stray"), LineList{"Stray"});
	EXPECT_EQ(game->getMediaGroupName("Elsewhere"), "Elsewhere");
	EXPECT_EQ(boxes.count(), 0u);
}
