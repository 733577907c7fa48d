/*
 * Builds a campaign's endorsers, from a scenario's lines or by chance, and runs the daily contest
 * for them. setUpEndorsers must come first: it makes the list, sizes each party's offers to match
 * and stores the list in endorsersBox, so one index names the same endorser in both. Each day
 * doEndorsements first adds points, then goes through the endorsers still free. A party with 100
 * points can win, and endorse hands out the benefits; otherwise updateEndorserState marks the
 * endorser decided, leaning or open, which feeds into the next day's points.
 */
#include "engine/Game.h"

#include "campaign/Endorser_offer_box.h"
#include "campaign/Endorsers_box.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kEndorserLine = "@endorser";
constexpr int kMaxDefaultMomentumRegions = 6;

// One endorser's block of the cleaned endorsers file: [begin, end) from its "@endorser" line up to
// the next one. Keywords are searched inside the block only, so a keyword an endorser lacks is
// never taken from the next endorser.
struct EndorserBlock {
	const LineList& lines;
	int begin;
	int end;

	// The index of the first line equal to keyword at or after from; FileError when the block lacks it.
	int find(const std::string& keyword, int from) const {
		// The whole line must match, so a search for "@region_name" does not stop at "@region".
		for (int i = from; i < end; ++i)
			if (lines[i] == keyword)
				return i;
		throw FileError("the endorser lacks " + keyword, "endorsers.kvx", begin);
	}
	// The line after keyword; FileError when the block ends first.
	int valueLine(const std::string& keyword, int from) const {
		// The end is exclusive: a keyword on the block's last line has no value, even when another
		// endorser follows.
		int line = find(keyword, from) + 1;
		if (line >= end)
			throw FileError("the endorser has no value after " + keyword, "endorsers.kvx", line - 1);
		return line;
	}
};

// The momentum and foot-soldier cells of the "@regions_affect" block: later sub-blocks override
// earlier ones for the regions they name; "-1" names every region.
void readRegionsAffected(const EndorserBlock& block, const Country& country, RASKintArray& momentum,
                         RASKintArray& footSoldiers, const std::function<void(int, const std::string&)>& note) {
	const int first = block.find("@regions_affect", block.begin) + 1;
	const int last = block.find("@end_regions_affect", first);
	const int numRegions = country.getNumRegions();
	for (int i = first; i < last; ++i) {
		if (block.lines[i] != "@region")
			continue;
		const EndorserBlock sub{block.lines, i + 1, last};
		std::vector<int> nameLines;
		// Several names may follow one "@region_name"; they run to the next line starting with "@"
		// and share the same two values.
		for (int line = sub.find("@region_name", sub.begin) + 1; line < last && !block.lines[line].starts_with('@'); ++line)
			nameLines.push_back(line);
		const int momentumLine = sub.valueLine("@regional_momentum_affect", sub.begin);
		const int soldiersLine = sub.valueLine("@regional_footsoldiers_affect", sub.begin);
		// Held as a save holds them.
		const int momentumValue = readInt(block.lines, momentumLine);
		const int soldiersValue = readInt(block.lines, soldiersLine);
		// Both values are tested before a cell is set. One out of range throws, and
		// createEndorsers then leaves out the whole endorser.
		for (const auto& [value, line] : {std::pair{momentumValue, momentumLine}, std::pair{soldiersValue, soldiersLine}})
			if (!Endorser::kRegionCell.holds(value)) throw FileError(Endorser::kRegionCell.outside(value), "", line);
		for (const int line : nameLines) {
			const std::string& name = block.lines[line];
			const bool everyRegion = name == "-1";
			const int named = everyRegion ? -1 : country.findRegionNumber(name);
			// A name of no region affects none: the first region is not to take another's effect.
			if (!everyRegion && named < 0) {
				note(line, "a region is passed over: \"" + quotedLine(name) + "\" is none of the country's regions");
				continue;
			}
			// If one sub-block gives "-1" a momentum of 2 and a later one gives a single region 5,
			// that region ends at 5 and the others stay at 2.
			for (int region = 0; region < numRegions; ++region)
				if (everyRegion || region == named) {
					momentum.setValue(region, momentumValue);
					footSoldiers.setValue(region, soldiersValue);
				}
		}
	}
}
} // namespace

