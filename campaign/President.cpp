/*
 * Keeps one party leader's state in play and turns it into save lines and back. Play changes money
 * and energy through clamped adds, and reaches the issue and riding tables through shared index
 * checks that report a bad index and let the caller fall back to a harmless value. Riding tables
 * are flat arrays addressed by region and riding. The save format has no field names, so save and
 * load must go through the same fields in the same order, and a field added to one has to be added
 * at the same place in the other.
 */
#include "campaign/President.h"

#include "campaign/Entity_lines.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <climits>
#include <string>
#include <utility>

namespace {
using entityLines::kLeaderScaleLimit;
// The ends of the platform scale. Their midpoint, (1 + 5) / 2 = 3, is the starting position, and
// the position getters also answer 3 for a bad issue.
constexpr int kLeftmost = 1;
constexpr int kRightmost = 5;
// The current region's place names.
constexpr int kNumPlaces = 3;

// The three skill gains: the lowest half the time, the middle a third, the highest a sixth.
int drawSkillGain(int low, int middle, int high) {
	// The second draw happens only when the first gives 0, so its two in three chance covers half
	// the cases: 1/2 low, 1/2 * 2/3 = 1/3 middle, 1/2 * 1/3 = 1/6 high.
	if (random(2) != 0) return low;
	if (random(3) != 0) return middle;
	return high;
}
} // namespace

// The sizes 22 and 4 given to the two bonus arrays are the exact sizes load insists on, so
// changing one here means changing it there too.
President::President(int numRegions) : topicBonuses(kNumTopics), runningMateBonuses(4) {
	if (numRegions < 0 || numRegions > kMaxRegions) {
		showErrorBox("region count " + std::to_string(numRegions) + " outside 0.." +
		                 std::to_string(kMaxRegions),
		             "error in President::President");
		// A bad count is reported and then pulled to the nearest end, so construction still
		// finishes: -2 becomes 0 and 80 becomes 70.
		numRegions = numRegions < 0 ? 0 : kMaxRegions;
	}
	// Sized only now, after the count has been brought into range; getNumRegions reads the
	// country's region count back from this array.
	regionVisits = RASKintArray(numRegions);
	// At the centre until the candidate's platform is read, so that a leader is never off the scale.
	platform.fill((kLeftmost + kRightmost) / 2);
	startPlatform.fill((kLeftmost + kRightmost) / 2);
	issueFamiliarityProgress = 15;
	debatingProgress = 50;
	spare1 = 90;
	spare2 = 3;
	spare3 = 3;
	spare10 = 1;
}

// Funds and energy come from saved games as well as from play; a sum that would leave 32 bits stays
// at the nearest end instead of wrapping.
void President::changeFunds(int delta) {
	// Three figures move by different rules. From zero, +500 and then -200 leave funds at 300, the
	// day's change at 300 and the money raised at 500, because only income counts as raised.
	funds = clampedAdd(funds, delta, INT_MIN, INT_MAX);
	if (delta > 0) fundsRaised = clampedAdd(fundsRaised, delta, INT_MIN, INT_MAX);
	fundsChangeToday = clampedAdd(fundsChangeToday, delta, INT_MIN, INT_MAX);
}

void President::changeEnergy(int delta) {
	// A leader with 3 energy who is charged 5 ends at 0, so callers need not check first.
	energy = clampedAdd(energy, delta, 0, INT_MAX);
}

int President::getAttribute(int type) const {
	switch (type) {
	case 0:
		return leadership;
	case 1:
		return integrity;
	case 2:
		return experience;
	case 3:
		return getIssueFamiliarityAverage();
	default:
		showErrorBox("error in president->getAttribute", "error");
		// 3 is the neutral level: getAttributeModifier subtracts 3, so an unknown type adds no
		// bonus or penalty.
		return 3;
	}
}

int President::getIssueFamiliarityAverage() const {
	int sum = 0;
	for (int level : issueFamiliarity)
		sum += level;
	// Integer division drops the fraction. With every issue at 3 and issue 0 raised to 5, the sum
	// is 56 and the average is still 3.
	return sum / kNumIssues;
}

int President::getAttributeSum() const {
	// Takes the level of issue 0, not the average that getAttribute(3) returns, so the two can
	// disagree once issue 0 has moved away from the rest.
	return charisma + leadership + integrity + experience + issueFamiliarity[0];
}

double President::getAveragePlatformPosition() const {
	int sum = 0;
	for (int position : platform)
		sum += position;
	// Multiplying by a double keeps the fraction: nine issues at 3 and nine at 4 give 63 / 18 =
	// 3.5.
	return sum * (1.0 / kNumIssues);
}

