#include "tools/Campaign_runner.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "foundation/Poll_data.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
const std::string kFixture = std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/scenarios/quellmark";

struct Played {
	std::string output;
	std::string ridings;
	std::string polls;
	std::string messages;
};

Played play(const CampaignOptions& options) {
	CampaignRunner runner(options);
	std::ostringstream out;
	runner.run(out);
	Played run{out.str(), describeRidings(runner.game()), {}, {}};
	const Game& game = runner.game();
	for (const auto& poll : game.getPollHistory()) {
		LineList lines;
		poll->save(lines);
		for (const std::string& line : lines)
			run.polls += line + '\n';
	}
	for (int party = 0; party < game.getNumPlayers(); ++party)
		for (const std::string& line : game.getPlayer(party)->turnSummary)
			run.messages += std::to_string(party) + ": " + line + '\n';
	return run;
}

int countLines(const std::string& text) {
	return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

TEST(CampaignRunner, TheSameSeedPlaysTheSameCampaignToTheDayAfterElectionDay) {
	struct Case {
		const char* name;
		std::vector<int> humanSlots;
		bool fogOfWar;
	};
	const Case cases[] = {{"computer parties only", {}, false}, {"two humans ending their turns", {0, 2}, true}};
	for (const Case& c : cases) {
		CampaignOptions options;
		options.scenarioFolder = kFixture;
		options.seed = 42;
		options.humanSlots = c.humanSlots;
		options.fogOfWar = c.fogOfWar;
		options.dynamism = true;
		ErrorBoxCapture boxes;
		const Played first = play(options);
		const Played second = play(options);
		EXPECT_EQ(boxes.count(), 0u) << c.name << ": " << boxes.boxes()[0].title << ": " << boxes.boxes()[0].text;
		EXPECT_EQ(first.output, second.output) << c.name;
		EXPECT_EQ(first.ridings, second.ridings) << c.name;
		EXPECT_EQ(first.polls, second.polls) << c.name;
		EXPECT_EQ(first.messages, second.messages) << c.name;

		CampaignRunner runner(options);
		const int campaignDays = runner.game().getCampaignLength() + 1;
		// The start line, then one line per day from the first day to election day.
		EXPECT_EQ(countLines(first.output), 1 + campaignDays) << c.name << "\n" << first.output;
		EXPECT_NE(first.output.find(" poll: "), std::string::npos) << c.name;
		EXPECT_LT(first.output.find(", first poll: "), first.output.find('\n')) << "the start line shows the first poll";
	}
}

TEST(CampaignRunner, PlaysDayByDayAndStopsAtTheCount) {
	CampaignOptions options;
	options.scenarioFolder = kFixture;
	CampaignRunner runner(options);
	const double start = runner.game().getToday();
	std::ostringstream out;
	runner.run(out, 3);
	EXPECT_EQ(countLines(out.str()), 4);
	EXPECT_EQ(runner.game().getToday(), start + 3);
	EXPECT_FALSE(runner.isOver());
	runner.run(out);
	EXPECT_TRUE(runner.isOver());
	EXPECT_EQ(runner.game().getToday(), runner.game().getElectionDate() + 1);
}

TEST(CampaignRunner, AScenarioOutsideAScenariosFolderIsPlayedWhereItLies) {
	TempDir dir;
	const std::string copy = dir.file("authors_draft");
	fs::copy(kFixture, copy, fs::copy_options::recursive);
	const fs::path before = fs::current_path();
	CampaignOptions options;
	options.scenarioFolder = copy + "/";
	options.seed = 5;
	const Played there = play(options);
	options.scenarioFolder = kFixture;
	const Played here = play(options);
	EXPECT_EQ(there.output, here.output);
	EXPECT_EQ(fs::current_path(), before) << "the runner gives the current folder back";
	EXPECT_EQ(std::distance(fs::directory_iterator(copy), fs::directory_iterator()),
	          std::distance(fs::directory_iterator(kFixture), fs::directory_iterator()))
	    << "the scenario is read, never changed";
}

TEST(CampaignRunner, RefusesWhatCannotBePlayed) {
	ErrorBoxCapture boxes;
	CampaignOptions missing;
	missing.scenarioFolder = kFixture + "_missing";
	EXPECT_THROW(CampaignRunner{missing}, FileError);

	CampaignOptions badSlot;
	badSlot.scenarioFolder = kFixture;
	badSlot.humanSlots = {9};
	EXPECT_THROW(CampaignRunner{badSlot}, std::invalid_argument);

	CampaignOptions alone;
	alone.scenarioFolder = kFixture;
	alone.offSlots = {1, 2, 3};
	EXPECT_THROW(CampaignRunner{alone}, std::invalid_argument);
	EXPECT_EQ(fs::current_path().string().find("zelk_campaign_"), std::string::npos);
}
