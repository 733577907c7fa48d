// The advertising window on a running shipped-scenario game, opened from the main window: an ad
// made through the focus chooser, its budget and type, made at once on the first day or produced by
// the day, run where the ad regions window puts it, stopped and deleted; the refusals, and the
// insight an ad that is not made gives back.

#include "campaign/Ad_types.h"
#include "campaign/Player.h"
#include "dialogs/Advertising_form.h"
#include "dialogs/Dialog_pictures.h"
#include "dialogs/Electoral_strategy_form.h"
#include "dialogs/Select_focus_form.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "tests/dialogs/Campaign_fixture.h"

using namespace gui;

namespace {

const char* const kStopQuestion = "Are you sure you want to stop this ad production?";

class Advertising : public CampaignDialogTest {
protected:
	void SetUp() override {
		CampaignDialogTest::SetUp();
		game = &startGame();
		player = &form->currentPlayer();
		own = game->getCurrentPlayerIndex();
		rival = own == 0 ? 1 : 0;
	}

	AdBox& ads() { return player->getAdBox(); }
	const AdTypes& types() const { return game->getAdTypes(); }
	int funds() const { return player->getPresident().getFunds(); }
	std::string money(int amount) const { return game->getCurrencySymbol() + " " + formatThousands(amount); }

	// Opens the window from the main window's ads command, acts in it, and closes it.
	void openAds(std::function<void(TadvertisingForm&)> act) {
		answerWindow<TadvertisingForm>([act](TadvertisingForm& window) {
			act(window);
			click(window, window.at("doneImage"));
		});
		showCommand<TadvertisingForm>();
	}

	// A new ad about the topic and the party, chosen in the focus chooser; cancelled when asked.
	void makeAd(TadvertisingForm& window, int topic, int target, bool cancel = false) {
		answerWindow<TselectFocusForm>([topic, target, cancel](TselectFocusForm& chooser) {
			click(chooser, *chooser.topicShapes[size_t(topic)]);
			click(chooser, *chooser.partyShapes[size_t(target)]);
			click(chooser, cancel ? chooser.cancelButton : chooser.okButton);
		});
		click(window, window.at("newAdButton"));
	}

	bool summaryHas(const std::string& line) const {
		for (const std::string& message : player->turnSummary)
			if (message == line) return true;
		return false;
	}

