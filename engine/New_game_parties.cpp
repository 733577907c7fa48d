// The new-game builder's party steps: the parties of the game from their party files, the chosen
// candidate and running-mate files, and the relations between parties.

#include "engine/New_game.h"

#include "campaign/Player.h"
#include "foundation/Figure_ranges.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// One row of the colour table. The channels stay separate numbers here so they can be read as
// plain RGB, and colourValue packs them only when a party takes the row.
struct PartyColourRow {
	const char* name;
	// Red, green, blue of the main, second and third colour.
	std::array<std::array<uint32_t, 3>, 3> colours;
};

// Names are matched exactly, including case. The first row also serves as the fallback in
// setPartyColours, so changing which row stands first changes the colour of a party whose colour
// name is unknown.
const PartyColourRow kPartyColours[] = {
	{"red", {{{255, 0, 0}, {255, 102, 102}, {187, 0, 0}}}},
	{"blue", {{{32, 32, 255}, {72, 90, 255}, {14, 0, 187}}}},
	{"light-blue", {{{53, 154, 255}, {0, 0, 255}, {14, 0, 187}}}},
	{"dark-blue", {{{0, 0, 204}, {0, 0, 255}, {14, 0, 187}}}},
	{"green", {{{0, 255, 0}, {77, 255, 72}, {37, 187, 0}}}},
	{"light-green", {{{132, 255, 132}, {0, 255, 0}, {37, 187, 0}}}},
	{"dark-green", {{{0, 179, 0}, {0, 255, 0}, {37, 187, 0}}}},
	{"yellow", {{{252, 202, 3}, {245, 254, 73}, {177, 187, 0}}}},
	{"light-yellow", {{{255, 255, 168}, {255, 255, 0}, {177, 187, 0}}}},
	{"purple", {{{128, 0, 128}, {215, 0, 215}, {177, 187, 0}}}},
	{"orange", {{{255, 128, 0}, {255, 146, 94}, {177, 187, 0}}}},
	{"brown", {{{164, 82, 0}, {215, 107, 0}, {177, 187, 0}}}},
	{"gray", {{{180, 180, 180}, {157, 157, 157}, {177, 187, 0}}}},
	{"aqua", {{{0, 128, 121}, {0, 176, 168}, {177, 187, 0}}}},
	{"pink", {{{230, 0, 230}, {255, 113, 255}, {177, 187, 0}}}},
	{"green-alternate", {{{128, 255, 0}, {211, 255, 168}, {177, 187, 0}}}},
};

uint32_t colourValue(const std::array<uint32_t, 3>& rgb) {
	return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

// Stands in for a party without a block of its own, so that party still fills a full block's worth
// of lines and the blocks after it keep their positions.
const LineList kNoDefaultCandidate(NewGameInitializer::kDefaultCandidateLines, "0");
} // namespace

// On an unknown name it returns false and leaves colours unwritten, so the caller has to supply
// values before using them.
bool NewGameInitializer::findPartyColours(const std::string& colourName, uint32_t colours[3]) {
	for (const PartyColourRow& row : kPartyColours) {
		if (colourName != row.name) continue;
		for (int i = 0; i < 3; ++i) colours[i] = colourValue(row.colours[i]);
		return true;
	}
	return false;
}

void NewGameInitializer::setPartyColours(Player& party, const std::string& colourName) {
	uint32_t colours[3];
	if (findPartyColours(colourName, colours)) {
		party.colourName = colourName;
	} else {
		showErrorBox("Party colour " + colourName + " not supported", "Error in party file");
		// A party without colours would be drawn black on the map; it gets the table's first row.
		party.colourName = "";
		// The result can be ignored because the name comes from the table itself. The empty
		// colourName still marks the party as having no recognised colour, although its three
		// values are those of the first row.
		findPartyColours(kPartyColours[0].name, colours);
	}
	party.mainColour = colours[0];
	party.secondColour = colours[1];
	party.thirdColour = colours[2];
}

