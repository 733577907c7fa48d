#pragma once
// The program's link to the windowing system, the one guard around every handler the layer calls,
// and the message box.

#include <functional>
#include <string>

namespace gui {

// Made once in main. It starts Qt, installs a real message box as the model's error box and sets
// the application's title. Tests need none: the layer starts itself on first use.
class Application {
public:
	Application(int& argc, char** argv, const std::string& title);
	~Application();
	Application(const Application&) = delete;
	Application& operator=(const Application&) = delete;
	// Runs the event loop until quit() and returns the exit code.
	int run();
	static void quit();
	// The folder of the running program (for the help viewer and the program's own files).
	static std::string programFolder();
};

// Runs a handler so that no exception leaves it: a FileError or any other error is shown in a
// message box and the program goes on, as the old class library did for every event.
void runGuarded(const std::function<void()>& handler);

// Where F1 in any window goes, with that window's help context. Returns the handler it replaces.
std::function<void(int context)> setHelpHandler(std::function<void(int context)> handler);
void requestHelp(int context);

enum class MessageButtons { Ok, OkCancel, YesNo };
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;
constexpr int kResultYes = 6;
constexpr int kResultNo = 7;

// A modal message box; returns 1 OK, 2 Cancel, 6 Yes or 7 No (closing it counts as Cancel, or No
// for a Yes/No box). Text and title are Windows-1252 bytes.
int messageBox(const std::string& text, const std::string& title,
               MessageButtons buttons = MessageButtons::Ok);

} // namespace gui
