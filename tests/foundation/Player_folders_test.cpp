#include "foundation/Line_list.h"
#include "engine/New_game.h"
#include "platform/core/File_error.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_file.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

void put(const std::string& path, const std::string& bytes) {
	fs::create_directories(fs::path(path).parent_path());
	std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below root, as paths relative to it.
std::set<std::string> filesBelow(const std::string& root) {
	std::set<std::string> files;
	if (!fs::exists(root)) return files;
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
		if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
	return files;
}

} // namespace

TEST(PlayerFolders, ReadingTakesThePlayersCopyFirstAndTheShippedFileOtherwise) {
	TempDir shipped;
	shipped.write("scenarios/calvennia/parties/lantern.txt", "shipped\r\n");
	shipped.write("scenarios/calvennia/scenario.kvx", "header\r\n");
	shipped.write("options/options.kvx", "// sound\r\n1\r\n");
	put(playerDataPath("Scenarios/Calvennia/PARTIES/Lantern.txt"), "mine\r\n");
	const CurrentFolder inShipped(shipped.path());

	// The player's copy whatever the case, the name as Windows writes it included.
	EXPECT_EQ(loadTextFile("scenarios\\calvennia\\parties\\lantern.txt"), LineList{"mine"});
	EXPECT_EQ(loadTextFile("scenarios/calvennia/scenario.kvx"), LineList{"header"});
	EXPECT_TRUE(fileExists("scenarios/calvennia/parties/LANTERN.txt"));
	EXPECT_FALSE(fileExists("scenarios/calvennia/parties/torch.txt"));

	EXPECT_EQ(loadTextFile("options/options.kvx"), (LineList{"// sound", "1"}));
	put(playerConfigPath("options.kvx"), "// sound\r\n0\r\n");
	EXPECT_EQ(loadTextFile("options/options.kvx"), (LineList{"// sound", "0"}));
}

// A player's copy that cannot be read is refused under its own name, whichever reader opens it, and
// so is a fault in one that can: the shipped file of the same name is intact and not the one at fault.
TEST(PlayerFolders, ARefusedPlayersCopyIsNamedAsTheFileRead) {
	TempDir shipped;
	const std::string relative = "scenarios/calvennia/ridings/ridings_data.kvx";
	shipped.write(relative, "intact\r\n");
	const CurrentFolder inShipped(shipped.path());
	const std::string mine = playerDataPath(relative);
	fs::create_directories(fs::path(mine).parent_path());

	struct Copy {
		const char* kind;
		std::function<void()> make;
		const char* why;
	} const copies[] = {
	    {"pipe", [&] { ASSERT_EQ(::mkfifo(mine.c_str(), 0600), 0); }, "is a pipe, not a file"},
	    {"folder", [&] { fs::create_directory(mine); }, "is a folder, not a file"},
	    {"too large",
	     [&] {
		     put(mine, "");
		     ASSERT_EQ(::truncate(mine.c_str(), static_cast<off_t>(kTextFileLimit + 1)), 0);
	     },
	     "more than the 67108864 it may hold"},
	};
	struct Reader {
		const char* name;
		std::function<void(const std::string&)> read;
	} const readers[] = {
	    {"text file", [](const std::string& path) { loadTextFile(path); }},
	    {"line reader", [](const std::string& path) { TextLineReader(path, kTextFileLimit); }},
	    {"scenario file", [](const std::string& path) { ScenarioFile{path}; }},
	};
	for (const Copy& copy : copies) {
		copy.make();
		for (const Reader& reader : readers) {
			try {
				reader.read(relative);
				ADD_FAILURE() << reader.name << " read the " << copy.kind;
			} catch (const FileError& error) {
				EXPECT_EQ(error.file(), mine) << reader.name << ", " << copy.kind;
				EXPECT_EQ(std::string(error.what()).rfind(mine + ": ", 0), 0u) << error.what();
				EXPECT_NE(std::string(error.what()).find(copy.why), std::string::npos) << error.what();
			}
		}
		fs::remove(mine);
	}
	// A copy that opens but holds a fault is named in the same way: a line that is not a number, and
	// a line longer than a line of a saved game can carry.
	const std::pair<std::string, int> faults[] = {{"// mine\r\nnot a number\r\n", 1},
	                                              {"// mine\r\n" + std::string(kSaveTextLimit + 1, 'x') + "\r\n", 1}};
	for (const auto& [text, line] : faults) {
		put(mine, text);
		try {
			ScenarioFile(relative).integer(0, "the riding count");
			ADD_FAILURE() << "the fault was not found";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), mine) << error.what();
			EXPECT_EQ(error.line(), line);
		}
	}
	fs::remove(mine);
	EXPECT_EQ(loadTextFile(relative), LineList{"intact"});
}

