#include "tools/Scenario_map.h"

#include "tools/Pixel_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Sea all round the edge keeps the map's corner, where the game picks "the whole country", off land.
constexpr int kSeaMargin = 5;
// Points of two regions closer than this leave no room for a border that misses both.
constexpr int kClosestForeignPoints = 9;
constexpr int kProtectedRadius = 3;
// The coast keeps this far from the legend's plate, and bends back from it over the fade.
constexpr int kLegendCoastDistance = 6;
constexpr double kLegendFade = 18;

// How far (x, y) lies outside the legend plate's rectangle grown by the coast distance; 0 inside.
double distanceFromLegend(double x, double y) {
	const double left = kLegendStarPlace.x - kLegendPlateMargin - kLegendCoastDistance;
	const double top = kLegendStarPlace.y - kLegendPlateMargin - kLegendCoastDistance;
	const double size = kLegendStarSize + 2 * (kLegendPlateMargin + kLegendCoastDistance);
	const double dx = std::max({left - x, 0.0, x - (left + size - 1)});
	const double dy = std::max({top - y, 0.0, y - (top + size - 1)});
	return std::hypot(dx, dy);
}

struct Site {
	double x, y;
	int region;
	double reach = 0; // how far the land extends around the site
};

double fade(double t) {
	return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, unsigned seed) {
	const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
	const double tx = fade(x - x0), ty = fade(y - y0);
	const double top = pixelNoise(x0, y0, seed) + (pixelNoise(x0 + 1, y0, seed) - pixelNoise(x0, y0, seed)) * tx;
	const double bottom =
	    pixelNoise(x0, y0 + 1, seed) + (pixelNoise(x0 + 1, y0 + 1, seed) - pixelNoise(x0, y0 + 1, seed)) * tx;
	return top + (bottom - top) * ty;
}

std::vector<Site> collectSites(const std::vector<RegionArt>& regions, int width, int height) {
	std::vector<Site> sites;
	for (size_t r = 0; r < regions.size(); ++r)
		for (const MapPoint& point : regions[r].anchors) {
			if (point.x < kSeaMargin + kProtectedRadius || point.y < kSeaMargin + kProtectedRadius ||
			    point.x >= width - kSeaMargin - kProtectedRadius || point.y >= height - kSeaMargin - kProtectedRadius)
				throw std::runtime_error("region_variables.kvx: the anchor (" + std::to_string(point.x) + ", " +
				                         std::to_string(point.y) + ") of " + regions[r].name +
				                         " lies on or too near the map's edge");
			sites.push_back({double(point.x), double(point.y), int(r)});
		}
	for (size_t a = 0; a < sites.size(); ++a)
		for (size_t b = a + 1; b < sites.size(); ++b)
			if (sites[a].region != sites[b].region &&
			    std::hypot(sites[a].x - sites[b].x, sites[a].y - sites[b].y) < kClosestForeignPoints)
				throw std::runtime_error("region_variables.kvx: anchors of " + regions[sites[a].region].name +
				                         " and " + regions[sites[b].region].name + " are too close");
	// A label point shapes its region too, unless it crowds another region's anchor.
	const size_t anchorCount = sites.size();
	for (size_t r = 0; r < regions.size(); ++r) {
		const MapPoint label = regions[r].labelPoint;
		bool fits = label.x >= kSeaMargin + kProtectedRadius && label.y >= kSeaMargin + kProtectedRadius &&
		            label.x < width - kSeaMargin - kProtectedRadius && label.y < height - kSeaMargin - kProtectedRadius;
		for (size_t a = 0; a < anchorCount && fits; ++a)
			fits = sites[a].region == int(r) ||
			       std::hypot(sites[a].x - label.x, sites[a].y - label.y) >= kClosestForeignPoints;
		if (fits) sites.push_back({double(label.x), double(label.y), int(r)});
	}
	// Land reaches most of the way to the nearest other region: neighbours share one coast, and a
	// region far from all others becomes an island.
	for (Site& site : sites) {
		double nearest = std::numeric_limits<double>::max();
		for (const Site& other : sites)
			if (other.region != site.region)
				nearest = std::min(nearest, std::hypot(other.x - site.x, other.y - site.y));
		site.reach = std::clamp(nearest * 0.72, 30.0, 85.0);
	}
	return sites;
}

