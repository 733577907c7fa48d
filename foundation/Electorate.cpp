#include "foundation/Electorate.h"

#include "foundation/Literal_forms.h"
#include "foundation/Party_name_lookup.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace riding_record;

namespace {
// A riding value of "-1" marks a party without a candidate there. The riding tables are read whole
// on every poll, so the two characters are checked directly.
bool hasCandidate(const std::string& value) {
	return !(value.size() == 2 && value[0] == '-' && value[1] == '1');
}

// A strength is a number; a party without a candidate may carry any placeholder there.
int parseStrength(const std::string& strength, const std::string& value) {
	try {
		return strToInt(strength);
	} catch (const FileError&) {
		if (!hasCandidate(value)) return 0;
		throw;
	}
}

void appendEntry(const LineList& source, int first, LineList& names, LineList& values, LineList& candidates,
                 std::vector<int32_t>& strengths, LineList& spares) {
	names.push_back(source[first]);
	values.push_back(source[first + 1]);
	candidates.push_back(source[first + 2]);
	strengths.push_back(parseStrength(source[first + 3], source[first + 1]));
	spares.push_back(source[first + 4]);
}

// Where each party's entry starts among a riding's lines [first, end): for every party the first line
// equal to its name without regard to case, or -1, as indexOfIgnoringCase finds it party by party.
// Found in one pass over the lines, each compared only with the names of its own length: a riding of
// the largest scenario has some eighty lines and sixteen parties to look for.
class PartyEntryFinder {
public:
	explicit PartyEntryFinder(const std::vector<const std::string*>& partyNames) : names(partyNames) {
		for (size_t p = 0; p < names.size(); ++p)
			ofLength[std::min(names[p]->size(), kLongest)] |= 1u << p;
	}

	void find(const LineList& lines, int first, int end, std::vector<int>& found) const {
		found.assign(names.size(), -1);
		std::uint32_t missing = names.empty() ? 0 : (std::uint32_t{1} << names.size()) - 1;
		for (int i = first; i < end && missing != 0; ++i) {
			const std::string& line = lines[static_cast<size_t>(i)];
			for (std::uint32_t candidates = ofLength[std::min(line.size(), kLongest)] & missing; candidates != 0;
			     candidates &= candidates - 1) {
				const int p = std::countr_zero(candidates);
				const std::string& name = *names[static_cast<size_t>(p)];
				if (PartyNameLookup::firstLettersDiffer(line, name) || !equalsIgnoringCase(line, name)) continue;
				found[static_cast<size_t>(p)] = i;
				missing &= ~(std::uint32_t{1} << p);
			}
		}
	}

private:
	static constexpr size_t kLongest = 64;
	const std::vector<const std::string*>& names;
	std::array<std::uint32_t, kLongest + 1> ofLength{};
};

} // namespace

RidingsDataIndex indexRidingsData(const LineList& ridingsData) {
	RidingsDataIndex index;
	// Every riding ends with the same line: only its first place is kept, so it is hashed once.
	constexpr std::string_view kEndRiding = "@end riding";
	bool endRidingKept = false;
	for (int i = 0; i < static_cast<int>(ridingsData.size()); ++i) {
		const std::string& line = ridingsData[i];
		if (line.empty() || line[0] != '@') continue;
		if (line == kEndRiding) {
			if (endRidingKept) continue;
			endRidingKept = true;
		}
		index.try_emplace(line, i);
	}
	return index;
}

