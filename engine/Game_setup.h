#pragma once
// Everything a new campaign is made from, as the new-game builder hands it to the Game: the
// parties it created, the settings it read and the raw line lists of the tables the Game and its
// Country parse themselves. Filled by the builder, then moved into the Game, which takes what it
// keeps. Defaults are the builder's for a setting the scenario leaves out.

#include "campaign/Interviewer.h"
#include "foundation/Line_list.h"

#include <memory>
#include <string>
#include <vector>

class Player;

struct GameSetup {
	std::vector<std::unique_ptr<Player>> players;
	// Day counts from 30 December 1899; the whole part is the day.
	double startDate = 0;
	double electionDate = 0;
	int reservedFlag2 = 1;
	// Computer-player level: 0 Easy, 1 Medium, 2 Hard.
	int difficulty = 0;
	int reservedFlag1 = 1;
	int debatesEnabled = 1;
	// A spare year every new game sets and no step reads.
	static constexpr int kReservedYear = 2004;
	int reservedYear = kReservedYear;
	int numRegions = 0;
	std::string countryName = "United States";
	int nationalSeatFigure = 538;
	std::string capitalName = "Washington, DC";
	std::string flagName = "Old Glory";
	std::string motto = "In God We Trust";
	std::string sixthText = "Republican";
	LineList regionVariablesLines;
	LineList electorateTrendsLines;
	std::vector<Interviewer> interviewers;
	std::vector<double> debateDates;
	int economy = 0;
	int spies = 0;
	int fogOfWar = 0;
	int primaries = 0;
	int dynamism = 0;
	// The 18 issue names in topic order.
	LineList issues;
	int initialEconomy = 0;
	// One group of lines per issue, in issue order.
	std::vector<LineList> issueExternalEvents;
	std::vector<LineList> issuePositionDescriptions;
	// One profile level per issue line; line j sets the level of topic j.
	LineList initialIssueProfiles;
	int regionalism = 0;
	// None unless the regionalism option is on.
	std::unique_ptr<LineList> regionalCenters;
	int hasIssuePositionFundraising = 0;
	std::unique_ptr<LineList> issuePositionFundraising;
	// 23 lines per party: of the parties that play, and of every slot.
	LineList playingDefaultCandidates;
	LineList allDefaultCandidates;
	int fundraisingCoefficient = 10000;
	int voterTurnout = 55;
	LineList regionsCandidatesRunning;
	LineList ridingsData;
	// One language per debate date, same order.
	LineList debateLanguages;
	LineList mediaLinkedRegions;
	int preferences = 0;
	LineList preferenceWeights{"300", "40", "5", "10", "25", "5"};
	int pollWeekday = 1;
	// -1: ads never banned; -2: banned for the whole campaign; n: banned from n days before election day.
	int adBanDays = -1;
	int debateMinimumPercent = 5;
	int pacAdvertising = 1;
	int hasEvents = 0;
	std::unique_ptr<LineList> events;
	std::unique_ptr<LineList> adTypes;
	// The files the events and the ad types were read from (the player's copy where there is one)
	// and the file's number of each line kept, for faults met while the game plays.
	LinesSource eventsSource{"events.kvx", {}};
	LinesSource adTypesSource{"ad_types.kvx", {}};
	int maxAdsPerPlayer = 4;
	std::unique_ptr<LineList> endorsers;
	// The file's number (from 1) of each endorsers line, so that a fault names the line as written,
	// and the file they were read from (the player's copy where there is one).
	std::vector<int> endorsersFileLines;
	std::string endorsersFile = "endorsers.kvx";
	// Every party's HQ took it from the builder; the Game does not use it.
	int baseCP = 5;
	std::string monetarySymbol = "$";
	std::string leaderPositionName = "Prime Minister";
	std::string institutionName = "Parliament";
	std::string appointerName = "Governor-General";
	std::string representativeName = "MP";
	std::string scenarioTitle;
	int useRegionalOffsets = 0;
	// Always 0: seats are won by first past the post.
	int electionMethod = 0;
	int omniscient = 0;
	std::unique_ptr<LineList> primarySecondaryConversion;
	int allowCoalitionOffers = 0;
	LineList previousElectionLines;
};
