#pragma once
// The new-game builder: turns one scenario folder and the choices of the scenario and party
// windows into a new Game. It is made, run through its reading steps once in a fixed order, asked
// for the Game and destroyed; nothing else ever sees it.
//
// Everything the day driver later trusts is checked here: a file or section that is missing, a
// number that is not one, or a table outside the game's limits ends the building with one message
// naming the file and its line, and no Game. Smaller faults are reported and given a fallback.

#include "engine/Game.h"
#include "engine/Game_setup.h"
#include "foundation/Line_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Player;
struct FigureRange;

// What the scenario and party windows chose, as they hand it to the builder.
struct NewGameChoices {
	// The folder under scenarios/, ending in "/".
	std::string folder;
	// One line per party slot of the scenario, in slot order: "human", "off", or any other text
	// for a computer party.
	LineList slotTypes;
	// Per slot: the party file (under parties/) and the chosen candidate file (under
	// parties/candidates/).
	LineList partyFiles;
	LineList candidateFiles;
	// Per slot: the position of the chosen running mate in the candidate's list; 0 where not given.
	std::vector<int> runningMateChoices;
	int regionalism = 0;
	int primaries = 0;
	// The computer parties' level: 0 Easy, 1 Medium, 2 Hard.
	int difficulty = 0;
	int economy = 0;
	int spies = 0;
	int fogOfWar = 0;
	int dynamism = 0;
	int omniscient = 0;
};

// Whether a file name that a scenario file holds could name a file at all: its last part is not
// empty, ".", or "..", which would name a folder.
bool namesAFile(const std::string& name);

// One scenario file as the readers see it: cleaned, with the number of each kept line in the file
// as written, so that every fault can name the file and the line.
class ScenarioFile {
public:
	ScenarioFile() = default;
	// Loads and cleans the file; FileError naming it when it cannot be opened.
	explicit ScenarioFile(const std::string& path);
	// The file when it exists, else none.
	static std::optional<ScenarioFile> loadIfPresent(const std::string& path);

	const std::string& path() const { return name; }
	const LineList& lines() const { return kept; }
	LineList& lines() { return kept; }
	int size() const { return static_cast<int>(kept.size()); }

	// The line at index, as text, integer or real (either decimal mark); what names the value in
	// the message when there is no such line or it is not a number.
	const std::string& text(int index, const std::string& what) const;
	// The same for a description written out, which is made into a text only for the message: the
	// walks over the ridings file ask for some million lines.
	const std::string& text(int index, const char* what) const {
		if (index < 0 || index >= size()) fail(index, std::string("the file ends where ") + what + " was expected");
		return kept[static_cast<size_t>(index)];
	}
	int integer(int index, const std::string& what) const;
	double real(int index, const std::string& what) const;
	// The first line after start equal to keyword (start -1: from the top); -1 when none.
	int find(const std::string& keyword, int start = -1) const;
	// find, or a failure naming the missing section.
	int require(const std::string& keyword, int start = -1) const;
	// The lines after start up to the first line equal to end (excluded); fails when end is missing.
	LineList linesUpTo(int start, const std::string& end, const std::string& section) const;

	// The file's number (from 1) of the kept line at index; the last line past the end; 0 for -1.
	int fileLine(int index) const;
	// A FileError naming the file and, for index >= 0, the line.
	[[noreturn]] void fail(int index, const std::string& why) const;
	// A report naming the file and the line; the caller goes on with its fallback.
	void report(int index, const std::string& why) const;

private:
	std::string name;
	LineList kept;
	std::vector<int> numbers;
	int lastLine = 0;
};

class NewGameInitializer {
public:
	// The game's own limits are Game's; these are the builder's.
	static constexpr int kMinPlayers = 2;
	static constexpr int kDefaultCandidateLines = 23;

	// Keeps the choices, counts the players and loads scenario.kvx, region_variables.kvx,
	// electorate_trends.kvx and, when present, previous_election_data.kvx.
	explicit NewGameInitializer(const NewGameChoices& choices);
	~NewGameInitializer();
	NewGameInitializer(const NewGameInitializer&) = delete;
	NewGameInitializer& operator=(const NewGameInitializer&) = delete;

	// Runs every step below in order and returns the new Game, not yet started. On a fault that ends
	// the building, one message titled "error making Game" names the file and line; none is returned.
	static std::unique_ptr<Game> buildGame(const NewGameChoices& choices);

