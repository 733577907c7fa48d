/*
 * Keeps the regions of a country and answers national questions from them: sums of seats and
 * ridings, support and momentum averaged by region weight, and draws of a topic by importance. The
 * constructor builds the regions from flat text lists read in step; save and readSaved carry the
 * same state through a save file in one shared field order. A region's weight is held in its
 * State, in regionWeights and within totalWeight, and these must agree, as the averages use
 * different ones. Most lookups by region pass through isRegionWithin, which reports a bad index
 * and lets the caller give a neutral answer.
 */
#include "foundation/Country.h"

#include "foundation/E_functions_data.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "foundation/Save_lines.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <cctype>
#include <cmath>

namespace {
// Leaves the cursor on the following line, so successive calls walk down the header.
int takeInt(const LineList& lines, size_t& cursor) {
	return readInt(lines, static_cast<int>(cursor++));
}
} // namespace

// Shortens electorateTrends by the lines it has used, so the caller's list afterwards begins with
// what follows this country. The issue profile is dealt before the regions are built, because each
// region is given its cells.
Country::Country(const LeaderList& leaders, bool setUp, const std::string& name, int seatFigure,
                 const std::string& capitalName, const std::string& flag, const std::string& countryMotto,
                 const std::string& sixth, int numRegionsGiven, const LineList& regionVariables,
                 LineList& electorateTrends, bool dynamism, bool regionalism,
                 const LineList* regionalCenterLines, const LineList& /*playingDefaultCandidates*/,
                 const LineList& allDefaultCandidates, LineList& regionsCandidatesRunning,
                 const LineList& ridingsData, bool useRegionalOffsets)
    : issueProfile(kNumTopics, kImportanceBounds) {
	regionalCentersOn = regionalism ? 1 : 0;
	if (regionalism && regionalCenterLines) regionalCenters = *regionalCenterLines;
	// The centres lie region after region, one line for each issue. The product is taken in long
	// long so that a large region count cannot overflow. A mismatch is only reported; construction
	// goes on.
	if (regionalism && static_cast<long long>(regionalCenters.size()) !=
	                       static_cast<long long>(numRegionsGiven) * kNumIssues)
		showErrorBox("Problem with regional_centers.kvx", "error making Country");

	countryName = name;
	nationalSeatFigure = seatFigure;
	capital = capitalName;
	flagName = flag;
	motto = countryMotto;
	totalWeight = 0;
	nationalPicture = "regions/national.bmp";
	sixthText = sixth;

	// The trends header: the trend parties, then the region count as the trends file has it.
	size_t cursor = 0;
	const int numTrend = takeInt(electorateTrends, cursor);
	if (numTrend < 0 || numTrend > static_cast<int>(electorateTrends.size()))
		throw FileError("trend party count " + std::to_string(numTrend) + " does not fit", "", 0);
	LineList trendPartyNames(electorateTrends.begin() + 1, electorateTrends.begin() + 1 + numTrend);
	cursor += numTrend;
	// From here on the count in the trends list decides how many regions are built; the count
	// handed in serves only for comparison.
	numRegions = takeInt(electorateTrends, cursor);
	if (numRegions != numRegionsGiven) showErrorBox("bad # of regions in electorate_trends.kvx", "error");
	if (numRegions < 0 || numRegions > kMaxRegions) {
		showErrorBox("region count " + std::to_string(numRegions) + " outside 0.." +
		                 std::to_string(kMaxRegions) + "; the regions beyond are left out",
		             "error making Country");
		numRegions = numRegions < 0 ? 0 : kMaxRegions;
	}
	// Passes over the line after the region count; its text is not used.
	lineAt(electorateTrends, static_cast<int>(cursor++));

	// A topic that is picked ends at 1, 2 or 3: r is 0 or 1, so up gives 2 or 3 and down gives 2
	// or 1. The value 4, "Dominating", is never dealt here.
	for (int topic = 0; topic < kNumTopics; ++topic) {
		if (!percentChance(20)) continue;
		const bool up = random(2) == 1;
		const int r = random(2);
		issueProfile.setValue(topic, up ? 2 + r : 2 - r);
	}

	// Built once ahead of the loop and lent to each region, so it must outlive the loop.
	const RidingsDataIndex ridingsIndex = indexRidingsData(ridingsData);
	// Two lines for each trend party and two more: three parties make blocks of 8 lines. The "@"
	// that closes a block is not counted.
	const size_t trendBlockLines = 2 * static_cast<size_t>(numTrend) + 2;
	regions.reserve(numRegions);
	for (int j = 0; j < numRegions; ++j) {
		const LineList block =
		    copyLines(regionVariables, j * State::kBlockLines, j * State::kBlockLines + 28);
		// Must come before the copy below, whose iterators would otherwise run past the end of the
		// list.
		if (cursor + trendBlockLines > electorateTrends.size())
			throw FileError("electorate trends end before region " + std::to_string(j), "",
			                static_cast<int>(electorateTrends.size()));
		const LineList trendBlock(electorateTrends.begin() + cursor,
		                          electorateTrends.begin() + cursor + trendBlockLines);
		cursor += trendBlockLines;
		// A missing "@" is reported without moving the cursor, so the next region's block is read
		// from this same line.
		if (cursor < electorateTrends.size() && electorateTrends[cursor] == "@")
			++cursor;
		else
			showErrorBox("bad number of blocks for this region in txt file", "error");
		// Stays empty when the centres are off or the list ends before this region's last one; the
		// region then gets a null pointer instead of a partial set.
		std::optional<LineList> centres;
		const size_t firstCentre = static_cast<size_t>(j) * kNumIssues;
		if (regionalCentersOn && firstCentre + kNumIssues <= regionalCenters.size())
			centres.emplace(regionalCenters.begin() + firstCentre,
			                regionalCenters.begin() + firstCentre + kNumIssues);
		regions.emplace_back(j, leaders, setUp, block, trendBlock, trendPartyNames, issueProfile.getCells(),
		                     dynamism, allDefaultCandidates, regionalCentersOn != 0,
		                     centres ? &*centres : nullptr, regionsCandidatesRunning, ridingsData,
		                     useRegionalOffsets, &ridingsIndex);
	}
	electorateTrends.erase(electorateTrends.begin(),
	                       electorateTrends.begin() + std::min(cursor, electorateTrends.size()));

	// The totals are derived from the finished regions. readSaved demands the same equalities of a
	// file, so a change to how they are formed must be made there as well.
	regionWeights = RASKintArray(numRegions);
	totalRidings = 0;
	for (int j = 0; j < numRegions; ++j) {
		totalWeight += regions[j].getWeight();
		regionWeights.setValue(j, regions[j].getWeight());
		totalRidings += regions[j].getNumRidings();
	}
}

