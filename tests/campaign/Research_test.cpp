/*
 * Exercises a list of research results through its public calls: projects start, gain chance day
 * by day, finish, are cancelled, spent, removed, saved and reloaded. Many tests share one
 * five-entry list whose order matters, because they address entries by index. The random ones seed
 * the generator first, then either search for seeds showing both outcomes or compare counts with
 * expected shares. The load tests edit single lines of saved text, so their line arithmetic
 * depends on the order in which the figures are written.
 */
#include "campaign/Research.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// A result on this topic is an insight: a target passed with it is dropped and -1 is stored
// instead.
constexpr int kIssue = 7;
// A result on this topic is a scandal, so it needs a party slot from 0 to 15 as its target.
constexpr int kAttribute = 1;

// A department holding finished results, in this order: an insight on kIssue, a scandal on party 2,
// a scandal on party 3, a cancelled scandal project, a second insight on kIssue.
Research finishedResults() {
	// The tests rely on these indexes: 0 and 4 are the insights, 1 and 2 the scandals, 3 the
	// cancelled project. Inserting or reordering a call shifts them.
	Research research;
	research.addFinishedBreakthrough(kIssue, 5);
	research.addFinishedBreakthrough(kAttribute, 2);
	research.addFinishedBreakthrough(kAttribute, 3);
	// Only a running project can be cancelled, so it must be started first. The entry keeps its
	// place at index 3 and no project is left running.
	research.startResearch(0, 4);
	research.cancelResearch();
	research.addFinishedBreakthrough(kIssue, -1);
	return research;
}
} // namespace

TEST(Research, StartingAProject) {
	Research research;
	EXPECT_EQ(research.isResearching(), 0);
	EXPECT_EQ(research.getChanceBeingResearched(), 0);
	EXPECT_EQ(research.getCPPerTurn(), 0);

	research.startResearch(kIssue, 3);
	EXPECT_EQ(research.isResearching(), 1);
	EXPECT_EQ(research.getIssueBeingResearched(), kIssue);
	EXPECT_EQ(research.getWhoBeingResearched(), -1) << "an insight has no target";
	EXPECT_EQ(research.getChanceBeingResearched(), 1);
	EXPECT_EQ(research.getCPPerTurn(), 1);
	EXPECT_EQ(research.isScandal(0), 0);

	// The first project still runs, so this second start must add no entry.
	research.startResearch(kAttribute, 2);
	EXPECT_EQ(research.getNumBreakthroughs(), 1) << "one project at a time";

	research.cancelResearch();
	EXPECT_EQ(research.isResearching(), 0);
	EXPECT_EQ(research.isCancelled(0), 1);
	EXPECT_EQ(research.isBeingResearched(0), 0);
	EXPECT_EQ(research.getCPPerTurn(), 1) << "stays once research has begun";

	// A cancelled project no longer blocks a new one. The new entry is appended, which is why it
	// is found at index 1 and not 0.
	research.startResearch(kAttribute, 2);
	EXPECT_EQ(research.findNumBreakthroughBeingResearched(), 1);
	EXPECT_EQ(research.getWhoBeingResearched(), 2);
	EXPECT_EQ(research.isScandal(1), 1);
	EXPECT_EQ(research.getNumBreakthroughs(), 2) << "the cancelled project stays in the list";

	// A topic the game lacks, or a scandal about no party slot, is reported and starts nothing; a
	// result handed out at once is refused the same way.
	const std::pair<int, int> refused[] = {{22, 0}, {-1, -1}, {kAttribute, -1}, {kAttribute, 16}};
	// Topics run from 0 to 21 and party slots from 0 to 15, so 22 and 16 are the first values past
	// the end. Each pair must give exactly two reports, one per call, and leave the object equal
	// to a fresh one.
	for (auto [topic, target] : refused) {
		ErrorBoxCapture boxes;
		Research other;
		other.startResearch(topic, target);
		other.addFinishedBreakthrough(topic, target);
		EXPECT_EQ(other, Research()) << topic << "," << target;
		ASSERT_EQ(boxes.count(), 2u) << topic << "," << target;
		EXPECT_EQ(boxes.boxes()[0].text, "error in Research::startResearch");
		EXPECT_EQ(boxes.boxes()[1].text, "error in Research::addFinishedBreakthrough");
	}
}

