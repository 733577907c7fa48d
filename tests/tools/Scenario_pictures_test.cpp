#include "engine/New_game.h"
#include "tests/support/Temp_dir.h"
#include "tests/tools/Content_files.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_art.h"
#include "tools/Scenario_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Every scenario the build draws: the shipped ones and the test fixture.
std::vector<std::string> scenarioFolders() {
	std::vector<std::string> folders = {std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark/"};
	const std::filesystem::path shipped = std::string(ZELK_SOURCE_DIR) + "/data/scenarios";
	if (std::filesystem::is_directory(shipped))
		for (const auto& entry : std::filesystem::directory_iterator(shipped))
			if (entry.is_directory()) folders.push_back(entry.path().string() + "/");
	return folders;
}

// Where the build drew a scenario: the test scenario beside the program folder, never into it.
std::string drawnInto(const std::string& folder) {
	return folder.find("/tests/fixtures/") != std::string::npos ? ZELK_FIXTURE_PICTURES_DIR : ZELK_PROGRAM_DIR;
}

struct Sized {
	std::string path;
	int width, height;
};

// The pictures a scenario's windows load, at the sizes they show them.
std::vector<Sized> expectedPictures(const ScenarioArt& art) {
	const std::string scenario = "scenarios/" + art.folderName + "/";
	std::vector<Sized> pictures = {{scenario + "map.bmp", 501, 381},
	                               {scenario + "scenario.bmp", 64, 64},
	                               {scenario + art.countryFlagFile, 76, 56},
	                               {scenario + "regions/national.bmp", 76, 57}};
	for (int topic = 0; topic < 22; ++topic)
		pictures.push_back({scenario + "issue_images/issue" + std::to_string(topic) + ".bmp", 32, 32});
	for (size_t r = 0; r < art.regions.size(); ++r) {
		pictures.push_back({scenario + art.regions[r].flagFile, 76, 56});
		pictures.push_back({scenario + "regions/state" + std::to_string(r) + ".bmp", 76, 57});
	}
	for (const PartyArt& party : art.parties) {
		for (const std::string& file : party.pictureFiles)
			pictures.push_back({scenario + "parties/" + file, 101, 101});
		for (const PortraitArt& person : party.candidates) {
			pictures.push_back({scenario + "parties/candidates/" + person.largeFile, 75, 87});
			pictures.push_back({scenario + "parties/candidates/" + person.smallFile, 32, 32});
		}
	}
	const std::string backgrounds = "graphics/scenario-specific/" + art.backgroundFolder + "/";
	const Sized windows[] = {{"ads.bmp", 745, 395},         {"select-scenario.bmp", 526, 531},
	                         {"select-player.bmp", 594, 504}, {"players-info.bmp", 578, 455},
	                         {"research.bmp", 630, 250},    {"theme.bmp", 535, 180},
	                         {"crusaders.bmp", 357, 240},   {"graph.bmp", 400, 300},
	                         {"main-lower-left.bmp", 227, 108}, {"winner.bmp", 128, 256}};
	for (const Sized& window : windows)
		pictures.push_back({backgrounds + window.path, window.width, window.height});
	return pictures;
}

const char* const kColourNames[] = {"red",        "blue",   "light-blue",   "dark-blue", "green",  "light-green",
                                    "dark-green", "yellow", "light-yellow", "purple",    "orange", "brown",
                                    "gray",       "aqua",   "pink",         "green-alternate"};

// A party colour's main colour from the game's table as 0xRRGGBB; 0 (and a failure) for a name the
// table lacks.
uint32_t partyMainColour(const std::string& colourName) {
	uint32_t colours[3] = {};
	EXPECT_TRUE(NewGameInitializer::findPartyColours(colourName, colours)) << colourName;
	const uint32_t bgr = colours[0];
	return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

// The pixels a four-way fill from (x, y) reaches through the pixels passable(index) lets through.
template <class Passable>
std::vector<char> fillThrough(const Bitmap& map, int x, int y, Passable passable) {
	std::vector<char> filled(map.pixels.size(), 0);
	std::vector<std::pair<int, int>> stack{{x, y}};
	while (!stack.empty()) {
		const auto [px, py] = stack.back();
		stack.pop_back();
		if (px < 0 || py < 0 || px >= map.width || py >= map.height) continue;
		const size_t at = size_t(py) * map.width + px;
		if (filled[at] || !passable(at)) continue;
		filled[at] = 1;
		stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
	}
	return filled;
}

// The pixels a four-way flood fill from (x, y) reaches without crossing pure black.
std::vector<char> floodFill(const Bitmap& map, int x, int y) {
	return fillThrough(map, x, y, [&](size_t at) { return map.pixels[at] != 0; });
}

bool reached(const std::vector<char>& filled, const Bitmap& map, MapPoint point) {
	return filled[size_t(point.y) * map.width + point.x];
}

// How whole a country is on its map: the share of its land (every pixel the open sea's fill does
// not reach, lines included) in its largest landmass, and that landmass's area over the area of
// its convex hull, the hull taken round the pixels' corners.
struct Wholeness {
	double largestShare = 0, hullFill = 0;
};

Wholeness wholeness(const Bitmap& map) {
	const std::vector<char> sea = floodFill(map, 0, 0);
	std::vector<char> counted = sea, mainland;
	long land = 0, largest = 0;
	for (size_t i = 0; i < counted.size(); ++i) {
		if (counted[i]) continue;
		const std::vector<char> mass = fillThrough(map, int(i % size_t(map.width)), int(i / size_t(map.width)),
		                                           [&](size_t at) { return !sea[at]; });
		const long size = std::count(mass.begin(), mass.end(), 1);
		for (size_t at = 0; at < mass.size(); ++at)
			counted[at] |= mass[at];
		land += size;
		if (size > largest) {
			largest = size;
			mainland = mass;
		}
	}
	if (land == 0) return {};
	// Andrew's monotone chain over the corners of the largest landmass's pixels.
	std::vector<std::pair<long, long>> corners;
	for (int y = 0; y < map.height; ++y)
		for (int x = 0; x < map.width; ++x)
			if (mainland[size_t(y) * map.width + x])
				corners.insert(corners.end(), {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}});
	std::sort(corners.begin(), corners.end());
	corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
	auto turn = [](auto o, auto a, auto b) {
		return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
	};
	std::vector<std::pair<long, long>> hull(2 * corners.size());
	size_t k = 0;
	for (size_t i = 0; i < corners.size(); ++i) {
		while (k >= 2 && turn(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
		hull[k++] = corners[i];
	}
	for (size_t i = corners.size() - 1, lower = k + 1; i-- > 0;) {
		while (k >= lower && turn(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
		hull[k++] = corners[i];
	}
	long twiceArea = 0;
	for (size_t i = 0; i + 1 < k; ++i)
		twiceArea += hull[i].first * hull[i + 1].second - hull[i + 1].first * hull[i].second;
	return {double(largest) / double(land), 2.0 * double(largest) / double(twiceArea)};
}

int runGenerator(const std::string& programFolder, const std::string& scenarioFolder) {
	const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen '") +
	                            ZELK_SCENARIO_PICTURES_TOOL + "' '" + programFolder + "' '" + scenarioFolder +
	                            "' 2>/dev/null";
	return std::system(command.c_str());
}

void checkSizes(const ScenarioArt& art, const std::string& programFolder) {
	for (const Sized& picture : expectedPictures(art)) {
		const Bitmap bitmap = readBitmap(programFolder + "/" + picture.path);
		EXPECT_EQ(bitmap.width, picture.width) << picture.path;
		EXPECT_EQ(bitmap.height, picture.height) << picture.path;
	}
}

void checkMap(const ScenarioArt& art, const std::string& path) {
	const Bitmap map = readBitmap(path);
	ASSERT_EQ(map.width, 501);
	ASSERT_EQ(map.height, 381);
	// The corner is where the game picks "the whole country": it must be open sea.
	ASSERT_NE(map.at(0, 0), 0u) << art.folderName;
	std::vector<char> covered = floodFill(map, 0, 0);
	for (size_t r = 0; r < art.regions.size(); ++r) {
		const RegionArt& region = art.regions[r];
		ASSERT_FALSE(region.anchors.empty()) << region.name;
		std::vector<char> fill(map.pixels.size(), 0);
		for (const MapPoint& anchor : region.anchors) {
			ASSERT_NE(map.at(anchor.x, anchor.y), 0u) << region.name << ": an anchor lies on a border line";
			const std::vector<char> part = floodFill(map, anchor.x, anchor.y);
			for (size_t i = 0; i < fill.size(); ++i)
				fill[i] |= part[i];
		}
		EXPECT_FALSE(fill[0]) << region.name << " is open to the sea";
		EXPECT_TRUE(reached(fill, map, region.labelPoint)) << region.name << ": its label lies outside it";
		for (size_t other = 0; other < art.regions.size(); ++other)
			for (const MapPoint& anchor : art.regions[other].anchors)
				if (other != r) {
					EXPECT_FALSE(reached(fill, map, anchor)) << region.name << " runs into " << art.regions[other].name;
				}
		for (size_t i = 0; i < fill.size(); ++i)
			covered[i] |= fill[i];
	}
	// Every area is either sea or some region's: nothing a click could land on without a region.
	size_t stranded = 0;
	for (size_t i = 0; i < covered.size(); ++i)
		stranded += map.pixels[i] != 0 && !covered[i];
	EXPECT_EQ(stranded, 0u) << art.folderName << ": pixels no anchor and no sea reaches";
}

} // namespace

TEST(ScenarioPictures, EveryPictureTheWindowsLoadAtItsSize) {
	for (const std::string& folder : scenarioFolders()) {
		checkSizes(readScenarioArt(folder), drawnInto(folder));
	}
	for (const char* colour : kColourNames)
		for (const char* kind : {"flag_president_", "flag_veep_"}) {
			const std::string path = std::string("graphics/map_icons/") + kind + colour + ".bmp";
			const Bitmap icon = readBitmap(programFile(path));
			EXPECT_EQ(icon.width, 17) << path;
			EXPECT_EQ(icon.height, 25) << path;
		}
}

// The game finds a region by flood-filling from a click up to pure black and looking for the
// region's anchors in the fill, and colours it by filling from each anchor.
TEST(ScenarioPictures, EachRegionIsEnclosedAndReachedFromItsAnchors) {
	for (const std::string& folder : scenarioFolders()) {
		const ScenarioArt art = readScenarioArt(folder);
		checkMap(art, drawnInto(folder) + "/scenarios/" + art.folderName + "/map.bmp");
	}
}

// The main window draws its battleground legend star at (384, 328) over the map placed at (17, 29),
// on a plate of its own: on the shipped maps it stands in the open sea, in no region.
TEST(ScenarioPictures, TheShippedMapsLeaveTheLegendStarsPlaceFree) {
	constexpr int kLeft = 384 - 17, kTop = 328 - 29, kSize = 32;
	int maps = 0;
	for (const std::string& folder : scenarioFolders()) {
		if (folder.find("/data/scenarios/") == std::string::npos) continue;
		const ScenarioArt art = readScenarioArt(folder);
		const Bitmap map = readBitmap(programFile("scenarios/" + art.folderName + "/map.bmp"));
		ASSERT_EQ(map.width, 501);
		const std::vector<char> sea = floodFill(map, 0, 0);
		int open = 0;
		for (int y = kTop; y < kTop + kSize; ++y)
			for (int x = kLeft; x < kLeft + kSize; ++x)
				open += reached(sea, map, {x, y});
		EXPECT_EQ(open, kSize * kSize) << art.folderName << ": the star's place is not open sea";
		++maps;
	}
	EXPECT_EQ(maps, 2);
}

// An L of land with a hand-counted hull, and an islet.
TEST(ScenarioPictures, WholenessCountsTheLargestLandmassAndItsHull) {
	Bitmap map{12, 12, std::vector<uint32_t>(144, 0x2C4870)};
	// The L: two rows of six, then four rows of two below its left end; 20 pixels. Its hull round
	// the corners is the 6 by 6 square less the triangle (6, 2), (6, 6), (2, 6): 36 - 8 = 28.
	for (int y = 0; y < 6; ++y)
		for (int x = 0; x < 6; ++x)
			if (y < 2 || x < 2) map.pixels[size_t(y + 2) * 12 + x + 2] = 0;
	// The islet: 2 by 2 pixels of line with sea all round, 4 pixels of land.
	for (int y = 9; y < 11; ++y)
		for (int x = 9; x < 11; ++x)
			map.pixels[size_t(y) * 12 + x] = 0;
	const Wholeness measured = wholeness(map);
	EXPECT_NEAR(measured.largestShare, 20.0 / 24, 1e-9);
	EXPECT_NEAR(measured.hullFill, 20.0 / 28, 1e-9);
}

// The shipped countries are one mainland each (Calvennia with the Skerrin Isles offshore), as
// compact as they were drawn: moving their labels must not break them into islands or cut
// channels through them. Measured on the maps drawn before the labels moved: Calvennia 0.937 of
// its land in the mainland, which fills 0.816 of its hull; Orvandel all of it, filling 0.888.
TEST(ScenarioPictures, TheShippedCountriesStayWhole) {
	const struct {
		const char* folder;
		double largestShare, hullFill;
	} kLeast[] = {{"calvennia", 0.91, 0.79}, {"orvandel", 0.97, 0.86}};
	for (const auto& country : kLeast) {
		const Bitmap map = readBitmap(programFile(std::string("scenarios/") + country.folder + "/map.bmp"));
		ASSERT_EQ(map.width, 501) << country.folder;
		const Wholeness measured = wholeness(map);
		EXPECT_GE(measured.largestShare, country.largestShare) << country.folder << ": the land breaks apart";
		EXPECT_GE(measured.hullFill, country.hullFill) << country.folder << ": sea cuts into the land";
	}
}

// A label is moved clear of the marks drawn round it; the land is shaped round the anchors and the
// shape points, so only the label's own room, at its old place and at its new one, may change.
TEST(ScenarioPictures, MovingTheLabelsLeavesTheLandAsItWas) {
	const ScenarioArt art = readScenarioArt(std::string(ZELK_SOURCE_DIR) + "/data/scenarios/calvennia");
	std::vector<RegionArt> moved = art.regions;
	int apart = 0;
	for (RegionArt& region : moved) {
		apart += region.labelPoint.x != region.shapePoint.x || region.labelPoint.y != region.shapePoint.y;
		region.labelPoint = region.shapePoint;
	}
	ASSERT_GE(apart, 5) << "the test needs labels away from their shape points";
	const MapPartition now = partitionMap(art.regions, 501, 381), before = partitionMap(moved, 501, 381);
	// Within this reach of a label's box, old or new, the land may swell to hold it: the coast keeps
	// 3 pixels from the box, and the smoothing after it rounds off what that leaves.
	constexpr int kReach = 8;
	auto nearALabel = [&](int x, int y) {
		for (size_t r = 0; r < art.regions.size(); ++r)
			for (const MapRect& box : {labelBox(art.regions[r]), labelBox(moved[r])})
				if (x >= box.left - kReach && y >= box.top - kReach && x < box.left + box.width + kReach &&
				    y < box.top + box.height + kReach)
					return true;
		return false;
	};
	int changed = 0;
	for (int y = 0; y < now.height(); ++y)
		for (int x = 0; x < now.width(); ++x)
			changed += now.isSea(x, y) != before.isSea(x, y) && !nearALabel(x, y);
	EXPECT_EQ(changed, 0) << "moving the labels moved the coast";
}

// A scenario's map_shape.kvx moves the points its regions' land is shaped round, by region name;
// the label points stay where region_variables.kvx puts them, and a region it leaves out is
// shaped round its label. A name that matches no region is a fault, not a quiet fallback.
TEST(ScenarioPictures, TheShapeFileMovesTheNamedRegionsShapePointsAlone) {
	const TempDir temp;
	const std::string folder = temp.file("quellmark");
	std::filesystem::copy(std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark", folder,
	                      std::filesystem::copy_options::recursive);
	const ScenarioArt plain = readScenarioArt(folder);
	ASSERT_GE(plain.regions.size(), 2u);
	ASSERT_EQ(plain.regions[0].name, "Varnholt");
	for (const RegionArt& region : plain.regions) {
		EXPECT_EQ(region.shapePoint.x, region.labelPoint.x) << region.name;
		EXPECT_EQ(region.shapePoint.y, region.labelPoint.y) << region.name;
	}
	temp.write("quellmark/map_shape.kvx", "// a comment\n\nVarnholt\n141\n77\n");
	const ScenarioArt shaped = readScenarioArt(folder);
	EXPECT_EQ(shaped.regions[0].shapePoint.x, 141);
	EXPECT_EQ(shaped.regions[0].shapePoint.y, 77);
	EXPECT_EQ(shaped.regions[0].labelPoint.x, 130);
	EXPECT_EQ(shaped.regions[0].labelPoint.y, 105);
	EXPECT_EQ(shaped.regions[1].shapePoint.x, plain.regions[1].labelPoint.x);
	EXPECT_EQ(shaped.regions[1].shapePoint.y, plain.regions[1].labelPoint.y);
	for (const char* faulty : {"Varnholtt\n141\n77\n", "Varnholt\n141\n", "Varnholt\n141\nnorth\n"}) {
		temp.write("quellmark/map_shape.kvx", faulty);
		EXPECT_THROW(readScenarioArt(folder), std::runtime_error) << faulty;
	}
}

// Seventy regions, the most a country has, packed edge to edge.
TEST(ScenarioPictures, TheLargestCountryGetsEveryPictureAndAWorkingMap) {
	const TempDir temp;
	writeMaxScenario(temp.file("max"));
	ASSERT_EQ(runGenerator(temp.file("program"), temp.file("max")), 0);
	const ScenarioArt art = readScenarioArt(temp.file("max"));
	ASSERT_EQ(art.regions.size(), 70u);
	checkSizes(art, temp.file("program"));
	checkMap(art, temp.file("program/scenarios/max/map.bmp"));
}

// Topic icons are keyed on their top-left pixel and the strip's pictures on white; neither key may
// eat into what is drawn. The map markers are the other way round: white all round the flag.
TEST(ScenarioPictures, KeyColoursStayOutsideTheFaces) {
	for (const std::string& folder : scenarioFolders()) {
		const ScenarioArt art = readScenarioArt(folder);
		const std::string scenario = "scenarios/" + art.folderName + "/";
		for (int topic = 0; topic < 22; ++topic) {
			const std::string path = scenario + "issue_images/issue" + std::to_string(topic) + ".bmp";
			const Bitmap icon = readBitmap(drawnInto(folder) + "/" + path);
			if (icon.pixels.empty()) continue;
			const uint32_t key = icon.at(0, 0);
			for (int y = 4; y < 28; ++y)
				for (int x = 4; x < 28; ++x)
					ASSERT_NE(icon.at(x, y), key) << path << " at " << x << ", " << y;
		}
		for (const Sized& picture : expectedPictures(art)) {
			if (picture.path.find("/parties/") == std::string::npos) continue;
			const Bitmap bitmap = readBitmap(drawnInto(folder) + "/" + picture.path);
			EXPECT_EQ(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), 0xFFFFFFu), 0) << picture.path;
		}
	}
	for (const char* colour : kColourNames)
		for (const char* kind : {"flag_president_", "flag_veep_"}) {
			const std::string path = std::string("graphics/map_icons/") + kind + colour + ".bmp";
			const Bitmap icon = readBitmap(programFile(path));
			if (icon.pixels.empty()) continue;
			EXPECT_EQ(icon.at(0, 0), 0xFFFFFFu) << path;
			EXPECT_EQ(icon.at(16, 24), 0xFFFFFFu) << path;
			EXPECT_NE(icon.at(6, 7), 0xFFFFFFu) << path << ": the cloth would be keyed out";
			EXPECT_NE(icon.at(1, 12), 0xFFFFFFu) << path << ": the pole would be keyed out";
		}
}

// The windows write light labels straight onto their background pictures.
TEST(ScenarioPictures, BackgroundsLeaveLabelsLegible) {
	const uint32_t labelColours[] = {0xFFFFFF, 0x80FFFF, 0x92E3FE, 0x00FF40};
	for (const std::string& folder : scenarioFolders()) {
		const ScenarioArt art = readScenarioArt(folder);
		for (const Sized& picture : expectedPictures(art)) {
			if (picture.path.find("scenario-specific") == std::string::npos ||
			    picture.path.find("winner.bmp") != std::string::npos)
				continue;
			const Bitmap bitmap = readBitmap(drawnInto(folder) + "/" + picture.path);
			if (bitmap.pixels.empty()) continue;
			const uint32_t lightest = *std::max_element(bitmap.pixels.begin(), bitmap.pixels.end(),
			                                            [](uint32_t a, uint32_t b) { return luminance(a) < luminance(b); });
			for (uint32_t text : labelColours)
				EXPECT_GT(contrast(text, lightest), 4.5) << picture.path << std::hex << " under " << text;
		}
	}
}

// The windows write " party" after a party's name ("The Commonweal party has offered ...") and
// its seat figures in its main colour on the seat box's dark blue rows.
TEST(ScenarioPictures, ShippedPartiesReadWellInTheWindows) {
	constexpr uint32_t kSeatRow = 0x000066;
	int parties = 0;
	for (const std::string& folder : scenarioFolders()) {
		if (folder.find("/data/scenarios/") == std::string::npos) continue;
		for (const PartyArt& party : readScenarioArt(folder).parties) {
			++parties;
			const std::string& name = party.name;
			std::string lastWord = name.substr(name.rfind(' ') + 1);
			std::transform(lastWord.begin(), lastWord.end(), lastWord.begin(), [](unsigned char c) { return std::tolower(c); });
			EXPECT_NE(lastWord, "party") << name;
			const uint32_t rgb = partyMainColour(party.colourName);
			EXPECT_GE(contrast(rgb, kSeatRow), 3.0) << name << " in " << party.colourName;
		}
	}
	EXPECT_GE(parties, 8);
}

// Distance of two 0xRRGGBB colours as the eye sees it: CIE 1976 delta E in L*a*b* under D65.
double colourDistance(uint32_t a, uint32_t b) {
	auto lab = [](uint32_t rgb) {
		auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
		const double r = linear((rgb >> 16 & 0xFF) / 255.0), g = linear((rgb >> 8 & 0xFF) / 255.0),
		             b = linear((rgb & 0xFF) / 255.0);
		const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
		             z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
		auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
		return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
	};
	const auto p = lab(a), q = lab(b);
	return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The game fills each region with its leader's colour, or that colour darkened (each channel less
// c x 30 / 255), up to the black lines; on the far side of the coast the water stays as drawn. Every
// party colour the game knows must stand apart from the water along the coast, and the shipped
// parties' fills from the black lines.
TEST(ScenarioPictures, PartyColoursStandOutFromTheCoastAndTheBorders) {
	auto darkened = [](uint32_t rgb) {
		uint32_t out = 0;
		for (int shift : {0, 8, 16}) {
			const uint32_t c = rgb >> shift & 0xFF;
			out |= (c - c * 30 / 255) << shift;
		}
		return out;
	};
	auto fills = [&](const std::string& colourName) {
		const uint32_t rgb = partyMainColour(colourName);
		return std::array<uint32_t, 2>{rgb, darkened(rgb)};
	};
	int maps = 0;
	for (const std::string& folder : scenarioFolders()) {
		if (folder.find("/data/scenarios/") == std::string::npos) continue;
		const ScenarioArt art = readScenarioArt(folder);
		const Bitmap map = readBitmap(programFile("scenarios/" + art.folderName + "/map.bmp"));
		ASSERT_EQ(map.width, 501);
		const std::vector<char> sea = floodFill(map, 0, 0);
		std::vector<uint32_t> coastWater;
		for (int y = 1; y + 1 < map.height; ++y)
			for (int x = 1; x + 1 < map.width; ++x)
				if (reached(sea, map, {x, y}) &&
				    (map.at(x + 1, y) == 0 || map.at(x - 1, y) == 0 || map.at(x, y + 1) == 0 || map.at(x, y - 1) == 0))
					coastWater.push_back(map.at(x, y));
		std::sort(coastWater.begin(), coastWater.end());
		coastWater.erase(std::unique(coastWater.begin(), coastWater.end()), coastWater.end());
		ASSERT_FALSE(coastWater.empty()) << art.folderName;
		for (const char* colour : kColourNames)
			for (uint32_t fill : fills(colour))
				for (uint32_t water : coastWater)
					ASSERT_GE(colourDistance(fill, water), 20) << art.folderName << ": " << colour << std::hex << " "
					                                           << fill << " beside water " << water;
		for (const PartyArt& party : art.parties)
			for (uint32_t fill : fills(party.colourName))
				EXPECT_GE(contrast(fill, 0), 3.0) << party.name << " against the black lines";
		++maps;
	}
	EXPECT_EQ(maps, 2);
}

// Every build draws the same bytes: the test scenario's pictures, and the shipped maps with their
// noise-bent coasts and borders, come out of a second drawing exactly as the build drew them.
TEST(ScenarioPictures, DrawingAgainGivesTheSameBytes) {
	const TempDir again;
	ASSERT_EQ(runGenerator(again.path(), std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark"), 0);
	int compared = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(again.path())) {
		if (!entry.is_regular_file()) continue;
		const std::string relative = std::filesystem::relative(entry.path(), again.path()).string();
		EXPECT_TRUE(readBytes(entry.path().string()) == readBytes(std::string(ZELK_FIXTURE_PICTURES_DIR) + "/" + relative))
		    << relative << " differs";
		++compared;
	}
	EXPECT_GT(compared, 80);
	int maps = 0;
	for (const std::string& folder : scenarioFolders()) {
		if (folder.find("/data/scenarios/") == std::string::npos) continue;
		const ScenarioArt art = readScenarioArt(folder);
		const TempDir shipped;
		ASSERT_EQ(runGenerator(shipped.path(), folder), 0);
		const std::string map = "scenarios/" + art.folderName + "/map.bmp";
		EXPECT_TRUE(readBytes(shipped.file(map)) == readBytes(programFile(map))) << map << " differs";
		EXPECT_FALSE(readBytes(programFile(map)).empty()) << map;
		++maps;
	}
	EXPECT_EQ(maps, 2);
}
