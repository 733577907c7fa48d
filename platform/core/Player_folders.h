#pragma once
// The two roots of every relative path the programs open. The shipped folder holds the scenarios,
// pictures, sounds, help and default options; installed, it is read-only and shared by every user,
// and it is the current folder from start-up on. What a player's game and editor write (options,
// saved games, high scores, the quotation counter, candidate files and the party lists they change)
// lives in the player's own folders instead: options in the XDG config folder, the rest in the XDG
// data folder, each in a folder named after the game, laid out as the shipped folder is. Reading a
// relative path looks at the player's copy first and falls back to the shipped file (Text_file.h).

#include <string>

// The name of the player's folders, as the game is named.
inline constexpr const char* kPlayerFolderName = "zelk";

// $XDG_CONFIG_HOME/zelk, or ~/.config/zelk when the variable is unset or not an absolute path;
// "" when no home folder can be found either.
std::string playerConfigFolder();
// $XDG_DATA_HOME/zelk, or ~/.local/share/zelk, in the same way.
std::string playerDataFolder();

// The root in the player's folders of a relative path as the programs name it, and the rest of the
// path below that root: "options/..." lies in the config folder (the options folder itself is the
// config folder), every other path in the data folder under its own name. Returns false, and sets
// nothing, for an absolute path, one that climbs with "..", or when the player has no folders.
// The path must already hold slashes only.
bool playerRootOf(const std::string& relativePath, std::string& root, std::string& rest);

// A folder of the player's data folder (relativeFolder as the programs name it, "savegames"),
// made when missing: the absolute path, or "" when it cannot be made.
std::string playerFolder(const std::string& relativeFolder);

// The folder the shipped content lies in, for programs in programFolder: <prefix>/share/zelk when
// they are installed in <prefix>/bin, else the program's own folder (the build's program folder,
// where the content lies beside the programs).
std::string shippedContentFolder(const std::string& programFolder);
