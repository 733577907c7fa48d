#include "shell/New_game_defaults.h"

#include "platform/core/File_error.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A scenario folder "scenarios/land/" in a fresh folder that is the current one while it lives.
class ScenarioFolder : public ::testing::Test {
protected:
	void SetUp() override {
		previous = std::filesystem::current_path();
		std::filesystem::current_path(dir.path());
	}
	void TearDown() override { std::filesystem::current_path(previous); }

	// The header of three texts and nine numbers, then the party names, pictures and files.
	void writeScenario(int parties, const std::string& extra = "") {
		std::string text = "// a test land\nTitle\nBlurb\nThird\n";
		for (int i = 0; i < 9; ++i)
			text += "0\n";
		text += std::to_string(parties) + "\n";
		for (const char* kind : {"Party ", "picture", "party"})
			for (int p = 0; p < parties; ++p)
				text += kind + std::to_string(p) + (std::string(kind) == "party" ? ".txt\n" : "\n");
		dir.write("scenarios/land/scenario.kvx", text + extra);
		for (int p = 0; p < parties; ++p)
			dir.write("scenarios/land/parties/party" + std::to_string(p) + ".txt",
			          "@candidates\ncandidate" + std::to_string(p) + "a.txt\ncandidate" + std::to_string(p) +
			              "b.txt\n@end\n");
	}

	TempDir dir;

private:
	std::filesystem::path previous;
};

} // namespace

// Every party the scenario switches on plays, the first by a human, each with its first candidate;
// without a file of defaults the first two parties play.
TEST_F(ScenarioFolder, DefaultChoicesFollowTheScenariosSwitchedOnParties) {
	struct Case {
		const char* partiesOn;
		LineList slotTypes;
	};
	const Case cases[] = {
	    {"1\n0\n1\n1\n1\n", {"human", "off", "computer", "computer", "computer"}},
	    {"0\n1\n", {"off", "computer", "off", "off", "off"}},
	    {nullptr, {"human", "computer", "off", "off", "off"}},
	};
	writeScenario(5);
	for (const Case& c : cases) {
		std::filesystem::remove("scenarios/land/default_parties_on.kvx");
		if (c.partiesOn) dir.write("scenarios/land/default_parties_on.kvx", c.partiesOn);
		const NewGameChoices choices = defaultNewGameChoices("land");
		EXPECT_EQ(choices.folder, "land/");
		EXPECT_EQ(choices.slotTypes, c.slotTypes);
		EXPECT_EQ(choices.partyFiles, (LineList{"party0.txt", "party1.txt", "party2.txt", "party3.txt", "party4.txt"}));
		EXPECT_EQ(choices.candidateFiles,
		          (LineList{"candidate0a.txt", "candidate1a.txt", "candidate2a.txt", "candidate3a.txt", "candidate4a.txt"}));
		EXPECT_EQ(choices.regionalism, 0);
	}
}

// A scenario the defaults cannot be read from is refused with the file that is at fault.
TEST_F(ScenarioFolder, ADamagedScenarioNamesItsFile) {
	writeScenario(2);
	dir.write("scenarios/land/parties/party1.txt", "no candidates here\n");
	try {
		defaultNewGameChoices("land/");
		FAIL() << "a party file without candidates was taken";
	} catch (const FileError& error) {
		EXPECT_NE(std::string(error.what()).find("party1.txt"), std::string::npos) << error.what();
	}
	dir.write("scenarios/land/scenario.kvx", "Title\nBlurb\n");
	EXPECT_THROW(defaultNewGameChoices("land/"), FileError);
	EXPECT_THROW(defaultNewGameChoices("nowhere/"), FileError);
}

// The background pictures come from the folder the scenario names, when that folder has them.
TEST_F(ScenarioFolder, TheBackgroundFolderIsTheScenariosOwnWhenItHasItsPictures) {
	const std::string stock = "graphics/scenario-specific/united-kingdom-2005/";
	writeScenario(2, "@background_graphics_folder\n  land-2040  \n");
	EXPECT_EQ(backgroundGraphicsFolderOf("land"), stock);
	dir.write("graphics/scenario-specific/land-2040/ads.bmp", "BM");
	EXPECT_EQ(backgroundGraphicsFolderOf("land/"), "graphics/scenario-specific/land-2040/");
	writeScenario(2);
	EXPECT_EQ(backgroundGraphicsFolderOf("land/"), stock);
	EXPECT_EQ(backgroundGraphicsFolderOf("nowhere/"), stock);
}

// A scenario cannot make the game take its background pictures from outside the scenario pictures,
// even from a folder that holds an ads.bmp.
TEST_F(ScenarioFolder, TheBackgroundFolderNeverLeadsOutOfTheScenarioPictures) {
	const std::string stock = "graphics/scenario-specific/united-kingdom-2005/";
	dir.write("graphics/ads.bmp", "BM");
	dir.write("graphics/scenario-specific/ads.bmp", "BM");
	dir.write("elsewhere/ads.bmp", "BM");
	for (const std::string& named : std::vector<std::string>{"", ".", "..", "../../elsewhere", "land-2040/../..", dir.path() + "/elsewhere"}) {
		writeScenario(2, "@background_graphics_folder\n" + named + "\n");
		EXPECT_EQ(backgroundGraphicsFolderOf("land/"), stock) << named;
	}
}
