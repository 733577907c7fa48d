/*
 * Tests a party's advertisements from production to running in regions, with their power, daily
 * cost, free credits and saved lines. The tests build a box for a number of regions, add ads
 * through one helper and then move time on by separate calls: produceAds for production,
 * advanceAdCountdowns for starts and stops, updateAdPowers for the power. Production draws from
 * the shared random generator, so tests that depend on a roll seed it first. The load tests edit
 * single lines of a populated box's save, and their offsets follow the order in which it is
 * written.
 */
#include "campaign/Ad_box.h"
#include "foundation/Money_scale.h"
#include "tests/support/Money_scale_guard.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {
// One weight per region, in region order; the tests give as many as the box has regions.
RASKintArray weights(std::initializer_list<int> values) {
	RASKintArray array(static_cast<int>(values.size()));
	int i = 0;
	for (int v : values)
		array.setValue(i++, v);
	return array;
}

// An ad of the built-in type's shape with the given delays and chance, made for party 1 of box owner 1.
void addAd(AdBox& box, const RASKintArray* w, int days, int toStart, int toCancel, int chance = 50,
           const std::string& type = "Standard", int basePower = 0, int powerBonus = 0) {
	// The method takes the arguments in another order than this helper: the power bonus comes
	// before the type, the base power after the cost coefficient.
	box.addAd(1, w, powerBonus, type, 2500, days, chance, 2, 0, 1.0, basePower, toStart, toCancel, 7, 0, 15,
	          1);
}

// The first seed whose first draw of random(100) is at least the given value.
uint64_t seedWithFirstDrawAtLeast(int least) {
	// The search has already used a draw of the seed it returns, so the caller must seed again to
	// get that draw. A least of 0 accepts the first seed; one above 99 would never end.
	for (uint64_t seed = 1;; ++seed) {
		seedRandom(seed);
		if (random(100) >= least) return seed;
	}
}

} // namespace

TEST(AdBox, NewAdWaitsForProduction) {
	RASKintArray w = weights({100, 200, 300});
	AdBox box(3, 5, 1000, 0, nullptr);
	addAd(box, &w, 4, 0, 0, 35, "Radio", 2, 1);
	ASSERT_EQ(box.getNumAds(), 1);
	EXPECT_EQ(box.getAdTarget(0), 1);
	EXPECT_EQ(box.getAdFocus(0), 0);
	EXPECT_EQ(box.getAdDaysToMake(0), 4);
	EXPECT_EQ(box.getAdTotalDaysToMake(0), 4);
	EXPECT_EQ(box.getAdTypeName(0), "Radio");
	EXPECT_EQ(box.getAdChanceHighlySuccessful(0), 35);
	EXPECT_EQ(box.getAdQuality(0), 2);
	EXPECT_FALSE(box.isAdStarted(0) || box.isAdProduced(0) || box.isAdProductionPaid(0) ||
	             box.isAdHalted(0) || box.hasAdBackfired(0) || box.getAdInsight(0));
	for (int r = 0; r < 3; ++r)
		EXPECT_EQ(box.getAdStatusText(0, r), "Not running");
	EXPECT_TRUE(box.isMakingAd());
	// This is the index of the ad in production, not a count: 0 means the first ad.
	EXPECT_EQ(box.getNumAdMaking(), 0);
	// The power stays 0 despite a base power of 2 and a bonus of 1, as these count once the ad is
	// made.
	box.updateAdPowers();
	EXPECT_EQ(box.getAdPower(0), 0);

	box.setAdFocus(0, 7);
	box.setAdTarget(0, 3);
	// The days left and the total are both set anew, so changing the type starts production over
	// at 6 days.
	box.setAdType(0, 1, "Television", 900, 6, 20, 1, 2.5, 4, 1, 2, -1, 30, 2);
	EXPECT_EQ(box.getAdTypeNum(0), 1);
	EXPECT_EQ(box.getAdTypeName(0), "Television");
	EXPECT_EQ(box.getAdProductionBudget(0), 900);
	EXPECT_EQ(box.getAdDaysToMake(0), 6);
	EXPECT_EQ(box.getAdTotalDaysToMake(0), 6);
	EXPECT_EQ(box.getAdDistribution(0), 1);
	EXPECT_EQ(box.getAdTurnsToStart(0), 1);
	EXPECT_EQ(box.getAdTurnsToCancel(0), 2);
	EXPECT_EQ(box.getAdMaxTurnsCanRun(0), -1);
	EXPECT_EQ(box.getAdBackfireChance(0), 30);
	EXPECT_EQ(box.getAdAttackPowerBonus(0), 2);
	EXPECT_EQ((std::vector<int>{box.getAdFocus(0), box.getAdTarget(0), box.getAdQuality(0)}),
	          (std::vector<int>{7, 3, 2}))
	    << "a new type keeps topic, target and quality";
}

