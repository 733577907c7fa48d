// Each party's momentum on the issues in the region, and the scores and chances made of it.
#include "foundation/Electorate.h"

#include "foundation/Electorate_momentum.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/Error_box.h"

#include <string>

using namespace riding_record;
using namespace electorate_momentum;

// Moves one party's momentum on one issue and holds it inside the bounds the save loader checks: a
// value of 1 with a delta of 3 ends at 2. The stored momentumScore stays as it was until
// computeMomentum runs again.
void Electorate::changeIssueMomentum(int party, int topic, int delta) {
	if (!isPartyWithin(party, "error in Electorate::changeIssueMomentum")) return;
	if (topic < 0 || topic >= kNumTopics) {
		showErrorBox("topic " + std::to_string(topic) + " out of range",
		             "error in Electorate::changeIssueMomentum");
		return;
	}
	// The table is flat, one run of kNumTopics values per party, so an unchecked topic equal to
	// kNumTopics would change the next party's first topic.
	int& value = topicMomentum[party * kNumTopics + topic];
	value = clampedAdd(value, delta, kMinTopicMomentum, kMaxTopicMomentum);
}

// Each nonzero value makes its own roll and goes at most one step toward 0, never across it, so a
// 2 needs at least two calls to fade. A 0 makes no roll.
void Electorate::decayIssueMomentum() {
	for (int& value : topicMomentum) {
		if (value > 0) {
			if (percentChance(40)) --value;
		} else if (value < 0) {
			if (percentChance(40)) ++value;
		}
	}
}

int Electorate::getTopicMomentumScore(int party, const int32_t* profileLevels) const {
	if (!isPartyWithin(party, "error in Electorate::getTopicMomentumScore")) return 0;
	int score = 0;
	for (int topic = 0; topic < kNumTopics; ++topic)
		score += profileLevels[topic] * topicMomentum[party * kNumTopics + topic];
	return score;
}

// Stores the scores that both rolls read. Slots from numParties up keep their earlier scores.
void Electorate::computeMomentum(int numParties, const int32_t* profileLevels) {
	numParties = std::clamp(numParties, 0, kMaxParties);
	for (int party = 0; party < numParties; ++party)
		momentumScore[party] = getTopicMomentumScore(party, profileLevels);
}

bool Electorate::rollMomentumGain(int party) const {
	return percentChance(getMomentumScore(party) * 10);
}

// A score of -3 rolls a chance of 30; a score of 0 or more returns false without rolling.
bool Electorate::rollMomentumLoss(int party) const {
	const int score = getMomentumScore(party);
	return score < 0 && percentChance(-score * 10);
}

int Electorate::getTopicMomentum(int party, int topic) const {
	if (!isPartyWithin(party, "error in Electorate::getTopicMomentum")) return 0;
	if (topic < 0 || topic >= kNumTopics) {
		showErrorBox("topic " + std::to_string(topic) + " out of range",
		             "error in Electorate::getTopicMomentum");
		return 0;
	}
	return topicMomentum[party * kNumTopics + topic];
}

int Electorate::getMomentumScore(int party) const {
	if (!isPartyWithin(party, "error in Electorate::getMomentumScore")) return 0;
	return momentumScore[party];
}
