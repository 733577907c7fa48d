#include "tools/Scenario_map.h"

#include "tools/Pixel_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// The coast keeps this far from the places kept at sea, and bends back from them over the fade.
constexpr int kPlaceCoastDistance = 6;
constexpr double kPlaceFade = 20;
// A region whose anchors all lie this far from every other region's points is a group of islands.
constexpr double kIslandsApart = 60;

struct Site {
	double x, y;
	int region;
	double reach = 0; // how far the land extends around the site
	bool island = false;
};

double fade(double t) {
	return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, unsigned seed) {
	const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
	const double tx = fade(x - x0), ty = fade(y - y0);
	const double top =
	    pixelNoise(x0, y0, seed) + (pixelNoise(x0 + 1, y0, seed) - pixelNoise(x0, y0, seed)) * tx;
	const double bottom =
	    pixelNoise(x0, y0 + 1, seed) + (pixelNoise(x0 + 1, y0 + 1, seed) - pixelNoise(x0, y0 + 1, seed)) * tx;
	return top + (bottom - top) * ty;
}

// Noise with detail at every scale from scale down to a few pixels, as a real coast or river has:
// each octave half the size and half the strength of the one before, in about [-1, 1].
double fractalNoise(double x, double y, double scale, int octaves, unsigned seed) {
	double sum = 0, strength = 1, total = 0;
	for (int octave = 0; octave < octaves; ++octave) {
		sum += strength * valueNoise(x / scale + octave * 17.3, y / scale - octave * 9.1, seed + 31 * octave);
		total += strength;
		strength *= 0.5;
		scale *= 0.5;
	}
	return sum / total;
}

uint32_t nameHash(const std::string& text, uint32_t h = 2166136261u) {
	for (unsigned char c : text)
		h = (h ^ c) * 16777619u;
	return h;
}

// How far (x, y) lies outside the rectangle; 0 inside.
double distanceFrom(const MapRect& place, double x, double y) {
	const double dx = std::max({place.left - x, 0.0, x - (place.left + place.width - 1)});
	const double dy = std::max({place.top - y, 0.0, y - (place.top + place.height - 1)});
	return std::hypot(dx, dy);
}

MapRect legendPlate() {
	return {kLegendStarPlace.left - kLegendPlateMargin, kLegendStarPlace.top - kLegendPlateMargin,
	        kLegendStarPlace.width + 2 * kLegendPlateMargin,
	        kLegendStarPlace.height + 2 * kLegendPlateMargin};
}

bool fitsOnMap(MapPoint point, int width, int height) {
	return point.x >= kSeaMargin + kProtectedRadius && point.y >= kSeaMargin + kProtectedRadius &&
	       point.x < width - kSeaMargin - kProtectedRadius &&
	       point.y < height - kSeaMargin - kProtectedRadius;
}

