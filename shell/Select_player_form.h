#pragma once
// The candidate window: the second step of a new game. It walks through the playing parties one at
// a time and shows the candidate who will lead each; the player keeps the party's first candidate or
// picks another, then goes on with OK, back with Back, or leaves with Cancel.
//
// A party or candidate whose files the new-game builder could not load is shown as far as it can be,
// with a message; OK is refused for it, so the builder is only ever handed choices it can load.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"
#include "platform/Timer.h"
#include "shell/Owner_drawn_form.h"
#include "shell/Scenario_choice.h"

#include <optional>
#include <string>

class TselectPlayerForm : public OwnerDrawnForm {
public:
	// backgroundGraphicsFolder: the main window's folder of background pictures, read at each showing.
	explicit TselectPlayerForm(const std::string& backgroundGraphicsFolder, gui::Form* owner = nullptr);

	// Set by the scenario window before each showing; the lists are its own and must outlive the
	// showing. The primaries are never played from this window, so their flag is not used.
	void setParties(const LineList& playerTypes, const LineList& partyNames, const LineList& pictureNames,
	                const LineList& partyFiles, int primaries, const std::string& folder);

	// Read by whoever builds the game after the window closed with 1: the chosen candidate file of
	// every slot in slot order ("None" for a slot that is off), and each slot's running mate.
	const LineList& getChosenCandidateFiles() const { return chosenCandidateFiles; }
	const RASKintArray& getRunningMateIndices() const { return runningMateIndices; }
	// The running-mate list of the candidate shown last.
	const LineList& getRunningMateFiles() const { return runningMateFiles; }

	int getCurrentSlot() const { return currentSlot; }
	int getBlurbPosition() const { return blurbPosition; }
	const gui::Timer& timer() const { return blurbTimer; }
	// The fault that keeps OK from accepting the slot shown, empty when there is none.
	const std::string& getProblem() const { return problem; }

	void okButtonClick();
	void backButtonClick();
	void cancelButtonClick();
	void loadPlayerButtonClick();
	void blurbTimerTimer();

	gui::Placeholders placeholders;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& playerImage;
	gui::Placeholder& partyImage;
	gui::Placeholder& candidateNameLabel;
	gui::Placeholder& partyNameLabel;
	gui::Placeholder& partyGoalLabel;
	gui::Placeholder& candidateAgeLabel;
	gui::Placeholder& candidateHomestateLabel;
	gui::Placeholder& humanComputerLabel;
	gui::Placeholder& leadershipLabel;
	gui::Placeholder& integrityLabel;
	gui::Placeholder& experienceLabel;
	gui::Placeholder& issueFamiliarityLabel;
	gui::Placeholder& charismaLabel;
	gui::Placeholder& staminaLabel;
	gui::Placeholder& debatingLabel;
	gui::Placeholder& fundsLabel;
	gui::Placeholder& howEstablishedPartyLabel;
	gui::Placeholder& blurbLabel;
	gui::Placeholder& fundsButton;
	gui::Placeholder& fundsEuroButton;
	gui::Placeholder& staminaGermanButton;
	gui::Placeholder& changeVeepButton;
	gui::Placeholder& backButton;
	gui::Placeholder& cancelButton;
	gui::Placeholder& okButton;
	gui::Placeholder& loadPlayerButton;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormKeyPress(char key) override;

private:
	int slotCount() const { return playerTypes ? static_cast<int>(playerTypes->size()) : 0; }
	bool isOff(int slot) const { return (*playerTypes)[size_t(slot)] == "off"; }
	void loadPartyCandidates();
	void settleOnActiveParty();
	void showCandidate();
	void clearCandidate();
	void restartBlurb();

	const std::string& backgroundGraphicsFolder;
	const LineList* playerTypes = nullptr;
	const LineList* partyNames = nullptr;
	const LineList* pictureNames = nullptr;
	const LineList* partyFiles = nullptr;
	std::string folder;

	int currentSlot = 0;
	RASKintArray chosenCandidates{16};
	LineList chosenCandidateFiles;
	RASKintArray runningMateIndices{16};
	std::optional<PartySheet> party;
	LineList partyCandidateNames;
	LineList runningMateFiles;
	std::string problem;
	int blurbPosition = 0;
	gui::ImageList buttonIconImageList{32, 32};
	gui::Timer blurbTimer;
};
