// The main window on the shipped main scenario, run headless: the road from the start to a
// campaign of two human parties, their turns and days, the map coloured from the current party's
// poll, the panels, and the commands that need no later window.

#include "campaign/Ad_types.h"
#include "campaign/Player.h"
#include "campaign/Theme.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Electorate.h"
#include "foundation/Percentages.h"
#include "foundation/Poll_data.h"
#include "foundation/Random.h"
#include "foundation/Seats.h"
#include "foundation/State.h"
#include "mainwindow/Main_form.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Test_hook.h"
#include "platform/core/Error_box.h"
#include "platform/core/Text_file.h"
#include "shell/Election_form.h"
#include "shell/Highscores_form.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "shell/Select_scenario_form.h"
#include "shell/Start_form.h"
#include "shell/Winner_form.h"
#include "tests/mainwindow/Main_window_fixture.h"
#include "tests/support/Program_scenarios.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace gui;

namespace {

constexpr Colour kGrey = 0x808080;

Colour darkened(Colour colour) {
	Colour result = 0;
	for (int shift : {0, 8, 16}) {
		const double channel = double((colour >> shift) & 0xFF);
		result |= Colour(channel - channel * 30 / 255) << shift;
	}
	return result;
}

// Gives the current party a poll in which region r is led by leaders[r] with rating ratings[r].
void setPoll(Game& game, const std::vector<int>& leaders, const std::vector<int>& ratings) {
	const Country& country = game.getCountry();
	std::vector<int32_t> ridingsPerRegion, voters;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		ridingsPerRegion.push_back(country.getNumRidings(region));
		voters.insert(voters.end(), size_t(country.getNumRidings(region)), 1000);
	}
	auto percentages = std::make_unique<Percentages>(int(voters.size()), country.getNumRegions(), game.getNumPlayers(),
	                                                 voters.data(), ridingsPerRegion.data());
	for (int region = 0; region < country.getNumRegions(); ++region) {
		for (int party = 0; party < game.getNumPlayers(); ++party)
			percentages->setRegionDecided(region, party, party == leaders[size_t(region)] ? 40 : 10);
		percentages->setRegionRating(region, ratings[size_t(region)]);
	}
	game.getCurrentPlayer()->getOwnPoll().setPercentages1stVote(std::move(percentages));
}

// The share of a region's area on the back buffer that shows the colour: the area is the one the
// region's first anchor lies in on the uncoloured map, wherever no overlay covers it.
double shareOfRegionIn(const TmainForm& form, const State& region, Colour colour) {
	Bitmap area = form.pristineMapPicture();
	constexpr Colour kMark = 0x010203;
	area.canvas().brush = Brush{kMark};
	area.canvas().floodFill(region.getMapX(0), region.getMapY(0), kBlack);
	int inside = 0, matching = 0;
	for (int y = 0; y < area.height(); ++y)
		for (int x = 0; x < area.width(); ++x)
			if (area.pixel(x, y) == kMark) {
				++inside;
				matching += form.backBuffer().pixel(form.mapImage.left + x, form.mapImage.top + y) == colour;
			}
	return inside ? double(matching) / inside : 0;
}

// The scenario's default parties, the first played by a human.
NewGameChoices firstPartyHuman(const std::string& scenario) {
	NewGameChoices choices = defaultNewGameChoices(scenario);
	for (std::string& type : choices.slotTypes)
		if (type != "off") {
			type = "human";
			break;
		}
	return choices;
}

// Whether the notice shown while a game is built is on the screen.
bool creatingGameNoticeShown() {
	for (Form* window : testhook::shownWindows())
		if (auto* notice = dynamic_cast<TmessageForm*>(window);
		    notice && notice->messageLabel.caption() == "Creating game ... Please wait.")
			return true;
	return false;
}

} // namespace

// Start, a new game with two human parties, three days of turns handed over with their prompts;
// every turn the panels show the party whose turn it is and the map the leaders of its own poll.
TEST_F(MainWindow, TwoHumanPartiesPlayThreeDaysOnTheShippedScenario) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	const int regions = country.getNumRegions();
	ASSERT_GE(regions, 3);
	ASSERT_EQ(game.getNumHumanPlayers(), 2);
	EXPECT_EQ(form->selectedRegion, regions);
	const int first = game.getCurrentPlayerIndex();
	const int second = game.getNextHumanPlayer(first);
	const std::string firstName = game.getPlayer(first)->getPresident().getLastName();
	const std::string secondName = game.getPlayer(second)->getPresident().getLastName();
	const Player& firstParty = *game.getPlayer(first);
	std::vector<std::string> welcome = {
	    "Welcome to the election.", "",
	    "Your party goal is: " +
	        TmainForm::getPartyGoalText(firstParty.partyGoals ? &*firstParty.partyGoals : nullptr) + ".",
	    "", "This screen is where you will receive daily updates on what is happening in the campaign."};
	if (game.getAdTypes().isAnyAvailableFirstTurn())
		welcome.insert(welcome.end(), {"", "", "Note: you can click the 'Ads' button on the main screen to immediately "
		                                       "create certain ads the first turn."});
	welcome.insert(welcome.end(), {"", "", "Take it to 'em, " + game.getLeaderTitle() + "-To-Be!", "",
	                               "For help at any time, press the F1 key."});
	EXPECT_EQ(firstParty.turnSummary, welcome);
	EXPECT_NE(welcome[2], "Your party goal is: .");

	const double startDate = game.getToday();
	std::string previousDate;
	for (int day = 0; day < 3; ++day) {
		for (int turn = 0; turn < 2; ++turn) {
			const int party = game.getCurrentPlayerIndex();
			const Player& player = *game.getPlayer(party);
			EXPECT_EQ(form->at("candidateNameLabel").caption(),
			          player.getPresident().getFirstName() + " " + player.getPresident().getLastName());
			// Each region led by one of the two human parties or by nobody, at every rating.
			std::vector<int> leaders, ratings;
			const int ratingCycle[] = {0, 2, 3, 4, 1, 7};
			for (int region = 0; region < regions; ++region) {
				leaders.push_back(region % 3 == 0 ? first : second);
				ratings.push_back(ratingCycle[(region + day + turn) % 6]);
			}
			setPoll(game, leaders, ratings);
			form->redrawMap();
			for (int region = 0; region < regions; ++region) {
				const Colour main = game.getPlayer(leaders[size_t(region)])->mainColour;
				const int rating = ratings[size_t(region)];
				const Colour expected = rating <= 2 ? main : rating <= 4 ? darkened(main) : kGrey;
				EXPECT_GT(shareOfRegionIn(*form, country.getRegion(region), expected), 0.5)
				    << "day " << day << ", turn " << turn << ", region " << region << ", rating " << rating;
			}
			if (day == 0 && turn == 0) savePicture(form->backBuffer(), "main_window");
			if (turn == 0) {
				EXPECT_NE(form->at("dateLabel").caption(), previousDate);
				previousDate = form->at("dateLabel").caption();
			}
			// The hand-over: the second party is called after the first; after the second the day
			// runs and the first is called again.
			answerMessage(kResultOk);
			form->doneButtonClick();
			EXPECT_TRUE(form->nextPlayerShape.showHint);
			EXPECT_EQ(game.getCurrentPlayerIndex(), turn == 0 ? second : first);
		}
	}
	EXPECT_EQ(game.getToday(), startDate + 3);
	std::vector<std::string> expected;
	for (int day = 0; day < 3; ++day) {
		expected.push_back("Click 'OK' for " + secondName + "'s turn");
		expected.push_back("Click 'OK' for " + firstName + "'s turn");
	}
	EXPECT_EQ(messages, expected);
}

// The cover hides the map from the next human until the prompt is answered, the selected region's
// flag with it; the hover text of the party that leaves (here where its leader is) goes with it.
TEST_F(MainWindow, TheCoverIsOnScreenWhileTheNextHumanIsCalled) {
	startGame(twoHumans());
	form->hoverHelpOn = true;
	const State& region = form->getGame()->getCountry().getRegion(1);
	form->sendMouseUp(MouseButton::Left, form->mapImage.left + region.getMapX(0), form->mapImage.top + region.getMapY(0));
	ASSERT_EQ(form->selectedRegion, 1);
	const Placeholder& activity = form->at("pSelectImage");
	form->sendMouseMove(activity.left + 5, activity.top + 5);
	const std::string leavingHover = form->helpLabel.caption();
	ASSERT_NE(leavingHover.find(form->getGame()->getCurrentPlayer()->getPresident().getLastName()), std::string::npos);
	const Placeholder& flag = form->at("regionFlagButton");
	auto flagCovered = [this, &flag] {
		for (int y = flag.top; y < flag.top + flag.height; ++y)
			for (int x = flag.left; x < flag.left + flag.width; ++x)
				if (form->backBuffer().pixel(x, y) != kNavy) return false;
		return true;
	};
	ASSERT_FALSE(flagCovered());
	bool coveredAtPrompt = false, flagCoveredAtPrompt = false;
	std::string hoverAtPrompt = leavingHover;
	testhook::answerNext([&](const testhook::ModalRequest&) {
		coveredAtPrompt = !form->nextPlayerShape.showHint && form->backBuffer().pixel(400, 300) == kNavy;
		flagCoveredAtPrompt = flagCovered();
		hoverAtPrompt = form->helpLabel.caption();
		return testhook::ModalAnswer{kResultOk, {}};
	});
	answerTurnStartWindows();
	form->doneButtonClick();
	EXPECT_TRUE(coveredAtPrompt);
	EXPECT_TRUE(flagCoveredAtPrompt);
	EXPECT_EQ(hoverAtPrompt, "");
	EXPECT_NE(form->helpLabel.caption(), leavingHover);
	EXPECT_FALSE(flagCovered());
}

// A building that fails names the fault, leaves no game and returns to the start window, from
// which the player may leave.
TEST_F(MainWindow, AGameThatCannotBeBuiltLeavesNoGameAndReturnsToTheStart) {
	NewGameChoices broken = twoHumans();
	broken.partyFiles[0] = "no_such_party.txt";
	ErrorBoxCapture boxes;
	int offered = 0;
	form->chooseNewGame = [&]() -> std::optional<NewGameChoices> {
		if (offered++ == 0) return broken;
		return std::nullopt;
	};
	answerStartWindow();
	answerStartWindow();
	form->runStartScreen();
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_EQ(offered, 2);
	EXPECT_TRUE(form->hasEnded());
	ASSERT_EQ(boxes.count(), 1u);
	EXPECT_NE(boxes.boxes()[0].text.find("no_such_party.txt"), std::string::npos);
}

// A scenario whose map picture is missing gives a game that cannot be shown: the message names the
// picture, the game is given up and the start window comes back.
TEST_F(MainWindow, AMissingMapPictureNamesItAndReturnsToTheStart) {
	TempDir copy;
	copyProgramScenarios(copy.path() + "/scenarios");
	std::filesystem::remove(copy.path() + "/scenarios/calvennia/map.bmp");
	std::filesystem::create_directory_symlink(std::string(ZELK_PROGRAM_DIR) + "/graphics", copy.path() + "/graphics");
	std::filesystem::current_path(copy.path());
	const NewGameChoices choices = twoHumans();
	int offered = 0;
	form->chooseNewGame = [&]() -> std::optional<NewGameChoices> {
		if (offered++ == 0) return choices;
		return std::nullopt;
	};
	answerStartWindow();
	bool noticeUp = false;
	gui::testhook::answerNext([this, &noticeUp](const gui::testhook::ModalRequest& request) {
		if (auto* message = dynamic_cast<TmessageForm*>(request.form)) messages.push_back(message->messageLabel.caption());
		noticeUp = creatingGameNoticeShown();
		return gui::testhook::ModalAnswer{kResultOk, {}};
	});
	answerStartWindow();
	form->runStartScreen();
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_EQ(offered, 2);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_NE(messages[0].find("scenarios/calvennia/map.bmp"), std::string::npos) << messages[0];
	EXPECT_TRUE(noticeUp) << "the notice stays up while the scenario's pictures load";
	EXPECT_FALSE(creatingGameNoticeShown());
}

