/*
 * Takes each dialog through one cycle. The constructor lays out the controls and hooks up the
 * clicks once; the caller then fills in the inputs, and FormShow, where a dialog has one, loads
 * them into the controls at each showing. For the start window and the list chooser, choose()
 * wraps the showing and turns its modal result into an answer. The platform dialog keeps its state
 * in positions: an arrow changes one entry, and showPlatform() then fills all rows again from it.
 */
#include "editor/Editor_dialogs.h"

#include "editor/Editor_files.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "shell/Text_wrap.h"

#include <algorithm>

namespace {

// The labels are drawn and their text is measured with this one font; with two, wrapping and
// cutting would go by the wrong widths.
const gui::Font kPlatformFont{"Arial", 8, gui::kBlack};
// The room a description has: the distance between the two columns less 10.
constexpr int kDescriptionWidth = 334;

// As much of text as fits into width.
std::string cutToWidth(std::string text, int width) {
	while (!text.empty() && gui::textWidth(kPlatformFont, text) > width)
		text.pop_back();
	return text;
}

} // namespace

EditorDialog::EditorDialog(int clientWidth, int clientHeight, const std::string& caption, int helpContext,
                           bool closeButton)
    : gui::Form(clientWidth, clientHeight) {
	color = kDialogColour;
	this->helpContext = helpContext;
	setCaption(caption);
	setTitleBar(closeButton);
}

void EditorDialog::FormPaint() {
	canvas().brush = gui::Brush{color};
	canvas().fillRect({0, 0, width(), height()});
}

void centreOnScreen(gui::Form& window, bool clamped) {
	// A window 600 high on a screen of 480 gives a top of -60; clamped, that becomes 0 and the
	// title bar stays on the screen.
	const int left = (gui::screenWidth() - window.width()) / 2;
	const int top = (gui::screenHeight() - window.height()) / 2;
	window.setPosition(clamped ? std::max(0, left) : left, clamped ? std::max(0, top) : top);
}

// --- Start window ---

TstartupForm::TstartupForm() : EditorDialog(249, 83, kEditorTitle, 10500) {
	cancelButton.setVisible(false);
	importCandidateButton.setVisible(false);
	// Each handler notes its button's own modalResult in clicked, which choose() compares with
	// what showModal() returns. The import button is left out: it is hidden above and shares its
	// place with Cancel.
	for (gui::PushButton* button : {&newCandidateButton, &editCandidateButton, &exitButton, &cancelButton})
		button->onClick = [this, button] { clicked = button->modalResult; };
}

void TstartupForm::FormShow() {
	cancelButton.setVisible(showCancel != 0);
	editCandidateButton.setFocus();
}

int TstartupForm::choose() {
	// Reset before each showing, or a choice from the last one could match the result of a window
	// that was merely closed.
	clicked = kClosed;
	const int result = showModal();
	// Closing the window ends it with the result of Cancel's place, which is no button's choice.
	return result == clicked ? result : kClosed;
}

// --- List chooser ---

TloadCEForm::TloadCEForm() : EditorDialog(322, 288, kEditorTitle, 10100) {
	listBox.setBorder(false);
}

void TloadCEForm::setup(const std::string& prompt, const LineList& list) {
	blurbLabel.setCaption(prompt);
	lines = &list;
}

void TloadCEForm::FormShow() {
	listBox.clear();
	if (lines) listBox.setItems(*lines);
	listBox.setItemIndex(0);
}

int TloadCEForm::choose(const std::string& prompt, const LineList& list) {
	setup(prompt, list);
	if (showModal() != 1) return -1;
	return listBox.itemIndex();
}

// --- File-name dialog ---

TnameBoxForm::TnameBoxForm() : EditorDialog(249, 153, kEditorTitle, 10200) {
	Button3.onClick = [] {
		gui::messageBox("Type a name for the candidate file, without an extension: a surname in lower case, "
		                "for example \"smith\".",
		                "Help for candidate file name");
	};
}

// --- Running-mate dialog ---

TnewRMCEForm::TnewRMCEForm() : EditorDialog(323, 397, "Add Running Mate", 10300) {
	firstNameEdit.setMaxLength(10);
	firstNameEdit.setText("Firstname");
	lastNameEdit.setMaxLength(11);
	lastNameEdit.setText("Lastname");
	fileNameEdit.setMaxLength(30);
	fileNameEdit.setText("rm.txt");
	bonusAttributeRadioGroup.setItems(
	    {"Leadership +1", "Integrity +1", "Experience +1", "Issue Familiarity +1", "Charisma +1"});
	Button3.onClick = [] {
		gui::messageBox("Type a file name for the running mate, ending in \".txt\", for example \"rm_smith.txt\".",
		                "Help for running mate file name");
	};
}