// Shows the error box itself, so a caller only has to choose its fallback. A method that takes an
// index from numRegions up as the whole country must test for that first, or the box would appear
// for a legitimate request.
bool Country::isRegionWithin(int region, const char* caller) const {
	if (region >= 0 && region < numRegions) return true;
	showErrorBox("region " + std::to_string(region) + " out of range", caller);
	return false;
}

// Reports the bad index and then answers with the first region, so the caller can go on with a
// real State. The cast is needed because the method is const while its result may be written to.
State& Country::regionOutOfRange(int region) const {
	// A country without regions answers with an empty one that callers may write to harmlessly.
	static State none;
	isRegionWithin(region, "error in Country::getRegion");
	return regions.empty() ? none : const_cast<State&>(regions[0]);
}

// An index from numRegions up names the country without a report. A negative one gets the same
// name, but after an error box.
std::string Country::getRegionName(int region) const {
	if (region >= numRegions) return countryName;
	if (!isRegionWithin(region, "error in Country::getRegionName")) return countryName;
	return regions[region].getName();
}

// The 0 given for an unknown name is also the number of the first region. A caller that has to
// tell the two apart needs findRegionNumber, which gives -1 and shows no box.
int Country::getRegionNumber(const std::string& regionName, const std::string& /*caller*/) const {
	const int region = findRegionNumber(regionName);
	if (region >= 0) return region;
	showErrorBox("error finding region name in Country::getRegionNumber", "error");
	return 0;
}

// Compares the exact spelling, unlike the search for a riding, which ignores case.
int Country::findRegionNumber(const std::string& regionName) const {
	for (int j = 0; j < numRegions; ++j)
		if (regions[j].getName() == regionName) return j;
	return -1;
}