// "Creating game ... Please wait." stays up while the campaign starts and the first player is
// called, and is gone when the first turn's windows open.
TEST_F(MainWindow, TheCreatingNoticeStaysUpUntilTheFirstPlayerIsCalled) {
	bool watched = false;
	form->newGameWatcher = [this, &watched] {
		watched = true;
		const Game& game = *form->getGame();
		EXPECT_TRUE(creatingGameNoticeShown());
		EXPECT_EQ(game.getPollHistory().size(), 1u) << "the campaign has started: its first poll is taken";
		EXPECT_GE(game.getCurrentPlayerIndex(), 0) << "the first player is called";
	};
	const NewGameChoices choices = twoHumans();
	form->chooseNewGame = [choices] { return std::optional<NewGameChoices>(choices); };
	answerStartWindow();
	bool noticeAtTheFirstWindow = true;
	gui::testhook::answerNext([&noticeAtTheFirstWindow](const gui::testhook::ModalRequest&) {
		noticeAtTheFirstWindow = creatingGameNoticeShown();
		return gui::testhook::ModalAnswer{kResultOk, {}};
	});
	form->runStartScreen();
	ASSERT_NE(form->getGame(), nullptr);
	EXPECT_TRUE(watched);
	EXPECT_FALSE(noticeAtTheFirstWindow);
	EXPECT_FALSE(creatingGameNoticeShown());
}

// The scenario window belongs to the visit of the start window: the computer difficulty set in it
// is still set after a Cancel when New Game is chosen again.
TEST_F(MainWindow, TheDifficultyLastsThroughCancelAndAnotherNewGame) {
	std::vector<int> difficulties;
	gui::testhook::answerNext([&difficulties](const gui::testhook::ModalRequest& request) {
		auto* start = dynamic_cast<TstartForm*>(request.form);
		EXPECT_NE(start, nullptr);
		for (int visit = 0; start && visit < 2; ++visit) {
			actOnWindow<TselectScenarioForm>([&difficulties](TselectScenarioForm& scenario) {
				difficulties.push_back(scenario.getComputerDifficulty());
				scenario.computerDifficultyHardButtonClick();
				scenario.cancelButtonClick();
			});
			start->newGameButton.onClick();
		}
		return gui::testhook::ModalAnswer{kResultCancel, {}};
	});
	form->runStartScreen();
	EXPECT_EQ(difficulties, (std::vector<int>{1, 2}));
	EXPECT_EQ(form->getGame(), nullptr);
}

// "q" ends a running campaign only once the player has said yes.
TEST_F(MainWindow, TheQKeyAsksBeforeEndingACampaign) {
	startGame(twoHumans());
	answerMessage(kResultNo);
	form->sendKey('q');
	EXPECT_NE(form->getGame(), nullptr);
	answerMessage(kResultYes);
	form->sendKey('q');
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_TRUE(form->hasEnded());
	EXPECT_EQ(messages, (std::vector<std::string>{"Are you sure you want to exit?", "Are you sure you want to exit?"}));
}

// A click on the map selects the region it lands in, a click on a border or the sea the whole
// country, and clicks outside the picture select nothing and harm nothing.
TEST_F(MainWindow, AMapClickSelectsTheRegionUnderIt) {
	startGame(twoHumans());
	const Game& game = *form->getGame();
	const State& region = game.getCountry().getRegion(1);
	const int regions = game.getCountry().getNumRegions();
	struct Case {
		int x, y, selected;
	};
	int borderX = region.getMapX(0);
	while (form->pristineMapPicture().pixel(borderX, region.getMapY(0)) != kBlack)
		++borderX;
	const Case cases[] = {{region.getMapX(0), region.getMapY(0), 1},
	                      {borderX, region.getMapY(0), regions},
	                      {0, 0, regions},
	                      {-5, 10, regions},
	                      {900, 900, regions}};
	for (const Case& c : cases) {
		form->selectedRegion = 0;
		form->mapImageMouseUp(MouseButton::Left, c.x, c.y);
		EXPECT_EQ(form->selectedRegion, c.selected) << c.x << "," << c.y;
	}
}

// The travel pick sets the leader's destination with a click on a region.
TEST_F(MainWindow, TheMoveButtonThenARegionSetsTheLeadersDestination) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const State& target = game.getCountry().getRegion(2);
	const Placeholder& move = form->at("pMoveButton");
	form->sendMouseUp(MouseButton::Left, move.left + 5, move.top + 5);
	EXPECT_EQ(form->mapMode, 2);
	form->sendMouseUp(MouseButton::Left, form->mapImage.left + target.getMapX(0), form->mapImage.top + target.getMapY(0));
	EXPECT_EQ(form->mapMode, 1);
	EXPECT_EQ(game.getCurrentPlayer()->getPresident().getNextRegion(), 2);
	EXPECT_NE(form->at("wherePresidentLabel").caption().find("next turn in"), std::string::npos);
}

// The travel pick stops the hover; whatever click ends it, the travel button goes dark and the
// footer shows what lies under the click, as a mouse move to that point would show them.
TEST_F(MainWindow, TheHoverIsWorkedOutAgainWhereTheTravelPickEnds) {
	startGame(twoHumans());
	form->hoverHelpOn = true;
	const Game& game = *form->getGame();
	const State& target = game.getCountry().getRegion(2);
	const Placeholder& move = form->at("pMoveButton");
	const Placeholder& footer = form->helpLabel;
	const Placeholder& adView = form->adViewingModeButton;
	auto movePicture = [&] {
		Bitmap picture(move.width, move.height);
		picture.canvas().copyRect({0, 0, move.width, move.height}, form->backBuffer(),
		                          {move.left, move.top, move.left + move.width, move.top + move.height});
		return picture;
	};
	auto samePixels = [](const Bitmap& a, const Bitmap& b) {
		for (int y = 0; y < a.height(); ++y)
			for (int x = 0; x < a.width(); ++x)
				if (a.pixel(x, y) != b.pixel(x, y)) return false;
		return true;
	};
	struct Case {
		const char* what;
		int x, y;
	};
	const Case cases[] = {
	    {"a region of the map", form->mapImage.left + target.getMapX(0), form->mapImage.top + target.getMapY(0)},
	    {"another button", adView.left + adView.width / 2, adView.top + adView.height / 2},
	    {"the footer, where nothing takes a click", footer.left + 3, footer.top + 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		form->sendMouseMove(c.x, c.y);
		const Bitmap dark = movePicture();
		form->sendMouseMove(move.left + 5, move.top + 5);
		ASSERT_EQ(footer.caption(), move.hint);
		ASSERT_FALSE(samePixels(movePicture(), dark)) << "the travel button does not light up";
		form->sendMouseDown(MouseButton::Left, move.left + 5, move.top + 5);
		form->sendMouseUp(MouseButton::Left, move.left + 5, move.top + 5);
		ASSERT_EQ(form->mapMode, 2);
		form->sendMouseMove(c.x, c.y);
		form->sendMouseDown(MouseButton::Left, c.x, c.y);
		form->sendMouseUp(MouseButton::Left, c.x, c.y);
		EXPECT_EQ(form->mapMode, 1);
		EXPECT_NE(footer.caption(), move.hint);
		EXPECT_TRUE(samePixels(movePicture(), dark)) << "the travel button stays lit";
		const std::string shown = footer.caption();
		form->sendMouseMove(c.x, c.y);
		EXPECT_EQ(footer.caption(), shown);
	}
}

TEST(MainWindowTexts, DaysLeft) {
	const std::map<int, std::string> cases = {{13, "1 week, 6 days left."}, {7, "1 week left."},
	                                          {1, "0 weeks, 1 day left."}, {14, "2 weeks left."},
	                                          {5, "0 weeks, 5 days left."}, {8, "1 week, 1 day left."}};
	for (const auto& [days, text] : cases)
		EXPECT_EQ(TmainForm::daysLeftText(days), text) << days;
}

TEST(MainWindowTexts, PartyGoal) {
	auto goals = [](int majority, int minority, int opposition, int percentage, int seats) {
		return LineList{"@majority_government", std::to_string(majority), "@minority_government",
		                std::to_string(minority), "@official_opposition", std::to_string(opposition),
		                "@percentage", std::to_string(percentage), "@seats", std::to_string(seats)};
	};
	struct Case {
		LineList goals;
		std::string text;
	};
	const Case cases[] = {
	    {goals(1, 0, 0, 40, -1), "Win a Majority Government, with at least 40% Nationally"},
	    {goals(0, 0, 0, -1, 300), "Win at least 300 Seats"},
	    {goals(1, 0, 0, 35, 320), "Win a Majority Government, with at least 35% Nationally and 320 Seats"},
	    {goals(0, 0, 1, -1, 1), "Become the Official Opposition, with at least 1 Seat"},
	    {goals(0, 1, 1, -1, -1), "Win a Minority GovernmentBecome the Official Opposition"},
	    {goals(0, 0, 0, 20, -1), "Win at least 20% Nationally"},
	    {goals(0, 0, 0, -1, 2), "Win at least 2 Seats"},
	    // A goal list that lacks its keywords asks for nothing rather than failing.
	    {LineList{"@seats"}, ""},
	    // A value that is not a whole number asks for nothing, as the party selection and the
	    // government formation read it: no "35% Nationally" here that they would not show.
	    {LineList{"@majority_government", "0", "@minority_government", "0", "@official_opposition", "0",
	              "@percentage", "35%", "@seats", "2"},
	     "Win at least 2 Seats"},
	    {LineList{"@majority_government", "1", "@percentage", "35%", "@seats", "-1"}, "Win a Majority Government"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(TmainForm::getPartyGoalText(&c.goals), c.text);
	EXPECT_EQ(TmainForm::getPartyGoalText(nullptr), "");
}

TEST(MainWindowTexts, PositionNamesAndWeekdays) {
	const std::vector<std::string> names = {"", "Left", "Center-Left", "Centrist", "Center-Right", "Right", ""};
	for (int position = 0; position <= 6; ++position)
		EXPECT_EQ(TmainForm::getPositionName(position), names[size_t(position)]);
	// 30 December 1899 was a Saturday, 1 January 2000 (day 36526) too, 4 March 2008 a Tuesday.
	EXPECT_EQ(dayOfWeek(0), 7);
	EXPECT_EQ(dayOfWeek(1), 1);
	EXPECT_EQ(dayOfWeek(36526), 7);
	EXPECT_EQ(dayOfWeek(39511), 3);
}

namespace {

// Region r of the current party's poll: each party's total now and its change since the poll before,
// and the rating now.
struct RegionPoll {
	std::map<int, int> totals;
	std::map<int, int> changes;
	int rating = 0;
};

void setPollWithChanges(Game& game, const std::map<int, RegionPoll>& regions) {
	const Country& country = game.getCountry();
	std::vector<int32_t> ridingsPerRegion, voters;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		ridingsPerRegion.push_back(country.getNumRidings(region));
		voters.insert(voters.end(), size_t(country.getNumRidings(region)), 1000);
	}
	auto percentages = std::make_unique<Percentages>(int(voters.size()), country.getNumRegions(), game.getNumPlayers(),
	                                                 voters.data(), ridingsPerRegion.data());
	for (const auto& [region, poll] : regions) {
		for (const auto& [party, total] : poll.totals)
			percentages->setRegionDecided(region, party, total);
		for (const auto& [party, change] : poll.changes)
			percentages->setRegionTotalChange(region, party, change);
		percentages->setRegionRating(region, poll.rating);
	}
	game.getCurrentPlayer()->getOwnPoll().setPercentages1stVote(std::move(percentages));
}

} // namespace

// The day after the weekly poll each human hears where the lead changed in its own poll: ahead,
// behind, a new tie; an old tie and an unchanged lead say nothing, nor does any other day.
TEST_F(MainWindow, LeadChangesAreAnnouncedTheDayAfterThePoll) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	ASSERT_EQ(game.isPreferentialVoting(), 0);
	const Country& country = game.getCountry();
	const int us = game.getCurrentPlayerIndex();
	const int them = game.getNextHumanPlayer(us);
	setPollWithChanges(game, {{0, {{{us, 40}, {them, 30}}, {{us, 35}}, 2}},
	                          {1, {{{us, 30}, {them, 40}}, {{them, 20}}, 2}},
	                          {2, {{{us, 30}, {them, 30}}, {{us, 10}}, 0}},
	                          {3, {{{us, 30}, {them, 30}}, {}, 0}},
	                          {4, {{{us, 40}, {them, 10}}, {}, 4}}});
	double afterPoll = game.getStartDate() + 1;
	while (dayOfWeek(afterPoll) != game.getPollWeekday() % 7 + 1)
		afterPoll += 1;
	struct Case {
		double day;
		std::vector<std::string> messages;
	};
	const Case cases[] = {
	    {afterPoll,
	     {"We are now ahead in " + country.getRegionName(0) + "!",
	      game.getPlayer(them)->getPresident().getLastName() + " has taken the lead in " + country.getRegionName(1) + ".",
	      "It is now a tie in " + country.getRegionName(2) + "!"}},
	    {afterPoll + 1, {}},
	    {game.getStartDate(), {}},
	};
	for (const Case& c : cases) {
		game.setToday(c.day);
		messages.clear();
		for (size_t i = 0; i < c.messages.size(); ++i)
			answerMessage(kResultOk);
		form->announceLeadChanges();
		EXPECT_EQ(messages, c.messages) << c.day;
		EXPECT_EQ(form->selectedRegion, country.getNumRegions());
	}
}

// Coalition offers and withdrawals meet the party at the start of its turn, one after the other.
TEST_F(MainWindow, CoalitionOffersAreAskedInPartyOrder) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	ASSERT_GE(game.getNumPlayers(), 4);
	const int us = 0;
	Player& player = *game.getPlayer(us);
	auto party = [&](int index) -> Player& { return *game.getPlayer(index); };
	auto name = [&](int index) { return party(index).getPresident().getPartyName(); };

	// Two offers: the first accepted, the second then refused for us.
	party(1).setChangeInCoalition(us, 1);
	party(2).setChangeInCoalition(us, 1);
	answerMessage(kResultYes);
	answerMessage(kResultOk);
	form->askCoalitionOffers(us);
	EXPECT_EQ(messages,
	          (std::vector<std::string>{
	              "The " + name(1) + " party has offered to enter into a formal coalition with us. Should we accept? "
	              "(Note another party is also making a coalition offer to us this turn: " + name(2) + ")",
	              "We must refuse the " + name(2) +
	                  " party coalition offer because we are already in a coalition with another party."}));
	EXPECT_TRUE(player.isCoalitionPartner(1));
	EXPECT_TRUE(party(1).isCoalitionPartner(us));
	EXPECT_EQ(party(1).getCoalitionNews(us), 1);
	EXPECT_EQ(party(2).getCoalitionNews(us), 0);
	EXPECT_EQ(party(1).getChangeInCoalition(us), 0);
	EXPECT_EQ(party(2).getChangeInCoalition(us), 0);

	// The partner withdraws; a later offer refused is news of a refusal.
	messages.clear();
	party(1).setChangeInCoalition(us, -1);
	party(3).setChangeInCoalition(us, 1);
	answerMessage(kResultOk);
	answerMessage(kResultNo);
	form->askCoalitionOffers(us);
	ASSERT_EQ(messages.size(), 2u);
	EXPECT_EQ(messages[0], "The " + name(1) + " party has withdrawn from our formal coalition!");
	EXPECT_FALSE(player.isCoalitionPartner(1));
	EXPECT_FALSE(party(1).isCoalitionPartner(us));
	EXPECT_EQ(party(1).getCoalitionNews(us), 3);
	EXPECT_FALSE(player.isCoalitionPartner(3));
	EXPECT_EQ(party(3).getCoalitionNews(us), 2);
}

