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

// The folders in folder, in name order without regard to case, as the old directory search gave them.
LineList foldersIn(const std::string& folder) {
	LineList folders;
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(folder, error))
		if (entry.is_directory(error)) folders.push_back(entry.path().filename().string());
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
	list = loadTextFile(path);
	cleanScenarioLines(list);
	for (std::string& line : list)
		if (!line.empty() && line.back() == '/') line.pop_back();

	const std::string resolved = resolvePath(path);
	const size_t slash = resolved.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : resolved.substr(0, slash);
	std::erase_if(list, [&](const std::string& name) { return !isScenarioFolder(folder, name); });
	for (const std::string& name : foldersIn(folder))
		if (!containsIgnoringCase(list, name)) list.push_back(name);
}
