#include "mainwindow/Graphs_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Map_window_pictures.h"
#include "shell/Drawing_functions.h"

#include <cstdint>
#include <algorithm>
#include <deque>
#include <span>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kFormColour = 0x510000;
constexpr int kMargin = 50;
constexpr int kFlagWidth = 38;
constexpr int kFlagHeight = 28;
const char* const kHeadingFont = "Arial";
constexpr int kHeadingSize = 12;
const gui::Font kLegend = {"MS Sans Serif", -11, gui::kWhite};
const gui::ShapeSpec kLegendLine = {gui::ShapeKind::Rectangle, {gui::kWhite}, {gui::kWhite, gui::PenStyle::Clear}};

std::vector<gui::PlaceholderEntry> makeGraphPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name             kind         left top  width height cursor hint
	    {"doneImage", Kind::Image, 0, 10, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
	    {"Shape1", Kind::Shape, 42, 69, 406, 306, 1, "", "", {}, "",
	     {gui::ShapeKind::Rectangle, {0xA00000}, {0xA00000, gui::PenStyle::Clear}}},
	    {"graphImage", Kind::Image, 45, 72, 400, 300},
	    {"undecidedShape", Kind::Shape, 267, 390, 65, 3, 1, "", "", {}, "", kLegendLine},
	    {"undecidedLabel", Kind::Label, 347, 384, 0, 0, 1, "", "Undecided", kLegend},
	    {"upImage", Kind::Image, 58, 386, 20, 10, kClick},
	    {"downImage", Kind::Image, 58, 435, 20, 10, kClick},
	    {"regionalFlagImage", Kind::Image, 0, 0, kFlagWidth, kFlagHeight, 1, "", "", {}, "", {}, true},
	};
	for (int k = 0; k < TgraphsForm::kLegendLines; ++k) {
		const std::string n = std::to_string(k);
		table.push_back({name("nameShape" + n), Kind::Shape, 91, 390 + 16 * k, 65, 3, 1, "", "", {}, "", kLegendLine});
		table.push_back({name("nameLabel" + n), Kind::Label, 171, 384 + 16 * k, 0, 0, 1, "", "", kLegend});
	}
	return table;
}

const std::vector<gui::PlaceholderEntry>& graphPlaceholders() {
	static const std::vector<gui::PlaceholderEntry> table = makeGraphPlaceholders();
	return table;
}

} // namespace

int graphPollX(int poll, int count, int plotWidth) {
	const int room = plotWidth - kMargin;
	int step = 100;
	while (room < step * count && step > 1)
		step /= 3;
	if (room >= step * count) return kMargin + step * (poll + 1);
	return kMargin + int(int64_t(poll + 1) * room / count);
}

TgraphsForm::TgraphsForm(TmainForm& main)
    : OwnerDrawnForm(kWidth, kHeight, &main), placeholders(std::span(graphPlaceholders())),
      doneImage(placeholders["doneImage"]), graphImage(placeholders["graphImage"]), upImage(placeholders["upImage"]),
      downImage(placeholders["downImage"]), regionalFlagImage(placeholders["regionalFlagImage"]), mainWindow(main) {
	color = kFormColour;
	helpContext = 1200;
	imagesOnly = true;
	upImage.picture = makeArrowPicture(20, 10, ArrowDirection::Up, kFormColour, kFormColour, 0xFFFF80);
	downImage.picture = makeArrowPicture(20, 10, ArrowDirection::Down, kFormColour, kFormColour, 0xFFFF80);
	images = {&doneImage, &graphImage, &upImage, &downImage};
	for (gui::Placeholder* placeholder : placeholders.all()) {
		if (placeholder->kind() == Kind::Shape) shapes.push_back(placeholder);
		if (placeholder->kind() == Kind::Label) labels.push_back(placeholder);
	}
	makeHoverStates();
	doneImage.onClick = [this] { continueImageClick(); };
	upImage.onClick = [this] { upImageMouseUp(); };
	downImage.onClick = [this] { downImageMouseUp(); };
}

void TgraphsForm::FormShow() {
	game = mainWindow.getGame();
	regionIndex = game ? mainWindow.selectedRegion : 0;
	if (game && !game->isValidRegion(regionIndex)) regionIndex = game->getNumRegions();
	setCaption("Regional Popularity (Private Polls)");
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage});
	// The scenario's graph paper; plain paper of the control's size where the scenario has none.
	background = loadPictureOrBlank(mainWindow.backgroundGraphicsFolder + "graph.bmp");
	if (background.empty()) background = gui::Bitmap(graphImage.width, graphImage.height, gui::kBlack);
	composeGraph();
	legendOffset = 0;
	refreshLegend();
	resetHoverStates();
	redraw();
}

int TgraphsForm::plottedShare(int poll, int party) const {
	const PollData& data = *game->getPollHistory()[size_t(poll)];
	const bool region = game->isValidRegion(regionIndex);
	// The two-party view plots the poll's region row: each party's share rounded from its tenths and
	// the undecided cut from them, the figure the main window's panel shows as undecided.
	if (pollViewKind == 2)
		return party < 0 ? data.getRegionUndecided(regionIndex) : data.getRegionPercentage(party, regionIndex);
	return data.getPercentage(0, false, region, regionIndex, party < 0, party < 0 ? 0 : party);
}

