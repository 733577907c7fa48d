/*
 * Converts a candidate between its cleaned text lines and a Candidate, builds the running mate's
 * file, and edits the candidate list inside a party file's lines. The head of a candidate file is
 * found by line position and the rest by "@" keywords, so a value that a reader drops would shift
 * what follows it. For that reason a candidate goes through normaliseCandidate first, then
 * findUnwritableValue, and only then candidateFileLines. The party edits change the caller's lines
 * in place and report the outcome as a PartyListEdit. Nothing here opens a file or keeps state
 * between calls: malformed input raises FileError, while values unfit for writing come back as
 * messages.
 */
#include "editor/Candidate_file.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"
#include "platform/core/Text_file.h"

#include <algorithm>

namespace {

// Indexed by CandidateAttribute, so the order must stay that of the enum.
const char* const kAttributeNames[kCandidateAttributes] = {"Leadership",        "Integrity", "Experience",
                                                           "Issue Familiarity", "Charisma",  "Stamina",
                                                           "Debating"};

// The index of the first line equal to keyword at or after from, or FileError naming what is missing.
int requireLine(const LineList& lines, const std::string& keyword, int from) {
	// A negative start is raised to 0. The whole line must match, case included.
	for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
		if (lines[i] == keyword) return i;
	throw FileError("the line \"" + keyword + "\" is missing", "", from);
}

// The lines after start up to the first "@end", and the index of that "@end".
LineList listUpToEnd(const LineList& lines, int start, const std::string& section, int& endAt) {
	for (int i = start + 1; i < static_cast<int>(lines.size()); ++i)
		if (lines[i] == "@end") {
			endAt = i;
			return LineList(lines.begin() + start + 1, lines.begin() + i);
		}
	throw FileError("the list \"" + section + "\" has no closing \"@end\"", "", start);
}

// Blanks and control characters only, as the readers trim them away.
bool isBlank(const std::string& value) {
	// The unsigned parameter matters: with a signed char, accented letters above 127 would be
	// negative and count as blank. An empty string is blank too.
	return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c <= 32; });
}

// A value the readers would drop (blank, or a comment) or take for a keyword.
bool readersMisreadLine(const std::string& value) {
	// Works on a copy, so the caller's value keeps its blanks. The "@" test comes after the
	// trimming, which lets it catch "  @end" as well.
	std::string line = value;
	return !cleanUpLine(line) || line.rfind("@", 0) == 0;
}

// A file whose first bytes are a byte-order mark is read as Unicode, and its 8-bit text then reads
// back changed: a first value that begins with those bytes is written after a blank, which the
// readers trim away.
LineList keepingMarkOffTheStart(LineList lines) {
	if (!lines.empty() && beginsWithByteOrderMark(lines.front())) lines.front() = joinText({" ", lines.front()});
	return lines;
}

std::string misreadMessage(const std::string& field, const std::string& value) {
	return field + " \"" + quotedLine(value) +
	       "\" begins with \"//\" or \"@\", which the game would not read as a value. "
	       "Change it before saving.";
}

// Where the "@candidates" list of a party file's raw lines starts and ends.
struct ListBounds {
	// Changed stands for "no fault" here; keyword and end are both valid indexes only in that
	// case.
	PartyListEdit fault = PartyListEdit::Changed;
	int keyword = -1;
	int end = -1;
};
ListBounds findCandidateList(const LineList& partyLines) {
	ListBounds bounds;
	for (int i = 0; i < static_cast<int>(partyLines.size()); ++i) {
		// Only the copy is cleaned, so the indexes returned still refer to the raw lines and
		// callers can insert or erase there without losing comments.
		std::string line = partyLines[i];
		if (!cleanUpLine(line)) continue;
		if (bounds.keyword < 0) {
			if (line == "@candidates") bounds.keyword = i;
		} else if (line == "@end") {
			bounds.end = i;
			return bounds;
		} else if (line[0] == '@') {
			// Another section begins: the list lost its end, and an "@end" further down closes
			// something else.
			break;
		}
	}
	// Reached by running out of lines or by the break above. Without a keyword the section is
	// missing; with one, only its end is.
	bounds.fault = bounds.keyword < 0 ? PartyListEdit::NoSection : PartyListEdit::NoEnd;
	return bounds;
}

} // namespace

