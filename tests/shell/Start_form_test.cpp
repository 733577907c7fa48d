/*
 * Drives the start window without a screen: each test builds a form on temporary files, shows it,
 * then sends it clicks, keys or timer ticks by hand. What the window does comes back through a
 * shared list of events, which holds sounds, action calls and notices in the order they happened,
 * and through the form's modal result and back buffer. Windows opened on top are answered by
 * handlers that must be queued before the click that opens them. Because showing the form can
 * itself add events, most tests that compare the list clear it just before the step they check.
 */
#include "platform/Application.h"
#include "shell/About_form.h"
#include "shell/Highscores_form.h"
#include "shell/Message_form.h"
#include "shell/Start_form.h"
#include "tests/shell/Shell_fixture.h"
#include "tests/support/Temp_dir.h"

#include <cerrno>
#include <cstring>

using namespace gui;

namespace {

// In window coordinates the box covers columns 24 to 392 and rows 121 to 156. The scrolling tests
// derive their tick counts from this height, so it must match the form's own box.
constexpr int kBoxLeft = 24, kBoxTop = 121, kBoxWidth = 369, kBoxHeight = 36;
// All three channels are equal, so the byte order of a colour does not matter here.
constexpr Colour kDarkGrey = 0x2A2A2A;

class StartWindow : public ShellTest {
protected:
	// A start window reading its quotation from a fresh folder, with the calls of its actions
	// recorded in events.
	std::unique_ptr<TstartForm> makeForm(const std::string& quotations, bool soundOn = true) {
		// The closures read the result flags when they are called, not when the form is made, so a
		// test can change a flag on a form already shown. They capture the fixture, which outlives
		// the forms local to a test.
		actions.newGame = [this] {
			events.push_back("new game");
			return newGameSetUp;
		};
		actions.loadGame = [this] {
			events.push_back("load game");
			return gameLoaded;
		};
		StartWindowSettings settings;
		settings.soundOn = soundOn;
		// The shared state and the window's settings both carry a sound switch; they are set alike
		// so that the two agree.
		core->soundOn = soundOn;
		auto form = std::make_unique<TstartForm>(actions, settings);
		// The paths are replaced before the form is shown. The quotation text is rewritten on each
		// call, but the number file is only named, so its content carries over from one form to
		// the next within a test.
		form->quotationTextFile = dir.write("start_text.kvx", quotations);
		form->quotationNumberFile = dir.file("quotation_number.kvx");
		form->highScoreFile = dir.file("highscore.kvx");
		return form;
	}

	static void click(Form& form, int x, int y) {
		form.sendMouseDown(MouseButton::Left, x, y);
		form.sendMouseUp(MouseButton::Left, x, y);
	}

	TempDir dir;
	StartWindowActions actions;
	bool newGameSetUp = false;
	bool gameLoaded = false;
};

// Counts the box's pixels of a colour in the rows [from, to).
int pixelsInBox(const TstartForm& form, Colour colour, int from = 0, int to = kBoxHeight) {
	// Both bounds are offsets from the top of the box: 27 and 36 read window rows 148 to 156.
	int count = 0;
	for (int y = kBoxTop + from; y < kBoxTop + to; ++y)
		for (int x = kBoxLeft; x < kBoxLeft + kBoxWidth; ++x)
			count += form.backBuffer().pixel(x, y) == colour;
	return count;
}

} // namespace

