/*
 * Builds a fixed-size modal window from a table of placeholders and fills it from the current
 * player of the main window's game. FormShow goes back to the first page and calls refresh, which
 * sets all the text that changes; the two arrow handlers move whereLineOffset by four and call
 * refresh again. The done picture and the space bar both close the window with the OK result. A
 * timer raises the window repeatedly between FormShow and FormClose. Mouse events go on to the
 * main form's core, which does the dragging.
 */
#include "mainwindow/Turn_summary.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/List_box_helpers.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kDarkBlue = 0x5B0000;
const gui::Font kText = {"Arial", -11, gui::kLightBlue};
const gui::Font kWhere = {"Arial", -11, gui::kLightCyan};
const gui::ShapeSpec kStrip = {gui::ShapeKind::Rectangle, {gui::kNavy, gui::BrushStyle::Clear}, {gui::kBlue}};
const gui::ShapeSpec kPanel = {gui::ShapeKind::Rectangle, {kDarkBlue}, {gui::kBlue}};
constexpr int kWidth = 625;
constexpr int kHeight = 389;

// Supplies the fields that are the same in each row: the empty string after the cursor and the
// closing false, true. A font written out with commas needs parentheses round it, as in
// messageTitleLabel, or the preprocessor splits it into several arguments.
#define SHOWN(name, kind, left, top, width, height, cursor, caption, font, picture, shape) \
	{name, kind, left, top, width, height, cursor, "", caption, font, picture, shape, false, true}

// The constructor looks rows up by these names, so both must change together. The arrow images
// name no picture file because the constructor draws them.
const gui::PlaceholderEntry kSummaryPlaceholders[] = {
    SHOWN("messageTitleShape", Kind::Shape, 0, 1, kWidth, 26, 1, "", {}, "", kStrip),
    SHOWN("Shape1", Kind::Shape, 32, 108, 561, 241, 1, "", {}, "", kPanel),
    SHOWN("footerShape", Kind::Shape, 0, 363, kWidth, 25, 1, "", {}, "", kStrip),
    SHOWN("messageTitleLabel", Kind::Label, 0, 4, 0, 0, 1, "Turn Summary", (gui::Font{"Arial", -16, gui::kLightBlue}), "",
          {}),
    SHOWN("doneImage", Kind::Image, 0, 6, 24, 24, kClick, "", {}, "graphics/general/done.bmp", {}),
    SHOWN("dateLabel", Kind::Label, 40, 40, 0, 0, 1, "", kText, "", {}),
    SHOWN("wherePlayer1Label", Kind::Label, 52, 64, 0, 0, 1, "", kWhere, "", {}),
    SHOWN("wherePlayer2Label", Kind::Label, 324, 64, 0, 0, 1, "", kWhere, "", {}),
    SHOWN("wherePlayer3Label", Kind::Label, 52, 80, 0, 0, 1, "", kWhere, "", {}),
    SHOWN("wherePlayer4Label", Kind::Label, 324, 80, 0, 0, 1, "", kWhere, "", {}),
    SHOWN("upImage", Kind::Image, 24, 66, 20, 10, kClick, "", {}, "", {}),
    SHOWN("downImage", Kind::Image, 24, 82, 20, 10, kClick, "", {}, "", {}),
    SHOWN("helpLabel", Kind::Label, 28, 368, 0, 0, 1, "Press the space bar or click the X button to continue.", kText,
          "", {}),
};

#undef SHOWN

// A small arrow on the window's colour, pointing up or down.
gui::Bitmap arrowPicture(bool up) {
	// The size matches the 20 by 10 of the arrow rows in the table. Both triangles span x 4 to 16
	// and y 1 to 8, which leaves a navy rim.
	gui::Bitmap picture(20, 10, gui::kNavy);
	gui::Canvas& canvas = picture.canvas();
	canvas.pen = gui::Pen{gui::kLightBlue};
	canvas.brush = gui::Brush{gui::kLightBlue};
	if (up)
		canvas.polygon({{10, 1}, {16, 8}, {4, 8}});
	else
		canvas.polygon({{4, 1}, {16, 1}, {10, 8}});
	return picture;
}

} // namespace

// The references point into placeholders, which the class declares before them so that it is built
// first; keep that order. whereLabels runs left to right, then down, so index 1 is the right-hand
// column.
TturnSummaryForm::TturnSummaryForm(TmainForm& main)
    : gui::Form(kWidth, kHeight, &main), placeholders(kSummaryPlaceholders),
      messageTitleShape(placeholders["messageTitleShape"]), messageTitleLabel(placeholders["messageTitleLabel"]),
      doneImage(placeholders["doneImage"]), dateLabel(placeholders["dateLabel"]), upImage(placeholders["upImage"]),
      downImage(placeholders["downImage"]), helpLabel(placeholders["helpLabel"]),
      whereLabels{&placeholders["wherePlayer1Label"], &placeholders["wherePlayer2Label"],
                  &placeholders["wherePlayer3Label"], &placeholders["wherePlayer4Label"]},
      turnSummaryListBox(*this, 40, 116, 545, 225), mainWindow(main),
      bringToFrontTimer(1000, [this] { bringToFront(); }) {
	color = gui::kNavy;
	helpContext = 2700;
	centreHorizontally(messageTitleLabel, *this);
	upImage.picture = arrowPicture(true);
	downImage.picture = arrowPicture(false);
	turnSummaryListBox.setBorder(false);
	turnSummaryListBox.setColour(kDarkBlue);
	turnSummaryListBox.setFont({"MS Sans Serif", -11, gui::kLightBlue});
	turnSummaryListBox.setItemHeight(13);
	// The list has the focus while the window is open, so its key presses are passed on for the
	// space bar to work.
	turnSummaryListBox.onKeyPress = [this](char key) { FormKeyPress(key); };
	doneImage.onClick = [this] { doneImageClick(); };
	upImage.onClick = [this] { upImageClick(); };
	downImage.onClick = [this] { downImageClick(); };
	attachVisiblePlaceholders(placeholders);
}