Electorate::Electorate(int regionIndex, const LeaderList& leaders, bool setUp, int regionWeight,
                       LineList trendBlock, const LineList& trendPartyNames, const int32_t* profileLevels,
                       bool dynamismOn, const LineList& allDefaultCandidates, const std::string& regionName,
                       bool withRegionalCenters, const LineList* regionalCenterLines,
                       LineList& regionsCandidatesRunning, const LineList& ridingsData,
                       bool useRegionalOffsets, const RidingsDataIndex* ridingsIndex) {
	// This region's pairs (party name, flag) up to its "@"; later regions read on from there.
	size_t line = 0;
	while (line < regionsCandidatesRunning.size() && regionsCandidatesRunning[line] != "@") {
		if (line + 1 >= regionsCandidatesRunning.size()) {
			++line;
			break;
		}
		if (regionsCandidatesRunning[line + 1] != "0")
			listedParties.push_back(regionsCandidatesRunning[line]);
		line += 2;
	}
	if (line < regionsCandidatesRunning.size()) ++line;
	regionsCandidatesRunning.erase(regionsCandidatesRunning.begin(), regionsCandidatesRunning.begin() + line);

	dynamism = dynamismOn ? 1 : 0;
	weight = regionWeight;
	hasRegionalCenters = withRegionalCenters ? 1 : 0;
	if (withRegionalCenters && regionalCenterLines) regionalCenters = *regionalCenterLines;
	reservedIntegers.fill(1);
	if (!setUp) return;

	initializeRidingData(leaders, regionName, ridingsData, ridingsIndex);
	records.assign(static_cast<size_t>(numRidings), RidingRecord{});
	setupInitialPartyPercentages(leaders, trendBlock, trendPartyNames, profileLevels, allDefaultCandidates,
	                             useRegionalOffsets);
	applyRegionalBonuses(leaders, regionName);
	makePercentagesSumTo100();
	computeRegionalAverages();
	topicMomentum.fill(0);
	momentumScore.fill(0);
	momentumLeader = -1;
	secondMarker = -1;
	(void)regionIndex;
}

void Electorate::initializeRidingData(const LeaderList& leaders, const std::string& regionName,
                                      const LineList& ridingsData, const RidingsDataIndex* ridingsIndex) {
	const std::string key = "@" + regionName;
	int start = -1;
	if (ridingsIndex) {
		auto found = ridingsIndex->find(key);
		if (found != ridingsIndex->end()) start = found->second + 1;
	} else {
		start = findSectionStart(ridingsData, key);
	}
	if (start < 0) {
		showErrorBox("Can't find province", "Error in initializeRidingData");
		return;
	}
	const int size = static_cast<int>(ridingsData.size());
	const int numParties = std::min(static_cast<int>(leaders.size()), kMaxParties);
	// Views compare lengths first: the largest ridings file has some 640,000 lines to pass.
	constexpr std::string_view kEndRiding = "@end riding";
	constexpr std::string_view kEndProvince = "@end province";
	bool reportedTooMany = false;
	std::vector<const std::string*> partyNames;
	for (int p = 0; p < numParties; ++p)
		partyNames.push_back(&leaders[p].partyName);
	const PartyEntryFinder finder(partyNames);
	std::vector<int> entries;
	// Where each riding's lines end, found first so that the lists below are made at their size: a
	// region of the largest scenario has 1,760 entries in each.
	std::vector<int> ridingEnds;
	// Party and candidate names of a closing line's length are many: the "@" is looked at first.
	auto closes = [&](int at) {
		const std::string& text = ridingsData[static_cast<size_t>(at)];
		return !text.empty() && text[0] == '@' &&
		       (std::string_view(text) == kEndRiding || std::string_view(text) == kEndProvince);
	};
	for (int line = start; line < size && std::string_view(ridingsData[line]) != kEndProvince;) {
		int end = line;
		while (end < size && !closes(end))
			++end;
		ridingEnds.push_back(end);
		line = end < size && std::string_view(ridingsData[end]) == kEndRiding ? end + 1 : end;
	}
	const size_t listed = std::min<size_t>(ridingEnds.size(), kMaxRidings);
	ridingNames.reserve(ridingNames.size() + listed);
	ridingPopulations.reserve(ridingPopulations.size() + listed);
	for (LineList* list : {&ridingPartyNames, &ridingValues, &candidateNames, &spareLines})
		list->reserve(list->size() + listed * static_cast<size_t>(numParties));
	candidateStrengths.reserve(candidateStrengths.size() + listed * static_cast<size_t>(numParties));
	// Finding a riding's entries in one pass, measured building the largest country's new game:
	// 491 M instructions against 606 M searched party by party, CPU time 82.7 ms against 100.7 ms
	// (callgrind, the build alone; CPU time: medians of interleaved runs on two pinned processors of a
	// busy machine, so the milliseconds carry its noise), 2026-12.
	const bool literal = literalForms();
	int line = start;
	for (const int end : ridingEnds) {
		if (end - line < 2) {
			// A riding without even a name and a population cannot be read.
			throw FileError("riding without name and population in region " + regionName, "", line);
		}
		if (numRidings >= kMaxRidings) {
			if (!reportedTooMany)
				showErrorBox("more than " + std::to_string(kMaxRidings) + " ridings in " + regionName +
				                 "; the rest are left out",
				             "Error in initializeRidingData");
			reportedTooMany = true;
		} else {
			ridingNames.push_back(ridingsData[line]);
			ridingPopulations.push_back(strToInt(ridingsData[line + 1]));
			if (!literal) finder.find(ridingsData, line + 2, end, entries);
			for (int p = 0; p < numParties; ++p) {
				int found = literal ? indexOfIgnoringCase(ridingsData, leaders[p].partyName, line + 2, end)
				                    : entries[static_cast<size_t>(p)];
				if (found >= 0 && found + 4 < end) {
					appendEntry(ridingsData, found, ridingPartyNames, ridingValues, candidateNames,
					            candidateStrengths, spareLines);
					continue;
				}
				showErrorBox("no party listed in a riding", "error");
				if (line + 6 < end) {
					appendEntry(ridingsData, line + 2, ridingPartyNames, ridingValues, candidateNames,
					            candidateStrengths, spareLines);
				} else {
					// Too short for a stand-in entry: the party runs no candidate here.
					ridingPartyNames.push_back(leaders[p].partyName);
					ridingValues.push_back("-1");
					candidateNames.push_back("none");
					candidateStrengths.push_back(0);
					spareLines.push_back("");
				}
			}
			++numRidings;
		}
		line = end < size && std::string_view(ridingsData[end]) == kEndRiding ? end + 1 : end;
	}
	indexCandidates();
}

