// The ridings window on a running game of the shipped scenarios: opened by the Seats button, the
// right-click on the selected region, the Visits button and the election night's details; targeting,
// foot-soldier help and leader visits toggled and refused, the seats and parties paged, the winner
// markers, strength stars and seat changes drawn.

#include "mainwindow/Ridings_form.h"

#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "mainwindow/Map_window_pictures.h"
#include "shell/Election_form.h"
#include "tests/mainwindow/Map_windows_fixture.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using gui::MouseButton;

namespace {

class RidingsWindow : public MapWindows {
protected:
	// The first row on the window's page whose seat the party whose turn it is contests.
	static int contestedRow(TridingsForm& window, int from = 0) {
		for (int r = from; r < TridingsForm::kRows; ++r)
			if (window.row("targetingButton", r).isShown()) return r;
		return -1;
	}

	// The region with most seats: every page of it is full.
	int largestRegion() {
		const Country& country = form->getGame()->getCountry();
		int best = 0;
		for (int region = 1; region < country.getNumRegions(); ++region)
			if (country.getNumRidingsInRegion(region) > country.getNumRidingsInRegion(best)) best = region;
		return best;
	}

	// Where the winner marker of a row is expected: the line of the party the engine names, -1 for
	// none or for a party not on the row's lines.
	int expectedMarkerLine(TridingsForm& window, int r) {
		const Game& game = *form->getGame();
		const int seat = window.seatOfRow(r);
		const int region = window.regionIndex;
		int party = -1;
		if (window.displayMode == TridingsForm::kElectionResultsMode) {
			party = game.getRidingWinner(region, seat);
		} else {
			std::vector<int> shares;
			game.getRegionalPollShares(game.getCurrentPlayerIndex(), shares, region);
			const Electorate& electorate = game.getCountry().getElectorate(region);
			party = electorate.getSafeRidingLeader(shares.data(), seat, game.getNumPlayers());
			if (party < 0) party = electorate.getLikelyRidingLeader(shares.data(), seat, game.getNumPlayers());
		}
		const int line = party - window.partyOffsets[size_t(r)];
		return party < 0 || line < 0 || line >= TridingsForm::kLines ? -1 : line;
	}
};

// The seat's previous holder is the one its "riding=party" line names; a seat the lines do not
// name is no gain, nor is a held one.
TEST(SeatGain, OnlyAKnownHolderOtherThanTheWinnerLosesTheSeat) {
	const LineList lines = {"// riding=party that won it", "Fennick North=Common Cause", "Marl Bridge = Civic Reform"};
	struct Case {
		LineList previous;
		const char* seat;
		const char* winner;
		bool gain;
	};
	const Case cases[] = {
	    {lines, "Fennick North", "Civic Reform", true},  {lines, "Fennick North", "Common Cause", false},
	    {lines, "fennick north", "Civic Reform", true},  {lines, "Marl Bridge", "Civic Reform", false},
	    {lines, "Unnamed Seat", "Civic Reform", false}, {{}, "Fennick North", "Civic Reform", false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(isSeatGain(c.previous, c.seat, c.winner), c.gain) << c.seat << " " << c.winner;
}

// Seats mode from the Seats button: a targeted seat is charged a targeting point and counts down
// three days; switched off in the same turn the point comes back. Foot-soldier help waits for the
// targeting to complete, and then costs a point too. With no point left both are refused, the point
// test first, and nothing changes. The right-click on the selected region opens the same window.
TEST_F(RidingsWindow, TheSeatsButtonTargetsSeatsAndHelpsFootSoldiers) {
	Game& game = startScenario();
	const int region = largestRegion();
	HQ& hq = us().getHQ();
	hq.cpUsed = 0;
	clickMain("moreTargetingPointsButton");
	ASSERT_EQ(hq.getTargetingCP(), 1);
	const int total = hq.getTotalTargetingPoints();
	ASSERT_GE(total, 3);
	selectRegion(region);
	ASSERT_EQ(form->selectedRegion, region);

	int targetedSeat = -1;
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		EXPECT_EQ(window.caption(), game.getCountry().getRegionName(region) + "'s Seat Info");
		EXPECT_EQ(window.displayMode, TridingsForm::kSeatsMode);
		EXPECT_EQ(window.listingMode, 1);
		const int r = contestedRow(window);
		ASSERT_GE(r, 0);
		targetedSeat = window.seatOfRow(r);
		EXPECT_EQ(window.targetingPointsLabel.caption(), "0 / " + std::to_string(total) + " Targeting Points used.");
		click(window, window.row("targetingButton", r));
		EXPECT_TRUE(hq.isTargeting(region, targetedSeat));
		EXPECT_EQ(window.row("targetingLabel", r).caption(), "3 days until targeted ...");
		EXPECT_FALSE(window.row("checkmarkButton", r).isShown());
		EXPECT_EQ(hq.getTargetingPointsLeft(), total - 1);
		EXPECT_EQ(window.targetingPointsLabel.caption(), "1 / " + std::to_string(total) + " Targeting Points used.");
		answerMessage(gui::kResultOk);
		click(window, window.row("footsoldierButton", r));
		EXPECT_FALSE(hq.isHelpingFootSoldiers(region, targetedSeat));
		// Undone in the same turn, the point is refunded.
		click(window, window.row("targetingButton", r));
		EXPECT_FALSE(hq.isTargeting(region, targetedSeat));
		EXPECT_EQ(window.row("targetingLabel", r).caption(), "");
		EXPECT_EQ(hq.getTargetingPointsLeft(), total);
		click(window, window.row("targetingButton", r));
		click(window, window.doneImage);
	});
	EXPECT_EQ(messages, std::vector<std::string>{
	                        "Targeting needs to be completed before you can add foot soldiers. Click the targeting "
	                        "button above the foot soldier button first, then wait until targeting has completed."});
	ASSERT_GE(targetedSeat, 0);
	// Three nights complete the targeting.
	for (int night = 0; night < 3; ++night)
		hq.advanceTargeting();

	messages.clear();
	actOnWindow<TridingsForm>([&](TridingsForm& window) {
		EXPECT_EQ(window.displayMode, TridingsForm::kSeatsMode);
		int r = -1;
		for (int row = 0; row < TridingsForm::kRows; ++row)
			if (window.seatOfRow(row) == targetedSeat) r = row;
		ASSERT_GE(r, 0);
		EXPECT_EQ(window.row("targetingLabel", r).caption(), "targeted");
		EXPECT_TRUE(window.row("checkmarkButton", r).isShown());
		click(window, window.row("footsoldierButton", r));
		EXPECT_TRUE(hq.isHelpingFootSoldiers(region, targetedSeat));
		EXPECT_EQ(window.row("footsoldierHelpLabel", r).caption(), "footsoldier creation % x2");
		EXPECT_EQ(hq.getTargetingPointsLeft(), total - 2);
		click(window, window.row("footsoldierButton", r));
		EXPECT_FALSE(window.row("footsoldierHelpLabel", r).isShown());
		// Every point left goes to seats of another region.
		const int elsewhere = region == 0 ? 1 : 0;
		for (int seat = 0; hq.hasTargetingPointsLeft(); ++seat)
			hq.toggleTargeting(elsewhere, seat);
		int untargeted = -1;
		for (int row = 0; row < TridingsForm::kRows; ++row)
			if (row != r && window.row("targetingButton", row).isShown()) untargeted = row;
		ASSERT_GE(untargeted, 0);
		// Help is refused for want of a point before anything else, and so is a new target.
		answerMessage(gui::kResultOk);
		click(window, window.row("footsoldierButton", r));
		EXPECT_FALSE(hq.isHelpingFootSoldiers(region, targetedSeat));
		answerMessage(gui::kResultOk);
		click(window, window.row("targetingButton", untargeted));
		EXPECT_FALSE(hq.isTargeting(region, window.seatOfRow(untargeted)));
		EXPECT_FALSE(hq.hasTargetingPointsLeft());
		savePicture(window.backBuffer(), "ridings_seats");
		// Switching off needs no point.
		click(window, window.row("targetingButton", r));
		EXPECT_FALSE(hq.isTargeting(region, targetedSeat));
		click(window, window.doneImage);
	});
	selectRegion(region, MouseButton::Right);
	EXPECT_EQ(messages, (std::vector<std::string>{
	                        "No more targeting points available! Untarget another seat first.",
	                        "No more Targeting Points available! Untarget another seat first, or convert more CPs to "
	                        "Targeting Points."}));
}

// Closest seats first: the window's order is the engine's order of margins by riding index, seats
// without our candidate last; the listing button switches to the scenario's order on the first
// page, and the choice is kept for the next opening. Seats and parties page by four, the ends
// staying put; past the last seat the rows are empty.
TEST_F(RidingsWindow, SeatsAndPartiesPageByFour) {
	Game& game = startScenario();
	ASSERT_GT(game.getNumPlayers(), 4);
	const int region = largestRegion();
	const int seats = game.getCountry().getNumRidingsInRegion(region);
	ASSERT_GT(seats, 8);
	selectRegion(region);
	const std::string& ourName = us().getPresident().getPartyName();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		const std::vector<int> closest = window.getSeatOrder();
		EXPECT_EQ(closest, game.getRidingIndicesByMargin(game.getCurrentPlayerIndex(), region, false));
		std::vector<int> sorted = closest;
		std::sort(sorted.begin(), sorted.end());
		std::vector<int> all(static_cast<size_t>(seats));
		std::iota(all.begin(), all.end(), 0);
		EXPECT_EQ(sorted, all);
		bool uncontested = false;
		for (int seat : closest) {
			const bool runs = electorate.isPartyRunningInRiding(ourName, seat);
			EXPECT_FALSE(uncontested && runs) << seat;
			uncontested = uncontested || !runs;
		}
		window.nextRidingsButtonClick();
		EXPECT_EQ(window.getFirstListedSeat(), 4);
		EXPECT_EQ(window.seatOfRow(0), closest[4]);
		click(window, window.ridingsListingModeButton);
		EXPECT_EQ(window.listingMode, 0);
		EXPECT_EQ(window.getFirstListedSeat(), 0);
		EXPECT_EQ(window.getSeatOrder(), all);
		EXPECT_FALSE(window.ridingsListedClosestFirstShape.isShown());
		window.previousRidingsButtonClick();
		EXPECT_EQ(window.getFirstListedSeat(), 0);
		const int lastPage = (seats - 1) / 4 * 4;
		for (int page = 0; page < seats; ++page)
			click(window, window.nextRidingsButton);
		EXPECT_EQ(window.getFirstListedSeat(), lastPage);
		for (int r = 0; r < TridingsForm::kRows; ++r) {
			const bool seat = lastPage + r < seats;
			EXPECT_EQ(window.seatOfRow(r), seat ? lastPage + r : -1);
			EXPECT_EQ(window.row("ridingNameLabel", r).caption().empty(), !seat);
			EXPECT_EQ(window.line("partyNameLabel", r, TridingsForm::kLines).isShown(), seat);
			EXPECT_FALSE(!seat && window.row("targetingButton", r).isShown());
			EXPECT_FALSE(!seat && window.markedLine(r) >= 0);
		}
		while (window.getFirstListedSeat() > 0)
			window.previousRidingsButtonClick();

		// Parties: the fifth party heads every row, the other lines empty.
		EXPECT_FALSE(window.upButton0.isShown());
		ASSERT_TRUE(window.downButton0.isShown());
		click(window, window.downButton0);
		for (int r = 0; r < TridingsForm::kRows; ++r) {
			EXPECT_EQ(window.partyOffsets[size_t(r)], 4);
			EXPECT_EQ(window.line("partyNameLabel", r, 0).caption(), game.getPlayer(4)->abbreviation);
			for (int j = game.getNumPlayers() - 4; j < TridingsForm::kLines; ++j)
				EXPECT_EQ(window.line("partyNameLabel", r, j).caption(), "");
		}
		EXPECT_TRUE(window.upButton0.isShown());
		EXPECT_FALSE(window.downButton0.isShown());
		click(window, window.upButton0);
		EXPECT_EQ(window.partyOffsets[0], 0);
		click(window, window.doneImage);
	});
	EXPECT_EQ(form->graphics().seatListingMode, 0);
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		EXPECT_EQ(window.listingMode, 0);
		click(window, window.doneImage);
	});
}

