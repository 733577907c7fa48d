#pragma once
// One region of the country: its texts and map anchors from the scenario's region variables, its
// weight and seats, and the region's voters (its Electorate).

#include "foundation/Electorate.h"
#include "foundation/Line_list.h"

#include <array>
#include <string>

// A flag picture's path as a save holds it, relative to the scenario's folder: one that leads out
// of the folder would make the windows open another file, so it raises FileError naming the line.
void checkSavedFlagPath(const std::string& flag, int line);

class State {
public:
	static constexpr int kBlockLines = 29;
	static constexpr int kMapPoints = 5;

	// Empty, for loading.
	State() = default;
	// Builds region regionIndex from its 29-line block of the region variables and its trend block;
	// regionsCandidatesRunning is consumed from the front.
	State(int regionIndex, const LeaderList& leaders, bool setUp, const LineList& block,
	      const LineList& trendBlock, const LineList& trendPartyNames, const int32_t* profileLevels,
	      bool dynamism, const LineList& allDefaultCandidates, bool hasRegionalCenters,
	      const LineList* regionalCenterLines, LineList& regionsCandidatesRunning,
	      const LineList& ridingsData, bool useRegionalOffsets,
	      const RidingsDataIndex* ridingsIndex = nullptr);

	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	const std::string& getName() const { return name; }
	// Place 0..2; another index is reported and gives the first place.
	const std::string& getPlaceName(int place) const;
	// The region's flag picture, relative to the scenario folder.
	const std::string& getFlagFile() const { return flagFile; }
	const std::string& getPicturePath() const { return picturePath; }
	// Map points 0..4; -1 where the region has no such point.
	int getMapX(int point) const;
	int getMapY(int point) const;
	int getSeats() const { return seats; }
	int getWeight() const { return weight; }
	int getNumRidings() const { return ridingCount; }
	int getLabelX() const { return labelX; }
	int getLabelY() const { return labelY; }
	const std::string& getLabel() const { return label; }
	int getPollsClose() const { return pollsClose; }
	const std::string& getText22() const { return text22; }

	Electorate& getElectorate() { return electorate; }
	const Electorate& getElectorate() const { return electorate; }

	bool operator==(const State& other) const = default;

private:
	std::string name;
	std::string flagFile;
	std::array<std::string, 3> placeNames;
	std::string text5;
	std::string text6;
	std::string spareText;
	std::string picturePath;
	std::array<int, kMapPoints> mapX{};
	std::array<int, kMapPoints> mapY{};
	int seats = 0;
	// The region's weight in national averages and the population its ridings are scaled up to.
	int weight = 0;
	Electorate electorate;
	int value20 = 0;
	int spareInteger = 0;
	std::string text21;
	std::string text22;
	int labelX = 0;
	int labelY = 0;
	int value25 = 0;
	int value26 = 0;
	std::string label;
	// Hours x 100 + minutes.
	int pollsClose = 0;
	int ridingCount = 0;
};