Candidate parseCandidateFile(const LineList& lines) {
	Candidate candidate;
	candidate.title = lineAt(lines, 0);
	candidate.firstName = lineAt(lines, 1);
	candidate.lastName = lineAt(lines, 2);
	candidate.largePortrait = lineAt(lines, 3);
	candidate.smallPortrait = lineAt(lines, 4);
	candidate.sex = lineAt(lines, 5);
	candidate.age = readInt(lines, 6);
	candidate.homeRegionName = lineAt(lines, 7);
	candidate.homeRegion = readInt(lines, 8);
	for (int i = 0; i < kCandidateAttributes; ++i)
		candidate.attributes[i] = readInt(lines, 9 + i);
	for (int i = 0; i < kCandidateIssues; ++i)
		candidate.platform[i] = readInt(lines, 16 + i);
	const int platformEnd = 16 + kCandidateIssues;

	// The sections are found as the game's builder finds them, each after the one before.
	int at = requireLine(lines, "@running mates", platformEnd);
	// The variable at is both the start and the result. This works because listUpToEnd takes start
	// by value; afterwards at is the index of the list's "@end".
	candidate.runningMates = listUpToEnd(lines, at, "@running mates", at);
	const int crusadersAt = requireLine(lines, "@crusaders", at + 1);
	// The blurb is optional for the game, so a hand-written file may lack it.
	const auto blurbAt = std::find(lines.begin() + at + 1, lines.begin() + crusadersAt, "@candidate blurb");
	if (blurbAt != lines.begin() + crusadersAt) {
		// Required by the call but not used: the crusaders are located by their own keyword,
		// whether or not there is a blurb.
		int blurbEnd = 0;
		// Several blurb lines are joined with nothing between them, the same result
		// removeBlurbLineBreaks gives.
		for (const std::string& line :
		     listUpToEnd(lines, static_cast<int>(blurbAt - lines.begin()), "@candidate blurb", blurbEnd))
			candidate.blurb += line;
	}
	candidate.crusaders = listUpToEnd(lines, crusadersAt, "@crusaders", at);
	// From here at is the "@end" of the crusaders, and the funds have no keyword of their own:
	// they must be the very next cleaned line.
	const int fundsAt = at + 1;
	candidate.funds = readInt(lines, fundsAt);

	// The search runs on a copy that begins at platformEnd, so its result is relative and
	// platformEnd is added back before reading. When the section is absent the bonus keeps its
	// default of 0.
	const int bonusAt = findSectionStart(LineList(lines.begin() + platformEnd, lines.end()), "@french debate bonus");
	if (bonusAt >= 0) candidate.frenchDebateBonus = readInt(lines, platformEnd + bonusAt);

	// Found as the game finds it, whatever the case of its keyword.
	const int bonusesAt = indexOfIgnoringCase(lines, "@regional_bonuses", fundsAt + 1);
	if (bonusesAt >= 0) {
		const auto end = std::find(lines.begin() + bonusesAt, lines.end(), "@end regional_bonuses");
		if (end == lines.end())
			throw FileError("\"@regional_bonuses\" has no closing \"@end regional_bonuses\"", "", bonusesAt);
		// The end iterator is moved one further so that the closing keyword is kept;
		// candidateFileLines can then write the block back unaltered.
		candidate.regionalBonuses = LineList(lines.begin() + bonusesAt, end + 1);
	}
	return candidate;
}