// Every party line shows its party's abbreviation (grey where it has no candidate), share from our
// own poll, candidate, foot soldiers with the daily recruiting chance, and six stars of which the
// candidate's strength are light; the marker stands beside the safe or likely leader, and nowhere
// when the engine names none.
TEST_F(RidingsWindow, LinesMarkersAndStarsFollowOurPoll) {
	Game& game = startScenario();
	const int region = largestRegion();
	selectRegion(region);
	const PollData& poll = us().getOwnPoll();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	const gui::Bitmap strip = makeSeatIconStrip();
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		const int pages = (electorate.getNumRidings() + 3) / 4;
		for (int page = 0; page < pages; ++page) {
			for (int r = 0; r < TridingsForm::kRows; ++r) {
				const int seat = window.seatOfRow(r);
				if (seat < 0) continue;
				EXPECT_EQ(window.markedLine(r), expectedMarkerLine(window, r)) << seat;
				EXPECT_EQ(window.line("partyPercentage", r, TridingsForm::kLines).caption(),
				          std::to_string(poll.getRidingUndecided(region, seat)) + "%");
				// The gain goes to our poll's leader of the seat where it is not the known holder.
				const int leader = poll.getRidingLeader(region, seat);
				const bool gain = leader >= 0 && isSeatGain(game.getPreviousElection(), electorate.getRidingName(seat),
				                                            game.getPlayer(leader)->getPresident().getPartyName());
				EXPECT_EQ(window.row("SeatGainLabel", r).caption(),
				          gain ? game.getPlayer(leader)->abbreviation + " gain" : "");
				for (int j = 0; j < TridingsForm::kLines; ++j) {
					const Player& party = *game.getPlayer(j);
					const bool runs = electorate.isPartyRunningInRiding(party.getPresident().getPartyName(), seat);
					const gui::Placeholder& abbreviation = window.line("partyNameLabel", r, j);
					EXPECT_EQ(abbreviation.caption(), party.abbreviation);
					EXPECT_EQ(abbreviation.font.colour, runs ? gui::Colour(party.mainColour) : gui::Colour(0x808080));
					EXPECT_EQ(window.line("partyPercentage", r, j).caption(),
					          runs ? std::to_string(poll.getRidingPercentage(j, region, seat)) + "%" : "");
					EXPECT_EQ(window.line("candidateName", r, j).caption(),
					          runs ? electorate.getCandidateName(party.getPresident().getPartyName(), seat) : "");
					if (!runs) continue;
					const int chance = std::max(0, game.getTargetingScore(region, seat, j));
					EXPECT_EQ(window.line("FootsoldierNumber", r, j).caption(), std::to_string(chance) + "%");
					// The middle of each star shows light up to the strength, dark after.
					const int strength =
					    game.getRidingStrength(region, seat, party.getPresident().getPartyName(), j);
					const int top = abbreviation.top + (gui::textHeight(abbreviation.font, "A") - kSeatIconSize) / 2;
					for (int k = 0; k < 6; ++k) {
						const int icon = k < strength ? kLightStarIcon : kDarkStarIcon;
						EXPECT_EQ(window.backBuffer().pixel(486 + 14 * k + 7, top + 7),
						          strip.pixel(icon * kSeatIconSize + 7, 7))
						    << seat << " " << j << " " << k;
					}
				}
				if (window.markedLine(r) >= 0) {
					const gui::Placeholder& label = window.line("partyNameLabel", r, window.markedLine(r));
					const int top = label.top + (gui::textHeight(label.font, "A") - kSeatIconSize) / 2;
					// The padlock's body or the triangle's middle, either way not the line's panel.
					EXPECT_NE(window.backBuffer().pixel(label.left - 20 + 7, top + 8), gui::Colour(0x400000));
				}
			}
			window.nextRidingsButtonClick();
		}
		click(window, window.doneImage);
	});
}

