/*
 * Plays election night as a timed count. One timer moves an hhmm clock on by a minute a tick, the
 * other calls the regions in poll-closing order once the clock has reached their closing time.
 * Each call adds to the seat and vote tallies, paints the map and ends in refresh, which rewrites
 * the labels from those tallies. After the last region runOutcome forms the government, and
 * continueImageClick then rates the human parties and closes the window. Throughout, showHint
 * serves as a hide flag: true takes a control off the window.
 */
#include "shell/Election_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/State.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"
#include "shell/Drawing_functions.h"
#include "shell/Highscores_form.h"
#include "shell/Message_form.h"
#include "shell/Winner_form.h"

#include <algorithm>

namespace {

// Colours hold blue in the high byte and red in the low one, so 0xFF8000 is full blue, half green
// and no red.
constexpr gui::Colour kAzure = 0xFF8000;
constexpr gui::Colour kDarkNavy = 0x400000;
constexpr gui::Colour kCyan = 0xFFFF00;
constexpr gui::Colour kUnpaintedRegion = gui::kNavy;
// Has to differ from kUnpaintedRegion: mapImageMouseUp finds the clicked region by looking for
// this colour on a map painted in the other.
constexpr gui::Colour kPickColour = gui::kRed;

// Panels of the layout, in window coordinates.
constexpr gui::Point kMapPanel{31, 48};
constexpr gui::Point kPartyPanel{28, 448};
constexpr gui::Point kSidePanel{536, 40};
constexpr gui::Point kClockPanel{552, 64};
constexpr int kPartyPanelRight = 622;
constexpr int kSidePanelRight = 770;
// Spaced so that a column's tallies hold the largest vote total a scenario gives a party (eight digits)
// and the last column's stay clear of the scroll arrows.
constexpr int kColumnX[4] = {6, 155, 304, 453};
constexpr int kDetailRowY[4] = {306, 322, 338, 354};
constexpr int kUpcomingLines = 7;
// The commentary's box: what does not fit in it is not shown.
constexpr int kCommentaryWidth = 119;
// The box starts 14 pixels into the side panel, at x 550, and ends at 669, clear of the winner's
// portrait at 688.
constexpr int kCommentaryHeight = 65;

gui::Font arial(gui::Colour colour, bool bold = false, bool underline = false) {
	return {"Arial", 8, colour, bold, false, underline};
}

const gui::ShapeSpec panelFrame(gui::Colour fill) {
	return {gui::ShapeKind::Rectangle, {fill}, {kAzure}};
}

const gui::ShapeSpec speedFrame = {
    gui::ShapeKind::Rectangle, {gui::kBlue, gui::BrushStyle::Clear}, {gui::kBlue, gui::PenStyle::Solid, 2}};

std::string columnName(const char* control, int column) {
	return control + std::to_string(column);
}

const std::vector<gui::PlaceholderEntry>& electionPlaceholders() {
	// Static, because the table is filled with c_str() pointers into these strings and is itself
	// kept for later calls.
	static std::vector<std::string> names;
	static std::vector<gui::PlaceholderEntry> table;
	if (!table.empty()) return table;
	const int sx = kSidePanel.x, sy = kSidePanel.y;
	const gui::Font link = arial(kAzure, false, true);
	const gui::Font plain = arial(gui::kWhite), bold = arial(gui::kWhite, true), cyan = arial(kCyan, true);
	const gui::ShapeSpec flagBox = {gui::ShapeKind::Rectangle, {gui::kBlue}, {gui::kBlue}};
	const char* const up = "graphics/general/english/main/up-arrow-off.bmp";
	const char* const down = "graphics/general/english/main/down-arrow-off.bmp";
	const int px = kPartyPanel.x, py = kPartyPanel.y;
	// clang-format off
	table = {
	    // name               kind               left        top          width height cursor hint caption font picture shape hidden
	    {"mapPanelShape",     gui::Kind::Shape,  kMapPanel.x - 3, kMapPanel.y - 3, 507, 387, 1, "", "", {}, "", panelFrame(gui::kBlack)},
	    {"partyPanelShape",   gui::Kind::Shape,  px,         py + 46,     kPartyPanelRight - px + 24, 99, 1, "", "", {}, "", panelFrame(kDarkNavy)},
	    {"sidePanelShape",    gui::Kind::Shape,  sx,         sy,          kSidePanelRight - sx, 404, 1, "", "", {}, "", panelFrame(kDarkNavy)},
	    {"clockPanelShape",   gui::Kind::Shape,  kClockPanel.x, kClockPanel.y, 202, 22, 1, "", "", {}, "", panelFrame(gui::kBlack)},
	    {"upcomingShape",     gui::Kind::Shape,  sx + 8,     sy + 72,     218, 4 + 13 * kUpcomingLines, 1, "", "", {}, "", panelFrame(kDarkNavy)},
	    {"Shape14",           gui::Kind::Shape,  sx + 8,     sy + 272,    42,  32, 1, "", "", {}, "", flagBox, true},
	    {"mapImage",          gui::Kind::Image,  kMapPanel.x, kMapPanel.y, 501, 381, 2},
	    {"upImage",           gui::Kind::Image,  px + 598,   py + 98,     24,  14, 2, "", "", {}, up, {}, true},
	    {"downImage",         gui::Kind::Image,  px + 598,   py + 117,    24,  14, 2, "", "", {}, down, {}, true},
	    {"Label14",           gui::Kind::Label,  32,         432,         0,   0,  1, "", "", plain},
	    {"votesNeededLabel",  gui::Kind::Label,  32,         432,         0,   0,  1, "", "", cyan},
	    {"timeLabel",         gui::Kind::Label,  kClockPanel.x + 8, kClockPanel.y + 4, 0, 0, 1, "", "", {"Arial", 10, kCyan, true}},
	    {"Label17",           gui::Kind::Label,  sx + 8,     sy + 56,     0,   0,  1, "", "", bold},
	    {"winnerImage",       gui::Kind::Image,  sx + 152,   sy + 168,    75,  87, 1},
	    {"winnerLabel",       gui::Kind::Label,  sx + 8,     sy + 256,    0,   0,  1, "", "", cyan},
	    {"regionalFlagImage", gui::Kind::Image,  sx + 10,    sy + 274,    38,  28, 1, "", "", {}, "", {}, true},
	    {"regionNameLabel",   gui::Kind::Label,  sx + 56,    sy + 282,    0,   0,  1, "", "", bold},
	    {"spacebarLabel",     gui::Kind::Label,  sx + 14,    sy + 376,    0,   0,  2, "", "", link, "", {}, true},
	    {"detailsLabel",      gui::Kind::Label,  sx + 170,   sy + 376,    0,   0,  2, "", "", link, "", {}, true},
	    {"lowSpeedImage",     gui::Kind::Image,  685,        463,         85,  23, 2},
	    {"medSpeedImage",     gui::Kind::Image,  685,        495,         85,  23, 2},
	    {"highSpeedImage",    gui::Kind::Image,  685,        527,         85,  23, 2},
	    {"pauseImage",        gui::Kind::Image,  685,        565,         85,  23, 2},
	    {"slowShape",         gui::Kind::Shape,  683,        461,         90,  28, 1, "", "", {}, "", speedFrame, true},
	    {"medShape",          gui::Kind::Shape,  683,        493,         90,  28, 1, "", "", {}, "", speedFrame, true},
	    {"fastShape",         gui::Kind::Shape,  683,        525,         90,  28, 1, "", "", {}, "", speedFrame, true},
	    {"pauseShape",        gui::Kind::Shape,  683,        563,         90,  28, 1, "", "", {}, "", speedFrame, true},
	    {"continueImage",     gui::Kind::Image,  753,        11,          24,  24, 2, "", "", {}, "graphics/general/done.bmp", {}, true},
	};
	// clang-format on
	const char* const controls[] = {"candidateImage",          "candidateNameLabel", "partyNameLabel",
	                                "electoralVotesLabel",     "voteCountLabel",     "natlPercentLabel",
	                                "candidatePercentageLabel"};
	// All 28 names (4 columns of 7 controls) are in place before the loop below takes the first
	// c_str(). Adding a name after that could move the strings and leave the table with dangling
	// pointers.
	names.reserve(4 * std::size(controls));
	for (int column = 0; column < 4; ++column)
		for (const char* control : controls)
			names.push_back(columnName(control, column));
	const gui::Font seatsFont = {"Arial", 14, kCyan, true}, shareFont = arial(kAzure, true);
	size_t name = 0;
	// Takes the names strictly in sequence, so the seven entries pushed here must stay in the
	// order of controls. Swapping two of them would give a label the position and font of another.
	for (int column = 0; column < 4; ++column) {
		// The tallies start 3 pixels right of the 75 pixel portrait: in column 0 the portrait is
		// at 28 + 6 = 34 and the text at 112.
		const int left = px + kColumnX[column], top = py + 52, x = left + 78;
		// The column's portrait and its tallies beside it, then its details row in the side panel.
		// clang-format off
		table.push_back({names[name++].c_str(), gui::Kind::Image, left, top,      75, 87, 1});
		table.push_back({names[name++].c_str(), gui::Kind::Label, x,    top,      0,  0,  1, "", "", plain});
		table.push_back({names[name++].c_str(), gui::Kind::Label, x,    top + 16, 0,  0,  1, "", "", plain});
		table.push_back({names[name++].c_str(), gui::Kind::Label, x,    top + 36, 0,  0,  1, "", "", seatsFont});
		table.push_back({names[name++].c_str(), gui::Kind::Label, x,    top + 58, 0,  0,  1, "", "", plain});
		table.push_back({names[name++].c_str(), gui::Kind::Label, x,    top + 72, 0,  0,  1, "", "", shareFont});
		// The seventh control belongs to the column by number only: it is placed in the side
		// panel, one row for each column, and showDetails fills it.
		table.push_back({names[name++].c_str(), gui::Kind::Label, sx + 14, sy + kDetailRowY[column], 0, 0, 1, "", "", plain});
		// clang-format on
	}
	return table;
}

int64_t sumOf(const std::vector<int64_t>& values) {
	int64_t total = 0;
	for (int64_t value : values)
		total += value;
	return total;
}

} // namespace