TEST(AdBox, ProductionSucceedsOrIsDelayed) {
	RASKintArray w = weights({1});
	{
		// The 95 % roll succeeds on draws 0..94: with three days the ad is made after the third step.
		seedRandom(seedWithFirstDrawAtLeast(0));
		AdBox box(1, 5, 1000, 0, nullptr);
		addAd(box, &w, 3, 0, 0, 100);
		LineList messages;
		box.produceAds(messages);
		EXPECT_TRUE(box.isAdStarted(0));
		box.produceAds(messages);
		// Two steps take three days down to one; the ad is started but not yet made.
		EXPECT_EQ(box.getAdDaysToMake(0), 1);
		EXPECT_FALSE(box.isAdProduced(0));
	}
	{
		// A draw of 95 or more fails the roll on the last day, so the one day left becomes three
		// instead of none.
		uint64_t failing = seedWithFirstDrawAtLeast(95);
		seedRandom(failing);
		AdBox box(1, 5, 1000, 0, nullptr);
		addAd(box, &w, 1, 0, 0, 100);
		// The earlier message must survive: production appends to the list.
		LineList messages{"earlier"};
		box.produceAds(messages);
		EXPECT_FALSE(box.isAdProduced(0));
		EXPECT_EQ(box.getAdDaysToMake(0), 3);
		EXPECT_EQ(box.getAdTotalDaysToMake(0), 1) << "the total stays as given";
		EXPECT_EQ(messages, (LineList{"earlier", "Ad production delayed."}));
		EXPECT_TRUE(box.isMakingAd());
	}
	// Nineteen ads in twenty are made on their last day; a made ad of chance 100 is always highly
	// successful, one of chance 0 never; a delayed one says so and waits three more days.
	for (int chance : {0, 100}) {
		// Seeded once per chance and not per ad: the thousand ads then take successive draws, and
		// the count is the same in each run.
		seedRandom(20261212);
		int made = 0;
		for (int ad = 0; ad < 1000; ++ad) {
			AdBox box(1, 5, 1000, 0, nullptr);
			addAd(box, &w, 1, 0, 0, chance);
			LineList messages;
			box.produceAds(messages);
			if (box.isAdProduced(0)) {
				++made;
				ASSERT_TRUE(messages.empty()) << chance << " " << ad;
				ASSERT_EQ(box.isAdHighlySuccessful(0), chance == 100) << chance << " " << ad;
			} else {
				ASSERT_EQ(messages, LineList{"Ad production delayed."}) << chance << " " << ad;
				ASSERT_EQ(box.getAdDaysToMake(0), 3) << chance << " " << ad;
			}
		}
		// The expected count is 0.95 * 1000 with a standard deviation of about 7, so 30 leaves
		// room for more than four of them.
		EXPECT_NEAR(made, 950, 30) << chance;
	}
}

