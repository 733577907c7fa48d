// The new-game builder's last steps: the region, riding and other tables, checked and brought into
// the shape the Country and the Game read, and the Game made from everything read.

#include "engine/New_game.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/Scenario_table_walks.h"
#include "foundation/Calendar.h"
#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Party_name_lookup.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/State.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {
const int kRidingEntryLines = 5;
// Views, so that the ridings file's lines are compared by their length first.
constexpr std::string_view kEndRiding = "@end riding";
constexpr std::string_view kEndProvince = "@end province";
// The line of a region's block that holds its weight.
const int kWeightLine = 19;
// A region's trend block: per party the offset added to its percentage in each riding (a riding
// left below 0 gives it none), and the percentages of the region's voters.
constexpr FigureRange kTrendOffset{-100, 100, "the trend offset"};
constexpr FigureRange kTrendPercentage{0, 100, "the trend percentage"};

using scenarioTables::isWholeNumber;

// Whether a line of the ridings file opens with "@end", as every closing line does: asked of nearly
// every one of its lines, so the first byte is looked at before the rest.
bool opensWithEnd(const std::string& line) {
	return line.size() >= 4 && line[0] == '@' && line.compare(1, 3, "end") == 0;
}

// The whole number at index; what the value is gets spelled out only when it is not one, since
// the largest ridings file holds some quarter of a million of them.
template <typename Describe>
int readNumber(const ScenarioFile& file, int index, Describe describe) {
	const std::string& line = file.text(index, "a number");
	try {
		return strToInt(line);
	} catch (const FileError&) {
		file.fail(index, describe() + " '" + quotedLine(line) + "' is not a whole number");
	}
}

// The first fault noted in a table (or in one item of it): a table whose faulty items are left out
// is reported once, after the walk, with how many went.
struct FirstFault {
	int at = -1;
	std::string why;
	int items = 0;
	void note(int index, const std::string& reason) {
		if (why.empty()) {
			at = index;
			why = reason;
		}
	}
	void report(const ScenarioFile& file) const {
		if (items == 0) return;
		file.report(at, why + "; it is left out" +
		                    (items > 1 ? " (and " + std::to_string(items - 1) + " more faulty items)" : ""));
	}
};
} // namespace

void NewGameInitializer::readRegionalCenters() {
	setup.regionalCenters.reset();
	if (!setup.regionalism) return;
	ScenarioFile centres(scenarioPath("regional_centers.kvx"));
	LineList& lines = centres.lines();
	// A centre is a platform position; one outside the scale is reported once and held within it.
	int outsideAt = -1;
	for (int i = 0; i < centres.size(); ++i) {
		const int centre = centres.integer(i, "a regional issue centre");
		if (centre >= 1 && centre <= 5) continue;
		if (outsideAt < 0) outsideAt = i;
		lines[static_cast<size_t>(i)] = std::to_string(std::clamp(centre, 1, 5));
	}
	if (outsideAt >= 0)
		centres.report(outsideAt, "a regional issue centre is outside 1..5; it is held within the scale");
	const size_t wanted = static_cast<size_t>(setup.numRegions) * Game::kNumIssues;
	if (lines.size() < wanted) {
		// A short table would leave the last regions reading past it; the centre of the scale stands in.
		centres.report(centres.size(), "there are " + std::to_string(lines.size()) + " regional issue centres, not " +
		                                   std::to_string(wanted) + "; the missing ones are 3");
		lines.resize(wanted, "3");
	}
	setup.regionalCenters = std::make_unique<LineList>(std::move(lines));
}