	// The steps, in the order buildGame runs them. Each raises FileError on a fault that ends the
	// building.
	int countPlayers();
	void readScenarioTitle();
	void readDates();
	void readInterviewers();
	void readDebates();
	void readIssues();
	void readInitialEconomy();
	void readMoneyScale();
	void readIssueExternalEvents();
	void readIssuePositionDescriptions();
	void readInitialIssueProfiles();
	void readFundraisingCoefficient();
	void readVoterTurnout();
	void readPreferences();
	void clearElectionMethodFlag();
	void readDayOfWeekPollResults();
	void readBanAdvertisingDays();
	void readMinimumPercentQualifyForDebate();
	void readPacAdvertising();
	void readMaxAdsPerPlayer();
	void readBaseCP();
	void readMonetarySymbol();
	void readPositionNames();
	void readUseRegionalOffsets();
	void readStandardFlag();
	void makeDates();
	void readNumTrendParties();
	void readNumRegions();
	void createPlayers();
	void readPartyGoals();
	void readPartyNationalRegional();
	void readPartyRelations();
	void readCoalitions();
	void readRegionalCenters();
	void readRidingsData();
	void setGameOptions(int economy, int spies, int fogOfWar, int dynamism, int omniscient);
	void readIssuePositionFundraising();
	void readCountry();
	void readRegionsCandidatesRunning();
	void readMediaLinkedRegions();
	void readPreferenceWeights();
	void readEvents();
	void readAdTypes();
	void readEndorsers();
	void readPrimarySecondaryConversion();
	void createGame();
	void freeTemporaryLists();

	// The Game made by createGame; the caller takes it.
	std::unique_ptr<Game> takeGame();

	// What has been read so far, as it will be handed to the Game.
	const GameSetup& getSetup() const { return setup; }
	int getNumPlayers() const { return numPlayers; }
	int getNumTrendParties() const { return numTrendParties; }
	bool isStandardScenario() const { return standardScenario; }
	int getTotalRidings() const { return totalRidings; }
	const std::vector<int>& getStartDateParts() const { return dateParts; }

	// The colours of a colour name as 0x00BBGGRR (main, second, third); false for an unknown name.
	static bool findPartyColours(const std::string& colourName, uint32_t colours[3]);
	void setPartyColours(Player& party, const std::string& colourName);
	// A candidate file's regional bonuses after its funds line, up to "@end regional_bonuses": a
	// region's name, then its bonus, each bonus a whole number (FileError naming its line); none when
	// the file has no such block.
	static std::optional<LineList> readRegionalBonuses(const ScenarioFile& candidate, int fundsAt);
	// The number of party slots scenario.kvx offers, on its line after the header's title, blurb, third
	// line and nine numbers; FileError naming the line when it is no number or outside
	// kMinPlayers..Game::kMaxPlayers. The slots' names, pictures and files follow it, a list each.
	static constexpr int kPartyCountLine = 12;
	static int readPartyCount(const ScenarioFile& scenario);

private:
	std::string scenarioPath(const std::string& relativeName) const;
	// The path of a file the scenario names, taken relative to base inside the scenario's folder; a
	// name that leads out of the folder ends the building, naming the file and line that hold it.
	std::string namedPath(const std::string& base, const std::string& name, const ScenarioFile& naming,
	                      int line) const;
	int intSetting(const std::string& keyword, int fallback) const;
	// intSetting for a figure the day's arithmetic works with: a value outside range ends the building.
	int figureSetting(const std::string& keyword, int fallback, const FigureRange& range) const;
	std::string textSetting(const std::string& keyword, const std::string& fallback) const;
	std::vector<LineList> readGroups(const std::string& keyword) const;
	std::optional<ScenarioFile> loadOptional(const std::string& relativeName) const;
	int playerIndexOfParty(const std::string& partyName) const;
	// parties/party_relations.txt, which the relations and the coalitions both read: loaded once.
	const std::optional<ScenarioFile>& partyRelationsFile();
	void fillLeader(Player& party, const ScenarioFile& partyFile);
	void fillFromCandidate(Player& party, int slot, const ScenarioFile& partyFile);
	// The block at start, padded or cut to its length; report: whether a wrong length is reported.
	LineList readDefaultCandidate(const ScenarioFile& file, int start, bool report = true) const;

	// Checks made before the Game is constructed (tables).
	void checkRegionVariables() const;
	void checkRidingsData();
	void arrangeTrendsInPlayerOrder();

	NewGameChoices choices;
	GameSetup setup;
	std::unique_ptr<Game> game;

	ScenarioFile scenario;
	ScenarioFile regionVariables;
	ScenarioFile electorateTrends;
	std::optional<ScenarioFile> ridings;
	std::optional<std::optional<ScenarioFile>> partyRelations;

	int numPlayers = 0;
	int numTrendParties = 0;
	int totalRidings = 0;
	bool standardScenario = false;
	// Start year, month, day, then election year, month, day.
	std::vector<int> dateParts;
	// The playing slots, their party files and their party names, in player order.
	std::vector<int> playingSlots;
	std::vector<ScenarioFile> loadedPartyFiles;
	LineList partyNames;
};
