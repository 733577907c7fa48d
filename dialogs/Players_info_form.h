#pragma once
// The parties window: the party whose turn it is (the viewing party) looks at any party of the
// game, one at a time: its name, status and goal, its leader's portrait, whereabouts, energy and
// attributes, its funds, how established it is and its relations with every other party. From here
// the viewing party opens the shown party's platform, plants or cancels spies on it, and offers it
// a formal coalition or withdraws from one. The engine carries spies and coalition moves out in its
// daily steps; this window only records them on the viewing party.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;
class CampaignContext;

class TplayersInfoForm : public OwnerDrawnForm {
public:
	static constexpr int kWidth = 634;
	static constexpr int kHeight = 525;
	static constexpr int kRelationRows = 4;
	static constexpr int kSpyLines = 3;
	static constexpr int kCoalitionCP = 2;

	// The game and the viewing party are taken from the main window on show.
	explicit TplayersInfoForm(CampaignContext& main);

	void previousPlayerButtonClick();
	void nextPlayerButtonClick();
	void upButtonClick();
	void downButtonClick();
	void platformButtonClick();
	void createSpyButtonClick();
	void offerCoalitionButtonClick();
	void fillPlayer();

	int getShownPlayer() const { return shownPlayer; }
	int getScrollOffset() const { return scrollOffset; }

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& partyImage;
	gui::Placeholder& candidateImage;
	gui::Placeholder& checkmarkImage;
	gui::Placeholder& platformButton;
	gui::Placeholder& previousPlayerButton;
	gui::Placeholder& nextPlayerButton;
	gui::Placeholder& createSpyButton;
	gui::Placeholder& offerCoalitionButton;
	gui::Placeholder& upButton;
	gui::Placeholder& downButton;
	gui::Placeholder& frontShape0;
	gui::Placeholder& offerCoalitionLabel;
	gui::Placeholder& label(const std::string& name) { return placeholders[name]; }
	std::array<gui::Placeholder*, kSpyLines> spyLabels{};
	// Per row: abbreviation, value, text, coalition marker.
	std::array<std::array<gui::Placeholder*, 4>, kRelationRows> relationCells{};

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	void setHints();
	void loadBackground();
	void fillAttributes(const Player& shown);
	void fillSpies();
	void fillRelations();
	void fillPictures();
	void drawWindow();
	void refill();
	std::string fitToNameWidth(const std::string& text) const;

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* viewer = nullptr;
	int shownPlayer = 0;
	int scrollOffset = 0;
	gui::ImageList buttonIconImageList{32, 32};
};
