#pragma once
// The leader's activity window: the party whose turn it is picks its leader's activity for the day
// (barnstorming, a policy speech, issue knowledge, debate preparation or a party fundraiser) or
// cancels it so that the leader rests. Each row shows the activity's energy, command points, money
// and whether it can make the news.
//
// While the window is open the command points of the leader's current activity are given back, so
// a choice is tested as if it replaced that activity; leaving the window in any way charges them
// again unless the activity was cancelled or replaced.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;

class TselectPresidentEventForm : public OwnerDrawnForm {
public:
	// Results besides 1 (an activity row was clicked).
	static constexpr int kResultClosed = -1;
	static constexpr int kResultActivityCancelled = -2;
	static constexpr int kNumRows = 7;
	// The rows' activities; the last two have no button and are never offered.
	static const std::array<std::string, kNumRows> kActivityNames;

	// The window plans for the game's current player at each showing.
	explicit TselectPresidentEventForm(Game& game, gui::Form* owner = nullptr);

	// The choice of row (a button's Tag), the cancel button and the done picture.
	void activityLabel0Click(int row);
	void cancelButtonClick();
	void doneClick();

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& activityLabel;
	gui::Placeholder& cancelButton;
	gui::Placeholder& moneyButton;
	gui::Placeholder& moneyEuroButton;
	gui::Placeholder& fundraisingIconButton;
	gui::Placeholder& fundraisingEuroIconButton;
	// The figures of each row: energy, CP, cost and news.
	std::array<gui::Placeholder*, kNumRows> epLabels{};
	std::array<gui::Placeholder*, kNumRows> cpLabels{};
	std::array<gui::Placeholder*, kNumRows> costLabels{};
	std::array<gui::Placeholder*, kNumRows> newsLabels{};
	// The five activity buttons, by row.
	std::array<gui::Placeholder*, 5> activityButtons{};

protected:
	void drawForm() override;
	void FormShow() override;
	void FormClose() override;

private:
	void fillRows();
	// Charges the CP given back on show again, once.
	void chargeGivenBackCP();

	Game& game;
	Player* player = nullptr;
	// The CP of the leader's activity given back while the window is open; 0 once settled.
	int givenBackCP = 0;
	gui::ImageList buttonIconImageList{32, 32};
};
