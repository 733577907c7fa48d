/*
 * Turns the state of the running game into what the main window's side panels show: captions,
 * hints, colours, positions and showHint flags. refreshScreen redraws the title and player
 * pictures and then calls updatePanels, which runs one helper per panel. The helpers share
 * selectedRegion, where an invalid value means the whole nation, and partyListScrollOffset, the
 * first party of the four rows listed. mainMapTwoPartyView chooses between two-party figures and
 * first-vote figures. The helpers use game without checking it, so they rely on updatePanels
 * having returned early when there is none.
 */
#include "mainwindow/Main_form.h"

#include "campaign/Party_goal.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Seats.h"
#include "foundation/State.h"
#include "platform/core/File_error.h"
#include "shell/Drawing_functions.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {


// Gives nullptr for an index outside the party list, negative ones included. The four-row loops
// rely on this to leave rows past the last party blank, and the activity panel relies on it when
// an activity has no valid target.
const Player* partyAt(const Game& game, int party) {
	return party >= 0 && party < game.getNumPlayers() ? game.getPlayer(party) : nullptr;
}

// Zero and below give an empty text, so a party with none of something leaves its cell blank,
// while 3 gives "3".
std::string countText(int count) {
	return count < 1 ? "" : std::to_string(count);
}

// A public poll's figure, beside the player's own: "(12%)". Written by appending, since GCC 12's
// optimiser warns falsely (-Wrestrict) of the copy that "(" + std::string inlines.
std::string publicPollText(int percent) {
	std::string text = "(";
	text += std::to_string(percent);
	text += "%)";
	return text;
}

// The label's right edge at x.
void alignRight(gui::Placeholder& label, const std::string& text, int x) {
	// The caption goes in before the width is read, since the position has to follow the width of
	// the new text. With x at 691 and a label 24 wide, left becomes 667.
	label.setCaption(text);
	label.left = x - label.width;
}

// Uses the width the label has now, so its caption must be set first. Each half is cut to a whole
// number: between 100 and 201 with a width of 30, left is 100 + 50 - 15 = 135.
void centreBetween(gui::Placeholder& label, int left, int right) {
	label.left = left + (right - left) / 2 - label.width / 2;
}

// Per party, the ridings of the region that it leads on the viewer's two-party shares: projected
// after the transfers where preferences count, else by more than 3 points.
std::vector<int> ridingsLed(const Game& game, int viewer, int region, const std::vector<int>& shares) {
	// The result has one entry per party, in party order. Under preferential voting the shares
	// argument is not read at all; otherwise it goes to the electorate as a bare pointer, with the
	// party count passed beside it.
	const int parties = game.getNumPlayers();
	const Electorate& electorate = game.getCountry().getElectorate(region);
	std::vector<int> counts(static_cast<size_t>(parties), 0);
	for (int party = 0; party < parties; ++party)
		counts[static_cast<size_t>(party)] = game.isPreferentialVoting()
		                                         ? game.getNumProjectedRidingsWon(region, viewer, party)
		                                         : electorate.getNumRidingsLeading(shares.data(), party, parties);
	return counts;
}

} // namespace

std::string TmainForm::getPositionName(int position) {
	return positionName(position);
}

// A null goals pointer gives an empty text, so the caller need not test for it.
std::string TmainForm::getPartyGoalText(const LineList* goals) {
	return goals ? partyGoalSentence(PartyGoal::fromLines(*goals)) : "";
}

// Splits the days into whole weeks and a remainder, with the singular for exactly one. 17 gives "2
// weeks, 3 days left.", 8 gives "1 week, 1 day left.", 7 gives "1 week left." and 3 gives "0
// weeks, 3 days left."
std::string TmainForm::daysLeftText(int daysLeft) {
	const int weeks = daysLeft / 7, days = daysLeft % 7;
	std::string text = std::to_string(weeks) + " " + (weeks == 1 ? "week" : "weeks");
	if (days == 0) return text + " left.";
	return text + ", " + std::to_string(days) + " " + (days == 1 ? "day" : "days") + " left.";
}

