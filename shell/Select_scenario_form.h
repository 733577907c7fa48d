#pragma once
// The scenario window: the first step of a new game. The player picks a scenario, decides for each
// of its parties whether a human, the computer or nobody plays it, sets the computer's difficulty
// and the game options, and goes on to the candidate window.
//
// A scenario whose header or default-parties file cannot be read is refused with a message naming
// the file and line, and the scenario chosen before stays chosen.

#include "engine/New_game.h"
#include "platform/Timer.h"
#include "shell/Owner_drawn_form.h"
#include "shell/Scenario_choice.h"

#include <string>

class TselectPlayerForm;

class TselectScenarioForm : public OwnerDrawnForm {
public:
	// playerForm: the candidate window opened by OK. backgroundGraphicsFolder: the main window's
	// folder of background pictures, which this window sets from the scenario chosen.
	TselectScenarioForm(TselectPlayerForm& playerForm, std::string& backgroundGraphicsFolder,
	                    gui::Form* owner = nullptr);

	// What the player chose, as the new-game builder takes it; complete once the window has closed
	// with 1.
	NewGameChoices getNewGameChoices() const;

	const std::string& getScenarioFolder() const { return scenarioFolder; }
	const LineList& getPlayerTypes() const { return playerTypes; }
	const ScenarioHeader& getHeader() const { return header; }
	int getActivePartyCount() const { return activePartyCount; }
	int getPageOffset() const { return pageOffset; }
	int getComputerDifficulty() const { return computerDifficulty; }
	int getBlurbPosition() const { return blurbPosition; }
	const gui::Timer& timer() const { return scenarioBlurbTimer; }

	// Option flags, held in their buttons' tags.
	int optionFlag(const gui::Placeholder& optionButton) const { return optionButton.tag; }

	void playerTypeButtonClick(int slot);
	void computerDifficultyHardButtonClick();
	void regionalismButtonClick();
	void previousPartyButtonClick();
	void nextPartyButtonClick();
	void loadScenarioButtonClick();
	void okButtonClick();
	void cancelButtonClick();
	void scenarioBlurbTimerTimer();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& scenarioImage;
	gui::Placeholder& scenarioNameLabel;
	gui::Placeholder& scenarioBlurbLabel;
	gui::Placeholder* partyNameLabel[4];
	gui::Placeholder* playerTypeButton[4];
	gui::Placeholder& previousPartyButton;
	gui::Placeholder& nextPartyButton;
	gui::Placeholder& loadScenarioButton;
	gui::Placeholder& okButton;
	gui::Placeholder& cancelButton;
	gui::Placeholder& computerDifficultyEasyButton;
	gui::Placeholder& computerDifficultyMediumButton;
	gui::Placeholder& computerDifficultyHardButton;
	gui::Placeholder& computerDifficultyLevelLabel;
	gui::Placeholder& computerDifficultyOuterShape;
	gui::Placeholder& primariesButton;
	gui::Placeholder& regionalismButton;
	gui::Placeholder& economyButton;
	gui::Placeholder& spiesButton;
	gui::Placeholder& fogOfWarButton;
	gui::Placeholder& omniscientButton;
	gui::Placeholder& dynamismButton;
	gui::Placeholder& rightOuterShape;
	gui::Placeholder& rightInnerShape;
	gui::Placeholder& checkmarkImage;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormKeyPress(char key) override;

private:
	// Loads the scenario in folder; false, after a message, when it cannot be read.
	bool loadScenario(const std::string& folder);
	void readBackground();
	void updatePageButtons();
	void showPartyPage();
	void updateDifficultyControls();

	TselectPlayerForm& playerForm;
	std::string& backgroundGraphicsFolder;

	LineList scenarioList;
	std::string scenarioFolder;
	ScenarioHeader header;
	// The lists handed on to the candidate window and the builder.
	LineList partyNamesCopy;
	LineList pictureNamesCopy;
	LineList partyFilesCopy;
	LineList playerTypes;
	int activePartyCount = 0;
	LineList partiesCanTurnOff;
	bool regionalCenters = false;
	int pageOffset = 0;
	int computerDifficulty = 1;
	int blurbPosition = 0;
	gui::ImageList partyPictures{101, 101};
	gui::ImageList playerTypeImages{137, 32};
	gui::Timer scenarioBlurbTimer;
};
