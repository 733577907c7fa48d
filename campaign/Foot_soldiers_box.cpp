#include "campaign/Foot_soldiers_box.h"

#include "campaign/Entity_lines.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

namespace {
// No riding holds anywhere near this many; a larger count in a save is damage, not data.
constexpr int kLargestSavedBox = 100000;
// The lines one saved foot soldier takes.
constexpr int kSoldierLines = 6;
} // namespace

const Upgrade& FootSoldiersBox::newCreation() {
	static const Upgrade creation{1, {}, {"10"}, {"0"}};
	return creation;
}

FootSoldiersBox& FootSoldiersBox::operator=(const FootSoldiersBox& other) {
	soldiers = other.soldiers;
	creation = other.creation;
	morale = other.morale;
	countChanged();
	return *this;
}

void FootSoldiersBox::addFootSoldier() {
	soldiers.emplace_back();
	countChanged();
}

void FootSoldiersBox::addFootSoldier(const FootSoldier& recruit) {
	// The day's recruitment fills a box up to ten; room for them at once spares the regrowth.
	if (soldiers.capacity() == 0) soldiers.reserve(kUsualMostSoldiers);
	soldiers.push_back(recruit);
	countChanged();
}

const FootSoldier* FootSoldiersBox::soldierAt(int i, const char* caller) const {
	if (i >= 0 && i < getNumFootSoldiers()) return &soldiers[static_cast<size_t>(i)];
	showErrorBox(std::string("error in FootSoldiersBox::") + caller + ": no foot soldier " +
	                 std::to_string(i),
	             "error");
	return nullptr;
}

std::string FootSoldiersBox::getFootSoldierTaskString(int i) const {
	const FootSoldier* soldier = soldierAt(i, "getFootSoldierTaskString");
	if (!soldier) return "";
	switch (soldier->getTask()) {
	case 0:
		return "Campaigning";
	case 1:
		return "Fundraising";
	default:
		return "None";
	}
}

bool FootSoldiersBox::isFootSoldierFundraising(int i) const {
	const FootSoldier* soldier = soldierAt(i, "isFootSoldierFundraising");
	return soldier && soldier->getTask() == 1;
}

void FootSoldiersBox::cycleFootSoldierTask(int i) {
	if (!soldierAt(i, "cycleFootSoldierTask")) return;
	FootSoldier& soldier = soldiers[static_cast<size_t>(i)];
	soldier.setTask(
	    soldier.getTask() >= soldier.getMaxTask() || soldier.getTask() < 0 ? 0 : soldier.getTask() + 1);
}

int FootSoldiersBox::getFootSoldierFocusIssue(int i) const {
	const FootSoldier* soldier = soldierAt(i, "getFootSoldierFocusIssue");
	return soldier ? soldier->getFocusIssue() : 0;
}

std::string FootSoldiersBox::getMoraleString() const {
	static const char* const texts[] = {"Very Low", "Low", "Medium", "High", "Very High"};
	if (morale < -2 || morale > 2) return "";
	return texts[morale + 2];
}

void FootSoldiersBox::save(SaveLines lines) const {
	lines.number(soldiers.size());
	for (const FootSoldier& soldier : soldiers)
		soldier.save(lines);
	creation.save(lines);
	lines.number(morale);
}

int FootSoldiersBox::load(const SaveText& lines, int index, std::vector<ChargedDay>* chargedDays) {
	// The soldiers must fit the lines left, and no box comes near the largest.
	entityLines::readFittingCount(lines, index, kSoldierLines, "foot soldier count");
	const int count = readIntInRange(lines, index, 0, kLargestSavedBox, "foot soldier count");
	++index;
	// A load that fails part way still leaves the region's count at what the box holds.
	const struct Recount {
		FootSoldiersBox& box;
		~Recount() { box.countChanged(); }
	} recount{*this};
	soldiers.clear();
	for (int n = 0; n < count; ++n) {
		// Built as a recruit, then every field taken from the save.
		FootSoldier soldier;
		index = soldier.load(lines, index);
		soldiers.push_back(soldier);
	}
	creation = newCreation();
	// The rate is what the window charges as it starts a recruitment and gives back when it is stopped
	// that day, so a rate other than the one a start sets would give back more, or less, than the start
	// charged. No step of the day advances a recruitment.
	const int creationLine = index;
	index = creation.load(lines, index, {newCreation(), false, kRecruitmentDays, "foot soldier creation"});
	if (chargedDays && recruitmentChargedOn() != 0)
		chargedDays->push_back({recruitmentChargedOn(), creationLine + Upgrade::kSpareValueLine});
	morale = entityLines::readFigureIn(lines, index++, kMorale);
	return index;
}
