/*
 * Builds whole games from a small fixture scenario through NewGameInitializer::buildGame() and
 * checks both the Game that comes back and the error boxes raised on the way. A test puts a
 * ScenarioCopy in place, edits its files or the NewGameChoices where it needs to, opens an
 * ErrorBoxCapture, builds, and in several cases starts the campaign too. The builder is handed
 * neither the copy nor the capture, so both must stand before it runs. A table of faults is run
 * twice, with the edits in the scenario and in the player's copies. The last test holds
 * ScenarioFile to a plain line-by-line reading.
 */
#include "engine/New_game.h"

#include "campaign/Ad_types.h"
#include "campaign/Endorsers_box.h"
#include "campaign/Party_goal.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Money_scale.h"
#include "foundation/Primary_secondary_converter.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "tests/engine/Fixture_scenario.h"
#include "tests/support/Temp_dir.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using fixture_scenario::fixtureChoices;
using fixture_scenario::kFixture;
using fixture_scenario::ScenarioCopy;

namespace {

// Joins the captured boxes, one "[title] text" entry each, for the message of a failing check, so
// that the test log shows what the builder complained of. With no box captured the result is
// empty.
std::string boxTexts(const ErrorBoxCapture& boxes) {
	std::string all;
	for (const auto& box : boxes.boxes()) all += "[" + box.title + "] " + box.text + "\n";
	return all;
}

} // namespace

// Reads the unedited fixture and compares values that come from different files, such as the
// scenario, the party and candidate files and the media groups. Several differ on purpose from
// what the builder falls back on: the fundraising coefficient is 9000 here against a default of
// 10000, so a file that was silently passed over would show.
TEST(NewGame, BuildsTheFixtureAndStartsIt) {
	ScenarioCopy copy;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixtureChoices());
	// An ASSERT, since everything below dereferences the game; a null result has to end the test
	// here, with the boxes' texts as the reason.
	ASSERT_TRUE(game) << boxTexts(boxes);
	EXPECT_EQ(boxes.count(), 0u) << boxTexts(boxes);

	EXPECT_EQ(game->getScenarioTitle(), "Quellmark 2031");
	EXPECT_EQ(getMoneyScale(), 2);
	// Dates subtract to a number of days: the fixture starts on 1 May 2031 and votes on 29 May, so
	// 29 - 1 = 28.
	EXPECT_EQ(game->getElectionDate() - game->getStartDate(), 28);
	EXPECT_EQ(game->getInterviewers().size(), 3u);
	// The order of the languages counts as well as their presence, because whole lists are
	// compared.
	EXPECT_EQ(game->getDebateLanguages(), (LineList{"English", "French"}));
	EXPECT_EQ(game->getIssueName(4), "Taxation");
	EXPECT_EQ(game->getIssueExternalEvents()[0].size(), 2u);
	EXPECT_EQ(game->getFundraisingCoefficient(), 9000);
	EXPECT_EQ(game->getPollWeekday(), 3);
	EXPECT_EQ(game->getAdBanDays(), 2);
	EXPECT_EQ(game->getMaxAdsPerPlayer(), 5);
	EXPECT_EQ(game->getCurrencySymbol(), "Q$");
	EXPECT_EQ(game->getAppointerTitle(), "Warden");
	EXPECT_EQ(game->areCoalitionOffersAllowed(), 1) << "the keyword is found whatever its case";
	EXPECT_EQ(game->getCountry().getName(), "Quellmark");
	EXPECT_TRUE(game->hasFundraisingTable());
	EXPECT_TRUE(game->hasEvents());
	EXPECT_NE(game->getConverter(), nullptr);
	EXPECT_EQ(game->getMediaGroupName("Lessmoor"), "Northern Papers");
	EXPECT_FALSE(game->getPreviousElection().empty());

	// Guards the getPlayer() calls below, which go up to index 3 and follow the order of the slots
	// in the choices.
	ASSERT_EQ(game->getNumPlayers(), 4);
	// References into the game, not copies: the checks made after startCampaign() through lantern
	// and leader see what starting the campaign has changed.
	const Player& lantern = *game->getPlayer(0);
	const President& leader = lantern.getPresident();
	EXPECT_EQ(lantern.computer, 0);
	EXPECT_EQ(game->getPlayer(1)->computer, 1);
	EXPECT_EQ(leader.getPartyName(), "Lantern Party");
	EXPECT_EQ(leader.getTitle(), "Dr.");
	EXPECT_EQ(leader.isFemale(), 1);
	EXPECT_EQ(leader.getIssueFamiliarity(17), 3);
	EXPECT_EQ(leader.getFunds(), 40000) << "the party file's money is 0: the candidate's funds";
	EXPECT_EQ(game->getPlayer(1)->getPresident().getFunds(), 25000) << "the party file's money wins";
	EXPECT_EQ(leader.getFrenchDebateBonus(), 1);
	EXPECT_EQ(leader.getEnergy(), 100);
	// Asserted before it is dereferenced on the next line. The four entries are more than the
	// scenario's three regions, so the count is not simply one per region.
	ASSERT_TRUE(leader.getRegionalBonuses());
	EXPECT_EQ(leader.getRegionalBonuses()->size(), 4u);
	EXPECT_EQ(lantern.getVeep().lastName, "Amory") << "the second running mate was chosen";
	EXPECT_EQ(lantern.colourName, "blue");
	// A colour is packed with red in the lowest byte, then green, then blue. Blue here is 32 + 32
	// * 256 + 255 * 65536 = 16719904; swapping red and blue would give another number.
	EXPECT_EQ(lantern.mainColour, 32u | (32u << 8) | (255u << 16));
	EXPECT_EQ(lantern.abbreviation, "LAN");
	EXPECT_DOUBLE_EQ(lantern.partyFundraisingCoefficient, 1.2);
	ASSERT_TRUE(lantern.partyGoals);
	// The closing marker is kept as the last line of the stored goal block, so code that walks the
	// block has an end to meet. The test after this one covers a block that has none.
	EXPECT_EQ(lantern.partyGoals->back(), "@end_party_goal");
	// Relations are read from both sides: party 0 towards party 1 and party 1 towards party 0 must
	// give the same 30 from the relations file.
	EXPECT_EQ(lantern.getRelations(1), 30);
	EXPECT_EQ(game->getPlayer(1)->getRelations(0), 30);
	EXPECT_TRUE(game->getPlayer(2)->isCoalitionPartner(3));
	EXPECT_EQ(game->getPlayer(3)->national, 0);
	EXPECT_EQ(game->getPlayer(3)->regionalBase, "Corrandel");
	EXPECT_EQ(lantern.getHQ().crusaders.getNamePool().size(), 5u);

	// Started only after the checks of the built state, because starting the campaign is allowed
	// to change the players.
	game->startCampaign();
	// Player indexes begin at 0, so -1 says that no player is the current one right after the
	// start.
	EXPECT_EQ(game->getCurrentPlayerIndex(), -1);
	// The stamina to rest with is compared with the leader's own stamina and not with a fixed
	// number, so the check holds if the fixture's figure changes.
	EXPECT_EQ(leader.getRestStamina(), leader.getStamina());
	EXPECT_GE(lantern.getHQ().cpCapacity, 1);
	// The capture has been open since before the build, so this zero covers the start of the
	// campaign as well as the building.
	EXPECT_EQ(boxes.count(), 0u) << boxTexts(boxes);
}

// A goal block its author forgot to close holds the rest of the party file, and the goal read from
// it is the one the candidate window shows.
TEST(NewGame, AGoalBlockWithoutItsEndRunsToTheEndOfTheFile) {
	ScenarioCopy copy;
	// The line end is removed together with the marker, so no blank line stays behind and the
	// lines below move up by one.
	copy.replace("parties/ploughshare.txt", "@end_party_goal\n", "");
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixtureChoices());
	ASSERT_TRUE(game) << boxTexts(boxes);
	const Player& ploughshare = *game->getPlayer(1);
	ASSERT_TRUE(ploughshare.partyGoals);
	EXPECT_EQ(ploughshare.partyGoals->front(), "@majority_government");
	EXPECT_EQ(ploughshare.partyGoals->back(), "1") << "the file's last line, after @party_national";
	// The block opens with "@majority_government" and still reads as a minority goal: the sentence
	// comes from what fromLines() makes of the whole block, not from its first keyword. It also
	// shows that the lines swallowed after the goal do not disturb it.
	EXPECT_EQ(partyGoalSentence(PartyGoal::fromLines(*ploughshare.partyGoals)),
	          "Win a Minority Government, with at least 30% Nationally");
}

