/*
 * Runs the opening window, from its looping sound and scrolling quotation to the modal result that
 * tells the caller what was picked. The constructor builds the controls from one table and wires
 * the buttons; showing the window then fills the labels, draws a quotation onto two text strips
 * and starts a timer. Each tick moves the text by one row until the strips run out. Drawing goes
 * to a back buffer, which both the full drawing and the tick write to.
 */
#include "shell/Start_form.h"

#include "foundation/Random.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/About_form.h"
#include "shell/Drawing_functions.h"
#include "shell/Highscores_form.h"
#include "shell/Message_form.h"

namespace {

const std::string kProductName = "Votarion";
const std::string kVersion = "Version 1.5.6";
const std::string kWebAddress = "www.votarion.example";
const std::string kUpdatesAddress = "https://www.votarion.example/updates";
// The platform draws every text at this density whatever the desktop's setting.
constexpr int kPixelsPerInch = 96;

constexpr gui::Colour kDarkGrey = 0x2A2A2A;
const gui::Font kWhiteText = {"MS Sans Serif", 8, gui::kWhite};
const gui::Font kQuotationFont = {"MS Sans Serif", 8, gui::kWhite};

// The constructor looks up each row by its name, so a name changed here must change there too.
// Button rows are 137 by 23, the size passed to loadButtons. The labels have no size here, and
// versionLabel gets its left edge only in FormShow.
const gui::PlaceholderEntry kStartPlaceholders[] = {
    // name                    kind               left top  width height cursor hint
    {"backgroundImage", gui::Kind::Image, 0, 0, 800, 600, 1, "", "", {}, "graphics/general/english/start/title.bmp"},
    {"scrollingTextImage", gui::Kind::Image, 24, 121, 369, 36, 1},
    {"versionLabel", gui::Kind::Label, 0, 128, 0, 0, 1, "", "", kWhiteText},
    {"noticeLabel", gui::Kind::Label, 640, 576, 0, 0, 1, "", "A Marvolt game, 2026", kWhiteText},
    {"userLabel", gui::Kind::Label, 48, 560, 0, 0, 1, "", "", kWhiteText},
    {"helpInfoLabel", gui::Kind::Label, 48, 576, 0, 0, 1, "", "", kWhiteText},
    {"newGameButton", gui::Kind::Button, 48, 448, 137, 23, 2},
    {"loadGameButton", gui::Kind::Button, 192, 448, 137, 23, 2},
    {"highscoresButton", gui::Kind::Button, 336, 448, 137, 23, 2},
    {"exitButton", gui::Kind::Button, 480, 448, 137, 23, 2},
    {"aboutButton", gui::Kind::Button, 648, 448, 137, 23, 2},
    {"candidateEditorButton", gui::Kind::Button, 336, 472, 137, 23, 2},
    {"kelvInfoButton", gui::Kind::Button, 48, 496, 137, 23, 2},
    {"helpButton", gui::Kind::Button, 48, 472, 137, 23, 2},
    {"UpdateButton", gui::Kind::Button, 192, 472, 137, 23, 2},
};

// Copies rows from .. last of a text strip, both included, onto the frame from row top down,
// leaving out its black. The grey rows thus reach the box's bottom row.
void copyStripRows(const gui::Bitmap& strip, int from, int last, gui::Bitmap& frame, int top) {
	// A negative from is normal while the text enters the box. The loop then starts at row 0, but
	// the target is still counted from from: with from -5 and top 27, row 0 lands on 32, which
	// keeps the rows at their proper height.
	for (int row = std::max(from, 0); row <= last && row < strip.height(); ++row) {
		const int target = top + row - from;
		if (target < 0 || target >= frame.height()) continue;
		for (int x = 0; x < strip.width() && x < frame.width(); ++x) {
			const gui::Colour colour = strip.pixel(x, row);
			// Black counts as transparent, so the title picture stays visible between the letters.
			if (colour != gui::kBlack) frame.setPixel(x, target, colour);
		}
	}
}

} // namespace

// Exactly 120 gets the wording for Large, any other value above 96 the general one. 96 or less
// gives an empty string, which the constructor takes as nothing to show.
std::string largeFontWarning(int pixelsPerInch) {
	if (pixelsPerInch == 120)
		return "Your system font setting is Large, and text might not display properly. See the Help file, "
		       "under "
		       "Troubleshooting.";
	if (pixelsPerInch > 96)
		return "Your system font setting is not Small (normal), and text might not display properly. See the "
		       "Help "
		       "file, under Troubleshooting.";
	return "";
}

