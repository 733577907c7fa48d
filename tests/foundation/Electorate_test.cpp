/*
 * Checks an Electorate, the ridings of one region with their shares in tenths of a percent, from
 * its construction out of text lines to saving and loading. SmallRegion gives two ridings whose
 * figures can be worked by hand, and CountryLines supplies larger regions. Records are set
 * directly or changed by moves, and the regional averages, projections and close-riding counts are
 * then read back. After moves the averages are compared with referenceAverages, which adds them up
 * afresh from the records. The long random runs seed the generator first, so that they repeat.
 */
#include "foundation/Electorate.h"

#include "campaign/President.h"
#include "foundation/Literal_forms.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/support/Country_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace riding_record;

namespace {
// Topic t has importance t % 4 + 1: topic 0 has 1, topics 3 and 7 have 4 and topic 21 has 2,
// figures the momentum test relies on.
const int32_t kLevels[22] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2};

// Two parties, A and B; riding North has both, riding South only A.
struct SmallRegion {
	President a{1}, b{1};
	// These point at this object's own a and b, so a copied SmallRegion would still read the first
	// one's leaders.
	std::vector<const President*> presidents{&a, &b};
	LineList trendNames{"A", "B"};
	// (offset, decided %) per trend party, then undecided and fixed.
	LineList trendBlock{"0", "60", "-5", "50", "20", "5"};
	// Pairs of a party and whether the region lists it, closed by an @; the line after belongs to
	// the next region and must survive the build.
	LineList running{"A", "1", "B", "0", "@", "next region"};
	// A province holds ridings made of a name, a population and five-line entries: party, share in
	// percent, candidate, strength and one more line. A share of -1 means that the party does not
	// run there. North's entries stand in a different order from the leaders, party names come in
	// either case, and the province before Coast has to be skipped.
	LineList ridings{"@Other",      "@end province",
	                 "@Coast",      "North",
	                 "100",         "B",
	                 "30",          "Bea",
	                 "4",           "s1",
	                 "a",           "40",
	                 "Al",          "7",
	                 "s2",          "@end riding",
	                 "South",       "300",
	                 "A",           "50",
	                 "Alma",        "2",
	                 "s3",          "b",
	                 "-1",          "none",
	                 "0",           "s4",
	                 "@end riding", "@end province"};

	SmallRegion() {
		a.setPartyName("A");
		b.setPartyName("B");
	}
	LeaderList leaders() const {
		LeaderList figures;
		for (const President* president : presidents)
			figures.push_back(president->figures());
		return figures;
	}
	// Building uses up the lines of running, so a SmallRegion serves for one build.
	Electorate build(bool dynamism = true, bool offsets = false) {
		return Electorate(0, leaders(), true, 1000, trendBlock, trendNames, kLevels, dynamism, LineList{},
		                  "Coast", false, nullptr, running, ridings, offsets);
	}
};

// Recomputes a region's averages from its records, independently of the class.
RidingRecord referenceAverages(const Electorate& e) {
	RidingRecord result{};
	// The sum divides every share, so this is for regions with people in them; a sum of 0 would
	// leave no number to cut.
	double population = 0;
	for (int r = 0; r < e.getNumRidings(); ++r)
		population += e.getRidingPopulation(r);
	for (int cell = 0; cell < kCells; ++cell) {
		double sum = 0;
		for (int r = 0; r < e.getNumRidings(); ++r)
			sum += e.getRidingPopulation(r) * e.getRidingCell(r, cell) / population;
		result[cell] = static_cast<int32_t>(std::trunc(sum));
	}
	return result;
}

// Giving both ridings one record lets a test move voters in riding 0 and compare riding 1 with the
// same starting record.
Electorate withRecord(const RidingRecord& record, bool dynamism) {
	SmallRegion region;
	Electorate e = region.build(dynamism);
	e.setRidingRecord(0, record);
	e.setRidingRecord(1, record);
	return e;
}
} // namespace

