#pragma once
// The campaign theme of the party whose turn it is: three slots, each a topic and the party it is
// about (the own party is promoted, another attacked), with the slot's theme bonus and its progress
// towards the next level. A slot is changed through the focus chooser; the day's theme step does
// the rest.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;
class CampaignContext;

class TthemeForm : public OwnerDrawnForm {
public:
	static constexpr int kSlots = 3;
	static constexpr int kWidth = 604;
	static constexpr int kHeight = 248;

	// The game and its current party are taken from the main window on show.
	explicit TthemeForm(CampaignContext& main);

	// Opens the focus chooser on the slot and keeps what was chosen.
	void changeIssueImage0Click(int slot);
	void refresh();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& backgroundShape;
	std::array<gui::Placeholder*, kSlots> focusLabels{};
	std::array<gui::Placeholder*, kSlots> bonusLabels{};
	std::array<gui::Placeholder*, kSlots> themeImages{};
	std::array<gui::Placeholder*, kSlots> backShapes{};
	std::array<gui::Placeholder*, kSlots> frontShapes{};
	std::array<gui::Placeholder*, kSlots> changeIssueImages{};

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	void drawWindow();

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
};
