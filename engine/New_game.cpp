/*
 * Loads a scenario's text files as cleaned, numbered lines and turns them, step by step, into the
 * setup from which a new Game is made. ScenarioFile does the loading and the lookups; the
 * builder's steps find a value by its keyword or its fixed position, check it and store it. A
 * fault that ends the building travels as a FileError up to buildGame, which shows it and returns
 * null, while a reported one shows its box and lets the step go on. The steps share state, so
 * their order matters: the issues' names can fill in for missing headlines, and the number of
 * trend parties tells where the number of regions stands.
 */
#include "engine/New_game.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Money_scale.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Scenario_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
// The file's lines are walked eight bytes at a time: the ridings file's lines are a few bytes each
// and there are hundreds of thousands of them.
constexpr std::uint64_t kOnes = 0x0101010101010101u;
// The low seven bits of each byte. Adding this to bytes already masked with it gives at most 0x7F
// + 0x7F = 0xFE, so no carry reaches the next byte.
constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;
// Only in little-endian order does the lowest set bit of a word belong to the earliest byte in
// memory, which lineEndIn needs. Other machines take the byte loops alone, with the same results.
constexpr bool kWordsAtATime = std::endian::native == std::endian::little;

// Copying the bytes allows a word to start at any address, which a cast pointer would not. The
// caller must have eight readable bytes at that place.
std::uint64_t loadWord(const char* at) {
	std::uint64_t word;
	std::memcpy(&word, at, sizeof word);
	return word;
}

// The high bit of every byte of word equal to byte, and no other bit.
std::uint64_t bytesEqual(std::uint64_t word, char byte) {
	// Repeats the wanted byte in all eight places, so that the XOR leaves 0x00 exactly where the
	// word holds it.
	const std::uint64_t zeroWhereEqual = word ^ (kOnes * static_cast<unsigned char>(byte));
	// A zero byte gives 0x00 + 0x7F = 0x7F, whose inverse is 0x80. A byte of 0x01 reaches 0x80 in
	// the sum, and one of 0x80 brings its own high bit, so both end as 0xFF and invert to 0. Since
	// no byte disturbs its neighbour, the marks can be counted as well as searched.
	return ~(((zeroWhereEqual & kLows) + kLows) | zeroWhereEqual | kLows);
}

// The first CR or LF in [from, end), else end.
const char* lineEndIn(const char* from, const char* end) {
	if constexpr (kWordsAtATime) {
		for (; end - from >= 8; from += 8) {
			const std::uint64_t word = loadWord(from);
			// The lowest mark is the first match: a line end in the third byte sets bit 23, and 23
			// / 8 = 2 is its offset from the start of the word.
			if (const std::uint64_t found = bytesEqual(word, '\n') | bytesEqual(word, '\r'))
				return from + std::countr_zero(found) / 8;
		}
	}
	// Walks the last bytes, fewer than eight, which a whole word would overrun; without the word
	// loop it walks the entire text.
	while (from < end && *from != '\r' && *from != '\n')
		++from;
	return from;
}

// How many lines a text has at most when all its line ends are of one kind: its count of LF or of
// CR, whichever is larger, plus a last line without an end.
size_t lineCountOfOneKind(std::string_view text) {
	size_t lf = 0;
	size_t cr = 0;
	size_t at = 0;
	if constexpr (kWordsAtATime) {
		for (; text.size() - at >= 8; at += 8) {
			const std::uint64_t word = loadWord(text.data() + at);
			// One bit a matching byte, moved to the byte's foot and summed in the top byte.
			lf += static_cast<size_t>(((bytesEqual(word, '\n') >> 7) * kOnes) >> 56);
			// After the shift each byte is 0 or 1, and the multiplication adds all eight of them
			// into the top byte. The sum is at most 8, so it cannot overflow that byte.
			cr += static_cast<size_t>(((bytesEqual(word, '\r') >> 7) * kOnes) >> 56);
		}
	}
	for (; at < text.size(); ++at) {
		lf += text[at] == '\n';
		cr += text[at] == '\r';
	}
	// For "a\r\nb\r\n" both counts are 2 and the result is 3, where adding them would reserve room
	// for 5. For the mixed "a\rb\nc" it is 2 although there are 3 lines, so the number may serve
	// as a reservation but not as a bound.
	return std::max(lf, cr) + 1;
}
} // namespace