// The 23 lines after "@default_candidate" at start up to "@end"; a block of another length is
// reported and padded with "0" or cut, so the slots after it keep their own blocks.
LineList NewGameInitializer::readDefaultCandidate(const ScenarioFile& file, int start, bool report) const {
	LineList block = file.linesUpTo(start, "@end", "@default_candidate");
	if (static_cast<int>(block.size()) != kDefaultCandidateLines) {
		if (report)
			file.report(start, "the default candidate has " + std::to_string(block.size()) + " lines, not " +
			                       std::to_string(kDefaultCandidateLines));
		// resize does both repairs: with 23 lines wanted, a block of 20 gains three "0" lines at
		// its end and a block of 25 loses its last two.
		block.resize(kDefaultCandidateLines, "0");
	}
	return block;
}

// Walks the slots once and builds one Player per slot that is not "off". setup.players,
// playingSlots, partyNames and loadedPartyFiles grow together, so one index means the same party
// in all four; the later steps that read goals, regions and relations rely on this.
void NewGameInitializer::createPlayers() {
	const int numSlots = static_cast<int>(choices.slotTypes.size());
	// The loop below indexes both file lists by slot, so their lengths are checked before anything
	// is read. Running-mate choices may be shorter, as fillFromCandidate falls back to the first
	// mate.
	if (static_cast<int>(choices.partyFiles.size()) < numSlots ||
	    static_cast<int>(choices.candidateFiles.size()) < numSlots)
		throw FileError("the party window gave " + std::to_string(numSlots) + " party slots but only " +
		                std::to_string(std::min(choices.partyFiles.size(), choices.candidateFiles.size())) +
		                " party and candidate files");
	// The count has to be known and within limits before the loop, since every Player is
	// constructed with numPlayers.
	countPlayers();
	if (numPlayers < kMinPlayers || numPlayers > Game::kMaxPlayers)
		scenario.fail(kPartyCountLine, std::to_string(numPlayers) + " parties play; a game needs " + std::to_string(kMinPlayers) +
		                      " to " + std::to_string(Game::kMaxPlayers));

	// The file stays loaded after this method: readRidingsData opens it only if it is absent, and
	// checkRidingsData then takes over its lines.
	ridings.emplace(scenarioPath("ridings/ridings_data.kvx"));
	// Each riding is closed by exactly one such line, so counting them gives the total without
	// parsing the file. Every Player needs that total at construction.
	totalRidings = static_cast<int>(std::count_if(ridings->lines().begin(), ridings->lines().end(),
	                                              [](std::string_view line) { return line == "@end riding"; }));

	// Everything the loop appends to is emptied first, so a second call does not add its parties
	// behind those of the first.
	setup.players.clear();
	setup.allDefaultCandidates.clear();
	setup.playingDefaultCandidates.clear();
	playingSlots.clear();
	partyNames.clear();
	loadedPartyFiles.clear();
	for (int slot = 0; slot < numSlots; ++slot) {
		const std::string& partyFileName = choices.partyFiles[slot];
		ScenarioFile partyFile(
		    namedPath("parties/", partyFileName, scenario, scenario.find(partyFileName, kPartyCountLine)));
		// Stays null when the party file has no such block. Ownership passes to the Player below;
		// for an "off" slot the lines are simply freed at the end of the pass.
		std::unique_ptr<LineList> freeAdCredits;
		if (int at = partyFile.find("@free_ad_credits"); at >= 0)
			freeAdCredits =
			    std::make_unique<LineList>(partyFile.linesUpTo(at, "@end_free_ad_credits", "@free_ad_credits"));
		LineList block = kNoDefaultCandidate;
		if (int at = partyFile.find("@default_candidate"); at >= 0) block = readDefaultCandidate(partyFile, at);
		setup.allDefaultCandidates.insert(setup.allDefaultCandidates.end(), block.begin(), block.end());
		if (choices.slotTypes[slot] == "off") continue;

		const bool human = choices.slotTypes[slot] == "human";
		auto party = std::make_unique<Player>(setup.numRegions, numPlayers, setup.regionalism,
		                                      std::move(freeAdCredits), setup.baseCP,
		                                      human ? -1 : setup.difficulty, totalRidings);
		// The size before the push_back below is the position this party will take, so index
		// matches its place in setup.players.
		party->index = static_cast<int>(setup.players.size());
		party->computer = human ? 0 : 1;
		party->outOfRace = 0;
		fillLeader(*party, partyFile);
		// Parties are found by name everywhere (ridings, relations, trends), without regard to case in
		// the ridings: a second party of the same name would run nowhere.
		const std::string& name = party->getPresident().getPartyName();
		// Compared before this party's own name is added, so a match is always an earlier party
		// and same is also a valid index into loadedPartyFiles.
		if (int same = indexOfIgnoringCase(partyNames, name); same >= 0)
			partyFile.fail(0, "the party " + name + " is also the party of " + loadedPartyFiles[same].path() +
			                      "; each playing party needs a name of its own");
		// Must follow fillLeader, which sets the partyFileFunds and howEstablished values used
		// here, and must come before partyFile is moved away below.
		fillFromCandidate(*party, slot, partyFile);
		playingSlots.push_back(slot);
		partyNames.push_back(party->getPresident().getPartyName());
		loadedPartyFiles.push_back(std::move(partyFile));
		setup.players.push_back(std::move(party));
	}
}