std::vector<Site> collectSites(const std::vector<RegionArt>& regions, int width, int height) {
	std::vector<Site> sites;
	for (size_t r = 0; r < regions.size(); ++r)
		for (const MapPoint& point : regions[r].anchors) {
			if (!fitsOnMap(point, width, height))
				throw std::runtime_error("region_variables.kvx: the anchor (" + std::to_string(point.x) +
				                         ", " + std::to_string(point.y) + ") of " + regions[r].name +
				                         " lies on or too near the map's edge");
			sites.push_back({double(point.x), double(point.y), int(r)});
		}
	for (size_t a = 0; a < sites.size(); ++a)
		for (size_t b = a + 1; b < sites.size(); ++b)
			if (sites[a].region != sites[b].region &&
			    std::hypot(sites[a].x - sites[b].x, sites[a].y - sites[b].y) < kClosestForeignPoints)
				throw std::runtime_error("region_variables.kvx: anchors of " + regions[sites[a].region].name +
				                         " and " + regions[sites[b].region].name + " are too close");
	// A region's shape point shapes it too, unless it crowds another region's anchor. The label
	// point does not: the label moves clear of the marks drawn round it without moving the coast.
	const size_t anchorCount = sites.size();
	for (size_t r = 0; r < regions.size(); ++r) {
		const MapPoint label = regions[r].shapePoint;
		bool fits = fitsOnMap(label, width, height);
		for (size_t a = 0; a < anchorCount && fits; ++a)
			fits = sites[a].region == int(r) ||
			       std::hypot(sites[a].x - label.x, sites[a].y - label.y) >= kClosestForeignPoints;
		if (fits) sites.push_back({double(label.x), double(label.y), int(r)});
	}
	auto nearestOf = [&](const Site& site, auto&& counts) {
		double nearest = std::numeric_limits<double>::max();
		for (const Site& other : sites)
			if (&other != &site && counts(other))
				nearest = std::min(nearest, std::hypot(other.x - site.x, other.y - site.y));
		return nearest;
	};
	// A region with several anchors has several areas; when they all lie well apart from the other
	// regions, those areas are islands.
	std::vector<char> islands(regions.size());
	for (size_t r = 0; r < regions.size(); ++r)
		islands[r] = regions[r].anchors.size() >= 2;
	for (size_t s = 0; s < anchorCount; ++s)
		if (nearestOf(sites[s], [&](const Site& other) { return other.region != sites[s].region; }) <
		    kIslandsApart)
			islands[size_t(sites[s].region)] = 0;
	for (size_t s = 0; s < sites.size(); ++s) {
		Site& site = sites[s];
		site.island = islands[size_t(site.region)];
		const double foreignIsland = nearestOf(site, [&](const Site& other) {
			return other.region != site.region && islands[size_t(other.region)];
		});
		if (islands[size_t(site.region)]) {
			// One island round each anchor, a strait from its neighbours in the group and a wider one
			// from the mainland; the shape point lies on the island of its nearest anchor.
			const double foreign =
			    nearestOf(site, [&](const Site& other) { return other.region != site.region; });
			const double group = s < anchorCount ? nearestOf(site,
			                                                 [&](const Site& other) {
				                                                 return &other < sites.data() + anchorCount &&
				                                                        other.region == site.region;
			                                                 })
			                                     : 0;
			site.reach = std::min(
			    {group > 0 ? std::clamp(group * 0.4, 14.0, 26.0) : 16.0, foreign * 0.3, foreignIsland * 0.3});
		} else {
			// Land reaches most of the way to the nearest other region: neighbours share one coast.
			const double foreign = nearestOf(site, [&](const Site& other) {
				return other.region != site.region && !islands[size_t(other.region)];
			});
			site.reach = std::min(std::clamp(foreign * 0.66, 30.0, 70.0), foreignIsland * 0.42);
		}
	}
	return sites;
}

// The area that takes over a cut-off part, from how often each area borders it: a region rather
// than the sea, so that coasts keep their shape (a stray rock with no neighbour but the sea sinks),
// and among those the most common.
int heirOf(const std::map<int, int>& neighbours) {
	return std::max_element(neighbours.begin(), neighbours.end(),
	                        [](auto a, auto b) {
		                        return std::pair(a.first >= 0, a.second) < std::pair(b.first >= 0, b.second);
	                        })
	    ->first;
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
				const int heir = heirOf(neighbours);
				for (const auto& [px, py] : members)
					map.set(px, py, heir);
				changed = true;
			}
		if (!changed) return;
	}
}