int electionClockStart(int firstClosing) {
	// Starts the clock half an hour before the first closing. Times are hhmm numbers, so plain
	// subtraction works only while the minutes do not borrow from the hour: 2030 - 30 = 2000 is
	// right.
	int start = firstClosing - 30;
	// A borrow shows as minutes above 59. For 2015 the subtraction gives 1985, so 70 is taken off
	// instead, 30 minutes plus the 40 numbers that no clock shows, which gives 1945.
	if (start % 100 > 59) start = firstClosing - 70;
	// Polls closing in the first half hour of the day would start the clock before midnight.
	return std::max(start, 0);
}

int advanceElectionClock(int clock) {
	++clock;
	// Carries into the hour: 1959 becomes 1960, and adding 40 makes it 2000. The clock does not
	// wrap at midnight but runs on to 2400 and beyond, so comparing it with closing times keeps
	// working.
	if (clock % 100 >= 60) clock += 100 - clock % 100;
	return clock;
}

std::string electionClockText(int clock) {
	int hours = clock / 100;
	// Only the text wraps at midnight: 2405 reads "0:05 ". The trailing blank is part of the
	// result.
	if (hours > 23) hours %= 24;
	const int minutes = clock % 100;
	return std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + " ";
}

std::vector<int> pollClosingOrder(const std::vector<int>& closingTimes) {
	std::vector<int> order(closingTimes.size());
	for (size_t i = 0; i < order.size(); ++i)
		order[i] = static_cast<int>(i);
	// Stable, so regions that close together keep their region order: closing times {2000, 1930,
	// 2000} give {1, 0, 2}.
	std::stable_sort(order.begin(), order.end(),
	                 [&](int a, int b) { return closingTimes[size_t(a)] < closingTimes[size_t(b)]; });
	return order;
}

