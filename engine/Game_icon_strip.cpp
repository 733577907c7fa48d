/*
 * Keeps the party pictures in one wide bitmap and copies single cells out of it when something is
 * drawn. buildIconStrip loads the image files into cells grouped by type and then by party, and
 * drawPlayerGraphic finds them again through the same cellLeft and width table, so the two must
 * stay in step. Until a strip is built, picture requests draw nothing, while colour bars still
 * appear because they are painted from the party's colour.
 */
#include "engine/Game.h"

#include "campaign/Player.h"
#include "campaign/President.h"
#include "foundation/E_functions_data.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

namespace {

// The five cell types side by side, each sixteen cells wide: the leader's flag, the large and the
// small portrait, the party picture and the running mate's flag.
constexpr std::array<int, Game::kNumIconCellTypes> kCellWidths = {17, 75, 32, 101, 17};
constexpr std::array<int, Game::kNumIconCellTypes> kCellHeights = {25, 87, 32, 101, 25};
constexpr int kStripHeight = 101;

// Where each cell type's sixteen cells begin; the last entry is the strip's width.
constexpr std::array<int, Game::kNumIconCellTypes + 1> kSectionLefts = [] {
	// A running sum with sixteen cells a type: 0, then 16 * 17 = 272, then 272 + 16 * 75 = 1472,
	// and so on to a full width of 3872.
	std::array<int, Game::kNumIconCellTypes + 1> lefts{};
	for (size_t type = 0; type < kCellWidths.size(); ++type)
		lefts[type + 1] = lefts[type] + Game::kMaxPlayers * kCellWidths[type];
	return lefts;
}();

// There is no range check here, so callers must check both arguments first. Type 1, party 2 begins
// at 272 + 2 * 75 = 422.
constexpr int cellLeft(int cellType, int party) {
	return kSectionLefts[size_t(cellType)] + party * kCellWidths[size_t(cellType)];
}

constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;

} // namespace

// The old strip is dropped first and the new one stored only when complete, so a file error that
// leaves this method leaves no strip rather than a half-filled one.
void Game::buildIconStrip() {
	iconStrip.reset();
	auto strip = std::make_unique<ModelPicture>(kSectionLefts.back(), kStripHeight);
	for (int party = 0; party < getNumPlayers() && party < kMaxPlayers; ++party) {
		const Player& player = *players[size_t(party)];
		const President& leader = player.getPresident();
		strip->drawFile("graphics/map_icons/flag_president_" + player.colourName + ".bmp", cellLeft(0, party), 0);
		strip->drawFile(leader.getLargePortraitPath(), cellLeft(1, party), 0);
		try {
			strip->drawFile(leader.getSmallPortraitPath(), cellLeft(2, party), 0);
		} catch (const FileError&) {
			// A small portrait is not required: its cell stays blank.
		}
		strip->drawFile(leader.getPartyImagePath(), cellLeft(3, party), 0);
		strip->drawFile("graphics/map_icons/flag_veep_" + player.colourName + ".bmp", cellLeft(4, party), 0);
	}
	iconStrip = std::move(strip);
}

int Game::getIconCellWidth(int cellType) const {
	return cellType >= 0 && cellType < kNumIconCellTypes ? kCellWidths[size_t(cellType)] : 0;
}

int Game::getIconCellHeight(int cellType) const {
	return cellType >= 0 && cellType < kNumIconCellTypes ? kCellHeights[size_t(cellType)] : 0;
}

void Game::drawPlayerGraphic(int cellType, int party, gui::Bitmap& target, int x, int y, bool transparent,
                             bool colourBars, bool small) const {
	// A party outside the list would read another party's cell, or another kind of cell.
	if (cellType < 0 || cellType >= kNumIconCellTypes || party < 0 || party >= getNumPlayers() ||
	    party >= kMaxPlayers) {
		showErrorBox("error in Game::drawPlayerGraphic", "error");
		return;
	}
	int w = kCellWidths[size_t(cellType)];
	int h = kCellHeights[size_t(cellType)];
	// The small flag is 13 by 20 instead of 17 by 25. The same size is used for the source area,
	// so the flag is cut at the right and bottom, not shrunk.
	if (cellType == 0 && small) {
		w = w * 4 / 5;
		h = h * 4 / 5;
	}
	if (colourBars) {
		const std::uint32_t main = players[size_t(party)]->mainColour;
		const std::uint32_t dark = scaleColour(main, false, 25);
		const std::uint32_t darker = scaleColour(main, false, 100);
		drawModelRectangle(target, x, y + 1, x + w / 3, y + h / 2 + 1, dark, darker);
		drawModelRectangle(target, x + 2 * w / 3, y + 1, x + w, y + h / 2 + 1, dark, darker);
		// The middle band overlaps both neighbours by a pixel, so it is drawn after them: at width
		// 17 they span 0 to 5 and 11 to 17, and it spans 4 to 12.
		drawModelRectangle(target, x + w / 3 - 1, y, x + 2 * w / 3 + 1, y + h / 2, main, darker);
		drawModelRectangle(target, x + w, y + 1, x + w + 1, y + h - 3, kGrey, kGrey);
		drawModelRectangle(target, x + w + 1, y + 1, x + w + 2, y + h - 3, kWhite, kWhite);
		return;
	}
	if (!iconStrip) return;
	iconStrip->copyTo(target, x, y, PictureArea{cellLeft(cellType, party), 0, w, h}, transparent ? &kWhite : nullptr);
}

void Game::drawPlayerGraphicSimple(int cellType, int party, gui::Bitmap& target, int x, int y,
                                   bool transparent) const {
	drawPlayerGraphic(cellType, party, target, x, y, transparent, false, false);
}
