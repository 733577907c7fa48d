/*
 * Runs the in-game options window, whose check boxes hold the player's choices until it closes.
 * The constructor lays out the controls, and FormShow copies the main window's options into the
 * boxes. A click on the done image carries the boxes back to the options file, to the shared
 * options and to the flags the main window's core keeps. The five buttons change no options: they
 * set a modal result and leave the command itself to the main window.
 */
#include "shell/Options_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Message_form.h"

namespace {

constexpr gui::Colour kVeryDarkBlue = 0x400000;
constexpr int kClickable = gui::kClickableCursor;

const gui::PlaceholderEntry kOptionsPlaceholders[] = {
    // name            kind               left top  width height cursor
    {"doneImage", gui::Kind::Image, 0, 10, 24, 24, kClickable, "", "", {}, "graphics/general/english/options/done-off.bmp"},
    {"quitButton", gui::Kind::Button, 72, 64, 137, 23, kClickable},
    {"newGameButton", gui::Kind::Button, 72, 96, 137, 23, kClickable},
    {"loadGameButton", gui::Kind::Button, 72, 128, 137, 23, kClickable},
    {"saveGameButton", gui::Kind::Button, 72, 160, 137, 23, kClickable},
    {"helpButton", gui::Kind::Button, 72, 192, 137, 23, kClickable},
};

void styleCheckBox(gui::CheckBox& box) {
	box.setFont({"MS Sans Serif", 8, gui::kWhite});
	box.setColour(kVeryDarkBlue);
}

} // namespace

// The placeholder references are bound by name from the placeholders member, so that member has to
// stay declared before them in the class. The options member is a reference too, so the done click
// writes straight into the caller's object.
ToptionsForm::ToptionsForm(GameOptions& mainOptions, gui::Form* owner, const std::string& path)
    : OwnerDrawnForm(276, 341, owner), placeholders(kOptionsPlaceholders), doneImage(placeholders["doneImage"]),
      quitButton(placeholders["quitButton"]), newGameButton(placeholders["newGameButton"]),
      loadGameButton(placeholders["loadGameButton"]), saveGameButton(placeholders["saveGameButton"]),
      helpButton(placeholders["helpButton"]), soundCheckBox(*this, 31, 240, 103, 17, "Sound"),
      showPercentageChangesCheckBox(*this, 143, 240, 103, 17, "Show +- On Map"),
      hoverHelpCheckBox(*this, 31, 272, 103, 17, "Hover Help"),
      colourModeCheckBox(*this, 143, 272, 103, 17, "5 Color Mode"), options(mainOptions), optionsPath(path) {
	color = gui::kBlue;
	helpContext = 1600;
	setCaption("Game Options");
	for (gui::CheckBox* box : {&soundCheckBox, &showPercentageChangesCheckBox, &hoverHelpCheckBox, &colourModeCheckBox})
		styleCheckBox(*box);
	// The five-colour option passes through this window unchanged.
	colourModeCheckBox.setVisible(false);
	images = {&doneImage};
	// The order has to match the picture names passed to loadButtons, because drawButtons uses one
	// index for both: helpButton at index 4 draws the picture loaded for "help".
	buttons = {&quitButton, &newGameButton, &loadGameButton, &saveGameButton, &helpButton};
	loadButtons({"quit-game", "new-game", "load-game", "save-game", "help"}, "options", 137, 23);
	makeHoverStates();
	doneImage.onClick = [this] { doneImageClick(); };
	quitButton.onClick = [this] { quitButtonClick(); };
	newGameButton.onClick = [this] { newGameButtonClick(); };
	loadGameButton.onClick = [this] { setModalResult(kResultLoadGame); };
	saveGameButton.onClick = [this] { setModalResult(kResultSaveGame); };
	helpButton.onClick = [this] { setModalResult(kResultHelp); };
	showPercentageChangesCheckBox.onMouseUp = [this] { showPercentageChangesCheckBoxMouseUp(); };
}

void ToptionsForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage});
	soundCheckBox.setChecked(options.sound != 0);
	hoverHelpCheckBox.setChecked(options.hoverHelp != 0);
	colourModeCheckBox.setChecked(options.fiveColourMap != 0);
	showPercentageChangesCheckBox.setChecked(options.showChanges != 0);
	// Clears any highlight left from an earlier showing before the window is drawn.
	resetHoverStates();
	redraw();
}

void ToptionsForm::drawForm() {
	drawSkinnedFrame(clientWidth());
	drawImages();
	drawButtons();
}

void ToptionsForm::doneImageClick() {
	// Played under the setting from before this click, since soundOn changes only further down: a
	// player who has just unticked Sound still hears this one.
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	GameOptions chosen;
	chosen.sound = soundCheckBox.checked() ? 1 : 0;
	chosen.hoverHelp = hoverHelpCheckBox.checked() ? 1 : 0;
	chosen.fiveColourMap = colourModeCheckBox.checked() ? 1 : 0;
	chosen.showChanges = showPercentageChangesCheckBox.checked() ? 1 : 0;
	std::string whyNot;
	if (!writeOptionsFile(chosen, optionsPath, &whyNot)) showMessageForm("Error writing to file " + whyNot + ".", this);
	// The options apply for the rest of the session whether or not they could be kept.
	options = chosen;
	// The core keeps its own copies of these two flags, so assigning options alone would not
	// change what the windows reading the core do.
	mainFormCore().soundOn = chosen.sound != 0;
	mainFormCore().hoverHelpOn = chosen.hoverHelp != 0;
	setModalResult(gui::kResultOk);
}

// Answering no sets no result, so the window stays open.
void ToptionsForm::quitButtonClick() {
	if (askYesNo("Are you sure you want to quit?", this)) setModalResult(kResultQuit);
}

void ToptionsForm::newGameButtonClick() {
	if (askYesNo("Are you sure you want to start a new game?", this)) setModalResult(kResultNewGame);
}

void ToptionsForm::showPercentageChangesCheckBoxMouseUp() {
	if (showPercentageChangesCheckBox.checked())
		showMessageForm("Your change in percentage will be displayed on the regions on the main map. Note these "
		                "will only be displayed after the second poll in the game has been taken.",
		                this);
}