// Most seats win and votes break a tie. With seats {3, 5, 5} and votes {900, 400, 450} party 2
// wins, in spite of party 0's larger vote. If votes are level too, the lower index stays. A party
// without an entry in votes counts as having none, and -1 comes back only when there are no
// parties.
int regionWinner(const std::vector<int>& seats, const std::vector<int64_t>& votes) {
	if (seats.empty()) return -1;
	int winner = 0;
	for (size_t party = 1; party < seats.size(); ++party) {
		const int64_t partyVotes = party < votes.size() ? votes[party] : 0;
		const int64_t winnerVotes = size_t(winner) < votes.size() ? votes[size_t(winner)] : 0;
		if (seats[party] > seats[size_t(winner)] ||
		    (seats[party] == seats[size_t(winner)] && partyVotes > winnerVotes))
			winner = static_cast<int>(party);
	}
	return winner;
}

int wholeShare(int64_t votes, int64_t allVotes) {
	if (allVotes <= 0) return 0;
	// Cuts the fraction off: 2 votes of 3 give 66, so the shares of all parties can add up to less
	// than 100. Multiplying before dividing is what keeps the share from becoming 0.
	return static_cast<int>(votes * 100 / allVotes);
}

// Fills from each point in turn, as a region can consist of several separate areas. Points outside
// the bitmap are skipped, and the canvas gets a default brush back at the end.
void fillRegionAt(gui::Bitmap& map, const std::vector<gui::Point>& points, gui::Colour colour) {
	gui::Canvas& canvas = map.canvas();
	canvas.brush = gui::Brush{colour};
	for (const gui::Point& point : points)
		if (point.x >= 0 && point.y >= 0 && point.x < map.width() && point.y < map.height())
			canvas.floodFill(point.x, point.y, gui::kBlack);
	canvas.brush = gui::Brush{};
}

