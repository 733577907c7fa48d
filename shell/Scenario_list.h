#pragma once
// The scenario list the scenario window offers: the folders named in "scenarios/scenarios.txt", in
// the file's order (its first entry is the default scenario), followed by every other scenario folder
// on disk.

#include "foundation/Line_list.h"

#include <string>

// The scenario list's own cleaning, as every scenario text list is cleaned: stripCommentLines drops
// lines that are empty or start with "//" after their leading blanks, trimListLines trims every line
// on both sides, and cleanScenarioLines runs the two in that order.
void stripCommentLines(LineList& list);
void trimListLines(LineList& list);
void cleanScenarioLines(LineList& list);

// Fills list from the list file at path and the folders beside it. Lines are cleaned of blanks and
// comments and lose one trailing "/"; names compare without regard to case. An entry that is not an
// existing folder directly beside the list file is left out, since it could only fail when chosen.
// A missing list file raises FileError.
void loadScenarioList(LineList& list, const std::string& path);
