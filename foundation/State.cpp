/*
 * Builds one region either from its block of scenario lines or from a saved game, and writes it
 * back to a save. The region's own texts and numbers are plain members, while its ridings live in
 * the electorate, which the constructor creates from the region's name and weight and which save
 * and load call in the middle of their sequence. The seats and the riding count both follow the
 * electorate's ridings, and load refuses a save where they differ.
 */
#include "foundation/State.h"

#include "foundation/Figure_ranges.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <cmath>

namespace {
// A point may be given as the word none, which becomes -1. The map getters return the same -1 for
// a point out of range.
int readPoint(const LineList& block, int index) {
	return lineAt(block, index) == "none" ? -1 : readInt(block, index);
}

} // namespace

// Throws FileError with the line of the save, so loading stops at a flag picture outside the
// scenario's folder instead of keeping its path.
void checkSavedFlagPath(const std::string& flag, int line) {
	if (!isPathInsideFolder(flag, ""))
		throw FileError("the flag picture '" + quotedLine(flag) + "' is not inside the scenario's folder", "",
		                line);
}

State::State(int regionIndex, const LeaderList& leaders, bool setUp, const LineList& block,
             const LineList& trendBlock, const LineList& trendPartyNames, const int32_t* profileLevels,
             bool dynamism, const LineList& allDefaultCandidates, bool hasRegionalCenters,
             const LineList* regionalCenterLines, LineList& regionsCandidatesRunning,
             const LineList& ridingsData, bool useRegionalOffsets, const RidingsDataIndex* ridingsIndex) {
	name = lineAt(block, 0);
	flagFile = lineAt(block, 1);
	for (int place = 0; place < 3; ++place)
		placeNames[place] = lineAt(block, 2 + place);
	text5 = lineAt(block, 5);
	text6 = lineAt(block, 6);
	// No member takes this line, but it counts in the numbering of those after it.
	lineAt(block, 7);
	picturePath = "regions/state" + std::to_string(regionIndex) + ".bmp";
	for (int point = 0; point < kMapPoints; ++point) {
		mapX[point] = readPoint(block, 8 + 2 * point);
		mapY[point] = readPoint(block, 9 + 2 * point);
	}
	// Holds only until the electorate is built, when the number of ridings replaces it.
	seats = readInt(block, 18);
	weight = readInt(block, 19);
	value20 = readInt(block, 20);
	text21 = lineAt(block, 21);
	text22 = lineAt(block, 22);
	labelX = readInt(block, 23);
	labelY = readInt(block, 24);
	value25 = readInt(block, 25);
	value26 = readInt(block, 26);
	label = lineAt(block, 27);
	pollsClose = readInt(block, 28);

	// Needs name and weight, so it comes after both have been read.
	electorate = Electorate(regionIndex, leaders, setUp, weight, trendBlock, trendPartyNames, profileLevels,
	                        dynamism, allDefaultCandidates, name, hasRegionalCenters, regionalCenterLines,
	                        regionsCandidatesRunning, ridingsData, useRegionalOffsets, ridingsIndex);
	seats = ridingCount = electorate.getNumRidings();

	// Ridings are scaled up to the region's weight, never down. Populations that sum to nothing
	// cannot be scaled and stay as they are.
	double sum = 0;
	// Summed as a double, so that many large populations cannot overflow an int.
	for (int riding = 0; riding < ridingCount; ++riding)
		sum += electorate.getRidingPopulation(riding);
	// sum stays the total from before the scaling, so each riding grows by the same factor. Three
	// ridings of 300 under a weight of 1000 become 333 each, from 333.33. Fractions are dropped,
	// so the ridings can end up slightly below the weight, here at 999.
	if (sum > 0 && weight > sum)
		for (int riding = 0; riding < ridingCount; ++riding)
			electorate.setRidingPopulation(
			    riding, static_cast<int>(std::trunc(
			                weight * static_cast<double>(electorate.getRidingPopulation(riding)) / sum)));
}

// A place outside 0 to 2 is reported and answered with the first name, since a reference has to
// refer to some string. It stays valid only as long as this region does.
const std::string& State::getPlaceName(int place) const {
	if (place < 0 || place >= 3) {
		showErrorBox("place " + std::to_string(place) + " out of range", "error in State::getPlaceName");
		return placeNames[0];
	}
	return placeNames[place];
}

int State::getMapX(int point) const {
	if (point < 0 || point >= kMapPoints) {
		showErrorBox("map point " + std::to_string(point) + " out of range", "error in State::getMapX");
		return -1;
	}
	return mapX[point];
}

