/*
 * Keeps a party's research as one list in which the running project, cancelled projects and
 * finished results sit together, told apart by their flags. startResearch appends a record,
 * researchTurn either finishes it or raises its chance, and the finished record stays in the list
 * to be marked used or removed. findCurrent locates the project under way, while checkIndex guards
 * access by position. Positions and pointers into the list hold only until a record is added or
 * removed, or a load replaces the list.
 */
#include "campaign/Research.h"

#include "campaign/Entity_lines.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <utility>

namespace {
// Must equal the number of figures in Breakthrough::save, since load steps on by this many lines
// for each record.
constexpr int kLinesPerBreakthrough = 9;
// Must equal the size of Scandal::values, which is written one figure to a line.
constexpr int kLinesPerScandal = 5;
const char* const kBreakthroughMessage = "Research breakthrough!";

// One of the per-topic arrays, which must hold a cell for every topic and the bounds the game gives it.
int loadTopicArray(RASKintArray& array, const SaveText& lines, int index, RASKintArray::Bounds bounds = {}) {
	// Read into a local array, so the caller's array is replaced only after the cell count has
	// passed.
	RASKintArray loaded;
	int next = loaded.load(lines, index, RASKintArray::kSavedCell, bounds);
	if (loaded.getNumCells() != Research::kNumTopics)
		throw FileError("research array holds " + std::to_string(loaded.getNumCells()) +
		                    " cells instead of " + std::to_string(Research::kNumTopics),
		                "", index);
	array = std::move(loaded);
	return next;
}
} // namespace

void Breakthrough::save(SaveLines lines) const {
	// The order fixes the offsets in load: topic, the fifth figure, is read at index + 4. A field
	// added or moved here must change there too, along with kLinesPerBreakthrough.
	for (int value : {isScandal, beingResearched, chance, cancelled, topic, target, used, use, damage})
		lines.number(value);
}

int Breakthrough::load(const SaveText& lines, int index) {
	// Flags are 0 or 1, the chance a percent, the use -1 (none), 0 (leaked) or 1 (attached to an
	// ad), the damage 0..2: a day's roll, a leak and the window read each as one of those.
	isScandal = entityLines::readFlag(lines, index, "research scandal flag");
	beingResearched = entityLines::readFlag(lines, index + 1, "research running flag");
	chance = readIntInRange(lines, index + 2, 0, Research::getMaxChance(), "research chance");
	cancelled = entityLines::readFlag(lines, index + 3, "research cancelled flag");
	// The topic indexes the per-topic tables of every caller.
	topic = readIntInRange(lines, index + 4, 0, Research::kNumTopics - 1, "research topic");
	// The party a scandal digs into is looked up among the game's parties; an insight has none.
	target = readIntInRange(lines, index + 5, -1, Research::kMaxParties - 1, "research target");
	used = entityLines::readFlag(lines, index + 6, "research used flag");
	use = readIntInRange(lines, index + 7, -1, 1, "research use");
	damage = readIntInRange(lines, index + 8, 0, 2, "scandal damage");
	return index + kLinesPerBreakthrough;
}

void Scandal::save(SaveLines lines) const {
	for (int value : values)
		lines.number(value);
}

int Scandal::load(const SaveText& lines, int index) {
	// Nothing makes a scandal record, nor reads one: a file's records are only kept and saved again,
	// as they stand.
	for (int& value : values)
		value = readIntInRange(lines, index++, INT_MIN, INT_MAX, "scandal record figure");
	return index;
}

Research::Research() : spareByTopic(kNumTopics), spareLimits(kNumTopics, kSpareLimitBounds) {
	spareLimits.setAllValues(1);
}

Breakthrough Research::makeProject(int topic, int target) {
	// The field defaults make this a running project with chance 1, neither cancelled nor used.
	Breakthrough project;
	project.isScandal = topic < kFirstIssueTopic ? 1 : 0;
	project.topic = topic;
	// Topic 3 with target 5 gives a scandal about party 5; topic 4 with target 5 gives an insight
	// whose target is -1.
	project.target = topic < kFirstIssueTopic ? target : -1;
	return project;
}