// A made ad has its base power, 1 for being made, 2 more when highly successful, and the bonus:
// the first ad gives 2 + 1 + 1 = 4, the second 0 + 1 + 0 = 1. An ad not made or one that backfired
// has none.
TEST(AdBox, PowerFollowsProductionAndBackfire) {
	RASKintArray w = weights({1});
	AdBox box(1, 5, 1000, 0, nullptr);
	addAd(box, &w, 3, 0, 0, 50, "Standard", 2, 1);
	addAd(box, &w, 3, 0, 0, 50, "Standard", 0, 0);
	box.finishAdProduction(0);
	box.finishAdProduction(1);
	EXPECT_TRUE(box.isAdStarted(0));
	EXPECT_EQ(box.getAdDaysToMake(0), 0);
	EXPECT_FALSE(box.isAdHighlySuccessful(0)) << "finishing at once rolls nothing";
	box.updateAdPowers();
	EXPECT_EQ(box.getAdPower(0), 4);
	EXPECT_EQ(box.getAdPower(1), 1);

	// A highly successful ad through its own roll: base 2 + 1 + 2 + bonus 1.
	AdBox rolled(1, 5, 1000, 0, nullptr);
	addAd(rolled, &w, 1, 0, 0, 100, "Standard", 2, 1);
	// Seeded after the ad was added and right before production, so the last day's roll gets the
	// draw that was searched for.
	seedRandom(seedWithFirstDrawAtLeast(0));
	LineList messages;
	rolled.produceAds(messages);
	rolled.updateAdPowers();
	EXPECT_EQ(rolled.getAdPower(0), 6);

	// Three changes that would each alter the power; the stored figure stays until updateAdPowers
	// works it out again.
	rolled.setAdProduced(0, 0);
	rolled.setAdAttackPowerBonus(0, 0);
	rolled.setAdBackfired(0, 1);
	EXPECT_EQ(rolled.getAdPower(0), 6) << "kept until the next update";
	rolled.updateAdPowers();
	EXPECT_EQ(rolled.getAdPower(0), 0);
	EXPECT_TRUE(rolled.hasAdBackfired(0));

	// A scenario's ad table may hold any whole number as the base power: the power stops at the
	// int's ends instead of wrapping.
	const struct {
		int basePower;
		int bonus;
		int power;
	} extremes[] = {{INT_MAX, 0, INT_MAX}, {INT_MAX - 1, 1, INT_MAX}, {INT_MIN, -5, INT_MIN}, {INT_MIN, 10, INT_MIN + 11}};
	// The 1 for a made ad counts here too: INT_MAX - 1 with a bonus of 1 would pass the end by one
	// and stops there, while INT_MIN with a bonus of 10 gives INT_MIN + 11.
	for (const auto& e : extremes) {
		AdBox huge(1, 5, 1000, 0, nullptr);
		addAd(huge, &w, 3, 0, 0, 50, "Standard", e.basePower, e.bonus);
		huge.finishAdProduction(0);
		huge.updateAdPowers();
		EXPECT_EQ(huge.getAdPower(0), e.power) << e.basePower << " + " << e.bonus;
	}
}

