#include "campaign/Spies_box.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SpiesBox, AtMostThreeSpiesPerTarget) {
	SpiesBox box(10);
	for (int i = 0; i < 4; ++i)
		box.addSpy(2);
	box.addSpy(5);
	EXPECT_EQ(box.getNumSpies(), 4);
	EXPECT_EQ(box.getNumSpiesOnTarget(2), 3);
	EXPECT_EQ(box.getNumSpiesOnTarget(5), 1);
	EXPECT_EQ(box.getNumSpiesOnTarget(0), 0);
	for (int i = 0; i < box.getNumSpies(); ++i) {
		EXPECT_EQ(box.getSpyCost(i), 500) << "50 a day per unit of the money scale";
		EXPECT_EQ(box.getSpyInfiltrationChance(i), 1);
		EXPECT_EQ(box.isSpyBeingCreated(i), 1);
	}
	EXPECT_EQ(box.getSpyTarget(3), 5);

	box.removeSpy(0);
	box.addSpy(2);
	EXPECT_EQ(box.getNumSpiesOnTarget(2), 3) << "a removed spy frees its place";
	EXPECT_EQ(box.getSpyTarget(3), 2) << "new spies go to the end";
}

TEST(SpiesBox, TargetOutsideThePartySlotsIsReported) {
	SpiesBox box(1);
	ErrorBoxCapture boxes;
	box.addSpy(-1);
	box.addSpy(16);
	box.addSpy(15);
	EXPECT_EQ(box.getNumSpies(), 1);
	EXPECT_EQ(box.getSpyTarget(0), 15);
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in SpiesBox::addSpy");
}

TEST(SpiesBox, InfiltrationChanceRisesBeforeEachAttempt) {
	// Chances of the first four attempts: 2, 4, 6, 8 percent, however the rolls turn out.
	SpiesBox box(1);
	box.addSpy(1);
	int failures = 0, infiltrations = 0;
	for (uint64_t seed = 0; (failures < 4 || infiltrations == 0) && seed < 2000; ++seed) {
		SpiesBox trial = box;
		seedRandom(seed);
		int attempts = 0;
		std::string message;
		while (message.empty() && attempts < 4) {
			message = trial.attemptInfiltration(0);
			++attempts;
			if (message.empty()) {
				EXPECT_EQ(trial.getSpyInfiltrationChance(0), 2 * attempts);
			}
		}
		if (message.empty()) {
			// Three failed attempts (chance 6 then 8 at the fourth) leave the spy at 8 still outside.
			EXPECT_EQ(trial.getSpyInfiltrationChance(0), 8);
			EXPECT_EQ(trial.isSpyBeingCreated(0), 1);
			++failures;
		} else {
			EXPECT_EQ(message, "Our spy has infiltrated our opponent's headquarters!");
			EXPECT_EQ(trial.isSpyBeingCreated(0), 0);
			EXPECT_EQ(trial.getSpies()[0].successes, 1);
			EXPECT_EQ(trial.attemptInfiltration(0), "") << "a spy in place makes no further attempts";
			EXPECT_EQ(trial.getSpyInfiltrationChance(0), 2 * attempts);
			++infiltrations;
		}
	}
	EXPECT_GE(failures, 4);
	EXPECT_GT(infiltrations, 0) << "no seed showed a spy getting in";
}

TEST(SpiesBox, FourthAttemptSucceedsWithEightPercent) {
	// A spy that failed three attempts stands at 6 and rolls at 8 on the fourth day.
	SpiesBox box(1);
	box.addSpy(0);
	LineList lines;
	box.save(lines);
	lines[5] = '6';
	box.load(lines, 0);
	int successes = 0;
	const int trials = 4000;
	for (int seed = 0; seed < trials; ++seed) {
		SpiesBox trial = box;
		seedRandom(static_cast<uint64_t>(seed));
		if (!trial.attemptInfiltration(0).empty()) ++successes;
		EXPECT_EQ(trial.getSpyInfiltrationChance(0), 8);
	}
	EXPECT_NEAR(successes, trials * 0.08, trials * 0.02);
}

TEST(SpiesBox, SpiesInPlaceAndBeingCreated) {
	SpiesBox box(1);
	box.addSpy(4);
	box.addSpy(4);
	box.addSpy(1);
	EXPECT_EQ(box.findSpyBeingCreated(4), 0);
	EXPECT_EQ(box.isCreatingSpyOn(4), 1);
	EXPECT_EQ(box.getNumSpiesInPlace(4), 1) << "only one being created is discounted";

	// Spies put in place through their saved state.
	LineList lines;
	box.save(lines);
	lines[4] = "1"; // spy 0 infiltrated
	box.load(lines, 0);
	EXPECT_EQ(box.findSpyBeingCreated(4), 1);
	EXPECT_EQ(box.getNumSpiesInPlace(4), 1);
	lines[9] = "1"; // spy 1 infiltrated
	box.load(lines, 0);
	EXPECT_EQ(box.findSpyBeingCreated(4), -1);
	EXPECT_EQ(box.isCreatingSpyOn(4), 0);
	EXPECT_EQ(box.getNumSpiesInPlace(4), 2);
	EXPECT_EQ(box.getNumSpiesInPlace(7), 0);
}