TelectionForm::TelectionForm(Game& runningGame, ElectionNightSettings nightSettings, gui::Form* owner)
    : OwnerDrawnForm(798, 630, owner), placeholders(electionPlaceholders()),
      mapImage(placeholders["mapImage"]), upImage(placeholders["upImage"]),
      downImage(placeholders["downImage"]), label14(placeholders["Label14"]),
      votesNeededLabel(placeholders["votesNeededLabel"]), timeLabel(placeholders["timeLabel"]),
      label17(placeholders["Label17"]), winnerImage(placeholders["winnerImage"]),
      winnerLabel(placeholders["winnerLabel"]), regionNameLabel(placeholders["regionNameLabel"]),
      regionalFlagImage(placeholders["regionalFlagImage"]), shape14(placeholders["Shape14"]),
      spacebarLabel(placeholders["spacebarLabel"]), detailsLabel(placeholders["detailsLabel"]),
      lowSpeedImage(placeholders["lowSpeedImage"]), medSpeedImage(placeholders["medSpeedImage"]),
      highSpeedImage(placeholders["highSpeedImage"]), pauseImage(placeholders["pauseImage"]),
      slowShape(placeholders["slowShape"]), medShape(placeholders["medShape"]),
      fastShape(placeholders["fastShape"]), pauseShape(placeholders["pauseShape"]),
      continueImage(placeholders["continueImage"]), game(runningGame), settings(std::move(nightSettings)),
      regionTimer(1000), minuteTimer(100) {
	color = gui::kBlack;
	helpContext = 900;
	setCaption("Election Night");
	// Not kept on top: the messages, winner and high-score windows it opens would open beneath it.
	for (int column = 0; column < 4; ++column) {
		// The columns point at controls inside placeholders, looked up by the same names the table
		// was built with, so fillColumns, showDetails and refresh can work by column number.
		Column& c = columns[size_t(column)];
		c.candidateImage = &placeholders[columnName("candidateImage", column)];
		c.candidateName = &placeholders[columnName("candidateNameLabel", column)];
		c.partyName = &placeholders[columnName("partyNameLabel", column)];
		c.electoralVotes = &placeholders[columnName("electoralVotesLabel", column)];
		c.voteCount = &placeholders[columnName("voteCountLabel", column)];
		c.natlPercent = &placeholders[columnName("natlPercentLabel", column)];
		c.candidatePercentage = &placeholders[columnName("candidatePercentageLabel", column)];
	}
	label14.setCaption("Seats needed for majority government:");
	label17.setCaption("Upcoming regions:");
	spacebarLabel.setCaption("Click here to continue");
	detailsLabel.setCaption("Details.");
	// Reads label14's width, so label14's caption has to be set first.
	votesNeededLabel.left = label14.left + label14.width + 5;
	gui::ImageList speedPictures(85, 23);
	MainGraphics::loadButtonImages(speedPictures, 85, 23, {"slow", "medium", "fast", "pause"}, "election",
	                               true, "-on.bmp");
	gui::Placeholder* speedImages[] = {&lowSpeedImage, &medSpeedImage, &highSpeedImage, &pauseImage};
	// The list was loaded in the order slow, medium, fast, pause, and speedImages follows the same
	// order, as picture i goes to image i.
	for (int i = 0; i < 4; ++i) {
		speedImages[i]->picture = gui::Bitmap(85, 23, gui::kBlack);
		speedPictures.draw(speedImages[i]->picture.canvas(), 0, 0, i);
	}
	// baseMap keeps the plain map without labels or party colours; FormShow copies it to working,
	// which collects the colours as regions are called.
	baseMap = settings.map;

	for (gui::Placeholder* shape :
	     {&placeholders["mapPanelShape"], &placeholders["partyPanelShape"], &placeholders["sidePanelShape"],
	      &placeholders["clockPanelShape"], &placeholders["upcomingShape"], &shape14, &slowShape, &medShape,
	      &fastShape, &pauseShape})
		shapes.push_back(shape);
	images = {&mapImage,      &upImage,       &downImage,      &winnerImage, &regionalFlagImage,
	          &lowSpeedImage, &medSpeedImage, &highSpeedImage, &pauseImage,  &continueImage};
	labels = {&label14,     &votesNeededLabel, &timeLabel,     &label17,
	          &winnerLabel, &regionNameLabel,  &spacebarLabel, &detailsLabel};
	for (const Column& c : columns) {
		images.push_back(c.candidateImage);
		for (gui::Placeholder* label : {c.candidateName, c.partyName, c.electoralVotes, c.voteCount,
		                                c.natlPercent, c.candidatePercentage})
			labels.push_back(label);
	}
	// The order matters where controls overlap, since clickableAt returns the first match. A new
	// control needs an entry here as well as an onClick. mapImage is the exception: it gets no
	// onClick below, because its handler needs the button and position that FormControlClick
	// passes on.
	clickable = {&continueImage, &mapImage,       &upImage,    &downImage,     &lowSpeedImage,
	             &medSpeedImage, &highSpeedImage, &pauseImage, &spacebarLabel, &detailsLabel};
	makeHoverStates();

	regionTimer.onTick = [this] { electionTimerTimer(); };
	minuteTimer.onTick = [this] { currentTimeTimerTimer(); };
	continueImage.onClick = [this] { continueImageClick(); };
	upImage.onClick = [this] { upImageMouseUp(); };
	downImage.onClick = [this] { downImageMouseUp(); };
	lowSpeedImage.onClick = [this] { lowSpeedImageClick(); };
	medSpeedImage.onClick = [this] { medSpeedImageClick(); };
	highSpeedImage.onClick = [this] { highSpeedImageClick(); };
	pauseImage.onClick = [this] { pauseImageClick(); };
	spacebarLabel.onClick = [this] { spacebarLabelMouseUp(); };
	detailsLabel.onClick = [this] { detailsLabelClick(); };
}

// Both ticks call back into this object, so they are stopped before its members go.
TelectionForm::~TelectionForm() {
	regionTimer.setEnabled(false);
	minuteTimer.setEnabled(false);
}

std::vector<gui::Point> TelectionForm::fillPointsOf(int region) const {
	const State& state = game.getCountry().getRegion(region);
	std::vector<gui::Point> points;
	// An x of -1 marks an unused slot. A region with no points at all is neither painted nor found
	// by a click.
	for (int point = 0; point < State::kMapPoints; ++point)
		if (state.getMapX(point) != -1) points.push_back({state.getMapX(point), state.getMapY(point)});
	return points;
}

