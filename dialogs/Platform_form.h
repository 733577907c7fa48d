#pragma once
// One party's platform: its leader's position on each of the scenario's issues with the scenario's
// description of it, the issue's national importance (the colour of its name), the party's
// advantage on it in a chosen region and the platform's averages. The party whose turn it is moves
// its own positions one step at a time, straight into the model; the day's plank step charges for
// the changes. Every other party's platform is shown read-only.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;
class CampaignContext;

class TplatformForm : public OwnerDrawnForm {
public:
	static constexpr int kNumIssues = 18;
	static constexpr int kRows = 9;
	static constexpr int kWidth = 795;
	static constexpr int kHeight = 562;

	// The game is taken from the main window on show.
	TplatformForm(CampaignContext& main, gui::Form* owner);

	// Set by the opener before showing: the viewed party, and the region whose bonuses and issue
	// centres are shown (the region count for the whole country).
	int playerIndex = 0;
	int regionIndex = 0;

	// One step to the left or right on the issue; only the party whose turn it is moves.
	void changePlankLeft0Click(int issue);
	void changePlankRight0Click(int issue);
	void previousPlayerImageClick();
	void nextPlayerImageClick();
	void refresh();

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& playerImage;
	gui::Placeholder& regionFlagImage;
	gui::Placeholder& previousPlayerImage;
	gui::Placeholder& nextPlayerImage;
	gui::Placeholder& playerNameLabel;
	gui::Placeholder& bonusesAreForLabel;
	gui::Placeholder& regionViewingLabel;
	gui::Placeholder& overallLabel;
	gui::Placeholder& bedeutungButton;
	std::array<gui::Placeholder*, kNumIssues> issueNameLabels{};
	std::array<gui::Placeholder*, kNumIssues> positionLabels{};
	std::array<gui::Placeholder*, kNumIssues> descriptionLabels{};
	std::array<gui::Placeholder*, kNumIssues> description2Labels{};
	std::array<gui::Placeholder*, kNumIssues> decreaseButtons{};
	std::array<gui::Placeholder*, kNumIssues> increaseButtons{};
	std::array<gui::Placeholder*, kNumIssues> issueIcons{};

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	void takeViewedPlayer();
	void setRegionLine();
	void fillDescription(int issue, int position);
	void changePlank(int issue, int step);
	void drawWindow();
	void drawPositionScales(gui::Canvas& canvas);
	bool isCurrentPartyViewed() const;

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	gui::ImageList buttonIconImageList;
};