// A slot switched off leaves its party out everywhere: the others keep their own trend columns
// and riding entries, and a converter table written for all four parties no longer fits.
TEST(NewGame, BuildsWithAPartySwitchedOff) {
	ScenarioCopy copy;
	NewGameChoices choices = fixtureChoices();
	// The list is indexed by slot, not by player. Switching slot 1 off closes the gap: slot 0
	// stays player 0, slot 2 becomes player 1 and slot 3 becomes player 2.
	choices.slotTypes = {"computer", "off", "human", "computer"};
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << boxTexts(boxes);
	ASSERT_EQ(game->getNumPlayers(), 3);
	// Tidewater League was player 2 in the full game and is player 1 here, so any index remembered
	// by slot would now point at another party.
	EXPECT_EQ(game->getPlayer(1)->getPresident().getPartyName(), "Tidewater League");
	EXPECT_EQ(game->getPlayer(1)->computer, 0);
	// Index 2 is the party of slot 3. The relation must follow the parties through the
	// renumbering; a lookup by the old index would ask for the wrong pair.
	EXPECT_EQ(game->getPlayer(1)->getRelations(2), 70);
	// The converter is dropped and the game is still built. The one box checked below names the
	// table, so the loss is told and not silent.
	EXPECT_EQ(game->getConverter(), nullptr);
	// Asserted, because the next line takes box 0. A count of exactly one also shows that leaving
	// a party out is no fault for the other files.
	ASSERT_EQ(boxes.count(), 1u) << boxTexts(boxes);
	EXPECT_NE(boxes.boxes()[0].text.find("primary_secondary_conversion.kvx"), std::string::npos);
	// A game with closed-up player numbers must also get through the start, not only through the
	// build.
	game->startCampaign();
	EXPECT_EQ(game->getCurrentPlayerIndex(), -1);
}

// The trends file may list its parties in any order: each party takes its own figures, so the
// same scenario with two parties' columns swapped builds the same country, draw for draw.
TEST(NewGame, TrendPartiesInAnotherOrderKeepTheirOwnFigures) {
	ScenarioCopy copy;
	ErrorBoxCapture boxes;
	// The same seed is set before each of the two builds, so both take the same random draws and
	// any difference between the countries comes from the swapped columns. Another draw between
	// seeding and building would break the comparison.
	seedRandom(7);
	std::unique_ptr<Game> asWritten = NewGameInitializer::buildGame(fixtureChoices());
	ASSERT_TRUE(asWritten) << boxTexts(boxes);

	// The lines are cleaned first, so that the positions used below count only lines with content
	// and do not depend on comments or blanks in the fixture.
	LineList trends = loadTextFile(copy.path("electorate_trends.kvx"));
	cleanUpLines(trends);
	// A region's block has an offset and a percentage for each party, then the undecided and the
	// non-party percentages and a closing "@": 2 * 4 + 3 = 11 lines.
	const int parties = 4, blockLines = 2 * parties + 3;
	// The names at 1 and 2 are swapped here, and each region's figures must be swapped to match in
	// the loop below. Swapping only one of the two would give the parties each other's figures.
	std::swap(trends[1], trends[2]);
	// The blocks start after 4 + 3 = 7 header lines and lie 11 apart, so the three regions are at
	// 7, 18 and 29. The condition needs a whole block to be left, which keeps block + 3 inside the
	// list and leaves a shorter tail alone.
	for (size_t block = parties + 3; block + blockLines <= trends.size(); block += blockLines) {
		// Each party takes two lines, so the first party's pair at +0 and +1 changes places with
		// the second's at +2 and +3: offset with offset, then percentage with percentage.
		std::swap(trends[block], trends[block + 2]);
		std::swap(trends[block + 1], trends[block + 3]);
	}
	// The file is written back from the cleaned lines, so its comments are gone; only the content
	// matters to this test.
	std::string text;
	for (const std::string& line : trends) text += line + "\n";
	copy.write("electorate_trends.kvx", text);
	// Seeded again because the first build has used up draws from the sequence.
	seedRandom(7);
	std::unique_ptr<Game> swapped = NewGameInitializer::buildGame(fixtureChoices());
	ASSERT_TRUE(swapped) << boxTexts(boxes);
	// One capture spans both builds, so this covers the file as written and the swapped one.
	EXPECT_EQ(boxes.count(), 0u) << boxTexts(boxes);
	// The whole country is compared, not a few samples. The party numbers come from the choices
	// and not from the trends file, so equal countries mean that each party found its own column
	// by name.
	EXPECT_TRUE(swapped->getCountry() == asWritten->getCountry());
	EXPECT_EQ(swapped->getCountry().getNationalPercentage(0), asWritten->getCountry().getNationalPercentage(0));
}

// Takes away the optional files and the optional tail of the scenario file, then checks the values
// that stand in. No box may be needed for that here beyond what a failing build would print; the
// assertions are about the defaults themselves.
TEST(NewGame, ScenarioWithOnlyTheRequiredFilesTakesTheDefaults) {
	ScenarioCopy copy;
	for (const char* optional :
	     {"regional_centers.kvx", "previous_election_data.kvx", "issue_position_fundraising.kvx", "country.kvx",
	      "media_linked_regions.kvx", "preference_weights.kvx", "events.kvx", "ad_types.kvx", "endorsers.kvx",
	      "primary_secondary_conversion.kvx", "parties/party_relations.txt"})
		copy.remove(optional);
	std::string scenario = copy.read("scenario.kvx");
	// Cuts the file in front of the first optional keyword, so that keyword and everything after
	// it are gone. What stays is the required part, which has to be enough for a build.
	copy.write("scenario.kvx", scenario.substr(0, scenario.find("@fundraising_coefficient")));
	NewGameChoices choices = fixtureChoices();
	choices.regionalism = 0;

	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << boxTexts(boxes);
	// The defaults checked from here on mostly differ from the fixture's own figures: turnout 55
	// against 61, poll weekday 1 against 3, most ads 4 against 5, base CP 5 against 6. A value
	// still read from the cut part would therefore be noticed.
	EXPECT_EQ(game->getFundraisingCoefficient(), 10000);
	EXPECT_EQ(game->getVoterTurnout(), 55);
	EXPECT_EQ(game->isPreferentialVoting(), 0);
	EXPECT_EQ(game->getPollWeekday(), 1);
	// The fixture bans advertising for 2 days; without the keyword the value is -1, which is a
	// valid setting, as the range the builder accepts is -2..36600.
	EXPECT_EQ(game->getAdBanDays(), -1);
	EXPECT_EQ(game->getDebateMinimumPercent(), 5);
	EXPECT_EQ(game->getPacAdvertising(), 1);
	EXPECT_EQ(game->getMaxAdsPerPlayer(), 4);
	for (int party = 0; party < game->getNumPlayers(); ++party)
		EXPECT_EQ(game->getPlayer(party)->getHQ().baseCP, 5) << party;
	EXPECT_EQ(game->getCurrencySymbol(), "$");
	EXPECT_EQ(game->getLeaderTitle(), "Prime Minister");
	EXPECT_EQ(game->getInstitutionName(), "Parliament");
	EXPECT_EQ(game->getAppointerTitle(), "Governor-General");
	EXPECT_EQ(game->getRepresentativeTitle(), "MP");
	EXPECT_EQ(game->areCoalitionOffersAllowed(), 0);
	EXPECT_EQ(game->getCountry().getName(), "United States");
	// These are the built-in weights. The fault table expects the same six when the weights file
	// is there but malformed, so a change to them has to be made in both places.
	EXPECT_EQ(game->getPreferenceWeights(), (LineList{"300", "40", "5", "10", "25", "5"}));
	EXPECT_TRUE(game->getMediaGroups().empty());
	EXPECT_TRUE(game->getPreviousElection().empty());
	EXPECT_FALSE(game->hasEvents());
	EXPECT_FALSE(game->hasFundraisingTable());
	EXPECT_EQ(game->getConverter(), nullptr);
	// With no relations file each pair asked for starts from 50, the middle of the road, where the
	// fixture's file gives these two parties 30.
	EXPECT_EQ(game->getPlayer(0)->getRelations(1), 50);
	EXPECT_FALSE(game->getCountry().hasRegionalCenters());
}