TturnSummaryForm::~TturnSummaryForm() {
	// The drag was started with a reference to this form, so it is given up before the form goes.
	abandonWindowDragOf(*this);
}

// The done picture gets its left edge here: with a client width of 625 and a picture width of 24
// it is 625 - 24 - 20 = 581.
void TturnSummaryForm::FormShow() {
	mainFormCore().graphics().startWindow(*this);
	// The done picture keeps the height its table gives it.
	doneImage.left = clientWidth() - doneImage.width - 20;
	whereLineOffset = 0;
	refresh();
	turnSummaryListBox.setFocus();
	bringToFrontTimer.setEnabled(true);
}

void TturnSummaryForm::FormClose() {
	// Without this the timer would go on raising a closed window.
	bringToFrontTimer.setEnabled(false);
}

void TturnSummaryForm::refresh() {
	const Game* game = mainWindow.getGame();
	// Without a game the old captions stay and nothing is repainted. With one, a current player
	// must exist, as the pointer is followed unchecked.
	if (!game) return;
	const Player& player = *game->getCurrentPlayer();
	const int parties = game->getNumPlayers();
	const double today = game->getToday();
	const bool startDay = today == game->getStartDate();
	// Set when an arrow has no page to go to, and for both on the start day. With 6 parties the
	// down arrow gives 4 >= 6, false, on the first page and 8 >= 6, true, on the second. The click
	// handlers test their own bounds and do not read it.
	upImage.showHint = whereLineOffset == 0 || startDay;
	downImage.showHint = whereLineOffset + 4 >= parties || startDay;
	dateLabel.setCaption(formatDate(dayOfWeek(today), today));
	// Leaves the same margin on the right as on the left: 625 - 324 - 52 = 249. A left-hand text
	// then ends by 52 + 249 = 301, short of the right column at 324.
	const int width = clientWidth() - whereLabels[1]->left - whereLabels[0]->left;
	for (int i = 0; i < 4; ++i) {
		gui::Placeholder& label = *whereLabels[i];
		const int party = whereLineOffset + i;
		// Lines past the last party are blanked, so a short last page keeps no text of the page
		// before: 6 parties at offset 4 fill two lines and clear two. The second test bounds the
		// index into whereabouts.
		label.setCaption(party < parties && party < Player::kMaxParties
		                     ? fitTextToWidth(player.whereabouts[size_t(party)], "..", width, label.font)
		                     : "");
	}
	gui::fillWrappedListBox(turnSummaryListBox, player.turnSummary, 1);
	repaint();
}

void TturnSummaryForm::FormPaint() {
	gui::Canvas& target = canvas();
	target.brush = gui::Brush{color};
	// The fill covers the whole window, so it must come before the border.
	target.fillRect({0, 0, width(), height()});
	drawFormBorder(*this, target);
}

void TturnSummaryForm::upImageClick() {
	// The offset starts at 0 and moves in fours, so above 3 means at least 4 and it cannot go
	// negative.
	if (whereLineOffset > 3) whereLineOffset -= 4;
	refresh();
}

void TturnSummaryForm::downImageClick() {
	const Game* game = mainWindow.getGame();
	// Moves only if the next page has a party: with 8 parties 0 becomes 4, and then 8 < 8 stops
	// it.
	if (game && whereLineOffset + 4 < game->getNumPlayers()) whereLineOffset += 4;
	refresh();
}

void TturnSummaryForm::doneImageClick() {
	// Played asynchronously, so closing does not wait for the sound to end.
	playSound("sounds/form_close.wav", gui::kSoundAsync, mainFormCore().soundOn);
	setModalResult(gui::kResultOk);
}

void TturnSummaryForm::FormKeyPress(char key) {
	if (key == ' ') setModalResult(gui::kResultOk);
}

void TturnSummaryForm::FormMouseDown(gui::MouseButton, int x, int y) {
	// The third argument is the lower edge of the title strip, 1 + 26 = 27 by the table.
	mainFormCore().startWindowDrag(x, y, messageTitleShape.top + messageTitleShape.height, *this);
}

void TturnSummaryForm::FormMouseMove(int x, int y) {
	mainFormCore().moveWindowDrag(x, y, *this);
}

void TturnSummaryForm::FormMouseUp(gui::MouseButton, int x, int y) {
	mainFormCore().endWindowDrag(x, y, *this);
}

void TturnSummaryForm::FormPressLost() {
	abandonWindowDragOf(*this);
}