// The party file's fixed lines, its colour and the settings below the colour.
void NewGameInitializer::fillLeader(Player& party, const ScenarioFile& partyFile) {
	President& leader = party.getPresident();
	leader.setPartyName(partyFile.text(0, "the party name"));
	leader.setPartyImagePath(namedPath("parties/", partyFile.text(1, "the party picture"), partyFile, 1));
	party.partyFileFunds = partyFile.integer(2, "the party's money");
	party.howEstablished = partyFile.integer(3, "how established the party is");
	// A value outside the scale is reported and clamped rather than refused: 0 becomes 1 and 7
	// becomes 5.
	if (party.howEstablished < 1 || party.howEstablished > 5) {
		partyFile.report(3, "how established the party is, " + std::to_string(party.howEstablished) + ", is outside 1..5");
		party.howEstablished = std::clamp(party.howEstablished, 1, 5);
	}
	// Uses the clamped value, so the adjustment lies between -4 for a party at 1 and 0 for a party
	// at 5.
	party.getEndorserOffers().adjustPPLeft(party.howEstablished - 5);

	const int incumbentAt = partyFile.require("@incumbent", 3);
	party.incumbent = partyFile.integer(incumbentAt + 1, "the incumbent flag");
	// The flag is one line below "@incumbent" and the colour three below; the line between them is
	// not read.
	const int cursor = incumbentAt + 3;
	setPartyColours(party, partyFile.text(cursor, "the party colour"));

	// The settings below stand after the colour; lines above it have been passed.
	LineList block = kNoDefaultCandidate;
	// The block every slot reads was reported then, when it is this same block.
	if (int at = partyFile.find("@default_candidate", cursor); at >= 0)
		block = readDefaultCandidate(partyFile, at, at != partyFile.find("@default_candidate"));
	// Only playing parties reach this point, so these blocks follow player order, while
	// allDefaultCandidates follows slot order.
	setup.playingDefaultCandidates.insert(setup.playingDefaultCandidates.end(), block.begin(), block.end());
	if (int at = partyFile.find("@general_election_block_grant", cursor); at >= 0)
		party.blockGrant = partyFile.integer(at + 1, "the block grant");
	if (int at = partyFile.find("@party_name_abbreviation", cursor); at >= 0)
		party.abbreviation = partyFile.text(at + 1, "the party's abbreviation");
	if (int at = partyFile.find("@party_daily_fundraising_coefficient", cursor); at >= 0)
		party.partyFundraisingCoefficient = partyFile.real(at + 1, "the party's fundraising coefficient");
	if (int at = partyFile.find("@party_daily_fundraising_bonus", cursor); at >= 0)
		party.fundraisingBonus = partyFile.integer(at + 1, "the party's fundraising bonus");
	if (int at = partyFile.find("@party_daily_fundraising_bonus_plus_minus", cursor); at >= 0)
		party.fundraisingBonusRange = partyFile.integer(at + 1, "the range of the party's fundraising bonus");
}

