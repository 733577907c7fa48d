#include "engine/Game.h"

#include "campaign/Ad_box.h"
#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Figure_ranges.h"
#include "engine/New_game.h"
#include "engine/Scenario_table_walks.h"
#include "foundation/Poll_data.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Save_lines.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

namespace {
// Counts of repeated items that no game comes near; a larger count is a damaged file.
constexpr int kItemLimit = 1000000;
constexpr int kTextListLimit = 10000000;

void saveDate(SaveLines lines, double date) {
	int year = 0;
	int month = 0;
	int day = 0;
	decodeDate(date, year, month, day);
	for (int value : {year, month, day})
		lines.number(value);
}

double loadDate(SaveLineReader& reader) {
	const int at = reader.lineNumber();
	// The calendar's years; the day's check below holds the month and the day to the year.
	const int year = reader.integerInRange(1, 9999, "year");
	const int month = reader.integerInRange(1, 12, "month");
	const int day = reader.integerInRange(1, 31, "day of the month");
	if (!isValidDate(year, month, day))
		throw FileError("the date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
		                    std::to_string(day) + " does not exist",
		                "", at);
	return encodeDate(year, month, day);
}

void saveInts(SaveLines lines, std::initializer_list<int> values) {
	for (int value : values)
		lines.number(value);
}

// A list that a save marks absent with the count 0 loads as an empty one.
void saveOptionalList(SaveLines lines, const LineList* list) {
	if (list)
		saveTextList(lines, *list);
	else
		lines.push_back("0");
}

// An object a bare game does not have yet saves as its bare form would.
template <class Object>
void saveOwned(SaveLines lines, const Object* object) {
	if (object)
		object->save(lines);
	else
		Object().save(lines);
}

// Loads a fresh object from its section and keeps it only when the whole section was read.
template <class Object, class... Args>
Object loadObject(SaveLineReader& reader, const Args&... args) {
	Object object;
	reader.section([&](const SaveText& lines, int index) {
		Object loaded;
		const int next = loaded.load(lines, index, args...);
		object = std::move(loaded);
		return next;
	});
	return object;
}

template <class Object, class... Args>
std::unique_ptr<Object> loadOwned(SaveLineReader& reader, const Args&... args) {
	std::unique_ptr<Object> object;
	reader.section([&](const SaveText& lines, int index) {
		auto loaded = std::make_unique<Object>();
		const int next = loaded->load(lines, index, args...);
		object = std::move(loaded);
		return next;
	});
	return object;
}

FileError lineError(const std::string& what, int line) {
	return FileError(what, "", line);
}

// What the scenario gives as it stands: the builder takes any whole number there, and the game only
// asks whether the figure is above 0, not 0, or below a poll's percent.
constexpr int kAnyFigure = INT_MIN;
constexpr int kAnyFigureTop = INT_MAX;
} // namespace

