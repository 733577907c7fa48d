#include "campaign/Foot_soldier.h"

#include "foundation/Money_scale.h"
#include "foundation/Random.h"

FootSoldier::FootSoldier() : skill(random(5) + 1), cost(10 * getMoneyScale()) {}

void FootSoldier::save(LineList& lines) const {
	for (int value : {skill, task, focusIssue, focusWho, cost, maxTask})
		lines.push_back(std::to_string(value));
}

int FootSoldier::load(const LineList& lines, int index) {
	for (int* field : {&skill, &task, &focusIssue, &focusWho, &cost, &maxTask})
		*field = readInt(lines, index++);
	return index;
}