TEST_F(StartWindow, EachButtonLeadsWhereItSays) {
	struct Case {
		const char* button;
		int x, y;
		bool newGameSetUp, gameLoaded;
		std::vector<std::string> calls;
		int result;
	} const cases[] = {
	    {"new game, set up", 100, 459, true, false, {"new game"}, 1},
	    {"new game, cancelled", 100, 459, false, false, {"new game"}, 0},
	    {"load game, loaded", 250, 459, false, true, {"load game"}, 4},
	    {"load game, none chosen", 250, 459, false, false, {"load game"}, 0},
	    {"high scores", 400, 459, false, false, {"high scores"}, 0},
	    {"exit", 540, 459, false, false, {}, 2},
	    {"about", 700, 459, false, false, {"about"}, 0},
	    // Help opens at the start window's own topic, not at the main window's behind it.
	    {"help", 100, 483, false, false, {"help 100"}, 0},
	    // The hidden partner button is not there to click.
	    {"partner information", 100, 507, false, false, {}, 0},
	};
	// The handler is global and captures this test, so the previous one is put back at the end.
	// The checks in between do not return early, which keeps that line reachable.
	const auto previousHelp = setHelpHandler([this](int context) { events.push_back("help " + std::to_string(context)); });
	for (const Case& c : cases) {
		newGameSetUp = c.newGameSetUp;
		gameLoaded = c.gameLoaded;
		// A new form for each case starts with a fresh modal result, and with the sound off no
		// click sound enters the expected calls.
		auto form = makeForm("A line\n@\n", false);
		form->show();
		events.clear();
		// Queued for every case, although only some buttons open a window.
		testhook::answerNext([this](const testhook::ModalRequest& request) {
			if (dynamic_cast<ThighscoresForm*>(request.form)) events.push_back("high scores");
			if (auto* about = dynamic_cast<TaboutForm*>(request.form)) {
				events.push_back("about");
				about->doneImage.onClick();
			}
			return testhook::ModalAnswer{kResultOk, ""};
		});
		click(*form, c.x, c.y);
		// Drops the answer a case did not use; otherwise it would serve the next case, and the
		// last one would fail the fixture's check for pending answers.
		testhook::clearAnswers();
		EXPECT_EQ(events, c.calls) << c.button;
		EXPECT_EQ(form->modalResult(), c.result) << c.button;
		EXPECT_TRUE(testhook::shownMessages().empty()) << c.button;
		form->hide();
	}
	setHelpHandler(previousHelp);
}

TEST_F(StartWindow, SpaceStartsANewGameAndACancelLeavesTheQuotationRunning) {
	auto form = makeForm("A line\n@\n");
	form->show();
	// One tick puts the quotation in motion, so the timer check after the cancelled game concerns
	// a running scroll.
	form->scrollingTextTimerTimer();
	events.clear();
	form->sendKey(' ');
	EXPECT_EQ(events, std::vector<std::string>{"new game"});
	EXPECT_EQ(form->modalResult(), 0);
	EXPECT_TRUE(form->scrollingTextTimer().enabled());
	newGameSetUp = true;
	form->sendKey(' ');
	EXPECT_EQ(form->modalResult(), 1);
	form->hide();
}

TEST_F(StartWindow, TheEditorButtonTellsHowToStartTheEditor) {
	auto form = makeForm("A line\n@\n", false);
	form->show();
	std::string shown;
	// The caption is read while the message window is open. The cast to a reference throws if some
	// other window opens, and if none does the text stays empty and the comparison fails.
	testhook::answerNext([&shown](const testhook::ModalRequest& request) {
		shown = dynamic_cast<TmessageForm&>(*request.form).messageLabel.caption();
		return testhook::ModalAnswer{kResultOk, ""};
	});
	click(*form, 400, 483);
	EXPECT_EQ(shown, "To start the Candidate Editor, run the program stellic beside zelk in the Votarion folder, or "
	                 "./run stellic in its source folder.");
	EXPECT_EQ(form->modalResult(), 0);
	form->hide();
}

// Updates: a notice, the updates page, and a notice to restart, in that order.
TEST_F(StartWindow, TheUpdateButtonOpensTheUpdatesPageBetweenItsNotices) {
	auto form = makeForm("A line\n@\n", false);
	// The address goes into the same list as the notices, which is what lets the test check that
	// the page opens between them.
	form->openWebPage = [this](const std::string& address) { events.push_back("open " + address); };
	form->show();
	events.clear();
	for (int notice = 0; notice < 2; ++notice)
		testhook::answerNext([this](const testhook::ModalRequest& request) {
			events.push_back(dynamic_cast<TmessageForm&>(*request.form).messageLabel.caption());
			return testhook::ModalAnswer{kResultOk, ""};
		});
	click(*form, 250, 483);
	// Stops here on a wrong count, since the checks below index three entries.
	ASSERT_EQ(events.size(), 3u);
	EXPECT_EQ(events[0], "You will now go to the latest Updates page through your default web-browser. It will display "
	                     "the latest program version, and allow you to download the latest install file to update your "
	                     "program. Your current version is Votarion Version 1.5.6.");
	EXPECT_EQ(events[1], "open https://www.votarion.example/updates");
	EXPECT_EQ(events[2], "Once you have installed a new version of Votarion, you need to restart the program for the "
	                     "changes to take effect.");
	EXPECT_EQ(form->modalResult(), 0);
	form->hide();
}

