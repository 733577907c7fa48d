#pragma once
// The scenario files the editor reads to offer its choices (scenarios, parties, candidates, regions,
// issue texts) and the files it writes, each written to a temporary file and renamed over the old
// one. Paths are relative to the program's folder, whose files the player's own copies of a
// scenario's files (Player_folders.h) stand in for; a scenario folder name ends in "/".

#include "foundation/Line_list.h"
#include "platform/core/Text_file.h"

#include <memory>
#include <string>
#include <vector>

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

// Files written whole beside their targets first and put in place together by commit(), in the order
// they were added, so that a failure while writing any of them leaves every target as it was: a
// candidate is saved whole with its portraits and its party's list, or not at all. Temporary files
// not put in place are removed when the batch ends.
class FileBatch {
public:
	FileBatch();
	~FileBatch();
	FileBatch(const FileBatch&) = delete;
	FileBatch& operator=(const FileBatch&) = delete;

	// Each writes its file beside path, as resolvePathForWriting names it; false with the reason, and
	// the file written to, when it could not.
	bool addText(const std::string& path, const LineList& lines, std::string& whyNot, std::string& target);
	bool addPicture(const std::string& path, const gui::Bitmap& picture, std::string& whyNot, std::string& target);
	// Puts every file in place; false with the reason, and the file that could not be put in place,
	// when a rename fails (the files before it stay in place).
	bool commit(std::string& whyNot, std::string& target);
	// What kind of failure the last step that failed met.
	WriteFault fault() const { return failure; }

private:
	bool add(const std::string& path, const std::string& bytes, std::string& whyNot, std::string& target);

	std::vector<std::unique_ptr<SafeTextWriter>> writers;
	WriteFault failure = WriteFault::None;
};

// The party file's lines as they stand, comments and blank lines kept, for an edit of its
// "@candidates" list. A file that cannot be read, or whose list the edit could not find, raises the
// FileError that opening the party raises, naming the file read and its line, so that an edit is
// refused before anything is written.
LineList loadPartyFileForEditing(const std::string& scenario, const std::string& partyFile);
