#include "shell/New_game_defaults.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

// A file's cleaned lines, and the name of the file they were read from: faults name the file
// actually read, since a player's copy stands in for the shipped one, and the line as the file has
// it, comments and blank lines counted.
struct CleanedFile {
	explicit CleanedFile(const std::string& path) : path(resolvePath(path)), lines(loadTextFile(this->path)) {
		cleanUpLinesKeepingNumbers(lines, numbers);
	}
	// The file's own line (from 0) of the kept line at index, as a FileError counts it.
	int fileLine(int index) const { return numbers[static_cast<size_t>(index)] - 1; }
	std::string path;
	LineList lines;
	std::vector<int> numbers;
};

const std::string& lineOf(const CleanedFile& file, int index) {
	if (index < 0 || index >= static_cast<int>(file.lines.size()))
		throw FileError("the file ends too early", file.path);
	return file.lines[static_cast<size_t>(index)];
}

int numberOf(const CleanedFile& file, int index) {
	const std::string& text = lineOf(file, index);
	try {
		size_t used = 0;
		const int value = std::stoi(text, &used);
		if (used == text.size()) return value;
	} catch (const std::exception&) {
	}
	throw FileError("\"" + quotedLine(text) + "\" is not a whole number", file.path, file.fileLine(index));
}

} // namespace

NewGameChoices defaultNewGameChoices(const std::string& name) {
	NewGameChoices choices;
	choices.folder = name.empty() || name.back() == '/' ? name : name + "/";
	const std::string base = "scenarios/" + choices.folder;
	const CleanedFile scenario(base + "scenario.kvx");
	// The header: three texts, nine numbers, the party count, then the names, pictures and files.
	const int parties = numberOf(scenario, 12);
	if (parties < 0 || parties > 16) throw FileError("the party count is not 0..16", scenario.path, scenario.fileLine(12));
	std::optional<CleanedFile> partiesOn;
	if (fileExists(base + "default_parties_on.kvx")) partiesOn.emplace(base + "default_parties_on.kvx");
	for (int party = 0; party < parties; ++party) {
		const int nameAt = 13 + 2 * parties + party;
		const std::string partyFile = lineOf(scenario, nameAt);
		// The name comes from a file anyone may write: it names a file inside the parties' folder.
		std::string partyPath;
		try {
			if (!namesAFile(partyFile))
				throw FileError("the file name '" + quotedLine(partyFile) + "' names no file");
			partyPath = pathInsideFolder(base, "parties/", partyFile);
		} catch (const FileError& error) {
			throw FileError(error.reason(), scenario.path, scenario.fileLine(nameAt));
		}
		const CleanedFile partyLines(partyPath);
		const int candidates = findSectionStart(partyLines.lines, "@candidates");
		if (candidates < 0) throw FileError("no @candidates list", partyLines.path);
		const bool on = partiesOn ? party < static_cast<int>(partiesOn->lines.size()) && numberOf(*partiesOn, party) != 0
		                          : party < 2;
		choices.slotTypes.push_back(!on ? "off" : party == 0 ? "human" : "computer");
		choices.partyFiles.push_back(partyFile);
		choices.candidateFiles.push_back(lineOf(partyLines, candidates));
		choices.runningMateChoices.push_back(0);
	}
	choices.regionalism = fileExists(base + "regional_centers.kvx") ? 1 : 0;
	return choices;
}

std::string backgroundGraphicsFolderOf(const std::string& name) {
	const std::string stock = "graphics/scenario-specific/united-kingdom-2005/";
	const std::string folder = name.empty() || name.back() == '/' ? name : name + "/";
	LineList raw;
	try {
		raw = loadTextFile("scenarios/" + folder + "scenario.kvx");
	} catch (const FileError&) {
		return stock;
	}
	for (size_t i = 0; i + 1 < raw.size(); ++i) {
		std::string line = raw[i];
		if (!cleanUpLine(line) || line != "@background_graphics_folder") continue;
		std::string named = raw[i + 1];
		cleanUpLine(named);
		// The name comes from a scenario anyone may write: it picks a folder among the scenario
		// pictures and never leads out of them, nor names their parent folder itself.
		std::string candidate;
		try {
			candidate = pathInsideFolder("graphics/scenario-specific/", "", named + "/");
		} catch (const FileError&) {
			return stock;
		}
		const std::string within = std::filesystem::path(named).lexically_normal().generic_string();
		if (within.empty() || within == "." || within == "./") return stock;
		return fileExists(candidate + "ads.bmp") ? candidate : stock;
	}
	return stock;
}