// The order matters in one place: updateEnergyAndEconomy sizes epInnerShape, and
// updateDateAndMeans then centres the energy figure on that shape. Swapped, the figure would be
// placed by the bar's previous width.
void TmainForm::updatePanels() {
	if (!game) return;
	// The two flags mark the ends of the party list. With 6 parties, offset 0 sets the first, and
	// offset 2 sets the second because 2 + 4 reaches 6; at offset 1 both are false. With four
	// parties or fewer and offset 0, both are true.
	at("percentagesUpButton").showHint = partyListScrollOffset == 0;
	at("percentagesDownButton").showHint = partyListScrollOffset + 4 >= game->getNumPlayers();
	updateHints();
	updateEnergyAndEconomy();
	updateProductionMarkers();
	updateDateAndMeans();
	updateSeatBox();
	updatePercentagePanel();
	updateCountsPanel();
	updateAreaAndActivity();
	const bool preferential = game->isPreferentialVoting() != 0;
	at("twoPartyPreferenceButton").showHint = !preferential;
	at("twoPartyPreferenceShape").showHint = !preferential;
	try {
		// The nation is passed as region index getNumRegions(), one past the last region. The poll
		// calls in the other panels use the same convention.
		MainGraphics::loadFlagImage(flagPicture, game->isValidRegion(selectedRegion) ? selectedRegion
		                                                                           : game->getNumRegions(),
		                            *game, scenarioFolder);
	} catch (const FileError&) {
		// A scenario without this flag shows none rather than the previous area's.
		flagPicture = gui::Bitmap();
	}
}

// Rewrites the hints that depend on the map mode, the selected region or the current player. Each
// branch assigns a full text before anything is appended, so repeated calls do not pile up
// sentences.
void TmainForm::updateHints() {
	const Player& player = currentPlayer();
	const Country& country = game->getCountry();
	const bool region = game->isValidRegion(selectedRegion);
	gui::Placeholder& battleground = at("battlegroundIconButton");
	gui::Placeholder& seatBox = at("evButton");
	const PollData& poll = player.getOwnPoll();
	if (fiveColourMap) {
		battleground.showHint = true;
		seatBox.hint = "Est. " + game->getRepresentativeTitle() +
		               "s, by party. Bottom number is constituencies where too close to call.";
		// The majority sentence needs both the national view and a poll that holds seats. A
		// national view without seats matches neither branch and keeps the basic hint.
		if (!region && poll.getSeats())
			seatBox.hint += " Need " + std::to_string(poll.getSeats()->getSeatsNeededForMajority()) + " for majority.";
		else if (region)
			seatBox.hint += " * is most seats in region.";
	} else {
		battleground.showHint = false;
		seatBox.hint = "Electoral votes, by player. Bottom number is electoral votes in battleground (too-close-to-call) "
		               "states.";
	}
	at("regionFlagButton").hint =
	    region ? "Population: " + formatThousands(country.getRegion(selectedRegion).getWeight())
	           : country.getFlagName() + " / " + "Population: " + formatThousands(country.getTotalWeight());
	const President& leader = player.getPresident();
	at("pSelectImage").hint = "Click to select " + leader.getFirstName() + " " + leader.getLastName() +
	                          "'s activity today in " + country.getRegionName(leader.getCurrentRegion()) + ".";
	at("playersButton").hint =
	    game->areSpiesEnabled() ? "Check player information, and plant spies." : "Check player information.";
	if (!region) {
		at("regionalMomentumIconButton").hint = "Average momentum nationwide, by player. A player gains the Big Mo' at "
		                                        "a " + std::to_string(10) + " average momentum.";
		at("regionalFSIconButton").hint = "Total Foot Soldiers nationwide, by player.";
		at("regionalAdsIconButton").hint = "Ad campaigns being broadcast nationwide, by player.";
		at("regionalCrusadersIconButton").hint = "How many Crusaders nationwide, by player.";
	} else {
		at("regionalMomentumIconButton").hint = "Momentum in this region, by player.";
		at("regionalFSIconButton").hint = "How many Foot Soldiers are in this region, by player.";
		at("regionalAdsIconButton").hint = "How many Ad campaigns being broadcast in region, by player.";
		at("regionalCrusadersIconButton").hint = "How many Crusaders are currently in region, by player.";
	}
	portraitImage.hint = "Go get 'em, " + game->getLeaderTitle() + "-To-Be!";
}

// The energy bar is drawn as an inner shape scaled against an outer one, out of 100. Energy of 50
// still counts as enough for navy; 49 turns the bar red.
void TmainForm::updateEnergyAndEconomy() {
	const President& leader = currentPlayer().getPresident();
	gui::Placeholder& inner = at("epInnerShape");
	gui::Placeholder& outer = at("epOuterShape");
	inner.shape.brush.colour = leader.getEnergy() >= 50 ? gui::kNavy : gui::kRed;
	// The outer width is fixed before setBarWidth receives both shapes, because the inner bar is
	// measured against it.
	outer.width = 65;
	setBarWidth(inner, outer, 100, leader.getEnergy());
	const bool economy = game->isEconomyEnabled() != 0;
	for (const char* name : {"economyLabel", "economy_TSh", "economyButton"})
		at(name).showHint = !economy;
	if (economy) {
		// The label is centred in its frame only after the new caption is set, since the texts
		// differ in width. With the economy disabled, caption and position stay as they were.
		gui::Placeholder& label = at("economyLabel");
		label.setCaption("Economic Indicators: " + game->getEconomyString(game->getCurrentPlayerIndex()));
		const gui::Placeholder& frame = at("economy_TSh");
		label.left = frame.left + frame.width / 2 - label.width / 2;
	}
}

