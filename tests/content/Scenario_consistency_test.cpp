/*
 * Checks scenario folders as data, both the small fixture in the source tree and folders that
 * writeMaxScenario generates in a temporary directory. Two kinds of test work together: some
 * expect an empty report from checkScenarioConsistency, and others damage a copy on purpose and
 * expect the report, or a FileError from readScenarioSlots, to point at the right place. The
 * damage is done to copies in a TempDir, so the fixture itself stays as it is for the other tests.
 * Line numbers in the reports count the lines of the file as written, while direct lookups by
 * index use the cleaned lines, in which comments and blanks no longer count.
 */
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tests/support/Temp_dir.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// File names are appended straight onto these two paths, so both must end in a slash. The second
// is built from the first and has to stay below it, as they are initialised in order.
const std::string kFixtureRoot = std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/";
const std::string kFixture = kFixtureRoot + "quellmark/";

// Counts lines equal to the wanted text as a whole; a line that merely contains it does not count.
int countLines(const LineList& lines, const std::string& wanted) {
	return static_cast<int>(std::count(lines.begin(), lines.end(), wanted));
}

// Indexes into the result are positions among the lines that cleanUpLines keeps, so they can't be
// used as the line numbers that reports give.
LineList cleanFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

} // namespace

TEST(ScenarioContent, FixtureIsConsistentAndListed) {
	EXPECT_EQ(checkScenarioConsistency(kFixture), "");
	LineList list = cleanFile(kFixtureRoot + "scenarios.txt");
	ASSERT_EQ(list.size(), 1u);
	EXPECT_EQ(list[0], "quellmark/");

	// The three lists run in parallel by slot: index 1 is the Ploughshare Alliance, its party file
	// and its candidate file. Reordering one list alone in the scenario breaks that pairing and
	// fails here.
	ScenarioSlots slots = readScenarioSlots(kFixture);
	EXPECT_EQ(slots.partyNames,
	          (LineList{"Lantern Party", "Ploughshare Alliance", "Tidewater League", "Corrandel First"}));
	EXPECT_EQ(slots.partyFiles,
	          (LineList{"lantern.txt", "ploughshare.txt", "tidewater.txt", "corrandel_first.txt"}));
	EXPECT_EQ(slots.candidateFiles, (LineList{"lantern_halloran.txt", "ploughshare_dunmore.txt",
	                                          "tidewater_sorrel.txt", "corrandel_tregear.txt"}));
}

// The party slots are read as the game's start window reads them: a count it refuses is refused
// naming its line.
TEST(ScenarioContent, SlotsRefuseACountAtItsLine) {
	// The counts sit just outside what is accepted, 1 below and 17 above the 16 parties of the
	// generated scenario, and then further out. 2147483647 still fits a 32-bit int, so it has to
	// be refused for its size and not as unreadable text.
	const struct {
		const char* count;
		const char* line;
	} rows[] = {{"1", "line 19"}, {"17", "line 19"}, {"0", "line 19"}, {"-1", "line 19"}, {"2147483647", "line 19"}};
	for (const auto& row : rows) {
		SCOPED_TRACE(row.count);
		TempDir dir;
		const std::string copy = dir.file("quellmark/");
		std::filesystem::copy(kFixture, copy, std::filesystem::copy_options::recursive);
		const std::string scenario = dir.read("quellmark/scenario.kvx");
		const std::string from = "// party slots: count, names, pictures, party files\n4\n";
		// Without a match, find gives npos and the replace below would throw out_of_range, hiding
		// the real cause: that the fixture's wording changed.
		ASSERT_NE(scenario.find(from), std::string::npos);
		std::string changed = scenario;
		changed.replace(changed.find(from), from.size(),
		                "// party slots: count, names, pictures, party files\n" + std::string(row.count) + "\n");
		dir.write("quellmark/scenario.kvx", changed);
		try {
			// Only a FileError is caught; another exception type leaves the try block and fails
			// the test.
			readScenarioSlots(copy);
			ADD_FAILURE() << "the count was taken";
		} catch (const FileError& e) {
			EXPECT_NE(std::string(e.what()).find(row.line), std::string::npos) << e.what();
		}
	}
}

