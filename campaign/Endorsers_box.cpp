/*
 * Holds the endorsers in a list and answers questions about them by index. The readers go through
 * find, which shows an error box for a bad index and hands back null, so that each reader can
 * return a neutral value instead of stopping the game. Regional figures take a further step
 * through regionalValue, which also forms the national sum. Loading builds a separate list and
 * puts it in place only once it has been read to the end.
 */
#include "campaign/Endorsers_box.h"

#include "campaign/Entity_lines.h"

#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdint>

namespace {
// With cells 2, 5 and 1, region 1 gives 5 and region 3, the cell count, gives the sum 8. Other
// regions are left to getValue.
int regionalValue(const RASKintArray& cells, int region) {
	if (region != cells.getNumCells()) return cells.getValue(region);
	// Summed wide: the endorsers file may give every region a figure near the int's limit.
	int64_t sum = 0;
	for (int r = 0; r < cells.getNumCells(); ++r)
		sum += cells.getValue(r);
	// Two cells of 2,000,000,000 would give 2,147,483,647 here, not a wrapped negative figure.
	return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
} // namespace

EndorsersBox::EndorsersBox(std::vector<Endorser> list) : endorsers(std::move(list)) {}

// The pointer leads into the vector, so it must not be kept across a load, which replaces the
// list.
const Endorser* EndorsersBox::find(int e, const char* caller) const {
	if (e >= 0 && e < getNumEndorsers()) return &endorsers[static_cast<size_t>(e)];
	showErrorBox("no such endorser: " + std::to_string(e), std::string("error in EndorsersBox::") + caller);
	return nullptr;
}

std::string EndorsersBox::getName(int e) const {
	const Endorser* endorser = find(e, "getName");
	return endorser ? endorser->getName() : "";
}

std::string EndorsersBox::getBlurb(int e) const {
	const Endorser* endorser = find(e, "getBlurb");
	return endorser ? endorser->getBlurb() : "";
}

std::string EndorsersBox::getState(int e) const {
	const Endorser* endorser = find(e, "getState");
	return endorser ? endorser->getState() : "";
}

std::string EndorsersBox::getRegionName(int e) const {
	const Endorser* endorser = find(e, "getRegionName");
	return endorser ? endorser->getRegionName() : "";
}

int EndorsersBox::getIssue(int e) const {
	const Endorser* endorser = find(e, "getIssue");
	return endorser ? endorser->getIssue() : 0;
}

int EndorsersBox::getIssuePosition(int e) const {
	const Endorser* endorser = find(e, "getIssuePosition");
	return endorser ? endorser->getIssuePosition() : 0;
}

int EndorsersBox::getMonetaryBonus(int e) const {
	const Endorser* endorser = find(e, "getMonetaryBonus");
	return endorser ? endorser->getMonetaryBonus() : 0;
}

int EndorsersBox::getPPEffect(int e) const {
	const Endorser* endorser = find(e, "getPPEffect");
	return endorser ? endorser->getPPEffect() : 0;
}

int EndorsersBox::getPartyFavoured(int e) const {
	const Endorser* endorser = find(e, "getPartyFavoured");
	return endorser ? endorser->getPartyFavoured() : -1;
}

// The fallback is -1, not 0, because isEndorsed takes anything but -1 for an endorsed player.
int EndorsersBox::getEndorsedPlayer(int e) const {
	const Endorser* endorser = find(e, "getEndorsedPlayer");
	return endorser ? endorser->getEndorsedPlayer() : -1;
}

int EndorsersBox::isNational(int e) const {
	const Endorser* endorser = find(e, "isNational");
	return endorser ? endorser->isNational() : 0;
}

int EndorsersBox::hasFixedDate(int e) const {
	const Endorser* endorser = find(e, "hasFixedDate");
	return endorser ? endorser->hasFixedDate() : 0;
}

double EndorsersBox::getDate(int e) const {
	const Endorser* endorser = find(e, "getDate");
	return endorser ? endorser->getDate() : 0;
}

// Judged by the recorded player, not by the state text; a bad index counts as not endorsed.
bool EndorsersBox::isEndorsed(int e) const {
	const Endorser* endorser = find(e, "isEndorsed");
	return endorser && endorser->getEndorsedPlayer() != -1;
}

int EndorsersBox::getRegionalMomentum(int e, int region) const {
	const Endorser* endorser = find(e, "getRegionalMomentum");
	return endorser ? regionalValue(endorser->getRegionalMomentumArray(), region) : 0;
}

int EndorsersBox::getRegionalFootSoldiers(int e, int region) const {
	const Endorser* endorser = find(e, "getRegionalFootSoldiers");
	return endorser ? regionalValue(endorser->getRegionalFootSoldiersArray(), region) : 0;
}

void EndorsersBox::setState(int e, const std::string& state, int player) {
	// find serves only as the check here: its pointer is const, so the endorser is looked up again
	// to be changed.
	if (find(e, "setState")) endorsers[static_cast<size_t>(e)].setState(state, player);
}

void EndorsersBox::save(SaveLines lines) const {
	lines.number(endorsers.size());
	for (const Endorser& endorser : endorsers)
		endorser.save(lines);
}

// A FileError part way leaves the present endorsers untouched. Each endorser's load returns the
// line where the next one starts.
int EndorsersBox::load(const SaveText& lines, int index) {
	// Every endorser takes many lines; a count beyond the lines left cannot be genuine.
	const int count = entityLines::readFittingCount(lines, index, 1, "endorser count");
	std::vector<Endorser> loaded;
	int next = index + 1;
	for (int e = 0; e < count; ++e) {
		loaded.emplace_back();
		next = loaded.back().load(lines, next);
	}
	endorsers = std::move(loaded);
	return next;
}
