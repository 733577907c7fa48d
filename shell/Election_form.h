#pragma once
// The election night: the game counts the votes, then the regions are called one by one in the
// order their polls close, on a running clock, each coloured on the map in its winner's colour and
// added to the national tallies. When all are in, the government is formed, and Continue rates
// each human party's campaign with its winner and high-score windows.

#include "platform/Timer.h"
#include "shell/Government_formation.h"
#include "shell/Highscore_file.h"
#include "shell/Owner_drawn_form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Game;

// The clock is a time of day as hours x 100 + minutes. It starts half an hour before the first
// region's polls close (1900 gives 1830, 1945 gives 1915), never before midnight.
int electionClockStart(int firstClosing);
// One minute later: 1959 becomes 2000. Past midnight the hours go on counting (2400, 2401, ...).
int advanceElectionClock(int clock);
// "20:05 ", the hours of the next day counted from 0 again.
std::string electionClockText(int clock);
// Region indices by closing time; equal times keep the scenario's order.
std::vector<int> pollClosingOrder(const std::vector<int>& closingTimes);
// The party with most seats in a region; on equal seats one later in the list takes the lead only
// with strictly more votes, so a full tie keeps the earlier party. -1 without parties.
int regionWinner(const std::vector<int>& seats, const std::vector<int64_t>& votes);
// Whole per cent of all votes, 0 while none are counted.
int wholeShare(int64_t votes, int64_t allVotes);
// Fills the map outward from each point inside it, bounded by black; points the map does not hold
// (unused ones are -1) are left out.
void fillRegionAt(gui::Bitmap& map, const std::vector<gui::Point>& points, gui::Colour colour);

struct ElectionNightSettings {
	// The scenario's map as its file holds it, unpainted.
	gui::Bitmap map;
	// "calvennia/": where the regions' flags are.
	std::string scenarioFolder;
	// Where the winner window's picture is.
	std::string backgroundGraphicsFolder;
	std::string highScoreFile = kHighScoreFile;
};

class TelectionForm : public OwnerDrawnForm {
public:
	TelectionForm(Game& game, ElectionNightSettings settings, gui::Form* owner = nullptr);
	~TelectionForm() override;

	static constexpr int kSpeedLow = 1;
	static constexpr int kSpeedMedium = 10;
	static constexpr int kSpeedHigh = 100;

	// The timers' handlers: the clock's minute, and the next region's call once its polls have
	// closed.
	void currentTimeTimerTimer();
	void electionTimerTimer();

	void spacebarLabelMouseUp();
	void pauseImageClick();
	void lowSpeedImageClick();
	void medSpeedImageClick();
	void highSpeedImageClick();
	// x and y within the map.
	void mapImageMouseUp(gui::MouseButton button, int x, int y);
	void detailsLabelClick();
	void upImageMouseUp();
	void downImageMouseUp();
	void continueImageClick();

	// What the night shows and has counted.
	int clock() const { return clockTime; }
	int speed() const { return countSpeed; }
	bool isPaused() const { return paused; }
	bool isFinished() const { return finished; }
	bool stopsAfterEachRegion() const { return stopAfterEachRegion; }
	bool hasOutcome() const { return outcomeDone; }
	int regionsCalled() const { return called; }
	int currentRegion() const { return shownRegion; }
	int decidedParty() const { return decided; }
	const std::vector<int>& regionOrder() const { return order; }
	const std::vector<int>& seatTally() const { return seats; }
	const std::vector<int64_t>& voteTally() const { return votes; }
	const LineList& upcomingRegions() const { return upcoming; }
	const std::string& commentary() const { return commentaryText; }
	const std::vector<int>& roles() const { return outcome.roles; }
	const std::vector<bool>& goalsReached() const { return outcome.goalReached; }
	std::vector<int> nationalShares() const;
	const gui::Timer& electionTimer() const { return regionTimer; }
	const gui::Timer& currentTimeTimer() const { return minuteTimer; }
	const gui::Bitmap& workingMap() const { return working; }
	// Called for each human party that is rated, before its windows (tests record them).
	std::function<void(int party, int points)> onRated;
	// Opens the seats of a called region with their results; set by the main window, which owns
	// that window.
	std::function<void(int region)> showRegionResults;

	gui::Placeholders placeholders;
	gui::Placeholder& mapImage;
	gui::Placeholder& upImage;
	gui::Placeholder& downImage;
	gui::Placeholder& label14;
	gui::Placeholder& votesNeededLabel;
	gui::Placeholder& timeLabel;
	gui::Placeholder& label17;
	gui::Placeholder& winnerImage;
	gui::Placeholder& winnerLabel;
	gui::Placeholder& regionNameLabel;
	gui::Placeholder& regionalFlagImage;
	gui::Placeholder& shape14;
	gui::Placeholder& spacebarLabel;
	gui::Placeholder& detailsLabel;
	gui::Placeholder& lowSpeedImage;
	gui::Placeholder& medSpeedImage;
	gui::Placeholder& highSpeedImage;
	gui::Placeholder& pauseImage;
	gui::Placeholder& slowShape;
	gui::Placeholder& medShape;
	gui::Placeholder& fastShape;
	gui::Placeholder& pauseShape;
	gui::Placeholder& continueImage;
	struct Column {
		gui::Placeholder* candidateImage;
		gui::Placeholder* candidateName;
		gui::Placeholder* partyName;
		gui::Placeholder* electoralVotes;
		gui::Placeholder* voteCount;
		gui::Placeholder* natlPercent;
		gui::Placeholder* candidatePercentage;
	};
	std::array<Column, 4> columns;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	bool FormControlAt(int x, int y) override;
	void FormControlClick(gui::MouseButton button, int x, int y) override;
	void FormClose() override;

private:
	void refresh();
	void fillColumns();
	void showDetails(int region);
	void setClockInterval(int ms);
	// The pace of the calls and the clock, marked by its frame.
	void setSpeed(int newSpeed, int clockMs, gui::Placeholder& frame);
	void callRegion(int region);
	void showMap();
	void drawRegionLabels(gui::Bitmap& map) const;
	void runOutcome();
	void rateHumanParties();
	void showPlayerOutcome(int party, int points);
	const gui::Bitmap& leaderPortrait(int party) const;
	std::vector<gui::Point> fillPointsOf(int region) const;

	Game& game;
	ElectionNightSettings settings;
	gui::Bitmap baseMap;
	gui::Bitmap working;
	std::vector<int> seats;
	std::vector<int64_t> votes;
	std::vector<int> order;
	// The leaders' portraits, read once; the flag shown is read when the region changes.
	std::vector<gui::Bitmap> portraits;
	int flagRegion = -1;
	int called = 0;
	int clockTime = 0;
	int shownRegion = -1;
	int decided = -1;
	bool paused = false;
	int countSpeed = kSpeedMedium;
	bool finished = false;
	bool stopAfterEachRegion = true;
	int columnOffset = 0;
	bool refreshList = true;
	bool outcomeDone = false;
	GovernmentOutcome outcome;
	std::string commentaryText;
	LineList upcoming;
	gui::Timer regionTimer;
	gui::Timer minuteTimer;
	ControlList clickable;
	// The first shown control of the clickable list under the point, or null.
	gui::Placeholder* clickableAt(int x, int y) const;
};