// The fixture is there to exercise every optional file and keyword; an edit that drops one
// would quietly leave a reader untested.
TEST(ScenarioContent, FixtureUsesEveryOptionalFileAndKeyword) {
	for (const char* optional :
	     {"regional_centers.kvx", "previous_election_data.kvx", "issue_position_fundraising.kvx",
	      "country.kvx", "media_linked_regions.kvx", "preference_weights.kvx", "events.kvx", "ad_types.kvx",
	      "endorsers.kvx", "primary_secondary_conversion.kvx", "default_parties_on.kvx",
	      "parties/party_relations.txt"})
		EXPECT_TRUE(fileExists(kFixture + optional)) << optional;

	// Uses EXPECT, so one run lists all the absent keywords and not just the first. A result of 0
	// is a find, on the first line; only a negative one means absent.
	auto expectKeywords = [](const LineList& lines, std::initializer_list<const char*> keywords,
	                         const std::string& where) {
		for (const char* keyword : keywords)
			EXPECT_GE(findSectionStart(lines, keyword), 0) << keyword << " in " << where;
	};
	expectKeywords(cleanFile(kFixture + "scenario.kvx"),
	               {"@fundraising_coefficient", "@voter_turnout", "@preferences", "@day_of_week_poll_results",
	                "@ban_advertising_x_days_before_election", "@minimum_percent_qualify_for_debate",
	                "@pac_advertising", "@max_ads_per_player", "@base_cp", "@monetary_symbol",
	                "@name_of_elected_leader_position", "@name_of_institution_for_elected_members",
	                "@name_of_person_who_appoints_elected_leader_if_no_majority",
	                "@name_of_an_elected_representative",
	                "@use_regional_offsets_for_initial_constituency_percentages", "@ALLOW_COALITION_OFFERS",
	                "@background_graphics_folder", "@parties_can_turn_off"},
	               "scenario.kvx");
	// The four party files are joined before the search, so a keyword needs to appear in just one
	// of them. Moving a keyword from one party to another is fine; dropping its last use is not.
	LineList parties;
	for (const char* party : {"lantern.txt", "ploughshare.txt", "tidewater.txt", "corrandel_first.txt"}) {
		LineList lines = cleanFile(kFixture + "parties/" + party);
		parties.insert(parties.end(), lines.begin(), lines.end());
	}
	expectKeywords(parties,
	               {"@free_ad_credits", "@default_candidate", "@general_election_block_grant",
	                "@party_name_abbreviation", "@party_daily_fundraising_coefficient",
	                "@party_daily_fundraising_bonus", "@party_daily_fundraising_bonus_plus_minus",
	                "@party_goal", "@party_national", "@party_regional", "@end party_regional"},
	               "the party files");
	LineList candidates;
	for (const char* candidate : {"lantern_halloran.txt", "corrandel_tregear.txt"}) {
		LineList lines = cleanFile(kFixture + "parties/candidates/" + candidate);
		candidates.insert(candidates.end(), lines.begin(), lines.end());
	}
	expectKeywords(candidates, {"@french debate bonus", "@regional_bonuses", "@REGIONAL_BONUSES"},
	               "the candidate files");
}

TEST(ScenarioContent, GeneratedMaximumScenarioHasFullSizeAndIsConsistent) {
	TempDir dir;
	std::string folder = dir.file("scenarios/maximum/");
	writeMaxScenario(folder);
	EXPECT_EQ(checkScenarioConsistency(folder), "");

	LineList trends = cleanFile(folder + "electorate_trends.kvx");
	ASSERT_GT(trends.size(), 18u);
	EXPECT_EQ(trends[0], "16");
	EXPECT_EQ(trends[17], "70");
	LineList ridings = cleanFile(folder + "ridings/ridings_data.kvx");
	// Full size means 70 regions of 110 ridings, 7700 end lines in all. The two files below have
	// fixed blocks per region: 29 lines each gives 2030, and 18 each gives 1260.
	EXPECT_EQ(countLines(ridings, "@end riding"), 70 * 110);
	EXPECT_EQ(countLines(ridings, "@end province"), 70);
	EXPECT_EQ(cleanFile(folder + "region_variables.kvx").size(), 70u * 29);
	EXPECT_EQ(cleanFile(folder + "regional_centers.kvx").size(), 70u * 18);
	EXPECT_EQ(cleanFile(folder + "issue_position_fundraising.kvx").size(), 90u);
	for (const char* optional : {"previous_election_data.kvx", "country.kvx", "media_linked_regions.kvx",
	                             "preference_weights.kvx", "events.kvx", "ad_types.kvx", "endorsers.kvx",
	                             "primary_secondary_conversion.kvx", "parties/party_relations.txt"})
		EXPECT_TRUE(fileExists(folder + optional)) << optional;
	ScenarioSlots slots = readScenarioSlots(folder);
	EXPECT_EQ(slots.partyNames.size(), 16u);
}

