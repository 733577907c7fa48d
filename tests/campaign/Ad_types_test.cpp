/*
 * Drives AdTypes through its two states: holding no table, where built-in figures answer, and
 * owning a flat list of keyword and value lines, where a lookup finds a type by position and reads
 * the line below a keyword. The helpers build such lists block by block, and a test may damage one
 * line before handing the list over. An ErrorBoxCapture alive during the calls collects the
 * reports, so the tests check the fallback value together with how many boxes it raised. The money
 * scale is shared state that the built-in budgets depend on. The last test takes the lines through
 * save and load, including loads that must fail without changing the object.
 */
#include "campaign/Ad_types.h"
#include "foundation/Money_scale.h"
#include "tests/support/Money_scale_guard.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

namespace {
// A type block with every keyword; extra lines are appended at the end of the block.
LineList typeBlock(const std::string& name, int budgetHigh, int chanceHigh, int firstTurn,
                   const std::string& blurb, double coefficient = 1.5) {
	LineList block{"@ad_type",
	               "@production_budget_low_quality",
	               "100",
	               "@production_budget_med_quality",
	               "200",
	               "@production_budget_high_quality",
	               std::to_string(budgetHigh),
	               "@ad_type_name",
	               name,
	               "@turns_to_make_low_quality",
	               "1",
	               "@turns_to_make_med_quality",
	               "2",
	               "@turns_to_make_high_quality",
	               "6",
	               "@chance_highly_successfuly_low_quality",
	               "20",
	               "@chance_highly_successfuly_med_quality",
	               "40",
	               "@chance_highly_successfuly_high_quality",
	               std::to_string(chanceHigh),
	               "@distribution",
	               "1",
	               "@cost_to_run_per_turn_coefficient",
	               std::to_string(coefficient),
	               "@base_power",
	               "2",
	               "@attack_backfire_chance",
	               "25",
	               "@attack_power_bonus",
	               "3",
	               "@turns_to_start",
	               "1",
	               "@turns_to_cancel",
	               "2",
	               "@max_turns_can_run",
	               "-1",
	               "@num_immediately_available_first_turn",
	               std::to_string(firstTurn)};
	// An empty blurb leaves out the keyword as well as the value, which is how the tests get a
	// type that lacks a keyword.
	if (!blurb.empty()) {
		block.push_back("@blurb");
		block.push_back(blurb);
	}
	return block;
}

// Joins the blocks into one list with nothing between them, so a type's index is simply the
// position of its block. The result is a unique_ptr because AdTypes takes over the list.
std::unique_ptr<LineList> table(std::initializer_list<LineList> blocks) {
	auto lines = std::make_unique<LineList>();
	for (const LineList& block : blocks)
		lines->insert(lines->end(), block.begin(), block.end());
	return lines;
}

// Radio alone has no blurb and stands first, so that a type with one follows it. Leaflet is last,
// which the wrapping checks rely on. Each call builds an equal, independent object, so a test can
// compare a used one with a new one.
AdTypes threeTypes() {
	return AdTypes(
	    table({typeBlock("Radio", 800, 70, 0, ""), typeBlock("Television", 2400, 60, 0, "On every screen."),
	           typeBlock("Leaflet", 50, 30, 0, "Door to door.")}));
}

} // namespace

