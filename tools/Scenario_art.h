#pragma once
// What the scenario pictures are drawn from: the names, places and file names that a scenario
// folder's text files give, read with the same cleaning as the game's readers. Every picture file
// name comes from the data, so the pictures land exactly where the windows look for them.

#include <string>
#include <vector>

struct MapPoint {
	int x = -1, y = -1;
};

struct RegionArt {
	std::string name;
	std::string label;     // the short text the game writes on the map
	std::string flagFile;  // relative to the scenario folder
	std::vector<MapPoint> anchors; // the given points only, in file order
	MapPoint labelPoint;   // where the game writes the label and draws the marks round it
	// The point the map's land is shaped round besides the anchors: the label point, unless the
	// scenario's map_shape.kvx (read by the picture tools alone) gives the region one of its own,
	// so that a label moved clear of its marks leaves the land as it was.
	MapPoint shapePoint;
};

struct PortraitArt {
	std::string largeFile, smallFile; // relative to parties/candidates/
	std::string fullName;
	bool female = false;
	int age = 50;
};

struct PartyArt {
	std::string name;
	std::string abbreviation;              // initials when the party file gives none
	std::string colourName;
	std::vector<std::string> pictureFiles; // relative to parties/: the scenario's and the party file's
	std::vector<PortraitArt> candidates;
};

struct ScenarioArt {
	std::string folderName; // the folder's own name, as under scenarios/
	std::string title;
	std::string countryName;
	std::string countryFlagFile; // relative to the scenario folder
	std::string backgroundFolder; // below graphics/scenario-specific/
	std::vector<std::string> issues; // the 18 issue names
	std::vector<RegionArt> regions;
	std::vector<PartyArt> parties;
};

// The folder the scenario window falls back to when a scenario names no background folder.
extern const char* const kFallbackBackgroundFolder;

// Reads a scenario folder; raises std::runtime_error naming the file at the first fault that
// would leave a picture without its name or place (a missing file, a short block, a number that
// is not one, a file name that leaves the scenario folder, a shape point for no region).
ScenarioArt readScenarioArt(const std::string& folder);

// A file name from the data, checked to stay inside the folder it is relative to.
std::string safeRelativeName(const std::string& name, const std::string& where);
