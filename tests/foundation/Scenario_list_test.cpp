#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "foundation/Scenario_list.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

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
	// A folder named with a trailing "/" is one entry; names match without regard to case; an entry for
	// which no folder exists, even a file's name, stays in the list, where choosing it says so; a path
	// is no folder's name and is left out; the other folders follow in name order.
	EXPECT_EQ(list, (LineList{"Quellmark", "missing", "northshore", "notes.txt", "alpha", "Zeta"}));

	EXPECT_THROW(loadScenarioList(list, dir.file("nowhere/scenarios.txt")), FileError);
}

// The player's list adds to the shipped one and hides none of it: each listed folder is found in the
// player's copy or the shipped folder, the player's entries come first (the first is the default),
// each scenario once, then the folders on disk in either place that no list names.
TEST(ScenarioList, ThePlayersListAddsToTheShippedOne) {
	struct Case {
		const char* name;
		const char* playersList; // nullptr: the player has none
		LineList offered;
	} const cases[] = {
	    {"no list of the player's", nullptr, {"calvennia", "quellmark", "alpha", "newland", "zeta"}},
	    {"a new scenario and the shipped two",
	     "newland\r\ncalvennia\r\nquellmark\r\n",
	     {"newland", "calvennia", "quellmark", "alpha", "zeta"}},
	    {"an empty list", "// nothing of mine\r\n", {"calvennia", "quellmark", "alpha", "newland", "zeta"}},
	    {"the new one alone", "newland/\r\n", {"newland", "calvennia", "quellmark", "alpha", "zeta"}},
	    {"a shipped one first, named in another case",
	     "Quellmark\r\nCALVENNIA/\r\nquellmark\r\n",
	     {"Quellmark", "CALVENNIA", "alpha", "newland", "zeta"}},
	    {"a name that is no folder anywhere stays, a path does not", "gone\r\n../up\r\nzeta\r\n",
	     {"gone", "zeta", "calvennia", "quellmark", "alpha", "newland"}},
	};
	for (const Case& c : cases) {
		TempDir shipped;
		shipped.write("scenarios/scenarios.txt", "calvennia\r\nquellmark\r\n");
		for (const char* folder : {"scenarios/calvennia", "scenarios/quellmark", "scenarios/alpha"})
			std::filesystem::create_directories(shipped.file(folder));
		// The player's own scenario, a folder the player has beside it, and a copy of a shipped one.
		for (const char* folder : {"scenarios/newland", "scenarios/zeta", "scenarios/calvennia/parties"})
			std::filesystem::create_directories(playerDataPath(folder));
		if (c.playersList) {
			std::ofstream(playerDataPath("scenarios/scenarios.txt"), std::ios::binary) << c.playersList;
		} else {
			std::filesystem::remove(playerDataPath("scenarios/scenarios.txt"));
		}
		const CurrentFolder inShipped(shipped.path());
		LineList list;
		loadScenarioList(list, "scenarios/scenarios.txt");
		EXPECT_EQ(list, c.offered) << c.name;
	}
}