// Walks one ad through switching orders and days and compares the status text after each step.
TEST(AdBox, SwitchingRegionsWithDelays) {
	struct Step {
		const char* action; // "on", "off", "day", "halt", "unhalt"
		const char* status; // status in region 0 afterwards
	};
	struct Case {
		const char* name;
		int toStart;
		int toCancel;
		bool runningFirst;
		std::vector<Step> steps;
	};
	// The cases hold these rules: a switch with a delay counts down by days before it takes
	// effect; the opposite order on the same day withdraws it at once; after a day has passed the
	// countdown runs on, whatever is ordered, so a start at "Starting (1)" still ends in
	// "Running". Repeating an order does not restart the count, and lifting a halt does not bring
	// the ad back on air.
	const Case cases[] = {
	    {"start after two days",
	     2,
	     0,
	     false,
	     {{"on", "Starting (2)"}, {"day", "Starting (1)"}, {"on", "Starting (1)"}, {"day", "Running"}}},
	    {"start withdrawn the same day", 2, 0, false, {{"on", "Starting (2)"}, {"off", "Not running"}}},
	    {"start pending is stopped after a day",
	     2,
	     0,
	     false,
	     {{"on", "Starting (2)"}, {"day", "Starting (1)"}, {"off", "Starting (1)"}, {"day", "Running"}}},
	    {"no start delay", 0, 0, false, {{"on", "Running"}, {"on", "Running"}}},
	    {"no stop delay", 0, 0, true, {{"off", "Not running"}, {"off", "Not running"}}},
	    {"stop after three days",
	     0,
	     3,
	     true,
	     {{"off", "Stopping (3)"},
	      {"day", "Stopping (2)"},
	      {"off", "Stopping (2)"},
	      {"day", "Stopping (1)"},
	      {"day", "Not running"}}},
	    {"stop withdrawn the same day", 0, 3, true, {{"off", "Stopping (3)"}, {"on", "Running"}}},
	    {"halting stops with the delay",
	     0,
	     2,
	     true,
	     {{"halt", "Stopping (2)"},
	      {"day", "Stopping (1)"},
	      {"day", "Not running"},
	      {"unhalt", "Not running"}}},
	    {"any value but 1 is off", 0, 0, true, {{"two", "Not running"}}},
	};
	for (const Case& c : cases) {
		ErrorBoxCapture boxes;
		RASKintArray w = weights({10, 20});
		AdBox box(2, 5, 1000, 0, nullptr);
		addAd(box, &w, 0, c.toStart, c.toCancel);
		if (c.runningFirst) {
			// The ad runs at once only without a start delay, so a case with runningFirst needs
			// toStart 0; otherwise it would begin at "Starting" and test something else.
			box.setAdRunningIn(0, 0, 1);
			ASSERT_EQ(box.getAdStatusText(0, 0), "Running") << c.name << " has a start delay";
		}
		for (const Step& step : c.steps) {
			// Copied into a string so that the comparisons below look at the text and not at the
			// pointers.
			std::string action = step.action;
			if (action == "on") box.setAdRunningIn(0, 0, 1);
			if (action == "off") box.setAdRunningIn(0, 0, 0);
			if (action == "two") box.setAdRunningIn(0, 0, 2);
			if (action == "day") box.advanceAdCountdowns();
			if (action == "halt") box.setAdHalted(0, 1);
			if (action == "unhalt") box.setAdHalted(0, 0);
			EXPECT_EQ(box.getAdStatusText(0, 0), step.status) << c.name << " after " << action;
			// Region 1 gets no orders and shows that a switch stays in its own region.
			EXPECT_EQ(box.getAdStatusText(0, 1), "Not running") << c.name << ": the other region moved";
		}
		EXPECT_EQ(boxes.count(), 0u) << c.name;
	}
}

TEST(AdBox, RunningCountsSkipHaltedAds) {
	RASKintArray w = weights({10, 20});
	AdBox box(2, 5, 1000, 0, nullptr);
	for (int i = 0; i < 3; ++i) {
		// No days to make and no start delay, so each ad runs in region 1 at once; the stop delay
		// of 2 keeps the halted one on air for now.
		addAd(box, &w, 0, 0, 2);
		box.setAdRunningIn(i, 1, 1);
	}
	box.setAdHalted(2, 1);
	EXPECT_TRUE(box.isAdRunningIn(2, 1)) << "still stopping";
	// Three ads are on air in region 1, but the halted one does not count.
	EXPECT_EQ(box.getNumAdsRunningIn(1), 2);
	EXPECT_EQ(box.getNumAdsRunningIn(0), 0);
	EXPECT_FALSE(box.isMakingAd());

	ErrorBoxCapture boxes;
	// With no ad in production there is no index to give: the call returns -1 and reports an
	// error, which is why isMakingAd is asked first.
	EXPECT_EQ(box.getNumAdMaking(), -1);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "Error in adBox::getNumAdMaking");
	EXPECT_EQ(boxes.boxes()[0].title, "Error");

	// The turn marks the second ad, so that it can be recognised at index 0 once the first is
	// deleted.
	box.incrementAdTurnsRunIn(1, 1);
	box.deleteAd(0);
	EXPECT_EQ(box.getNumAds(), 2);
	EXPECT_EQ(box.getAdTurnsRunIn(0, 1), 1) << "later ads move down";

	boxes.clear();
	// Three calls outside the box: ad 2 of two ads, ad -1, and region 2 of two regions. Each
	// reports one error and changes nothing.
	box.deleteAd(2);
	EXPECT_EQ(box.getAdPower(-1), 0);
	box.setAdRunningIn(0, 2, 1);
	EXPECT_EQ(boxes.count(), 3u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in AdBox::deleteAd");
	EXPECT_EQ(box.getNumAds(), 2);
}

