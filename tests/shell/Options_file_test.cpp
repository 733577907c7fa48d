/*
 * Checks how four game options travel between a GameOptions and a text file: written options must
 * read back unchanged, and a damaged or missing file must give usable values instead of an error.
 * Most tests work in a temporary folder of their own, while the last one inspects the program
 * folder and compares its scenario folders with those of the source tree.
 */
#include "shell/Options_file.h"

#include "tests/shell/Expect_options.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

TEST(OptionsFile, WrittenOptionsReadBackTheSameAndTheFileHasItsFiveLines) {
	TempDir dir;
	GameOptions written;
	written.sound = 0;
	written.hoverHelp = 1;
	written.fiveColourMap = 1;
	written.showChanges = 0;
	ASSERT_TRUE(writeOptionsFile(written, dir.file("options.kvx")));
	EXPECT_EQ(dir.read("options.kvx"), "// sound\r\n0\r\n1\r\n1\r\n0\r\n");
	expectOptions(readOptionsFile(dir.file("options.kvx")), 0, 1, 1, 0);
}

TEST(OptionsFile, DamagedFilesFallBackToTheDefaultsValueByValue) {
	TempDir dir;
	struct Case {
		const char* bytes;
		int sound, hoverHelp, fiveColour, showChanges;
	};
	// The defaults are 1, 1, 0, 0 and each value falls back alone. In the fourth row x is refused
	// and gives 1, while the 0 after it still counts; in the last, 7, -2 and 12abc are refused.
	// The comment line of the first row takes no value's place.
	const Case cases[] = {
	    {"// sound\n0\n0\n1\n1\n", 0, 0, 1, 1},
	    {"", 1, 1, 0, 0},
	    {"0\n", 0, 1, 0, 0},
	    {"x\n0\n", 1, 0, 0, 0},
	    {"7\n-2\n0\n12abc\n", 1, 1, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.bytes);
		expectOptions(readOptionsFile(dir.write("options.kvx", c.bytes)), c.sound, c.hoverHelp, c.fiveColour,
		              c.showChanges);
	}
	expectOptions(readOptionsFile(dir.file("missing.kvx")), 1, 1, 0, 0);
}

TEST(OptionsFile, AWriteIntoAMissingFolderFails) {
	TempDir dir;
	EXPECT_FALSE(writeOptionsFile(GameOptions{}, dir.file("no/such/folder/options.kvx")));
}

// The program folder carries the options the game starts with, and of scenarios only the shipped
// ones (the test scenario, which cannot be played, stays out).
TEST(OptionsFile, TheProgramFolderHoldsTheDefaultOptionsAndOnlyShippedScenarios) {
	namespace fs = std::filesystem;
	// A set makes the comparison independent of the order in which directory_iterator lists the
	// folders.
	const auto foldersIn = [](const fs::path& root) {
		std::set<std::string> names;
		for (const fs::directory_entry& entry : fs::directory_iterator(root))
			if (entry.is_directory()) names.insert(entry.path().filename().string());
		return names;
	};
	const std::string program = ZELK_PROGRAM_DIR;
	EXPECT_EQ(foldersIn(program + "/scenarios"), foldersIn(std::string(ZELK_SOURCE_DIR) + "/data/scenarios"));
	EXPECT_FALSE(fs::exists(program + "/graphics/scenario-specific/quellmark"));
	// A missing file would read as the defaults too.
	ASSERT_TRUE(std::filesystem::is_regular_file(program + "/options/options.kvx"));
	expectOptions(readOptionsFile(program + "/options/options.kvx"), 1, 1, 0, 0);
}

} // namespace