// An interview offer is put as a question naming its criticality and profile; the answer is kept.
TEST_F(MainWindow, AnInterviewOfferIsAskedAtTheStartOfTheTurn) {
	startGame(twoHumans());
	Player& player = *form->getGame()->getCurrentPlayer();
	struct Case {
		int criticality, profile, answer;
		std::string words;
		int accepted;
	};
	const Case cases[] = {{1, 3, kResultYes, " Criticality: Easy. Profile: High.", 1},
	                      {2, 2, kResultNo, " Criticality: Medium. Profile: Medium.", 0},
	                      {3, 1, kResultYes, " Criticality: Hard. Profile: Low.", 1},
	                      {0, 4, kResultNo, " Criticality: . Profile: .", 0}};
	for (const Case& c : cases) {
		player.interviewPending = 1;
		player.interviewerName = "Ida Quarles";
		player.interviewDifficulty = c.criticality;
		player.interviewProfile = c.profile;
		player.interviewAccepted = 1 - c.accepted;
		messages.clear();
		answerTurnStartWindows();
		answerMessage(c.answer);
		form->runAfterTurnSequence();
		EXPECT_EQ(messages, std::vector<std::string>{"You have been offered an interview with Ida Quarles." + c.words +
		                                             " Accept?"});
		EXPECT_EQ(player.interviewAccepted, c.accepted);
	}
}

// The day the advertising ban starts, the turn opens with its notice; a scenario that bans ads for
// the whole campaign gives it on the first day.
TEST_F(MainWindow, TheAdvertisingBanIsAnnouncedOnTheDayItStarts) {
	startGame(twoHumans());
	// The same scenario with ads banned throughout, built in a copy and handed to the window.
	TempDir copy;
	std::filesystem::create_directories(copy.file("scenarios"));
	std::filesystem::copy(std::string(ZELK_PROGRAM_DIR) + "/scenarios/calvennia", copy.file("scenarios/calvennia"),
	                      std::filesystem::copy_options::recursive);
	const std::string scenarioFile = copy.file("scenarios/calvennia/scenario.kvx");
	LineList lines = loadTextFile(scenarioFile);
	const auto ban = std::find(lines.begin(), lines.end(), "@ban_advertising_x_days_before_election");
	ASSERT_NE(ban, lines.end());
	*(ban + 1) = "-2";
	ASSERT_TRUE(saveTextFileSafely(scenarioFile, lines));
	std::filesystem::create_directory_symlink(std::string(ZELK_PROGRAM_DIR) + "/graphics", copy.file("graphics"));
	std::filesystem::current_path(copy.path());
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> banned = NewGameInitializer::buildGame(twoHumans());
	std::filesystem::current_path(ZELK_PROGRAM_DIR);
	ASSERT_NE(banned, nullptr) << (boxes.count() ? boxes.boxes()[0].text : "");

	const std::string fromNowOn = "Note: government regulations forbid ads from being run from this point on in the "
	                              "campaign. Any ads sets to run will be turned off.";
	const std::string throughout = "Note: government regulations forbid ads from being run in the campaign.";
	Game& shipped = *form->getGame();
	const int banDays = shipped.getAdBanDays();
	ASSERT_GT(banDays, 0);
	struct Case {
		const char* what;
		double day;
		std::vector<std::string> messages;
	};
	const Case cases[] = {
	    {"the ban's first day", shipped.getElectionDate() - banDays, {fromNowOn}},
	    {"the day before", shipped.getElectionDate() - banDays - 1, {}},
	    {"a later day", shipped.getElectionDate() - banDays + 1, {}},
	};
	for (const Case& c : cases) {
		shipped.setToday(c.day);
		messages.clear();
		answerTurnStartWindows();
		for (size_t i = 0; i < c.messages.size(); ++i)
			answerMessage(kResultOk);
		form->runAfterTurnSequence();
		EXPECT_EQ(messages, c.messages) << c.what;
	}

	form->adoptNewGame(std::move(banned), "calvennia/");
	Game& game = *form->getGame();
	ASSERT_EQ(game.getAdBanDays(), -2);
	game.startCampaign();
	game.nextPlayer(form->selectedRegion);
	messages.clear();
	answerTurnStartWindows();
	answerMessage(kResultOk);
	form->runAfterTurnSequence();
	EXPECT_EQ(messages, std::vector<std::string>{throughout});
	game.setToday(game.getStartDate() + 1);
	messages.clear();
	answerTurnStartWindows();
	form->runAfterTurnSequence();
	EXPECT_TRUE(messages.empty());
}

// One human player: no cover and no prompts, the day simply runs; when election day has been
// played the election night follows, and then the start window comes back.
TEST_F(MainWindow, ASingleHumanEndsDaysWithoutPromptsUntilTheElection) {
	startGame(defaultNewGameChoices("calvennia/"));
	Game& game = *form->getGame();
	ASSERT_EQ(game.getNumHumanPlayers(), 1);
	const double today = game.getToday();
	// The day itself may bring news to answer (an interview offer, a lead change), but never a
	// cover prompt handing the turn over.
	for (int i = 0; i < 20; ++i) answerMessage(kResultNo);
	form->doneButtonClick();
	testhook::clearAnswers();
	for (const std::string& message : messages) {
		EXPECT_EQ(message.find("Click 'OK' for"), std::string::npos) << message;
	}
	EXPECT_EQ(game.getToday(), today + 1);

	game.setToday(game.getElectionDate());
	int offeredAgain = 0;
	form->chooseNewGame = [&] {
		++offeredAgain;
		return std::optional<NewGameChoices>();
	};
	bool nightShown = false;
	answerEveryWindow([&](Form& window) {
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			nightShown = true;
			EXPECT_FALSE(night->isFinished());
			return kResultCancel;
		}
		if (auto* start = dynamic_cast<TstartForm*>(&window)) {
			start->newGameButton.onClick();
			return start->modalResult() != 0 ? start->modalResult() : kResultCancel;
		}
		return 0;
	});
	form->doneButtonClick();
	testhook::clearAnswers();
	EXPECT_TRUE(nightShown);
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_EQ(offeredAgain, 1);
	EXPECT_TRUE(form->hasEnded());
}

