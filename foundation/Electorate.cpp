#include "foundation/Electorate.h"

#include "foundation/Close_ridings.h"
#include "foundation/Country.h"
#include "foundation/Figure_ranges.h"
#include "foundation/E_functions_data.h"
#include "foundation/Literal_forms.h"
#include "foundation/Party_name_lookup.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "foundation/Weighted_records.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace riding_record;

namespace {
// An issue's momentum for a party moves a step at a time within these bounds.
constexpr int kMinTopicMomentum = -2;
constexpr int kMaxTopicMomentum = 2;
// A momentum score is the sum over the topics of the topic's momentum times its importance: what the
// game writes lies within this bound, and the day takes ten times a score as a chance.
constexpr int kMomentumScoreLimit = Electorate::kNumTopics * kMaxTopicMomentum * Country::kHighestImportance;
static_assert(-kMinTopicMomentum == kMaxTopicMomentum, "the bound holds on both sides");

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
			if (!literalForms()) finder.find(ridingsData, line + 2, end, entries);
			for (int p = 0; p < numParties; ++p) {
				int found = literalForms() ? indexOfIgnoringCase(ridingsData, leaders[p].partyName, line + 2, end)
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

void Electorate::computeRegionalAverages() const {
	regionalShares.fill(0);
	averagesStale = false;
	if (numRidings == 0) return;
	int64_t population = 0;
	for (int32_t p : ridingPopulations)
		population += p;
	std::array<double, kCells> sums{};
	if (population > 0) {
		const double total = static_cast<double>(population);
		weighted_records::addWeightedRecords(sums.data(), ridingPopulations.data(), records.data(), numRidings, total);
	} else {
		// Without populations to weigh by, every riding counts the same.
		for (const RidingRecord& record : records)
			for (int cell = 0; cell < kCells; ++cell)
				sums[cell] += static_cast<double>(record[cell]) / numRidings;
	}
	for (int cell = 0; cell < kCells; ++cell)
		regionalShares[cell] = static_cast<int32_t>(std::trunc(sums[cell]));
}

const RidingRecord& Electorate::getRegionalShares() const {
	if (averagesStale) computeRegionalAverages();
	return regionalShares;
}

int Electorate::getRegionalCell(int cell) const {
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range",
		             "error in Electorate::getRegionalCell");
		return 0;
	}
	return getRegionalShares()[cell];
}

int Electorate::getRegionalSupport(int party) const {
	if (!isPartyWithin(party, "error in Electorate::getRegionalSupport")) return 0;
	const RidingRecord& shares = getRegionalShares();
	return shares[decided(party)] + shares[leaning(party)];
}

namespace {
// Out of line, so that the checks on every voter move stay small enough to inline.
[[gnu::cold]] void reportOutOfRange(const char* what, int index, const char* caller) {
	showErrorBox(what + (" " + std::to_string(index)) + " out of range", caller);
}
} // namespace

bool Electorate::isRidingWithin(int riding, const char* caller) const {
	if (riding >= 0 && riding < numRidings) return true;
	reportOutOfRange("riding", riding, caller);
	return false;
}

bool Electorate::isPartyWithin(int party, const char* caller) const {
	if (party >= 0 && party < kMaxParties) return true;
	reportOutOfRange("party", party, caller);
	return false;
}

bool Electorate::areMoveArgumentsValid(int party, int riding, const char* caller) const {
	if (!isPartyWithin(party, caller)) return false;
	return riding == -1 || isRidingWithin(riding, caller);
}

void Electorate::moveUndecidedToParty(int party, int steps, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::moveUndecidedToParty")) return;
	const int step = getVoterStep();
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		for (int s = 0; s < steps; ++s) {
			const int moved = std::min(step, record[kUndecided]);
			if (moved <= 0) break;
			record[kUndecided] -= moved;
			record[leaning(party)] += moved;
		}
	}
	markChanged();
}

void Electorate::moveToUndecided(int party, int steps, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::moveToUndecided")) return;
	const int step = getVoterStep();
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		for (int s = 0; s < steps; ++s) {
			const int moved = std::min(step, record[leaning(party)]);
			if (moved <= 0) break;
			record[leaning(party)] -= moved;
			record[kUndecided] += moved;
		}
	}
	markChanged();
}