// Each marker's showHint is the opposite of whether the current player has that item in
// production, so it has to be recomputed whenever the player or the production changes.
void TmainForm::updateProductionMarkers() {
	const Player& player = currentPlayer();
	at("crusadersHUDIconButton").showHint = !player.getHQ().crusaders.isCreatingCrusader();
	at("adsHUDIconButton").showHint = !player.getAdBox().isMakingAd();
	at("researchHUDIconButton").showHint = !player.getResearch().isResearching();
	at("fsHUDIconButton").showHint = !player.isCreatingFootSoldier();
}

void TmainForm::updateDateAndMeans() {
	const Player& player = currentPlayer();
	const President& leader = player.getPresident();
	const HQ& hq = player.getHQ();
	const double today = game->getToday();
	at("dateLabel").setCaption(formatDate(dayOfWeek(today), today));
	// Dates are held as doubles, and the cast drops any fraction of a day: a difference of 17.5 is
	// shown as 17 days, that is "2 weeks, 3 days left."
	at("daysLeftLabel").setCaption(daysLeftText(static_cast<int>(game->getElectionDate() - today)));
	const std::string& currency = game->getCurrencySymbol();
	// The symbol is compared as a single byte, pound and euro as Windows-1252 encodes them. A
	// symbol in another encoding, such as a two-byte UTF-8 pound sign, would match neither and
	// fall through to moneyIconButton.
	const std::string icon = currency == "\xA3" ? "moneyPoundIconButton"
	                         : currency == "\x80" ? "moneyEuroIconButton"
	                                              : "moneyIconButton";
	// Clears showHint on the chosen icon and sets it on the other two. The comparison is by
	// content, because icon is a std::string.
	for (const char* name : {"moneyIconButton", "moneyPoundIconButton", "moneyEuroIconButton"})
		at(name).showHint = icon != name;
	at("candidateNameLabel").setCaption(leader.getFirstName() + " " + leader.getLastName());
	at("energyLabel").setCaption("EPs:");
	gui::Placeholder& energy = at("energyPerTurnLabel");
	energy.setCaption(std::to_string(leader.getEnergy()) + "/100");
	const gui::Placeholder& inner = at("epInnerShape");
	// Centres the figure on the energy bar but keeps it at least 2 to the right of the bar's left
	// edge. For a bar at 100 that is 6 wide and a label 40 wide, centring would give 83, so 102 is
	// used.
	energy.left = std::max(inner.left + inner.width / 2 - energy.width / 2, inner.left + 2);
	at("moneyLabel").setCaption(currency + " " + formatThousands(leader.getFunds()));
	at("moneyChangeLabel").setCaption("(" + formatSignedChange(leader.getFundsChangeToday(), true, currency) + ")");
	gui::Placeholder& cp = at("cpLabel");
	const std::string used = std::to_string(hq.cpUsed) + "/" + std::to_string(hq.cpCapacity);
	// Using exactly the capacity is still within it: 10/10 reads "used" in light cyan, while 11/10
	// turns red and warns of losing EPs.
	if (hq.cpUsed <= hq.cpCapacity) {
		cp.font.colour = gui::kLightCyan;
		cp.setCaption(used + " used");
	} else {
		cp.font.colour = gui::kRed;
		cp.setCaption(used + " *losing EPs");
	}
	gui::Placeholder& morale = at("moraleLabel");
	const int m = hq.getMorale();
	// A morale of 0 leaves the caption empty, so the red that the next line picks for values below
	// 1 is seen only on negative morale.
	morale.setCaption(m == 0 ? "" : "HQ Morale: " + formatSignedChange(m, false, "") + " to CP");
	morale.font.colour = m < 1 ? gui::kRed : gui::kLightBlue;
}

// Adds up the ridings led per party, over the selected region alone or over all regions when none
// is selected. The same loop serves both: a valid region makes it run exactly once. The result has
// at least one entry even without parties.
std::vector<int> TmainForm::twoPartyRidingsLed() const {
	const bool region = game->isValidRegion(selectedRegion);
	const int viewer = game->getCurrentPlayerIndex();
	std::vector<int> led(static_cast<size_t>(std::max(1, game->getNumPlayers())), 0);
	for (int r = region ? selectedRegion : 0; r < (region ? selectedRegion + 1 : game->getNumRegions()); ++r) {
		// Shares are fetched afresh for each region, because ridingsLed judges a region's ridings
		// on that region's own figures.
		std::vector<int> shares;
		game->getRegionalPollShares(viewer, shares, r);
		const std::vector<int> counts = ridingsLed(*game, viewer, r, shares);
		for (size_t party = 0; party < counts.size() && party < led.size(); ++party)
			led[party] += counts[party];
	}
	return led;
}

