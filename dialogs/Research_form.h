#pragma once
// The research department of the party whose turn it is: the one project under way (an insight on
// an issue, or a scandal about another party's leader) with its chance and its cost of a command
// point a day, started through the focus chooser or stopped, and the scandals found so far, each of
// which can be leaked to the press or held back again until the day ends.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;
class CampaignContext;

class TresearchForm : public OwnerDrawnForm {
public:
	static constexpr int kScandalRows = 3;

	// The game and its current party are taken from the main window each time the window shows.
	explicit TresearchForm(CampaignContext& main);

	// Starts a project through the focus chooser, or asks before stopping the one under way.
	void beginResearchButtonClick();
	// Leaks the row's scandal, or takes the leak back; the row is the button's Tag.
	void scandalReleaseLabel0Click(int row);
	void fillWindow();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& cpImage;
	gui::Placeholder& insightScandalImage;
	gui::Placeholder& beginResearchButton;
	gui::Placeholder& researchLabel;
	gui::Placeholder& issueWhoResearchingLabel;
	gui::Placeholder& chanceResearchLabel;
	gui::Placeholder& CPLabel;
	gui::Placeholder& scandalsLabel;
	std::array<gui::Placeholder*, kScandalRows> leakButtons{};
	std::array<gui::Placeholder*, kScandalRows> whoIssueLabels{};
	std::array<gui::Placeholder*, kScandalRows> damageLabels{};
	std::array<gui::Placeholder*, kScandalRows> releaseLabels{};

protected:
	void drawForm() override;
	void FormShow() override;

private:
	void startResearch();
	void stopResearch();

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	// The research list's position of the scandal each row shows; -1 for an empty row.
	std::array<int, kScandalRows> rowScandals{};
};