void Electorate::moveBetweenParties(int gaining, int losing, int steps, int riding) {
	if (!areMoveArgumentsValid(gaining, riding, "error in Electorate::moveBetweenParties") ||
	    !isPartyWithin(losing, "error in Electorate::moveBetweenParties"))
		return;
	const int step = getVoterStep();
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		for (int s = 0; s < steps; ++s) {
			const int moved = std::min(step, record[leaning(losing)]);
			if (moved <= 0) break;
			record[leaning(losing)] -= moved;
			record[leaning(gaining)] += moved;
		}
	}
	markChanged();
}

bool Electorate::takeFromUndecided(int party, int amount, int riding) {
	if (!areMoveArgumentsValid(party, riding, "error in Electorate::takeFromUndecided")) return false;
	const int64_t wanted = static_cast<int64_t>(amount) * getVoterStep();
	bool changed = false;
	const int first = riding == -1 ? 0 : riding, last = riding == -1 ? numRidings : riding + 1;
	for (int r = first; r < last; ++r) {
		RidingRecord& record = records[r];
		const int moved = static_cast<int>(std::min<int64_t>(wanted, record[kUndecided]));
		if (moved <= 0) continue;
		record[kUndecided] -= moved;
		record[leaning(party)] += moved;
		changed = true;
	}
	markChanged();
	return changed;
}

void Electorate::changeIssueMomentum(int party, int topic, int delta) {
	if (!isPartyWithin(party, "error in Electorate::changeIssueMomentum")) return;
	if (topic < 0 || topic >= kNumTopics) {
		showErrorBox("topic " + std::to_string(topic) + " out of range",
		             "error in Electorate::changeIssueMomentum");
		return;
	}
	int& value = topicMomentum[party * kNumTopics + topic];
	value = clampedAdd(value, delta, kMinTopicMomentum, kMaxTopicMomentum);
}

void Electorate::decayIssueMomentum() {
	for (int& value : topicMomentum) {
		if (value > 0) {
			if (percentChance(40)) --value;
		} else if (value < 0) {
			if (percentChance(40)) ++value;
		}
	}
}

int Electorate::getTopicMomentumScore(int party, const int32_t* profileLevels) const {
	if (!isPartyWithin(party, "error in Electorate::getTopicMomentumScore")) return 0;
	int score = 0;
	for (int topic = 0; topic < kNumTopics; ++topic)
		score += profileLevels[topic] * topicMomentum[party * kNumTopics + topic];
	return score;
}

void Electorate::computeMomentum(int numParties, const int32_t* profileLevels) {
	numParties = std::clamp(numParties, 0, kMaxParties);
	for (int party = 0; party < numParties; ++party)
		momentumScore[party] = getTopicMomentumScore(party, profileLevels);
}

bool Electorate::rollMomentumGain(int party) const {
	return percentChance(getMomentumScore(party) * 10);
}

bool Electorate::rollMomentumLoss(int party) const {
	const int score = getMomentumScore(party);
	return score < 0 && percentChance(-score * 10);
}

int Electorate::getTopicMomentum(int party, int topic) const {
	if (!isPartyWithin(party, "error in Electorate::getTopicMomentum")) return 0;
	if (topic < 0 || topic >= kNumTopics) {
		showErrorBox("topic " + std::to_string(topic) + " out of range",
		             "error in Electorate::getTopicMomentum");
		return 0;
	}
	return topicMomentum[party * kNumTopics + topic];
}

int Electorate::getMomentumScore(int party) const {
	if (!isPartyWithin(party, "error in Electorate::getMomentumScore")) return 0;
	return momentumScore[party];
}

int Electorate::getRidingCell(int riding, int cell) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingCell")) return 0;
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range", "error in Electorate::getRidingCell");
		return 0;
	}
	return records[riding][cell];
}

void Electorate::setRidingCell(int riding, int cell, int value) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingCell")) return;
	if (cell < 0 || cell >= kCells) {
		showErrorBox("cell " + std::to_string(cell) + " out of range", "error in Electorate::setRidingCell");
		return;
	}
	records[riding][cell] = value;
	markChanged();
}

