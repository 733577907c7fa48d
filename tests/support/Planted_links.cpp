/*
 * Plants symbolic links beside a target, then tells from the links and what lies behind them
 * whether a write followed one. The constructor fills links and pointedTo index for index, and
 * untouched() relies on that pairing and on index 1 being the link to nowhere.
 */
#include "tests/support/Planted_links.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kHeld = "a file of the player's elsewhere\n";

std::string readAll(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

PlantedLinks::PlantedLinks(const std::string& target, const std::string& elsewhere) {
	// The writer's first names, in the order it tries them, and the name a portrait was once
	// written to.
	const std::string pid = std::to_string(::getpid());
	// The process id is part of two names, so the links must be planted by the process that will
	// write.
	const std::vector<std::string> names = {target + ".tmp-" + pid + "-1", target + ".tmp-" + pid + "-2", target + ".saving"};
	for (size_t i = 0; i < names.size(); ++i) {
		const std::string to = elsewhere + "/" + fs::path(target).filename().string() + ".victim" + std::to_string(i);
		// The second link leads nowhere: a write through it would make the file.
		if (i != 1) std::ofstream(to, std::ios::binary) << kHeld;
		fs::create_symlink(to, names[i]);
		links.push_back(names[i]);
		pointedTo.push_back(to);
	}
}

::testing::AssertionResult PlantedLinks::untouched() const {
	for (size_t i = 0; i < links.size(); ++i) {
		std::error_code error;
		// symlink_status looks at the link itself, so a file renamed over it is noticed even when
		// the file behind it is unchanged.
		if (!fs::is_symlink(fs::symlink_status(links[i], error)))
			return ::testing::AssertionFailure() << links[i] << " is no longer the link planted";
		if (i == 1) {
			if (fs::exists(fs::symlink_status(pointedTo[i], error)))
				return ::testing::AssertionFailure() << "a write through " << links[i] << " made " << pointedTo[i];
		} else if (readAll(pointedTo[i]) != kHeld) {
			return ::testing::AssertionFailure() << "a write through " << links[i] << " changed " << pointedTo[i];
		}
	}
	return ::testing::AssertionSuccess();
}

std::vector<std::string> folderEntries(const std::string& folder) {
	std::vector<std::string> names;
	// With an error code, a folder that cannot be opened gives an empty list instead of an
	// exception.
	std::error_code missing;
	for (const auto& entry : fs::directory_iterator(folder, missing))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}
