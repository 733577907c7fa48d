/*
 * Reads from a scenario's files what can be shown before a game is built: the header, the parties
 * and candidates, the default switches and the money settings. Folder and file names taken from
 * data go through pathInsideFolder, which refuses those leading out of their folder. The readers
 * share no state; two of them work on raw lines such as readRawScenarioLines loads. The party and
 * candidate readers also check values they do not return, so a damaged file is reported here.
 */
#include "shell/Scenario_choice.h"

#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "foundation/Scenario_list.h"

namespace {

std::string scenarioFolder(const std::string& folder) {
	// The folder's name comes from the scenario list, a file like any other.
	return pathInsideFolder("scenarios/", "", folder);
}

// A file the scenario names, which may not lead out of the scenario's folder.
std::string namedFile(const std::string& folder, const std::string& base, const std::string& name,
                      const ScenarioFile& naming, int line) {
	try {
		return pathInsideFolder(scenarioFolder(folder), base, name);
	} catch (const FileError& e) {
		// Reports the refused name against the file and line that hold it. The call has to leave
		// by an exception, since no string is returned after it.
		naming.fail(line, e.reason());
	}
}

} // namespace

ScenarioHeader readScenarioHeader(const std::string& folder) {
	const ScenarioFile file(scenarioFolder(folder) + "scenario.kvx");
	ScenarioHeader header;
	header.title = file.text(0, "the scenario's title");
	header.blurb = file.text(1, "the scenario's blurb");
	file.text(2, "the scenario's third header line");
	for (int line = 3; line < NewGameInitializer::kPartyCountLine; ++line) file.integer(line, "a header number");
	const int count = NewGameInitializer::readPartyCount(file);
	int line = NewGameInitializer::kPartyCountLine + 1;
	// The three lists stand one after another, each count lines long. With 3 parties, the names
	// take the first three lines after the count, the pictures the next three and the files the
	// three after those.
	for (LineList* list : {&header.partyNames, &header.pictureNames, &header.partyFiles}) {
		for (int i = 0; i < count; ++i) list->push_back(file.text(line++, "a party's name or file"));
	}
	return header;
}

std::vector<bool> readDefaultPartiesOn(const std::string& folder, int partyCount) {
	std::vector<bool> on(static_cast<size_t>(std::max(partyCount, 0)), false);
	const auto file = ScenarioFile::loadIfPresent(scenarioFolder(folder) + "default_parties_on.kvx");
	// Without the file the first two parties start switched on. With it, a non-zero line switches
	// its party on and parties beyond its last line stay off: 3 lines for 5 parties leave the last
	// two off.
	for (int i = 0; i < partyCount; ++i) {
		if (!file)
			on[size_t(i)] = i < 2;
		else if (i < file->size())
			on[size_t(i)] = file->integer(i, "whether the party starts playing") != 0;
	}
	return on;
}

LineList readRawScenarioLines(const std::string& folder) {
	return loadTextFile(resolvePath(scenarioFolder(folder) + "scenario.kvx"));
}

LineList readPartiesCanTurnOff(const LineList& rawLines) {
	LineList names;
	int at = findSectionStart(rawLines, "@parties_can_turn_off");
	if (at < 0) return names;
	// The end marker is compared before any cleaning, so it has to be the whole raw line; without
	// one the list runs to the last line.
	for (; at < static_cast<int>(rawLines.size()) && rawLines[size_t(at)] != "@end"; ++at)
		names.push_back(rawLines[size_t(at)]);
	cleanScenarioLines(names);
	return names;
}

std::string readBackgroundGraphicsFolder(const LineList& rawLines) {
	const std::string base = "graphics/scenario-specific/";
	const int at = findSectionStart(rawLines, "@background_graphics_folder");
	if (at >= 0 && at < static_cast<int>(rawLines.size())) {
		LineList name = {rawLines[size_t(at)]};
		trimListLines(name);
		try {
			const std::string folder = pathInsideFolder(base, "", name[0] + "/");
			// One picture stands for the whole set: a folder without ads.bmp is passed over for
			// the default.
			if (fileExists(folder + "ads.bmp")) return folder;
		} catch (const FileError&) {
			// A name leading out of the backgrounds' folder is no folder of ours: the default serves.
		}
	}
	return base + "united-kingdom-2005/";
}

bool hasRegionalCenters(const std::string& folder) {
	return fileExists(scenarioFolder(folder) + "regional_centers.kvx");
}