const RidingRecord& Electorate::getRidingRecord(int riding) const {
	static const RidingRecord empty{};
	if (!isRidingWithin(riding, "error in Electorate::getRidingRecord")) return empty;
	return records[riding];
}

void Electorate::setRidingRecord(int riding, const RidingRecord& record) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingRecord")) return;
	records[riding] = record;
	markChanged();
}

void Electorate::setRidingRecordLeavingAverages(int riding, const RidingRecord& record) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingRecordLeavingAverages")) return;
	if (averagesStale) computeRegionalAverages();
	records[riding] = record;
	closeRidingsParties = -1;
}

int Electorate::getRidingShare(int party, int riding) const {
	if (!isPartyWithin(party, "error in Electorate::getRidingShare") ||
	    !isRidingWithin(riding, "error in Electorate::getRidingShare"))
		return 0;
	return records[riding][decided(party)] + records[riding][leaning(party)];
}

int Electorate::getRidingPercentage(int party, int riding) const {
	return getRidingShare(party, riding) / 10;
}

int Electorate::getRidingUndecided(int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingUndecided")) return 0;
	return records[riding][kUndecided];
}

int Electorate::getRidingUndecidedPercentage(int riding) const {
	return getRidingUndecided(riding) / 10;
}

const std::string& Electorate::getRidingName(int riding) const {
	static const std::string none;
	if (!isRidingWithin(riding, "error in Electorate::getRidingName")) return none;
	return ridingNames[riding];
}

int Electorate::getRidingPopulation(int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::getRidingPopulation")) return 0;
	return ridingPopulations[riding];
}

void Electorate::setRidingPopulation(int riding, int population) {
	if (!isRidingWithin(riding, "error in Electorate::setRidingPopulation")) return;
	ridingPopulations[riding] = population;
	markChanged();
}

int64_t Electorate::getTotalPopulation() const {
	int64_t total = 0;
	for (int32_t p : ridingPopulations)
		total += p;
	return total;
}

int Electorate::numPartyColumns() const {
	return numRidings == 0 ? 0 : static_cast<int>(ridingPartyNames.size()) / numRidings;
}

int Electorate::getPartyColumn(const std::string& partyName) const {
	return indexOfIgnoringCase(ridingPartyNames, partyName, 0, numPartyColumns());
}

bool Electorate::isPartyRunningInRiding(const std::string& partyName, int riding) const {
	if (!isRidingWithin(riding, "error in Electorate::isPartyRunningInRiding")) return false;
	const int column = getPartyColumn(partyName);
	return column >= 0 && candidateRuns[riding * numPartyColumns() + column];
}

std::vector<bool> Electorate::getRidingsRunning(const std::string& partyName) const {
	std::vector<bool> running;
	getRidingsRunning(partyName, running);
	return running;
}

void Electorate::getRidingsRunning(const std::string& partyName, std::vector<bool>& running) const {
	running.assign(static_cast<size_t>(numRidings), false);
	const int column = getPartyColumn(partyName);
	if (column < 0) return;
	const int columns = numPartyColumns();
	for (int riding = 0; riding < numRidings; ++riding)
		running[static_cast<size_t>(riding)] = candidateRuns[riding * columns + column];
}

int Electorate::getNumRidingsRunning(const std::string& partyName) const {
	const int column = getPartyColumn(partyName);
	if (column < 0) return 0;
	const int columns = numPartyColumns();
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding)
		if (candidateRuns[riding * columns + column]) ++count;
	return count;
}

std::string Electorate::getCandidateName(const std::string& partyName, int riding) const {
	if (!isPartyRunningInRiding(partyName, riding)) return "none";
	return candidateNames[riding * numPartyColumns() + getPartyColumn(partyName)];
}

int Electorate::getCandidateStrength(const std::string& partyName, int riding) const {
	if (!isPartyRunningInRiding(partyName, riding)) return 0;
	return candidateStrengths[riding * numPartyColumns() + getPartyColumn(partyName)];
}

std::vector<int> Electorate::getCandidateStrengths(const std::string& partyName) const {
	std::vector<int> strengths;
	getCandidateStrengths(partyName, strengths);
	return strengths;
}