// Gives the first record that is neither finished nor cancelled, or -1. Cancelled projects stay in
// the list with beingResearched at 1, so testing that flag alone would find them too.
int Research::findCurrent() const {
	for (int i = 0; i < getNumBreakthroughs(); ++i)
		if (breakthroughs[i].isRunning()) return i;
	return -1;
}

int Research::isResearching() const {
	return findCurrent() >= 0 ? 1 : 0;
}

// With nothing under way the lookup shows an error box before this gives -1, so ask isResearching
// first.
int Research::getIssueBeingResearched() const {
	const Breakthrough* current = findBreakthroughBeingResearched();
	return current ? current->topic : -1;
}

// A result of -1 means either no project, after an error box, or an insight, which has no target.
int Research::getWhoBeingResearched() const {
	const Breakthrough* current = findBreakthroughBeingResearched();
	return current ? current->target : -1;
}

// Uses findCurrent directly, so with no project it gives 0 without an error box.
int Research::getChanceBeingResearched() const {
	int current = findCurrent();
	return current >= 0 ? breakthroughs[current].chance : 0;
}

namespace {
// A topic the game has and, for a scandal, a party slot to dig into.
bool isResearchable(int topic, int target) {
	if (topic < 0 || topic >= Research::kNumTopics) return false;
	// For topics 4 to 21 the target is not looked at; topics 0 to 3 need one within 0 to 15.
	return topic >= Research::kFirstIssueTopic || (target >= 0 && target < Research::kMaxParties);
}
} // namespace

void Research::startResearch(int topic, int target) {
	if (!isResearchable(topic, target)) {
		showErrorBox("error in Research::startResearch", "error");
		return;
	}
	// One project at a time: a second one would run unseen behind the first.
	if (isResearching()) return;
	breakthroughs.push_back(makeProject(topic, target));
	cpPerTurn = kCPPerProject;
}

void Research::cancelResearch() {
	int current = findCurrent();
	// Only the flag changes: the record stays in the list, no longer running but not finished
	// either, so the spending methods pass over it and a new project can start.
	if (current >= 0) breakthroughs[current].cancelled = 1;
}

int Research::findNumBreakthroughBeingResearched() const {
	int current = findCurrent();
	if (current >= 0) return current;
	showErrorBox("error in Research::findNumBreakthroughBeingResearched", "error");
	// 0 is also a valid position, so the result means something only while a project is under way.
	return 0;
}

const Breakthrough* Research::findBreakthroughBeingResearched() const {
	int current = findCurrent();
	// Points into the vector, so the pointer must not be kept across a call that adds or removes a
	// record.
	if (current >= 0) return &breakthroughs[current];
	showErrorBox("error in Research::findBreakthroughBeingResearched", "error");
	return nullptr;
}

Breakthrough* Research::findBreakthroughBeingResearched() {
	// Casting const away is allowed because this overload runs on a non-const object; the search
	// and the report stay in one place.
	return const_cast<Breakthrough*>(std::as_const(*this).findBreakthroughBeingResearched());
}

void Research::researchTurn(LineList& summary, int integrity) {
	int current = findCurrent();
	if (current < 0) return;
	Breakthrough& project = breakthroughs[current];
	// The roll comes before the gain, so today's progress counts from the next turn. An insight
	// that keeps failing goes 1, 6, 11 and so on to 96, and reaches the cap of 100 after the
	// twentieth failure.
	if (percentChance(project.chance)) {
		complete(project);
		summary.push_back(kBreakthroughMessage);
		return;
	}
	// An insight gains 5 after every failed roll. A scandal gains 1, and only if a second roll
	// succeeds: integrity 3 gives 80 - 30 = 50 percent, and from integrity 8 the chance is 0 or
	// less.
	if (project.isScandal == 0)
		addProgress(getInsightProgressStep());
	else if (percentChance(getScandalProgressChance(integrity)))
		addProgress(getScandalProgressStep());
}

void Research::addProgress(int n) {
	int current = findCurrent();
	if (current < 0) return;
	int& chance = breakthroughs[current].chance;
	// Held within 0 to 100, so 98 plus 5 ends at 100 and a negative n cannot go below 0.
	chance = clampedAdd(chance, n, 0, getMaxChance());
}

