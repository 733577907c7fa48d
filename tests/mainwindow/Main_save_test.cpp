// Saving and loading from the main window, headless: the options' save and load commands and the
// start window's load button, with the window's own fields carried in the file's header; a load
// that fails for any reason keeps the running game, and a save that fails never says it was saved.

#include "campaign/Player.h"
#include "campaign/President.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Country.h"
#include "foundation/Line_list.h"
#include "foundation/Money_scale.h"
#include "engine/New_game.h"
#include "platform/Screen.h"
#include "shell/New_game_defaults.h"
#include "shell/Options_form.h"
#include "tests/mainwindow/Main_window_fixture.h"
#include "tests/support/Player_home.h"
#include "tests/support/Program_scenarios.h"
#include "tests/support/Save_file_lines.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace gui;

namespace {

using SaveAndLoad = MainWindow;

std::vector<std::string> fileLines(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	std::vector<std::string> lines;
	for (std::string line; std::getline(file, line);) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		lines.push_back(line);
	}
	return lines;
}

std::string fileBytes(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << file.rdbuf();
	return bytes.str();
}

// What a failed load must leave alone.
struct RunningState {
	const Game* game;
	double today;
	int current;
	int selectedRegion;
	int moneyScale;
	std::string scenarioFolder;
	bool operator==(const RunningState&) const = default;
};

RunningState runningState(const TmainForm& form) {
	return {form.getGame(), form.getGame()->getToday(), form.getGame()->getCurrentPlayerIndex(), form.selectedRegion,
	        getMoneyScale(), form.scenarioFolder};
}

} // namespace

// The options' save command writes the game with the window's fields in the header; after another
// day and other settings, the options' load command puts the saved turn and the saved settings back
// (the party list scrolled to its top), and saving the loaded game writes the same file again.
TEST_F(SaveAndLoad, TheOptionsSaveAndLoadTheGameWithTheWindowFields) {
	TempDir dir;
	startGame(twoHumans());
	answerMessage(kResultOk);
	form->doneButtonClick();
	answerMessage(kResultOk);
	form->doneButtonClick();
	const Game& playing = *form->getGame();
	const double savedDay = playing.getToday();
	const int savedParty = playing.getCurrentPlayerIndex();
	const int scale = getMoneyScale();
	const int regions = playing.getNumRegions();
	ASSERT_GE(regions, 3);
	form->selectedRegion = 2;
	form->mapMode = 1;
	form->soundOn = true;
	form->hoverHelpOn = false;
	form->graphics().pollVoteView = 1;
	form->graphics().mainMapTwoPartyView = 1;
	form->graphics().seatListTwoPartyView = 0;
	form->partyListScrollOffset = 4;

	const std::string first = dir.file("first.sav");
	messages.clear();
	testhook::ModalRequest dialog;
	testhook::answerNext(ToptionsForm::kResultSaveGame);
	testhook::answerNext([&](const testhook::ModalRequest& request) {
		dialog = request;
		return testhook::ModalAnswer{1, first};
	});
	answerMessage(kResultOk);
	form->at("optionsButton").onClick();
	EXPECT_EQ(dialog.kind, testhook::ModalKind::SaveFile);
	EXPECT_EQ(dialog.title, "Save Game As");
	EXPECT_EQ(dialog.filter, "Saved games|*.sav");
	// The dialog opens in the player's saved-games folder, made for it.
	EXPECT_EQ(dialog.folder, playerDataPath("savegames"));
	EXPECT_EQ(dialog.defaultName, playerDataPath("savegames/caldrix.sav"));
	EXPECT_TRUE(std::filesystem::is_directory(playerDataPath("savegames")));
	EXPECT_EQ(messages, std::vector<std::string>{"Game saved."});
	const std::vector<std::string> saved = fileLines(first);
	ASSERT_GT(saved.size(), 12u);
	EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 12),
	          (std::vector<std::string>{kSaveGameVersion, "calvennia/", "2", "1", "1", "0", std::to_string(scale), "1",
	                                    "1", "0", form->backgroundGraphicsFolder, "4"}));

	// Another day with other settings, then the saved game back.
	answerMessage(kResultOk);
	form->doneButtonClick();
	answerMessage(kResultOk);
	form->doneButtonClick();
	ASSERT_EQ(form->getGame()->getToday(), savedDay + 1);
	form->selectedRegion = regions;
	form->mapMode = 0;
	form->soundOn = false;
	form->hoverHelpOn = true;
	form->graphics().pollVoteView = 0;
	form->graphics().mainMapTwoPartyView = 0;
	form->graphics().seatListTwoPartyView = 1;
	form->partyListScrollOffset = 8;
	setMoneyScale(scale + 3);
	messages.clear();
	testhook::answerNext(ToptionsForm::kResultLoadGame);
	testhook::answerNextFile(first);
	form->at("optionsButton").onClick();
	EXPECT_TRUE(messages.empty());
	EXPECT_TRUE(testhook::shownMessages().empty());

	const Game& loaded = *form->getGame();
	EXPECT_EQ(loaded.getToday(), savedDay);
	EXPECT_EQ(loaded.getCurrentPlayerIndex(), savedParty);
	EXPECT_EQ(getMoneyScale(), scale);
	EXPECT_EQ(form->scenarioFolder, "calvennia/");
	// The closing refresh selects the whole country, as every refresh does.
	EXPECT_EQ(form->selectedRegion, regions);
	EXPECT_EQ(form->mapMode, 1);
	EXPECT_TRUE(form->soundOn);
	EXPECT_FALSE(form->hoverHelpOn);
	EXPECT_EQ(form->graphics().pollVoteView, 1);
	EXPECT_EQ(form->graphics().mainMapTwoPartyView, 1);
	EXPECT_EQ(form->graphics().seatListTwoPartyView, 0);
	EXPECT_EQ(form->partyListScrollOffset, 0);
	const President& leader = loaded.getPlayer(savedParty)->getPresident();
	EXPECT_EQ(form->at("candidateNameLabel").caption(), leader.getFirstName() + " " + leader.getLastName());
	EXPECT_FALSE(form->pristineMapPicture().empty());

	// Saved again, the loaded game gives the same file but for the region and the scroll offset that
	// the load put back to their starting values.
	const std::string second = dir.file("second.sav");
	testhook::answerNextFile(second);
	answerMessage(kResultOk);
	form->saveGame();
	std::vector<std::string> again = fileLines(second);
	ASSERT_EQ(again.size(), saved.size());
	EXPECT_EQ(again[2], std::to_string(regions));
	EXPECT_EQ(again[11], "0");
	again[2] = saved[2];
	again[11] = saved[11];
	for (size_t line = 0; line < saved.size(); ++line)
		if (again[line] != saved[line]) {
			ADD_FAILURE() << "line " << line << ": '" << again[line] << "' was '" << saved[line] << "'";
			break;
		}

	// The game goes on from the loaded turn.
	answerMessage(kResultOk);
	form->doneButtonClick();
	EXPECT_EQ(form->getGame()->getCurrentPlayerIndex(), loaded.getNextHumanPlayer(savedParty));
}