bool namesAFile(const std::string& name) {
	// Either slash parts the folders, so "maps/" leaves an empty last part and "maps\\.." leaves
	// "..", and both are refused.
	const size_t slash = name.find_last_of("/\\");
	const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
	return !last.empty() && last != "." && last != "..";
}

// The file's lines split as forEachLineOf splits them, in one walk; blank and comment lines never
// take room, and the lists are made once at the file's count of line ends.
// Its faults name the file actually read: a player's copy stands in for the shipped name.
ScenarioFile::ScenarioFile(const std::string& path) : name(resolvePath(path)) {
	std::string text;
	try {
		text = loadTextFileText(path);
	} catch (const FileError& e) {
		throw e.withFile(path);
	}
	// A file that mixes kinds of line ends only grows the lists later.
	const size_t lines = lineCountOfOneKind(text);
	// Both lists get the same room because they grow together, one number for each kept line.
	kept.reserve(lines);
	numbers.reserve(lines);
	const char* cursor = text.data();
	const char* const end = cursor + text.size();
	while (cursor < end) {
		const char* lineEnd = lineEndIn(cursor, end);
		// Counts blank and comment lines too, so the stored numbers match the file as a text
		// editor shows it.
		++lastLine;
		const std::string_view line(cursor, static_cast<size_t>(lineEnd - cursor));
		// Most lines have nothing to clean: no blank or control byte at either end, no comment.
		const bool clean = !line.empty() && static_cast<unsigned char>(line.front()) > 32 &&
		                   static_cast<unsigned char>(line.back()) > 32 && line.front() != '/';
		// The quick test reads bytes as unsigned so that those above 127, negative where char is
		// signed, count as text and not as control bytes. Only lines that fail it pay for
		// cleanedLine.
		const std::string_view cleaned = clean ? line : cleanedLine(line);
		// The game saves the scenario's texts whole: a text that a line of the save cannot carry
		// would make a save that cannot be read back.
		if (cleaned.size() > kSaveTextLimit)
			throw FileError("a line of " + std::to_string(cleaned.size()) + " bytes is longer than the " +
			                    std::to_string(kSaveTextLimit) + " a line of a saved game can carry",
			                name, lastLine - 1);
		// A line and its number are added together or not at all; fileLine depends on the two
		// lists having the same indexes.
		if (!cleaned.empty()) {
			kept.emplace_back(cleaned);
			numbers.push_back(lastLine);
		}
		// A last line without an end stops here. A text that does finish with a line end leaves
		// the loop by its own test, so no empty extra line is counted.
		if (lineEnd == end) break;
		cursor = lineEnd + 1;
		// CR followed by LF is one line end. Without this step each such pair would count as two
		// lines and the numbers in messages would run ahead.
		if (*lineEnd == '\r' && cursor < end && *cursor == '\n') ++cursor;
	}
}

std::optional<ScenarioFile> ScenarioFile::loadIfPresent(const std::string& path) {
	// Absence is the only condition that yields none; a file that exists but cannot be loaded
	// still raises FileError from the constructor.
	if (!fileExists(path)) return std::nullopt;
	return ScenarioFile(path);
}

int ScenarioFile::fileLine(int index) const {
	if (index < 0) return 0;
	if (index < size()) return numbers[static_cast<size_t>(index)];
	return lastLine;
}

void ScenarioFile::fail(int index, const std::string& why) const {
	// FileError is given the line counted from 0, hence the minus one: a kept line with number 5
	// is passed as 4. The value -1 stands for no line at all.
	throw FileError(why, name, index < 0 ? -1 : fileLine(index) - 1);
}

void ScenarioFile::report(int index, const std::string& why) const {
	// The FileError is built for its wording only and is not thrown, so this returns to the
	// caller.
	showErrorBox(FileError(why, name, index < 0 ? -1 : fileLine(index) - 1).what(), "error making Game");
}