TstartForm::TstartForm(const StartWindowActions& startActions, const StartWindowSettings& startSettings,
                       gui::Form* owner)
    : OwnerDrawnForm(800, 600, owner), placeholders(kStartPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), scrollingTextImage(placeholders["scrollingTextImage"]),
      versionLabel(placeholders["versionLabel"]), noticeLabel(placeholders["noticeLabel"]),
      userLabel(placeholders["userLabel"]), helpInfoLabel(placeholders["helpInfoLabel"]),
      newGameButton(placeholders["newGameButton"]), loadGameButton(placeholders["loadGameButton"]),
      highscoresButton(placeholders["highscoresButton"]), exitButton(placeholders["exitButton"]),
      aboutButton(placeholders["aboutButton"]), candidateEditorButton(placeholders["candidateEditorButton"]),
      kelvInfoButton(placeholders["kelvInfoButton"]), helpButton(placeholders["helpButton"]),
      UpdateButton(placeholders["UpdateButton"]), actions(startActions), settings(startSettings) {
	highScoreFile = startSettings.highScoreFile;
	color = gui::kBlack;
	helpContext = 100;
	// The names follow the order of the button rows in the table, and the buttons list below keeps
	// that order too.
	loadButtons({"new-game", "load-game", "highscores", "exit", "about", "stellic", "kelv-info", "help", "update"},
	            "start", 137, 23);
	helpInfoLabel.setCaption("Press the F1 key at any time for help.");
	if (settings.firstStartOfRun) {
		const std::string warning = largeFontWarning(kPixelsPerInch);
		if (!warning.empty()) showMessageForm(warning, this);
	}
	images = {&backgroundImage, &scrollingTextImage};
	labels = {&versionLabel, &noticeLabel, &userLabel, &helpInfoLabel};
	buttons = {&newGameButton,         &loadGameButton, &highscoresButton, &exitButton,  &aboutButton,
	           &candidateEditorButton, &kelvInfoButton, &helpButton,       &UpdateButton};
	makeHoverStates();
	kelvInfoButton.showHint = true;
	seedRandomFromClock();

	// The box starts empty: the title picture's own pixels under it.
	emptyBox = gui::Bitmap(scrollingTextImage.width, scrollingTextImage.height);
	// The box lies at 24, 121 and measures 369 by 36, so this takes the picture's area from 24,
	// 121 to 393, 157. The title picture must be loaded by now.
	emptyBox.canvas().copyRect({0, 0, emptyBox.width(), emptyBox.height()}, backgroundImage.picture,
	                           {scrollingTextImage.left, scrollingTextImage.top,
	                            scrollingTextImage.left + emptyBox.width(),
	                            scrollingTextImage.top + emptyBox.height()});
	frame = emptyBox;
	scrollingTextImage.picture = frame;

	newGameButton.onClick = [this] { newGameButtonClick(); };
	loadGameButton.onClick = [this] { loadGameButtonClick(); };
	highscoresButton.onClick = [this] {
		// The file name is read at the click, so a later change to highScoreFile takes effect.
		ThighscoresForm highscoresForm(this);
		highscoresForm.fileName = highScoreFile;
		highscoresForm.showModal();
	};
	exitButton.onClick = [this] { setModalResult(2); };
	aboutButton.onClick = [this] {
		TaboutForm aboutForm(this);
		aboutForm.showModal();
	};
	candidateEditorButton.onClick = [this] { candidateEditorButtonClick(); };
	kelvInfoButton.onClick = [this] {
		showMessageForm("The Institute for Civic Play is a partner of this game: it lends its research on how "
		                "campaigns are run to the scenarios, and uses the game in its classes on elections.",
		                this);
	};
	// The help opens at the topic of the window in front, which is this one, as F1 here does.
	helpButton.onClick = [this] { gui::requestHelp(currentHelpContext()); };
	UpdateButton.onClick = [this] { UpdateButtonClick(); };
	scrollTimer.onTick = [this] { scrollingTextTimerTimer(); };
}

TstartForm::~TstartForm() {
	// The tick handler works on this window's bitmaps, so the timer stops before they are
	// destroyed.
	scrollTimer.setEnabled(false);
}

void TstartForm::FormShow() {
	versionLabel.setCaption(kProductName + " - " + kVersion);
	helpInfoLabel.font.colour = gui::kWhite;
	userLabel.setCaption("You can go to " + kWebAddress + " for updates and extras.");
	userLabel.font.colour = gui::kWhite;
	candidateEditorButton.showHint = false;
	if (gui::screenWidth() > 800 || gui::screenHeight() > 600) {
		mainFormCore().graphics().startWindow(*this);
	} else {
		maximise();
	}
	loadQuotation();
	// The label's width depends on its caption, so this comes after setCaption. The text ends 40
	// pixels from the right edge: a label 200 wide in an 800 window starts at 560.
	versionLabel.left = width() - versionLabel.width - 40;
	resetHoverStates();
	drawForm();
	playSound("sounds/drum_roll_heavy.wav", gui::kSoundAsync | gui::kSoundLoop, settings.soundOn);
}

