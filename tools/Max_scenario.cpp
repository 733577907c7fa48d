/*
 * Generates a complete scenario folder of text tables from a requested number of regions, ridings
 * and parties, clamped to fixed ranges. The constructor settles every name and which parties stand
 * in one region only; planRidings then draws the populations and vote shares that several of the
 * tables repeat, so it has to run before them. Each table is built as a list of lines and passed
 * to save, which creates the folders it needs and raises FileError when a file cannot be written.
 * All random values come from one stream with a fixed seed, so the same size gives the same text
 * as long as the order of the draws is kept. Pictures are only named in the tables, not made.
 */
#include "tools/Max_scenario.h"

#include "foundation/Line_list.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tools/Scenario_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <vector>

namespace {

// Its own number stream, so that writing a scenario never disturbs the game's seeded draws.
class Stream {
public:
	explicit Stream(uint64_t seed) : state(seed) {}
	// A whole number from lowest to highest inclusive.
	int between(int lowest, int highest) {
		// The state moves by a fixed step on each call and the mixing below works on a copy, so a
		// result depends only on the seed and the number of draws before it. An added, removed or
		// moved draw therefore changes the values drawn after it.
		state += 0x9E3779B97F4A7C15ull;
		uint64_t z = state;
		z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
		z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
		z ^= z >> 31;
		// The remainder is taken on the unsigned value, so it cannot be negative: between(10, 60)
		// gives 10 plus z % 51, at most 60. highest must not be below lowest, since highest ==
		// lowest - 1 would divide by zero.
		return lowest + static_cast<int>(z % static_cast<uint64_t>(highest - lowest + 1));
	}

private:
	uint64_t state;
};

// The order here is the order of the tables that hold one entry per issue: profiles, regional
// centres, fundraising and party platforms. The events and endorsers pick from it with a literal
// 18, which has to follow the length of the list.
const std::array<const char*, 18> kIssues = {"Taxation",    "Health",     "Schools",   "Jobs",
                                             "Environment", "Defence",    "Policing",  "Housing",
                                             "Farming",     "Fisheries",  "Transport", "Pensions",
                                             "Energy",      "Trade",      "Culture",   "Regional Autonomy",
                                             "Welfare",     "Public Debt"};

// Indexed directly by party number, so it needs at least as many entries as the largest party
// count the Writer accepts, 16.
const std::array<const char*, 16> kColours = {"red",          "blue",        "light-blue", "dark-blue",
                                              "green",        "light-green", "dark-green", "yellow",
                                              "light-yellow", "purple",      "orange",     "brown",
                                              "gray",         "aqua",        "pink",       "green-alternate"};

// One word per party, also at most 16. In lower case the word becomes the party's file name and
// its first three letters the abbreviation, so a replacement should differ from the others in
// those letters too.
const std::array<const char*, 16> kPartyWords = {
    "Amber",  "Cobalt",  "Saffron", "Juniper", "Granite",  "Heron",  "Thistle", "Copper",
    "Willow", "Harbour", "Orchard", "Beacon",  "Meridian", "Falcon", "Lantern", "Quarry"};
const std::array<const char*, 4> kPartyKinds = {"Union", "Front", "League", "Movement"};

// Ten beginnings and seven endings combine into 70 different region names, which is the upper
// limit the constructor puts on regions.
const std::array<const char*, 10> kRegionStarts = {"Quor", "Vex",  "Zan", "Thrul", "Ysk",
                                                   "Omb",  "Prax", "Jov", "Wrel",  "Xal"};
const std::array<const char*, 7> kRegionEnds = {"avel", "ondra", "imar", "uskel", "erith", "ethyr", "ovane"};

// Both name lists must keep the same length: personName takes its index modulo 12 for either, and
// chooses between them with one expression that needs them to be of the same type.
const std::array<const char*, 12> kFirstNames = {"Aldric", "Brisa", "Cosmin", "Delphine", "Emrys",  "Fenna",
                                                 "Gideon", "Halla", "Isidor", "Jessamy",  "Konrad", "Liesel"};
const std::array<const char*, 12> kLastNames = {"Ashcombe", "Brandrith", "Corvell",   "Dunstable",
                                                "Elmstead", "Farrowby",  "Gilmartin", "Hathersage",
                                                "Ingleby",  "Jorvane",   "Kestrel",   "Lowenfeld"};

std::string text(int value) {
	return std::to_string(value);
}

// Holds what the tables must agree on. The names and regionalBase are fixed by the constructor,
// populations and shares by planRidings; after that the write methods only read them, and the
// stream is the one member that goes on changing.
class Writer {
public:
	Writer(std::string folderPath, ScenarioSize wanted) : folder(std::move(folderPath)), size(wanted) {
		// File names are appended directly to the folder, so it must end in a slash. An empty
		// folder is left as it is, and save then resolves the names against the current directory.
		if (!folder.empty() && folder.back() != '/') folder += '/';
		// The limits keep the later indexing and divisions valid: 70 regions is as many as there
		// are distinct names, 16 parties as many as there are words and colours, and at least two
		// parties are needed for the coalition and for the vote conversion.
		size.regions = std::clamp(size.regions, 1, 70);
		size.ridingsPerRegion = std::clamp(size.ridingsPerRegion, 1, 110);
		size.parties = std::clamp(size.parties, 2, 16);
		// The beginning changes with each region and the ending every ten: region 23 takes
		// beginning 3 and ending 2, "Thrulimar". Names must be unique because ridings, media
		// groups and parties refer to regions by name.
		for (int r = 0; r < size.regions; ++r)
			regionNames.push_back(std::string(kRegionStarts[static_cast<size_t>(r % 10)]) +
			                      kRegionEnds[static_cast<size_t>((r / 10) % 7)]);
		for (int p = 0; p < size.parties; ++p) {
			partyNames.push_back(std::string(kPartyWords[static_cast<size_t>(p)]) + " " +
			                     kPartyKinds[static_cast<size_t>(p % 4)]);
			// The lower-case word is the stem of the party's file, picture and candidate names, as
			// in "amber.txt" and "amber_leader1.txt".
			std::string base = kPartyWords[static_cast<size_t>(p)];
			std::transform(base.begin(), base.end(), base.begin(),
			               [](char c) { return static_cast<char>(std::tolower(c)); });
			partyBases.push_back(base);
			// The last two parties of a large enough scenario stand in one region only.
			int regional = size.parties >= 4 && p >= size.parties - 2 ? (p * 7) % size.regions : -1;
			// With 16 parties and 70 regions, party 14 gets region 98 % 70 = 28 and party 15 gets
			// 105 % 70 = 35. Parties 0 and 1 are national at any size, which guarantees two
			// parties in every riding.
			regionalBase.push_back(regional);
		}
	}

