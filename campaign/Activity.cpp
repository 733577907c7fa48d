#include "campaign/Activity.h"

int Activity::getTotalPower() const {
	return basePower + themeModifier + insightModifier + spareModifier1 + spareModifier2 + regionalModifier +
	       attackModifier + standingModifier + establishedModifier;
}

void Activity::save(LineList& lines) const {
	lines.push_back(name);
	for (int value : {basePower,
	                  themeModifier,
	                  insightModifier,
	                  spareModifier1,
	                  spareModifier2,
	                  regionalModifier,
	                  attackModifier,
	                  standingModifier,
	                  establishedModifier,
	                  newsChance,
	                  successPower,
	                  moneyCost,
	                  energyCost,
	                  cpCost,
	                  templateValue1,
	                  templateValue2,
	                  focus,
	                  templateValue3,
	                  target,
	                  focusChosen})
		lines.push_back(std::to_string(value));
}

int Activity::load(const LineList& lines, int index) {
	name = lineAt(lines, index);
	int line = index + 1;
	for (int* field : {&basePower,
	                   &themeModifier,
	                   &insightModifier,
	                   &spareModifier1,
	                   &spareModifier2,
	                   &regionalModifier,
	                   &attackModifier,
	                   &standingModifier,
	                   &establishedModifier,
	                   &newsChance,
	                   &successPower,
	                   &moneyCost,
	                   &energyCost,
	                   &cpCost,
	                   &templateValue1,
	                   &templateValue2,
	                   &focus,
	                   &templateValue3,
	                   &target,
	                   &focusChosen})
		*field = readInt(lines, line++);
	return index + kSavedLines;
}
