#include "campaign/Activity.h"

#include "campaign/Entity_lines.h"
#include "foundation/Money_scale.h"

int Activity::getTotalPower() const {
	return basePower + themeModifier + insightModifier + spareModifier1 + spareModifier2 + regionalModifier +
	       attackModifier + standingModifier + establishedModifier;
}

void Activity::save(SaveLines lines) const {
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
		lines.number(value);
}

int Activity::load(const SaveText& lines, int index) {
	name = lineAt(lines, index);
	int line = index + 1;
	// The power terms are summed and the costs charged day after day, so each must stay a figure the
	// game can work with; the focus and the target index the topic and party tables.
	for (int* field :
	     {&basePower, &themeModifier, &insightModifier, &spareModifier1, &spareModifier2, &regionalModifier,
	      &attackModifier, &standingModifier, &establishedModifier, &newsChance, &successPower})
		*field = readFigure(lines, line++, "activity power");
	moneyCost = readIntInRange(lines, line++, 0, kMostMoneyUnits * kMaxMoneyScale, "activity money cost");
	energyCost = readFigure(lines, line++, "activity energy cost");
	cpCost = readFigure(lines, line++, "activity CP cost");
	// The template values are the game's own activity table's (a bare activity holds 0 in each); the
	// focus mark is set to 1 once.
	templateValue1 = entityLines::readFigureIn(lines, line++, kTemplateValue1);
	templateValue2 = entityLines::readFigureIn(lines, line++, kTemplateValue2);
	focus = readIntInRange(lines, line++, 0, kNumTopics - 1, "activity focus");
	templateValue3 = entityLines::readFigureIn(lines, line++, kTemplateValue3);
	target = readIntInRange(lines, line++, 0, kMaxParties - 1, "activity target");
	focusChosen = entityLines::readFlag(lines, line++, "activity focus mark");
	return index + kSavedLines;
}