// The result refers to the kept line itself, so it must not be held across a change to the list.
const std::string& ScenarioFile::text(int index, const std::string& what) const {
	if (index < 0 || index >= size()) fail(index, "the file ends where " + what + " was expected");
	return kept[static_cast<size_t>(index)];
}

int ScenarioFile::integer(int index, const std::string& what) const {
	// Fetched outside the try block, so that a missing line keeps its own message and is not
	// reworded as a bad number.
	const std::string& line = text(index, what);
	try {
		return strToInt(line);
	} catch (const FileError&) {
		// Replaces the conversion's error with one that names the value, the file and the line. As
		// fail does not return, no value has to follow.
		fail(index, what + " '" + quotedLine(line) + "' is not a whole number");
	}
}

double ScenarioFile::real(int index, const std::string& what) const {
	const std::string& line = text(index, what);
	try {
		return strToFloat(normalizeDecimalPoint(line));
	} catch (const FileError&) {
		fail(index, what + " '" + quotedLine(line) + "' is not a number");
	}
}

int ScenarioFile::find(const std::string& keyword, int start) const {
	return findLineFrom(keyword, kept, start);
}

int ScenarioFile::require(const std::string& keyword, int start) const {
	int at = find(keyword, start);
	// There is no line to point to when the keyword is absent, so the message names the file
	// alone.
	if (at < 0) fail(-1, "the required line \"" + keyword + "\" is missing");
	return at;
}

LineList ScenarioFile::linesUpTo(int start, const std::string& end, const std::string& section) const {
	// Searching from the opening line keeps an equal closing line of an earlier section from being
	// taken for this one.
	int last = find(end, start);
	if (last < 0) fail(start, "\"" + section + "\" has no closing \"" + end + "\"");
	// Leaves out both markers: with the opening at 10 and the closing at 14 it copies 11 to 13,
	// and with neighbouring markers the list is empty.
	return LineList(kept.begin() + start + 1, kept.begin() + last);
}

// ---------------------------------------------------------------------------------------------

NewGameInitializer::NewGameInitializer(const NewGameChoices& given) : choices(given) {
	// The folder's name comes from the scenario list, a file like any other, and a save of the game
	// must name it again.
	std::string name = choices.folder;
	// The name is checked without its closing slash, and an empty name has to skip the call to
	// back.
	if (!name.empty() && name.back() == '/') name.pop_back();
	if (!isScenarioFolderName(name))
		throw FileError(refusedFolderText(name, withControlBytesShown(name)));
	// The slash goes back on before the first load, because scenarioPath joins the folder and the
	// file name with nothing between them.
	choices.folder = name + "/";
	countPlayers();
	scenario = ScenarioFile(scenarioPath("scenario.kvx"));
	regionVariables = ScenarioFile(scenarioPath("region_variables.kvx"));
	electorateTrends = ScenarioFile(scenarioPath("electorate_trends.kvx"));
	setup.regionalism = choices.regionalism;
	setup.primaries = choices.primaries;
	setup.difficulty = choices.difficulty;
	// This file may be absent, and then the list of previous election lines simply stays as it was
	// made.
	if (auto previous = loadOptional("previous_election_data.kvx")) setup.previousElectionLines = previous->lines();
}

NewGameInitializer::~NewGameInitializer() = default;