int State::getMapY(int point) const {
	if (point < 0 || point >= kMapPoints) {
		showErrorBox("map point " + std::to_string(point) + " out of range", "error in State::getMapY");
		return -1;
	}
	return mapY[point];
}

// load reads these lines back in the same order, so the two change together. The bare numbers 3, 2
// and kMapPoints are the counts that load checks before each group.
void State::save(SaveLines lines) const {
	auto put = [&lines](int value) { lines.number(value); };
	lines.push_back(name);
	lines.push_back(flagFile);
	put(3);
	for (const std::string& place : placeNames)
		lines.push_back(place);
	lines.push_back(text5);
	lines.push_back(text6);
	lines.push_back(spareText);
	lines.push_back(picturePath);
	put(2);
	put(kMapPoints);
	for (int x : mapX)
		put(x);
	put(kMapPoints);
	for (int y : mapY)
		put(y);
	put(seats);
	put(weight);
	electorate.save(lines);
	put(value20);
	// The constructor reads no value for spareInteger or spareText; they pass through saving and
	// loading to keep their place in the sequence.
	put(spareInteger);
	lines.push_back(text21);
	lines.push_back(text22);
	put(2);
	put(labelX);
	put(labelY);
	put(2);
	put(value25);
	put(value26);
	lines.push_back(label);
	put(pollsClose);
	put(ridingCount);
}

// Members are filled as the lines are read, so a FileError partway leaves this region partly
// loaded. Returns the index of the line after the region.
int State::load(const SaveText& lines, int index) {
	using namespace figureRanges;
	name = lineAt(lines, index++);
	flagFile = lineAt(lines, index);
	// The index moves on only here, so that an error names the flag's own line.
	checkSavedFlagPath(flagFile, index++);
	index = readExactCount(lines, index, 3, "place names");
	for (std::string& place : placeNames)
		place = lineAt(lines, index++);
	text5 = lineAt(lines, index++);
	text6 = lineAt(lines, index++);
	spareText = lineAt(lines, index++);
	picturePath = lineAt(lines, index++);
	index = readExactCount(lines, index, 2, "map point axes");
	index = readExactCount(lines, index, kMapPoints, "map points x");
	for (int& x : mapX)
		x = readIntInRange(lines, index++, kMapCoordinate);
	index = readExactCount(lines, index, kMapPoints, "map points y");
	for (int& y : mapY)
		y = readIntInRange(lines, index++, kMapCoordinate);
	// The game sets the seats to the ridings, which the ridings' count after the electorate holds to.
	const int seatsLine = index;
	seats = readIntInRange(lines, index++, 0, Electorate::kMaxRidings, "region seats");
	const int weightLine = index;
	weight = readIntInRange(lines, index++, kRegionWeight);
	// Starts from an empty electorate, so nothing of an earlier one remains under the loaded
	// figures.
	electorate = Electorate();
	index = electorate.load(lines, index);
	// The electorate holds a copy of the region's weight.
	if (electorate.getWeight() != weight)
		throw FileError("the electorate's weight " + std::to_string(electorate.getWeight()) +
		                    " differs from the region's " + std::to_string(weight),
		                "", weightLine + 1);
	value20 = readIntInRange(lines, index++, kRegionValue);
	spareInteger = readIntInRange(lines, index++, kSavedFigure);
	text21 = lineAt(lines, index++);
	text22 = lineAt(lines, index++);
	index = readExactCount(lines, index, 2, "label anchor");
	labelX = readIntInRange(lines, index++, kMapCoordinate);
	labelY = readIntInRange(lines, index++, kMapCoordinate);
	index = readExactCount(lines, index, 2, "values 25 and 26");
	value25 = readIntInRange(lines, index++, kRegionValue);
	value26 = readIntInRange(lines, index++, kRegionValue);
	label = lineAt(lines, index++);
	pollsClose = readIntInRange(lines, index++, kRegionValue);
	ridingCount = readIntInRange(lines, index++, 0, Electorate::kMaxRidings, "region riding count");
	// index has already moved past the count, so the error steps back by 1 to name its line.
	if (ridingCount != electorate.getNumRidings())
		throw FileError("region riding count " + std::to_string(ridingCount) + " differs from its ridings",
		                "", index - 1);
	// Checked after the riding count has been matched with the electorate, so seats that pass
	// agree with both.
	if (seats != ridingCount)
		throw FileError("region seats " + std::to_string(seats) + " differ from its " +
		                    std::to_string(ridingCount) + " ridings",
		                "", seatsLine);
	return index;
}
