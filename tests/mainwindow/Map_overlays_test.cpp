// The main window lays some of its controls over the map. Under them there must be nothing but
// open sea: no region a player would want to click, and none of the marks the map draws round a
// region's label and first anchor.

#include "shell/Election_form.h"
#include "tests/mainwindow/Main_window_fixture.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_art.h"

#include <algorithm>
#include <cstdlib>

namespace {

using gui::Bitmap;
using gui::kBlack;

struct Box {
	std::string what;
	int left, top, width, height;
	bool meets(const Box& other) const {
		return left < other.left + other.width && other.left < left + width &&
		       top < other.top + other.height && other.top < top + height;
	}
};

// The compass rose the map pictures draw in their top right corner, 46 pixels square at (446, 10).
const Box kCompass = {"the compass rose", 446, 10, 46, 46};

// The pixels a four-way flood fill from (x, y) reaches without crossing pure black, as the game's
// region pick and colouring fill.
std::vector<char> floodFill(const Bitmap& map, int x, int y) {
	std::vector<char> filled(size_t(map.width()) * map.height(), 0);
	std::vector<std::pair<int, int>> stack{{x, y}};
	while (!stack.empty()) {
		const auto [px, py] = stack.back();
		stack.pop_back();
		if (px < 0 || py < 0 || px >= map.width() || py >= map.height()) continue;
		const size_t at = size_t(py) * map.width() + px;
		if (filled[at] || map.pixel(px, py) == kBlack) continue;
		filled[at] = 1;
		stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
	}
	return filled;
}

// The part of an icon's 32 by 32 cell that its picture covers, in cell pixels.
Box coveredPart(const gui::ImageList& icons, int index, const std::string& what) {
	constexpr gui::Colour kUnused = 0x00FF00FE;
	Bitmap cell(32, 32, kUnused);
	icons.draw(cell.canvas(), 0, 0, index);
	int left = 32, top = 32, right = -1, bottom = -1;
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 32; ++x)
			if (cell.pixel(x, y) != kUnused) {
				left = std::min(left, x);
				top = std::min(top, y);
				right = std::max(right, x);
				bottom = std::max(bottom, y);
			}
	return {what, left, top, right - left + 1, bottom - top + 1};
}

Box movedBy(Box box, int x, int y) {
	box.left += x;
	box.top += y;
	return box;
}

class MapOverlays : public MainWindow {
protected:
	// Every shown control of the window's layout that lies over the map, in map pixels, and the
	// compass.
	std::vector<Box> overlays() {
		const gui::Placeholder& map = form->mapImage;
		const Box mapBox{"map", map.left, map.top, map.width, map.height};
		std::vector<Box> boxes{kCompass};
		for (const gui::Placeholder* control : form->placeholders.all()) {
			if (control == &map || control->name() == "backgroundImage" || !control->isShown()) continue;
			const Box box{control->name(), control->left, control->top, control->width, control->height};
			// The frame round the map draws only its outline, along the map's outermost pixels.
			const bool frame = control->kind() == gui::Kind::Shape && box.left < mapBox.left &&
			                   box.top < mapBox.top && box.left + box.width >= mapBox.left + mapBox.width &&
			                   box.top + box.height >= mapBox.top + mapBox.height;
			if (box.meets(mapBox) && !frame)
				boxes.push_back({box.what, box.left - map.left, box.top - map.top, box.width, box.height});
		}
		return boxes;
	}

