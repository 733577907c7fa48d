/*
 * Checks a party leader's figures: funds and energy with their limits, attribute averages,
 * training by random draws, riding visits, and saving and loading. filledPresident sets up a
 * leader of five regions, and saved turns a leader into lines. The load tests edit single lines at
 * fixed positions, which hold only for that leader, because the region count sets the length of an
 * array near the start. Adding or moving a saved field therefore shifts the constants in those
 * tests.
 */
#include "campaign/President.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
President filledPresident() {
	President p(5);
	// The funds end at 1000 + 250 - 75 = 1175, with 250 counted as raised. The load tests look for
	// that 250 to confirm a line position.
	p.setFunds(1000);
	p.changeFunds(250);
	p.changeFunds(-75);
	p.changeTimesBarnstormedIn(3, 2);
	p.setFirstName("Ada");
	p.setLastName("Quill");
	p.setTitle("Dr.");
	p.setLargePortraitPath("scenarios/x/parties/candidates/ada.bmp");
	p.setSmallPortraitPath("scenarios/x/parties/candidates/ada_s.bmp");
	p.setPartyName("Harbour Party");
	p.setPartyImagePath("scenarios/x/parties/harbour.bmp");
	p.setHomeRegion(2);
	p.setEnergy(87);
	p.setCurrentRegion(4);
	p.setNextRegion(1);
	p.setStartFunds(1000);
	p.setHowEstablished(4);
	p.setAge(51);
	p.setFemale(1);
	p.setCharisma(4);
	p.setStamina(3);
	p.setRestStamina(2);
	p.setLeadership(5);
	p.setIntegrity(2);
	p.setExperience(1);
	p.setAllIssueFamiliarity(3);
	p.setIssueFamiliarity(0, 4);
	p.setIssueFamiliarityProgress(44);
	p.setDebating(2);
	p.setDebatingProgress(61);
	p.setFrenchDebateBonus(3);
	// The two tables run over the scale in opposite directions, 1 to 5 and 5 to 1, so loading one
	// in place of the other would break equality.
	for (int issue = 0; issue < President::kNumIssues; ++issue) {
		p.setPlatformPosition(issue, 1 + issue % 5);
		p.setStartPlatformPosition(issue, 5 - issue % 5);
	}
	p.getTopicBonuses().incrementValue(9, -2);
	p.getRunningMateBonuses().setValue(1, 1);
	Activity a;
	a.name = "Barnstorming";
	a.basePower = 8;
	a.focus = 12;
	p.setActivity(a);
	p.setPlaceIndex(2);
	// The riding tables have 70 regions of 110 ridings whatever the leader's own region count.
	// This is their last cell, valid even for a leader of five regions.
	p.changeRidingVisits(69, 109, 3);
	p.changeRidingVisits(0, 0, 1);
	p.toggleRidingVisit(4, 17);
	// Names and values take turns, so two bonuses make four lines and element 2 is the second
	// name.
	p.setRegionalBonuses(LineList{"North Shore", "2", "Capital", "-1"});
	return p;
}

LineList saved(const President& p) {
	LineList lines;
	p.save(lines);
	return lines;
}
} // namespace

