#pragma once
// The nation of one campaign: its regions (at most 70), the national figures derived from them,
// the national issue profile (a level 1..4 per topic), the regional issue centres and a few
// national texts. Wherever a region is asked for, the index equal to the number of regions means
// the whole country.

#include "foundation/Electorate.h"
#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"
#include "foundation/State.h"

#include <optional>
#include <string>
#include <vector>

class SaveLineReader;

class Country {
public:
	static constexpr int kMaxRegions = 70;
	static constexpr int kNumTopics = 22;
	static constexpr int kNumIssues = 18;
	// An issue's importance: low, medium, high or dominating.
	static constexpr int kLowestImportance = 1;
	static constexpr int kHighestImportance = 4;
	static constexpr RASKintArray::Bounds kImportanceBounds{true, true, kLowestImportance, kHighestImportance};

	// Empty, for loading.
	Country() = default;
	// Builds the country of a new game. electorateTrends and regionsCandidatesRunning are consumed
	// from the front while the regions are built; playingDefaultCandidates is not used here.
	Country(const LeaderList& leaders, bool setUp, const std::string& countryName, int nationalSeatFigure,
	        const std::string& capital, const std::string& flagName, const std::string& motto,
	        const std::string& sixthText, int numRegions, const LineList& regionVariables,
	        LineList& electorateTrends, bool dynamism, bool regionalism, const LineList* regionalCenterLines,
	        const LineList& playingDefaultCandidates, const LineList& allDefaultCandidates,
	        LineList& regionsCandidatesRunning, const LineList& ridingsData, bool useRegionalOffsets);

	// Save to and load from save lines; a load that fails leaves the country as it was.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);
	// The same from a reader, which may stream the file: each region is read on its own.
	void load(SaveLineReader& reader);

	// Regions and ridings.
	int getNumRegions() const { return numRegions; }
	// Asked for on every voter move, so the in-range path is inline.
	State& getRegion(int region) {
		return region >= 0 && region < numRegions ? regions[static_cast<size_t>(region)] : regionOutOfRange(region);
	}
	const State& getRegion(int region) const {
		return region >= 0 && region < numRegions ? regions[static_cast<size_t>(region)] : regionOutOfRange(region);
	}
	Electorate& getElectorate(int region) { return getRegion(region).getElectorate(); }
	const Electorate& getElectorate(int region) const { return getRegion(region).getElectorate(); }
	std::string getRegionName(int region) const;
	int getRegionNumber(const std::string& regionName, const std::string& caller) const;
	// getRegionNumber's search without its report: -1 for a name no region has.
	int findRegionNumber(const std::string& regionName) const;
	int getNumSeats(int region) const;
	int getNumRidings(int region) const;
	int getTotalSeats() const;
	int getTotalRidings() const { return totalRidings; }
	int getMajority() const;
	int getNumRidingsInRegion(int region) const;
	int getFirstRidingOfRegion(int region) const;
	int getRidingNumber(int region, const std::string& ridingName) const;
	double getRidingPopulation(int region, int riding) const;
	// out holds one cell per riding of the country, in nation-wide order.
	void getRidingVoters(int32_t* out, int percent) const;
	bool isPartyListedInRegion(int region, const std::string& partyName) const;
	// out holds one cell per region.
	void getRegionsListingParty(int32_t* out, const std::string& partyName) const;

	// Support and momentum.
	int getRegionalSupport(int party, int region) const;
	int getNationalPercentage(int party) const;
	int getNationalPercentageOfDecided(int party) const;
	double getNationalIssueMomentum(int party, int topic) const;
	double getWeightedIssueMomentum(int party, int topic) const;
	double getNationalMomentumScore(int party, const int32_t* importances) const;
	void computeAllRegionalAverages() const;

	// The national issue profile.
	RASKintArray& getIssueProfile() { return issueProfile; }
	const RASKintArray& getIssueProfile() const { return issueProfile; }
	std::string getIssueImportanceName(int topic) const;
	double getMeanIssueImportance() const;
	int getRandomWeightedIssue() const;
	int getRandomWeightedPolicyIssue() const;

	// Regional issue centres (positions 1..5); 3 without centres or for the whole country.
	int getRegionalIssueCenter(int region, int issue) const;
	void setRegionalIssueCenter(int region, int issue, int value);
	bool hasRegionalCenters() const { return regionalCentersOn != 0; }

	// National texts and figures.
	const std::string& getName() const { return countryName; }
	const std::string& getCapital() const { return capital; }
	// Also the national flag picture's file name, relative to the scenario folder.
	const std::string& getFlagName() const { return flagName; }
	const std::string& getMotto() const { return motto; }
	const std::string& getNationalPicture() const { return nationalPicture; }
	int getTotalWeight() const { return totalWeight; }
	int getNationalSeatFigure() const { return nationalSeatFigure; }
	const RASKintArray& getRegionWeights() const { return regionWeights; }

	bool operator==(const Country& other) const = default;

private:
	bool isRegionWithin(int region, const char* caller) const;
	// Reports the region and answers with what getRegion falls back to.
	State& regionOutOfRange(int region) const;
	// Reads every field in save order into this country, whatever a failure leaves half read.
	void readSaved(SaveLineReader& reader);

	// Handed in at construction; saved and loaded only.
	int nationalSeatFigure = 0;
	int totalRidings = 0;
	int regionalCentersOn = 0;
	// 18 lines per region, region after region.
	LineList regionalCenters;
	int numRegions = 0;
	std::vector<State> regions;
	RASKintArray regionWeights;
	std::string countryName;
	int totalWeight = 0;
	std::string capital;
	std::string flagName;
	std::string motto;
	std::string nationalPicture;
	std::string sixthText;
	RASKintArray issueProfile;
	int spareInteger = 0;
};
