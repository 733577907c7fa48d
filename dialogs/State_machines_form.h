#pragma once
// A party's foot soldiers in one region: up to five soldiers with their task, focus and power, the
// recruitment of another one for a command point, and the switch of each soldier between campaigning
// and fundraising. Foot soldiers are kept per riding; the window shows the riding of the region
// where a recruitment is under way, else the one where the party has the most of them (the first
// riding when it has none).

#include "shell/Owner_drawn_form.h"

#include <array>

class FootSoldiersBox;
class Game;
class Player;
class CampaignContext;

class TstateMachinesForm : public OwnerDrawnForm {
public:
	static constexpr int kRows = 5;

	explicit TstateMachinesForm(CampaignContext& main);

	// Set by the opener before the window is shown.
	Game* game = nullptr;
	Player* player = nullptr;
	int region = 0;

	// Starts or stops the recruitment of a soldier.
	void createFSImageClick();
	// Switches the row's soldier to its other task; the row is the change button's Tag.
	void fsActivityLabel0Click(int row);
	void updateTexts();
	// The box the window shows; none when the region has no ridings.
	FootSoldiersBox* box() const;

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& regionFlagImage;
	gui::Placeholder& createFSImage;
	gui::Placeholder& createFSIconImage;
	gui::Placeholder& backShape0;
	gui::Placeholder& frontShape0;
	gui::Placeholder& playerNameLabel;
	gui::Placeholder& moraleLabel;
	gui::Placeholder& toggleCreateFSLabel;
	gui::Placeholder& fsCPLeftLabel;
	gui::Placeholder& fsCPLabel;
	gui::Placeholder& fsElectionBonusLabel;
	gui::Placeholder& governorLabel;
	std::array<gui::Placeholder*, kRows> fsImages{};
	std::array<gui::Placeholder*, kRows> changeFSImages{};
	std::array<gui::Placeholder*, kRows> activityLabels{};
	std::array<gui::Placeholder*, kRows> focusLabels{};
	std::array<gui::Placeholder*, kRows> powerLabels{};

protected:
	void drawForm() override;
	void FormShow() override;
	void FormMouseMove(int x, int y) override;

private:
	CampaignContext& mainWindow;
	// The pictures stored in the layout.
	gui::Bitmap fsPicture;
	gui::Bitmap changeFSPicture;
	gui::Bitmap blankPicture;
	gui::Bitmap flagPicture;
};
