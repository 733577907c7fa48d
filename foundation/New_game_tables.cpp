// The new-game builder's last steps: the region, riding and other tables, checked and brought into
// the shape the Country and the Game read, and the Game made from everything read.

#include "foundation/New_game.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/State.h"
#include "platform/core/File_error.h"

#include <unordered_map>

namespace {
const int kRidingEntryLines = 5;

// The whole number at index; what the value is gets spelled out only when it is not one, since
// the largest ridings file holds some quarter of a million of them.
template <typename Describe>
int readNumber(const ScenarioFile& file, int index, Describe describe) {
	const std::string& line = file.text(index, "a number");
	try {
		return strToInt(line);
	} catch (const FileError&) {
		file.fail(index, describe() + " '" + line + "' is not a whole number");
	}
}
} // namespace

void NewGameInitializer::readRegionalCenters() {
	setup.regionalCenters.reset();
	if (!setup.regionalism) return;
	ScenarioFile centres(scenarioPath("regional_centers.kvx"));
	LineList& lines = centres.lines();
	for (int i = 0; i < centres.size(); ++i) centres.integer(i, "a regional issue centre");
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
	};
	std::unordered_map<std::string, RegionTotals> regions;
	LineList kept;
	kept.reserve(file.lines().size());
	int missingEntries = 0;
	int firstMissingAt = -1;
	std::string firstMissing;
	std::vector<char> listed(static_cast<size_t>(numParties));
	std::unordered_map<std::string, int> partyIndex;
	for (int p = 0; p < numParties; ++p) partyIndex.try_emplace(partyNames[p], p);

	int at = 0;
	while (file.text(at, "\"@end file\"") != "@end file") {
		const std::string& heading = file.lines()[at];
		if (heading.size() < 2 || heading[0] != '@')
			file.fail(at, "a region heading (\"@\" and the region's name) was expected, not '" + heading + "'");
		RegionTotals totals{at};
		kept.push_back(heading);
		++at;
		while (file.text(at, "\"@end province\"") != "@end province") {
			const std::string& riding = file.lines()[at];
			if (riding.rfind("@end", 0) == 0) file.fail(at, "the region " + heading.substr(1) + " is not closed by \"@end province\"");
			const int population = readNumber(file, at + 1, [&] { return "the population of " + riding; });
			if (population < 0) file.fail(at + 1, "the population of " + riding + " is below 0");
			kept.push_back(riding);
			kept.push_back(file.lines()[at + 1]);
			at += 2;
			std::fill(listed.begin(), listed.end(), 0);
			while (file.text(at, "\"@end riding\"") != "@end riding") {
				const std::string& party = file.lines()[at];
				if (party.rfind("@end", 0) == 0) file.fail(at, "the riding " + riding + " is not closed by \"@end riding\"");
				for (int i = 1; i < kRidingEntryLines; ++i)
					if (at + i >= file.size() || file.lines()[at + i].rfind("@end", 0) == 0)
						file.fail(at + i, "the entry of " + party + " in " + riding + " is cut short");
				const int percent = readNumber(file, at + 1, [&] { return "the percentage of " + party + " in " + riding; });
				if (percent < -1 || percent > 100)
					file.fail(at + 1, "the percentage " + std::to_string(percent) + " of " + party + " in " + riding +
					                      " is outside -1..100");
				readNumber(file, at + 3, [&] { return "the candidate strength of " + party + " in " + riding; });
				// Matched without regard to case, as the Game and the electorate match them.
				auto exact = partyIndex.find(party);
				const int index = exact != partyIndex.end() ? exact->second : indexOfIgnoringCase(partyNames, party);
				if (index >= 0) listed[index] = 1;
				kept.insert(kept.end(), file.lines().begin() + at, file.lines().begin() + at + kRidingEntryLines);
				at += kRidingEntryLines;
			}
			for (int p = 0; p < numParties; ++p) {
				if (listed[p]) continue;
				if (missingEntries++ == 0) {
					firstMissingAt = at;
					firstMissing = partyNames[p] + " has no entry in the riding " + riding;
				}
				kept.insert(kept.end(), {partyNames[p], "-1", "none", "0", "0"});
			}
			kept.push_back("@end riding");
			++at;
			++totals.ridings;
			totals.population += population;
		}
		kept.push_back("@end province");
		++at;
		regions.try_emplace(heading.substr(1), totals);
	}
	kept.push_back("@end file");
	if (missingEntries > 0)
		file.report(firstMissingAt, "no party listed in a riding: " + firstMissing +
		                                (missingEntries > 1 ? " (and " + std::to_string(missingEntries - 1) + " more)" : "") +
		                                "; it runs no candidate there");

	for (int j = 0; j < setup.numRegions; ++j) {
		const std::string& name = regionVariables.text(j * State::kBlockLines, "the name of region " + std::to_string(j));
		auto found = regions.find(name);
		if (found == regions.end()) file.fail(-1, "the region " + name + " has no ridings (no line \"@" + name + "\")");
		const RegionTotals& totals = found->second;
		if (totals.ridings > Game::kMaxRidingsPerRegion)
			file.fail(totals.heading, "the region " + name + " has " + std::to_string(totals.ridings) +
			                              " ridings; at most " + std::to_string(Game::kMaxRidingsPerRegion) + " fit");
		if (totals.ridings == 0) file.fail(totals.heading, "the region " + name + " has no ridings");
		if (totals.population <= 0) file.fail(totals.heading, "the region " + name + " has no population");
	}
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
		// Offsets and percentages alike: the electorate multiplies them into shares in tenths.
		for (int i = 0; i < blockLines - 1; ++i) {
			const int value = file.integer(first + i, "a trend figure of region " + std::to_string(j));
			if (value < -100 || value > 100) file.fail(first + i, "the trend figure " + std::to_string(value) + " is outside -100..100");
		}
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
	// The lines each region reads as numbers, checked here so that a fault names its line.
	static const int kNumberLines[] = {18, 19, 20, 23, 24, 25, 26, 28};
	for (int j = 0; j < setup.numRegions; ++j) {
		const int first = j * State::kBlockLines;
		for (int line = 8; line < 18; ++line)
			if (regionVariables.lines()[first + line] != "none") regionVariables.integer(first + line, "a map point");
		for (int line : kNumberLines) regionVariables.integer(first + line, "a number of region " + std::to_string(j));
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
}