// The Visits button lists the seats of the leader's region: three visits are planned, a fourth is
// refused, one is given up and planned again at three; the day's barnstorming then uses them.
TEST_F(RidingsWindow, TheVisitsButtonPlansTheLeadersVisitsThatTheDayUses) {
	Game& game = startScenario();
	Player& player = us();
	President& leader = player.getPresident();
	const int region = leader.getCurrentRegion();
	ASSERT_TRUE(game.isValidRegion(region));
	const std::string regionName = game.getCountry().getRegionName(region);
	// The Visits button shows while the leader barnstorms.
	leader.setNextRegion(region);
	leader.setEnergy(100);
	leader.setFunds(1000000);
	player.setPresidentActivity(game.createActivity("Barnstorming"), game.getCurrentPlayerIndex(), nullptr);
	form->updatePanels();
	ASSERT_TRUE(form->at("barnstormingButton").isShown());
	std::vector<int> planned;
	openThrough<TridingsForm>("barnstormingButton", [&](TridingsForm& window) {
		EXPECT_EQ(window.displayMode, TridingsForm::kBarnstormingMode);
		EXPECT_EQ(window.regionIndex, region);
		EXPECT_EQ(window.visitedProvinceLabel.caption(),
		          "Times barnstormed in " + regionName + ": " + std::to_string(leader.getTimesBarnstormedIn(region)));
		for (int guard = 0; planned.size() < 4 && guard < 30; ++guard) {
			for (int r = 0; r < TridingsForm::kRows && planned.size() < 4; ++r) {
				if (!window.row("barnstormingButton", r).isShown()) continue;
				EXPECT_FALSE(window.row("footsoldierButton", r).isShown());
				EXPECT_EQ(window.row("barnstormingLabel", r).caption(), "times visited: 0");
				if (planned.size() == 3) answerMessage(gui::kResultOk);
				click(window, window.row("barnstormingButton", r));
				if (planned.size() < 3) {
					EXPECT_EQ(window.row("barnstormingLabel", r).caption(), "+10 Power barnstorming");
				} else {
					EXPECT_EQ(window.row("barnstormingLabel", r).caption(), "times visited: 0");
					EXPECT_FALSE(leader.isRidingVisitPlanned(region, window.seatOfRow(r)));
				}
				planned.push_back(window.seatOfRow(r));
			}
			if (planned.size() < 4) window.nextRidingsButtonClick();
		}
		while (window.getFirstListedSeat() > 0)
			window.previousRidingsButtonClick();
		// Giving one up at three is allowed, and it can be planned again.
		for (int r = 0; r < TridingsForm::kRows; ++r)
			if (window.seatOfRow(r) == planned[0]) {
				click(window, window.row("barnstormingButton", r));
				EXPECT_FALSE(leader.isRidingVisitPlanned(region, planned[0]));
				click(window, window.row("barnstormingButton", r));
			}
		savePicture(window.backBuffer(), "ridings_visits");
		click(window, window.doneImage);
	});
	ASSERT_EQ(planned.size(), 4u);
	EXPECT_EQ(messages, std::vector<std::string>{"Can't visit more than 3 seats in a turn! Deselect another seat first."});
	planned.pop_back();
	for (int seat : planned)
		EXPECT_TRUE(leader.isRidingVisitPlanned(region, seat));

	answerEveryWindow([](gui::Form&) { return gui::kResultOk; });
	form->doneButtonClick();
	gui::testhook::clearAnswers();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	for (int seat : planned) {
		EXPECT_FALSE(leader.isRidingVisitPlanned(region, seat));
		EXPECT_EQ(leader.getRidingVisits(region, seat), 1);
		const std::string line =
		    "Successful extra barnstorming in constituency of " + electorate.getRidingName(seat) + ", " + regionName + "!";
		EXPECT_NE(std::find(player.turnSummary.begin(), player.turnSummary.end(), line), player.turnSummary.end())
		    << line;
	}
}

