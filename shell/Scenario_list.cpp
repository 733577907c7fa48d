#include "shell/Scenario_list.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string lowerCase(std::string text) {
	for (char& c : text)
		c = char(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

bool containsIgnoringCase(const LineList& list, const std::string& name) {
	const std::string wanted = lowerCase(name);
	return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return lowerCase(entry) == wanted; });
}

// The folders in the copies of folder, the player's and the shipped one together, each name once, in
// name order without regard to case, as the old directory search gave them.
LineList foldersIn(const std::string& folder) {
	LineList folders;
	for (const std::string& place : copiesOfPath(folder)) {
		std::error_code error;
		for (const auto& entry : std::filesystem::directory_iterator(place, error))
			if (entry.is_directory(error) && !containsIgnoringCase(folders, entry.path().filename().string()))
				folders.push_back(entry.path().filename().string());
	}
	std::stable_sort(folders.begin(), folders.end(),
	                 [](const std::string& a, const std::string& b) { return lowerCase(a) < lowerCase(b); });
	return folders;
}

// A folder directly inside the scenarios folder: one level, no way out of it.
bool isScenarioFolder(const std::string& folder, const std::string& name) {
	if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return false;
	return folderExists(folder + "/" + name);
}

} // namespace

void stripCommentLines(LineList& list) {
	removeCommentLines(list);
}

void trimListLines(LineList& list) {
	trimLines(list);
}

void cleanScenarioLines(LineList& list) {
	stripCommentLines(list);
	trimListLines(list);
}

void loadScenarioList(LineList& list, const std::string& path) {
	// The player's list comes first, so its first entry is the default, and the shipped list's
	// scenarios follow: a player's list adds to what is shipped and hides none of it.
	std::vector<std::string> copies = copiesOfPath(path);
	if (copies.empty()) copies.push_back(path);
	LineList named;
	for (const std::string& copy : copies) {
		LineList lines = loadTextFile(copy);
		cleanScenarioLines(lines);
		for (std::string& line : lines)
			if (!line.empty() && line.back() == '/') line.pop_back();
		named.insert(named.end(), lines.begin(), lines.end());
	}

	// Each entry is found as every other read finds it: in the player's copy, then in the shipped
	// folder.
	std::string slashed = path;
	std::replace(slashed.begin(), slashed.end(), '\\', '/');
	const size_t slash = slashed.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : slashed.substr(0, slash);
	list.clear();
	for (const std::string& name : named)
		if (!containsIgnoringCase(list, name) && isScenarioFolder(folder, name)) list.push_back(name);
	for (const std::string& name : foldersIn(folder))
		if (!containsIgnoringCase(list, name)) list.push_back(name);
}