void Electorate::getCandidateStrengths(const std::string& partyName, std::vector<int>& strengths) const {
	strengths.assign(static_cast<size_t>(numRidings), 0);
	const int column = getPartyColumn(partyName);
	if (column < 0) return;
	const size_t columns = static_cast<size_t>(numPartyColumns());
	for (int riding = 0; riding < numRidings; ++riding) {
		const size_t cell = static_cast<size_t>(riding) * columns + column;
		if (candidateRuns[cell]) strengths[riding] = candidateStrengths[cell];
	}
}

Electorate::PartyColumns Electorate::getPartyColumns(const std::string& partyName) const {
	const int found = getPartyColumn(partyName);
	const size_t column = static_cast<size_t>(found < 0 ? numPartyColumns() : found);
	const size_t start = column * static_cast<size_t>(numRidings);
	return {strengthColumns.data() + start, runningColumns.data() + start};
}

bool Electorate::isPartyListedInRegion(const std::string& partyName) const {
	return indexOfIgnoringCase(listedParties, partyName) >= 0;
}

int Electorate::getProjectedRidingPercentage(int value, int party, int riding) const {
	return std::max(0, value + getRidingPercentage(party, riding) - getRegionalSupport(party) / 10);
}

int Electorate::getProjectedRidingUndecided(int value, int riding) const {
	return std::max(0, value + getRidingUndecided(riding) / 10 - getRegionalShares()[kUndecided] / 10);
}

void Electorate::projectionLeader(const int* values, int riding, int numParties, int& leader,
                                  int& leaderValue, int& runnerUpValue) const {
	numParties = std::clamp(numParties, 0, kMaxParties);
	leader = -1;
	leaderValue = -1;
	runnerUpValue = -1;
	for (int party = 0; party < numParties; ++party) {
		const int projected = getProjectedRidingPercentage(values[party], party, riding);
		if (projected > leaderValue) {
			if (leader >= 0) runnerUpValue = leaderValue;
			leader = party;
			leaderValue = projected;
		} else if (projected > runnerUpValue) {
			runnerUpValue = projected;
		}
	}
}

int Electorate::getNumRidingsLeading(const int* values, int party, int numParties) const {
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding) {
		int leader, leaderValue, runnerUpValue;
		projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
		if (leader == party && leaderValue - runnerUpValue > 3) ++count;
	}
	return count;
}

int Electorate::getSafeRidingLeader(const int* values, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getSafeRidingLeader")) return -1;
	int leader, leaderValue, runnerUpValue;
	projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
	return leader >= 0 && leaderValue - runnerUpValue >= 15 ? leader : -1;
}

int Electorate::getLikelyRidingLeader(const int* values, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getLikelyRidingLeader")) return -1;
	int leader, leaderValue, runnerUpValue;
	projectionLeader(values, riding, numParties, leader, leaderValue, runnerUpValue);
	return leader >= 0 && leaderValue - runnerUpValue >= 4 ? leader : -1;
}

int Electorate::getBestOtherParty(int party, int riding, int numParties) const {
	if (!isRidingWithin(riding, "error in Electorate::getBestOtherParty")) return -1;
	numParties = std::clamp(numParties, 0, kMaxParties);
	int best = -1, bestValue = -1;
	for (int other = 0; other < numParties; ++other) {
		if (other == party) continue;
		const int value = getRidingPercentage(other, riding);
		if (value > bestValue) {
			best = other;
			bestValue = value;
		}
	}
	return best;
}

int Electorate::getRidingMargin(int party, int riding, int numParties) const {
	const int other = getBestOtherParty(party, riding, numParties);
	const int otherValue = other >= 0 ? getRidingPercentage(other, riding) : -1;
	return std::abs(otherValue - getRidingPercentage(party, riding));
}