TEST_F(StartWindow, TheDrumRollLoopsOnlyWithSound) {
	for (bool soundOn : {true, false}) {
		auto form = makeForm("A line\n@\n", soundOn);
		// Cleared before showing, unlike in the other tests, because the sound of opening is what
		// is checked.
		events.clear();
		form->show();
		const std::vector<std::string> expected =
		    soundOn ? std::vector<std::string>{"sound sounds/drum_roll_heavy.wav 9"} : std::vector<std::string>{};
		EXPECT_EQ(events, expected) << soundOn;
		form->hide();
	}
}

// The quotation enters at the bottom of the box in dark grey, turns white higher up, and the timer
// stops once it has left the top: after the box's height plus the text's height in ticks.
TEST_F(StartWindow, TheQuotationScrollsThroughTheBoxAndStops) {
	for (int lines : {2}) {
		std::string text;
		for (int i = 0; i < lines; ++i)
			text += "WWWWWWWWWW MMMMMMMMMM\n";
		auto form = makeForm(text + "@\n", false);
		form->show();
		ASSERT_EQ(form->quotationLines().size(), size_t(lines));
		ASSERT_TRUE(form->scrollingTextTimer().enabled());
		// A copy taken before the first tick, compared pixel by pixel with the box once the text
		// has gone.
		const Bitmap emptyBox = form->backBuffer();
		EXPECT_EQ(pixelsInBox(*form, kWhite), 0);

		// The gui:: prefix is needed: the variable being declared already hides the function of
		// the same name in its own initialiser.
		const int textHeight = gui::textHeight(Font{"MS Sans Serif", 8}, "A") * lines;
		int ticks = 0, greyOnlyBelow = 0, whiteSeen = 0, bottomRowUsed = 0;
		// The limit turns a timer that never stops into a failed tick count instead of an endless
		// loop.
		while (form->scrollingTextTimer().enabled() && ticks < 1000) {
			form->scrollingTextTimerTimer();
			++ticks;
			// Counts ticks where grey appears in the bottom nine rows and nowhere above, as when
			// the first line is just entering.
			if (pixelsInBox(*form, kDarkGrey, 0, kBoxHeight - 9) == 0 && pixelsInBox(*form, kDarkGrey) > 0)
				++greyOnlyBelow;
			bottomRowUsed += pixelsInBox(*form, kDarkGrey, kBoxHeight - 1, kBoxHeight) > 0;
			whiteSeen += pixelsInBox(*form, kWhite) > 0;
			EXPECT_EQ(pixelsInBox(*form, kWhite, kBoxHeight - 9, kBoxHeight), 0) << "tick " << ticks;
		}
		// One pixel a tick: if a line were 13 high, two lines would take 36 + 26 = 62 ticks.
		EXPECT_EQ(ticks, kBoxHeight + textHeight) << lines;
		EXPECT_GT(greyOnlyBelow, 0);
		EXPECT_GT(bottomRowUsed, 0) << "the text enters on the box's bottom row";
		EXPECT_GT(whiteSeen, kBoxHeight / 2);
		// Gone out of the top: the box shows the title picture again.
		for (int y = kBoxTop; y < kBoxTop + kBoxHeight; ++y)
			for (int x = kBoxLeft; x < kBoxLeft + kBoxWidth; ++x)
				ASSERT_EQ(form->backBuffer().pixel(x, y), emptyBox.pixel(x, y)) << x << "," << y;
		form->hide();
	}
}

