#pragma once
// The shape of a scenario's map: which pixel belongs to which region, to the sea, or to the black
// lines between them. The game finds and colours a region by flood-filling from its anchor points up
// to pure black, so the partition guarantees what that needs: every anchor lies inside its own
// region, no two regions (nor a region and the sea) touch without a black line between them, and
// every part of a region can be reached from one of its anchors.

#include "tools/Scenario_art.h"

#include <vector>

class MapPartition {
public:
	static constexpr int kBorder = -2;
	static constexpr int kSea = -1;

	MapPartition(int width, int height) : w(width), h(height), cells(size_t(width) * height, kSea) {}

	int width() const { return w; }
	int height() const { return h; }
	int at(int x, int y) const { return cells[size_t(y) * w + x]; }
	void set(int x, int y, int value) { cells[size_t(y) * w + x] = value; }
	bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

private:
	int w, h;
	std::vector<int> cells;
};

// Where the main window draws its battleground legend star over the map: the star's place in the
// window (384, 328) less the map's (17, 29), 32 pixels square. The map keeps it open sea, and the
// picture puts a plate under it, so that the star reads as the legend and not as a marker of a
// place; a scenario that sets a region's point there keeps its land instead.
constexpr MapPoint kLegendStarPlace = {367, 299};
constexpr int kLegendStarSize = 32;
// The plate: the star's place and a margin around it.
constexpr int kLegendPlateMargin = 3;

// True when the map keeps the legend's plate open sea.
bool isLegendPlateFree(const MapPartition& map);

// A Voronoi-style partition around the regions' anchor and label points (borders bent by a smooth
// noise so they read as drawn), with a coastline around the land, a sea margin along the edge and
// open sea at the legend's place.
// Raises std::runtime_error when an anchor lies off the map or too close to another region's point
// for black lines to pass between them.
MapPartition partitionMap(const std::vector<RegionArt>& regions, int width, int height);

// Smooth deterministic noise in about [-1, 1], varying over roughly scale pixels.
double smoothNoise(double x, double y, double scale, unsigned seed);