TEST(AdBox, DailyCostByRunningRegionsAndFreeCredits) {
	// The costs below hold at this money scale, so the test sets it itself.
	MoneyScale scale(100);
	RASKintArray w = weights({3000, 2000, 5000});
	AdBox box(3, 5, 1000, 0, nullptr);
	addAd(box, &w, 0, 0, 0);
	EXPECT_DOUBLE_EQ(box.getAdCostPerPerson(0), 0.035);
	EXPECT_EQ(box.getAdDailyCost(0), 0) << "running nowhere";
	box.setAdRunningIn(0, 0, 1);
	box.setAdRunningIn(0, 1, 1);
	// Cost per person times the weights of the regions it runs in: 0.035 * (3000 + 2000) = 175.
	// With region 1 on free credits 0.035 * 3000 = 105 remains.
	EXPECT_EQ(box.getAdDailyCost(0), 175);
	box.setAdOnFreeCreditsIn(0, 1, 1);
	EXPECT_EQ(box.getAdDailyCost(0), 105);
	// Without a stop delay the halt takes the ad off air in both regions; switching region 0 on
	// again gives it a cost to report.
	box.setAdHalted(0, 1);
	box.setAdRunningIn(0, 0, 1);
	EXPECT_EQ(box.getAdDailyCost(0), 105) << "a halted ad still reports its cost";

	// The huge coefficient makes the cost far larger than an int can hold.
	box.addAd(1, &w, 0, "Standard", 2500, 0, 50, 2, 0, 1e300, 0, 0, 0, 7, 0, 15, 1);
	box.setAdRunningIn(1, 2, 1);
	EXPECT_EQ(box.getAdDailyCost(1), INT_MAX) << "a cost beyond an int stops at the largest";
}

TEST(AdBox, FreeCreditsAreUsedAndOverdrawn) {
	RASKintArray w = weights({1000, 1000, 1000, 1000});
	// The list goes in threes: type, key, amount. The amount may have a decimal comma, so "1,5" is
	// read as 1.5.
	auto credits = std::make_unique<LineList>(
	    LineList{"Radio", "@num_credits", "2.0", "Leaflet", "@num_credits", "1,5"});
	AdBox box(4, 5, 1000, 0, std::move(credits));
	addAd(box, &w, 0, 0, 0, 50, "Radio");
	addAd(box, &w, 0, 0, 0, 50, "Leaflet");
	box.setAdOnFreeCreditsIn(0, 2, 1);
	// One region of four equal ones is a quarter of the country and uses 0.25 credits; the 2.0
	// given for radio leave 1.75.
	EXPECT_DOUBLE_EQ(box.getUsedAdCredits("Radio"), 0.25);
	EXPECT_DOUBLE_EQ(box.getAdCreditsLeft("Radio"), 1.75);
	EXPECT_DOUBLE_EQ(box.getAdCreditsLeft("Leaflet"), 1.5);
	// Seven recorded days make 1.75, and the running ad's own 0.25 brings the use to exactly 2.0.
	// The next record overdraws the account, and the balance goes below zero instead of stopping
	// there.
	for (int day = 0; day < 7; ++day)
		box.addUsedAdCredits("Radio", 0.25);
	EXPECT_EQ(box.getAdCreditsLeft("Radio"), 0.0);
	box.addUsedAdCredits("Radio", 0.25);
	EXPECT_DOUBLE_EQ(box.getAdCreditsLeft("Radio"), -0.25);
	EXPECT_DOUBLE_EQ(box.getAdCreditsLeft("Leaflet"), 1.5) << "records count for their own type only";
	EXPECT_EQ(box.getAdCreditsLeft("Television"), 0.0);

	// The balance would be -0.000005, too small to count as overdrawn.
	box.addUsedAdCredits("Leaflet", 1.5 + 0.000005);
	EXPECT_EQ(box.getAdCreditsLeft("Leaflet"), 0.0) << "a rounding crumb counts as nothing left";

	AdBox none(4, 5, 1000, 0, nullptr);
	EXPECT_EQ(none.getAdCreditsLeft("Radio"), 0.0);

	ErrorBoxCapture boxes;
	// The amount is not a number: the type has no credits, and asking twice reports the error
	// once.
	AdBox damaged(4, 5, 1000, 0, std::make_unique<LineList>(LineList{"Radio", "@num_credits", "many"}));
	EXPECT_EQ(damaged.getAdCreditsLeft("Radio"), 0.0);
	EXPECT_EQ(damaged.getAdCreditsLeft("Radio"), 0.0);
	EXPECT_EQ(boxes.count(), 1u);
	// The entry ends before its amount, which adds a second report.
	AdBox cut(4, 5, 1000, 0, std::make_unique<LineList>(LineList{"Radio", "@num_credits"}));
	EXPECT_EQ(cut.getAdCreditsLeft("Radio"), 0.0);
	EXPECT_EQ(boxes.count(), 2u);
}