TEST(Research, NoCurrentProjectReports) {
	Research research = finishedResults();
	ErrorBoxCapture boxes;
	EXPECT_EQ(research.findNumBreakthroughBeingResearched(), 0);
	EXPECT_EQ(research.findBreakthroughBeingResearched(), nullptr);
	// This lookup goes through findBreakthroughBeingResearched, so the third report carries that
	// method's name and not its own.
	EXPECT_EQ(research.getIssueBeingResearched(), -1);
	ASSERT_EQ(boxes.count(), 3u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in Research::findNumBreakthroughBeingResearched");
	EXPECT_EQ(boxes.boxes()[1].text, "error in Research::findBreakthroughBeingResearched");
	EXPECT_EQ(boxes.boxes()[2].text, "error in Research::findBreakthroughBeingResearched");
	for (const auto& box : boxes.boxes())
		EXPECT_EQ(box.title, "error");

	// The daily step and the changes of the current project do nothing without one.
	const Research before = research;
	LineList summary;
	research.researchTurn(summary, 3);
	research.addProgress(10);
	research.completeResearch();
	research.cancelResearch();
	EXPECT_EQ(research, before);
	EXPECT_TRUE(summary.empty());
}

TEST(Research, DailyStepRaisesTheChanceUntilTheRollSucceeds) {
	// An insight gains 5 a day: after ten failed days it stands at 51.
	int runsWithTenFailures = 0, breakthroughs = 0;
	// The loop stops once it has seen three runs with ten failures and one breakthrough. The seed
	// limit ends it if an outcome never occurs, and the checks after the loop then fail.
	for (uint64_t seed = 0; (runsWithTenFailures < 3 || breakthroughs == 0) && seed < 5000; ++seed) {
		seedRandom(seed);
		Research research;
		research.startResearch(kIssue, -1);
		LineList summary;
		int day = 0;
		for (; day < 10 && research.isResearching(); ++day) {
			int before = research.getChanceBeingResearched();
			research.researchTurn(summary, -1);
			// The chance is compared only while the project still runs, since a successful roll
			// ends it and leaves no current project to ask.
			if (research.isResearching()) {
				EXPECT_EQ(research.getChanceBeingResearched(), before + 5);
				EXPECT_TRUE(summary.empty());
			}
		}
		if (research.isResearching()) {
			// The project starts at 1, so ten gains of 5 give 1 + 10 * 5 = 51.
			EXPECT_EQ(research.getChanceBeingResearched(), 51);
			++runsWithTenFailures;
		} else {
			EXPECT_EQ(summary, LineList{"Research breakthrough!"});
			EXPECT_EQ(research.isBeingResearched(0), 0);
			EXPECT_EQ(research.getNumInsightsAvailable(kIssue, -1), 1);
			++breakthroughs;
		}
	}
	EXPECT_GE(runsWithTenFailures, 3);
	EXPECT_GT(breakthroughs, 0);
}

TEST(Research, ScandalProgressDependsOnTheTargetsIntegrity) {
	// At chance 0 the project never completes, so every day shows only the progress roll.
	struct Case {
		int integrity;
		double gainShare;
	};
	for (const Case c : {Case{1, 0.70}, Case{3, 0.50}, Case{5, 0.30}}) {
		seedRandom(11);
		int gains = 0;
		const int days = 3000;
		for (int day = 0; day < days; ++day) {
			Research research;
			research.startResearch(kAttribute, 2);
			// A new project starts at chance 1, so taking 1 away gives the 0 this test needs.
			research.addProgress(-1);
			LineList summary;
			research.researchTurn(summary, c.integrity);
			// Each day uses a fresh project that ends at 0 or 1, so the sum of the chances is the
			// number of days with a gain.
			gains += research.getChanceBeingResearched();
			ASSERT_LE(research.getChanceBeingResearched(), 1);
		}
		// For integrity 1, 3 and 5 the expected gains are 2100, 1500 and 900, each within 120. The
		// shares lie 600 apart, so a result for one integrity cannot pass for another.
		EXPECT_NEAR(gains, days * c.gainShare, days * 0.04) << "integrity " << c.integrity;
	}
}

TEST(Research, ChanceStaysWithinZeroToHundred) {
	Research research;
	research.startResearch(kIssue, -1);
	// From 1 this would reach -4, and the next step would overshoot 100; both must stop at the
	// bound.
	research.addProgress(-5);
	EXPECT_EQ(research.getChanceBeingResearched(), 0);
	research.addProgress(250);
	EXPECT_EQ(research.getChanceBeingResearched(), 100);
	LineList summary;
	research.researchTurn(summary, -1);
	EXPECT_EQ(research.isResearching(), 0) << "a chance of 100 always succeeds";
}

TEST(Research, ScandalDamageRolls) {
	seedRandom(5);
	int counts[3] = {};
	const int trials = 8000;
	for (int i = 0; i < trials; ++i) {
		Research research;
		research.addFinishedBreakthrough(kAttribute, 1);
		int damage = research.getScandalDamage(0);
		ASSERT_GE(damage, 0);
		ASSERT_LE(damage, 2);
		++counts[damage];
	}
	// A 25 % roll for damage 1 and an independent 5 % roll for damage 2, which wins.
	EXPECT_NEAR(counts[0], trials * 0.95 * 0.75, trials * 0.025);
	EXPECT_NEAR(counts[1], trials * 0.95 * 0.25, trials * 0.025);
	EXPECT_NEAR(counts[2], trials * 0.05, trials * 0.015);

	Research insight;
	// With 200 insights, a damage roll applied to them by mistake would almost surely show up at
	// least once.
	for (int i = 0; i < 200; ++i)
		insight.addFinishedBreakthrough(kIssue, -1);
	for (int i = 0; i < 200; ++i)
		ASSERT_EQ(insight.getScandalDamage(i), 0) << "insights do no damage";
}

TEST(Research, FinishedResultLeavesTheRunningProjectAlone) {
	Research research;
	research.startResearch(kIssue, -1);
	research.addFinishedBreakthrough(9, 4);
	EXPECT_EQ(research.isResearching(), 1);
	EXPECT_EQ(research.getIssueBeingResearched(), kIssue);
	// The finished result goes behind the running project, at index 1. The party 4 passed with it
	// is not kept, because topic 9 is an issue.
	EXPECT_EQ(research.getWho(1), -1);
	EXPECT_EQ(research.getNumInsightsAvailable(9, -1), 1);
	EXPECT_EQ(research.getNumInsightsAvailable(kIssue, -1), 0) << "a running project is not a result";
}

TEST(Research, CountingAndSpendingResults) {
	Research research = finishedResults();
	EXPECT_EQ(research.getNumInsightsAvailable(kIssue, 3), 2) << "the target does not matter for an issue";
	EXPECT_EQ(research.getNumInsightsAvailable(kAttribute, 2), 1);
	EXPECT_EQ(research.getNumInsightsAvailable(kAttribute, 4), 0);
	EXPECT_EQ(research.getNumScandalsFound(), 2) << "the cancelled project is not found";
	EXPECT_EQ(research.getWho(0), -1);

	// Spending a topic marks all of its finished insights, so both index 0 and index 4 change. The
	// use value stays -1, unlike for a leaked scandal.
	research.setInsightsUsed(kIssue);
	EXPECT_EQ(research.getNumInsightsAvailable(kIssue, -1), 0);
	EXPECT_EQ(research.isUsed(4), 1);
	EXPECT_EQ(research.getUseValue(4), -1);
	research.setInsightsUnused(kIssue);
	EXPECT_EQ(research.getNumInsightsAvailable(kIssue, -1), 2);

	// The second found scandal is the one on party 3; toggling twice takes the leak back.
	research.toggleScandalLeak(1, 0);
	EXPECT_EQ(research.isUsed(2), 1);
	EXPECT_EQ(research.getUseValue(2), 0);
	EXPECT_EQ(research.getNumScandalsFound(), 2) << "used scandals are still found";
	EXPECT_EQ(research.getNumInsightsAvailable(kAttribute, 3), 0);
	research.toggleScandalLeak(1, 0);
	EXPECT_EQ(research.isUsed(2), 0);
	EXPECT_EQ(research.getUseValue(2), -1);
	research.toggleScandalLeak(0, 1);
	EXPECT_EQ(research.getUseValue(1), 1);

	const Research before = research;
	// Two scandals are found, at positions 0 and 1, so 2 is the first position past them.
	research.toggleScandalLeak(2, 0);
	research.toggleScandalLeak(-1, 0);
	EXPECT_EQ(research, before) << "fewer scandals found than asked for";
}

TEST(Research, FindingAndRemovingResults) {
	Research research = finishedResults();
	EXPECT_EQ(research.findFinishedBreakthrough(kAttribute, 3), 2);
	EXPECT_EQ(research.findFinishedBreakthrough(kIssue, -1), 0);
	EXPECT_EQ(research.findFinishedBreakthrough(kIssue, 5), 5) << "exact target; none gives the count";
	EXPECT_EQ(research.findFinishedBreakthrough(0, 4), 5) << "a cancelled project is not finished";

	// Removal ignores the target for an issue, whereas the search above compares it exactly. It
	// takes out only the first match, so the insight at the end of the list survives.
	research.removeBreakthrough(kIssue, 8);
	EXPECT_EQ(research.getNumBreakthroughs(), 4);
	EXPECT_EQ(research.getIssue(0), kAttribute);
	research.removeBreakthrough(kAttribute, 3);
	EXPECT_EQ(research.getWho(1), 4) << "the scandal on party 3 is gone";
	research.removeBreakthrough(kAttribute, 9);
	// Topic 0 with target 4 is the cancelled entry; it does not count as a match here, just as the
	// search did not find it.
	research.removeBreakthrough(0, 4);
	EXPECT_EQ(research.getNumBreakthroughs(), 3) << "nothing matches: nothing removed";

	// Removal by index does accept the cancelled entry, which now stands at 1. Two entries remain,
	// so index 2 below is just past the end.
	research.removeBreakthroughAt(1);
	EXPECT_EQ(research.getNumBreakthroughs(), 2);
	ErrorBoxCapture boxes;
	research.removeBreakthroughAt(2);
	EXPECT_EQ(research.getNumBreakthroughs(), 2);
	EXPECT_EQ(research.getWho(-1), 0);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in Research::removeBreakthroughAt");
	EXPECT_EQ(boxes.boxes()[1].text, "error in Research::getWho");
}

TEST(Research, SavesAndLoadsEverything) {
	Research research = finishedResults();
	research.toggleScandalLeak(0, 1);
	research.startResearch(kIssue, -1);
	research.addProgress(13);
	LineList lines;
	research.save(lines);
	// Six breakthroughs, two 22-cell arrays, no scandal records, three spares, the CP per day.
	ASSERT_EQ(lines.size(), 1u + 6 * 9 + 27 + 1 + 3 + 27 + 1);
	EXPECT_EQ(LineList(lines.begin() + 28, lines.begin() + 37),
	          (LineList{"1", "1", "1", "1", "0", "4", "0", "-1", "0"}))
	    << "the cancelled project";
	EXPECT_EQ(lines.back(), "1");
	Research loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, research);
	EXPECT_EQ(loaded.getChanceBeingResearched(), 14);
	EXPECT_EQ(loaded.isCancelled(3), 1);

	// Scandal records that a file holds come back as they were.
	LineList withScandal = lines;
	const size_t scandalCount = 1 + 6 * 9 + 27;
	withScandal[scandalCount] = "1";
	// One record takes five lines directly after its count, so the count must be raised together
	// with the insertion or the following lines would be read as the record.
	withScandal.insert(withScandal.begin() + scandalCount + 1, {"1", "2", "3", "4", "5"});
	Research fromFile;
	fromFile.load(withScandal, 0);
	LineList again;
	fromFile.save(again);
	EXPECT_EQ(again, withScandal);

	expectEveryTruncationFails(lines, [](const LineList& l, int i) { return Research().load(l, i); });
}