TEST(AdTypes, BuiltInTypeServesEveryIndex) {
	ErrorBoxCapture boxes;
	MoneyScale scale(2);
	AdTypes builtIn;
	// The count is 0 although the lookups below still answer: it counts the types of a table, not
	// the built-in one.
	EXPECT_EQ(builtIn.getNumAdTypes(), 0);
	EXPECT_EQ(builtIn.getAdTypeName(0), "Standard");
	EXPECT_EQ(builtIn.getAdTypeName(3), "Standard");
	EXPECT_EQ(builtIn.getAdTypeNum("Anything"), 0);
	EXPECT_EQ(builtIn.getNextAdTypeName("Standard"), "Standard");
	EXPECT_EQ(builtIn.getNextAdTypeNum(0), 0);
	EXPECT_EQ(builtIn.getNextAdTypeNum(4), 0);
	EXPECT_FALSE(builtIn.isAnyAvailableFirstTurn());

	// Index 5 is as good as 0 here: without a table the index is not checked, and the box count
	// after the loop confirms that nothing was reported.
	for (int n : {0, 5}) {
		EXPECT_EQ(builtIn.getProductionBudget(n, 0), 1000);
		EXPECT_EQ(builtIn.getProductionBudget(n, 1), 3000);
		EXPECT_EQ(builtIn.getProductionBudget(n, 2), 5000);
		EXPECT_EQ(builtIn.getDaysToMake(n, 0), 3);
		EXPECT_EQ(builtIn.getDaysToMake(n, 1), 4);
		EXPECT_EQ(builtIn.getDaysToMake(n, 2), 5);
		EXPECT_EQ(builtIn.getChanceHighlySuccessful(n, 0, false), 10);
		EXPECT_EQ(builtIn.getChanceHighlySuccessful(n, 1, true), 85);
		EXPECT_EQ(builtIn.getChanceHighlySuccessful(n, 2, false), 50);
		// The last argument adds 50 to the chance: at quality 2, 50 becomes 100, which is also the
		// cap.
		EXPECT_EQ(builtIn.getChanceHighlySuccessful(n, 2, true), 100);
		EXPECT_EQ(builtIn.getDistribution(n), 0);
		EXPECT_EQ(builtIn.getCostToRunPerTurnCoefficient(n), 1.0);
		EXPECT_EQ(builtIn.getBasePower(n), 0);
		EXPECT_EQ(builtIn.getAttackBackfireChance(n), 15);
		EXPECT_EQ(builtIn.getAttackPowerBonus(n), 1);
		EXPECT_EQ(builtIn.getTurnsToStart(n), 0);
		EXPECT_EQ(builtIn.getTurnsToCancel(n), 0);
		EXPECT_EQ(builtIn.getMaxTurnsCanRun(n), 7);
		EXPECT_EQ(builtIn.getNumImmediatelyAvailableFirstTurn(n), 0);
		EXPECT_EQ(builtIn.getBlurb(n), "");
	}
	EXPECT_EQ(boxes.count(), 0u);

	// The scenario sets no ceiling on the money scale: a budget past the int stops at its end.
	MoneyScale large(1000000);
	// The object was made under scale 2 and now answers for the new scale, so the scale is applied
	// at the call. Low quality is 500 a unit, 500 x 1000000 = 500000000; high quality is 2500 a
	// unit, and 2500000000 no longer fits an int.
	EXPECT_EQ(builtIn.getProductionBudget(0, 0), 500000000);
	EXPECT_EQ(builtIn.getProductionBudget(0, 2), INT_MAX);
}

TEST(AdTypes, QualityOutsideTheThreeIsReported) {
	struct Case {
		const char* title;
		std::function<int(const AdTypes&, int)> call;
	};
	// Titles are compared exactly: these begin with a capital "Error", while those for an unknown
	// name or a bad index begin with "error".
	const Case cases[] = {
	    {"Error in AdTypes::getProductionBudget",
	     [](const AdTypes& t, int q) { return t.getProductionBudget(0, q); }},
	    {"Error in AdTypes::getDaysToMake", [](const AdTypes& t, int q) { return t.getDaysToMake(0, q); }},
	    {"Error in AdTypes::getChanceHighlySuccessful",
	     [](const AdTypes& t, int q) { return t.getChanceHighlySuccessful(0, q, true); }},
	};
	for (const Case& c : cases) {
		for (bool withTable : {false, true}) {
			AdTypes types = withTable ? threeTypes() : AdTypes();
			// The nearest values on either side of the valid 0..2. The answer is 0 with or without
			// a table, not the built-in figure that a bad index falls back to.
			for (int quality : {-1, 3}) {
				// A new capture for each call, so the count of 1 belongs to that call alone.
				ErrorBoxCapture boxes;
				EXPECT_EQ(c.call(types, quality), 0) << c.title << " quality " << quality;
				ASSERT_EQ(boxes.count(), 1u) << c.title;
				EXPECT_EQ(boxes.boxes()[0].text, "No such ad quality");
				EXPECT_EQ(boxes.boxes()[0].title, c.title);
			}
		}
	}
}

