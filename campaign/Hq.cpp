#include "campaign/Hq.h"

#include "campaign/Entity_lines.h"
#include "campaign/Foot_soldiers_box.h"
#include "foundation/Electorate_momentum.h"
#include "foundation/Line_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
int clampToInt(int64_t value) {
	return static_cast<int>(
	    std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The day sets the morale to a fifth of the party's national momentum, cut towards 0: a weighted
// average of regional scores that stay within their bound.
constexpr int kHighestMorale = electorate_momentum::kMomentumScoreLimit / 5;
// The capacity's terms at their largest: the leader's scale, the scenario's base CP, the most
// established party and the morale.
constexpr int kHighestCPCapacity = (entityLines::kLeaderScaleLimit - 3) + figureRanges::kBaseCP.highest +
                                   (entityLines::kMostEstablished - 5) + kHighestMorale;
// What a day commits is bought while CP are left, so at most a day's capacity, with the day's
// running costs (activity, research, crusader build, polling) counted again on top at the recount;
// twice the largest capacity holds both.
constexpr int kMostCPUsed = 2 * kHighestCPCapacity;
// The figures the HQ's block leads with.
constexpr size_t kLeadingFigures = 6;
} // namespace

std::span<const entityLines::SavedFigure<HQ>> HQ::savedFigures() {
	static constexpr std::array<entityLines::SavedFigure<HQ>, kLeadingFigures + 3> figures{{
	    {&HQ::morale, {-kHighestMorale, kHighestMorale, "headquarters morale"}},
	    {&HQ::cpCapacity, {1, kHighestCPCapacity, "headquarters CP capacity"}},
	    {&HQ::cpUsed, {0, kMostCPUsed, "headquarters CP used"}},
	    // Only saved and loaded.
	    {&HQ::spareInt1, {0, 0, "headquarters spare figure"}},
	    {&HQ::spareInt2, {0, 0, "headquarters spare figure"}},
	    {&HQ::leadership,
	     {-entityLines::kLeaderScaleLimit, entityLines::kLeaderScaleLimit, "headquarters leadership"}},
	    {&HQ::howEstablished,
	     {entityLines::kLeastEstablished, entityLines::kMostEstablished, "headquarters establishment"}},
	    {&HQ::baseCP, figureRanges::kBaseCP},
	    // Bought a CP at a time while CP were left, and committed again every day.
	    {&HQ::targetingCP, {0, kHighestCPCapacity, "targeting CP"}},
	}};
	return figures;
}

int HQ::mostCPUsed() {
	return kMostCPUsed;
}

HQ::HQ(int numRegions, int baseCP, int computerLevel) : crusaders(numRegions), baseCP(baseCP) {
	cpCapacity = computeCPCapacity();
	clearTargeting();
	clearFootSoldierHelp();
}

int HQ::getCPLeft() const {
	return clampToInt(int64_t{cpCapacity} - cpUsed);
}

int HQ::getAffordableCP(int n, bool partial) const {
	if (n <= 0) return 0;
	int left = getCPLeft();
	if (n <= left) return n;
	return partial ? std::max(0, left) : 0;
}

int HQ::spendCP(int n, bool partial) {
	if (n <= 0) return 0;
	int left = getCPLeft();
	if (n <= left) {
		cpUsed += n;
		return n;
	}
	// Taking "all that is left" of a negative balance would lower the CP used.
	if (!partial || left <= 0) return 0;
	cpUsed = cpCapacity;
	return left;
}

int HQ::refundCP(int n) {
	// Nothing beyond what is committed comes back, so a second refund of one choice cannot push
	// the day's use below zero.
	int given = std::clamp(n, 0, std::max(0, cpUsed));
	cpUsed -= given;
	return given;
}

int HQ::computeCPCapacity() const {
	int64_t capacity = int64_t{leadership} - 3 + baseCP + (int64_t{howEstablished} - 5) + morale;
	return clampToInt(std::max<int64_t>(1, capacity));
}

int HQ::stopCrusaderCreation() {
	if (!crusaders.isCreatingCrusader()) return 0;
	crusaders.toggleCreateCrusader();
	return refundCP(crusaders.getCreationCPPerTurn());
}

int HQ::stopRecruitment(FootSoldiersBox& box, int today) {
	if (!box.isCreatingFootSoldier()) return 0;
	box.toggleCreateFootSoldier();
	// Only a start charged today has a point to give back: the days after it charge none.
	const int given = box.recruitmentChargedOn() == today ? refundCP(box.getCreationCPPerTurn()) : 0;
	box.setRecruitmentChargedOn(0);
	return given;
}

void HQ::changeTargetingCP(int delta) {
	targetingCP = std::max(0, clampToInt(int64_t{targetingCP} + delta));
}

int HQ::regionsInUse() const {
	return std::clamp(regionCount, 0, kMaxRegions);
}

int HQ::seatsInUse(int region) const {
	return std::clamp(seatsPerRegion[static_cast<size_t>(region)], 0, kMaxSeats);
}

int HQ::getTotalTargetingPoints() const {
	return clampToInt(int64_t{targetingCP} * 10 + howEstablished);
}

int HQ::getUsedTargetingPoints() const {
	int used = 0;
	for (int r = 0; r < regionsInUse(); ++r)
		for (int s = 0; s < seatsInUse(r); ++s) {
			if (targeting[r][s] != 0) ++used;
			if (footSoldierHelp[r][s] != 0) ++used;
		}
	return used;
}

bool HQ::isRegionInTables(int region, const char* caller) const {
	if (region >= 0 && region < kMaxRegions) return true;
	showErrorBox("region " + std::to_string(region) + " is outside the tables",
	             std::string("error in HQ::") + caller);
	return false;
}

void HQ::reportRidingOutsideTables(int region, int riding, const char* caller) {
	showErrorBox("riding " + std::to_string(riding) + " of region " + std::to_string(region) +
	                 " is outside the tables",
	             std::string("error in HQ::") + caller);
}

void HQ::toggleTargeting(int region, int riding) {
	if (!isRidingInTables(region, riding, "toggleTargeting")) return;
	int& state = targeting[region][riding];
	if (state != 0) {
		state = 0;
		footSoldierHelp[region][riding] = 0;
	} else {
		int stored = storedTargeting[region][riding];
		state = stored != 0 ? stored : -3;
	}
}

void HQ::toggleFootSoldierHelp(int region, int riding) {
	if (!isRidingInTables(region, riding, "toggleFootSoldierHelp")) return;
	int& help = footSoldierHelp[region][riding];
	help = help == 0 ? 1 : 0;
}

int HQ::getDaysUntilTargeted(int region, int riding) const {
	if (!isRidingInTables(region, riding, "getDaysUntilTargeted")) return 0;
	int state = targeting[region][riding];
	return state < 0 ? clampToInt(-int64_t{state}) : 0;
}

int HQ::getNumTargetedSeats(int region) const {
	if (!isRegionInTables(region, "getNumTargetedSeats")) return 0;
	int count = 0;
	for (int s = 0; s < seatsInUse(region); ++s)
		if (targeting[region][s] >= 1) ++count;
	return count;
}

int HQ::getNumSeatsBeingTargeted(int region) const {
	if (!isRegionInTables(region, "getNumSeatsBeingTargeted")) return 0;
	int count = 0;
	for (int s = 0; s < seatsInUse(region); ++s)
		if (targeting[region][s] < 0) ++count;
	return count;
}

void HQ::advanceTargeting() {
	for (int r = 0; r < regionsInUse(); ++r)
		for (int s = 0; s < seatsInUse(r); ++s) {
			int& state = targeting[r][s];
			if (state < 0) state = state == -1 ? 1 : state + 1;
		}
}

void HQ::storeTargetingState() {
	storedTargeting = targeting;
}

void HQ::clearTargeting() {
	storedTargeting = {};
	targeting = {};
}

void HQ::clearFootSoldierHelp() {
	footSoldierHelp = {};
}

namespace {
void saveTable(SaveLines lines, const HQ::RidingTable& table) {
	lines.number(HQ::kMaxRegions);
	for (const auto& row : table) {
		lines.number(HQ::kMaxSeats);
		for (int value : row)
			lines.number(value);
	}
}

// Every cell must hold a state the table can have, lowest..highest: a state outside them would
// count days nobody waits for or pass for targeted without a build-up.
int loadTable(const SaveText& lines, int index, HQ::RidingTable& table, const FigureRange& states,
              const std::string& what) {
	table = {};
	int regions = readIntInRange(lines, index++, 0, HQ::kMaxRegions, "targeting table region count");
	for (int r = 0; r < regions; ++r) {
		int seats = readIntInRange(lines, index++, 0, HQ::kMaxSeats, "targeting table riding count");
		for (int s = 0; s < seats; ++s)
			table[r][s] = readIntInRange(lines, index++, states.lowest, states.highest, what);
	}
	return index;
}
} // namespace

void HQ::save(SaveLines lines) const {
	for (int value : {morale, cpCapacity, cpUsed, spareInt1, spareInt2, leadership})
		lines.number(value);
	lines.push_back(spareText1);
	lines.push_back(spareText2);
	crusaders.save(lines);
	saveTable(lines, storedTargeting);
	saveTable(lines, targeting);
	saveTable(lines, footSoldierHelp);
	lines.number(howEstablished);
	lines.number(regionCount);
	lines.number(kMaxRegions);
	for (int seats : seatsPerRegion)
		lines.number(seats);
	lines.number(baseCP);
	lines.number(targetingCP);
}

int HQ::load(const SaveText& lines, int index) {
	const auto figures = savedFigures();
	index = entityLines::readFigures(lines, index, *this, figures.first(kLeadingFigures));
	spareText1 = lineAt(lines, index++);
	spareText2 = lineAt(lines, index++);
	crusaders = CrusadersBox();
	index = crusaders.load(lines, index);
	index = loadTable(lines, index, storedTargeting, kTargetingStates, "stored targeting state");
	index = loadTable(lines, index, targeting, kTargetingStates, "targeting state");
	index = loadTable(lines, index, footSoldierHelp, kHelpFlags, kHelpFlags.what);
	index = entityLines::readFigures(lines, index, *this, figures.subspan(kLeadingFigures, 1));
	regionCount = readIntInRange(lines, index++, 0, kMaxRegions, "region count");
	int regions = readIntInRange(lines, index++, 0, kMaxRegions, "seats-per-region count");
	seatsPerRegion = {};
	for (int r = 0; r < regions; ++r)
		seatsPerRegion[static_cast<size_t>(r)] = readIntInRange(lines, index++, 0, kMaxSeats, "riding count");
	return entityLines::readFigures(lines, index, *this, figures.subspan(kLeadingFigures + 1));
}
