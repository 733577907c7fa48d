/*
 * Checks the scenario data in the source tree as plain text, without building a game from it. The
 * folder names come from scenarios.txt, each file is loaded and cleaned into a list of lines, and
 * the tests then look for keywords in that list or count lines from them. For the race test, one
 * scenario's riding data is first reduced to the number of ridings each party leads, by region,
 * and those counts are then added up nationally. The helpers here keep nothing between calls and
 * read the files again each time.
 */
#include "foundation/E_functions_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/Text_file.h"
#include "tools/Scenario_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Ends in a slash, so a folder name can be appended directly. It starts from the source directory,
// so these tests need no change of current folder.
const std::string kShippedRoot = std::string(ZELK_SOURCE_DIR) + "/data/scenarios/";

// The fixed line offsets used below count lines as they stand after cleaning, not as they stand in
// the raw file.
LineList cleanFile(const std::string& path) {
	LineList lines = loadTextFile(path);
	cleanUpLines(lines);
	return lines;
}

// The folders the scenario window offers, as scenarios.txt lists them (without the "/").
std::vector<std::string> shippedFolders() {
	std::vector<std::string> folders;
	// Each entry is taken by value because its trailing slash is cut off: "calvennia/" becomes
	// "calvennia", the form a directory entry's filename has.
	for (std::string entry : cleanFile(kShippedRoot + "scenarios.txt")) {
		if (!entry.empty() && entry.back() == '/') entry.pop_back();
		folders.push_back(entry);
	}
	return folders;
}

// Every cleaned line of every file of the shipped scenarios at relative (a file, or a folder whose
// files are all taken, not descending into subfolders).
LineList linesOfAllScenarios(const std::string& relative) {
	// Lines of different files and scenarios are joined with no mark between them, and directory
	// order is unspecified, so the result suits only tests for presence or emptiness. A scenario
	// without the path adds nothing, which lets one scenario make up for another.
	LineList all;
	for (const std::string& folder : shippedFolders()) {
		std::filesystem::path path = kShippedRoot + folder + "/" + relative;
		std::vector<std::filesystem::path> files;
		if (std::filesystem::is_directory(path)) {
			for (const auto& entry : std::filesystem::directory_iterator(path))
				if (entry.is_regular_file()) files.push_back(entry.path());
		} else if (std::filesystem::exists(path)) {
			files.push_back(path);
		}
		for (const auto& file : files) {
			LineList lines = cleanFile(file.string());
			all.insert(all.end(), lines.begin(), lines.end());
		}
	}
	return all;
}

// The initial riding percentages of one scenario: per region name, per riding, party -> value.
struct RidingLeads {
	// Each riding adds one to its leader here and one to ridings, so the counts over all regions
	// and parties sum to ridings.
	std::map<std::string, std::map<std::string, int>> seatsByRegion; // region -> party -> ridings led
	int ridings = 0;
};

// Walks the file with a single index. A line starting with "@" opens a region, and any other line
// opens a riding: its name, its population, then five lines per party up to "@end riding".
RidingLeads leadsByInitialShares(const std::string& folder) {
	LineList lines = cleanFile(kShippedRoot + folder + "/ridings/ridings_data.kvx");
	RidingLeads leads;
	std::string region;
	size_t i = 0;
	while (i < lines.size() && lines[i] != "@end file") {
		// Must be tested before the general "@" case, which would otherwise take "end province" as
		// the name of a new region.
		if (lines[i] == "@end province") {
			++i;
			continue;
		}
		if (lines[i][0] == '@') {
			region = lines[i++].substr(1);
			continue;
		}
		i += 2; // riding name, population
		std::string leader;
		// Starting below zero lets a party with a share of 0 lead when nobody has more.
		int best = -1;
		// Only the first two lines of each block of five are used, the party name and its share.
		// With shares 30, 42 and 42 the second party leads, since the third is not strictly
		// greater.
		for (; lines[i] != "@end riding"; i += 5) {
			// Ties go to the party listed first, as the model ranks them.
			int share = strToInt(lines[i + 1]);
			if (share > best) {
				best = share;
				leader = lines[i];
			}
		}
		++i;
		++leads.seatsByRegion[region][leader];
		++leads.ridings;
	}
	return leads;
}

} // namespace

TEST(ShippedScenarios, ListMatchesTheFoldersAndEachIsConsistent) {
	std::vector<std::string> listed = shippedFolders();
	// The number of shipped scenarios is fixed here, so adding or removing one means changing it
	// too.
	ASSERT_EQ(listed.size(), 2u);
	std::set<std::string> onDisk;
	for (const auto& entry : std::filesystem::directory_iterator(kShippedRoot))
		if (entry.is_directory()) onDisk.insert(entry.path().filename().string());
	// Comparing sets leaves the order in scenarios.txt free, while a folder missing from either
	// side fails.
	EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), onDisk);
	for (const std::string& folder : listed)
		EXPECT_EQ(checkScenarioConsistency(kShippedRoot + folder), "") << folder;
}