std::vector<Endorser> Game::makeEndorsersList(std::unique_ptr<LineList> endorserLines,
                                              std::vector<EndorserPoints>& initialPoints,
                                              const std::vector<int>& fileLines, const std::string& fileName) {
	// Null asks for the default endorsers, while a list without any "@endorser" line gives none at
	// all.
	return endorserLines ? createEndorsers(*endorserLines, initialPoints, fileLines, fileName)
	                     : createDefaultEndorsers();
}

std::vector<Endorser> Game::createEndorsers(const LineList& lines, std::vector<EndorserPoints>& initialPoints,
                                            const std::vector<int>& fileLines, const std::string& fileName) {
	std::vector<Endorser> endorsers;
	std::vector<int> starts;
	for (int i = 0; i < static_cast<int>(lines.size()); ++i)
		if (lines[i] == kEndorserLine)
			starts.push_back(i);
	for (size_t k = 0; k < starts.size(); ++k) {
		// Starts at 0 and 40 in 90 lines give the blocks [0, 40) and [40, 90).
		const int end = k + 1 < starts.size() ? starts[k + 1] : static_cast<int>(lines.size());
		const EndorserBlock block{lines, starts[k], end};
		// The line as written when the builder told where each line stands; comments and blank lines
		// were dropped before these lines came here.
		const auto tell = [&](const std::string& what, int index) {
			// The index counts cleaned lines from 0; without an entry in fileLines the number
			// shown is index + 1.
			const int line = index >= 0 && index < static_cast<int>(fileLines.size()) ? fileLines[index] : index + 1;
			const std::string where = index >= 0 ? " (line " + std::to_string(line) + ")" : "";
			showErrorBox("endorser " + std::to_string(k + 1) + " of " + fileName + what + where,
			             "error in Game::createEndorsers");
		};
		try {
			// The index passed is the place in the finished list, not in the file: when the second
			// of three is broken, the third gets index 1, and its starting points reach the right
			// offer. Messages still call it endorser 3.
			endorsers.push_back(readEndorser(lines, block.begin, block.end, static_cast<int>(endorsers.size()),
			                                 initialPoints, [&](int index, const std::string& reason) {
				                                 tell(" keeps the rest: " + reason, index);
			                                 }));
		} catch (const FileError& error) {
			// One broken endorser costs the game that endorser only.
			tell(" is left out: " + error.reason(), error.line());
		}
	}
	return endorsers;
}

Endorser Game::readEndorser(const LineList& lines, int begin, int end, int index,
                             std::vector<EndorserPoints>& initialPoints,
                             const std::function<void(int, const std::string&)>& note) {
	// The position at moves forward from keyword to keyword, so they must stand in the order read
	// here. Only the regions are searched from the start of the block.
	const EndorserBlock block{lines, begin, end};
	int at = block.valueLine("@name", begin);
	// Cleaning drops an empty name's line, so the next keyword stands in its place.
	const std::string name = lines[at].starts_with('@') ? "" : lines[at];
	if (name.empty())
		--at;

	at = block.valueLine("@date_endorses", at);
	int fixedDate = 0;
	double date = 0;
	// A fixed date takes three lines: year, month and day. With "variable" both fields stay 0.
	if (lines[at] != "variable") {
		fixedDate = 1;
		const int year = readInt(lines, at), month = readInt(lines, at + 1), day = readInt(lines, at + 2);
		// A date that is none is named at the first of its lines it cannot be read past, as an
		// event's dates are.
		if (!isValidDate(year, month, day))
			throw FileError(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + " is no date",
			                "", !isValidDate(year, 1, 1) ? at : !isValidDate(year, month, 1) ? at + 1 : at + 2);
		date = encodeDate(year, month, day);
	}
	at = block.valueLine("@pp_effect", at);
	const int ppEffect = readInt(lines, at);
	if (!Endorser::kPPEffect.holds(ppEffect)) throw FileError(Endorser::kPPEffect.outside(ppEffect), "", at);

	at = block.valueLine("@initial_state", at);
	std::string state = lines[at];
	at = block.valueLine("@party_favoured", at);
	const int favoured = getPlayerByPartyName(lines[at]);
	// Without a known party nobody can be favoured, so the state in the file gives way and no
	// starting points are added below.
	if (favoured < 0)
		state = "open";

	at = block.valueLine("@monetary_bonus", at);
	const int monetaryBonus = readInt(lines, at);

	RASKintArray momentum(numRegions);
	RASKintArray footSoldiers(numRegions);
	readRegionsAffected(block, *country, momentum, footSoldiers, note);

	at = block.valueLine("@issue_name", at);
	int issue = -1;
	// Both "-1" and an unknown name end as issue -1. Topics list the leader attributes first, so
	// the issue is the topic's place less kNumAttributes; endorse adds that back.
	if (lines[at] != "-1") {
		// A leader's attribute is a topic but no issue.
		const auto topic = std::find(topicNames.begin() + kNumAttributes, topicNames.end(), lines[at]);
		if (topic != topicNames.end())
			issue = static_cast<int>(topic - topicNames.begin()) - kNumAttributes;
		else
			note(at, "\"" + quotedLine(lines[at]) + "\" is no issue, so the endorser has none");
	}
	at = block.valueLine("@issue_position", at);
	const int issuePosition = readInt(lines, at);
	if (!figureRanges::kEndorserIssuePosition.holds(issuePosition))
		throw FileError(figureRanges::kEndorserIssuePosition.outside(issuePosition), "", at);
	at = block.valueLine("@blurb", at);
	const std::string blurb = lines[at];
	at = block.valueLine("@endorser_national", at);
	const int national = readInt(lines, at);
	at = block.valueLine("@endorser_regional", at);
	// The line of an empty region name was dropped in cleaning, so finding the closing keyword
	// here means no region.
	const std::string regionName = lines[at] == "@end endorser_regional" ? "" : lines[at];

	// 25 and 50 are the gaps updateEndorserState asks for, so against rivals at 0 the stated state
	// holds. They are added once all fields are read, so an endorser that failed on the way leaves
	// no points behind.
	if (favoured >= 0 && (state == "leaning" || state == "decided"))
		initialPoints.push_back({index, favoured, state == "leaning" ? 25 : 50});
	return Endorser(numRegions, issue, issuePosition, monetaryBonus, name, std::move(momentum),
	                std::move(footSoldiers), fixedDate, date, ppEffect, state, favoured, blurb, national,
	                regionName);
}