	Game* game = nullptr;
	Player* player = nullptr;
	int own = 0;
	int rival = 1;
};

// On the first day an attack ad is made through the chooser at high quality; the budget button
// walks the qualities, the type button moves to the next type and shows its blurb, and Create Now
// makes it at once against the type's first-day allowance, paid from the leader's funds.
TEST_F(Advertising, AFirstDayAdIsMadeAtOnce) {
	player->getPresident().changeFunds(100000);
	const int before = funds();
	struct Figures {
		std::string budget, chance;
	};
	std::vector<Figures> qualities;
	openAds([&](TadvertisingForm& window) {
		EXPECT_FALSE(window.at("newAdButton").showHint);
		for (const char* hidden : {"adUpButton", "adDownButton", "viewAdsShape", "changeBudgetButton",
		                           "createNowButton", "whereButton0", "deleteButton0"})
			EXPECT_TRUE(window.at(hidden).showHint) << hidden;

		makeAd(window, 6, rival);
		ASSERT_EQ(ads().getNumAds(), 1);
		EXPECT_EQ(ads().getAdFocus(0), 6);
		EXPECT_EQ(ads().getAdTarget(0), rival);
		EXPECT_EQ(ads().getAdQuality(0), 2);
		EXPECT_EQ(window.getInfoSelection(), TadvertisingForm::kTypeBlurb);
		EXPECT_EQ(window.at("newIssuePersonLabel").caption(),
		          "Education / Attacking Penrose, +" + std::to_string(types().getAttackPowerBonus(0)) +
		              " Power (Attack), Backfire " + std::to_string(types().getAttackBackfireChance(0)) + "%");
		EXPECT_EQ(window.at("numAdsCanCreateNowLabel").caption(), "Number of this type of ad can create now: 1");
		EXPECT_EQ(window.at("daysToMakeLabel0").caption(), "");
		EXPECT_EQ(window.at("adProducingTypeLabel").caption(), types().getAdTypeName(0));
		EXPECT_FALSE(window.at("createNowButton").showHint);
		EXPECT_FALSE(window.at("changeAdTypeButton").showHint);
		savePicture(window.backBuffer(), "advertising_window_new_ad");

		for (int i = 0; i < 3; ++i) {
			click(window, window.at("changeBudgetButton"));
			qualities.push_back({window.at("productionBudgetLabel0").caption(),
			                     window.at("chanceSuccessfulLabel").caption()});
		}

		click(window, window.at("changeAdTypeButton"));
		EXPECT_EQ(ads().getAdTypeName(0), types().getAdTypeName(1));
		EXPECT_EQ(ads().getAdTypeNum(0), 1);
		EXPECT_EQ(ads().getAdProductionBudget(0), types().getProductionBudget(1, 2));
		EXPECT_EQ(window.at("numAdsCanCreateNowLabel").caption(), "Number of this type of ad can create now: 2");
		EXPECT_EQ(window.at("adBlurbLabel").caption(), types().getBlurb(1));

		click(window, window.at("createNowButton"));
		EXPECT_FALSE(ads().isMakingAd());
		EXPECT_EQ(window.getInfoSelection(), TadvertisingForm::kNoInfo);
		EXPECT_EQ(window.row("intensityLabel", 0).caption(), "Successful");
		EXPECT_EQ(window.row("powerLabel", 0).caption(), "Ave. Power: ---");
		EXPECT_EQ(window.row("broadcastBudgetLabel", 0).caption(), "Broadcast budget: " + money(0) + " / day");
		EXPECT_EQ(window.row("issuePersonLabel", 0).caption(),
		          "Education / Attacking Penrose - " + types().getAdTypeName(1));
		EXPECT_FALSE(window.row("whereButton", 0).showHint);
		// The row's ad icon is drawn with its white keyed out, over the window's background.
		const Bitmap icon = makeAdIconPicture();
		const Placeholder& place = window.row("adImage", 0);
		int wrong = 0;
		for (int y = 0; y < icon.height(); ++y)
			for (int x = 0; x < icon.width(); ++x) {
				const Colour shown = window.backBuffer().pixel(place.left + x, place.top + y);
				wrong += icon.pixel(x, y) == kWhite ? shown == kWhite : shown != icon.pixel(x, y);
			}
		EXPECT_EQ(wrong, 0);

		// A second ad of that type: one of the two first-day ads is left.
		makeAd(window, 9, own);
		click(window, window.at("changeAdTypeButton"));
		EXPECT_EQ(window.at("numAdsCanCreateNowLabel").caption(), "Number of this type of ad can create now: 1");
		EXPECT_EQ(window.at("newIssuePersonLabel").caption(), "Defence / Whitcombe");

		click(window, window.row("adInfoButton", 0));
		EXPECT_EQ(window.at("adInfoProductionCostLabel").caption(),
		          "Production cost: " + money(types().getProductionBudget(1, 2)));
		EXPECT_EQ(window.at("adInfoPowerSelectedPerRunningCostLabel").caption(),
		          "Power Ratio (Power/" + game->getCurrencySymbol() + "/person): ---");
		EXPECT_EQ(window.at("numAdsCanCreateNowLabel").caption(), "");
		savePicture(window.backBuffer(), "advertising_window");
	});
	const auto quality = [&](int q) {
		return Figures{"Production budget: " + money(types().getProductionBudget(0, q)),
		               "Chance highly successful: " + std::to_string(types().getChanceHighlySuccessful(0, q, false)) +
		                   "%"};
	};
	ASSERT_EQ(qualities.size(), 3u);
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(qualities[size_t(i)].budget, quality(i % 3).budget) << i;
		EXPECT_EQ(qualities[size_t(i)].chance, quality(i % 3).chance) << i;
	}
	EXPECT_EQ(funds(), before - types().getProductionBudget(1, 2));
	EXPECT_EQ(player->getNumInitialImmediateAdCreditUses(types().getAdTypeName(1)), 1);
	EXPECT_TRUE(messages.empty());
}

