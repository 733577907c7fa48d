/*
 * Goes through the scenarios folder entry by entry: a subfolder is copied whole and a failure
 * there throws, while a loose file is allowed to vanish.
 */
#include "tests/support/Program_scenarios.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

void copyProgramScenarios(const std::string& destination) {
	const fs::path source = fs::path(ZELK_PROGRAM_DIR) / "scenarios";
	fs::create_directories(destination);
	for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
		const fs::path target = fs::path(destination) / entry.path().filename();
		std::error_code error;
		if (entry.is_directory(error)) {
			fs::copy(entry.path(), target, fs::copy_options::recursive);
			continue;
		}
		fs::copy_file(entry.path(), target, error);
		// The error counts only if the source still stands after the failed copy.
		if (error && fs::exists(entry.path())) throw fs::filesystem_error("cannot copy", entry.path(), target, error);
	}
}
