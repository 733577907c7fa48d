#pragma once
// The game's title screen and the splash before it. The main window opens them; what the title
// screen's game buttons lead to (choosing a new game, loading) the main window hands in as actions;
// the high scores, the about box and the help at its own topic it opens itself.

#include "foundation/Line_list.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "shell/Highscore_file.h"
#include "shell/Owner_drawn_form.h"
#include "shell/Quotation_files.h"

#include <functional>
#include <string>

struct StartWindowActions {
	// Runs the scenario and party windows; true when a new game was set up (the start window closes
	// with result 1), false when they were cancelled (it stays open).
	std::function<bool()> newGame;
	// Loads a saved game; true when one was loaded (result 4), false to stay open.
	std::function<bool()> loadGame;
};

struct StartWindowSettings {
	bool soundOn = true;
	// Only the first start window of a run warns about large system fonts.
	bool firstStartOfRun = false;
	std::string highScoreFile = kHighScoreFile;
};

// Shows the start window modally: 1 a new game was set up, 2 exit, 4 a saved game was loaded.
constexpr int kStartResultGameLoaded = 4;
int runStartWindow(const StartWindowActions& actions, const StartWindowSettings& settings);

// Shows the splash window modally until it closes by itself.
void runIntroWindow(bool soundOn);

// The warning about the system's font setting for a screen of that many pixels per inch, or "" when
// the setting is the normal one.
std::string largeFontWarning(int pixelsPerInch);

// The title screen: the game's buttons over the title picture, and a quotation scrolling slowly up
// a box on it while a drum roll loops.
class TstartForm : public OwnerDrawnForm {
public:
	TstartForm(const StartWindowActions& actions, const StartWindowSettings& settings, gui::Form* owner = nullptr);
	~TstartForm() override;

	// Where the quotations and the high scores come from (tests point them elsewhere).
	std::string quotationNumberFile = kQuotationNumberFile;
	std::string quotationTextFile = kQuotationTextFile;
	std::string highScoreFile = kHighScoreFile;
	// Opens the updates page; tests record the address instead.
	std::function<void(const std::string& address)> openWebPage = gui::openWebPage;

	// Moves the quotation up one row: it enters at the bottom of the box in dark grey and turns
	// white 8 rows higher; the timer stops once it has left the top of the box.
	void scrollingTextTimerTimer();
	const gui::Timer& scrollingTextTimer() const { return scrollTimer; }
	const LineList& quotationLines() const { return quotation; }

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& scrollingTextImage;
	gui::Placeholder& versionLabel;
	gui::Placeholder& noticeLabel;
	gui::Placeholder& userLabel;
	gui::Placeholder& helpInfoLabel;
	gui::Placeholder& newGameButton;
	gui::Placeholder& loadGameButton;
	gui::Placeholder& highscoresButton;
	gui::Placeholder& exitButton;
	gui::Placeholder& aboutButton;
	gui::Placeholder& candidateEditorButton;
	gui::Placeholder& kelvInfoButton;
	gui::Placeholder& helpButton;
	gui::Placeholder& UpdateButton;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormKeyPress(char key) override;

private:
	void loadQuotation();
	void newGameButtonClick();
	void loadGameButtonClick();
	void candidateEditorButtonClick();
	void UpdateButtonClick();

	StartWindowActions actions;
	StartWindowSettings settings;
	gui::Timer scrollTimer{250};
	LineList quotation;
	gui::Bitmap whiteStrip;
	gui::Bitmap greyStrip;
	// The title picture's pixels under the box, and the box's picture as the last tick composed it.
	gui::Bitmap emptyBox;
	gui::Bitmap frame;
	// Rows scrolled into the box (up to its height), and rows scrolled beyond it.
	int c = 0;
	int s = 0;
};

// The splash: the game's small picture in the middle of the screen for as long as a drum roll, or
// two seconds without sound; it closes by itself, and a key or click only hurries its timer.
class TintroForm : public gui::Form {
public:
	explicit TintroForm(bool soundOn, gui::Form* owner = nullptr);

	void Timer1Timer();
	const gui::Timer& timer() const { return Timer1; }
	// How the window waits; tests record the waits instead.
	std::function<void(int ms)> wait;

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;

protected:
	void FormShow() override;
	void FormKeyPress(char key) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;

private:
	void speedUp();

	bool soundOn;
	gui::Timer Timer1{10};
	int ticks = 0;
};
