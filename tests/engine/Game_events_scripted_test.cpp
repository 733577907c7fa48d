// The scenario's scripted events: dependencies, the date window, the daily chance, the forced last
// day, the weighted outcomes and what an outcome changes.

#include "campaign/News_box.h"
#include "tests/engine/Test_game.h"

#include "foundation/Country.h"
#include "foundation/Random.h"

#include <algorithm>
#include <array>

namespace {
using test_game::GameFixture;

struct Outcome {
	std::string name;
	int weight = 1;
	int profileChange = 0;
	int centreChance = 0;
	int centreDistance = 1;
	int centreTarget = 3;
	int rewardChance = 0;
	std::array<int, 5> rewards{};
};

struct Event {
	std::string name;
	LineList dependsIf = {};
	LineList dependsIfNot = {};
	int times = 1;
	// Days of September 2026.
	int firstDay = 1;
	int lastDay = 30;
	int willOccur = 0;
	int chance = 100;
	std::vector<Outcome> outcomes{{"Outcome of " + name}};
};

void appendEvent(LineList& lines, const Event& event) {
	const auto append = [&lines](std::initializer_list<std::string> more) { lines.insert(lines.end(), more); };
	append({"@event", event.name, "@depends_if"});
	lines.insert(lines.end(), event.dependsIf.begin(), event.dependsIf.end());
	append({"@end depends_if", "@depends_if_not"});
	lines.insert(lines.end(), event.dependsIfNot.begin(), event.dependsIfNot.end());
	append({"@end depends_if_not", "@depends_if_who", "@end depends_if_who"});
	append({"@first_date_can_occur", "2026", "9", std::to_string(event.firstDay), "@last_date_can_occur", "2026", "9",
	        std::to_string(event.lastDay), "@times_can_occur", std::to_string(event.times), "@event_will_occur",
	        std::to_string(event.willOccur), "@chance_occurs_any_given_day", std::to_string(event.chance)});
	for (const Outcome& outcome : event.outcomes) {
		append({"@outcome", outcome.name, "@chance_outcome", std::to_string(outcome.weight), "@headline",
		        "Headline of " + outcome.name, "@headline_issue_name", "Issue 0", "@issue_affected_name", "Issue 1",
		        "@profile_changes_by", std::to_string(outcome.profileChange), "@chance_issue_center_moves",
		        std::to_string(outcome.centreChance), "@distance_issue_center_moves",
		        std::to_string(outcome.centreDistance), "@target_issue_center", std::to_string(outcome.centreTarget),
		        "@chance_any_given_region_gets_momentum_change", std::to_string(outcome.rewardChance),
		        "@issue_position_rewards"});
		for (int reward : outcome.rewards)
			lines.push_back(std::to_string(reward));
	}
	lines.push_back("@end event");
}

struct ScriptedEvents : GameFixture {
	std::unique_ptr<Game> game;

	void build(const std::vector<Event>& events) {
		LineList lines{"@random_external_events", "0"};
		for (const Event& event : events)
			appendEvent(lines, event);
		setup.hasEvents = 1;
		setup.events = std::make_unique<LineList>(lines);
		game = GameFixture::build();
	}
	// Runs the step on a day of September 2026.
	void runOn(int day) {
		game->setToday(encodeDate(2026, 9, day));
		game->checkIfScriptedEvent();
	}
	LineList occurred() const { return *game->getEventsOccurred(); }
	int timesLeft(const std::string& name) const {
		const LineList& lines = *game->getEvents();
		const auto event = std::find(lines.begin(), lines.end(), name);
		return strToInt(*(std::find(event, lines.end(), "@times_can_occur") + 1));
	}
	const LineList& summary(int party) const { return game->getPlayer(party)->turnSummary; }
};
} // namespace