void TgraphsForm::composeGraph() {
	gui::Bitmap picture = background;
	graphImage.picture = picture;
	if (!game) return;
	const int width = picture.width(), height = picture.height();
	const int plotHeight = height - 2 * kMargin;
	gui::Canvas& canvas = picture.canvas();
	const Country& country = game->getCountry();
	const bool region = game->isValidRegion(regionIndex);

	const std::string heading =
	    "Player Percentages for " + (region ? country.getRegionName(regionIndex) : country.getName());
	canvas.font.name = kHeadingFont;
	canvas.font.size = kHeadingSize;
	const int headingWidth = canvas.textWidth(heading);
	const int headingX = width / 2 - (headingWidth + kFlagWidth + 20) / 2;
	drawShadowedText(gui::kWhite, gui::kBlack, kHeadingFont, kHeadingSize, headingX,
	                 kMargin / 2 - canvas.textHeight(heading) / 2, canvas, heading, false);

	regionalFlagImage.picture =
	    loadShownFlag(*game, regionIndex, mainWindow.scenarioFolder, regionalFlagImage.width, regionalFlagImage.height);
	const int flagX = headingX + headingWidth + 20, flagY = kMargin / 2 - kFlagHeight / 2;
	canvas.pen = gui::Pen{gui::kNavy};
	canvas.brush = gui::Brush{gui::kNavy};
	canvas.rectangle(flagX + 1, flagY + 1, flagX + 1 + kFlagWidth, flagY + 1 + kFlagHeight);
	if (!regionalFlagImage.picture.empty())
		canvas.draw(flagX, flagY, regionalFlagImage.picture);

	const int bottom = height - kMargin;
	auto gridY = [&](int i) { return int(height - kMargin - plotHeight * i / 10.0); };
	canvas.pen = gui::Pen{gui::kNavy};
	canvas.moveTo(kMargin, bottom);
	canvas.lineTo(kMargin, kMargin);
	canvas.moveTo(kMargin, bottom);
	canvas.lineTo(width - kMargin, bottom);
	canvas.lineTo(width - kMargin, kMargin);
	for (int i = 1; i <= 10; ++i) {
		canvas.moveTo(kMargin, gridY(i));
		canvas.lineTo(width - kMargin, gridY(i));
	}
	for (int i = 0; i <= 10; ++i) {
		const std::string text = std::to_string(i * 10) + "%";
		drawShadowedText(gui::kWhite, gui::kBlack, kHeadingFont, kHeadingSize, kMargin - 2 - canvas.textWidth(text),
		                 gridY(i) - canvas.textHeight(text) / 2, canvas, text, false);
	}

	for (int party = 0; party < game->getNumPlayers(); ++party)
		drawLine(canvas, party, game->getPlayer(party)->mainColour, height);
	drawLine(canvas, -1, gui::kWhite, height);
	graphImage.picture = picture;
}

// One party's line (party -1: the undecided), drawn in black with its colour one pixel up and left.
void TgraphsForm::drawLine(gui::Canvas& canvas, int party, gui::Colour colour, int height) {
	const int count = int(game->getPollHistory().size());
	const int plotWidth = canvas.width() - 2 * kMargin;
	const int plotHeight = height - 2 * kMargin;
	gui::Point previous{kMargin, height - kMargin};
	for (int k = 0; k < count; ++k) {
		const int share = plottedShare(k, party);
		const gui::Point point{graphPollX(k, count, plotWidth), int(height - kMargin - plotHeight * share / 100.0)};
		canvas.pen = gui::Pen{gui::kBlack, gui::PenStyle::Solid, 2};
		canvas.moveTo(previous.x, previous.y);
		canvas.lineTo(point.x, point.y);
		canvas.pen = gui::Pen{colour, gui::PenStyle::Solid, 2};
		canvas.moveTo(previous.x - 1, previous.y - 1);
		canvas.lineTo(point.x - 1, point.y - 1);
		previous = point;
	}
}

void TgraphsForm::refreshLegend() {
	const int parties = game ? game->getNumPlayers() : 0;
	upImage.showHint = legendOffset == 0;
	downImage.showHint = legendOffset + kLegendLines >= parties;
	for (int k = 0; k < kLegendLines; ++k) {
		gui::Placeholder& label = nameLabel(k);
		gui::Placeholder& shape = nameShape(k);
		const int party = legendOffset + k;
		label.showHint = shape.showHint = party >= parties;
		if (party >= parties) continue;
		const Player& player = *game->getPlayer(party);
		label.setCaption(player.getPresident().getLastName());
		shape.shape.brush.colour = player.mainColour;
	}
}

void TgraphsForm::upImageMouseUp() {
	legendOffset = std::max(0, legendOffset - kLegendLines);
	refreshLegend();
	redraw();
}

void TgraphsForm::downImageMouseUp() {
	legendOffset += kLegendLines;
	refreshLegend();
	redraw();
}

void TgraphsForm::continueImageClick() {
	doneImageClick();
}

void TgraphsForm::drawWindow() {
	drawSkinnedFrame(clientWidth(), false);
	drawShapes();
	drawImages();
	drawLabels();
}
