#pragma once
// The scenario files the editor reads to offer its choices (scenarios, parties, candidates, regions,
// issue texts) and the files it writes, each written to a temporary file and renamed over the old
// one. Paths are relative to the program's folder, whose files the player's own copies of a
// scenario's files (Player_folders.h) stand in for; a scenario folder name ends in "/".

#include "foundation/Line_list.h"

#include <string>

namespace gui {
class Bitmap;
}

// The folders of a scenario's party, candidate and running-mate files, ending in "/".
std::string partiesFolder(const std::string& scenario);
std::string candidatesFolder(const std::string& scenario);
std::string runningMatesFolder(const std::string& scenario);
// A file a scenario file names, inside its folder; FileError when the name leads out of it.
std::string fileInFolder(const std::string& folder, const std::string& name);

// The scenario folders of "scenarios/scenarios.txt" and beside it, each ending in "/".
LineList loadScenarioNames();

struct ScenarioParties {
	LineList names;
	LineList files;
};
// The party names and party files of the scenario's header.
ScenarioParties loadPartyNames(const std::string& scenario);
// The party file's "@candidates" list.
LineList loadPartyCandidates(const std::string& scenario, const std::string& partyFile);
// The cleaned lines of a candidate file.
LineList loadCandidateLines(const std::string& scenario, const std::string& candidateFile);
// The names of the scenario's regions, in region order.
LineList loadRegionNames(const std::string& scenario);

// The scenario's issue names and, per issue, its descriptions of positions 1 to 5.
struct IssueTexts {
	LineList names;
	std::vector<LineList> descriptions;
};
IssueTexts readIssueTexts(const std::string& scenario);

// Writes the picture as a BMP through a temporary file renamed over path; false with the reason
// when it could not.
bool savePictureSafely(const gui::Bitmap& picture, const std::string& path, std::string* whyNot = nullptr);
