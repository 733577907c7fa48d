#include "engine/Game.h"

#include "foundation/Money_scale.h"

void Game::createActivityTemplates() {
	struct Row {
		const char* name;
		int basePower, newsChance, moneyCost, energyCost, cpCost, value1, value2, focus, value3;
	};
	// Money costs in units of the money scale.
	static const Row rows[] = {
	    // name                    power news money energy cp  v1  v2  focus v3
	    {"Barnstorming",           10,   10,  400,  4,     1,  1,  1,  1,    -2},
	    {"Barnstorming Veep",      5,    5,   250,  4,     1,  1,  1,  1,    -2},
	    {"Policy Speech",          5,    80,  1000, 4,     3,  1,  -1, 0,    -3},
	    {"Party Fundraiser",       5,    0,   0,    4,     3,  0,  -3, 4,    -3},
	    {"Party Fundraiser Veep",  3,    0,   0,    0,     2,  0,  -3, 4,    -3},
	    {"Issue Knowledge",        0,    0,   0,    2,     1,  0,  -3, 4,    -2},
	    {"Rally HQ",               5,    10,  0,    15,    3,  0,  -1, 0,    -3},
	    {"Debate Prep",            0,    0,   0,    3,     1,  0,  -1, 0,    -3},
	    {"Special",                10,   50,  0,    5,     2,  1,  -1, 0,    -3},
	};
	activityTemplates.clear();
	for (const Row& row : rows) {
		Activity activity;
		activity.name = row.name;
		activity.basePower = row.basePower;
		activity.newsChance = row.newsChance;
		activity.moneyCost = row.moneyCost * getMoneyScale();
		activity.energyCost = row.energyCost;
		activity.cpCost = row.cpCost;
		activity.templateValue1 = row.value1;
		activity.templateValue2 = row.value2;
		activity.focus = row.focus;
		activity.templateValue3 = row.value3;
		activityTemplates.push_back(activity);
	}
}