	void write() {
		// Must come first: the region, riding and previous-election tables read the populations
		// and shares it fills. The order of the other calls matters as well where they draw from
		// the stream (trends, regional centres, small tables), as swapping those changes the
		// generated values.
		planRidings();
		writeScenario();
		writeRegionVariables();
		writeTrends();
		writeRegionalCentres();
		writeRidings();
		writeCandidatesRunning();
		writePreviousElection();
		writeSmallTables();
		writeMediaGroups();
		writeEvents();
		writeAdTypes();
		writeEndorsers();
		writeConversion();
		writeParties();
	}

private:
	std::string folder;
	ScenarioSize size;
	// The seed is constant and not an option, so two runs with the same size draw the same
	// numbers.
	Stream stream{0x5EED5CE7A210ull};
	LineList regionNames, partyNames, partyBases;
	// Per party, the index of the one region it stands in, or -1 for a national party.
	std::vector<int> regionalBase;
	// Per region, per riding: population and each party's percentage (-1: no candidate).
	std::vector<std::vector<int>> populations;
	// Indexed by region, then riding, then party. The shares of the parties standing add up to
	// exactly 100 in each riding.
	std::vector<std::vector<std::vector<int>>> shares;

	// Writes one table under the scenario folder; name may contain subfolders, such as
	// "parties/candidates/".
	void save(const std::string& name, const LineList& lines) {
		// Named in full: a relative name would be taken as a player's file and go to the player's folders.
		std::filesystem::path path = std::filesystem::absolute(folder + name);
		// The subfolders are made on demand, so no table depends on another having been written
		// before it. A failure here raises the library's filesystem_error, not FileError.
		std::filesystem::create_directories(path.parent_path());
		std::string whyNot;
		if (!saveTextFileSafely(path.string(), lines, &whyNot))
			throw FileError("cannot write: " + whyNot, name);
	}

	// Decides whether a party has a candidate in a riding. The shares, the riding table and the
	// candidates-running table all rest on this one answer, so they cannot disagree.
	bool runsIn(int party, int region, int riding) const {
		int base = regionalBase[static_cast<size_t>(party)];
		// A regional party contests every ridings of its own region and none elsewhere, so the
		// gaps below do not apply to it, even when it is party 2 of a four-party scenario.
		if (base >= 0) return base == region;
		// One national party leaves some ridings uncontested, so "no candidate" is exercised too.
		return !(party == 2 && riding % 7 == 3);
	}

	// Ridings are counted from 0 in the code and from 1 in the name. The riding table and the
	// previous-election table must spell it alike, so both get it here.
	std::string ridingName(int region, int riding) const {
		return regionNames[static_cast<size_t>(region)] + " Ward " + text(riding + 1);
	}

	// Picks a name by number instead of drawing it, so a person can be named again elsewhere with
	// the same seed. The seed must not be negative; from 12 on the names repeat.
	std::string personName(int seed, bool first) const {
		const auto& names = first ? kFirstNames : kLastNames;
		return names[static_cast<size_t>(seed % 12)];
	}