// Each pixel takes the most common area of its neighbourhood (its own on a tie): capes and
// channels a pixel or two wide, which the border lines would cut through, melt away.
void smoothAreas(MapPartition& map, int regionCount, int radius) {
	const MapPartition before = map;
	std::vector<int> counts(size_t(regionCount) + 1);
	for (int y = radius; y < map.height() - radius; ++y)
		for (int x = radius; x < map.width() - radius; ++x) {
			std::fill(counts.begin(), counts.end(), 0);
			for (int dy = -radius; dy <= radius; ++dy)
				for (int dx = -radius; dx <= radius; ++dx)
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

// Marks what the open sea and the regions' anchors reach once the lines are drawn.
std::vector<char> reachedAreas(const MapPartition& lined, const std::vector<RegionArt>& regions) {
	std::vector<char> reached(size_t(lined.width()) * lined.height(), 0);
	markArea(lined, 0, 0, reached);
	for (const RegionArt& region : regions)
		for (const MapPoint& anchor : region.anchors)
			markArea(lined, anchor.x, anchor.y, reached);
	return reached;
}

// A neck of land a pixel or two wide is cut through by the lines, and what lies beyond it would be
// reached by no click. Each such pocket joins the area that lies across the lines from most of it,
// a region rather than the sea, and the lines are drawn again, until none is left.
void settleCutOffPockets(MapPartition& areas, const std::vector<RegionArt>& regions) {
	const int width = areas.width(), height = areas.height();
	for (int round = 0; round < 8; ++round) {
		MapPartition lined = areas;
		drawBorders(lined);
		const std::vector<char> reached = reachedAreas(lined, regions);
		std::vector<char> seen(reached);
		bool changed = false;
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x) {
				if (seen[size_t(y) * width + x] || lined.at(x, y) == MapPartition::kBorder) continue;
				std::vector<char> pocket(size_t(width) * height, 0);
				markArea(lined, x, y, pocket);
				std::map<int, int> across;
				std::vector<std::pair<int, int>> members;
				for (int py = 0; py < height; ++py)
					for (int px = 0; px < width; ++px) {
						if (!pocket[size_t(py) * width + px]) continue;
						seen[size_t(py) * width + px] = 1;
						members.push_back({px, py});
						for (int dy = -2; dy <= 2; ++dy)
							for (int dx = -2; dx <= 2; ++dx)
								if (lined.inside(px + dx, py + dy) &&
								    reached[size_t(py + dy) * width + px + dx])
									++across[lined.at(px + dx, py + dy)];
					}
				if (across.empty()) continue;
				const int heir = heirOf(across);
				for (const auto& [px, py] : members)
					areas.set(px, py, heir);
				changed = true;
			}
		if (!changed) return;
	}
}

// Slivers that the border lines cut off from every anchor, and pools of sea they cut off from the
// open sea, become part of the lines.
void blackenUnreachable(MapPartition& map, const std::vector<RegionArt>& regions) {
	const int width = map.width(), height = map.height();
	const std::vector<char> reached = reachedAreas(map, regions);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			if (map.at(x, y) != MapPartition::kBorder && !reached[size_t(y) * width + x])
				map.set(x, y, MapPartition::kBorder);
}

// A few rocks off the coast, each a small ragged blob within sight of the land and clear of it,
// of the map's edge and of the places kept at sea.
void scatterIslets(MapPartition& map, const std::vector<MapRect>& keptAtSea, unsigned seed) {
	const std::vector<int> steps = stepsFromLand(map);
	const int width = map.width(), height = map.height(), cell = 26;
	auto stepsAt = [&](int x, int y) { return steps[size_t(y) * width + x]; };
	for (int cy = 0; cy < height / cell; ++cy)
		for (int cx = 0; cx < width / cell; ++cx) {
			if ((pixelNoise(cx, cy, seed) + 1) / 2 > 0.2) continue;
			const int x = cx * cell + int((pixelNoise(cx, cy, seed + 1) + 1) / 2 * (cell - 1));
			const int y = cy * cell + int((pixelNoise(cx, cy, seed + 2) + 1) / 2 * (cell - 1));
			if (stepsAt(x, y) < 7 || stepsAt(x, y) > 22) continue;
			const double radius = 2.2 + (pixelNoise(cx, cy, seed + 3) + 1) * 1.6;
			for (int dy = -7; dy <= 7; ++dy)
				for (int dx = -7; dx <= 7; ++dx) {
					const int px = x + dx, py = y + dy;
					if (px < kSeaMargin + 2 || py < kSeaMargin + 2 || px >= width - kSeaMargin - 2 ||
					    py >= height - kSeaMargin - 2 || stepsAt(px, py) < 4)
						continue;
					if (std::any_of(keptAtSea.begin(), keptAtSea.end(),
					                [&](const MapRect& place) { return distanceFrom(place, px, py) < 4; }))
						continue;
					const double ragged = 0.45 * fractalNoise(px, py, 6, 2, seed + 4);
					if (std::hypot(dx, dy) / radius + ragged < 1) map.set(px, py, MapPartition::kIslet);
				}
		}
}

} // namespace

double smoothNoise(double x, double y, double scale, unsigned seed) {
	return valueNoise(x / scale, y / scale, seed) * 0.7 +
	       valueNoise(x * 2.3 / scale, y * 2.3 / scale, seed + 1) * 0.3;
}