// Puts the night back to its start: results, maps, portraits, tallies, calling order and clock, in
// an order that lets each step use the ones before it. fillColumns, for one, reads seats and
// portraits. The timers come last, so that no tick meets a half-prepared window.
void TelectionForm::FormShow() {
	refreshList = true;
	columnOffset = 0;
	mainFormCore().graphics().startWindow(*this);

	// Everything shown later is read from these results; the night only reveals them region by
	// region.
	game.calculateElectionResults();
	const Country& country = game.getCountry();
	const int regions = country.getNumRegions();
	// Gives all regions one known colour, whatever the map file had, before the map is copied to
	// working.
	for (int region = 0; region < regions; ++region)
		fillRegionAt(baseMap, fillPointsOf(region), kUnpaintedRegion);
	working = baseMap;
	showMap();

	const int parties = game.getNumPlayers();
	portraits.clear();
	for (int party = 0; party < parties; ++party) {
		// An unreadable portrait stays empty and keeps its place, so the index in portraits is
		// still the party number.
		portraits.push_back(loadPictureOrBlank(game.getPlayer(party)->getPresident().getLargePortraitPath()));
		if (!portraits.back().empty()) portraits.back().setSize(75, 87);
	}
	seats.assign(size_t(parties), 0);
	votes.assign(size_t(parties), 0);
	std::vector<int> closing;
	for (int region = 0; region < regions; ++region)
		closing.push_back(country.getRegion(region).getPollsClose());
	order = pollClosingOrder(closing);
	called = 0;
	// With a first closing at 2000 the clock starts at 1930, so at the medium speed of 100 ms a
	// minute the first call is about three seconds away.
	clockTime = order.empty() ? 0 : electionClockStart(closing[size_t(order.front())]);

	commentaryText = "Welcome to Election Night! Watch here for election details as they come in.";
	for (const Column& c : columns)
		c.candidatePercentage->setCaption("");
	regionNameLabel.setCaption("");
	winnerLabel.setCaption("");
	decided = -1;
	votesNeededLabel.setCaption(std::to_string(country.getMajority()));
	votesNeededLabel.showHint = false;
	label14.showHint = false;
	fillColumns();

	paused = false;
	setSpeed(kSpeedMedium, 100, medShape);
	finished = false;
	// The frame around the pause button tells whether the count stops after each region, a choice
	// FormShow shows but does not reset.
	pauseShape.showHint = !stopAfterEachRegion;
	for (gui::Placeholder* image : {&lowSpeedImage, &medSpeedImage, &highSpeedImage, &pauseImage})
		image->showHint = false;
	if (order.empty()) {
		// A country without regions has nothing to call: the night is over at once.
		finished = true;
		continueImage.showHint = false;
		spacebarLabel.showHint = false;
	}
	refresh();
	regionTimer.setEnabled(!finished);
	minuteTimer.setEnabled(!finished);
}

void TelectionForm::showMap() {
	// Labels go on a copy. Drawn into working, their text would stay there and get in the way of
	// later region fills.
	gui::Bitmap shown = working;
	drawRegionLabels(shown);
	mapImage.picture = std::move(shown);
}

void TelectionForm::drawRegionLabels(gui::Bitmap& map) const {
	gui::Canvas& canvas = map.canvas();
	const Country& country = game.getCountry();
	for (int region = 0; region < country.getNumRegions(); ++region) {
		const State& state = country.getRegion(region);
		MainGraphics::drawOutlinedText(canvas, gui::kWhite, 0, gui::kBlack, canvas.font.name,
		                               canvas.font.size, state.getLabelX(), state.getLabelY(),
		                               state.getLabel(), false);
	}
}

const gui::Bitmap& TelectionForm::leaderPortrait(int party) const {
	// Gives callers something to refer to for an unknown party. A reference into portraits holds
	// only until FormShow rebuilds that list.
	static const gui::Bitmap none;
	return party >= 0 && size_t(party) < portraits.size() ? portraits[size_t(party)] : none;
}

void TelectionForm::fillColumns() {
	for (int column = 0; column < 4; ++column) {
		const Column& c = columns[size_t(column)];
		// Columns show parties from columnOffset on: at offset 4, column 1 shows party 5. Columns
		// past the last party are blanked, as they may still hold what they showed before
		// scrolling.
		const int party = columnOffset + column;
		if (party >= game.getNumPlayers()) {
			for (gui::Placeholder* label :
			     {c.candidateName, c.partyName, c.electoralVotes, c.voteCount, c.natlPercent})
				label->setCaption("");
			c.candidateImage->showHint = true;
			continue;
		}
		const President& leader = game.getPlayer(party)->getPresident();
		c.candidateName->setCaption(leader.getLastName());
		// Up to the next column's portrait; the last column up to the party panel's frame.
		const gui::Placeholder& frame = placeholders["partyPanelShape"];
		// Column 0's name starts at 112 and the next portrait at 28 + 155 = 183, which leaves it
		// 71 pixels.
		const int right = column < 3 ? kPartyPanel.x + kColumnX[column + 1] : frame.left + frame.width;
		c.partyName->setCaption(fitTextToWidth(leader.getPartyName(), "..", right - c.partyName->left,
		                                       c.partyName->font));
		c.electoralVotes->setCaption(std::to_string(seats[size_t(party)]));
		c.candidateImage->picture = leaderPortrait(party);
		c.candidateImage->showHint = false;
	}
}

void TelectionForm::showDetails(int region) {
	const Country& country = game.getCountry();
	for (int column = 0; column < 4; ++column) {
		const Column& c = columns[size_t(column)];
		const int party = columnOffset + column;
		if (party >= game.getNumPlayers()) {
			c.candidatePercentage->setCaption("");
			continue;
		}
		// In tenths of a percent: 437 is written as "43.7%". The abs stops a negative value from
		// showing its minus sign twice.
		const int percentage = game.getRegionPercentage(region, party, 0);
		const std::string row = game.getPlayer(party)->getPresident().getPartyName() + ": " +
		                        std::to_string(game.getRegionSeats(region, party, 0)) + ", " +
		                        std::to_string(percentage / 10) + "." +
		                        std::to_string(std::abs(percentage % 10)) + "%" + "  (" +
		                        formatThousands(game.getRegionVotes(region, party, 0)) + ")";
		c.candidatePercentage->setCaption(
		    fitTextToWidth(row, "...", kSidePanelRight - 4 - c.candidatePercentage->left,
		                   c.candidatePercentage->font));
	}
	regionNameLabel.setCaption(country.getRegionName(region) + ": " +
	                           std::to_string(country.getNumSeats(region)) + " Seats");
	// refresh comes through here on every scroll and call, so the flag is loaded only when the
	// region changes. flagRegion is set before loading, so a flag that fails to load is not tried
	// again while the region stays the same.
	if (region == flagRegion) return;
	flagRegion = region;
	try {
		MainGraphics::loadFlagImage(regionalFlagImage.picture, region, game, settings.scenarioFolder);
		regionalFlagImage.picture.setSize(38, 28);
	} catch (const FileError&) {
		regionalFlagImage.picture = gui::Bitmap();
	}
}

