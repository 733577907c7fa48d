#pragma once
// The campaign's daily newspaper: the first three stories of the news box laid out as a front page,
// each with its subject, topic, profile, spin and power. On each story that can still be spun the
// party whose turn it is puts command points, charged to its headquarters at once and given back
// while the window is open; the window shows the chance of success they buy. The engine's spin step
// resolves the points at the end of the day.

#include "platform/Timer.h"
#include "shell/Owner_drawn_form.h"

#include <string>
#include <vector>

class Game;
class Player;
class CampaignContext;

class TspinMeistersForm : public OwnerDrawnForm {
public:
	static constexpr int kRows = 3;
	static constexpr int kWidth = 736;
	static constexpr int kHeight = 473;

	// The game and its current party are taken from the main window each time the window shows.
	explicit TspinMeistersForm(CampaignContext& main);

	// One more CP on the row's story, or one back from it; the row is the button's Tag.
	void increaseCPLabel0Click(int row);
	void decreaseCPLabel0Click(int row);
	void doneImageClick();

	// The paper's torn outline as set on show.
	const std::vector<gui::Point>& getRegionOutline() const { return outline; }
	const gui::Timer& timer() const { return bringToFrontTimer; }

	gui::Placeholders placeholders;
	gui::Placeholder& bannerImage;
	gui::Placeholder& doneImage;
	gui::Placeholder& dateLabel;
	gui::Placeholder& volumeNumberLabel;
	gui::Placeholder& row(const char* name, int index) { return placeholders[name + std::to_string(index)]; }

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;
	void FormKeyPress(char key) override;
	void FormMouseDown(gui::MouseButton button, int x, int y) override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	void FormClose() override;

private:
	void setRowCaptions();
	void fillRows();
	void fitHeadlines();
	void setTornPaperRegion();
	void drawWindow();
	void makeButtonIcons();
	// A notice over this window: the front timer would otherwise push the paper over it.
	void showNotice(const std::string& text);

	CampaignContext& mainWindow;
	Game* game = nullptr;
	Player* player = nullptr;
	std::vector<gui::Point> outline;
	gui::ImageList buttonIconImageList{32, 32};
	gui::Timer bringToFrontTimer;
};
