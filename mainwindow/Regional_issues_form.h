#pragma once
// The momentum the parties have built on each of the 22 topics in one region, or averaged over the
// whole country: a row per topic, a column per party (four at a time), each cell weighted by the
// topic's profile level, and each party's total momentum points below. It changes nothing.

#include "shell/Owner_drawn_form.h"

#include <string>

class Game;
class TmainForm;

class TregionalIssuesForm : public OwnerDrawnForm {
public:
	static constexpr int kWidth = 736;
	static constexpr int kHeight = 545;
	static constexpr int kColumns = 4;
	static constexpr int kTopics = 22;

	explicit TregionalIssuesForm(TmainForm& main);

	// Set by the opener: the running game and the region shown, the number of regions for the
	// whole country.
	Game* game = nullptr;
	int regionIndex = 0;

	void previousImageClick();
	void nextImageClick();
	int getPartyPageOffset() const { return partyPageOffset; }

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& previousImage;
	gui::Placeholder& nextImage;
	gui::Placeholder& regionFlagImage;
	gui::Placeholder& whoHasMomentumLabel;
	// The cell of a topic in a column, and a column's name and total.
	gui::Placeholder& cell(int column, int topic) {
		return placeholders["player" + std::to_string(column) + "Label" + std::to_string(topic)];
	}
	gui::Placeholder& topicLabel(int topic) { return placeholders["issueAttribNameLabel" + std::to_string(topic)]; }
	gui::Placeholder& nameLabel(int column) { return placeholders["playerNameLabel" + std::to_string(column)]; }
	gui::Placeholder& totalLabel(int column) {
		return placeholders["player" + std::to_string(column) + "APLabel"];
	}

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	bool isWholeCountry() const;
	void refresh();
	void fillColumn(int column, int party);
	void loadFlag();
	void drawWindow();

	TmainForm& mainWindow;
	int partyPageOffset = 0;
};