TEST(Electorate, BuildsStartingSharesFromTrendsAndRidings) {
	ErrorBoxCapture boxes;
	SmallRegion region;
	Electorate e = region.build();
	EXPECT_EQ(boxes.count(), 0u);
	EXPECT_EQ(region.running, LineList{"next region"}) << "this region's pairs and its @ are consumed";
	EXPECT_TRUE(e.isPartyListedInRegion("a"));
	// B is marked 0 for the region and so is not listed, yet it still runs in North and has a
	// share there.
	EXPECT_FALSE(e.isPartyListedInRegion("B"));
	ASSERT_EQ(e.getNumRidings(), 2);
	EXPECT_EQ(e.getRidingName(1), "South");

	// North: A 400 x 60% / 40%, B 300 x 50% / 50%, then scaled by 750 / 700 and cut.
	const RidingRecord north = e.getRidingRecord(0);
	// The 750 is 1000 tenths less 200 undecided and 50 fixed: 240 x 750 / 700 = 257.1 and 160 x
	// 750 / 700 = 171.4. As each cell is cut by itself, the record adds up to 998 and not to 1000.
	EXPECT_EQ(north[decided(0)], 257);
	EXPECT_EQ(north[leaning(0)], 171);
	EXPECT_EQ(north[decided(1)], 160);
	EXPECT_EQ(north[leaning(1)], 160);
	EXPECT_EQ(north[kUndecided], 200);
	EXPECT_EQ(north[kFixed], 50);
	// South: only A (B's value is -1), scaled by 750 / 500.
	EXPECT_EQ(e.getRidingShare(0, 1), 750);
	EXPECT_EQ(e.getRidingShare(1, 1), 0);

	// Averages weighted by population 100 : 300.
	EXPECT_EQ(e.getRegionalCell(decided(0)), 401);
	// The support adds two averages that are already cut: 401.75 decided and 267.75 leaning make
	// 668, where the uncut sum 669.5 would give 669. B has 160 and 160 in North only, 40 in each
	// average, so 80.
	EXPECT_EQ(e.getRegionalSupport(0), 401 + 267);
	EXPECT_EQ(e.getRegionalSupport(1), 80);
	EXPECT_EQ(e.getRegionalShares(), referenceAverages(e));

	Electorate calm = SmallRegion().build(false);
	EXPECT_EQ(calm.getRidingUndecided(0), 100) << "without dynamism the undecided start halved";
	EXPECT_EQ(calm.getVoterStep(), 5);
}

TEST(Electorate, RegionalOffsetsAndBonusesShiftStartingShares) {
	SmallRegion region;
	Electorate shifted = region.build(true, true);
	// B's offset -5 makes its 30 a 25 before scaling: A 400 (240/160), B 250 (125/125), x = 750/650.
	EXPECT_EQ(shifted.getRidingRecord(0)[decided(1)], static_cast<int>(125 * (750.0 / 650)));

	SmallRegion bonus;
	// The bonuses are pairs of a region name and whole percents. Coast is matched in any case and
	// the Inland pair passed over, so A loses 300 tenths, at least as much as its 240 decided in
	// North and 300 in South.
	bonus.a.setRegionalBonuses(LineList{"Inland", "9", "coast", "-30"});
	Electorate e = bonus.build();
	// A's -300 tenths in both its ridings floor its decided share at 0; only leaning is left.
	EXPECT_EQ(e.getRidingRecord(0)[decided(0)], 0);
	EXPECT_EQ(e.getRidingRecord(1)[decided(0)], 0);
	EXPECT_EQ(e.getRidingRecord(1)[leaning(0)], 750);

	// A bonus at either end of the int, times ten, is held within the share: the party takes all of
	// the decided share or, as above, none of it.
	for (const char* figure : {"2147483647", "-2147483648"}) {
		SmallRegion extreme;
		extreme.a.setRegionalBonuses(LineList{"Coast", figure});
		Electorate held = extreme.build();
		const bool up = figure[0] != '-';
		for (int riding = 0; riding < 2; ++riding) {
			const RidingRecord record = held.getRidingRecord(riding);
			EXPECT_EQ(record[decided(0)], up ? 749 : 0) << figure << " riding " << riding;
			if (up) {
				EXPECT_EQ(record[decided(1)], 0) << figure << " riding " << riding;
			}
		}
	}
}

TEST(Electorate, RidingsAllAtZeroStayAtZero) {
	SmallRegion region;
	region.ridings[6] = "0";  // B in North
	region.ridings[10] = "0"; // A in North
	Electorate e = region.build();
	// The first 2 x kMaxParties cells hold the decided and leaning shares; undecided and fixed lie
	// beyond them. With no share to scale up, the parties stay at 0 instead of filling the 750
	// tenths.
	for (int cell = 0; cell < 2 * kMaxParties; ++cell)
		EXPECT_EQ(e.getRidingCell(0, cell), 0) << cell;
	EXPECT_EQ(e.getRidingUndecided(0), 200);
}

TEST(Electorate, UnmatchedTrendPartyIsDealtToRunningPartiesOnly) {
	SmallRegion region;
	// The trend file names a party the game does not know by that exact name.
	region.trendNames = {"A", "Bee"};
	// Two default parties of 23 lines each, a name and 22 figures, which SmallRegion::build does
	// not pass.
	LineList defaults(46, "2");
	defaults[0] = "Default A";
	defaults[23] = "Default B";
	seedRandom(7);
	Electorate e(0, region.leaders(), true, 1000, region.trendBlock, region.trendNames, kLevels, true, defaults,
	             "Coast", false, nullptr, region.running, region.ridings, false);
	// Position 1's share (300 units in North) goes to parties other than slot 1 and only where they run.
	EXPECT_EQ(e.getRidingShare(1, 0), 0);
	// 257 is A's decided share in North when B keeps its 300 units, so more than that shows that A
	// was dealt some of them.
	EXPECT_GT(e.getRidingRecord(0)[decided(0)], 257);
}