	// Riding shares that add up to 100 among the parties standing, leaning each region a little
	// toward some parties so that the races differ from region to region.
	void planRidings() {
		// The draws follow a fixed pattern: a lean for each party of the region, then for each
		// riding its population and one value per party standing there.
		for (int r = 0; r < size.regions; ++r) {
			std::vector<int> lean(static_cast<size_t>(size.parties));
			// A lean is drawn even for a party that does not stand in the region, where it goes
			// unused. In its home region a regional party gets 80 extra, 90 to 140 against 10 to
			// 60 for the others, so it is strong there.
			for (int p = 0; p < size.parties; ++p)
				lean[static_cast<size_t>(p)] =
				    stream.between(10, 60) + (regionalBase[static_cast<size_t>(p)] == r ? 80 : 0);
			populations.emplace_back();
			shares.emplace_back();
			for (int k = 0; k < size.ridingsPerRegion; ++k) {
				populations.back().push_back(stream.between(20000, 60000));
				// A party that is not standing keeps weight 0 and so takes no part in the total.
				// The total cannot be 0, since parties 0 and 1 stand everywhere with at least 10
				// each.
				std::vector<int> weight(static_cast<size_t>(size.parties), 0);
				for (int p = 0; p < size.parties; ++p)
					if (runsIn(p, r, k))
						weight[static_cast<size_t>(p)] = lean[static_cast<size_t>(p)] + stream.between(0, 30);
				int total = std::accumulate(weight.begin(), weight.end(), 0);
				// -1 marks a party without a candidate and is written to the riding table as such;
				// a share of 0 would still mean a candidate.
				std::vector<int> share(static_cast<size_t>(size.parties), -1);
				int given = 0;
				int largest = -1;
				for (int p = 0; p < size.parties; ++p) {
					if (!runsIn(p, r, k)) continue;
					// Whole-number division rounds down, so the shares can fall short of 100.
					// Weights 50, 40 and 30 of 120 give 41, 33 and 25, together 99.
					share[static_cast<size_t>(p)] = weight[static_cast<size_t>(p)] * 100 / total;
					given += share[static_cast<size_t>(p)];
					// Only a greater weight replaces the leader, so in a tie the party with the
					// lower number keeps the place.
					if (largest < 0 || weight[static_cast<size_t>(p)] > weight[static_cast<size_t>(largest)])
						largest = p;
				}
				// What rounding left over goes to the party with the greatest weight, which cannot
				// cost it the lead: 41, 33 and 25 become 42, 33 and 25.
				share[static_cast<size_t>(largest)] += 100 - given;
				shares.back().push_back(share);
			}
		}
	}

	// The opening lines have no keys and are told apart by position alone, so none may be added or
	// dropped. The tables marked with @ follow them.
	void writeScenario() {
		LineList lines = {"// A generated scenario of the largest size the game accepts.",
		                  "Generated Maximum",
		                  "Every region, riding, party and optional table the game can hold.",
		                  "standard",
		                  "0",
		                  "0",
		                  "0",
		                  "2040",
		                  "3",
		                  "1",
		                  "2040",
		                  "4",
		                  "12",
		                  text(size.parties)};
		// The party count just above announces three blocks of that many lines: names, pictures
		// and party files, each in party order. The .txt names are the files writeParty creates.
		for (const std::string& name : partyNames)
			lines.push_back(name);
		for (const std::string& base : partyBases)
			lines.push_back(base + ".bmp");
		for (const std::string& base : partyBases)
			lines.push_back(base + ".txt");
		lines.insert(lines.end(), {"@background_graphics_folder", "generated", "@parties_can_turn_off"});
		lines.push_back(partyNames.back());
		lines.insert(lines.end(), {"@end", "@interviewers"});
		const char* shows[] = {"Morning Ledger", "Night Desk",     "The Panel",
		                       "Open Line",      "Week in Review", "Hard Questions"};
		// The two numbers step through 1 to 3 one apart, so they always differ: 1 and 2, then 2
		// and 3, then 3 and 1, and again from the start.
		for (int i = 0; i < 6; ++i)
			lines.insert(lines.end(), {shows[i], text(1 + i % 3), text(1 + (i + 1) % 3)});
		lines.insert(lines.end(), {"@end interviewers", "@debates", "2040", "3", "15", "English", "2040", "3",
		                           "29", "French", "2040", "4", "8", "English", "@end debates", "@issues"});
		lines.insert(lines.end(), kIssues.begin(), kIssues.end());
		lines.insert(lines.end(),
		             {"@end", "@initial economy", "3", "// money scale", "1", "@issue external events"});
		// Two lines for each issue, closed by "@", in the order of kIssues.
		for (const char* issue : kIssues)
			lines.insert(lines.end(), {std::string(issue) + " dominates the morning papers",
			                           std::string("Protest over ") + issue + " draws thousands", "@"});
		lines.insert(lines.end(), {"@end", "@issue position descriptions"});
		const char* positions[] = {"far to the left on ", "left of centre on ", "centrist on ",
		                           "right of centre on ", "far to the right on "};
		// Five descriptions per issue from left to right, matching the positions 1 to 5 that
		// platformOf gives.
		for (const char* issue : kIssues) {
			for (const char* position : positions)
				lines.push_back(std::string("Stands ") + position + issue);
			lines.push_back("@");
		}
		lines.insert(lines.end(), {"@end", "@initial issue profiles"});
		// One level per issue from 1 to 4, running 1, 4, 3, 2 and then again from 1.
		for (size_t i = 0; i < kIssues.size(); ++i)
			lines.push_back(text(1 + static_cast<int>(i * 7 % 4)));
		// Each key is followed by its value on the next line; the layout keeps the pairs together,
		// and an entry added here needs both.
		lines.insert(lines.end(), {"@end",       "@fundraising_coefficient",
		                           "11000",      "@voter_turnout",
		                           "64",         "@preferences",
		                           "1",          "@day_of_week_poll_results",
		                           "2",          "@ban_advertising_x_days_before_election",
		                           "1",          "@minimum_percent_qualify_for_debate",
		                           "3",          "@pac_advertising",
		                           "2",          "@max_ads_per_player",
		                           "6",          "@base_cp",
		                           "5",          "@monetary_symbol",
		                           "G$",         "@name_of_elected_leader_position",
		                           "Chancellor", "@name_of_institution_for_elected_members",
		                           "Diet",       "@name_of_person_who_appoints_elected_leader_if_no_majority",
		                           "Regent",     "@name_of_an_elected_representative",
		                           "Delegate",   "@use_regional_offsets_for_initial_constituency_percentages",
		                           "1",          "@allow_coalition_offers",
		                           "1"});
		save("scenario.kvx", lines);
	}