// Shared guard for the issue tables, accepting 0..17. It only reports and answers false; each
// caller picks its own fallback, which is 0 for familiarity, 3 for a position and no write for a
// setter.
bool President::isIssueWithinTable(int issue, const char* caller) {
	if (issue >= 0 && issue < kNumIssues) return true;
	showErrorBox("issue index " + std::to_string(issue) + " out of range", caller);
	return false;
}

int President::getIssueFamiliarity(int issue) const {
	return isIssueWithinTable(issue, "error in President::getIssueFamiliarity") ? issueFamiliarity[issue] : 0;
}

void President::setIssueFamiliarity(int issue, int value) {
	if (isIssueWithinTable(issue, "error in President::setIssueFamiliarity")) issueFamiliarity[issue] = value;
}

void President::setAllIssueFamiliarity(int value) {
	issueFamiliarity.fill(value);
}

// figures() hands the whole platform over, so both types must agree on the number of issues; a
// mismatch stops the build here.
static_assert(LeaderFigures::kNumIssues == President::kNumIssues);

LeaderFigures President::figures() const {
	// The values are matched by position and the middle five are all ints, so swapping two of them
	// would still compile and silently mix up the leader's figures.
	return LeaderFigures{partyName, leadership, integrity, experience, charisma, issueFamiliarity[0], platform,
	                     regionalBonuses};
}

int President::getPlatformPosition(int issue) const {
	return isIssueWithinTable(issue, "error in President::getPlatformPosition") ? platform[issue] : 3;
}

void President::setPlatformPosition(int issue, int position) {
	if (isIssueWithinTable(issue, "error in President::setPlatformPosition")) platform[issue] = position;
}

int President::getStartPlatformPosition(int issue) const {
	return isIssueWithinTable(issue, "error in President::getStartPlatformPosition") ? startPlatform[issue]
	                                                                                 : 3;
}

void President::setStartPlatformPosition(int issue, int position) {
	if (isIssueWithinTable(issue, "error in President::setStartPlatformPosition"))
		startPlatform[issue] = position;
}

std::string President::doIssueKnowledge(int /*focus*/) {
	int gain = drawSkillGain(20, 25, 30);
	// Only the progress moves here; the familiarity level itself is left as it is, whatever the
	// progress reaches.
	issueFamiliarityProgress += gain;
	std::string text = "Issue familiarity increased by " + std::to_string(gain) + ".";
	// At level 5 or above there is nothing left to gain, so full progress is held at 101: 85 plus
	// 20 becomes 101, not 105. At level 4 the 105 would stand. As 101 is still past 100, a further
	// skill day at that level gives the same note again.
	if (issueFamiliarity[0] >= 5 && issueFamiliarityProgress >= 100) {
		issueFamiliarityProgress = 101;
		text += " Issue familiarity is now at the maximum.";
	}
	return text;
}

std::string President::doDebatePrep() {
	int gain = drawSkillGain(10, 15, 20);
	// Adds to the progress without a cap and leaves the debating level alone.
	debatingProgress += gain;
	return "Debating Skill increased by " + std::to_string(gain) + ".";
}

bool President::isRidingWithinTables(int region, int riding, const char* caller) {
	// The limits are the table sizes, not the country's own region and riding counts. Both indexes
	// need their own check, because riding 110 of region 0 would otherwise land on riding 0 of
	// region 1. In range, region 2 and riding 5 give cell 2 * 110 + 5 = 225.
	if (region >= 0 && region < kMaxRegions && riding >= 0 && riding < kMaxRidings) return true;
	showErrorBox("region " + std::to_string(region) + ", riding " + std::to_string(riding) + " out of range",
	             caller);
	return false;
}

int President::getRidingVisits(int region, int riding) const {
	if (!isRidingWithinTables(region, riding, "error in President::getRidingVisits")) return 0;
	return ridingVisits[ridingCell(region, riding)];
}

void President::changeRidingVisits(int region, int riding, int n) {
	if (isRidingWithinTables(region, riding, "error in President::changeRidingVisits"))
		ridingVisits[ridingCell(region, riding)] += n;
}

int President::getRidingVisitPower(int region, int riding) const {
	if (!isRidingWithinTables(region, riding, "error in President::getRidingVisitPower")) return 0;
	// A visit count of 0 or 1 gives 10, and from 2 on it gives 5. The result therefore depends on
	// whether the caller asks before or after changeRidingVisits has counted the rally.
	return ridingVisits[ridingCell(region, riding)] < 2 ? 10 : 5;
}

int President::isRidingVisitPlanned(int region, int riding) const {
	if (!isRidingWithinTables(region, riding, "error in President::isRidingVisitPlanned")) return 0;
	return plannedRidingVisits[ridingCell(region, riding)];
}

void President::toggleRidingVisit(int region, int riding) {
	if (!isRidingWithinTables(region, riding, "error in President::toggleRidingVisit")) return;
	// A reference, so that the flip below writes into the table itself.
	int& cell = plannedRidingVisits[ridingCell(region, riding)];
	cell = cell == 0 ? 1 : 0;
}