// Brings the whole window in line with the tallies, the scroll position and the finished flag.
// Callers change those first and then call this; it ends with a redraw.
void TelectionForm::refresh() {
	upImage.showHint = columnOffset <= 0;
	downImage.showHint = columnOffset + 4 >= game.getNumPlayers();
	fillColumns();
	if (shownRegion >= 0) showDetails(shownRegion);
	timeLabel.setCaption("Time: " + electionClockText(clockTime));
	// The total of all parties, including those scrolled out of view, so scrolling does not change
	// the percentages.
	const int64_t allVotes = sumOf(votes);
	for (int column = 0; column < 4; ++column) {
		const Column& c = columns[size_t(column)];
		const int party = columnOffset + column;
		if (party >= game.getNumPlayers()) continue;
		c.electoralVotes->setCaption(std::to_string(seats[size_t(party)]));
		c.voteCount->setCaption("(" + formatThousands(votes[size_t(party)]) + ")");
		c.natlPercent->setCaption(std::to_string(wholeShare(votes[size_t(party)], allVotes)) + "%");
	}
	// The list depends only on called, so it is rebuilt when a region has been called and not on
	// each scroll. It starts at the next region to call and holds at most seven.
	if (refreshList) {
		refreshList = false;
		upcoming.clear();
		const Country& country = game.getCountry();
		for (int next = called; next < static_cast<int>(order.size()) && next < called + kUpcomingLines;
		     ++next) {
			const int region = order[size_t(next)];
			upcoming.push_back(country.getRegionName(region) + ", " +
			                   electionClockText(country.getRegion(region).getPollsClose()));
		}
	}
	if (finished)
		for (gui::Placeholder* control : {&lowSpeedImage, &medSpeedImage, &highSpeedImage, &pauseImage,
		                                  &slowShape, &medShape, &fastShape, &pauseShape})
			control->showHint = true;
	redraw();
}

// Builds the back to front order: frame, shapes, images and labels, then the two texts that have
// no placeholder of their own, the upcoming regions and the commentary.
void TelectionForm::drawForm() {
	gui::Canvas& canvas = drawSkinnedFrame(width());
	drawShapes();
	drawImages();
	drawLabels();
	const gui::Placeholder& list = placeholders["upcomingShape"];
	canvas.font = arial(gui::kWhite);
	canvas.brush.style = gui::BrushStyle::Clear;
	for (size_t line = 0; line < upcoming.size(); ++line)
		canvas.textOut(list.left + 4, list.top + 2 + 13 * int(line), upcoming[line]);
	// Wrapped anew at each drawing, so commentaryText can be changed at any time and needs only a
	// redraw. Page 0 is the only page asked for.
	LineList commentaryLines;
	wrapText(commentaryText, commentaryLines, kCommentaryWidth, "Arial", 8, canvas);
	drawPagedText(commentaryLines, canvas, kSidePanel.x + 14, winnerImage.top, kCommentaryWidth, kCommentaryHeight,
	              "Arial", 8, gui::kWhite, false, 0);
}

void TelectionForm::setClockInterval(int ms) {
	minuteTimer.setInterval(ms);
}

void TelectionForm::currentTimeTimerTimer() {
	// The timer itself may run during a pause, as electionTimerTimer switches it on before its own
	// check; this line is what holds the clock still.
	if (paused) return;
	clockTime = advanceElectionClock(clockTime);
	// Between calls only the clock changes; the rest of the window stays as it was drawn.
	timeLabel.setCaption("Time: " + electionClockText(clockTime));
	// Draws straight into the back buffer. The panel shape goes first to wipe out the old time,
	// which would otherwise show through under the new one.
	gui::Canvas& canvas = backBufferCanvas();
	drawShape(canvas, placeholders["clockPanelShape"]);
	timeLabel.draw(canvas);
	repaint();
}

// Calls at most one region a tick. Regions that close together are therefore announced one after
// the other, with the clock stopped after each call until the next tick switches it on again.
void TelectionForm::electionTimerTimer() {
	// A speed click changes the clock at once but reaches this timer only here, at its next tick.
	// countSpeed is a divisor and must not be 0; a larger value shortens the wait.
	regionTimer.setInterval(1000 / countSpeed);
	minuteTimer.setEnabled(true);
	if (paused || finished) return;
	// Stays in range because callRegion sets finished as soon as called reaches the end of order.
	const int region = order[size_t(called)];
	if (clockTime < game.getCountry().getRegion(region).getPollsClose()) return;
	minuteTimer.setEnabled(false);
	callRegion(region);
}