std::vector<int> stepsFromLand(const MapPartition& map) {
	// Two sweeps of the 3-4 chamfer: straight steps cost 3, diagonal ones 4, so the bands round
	// the coast are round rather than square; the result is in pixels, rounded.
	const int width = map.width(), height = map.height(), far = std::numeric_limits<int>::max() / 2;
	std::vector<int> cost(size_t(width) * height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			cost[size_t(y) * width + x] = map.at(x, y) != MapPartition::kSea ? 0 : far;
	auto relax = [&](int x, int y, int dx, int dy, int step) {
		if (!map.inside(x + dx, y + dy)) return;
		int& here = cost[size_t(y) * width + x];
		here = std::min(here, cost[size_t(y + dy) * width + x + dx] + step);
	};
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			relax(x, y, -1, 0, 3);
			relax(x, y, -1, -1, 4);
			relax(x, y, 0, -1, 3);
			relax(x, y, 1, -1, 4);
		}
	for (int y = height - 1; y >= 0; --y)
		for (int x = width - 1; x >= 0; --x) {
			relax(x, y, 1, 0, 3);
			relax(x, y, 1, 1, 4);
			relax(x, y, 0, 1, 3);
			relax(x, y, -1, 1, 4);
		}
	for (int& value : cost)
		value = (value + 1) / 3;
	return cost;
}

std::vector<MapRect> seaPlaces() {
	return {legendPlate(), kViewButtonsPlace, kHelpButtonPlace, kCompassPlace};
}

namespace {
bool isOpenSea(const MapPartition& map, const MapRect& place) {
	for (int y = place.top; y < place.top + place.height; ++y)
		for (int x = place.left; x < place.left + place.width; ++x)
			if (!map.inside(x, y) || map.at(x, y) != MapPartition::kSea) return false;
	return true;
}
} // namespace

bool isCompassPlaceFree(const MapPartition& map) {
	return isOpenSea(map, kCompassPlace);
}

namespace {
MapRect labelBoxAt(const RegionArt& region, MapPoint point) {
	return {point.x - 1, point.y - 1, 7 * int(region.label.size()) + 4, 15};
}
} // namespace

MapRect labelBox(const RegionArt& region) {
	return labelBoxAt(region, region.labelPoint);
}

