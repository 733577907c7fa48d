#pragma once
// A whole save-game file: the main window's header of twelve lines, then the campaign. The main
// window hands its fields in as a plain struct when it saves and takes them back when it loads.

#include "engine/Game.h"

#include <functional>
#include <memory>
#include <string>

// The header's fields after its version line, in file order.
struct SaveGameHeader {
	// The folder name under scenarios/ followed by "/".
	std::string scenarioFolder;
	// numRegions stands for the whole country.
	int selectedRegion = 0;
	int mapMode = 0;
	int sound = 0;
	int hoverHelp = 0;
	int moneyScale = 1;
	int pollVoteView = 0;
	int twoPartyMapView = 0;
	int twoPartySeatView = 0;
	// The folder of the main window's lower-left picture.
	std::string pictureFolder;
	int partyListOffset = 0;
};

inline const std::string kSaveGameVersion = "version 1.5.6";
inline const std::string kSaveWriteFailed = "Unable to write to specified save game file.";
inline const std::string kSaveReadFailed = "Unable to read from specified save game file.";
inline const std::string kSaveOlderVersion = "Save game file is from older version of game.";

// Writes the header and the game to a temporary file beside path, then puts it in place of path.
// False when any write, the close or the rename failed; whatever was at path is then untouched.
// whyNot, when asked, says what failed.
bool writeSaveGame(const std::string& path, const SaveGameHeader& header, const Game& game,
                   std::string* whyNot = nullptr);

// For tests: runs as each block of a save game goes to its file, to see what the program shows while
// the file is written. The programs set none.
void setSaveGameWriteWatcher(std::function<void()> watcher);

struct LoadedSaveGame {
	// None when the file could not be loaded.
	std::unique_ptr<Game> game;
	SaveGameHeader header;
	// For the player: one of the messages above; empty on success.
	std::string message;
	// What was wrong, naming the line of the file.
	std::string detail;
};

// Reads a save file into a new game. Only a complete, consistent file gives a game, and only then is
// the program's money scale set from the header; a failure changes nothing outside the result.
// The header's scenario folder must be a plain folder name that exists under scenarios/ of the
// current folder, and the game one of that scenario, its pictures inside that folder; the header's
// picture folder lies inside graphics/. The file ends with the game's last line and its line end.
LoadedSaveGame readSaveGame(const std::string& path);