std::vector<Endorser> Game::createDefaultEndorsers() {
	std::vector<Endorser> endorsers;
	for (int k = 0; k < kNumDefaultEndorsers; ++k) {
		const int issue = random(kNumIssues);
		const int issuePosition = random(5) + 1;
		// A coin decides between money and momentum: regions are drawn only when the bonus is 0.
		const int monetaryBonus = random(2) != 0 ? 2 * getMoneyScale() * fundraisingCoefficient : 0;
		RASKintArray momentum(numRegions);
		if (monetaryBonus == 0) {
			int taken = 0;
			// With 50 regions each is taken with a chance of 1 in 10, in order of number, until
			// six are taken.
			for (int region = 0; region < numRegions && taken < kMaxDefaultMomentumRegions; ++region)
				if (random(numRegions / 5) == 0) {
					momentum.setValue(region, 1);
					++taken;
				}
		}
		endorsers.emplace_back(numRegions, issue, issuePosition, monetaryBonus, "", std::move(momentum),
		                       RASKintArray(numRegions), 0, 0.0, 10, "open", -1, "none", 1, "");
	}
	return endorsers;
}

void Game::setUpEndorsers(std::unique_ptr<LineList> endorserLines, const std::vector<int>& fileLines,
                          const std::string& fileName) {
	std::vector<EndorserPoints> initialPoints;
	std::vector<Endorser> endorsers = makeEndorsersList(std::move(endorserLines), initialPoints, fileLines, fileName);
	// Sized by the endorsers made, so that an endorser left out of a damaged file leaves no offer behind.
	for (const auto& player : players)
		player->getEndorserOffers().resize(static_cast<int>(endorsers.size()));
	// The offers must have their size before points go in, and the indexes match because both come
	// from the same list.
	for (const EndorserPoints& initial : initialPoints)
		players[initial.party]->getEndorserOffers().addPoints(initial.endorser, initial.points);
	endorsersBox = std::make_unique<EndorsersBox>(std::move(endorsers));
}

// --- the daily contest

namespace {
// Points must exceed this: 100 wins, 99 does not.
constexpr int kEndorsePoints = 99;
constexpr int kDecidedGap = 50;
constexpr int kLeaningGap = 25;
constexpr int kDecidedPoints = 90;
constexpr int kEndorsementStoryProfile = 2;
} // namespace

bool Game::canCourtEndorser(int e, int player) const {
	if (!isValidPlayer(player)) return false;
	const Player& party = *players[player];
	// A national endorser is open to a party with national set; otherwise its region must be the
	// party's base. The test for an empty region keeps an endorser without one from matching a
	// party without a base.
	if (endorsersBox->isNational(e) && party.national != 0) return true;
	const std::string region = endorsersBox->getRegionName(e);
	return !region.empty() && region == party.regionalBase;
}

