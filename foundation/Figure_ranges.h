#pragma once
// The ranges of the scenario's figures that the day's arithmetic multiplies, counts out one step at a
// time or subtracts from a day count. The new-game builder refuses a scenario figure outside its
// range, naming the file and the line, and the save loader refuses the same figure in a save: what
// the game saves, it loads, and a figure that could not be loaded is never built.

#include "foundation/Line_list.h"

#include <climits>
#include <string>


namespace figureRanges {

// A leader's attributes and skill levels run 1..5 (skills from 0) in every scenario. A save may
// hold figures of a scenario that stretches the scale, but none this far out; within it every
// weight and chance the day builds from a leader's figures stays far inside an int.
inline constexpr int kLeaderScaleLimit = 100;

// Each unused CP is turned into money one at a time every evening.
inline constexpr FigureRange kBaseCP{0, 1000, "the base CP"};
// A riding's voters are its population times this percent.
inline constexpr FigureRange kVoterTurnout{0, 100, "the voter turnout"};
// Subtracted from the days left; -1 never bans ads, -2 bans them from the start. A century of days
// is longer than any campaign.
inline constexpr FigureRange kAdBanDays{-2, 36600, "the days of the ad ban"};
// A party's own poll counts the days since it last came out, one a day from 0 on its poll day: it
// never runs past the campaign, and a century of days is longer than any.
inline constexpr FigureRange kDaysSinceLastPoll{0, 36600, "the days since the last poll"};
// The economy, 1 "Very Weak" .. 5 "Very Strong": a day's drift keeps it there, and an incumbent's
// campaigning adds the level less 3.
inline constexpr FigureRange kEconomyLevel{1, 5, "the economy level"};
// The day of the week the polls come out on, 1 Sunday .. 7 Saturday.
inline constexpr FigureRange kPollWeekday{1, 7, "the poll weekday"};
// An endorser's stand on its issue, on the platform's scale 1 (Left) .. 5 (Right).
inline constexpr FigureRange kEndorserIssuePosition{1, 5, "the endorser's issue position"};
// Multiplied by twice the money scale when an endorser brings money.
inline constexpr FigureRange kFundraisingCoefficient{0, 100000, "the fundraising coefficient"};
// A value of the issue-position fundraising table: a day sums 18 of them, which stays far inside an
// int.
inline constexpr FigureRange kFundraisingTableValue{-100000000, 100000000, "the fundraising table's value"};
// Added to the ads a party is making before its ads are counted off.
inline constexpr FigureRange kMaxAdsPerPlayer{0, 1000, "the most ads a party may run"};
// A candidate's strength, one more where the party's targeting of the riding is complete, is ten
// times a foot soldier's chance in the riding, and three times, with the momentum score and the
// establishment added and the whole doubled, a recruit's chance there. A strength of 9 already makes
// every roll certain; a million either way keeps both chances, and the strength's share of a vote
// transfer, far within an int.
inline constexpr FigureRange kCandidateStrength{-kSavedFigureLimit, kSavedFigureLimit, "the candidate strength"};
// The ridings of a region are weighed by their populations: never below 0, so that the weighted
// averages stay averages of the riding records.
inline constexpr FigureRange kRidingPopulation{0, INT_MAX, "the riding population"};
// A leader's attributes and skills, as a candidate file gives them and a save holds them.
inline constexpr FigureRange kLeaderFigure{-kLeaderScaleLimit, kLeaderScaleLimit,
                                           "the leader's figure"};

// Where the map draws a region: its points ("none" is -1) and its label's anchor, pixels of the map
// picture. The label and its icons are drawn a text's width and height off the anchor: a million
// either way lies far off any picture and keeps those sums inside an int.
inline constexpr FigureRange kMapCoordinate{-kSavedFigureLimit, kSavedFigureLimit, "the map coordinate"};
// A region's weight, the population its ridings are scaled up to. Every national figure divides by
// the sum of the weights, which is one int: the builder and the loader add them up in 64 bits and
// refuse a sum past an int, so one weight may be any int that is not negative.
inline constexpr FigureRange kRegionWeight{0, INT_MAX, "the region weight"};
// A region's values that the game keeps, saves and compares (values 20, 25 and 26, and the time its
// polls close, hours x 100 + minutes, against the election night's clock).
inline constexpr FigureRange kRegionValue{-kSavedFigureLimit, kSavedFigureLimit, "the region's value"};

} // namespace figureRanges
