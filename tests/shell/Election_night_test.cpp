// The election night's clock, calling order, region winners, the winner named at the majority, shares
// and map fills, and the winner window's rating ladder and sentences.

#include "platform/Application.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "engine/New_game.h"
#include "shell/Election_form.h"
#include "shell/New_game_defaults.h"
#include "shell/Winner_form.h"
#include "tests/support/Small_screen.h"
#include "tests/shell/Shell_fixture.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using namespace gui;

namespace {

TEST(ElectionClock, StartsHalfAnHourBeforeTheFirstCloseAndNeverBeforeMidnight) {
	const std::pair<int, int> cases[] = {
	    {1900, 1830}, {1945, 1915}, {2030, 2000}, {2000, 1930}, {100, 30}, {30, 0}, {29, 0}, {0, 0}, {15, 0},
	};
	for (auto [closing, start] : cases)
		EXPECT_EQ(electionClockStart(closing), start) << closing;
}

TEST(ElectionClock, MinutesRollIntoHoursAndPastMidnight) {
	const std::pair<int, int> steps[] = {{1958, 1959}, {1959, 2000}, {2359, 2400}, {0, 1}, {2459, 2500}};
	for (auto [from, to] : steps)
		EXPECT_EQ(advanceElectionClock(from), to) << from;
	const std::pair<int, const char*> texts[] = {{1830, "18:30 "}, {2005, "20:05 "}, {0, "0:00 "},
	                                             {2400, "0:00 "},  {2517, "1:17 "},  {909, "9:09 "}};
	for (auto [clock, text] : texts)
		EXPECT_EQ(electionClockText(clock), text) << clock;
}

TEST(ElectionCount, RegionsAreCalledByClosingTimeKeepingScenarioOrderOnTies) {
	EXPECT_EQ(pollClosingOrder({2000, 1900, 2000, 1930, 1900}), (std::vector<int>{1, 4, 3, 0, 2}));
	EXPECT_TRUE(pollClosingOrder({}).empty());
}

TEST(ElectionCount, ARegionGoesToMostSeatsThenStrictlyMoreVotes) {
	struct Case {
		std::vector<int> seats;
		std::vector<int64_t> votes;
		int winner;
	};
	const Case cases[] = {
	    {{3, 5, 1}, {900, 100, 50}, 1},
	    {{4, 4, 1}, {100, 200, 999}, 1},
	    {{4, 4, 4}, {300, 300, 300}, 0},
	    {{4, 4, 2}, {300, 300, 300}, 0},
	    {{0, 0}, {0, 0}, 0},
	    {{}, {}, -1},
	};
	for (const Case& c : cases)
		EXPECT_EQ(regionWinner(c.seats, c.votes), c.winner);
}

// National tallies of a large country pass what an int holds; the share is worked out in 64 bits
// and reads 0 before any vote is counted.
TEST(ElectionCount, SharesTakeLargeTalliesAndNoVotes) {
	EXPECT_EQ(wholeShare(0, 0), 0);
	EXPECT_EQ(wholeShare(5, 0), 0);
	EXPECT_EQ(wholeShare(1, 3), 33);
	EXPECT_EQ(wholeShare(2, 3), 66);
	const int64_t big = int64_t(std::numeric_limits<int32_t>::max()) * 3;
	EXPECT_EQ(wholeShare(big, big * 2), 50);
	EXPECT_EQ(wholeShare(big, big + big / 2), 66);
}

// A region outlined in black on white; fill points come from the scenario and may lie anywhere.
TEST(ElectionMap, FillsStayInsideTheMap) {
	Bitmap map(20, 10, kWhite);
	Canvas& canvas = map.canvas();
	canvas.pen = Pen{kBlack};
	canvas.brush = Brush{kWhite, BrushStyle::Clear};
	canvas.rectangle(2, 2, 8, 8);
	fillRegionAt(map, {{-1, -1}, {20, 5}, {5, 10}, {100000, 100000}, {-1, 4}}, kRed);
	for (int y = 0; y < map.height(); ++y)
		for (int x = 0; x < map.width(); ++x)
			EXPECT_NE(map.pixel(x, y), kRed) << x << "," << y;
	fillRegionAt(map, {{5, 5}, {-7, 3}}, kRed);
	EXPECT_EQ(map.pixel(5, 5), kRed);
	EXPECT_EQ(map.pixel(3, 3), kRed);
	EXPECT_EQ(map.pixel(0, 0), kWhite);
	EXPECT_EQ(map.pixel(2, 2), kBlack);
}

TEST(WinnerRating, LadderBands) {
	const std::pair<int, const char*> cases[] = {
	    {500, "Godly"},      {110, "Godly"},      {109, "Supreme"},    {100, "Supreme"},
	    {99, "Phenomenal"},  {90, "Phenomenal"},  {89, "Masterful"},   {70, "Masterful"},
	    {69, "Great"},       {60, "Great"},       {59, "Tricky"},      {50, "Tricky"},
	    {49, "Slick"},       {40, "Slick"},       {39, "Average"},     {30, "Average"},
	    {29, "Meagre"},      {25, "Meagre"},      {24, "Bumbling"},    {20, "Bumbling"},
	    {19, "Incompetent"}, {15, "Incompetent"}, {14, "Disasterous"}, {0, "Disasterous"},
	    {-5, "Disasterous"},
	};
	for (auto [points, name] : cases)
		EXPECT_STREQ(kRatingNames[size_t(ratingIndex(points))], name) << points;
}

class WinnerWindow : public ShellTest {
protected:
	void SetUp() override {
		ShellTest::SetUp();
		form = std::make_unique<TwinnerForm>(nullptr, "graphics/scenario-specific/calvennia-2034/",
		                                     "First Minister", "Calvennia");
	}
	void TearDown() override {
		form.reset();
		ShellTest::TearDown();
	}