// Create Now charges the production budget at once: a leader who cannot pay it is refused, and
// nothing changes.
TEST_F(Advertising, CreateNowWaitsForTheFunds) {
	openAds([&](TadvertisingForm& window) {
		makeAd(window, 5, own);
		player->getPresident().changeFunds(ads().getAdProductionBudget(0) - 1 - funds());
		answerMessage();
		click(window, window.at("createNowButton"));
		EXPECT_TRUE(ads().isMakingAd());
		EXPECT_EQ(funds(), ads().getAdProductionBudget(0) - 1);
		EXPECT_EQ(player->getNumInitialImmediateAdCreditUses(types().getAdTypeName(0)), 0);
		// With the money it is made.
		player->getPresident().changeFunds(1);
		click(window, window.at("createNowButton"));
		EXPECT_FALSE(ads().isMakingAd());
		EXPECT_EQ(funds(), 0);
	});
	EXPECT_EQ(messages, std::vector<std::string>{"You don't have enough funds to create this ad now."});
}

// An ad that is not made gives its insight back: when the chooser is cancelled after its bulb was
// lit, and when its production is stopped. The stop question tells whether the budget is lost.
TEST_F(Advertising, AnAdNotMadeGivesItsInsightBack) {
	Research& research = player->getResearch();
	research.addFinishedBreakthrough(6, -1);
	openAds([&](TadvertisingForm& window) {
		answerWindow<TselectFocusForm>([](TselectFocusForm& chooser) {
			click(chooser, *chooser.topicShapes[6]);
			click(chooser, *chooser.bulbs[6]);
			click(chooser, chooser.cancelButton);
		});
		answerMessage(); // use the bulb
		answerMessage(); // using it
		click(window, window.at("newAdButton"));
		EXPECT_EQ(ads().getNumAds(), 0);
		EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1);
		EXPECT_EQ(window.getInfoSelection(), TadvertisingForm::kNoInfo);

		answerWindow<TselectFocusForm>([](TselectFocusForm& chooser) {
			click(chooser, *chooser.topicShapes[6]);
			click(chooser, *chooser.bulbs[6]);
			click(chooser, chooser.okButton);
		});
		answerMessage();
		answerMessage();
		click(window, window.at("newAdButton"));
		ASSERT_TRUE(ads().isMakingAd());
		EXPECT_NE(ads().getAdInsight(0), 0);
		EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 0);
		answerMessage(kResultNo);
		click(window, window.at("newAdButton"));
		EXPECT_TRUE(ads().isMakingAd());
	});
	EXPECT_EQ(messages, (std::vector<std::string>{
	                        "Click on the lightbulb to use the insight for this issue.",
	                        "You are now using this insight for this ad.",
	                        "Click on the lightbulb to use the insight for this issue.",
	                        "You are now using this insight for this ad.",
	                        kStopQuestion + std::string(" (There is no cost to stop this ad production at this point.)")}));
	endDay();
	const int paid = funds();
	openAds([&](TadvertisingForm& window) {
		EXPECT_TRUE(window.at("createNowButton").showHint);
		EXPECT_TRUE(window.at("changeAdTypeButton").showHint);
		EXPECT_TRUE(window.at("changeBudgetButton").showHint);
		EXPECT_EQ(window.at("daysToMakeLabel0").caption(), "Days to make: " + std::to_string(ads().getAdDaysToMake(0)));
		answerMessage(kResultYes);
		click(window, window.at("newAdButton"));
		EXPECT_EQ(ads().getNumAds(), 0);
	});
	EXPECT_EQ(research.getNumInsightsAvailable(6, -1), 1);
	EXPECT_EQ(funds(), paid);
	EXPECT_EQ(messages,
	          std::vector<std::string>{kStopQuestion + std::string(" (You will lose the cost of making the ad.)")});
}

