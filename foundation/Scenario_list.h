#pragma once
// The scenario list the scenario window offers: the folders named in "scenarios/scenarios.txt", the
// player's copy of the list first (its first entry is then the default scenario) and the shipped
// list after it, in each file's order, followed by every other scenario folder on disk.

#include "foundation/Line_list.h"

#include <string>

// The scenario list's own cleaning, as every scenario text list is cleaned: stripCommentLines drops
// lines that are empty or start with "//" after their leading blanks, trimListLines trims every line
// on both sides, and cleanScenarioLines runs the two in that order.
void stripCommentLines(LineList& list);
void trimListLines(LineList& list);
void cleanScenarioLines(LineList& list);

// The one rule for a scenario folder's name, kept by the scenario list, the new-game builder and a
// saved game's header alike: a save names its scenario on a line of its own, as a folder directly
// under scenarios/. So the name is not empty, "." or "..", and holds no "/" or "\" (a path), no ":"
// (a path reads "C:" as a drive), no line end and no NUL byte (the system reads a name up to it).
bool isScenarioFolderName(const std::string& name);
// A name the system can give a folder under scenarios/, which the rule above still refuses: one that
// holds a line end, a "\" or a ":", and no "/" or NUL byte.
bool isUnsaveableFolderName(const std::string& name);
// What the scenario list, the new-game builder and a save's header alike say of such a folder, after
// "A " or "a ".
inline constexpr const char* kUnsaveableFolder =
    "scenario folder whose name holds a line end, \"\\\" or \":\" cannot be named in a saved game";
// The refusal of a scenario folder of that name, which breaks the rule above, shown as the message
// gives it: "the scenario folder '<shown>/' " and why: that no save can name it when the system can
// hold such a folder, else that it is not a folder under scenarios/.
std::string refusedFolderText(const std::string& name, const std::string& shown);

// Fills list from the copies of the list file at path (the player's, then the shipped one) and the
// folders beside them. Lines are cleaned of blanks and comments and lose one trailing "/"; names
// compare without regard to case, and each scenario is offered once, where it comes first. An entry
// of a list stays in it whether or not a folder of that name exists (the scenario window refuses it
// when chosen, naming the missing folder), unless its name breaks the rule above: such entries are
// left out and the player is told once in an error box, each with its line and the copy it is in. The
// folders on disk are those directly inside the list's folder, in the player's copy of that folder or
// in the shipped one. A folder whose name breaks the rule above is left out, since no save could name
// it, and the player is told once in an error box. A player's list that cannot be read
// (a pipe, a folder, a dangling link, a device) is left out with an error box naming it. A list file
// that is nowhere, or a shipped one that cannot be read, raises FileError.
void loadScenarioList(LineList& list, const std::string& path);
