/*
 * Holds an endorser's data, records changes of its state, and converts it to and from save lines.
 * save and load must walk the fields in the same order, and the two regional arrays make the
 * block's length depend on the region count. That count comes first and fixes the length both
 * arrays must have. load fills a separate object and moves it into this one only at the end, so a
 * refused block leaves the endorser as it was.
 */
#include "campaign/Endorser.h"

#include "campaign/Entity_lines.h"

#include "foundation/Calendar.h"
#include "platform/core/File_error.h"


namespace {
constexpr int kMaxRegions = 70;
constexpr int kMaxPlayers = 16;
// Valid issues are 0 to 17; load also takes -1.
constexpr int kNumIssues = 18;

// A player index as stored in the file: -1 for none, else a slot of the player list.
int readPlayerIndex(const SaveText& lines, int index, const char* what) {
	return readIntInRange(lines, index, -1, kMaxPlayers - 1, std::string("endorser ") + what);
}

int readRegionArray(const SaveText& lines, int index, int regionCount, RASKintArray& array) {
	int next = array.load(lines, index);
	if (array.getNumCells() != regionCount)
		throw FileError("endorser has " + std::to_string(array.getNumCells()) + " region cells for " +
		                    std::to_string(regionCount) + " regions",
		                "", index);
	// The cells of all regions are summed for the nation.
	for (int r = 0; r < regionCount; ++r)
		entityLines::readFigureIn(lines, index + 1 + r, Endorser::kRegionCell);
	return next;
}
} // namespace

// The endorsed player is not a parameter; setState or load supplies it. Inside the parentheses the
// names mean the parameters, so the moves take from them and not from the members.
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
	// The endorsed player changes only on an endorsement, while the favoured party follows every
	// call. After "endorsed" with player 2 and then another state with -1, the endorsed player is
	// still 2 and the favoured party is -1.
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
	// The date goes out as year, month and day, so a part of a day in the stored number is not
	// kept.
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
	loaded.regionCount = readIntInRange(lines, index, 0, kMaxRegions, "endorser region count");
	// The issue becomes a topic index (issue + 4) in the contest.
	loaded.issue = readIntInRange(lines, index + 1, -1, kNumIssues - 1, "endorser issue");
	loaded.issuePosition = entityLines::readFigureIn(lines, index + 2, figureRanges::kEndorserIssuePosition);
	loaded.monetaryBonus = entityLines::readFigureIn(lines, index + 3, kMonetaryBonus);
	// Fixed offsets end here. With three regions the array takes four lines, so the endorsed
	// player is at index + 8, and from this point i carries the position.
	int i = readRegionArray(lines, index + 4, loaded.regionCount, loaded.regionalMomentum);
	loaded.endorsedPlayer = readPlayerIndex(lines, i++, "endorsed player");
	loaded.name = lineAt(lines, i++);
	loaded.fixedDate = entityLines::readFlag(lines, i++, "endorser fixed-date flag");
	int year = readIntInRange(lines, i, 1, 9999, "endorser year");
	int month = readIntInRange(lines, i + 1, 1, 12, "endorser month");
	int day = readIntInRange(lines, i + 2, 1, 31, "endorser day");
	// The separate ranges would let 31 February through, so the three are also checked together
	// before encoding. i still points at the year here, which is the line the error names.
	if (!isValidDate(year, month, day))
		throw FileError("endorser date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
		                    std::to_string(day) + " is no date",
		                "", i);
	loaded.date = encodeDate(year, month, day);
	i += 3;
	loaded.ppEffect = entityLines::readFigureIn(lines, i++, kPPEffect);
	loaded.state = lineAt(lines, i++);
	loaded.partyFavoured = readPlayerIndex(lines, i++, "favoured party");
	i = readRegionArray(lines, i, loaded.regionCount, loaded.regionalFootSoldiers);
	loaded.blurb = lineAt(lines, i++);
	loaded.national = entityLines::readFigureIn(lines, i++, kNational);
	loaded.regionName = lineAt(lines, i++);
	*this = std::move(loaded);
	return i;
}
