#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/help_viewer/Chm_file.h"
#include "platform/help_viewer/Help_window.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Non_files.h"
#include "tests/support/Player_home.h"
#include "tests/support/Temp_dir.h"
#include "tests/tools/Content_files.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <vector>

namespace {

// The help context of every window, as the help file's own map gives them ("#define IDH_... number").
std::vector<int> windowContexts() {
	std::ifstream map(std::string(ZELK_SOURCE_DIR) + "/data/help/context_map.h");
	std::vector<int> contexts;
	static const std::regex define(R"(#define\s+IDH_\w+\s+(\d+)\s*)");
	std::smatch match;
	for (std::string line; std::getline(map, line);)
		if (std::regex_match(line, match, define)) contexts.push_back(std::stoi(match[1]));
	return contexts;
}

const std::string kHelpFile = programFile("help/kvx.chm");

std::string titleOf(const std::string& html) {
	std::smatch match;
	return std::regex_search(html, match, std::regex("<title>([^<]*)</title>")) ? match[1].str() : "";
}

} // namespace

TEST(HelpFile, EveryWindowsContextOpensItsOwnTopic) {
	const ChmFile help(kHelpFile);
	const std::vector<int> contexts = windowContexts();
	ASSERT_EQ(contexts.size(), 34u) << "28 windows of the game, 6 of the editor";
	std::set<std::string> topics;
	for (int context : contexts) {
		const std::string topic = help.topicForContext(context);
		ASSERT_FALSE(topic.empty()) << context << " is not in the context map";
		const auto html = help.read(topic);
		ASSERT_TRUE(html.has_value()) << topic;
		EXPECT_FALSE(titleOf(*html).empty()) << topic;
		topics.insert(topic);
	}
	EXPECT_EQ(topics.size(), contexts.size()) << "two windows share a topic";
	EXPECT_EQ(help.topicForContext(0), "");
	EXPECT_EQ(help.topicForContext(800), "");
	EXPECT_EQ(help.defaultTopic(), "/index.htm");
}

TEST(HelpFile, EveryLinkLeadsToAFileInside) {
	const ChmFile help(kHelpFile);
	int links = 0;
	for (const std::string& path : help.paths()) {
		if (!path.ends_with(".htm")) continue;
		const std::string html = *help.read(path);
		const std::string folder = path.substr(0, path.rfind('/') + 1);
		static const std::regex reference("(?:href|src)=\"([^\"#]+)");
		for (auto it = std::sregex_iterator(html.begin(), html.end(), reference);
		     it != std::sregex_iterator(); ++it) {
			++links;
			EXPECT_TRUE(help.contains(folder + (*it)[1].str())) << path << " links to " << (*it)[1].str();
		}
	}
	EXPECT_GT(links, 2 * int(windowContexts().size()))
	    << "every topic links at least its style and the contents";
}

TEST(HelpFile, AMissingOrForeignFileIsAFileError) {
	TempDir dir;
	for (const std::string& path : {dir.file("nowhere.chm"), dir.write("plain.chm", "not a help file")}) {
		try {
			ChmFile help(path);
			ADD_FAILURE() << path << " opened";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), path);
		}
	}
}

// A pipe or a folder in the help file's place (the player's copy) is a file error naming it, never a
// wait for a writer; this test is bounded by the test runner's time limit for it.
TEST(NeverHeld, TheHelpFileTakesOnlyARegularFile) {
	TempDir shipped;
	const CurrentFolder inShipped(shipped.path());
	const std::string mine = playerDataPath("help/kvx.chm");
	for (const NonFile& nonFile : nonFiles()) {
		placeNonFile(nonFile, mine);
		expectRefused(nonFile, mine, "the help file", [] { ChmFile help("help/kvx.chm"); });
	}
}

