#pragma once
// A new game's setup as the new-game builder would hand it over, made from generated scenario
// lines: 3 regions of 4 ridings and a scenario of four parties, of which Party 2 sits out.

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "platform/core/Error_box.h"
#include "tests/support/Country_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test_game {
constexpr int kRegions = 3;
constexpr int kRidings = 4;
// The scenario has four parties; Party 2 sits this game out.
constexpr int kScenarioParties = 4;
inline const std::vector<int> kPlayingSlots{0, 1, 3};

// Filled as the new-game builder fills it; the tests change what they need before building.
inline GameSetup makeSetup(const CountryLines& scenario) {
	GameSetup setup;
	for (int slot : kPlayingSlots) {
		auto player = std::make_unique<Player>(kRegions, static_cast<int>(kPlayingSlots.size()), 0, nullptr, 5, -1,
		                                       kRegions * kRidings);
		player->index = static_cast<int>(setup.players.size());
		player->howEstablished = 2 + slot;
		President& leader = player->getPresident();
		const President& source = *scenario.presidents[slot];
		leader.setPartyName(source.getPartyName());
		leader.setLeadership(source.getLeadership());
		leader.setStamina(4 + slot);
		leader.setHomeRegion(slot % kRegions);
		// A campaign starts from the platform it stands on, as the new-game builder sets it.
		for (int issue = 0; issue < President::kNumIssues; ++issue) {
			leader.setPlatformPosition(issue, source.getPlatformPosition(issue));
			leader.setStartPlatformPosition(issue, source.getPlatformPosition(issue));
		}
		setup.players.push_back(std::move(player));
	}
	setup.startDate = encodeDate(2026, 9, 1);
	setup.electionDate = encodeDate(2026, 10, 1);
	setup.numRegions = kRegions;
	setup.regionVariablesLines = scenario.regionVariables;
	setup.electorateTrendsLines = scenario.electorateTrends;
	setup.regionsCandidatesRunning = scenario.regionsCandidatesRunning;
	setup.ridingsData = scenario.ridingsData;
	setup.ridingsData.push_back("@end file");
	setup.allDefaultCandidates = scenario.defaultCandidates;
	for (int issue = 0; issue < Game::kNumIssues; ++issue) {
		setup.issues.push_back("Issue " + std::to_string(issue));
		setup.initialIssueProfiles.push_back(std::to_string(1 + issue % 4));
		setup.issueExternalEvents.push_back({"Event on " + std::to_string(issue)});
		setup.issuePositionDescriptions.push_back({"Far left", "Left", "Centre", "Right", "Far right"});
	}
	setup.scenarioTitle = "Testland Votes";
	return setup;
}

struct GameFixture : ::testing::Test {
	CountryLines scenario{kRegions, kRidings, kScenarioParties};
	GameSetup setup = makeSetup(scenario);
	ErrorBoxCapture boxes;

	std::unique_ptr<Game> build() { return std::make_unique<Game>(std::move(setup)); }
};
} // namespace test_game