TEST(President, MoneyAndEnergy) {
	President p(3);
	// changeFunds feeds both counters, setFunds neither. The steps +40, -300 and +10 add up to
	// -250 for the day and take 100 to -150.
	p.setFunds(100);
	p.changeFunds(40);
	p.changeFunds(-300);
	p.changeFunds(10);
	EXPECT_EQ(p.getFunds(), -150) << "funds may go negative";
	EXPECT_EQ(p.getFundsRaised(), 50) << "only incomes count as raised";
	EXPECT_EQ(p.getFundsChangeToday(), -250);

	// A loss stops at 0, so 30 - 45 gives 0, not -15. A gain has no such everyday limit: 95 + 20
	// stays 115.
	p.setEnergy(30);
	p.changeEnergy(-45);
	EXPECT_EQ(p.getEnergy(), 0);
	p.setEnergy(95);
	p.changeEnergy(20);
	EXPECT_EQ(p.getEnergy(), 115) << "only the day of rest caps energy";

	// Figures a saved game can carry stay at the end of the int range instead of wrapping.
	President rich(3);
	// The first gain already takes the funds to the limit while the raised total is only 100. The
	// second is what pushes the raised total and the day's change past the int range, so the three
	// figures must be limited separately.
	rich.setFunds(INT_MAX - 5);
	rich.changeFunds(100);
	rich.changeFunds(INT_MAX);
	EXPECT_EQ(rich.getFunds(), INT_MAX);
	EXPECT_EQ(rich.getFundsRaised(), INT_MAX);
	EXPECT_EQ(rich.getFundsChangeToday(), INT_MAX);
	rich.setFunds(INT_MIN + 5);
	rich.changeFunds(-100);
	EXPECT_EQ(rich.getFunds(), INT_MIN);
	rich.setEnergy(INT_MAX - 1);
	rich.changeEnergy(10);
	EXPECT_EQ(rich.getEnergy(), INT_MAX);
}

TEST(President, AttributesAndIssueFamiliarityAverage) {
	ErrorBoxCapture boxes;
	President p(1);
	// Attributes are numbered 0 for leadership, 1 for integrity, 2 for experience and 3 for the
	// average issue familiarity. A modifier is the distance from 3, so experience 5 gives 2.
	p.setLeadership(4);
	p.setIntegrity(2);
	p.setExperience(5);
	p.setCharisma(3);
	p.setAllIssueFamiliarity(3);
	EXPECT_EQ(p.getAttribute(0), 4);
	EXPECT_EQ(p.getAttribute(1), 2);
	EXPECT_EQ(p.getAttributeModifier(2), 2);
	EXPECT_EQ(p.getAttribute(3), 3);
	EXPECT_EQ(p.getAttributeSum(), 3 + 4 + 2 + 5 + 3);
	// The average drops its fraction: 51 / 18 is 2.83 and reads as 2, 56 / 18 is 3.11 and reads as
	// 3.
	p.setIssueFamiliarity(0, 0);
	EXPECT_EQ(p.getAttribute(3), 2) << "(0 + 17 * 3) / 18";
	p.setIssueFamiliarity(0, 5);
	EXPECT_EQ(p.getAttribute(3), 3) << "(5 + 17 * 3) / 18";
	EXPECT_EQ(boxes.count(), 0u);

	// An unknown number is reported and answered with 3, the middle of the scale, so a caller can
	// go on with a usable value.
	EXPECT_EQ(p.getAttribute(7), 3);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "error in president->getAttribute");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

TEST(President, AveragePlatformPosition) {
	President p(1);
	// Nine issues at 1 and nine at 4 add up to 45. 45 / 18 = 2.5 shows that this average keeps its
	// fraction, unlike that of the familiarity.
	for (int issue = 0; issue < 18; ++issue)
		p.setPlatformPosition(issue, issue < 9 ? 1 : 4);
	EXPECT_DOUBLE_EQ(p.getAveragePlatformPosition(), 2.5);
}

