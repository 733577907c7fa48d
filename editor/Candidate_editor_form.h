#pragma once
// The editor's main window: every field of one candidate of a scenario's party, saved as the
// candidate file the game reads, with its two portraits and its place in the party's list.

#include "editor/Candidate_file.h"
#include "editor/Editor_dialogs.h"
#include "foundation/Line_list.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// What the start flow chose and loaded: the lists it offered, the positions chosen in them, the
// chosen file's lines and the candidate read from them. The candidate's values that no control
// holds (portrait names, sex, platform, running mates, regional bonuses) stay here; the controls
// hold the rest until a save gathers them.
struct CandidateSelection {
	LineList scenarioList;
	LineList partyNames;
	LineList partyFiles;
	LineList candidateFiles;
	LineList candidateFileLines;
	LineList regionNames;
	int scenarioIndex = -1;
	int partyIndex = -1;
	int candidateIndex = -1;
	Candidate candidate;
};

class TcandidateEditorForm : public EditorDialog, public CandidateSelection {
public:
	static constexpr int kLargeWidth = 75;
	static constexpr int kLargeHeight = 87;
	static constexpr int kSmallSize = 32;

	TcandidateEditorForm();
	~TcandidateEditorForm() override;

	// The start window, the choosers and the loading of the chosen candidate, until the user has
	// chosen one, cancelled or left. Runs when the window is first shown.
	void runStartFlow();
	// Fills every control from the loaded candidate.
	void showCandidate();
	// The save command: checks, the file name, then the portraits, the candidate file and the
	// party's list. True when everything was written.
	bool saveCandidate();

	// Handlers of the window's commands.
	void changeSexButtonClick();
	void loadPortraitButtonClick();
	void loadSmallPortraitButtonClick();
	void addCrusaderButtonClick();
	void removeCrusaderButtonClick();
	void platformButtonClick();
	void optionsButtonClick();
	void removeCandidateButtonClick();
	void removeRMButtonClick();
	void addExistingRMButtonClick();
	void createRMButtonClick();

	// Called once the window has been closed, which ends the program.
	std::function<void()> onClosed;
	bool hasEnded() const { return ended; }

	// Set by the start flow: 1 when the candidate started from the party's default candidate and
	// is saved under a typed name, 0 when an existing file is edited.
	int newCandidate = 0;

	// The dialogs the window opens.
	TstartupForm startupForm;
	TloadCEForm loadForm;
	TnameBoxForm nameBoxForm;
	TplatformCEForm platformForm;
	TnewRMCEForm newRMForm;

	gui::Label scenarioTextLabel{*this, 16, 8, "Scenario:"};
	gui::Label scenarioLabel{*this, 16, 24, ""};
	gui::Label partyTextLabel{*this, 176, 8, "Party:"};
	gui::Label partyLabel{*this, 176, 24, ""};
	gui::PushButton saveButton{*this, 392, 6, 125, 25, "Save Candidate As"};
	gui::PushButton optionsButton{*this, 528, 6, 125, 25, "Options"};
	gui::PushButton removeCandidateButton{*this, 528, 34, 125, 25, "Remove Candidate"};