// A player's list that cannot be read hides nothing that is shipped: it is left out with one box
// naming it, and the shipped list and the folders on disk are offered. A pipe is not waited on and a
// device is not read to its end.
TEST(ScenarioList, APlayersListThatCannotBeReadIsLeftOutNamingIt) {
	namespace fs = std::filesystem;
	struct Case {
		const char* name;
		std::function<void(const std::string&)> make;
		const char* why;
		// A folder in the list's place is a folder of the scenarios' folder like any other.
		LineList alsoOffered = {};
	} const cases[] = {
	    {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "is a pipe, not a file"},
	    {"a folder", [](const std::string& at) { fs::create_directory(at); }, "is a folder, not a file",
	     {"scenarios.txt"}},
	    {"a dangling link", [](const std::string& at) { fs::create_symlink(at + ".gone", at); },
	     "No such file or directory"},
	    {"a link loop", [](const std::string& at) { fs::create_symlink(at, at); }, "Too many levels of symbolic links"},
	    {"a link to a device", [](const std::string& at) { fs::create_symlink("/dev/zero", at); },
	     "is a device, not a file"},
	};
	for (const Case& c : cases) {
		TempDir shipped;
		shipped.write("scenarios/scenarios.txt", "quellmark\r\ncalvennia\r\n");
		for (const char* folder : {"scenarios/calvennia", "scenarios/quellmark", "scenarios/alpha"})
			fs::create_directories(shipped.file(folder));
		fs::create_directories(playerDataPath("scenarios/newland"));
		const std::string mine = playerDataPath("scenarios/scenarios.txt");
		fs::remove_all(mine);
		c.make(mine);
		const CurrentFolder inShipped(shipped.path());
		ErrorBoxCapture boxes;
		LineList list;
		loadScenarioList(list, "scenarios/scenarios.txt");
		LineList offered = {"quellmark", "calvennia", "alpha", "newland"};
		offered.insert(offered.end(), c.alsoOffered.begin(), c.alsoOffered.end());
		EXPECT_EQ(list, offered) << c.name;
		ASSERT_EQ(boxes.count(), 1u) << c.name;
		EXPECT_EQ(boxes.boxes()[0].text.find("Your scenario list " + mine + " cannot be read ("), 0u)
		    << boxes.boxes()[0].text;
		EXPECT_NE(boxes.boxes()[0].text.find(c.why), std::string::npos) << boxes.boxes()[0].text;
		fs::remove_all(mine);
	}
}

// A save names its scenario's folder on a line of its own, as a folder directly under scenarios/: a
// folder whose name holds a line end, a backslash or a colon could be played but never saved, so it
// is left out, and all are named in one box, a few by name.
TEST(ScenarioList, AFolderNoSaveCanNameIsLeftOutNamingIt) {
	TempDir dir;
	dir.write("scenarios/scenarios.txt", "quellmark\r\nab:x\r\nquell:\r\n");
	for (const char* folder : {"scenarios/quellmark", "scenarios/two\nlines", "scenarios/carriage\rreturn",
	                           "scenarios/zeta", "scenarios/ab:x", "scenarios/quell:", "scenarios/q:x", "scenarios/C:",
	                           "scenarios/a\\b", "scenarios/quell-mark 2"})
		std::filesystem::create_directories(dir.file(folder));
	ErrorBoxCapture boxes;
	LineList list;
	loadScenarioList(list, dir.file("scenarios/scenarios.txt"));
	EXPECT_EQ(list, (LineList{"quellmark", "quell-mark 2", "zeta"}));
	ASSERT_EQ(boxes.count(), 1u);
	// In name order without regard to case: "\" and ":" come before the letters.
	EXPECT_EQ(boxes.boxes()[0].text, "A scenario folder whose name holds a line end, \"\\\" or \":\" cannot be named in "
	                                 "a saved game, so it is not offered: \"a\\b\", \"ab:x\", \"C:\", "
	                                 "\"carriage\\rreturn\", \"q:x\" and 2 more.");
	EXPECT_EQ(boxes.boxes()[0].title, "Scenario list");
}

TEST(ScenarioList, AFolderNameASaveCanCarry) {
	const std::pair<std::string, bool> cases[] = {
	    {"quellmark", true},   {"Quell Mark 2", true}, {".hidden", true},       {"...", true},
	    {"", false},           {".", false},           {"..", false},          {"a/b", false},
	    {"a\\b", false},       {"ab:x", false},        {"quell:", false},      {"C:", false},
	    {"two\nlines", false}, {"end\r", false},      {std::string("zeta\0x", 6), false},
	};
	for (const auto& [name, plain] : cases)
		EXPECT_EQ(isScenarioFolderName(name), plain) << name;
}

// A name is passed to the system up to its first NUL byte: a listed "zeta<NUL>x" would find the folder
// zeta and be offered under a name no file can be read by.
TEST(ScenarioList, ANameHoldingANulByteIsNoFolder) {
	TempDir dir;
	dir.write("scenarios/scenarios.txt", std::string("zeta\0x\r\nquellmark\r\n", 19));
	for (const char* folder : {"scenarios/quellmark", "scenarios/zeta"})
		std::filesystem::create_directories(dir.file(folder));
	LineList list;
	loadScenarioList(list, dir.file("scenarios/scenarios.txt"));
	EXPECT_EQ(list, (LineList{"quellmark", "zeta"}));
}