// A plausible race: nobody starts ahead everywhere, and a party that stands in one region only
// leads some of that region's ridings.
TEST(ShippedScenarios, InitialSharesMakeACompetitiveRace) {
	// Counted over all scenarios, so that the regional check cannot pass merely because no party
	// ever reached it.
	int regionalParties = 0;
	for (const std::string& folder : shippedFolders()) {
		SCOPED_TRACE(folder);
		RidingLeads leads = leadsByInitialShares(folder);
		std::map<std::string, int> national;
		for (const auto& [region, parties] : leads.seatsByRegion)
			for (const auto& [party, seats] : parties)
				national[party] += seats;
		EXPECT_GE(national.size(), 3u);
		for (const auto& [party, seats] : national) {
			EXPECT_LT(seats, leads.ridings) << party;
			// Multiplying both sides avoids rounding: of 100 ridings, 60 pass (300 against 300)
			// and 61 fail (305 against 300).
			EXPECT_LE(seats * 5, leads.ridings * 3) << party << " starts with more than three seats in five";
		}

		ScenarioSlots slots = readScenarioSlots(kShippedRoot + folder);
		for (size_t slot = 0; slot < slots.partyFiles.size(); ++slot) {
			LineList party = cleanFile(kShippedRoot + folder + "/parties/" + slots.partyFiles[slot]);
			int regional = findSectionStart(party, "@party_regional");
			// A party is skipped if it lacks the section or if the section is empty, in which case
			// its first line is already the end marker. Otherwise that first line is the home
			// region.
			if (regional < 0 || party[static_cast<size_t>(regional)] == "@end party_regional") continue;
			const std::string& home = party[static_cast<size_t>(regional)];
			// Looking up an absent region or party inserts a zero, so a name spelled differently
			// in the party file and the riding data fails here instead of throwing.
			EXPECT_GT(leads.seatsByRegion[home][slots.partyNames[slot]], 0) << slots.partyNames[slot];
			++regionalParties;
		}
	}
	EXPECT_GT(regionalParties, 0) << "no shipped party stands in one region only";
}

// The candidate editor reads a candidate file by position where the game searches by keyword, so a
// shipped candidate must have the editor's layout to survive being opened and saved there: the
// running mates right after the platform, a one-line blurb, five crusaders, the French debate
// bonus right below the funds, and regional bonuses under their exact keyword.
TEST(ShippedScenarios, CandidateFilesHaveTheEditorsLayout) {
	int candidates = 0;
	for (const std::string& folder : shippedFolders()) {
		const std::string directory = kShippedRoot + folder + "/parties/candidates/";
		for (const auto& entry : std::filesystem::directory_iterator(directory)) {
			// Subfolders are passed over, so only files directly in the candidates folder need
			// this layout.
			if (!entry.is_regular_file()) continue;
			SCOPED_TRACE(entry.path().string());
			++candidates;
			LineList lines = cleanFile(entry.path().string());
			// Guards the fixed index that follows. Indexes start at 0, so the keyword is the 35th
			// cleaned line, with 34 lines before it.
			ASSERT_GT(lines.size(), 34u);
			EXPECT_EQ(lines[34], "@running mates");
			auto at = [&](const std::string& keyword) {
				// An absent keyword gives lines.size(), so the bounds assertion after each lookup
				// also catches a missing section before anything is indexed.
				return static_cast<size_t>(std::find(lines.begin(), lines.end(), keyword) - lines.begin());
			};
			size_t blurb = at("@candidate blurb");
			ASSERT_LT(blurb + 2, lines.size());
			EXPECT_EQ(lines[blurb + 2], "@end") << "the blurb is one line";
			// The limit is in bytes, so a character stored as several bytes counts more than once.
			EXPECT_LE(lines[blurb + 1].size(), 390u);
			size_t crusaders = at("@crusaders");
			// Offsets from the keyword: 1 to 5 are the crusaders, 6 the end marker, 7 the funds, 8
			// the debate bonus keyword and 9 the line below it.
			ASSERT_LT(crusaders + 9, lines.size());
			EXPECT_EQ(lines[crusaders + 6], "@end") << "five crusaders";
			EXPECT_EQ(lines[crusaders + 8], "@french debate bonus");
			for (std::string line : lines) {
				const std::string written = line;
				// Lowercasing a copy finds the keyword in any mix of capitals, and the untouched
				// text is then compared, so "@Regional_Bonuses" fails. A file without the keyword
				// passes. The unsigned char cast is needed because tolower is undefined for
				// negative values other than EOF.
				for (char& c : line)
					c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
				if (line == "@regional_bonuses") {
					EXPECT_EQ(written, "@regional_bonuses") << "the editor keeps bonuses only under this spelling";
				}
			}
		}
	}
	// Keeps the test from passing on empty candidate folders, where the loop above would check
	// nothing.
	EXPECT_GE(candidates, 15);
}

