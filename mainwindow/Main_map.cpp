/*
 * Turns a click on the map into a selected region or the whole country, and paints the map picture
 * and the seat bar from the current player's own poll. A click is tested by filling a scratch copy
 * of the pristine map, then that copy is coloured region by region, overlaid with icons and
 * labels, and stored as mapImage's picture. A refresh goes the same way, by replaying a click on
 * the selected region. The selection, the sticky view and the text of the help line decide what is
 * painted, and the drawing functions need a running game.
 */
#include "mainwindow/Main_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Seats.h"
#include "foundation/State.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"

#include <cmath>
#include <optional>

namespace {

// The high byte of a colour is blue and the low byte red, so 0xFF8000 is full blue with half green
// and no red.
constexpr gui::Colour kGrey = 0x808080;
constexpr gui::Colour kSilver = 0xC0C0C0;
constexpr gui::Colour kAzure = 0xFF8000;

// The anchors of a region that are in use and lie on the map.
std::vector<gui::Point> usedAnchors(const State& region) {
	// A negative coordinate marks an anchor as unused; zero still counts, so an anchor on the top
	// or left edge is kept. The order of the points is preserved, which firstAnchor relies on.
	std::vector<gui::Point> anchors;
	for (int point = 0; point < State::kMapPoints; ++point) {
		const int x = region.getMapX(point), y = region.getMapY(point);
		if (x >= 0 && y >= 0) anchors.push_back({x, y});
	}
	return anchors;
}

// A region whose first anchor is unused is still found by the next one in use.
std::optional<gui::Point> firstAnchor(const State& region) {
	const std::vector<gui::Point> anchors = usedAnchors(region);
	if (anchors.empty()) return std::nullopt;
	return anchors.front();
}

// Gives null for an index outside the party list, so callers can pass a leader of -1 or a row
// scrolled past the last party without testing it first.
const Player* partyAt(const Game& game, int party) {
	return party >= 0 && party < game.getNumPlayers() ? game.getPlayer(party) : nullptr;
}

} // namespace

// Finds the region by colour, not by geometry: the clicked area is filled red in a copy of the
// map, and the region with an anchor on a red pixel is the one hit. A region made of several
// separate areas can thus be picked through each area that holds one of its anchors.
void TmainForm::mapImageMouseUp(gui::MouseButton button, int x, int y) {
	if (!game) return;
	gui::Bitmap working = pristineMap;
	gui::AreaFill fills(mapAreas, working.canvas());
	fills.canvas().brush = gui::Brush{gui::kRed};
	fills.fill(x, y);
	const Country& country = game->getCountry();
	int hit = -1;
	// The break leaves only the anchor loop; the test of hit in the loop condition ends the search
	// over regions, so the lowest-numbered match wins.
	for (int region = 0; region < country.getNumRegions() && hit < 0; ++region)
		for (const gui::Point& anchor : usedAnchors(country.getRegion(region)))
			if (working.pixel(anchor.x, anchor.y) == gui::kRed) {
				hit = region;
				break;
			}
	bool sameRegionAgain = false;
	if (hit >= 0) {
		// While a travel destination is being picked, the hit is stored as the leader's next
		// region as well as selected. A click that hits no region leaves the mode at 2, so the
		// pick goes on.
		if (mapMode == 2) {
			currentPlayer().getPresident().setNextRegion(hit);
			mapMode = 1;
			playSound("sounds/jet.wav", gui::kSoundAsync, soundOn);
		}
		if (hit == selectedRegion)
			sameRegionAgain = true;
		else
			selectedRegion = hit;
		mapImage.hint = "Right-click on the same region again to view constituency information.";
		updatePanels();
		// The red test fill needs no cleaning up here: the area holds an anchor of the hit region,
		// so colouring the regions paints over it.
		colourMap(fills);
		drawMapOverlays(working);
		mapImage.picture = working;
	} else {
		mapImage.hint = "Click on a region to select that region, or on the empty space to select the entire country.";
		// One past the last region index stands for the entire country.
		selectedRegion = country.getNumRegions();
		// A missed click may have turned an area red that has no anchor, and colourMap would never
		// repaint it, so the colouring starts again from a fresh copy with its own filler.
		working = pristineMap;
		gui::AreaFill pristineFills(mapAreas, working.canvas());
		colourMap(pristineFills);
		drawMapOverlays(working);
		mapImage.picture = working;
		updatePanels();
	}
	// The first right-click on a region only selects it; a second one finds it already selected
	// and opens the window. The left button never does, which lets refreshMap replay a click on
	// the selected region.
	if (sameRegionAgain && button != gui::MouseButton::Left) strategyButtonClick();
}

