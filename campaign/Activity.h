#pragma once
// One thing a campaigner can do on one campaign day. The same record is a template (the fixed
// numbers of an activity kind, owned by the game) and a scheduled copy made from a template by name,
// completed with the scheduling party's power modifiers and owned by the campaigner who does it.

#include "foundation/Figure_ranges.h"
#include "foundation/Line_list.h"

#include <string>

class Activity {
public:
	// Empty name, every number 0.
	Activity() = default;

	// The base power plus the eight modifiers, without bounds.
	int getTotalPower() const;

	// Save to and load from save lines: the name, then the twenty integers in field order.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	// Lines that save() writes and load() reads.
	static constexpr int kSavedLines = 21;
	static constexpr int kNumTopics = 22;
	static constexpr int kMaxParties = 16;
	// The dearest activity costs this many units of the money scale: its money is charged whole and
	// negated as it is, so no other figure is loaded.
	static constexpr int kMostMoneyUnits = 1000;

	bool operator==(const Activity& other) const = default;

	// The template key; names are compared exactly, case included.
	std::string name;
	int basePower = 0;
	int themeModifier = 0;
	int insightModifier = 0;
	// A power term that nothing sets.
	int spareModifier1 = 0;
	// Cleared whenever the modifiers are computed.
	int spareModifier2 = 0;
	int regionalModifier = 0;
	int attackModifier = 0;
	int standingModifier = 0;
	int establishedModifier = 0;
	// Percent chance of a story; only templates carry it, so read it from the template by name.
	int newsChance = 0;
	// The total power stored when the activity is scheduled or its focus changes.
	int successPower = 0;
	// Templates hold it already scaled by the scenario's money scale.
	int moneyCost = 0;
	int energyCost = 0;
	int cpCost = 0;
	// Template numbers carried along and saved; nothing reads them. Each holds to the values of the
	// game's activity table, or 0 in a bare activity.
	int templateValue1 = 0;
	int templateValue2 = 0;
	static constexpr FigureRange kTemplateValue1{0, 1, "activity template value"};
	static constexpr FigureRange kTemplateValue2{-3, 1, "activity template value"};
	static constexpr FigureRange kTemplateValue3{-3, 0, "activity template value"};
	// Topic 0..21.
	int focus = 0;
	int templateValue3 = 0;
	// The party the activity is about; the scheduling party's own index means no attack.
	int target = 0;
	// 1 once a scheduled policy speech has been given its default topic.
	int focusChosen = 0;
};
