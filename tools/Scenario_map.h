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
	// A rock offshore: drawn as land, but part of the sea for every fill, since no region holds it.
	static constexpr int kIslet = -3;

	MapPartition(int width, int height) : w(width), h(height), cells(size_t(width) * height, kSea) {}

	int width() const { return w; }
	int height() const { return h; }
	int at(int x, int y) const { return cells[size_t(y) * w + x]; }
	void set(int x, int y, int value) { cells[size_t(y) * w + x] = value; }
	bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
	// True for the open water and its islets: the one area that the map's corner belongs to.
	bool isSea(int x, int y) const { return at(x, y) == kSea || at(x, y) == kIslet; }

private:
	int w, h;
	std::vector<int> cells;
};

struct MapRect {
	int left, top, width, height;
	bool contains(int x, int y) const {
		return x >= left && y >= top && x < left + width && y < top + height;
	}
};

// What the main window lays over its map (each control's place in the window less the map's
// (17, 29)) and the compass the map draws itself: open sea, so that no region, label or marker
// hides under them.
// The battleground legend star; the main window puts a plate under it, so that the star reads as
// the legend and not as a marker of a place.
constexpr MapRect kLegendStarPlace = {367, 299, 32, 32};
// The plate: the star's place and a margin around it.
constexpr int kLegendPlateMargin = 3;
// The ad and the targeting view buttons side by side.
constexpr MapRect kViewButtonsPlace = {440, 347, 52, 32};
// The "?" help button in the top left corner.
constexpr MapRect kHelpButtonPlace = {1, 3, 32, 32};
// The compass, in the top right corner.
constexpr MapRect kCompassPlace = {446, 10, 46, 46};

// The places above; a scenario that sets a region's point inside one keeps its land there instead.
std::vector<MapRect> seaPlaces();

// True when the map keeps the compass's place open sea.
bool isCompassPlaceFree(const MapPartition& map);

// The box a region's map label is kept clear in: generous for the window's small default font.
MapRect labelBox(const RegionArt& region);

// A partition around the regions' anchor and shape points, bent by noise at several scales so that
// the coast has bays, capes and a few offshore islets and the borders meander like rivers. A region
// lying apart from all others becomes a group of islands, one round each of its anchors. The land
// keeps clear of the map's edge and of the places above. Each label's box lies inside its region,
// which reaches out to it where the shapes alone would leave it short.
// Raises std::runtime_error when an anchor lies off the map or too close to another region's point
// for black lines to pass between them.
MapPartition partitionMap(const std::vector<RegionArt>& regions, int width, int height);

// How far each pixel lies from the nearest pixel that is not open water (land, line or islet), in
// pixels, near enough to the straight-line distance.
std::vector<int> stepsFromLand(const MapPartition& map);

// Smooth deterministic noise in about [-1, 1], varying over roughly scale pixels.
double smoothNoise(double x, double y, double scale, unsigned seed);
