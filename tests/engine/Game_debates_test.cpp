// The leaders' media appearances: skills that fade without practice, interviews and debates.

#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "tests/engine/Test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_game;

namespace {
// Gives each leader a fixed surname by party index, so party 0 is Arlo, 1 is Brant and 2 is Corvo
// in the expected texts. There are three names, so a game with more parties would read past the
// end of the list.
void nameLeaders(Game& game) {
	const std::vector<std::string> names{"Arlo", "Brant", "Corvo"};
	for (int party = 0; party < game.getNumPlayers(); ++party)
		game.getPlayer(party)->getPresident().setLastName(names[party]);
}

Interviewer interviewer(const std::string& name, int difficulty) {
	Interviewer result;
	result.setName(name);
	result.setDifficulty(difficulty);
	result.setProfile(3);
	return result;
}

// Debaters whose trials never succeed: the score is charisma - 3 plus the energy term.
void plainDebater(President& leader, int charisma, int energy) {
	// With familiarity, debating and both progress values at zero, only charisma and energy set
	// the score. Charisma 5 with energy 70 gives 2: the debate takes 10 energy, and (60 - 50) / 16
	// is 0 in integer division.
	leader.setAllIssueFamiliarity(0);
	leader.setIssueFamiliarityProgress(0);
	leader.setDebating(0);
	leader.setDebatingProgress(0);
	leader.setCharisma(charisma);
	leader.setEnergy(energy);
}
} // namespace

// The rows fit a loss of 2 progress a day, applied before the thresholds. From 102 the progress
// reaches 100, which raises the level and restarts it at 10; from 1 it runs out, which lowers the
// level and restarts it at 90. At level 0 or 5 the progress restarts in the same way, but the
// level stays put and nothing is said. The warning comes at 4 left, not at 5.
TEST_F(GameFixture, SkillsFadeWithoutPracticeAndRiseAtFullProgress) {
	struct Case {
		int level, progress, levelAfter, progressAfter;
		int message; // 0 none, 1 decrease, 2 warning, 3 increase
	};
	// Indexed by skill, then by message - 1, since message 0 means that no line is expected.
	const std::vector<std::vector<std::string>> texts{
	    {"Your issue familiarity has decreased.",
	     "You are becoming out of touch with the issues. You should do Issue Knowledge soon.",
	     "Your issue familiarity has increased!"},
	    {"Your debating skills have decreased.", "You are losing your debating skill. You should do Debating Skill soon.",
	     "Your Debating Skills have increased!"}};
	for (int skill : {0, 1})
		for (const Case& c : std::vector<Case>{{2, 1, 1, 90, 1},
		                                       {0, 1, 0, 90, 0},
		                                       {3, 6, 3, 4, 2},
		                                       {3, 7, 3, 5, 0},
		                                       {2, 102, 3, 10, 3},
		                                       {5, 102, 5, 10, 0}}) {
			// A new game for each row keeps one row's summary lines and skill levels out of the
			// next.
			setup = makeSetup(scenario);
			auto game = build();
			President& leader = game->getPlayer(1)->getPresident();
			if (skill == 0) {
				leader.setIssueFamiliarity(0, c.level);
				leader.setIssueFamiliarityProgress(c.progress);
				game->updateIssueFamiliarity();
				EXPECT_EQ(leader.getIssueFamiliarity(0), c.levelAfter);
				EXPECT_EQ(leader.getIssueFamiliarityProgress(), c.progressAfter);
			} else {
				leader.setDebating(c.level);
				leader.setDebatingProgress(c.progress);
				game->updateDebatingSkill();
				EXPECT_EQ(leader.getDebating(), c.levelAfter);
				EXPECT_EQ(leader.getDebatingProgress(), c.progressAfter);
			}
			// Comparing the whole list also catches an extra line, or any line at all in the
			// silent cases.
			const LineList& told = game->getPlayer(1)->turnSummary;
			EXPECT_EQ(told, c.message ? LineList{texts[skill][c.message - 1]} : LineList{})
			    << "skill " << skill << " at " << c.level << "/" << c.progress;
		}
}

