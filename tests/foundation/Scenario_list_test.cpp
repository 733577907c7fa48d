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
#include <string_view>
#include <tuple>
#include <vector>

#include <sys/stat.h>

namespace {
// How the box about a list's entries no save can name begins, before it names them.
const std::string kUnnamedEntries =
    "An entry of the scenario list that is not a folder's plain name (a path, \".\", \"..\", or a name holding "
    "\"\\\" or \":\") cannot be named in a saved game, so it is not offered: ";
} // namespace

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

	ErrorBoxCapture boxes;
	LineList list = {"left over from before"};
	loadScenarioList(list, dir.file("scenarios/scenarios.txt"));
	// A folder named with a trailing "/" is one entry; names match without regard to case; an entry for
	// which no folder exists, even a file's name, stays in the list, where choosing it says so; a path
	// is no folder's name and is left out, naming its line; the other folders follow in name order.
	EXPECT_EQ(list, (LineList{"Quellmark", "missing", "northshore", "notes.txt", "alpha", "Zeta"}));
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, kUnnamedEntries + "\"../elsewhere\" (line 6 of " +
	                                     dir.file("scenarios/scenarios.txt") + ").");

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
		ErrorBoxCapture boxes;
		LineList list;
		loadScenarioList(list, "scenarios/scenarios.txt");
		EXPECT_EQ(list, c.offered) << c.name;
		// Only the path is told of, in the player's list.
		const bool path = std::string_view(c.name).starts_with("a name that is no folder");
		ASSERT_EQ(boxes.count(), path ? 1u : 0u) << c.name;
		if (path) {
			EXPECT_EQ(boxes.boxes()[0].text,
			          kUnnamedEntries + "\"../up\" (line 2 of " + playerDataPath("scenarios/scenarios.txt") + ").");
		}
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
	// The list's own entries of such names are told of first, as entries.
	ASSERT_EQ(boxes.count(), 2u);
	EXPECT_EQ(boxes.boxes()[0].text, kUnnamedEntries + "\"ab:x\" (line 2 of " + dir.file("scenarios/scenarios.txt") +
	                                     "), \"quell:\" (line 3 of " + dir.file("scenarios/scenarios.txt") + ").");
	// In name order without regard to case: "\" and ":" come before the letters.
	EXPECT_EQ(boxes.boxes()[1].text, "A scenario folder whose name holds a line end, \"\\\" or \":\" cannot be named in "
	                                 "a saved game, so it is not offered: \"a\\b\", \"ab:x\", \"C:\", "
	                                 "\"carriage\\rreturn\", \"q:x\" and 2 more.");
	EXPECT_EQ(boxes.boxes()[1].title, "Scenario list");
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
	ErrorBoxCapture boxes;
	LineList list;
	loadScenarioList(list, dir.file("scenarios/scenarios.txt"));
	EXPECT_EQ(list, (LineList{"quellmark", "zeta"}));
	// The byte is shown, so the message says all of the entry.
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text,
	          kUnnamedEntries + "\"zeta\\0x\" (line 1 of " + dir.file("scenarios/scenarios.txt") + ").");
}

// An entry of a list that no save could name is left out like such a folder, and the player is told
// where each stands: in which copy of the list, on which line, its name shown short and whole of its
// bytes. The list and the folders are otherwise offered as ever.
TEST(ScenarioList, AnEntryNoSaveCanNameIsLeftOutNamingItsLine) {
	const std::string longName(100, 'x');
	struct Case {
		const char* name;
		std::string playersList;
		std::string shippedList;
		LineList offered;
		// The entries the box names, each with its line and its copy ("mine" or "shipped").
		std::vector<std::tuple<std::string, int, std::string>> told;
		size_t more = 0;
	} const cases[] = {
	    {"plain names only", "zeta\r\n", "quellmark/\r\n// ../not/an/entry\r\n", {"zeta", "quellmark"}, {}},
	    {"a path up and out", "", "quellmark\r\n  ../elsewhere/  \r\n", {"quellmark", "zeta"}, {{"../elsewhere", 2, "shipped"}}},
	    {"a path down", "", "a/b\r\nquellmark\r\n", {"quellmark", "zeta"}, {{"a/b", 1, "shipped"}}},
	    {"a backslash and a drive", "", "\r\nq\\x\r\nC:\r\nquellmark\r\n", {"quellmark", "zeta"},
	     {{"q\\x", 2, "shipped"}, {"C:", 3, "shipped"}}},
	    {"the folder itself and the one above", "", ".\r\n../\r\nquellmark\r\n", {"quellmark", "zeta"},
	     {{".", 1, "shipped"}, {"..", 2, "shipped"}}},
	    {"a second trailing slash", "", "quellmark//\r\n", {"quellmark", "zeta"}, {{"quellmark/", 1, "shipped"}}},
	    {"a long entry is cut", "", longName + "/x\r\n", {"quellmark", "zeta"},
	     {{std::string(64, 'x') + "...", 1, "shipped"}}},
	    {"in both copies, the player's first", "zeta\r\n../mine\r\n", "b:\r\nquellmark\r\n", {"zeta", "quellmark"},
	     {{"../mine", 2, "mine"}, {"b:", 1, "shipped"}}},
	    {"a few named, the rest counted", "", "/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n/7\r\nquellmark\r\n",
	     {"quellmark", "zeta"},
	     {{"/1", 1, "shipped"}, {"/2", 2, "shipped"}, {"/3", 3, "shipped"}, {"/4", 4, "shipped"}, {"/5", 5, "shipped"}},
	     2},
	};
	for (const Case& c : cases) {
		TempDir shipped;
		shipped.write("scenarios/scenarios.txt", c.shippedList);
		std::filesystem::create_directories(shipped.file("scenarios/quellmark"));
		std::filesystem::create_directories(playerDataPath("scenarios/zeta"));
		const std::string mine = playerDataPath("scenarios/scenarios.txt");
		std::filesystem::remove(mine);
		if (!c.playersList.empty()) std::ofstream(mine, std::ios::binary) << c.playersList;
		const CurrentFolder inShipped(shipped.path());
		ErrorBoxCapture boxes;
		LineList list;
		loadScenarioList(list, "scenarios/scenarios.txt");
		EXPECT_EQ(list, c.offered) << c.name;
		std::filesystem::remove(mine);
		if (c.told.empty()) {
			EXPECT_EQ(boxes.count(), 0u) << c.name;
			continue;
		}
		std::string expected = kUnnamedEntries;
		for (size_t i = 0; i < c.told.size(); ++i) {
			const auto& [entry, line, copy] = c.told[i];
			expected += (i ? ", \"" : "\"") + entry + "\" (line " + std::to_string(line) + " of " +
			            (copy == "mine" ? mine : shipped.file("scenarios/scenarios.txt")) + ")";
		}
		if (c.more) expected += " and " + std::to_string(c.more) + " more";
		ASSERT_EQ(boxes.count(), 1u) << c.name;
		EXPECT_EQ(boxes.boxes()[0].text, expected + ".") << c.name;
		EXPECT_EQ(boxes.boxes()[0].title, "Scenario list") << c.name;
	}
}
