#pragma once
// How many ridings of a region each party finds close: those where its support and its best rival's,
// each in whole percent (tenths divided by ten), lie less than kCloseMargin apart. A party's best
// rival is the riding's leader, or the runner-up for the leader itself; with no rival the rival's
// support is -1. The computer parties weigh every region by these counts, so every party is counted
// in one pass.

#include "foundation/Electorate.h"

#include <array>

namespace close_ridings {
using Counts = std::array<int, riding_record::kMaxParties>;

// A riding is close for a party when its margin (Electorate::getRidingMargin) lies below this.
constexpr int kCloseMargin = 5;

// The counts of the first numParties party slots over ridings records; the other slots count 0.
Counts count(const RidingRecord* records, int ridings, int numParties);
} // namespace close_ridings