PartySheet readPartySheet(const std::string& folder, const std::string& partyFile) {
	const ScenarioFile file(pathInsideFolder(scenarioFolder(folder), "parties/", partyFile));
	PartySheet sheet;
	// What the builder reads of every playing party's file before its candidate.
	file.text(0, "the party name");
	namedFile(folder, "parties/", file.text(1, "the party picture"), file, 1);
	file.integer(2, "the party's money");
	file.integer(3, "how established the party is");
	// The flag is the line after the tag, and the colour the third line after it.
	const int incumbentAt = file.require("@incumbent", 3);
	file.integer(incumbentAt + 1, "the incumbent flag");
	file.text(incumbentAt + 3, "the party colour");
	sheet.howEstablished = file.text(3, "how established the party is");
	sheet.candidateFiles = file.linesUpTo(file.require("@candidates"), "@end", "@candidates");
	if (sheet.candidateFiles.empty()) file.fail(file.find("@candidates"), "the party lists no candidate");
	if (const int at = file.find("@party_goal"); at >= 0) {
		sheet.hasGoal = true;
		const int end = file.find("@end_party_goal", at);
		sheet.goalLines.assign(file.lines().begin() + at + 1,
		                       end < 0 ? file.lines().end() : file.lines().begin() + end + 1);
	}
	return sheet;
}

CandidateSheet readCandidateSheet(const std::string& folder, const std::string& candidateFile) {
	const ScenarioFile file(pathInsideFolder(scenarioFolder(folder), "parties/candidates/", candidateFile));
	CandidateSheet sheet;
	int at = 0;
	// Both helpers move the shared position on by one line, so the calls below must keep the order
	// of the file, and at - 1 is the line just read. The second also checks that the line is an
	// integer before returning its text.
	auto next = [&](const char* what) -> const std::string& { return file.text(at++, what); };
	auto number = [&](const char* what) -> const std::string& {
		file.integer(at, what);
		return file.text(at++, what);
	};
	sheet.title = next("the title");
	if (sheet.title == "none") sheet.title.clear();
	sheet.firstName = next("the first name");
	sheet.lastName = next("the last name");
	sheet.largePortrait = next("the portrait");
	namedFile(folder, "parties/candidates/", sheet.largePortrait, file, at - 1);
	const std::string& smallPortrait = next("the small portrait");
	namedFile(folder, "parties/candidates/", smallPortrait, file, at - 1);
	next("the gender");
	sheet.age = number("the age");
	sheet.homeRegionName = next("the home region name");
	number("the home region number");
	for (const char* what : {"the leadership", "the integrity", "the experience", "the issue familiarity",
	                         "the charisma", "the stamina", "the debating"})
		sheet.attributes.push_back(number(what));
	for (int issue = 0; issue < Game::kNumIssues; ++issue) number("a platform position");
	const int platformEnd = at - 1;

	if (const int bonus = file.find("@french debate bonus", platformEnd); bonus >= 0)
		sheet.frenchDebateBonus = file.integer(bonus + 1, "the French debate bonus");
	const int matesAt = file.require("@running mates", platformEnd);
	sheet.runningMates = file.linesUpTo(matesAt, "@end", "@running mates");
	if (sheet.runningMates.empty()) file.fail(matesAt, "the candidate lists no running mate");
	// Only the first running mate has to have a file here; the other names are returned as they
	// stand.
	const std::string mate =
	    namedFile(folder, "parties/candidates/running_mates/", sheet.runningMates[0], file, matesAt + 1);
	if (!fileExists(mate)) file.fail(matesAt + 1, "the running mate's file " + mate + " is missing");
	const int blurbAt = file.require("@candidate blurb", matesAt);
	sheet.blurb = file.text(blurbAt + 1, "the candidate's blurb");
	const int crusadersAt = file.require("@crusaders", blurbAt);
	file.linesUpTo(crusadersAt, "@end", "@crusaders");
	// The funds are the line after the "@end" that closes the crusaders.
	const int fundsAt = file.find("@end", crusadersAt) + 1;
	sheet.funds = file.integer(fundsAt, "the funds");
	NewGameInitializer::readRegionalBonuses(file, fundsAt);
	return sheet;
}

std::string readCandidateName(const std::string& folder, const std::string& candidateFile) {
	const ScenarioFile file(pathInsideFolder(scenarioFolder(folder), "parties/candidates/", candidateFile));
	return file.text(1, "the first name") + " " + file.text(2, "the last name");
}

ScenarioMoney readScenarioMoney(const std::string& folder) {
	const ScenarioFile file(scenarioFolder(folder) + "scenario.kvx");
	ScenarioMoney money;
	if (const int debates = file.find("@debates"); debates >= 0) {
		const int end = file.find("@end debates", debates);
		// Without an end marker the debates run to the end of the file.
		for (int i = debates + 1; i < (end < 0 ? file.size() : end); ++i)
			if (file.lines()[size_t(i)] == "French") money.frenchDebate = true;
	}
	if (const int at = file.find("@monetary_symbol"); at >= 0) money.monetarySymbol = file.text(at + 1, "the money symbol");
	return money;
}
