#include "shell/New_game_defaults.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <filesystem>

namespace {

LineList cleanedFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

const std::string& lineOf(const LineList& lines, int index, const std::string& path) {
	if (index < 0 || index >= static_cast<int>(lines.size())) throw FileError("the file ends too early", path);
	return lines[static_cast<size_t>(index)];
}

int numberOf(const LineList& lines, int index, const std::string& path) {
	const std::string& text = lineOf(lines, index, path);
	try {
		size_t used = 0;
		const int value = std::stoi(text, &used);
		if (used == text.size()) return value;
	} catch (const std::exception&) {
	}
	throw FileError("\"" + text + "\" is not a whole number", path, index);
}

} // namespace

NewGameChoices defaultNewGameChoices(const std::string& name) {
	NewGameChoices choices;
	choices.folder = name.empty() || name.back() == '/' ? name : name + "/";
	const std::string base = "scenarios/" + choices.folder;
	const std::string scenarioPath = base + "scenario.kvx";
	const LineList scenario = cleanedFile(scenarioPath);
	// The header: three texts, nine numbers, the party count, then the names, pictures and files.
	const int parties = numberOf(scenario, 12, scenarioPath);
	if (parties < 0 || parties > 16) throw FileError("the party count is not 0..16", scenarioPath, 12);
	LineList partiesOn = {"1", "1", "0", "0"};
	if (fileExists(base + "default_parties_on.kvx")) partiesOn = cleanedFile(base + "default_parties_on.kvx");
	for (int party = 0; party < parties; ++party) {
		const std::string partyFile = lineOf(scenario, 13 + 2 * parties + party, scenarioPath);
		const std::string partyPath = base + "parties/" + partyFile;
		const LineList partyLines = cleanedFile(partyPath);
		const int candidates = findSectionStart(partyLines, "@candidates");
		if (candidates < 0) throw FileError("no @candidates list", partyPath);
		const bool on = party < static_cast<int>(partiesOn.size()) && numberOf(partiesOn, party, base) != 0;
		choices.slotTypes.push_back(!on ? "off" : party == 0 ? "human" : "computer");
		choices.partyFiles.push_back(partyFile);
		choices.candidateFiles.push_back(lineOf(partyLines, candidates, partyPath));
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