// The end of the road with one human party that reaches its goal: the regions are called in the
// order their polls close, the speed buttons set the clock, the government is formed, the party
// sees its rating in the winner window and its new row in the high scores, which the start
// window's high-score button then shows.
TEST_F(MainWindow, TheElectionNightCallsTheRegionsAndRatesTheHumanParty) {
	TempDir dir;
	form->highScoreFile = dir.file("highscore.kvx");
	startGame(defaultNewGameChoices("calvennia/"));
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	int human = -1;
	for (int party = 0; party < game.getNumPlayers(); ++party)
		if (game.getPlayer(party)->computer == 0) human = party;
	ASSERT_GE(human, 0);
	// A modest goal, which the party reaches in this seeded game.
	game.getPlayer(human)->partyGoals = LineList{"@majority_government", "0", "@minority_government", "0",
	                                             "@official_opposition", "0", "@percentage", "5", "@seats", "-1"};
	game.setToday(game.getElectionDate());
	form->chooseNewGame = [] { return std::optional<NewGameChoices>(); };

	std::vector<int> expectedOrder(size_t(country.getNumRegions()));
	std::iota(expectedOrder.begin(), expectedOrder.end(), 0);
	std::stable_sort(expectedOrder.begin(), expectedOrder.end(), [&](int a, int b) {
		return country.getRegion(a).getPollsClose() < country.getRegion(b).getPollsClose();
	});

	std::vector<int> calledOrder;
	std::vector<int> clockAtCall;
	int ratedParty = -1, ratedPoints = -1;
	std::vector<int> roles;
	std::vector<bool> goals;
	std::vector<int> seatTally;
	bool winnerShown = false;
	std::vector<HighScoreTable> tables;
	std::string leaderName;
	bool startAfterNight = false;
	int winAnnouncements = 0, decidedBefore = -1;
	answerEveryWindow([&](Form& window) {
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			EXPECT_EQ(night->clock(), electionClockStart(country.getRegion(expectedOrder[0]).getPollsClose()));
			EXPECT_EQ(night->regionOrder(), expectedOrder);
			EXPECT_EQ(night->upcomingRegions().size(), size_t(std::min(7, country.getNumRegions())));
			// The speed buttons set the pace of the clock and of the calls.
			night->highSpeedImageClick();
			EXPECT_EQ(night->speed(), TelectionForm::kSpeedHigh);
			EXPECT_EQ(night->currentTimeTimer().interval(), 10);
			night->lowSpeedImageClick();
			EXPECT_EQ(night->speed(), TelectionForm::kSpeedLow);
			EXPECT_EQ(night->currentTimeTimer().interval(), 1000);
			night->electionTimerTimer();
			EXPECT_EQ(night->electionTimer().interval(), 1000);
			night->medSpeedImageClick();
			EXPECT_EQ(night->currentTimeTimer().interval(), 100);
			night->electionTimerTimer();
			EXPECT_EQ(night->electionTimer().interval(), 100);
			EXPECT_TRUE(night->stopsAfterEachRegion());
			// Before any call the national shares read 0%.
			for (const TelectionForm::Column& column : night->columns) {
				EXPECT_EQ(column.natlPercent->caption(), "0%");
			}
			// Clicking the map before the count's end only asks for patience.
			night->mapImageMouseUp(MouseButton::Left, country.getRegion(0).getMapX(0), country.getRegion(0).getMapY(0));
			EXPECT_EQ(night->currentRegion(), -1);
			for (int tick = 0; tick < 24 * 60 * 3 && !night->isFinished(); ++tick) {
				const int before = night->regionsCalled();
				night->electionTimerTimer();
				if (night->regionsCalled() == before) {
					night->currentTimeTimerTimer();
					continue;
				}
				calledOrder.push_back(night->currentRegion());
				clockAtCall.push_back(night->clock());
				const std::string& commentary = night->commentary();
				EXPECT_EQ(commentary.rfind("The ", 0), 0u) << commentary;
				if (commentary.find(" HAS WON THE ELECTION!!!") != std::string::npos) ++winAnnouncements;
				// The party that reached the majority is named below from the next call on.
				EXPECT_EQ(night->winnerLabel.caption().empty(), decidedBefore < 0);
				decidedBefore = night->decidedParty();
				if (!night->isFinished()) {
					// Stopped after the region until the player goes on.
					EXPECT_TRUE(night->isPaused());
					EXPECT_TRUE(night->spacebarLabel.isShown());
					const int clock = night->clock();
					night->currentTimeTimerTimer();
					EXPECT_EQ(night->clock(), clock);
					night->spacebarLabelMouseUp();
					EXPECT_FALSE(night->isPaused());
				}
			}
			EXPECT_TRUE(night->isFinished());
			EXPECT_TRUE(night->continueImage.isShown());
			EXPECT_FALSE(night->lowSpeedImage.isShown());
			int counted = 0;
			for (int seats : night->seatTally()) counted += seats;
			EXPECT_EQ(counted, country.getTotalRidings());
			seatTally = night->seatTally();
			EXPECT_EQ(winAnnouncements, night->decidedParty() >= 0 ? 1 : 0);
			// The columns scroll by four, and the details rows follow them.
			const int lastRegion = night->currentRegion();
			EXPECT_EQ(night->columns[0].candidatePercentage->caption().rfind(
			              game.getPlayer(0)->getPresident().getPartyName() + ": ", 0),
			          0u);
			if (game.getNumPlayers() > 4) {
				EXPECT_TRUE(night->downImage.isShown());
				night->downImageMouseUp();
				EXPECT_EQ(night->columns[0].candidateName->caption(), game.getPlayer(4)->getPresident().getLastName());
				EXPECT_EQ(night->columns[0].candidatePercentage->caption().rfind(
				              game.getPlayer(4)->getPresident().getPartyName() + ": ", 0),
				          0u);
				EXPECT_TRUE(night->upImage.isShown());
				night->upImageMouseUp();
			}
			EXPECT_EQ(night->columns[0].candidateName->caption(), game.getPlayer(0)->getPresident().getLastName());
			EXPECT_FALSE(night->upImage.isShown());
			// Once all are in, a click on the map shows that region's results.
			const int picked = lastRegion == 0 ? 1 : 0;
			const State& pickedRegion = country.getRegion(picked);
			night->mapImageMouseUp(MouseButton::Left, pickedRegion.getMapX(0), pickedRegion.getMapY(0));
			EXPECT_EQ(night->currentRegion(), picked);
			EXPECT_EQ(night->regionNameLabel.caption(),
			          pickedRegion.getName() + ": " + std::to_string(country.getNumSeats(picked)) + " Seats");
			savePicture(night->backBuffer(), "election_night");
			// Every region now shows its winner's colour where its first fill point lies.
			for (int region = 0; region < country.getNumRegions(); ++region) {
				const State& state = country.getRegion(region);
				const Colour shown = night->workingMap().pixel(state.getMapX(0), state.getMapY(0));
				bool aPartyColour = false;
				for (int party = 0; party < game.getNumPlayers(); ++party)
					aPartyColour = aPartyColour || shown == game.getPlayer(party)->mainColour;
				EXPECT_TRUE(aPartyColour) << state.getName();
			}
			night->onRated = [&](int party, int points) {
				ratedParty = party;
				ratedPoints = points;
			};
			night->spacebarLabelMouseUp();
			EXPECT_TRUE(night->hasOutcome());
			roles = night->roles();
			goals = night->goalsReached();
			night->continueImageClick();
			return 0;
		}
		if (auto* winner = dynamic_cast<TwinnerForm*>(&window)) {
			winnerShown = true;
			leaderName = winner->descriptionLabel1.caption().substr(0, winner->descriptionLabel1.caption().find(','));
			EXPECT_EQ(winner->rating(), ratingIndex(ratedPoints));
			EXPECT_TRUE(winner->ratingLabels[size_t(winner->rating())]->isShown());
			if (winner->rating() > 0) {
				EXPECT_FALSE(winner->ratingLabels[size_t(winner->rating() - 1)]->isShown());
			}
			winner->doneImageClick();
			return 0;
		}
		if (auto* scores = dynamic_cast<ThighscoresForm*>(&window)) {
			tables.push_back(scores->table());
			return kResultOk;
		}
		if (auto* start = dynamic_cast<TstartForm*>(&window)) {
			startAfterNight = true;
			start->highscoresButton.onClick();
			return kResultCancel;
		}
		return 0;
	});
	std::vector<int> closing;
	for (int region = 0; region < country.getNumRegions(); ++region) closing.push_back(country.getRegion(region).getPollsClose());
	const int parties = game.getNumPlayers();
	const int totalRidings = country.getTotalRidings();
	form->doneButtonClick();
	testhook::clearAnswers();
	EXPECT_EQ(calledOrder, expectedOrder);
	EXPECT_TRUE(std::is_sorted(clockAtCall.begin(), clockAtCall.end()));
	for (size_t call = 0; call < calledOrder.size(); ++call) {
		EXPECT_GE(clockAtCall[call], closing[size_t(calledOrder[call])]);
	}

	// The outcome's messages: a government, and the human party congratulated on its goal.
	ASSERT_EQ(roles.size(), size_t(parties));
	ASSERT_EQ(ratedParty, human);
	EXPECT_TRUE(goals[size_t(human)]);
	const int governing = int(std::count_if(roles.begin(), roles.end(), [](int role) { return role == 0 || role == 1; }));
	EXPECT_GE(governing, 1);
	bool formed = false, congratulated = false;
	for (const std::string& message : messages) {
		formed = formed || message.find("MAJORITY GOVERNMENT!") != std::string::npos ||
		         message.find("has formed a minority government!") != std::string::npos;
		congratulated = congratulated || message.find("you have reached your party's goal for this election. (Party "
		                                              "goal: Win at least 5% Nationally.)") != std::string::npos;
	}
	EXPECT_TRUE(formed);
	EXPECT_TRUE(congratulated);
	EXPECT_NE(std::find(messages.begin(), messages.end(),
	                    "Wait until all totals are in before viewing individual regions/constituencies."),
	          messages.end());

	// The winner window, then the high scores after the night and again from the start window.
	EXPECT_TRUE(winnerShown);
	ASSERT_EQ(tables.size(), 2u);
	EXPECT_TRUE(startAfterNight);
	for (const HighScoreTable& table : tables) {
		EXPECT_EQ(table[0].name, leaderName + scoreEpithet(ratedPoints));
		EXPECT_EQ(table[0].score, std::to_string(ratedPoints));
		EXPECT_EQ(table[0].seats, std::to_string(seatTally[size_t(human)]));
		EXPECT_EQ(table[0].totalSeats, std::to_string(totalRidings));
	}
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_TRUE(form->hasEnded());
}

// Continue straight after the last call, without "Click here to continue": the government is
// formed first, so that every human party is rated with its role. With the stop after each region
// turned off the count runs to the end by itself.
TEST_F(MainWindow, ContinueAfterTheCountFormsTheGovernmentBeforeRating) {
	TempDir dir;
	form->highScoreFile = dir.file("highscore.kvx");
	startGame(twoHumans());
	Game& game = *form->getGame();
	std::vector<int> humans;
	for (int party = 0; party < game.getNumPlayers(); ++party)
		if (game.getPlayer(party)->computer == 0) humans.push_back(party);
	ASSERT_EQ(humans.size(), 2u);
	// The first human party asks for more seats than there are, the second for nothing it can miss.
	game.getPlayer(humans[0])->partyGoals = LineList{"@majority_government", "0", "@minority_government", "0",
	                                                 "@official_opposition", "0", "@percentage", "-1", "@seats", "100000"};
	game.getPlayer(humans[1])->partyGoals = LineList{"@majority_government", "0", "@minority_government", "0",
	                                                 "@official_opposition", "0", "@percentage", "0", "@seats", "-1"};
	game.setToday(game.getElectionDate());
	form->chooseNewGame = [] { return std::optional<NewGameChoices>(); };

	std::vector<int> rated;
	std::vector<int> roles;
	std::vector<bool> goals;
	int winnerWindows = 0, scoreWindows = 0;
	answerEveryWindow([&](Form& window) {
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			night->pauseImageClick();
			EXPECT_FALSE(night->stopsAfterEachRegion());
			for (int tick = 0; tick < 24 * 60 * 3 && !night->isFinished(); ++tick) {
				const int before = night->regionsCalled();
				night->electionTimerTimer();
				if (night->regionsCalled() == before) night->currentTimeTimerTimer();
				EXPECT_FALSE(night->isPaused());
			}
			EXPECT_TRUE(night->isFinished());
			EXPECT_TRUE(night->spacebarLabel.isShown());
			EXPECT_FALSE(night->hasOutcome());
			night->onRated = [&](int party, int) {
				EXPECT_TRUE(night->hasOutcome());
				rated.push_back(party);
			};
			messages.clear();
			night->continueImageClick();
			EXPECT_EQ(night->modalResult(), kResultOk);
			roles = night->roles();
			goals = night->goalsReached();
			return 0;
		}
		if (auto* winner = dynamic_cast<TwinnerForm*>(&window)) {
			++winnerWindows;
			winner->doneImageClick();
			return 0;
		}
		if (dynamic_cast<ThighscoresForm*>(&window)) {
			++scoreWindows;
			return kResultOk;
		}
		return 0;
	});
	form->doneButtonClick();
	form->doneButtonClick();
	testhook::clearAnswers();
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_EQ(rated, humans);
	ASSERT_EQ(goals.size(), roles.size());
	EXPECT_FALSE(goals[size_t(humans[0])]);
	EXPECT_TRUE(goals[size_t(humans[1])]);
	EXPECT_TRUE(std::any_of(roles.begin(), roles.end(), [](int role) { return role == 0 || role == 1; }));
	// The party that missed its goal sees its windows only when it governs or joined the government.
	const int first = roles[size_t(humans[0])];
	const int expected = 1 + (first == 0 || first == 1 || first == 4 ? 1 : 0);
	EXPECT_EQ(winnerWindows, expected);
	EXPECT_EQ(scoreWindows, expected);
	EXPECT_FALSE(messages.empty());
}

