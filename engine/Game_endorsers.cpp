#include "engine/Game.h"

#include "campaign/Endorser_offer_box.h"
#include "campaign/Endorsers_box.h"
#include "campaign/Player.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>

namespace {
constexpr const char* kEndorserLine = "@endorser";
constexpr const char* kCaller = "Game::createEndorsers";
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
		for (int i = from; i < end; ++i)
			if (lines[i] == keyword)
				return i;
		throw FileError("the endorser lacks " + keyword, "endorsers.kvx", begin);
	}
	// The line after keyword; FileError when the block ends first.
	int valueLine(const std::string& keyword, int from) const {
		int line = find(keyword, from) + 1;
		if (line >= end)
			throw FileError("the endorser has no value after " + keyword, "endorsers.kvx", line - 1);
		return line;
	}
};

// The momentum and foot-soldier cells of the "@regions_affect" block: later sub-blocks override
// earlier ones for the regions they name; "-1" names every region.
void readRegionsAffected(const EndorserBlock& block, const Country& country, RASKintArray& momentum,
                         RASKintArray& footSoldiers) {
	const int first = block.find("@regions_affect", block.begin) + 1;
	const int last = block.find("@end_regions_affect", first);
	const int numRegions = country.getNumRegions();
	for (int i = first; i < last; ++i) {
		if (block.lines[i] != "@region")
			continue;
		const EndorserBlock sub{block.lines, i + 1, last};
		LineList names;
		for (int line = sub.find("@region_name", sub.begin) + 1; line < last && !block.lines[line].starts_with('@'); ++line)
			names.push_back(block.lines[line]);
		const int momentumValue = readInt(block.lines, sub.valueLine("@regional_momentum_affect", sub.begin));
		const int soldiersValue = readInt(block.lines, sub.valueLine("@regional_footsoldiers_affect", sub.begin));
		for (const std::string& name : names) {
			const bool everyRegion = name == "-1";
			const int named = everyRegion ? -1 : country.getRegionNumber(name, kCaller);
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
                                              const std::vector<int>& fileLines) {
	return endorserLines ? createEndorsers(*endorserLines, initialPoints, fileLines) : createDefaultEndorsers();
}

std::vector<Endorser> Game::createEndorsers(const LineList& lines, std::vector<EndorserPoints>& initialPoints,
                                            const std::vector<int>& fileLines) {
	std::vector<Endorser> endorsers;
	std::vector<int> starts;
	for (int i = 0; i < static_cast<int>(lines.size()); ++i)
		if (lines[i] == kEndorserLine)
			starts.push_back(i);
	for (size_t k = 0; k < starts.size(); ++k) {
		const int end = k + 1 < starts.size() ? starts[k + 1] : static_cast<int>(lines.size());
		const EndorserBlock block{lines, starts[k], end};
		try {
			endorsers.push_back(readEndorser(lines, block.begin, block.end, static_cast<int>(endorsers.size()),
			                                 initialPoints));
		} catch (const FileError& error) {
			// One broken endorser costs the game that endorser only.
			// The line as written when the builder told where each line stands; comments and blank
			// lines were dropped before these lines came here.
			const int index = error.line();
			const int line = index >= 0 && index < static_cast<int>(fileLines.size()) ? fileLines[index] : index + 1;
			const std::string where = index >= 0 ? " (line " + std::to_string(line) + ")" : "";
			showErrorBox("endorser " + std::to_string(k + 1) + " of endorsers.kvx is left out: " + error.reason() + where,
			             "error in Game::createEndorsers");
		}
	}
	return endorsers;
}

Endorser Game::readEndorser(const LineList& lines, int begin, int end, int index,
                             std::vector<EndorserPoints>& initialPoints) {
	const EndorserBlock block{lines, begin, end};
	int at = block.valueLine("@name", begin);
	// Cleaning drops an empty name's line, so the next keyword stands in its place.
	const std::string name = lines[at].starts_with('@') ? "" : lines[at];
	if (name.empty())
		--at;

	at = block.valueLine("@date_endorses", at);
	int fixedDate = 0;
	double date = 0;
	if (lines[at] != "variable") {
		fixedDate = 1;
		date = encodeDate(readInt(lines, at), readInt(lines, at + 1), readInt(lines, at + 2));
	}
	at = block.valueLine("@pp_effect", at);
	const int ppEffect = readInt(lines, at);

	at = block.valueLine("@initial_state", at);
	std::string state = lines[at];
	at = block.valueLine("@party_favoured", at);
	int favoured = -1;
	for (int party = 0; party < getNumPlayers() && favoured < 0; ++party)
		if (players[party]->getPresident().getPartyName() == lines[at])
			favoured = party;
	if (favoured < 0)
		state = "open";

	at = block.valueLine("@monetary_bonus", at);
	const int monetaryBonus = readInt(lines, at);

	RASKintArray momentum(numRegions);
	RASKintArray footSoldiers(numRegions);
	readRegionsAffected(block, *country, momentum, footSoldiers);

	at = block.valueLine("@issue_name", at);
	int issue = -1;
	if (lines[at] != "-1") {
		const int topic = getIssueNumber(lines[at]);
		issue = topic - kNumAttributes;
		if (issue < 0) {
			// A name of no topic has been reported by the lookup already; a leader attribute has not.
			if (topicNames[topic] == lines[at])
				showErrorBox("\"" + lines[at] + "\" in endorsers.kvx is no issue; the endorser has none",
				             "error in Game::createEndorsers");
			issue = -1;
		}
	}
	at = block.valueLine("@issue_position", at);
	const int issuePosition = readInt(lines, at);
	at = block.valueLine("@blurb", at);
	const std::string blurb = lines[at];
	at = block.valueLine("@endorser_national", at);
	const int national = readInt(lines, at);
	at = block.valueLine("@endorser_regional", at);
	const std::string regionName = lines[at] == "@end endorser_regional" ? "" : lines[at];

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
		const int monetaryBonus = random(2) != 0 ? 2 * getMoneyScale() * fundraisingCoefficient : 0;
		RASKintArray momentum(numRegions);
		if (monetaryBonus == 0) {
			int taken = 0;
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

void Game::setUpEndorsers(std::unique_ptr<LineList> endorserLines, const std::vector<int>& fileLines) {
	std::vector<EndorserPoints> initialPoints;
	std::vector<Endorser> endorsers = makeEndorsersList(std::move(endorserLines), initialPoints, fileLines);
	// Sized by the endorsers made, so that an endorser left out of a damaged file leaves no offer behind.
	for (const auto& player : players)
		player->getEndorserOffers().resize(static_cast<int>(endorsers.size()));
	for (const EndorserPoints& initial : initialPoints)
		players[initial.party]->getEndorserOffers().addPoints(initial.endorser, initial.points);
	endorsersBox = std::make_unique<EndorsersBox>(std::move(endorsers));
}
