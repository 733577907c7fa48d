// Flags come from the scenario folder by the file names the country and its regions keep.

#include "platform/core/File_error.h"
#include "shell/Main_graphics.h"
#include "tests/engine/Test_game.h"
#include "tests/support/Temp_dir.h"

#include <filesystem>

using namespace gui;

namespace {

constexpr Colour kGreen = 0x00FF00;

// A scenario whose regions name their flags on the second line of their blocks and whose flag name
// is the national flag's file; its folder holds the national flag and the flags of regions 0 and 1
// only, each a picture of its own size and colour. The test works in the folder above it.
struct FlagImage : test_game::GameFixture {
	TempDir dir;
	std::filesystem::path previousFolder = std::filesystem::current_path();

	void SetUp() override {
		for (int region = 0; region < test_game::kRegions; ++region)
			setup.regionVariablesLines[region * State::kBlockLines + 1] = "flags/flag" + std::to_string(region) + ".bmp";
		setup.flagName = "Testland Banner";
		std::filesystem::create_directories(dir.file("scenarios/Testland/flags"));
		saveFlag("Testland Banner", 40, 30, kRed);
		saveFlag("flags/flag0.bmp", 20, 10, kGreen);
		saveFlag("flags/flag1.bmp", 21, 11, kBlue);
		std::filesystem::current_path(dir.path());
	}
	void TearDown() override { std::filesystem::current_path(previousFolder); }

	void saveFlag(const std::string& name, int width, int height, Colour colour) {
		ASSERT_TRUE(Bitmap(width, height, colour).saveToFile(dir.file("scenarios/Testland/" + name)));
	}
};

} // namespace

TEST_F(FlagImage, RegionsAndTheNationGetTheirOwnFlags) {
	const auto game = build();
	struct Case {
		int region;
		int width, height;
		Colour colour;
	};
	const Case cases[] = {
	    {0, 20, 10, kGreen},
	    {1, 21, 11, kBlue},
	    {test_game::kRegions, 40, 30, kRed}, // the region count stands for the whole country
	};
	for (const Case& c : cases) {
		Bitmap flag(5, 5, kWhite);
		MainGraphics::loadFlagImage(flag, c.region, *game, "Testland/");
		EXPECT_EQ(flag.width(), c.width) << c.region;
		EXPECT_EQ(flag.height(), c.height) << c.region;
		EXPECT_EQ(flag.pixel(c.width - 1, c.height - 1), c.colour) << c.region;
	}
	EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(FlagImage, MissingFlagRaisesTheFileErrorAndKeepsTheImage) {
	const auto game = build();
	Bitmap flag(5, 5, kYellow);
	try {
		MainGraphics::loadFlagImage(flag, 2, *game, "Testland/");
		FAIL() << "no error for the missing flag";
	} catch (const FileError& error) {
		EXPECT_NE(std::string(error.what()).find("flags/flag2.bmp"), std::string::npos)
		    << error.what();
	}
	EXPECT_EQ(flag.width(), 5);
	EXPECT_EQ(flag.pixel(0, 0), kYellow);
}

TEST_F(FlagImage, IndexOutsideTheCountryIsReportedAndFallsBackToTheFirstRegion) {
	const auto game = build();
	boxes.clear();
	Bitmap flag;
	MainGraphics::loadFlagImage(flag, -1, *game, "Testland/");
	EXPECT_EQ(flag.pixel(0, 0), kGreen);
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].title, "error in Country::getRegion");
}
