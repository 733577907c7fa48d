#include "platform/Application.h"
#include "shell/Highscores_form.h"
#include "tests/shell/Shell_fixture.h"
#include "tests/support/Small_screen.h"
#include "tests/support/Temp_dir.h"

#include <optional>

using namespace gui;

namespace {

class HighScoresWindow : public ShellTest {
protected:
	// The window on the file's table; on election night the result is put into the table first and
	// the window shows the table that left.
	std::unique_ptr<ThighscoresForm> showForm(const std::optional<HighScoreResult>& added = std::nullopt) {
		auto form = std::make_unique<ThighscoresForm>();
		form->fileName = path;
		if (added) form->shownFirst = insertHighScore(*added, path);
		form->show();
		return form;
	}

	static void click(Form& form, int x, int y) {
		form.sendMouseDown(MouseButton::Left, x, y);
		form.sendMouseUp(MouseButton::Left, x, y);
	}

	// Whether the row's controls show, all of them alike.
	static bool rowShown(const ThighscoresForm& form, int row) {
		const auto& c = form.rowControls[size_t(row)];
		const bool shown = c.number->isShown();
		for (const Placeholder* control :
		     {c.playerName, c.score, c.scoreText, c.electoralText, c.popularityText, c.portrait})
			EXPECT_EQ(control->isShown(), shown) << control->name();
		return shown;
	}

	TempDir dir;
	std::string path = dir.file("highscore.kvx");
};

HighScoreResult result(const std::string& leader, int points, const std::string& portrait) {
	return {points, leader, 151, 43, 300, portrait};
}

} // namespace

TEST_F(HighScoresWindow, AFreshInstallationShowsAnEmptyTable) {
	auto form = showForm();
	EXPECT_TRUE(form->noHighscoresYetLabel.isShown());
	for (int row = 0; row < kHighScoreRows; ++row)
		EXPECT_FALSE(rowShown(*form, row)) << row;
	EXPECT_TRUE(std::filesystem::exists(path));
	EXPECT_TRUE(testhook::shownMessages().empty());
	form->hide();
}

// Once the table is read the window is centred again without clamping: on a smaller screen it lies
// partly off it (400 / 2 - 583 / 2, 300 / 2 - 510 / 2).
TEST_F(HighScoresWindow, IsCentredEvenOnASmallerScreen) {
	SmallScreen screen(400, 300);
	auto form = showForm();
	EXPECT_EQ(std::pair(form->left(), form->top()), std::pair(-91, -105));
	form->hide();
}

TEST_F(HighScoresWindow, InsertedResultsShowInTheirRows) {
	const std::string portrait = "graphics/highscores/gideon_marsh.bmp";
	insertHighScore(result("Ada Brell", 61, portrait), path);
	insertHighScore(result("Otto Vane", 22, "graphics/highscores/no_such_portrait.bmp"), path);
	auto form = showForm();
	EXPECT_FALSE(form->noHighscoresYetLabel.isShown());
	const auto& first = form->rowControls[0];
	EXPECT_EQ(first.playerName->caption(), "Ada Brell the Masterful");
	EXPECT_EQ(first.score->caption(), "61");
	EXPECT_EQ(first.score->left, first.scoreText->left + first.scoreText->width + 9);
	EXPECT_EQ(first.electoralText->caption(), "Seats: 151/300");
	EXPECT_EQ(first.popularityText->caption(), "Popularity: 43%");
	EXPECT_EQ(first.portrait->picture.width(), 34);
	// A portrait that cannot be loaded is blank, and the rows after it are still read.
	EXPECT_EQ(form->rowControls[1].playerName->caption(), "Otto Vane the Average");
	EXPECT_TRUE(form->rowControls[1].portrait->picture.empty());
	EXPECT_TRUE(rowShown(*form, 0));
	EXPECT_TRUE(rowShown(*form, 1));
	EXPECT_FALSE(rowShown(*form, 2));
	EXPECT_EQ(form->table()[2].name, defaultHighScoreTable(false)[0].name);
	EXPECT_TRUE(testhook::shownMessages().empty());
	form->hide();
}

