#pragma once
// A party's campaign theme: the three topics its campaign hammers home, each promoting the party
// or attacking another. Topics kept in the theme gather points day by day and climb to a bonus of
// 1 and then 2; topics dropped from it lose their points again.

#include "foundation/Rask_array.h"

class Theme {
public:
	static constexpr int kMaxParties = 16;
	static constexpr int kNumSlots = 3;
	static constexpr int kNumTopics = 22;
	static constexpr int kMaxPoints = 18;
	static constexpr RASKintArray::Bounds kPointBounds{true, true, 0, kMaxPoints};
	static constexpr int kPointsPerLevel = 6;

	// Every slot empty and about party 0, every topic at 0 points. Loading replaces all of it.
	Theme();

	// Slots: the topic each holds (-1 empty) and the party it is about.
	bool isSlotUsed(int slot) const;
	bool isIssueInTheme(int topic) const;
	int getIssueForSlot(int slot) const;
	// Puts the topic into the slot, freeing the slot's old topic; false, changing nothing, when the
	// topic already stands in the theme. Points stay with their topics.
	bool setIssueForSlot(int topic, int slot);
	// A party outside the party slots is reported and changes nothing.
	void setWhoForSlot(int party, int slot);
	int getWhoForSlot(int slot) const;
	// The party of the first slot holding the topic; reports and gives 0 when no slot holds it.
	int getWhoForIssue(int topic) const;
	// The topic of a random slot, or a random topic when that slot is empty.
	int getRandomIssue() const;

	// Levels and bonus, by topic or (bySlot) by the topic of a slot.
	int calcIssueLevel(int topic) const;
	int getThemeBonus(int topicOrSlot, bool bySlot) const;
	int getUpcomingThemeBonus(int topicOrSlot, bool bySlot) const;
	int getIssueLevel(int topicOrSlot, bool bySlot) const;
	int getProgressInLevel(int topicOrSlot, bool bySlot) const;

	// The daily step: each held topic gains, every topic decays, then levels are recomputed.
	void advanceSlot(int slot);
	void decayAllIssues();
	void updateIssueLevels();

	// Save to and load from save-game lines: the seven arrays in declared order.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const Theme& other) const = default;

private:
	// The topic a call addresses; an empty or bad slot gives a topic the arrays report on use.
	int topicFor(int topicOrSlot, bool bySlot) const;

	RASKintArray bonusTable;
	RASKintArray slotIssue;
	RASKintArray slotWho;
	RASKintArray inTheme;
	RASKintArray issueBonus;
	// Held within 0..kMaxPoints on every store.
	RASKintArray issuePoints;
	RASKintArray issueLevel;
};