// Gives every region part that no anchor reaches to its most common neighbour, until none is left.
void mergeUnreachableParts(MapPartition& map, const std::vector<RegionArt>& regions) {
	const int width = map.width(), height = map.height();
	for (int round = 0; round < 50; ++round) {
		std::vector<int> component(size_t(width) * height, -1);
		bool changed = false;
		int next = 0;
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x) {
				if (component[size_t(y) * width + x] >= 0) continue;
				const int label = map.at(x, y);
				std::vector<std::pair<int, int>> stack{{x, y}}, members;
				component[size_t(y) * width + x] = next;
				std::map<int, int> neighbours;
				while (!stack.empty()) {
					const auto [px, py] = stack.back();
					stack.pop_back();
					members.push_back({px, py});
					const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
					for (int k = 0; k < 4; ++k) {
						const int nx = px + dx[k], ny = py + dy[k];
						if (!map.inside(nx, ny)) continue;
						if (map.at(nx, ny) != label) {
							++neighbours[map.at(nx, ny)];
						} else if (component[size_t(ny) * width + nx] < 0) {
							component[size_t(ny) * width + nx] = next;
							stack.push_back({nx, ny});
						}
					}
				}
				++next;
				// The open sea is the one around the corner; an enclosed lake would be a place that no
				// click could select, so it becomes land.
				bool reached = label == MapPartition::kSea && component[0] == next - 1;
				if (label >= 0)
					for (const MapPoint& anchor : regions[label].anchors)
						reached = reached || component[size_t(anchor.y) * width + anchor.x] == next - 1;
				if (reached || neighbours.empty()) continue;
				// Land goes to a neighbouring region rather than to the sea, so coasts keep their shape.
				const int heir = std::max_element(neighbours.begin(), neighbours.end(), [](auto a, auto b) {
					                 return std::pair(a.first >= 0, a.second) < std::pair(b.first >= 0, b.second);
				                 })->first;
				for (const auto& [px, py] : members)
					map.set(px, py, heir);
				changed = true;
			}
		if (!changed) return;
	}
}

// Each pixel takes the most common area of its 5 x 5 neighbourhood (its own on a tie): capes and
// channels a pixel or two wide, which the border lines would cut through, melt away.
void smoothAreas(MapPartition& map, int regionCount) {
	const MapPartition before = map;
	std::vector<int> counts(size_t(regionCount) + 1);
	for (int y = 2; y < map.height() - 2; ++y)
		for (int x = 2; x < map.width() - 2; ++x) {
			std::fill(counts.begin(), counts.end(), 0);
			for (int dy = -2; dy <= 2; ++dy)
				for (int dx = -2; dx <= 2; ++dx)
					++counts[size_t(before.at(x + dx, y + dy) + 1)];
			const int own = before.at(x, y);
			int best = own;
			for (int area = -1; area < regionCount; ++area)
				if (counts[size_t(area + 1)] > counts[size_t(best + 1)]) best = area;
			map.set(x, y, best);
		}
}

// Black wherever a pixel's right or lower neighbour belongs elsewhere: then no two pixels of
// different areas touch side by side, which is all a four-way flood fill needs to stop.
void drawBorders(MapPartition& map) {
	const MapPartition areas = map;
	for (int y = 0; y < map.height(); ++y)
		for (int x = 0; x < map.width(); ++x) {
			const int here = areas.at(x, y);
			if ((x + 1 < map.width() && areas.at(x + 1, y) != here) ||
			    (y + 1 < map.height() && areas.at(x, y + 1) != here))
				map.set(x, y, MapPartition::kBorder);
		}
}

