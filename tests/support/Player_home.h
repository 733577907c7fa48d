#pragma once
// Every test runs with the player's folders (XDG config and data, and HOME) in a fresh temporary
// folder of its own, made when the test starts and removed with what it holds when it ends, so
// that no test writes into a real home and no test sees another's options, scores or saves.

#include <string>

// Where the game keeps a player's file, worked out from the environment as the XDG rules give it:
// the data folder's "zelk/" + relative, and the config folder's "zelk/" + relative.
std::string playerDataPath(const std::string& relative = "");
std::string playerConfigPath(const std::string& relative = "");
