#pragma once
// The editor's small windows, ordinary dialogs of standard controls: the start window, the list
// chooser, the file-name dialog, the running-mate dialog and the platform dialog. Each is made once
// and shown modally as often as the editor needs it.

#include "editor/Candidate_file.h"
#include "foundation/Line_list.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <array>
#include <memory>
#include <string>

constexpr gui::Colour kDialogColour = 0xF0F0F0;
constexpr const char* kEditorTitle = "Votarion Candidate Editor";

// A dialog with a title bar, the standard dialog colour and its help context.
class EditorDialog : public gui::Form {
public:
	EditorDialog(int clientWidth, int clientHeight, const std::string& caption, int helpContext,
	             bool closeButton = false);

protected:
	void FormPaint() override;
};

// Half the free screen on each side; when clamped, never above or left of the screen's edge.
void centreOnScreen(gui::Form& window, bool clamped);

// New candidate, edit a candidate, or leave.
class TstartupForm : public EditorDialog {
public:
	static constexpr int kNewCandidate = 1;
	static constexpr int kEditCandidate = 2;
	static constexpr int kExit = 3;
	static constexpr int kCancel = 5;
	// The window was closed without a button.
	static constexpr int kClosed = 0;

	TstartupForm();
	// Shows the window and returns the button chosen, or kClosed.
	int choose();

	// Set once the editor has reopened the window; Cancel is offered from then on.
	int showCancel = 0;

	gui::PushButton newCandidateButton{*this, 15, 13, 100, 25, "New Candidate", kNewCandidate};
	gui::PushButton editCandidateButton{*this, 135, 13, 100, 25, "Edit Candidate", kEditCandidate};
	gui::PushButton exitButton{*this, 135, 45, 100, 25, "Exit", kExit};
	gui::PushButton cancelButton{*this, 15, 45, 100, 25, "Cancel", kCancel};
	gui::PushButton importCandidateButton{*this, 15, 45, 100, 25, "Import Candidate"};

protected:
	void FormShow() override;

private:
	int clicked = kClosed;
};

// Picks one entry of a text list.
class TloadCEForm : public EditorDialog {
public:
	TloadCEForm();
	// The prompt and the list offered (not owned; it must outlive the showing).
	void setup(const std::string& prompt, const LineList& list);
	// Shows the list; the chosen index, or -1 when cancelled or nothing was chosen.
	int choose(const std::string& prompt, const LineList& list);

	gui::Label blurbLabel{*this, 48, 16, "Select a Scenario"};
	gui::ListBox listBox{*this, 48, 48, 225, 169};
	gui::PushButton Button1{*this, 55, 240, 100, 25, "OK", 1};
	gui::PushButton Button2{*this, 167, 240, 100, 25, "Cancel", 2};

protected:
	void FormShow() override;

private:
	const LineList* lines = nullptr;
};

// Asks for the name of the candidate file.
class TnameBoxForm : public EditorDialog {
public:
	TnameBoxForm();

	gui::Label Label1{*this, 20, 24, "Enter the file name:"};
	gui::Edit nameEdit{*this, 21, 48, 207, 21};
	gui::PushButton Button1{*this, 20, 80, 100, 25, "OK", 1};
	gui::PushButton Button2{*this, 130, 80, 100, 25, "Cancel", 2};
	gui::PushButton Button3{*this, 130, 112, 100, 25, "Help"};
};

// Collects a new running mate.
class TnewRMCEForm : public EditorDialog {
public:
	static constexpr int kAdd = 6;
	TnewRMCEForm();

	// The region names offered (not owned; set before each showing).
	const LineList* regionNames = nullptr;
	// The running mate as the dialog holds it; names that are blank become "_", also in the dialog.
	RunningMate runningMate();

	gui::Label Label2{*this, 32, 16, "New Running Mate:"};
	gui::Label firstNameLabel{*this, 32, 48, "First Name:"};
	gui::Edit firstNameEdit{*this, 32, 64, 121, 21};
	gui::Label lastNameLabel{*this, 168, 48, "Last Name:"};
	gui::Edit lastNameEdit{*this, 168, 64, 121, 21};
	gui::Label regionsLabel{*this, 32, 112, "Homestate:"};
	gui::ComboBox regionsComboBox{*this, 32, 128, 145};
	gui::RadioGroup bonusAttributeRadioGroup{*this, 32, 168, 129, 105, "Bonus Attribute"};
	gui::Label fileNameLabel{*this, 32, 296, "File Name:"};
	gui::Edit fileNameEdit{*this, 32, 312, 121, 21};
	gui::PushButton Button3{*this, 168, 311, 75, 25, "Help"};
	gui::PushButton Button1{*this, 80, 352, 75, 25, "Add", kAdd};
	gui::PushButton Button2{*this, 168, 351, 75, 25, "Cancel", 2};

protected:
	void FormShow() override;
};

// The candidate's position on each of the scenario's issues, with the scenario's description of it.
class TplatformCEForm : public EditorDialog {
public:
	TplatformCEForm();

	// Set by the editor before each showing; the positions are read back after OK.
	const LineList* scenarioList = nullptr;
	int scenarioIndex = 0;
	std::array<int, kCandidateIssues> positions{};

	// Reads the issue names and descriptions from the scenario file.
	void readIssueTexts();
	void showPlatform();
	// An arrow of row issue: toward Right (up) or Left (down), within 1..5.
	void UpDown1Click(int issue, gui::UpDownButton button);

	struct Row {
		std::unique_ptr<gui::Label> issueName;
		std::unique_ptr<gui::Label> description;
		std::unique_ptr<gui::Label> description2;
		std::unique_ptr<gui::Label> position;
		std::unique_ptr<gui::UpDown> arrows;
	};

	gui::GroupBox platformGroupBox{*this, 5, 8, 724, 525, "Platform"};
	std::array<Row, kCandidateIssues> rows;
	gui::PushButton okButton{*this, 261, 537, 100, 25, "OK", 1};
	gui::PushButton cancelButton{*this, 373, 537, 100, 25, "Cancel", 2};

protected:
	void FormShow() override;

private:
	LineList issueNames;
	std::vector<LineList> descriptions;
};

