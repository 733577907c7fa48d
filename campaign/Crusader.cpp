/*
 * Builds one crusader with its starting values, words its task and mode for display, and turns it
 * into save lines and back. The block has a fixed order: three figures, the name, three more
 * figures, the region, then the visits. save writes that order by hand while load follows the
 * table in savedFigures, so a field added or moved must change in both.
 */
#include "campaign/Crusader.h"

#include "foundation/Money_scale.h"
#include "foundation/Random.h"

#include <array>

// Task and region keep their in-class 0 and the name stays "Mr. Man" until setName is called.
Crusader::Crusader(int numRegions)
    : skill(random(5) + 1), energy(10), mode(1), spareIndex(-1), spareCost(5 * getMoneyScale()),
      regionVisits(numRegions) {}

std::string Crusader::getTaskString() const {
	switch (task) {
	case 0:
		return "Barnstorming";
	case 1:
		return "Resting";
	default:
		return "None";
	}
}

std::string Crusader::getModeString() const {
	switch (mode) {
	case 1:
		return "Targeting Strategy";
	case 2:
		return "Follow P";
	case 3:
		return "Follow VP";
	default:
		return "Error";
	}
}

void Crusader::save(SaveLines lines) const {
	lines.number(skill);
	lines.number(energy);
	lines.number(mode);
	lines.push_back(name);
	lines.number(spareIndex);
	lines.number(spareCost);
	lines.number(task);
	// This is offset 7 in the block, after skill 0, energy 1, mode 2, name 3, spareIndex 4,
	// spareCost 5 and task 6. Crusader::kRegionLine must match it, because the box uses it to name
	// a faulty line.
	lines.number(region);
	regionVisits.save(lines);
}

namespace {
// The figures before the name, then those after it.
constexpr size_t kFiguresBeforeName = 3;
} // namespace

std::span<const entityLines::SavedFigure<Crusader>> Crusader::savedFigures() {
	static constexpr std::array<entityLines::SavedFigure<Crusader>, 6> figures{{
	    {&Crusader::skill, {1, 5, "crusader skill"}},
	    {&Crusader::energy, {0, 10, "crusader energy"}},
	    {&Crusader::mode, {1, 3, "crusader mode"}},
	    {&Crusader::spareIndex, {-1, -1, "crusader spare index"}},
	    // Five times the money scale of the game the crusader joined.
	    {&Crusader::spareCost, {5, 5 * kMaxMoneyScale, "crusader spare cost"}},
	    {&Crusader::task, {0, 1, "crusader task"}},
	}};
	return figures;
}

int Crusader::load(const SaveText& lines, int index) {
	const auto figures = savedFigures();
	// The name is free text between the figures, so the table is read in two parts: entries 0 to 2
	// here, then 3 to 5 after the name.
	index = entityLines::readFigures(lines, index, *this, figures.first(kFiguresBeforeName));
	name = lineAt(lines, index++);
	index = entityLines::readFigures(lines, index, *this, figures.subspan(kFiguresBeforeName));
	// The box holds the region to its own regions and the visits to cover them.
	region = entityLines::readFigureIn(lines, index++, kRegions);
	return entityLines::loadArrayOfSize(regionVisits, lines, index, 0, INT_MAX, kVisits.what, kVisits.lowest,
	                                    kVisits.highest);
}
