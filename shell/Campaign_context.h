#pragma once
// What a campaign dialog reads of the window that opens it: the running campaign, the region the
// map has selected, and the folders of the scenario and of its background pictures. The main window
// is one; the dialogs see no more of it than this, so they build and change without it.

#include <memory>
#include <string>

class Game;
namespace gui {
class Form;
}

class CampaignContext {
public:
	// The dialogs open over window.
	explicit CampaignContext(gui::Form& window);
	CampaignContext(const CampaignContext&) = delete;
	CampaignContext& operator=(const CampaignContext&) = delete;

	// The running campaign; none between games.
	Game* getGame() const { return game.get(); }
	gui::Form& window() const { return ownerWindow; }

	int selectedRegion = 0;
	std::string scenarioFolder;
	std::string backgroundGraphicsFolder = "graphics/scenario-specific/calvennia-2034/";

protected:
	// Only the window that holds the campaign ends it.
	~CampaignContext();

	std::unique_ptr<Game> game;

private:
	gui::Form& ownerWindow;
};