// Targeting points are bought with a CP and given back only while ten points are free.
TEST_F(MainWindow, TargetingPointsCostACommandPointEach) {
	startGame(twoHumans());
	HQ& hq = form->getGame()->getCurrentPlayer()->getHQ();
	const int used = hq.cpUsed;
	Placeholder& less = form->at("lessTargetingPointsButton");
	Placeholder& more = form->at("moreTargetingPointsButton");
	auto click = [&](Placeholder& button) { form->sendMouseUp(MouseButton::Left, button.left + 5, button.top + 5); };
	answerMessage(kResultOk);
	click(less);
	EXPECT_EQ(messages, std::vector<std::string>{"Already using 0 CPs for targeting!"});
	EXPECT_EQ(hq.getTargetingCP(), 0);
	click(more);
	EXPECT_EQ(hq.getTargetingCP(), 1);
	EXPECT_EQ(hq.cpUsed, used + 1);
	EXPECT_NE(form->at("targetingPointsLabel").caption().find("/" + std::to_string(hq.getTotalTargetingPoints())),
	          std::string::npos);
	click(less);
	EXPECT_EQ(hq.getTargetingCP(), 0);
	EXPECT_EQ(hq.cpUsed, used);
}

// A targeting CP comes back only while ten points are free: a CP buys ten points, the party's
// establishment adds its own, and each targeted riding takes one. With exactly ten free the less
// button gives the CP back; with nine it refuses and keeps it.
TEST_F(MainWindow, ATargetingCPComesBackOnlyWithTenPointsFree) {
	startGame(twoHumans());
	Player& player = *form->getGame()->getCurrentPlayer();
	HQ& hq = player.getHQ();
	ASSERT_GE(form->getGame()->getCountry().getNumRidingsInRegion(0), 10 + player.howEstablished);
	Placeholder& less = form->at("lessTargetingPointsButton");
	Placeholder& more = form->at("moreTargetingPointsButton");
	auto click = [&](Placeholder& button) {
		form->sendMouseUp(MouseButton::Left, button.left + 5, button.top + 5);
	};
	for (const int free : {10, 9}) {
		SCOPED_TRACE(free);
		hq.clearTargeting();
		hq.clearFootSoldierHelp();
		ASSERT_EQ(hq.getTargetingCP(), 0);
		click(more);
		ASSERT_EQ(hq.getTargetingCP(), 1);
		const int targeted = 10 + player.howEstablished - free;
		for (int riding = 0; riding < targeted; ++riding)
			hq.toggleTargeting(0, riding);
		ASSERT_EQ(hq.getTargetingPointsLeft(), free);
		const int used = hq.cpUsed;
		messages.clear();
		if (free < 10) answerMessage(kResultOk);
		click(less);
		if (free == 10) {
			EXPECT_EQ(hq.getTargetingCP(), 0);
			EXPECT_EQ(hq.cpUsed, used - 1);
			EXPECT_TRUE(messages.empty());
		} else {
			EXPECT_EQ(hq.getTargetingCP(), 1);
			EXPECT_EQ(hq.cpUsed, used);
			EXPECT_EQ(messages,
			          std::vector<std::string>{"You need to free up some Targeting Points before you can "
			                                   "reduce the CPs that you are using for Targeting Points."});
			hq.clearTargeting();
			click(less);
			EXPECT_EQ(hq.getTargetingCP(), 0);
		}
	}
}

// The means panel at the edges of its colours and texts: the energy bar turns red below 50, the CP
// line warns once the CP used pass the capacity, and the morale line is empty at 0 and red below 1.
TEST_F(MainWindow, TheMeansPanelAtItsLimits) {
	startGame(twoHumans());
	Player& player = *form->getGame()->getCurrentPlayer();
	HQ& hq = player.getHQ();
	struct Case {
		int energy, cpUsed, cpCapacity, morale;
		Colour bar;
		std::string cp;
		Colour cpColour;
		std::string moraleText;
		Colour moraleColour;
	};
	const Case cases[] = {
	    {50, 10, 10, 1, 0x800000, "10/10 used", 0xFFFF80, "HQ Morale: +1 to CP", 0xFF962D},
	    {49, 11, 10, 0, 0x0000FF, "11/10 *losing EPs", 0x0000FF, "", 0x0000FF},
	    {51, 9, 10, -1, 0x800000, "9/10 used", 0xFFFF80, "HQ Morale: -1 to CP", 0x0000FF},
	    {100, 0, 0, 2, 0x800000, "0/0 used", 0xFFFF80, "HQ Morale: +2 to CP", 0xFF962D},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.energy) + " energy, " + c.cp + ", morale " + std::to_string(c.morale));
		player.getPresident().setEnergy(c.energy);
		hq.cpUsed = c.cpUsed;
		hq.cpCapacity = c.cpCapacity;
		hq.setMorale(c.morale);
		form->updatePanels();
		EXPECT_EQ(form->at("epInnerShape").shape.brush.colour, c.bar);
		EXPECT_EQ(form->at("cpLabel").caption(), c.cp);
		EXPECT_EQ(form->at("cpLabel").font.colour, c.cpColour);
		EXPECT_EQ(form->at("moraleLabel").caption(), c.moraleText);
		EXPECT_EQ(form->at("moraleLabel").font.colour, c.moraleColour);
	}
}

// The party figures belong to the chosen region: a party with no candidate in the region shows no
// figure there, while a region where it stands and the whole country show one. In the shipped game
// the Vireaux Rally stands in Vireaux and not in Westerhaven.
TEST_F(MainWindow, APartyShowsNoFigureInARegionWhereItRunsNoCandidate) {
	startGame(twoHumans());
	const Game& game = *form->getGame();
	const Country& country = game.getCountry();
	int party = -1, without = -1, with = -1;
	for (int p = 0; p < game.getNumPlayers(); ++p)
		if (game.getPlayer(p)->getPresident().getPartyName() == "Vireaux Rally") party = p;
	for (int region = 0; region < game.getNumRegions(); ++region) {
		if (country.getRegionName(region) == "Westerhaven") without = region;
		if (country.getRegionName(region) == "Vireaux") with = region;
	}
	ASSERT_GE(party, 0);
	ASSERT_GE(without, 0);
	ASSERT_GE(with, 0);
	form->partyListScrollOffset = std::max(0, party - 3);
	const std::string row = std::to_string(party - form->partyListScrollOffset + 1);
	for (const auto& [region, shown] :
	     {std::pair(without, false), std::pair(with, true), std::pair(game.getNumRegions(), true)}) {
		SCOPED_TRACE(region);
		form->selectedRegion = region;
		form->updatePanels();
		EXPECT_EQ(form->at("regionalPercentage" + row + "Label").caption(), "Vireaux Rally");
		const std::string figure = form->at("numRegionalPercentage" + row + "Label").caption();
		EXPECT_EQ(figure.empty(), !shown) << figure;
		if (shown) {
			EXPECT_EQ(figure.back(), '%');
		}
	}
}

// The party rows scroll by four; rows without a party stay empty and the arrows hide at the ends.
TEST_F(MainWindow, ThePartyRowsScrollByFour) {
	startGame(twoHumans());
	const Game& game = *form->getGame();
	ASSERT_GT(game.getNumPlayers(), 4);
	ASSERT_LE(game.getNumPlayers(), 8);
	EXPECT_TRUE(form->at("percentagesUpButton").showHint);
	Placeholder& down = form->at("percentagesDownButton");
	ASSERT_FALSE(down.showHint);
	form->sendMouseUp(MouseButton::Left, down.left + 5, down.top + 5);
	EXPECT_EQ(form->partyListScrollOffset, 4);
	EXPECT_TRUE(down.showHint);
	EXPECT_FALSE(form->at("percentagesUpButton").showHint);
	for (int row = 0; row < 4; ++row) {
		const int party = 4 + row;
		const std::string shown = form->at("regionalPercentage" + std::to_string(row + 1) + "Label").caption();
		if (party < game.getNumPlayers())
			EXPECT_EQ(shown.substr(0, 3), game.getPlayer(party)->getPresident().getPartyName().substr(0, 3));
		else
			EXPECT_EQ(shown, "");
		EXPECT_EQ(form->at("regionalPercentageShape" + std::to_string(row)).showHint, party >= game.getNumPlayers());
	}
}

// The counts panel in Greyfell (region 2) and in the whole country of the shipped game. Momentum
// scores count topic 0 alone, at profile level 2: the first party +4 in Greyfell only; the second
// -2 everywhere; the third +4 in Westerhaven (region 0) only; the fourth +2 in Greyfell and -4 in
// Castelmar (region 4). By population (Westerhaven 2,489,300, Greyfell 856,800, Castelmar
// 5,446,500 of 20,225,684) the nation's averages are 3,427,200 / 20,225,684 = 0.169 (+0.2), -2,
// 9,957,200 / 20,225,684 = 0.492 (+0.5) and -20,072,400 / 20,225,684 = -0.992 (-1): a negative
// average rounds as a positive one does, so -2 never shows as -1.9 nor -0.992 as -0.9. The first
// party has one foot soldier, one ad and one crusader in Greyfell and three foot soldiers, two ads
// and a crusader in Westerhaven; the second none in Greyfell but two foot soldiers, an ad and a
// crusader elsewhere; the fourth two foot soldiers in Greyfell.
TEST_F(MainWindow, TheCountsPanelCountsTheChosenRegionOrTheWholeCountry) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	Country& country = game.getCountry();
	ASSERT_EQ(game.getNumPlayers(), 5);
	ASSERT_EQ(country.getNumRegions(), 10);
	ASSERT_EQ(country.getTotalWeight(), 20225684);
	ASSERT_EQ(country.getRegion(2).getWeight(), 856800);
	const int greyfell = 2, westerhaven = 0, tollmarsh = 1, saltmere = 3, castelmar = 4, vireaux = 5;
	const std::map<std::pair<int, int>, int> momentum = {
	    {{0, greyfell}, 2}, {{2, westerhaven}, 2}, {{3, greyfell}, 1}, {{3, castelmar}, -2}};
	std::vector<int32_t> profile(Electorate::kNumTopics, 0);
	profile[0] = 2;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		Electorate& electorate = country.getElectorate(region);
		for (int party = 0; party < game.getNumPlayers(); ++party) {
			const auto found = momentum.find({party, region});
			const int wanted = party == 1 ? -1 : found == momentum.end() ? 0 : found->second;
			electorate.changeIssueMomentum(party, 0, -5);
			electorate.changeIssueMomentum(party, 0, 2 + wanted);
		}
		electorate.computeMomentum(game.getNumPlayers(), profile.data());
	}
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const Player& player = *game.getPlayer(party);
		ASSERT_EQ(player.getAdBox().getNumAds(), 0) << party;
		ASSERT_EQ(player.getHQ().crusaders.getNumCrusaders(), 0) << party;
		for (int region = 0; region < country.getNumRegions(); ++region)
			ASSERT_EQ(player.getRegionInfo(region)->getNumFootSoldiers(), 0) << party << " " << region;
	}
	auto soldiers = [&game](int party, int region, int count) {
		for (int i = 0; i < count; ++i)
			game.getPlayer(party)->getRegionInfo(region)->getFootSoldiersBox(i % 2)->addFootSoldier();
	};
	soldiers(0, greyfell, 1);
	soldiers(0, westerhaven, 3);
	soldiers(1, vireaux, 2);
	soldiers(3, greyfell, 2);
	auto ad = [&game, &country](int party, const std::vector<int>& regions) {
		AdBox& ads = game.getPlayer(party)->getAdBox();
		ads.addAd(party, &country.getRegionWeights(), 0, "Standard", 2500, 1, 50, 2, 0, 1.0, 0, 0, 0, 7, 0, 15, 1);
		for (int region : regions)
			ads.setAdRunningIn(ads.getNumAds() - 1, region, 1);
	};
	ad(0, {greyfell, westerhaven});
	ad(0, {westerhaven});
	ad(1, {tollmarsh});
	auto crusader = [&game](int party, int region) {
		CrusadersBox& crusaders = game.getPlayer(party)->getHQ().crusaders;
		crusaders.addCrusader();
		crusaders.setCrusaderRegion(crusaders.getNumCrusaders() - 1, region);
	};
	crusader(0, greyfell);
	crusader(0, westerhaven);
	crusader(1, saltmere);

	struct Row {
		std::string momentum, footSoldiers, ads, crusaders;
	};
	struct Case {
		int area;
		std::vector<Row> rows;
	};
	const Case cases[] = {
	    {greyfell, {{"+4", "1", "1", "1"}, {"-2", "", "", ""}, {"+-", "", "", ""}, {"+2", "2", "", ""}}},
	    {country.getNumRegions(),
	     {{"+0.2", "4", "3", "2"}, {"-2", "2", "1", "1"}, {"+0.5", "", "", ""}, {"-1", "2", "", ""}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.area);
		form->selectedRegion = c.area;
		form->updatePanels();
		for (int row = 0; row < 4; ++row) {
			SCOPED_TRACE(row);
			const std::string k = std::to_string(row);
			EXPECT_EQ(form->at("mmtLabel" + k).caption(), c.rows[size_t(row)].momentum);
			EXPECT_EQ(form->at("fsLabel" + k).caption(), c.rows[size_t(row)].footSoldiers);
			EXPECT_EQ(form->at("adsLabel" + k).caption(), c.rows[size_t(row)].ads);
			EXPECT_EQ(form->at("cLabel" + k).caption(), c.rows[size_t(row)].crusaders);
			EXPECT_EQ(form->at("cLabel" + k).font.colour, game.getPlayer(row)->mainColour);
		}
	}
	// Four rows down only the fifth party is left: its counts, and three empty rows.
	form->partyListScrollOffset = 4;
	form->updatePanels();
	EXPECT_EQ(form->at("fsLabel0").caption(), "");
	EXPECT_EQ(form->at("mmtLabel0").caption(), "+-");
	for (const char* label : {"mmtLabel1", "fsLabel2", "adsLabel3", "cLabel1"})
		EXPECT_EQ(form->at(label).caption(), "") << label;
}

