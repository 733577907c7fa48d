#include "campaign/Endorser_offer_box.h"

#include "campaign/Entity_lines.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <climits>
#include <cstdint>

EndorserOfferBox::EndorserOfferBox() : ppOffered(4), cpToday(4), points(4) {}

void EndorserOfferBox::resize(int numEndorsers) {
	ppOffered = RASKintArray(numEndorsers);
	cpToday = RASKintArray(numEndorsers);
	points = RASKintArray(numEndorsers);
}

void EndorserOfferBox::adjustPPLeft(int delta) {
	ppLeft += delta;
	if (ppLeft < 0) ppLeft = 0;
}

int EndorserOfferBox::getTotalCPSpent() const {
	// Summed wide: a damaged save may hold figures whose sum passes an int.
	int64_t total = 0;
	for (int e = 0; e < cpToday.getNumCells(); ++e)
		total += cpToday.getValue(e);
	return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

namespace {
// value + delta within the endorsement points' range, formed wide.
int heldPoints(int value, int64_t delta) {
	return static_cast<int>(std::clamp<int64_t>(int64_t{value} + delta, EndorserOfferBox::kPoints.lowest,
	                                            EndorserOfferBox::kPoints.highest));
}
} // namespace

void EndorserOfferBox::addPoints(int e, int n) {
	if (!points.isNumCellWithinBounds(e, "EndorserOfferBox::addPoints")) return;
	points.setValue(e, heldPoints(points.getValue(e), n));
}

void EndorserOfferBox::changePPSpentOn(int e, int up, int ppEffect) {
	// Check the endorser first, so that a bad index cannot take PP without giving them to anyone.
	if (!ppOffered.isNumCellWithinBounds(e, "EndorserOfferBox::changePPSpentOn")) return;
	if (up == 1) {
		if (ppLeft == 0) return;
		ppLeft -= 1;
		ppOffered.incrementValue(e, 1);
		points.setValue(e, heldPoints(points.getValue(e), ppEffect));
	} else {
		if (ppOffered.getValue(e) == 0) return;
		ppLeft += 1;
		ppOffered.incrementValue(e, -1);
		// Negated wide, so that the most negative effect is taken back too.
		points.setValue(e, heldPoints(points.getValue(e), -int64_t{ppEffect}));
	}
}

void EndorserOfferBox::changeCPSpentOn(int e, int up) {
	if (up == 1)
		cpToday.incrementValue(e, 1);
	else if (cpToday.getValue(e) != 0)
		cpToday.incrementValue(e, -1);
}

void EndorserOfferBox::save(SaveLines lines) const {
	lines.number(ppLeft);
	ppOffered.save(lines);
	cpToday.save(lines);
	points.save(lines);
}

int EndorserOfferBox::load(const SaveText& lines, int index) {
	EndorserOfferBox loaded;
	// Political points are handed out and back one at a time, and CP put in one at a time; the day
	// multiplies a CP offer by how established the party is and gives PP back summed. The points are
	// held to the range the game keeps them in.
	loaded.ppLeft = readIntInRange(lines, index, 0, kSavedFigureLimit, "political points left");
	const int ppLine = index + 1;
	int next = entityLines::loadArrayOfSize(loaded.ppOffered, lines, ppLine, 0, INT_MAX, "PP offered", 0,
	                                        kSavedFigureLimit);
	int cpLine = next;
	next = entityLines::loadArrayOfSize(loaded.cpToday, lines, next, 0, INT_MAX, "CP offered today", 0,
	                                    kSavedFigureLimit);
	int pointsLine = next;
	next = entityLines::loadArrayOfSize(loaded.points, lines, next, 0, INT_MAX, kPoints.what, kPoints.lowest,
	                                    kPoints.highest);
	// The three arrays are read by the same endorser index.
	if (loaded.cpToday.getNumCells() != loaded.ppOffered.getNumCells())
		throw FileError("endorser offers hold CP for a different number of endorsers", "", cpLine);
	if (loaded.points.getNumCells() != loaded.ppOffered.getNumCells())
		throw FileError("endorser offers hold points for a different number of endorsers", "", pointsLine);
	*this = std::move(loaded);
	return next;
}