// Rebuilds the picture by replaying a left click at the selected region's first used anchor. With
// the entire country selected, or a region without anchors, the click falls on the top left corner
// instead.
void TmainForm::refreshMap() {
	if (!game) return;
	gui::Point at{0, 0};
	if (game->isValidRegion(selectedRegion))
		if (std::optional<gui::Point> anchor = firstAnchor(game->getCountry().getRegion(selectedRegion)))
			at = *anchor;
	mapImageMouseUp(gui::MouseButton::Left, at.x, at.y);
}

// Without a game the refresh does nothing, but the window is still drawn and repainted.
void TmainForm::redrawMap() {
	refreshMap();
	drawScreen();
	repaint();
}

// Fills each region at all its used anchors, so islands and other detached parts take the same
// colour. A region without a leading party, or with a rating outside 0 to 4, stays grey. The game
// is not checked here, so the caller must have done it.
void TmainForm::colourMap(gui::AreaFill& map) const {
	const int viewer = game->getCurrentPlayerIndex();
	const PollData& poll = currentPlayer().getOwnPoll();
	const bool twoParty = graphics().mainMapTwoPartyView != 0;
	const Country& country = game->getCountry();
	gui::Canvas& canvas = map.canvas();
	auto fillAnchors = [&map](const std::vector<gui::Point>& anchors) {
		for (const gui::Point& anchor : anchors)
			map.fill(anchor.x, anchor.y);
	};
	for (int region = 0; region < country.getNumRegions(); ++region) {
		int leader = -1, rating = -1;
		if (twoParty) {
			leader = game->getRegionLeaderTwoParty(region, viewer);
			rating = poll.getTwoPartyRaceStatus(region);
		} else if (poll.getPercentages1stVote()) {
			// A poll never taken has no percentages: the region stays grey instead of a report per region.
			leader = poll.getPercentagesLeader(0, false, true, region);
			rating = poll.getRegionStatus(0, false, true, region);
		}
		const Player* leading = partyAt(*game, leader);
		gui::Colour fill = kGrey;
		if (leading) {
			// Rating 0 is white on the five-colour map and the leader's plain colour otherwise; 1
			// and 2 take the plain colour, 3 and 4 a scaled shade of it. With five colours on,
			// rating 1 is then hatched below, which sets it apart from 2.
			if (rating == 0)
				fill = fiveColourMap ? gui::kWhite : leading->mainColour;
			else if (rating == 1 || rating == 2)
				fill = leading->mainColour;
			else if (rating == 3 || rating == 4)
				fill = scaleColour(leading->mainColour, false, 30);
		}
		const std::vector<gui::Point> anchors = usedAnchors(country.getRegion(region));
		canvas.brush = gui::Brush{fill};
		fillAnchors(anchors);
		// The hatching is a second fill over the solid one, so the leader's main colour has to be
		// laid down first.
		if (fiveColourMap && rating == 1 && leading) {
			canvas.brush = gui::Brush{leading->secondColour, gui::BrushStyle::ForwardDiagonal};
			fillAnchors(anchors);
		}
	}
	// The same canvas goes on to the overlays, so the last region's fill or hatching must not stay
	// selected in it.
	canvas.brush = gui::Brush{};
}