// A failed write of the index is only reported; the quotation read is still shown. Resetting both
// counters makes the scroll start again from an empty box.
void TstartForm::loadQuotation() {
	Quotation next = ::loadQuotation(quotationNumberFile, quotationTextFile);
	if (!next.indexWritten) gui::messageBox("Cannot write file " + next.writeFailure + ".", "");
	quotation = std::move(next.lines);
	c = 0;
	s = 0;

	// Two strips of the whole quotation, one line under the other below a box-high gap of black.
	const int width = scrollingTextImage.width;
	const int lineHeight = gui::textHeight(kQuotationFont, "A");
	// Line i starts at row i * lineHeight, so the extra box height is black rows after the last
	// line, which let that line scroll right out. Four lines of 13 rows in the 36-row box give 88
	// rows.
	const int height = scrollingTextImage.height + lineHeight * int(quotation.size());
	whiteStrip = gui::Bitmap(width, height, gui::kBlack);
	greyStrip = gui::Bitmap(width, height, gui::kBlack);
	for (auto [strip, colour] : {std::pair{&whiteStrip, gui::kWhite}, std::pair{&greyStrip, kDarkGrey}}) {
		gui::Canvas& canvas = strip->canvas();
		canvas.font = kQuotationFont;
		canvas.font.colour = colour;
		canvas.brush.style = gui::BrushStyle::Clear;
		for (size_t i = 0; i < quotation.size(); ++i)
			canvas.textOut(width / 2 - canvas.textWidth(quotation[i]) / 2, int(i) * lineHeight, quotation[i]);
	}
	// With no lines there is nothing to scroll, and the timer stays off.
	scrollTimer.setEnabled(!quotation.empty());
}

void TstartForm::scrollingTextTimerTimer() {
	const int boxHeight = scrollingTextImage.height;
	// First c grows to the box height while the text rises from the bottom edge; after that s
	// grows and the top rows leave the box. Either way s + c goes up by one each tick.
	if (c < boxHeight)
		++c;
	else
		++s;
	// Starting from the empty box wipes the last tick's text, which would otherwise remain
	// wherever the strips are black.
	frame = emptyBox;
	// With c at 36 and s at 0, white rows 0 to 28 go to -1 to 27, the first being clipped, and
	// grey rows 28 to 36 go to 27 to 35. The text is thus dark in the bottom nine rows and white
	// above. Row 28 is in both, and the grey copy, made second, covers the white one.
	copyStripRows(whiteStrip, s, s + c - 8, frame, boxHeight - c - 1);
	copyStripRows(greyStrip, s + c - 8, s + c, frame, boxHeight - 9);
	scrollingTextImage.picture = frame;
	// By now only the black rows are left in the box, so it ends showing the bare title picture. A
	// strip of 88 rows takes 88 ticks.
	if (s + c >= whiteStrip.height()) scrollTimer.setEnabled(false);
	// Nothing else on the window overlaps the box, so drawing the box alone gives the same picture
	// as the whole drawing procedure, at a fraction of the cost four times a second.
	backBufferCanvas().draw(scrollingTextImage.left, scrollingTextImage.top, frame);
	repaint();
}

// Later steps paint over earlier ones: the labels must follow the images, as the title picture
// fills the whole window, and the border comes last.
void TstartForm::drawForm() {
	fillWithColour();
	drawImages();
	drawHoverImages();
	// The labels show even when hidden.
	for (const gui::Placeholder* label : labels)
		label->draw(backBufferCanvas());
	drawButtons();
	drawFormBorder(*this, backBufferCanvas());
}

void TstartForm::FormKeyPress(char key) {
	if (key == ' ') newGameButtonClick();
}

void TstartForm::newGameButtonClick() {
	// The window closes only when the action reports success; if it returns false or none is set,
	// the player stays here. Loading a game works the same way with its own result.
	if (actions.newGame && actions.newGame()) setModalResult(1);
}

void TstartForm::loadGameButtonClick() {
	if (actions.loadGame && actions.loadGame()) setModalResult(kStartResultGameLoaded);
}

void TstartForm::candidateEditorButtonClick() {
	showMessageForm("To start the Candidate Editor, run the program stellic beside zelk in the " + kProductName +
	                    " folder, or ./run stellic in its source folder.",
	                this);
}

void TstartForm::UpdateButtonClick() {
	showMessageForm("You will now go to the latest Updates page through your default web-browser. It will display "
	                "the latest program version, and allow you to download the latest install file to update your "
	                "program. Your current version is " +
	                    kProductName + " " + kVersion + ".",
	                this);
	// When no opener is set the page is skipped, but both messages still appear.
	if (openWebPage) openWebPage(kUpdatesAddress);
	showMessageForm("Once you have installed a new version of " + kProductName +
	                    ", you need to restart the program for the changes to take effect.",
	                this);
}

// The window lives only for this call. The result is 1 for a new game, 2 for exit and
// kStartResultGameLoaded for a loaded game.
int runStartWindow(const StartWindowActions& actions, const StartWindowSettings& settings) {
	TstartForm form(actions, settings);
	return form.showModal();
}