// Fills the seat box from one of three sources: ridings led in the two-party view, the poll's
// seats for the selected region, or its seats for the nation. The two-party view works without a
// Seats object; the other two need one, and without it the box is emptied.
void TmainForm::updateSeatBox() {
	const PollData& poll = currentPlayer().getOwnPoll();
	const Seats* seats = poll.getSeats();
	const bool region = game->isValidRegion(selectedRegion);
	const bool twoParty = graphics().mainMapTwoPartyView != 0;
	const Country& country = game->getCountry();
	const int viewer = game->getCurrentPlayerIndex();
	const int numRegions = game->getNumRegions();
	const size_t parties = static_cast<size_t>(std::max(1, game->getNumPlayers()));
	static const char* const changeNames[] = {"changeElectVotes1stLabel", "changeElectVotes2ndLabel",
	                                          "changeElectVotes3rdLabel", "changeElectVotes4thLabel"};
	// Both lists are indexed by party number, not by row, and start at zero, so a party for which
	// no leader or winner is reported simply gets no mark.
	std::vector<int> led(parties, 0);
	std::vector<int32_t> winners(parties, 0);
	if (twoParty) {
		led = twoPartyRidingsLed();
		if (region) {
			std::vector<int> shares;
			game->getRegionalPollShares(viewer, shares, selectedRegion);
			std::vector<int> flags;
			game->getRegionLeaders(selectedRegion, shares, viewer, game->isPreferentialVoting(), flags);
			// Copies no more flags than winners can hold. If fewer flags than parties come back,
			// the remaining entries keep their zero.
			std::copy_n(flags.begin(), std::min(flags.size(), parties), winners.begin());
		}
	} else if (seats && region) {
		// The callee gets a bare pointer without a size, so winners must already have its one
		// entry per party here.
		seats->getRegionWinners(selectedRegion, winners.data());
	}
	for (int row = 0; row < 4; ++row) {
		gui::Placeholder& label = *seatNumberLabels[static_cast<size_t>(row)];
		gui::Placeholder& change = at(changeNames[row]);
		// Converts a screen row to a party number: with the list scrolled by 2, row 1 shows party
		// 3.
		const int party = partyListScrollOffset + row;
		const Player* shown = partyAt(*game, party);
		// Past this test seats can be null only in the two-party view, which is why the two
		// branches further down that use it do so without a check of their own.
		if (!shown || (!seats && !twoParty)) {
			label.setCaption("");
			change.setCaption("");
			continue;
		}
		label.font.colour = shown->mainColour;
		std::string text;
		if (twoParty) {
			const int won = led[static_cast<size_t>(party)];
			text = std::to_string(won) + (won >= country.getMajority() ? " *" : "");
			change.setCaption(formatSignedChange(region ? poll.getProjectedSeatsChange(selectedRegion, party)
			                                            : poll.getNationalProjectedSeatsChange(party, numRegions),
			                                     false, ""));
		} else if (region) {
			const int won = seats->getSeatsByRegion(selectedRegion, party);
			text = std::to_string(won) + (won >= country.getMajority() ? " *" : "");
			change.setCaption(formatSignedChange(seats->getChangeSeatsByRegion(selectedRegion, party), false, ""));
		} else {
			const int won = seats->getSeatsByNation(party);
			text = std::to_string(won) + (won >= seats->getSeatsNeededForMajority() ? " *" : "");
			change.setCaption(formatSignedChange(seats->getChangeSeatsByNation(party), false, ""));
		}
		if (region && winners[static_cast<size_t>(party)] == 1) text += " *";
		label.setCaption(text);
	}
	gui::Placeholder& tooClose = at("numElectVotesTooCloseLabel");
	gui::Placeholder& tooCloseChange = at("changeElectVotesTooCloseLabel");
	gui::Placeholder& total = at("numConstituenciesTotalLabel");
	if (twoParty) {
		// Asking for the first riding of the region one past the last gives the national total, as
		// ridings are numbered through the regions in order. Regions of 10, 20 and 5 start at 0,
		// 10 and 30, and the next would start at 35.
		const int ridings = region ? country.getNumRidingsInRegion(selectedRegion)
		                           : country.getFirstRidingOfRegion(numRegions);
		int counted = 0;
		for (int count : led)
			counted += count;
		// Too close to call is whatever no party leads. The sum runs over all parties, not just
		// the four listed: of 35 ridings with 12, 10 and 6 led, 7 remain. Counting only the
		// visible rows would make the figure change on scrolling.
		tooClose.setCaption(std::to_string(ridings - counted));
		// kTooCloseToCall stands where a party number would go, so the same poll calls yield the
		// change for the undecided ridings.
		tooCloseChange.setCaption(formatSignedChange(
		    region ? poll.getProjectedSeatsChange(selectedRegion, PollData::kTooCloseToCall)
		           : poll.getNationalProjectedSeatsChange(PollData::kTooCloseToCall, numRegions),
		    false, ""));
		total.setCaption(std::to_string(ridings) + " total");
	} else if (!seats) {
		tooClose.setCaption("");
		tooCloseChange.setCaption("");
		total.setCaption("");
		return;
	} else {
		tooClose.setCaption(std::to_string(region ? seats->getUndecidedSeatsByRegion(selectedRegion)
		                                          : seats->getUndecidedSeatsByNation()));
		tooCloseChange.setCaption(formatSignedChange(region ? seats->getChangeSeatsByRegionUndecided(selectedRegion)
		                                                    : seats->getChangeSeatsByNationUndecided(),
		                                             false, ""));
		total.setCaption(
		    std::to_string(region ? seats->getRegionTotalSeats(selectedRegion) : seats->getTotalSeats()) + " total");
	}
	const gui::Placeholder& box = at("electoralVotesShape");
	// Placed last because the width depends on the caption just set. The branch without seats
	// returns earlier, its caption being empty.
	total.left = box.left + box.width / 2 - total.width / 2;
}

