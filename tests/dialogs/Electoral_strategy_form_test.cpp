// The ad regions window on a running shipped-scenario game, opened from an ad's Where button: the
// ad switched on and off by region, by media group and everywhere, its turn limits, the free
// credits, and the refusals that leave the ad as it was.

#include "campaign/Ad_types.h"
#include "campaign/Player.h"
#include "dialogs/Advertising_form.h"
#include "dialogs/Electoral_strategy_form.h"
#include "foundation/Country.h"
#include "platform/core/Text_join.h"
#include "tests/dialogs/Campaign_fixture.h"

using namespace gui;

namespace {

class AdRegions : public CampaignDialogTest {
protected:
	void SetUp() override {
		CampaignDialogTest::SetUp();
		game = &startGame();
		player = &form->currentPlayer();
		own = game->getCurrentPlayerIndex();
		player->getPresident().changeFunds(100000);
	}

	AdBox& ads() { return player->getAdBox(); }
	int region(const char* name) const { return game->getCountry().getRegionNumber(name, "test"); }

	// A made ad of the scenario's type, about an issue of the party's own, strong enough to have
	// power everywhere.
	void addMadeAd(int type) {
		const AdTypes& types = game->getAdTypes();
		ads().addAd(own, &game->getCountry().getRegionWeights(), 8, types.getAdTypeName(type), 100, 2, 0, 2, type,
		            types.getCostToRunPerTurnCoefficient(type), types.getBasePower(type), types.getTurnsToStart(type),
		            types.getTurnsToCancel(type), types.getMaxTurnsCanRun(type), types.getDistribution(type), 0, 0);
		const int ad = ads().getNumAds() - 1;
		ads().setAdFocus(ad, 10);
		game->finishAd(own, ad, 0);
	}

	// Opens the advertising window, then the ad regions window of the first row's ad, and acts there.
	void openRegions(std::function<void(TelectoralStrategyForm&)> act) {
		answerWindow<TadvertisingForm>([this, act](TadvertisingForm& window) {
			answerWindow<TelectoralStrategyForm>([act](TelectoralStrategyForm& regions) {
				act(regions);
				press(regions, regions.at("doneImage"));
			});
			click(window, window.row("whereButton", 0));
			click(window, window.at("doneImage"));
		});
		showCommand<TadvertisingForm>();
	}

	static void selectLine(TelectoralStrategyForm& regions, int line) {
		regions.electoralStrategyRegionsListBox.sendClick(20, line * 11 + 5);
	}

