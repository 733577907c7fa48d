#pragma once
// The in-game options window: the player's display and sound options as check boxes, written to
// the options file when the window is closed with its done picture, and five commands of the main
// window (quit, new game, load, save, help) whose result the main window carries out.

#include "platform/Controls.h"
#include "shell/Options_file.h"
#include "shell/Owner_drawn_form.h"

#include <string>

class ToptionsForm : public OwnerDrawnForm {
public:
	// The window's results besides 1 (done: options written and applied).
	static constexpr int kResultQuit = 2;
	static constexpr int kResultNewGame = 3;
	static constexpr int kResultLoadGame = 4;
	static constexpr int kResultSaveGame = 5;
	static constexpr int kResultHelp = 6;

	// options: the main window's options, shown when the window opens and replaced only by the done
	// picture; optionsPath: where they are written.
	explicit ToptionsForm(GameOptions& options, gui::Form* owner = nullptr,
	                      const std::string& optionsPath = kOptionsFile);

	void doneImageClick();
	void quitButtonClick();
	void newGameButtonClick();
	// Explains the option when a mouse click leaves it ticked.
	void showPercentageChangesCheckBoxMouseUp();

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& quitButton;
	gui::Placeholder& newGameButton;
	gui::Placeholder& loadGameButton;
	gui::Placeholder& saveGameButton;
	gui::Placeholder& helpButton;
	gui::CheckBox soundCheckBox;
	gui::CheckBox showPercentageChangesCheckBox;
	gui::CheckBox hoverHelpCheckBox;
	gui::CheckBox colourModeCheckBox;

protected:
	void drawForm() override;
	void FormShow() override;

private:
	GameOptions& options;
	std::string optionsPath;
};
