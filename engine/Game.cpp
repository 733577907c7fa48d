/*
 * Sets up a game from a GameSetup and brings it to the start of the campaign. The constructor
 * moves the setup's data into the game, refuses a scenario too large for the fixed tables, builds
 * the country from the party leaders and the scenario's lines, and then fills in what depends on
 * it, such as each HQ's seats. startCampaign() is a separate, later step that takes the first poll
 * and gives every party its own copy. The players list owns the parties, and a party's index in it
 * serves as its number.
 */
#include "engine/Game.h"

#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>

Game::Game() {
	// Nothing but empty members: Game::load fills the rest.
}

// setup is taken by value and emptied piece by piece, so a field that has been moved from must not
// be read further down; later code uses the member instead, as with players.
Game::Game(GameSetup setup) {
	coalitionOffersAllowed = setup.allowCoalitionOffers;
	omniscient = setup.omniscient;
	currencySymbol = std::move(setup.monetarySymbol);
	leaderTitle = std::move(setup.leaderPositionName);
	institutionName = std::move(setup.institutionName);
	appointerTitle = std::move(setup.appointerName);
	representativeTitle = std::move(setup.representativeName);
	scenarioTitle = std::move(setup.scenarioTitle);
	maxAdsPerPlayer = setup.maxAdsPerPlayer;

	adTypes = std::make_unique<AdTypes>(std::move(setup.adTypes), std::move(setup.adTypesSource));
	if (setup.primarySecondaryConversion)
		converter = std::make_unique<PrimarySecondaryConverter>(std::move(*setup.primarySecondaryConversion));

	pacAdvertising = setup.pacAdvertising;
	setEvents(setup.hasEvents, std::move(setup.events));
	eventsSource = std::move(setup.eventsSource);

	debateMinimumPercent = setup.debateMinimumPercent;
	preferenceWeights = std::move(setup.preferenceWeights);
	preferentialVoting = setup.preferences;
	secondVoteFlag = setup.electionMethod;
	fundraisingCoefficient = setup.fundraisingCoefficient;
	voterTurnout = setup.voterTurnout;

	fundraisingTableLoaded = setup.hasIssuePositionFundraising;
	fundraisingTable = std::move(setup.issuePositionFundraising);
	// The table is kept as it is; fundraising reads only the lines it has.
	if (fundraisingTable && fundraisingTable->size() != kFundraisingTableLines)
		showErrorBox("Problem with issue_position_fundraising.kvx", "error making Game");

	// The riding tables have room for 70 regions only: such a scenario cannot be played.
	if (setup.numRegions > kMaxRegions) {
		showErrorBox("too many regions in scenario", "error");
		throw FileError("too many regions in scenario: " + std::to_string(setup.numRegions) + ", at most " +
		                std::to_string(kMaxRegions));
	}
	// Checked while setup.players still holds the parties; after the move below, its size would no
	// longer count them.
	if (static_cast<int>(setup.players.size()) > kMaxPlayers)
		throw FileError("too many parties in scenario: " + std::to_string(setup.players.size()) + ", at most " +
		                std::to_string(kMaxPlayers));

	issuePositionDescriptions = std::move(setup.issuePositionDescriptions);
	issueExternalEvents = std::move(setup.issueExternalEvents);
	economyLevel = setup.initialEconomy;
	economyEnabled = setup.economy;
	spiesEnabled = setup.spies;
	fogOfWar = setup.fogOfWar;
	primariesEnabled = setup.primaries;
	dynamism = setup.dynamism;

	players = std::move(setup.players);
	startDate = setup.startDate;
	today = startDate;
	electionDate = setup.electionDate;

	reservedFlag2 = setup.reservedFlag2;
	difficulty = setup.difficulty;
	reservedFlag1 = setup.reservedFlag1;
	debatesEnabled = setup.debatesEnabled;
	reservedYear = setup.reservedYear;
	numRegions = setup.numRegions;
	currentPlayerIndex = -1;

	LeaderList leaders;
	LineList partyNames;
	for (const auto& player : players) {
		leaders.push_back(player->getPresident().figures());
		partyNames.push_back(player->getPresident().getPartyName());
	}
	// Comes before Country, which is built from the same riding data and trend lines; the other
	// way round it would still see the absent parties in them.
	removeAbsentParties(partyNames, setup.ridingsData, setup.electorateTrendsLines);
	country = std::make_unique<Country>(
	    leaders, setup.reservedFlag2 != 0, setup.countryName, setup.nationalSeatFigure, setup.capitalName,
	    setup.flagName, setup.motto, setup.sixthText, numRegions, setup.regionVariablesLines,
	    setup.electorateTrendsLines, dynamism != 0, setup.regionalism != 0, setup.regionalCenters.get(),
	    setup.playingDefaultCandidates, setup.allDefaultCandidates, setup.regionsCandidatesRunning,
	    setup.ridingsData, setup.useRegionalOffsets != 0);

	// From here on the country must exist: setUpHQRegions() and createFootSoldierBoxes() ask it
	// for the number of ridings in each region.
	setUpHQRegions();
	createFootSoldierBoxes();
	setInitialThemes();

	// The attributes come first in topicNames, so issue 2 goes to kNumAttributes + 2. A setup with
	// fewer issues leaves the remaining names untouched.
	for (int issue = 0; issue < kNumIssues && issue < static_cast<int>(setup.issues.size()); ++issue)
		topicNames[kNumAttributes + issue] = setup.issues[issue];
	setAttributeNames();
	createActivityTemplates();
	newsBox = std::make_unique<NewsBox>();
	setUpEndorsers(std::move(setup.endorsers), setup.endorsersFileLines, setup.endorsersFile);
	reservedPartyArray = RASKintArray(kMaxPlayers);
	interviewers = std::move(setup.interviewers);
	debateDates = std::move(setup.debateDates);
	debateLanguages = std::move(setup.debateLanguages);
	clearRegionResults();
	mediaGroups = std::move(setup.mediaLinkedRegions);

	RASKintArray& profile = country->getIssueProfile();
	const int profileLines = std::min<int>(kNumTopics, static_cast<int>(setup.initialIssueProfiles.size()));
	for (int topic = 0; topic < profileLines; ++topic)
		profile.setValue(topic, readInt(setup.initialIssueProfiles, topic));

	pollWeekday = setup.pollWeekday;
	adBanDays = setup.adBanDays;
	previousElection = std::make_unique<LineList>(std::move(setup.previousElectionLines));

	const size_t ridingCells = static_cast<size_t>(kMaxRegions) * kMaxRidingsPerRegion * kMaxPlayers;
	ridingResultShares.assign(ridingCells, 0);
	ridingResultVotes.assign(ridingCells, 0);

	buildIconStrip();
	// A plain pointer into players, which keeps the ownership; null in a game without parties.
	currentPlayer = players.empty() ? nullptr : players.front().get();
}