// Every fault of a scenario that the day driver could not live with ends the building with one
// message naming the file (and the line where there is one); smaller faults are reported and
// mended, and the game is built.
namespace {

// How often text holds part.
size_t occurrences(const std::string& text, const std::string& part) {
	// Counts matches that do not overlap, since the search goes on behind each one: "aa" is found
	// twice in "aaaa". The part must not be empty, because an empty one is found again at the same
	// place and the loop would not end.
	size_t count = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
		++count;
	return count;
}

// Builds a game from the fixture with each fault put into it, or into the player's copy of the file
// that holds it, and checks what the builder reports. A fault in a player's copy is told of as a
// fault of that copy: every message that names the file by its path names the player's copy.
void buildEachFaultyScenario(ScenarioCopy::Edits edits) {
	using Mutation = std::function<void(ScenarioCopy&, NewGameChoices&)>;
	using Check = std::function<void(Game&)>;
	// Makes the commonest kind of mutation, one text of one file replaced by another. The search
	// text in the rows often carries neighbouring lines or line ends, so that a short value such
	// as "3" is met at the right place.
	auto edit = [](std::string file, std::string from, std::string to) -> Mutation {
		// Captured by value: the three strings are parameters of a call that is over long before
		// the row's mutation runs.
		return [=](ScenarioCopy& copy, NewGameChoices&) { copy.replace(file, from, to); };
	};
	// One fault and what must come of it. The loop below requires a single box that fits title,
	// file and message together, and a game exactly when built says so.
	struct Row {
		const char* fault;
		// Runs before the build and may change the files, the player's choices or both.
		Mutation mutate;
		// The file the message names and what it says.
		const char* file;
		// Looked for as a part of the box's text, so it need not be the whole sentence. An empty
		// message fits any text, as an empty file name does.
		const char* message;
		// False for a fault that ends the building with no game, true for one that is reported and
		// mended.
		bool built;
		// Looks at how the fault was mended. It is called only when a game was built, and a row
		// without one has nothing more to check.
		Check check = nullptr;
		// Compared in full, unlike file and message. Rows whose box is raised under another title,
		// such as those for endorsers, give their own.
		const char* title = "error making Game";
	};
	// The line numbers are those of the edited fixture file, with comments and blanks counted, so
	// a line added to a fixture file moves the numbers of the rows below it. Many values lie one
	// step past a limit, as 71 regions against 70 or 15 + 86 = 101 percent, to catch a limit that
	// is off by one. The row on region weights adds Varnholt's 100000 to 2147483647 and expects
	// the sum 2147583647, which an int could not hold.
	const Row rows[] = {
		{"more than 70 regions", edit("electorate_trends.kvx", "// regions\n3\n", "// regions\n71\n"),
		 "electorate_trends.kvx, line 8", "the number of regions 71 is outside 1..70", false},
		{"more than 110 ridings in a region",
		 [](ScenarioCopy& copy, NewGameChoices&) {
			 std::string text = copy.read("ridings/ridings_data.kvx");
			 size_t first = text.find("Varnholt Fenside\n");
			 // The marker "@end riding\n" is 12 bytes long, so end lies just behind it: the text
			 // taken is one whole riding, and the copies go in between two ridings.
			 size_t end = text.find("@end riding\n", first) + 12;
			 std::string riding = text.substr(first, end - first), many;
			 // Varnholt has 2 ridings already, and 110 more make the 112 of the message. The
			 // copies share one name, yet the number of ridings is the one fault reported.
			 for (int i = 0; i < 110; ++i) many += riding;
			 text.insert(end, many);
			 copy.write("ridings/ridings_data.kvx", text);
		 },
		 "ridings_data.kvx, line 4", "the region Varnholt has 112 ridings; at most 110 fit", false},
		{"fewer than 2 playing parties",
		 [](ScenarioCopy&, NewGameChoices& choices) { choices.slotTypes = {"human", "off", "off", "off"}; },
		 "scenario.kvx, line 19", "1 parties play; a game needs 2 to 16", false},
		{"more than 16 playing parties",
		 [](ScenarioCopy&, NewGameChoices& choices) {
			 // Four slots and thirteen more make 17, one above the limit. The three lists grow
			 // together, since a slot's type, party file and candidate file share an index. The
			 // files are taken in turn and so repeat, but the number of parties is what gets
			 // reported.
			 for (int i = 0; i < 13; ++i) {
				 choices.slotTypes.push_back("computer");
				 choices.partyFiles.push_back(choices.partyFiles[i % 4]);
				 choices.candidateFiles.push_back(choices.candidateFiles[i % 4]);
			 }
		 },
		 "scenario.kvx, line 19", "17 parties play; a game needs 2 to 16", false},
		// No line of the ridings file is the region's: the one naming it is named.
		{"a region without ridings", edit("ridings/ridings_data.kvx", "@Lessmoor", "@Elsewhere"),
		 "region_variables.kvx, line 39", "ridings_data.kvx has no line \"@Lessmoor\")", false},
		// Every riding of the ridings file stands in the parties' own polls, so each must belong to one
		// region of the scenario, whose own save would otherwise be refused.
		{"ridings of a region the scenario does not have",
		 [](ScenarioCopy& copy, NewGameChoices&) {
			 std::string text = copy.read("ridings/ridings_data.kvx");
			 const size_t first = text.find("@Corrandel\n");
			 // The marker "@end province\n" is 14 bytes long; with it the copy is a complete
			 // region that can be put in anywhere between regions.
			 const size_t end = text.find("@end province\n", first) + 14;
			 std::string region = text.substr(first, end - first);
			 // Replaces the 10 bytes of "@Corrandel" and leaves the line end behind them, so only
			 // the name of the copied region changes.
			 region.replace(0, 10, "@Elsewhere");
			 // Placed before the end marker of the file, so that the added region is still part of
			 // what is read.
			 text.insert(text.find("@end file"), region);
			 copy.write("ridings/ridings_data.kvx", text);
		 },
		 "ridings_data.kvx, line 150", "the region Elsewhere is not one of the scenario's 3 regions", false},
		{"a region's ridings given twice", edit("ridings/ridings_data.kvx", "@Corrandel", "@Lessmoor"),
		 "ridings_data.kvx, line 102", "the ridings of the region Lessmoor are given a second time", false},
		{"two regions of one name", edit("region_variables.kvx", "\nCorrandel\n", "\nLessmoor\n"),
		 "region_variables.kvx, line 70", "the name Lessmoor is given to a region before this one", false},
		{"a region without population",
		 [](ScenarioCopy& copy, NewGameChoices&) {
			 // The fault is about the region's sum, so the populations of both its ridings are set
			 // to 0. The line ends around each figure keep the search from matching inside a
			 // longer number.
			 copy.replace("ridings/ridings_data.kvx", "\n31000\n", "\n0\n");
			 copy.replace("ridings/ridings_data.kvx", "\n29000\n", "\n0\n");
		 },
		 "ridings_data.kvx, line 102", "the region Corrandel has no population", false},
		{"a money scale below 1", edit("scenario.kvx", "2\n@issue external events", "0\n@issue external events"),
		 "scenario.kvx, line 87", "the money scale 0 is below 1", false},
		{"a money scale too large for the amounts",
		 edit("scenario.kvx", "2\n@issue external events", "10001\n@issue external events"), "scenario.kvx, line 87",
		 "the money scale 10001 is above 10000", false},
		{"an election date not after the start", edit("scenario.kvx", "2031\n5\n29\n", "2031\n4\n30\n"),
		 "scenario.kvx, line 15", "the election date is not after the start date", false},
		{"an election on the start date", edit("scenario.kvx", "2031\n5\n29\n", "2031\n5\n1\n"),
		 "scenario.kvx, line 15", "the election date is not after the start date", false},
		{"an impossible date", edit("scenario.kvx", "2031\n5\n29\n", "2031\n2\n29\n"), "scenario.kvx, line 15",
		 "the election date is not a date of the calendar", false},
		{"17 issues", edit("scenario.kvx", "Public Debt\n@end\n", "@end\n"), "scenario.kvx, line 63",
		 "there are 17 issues, not 18", false},
		{"17 groups of external events",
		 edit("scenario.kvx", "Bond rating agency issues a warning\n@\n", ""), "scenario.kvx, line 88",
		 "there are 17 groups of external events, not one per issue (18)", false},
		{"a party missing from the trends", edit("electorate_trends.kvx", "Corrandel First", "Corrandel Last"),
		 "electorate_trends.kvx, line 2", "the party Corrandel First is not listed", false},
		{"a region's weight that is not a number", edit("region_variables.kvx", "\n100000\n", "\nmany\n"),
		 "region_variables.kvx, line 27", "a number of region 0 'many' is not a whole number", false},
		{"a missing required file",
		 [](ScenarioCopy& copy, NewGameChoices&) { copy.remove("regions_candidates_running.kvx"); },
		 "regions_candidates_running.kvx", "", false},
		{"a running mate beyond the list",
		 [](ScenarioCopy&, NewGameChoices& choices) { choices.runningMateChoices = {2, 0, 0, 0}; },
		 "lantern_halloran.txt, line 40", "running mate 3 was chosen but the list holds 2", false},
		// A region's trend block: per party an offset and the percentage of its voters who are
		// decided, then the undecided and the non-party percentages. No share of a riding is below 0.
		{"a trend percentage past 100",
		 edit("electorate_trends.kvx", "non-party percentages\n1\n60\n", "non-party percentages\n1\n600\n"),
		 "electorate_trends.kvx, line 15", "the trend percentage 600 is outside 0..100", false},
		{"a negative share of decided voters",
		 edit("electorate_trends.kvx", "non-party percentages\n1\n60\n", "non-party percentages\n1\n-5\n"),
		 "electorate_trends.kvx, line 15", "the trend percentage -5 is outside 0..100", false},
		{"a trend offset past 100",
		 edit("electorate_trends.kvx", "non-party percentages\n1\n60\n", "non-party percentages\n101\n60\n"),
		 "electorate_trends.kvx, line 14", "the trend offset 101 is outside -100..100", false},
		{"a negative undecided percentage", edit("electorate_trends.kvx", "40\n15\n5\n@", "40\n-1\n5\n@"),
		 "electorate_trends.kvx, line 22", "the trend percentage -1 is outside 0..100", false},
		{"a negative non-party percentage", edit("electorate_trends.kvx", "40\n15\n5\n@", "40\n15\n-5\n@"),
		 "electorate_trends.kvx, line 23", "the trend percentage -5 is outside 0..100", false},
		{"undecided and non-party voters past the whole region",
		 edit("electorate_trends.kvx", "40\n15\n5\n@", "40\n15\n86\n@"), "electorate_trends.kvx, line 23",
		 "the undecided and non-party percentages 15 and 86 add up to more than 100", false},
		{"a riding percentage outside -1..100", edit("ridings/ridings_data.kvx", "Lantern Party\n40\n", "Lantern Party\n400\n"),
		 "ridings_data.kvx, line 8", "the percentage 400 of Lantern Party in Varnholt Old Town is outside -1..100", false},
		{"a converter table in another order",
		 edit("primary_secondary_conversion.kvx", "@parties\nLantern Party\nPloughshare Alliance\n",
		      "@parties\nPloughshare Alliance\nLantern Party\n"),
		 "primary_secondary_conversion.kvx", "are not the parties of this game in their order", true,
		 [](Game& game) { EXPECT_EQ(game.getConverter(), nullptr); }},
		{"a candidate's home region out of range",
		 edit("parties/candidates/lantern_halloran.txt", "Varnholt\n0\n", "Varnholt\n7\n"), "lantern_halloran.txt, line 11",
		 "the home region 7 is not a region of the scenario; region 0 is used", true,
		 [](Game& game) { EXPECT_EQ(game.getPlayer(0)->getPresident().getHomeRegion(), 0); }},
		{"a running mate's home region out of range",
		 edit("parties/candidates/running_mates/rm_tidewater_wake.txt", "Wake\nVarnholt\n0\n", "Wake\nVarnholt\n-1\n"),
		 "rm_tidewater_wake.txt, line 4",
		 "the home region -1 is not a region of the scenario", true,
		 [](Game& game) { EXPECT_EQ(game.getPlayer(2)->getVeep().homeRegion, 0); }},
		{"a platform position outside 1..5",
		 edit("parties/candidates/lantern_halloran.txt", "// platform\n3\n", "// platform\n9\n"),
		 "lantern_halloran.txt, line 22", "the platform position 9 is outside 1..5", true,
		 [](Game& game) { EXPECT_EQ(game.getPlayer(0)->getPresident().getPlatformPosition(0), 5); }},
		{"how established outside 1..5", edit("parties/lantern.txt", "1 to 5\n5\n", "1 to 5\n9\n"), "lantern.txt, line 6",
		 "how established the party is, 9, is outside 1..5", true,
		 [](Game& game) { EXPECT_EQ(game.getPlayer(0)->howEstablished, 5); }},
		{"an unknown party colour", edit("parties/tidewater.txt", "orange", "teal"), "", "Party colour teal not supported",
		 true,
		 [](Game& game) {
			 // The unknown name is not kept, so nothing later can look up a colour that is not in
			 // the table.
			 EXPECT_EQ(game.getPlayer(2)->colourName, "");
			 EXPECT_EQ(game.getPlayer(2)->mainColour, 255u) << "the first colour of the table stands in";
		 },
		 "Error in party file"},
		{"a default candidate of 22 lines",
		 edit("parties/lantern.txt", "4\n3\n2\n3\n4\n@end", "4\n3\n2\n3\n@end"), "lantern.txt",
		 "the default candidate has 22 lines, not 23", true},
		{"a default candidate of 24 lines",
		 edit("parties/lantern.txt", "4\n3\n2\n3\n4\n@end", "4\n3\n2\n3\n4\n5\n@end"), "lantern.txt",
		 "the default candidate has 24 lines, not 23", true},
		// The game's own words, which name the table by its name alone, wherever it was read.
		{"a fundraising table of 91 lines",
		 [](ScenarioCopy& copy, NewGameChoices&) {
			 // One value added to the fixture's 90 lines. The leading line end gives it a line of
			 // its own even if the file does not end with one; should that leave a blank line, it
			 // does not count.
			 copy.write("issue_position_fundraising.kvx", copy.read("issue_position_fundraising.kvx") + "\n50\n");
		 },
		 "", "Problem with issue_position_fundraising.kvx", true,
		 [](Game& game) { EXPECT_FALSE(game.hasFundraisingTable()); }},
		{"a regional centre outside 1..5", edit("regional_centers.kvx", "// Varnholt\n3\n", "// Varnholt\n9\n"),
		 "regional_centers.kvx, line 3", "a regional issue centre is outside 1..5; it is held within the scale", true,
		 [](Game& game) { EXPECT_EQ(game.getCountry().getRegionalIssueCenter(0, 0), 5); }},
		{"a fundraising value that is not a number", edit("issue_position_fundraising.kvx", "// Taxation\n60\n", "// Taxation\nsixty\n"),
		 "issue_position_fundraising.kvx, line 3", "'sixty' is not a whole number", true,
		 [](Game& game) { EXPECT_FALSE(game.hasFundraisingTable()); }},
		{"an initial issue profile that is not a number",
		 edit("scenario.kvx", "@initial issue profiles\n3\n", "@initial issue profiles\nhigh\n"), "scenario.kvx, line 240",
		 "an initial issue profile 'high' is not a whole number", false},
		{"preference weights that are not six numbers",
		 [](ScenarioCopy& copy, NewGameChoices&) { copy.write("preference_weights.kvx", "250\nforty\n"); },
		 "preference_weights.kvx, line 2", "'forty' is not a whole number; the built-in weights are used", true,
		 [](Game& game) { EXPECT_EQ(game.getPreferenceWeights(), (LineList{"300", "40", "5", "10", "25", "5"})); }},
		{"short regional centres",
		 [](ScenarioCopy& copy, NewGameChoices&) {
			 std::string text = copy.read("regional_centers.kvx");
			 // The last value is a single digit, so one place before it is the line end that
			 // separates it from its neighbour. Erasing from there takes off exactly the last of
			 // the 3 * 18 = 54 centres, that of region 2 and issue 17, and leaves 53.
			 text.erase(text.find_last_not_of("\n") - 1);
			 copy.write("regional_centers.kvx", text + "\n");
		 },
		 "regional_centers.kvx", "there are 53 regional issue centres, not 54; the missing ones are 3", true,
		 [](Game& game) { EXPECT_EQ(game.getCountry().getRegionalIssueCenter(2, 17), 3); }},
		{"an empty group of headlines",
		 edit("scenario.kvx", "@\nHospital waiting lists grow again\n@\n", "@\n@\n"), "scenario.kvx, line 88",
		 "the external events of Health are empty; the issue's name is their headline", true,
		 [](Game& game) { EXPECT_EQ(game.getIssueExternalEvents()[1], LineList{"Health"}); }},
		{"a media group without its end", edit("media_linked_regions.kvx", "@end group", ""),
		 "media_linked_regions.kvx, line 2", "a group is not closed by \"@end group\"; that part is left out", true,
		 [](Game& game) { EXPECT_EQ(game.getMediaGroupName("Lessmoor"), "Lessmoor"); }},
		{"a malformed endorser", edit("endorsers.kvx", "@pp_effect\n10\n", "@pp_effect\nten\n"), "endorsers.kvx",
		 "is left out: 'ten' is not a valid integer value (line 9)", true,
		 [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getNumEndorsers(), 2); }, "error in Game::createEndorsers"},
		// What a save refuses is not built: an endorser's PP effect and regional figures hold to a million
		// either way.
		{"an endorser's PP effect past a million", edit("endorsers.kvx", "@pp_effect\n10\n", "@pp_effect\n1000001\n"),
		 "endorsers.kvx", "is left out: the endorser's PP effect 1000001 is outside -1000000..1000000 (line 9)", true,
		 [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getNumEndorsers(), 2); }, "error in Game::createEndorsers"},
		{"an endorser's foot soldiers past a million",
		 edit("endorsers.kvx", "@regional_footsoldiers_affect\n2\n", "@regional_footsoldiers_affect\n-1000001\n"),
		 "endorsers.kvx", "is left out: the endorser's regional figure -1000001 is outside -1000000..1000000 (line 30)",
		 true, [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getNumEndorsers(), 2); },
		 "error in Game::createEndorsers"},
		{"an endorser's date that is none", edit("endorsers.kvx", "2031\n5\n22\n", "2031\n13\n22\n"), "endorsers.kvx",
		 "is left out: 2031-13-22 is no date (line 48)", true,
		 [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getNumEndorsers(), 2); }, "error in Game::createEndorsers"},
		// A name the endorser's effects cannot be given to is told at its line, and the endorser kept
		// without that effect.
		{"an endorser's issue that is a leader's attribute",
		 edit("endorsers.kvx", "@issue_name\nFisheries\n", "@issue_name\nIntegrity\n"), "endorsers.kvx",
		 "endorsers.kvx keeps the rest: \"Integrity\" is no issue, so the endorser has none (line 33)", true,
		 [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getIssue(0), -1); }, "error in Game::createEndorsers"},
		{"an endorser's issue position right of the scale",
		 edit("endorsers.kvx", "@issue_position\n3\n", "@issue_position\n6\n"), "endorsers.kvx",
		 "is left out: the endorser's issue position 6 is outside 1..5 (line 35)", true,
		 [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getNumEndorsers(), 2); }, "error in Game::createEndorsers"},
		{"an endorser's issue that is no topic", edit("endorsers.kvx", "@issue_name\nFisheries\n", "@issue_name\n7\n"),
		 "endorsers.kvx", "endorsers.kvx keeps the rest: \"7\" is no issue, so the endorser has none (line 33)",
		 true, [](Game& game) { EXPECT_EQ(game.getEndorsersBox().getIssue(0), -1); }, "error in Game::createEndorsers"},
		// Region 0 is not Corrandel: a name of no region once gave its effect to region 0.
		{"an endorser's region that is none", edit("endorsers.kvx", "@region_name\nCorrandel\n", "@region_name\n7\n"),
		 "endorsers.kvx",
		 "endorsers.kvx keeps the rest: a region is passed over: \"7\" is none of the country's regions "
		 "(line 26)",
		 true,
		 [](Game& game) {
			 const EndorsersBox& box = game.getEndorsersBox();
			 // The endorser itself must survive: three are still there. A failing ASSERT in here
			 // leaves only this lambda, and the loop over the rows goes on.
			 ASSERT_EQ(box.getNumEndorsers(), 3);
			 // Goes through all regions and not only region 0, so the effect is shown to have gone
			 // nowhere at all.
			 for (int region = 0; region < game.getCountry().getNumRegions(); ++region) {
				 EXPECT_EQ(box.getRegionalMomentum(0, region), 0) << region;
				 // With no region named, an endorser's foot soldiers stand at 1 everywhere; the 2
				 // written in the file must not turn up in any region.
				 EXPECT_EQ(box.getRegionalFootSoldiers(0, region), 1) << region;
			 }
		 },
		 "error in Game::createEndorsers"},
		{"a malformed ad type", edit("ad_types.kvx", "@base_power\n2\n", "@base_power\nstrong\n"),
		 "ad_types.kvx, line 28",
		 "the ad type Television: 'strong' after \"@base_power\" is not a number; it is left out", true,
		 [](Game& game) {
			 // The fixture has two types, Television at 0 and Newspaper at 1. When the first is
			 // left out the other moves down to index 0, which is why the next line asks for
			 // Newspaper there.
			 ASSERT_EQ(game.getAdTypes().getNumAdTypes(), 1);
			 EXPECT_EQ(game.getAdTypes().getAdTypeName(0), "Newspaper");
		 }},
		// An ad made from a type keeps its figures, and its save holds them to what the day's sums
		// survive: a type that gives one past that is left out, at either end, as the save would
		// refuse the ad.
		{"an ad type's base power past what an ad's save holds",
		 edit("ad_types.kvx", "@base_power\n2\n", "@base_power\n1000001\n"), "ad_types.kvx, line 28",
		 "the ad type Television: '1000001' after \"@base_power\" is outside -1000000..1000000; it is left out",
		 true, [](Game& game) { EXPECT_EQ(game.getAdTypes().getNumAdTypes(), 1); }},
		{"an ad type's backfire chance at the top of an int",
		 edit("ad_types.kvx", "@attack_backfire_chance\n20\n", "@attack_backfire_chance\n2147483647\n"),
		 "ad_types.kvx, line 30",
		 "the ad type Television: '2147483647' after \"@attack_backfire_chance\" is outside -1000000..1000000; it "
		 "is left out",
		 true, [](Game& game) { EXPECT_EQ(game.getAdTypes().getAdTypeName(0), "Newspaper"); }},
		{"an ad type's most turns below what an ad's save holds",
		 edit("ad_types.kvx", "@max_turns_can_run\n-1\n", "@max_turns_can_run\n-1000001\n"),
		 "ad_types.kvx, line 80",
		 "the ad type Newspaper: '-1000001' after \"@max_turns_can_run\" is outside -1000000..1000000; it is left "
		 "out",
		 true, [](Game& game) { EXPECT_EQ(game.getAdTypes().getAdTypeName(0), "Television"); }},
		{"an ad type's free first-day ads at the bottom of an int",
		 edit("ad_types.kvx", "@num_immediately_available_first_turn\n0\n",
		      "@num_immediately_available_first_turn\n-2147483648\n"),
		 "ad_types.kvx, line 82",
		 "the ad type Newspaper: '-2147483648' after \"@num_immediately_available_first_turn\" is outside "
		 "-1000000..1000000; it is left out",
		 true, [](Game& game) { EXPECT_EQ(game.getAdTypes().getNumAdTypes(), 1); }},
		// A party's interview copies its interviewer's figures, which the day multiplies and counts
		// down and a save holds.
		{"an interviewer's difficulty at the top of an int",
		 edit("scenario.kvx", "Harbourlight Tonight\n2\n2\n", "Harbourlight Tonight\n2\n2147483647\n"),
		 "scenario.kvx, line 43", "the interviewer's difficulty 2147483647 is outside -1000000..1000000", false},
		{"an interviewer's profile below what a save holds",
		 edit("scenario.kvx", "Harbourlight Tonight\n2\n2\n", "Harbourlight Tonight\n-1000001\n2\n"),
		 "scenario.kvx, line 42", "the interviewer's profile -1000001 is outside -1000000..1000000", false},
		// Named at the day, the line that makes it no date.
		{"a malformed event", edit("events.kvx", "2031\n5\n15\n", "2031\n5\n35\n"), "events.kvx, line 22",
		 "the event Harbour Fire: \"@last_date_can_occur\" is not a date of the calendar; it is left out", true,
		 [](Game& game) {
			 // Asserted before the pointer is followed in the next line.
			 ASSERT_TRUE(game.getEvents());
			 const LineList& events = *game.getEvents();
			 // The fixture holds two events, and whole lines are counted, so 1 means that exactly
			 // one opening marker is left.
			 EXPECT_EQ(std::count(events.begin(), events.end(), "@event"), 1);
			 EXPECT_EQ(std::count(events.begin(), events.end(), "Fire Inquiry"), 1);
			 EXPECT_EQ(std::count(events.begin(), events.end(), "Harbour Fire"), 1) << "only as the other's dependency";
		 }},
		// The day looks an outcome's issue names up among the topics, where a name of none took the
		// first topic's place.
		{"an event's issue that is no topic",
		 edit("events.kvx", "@issue_affected_name\nPolicing\n", "@issue_affected_name\nPolice\n"), "events.kvx, line 36",
		 "the event Harbour Fire: 'Police' after \"@issue_affected_name\" is no topic of the scenario; it is left out", true,
		 [](Game& game) {
			 const LineList& events = *game.getEvents();
			 EXPECT_EQ(std::count(events.begin(), events.end(), "@event"), 1);
			 // The unknown name must be gone with its event. If only the event's first lines were
			 // dropped, "Police" would still be found here.
			 EXPECT_EQ(std::count(events.begin(), events.end(), "Police"), 0);
		 }},
		{"an event without its end", edit("events.kvx", "1\n2\n@end event", "1\n2\n"), "events.kvx, line 81",
		 "the event Fire Inquiry: an event is not closed by \"@end event\"; it is left out", true,
		 [](Game& game) {
			 const LineList& events = *game.getEvents();
			 EXPECT_EQ(std::count(events.begin(), events.end(), "@event"), 1);
			 // The list has to end on the closing marker of the event that was kept, which shows
			 // that the open event was cut off whole, from its first line on.
			 EXPECT_EQ(events.back(), "@end event");
		 }},
		{"a voter turnout past 100", edit("scenario.kvx", "@voter_turnout\n61\n", "@voter_turnout\n2147483647\n"),
		 "scenario.kvx, line 263", "the voter turnout 2147483647 is outside 0..100", false},
		{"a voter turnout below 0", edit("scenario.kvx", "@voter_turnout\n61\n", "@voter_turnout\n-1\n"),
		 "scenario.kvx, line 263", "the voter turnout -1 is outside 0..100", false},
		// Every figure the day's arithmetic works with has the range the save loader holds it to.
		{"a base CP past what a day can count out", edit("scenario.kvx", "@base_cp\n6\n", "@base_cp\n2147483647\n"),
		 "scenario.kvx, line 277", "the base CP 2147483647 is outside 0..1000", false},
		{"an ad ban at the lowest int",
		 edit("scenario.kvx", "@ban_advertising_x_days_before_election\n2\n",
		      "@ban_advertising_x_days_before_election\n-2147483648\n"),
		 "scenario.kvx, line 269", "the days of the ad ban -2147483648 is outside -2..36600", false},
		{"a fundraising coefficient past an int's reach",
		 edit("scenario.kvx", "@fundraising_coefficient\n9000\n", "@fundraising_coefficient\n2147483647\n"),
		 "scenario.kvx, line 261", "the fundraising coefficient 2147483647 is outside 0..100000", false},
		{"ads per party past an int's reach",
		 edit("scenario.kvx", "@max_ads_per_player\n5\n", "@max_ads_per_player\n2147483647\n"),
		 "scenario.kvx, line 275", "the most ads a party may run 2147483647 is outside 0..1000", false},
		// The economy runs 1 "Very Weak" .. 5 "Very Strong", the weekdays 1 Sunday .. 7 Saturday.
		{"an economy past Very Strong", edit("scenario.kvx", "@initial economy\n3\n", "@initial economy\n6\n"),
		 "scenario.kvx, line 85", "the economy level 6 is outside 1..5", false},
		{"an economy below Very Weak", edit("scenario.kvx", "@initial economy\n3\n", "@initial economy\n0\n"),
		 "scenario.kvx, line 85", "the economy level 0 is outside 1..5", false},
		{"a poll weekday past Saturday",
		 edit("scenario.kvx", "@day_of_week_poll_results\n3\n", "@day_of_week_poll_results\n8\n"),
		 "scenario.kvx, line 267", "the poll weekday 8 is outside 1..7", false},
		{"a poll weekday before Sunday",
		 edit("scenario.kvx", "@day_of_week_poll_results\n3\n", "@day_of_week_poll_results\n0\n"),
		 "scenario.kvx, line 267", "the poll weekday 0 is outside 1..7", false},
		{"a candidate's stamina past an int's reach",
		 edit("parties/candidates/lantern_halloran.txt", "// charisma, stamina, debating\n3\n3\n",
		      "// charisma, stamina, debating\n3\n2147483647\n"),
		 "lantern_halloran.txt, line 19", "the stamina 2147483647 is outside -100..100", false},
		{"two parties of one name", edit("parties/tidewater.txt", "Tidewater League\n", "lantern party\n"),
		 "tidewater.txt, line 1",
		 "scenarios/quellmark/parties/lantern.txt; each playing party needs a name of its own",
		 false},
		{"a region without its block of running parties",
		 edit("regions_candidates_running.kvx",
		      "// Corrandel\nLantern Party\n1\nPloughshare Alliance\n1\nTidewater League\n1\nCorrandel First\n1\n@\n", ""),
		 "regions_candidates_running.kvx, line 21", "there is no block for the region Corrandel", false},
		{"running parties cut short in a block",
		 edit("regions_candidates_running.kvx", "Tidewater League\n1\nCorrandel First\n1\n@\n", "Tidewater League\n1\n"),
		 "regions_candidates_running.kvx, line 28", "the block of the region Corrandel is not closed by \"@\"", false},
		{"a running party without its flag",
		 edit("regions_candidates_running.kvx", "Corrandel First\n0\n@\n", "Corrandel First\n@\n"),
		 "regions_candidates_running.kvx, line 10",
		 "the party Corrandel First has no flag in the block of the region Varnholt", false},
		{"an absolute party file",
		 [](ScenarioCopy&, NewGameChoices& choices) { choices.partyFiles[1] = "/etc/passwd"; }, "scenario.kvx",
		 "the file name '/etc/passwd' is not inside the folder scenarios/quellmark/", false},
		// A string moved in, not the literal assigned: GCC 12's Release build warns falsely (-Wrestrict)
		// of the copy that assigning a one-character literal inlines.
		{"a party file name that names its folder",
		 [](ScenarioCopy&, NewGameChoices& choices) { choices.partyFiles[1] = std::string("."); }, "scenario.kvx",
		 "the file name '.' names no file", false},
		{"a portrait that names the candidates' folder",
		 edit("parties/candidates/lantern_halloran.txt", "lantern_halloran_large.bmp", "portraits/"),
		 "lantern_halloran.txt, line 4", "the file name 'portraits/' names no file", false},
		{"a portrait that climbs out of the scenario",
		 edit("parties/candidates/lantern_halloran.txt", "lantern_halloran_large.bmp", "../../../../etc/passwd"),
		 "lantern_halloran.txt, line 4", "the file name '../../../../etc/passwd' leads out of the folder", false},
		{"a running mate that climbs out of the scenario",
		 edit("parties/candidates/lantern_halloran.txt", "rm_lantern_amory.txt", "..\\..\\..\\..\\rm_lantern_amory.txt"),
		 "lantern_halloran.txt, line 42", "leads out of the folder scenarios/quellmark/", false},
		{"a region flag on a drive", edit("region_variables.kvx", "flags/varnholt.bmp", "C:\\flags\\varnholt.bmp"),
		 "region_variables.kvx, line 9", "is not inside the folder scenarios/quellmark/", false},
		{"region weights past an int", edit("region_variables.kvx", "2\n90000\n", "2\n2147483647\n"),
		 "region_variables.kvx, line 58",
		 "the weights of the regions up to Lessmoor add up to 2147583647, more than 2147483647", false},
		{"a negative region weight", edit("region_variables.kvx", "2\n90000\n", "2\n-90000\n"),
		 "region_variables.kvx, line 58", "the weight -90000 of Lessmoor is below 0", false},
		// A strength is counted into the day's chances; a million either way keeps them within an int.
		{"a candidate strength past a million", edit("ridings/ridings_data.kvx", "Ada Merriwell\n3\n", "Ada Merriwell\n1000001\n"),
		 "ridings_data.kvx, line 10",
		 "the candidate strength 1000001 is outside -1000000..1000000 (Lantern Party in Varnholt Old Town)", false},
		{"a candidate strength below minus a million",
		 edit("ridings/ridings_data.kvx", "Tobin Greaves\n2\n", "Tobin Greaves\n-1000001\n"), "ridings_data.kvx, line 15",
		 "the candidate strength -1000001 is outside -1000000..1000000 (Ploughshare Alliance in Varnholt Old Town)", false},
		{"a riding population below 0", edit("ridings/ridings_data.kvx", "Varnholt Old Town\n52000\n", "Varnholt Old Town\n-1\n"),
		 "ridings_data.kvx, line 6", "the population of Varnholt Old Town is below 0", false},
		// The game saves the scenario's texts whole, each on a line of the save.
		{"a riding name longer than a line of a save carries",
		 edit("ridings/ridings_data.kvx", "Varnholt Old Town\n", std::string(65535, 'V') + "\n"), "ridings_data.kvx, line 5",
		 "a line of 65535 bytes is longer than the 65534 a line of a saved game can carry", false},
		{"a party name with blanks around it longer than a save line carries",
		 edit("parties/lantern.txt", "Lantern Party\n", "  " + std::string(65535, 'L') + "  \n"), "lantern.txt, line 1",
		 "a line of 65535 bytes is longer than the 65534 a line of a saved game can carry", false},
		{"a region without its regional bonus",
		 edit("parties/candidates/corrandel_tregear.txt", "Corrandel\n6\n@end regional_bonuses", "Corrandel\n@end regional_bonuses"),
		 "corrandel_tregear.txt, line 63", "the region Corrandel has no regional bonus after it", false},
		{"a regional bonus that is not a number",
		 edit("parties/candidates/corrandel_tregear.txt", "Corrandel\n6\n@end regional_bonuses", "Corrandel\nsix\n@end regional_bonuses"),
		 "corrandel_tregear.txt, line 64", "a regional bonus 'six' is not a whole number", false},
		{"a party missing from a riding",
		 edit("ridings/ridings_data.kvx", "Tidewater League\n30\nLise Farrant\n2\n0\n", ""),
		 "ridings_data.kvx, line 22",
		 "no party listed in a riding: Tidewater League has no entry in the riding Varnholt Old Town", true},
	};

	for (const Row& row : rows) {
		SCOPED_TRACE(row.fault);
		// Each row gets a fresh copy and fresh choices, so faults do not pile up and the order of
		// the rows does not matter. The argument decides whether the edits go into the scenario's
		// files or into the player's copies of them.
		ScenarioCopy copy(edits);
		NewGameChoices choices = fixtureChoices();
		row.mutate(copy, choices);
		ErrorBoxCapture boxes;
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
		// Only an EXPECT, so a wrong result still has its boxes examined and the later rows still
		// run. The uses of the game further down test it for null.
		EXPECT_EQ(game != nullptr, row.built) << boxTexts(boxes);
		// Each fault is reported once, however often the builder reads the line that holds it.
		int named = 0;
		// Counts the boxes that match in all three respects. An empty file or message is found at
		// position 0 and so never rules a box out.
		for (const auto& box : boxes.boxes())
			named += box.title == row.title && box.text.find(row.file) != std::string::npos &&
			         box.text.find(row.message) != std::string::npos;
		// Together with the next line this says that the expected box came once and that no other
		// box came with it.
		EXPECT_EQ(named, 1) << boxTexts(boxes);
		EXPECT_EQ(boxes.count(), 1u) << boxTexts(boxes);
		// A message that names a file at all names the player's copy that was read.
		if (*row.file && !copy.playersCopies().empty())
			for (const auto& box : boxes.boxes()) {
				bool namesACopy = false;
				// Naming one of the copies is enough, since a row may have edited several files.
				// Rows that change only the choices have no copies and do not get here.
				for (const std::string& file : copy.playersCopies())
					namesACopy = namesACopy || box.text.find(copy.playersPath(file)) != std::string::npos;
				EXPECT_TRUE(namesACopy) << "no player's copy is named: " << box.text;
			}
		// The scenario's path must turn up in a text only as part of the longer player's path, so
		// both are found equally often. A text naming the copy counts 1 and 1; one naming the
		// scenario's own file counts 1 and 0 and fails.
		for (const std::string& file : copy.playersCopies())
			for (const auto& box : boxes.boxes())
				EXPECT_EQ(occurrences(box.text, ScenarioCopy::path(file)),
				          occurrences(box.text, copy.playersPath(file)))
				    << file << " is named by the scenario's path: " << box.text;
		if (game && row.check) row.check(*game);
		// A game that was mended must also start. The boxes were counted before this, so what the
		// start may report is not part of the row's result.
		if (game) game->startCampaign();
	}
}

} // namespace

