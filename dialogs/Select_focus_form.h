#pragma once
// The focus chooser: what a campaign action is about, a topic (the four leader attributes, then
// the scenario's issues) and, where the action concerns a party, a target party (the own party
// promotes, another is attacked). For a policy speech or an ad it also spends a research insight
// on the chosen issue. Every opener sets it up with the current choice, shows it and reads the
// choice back; insight toggles made here stand whatever the result.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

class Game;
class Player;

class TselectFocusForm : public OwnerDrawnForm {
public:
	static constexpr int kModeGeneral = 0;
	static constexpr int kModeSpeech = 1;
	static constexpr int kModeResearch = 2;
	static constexpr int kModeAd = 3;
	// Cancel's result; OK gives 1.
	static constexpr int kResultCancelled = -1;
	static constexpr int kNumTopics = 22;
	static constexpr int kPartyRows = 4;

	// The chooser works for the game's current player at each showing.
	explicit TselectFocusForm(Game& game, gui::Form* owner = nullptr);

	// The current choice, the title and the mode. In ad mode adBeingMade is the index of the ad
	// whose insight the bulbs toggle; an index outside the party's ads toggles nothing.
	void setup(int focus, int target, const std::string& title, int mode, bool showPlayers, int adBeingMade = -1);

	int mode = kModeGeneral;
	// Topic 0..21, or -1 (none, shown as "Random").
	int focus = 0;
	// A party index, or -1 (none).
	int target = -1;
	bool showPlayers = true;

	int getFirstPartyRow() const { return firstPartyRow; }

	// Choices, as the rows, bulbs and buttons make them.
	void attribute0LabelClick(int topic);
	void player0LabelClick(int row);
	void issueInfoLabel0Click(int topic);
	void upButtonClick();
	void downButtonClick();
	void refresh();

	gui::Placeholders placeholders;
	gui::Placeholder& whatWhoFocusLabel;
	gui::Placeholder& okButton;
	gui::Placeholder& cancelButton;
	gui::Placeholder& upButton;
	gui::Placeholder& downButton;
	std::array<gui::Placeholder*, kNumTopics> topicLabels{};
	std::array<gui::Placeholder*, kNumTopics> infoLabels{};
	std::array<gui::Placeholder*, kNumTopics> bulbs{};
	std::array<gui::Placeholder*, kNumTopics> topicShapes{};
	std::array<gui::Placeholder*, kNumTopics> topicIcons{};
	std::array<gui::Placeholder*, kPartyRows> partyLabels{};
	std::array<gui::Placeholder*, kPartyRows> partyShapes{};

protected:
	void drawForm() override;
	void FormShow() override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;

private:
	// The ad whose insight the bulbs toggle, or -1 when there is none to toggle.
	int adInUse() const;
	// Hands back the insight the speech or the ad holds on the topic chosen so far.
	void releaseInsightOfFocus();

	Game& game;
	Player* player = nullptr;
	std::string title;
	int firstPartyRow = 0;
	int adBeingMade = -1;
	gui::Placeholder& insightImage;
	gui::Placeholder& lightbulbOffImage;
};
