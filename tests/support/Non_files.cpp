#include "tests/support/Non_files.h"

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
	std::filesystem::remove_all(path);
	if (nonFile.name == std::string("pipe"))
		ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
	else
		std::filesystem::create_directory(path);
}
