/*
 * Settles what scandals, spies and research do to every party. A used scandal becomes a news
 * story, worse relations and perhaps a lost topic bonus. Each spy is charged for, may be caught,
 * and may finish a scandal project early. The four methods do not call one another: they meet in
 * each party's Research and SpiesBox, and report through addMessage.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

namespace {
constexpr int kStickChancePerDamage = 40;
constexpr int kSpyCaughtChance = 1;
constexpr int kSpyScandalChance = 50;
constexpr int kSpyCaughtRelations = 3;
constexpr int kSpyResearchChance = 3;
constexpr int kFirstIssueTopic = 4;
constexpr int kScandalStoryProfile = 3;
} // namespace

void Game::releaseScandals() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Research& research = players[party]->getResearch();
		// The index moves on only past entries that stay: removing one brings the next entry to
		// the same index.
		for (int i = 0; i < research.getNumBreakthroughs();) {
			if (!research.isScandal(i) || !research.isUsed(i) || research.getUseValue(i) != 0) {
				++i;
				continue;
			}
			// Read before the removal below, after which index i no longer stands for this
			// scandal.
			const int target = research.getWho(i);
			const int topic = research.getIssue(i);
			const int damage = research.getScandalDamage(i);
			// Used both for the fall in relations and for the story: damage 2 gives 9, and damage
			// 0 still gives 3.
			const int size = 3 * damage + 3;
			if (isValidPlayer(target)) {
				President& leader = players[target]->getPresident();
				changeMutualRelations(-size, party, target);
				addMessage(0, "", false);
				addMessage(0, "Scandal on " + leader.getLastName() + "!", false);
				// Damage 1 sticks with a 40 percent chance and damage 2 with 80. A bonus of 1 or
				// less is left alone, so a scandal cannot take it below 1.
				if (damage > 0 && percentChance(kStickChancePerDamage * damage) && leader.getTopicBonus(topic) > 1) {
					leader.getTopicBonuses().incrementValue(topic, -1);
					addMessage(0, "Scandal on " + leader.getLastName() + " sticks! (-1 to " + getIssueName(topic) + ".)",
					           false);
				}
				addMessage(0, "", false);
				newsBox->addStory(target, topic, size, -1, leader.getLastName() + " Scandal!!!", NewsStory::ScandalStory);
				aiAdoptNewsTopic(topic);
			}
			// Also reached when the target is not a valid player: the scandal is then used up
			// without news or messages.
			research.removeBreakthroughAt(i);
			replenishPolicySpeeches(topic);
		}
	}
}

void Game::runSpies() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		Player& player = *players[party];
		SpiesBox& spies = player.getSpies();
		for (int spy = 0; spy < spies.getNumSpies();) {
			// Charged before the roll, so a spy caught in this pass is still paid for.
			player.getPresident().chargeFunds(spies.getSpyCost(spy));
			if (percentChance(kSpyCaughtChance)) {
				const int target = spies.getSpyTarget(spy);
				addMessage(party, "One of our spies has been caught!", true);
				addMessage(target, "We have caught a spy!", true);
				changeMutualRelations(-kSpyCaughtRelations, party, target);
				if (percentChance(kSpyScandalChance)) {
					addMessage(party, "Our spy has caused a scandal!", true);
					const std::string catcher =
					    isValidPlayer(target) ? players[target]->getPresident().getLastName() : std::string();
					newsBox->addStory(party, 1, kScandalStoryProfile, -1,
					                  "Spy Working For " + player.getPresident().getLastName() + "'s Campaign Caught By " +
					                      catcher + "!",
					                  NewsStory::ScandalStory);
					// Comes on top of the loss above, so a catch that turns into a scandal costs 6
					// in relations, not 3.
					changeMutualRelations(-kSpyCaughtRelations, party, target);
				}
				spies.removeSpy(spy);
				continue;
			}
			Research& research = player.getResearch();
			// Worked out again for each spy, because an earlier spy may just have completed the
			// project.
			const bool scandalProject = research.isResearching() &&
			                            research.getIssueBeingResearched() < kFirstIssueTopic &&
			                            research.getWhoBeingResearched() != party;
			if (scandalProject && spies.getSpies()[spy].infiltrated && percentChance(kSpyResearchChance)) {
				research.completeResearch();
				addMessage(party, "Our spy has helped us complete our scandal research!", true);
				addMessage(party, "Scandal research completed.", true);
			}
			++spy;
		}
	}
}

void Game::advanceResearch() {
	for (const auto& player : players) {
		Research& research = player->getResearch();
		// Stays -1 unless the party is researching a scandal on a valid player; then that player's
		// integrity goes to researchTurn.
		int integrity = -1;
		if (research.isResearching() && research.getIssueBeingResearched() < kFirstIssueTopic &&
		    isValidPlayer(research.getWhoBeingResearched()))
			integrity = players[research.getWhoBeingResearched()]->getPresident().getIntegrity();
		research.researchTurn(player->turnSummary, integrity);
	}
}

void Game::reportSpyInfiltrations() {
	for (int party = 0; party < getNumPlayers(); ++party) {
		SpiesBox& spies = players[party]->getSpies();
		for (int spy = 0; spy < spies.getNumSpies(); ++spy) {
			if (!spies.isSpyBeingCreated(spy)) continue;
			const std::string text = spies.attemptInfiltration(spy);
			if (!text.empty()) addMessage(party, text, true);
		}
	}
}
