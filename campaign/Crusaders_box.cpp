/*
 * Keeps a party's crusaders in a list, runs the build of the next one, and answers queries and
 * orders by list position. Calls that take a position go through crusaderAt, which reports a bad
 * one and returns null, so the caller falls back to a neutral result. The build is switched by
 * toggleCreateCrusader and moved on by advanceCreation, which ends in addCrusader when it
 * completes. Loading reads the crusaders before the region count they depend on, so their regions
 * and visits are checked in a second pass.
 */
#include "campaign/Crusaders_box.h"

#include "foundation/Line_list.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <utility>

CrusadersBox::CrusadersBox(int numRegions) : numRegions(numRegions) {}

// Both the member initialiser of a box and load use this one object, so a fresh build and a loaded
// one are held to the same description. Being a local static, it is made on the first call and
// exists before any box needs it.
const Upgrade& CrusadersBox::newCreation() {
	static const Upgrade creation{1, {}, {"10"}, {"0"}};
	return creation;
}

bool CrusadersBox::toggleCreateCrusader() {
	return creation.toggleUpgrading();
}

bool CrusadersBox::advanceCreation() {
	if (!creation.advance()) return false;
	// The level returns to 0 before the room check, so a finished build is used up even in a full
	// box: with five crusaders already there, nobody joins and the result is false.
	creation.setLevel(0);
	if (!canAddCrusader()) return false;
	addCrusader();
	return true;
}

int CrusadersBox::getNumCrusadersInRegion(int region) const {
	return static_cast<int>(std::count_if(crusaderList.begin(), crusaderList.end(),
	                                      [&](const Crusader& c) { return c.getRegion() == region; }));
}

void CrusadersBox::addCrusader() {
	if (!canAddCrusader()) return;
	Crusader crusader(numRegions);
	// A pool shorter than the box leaves the newcomer with the default name.
	size_t n = crusaderList.size();
	// The list size before the append picks the name, so the third crusader gets pool entry 2.
	// This gives each newcomer a different entry only because the list grows at its end and loses
	// nobody between loads.
	if (n < namePool.size()) crusader.setName(namePool[n]);
	crusaderList.push_back(std::move(crusader));
}

const Crusader* CrusadersBox::crusaderAt(int i, const char* caller) const {
	if (i >= 0 && i < getNumCrusaders()) return &crusaderList[static_cast<size_t>(i)];
	showErrorBox(std::string("error in CrusadersBox::") + caller + ": no crusader " + std::to_string(i),
	             "error");
	return nullptr;
}

// as_const selects the const overload, without which this would call itself for ever. Casting
// const away is allowed because the function runs on a box that is not const.
Crusader* CrusadersBox::crusaderAt(int i, const char* caller) {
	return const_cast<Crusader*>(std::as_const(*this).crusaderAt(i, caller));
}

std::string CrusadersBox::getCrusaderTaskString(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderTaskString");
	return c ? c->getTaskString() : "";
}

std::string CrusadersBox::getCrusaderTask_AS(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderTask_AS");
	return c ? std::to_string(c->getTask()) : "";
}

std::string CrusadersBox::getCrusaderName(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderName");
	return c ? c->getName() : "";
}

int CrusadersBox::getCrusaderRegion(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderRegion");
	return c ? c->getRegion() : 0;
}

int CrusadersBox::getCrusaderEnergy(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderEnergy");
	return c ? c->getEnergy() : 0;
}

std::string CrusadersBox::getCrusaderModeString(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderModeString");
	return c ? c->getModeString() : "";
}

int CrusadersBox::getCrusaderMode(int i) const {
	const Crusader* c = crusaderAt(i, "getCrusaderMode");
	return c ? c->getMode() : 0;
}

void CrusadersBox::cycleCrusaderMode(int i) {
	// Modes go 1, 2, 3 and back to 1. A bare crusader's mode 0 also becomes 1.
	if (Crusader* c = crusaderAt(i, "cycleCrusaderMode"))
		c->setMode(c->getMode() >= 3 ? 1 : c->getMode() + 1);
}

void CrusadersBox::toggleCrusaderTask(int i) {
	if (Crusader* c = crusaderAt(i, "toggleCrusaderTask")) c->setTask(c->getTask() == 0 ? 1 : 0);
}