	// Checks a scenario's map against the overlays, with the given number of leaders in each region
	// (every party's, when leaders is 0).
	void check(const std::string& scenarioFolder, const std::string& mapFile, int leaders = 0) {
		const ScenarioArt art = readScenarioArt(scenarioFolder);
		const int parties = leaders > 0 ? leaders : int(art.parties.size());
		const Bitmap map = Bitmap::fromFile(mapFile);
		ASSERT_EQ(map.width(), 501);
		const std::vector<char> sea = floodFill(map, 0, 0);
		const std::vector<Box> over = overlays();
		for (const Box& box : over)
			for (int y = std::max(box.top, 0); y < std::min(box.top + box.height, map.height()); ++y)
				for (int x = std::max(box.left, 0); x < std::min(box.left + box.width, map.width()); ++x)
					ASSERT_TRUE(sea[size_t(y) * map.width() + x])
					    << art.folderName << ": " << box.what << " covers land at " << x << ", " << y;
		// The window writes the labels in a new bitmap's font.
		Bitmap measure(8, 8);
		const Box star = coveredPart(form->icons(), TmainForm::kBattlegroundIcon, "battleground star");
		const Box ad = coveredPart(form->icons(), TmainForm::kAdIcon, "ad marker");
		ASSERT_GT(star.width, 8);
		ASSERT_GT(ad.width, 8);
		for (const RegionArt& region : art.regions) {
			// Each label stays readable: none of its region's marks, the star, the ad marker or a
			// leader's flag, is drawn over it, and no flag over the star.
			std::vector<Box> flags;
			for (int k = 1; k <= parties; ++k)
				flags.push_back({"a leader's flag", region.anchors.front().x - 2 * k - 12,
				                 region.anchors.front().y - 25 + 4 * k, 17, 25});
			const int width = measure.canvas().textWidth(region.label),
			          height = measure.canvas().textHeight(region.label);
			const MapPoint at = region.labelPoint;
			const Box text{"label", at.x - 1, at.y - 1, width + 2, height + 2};
			const Box drawn[] = {movedBy(star, at.x + 5, at.y - 15),
			                     movedBy(ad, at.x - (32 - width) / 2, at.y - height - 13)};
			for (const Box& mark : drawn)
				EXPECT_FALSE(mark.meets(text)) << art.folderName << ": the " << mark.what << " covers "
				                               << region.name << "'s label";
			for (const Box& flag : flags)
				for (const Box& under : {text, drawn[0]})
					EXPECT_FALSE(flag.meets(under)) << art.folderName << ": " << flag.what << " covers "
					                                << region.name << "'s " << under.what;
		}
		for (const RegionArt& region : art.regions) {
			const int width = measure.canvas().textWidth(region.label),
			          height = measure.canvas().textHeight(region.label);
			const MapPoint label = region.labelPoint, anchor = region.anchors.front();
			std::vector<Box> marks = {
			    {"label", label.x - 1, label.y - 1, width + 2, height + 2},
			    {"battleground star", label.x + 5, label.y - 15, 32, 32},
			    {"ad marker", label.x - (32 - width) / 2, label.y - height - 13, 32, 32},
			};
			for (int k = 1; k <= parties; ++k)
				marks.push_back({"leader's flag", anchor.x - 2 * k - 12, anchor.y - 25 + 4 * k, 17, 25});
			for (const Box& mark : marks)
				for (const Box& box : over)
					EXPECT_FALSE(mark.meets(box)) << art.folderName << ": " << region.name << "'s "
					                              << mark.what << " lies under " << box.what;
			// The label stands inside its region, clear of every line.
			std::vector<char> inside(sea.size(), 0);
			for (const MapPoint& point : region.anchors) {
				const std::vector<char> part = floodFill(map, point.x, point.y);
				std::transform(inside.begin(), inside.end(), part.begin(), inside.begin(),
				               [](char a, char b) { return a | b; });
			}
			int outside = 0;
			for (int y = label.y - 1; y <= label.y + height; ++y)
				for (int x = label.x - 1; x <= label.x + width; ++x)
					outside += !inside[size_t(y) * map.width() + x];
			EXPECT_EQ(outside, 0) << art.folderName << ": " << region.name
			                      << "'s label runs out of the region";
			// A region of several areas, a group of islands, is named on the largest.
			auto areaSize = [&](MapPoint point) {
				const std::vector<char> area = floodFill(map, point.x, point.y);
				return std::count(area.begin(), area.end(), 1);
			};
			long largest = 0;
			for (const MapPoint& point : region.anchors)
				largest = std::max(largest, long(areaSize(point)));
			EXPECT_EQ(areaSize(label), largest) << art.folderName << ": " << region.name
			                                    << "'s label is not on its largest area";
		}
	}
};