// The start window's load button loads the game and closes the start window with 4; the main
// window then shows the saved turn without the turn-start sequence. A cancelled dialog leaves the
// start window open.
TEST_F(SaveAndLoad, TheStartWindowLoadsASavedGameWithoutTheTurnStartSequence) {
	TempDir dir;
	startGame(twoHumans());
	const std::string path = dir.file("start.sav");
	testhook::answerNextFile(path);
	answerMessage(kResultOk);
	form->saveGame();
	ASSERT_EQ(messages, std::vector<std::string>{"Game saved."});
	const double savedDay = form->getGame()->getToday();
	const int savedParty = form->getGame()->getCurrentPlayerIndex();
	const size_t summaryLines = form->getGame()->getPlayer(savedParty)->turnSummary.size();

	form = std::make_unique<TmainForm>();
	form->soundOn = false;
	std::vector<int> loadResults;
	testhook::answerNext([&loadResults, &path](const testhook::ModalRequest& request) {
		auto* start = dynamic_cast<TstartForm*>(request.form);
		if (!start) return testhook::ModalAnswer{kResultCancel, {}};
		testhook::answerNextFile("");
		start->loadGameButton.onClick();
		loadResults.push_back(start->modalResult());
		testhook::answerNextFile(path);
		start->loadGameButton.onClick();
		loadResults.push_back(start->modalResult());
		return testhook::ModalAnswer{start->modalResult(), {}};
	});
	form->runStartScreen();
	EXPECT_EQ(loadResults, (std::vector<int>{0, kStartResultGameLoaded}));
	ASSERT_NE(form->getGame(), nullptr);
	EXPECT_FALSE(form->hasEnded());
	EXPECT_EQ(form->getGame()->getToday(), savedDay);
	EXPECT_EQ(form->getGame()->getCurrentPlayerIndex(), savedParty);
	// The welcome lines were written once, before the save; none were added on loading.
	EXPECT_EQ(form->getGame()->getPlayer(savedParty)->turnSummary.size(), summaryLines);
	EXPECT_FALSE(form->capitolImage.picture.empty());
	EXPECT_TRUE(testhook::shownMessages().empty());
}