bool President::canPlanRidingVisitIn(int region) const {
	// Riding 0 is always valid, so this checks the region alone.
	if (!isRidingWithinTables(region, 0, "error in President::canPlanRidingVisitIn")) return false;
	int planned = 0;
	for (int riding = 0; riding < kMaxRidings; ++riding)
		if (plannedRidingVisits[ridingCell(region, riding)] != 0) ++planned;
	// At most three rallies per region: two planned gives true, three gives false.
	// toggleRidingVisit does not apply this limit, so callers must ask here before adding a rally,
	// though not before removing one.
	return planned < 3;
}

void President::save(SaveLines lines) const {
	auto put = [&lines](int value) { lines.number(value); };
	put(funds);
	regionVisits.save(lines);
	for (const std::string* text :
	     {&firstName, &lastName, &title, &largePortraitPath, &smallPortraitPath, &partyName, &partyImagePath})
		lines.push_back(*text);
	for (int value :
	     {homeRegion,  energy, currentRegion,  nextRegion, voterShield, startFunds, fundsChangeToday,
	      spare1,      spare2, howEstablished, age,        female,      charisma,   stamina,
	      restStamina, spare3, spare4,         leadership, integrity,   experience})
		put(value);
	// Each table is preceded by its size, which lets load reject lines written for a different
	// table size.
	put(kNumIssues);
	for (int level : issueFamiliarity)
		put(level);
	for (int value : {issueFamiliarityProgress, debating, debatingProgress, spare5, spare6})
		put(value);
	put(kNumIssues);
	for (int position : platform)
		put(position);
	topicBonuses.save(lines);
	runningMateBonuses.save(lines);
	put(kNumIssues);
	for (int position : startPlatform)
		put(position);
	// The word NULL stands in for a missing activity; load looks at this one line to decide which
	// case it has.
	if (activity)
		activity->save(lines);
	else
		lines.push_back("NULL");
	for (int value : {spare7, spare8, spare9, spare10, placeIndex, fundsRaised})
		put(value);
	// Both tables are written in full whatever the country's size, each region row with its own
	// count, so their length in the save never varies.
	for (const RidingTable* table : {&ridingVisits, &plannedRidingVisits}) {
		put(kMaxRegions);
		for (int region = 0; region < kMaxRegions; ++region) {
			put(kMaxRidings);
			for (int riding = 0; riding < kMaxRidings; ++riding)
				put((*table)[ridingCell(region, riding)]);
		}
	}
	put(frenchDebateBonus);
	if (regionalBonuses) {
		put(static_cast<int>(regionalBonuses->size()));
		lines.append(regionalBonuses->begin(), regionalBonuses->end());
	} else {
		// -1 means no bonus list at all, which is kept apart from 0, a list that is present but
		// empty.
		put(-1);
	}
}

