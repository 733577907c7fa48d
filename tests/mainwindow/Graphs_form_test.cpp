// The graphs window from the main window's Graphs button: the horizontal step of the polls, the
// shares plotted for a region or the country in either view, the lines on the graph and the legend
// paged by four.

#include "mainwindow/Graphs_form.h"

#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "foundation/Poll_data.h"
#include "platform/Screen.h"
#include "tests/mainwindow/Map_windows_fixture.h"

#include <string>

namespace {

using GraphsWindow = MapWindows;

// On a plot 300 pixels wide the step is the widest of 100, 33, 11, 3 and 1 that fits 250 pixels;
// beyond 250 polls they share that room instead of all falling on the left axis.
TEST(GraphStep, ThePollsFitThePlotAndNeverStack) {
	const std::pair<int, int> steps[] = {{1, 100}, {2, 100}, {3, 33},  {7, 33},  {8, 11},
	                                     {22, 11}, {23, 3},  {83, 3},  {84, 1},  {250, 1}};
	for (auto [count, step] : steps) {
		EXPECT_EQ(graphPollX(0, count, 300), 50 + step) << count;
		EXPECT_EQ(graphPollX(count - 1, count, 300), 50 + step * count) << count;
	}
	for (int count : {252, 500, 5000}) {
		EXPECT_EQ(graphPollX(count - 1, count, 300), 300) << count;
		EXPECT_EQ(graphPollX(count / 2 - 1, count, 300), 50 + 125) << count;
	}
	// A wider plot keeps larger steps for longer.
	EXPECT_EQ(graphPollX(0, 5, 600), 150);
}

// A region's graph plots each party's own share in every kept poll; the undecided's white line and
// a party's coloured line pass where the graph says; five parties page the legend.
TEST_F(GraphsWindow, ARegionsSharesArePlottedPollByPoll) {
	Game& game = startScenario();
	ASSERT_GT(game.getNumPlayers(), 4);
	// Two more weekly polls, as the engine takes them.
	game.takePoll(false, -1);
	game.takePoll(false, -1);
	const int polls = int(game.getPollHistory().size());
	ASSERT_GE(polls, 3);
	const int region = 2;
	selectRegion(region);
	openThrough<TgraphsForm>("graphsButton", [&](TgraphsForm& window) {
		EXPECT_EQ(window.pollViewKind, 0);
		EXPECT_EQ(window.caption(), "Regional Popularity (Private Polls)");
		const gui::Bitmap& graph = window.graph();
		const int height = graph.height();
		for (int k = 0; k < polls; ++k) {
			const PollData& poll = *game.getPollHistory()[size_t(k)];
			EXPECT_EQ(window.plottedShare(k, 1), poll.getPercentage(0, false, true, region, false, 1));
			EXPECT_EQ(window.plottedShare(k, -1), poll.getPercentage(0, false, true, region, true, 0));
		}
		// The undecided line is drawn last: its first point shows white one pixel up and left.
		const int x = graphPollX(0, polls, graph.width() - 100);
		const int y = int(height - 50 - (height - 100) * window.plottedShare(0, -1) / 100.0);
		EXPECT_EQ(graph.pixel(x - 1, y - 1), gui::kWhite);
		// The origin's left axis is navy below the lines' start.
		EXPECT_EQ(graph.pixel(50, 60), gui::kNavy);
		EXPECT_EQ(window.nameLabel(0).caption(), game.getPlayer(0)->getPresident().getLastName());
		EXPECT_EQ(window.nameShape(1).shape.brush.colour, game.getPlayer(1)->mainColour);
		EXPECT_FALSE(window.upImage.isShown());
		ASSERT_TRUE(window.downImage.isShown());
		savePicture(window.backBuffer(), "graphs_region");
		// The hand over the arrows and Done, the normal arrow elsewhere, as in every window.
		auto cursorOver = [&window](const gui::Placeholder& control) {
			window.sendMouseMove(control.left + control.width / 2, control.top + control.height / 2);
			return gui::screenCursor();
		};
		EXPECT_EQ(cursorOver(window.downImage), gui::kClickableCursor);
		EXPECT_EQ(cursorOver(window.graphImage), gui::kNormalCursor);
		EXPECT_EQ(cursorOver(window.doneImage), gui::kClickableCursor);
		window.sendMouseMove(5, window.height() - 20);
		EXPECT_EQ(gui::screenCursor(), gui::kNormalCursor);
		click(window, window.downImage);
		EXPECT_EQ(window.getLegendOffset(), 4);
		EXPECT_EQ(window.nameLabel(0).caption(), game.getPlayer(4)->getPresident().getLastName());
		for (int k = game.getNumPlayers() - 4; k < TgraphsForm::kLegendLines; ++k)
			EXPECT_FALSE(window.nameLabel(k).isShown());
		EXPECT_TRUE(window.upImage.isShown());
		EXPECT_FALSE(window.downImage.isShown());
		click(window, window.upImage);
		EXPECT_EQ(window.getLegendOffset(), 0);
		click(window, window.doneImage);
	});
}

// With the main map's two-party view on, Orvandel's graph plots the poll's region row, for the whole
// country its national row: each party's share rounded from its tenths, not its two-party share,
// and the undecided in whole percent cut from the tenths: 12.7% undecided, which the two-party row
// keeps rounded to 13, is plotted at 12%. The first party holds 25.3% decided and 10.1% leaning
// (35.4%, plotted at 35) against 52% in the two-party row; the second 26.7% (27) against 40%; the
// others nothing against 3%.
TEST_F(GraphsWindow, TheTwoPartyViewPlotsTheRegionRow) {
	Game& game = startScenario("orvandel/");
	ASSERT_TRUE(game.isPreferentialVoting());
	ASSERT_GE(game.getNumPlayers(), 3);
	const int nation = game.getNumRegions();
	ASSERT_EQ(form->selectedRegion, nation);
	PollData& latest = *game.getPollHistory().back();
	RidingRecord row = latest.getRegionRow(nation);
	RidingRecord twoPartyRow = latest.getTwoPartyRow(nation);
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		row[riding_record::decided(party)] = party == 0 ? 253 : party == 1 ? 267 : 0;
		row[riding_record::leaning(party)] = party == 0 ? 101 : 0;
		twoPartyRow[riding_record::decided(party)] = party == 0 ? 48 : party == 1 ? 40 : 3;
		twoPartyRow[riding_record::leaning(party)] = party == 0 ? 4 : 0;
	}
	row[riding_record::kUndecided] = 127;
	latest.setRegionRow(nation, row);
	twoPartyRow[riding_record::kUndecided] = 13;
	latest.setTwoPartyRow(nation, twoPartyRow);
	clickMain("twoPartyPreferenceButton");
	ASSERT_EQ(form->graphics().getPollViewKind(), 2);
	openThrough<TgraphsForm>("graphsButton", [&](TgraphsForm& window) {
		EXPECT_EQ(window.pollViewKind, 2);
		const int polls = int(game.getPollHistory().size());
		const int last = polls - 1;
		EXPECT_EQ(window.plottedShare(last, 0), 35);
		EXPECT_EQ(window.plottedShare(last, 1), 27);
		for (int party = 2; party < game.getNumPlayers(); ++party)
			EXPECT_EQ(window.plottedShare(last, party), 0) << party;
		EXPECT_EQ(window.plottedShare(last, -1), 12);
		// The first party's line rises from the origin to 35% of the plot's height, in its colour: three
		// quarters of the way there it passes within a pixel of the straight line. The undecided's
		// white line, drawn last, ends one pixel up and left of 12%.
		const gui::Bitmap& graph = window.graph();
		const int x = graphPollX(last, polls, graph.width() - 100);
		auto height = [&graph](int percent) {
			return int(graph.height() - 50 - (graph.height() - 100) * percent / 100.0);
		};
		const int xm = 49 + (x - 50) * 3 / 4, ym = height(0) - 1 + (height(35) - height(0)) * 3 / 4;
		bool passes = false;
		for (int dx = -1; dx <= 1; ++dx)
			for (int dy = -1; dy <= 1; ++dy)
				passes = passes || graph.pixel(xm + dx, ym + dy) == game.getPlayer(0)->mainColour;
		EXPECT_TRUE(passes) << xm << "," << ym;
		EXPECT_EQ(graph.pixel(x - 1, height(12) - 1), gui::kWhite);
		savePicture(window.backBuffer(), "graphs_two_party");
		click(window, window.doneImage);
	});
	clickMain("twoPartyPreferenceButton");
	EXPECT_EQ(form->graphics().getPollViewKind(), 0);
	openThrough<TgraphsForm>("graphsButton", [&](TgraphsForm& window) {
		EXPECT_EQ(window.pollViewKind, 0);
		EXPECT_EQ(window.plottedShare(0, 0), game.getPollHistory()[0]->getPercentage(0, false, false, nation, false, 0));
		click(window, window.doneImage);
	});
}

} // namespace
