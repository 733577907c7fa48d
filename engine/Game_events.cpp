/*
 * Makes the unscripted changes in a game: a random issue gains profile, or the economy level moves
 * one step. A gain in profile is written to the country first, then speeches on the topic are
 * replenished for every player, and computer players may take the topic into their themes by
 * comparing the profiles as they now stand. Topics number the attributes first and the issues from
 * kNumAttributes on, so lists by issue are indexed with topic - kNumAttributes.
 */
#include "engine/Game.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Country.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kEventChance = 10;
constexpr int kEconomyMoveChance = 5;
constexpr int kTopProfileLevel = 4;
constexpr int kAdoptTopicChance = 60;
constexpr int kEventProfile = 3;
const std::array<const char*, 5> kEconomyWords{"Very Weak", "Weak", "Mediocre", "Strong", "Very Strong"};
} // namespace

void Game::randomExternalEvent() {
	if (areRandomExternalEventsOn() == 0 || !percentChance(kEventChance)) return;
	// Taken before the profile is raised, because the report below needs the old scores to measure
	// the change.
	const std::vector<double> before = getNationalMomentumScores();
	const int topic = kNumAttributes + random(kNumIssues);
	RASKintArray& profile = country->getIssueProfile();
	profile.setValue(topic, std::min(kTopProfileLevel, profile.getValue(topic) + 1 + random(3)));

	addMessage(0, "", false);
	addMessage(0, "Event increases " + getIssueName(topic) + " profile to " + getProfileLevelName(topic) +
	                  ", speeches replenished.",
	           false);
	reportMomentumChanges(before, "Event caused a momentum change of ",
	                      " for our campaign due to change of issue profile.");
	addMessage(0, "", false);
	// An issue without headlines makes no story rather than drawing from an empty list.
	const size_t issue = static_cast<size_t>(topic - kNumAttributes);
	if (issue < issueExternalEvents.size() && !issueExternalEvents[issue].empty()) {
		const LineList& headlines = issueExternalEvents[issue];
		newsBox->addStory(-1, topic, kEventProfile, 0, headlines[random(static_cast<int>(headlines.size()))],
		                  NewsStory::EventStory);
	}
	replenishPolicySpeeches(topic);
	aiAdoptNewsTopic(topic);
}

void Game::changeEconomy() {
	if (!percentChance(kEconomyMoveChance)) return;
	// At level 1 a step down is clamped back to 1, and the next line then returns without a
	// message.
	const int level = std::clamp(economyLevel + (random(2) != 0 ? 1 : -1), 1, 5);
	if (level == economyLevel) return;
	economyLevel = level;
	addMessage(0, "Economic indicators change!", false);
}

std::string Game::getEconomyString(int party) const {
	return economyLevel >= 1 && economyLevel <= 5 ? kEconomyWords[economyLevel - 1] : "";
}

void Game::replenishPolicySpeeches(int topic) {
	for (const auto& player : players)
		player->getPolicySpeeches().setSpeechAvailable(topic, 1);
}

bool Game::isAdNewEverywhere(const AdBox& box, int ad) const {
	for (int region = 0; region < numRegions; ++region)
		if (box.getAdTurnsRunIn(ad, region) != 0) return false;
	return true;
}

// An empty slot counts as lower than any topic, so a theme with room takes the topic there.
void Game::aiAdoptNewsTopic(int topic) {
	if (topic < 0 || topic >= kNumTopics) return;
	const RASKintArray& profile = country->getIssueProfile();
	for (const auto& player : players) {
		Theme& theme = player->getTheme();
		if (player->computer != 1 || theme.isIssueInTheme(topic) || !percentChance(kAdoptTopicChance)) continue;
		for (int slot = 0; slot < Theme::kNumSlots; ++slot) {
			const int held = theme.getIssueForSlot(slot);
			// The first slot with a lower profile gives way, not the lowest one: with slots at 3,
			// 1 and 2, a topic at 4 replaces the 3, while a topic at 3 leaves that tie alone and
			// replaces the 1.
			if (held >= 0 && profile.getValue(held) >= profile.getValue(topic)) continue;
			theme.setIssueForSlot(topic, slot);
			break;
		}
	}
}