void Research::complete(Breakthrough& breakthrough) {
	breakthrough.beingResearched = 0;
	// An insight has no damage to roll and keeps the default 0.
	if (breakthrough.isScandal == 0) return;
	// Two independent rolls: high damage overrides, so 2 comes 5 %, 1 23.75 %, 0 71.25 %.
	breakthrough.damage = percentChance(25) ? 1 : 0;
	if (percentChance(5)) breakthrough.damage = 2;
}

void Research::completeResearch() {
	int current = findCurrent();
	// Finishes the project without a roll for completion and without a summary line; with none
	// under way nothing happens.
	if (current >= 0) complete(breakthroughs[current]);
}

void Research::addFinishedBreakthrough(int topic, int target) {
	if (!isResearchable(topic, target)) {
		showErrorBox("error in Research::addFinishedBreakthrough", "error");
		return;
	}
	// Completed on its own record, never on a project that may be running.
	Breakthrough result = makeProject(topic, target);
	// makeProject hands back a running record, so it has to be completed before it joins the list,
	// or findCurrent could take it for the project under way.
	complete(result);
	breakthroughs.push_back(result);
}

bool Research::checkIndex(int i, const char* operation) const {
	if (i >= 0 && i < getNumBreakthroughs()) return true;
	showErrorBox(std::string("error in Research::") + operation, "error");
	return false;
}

int Research::getWho(int i) const {
	// A bad position gives 0, which is also a valid party number; an insight gives -1.
	return checkIndex(i, "getWho") ? breakthroughs[i].target : 0;
}
int Research::getIssue(int i) const {
	return checkIndex(i, "getIssue") ? breakthroughs[i].topic : 0;
}
int Research::isUsed(int i) const {
	return checkIndex(i, "isUsed") ? breakthroughs[i].used : 0;
}
int Research::getUseValue(int i) const {
	return checkIndex(i, "getUseValue") ? breakthroughs[i].use : 0;
}

int Research::getScandalDamage(int i) const {
	return checkIndex(i, "getScandalDamage") ? breakthroughs[i].damage : 0;
}

int Research::isScandal(int i) const {
	return checkIndex(i, "isScandal") ? breakthroughs[i].isScandal : 0;
}
int Research::isCancelled(int i) const {
	return checkIndex(i, "isCancelled") ? breakthroughs[i].cancelled : 0;
}

int Research::isBeingResearched(int i) const {
	// The position is checked first, and && stops there when it is bad, so the list is never
	// indexed out of range. A cancelled project gives 0.
	return checkIndex(i, "isBeingResearched") && breakthroughs[i].isRunning() ? 1 : 0;
}

std::string Research::getScandalDamageString(int i) const {
	const char* const kError = "error in Research::getScandalDamageString ()";
	if (!checkIndex(i, "getScandalDamageString")) return kError;
	// Damage is 0 until complete rolls it, so "Low" tells something only about a finished scandal.
	switch (breakthroughs[i].damage) {
	case 0:
		return "Low";
	case 1:
		return "Medium";
	case 2:
		return "High";
	default:
		return kError;
	}
}

int Research::getNumInsightsAvailable(int topic, int target) const {
	return static_cast<int>(std::ranges::count_if(breakthroughs, [&](const Breakthrough& b) {
		// For an issue the target is ignored; for a leader attribute only results about that party
		// count. cancelResearch leaves beingResearched at 1, so isFinished already passes over the
		// projects it stopped.
		return b.isFinished() && b.used == 0 && b.topic == topic &&
		       (topic >= kFirstIssueTopic || b.target == target);
	}));
}

int Research::getNumScandalsFound() const {
	// Used scandals count as well, so leaking one does not lower the number.
	return static_cast<int>(std::ranges::count_if(
	    breakthroughs, [](const Breakthrough& b) { return b.isFinished() && b.isScandal; }));
}

void Research::setInsightsUsed(int topic) {
	// Marks every finished result on the topic, whatever its target. Setting use to -1 keeps these
	// apart from results leaked or attached to an ad.
	for (Breakthrough& b : breakthroughs)
		if (b.isFinished() && b.topic == topic) {
			b.used = 1;
			b.use = -1;
		}
}

