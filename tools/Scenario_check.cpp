/*
 * Checks that the text files of a scenario folder are well formed and agree with one another, and
 * reports the first fault as file, line and message. Each file is loaded into a ScenarioFile,
 * whose accessors throw a Mismatch when a line is missing or of the wrong kind;
 * checkScenarioConsistency turns that into its result. ScenarioCheck walks the files in a fixed
 * order, because the parties, issues, regions, ridings, ad types and candidates gathered from the
 * earlier ones are what the later ones are held against. Apart from the check, readScenarioSlots
 * and computerLineUp gather the party and candidate files for a game played by the computer alone.
 */
#include "tools/Scenario_check.h"

#include "campaign/Ad_types.h"
#include "engine/Scenario_table_walks.h"
#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr int kIssueCount = 18;
constexpr int kRegionBlockLines = 29;
// Five leading lines and one position for each of the 18 issues, as checkParty reads them.
constexpr int kDefaultCandidateLines = 23;
constexpr int kMaxRegions = 70;
constexpr int kMaxRidingsPerRegion = 110;
constexpr int kMaxParties = 16;

const std::array<const char*, 16> kColourNames = {
    "red",        "blue",   "light-blue",   "dark-blue",      "green",  "light-green",
    "dark-green", "yellow", "light-yellow", "purple",         "orange", "brown",
    "gray",       "aqua",   "pink",         "green-alternate"};

// Thrown at the first mismatch; the check stops there and reports it.
struct Mismatch {
	// Holds the finished report, "file:line: message", which checkScenarioConsistency returns
	// unchanged.
	std::string text;
};

