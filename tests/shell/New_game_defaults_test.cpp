#include "shell/New_game_defaults.h"

#include "platform/core/File_error.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// A fault in the player's copy of a scenario is refused under the name of the copy that was read, and
// a file name that leads nowhere under that of the file that names it, at the line the file itself
// has, its comment and blank lines counted; the shipped files are intact.
TEST_F(ScenarioFolder, AFaultInThePlayersCopyNamesTheCopy) {
	writeScenario(2);
	const std::string shippedScenario = dir.read("scenarios/land/scenario.kvx");
	auto put = [](const std::string& relative, const std::string& text) {
		std::filesystem::create_directories(std::filesystem::path(playerDataPath(relative)).parent_path());
		std::ofstream(playerDataPath(relative), std::ios::binary) << text;
	};
	auto replaced = [](std::string text, const std::string& from, const std::string& to) {
		return text.replace(text.find(from), from.size(), to);
	};
	const std::string scenario = playerDataPath("scenarios/land/scenario.kvx");
	struct Case {
		const char* fault;
		std::string file; // relative to the scenario's folder
		std::string text;
		std::string named;
		int line; // from 0, -1 for none; the scenario's first line is a comment
		const char* why;
	} const cases[] = {
	    {"a party count past 16", "scenario.kvx", replaced(shippedScenario, "0\n2\n", "0\n17\n"), scenario, 13,
	     "the party count is not 0..16"},
	    {"a party count that is no number", "scenario.kvx", replaced(shippedScenario, "0\n2\n", "0\ntwo\n"), scenario,
	     13, "\"two\" is not a whole number"},
	    {"a party file cut off", "scenario.kvx", replaced(shippedScenario, "party1.txt\n", ""), scenario, -1,
	     "the file ends too early"},
	    {"a party file name that names no file", "scenario.kvx", replaced(shippedScenario, "party1.txt", "."),
	     scenario, 19, "the file name '.' names no file"},
	    {"a party file leading out", "scenario.kvx", replaced(shippedScenario, "party1.txt", "../../../party1.txt"),
	     scenario, 19, "leads out of the folder"},
	    {"a party file without candidates", "parties/party1.txt", "no candidates here\n",
	     playerDataPath("scenarios/land/parties/party1.txt"), -1, "no @candidates list"},
	    {"a party switched on by no number", "default_parties_on.kvx", "1\n\n// the second party\nyes\n",
	     playerDataPath("scenarios/land/default_parties_on.kvx"), 3, "\"yes\" is not a whole number"},
	};
	for (const Case& c : cases) {
		std::filesystem::remove_all(playerDataPath("scenarios"));
		put("scenarios/land/" + c.file, c.text);
		try {
			defaultNewGameChoices("land/");
			ADD_FAILURE() << c.fault << ": taken";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), c.named) << c.fault << ": " << error.what();
			EXPECT_EQ(error.line(), c.line) << c.fault << ": " << error.what();
			EXPECT_NE(error.reason().find(c.why), std::string::npos) << c.fault << ": " << error.what();
		}
	}
	EXPECT_EQ(dir.read("scenarios/land/scenario.kvx"), shippedScenario);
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
