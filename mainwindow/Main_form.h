#pragma once
// The game's one main window: the running campaign, the map of its regions coloured by the current
// party's own poll, the panels of that party's campaign, the command buttons and keys, and the game
// flow from the start window through the turns of every human party to the election and back. It
// is the main window every other window reaches (MainFormCore), so it is made before any of them.

#include "engine/New_game.h"
#include "platform/Services.h"
#include "shell/Campaign_context.h"
#include "shell/Highscore_file.h"
#include "shell/Owner_drawn_form.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Game;
class Player;
class TselectPlayerForm;
class TselectScenarioForm;

class TmainForm : public OwnerDrawnForm, public MainFormCore, public CampaignContext {
public:
	static constexpr int kWidth = 800;
	static constexpr int kHeight = 600;
	// The key box under the battleground legend star: a flat navy plate with a light rim, reaching
	// this far beyond the star.
	static constexpr gui::Colour kLegendPlateColour = 0x3A160C;
	static constexpr gui::Colour kLegendPlateRim = 0xCECABC;
	static constexpr int kLegendPlateMargin = 3;
	// The icons that the map draws too, by their index in the icon list.
	static constexpr int kBattlegroundIcon = 4;
	static constexpr int kAdIcon = 7;
	// How far the legend's star is drawn below the top of its cell, which it fills only in part.
	static constexpr int kStarCellDrop = 9;

	// Builds the window in the current folder, which must be the program's folder.
	TmainForm();
	~TmainForm() override;

	Player& currentPlayer() const;
	// Takes a built game over as a new game does after building it (tests hand in their own).
	void adoptNewGame(std::unique_ptr<Game> newGame, const std::string& folder);

	// Game flow.
	void runStartScreen();
	// Builds and starts the chosen game; false (after a message) when it could not be built, the
	// main window then holding no game.
	bool createNewGame(const NewGameChoices& choices);
	// What the scenario and party windows would choose; none when the player backed out.
	std::function<std::optional<NewGameChoices>()> chooseNewGame;
	// A test that watches a new game being made is told once its campaign has started and its first
	// player has been called, the last of the work done under the "Creating game" notice; the
	// programs never watch.
	std::function<void()> newGameWatcher;

	// Saving and loading through the file dialogs. A failed load keeps the running game and the
	// window as they were; loadGame gives 1 when a game was loaded, 0 otherwise.
	void saveGame();
	int loadGame();
	// The load once the file is chosen, as loadGame does it.
	int loadGameFrom(const std::string& path);
	// The scenario's topic icons and map; FileError when one is missing.
	struct ScenarioPictures {
		gui::ImageList issueIcons;
		gui::Bitmap map;
	};
	static ScenarioPictures readScenarioPictures(const std::string& folder);
	gui::FileDialog saveGameDialog;
	gui::FileDialog loadGameDialog;

	// The turn loop.
	void doneButtonClick();
	void runAfterTurnSequence();
	void announceLeadChanges();
	void askCoalitionOffers(int current);

	// The foot-soldier window of the selected region; its button stays hidden in the layout.
	void fsButtonClick();

	// The leader's activity for the day, and the topic of a policy speech.
	void presidentActivityLabelClick();
	void presidentActivityFocusLabelClick();

	// Panels.
	void updatePanels();
	void refreshScreen();
	static std::string getPositionName(int position);
	static std::string getPartyGoalText(const LineList* goals);
	static std::string daysLeftText(int daysLeft);

	// Map and compositor.
	void mapImageMouseUp(gui::MouseButton button, int x, int y);
	void redrawMap();
	void refreshMap();
	void drawScreen();

	// The seats of a region with the election's results, opened over the election night.
	void showRegionResults(int region, gui::Form& owner);

	void readOptions();
	// True once the window has closed: the program ends.
	bool hasEnded() const { return ended; }

	// The options every window reads, and the view state of the map.
	int fiveColourMap = 0;
	int showChanges = 0;
	// 0 normal, 1 normal after a travel pick, 2 picking the leader's travel destination.
	int mapMode = 0;
	// 0 none, 1 foot soldiers, 2 ads, 3 targeting held after the mouse leaves its button.
	int stickyView = 0;
	int partyListScrollOffset = 0;
	int firstStart = 1;
	// Where the election night enters results and the start window reads them (tests point it elsewhere).
	std::string highScoreFile = kHighScoreFile;

