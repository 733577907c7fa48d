#include "campaign/Endorser.h"

#include "campaign/Entity_lines.h"

#include "foundation/Calendar.h"
#include "platform/core/File_error.h"


namespace {
constexpr int kMaxRegions = 70;
constexpr int kMaxPlayers = 16;
constexpr int kNumIssues = 18;

// A player index as stored in the file: -1 for none, else a slot of the player list.
int readPlayerIndex(const SaveText& lines, int index, const char* what) {
	int player = readInt(lines, index);
	if (player < -1 || player >= kMaxPlayers)
		throw FileError(std::string("endorser ") + what + " " + std::to_string(player) + " is no player", "",
		                index);
	return player;
}

int readRegionArray(const SaveText& lines, int index, int regionCount, RASKintArray& array) {
	int next = array.load(lines, index);
	if (array.getNumCells() != regionCount)
		throw FileError("endorser has " + std::to_string(array.getNumCells()) + " region cells for " +
		                    std::to_string(regionCount) + " regions",
		                "", index);
	// The cells of all regions are summed for the nation.
	for (int r = 0; r < regionCount; ++r)
		readFigure(lines, index + 1 + r, "endorser region cell");
	return next;
}
} // namespace

Endorser::Endorser(int regionCount, int issue, int issuePosition, int monetaryBonus, std::string name,
                   RASKintArray regionalMomentum, RASKintArray regionalFootSoldiers, int fixedDate,
                   double date, int ppEffect, std::string state, int partyFavoured, std::string blurb,
                   int national, std::string regionName)
    : regionCount(regionCount), issue(issue), issuePosition(issuePosition), monetaryBonus(monetaryBonus),
      regionalMomentum(std::move(regionalMomentum)), name(std::move(name)), fixedDate(fixedDate), date(date),
      ppEffect(ppEffect), state(std::move(state)), partyFavoured(partyFavoured),
      regionalFootSoldiers(std::move(regionalFootSoldiers)), blurb(std::move(blurb)), national(national),
      regionName(std::move(regionName)) {}

void Endorser::setState(const std::string& newState, int player) {
	if (newState == "endorsed") endorsedPlayer = player;
	state = newState;
	partyFavoured = player;
}

void Endorser::save(SaveLines lines) const {
	lines.number(regionCount);
	lines.number(issue);
	lines.number(issuePosition);
	lines.number(monetaryBonus);
	regionalMomentum.save(lines);
	lines.number(endorsedPlayer);
	lines.push_back(name);
	lines.number(fixedDate);
	int year = 0, month = 0, day = 0;
	decodeDate(date, year, month, day);
	lines.number(year);
	lines.number(month);
	lines.number(day);
	lines.number(ppEffect);
	lines.push_back(state);
	lines.number(partyFavoured);
	regionalFootSoldiers.save(lines);
	lines.push_back(blurb);
	lines.number(national);
	lines.push_back(regionName);
}

int Endorser::load(const SaveText& lines, int index) {
	Endorser loaded;
	loaded.regionCount = readInt(lines, index);
	if (loaded.regionCount < 0 || loaded.regionCount > kMaxRegions)
		throw FileError("endorser region count " + std::to_string(loaded.regionCount) + " is outside 0.." +
		                    std::to_string(kMaxRegions),
		                "", index);
	loaded.issue = readInt(lines, index + 1);
	// The issue becomes a topic index (issue + 4) in the contest.
	if (loaded.issue < -1 || loaded.issue >= kNumIssues)
		throw FileError("endorser issue " + std::to_string(loaded.issue) + " is no issue", "", index + 1);
	loaded.issuePosition = entityLines::readFigureIn(lines, index + 2, figureRanges::kEndorserIssuePosition);
	loaded.monetaryBonus = readInt(lines, index + 3);
	int i = readRegionArray(lines, index + 4, loaded.regionCount, loaded.regionalMomentum);
	loaded.endorsedPlayer = readPlayerIndex(lines, i++, "endorsed player");
	loaded.name = lineAt(lines, i++);
	loaded.fixedDate = entityLines::readFlag(lines, i++, "endorser fixed-date flag");
	int year = readInt(lines, i);
	int month = readInt(lines, i + 1);
	int day = readInt(lines, i + 2);
	if (!isValidDate(year, month, day))
		throw FileError("endorser date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
		                    std::to_string(day) + " is no date",
		                "", i);
	loaded.date = encodeDate(year, month, day);
	i += 3;
	loaded.ppEffect = readInt(lines, i++);
	loaded.state = lineAt(lines, i++);
	loaded.partyFavoured = readPlayerIndex(lines, i++, "favoured party");
	i = readRegionArray(lines, i, loaded.regionCount, loaded.regionalFootSoldiers);
	loaded.blurb = lineAt(lines, i++);
	loaded.national = readInt(lines, i++);
	loaded.regionName = lineAt(lines, i++);
	*this = std::move(loaded);
	return i;
}
