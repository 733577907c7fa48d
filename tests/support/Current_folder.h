#pragma once
// The given folder as the current one while the object lives, as the game's own folder is when it
// builds or loads a game; the folder before it comes back after.

#include <filesystem>

struct CurrentFolder {
	std::filesystem::path previous = std::filesystem::current_path();
	explicit CurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
	~CurrentFolder() { std::filesystem::current_path(previous); }
	CurrentFolder(const CurrentFolder&) = delete;
	CurrentFolder& operator=(const CurrentFolder&) = delete;
};
