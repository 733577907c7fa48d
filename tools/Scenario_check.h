#pragma once
// Cross-file consistency of a scenario folder: the counts and names that one file states and the
// others rely on (regions, parties, issues, ad types, candidates and running mates), checked
// before the game ever reads the folder, so that a broken data file fails a test rather than a
// new game.

#include "foundation/Line_list.h"
#include "engine/New_game.h"

#include <string>

// The first mismatch found, as "file:line: message", or an empty text when the folder is
// consistent. file is relative to the folder ("parties/lantern.txt"); line counts the lines of
// the file as written, from 1 (comment and blank lines included), and is 0 when the fault
// concerns the whole file (a missing file, a missing section, too few blocks).
// folder is the scenario folder itself; a trailing "/" is optional.
std::string checkScenarioConsistency(const std::string& folder);

// What a new game needs to know of a scenario's party slots when every slot plays with its
// default choices: the party names, the party file names and each party's first candidate file,
// in slot order. Raises FileError when the scenario or a party file cannot be read.
struct ScenarioSlots {
	LineList partyNames;
	LineList partyFiles;
	LineList candidateFiles;
};
ScenarioSlots readScenarioSlots(const std::string& folder);

// A new game of the scenario under scenarios/<folder> (folder ends in "/") with every slot played
// by the computer on its default choices; the caller sets the options it wants.
NewGameChoices computerLineUp(const std::string& folder);
