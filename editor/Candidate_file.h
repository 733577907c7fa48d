#pragma once
// A candidate and a running mate as their files hold them, and the party file's list of
// candidates: what the editor writes, what it reads back, and the edits of that list. Plain text,
// no windows; the game reads the same files when it builds a new game.

#include "foundation/Line_list.h"

#include <array>
#include <optional>
#include <string>

constexpr int kCandidateIssues = 18;
constexpr int kCandidateAttributes = 7;
// A candidate needs this many crusaders, and the editor offers no more.
constexpr int kCandidateCrusaders = 5;
constexpr int kBlurbLimit = 390;

// The seven attributes in file order.
enum CandidateAttribute { Leadership, Integrity, Experience, IssueFamiliarity, Charisma, Stamina, Debating };
// "Leadership", ..., "Debating"; "" outside them.
const char* attributeName(int attribute);

struct Candidate {
	std::string title;
	std::string firstName;
	std::string lastName;
	// File names inside the candidates folder.
	std::string largePortrait;
	std::string smallPortrait;
	std::string sex = "male";
	int age = 50;
	std::string homeRegionName;
	int homeRegion = 0;
	std::array<int, kCandidateAttributes> attributes{3, 3, 3, 3, 3, 3, 3};
	// Positions 1 (Left) to 5 (Right), in the scenario's issue order.
	std::array<int, kCandidateIssues> platform{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
	LineList runningMates;
	std::string blurb;
	LineList crusaders;
	int funds = 0;
	int frenchDebateBonus = 0;
	// The whole "@regional_bonuses" block, keywords included, carried through as it was read.
	std::optional<LineList> regionalBonuses;

	bool operator==(const Candidate&) const = default;
};

// Read and write candidate files. Reading takes the file's cleaned lines; a layout the readers
// could not follow (a missing keyword or line, a word where a number stands) raises FileError
// naming the line.
Candidate parseCandidateFile(const LineList& cleanedLines);
// The file as the editor writes it, comment lines included, ready for saving with CR LF ends.
LineList candidateFileLines(const Candidate& candidate);

// The values as the file needs them: names and blurb trimmed as the readers trim them, the blurb on
// one line, and the blanks filled: title "none", first and last name "_", blurb "This candidate
// has no description.".
void normaliseCandidate(Candidate& candidate);

// What the save would write wrongly, as a message naming the field, or "" when every value can be
// written: a value the readers would drop or take for a keyword (starting with "//" or "@"), a
// blank crusader name, too few crusaders, no running mate.
std::string findUnwritableValue(const Candidate& candidate);

// The blurb as one line: every line break (CR LF, LF or CR) removed, the texts on both sides joined.
std::string removeBlurbLineBreaks(const std::string& blurb);

// The part of a file name before its first "."; empty when it begins with ".".
std::string fileBaseName(const std::string& name);

// A typed candidate file name, trimmed as the party's list will hold it; false, with a message
// naming the rule, when that list's reader would drop it (empty, "//") or stop at it ("@").
bool cleanTypedFileName(std::string& name, std::string& fault);

// The portraits the editor writes beside candidate file name.
std::string largePortraitName(const std::string& candidateFile);
std::string smallPortraitName(const std::string& candidateFile);

// A running mate's file. The bonus is one of the first five attributes (Leadership .. Charisma).
struct RunningMate {
	std::string firstName;
	std::string lastName;
	std::string homeRegionName;
	int homeRegion = 0;
	int bonusAttribute = Leadership;
};
LineList runningMateFileLines(const RunningMate& mate);
// What the running-mate file would hold that the game misreads (a name starting with "//" or
// "@"), or a file name the candidate's list cannot carry, as a message; "" when it can be written.
std::string findUnwritableRunningMate(const RunningMate& mate, const std::string& fileName);

// Edits of a party file's "@candidates" list, on its raw lines (comments and blank lines kept).
// Lines are compared trimmed, as the readers see them.
enum class PartyListEdit { Changed, Unchanged, NoSection, NoEnd, OnlyCandidate };
// Inserts name before the list's "@end" unless it is listed.
PartyListEdit addCandidateToPartyLines(LineList& partyLines, const std::string& name);
// Deletes the first line naming it; a party's only candidate stays.
PartyListEdit removeCandidateFromPartyLines(LineList& partyLines, const std::string& name);
// The cleaned names of the list; FileError when the section or its end is missing.
LineList partyCandidateNames(const LineList& partyLines);