	// Places for the regions on a lattice over the map, row by row, each region's points and label
	// clear of what the main window lays over the map.
	static std::vector<std::pair<int, int>> regionPlaces() {
		const MapRect keptAtSea[] = {kLegendStarPlace, kViewButtonsPlace, kHelpButtonPlace, kCompassPlace};
		std::vector<std::pair<int, int>> places;
		for (int row = 0; row < 8; ++row)
			for (int column = 0; column < 11; ++column) {
				// Steps of 44 pixels each way, with odd rows shifted 8 to the right. Row 1, column
				// 2 lies at x = 28 + 88 + 8 = 124 and y = 74.
				const int x = 28 + 44 * column + (row % 2) * 8, y = 30 + 44 * row;
				const bool clear = std::none_of(std::begin(keptAtSea), std::end(keptAtSea), [&](const MapRect& place) {
					// The box tested reaches from x - 20 to x + 40 and from y - 18 to y + 42. The
					// points writeRegionVariables places, from x - 6 to x + 8 and from y to y +
					// 12, lie inside it, so moving them further out calls for a wider box.
					// Rectangles that merely touch do not count as overlapping.
					return x - 20 < place.left + place.width && place.left < x + 40 && y - 18 < place.top + place.height &&
					       place.top < y + 42;
				});
				// The limit on the right costs the odd rows their last column: column 10 is at x =
				// 468 in an even row and fits, but at 476 in an odd one. That leaves at most 84 of
				// the 88 places, before those under the overlays are dropped.
				if (clear && x + 30 < 501) places.push_back({x, y});
			}
		return places;
	}

	void writeRegionVariables() {
		LineList lines;
		const std::vector<std::pair<int, int>> places = regionPlaces();
		for (int r = 0; r < size.regions; ++r) {
			// Should there be more regions than places, the places are used again from the first,
			// so the index stays in range.
			const auto [x, y] = places[static_cast<size_t>(r) % places.size()];
			const std::string& name = regionNames[static_cast<size_t>(r)];
			// The sum of the riding populations fits an int even at full size: 110 ridings of
			// 60,000 are 6,600,000.
			int weight = std::accumulate(populations[static_cast<size_t>(r)].begin(),
			                             populations[static_cast<size_t>(r)].end(), 0);
			// Every third region counts more people than its ridings list, so populations are scaled up.
			if (r % 3 == 0) weight += weight / 20;
			std::string governor = partyNames[static_cast<size_t>(r % size.parties)];
			// One record of fixed length, read by position: an absent point is written as "none"
			// and not left out. Odd regions have "none" for the third pair of coordinates, so both
			// forms occur.
			lines.insert(lines.end(), {name,
			                           "flags/" + name + ".bmp",
			                           name + " City",
			                           name + " Fields",
			                           name + " Point",
			                           name + "ian",
			                           r % 2 ? "Northern" : "Southern",
			                           "regions/state" + text(r) + ".bmp",
			                           text(x),
			                           text(y),
			                           text(x + 8),
			                           text(y + 8),
			                           r % 2 ? "none" : text(x - 6),
			                           r % 2 ? "none" : text(y + 4),
			                           "none",
			                           "none",
			                           "none",
			                           "none",
			                           text(size.ridingsPerRegion),
			                           text(weight),
			                           "0",
			                           "Province",
			                           governor,
			                           text(x),
			                           text(y + 12),
			                           "0",
			                           "0",
			                           name.substr(0, 3),
			                           text(1900 + (r % 4) * 30)});
		}
		save("region_variables.kvx", lines);
	}

	void writeTrends() {
		LineList lines = {text(size.parties)};
		lines.insert(lines.end(), partyNames.begin(), partyNames.end());
		lines.insert(lines.end(), {text(size.regions), "0"});
		for (int r = 0; r < size.regions; ++r) {
			// The values in a braced list are evaluated from left to right, so the two draws for
			// each party come in the same order with every compiler.
			for (int p = 0; p < size.parties; ++p)
				lines.insert(lines.end(), {text(stream.between(-2, 2)), text(stream.between(40, 75))});
			lines.insert(lines.end(), {text(stream.between(8, 20)), text(stream.between(2, 6)), "@"});
		}
		save("electorate_trends.kvx", lines);
	}