// One walk over the ridings file: every region's riding count and population checked against the
// scenario's limits, and a party missing from a riding given an entry of its own in which it runs
// no candidate, rather than borrowing another party's lines.
void NewGameInitializer::checkRidingsData() {
	const ScenarioFile& file = *ridings;
	const int numParties = static_cast<int>(partyNames.size());
	struct RegionTotals {
		int heading = 0;
		int ridings = 0;
		long long population = 0;
		bool taken = false;
	};
	std::unordered_map<std::string, RegionTotals> regions;
	// Where a riding lacks parties: the index of its "@end riding" and the parties it lacks.
	std::vector<std::pair<int, std::vector<int>>> missingAt;
	int missingEntries = 0;
	int firstMissingAt = -1;
	std::string firstMissing;
	std::vector<char> listed(static_cast<size_t>(numParties));
	const PartyNameLookup partyIndex(partyNames);

	int at = 0;
	while (file.text(at, "\"@end file\"") != "@end file") {
		const std::string& heading = file.lines()[at];
		if (heading.size() < 2 || heading[0] != '@')
			file.fail(at, "a region heading (\"@\" and the region's name) was expected, not '" +
			                  quotedLine(heading) + "'");
		RegionTotals totals{at};
		++at;
		while (file.text(at, "\"@end province\"") != kEndProvince) {
			const std::string& riding = file.lines()[at];
			if (opensWithEnd(riding)) file.fail(at, "the region " + heading.substr(1) + " is not closed by \"@end province\"");
			const int population = readNumber(file, at + 1, [&] { return "the population of " + riding; });
			if (!figureRanges::kRidingPopulation.holds(population)) file.fail(at + 1, "the population of " + riding + " is below 0");
			at += 2;
			std::fill(listed.begin(), listed.end(), 0);
			while (file.text(at, "\"@end riding\"") != kEndRiding) {
				const std::string& party = file.lines()[at];
				if (opensWithEnd(party)) file.fail(at, "the riding " + riding + " is not closed by \"@end riding\"");
				for (int i = 1; i < kRidingEntryLines; ++i)
					if (at + i >= file.size() || opensWithEnd(file.lines()[at + i]))
						file.fail(at + i, "the entry of " + party + " in " + riding + " is cut short");
				const int percent = readNumber(file, at + 1, [&] { return "the percentage of " + party + " in " + riding; });
				if (percent < -1 || percent > 100)
					file.fail(at + 1, "the percentage " + std::to_string(percent) + " of " + party + " in " + riding +
					                      " is outside -1..100");
				const int strength =
				    readNumber(file, at + 3, [&] { return "the candidate strength of " + party + " in " + riding; });
				if (!figureRanges::kCandidateStrength.holds(strength))
					file.fail(at + 3, figureRanges::kCandidateStrength.outside(strength) + " (" + party + " in " +
					                      riding + ")");
				// Matched without regard to case, as the Game and the electorate match them.
				const int index = partyIndex.find(party);
				if (index >= 0) listed[index] = 1;
				at += kRidingEntryLines;
			}
			for (int p = 0; p < numParties; ++p) {
				if (listed[p]) continue;
				if (missingEntries++ == 0) {
					firstMissingAt = at;
					firstMissing = partyNames[p] + " has no entry in the riding " + riding;
				}
				if (missingAt.empty() || missingAt.back().first != at) missingAt.push_back({at, {}});
				missingAt.back().second.push_back(p);
			}
			++at;
			++totals.ridings;
			totals.population += population;
		}
		++at;
		// The parties' own polls are made for every riding of the file: a region's ridings given twice
		// would stand in those polls but not in the country, and the game's own save would be refused.
		if (!regions.try_emplace(heading.substr(1), totals).second)
			file.fail(totals.heading, "the ridings of the region " + heading.substr(1) + " are given a second time");
	}
	const int endFile = at;
	if (missingEntries > 0)
		file.report(firstMissingAt, "no party listed in a riding: " + firstMissing +
		                                (missingEntries > 1 ? " (and " + std::to_string(missingEntries - 1) + " more)" : "") +
		                                "; it runs no candidate there");

	for (int j = 0; j < setup.numRegions; ++j) {
		const std::string& name = regionVariables.text(j * State::kBlockLines, "the name of region " + std::to_string(j));
		auto found = regions.find(name);
		// No line of the ridings file is the region's: the line that names the region is.
		if (found == regions.end())
			regionVariables.fail(j * State::kBlockLines, "the region " + name + " has no ridings (" + file.path() +
			                                                 " has no line \"@" + name + "\")");
		RegionTotals& totals = found->second;
		// Two regions of one name would both take the ridings listed under it.
		if (totals.taken)
			regionVariables.fail(j * State::kBlockLines, "the name " + name + " is given to a region before this one");
		totals.taken = true;
		if (totals.ridings > Game::kMaxRidingsPerRegion)
			file.fail(totals.heading, "the region " + name + " has " + std::to_string(totals.ridings) +
			                              " ridings; at most " + std::to_string(Game::kMaxRidingsPerRegion) + " fit");
		if (totals.ridings == 0) file.fail(totals.heading, "the region " + name + " has no ridings");
		if (totals.population <= 0) file.fail(totals.heading, "the region " + name + " has no population");
	}
	// Likewise ridings of a region the scenario does not have (its trends give fewer regions than the
	// ridings file lists).
	const RegionTotals* stray = nullptr;
	std::string strayName;
	for (const auto& [name, totals] : regions)
		if (!totals.taken && (!stray || totals.heading < stray->heading)) {
			stray = &totals;
			strayName = name;
		}
	if (stray)
		file.fail(stray->heading, "the region " + strayName + " is not one of the scenario's " +
		                              std::to_string(setup.numRegions) + " regions");

	// The file's lines are taken over rather than copied; only a riding that lacks parties makes
	// the lines after it move.
	LineList& lines = ridings->lines();
	lines.resize(static_cast<size_t>(endFile) + 1);
	if (missingAt.empty()) {
		setup.ridingsData = std::move(lines);
		return;
	}
	LineList kept;
	kept.reserve(lines.size() + static_cast<size_t>(missingEntries) * kRidingEntryLines);
	size_t from = 0;
	for (const auto& [endRiding, parties] : missingAt) {
		std::move(lines.begin() + static_cast<long>(from), lines.begin() + endRiding, std::back_inserter(kept));
		for (int p : parties) kept.insert(kept.end(), {partyNames[p], "-1", "none", "0", "0"});
		from = static_cast<size_t>(endRiding);
	}
	std::move(lines.begin() + static_cast<long>(from), lines.end(), std::back_inserter(kept));
	setup.ridingsData = std::move(kept);
}