TEST(ScenarioContent, GeneratorIsDeterministicAndHonoursSmallerSizes) {
	TempDir dir;
	// The first two sizes multiply to the 4 * 6 = 24 ridings counted below, and the third is the 5
	// parties.
	ScenarioSize small{4, 6, 5};
	// One folder is given without a closing slash and one with it, so the byte comparison also
	// shows that the generator takes both forms. The checker and the slot reader get the form
	// without.
	writeMaxScenario(dir.file("a"), small);
	writeMaxScenario(dir.file("b/"), small);
	EXPECT_EQ(checkScenarioConsistency(dir.file("a")), "");
	for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.file("a"))) {
		if (!entry.is_regular_file()) continue;
		std::string relative = std::filesystem::relative(entry.path(), dir.file("a")).string();
		EXPECT_EQ(dir.read("a/" + relative), dir.read("b/" + relative)) << relative;
	}
	LineList ridings = cleanFile(dir.file("a/ridings/ridings_data.kvx"));
	EXPECT_EQ(countLines(ridings, "@end riding"), 4 * 6);
	EXPECT_EQ(readScenarioSlots(dir.file("a")).partyNames.size(), 5u);
}

// Every file that lost its last line (a value, an end line, a block's last entry) is caught and
// blamed on that file; the previous results are left out, as they may list any subset of ridings.
TEST(ScenarioContent, EveryFileCutShortIsReportedByName) {
	TempDir dir;
	std::string copy = dir.file("quellmark/");
	std::filesystem::copy(kFixture, copy, std::filesystem::copy_options::recursive);
	int files = 0;
	// Walks the fixture and not the copy, since the copy's files are rewritten during the loop.
	for (const auto& entry : std::filesystem::recursive_directory_iterator(kFixture)) {
		std::string name = std::filesystem::relative(entry.path(), kFixture).string();
		if (!entry.is_regular_file() || name == "previous_election_data.kvx") continue;
		++files;
		LineList whole = loadTextFile(entry.path().string());
		LineList cut = whole;
		// Drops lines from the end until one with content has gone. If a file ends in a value and
		// then a blank line, both are removed; taking only the blank would leave the reader's view
		// unchanged and there would be nothing to report.
		while (!cut.empty()) {
			// A one-line list of its own, because cleanUpLines edits the list it is given: if it
			// comes back empty, the line was only a comment or blank.
			LineList last{cut.back()};
			cut.pop_back();
			cleanUpLines(last);
			if (!last.empty()) break;
		}
		ASSERT_TRUE(saveTextFileSafely(copy + name, cut));
		std::string report = checkScenarioConsistency(copy);
		// rfind with position 0 tests for a prefix, so the report has to begin with this file's
		// name and not just mention it.
		EXPECT_EQ(report.rfind(name + ":", 0), 0u) << name << " gave: " << report;
		// Puts the whole file back before the next one is cut; otherwise the next report could
		// blame this file.
		ASSERT_TRUE(saveTextFileSafely(copy + name, whole));
	}
	// Keeps the test from passing on an empty walk. Adding or removing a fixture file changes this
	// number, with previous_election_data.kvx not counted.
	EXPECT_EQ(files, 30);
	EXPECT_EQ(checkScenarioConsistency(copy), "");
}

