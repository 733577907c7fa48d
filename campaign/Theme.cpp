/*
 * Keeps the topics a party campaigns on and turns steady use of them into a bonus. Points are the
 * source figure: the daily step adds points through advanceSlot, takes some from every topic in
 * decayAllIssues, and then updateIssueLevels derives the stored levels and bonuses that the
 * getters read. Those getters therefore show a change in points only after updateIssueLevels has
 * run. Slot contents and the per-topic flags describe the same fact twice, so setIssueForSlot
 * changes them together and load refuses a save where they disagree.
 */
#include "campaign/Theme.h"

#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <iterator>

namespace {
// With six points to a level, 0 to 5 points are level 0, 6 to 11 level 1 and 12 to 17 level 2.
constexpr int kTopLevel = 2;
constexpr int kNumLevels = kTopLevel + 1;
} // namespace

Theme::Theme()
    : bonusTable(kNumLevels), slotIssue(kNumSlots), slotWho(kNumSlots), inTheme(kNumTopics),
      issueBonus(kNumTopics), issuePoints(kNumTopics, kPointBounds), issueLevel(kNumTopics) {
	// The bonus table is filled first because the starting bonuses below are read from it.
	for (int level = 0; level <= kTopLevel; ++level)
		bonusTable.setValue(level, level);
	// Topic 0 is a real topic, so an empty slot needs -1 rather than 0.
	slotIssue.setAllValues(-1);
	issueBonus.setAllValues(bonusTable.getValue(0));
	for (int topic = 0; topic < kNumTopics; ++topic)
		issueLevel.setValue(topic, calcIssueLevel(topic));
}

int Theme::topicFor(int topicOrSlot, bool bySlot) const {
	return bySlot ? slotIssue.getValue(topicOrSlot) : topicOrSlot;
}

bool Theme::isSlotUsed(int slot) const {
	return slotIssue.getValue(slot) != -1;
}

bool Theme::isIssueInTheme(int topic) const {
	return inTheme.getValue(topic) != 0;
}

int Theme::getIssueForSlot(int slot) const {
	return slotIssue.getValue(slot);
}

bool Theme::setIssueForSlot(int topic, int slot) {
	if (!inTheme.isNumCellWithinBounds(topic, "Theme::setIssueForSlot") ||
	    !slotIssue.isNumCellWithinBounds(slot, "Theme::setIssueForSlot"))
		return false;
	// This also refuses a topic that already stands in this same slot, and it comes before any
	// store so that a refusal leaves the theme as it was.
	if (isIssueInTheme(topic)) return false;
	// The old topic's flag is cleared while the slot still names it; after the next store that
	// topic could no longer be found.
	if (isSlotUsed(slot)) inTheme.setValue(slotIssue.getValue(slot), 0);
	slotIssue.setValue(slot, topic);
	inTheme.setValue(topic, 1);
	return true;
}

void Theme::setWhoForSlot(int party, int slot) {
	if (party < 0 || party >= kMaxParties) {
		showErrorBox("error in Theme::setWhoForSlot", "error");
		return;
	}
	slotWho.setValue(slot, party);
}

int Theme::getWhoForSlot(int slot) const {
	return slotWho.getValue(slot);
}

int Theme::getWhoForIssue(int topic) const {
	for (int slot = 0; slot < kNumSlots; ++slot)
		if (slotIssue.getValue(slot) == topic) return slotWho.getValue(slot);
	showErrorBox("error message", "Theme::getWhoForIssue");
	return 0;
}

int Theme::getRandomIssue() const {
	int slot = random(kNumSlots);
	if (isSlotUsed(slot)) return slotIssue.getValue(slot);
	// The draw covers all topics, so one held in another slot can come up here too.
	return random(kNumTopics);
}

// Whole division drops the remainder: 11 points give level 1 and 12 give level 2. The full 18
// points would give 3, which is reported and held to 2, so levels are to be computed after the
// day's decay has brought 18 down to 17.
int Theme::calcIssueLevel(int topic) const {
	int level = issuePoints.getValue(topic) / kPointsPerLevel;
	if (level > kTopLevel) {
		showErrorBox("issue level too high", "Theme::calcIssueLevel");
		return kTopLevel;
	}
	return level;
}

int Theme::getThemeBonus(int topicOrSlot, bool bySlot) const {
	return issueBonus.getValue(topicFor(topicOrSlot, bySlot));
}

int Theme::getUpcomingThemeBonus(int topicOrSlot, bool bySlot) const {
	int level = issueLevel.getValue(topicFor(topicOrSlot, bySlot));
	// At the top level there is nothing higher, so level 2 gives its own bonus again.
	return bonusTable.getValue(std::clamp(level + 1, 0, kTopLevel));
}

int Theme::getIssueLevel(int topicOrSlot, bool bySlot) const {
	return issueLevel.getValue(topicFor(topicOrSlot, bySlot));
}