// An issue outside the platform (a leader attribute, or no issue at all) is no issue here: the party's
// weighted platform average stands in for its position.
int Game::getEndorserPositionBonus(int player, const EndorsersBox& box, int e) const {
	const Player& party = *players[player];
	const int issue = box.getIssue(e);
	const double position = issue >= 0 && issue < kNumIssues ? party.getPresident().getPlatformPosition(issue)
	                                                         : getWeightedPlatformAverage(player);
	// The endorsers file may place the endorser at any figure; the distance is taken in an int only
	// once it is held far inside one.
	const double gap = 2 * (position - box.getIssuePosition(e));
	const int distance = static_cast<int>(std::clamp<double>(gap, -kSavedFigureLimit, kSavedFigureLimit));
	// The gap is doubled, so half a position counts as 1. With howEstablished 4, position 3 and an
	// endorser at 4, the distance is 2 and the result 4 - 5 + 4 - 2 = 1. gainEndorsementPoints
	// adds 1 more and drops anything below 0, so this earns 2 points.
	return party.howEstablished - 5 + 4 - std::abs(distance);
}

void Game::gainEndorsementPoints() {
	EndorsersBox& box = *endorsersBox;
	for (int player = 0; player < getNumPlayers(); ++player) {
		Player& party = *players[player];
		EndorserOfferBox& offers = party.getEndorserOffers();
		for (int e = 0; e < box.getNumEndorsers(); ++e) {
			if (box.isEndorsed(e)) continue;
			// The state dates from the day before or from set-up, as doEndorsements updates it
			// after this step. The favoured party thus gains a little without spending anything.
			if (box.getPartyFavoured(e) == player) {
				if (box.getState(e) == "decided")
					offers.addPoints(e, 2);
				else if (box.getState(e) == "leaning")
					offers.addPoints(e, 1);
			}
			// Spending 3 CP at howEstablished 4 gives 12 points. The CP are then cleared, or they
			// would count again the next day.
			offers.addPoints(e, offers.getCPSpentOn(e) * party.howEstablished);
			offers.setCPSpentOn(e, 0);
			if (canCourtEndorser(e, player))
				offers.addPoints(e, std::max(0, getEndorserPositionBonus(player, box, e) + 1));
		}
	}
}

void Game::endorse(int e, int winner) {
	EndorsersBox& box = *endorsersBox;
	Player& party = *players[winner];
	party.getPresident().changeFunds(box.getMonetaryBonus(e));
	const int issue = box.getIssue(e);
	const bool hasIssue = issue >= 0 && issue < kNumIssues;
	int momentumSum = 0, soldierSum = 0;
	for (int region = 0; region < numRegions; ++region) {
		momentumSum += box.getRegionalMomentum(e, region);
		soldierSum += box.getRegionalFootSoldiers(e, region);
	}
	if (momentumSum != 0)
		for (int region = 0; region < numRegions; ++region) {
			const int change = box.getRegionalMomentum(e, region);
			if (change == 0) continue;
			// Topics number the leader attributes first, hence the shift. Without an issue each
			// region draws its own topic, so the effects can fall on different ones.
			const int topic = hasIssue ? issue + kNumAttributes : random(kNumTopics);
			country->getElectorate(region).changeIssueMomentum(winner, topic, change);
		}
	if (soldierSum != 0)
		for (int region = 0; region < numRegions; ++region) {
			RegionInfo* info = party.getRegionInfo(region);
			const int ridings = country->getElectorate(region).getNumRidings();
			// Each foot soldier draws a riding of its own, so several can land in one. Without a
			// region record nothing is drawn or added.
			for (int soldier = 0; soldier < box.getRegionalFootSoldiers(e, region); ++soldier) {
				FootSoldiersBox* soldiers = info ? info->getFootSoldiersBox(random(ridings)) : nullptr;
				if (soldiers) soldiers->addFootSoldier();
			}
		}
	for (int other = 0; other < getNumPlayers(); ++other) {
		EndorserOfferBox& offers = players[other]->getEndorserOffers();
		// The losers get their PP back and the winner's are used up. The amount must be read
		// before it is cleared.
		if (other != winner) offers.addPP(offers.getPPSpentOn(e));
		offers.setPPSpentOn(e, 0);
	}
	box.setState(e, "endorsed", winner);
	const std::string leader = party.getPresident().getLastName();
	const std::string name = box.getName(e);
	const std::string issueName = getPlatformIssueName(hasIssue ? issue : -1);
	for (int other = 0; other < getNumPlayers(); ++other)
		addMessage(other,
		           leader + " was endorsed by an organization (" + issueName + (name.empty() ? "" : " - " + name) + ")!",
		           true);
	// Without an issue the story draws its own topic, independent of those used for the regions.
	const int topic = hasIssue ? issue + kNumAttributes : country->getRandomWeightedIssue();
	newsBox->addStory(winner, topic, kEndorsementStoryProfile, 0,
	                  name.empty() ? leader + " Endorsed On " + issueName + " Issue" : leader + " Endorsed By " + name + "!",
	                  0);
}