LineList candidateFileLines(const Candidate& c) {
	// The "//" lines vanish when the file is cleaned, so they do not disturb the positions
	// parseCandidateFile counts on: the age is the eighth line written, yet lands at index 6 once
	// "// age" is dropped. Adding, removing or reordering a value line here needs the same change
	// there.
	LineList lines = {c.title, c.firstName, c.lastName, c.largePortrait, c.smallPortrait, c.sex, "// age",
	                  std::to_string(c.age), "// home region name and then number", c.homeRegionName,
	                  std::to_string(c.homeRegion), "// leadership, integrity, experience, issue familiarity"};
	for (int i = Leadership; i <= IssueFamiliarity; ++i)
		lines.push_back(std::to_string(c.attributes[i]));
	lines.push_back("// charisma, stamina, debating");
	for (int i = Charisma; i <= Debating; ++i)
		lines.push_back(std::to_string(c.attributes[i]));
	lines.push_back("// platform");
	for (int position : c.platform)
		lines.push_back(std::to_string(position));
	lines.push_back("@running mates");
	lines.insert(lines.end(), c.runningMates.begin(), c.runningMates.end());
	lines.insert(lines.end(), {"@end", "@candidate blurb", c.blurb, "@end", "@crusaders"});
	lines.insert(lines.end(), c.crusaders.begin(), c.crusaders.end());
	lines.insert(lines.end(), {"@end", "// funds", std::to_string(c.funds), "@french debate bonus",
	                           std::to_string(c.frenchDebateBonus), "// regional bonuses can go here, for example",
	                           "// @regional_bonuses", "// Bayern", "// 5", "// @end regional_bonuses"});
	// The sample block above consists of comments, so a reader finds a regional section only when
	// the candidate really has one.
	if (c.regionalBonuses) lines.insert(lines.end(), c.regionalBonuses->begin(), c.regionalBonuses->end());
	return keepingMarkOffTheStart(std::move(lines));
}

std::string findUnwritableValue(const Candidate& c) {
	// Expects values already normalised. A blank title would otherwise be refused with the message
	// about "//" and "@", which does not describe it. The first problem found is the one reported.
	const std::pair<const char*, const std::string*> texts[] = {
	    {"The title", &c.title}, {"The first name", &c.firstName}, {"The last name", &c.lastName},
	    {"The blurb", &c.blurb}};
	for (const auto& [field, value] : texts)
		if (readersMisreadLine(*value)) return misreadMessage(field, *value);
	if (c.runningMates.empty())
		return "The candidate has no running mate, and the game cannot start a campaign without one.";
	for (const std::string& mate : c.runningMates)
		if (readersMisreadLine(mate)) return misreadMessage("The running mate file", mate);
	if (static_cast<int>(c.crusaders.size()) < kCandidateCrusaders)
		return "Need 5 crusaders. Please add a crusader(s).";
	for (const std::string& name : c.crusaders) {
		// Tested before the general check, which also rejects blanks but would give the wrong
		// reason.
		if (isBlank(name))
			return "A crusader's name is blank. Give every crusader a name before saving.";
		if (readersMisreadLine(name)) return misreadMessage("The crusader name", name);
	}
	return "";
}

void normaliseCandidate(Candidate& c) {
	// Three outcomes: "  Ann " becomes "Ann", a blank value becomes the fallback, and a value such
	// as "// x" stays untouched so that findUnwritableValue can still report it.
	auto trimmedOr = [](std::string& value, std::string fallback) {
		std::string line = value;
		if (cleanUpLine(line))
			value = line;
		else if (isBlank(value))
			value = std::move(fallback);
	};
	trimmedOr(c.title, "none");
	trimmedOr(c.firstName, "_");
	trimmedOr(c.lastName, "_");
	// Must precede the trimming, since the blurb is then judged as the single line that will be
	// written.
	c.blurb = removeBlurbLineBreaks(c.blurb);
	trimmedOr(c.blurb, "This candidate has no description.");
	// The fallback is empty on purpose: a blank crusader gets no invented name and is still
	// refused by findUnwritableValue.
	for (std::string& name : c.crusaders)
		trimmedOr(name, "");
}

std::string removeBlurbLineBreaks(const std::string& blurb) {
	std::string joined;
	joined.reserve(blurb.size());
	for (char c : blurb)
		if (c != '\r' && c != '\n') joined += c;
	return joined;
}

std::string fileBaseName(const std::string& name) {
	// Cuts at the first dot, so "smith.old.txt" gives "smith". Without a dot, find returns npos
	// and the whole name is kept.
	return name.substr(0, name.find('.'));
}