// The events and the ad types are read again while the game plays: a fault met then names the file
// the builder read, the player's copy where there is one, and the line of that file, its comment and
// blank lines counted.
void meetTableFaultsWhilePlaying(ScenarioCopy::Edits edits) {
	// The files are edited before the build, since the line numbers looked for below are those the
	// builder recorded while reading.
	ScenarioCopy copy(edits);
	// A comment above Harbour Fire's count puts it on line 15; one and a blank line above the
	// Newspaper type put its name line on 47. Newspaper gives no "@max_turns_can_run", and no type
	// after it does.
	copy.replace("events.kvx", "Harbour Fire\n", "Harbour Fire\n// burns for days\n");
	copy.replace("ad_types.kvx", "\n@ad_type\n@ad_type_name\nNewspaper\n", "\n// the cheap one\n\n@ad_type\n@ad_type_name\nNewspaper\n");
	const std::string newspaper = copy.read("ad_types.kvx");
	// The search begins at "Newspaper", because the type before it may have the same keyword and
	// the first one in the file could be the wrong one.
	const size_t cut = newspaper.find("@max_turns_can_run\n", newspaper.find("Newspaper"));
	ASSERT_NE(cut, std::string::npos);
	// The keyword and its line end are 19 bytes, so the search from cut + 19 finds the end of the
	// value's line. Both lines are dropped, and the text goes on with the line after the value.
	copy.write("ad_types.kvx", newspaper.substr(0, cut) + newspaper.substr(newspaper.find('\n', cut + 19) + 1));
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(fixtureChoices());
	ASSERT_TRUE(game) << boxTexts(boxes);
	// A type that lacks a value is built without a word; the complaint comes when the value is
	// asked for. The count must be zero here for the next counts to mean anything.
	ASSERT_EQ(boxes.count(), 0u) << boxTexts(boxes);
	const auto namesTheCopy = [&](const std::string& file, const std::string& text) {
		if (edits == ScenarioCopy::Edits::InPlayersCopy) {
			// rfind() with position 0 tries only the start of the text, so this asks whether the
			// text begins with the player's path. The comma belongs to the search because the line
			// number comes after it.
			EXPECT_EQ(text.rfind(copy.playersPath(file) + ", ", 0), 0u) << text;
		}
	};

	ASSERT_EQ(game->getAdTypes().getAdTypeName(1), "Newspaper");
	// The call has to give some number although none is in the file, and 7 is what stands in. The
	// box it raises is checked next.
	EXPECT_EQ(game->getAdTypes().getMaxTurnsCanRun(1), 7);
	ASSERT_EQ(boxes.count(), 1u) << boxTexts(boxes);
	// A value that is not there has no line of its own, so the message points at the line with the
	// type's name.
	EXPECT_NE(boxes.boxes()[0].text.find("ad_types.kvx, line 47: ad type \"Newspaper\" has no value for "
	                                     "\"@max_turns_can_run\""),
	          std::string::npos)
	    << boxes.boxes()[0].text;
	namesTheCopy("ad_types.kvx", boxes.boxes()[0].text);

	// Taken by reference, so the edit below changes the lines the running game works with. The
	// file on disk stays as it was, and a message must still name the right line of it.
	LineList& events = *game->getEvents();
	// Another event also names Harbour Fire as its dependency, but further down; the first match
	// is the event's own name. From there the next "@times_can_occur" is its own, and the line
	// after that keyword holds the count.
	const auto fire = std::find(events.begin(), events.end(), "Harbour Fire");
	ASSERT_NE(fire, events.end());
	*(std::find(fire, events.end(), "@times_can_occur") + 1) = "x";
	// Empties the capture, so that box 0 below comes from the event check and not from the ad
	// type.
	boxes.clear();
	// The date is set before the events are looked at, and 5 May lies inside the campaign and
	// before the event's last date, 15 May.
	game->setToday(encodeDate(2031, 5, 5));
	game->checkIfScriptedEvent();
	// At least one, as the bad count may be met more than once in a day; only the first box is
	// examined.
	ASSERT_GE(boxes.count(), 1u);
	EXPECT_NE(boxes.boxes()[0].text.find("events.kvx, line 15: 'x' is not a number"), std::string::npos)
	    << boxes.boxes()[0].text;
	namesTheCopy("events.kvx", boxes.boxes()[0].text);
}

