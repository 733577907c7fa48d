#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kAlienationChancePerStep = 20;
constexpr int kFlipFlopChancePerStep = 20;
// Tenths of a riding's share that alienated supporters take away.
constexpr int kSupportLost = 20;
constexpr int kIntegrityTopic = 1;
} // namespace

int Game::getPlatformDistance(int party, int other) const {
	const Player& a = *players[party];
	const Player& b = *players[other];
	const RASKintArray& profile = country->getIssueProfile();
	int distance = 0;
	for (int issue = 0; issue < kNumIssues; ++issue)
		distance += std::abs(a.getPresident().getPlatformPosition(issue) -
		                     b.getPresident().getPlatformPosition(issue)) *
		            profile.getValue(kNumAttributes + issue);
	return distance;
}

int Game::getMostOpposedParty(int party) const {
	int most = 0;
	int largest = -1;
	for (int other = 0; other < getNumPlayers(); ++other) {
		if (other == party) continue;
		const int distance = getPlatformDistance(party, other);
		if (distance > largest) {
			largest = distance;
			most = other;
		}
	}
	return most;
}

// Supporters who leave a riding over a switch: taken from the leaning share where the decided one is
// the smaller and short of the full amount, else from the decided share; what is taken is made a
// multiple of three and shared out between the most opposed party's leaners, the undecided and the
// non-partisans, and a tenth that does not divide leaves the riding.
void Game::alienateSupporters(int party) {
	using namespace riding_record;
	const int opposed = getMostOpposedParty(party);
	for (int region = 0; region < numRegions; ++region) {
		Electorate& electorate = country->getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding) {
			RidingRecord record = electorate.getRidingRecord(riding);
			const int decidedShare = record[decided(party)];
			const int leaningShare = record[leaning(party)];
			const int cell = decidedShare < kSupportLost && decidedShare < leaningShare ? leaning(party) : decided(party);
			int taken = std::min(kSupportLost, static_cast<int>(record[cell]));
			if (taken <= 0) continue;
			if (taken % 3 != 0) --taken;
			record[cell] -= taken;
			record[leaning(opposed)] += taken / 3;
			record[kUndecided] += taken / 3;
			record[kFixed] += taken / 3;
			// The averages take this in with the region's next voter move, as they always have.
			electorate.setRidingRecordLeavingAverages(riding, record);
		}
	}
}

void Game::processPlatformChanges() {
	const RASKintArray& profile = country->getIssueProfile();
	for (int party = 0; party < getNumPlayers(); ++party) {
		President& leader = players[party]->getPresident();
		for (int issue = 0; issue < kNumIssues; ++issue) {
			const int position = leader.getPlatformPosition(issue);
			const int steps = std::abs(position - leader.getStartPlatformPosition(issue));
			if (steps != 0) {
				const std::string issueName = getPlatformIssueName(issue);
				if (percentChance(steps * kAlienationChancePerStep)) {
					addMessage(party, "Your plank position change has alienated some of your supporters!", true);
					addMessage(party, "(Lose national percentage, negative news story.)", true);
					newsBox->addStory(party, kIntegrityTopic, 2, -1,
					                  leader.getLastName() + " Loses Base Support On " + issueName +
					                      " Issue Due To Position Switch!",
					                  NewsStory::Ordinary);
					alienateSupporters(party);
				} else if (percentChance(steps * profile.getValue(kNumAttributes + issue) * kFlipFlopChancePerStep)) {
					addMessage(party, "Your plank position change has caused a negative news story.", true);
					newsBox->addStory(party, kIntegrityTopic, 3, -1, leader.getLastName() + " Flip-Flops On " + issueName + " Issue!",
					                  NewsStory::Ordinary);
				} else {
					addMessage(party, "We have gotten away with changing our " + issueName + " plank position!", true);
				}
			}
			leader.setStartPlatformPosition(issue, position);
		}
	}
}
