// The party icon strip of a game built from the shipped main scenario, with the window layer's
// pixels: each party's pictures in their cells, the copies the windows ask for (plain, without
// white, cut small, as a flag of colour bars), the faults, the strip rebuilt for a loaded game,
// and the main window's portrait taken from it.

#include "campaign/Player.h"
#include "campaign/President.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Country.h"
#include "foundation/E_functions_data.h"
#include "engine/New_game.h"
#include "foundation/State.h"
#include "platform/Graphics.h"
#include "platform/core/Error_box.h"
#include "shell/New_game_defaults.h"
#include "tests/mainwindow/Main_window_fixture.h"
#include "tests/support/Program_scenarios.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

using gui::Bitmap;
using gui::Colour;

namespace {

constexpr Colour kSentinel = 0x123456;
constexpr int kSectionLefts[Game::kNumIconCellTypes] = {0, 272, 1472, 1984, 3600};

class IconStrip : public ::testing::Test {
protected:
	void SetUp() override {
		previousFolder = std::filesystem::current_path();
		std::filesystem::current_path(ZELK_PROGRAM_DIR);
	}
	void TearDown() override { std::filesystem::current_path(previousFolder); }

	ModelPicturesDrawn drawn;

	static std::unique_ptr<Game> buildMainScenario() {
		ErrorBoxCapture boxes;
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(defaultNewGameChoices("calvennia/"));
		EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.boxes()[0].text : "");
		return game;
	}

	// The picture files of a party's five cells, in cell-type order.
	static std::vector<std::string> cellFiles(const Player& party) {
		const President& leader = party.getPresident();
		return {"graphics/map_icons/flag_president_" + party.colourName + ".bmp", leader.getLargePortraitPath(),
		        leader.getSmallPortraitPath(), leader.getPartyImagePath(),
		        "graphics/map_icons/flag_veep_" + party.colourName + ".bmp"};
	}

	std::filesystem::path previousFolder;
};

// The strip's pixels at the cell of a party equal the picture, over the part both cover.
void expectCellHolds(const Bitmap& strip, int left, int width, int height, const Bitmap& picture,
                     const std::string& what) {
	int wrong = 0;
	for (int y = 0; y < std::min(height, picture.height()); ++y)
		for (int x = 0; x < std::min(width, picture.width()); ++x) wrong += strip.pixel(left + x, y) != picture.pixel(x, y);
	EXPECT_EQ(wrong, 0) << what;
}

} // namespace

// Five sections of sixteen cells side by side; each party's pictures stand in its cell of each
// section, and the cells of parties the game does not have stay white.
TEST_F(IconStrip, EachPartysPicturesStandInItsCells) {
	const std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	ASSERT_NE(game->getIconStrip(), nullptr);
	const Bitmap* strip = game->getIconStrip()->bitmap();
	ASSERT_NE(strip, nullptr);
	EXPECT_EQ(strip->width(), 3872);
	EXPECT_EQ(strip->height(), 101);
	const int parties = game->getNumPlayers();
	ASSERT_GE(parties, 2);
	ASSERT_LT(parties, Game::kMaxPlayers);
	for (int party = 0; party < parties; ++party) {
		const std::vector<std::string> files = cellFiles(*game->getPlayer(party));
		for (int type = 0; type < Game::kNumIconCellTypes; ++type) {
			const int width = game->getIconCellWidth(type);
			expectCellHolds(*strip, kSectionLefts[type] + party * width, width, game->getIconCellHeight(type),
			                Bitmap::fromFile(files[size_t(type)]),
			                "party " + std::to_string(party) + ", cell type " + std::to_string(type));
		}
	}
	// The last cell of the party pictures lies past the last party.
	EXPECT_EQ(strip->pixel(kSectionLefts[3] + 15 * 101 + 50, 50), gui::kWhite);
}