	gui::GroupBox candidateStatsGroupBox{*this, 8, 60, 681, 281, "Candidate Stats"};
	gui::Label titleLabel{candidateStatsGroupBox, 8, 20, "Title:"};
	gui::Edit titleEdit{candidateStatsGroupBox, 8, 36, 121, 21};
	gui::Label firstNameLabel{candidateStatsGroupBox, 168, 20, "First Name:"};
	gui::Edit firstNameEdit{candidateStatsGroupBox, 168, 36, 121, 21};
	gui::Label lastNameLabel{candidateStatsGroupBox, 336, 20, "Last Name:"};
	gui::Edit lastNameEdit{candidateStatsGroupBox, 336, 36, 121, 21};
	gui::PushButton platformButton{candidateStatsGroupBox, 520, 25, 121, 25, "Platform"};
	gui::Label blurbLabel{candidateStatsGroupBox, 8, 68, "Candidate Blurb"};
	gui::Memo blurbMemo{candidateStatsGroupBox, 8, 84, 161, 88};
	gui::Label sexTextLabel{candidateStatsGroupBox, 184, 68, "Sex:"};
	gui::PushButton changeSexButton{candidateStatsGroupBox, 184, 87, 75, 25, "Change"};
	gui::Label sexLabel{candidateStatsGroupBox, 272, 104, ""};
	gui::Label fundsLabel{candidateStatsGroupBox, 184, 133, "Starting funds"};
	gui::Edit fundsMaskEdit{candidateStatsGroupBox, 184, 149, 121, 21};
	gui::Label homestateLabel{candidateStatsGroupBox, 352, 84, "Home region:"};
	gui::ComboBox homestateComboBox{candidateStatsGroupBox, 352, 100, 145};
	gui::Label ageLabel{candidateStatsGroupBox, 520, 84, "Age"};
	gui::Edit ageMaskEdit{candidateStatsGroupBox, 520, 100, 57, 21};
	gui::Label leadershipLabel{candidateStatsGroupBox, 8, 183, "Leadership:"};
	gui::ComboBox leadershipComboBox{candidateStatsGroupBox, 8, 199, 145};
	gui::Label integrityLabel{candidateStatsGroupBox, 176, 183, "Integrity:"};
	gui::ComboBox integrityComboBox{candidateStatsGroupBox, 176, 199, 145};
	gui::Label experienceLabel{candidateStatsGroupBox, 352, 183, "Experience:"};
	gui::ComboBox experienceComboBox{candidateStatsGroupBox, 352, 199, 145};
	gui::Label issueFamiliarityLabel{candidateStatsGroupBox, 520, 183, "Issue Familiarity:"};
	gui::ComboBox issueFamiliarityComboBox{candidateStatsGroupBox, 520, 199, 145};
	gui::Label charismaLabel{candidateStatsGroupBox, 8, 231, "Charisma:"};
	gui::ComboBox charismaComboBox{candidateStatsGroupBox, 8, 247, 145};
	gui::Label staminaLabel{candidateStatsGroupBox, 176, 231, "Stamina:"};
	gui::ComboBox staminaComboBox{candidateStatsGroupBox, 176, 247, 145};
	gui::Label debatingLabel{candidateStatsGroupBox, 352, 231, "Debating:"};
	gui::ComboBox debatingComboBox{candidateStatsGroupBox, 352, 247, 145};
	// The seven lists in the file's order of the attributes.
	const std::array<gui::ComboBox*, kCandidateAttributes> attributeComboBoxes{
	    &leadershipComboBox, &integrityComboBox, &experienceComboBox, &issueFamiliarityComboBox,
	    &charismaComboBox,   &staminaComboBox,   &debatingComboBox};
	gui::Label frenchBonusLabel{candidateStatsGroupBox, 520, 231, "French Debating Bonus:"};
	gui::ComboBox frenchBonusComboBox{candidateStatsGroupBox, 520, 247, 145};

	gui::GroupBox crusadersGroupBox{*this, 8, 348, 369, 111, "Crusaders"};
	// Above the list, clear of the group's own caption at its left.
	gui::Label crusadersLabel{crusadersGroupBox, 96, 4, "Crusaders:"};
	gui::ListBox crusadersListBox{crusadersGroupBox, 8, 18, 161, 81};
	gui::PushButton addCrusaderButton{crusadersGroupBox, 184, 12, 169, 25, "Add Crusader"};
	gui::Edit crusaderNameEdit{crusadersGroupBox, 184, 44, 145, 21};
	gui::PushButton removeCrusaderButton{crusadersGroupBox, 184, 76, 169, 25, "Remove Selected Crusader"};

	gui::GroupBox graphicsGroupBox{*this, 384, 348, 305, 111, "Graphics"};
	gui::PictureBox portraitLargeImage{graphicsGroupBox, 6, 16, kLargeWidth, kLargeHeight};
	gui::PictureBox portraitSmallImage{graphicsGroupBox, 89, 15, kSmallSize, kSmallSize};
	gui::PushButton loadSmallPortraitButton{*this, 520, 372, 125, 25, "Load Small Portrait"};
	gui::PushButton loadPortraitButton{*this, 520, 412, 125, 25, "Load Portrait"};

	// The running-mate commands stand outside the window and stay hidden.
	gui::GroupBox runningMatesGroupBox{*this, 720, 348, 305, 111, "Running Mates"};
	gui::ListBox runningMatesListBox{runningMatesGroupBox, 8, 16, 161, 81};
	gui::PushButton createRMButton{runningMatesGroupBox, 176, 16, 121, 25, "Create && Add Running Mate"};
	gui::PushButton addExistingRMButton{runningMatesGroupBox, 176, 44, 121, 25, "Add Existing Running Mate"};
	gui::PushButton removeRMButton{runningMatesGroupBox, 176, 72, 121, 25, "Remove Selected Running Mate"};

protected:
	void FormShow() override;
	void FormClose() override;

private:
	struct Selection;
	// Loads everything the chosen candidate needs; FileError leaves the window as it was.
	void loadSelection(Selection& selection, bool editing);
	void adopt(Selection&& selection);
	// The candidate as the controls hold it, or the message that says why it cannot be saved.
	bool gatherCandidate(Candidate& gathered);
	// The file name to save under: the current file or a typed one; "" when the user gave up.
	std::string chooseFileName();
	std::string typeFileName();
	bool writeCandidate(const std::string& fileName, Candidate gathered);
	void loadPortrait(gui::PictureBox& image, int width, int height, const std::string& title);
	void showSavedState();
	std::string currentPartyFile() const;

	bool shownBefore = false;
	bool ended = false;
};