TEST(AdTypes, TableValuesByTypeAndQuality) {
	ErrorBoxCapture boxes;
	// Any scale but 1 will do: at 5, a file budget of 800 wrongly multiplied would read 4000,
	// while at 1 the mistake would not show.
	MoneyScale scale(5);
	AdTypes types = threeTypes();
	EXPECT_EQ(types.getNumAdTypes(), 3);
	EXPECT_EQ(types.getAdTypeName(1), "Television");
	// Asking for a name past the end raises no box, as the count at the end of this part shows;
	// the figures of a type do report a bad index.
	EXPECT_EQ(types.getAdTypeName(3), "") << "one past the last type";
	EXPECT_EQ(types.getAdTypeNum("Leaflet"), 2);
	EXPECT_EQ(types.getProductionBudget(0, 2), 800)
	    << "file budgets ignore the money scale; read above the name";
	EXPECT_EQ(types.getProductionBudget(1, 1), 200);
	EXPECT_EQ(types.getDaysToMake(2, 2), 6);
	EXPECT_EQ(types.getChanceHighlySuccessful(0, 2, false), 70);
	EXPECT_EQ(types.getChanceHighlySuccessful(0, 2, true), 100) << "capped, not 120";
	EXPECT_EQ(types.getChanceHighlySuccessful(2, 0, true), 70);
	// Adding 50 to INT_MAX would overflow a signed int, so the cap has to take effect before such
	// a sum is formed in an int.
	AdTypes sure(table({typeBlock("Radio", 800, INT_MAX, 0, "")}));
	EXPECT_EQ(sure.getChanceHighlySuccessful(0, 2, true), 100) << "the largest chance with insight is still 100";
	EXPECT_EQ(types.getDistribution(1), 1);
	EXPECT_DOUBLE_EQ(types.getCostToRunPerTurnCoefficient(1), 1.5);
	EXPECT_EQ(types.getBasePower(2), 2);
	EXPECT_EQ(types.getAttackBackfireChance(0), 25);
	EXPECT_EQ(types.getAttackPowerBonus(0), 3);
	EXPECT_EQ(types.getTurnsToStart(0), 1);
	EXPECT_EQ(types.getTurnsToCancel(0), 2);
	EXPECT_EQ(types.getMaxTurnsCanRun(0), -1);
	EXPECT_EQ(types.getBlurb(0), "On every screen.") << "a missing keyword is taken from a later type";
	EXPECT_EQ(types.getBlurb(2), "Door to door.");
	EXPECT_FALSE(types.isAnyAvailableFirstTurn());
	// This covers Radio's borrowed blurb too: a keyword found in a later type does not count as
	// missing.
	EXPECT_EQ(boxes.count(), 0u);

	AdTypes withFirstTurn(table({typeBlock("Radio", 800, 70, 0, "x"), typeBlock("Web", 10, 10, -1, "y")}));
	EXPECT_TRUE(withFirstTurn.isAnyAvailableFirstTurn()) << "-1 (no limit of its own) is not 0";
	EXPECT_EQ(withFirstTurn.getNumImmediatelyAvailableFirstTurn(1), -1);
}

TEST(AdTypes, StepsThroughTypesAndWraps) {
	ErrorBoxCapture boxes;
	AdTypes types = threeTypes();
	EXPECT_EQ(types.getNextAdTypeName("Radio"), "Television");
	EXPECT_EQ(types.getNextAdTypeName("Leaflet"), "Radio");
	EXPECT_EQ(types.getNextAdTypeNum(1), 2);
	EXPECT_EQ(types.getNextAdTypeNum(2), 0);
	// Stepping from an unknown name is silent, whereas getAdTypeNum reports one, as the end of
	// this test shows.
	EXPECT_EQ(types.getNextAdTypeName("Nonesuch"), "Radio") << "an unknown name ends at the first type";

	AdTypes single(table({typeBlock("Radio", 800, 70, 0, "x")}));
	EXPECT_EQ(single.getNextAdTypeName("Radio"), "Radio");
	EXPECT_EQ(single.getNextAdTypeNum(0), 0);
	EXPECT_EQ(boxes.count(), 0u);

	// Names match by case. The fallback 0 is also Radio's own index, so only the box tells a
	// failed search from a successful one.
	EXPECT_EQ(types.getAdTypeNum("radio"), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "No ad type of that string found in ad types");
	EXPECT_EQ(boxes.boxes()[0].title, "error in AdTypes::getAdTypeNum");
}