// A bad position counts as not resting, after the error box.
bool CrusadersBox::isCrusaderResting(int i) const {
	const Crusader* c = crusaderAt(i, "isCrusaderResting");
	return c && c->getTask() == 1;
}

namespace {
// Energy stays within 0..10 whatever amount is passed; 64 bits so no amount overflows.
int energyPlus(int energy, long long delta) {
	// For example, 9 plus 3 gives 12 and is held to 10, while 2 minus 5 gives -3 and is held to 0.
	return static_cast<int>(std::clamp(energy + delta, 0LL, 10LL));
}
} // namespace

void CrusadersBox::decreaseCrusaderEnergy(int i, int n) {
	// The amount is widened before the minus sign is applied, because the negative of the lowest
	// int does not fit in an int.
	if (Crusader* c = crusaderAt(i, "decreaseCrusaderEnergy"))
		c->setEnergy(energyPlus(c->getEnergy(), -static_cast<long long>(n)));
}

void CrusadersBox::increaseCrusaderEnergy(int i, int n) {
	if (Crusader* c = crusaderAt(i, "increaseCrusaderEnergy")) c->setEnergy(energyPlus(c->getEnergy(), n));
}

void CrusadersBox::setCrusaderRegion(int i, int region) {
	Crusader* c = crusaderAt(i, "setCrusaderRegion");
	if (!c) return;
	// The day's steps barnstorm in the crusader's region; one the country lacks is refused here.
	if (region < 0 || region >= numRegions) {
		showErrorBox("error in CrusadersBox::setCrusaderRegion: no region " + std::to_string(region),
		             "error");
		return;
	}
	c->setRegion(region);
}

int CrusadersBox::getCrusaderVisits(int i, int region) const {
	const Crusader* c = crusaderAt(i, "getCrusaderVisits");
	return c ? c->getVisits(region) : 0;
}

void CrusadersBox::incrementCrusaderVisits(int i, int region) {
	if (Crusader* c = crusaderAt(i, "incrementCrusaderVisits")) c->incrementVisits(region);
}

void CrusadersBox::save(SaveLines lines) const {
	lines.number(crusaderList.size());
	for (const Crusader& c : crusaderList)
		c.save(lines);
	creation.save(lines);
	lines.number(numRegions);
	saveTextList(lines, namePool);
}

int CrusadersBox::load(const SaveText& lines, int index) {
	// The limit is checked before the list is sized, so a damaged count cannot ask for a huge
	// list.
	int count = readIntInRange(lines, index++, 0, kMaxCrusaders, "crusader count");
	crusaderList.assign(static_cast<size_t>(count), Crusader());
	// Blocks differ in length with their visit arrays, so each start is kept for the second pass
	// to name the right line. A block starting at 11 has its region at 18 and its visit count at
	// 19.
	std::vector<int> starts;
	for (Crusader& c : crusaderList) {
		starts.push_back(index);
		index = c.load(lines, index);
	}
	// The day advances the build; nothing keeps a figure in its spare value.
	index = creation.load(lines, index, {newCreation(), true, {0, 0, "crusader build spare value"}, "crusader build"});
	// New crusaders get one visit cell per region, so the count must fit the country.
	numRegions = readIntInRange(lines, index++, 0, 70, "region count");
	// The day's steps barnstorm in a crusader's region and count its visits there, so the region
	// must be one of the box's regions and the visits must cover them all.
	for (size_t n = 0; n < crusaderList.size(); ++n) {
		const Crusader& c = crusaderList[n];
		// With 50 regions, 0 to 49 pass and 50 is refused. A count of 0 refuses every crusader,
		// since no region is left to stand in.
		if (c.getRegion() < 0 || c.getRegion() >= numRegions)
			throw FileError("crusader region " + std::to_string(c.getRegion()) + " is not one of " +
			                    std::to_string(numRegions) + " regions",
			                "", starts[n] + Crusader::kRegionLine);
		// Crusader::load accepts a visit array of any length because it does not know the country;
		// the exact match is enforced here.
		if (c.getNumVisitCells() != numRegions)
			throw FileError("crusader visits cover " + std::to_string(c.getNumVisitCells()) + " regions of " +
			                    std::to_string(numRegions),
			                "", starts[n] + Crusader::kRegionLine + 1);
	}
	return loadTextList(lines, index, namePool);
}
