#include "campaign/Interviewer.h"

void Interviewer::save(SaveLines lines) const {
	lines.push_back(name);
	lines.number(profile);
	lines.number(difficulty);
}

int Interviewer::load(const SaveText& lines, int index) {
	// Read everything before changing anything, so a failed load leaves the interviewer as it was.
	std::string loadedName(lineAt(lines, index));
	// The difficulty multiplies the leader's skill in the interview's odds, and the profile becomes
	// a news story's.
	int loadedProfile = readFigure(lines, index + 1, "interviewer's profile");
	int loadedDifficulty = readFigure(lines, index + 2, "interviewer's difficulty");
	name = loadedName;
	profile = loadedProfile;
	difficulty = loadedDifficulty;
	return index + 3;
}
