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

// An ad type's figures that an ad made from the type keeps, adds into its power and counts down
// day by day, as a save's ad holds them: base power and attack bonus are summed with the topic's
// advantage and the ad's own bonus, the backfire chance is rolled, the start and cancel turns are
// counted down region by region, and the turns it may run (-1: unlimited) are compared with the
// turns it has run.
inline constexpr FigureRange kAdBasePower{-kSavedFigureLimit, kSavedFigureLimit, "the ad's base power"};
inline constexpr FigureRange kAdBackfireChance{-kSavedFigureLimit, kSavedFigureLimit, "the ad's backfire chance"};
inline constexpr FigureRange kAdAttackPowerBonus{-kSavedFigureLimit, kSavedFigureLimit,
                                                 "the ad's attack power bonus"};
inline constexpr FigureRange kAdTurnsToStart{-kSavedFigureLimit, kSavedFigureLimit, "the ad's turns to start"};
inline constexpr FigureRange kAdTurnsToCancel{-kSavedFigureLimit, kSavedFigureLimit, "the ad's turns to cancel"};
inline constexpr FigureRange kAdMaxTurns{-kSavedFigureLimit, kSavedFigureLimit, "the ad's most turns"};
// The ads of a type a party may make free on the first day (-1: no limit of its own); the day takes
// the ones used off it.
inline constexpr FigureRange kAdsAvailableFirstDay{-kSavedFigureLimit, kSavedFigureLimit,
                                                   "the ads available on the first day"};
// An ad type's figures that may be any int: the production budget is charged with a clamp, the days
// to make are counted down only while above 0, the chance of high success is held at 100 before it
// is rolled or kept, and the distribution is only asked whether it is 1. No sum of the day takes
// them as they stand.
inline constexpr FigureRange kAdProductionBudget{INT_MIN, INT_MAX, "the ad's production budget"};
inline constexpr FigureRange kAdDaysToMake{INT_MIN, INT_MAX, "the ad's days to make"};
inline constexpr FigureRange kAdChanceHighlySuccessful{INT_MIN, INT_MAX, "the ad's chance of high success"};
inline constexpr FigureRange kAdDistribution{INT_MIN, INT_MAX, "the ad's distribution"};

// An interviewer's figures, which a party's interview copies: the difficulty multiplies five times
// the leader's issue familiarity in the interview's odds, and the profile becomes a news story's,
// which the day counts down.
inline constexpr FigureRange kInterviewDifficulty{-kSavedFigureLimit, kSavedFigureLimit,
                                                  "the interviewer's difficulty"};
inline constexpr FigureRange kInterviewProfile{-kSavedFigureLimit, kSavedFigureLimit, "the interviewer's profile"};

// The six weights of a vote transfer. Any int: the transfer multiplies each in 64 bits by a figure
// of the receiving party, of which only its relations (any int) take the product near 2^62 and the
// others (a flag, attribute sums, the establishment, a platform distance) stay far smaller, so the
// five products sum inside 64 bits; the pair's score is held before it is squared, and the sixth
// weight multiplies a double.
inline constexpr FigureRange kPreferenceWeight{INT_MIN, INT_MAX, "the preference weight"};
// A running mate's seven figures, the first four also the leader's running-mate bonuses. Any int:
// the game only keeps them; nothing of the day adds to them or multiplies them.
inline constexpr FigureRange kRunningMateBonus{INT_MIN, INT_MAX, "the running-mate bonus"};
// A party goal's figures: the kinds of government (0 asks for none), and the least national share
// and seat count (-1 asks for none). Any int: they are only compared with the party's result.
inline constexpr FigureRange kPartyGoalFigure{INT_MIN, INT_MAX, "the party goal's figure"};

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