// The chosen candidate and running mate: the leader, the second campaigner, the crusader names
// and the funds.
void NewGameInitializer::fillFromCandidate(Player& party, int slot, const ScenarioFile& partyFile) {
	const std::string& candidateName = choices.candidateFiles[slot];
	const ScenarioFile candidate(
	    namedPath("parties/candidates/", candidateName, partyFile, partyFile.find(candidateName)));
	President& leader = party.getPresident();
	// A single cursor shared by next, portrait and nextInt. The values are identified only by
	// their order in the file, so adding, dropping or swapping a read shifts every read after it.
	int at = 0;
	auto next = [&](const char* what) -> const std::string& { return candidate.text(at++, what); };
	auto portrait = [&](const char* what) {
		// Saved before next advances the cursor. Passing at beside next(what) in one call would
		// depend on the order in which the arguments are evaluated.
		const int line = at;
		return namedPath("parties/candidates/", next(what), candidate, line);
	};
	auto nextInt = [&](const char* what) { return candidate.integer(at++, what); };
	// A home region outside the country would index past the region tables: region 0 stands in.
	auto region = [&](const ScenarioFile& file, int index) {
		int value = file.integer(index, "the home region number");
		// With 10 regions, 0 to 9 pass; 10 or -1 is reported and becomes region 0.
		if (value >= 0 && value < setup.numRegions) return value;
		file.report(index, "the home region " + std::to_string(value) + " is not a region of the scenario; region 0 is used");
		return 0;
	};

	const std::string title = next("the title");
	leader.setTitle(title == "none" ? "" : title);
	leader.setFirstName(next("the first name"));
	leader.setLastName(next("the last name"));
	leader.setLargePortraitPath(portrait("the portrait"));
	leader.setSmallPortraitPath(portrait("the small portrait"));
	// Any word other than exactly "male" sets the female flag.
	leader.setFemale(next("the gender") == "male" ? 0 : 1);
	leader.setAge(nextInt("the age"));
	// Read only to step over the line; the region number on the next line is what counts.
	next("the home region name");
	const int home = region(candidate, at++);
	leader.setHomeRegion(home);
	leader.setCurrentRegion(home);
	leader.setNextRegion(home);
	// The leader's figures weigh in sums and products over every party and riding each day.
	auto leaderFigure = [&](const char* what) {
		const int value = nextInt(what);
		// Unlike a platform position, which is clamped, a figure out of range fails the file.
		// nextInt has already moved the cursor, so the faulty line is at - 1.
		if (!figureRanges::kLeaderFigure.holds(value))
			candidate.fail(at - 1, figureRanges::kLeaderFigure.outside(value, what));
		return value;
	};
	leader.setLeadership(leaderFigure("the leadership"));
	leader.setIntegrity(leaderFigure("the integrity"));
	leader.setExperience(leaderFigure("the experience"));
	leader.setAllIssueFamiliarity(leaderFigure("the issue familiarity"));
	leader.setCharisma(leaderFigure("the charisma"));
	leader.setStamina(leaderFigure("the stamina"));
	leader.setDebating(leaderFigure("the debating"));
	for (int issue = 0; issue < Game::kNumIssues; ++issue) {
		int position = nextInt("a platform position");
		if (position < 1 || position > 5) {
			candidate.report(at - 1, "the platform position " + std::to_string(position) + " is outside 1..5");
			position = std::clamp(position, 1, 5);
		}
		leader.setPlatformPosition(issue, position);
	}
	// The line of the last platform position. The keyword searches below start here, so text among
	// the fixed lines above cannot be taken for a keyword.
	const int platformEnd = at - 1;
	if (int bonus = candidate.find("@french debate bonus", platformEnd); bonus >= 0) {
		at = bonus + 1;
		leader.setFrenchDebateBonus(leaderFigure("the French debate bonus"));
	}

	leader.setEnergy(100);
	leader.setVoterShield(0);
	leader.setHowEstablished(party.howEstablished);
	// A copy of the leader's value, so it has to come after setLeadership above.
	party.getHQ().leadership = leader.getLeadership();

	// Where the search for "@crusaders" begins. With primaries no running mate is read and it
	// stays at the platform's end; otherwise it moves to the "@end" of the running-mate list.
	int consumed = platformEnd;
	if (!setup.primaries) {
		const int listAt = candidate.require("@running mates", platformEnd);
		const LineList names = candidate.linesUpTo(listAt, "@end", "@running mates");
		consumed = candidate.find("@end", listAt);
		const int choice = slot < static_cast<int>(choices.runningMateChoices.size()) ? choices.runningMateChoices[slot] : 0;
		if (names.empty()) candidate.fail(listAt, "the candidate lists no running mate");
		if (choice < 0 || choice >= static_cast<int>(names.size()))
			candidate.fail(listAt, "running mate " + std::to_string(choice + 1) + " was chosen but the list holds " +
			                           std::to_string(names.size()));
		// The names start one line below the heading, so with listAt 40 and choice 2 a bad path is
		// reported at index 43, the line naming that mate.
		const ScenarioFile mate(
		    namedPath("parties/candidates/running_mates/", names[choice], candidate, listAt + 1 + choice));
		Veep& veep = party.getVeep();
		veep.firstName = mate.text(0, "the first name");
		veep.lastName = mate.text(1, "the last name");
		// Passing the mate's file makes a bad region number be reported against that file and not
		// the candidate's. Index 2 is skipped, and the seven bonuses follow at indexes 4 to 10.
		veep.homeRegion = region(mate, 3);
		veep.currentRegion = veep.homeRegion;
		veep.nextRegion = veep.homeRegion;
		for (int i = 0; i < 7; ++i) {
			veep.bonuses[i] = mate.integer(4 + i, "a running-mate bonus");
			if (!figureRanges::kRunningMateBonus.holds(veep.bonuses[i]))
				mate.fail(4 + i, figureRanges::kRunningMateBonus.outside(veep.bonuses[i]));
		}
		// All seven bonuses are range-checked and kept on the veep, but only the first four are
		// handed to the leader.
		for (int i = 0; i < 4; ++i) leader.getRunningMateBonuses().setValue(i, veep.bonuses[i]);
	}

	const int crusadersAt = candidate.require("@crusaders", consumed);
	party.getHQ().crusaders.setNamePool(candidate.linesUpTo(crusadersAt, "@end", "@crusaders"));
	const int fundsAt = candidate.find("@end", crusadersAt) + 1;
	// Money in the party file takes precedence over the candidate's, whose funds line is then not
	// even parsed. A party value of 0 means that the candidate's own funds apply.
	const int funds = party.partyFileFunds != 0 ? party.partyFileFunds : candidate.integer(fundsAt, "the funds");
	leader.setStartFunds(funds);
	leader.setFunds(funds);
	// Taken after the positions were clamped, so the starting platform equals the one the leader
	// begins with.
	for (int issue = 0; issue < Game::kNumIssues; ++issue)
		leader.setStartPlatformPosition(issue, leader.getPlatformPosition(issue));
	leader.clearTopicBonuses();

	if (std::optional<LineList> lines = readRegionalBonuses(candidate, fundsAt)) {
		// New bonuses are added behind any the leader already holds instead of replacing them.
		LineList merged = leader.getRegionalBonuses().value_or(LineList{});
		merged.insert(merged.end(), lines->begin(), lines->end());
		leader.setRegionalBonuses(std::move(merged));
	}
}

