#pragma once
// The services the windows ask of the desktop: sounds, file dialogs, painting before long work,
// web pages and the help viewer. File names are paths as the programs give them (Text_file.h
// resolves them); texts shown to the user are Windows-1252 bytes.

#include <string>

namespace gui {

class Form;

// Play flags as the windows give them: 0 waits until the sound has ended (input waits too, painting
// goes on), 1 returns at once, 9 returns at once and repeats the sound until another one starts.
constexpr int kSoundWait = 0;
constexpr int kSoundAsync = 1;
constexpr int kSoundLoop = 8;

// Plays a wave file on the program's one sound channel: a new sound ends the one playing. A
// missing or unreadable file, or a machine without a sound device, plays nothing and says nothing.
void playSound(const std::string& path, int flags);

// A file dialog. The filter is written as the windows give it, pairs of a description and
// patterns separated by bars ("Saved games|*.sav|All files|*.*"); the folder is where the
// dialog starts and the default name the name it proposes.
struct FileDialog {
	std::string title = "";
	std::string folder = "";
	std::string filter = "";
	std::string defaultName = "";
};

// The type a file dialog shows for a file: the description of the first pair of the filter whose
// patterns take the name ("Saved games" for "spring.sav" under "Saved games|*.sav"), a catch-all
// pattern naming nothing; "" when none does. The dialogs name a file by the game's own words, not by
// whatever another program registered for its extension on the desktop.
std::string fileTypeName(const std::string& filter, const std::string& fileName);

// The chosen file's path, or "" when the user cancelled. A test answer (Test_hook.h) stands in
// for the user.
std::string openFileDialog(const FileDialog& dialog);
std::string saveFileDialog(const FileDialog& dialog);

// Shows the window's current state at once, with every other pending paint, without handling
// input: a notice shown before long work appears before the work starts.
void paintNow(Form& form);

// Opens the address in the desktop's default browser; a failure says nothing.
void openWebPage(const std::string& address);

// Opens the help file help/kvx.chm of the program's folder in the help viewer zelk-help at the
// topic of the context number (its first topic for 0), in place of the viewer opened before. A
// missing viewer or help file is reported in a message box. It is the programs' help handler
// (Application.h) unless they set another.
void showHelp(int context);
// The same at a topic file of the help file ("editor_start.htm").
void showHelpTopic(const std::string& topic);
// Ends the viewer the last showHelp started, if it still runs.
void closeHelp();
// The folder in which showHelp looks for the viewer: the program's folder unless set otherwise
// (tests). help/kvx.chm lies in the shipped content's folder for it (Player_folders.h).
void setHelpFolder(const std::string& folder);

} // namespace gui