	void writeRegionalCentres() {
		LineList lines;
		// One value from 2 to 4 per issue, region after region with no separator, so a reader can
		// tell where a region starts only by counting 18 lines.
		for (int r = 0; r < size.regions; ++r)
			for (size_t i = 0; i < kIssues.size(); ++i)
				lines.push_back(text(stream.between(2, 4)));
		save("regional_centers.kvx", lines);
	}

	void writeRidings() {
		LineList lines;
		// A riding takes its name, its population, five lines per party and an end line, so 5 *
		// parties + 3. The last term covers the two lines around each region and the one that ends
		// the file. At full size this reserves 639,310 lines and spares repeated copying as the
		// list grows.
		lines.reserve(static_cast<size_t>(size.regions * size.ridingsPerRegion * (5 * size.parties + 3) +
		                                  3 * size.regions));
		for (int r = 0; r < size.regions; ++r) {
			lines.push_back("@" + regionNames[static_cast<size_t>(r)]);
			for (int k = 0; k < size.ridingsPerRegion; ++k) {
				lines.push_back(ridingName(r, k));
				lines.push_back(text(populations[static_cast<size_t>(r)][static_cast<size_t>(k)]));
				for (int p = 0; p < size.parties; ++p) {
					int share =
					    shares[static_cast<size_t>(r)][static_cast<size_t>(k)][static_cast<size_t>(p)];
					// Names and ratings come from this number and not from the stream. Region 1,
					// riding 2, party 3 gives 131 + 34 + 3 = 168: first name 0, last name (14 + 3)
					// % 12 = 5, so "Aldric Farrowby".
					int seed = r * 131 + k * 17 + p;
					lines.push_back(partyNames[static_cast<size_t>(p)]);
					// A party not standing still gets its five lines, with -1, "none" and "0",
					// which keeps the record of every riding the same length.
					lines.push_back(text(share));
					lines.push_back(
					    share < 0 ? "none" : personName(seed, true) + " " + personName(seed / 12 + p, false));
					lines.push_back(share < 0 ? "0" : text(1 + seed % 5));
					lines.push_back("0");
				}
				lines.push_back("@end riding");
			}
			lines.push_back("@end province");
		}
		lines.push_back("@end file");
		save("ridings/ridings_data.kvx", lines);
	}

	void writeCandidatesRunning() {
		LineList lines;
		for (int r = 0; r < size.regions; ++r) {
			for (int p = 0; p < size.parties; ++p) {
				// One riding is enough, so the search stops at the first. As riding 0 is contested
				// by every national party, the answer is "0" only for a regional party outside its
				// own region.
				bool any = false;
				for (int k = 0; k < size.ridingsPerRegion && !any; ++k)
					any = runsIn(p, r, k);
				lines.insert(lines.end(), {partyNames[static_cast<size_t>(p)], any ? "1" : "0"});
			}
			lines.push_back("@");
		}
		save("regions_candidates_running.kvx", lines);
	}

	void writePreviousElection() {
		LineList lines;
		for (int r = 0; r < size.regions; ++r)
			for (int k = 0; k < size.ridingsPerRegion; ++k) {
				const std::vector<int>& share = shares[static_cast<size_t>(r)][static_cast<size_t>(k)];
				// The winner is the party leading in the planned shares, the first one in a tie. A
				// party marked -1 cannot win, because the shares of those standing add up to 100.
				auto winner = std::max_element(share.begin(), share.end()) - share.begin();
				lines.push_back(ridingName(r, k) + "=" + partyNames[static_cast<size_t>(winner)]);
			}
		save("previous_election_data.kvx", lines);
	}

	void writeSmallTables() {
		LineList fundraising;
		// Five values per issue, one for each position, 90 lines in all. These are the last draws
		// taken from the stream.
		for (size_t i = 0; i < kIssues.size(); ++i)
			for (int position = 1; position <= 5; ++position)
				fundraising.push_back(text(stream.between(40, 60)));
		save("issue_position_fundraising.kvx", fundraising);
		save("preference_weights.kvx", {"310", "35", "4", "11", "27", "6"});
		save("country.kvx", {"Generated Federation", "Centrum", "Federal Banner"});
		save("default_parties_on.kvx", LineList(static_cast<size_t>(size.parties), "1"));
	}

	void writeMediaGroups() {
		LineList lines;
		// Groups of five neighbouring regions; the regions beyond the last full group stand alone.
		for (int first = 0; first + 5 <= size.regions && first < 60; first += 5) {
			lines.insert(lines.end(), {"@group", "Media Circle " + text(first / 5 + 1)});
			for (int r = first; r < first + 5; ++r)
				lines.push_back(regionNames[static_cast<size_t>(r)]);
			lines.push_back("@end group");
		}
		save("media_linked_regions.kvx", lines);
	}

