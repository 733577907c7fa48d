#include "campaign/Foot_soldier.h"

#include "foundation/Money_scale.h"
#include "foundation/Random.h"

FootSoldier::FootSoldier() : FootSoldier(drawSkill()) {}

FootSoldier::FootSoldier(int drawnSkill) : skill(drawnSkill), cost(10 * getMoneyScale()) {}

int FootSoldier::drawSkill() {
	return random(5) + 1;
}

void FootSoldier::save(SaveLines lines) const {
	for (int value : {skill, task, focusIssue, focusWho, cost, maxTask})
		lines.number(value);
}

int FootSoldier::load(const SaveText& lines, int index) {
	for (int* field : {&skill, &task, &focusIssue, &focusWho, &cost, &maxTask})
		*field = readInt(lines, index++);
	return index;
}