TEST(PlayerFolders, WritesGoToThePlayersFoldersAsTheShippedFilesAreNamedAndLeaveThemAsTheyWere) {
	TempDir shipped;
	shipped.write("Scenarios/Calvennia/Parties/Lantern.txt", "shipped\r\n");
	shipped.write("options/options.kvx", "// sound\r\n1\r\n");
	fs::create_directories(shipped.file("Scenarios/Calvennia/Parties/Candidates"));
	const CurrentFolder inShipped(shipped.path());

	ASSERT_TRUE(saveTextFileSafely("scenarios/calvennia/parties/lantern.txt", {"changed"}));
	// Folders are named as the copy already begun names them, and as the shipped files do; a folder
	// that is nowhere is not made.
	ASSERT_TRUE(saveTextFileSafely("SCENARIOS/CALVENNIA/parties/candidates/new.txt", {"new"}));
	EXPECT_FALSE(saveTextFileSafely("scenarios/calvennia/nowhere/new.txt", {"new"}));
	ASSERT_TRUE(saveTextFileSafely("options/options.kvx", {"// sound", "0"}));
	ASSERT_TRUE(saveTextFileSafely("highscore.kvx", {"1"}));

	EXPECT_EQ(bytesOf(playerDataPath("Scenarios/Calvennia/Parties/Lantern.txt")), "changed\r\n");
	EXPECT_EQ(bytesOf(playerDataPath("Scenarios/Calvennia/Parties/Candidates/new.txt")), "new\r\n");
	EXPECT_EQ(bytesOf(playerDataPath("highscore.kvx")), "1\r\n");
	EXPECT_EQ(bytesOf(playerConfigPath("options.kvx")), "// sound\r\n0\r\n");
	// Nothing but what was written, and the shipped folder as it was.
	EXPECT_EQ(filesBelow(playerDataPath()),
	          (std::set<std::string>{"Scenarios/Calvennia/Parties/Lantern.txt",
	                                 "Scenarios/Calvennia/Parties/Candidates/new.txt", "highscore.kvx"}));
	EXPECT_EQ(filesBelow(shipped.path()),
	          (std::set<std::string>{"Scenarios/Calvennia/Parties/Lantern.txt", "options/options.kvx"}));
	EXPECT_EQ(shipped.read("Scenarios/Calvennia/Parties/Lantern.txt"), "shipped\r\n");
	EXPECT_EQ(shipped.read("options/options.kvx"), "// sound\r\n1\r\n");
	EXPECT_EQ(loadTextFile("scenarios/calvennia/parties/lantern.txt"), LineList{"changed"});

	// A path named in full is written where it names, and a climb out of the folder is not
	// taken into the player's folders.
	TempDir elsewhere;
	ASSERT_TRUE(saveTextFileSafely(elsewhere.file("game.sav"), {"x"}));
	EXPECT_EQ(elsewhere.read("game.sav"), "x\r\n");
	EXPECT_EQ(resolvePathForWriting("../outside.kvx"), "../outside.kvx");
}

TEST(PlayerFolders, TheFoldersFollowTheXdgVariablesAndTheHomeFolder) {
	const std::string home = std::getenv("HOME");
	struct Case {
		const char* config;
		const char* data;
		std::string wantConfig;
		std::string wantData;
	};
	const Case cases[] = {
	    {"/cfg", "/dat/", "/cfg/zelk", "/dat/zelk"},
	    // A relative value is ignored, as the XDG rules say.
	    {"cfg", "dat", home + "/.config/zelk", home + "/.local/share/zelk"},
	    {nullptr, nullptr, home + "/.config/zelk", home + "/.local/share/zelk"},
	};
	for (const Case& c : cases) {
		for (const auto& [variable, value] :
		     {std::pair{"XDG_CONFIG_HOME", c.config}, std::pair{"XDG_DATA_HOME", c.data}})
			value ? ::setenv(variable, value, 1) : ::unsetenv(variable);
		EXPECT_EQ(playerConfigFolder(), c.wantConfig) << (c.config ? c.config : "unset");
		EXPECT_EQ(playerDataFolder(), c.wantData) << (c.data ? c.data : "unset");
	}
	::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
	EXPECT_EQ(playerFolder("savegames"), home + "/data/zelk/savegames");
	EXPECT_TRUE(fs::is_directory(home + "/data/zelk/savegames"));
}

TEST(PlayerFolders, AFolderListsThePlayersFilesAndTheShippedOnesOnce) {
	TempDir shipped;
	shipped.write("scenarios/calvennia/parties/running_mates/ada.txt", "");
	shipped.write("scenarios/calvennia/parties/running_mates/bo.txt", "");
	put(playerDataPath("scenarios/calvennia/parties/running_mates/bo.txt"), "");
	put(playerDataPath("scenarios/calvennia/parties/running_mates/cy.txt"), "");
	fs::create_directories(playerDataPath("scenarios/calvennia/parties/running_mates/folder"));
	const CurrentFolder inShipped(shipped.path());
	EXPECT_EQ(fileNamesInFolder("scenarios/calvennia/parties/running_mates/"),
	          (std::vector<std::string>{"ada.txt", "bo.txt", "cy.txt"}));
	EXPECT_TRUE(fileNamesInFolder("scenarios/nowhere/").empty());
}

TEST(PlayerFolders, InstalledProgramsFindTheirContentUnderShare) {
	TempDir root;
	fs::create_directories(root.file("prefix/bin"));
	fs::create_directories(root.file("prefix/share/zelk/graphics"));
	fs::create_directories(root.file("bare/bin"));
	fs::create_directories(root.file("build/zelk"));
	EXPECT_EQ(shippedContentFolder(root.file("prefix/bin")), root.file("prefix/share/zelk"));
	EXPECT_EQ(shippedContentFolder(root.file("bare/bin")), root.file("bare/bin"));
	EXPECT_EQ(shippedContentFolder(root.file("build/zelk")), root.file("build/zelk"));
}
