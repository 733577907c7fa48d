/*
 * Checks a Country built from the text lines that CountryLines produces for a number of regions,
 * ridings per region and parties. The tests read single regions and the figures averaged over them
 * by weight; the index one past the last region stands for the whole country. ErrorBoxCapture
 * collects the boxes that faulty input raises, so it has to exist before the build it watches. The
 * last tests save a country and load it again, whole or with one line damaged.
 */
#include "foundation/Country.h"

#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/campaign/Load_checks.h"
#include "tests/support/Country_lines.h"

#include <gtest/gtest.h>

using namespace riding_record;

namespace {
// Gives every riding of the region the same record, so the region's averages are the record.
void fillRegion(Country& country, int region, int decidedShare, int leaningShare, int undecided) {
	Electorate& e = country.getElectorate(region);
	for (int riding = 0; riding < e.getNumRidings(); ++riding) {
		RidingRecord record{};
		record[decided(0)] = decidedShare;
		record[leaning(0)] = leaningShare;
		record[kUndecided] = undecided;
		record[kFixed] = 1000 - decidedShare - leaningShare - undecided;
		e.setRidingRecord(riding, record);
	}
}
} // namespace

TEST(Country, RegionsRidingsAndTheWholeCountry) {
	ErrorBoxCapture boxes;
	CountryLines lines(3, 4, 3);
	Country country = lines.build();
	EXPECT_EQ(boxes.count(), 0u);
	ASSERT_EQ(country.getNumRegions(), 3);
	EXPECT_EQ(country.getRegionName(1), "Region 1");
	EXPECT_EQ(country.getRegionName(3), "Testland");
	EXPECT_EQ(country.getNumRidings(3), 12);
	EXPECT_EQ(country.getTotalRidings(), 12);
	EXPECT_EQ(country.getNumSeats(2), 4);
	EXPECT_EQ(country.getNumSeats(3), 12) << "the whole country's seats, not the figure handed in";
	EXPECT_EQ(country.getFirstRidingOfRegion(2), 8);
	EXPECT_EQ(country.getFirstRidingOfRegion(3), 12);
	// Riding names match in any case, and the number is counted within the region; a riding of
	// another region is not found.
	EXPECT_EQ(country.getRidingNumber(1, "REGION 1 RIDING 2"), 2);
	EXPECT_EQ(country.getRidingNumber(1, "Region 0 riding 2"), -1);
	EXPECT_EQ(country.getRegionNumber("Region 2", "test"), 2);
	// Each region here weighs 1000 a riding plus 500 times its index, so four ridings give 4000,
	// 4500 and 5000.
	EXPECT_EQ(country.getTotalWeight(), 4000 + 4500 + 5000);
	EXPECT_EQ(country.getRegionWeights().getValue(1), 4500);
	EXPECT_EQ(country.getRegion(0).getPicturePath(), "regions/state0.bmp");
	EXPECT_EQ(country.getRegion(2).getMapX(1), 21);
	EXPECT_EQ(country.getRegion(2).getMapY(4), -1) << "\"none\" is no point";
	EXPECT_EQ(country.getRegion(1).getPlaceName(2), "Region 1 Falls");
	EXPECT_EQ(country.getRegion(1).getPollsClose(), 1930);
	EXPECT_EQ(country.getNationalPicture(), "regions/national.bmp");
	EXPECT_EQ(boxes.count(), 0u);

	std::vector<int32_t> voters(12);
	country.getRidingVoters(voters.data(), 55);
	// Region 1 starts at riding 4, so its riding 1 is entry 5 of the flat list; 55 is a
	// percentage, and the product is cut.
	EXPECT_EQ(voters[5], static_cast<int>(country.getRidingPopulation(1, 1) * 0.55));

	EXPECT_EQ(country.getRegionNumber("Atlantis", "test"), 0);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "error finding region name in Country::getRegionNumber");
	EXPECT_EQ(boxes.boxes()[0].title, "error");
}

TEST(Country, Majority) {
	// Half the seats, cut, plus one: 4 x 77 = 308 seats need 155, and 7 seats need 3 + 1 = 4.
	EXPECT_EQ(CountryLines(4, 77, 2).build().getMajority(), 155);
	EXPECT_EQ(CountryLines(7, 1, 2).build().getMajority(), 4);
}

