#pragma once
// What the scenario and candidate windows read from a scenario folder before a game is built: the
// scenario's header with its party slots, which parties start switched on, the party and candidate
// sheets a player chooses from. Each reader refuses what the new-game builder could not load, with
// one FileError naming the file and the line, so that a window can say so and stay usable.

#include "foundation/Line_list.h"

#include <string>

// All paths below are relative to the program folder; folder is a scenario's folder name below
// "scenarios/" with its trailing "/".

struct ScenarioHeader {
	std::string title;
	std::string blurb;
	// The party slots, in slot order.
	LineList partyNames;
	LineList pictureNames;
	LineList partyFiles;
};
// The top of scenario.kvx: three texts, nine whole numbers, the party count (2 to 16) and its three
// lists of names.
ScenarioHeader readScenarioHeader(const std::string& folder);

// Per slot, whether the party starts playing: "default_parties_on.kvx" when the scenario has one (a
// missing line counts as 0), else the first two of four. Any other line than a whole number is
// refused.
std::vector<bool> readDefaultPartiesOn(const std::string& folder, int partyCount);

// The scenario file's raw lines (not cleaned), and what the scenario window takes from them: the
// names of the parties a player may switch off (up to "@end", or to the end of the file when it is
// missing) and the folder of the windows' background pictures, ending in "/".
LineList readRawScenarioLines(const std::string& folder);
LineList readPartiesCanTurnOff(const LineList& rawLines);
std::string readBackgroundGraphicsFolder(const LineList& rawLines);
bool hasRegionalCenters(const std::string& folder);

// A party as the candidate window shows it.
struct PartySheet {
	std::string howEstablished;
	// The candidate files the party offers, from its "@candidates" list.
	LineList candidateFiles;
	// The party's goal block after "@party_goal", through "@end_party_goal" or the end of the file;
	// empty when the party has none.
	LineList goalLines;
	bool hasGoal = false;
};
PartySheet readPartySheet(const std::string& folder, const std::string& partyFile);

// A candidate file as the candidate window shows it, checked as the new-game builder reads it: every
// number is a whole number, the keyword lines are present, the candidate names at least one running
// mate and the first running mate's file exists.
struct CandidateSheet {
	std::string title;
	std::string firstName;
	std::string lastName;
	std::string largePortrait;
	std::string age;
	std::string homeRegionName;
	// Leadership, integrity, experience, issue familiarity, charisma, stamina, debating.
	LineList attributes;
	int frenchDebateBonus = 0;
	LineList runningMates;
	std::string blurb;
	int funds = 0;
};
CandidateSheet readCandidateSheet(const std::string& folder, const std::string& candidateFile);
// First and last name joined by a blank, as the list of a party's candidates shows them.
std::string readCandidateName(const std::string& folder, const std::string& candidateFile);

// What the candidate window takes from the scenario file: whether a French debate is held, and the
// money symbol ("$" unless the file names another).
struct ScenarioMoney {
	bool frenchDebate = false;
	std::string monetarySymbol = "$";
};
ScenarioMoney readScenarioMoney(const std::string& folder);