// A fault is reported under the file the table was read from, at that file's line: here a file with
// a comment line below every line of the table, so that its line i (from 0) is the file's line 2i + 1
// (from 1).
TEST(AdTypes, DamagedTableFallsBackAndReportsOnce) {
	const std::string file = "/player/scenarios/land/ad_types.kvx";
	struct Case {
		const char* name;
		std::string keyword;
		std::string value; // "" removes the keyword and its value
		std::function<bool(const AdTypes&)> fellBack;
		std::string mentions;
		int line; // of the file, from 1
	};
	const Case cases[] = {
	    {"word for a number", "@base_power", "strong",
	     [](const AdTypes& t) { return t.getBasePower(0) == 0; }, "\"strong\"", 53},
	    // A figure an ad keeps beyond what its save holds; a walked table has none.
	    {"base power past what an ad's save holds", "@base_power", "1000001",
	     [](const AdTypes& t) { return t.getBasePower(0) == 0; },
	     "\"1000001\" after \"@base_power\" is outside -1000000..1000000; the built-in value 0 is used", 53},
	    {"backfire chance at the bottom of an int", "@attack_backfire_chance", "-2147483648",
	     [](const AdTypes& t) { return t.getAttackBackfireChance(0) == 15; },
	     "is outside -1000000..1000000; the built-in value 15 is used", 57},
	    {"real for an integer", "@turns_to_start", "1.5",
	     [](const AdTypes& t) { return t.getTurnsToStart(0) == 0; }, "\"1.5\"", 65},
	    {"bad coefficient", "@cost_to_run_per_turn_coefficient", "cheap",
	     [](const AdTypes& t) { return t.getCostToRunPerTurnCoefficient(0) == 1.0; }, "cheap", 49},
	    // Reported at the type's name line.
	    {"keyword missing from every type", "@max_turns_can_run", "",
	     [](const AdTypes& t) { return t.getMaxTurnsCanRun(0) == 7; }, "@max_turns_can_run", 15},
	    {"keyword on the last line without a value", "@blurb", "",
	     [](const AdTypes& t) { return t.getBlurb(0).empty(); }, "@blurb", 15},
	};
	for (const Case& c : cases) {
		// One type only, so that a removed keyword cannot be supplied by a later block.
		auto lines = table({typeBlock("Radio", 800, 70, 0, "")});
		auto keyword = std::find(lines->begin(), lines->end(), c.keyword);
		// This case must come first: its value is empty too, but the block holds no "@blurb", so
		// keyword is the end iterator and erasing from it would be undefined.
		if (c.keyword == "@blurb") {
			lines->push_back("@blurb");
		} else if (c.value.empty()) {
			lines->erase(keyword, keyword + 2);
		} else {
			*(keyword + 1) = c.value;
		}
		// Numbered after the edit, so that there is one number for each line the table finally
		// has.
		LinesSource source{file, {}};
		for (size_t i = 0; i < lines->size(); ++i)
			source.lineNumbers.push_back(2 * static_cast<int>(i) + 1);
		ErrorBoxCapture boxes;
		AdTypes types(std::move(lines), source);
		EXPECT_TRUE(c.fellBack(types)) << c.name;
		// The second read must give the built-in value again without adding a box, which the count
		// below checks.
		EXPECT_TRUE(c.fellBack(types)) << c.name;
		ASSERT_EQ(boxes.count(), 1u) << c.name << ": reported once";
		const std::string& text = boxes.boxes()[0].text;
		// With a start position of 0, rfind can match only at the beginning, so this is a prefix
		// test.
		EXPECT_EQ(text.rfind(file + ", line " + std::to_string(c.line) + ": ", 0), 0u) << c.name << ": " << text;
		EXPECT_NE(text.find(c.mentions), std::string::npos) << c.name << ": " << text;
		EXPECT_EQ(types.getDaysToMake(0, 2), 6) << c.name << ": the rest of the table still reads";
	}

	// The ends of the range are read as they stand.
	for (const char* power : {"1000000", "-1000000"}) {
		auto lines = table({typeBlock("Radio", 800, 70, 0, "")});
		*(std::find(lines->begin(), lines->end(), "@base_power") + 1) = power;
		ErrorBoxCapture boxes;
		EXPECT_EQ(AdTypes(std::move(lines)).getBasePower(0), std::stoi(power));
		EXPECT_EQ(boxes.count(), 0u) << power;
	}

	// A table whose source is not known names the file as the scenario does, and no line.
	auto lines = table({typeBlock("Radio", 800, 70, 0, "")});
	*(std::find(lines->begin(), lines->end(), "@base_power") + 1) = "strong";
	ErrorBoxCapture boxes;
	EXPECT_EQ(AdTypes(std::move(lines)).getBasePower(0), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text.rfind("ad_types.kvx: \"strong\" after", 0), 0u) << boxes.boxes()[0].text;
}