// Shows each listed party's share, its change and, where there is one, the public poll's figure
// beside it. The undecided get a line of their own that does not scroll with the list.
void TmainForm::updatePercentagePanel() {
	const Player& player = currentPlayer();
	const PollData& poll = player.getOwnPoll();
	const bool region = game->isValidRegion(selectedRegion);
	const bool twoParty = graphics().mainMapTwoPartyView != 0;
	const Percentages* percentages = poll.getPercentages1stVote();
	const int area = region ? selectedRegion : game->getNumRegions();
	// The public figure is a comparison for a player who has a private poll; otherwise the pointer
	// stays null. Each use below tests it, which also covers a game that returns no public poll.
	const PollData* publicPoll = player.hasPrivatePoll ? game->getLatestPublicPoll() : nullptr;
	gui::Placeholder& marker = at("regionalPercentageShape");
	// The marker is reset once, before the rows, and placed when the loop meets the current
	// player's row. If that party is scrolled out of the four rows, the marker stays reset.
	marker.showHint = true;
	for (int row = 0; row < 4; ++row) {
		// The name, number and change labels are numbered from 1, while the public poll labels and
		// frames are numbered from 0. Row 0 therefore uses regionalPercentage1Label together with
		// regionalPercentageShape0.
		const std::string n = std::to_string(row + 1);
		gui::Placeholder& name = at("regionalPercentage" + n + "Label");
		gui::Placeholder& number = at("numRegionalPercentage" + n + "Label");
		gui::Placeholder& change = at("changeRegionalPercentage" + n + "Label");
		gui::Placeholder& publicLabel = at("publicPollPercentagesLabel" + std::to_string(row));
		gui::Placeholder& frame = at("regionalPercentageShape" + std::to_string(row));
		// Everything in the row is cleared before the party is looked up, so a row without a party
		// cannot keep the figures of the one shown there before.
		name.setCaption("");
		number.setCaption("");
		change.setCaption("");
		publicLabel.setCaption("");
		frame.showHint = true;
		const int party = partyListScrollOffset + row;
		const Player* shown = partyAt(*game, party);
		if (!shown) continue;
		frame.showHint = false;
		frame.shape.pen.colour = shown->mainColour;
		at("evShape" + std::to_string(row)).shape.pen.colour = shown->mainColour;
		const std::string& partyName = shown->getPresident().getPartyName();
		name.setCaption(fitTextToWidth(partyName, "..", frame.left + frame.width - name.left, name.font));
		// A party with no riding running in the selected region gets its name but no percentage,
		// own or public. In the national view the test is skipped and the share is shown.
		const bool runs = !region || game->getCountry().getElectorate(selectedRegion).getNumRidingsRunning(partyName) > 0;
		if (runs) {
			alignRight(number,
			           std::to_string(game->getPollShare(game->getCurrentPlayerIndex(), party, area, twoParty, false)) +
			               "%",
			           691);
			if (publicPoll) {
				const int share = twoParty ? publicPoll->getTwoPartyPercentage(party, area)
				                           : publicPoll->getPercentage(0, false, region, area, false, party);
				publicLabel.setCaption(publicPollText(share));
			}
		}
		if (twoParty)
			change.setCaption(formatSignedChange(poll.getTwoPartyChange(party, area), false, ""));
		else if (percentages)
			change.setCaption(formatSignedChange(percentages->getPercentageTotalChange(false, region, area, party),
			                                     false, ""));
		if (party == game->getCurrentPlayerIndex()) {
			marker.top = name.top - 1;
			marker.showHint = false;
		}
	}
	gui::Placeholder& undecided = at("numRegionalPercentageUndecidedLabel");
	gui::Placeholder& undecidedChange = at("changeRegionalPercentageUndecidedLabel");
	gui::Placeholder& undecidedPublic = at("publicPollUndecidedPercentageLabel");
	// Cleared first because the branches below may set none of these: outside the two-party view,
	// a poll without first-vote percentages leaves all three blank.
	undecided.setCaption("");
	undecidedChange.setCaption("");
	undecidedPublic.setCaption("");
	if (twoParty) {
		// The poll holds the undecided in tenths of a percent; the panel shows whole percent, cut.
		const int tenths = poll.getRegionRow(area)[riding_record::kUndecided];
		// Multiplying by 0.1 and casting cuts the fraction off: 67 tenths become 6.7 and show as
		// "6%".
		alignRight(undecided, std::to_string(static_cast<int>(tenths * 0.1)) + "%", 691);
		undecidedChange.setCaption(
		    formatSignedChange(poll.getTwoPartyRowChange(area)[riding_record::kUndecided], false, ""));
		if (publicPoll) undecidedPublic.setCaption(publicPollText(publicPoll->getTwoPartyUndecided(area)));
	} else if (percentages) {
		alignRight(undecided, std::to_string(percentages->getPercentageUndecided(false, region, area)) + "%", 691);
		undecidedChange.setCaption(
		    formatSignedChange(percentages->getPercentageUndecidedChange(false, region, area), false, ""));
		if (publicPoll && publicPoll->getPercentages1stVote())
			undecidedPublic.setCaption(
			    publicPollText(publicPoll->getPercentages1stVote()->getPercentageUndecided(false, region, area)));
	}
}