TEST(President, SkillDaysGainByTheTwoDraws) {
	// The gains for seeds worked out from the generator's first two numbers (std::mt19937_64; a draw
	// of random(n) is the upper half of a number times n, upper half): seed 1 draws 0 and 0, seed 2
	// draws 1, seed 8 draws 0 and then 2.
	struct Case {
		uint64_t seed;
		int issueGain, debateGain;
	};
	// A first draw of 1 ends in the small gain. After a 0 the second draw decides: 0 brings the
	// large gain, 2 the middle one. The sums start from 15 for issues and 50 for debating, the
	// progress a new leader has.
	for (const Case& c : {Case{1, 30, 20}, Case{2, 20, 10}, Case{8, 25, 15}}) {
		President p(1);
		p.setAllIssueFamiliarity(2);
		seedRandom(c.seed);
		std::string text = p.doIssueKnowledge(9);
		EXPECT_EQ(p.getIssueFamiliarityProgress(), 15 + c.issueGain) << c.seed;
		EXPECT_EQ(text, "Issue familiarity increased by " + std::to_string(c.issueGain) + ".") << c.seed;

		// Seeding again gives the debate day the same draws as the issue day, so one seed fixes
		// both gains.
		seedRandom(c.seed);
		text = p.doDebatePrep();
		EXPECT_EQ(p.getDebatingProgress(), 50 + c.debateGain) << c.seed;
		EXPECT_EQ(text, "Debating Skill increased by " + std::to_string(c.debateGain) + ".") << c.seed;
	}

	// Over many days the small, middle and large gains come a half, a third and a sixth of the time.
	seedRandom(20261212);
	President p(1);
	// The familiarity has to stay below 5 here: at level 5 the progress stops at 101, and the
	// later days would measure a gain of 0.
	p.setAllIssueFamiliarity(2);
	int issueGains[3] = {}, debateGains[3] = {};
	for (int day = 0; day < 6000; ++day) {
		int before = p.getIssueFamiliarityProgress();
		p.doIssueKnowledge(0);
		const int issueGain = p.getIssueFamiliarityProgress() - before;
		ASSERT_TRUE(issueGain == 20 || issueGain == 25 || issueGain == 30) << issueGain;
		// The gains 20, 25 and 30 go to buckets 0, 1 and 2. The assertion before it keeps an
		// unexpected gain from indexing outside the array.
		++issueGains[(issueGain - 20) / 5];
		before = p.getDebatingProgress();
		p.doDebatePrep();
		const int debateGain = p.getDebatingProgress() - before;
		ASSERT_TRUE(debateGain == 10 || debateGain == 15 || debateGain == 20) << debateGain;
		++debateGains[(debateGain - 10) / 5];
	}
	for (const int* gains : {issueGains, debateGains}) {
		// The expected counts are 6000 times 1/2, 1/2 * 2/3 and 1/2 * 1/3. The margins are more
		// than five standard deviations wide, and the fixed seed gives the same draws in each run.
		EXPECT_NEAR(gains[0], 3000, 200);
		EXPECT_NEAR(gains[1], 2000, 200);
		EXPECT_NEAR(gains[2], 1000, 150);
	}
}

TEST(President, IssueKnowledgeAtMaximumLevelStopsAt101) {
	// The smallest gain is 20, so 95 would become at least 115 with any seed and the stop at 101
	// is reached in each run. At level 4 the same gain is kept in full.
	for (uint64_t seed = 1; seed < 20; ++seed) {
		President p(1);
		p.setAllIssueFamiliarity(5);
		p.setIssueFamiliarityProgress(95);
		seedRandom(seed);
		std::string text = p.doIssueKnowledge(0);
		EXPECT_EQ(p.getIssueFamiliarityProgress(), 101);
		EXPECT_NE(text.find(". Issue familiarity is now at the maximum."), std::string::npos) << text;

		President low(1);
		low.setAllIssueFamiliarity(4);
		low.setIssueFamiliarityProgress(95);
		seedRandom(seed);
		EXPECT_EQ(low.doIssueKnowledge(0).find("maximum"), std::string::npos);
		EXPECT_GT(low.getIssueFamiliarityProgress(), 101) << "below level 5 progress is not held";
	}
}

TEST(President, RidingVisitsAndPlans) {
	President p(2);
	// The power depends on the visits already made: 10 after none or one, 5 after two.
	EXPECT_EQ(p.getRidingVisitPower(1, 5), 10);
	p.changeRidingVisits(1, 5, 1);
	EXPECT_EQ(p.getRidingVisitPower(1, 5), 10);
	p.changeRidingVisits(1, 5, 1);
	EXPECT_EQ(p.getRidingVisitPower(1, 5), 5);

	// Plans are counted per region, so region 0 stays open while region 1 is full. Toggling riding
	// 50 a second time takes its plan back and frees a place. 0 and 109 are the ends of the riding
	// range.
	for (int riding : {0, 50, 109}) {
		EXPECT_TRUE(p.canPlanRidingVisitIn(1));
		p.toggleRidingVisit(1, riding);
	}
	EXPECT_FALSE(p.canPlanRidingVisitIn(1)) << "three planned is the limit";
	EXPECT_TRUE(p.canPlanRidingVisitIn(0));
	p.toggleRidingVisit(1, 50);
	EXPECT_EQ(p.isRidingVisitPlanned(1, 50), 0);
	EXPECT_EQ(p.isRidingVisitPlanned(1, 109), 1);
	EXPECT_TRUE(p.canPlanRidingVisitIn(1));
}

