#pragma once
// The editor's help adapter: the windows ask for help in the old WinHelp commands with a context
// number, and the adapter turns each request into a command of the help viewer, so that F1 opens
// the compiled help file at the topic of the window in front. One adapter serves the program.

#include "foundation/Line_list.h"

#include <functional>
#include <map>
#include <string>

enum class WinHelpCommand { Context, Quit, Index, Finder, Key, PartialKey, ContextPopup, SetPopupPosition, Tab, Other };
enum class HtmlHelpCommand { None, DisplayTopic, HelpContext, CloseAll, DisplayToc, DisplayIndex, Popup };

struct HtmlHelpRequest {
	HtmlHelpCommand command = HtmlHelpCommand::None;
	// The topic file of DisplayTopic, the keyword of DisplayIndex.
	std::string topic;
	int context = 0;
};

class TpelvoAppHelpSocket {
public:
	// The help file the application names.
	static constexpr const char* kApplicationHelpFile = ".\\help\\kvx.chm";

	// Takes over the program's help requests.
	TpelvoAppHelpSocket();
	// Closes every viewer it opened and gives the help requests back.
	~TpelvoAppHelpSocket();
	TpelvoAppHelpSocket(const TpelvoAppHelpSocket&) = delete;
	TpelvoAppHelpSocket& operator=(const TpelvoAppHelpSocket&) = delete;

	void SetHelpHook();
	void DisableHelpHook();
	// One request; false when it went to the handler the adapter replaced.
	bool HelpHook(WinHelpCommand command, int context, const std::string& keyword = "");
	HtmlHelpRequest MapWinHelpCommand(WinHelpCommand command, int context, const std::string& keyword);
	void HTMLHelpCommand(const HtmlHelpRequest& request);
	void CloseAll();

	// The adapter's own help file ("" uses the application's) and its context-to-topic aliases.
	std::string helpFile;
	std::map<int, std::string> aliases;
	// What carries the commands out: the platform's help viewer unless replaced.
	std::function<void(const HtmlHelpRequest&)> viewer;

	// The aliases of an alias file's lines: "number = topic", the first "=" counting as a blank.
	static std::map<int, std::string> parseAliasLines(const LineList& lines);

private:
	std::string currentHelpFile() const;
	// The alias of the number, from the list, else from the alias file beside the help file.
	bool findAlias(int context, std::string& topic);

	std::function<void(int)> previousHandler;
	bool hooked = false;
	bool aliasFileRead = false;
	std::map<int, std::string> fileAliases;
};