// chmlib trusts the sizes and chunk numbers a file gives: a damaged file is refused before it reaches
// the library, which would divide by zero, ask for gigabytes or walk a loop of chunks for ever.
TEST(HelpFile, ADamagedFileIsRefusedBeforeTheLibraryReadsIt) {
	std::ifstream in(kHelpFile, std::ios::binary);
	const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	const auto u32 = [&](size_t at) {
		return std::uint32_t(std::uint8_t(good[at])) | std::uint32_t(std::uint8_t(good[at + 1])) << 8 |
		       std::uint32_t(std::uint8_t(good[at + 2])) << 16 | std::uint32_t(std::uint8_t(good[at + 3])) << 24;
	};
	const auto put32 = [](std::string& bytes, size_t at, std::uint32_t value) {
		for (int i = 0; i < 4; ++i)
			bytes[at + size_t(i)] = char(value >> (8 * i));
	};
	const size_t directory = u32(0x48);
	const size_t firstChunk = directory + 0x54;
	const size_t control = good.find("LZXC");
	ASSERT_EQ(good.compare(directory, 4, "ITSP"), 0);
	ASSERT_NE(control, std::string::npos);
	ASSERT_EQ(good.compare(firstChunk, 4, "PMGL"), 0);
	struct Damage {
		const char* name;
		size_t at;
		std::uint32_t value;
	};
	const Damage damages[] = {
	    {"no windows per reset", control + 16, 0},
	    {"a window that is no power of two", control + 12, 3},
	    {"a reset interval of 0", control + 8, 0},
	    {"directory chunks of 4 GiB", directory + 0x10, 0xFFFFFFFF},
	    {"a directory past the file's end", 0x48, std::uint32_t(good.size())},
	    {"a listing chunk followed by itself", firstChunk + 0x10, 0},
	    {"a chunk's free space larger than the chunk", firstChunk + 4, 0x10000},
	    {"an index root past the chunks", directory + 0x1C, 1000},
	};
	TempDir dir;
	for (const Damage& damage : damages) {
		SCOPED_TRACE(damage.name);
		std::string bytes = good;
		put32(bytes, damage.at, damage.value);
		ASSERT_NE(bytes, good);
		const std::string path = dir.write("damaged.chm", bytes);
		try {
			ChmFile help(path);
			ADD_FAILURE() << "opened";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), path);
			EXPECT_NE(std::string(error.what()).find("The help file is damaged"), std::string::npos) << error.what();
		}
	}
}

// The help file is checked and opened as one file: the one the name finds, which the game finds too
// before it starts the viewer. A file whose folder and name differ from the name in letter case
// opens, and the player's copy of a relative name is opened, and named when it is refused.
TEST(HelpFile, TheFileCheckedIsTheFileOpened) {
	std::ifstream in(kHelpFile, std::ios::binary);
	const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_FALSE(good.empty());
	TempDir dir;
	const std::string stored = dir.write("Help/KVX.chm", good);
	ASSERT_TRUE(fileExists(dir.file("help/kvx.chm")));
	try {
		const ChmFile help(dir.file("help/kvx.chm"));
		EXPECT_TRUE(help.contains(help.defaultTopic())) << help.defaultTopic();
	} catch (const FileError& error) {
		ADD_FAILURE() << error.what();
	}

	// No shipped help file under the current folder, only the player's copy.
	const CurrentFolder inside(dir.path());
	std::filesystem::remove(stored);
	std::filesystem::create_directories(playerDataPath("help"));
	std::ofstream(playerDataPath("help/kvx.chm"), std::ios::binary) << good;
	try {
		const ChmFile help("help/kvx.chm");
		EXPECT_TRUE(help.contains(help.defaultTopic())) << help.defaultTopic();
	} catch (const FileError& error) {
		ADD_FAILURE() << error.what();
	}
	std::ofstream(playerDataPath("help/kvx.chm"), std::ios::binary) << "not a help file";
	try {
		ChmFile help("help/kvx.chm");
		ADD_FAILURE() << "a damaged copy opened";
	} catch (const FileError& error) {
		EXPECT_EQ(error.file(), playerDataPath("help/kvx.chm")) << error.what();
	}
}

TEST(HelpViewer, OpensAtTheContextAndFollowsLinks) {
	int argc = 1;
	char name[] = "tests_tools";
	char* argv[] = {name, nullptr};
	QApplication application(argc, argv);
	HelpWindow window(kHelpFile);
	window.showContext(1500);
	EXPECT_EQ(window.browser().documentTitle().toStdString(), "Messages and Questions");
	EXPECT_EQ(window.windowTitle().toStdString(), "Messages and Questions - Votarion Help");

	window.showContext(123456); // mapped to nothing: the contents
	EXPECT_EQ(window.browser().documentTitle().toStdString(), "Votarion Help");

	// The first link of the contents, reached and followed from the keyboard.
	window.showContext(0);
	window.show();
	window.browser().setFocus();
	QTest::keyClick(&window.browser(), Qt::Key_Tab);
	QTest::keyClick(&window.browser(), Qt::Key_Return);
	EXPECT_EQ(window.browser().documentTitle().toStdString(), "The Start Window");
	EXPECT_TRUE(window.browser().toPlainText().contains("New Game"));
	window.browser().backward();
	EXPECT_EQ(window.browser().documentTitle().toStdString(), "Votarion Help");
}
