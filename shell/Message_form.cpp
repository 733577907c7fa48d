/*
 * Shows a text in a small window, split into pages, and reports which button closed it. The free
 * functions at the end make the form, call setMessage and then show it, modally for notices and
 * questions or non-modally for a working notice. setMessage wraps the text and counts its pages;
 * drawForm then draws the current page, and the arrow buttons change the page number and redraw.
 */
#include "shell/Message_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

namespace {

const gui::ShapeSpec kBar = {gui::ShapeKind::Rectangle, {gui::kNavy}, {gui::kBlue}};

// okButton covers x 119 to 204 and so overlaps yesButton and noButton; setMessage shows either it
// or the pair. The title label has no size here and is centred by the constructor.
const gui::PlaceholderEntry kMessagePlaceholders[] = {
    // name               kind               left top  width height cursor hint
    {"messageTitleShape", gui::Kind::Shape, 0, 1, 330, 25, 1, "", "", {}, "", kBar},
    {"footerShape", gui::Kind::Shape, 0, 136, 330, 25, 1, "", "", {}, "", kBar},
    {"messageTitleLabel", gui::Kind::Label, 0, 4, 0, 0, 1, "", "Message", {"Arial", 12, gui::kLightBlue}},
    {"messageLabel", gui::Kind::Label, 32, 48, 265, 49, 1, "", "", {"MS Sans Serif", 8, gui::kLightBlue}},
    {"yesButton", gui::Kind::Button, 71, 104, 85, 23, 2},
    {"okButton", gui::Kind::Button, 119, 104, 85, 23, 2},
    {"noButton", gui::Kind::Button, 175, 104, 85, 23, 2},
    {"upButton", gui::Kind::Button, 298, 49, 24, 14, 2},
    {"downButton", gui::Kind::Button, 298, 79, 24, 14, 2},
};

} // namespace

// The references are looked up in placeholders, so that member must stay declared before them:
// members are initialised in the order of their declaration.
TmessageForm::TmessageForm(gui::Form* owner)
    : OwnerDrawnForm(330, 162, owner), placeholders(kMessagePlaceholders),
      messageTitleShape(placeholders["messageTitleShape"]), footerShape(placeholders["footerShape"]),
      messageTitleLabel(placeholders["messageTitleLabel"]), messageLabel(placeholders["messageLabel"]),
      yesButton(placeholders["yesButton"]), okButton(placeholders["okButton"]), noButton(placeholders["noButton"]),
      upButton(placeholders["upButton"]), downButton(placeholders["downButton"]) {
	color = gui::kNavy;
	helpContext = 1500;
	centreForm(*this);
	centreHorizontally(messageTitleLabel, *this);
	shapes = {&messageTitleShape, &footerShape};
	// messageLabel is left out because drawForm writes its text page by page; the label supplies
	// just the rectangle and font.
	labels = {&messageTitleLabel};
	buttons = {&yesButton, &okButton, &noButton, &upButton, &downButton};
	// The picture names stand in the same order as the buttons list, so a change to one needs the
	// same change to the other.
	loadButtons({"yes", "ok", "no", "up-arrow", "down-arrow"}, "message", 85, 23);
	makeHoverStates();
	yesButton.onClick = [this] { setModalResult(gui::kResultYes); };
	okButton.onClick = [this] { setModalResult(gui::kResultOk); };
	noButton.onClick = [this] { setModalResult(gui::kResultNo); };
	upButton.onClick = [this] { upButtonClick(); };
	downButton.onClick = [this] { downButtonClick(); };
}

void TmessageForm::setMessage(const std::string& text, int mode) {
	// A set showHint hides the button here, whatever the name suggests. Mode 1 hides Yes and No;
	// any other value hides OK.
	okButton.showHint = mode != kModeOk;
	yesButton.showHint = mode == kModeOk;
	noButton.showHint = mode == kModeOk;
	messageLabel.setCaption(text);
	const gui::Font& font = messageLabel.font;
	lines.clear();
	// Wrapping and page counting use the same width, height, font and canvas as drawPagedText in
	// drawForm, so the page count matches what is drawn.
	wrapText(text, lines, messageLabel.width, font.name, font.size, backBufferCanvas());
	pageCount = countTextPages(lines, backBufferCanvas(), messageLabel.height, font.name, font.size);
	currentPage = 0;
}

void TmessageForm::drawForm() {
	// With three pages, page 0 hides the up arrow and page 2 the down arrow; a single page hides
	// both. The arrow handlers check no bounds, so the page number's range rests on this.
	upButton.showHint = currentPage == 0;
	downButton.showHint = currentPage >= pageCount - 1;
	fillWithColour();
	drawImages();
	drawShapes();
	drawHoverImages();
	drawButtons();
	drawLabels();
	const gui::Font& font = messageLabel.font;
	drawPagedText(lines, backBufferCanvas(), messageLabel.left, messageLabel.top, messageLabel.width,
	              messageLabel.height, font.name, font.size, font.colour, true, currentPage);
	// Drawn last so that the bars and text cannot cover the border.
	drawFormBorder(*this, backBufferCanvas());
}

void TmessageForm::FormShow() {
	setOctagonFormRegion(*this);
	resetHoverStates();
	drawForm();
}

void TmessageForm::FormKeyPress(char key) {
	// Space answers Yes to a question and closes a notice alike.
	if (key == ' ') setModalResult(gui::kResultYes);
}

void TmessageForm::upButtonClick() {
	--currentPage;
	redraw();
}

void TmessageForm::downButtonClick() {
	// setMessage starts at page 0, so the last page is pageCount - 1.
	++currentPage;
	redraw();
}

namespace {

// The form lives just for this call: showModal returns once it is closed, and the result is taken
// before the form is destroyed.
int showMessage(const std::string& text, gui::Form* owner, int mode) {
	TmessageForm form(owner);
	form.setMessage(text, mode);
	return form.showModal();
}

} // namespace

void showMessageForm(const std::string& text, gui::Form* owner) {
	showMessage(text, owner, TmessageForm::kModeOk);
}

bool askYesNo(const std::string& text, gui::Form* owner) {
	return showMessage(text, owner, TmessageForm::kModeYesNo) == gui::kResultYes;
}

std::unique_ptr<TmessageForm> showWorkingNotice(const std::string& text, gui::Form& owner) {
	auto notice = std::make_unique<TmessageForm>(&owner);
	notice->setMessage(text, TmessageForm::kModeOk);
	// Must follow setMessage, which has just made the OK button visible for this mode.
	notice->okButton.showHint = true;
	notice->show();
	// show() does not wait for the user, and the caller goes straight on to its work, so the
	// notice is painted at once rather than when messages are next handled.
	gui::paintNow(*notice);
	return notice;
}
