/*
 * Shows ten score rows as painted labels and pictures, and lets the player swap the table for the
 * default or the historical one. The constructor finds its controls by name in a placeholder table
 * built once, so the names in both places must agree. A score table enters through showTable,
 * which copies it to rows and sets names, scores and portraits. Each paint then runs showRows,
 * which hides the rows whose score is "0". Both commands write the file and read it back before
 * painting again.
 */
#include "shell/Highscores_form.h"

#include "platform/Application.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "shell/Message_form.h"

#include <vector>

namespace {

const std::string kFolder = "graphics/general/english/highscores/";
// Tops of the rows' first text lines. A second line goes 16 pixels lower, so the first row has
// text at 59 and 75.
const int kRowTops[kHighScoreRows] = {59, 99, 138, 178, 218, 257, 297, 337, 376, 416};

// The bytes run blue, green, red: 0xFF8000 is full blue, half green and no red.
constexpr gui::Colour kCyan = 0xFFFF00;
constexpr gui::Colour kAzure = 0xFF8000;
constexpr gui::Colour kGreen = 0x00FF00;

gui::Font rowFont(gui::Colour colour) {
	return {"MS Sans Serif", 8, colour};
}

// Rows count from 0 in code and from 1 in names: row 0 of "scoreLabel" is "scoreLabel1".
std::string rowName(const char* control, int row) {
	return control + std::to_string(row + 1);
}

// The window's table: the fixed controls, then each row's labels and portrait.
const std::vector<gui::PlaceholderEntry>& highscoresPlaceholders() {
	// Both are static because the entries are built from c_str() pointers into names, which must
	// live as long as the table. Later calls return the table already built.
	static std::vector<std::string> names;
	static std::vector<gui::PlaceholderEntry> table;
	if (!table.empty()) return table;
	const char* const hover = "";
	table = {
	    // name                 kind              left top  width height cursor hint
	    {"backgroundImage", gui::Kind::Image, 22, 40, 539, 437, 1},
	    {"doneImage", gui::Kind::Image, 0, 10, 24, 24, 2, "", "", {}, "graphics/general/done.bmp"},
	    {"clearImage", gui::Kind::Image, 464, 417, 85, 23, 2, hover},
	    {"historicalImage", gui::Kind::Image, 464, 445, 85, 23, 2, hover, "", {}, "", {}, true},
	    {"clearOnImage",
	     gui::Kind::Image,
	     0,
	     0,
	     85,
	     23,
	     1,
	     "",
	     "",
	     {},
	     "graphics/general/english/highscores/clear-on.bmp"},
	    {"historicalOnImage",
	     gui::Kind::Image,
	     0,
	     0,
	     85,
	     23,
	     1,
	     "",
	     "",
	     {},
	     "graphics/general/english/highscores/historical-on.bmp"},
	    {"clearOffImage",
	     gui::Kind::Image,
	     0,
	     0,
	     85,
	     23,
	     1,
	     "",
	     "",
	     {},
	     "graphics/general/english/highscores/clear-off.bmp"},
	    {"historicalOffImage",
	     gui::Kind::Image,
	     0,
	     0,
	     85,
	     23,
	     1,
	     "",
	     "",
	     {},
	     "graphics/general/english/highscores/historical-off.bmp"},
	    {"noHighscoresYetLabel", gui::Kind::Label, 32, 51, 0, 0, 1, "", "", rowFont(gui::kWhite)},
	};
	// The order here must match the seven push_back calls below, which take names one after
	// another: the second row starts at names[7]. All names are stored before the first pointer is
	// taken, since growing the vector later could move them.
	const char* const controls[] = {"numberLabel",        "playerNameLabel",     "scoreLabel",   "scoreTextLabel",
	                                "electoralTextLabel", "popularityTextLabel", "portraitImage"};
	names.reserve(kHighScoreRows * std::size(controls));
	for (int row = 0; row < kHighScoreRows; ++row)
		for (const char* control : controls)
			names.push_back(rowName(control, row));
	size_t name = 0;
	for (int row = 0; row < kHighScoreRows; ++row) {
		const int top = kRowTops[row];
		table.push_back({names[name++].c_str(), gui::Kind::Label, 128, top, 0, 0, 1, "", "", rowFont(kCyan)});
		table.push_back({names[name++].c_str(), gui::Kind::Label, 168, top, 0, 0, 1, "", "", rowFont(kAzure)});
		table.push_back({names[name++].c_str(), gui::Kind::Label, 0, top, 0, 0, 1, "", "", rowFont(kAzure)});
		table.push_back({names[name++].c_str(), gui::Kind::Label, 392, top, 0, 0, 1, "", "", rowFont(kAzure)});
		table.push_back({names[name++].c_str(), gui::Kind::Label, 168, top + 16, 0, 0, 1, "", "", rowFont(kGreen)});
		table.push_back({names[name++].c_str(), gui::Kind::Label, 280, top + 16, 0, 0, 1, "", "", rowFont(kGreen)});
		// A portrait is 42 high but rows are only 39 or 40 apart, so neighbours alternate between
		// two columns instead of covering each other's edge.
		table.push_back({names[name++].c_str(), gui::Kind::Image, row % 2 == 0 ? 80 : 48, top - 8, 34, 42, 1});
	}
	return table;
}

// The row's portrait, or a blank picture when its file is missing, unreadable or outside the
// program's folder.
gui::Bitmap portraitPicture(const std::string& path) {
	try {
		return gui::Bitmap::fromFile(resolvePath(pathInsideFolder("", "", path)));
	} catch (const FileError&) {
		return gui::Bitmap();
	}
}

} // namespace