std::unique_ptr<Game> NewGameInitializer::buildGame(const NewGameChoices& choices) {
	// The builder lives inside the try block, so a fault in its constructor is caught as well and
	// whatever it had read is released with it. Exceptions of other kinds pass through to the
	// caller.
	try {
		NewGameInitializer builder(choices);
		// The constructor has counted already; the count starts from zero each time, so repeating
		// it gives the same number.
		builder.countPlayers();
		builder.readScenarioTitle();
		builder.readDates();
		builder.readInterviewers();
		builder.readDebates();
		builder.readIssues();
		builder.readInitialEconomy();
		builder.readMoneyScale();
		// Has to follow readIssues, whose names it uses as headlines for empty groups.
		builder.readIssueExternalEvents();
		builder.readIssuePositionDescriptions();
		builder.readInitialIssueProfiles();
		builder.readFundraisingCoefficient();
		builder.readVoterTurnout();
		builder.readPreferences();
		builder.clearElectionMethodFlag();
		builder.readDayOfWeekPollResults();
		builder.readBanAdvertisingDays();
		builder.readMinimumPercentQualifyForDebate();
		builder.readPacAdvertising();
		builder.readMaxAdsPerPlayer();
		builder.readBaseCP();
		builder.readMonetarySymbol();
		builder.readPositionNames();
		builder.readUseRegionalOffsets();
		builder.readStandardFlag();
		builder.makeDates();
		// Has to come before readNumRegions, which finds its line by this number.
		builder.readNumTrendParties();
		builder.readNumRegions();
		builder.createPlayers();
		builder.readPartyGoals();
		builder.readPartyNationalRegional();
		builder.readPartyRelations();
		builder.readCoalitions();
		builder.readRegionalCenters();
		builder.readRidingsData();
		builder.setGameOptions(choices.economy, choices.spies, choices.fogOfWar, choices.dynamism,
		                       choices.omniscient);
		builder.readIssuePositionFundraising();
		builder.readCountry();
		builder.readRegionsCandidatesRunning();
		builder.readMediaLinkedRegions();
		builder.readPreferenceWeights();
		builder.readEvents();
		builder.readAdTypes();
		builder.readEndorsers();
		builder.readPrimarySecondaryConversion();
		builder.createGame();
		builder.freeTemporaryLists();
		// Moves the Game out before the builder is destroyed at the end of this block.
		return builder.takeGame();
	} catch (const FileError& e) {
		showErrorBox(e.what(), "error making Game");
		return nullptr;
	}
}

std::unique_ptr<Game> NewGameInitializer::takeGame() {
	// Hands over ownership, so a second call returns null.
	return std::move(game);
}

std::string NewGameInitializer::scenarioPath(const std::string& relativeName) const {
	return "scenarios/" + choices.folder + relativeName;
}

std::string NewGameInitializer::namedPath(const std::string& base, const std::string& name,
                                          const ScenarioFile& naming, int line) const {
	try {
		// Thrown inside the try block so that this refusal, like one from pathInsideFolder, is
		// raised again with the file and line where the name was written.
		if (!namesAFile(name)) throw FileError("the file name '" + quotedLine(name) + "' names no file");
		return pathInsideFolder(scenarioPath(""), base, name);
	} catch (const FileError& e) {
		naming.fail(line, e.reason());
	}
}

std::optional<ScenarioFile> NewGameInitializer::loadOptional(const std::string& relativeName) const {
	return ScenarioFile::loadIfPresent(scenarioPath(relativeName));
}

int NewGameInitializer::intSetting(const std::string& keyword, int fallback) const {
	int at = scenario.find(keyword);
	// The value stands on the kept line after its keyword: "@base_cp" followed by "7" gives 7. The
	// fallback covers only a missing keyword; a keyword with no line after it, or with no number
	// there, ends the building.
	return at < 0 ? fallback : scenario.integer(at + 1, "the value of " + keyword);
}

// The fallback goes through the same test as a written value, so a caller must pass one that lies
// in the range.
int NewGameInitializer::figureSetting(const std::string& keyword, int fallback, const FigureRange& range) const {
	const int value = intSetting(keyword, fallback);
	if (!range.holds(value)) scenario.fail(scenario.find(keyword) + 1, range.outside(value));
	return value;
}

std::string NewGameInitializer::textSetting(const std::string& keyword, const std::string& fallback) const {
	int at = scenario.find(keyword);
	// Blank lines are dropped on loading, so a text cannot be set to nothing: the next kept line
	// would be taken as its value.
	return at < 0 ? fallback : scenario.text(at + 1, "the value of " + keyword);
}

// ---- The scenario header and settings --------------------------------------------------------