void Electorate::indexCandidates() {
	candidateRuns.resize(ridingValues.size());
	for (size_t cell = 0; cell < ridingValues.size(); ++cell)
		candidateRuns[cell] = hasCandidate(ridingValues[cell]) ? 1 : 0;
	const size_t ridings = static_cast<size_t>(numRidings);
	const size_t columns = static_cast<size_t>(numPartyColumns());
	runningColumns.assign((columns + 1) * ridings, 0);
	strengthColumns.assign((columns + 1) * ridings, 0);
	for (size_t riding = 0; riding < ridings; ++riding)
		for (size_t column = 0; column < columns; ++column) {
			const size_t cell = riding * columns + column;
			if (cell >= candidateRuns.size() || !candidateRuns[cell]) continue;
			runningColumns[column * ridings + riding] = 1;
			strengthColumns[column * ridings + riding] =
			    cell < candidateStrengths.size() ? candidateStrengths[cell] : 0;
		}
}

void Electorate::setupInitialPartyPercentages(const LeaderList& leaders, const LineList& trendBlock,
                                              const LineList& trendPartyNames, const int32_t* profileLevels,
                                              const LineList& allDefaultCandidates, bool useRegionalOffsets) {
	const int numTrend = static_cast<int>(trendPartyNames.size());
	const int numParties = numPartyColumns();
	// The last two lines of the block: the undecided share and the fixed share.
	const int undecided = readInt(trendBlock, 2 * numTrend) * 10;
	const int fixed = readInt(trendBlock, 2 * numTrend + 1) * 10;
	for (RidingRecord& record : records) {
		record[kFixed] = fixed;
		record[kUndecided] = dynamism ? undecided : undecided / 2;
	}
	std::vector<int> offsets(numTrend), decidedShares(numTrend), receivers(numTrend, -1);
	for (int t = 0; t < numTrend; ++t) {
		offsets[t] = readInt(trendBlock, 2 * t);
		decidedShares[t] = readInt(trendBlock, 2 * t + 1) * 10;
		// The party that takes trend position t's share where it runs, found once for every riding.
		for (int p = 0; p < static_cast<int>(leaders.size()) && p < kMaxParties; ++p)
			if (leaders[p].partyName == trendPartyNames[t]) {
				receivers[t] = p;
				break;
			}
	}
	const std::string noValue = "-1";
	for (int riding = 0; riding < numRidings; ++riding) {
		for (int t = 0; t < numTrend; ++t) {
			// The trend file lists its parties in player order, so position t is also the column
			// of the riding's value.
			const bool hasValue = t < numParties;
			const std::string& value = hasValue ? ridingValues[riding * numParties + t] : noValue;
			const int receiver = hasCandidate(value) ? receivers[t] : -1;
			int m = strToInt(value);
			if (m != -1 && useRegionalOffsets) {
				m += offsets[t];
				if (m < 0) m = 0;
			}
			m *= 10;
			if (receiver >= 0) {
				RidingRecord& record = records[riding];
				const int64_t d = decidedShares[t];
				const int gainDecided = static_cast<int>(m * d / 1000);
				const int gainLeaning = static_cast<int>(m * (1000 - d) / 1000);
				if (gainDecided < 0 || gainLeaning < 0)
					showErrorBox("negative percentage in Electorate::setupInitialPartyPercentages",
					             "error title");
				record[decided(receiver)] += gainDecided;
				record[leaning(receiver)] += gainLeaning;
			} else {
				dealTrendShare(t, m, riding, leaders, profileLevels, allDefaultCandidates);
			}
		}
	}
}