// The viewing mode under the mouse is recognised by comparing the help line's text with the hints
// of the three buttons. Those hints must therefore differ from other help texts, and a change of
// the help line can change what the map shows.
bool TmainForm::isNormalMapView() const {
	const std::string& hover = helpLabel.caption();
	for (const gui::Placeholder* mode : {&fsViewingModeButton, &adViewingModeButton, &targetedViewingModeButton})
		if (hover == mode->hint) return false;
	return stickyView == 0;
}

// Paints the layers in their numbered order, each over the earlier ones; the selection disc, for
// instance, must come before the names or it would hide them.
void TmainForm::drawMapOverlays(gui::Bitmap& map) const {
	gui::Canvas& canvas = map.canvas();
	const Country& country = game->getCountry();
	const Player& player = currentPlayer();
	const PollData& poll = player.getOwnPoll();
	const bool normal = isNormalMapView();
	const std::string& hover = helpLabel.caption();
	const bool adHover = hover == adViewingModeButton.hint;
	const bool targetHover = hover == targetedViewingModeButton.hint;
	auto label = [&](int region) {
		const State& state = country.getRegion(region);
		return std::pair{gui::Point{state.getLabelX(), state.getLabelY()}, state.getLabel()};
	};

	// 1: the leader's travel line.
	const President& leader = player.getPresident();
	// Both ends must be valid regions and differ, so a leader who stays put gets no line. The navy
	// stroke, one pixel right and down, goes first and becomes the shadow of the azure one.
	if (normal && leader.getCurrentRegion() != leader.getNextRegion() && game->isValidRegion(leader.getCurrentRegion()) &&
	    game->isValidRegion(leader.getNextRegion())) {
		if (std::optional<gui::Point> from = firstAnchor(country.getRegion(leader.getCurrentRegion()))) {
			const gui::Point to = label(leader.getNextRegion()).first;
			canvas.pen = gui::Pen{gui::kNavy, gui::PenStyle::Solid, 2};
			canvas.moveTo(from->x + 1, from->y + 1);
			canvas.lineTo(to.x + 11, to.y + 6);
			canvas.pen = gui::Pen{kAzure, gui::PenStyle::Solid, 2};
			canvas.moveTo(from->x, from->y);
			canvas.lineTo(to.x + 10, to.y + 5);
			canvas.pen.width = 1;
		}
	}
	// 2: battlegrounds.
	if (normal && !fiveColourMap && poll.getPercentages1stVote())
		for (int region = 0; region < country.getNumRegions(); ++region) {
			const int rating = poll.getRegionStatus(0, false, true, region);
			if (rating == 0 || rating == 1) {
				const gui::Point at = label(region).first;
				iconImages.draw(canvas, at.x + 5, at.y - 15, kBattlegroundIcon);
			}
		}
	// 3: the selection disc.
	if (game->isValidRegion(selectedRegion)) {
		const auto [at, text] = label(selectedRegion);
		// Centres a 24-pixel disc on the label: for a text 10 wide the left edge is 7 pixels
		// before the label, so the disc runs from -7 to 17 and both have their middle at 5. A text
		// wider than the disc gives a negative half-difference and still centres.
		const int left = at.x - (24 - canvas.textWidth(text)) / 2;
		const int top = at.y - (24 - canvas.textHeight(text)) / 2;
		canvas.pen = gui::Pen{gui::kLightCyan};
		canvas.brush = gui::Brush{gui::kBlue};
		canvas.ellipse(left, top, left + 24, top + 24);
	}
	// 4: the leaders where they are, the last party's first.
	if (normal || targetHover || (stickyView == 3 && !adHover)) {
		// Counts the leaders already drawn in each region so that they fan out: the first sits at
		// 14 left and 21 above the anchor, the second at 16 left and 17 above. Going from the last
		// party to the first leaves party 0 on top.
		std::vector<int> drawnIn(static_cast<size_t>(country.getNumRegions()), 0);
		for (int party = game->getNumPlayers() - 1; party >= 0; --party) {
			const Player& other = *game->getPlayer(party);
			const int region = other.getPresident().getCurrentRegion();
			if (!game->isValidRegion(region)) continue;
			const std::optional<gui::Point> anchor = firstAnchor(country.getRegion(region));
			if (!anchor) continue;
			const int k = ++drawnIn[static_cast<size_t>(region)];
			game->drawPlayerGraphic(0, party, map, anchor->x - 2 * k - 12, anchor->y - 25 + 4 * k, true, true, false);
		}
	}
	// 5: names and changes.
	drawRegionLabels(map);
	// 6: ads of the four parties in the rows.
	if ((adHover && stickyView != 1) || stickyView == 2) {
		// The ad icon is drawn once per region, by the first listed party with an ad there; the
		// later parties only add their squares to it.
		std::vector<bool> iconDrawn(static_cast<size_t>(country.getNumRegions()), false);
		for (int row = 0; row < 4; ++row) {
			const Player* party = partyAt(*game, partyListScrollOffset + row);
			if (!party) continue;
			for (int region = 0; region < country.getNumRegions(); ++region) {
				const auto [at, text] = label(region);
				const int x0 = at.x - (32 - canvas.textWidth(text)) / 2;
				const int y0 = at.y - canvas.textHeight(text) - 13;
				const int ads = party->getAdBox().getNumAdsRunningIn(region);
				for (int ad = 0; ad < ads; ++ad) {
					if (!iconDrawn[static_cast<size_t>(region)]) {
						iconImages.draw(canvas, x0, y0, kAdIcon);
						iconDrawn[static_cast<size_t>(region)] = true;
					}
					// Ads run to the right in steps of 4 and parties upwards in steps of 5. The
					// third ad of the second row has left x0 + 12 and bottom y0 + 21. Frames are 5
					// wide, so neighbours share one border column.
					const int left = x0 + 4 + 4 * ad, bottom = y0 + 26 - 5 * row;
					canvas.brush = gui::Brush{gui::kBlack};
					canvas.frameRect({left + 1, bottom - 6, left + 6, bottom - 1});
					canvas.brush = gui::Brush{party->mainColour};
					canvas.fillRect({left + 2, bottom - 5, left + 5, bottom - 2});
				}
			}
		}
	}
	// 7: targeted ridings.
	if ((targetHover && stickyView != 1 && stickyView != 2) || (stickyView == 3 && !adHover)) {
		const HQ& hq = player.getHQ();
		for (int region = 0; region < country.getNumRegions(); ++region) {
			const auto [at, text] = label(region);
			const int targeted = hq.getNumTargetedSeats(region);
			const int notWon = game->getNumTargetedRidingsNotWon(game->getCurrentPlayerIndex(), region,
			                                                     graphics().mainMapTwoPartyView != 0);
			const int won = targeted - notWon;
			const int beingTargeted = hq.getNumSeatsBeingTargeted(region);
			// With 5 ridings targeted, 3 of them not won and 2 more being targeted, the parts read
			// "2", "3" and "(2)". The middle part is never empty, so a region without targets
			// shows 0.
			const std::string first = won >= 1 ? std::to_string(won) + "  " : "";
			const std::string second = std::to_string(notWon);
			const std::string third = beingTargeted != 0 ? " (" + std::to_string(beingTargeted) + ")" : "";
			int x = at.x + canvas.textWidth(text) / 2 - canvas.textWidth(first + second + third + " ") / 2;
			const int y = at.y + canvas.textHeight(text) - 1;
			for (const std::string* part : {&first, &second, &third}) {
				if (part->empty()) continue;
				MainGraphics::drawOutlinedText(canvas, gui::kWhite, 0, gui::kBlack, canvas.font.name, canvas.font.size,
				                               x, y, *part, false);
				x += canvas.textWidth(*part);
			}
		}
	}
}