	Game* game = nullptr;
	Player* player = nullptr;
	int own = 0;
};

// A region of a media group of three switches the ad on in all three, except in a region where it
// has had all its turns; that region, chosen itself, is refused with its name. Removing one
// region stops the whole group.
TEST_F(AdRegions, AGroupRunsTheAdWhereItHasTurnsLeft) {
	addMadeAd(1);
	const int westerhaven = region("Westerhaven");
	const int bramwick = region("Bramwick");
	const int tollmarsh = region("Tollmarsh");
	const int greyfell = region("Greyfell");
	const int most = ads().getAdMaxTurnsCanRun(0);
	ASSERT_GT(most, 0);
	for (int turn = 0; turn < most; ++turn)
		ads().incrementAdTurnsRunIn(0, bramwick);
	std::vector<std::string> lines;
	openRegions([&](TelectoralStrategyForm& regions) {
		selectLine(regions, westerhaven);
		press(regions, regions.at("addToAdImage0"));
		EXPECT_TRUE(ads().isAdRunningIn(0, westerhaven));
		EXPECT_TRUE(ads().isAdRunningIn(0, tollmarsh));
		EXPECT_FALSE(ads().isAdRunningIn(0, bramwick));
		EXPECT_FALSE(ads().isAdRunningIn(0, greyfell));
		// The selection does not outlive the command.
		EXPECT_EQ(regions.electoralStrategyRegionsListBox.selectedCount(), 0);
		answerMessage();
		selectLine(regions, bramwick);
		selectLine(regions, greyfell);
		press(regions, regions.at("addToAdImage0"));
		EXPECT_FALSE(ads().isAdRunningIn(0, bramwick));
		EXPECT_TRUE(ads().isAdRunningIn(0, greyfell));
		lines = regions.electoralStrategyRegionsListBox.items();
		savePicture(regions.snapshot(), "ad_regions_window");
		selectLine(regions, tollmarsh);
		press(regions, regions.at("removeFromAdImage0"));
		EXPECT_FALSE(ads().isAdRunningIn(0, westerhaven));
		EXPECT_TRUE(ads().isAdRunningIn(0, greyfell));
	});
	ASSERT_GT(int(lines.size()), bramwick);
	const std::string weight = std::to_string(game->getCountry().getRegionWeights().getValue(tollmarsh));
	// The name and its group pass the column's 31 characters: cut to 29 and "..".
	const std::string start = joinText({" ", std::string(3 - std::min<size_t>(3, weight.size()), ' '), weight, " ",
	                                    "Tollmarsh (Western Broadcasti.. "});
	EXPECT_EQ(lines[size_t(tollmarsh)].rfind(start + " Power: ", 0), 0u) << lines[size_t(tollmarsh)];
	EXPECT_NE(lines[size_t(tollmarsh)].find(", Running"), std::string::npos) << lines[size_t(tollmarsh)];
	EXPECT_NE(lines[size_t(bramwick)].find(", " + std::to_string(most) + "/" + std::to_string(most) + " turns"),
	          std::string::npos)
	    << lines[size_t(bramwick)];
	EXPECT_EQ(messages, std::vector<std::string>{"This ad has been run the maximum number of times for Bramwick, so "
	                                             "won't be run there."});
}

// Adding is refused, with the ad left as it was, while ads are banned, for a halted ad the leader
// cannot pay or that backfired, and without a region chosen: a halted ad stays halted.
TEST_F(AdRegions, ARefusedAddChangesNothing) {
	addMadeAd(1);
	const int westerhaven = region("Westerhaven");
	struct Case {
		const char* what;
		std::function<void()> arrange;
		bool select;
		const char* message;
	};
	const double start = game->getToday();
	const Case cases[] = {
	    {"no region", [] {}, false, "Select a region from the list first."},
	    {"no funds", [&] { player->getPresident().changeFunds(-player->getPresident().getFunds()); }, true,
	     "You don't have enough funds to run this ad."},
	    {"backfired", [&] { ads().setAdBackfired(0, 1); }, true, "This ad has backfired, and can't be run."},
	    {"banned", [&] { game->setToday(start + 1000); }, true,
	     "Government regulations do not allow ads to be run at this date in the campaign."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		player->getPresident().changeFunds(1000 - player->getPresident().getFunds());
		ads().setAdBackfired(0, 0);
		game->setToday(start);
		ads().setAdHalted(0, 1);
		c.arrange();
		messages.clear();
		openRegions([&](TelectoralStrategyForm& regions) {
			if (c.select) selectLine(regions, westerhaven);
			answerMessage();
			press(regions, regions.at("addToAdImage0"));
		});
		EXPECT_TRUE(ads().isAdHalted(0));
		EXPECT_FALSE(ads().isAdRunningIn(0, westerhaven));
		ASSERT_FALSE(messages.empty());
		EXPECT_EQ(messages[0], c.message);
	}
	game->setToday(start);
}

// Add All lifts a halt and says so; the free credits of the type run the ad free where it is added
// while the mode is on; Remove All stops it everywhere.
TEST_F(AdRegions, AddAllAndFreeCredits) {
	addMadeAd(0);
	const std::string type = ads().getAdTypeName(0);
	ASSERT_GT(ads().getAdCreditsLeft(type), 0);
	ads().setAdHalted(0, 1);
	const int regionCount = game->getCountry().getNumRegions();
	openRegions([&](TelectoralStrategyForm& regions) {
		EXPECT_FALSE(regions.at("freeCreditsImage").showHint);
		EXPECT_TRUE(regions.at("checkmarkImage").showHint);
		EXPECT_NE(regions.at("freeCreditsLabel").caption().find("Free Credits Available: "), std::string::npos);
		answerMessage();
		press(regions, regions.at("freeCreditsImage"));
		EXPECT_EQ(regions.getFreeCreditMode(), 1);
		EXPECT_FALSE(regions.at("checkmarkImage").showHint);
		answerMessage();
		press(regions, regions.at("addAllToAdImage"));
		EXPECT_FALSE(ads().isAdHalted(0));
		for (int r = 0; r < regionCount; ++r) {
			EXPECT_TRUE(ads().isAdOnFreeCreditsIn(0, r)) << r;
			EXPECT_NE(regions.electoralStrategyRegionsListBox.item(r).find("Starting (1) FREE"), std::string::npos)
			    << regions.electoralStrategyRegionsListBox.item(r);
		}
		EXPECT_EQ(ads().getAdDailyCost(0), 0);
		savePicture(regions.snapshot(), "ad_regions_window_free_credits");
		press(regions, regions.at("removeAllImage"));
		for (int r = 0; r < regionCount; ++r) {
			EXPECT_FALSE(ads().isAdOnFreeCreditsIn(0, r)) << r;
			EXPECT_EQ(ads().getAdStartCountdown(0, r), 0) << r;
		}
	});
	EXPECT_EQ(messages, (std::vector<std::string>{
	                        "Click the Add/Remove buttons to use free credits in those regions. Click this button again "
	                        "to return to regular mode.",
	                        "You have set this ad to run again, and it is no longer halted."}));
}

// A type that runs everywhere at once: only add and remove are offered, and add needs no region.
TEST_F(AdRegions, AnAdOfTheWholeCountry) {
	const AdTypes& types = game->getAdTypes();
	int national = -1;
	for (int t = 0; t < types.getNumAdTypes(); ++t)
		if (types.getDistribution(t) == 1) national = t;
	ASSERT_GE(national, 0);
	addMadeAd(national);
	openRegions([&](TelectoralStrategyForm& regions) {
		EXPECT_EQ(regions.getTitle(), "Select To Run Ad");
		EXPECT_TRUE(regions.at("addAllToAdImage").showHint);
		EXPECT_TRUE(regions.at("removeAllImage").showHint);
		EXPECT_EQ(regions.at("hintLabel").caption(),
		          "Click 'Add to Ad' to add all regions, 'Remove from Ad' to remove all regions. Press F1 for help.");
		press(regions, regions.at("addToAdImage0"));
		for (int r = 0; r < game->getCountry().getNumRegions(); ++r)
			EXPECT_TRUE(ads().isAdRunningIn(0, r)) << r;
		press(regions, regions.at("removeFromAdImage0"));
		for (int r = 0; r < game->getCountry().getNumRegions(); ++r)
			EXPECT_FALSE(ads().isAdRunningIn(0, r)) << r;
	});
	EXPECT_TRUE(messages.empty());
}

} // namespace