MapPartition partitionMap(const std::vector<RegionArt>& regions, int width, int height) {
	const std::vector<Site> sites = collectSites(regions, width, height);
	uint32_t seed = 2166136261u;
	for (const RegionArt& region : regions)
		seed = nameHash(region.name, seed);
	seed %= 100003;
	// A place where the scenario puts a region's point keeps its land.
	std::vector<MapRect> keptAtSea;
	for (const MapRect& place : seaPlaces())
		if (std::none_of(sites.begin(), sites.end(), [&](const Site& site) {
			    return distanceFrom(place, site.x, site.y) <= kPlaceCoastDistance + kProtectedRadius;
		    }))
			keptAtSea.push_back(place);
	// Regions differ in size: some push their borders out, some are pushed back.
	std::vector<double> stretch;
	for (const RegionArt& region : regions)
		stretch.push_back(1 + 0.12 * pixelNoise(nameHash(region.name), 0, seed));

	// The label boxes the scenario leaves room for, each region's at its shape point and at its
	// label point (one box when the two are one), in that order so that the label's own box is
	// settled last: none where a box would crowd another region's point.
	struct RoomFor {
		MapRect box;
		int region;
	};
	std::vector<RoomFor> labels;
	for (const bool shape : {true, false})
		for (size_t r = 0; r < regions.size(); ++r) {
			const RegionArt& region = regions[r];
			const bool apart =
			    region.shapePoint.x != region.labelPoint.x || region.shapePoint.y != region.labelPoint.y;
			if (!shape && !apart) continue;
			const MapRect box = labelBoxAt(region, shape ? region.shapePoint : region.labelPoint);
			const bool crowds = std::any_of(sites.begin(), sites.end(), [&](const Site& site) {
				return site.region != int(r) && distanceFrom(box, site.x, site.y) <= kProtectedRadius + 2;
			});
			if (!crowds) labels.push_back({box, int(r)});
		}
	MapPartition map(width, height);
	for (int y = kSeaMargin; y < height - kSeaMargin; ++y)
		for (int x = kSeaMargin; x < width - kSeaMargin; ++x) {
			// Bending the space bends the coast into bays and capes, and the borders into the courses
			// of rivers and ridges, at every scale from the whole country down to a few pixels.
			const double cx =
			    x + 44 * fractalNoise(x, y, 130, 3, seed + 1) + 14 * fractalNoise(x, y, 40, 3, seed + 11);
			const double cy =
			    y + 44 * fractalNoise(x, y, 130, 3, seed + 2) + 14 * fractalNoise(x, y, 40, 3, seed + 12);
			const double bx = x + 24 * fractalNoise(x, y, 100, 3, seed + 3) +
			                  14 * fractalNoise(x, y, 24, 3, seed + 13) +
			                  3 * fractalNoise(x, y, 10, 2, seed + 23);
			const double by = y + 24 * fractalNoise(x, y, 100, 3, seed + 4) +
			                  14 * fractalNoise(x, y, 24, 3, seed + 14) +
			                  3 * fractalNoise(x, y, 10, 2, seed + 24);
			double nearest = std::numeric_limits<double>::max(), mainland = -1, islands = -1;
			int region = MapPartition::kSea;
			for (const Site& site : sites) {
				const double border = std::hypot(bx - site.x, by - site.y) * stretch[size_t(site.region)];
				if (border < nearest) {
					nearest = border;
					region = site.region;
				}
				// Islands are small: bent as far as the mainland, they would drift off their anchors.
				if (site.island)
					islands = std::max(
					    islands, 1 - std::hypot(x + 0.4 * (cx - x) - site.x, y + 0.4 * (cy - y) - site.y) /
					                     site.reach);
				else
					mainland = std::max(mainland, 1 - std::hypot(cx - site.x, cy - site.y) / site.reach);
			}
			const double noise = 0.55 * fractalNoise(x, y, 110, 3, seed + 5) +
			                     0.25 * fractalNoise(x, y, 32, 3, seed + 25) +
			                     0.14 * fractalNoise(x, y, 10, 2, seed + 15);
			double land = std::max(mainland + noise, islands + noise);
			// The coast draws back from the map's edge rather than run along it.
			const int edge = std::min({x, y, width - 1 - x, height - 1 - y}) - kSeaMargin;
			land -= 1.0 * std::max(0.0, 1.0 - edge / 40.0);
			for (const MapRect& place : keptAtSea)
				land -=
				    1.6 * std::max(0.0, 1.0 - (distanceFrom(place, x, y) - kPlaceCoastDistance) / kPlaceFade);
			// The land swells round each label, so that its box below sits inside a rounded coast.
			for (const RoomFor& label : labels)
				if (distanceFrom(label.box, x, y) <= 3) {
					land = std::max(land, 0.2);
					region = label.region;
				}
			if (land > 0) map.set(x, y, region);
		}
	for (int pass = 0; pass < 3; ++pass)
		smoothAreas(map, int(regions.size()), 1);
	for (const Site& site : sites)
		for (int dy = -kProtectedRadius; dy <= kProtectedRadius; ++dy)
			for (int dx = -kProtectedRadius; dx <= kProtectedRadius; ++dx)
				if (dx * dx + dy * dy <= kProtectedRadius * kProtectedRadius)
					map.set(int(site.x) + dx, int(site.y) + dy, site.region);
	// The label stands inside its region, clear of the lines.
	for (const RoomFor& label : labels) {
		const MapRect& box = label.box;
		for (int y = box.top - 1; y <= box.top + box.height; ++y)
			for (int x = box.left - 1; x <= box.left + box.width; ++x)
				if (x >= kSeaMargin && y >= kSeaMargin && x < width - kSeaMargin && y < height - kSeaMargin)
					map.set(x, y, label.region);
	}
	mergeUnreachableParts(map, regions);
	settleCutOffPockets(map, regions);
	drawBorders(map);
	blackenUnreachable(map, regions);
	scatterIslets(map, keptAtSea, seed + 6);
	return map;
}
