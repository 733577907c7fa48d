#pragma once
// One foot soldier: a party's local volunteer in a riding. Only the number of foot soldiers
// matters to the campaign; the fields are kept, saved and loaded, and the foot-soldier window
// shows the task and focus.

#include "campaign/Entity_lines.h"
#include "foundation/Line_list.h"

#include <span>

class FootSoldier {
public:
	// A new recruit with a random skill 1..5, campaigning.
	FootSoldier();
	// The same recruit with its skill drawn beforehand by drawSkill, for a step that draws in one
	// place and seats the recruit later.
	explicit FootSoldier(int drawnSkill);
	static int drawSkill();

	int getSkill() const { return skill; }
	// 0 campaigning, 1 fundraising.
	int getTask() const { return task; }
	void setTask(int newTask) { task = newTask; }
	int getMaxTask() const { return maxTask; }
	int getFocusIssue() const { return focusIssue; }
	int getFocusWho() const { return focusWho; }
	int getCost() const { return cost; }

	// Save to and load from save lines: the six fields.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);
	// The six figures in line order, with the ranges the game gives them; the load refuses any
	// other, naming the line.
	static std::span<const entityLines::SavedFigure<FootSoldier>> savedFigures();

	bool operator==(const FootSoldier& other) const = default;

private:
	int skill = 0;
	int task = 0;
	int focusIssue = 0;
	int focusWho = 0;
	int cost = 0;
	int maxTask = 1;
};