// The references bind to entries of placeholders, so the class must keep declaring placeholders
// ahead of them: members are built in declaration order.
ThighscoresForm::ThighscoresForm(gui::Form* owner)
    : OwnerDrawnForm(583, 510, owner), placeholders(highscoresPlaceholders()),
      backgroundImage(placeholders["backgroundImage"]), doneImage(placeholders["doneImage"]),
      clearImage(placeholders["clearImage"]), historicalImage(placeholders["historicalImage"]),
      noHighscoresYetLabel(placeholders["noHighscoresYetLabel"]) {
	color = gui::kBlack;
	helpContext = 1300;
	setCaption("High Scores");
	const std::string background = kFolder + "highscores.bmp";
	// Throughout this window showHint set to true marks a control as hidden; here it stands in for
	// a missing background picture.
	if (fileExists(resolvePath(background)))
		backgroundImage.picture = gui::Bitmap::fromFile(resolvePath(background));
	else
		backgroundImage.showHint = true;
	noHighscoresYetLabel.setCaption("No high scores yet.");
	images = {&backgroundImage, &doneImage};
	// The hover, on and off lists run in step: index 0 is clear, index 1 is historical.
	hoverImages = {&clearImage, &historicalImage};
	onImages = {&placeholders["clearOnImage"], &placeholders["historicalOnImage"]};
	offImages = {&placeholders["clearOffImage"], &placeholders["historicalOffImage"]};
	for (int row = 0; row < kHighScoreRows; ++row) {
		RowControls& controls = rowControls[size_t(row)];
		controls.number = &placeholders[rowName("numberLabel", row)];
		controls.playerName = &placeholders[rowName("playerNameLabel", row)];
		controls.score = &placeholders[rowName("scoreLabel", row)];
		controls.scoreText = &placeholders[rowName("scoreTextLabel", row)];
		controls.electoralText = &placeholders[rowName("electoralTextLabel", row)];
		controls.popularityText = &placeholders[rowName("popularityTextLabel", row)];
		controls.portrait = &placeholders[rowName("portraitImage", row)];
		controls.number->setCaption(std::to_string(row + 1) + ".");
		controls.scoreText->setCaption("Score:");
		// The table leaves the score at 0, so it is placed here, 9 pixels past the end of
		// "Score:". The caption is set first because its width counts.
		controls.score->left = controls.scoreText->left + controls.scoreText->width + 9;
		images.push_back(controls.portrait);
	}
	for (const RowControls& controls : rowControls)
		for (gui::Placeholder* label : {controls.number, controls.playerName, controls.score, controls.scoreText,
		                                controls.electoralText, controls.popularityText})
			labels.push_back(label);
	labels.push_back(&noHighscoresYetLabel);
	imagesOnly = true;
	makeHoverStates();
	doneImage.onClick = [this] { doneImageClick(); };
	clearImage.onClick = [this] { clearImageClick(); };
	historicalImage.onClick = [this] { historicalImageClick(); };
}

void ThighscoresForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage});
	// A table handed in is shown once and then dropped, so the next showing reads the file. Using
	// it also avoids a second report of a file fault that insertHighScore has already told the
	// player.
	if (shownFirst) {
		showTable(*shownFirst);
		shownFirst.reset();
	} else {
		readTable();
	}
	centreForm(*this, false);
	resetHoverStates();
	redraw();
}

void ThighscoresForm::readTable() {
	ShownHighScores shown;
	shown.rows = readHighScoreFile(shown.table, fileName);
	showTable(shown);
}

void ThighscoresForm::showTable(const ShownHighScores& shown) {
	rows = shown.table;
	const size_t rowsRead = size_t(shown.rows);
	for (size_t row = 0; row < rows.size(); ++row) {
		RowControls& controls = rowControls[row];
		if (row >= rowsRead) {
			// Past a fault in the file: nothing to show, as for a row scoring 0.
			rows[row] = HighScoreRow{};
			// Assigning the character makes the string "0", the exact text showRows tests for.
			rows[row].score = '0';
		} else if (!rows[row].used) {
			// An unused entry within the count stays visible as "empty", because its cleared score
			// is not "0".
			rows[row] = HighScoreRow{};
			rows[row].name = "empty";
		}
		controls.playerName->setCaption(rows[row].name);
		controls.score->setCaption(rows[row].score);
		controls.portrait->picture = rows[row].used ? portraitPicture(rows[row].portrait) : gui::Bitmap();
	}
}

void ThighscoresForm::showRows() {
	// The top row answers for the whole table, as insertResult puts any result above 0 ahead of a
	// top score of "0". The test compares text, so "00" would count as a score.
	noHighscoresYetLabel.showHint = rows[0].score != "0";
	for (size_t row = 0; row < rows.size(); ++row) {
		const HighScoreRow& values = rows[row];
		RowControls& controls = rowControls[row];
		controls.electoralText->setCaption("Seats: " + values.seats + "/" + values.totalSeats);
		controls.popularityText->setCaption("Popularity: " + values.share + "%");
		const bool hidden = values.score == "0";
		for (gui::Placeholder* control : {controls.number, controls.playerName, controls.score, controls.scoreText,
		                                  controls.electoralText, controls.popularityText, controls.portrait})
			control->showHint = hidden;
	}
}

void ThighscoresForm::drawForm() {
	// Captions and hidden marks must be current before anything is drawn. The fill and skin come
	// next, since they would cover whatever was painted earlier.
	showRows();
	fillWithColour();
	mainFormCore().graphics().drawSkin(backBufferCanvas(), true, false, *this);
	drawFormBorder(*this, backBufferCanvas());
	drawFormTitle(backBufferCanvas(), "High Scores", width());
	drawImages();
	drawHoverImages();
	drawLabels();
}

void ThighscoresForm::clearImageClick() {
	if (rows[0].score == "0") return;
	if (!askYesNo("Are you sure you want to reset the High Scores?", this)) return;
	// The result can be ignored: a failed write is reported inside and leaves the old file, which
	// readTable then shows again. A successful write also drops the session's unsaved results, so
	// they do not return after the reset.
	writeHighScoreFile(defaultHighScoreTable(false), fileName);
	readTable();
	redraw();
}

void ThighscoresForm::historicalImageClick() {
	if (askYesNo("Load high scores from history? (Note: this will remove any existing high scores.)", this)) {
		// The first past winner, with 212 of 380 seats and a share of 44, scores 44 + 20 - 35 =
		// 29, so the rows become visible.
		writeHighScoreFile(defaultHighScoreTable(true), fileName);
		readTable();
	}
	redraw();
}