// The trends file with exactly the game's parties, each with its own column, in player order,
// whatever order the file lists them in.
void NewGameInitializer::arrangeTrendsInPlayerOrder() {
	const ScenarioFile& file = electorateTrends;
	const int n = numTrendParties;
	std::vector<int> column(partyNames.size());
	for (size_t p = 0; p < partyNames.size(); ++p) {
		int t = 0;
		while (t < n && file.lines()[1 + t] != partyNames[p]) ++t;
		if (t == n) file.fail(0, "the party " + partyNames[p] + " is not listed");
		column[p] = t;
	}
	LineList arranged;
	arranged.push_back(std::to_string(partyNames.size()));
	arranged.insert(arranged.end(), partyNames.begin(), partyNames.end());
	arranged.push_back(file.text(n + 1, "the number of regions"));
	arranged.push_back(file.text(n + 2, "the line after the number of regions"));
	const int blockLines = 2 * n + 3;
	for (int j = 0; j < setup.numRegions; ++j) {
		const int first = n + 3 + j * blockLines;
		// The electorate multiplies them into shares in tenths, and every share is 0 or more: a
		// percentage below 0 would take voters from the party that should gain them, and undecided
		// and non-party voters past the whole region would leave the parties less than nothing.
		for (int i = 0; i < blockLines - 1; ++i) {
			const FigureRange& range = i < 2 * n && i % 2 == 0 ? kTrendOffset : kTrendPercentage;
			const int value = file.integer(first + i, "a trend figure of region " + std::to_string(j));
			if (!range.holds(value)) file.fail(first + i, range.outside(value));
		}
		const int undecided = file.integer(first + 2 * n, "the undecided percentage");
		const int nonParty = file.integer(first + 2 * n + 1, "the non-party percentage");
		if (undecided + nonParty > 100)
			file.fail(first + 2 * n + 1, "the undecided and non-party percentages " + std::to_string(undecided) + " and " +
			                                 std::to_string(nonParty) + " add up to more than 100");
		if (file.text(first + blockLines - 1, "the \"@\" closing region " + std::to_string(j)) != "@")
			file.fail(first + blockLines - 1, "the block of region " + std::to_string(j) + " does not end with \"@\"");
		for (int t : column) {
			arranged.push_back(file.lines()[first + 2 * t]);
			arranged.push_back(file.lines()[first + 2 * t + 1]);
		}
		arranged.push_back(file.lines()[first + 2 * n]);
		arranged.push_back(file.lines()[first + 2 * n + 1]);
		arranged.push_back("@");
	}
	setup.electorateTrendsLines = std::move(arranged);
}