	std::unique_ptr<TwinnerForm> form;
};

TEST_F(WinnerWindow, TheSentenceFollowsTheRole) {
	struct Case {
		bool female, governs, junior, opposition;
		const char* first;
		const char* second;
		const char* title;
	};
	const Case cases[] = {
	    {true, true, false, false, "Ada Vell, you are the next First Minister of Calvennia.",
	     "Rule well, Ms. First Minister.", "Victory!"},
	    {false, true, false, false, "Ada Vell, you are the next First Minister of Calvennia.",
	     "Rule well, Mr. First Minister.", "Victory!"},
	    {false, false, true, false, "Ada Vell, we have formed part of the next government.", "", ""},
	    {false, false, false, true, "Ada Vell, you are the next leader of the Official Opposition.", "", ""},
	    {false, false, false, false, "Ada Vell, your party will not be a part of the next government.", "",
	     ""},
	};
	for (const Case& c : cases) {
		form->setResult(40, c.female, "Ada Vell", 12, 30, c.governs, c.junior, c.opposition);
		EXPECT_EQ(form->descriptionLabel1.caption(), c.first);
		EXPECT_EQ(form->descriptionLabel2.caption(), c.second);
		EXPECT_EQ(form->title(), c.title);
		EXPECT_EQ(form->cheers(), c.governs);
	}
}

// The ladder shows from "Disasterous" up to the rating reached, which stands out over a highlight;
// a cheer greets only a party that governs.
TEST_F(WinnerWindow, TheLadderClimbsToTheRating) {
	for (int points : {110, 65, 3}) {
		events.clear();
		form = std::make_unique<TwinnerForm>(nullptr, "graphics/scenario-specific/calvennia-2034/", "Premier",
		                                     "X");
		form->setResult(points, false, "A B", 0, 0, points == 65, false, false);
		form->show();
		const int rung = ratingIndex(points);
		for (int i = 0; i < kRatingRungs; ++i) {
			EXPECT_EQ(form->ratingLabels[size_t(i)]->isShown(), i >= rung) << points << " " << i;
		}
		EXPECT_EQ(form->ratingLabels[size_t(rung)]->font.colour, 0xFFFF00u);
		const Placeholder& achieved = *form->ratingLabels[size_t(rung)];
		// The highlight lies left of the label inside the ladder's panel.
		EXPECT_EQ(form->backBuffer().pixel(achieved.left - 30, achieved.top + achieved.height / 2), kNavy);
		// Around it the ladder has the window's own colour.
		const Placeholder& ladder = form->backgroundImage;
		EXPECT_EQ(form->backBuffer().pixel(ladder.left + 2, ladder.top + 2), 0x510000u);
		EXPECT_EQ(form->backBuffer().pixel(ladder.left + ladder.width - 3, ladder.top + ladder.height - 3), 0x510000u);
		EXPECT_FALSE(form->image1.picture.empty());
		EXPECT_EQ(events, points == 65 ? std::vector<std::string>{"sound sounds/cheer.wav 1"}
		                               : std::vector<std::string>{});
	}
	form->doneImageClick();
	EXPECT_EQ(form->modalResult(), kResultOk);
}

// On a screen smaller than the window, the window is centred all the same, partly off the screen
// (400 / 2 - 652 / 2, 300 / 2 - 511 / 2), not held at the screen's top left corner.
TEST_F(WinnerWindow, IsCentredEvenOnASmallerScreen) {
	SmallScreen screen(400, 300);
	form->setResult(40, false, "A B", 0, 0, false, false, false);
	form->show();
	EXPECT_EQ(std::pair(form->left(), form->top()), std::pair(-126, -105));
	form->hide();
}

// Once every region is in, "Details." and a right-click on the map hand the region on show to the
// main window's seats window; a left-click only shows the region, and before the end nothing opens.
TEST_F(ShellTest, TheNightsDetailsOpenTheRegionsSeats) {
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(defaultNewGameChoices("calvennia/"));
	ASSERT_NE(game, nullptr);
	game->startCampaign();
	const Country& country = game->getCountry();
	TelectionForm night(*game, {Bitmap::fromFile("scenarios/calvennia/map.bmp"), "calvennia/",
	                            "graphics/scenario-specific/calvennia-2034/"});
	std::vector<int> opened;
	night.showRegionResults = [&](int region) { opened.push_back(region); };
	testhook::answerNext([&](const testhook::ModalRequest&) {
		night.detailsLabelClick();
		for (int tick = 0; tick < 24 * 60 * 3 && !night.isFinished(); ++tick) {
			night.electionTimerTimer();
			night.currentTimeTimerTimer();
			if (night.isPaused() && !night.isFinished()) night.spacebarLabelMouseUp();
		}
		EXPECT_TRUE(night.isFinished());
		const int last = night.currentRegion();
		night.detailsLabelClick();
		const int picked = last == 0 ? 1 : 0;
		const State& region = country.getRegion(picked);
		night.mapImageMouseUp(MouseButton::Left, region.getMapX(0), region.getMapY(0));
		EXPECT_EQ(night.currentRegion(), picked);
		night.mapImageMouseUp(MouseButton::Right, region.getMapX(0), region.getMapY(0));
		EXPECT_EQ(opened, (std::vector<int>{last, picked}));
		return testhook::ModalAnswer{kResultCancel, ""};
	});
	night.showModal();
}

// The night names a winner in the call that brings a party's tally to the seats a majority needs,
// half the seats rounded down and one more, and not a seat sooner. Every riding goes wholly to one
// party: party A wins the case's number of ridings, the other ridings alternate between two parties,
// which stay far from a majority.
TEST_F(ShellTest, AWinnerIsNamedAtExactlyTheMajority) {
	for (const int fromMajority : {-1, 0, 1}) {
		SCOPED_TRACE(fromMajority);
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(defaultNewGameChoices("calvennia/"));
		ASSERT_NE(game, nullptr);
		game->startCampaign();
		Country& country = game->getCountry();
		int total = 0;
		for (int region = 0; region < country.getNumRegions(); ++region)
			total += country.getNumRidingsInRegion(region);
		const int majority = total / 2 + 1;
		const int target = majority + fromMajority;

		// Parties that stand in every riding, in player order: the first is A, the next two share the rest.
		std::vector<int> everywhere;
		for (int party = 0; party < game->getNumPlayers(); ++party) {
			bool runs = true;
			for (int region = 0; region < country.getNumRegions(); ++region)
				for (int riding = 0; riding < country.getNumRidingsInRegion(region); ++riding)
					runs = runs && country.getElectorate(region).isPartyRunningInRiding(
					                   game->getPlayer(party)->getPresident().getPartyName(), riding);
			if (runs) everywhere.push_back(party);
		}
		ASSERT_GE(everywhere.size(), 3u);
		const int a = everywhere[0];

		std::vector<int> closing;
		for (int region = 0; region < country.getNumRegions(); ++region)
			closing.push_back(country.getRegion(region).getPollsClose());
		const std::vector<int> order = pollClosingOrder(closing);
		// A gets part of the largest region other than the last called, and whole regions, from the
		// last called back, while they fit: its total is reached in the last call, a region it wins
		// outright, so the winner label stays empty.
		size_t part = 0;
		for (size_t i = 1; i + 1 < order.size(); ++i)
			if (country.getNumRidingsInRegion(order[i]) > country.getNumRidingsInRegion(order[part]))
				part = i;
		std::vector<int> aRidings(order.size(), 0);
		int sum = 0;
		for (size_t i = order.size(); i-- > 0;) {
			const int size = country.getNumRidingsInRegion(order[i]);
			if (i != part && sum + size <= target) {
				aRidings[size_t(order[i])] = size;
				sum += size;
			}
		}
		ASSERT_GT(aRidings[size_t(order.back())], 0);
		aRidings[size_t(order[part])] = target - sum;
		ASSERT_GT(aRidings[size_t(order[part])], 0);
		ASSERT_LT(aRidings[size_t(order[part])], country.getNumRidingsInRegion(order[part]));

		int other = 0;
		for (int region = 0; region < country.getNumRegions(); ++region)
			for (int riding = 0; riding < country.getNumRidingsInRegion(region); ++riding) {
				const int party = riding < aRidings[size_t(region)] ? a : everywhere[size_t(1 + other++ % 2)];
				RidingRecord record{};
				record[riding_record::decided(party)] = 1000;
				country.getElectorate(region).setRidingRecord(riding, record);
			}

		// A's total after each call, and the call that reaches the majority (none when it is not reached).
		std::vector<int> tally;
		int deciding = -1;
		for (size_t i = 0; i < order.size(); ++i) {
			tally.push_back((i > 0 ? tally.back() : 0) + aRidings[size_t(order[i])]);
			if (deciding < 0 && tally.back() >= majority) deciding = int(i);
		}
		EXPECT_EQ(deciding < 0, fromMajority < 0);

		const std::string lastName = game->getPlayer(a)->getPresident().getLastName();
		const std::string partyName = game->getPlayer(a)->getPresident().getPartyName();
		TelectionForm night(*game, {Bitmap::fromFile("scenarios/calvennia/map.bmp"), "calvennia/",
		                            "graphics/scenario-specific/calvennia-2034/"});
		testhook::answerNext([&](const testhook::ModalRequest&) {
			EXPECT_EQ(night.votesNeededLabel.caption(), std::to_string(majority));
			for (int tick = 0; tick < 24 * 60 * 3 && !night.isFinished(); ++tick) {
				const int before = night.regionsCalled();
				night.electionTimerTimer();
				night.currentTimeTimerTimer();
				if (night.regionsCalled() > before) {
					const int call = before;
					const std::string region = country.getRegionName(order[size_t(call)]);
					EXPECT_EQ(night.seatTally()[size_t(a)], tally[size_t(call)]) << region;
					if (call == deciding) {
						EXPECT_EQ(night.commentary(), "The " + partyName + " party wins " + region + "! " +
						                                  lastName + " HAS WON THE ELECTION!!!");
					} else {
						EXPECT_EQ(night.commentary().find("HAS WON"), std::string::npos) << region;
					}
					EXPECT_EQ(night.decidedParty(), deciding >= 0 && call >= deciding ? a : -1) << region;
					EXPECT_EQ(night.winnerLabel.caption(),
					          deciding >= 0 && call > deciding ? lastName + " HAS WON THE ELECTION!!!" : "")
					    << region;
				}
				if (night.isPaused() && !night.isFinished()) night.spacebarLabelMouseUp();
			}
			EXPECT_TRUE(night.isFinished());
			EXPECT_EQ(night.seatTally()[size_t(a)], target);
			return testhook::ModalAnswer{kResultCancel, ""};
		});
		night.showModal();
	}
}

// Each column's vote total, at the most votes a party can have in a shipped scenario (every voter
// of the country), fits between its portrait and the next one, inside the party panel and clear of
// the scroll arrows.
TEST_F(ShellTest, TheLargestVoteTotalFitsItsColumn) {
	struct Box {
		int left, top, right, bottom;
		bool meets(const Box& other) const {
			return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
		}
	};
	auto boxOf = [](const Placeholder& control) {
		return Box{control.left, control.top, control.left + control.width, control.top + control.height};
	};
	for (const char* scenario : {"calvennia/", "orvandel/"}) {
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(defaultNewGameChoices(scenario));
		ASSERT_NE(game, nullptr) << scenario;
		const Country& country = game->getCountry();
		int64_t everyone = 0;
		for (int region = 0; region < country.getNumRegions(); ++region)
			for (int riding = 0; riding < country.getNumRidingsInRegion(region); ++riding)
				everyone += int64_t(country.getRidingPopulation(region, riding));
		// Written out by hand: thousands separated by commas, in brackets.
		std::string digits = std::to_string(everyone), grouped;
		for (size_t i = 0; i < digits.size(); ++i) {
			if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
			grouped += digits[i];
		}
		const std::string largest = "(" + grouped + ")";
		TelectionForm night(*game, {Bitmap::fromFile(std::string("scenarios/") + scenario + "map.bmp"), scenario,
		                            "graphics/scenario-specific/calvennia-2034/"});
		const Placeholder& panel = night.placeholders["partyPanelShape"];
		for (int column = 0; column < 4; ++column) {
			const Placeholder& count = *night.columns[size_t(column)].voteCount;
			const Box text{count.left, count.top, count.left + textWidth(count.font, largest),
			               count.top + textHeight(count.font, largest)};
			EXPECT_FALSE(text.meets(boxOf(night.upImage))) << scenario << largest << " column " << column;
			EXPECT_FALSE(text.meets(boxOf(night.downImage))) << scenario << largest << " column " << column;
			if (column < 3) {
				EXPECT_FALSE(text.meets(boxOf(*night.columns[size_t(column) + 1].candidateImage)))
				    << scenario << largest << " column " << column;
			}
			EXPECT_LT(text.right, panel.left + panel.width - 1) << scenario << largest << " column " << column;
		}
	}
}

} // namespace