// Copies out of the strip: a plain copy is the cell; a transparent one leaves out its white; the
// small leader flag is the top-left 13 by 20 of the cell, cut, not scaled.
TEST_F(IconStrip, CellsAreCopiedPlainTransparentAndSmall) {
	const std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	const Bitmap& strip = *game->getIconStrip()->bitmap();
	const int party = 1;

	// The leader's flag, white around the flag itself.
	const int type = 0, w = 17, h = 25, left = party * w;
	Bitmap plain(30, 40, kSentinel);
	game->drawPlayerGraphicSimple(type, party, plain, 4, 5, false);
	Bitmap transparent(30, 40, kSentinel);
	game->drawPlayerGraphicSimple(type, party, transparent, 4, 5, true);
	int whites = 0, wrongPlain = 0, wrongTransparent = 0;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x) {
			const Colour cell = strip.pixel(left + x, y);
			whites += cell == gui::kWhite;
			wrongPlain += plain.pixel(4 + x, 5 + y) != cell;
			wrongTransparent += transparent.pixel(4 + x, 5 + y) != (cell == gui::kWhite ? kSentinel : cell);
		}
	EXPECT_GT(whites, 0) << "the flag should have some white to leave out";
	EXPECT_LT(whites, w * h);
	EXPECT_EQ(wrongPlain, 0);
	EXPECT_EQ(wrongTransparent, 0);
	EXPECT_EQ(plain.pixel(3, 5), kSentinel);
	EXPECT_EQ(plain.pixel(4 + w, 5), kSentinel);
	EXPECT_EQ(plain.pixel(4, 5 + h), kSentinel);

	// Party 2's small flag: x 34..46, y 0..19 of the strip.
	Bitmap small(20, 30, kSentinel);
	game->drawPlayerGraphic(0, 2, small, 0, 0, false, false, true);
	int wrongSmall = 0;
	for (int y = 0; y < 20; ++y)
		for (int x = 0; x < 13; ++x) wrongSmall += small.pixel(x, y) != strip.pixel(34 + x, y);
	EXPECT_EQ(wrongSmall, 0);
	EXPECT_EQ(small.pixel(13, 0), kSentinel);
	EXPECT_EQ(small.pixel(0, 20), kSentinel);
}

// With colour bars a flag of the party's colours is drawn in place of the picture: two side bars
// in a darker shade, a middle bar in the main colour over them, each outlined much darker, then a
// grey and a white line to the right.
TEST_F(IconStrip, ColourBarsDrawAFlagOfThePartysColours) {
	const std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	const Colour main = game->getPlayer(0)->mainColour;
	const Colour dark = scaleColour(main, false, 25);
	const Colour darker = scaleColour(main, false, 100);
	ASSERT_NE(dark, darker);
	struct Expected {
		int x, y;
		Colour colour;
	};
	// The full flag at (0, 0), cell 17 by 25.
	Bitmap full(30, 30, kSentinel);
	game->drawPlayerGraphic(0, 0, full, 0, 0, true, true, false);
	const Expected fullPixels[] = {
	    {0, 1, darker},     {2, 5, dark},       {2, 12, darker},   {2, 13, kSentinel}, {0, 0, kSentinel},
	    {8, 0, darker},     {8, 5, main},       {8, 11, darker},   {8, 12, kSentinel}, {4, 5, darker},
	    {11, 5, darker},    {14, 5, dark},      {16, 5, darker},   {17, 1, 0x808080},  {17, 21, 0x808080},
	    {17, 22, kSentinel}, {17, 0, kSentinel}, {18, 5, gui::kWhite}, {19, 5, kSentinel}};
	for (const Expected& e : fullPixels)
		EXPECT_EQ(full.pixel(e.x, e.y), e.colour) << "full flag at " << e.x << ", " << e.y;
	// The small flag at (5, 3), 13 by 20: the grey line at x 13 from y 1 to 16.
	Bitmap small(30, 30, kSentinel);
	game->drawPlayerGraphic(0, 0, small, 5, 3, true, true, true);
	const Expected smallPixels[] = {{5 + 13, 3 + 1, 0x808080}, {5 + 13, 3 + 16, 0x808080},
	                                {5 + 13, 3 + 17, kSentinel}, {5 + 14, 3 + 5, gui::kWhite},
	                                {5 + 15, 3 + 5, kSentinel},  {5 + 6, 3 + 5, main}};
	for (const Expected& e : smallPixels)
		EXPECT_EQ(small.pixel(e.x, e.y), e.colour) << "small flag at " << e.x << ", " << e.y;
}

// A cell type outside 0..4, or a party the game does not have, is reported and draws nothing.
TEST_F(IconStrip, ABadCellOrPartyIsReportedAndDrawsNothing) {
	const std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	const int parties = game->getNumPlayers();
	const std::pair<int, int> bad[] = {{5, 0}, {-1, 0}, {1, parties}, {1, -1}, {0, Game::kMaxPlayers}};
	for (const auto& [type, party] : bad) {
		ErrorBoxCapture boxes;
		Bitmap target(120, 120, kSentinel);
		game->drawPlayerGraphic(type, party, target, 0, 0, false, party == -1, false);
		ASSERT_EQ(boxes.count(), 1u) << type << ", " << party;
		EXPECT_EQ(boxes.boxes()[0].text, "error in Game::drawPlayerGraphic");
		EXPECT_EQ(boxes.boxes()[0].title, "error");
		int changed = 0;
		for (int y = 0; y < 120; ++y)
			for (int x = 0; x < 120; ++x) changed += target.pixel(x, y) != kSentinel;
		EXPECT_EQ(changed, 0) << type << ", " << party;
	}
}

