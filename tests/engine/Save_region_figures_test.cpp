// The country's and the regions' figures of a save, each held to the range the game can give it and
// to the figures the game sets it from: a save with a figure at either end of its range loads, one
// with it a step past either end, or at an end of an int, is refused naming the figure's line, and a
// region's seats, weight and the country's totals that differ from what the regions hold are refused
// at their line. Regions with seats past an int once loaded and overflowed the count of the seats.

#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Country.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/engine/Save_refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLimit = 1000000;

class SaveRegionFigures : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		folder = std::make_unique<fixture_scenario::ScenarioCopy>();
		ErrorBoxCapture boxes;
		seedRandom(13);
		game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
		ASSERT_TRUE(game);
		game->startCampaign();
		game->processDay();
		game->save(saved);
		// A save begins with the country's lines as the country writes them.
		LineList own;
		game->getCountry().save(own);
		ASSERT_LE(own.size(), saved.size());
		ASSERT_TRUE(std::equal(own.begin(), own.end(), saved.begin()));
		countryLines = own.size();
	}
	static void TearDownTestSuite() {
		game.reset();
		folder.reset();
	}

	// Where the country's and its first region's lines stand, worked out from the order they are
	// written in: the seat figure, the total ridings, the centres flag, the centres as a count and
	// lines, the region count twice, then each region: name, flag, "3" and three places, two texts,
	// the spare text, the picture, "2", "5" and five x, "5" and five y, seats, weight, the electorate,
	// value 20, the spare, two texts, "2" and the label anchor, "2" and values 25 and 26, the label,
	// polls close and the riding count; then the weights array, the country's name and its total
	// weight.
	struct Places {
		size_t seatFigure, totalRidings, centresFlag, region, seats, weight, electorate, value20, spare, labelX,
		    labelY, value25, value26, pollsClose, ridingCount, weightCells, totalWeight, countrySpare;
	};
	static Places places() {
		Places p{};
		const Country& country = game->getCountry();
		p.seatFigure = countryAt;
		p.totalRidings = countryAt + 1;
		p.centresFlag = countryAt + 2;
		const size_t centres = std::stoul(saved[countryAt + 3]);
		p.region = countryAt + 4 + centres + 2;
		p.seats = p.region + 23;
		p.weight = p.region + 24;
		p.electorate = p.region + 25;
		LineList electorate;
		country.getRegion(0).getElectorate().save(electorate);
		p.value20 = p.electorate + electorate.size();
		p.spare = p.value20 + 1;
		p.labelX = p.value20 + 5;
		p.labelY = p.value20 + 6;
		p.value25 = p.value20 + 8;
		p.value26 = p.value20 + 9;
		p.pollsClose = p.value20 + 11;
		p.ridingCount = p.value20 + 12;
		size_t after = p.region;
		for (int region = 0; region < country.getNumRegions(); ++region) {
			LineList lines;
			country.getRegion(region).save(lines);
			after += lines.size();
		}
		p.weightCells = after + 1;
		p.totalWeight = after + 1 + static_cast<size_t>(country.getNumRegions()) + 4 + 1;
		LineList own;
		country.save(own);
		p.countrySpare = countryAt + own.size() - 1;
		return p;
	}

	// The line the country's lines of the save are refused at with the changes, -1 when they load.
	// The whole save costs a second a load; the country's lines are the first of it.
	static int loadWith(const std::vector<std::pair<size_t, long long>>& changes) {
		LineList lines(saved.begin(), saved.begin() + static_cast<long>(countryLines));
		for (const auto& [line, value] : changes)
			lines[line] = std::to_string(value);
		try {
			Country country;
			if (country.load(lines, 0) != static_cast<int>(countryLines)) return -2;
		} catch (const FileError& e) {
			return e.line();
		}
		return -1;
	}

	static inline std::unique_ptr<fixture_scenario::ScenarioCopy> folder;
	static inline std::unique_ptr<Game> game;
	static inline LineList saved;
	static inline size_t countryAt = 0;
	static inline size_t countryLines = 0;
};

TEST_F(SaveRegionFigures, TheLinesFoundAreTheFiguresOfTheCountryAndItsFirstRegion) {
	const Places p = places();
	const Country& country = game->getCountry();
	const State& region = country.getRegion(0);
	EXPECT_EQ(saved[p.seatFigure], "538");
	EXPECT_EQ(saved[p.totalRidings], std::to_string(country.getTotalRidings()));
	EXPECT_EQ(saved[p.region], region.getName());
	EXPECT_EQ(saved[p.seats], std::to_string(region.getSeats()));
	EXPECT_EQ(saved[p.weight], std::to_string(region.getWeight()));
	EXPECT_EQ(saved[p.electorate], std::to_string(region.getWeight()));
	EXPECT_EQ(saved[p.labelX], std::to_string(region.getLabelX()));
	EXPECT_EQ(saved[p.labelY], std::to_string(region.getLabelY()));
	EXPECT_EQ(saved[p.pollsClose], std::to_string(region.getPollsClose()));
	EXPECT_EQ(saved[p.ridingCount], std::to_string(region.getNumRidings()));
	EXPECT_EQ(saved[p.weightCells], std::to_string(region.getWeight()));
	EXPECT_EQ(saved[p.totalWeight], std::to_string(country.getTotalWeight()));
	EXPECT_EQ(lineOfFailure(saved), -1);
}

