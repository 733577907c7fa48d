#include "platform/core/File_error.h"
#include "shell/Scenario_list.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ScenarioList, FileEntriesFirstThenTheOtherFoldersOnDisk) {
	TempDir dir;
	dir.write("scenarios/scenarios.txt", "// the default scenario first\r\n"
	                                     "  Quellmark/  \r\n"
	                                     "\r\n"
	                                     "missing\r\n"
	                                     "northshore\r\n"
	                                     "../elsewhere\r\n"
	                                     "notes.txt\r\n");
	for (const char* folder : {"scenarios/Quellmark", "scenarios/NorthShore", "scenarios/Zeta", "scenarios/alpha",
	                           "elsewhere"})
		std::filesystem::create_directories(dir.file(folder));
	dir.write("scenarios/notes.txt", "not a scenario");

	LineList list = {"left over from before"};
	loadScenarioList(list, dir.file("scenarios/scenarios.txt"));
	// A folder named with a trailing "/" is one entry; names match without regard to case; entries
	// that are not folders beside the list are left out; the rest follow in name order.
	EXPECT_EQ(list, (LineList{"Quellmark", "northshore", "alpha", "Zeta"}));

	EXPECT_THROW(loadScenarioList(list, dir.file("nowhere/scenarios.txt")), FileError);
}