// A missing small portrait leaves its cell blank and the game is built; a missing leader flag ends
// the building with a message naming the picture.
TEST_F(IconStrip, OnlyTheSmallPortraitMayBeMissing) {
	TempDir copy;
	namespace fs = std::filesystem;
	copyProgramScenarios(copy.file("scenarios"));
	fs::create_directories(copy.file("graphics"));
	fs::copy(fs::path(ZELK_PROGRAM_DIR) / "graphics" / "map_icons", copy.file("graphics/map_icons"));
	fs::current_path(copy.path());
	std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	const Player& first = *game->getPlayer(0);
	fs::remove(first.getPresident().getSmallPortraitPath());
	const std::string flag = "flag_president_" + first.colourName + ".bmp";
	game = buildMainScenario();
	ASSERT_TRUE(game);
	const Bitmap& strip = *game->getIconStrip()->bitmap();
	int blank = 0;
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 32; ++x) blank += strip.pixel(kSectionLefts[2] + x, y) == gui::kWhite;
	EXPECT_EQ(blank, 32 * 32);

	fs::remove(copy.file("graphics/map_icons/" + flag));
	ErrorBoxCapture boxes;
	EXPECT_EQ(NewGameInitializer::buildGame(defaultNewGameChoices("calvennia/")), nullptr);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_NE(boxes.boxes()[0].text.find(flag), std::string::npos) << boxes.boxes()[0].text;
}

// The strip is not saved: a loaded game builds it again from the same pictures.
TEST_F(IconStrip, ALoadedGameBuildsItsStripAgain) {
	const std::unique_ptr<Game> game = buildMainScenario();
	ASSERT_TRUE(game);
	TempDir dir;
	SaveGameHeader header;
	header.scenarioFolder = "calvennia/";
	ASSERT_TRUE(writeSaveGame(dir.file("strip.sav"), header, *game));
	const LoadedSaveGame loaded = readSaveGame(dir.file("strip.sav"));
	ASSERT_TRUE(loaded.game) << loaded.detail;
	ASSERT_NE(loaded.game->getIconStrip(), nullptr);
	const Bitmap& before = *game->getIconStrip()->bitmap();
	const Bitmap& after = *loaded.game->getIconStrip()->bitmap();
	ASSERT_EQ(after.width(), before.width());
	int different = 0;
	for (int y = 0; y < before.height(); ++y)
		for (int x = 0; x < before.width(); ++x) different += after.pixel(x, y) != before.pixel(x, y);
	EXPECT_EQ(different, 0);
}

using MainWindowIcons = MainWindow;

// The main window's portrait is the current party's large portrait cell, and the leaders stand on
// the map as flags in their parties' colours.
TEST_F(MainWindowIcons, ThePortraitAndTheMapFlagsComeFromTheStrip) {
	startGame(twoHumans());
	const Game& game = *form->getGame();
	const Player& current = *game.getCurrentPlayer();
	const Bitmap& portrait = form->portraitImage.picture;
	ASSERT_EQ(portrait.width(), 75);
	ASSERT_EQ(portrait.height(), 87);
	expectCellHolds(portrait, 0, 75, 87, Bitmap::fromFile(current.getPresident().getLargePortraitPath()),
	                "the portrait");

	// The flag drawn last in the current leader's region (the leaders there are drawn from the last
	// party to the first): its middle bar in the party's main colour near the region's first anchor.
	const int region = current.getPresident().getCurrentRegion();
	ASSERT_TRUE(game.isValidRegion(region));
	int k = 0, top = -1;
	for (int party = game.getNumPlayers() - 1; party >= 0; --party)
		if (game.getPlayer(party)->getPresident().getCurrentRegion() == region) {
			++k;
			top = party;
		}
	const State& place = game.getCountry().getRegion(region);
	const int left = form->mapImage.left + place.getMapX(0) - 2 * k - 12;
	const int flagTop = form->mapImage.top + place.getMapY(0) - 25 + 4 * k;
	const Colour main = game.getPlayer(top)->mainColour;
	EXPECT_EQ(form->backBuffer().pixel(left + 8, flagTop + 2), main);
	EXPECT_EQ(form->backBuffer().pixel(left + 8, flagTop), scaleColour(main, false, 100));
}
