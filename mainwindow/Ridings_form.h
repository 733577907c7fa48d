#pragma once
// The seats of one region, four to a page, each with up to four parties at a time: abbreviation,
// share, candidate, candidate strength, foot soldiers and the daily chance of recruiting one, the
// projected or actual winner and a change of hands against the previous election. The party whose
// turn it is targets seats and helps foot soldiers there (seats mode), plans its leader's visits to
// up to three seats of the region (barnstorming mode), or reads the night's results (election
// results mode).

#include "foundation/Line_list.h"
#include "platform/Graphics.h"
#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// Whether a seat changes hands: the previous election's "riding=party" lines name its holder, and
// that is not the winner. A seat the lines do not name has no known holder and shows no gain.
bool isSeatGain(const LineList& previousElection, const std::string& seatName, const std::string& winnerPartyName);

class Electorate;
class Game;
class Player;
class TmainForm;

class TridingsForm : public OwnerDrawnForm {
public:
	static constexpr int kWidth = 792;
	static constexpr int kHeight = 546;
	static constexpr int kRows = 4;
	// Party lines of a row; the fifth line of a row is the undecided one.
	static constexpr int kLines = 4;
	enum DisplayMode { kSeatsMode = 0, kBarnstormingMode = 1, kElectionResultsMode = 2 };

	// The game is the main window's; owner is the window in front of which this one opens (the main
	// window when none is given).
	explicit TridingsForm(TmainForm& main, gui::Form* owner = nullptr);

	// Set by the opener before showing.
	int regionIndex = 0;
	int displayMode = kSeatsMode;
	// 1 closest seats first, 0 the scenario's order.
	int listingMode = 1;
	std::array<int, kRows> partyOffsets{};

	// The toggles of a row's seat for the party whose turn it is.
	void targetingButtonClick(int row);
	void footsoldierButtonClick(int row);
	void barnstormingButtonClick(int row);
	// Paging of the seats and of the party lines.
	void previousRidingsButtonClick();
	void nextRidingsButtonClick();
	void upButton0Click();
	void downButton0Click();
	void twoPartyPreferenceButtonClick();
	void ridingsListingModeButtonClick();

	// The seat (riding index within the region) a row shows, -1 for an empty row.
	int seatOfRow(int row) const;
	const std::vector<int>& getSeatOrder() const { return seatOrder; }
	int getFirstListedSeat() const { return firstListedSeat; }
	// Where the row's marker icon was drawn last: the party line, -1 for none.
	int markedLine(int row) const { return markerLines[size_t(row)]; }

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& regionFlagImage;
	gui::Placeholder& previousRidingsButton;
	gui::Placeholder& nextRidingsButton;
	gui::Placeholder& ridingsListingModeButton;
	gui::Placeholder& twoPartyPreferenceButton;
	gui::Placeholder& upButton0;
	gui::Placeholder& downButton0;
	gui::Placeholder& targetingPointsLabel;
	gui::Placeholder& visitedProvinceLabel;
	gui::Placeholder& targetingInfoLabel;
	gui::Placeholder& targetingInfoLabel2;
	gui::Placeholder& ridingsListedClosestFirstShape;
	gui::Placeholder& percentagesListed2PShape;
	// A control of a row ("targetingButton", 2), or of a line of a row ("partyNameLabel", 2, 1);
	// line 4 of the abbreviation and share columns is the undecided line.
	gui::Placeholder& row(const char* name, int row) { return placeholders[name + std::to_string(row)]; }
	gui::Placeholder& line(const char* name, int row, int line) {
		return placeholders[name + std::to_string(row) + std::to_string(line)];
	}

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	void refresh();
	void refreshRow(int row);
	void refreshPartyLine(int row, int line, int seat);
	void refreshRowControls(int row, int seat);
	void refreshSeatChange(int row, int seat);
	void refreshFooter();
	void loadFlag();
	void drawWindow();
	void drawMarkers();
	void drawStars();
	// The party line's party, -1 when the line is past the parties.
	int partyOfLine(int row, int line) const;
	bool currentPartyRuns(int seat) const;
	// The party whose seat marker the row shows and whether it is sure (padlock) or likely
	// (triangle); -1 for none.
	std::pair<int, bool> seatMarker(int seat) const;
	void showNotice(const std::string& text);

	TmainForm& mainWindow;
	Game* game = nullptr;
	const Electorate* electorate = nullptr;
	std::vector<int> seatOrder;
	int firstListedSeat = 0;
	std::array<int, kRows> markerLines{-1, -1, -1, -1};
	gui::Bitmap iconStrip;
};