// Checks the count written in the scenario against the same limits createPlayers applies to the
// slots that actually play.
int NewGameInitializer::readPartyCount(const ScenarioFile& scenario) {
	const int count = scenario.integer(kPartyCountLine, "the number of parties");
	if (count < kMinPlayers || count > Game::kMaxPlayers)
		scenario.fail(kPartyCountLine, "the number of parties, " + std::to_string(count) + ", is outside " +
		                                   std::to_string(kMinPlayers) + ".." + std::to_string(Game::kMaxPlayers));
	return count;
}

std::optional<LineList> NewGameInitializer::readRegionalBonuses(const ScenarioFile& candidate, int fundsAt) {
	const int bonuses = indexOfIgnoringCase(candidate.lines(), "@regional_bonuses", fundsAt + 1);
	if (bonuses < 0) return std::nullopt;
	// The block alternates a region and its bonus, so bonuses sit at odd positions: position 1 of
	// the block is index bonuses + 2 of the file.
	LineList lines = candidate.linesUpTo(bonuses, "@end regional_bonuses", "@regional_bonuses");
	// The electorate reads each bonus only once the game is being made, where a fault could no
	// longer name the file and line that hold it.
	for (int value = 1; value < static_cast<int>(lines.size()); value += 2)
		candidate.integer(bonuses + 1 + value, "a regional bonus");
	// An odd count means the last region lacks its bonus. It also guarantees at least one line, so
	// back() is valid; an empty block passes.
	if (lines.size() % 2 != 0)
		candidate.fail(bonuses + static_cast<int>(lines.size()),
		               "the region " + lines.back() + " has no regional bonus after it");
	return lines;
}