TEST(SpiesBox, BadSpyIndexReportsAndChangesNothing) {
	SpiesBox box(2);
	box.addSpy(3);
	ErrorBoxCapture boxes;
	EXPECT_EQ(box.getSpyTarget(1), 0);
	EXPECT_EQ(box.getSpyCost(-1), 0);
	EXPECT_EQ(box.attemptInfiltration(5), "");
	box.removeSpy(1);
	ASSERT_EQ(boxes.count(), 4u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in SpiesBox::getSpyTarget");
	EXPECT_EQ(boxes.boxes()[3].text, "error in SpiesBox::removeSpy");
	EXPECT_EQ(boxes.boxes()[3].title, "error");
	EXPECT_EQ(box.getNumSpies(), 1);
}

TEST(SpiesBox, SavesAndLoadsSpiesMidInfiltration) {
	SpiesBox box(3);
	box.addSpy(1);
	box.addSpy(2);
	seedRandom(1);
	for (int day = 0; day < 2; ++day)
		box.attemptInfiltration(1);
	LineList lines;
	box.save(lines);
	ASSERT_EQ(lines.size(), 1u + 2 * 5 + 1);
	EXPECT_EQ(LineList(lines.begin(), lines.begin() + 6), (LineList{"2", "1", "0", "150", "0", "1"}));
	EXPECT_EQ(lines.back(), "3");
	SpiesBox loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(loaded, box);
	loaded.addSpy(1);
	EXPECT_EQ(loaded.getSpyCost(2), 150) << "the multiplier comes back with the box";

	expectEveryTruncationFails(lines, [](const LineList& l, int i) { return SpiesBox().load(l, i); });
	for (const char* count : {"-1", "3", "2147483647"}) {
		LineList bad = lines;
		bad[0] = count;
		EXPECT_THROW(SpiesBox().load(bad, 0), FileError) << count;
	}
	// The chance and the successes rise a step at a time: a figure no spy reaches is refused.
	for (int line : {5, 2})
		expectEditFailsAtItsLine(lines, line, "2147483647", [](const LineList& l, int i) { return SpiesBox().load(l, i); });
	// A target is a party slot of the game.
	for (const char* target : {"16", "-1"})
		expectEditFailsAtItsLine(lines, 6, target,
		                         [](const LineList& l, int i) { return SpiesBox().load(l, i); });
}

// A spy's cost is fifty units of a money scale the game accepts, charged every day; it is in place
// or not; a box holds no more spies on one party than addSpy plants and was made at such a scale.
TEST(SpiesBox, LoadHoldsEveryFigureToWhatTheGameSets) {
	SpiesBox box(kMaxMoneyScale);
	for (int spy = 0; spy < SpiesBox::kMaxSpiesPerTarget; ++spy)
		box.addSpy(1);
	LineList good;
	box.save(good);
	ASSERT_EQ(good.size(), 1u + 3 * 5 + 1);
	const int last = static_cast<int>(good.size()) - 1;
	const auto load = [](const LineList& l, int i) { return SpiesBox().load(l, i); };
	const struct {
		int line;
		int lowest;
		int highest;
	} figures[] = {{3, 0, 50 * kMaxMoneyScale}, {4, 0, 1}, {last, 1, kMaxMoneyScale}};
	for (const auto& figure : figures) {
		SCOPED_TRACE(figure.line);
		for (int value : {figure.lowest, figure.highest}) {
			LineList edited = good;
			edited[static_cast<size_t>(figure.line)] = std::to_string(value);
			EXPECT_NO_THROW(load(edited, 0)) << value;
		}
		for (int value : {figure.lowest - 1, figure.highest + 1, INT_MIN})
			expectEditFailsAtItsLine(good, figure.line, std::to_string(value), load);
	}
	EXPECT_EQ(box.getSpyCost(0), 50 * kMaxMoneyScale) << "the dearest spy the game plants";
	// A fourth spy on the same party, moved there from another party, is refused at its target line.
	SpiesBox four(1);
	for (int target : {1, 1, 1, 2})
		four.addSpy(target);
	LineList crowded;
	four.save(crowded);
	crowded[1 + 3 * 5] = "1";
	expectEditFailsAtItsLine(crowded, 1 + 3 * 5, "1", load);
	crowded[1 + 3 * 5] = "2";
	EXPECT_NO_THROW(load(crowded, 0));
}
