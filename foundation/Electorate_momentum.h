#pragma once
// The bounds of a party's issue momentum in a region: the moves keep to them and the save loader
// refuses anything beyond them.

#include "foundation/Country.h"

namespace electorate_momentum {

// An issue's momentum for a party moves a step at a time within these bounds.
constexpr int kMinTopicMomentum = -2;
constexpr int kMaxTopicMomentum = 2;
// A momentum score is the sum over the topics of the topic's momentum times its importance: what the
// game writes lies within this bound, and the day takes ten times a score as a chance.
constexpr int kMomentumScoreLimit = Electorate::kNumTopics * kMaxTopicMomentum * Country::kHighestImportance;
static_assert(-kMinTopicMomentum == kMaxTopicMomentum, "the bound holds on both sides");

} // namespace electorate_momentum