int NewGameInitializer::countPlayers() {
	numPlayers = 0;
	// Only the exact text "off" leaves a slot out; an empty text counts as a playing party.
	for (const std::string& type : choices.slotTypes)
		if (type != "off") ++numPlayers;
	return numPlayers;
}

void NewGameInitializer::readScenarioTitle() {
	setup.scenarioTitle = scenario.text(0, "the scenario title");
}

void NewGameInitializer::readStandardFlag() {
	// A header shorter than three lines just means false here, and the size test keeps the index
	// inside the list.
	standardScenario = scenario.size() > 2 && scenario.lines()[2] == "standard";
}

void NewGameInitializer::readDates() {
	static const char* const kParts[6] = {"the start year",    "the start month",    "the start day",
	                                      "the election year", "the election month", "the election day"};
	dateParts.assign(6, 0);
	for (int i = 0; i < 6; ++i) dateParts[i] = scenario.integer(6 + i, kParts[i]);
}

void NewGameInitializer::makeDates() {
	// Reads the parts if readDates has not run, so that the indexes below exist.
	if (dateParts.size() != 6) readDates();
	// Each date is checked before it is encoded, and a fault points to the line of its year: 6 for
	// the start, 9 for the election.
	if (!isValidDate(dateParts[0], dateParts[1], dateParts[2]))
		scenario.fail(6, "the start date is not a date of the calendar");
	if (!isValidDate(dateParts[3], dateParts[4], dateParts[5]))
		scenario.fail(9, "the election date is not a date of the calendar");
	setup.startDate = encodeDate(dateParts[0], dateParts[1], dateParts[2]);
	setup.electionDate = encodeDate(dateParts[3], dateParts[4], dateParts[5]);
	// The encoded dates are compared as they stand. An election on the start day is refused too,
	// so at least one day lies between them.
	if (setup.electionDate <= setup.startDate) scenario.fail(9, "the election date is not after the start date");
}

void NewGameInitializer::readInterviewers() {
	setup.interviewers.clear();
	int at = scenario.require("@interviewers") + 1;
	const std::string end = "@end interviewers";
	// Asking through text makes a missing end line a failure that names it, where a bare index
	// would run past the list.
	while (scenario.text(at, "\"" + end + "\"") != end) {
		Interviewer interviewer;
		interviewer.setName(scenario.lines()[at]);
		// An interview copies the figures, which the day multiplies and counts down.
		const int profile = scenario.integer(at + 1, "an interviewer's profile");
		// The figures are checked before either is stored, so an interviewer joins the list only
		// when both are in range.
		if (!figureRanges::kInterviewProfile.holds(profile))
			scenario.fail(at + 1, figureRanges::kInterviewProfile.outside(profile));
		const int difficulty = scenario.integer(at + 2, "an interviewer's difficulty");
		if (!figureRanges::kInterviewDifficulty.holds(difficulty))
			scenario.fail(at + 2, figureRanges::kInterviewDifficulty.outside(difficulty));
		interviewer.setProfile(profile);
		interviewer.setDifficulty(difficulty);
		setup.interviewers.push_back(std::move(interviewer));
		// Each interviewer takes three lines: with the name at 20, the profile is at 21, the
		// difficulty at 22 and the next name at 23.
		at += 3;
	}
}

void NewGameInitializer::readDebates() {
	setup.debateDates.clear();
	setup.debateLanguages.clear();
	int at = scenario.require("@debates") + 1;
	const std::string end = "@end debates";
	while (scenario.text(at, "\"" + end + "\"") != end) {
		const int year = scenario.integer(at, "a debate's year");
		const int month = scenario.integer(at + 1, "a debate's month");
		const int day = scenario.integer(at + 2, "a debate's day");
		if (!isValidDate(year, month, day)) scenario.fail(at, "the debate's date is not a date of the calendar");
		// Dates and languages are separate lists joined by position, so every debate must add one
		// entry to each.
		setup.debateDates.push_back(encodeDate(year, month, day));
		setup.debateLanguages.push_back(scenario.text(at + 3, "a debate's language"));
		at += 4;
	}
}