// For the whole country the seats are added up anew on each call, while getNumRidings answers from
// a stored total.
int Country::getNumSeats(int region) const {
	if (region >= numRegions) return getTotalSeats();
	if (!isRegionWithin(region, "error in Country::getNumSeats")) return 0;
	return regions[region].getSeats();
}

int Country::getNumRidings(int region) const {
	if (region >= numRegions) return totalRidings;
	if (!isRegionWithin(region, "error in Country::getNumRidings")) return 0;
	return regions[region].getNumRidings();
}

int Country::getTotalSeats() const {
	int total = 0;
	for (const State& state : regions)
		total += state.getSeats();
	return total;
}

// The smallest number above half: 100 seats give 50 + 1 = 51, and 101 give 50.5, cut to 50, and
// again 51.
int Country::getMajority() const {
	return static_cast<int>(std::floor(getTotalSeats() * 0.5)) + 1;
}

// Asks the region's electorate and has no answer for the whole country: numRegions is reported as
// out of range here.
int Country::getNumRidingsInRegion(int region) const {
	if (!isRegionWithin(region, "error in Country::getNumRidingsInRegion")) return 0;
	return regions[region].getElectorate().getNumRidings();
}

// Ridings are numbered through the country in region order. With regions of 10, 7 and 5 ridings
// the answers are 0, 10 and 17. The index numRegions is allowed and gives the number of all
// ridings, here 22.
int Country::getFirstRidingOfRegion(int region) const {
	if (region < 0 || region > numRegions) {
		showErrorBox("region " + std::to_string(region) + " out of range",
		             "error in Country::getFirstRidingOfRegion");
		return 0;
	}
	int first = 0;
	for (int j = 0; j < region; ++j)
		first += regions[j].getNumRidings();
	return first;
}

// The result counts within the region. A bad region and an unknown name both give -1, but only the
// bad region is reported.
int Country::getRidingNumber(int region, const std::string& ridingName) const {
	if (!isRegionWithin(region, "error in Country::getRidingNumber")) return -1;
	const LineList& names = regions[region].getElectorate().getRidingNames();
	for (int i = 0; i < static_cast<int>(names.size()); ++i)
		if (equalsIgnoringCase(names[i], ridingName)) return i;
	return -1;
}

double Country::getRidingPopulation(int region, int riding) const {
	if (!isRegionWithin(region, "error in Country::getRidingPopulation")) return 0;
	return regions[region].getElectorate().getRidingPopulation(riding);
}

// Fills one entry per riding, region after region, so out must have room for the ridings of all
// the electorates. Fractions are cut: 1001 people at 50 percent give 500.
void Country::getRidingVoters(int32_t* out, int percent) const {
	int next = 0;
	for (const State& state : regions) {
		const Electorate& electorate = state.getElectorate();
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
			out[next++] =
			    static_cast<int32_t>(std::trunc(electorate.getRidingPopulation(riding) * (percent * 0.01)));
	}
}

bool Country::isPartyListedInRegion(int region, const std::string& partyName) const {
	if (!isRegionWithin(region, "error in Country::isPartyListedInRegion")) return false;
	return regions[region].getElectorate().isPartyListedInRegion(partyName);
}

// out needs numRegions entries; each becomes 1 or 0.
void Country::getRegionsListingParty(int32_t* out, const std::string& partyName) const {
	for (int j = 0; j < numRegions; ++j)
		out[j] = regions[j].getElectorate().isPartyListedInRegion(partyName) ? 1 : 0;
}

int Country::getRegionalSupport(int party, int region) const {
	if (!isRegionWithin(region, "error in Country::getRegionalSupport")) return 0;
	return regions[region].getElectorate().getRegionalSupport(party);
}

// Averages the regions' support, held in tenths of a percent, by weight. Weights 3 and 1 with
// supports 400 and 200 give 300 + 50 = 350, hence 35 percent.
int Country::getNationalPercentage(int party) const {
	int64_t total = 0;
	for (int j = 0; j < numRegions; ++j)
		total += regionWeights.getValue(j);
	// Weights that add up to nothing have no average.
	if (total == 0) return 0;
	// The accumulator is single precision: each term is added at full precision and the sum rounded
	// to single after every region, which can cut a whole percent lower than rounding the terms first.
	float sum = 0;
	for (int j = 0; j < numRegions; ++j)
		sum = static_cast<float>(sum + static_cast<double>(regionWeights.getValue(j)) *
		                                   regions[j].getElectorate().getRegionalSupport(party) /
		                                   static_cast<double>(total));
	return static_cast<int>(std::trunc(sum * 0.1));
}