void TnewRMCEForm::FormShow() {
	// The regions and both selections start afresh at each showing, while the name and file edits
	// keep the text they last held.
	regionsComboBox.setItems(regionNames ? *regionNames : LineList{});
	regionsComboBox.setItemIndex(0);
	bonusAttributeRadioGroup.setItemIndex(0);
}

RunningMate TnewRMCEForm::runningMate() {
	// An empty name, or one of spaces only, is replaced in the edit itself, so that the dialog and
	// the fields read below agree: "  " becomes "_", while " Al" stays as it is.
	for (gui::Edit* edit : {&firstNameEdit, &lastNameEdit})
		if (edit->text().find_first_not_of(' ') == std::string::npos) edit->setText("_");
	RunningMate mate;
	mate.firstName = firstNameEdit.text();
	mate.lastName = lastNameEdit.text();
	mate.homeRegionName = regionsComboBox.text();
	mate.homeRegion = regionsComboBox.itemIndex();
	// A negative index, from no selected button, is stored as 0, the first attribute.
	mate.bonusAttribute = std::max(0, bonusAttributeRadioGroup.itemIndex());
	return mate;
}

// --- Platform dialog ---

TplatformCEForm::TplatformCEForm() : EditorDialog(734, 573, "Candidate's Platform", 10400) {
	for (int i = 0; i < kCandidateIssues; ++i) {
		const bool second = i >= 9;
		const int x = second ? 376 : 32;
		// Issues fill nine rows on the left and then go on at the right: issue 13 stands at x 376
		// and y 18 + 56 * 4 = 242.
		const int y = 18 + 56 * (i % 9);
		Row& row = rows[i];
		row.issueName = std::make_unique<gui::Label>(platformGroupBox, x, y, "");
		row.description = std::make_unique<gui::Label>(platformGroupBox, x, y + 16, "");
		row.description2 = std::make_unique<gui::Label>(platformGroupBox, x, y + 32, "");
		row.position = std::make_unique<gui::Label>(platformGroupBox, second ? 542 : 198, y, "");
		for (gui::Label* label : {row.issueName.get(), row.description.get(), row.description2.get(), row.position.get()})
			label->setFont(kPlatformFont);
		row.arrows = std::make_unique<gui::UpDown>(platformGroupBox, second ? 630 : 286, y);
		row.arrows->tag = i;
		row.arrows->onClick = [this, i](gui::UpDownButton button) { UpDown1Click(i, button); };
	}
}

void TplatformCEForm::FormShow() {
	centreOnScreen(*this, true);
	readIssueTexts();
	showPlatform();
}

void TplatformCEForm::readIssueTexts() {
	// Emptied before the checks, so that a bad index or a file that cannot be read leaves no texts
	// of an earlier scenario behind.
	issueNames.clear();
	descriptions.clear();
	if (!scenarioList || scenarioIndex < 0 || scenarioIndex >= static_cast<int>(scenarioList->size())) return;
	// The leading :: picks the free function; without it the name would find this member, which
	// takes no arguments.
	IssueTexts texts = ::readIssueTexts((*scenarioList)[scenarioIndex]);
	issueNames = std::move(texts.names);
	descriptions = std::move(texts.descriptions);
}

void TplatformCEForm::showPlatform() {
	for (int i = 0; i < kCandidateIssues; ++i) {
		Row& row = rows[i];
		const int position = positions[i];
		row.issueName->setCaption(i < static_cast<int>(issueNames.size()) ? issueNames[i] : "");
		row.position->setCaption(positionName(position));
		// An issue or a position the scenario does not describe shows no description.
		std::string description;
		// Positions count from 1 and the stored texts from 0, so position 2 takes text 1; position
		// 0 fails the test before the subtraction could give -1.
		if (i < static_cast<int>(descriptions.size()) && position >= 1 &&
		    position <= static_cast<int>(descriptions[i].size()))
			description = descriptions[i][position - 1];
		// Two lines show, and a third only tells that the second ends in " ... ".
		const LineList lines = wrapLines(description, description.size(), kDescriptionWidth, kPlatformFont, 3);
		row.description->setCaption(lines.empty() ? "" : lines[0]);
		if (lines.size() < 2)
			row.description2->setCaption("");
		else if (lines.size() == 2)
			row.description2->setCaption(lines[1]);
		else
			row.description2->setCaption(cutToWidth(lines[1] + " ... ", kDescriptionWidth));
	}
}

void TplatformCEForm::UpDown1Click(int issue, gui::UpDownButton button) {
	// A position outside 1..5 from a damaged file comes back into it with the first step.
	const int step = button == gui::UpDownButton::Up ? 1 : -1;
	positions[issue] = std::clamp(positions[issue] + step, 1, 5);
	showPlatform();
}