// The down arrow hides when the shown rows reach the last party: with five parties, one row down
// leaves exactly four to show; none down leaves a fifth below.
TEST_F(MainWindow, TheDownArrowHidesWithExactlyFourPartiesLeft) {
	startGame(twoHumans());
	ASSERT_EQ(form->getGame()->getNumPlayers(), 5);
	for (const auto& [offset, hidden] : {std::pair(1, true), std::pair(0, false)}) {
		form->partyListScrollOffset = offset;
		form->updatePanels();
		EXPECT_EQ(form->at("percentagesDownButton").showHint, hidden) << offset;
		EXPECT_EQ(form->at("percentagesUpButton").showHint, offset == 0) << offset;
	}
}

// The seat box's majority mark: a region's count against the country's majority (262 ridings need
// 132), the nation's against the seats counted (267 need 134), and the most seats of the region
// marked once more. Our seat count gives Greyfell (region 2) 263 ridings, 132 to the first party
// and 131 to the second, and Westerhaven (region 0) 4 ridings, 1 to the first and 3 to the second:
// 133 and 134 seats nationally.
TEST_F(MainWindow, TheMajorityMarkIsGivenFromTheMajorityUp) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	ASSERT_EQ(country.getTotalSeats(), 262);
	const int parties = game.getNumPlayers();
	std::vector<int32_t> ridingsPerRegion(size_t(country.getNumRegions()), 0);
	ridingsPerRegion[0] = 4;
	ridingsPerRegion[2] = 263;
	auto seats = std::make_unique<Seats>(parties, 267, country.getNumRegions(), ridingsPerRegion.data());
	// Westerhaven's ridings come first, then Greyfell's.
	const std::vector<int> winners = [] {
		std::vector<int> w{0, 1, 1, 1};
		w.insert(w.end(), 132, 0);
		w.insert(w.end(), 131, 1);
		return w;
	}();
	for (int riding = 0; riding < 267; ++riding) {
		std::vector<int32_t> decided(size_t(parties), 10), leaning(size_t(parties), 0);
		decided[size_t(winners[size_t(riding)])] = 50;
		seats->setRidingWinnersRow(riding, decided.data(), leaning.data());
	}
	seats->countSeats();
	game.getCurrentPlayer()->getOwnPoll().setSeats(std::move(seats));
	const char* const labels[] = {"numElectVotes1stLabel", "numElectVotes2ndLabel", "numElectVotes3rdLabel"};
	struct Case {
		int area;
		std::vector<std::string> shown;
	};
	for (const Case& c : {Case{2, {"132 * *", "131", "0"}}, Case{country.getNumRegions(), {"133", "134 *", "0"}}}) {
		SCOPED_TRACE(c.area);
		form->selectedRegion = c.area;
		form->updatePanels();
		for (size_t row = 0; row < 3; ++row)
			EXPECT_EQ(form->at(labels[row]).caption(), c.shown[row]) << row;
	}
}

// The seat bar beside the seat box shares its 154 pixels among the parties' seats in their colours;
// a count without a single seat leaves it black instead of dividing by nothing.
TEST_F(MainWindow, TheSeatBarSharesItsHeightAmongTheSeats) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	const int us = game.getCurrentPlayerIndex();
	const Colour ours = game.getCurrentPlayer()->mainColour;
	const Placeholder& box = form->at("evButton");
	const int x = box.left - 5 + 1, top = box.top + box.height / 2 - 77;
	struct Case {
		bool withRidings;
		Colour colour;
	};
	for (const Case& c : {Case{true, ours}, Case{false, kBlack}}) {
		std::vector<int32_t> ridingsPerRegion, voters;
		for (int region = 0; region < country.getNumRegions(); ++region) {
			const int ridings = c.withRidings ? country.getNumRidings(region) : 0;
			ridingsPerRegion.push_back(ridings);
			voters.insert(voters.end(), size_t(ridings), 1000);
		}
		Percentages firstVote(int(voters.size()), country.getNumRegions(), game.getNumPlayers(), voters.data(),
		                      ridingsPerRegion.data());
		for (size_t riding = 0; riding < voters.size(); ++riding)
			firstVote.setRidingDecided(int(riding), us, 50);
		auto seats = std::make_unique<Seats>(game.getNumPlayers(), int(voters.size()), country.getNumRegions(),
		                                     ridingsPerRegion.data());
		seats->setRidingWinners(firstVote);
		seats->setMode(Seats::kFirstPastThePost, firstVote);
		game.getCurrentPlayer()->getOwnPoll().setSeats(std::move(seats));
		form->drawScreen();
		for (int y = top + 2; y < top + 152; y += 10)
			EXPECT_EQ(form->backBuffer().pixel(x, y), c.colour) << "with ridings " << c.withRidings << ", y " << y;
	}
}

// On the five-colour map a tie is white and an edge hatched in the leader's second colour over its
// main one; safer leads are as on the two-colour map.
TEST_F(MainWindow, TheFiveColourMapShowsTiesAndEdges) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	const int us = game.getCurrentPlayerIndex();
	const Player& player = *game.getCurrentPlayer();
	ASSERT_NE(player.mainColour, player.secondColour);
	std::vector<int> ratings(size_t(country.getNumRegions()), 2);
	for (int region = 0; region < 4; ++region)
		ratings[size_t(region)] = region;
	setPoll(game, std::vector<int>(size_t(country.getNumRegions()), us), ratings);
	form->fiveColourMap = 1;
	form->redrawMap();
	EXPECT_GT(shareOfRegionIn(*form, country.getRegion(0), kWhite), 0.5);
	EXPECT_GT(shareOfRegionIn(*form, country.getRegion(1), player.mainColour), 0.5);
	EXPECT_GT(shareOfRegionIn(*form, country.getRegion(1), player.secondColour), 0.05);
	EXPECT_GT(shareOfRegionIn(*form, country.getRegion(2), player.mainColour), 0.5);
	EXPECT_LT(shareOfRegionIn(*form, country.getRegion(2), player.secondColour), 0.01);
	EXPECT_GT(shareOfRegionIn(*form, country.getRegion(3), darkened(player.mainColour)), 0.5);
}

// The ad and targeting views are held by their buttons: a second click lets go, and the other
// button takes the held view over.
TEST_F(MainWindow, TheViewingModeButtonsHoldTheirViews) {
	startGame(twoHumans());
	struct Step {
		const char* button;
		int stickyView;
	};
	const Step steps[] = {{"adViewingModeButton", 2},       {"adViewingModeButton", 0},
	                      {"targetedViewingModeButton", 3}, {"adViewingModeButton", 2},
	                      {"targetedViewingModeButton", 3}, {"targetedViewingModeButton", 0}};
	for (const Step& step : steps) {
		const Placeholder& button = form->at(step.button);
		form->sendMouseUp(MouseButton::Left, button.left + 5, button.top + 5);
		EXPECT_EQ(form->stickyView, step.stickyView) << step.button;
	}
}

// A command that cannot be carried out says why and changes nothing.
TEST_F(MainWindow, RefusedCommandsSayWhyAndChangeNothing) {
	startGame(twoHumans());
	HQ& hq = form->getGame()->getCurrentPlayer()->getHQ();
	auto click = [&](const char* name) {
		const Placeholder& button = form->at(name);
		form->sendMouseUp(MouseButton::Left, button.left + 5, button.top + 5);
	};
	hq.cpUsed = hq.cpCapacity;
	answerMessage(kResultOk);
	click("moreTargetingPointsButton");
	EXPECT_EQ(hq.getTargetingCP(), 0);
	EXPECT_EQ(hq.cpUsed, hq.cpCapacity);
	ASSERT_EQ(form->selectedRegion, form->getGame()->getNumRegions());
	answerMessage(kResultOk);
	click("strategyButton");
	// A targeting CP is given back only while the ten points it bought are free.
	hq.changeTargetingCP(1);
	const int ridings = form->getGame()->getCountry().getNumRidings(0);
	for (int riding = 0; riding < ridings && hq.getTargetingPointsLeft() > 9; ++riding)
		hq.toggleTargeting(0, riding);
	ASSERT_LE(hq.getTargetingPointsLeft(), 9);
	const int cpUsed = hq.cpUsed;
	answerMessage(kResultOk);
	click("lessTargetingPointsButton");
	EXPECT_EQ(hq.getTargetingCP(), 1);
	EXPECT_EQ(hq.cpUsed, cpUsed);
	EXPECT_EQ(messages, (std::vector<std::string>{"No more CPs available!",
	                                              "Select a region on the main map, then click the 'Seats' button.",
	                                              "You need to free up some Targeting Points before you can reduce "
	                                              "the CPs that you are using for Targeting Points."}));
}

// The close button asks before it ends a campaign, and does nothing between games.
TEST_F(MainWindow, TheCloseButtonAsksFirst) {
	const Placeholder& close = form->at("closeButton");
	form->sendMouseUp(MouseButton::Left, close.left + 5, close.top + 5);
	EXPECT_FALSE(form->hasEnded());
	startGame(twoHumans());
	answerMessage(kResultNo);
	form->sendMouseUp(MouseButton::Left, close.left + 5, close.top + 5);
	EXPECT_NE(form->getGame(), nullptr);
	EXPECT_FALSE(form->hasEnded());
	answerMessage(kResultYes);
	form->sendMouseUp(MouseButton::Left, close.left + 5, close.top + 5);
	EXPECT_EQ(form->getGame(), nullptr);
	EXPECT_TRUE(form->hasEnded());
	EXPECT_EQ(messages, (std::vector<std::string>{"Are you sure you want to exit?", "Are you sure you want to exit?"}));
}