// Every failed load reports in a "File Error" box, with what was wrong with the file, and leaves the
// running game, the window and the money scale as they were; a cancelled dialog says nothing.
TEST_F(SaveAndLoad, AFailedLoadKeepsTheRunningGame) {
	TempDir dir;
	startGame(twoHumans());
	const std::string good = dir.file("good.sav");
	testhook::answerNextFile(good);
	answerMessage(kResultOk);
	form->saveGame();
	const std::string bytes = fileBytes(good);
	ASSERT_GT(bytes.size(), 1000u);
	const std::string afterHeaderFolder = bytes.substr(bytes.find("calvennia/\r\n") + 12);

	// The box gives the message, then what the reader found wrong in brackets.
	struct Case {
		const char* name;
		std::string file;
		std::string message;
		std::string why;
	};
	const std::vector<Case> cases = {
	    {"missing file", dir.file("none.sav"), kSaveReadFailed, "none.sav: cannot open file"},
	    {"older version", dir.write("old.sav", "version 1.5.5" + bytes.substr(bytes.find("\r\n"))), kSaveOlderVersion,
	     "line 1: 'version 1.5.5' is not 'version 1.5.6'"},
	    {"truncated early", dir.write("short.sav", bytes.substr(0, bytes.size() / 10)), kSaveReadFailed, "line "},
	    {"truncated late", dir.write("late.sav", bytes.substr(0, bytes.size() - 40)), kSaveReadFailed, "line "},
	    {"folder outside scenarios", dir.write("escape.sav", kSaveGameVersion + "\r\n../calvennia/\r\n" + afterHeaderFolder),
	     kSaveReadFailed, "../calvennia/"},
	};
	const auto expectRefusal = [](const std::string& text, const std::string& message, const std::string& why) {
		EXPECT_EQ(text.substr(0, message.size() + 2), message + " (") << text;
		EXPECT_NE(text.find(why, message.size() + 2), std::string::npos) << text;
		EXPECT_TRUE(text.ends_with(").")) << text;
	};
	setMoneyScale(getMoneyScale() + 2);
	form->selectedRegion = 1;
	const RunningState before = runningState(*form);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		testhook::clearShownMessages();
		testhook::answerNextFile(c.file);
		EXPECT_EQ(form->loadGame(), 0) << c.name;
		ASSERT_EQ(testhook::shownMessages().size(), 1u) << c.name;
		expectRefusal(testhook::shownMessages()[0].text, c.message, c.why);
		EXPECT_EQ(testhook::shownMessages()[0].title, "File Error") << c.name;
		EXPECT_TRUE(runningState(*form) == before) << c.name;
	}

	// A saved game whose scenario has lost its map cannot be shown: it is refused like a bad file.
	std::filesystem::create_directory(dir.file("program"));
	copyProgramScenarios(dir.file("program/scenarios"));
	std::filesystem::remove(dir.file("program/scenarios/calvennia/map.bmp"));
	std::filesystem::create_directory_symlink(std::string(ZELK_PROGRAM_DIR) + "/graphics", dir.file("program/graphics"));
	std::filesystem::current_path(dir.file("program"));
	testhook::clearShownMessages();
	testhook::answerNextFile(good);
	EXPECT_EQ(form->loadGame(), 0);
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	expectRefusal(testhook::shownMessages()[0].text, kSaveReadFailed, "map.bmp");
	EXPECT_TRUE(runningState(*form) == before);

	testhook::clearShownMessages();
	testhook::answerNextFile("");
	EXPECT_EQ(form->loadGame(), 0);
	EXPECT_TRUE(testhook::shownMessages().empty());
	EXPECT_EQ(messages, std::vector<std::string>{"Game saved."});
}

