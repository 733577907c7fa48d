#pragma once
// The high-score window: the ten best campaign results with their leaders' portraits, the seats
// and the popular vote they won, and a command to reset the table. Results enter the table through
// insertHighScore (Highscore_file.h) before the window is shown.

#include "shell/Highscore_file.h"
#include "shell/Owner_drawn_form.h"

#include <array>
#include <optional>
#include <string>

class ThighscoresForm : public OwnerDrawnForm {
public:
	explicit ThighscoresForm(gui::Form* owner = nullptr);

	// The file shown (tests point it elsewhere before showing).
	std::string fileName = kHighScoreFile;

	const HighScoreTable& table() const { return rows; }

	// What the window shows when it opens in place of reading the file: the election night hands
	// in the table it has just put a result into.
	std::optional<ShownHighScores> shownFirst;

	// The reset, when the table holds results: asks, then writes the default table and shows it.
	void clearImageClick();
	// Fills the table with the past winners' historical scores, after asking (hidden command).
	void historicalImageClick();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& clearImage;
	gui::Placeholder& historicalImage;
	gui::Placeholder& noHighscoresYetLabel;
	// One per row, row 1 first.
	struct RowControls {
		gui::Placeholder* number;
		gui::Placeholder* playerName;
		gui::Placeholder* score;
		gui::Placeholder* scoreText;
		gui::Placeholder* electoralText;
		gui::Placeholder* popularityText;
		gui::Placeholder* portrait;
	};
	std::array<RowControls, kHighScoreRows> rowControls;

protected:
	void drawForm() override;
	void FormShow() override;

private:
	void readTable();
	void showTable(const ShownHighScores& shown);
	void showRows();

	HighScoreTable rows;
};