TEST_F(ScriptedEvents, AnEventHappensWithinItsWindowAsItsCountAndChanceAllow) {
	struct Case {
		const char* name;
		int times;
		int willOccur;
		int chance;
		std::vector<int> days;
	};
	const Case cases[] = {
	    {"twice, every day", 2, 0, 100, {2, 3}},
	    {"forced on the last day", 5, 1, 0, {4}},
	    {"never forced, never rolled", 5, 0, 0, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		setup = test_game::makeSetup(scenario);
		build({{.name = "Storm", .times = c.times, .firstDay = 2, .lastDay = 4, .willOccur = c.willOccur,
		        .chance = c.chance}});
		std::vector<int> happened;
		int before = c.times;
		for (int day = 1; day <= 5; ++day) {
			runOn(day);
			if (timesLeft("Storm") != before) happened.push_back(day);
			before = timesLeft("Storm");
		}
		EXPECT_EQ(happened, c.days);
		EXPECT_EQ(occurred(), c.days.empty() ? LineList{} : (LineList{"Storm", "Outcome of Storm"}));
	}
	EXPECT_EQ(game->areRandomExternalEventsOn(), 0);
}

TEST_F(ScriptedEvents, DependenciesCountWhatHappenedEarlierTheSameDay) {
	build({{.name = "First", .outcomes = {{"Outcome A"}}},
	       {.name = "Second", .dependsIf = {"outcome a"}},
	       {.name = "Third", .dependsIfNot = {"Outcome A"}},
	       {.name = "Fourth", .dependsIf = {"Never"}}});
	runOn(1);
	EXPECT_EQ(occurred(), (LineList{"First", "Outcome A", "Second", "Outcome of Second"}));
	EXPECT_EQ(timesLeft("Third"), 1) << "an event ruled out by a dependency is not rolled";
	EXPECT_EQ(timesLeft("Fourth"), 1);
	const std::string news = "Event \"Headline of Outcome A\" has occurred.";
	EXPECT_NE(std::find(summary(2).begin(), summary(2).end(), news), summary(2).end());
}

TEST_F(ScriptedEvents, OutcomesAreChosenByWeight) {
	build({{.name = "Weighted", .outcomes = {{"Never chosen", 0}, {"Always chosen", 5}}},
	       {.name = "Unweighted", .outcomes = {{"First anyway", 0}, {"Second", 0}}}});
	runOn(1);
	EXPECT_EQ(occurred(), (LineList{"Weighted", "Always chosen", "Unweighted", "First anyway"}));
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_EQ(boxes.boxes()[0].text, "No outcome possible for Unweighted event!");
	EXPECT_EQ(game->getNewsBox().getNumStories(), 2);
}

TEST_F(ScriptedEvents, AnOutcomeChangesTheTopicsImportanceWithinOneToFour) {
	struct Case {
		int level;
		int change;
		int expected;
		const char* message;
	};
	const Case cases[] = {
	    {3, 2, 4, "Event increases Issue 1 profile to Very High, speeches replenished."},
	    {1, -1, 1, nullptr},
	    {3, -1, 2, "Event decreases Issue 1 profile to Medium."},
	    {4, 1, 4, nullptr},
	};
	constexpr int kTopic = 5;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.change);
		setup = test_game::makeSetup(scenario);
		build({{.name = "Shift", .outcomes = {{"Shifted", 1, c.change}}}});
		game->getCountry().getIssueProfile().setValue(kTopic, c.level);
		runOn(1);
		EXPECT_EQ(game->getCountry().getIssueProfile().getValue(kTopic), c.expected);
		const LineList& lines = summary(0);
		const bool said = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
			return line.rfind("Event increases", 0) == 0 || line.rfind("Event decreases", 0) == 0;
		});
		if (c.message)
			EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end());
		else
			EXPECT_FALSE(said);
	}
}

// A base chance of 100 is certain for a party established at 5 and a 60 % chance at 3; the reward goes
// by the party's position on the affected issue.
TEST_F(ScriptedEvents, PartiesGainMomentumByTheirPositionOnTheIssue) {
	const std::array<int, 5> rewards{1, 2, -1, -2, 1};
	build({{.name = "Rally", .outcomes = {{.name = "Rallied", .rewardChance = 100, .rewards = rewards}}}});
	constexpr int kTopic = 5;
	const Player& party = *game->getPlayer(2);
	ASSERT_EQ(party.howEstablished, 5);
	runOn(1);
	const int reward = rewards[static_cast<size_t>(party.getPresident().getPlatformPosition(kTopic - 4) - 1)];
	for (int region = 0; region < test_game::kRegions; ++region)
		EXPECT_EQ(game->getCountry().getElectorate(region).getTopicMomentum(2, kTopic), reward) << region;
}

