// The platform window on running shipped-scenario games: the current party steps its positions and
// the day charges for what stood at night, another party's platform is only shown, the region line
// and the position scales follow the scenario's regional centres, and the descriptions are wrapped
// from the scenario's lists.

#include "campaign/Player.h"
#include "dialogs/Platform_form.h"
#include "foundation/Country.h"
#include "tests/dialogs/Campaign_fixture.h"
#include "tests/support/Program_scenarios.h"
#include "tests/support/Temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace gui;

namespace {

constexpr gui::Colour kScaleNavy = 0x800000;
constexpr gui::Colour kScaleBlue = 0xFF0000;
constexpr gui::Colour kStepMark = 0xFFFF80;

class PlatformWindow : public CampaignDialogTest {
protected:
	// The window as its openers set it up, without a modal loop, so that the test clicks in it.
	std::unique_ptr<TplatformForm> openWindow(int party, int region) {
		auto window = std::make_unique<TplatformForm>(*form, form.get());
		window->playerIndex = party;
		window->regionIndex = region;
		window->show();
		return window;
	}

	// The pixel at the middle of a step button: the bar of its minus or plus.
	static gui::Colour stepMark(const TplatformForm& window, const Placeholder& button) {
		return window.backBuffer().pixel(button.left + 10, button.top + 8);
	}

	// The point of the position scale of an issue in column 0 at a position.
	static int scaleX(const TplatformForm& window, int issue, int position) {
		return window.decreaseButtons[size_t(issue)]->left + 24 + 12 * (position - 1);
	}

	static int countPlankMessages(const Player& player) {
		return int(std::count_if(player.turnSummary.begin(), player.turnSummary.end(), [](const std::string& line) {
			return line == "Your plank position change has alienated some of your supporters!" ||
			       line == "Your plank position change has caused a negative news story." ||
			       line.rfind("We have gotten away with changing our ", 0) == 0;
		}));
	}
};

// From the main window's button on the current party: the steps stop at Left and Right, a step
// taken back within the turn costs nothing, and the day weighs the one change that stood.
TEST_F(PlatformWindow, TheCurrentPartyStepsItsPlatform) {
	Game& game = startGame();
	Player& player = *game.getCurrentPlayer();
	President& leader = player.getPresident();
	const int positions[] = {1, 3, 5};
	for (int issue = 0; issue < TplatformForm::kNumIssues; ++issue) {
		const int position = issue < 3 ? positions[issue] : 3;
		leader.setPlatformPosition(issue, position);
		leader.setStartPlatformPosition(issue, position);
	}
	form->selectedRegion = 0;
	answerWindow<TplatformForm>([&](TplatformForm& window) {
		EXPECT_EQ(window.playerIndex, game.getCurrentPlayerIndex());
		EXPECT_EQ(window.positionLabels[0]->caption(), "Left");
		EXPECT_EQ(window.positionLabels[2]->caption(), "Right");
		EXPECT_EQ(stepMark(window, *window.increaseButtons[0]), kStepMark);
		click(window, *window.decreaseButtons[0]);
		click(window, *window.increaseButtons[2]);
		EXPECT_EQ(leader.getPlatformPosition(0), 1);
		EXPECT_EQ(leader.getPlatformPosition(2), 5);
		click(window, *window.increaseButtons[1]);
		EXPECT_EQ(window.positionLabels[1]->caption(), "Center-Right");
		click(window, *window.decreaseButtons[1]);
		EXPECT_EQ(leader.getPlatformPosition(1), 3);
		click(window, *window.increaseButtons[0]);
		EXPECT_EQ(leader.getPlatformPosition(0), 2);
		const Placeholder& label = *window.positionLabels[0];
		EXPECT_EQ(label.caption(), "Center-Left");
		EXPECT_LE(std::abs(label.left + label.width / 2 - 359), 1);
		// The party's mark sits on the scale at its new position.
		const int y = window.decreaseButtons[0]->top;
		EXPECT_EQ(window.backBuffer().pixel(scaleX(window, 0, 2) + 2, y + 5), kScaleNavy);
		EXPECT_EQ(window.backBuffer().pixel(scaleX(window, 0, 4) + 2, y + 7), kScaleBlue);
		EXPECT_EQ(window.overallLabel.caption().rfind(leader.getLastName() + "'s Average: ", 0), 0u);
		savePicture(window.backBuffer(), "platform_window");
		click(window, window.doneImage);
	});
	{
		// As the platform command opens it: on the current party and the selected region.
		TplatformForm platform(*form, form.get());
		platform.playerIndex = game.getCurrentPlayerIndex();
		platform.regionIndex = form->selectedRegion;
		platform.showModal();
	}
	EXPECT_EQ(leader.getPlatformPosition(0), 2);

	form->endTurn();
	EXPECT_EQ(countPlankMessages(player), 1);
	EXPECT_EQ(leader.getStartPlatformPosition(0), 2);
	EXPECT_EQ(leader.getStartPlatformPosition(1), 3);
}

// Mended in the handlers as well as by hiding the buttons: another party's positions do not move,
// whichever way the step arrives. Paging on to the current party brings the working buttons back.
TEST_F(PlatformWindow, AnotherPartysPlatformIsOnlyShown) {
	Game& game = startGame();
	const int own = game.getCurrentPlayerIndex();
	const int other = (own + 1) % game.getNumPlayers();
	President& leader = game.getPlayer(other)->getPresident();
	leader.setPlatformPosition(4, 3);
	auto window = openWindow(other, game.getNumRegions());
	EXPECT_FALSE(window->increaseButtons[4]->isShown());
	EXPECT_NE(stepMark(*window, *window->increaseButtons[4]), kStepMark);
	click(*window, *window->increaseButtons[4]);
	window->changePlankRight0Click(4);
	window->changePlankLeft0Click(4);
	EXPECT_EQ(leader.getPlatformPosition(4), 3);

	std::vector<int> visited;
	for (int i = 0; i < game.getNumPlayers(); ++i) {
		click(*window, window->nextPlayerImage);
		visited.push_back(window->playerIndex);
	}
	EXPECT_EQ(visited.back(), other);
	EXPECT_EQ(std::count(visited.begin(), visited.end(), own), 1);
	click(*window, window->previousPlayerImage);
	EXPECT_EQ(window->playerIndex, own);
	EXPECT_TRUE(window->increaseButtons[4]->isShown());
	EXPECT_EQ(stepMark(*window, *window->increaseButtons[4]), kStepMark);
	const int before = game.getCurrentPlayer()->getPresident().getPlatformPosition(4);
	window->changePlankLeft0Click(4);
	EXPECT_EQ(game.getCurrentPlayer()->getPresident().getPlatformPosition(4), std::max(1, before - 1));
}

// Paging wraps at both ends of the party list, and only the current party's own page offers the step
// buttons: the shipped game's five parties run from 0 to 4, the human party first, so the page
// before the first is the fifth and the page after the fifth the first.
TEST_F(PlatformWindow, PagingWrapsAtBothEndsAndOnlyTheOwnPageSteps) {
	Game& game = startGame();
	ASSERT_EQ(game.getNumPlayers(), 5);
	ASSERT_EQ(game.getCurrentPlayerIndex(), 0);
	struct Case {
		int from;
		bool next;
		int to;
	};
	const Case cases[] = {{0, false, 4}, {4, true, 0},  {0, true, 1},
	                      {4, false, 3}, {1, false, 0}, {3, true, 4}};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
		auto window = openWindow(c.from, game.getNumRegions());
		EXPECT_EQ(window->increaseButtons[0]->isShown(), c.from == 0);
		click(*window, c.next ? window->nextPlayerImage : window->previousPlayerImage);
		ASSERT_EQ(window->playerIndex, c.to);
		const President& shown = game.getPlayer(c.to)->getPresident();
		EXPECT_EQ(window->playerNameLabel.caption(),
		          shown.getFirstName() + " " + shown.getLastName() + "'s platform.");
		EXPECT_EQ(window->increaseButtons[0]->isShown(), c.to == 0);
		EXPECT_EQ(window->decreaseButtons[0]->isShown(), c.to == 0);
	}
}