void TmainForm::drawRegionLabels(gui::Bitmap& map) const {
	gui::Canvas& canvas = map.canvas();
	const Country& country = game->getCountry();
	const PollData& poll = currentPlayer().getOwnPoll();
	const bool twoParty = graphics().mainMapTwoPartyView != 0;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		const State& state = country.getRegion(region);
		int rating = -1;
		if (twoParty)
			rating = poll.getTwoPartyRaceStatus(region);
		else if (poll.getPercentages1stVote())
			rating = poll.getRegionStatus(0, false, true, region);
		gui::Colour text = gui::kWhite, outline = gui::kBlack;
		// This region is filled white on the five-colour map, where white text would be lost. The
		// selected region keeps white text because its label lies on the blue disc.
		if (fiveColourMap && rating == 0 && region != selectedRegion) {
			text = gui::kBlack;
			outline = kSilver;
		}
		MainGraphics::drawOutlinedText(canvas, text, 0, outline, canvas.font.name, canvas.font.size, state.getLabelX(),
		                               state.getLabelY(), state.getLabel(), false);
		if (showChanges) {
			const int change = twoParty ? poll.getTwoPartyMarginChange(game->getCurrentPlayerIndex(), region)
			                            : poll.getMarginChange(game->getCurrentPlayerIndex(), region);
			// An unchanged margin is left out. The change is set to the left of the name, its own
			// width plus 4 pixels away and half a line lower.
			if (change != 0) {
				const std::string changeText = formatSignedChange(change, false, "");
				MainGraphics::drawOutlinedText(canvas, text, 0, outline, canvas.font.name, canvas.font.size,
				                               state.getLabelX() - canvas.textWidth(changeText) - 4,
				                               state.getLabelY() + canvas.textHeight(changeText) / 2, changeText,
				                               false);
			}
		}
	}
}

