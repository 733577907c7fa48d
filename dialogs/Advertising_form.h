#pragma once
// The party's advertisements: the ad being made, with its type, budget and subject, and the made ads
// four at a time with their power, daily cost and result, each opened to the regions where it runs.
// Production, running, the costs and the bans are the day's work; this window changes the ads'
// settings and reads their state.

#include "shell/Owner_drawn_form.h"

#include <string>

class AdBox;
class Game;
class Player;
class CampaignContext;

class TadvertisingForm : public OwnerDrawnForm {
public:
	static constexpr int kRows = 4;
	static constexpr int kWidth = 792;
	static constexpr int kHeight = 468;
	// The right-hand panel: nothing, the blurb of the type being made, or a row's Ad Info (0..3).
	static constexpr int kNoInfo = -1;
	static constexpr int kTypeBlurb = -2;

	// The game, its current party and that party's ads are taken from the main window at each show.
	explicit TadvertisingForm(CampaignContext& main);

	// The commands, as their buttons give them; a row command takes the button's Tag.
	void newAdButtonClick();
	void changeBudgetButtonClick();
	void changeAdTypeButtonClick();
	void createNowButtonClick();
	void whereAdBroadcastLabel0Click(int row);
	void deleteLabel0Click(int row);
	void showAdInfo(int row);
	void adUpButtonClick();
	void adDownButtonClick();

	int getFirstRow() const { return firstRow; }
	int getInfoSelection() const { return infoSelection; }
	// The ad's power over the regions where it runs, weighted by population, in tenths.
	int getAveragePowerTenths(int ad) const;
	bool canCreateNow() const;

	gui::Placeholders placeholders;
	gui::Placeholder& at(const std::string& name) { return placeholders[name]; }
	gui::Placeholder& row(const char* name, int index) { return placeholders[name + std::to_string(index)]; }

protected:
	void drawForm() override;
	void FormShow() override;

private:
	void refresh();
	void updateLabels();
	void updateScrollButtons();
	void updateNewAdPanel();
	void updateRows();
	void updateAdInfo();
	void startNewAd();
	// A row shows a made ad: one of the box below the ad in production.
	bool isRowShown(int row) const;
	// The ad being made, or -1 when none is.
	int adInProduction() const;
	// Topic and target, with the theme's mark.
	std::string subjectText(int ad) const;
	// The power a row shows, in whole units (a real under regionalism).
	double shownPower(int ad) const;
	// The ad stops using its insight, and the research gets the insight on the topic back.
	void releaseInsight(int ad, int topic);
	void drawSubject(int ad, const gui::Placeholder& issueImage, const gui::Placeholder& personImage);

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	AdBox* ads = nullptr;
	int own = 0;
	int firstRow = 0;
	int infoSelection = kNoInfo;
};