TEST(Country, PopulationsAreScaledUpToTheWeightOnly) {
	CountryLines lines(2, 3, 2);
	// Each region has a block of kBlockLines lines in which index 19 is the weight, so this sets
	// region 1's.
	lines.regionVariables[State::kBlockLines + 19] = "100";
	Country country = lines.build();
	// Region 0: populations 800, 837, 874 (sum 2511) scaled to a weight of 3000 and cut.
	const Electorate& scaled = country.getElectorate(0);
	// 800 x 3000 / 2511 = 955.8 is cut to 955 and 874 gives 1044.2; 837 is exactly a third of the
	// sum and lands on 1000.
	EXPECT_EQ(scaled.getRidingPopulation(0), 955);
	EXPECT_EQ(scaled.getRidingPopulation(1), 1000);
	EXPECT_EQ(scaled.getRidingPopulation(2), 1044);
	// Region 1's weight 100 is below its populations: they stay.
	const Electorate& kept = country.getElectorate(1);
	EXPECT_EQ(kept.getRidingPopulation(0), 811);
	EXPECT_EQ(kept.getRidingPopulation(2), 885);
}

TEST(Country, NationalPercentages) {
	CountryLines lines(3, 1, 2);
	Country country = lines.build();
	// Weights 1000, 1500, 2000.
	fillRegion(country, 0, 300, 100, 200);
	fillRegion(country, 1, 150, 50, 0);
	// With everybody undecided this region adds nothing to the sum among the decided, but its
	// weight still divides: region 0 has 400 of 800 decided tenths, or 500, and 800000 / 4500 is
	// cut to 177 tenths and then to 17 percent.
	fillRegion(country, 2, 0, 0, 1000);
	EXPECT_EQ(country.getRegionalSupport(0, 0), 400);
	// (1000 x 400 + 1500 x 200 + 2000 x 0) / 4500 = 155.6 tenths.
	EXPECT_EQ(country.getNationalPercentage(0), 15);
	// Among the decided: 500 and 200; a region where everybody is undecided adds nothing.
	EXPECT_EQ(country.getNationalPercentageOfDecided(0), (1000 * 500 + 1500 * 200) / 4500 / 10);

	// The regional terms add up to exactly 510 tenths, but the single-precision sum ends just below
	// it: (472 x 422 + 500 x 332 + 294 x 954) / 1266.
	CountryLines rounding(3, 1, 2);
	const int weights[3] = {472, 500, 294}, supports[3] = {422, 332, 954};
	for (int j = 0; j < 3; ++j)
		rounding.regionVariables[static_cast<size_t>(j * State::kBlockLines + 19)] =
		    std::to_string(weights[j]);
	Country single = rounding.build();
	for (int j = 0; j < 3; ++j)
		fillRegion(single, j, supports[j], 0, 0);
	// An exact 510 tenths would read 51; falling just short, the sum is cut to 50, so the expected
	// figure depends on the precision of the additions.
	EXPECT_EQ(single.getNationalPercentage(0), 50);
	EXPECT_EQ(single.getNationalPercentageOfDecided(0), 50);

	CountryLines weightless(2, 1, 2);
	for (int j = 0; j < 2; ++j)
		weightless.regionVariables[j * State::kBlockLines + 19] = "0";
	Country empty = weightless.build();
	EXPECT_EQ(empty.getNationalPercentage(0), 0);
	EXPECT_EQ(empty.getNationalPercentageOfDecided(1), 0);
	EXPECT_EQ(empty.getNationalIssueMomentum(0, 3), 0.0);
}

TEST(Country, IssueMomentumAcrossRegions) {
	CountryLines lines(2, 1, 2);
	Country country = lines.build();
	// Weights 1000 and 1500.
	country.getElectorate(0).changeIssueMomentum(1, 6, 2);
	country.getElectorate(1).changeIssueMomentum(1, 6, -1);
	EXPECT_DOUBLE_EQ(country.getNationalIssueMomentum(1, 6), (2.0 * 1000 - 1500) / 2500);
	country.getIssueProfile().setValue(6, 3);
	EXPECT_DOUBLE_EQ(country.getWeightedIssueMomentum(1, 6), 3 * (2.0 * 1000 - 1500) / 2500);
	// This score takes its importances from the caller, not from the profile, where topic 6 stands
	// at 3. At importance 2 the regions score 4 and -2, giving (4000 - 3000) / 2500 = 0.4.
	int32_t importances[22] = {};
	importances[6] = 2;
	EXPECT_DOUBLE_EQ(country.getNationalMomentumScore(1, importances), (4.0 * 1000 - 2 * 1500) / 2500);
}