// Orvandel counts preferences: the 2P button flips the seat list's two-party view, kept between
// openings, and the shares come from the two-party table.
TEST_F(RidingsWindow, TheTwoPartyViewShowsTwoPartyShares) {
	Game& game = startScenario("orvandel/");
	ASSERT_TRUE(game.isPreferentialVoting());
	const int region = 0;
	selectRegion(region);
	const PollData& poll = us().getOwnPoll();
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		ASSERT_TRUE(window.twoPartyPreferenceButton.isShown());
		EXPECT_FALSE(window.percentagesListed2PShape.isShown());
		click(window, window.twoPartyPreferenceButton);
		EXPECT_EQ(form->graphics().seatListTwoPartyView, 1);
		EXPECT_TRUE(window.percentagesListed2PShape.isShown());
		// Both views on show their blue frames: two-party and closest first.
		EXPECT_EQ(window.backBuffer().pixel(724, 468), gui::kBlue);
		EXPECT_EQ(window.backBuffer().pixel(695, 468), gui::kBlue);
		EXPECT_EQ(window.getSeatOrder(), game.getRidingIndicesByMargin(game.getCurrentPlayerIndex(), region, true));
		const int seat = window.seatOfRow(0);
		for (int j = 0; j < TridingsForm::kLines && j < game.getNumPlayers(); ++j) {
			if (!window.line("partyPercentage", 0, j).caption().empty()) {
				EXPECT_EQ(window.line("partyPercentage", 0, j).caption(),
				          std::to_string(poll.getTwoPartyRidingPercentage(j, region, seat)) + "%");
			}
		}
		EXPECT_EQ(window.line("partyPercentage", 0, TridingsForm::kLines).caption(),
		          std::to_string(poll.getTwoPartyRidingUndecided(region, seat)) + "%");
		savePicture(window.backBuffer(), "ridings_two_party");
		click(window, window.doneImage);
	});
	openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
		EXPECT_TRUE(window.percentagesListed2PShape.isShown());
		click(window, window.twoPartyPreferenceButton);
		click(window, window.doneImage);
	});
	EXPECT_EQ(form->graphics().seatListTwoPartyView, 0);
}