	void writeEvents() {
		LineList lines = {"@random_external_events", "1"};
		// Repeats the numbers writeCandidate uses for the first leader of party 0, so the last
		// event can ask for a leader who exists. The two must be changed together.
		std::string leaderFirst = personName(0, true), leaderLast = personName(0, false);
		// The events form a chain: each from the second on depends on the one before it, and each
		// from the third on is ruled out when the event two before it ended calmly. Crisis 3 needs
		// "Crisis 2" and must not follow "Crisis 1 calmed".
		for (int e = 0; e < 6; ++e) {
			std::string name = "Crisis " + text(e + 1);
			lines.insert(lines.end(), {"@event", name, "@depends_if"});
			if (e > 0) lines.push_back("Crisis " + text(e));
			lines.insert(lines.end(), {"@end depends_if", "@depends_if_not"});
			// Has to match the spelling of the outcome names built below, event name plus "
			// calmed".
			if (e > 1) lines.push_back("Crisis " + text(e - 1) + " calmed");
			lines.insert(lines.end(), {"@end depends_if_not", "@depends_if_who"});
			if (e == 5) lines.insert(lines.end(), {leaderFirst, leaderLast});
			// The windows overlap by one day, so the chain can go on at once: the first event runs
			// from day 2 to 6 of the month, the second from 6 to 10, the sixth from 22 to 26.
			lines.insert(lines.end(),
			             {"@end depends_if_who", "@times_can_occur", text(1 + e % 2), "@first_date_can_occur",
			              "2040", "3", text(2 + 4 * e), "@last_date_can_occur", "2040", "3", text(6 + 4 * e),
			              "@event_will_occur", text(e % 2), "@chance_occurs_any_given_day",
			              text(15 + 5 * e)});
			// Two outcomes with chances 3 and 1. The calm one lowers the issue's profile by 1 and
			// the other raises it by 1. One outcome, the worse one of the fifth event, affects
			// "Integrity" instead of an issue.
			for (int o = 0; o < 2; ++o) {
				const char* issue = kIssues[static_cast<size_t>((e * 3 + o) % 18)];
				lines.insert(lines.end(),
				             {"@outcome",
				              name + (o == 0 ? " calmed" : " worsened"),
				              "@chance_outcome",
				              text(o == 0 ? 3 : 1),
				              "@headline",
				              std::string(o == 0 ? "Calm returns after " : "Anger grows over ") + issue,
				              "@headline_issue_name",
				              issue,
				              "@issue_affected_name",
				              e == 4 && o == 1 ? "Integrity" : issue,
				              "@profile_changes_by",
				              o == 0 ? "-1" : "1",
				              "@chance_issue_center_moves",
				              text(25 * o + 25),
				              "@distance_issue_center_moves",
				              "1",
				              "@target_issue_center",
				              text(1 + e % 5),
				              "@chance_any_given_region_gets_momentum_change",
				              "40",
				              "@issue_position_rewards",
				              "-1",
				              "0",
				              "0",
				              "1",
				              "1"});
			}
			lines.push_back("@end event");
		}
		save("events.kvx", lines);
	}

	void writeAdTypes() {
		LineList lines;
		const char* names[] = {"Broadcast", "Print", "Billboard"};
		for (int t = 0; t < 3; ++t) {
			// The low-quality costs are 1800, 1200 and 600, and the better qualities cost three
			// and five times that. One coefficient is written with a decimal comma, so both
			// decimal marks occur in the file.
			int cost = 600 * (3 - t);
			lines.insert(lines.end(), {"@ad_type",
			                           "@ad_type_name",
			                           names[t],
			                           "@production_budget_low_quality",
			                           text(cost),
			                           "@production_budget_med_quality",
			                           text(cost * 3),
			                           "@production_budget_high_quality",
			                           text(cost * 5),
			                           "@turns_to_make_low_quality",
			                           text(1 + t),
			                           "@turns_to_make_med_quality",
			                           text(2 + t),
			                           "@turns_to_make_high_quality",
			                           text(3 + t),
			                           "@chance_highly_successfuly_low_quality",
			                           "10",
			                           "@chance_highly_successfuly_med_quality",
			                           "30",
			                           "@chance_highly_successfuly_high_quality",
			                           "50",
			                           "@distribution",
			                           t == 1 ? "1" : "0",
			                           "@cost_to_run_per_turn_coefficient",
			                           t == 2 ? "0,8" : "1.25",
			                           "@base_power",
			                           text(2 - t),
			                           "@attack_backfire_chance",
			                           "15",
			                           "@attack_power_bonus",
			                           "1",
			                           "@turns_to_start",
			                           text(t % 2),
			                           "@turns_to_cancel",
			                           "1",
			                           "@max_turns_can_run",
			                           t == 1 ? "-1" : "8",
			                           "@num_immediately_available_first_turn",
			                           t == 0 ? "1" : "0",
			                           "@blurb",
			                           std::string(names[t]) + " advertising across the country."});
		}
		save("ad_types.kvx", lines);
	}