// A quotation file of 100,000 lines, or of one line of 4 MiB, gives the window no more to draw than
// twenty lines of 400 bytes: the quotation it keeps, and the ticks it scrolls for (the height of its
// text pictures), stay within those bounds.
TEST_F(StartWindow, AHugeQuotationFileGivesABoundedQuotation) {
	std::string manyLines;
	for (int i = 0; i < 100000; ++i)
		manyLines += "I\n";
	const int lineHeight = gui::textHeight(Font{"MS Sans Serif", 8}, "A");
	struct Case {
		const char* name;
		std::string text;
		size_t lines;
		size_t longest;
	} const cases[] = {
	    {"100,000 lines", manyLines + "@\n", 20, 1},
	    {"one line of 4 MiB", std::string(size_t{4} << 20, 'W') + "\n@\n", 1, 400},
	};
	// The kept lines set the scroll time: at a line height of 13, twenty lines take 36 + 260 = 296
	// ticks, well under the loop's limit of 2000, and the single cut line takes 49.
	for (const Case& c : cases) {
		auto form = makeForm(c.text, false);
		form->show();
		ASSERT_EQ(form->quotationLines().size(), c.lines) << c.name;
		for (const std::string& line : form->quotationLines())
			EXPECT_EQ(line.size(), c.longest) << c.name;
		int ticks = 0;
		while (form->scrollingTextTimer().enabled() && ticks < 2000) {
			form->scrollingTextTimerTimer();
			++ticks;
		}
		EXPECT_EQ(ticks, kBoxHeight + lineHeight * int(c.lines)) << c.name;
		form->hide();
	}
}

TEST_F(StartWindow, SuccessiveWindowsShowTheNextQuotation) {
	const std::string quotations = "First\n@\nSecond\n@\n";
	std::vector<std::string> shown;
	// Three forms share one number file, so each continues where the last left off, and the third
	// wraps round to the first of the two quotations.
	for (int start = 0; start < 3; ++start) {
		auto form = makeForm(quotations, false);
		form->show();
		shown.push_back(form->quotationLines().at(0));
		form->hide();
	}
	EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "First"}));
}

TEST_F(StartWindow, AQuotationIndexThatCannotBeWrittenIsReportedAndTheQuotationShows) {
	auto form = makeForm("Still here\n@\n", false);
	// The parent folder does not exist, so creating the temporary file fails with ENOENT, whose
	// system text ends up in the message.
	form->quotationNumberFile = dir.file("no-such-folder/quotation_number.kvx");
	form->show();
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(testhook::shownMessages()[0].text, "Cannot write file " + form->quotationNumberFile +
	                                                 " (cannot create a temporary file: " + std::strerror(ENOENT) +
	                                                 ").");
	EXPECT_EQ(form->quotationLines(), LineList{"Still here"});
	EXPECT_TRUE(form->scrollingTextTimer().enabled());
	form->hide();
}

TEST_F(StartWindow, WithoutQuotationsTheBoxStaysEmpty) {
	auto form = makeForm("", false);
	// Points away from the empty file just written to one that does not exist. With no quotation
	// to show, no number file is created either.
	form->quotationTextFile = dir.file("missing.kvx");
	form->show();
	EXPECT_TRUE(form->quotationLines().empty());
	EXPECT_FALSE(form->scrollingTextTimer().enabled());
	EXPECT_FALSE(std::filesystem::exists(dir.file("quotation_number.kvx")));
	form->hide();
}

// Needs no window or fixture, as the warning depends on the dpi alone: up to 96 it is empty, 120
// has its own wording, and the other larger values tried share a second one.
TEST(StartWindowFonts, OnlyALargerFontSettingIsWarnedAbout) {
	EXPECT_EQ(largeFontWarning(96), "");
	EXPECT_EQ(largeFontWarning(72), "");
	EXPECT_NE(largeFontWarning(120).find("is Large"), std::string::npos);
	for (int dpi : {97, 144})
		EXPECT_NE(largeFontWarning(dpi).find("is not Small (normal)"), std::string::npos) << dpi;
}