// Draws a bar 3 wide and 154 high beside the seat box, centred on its height, and stacks the
// parties in it from the top in party order. The black bar is drawn first and remains alone when
// there is nothing to count.
void TmainForm::drawSeatBar(gui::Canvas& canvas) const {
	const gui::Placeholder& box = at("evButton");
	const int left = box.left - 5, top = box.top + box.height / 2 - 77;
	canvas.pen = gui::Pen{gui::kBlack};
	canvas.brush = gui::Brush{gui::kBlack};
	canvas.roundRect(left, top, left + 3, top + 154, 2, 2);
	const Seats* seats = currentPlayer().getOwnPoll().getSeats();
	const bool twoParty = graphics().mainMapTwoPartyView != 0;
	if (!seats && !twoParty) return;
	const bool region = game->isValidRegion(selectedRegion);
	const Country& country = game->getCountry();
	const std::vector<int> led = twoParty ? twoPartyRidingsLed() : std::vector<int>();
	// In the two-party view the country's total is the first riding number of the region after the
	// last, which equals the number of ridings in all the regions before it.
	const int total = twoParty ? (region ? country.getNumRidingsInRegion(selectedRegion)
	                                     : country.getFirstRidingOfRegion(game->getNumRegions()))
	                  : region ? seats->getRegionTotalSeats(selectedRegion)
	                           : seats->getTotalSeats();
	// A count without seats has nothing to share out.
	if (total <= 0) return;
	int y = top, counted = 0;
	for (int party = 0; party < game->getNumPlayers(); ++party) {
		const int won = twoParty ? led[static_cast<size_t>(party)]
		                : region ? seats->getSeatsByRegion(selectedRegion, party)
		                         : seats->getSeatsByNation(party);
		if (won <= 0) continue;
		counted += won;
		// Each share is rounded on its own, so the heights need not add up to 154: three parties
		// with one seat of three each get 51, together 153, and a black row stays at the bottom.
		const int height = static_cast<int>(roundToDecimals(154.0 * won / total, 0));
		const gui::Colour colour = game->getPlayer(party)->mainColour;
		canvas.pen = gui::Pen{colour};
		canvas.brush = gui::Brush{colour};
		canvas.fillRect({left, y, left + 3, y + height});
		y += height;
	}
	// Seats that no party was counted for fill the space below the parties in white.
	const int rest = total - counted;
	if (rest > 0) {
		canvas.brush = gui::Brush{gui::kWhite};
		canvas.fillRect({left, y, left + 3, y + static_cast<int>(roundToDecimals(154.0 * rest / total, 0))});
	}
}