// Each row breaks one thing in a copy of the fixture; the check must name the file and line
// where the mismatch shows.
TEST(ScenarioContent, MismatchesAreReportedByFileAndLine) {
	struct Row {
		const char* file;
		// 0 marks a row that removes the whole file; before and after are then not read.
		int line;             // 1-based line of the file as written
		const char* before;   // what the line holds in the fixture
		const char* after;    // its replacement; nullptr deletes the line (nullptr file: delete the file)
		const char* expected; // the report's start: "file:line: "
		const char* mentions; // a part of the message
	};
	const Row rows[] = {
	    {"scenario.kvx", 22, "Tidewater League", "Tidewater Union", "electorate_trends.kvx:5: ", "slot 2"},
	    {"scenario.kvx", 78, "Culture", nullptr, "scenario.kvx:63: ", "17 issues"},
	    {"electorate_trends.kvx", 5, "Tidewater League", "Tidewater Leage",
	     "electorate_trends.kvx:5: ", "Tidewater Leage"},
	    {"electorate_trends.kvx", 8, "3", "2", "electorate_trends.kvx:40: ", "more region blocks"},
	    {"region_variables.kvx", 39, "Lessmoor", "Lesmoor", "ridings/ridings_data.kvx:53: ", "@Lessmoor"},
	    {"regional_centers.kvx", 22, "4", nullptr, "regional_centers.kvx:57: ", "not 18"},
	    {"ridings/ridings_data.kvx", 8, "40", "45", "ridings/ridings_data.kvx:5: ", "add up to 105"},
	    {"ridings/ridings_data.kvx", 30, "Lantern Party", "Lantern Partie",
	     "ridings/ridings_data.kvx:30: ", "not a party"},
	    {"previous_election_data.kvx", 3, "Varnholt Fenside=Ploughshare Alliance",
	     "Varnholt Fen=Ploughshare Alliance", "previous_election_data.kvx:3: ", "Varnholt Fen"},
	    {"ad_types.kvx", 46, "Newspaper", "Broadsheet", "parties/lantern.txt:15: ", "Newspaper"},
	    {"parties/ploughshare.txt", 1, "Ploughshare Alliance", "Plowshare Alliance",
	     "parties/ploughshare.txt:1: ", "Plowshare"},
	    {"parties/lantern.txt", 9, "lantern_voss.txt", "lantern_vos.txt",
	     "parties/lantern.txt:9: ", "does not exist"},
	    {"parties/candidates/lantern_voss.txt", 41, "rm_lantern_amory.txt", "rm_lantern_amery.txt",
	     "parties/candidates/lantern_voss.txt:41: ", "does not exist"},
	    {"parties/candidates/tidewater_sorrel.txt", 10, "Varnholt", "Lessmoor",
	     "parties/candidates/tidewater_sorrel.txt:10: ", "region 0"},
	    {"parties/party_relations.txt", 14, "Corrandel First", "Corrandel Last",
	     "parties/party_relations.txt:14: ", "Corrandel Last"},
	    {"media_linked_regions.kvx", 5, "Lessmoor", "Lesmor", "media_linked_regions.kvx:5: ", "Lesmor"},
	    {"endorsers.kvx", 33, "Fisheries", "Fishing", "endorsers.kvx:33: ", "not an issue"},
	    {"endorsers.kvx", 26, "Corrandel", "Corrandell", "endorsers.kvx:26: ", "Corrandell"},
	    {"endorsers.kvx", 5, "Fishermen's Guild", "", "endorsers.kvx:6: ", "name is missing"},
	    {"events.kvx", 60, "Fisheries", "Fishery", "events.kvx:60: ", "not a topic"},
	    {"primary_secondary_conversion.kvx", 4, "Lantern Party", "Ploughshare Alliance",
	     "primary_secondary_conversion.kvx:4: ", "slot 0"},
	    {"scenario.kvx", 281, "First Minister", nullptr, "scenario.kvx:281: ", "followed by a keyword"},
	    {"parties/ploughshare.txt", 10, "Newspaper", nullptr,
	     "parties/ploughshare.txt:10: ", "no ad type name"},
	    {"regions_candidates_running.kvx", 0, nullptr, nullptr,
	     "regions_candidates_running.kvx:0: ", "missing"},
	};
	for (const Row& row : rows) {
		SCOPED_TRACE(std::string(row.file) + ":" + std::to_string(row.line));
		// A fresh copy for each row, so that one row's damage can't cause or mask the report of
		// another.
		TempDir dir;
		std::string copy = dir.file("quellmark/");
		std::filesystem::copy(kFixture, copy, std::filesystem::copy_options::recursive);
		std::string path = copy + row.file;
		if (row.line == 0) {
			std::filesystem::remove(path);
		} else {
			// Loaded without cleanUpLines, so that index row.line - 1 is the line as written and
			// the comments survive the save.
			LineList lines = loadTextFile(path);
			ASSERT_GE(static_cast<int>(lines.size()), row.line);
			// Pins the row to the fixture: if lines have shifted there, the test stops here and
			// does not damage some other line.
			ASSERT_EQ(lines[static_cast<size_t>(row.line - 1)], row.before);
			// A null pointer deletes the line, while an empty string replaces it with a blank one.
			if (row.after)
				lines[static_cast<size_t>(row.line - 1)] = row.after;
			else
				lines.erase(lines.begin() + (row.line - 1));
			ASSERT_TRUE(saveTextFileSafely(path, lines));
		}
		std::string report = checkScenarioConsistency(copy);
		EXPECT_EQ(report.rfind(row.expected, 0), 0u) << report;
		EXPECT_NE(report.find(row.mentions), std::string::npos) << report;
	}
}