void TmainForm::updateCountsPanel() {
	const bool region = game->isValidRegion(selectedRegion);
	const Country& country = game->getCountry();
	for (int row = 0; row < 4; ++row) {
		const std::string r = std::to_string(row);
		// The array order is relied on below by index: 0 momentum, 1 foot soldiers, 2 ads, 3
		// crusaders.
		gui::Placeholder* counts[] = {&at("mmtLabel" + r), &at("fsLabel" + r), &at("adsLabel" + r), &at("cLabel" + r)};
		for (gui::Placeholder* label : counts)
			label->setCaption("");
		const int party = partyListScrollOffset + row;
		const Player* shown = partyAt(*game, party);
		if (!shown) continue;
		for (gui::Placeholder* label : counts)
			label->font.colour = shown->mainColour;
		int footSoldiers = 0, ads = 0;
		if (region) {
			counts[0]->setCaption(
			    formatSignedChange(country.getElectorate(selectedRegion).getMomentumScore(party), false, ""));
			// A party may have no RegionInfo for the region; the count then stays 0 and countText
			// leaves the cell blank.
			if (const RegionInfo* office = shown->getRegionInfo(selectedRegion))
				footSoldiers = office->getNumFootSoldiers();
			ads = shown->getAdBox().getNumAdsRunningIn(selectedRegion);
			counts[3]->setCaption(countText(shown->getHQ().crusaders.getNumCrusadersInRegion(selectedRegion)));
		} else {
			// Rounded on the size alone: the half added before cutting toward zero would show a nation
			// at -2 everywhere as -1.9.
			const double national = game->getNationalMomentum(party);
			const double momentum = national < 0 ? -roundToDecimals(-national, 1) : roundToDecimals(national, 1);
			// Stream output drops trailing zeros, so a momentum of 2.0 reads "2", where
			// std::to_string would write six decimals.
			std::ostringstream text;
			text << momentum;
			// Tests the rounded value, so a tiny momentum of -0.04 counts as zero and reads "+-";
			// negative zero compares equal to zero. A positive value needs its plus added, while a
			// negative one already carries its sign.
			counts[0]->setCaption(momentum == 0 ? "+-" : momentum > 0 ? "+" + text.str() : text.str());
			// Foot soldiers and ads are summed region by region for the national view, while the
			// crusaders come as a ready total.
			for (int each = 0; each < country.getNumRegions(); ++each) {
				if (const RegionInfo* office = shown->getRegionInfo(each)) footSoldiers += office->getNumFootSoldiers();
				ads += shown->getAdBox().getNumAdsRunningIn(each);
			}
			counts[3]->setCaption(countText(shown->getHQ().crusaders.getNumCrusaders()));
		}
		counts[1]->setCaption(countText(footSoldiers));
		const gui::Placeholder& column = at("regionalFSIconButton");
		// Centred under the column's icon, shifted right by 2, and done after the caption so that
		// the width is that of the new number.
		counts[1]->left = column.left + column.width / 2 - counts[1]->width / 2 + 2;
		counts[2]->setCaption(countText(ads));
	}
}