void NewGameInitializer::checkRegionVariables() const {
	if (static_cast<long long>(regionVariables.size()) < static_cast<long long>(setup.numRegions) * State::kBlockLines)
		regionVariables.fail(regionVariables.size(), "there are fewer than " + std::to_string(setup.numRegions) +
		                                                 " region blocks of " + std::to_string(State::kBlockLines) +
		                                                 " lines");
	// The lines each region reads as numbers, checked here so that a fault names its line, each held
	// to the range a save of the game is loaded with. The seats' line is replaced by the ridings.
	using namespace figureRanges;
	static const struct {
		int line;
		const FigureRange* range;
	} kNumberLines[] = {{18, nullptr},          {19, nullptr},         {20, &kRegionValue}, {23, &kMapCoordinate},
	                    {24, &kMapCoordinate}, {25, &kRegionValue}, {26, &kRegionValue}, {28, &kRegionValue}};
	const auto inRange = [this](int at, const FigureRange& range, const std::string& what) {
		const int value = regionVariables.integer(at, what);
		if (!range.holds(value)) regionVariables.fail(at, range.outside(value, what));
	};
	for (int j = 0; j < setup.numRegions; ++j) {
		const int first = j * State::kBlockLines;
		const std::string what = "a number of region " + std::to_string(j);
		namedPath("", regionVariables.lines()[first + 1], regionVariables, first + 1);
		for (int line = 8; line < 18; ++line)
			if (regionVariables.lines()[first + line] != "none") inRange(first + line, kMapCoordinate, "a map point");
		for (const auto& number : kNumberLines)
			if (number.range)
				inRange(first + number.line, *number.range, what);
			else
				regionVariables.integer(first + number.line, what);
	}
	// The weights are added up into one int, the country's total that every national figure and
	// every ad's reach is weighed by: a negative weight or a total past an int would wrap them.
	int64_t total = 0;
	for (int j = 0; j < setup.numRegions; ++j) {
		const int at = j * State::kBlockLines + kWeightLine;
		const int weight = regionVariables.integer(at, "the weight of region " + std::to_string(j));
		const std::string& name = regionVariables.lines()[static_cast<size_t>(j * State::kBlockLines)];
		if (weight < 0)
			regionVariables.fail(at, "the weight " + std::to_string(weight) + " of " + name + " is below 0");
		total += weight;
		if (total > INT_MAX)
			regionVariables.fail(at, "the weights of the regions up to " + name + " add up to " +
			                             std::to_string(total) + ", more than " + std::to_string(INT_MAX));
	}
}

void NewGameInitializer::readRidingsData() {
	checkRegionVariables();
	if (!ridings) ridings.emplace(scenarioPath("ridings/ridings_data.kvx"));
	checkRidingsData();
}

void NewGameInitializer::setGameOptions(int economy, int spies, int fogOfWar, int dynamism, int omniscient) {
	setup.economy = economy;
	setup.spies = spies;
	setup.fogOfWar = fogOfWar;
	setup.dynamism = dynamism;
	setup.omniscient = omniscient;
}

