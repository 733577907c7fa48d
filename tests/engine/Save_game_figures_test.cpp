// The game's own figures of a save, each held to the range the game can put it in: the table holds
// the ranges worked out from what sets each figure, a save with every figure at its bottom or at its
// top loads, and one with a figure a step past a bound is refused naming the figure's line.

#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Random.h"
#include "foundation/Save_lines.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/engine/Save_refusal.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kAny = INT_MIN;
constexpr int kAnyTop = INT_MAX;

// From what sets each figure: a new game writes 2004 and the flags 1, the scenario window offers the
// levels 0..2 and its options on or off, the economy runs from "Very Weak" to "Very Strong", the
// turnout is a percent, the polls come out on a weekday 1..7, the ad ban counts at most a century of
// days, the spare figures and the second-vote flag stay 0, and what the scenario gives as it stands
// (preferences, the debate percent, PAC advertising, coalition offers) is only ever compared.
const std::vector<FigureRange> kExpected = {
    {2004, 2004, "spare year"},   {0, 1, "spare flag"},      {0, 1, "debates"},         {0, 1, "spare flag"},
    {0, 2, "level"},              {0, 1, "economy option"},  {0, 1, "spies"},           {0, 1, "fog of war"},
    {0, 1, "primaries"},          {0, 1, "dynamism"},        {1, 5, "economy level"},   {0, 0, "spare"},
    {0, 100000, "fundraising"},   {0, 100, "turnout"},       {kAny, kAnyTop, "prefs"},  {0, 0, "second vote"},
    {1, 7, "poll weekday"},       {-2, 36600, "ad ban"},     {kAny, kAnyTop, "debate"}, {kAny, kAnyTop, "PAC"},
    {0, 1000, "ads per party"},   {0, 1, "omniscient"},      {0, 1, "omniscient pass"}, {0, 0, "spare"},
    {kAny, kAnyTop, "coalition offers"},
};

TEST(GameSave, TheGamesOwnFiguresHoldToTheRangesTheGameGivesThem) {
	fixture_scenario::ScenarioCopy folder;
	ErrorBoxCapture boxes;
	seedRandom(7);
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixture_scenario::fixtureChoices());
	ASSERT_TRUE(game);
	game->startCampaign();
	const auto figures = Game::savedFigures();
	ASSERT_EQ(figures.size(), kExpected.size());
	// One save finds every figure's line: each figure stands at a mark no other line holds.
	std::vector<int> kept;
	for (const auto& figure : figures) {
		kept.push_back((*game).*figure.field);
		(*game).*figure.field = 2000000000 + static_cast<int>(kept.size());
	}
	LineList lines;
	game->save(lines);
	std::vector<size_t> lineOf(figures.size(), 0);
	for (size_t at = 0; at < lines.size(); ++at)
		for (size_t n = 0; n < figures.size(); ++n)
			if (lines[at] == std::to_string(2000000000 + static_cast<int>(n) + 1)) lineOf[n] = at;
	for (size_t n = 0; n < figures.size(); ++n) {
		ASSERT_NE(lineOf[n], 0u) << figures[n].range.what;
		lines[lineOf[n]] = std::to_string(kept[n]);
	}
	// Every figure at its lowest, then at its highest, loads.
	for (const bool top : {false, true}) {
		LineList ends = lines;
		for (size_t n = 0; n < figures.size(); ++n)
			ends[lineOf[n]] = std::to_string(top ? figures[n].range.highest : figures[n].range.lowest);
		EXPECT_EQ(lineOfFailure(ends), -1) << (top ? "top" : "bottom");
	}
	for (size_t n = 0; n < figures.size(); ++n) {
		const FigureRange& range = figures[n].range;
		SCOPED_TRACE(range.what);
		EXPECT_EQ(range.lowest, kExpected[n].lowest);
		EXPECT_EQ(range.highest, kExpected[n].highest);
		for (const long long past : {static_cast<long long>(range.lowest) - 1, static_cast<long long>(range.highest) + 1}) {
			if (past < INT_MIN || past > INT_MAX) continue;
			lines[lineOf[n]] = std::to_string(past);
			EXPECT_EQ(lineOfFailure(lines), static_cast<int>(lineOf[n])) << past;
		}
		lines[lineOf[n]] = std::to_string(kept[n]);
	}

	// The issue-position fundraising table stands right before the fundraising coefficient: its
	// count, then a value for each of 18 issues and 5 positions, each within +-100000000 as the
	// new-game builder takes them, since a day sums 18 of them.
	size_t coefficient = 0;
	for (size_t n = 0; n < figures.size(); ++n)
		if (std::string(figures[n].range.what) == "the fundraising coefficient") coefficient = lineOf[n];
	ASSERT_GT(coefficient, 91u);
	const size_t count = coefficient - 91;
	ASSERT_EQ(lines[count], "90");
	const struct {
		size_t line;
		const char* value;
		bool loads;
	} cells[] = {
	    {count + 1, "100000000", true},   {count + 90, "-100000000", true}, {count + 1, "100000001", false},
	    {count + 90, "-100000001", false}, {count + 7, "many", false},      {count, "91", false},
	};
	for (const auto& cell : cells) {
		SCOPED_TRACE(cell.value);
		const std::string kept = lines[cell.line];
		lines[cell.line] = cell.value;
		EXPECT_EQ(lineOfFailure(lines), cell.loads ? -1 : static_cast<int>(cell.line));
		lines[cell.line] = kept;
	}
}

} // namespace