TEST(Electorate, MissingProvinceAndPartyAreReported) {
	ErrorBoxCapture boxes;
	SmallRegion region;
	Electorate none(0, region.leaders(), true, 1000, region.trendBlock, region.trendNames, kLevels, true,
	                LineList{}, "Nowhere", false, nullptr, region.running, region.ridings, false);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "Can't find province");
	EXPECT_EQ(boxes.boxes()[0].title, "Error in initializeRidingData");
	EXPECT_EQ(none.getNumRidings(), 0);
	EXPECT_EQ(none.getRegionalSupport(0), 0);

	boxes.clear();
	SmallRegion renamed;
	// The riding lines still name B, so the second leader is found in neither riding.
	renamed.b.setPartyName("Zed");
	Electorate e = renamed.build();
	ASSERT_EQ(boxes.count(), 2u) << "once per riding";
	EXPECT_EQ(boxes.boxes()[0].text, "no party listed in a riding");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
	// The stand-in is the riding's first entry.
	EXPECT_EQ(e.getCandidateName("B", 0), "Bea");
}

TEST(Electorate, TooManyRidingsAreReportedAndLeftOut) {
	ErrorBoxCapture boxes;
	CountryLines lines(1, 112, 2);
	Country country = lines.build();
	EXPECT_EQ(country.getNumRidings(0), 110);
	ASSERT_GE(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].title, "Error in initializeRidingData");
}

TEST(Electorate, MovesTransferSharesInSteps) {
	// The cells add up to 1000, and 25, 12 and 7 are no multiples of a step, so a move that asks
	// for more than there is must take just the remainder.
	RidingRecord start{};
	start[kUndecided] = 25;
	start[leaning(0)] = 12;
	start[leaning(1)] = 7;
	start[kFixed] = 956;
	struct Case {
		const char* name;
		bool dynamism;
		std::function<void(Electorate&)> move;
		int undecided, leaning0, leaning1;
	};
	// A step is 10 tenths with dynamism and 5 without, and voters join or leave the leaning share.
	// Three steps of 10 find only 25 undecided, so all 25 go and party 1 rises from 7 to 32; three
	// steps of 5 take 15 and leave 10. moveBetweenParties names the party that gains first and the
	// one that loses second, so in the capped case party 0 gains the 7 that party 1 has.
	const Case cases[] = {
	    {"undecided to party 3 steps", true, [](Electorate& e) { e.moveUndecidedToParty(1, 3, 0); }, 0, 12,
	     32},
	    {"undecided to party without dynamism", false, [](Electorate& e) { e.moveUndecidedToParty(1, 3, 0); },
	     10, 12, 22},
	    {"to undecided, capped by leaning", true, [](Electorate& e) { e.moveToUndecided(0, 5, 0); }, 37, 0,
	     7},
	    {"between parties, capped", true, [](Electorate& e) { e.moveBetweenParties(0, 1, 2, 0); }, 25, 19, 0},
	    {"between parties without dynamism", false, [](Electorate& e) { e.moveBetweenParties(1, 0, 2, 0); },
	     25, 2, 17},
	    {"take from undecided", true, [](Electorate& e) { EXPECT_TRUE(e.takeFromUndecided(0, 2, 0)); }, 5, 32,
	     7},
	    {"take more than there is", true, [](Electorate& e) { EXPECT_TRUE(e.takeFromUndecided(0, 3, 0)); }, 0,
	     37, 7},
	    {"zero steps", true, [](Electorate& e) { e.moveUndecidedToParty(0, 0, 0); }, 25, 12, 7},
	};
	for (const Case& c : cases) {
		Electorate e = withRecord(start, c.dynamism);
		c.move(e);
		const RidingRecord& r = e.getRidingRecord(0);
		EXPECT_EQ(r[kUndecided], c.undecided) << c.name;
		EXPECT_EQ(r[leaning(0)], c.leaning0) << c.name;
		EXPECT_EQ(r[leaning(1)], c.leaning1) << c.name;
		int sum = 0;
		for (int cell : r)
			sum += cell;
		EXPECT_EQ(sum, 1000) << c.name << ": moves only transfer";
		EXPECT_EQ(e.getRidingRecord(1), start) << c.name << ": other ridings untouched";
		EXPECT_EQ(e.getRegionalShares(), referenceAverages(e)) << c.name;
	}
}

TEST(Electorate, TakeFromUndecidedOverEveryRiding) {
	SmallRegion region;
	Electorate e = region.build();
	RidingRecord poor = e.getRidingRecord(0);
	poor[kFixed] += poor[kUndecided] - 4;
	poor[kUndecided] = 4;
	e.setRidingRecord(0, poor);
	// Whole percents of the undecided tenths, rounded down: 4 tenths are 0 %.
	EXPECT_EQ(e.getRidingUndecidedPercentage(0), 0);
	EXPECT_EQ(e.getRidingUndecidedPercentage(1), 20);
	const int before = e.getRidingRecord(1)[leaning(1)];
	// Riding -1 means every riding. The first has only 4 tenths and gives those, the second gives
	// a full step of 10.
	EXPECT_TRUE(e.takeFromUndecided(1, 1, -1));
	EXPECT_EQ(e.getRidingUndecided(0), 0);
	EXPECT_EQ(e.getRidingUndecided(1), 190);
	EXPECT_EQ(e.getRidingUndecidedPercentage(1), 19);
	EXPECT_EQ(e.getRidingRecord(1)[leaning(1)], before + 10);
	EXPECT_TRUE(e.takeFromUndecided(1, 1, -1)) << "the second riding still has undecided";
	RidingRecord empty = e.getRidingRecord(1);
	empty[kFixed] += empty[kUndecided];
	empty[kUndecided] = 0;
	e.setRidingRecord(1, empty);
	// The answer is true as long as one riding gave anything; now both are at 0.
	EXPECT_FALSE(e.takeFromUndecided(1, 1, -1));
}