TEST(Country, IssueProfile) {
	Country country = CountryLines(1, 1, 2).build();
	RASKintArray& profile = country.getIssueProfile();
	for (int topic = 0; topic < 22; ++topic) {
		EXPECT_GE(profile.getValue(topic), 1);
		EXPECT_LE(profile.getValue(topic), 3);
		profile.setValue(topic, 1);
	}
	profile.setValue(5, 9);
	EXPECT_EQ(profile.getValue(5), 4) << "levels stay within 1..4";
	EXPECT_EQ(country.getIssueImportanceName(5), "Dominating");
	EXPECT_EQ(country.getIssueImportanceName(0), "Low");
	EXPECT_EQ(country.getIssueImportanceName(-1), "Error");
	EXPECT_DOUBLE_EQ(country.getMeanIssueImportance(), 25.0 / 22);

	seedRandom(5);
	std::vector<int> topics(22), issues(18);
	for (int draw = 0; draw < 2500; ++draw) {
		++topics.at(country.getRandomWeightedIssue());
		++issues.at(country.getRandomWeightedPolicyIssue());
	}
	// Drawing in proportion to the levels would give topic 5 about 400 of the 2500 draws, 4 in 25,
	// and each other topic about 100. Asking only for more than double leaves room for chance.
	// Policy issue 1 below is topic 5, a shift of 4 that matches 22 topics against 18 issues.
	for (int topic = 0; topic < 22; ++topic) {
		if (topic == 5) continue;
		EXPECT_LT(topics[topic] * 2, topics[5]) << topic;
	}
	for (int issue = 0; issue < 18; ++issue) {
		if (issue == 1) continue;
		EXPECT_LT(issues[issue] * 2, issues[1]) << issue;
	}
}

TEST(Country, RegionalIssueCenters) {
	CountryLines lines(2, 1, 2);
	Country plain = lines.build();
	// Without centres the setter has no effect, and the regions and the whole country read the
	// middle value 3.
	plain.setRegionalIssueCenter(1, 4, 5);
	for (int region = 0; region <= 2; ++region)
		for (int issue : {0, 4, 17})
			EXPECT_EQ(plain.getRegionalIssueCenter(region, issue), 3);

	Country centred = lines.build(true, true);
	// The centre in the lines is 1 + (issue + region) % 5, here 1 + 5 % 5 = 1.
	EXPECT_EQ(centred.getRegionalIssueCenter(1, 4), 1 + (4 + 1) % 5);
	centred.setRegionalIssueCenter(1, 4, 2);
	EXPECT_EQ(centred.getRegionalIssueCenter(1, 4), 2);
	EXPECT_EQ(centred.getRegionalIssueCenter(2, 4), 3) << "the whole country has no centre";

	ErrorBoxCapture boxes;
	CountryLines shortCentres(2, 1, 2);
	// Two regions of 18 issues need 36 lines. The 20 left cover region 0 in full and stop two
	// lines into region 1, before its issue 3.
	shortCentres.regionalCenters.resize(20);
	Country partial = shortCentres.build(true, true);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "Problem with regional_centers.kvx");
	EXPECT_EQ(boxes.boxes()[0].title, "error making Country");
	EXPECT_EQ(partial.getRegionalIssueCenter(0, 3), 1 + 3 % 5);
	EXPECT_EQ(partial.getRegionalIssueCenter(1, 3), 3) << "a region without centre lines reads 3";
}

TEST(Country, TrendFileFaultsAreReported) {
	struct Case {
		const char* name;
		std::function<void(CountryLines&)> spoil;
		const char* text;
	};
	const Case cases[] = {
	    {"region count", [](CountryLines& l) { l.electorateTrends[3] = "5"; },
	     "bad # of regions in electorate_trends.kvx"},
	    {"missing block end",
	     [](CountryLines& l) {
		     // Five heading lines, two lines for each of the two parties, then the undecided and
		     // fixed lines come before the first region's end mark. The mark added at the end
		     // keeps the line count, so the fault is a misplaced mark and not a short file.
		     l.electorateTrends.erase(l.electorateTrends.begin() + 5 + 2 * 2 + 2);
		     l.electorateTrends.push_back("@");
	     },
	     "bad number of blocks for this region in txt file"},
	};
	for (const Case& c : cases) {
		ErrorBoxCapture boxes;
		CountryLines lines(2, 2, 2);
		c.spoil(lines);
		try {
			lines.build();
		} catch (const FileError&) {
		}
		ASSERT_GE(boxes.count(), 1u) << c.name;
		EXPECT_EQ(boxes.boxes()[0].text, c.text) << c.name;
		EXPECT_EQ(boxes.boxes()[0].title, "error") << c.name;
	}
}

