#pragma once
// A new game as the scenario and party windows set it up before the player changes anything: every
// party the scenario switches on plays, the first one by a human and the others by the computer,
// each with the first candidate its party file lists.

#include "engine/New_game.h"

#include <string>

// folder is a scenario folder under "scenarios/" without or with its final "/". Raises FileError
// when the scenario file or a party file cannot be read or lacks what is needed.
NewGameChoices defaultNewGameChoices(const std::string& folder);

// The background pictures' folder a scenario names ("@background_graphics_folder"), as
// "graphics/scenario-specific/" + name + "/"; the stock folder when the scenario names none or the
// folder it names lacks its pictures.
std::string backgroundGraphicsFolderOf(const std::string& folder);
