#pragma once
// How far the party whose turn it is can trust the public polls, and its private polling switched
// on or off. Private polling costs a command point every day while it runs and money on each poll
// day, both charged by the day; this window sets the party's polling flags and charges or gives
// back the command point of the current day. Its labels, pictures and shapes draw themselves; the
// window paints only its frame.

#include "shell/Skinned_controls_form.h"

#include <string>

class Player;
class CampaignContext;

class TpollForm : public SkinnedControlsForm {
public:
	static constexpr int kWidth = 319;
	static constexpr int kHeight = 255;

	explicit TpollForm(CampaignContext& main);

	void pollEveryDayImageClick();
	void notPollEveryDayImageClick();

	gui::Placeholders placeholders;
	gui::Placeholder& at(const std::string& name) { return placeholders[name]; }

protected:
	void FormShow() override;

private:
	void updateTexts();
	void centre(const char* label);
	// Polling switched on today starts at once (its point paid now) when a whole polling week lies
	// ahead; on other days, the poll day itself included, it waits for the next poll day, so no
	// party gets its accurate poll before the week it paid for.
	bool startsAtOnce() const;

	CampaignContext& mainWindow;
	Player* player = nullptr;
};