// Scales each region's support up to its decided voters before averaging. With 200 of 1000
// undecided, a support of 360 becomes 360 x 1000 / 800 = 450, cut to whole tenths for each region.
// A region that is skipped keeps its weight in the total and so counts as 0.
int Country::getNationalPercentageOfDecided(int party) const {
	int64_t total = 0;
	for (int j = 0; j < numRegions; ++j)
		total += regionWeights.getValue(j);
	if (total == 0) return 0;
	float sum = 0;
	for (int j = 0; j < numRegions; ++j) {
		const Electorate& electorate = regions[j].getElectorate();
		const int decidedVoters = 1000 - electorate.getRegionalCell(riding_record::kUndecided);
		// A region whose voters are all undecided has no share among the decided.
		if (decidedVoters == 0) continue;
		const int v =
		    static_cast<int>(std::trunc(electorate.getRegionalSupport(party) * 100.0 * 10.0 / decidedVoters));
		sum = static_cast<float>(sum + static_cast<double>(regionWeights.getValue(j)) * v /
		                                   static_cast<double>(total));
	}
	return static_cast<int>(std::trunc(sum * 0.1));
}

// Divides by the stored totalWeight and not by a fresh sum, so it relies on that figure matching
// the regions. A total of 0 gives 0 instead of a division by zero.
double Country::getNationalIssueMomentum(int party, int topic) const {
	if (totalWeight == 0) return 0;
	double sum = 0;
	for (int j = 0; j < numRegions; ++j)
		sum += static_cast<double>(regions[j].getElectorate().getTopicMomentum(party, topic)) *
		       regions[j].getWeight();
	return sum / totalWeight;
}

// The importance works as a plain factor: a momentum of 2.5 on a topic of importance 3 counts 7.5.
double Country::getWeightedIssueMomentum(int party, int topic) const {
	return issueProfile.getValue(topic) * getNationalIssueMomentum(party, topic);
}

// Averages like getNationalIssueMomentum, but over a score each region forms from the importances
// handed in; the country's own profile is not consulted.
double Country::getNationalMomentumScore(int party, const int32_t* importances) const {
	if (totalWeight == 0) return 0;
	double sum = 0;
	for (int j = 0; j < numRegions; ++j)
		sum += static_cast<double>(regions[j].getElectorate().getTopicMomentumScore(party, importances)) *
		       regions[j].getWeight();
	return sum / totalWeight;
}

void Country::computeAllRegionalAverages() const {
	for (const State& state : regions)
		state.getElectorate().computeRegionalAverages();
}

std::string Country::getIssueImportanceName(int topic) const {
	if (topic < 0 || topic >= kNumTopics) return "Error";
	switch (issueProfile.getValue(topic)) {
	case 1:
		return "Low";
	case 2:
		return "Med";
	case 3:
		return "High";
	case 4:
		return "Dominating";
	default:
		return "Error";
	}
}

double Country::getMeanIssueImportance() const {
	int sum = 0;
	for (int topic = 0; topic < kNumTopics; ++topic)
		sum += issueProfile.getValue(topic);
	return sum * (1.0 / kNumTopics);
}

// Each topic owns as many of the numbers below total as its importance. With importances 1, 3 and
// 2, r = 0 picks the first topic, 1 to 3 the second, and 4 or 5 the third. A topic of importance 0
// would never be picked, because running does not grow past r on it.
int Country::getRandomWeightedIssue() const {
	int total = 0;
	for (int topic = 0; topic < kNumTopics; ++topic)
		total += issueProfile.getValue(topic);
	const int r = random(total);
	int running = 0;
	for (int topic = 0; topic < kNumTopics; ++topic) {
		running += issueProfile.getValue(topic);
		if (running > r) return topic;
	}
	return 0;
}