int Theme::getProgressInLevel(int topicOrSlot, bool bySlot) const {
	int topic = topicFor(topicOrSlot, bySlot);
	// Measured from the stored level: 8 points at level 1 give 8 - 6 = 2.
	return issuePoints.getValue(topic) - kPointsPerLevel * issueLevel.getValue(topic);
}

void Theme::advanceSlot(int slot) {
	if (!isSlotUsed(slot)) return;
	int topic = slotIssue.getValue(slot);
	// The gain of 2 outweighs the daily loss of 1, so a held topic nets 1 point a day and reaches
	// level 1 after six days from 0. At 17 the gain stops at the bound of 18 and decay returns it
	// to 17.
	if (isIssueInTheme(topic) && issuePoints.getValue(topic) < kMaxPoints)
		issuePoints.incrementValue(topic, 2);
}

void Theme::decayAllIssues() {
	issuePoints.incrementAllValues(-1);
}

void Theme::updateIssueLevels() {
	for (int topic = 0; topic < kNumTopics; ++topic) {
		int level = calcIssueLevel(topic);
		issueLevel.setValue(topic, level);
		issueBonus.setValue(topic, bonusTable.getValue(level));
	}
}

void Theme::save(SaveLines lines) const {
	// The order here is the file format; load's tables follow it position by position.
	for (const RASKintArray* array :
	     {&bonusTable, &slotIssue, &slotWho, &inTheme, &issueBonus, &issuePoints, &issueLevel})
		array->save(lines);
}

int Theme::load(const SaveText& lines, int index) {
	// Everything is read into these local tables first, so a FileError at any check leaves the
	// current theme untouched.
	struct Table {
		RASKintArray array;
		int numCells;
		const char* name;
	};
	Table tables[] = {{{}, kNumLevels, "theme bonus table"}, {{}, kNumSlots, "theme slot topics"},
	                  {{}, kNumSlots, "theme slot parties"}, {{}, kNumTopics, "theme topic flags"},
	                  {{}, kNumTopics, "theme bonuses"},     {{}, kNumTopics, "theme points"},
	                  {{}, kNumTopics, "theme levels"}};
	int starts[std::size(tables)] = {};
	// Position of the points in the tables above; it has to move with them if their order changes.
	constexpr size_t kPointsTable = 5;
	for (size_t t = 0; t < std::size(tables); ++t) {
		Table& table = tables[t];
		int start = index;
		starts[t] = start;
		// The points are held within their bounds by every store: without them a topic outside the
		// theme would lose a point a day below zero, and with others it would climb past the levels.
		index = t == kPointsTable ? table.array.load(lines, index, {0, kMaxPoints, "theme points cell"},
		                                              kPointBounds)
		                          : table.array.load(lines, index);
		// Checked before any cell is looked at, since the later checks run over the expected
		// number of cells.
		if (table.array.getNumCells() != table.numCells)
			throw FileError(std::string(table.name) + " hold " + std::to_string(table.array.getNumCells()) +
			                    " cells instead of " + std::to_string(table.numCells),
			                "", start);
	}
	// Slot topics index every per-topic table and levels the bonus table; points and levels are
	// also worked with, so a number beyond what the theme ever holds would overflow.
	const auto checkCells = [&](size_t t, int lowest, int highest, const char* what) {
		for (int cell = 0; cell < tables[t].numCells; ++cell) {
			int value = tables[t].array.getValue(cell);
			if (value < lowest || value > highest)
				throw FileError(std::string(what) + " " + std::to_string(value) + " is out of range", "",
				                starts[t] + 1 + cell);
		}
	};
	checkCells(1, -1, kNumTopics - 1, "theme slot topic");
	// A slot's party is looked up among the game's parties when its topic gives power.
	checkCells(2, 0, kMaxParties - 1, "theme slot party");
	checkCells(6, 0, kTopLevel, "theme level");
	// The bonuses are added to a party's power on a topic, and every level's bonus is its level.
	checkCells(0, 0, kTopLevel, "theme level bonus");
	checkCells(4, 0, kTopLevel, "theme bonus");
	// A topic is flagged exactly while one slot holds it; a flag that disagrees would let a topic
	// into a second slot or keep a held topic from gaining.
	for (int topic = 0; topic < kNumTopics; ++topic) {
		int holders = 0;
		for (int slot = 0; slot < kNumSlots; ++slot)
			if (tables[1].array.getValue(slot) == topic) ++holders;
		if (holders > 1)
			throw FileError("theme topic " + std::to_string(topic) + " stands in " + std::to_string(holders) +
			                    " slots",
			                "", starts[1] + 1);
		if (tables[3].array.getValue(topic) != holders)
			throw FileError("theme topic flag " + std::to_string(tables[3].array.getValue(topic)) +
			                    " does not match the slots",
			                "", starts[3] + 1 + topic);
	}
	bonusTable = std::move(tables[0].array);
	slotIssue = std::move(tables[1].array);
	slotWho = std::move(tables[2].array);
	inTheme = std::move(tables[3].array);
	issueBonus = std::move(tables[4].array);
	issuePoints = std::move(tables[5].array);
	issueLevel = std::move(tables[6].array);
	return index;
}
