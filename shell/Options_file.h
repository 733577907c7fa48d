#pragma once
// The player's display and sound options and the file that keeps them between games
// ("options/options.kvx": the player's copy in the config folder, else the shipped defaults): read
// by the main window at its first showing, written by the options window when it is closed with
// its done image.

#include <string>

struct GameOptions {
	int sound = 1;
	int hoverHelp = 1;
	int fiveColourMap = 0;
	int showChanges = 0;
};

inline const char* const kOptionsFile = "options/options.kvx";

// The options the file holds. A missing or unreadable file, a file with fewer than four values or a
// value that is not a whole number gives the defaults for the values it cannot supply, so a damaged
// file never stops the program; any non-zero value counts as 1.
GameOptions readOptionsFile(const std::string& path = kOptionsFile);

// The five lines of the file, replacing it safely; false when it could not be written.
bool writeOptionsFile(const GameOptions& options, const std::string& path = kOptionsFile);