// In the two-party view a seat's gain goes to its two-party leader, the party its marker stands
// beside, in every region of Orvandel.
TEST_F(RidingsWindow, TheTwoPartyViewJudgesGainsByTheTwoPartyLeader) {
	Game& game = startScenario("orvandel/");
	const PollData& poll = us().getOwnPoll();
	int differing = 0;
	for (int region = 0; region < game.getCountry().getNumRegions(); ++region) {
		selectRegion(region);
		const Electorate& electorate = game.getCountry().getElectorate(region);
		openThrough<TridingsForm>("strategyButton", [&](TridingsForm& window) {
			if (form->graphics().seatListTwoPartyView == 0) click(window, window.twoPartyPreferenceButton);
			const int pages = (electorate.getNumRidings() + 3) / 4;
			for (int page = 0; page < pages; ++page) {
				for (int r = 0; r < TridingsForm::kRows; ++r) {
					const int seat = window.seatOfRow(r);
					if (seat < 0) continue;
					const int leader = poll.getTwoPartyRidingLeader(region, seat);
					const bool gain = leader >= 0 &&
					                  isSeatGain(game.getPreviousElection(), electorate.getRidingName(seat),
					                             game.getPlayer(leader)->getPresident().getPartyName());
					const gui::Placeholder& label = window.row("SeatGainLabel", r);
					EXPECT_EQ(label.caption(), gain ? game.getPlayer(leader)->abbreviation + " gain" : "") << seat;
					if (gain) {
						EXPECT_EQ(label.font.colour, gui::Colour(game.getPlayer(leader)->mainColour));
						differing += leader != poll.getRidingLeader(region, seat);
					}
					const int marked = window.markedLine(r);
					if (gain && marked >= 0) { EXPECT_EQ(marked + window.partyOffsets[size_t(r)], leader) << seat; }
				}
				window.nextRidingsButtonClick();
			}
			click(window, window.doneImage);
		});
	}
	EXPECT_GT(differing, 0) << "no seat tells the two views apart";
}