// A campaign saved between turns, as only a hand-edited file holds one, is whole and consistent but
// gives the window no human turn to show: the load refuses it with a message that says why and names
// the current party's line, as every refusal names its line, and the running game goes on. Without
// any human party in the race it says that instead.
TEST_F(SaveAndLoad, ASavedGameWithoutAHumanTurnIsRefused) {
	TempDir dir;
	startGame(twoHumans());
	const int runningScale = getMoneyScale();
	struct Case {
		const char* name;
		const char* humanSlot;
		std::string message;
	};
	const Case cases[] = {
	    {"between turns", "human", "This saved game is at no human player's turn, so it cannot be played."},
	    {"no human party", "computer", "This saved game has no human player, so it cannot be played."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		NewGameChoices choices = defaultNewGameChoices("calvennia/");
		std::replace(choices.slotTypes.begin(), choices.slotTypes.end(), std::string("human"),
		             std::string(c.humanSlot));
		std::unique_ptr<Game> between = NewGameInitializer::buildGame(choices);
		ASSERT_TRUE(between);
		// A started campaign whose first human turn has not been called yet.
		between->startCampaign();
		ASSERT_EQ(between->getCurrentPlayerIndex(), -1);
		SaveGameHeader header;
		header.scenarioFolder = "calvennia/";
		header.selectedRegion = between->getNumRegions();
		header.moneyScale = getMoneyScale();
		header.pictureFolder = form->backgroundGraphicsFolder;
		const std::string file = dir.file(std::string(c.humanSlot) + ".sav");
		ASSERT_TRUE(writeSaveGame(file, header, *between));
		ASSERT_TRUE(readSaveGame(file).game) << "the file itself is sound";
		const size_t currentLine = currentPartyLine(*between);
		ASSERT_EQ(fileLines(file).at(currentLine), "-1");
		const std::string where = " (line " + std::to_string(currentLine + 1) + ": the current party is -1, no party's turn).";

		setMoneyScale(runningScale + 2);
		form->selectedRegion = 1;
		const RunningState before = runningState(*form);
		testhook::clearShownMessages();
		testhook::answerNextFile(file);
		EXPECT_EQ(form->loadGame(), 0);
		ASSERT_EQ(testhook::shownMessages().size(), 1u);
		EXPECT_EQ(testhook::shownMessages()[0].text, c.message + where);
		EXPECT_EQ(testhook::shownMessages()[0].title, "File Error");
		EXPECT_TRUE(runningState(*form) == before);
		EXPECT_GE(form->getGame()->getCurrentPlayerIndex(), 0);
	}
}

// A hand-edited save whose current party is a computer party, or no party at all, is refused by the
// file's own checks; the box says why and on which line (the file's line, counted from 1), from the
// options' load and from the start window's alike, and the running game goes on.
TEST_F(SaveAndLoad, ARefusedCurrentPartySaysWhyAndWhere) {
	TempDir dir;
	startGame(twoHumans());
	const Game& running = *form->getGame();
	const std::string good = dir.file("good.sav");
	testhook::answerNextFile(good);
	answerMessage(kResultOk);
	form->saveGame();
	ASSERT_EQ(messages, std::vector<std::string>{"Game saved."});
	std::vector<std::string> lines = fileLines(good);

	const size_t currentLine = currentPartyLine(running);
	ASSERT_EQ(lines[currentLine], std::to_string(running.getCurrentPlayerIndex()));
	int computerParty = 0;
	while (running.getPlayer(computerParty)->computer == 0)
		++computerParty;
	const std::string where = "line " + std::to_string(currentLine + 1) + ": ";

	struct Case {
		const char* name;
		std::string current;
		std::string message;
	};
	const std::vector<Case> cases = {
	    {"a computer party", std::to_string(computerParty),
	     kSaveReadFailed + " (" + where + "the current party is not a human party in the race)."},
	    {"past the last party", std::to_string(running.getNumPlayers()),
	     kSaveReadFailed + " (" + where + "current party " + std::to_string(running.getNumPlayers()) +
	         " is outside -1.." + std::to_string(running.getNumPlayers() - 1) + ")."},
	};
	std::vector<std::string> files;
	for (const Case& c : cases) {
		lines[currentLine] = c.current;
		std::string bytes;
		for (const std::string& line : lines)
			bytes += line + "\r\n";
		files.push_back(dir.write(std::string(c.name) + ".sav", bytes));
	}

	const RunningState kept = runningState(*form);
	for (size_t n = 0; n < cases.size(); ++n) {
		SCOPED_TRACE(cases[n].name);
		testhook::clearShownMessages();
		testhook::answerNextFile(files[n]);
		EXPECT_EQ(form->loadGame(), 0);
		ASSERT_EQ(testhook::shownMessages().size(), 1u);
		EXPECT_EQ(testhook::shownMessages()[0].text, cases[n].message);
		EXPECT_EQ(testhook::shownMessages()[0].title, "File Error");
		EXPECT_TRUE(runningState(*form) == kept);
	}

	// The start window's load button goes the same way and leaves the start window open.
	form = std::make_unique<TmainForm>();
	form->soundOn = false;
	std::vector<int> loadResults;
	testhook::clearShownMessages();
	testhook::answerNext([&loadResults, &files](const testhook::ModalRequest& request) {
		auto* start = dynamic_cast<TstartForm*>(request.form);
		if (!start) return testhook::ModalAnswer{kResultCancel, {}};
		for (const std::string& file : files) {
			testhook::answerNextFile(file);
			start->loadGameButton.onClick();
			loadResults.push_back(start->modalResult());
		}
		return testhook::ModalAnswer{kResultCancel, {}};
	});
	form->runStartScreen();
	EXPECT_EQ(loadResults, (std::vector<int>{0, 0}));
	EXPECT_EQ(form->getGame(), nullptr);
	ASSERT_EQ(testhook::shownMessages().size(), cases.size());
	for (size_t n = 0; n < cases.size(); ++n)
		EXPECT_EQ(testhook::shownMessages()[n].text, cases[n].message) << cases[n].name;
}

// A save that cannot be written says so, naming the file and why, and never "Game saved."; the game
// goes on. A cancelled dialog writes nothing and says nothing.
TEST_F(SaveAndLoad, AFailedSaveSaysSoAndNeverGameSaved) {
	TempDir dir;
	startGame(twoHumans());
	const Game* running = form->getGame();
	const std::string blocker = dir.write("not_a_folder", "a file where a folder should be");
	testhook::answerNextFile(blocker + "/game.sav");
	answerMessage(kResultOk);
	form->saveGame();
	EXPECT_EQ(messages, std::vector<std::string>{kSaveWriteFailed + " " + blocker + "/game.sav (cannot create a "
	                                             "temporary file: " + std::strerror(ENOTDIR) + ")."});
	EXPECT_EQ(form->getGame(), running);

	messages.clear();
	testhook::answerNextFile("");
	form->saveGame();
	EXPECT_TRUE(messages.empty());
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

// Saving and loading show the wait cursor while the file is written or read, and the cursor shown
// before is back when the outcome is told, a failed load's box included.
TEST_F(SaveAndLoad, TheWaitCursorShowsWhileAGameIsSavedOrLoaded) {
	TempDir dir;
	startGame(twoHumans());
	const std::string file = dir.file("waiting.sav");
	int cursorAtTheOutcome = 0;
	auto answerTheOutcome = [&cursorAtTheOutcome] {
		testhook::answerNext([&cursorAtTheOutcome](const testhook::ModalRequest&) {
			cursorAtTheOutcome = screenCursor();
			return testhook::ModalAnswer{kResultOk, {}};
		});
	};
	const std::vector<int> waitedOnce{kWaitCursor, kNormalCursor};

	setScreenCursor(kNormalCursor);
	testhook::clearCursorLog();
	testhook::answerNextFile(file);
	answerTheOutcome();
	// The cursor as the file's bytes go out.
	std::vector<int> cursorWhileWriting;
	setSaveGameWriteWatcher([&cursorWhileWriting] { cursorWhileWriting.push_back(screenCursor()); });
	form->saveGame();
	setSaveGameWriteWatcher({});
	ASSERT_FALSE(cursorWhileWriting.empty()) << "the watcher saw the file written";
	EXPECT_EQ(cursorWhileWriting, std::vector<int>(cursorWhileWriting.size(), kWaitCursor));
	EXPECT_EQ(testhook::cursorLog(), waitedOnce) << "saving";
	EXPECT_EQ(cursorAtTheOutcome, kNormalCursor) << "Game saved.";

	testhook::clearCursorLog();
	testhook::answerNextFile(file);
	EXPECT_EQ(form->loadGame(), 1);
	EXPECT_EQ(testhook::cursorLog(), waitedOnce) << "loading";
	EXPECT_EQ(screenCursor(), kNormalCursor);

	testhook::clearCursorLog();
	testhook::answerNextFile(dir.file("missing.sav"));
	cursorAtTheOutcome = 0;
	answerTheOutcome();
	EXPECT_EQ(form->loadGame(), 0);
	EXPECT_EQ(testhook::cursorLog(), waitedOnce) << "a failed load";
	EXPECT_EQ(cursorAtTheOutcome, kNormalCursor) << "the failed load's box";
}