namespace {
// A box with a made ad running on free credits, a halted ad in production and some used credits.
AdBox populatedBox(const RASKintArray* w) {
	// The fourth argument, 1, differs from the 0 the other tests pass, so the saved box does not
	// hold a zero there.
	AdBox box(3, 5, 1000, 1, std::make_unique<LineList>(LineList{"Radio", "@num_credits", "2.5"}));
	addAd(box, w, 0, 1, 2, 50, "Radio", 3, 1);
	box.finishAdProduction(0);
	box.setAdProductionPaid(0);
	box.setAdFocus(0, 21);
	box.setAdInsight(0, 1);
	box.setAdRunningIn(0, 0, 1);
	box.setAdRunningIn(0, 2, 1);
	// The day must pass before region 2 is switched off below: with a start delay of 1 the ad is
	// on air after it, and the later order becomes a real stop. On the same day it would just
	// withdraw the start.
	box.advanceAdCountdowns();
	box.setAdOnFreeCreditsIn(0, 2, 1);
	box.incrementAdTurnsRunIn(0, 2);
	box.setAdRunningIn(0, 2, 0);
	box.decrementAdCounters();
	box.updateAdPowers();
	addAd(box, w, 4, 2, 0, 35, "Television", 0, 0);
	box.setAdTarget(1, 5);
	box.setAdRunningIn(1, 1, 1);
	box.setAdHalted(1, 1);
	// A third has no finite decimal form, so the save has to write enough digits to give the
	// amount back.
	box.addUsedAdCredits("Radio", 1.0 / 3.0);
	return box;
}
} // namespace

TEST(AdBox, SavesAndLoadsEveryField) {
	RASKintArray w = weights({3000, 2000, 5000});
	AdBox box = populatedBox(&w);
	LineList lines{"before"};
	box.save(lines);
	EXPECT_EQ(lines[1], "2");
	lines.push_back("after");

	AdBox loaded;
	// Loading starts after the first marker and must end on the index of the second.
	EXPECT_EQ(loaded.load(lines, 1, &w), static_cast<int>(lines.size()) - 1);
	EXPECT_TRUE(loaded == box);
	EXPECT_EQ(loaded.getAdStatusText(0, 2), "Stopping (2)");
	EXPECT_DOUBLE_EQ(loaded.getAdCreditsLeft("Radio"), box.getAdCreditsLeft("Radio"));
	EXPECT_EQ(loaded.getAdDailyCost(0), box.getAdDailyCost(0));

	// Saving what was loaded gives the same lines again, compared here without the two markers.
	LineList again;
	loaded.save(again);
	EXPECT_EQ(again, LineList(lines.begin() + 1, lines.end() - 1));

	AdBox bare(2, 5, 1000, 0, nullptr);
	LineList bareLines;
	bare.save(bareLines);
	// No ads, two regions, the box's figures, then -1 for having no list of free credits and 0 for
	// no used ones.
	EXPECT_EQ(bareLines, (LineList{"0", "2", "5", "1000", "0", "-1", "0"}));
	RASKintArray two = weights({1, 1});
	// The target still holds the two ads loaded above, so equality with the bare box shows that a
	// load replaces the old content.
	EXPECT_EQ(loaded.load(bareLines, 0, &two), 7);
	EXPECT_TRUE(loaded == bare);
}