TEST_F(MapOverlays, TheControlsOverTheMapAreTheOnesTheMapsLeaveAtSea) {
	std::vector<std::string> names;
	for (const Box& box : overlays())
		names.push_back(box.what);
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{"adViewingModeButton", "battlegroundIconButton", "helpButton",
	                                           "targetedViewingModeButton", "the compass rose"}));
}

TEST_F(MapOverlays, TheShippedMapsKeepEveryRegionClearOfTheControls) {
	for (const char* scenario : {"calvennia", "orvandel"}) {
		SCOPED_TRACE(scenario);
		check(std::string(ZELK_SOURCE_DIR) + "/data/scenarios/" + scenario,
		      std::string(ZELK_PROGRAM_DIR) + "/scenarios/" + scenario + "/map.bmp");
	}
}

TEST_F(MapOverlays, TheLargestCountryKeepsEveryRegionClearOfTheControls) {
	const TempDir temp;
	writeMaxScenario(temp.file("max"));
	const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen '") +
	                            ZELK_SCENARIO_PICTURES_TOOL + "' '" + temp.file("program") + "' '" +
	                            temp.file("max") + "' 2>/dev/null";
	ASSERT_EQ(std::system(command.c_str()), 0);
	// Sixteen leaders in one place would stack their flags over the next regions; six, as many as
	// the shipped country with the most parties sends out, must stand clear.
	check(temp.file("max"), temp.file("program/scenarios/max/map.bmp"), 6);
}

// The dark key plate under the battleground star belongs to the star: the main window draws it
// with the star and leaves it out with it, and the map picture, which election night shows too,
// has no plate of its own.
TEST_F(MapOverlays, TheLegendPlateComesAndGoesWithTheStar) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const gui::Placeholder& star = form->at("battlegroundIconButton");
	const int margin = TmainForm::kLegendPlateMargin;
	// The plate's square, in window pixels; the star covers its middle.
	const Box plate{"plate", star.left - margin, star.top - margin, star.width + 2 * margin,
	                star.height + 2 * margin};
	auto plateColoured = [&](const Bitmap& picture, int left, int top) {
		int count = 0;
		for (int y = plate.top; y < plate.top + plate.height; ++y)
			for (int x = plate.left; x < plate.left + plate.width; ++x)
				count += picture.pixel(x - left, y - top) == TmainForm::kLegendPlateColour;
		return count;
	};
	const gui::Placeholder& map = form->mapImage;
	EXPECT_EQ(plateColoured(form->pristineMapPicture(), map.left, map.top), 0) << "the map picture has a plate";
	for (const int fiveColours : {0, 1}) {
		SCOPED_TRACE(fiveColours ? "five-colour map" : "two-colour map");
		form->fiveColourMap = fiveColours;
		form->updatePanels();
		form->drawScreen();
		ASSERT_EQ(star.isShown(), fiveColours == 0);
		// Its margin all round the star, less the rim.
		const int margins = (plate.width - 2) * (plate.height - 2) - star.width * star.height;
		if (star.isShown()) {
			EXPECT_GE(plateColoured(form->backBuffer(), 0, 0), margins);
			EXPECT_EQ(form->backBuffer().pixel(plate.left, plate.top), TmainForm::kLegendPlateRim);
		} else {
			EXPECT_EQ(plateColoured(form->backBuffer(), 0, 0), 0);
		}
	}
	TelectionForm night(game, {form->pristineMapPicture(), "calvennia/", "graphics/scenario-specific/calvennia-2034/"});
	gui::testhook::answerNext([&](const gui::testhook::ModalRequest&) {
		const gui::Placeholder& nightMap = night.mapImage;
		EXPECT_EQ(plateColoured(night.backBuffer(), map.left - nightMap.left, map.top - nightMap.top), 0)
		    << "election night shows a plate without its star";
		return gui::testhook::ModalAnswer{gui::kResultCancel, ""};
	});
	night.showModal();
}

} // namespace
