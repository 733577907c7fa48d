#pragma once
// The game's endorsers as the party whose turn it is courts them: four endorsers at a time with
// their state, issue and position and what their endorsement gives, and four parties' points with
// each. The party picks one endorser it may court and offers it Political Points from its pool,
// which buy points at once, or puts command points into it for the day, which the day turns into
// points; the first party past 99 points wins the endorsement.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;
class CampaignContext;

class TendorsersForm : public OwnerDrawnForm {
public:
	static constexpr int kRows = 4;
	static constexpr int kColumns = 4;

	// The game and its current party are taken from the main window each time the window shows.
	explicit TendorsersForm(CampaignContext& main);

	// Selects the endorser of the row (plus the endorser offset) to court.
	void issueLabel0Click(int row);
	void detailsButtonClick(int row);
	// One PP or CP more on the selected endorser, or one back.
	void increasePPImageClick();
	void decreasePPImageClick();
	void increaseCPImageClick();
	void decreaseCPImageClick();
	// Pages of four endorsers and of four parties.
	void upEndorsersButtonClick();
	void downEndorsersButtonClick();
	void upButtonClick();
	void downButtonClick();
	void fillRows();

	int getSelectedEndorser() const { return selectedEndorser; }
	int getEndorserOffset() const { return endorserOffset; }
	int getPartyOffset() const { return partyOffset; }

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& decreasePPImage;
	gui::Placeholder& increasePPImage;
	gui::Placeholder& decreaseCPImage;
	gui::Placeholder& increaseCPImage;
	gui::Placeholder& upButton;
	gui::Placeholder& downButton;
	gui::Placeholder& upEndorsersButton;
	gui::Placeholder& downEndorsersButton;
	gui::Placeholder& whichEndorserOfferingLabel;
	gui::Placeholder& PPOfferingEndorserLabel;
	gui::Placeholder& PPLeftLabel;
	gui::Placeholder& CPUsingLabel;
	gui::Placeholder& viewOtherEndorsersLabel;
	gui::Placeholder& viewOtherPlayersLabel;
	gui::Placeholder& endorserHintLabel;
	gui::Placeholder& row(const char* name, int index) { return placeholders[name + std::to_string(index)]; }
	gui::Placeholder& cell(const char* name, int rowIndex, int column) {
		return placeholders[name + std::to_string(rowIndex) + std::to_string(column)];
	}

protected:
	void drawForm() override;
	void FormShow() override;

private:
	// The selected endorser when it may still be courted, else -1.
	int courtedEndorser() const;
	void fillRow(int rowIndex, int endorser);
	std::string nameLine(int endorser) const;
	std::string issueLine(int endorser) const;
	std::string bonusLine(int endorser) const;
	void setArrowHints(int ppEffect);
	void makePartyIcons();

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	int endorserOffset = 0;
	int partyOffset = 0;
	int selectedEndorser = -1;
	gui::ImageList partyIcons{32, 32};
};