void Electorate::dealTrendShare(int trendPosition, int units, int riding, const LeaderList& leaders,
                                const int32_t* profileLevels, const LineList& allDefaultCandidates) {
	if (units <= 0) return;
	const int numParties = std::min(static_cast<int>(leaders.size()), kMaxParties);
	const int blockStart = trendPosition * 23;
	const bool blockPresent = blockStart + 22 < static_cast<int>(allDefaultCandidates.size()) &&
	                          allDefaultCandidates[blockStart] != "0";
	std::array<int, kMaxParties> weights{};
	int total = 50;
	for (int i = 0; i < numParties; ++i) {
		if (i == trendPosition || !blockPresent) continue;
		if (!isPartyRunningInRiding(leaders[i].partyName, riding)) continue;
		const LeaderFigures& leader = leaders[i];
		const int attributes[4] = {leader.leadership, leader.integrity, leader.experience,
		                           leader.firstIssueFamiliarity};
		int sum = 75;
		for (int k = 0; k < 4; ++k)
			sum += (profileLevels[k] + 1) * (attributes[k] - 3);
		sum += 3 * (leader.charisma - 3);
		for (int j = 0; j < LeaderFigures::kNumIssues; ++j)
			sum -= (profileLevels[4 + j] + 1) * std::abs(leader.platform[j] -
			                                             strToInt(allDefaultCandidates[blockStart + 5 + j]));
		weights[i] = 3 * std::max(0, sum);
		total += weights[i];
	}
	RidingRecord& record = records[riding];
	for (int unit = 0; unit < units; ++unit) {
		int r = random(total);
		for (int i = 0; i < numParties; ++i) {
			if (r < weights[i]) {
				record[decided(i)] += 1;
				break;
			}
			r -= weights[i];
		}
	}
	markChanged();
}

void Electorate::applyRegionalBonuses(const LeaderList& leaders, const std::string& regionName) {
	for (int p = 0; p < static_cast<int>(leaders.size()) && p < kMaxParties; ++p) {
		const auto& bonuses = leaders[p].regionalBonuses;
		if (!bonuses) continue;
		int at = indexOfIgnoringCase(*bonuses, regionName);
		if (at < 0) continue;
		if (at + 1 >= static_cast<int>(bonuses->size())) {
			showErrorBox("no bonus after " + regionName + " in the regional bonuses",
			             "error in Electorate::Electorate");
			continue;
		}
		// The bonus is in points and the share in tenths; the candidate file's figure is any int, so
		// the sum is taken wide and held within a share's cell.
		const int64_t bonus = int64_t{strToInt((*bonuses)[at + 1])} * 10;
		for (int riding = 0; riding < numRidings; ++riding) {
			if (!isPartyRunningInRiding(leaders[p].partyName, riding)) continue;
			int32_t& cell = records[riding][decided(p)];
			cell = static_cast<int32_t>(std::clamp<int64_t>(cell + bonus, 0, INT32_MAX));
		}
	}
}

void Electorate::makePercentagesSumTo100() {
	for (RidingRecord& record : records) {
		int64_t sum = 0;
		for (int cell = 0; cell < 2 * kMaxParties; ++cell) {
			if (record[cell] < 0)
				showErrorBox("negative percentage in Electorate::makePercentagesSumTo100",
				             "error in Electorate::makePercentagesSumTo100");
			sum += record[cell];
		}
		const double factor =
		    sum == 0 ? 1.0 : (1000.0 - record[kUndecided] - record[kFixed]) / static_cast<double>(sum);
		for (int cell = 0; cell < 2 * kMaxParties; ++cell)
			record[cell] = static_cast<int32_t>(std::trunc(record[cell] * factor));
	}
	markChanged();
}