std::span<const entityLines::SavedFigure<Game>> Game::savedFigures() {
	static constexpr std::array<entityLines::SavedFigure<Game>, 25> figures{{
	    // Set by every new game and never changed.
	    {&Game::reservedYear, {GameSetup::kReservedYear, GameSetup::kReservedYear, "the game's spare year"}},
	    {&Game::reservedFlag1, {0, 1, "the game's first spare flag"}},
	    {&Game::debatesEnabled, {0, 1, "the debates flag"}},
	    {&Game::reservedFlag2, {0, 1, "the game's second spare flag"}},
	    // 0 easy, 1 medium, 2 hard, as the scenario window offers them.
	    {&Game::difficulty, {0, 2, "the computer parties' level"}},
	    // The scenario window's options, each on or off.
	    {&Game::economyEnabled, {0, 1, "the economy option"}},
	    {&Game::spiesEnabled, {0, 1, "the spies option"}},
	    {&Game::fogOfWar, {0, 1, "the fog-of-war option"}},
	    {&Game::primariesEnabled, {0, 1, "the primaries option"}},
	    {&Game::dynamism, {0, 1, "the dynamism option"}},
	    {&Game::economyLevel, figureRanges::kEconomyLevel},
	    {&Game::reservedInt, {0, 0, "the game's spare figure"}},
	    {&Game::fundraisingCoefficient, figureRanges::kFundraisingCoefficient},
	    {&Game::voterTurnout, figureRanges::kVoterTurnout},
	    {&Game::preferentialVoting, {kAnyFigure, kAnyFigureTop, "the preferences setting"}},
	    // No step sets it.
	    {&Game::secondVoteFlag, {0, 0, "the second-vote flag"}},
	    {&Game::pollWeekday, figureRanges::kPollWeekday},
	    {&Game::adBanDays, figureRanges::kAdBanDays},
	    {&Game::debateMinimumPercent, {kAnyFigure, kAnyFigureTop, "the debate's minimum percent"}},
	    {&Game::pacAdvertising, {kAnyFigure, kAnyFigureTop, "the PAC advertising setting"}},
	    {&Game::maxAdsPerPlayer, figureRanges::kMaxAdsPerPlayer},
	    {&Game::omniscient, {0, 1, "the omniscient option"}},
	    // 1 only while the omniscient second pass of a day runs.
	    {&Game::omniscientPassDone, {0, 1, "the omniscient pass mark"}},
	    {&Game::reservedZero, {0, 0, "the game's last spare figure"}},
	    {&Game::coalitionOffersAllowed, {kAnyFigure, kAnyFigureTop, "the coalition offers setting"}},
	}};
	return figures;
}

namespace {
// The range the game's table gives the figure.
const FigureRange& rangeOf(int Game::*field) {
	for (const auto& figure : Game::savedFigures())
		if (figure.field == field) return figure.range;
	throw std::logic_error("a figure of the game without a range");
}
} // namespace