// The same draw without the first four topics, which also stay out of the total. The result counts
// from the first policy issue, so topic 4 is answered as 0.
int Country::getRandomWeightedPolicyIssue() const {
	int total = 0;
	for (int topic = 4; topic < kNumTopics; ++topic)
		total += issueProfile.getValue(topic);
	const int r = random(total);
	int running = 0;
	for (int topic = 4; topic < kNumTopics; ++topic) {
		running += issueProfile.getValue(topic);
		if (running > r) return topic - 4;
	}
	return 0;
}

// 3 is the answer wherever no centre is on record: centres switched off, no such region, or a list
// too short. Only an issue out of range is reported.
int Country::getRegionalIssueCenter(int region, int issue) const {
	if (!regionalCentersOn || region < 0 || region >= numRegions) return 3;
	if (issue < 0 || issue >= kNumIssues) {
		showErrorBox("issue " + std::to_string(issue) + " out of range",
		             "error in Country::getRegionalIssueCenter");
		return 3;
	}
	// The layout the constructor uses: issue 5 of region 2 stands at 2 x kNumIssues + 5.
	const size_t line = static_cast<size_t>(region) * kNumIssues + issue;
	if (line >= regionalCenters.size()) return 3;
	return strToInt(regionalCenters[line]);
}

// Does nothing where the getter would give its default, so a value set with the centres off is
// lost without a report.
void Country::setRegionalIssueCenter(int region, int issue, int value) {
	if (!regionalCentersOn || region < 0 || region >= numRegions) return;
	if (issue < 0 || issue >= kNumIssues) {
		showErrorBox("issue " + std::to_string(issue) + " out of range",
		             "error in Country::setRegionalIssueCenter");
		return;
	}
	const size_t line = static_cast<size_t>(region) * kNumIssues + issue;
	// The list holds text, as it came from the scenario and as it goes into the save, so the
	// figure is turned back into a line.
	if (line < regionalCenters.size()) regionalCenters[line] = std::to_string(value);
}

// The order of these lines is the format readSaved expects; a field added here must be read at the
// same place there.
void Country::save(SaveLines lines) const {
	auto put = [&lines](int value) { lines.number(value); };
	put(nationalSeatFigure);
	put(totalRidings);
	put(regionalCentersOn);
	if (regionalCentersOn) {
		put(static_cast<int>(regionalCenters.size()));
		lines.append(regionalCenters.begin(), regionalCenters.end());
	} else {
		// The count is written even without centres, because the reader takes one whatever the
		// flag says.
		put(0);
	}
	// Written twice on purpose: first as the region count, then as the number of records that
	// follow, which the reader holds against the first.
	put(numRegions);
	put(numRegions);
	for (const State& state : regions)
		state.save(lines);
	regionWeights.save(lines);
	lines.push_back(countryName);
	put(totalWeight);
	lines.push_back(capital);
	lines.push_back(flagName);
	lines.push_back(motto);
	lines.push_back(nationalPicture);
	lines.push_back(sixthText);
	issueProfile.save(lines);
	put(spareInteger);
}

// Gives back the index of the first line after the country, where the caller goes on reading.
int Country::load(const SaveText& lines, int index) {
	SaveLineReader reader(lines, index);
	load(reader);
	return reader.lineNumber();
}

// The move comes last, so a FileError on the way leaves this country as it was.
void Country::load(SaveLineReader& reader) {
	// Half a country read from a damaged file holds regions without their electorates' tables.
	Country loaded;
	loaded.readSaved(reader);
	*this = std::move(loaded);
}