void NewGameInitializer::readIssuePositionFundraising() {
	auto table = loadOptional("issue_position_fundraising.kvx");
	setup.hasIssuePositionFundraising = table ? 1 : 0;
	setup.issuePositionFundraising.reset();
	if (!table) return;
	// Fundraising reads the table by issue and position; a table of another length plays as none.
	// The Game reports it when it takes the lines.
	if (table->size() != Game::kFundraisingTableLines) setup.hasIssuePositionFundraising = 0;
	// Fundraising sums 18 of its values; one that is not a number, or so large that the sum would
	// overflow, leaves the game without the table, as a table of the wrong length does.
	const int kLargestValue = figureRanges::kFundraisingTableValue.highest;
	for (int i = 0; i < table->size() && setup.hasIssuePositionFundraising; ++i) {
		const std::string& line = table->lines()[static_cast<size_t>(i)];
		if (!isWholeNumber(line) || !figureRanges::kFundraisingTableValue.holds(strToInt(line))) {
			table->report(i, joinText({"'", quotedLine(line), "' is not a whole number within +-",
			                           std::to_string(kLargestValue), "; the game plays without the table"}));
			setup.hasIssuePositionFundraising = 0;
		}
	}
	setup.issuePositionFundraising = std::make_unique<LineList>(std::move(table->lines()));
}

void NewGameInitializer::readCountry() {
	setup.countryName = "United States";
	setup.capitalName = "Washington, DC";
	setup.flagName = "Old Glory";
	auto country = loadOptional("country.kvx");
	if (!country) return;
	setup.countryName = country->text(0, "the country's name");
	setup.capitalName = country->text(1, "the capital's name");
	setup.flagName = country->text(2, "the flag's name");
	// The windows draw the country's flag from this picture of the scenario.
	namedPath("", setup.flagName, *country, 2);
}

// The regions take their blocks from the front, one after another: a block that is missing, or a
// party without its flag, would leave every later region reading another's parties or none.
void NewGameInitializer::readRegionsCandidatesRunning() {
	ScenarioFile file(scenarioPath("regions_candidates_running.kvx"));
	int at = 0;
	for (int j = 0; j < setup.numRegions; ++j) {
		const std::string& region =
		    regionVariables.text(j * State::kBlockLines, "the name of region " + std::to_string(j));
		if (at >= file.size()) file.fail(at, "there is no block for the region " + region);
		while (at < file.size() && file.lines()[at] != "@") {
			if (at + 1 >= file.size() || file.lines()[at + 1] == "@")
				file.fail(at + 1, "the party " + file.lines()[at] +
				                      " has no flag in the block of the region " + region);
			at += 2;
		}
		if (at >= file.size()) file.fail(at, "the block of the region " + region + " is not closed by \"@\"");
		++at;
	}
	setup.regionsCandidatesRunning = std::move(file.lines());
}

// Groups of regions sharing media; a malformed group is reported once and left out, so that every
// lookup finds a whole group of real regions.
void NewGameInitializer::readMediaLinkedRegions() {
	setup.mediaLinkedRegions.clear();
	auto file = loadOptional("media_linked_regions.kvx");
	if (!file) return;
	LineList regionNames;
	for (int j = 0; j < setup.numRegions; ++j) regionNames.push_back(regionVariables.lines()[j * State::kBlockLines]);
	FirstFault fault;
	scenarioTables::walkMediaGroups(
	    file->lines(), regionNames,
	    [this](const LineList& group) {
		    setup.mediaLinkedRegions.insert(setup.mediaLinkedRegions.end(), group.begin(), group.end());
	    },
	    [&fault](int at, const std::string& why) { fault.note(at, why); });
	if (!fault.why.empty()) file->report(fault.at, fault.why + "; that part is left out");
}

void NewGameInitializer::readPreferenceWeights() {
	setup.preferenceWeights = {"300", "40", "5", "10", "25", "5"};
	auto weights = loadOptional("preference_weights.kvx");
	if (!weights) return;
	// Vote transfers read the six weights as numbers; a file that does not hold them plays with the
	// built-in weights rather than failing on election day.
	if (const int i = scenarioTables::firstFaultyPreferenceWeight(weights->lines()); i >= 0) {
		weights->report(i, i < weights->size()
		                       ? joinText({"'", quotedLine(weights->lines()[static_cast<size_t>(i)]),
		                                   "' is not a whole number; the built-in weights are used"})
		                       : std::string("there are fewer than 6 weights; the built-in weights are used"));
		return;
	}
	setup.preferenceWeights = std::move(weights->lines());
}


