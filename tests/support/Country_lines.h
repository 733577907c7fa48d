/*
 * The constructor fills the lists in one pass by arithmetic on the party, region, riding and issue
 * numbers, so equal sizes give equal lines. partyName() and regionName() are the only sources of
 * those names, which keeps the lists in agreement with each other and with the leaders. build()
 * then hands the lists to Country and can be called again with other switches.
 */
#pragma once
// Generated scenario lines for a country of any size (up to the largest the game allows), with
// leaders for every party, so that tests and benchmarks can build Country, State and Electorate
// without a scenario folder. Header-only: the benchmarks include it too.

#include "campaign/President.h"
#include "foundation/Country.h"

#include <memory>
#include <string>
#include <vector>

struct CountryLines {
	int numRegions = 0;
	int ridingsPerRegion = 0;
	int numParties = 0;
	std::vector<std::unique_ptr<President>> presidents;
	LeaderList leaders;
	LineList regionVariables;
	LineList electorateTrends;
	LineList regionsCandidatesRunning;
	LineList ridingsData;
	LineList defaultCandidates;
	LineList regionalCenters;

	static std::string partyName(int p) { return "Party " + std::to_string(p); }
	static std::string regionName(int j) { return "Region " + std::to_string(j); }

	CountryLines(int regions, int ridings, int parties)
	    : numRegions(regions), ridingsPerRegion(ridings), numParties(parties) {
		for (int p = 0; p < parties; ++p) {
			auto leader = std::make_unique<President>(regions);
			leader->setPartyName(partyName(p));
			// Each figure cycles through 1 to 5 with a shift of its own, so one leader's five
			// differ: party 0 gets leadership 1, integrity 3, experience 5, charisma 2 and issue
			// familiarity 4.
			leader->setLeadership(1 + p % 5);
			leader->setIntegrity(1 + (p + 2) % 5);
			leader->setExperience(1 + (p + 4) % 5);
			leader->setCharisma(1 + (p + 1) % 5);
			leader->setAllIssueFamiliarity(1 + (p + 3) % 5);
			for (int issue = 0; issue < President::kNumIssues; ++issue)
				leader->setPlatformPosition(issue, 1 + (p + issue) % 5);
			// The figures have to be taken before the move below, which leaves leader null.
			leaders.push_back(leader->figures());
			presidents.push_back(std::move(leader));
		}
		// The list opens with the party count, the party names, the region count and a "0". Each
		// region then adds 2 * parties + 3 lines, so 9 with three parties.
		electorateTrends.push_back(std::to_string(parties));
		for (int p = 0; p < parties; ++p)
			electorateTrends.push_back(partyName(p));
		electorateTrends.push_back(std::to_string(regions));
		electorateTrends.push_back("0");
		for (int j = 0; j < regions; ++j) {
			const std::string name = regionName(j);
			for (const std::string& line : LineList{name, "text one", name + " Harbour", name + " Hills",
			                                        name + " Falls", "text five", "text six", "pic"})
				regionVariables.push_back(line);
			for (int point = 0; point < 5; ++point) {
				// Five pairs of lines, the last two pairs "none". Region 2 gives 20 and 40, 21 and
				// 41, then 22 and 42.
				regionVariables.push_back(point < 3 ? std::to_string(10 * j + point) : "none");
				regionVariables.push_back(point < 3 ? std::to_string(20 * j + point) : "none");
			}
			for (const std::string& line : LineList{
			         std::string("0"), std::to_string(1000 * ridings + 500 * j), std::string("20"),
			         std::string("t21"), std::string("t22"), std::to_string(5 * j), std::to_string(7 * j),
			         std::string("25"), std::string("26"), "R" + std::to_string(j), std::string("1930")})
				regionVariables.push_back(line);

			for (int p = 0; p < parties; ++p) {
				// The first figure stays within -3 to 3 and the second within 40 to 89: party 2 in
				// region 4 gives 3 and 66.
				electorateTrends.push_back(std::to_string((p + j) % 7 - 3));
				electorateTrends.push_back(std::to_string(40 + (p * 11 + j) % 50));
			}
			electorateTrends.push_back(std::to_string(10 + j % 10));
			electorateTrends.push_back("2");
			electorateTrends.push_back("@");

			for (int p = 0; p < parties; ++p) {
				regionsCandidatesRunning.push_back(partyName(p));
				// The "0" comes where party and region add up to 8, 17, 26 and so on, so a small
				// country, with sums up to 7, has none.
				regionsCandidatesRunning.push_back((p + j) % 9 == 8 ? "0" : "1");
			}
			regionsCandidatesRunning.push_back("@");

			ridingsData.push_back("@" + name);
			// A riding takes 2 lines, 5 for each party and an end mark: 18 with three parties.
			for (int k = 0; k < ridings; ++k) {
				ridingsData.push_back(name + " riding " + std::to_string(k));
				ridingsData.push_back(std::to_string(800 + (k * 37 + j * 11) % 400));
				for (int p = 0; p < parties; ++p) {
					// The first two parties run in every riding. A later one sits out where the
					// sum divides by 4, as party 2 does in riding 2 of region 0, but still takes
					// its five lines, so the spacing holds.
					const bool running = p < 2 || (p + k + j) % 4 != 0;
					ridingsData.push_back(partyName(p));
					ridingsData.push_back(running ? std::to_string(5 + (p * 13 + k * 7 + j * 3) % 40) : "-1");
					ridingsData.push_back(running ? "Candidate " + std::to_string(p) + "-" + std::to_string(k)
					                              : "none");
					ridingsData.push_back(std::to_string((p + k) % 6));
					ridingsData.push_back("x");
				}
				ridingsData.push_back("@end riding");
			}
			ridingsData.push_back("@end province");
			// No mark divides the regions here, so region j's lines start at index 18 * j.
			for (int issue = 0; issue < 18; ++issue)
				regionalCenters.push_back(std::to_string(1 + (issue + j) % 5));
		}
		for (int p = 0; p < parties; ++p) {
			// Every third slot has no default candidate.
			defaultCandidates.push_back(p % 3 == 2 ? "0" : "Default " + std::to_string(p));
			// A slot without a candidate is filled with "0" to the same length, 1 + 4 + 18 = 23
			// lines, so party p's lines start at 23 * p.
			for (int line = 1; line < 5; ++line)
				defaultCandidates.push_back(p % 3 == 2 ? "0" : "3");
			for (int issue = 0; issue < 18; ++issue)
				defaultCandidates.push_back(p % 3 == 2 ? "0" : std::to_string(1 + (issue * p) % 5));
		}
	}

	// Builds a country from copies of the lines, so that the lines can build again.
	Country build(bool dynamism = true, bool regionalism = false, bool useRegionalOffsets = false) const {
		LineList trends = electorateTrends;
		LineList running = regionsCandidatesRunning;
		return Country(leaders, true, "Testland", 538, "Capital City", "flag.bmp", "Onward", "sixth",
		               numRegions, regionVariables, trends, dynamism, regionalism,
		               regionalism ? &regionalCenters : nullptr, LineList{}, defaultCandidates, running,
		               ridingsData, useRegionalOffsets);
	}
};