// Returns the index of the first line after this leader, where the caller goes on reading. Members
// are overwritten as they are read, so a failure midway leaves a mix of old and new values, and
// the object should not be used after one.
int President::load(const SaveText& lines, int index) {
	// Money: the party and candidate files may give any amount, and every change to it is a clamped add.
	funds = readIntInRange(lines, index++, INT_MIN, INT_MAX, "leader's funds");
	// Must come before the region fields, since the size of this array sets their upper limit: 13
	// regions allow 0..12.
	index = entityLines::loadArrayOfSize(regionVisits, lines, index, 0, kMaxRegions, "leader's region visits",
	                                     0, kSavedFigureLimit);
	for (std::string* text :
	     {&firstName, &lastName, &title, &largePortraitPath, &smallPortraitPath, &partyName, &partyImagePath})
		*text = lineAt(lines, index++);
	// Regions index the country's tables. The attributes and skills weigh the leader in sums and
	// products over every party and riding, so each stays within what the day's arithmetic can
	// take; money, age and the spare figures are only stored, added to with a clamp, or shown.
	const int lastRegion = regionVisits.getNumCells() - 1;
	struct Field {
		int* value;
		int lowest;
		int highest;
		const char* what;
	};
	// The rows stand in the order in which save writes these values. Each row takes one line, so a
	// row moved or left out would shift every later field.
	const Field fields[] = {{&homeRegion, 0, lastRegion, "leader's home region"},
	                        {&energy, 0, kSavedFigureLimit, "leader's energy"},
	                        {&currentRegion, 0, lastRegion, "leader's current region"},
	                        {&nextRegion, 0, lastRegion, "leader's next region"},
	                        {&voterShield, INT_MIN, INT_MAX, "voter shield"},
	                        {&startFunds, INT_MIN, INT_MAX, "start funds"},
	                        {&fundsChangeToday, INT_MIN, INT_MAX, "funds change today"},
	                        {&spare1, INT_MIN, INT_MAX, "spare figure"},
	                        {&spare2, INT_MIN, INT_MAX, "spare figure"},
	                        {&howEstablished, entityLines::kLeastEstablished, entityLines::kMostEstablished,
	                         "leader's party establishment"},
	                        {&age, INT_MIN, INT_MAX, "age"},
	                        {&female, INT_MIN, INT_MAX, "gender"},
	                        {&charisma, -kLeaderScaleLimit, kLeaderScaleLimit, "charisma"},
	                        {&stamina, -kLeaderScaleLimit, kLeaderScaleLimit, "stamina"},
	                        {&restStamina, -kLeaderScaleLimit, kLeaderScaleLimit, "resting stamina"},
	                        {&spare3, INT_MIN, INT_MAX, "spare figure"},
	                        {&spare4, INT_MIN, INT_MAX, "spare figure"},
	                        {&leadership, -kLeaderScaleLimit, kLeaderScaleLimit, "leadership"},
	                        {&integrity, -kLeaderScaleLimit, kLeaderScaleLimit, "integrity"},
	                        {&experience, -kLeaderScaleLimit, kLeaderScaleLimit, "experience"}};
	for (const Field& field : fields)
		*field.value = readIntInRange(lines, index++, field.lowest, field.highest, field.what);
	index = loadIntTableInRange(lines, index, issueFamiliarity.data(), kNumIssues, -kLeaderScaleLimit,
	                            kLeaderScaleLimit, "issue familiarity");
	issueFamiliarityProgress = readFigure(lines, index++, "issue familiarity progress");
	debating = readIntInRange(lines, index++, -kLeaderScaleLimit, kLeaderScaleLimit, "debating");
	debatingProgress = readFigure(lines, index++, "debating progress");
	// Nothing sets the spare figures from what a new leader holds; a bare one holds 0 in the last.
	for (int* field : {&spare5, &spare6})
		*field = readIntInRange(lines, index++, 0, 0, "leader's spare figure");
	index = loadIntTableInRange(lines, index, platform.data(), kNumIssues, kLeftmost, kRightmost, "platform");
	index = entityLines::loadArrayOfSize(topicBonuses, lines, index, kNumTopics, kNumTopics, "topic bonuses",
	                                     -kSavedFigureLimit, kSavedFigureLimit);
	index = entityLines::loadArrayOfSize(runningMateBonuses, lines, index, 4, 4, "running mate bonuses",
	                                     figureRanges::kRunningMateBonus.lowest, figureRanges::kRunningMateBonus.highest);
	index = loadIntTableInRange(lines, index, startPlatform.data(), kNumIssues, kLeftmost, kRightmost,
	                            "start platform");
	// Only peeks at the line. If it is not NULL it already belongs to the activity, so the index
	// moves on only in the empty case.
	if (lineAt(lines, index) == "NULL") {
		activity.reset();
		++index;
	} else {
		// An empty activity has to exist first so that its own load can fill it and return the
		// next index.
		activity.emplace();
		index = activity->load(lines, index);
	}
	for (int* field : {&spare7, &spare8, &spare9})
		*field = readIntInRange(lines, index++, 0, 0, "leader's spare figure");
	spare10 = entityLines::readFlag(lines, index++, "leader's spare figure");
	placeIndex = readIntInRange(lines, index++, 0, kNumPlaces - 1, "leader's place");
	// Counted from 0 each day by the money coming in, with a clamp.
	fundsRaised = readIntInRange(lines, index++, 0, INT_MAX, "funds raised");
	// Rallies are counted one at a time; a planned rally is a flag.
	const std::pair<RidingTable*, int> tables[] = {{&ridingVisits, kSavedFigureLimit},
	                                               {&plannedRidingVisits, 1}};
	for (const auto& [table, highest] : tables) {
		// The region count comes once per table; each pass of the loop then fills one row of
		// ridings, starting at that region's first cell.
		index = readExactCount(lines, index, kMaxRegions, "riding visit regions");
		for (int region = 0; region < kMaxRegions; ++region)
			index = loadIntTableInRange(lines, index, &(*table)[ridingCell(region, 0)], kMaxRidings, 0,
			                            highest, "riding visits");
	}
	frenchDebateBonus =
	    readIntInRange(lines, index++, -kLeaderScaleLimit, kLeaderScaleLimit, "French debate bonus");
	// The index still points at the count line after this, which is why both returns add 1 for it.
	const int count = entityLines::readFittingCount(lines, index, 1, "regional bonus count", -1);
	if (count == -1) {
		regionalBonuses.reset();
		return index + 1;
	}
	// With the count 4 on line index 100, the list takes 101..104 and the method returns 105.
	regionalBonuses.emplace(lines.slice(static_cast<size_t>(index) + 1, static_cast<size_t>(count)));
	return index + 1 + count;
}