TEST(Country, MoreThanSeventyRegionsAreReportedAndLeftOut) {
	CountryLines lines(71, 1, 2);
	ErrorBoxCapture boxes;
	Country country = lines.build();
	EXPECT_EQ(country.getNumRegions(), 70);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].title, "error making Country");
	// Index 70 is now the whole country, with one riding from each region kept.
	EXPECT_EQ(country.getNumRidings(70), 70);
}

TEST(Country, SaveLoadRoundTrip) {
	for (bool regionalism : {false, true}) {
		CountryLines lines(3, 5, 4);
		Country country = lines.build(true, regionalism);
		country.getElectorate(1).moveUndecidedToParty(2, 3, -1);
		country.getIssueProfile().setValue(8, 4);
		LineList saved;
		country.save(saved);
		// The extra line proves that load stops after the country's own lines and returns the
		// position of the next one.
		saved.push_back("after");
		Country loaded;
		EXPECT_EQ(loaded.load(saved, 0), static_cast<int>(saved.size()) - 1);
		EXPECT_EQ(loaded, country) << regionalism;
		EXPECT_EQ(loaded.getRegion(2), country.getRegion(2));
		EXPECT_EQ(loaded.getRegionalIssueCenter(2, 7), country.getRegionalIssueCenter(2, 7));
		EXPECT_EQ(loaded.getName(), "Testland");
	}
}

TEST(Country, LoadTrustsNoRegionCountOrImportance) {
	CountryLines lines(2, 2, 2);
	Country country = lines.build();
	LineList saved;
	country.save(saved);
	// Line 3 is the centre count (0), then the two region counts.
	ASSERT_EQ(saved[4], "2");
	// The issue profile's 22 importances and four bound lines stand right before the last line.
	const int firstImportance = static_cast<int>(saved.size()) - 1 - 4 - 22;
	ASSERT_EQ(saved[static_cast<size_t>(firstImportance - 1)], "22");
	// The bounds stop a rising importance at 4 and a falling one at 1: a save that moves or drops one
	// lets the day write an importance its own save refuses.
	const int lowerBound = firstImportance + 22;
	// The edits break one rule at a time: at most 70 regions, none below 0, both counts equal,
	// importances from 1 to 4, and the first two bound lines exactly 1 and 4. The failure must
	// name the line that was edited.
	for (auto [line, value] :
	     {std::pair{4, "71"}, std::pair{5, "3"}, std::pair{4, "-1"}, std::pair{firstImportance, "2147483647"},
	      std::pair{firstImportance + 21, "0"}, std::pair{lowerBound, "0"}, std::pair{lowerBound, "2"},
	      std::pair{lowerBound + 1, "0"}, std::pair{lowerBound + 1, "3"}, std::pair{lowerBound + 1, "5"},
	      std::pair{lowerBound + 2, "0"}, std::pair{lowerBound + 3, "0"}})
		expectEditFailsAtItsLine(saved, line, value,
		                         [](const LineList& l, int i) { return Country().load(l, i); });

	// A regional centre that is not a number the daily steps can measure from.
	LineList centred;
	lines.build(true, true).save(centred);
	ASSERT_EQ(centred[3], "36");
	for (auto [line, value] : {std::pair{4, "x"}, std::pair{39, "99999999"}})
		expectEditFailsAtItsLine(centred, line, value,
		                         [](const LineList& l, int i) { return Country().load(l, i); });

	// Another country whose last line is damaged: every region was read, yet none is taken.
	LineList other;
	CountryLines(3, 4, 2).build().save(other);
	other.back() = "spare";
	Country kept = country;
	EXPECT_THROW(kept.load(other, 0), FileError);
	EXPECT_EQ(kept, country) << "a failed load leaves the country as it was";
	EXPECT_EQ(kept.getElectorate(1).getCandidateName(CountryLines::partyName(1), 1),
	          country.getElectorate(1).getCandidateName(CountryLines::partyName(1), 1));
}