// Announces one region: adds its seats and votes to the national tallies, finds its winner,
// colours the map and moves the count on. It must run once for each region, since the tallies are
// added to and not recomputed.
void TelectionForm::callRegion(int region) {
	regionalFlagImage.showHint = false;
	shape14.showHint = false;
	shownRegion = region;
	const Country& country = game.getCountry();
	const int parties = game.getNumPlayers();
	std::vector<int> regionSeats(size_t(parties), 0);
	std::vector<int64_t> regionVotes(size_t(parties), 0);
	const int ridings = country.getNumRidingsInRegion(region);
	for (int riding = 0; riding < ridings; ++riding) {
		const int winner = game.getRidingWinner(region, riding);
		// A riding without a valid winner gives its seat to nobody; without this check the tallies
		// would be indexed out of range.
		if (winner < 0 || winner >= parties) continue;
		++seats[size_t(winner)];
		++regionSeats[size_t(winner)];
	}
	for (int party = 0; party < parties; ++party) {
		regionVotes[size_t(party)] = game.getRegionVotes(region, party, 0);
		votes[size_t(party)] += regionVotes[size_t(party)];
	}
	const int winner = regionWinner(regionSeats, regionVotes);
	if (winner >= 0) {
		const Player& party = *game.getPlayer(winner);
		// Paints on working, so the colour remains for the rest of the night, while showMap puts
		// the labelled copy into mapImage.
		for (const gui::Point& point : fillPointsOf(region)) {
			fillRegionAt(working, {point}, party.mainColour);
			showMap();
		}
		const President& leader = party.getPresident();
		commentaryText =
		    "The " + leader.getPartyName() + " party" + " wins " + country.getRegionName(region) + "!";
		winnerImage.picture = leaderPortrait(winner);
		// Tested before decided can be set below, so on the deciding call the commentary brings
		// the news and the label follows from the next call that has a winner.
		if (decided >= 0)
			winnerLabel.setCaption(game.getPlayer(decided)->getPresident().getLastName() +
			                       " HAS WON THE ELECTION!!!");
		// With a majority of 155, a party going from 150 to 158 seats by winning this region is
		// declared here. Once decided is set, no later call changes it.
		if (decided < 0 && seats[size_t(winner)] >= country.getMajority()) {
			commentaryText += " " + leader.getLastName() + " HAS WON THE ELECTION!!!";
			decided = winner;
		}
	}
	// Has to precede refresh, or the region just called would still head the upcoming list.
	++called;
	if (called >= static_cast<int>(order.size())) {
		regionTimer.setEnabled(false);
		minuteTimer.setEnabled(false);
		continueImage.showHint = false;
		finished = true;
	}
	if (finished) {
		spacebarLabel.showHint = false;
	} else if (stopAfterEachRegion) {
		spacebarLabel.showHint = false;
		// Holds both the clock and the count until the player clicks to continue, which clears the
		// flag in spacebarLabelMouseUp.
		paused = true;
	}
	detailsLabel.showHint = false;
	refreshList = true;
	refresh();
}

std::vector<int> TelectionForm::nationalShares() const {
	const int64_t allVotes = sumOf(votes);
	std::vector<int> shares;
	for (int64_t partyVotes : votes)
		shares.push_back(wholeShare(partyVotes, allVotes));
	return shares;
}

// Forms the government from the final tallies and shows its steps one message at a time. Both the
// continue label and the done picture lead here, so the first call does the work and later ones
// return at once.
void TelectionForm::runOutcome() {
	if (outcomeDone) return;
	// Set before the messages open, so that a call arriving while one is showing does not start a
	// second round.
	outcomeDone = true;
	outcome = formGovernment(governmentPartiesOf(game, seats, nationalShares()),
	                         game.getCountry().getMajority(), governmentTextsOf(game));
	for (const OutcomeStep& step : outcome.steps) {
		if (!step.commentary.empty()) commentaryText = step.commentary;
		if (step.portraitParty >= 0) winnerImage.picture = leaderPortrait(step.portraitParty);
		// Shows the step's commentary and portrait behind the message before it opens. A step
		// without them leaves the previous ones in place.
		redraw();
		showMessageForm(step.message, this);
	}
}

// Serves two cases: in the middle of the count it ends the stop after a region, and after the last
// region it shows how the government is formed.
void TelectionForm::spacebarLabelMouseUp() {
	if (finished) runOutcome();
	spacebarLabel.showHint = true;
	// Region details can be opened from here only once the count is over; during it the link goes
	// away when the count continues.
	detailsLabel.showHint = !finished;
	paused = false;
	redraw();
}

void TelectionForm::pauseImageClick() {
	// Switches the stop after each region on or off for the calls to come. It leaves paused alone,
	// so a count already halted still waits for the continue label.
	stopAfterEachRegion = !stopAfterEachRegion;
	pauseShape.showHint = !stopAfterEachRegion;
	redraw();
}

void TelectionForm::setSpeed(int newSpeed, int clockMs, gui::Placeholder& frame) {
	countSpeed = newSpeed;
	setClockInterval(clockMs);
	// Compares addresses, so frame has to be one of these three shapes; another one would hide
	// them all.
	for (gui::Placeholder* shape : {&slowShape, &medShape, &fastShape})
		shape->showHint = shape != &frame;
	redraw();
}

void TelectionForm::lowSpeedImageClick() {
	setSpeed(kSpeedLow, 1000, slowShape);
}

void TelectionForm::medSpeedImageClick() {
	setSpeed(kSpeedMedium, 100, medShape);
}

void TelectionForm::highSpeedImageClick() {
	setSpeed(kSpeedHigh, 10, fastShape);
}