std::string lowerCase(std::string text) {
	// The cast to unsigned char is needed because tolower is undefined for negative values, which
	// a plain char can hold for letters beyond ASCII.
	for (char& c : text)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// Read as the game reads the tables it checks.
using scenarioTables::isRealNumber;
using scenarioTables::isWholeNumber;

// One scenario file, cleaned as every reader cleans it, remembering where each kept line stood
// in the file as written so that a fault can be pointed at.
class ScenarioFile {
public:
	ScenarioFile(const std::string& folder, std::string relativeName, bool required)
	    : name(std::move(relativeName)) {
		// The path is built from name, not from relativeName, which has been moved from by now.
		std::string path = folder + name;
		present = fileExists(path);
		// A missing optional file is left with no lines, so its size is 0 and a loop over its
		// lines does nothing. Checks that demand a certain size or a keyword must ask exists()
		// first.
		if (!present) {
			if (required) throw Mismatch{name + ":0: required file is missing"};
			return;
		}
		lines = loadTextFile(path);
		// Counted before the cleaning, which removes lines, so that a fault past the last kept
		// line can still point at the true end of the file.
		lastRawLine = static_cast<int>(lines.size());
		// rawLine runs parallel to lines from here on: entry i tells where kept line i stood in
		// the file. Neither changes after construction.
		cleanUpLinesKeepingNumbers(lines, rawLine);
	}

	bool exists() const { return present; }
	int size() const { return static_cast<int>(lines.size()); }
	const std::string& fileName() const { return name; }

	// A fault at kept line index; an index past the end points at the end of the file, and -1
	// at the file as a whole.
	[[noreturn]] void fail(int index, const std::string& message) const {
		int line = 0;
		// If 7 of 10 raw lines were kept, index 6 reports the raw number of the last kept line,
		// and index 7 or more reports 10. A negative index keeps the 0 that marks the whole file.
		if (index >= 0) line = index < size() ? rawLine[static_cast<size_t>(index)] : lastRawLine;
		throw Mismatch{name + ":" + std::to_string(line) + ": " + message};
	}

	// Gives the kept line at index, or fails with what as the name of the thing sought; what has
	// no other use, so callers pass an empty text where the line is known to exist. The reference
	// stays good as long as the ScenarioFile lives.
	const std::string& at(int index, std::string_view what) const {
		if (index < 0 || index >= size())
			fail(index, "the file ends where " + std::string(what) + " was expected");
		return lines[static_cast<size_t>(index)];
	}

	// The form is checked before the conversion, so strToInt is given only text that isWholeNumber
	// has accepted.
	int intAt(int index, std::string_view what) const {
		const std::string& text = at(index, what);
		if (!isWholeNumber(text))
			fail(index, std::string(what) + " '" + quotedLine(text) + "' is not a whole number");
		return strToInt(text);
	}

	// Both bounds are allowed values. The text must be a whole number before its range is looked
	// at, so a word and a number out of range give different messages.
	int intAt(int index, std::string_view what, int lowest, int highest) const {
		int value = intAt(index, what);
		if (value < lowest || value > highest)
			fail(index, std::string(what) + " " + std::to_string(value) + " is outside " +
			                std::to_string(lowest) + ".." + std::to_string(highest));
		return value;
	}

	// Only the form is checked; the value is not returned, since no check here depends on it.
	void realAt(int index, std::string_view what) const {
		const std::string& text = at(index, what);
		if (!isRealNumber(text)) fail(index, std::string(what) + " '" + quotedLine(text) + "' is not a number");
	}

	// The first kept line at or after from equal to keyword; -1 when none.
	int find(const std::string& keyword, int from = 0) const {
		// The whole line must equal the keyword, so a search for "@depends_if" does not stop at
		// "@depends_if_not". A negative from starts at the top.
		for (int i = std::max(from, 0); i < size(); ++i)
			if (lines[static_cast<size_t>(i)] == keyword) return i;
		return -1;
	}

	int findIgnoringCase(const std::string& keyword, int from = 0) const {
		// For the keywords that may be written in any mix of capitals; both sides are lowered
		// before they are compared.
		std::string wanted = lowerCase(keyword);
		for (int i = std::max(from, 0); i < size(); ++i)
			if (lowerCase(lines[static_cast<size_t>(i)]) == wanted) return i;
		return -1;
	}

	int require(const std::string& keyword, int from = 0) const {
		int found = find(keyword, from);
		// There is no line to point at when a keyword is absent, so the fault is laid to the file
		// as a whole.
		if (found < 0) fail(-1, "no line " + keyword);
		return found;
	}

	// The index of the end line of the section opened at index (the first end at or after it).
	int sectionEnd(int opener, const std::string& endLine) const {
		// The opener must be the index of an existing line, since it is read without a check for
		// the message. The search begins one line below it, so the result is greater than opener
		// and end - opener - 1 is the number of lines between.
		int end = find(endLine, opener + 1);
		if (end < 0) fail(opener, lines[static_cast<size_t>(opener)] + " has no " + endLine);
		return end;
	}

private:
	std::string name;
	bool present = false;
	LineList lines;
	std::vector<int> rawLine;
	int lastRawLine = 0;
};

// What the files of one scenario say, gathered as the check goes.
class ScenarioCheck {
public:
	explicit ScenarioCheck(std::string folderPath) : folder(std::move(folderPath)) {
		// An empty folder is left alone and means the current directory; a slash added to it would
		// mean the root.
		if (!folder.empty() && folder.back() != '/') folder += '/';
	}

	// The order matters. The scenario file gives the parties and issues, the trends give the
	// region count, and the region table gives the region names; the riding check needs all of
	// these and the running table. Ad types must come before the parties, whose free credits name
	// them, and the parties before the events, which name candidates gathered from the party
	// files.
	void run() {
		checkScenarioFile();
		checkTrends();
		checkRegionVariables();
		checkRegionalCentres();
		checkCandidatesRunning();
		checkRidings();
		checkPreviousElection();
		checkAdTypes();
		checkParties();
		checkPartyRelations();
		checkMediaGroups();
		checkEndorsers();
		checkEvents();
		checkConversion();
		checkSmallTables();
	}

private:
	std::string folder;

	// Three lists with one entry per party slot, in the order of scenario.kvx; partyIndex leads
	// from a name back to its slot.
	LineList partyNames, partyPictures, partyFiles;
	std::unordered_map<std::string, int> partyIndex;
	// Kept in file order, because the groups of external events and position descriptions belong
	// to the issues by position.
	LineList issues;
	// The leader attributes and the issues together: whatever an event may name as its topic.
	std::unordered_set<std::string> topics;
	LineList regionNames;
	std::unordered_map<std::string, int> regionIndex;
	// The ridings of all regions in one set, so a name can be used only once in the whole
	// scenario.
	std::unordered_set<std::string> ridingNames;
	// Per region, per party: listed as running in regions_candidates_running.kvx.
	std::vector<std::vector<bool>> running;
	// Filled by checkAdTypes and consulted for the free ad credits of each party.
	std::set<std::string> adTypeNames;
	// First and last names of the candidates the parties list, as pairs; running mates are not
	// among them.
	std::set<std::pair<std::string, std::string>> candidatePeople;
	// Set from electorate_trends.kvx, and from then on the measure for each table that has a block
	// per region.
	int regionCount = 0;

	// Turns a party name in the file into its slot, or fails at that line. The comparison is
	// exact, capitals included.
	int partyAt(const ScenarioFile& file, int index, std::string_view what) const {
		const std::string& name = file.at(index, what);
		auto found = partyIndex.find(name);
		if (found == partyIndex.end())
			file.fail(index,
			          std::string(what) + " '" + quotedLine(name) + "' is not a party of the scenario");
		return found->second;
	}

	int regionAt(const ScenarioFile& file, int index, std::string_view what) const {
		const std::string& name = file.at(index, what);
		auto found = regionIndex.find(name);
		if (found == regionIndex.end())
			file.fail(index, std::string(what) + " '" + quotedLine(name) +
			                     "' is not a region of region_variables.kvx");
		return found->second;
	}

	void issueOrNone(const ScenarioFile& file, int index, std::string_view what) const {
		const std::string& name = file.at(index, what);
		// The text "-1" stands for no issue and passes without a look at the list.
		if (name != "-1" && std::find(issues.begin(), issues.end(), name) == issues.end())
			file.fail(index,
			          std::string(what) + " '" + quotedLine(name) + "' is not an issue of scenario.kvx");
	}

	void topicAt(const ScenarioFile& file, int index, std::string_view what) const {
		const std::string& name = file.at(index, what);
		// Unlike issueOrNone, this accepts the leader attributes too and has no way to name
		// nothing.
		if (!topics.count(name))
			file.fail(index,
			          std::string(what) + " '" + quotedLine(name) + "' is not a topic of the scenario");
	}

	// Groups of lines each ended by "@", the section ended by "@end"; returns the group sizes.
	static std::vector<int> readGroups(const ScenarioFile& file, int opener) {
		std::vector<int> sizes;
		int i = opener + 1;
		// After the opener, the lines a, b, @, c, @, @end give the sizes 2 and 1. An @ straight
		// after another closes an empty group and counts as 0; callers decide whether that is
		// allowed.
		while (file.at(i, "@end of " + file.at(opener, "")) != "@end") {
			int size = 0;
			while (file.at(i, "a line @ closing the group") != "@") {
				// Without this test a group that lacks its @ would swallow "@end" and run on into
				// the next section.
				if (file.at(i, "") == "@end")
					file.fail(i, "a group of " + file.at(opener, "") + " has no closing @");
				++size;
				++i;
			}
			sizes.push_back(size);
			++i;
		}
		return sizes;
	}

	void checkScenarioFile() {
		ScenarioFile file(folder, "scenario.kvx", true);
		for (int i = 3; i <= 11; ++i)
			file.intAt(i, "header line " + std::to_string(i));
		file.intAt(7, "the start month", 1, 12);
		file.intAt(10, "the election month", 1, 12);
		int count = file.intAt(12, "the number of parties", 1, kMaxParties);
		for (int p = 0; p < count; ++p) {
			// Three lists of equal length follow the count. With 4 parties the names are at 13 to
			// 16, the pictures at 17 to 20 and the files at 21 to 24, so a wrong count shifts the
			// last two lists.
			const std::string& name = file.at(13 + p, "a party name");
			// emplace leaves the first entry alone and returns false when the name is already
			// there, which is how a repeated party is found.
			if (!partyIndex.emplace(name, p).second)
				file.fail(13 + p, "party '" + quotedLine(name) + "' is named twice");
			partyNames.push_back(name);
			partyPictures.push_back(file.at(13 + count + p, "a party picture"));
			partyFiles.push_back(file.at(13 + 2 * count + p, "a party file"));
		}

		int opener = file.require("@issues");
		int end = file.sectionEnd(opener, "@end");
		for (int i = opener + 1; i < end; ++i) {
			if (std::find(issues.begin(), issues.end(), file.at(i, "")) != issues.end())
				file.fail(i, "issue '" + quotedLine(file.at(i, "")) + "' is named twice");
			issues.push_back(file.at(i, ""));
		}
		if (static_cast<int>(issues.size()) != kIssueCount)
			file.fail(opener, "@issues lists " + std::to_string(issues.size()) + " issues, not 18");
		// Events are checked against this set much later, but it can be built only once the 18
		// issues are known to be complete.
		topics.insert(Game::kAttributeNames.begin(), Game::kAttributeNames.end());
		topics.insert(issues.begin(), issues.end());

		opener = file.require("@interviewers");
		// Each interviewer takes three lines, of which the first is free text. A line left out
		// moves the others up, so a name or the end line then stands where a number is due, and
		// the check fails there.
		for (int i = opener + 1; file.at(i, "@end interviewers") != "@end interviewers"; i += 3) {
			file.intAt(i + 1, "an interviewer's profile");
			file.intAt(i + 2, "an interviewer's difficulty");
		}
		opener = file.require("@debates");
		// A debate takes four lines: year, month, day and language. The day is held to 1 to 31
		// whatever the month.
		for (int i = opener + 1; file.at(i, "@end debates") != "@end debates"; i += 4) {
			file.intAt(i, "a debate year");
			file.intAt(i + 1, "a debate month", 1, 12);
			file.intAt(i + 2, "a debate day", 1, 31);
			file.at(i + 3, "a debate language");
		}
		file.intAt(file.require("@initial economy") + 1, "the initial economy");

		opener = file.require("@issue external events");
		// The scale has no keyword of its own and is found only by standing directly above this
		// one, so nothing may be put between them.
		file.intAt(opener - 1, "the money scale (the line above @issue external events)", 1, 1000000);
		std::vector<int> groups = readGroups(file, opener);
		if (groups.size() != kIssueCount)
			file.fail(opener,
			          "@issue external events has " + std::to_string(groups.size()) + " groups, not 18");
		// Group g belongs to issue g. Both lists are known to hold 18 entries here, so issues[g]
		// is in range.
		for (size_t g = 0; g < groups.size(); ++g)
			if (groups[g] == 0)
				file.fail(opener, "the external events of '" + quotedLine(issues[g]) + "' are empty");

		opener = file.require("@issue position descriptions");
		groups = readGroups(file, opener);
		if (groups.size() != kIssueCount)
			file.fail(opener, "@issue position descriptions has " + std::to_string(groups.size()) +
			                      " groups, not 18");
		// Five lines are the least an issue may have; more are accepted.
		for (size_t g = 0; g < groups.size(); ++g)
			if (groups[g] < 5)
				file.fail(opener, "the position descriptions of '" + quotedLine(issues[g]) +
				                      "' have fewer than 5 lines");

		opener = file.require("@initial issue profiles");
		end = file.sectionEnd(opener, "@end");
		// The lines strictly between the two markers: an opener at 40 and an end at 59 leave 18.
		if (end - opener - 1 != kIssueCount)
			file.fail(opener,
			          "@initial issue profiles has " + std::to_string(end - opener - 1) + " lines, not 18");
		for (int i = opener + 1; i < end; ++i)
			file.intAt(i, "an issue profile", 1, 4);

		// These settings may be left out. When one is present, the line below it must be a whole
		// number, and a keyword on the last line fails for want of a value.
		for (const char* keyword :
		     {"@fundraising_coefficient", "@voter_turnout", "@preferences", "@day_of_week_poll_results",
		      "@ban_advertising_x_days_before_election", "@minimum_percent_qualify_for_debate",
		      "@pac_advertising", "@max_ads_per_player", "@base_cp",
		      "@use_regional_offsets_for_initial_constituency_percentages"}) {
			int found = file.find(keyword);
			if (found >= 0) file.intAt(found + 1, std::string("the value of ") + keyword);
		}
		// A text setting whose value line went missing would take the next keyword as its value.
		for (const char* keyword : {"@monetary_symbol", "@name_of_elected_leader_position",
		                            "@name_of_institution_for_elected_members",
		                            "@name_of_person_who_appoints_elected_leader_if_no_majority",
		                            "@name_of_an_elected_representative"}) {
			// The value may be any text, so a leading @ is the one sign that the line is missing.
			int found = file.find(keyword);
			if (found >= 0 && file.at(found + 1, std::string("the value of ") + keyword)[0] == '@')
				file.fail(found + 1, std::string(keyword) + " is followed by a keyword, not its value");
		}
		int found = file.findIgnoringCase("@allow_coalition_offers");
		if (found >= 0) file.intAt(found + 1, "the value of @allow_coalition_offers");

		// The section is optional and may be empty, but each name in it must be a party of this
		// scenario.
		found = file.find("@parties_can_turn_off");
		if (found >= 0) {
			end = file.sectionEnd(found, "@end");
			for (int i = found + 1; i < end; ++i)
				partyAt(file, i, "a party that can be turned off");
		}
	}

	void checkTrends() {
		ScenarioFile file(folder, "electorate_trends.kvx", true);
		int count = file.intAt(0, "the number of trend parties", 0, 64);
		// The trend file repeats the party list, and the numbers below belong to parties by
		// position, so both the count and the order must match scenario.kvx.
		if (count != static_cast<int>(partyNames.size()))
			file.fail(0, "lists " + std::to_string(count) + " parties, scenario.kvx " +
			                 std::to_string(partyNames.size()));
		for (int t = 0; t < count; ++t)
			if (file.at(1 + t, "a trend party") != partyNames[static_cast<size_t>(t)])
				file.fail(1 + t, "trend party '" + quotedLine(file.at(1 + t, "")) + "' is not slot " +
				                     std::to_string(t) + " of scenario.kvx ('" +
				                     quotedLine(partyNames[static_cast<size_t>(t)]) + "')");
		regionCount = file.intAt(count + 1, "the number of regions", 1, kMaxRegions);
		file.intAt(count + 2, "the line after the number of regions");
		int i = count + 3;
		for (int r = 0; r < regionCount; ++r) {
			// A block with too few numbers fails in this loop, when the @ turns up where a number
			// is due; one with too many fails at the test for the @ below.
			for (int k = 0; k < 2 * count + 2; ++k)
				file.intAt(i + k, "a trend value of region " + std::to_string(r));
			i += 2 * count + 2;
			if (file.at(i, "the @ closing region " + std::to_string(r)) != "@")
				file.fail(i, "region " + std::to_string(r) + " has not " + std::to_string(2 * count + 2) +
				                 " trend lines before its @");
			++i;
		}
		// Blocks left over after the last counted region mean that the count is too low.
		if (i < file.size())
			file.fail(i, "more region blocks than the " + std::to_string(regionCount) + " regions");
	}

	void checkRegionVariables() {
		ScenarioFile file(folder, "region_variables.kvx", true);
		// The exact length is settled first, so the reads below stay inside the file. The smaller
		// of the two sizes is the place to point at: for 2 regions 58 lines are due, so 60 lines
		// fail at index 58, the first surplus one, and 50 lines fail at the end of the file.
		if (file.size() != regionCount * kRegionBlockLines)
			file.fail(std::min(file.size(), regionCount * kRegionBlockLines),
			          "holds " + std::to_string(file.size()) + " lines, not 29 for each of the " +
			              std::to_string(regionCount) + " regions of electorate_trends.kvx");
		for (int r = 0; r < regionCount; ++r) {
			int base = r * kRegionBlockLines;
			const std::string& name = file.at(base, "a region name");
			// The index r is the region's number everywhere else, in the running table as in the
			// home regions of candidates.
			if (!regionIndex.emplace(name, r).second)
				file.fail(base, "region '" + quotedLine(name) + "' is named twice");
			regionNames.push_back(name);
			// Five x and y pairs, in which "none" may stand for a coordinate that is not given.
			for (int k = 8; k <= 17; ++k)
				if (file.at(base + k, "") != "none") file.intAt(base + k, "a map point");
			for (int k : {18, 19, 20, 23, 24, 25, 26, 28})
				file.intAt(base + k, "line " + std::to_string(k) + " of a region");
			if (file.intAt(base + 19, "a region weight") <= 0)
				file.fail(base + 19, "a region weight must be above 0");
		}
	}

	void checkRegionalCentres() {
		ScenarioFile file(folder, "regional_centers.kvx", false);
		if (!file.exists()) return;
		// One line per issue for each region: 3 regions need 54 lines.
		if (file.size() != regionCount * kIssueCount)
			file.fail(std::min(file.size(), regionCount * kIssueCount),
			          "holds " + std::to_string(file.size()) + " lines, not 18 for each of the " +
			              std::to_string(regionCount) + " regions");
		for (int i = 0; i < file.size(); ++i)
			file.intAt(i, "an issue centre", 1, 5);
	}

	void checkCandidatesRunning() {
		ScenarioFile file(folder, "regions_candidates_running.kvx", true);
		// All flags start as false, so a party that a region does not list counts as not running
		// there, the same as one listed with 0.
		running.assign(static_cast<size_t>(regionCount), std::vector<bool>(partyNames.size(), false));
		int i = 0;
		for (int r = 0; r < regionCount; ++r) {
			// The lines come in pairs, a party and its flag, until the @ that closes the region.
			// Regions have no name here and are told apart by position alone.
			while (file.at(i, "the @ closing region " + std::to_string(r)) != "@") {
				int party = partyAt(file, i, "party");
				if (file.intAt(i + 1, "a running flag") != 0)
					running[static_cast<size_t>(r)][static_cast<size_t>(party)] = true;
				i += 2;
			}
			++i;
		}
		if (i < file.size())
			file.fail(i, "more region blocks than the " + std::to_string(regionCount) + " regions");
	}

	void checkRidings() {
		ScenarioFile file(folder, "ridings/ridings_data.kvx", true);
		const size_t parties = partyNames.size();
		std::vector<bool> regionSeen(static_cast<size_t>(regionCount), false);
		int i = 0;
		// The file nests three deep: a region heading holds ridings and a riding holds party
		// entries, closed by "@end province" and "@end riding", with "@end file" after the last
		// region. Nothing below that line is read.
		while (file.at(i, "@end file") != "@end file") {
			const std::string& heading = file.at(i, "");
			// A bare @ has no region name behind it, hence the least length of 2.
			if (heading.size() < 2 || heading[0] != '@')
				file.fail(i, "'" + quotedLine(heading) +
				                 "' stands where a region heading (@ and a region name) was expected");
			auto region = regionIndex.find(heading.substr(1));
			if (region == regionIndex.end())
				file.fail(i, "heading '" + quotedLine(heading) + "' names no region of region_variables.kvx");
			if (regionSeen[static_cast<size_t>(region->second)])
				file.fail(i, "region '" + quotedLine(region->first) + "' is listed twice");
			// Regions may come in any order, so each one seen is marked here, both to catch a
			// second heading and to find the missing ones at the end.
			regionSeen[static_cast<size_t>(region->second)] = true;
			const std::vector<bool>& runsHere = running[static_cast<size_t>(region->second)];
			// Kept for the riding count fault, which is known only after i has moved past the
			// whole region.
			int headingIndex = i++;
			int ridings = 0;
			while (file.at(i, "@end province") != "@end province") {
				const std::string& ridingName = file.at(i, "a riding name");
				// If a region lacks its "@end province", the next heading arrives here and would
				// otherwise be taken for a riding.
				if (ridingName[0] == '@')
					file.fail(i, "'" + quotedLine(ridingName) + "' stands where a riding name was expected");
				if (!ridingNames.insert(ridingName).second)
					file.fail(i, "riding '" + quotedLine(ridingName) + "' is named twice");
				// The sum of the percentages is known only at the end of the riding, but its fault
				// is reported at the name.
				int ridingIndex = i;
				if (file.intAt(i + 1, "a riding population") <= 0)
					file.fail(i + 1, "the population of '" + quotedLine(ridingName) + "' must be above 0");
				i += 2;
				std::vector<bool> listed(parties, false);
				int total = 0;
				while (file.at(i, "@end riding") != "@end riding") {
					int party = partyAt(file, i, "party");
					// Each party may have one entry per riding; a second would count its share
					// twice in the total.
					if (listed[static_cast<size_t>(party)])
						file.fail(i, "party '" + quotedLine(partyNames[static_cast<size_t>(party)]) +
						                 "' is listed twice in '" + quotedLine(ridingName) + "'");
					listed[static_cast<size_t>(party)] = true;
					// A share of -1 means that the party has no candidate here. It is left out of
					// the total, so 45, 35, 20 and -1 add up to 100.
					int share = file.intAt(i + 1, "a riding percentage", -1, 100);
					file.at(i + 2, "a candidate name");
					constexpr FigureRange kStrength = figureRanges::kCandidateStrength;
					file.intAt(i + 3, "a candidate strength", kStrength.lowest, kStrength.highest);
					file.at(i + 4, "the spare line of a party entry");
					// A share of 0 still counts as a candidate, so the party must be marked as
					// running in this region. The reverse is not asked for: a party that runs in
					// the region may have -1 in a riding.
					if (share >= 0) {
						total += share;
						if (!runsHere[static_cast<size_t>(party)])
							file.fail(i + 1,
							          "'" + quotedLine(partyNames[static_cast<size_t>(party)]) +
							              "' has a candidate in '" + quotedLine(ridingName) +
							              "' but regions_candidates_running.kvx does not list it in '" +
							              region->first + "'");
					}
					// An entry is five lines: party, share, candidate name, strength and a spare
					// line that must exist but may say anything.
					i += 5;
				}
				// Even a party without a candidate needs its entry, with the share -1. The fault
				// points at the "@end riding" line, where the entry is missed.
				for (size_t p = 0; p < parties; ++p)
					if (!listed[p])
						file.fail(i, "riding '" + quotedLine(ridingName) + "' has no entry for '" +
						                 quotedLine(partyNames[p]) + "'");
				// The shares are whole numbers and must meet 100 exactly, with no allowance for
				// rounding.
				if (total != 100)
					file.fail(ridingIndex, "the percentages of '" + quotedLine(ridingName) + "' add up to " +
					                           std::to_string(total) + ", not 100");
				++i;
				++ridings;
			}
			if (ridings == 0 || ridings > kMaxRidingsPerRegion)
				file.fail(headingIndex, "region '" + quotedLine(region->first) + "' has " +
				                            std::to_string(ridings) + " ridings, not 1 to 110");
			++i;
		}
		// A region without a heading has no line to point at, so this is a fault of the file as a
		// whole.
		for (int r = 0; r < regionCount; ++r)
			if (!regionSeen[static_cast<size_t>(r)])
				file.fail(-1, "region '" + quotedLine(regionNames[static_cast<size_t>(r)]) +
				                  "' has no heading @" + regionNames[static_cast<size_t>(r)]);
	}

	void checkPreviousElection() {
		ScenarioFile file(folder, "previous_election_data.kvx", false);
		// When the file is absent its size is 0 and the loop does not run.
		for (int i = 0; i < file.size(); ++i) {
			const std::string& line = file.at(i, "");
			// The first equals sign divides the line, so a riding name cannot contain one. Nothing
			// is trimmed: in "Northgate = Greens" the spaces would belong to the names and neither
			// would be found.
			size_t equals = line.find('=');
			if (equals == std::string::npos) file.fail(i, "'" + quotedLine(line) + "' is not riding=party");
			if (!ridingNames.count(line.substr(0, equals)))
				file.fail(i,
				          "riding '" + quotedLine(line.substr(0, equals)) + "' is not in ridings_data.kvx");
			if (!partyIndex.count(line.substr(equals + 1)))
				file.fail(i, "party '" + quotedLine(line.substr(equals + 1)) +
				                 "' is not a party of the scenario");
		}
	}

	void checkAdTypes() {
		ScenarioFile file(folder, "ad_types.kvx", false);
		if (!file.exists()) {
			// A scenario without this table has the single type "Standard", which free ad credits
			// may then still name.
			adTypeNames.insert("Standard");
			return;
		}
		int start = file.find("@ad_type");
		// A file with no @ad_type at all gives -1, which is raised to 0 so that the fault points
		// at the first line rather than at no line.
		if (start != 0) file.fail(std::max(start, 0), "the table does not begin with @ad_type");
		while (start >= 0) {
			int next = file.find("@ad_type", start + 1);
			// A block reaches to the next @ad_type, or to the end of the file for the last one.
			int end = next < 0 ? file.size() : next;
			auto inBlock = [&](const std::string& keyword) {
				// A keyword found beyond end belongs to a later ad type, so it counts as missing
				// from this one. Inside the block the keywords may stand in any order.
				int found = file.find(keyword, start + 1);
				if (found < 0 || found >= end) file.fail(start, "an ad type has no " + keyword);
				return found;
			};
			int nameLine = inBlock("@ad_type_name") + 1;
			if (!adTypeNames.insert(file.at(nameLine, "an ad type name")).second)
				file.fail(nameLine, "ad type '" + quotedLine(file.at(nameLine, "")) + "' is named twice");
			// The keywords and their limits come from the table in AdTypes, so a figure added
			// there is demanded here as well.
			for (const AdTypes::WholeFigure& figure : AdTypes::wholeFigures())
				file.intAt(inBlock(figure.keyword) + 1, std::string("the value of ") + figure.keyword,
				           figure.range.lowest, figure.range.highest);
			file.realAt(inBlock("@cost_to_run_per_turn_coefficient") + 1, "the running cost coefficient");
			file.at(inBlock("@blurb") + 1, "a blurb");
			start = next;
		}
	}

	void checkParties() {
		for (size_t slot = 0; slot < partyFiles.size(); ++slot)
			checkParty(slot);
	}

	void checkParty(size_t slot) {
		ScenarioFile file(folder, "parties/" + partyFiles[slot], true);
		// The name is written both here and in scenario.kvx, and the two must be the same to the
		// letter.
		if (file.at(0, "the party name") != partyNames[slot])
			file.fail(0, "party name '" + quotedLine(file.at(0, "")) + "' is not '" +
			                 quotedLine(partyNames[slot]) + "' of scenario.kvx");
		file.at(1, "the party picture");
		file.intAt(2, "the party's money");
		file.intAt(3, "how established", 1, 5);
		int incumbent = file.require("@incumbent");
		file.intAt(incumbent + 1, "the incumbent value");
		// Below @incumbent come its value, a line that is not checked here, and then the colour
		// name.
		int colour = incumbent + 3;
		const std::string& colourName = file.at(colour, "the colour name");
		if (std::find(kColourNames.begin(), kColourNames.end(), colourName) == kColourNames.end())
			file.fail(colour,
			          "colour '" + quotedLine(colourName) + "' is not one of the sixteen party colours");

		for (const char* keyword :
		     {"@default_candidate", "@general_election_block_grant", "@party_name_abbreviation",
		      "@party_daily_fundraising_coefficient", "@party_daily_fundraising_bonus",
		      "@party_daily_fundraising_bonus_plus_minus"}) {
			int first = file.find(keyword);
			// The first place a keyword occurs decides: one above the colour line is a fault even
			// if it is repeated further down.
			if (first >= 0 && first < colour)
				file.fail(first, std::string(keyword) + " must stand below the colour line to be read");
		}
		int found = file.find("@default_candidate");
		if (found >= 0) {
			int end = file.sectionEnd(found, "@end");
			if (end - found - 1 != kDefaultCandidateLines)
				file.fail(found,
				          "the default candidate has " + std::to_string(end - found - 1) + " lines, not 23");
			for (int i = found + 1; i < end; ++i)
				file.intAt(i, "a default candidate line");
			// The first five lines may be any whole numbers. From found + 6 to found + 23 stand 18
			// positions, one for each issue, which must also lie in 1 to 5.
			for (int i = found + 6; i < end; ++i)
				file.intAt(i, "a default candidate position", 1, 5);
		}
		for (const char* keyword : {"@general_election_block_grant", "@party_daily_fundraising_bonus",
		                            "@party_daily_fundraising_bonus_plus_minus", "@party_national"}) {
			found = file.find(keyword);
			if (found >= 0) file.intAt(found + 1, std::string("the value of ") + keyword);
		}
		found = file.find("@party_daily_fundraising_coefficient");
		if (found >= 0) file.realAt(found + 1, "the fundraising coefficient");
		found = file.find("@party_name_abbreviation");
		if (found >= 0) file.at(found + 1, "the abbreviation");
		found = file.find("@party_regional");
		// The section may be empty, in which case its end line follows at once. Otherwise only the
		// line directly below the keyword is looked up as a region.
		if (found >= 0 && file.at(found + 1, "a region name") != "@end party_regional")
			regionAt(file, found + 1, "regional base");

		found = file.find("@free_ad_credits");
		if (found >= 0) {
			int end = file.sectionEnd(found, "@end_free_ad_credits");
			// Each ad type's name, then its "@num_credits" and the number.
			int typeLine = -1;
			// typeLine is the line of an ad type name still waiting for its credits, or -1 when
			// none is. A name sets it and "@num_credits" clears it, so a name met while it is set,
			// or credits met while it is not, break the pairing.
			for (int i = found + 1; i < end; ++i) {
				if (file.at(i, "") == "@num_credits") {
					if (typeLine < 0) file.fail(i, "@num_credits has no ad type name above it");
					// The step to the number is taken inside the call, so the loop goes on with
					// the line after it. If the number is missing, the end line is read here and
					// fails as not a number.
					file.realAt(++i, "a number of credits");
					typeLine = -1;
				} else {
					if (typeLine >= 0)
						file.fail(typeLine, "the free credits of '" + quotedLine(file.at(typeLine, "")) +
						                        "' have no @num_credits");
					if (!adTypeNames.count(file.at(i, "")))
						file.fail(i, "free credits for '" + quotedLine(file.at(i, "")) +
						                 "', which is not an ad type of the scenario");
					typeLine = i;
				}
			}
			// The last name has no following name to expose it, so a missing credit there shows
			// only after the loop.
			if (typeLine >= 0)
				file.fail(typeLine, "the free credits of '" + quotedLine(file.at(typeLine, "")) +
				                        "' have no @num_credits");
		}
		found = file.find("@party_goal");
		if (found >= 0) {
			int end = file.sectionEnd(found, "@end_party_goal");
			for (const char* goal : {"@majority_government", "@minority_government", "@official_opposition",
			                         "@percentage", "@seats"}) {
				// The five goals may stand in any order, but inside this section; one found beyond
				// its end counts as missing.
				int at = file.find(goal, found + 1);
				if (at < 0 || at >= end) file.fail(found, std::string("the party goal has no ") + goal);
				file.intAt(at + 1, std::string("the value of ") + goal);
			}
		}

		int candidates = file.require("@candidates");
		int end = file.sectionEnd(candidates, "@end");
		// An end line directly below the keyword means an empty list, and a party needs at least
		// one candidate.
		if (end == candidates + 1) file.fail(candidates, "the party lists no candidates");
		for (int i = candidates + 1; i < end; ++i)
			checkCandidate(file, i);
	}

	void checkCandidate(const ScenarioFile& party, int listIndex) {
		const std::string& fileName = party.at(listIndex, "");
		// Asked before the file is opened, so that the fault points at the line of the party file
		// with the wrong name and not at a file that does not exist.
		if (!fileExists(folder + "parties/candidates/" + fileName))
			party.fail(listIndex, "candidate file '" + quotedLine(fileName) + "' does not exist");
		ScenarioFile file(folder, "parties/candidates/" + fileName, true);
		// Events name people by these two lines, so they are gathered here for checkEvents. Being
		// a set, it takes a candidate listed by two parties without complaint.
		candidatePeople.emplace(file.at(1, "the first name"), file.at(2, "the last name"));
		file.intAt(6, "the age");
		checkHomeRegion(file, 7);
		for (int i = 9; i <= 15; ++i)
			file.intAt(i, "an attribute");
		for (int i = 16; i < 16 + kIssueCount; ++i)
			file.intAt(i, "a platform position", 1, 5);

		int mates = file.require("@running mates", 16 + kIssueCount);
		int end = file.sectionEnd(mates, "@end");
		if (end == mates + 1) file.fail(mates, "the candidate lists no running mates");
		for (int i = mates + 1; i < end; ++i) {
			const std::string& mate = file.at(i, "");
			// As with the candidate files, the fault is laid to the list that names the file.
			if (!fileExists(folder + "parties/candidates/running_mates/" + mate))
				file.fail(i, "running-mate file '" + quotedLine(mate) + "' does not exist");
			ScenarioFile mateFile(folder, "parties/candidates/running_mates/" + mate, true);
			mateFile.at(1, "the last name");
			checkHomeRegion(mateFile, 2);
			for (int k = 4; k <= 10; ++k)
				mateFile.intAt(k, "a bonus");
		}
		// Searched from the end of the running mates, so the two sections must stand in this
		// order. Unlike the mates, the crusaders may be none.
		int crusaders = file.require("@crusaders", end);
		end = file.sectionEnd(crusaders, "@end");
		// The funds have no keyword and are known only by their place, directly below this end
		// line.
		file.intAt(end + 1, "the funds (the line after the crusaders' @end)");
		int found = file.find("@french debate bonus", 16 + kIssueCount);
		if (found >= 0) file.intAt(found + 1, "the French debate bonus");
		found = file.findIgnoringCase("@regional_bonuses", 16 + kIssueCount);
		if (found >= 0) {
			int bonusEnd = file.sectionEnd(found, "@end regional_bonuses");
			// With an odd number of lines the last region would have no bonus and the loop below
			// would read the end marker as one.
			if ((bonusEnd - found - 1) % 2 != 0)
				file.fail(found, "the regional bonuses are not pairs of lines");
			for (int i = found + 1; i < bonusEnd; i += 2) {
				regionAt(file, i, "bonus region");
				file.intAt(i + 1, "a regional bonus");
			}
		}
	}

	// A home region: its name on one line, its index on the next; they must agree.
	void checkHomeRegion(const ScenarioFile& file, int nameLine) const {
		// The number is read first and held to the known regions, so that it can index regionNames
		// without a further check.
		int index = file.intAt(nameLine + 1, "the home region number", 0, regionCount - 1);
		if (file.at(nameLine, "the home region name") != regionNames[static_cast<size_t>(index)])
			file.fail(nameLine, "home region '" + quotedLine(file.at(nameLine, "")) + "' is not region " +
			                        std::to_string(index) + " ('" +
			                        quotedLine(regionNames[static_cast<size_t>(index)]) + "')");
	}

	void checkPartyRelations() {
		ScenarioFile file(folder, "parties/party_relations.txt", false);
		if (!file.exists()) return;
		int i = file.find("@party_relations");
		if (i >= 0) {
			++i;
			// Each block opens with the party it is about, then gives pairs of another party and a
			// value, and closes with an @. A party with no pairs is allowed.
			while (file.at(i, "@end") != "@end") {
				partyAt(file, i++, "party");
				while (file.at(i, "@") != "@") {
					partyAt(file, i, "party");
					file.intAt(i + 1, "a relation", 1, 100);
					i += 2;
				}
				++i;
			}
		}
		// Searched from the top of the file, so this section may stand above or below the
		// relations, and either may be absent.
		i = file.find("@coalitions");
		if (i >= 0) {
			// Coalitions are plain pairs of parties. An odd number of names makes the end line
			// fall in second place, where it fails as no party.
			for (++i; file.at(i, "@end") != "@end"; i += 2) {
				partyAt(file, i, "coalition party");
				partyAt(file, i + 1, "coalition party");
			}
		}
	}

	void checkMediaGroups() {
		ScenarioFile file(folder, "media_linked_regions.kvx", false);
		for (int i = 0; i < file.size();) {
			if (file.at(i, "") != "@group")
				file.fail(i, "'" + quotedLine(file.at(i, "")) + "' stands outside a @group");
			int end = file.sectionEnd(i, "@end group");
			// The shortest group is the opener, a name, one region and the end line, which puts
			// the end at i + 3.
			if (end < i + 3) file.fail(i, "a media group needs a name and at least one region");
			for (int k = i + 2; k < end; ++k)
				regionAt(file, k, "media group region");
			// The next group must begin directly below this one; any other line there fails at the
			// top of the loop.
			i = end + 1;
		}
	}

	void checkEndorsers() {
		ScenarioFile file(folder, "endorsers.kvx", false);
		if (!file.exists()) return;
		int start = file.find("@endorser");
		// Text above the first @endorser is refused, and a file without a single one fails at its
		// first line.
		if (start != 0) file.fail(std::max(start, 0), "the file does not begin with @endorser");
		while (start >= 0) {
			int next = file.find("@endorser", start + 1);
			int end = next < 0 ? file.size() : next;
			int from = start;
			// The keywords are read one after the other, each searched from the one before.
			auto inOrder = [&](const std::string& keyword) {
				int found = file.find(keyword, from);
				if (found < 0 || found >= end)
					file.fail(start, "an endorser has no " + keyword + " in its place");
				// The search goes on from the keyword just found, so calls to inOrder must be made
				// in the order the keywords have in the file. Setting from back to start begins
				// again at the top of the endorser.
				from = found;
				return found;
			};
			// An empty name line is dropped by the cleaning, and the keyword below would become the name.
			int name = inOrder("@name") + 1;
			if (file.at(name, "a name")[0] == '@')
				file.fail(name, "an endorser's name is missing; the game would read '" +
				                    quotedLine(file.at(name, "")) + "' as the name");
			int date = inOrder("@date_endorses") + 1;
			// The word "variable" takes the place of the year, and then no month or day is looked
			// for.
			if (file.at(date, "a date") != "variable") {
				file.intAt(date, "the endorsement year");
				file.intAt(date + 1, "the endorsement month", 1, 12);
				file.intAt(date + 2, "the endorsement day", 1, 31);
			}
			file.intAt(inOrder("@pp_effect") + 1, "the PP effect");
			int state = inOrder("@initial_state") + 1;
			const std::string& stateName = file.at(state, "a state");
			if (stateName != "open" && stateName != "leaning" && stateName != "decided")
				file.fail(state, "state '" + quotedLine(stateName) + "' is not open, leaning or decided");
			int favoured = inOrder("@party_favoured") + 1;
			// An open endorser favours nobody yet, so the line is held to the party list only in
			// the other two states.
			if (stateName != "open") partyAt(file, favoured, "favoured party");
			file.intAt(inOrder("@monetary_bonus") + 1, "the monetary bonus");
			// A fresh pass from the top: the issue keywords need their order among themselves but
			// may stand before or after those read so far.
			from = start;
			issueOrNone(file, inOrder("@issue_name") + 1, "endorser issue");
			file.intAt(inOrder("@issue_position") + 1, "the issue position", 1, 5);
			file.at(inOrder("@blurb") + 1, "a blurb");
			file.intAt(inOrder("@endorser_national") + 1, "the national flag");
			int regional = inOrder("@endorser_regional") + 1;
			// An endorser without a region has the end line directly below the keyword.
			if (file.at(regional, "a region") != "@end endorser_regional")
				regionAt(file, regional, "endorser region");

			// The affected regions are looked for from the top as well, so their place among the
			// other keywords is free.
			from = start;
			int regions = inOrder("@regions_affect");
			int regionsEnd = inOrder("@end_regions_affect");
			for (int i = regions + 1; i < regionsEnd; ++i) {
				const std::string& line = file.at(i, "");
				if (line == "@region_name") {
					int k = i + 1;
					// One @region_name may be followed by several names, which run until the next
					// line that starts with @. The text "-1" is accepted in place of a region.
					for (; k < regionsEnd && file.at(k, "")[0] != '@'; ++k)
						if (file.at(k, "") != "-1") regionAt(file, k, "endorser region");
					if (k == i + 1) file.fail(i, "@region_name names no region");
					// k stands on the first line that is not a name; stepping back by one lets the
					// loop's own increment arrive there.
					i = k - 1;
				} else if (line == "@regional_momentum_affect" || line == "@regional_footsoldiers_affect") {
					// The increment moves to the value, and the loop then continues below it.
					file.intAt(++i, "the value of " + line);
				} else if (line != "@region") {
					file.fail(i, "'" + quotedLine(line) + "' does not belong in @regions_affect");
				}
			}
			start = next;
		}
	}

	void checkEvents() {
		ScenarioFile file(folder, "events.kvx", false);
		if (!file.exists()) return;
		int found = file.find("@random_external_events");
		if (found >= 0) file.intAt(found + 1, "the random external events switch");
		std::unordered_set<std::string> names;
		// Line indexes, not names, so that a fault found after the whole file has been read can
		// still point at its line.
		std::vector<int> dependencies;
		for (int start = file.find("@event"); start >= 0; start = file.find("@event", start + 1)) {
			int end = file.sectionEnd(start, "@end event");
			names.insert(file.at(start + 1, "an event name"));
			auto inEvent = [&](const std::string& keyword, int from) {
				// A keyword beyond this event's end line belongs to a later event and counts as
				// missing.
				int at = file.find(keyword, from);
				if (at < 0 || at >= end)
					file.fail(start, "event '" + quotedLine(file.at(start + 1, "")) + "' has no " + keyword);
				return at;
			};
			// Each opener is searched from the one before it, which fixes their order: depends_if,
			// depends_if_not, depends_if_who.
			int ifStart = inEvent("@depends_if", start);
			int ifNotStart = inEvent("@depends_if_not", ifStart);
			int whoStart = inEvent("@depends_if_who", ifNotStart);
			int ifEnd = inEvent("@end depends_if", ifStart);
			int ifNotEnd = inEvent("@end depends_if_not", ifNotStart);
			int whoEnd = inEvent("@end depends_if_who", whoStart);
			// Each of the first two blocks must close before the next opens. Without this, the
			// loops below would take the next block's keyword for the name of an event.
			if (ifEnd > ifNotStart || ifNotEnd > whoStart)
				file.fail(ifStart, "the dependency blocks of '" + quotedLine(file.at(start + 1, "")) +
				                       "' are out of order");
			for (int i = ifStart + 1; i < ifEnd; ++i)
				dependencies.push_back(i);
			for (int i = ifNotStart + 1; i < ifNotEnd; ++i)
				dependencies.push_back(i);
			// People are given as two lines each, so an odd count would pair a last name with the
			// next first name.
			if ((whoEnd - whoStart - 1) % 2 != 0)
				file.fail(whoStart, "@depends_if_who needs a first and a last name");
			for (int i = whoStart + 1; i < whoEnd; i += 2)
				if (!candidatePeople.count({file.at(i, ""), file.at(i + 1, "")}))
					file.fail(i, "'" + quotedLine(file.at(i, "")) + " " + quotedLine(file.at(i + 1, "")) +
					                 "' is no candidate of the scenario");
			file.intAt(inEvent("@times_can_occur", whoEnd) + 1, "the times it can occur");
			for (const char* keyword : {"@first_date_can_occur", "@last_date_can_occur"}) {
				// Each keyword is searched from the end of the dependency blocks, so these
				// settings may follow in any order among themselves.
				int at = inEvent(keyword, whoEnd);
				file.intAt(at + 1, "a year");
				file.intAt(at + 2, "a month", 1, 12);
				file.intAt(at + 3, "a day", 1, 31);
			}
			file.intAt(inEvent("@event_will_occur", whoEnd) + 1, "the will-occur flag");
			file.intAt(inEvent("@chance_occurs_any_given_day", whoEnd) + 1, "the daily chance");

			// An event must have at least one outcome; the loop below then visits each one up to
			// the event's end line.
			int outcome = file.find("@outcome", whoEnd);
			if (outcome < 0 || outcome >= end)
				file.fail(start, "event '" + quotedLine(file.at(start + 1, "")) + "' has no outcome");
			for (; outcome >= 0 && outcome < end; outcome = file.find("@outcome", outcome + 1)) {
				// Outcome names go into the same set as event names, so a dependency may name
				// either.
				names.insert(file.at(outcome + 1, "an outcome name"));
				file.intAt(inEvent("@chance_outcome", outcome) + 1, "an outcome weight");
				file.at(inEvent("@headline", outcome) + 1, "a headline");
				topicAt(file, inEvent("@headline_issue_name", outcome) + 1, "headline topic");
				topicAt(file, inEvent("@issue_affected_name", outcome) + 1, "affected topic");
				for (const char* keyword :
				     {"@profile_changes_by", "@chance_issue_center_moves", "@distance_issue_center_moves",
				      "@chance_any_given_region_gets_momentum_change"})
					file.intAt(inEvent(keyword, outcome) + 1, std::string("the value of ") + keyword);
				file.intAt(inEvent("@target_issue_center", outcome) + 1, "the target centre", 1, 5);
				int rewards = inEvent("@issue_position_rewards", outcome);
				// One reward for each of the five issue positions, on the five lines directly
				// below the keyword.
				for (int k = 1; k <= 5; ++k)
					file.intAt(rewards + k, "a position reward");
			}
		}
		// Left until all events are read, because an event may depend on one that stands further
		// down.
		for (int i : dependencies)
			if (!names.count(file.at(i, "")))
				file.fail(i, "'" + quotedLine(file.at(i, "")) + "' is no event or outcome of this file");
	}

	void checkConversion() {
		ScenarioFile file(folder, "primary_secondary_conversion.kvx", false);
		if (!file.exists()) return;
		int list = file.require("@parties");
		int end = file.sectionEnd(list, "@end parties");
		const int count = static_cast<int>(partyNames.size());
		if (end - list - 1 != count)
			file.fail(list, "lists " + std::to_string(end - list - 1) + " parties, scenario.kvx " +
			                    std::to_string(count));
		std::unordered_map<std::string, int> blocks;
		// Each block is a party name and one number per party. With 3 parties and the list at 0,
		// the names are at 1 to 3 and the end line at 4, so blocks start at 5, 9 and 13.
		for (int i = end + 1; i < file.size(); i += count + 1) {
			const std::string& name = file.at(i, "");
			if (!partyIndex.count(name))
				file.fail(i, "'" + quotedLine(name) + "' is not a party of the scenario");
			// The name above had to match to the letter, but blocks are keyed in lower case, so
			// two parties that differ only in capitals would count as the same block here.
			if (!blocks.emplace(lowerCase(name), i).second)
				file.fail(i, "party '" + quotedLine(name) + "' has two blocks");
			for (int k = 1; k <= count; ++k)
				file.realAt(i + k, "a percentage");
		}
		for (int p = 0; p < count; ++p) {
			const std::string& name = file.at(list + 1 + p, "");
			// The list must follow the slot order of scenario.kvx, while the blocks below it may
			// come in any order.
			if (name != partyNames[static_cast<size_t>(p)])
				file.fail(list + 1 + p, "'" + quotedLine(name) + "' is not slot " + std::to_string(p) +
				                            " of scenario.kvx ('" +
				                            quotedLine(partyNames[static_cast<size_t>(p)]) + "')");
			// No block may be missing, as this loop goes over all the parties.
			if (!blocks.count(lowerCase(name)))
				file.fail(list + 1 + p, "party '" + quotedLine(name) + "' has no block");
		}
	}

	void checkSmallTables() {
		ScenarioFile fundraising(folder, "issue_position_fundraising.kvx", false);
		// Five values for each of the 18 issues make 90 lines. The size is asked only of a file
		// that exists; an existing but empty one fails.
		if (fundraising.exists() && fundraising.size() != kIssueCount * 5)
			fundraising.fail(std::min(fundraising.size(), kIssueCount * 5),
			                 "holds " + std::to_string(fundraising.size()) + " lines, not 90");
		for (int i = 0; i < fundraising.size(); ++i)
			fundraising.intAt(i, "a fundraising value");

		ScenarioFile weights(folder, "preference_weights.kvx", false);
		if (weights.exists() && weights.size() != 6)
			weights.fail(std::min(weights.size(), 6),
			             "holds " + std::to_string(weights.size()) + " lines, not 6");
		for (int i = 0; i < weights.size(); ++i)
			weights.intAt(i, "a preference weight");

		ScenarioFile country(folder, "country.kvx", false);
		// Only the presence of the third line is checked; its text may be anything.
		if (country.exists()) country.at(2, "the flag name (line 3)");

		ScenarioFile defaults(folder, "default_parties_on.kvx", false);
		// One flag per party slot, so the length must follow the party count of scenario.kvx.
		if (defaults.exists() && defaults.size() != static_cast<int>(partyNames.size()))
			defaults.fail(std::min(defaults.size(), static_cast<int>(partyNames.size())),
			              "holds " + std::to_string(defaults.size()) + " lines, not one per party slot");
		for (int i = 0; i < defaults.size(); ++i)
			defaults.intAt(i, "a party-on flag");
	}
};

} // namespace

