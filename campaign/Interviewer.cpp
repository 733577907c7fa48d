#include "campaign/Interviewer.h"

#include "foundation/Figure_ranges.h"

void Interviewer::save(SaveLines lines) const {
	lines.push_back(name);
	lines.number(profile);
	lines.number(difficulty);
}

int Interviewer::load(const SaveText& lines, int index) {
	// Read everything before changing anything, so a failed load leaves the interviewer as it was.
	std::string loadedName(lineAt(lines, index));
	int loadedProfile = readIntInRange(lines, index + 1, figureRanges::kInterviewProfile);
	int loadedDifficulty = readIntInRange(lines, index + 2, figureRanges::kInterviewDifficulty);
	name = loadedName;
	profile = loadedProfile;
	difficulty = loadedDifficulty;
	return index + 3;
}