// Fills the object field by field and can throw midway, so it is meant for a fresh Country that is
// thrown away on failure. Totals come earlier in the file than the figures they sum up or compare
// with, so their line numbers are remembered for a later complaint.
void Country::readSaved(SaveLineReader& reader) {
	// The seat figure is handed in by the game and only kept; the total is checked against the
	// regions once they are read.
	nationalSeatFigure = reader.integer(kSavedFigure);
	const int totalRidingsLine = reader.lineNumber();
	totalRidings = reader.integerInRange(0, kMaxRegions * Electorate::kMaxRidings, "total ridings");
	regionalCentersOn = reader.integerInRange(0, 1, "regional centres flag");
	// No scenario comes near the limit; it keeps a damaged count from reserving memory.
	const int centreCount = reader.integerInRange(0, kSavedFigureLimit, "regional centre count");
	regionalCenters.clear();
	// The daily steps read each centre as a number and measure platform distances from it.
	for (int centre = 0; centre < centreCount; ++centre) {
		const int at = reader.lineNumber();
		regionalCenters.push_back(reader.text());
		int value = 0;
		// The conversion is tried only to refuse bad text now, as the list keeps the line itself.
		// The error is thrown anew because it has to carry the line of the save file.
		try {
			value = strToInt(regionalCenters.back());
		} catch (const FileError& e) {
			throw FileError(e.reason(), "", at);
		}
		if (value < -kSavedFigureLimit || value > kSavedFigureLimit)
			throw FileError("regional issue centre " + std::to_string(value) + " is outside " +
			                    std::to_string(-kSavedFigureLimit) + ".." + std::to_string(kSavedFigureLimit),
			                "", at);
	}
	numRegions = reader.integerInRange(0, kMaxRegions, "region count");
	reader.exactCount(numRegions, "region record");
	// Makes the empty regions first and fills them in place below; the count has been held to
	// kMaxRegions by then.
	regions.assign(static_cast<size_t>(numRegions), State());
	for (State& state : regions)
		reader.section([&state](const SaveText& lines, int index) {
			State loaded;
			const int next = loaded.load(lines, index);
			state = std::move(loaded);
			return next;
		});
	// The line of the array's cell count. The cells follow it, so the weight of region 3 is named
	// at weightsLine + 1 + 3.
	const int weightsLine = reader.lineNumber();
	reader.section([this](const SaveText& lines, int index) {
		RASKintArray loaded;
		const int next = loaded.load(lines, index, figureRanges::kRegionWeight);
		regionWeights = std::move(loaded);
		return next;
	});
	// Must precede the loop below, which reads one cell for each region and would run past a
	// shorter array.
	if (regionWeights.getNumCells() != numRegions)
		throw FileError("region weights do not match the region count", "", weightsLine);
	// The game sets the total ridings and the total weight to the sums over the regions, and the
	// weights array to each region's weight; every national figure divides by the total.
	int64_t ridingSum = 0;
	int64_t weightSum = 0;
	for (int region = 0; region < numRegions; ++region) {
		const State& state = regions[static_cast<size_t>(region)];
		ridingSum += state.getNumRidings();
		weightSum += state.getWeight();
		if (regionWeights.getCells()[region] != state.getWeight())
			throw FileError("the region weight " + std::to_string(regionWeights.getCells()[region]) +
			                    " differs from the region's " + std::to_string(state.getWeight()),
			                "", weightsLine + 1 + region);
	}
	if (ridingSum != totalRidings)
		throw FileError("total ridings " + std::to_string(totalRidings) + " differ from the regions' " +
		                    std::to_string(ridingSum),
		                "", totalRidingsLine);
	countryName = reader.text();
	const int totalWeightLine = reader.lineNumber();
	totalWeight = reader.integer(figureRanges::kRegionWeight);
	// Compared only here because the total weight follows the country's name in the file. A total
	// that disagreed would skew the momentum averages, which divide by it.
	if (weightSum != totalWeight)
		throw FileError("total weight " + std::to_string(totalWeight) + " differs from the regions' " +
		                    std::to_string(weightSum),
		                "", totalWeightLine);
	capital = reader.text();
	const int flagLine = reader.lineNumber();
	flagName = reader.text();
	checkSavedFlagPath(flagName, flagLine);
	motto = reader.text();
	nationalPicture = reader.text();
	sixthText = reader.text();
	const int profileLine = reader.lineNumber();
	// The importances are summed and drawn from, and a rise leans on the profile's bounds to stop at
	// the top: each must be one the profile can hold, and the bounds its own.
	reader.section([this](const SaveText& lines, int index) {
		RASKintArray loaded;
		const int next = loaded.load(lines, index, {kLowestImportance, kHighestImportance, "issue importance"},
		                             kImportanceBounds);
		issueProfile = std::move(loaded);
		return next;
	});
	// The loops over the importances run to kNumTopics without asking the array for its size, so a
	// profile with fewer cells must not get through.
	if (issueProfile.getNumCells() != kNumTopics)
		throw FileError("issue profile does not hold 22 topics", "", profileLine);
	spareInteger = reader.integer(kSavedFigure);
}