bool cleanTypedFileName(std::string& name, std::string& fault) {
	if (isBlank(name)) {
		fault = "The file name is empty. Type a name for the candidate file.";
		return false;
	}
	if (readersMisreadLine(name)) {
		fault = misreadMessage("The file name", name);
		return false;
	}
	// The checks above worked on copies, so this call does the actual trimming. A refused name is
	// left as typed.
	cleanUpLine(name);
	return true;
}

std::string largePortraitName(const std::string& candidateFile) {
	return fileBaseName(candidateFile) + "large_user.bmp";
}

std::string smallPortraitName(const std::string& candidateFile) {
	return fileBaseName(candidateFile) + "small_user.bmp";
}

LineList runningMateFileLines(const RunningMate& mate) {
	// Four lines of identity, then seven flags in attribute order. A bonus in Integrity gives 0,
	// 1, 0, 0, 0 and the two fixed zeros for Stamina and Debating.
	LineList lines = {mate.firstName, mate.lastName, mate.homeRegionName, std::to_string(mate.homeRegion)};
	for (int attribute = Leadership; attribute <= Charisma; ++attribute)
		lines.push_back(mate.bonusAttribute == attribute ? "1" : "0");
	lines.insert(lines.end(), {"0", "0"});
	return keepingMarkOffTheStart(std::move(lines));
}

std::string findUnwritableRunningMate(const RunningMate& mate, const std::string& fileName) {
	if (readersMisreadLine(mate.firstName)) return misreadMessage("The first name", mate.firstName);
	if (readersMisreadLine(mate.lastName)) return misreadMessage("The last name", mate.lastName);
	if (readersMisreadLine(fileName)) return misreadMessage("The file name", fileName);
	return "";
}

PartyListEdit addCandidateToPartyLines(LineList& partyLines, const std::string& name) {
	const ListBounds bounds = findCandidateList(partyLines);
	if (bounds.fault != PartyListEdit::Changed) return bounds.fault;
	for (int i = bounds.keyword + 1; i < bounds.end; ++i) {
		std::string line = partyLines[i];
		// Only the listed line is trimmed, so name must arrive trimmed, as cleanTypedFileName
		// leaves it. The comparison is case-sensitive.
		if (cleanUpLine(line) && line == name) return PartyListEdit::Unchanged;
	}
	partyLines.insert(partyLines.begin() + bounds.end, name);
	return PartyListEdit::Changed;
}

PartyListEdit removeCandidateFromPartyLines(LineList& partyLines, const std::string& name) {
	const ListBounds bounds = findCandidateList(partyLines);
	if (bounds.fault != PartyListEdit::Changed) return bounds.fault;
	int listed = 0;
	int found = -1;
	for (int i = bounds.keyword + 1; i < bounds.end; ++i) {
		std::string line = partyLines[i];
		if (!cleanUpLine(line)) continue;
		// Counting goes on after the match because the total decides whether removal is allowed.
		// Comments and blank lines do not count, but a repeated name counts each time.
		++listed;
		if (found < 0 && line == name) found = i;
	}
	if (found < 0) return PartyListEdit::Unchanged;
	if (listed == 1) return PartyListEdit::OnlyCandidate;
	partyLines.erase(partyLines.begin() + found);
	return PartyListEdit::Changed;
}

LineList partyCandidateNames(const LineList& partyLines) {
	// Cleans a copy of the whole file first, so the range returned holds names alone; the bounds
	// refer to this copy, not to the caller's raw lines.
	LineList cleaned = partyLines;
	cleanUpLines(cleaned);
	const ListBounds bounds = findCandidateList(cleaned);
	if (bounds.fault == PartyListEdit::NoSection) throw FileError("the party file has no \"@candidates\" list");
	if (bounds.fault == PartyListEdit::NoEnd)
		throw FileError("the party's \"@candidates\" list has no closing \"@end\"", "", bounds.keyword);
	return LineList(cleaned.begin() + bounds.keyword + 1, cleaned.begin() + bounds.end);
}

const char* attributeName(int attribute) {
	if (attribute < 0 || attribute >= kCandidateAttributes) return "";
	return kAttributeNames[attribute];
}