	void writeEndorsers() {
		LineList lines;
		// The remainders of e vary the records independently of one another, so that 24 endorsers
		// cover many combinations of date, state, bonus, region and issue without a draw.
		for (int e = 0; e < 24; ++e) {
			bool national = e % 2 == 0;
			int region = (e * 5) % size.regions;
			lines.insert(lines.end(), {"@endorser", "@name", "Association " + text(e + 1), "@date_endorses"});
			if (e % 3 == 0)
				lines.push_back("variable");
			else
				lines.insert(lines.end(), {"2040", "4", text(1 + e % 10)});
			const char* state = e % 5 == 1 ? "leaning" : e % 5 == 3 ? "decided" : "open";
			// The comparison goes through std::string because comparing two char pointers would
			// compare addresses, not text. An open endorser favours nobody; a leaning or decided
			// one needs a party.
			std::string favoured =
			    std::string(state) == "open" ? "none" : partyNames[static_cast<size_t>(e % size.parties)];
			lines.insert(lines.end(), {"@pp_effect",
			                           text(8 + e % 5),
			                           "@initial_state",
			                           state,
			                           "@party_favoured",
			                           favoured,
			                           "@monetary_bonus",
			                           text(e % 4 == 0 ? 0 : 1000 * (e % 4)),
			                           "@regions_affect",
			                           "@region",
			                           "@region_name",
			                           "-1",
			                           "@regional_momentum_affect",
			                           "0",
			                           "@regional_footsoldiers_affect",
			                           "1",
			                           "@region",
			                           "@region_name",
			                           regionNames[static_cast<size_t>(region)],
			                           regionNames[static_cast<size_t>((region + 1) % size.regions)],
			                           "@regional_momentum_affect",
			                           "1",
			                           "@regional_footsoldiers_affect",
			                           "2",
			                           "@end_regions_affect",
			                           "@issue_name",
			                           e % 6 == 5 ? "-1" : kIssues[static_cast<size_t>(e % 18)],
			                           "@issue_position",
			                           text(1 + e % 5),
			                           "@blurb",
			                           "A body of " + text(100 * (e + 1)) + " members.",
			                           "@endorser_national",
			                           national ? "1" : "0",
			                           "@endorser_regional"});
			// The last line holds either the region of a regional endorser or, for a national one,
			// the end key in its place, so each record has the same number of closing lines.
			lines.push_back(national ? "@end endorser_regional" : regionNames[static_cast<size_t>(region)]);
		}
		save("endorsers.kvx", lines);
	}

	void writeConversion() {
		LineList lines = {"@parties"};
		lines.insert(lines.end(), partyNames.begin(), partyNames.end());
		lines.push_back("@end parties");
		const int parties = size.parties;
		// One row per party with a value for every party, its own included, each row adding up to
		// 100.0. Counting in whole tenths keeps the sum exact, which fractions would not.
		for (int c = 0; c < parties; ++c) {
			lines.push_back(partyNames[static_cast<size_t>(c)]);
			// 70 stay with their own party; the other 30 spread evenly, written with tenths.
			int tenthsLeft = 300;
			for (int to = 0; to < parties; ++to) {
				int tenths;
				if (to == c)
					tenths = 700;
				else {
					// Counts the other parties still to come in this row, leaving out the row's
					// own. The last of them takes what remains: with 8 parties, six get 300 / 7 =
					// 42 tenths and the last 300 - 252 = 48, so 4.2 and 4.8.
					int othersAfter = parties - 1 - (to < c ? to : to - 1) - 1;
					tenths = othersAfter == 0 ? tenthsLeft : 300 / (parties - 1);
					tenthsLeft -= tenths;
				}
				// Odd columns use a decimal comma and even ones a point, so both marks occur
				// within a row.
				std::string value = text(tenths / 10) + (to % 2 ? "," : ".") + text(tenths % 10);
				lines.push_back(value);
			}
		}
		save("primary_secondary_conversion.kvx", lines);
	}

	// Positions run from 1 to 5 and start three further on for each party: party 2 begins 2, 3, 4,
	// 5, 1. The number is not used as an index, so writeCandidate may pass p + c. Parties five
	// apart share a platform.
	LineList platformOf(int party) const {
		LineList positions;
		for (size_t i = 0; i < kIssues.size(); ++i)
			positions.push_back(text(1 + static_cast<int>((static_cast<size_t>(party) * 3 + i) % 5)));
		return positions;
	}

	void writeParties() {
		LineList relations = {"@party_relations"};
		// Only neighbouring parties get a relation, from 30 to 79, so there is one pair fewer than
		// there are parties.
		for (int p = 0; p + 1 < size.parties; ++p)
			relations.insert(relations.end(),
			                 {partyNames[static_cast<size_t>(p)], partyNames[static_cast<size_t>(p + 1)],
			                  text(30 + (p * 11) % 50), "@"});
		relations.insert(relations.end(), {"@end", "@coalitions", partyNames[0], partyNames[1], "@end"});
		save("parties/party_relations.txt", relations);
		for (int p = 0; p < size.parties; ++p)
			writeParty(p);
	}