// Both helpers contain ASSERTs, which leave only the helper they fail in, so the second still runs
// when the first has failed.
TEST(NewGame, ScenarioFaultsAreReportedOrRefused) {
	buildEachFaultyScenario(ScenarioCopy::Edits::InScenario);
	meetTableFaultsWhilePlaying(ScenarioCopy::Edits::InScenario);
}

// Runs the same faults once more with the edits in the player's copies, where the checks on file
// paths in both helpers come into force.
TEST(NewGame, FaultsInThePlayersCopyOfAScenarioFileNameThatCopy) {
	buildEachFaultyScenario(ScenarioCopy::Edits::InPlayersCopy);
	meetTableFaultsWhilePlaying(ScenarioCopy::Edits::InPlayersCopy);
}

// A scenario file is split and cleaned in place from its text; it keeps exactly the lines, and
// their numbers in the file, that reading the file line by line and cleaning each line keeps.
TEST(NewGame, AScenarioFileKeepsWhatTheLineByLineReadingKeeps) {
	TempDir dir;
	// Small files for the awkward places: both kinds of line end and several carriage returns in a
	// row, a byte order mark, single slashes, a comment behind a value, control characters, a last
	// line without its end, and files with no content. The last one gives its length of 14, since
	// a plain literal would stop at the zero byte.
	const std::string cases[] = {
	    "a\r\n\r\n  // comment\r\n\t60 \r\nlast",
	    "\xEF\xBB\xBF  x\n\n/\n //\n \x01//y\n5 // five\n\x01z\x02\r\r\n",
	    "only\r",
	    "\n\n\n",
	    "",
	    std::string("nul\0in\r\n  \x7f  \n", 14),
	};
	int n = 0;
	// Reads the file twice, once line by line as the model and once through ScenarioFile, and
	// compares the kept lines and their numbers. The label tells in a failure which file it was.
	auto compare = [](const std::string& path, const std::string& label) {
		LineList lines;
		std::vector<int> numbers;
		int lastLine = 0;
		forEachTextFileLine(path, [&](std::string&& line) {
			// Counted before the line is cleaned, so that dropped lines use up their number too.
			++lastLine;
			if (!cleanUpLine(line)) return;
			lines.push_back(std::move(line));
			numbers.push_back(lastLine);
		});
		const ScenarioFile file(path);
		EXPECT_EQ(file.lines(), lines) << label;
		// Goes one index past the last line, where fileLine() must give the number of lines in the
		// file. In the first case the blank and the comment line are dropped: "a", "60" and "last"
		// have the numbers 1, 4 and 5, and index 3 gives 5 again.
		for (int i = 0; i <= file.size(); ++i)
			EXPECT_EQ(file.fileLine(i), i < file.size() ? numbers[static_cast<size_t>(i)] : lastLine) << label << " line " << i;
	};
	for (const std::string& bytes : cases) {
		const std::string name = "case" + std::to_string(n++) + ".kvx";
		dir.write(name, bytes);
		compare(dir.file(name), name);
	}
	// A generated ridings file adds regular content of the kind the game reads, beside the odd
	// cases above and the random ones below.
	writeMaxScenario(dir.file("max"), ScenarioSize{3, 20, 16});
	compare(dir.file("max/ridings/ridings_data.kvx"), "the ridings file");
	// Line ends, blanks, controls and comment marks at every place of the eight bytes the reader
	// takes at a time, in lines from none to a few dozen bytes long.
	const std::string alphabet = std::string("ab /\r\n\t\x01\xe9", 9) + std::string(1, '\0');
	// A fixed start value makes the same forty files in every run, so a failure can be repeated.
	std::uint32_t state = 12345;
	for (int file = 0; file < 40; ++file) {
		std::string bytes;
		// Sizes run from 0 to 39 * 7 = 273 bytes. As 7 and 8 have no common factor, eight sizes in
		// a row leave every remainder by 8, so the files end at each place of an eight-byte step.
		const int size = file * 7;
		for (int i = 0; i < size; ++i) {
			// Unsigned arithmetic wraps at 32 bits by definition, which this generator relies on.
			// The pick below is taken from the top byte, because the low bits of such a sequence
			// repeat after a few steps.
			state = state * 1664525u + 1013904223u;
			// Mostly letters, so that lines run past a word.
			const std::uint32_t pick = (state >> 24) % 24;
			// Picks 0 to 9 take a character of the alphabet and 10 to 23 a letter from c to g: 5
			// gives a line feed, 13 gives 'c' + 3, an f.
			bytes += pick < alphabet.size() ? alphabet[pick] : static_cast<char>('c' + pick % 5);
		}
		const std::string name = "mixed" + std::to_string(file) + ".kvx";
		dir.write(name, bytes);
		compare(dir.file(name), name);
	}
}