TEST(Electorate, BadPartyOrRidingIsReportedAndMovesNothing) {
	ErrorBoxCapture boxes;
	SmallRegion region;
	Electorate e = region.build();
	const Electorate before = e;
	// Each call breaks one range: party 16 where the last is 15, riding 2 of two, a losing party
	// -1, riding -2 where only -1 has a meaning, riding 5, and cell 34 past the last. Each raises
	// one box, which makes 6.
	e.moveUndecidedToParty(16, 1, 0);
	e.moveToUndecided(0, 1, 2);
	e.moveBetweenParties(0, -1, 1, 0);
	EXPECT_FALSE(e.takeFromUndecided(0, 1, -2));
	EXPECT_EQ(e.getRidingShare(0, 5), 0);
	e.setRidingCell(0, 34, 1);
	EXPECT_EQ(boxes.count(), 6u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in Electorate::moveUndecidedToParty");
	EXPECT_EQ(e, before);
}

TEST(Electorate, LazyAveragesMatchARecomputationAfterManyMoves) {
	CountryLines lines(1, 40, 6);
	Country country = lines.build();
	Electorate& e = country.getElectorate(0);
	seedRandom(3);
	for (int move = 0; move < 500; ++move) {
		const int riding = random(41) - 1;
		switch (random(4)) {
		case 0:
			e.moveUndecidedToParty(random(6), 1 + random(3), riding);
			break;
		case 1:
			e.moveToUndecided(random(6), 1 + random(3), riding);
			break;
		case 2:
			e.moveBetweenParties(random(6), random(6), 1 + random(3), riding);
			break;
		default:
			e.takeFromUndecided(random(6), 1, riding);
			break;
		}
		// Only six of the 500 moves are followed by a reading, so moves pile up in between and
		// averages brought up to date late are checked too. The comparison after the loop covers
		// the last of them.
		if (move % 97 == 0) {
			ASSERT_EQ(e.getRegionalShares(), referenceAverages(e)) << move;
		}
	}
	EXPECT_EQ(e.getRegionalShares(), referenceAverages(e));
}

// A record changed outside the moves shows in the averages only after the next move, whether the
// averages follow each move at once or lazily.
TEST(Electorate, ARecordChangedOutsideTheMovesWaitsForTheNextMove) {
	CountryLines lines(1, 6, 3);
	for (bool literal : {false, true}) {
		LiteralFormsScope forms(literal);
		Country country = lines.build();
		Electorate& e = country.getElectorate(0);
		e.moveUndecidedToParty(1, 2, 3);
		const RidingRecord due = referenceAverages(e);
		RidingRecord record = e.getRidingRecord(2);
		record[kFixed] += 60;
		record[decided(0)] -= 60;
		e.setRidingRecordLeavingAverages(2, record);
		EXPECT_EQ(e.getRegionalShares(), due) << literal;
		EXPECT_NE(referenceAverages(e), due) << "the change must move the averages once taken in";
		// A move in riding 4 must be enough to take in the change made to riding 2, so the
		// averages cannot be kept up from the moved riding alone.
		e.moveToUndecided(2, 1, 4);
		EXPECT_EQ(e.getRegionalShares(), referenceAverages(e)) << literal;
		EXPECT_EQ(e.getRidingRecord(2)[kFixed], record[kFixed]);
	}
}

// Populations that sum to nothing cannot weigh the ridings; each then counts the same.
TEST(Electorate, RidingsWithoutPopulationAverageAlike) {
	SmallRegion region;
	region.ridings[4] = "0";
	region.ridings[17] = "0";
	Electorate e = region.build();
	ASSERT_EQ(e.getTotalPopulation(), 0);
	RidingRecord north{}, south{};
	north[decided(0)] = 301;
	north[kUndecided] = 699;
	south[decided(0)] = 100;
	south[kUndecided] = 900;
	e.setRidingRecord(0, north);
	e.setRidingRecord(1, south);
	EXPECT_EQ(e.getRegionalSupport(0), 200) << "(301 + 100) / 2, cut";
	EXPECT_EQ(e.getRegionalCell(kUndecided), 799) << "(699 + 900) / 2, cut";
	EXPECT_EQ(e.getRegionalSupport(1), 0);
}

TEST(Electorate, MomentumStaysWithinBoundsAndDecaysTowardZero) {
	Electorate e = SmallRegion().build();
	// Momentum is held within -2 to 2 after each change: the third 1 leaves it at 2, -9 takes it
	// to -2, -1 leaves it there, and then 3 counts from -2 to give 1.
	const int deltas[] = {1, 1, 1, 5, -9, -1, 3, -2};
	const int expected[] = {1, 2, 2, 2, -2, -2, 1, -1};
	for (size_t i = 0; i < std::size(deltas); ++i) {
		e.changeIssueMomentum(1, 7, deltas[i]);
		EXPECT_EQ(e.getTopicMomentum(1, 7), expected[i]) << i;
	}
	e.changeIssueMomentum(0, 0, 2);
	e.changeIssueMomentum(0, 21, -2);
	e.computeMomentum(2, kLevels);
	// Importance times momentum, summed over the topics: topic 0 gives 1 x 2 and topic 21 gives 2
	// x -2, so -2 in all. For party 1 topic 7 gives 4 x -1 = -4.
	EXPECT_EQ(e.getMomentumScore(0), 1 * 2 + 2 * -2);
	EXPECT_EQ(e.getMomentumScore(1), kLevels[7] * -1);
	EXPECT_EQ(e.getTopicMomentumScore(0, kLevels), -2);
	EXPECT_FALSE(e.rollMomentumGain(0)) << "never at a score of 0 or below";

	seedRandom(11);
	for (int day = 0; day < 40; ++day) {
		e.decayIssueMomentum();
		// Decay may stop at 0 but not pass it, so a gain does not turn into a loss nor a loss into
		// a gain.
		EXPECT_GE(e.getTopicMomentum(0, 0), 0);
		EXPECT_LE(e.getTopicMomentum(0, 21), 0);
		EXPECT_LE(e.getTopicMomentum(1, 7), 0);
	}
	EXPECT_EQ(e.getTopicMomentum(0, 0), 0) << "forty days of 40 percent chances";

	// Topics 3 and 7, both of importance 4, end at the bound of 2 and give 16. What is left of
	// topic 21 can take off 4 at most, so the score is at least 12, which clears the 10 asked for
	// below.
	for (int i = 0; i < 5; ++i) {
		e.changeIssueMomentum(0, 3, 1);
		e.changeIssueMomentum(0, 7, 1);
	}
	e.computeMomentum(1, kLevels);
	ASSERT_GE(e.getMomentumScore(0), 10);
	EXPECT_TRUE(e.rollMomentumGain(0));
	EXPECT_FALSE(e.rollMomentumLoss(0));
}

TEST(Electorate, CandidatesAndMargins) {
	Electorate e = SmallRegion().build();
	EXPECT_EQ(e.getCandidateName("a", 0), "Al");
	EXPECT_EQ(e.getCandidateStrength("A", 0), 7);
	// B's entry in South has the share -1, so its candidate reads as none and the riding does not
	// count as one it runs in.
	EXPECT_EQ(e.getCandidateName("B", 1), "none");
	EXPECT_EQ(e.getCandidateStrength("B", 1), 0);
	EXPECT_FALSE(e.isPartyRunningInRiding("B", 1));
	EXPECT_EQ(e.getNumRidingsRunning("B"), 1);
	EXPECT_EQ(e.getNumRidingsRunning("Nobody"), 0);
	EXPECT_EQ(e.getRidingsRunning("b"), (std::vector<bool>{true, false}));
	EXPECT_EQ(e.getRidingsRunning("A"), (std::vector<bool>{true, true}));
	EXPECT_EQ(e.getRidingsRunning("Nobody"), (std::vector<bool>{false, false}));
	EXPECT_EQ(e.getCandidateName("Nobody", 0), "none");
	EXPECT_EQ(e.getCandidateStrengths("A")[0], 7);
	EXPECT_EQ(e.getCandidateStrengths("B")[1], 0);
	// A loaded copy knows the same candidates.
	LineList saved;
	e.save(saved);
	Electorate loaded;
	ASSERT_EQ(loaded.load(saved, 0), static_cast<int>(saved.size()));
	for (const char* party : {"A", "b", "Nobody"}) {
		EXPECT_EQ(loaded.getRidingsRunning(party), e.getRidingsRunning(party)) << party;
		EXPECT_EQ(loaded.getCandidateStrengths(party), e.getCandidateStrengths(party)) << party;
		EXPECT_EQ(loaded.getNumRidingsRunning(party), e.getNumRidingsRunning(party)) << party;
	}
	EXPECT_FALSE(loaded.isPartyRunningInRiding("B", 1));

	// North stands at A 428 and B 320 tenths, compared as whole percents 42 and 32.
	EXPECT_EQ(e.getBestOtherParty(0, 0, 2), 1);
	EXPECT_EQ(e.getRidingMargin(0, 0, 2), std::abs(32 - 42));
	// With one party counted there is no rival and the index is -1; the missing rival also counts
	// as -1 percent, so A's 75 in South gives a margin of 76.
	EXPECT_EQ(e.getBestOtherParty(0, 0, 1), -1);
	EXPECT_EQ(e.getRidingMargin(0, 1, 1), std::abs(-1 - 75)) << "no other party counts as -1";
	EXPECT_EQ(e.getNumCloseRidings(1, 2), 0);
}

// The close ridings counted straight from the records agree with each riding's margin, for every
// party slot, inside or beyond the parties counted, over shares close together, far apart, level
// and below zero.
TEST(Electorate, CloseRidingsAgreeWithTheMargins) {
	Electorate e = SmallRegion().build();
	seedRandom(3);
	for (int trial = 0; trial < 300; ++trial) {
		for (int riding = 0; riding < e.getNumRidings(); ++riding) {
			RidingRecord record{};
			// At spread 40 two cells add up to at most 78 tenths, so parties lie within a few
			// percent; 600 spreads them wide. Every fifth trial takes 30 off each cell to reach
			// below zero.
			const int spread = trial % 3 == 0 ? 40 : 600;
			for (int cell = 0; cell < kCells; ++cell)
				record[cell] = random(spread) - (trial % 5 == 0 ? 30 : 0);
			e.setRidingRecord(riding, record);
		}
		for (int numParties : {0, 1, 2, 5, 16})
			for (int party = 0; party < 16; ++party) {
				int expected = 0;
				for (int riding = 0; riding < e.getNumRidings(); ++riding)
					expected += e.getRidingMargin(party, riding, numParties) < 5 ? 1 : 0;
				ASSERT_EQ(e.getNumCloseRidings(party, numParties), expected)
				    << "trial " << trial << ", party " << party << " of " << numParties;
			}
	}
}

TEST(Electorate, ProjectionLeaders) {
	SmallRegion region;
	President c{1};
	c.setPartyName("C");
	region.presidents.push_back(&c);
	region.ridings = {"@Coast", "Only", "100", "A", "10", "x", "1", "", "B",           "10",
	                  "y",      "1",    "",    "C", "10", "z", "1", "", "@end riding", "@end province"};
	region.trendNames = {"A", "B", "C"};
	region.trendBlock = {"0", "50", "0", "50", "0", "50", "25", "0"};
	Electorate e = region.build();
	// A single riding: its deviation from the region is 0, so the projection is the value itself.
	struct Case {
		int values[3];
		int leadingFor1;
		int safe, likely;
	};
	// The values are the region's percentages for A, B and C, and -1 means no leader. B ahead by 2
	// does not lead; ahead by 4 it leads and is likely but not safe; ahead by 15 it is safe as
	// well. A tie at 40 gives B no lead.
	const Case cases[] = {
	    {{38, 40, 10}, 0, -1, -1},
	    {{36, 40, 10}, 1, -1, 1},
	    {{10, 40, 25}, 1, 1, 1},
	    {{40, 40, 10}, 0, -1, -1},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(e.getNumRidingsLeading(c.values, 1, 3), c.leadingFor1) << c.values[0];
		EXPECT_EQ(e.getSafeRidingLeader(c.values, 0, 3), c.safe) << c.values[0];
		EXPECT_EQ(e.getLikelyRidingLeader(c.values, 0, 3), c.likely) << c.values[0];
	}
	EXPECT_EQ(e.getProjectedRidingPercentage(-5, 0, 0), 0) << "never below 0";
	EXPECT_EQ(e.getProjectedRidingUndecided(7, 0), 7);
}

TEST(Electorate, SaveLoadRoundTrip) {
	CountryLines lines(1, 9, 5);
	Country country = lines.build(true, true);
	Electorate& e = country.getElectorate(0);
	e.changeIssueMomentum(3, 9, -2);
	e.computeMomentum(5, kLevels);
	e.setMomentumLeader(2);
	e.moveUndecidedToParty(4, 2, -1);
	LineList saved;
	e.save(saved);
	saved.push_back("after");
	Electorate loaded;
	EXPECT_EQ(loaded.load(saved, 0), static_cast<int>(saved.size()) - 1);
	EXPECT_EQ(loaded, e);
	EXPECT_EQ(loaded.getCandidateName(CountryLines::partyName(1), 3),
	          e.getCandidateName(CountryLines::partyName(1), 3));
	EXPECT_EQ(loaded.getMomentumLeader(), 2);
	EXPECT_EQ(loaded.getTopicMomentum(3, 9), -2);
}

TEST(Electorate, LoadTrustsNoTableCountOrMomentum) {
	CountryLines lines(1, 3, 2);
	Country country = lines.build();
	LineList good;
	country.getElectorate(0).save(good);
	// Finds the given occurrence of a line, counted from 0, or gives -1, which ASSERT_GE on the
	// case's line then stops before it is used as an index.
	const auto at = [&good](const std::string& value, int occurrence) {
		int seen = 0;
		for (size_t i = 0; i < good.size(); ++i)
			if (good[i] == value && seen++ == occurrence) return static_cast<int>(i);
		return -1;
	};
	// The riding names' count stands right above the first name.
	const int ridingNames = at(CountryLines::regionName(0) + " riding 0", 0) - 1;
	ASSERT_EQ(good.at(static_cast<size_t>(ridingNames)), "3");
	// The momentum table: 16 parties of 22 topics, each row led by its count.
	int firstMomentum = -1;
	for (size_t i = 0; i + 1 < good.size() && firstMomentum < 0; ++i)
		if (good[i] == "16" && good[i + 1] == "22") firstMomentum = static_cast<int>(i) + 2;
	struct Case {
		const char* name;
		int line;
		std::string value;
	};
	// Each case spoils one line of a good save. The counts are off by one or far past the end, and
	// 2147483647 and -2147483648 are shares that could not be added up in an int.
	const Case cases[] = {
	    {"regional share count", 1, "35"},
	    {"record table count", at("670", 0), "671"},
	    {"record table count too small", at("670", 0), "669"},
	    {"record cell count", at("670", 0) + 1, "33"},
	    {"riding share too large to sum", at("670", 0) + 2, "2147483647"},
	    {"regional share too small to sum", 2, "-2147483648"},
	    {"riding name count beyond the lines", ridingNames, "99999"},
	    {"issue momentum past its bound", firstMomentum, "2147483647"},
	    {"issue momentum below its bound", firstMomentum + 21, "-3"},
	};
	for (const Case& c : cases) {
		ASSERT_GE(c.line, 0) << c.name;
		LineList bad = good;
		bad[c.line] = c.value;
		Electorate e;
		EXPECT_THROW(e.load(bad, 0), FileError) << c.name;
	}
}

// The figures the day adds up from a save: a momentum score within what 22 topics of momentum -2..2
// at importance 1..4 can sum to (176), a riding population not below 0, a candidate strength within a
// million either way. Each is read at each side of its bound; a figure past it is refused naming its
// line, one at it loads as written.
TEST(Electorate, LoadHoldsTheDaysFiguresToTheirBounds) {
	CountryLines lines(1, 3, 2);
	Country country = lines.build();
	LineList good;
	country.getElectorate(0).save(good);
	// The momentum scores follow the 16 rows of 22 topic momentum values, each row led by its count.
	int firstMomentum = -1;
	for (size_t i = 0; i + 1 < good.size() && firstMomentum < 0; ++i)
		if (good[i] == "16" && good[i + 1] == "22") firstMomentum = static_cast<int>(i) + 2;
	// firstMomentum is the first value of row 0, just after that row's count. From there 16 rows
	// of 23 lines lead past the next table's own count to its first score.
	const int firstScore = firstMomentum + 16 * 23;
	ASSERT_EQ(good.at(static_cast<size_t>(firstScore - 1)), "16");
	// Three riding names, then the count of populations and the populations.
	int firstPopulation = -1;
	for (size_t i = 0; i < good.size() && firstPopulation < 0; ++i)
		if (good[i] == CountryLines::regionName(0) + " riding 2") firstPopulation = static_cast<int>(i) + 2;
	ASSERT_EQ(good.at(static_cast<size_t>(firstPopulation - 1)), "3");
	// The strengths of 3 ridings by 2 parties come before the 6 spare lines with their count.
	const int firstStrength = static_cast<int>(good.size()) - 7 - 6;
	// Counted from the end: six spare lines and their count make 7, and the 3 x 2 strengths before
	// them 6.
	ASSERT_EQ(good.at(static_cast<size_t>(firstStrength - 1)), "6");

	struct Case {
		const char* name;
		int line;
		const char* value;
		bool loads;
	};
	// 22 topics x momentum 2 x importance 4 = 176, and offsets 15 and 5 are the last score and the
	// last strength, so both ends of those tables are tried. The population -2147483646 would
	// bring a sum with the largest int to 1, so each population has to be checked by itself and
	// not only the total.
	const Case cases[] = {
	    {"the highest momentum score", firstScore, "176", true},
	    {"a momentum score past it", firstScore, "177", false},
	    {"the lowest momentum score", firstScore + 15, "-176", true},
	    {"a momentum score below it", firstScore + 15, "-177", false},
	    {"a momentum score at the int's top", firstScore + 1, "2147483647", false},
	    {"a momentum score at the int's foot", firstScore + 1, "-2147483648", false},
	    {"an empty riding", firstPopulation, "0", true},
	    {"a negative population", firstPopulation, "-1", false},
	    {"a population that sums to 1 with the largest", firstPopulation + 1, "-2147483646", false},
	    {"the largest population", firstPopulation + 2, "2147483647", true},
	    {"the highest strength", firstStrength, "1000000", true},
	    {"a strength past it", firstStrength, "1000001", false},
	    {"the lowest strength", firstStrength + 5, "-1000000", true},
	    {"a strength below it", firstStrength + 5, "-1000001", false},
	    {"a strength at the int's top", firstStrength + 2, "2147483647", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		LineList edited = good;
		edited[static_cast<size_t>(c.line)] = c.value;
		Electorate e;
		if (c.loads) {
			EXPECT_EQ(e.load(edited, 0), static_cast<int>(edited.size()));
			LineList again;
			e.save(again);
			EXPECT_EQ(again[static_cast<size_t>(c.line)], c.value) << "kept as written";
			continue;
		}
		try {
			e.load(edited, 0);
			ADD_FAILURE() << "loaded";
		} catch (const FileError& error) {
			EXPECT_EQ(error.line(), c.line) << error.what();
		}
	}
}

// The close-riding counts of every party are counted together and kept until a record changes: each
// must still match the riding margins, with tied leaders, a party count below the table's, and after
// every kind of record change.
TEST(Electorate, CloseRidingCountsFollowTheMarginsThroughChanges) {
	ErrorBoxCapture boxes;
	RidingRecord record{};
	record[riding_record::decided(0)] = 400;
	record[riding_record::decided(1)] = 400;  // tied with party 0 for the lead
	record[riding_record::decided(2)] = 360;
	record[riding_record::leaning(3)] = 100;
	Electorate e = withRecord(record, true);
	auto expectMargins = [&e](const char* when) {
		// The party count changes from one round to the next, so counts kept for one number of
		// parties must not answer for another.
		for (int parties : {1, 2, 3, 4, riding_record::kMaxParties})
			for (int party = 0; party < riding_record::kMaxParties; ++party) {
				int expected = 0;
				for (int riding = 0; riding < e.getNumRidings(); ++riding)
					expected += e.getRidingMargin(party, riding, parties) < 5 ? 1 : 0;
				EXPECT_EQ(e.getNumCloseRidings(party, parties), expected)
				    << when << ": party " << party << " of " << parties;
			}
	};
	expectMargins("tied leaders");
	EXPECT_EQ(e.getNumCloseRidings(0, 3), 2);
	EXPECT_EQ(e.getNumCloseRidings(2, 3), 2) << "36 against the leaders' 40 is close";
	e.setRidingCell(0, riding_record::decided(2), 300);
	expectMargins("a cell set");
	// In riding 0 party 2 is now 10 behind the leaders; riding 1 alone stays close.
	EXPECT_EQ(e.getNumCloseRidings(2, 3), 1);
	e.moveBetweenParties(1, 0, 5, -1);
	expectMargins("a voter move");
	// With its 100 leaning tenths party 3 reaches 495 and leads riding 1 at 49 percent, so once it
	// is counted parties 0 and 1 fall 9 behind there.
	record[riding_record::decided(3)] = 395;
	e.setRidingRecordLeavingAverages(1, record);
	expectMargins("a record left without averages");
	EXPECT_EQ(boxes.count(), 0u);
}

// A riding's party entries are found in one pass over its lines; they must be the entries the
// search party by party finds: the first line naming the party in any case, a name longer than
// most, and a party missing from a riding (reported, its stand-in the riding's first entry).
TEST(Electorate, PartyEntriesAreFoundAsTheSearchPartyByPartyFindsThem) {
	const std::string longName(70, 'L');
	// Differs from longName only in the case of its 70th letter, so a comparison must cover the
	// whole name and ignore case.
	const std::string longOther = std::string(69, 'L') + "l";
	President a{1}, bee{1}, longParty{1}, zed{1};
	a.setPartyName("A");
	bee.setPartyName("Bee Party");
	longParty.setPartyName(longName);
	zed.setPartyName("Zed");
	const LeaderList leaders{a.figures(), bee.figures(), longParty.figures(), zed.figures()};
	const LineList trendNames{"A", "Bee Party", longName, "Zed"};
	const LineList trendBlock{"0", "30", "0", "30", "0", "20", "0", "10", "5", "5"};
	// North names A twice, and the second entry, Ax at 99, must not count. Its entries for the Bee
	// Party and the long name are in another case, and South has no entry for Zed, which is the
	// one report expected.
	const LineList ridings{"@Coast",
	                       "North", "100",
	                       "a", "40", "Al", "3", "s",
	                       "bee PARTY", "30", "Bo", "4", "s",
	                       longOther, "20", "Lu", "2", "s",
	                       "A", "99", "Ax", "9", "s",
	                       "Zed", "10", "Zo", "1", "s",
	                       "@end riding",
	                       "South", "200",
	                       "Bee Party", "50", "Bi", "1", "s",
	                       "A", "30", "Al", "2", "s",
	                       longName, "20", "La", "3", "s",
	                       "@end riding", "@end province"};
	auto build = [&](bool literal, LineList& saved, std::vector<std::string>& reports) {
		LiteralFormsScope forms(literal);
		ErrorBoxCapture boxes;
		LineList running{"A", "1", "Bee Party", "1", longName, "1", "Zed", "1", "@"};
		Electorate e(0, leaders, true, 1000, trendBlock, trendNames, kLevels, true, LineList{}, "Coast", false,
		             nullptr, running, ridings, false);
		e.save(saved);
		for (const auto& box : boxes.boxes()) reports.push_back(box.text);
		return e.getCandidateName("A", 0);
	};
	LineList literal, faster;
	std::vector<std::string> literalReports, fasterReports;
	EXPECT_EQ(build(true, literal, literalReports), "Al") << "the first entry of a party counts";
	EXPECT_EQ(build(false, faster, fasterReports), "Al");
	// The saved lines carry shares, candidates and strengths, so equal saves mean that both
	// searches found the same entries.
	EXPECT_EQ(faster, literal);
	EXPECT_EQ(fasterReports, literalReports);
	EXPECT_EQ(fasterReports, std::vector<std::string>{"no party listed in a riding"});
}