void Research::setInsightsUnused(int topic) {
	for (Breakthrough& b : breakthroughs)
		if (b.isFinished() && b.topic == topic) {
			b.used = 0;
			// Clears use together with used, so a result that was leaked or attached to an ad also
			// returns to none.
			b.use = -1;
		}
}

void Research::toggleScandalLeak(int n, int use) {
	int found = 0;
	for (Breakthrough& b : breakthroughs) {
		if (!b.isFinished() || b.cancelled != 0 || b.isScandal == 0) continue;
		// found counts the matching scandals from 0 in list order: with matches at positions 1, 4
		// and 6, n = 1 picks position 4. If n is too high, the loop ends with nothing changed and
		// nothing reported.
		if (found++ != n) continue;
		// Taking a scandal back ignores the use argument, so a second call with either use frees
		// it.
		if (b.used != 0) {
			b.used = 0;
			b.use = -1;
		} else {
			b.used = 1;
			b.use = use;
		}
		return;
	}
}

int Research::findFinishedBreakthrough(int topic, int target) const {
	for (int i = 0; i < getNumBreakthroughs(); ++i) {
		const Breakthrough& b = breakthroughs[i];
		// The target must match exactly, so an insight is found only with target -1. Whether the
		// result was used makes no difference.
		if (b.isFinished() && b.topic == topic && b.target == target) return i;
	}
	// One past the last position: compare it with getNumBreakthroughs() before using it as an
	// index.
	return getNumBreakthroughs();
}

void Research::removeBreakthrough(int topic, int target) {
	// Insights are stored with target -1, so any target passed with an issue is replaced; topic 7
	// with target 3 looks for topic 7 with -1.
	int wantedTarget = topic < kFirstIssueTopic ? target : -1;
	auto found = std::ranges::find_if(breakthroughs, [&](const Breakthrough& b) {
		return b.isFinished() && b.topic == topic && b.target == wantedTarget;
	});
	// Removes the first match only, and nothing when there is none. Later records move down one
	// position.
	if (found != breakthroughs.end()) breakthroughs.erase(found);
}

void Research::removeBreakthroughAt(int i) {
	// Takes out whatever record stands there, including a project still running.
	if (checkIndex(i, "removeBreakthroughAt")) breakthroughs.erase(breakthroughs.begin() + i);
}

void Research::save(SaveLines lines) const {
	// Each list is preceded by its length, which load needs to size the list before reading the
	// records. The topic arrays and the three spare values have fixed sizes.
	lines.number(breakthroughs.size());
	for (const Breakthrough& b : breakthroughs)
		b.save(lines);
	spareByTopic.save(lines);
	lines.number(scandals.size());
	for (const Scandal& s : scandals)
		s.save(lines);
	for (int value : spareValues)
		lines.number(value);
	spareLimits.save(lines);
	lines.number(cpPerTurn);
}

int Research::load(const SaveText& lines, int index) {
	// Everything is read into a fresh department first, so a failed load changes nothing.
	Research loaded;
	// The count is checked against kLinesPerBreakthrough before the resize, so the list is sized
	// only from a count that was accepted.
	int numBreakthroughs = entityLines::readFittingCount(lines, index++, kLinesPerBreakthrough, "breakthrough count");
	loaded.breakthroughs.resize(static_cast<size_t>(numBreakthroughs));
	for (Breakthrough& b : loaded.breakthroughs)
		index = b.load(lines, index);
	index = loadTopicArray(loaded.spareByTopic, lines, index);
	int numScandals = entityLines::readFittingCount(lines, index++, kLinesPerScandal, "scandal count");
	loaded.scandals.resize(static_cast<size_t>(numScandals));
	for (Scandal& s : loaded.scandals)
		index = s.load(lines, index);
	// Nothing sets the spare figures from 0.
	for (int& value : loaded.spareValues)
		value = readIntInRange(lines, index++, 0, 0, "research spare figure");
	index = loadTopicArray(loaded.spareLimits, lines, index, kSpareLimitBounds);
	// Counted into the party's CP use every day and given back when a project stops: the game sets it
	// to 1 at the first project and never changes it again.
	loaded.cpPerTurn = readIntInRange(lines, index++, 0, kCPPerProject, "research CP per day");
	*this = std::move(loaded);
	// The first line after the department, where the caller reads on.
	return index;
}
