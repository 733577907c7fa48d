/*
 * Takes over the program's help handler and carries each request out in the help viewer. A request
 * enters at HelpHook, which first checks that the current help file is a chm file.
 * MapWinHelpCommand then turns it into an HtmlHelpRequest, looking up a topic for a context
 * number, and HTMLHelpCommand hands that to the replaceable viewer function. The hook stays in
 * place from construction to destruction unless it is switched off by hand.
 */
#include "editor/App_help_socket.h"

#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <cctype>

TpelvoAppHelpSocket::TpelvoAppHelpSocket() {
	viewer = [](const HtmlHelpRequest& request) {
		switch (request.command) {
		case HtmlHelpCommand::DisplayTopic: gui::showHelpTopic(request.topic); break;
		case HtmlHelpCommand::HelpContext: gui::showHelp(request.context); break;
		case HtmlHelpCommand::CloseAll: gui::closeHelp(); break;
		case HtmlHelpCommand::DisplayToc:
		case HtmlHelpCommand::DisplayIndex: gui::showHelp(0); break;
		case HtmlHelpCommand::Popup:
		case HtmlHelpCommand::None: break;
		}
	};
	SetHelpHook();
}

TpelvoAppHelpSocket::~TpelvoAppHelpSocket() {
	CloseAll();
	DisableHelpHook();
}

void TpelvoAppHelpSocket::SetHelpHook() {
	// Hooking twice would store the adapter's own handler as previousHandler, and HelpHook would
	// then call itself without end for a file that is not chm.
	if (hooked) return;
	previousHandler = gui::setHelpHandler([this](int context) { HelpHook(WinHelpCommand::Context, context); });
	hooked = true;
}

void TpelvoAppHelpSocket::DisableHelpHook() {
	if (!hooked) return;
	gui::setHelpHandler(previousHandler);
	hooked = false;
}

void TpelvoAppHelpSocket::CloseAll() {
	HelpHook(WinHelpCommand::Quit, 0);
}

std::string TpelvoAppHelpSocket::currentHelpFile() const {
	return helpFile.empty() ? kApplicationHelpFile : helpFile;
}

bool TpelvoAppHelpSocket::HelpHook(WinHelpCommand command, int context, const std::string& keyword) {
	std::string file = currentHelpFile();
	// The lowered copy serves the test only, so "KVX.CHM" passes too. Taking unsigned char keeps
	// negative char values out of tolower, where they are undefined.
	std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
	if (file.find("chm") == std::string::npos) {
		// The replaced handler takes just a context number, so the other commands are dropped
		// here.
		if (previousHandler && command == WinHelpCommand::Context) previousHandler(context);
		return false;
	}
	const HtmlHelpRequest request = MapWinHelpCommand(command, context, keyword);
	if (request.command != HtmlHelpCommand::None) HTMLHelpCommand(request);
	return true;
}

HtmlHelpRequest TpelvoAppHelpSocket::MapWinHelpCommand(WinHelpCommand command, int context,
                                                       const std::string& keyword) {
	HtmlHelpRequest request;
	switch (command) {
	case WinHelpCommand::Context:
		request.context = context;
		// findAlias fills request.topic as it decides the command; without an alias the viewer
		// falls back on the number in request.context.
		request.command =
		    findAlias(context, request.topic) ? HtmlHelpCommand::DisplayTopic : HtmlHelpCommand::HelpContext;
		break;
	case WinHelpCommand::Quit: request.command = HtmlHelpCommand::CloseAll; break;
	case WinHelpCommand::Index:
	case WinHelpCommand::Finder: request.command = HtmlHelpCommand::DisplayToc; break;
	case WinHelpCommand::Key:
	case WinHelpCommand::PartialKey:
		request.command = HtmlHelpCommand::DisplayIndex;
		request.topic = keyword;
		break;
	case WinHelpCommand::ContextPopup:
	case WinHelpCommand::SetPopupPosition:
	case WinHelpCommand::Tab:
		// The default viewer shows nothing for Popup, yet HelpHook still reports the request as
		// handled.
		request.command = HtmlHelpCommand::Popup;
		request.context = context;
		break;
	case WinHelpCommand::Other: break;
	}
	return request;
}

void TpelvoAppHelpSocket::HTMLHelpCommand(const HtmlHelpRequest& request) {
	if (viewer) viewer(request);
}

std::map<int, std::string> TpelvoAppHelpSocket::parseAliasLines(const LineList& lines) {
	std::map<int, std::string> parsed;
	for (std::string line : lines) {
		// "12=a.htm" becomes "12 a.htm": the blank is at 2, giving number 12 and topic "a.htm". A
		// later "=" stays in the topic.
		if (const size_t equals = line.find('='); equals != std::string::npos) line[equals] = ' ';
		if (!cleanUpLine(line)) continue;
		const size_t blank = line.find_first_of(" \t");
		if (blank == std::string::npos) continue;
		std::string topic = line.substr(blank + 1);
		if (!cleanUpLine(topic)) continue;
		try {
			// emplace keeps the first topic when a number is repeated.
			parsed.emplace(strToInt(line.substr(0, blank)), topic);
		} catch (const FileError&) {
			// A line whose number is not one names no context.
		}
	}
	return parsed;
}

bool TpelvoAppHelpSocket::findAlias(int context, std::string& topic) {
	// An entry in aliases wins over the alias file, which is not even read then.
	if (auto found = aliases.find(context); found != aliases.end()) {
		topic = found->second;
		return true;
	}
	if (!aliasFileRead) {
		// Set before the attempt, so a missing or unreadable file is tried, and its error shown,
		// once per adapter.
		aliasFileRead = true;
		std::string aliasFile = currentHelpFile();
		// Cutting at the last dot spares the leading one: ".\help\kvx.chm" gives ".\help\kvx.ali".
		aliasFile = aliasFile.substr(0, aliasFile.rfind('.')) + ".ali";
		if (fileExists(resolvePath(aliasFile))) {
			try {
				fileAliases = parseAliasLines(loadTextFile(resolvePath(aliasFile)));
			} catch (const FileError&) {
				showErrorBox("Unable to open " + aliasFile + " file.", "Help");
			}
		}
	}
	if (auto found = fileAliases.find(context); found != fileAliases.end()) {
		topic = found->second;
		return true;
	}
	return false;
}