// A region's seats once loaded at any int, and at 2147483624 or more the first day overflowed the
// sum of the seats that the computer parties plan by.
TEST_F(SaveRegionFigures, ASeatsFigureOtherThanTheRegionsRidingsIsRefusedAtItsLine) {
	const Places p = places();
	const int ridings = game->getCountry().getRegion(0).getNumRidings();
	ASSERT_GT(ridings, 0);
	LineList whole = saved;
	whole[p.seats] = "2147483647";
	EXPECT_EQ(lineOfFailure(whole), static_cast<int>(p.seats));
	for (const long long seats : {2147483647LL, -2147483648LL, -1LL, 0LL, static_cast<long long>(ridings) - 1,
	                              static_cast<long long>(ridings) + 1, 111LL}) {
		SCOPED_TRACE(seats);
		EXPECT_EQ(loadWith({{p.seats, seats}}), static_cast<int>(p.seats));
	}
	// The riding count beside it is held to the ridings the electorate holds.
	EXPECT_EQ(loadWith({{p.ridingCount, ridings + 1}}), static_cast<int>(p.ridingCount));
	EXPECT_EQ(loadWith({{p.seats, ridings + 1}, {p.ridingCount, ridings + 1}}), static_cast<int>(p.ridingCount));
}

TEST_F(SaveRegionFigures, EachFigureLoadsAtTheEndsOfItsRangeAndIsRefusedAStepPast) {
	const Places p = places();
	const size_t e = p.electorate;
	// The electorate: weight, "34" and 34 shares, "16" and 16 reals, "22" and 22 reserved integers,
	// "16" and 16 times "22" and 22 momentum values, "16" and 16 scores, then the momentum leader,
	// the second marker, dynamism and the centres flag.
	const size_t reserved = e + 1 + 35 + 17 + 1;
	const size_t leader = e + 1 + 35 + 17 + 23 + 1 + 16 * 23 + 17;
	ASSERT_EQ(saved[reserved - 1], "22");
	ASSERT_EQ(saved[leader - 17], "16");
	const struct {
		size_t line;
		long long lowest, highest;
		const char* what;
	} figures[] = {
	    {p.seatFigure, -kLimit, kLimit, "national seat figure"},
	    {p.centresFlag + 0, 0, 1, "regional centres flag"},
	    {p.region + 12, -kLimit, kLimit, "map point x"},
	    {p.region + 22, -kLimit, kLimit, "map point y"},
	    {reserved, -kLimit, kLimit, "reserved integer"},
	    {leader, -1, 15, "momentum leader"},
	    {leader + 1, -1, 15, "second marker"},
	    {leader + 2, 0, 1, "dynamism"},
	    {leader + 3, 0, 1, "electorate centres flag"},
	    {p.value20, -kLimit, kLimit, "value 20"},
	    {p.spare, -kLimit, kLimit, "spare integer"},
	    {p.labelX, -kLimit, kLimit, "label x"},
	    {p.labelY, -kLimit, kLimit, "label y"},
	    {p.value25, -kLimit, kLimit, "value 25"},
	    {p.value26, -kLimit, kLimit, "value 26"},
	    {p.pollsClose, -kLimit, kLimit, "polls close"},
	    {p.countrySpare, -kLimit, kLimit, "country spare integer"},
	};
	for (const auto& figure : figures) {
		SCOPED_TRACE(figure.what);
		// The centres flag of the country is followed by its count, which stays as it is.
		EXPECT_EQ(loadWith({{figure.line, figure.lowest}}), -1);
		EXPECT_EQ(loadWith({{figure.line, figure.highest}}), -1);
		for (const long long past : {figure.lowest - 1, figure.highest + 1, 2147483647LL, -2147483648LL})
			EXPECT_EQ(loadWith({{figure.line, past}}), static_cast<int>(figure.line)) << past;
	}
}

TEST_F(SaveRegionFigures, WeightsAndTotalsMustBeThoseTheGameSetsFromTheRegions) {
	const Places p = places();
	const Country& country = game->getCountry();
	const long long weight = country.getRegion(0).getWeight();
	const long long others = country.getTotalWeight() - weight;
	const long long ridings = country.getTotalRidings();
	// Every copy of the first region's weight, and the total, moved together.
	const auto weightAt = [&](long long first, long long total) {
		return loadWith({{p.weight, first}, {p.electorate, first}, {p.weightCells, first}, {p.totalWeight, total}});
	};
	EXPECT_EQ(weightAt(0, others), -1);
	// The top: the total at the top of an int.
	EXPECT_EQ(weightAt(INT_MAX - others, INT_MAX), -1);
	// A step past it cannot be totalled in an int.
	EXPECT_EQ(weightAt(INT_MAX - others + 1, INT_MAX), static_cast<int>(p.totalWeight));
	EXPECT_EQ(weightAt(-1, others - 1), static_cast<int>(p.weight));
	const struct {
		std::vector<std::pair<size_t, long long>> changes;
		size_t refusedAt;
		const char* what;
	} cases[] = {
	    {{{p.weight, weight + 1}}, p.electorate, "region weight alone"},
	    {{{p.electorate, weight + 1}}, p.electorate, "electorate weight alone"},
	    {{{p.weightCells, weight + 1}}, p.weightCells, "weights array cell alone"},
	    {{{p.totalWeight, weight + others + 1}}, p.totalWeight, "total weight alone"},
	    {{{p.totalWeight, weight + others - 1}}, p.totalWeight, "total weight one short"},
	    {{{p.totalRidings, ridings + 1}}, p.totalRidings, "total ridings one over"},
	    {{{p.totalRidings, ridings - 1}}, p.totalRidings, "total ridings one short"},
	    {{{p.totalRidings, 2147483647}}, p.totalRidings, "total ridings at the top of an int"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(loadWith(c.changes), static_cast<int>(c.refusedAt));
	}
}

} // namespace
