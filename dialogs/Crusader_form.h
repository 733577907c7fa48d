#pragma once
// The crusaders of the party whose turn it is: up to five campaigners who barnstorm on their own,
// each with its task, region and mode and the power its barnstorming would have for each slot of the
// party's theme, and the build of the next one, which the player starts or stops. A build costs a
// command point a day until the crusader joins.

#include "shell/Owner_drawn_form.h"

#include <array>

class Game;
class Player;
class CampaignContext;

class TcrusaderForm : public OwnerDrawnForm {
public:
	static constexpr int kRows = 5;

	// The game and its current party are taken from the main window each time the window shows.
	explicit TcrusaderForm(CampaignContext& main);

	// Starts the build of a crusader, or stops the one under way.
	void createCrusaderImageClick();
	void refresh();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& createCrusaderImage;
	gui::Placeholder& createCrusaderIconImage;
	gui::Placeholder& createCrusaderLabel;
	gui::Placeholder& crusadersCPLabel;
	gui::Placeholder& crusadersCPLeftLabel;
	gui::Placeholder& backShape0;
	gui::Placeholder& frontShape0;
	// The stored pictures of a crusader and of an empty place.
	gui::Placeholder& crusaderImage;
	gui::Placeholder& emptyImage;
	std::array<gui::Placeholder*, kRows> rowImages{};
	std::array<gui::Placeholder*, kRows> nameLabels{};
	std::array<gui::Placeholder*, kRows> activityLabels{};
	std::array<gui::Placeholder*, kRows> powerLabels{};

protected:
	void drawForm() override;
	void FormShow() override;

private:
	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
};