// getRidingMargin of every riding, read straight from the records: the computer parties weigh every
// region by it several times a day, for every party, so the faster form counts all parties at once
// and keeps the counts until the records change.
int Electorate::getNumCloseRidings(int party, int numParties) const {
	if (party < 0 || party >= kMaxParties || static_cast<int>(records.size()) < numRidings) {
		int count = 0;
		for (int riding = 0; riding < numRidings; ++riding)
			if (getRidingMargin(party, riding, numParties) < 5) ++count;
		return count;
	}
	numParties = std::clamp(numParties, 0, kMaxParties);
	if (literalForms() || party >= numParties) return countCloseRidings(party, numParties);
	if (closeRidingsParties != numParties) countAllCloseRidings(numParties);
	return closeRidings[party];
}

int Electorate::countCloseRidings(int party, int numParties) const {
	int count = 0;
	for (int riding = 0; riding < numRidings; ++riding) {
		const RidingRecord& record = records[riding];
		// Dividing by ten cuts toward zero and so keeps the order: the largest quotient is the
		// quotient of the largest sum, taken without a division for every party. Without another
		// party the largest stays INT_MIN, whose quotient is held at -1 like an empty riding's.
		int largest = INT_MIN;
		for (int other = 0; other < party && other < numParties; ++other)
			largest = std::max(largest, record[decided(other)] + record[leaning(other)]);
		for (int other = party + 1; other < numParties; ++other)
			largest = std::max(largest, record[decided(other)] + record[leaning(other)]);
		const int bestOther = std::max(-1, largest / 10);
		if (std::abs(bestOther - (record[decided(party)] + record[leaning(party)]) / 10) < 5) ++count;
	}
	return count;
}

void Electorate::countAllCloseRidings(int numParties) const {
	closeRidings = close_ridings::count(records.data(), numRidings, numParties);
	closeRidingsParties = numParties;
}

void Electorate::save(SaveLines lines) const {
	auto put = [&lines](int value) { lines.number(value); };
	const RidingRecord& shares = getRegionalShares();
	put(weight);
	put(kCells);
	for (int32_t cell : shares)
		put(cell);
	put(kMaxParties);
	for (float value : reservedReals)
		lines.push_back(floatToStr(value));
	put(kNumTopics);
	for (int value : reservedIntegers)
		put(value);
	put(kMaxParties);
	for (int party = 0; party < kMaxParties; ++party) {
		put(kNumTopics);
		for (int topic = 0; topic < kNumTopics; ++topic)
			put(topicMomentum[party * kNumTopics + topic]);
	}
	put(kMaxParties);
	for (int score : momentumScore)
		put(score);
	put(momentumLeader);
	put(secondMarker);
	put(dynamism);
	put(hasRegionalCenters);
	if (hasRegionalCenters)
		saveTextList(lines, regionalCenters);
	else
		put(0);
	saveTextList(lines, listedParties);
	saveTextList(lines, ridingNames);
	put(numRidings);
	for (int32_t population : ridingPopulations)
		put(population);
	saveTextList(lines, ridingPartyNames);
	saveTextList(lines, ridingValues);
	put(kSavedRecords);
	for (int riding = 0; riding < kSavedRecords; ++riding) {
		put(kCells);
		if (riding < numRidings)
			for (int32_t cell : records[riding])
				put(cell);
		else
			for (int cell = 0; cell < kCells; ++cell)
				lines.push_back("0");
	}
	saveTextList(lines, candidateNames);
	put(static_cast<int>(candidateStrengths.size()));
	for (int32_t strength : candidateStrengths)
		put(strength);
	saveTextList(lines, spareLines);
}