void NewGameInitializer::readIssues() {
	int at = scenario.require("@issues");
	setup.issues = scenario.linesUpTo(at, "@end", "@issues");
	// The count must match exactly, because later steps walk the issues by index up to kNumIssues.
	if (static_cast<int>(setup.issues.size()) != Game::kNumIssues)
		scenario.fail(at, "there are " + std::to_string(setup.issues.size()) + " issues, not " +
		                      std::to_string(Game::kNumIssues));
}

void NewGameInitializer::readInitialEconomy() {
	const int at = scenario.require("@initial economy") + 1;
	setup.initialEconomy = scenario.integer(at, "the initial economy");
	if (!figureRanges::kEconomyLevel.holds(setup.initialEconomy))
		scenario.fail(at, figureRanges::kEconomyLevel.outside(setup.initialEconomy));
}

void NewGameInitializer::readMoneyScale() {
	// The scale is whatever line stands right above the external events, by position.
	int at = scenario.require("@issue external events");
	// If the section's keyword is at 40, the scale is read from 39, so a line put between the two
	// would be read as the scale.
	int scale = scenario.integer(at - 1, "the money scale");
	if (scale < 1) scenario.fail(at - 1, "the money scale " + std::to_string(scale) + " is below 1");
	// Amounts are base figures in the thousands times the scale, held in ints; a larger scale would
	// wrap them into nonsense (or negative costs) rather than make the game dearer.
	if (scale > kMaxMoneyScale)
		scenario.fail(at - 1, "the money scale " + std::to_string(scale) + " is above " +
		                          std::to_string(kMaxMoneyScale));
	// The scale is not part of setup and is passed on only after both limits are checked. If a
	// later step fails, buildGame does not set it back.
	setMoneyScale(scale);
}

std::vector<LineList> NewGameInitializer::readGroups(const std::string& keyword) const {
	std::vector<LineList> groups;
	int at = scenario.require(keyword) + 1;
	// The lines "a", "b", "@", "c", "@", "@end" give two groups, the first of two lines and the
	// second of one. A "@" with nothing before it gives an empty group, which is kept so that
	// later groups hold their positions.
	while (scenario.text(at, "\"@end\"") != "@end") {
		LineList group;
		while (scenario.text(at, "the line \"@\" closing a group of " + keyword) != "@") {
			// Without this test a group lacking its "@" would swallow the section's end and run on
			// into the next section.
			if (scenario.lines()[at] == "@end") scenario.fail(at, "a group of " + keyword + " is not closed by \"@\"");
			group.push_back(scenario.lines()[at++]);
		}
		++at;
		groups.push_back(std::move(group));
	}
	return groups;
}

void NewGameInitializer::readIssueExternalEvents() {
	const std::string keyword = "@issue external events";
	setup.issueExternalEvents = readGroups(keyword);
	// Cannot be -1 here, since readGroups has already required the keyword; it serves to place the
	// messages.
	const int at = scenario.find(keyword);
	if (static_cast<int>(setup.issueExternalEvents.size()) != Game::kNumIssues)
		scenario.fail(at, "there are " + std::to_string(setup.issueExternalEvents.size()) +
		                      " groups of external events, not one per issue (" + std::to_string(Game::kNumIssues) + ")");
	// An event draws one headline from its issue's group; an empty group has none to draw.
	for (int issue = 0; issue < Game::kNumIssues; ++issue) {
		// Taken by reference, so the headline added below goes into setup and not into a copy.
		LineList& group = setup.issueExternalEvents[issue];
		if (!group.empty()) continue;
		const std::string name = issue < static_cast<int>(setup.issues.size()) ? setup.issues[issue] : "";
		scenario.report(at, "the external events of " + name + " are empty; the issue's name is their headline");
		group.push_back(name);
	}
}

void NewGameInitializer::readIssuePositionDescriptions() {
	setup.issuePositionDescriptions = readGroups("@issue position descriptions");
}