// The reset asks only when the table holds results, and empties it on Yes alone.
TEST_F(HighScoresWindow, TheResetAsksAndEmptiesTheTable) {
	const int clearX = 500, clearY = 428;
	insertHighScore(result("Ada Brell", 61, ""), path);
	auto form = showForm();
	int asked = 0;
	for (int answer : {kResultNo, kResultYes}) {
		testhook::answerNext([&asked, answer](const testhook::ModalRequest&) {
			++asked;
			return testhook::ModalAnswer{answer, ""};
		});
		click(*form, clearX, clearY);
		EXPECT_EQ(form->noHighscoresYetLabel.isShown(), answer == kResultYes);
	}
	EXPECT_EQ(asked, 2);
	EXPECT_EQ(form->table()[0].name, defaultHighScoreTable(false)[0].name);
	TempDir fresh;
	HighScoreTable defaults;
	readHighScoreFile(defaults, fresh.file("highscore.kvx"));
	EXPECT_EQ(dir.read("highscore.kvx"), fresh.read("highscore.kvx"));

	// Now empty: the click asks nothing.
	testhook::answerNext([&asked](const testhook::ModalRequest&) {
		++asked;
		return testhook::ModalAnswer{kResultYes, ""};
	});
	click(*form, clearX, clearY);
	EXPECT_EQ(asked, 2);
	testhook::clearAnswers();
	form->hide();
}

// Rows read before the fault show; an unused one as "empty", those after the fault not at all.
TEST_F(HighScoresWindow, ADamagedFileIsReportedAndSurvives) {
	dir.write("highscore.kvx", "1\r\nAda Brell the Great\r\n\r\n55\r\n200\r\n44\r\n300\r\n0\r\n0\r\n"
	                           "0\r\nnobody\r\n\r\n0\r\n\r\n\r\n\r\n0\r\n0\r\n"
	                           "1\r\nOtto Vane the Slick\r\n\r\n35\r\n140\r\n36\r\n300\r\n0\r\nmaybe\r\n");
	const std::string before = dir.read("highscore.kvx");
	auto form = showForm();
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(testhook::shownMessages()[0].text, "Unable to load line 27 from specified high score file. " + path +
	                                                 ", line 27: the entry's closing mark 'maybe' is not a whole number.");
	EXPECT_EQ(testhook::shownMessages()[0].title, "File Error");
	EXPECT_EQ(form->rowControls[0].playerName->caption(), "Ada Brell the Great");
	EXPECT_EQ(form->rowControls[1].playerName->caption(), "empty");
	EXPECT_TRUE(rowShown(*form, 0));
	EXPECT_TRUE(rowShown(*form, 1));
	for (int row = 2; row < kHighScoreRows; ++row)
		EXPECT_FALSE(rowShown(*form, row)) << row;
	form->hide();
	EXPECT_EQ(dir.read("highscore.kvx"), before);
}

TEST_F(HighScoresWindow, TheDoneImageCloses) {
	auto form = showForm();
	events.clear();
	click(*form, form->doneImage.left + 12, form->doneImage.top + 12);
	EXPECT_EQ(form->modalResult(), kResultOk);
	EXPECT_EQ(events, std::vector<std::string>{"sound sounds/form_close.wav 1"});
	EXPECT_EQ(form->doneImage.left, 583 - 24 - 20);
	form->hide();
}

// After election night the window shows the table the result was put into, so a file that cannot be
// read is told of once; the result shows then, and when the table is opened again.
TEST_F(HighScoresWindow, AResultTheFileCannotTakeShowsAfterOneMessage) {
	std::filesystem::create_directory(path);
	auto form = showForm(result("Ada Brell", 61, ""));
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(testhook::shownMessages()[0].text,
	          "Unable to load the high score file " + path +
	              " (is a folder, not a file). The result of this campaign is shown in the high score table for "
	              "this session only.");
	EXPECT_EQ(form->rowControls[0].playerName->caption(), "Ada Brell the Masterful");
	EXPECT_TRUE(rowShown(*form, 0));
	EXPECT_FALSE(rowShown(*form, 1));
	form->hide();

	testhook::clearShownMessages();
	auto again = showForm();
	EXPECT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(again->rowControls[0].playerName->caption(), "Ada Brell the Masterful");
	EXPECT_TRUE(rowShown(*again, 0));
	again->hide();
}

// A bad line the file holds is told of once, in its first 64 bytes and with its NUL byte shown, when
// election night puts a result into the table and the window shows it.
TEST_F(HighScoresWindow, ABadLineIsToldOfOnceWhenAResultIsPutIn) {
	LineList lines = highScoreLines(defaultHighScoreTable(false));
	lines[0] = std::string("\0", 1) + std::string(size_t{1} << 20, '1');
	std::string text;
	for (const std::string& line : lines)
		text += line + "\r\n";
	dir.write("highscore.kvx", text);
	auto form = showForm(result("Ada Brell", 61, ""));
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(testhook::shownMessages()[0].text,
	          "Unable to load line 1 from specified high score file. " + path + ", line 1: the entry's used mark '\\0" +
	              std::string(63, '1') +
	              "...' is not a whole number. The result of this campaign is shown in the high score table for "
	              "this session only.");
	EXPECT_EQ(form->rowControls[0].playerName->caption(), "Ada Brell the Masterful");
	form->hide();
}