void Game::updateEndorserState(int e) {
	EndorsersBox& box = *endorsersBox;
	int best = 0, leader = -1;
	for (int player = 0; player < getNumPlayers(); ++player) {
		const int points = players[player]->getEndorserOffers().getPoints(e);
		// The first party is taken whatever its points, so even a negative score can lead. On a
		// tie the earlier party stays in front, but the gap of 0 makes the state open.
		if (leader < 0 || points > best) {
			best = points;
			leader = player;
		}
	}
	if (leader < 0) return;
	int second = 0;
	bool anyOther = false;
	for (int player = 0; player < getNumPlayers(); ++player) {
		if (player == leader) continue;
		const int points = players[player]->getEndorserOffers().getPoints(e);
		if (!anyOther || points > second) second = points;
		anyOther = true;
	}
	// The endorsers file's effects may put the points anywhere in an int; their gap needs more.
	const int64_t gap = anyOther ? int64_t{best} - second : best;
	// Points of 80 and 20 are decided by the gap of 60. 95 and 65 are decided too, as a gap of 30
	// is enough from 90 points upward. 80 and 50 are only leaning, and 80 and 70 leave the
	// endorser open.
	if (gap >= kDecidedGap || (gap >= kLeaningGap && best >= kDecidedPoints))
		box.setState(e, "decided", leader);
	else if (gap >= kLeaningGap)
		box.setState(e, "leaning", leader);
	else
		box.setState(e, "open", -1);
}

void Game::doEndorsements() {
	gainEndorsementPoints();
	EndorsersBox& box = *endorsersBox;
	const int numPlayers = getNumPlayers();
	bool endorsedToday = false;
	for (int e = 0; e < box.getNumEndorsers(); ++e) {
		if (box.isEndorsed(e)) continue;
		std::vector<bool> winners(numPlayers, false);
		bool anyWinner = false;
		for (int player = 0; player < numPlayers; ++player)
			if (players[player]->getEndorserOffers().getPoints(e) > kEndorsePoints) winners[player] = anyWinner = true;
		// A fixed date is met on the day before it, whose last step is advanceDate. If nobody has
		// 100 points by then, the best score is enough, and all parties level with it enter the
		// draw below.
		const bool forced = box.hasFixedDate(e) && static_cast<int>(box.getDate(e)) == static_cast<int>(today + 1);
		if (!anyWinner && forced && numPlayers > 0) {
			int best = players[0]->getEndorserOffers().getPoints(e);
			for (int player = 1; player < numPlayers; ++player)
				best = std::max(best, players[player]->getEndorserOffers().getPoints(e));
			for (int player = 0; player < numPlayers; ++player)
				if (players[player]->getEndorserOffers().getPoints(e) == best) winners[player] = anyWinner = true;
		}
		if (!anyWinner) {
			updateEndorserState(e);
			continue;
		}
		// The walk starts at a random party and goes up or down to the first winner; adding
		// numPlayers - 1 and taking the remainder is one step down. With four parties, winners 1
		// and 3 and a start at 2, going up reaches 3 and going down 1. At least one winner is set
		// here, so the walk ends.
		int winner = random(numPlayers);
		const int step = random(2) != 0 ? 1 : numPlayers - 1;
		while (!winners[winner])
			winner = (winner + step) % numPlayers;
		// Empty messages frame the day's endorsements, one before the first and one after the
		// last; a day without any sends neither.
		if (!endorsedToday)
			for (int player = 0; player < numPlayers; ++player)
				addMessage(player, "", true);
		endorsedToday = true;
		endorse(e, winner);
	}
	if (endorsedToday)
		for (int player = 0; player < numPlayers; ++player)
			addMessage(player, "", true);
}
