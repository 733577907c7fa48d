#include "campaign/Crusader.h"

#include "foundation/Money_scale.h"
#include "foundation/Random.h"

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
	lines.number(region);
	regionVisits.save(lines);
}

int Crusader::load(const SaveText& lines, int index) {
	skill = readInt(lines, index);
	energy = readInt(lines, index + 1);
	mode = readInt(lines, index + 2);
	name = lineAt(lines, index + 3);
	spareIndex = readInt(lines, index + 4);
	spareCost = readInt(lines, index + 5);
	task = readInt(lines, index + 6);
	region = readInt(lines, index + kRegionLine);
	return regionVisits.load(lines, index + kRegionLine + 1);
}