TEST(Research, LoadRejectsBadCountsAndTopics) {
	Research research = finishedResults();
	LineList good;
	research.save(good);
	const int scandalCount = 1 + 5 * 9 + 27;
	struct Case {
		const char* name;
		int line;
		std::string value;
	};
	const Case cases[] = {
	    {"negative breakthrough count", 0, "-2"},
	    {"breakthrough count beyond the lines", 0, "40"},
	    {"topic past the topics", 5, "22"},
	    {"negative topic", 14, "-1"},
	    {"array of the wrong size", 1 + 5 * 9, "21"},
	    {"scandal count beyond the lines", scandalCount, "9"},
	    {"garbled spare", scandalCount + 2, "zero"},
	    {"target past the parties", 6, "16"},
	    {"target below none", 15, "-2"},
	    {"CP per day in the billions", static_cast<int>(good.size()) - 1, "2000000000"},
	};
	for (const Case& c : cases) {
		LineList bad = good;
		bad[c.line] = c.value;
		Research loaded;
		expectLoadFailsAt(bad, c.line, [&loaded](const LineList& l, int i) { return loaded.load(l, i); }, c.name);
		// A failed load must leave the object untouched, even when the bad figure is the last line
		// and everything before it was read successfully.
		EXPECT_EQ(loaded, Research()) << c.name;
	}

	// A stored damage outside 0..2 is no damage the rolls give: refused, as its reading would be.
	expectEditFailsAtItsLine(good, 1 + 9 + 8, "7", [](const LineList& l, int i) { return Research().load(l, i); });
	EXPECT_EQ(research.getScandalDamageString(0), "Low");
}