	void writeParty(int p) {
		const std::string& base = partyBases[static_cast<size_t>(p)];
		// Only the first party has two candidates. The same count governs the file names listed
		// here and the files written at the end of the method, so no listed candidate is without a
		// file.
		int candidates = p == 0 ? 2 : 1;
		LineList lines = {partyNames[static_cast<size_t>(p)], base + ".bmp", p % 5 == 0 ? "20000" : "0",
		                  text(1 + p % 5), "@candidates"};
		for (int c = 0; c < candidates; ++c)
			lines.push_back(base + "_leader" + text(c + 1) + ".txt");
		lines.push_back("@end");
		// The names must be those of ad types in writeAdTypes.
		if (p % 3 == 0)
			lines.insert(lines.end(), {"@free_ad_credits", "Broadcast", "@num_credits", "2.5", "Print",
			                           "@num_credits", "3", "@end_free_ad_credits"});
		// The first three parties aim for a majority, a minority and opposition in turn, and -1
		// stands where a party has no goal in percent or seats. The last two parties aim for 5
		// seats.
		lines.insert(lines.end(), {"@party_goal", "@majority_government", p == 0 ? "1" : "0",
		                           "@minority_government", p == 1 ? "1" : "0", "@official_opposition",
		                           p == 2 ? "1" : "0", "@percentage", p % 4 == 3 ? "10" : "-1", "@seats",
		                           p >= size.parties - 2 ? "5" : "-1", "@end_party_goal", "@incumbent",
		                           p == 0 ? "1" : "0", "@party_colour", kColours[static_cast<size_t>(p)]});
		// Every fourth party goes without a default candidate, so the table occurs both present
		// and absent.
		if (p % 4 != 3) {
			lines.insert(lines.end(), {"@default_candidate", "1", "3", "3", "3", "3"});
			LineList positions = platformOf(p);
			lines.insert(lines.end(), positions.begin(), positions.end());
			lines.push_back("@end");
		}
		lines.insert(lines.end(),
		             {"@general_election_block_grant", text(1 + p % 2), "@party_name_abbreviation",
		              base.substr(0, 3), "@party_daily_fundraising_coefficient", p % 2 ? "1,1" : "0.95",
		              "@party_daily_fundraising_bonus", text(10 * p),
		              "@party_daily_fundraising_bonus_plus_minus", text(p), "@party_national",
		              regionalBase[static_cast<size_t>(p)] >= 0 ? "0" : "1", "@party_regional",
		              regionalBase[static_cast<size_t>(p)] >= 0
		                  ? regionNames[static_cast<size_t>(regionalBase[static_cast<size_t>(p)])]
		                  : "@end party_regional"});
		save("parties/" + base + ".txt", lines);
		for (int c = 0; c < candidates; ++c)
			writeCandidate(p, c);
	}

	void writeCandidate(int p, int c) {
		const std::string& base = partyBases[static_cast<size_t>(p)];
		// Must match the name writeParty lists; the pictures and the running mates' files build on
		// it as well.
		std::string file = base + "_leader" + text(c + 1);
		// A regional party's leader lives in the party's own region; the others are spread out,
		// party 4 in region 12 when there are that many. The file gives the home both by name and
		// by number, and the two must agree.
		int home = regionalBase[static_cast<size_t>(p)] >= 0 ? regionalBase[static_cast<size_t>(p)]
		                                                     : (p * 3 + c) % size.regions;
		int mates = p % 2 == 0 ? 2 : 1;
		LineList lines = {c == 0 ? "none" : "Dr.",
		                  personName(p + c * 5, true),
		                  personName(p * 7 + c, false),
		                  file + "_large.bmp",
		                  file + "_small.bmp",
		                  (p + c) % 2 ? "female" : "male",
		                  "// age",
		                  text(40 + p + c),
		                  regionNames[static_cast<size_t>(home)],
		                  text(home),
		                  "// leadership, integrity, experience, issue familiarity",
		                  text(2 + p % 3),
		                  text(2 + (p + 1) % 3),
		                  text(2 + (p + 2) % 3),
		                  text(3),
		                  "// charisma, stamina, debating",
		                  text(2 + c + p % 2),
		                  text(3),
		                  text(2 + p % 3),
		                  "// platform"};
		// The first candidate has the party's own platform; the second one of party 0 takes that
		// of party 1, so the two differ.
		LineList positions = platformOf(p + c);
		lines.insert(lines.end(), positions.begin(), positions.end());
		lines.push_back("@running mates");
		for (int m = 0; m < mates; ++m)
			lines.push_back(file + "_mate" + text(m + 1) + ".txt");
		lines.insert(lines.end(), {"@end", "@candidate blurb", "A generated leader.", "@end", "@crusaders"});
		for (int k = 0; k < 5; ++k)
			lines.push_back(personName(p + k, true) + " " + personName(p + 2 * k + 1, false));
		lines.insert(lines.end(),
		             {"@end", "// funds", text(15000 + 1000 * p), "@french debate bonus", text(p % 5 - 2)});
		if (regionalBase[static_cast<size_t>(p)] >= 0)
			lines.insert(lines.end(), {"@regional_bonuses", regionNames[static_cast<size_t>(home)], "4",
			                           "@end regional_bonuses"});
		save("parties/candidates/" + file + ".txt", lines);
		for (int m = 0; m < mates; ++m) {
			// Running mates come from the regions after the leader's, going round to region 0 past
			// the last.
			int mateHome = (home + m + 1) % size.regions;
			LineList mate = {personName(p + m + 3, true), personName(p + m + 4, false),
			                 regionNames[static_cast<size_t>(mateHome)], text(mateHome)};
			// Seven lines with a single "1" among the first five; the last two are "0" for every
			// mate.
			for (int bonus = 0; bonus < 7; ++bonus)
				mate.push_back(bonus == (p + m) % 5 ? "1" : "0");
			save("parties/candidates/running_mates/" + file + "_mate" + text(m + 1) + ".txt", mate);
		}
	}
};

} // namespace

void writeMaxScenario(const std::string& folder, ScenarioSize size) {
	// An error ends the writing at once and passes to the caller, and the tables written up to
	// then stay in the folder.
	Writer(folder, size).write();
}