// With regional centres the whole country shows names without advantages, asks for a region and
// puts every centre tick at the middle; a region shows its name, its flag and the advantages.
TEST_F(PlatformWindow, TheRegionLineFollowsTheRegionalCentres) {
	Game& game = startGame();
	ASSERT_TRUE(game.getCountry().hasRegionalCenters());
	const int own = game.getCurrentPlayerIndex();
	{
		auto window = openWindow(own, game.getNumRegions());
		EXPECT_EQ(window->bonusesAreForLabel.caption(), "To view regional bonuses and issue centers,");
		EXPECT_EQ(window->regionViewingLabel.caption(), "click a region on the main map first.");
		EXPECT_FALSE(window->regionFlagImage.isShown());
		EXPECT_EQ(window->issueNameLabels[0]->caption(), game.getPlatformIssueName(0));
		const int y = window->decreaseButtons[0]->top;
		EXPECT_EQ(window->backBuffer().pixel(scaleX(*window, 0, 3), y + 4), kScaleBlue);
		EXPECT_EQ(window->positionLabels[0]->top, 91);
	}
	auto window = openWindow(own, 0);
	EXPECT_EQ(window->bonusesAreForLabel.caption(), "Platform bonuses/centres are for:");
	EXPECT_EQ(window->regionViewingLabel.caption(), game.getCountry().getRegionName(0));
	EXPECT_TRUE(window->regionFlagImage.isShown());
	EXPECT_EQ(window->regionFlagImage.picture.width(), 38);
	EXPECT_EQ(window->issueNameLabels[0]->caption().rfind(game.getPlatformIssueName(0) + ", ", 0), 0u);
	const int centre = game.getCountry().getRegionalIssueCenter(0, 0);
	const int y = window->decreaseButtons[0]->top;
	if (centre != game.getCurrentPlayer()->getPresident().getPlatformPosition(0)) {
		EXPECT_EQ(window->backBuffer().pixel(scaleX(*window, 0, centre), y + 4), kScaleBlue);
	}
}