	gui::Placeholders placeholders;
	gui::Placeholder& mapImage;
	gui::Placeholder& capitolImage;
	gui::Placeholder& portraitImage;
	gui::Placeholder& helpLabel;
	gui::Placeholder& nextPlayerShape;
	gui::Placeholder& doneButton;
	gui::Placeholder& adViewingModeButton;
	gui::Placeholder& targetedViewingModeButton;
	gui::Placeholder& fsViewingModeButton;

	gui::Placeholder& at(const std::string& name) { return placeholders[name]; }
	const gui::Placeholder& at(const std::string& name) const { return placeholders[name]; }
	const gui::Bitmap& mapPicture() const { return mapImage.picture; }
	const gui::Bitmap& pristineMapPicture() const { return pristineMap; }
	const gui::ImageList& icons() const { return iconImages; }

protected:
	void drawForm() override { drawScreen(); }
	void FormShow() override;
	void FormMouseDown(gui::MouseButton button, int x, int y) override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	// The map is a control too: a click on it picks there, unless a button over it took the click.
	void FormControlClick(gui::MouseButton button, int x, int y) override;
	void FormMouseLeave() override;
	bool trackHoverAt(int x, int y) override;
	// Leaves the travel pick without a destination, the hover worked out again at the click's point.
	void endTravelPick(int x, int y);
	void FormKeyPress(char key) override;
	void FormClose() override;

private:
	// Whether the help line shows the hint of a viewing-mode button, whose hover changes the map.
	bool showsViewingModeHint(const std::string& hint) const;
	void wireCommands();
	void makeIconImages();
	bool loadScenarioPictures();
	void takeScenarioPictures(ScenarioPictures pictures);
	void loadCapitolPicture();
	void endGame();
	void quitGame();
	bool isCurrentGameRunning() const { return game != nullptr; }

	// Panels, in the order updatePanels runs them.
	void updateHints();
	void updateEnergyAndEconomy();
	void updateProductionMarkers();
	void updateDateAndMeans();
	void updateSeatBox();
	// The two-party view counts the ridings each party leads on the two-party projection of the
	// current party's poll, in the selected region or summed over the country; the seat box and
	// its bar show the same counts.
	std::vector<int> twoPartyRidingsLed() const;
	void updatePercentagePanel();
	void updateCountsPanel();
	void updateAreaAndActivity();

	// Map parts.
	// Fills the regions of the map, a copy of the pristine map that its areas fill.
	void colourMap(gui::AreaFill& map) const;
	void drawMapOverlays(gui::Bitmap& map) const;
	void drawRegionLabels(gui::Bitmap& map) const;
	bool isNormalMapView() const;
	void drawSeatBar(gui::Canvas& canvas) const;
	void drawProgressBar(gui::Canvas& canvas, const gui::Placeholder& icon, int progress, int target) const;
	void drawLegendPlate();

	// Commands.
	void pMoveButtonClick();
	void spinButtonClick();
	void adsButtonClick();
	void pollingButtonClick();
	void recapButtonClick();
	void themeButtonClick();
	void platformButtonClick();
	void playersButtonClick();
	void strategyButtonClick();
	void lessTargetingPointsButtonClick();
	void moreTargetingPointsButtonClick();
	void closeButtonClick();
	void optionsButtonClick();
	void helpButtonClick();
	void scrollPartyRows(int by);
	void afterCommand();
	// The windows of the map: a region's seats, the leader's visits, momentum and the poll graphs.
	void barnstormingButtonClick();
	void regionalMomentumButtonClick();
	void graphsButtonClick();

	// The scenario and party windows of one visit of the start window, made when it opens and freed
	// when it closes: the difficulty and options chosen in them last through Cancel and another New Game.
	std::unique_ptr<TselectPlayerForm> selectPlayerForm;
	std::unique_ptr<TselectScenarioForm> selectScenarioForm;
	gui::Bitmap pristineMap;
	// The areas of the pristine map between its black borders, filled on every redraw.
	gui::FillAreas mapAreas;
	gui::Bitmap flagPicture;
	gui::ImageList issueIconList{32, 32};
	gui::ImageList iconImages{32, 32};
	ControlList seatNumberLabels;
	bool ended = false;
	int savedWidth = kWidth;
};