void NewGameInitializer::readPartyGoals() {
	for (size_t k = 0; k < loadedPartyFiles.size(); ++k) {
		const ScenarioFile& file = loadedPartyFiles[k];
		const int at = file.find("@party_goal");
		if (at < 0) continue;
		// A block its author forgot to close holds the rest of the file, as the candidate window
		// shows it; only its goal keywords are ever read.
		const int end = file.find("@end_party_goal", at);
		const auto last = end < 0 ? file.lines().end() : file.lines().begin() + end + 1;
		setup.players[k]->partyGoals = LineList(file.lines().begin() + at + 1, last);
	}
}

void NewGameInitializer::readPartyNationalRegional() {
	for (size_t k = 0; k < loadedPartyFiles.size(); ++k) {
		const ScenarioFile& file = loadedPartyFiles[k];
		Player& party = *setup.players[k];
		const int national = file.find("@party_national");
		// A party that does not say otherwise is national.
		party.national = national < 0 ? 1 : file.integer(national + 1, "the national flag");
		const int regional = file.find("@party_regional");
		party.regionalBase = "";
		if (regional >= 0) {
			const std::string& base = file.text(regional + 1, "the party's region");
			// A closing line directly below the keyword means the block is empty, so the party
			// keeps an empty region rather than taking the keyword as its name.
			if (base != "@end party_regional") party.regionalBase = base;
		}
	}
}

// Matches case exactly, unlike the duplicate check in createPlayers. The -1 for a party not in
// this game lets the relation and coalition readers skip it.
int NewGameInitializer::playerIndexOfParty(const std::string& partyName) const {
	auto found = std::find(partyNames.begin(), partyNames.end(), partyName);
	return found == partyNames.end() ? -1 : static_cast<int>(found - partyNames.begin());
}

// The outer optional records whether loading was tried, the inner one whether the file exists. A
// missing file is thus looked for only once, though two readers ask for it; freeTemporaryLists
// clears both.
const std::optional<ScenarioFile>& NewGameInitializer::partyRelationsFile() {
	if (!partyRelations) partyRelations.emplace(loadOptional("parties/party_relations.txt"));
	return *partyRelations;
}

void NewGameInitializer::readPartyRelations() {
	const auto& relations = partyRelationsFile();
	if (!relations) return;
	const int section = relations->find("@party_relations");
	if (section < 0) return;
	int at = section + 1;
	// Each group is a party's name, then pairs of another party and a value, closed by "@"; "@end"
	// closes the whole list.
	while (relations->text(at, "\"@end\"") != "@end") {
		const int first = playerIndexOfParty(relations->lines()[at++]);
		while (relations->text(at, "\"@\"") != "@") {
			const int second = playerIndexOfParty(relations->lines()[at]);
			const int value = relations->integer(at + 1, "a relation value");
			// Pairs with a party outside this game are passed over, but their value has still been
			// parsed, so a bad number there is an error too. The relation is stored on both sides
			// to stay symmetrical.
			if (first >= 0 && second >= 0) {
				setup.players[first]->setRelations(second, value);
				setup.players[second]->setRelations(first, value);
			}
			at += 2;
		}
		// Steps over the "@" so the next pass starts at a party name or at "@end".
		++at;
	}
}

void NewGameInitializer::readCoalitions() {
	if (const auto& relations = partyRelationsFile()) {
		const int section = relations->find("@coalitions");
		// Without a "@coalitions" section at starts at -1 and the loop body never runs. Otherwise
		// each pass takes two lines, one coalition, and sets it for both partners.
		for (int at = section < 0 ? -1 : section + 1; at >= 0 && relations->text(at, "\"@end\"") != "@end"; at += 2) {
			const int first = playerIndexOfParty(relations->lines()[at]);
			const int second = playerIndexOfParty(relations->text(at + 1, "a coalition partner"));
			if (first >= 0 && second >= 0) {
				setup.players[first]->setCoalitionPartner(second, 1);
				setup.players[second]->setCoalitionPartner(first, 1);
			}
		}
	}
	// This comes from the scenario file, so it is read even when there is no relations file.
	// Without the keyword, offers are off.
	const int at = indexOfIgnoringCase(scenario.lines(), "@allow_coalition_offers");
	setup.allowCoalitionOffers = at < 0 ? 0 : scenario.integer(at + 1, "the value of @allow_coalition_offers");
}