void TelectionForm::mapImageMouseUp(gui::MouseButton button, int x, int y) {
	if (!finished) {
		// Keeps the clock and the count from moving on while the message is open.
		paused = true;
		showMessageForm("Wait until all totals are in before viewing individual regions/constituencies.",
		                this);
		// The count runs on, also when it had stopped after a region.
		paused = false;
		return;
	}
	// Finds the region by filling from the click on a copy of the plain map and seeing whose point
	// has turned to the pick colour. baseMap serves because on working a party's own colour could
	// equal the pick colour.
	gui::Bitmap picked = baseMap;
	fillRegionAt(picked, {{x, y}}, kPickColour);
	const Country& country = game.getCountry();
	int hit = -1;
	for (int region = 0; region < country.getNumRegions() && hit < 0; ++region)
		for (const gui::Point& point : fillPointsOf(region))
			if (picked.pixel(point.x, point.y) == kPickColour) {
				hit = region;
				break;
			}
	// A click that reaches no region's point, such as one on the sea, changes nothing.
	if (hit < 0) return;
	shownRegion = hit;
	refresh();
	if (button == gui::MouseButton::Right) detailsLabelClick();
}

void TelectionForm::detailsLabelClick() {
	// Does nothing if no handler was set, or if shownRegion is not a valid region, as before the
	// first call.
	if (showRegionResults && game.isValidRegion(shownRegion)) showRegionResults(shownRegion);
}

void TelectionForm::upImageMouseUp() {
	// Scrolls by whole sets of four and stops at 0.
	columnOffset = std::max(0, columnOffset - 4);
	refresh();
}

void TelectionForm::downImageMouseUp() {
	// With 6 parties the offset goes from 0 to 4, which shows parties 4 and 5 and two blank
	// columns; a further step is refused, as 8 is not below 6.
	if (columnOffset + 4 < game.getNumPlayers()) columnOffset += 4;
	refresh();
}

void TelectionForm::continueImageClick() {
	if (!finished) return;
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	// Continue before "Click here to continue" would rate parties that were never given a role.
	runOutcome();
	// Needs the roles and goals from runOutcome, and opens its windows over this one, so it comes
	// before the modal result that closes it.
	rateHumanParties();
	setModalResult(gui::kResultOk);
}

void TelectionForm::rateHumanParties() {
	const std::vector<int> shares = nationalShares();
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		// Only human players are rated. With several of them, each gets a rating and the windows
		// that follow in turn.
		if (game.getPlayer(party)->computer != 0) continue;
		const int role = outcome.roles[size_t(party)];
		const int points =
		    game.getRatingPoints(party, role, seats[size_t(party)], game.getStartingNationalShare(party),
		                         shares[size_t(party)], outcome.goalReached[size_t(party)]);
		// The points are reported even when showPlayerOutcome then has nothing to show for the
		// party.
		if (onRated) onRated(party, points);
		showPlayerOutcome(party, points);
	}
}

void TelectionForm::showPlayerOutcome(int party, int points) {
	const int role = outcome.roles[size_t(party)];
	const bool governs = role == kRoleMajorityGovernment || role == kRoleMinorityGovernment;
	const bool junior = role == kRoleJuniorPartner;
	// The winner and high-score windows are for a party that governs, joins as junior partner or
	// has reached its goal. Being the official opposition is not enough alone.
	if (!governs && !junior && !outcome.goalReached[size_t(party)]) return;
	const President& leader = game.getPlayer(party)->getPresident();
	const std::string name = leader.getFirstName() + " " + leader.getLastName();
	const int share = nationalShares()[size_t(party)];
	{
		// The inner block destroys this window before the high scores open.
		TwinnerForm winner(this, settings.backgroundGraphicsFolder, game.getLeaderTitle(),
		                   game.getCountry().getName());
		winner.setResult(points, leader.isFemale() != 0, name, seats[size_t(party)], share, governs, junior,
		                 role == kRoleOfficialOpposition);
		winner.showModal();
	}
	int totalSeats = 0;
	for (int won : seats)
		totalSeats += won;
	ThighscoresForm scores(this);
	scores.fileName = settings.highScoreFile;
	// The entry is added before the window shows, and the value returned tells the window which
	// entry to show first.
	scores.shownFirst = insertHighScore(
	    {points, name, seats[size_t(party)], share, totalSeats, leader.getSmallPortraitPath()}, settings.highScoreFile);
	scores.showModal();
}

void TelectionForm::FormMouseMove(int x, int y) {
	mainFormCore().moveWindowDrag(x, y, *this);
}

void TelectionForm::FormMouseUp(gui::MouseButton, int x, int y) {
	mainFormCore().endWindowDrag(x, y, *this);
}

gui::Placeholder* TelectionForm::clickableAt(int x, int y) const {
	// Hidden controls are passed over, so a link that is off the window cannot be clicked.
	for (gui::Placeholder* control : clickable)
		if (control->isShown() && control->contains(x, y)) return control;
	return nullptr;
}

bool TelectionForm::FormControlAt(int x, int y) {
	// Uses the same search as FormControlClick, so both agree on what counts as a control.
	return clickableAt(x, y) != nullptr;
}

void TelectionForm::FormControlClick(gui::MouseButton button, int x, int y) {
	gui::Placeholder* control = clickableAt(x, y);
	// The map works in its own pixels: a click at (131, 148) in the window becomes (100, 100), as
	// the map starts at (31, 48). The other controls ignore the button and position.
	if (control == &mapImage)
		mapImageMouseUp(button, x - mapImage.left, y - mapImage.top);
	else if (control && control->onClick)
		control->onClick();
}

void TelectionForm::FormClose() {
	// The form object can outlive its closing, so the timers are stopped here and not only in the
	// destructor.
	regionTimer.setEnabled(false);
	minuteTimer.setEnabled(false);
}