namespace {
// The regional centres of issue 1 after one day of an outcome that always moves them by distance
// toward target, from the centres before.
std::array<int, test_game::kRegions> centresAfter(ScriptedEvents& events, int distance, int target,
                                                  const std::array<int, test_game::kRegions>& before) {
	events.setup.regionalism = 1;
	events.setup.regionalCenters = std::make_unique<LineList>(events.scenario.regionalCenters);
	events.build({{.name = "Turn",
	               .outcomes = {{.name = "Turned", .centreChance = 100, .centreDistance = distance,
	                             .centreTarget = target}}}});
	Country& country = events.game->getCountry();
	EXPECT_TRUE(country.hasRegionalCenters());
	constexpr int kIssue = 1;
	for (int region = 0; region < test_game::kRegions; ++region)
		country.setRegionalIssueCenter(region, kIssue, before[static_cast<size_t>(region)]);
	events.runOn(1);
	return {country.getRegionalIssueCenter(0, kIssue), country.getRegionalIssueCenter(1, kIssue),
	        country.getRegionalIssueCenter(2, kIssue)};
}
} // namespace

TEST_F(ScriptedEvents, RegionalCentresMoveTowardTheTargetWithoutPassingIt) {
	EXPECT_EQ(centresAfter(*this, 2, 1, {5, 2, 1}), (std::array{3, 1, 1}));
	const std::string said = "Event moves all regional issue centers for Issue 1 2 positions towards Left.";
	EXPECT_NE(std::find(summary(1).begin(), summary(1).end(), said), summary(1).end());
}

// A distance below 0 moves a centre away from the target; however far, the centre stays within what a
// save holds for a figure (1000000 either way), so the game saved after the event loads.
TEST_F(ScriptedEvents, ACentreMovedAwayStaysWithinWhatASaveHolds) {
	// 5 and 3 move 1000000 up, past the top; 1 is at the target and stays.
	EXPECT_EQ(centresAfter(*this, -1000000, 1, {5, 3, 1}), (std::array{1000000, 1000000, 1}));
}

// A faulty events file is reported and the event does not happen; the day goes on. The report names
// the file the events were read from and its line: here a file with a comment line below every line
// of the events, so that their line i (from 0) is the file's line 2i + 1 (from 1); without that, the
// file as the scenario names it and no line.
TEST_F(ScriptedEvents, AFaultyEventIsReportedAndSkipped) {
	const std::string file = "/player/scenarios/land/events.kvx";
	struct Case {
		const char* name;
		std::string from;
		std::string to;
		const char* report;
		int line; // of the file, from 1; 0 for a report that names no file
	};
	const Case cases[] = {
	    // The count of "Broken" is its line 19, after "@random_external_events", its value and 17 lines.
	    {"a count that is no number", "@times_can_occur", "x", "'x' is not a number", 39},
	    // Reported at the date's first line, 11.
	    {"a month 13", "9", "13", "the event Broken has no valid @first_date_can_occur", 23},
	    {"no outcome", "@outcome", "@not an outcome", "No outcome possible for Broken event!", 0},
	};
	for (const bool sourced : {false, true}) {
		for (const Case& c : cases) {
			SCOPED_TRACE(std::string(c.name) + (sourced ? ", from a file" : ""));
			setup = test_game::makeSetup(scenario);
			if (sourced) {
				setup.eventsSource.file = file;
				// More numbers than lines: the table is as long as build makes it.
				for (int i = 0; i < 1000; ++i)
					setup.eventsSource.lineNumbers.push_back(2 * i + 1);
			}
			build({{.name = "Broken"}, {.name = "Sound"}});
			LineList& lines = *game->getEvents();
			auto at = std::find(lines.begin(), lines.end(), c.from);
			ASSERT_NE(at, lines.end());
			// The value after a keyword, or the line itself.
			if (c.from == "@times_can_occur") ++at;
			*at = c.to;
			boxes.clear();
			runOn(1);
			ASSERT_GE(boxes.count(), 1u);
			const std::string named = c.line == 0 ? ""
			                          : sourced   ? file + ", line " + std::to_string(c.line) + ": "
			                                      : "events.kvx: ";
			EXPECT_EQ(boxes.boxes()[0].text, named + c.report);
			const LineList seen = occurred();
			EXPECT_NE(std::find(seen.begin(), seen.end(), "Outcome of Sound"), seen.end());
			EXPECT_EQ(std::find(seen.begin(), seen.end(), "Outcome of Broken"), seen.end());
		}
	}
}
