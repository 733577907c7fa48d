// The game: the main window, run from the folder of its shipped content, where every path of the
// game begins; what the player's game writes goes to the player's own folders.

#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_file.h"

#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
	gui::Application application(argc, argv, "Votarion");
	std::error_code failed;
	std::filesystem::current_path(shippedContentFolder(gui::Application::programFolder()), failed);
	// Without its skin the game has nothing to draw with: it ends before showing a window.
	if (failed || !fileExists("graphics/general/background.bmp")) return 0;
	// The party pictures the game holds are drawn by the window layer.
	setModelPictureDrawing(gui::modelPictureDrawing());
	std::unique_ptr<TmainForm> mainWindow;
	gui::runGuarded([&] {
		mainWindow = std::make_unique<TmainForm>();
		mainWindow->show();
	});
	if (mainWindow && !mainWindow->hasEnded()) application.run();
	return 0;
}
