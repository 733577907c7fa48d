#pragma once
// Where one made ad of the party whose turn it is runs: every region with the ad's state there, and
// the commands that switch it on or off in the chosen regions, in all of them and on the party's
// free broadcast credits. A switch acts on the region's whole media group, with the delays of the
// ad's type; the day runs the ad, charges it and counts its turns. Its list, pictures and labels
// draw themselves; the window paints only its frame.

#include "platform/Controls.h"
#include "shell/Skinned_controls_form.h"

#include <string>

class AdBox;
class Game;
class Player;
class CampaignContext;

class TelectoralStrategyForm : public SkinnedControlsForm {
public:
	static constexpr int kWidth = 635;
	static constexpr int kHeight = 319;

	// The game and its current party are taken from the main window at each show; the opener sets
	// the mode and the ad before it shows the window.
	TelectoralStrategyForm(CampaignContext& main, gui::Form* owner);

	// 1: an ad, the only mode there is.
	int mode = 1;
	int adIndex = 0;

	// The commands, as their pictures give them.
	void addToAdImage0Click();
	void addAllToAdImageClick();
	void removeFromAdImage0Click();
	void removeAllImageClick();
	void freeCreditsImageClick();

	int getFreeCreditMode() const { return freeCreditMode; }
	const std::string& getTitle() const { return title; }
	// The ad's power in the region, as its line shows it under regionalism.
	int getAdPowerIn(int region) const;

	gui::Placeholders placeholders;
	gui::Placeholder& at(const std::string& name) { return placeholders[name]; }
	gui::Panel Panel1;
	gui::ListBox electoralStrategyRegionsListBox;

protected:
	void FormShow() override;

private:
	void fillRegionList();
	void setHint(const std::string& text);
	std::string regionLine(int region) const;
	double creditsLeft() const;
	// The ad may be switched on: not banned today, and a halted ad paid for and not backfired. A
	// halted ad's halt is lifted only once the click is sure to switch it on.
	bool mayRunAd();
	// Switches the ad on in the region's media group where it has runs left, with the note about a
	// power of 0 once a click.
	void switchOn(int region, bool& toldPower);
	void switchOff(int region);
	bool hasRunsLeft(int region) const;

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	AdBox* ads = nullptr;
	int own = 0;
	int freeCreditMode = 0;
};