// Marks the pixels of one area that a four-way fill from (x, y) reaches.
void markArea(const MapPartition& map, int x, int y, std::vector<char>& reached) {
	const int area = map.at(x, y);
	std::vector<std::pair<int, int>> stack{{x, y}};
	while (!stack.empty()) {
		const auto [px, py] = stack.back();
		stack.pop_back();
		if (!map.inside(px, py) || reached[size_t(py) * map.width() + px] || map.at(px, py) != area) continue;
		reached[size_t(py) * map.width() + px] = 1;
		stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
	}
}

// Slivers that the border lines cut off from every anchor, and pools of sea they cut off from the
// open sea, become part of the lines.
void blackenUnreachable(MapPartition& map, const std::vector<RegionArt>& regions) {
	const int width = map.width(), height = map.height();
	std::vector<char> reached(size_t(width) * height, 0);
	markArea(map, 0, 0, reached);
	for (const RegionArt& region : regions)
		for (const MapPoint& anchor : region.anchors)
			markArea(map, anchor.x, anchor.y, reached);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			if (map.at(x, y) != MapPartition::kBorder && !reached[size_t(y) * width + x])
				map.set(x, y, MapPartition::kBorder);
}

} // namespace

double smoothNoise(double x, double y, double scale, unsigned seed) {
	return valueNoise(x / scale, y / scale, seed) * 0.7 + valueNoise(x * 2.3 / scale, y * 2.3 / scale, seed + 1) * 0.3;
}

bool isLegendPlateFree(const MapPartition& map) {
	const int first = -kLegendPlateMargin, last = kLegendStarSize + kLegendPlateMargin;
	for (int y = kLegendStarPlace.y + first; y < kLegendStarPlace.y + last; ++y)
		for (int x = kLegendStarPlace.x + first; x < kLegendStarPlace.x + last; ++x)
			if (!map.inside(x, y) || map.at(x, y) != MapPartition::kSea) return false;
	return true;
}

MapPartition partitionMap(const std::vector<RegionArt>& regions, int width, int height) {
	const std::vector<Site> sites = collectSites(regions, width, height);
	// A region placed at the legend keeps its land there: the star then covers part of it.
	const bool legendAtSea = std::none_of(sites.begin(), sites.end(), [](const Site& site) {
		return distanceFromLegend(site.x, site.y) <= kProtectedRadius;
	});
	MapPartition map(width, height);
	for (int y = kSeaMargin; y < height - kSeaMargin; ++y)
		for (int x = kSeaMargin; x < width - kSeaMargin; ++x) {
			// Bending the space a little turns straight Voronoi edges into drawn-looking borders.
			const double wx = x + 11 * smoothNoise(x, y, 38, 1), wy = y + 11 * smoothNoise(x, y, 38, 2);
			double nearest = std::numeric_limits<double>::max(), land = -1;
			int region = MapPartition::kSea;
			for (const Site& site : sites) {
				const double distance = std::hypot(wx - site.x, wy - site.y);
				if (distance < nearest) {
					nearest = distance;
					region = site.region;
				}
				land = std::max(land, 1 - distance / site.reach);
			}
			// The coast draws back from the map's edge rather than run along it.
			const int edge = std::min({x, y, width - 1 - x, height - 1 - y}) - kSeaMargin;
			land -= 0.5 * std::max(0.0, 1.0 - edge / 22.0);
			if (legendAtSea) land -= 1.5 * std::max(0.0, 1.0 - distanceFromLegend(x, y) / kLegendFade);
			if (land + 0.22 * smoothNoise(x, y, 22, 3) > 0) map.set(x, y, region);
		}
	smoothAreas(map, int(regions.size()));
	smoothAreas(map, int(regions.size()));
	for (const Site& site : sites)
		for (int dy = -kProtectedRadius; dy <= kProtectedRadius; ++dy)
			for (int dx = -kProtectedRadius; dx <= kProtectedRadius; ++dx)
				if (dx * dx + dy * dy <= kProtectedRadius * kProtectedRadius)
					map.set(int(site.x) + dx, int(site.y) + dy, site.region);
	mergeUnreachableParts(map, regions);
	drawBorders(map);
	blackenUnreachable(map, regions);
	return map;
}
