// The candidate editor stellic: one window in which a scenario's candidates are made and changed,
// in the files the game reads. It runs in the folder of the game's shipped content, and writes into
// the player's own copy of a scenario's files.

#include "editor/App_help_socket.h"
#include "editor/Candidate_editor_form.h"
#include "platform/Application.h"
#include "platform/core/Player_folders.h"

#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
	gui::Application application(argc, argv, kEditorTitle);
	try {
		// Every path the editor opens is relative to the shipped content's folder.
		std::filesystem::current_path(shippedContentFolder(gui::Application::programFolder()));
		TpelvoAppHelpSocket help;
		TcandidateEditorForm editor;
		editor.onClosed = [] { gui::Application::quit(); };
		editor.show();
		// Exit on the first start window ends the program before the event loop runs.
		if (editor.hasEnded()) return 0;
		return application.run();
	} catch (const std::exception& error) {
		gui::messageBox(error.what(), kEditorTitle);
		return 1;
	}
}