void TmainForm::updateAreaAndActivity() {
	const Player& player = currentPlayer();
	const Country& country = game->getCountry();
	const bool region = game->isValidRegion(selectedRegion);
	const PollData& poll = player.getOwnPoll();
	const gui::Placeholder& flagFrame = at("flag_TSh");

	std::string name = region ? country.getRegionName(selectedRegion) : country.getName();
	const std::string group = game->getMediaGroupName(name);
	// When the group name equals the area's own name there is nothing to add; otherwise it follows
	// in brackets.
	if (group != name) name += " (" + group + ")";
	gui::Placeholder& regionLabel = at("regionLabel");
	regionLabel.setCaption(
	    fitTextToWidth(name, "...", flagFrame.left - regionLabel.left - 4, regionLabel.font));
	at("electoralVotesLabel").setCaption("");
	// Stays empty when the two-party view is off and the poll has no first-vote percentages, which
	// blanks the race line instead of leaving the previous area's text.
	std::string race;
	if (graphics().mainMapTwoPartyView)
		race = poll.getTwoPartyCommentary(region ? selectedRegion : game->getNumRegions());
	else if (poll.getPercentages1stVote())
		race = region ? poll.getRegionStatus_AS(0, false, true, selectedRegion) : poll.getNationalStatus_AS(0);
	gui::Placeholder& ahead = at("howMuchAheadLabel");
	ahead.setCaption(fitTextToWidth(race, "..", flagFrame.left - ahead.left, ahead.font));

	const President& leader = player.getPresident();
	gui::Placeholder& where = at("wherePresidentLabel");
	const gui::Placeholder& activityFrame = at("Shape46");
	where.setCaption(fitTextToWidth(
	    std::string(leader.getNextRegion() == leader.getCurrentRegion() ? "... is in " : "... next turn in ") +
	        country.getRegionName(leader.getNextRegion()),
	    "..", activityFrame.left + activityFrame.width - where.left - 5, where.font));

	// All five are reset first, and the branches below clear showHint only on those that suit the
	// activity. Without this, icons of the previous activity would carry over.
	for (const char* hidden : {"pPowerIconButton", "pEPIconButton", "pCPIconButton", "newsIconButton", "barnstormingButton"})
		at(hidden).showHint = true;
	gui::Placeholder& activityLabel = at("presidentActivityLabel");
	gui::Placeholder& focus = at("presidentActivityFocusLabel");
	gui::Placeholder& power = at("presidentActivityPowerLabel");
	gui::Placeholder& news = at("newsChanceLabel");
	news.setCaption("");
	power.setCaption("");
	const Activity* activity = leader.getActivity();
	if (!activity) {
		activityLabel.setCaption("< Click here for activity. >");
		for (const char* emptied : {"presidentActivityFocusLabel", "pCPLabel", "pEPLabel"})
			at(emptied).setCaption("");
	} else {
		at("pEPIconButton").showHint = false;
		at("pCPIconButton").showHint = false;
		if (activity->name == "Barnstorming")
			activityLabel.setCaption(fitTextToWidth("Barnstorming " + country.getRegionName(leader.getCurrentRegion()),
			                                        "..", at("Shape15").left - activityLabel.left - 5,
			                                        activityLabel.font));
		else
			activityLabel.setCaption(activity->name);
		at("pCPLabel").setCaption(std::to_string(activity->cpCost) + " CP");
		at("pEPLabel").setCaption(std::to_string(activity->energyCost) + " EP");
		// This general text, issue and target, is a default: the branches for particular
		// activities below replace or empty it. A target outside the party list adds nothing after
		// the slash.
		std::string focusText = game->getIssueName(activity->focus) + " / ";
		if (const Player* target = partyAt(*game, activity->target)) {
			// A target other than the current player is worded as an attack with its backfire
			// chance; the player's own party gives just the leader's last name.
			if (activity->target != game->getCurrentPlayerIndex())
				focusText += "Attacking " + target->getPresident().getLastName() + " (" +
				             std::to_string(game->getActivityBackfireChance(*activity)) + "% backfire)";
			else
				focusText += target->getPresident().getLastName();
		}
		focus.setCaption(focusText);
		if (activity->name == "Barnstorming") {
			at("newsIconButton").showHint = false;
			news.setCaption(std::to_string(player.getBarnstormingNewsChance(0)) + "%");
			at("pPowerIconButton").showHint = false;
			at("barnstormingButton").showHint = false;
			focus.setCaption("Uses Theme");
			if (activity->basePower != 0) {
				// One figure per theme slot: the power of each thrust the tour will make here.
				const Theme& theme = player.getTheme();
				std::string figures;
				for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
					const int slotPower =
					    game->whatIsPowerBarnstorming(game->getCurrentPlayerIndex(), theme.getIssueForSlot(slot),
					                                  theme.getWhoForSlot(slot), 0, leader.getCurrentRegion(), -1);
					// The slash goes before every figure but the first, and negative powers are
					// shown as 0: powers of 4, -1 and 3 would read "4/0/3".
					figures += (slot ? "/" : "") + std::to_string(std::max(slotPower, 0));
				}
				power.setCaption("Power: " + figures);
			}
		} else if (activity->name == "Party Fundraiser" || activity->name == "Issue Knowledge" ||
		           activity->name == "Debate Prep") {
			// These three activities have no focus to show, so the default text is emptied. A
			// fundraiser shows its power as repeated currency symbols: with "$", a power of 3
			// gives "$$$".
			focus.setCaption("");
			if (activity->name == "Party Fundraiser" && activity->basePower != 0)
				power.setCaption(repeatText(game->getFundraisingPower(game->getCurrentPlayerIndex(), 0),
				                            game->getCurrencySymbol()));
		} else if (activity->name == "Policy Speech") {
			// The success power counts in tens of percent and is held within 0 to 100: 7 shows
			// 70%, and 12 shows 100%.
			at("newsIconButton").showHint = false;
			// A scheduled copy carries no news chance of its own: a speech makes the news exactly
			// when its success roll on its power succeeds, so that roll's chance is shown.
			news.setCaption(std::to_string(std::clamp(activity->successPower * 10, 0, 100)) + "%");
			focus.setCaption(game->getIssueName(activity->focus));
			if (player.getPolicySpeeches().isUsingInsight()) power.setCaption("Insight ");
		}
	}
	const HQ& hq = player.getHQ();
	gui::Placeholder& targeting = at("targetingPointsLabel");
	targeting.setCaption("Targeting Points: " + std::to_string(hq.getUsedTargetingPoints()) + "/" +
	                     std::to_string(hq.getTotalTargetingPoints()) + " used");
	const gui::Placeholder& less = at("lessTargetingPointsButton");
	// The gap runs from the right edge of the one button to the left edge of the other. The call
	// follows setCaption because centreBetween reads the label's width.
	centreBetween(targeting, less.left + less.width, at("moreTargetingPointsButton").left);
}

