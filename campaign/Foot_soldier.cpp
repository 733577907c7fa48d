#include "campaign/Foot_soldier.h"

#include "foundation/Money_scale.h"
#include "foundation/Random.h"

#include <array>

FootSoldier::FootSoldier() : FootSoldier(drawSkill()) {}

FootSoldier::FootSoldier(int drawnSkill) : skill(drawnSkill), cost(10 * getMoneyScale()) {}

int FootSoldier::drawSkill() {
	return random(5) + 1;
}

void FootSoldier::save(SaveLines lines) const {
	for (int value : {skill, task, focusIssue, focusWho, cost, maxTask})
		lines.number(value);
}

std::span<const entityLines::SavedFigure<FootSoldier>> FootSoldier::savedFigures() {
	static constexpr std::array<entityLines::SavedFigure<FootSoldier>, 6> figures{{
	    {&FootSoldier::skill, {1, 5, "foot soldier skill"}},
	    {&FootSoldier::task, {0, 1, "foot soldier task"}},
	    // The window reads the focus as an issue of the soldier's power; nothing sets another.
	    {&FootSoldier::focusIssue, {0, 0, "foot soldier focus issue"}},
	    {&FootSoldier::focusWho, {0, 0, "foot soldier focus party"}},
	    // Ten times the money scale of the game the soldier was recruited in.
	    {&FootSoldier::cost, {10, 10 * kMaxMoneyScale, "foot soldier cost"}},
	    {&FootSoldier::maxTask, {1, 1, "foot soldier last task"}},
	}};
	return figures;
}

int FootSoldier::load(const SaveText& lines, int index) {
	return entityLines::readFigures(lines, index, *this, savedFigures());
}
