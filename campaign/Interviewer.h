#pragma once
// A media programme that may invite a party's leader for an interview: its name, the profile of
// the news story an interview with it makes, and how hard it is on its guests.

#include "foundation/Line_list.h"

#include <string>

class Interviewer {
public:
	const std::string& getName() const { return name; }
	void setName(const std::string& text) { name = text; }
	int getProfile() const { return profile; }
	void setProfile(int value) { profile = value; }
	int getDifficulty() const { return difficulty; }
	void setDifficulty(int value) { difficulty = value; }

	// Save to and load from save-game lines: name, profile, difficulty.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Interviewer& other) const = default;

private:
	std::string name = "None";
	// The scenarios use 1 (low) to 3 (high) for both.
	int profile = 1;
	int difficulty = 1;
};