int Electorate::load(const SaveText& lines, int index) {
	closeRidingsParties = -1;
	weight = readInt(lines, index++);
	index = readExactCount(lines, index, kCells, "regional shares");
	for (int32_t& cell : regionalShares)
		cell = readFigure(lines, index++, "regional share");
	index = readExactCount(lines, index, kMaxParties, "reserved reals");
	for (float& value : reservedReals)
		value = readSingleFloat(lines, index++);
	index = readExactCount(lines, index, kNumTopics, "reserved integers");
	for (int& value : reservedIntegers)
		value = readInt(lines, index++);
	index = readExactCount(lines, index, kMaxParties, "momentum parties");
	for (int party = 0; party < kMaxParties; ++party) {
		index = readExactCount(lines, index, kNumTopics, "momentum topics");
		for (int topic = 0; topic < kNumTopics; ++topic)
			topicMomentum[party * kNumTopics + topic] =
			    readIntInRange(lines, index++, kMinTopicMomentum, kMaxTopicMomentum, "issue momentum");
	}
	index = readExactCount(lines, index, kMaxParties, "momentum scores");
	for (int& score : momentumScore)
		score = readIntInRange(lines, index++, -kMomentumScoreLimit, kMomentumScoreLimit, "momentum score");
	momentumLeader = readInt(lines, index++);
	secondMarker = readInt(lines, index++);
	dynamism = readInt(lines, index++);
	hasRegionalCenters = readInt(lines, index++);
	index = loadTextList(lines, index, regionalCenters);
	index = loadTextList(lines, index, listedParties);
	const int namesLine = index;
	index = loadTextList(lines, index, ridingNames, kMaxRidings);
	numRidings = static_cast<int>(ridingNames.size());
	index = readExactCount(lines, index, numRidings, "riding populations");
	ridingPopulations.assign(static_cast<size_t>(numRidings), 0);
	constexpr FigureRange kPopulation = figureRanges::kRidingPopulation;
	for (int32_t& population : ridingPopulations)
		population = readIntInRange(lines, index++, kPopulation.lowest, kPopulation.highest, "riding population");
	const int partyNamesLine = index;
	index = loadTextList(lines, index, ridingPartyNames);
	const size_t entries = ridingPartyNames.size();
	if ((numRidings == 0 && entries != 0) ||
	    (numRidings > 0 && (entries % numRidings != 0 || entries / numRidings > kMaxParties)))
		throw FileError("riding party entries do not match the " + std::to_string(numRidings) + " ridings",
		                "", partyNamesLine);
	index = loadTextList(lines, index, ridingValues);
	index = readExactCount(lines, index, kSavedRecords, "riding records");
	records.assign(static_cast<size_t>(numRidings), RidingRecord{});
	for (int riding = 0; riding < kSavedRecords; ++riding) {
		index = readExactCount(lines, index, kCells, "riding record cells");
		for (int cell = 0; cell < kCells; ++cell) {
			// Shares are summed per party and moved between parties step by step.
			const int value = readFigure(lines, index++, "riding share");
			if (riding < numRidings) records[riding][cell] = value;
		}
	}
	index = loadTextList(lines, index, candidateNames);
	const int strengthsLine = index;
	const int strengthCount = readInt(lines, index++);
	if (strengthCount < 0 || static_cast<size_t>(strengthCount) != entries)
		throw FileError("candidate strength count " + std::to_string(strengthCount), "", strengthsLine);
	candidateStrengths.assign(static_cast<size_t>(strengthCount), 0);
	constexpr FigureRange kStrength = figureRanges::kCandidateStrength;
	for (int32_t& strength : candidateStrengths)
		strength = readIntInRange(lines, index++, kStrength.lowest, kStrength.highest, "candidate strength");
	index = loadTextList(lines, index, spareLines);
	if (ridingValues.size() != entries || candidateNames.size() != entries || spareLines.size() != entries)
		throw FileError("riding candidate lists of different lengths", "", namesLine);
	indexCandidates();
	averagesStale = false;
	return index;
}

bool Electorate::operator==(const Electorate& other) const {
	return weight == other.weight && getRegionalShares() == other.getRegionalShares() &&
	       reservedReals == other.reservedReals && reservedIntegers == other.reservedIntegers &&
	       topicMomentum == other.topicMomentum && momentumScore == other.momentumScore &&
	       momentumLeader == other.momentumLeader && secondMarker == other.secondMarker &&
	       dynamism == other.dynamism && hasRegionalCenters == other.hasRegionalCenters &&
	       regionalCenters == other.regionalCenters && listedParties == other.listedParties &&
	       ridingNames == other.ridingNames && ridingPopulations == other.ridingPopulations &&
	       ridingPartyNames == other.ridingPartyNames && ridingValues == other.ridingValues &&
	       candidateNames == other.candidateNames && candidateStrengths == other.candidateStrengths &&
	       spareLines == other.spareLines && numRidings == other.numRidings && records == other.records;
}
