/*
 * Works out where the player's own files and the shipped content lie, from the environment, the
 * user database and the folder of the program. Base folders pass through gameFolderIn, and an
 * empty string means "no folder" at each step, so playerRootOf can turn a missing home into false.
 * Of these functions only playerFolder changes the disk.
 */
#include "platform/core/Player_folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <strings.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string homeFolder() {
	if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
	// Reached when HOME is unset or relative; the user database's entry must be an absolute path
	// too.
	if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
		return entry->pw_dir;
	return "";
}

// The XDG base folder named by variable, or home + fallback; the XDG rules ignore a relative value.
std::string baseFolder(const char* variable, const char* fallback) {
	if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
	const std::string home = homeFolder();
	return home.empty() ? "" : home + fallback;
}

std::string gameFolderIn(const std::string& base) {
	// Keeps a missing base from turning into "/zelk" at the root of the disk.
	if (base.empty()) return "";
	return base + (base.back() == '/' ? "" : "/") + kPlayerFolderName;
}

} // namespace

std::string playerConfigFolder() {
	return gameFolderIn(baseFolder("XDG_CONFIG_HOME", "/.config"));
}

std::string playerDataFolder() {
	return gameFolderIn(baseFolder("XDG_DATA_HOME", "/.local/share"));
}

bool playerRootOf(const std::string& relativePath, std::string& root, std::string& rest) {
	if (relativePath.empty() || relativePath[0] == '/') return false;
	// Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes. The bound
	// includes size() so that an empty last part ends the loop normally.
	for (size_t pos = 0; pos <= relativePath.size();) {
		size_t next = relativePath.find('/', pos);
		if (next == std::string::npos) next = relativePath.size();
		if (relativePath.compare(pos, next - pos, "..") == 0) return false;
		pos = next + 1;
	}
	const size_t slash = relativePath.find('/');
	const std::string first = relativePath.substr(0, slash);
	// The options folder is the player's config folder itself; names from Windows mix cases.
	const bool options = slash != std::string::npos && ::strcasecmp(first.c_str(), "options") == 0;
	const std::string folder = options ? playerConfigFolder() : playerDataFolder();
	if (folder.empty()) return false;
	// Set only after the last check, so a false result leaves the caller's strings untouched.
	// "Options/sub/x" gives the config folder and "sub/x"; "savegames/x" gives the data folder and
	// stays whole.
	root = folder;
	rest = options ? relativePath.substr(slash + 1) : relativePath;
	return true;
}

std::string playerFolder(const std::string& relativeFolder) {
	std::string root, rest;
	if (!playerRootOf(relativeFolder, root, rest)) return "";
	const fs::path folder = fs::path(root) / rest;
	std::error_code error;
	fs::create_directories(folder, error);
	// The folder's presence decides, not the error from making it.
	return fs::is_directory(folder, error) ? folder.string() : "";
}

std::string shippedContentFolder(const std::string& programFolder) {
	const fs::path program(programFolder);
	// For "/usr/bin" this tries "/usr/share/zelk"; without that folder the program's own folder
	// serves.
	if (program.filename() == "bin") {
		const fs::path shared = program.parent_path() / "share" / kPlayerFolderName;
		std::error_code error;
		if (fs::is_directory(shared, error)) return shared.string();
	}
	return programFolder;
}