// After the count, the election night's Details opens the region's seats with the actual shares
// and winners, nothing to toggle and no targeting footer.
TEST_F(RidingsWindow, ElectionNightDetailsShowTheResults) {
	Game& game = startScenario();
	game.setToday(game.getElectionDate());
	form->chooseNewGame = [] { return std::optional<NewGameChoices>(); };
	bool detailsShown = false;
	int shownRegion = -1;
	answerEveryWindow([&](gui::Form& window) {
		if (auto* ridings = dynamic_cast<TridingsForm*>(&window)) {
			detailsShown = true;
			EXPECT_EQ(ridings->displayMode, TridingsForm::kElectionResultsMode);
			EXPECT_EQ(ridings->regionIndex, shownRegion);
			EXPECT_EQ(ridings->placeholders["latestPollsLabel"].caption(), "Election Results");
			EXPECT_FALSE(ridings->placeholders["footsoldiersLabel"].isShown());
			EXPECT_FALSE(ridings->twoPartyPreferenceButton.isShown());
			EXPECT_FALSE(ridings->targetingPointsLabel.isShown());
			EXPECT_FALSE(ridings->targetingInfoLabel.isShown());
			const Electorate& electorate = game.getCountry().getElectorate(shownRegion);
			// The first page lists as many of the region's seats as it has rows, each party's line
			// with its share of the count (per mille, shown in whole percent) where it has a candidate.
			const int seats = std::min(TridingsForm::kRows, electorate.getNumRidings());
			EXPECT_GT(seats, 0);
			for (int r = 0; r < TridingsForm::kRows; ++r) {
				const int seat = ridings->seatOfRow(r);
				for (const char* control : {"targetingButton", "checkmarkButton", "footsoldierButton", "barnstormingButton"})
					EXPECT_FALSE(ridings->row(control, r).isShown()) << control;
				EXPECT_FALSE(ridings->line("partyNameLabel", r, TridingsForm::kLines).isShown());
				EXPECT_EQ(seat >= 0, r < seats) << r;
				if (seat < 0) continue;
				EXPECT_EQ(ridings->markedLine(r), expectedMarkerLine(*ridings, r));
				int shown = 0;
				for (int j = 0; j < std::min(TridingsForm::kLines, game.getNumPlayers()); ++j) {
					const std::string& name = game.getPlayer(j)->getPresident().getPartyName();
					const std::string expected =
					    electorate.isPartyRunningInRiding(name, seat)
					        ? std::to_string(game.getRidingResultShare(shownRegion, seat, j) / 10) + "%"
					        : "";
					EXPECT_EQ(ridings->line("partyPercentage", r, j).caption(), expected) << r << " " << j;
					shown += !expected.empty();
				}
				EXPECT_GT(shown, 0) << r;
			}
			savePicture(ridings->backBuffer(), "ridings_results");
			ridings->doneImageClick();
			return gui::kResultOk;
		}
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			for (int tick = 0; tick < 24 * 60 * 3 && !night->isFinished(); ++tick) {
				night->electionTimerTimer();
				night->currentTimeTimerTimer();
				if (night->isPaused() && !night->isFinished()) night->spacebarLabelMouseUp();
			}
			EXPECT_TRUE(night->isFinished());
			shownRegion = night->currentRegion();
			night->detailsLabelClick();
			return gui::kResultCancel;
		}
		if (auto* start = dynamic_cast<TstartForm*>(&window)) {
			start->newGameButton.onClick();
			return start->modalResult() != 0 ? start->modalResult() : gui::kResultCancel;
		}
		return 0;
	});
	form->doneButtonClick();
	gui::testhook::clearAnswers();
	EXPECT_TRUE(detailsShown);
}

} // namespace