Game::~Game() = default;

// With events on, both lists exist even when no lines were given, so they can be read without a
// null test. With events off, the lines given are dropped and neither list is touched.
void Game::setEvents(int enabled, std::unique_ptr<LineList> eventLines) {
	eventsEnabled = enabled;
	if (eventsEnabled) {
		events = eventLines ? std::move(eventLines) : std::make_unique<LineList>();
		eventsOccurred = std::make_unique<LineList>();
	}
}

void Game::setUpHQRegions() {
	for (const auto& player : players) {
		HQ& hq = player->getHQ();
		hq.regionCount = numRegions;
		for (int region = 0; region < numRegions; ++region)
			hq.seatsPerRegion[region] = country->getNumRidingsInRegion(region);
		hq.howEstablished = player->howEstablished;
	}
}

void Game::createFootSoldierBoxes() {
	for (const auto& player : players)
		for (int region = 0; region < numRegions; ++region)
			// A party made for fewer regions has already reported the missing record.
			if (RegionInfo* info = player->getRegionInfo(region))
				info->createFootSoldierBoxes(country->getNumRidingsInRegion(region));
}

void Game::setInitialThemes() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		Theme& theme = player.getTheme();
		// The slot number is the rank asked for, so the slots take the leader's topics in falling
		// order of bonus, and each starts out aimed at the party itself.
		for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
			theme.setIssueForSlot(getIndexOfNthHighest(player.getPresident().getTopicBonuses(), slot), slot);
			theme.setWhoForSlot(party, slot);
		}
	}
}

void Game::clearRegionResults() {
	regionResultShares.reset();
	regionRidingsWon.reset();
	regionResultVotes.reset();
}

void Game::startCampaign() {
	// Done before the poll, so that the shift in the home region shows in it. A leader with
	// regional bonuses gets no shift, and isValidRegion() keeps an unusable home region away from
	// the lookup.
	for (int party = 0; party < getNumPlayers(); ++party) {
		const President& leader = players[party]->getPresident();
		if (!leader.getRegionalBonuses() && isValidRegion(leader.getHomeRegion()))
			country->getElectorate(leader.getHomeRegion()).moveUndecidedToParty(party, 5, -1);
	}
	copyRestStamina();
	takePoll(true, -1);
	// takePoll() must have added a poll by now, as back() on an empty history is undefined.
	const PollData& firstPoll = *pollHistory.back();
	for (int party = 0; party < getNumPlayers(); ++party) {
		// The commentary is written into the party's own copy, so the poll in the history stays
		// free of it.
		PollData& own = players[party]->getOwnPoll();
		firstPoll.copyTo(own);
		setPollCommentary(own, party, false);
		setPollCommentary(own, party, true);
		setInitialTargets(party);
	}
	computeCPCapacities();
	currentPlayerIndex = -1;
}

// The game keeps the ownership of the player returned. A bad index is reported and gives null,
// which callers have to test for.
Player* Game::getPlayer(int index) const {
	if (!isValidPlayer(index)) {
		showErrorBox("No such player", "Game::getPlayer (" + std::to_string(index) + ")");
		return nullptr;
	}
	return players[index].get();
}

const LineList& Game::getPreviousElection() const {
	// Gives the reference something lasting to refer to when there is no list, as in a game just
	// made by the default constructor.
	static const LineList none;
	return previousElection ? *previousElection : none;
}

// Tested against kMaxPlayers and not the number of players, so a number without a party gives what
// its cell holds; outside the array the answer is 0, with no error box.
int Game::getStartingNationalShare(int party) const {
	return party >= 0 && party < kMaxPlayers ? startingNationalShares[party] : 0;
}