namespace {
// Keeps the file's lines [first, last) of a table the game reads again while it plays, with their
// numbers in the file, so that a fault met then names the line as written.
void keepLines(const ScenarioFile& file, int first, int last, LineList& kept, LinesSource& source) {
	kept.insert(kept.end(), file.lines().begin() + first, file.lines().begin() + last);
	for (int line = first; line < last; ++line)
		source.lineNumbers.push_back(file.fileLine(line));
}
} // namespace

// Every event the daily step will walk, checked whole: an event that breaks the format is reported
// and left out, so the step never reads a keyword's value past its event or a date that is none.
void NewGameInitializer::readEvents() {
	setup.events.reset();
	setup.eventsSource = LinesSource{"events.kvx", {}};
	auto file = loadOptional("events.kvx");
	setup.hasEvents = file ? 1 : 0;
	if (!file) return;
	LineList kept;
	LinesSource source{file->path(), {}};
	FirstFault fault;
	LineList topics(Game::kAttributeNames.begin(), Game::kAttributeNames.end());
	topics.insert(topics.end(), setup.issues.begin(), setup.issues.end());
	scenarioTables::walkEvents(
	    file->lines(), topics, [&](int first, int last) { keepLines(*file, first, last, kept, source); },
	    [&fault](int at, const std::string& why) {
		    fault.note(at, why);
		    ++fault.items;
	    });
	fault.report(*file);
	setup.events = std::make_unique<LineList>(std::move(kept));
	setup.eventsSource = std::move(source);
}

// Every ad type the campaign can make: a type without its name, or with a value that is not a
// number, is reported and left out; a value a type does not give still comes from the next type.
void NewGameInitializer::readAdTypes() {
	setup.adTypes.reset();
	setup.adTypesSource = LinesSource{"ad_types.kvx", {}};
	auto file = loadOptional("ad_types.kvx");
	if (!file) return;
	LineList kept;
	LinesSource source{file->path(), {}};
	FirstFault fault;
	const int types = scenarioTables::walkAdTypes(
	    file->lines(), [&](int first, int last) { keepLines(*file, first, last, kept, source); },
	    [&fault](int at, const std::string& why) {
		    fault.note(at, why);
		    ++fault.items;
	    });
	fault.report(*file);
	// A table left without types would offer nothing; the built-in type serves instead.
	if (types > 0 || fault.items == 0) {
		setup.adTypes = std::make_unique<LineList>(std::move(kept));
		setup.adTypesSource = std::move(source);
	}
}

void NewGameInitializer::readEndorsers() {
	setup.endorsers.reset();
	setup.endorsersFileLines.clear();
	auto file = loadOptional("endorsers.kvx");
	if (!file) return;
	for (int i = 0; i < file->size(); ++i) setup.endorsersFileLines.push_back(file->fileLine(i));
	setup.endorsersFile = file->path();
	setup.endorsers = std::make_unique<LineList>(std::move(file->lines()));
}

void NewGameInitializer::readPrimarySecondaryConversion() {
	setup.primarySecondaryConversion.reset();
	auto file = loadOptional("primary_secondary_conversion.kvx");
	if (!file) return;
	// A table is usable only for the very parties it lists, in its order; any other game plays
	// without it rather than converting with another party's shares.
	try {
		PrimarySecondaryConverter converter(file->lines());
		if (!converter.listsParties(partyNames)) {
			file->report(-1, "the table's parties are not the parties of this game in their order; the game "
			                 "plays without it");
			return;
		}
	} catch (const FileError& e) {
		file->report(e.line(), e.reason() + "; the game plays without it");
		return;
	}
	setup.primarySecondaryConversion = std::make_unique<LineList>(std::move(file->lines()));
}

void NewGameInitializer::createGame() {
	arrangeTrendsInPlayerOrder();
	if (setup.ridingsData.empty()) readRidingsData();
	checkRegionVariables();
	setup.regionVariablesLines = regionVariables.lines();
	try {
		game = std::make_unique<Game>(std::move(setup));
	} catch (const FileError& e) {
		throw e.withFile("scenarios/" + choices.folder);
	}
	setup = GameSetup{};
}

void NewGameInitializer::freeTemporaryLists() {
	ridings.reset();
	partyRelations.reset();
	regionVariables = ScenarioFile{};
	electorateTrends = ScenarioFile{};
}
