#pragma once
// A campaign played without windows: a new game built from a scenario folder with chosen parties
// and a seed, every computer party deciding for itself and every human party ending its turns at
// once, day after day up to the day after election day. The same options and seed give the same
// campaign, draw for draw. The play_campaign program, the tests and the benchmarks share it.

#include "engine/Game.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct CampaignOptions {
	// The scenario's own folder (holding scenario.kvx), anywhere on disk.
	std::string scenarioFolder;
	uint64_t seed = 1;
	// Party slots of the scenario, counted from 0: played by a human who ends every turn at once,
	// or sitting the game out. Every other slot is a computer party.
	std::vector<int> humanSlots;
	std::vector<int> offSlots;
	// The new-game options.
	int difficulty = 1;
	bool fogOfWar = false;
	bool dynamism = false;
	bool economy = false;
	bool spies = false;
	bool regionalism = false;
	bool omniscient = false;
	// Saves the campaign to saveFile at the start of day saveAtDay (counted from 0, the first day),
	// before that day is played, then goes on with seed + 1. -1: no save.
	int saveAtDay = -1;
	std::string saveFile;
	// Starts from this save file, made from the scenario in scenarioFolder, instead of a new game;
	// the seed then seeds the loaded campaign. The party and new-game options are the file's.
	std::string loadFile;
	// Each day's line ends with a checksum of the whole campaign as a save holds it, and the count
	// is followed by every region's and riding's votes: a transcript in which a change to any day
	// of the campaign shows.
	bool transcript = false;
};

class CampaignRunner {
public:
	// Builds and starts the campaign, or loads it. Raises FileError when the scenario cannot be read
	// or built or the save file cannot be read, and std::invalid_argument when the slots chosen leave
	// fewer than two parties or the day to save on is not a day of the campaign.
	explicit CampaignRunner(const CampaignOptions& options);
	~CampaignRunner();
	CampaignRunner(const CampaignRunner&) = delete;
	CampaignRunner& operator=(const CampaignRunner&) = delete;

	Game& game() { return *campaign; }
	const Game& game() const { return *campaign; }
	// The faults in the scenario that the building of a new game reported and went on past, each as
	// "title: text", in the order reported.
	const std::vector<std::string>& buildReports() const { return reports; }
	// From the day after election day on, no day is left to play.
	bool isOver() const { return campaign->isCampaignOver(); }

	// The line of the campaign's start: the scenario, its dates and the first poll (the latest one
	// for a loaded campaign).
	std::string startLine() const;
	// Plays one day and returns its line: the date and, when a poll was taken, its national figures.
	// On the day to save on, saves first (FileError when that fails).
	std::string playDay();
	// Plays up to maxDays days (all that are left when negative), one line each, then the result.
	void run(std::ostream& out, int maxDays = -1);

private:
	std::string pollFigures(const PollData& poll) const;

	void saveIfDue();
	// The line's end in a transcript: the checksum of the campaign's save.
	std::string checksumPart() const;

	std::unique_ptr<Game> campaign;
	bool hasHumanTurns = false;
	bool transcript = false;
	uint64_t seed = 1;
	int saveAtDay = -1;
	std::string saveFile;
	// The folder name the save file's header gives, under scenarios/.
	std::string scenarioName;
	std::vector<std::string> reports;
};

// The counted election: one line per party ("Party Name: 87 seats, 34.1%" of every vote cast), the
// party with the most seats, and each human party's campaign rating before government formation.
std::string describeElectionResult(const Game& game);

// Every riding's record, region by region, one line per riding: for comparing two runs.
std::string describeRidings(const Game& game);

// The counted votes: a line per region with each party's votes in it, then a line per riding.
std::string describeVotes(const Game& game);

// A checksum of the bytes the campaign's save holds (without the save file's header): 16 hex digits.
std::string saveChecksum(const Game& game);