std::string checkScenarioConsistency(const std::string& folder) {
	try {
		// An empty result means that no fault was found. Only a Mismatch is caught, so any other
		// exception, such as one raised while a file is loaded, goes on to the caller.
		ScenarioCheck(folder).run();
	} catch (const Mismatch& mismatch) {
		return mismatch.text;
	}
	return "";
}

ScenarioSlots readScenarioSlots(const std::string& folderPath) {
	std::string folder = folderPath;
	if (!folder.empty() && folder.back() != '/') folder += '/';
	// Read as the game's start window reads it, so that a count it refuses is refused here at its line.
	const ::ScenarioFile scenario(folder + "scenario.kvx");
	ScenarioSlots slots;
	const int count = NewGameInitializer::readPartyCount(scenario);
	const int names = NewGameInitializer::kPartyCountLine + 1;
	for (int p = 0; p < count; ++p) {
		slots.partyNames.push_back(scenario.text(names + p, "a party's name"));
		// The step of twice the count passes over the names and the pictures: with 3 parties the
		// files begin 6 lines below the first name.
		slots.partyFiles.push_back(scenario.text(names + 2 * count + p, "a party's file"));
		LineList party = loadTextFile(folder + "parties/" + slots.partyFiles.back());
		cleanUpLines(party);
		int first = findSectionStart(party, "@candidates");
		// Faults here are raised as exceptions, unlike those of checkScenarioConsistency, which
		// come back as text.
		if (first < 0) throw FileError("no @candidates list", "parties/" + slots.partyFiles.back());
		// The first candidate listed stands for the party, so the order of the list decides who
		// plays.
		slots.candidateFiles.push_back(lineAt(party, first));
	}
	return slots;
}

NewGameChoices computerLineUp(const std::string& folder) {
	// The path is relative, so the program must run from the directory that holds scenarios.
	ScenarioSlots slots = readScenarioSlots("scenarios/" + folder);
	NewGameChoices choices;
	choices.folder = folder;
	// The size must be taken before partyFiles is moved out of slots below. Every party slot is
	// given to the computer, with none left for a person.
	choices.slotTypes.assign(slots.partyFiles.size(), "computer");
	choices.partyFiles = std::move(slots.partyFiles);
	choices.candidateFiles = std::move(slots.candidateFiles);
	return choices;
}