void NewGameInitializer::readInitialIssueProfiles() {
	int at = scenario.require("@initial issue profiles");
	// The lines stay as text, and entry i is the scenario's line at + 1 + i, which is how the loop
	// below finds the line to name.
	setup.initialIssueProfiles = scenario.linesUpTo(at, "@end", "@initial issue profiles");
	// The Game reads them as numbers; a fault here names its line.
	for (size_t i = 0; i < setup.initialIssueProfiles.size(); ++i)
		scenario.integer(at + 1 + static_cast<int>(i), "an initial issue profile");
}

void NewGameInitializer::readFundraisingCoefficient() {
	setup.fundraisingCoefficient =
	    figureSetting("@fundraising_coefficient", 10000, figureRanges::kFundraisingCoefficient);
}

void NewGameInitializer::readVoterTurnout() {
	setup.voterTurnout = figureSetting("@voter_turnout", 55, figureRanges::kVoterTurnout);
}

void NewGameInitializer::readPreferences() {
	setup.preferences = intSetting("@preferences", 0);
}

void NewGameInitializer::clearElectionMethodFlag() {
	// Set without reading anything, so no line of the scenario can change it.
	setup.electionMethod = 0;
}

void NewGameInitializer::readDayOfWeekPollResults() {
	setup.pollWeekday = figureSetting("@day_of_week_poll_results", 1, figureRanges::kPollWeekday);
}

void NewGameInitializer::readBanAdvertisingDays() {
	// A scenario without this setting sends -1 through the range check, so the range has to admit
	// that value.
	setup.adBanDays = figureSetting("@ban_advertising_x_days_before_election", -1, figureRanges::kAdBanDays);
}

void NewGameInitializer::readMinimumPercentQualifyForDebate() {
	setup.debateMinimumPercent = intSetting("@minimum_percent_qualify_for_debate", 5);
}

void NewGameInitializer::readPacAdvertising() {
	setup.pacAdvertising = intSetting("@pac_advertising", 1);
}

void NewGameInitializer::readMaxAdsPerPlayer() {
	setup.maxAdsPerPlayer = figureSetting("@max_ads_per_player", 4, figureRanges::kMaxAdsPerPlayer);
}

void NewGameInitializer::readBaseCP() {
	setup.baseCP = figureSetting("@base_cp", 5, figureRanges::kBaseCP);
}

void NewGameInitializer::readMonetarySymbol() {
	setup.monetarySymbol = textSetting("@monetary_symbol", "$");
}

void NewGameInitializer::readPositionNames() {
	setup.leaderPositionName = textSetting("@name_of_elected_leader_position", "Prime Minister");
	setup.institutionName = textSetting("@name_of_institution_for_elected_members", "Parliament");
	setup.appointerName =
	    textSetting("@name_of_person_who_appoints_elected_leader_if_no_majority", "Governor-General");
	setup.representativeName = textSetting("@name_of_an_elected_representative", "MP");
}

void NewGameInitializer::readUseRegionalOffsets() {
	setup.useRegionalOffsets = intSetting("@use_regional_offsets_for_initial_constituency_percentages", 0);
}

void NewGameInitializer::readNumTrendParties() {
	numTrendParties = electorateTrends.integer(0, "the number of trend parties");
	// The number of regions stands at numTrendParties + 1, and the limit keeps at least one line
	// after it: a file of 10 kept lines allows up to 7 parties, which puts that number at index 8
	// of 0 to 9.
	if (numTrendParties < 1 || numTrendParties > electorateTrends.size() - 3)
		electorateTrends.fail(0, "the number of trend parties " + std::to_string(numTrendParties) +
		                             " does not fit the file");
}

void NewGameInitializer::readNumRegions() {
	// With 4 trend parties this is index 5. Run before readNumTrendParties it would use 0 and read
	// index 1 instead.
	setup.numRegions = electorateTrends.integer(numTrendParties + 1, "the number of regions");
	// Both ends are allowed, and the check comes before any later step can use the number as a
	// table size.
	if (setup.numRegions < 1 || setup.numRegions > Game::kMaxRegions)
		electorateTrends.fail(numTrendParties + 1, "the number of regions " + std::to_string(setup.numRegions) +
		                                               " is outside 1.." + std::to_string(Game::kMaxRegions));
}