// Without regional centres: the country's name and flag, the advantage after every issue, the
// position names 4 pixels higher, and no scale.
TEST_F(PlatformWindow, AScenarioWithoutRegionalCentresShowsTheCountry) {
	Game& game = startGame(defaultNewGameChoices("orvandel/"));
	ASSERT_FALSE(game.getCountry().hasRegionalCenters());
	auto window = openWindow(game.getCurrentPlayerIndex(), game.getNumRegions());
	EXPECT_EQ(window->bonusesAreForLabel.caption(), "Platform bonuses are for:");
	EXPECT_EQ(window->regionViewingLabel.caption(), game.getCountry().getName());
	EXPECT_EQ(window->bonusesAreForLabel.left, 376);
	EXPECT_TRUE(window->regionFlagImage.isShown());
	EXPECT_EQ(window->positionLabels[0]->top, 87);
	EXPECT_EQ(window->positionLabels[10]->top, 87 + 46);
	for (int issue : {0, 17})
		EXPECT_NE(window->issueNameLabels[size_t(issue)]->caption().find(", "), std::string::npos) << issue;
	const int y = window->decreaseButtons[0]->top;
	EXPECT_EQ(window->backBuffer().pixel(scaleX(*window, 0, 2), y + 7), 0x400000u);
	savePicture(window->backBuffer(), "platform_window_no_centres");
}

// A description wraps to two lines, the second ending in " ... " when more would follow; mended: a
// scenario whose list for an issue is short describes nothing rather than reading past it.
TEST_F(PlatformWindow, DescriptionsComeFromTheScenarioList) {
	namespace fs = std::filesystem;
	startGame();
	TempDir copy;
	copyProgramScenarios(copy.file("scenarios"));
	const std::string file = copy.file("scenarios/calvennia/scenario.kvx");
	std::string text = copy.read("scenarios/calvennia/scenario.kvx");
	const std::string longLine =
	    "Tax wealth and inheritance heavily, with a new levy on second homes, on large estates passed down the "
	    "generations, on windfall profits of the banks and on every fortune that grew while wages stood still";
	const std::string shortLine = "Tax wealth and inheritance heavily";
	ASSERT_NE(text.find(shortLine), std::string::npos);
	text.replace(text.find(shortLine), shortLine.size(), longLine);
	// The health group keeps only its first two lines.
	for (const char* line : {"Keep the mixed system", "Let private clinics compete", "Open health care to private insurers"}) {
		const size_t at = text.find(line);
		ASSERT_NE(at, std::string::npos);
		const size_t end = text.find('\n', at);
		text.erase(at, end + 1 - at);
	}
	{
		std::ofstream out(file, std::ios::binary);
		out << text;
	}
	const fs::path programFolder = fs::current_path();
	// The builder also reads the leaders' flags from the program's pictures.
	fs::create_directory_symlink(programFolder / "graphics", copy.file("graphics"));
	fs::current_path(copy.path());
	std::unique_ptr<Game> shortList = NewGameInitializer::buildGame(defaultNewGameChoices("calvennia/"));
	fs::current_path(programFolder);
	ASSERT_TRUE(shortList);
	ASSERT_EQ(shortList->getIssuePositionDescriptions()[1].size(), 2u);
	shortList->startCampaign();
	int region = 0;
	shortList->nextPlayer(region);
	President& leader = shortList->getCurrentPlayer()->getPresident();
	struct Case {
		int issue;
		int position;
		std::string first;
		std::string second;
	};
	const Case cases[] = {
	    {1, 1, "A single public health service, free for all", ""},
	    {1, 2, "Expand public hospitals", ""},
	    {1, 3, "", ""},
	    {1, 5, "", ""},
	};
	leader.setPlatformPosition(0, 1);
	form->adoptNewGame(std::move(shortList), "calvennia/");
	Game& game = *form->getGame();
	for (const Case& c : cases) {
		leader.setPlatformPosition(c.issue, c.position);
		auto window = openWindow(game.getCurrentPlayerIndex(), game.getNumRegions());
		EXPECT_EQ(window->descriptionLabels[size_t(c.issue)]->caption(), c.first) << c.position;
		EXPECT_EQ(window->description2Labels[size_t(c.issue)]->caption(), c.second) << c.position;
	}
	auto window = openWindow(game.getCurrentPlayerIndex(), game.getNumRegions());
	const std::string first = window->descriptionLabels[0]->caption();
	const std::string second = window->description2Labels[0]->caption();
	EXPECT_EQ(longLine.rfind(first, 0), 0u);
	EXPECT_LE(gui::textWidth(window->descriptionLabels[0]->font, first), 316);
	EXPECT_LE(gui::textWidth(window->description2Labels[0]->font, second), 316);
	// More lines follow: the second is cut to the width, the rest of the text left out.
	ASSERT_GT(second.size(), 10u);
	EXPECT_NE(longLine.find(second.substr(0, 10)), std::string::npos) << second;
	EXPECT_LT(first.size() + second.size(), longLine.size());
}

} // namespace
