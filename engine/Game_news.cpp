/*
 * Carries news stories through a day: parties spend CP to spin them, they are ranked, and their
 * profile times their spin then moves voters in every region. Negative themes and concerts add
 * further stories by chance. The steps share the news box, and spin counts towards voters only if
 * spinNewsStories runs before applyNewsStories. Voter effects go through moveVoters without an
 * acting party, so nobody is charged.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>

namespace {
// Spins that one story may take against its subject at the sure rate; beyond them each further
// spin gets through only with kExtraSpinChance.
constexpr int kDirectSpinLimit = 1;
// Direct and spy spins share one count per story, so the higher limit leaves a spy room for a
// second spin after a direct one has used up its own limit.
constexpr int kSpySpinLimit = 2;
constexpr int kExtraSpinChance = 20;
constexpr int kSpyHelpChance = 10;
constexpr int kScandalExhaustedChance = 10;
constexpr int kMaxTopicImportance = 4;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The CP a party has put on a story; only the first stories of the box can take any.
int committedSpin(const Player& player, int story) {
	return story >= 0 && story < Player::kNumSpinStories ? player.getSpinCPArray().getValue(story) : 0;
}
} // namespace

// CP count for more with an established party. At howEstablished 4, one CP gives an effective 0
// and no chance, two give 50 percent, three 75 and four 100.
int Game::getSpinChance(int party, int story) const {
	if (!isValidPlayer(party)) return 0;
	const Player& player = *players[party];
	const int committed = committedSpin(player, story);
	if (committed <= 0) return 0;
	const int effective = committed + player.howEstablished - 5;
	if (effective <= 0) return 0;
	return std::min(100, 50 + 25 * (effective - 1));
}

// Spin on a story about the spinner itself always gets through; spin against another party's
// story is held back once limit spins have gone through today.
void Game::applySpin(int party, int story, int limit, int& spinsAgainst) {
	NewsBox& box = *newsBox;
	if (box.getWhoAbout(story) == party) {
		// A party quietens a story that hurts it and amplifies one that helps. A scandal is
		// quietened whatever its spin. The spin is read before it is changed.
		const int change =
		    box.getSpin(story) < 0 || box.getStoryType(story) == NewsStory::ScandalStory ? -1 : 1;
		box.changeSpin(story, 1);
		box.changeProfile(story, change);
		return;
	}
	// The reverse for a rival's story: good news is made smaller, anything else larger.
	const int change = box.getSpin(story) > 0 ? -1 : 1;
	if (spinsAgainst < limit || percentChance(kExtraSpinChance)) {
		box.changeSpin(story, -1);
		box.changeProfile(story, change);
		++spinsAgainst;
	}
}

void Game::spinNewsStories() {
	NewsBox& box = *newsBox;
	bool spinReported = false;
	// The flag spans the whole run, so the blank line before the reports appears once, not once
	// per story.
	auto reportSpin = [&](int party, int story) {
		if (!spinReported) addMessage(party, "", false);
		spinReported = true;
		addMessage(party,
		           players[party]->getPresident().getLastName() + " successfully spun story " +
		               quoted(box.getHeadline(story)),
		           false);
	};
	for (int story = 0; story < box.getNumStories(); ++story) {
		if (!box.isSpinnable(story)) continue;
		const int subject = box.getWhoAbout(story);
		// Counted per story across all parties, so those earlier in the list use up the sure spins
		// first.
		int spinsAgainst = 0;
		for (int party = 0; party < getNumPlayers(); ++party) {
			Player& player = *players[party];
			const int committed = committedSpin(player, story);
			if (committed <= 0) continue;
			const int chance = getSpinChance(party, story);
			// Meddling in another party's story can sour relations even if the spin then fails: 20
			// percent per CP, so three CP make it 60.
			if (percentChance(committed * 20) && subject != party) changeMutualRelations(-1, subject, party);
			if (percentChance(chance)) {
				applySpin(party, story, kDirectSpinLimit, spinsAgainst);
				reportSpin(party, story);
				continue;
			}
			bool spyHelped = false;
			const SpiesBox& spies = player.getSpies();
			// Spies get their chance only after the direct attempt has failed. Each rolls on its
			// own, so several may spin the same story in one day.
			for (int spy = 0; spy < spies.getNumSpies(); ++spy) {
				const Spy& agent = spies.getSpies()[spy];
				// An infiltrated spy helps if it is placed with the story's subject; for a story
				// about its own party, any infiltrated spy will do.
				if (!agent.infiltrated || (agent.target != subject && subject != party)) continue;
				if (!percentChance(kSpyHelpChance)) continue;
				spyHelped = true;
				addMessage(party, "Our spy has helped us successfully spin!", true);
				applySpin(party, story, kSpySpinLimit, spinsAgainst);
				reportSpin(party, story);
			}
			if (spyHelped) continue;
			if (!spinReported) addMessage(party, "", true);
			addMessage(party, "Our spin attempts for story " + quoted(box.getHeadline(story)) + " were unsuccessful.",
			           true);
		}
		// The CP are used up whether or not the spin worked. They are cleared after the party loop
		// because each party's amount is read there.
		if (story < Player::kNumSpinStories)
			for (const auto& player : players)
				player->getSpinCPArray().setValue(story, 0);
		box.clampSpin(story);
		// An ordinary story can be spun on one day only. A scandal stays open, with a 10 percent
		// chance each day of closing.
		if (box.getStoryType(story) != NewsStory::ScandalStory) {
			box.setSpinnable(story, 0);
		} else if (percentChance(kScandalExhaustedChance)) {
			box.setSpinnable(story, 0);
			const std::string leader =
			    isValidPlayer(subject) ? players[subject]->getPresident().getLastName() : std::string();
			addMessage(0, "The " + leader + " scandal has exhausted itself - no more spinning on this story.", false);
		}
	}
	if (spinReported) addMessage(0, "", false);
	box.ageStories();
}

void Game::reportNegativeThemes() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		const Theme& theme = player.getTheme();
		int attacking = 0;
		for (int slot = 0; slot < Theme::kNumSlots; ++slot)
			if (theme.isSlotUsed(slot) && theme.getWhoForSlot(slot) != party) ++attacking;
		// Three attacking slots give a 6 percent chance. A party with howEstablished 2 must then
		// pass a 40 percent roll as well, which leaves 2.4 percent.
		if (!percentChance(2 * attacking)) continue;
		if (player.howEstablished <= 2 && !percentChance(20 * player.howEstablished)) continue;
		addMessage(party, "We received a negative news article because our theme is attacking other candidates.",
		           true);
		newsBox->addStory(party, 0, player.howEstablished > 3 ? 3 : 2, -1,
		                  player.getPresident().getLastName() + " Campaign Too Negative?", NewsStory::Ordinary);
	}
}

void Game::holdPopConcerts() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		if (!percentChance(1)) continue;
		newsBox->addStory(party, random(kNumTopics), 1, 1,
		                  "Pop Artists Have Concert For " + players[party]->getPresident().getLastName() + "!",
		                  NewsStory::Ordinary);
		addMessage(party, "Pop artists have held a concert for our campaign!", true);
	}
}

// The list is filled in party order so that a story's subject can index it. The new marks are
// cleared after the ranking, which therefore still finds them set.
void Game::rankNewsStories() {
	std::vector<int> howEstablished;
	for (const auto& player : players)
		howEstablished.push_back(player->getPresident().getHowEstablished());
	newsBox->rankStories(howEstablished);
	for (int story = 0; story < newsBox->getNumStories(); ++story)
		newsBox->setNewStory(story, 0);
}

void Game::applyNewsStories() {
	NewsBox& box = *newsBox;
	for (int story = 0; story < box.getNumStories(); ++story) {
		const int subject = box.getWhoAbout(story);
		const int topic = box.getIssueFocus(story);
		if (subject < 0 || topic < 0) continue;
		// The product carries the spin's sign: profile 3 with spin -1 gives -3, which moveVoters
		// treats as a 30 percent chance of one step against the subject in each region.
		const int power = box.getProfile(story) * box.getSpin(story);
		for (int region = 0; region < numRegions; ++region)
			moveVoters(region, power, topic, -1, subject, -1, 0, "News Story");
		// Only favourable stories can lift their topic here, with the power as the percentage:
		// profile 3 and spin 2 give 6 percent.
		if (box.getSpin(story) <= 0 || power <= 0 || !percentChance(power)) continue;
		raiseIssueProfile(topic);
	}
}

void Game::raiseIssueProfile(int topic) {
	RASKintArray& profile = country->getIssueProfile();
	// At the highest level nothing changes and no increase is announced.
	if (profile.getValue(topic) >= kMaxTopicImportance) return;
	profile.setValue(topic, profile.getValue(topic) + 1);
	addMessage(0, getIssueName(topic) + " issue profile increased!", false);
}