TEST(AdBox, LoadRejectsWhatDoesNotFit) {
	RASKintArray w = weights({3000, 2000, 5000});
	LineList good;
	populatedBox(&w).save(good);
	// One ad: 21 fields, four 3-cell arrays of 8 lines, 8 fields, an array, 3 fields.
	const int adLines = 21 + 4 * 8 + 8 + 8 + 3;
	const int boxLine = 1 + 2 * adLines;
	struct Case {
		const char* name;
		int line;
		std::string value;
	};
	// The lines are built from the blocks of the layout, with 1 for the ad count in front: 1 + 21
	// + 8 skips the first ad's opening fields and its first array and lands on the size of the
	// second.
	const std::vector<Case> cases = {
	    {"ad count beyond the lines", 0, "900"},
	    {"topic past 21", 1 + 2, "22"},
	    {"target past the players", 1 + 3, "16"},
	    {"coefficient not a number", 1 + 11, "dear"},
	    {"strength too large to square", 1 + 18, "100000000"},
	    {"negative strength", 1 + 18, "-1"},
	    {"turns-run array of another size", 1 + 21 + 8, "2"},
	    {"counter too small to count down", 1 + 21 + 32 + 4, "-2147483648"},
	    {"quality 3", 1 + 21 + 32 + 7, "3"},
	    {"power bonus too large to add", 1 + 21 + 32 + 8 + 8 + 2, "2147483647"},
	    {"region count past 70", boxLine, "71"},
	    {"region count differs from the ads", boxLine, "2"},
	    {"free credit count beyond the lines", boxLine + 4, "50"},
	    {"used credits not in pairs", boxLine + 8, "1"},
	    {"used amount not a number", static_cast<int>(good.size()) - 1, "a third"},
	};
	for (const Case& c : cases) {
		LineList lines = good;
		ASSERT_LT(static_cast<size_t>(c.line), lines.size()) << c.name;
		lines[static_cast<size_t>(c.line)] = c.value;
		// The target is already filled, so a load that changed some fields before failing would
		// make it differ from a newly populated box.
		AdBox box = populatedBox(&w);
		EXPECT_THROW(box.load(lines, 0, &w), FileError) << c.name;
		EXPECT_TRUE(box == populatedBox(&w)) << c.name << ": a failed load changes nothing";
	}
	// The save has three regions, the weights passed have two.
	RASKintArray fewer = weights({1, 1});
	AdBox box;
	EXPECT_THROW(box.load(good, 0, &fewer), FileError) << "the country has another number of regions";
}

// An ad's figures and the box's hold what the game can set: the topic and target index their tables,
// the ad types' budget, days, chance (held at 100) and distribution stand as the types give them, the
// power is the base power, at most 3 and the bonus, the quality 0..2, and the box's figures and the
// spare one are those every party's box is made with, the regionalism option on or off.
TEST(AdBox, EveryFigureHoldsToWhatTheGameSets) {
	RASKintArray w = weights({3000, 2000, 5000});
	LineList good;
	populatedBox(&w).save(good);
	const int adLines = 21 + 4 * 8 + 8 + 8 + 3;
	const int ad = 1, boxLine = 1 + 2 * adLines;
	ASSERT_EQ(good[static_cast<size_t>(boxLine)], "3");
	// Each row gives a line and the lowest and highest value it may hold. Equal ends allow that
	// one value, the full int range means no limit of its own, and the chance is limited at the
	// top alone. The power reaches 3 further up than down because a made, highly successful ad
	// adds 1 + 2.
	const LineRange ranges[] = {
	    {"topic", ad + 2, 0, 21},
	    {"target", ad + 3, 0, 15},
	    {"budget", ad + 4, INT_MIN, INT_MAX},
	    {"days left", ad + 5, INT_MIN, INT_MAX},
	    {"days", ad + 6, INT_MIN, INT_MAX},
	    {"power", ad + 7, -2000000, 2000003},
	    {"spare figure", ad + 8, 100, 100},
	    {"chance", ad + 9, INT_MIN, 100},
	    {"distribution", ad + 10, INT_MIN, INT_MAX},
	    {"type index", ad + 21 + 32 + 6, 0, INT_MAX},
	    {"quality", ad + 21 + 32 + 7, 0, 2},
	    {"box figure", boxLine + 1, 5, 5},
	    {"box figure", boxLine + 2, 1000, 1000},
	    {"regionalism", boxLine + 3, 0, 1},
	};
	// Each load gets a new box, so no value is judged against what an earlier one left.
	expectLineRanges(good, ranges, [&w](const LineList& l, int i) { return AdBox().load(l, i, &w); });
}
