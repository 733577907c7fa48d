/*
 * Turns a leader's preparation into results: two skills fade day by day, interviews draw on the
 * first of them, and debates on both. Within a day the skills decay first, then waiting interviews
 * are held, then a debate dated the day before is settled, and later the coming debates are
 * announced. Skill levels and progress live with the leader, invitations with the player, and
 * results leave as news stories and messages. Outcomes rest on random draws, so adding or moving
 * one changes how a seeded campaign replays.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <array>

namespace {
// At 2 lost a day, a level gained at progress 10 warns at 4, 2 and 0 and falls on the sixth day
// without training.
constexpr int kProgressFall = 2;
constexpr int kProgressAfterFall = 90;
constexpr int kProgressAfterRise = 10;
constexpr int kProgressWarning = 5;
constexpr int kProgressForLevel = 100;
constexpr int kTopSkill = 5;
constexpr int kTrials = 5;
constexpr int kTrialChancePerLevel = 17;
constexpr int kDebateEnergy = 10;
constexpr int kLargeMargin = 5;
constexpr int kDebateTopic = 3;
constexpr int kCountdownDays = 7;

struct SkillTexts {
	const char* decrease;
	const char* warning;
	const char* increase;
};

const std::array<const char*, 3> kGoodInterviews{" Makes Good Impression On ", " Shines In ", " Tackles Questions On "};
// Read with the same index as kGoodInterviews, so both must keep the same length and order: index
// 1 puts " Appearance" after the name that follows " Shines In ".
const std::array<const char*, 3> kGoodInterviewEnds{"", " Appearance", ""};
const std::array<const char*, 5> kBadInterviews{" Looks Uncomfortable On ", " Unable To Answer Question On ",
                                                " Stumbles On ", " Lackluster On ", " Makes Mistake On "};

// One day of a skill that fades unless trained: the level and its progress toward the next.
void decaySkill(Game& game, int party, int& level, int& progress, const SkillTexts& texts) {
	// The day's loss comes before the test for a rise, so training must have brought progress to
	// 102: 101 becomes 99 and has to wait.
	progress -= kProgressFall;
	if (progress < 0) {
		--level;
		progress = kProgressAfterFall;
		// Level 3 with progress 1 becomes level 2 with progress 90. At level 0 only the progress
		// starts again, without a message.
		if (level < 0)
			level = 0;
		else
			game.addMessage(party, texts.decrease, true);
	} else if (progress < kProgressWarning) {
		game.addMessage(party, texts.warning, true);
	}
	if (progress >= kProgressForLevel) {
		++level;
		progress = kProgressAfterRise;
		// At the top level progress still drops back to 10, so a full skill needs further training
		// to last.
		if (level > kTopSkill)
			level = kTopSkill;
		else
			game.addMessage(party, texts.increase, true);
	}
}

// A fresh practice bonus: 1 with half the progress as percent chance.
int practiceBonus(int progress) { return percentChance(progress / 2) ? 1 : 0; }
} // namespace

void Game::updateIssueFamiliarity() {
	const SkillTexts texts{"Your issue familiarity has decreased.",
	                       "You are becoming out of touch with the issues. You should do Issue Knowledge soon.",
	                       "Your issue familiarity has increased!"};
	for (int party = 0; party < getNumPlayers(); ++party) {
		President& leader = players[party]->getPresident();
		int level = leader.getIssueFamiliarity(0);
		int progress = leader.getIssueFamiliarityProgress();
		decaySkill(*this, party, level, progress, texts);
		leader.setIssueFamiliarity(0, level);
		leader.setIssueFamiliarityProgress(progress);
	}
}

void Game::updateDebatingSkill() {
	const SkillTexts texts{"Your debating skills have decreased.",
	                       "You are losing your debating skill. You should do Debating Skill soon.",
	                       "Your Debating Skills have increased!"};
	for (int party = 0; party < getNumPlayers(); ++party) {
		President& leader = players[party]->getPresident();
		int level = leader.getDebating();
		int progress = leader.getDebatingProgress();
		decaySkill(*this, party, level, progress, texts);
		leader.setDebating(level);
		leader.setDebatingProgress(progress);
	}
}

// A scenario without interviewers offers no interviews.
void Game::offerInterview(int party) {
	Player& player = *players[party];
	if (player.interviewPending || interviewers.empty()) return;
	const Interviewer& interviewer = interviewers[random(static_cast<int>(interviewers.size()))];
	player.interviewPending = 1;
	player.interviewerName = interviewer.getName();
	player.interviewDifficulty = interviewer.getDifficulty();
	player.interviewProfile = interviewer.getProfile();
	player.interviewAccepted = 0;
}

void Game::runInterviews() {
	// An invitation is settled before a new one can be offered, so it waits at least until the
	// next call for its answer. Its flag is cleared first, because offerInterview turns away a
	// party that still has one pending. A computer party attends without accepting; for the others
	// an invitation not accepted lapses.
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		if (player.interviewPending) {
			player.interviewPending = 0;
			if (player.interviewAccepted || player.computer) holdInterview(party);
		}
		const int established = player.howEstablished;
		// The chance jumps between the two cases: 3 gives 3 percent, 4 gives 7.
		if (percentChance(established < 4 ? established : established + 3)) offerInterview(party);
	}
}

void Game::holdInterview(int party) {
	Player& player = *players[party];
	const President& leader = player.getPresident();
	// Drawn before the outcome is known, so the draw is spent even when a good interview picks
	// another topic below.
	const int badTopic = random(kNumIssues);
	const int bonus = practiceBonus(leader.getIssueFamiliarityProgress());
	const bool bad = percentChance(5 - 5 * player.interviewDifficulty * (leader.getIssueFamiliarity(0) + bonus));
	const std::string& name = player.interviewerName;
	std::string headline;
	int topic = badTopic;
	if (bad) {
		headline = leader.getLastName() + kBadInterviews[random(static_cast<int>(kBadInterviews.size()))] + name;
	} else {
		topic = random(kNumTopics);
		const int pattern = random(static_cast<int>(kGoodInterviews.size()));
		headline = leader.getLastName() + kGoodInterviews[pattern] + name + kGoodInterviewEnds[pattern];
	}
	newsBox->addStory(party, topic, player.interviewProfile, bad ? -1 : 1, headline, NewsStory::Ordinary);
	addMessage(party,
	           "You had a " + std::string(bad ? "negative" : "positive") + " interview with " + name + ". (News story)",
	           true);
}

int Game::getNationalPollPercentage(int party) const {
	// The latest poll counts, and numRegions, one past the last region's number, asks for the
	// national figure. Before the first poll every party stands at 0.
	return pollHistory.empty() ? 0 : pollHistory.back()->getRegionPercentage(party, numRegions);
}

bool Game::qualifiesForDebate(int party) const {
	return getNationalPollPercentage(party) >= debateMinimumPercent;
}

int Game::scoreDebater(int party, bool french) {
	President& leader = players[party]->getPresident();
	// The cost is charged before the score is formed, so the energy term at the end already
	// includes it.
	leader.changeEnergy(-kDebateEnergy);
	int score = 0;
	for (int trial = 0; trial < kTrials; ++trial) {
		const int bonus = practiceBonus(leader.getIssueFamiliarityProgress());
		// Each trial draws its own practice bonus: level 3 succeeds at 51 percent, or at 68 with
		// the bonus.
		if (percentChance(kTrialChancePerLevel * (leader.getIssueFamiliarity(0) + bonus))) ++score;
	}
	for (int trial = 0; trial < kTrials; ++trial) {
		const int bonus = practiceBonus(leader.getDebatingProgress());
		const int frenchTerm = french ? leader.getFrenchDebateBonus() : 0;
		if (percentChance(kTrialChancePerLevel * (leader.getDebating() + bonus + frenchTerm))) ++score;
	}
	// The trials give 0 to 10. Energy counts from 50: 82 adds 2, while 40 adds nothing, because
	// integer division cuts -10 / 16 to 0.
	return score + leader.getCharisma() - 3 + (leader.getEnergy() - 50) / 16;
}

void Game::holdDebate() {
	for (size_t debate = 0; debate < debateDates.size(); ++debate) {
		// A debate is settled on the day after its date; on the date itself announceDebates still
		// says "tonight".
		if (static_cast<int>(debateDates[debate]) + 1 != static_cast<int>(today)) continue;
		std::vector<int> participants;
		if (debatesEnabled == 1)
			for (int party = 0; party < getNumPlayers(); ++party)
				if (qualifiesForDebate(party)) participants.push_back(party);
		// A lone qualifier cancels the debate before anyone is scored, so no energy is spent. When
		// no party reaches the minimum, all of them debate.
		if (participants.size() == 1) {
			addMessage(0,
			           players[participants[0]]->getPresident().getLastName() +
			               " decides opponents not worth debating. Debate cancelled!",
			           false);
			return;
		}
		if (participants.empty())
			for (int party = 0; party < getNumPlayers(); ++party)
				participants.push_back(party);
		const bool french = debate < debateLanguages.size() && debateLanguages[debate] == "French";
		std::vector<int> scores;
		for (int party : participants)
			scores.push_back(scoreDebater(party, french));
		// Both are places in participants, not party numbers. With scores 4, 7, 5 the 7 pushes the
		// 4 down to runner-up and the 5 then replaces it, for a margin of 2. Among equal scores
		// the earlier stays leader, and the margin of 0 makes a draw.
		int leader = -1, runnerUp = -1;
		std::string results = "Debate results: ";
		for (size_t i = 0; i < participants.size(); ++i) {
			results += players[participants[i]]->getPresident().getLastName() + " " + std::to_string(scores[i]) + " ";
			const int index = static_cast<int>(i);
			if (leader < 0) {
				leader = index;
			} else if (scores[i] > scores[leader]) {
				runnerUp = leader;
				leader = index;
			} else if (runnerUp < 0 || scores[i] > scores[runnerUp]) {
				runnerUp = index;
			}
		}
		if (leader < 0 || runnerUp < 0) continue;
		const int margin = scores[leader] - scores[runnerUp];
		const int winner = participants[leader];
		const int second = participants[runnerUp];
		const std::string winnerName = players[winner]->getPresident().getLastName();
		if (margin == 0)
			results += "- debate a draw.";
		else if (margin < kLargeMargin)
			results += "- " + winnerName + " wins debate.";
		else
			results += "- " + winnerName + " wins by a large margin in debate.";
		addMessage(0, results, false);
		if (margin == 0) {
			// A story needs one party as its subject, so a coin picks between the two that drew.
			const int subject = random(2) != 0 ? winner : second;
			newsBox->addStory(subject, kDebateTopic, 3, 0,
			                  winnerName + " And " + players[second]->getPresident().getLastName() + " Debate To Draw",
			                  NewsStory::Ordinary);
		} else if (margin < kLargeMargin) {
			newsBox->addStory(winner, kDebateTopic, 4, 1, winnerName + " Wins Debate", NewsStory::Ordinary);
		} else {
			newsBox->addStory(winner, kDebateTopic, 5, 1, winnerName + " Triumphs in Debate!", NewsStory::Ordinary);
		}
	}
}

void Game::announceDebates() {
	if (debatesEnabled != 1) return;
	const bool mixedLanguages = hasDifferentEntries(debateLanguages);
	for (size_t debate = 0; debate < debateDates.size(); ++debate) {
		const int days = static_cast<int>(debateDates[debate]) - static_cast<int>(today);
		if (days < 0 || days > kCountdownDays) continue;
		std::string text = days == 7   ? "Debate in one week!"
		                   : days == 1 ? "Debate is tomorrow!"
		                   : days == 0 ? "Debate is tonight!"
		                               : "Debate in " + std::to_string(days) + " days.";
		// The language is told only when the debates differ in it; a debate without an entry
		// counts as English.
		if (mixedLanguages)
			text += debate < debateLanguages.size() && debateLanguages[debate] == "French" ? " (French debate.)"
			                                                                              : " (English debate.)";
		for (int party = 0; party < getNumPlayers(); ++party)
			if (qualifiesForDebate(party)) addMessage(party, text, true);
	}
}
