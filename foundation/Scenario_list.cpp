#include "foundation/Scenario_list.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <unordered_set>

namespace {

std::string lowerCase(std::string text) {
	for (char& c : text)
		c = char(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// An entry of a list file and where it was read, so that a refusal can send the player to its line.
struct ListEntry {
	std::string name;
	std::string file;
	int line;
};

// The items one by one up to a few, so that a message naming them stays a message.
std::string namedFew(const LineList& items) {
	constexpr size_t kNamed = 5;
	std::string names;
	for (size_t i = 0; i < std::min(items.size(), kNamed); ++i)
		names.append(i ? ", " : "").append(items[i]);
	if (items.size() > kNamed) names.append(" and ").append(std::to_string(items.size() - kNamed)).append(" more");
	return names;
}

// The folders in the copies of folder, the player's and the shipped one together, each name once, in
// name order without regard to case, as the old directory search gave them.
LineList foldersIn(const std::string& folder) {
	LineList folders;
	std::unordered_set<std::string> seen;
	for (const std::string& place : copiesOfPath(folder)) {
		std::error_code error;
		for (const auto& entry : std::filesystem::directory_iterator(place, error))
			if (entry.is_directory(error) && seen.insert(lowerCase(entry.path().filename().string())).second)
				folders.push_back(entry.path().filename().string());
	}
	std::stable_sort(folders.begin(), folders.end(),
	                 [](const std::string& a, const std::string& b) { return lowerCase(a) < lowerCase(b); });
	return folders;
}

} // namespace

bool isScenarioFolderName(const std::string& name) {
	return !name.empty() && name != "." && name != ".." &&
	       name.find_first_of(std::string_view("/\\:\r\n\0", 6)) == std::string::npos;
}

bool isUnsaveableFolderName(const std::string& name) {
	return !isScenarioFolderName(name) && name.find_first_of(std::string_view("/\0", 2)) == std::string::npos &&
	       name.find_first_of("\\:\r\n") != std::string::npos;
}

std::string refusedFolderText(const std::string& name, const std::string& shown) {
	return "the scenario folder '" + shown + "/' " +
	       (isUnsaveableFolderName(name) ? std::string("cannot be played: a ") + kUnsaveableFolder
	                                     : std::string("is not a folder under scenarios/"));
}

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
	std::vector<ListEntry> named;
	for (size_t i = 0; i < copies.size(); ++i) {
		LineList lines;
		try {
			lines = loadTextFile(copies[i]);
		} catch (const FileError& error) {
			// Only the shipped list, the last copy, speaks for the list as a whole.
			if (i + 1 == copies.size()) throw;
			showErrorBox(joinText({"Your scenario list ", error.file(), " cannot be read (", error.reason(),
			                       "); it is left out and the shipped scenarios are offered."}),
			             "Scenario list");
			continue;
		}
		// Cleaned a line at a time, as the cleaning treats each line alone, to keep each entry's line.
		for (size_t at = 0; at < lines.size(); ++at) {
			LineList line{lines[at]};
			cleanScenarioLines(line);
			if (line.empty()) continue;
			if (!line[0].empty() && line[0].back() == '/') line[0].pop_back();
			named.push_back({std::move(line[0]), copies[i], static_cast<int>(at) + 1});
		}
	}

	// Each entry is found as every other read finds it: in the player's copy, then in the shipped
	// folder.
	std::string slashed = path;
	std::replace(slashed.begin(), slashed.end(), '\\', '/');
	const size_t slash = slashed.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : slashed.substr(0, slash);
	list.clear();
	std::unordered_set<std::string> offered;
	LineList unsaveable;
	auto offer = [&](const std::string& name) {
		if (!offered.insert(lowerCase(name)).second) return;
		if (isScenarioFolderName(name))
			list.push_back(name);
		else
			unsaveable.push_back(joinText({"\"", withControlBytesShown(name), "\""}));
	};
	// An entry for which no folder exists stays in the list, where the player finds it, and choosing it
	// says which folder is missing; an entry no save could name is never one to choose, and the player
	// is told where it stands, as a list is mended by hand.
	LineList unnamed;
	for (const ListEntry& entry : named) {
		if (isScenarioFolderName(entry.name))
			offer(entry.name);
		else
			unnamed.push_back(joinText({"\"", quotedLine(entry.name), "\" (line ", std::to_string(entry.line),
			                            " of ", entry.file, ")"}));
	}
	if (!unnamed.empty())
		showErrorBox(joinText({"An entry of the scenario list that is not a folder's plain name (a path, \".\", "
		                       "\"..\", or a name holding \"\\\" or \":\") cannot be named in a saved game, so it is "
		                       "not offered: ",
		                       namedFew(unnamed), "."}),
		             "Scenario list");
	for (const std::string& name : foldersIn(folder))
		offer(name);
	if (unsaveable.empty()) return;
	showErrorBox(joinText({"A ", kUnsaveableFolder, ", so it is not offered: ", namedFew(unsaveable), "."}),
	             "Scenario list");
}