// With hover help on, the hint of the control under the mouse shows in the help line, elsewhere the
// window's general hint; with it off the line stays empty and the map keeps its normal view.
TEST_F(MainWindow, HoverHelpFollowsTheMouse) {
	startGame(twoHumans());
	form->hoverHelpOn = true;
	struct Case {
		const char* control;
		std::string hint;
	};
	const Case cases[] = {{"adViewingModeButton", "Click to remain / not remain in Ad viewing mode once mouse moves off button."},
	                      {"doneButton", ""},
	                      {"cpIconButton",
	                       "How many Command Points you have used / have available this turn. Unused CPs make money."},
	                      {"applicationFooterShape", "Press the F1 key at any time for help."}};
	auto sameMaps = [](const Bitmap& a, const Bitmap& b) {
		bool same = a.width() == b.width() && a.height() == b.height();
		for (int y = 0; same && y < a.height(); ++y)
			for (int x = 0; same && x < a.width(); ++x)
				same = a.pixel(x, y) == b.pixel(x, y);
		return same;
	};
	form->sendMouseMove(300, 590);
	const Bitmap normalMapWithHelp = form->mapPicture();
	for (const Case& c : cases) {
		const Placeholder& control = form->at(c.control);
		form->sendMouseMove(control.left + 5, control.top + 5);
		EXPECT_EQ(form->helpLabel.caption(), c.hint.empty() ? control.hint : c.hint) << c.control;
		// Over the ad view's button the map shows the ads instead of the leaders.
		EXPECT_EQ(sameMaps(form->mapPicture(), normalMapWithHelp), std::string(c.control) != "adViewingModeButton")
		    << c.control;
	}
	form->hoverHelpOn = false;
	form->sendMouseMove(300, 590);
	const Bitmap normalMap = form->mapPicture();
	const Placeholder& ads = form->at("adViewingModeButton");
	form->sendMouseMove(ads.left + 5, ads.top + 5);
	EXPECT_EQ(form->helpLabel.caption(), "");
	EXPECT_EQ(form->stickyView, 0);
	EXPECT_TRUE(sameMaps(form->mapPicture(), normalMap));
}

// Buttons that lie over the map take their own clicks: the region under them is not picked, and
// the region chosen stays chosen.
TEST_F(MainWindow, ButtonsOverTheMapDoNotPickTheRegionUnderThem) {
	startGame(twoHumans());
	const State& region = form->getGame()->getCountry().getRegion(1);
	form->sendMouseUp(MouseButton::Left, form->mapImage.left + region.getMapX(0), form->mapImage.top + region.getMapY(0));
	ASSERT_EQ(form->selectedRegion, 1);
	std::vector<int> helpAsked;
	auto previousHelp = setHelpHandler([&helpAsked](int context) { helpAsked.push_back(context); });
	for (const char* name : {"adViewingModeButton", "targetedViewingModeButton", "helpButton"}) {
		const Placeholder& button = form->at(name);
		const int x = button.left + button.width / 2, y = button.top + button.height / 2;
		ASSERT_TRUE(form->mapImage.contains(x, y)) << name << " lies over the map";
		form->sendMouseMove(x, y);
		form->sendMouseDown(MouseButton::Left, x, y);
		form->sendMouseUp(MouseButton::Left, x, y);
		EXPECT_EQ(form->selectedRegion, 1) << name;
	}
	setHelpHandler(previousHelp);
	// Each button did its own work: the ad view, then the targeting view stuck, and help was asked.
	EXPECT_EQ(form->stickyView, 3);
	EXPECT_EQ(helpAsked.size(), 1u);
}

// The region heading is drawn bold and fitted in bold: every region's heading, with its media
// group, ends left of the flag.
TEST_F(MainWindow, TheRegionHeadingEndsLeftOfTheFlag) {
	startGame(twoHumans());
	const Placeholder& heading = form->at("regionLabel");
	ASSERT_TRUE(heading.font.bold);
	const int room = form->at("flag_TSh").left - heading.left - 4;
	const Country& country = form->getGame()->getCountry();
	bool shortened = false;
	for (int r = 0; r < country.getNumRegions(); ++r) {
		const State& region = country.getRegion(r);
		form->sendMouseUp(MouseButton::Left, form->mapImage.left + region.getMapX(0),
		                  form->mapImage.top + region.getMapY(0));
		ASSERT_EQ(form->selectedRegion, r);
		EXPECT_LE(textWidth(heading.font, heading.caption()), room) << heading.caption();
		shortened |= heading.caption().ends_with("...");
	}
	EXPECT_TRUE(shortened) << "no heading of this scenario is too long for the room";
}

// A button whose click opens a modal window has lost the mouse to it: back from the window, it is
// drawn as a button without the mouse over it.
TEST_F(MainWindow, AButtonLeftForAModalWindowLosesItsHighlight) {
	startGame(twoHumans());
	const Placeholder& options = form->at("optionsButton");
	auto picture = [this, &options] {
		std::vector<Colour> pixels;
		for (int y = options.top; y < options.top + options.height; ++y)
			for (int x = options.left; x < options.left + options.width; ++x)
				pixels.push_back(form->backBuffer().pixel(x, y));
		return pixels;
	};
	form->sendMouseMove(300, 590);
	const std::vector<Colour> idle = picture();
	const int x = options.left + 5, y = options.top + 5;
	form->sendMouseMove(x, y);
	ASSERT_NE(picture(), idle) << "the button shows the mouse over it";
	testhook::answerNext(kResultCancel);
	form->sendMouseDown(MouseButton::Left, x, y);
	form->sendMouseUp(MouseButton::Left, x, y);
	EXPECT_EQ(picture(), idle);
}

// The two-party view counts the seat box from the two-party projection of the current party's poll:
// each party's ridings with the majority mark, the most-ridings mark of a region, the ridings left
// too close, the total and the projected changes; the undecided row is cut from tenths and shows
// its change. The poll gives every riding two parties and nothing to transfer, so a riding goes to
// the party ahead by 4 points or more and is too close at a lead of 3 or a tie.
TEST_F(MainWindow, TheTwoPartyViewCountsTheProjectedRidings) {
	startGame(firstPartyHuman("orvandel/"));
	Game& game = *form->getGame();
	ASSERT_TRUE(game.isPreferentialVoting());
	ASSERT_GE(game.getNumPlayers(), 3);
	const Country& country = game.getCountry();
	const int regions = game.getNumRegions();
	PollData& poll = game.getCurrentPlayer()->getOwnPoll();
	// Riding k of every region, by k mod 5: the two parties' figures and the party it goes to.
	struct Riding {
		int first, second, winner;
	};
	const Riding pattern[] = {{46, 42, 0}, {30, 50, 1}, {45, 42, -1}, {40, 40, -1}, {60, 10, 0}};
	std::vector<std::array<int, 2>> won(size_t(regions), {0, 0});
	int allRidings = 0;
	for (int region = 0; region < regions; ++region)
		for (int riding = 0; riding < country.getNumRidingsInRegion(region); ++riding) {
			const Riding& figures = pattern[riding % 5];
			for (int party = 0; party < game.getNumPlayers(); ++party) {
				poll.setRidingCell(region, riding, party, 0,
				                   party == 0   ? figures.first
				                   : party == 1 ? figures.second
				                                : 0);
				poll.setRidingCell(region, riding, party, 1, 0);
			}
			if (figures.winner >= 0) ++won[size_t(region)][size_t(figures.winner)];
			++allRidings;
		}
	// Projected changes of party p: p - 1 in every region; undecided 157 tenths, changed by 3 down,
	// in every region and in the whole country's row.
	for (int area = 0; area <= regions; ++area) {
		for (int party = 0; area < regions && party < game.getNumPlayers(); ++party)
			poll.setProjectedSeatsChange(area, party, party - 1);
		RidingRecord row = poll.getRegionRow(area);
		row[riding_record::kUndecided] = 157;
		poll.setRegionRow(area, row);
		RidingRecord change{};
		change[riding_record::kUndecided] = -3;
		poll.setTwoPartyRowChange(area, change);
	}

	auto signedText = [](int change) {
		return change > 0    ? "+" + std::to_string(change)
		       : change == 0 ? std::string("+-")
		                     : std::to_string(change);
	};
	form->graphics().mainMapTwoPartyView = 1;
	const char* const seatLabels[] = {"numElectVotes1stLabel", "numElectVotes2ndLabel", "numElectVotes3rdLabel",
	                                  "numElectVotes4thLabel"};
	const char* const changeLabels[] = {"changeElectVotes1stLabel", "changeElectVotes2ndLabel",
	                                    "changeElectVotes3rdLabel", "changeElectVotes4thLabel"};
	// The first region, one whose parties tie for the most ridings if there is one, and the country.
	std::vector<int> areas{0};
	for (int region = 1; region < regions; ++region)
		if (won[size_t(region)][0] == won[size_t(region)][1]) {
			areas.push_back(region);
			break;
		}
	areas.push_back(regions);
	for (const int area : areas) {
		SCOPED_TRACE(area);
		const bool region = area < regions;
		form->selectedRegion = area;
		form->updatePanels();
		std::array<int, 2> counts{0, 0};
		for (int r = region ? area : 0; r < (region ? area + 1 : regions); ++r)
			for (int party = 0; party < 2; ++party)
				counts[size_t(party)] += won[size_t(r)][size_t(party)];
		const int ridings = region ? country.getNumRidingsInRegion(area) : allRidings;
		for (int party = 0; party < std::min(4, game.getNumPlayers()); ++party) {
			const int count = party < 2 ? counts[size_t(party)] : 0;
			std::string seats = std::to_string(count) + (count >= country.getMajority() ? " *" : "");
			// Every party with the most ridings of the region is marked.
			if (region && count == std::max(counts[0], counts[1])) seats += " *";
			EXPECT_EQ(form->at(seatLabels[party]).caption(), seats) << party;
			EXPECT_EQ(form->at(changeLabels[party]).caption(),
			          signedText(region ? party - 1 : regions * (party - 1)))
			    << party;
		}
		EXPECT_EQ(form->at("numElectVotesTooCloseLabel").caption(),
		          std::to_string(ridings - counts[0] - counts[1]));
		EXPECT_EQ(form->at("numConstituenciesTotalLabel").caption(), std::to_string(ridings) + " total");
		// The bar beside the box shares out the same ridings: each party's colour as tall as its
		// part of the 154 pixels (rounded), from the top in party order.
		form->redraw();
		const Placeholder& box = form->at("evButton");
		const int barX = box.left - 4, barTop = box.top + box.height / 2 - 77;
		int from = barTop;
		for (int party = 0; party < 2; ++party) {
			if (counts[size_t(party)] == 0) continue;
			const int height = int(std::lround(154.0 * counts[size_t(party)] / ridings));
			if (height >= 2) {
				EXPECT_EQ(form->backBuffer().pixel(barX, from + 1), Colour(game.getPlayer(party)->mainColour))
				    << party;
				EXPECT_EQ(form->backBuffer().pixel(barX, from + height - 2), Colour(game.getPlayer(party)->mainColour))
				    << party;
			}
			from += height;
		}
		EXPECT_EQ(form->at("numRegionalPercentageUndecidedLabel").caption(), "15%");
		EXPECT_EQ(form->at("changeRegionalPercentageUndecidedLabel").caption(), "-3");
	}
}

// In the two-party view the nation's ridings led count against the country's majority too: of
// Orvandel's 36 ridings 19 are a majority. The first party leads the first n ridings of the country
// by 60 to 10 and no one leads the others (40 to 40): 19 is marked, 18 is not.
TEST_F(MainWindow, TheTwoPartyMajorityMarkIsGivenFromTheMajorityUp) {
	startGame(firstPartyHuman("orvandel/"));
	Game& game = *form->getGame();
	const Country& country = game.getCountry();
	ASSERT_EQ(country.getTotalSeats(), 36);
	PollData& poll = game.getCurrentPlayer()->getOwnPoll();
	form->graphics().mainMapTwoPartyView = 1;
	form->selectedRegion = game.getNumRegions();
	for (const auto& [led, shown] : {std::pair(19, "19 *"), std::pair(18, "18")}) {
		int counted = 0;
		for (int region = 0; region < game.getNumRegions(); ++region)
			for (int riding = 0; riding < country.getNumRidingsInRegion(region); ++riding, ++counted)
				for (int party = 0; party < game.getNumPlayers(); ++party) {
					const bool ahead = counted < led;
					const int figure = party == 0 ? (ahead ? 60 : 40) : party == 1 ? (ahead ? 10 : 40) : 0;
					poll.setRidingCell(region, riding, party, 0, figure);
					poll.setRidingCell(region, riding, party, 1, 0);
				}
		form->updatePanels();
		EXPECT_EQ(form->at("numElectVotes1stLabel").caption(), shown);
		EXPECT_EQ(form->at("numElectVotes2ndLabel").caption(), "0");
	}
}