// A scenario without interviewers never offers an interview, neither daily nor with Big Mo'.
TEST_F(GameFixture, WithoutInterviewersNoInterviewIsOffered) {
	auto game = build();
	ASSERT_TRUE(game->getInterviewers().empty());
	// At this level the next test sees more than 40 offers in 1000 days, so 200 days without one
	// are not just luck.
	for (int party = 0; party < game->getNumPlayers(); ++party)
		game->getPlayer(party)->howEstablished = 5;
	seedRandom(6);
	for (int day = 0; day < 200; ++day)
		game->runInterviews();
	// The direct call bypasses the daily draw, so an offer here could not be missed by chance.
	game->offerInterview(0);
	for (int party = 0; party < game->getNumPlayers(); ++party)
		EXPECT_EQ(game->getPlayer(party)->interviewPending, 0);
	EXPECT_EQ(game->getNewsBox().getNumStories(), 0);
}

// Offers come at the how-established rate; a computer party always takes its interview, a human one
// only when it accepted; a leader with any issue familiarity never has a bad one.
TEST_F(GameFixture, InterviewsAreOfferedHeldAndReported) {
	setup.interviewers = {interviewer("Evening Show", 3)};
	auto game = build();
	nameLeaders(*game);
	Player& human = *game->getPlayer(0);
	Player& computer = *game->getPlayer(1);
	computer.computer = 1;
	human.howEstablished = 5;
	computer.howEstablished = 3;
	for (Player* player : {&human, &computer}) {
		player->getPresident().setIssueFamiliarity(0, 1);
		player->getPresident().setIssueFamiliarityProgress(0);
	}
	seedRandom(17);
	int humanOffers = 0, computerOffers = 0, accepted = 0;
	for (int day = 0; day < 1000; ++day) {
		// Both pending flags are read before runInterviews, because that call holds the waiting
		// interviews and can leave a new offer behind. The human accepts on even days only, so
		// offers open on odd days must pass without a story.
		const bool humanAccepts = human.interviewPending && day % 2 == 0;
		// The test never clears this flag itself. If it outlived its interview, a later offer on
		// an odd day would be held unasked and break the story count below.
		if (humanAccepts) human.interviewAccepted = 1;
		accepted += humanAccepts;
		// Counted afresh each day, after the previous day's ageStories, so the check concerns only
		// what this call adds: 0, 1 or 2 stories.
		const int stories = game->getNewsBox().getNumStories();
		const bool computerHolds = computer.interviewPending != 0;
		human.turnSummary.clear();
		game->runInterviews();
		EXPECT_EQ(game->getNewsBox().getNumStories(), stories + humanAccepts + computerHolds);
		EXPECT_EQ(human.turnSummary.size(), humanAccepts ? 1u : 0u);
		if (humanAccepts) {
			EXPECT_EQ(human.turnSummary[0], "You had a positive interview with Evening Show. (News story)");
		}
		humanOffers += human.interviewPending;
		computerOffers += computer.interviewPending;
		game->getNewsBox().ageStories();
	}
	for (const NewsStory& story : game->getNewsBox().getStories())
		EXPECT_EQ(story.spin, 1) << story.headline;
	// Offers are drawn at random, so the counts are checked against wide bounds: level 5 must give
	// 41 to 129 in 1000 days, level 3 only 11 to 59.
	EXPECT_GT(humanOffers, 40);
	EXPECT_LT(humanOffers, 130);
	EXPECT_GT(computerOffers, 10);
	EXPECT_LT(computerOffers, 60);
	EXPECT_GT(accepted, 10);
}