// Each figure of a breakthrough and the CP a project costs a day hold what the game sets: the
// bounds load, the figures beyond them are refused naming their line.
TEST(Research, LoadHoldsEveryFigureToWhatTheGameSets) {
	Research research = finishedResults();
	research.startResearch(kIssue, -1);
	LineList good;
	research.save(good);
	const int last = static_cast<int>(good.size()) - 1;
	const struct {
		const char* what;
		int line;
		int lowest;
		int highest;
	} figures[] = {
	    {"research scandal flag", 1, 0, 1},       {"research running flag", 1 + 1, 0, 1},
	    {"research chance", 1 + 2, 0, 100},       {"research cancelled flag", 1 + 3, 0, 1},
	    {"research used flag", 1 + 6, 0, 1},      {"research use", 1 + 7, -1, 1},
	    {"scandal damage", 1 + 8, 0, 2},          {"research CP per day", last, 0, Research::kCPPerProject},
	};
	const auto load = [](const LineList& l, int i) { return Research().load(l, i); };
	for (const auto& figure : figures) {
		SCOPED_TRACE(figure.what);
		// Both bounds are inclusive, and each is tried with every other line left as saved.
		for (int value : {figure.lowest, figure.highest}) {
			LineList edited = good;
			edited[static_cast<size_t>(figure.line)] = std::to_string(value);
			EXPECT_NO_THROW(load(edited, 0)) << value;
		}
		// The neighbours catch a bound that is off by one; the integer extremes catch a check that
		// only looks at nearby values.
		for (int value : {figure.lowest - 1, figure.highest + 1, INT_MAX, INT_MIN})
			expectEditFailsAtItsLine(good, figure.line, std::to_string(value), load);
	}
	EXPECT_EQ(research.getCPPerTurn(), 1) << "a project costs one CP a day";
}

// The three spare figures hold the 0 nothing changes.
TEST(Research, TheSpareFiguresHoldToWhatTheGameSets) {
	LineList good;
	finishedResults().save(good);
	const int spares = 1 + 5 * 9 + 27 + 1;
	ASSERT_EQ(good[spares - 1], "0");
	const LineRange ranges[] = {{"spare figure", spares, 0, 0}, {"spare figure", spares + 2, 0, 0}};
	expectLineRanges(good, ranges, [](const LineList& l, int i) { return Research().load(l, i); });
}
