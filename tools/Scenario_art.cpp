/*
 * Reads the text files of one scenario folder into a ScenarioArt, the plain record of names, map
 * points and picture file names that pictures are drawn from. readScenarioArt leads: it takes the
 * main file first, since the party count there fixes where the party names, pictures and files
 * stand, then follows each party file to its candidates, and last reads the country, the regions
 * and their shape points. File names taken from the data pass through safeRelativeName before they
 * are stored or opened. The first fault ends the read with an exception, so no half-filled result
 * is returned.
 */
#include "tools/Scenario_art.h"

#include "foundation/E_functions_data.h"
#include "foundation/Line_list.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

const char* const kFallbackBackgroundFolder = "united-kingdom-2005";

namespace {

constexpr int kRegionBlockLines = 29;
constexpr int kIssueCount = 18;

// An empty folder stays empty, so that paths remain relative to the current directory; a lone
// slash would send them to the root.
std::string withSlash(const std::string& folder) {
	return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

LineList cleanFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

std::string trimmed(const std::string& text) {
	size_t first = 0, last = text.size();
	while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
	while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
	return text.substr(first, last - first);
}

// The line after keyword in the raw (uncleaned) lines, trimmed; empty when there is none.
std::string rawLineAfter(const LineList& raw, const std::string& keyword) {
	// The raw lines are searched because cleaning drops blank ones, and an empty value would then
	// take the next line as its own. Stopping one short of the end keeps raw[i + 1] in range, also
	// for an empty file.
	for (size_t i = 0; i + 1 < raw.size(); ++i)
		if (trimmed(raw[i]) == keyword) return trimmed(raw[i + 1]);
	return {};
}

// Names between keyword and the line "@end", in order.
LineList sectionNames(const LineList& lines, const std::string& keyword) {
	LineList names;
	const int start = findSectionStart(lines, keyword);
	if (start < 0) return names;
	// The first name stands at start itself, the keyword being already behind it. A list without
	// "@end" runs to the end of the file.
	for (int i = start; i < static_cast<int>(lines.size()) && lines[i] != "@end"; ++i)
		names.push_back(lines[i]);
	return names;
}

// Takes the first letter of each run of letters, as a capital, and keeps at most three. Whatever
// is not a letter ends a run, so "People's Party" gives P, S and P.
std::string initials(const std::string& name) {
	std::string letters;
	bool wordStart = true;
	for (char c : name) {
		const bool letter = std::isalpha(static_cast<unsigned char>(c));
		if (letter && wordStart) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		wordStart = !letter;
	}
	return letters.substr(0, 3);
}

MapPoint readPoint(const LineList& lines, int xLine, int yLine) {
	// One missing coordinate makes the whole point missing: the default MapPoint is -1, -1, and
	// readRegions drops a point whose x is -1.
	if (lines.at(xLine) == "none" || lines.at(yLine) == "none") return {};
	return {strToInt(lines.at(xLine)), strToInt(lines.at(yLine))};
}

std::vector<RegionArt> readRegions(const std::string& folder) {
	const LineList lines = cleanFile(folder + "region_variables.kvx");
	std::vector<RegionArt> regions;
	// Only whole blocks are read: with 60 lines the blocks start at 0 and 29, and the last 2 lines
	// are passed over.
	for (size_t block = 0; block + kRegionBlockLines <= lines.size(); block += kRegionBlockLines) {
		const LineList part(lines.begin() + block, lines.begin() + block + kRegionBlockLines);
		RegionArt region;
		region.name = part[0];
		region.flagFile = safeRelativeName(part[1], "region_variables.kvx");
		for (int k = 0; k < 5; ++k) {
			const MapPoint point = readPoint(part, 8 + 2 * k, 9 + 2 * k);
			if (point.x != -1) region.anchors.push_back(point);
		}
		region.labelPoint = {strToInt(part[23]), strToInt(part[24])};
		region.label = part[27];
		regions.push_back(std::move(region));
	}
	if (regions.empty()) throw std::runtime_error("region_variables.kvx holds no region");
	return regions;
}

// map_shape.kvx, when the scenario has one: per region its name, then x and y of its shape point.
void readShapePoints(const std::string& folder, std::vector<RegionArt>& regions) {
	for (RegionArt& region : regions)
		region.shapePoint = region.labelPoint;
	if (!fileExists(folder + "map_shape.kvx")) return;
	const LineList lines = cleanFile(folder + "map_shape.kvx");
	if (lines.size() % 3 != 0)
		throw std::runtime_error("map_shape.kvx: each region takes three lines, its name, x and y");
	for (size_t i = 0; i < lines.size(); i += 3) {
		const auto region = std::find_if(regions.begin(), regions.end(),
		                                 [&](const RegionArt& candidate) { return candidate.name == lines[i]; });
		// A misspelt name would quietly leave the region shaped round its label.
		if (region == regions.end()) throw std::runtime_error("map_shape.kvx: no region is named " + lines[i]);
		region->shapePoint = {readInt(lines, int(i) + 1), readInt(lines, int(i) + 2)};
	}
}

PortraitArt readCandidate(const std::string& path) {
	const LineList lines = cleanFile(path);
	PortraitArt portrait;
	const std::string title = lineAt(lines, 0) == "none" ? "" : lines[0] + " ";
	portrait.fullName = title + lineAt(lines, 1) + " " + lineAt(lines, 2);
	portrait.largeFile = safeRelativeName(lineAt(lines, 3), path);
	portrait.smallFile = safeRelativeName(lineAt(lines, 4), path);
	// Any text other than "male" counts as female.
	portrait.female = lineAt(lines, 5) != "male";
	portrait.age = readInt(lines, 6);
	return portrait;
}

PartyArt readParty(const std::string& folder, const std::string& name, const std::string& picture,
                   const std::string& file) {
	const std::string partyPath = folder + "parties/" + safeRelativeName(file, "scenario.kvx");
	const LineList lines = cleanFile(partyPath);
	PartyArt party;
	party.name = name;
	party.pictureFiles.push_back(safeRelativeName(picture, "scenario.kvx"));
	const std::string ownPicture = safeRelativeName(lineAt(lines, 1), partyPath);
	// The scenario's picture stays first, and the party file's own joins it only when it differs,
	// so that one picture is not listed twice.
	if (ownPicture != party.pictureFiles.front()) party.pictureFiles.push_back(ownPicture);
	// The colour stands two lines below "@incumbent", as the game reads it.
	const int incumbent = findSectionStart(lines, "@incumbent");
	if (incumbent < 0) throw std::runtime_error(partyPath + " has no line @incumbent");
	party.colourName = lineAt(lines, incumbent + 2);
	const int abbreviation = findLineFrom("@party_name_abbreviation", lines, incumbent + 2);
	party.abbreviation = abbreviation >= 0 ? lineAt(lines, abbreviation + 1) : initials(name);
	for (const std::string& candidate : sectionNames(lines, "@candidates"))
		party.candidates.push_back(readCandidate(
		    folder + "parties/candidates/" + safeRelativeName(candidate, partyPath)));
	return party;
}

} // namespace

std::string safeRelativeName(const std::string& name, const std::string& where) {
	// Backslashes become slashes first, so that a ".." between them is seen as a part of its own
	// on every platform. An empty name is refused, and so is ".." wherever it stands, even in
	// "a/../b".
	std::string slashed = name;
	for (char& c : slashed)
		if (c == '\\') c = '/';
	const std::filesystem::path path(slashed);
	bool escapes = slashed.empty() || path.is_absolute();
	for (const auto& part : path)
		escapes = escapes || part == "..";
	if (escapes) throw std::runtime_error(where + ": the file name '" + name + "' leaves the scenario folder");
	return slashed;
}

ScenarioArt readScenarioArt(const std::string& givenFolder) {
	const std::string folder = withSlash(givenFolder);
	try {
		ScenarioArt art;
		// The closing slash makes parent_path give the folder itself: "scenarios/x/" becomes
		// "scenarios/x", whose filename is "x".
		art.folderName = std::filesystem::path(folder).parent_path().filename().string();

		const LineList raw = loadTextFile(folder + "scenario.kvx");
		const std::string background = rawLineAfter(raw, "@background_graphics_folder");
		art.backgroundFolder = background.empty() ? kFallbackBackgroundFolder
		                                          : safeRelativeName(background, "scenario.kvx");

		const LineList lines = cleanFile(folder + "scenario.kvx");
		art.title = lineAt(lines, 0);
		const int partyCount = readInt(lines, 12);
		if (partyCount < 1 || partyCount > 16) throw std::runtime_error("scenario.kvx: party count out of range");
		for (int i = 0; i < partyCount; ++i)
			art.parties.push_back(readParty(folder, lineAt(lines, 13 + i), lineAt(lines, 13 + partyCount + i),
			                                lineAt(lines, 13 + 2 * partyCount + i)));
		art.issues = sectionNames(lines, "@issues");
		if (art.issues.size() != kIssueCount) throw std::runtime_error("scenario.kvx: @issues must name 18 issues");

		// Without a country file the game keeps its built-in country and flag names.
		art.countryName = "United States";
		art.countryFlagFile = "Old Glory";
		if (fileExists(folder + "country.kvx")) {
			const LineList country = cleanFile(folder + "country.kvx");
			art.countryName = lineAt(country, 0);
			art.countryFlagFile = safeRelativeName(lineAt(country, 2), "country.kvx");
		}
		art.regions = readRegions(folder);
		readShapePoints(folder, art.regions);
		return art;
	} catch (const FileError& error) {
		// Callers are promised a runtime_error, so a FileError is rewritten as one with the folder
		// and file in front; other exceptions pass through as they are.
		throw std::runtime_error(folder + error.file() + ": " + error.what());
	}
}