// A party that buys polls of its own sees the latest public poll's figures beside its own, in brackets
// and with a percent sign, in both views: the parties' rows and the undecided.
TEST_F(MainWindow, ThePublicPollStandsInBracketsBesideAPartysOwnPoll) {
	startGame(firstPartyHuman("orvandel/"));
	Game& game = *form->getGame();
	game.getCurrentPlayer()->hasPrivatePoll = 1;
	const PollData& published = *game.getLatestPublicPoll();
	const int nation = game.getNumRegions();
	form->selectedRegion = nation;
	// Appended, as the window writes it: GCC 12's Release build warns falsely of "(" + std::string.
	auto bracketed = [](int percent) {
		std::string text = "(";
		return text.append(std::to_string(percent)).append("%)");
	};
	for (const int twoParty : {0, 1}) {
		SCOPED_TRACE(twoParty);
		form->graphics().mainMapTwoPartyView = twoParty;
		form->updatePanels();
		for (int party = 0; party < std::min(4, game.getNumPlayers()); ++party)
			EXPECT_EQ(form->at("publicPollPercentagesLabel" + std::to_string(party)).caption(),
			          bracketed(twoParty ? published.getTwoPartyPercentage(party, nation)
			                             : published.getPercentage(0, false, false, nation, false, party)))
			    << party;
		EXPECT_EQ(form->at("publicPollUndecidedPercentageLabel").caption(),
		          bracketed(twoParty ? published.getTwoPartyUndecided(nation)
		                             : published.getPercentages1stVote()->getPercentageUndecided(false, false, nation)));
	}
}

// The targeting view writes under each region label the targeted ridings the party is projected to
// win, two spaces, those it is not, and the ridings still being targeted in brackets; the line is
// centred under the label in the map's font. Every riding of the first region but one is targeted,
// the last one is still being targeted.
TEST_F(MainWindow, TheTargetingViewSetsTheTargetedRidingsWonApart) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	const int us = game.getCurrentPlayerIndex();
	const int them = us == 0 ? 1 : 0;
	const int region = 0;
	const int ridings = game.getCountry().getNumRidings(region);
	ASSERT_GT(ridings, 1);
	HQ& hq = game.getCurrentPlayer()->getHQ();
	for (int riding = 0; riding < ridings; ++riding)
		hq.targeting[size_t(region)][size_t(riding)] = riding + 1 < ridings ? 1 : -1;
	const int targeted = ridings - 1;
	form->stickyView = 3;
	const State& state = game.getCountry().getRegion(region);
	// The map's labels are written in a new canvas's font.
	const Font mapFont = Bitmap(1, 1).canvas().font;
	// Every pixel of the texts as the rule places them, in white, must be white on the screen.
	auto shows = [&](const std::vector<std::string>& texts) {
		std::string line;
		for (const std::string& text : texts)
			line += text;
		const int labelWidth = textWidth(mapFont, state.getLabel());
		int x = state.getLabelX() + labelWidth / 2 - textWidth(mapFont, line + " ") / 2;
		const int y = state.getLabelY() + textHeight(mapFont, state.getLabel()) - 1;
		Bitmap reference(form->mapPicture().width(), form->mapPicture().height(), kBlack);
		Canvas& canvas = reference.canvas();
		canvas.font = mapFont;
		canvas.font.colour = kWhite;
		canvas.brush.style = BrushStyle::Clear;
		for (const std::string& text : texts) {
			canvas.textOut(x, y, text);
			x += textWidth(mapFont, text);
		}
		int white = 0, shown = 0;
		for (int py = 0; py < reference.height(); ++py)
			for (int px = 0; px < reference.width(); ++px)
				if (reference.pixel(px, py) == kWhite) {
					++white;
					shown +=
					    form->backBuffer().pixel(form->mapImage.left + px, form->mapImage.top + py) == kWhite;
				}
		return white > 0 && shown == white;
	};
	auto projectWinner = [&](int winner) {
		PollData& poll = game.getCurrentPlayer()->getOwnPoll();
		for (int riding = 0; riding < ridings; ++riding)
			for (int party = 0; party < game.getNumPlayers(); ++party) {
				poll.setRidingCell(region, riding, party, 0, party == winner ? 80 : 2);
				poll.setRidingCell(region, riding, party, 1, 0);
			}
		form->redrawMap();
	};
	const std::string all = std::to_string(targeted);
	// Lost everywhere: no ridings won, all targeted ones still to win.
	projectWinner(them);
	EXPECT_TRUE(shows({all, " (1)"}));
	EXPECT_FALSE(shows({all + "  ", "0", " (1)"}));
	// Won everywhere: the ridings won, then none left to win.
	projectWinner(us);
	EXPECT_TRUE(shows({all + "  ", "0", " (1)"}));
	EXPECT_FALSE(shows({all, " (1)"}));
}

TEST_F(MainWindow, TheLocationRaceAndTotalLabelsStandWhereTheLayoutPutsThem) {
	struct Case {
		const char* label;
		int left, top;
	};
	for (const Case& c : {Case{"wherePresidentLabel", 298, 462}, Case{"howMuchAheadLabel", 539, 92},
	                      Case{"numConstituenciesTotalLabel", -1, 365}}) {
		const Placeholder& label = form->at(c.label);
		if (c.left >= 0) {
			EXPECT_EQ(label.left, c.left) << c.label;
		}
		EXPECT_EQ(label.top, c.top) << c.label;
	}
}

// On a screen of its own size the window is maximised: no border is drawn on it and a press on the
// title strip drags nothing. On a larger screen it keeps its octagon, its border and its drag.
TEST_F(MainWindow, AMaximisedWindowHasNoBorderAndDoesNotDrag) {
	EXPECT_EQ(form->isMaximised(), screenWidth() <= 800 && screenHeight() <= 600);
	startGame(twoHumans());
	const Colour kBorderBlue = 0xFF0000;
	for (const bool maximised : {false, true}) {
		SCOPED_TRACE(maximised);
		if (maximised) form->maximise();
		ASSERT_EQ(form->isMaximised(), maximised);
		form->drawScreen();
		EXPECT_EQ(form->backBuffer().pixel(400, 0) == kBorderBlue, !maximised);
		form->sendMouseDown(MouseButton::Left, 300, 10);
		EXPECT_EQ(form->isDragging(), !maximised);
		form->sendMouseUp(MouseButton::Left, 300, 10);
		EXPECT_FALSE(form->isDragging());
	}
}

// The election night's texts in their places: the clock in its panel at 552,64, the leaders' names in
// plain white Arial 8, the last column's party name fitted to the party panel's frame, and the
// commentary kept to its box of 119 by 65.
TEST_F(MainWindow, TheElectionNightKeepsItsTextsInTheirPlaces) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	ASSERT_GE(game.getNumPlayers(), 4);
	ASSERT_EQ(game.getPlayer(3)->getPresident().getPartyName(), "Green Tide");
	game.setToday(game.getElectionDate());
	form->chooseNewGame = [] { return std::optional<NewGameChoices>(); };
	bool nightShown = false;
	answerEveryWindow([&](Form& window) {
		auto* night = dynamic_cast<TelectionForm*>(&window);
		if (!night) return 0;
		nightShown = true;
		const Placeholder& clock = night->placeholders["clockPanelShape"];
		EXPECT_EQ(std::pair(clock.left, clock.top), std::pair(552, 64));
		EXPECT_TRUE(clock.contains(night->timeLabel.left, night->timeLabel.top));
		EXPECT_EQ(night->placeholders["candidateNameLabel0"].font, (Font{"Arial", 8, kWhite}));
		EXPECT_EQ(night->placeholders["partyNameLabel3"].caption(), "Green Tide");

		// A commentary longer than its box shows only what fits.
		for (int party = 0; party < game.getNumPlayers(); ++party)
			game.getPlayer(party)->getPresident().setPartyName(
			    "Very Long And Winding Name Of A Party That Never Learnt To Keep Its Words Few And Short");
		night->pauseImageClick();
		for (int tick = 0; tick < 24 * 60 * 3 && night->regionsCalled() == 0; ++tick) {
			night->electionTimerTimer();
			if (night->regionsCalled() == 0) night->currentTimeTimerTimer();
		}
		EXPECT_EQ(night->regionsCalled(), 1);
		const int left = 536 + 14, top = night->winnerImage.top;
		auto whiteRows = [&](int from, int to) {
			int white = 0;
			for (int y = top + from; y < top + to; ++y)
				for (int x = left; x < left + 119; ++x)
					white += night->backBuffer().pixel(x, y) == kWhite;
			return white;
		};
		EXPECT_GT(whiteRows(0, 65), 0);
		EXPECT_EQ(whiteRows(65, 80), 0);
		return kResultOk;
	});
	form->doneButtonClick();
	form->doneButtonClick();
	testhook::clearAnswers();
	EXPECT_TRUE(nightShown);
}

// The activity panel tells what the scheduled activity will do: a speech makes the news when its
// success roll on its power succeeds, and a tour shows the power of each theme slot's thrust.
TEST_F(MainWindow, TheActivityPanelShowsTheChanceOfNewsAndThePower) {
	startGame(twoHumans());
	Game& game = *form->getGame();
	Player& player = *game.getCurrentPlayer();
	const int own = game.getCurrentPlayerIndex();
	const int rival = game.getNextHumanPlayer(own);
	struct Case {
		int successPower;
		const char* news;
	};
	for (const Case& c : {Case{4, "40%"}, Case{0, "0%"}, Case{13, "100%"}, Case{-2, "0%"}}) {
		player.setPresidentActivity(game.createActivity("Policy Speech"), own, nullptr);
		player.getPresident().getActivity()->successPower = c.successPower;
		form->updatePanels();
		EXPECT_EQ(form->at("newsChanceLabel").caption(), c.news) << c.successPower;
		EXPECT_TRUE(form->at("newsIconButton").isShown());
	}
	player.setPresidentActivity(game.createActivity("Policy Speech"), own, nullptr);
	form->updatePanels();
	EXPECT_NE(form->at("newsChanceLabel").caption(), "0%") << "a speech of some power has a chance of news";

	Theme& theme = player.getTheme();
	ASSERT_TRUE(theme.setIssueForSlot(5, 0));
	theme.setWhoForSlot(own, 0);
	ASSERT_TRUE(theme.setIssueForSlot(9, 1));
	theme.setWhoForSlot(rival, 1);
	player.setPresidentActivity(game.createActivity("Barnstorming"), own, nullptr);
	form->updatePanels();
	const int region = player.getPresident().getCurrentRegion();
	std::string expected = "Power: ";
	for (int slot = 0; slot < 3; ++slot)
		expected += (slot ? "/" : "") + std::to_string(game.whatIsPowerBarnstorming(
		                                    own, theme.getIssueForSlot(slot), theme.getWhoForSlot(slot), 0, region, -1));
	EXPECT_EQ(form->at("presidentActivityPowerLabel").caption(), expected);
	EXPECT_NE(expected, "Power: 0/0/0") << "the leader's own tour on its theme has some power";
	EXPECT_TRUE(form->at("pPowerIconButton").isShown());
	EXPECT_EQ(form->at("presidentActivityFocusLabel").caption(), "Uses Theme");
	form->drawScreen();
	savePicture(form->backBuffer(), "main_window_barnstorming");

	// An activity of another kind names its topic and its target; aimed at a rival, it attacks and
	// tells its chance of backfiring, none for an activity that cannot backfire.
	player.setPresidentActivity(game.createActivity("Special"), own, nullptr);
	Activity& special = *player.getPresident().getActivity();
	special.focus = 5;
	form->updatePanels();
	EXPECT_EQ(form->at("presidentActivityFocusLabel").caption(),
	          game.getIssueName(5) + " / " + player.getPresident().getLastName());
	special.target = rival;
	form->updatePanels();
	EXPECT_EQ(form->at("presidentActivityFocusLabel").caption(),
	          game.getIssueName(5) + " / Attacking " + game.getPlayer(rival)->getPresident().getLastName() +
	              " (0% backfire)");
}