// Between them the shipped scenarios show every file and keyword of the scenario formats, so the
// game's readers meet each of them in real content.
TEST(ShippedScenarios, TogetherUseEveryFileAndKeyword) {
	// Each key is a path inside a scenario folder, naming a file or a folder whose files are
	// pooled. Each wanted string must equal a whole cleaned line; plain values such as "French",
	// "open" or "-1" are matched anywhere in the pooled lines, not just under their keyword.
	const std::map<std::string, std::vector<std::string>> keywords = {
	    {"scenario.kvx",
	     {"@background_graphics_folder", "@parties_can_turn_off", "@interviewers", "@end interviewers",
	      "@debates", "French", "@end debates", "@issues", "@initial economy", "@issue external events",
	      "@issue position descriptions", "@initial issue profiles", "@fundraising_coefficient",
	      "@voter_turnout", "@preferences", "@day_of_week_poll_results",
	      "@ban_advertising_x_days_before_election", "@minimum_percent_qualify_for_debate",
	      "@pac_advertising", "@max_ads_per_player", "@base_cp", "@monetary_symbol",
	      "@name_of_elected_leader_position", "@name_of_institution_for_elected_members",
	      "@name_of_person_who_appoints_elected_leader_if_no_majority", "@name_of_an_elected_representative",
	      "@use_regional_offsets_for_initial_constituency_percentages", "@allow_coalition_offers"}},
	    {"parties",
	     {"@candidates", "@free_ad_credits", "@num_credits", "@end_free_ad_credits", "@party_goal",
	      "@majority_government", "@minority_government", "@official_opposition", "@percentage", "@seats",
	      "@end_party_goal", "@party_national", "@party_regional", "@end party_regional", "@incumbent",
	      "@default_candidate", "@general_election_block_grant", "@party_name_abbreviation",
	      "@party_daily_fundraising_coefficient", "@party_daily_fundraising_bonus",
	      "@party_daily_fundraising_bonus_plus_minus"}},
	    {"parties/party_relations.txt", {"@party_relations", "@coalitions"}},
	    {"parties/candidates",
	     {"@running mates", "@candidate blurb", "@crusaders", "@french debate bonus", "@regional_bonuses",
	      "@end regional_bonuses"}},
	    {"events.kvx",
	     {"@random_external_events", "@event", "@depends_if", "@end depends_if", "@depends_if_not",
	      "@end depends_if_not", "@depends_if_who", "@end depends_if_who", "@times_can_occur",
	      "@first_date_can_occur", "@last_date_can_occur", "@event_will_occur",
	      "@chance_occurs_any_given_day", "@outcome", "@chance_outcome", "@headline", "@headline_issue_name",
	      "@issue_affected_name", "@profile_changes_by", "@chance_issue_center_moves",
	      "@distance_issue_center_moves", "@target_issue_center",
	      "@chance_any_given_region_gets_momentum_change", "@issue_position_rewards", "@end event"}},
	    {"endorsers.kvx",
	     {"@endorser", "@name", "@date_endorses", "variable", "@pp_effect", "@initial_state", "open", "leaning",
	      "decided", "@party_favoured", "@monetary_bonus", "@regions_affect", "@region", "@region_name", "-1",
	      "@regional_momentum_affect", "@regional_footsoldiers_affect", "@end_regions_affect", "@issue_name",
	      "@issue_position", "@blurb", "@endorser_national", "@endorser_regional", "@end endorser_regional"}},
	    {"ad_types.kvx",
	     {"@ad_type", "@ad_type_name", "@production_budget_low_quality", "@production_budget_med_quality",
	      "@production_budget_high_quality", "@turns_to_make_low_quality", "@turns_to_make_med_quality",
	      "@turns_to_make_high_quality", "@chance_highly_successfuly_low_quality",
	      "@chance_highly_successfuly_med_quality", "@chance_highly_successfuly_high_quality",
	      "@distribution", "@cost_to_run_per_turn_coefficient", "@base_power", "@attack_backfire_chance",
	      "@attack_power_bonus", "@turns_to_start", "@turns_to_cancel", "@max_turns_can_run",
	      "@num_immediately_available_first_turn", "@blurb"}},
	    {"media_linked_regions.kvx", {"@group", "@end group"}},
	    {"primary_secondary_conversion.kvx", {"@parties", "@end parties"}},
	};
	for (const auto& [file, wanted] : keywords) {
		// The lines of all scenarios are searched together, so a keyword used in one of them is
		// enough.
		LineList lines = linesOfAllScenarios(file);
		for (const std::string& keyword : wanted)
			EXPECT_NE(std::find(lines.begin(), lines.end(), keyword), lines.end()) << keyword << " in " << file;
	}
	// For these paths no keyword is looked for; it is enough that at least one scenario has a line
	// there.
	for (const char* file :
	     {"region_variables.kvx", "electorate_trends.kvx", "ridings/ridings_data.kvx",
	      "regions_candidates_running.kvx", "regional_centers.kvx", "previous_election_data.kvx",
	      "issue_position_fundraising.kvx", "country.kvx", "preference_weights.kvx", "default_parties_on.kvx",
	      "parties/candidates/running_mates"})
		EXPECT_FALSE(linesOfAllScenarios(file).empty()) << file;
}