TEST(President, IndexOutsideTablesIsReportedAndHarmless) {
	ErrorBoxCapture boxes;
	President p(2);
	// Nine calls follow with an index out of range, each worth one box, and the copy shows that
	// none of them wrote anything. The riding tables end at 70 regions, not at this leader's 2,
	// while barnstorming is counted per region of the leader, so there 2 is already outside.
	President before = p;
	p.toggleRidingVisit(70, 0);
	p.toggleRidingVisit(0, 110);
	p.changeRidingVisits(-1, 3, 1);
	EXPECT_EQ(p.getRidingVisitPower(0, -1), 0);
	EXPECT_EQ(p.isRidingVisitPlanned(71, 0), 0);
	EXPECT_FALSE(p.canPlanRidingVisitIn(70));
	p.setPlatformPosition(18, 2);
	EXPECT_EQ(p.getPlatformPosition(-1), 3);
	p.changeTimesBarnstormedIn(2, 1);
	EXPECT_EQ(boxes.count(), 9u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in President::toggleRidingVisit");
	EXPECT_EQ(p, before);

	// A region count above the tables is cut to 70 and reported, so the leader stays usable.
	President big(71);
	EXPECT_EQ(big.getNumRegions(), 70);
	EXPECT_EQ(boxes.boxes().back().title, "error in President::President");
}

TEST(President, SaveLoadRoundTripsEveryField) {
	President original = filledPresident();
	LineList lines = saved(original);
	lines.push_back("after");
	President loaded;
	EXPECT_EQ(loaded.load(lines, 0), static_cast<int>(lines.size()) - 1);
	EXPECT_EQ(loaded, original);
	ASSERT_NE(loaded.getActivity(), nullptr);
	EXPECT_EQ(loaded.getActivity()->name, "Barnstorming");
	EXPECT_EQ(loaded.getRidingVisits(69, 109), 3);
	EXPECT_EQ(loaded.isRidingVisitPlanned(4, 17), 1);
	EXPECT_EQ(loaded.getRegionalBonuses()->at(2), "Capital");
	EXPECT_EQ(loaded.getFundsRaised(), 250);

	// Without an activity and without regional bonuses.
	original.clearActivity();
	original.setRegionalBonuses(std::nullopt);
	lines = saved(original);
	EXPECT_EQ(lines.back(), "-1");
	EXPECT_NE(std::find(lines.begin(), lines.end(), "NULL"), lines.end());
	// Loading over a filled leader shows that parts absent from the lines are removed, not left
	// over from before.
	President again = filledPresident();
	EXPECT_EQ(again.load(lines, 0), static_cast<int>(lines.size()));
	EXPECT_EQ(again, original);
	EXPECT_EQ(again.getActivity(), nullptr);
	EXPECT_FALSE(again.getRegionalBonuses().has_value());
}

TEST(President, LoadTrustsNoTableCount) {
	const LineList good = saved(filledPresident());
	// funds, the region visits array (count, 5 cells, 4 bound lines), 7 texts, 20 integers
	const int issueCount = 1 + 10 + 7 + 20;
	ASSERT_EQ(good[issueCount], "18");
	// The familiarity table takes 19 lines, its count and 18 values, and five single figures stand
	// between it and the platform count.
	ASSERT_EQ(good[issueCount + 19 + 5], "18");
	struct Case {
		const char* name;
		int line;
		std::string value;
	};
	// The line five from the end is the bonus count, followed by its four lines. 9 would read past
	// the end, and -2 is refused although -1 has a meaning.
	const Case cases[] = {
	    {"issue familiarity count", issueCount, "19"},
	    {"issue familiarity count too small", issueCount, "17"},
	    {"platform count", issueCount + 19 + 5, "100"},
	    {"regional bonus count past end", static_cast<int>(good.size()) - 5, "9"},
	    {"negative regional bonus count", static_cast<int>(good.size()) - 5, "-2"},
	};
	for (const Case& c : cases) {
		LineList lines = good;
		ASSERT_LT(c.line, static_cast<int>(lines.size()));
		lines[c.line] = c.value;
		President p;
		EXPECT_THROW(p.load(lines, 0), FileError) << c.name;
	}
	// Every riding-table count is checked: 70 regions of 110 ridings in each of the two tables.
	int ridingCounts = 0;
	// Each region's row begins with its own count of 110, which makes 140 such lines over the two
	// tables. The total checked afterwards shows that no row was missed and no unrelated line was
	// taken for one.
	for (size_t i = 0; i + 1 < good.size(); ++i) {
		if (good[i] != "110") continue;
		++ridingCounts;
		LineList lines = good;
		lines[i] = "111";
		President p;
		EXPECT_THROW(p.load(lines, 0), FileError) << "line " << i;
	}
	EXPECT_EQ(ridingCounts, 2 * 70);
	// Three lines fewer leave just one of the four bonus lines that the count promises.
	LineList truncated(good.begin(), good.end() - 3);
	President p;
	EXPECT_THROW(p.load(truncated, 0), FileError);
}

TEST(President, LoadRefusesFiguresTheDayCannotWorkWith) {
	const LineList good = saved(filledPresident());
	// Where the leader's fields stand among the saved lines of a leader of five regions.
	const int visits = 1, firstInteger = 18, familiarity = 38, platform = 62, topicBonuses = 81,
	          startPlatform = 117, placeIndex = 161, ridings = 163;
	// A riding table takes its region count and 70 rows of a count and 110 cells, 1 + 70 * 111 =
	// 7771 lines. The planned visits therefore start at 7934 and the French bonus stands at 15705.
	// The first cell of a table is two lines after its start, hence the + 2 in the edits.
	const int planned = ridings + 1 + President::kMaxRegions * (1 + President::kMaxRidings);
	const int frenchBonus = planned + 1 + President::kMaxRegions * (1 + President::kMaxRidings);
	// These checks tie the positions to values filledPresident sets, so a shifted layout fails
	// here instead of letting the edits hit other fields.
	ASSERT_EQ(good[visits], "5");
	ASSERT_EQ(good[firstInteger], "2");
	ASSERT_EQ(good[familiarity], "18");
	ASSERT_EQ(good[platform], "18");
	ASSERT_EQ(good[topicBonuses], "22");
	ASSERT_EQ(good[startPlatform], "18");
	ASSERT_EQ(good[placeIndex], "2");
	ASSERT_EQ(good[ridings], "70");
	ASSERT_EQ(good[planned], "70");
	ASSERT_EQ(good[frenchBonus], "3");
	// Each call loads into a new leader, so a refused load cannot affect the next one.
	const auto load = [](const LineList& lines, int index) { return President().load(lines, index); };

	struct Edit {
		const char* name;
		int line;
		const char* value;
	};
	// The regions are held to the leader's own five, the skills to -100 to 100, platform positions
	// to 1 to 5 and plans to 0 or 1. Many values stand just outside such a range; those in the
	// billions are far beyond it.
	const Edit refused[] = {
	    {"a negative region visit count", visits + 1, "-1"},
	    {"region visits with an upper bound", visits + 9, "1"},
	    {"a home region past the country", firstInteger, "5"},
	    {"a current region below the first", firstInteger + 2, "-1"},
	    {"a next region past the tables", firstInteger + 3, "70"},
	    {"negative energy", firstInteger + 1, "-1"},
	    {"energy near the end of an int", firstInteger + 1, "2000000000"},
	    {"an establishment past the most established", firstInteger + 9, "6"},
	    {"charisma past the scale", firstInteger + 12, "101"},
	    {"stamina below the scale", firstInteger + 13, "-101"},
	    {"resting stamina at the end of an int", firstInteger + 14, "2147483647"},
	    {"leadership in the billions", firstInteger + 17, "2000000000"},
	    {"integrity past the scale", firstInteger + 18, "101"},
	    {"experience at the start of an int", firstInteger + 19, "-2147483648"},
	    {"an issue familiarity in the billions", familiarity + 18, "2000000000"},
	    {"issue familiarity progress in the billions", familiarity + 19, "2000000000"},
	    {"debating past the scale", familiarity + 20, "101"},
	    {"debating progress in the billions", familiarity + 21, "-2000000000"},
	    {"a platform position left of the scale", platform + 1, "0"},
	    {"a platform position right of the scale", platform + 18, "6"},
	    {"a topic bonus in the billions", topicBonuses + 10, "2000000000"},
	    {"topic bonuses with a lower bound", topicBonuses + 25, "1"},
	    {"a start platform position left of the scale", startPlatform + 1, "0"},
	    {"a start platform position right of the scale", startPlatform + 18, "6"},
	    {"a place past the region's three", placeIndex, "3"},
	    {"a negative rally count", ridings + 2, "-1"},
	    {"a rally count in the billions", ridings + 2, "2000000000"},
	    {"a planned rally that is not a flag", planned + 2, "2"},
	    {"a French debate bonus past the scale", frenchBonus, "101"},
	};
	for (const Edit& e : refused) {
		LineList bad = good;
		bad.at(static_cast<size_t>(e.line)) = e.value;
		expectLoadFailsAt(bad, e.line, load, e.name);
	}

	// The far ends of what a save may hold still load, and a leader fresh from construction, before
	// the candidate's platform is read, saves and loads back.
	const Edit accepted[] = {
	    {"the last region", firstInteger + 2, "4"},
	    {"leadership at the scale's limit", firstInteger + 17, "100"},
	    {"charisma at the scale's lower limit", firstInteger + 12, "-100"},
	    {"energy far past a day's", firstInteger + 1, "1000000"},
	    {"platform positions at the ends", platform + 1, "1"},
	    {"a French debate bonus at the limit", frenchBonus, "100"},
	};
	// These edits only have to load without an exception; the values they give are not compared.
	for (const Edit& e : accepted) {
		LineList edited = good;
		edited.at(static_cast<size_t>(e.line)) = e.value;
		EXPECT_NO_THROW(load(edited, 0)) << e.name;
	}
	const President fresh(3);
	President loaded;
	EXPECT_EQ(loaded.load(saved(fresh), 0), static_cast<int>(saved(fresh).size()));
	EXPECT_EQ(loaded, fresh);
}

// The leader's money is any amount the party and candidate files give, changed with a clamp; the
// money raised today is counted up from 0; the spare figures hold what a new leader holds (the last a
// mark, 0 in a bare leader).
TEST(President, TheSpareFiguresAndTheMoneyHoldToWhatTheGameSets) {
	const LineList good = saved(filledPresident());
	const int spares = 60, laterSpares = 157, fundsRaised = 162;
	// The 250 is the income from filledPresident, and the 70 after it is the count that opens the
	// riding visits. Together they confirm the position before the ranges are tried.
	ASSERT_EQ(good[fundsRaised], "250");
	ASSERT_EQ(good[fundsRaised + 1], "70");
	// Each row gives the name used for the field, its line and the lowest and highest value that
	// may load. The funds cover the whole int range, so no int is refused there, while the money
	// raised is bounded at 0 below.
	const LineRange ranges[] = {
	    {"funds", 0, INT_MIN, INT_MAX},
	    {"spare figure", spares, 0, 0},
	    {"spare figure", spares + 1, 0, 0},
	    {"spare figure", laterSpares, 0, 0},
	    {"spare figure", laterSpares + 2, 0, 0},
	    {"spare mark", laterSpares + 3, 0, 1},
	    {"funds raised", fundsRaised, 0, INT_MAX},
	};
	expectLineRanges(good, ranges, [](const LineList& l, int i) { return President().load(l, i); });
}