void Game::save(SaveLines lines) const {
	if (country)
		country->save(lines);
	else
		Country().save(lines);
	lines.number(players.size());
	for (const auto& player : players)
		player->save(lines);
	saveInts(lines, {reservedYear, numRegions, reservedFlag1, debatesEnabled, currentPlayerIndex, reservedFlag2,
	                 difficulty});
	for (double date : {today, startDate, electionDate})
		saveDate(lines, date);
	lines.number(activityTemplates.size());
	for (const Activity& activity : activityTemplates)
		activity.save(lines);
	for (int block = 0; block < 2; ++block) {
		lines.number(kNumAttributes);
		lines.append(topicNames.begin(), topicNames.begin() + kNumAttributes);
	}
	lines.number(kNumIssues);
	lines.append(topicNames.begin() + kNumAttributes, topicNames.end());
	saveOwned(lines, newsBox.get());
	saveOwned(lines, endorsersBox.get());
	lines.number(pollHistory.size());
	for (const auto& poll : pollHistory)
		poll->save(lines);
	reservedPartyArray.save(lines);
	lines.number(interviewers.size());
	for (const Interviewer& interviewer : interviewers)
		interviewer.save(lines);
	lines.number(debateDates.size());
	for (double date : debateDates)
		saveDate(lines, date);
	saveInts(lines, {economyEnabled, spiesEnabled, fogOfWar, primariesEnabled, dynamism, economyLevel, reservedInt});
	for (const auto* lists : {&issueExternalEvents, &issuePositionDescriptions}) {
		lines.number(lists->size());
		for (const LineList& list : *lists)
			saveTextList(lines, list);
	}
	lines.number(fundraisingTableLoaded);
	saveOptionalList(lines, fundraisingTableLoaded ? fundraisingTable.get() : nullptr);
	saveInts(lines, {fundraisingCoefficient, voterTurnout});
	saveTextList(lines, debateLanguages);
	for (const auto* table : {&ridingResultShares, &ridingResultVotes}) {
		lines.number(kMaxRegions);
		for (int region = 0; region < kMaxRegions; ++region) {
			lines.number(kMaxRidingsPerRegion);
			for (int riding = 0; riding < kMaxRidingsPerRegion; ++riding) {
				const size_t first = (static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kMaxPlayers;
				lines.number(kMaxPlayers);
				for (int party = 0; party < kMaxPlayers; ++party)
					lines.number(first + party < table->size() ? (*table)[first + party] : 0);
			}
		}
	}
	saveIntTable(lines, startingNationalShares.data(), kMaxPlayers);
	saveInts(lines, {preferentialVoting, secondVoteFlag});
	saveTextList(lines, mediaGroups);
	saveTextList(lines, preferenceWeights);
	saveInts(lines, {pollWeekday, adBanDays, debateMinimumPercent, eventsEnabled});
	if (eventsEnabled) {
		saveOptionalList(lines, events.get());
		saveOptionalList(lines, eventsOccurred.get());
	}
	lines.number(pacAdvertising);
	saveOwned(lines, adTypes.get());
	lines.number(maxAdsPerPlayer);
	for (const std::string* text :
	     {&currencySymbol, &leaderTitle, &institutionName, &appointerTitle, &representativeTitle, &scenarioTitle})
		lines.push_back(*text);
	saveInts(lines, {omniscient, omniscientPassDone, reservedZero});
	if (converter) {
		lines.push_back("1");
		converter->save(lines);
	} else {
		lines.push_back("0");
	}
	lines.number(coalitionOffersAllowed);
	saveOptionalList(lines, previousElection.get());
}

bool Game::load(const SaveText& lines, int index, std::string* whyNot) {
	SaveLineReader reader(lines, index);
	try {
		load(reader);
		return true;
	} catch (const FileError& e) {
		if (whyNot) *whyNot = e.what();
		return false;
	}
}

void Game::load(SaveLineReader& reader, const std::string& scenarioFolder, const std::string& saveFile) {
	int at = reader.lineNumber();
	// Worked out from the country and media groups that are replaced here.
	mediaGroupMembers.clear();
	mediaGroupResolved.clear();
	regionsListings.clear();
	country = std::make_unique<Country>();
	country->load(reader);
	if (country->getNumRegions() < 1 || country->getNumRegions() > kMaxRegions)
		throw lineError("the country has " + std::to_string(country->getNumRegions()) + " regions, not 1.." +
		                    std::to_string(kMaxRegions),
		                at);
	for (int region = 0; region < country->getNumRegions(); ++region)
		if (country->getNumRidingsInRegion(region) > kMaxRidingsPerRegion)
			throw lineError("region " + std::to_string(region) + " has " +
			                    std::to_string(country->getNumRidingsInRegion(region)) + " ridings, more than " +
			                    std::to_string(kMaxRidingsPerRegion),
			                at);

	const int numPlayers = reader.integerInRange(1, kMaxPlayers, "party count");
	players.clear();
	std::vector<int> playerLines;
	for (int party = 0; party < numPlayers; ++party) {
		playerLines.push_back(reader.lineNumber());
		players.push_back(loadOwned<Player>(reader, *country));
		players.back()->index = party;
	}

	// Each of the game's own figures, held to its range of the table.
	const auto readFigure = [&reader, this](int Game::*field) {
		const FigureRange& range = rangeOf(field);
		this->*field = reader.integerInRange(range.lowest, range.highest, range.what);
	};
	readFigure(&Game::reservedYear);
	at = reader.lineNumber();
	numRegions = reader.integerInRange(0, kMaxRegions, "region count");
	if (numRegions != country->getNumRegions())
		throw lineError("the game has " + std::to_string(numRegions) + " regions, the country " +
		                    std::to_string(country->getNumRegions()),
		                at);
	readFigure(&Game::reservedFlag1);
	readFigure(&Game::debatesEnabled);
	currentPlayerLine = reader.lineNumber();
	currentPlayerIndex = reader.integerInRange(-1, numPlayers - 1, "current party");
	readFigure(&Game::reservedFlag2);
	readFigure(&Game::difficulty);

	today = loadDate(reader);
	for (size_t party = 0; party < players.size(); ++party)
		players[party]->checkRecruitmentDays(static_cast<int>(today), playerLines[party]);
	startDate = loadDate(reader);
	electionDate = loadDate(reader);

	const int numActivities = reader.integerInRange(0, kItemLimit, "activity count");
	activityTemplates.clear();
	for (int i = 0; i < numActivities; ++i)
		activityTemplates.push_back(loadObject<Activity>(reader));

	// The attribute names stand twice; the second block is the one kept.
	for (int block = 0; block < 2; ++block) {
		reader.exactCount(kNumAttributes, "attribute name");
		for (int topic = 0; topic < kNumAttributes; ++topic)
			topicNames[topic] = reader.text();
	}
	reader.exactCount(kNumIssues, "issue name");
	for (int topic = kNumAttributes; topic < kNumTopics; ++topic)
		topicNames[topic] = reader.text();
	currentPlayer = players[currentPlayerIndex < 0 ? 0 : currentPlayerIndex].get();

	newsBox = loadOwned<NewsBox>(reader);
	endorsersBox = loadOwned<EndorsersBox>(reader);

	const int numPolls = reader.integerInRange(0, kItemLimit, "poll count");
	pollHistory.clear();
	for (int poll = 0; poll < numPolls; ++poll) {
		const int pollLine = reader.lineNumber();
		pollHistory.push_back(loadOwned<PollData>(reader));
		const PollData& loaded = *pollHistory.back();
		if (loaded.getNumPlayers() != numPlayers || loaded.getNumRegions() != numRegions ||
		    loaded.getNumRidings() != country->getTotalRidings())
			throw lineError("the poll is of another country or other parties", pollLine);
	}

	reservedPartyArray = loadObject<RASKintArray>(reader);
	const int numInterviewers = reader.integerInRange(0, kItemLimit, "interviewer count");
	interviewers.clear();
	for (int i = 0; i < numInterviewers; ++i)
		interviewers.push_back(loadObject<Interviewer>(reader));
	const int numDebates = reader.integerInRange(0, kItemLimit, "debate date count");
	debateDates.clear();
	for (int i = 0; i < numDebates; ++i)
		debateDates.push_back(loadDate(reader));

	for (int Game::*field : {&Game::economyEnabled, &Game::spiesEnabled, &Game::fogOfWar, &Game::primariesEnabled,
	                         &Game::dynamism, &Game::economyLevel, &Game::reservedInt})
		readFigure(field);

	// An issue's list may be empty, as a scenario's group may be: its events make no story.
	reader.exactCount(kNumIssues, "issue event list");
	issueExternalEvents.clear();
	for (int issue = 0; issue < kNumIssues; ++issue)
		issueExternalEvents.push_back(reader.textList(kTextListLimit, "issue event"));
	const int numDescriptions = reader.integerInRange(0, kItemLimit, "issue position description list count");
	issuePositionDescriptions.clear();
	for (int issue = 0; issue < numDescriptions; ++issue)
		issuePositionDescriptions.push_back(reader.textList(kTextListLimit, "issue position description"));
	clearRegionResults();

	fundraisingTableLoaded = reader.integerInRange(0, 1, "fundraising table flag");
	if (fundraisingTableLoaded) {
		const int first = reader.lineNumber() + 1;
		fundraisingTable = std::make_unique<LineList>(reader.textList(kFundraisingTableLines, "fundraising table"));
		// A day's fundraising sums 18 of the values, as the new-game builder took them.
		for (int line = 0; line < static_cast<int>(fundraisingTable->size()); ++line) {
			const FigureRange& range = figureRanges::kFundraisingTableValue;
			int value = 0;
			try {
				value = readInt(*fundraisingTable, line);
			} catch (const FileError& e) {
				throw lineError(e.reason(), first + line);
			}
			if (!range.holds(value)) throw lineError(range.outside(value), first + line);
		}
	} else {
		reader.exactCount(0, "fundraising table");
		fundraisingTable.reset();
	}
	readFigure(&Game::fundraisingCoefficient);
	readFigure(&Game::voterTurnout);
	debateLanguages = reader.textList(kTextListLimit, "debate language");

	const size_t ridingCells = static_cast<size_t>(kMaxRegions) * kMaxRidingsPerRegion * kMaxPlayers;
	// A riding's result shares are tenths of its votes, added to and moved between parties by the
	// count. Its votes are any int the count can cut them to: they are summed in 64 bits and
	// otherwise only compared.
	const FigureRange resultRanges[] = {{-kSavedFigureLimit, kSavedFigureLimit, "riding result share"},
	                                    {INT_MIN, INT_MAX, "riding result votes"}};
	const FigureRange* resultRange = resultRanges;
	for (auto* table : {&ridingResultShares, &ridingResultVotes}) {
		const FigureRange& range = *resultRange++;
		table->assign(ridingCells, 0);
		reader.exactCount(kMaxRegions, "riding table region");
		for (int region = 0; region < kMaxRegions; ++region) {
			reader.exactCount(kMaxRidingsPerRegion, "riding table riding");
			for (int riding = 0; riding < kMaxRidingsPerRegion; ++riding) {
				reader.exactCount(kMaxPlayers, "riding table party");
				const size_t first = (static_cast<size_t>(region) * kMaxRidingsPerRegion + riding) * kMaxPlayers;
				for (int party = 0; party < kMaxPlayers; ++party)
					(*table)[first + party] = reader.integer(range);
			}
		}
	}
	reader.exactCount(kMaxPlayers, "starting national share");
	// Whole percents of the nation, differenced with the final ones.
	for (int32_t& share : startingNationalShares)
		share = reader.integer({-kSavedFigureLimit, kSavedFigureLimit, "starting national share"});

	readFigure(&Game::preferentialVoting);
	readFigure(&Game::secondVoteFlag);
	const int mediaGroupsAt = reader.lineNumber();
	mediaGroups = reader.textList(kTextListLimit, "media group");
	{
		// The groups as the new-game builder keeps them; a save of a game built before members were
		// kept in the region's own spelling loads with that spelling.
		LineList regionNames;
		for (int region = 0; region < country->getNumRegions(); ++region)
			regionNames.push_back(country->getRegionName(region));
		LineList kept;
		scenarioTables::walkMediaGroups(
		    mediaGroups, regionNames, [&kept](const LineList& group) { kept.insert(kept.end(), group.begin(), group.end()); },
		    [mediaGroupsAt](int at, const std::string& why) { throw lineError(why, mediaGroupsAt + 1 + at); });
		mediaGroups = std::move(kept);
	}
	const int weightsAt = reader.lineNumber();
	preferenceWeights = reader.textList(kTextListLimit, "preference weight");
	// The new-game builder keeps six whole weights or none of the file's.
	if (const int i = scenarioTables::firstFaultyPreferenceWeight(preferenceWeights); i >= 0)
		throw lineError(static_cast<size_t>(i) < preferenceWeights.size()
		                    ? "the preference weight '" + quotedLine(preferenceWeights[static_cast<size_t>(i)]) +
		                          "' is not a whole number"
		                    : "there are fewer than 6 preference weights",
		                static_cast<size_t>(i) < preferenceWeights.size() ? weightsAt + 1 + i : weightsAt);
	readFigure(&Game::pollWeekday);
	readFigure(&Game::adBanDays);
	readFigure(&Game::debateMinimumPercent);
	eventsEnabled = reader.integerInRange(0, 1, "events flag");
	events.reset();
	eventsOccurred.reset();
	// A table's lines follow its count line; the reader counts lines from 0, a file from 1.
	const auto fromSave = [&saveFile](int countLine, const std::string& table, size_t size) {
		return saveFile.empty() ? LinesSource{table, {}}
		                        : LinesSource{saveFile, LinesSource::following(countLine + 2, size)};
	};
	// The game keeps only the events and ad types the new-game builder's walk keeps, and saves them
	// so: a table that fails the walk was not written by the game, and its first fault refuses it.
	const auto refuseAt = [](int countLine) {
		return [countLine](int at, const std::string& why) { throw lineError(why, countLine + 1 + at); };
	};
	const auto keepAll = [](int, int) {};
	eventsSource = LinesSource{"events.kvx", {}};
	if (eventsEnabled) {
		const int eventsAt = reader.lineNumber();
		events = std::make_unique<LineList>(reader.textList(kTextListLimit, "event"));
		scenarioTables::walkEvents(*events, LineList(topicNames.begin(), topicNames.end()), keepAll, refuseAt(eventsAt));
		eventsSource = fromSave(eventsAt, "events.kvx", events->size());
		eventsOccurred = std::make_unique<LineList>(reader.textList(kTextListLimit, "event occurred"));
	}
	readFigure(&Game::pacAdvertising);
	const int adTypesAt = reader.lineNumber();
	adTypes = loadOwned<AdTypes>(reader);
	if (const LineList* table = adTypes->table()) scenarioTables::walkAdTypes(*table, keepAll, refuseAt(adTypesAt));
	adTypes->setSource(fromSave(adTypesAt, "ad_types.kvx", static_cast<size_t>(adTypes->lineCount())));
	readFigure(&Game::maxAdsPerPlayer);
	for (std::string* text :
	     {&currencySymbol, &leaderTitle, &institutionName, &appointerTitle, &representativeTitle, &scenarioTitle})
		*text = reader.text();
	for (int Game::*field : {&Game::omniscient, &Game::omniscientPassDone, &Game::reservedZero})
		readFigure(field);
	converter.reset();
	if (reader.integerInRange(0, 1, "converter flag")) converter = loadOwned<PrimarySecondaryConverter>(reader);
	readFigure(&Game::coalitionOffersAllowed);
	previousElection = std::make_unique<LineList>(reader.textList(kTextListLimit, "previous election"));

	// What the parties' own loaders could not know: the game's party and endorser counts.
	const int numEndorsers = endorsersBox->getNumEndorsers();
	for (int party = 0; party < numPlayers; ++party) {
		players[party]->keepPossibleCoalitionCharges(numPlayers);
		const Player& player = *players[party];
		if (!figureRanges::kBaseCP.holds(player.getHQ().baseCP))
			throw lineError(figureRanges::kBaseCP.outside(player.getHQ().baseCP), playerLines[party]);
		if (player.getEndorserOffers().getNumEndorsers() != numEndorsers)
			throw lineError("the party's endorsement offers are for " +
			                    std::to_string(player.getEndorserOffers().getNumEndorsers()) + " endorsers, not " +
			                    std::to_string(numEndorsers),
			                playerLines[party]);
		player.checkAdTargets(numPlayers, playerLines[party]);
	}
	if (currentPlayerIndex >= 0) {
		const auto humanInTheRace = [](const std::unique_ptr<Player>& player) {
			return player->computer == 0 && player->outOfRace == 0;
		};
		if (std::none_of(players.begin(), players.end(), humanInTheRace))
			throw lineError("no party in the race is a human party", currentPlayerLine);
		if (!humanInTheRace(players[currentPlayerIndex]))
			throw lineError("the current party is not a human party in the race", currentPlayerLine);
	}
	if (!reader.atEnd()) throw lineError("the file goes on after the end of the game", reader.lineNumber());
	checkScenario(scenarioFolder, playerLines);
	// The pictures are read last, once the file has proved whole.
	buildIconStrip();
}

void Game::checkScenario(const std::string& scenarioFolder, const std::vector<int>& playerLines) const {
	const std::string folder = "scenarios/" + scenarioFolder;
	if (!scenarioFolder.empty()) {
		const ScenarioFile scenario(folder + "scenario.kvx");
		const std::string title = scenario.size() > 0 ? scenario.lines()[0] : "";
		if (title != scenarioTitle)
			throw FileError("the game is of the scenario '" + quotedLine(scenarioTitle) + "', not of '" +
			                    quotedLine(title) + "' in " + scenario.path(),
			                "", 1);
	}
	for (size_t party = 0; party < players.size(); ++party) {
		const Player& player = *players[party];
		const President& leader = player.getPresident();
		uint32_t colours[3];
		// The colour names the party's flag pictures under graphics/.
		if (!player.colourName.empty() && !NewGameInitializer::findPartyColours(player.colourName, colours))
			throw lineError("the party colour '" + quotedLine(player.colourName) +
			                    "' is not one of the game's",
			                playerLines[party]);
		// The new-game builder made every picture's path inside the scenario's folder; one that leads
		// elsewhere could make the game read a device or another program's file.
		for (const std::string* path :
		     {&leader.getLargePortraitPath(), &leader.getSmallPortraitPath(), &leader.getPartyImagePath()})
			if (!isPathInsideFolder(*path, folder))
				throw lineError("the picture '" + quotedLine(*path) + "' is not inside the folder " + folder,
				                playerLines[party]);
	}
}
