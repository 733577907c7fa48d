/*
 * One table drives both steps of a test: placeNonFile() makes an entry on disk, and
 * expectRefused() looks for the same entry's text in the reader's error.
 */
#include "tests/support/Non_files.h"

#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

const std::vector<NonFile>& nonFiles() {
	static const std::vector<NonFile> all = {
	    {"a pipe", "pipe", "is a pipe, not a file"},
	    {"a folder", "folder", "is a folder, not a file"},
	};
	return all;
}

void placeNonFile(const NonFile& nonFile, const std::string& path) {
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	// This clears a full folder as well as a file, and an absent path is no error. Without it
	// mkfifo would fail on a name already taken.
	std::filesystem::remove_all(path);
	if (nonFile.name == std::string("pipe"))
		ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
	else
		std::filesystem::create_directory(path);
}

void expectRefused(const NonFile& nonFile, const std::string& file, const std::string& reader,
                   const std::function<void()>& read) {
	// Only FileError is caught; another exception passes on to the test.
	try {
		read();
		ADD_FAILURE() << reader << " read " << nonFile.kind;
	} catch (const FileError& error) {
		EXPECT_EQ(error.file(), file) << reader << ", " << nonFile.kind;
		EXPECT_NE(std::string(error.what()).find(nonFile.why), std::string::npos) << reader << ": " << error.what();
	}
}
