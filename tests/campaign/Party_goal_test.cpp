#include "campaign/Party_goal.h"

#include <gtest/gtest.h>

namespace {

TEST(PartyGoal, TheSentenceSaysWhatTheBlockAsks) {
	struct Case {
		LineList block;
		const char* sentence;
	};
	const Case cases[] = {
	    {{"@majority_government", "1", "@minority_government", "0", "@official_opposition", "0", "@percentage", "40",
	      "@seats", "-1", "@end_party_goal"},
	     "Win a Majority Government, with at least 40% Nationally"},
	    {{"@majority_government", "0", "@minority_government", "0", "@official_opposition", "0", "@percentage", "-1",
	      "@seats", "300"},
	     "Win at least 300 Seats"},
	    {{"@majority_government", "1", "@percentage", "35", "@seats", "320"},
	     "Win a Majority Government, with at least 35% Nationally and 320 Seats"},
	    {{"@official_opposition", "1", "@seats", "1"}, "Become the Official Opposition, with at least 1 Seat"},
	    {{"@percentage", "25", "@seats", "12"}, "Win at least 25% Nationally and 12 Seats"},
	    {{"@seats", "2"}, "Win at least 2 Seats"},
	    // "35%" is no whole number: the goal asks for no share rather than for 35 percent.
	    {{"@percentage", "35%", "@seats", "2"}, "Win at least 2 Seats"},
	    {{"@official_opposition", "1", "@percentage", "35%"}, "Become the Official Opposition"},
	    // Several kinds are run together, as the sentence always did.
	    {{"@majority_government", "1", "@minority_government", "1"}, "Win a Majority GovernmentWin a Minority Government"},
	    // A keyword that is missing, has no value or no number asks for nothing.
	    {{"@majority_government"}, ""},
	    {{"@seats", "many", "@percentage", "x", "@minority_government", "1"}, "Win a Minority Government"},
	    {{}, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.sentence);
		EXPECT_EQ(partyGoalSentence(PartyGoal::fromLines(c.block)), c.sentence);
	}
	const PartyGoal none = PartyGoal::fromLines({"@seats", "many"});
	EXPECT_EQ(none.seats, -1);
	EXPECT_EQ(none.percentage, -1);
	EXPECT_FALSE(none.majorityGovernment || none.minorityGovernment || none.officialOpposition);
}

} // namespace