// The day produces the ad and charges its budget; the ad regions window runs it in a media group;
// the next day runs it there and charges it. A running ad that stops with a delay cannot be
// deleted until it has stopped.
TEST_F(Advertising, AnAdIsProducedRunAndDeleted) {
	player->getPresident().changeFunds(200000);
	openAds([&](TadvertisingForm& window) { makeAd(window, 8, own); });
	ASSERT_EQ(ads().getNumAds(), 1);
	const int budget = ads().getAdProductionBudget(0);
	endDay();
	EXPECT_TRUE(ads().isAdProductionPaid(0));
	EXPECT_TRUE(summaryHas("Started ad production, cost " + money(budget) + "."));
	for (int day = 0; day < 10 && ads().isMakingAd(); ++day)
		endDay();
	ASSERT_FALSE(ads().isMakingAd());
	EXPECT_TRUE(summaryHas("Ad completed on " + player->getPresident().getLastName() + "/" + game->getIssueName(8) + "."));

	const Country& country = game->getCountry();
	const int westerhaven = country.getRegionNumber("Westerhaven", "test");
	const int bramwick = country.getRegionNumber("Bramwick", "test");
	openAds([&](TadvertisingForm& window) {
		answerWindow<TelectoralStrategyForm>([&](TelectoralStrategyForm& regions) {
			EXPECT_EQ(regions.getTitle(), "Select Regions To Run Ad In");
			regions.electoralStrategyRegionsListBox.sendClick(20, westerhaven * 11 + 5);
			regions.addToAdImage0Click();
			EXPECT_NE(regions.electoralStrategyRegionsListBox.item(bramwick).find("Starting (1)"), std::string::npos)
			    << regions.electoralStrategyRegionsListBox.item(bramwick);
			press(regions, regions.at("doneImage"));
		});
		click(window, window.row("whereButton", 0));
		EXPECT_EQ(window.row("broadcastBudgetLabel", 0).caption(),
		          "Broadcast budget: " + money(ads().getAdDailyCost(0)) + " / day");
	});
	endDay();
	EXPECT_GT(ads().getAdDailyCost(0), 0);
	EXPECT_EQ(ads().getAdTurnsRunIn(0, bramwick), 0);
	endDay();
	EXPECT_EQ(ads().getAdTurnsRunIn(0, bramwick), 1);
	EXPECT_EQ(ads().getAdTurnsRunIn(0, westerhaven), 1);

	openAds([&](TadvertisingForm& window) {
		answerWindow<TelectoralStrategyForm>([](TelectoralStrategyForm& regions) {
			regions.removeAllImageClick();
			press(regions, regions.at("doneImage"));
		});
		click(window, window.row("whereButton", 0));
		answerMessage();
		click(window, window.row("deleteButton", 0));
		EXPECT_EQ(ads().getNumAds(), 1);
	});
	EXPECT_EQ(messages, std::vector<std::string>{"Ad running. Click 'Where', then click 'Remove All'. If necessary, "
	                                             "then wait number of turns until ad has stopped, as indicated."});
	endDay();
	// The running test looks at every region and no further.
	ErrorBoxCapture boxes;
	openAds([&](TadvertisingForm& window) {
		answerMessage(kResultYes);
		click(window, window.row("deleteButton", 0));
		EXPECT_EQ(ads().getNumAds(), 0);
		EXPECT_TRUE(window.row("whereButton", 0).showHint);
	});
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(messages, std::vector<std::string>{"Are you sure you want to delete this ad?"});
}