TEST_F(GameFixture, ADebateScoresItsParticipantsAndReportsTheOutcome) {
	struct Case {
		std::vector<int> charisma;
		std::string outcome, headline;
		int profile, spin;
		int firstEnergy = 70;
	};
	// The winning margin picks the wording. Scores of 5, 0, 0 are a large win, 0, 4, 0 a plain one
	// and 2, 2, 0 a draw. In the last row Arlo's 9 - 3 - 3 = 3 still beats Brant's 2.
	for (const Case& c : std::vector<Case>{
	         {{8, 3, 3}, "- Arlo wins by a large margin in debate.", "Arlo Triumphs in Debate!", 5, 1},
	         {{3, 7, 3}, "- Brant wins debate.", "Brant Wins Debate", 4, 1},
	         {{5, 5, 3}, "- debate a draw.", "Arlo And Brant Debate To Draw", 3, 0},
	         // Energy 5 ends at 0 after the debate's toll: (0 - 50) / 16 takes 3 off.
	         {{9, 5, 3}, "- Arlo wins debate.", "Arlo Wins Debate", 4, 1, 5},
	     }) {
		setup = makeSetup(scenario);
		// The debate takes place on the day after the date given here, so day 4 must stay silent
		// and day 5 holds it.
		setup.debateDates = {setup.startDate + 4};
		setup.debatesEnabled = 1;
		auto game = build();
		nameLeaders(*game);
		for (int party = 0; party < 3; ++party)
			plainDebater(game->getPlayer(party)->getPresident(), c.charisma[party], party == 0 ? c.firstEnergy : 70);
		game->setToday(setup.startDate + 4);
		game->holdDebate();
		EXPECT_EQ(game->getNewsBox().getNumStories(), 0) << "not on the debate's own date";
		game->setToday(game->getStartDate() + 5);
		game->holdDebate();
		// Nobody has a poll share yet, so nobody qualifies and everybody debates.
		std::string results = "Debate results: ";
		for (int party = 0; party < 3; ++party)
			results += game->getPlayer(party)->getPresident().getLastName() + " " +
			           std::to_string(c.charisma[party] - 3 - (party == 0 && c.firstEnergy == 5 ? 3 : 0)) + " ";
		EXPECT_EQ(game->getPlayer(2)->turnSummary, LineList{results + c.outcome});
		// Must stop the test on failure, since the next line reads the first story.
		ASSERT_EQ(game->getNewsBox().getNumStories(), 1);
		const NewsStory& story = game->getNewsBox().getStories()[0];
		EXPECT_EQ(story.headline, c.headline);
		EXPECT_EQ(story.profile, c.profile);
		EXPECT_EQ(story.spin, c.spin);
		EXPECT_EQ(story.topic, 3);
		// The toll of 10 stops at zero: 70 becomes 60, and 5 becomes 0.
		EXPECT_EQ(game->getPlayer(0)->getPresident().getEnergy(), std::max(0, c.firstEnergy - 10));
	}
}

// A party polling exactly the minimum share nationally qualifies for the debate; one below it does
// not. Polls of 5%, 6% and 4% against a minimum of 5% put Arlo and Brant on the stage, not Corvo.
TEST_F(GameFixture, APartyPollingExactlyTheMinimumQualifiesForTheDebate) {
	setup.debateDates = {setup.startDate + 4};
	setup.debatesEnabled = 1;
	setup.debateMinimumPercent = 5;
	auto game = build();
	nameLeaders(*game);
	// The four counts add up to 1000, so 50 is exactly 5%. Every riding gets the same record,
	// which makes the national share the same however the regions are weighted.
	RidingRecord record{};
	record[riding_record::decided(0)] = 50;
	record[riding_record::decided(1)] = 60;
	record[riding_record::decided(2)] = 40;
	record[riding_record::kUndecided] = 850;
	for (int region = 0; region < kRegions; ++region) {
		Electorate& electorate = game->getCountry().getElectorate(region);
		for (int riding = 0; riding < electorate.getNumRidings(); ++riding)
			electorate.setRidingRecord(riding, record);
	}
	// The poll has to follow the new records and precede the debate, because qualification goes by
	// polled shares.
	game->takePoll(true, -1);
	// Index kRegions, one past the last region, holds the national figure.
	ASSERT_EQ(game->getLatestPublicPoll()->getRegionPercentage(0, kRegions), 5);
	// Equal leaders score 2 each, so Corvo would appear in the results line if he were let in.
	for (int party = 0; party < 3; ++party)
		plainDebater(game->getPlayer(party)->getPresident(), 5, 70);
	game->setToday(game->getStartDate() + 5);
	game->holdDebate();
	// Read from Corvo's summary, this also shows that a party kept off the stage is still told the
	// result.
	EXPECT_EQ(game->getPlayer(2)->turnSummary, LineList{"Debate results: Arlo 2 Brant 2 - debate a draw."});
}
