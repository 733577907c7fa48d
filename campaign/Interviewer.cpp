#include "campaign/Interviewer.h"

void Interviewer::save(LineList& lines) const {
	lines.push_back(name);
	lines.push_back(std::to_string(profile));
	lines.push_back(std::to_string(difficulty));
}

int Interviewer::load(const LineList& lines, int index) {
	// Read everything before changing anything, so a failed load leaves the interviewer as it was.
	std::string loadedName = lineAt(lines, index);
	int loadedProfile = readInt(lines, index + 1);
	int loadedDifficulty = readInt(lines, index + 2);
	name = loadedName;
	profile = loadedProfile;
	difficulty = loadedDifficulty;
	return index + 3;
}