TEST(AdTypes, IndexOutsideTheTableIsReportedEveryTime) {
	ErrorBoxCapture boxes;
	AdTypes types = threeTypes();
	EXPECT_EQ(types.getBasePower(3), 0);
	EXPECT_EQ(types.getBasePower(3), 0);
	// A bad index gives the getter's own built-in value, here 15, not a general 0.
	EXPECT_EQ(types.getAttackBackfireChance(-1), 15);
	ASSERT_EQ(boxes.count(), 3u) << "unlike a damaged value, a bad index is reported at each call";
	EXPECT_EQ(boxes.boxes()[1].title, boxes.boxes()[0].title);
	EXPECT_EQ(boxes.boxes()[2].title, "error in AdTypes::getAttackBackfireChance");

	// A type block without a name line: its index exists but its values cannot be found.
	auto lines = table({typeBlock("Radio", 800, 70, 0, "x")});
	// The bare "@ad_type" line alone raises the count of types to 2.
	lines->push_back("@ad_type");
	// Drops the three boxes from above, so the final count covers only the unnamed type.
	boxes.clear();
	AdTypes unnamed(std::move(lines));
	EXPECT_EQ(unnamed.getNumAdTypes(), 2);
	EXPECT_EQ(unnamed.getAdTypeName(1), "");
	EXPECT_EQ(unnamed.getMaxTurnsCanRun(1), 7);
	EXPECT_EQ(boxes.count(), 1u);
}

TEST(AdTypes, SavesAndLoadsTheLinesUnchanged) {
	AdTypes types = threeTypes();
	LineList saved{"header"};
	types.save(saved);
	// The count line holds the number of table lines: the size less the header and the count
	// itself. For 39 + 41 + 41 = 121 lines the size is 123.
	EXPECT_EQ(saved[1], std::to_string(saved.size() - 2));
	saved.push_back("next");
	AdTypes loaded;
	// load returns the index of the first line after its own, here that of "next", so that a
	// caller can read on from there.
	EXPECT_EQ(loaded.load(saved, 1), static_cast<int>(saved.size()) - 1);
	EXPECT_EQ(loaded, types);

	LineList none;
	AdTypes().save(none);
	// -1 stands for having no table. Loading it into an object that holds one must drop that
	// table, as the checks below show.
	EXPECT_EQ(none, LineList{"-1"});
	EXPECT_EQ(loaded.load(none, 0), 1);
	EXPECT_EQ(loaded, AdTypes());
	EXPECT_EQ(loaded.getAdTypeName(0), "Standard");

	// A count of 5 with two lines behind it, a number below the -1 marker, and a word.
	for (const LineList& bad : {LineList{"5", "a", "b"}, LineList{"-2"}, LineList{"many"}}) {
		AdTypes kept = threeTypes();
		EXPECT_THROW(kept.load(bad, 0), FileError) << bad[0];
		// A failed load leaves the old table whole, so load must not replace anything before the
		// new lines are known to be good.
		EXPECT_EQ(kept, threeTypes()) << bad[0];
	}
}