void NewGameInitializer::readRegionsCandidatesRunning() {
	setup.regionsCandidatesRunning = ScenarioFile(scenarioPath("regions_candidates_running.kvx")).lines();
}

// Groups of regions sharing media; a malformed group is reported once and left out, so that every
// lookup finds a whole group of real regions.
void NewGameInitializer::readMediaLinkedRegions() {
	setup.mediaLinkedRegions.clear();
	auto file = loadOptional("media_linked_regions.kvx");
	if (!file) return;
	LineList regionNames;
	for (int j = 0; j < setup.numRegions; ++j) regionNames.push_back(regionVariables.lines()[j * State::kBlockLines]);
	int faultAt = -1;
	std::string fault;
	auto note = [&](int index, const std::string& why) {
		if (faultAt < 0 && fault.empty()) {
			faultAt = index;
			fault = why;
		}
	};
	const LineList& lines = file->lines();
	int at = 0;
	while (at < file->size()) {
		if (lines[at] != "@group") {
			note(at, "'" + lines[at] + "' stands outside a group");
			++at;
			continue;
		}
		int end = at + 2;
		while (end < file->size() && lines[end] != "@end group" && lines[end] != "@group") ++end;
		if (end >= file->size() || lines[end] != "@end group" || end == at + 1) {
			note(at, "a group is not closed by \"@end group\"");
			at = end;
			continue;
		}
		LineList group = {"@group", lines[at + 1]};
		for (int i = at + 2; i < end; ++i) {
			if (indexOfIgnoringCase(regionNames, lines[i]) >= 0)
				group.push_back(lines[i]);
			else
				note(i, "'" + lines[i] + "' is not a region of the scenario");
		}
		group.push_back("@end group");
		setup.mediaLinkedRegions.insert(setup.mediaLinkedRegions.end(), group.begin(), group.end());
		at = end + 1;
	}
	if (!fault.empty()) file->report(faultAt, fault + "; that part is left out");
}

void NewGameInitializer::readPreferenceWeights() {
	if (auto weights = loadOptional("preference_weights.kvx"))
		setup.preferenceWeights = std::move(weights->lines());
	else
		setup.preferenceWeights = {"300", "40", "5", "10", "25", "5"};
}

void NewGameInitializer::readEvents() {
	setup.events = optionalLines("events.kvx");
	setup.hasEvents = setup.events ? 1 : 0;
}

void NewGameInitializer::readAdTypes() {
	setup.adTypes = optionalLines("ad_types.kvx");
}

void NewGameInitializer::readEndorsers() {
	setup.endorsers = optionalLines("endorsers.kvx");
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
	regionVariables = ScenarioFile{};
	electorateTrends = ScenarioFile{};
}