// The rows show four made ads at a time and never the ad in production; a party at its most ads
// is refused another.
TEST_F(Advertising, RowsPageByFourAndTheMaximumHolds) {
	auto addRadioAd = [&](int topic) {
		ads().addAd(own, &game->getCountry().getRegionWeights(), 0, types().getAdTypeName(1), 100, 2, 0, 2, 1, 1.0, 1,
		            0, 0, -1, 0, 0, 0);
		ads().setAdFocus(ads().getNumAds() - 1, topic);
	};
	// More ads than a party may make, as a saved game or an older rule may leave them.
	for (int i = 0; i < 5; ++i) {
		addRadioAd(10 + i);
		game->finishAd(own, i, 0);
	}
	addRadioAd(7);
	ASSERT_TRUE(ads().isMakingAd());
	ASSERT_GE(ads().getNumAds(), game->getMaxAdsPerPlayer());
	openAds([&](TadvertisingForm& window) {
		EXPECT_FALSE(window.at("adDownButton").showHint);
		EXPECT_TRUE(window.at("adUpButton").showHint);
		EXPECT_FALSE(window.at("viewAdsShape").showHint);
		EXPECT_FALSE(window.row("deleteButton", 3).showHint);
		click(window, window.at("adDownButton"));
		EXPECT_EQ(window.getFirstRow(), 4);
		EXPECT_EQ(window.row("issuePersonLabel", 0).caption().rfind(game->getIssueName(14), 0), 0u);
		// The ad in production is not a row.
		EXPECT_TRUE(window.row("whereButton", 1).showHint);
		EXPECT_EQ(window.row("issuePersonLabel", 1).caption(), "");
		EXPECT_FALSE(window.at("adUpButton").showHint);
		EXPECT_TRUE(window.at("adDownButton").showHint);
		answerMessage(kResultYes);
		click(window, window.at("newAdButton"));
		EXPECT_FALSE(ads().isMakingAd());
		answerMessage();
		click(window, window.at("newAdButton"));
		EXPECT_EQ(ads().getNumAds(), 5);
	});
	EXPECT_EQ(messages.back(), "Too many ads! Delete an add first.");
}

// The average power weighs each region where the ad runs by its population; weights that add up
// to nothing give no power rather than a division by zero.
TEST_F(Advertising, AveragePowerOverNoWeightIsZero) {
	ASSERT_TRUE(game->getCountry().hasRegionalCenters());
	ads().addAd(own, &game->getCountry().getRegionWeights(), 0, "Radio", 100, 2, 0, 2, 1, 1.0, 3, 0, 0, -1, 0, 0, 0);
	game->finishAd(own, 0, 0);
	ads().setAdFocus(0, 10);
	auto power = [&](int region) { return game->getAdTopicPower(10, own, own, region, ads().getAdPower(0), 0); };
	// Two regions where the ad's powers differ.
	const int regions = game->getCountry().getNumRegions();
	int first = -1, second = -1;
	for (int a = 0; a < regions && second < 0; ++a)
		for (int b = a + 1; b < regions && second < 0; ++b)
			if (power(a) != power(b)) {
				first = a;
				second = b;
			}
	ASSERT_GE(second, 0);
	ads().setAdRunningIn(0, first, 1);
	ads().setAdRunningIn(0, second, 1);
	RASKintArray& weights = const_cast<RASKintArray&>(game->getCountry().getRegionWeights());
	const int firstWeight = weights.getValue(first);
	const int secondWeight = weights.getValue(second);
	openAds([&](TadvertisingForm& window) {
		const int expected = int(double(power(first) * firstWeight + power(second) * secondWeight) /
		                         (firstWeight + secondWeight) * 10);
		EXPECT_EQ(window.getAveragePowerTenths(0), expected);
		weights.setValue(first, 5);
		weights.setValue(second, -5);
		EXPECT_EQ(window.getAveragePowerTenths(0), 0);
		click(window, window.row("adInfoButton", 0));
		EXPECT_EQ(window.row("powerLabel", 0).caption(), "Ave. Power: ---");
	});
	weights.setValue(first, firstWeight);
	weights.setValue(second, secondWeight);
}

// An ad made in no days is never in production: the window shows it as a row and asks the box
// for no ad in production.
TEST_F(Advertising, AnAdOfNoProductionDaysIsARow) {
	ErrorBoxCapture boxes;
	ads().addAd(own, &game->getCountry().getRegionWeights(), 0, types().getAdTypeName(1), 100, 0, 0, 2, 1, 1.0, 1, 0,
	            0, -1, 0, 0, 0);
	openAds([&](TadvertisingForm& window) {
		EXPECT_FALSE(window.row("whereButton", 0).showHint);
		EXPECT_TRUE(window.at("changeBudgetButton").showHint);
		EXPECT_EQ(window.at("productionBudgetLabel0").caption(), "");
		click(window, window.at("changeBudgetButton"));
		click(window, window.row("adInfoButton", 0));
		EXPECT_EQ(window.at("adInfoProductionCostLabel").caption(), "Production cost: " + money(100));
	});
	EXPECT_EQ(ads().getAdQuality(0), 2);
	EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