// Brings the whole window in line with the current game. loadGameFrom calls it last, once the
// game, selected region, view settings and pictures have all been replaced, since the panels read
// them together.
void TmainForm::refreshScreen() {
	if (!game) return;
	gui::Placeholder& title = at("applicationTitleLabel");
	const std::string product = caption();
	const std::string text =
	    product + " - " + (game->isOmniscientPassDone() ? std::string("*Omniscient*") : game->getScenarioTitle());
	title.setCaption(fitTextToWidth(text, "..", at("closeButton").left - title.left - 20, title.font));
	const President& leader = currentPlayer().getPresident();
	const int current = currentPlayer().index;
	gui::Placeholder& icon = at("pIconImage");
	// Both pictures get a fresh bitmap of the right size before the game draws into them, so
	// nothing of the previous player's picture remains underneath.
	icon.picture = gui::Bitmap(game->getIconCellWidth(0), game->getIconCellHeight(0));
	game->drawPlayerGraphicSimple(0, current, icon.picture, 0, 0, false);
	portraitImage.picture = gui::Bitmap(portraitImage.width, portraitImage.height);
	game->drawPlayerGraphicSimple(1, current, portraitImage.picture, 0, 0, false);
	updatePanels();
	// The leader's region is checked before its map position is looked up, because getRegion needs
	// a valid index. The position is passed to the same handler that takes mouse clicks on the
	// map.
	if (game->isValidRegion(leader.getCurrentRegion()))
		mapImageMouseUp(gui::MouseButton::Left, game->getCountry().getRegion(leader.getCurrentRegion()).getMapX(0),
		                game->getCountry().getRegion(leader.getCurrentRegion()).getMapY(0));
	mapImageMouseUp(gui::MouseButton::Left, 0, 0);
	drawScreen();
	repaint();
}
