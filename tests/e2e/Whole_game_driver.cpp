// Players built into the real game program: they play through the program's own event loop, from
// the start window to the high scores, then a day of a second scenario, and out through the options
// window's Quit.
//
// Linked into a copy of the game (the same main and the same windows), the players are started by
// the platform's start hook. They act only as people would, by mouse clicks on the window in front,
// from a timer of their own; every timer of the game runs by itself. The first game has two human
// parties at one screen: the first party opens every window of the main window once, clicks the
// targeting, activity, visits and travel controls (one riding visit planned), saves the game from
// the options window in the middle of its turn and hands over with the done button; the second
// party finds the screen covered, then its own summary and figures; a day later the saved game is
// loaded through the load window and must stand as it was saved. On the second day the first party
// spins a story of the newspaper, and the next day's summary tells how the spin went. The game is
// played to the election, the night is counted and the winner and high scores follow. The second
// game is a day of the two-party scenario, whose two-party view is switched on in the main window
// and in the seats window, and whose graphs window plots the poll's region row and the undecided
// the main window shows.
//
// Every message window must show a text the players expect, exactly. Each stage of the games must
// come within a bounded time, and when one does not, the program ends with status 1 and names the
// stage it waited for; so does a check that fails, and a program that ends before the last stage.

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "dialogs/Advertising_form.h"
#include "dialogs/Crusader_form.h"
#include "dialogs/Electoral_strategy_form.h"
#include "dialogs/Endorsers_form.h"
#include "dialogs/Platform_form.h"
#include "dialogs/Players_info_form.h"
#include "dialogs/Poll_form.h"
#include "dialogs/Research_form.h"
#include "dialogs/Select_focus_form.h"
#include "dialogs/Select_president_event_form.h"
#include "dialogs/Spin_meisters_form.h"
#include "dialogs/Theme_form.h"
#include "engine/Game.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "mainwindow/Graphs_form.h"
#include "mainwindow/Main_form.h"
#include "mainwindow/Regional_issues_form.h"
#include "mainwindow/Ridings_form.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "shell/Election_form.h"
#include "shell/Highscores_form.h"
#include "shell/Load_form.h"
#include "shell/Main_graphics.h"
#include "shell/Message_form.h"
#include "shell/Options_form.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "shell/Start_form.h"
#include "shell/Winner_form.h"
#include "tests/e2e/Player_acts.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

using e2e::Clock;
using e2e::click;
using e2e::clickAt;
using e2e::electionNightControl;
using e2e::frontWindow;

// A click on the main map at the region's first map point, as the scenario places it.
void clickRegion(TmainForm& main, int region) {
	const State& state = main.getGame()->getCountry().getRegion(region);
	clickAt(main, main.mapImage.left + state.getMapX(0), main.mapImage.top + state.getMapY(0));
}

template <class W>
bool is(gui::Form& window) {
	return dynamic_cast<W*>(&window) != nullptr;
}

template <class W>
std::function<void(gui::Form&)> clickDone() {
	return [](gui::Form& window) { click(window, static_cast<W&>(window).doneImage); };
}

std::string upperCase(std::string text) {
	for (char& c : text)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

std::string withoutSpaces(std::string text) {
	std::erase(text, ' ');
	return text;
}

std::string leaderName(const Player& party) {
	return party.getPresident().getFirstName() + " " + party.getPresident().getLastName();
}

// The chance of success one CP buys on a story: the points count from how established the party is
// (1 to 5) less 5, so only a party of 5 gets anything from one point, and that is an even chance.
int chanceOfOneSpinCP(int howEstablished) {
	return howEstablished >= 5 ? 50 : 0;
}

std::string goalLine(const Player& party) {
	return "Your party goal is: " +
	       TmainForm::getPartyGoalText(party.partyGoals ? &*party.partyGoals : nullptr) + ".";
}

// The shipped scenario with two-party-preferred figures, by its line in the scenario list.
constexpr const char* kSecondScenario = "orvandel";

// A window one of the main window's buttons opens: how to know it and how a player closes it.
struct ExpectedWindow {
	std::string name;
	std::function<bool(gui::Form&)> isIt;
	std::function<void(gui::Form&)> close;
};

// One thing the player does on the main window, and what must hold once every window it opened has
// closed again.
struct MainStep {
	std::string name;
	std::function<void(TmainForm&)> act;
	std::function<void(TmainForm&)> after = {};
};

// What the options window is opened for.
enum class OptionsIntent { Close, Save, Load, Quit };

// What a message window is answered with.
enum class Reply { Ok, Yes, No };

// The figures of the running game that a saved game keeps.
struct SavedFigures {
	double today = 0;
	int party = -1;
	int cpUsed = 0, cpCapacity = 0, funds = 0;
	std::vector<int> shares;
	std::string cpLabel, moneyLabel;

	bool operator==(const SavedFigures&) const = default;

	static SavedFigures of(TmainForm& main) {
		const Game& game = *main.getGame();
		const Player& player = *game.getCurrentPlayer();
		SavedFigures figures;
		figures.today = game.getToday();
		figures.party = game.getCurrentPlayerIndex();
		figures.cpUsed = player.getHQ().cpUsed;
		figures.cpCapacity = player.getHQ().cpCapacity;
		figures.funds = player.getPresident().getFunds();
		for (int party = 0; party < game.getNumPlayers(); ++party)
			for (int region = 0; region < game.getNumRegions(); ++region)
				figures.shares.push_back(game.getCountry().getRegionalSupport(party, region));
		figures.cpLabel = main.at("cpLabel").caption();
		figures.moneyLabel = main.at("moneyLabel").caption();
		return figures;
	}

	std::string describe() const {
		return "day " + std::to_string(static_cast<long>(today)) + ", party " + std::to_string(party) +
		       ", CP " + std::to_string(cpUsed) + "/" + std::to_string(cpCapacity) + ", funds " +
		       std::to_string(funds) + " (" + cpLabel + ", " + moneyLabel + ")";
	}
};

class WholeGame : private e2e::PlayerActs {
public:
	WholeGame() : tick(25, [this] { onTick(); }) {
		instance = this;
		gui::testhook::answerEvery(
		    [this](const gui::testhook::ModalRequest& request) { return answerRequest(request); });
		// A program that ends before the players are through has not played what they play.
		std::atexit([] {
			if (!instance || instance->stage == Stage::Finished) return;
			say(std::string("FAILED: the program ended while waiting for ") + describe(instance->stage).name);
			::_exit(1);
		});
		say("the game started");
		stageStarted = Clock::now();
		tick.setEnabled(true);
	}

private:
	enum class Stage {
		StartWindow,
		ScenarioWindow,
		CandidateWindow,
		FirstTurn,
		SecondParty,
		NextDay,
		Campaign,
		ElectionNight,
		CountFinished,
		WinnerWindow,
		HighScoreWindow,
		StartWindowAgain,
		SecondScenario,
		SecondCandidate,
		TwoPartyDay,
		DayAfter,
		Quitting,
		Finished
	};

	struct StageName {
		Stage stage;
		const char* name;
		int seconds;
	};

	static const StageName& describe(Stage stage) {
		static const StageName names[] = {
		    {Stage::StartWindow, "the start window after the intro", 60},
		    {Stage::ScenarioWindow, "the scenario window after New Game", 30},
		    {Stage::CandidateWindow, "the candidate windows after the scenario window's OK", 30},
		    {Stage::FirstTurn,
		     "the first party's first turn, every window and control tried and the game saved", 180},
		    {Stage::SecondParty, "the second party's turn behind the hot-seat cover", 120},
		    {Stage::NextDay, "the first party's turn of the next day and the saved game loaded", 180},
		    {Stage::Campaign, "the turns of both parties up to election night", 300},
		    {Stage::ElectionNight, "election night after the last day's turns", 300},
		    {Stage::CountFinished, "the end of election night's count at the fastest speed", 180},
		    {Stage::WinnerWindow, "the winner window after Continue", 180},
		    {Stage::HighScoreWindow, "the high-score window after the winner window", 180},
		    {Stage::StartWindowAgain, "the start window after the high scores", 180},
		    {Stage::SecondScenario, "the two-party scenario chosen through the scenario list", 60},
		    {Stage::SecondCandidate, "the candidate windows of the two-party scenario", 60},
		    {Stage::TwoPartyDay,
		     "the two-party views of the main, seats and graphs windows and the day's end", 180},
		    {Stage::DayAfter, "the next day's turn of the two-party scenario", 180},
		    {Stage::Quitting, "the options window's Quit", 60},
		    {Stage::Finished, "the end of the program after the options window's Quit", 60},
		};
		for (const StageName& name : names)
			if (name.stage == stage) return name;
		return names[0];
	}

	static void say(const std::string& text) {
		static const Clock::time_point start = Clock::now();
		const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
		std::printf("whole game, %6.1f s: %s\n", seconds, text.c_str());
		std::fflush(stdout);
	}

	[[noreturn]] void fail(const std::string& waitedFor) {
		gui::Form* front = frontWindow();
		say("FAILED waiting for " + waitedFor + "; the window in front is " +
		    (front ? typeid(*front).name() : std::string("the main window")));
		std::fflush(stderr);
		::_exit(1);
	}

	void expect(bool holds, const std::string& what) {
		if (!holds) fail(what);
	}

	void reach(Stage next) {
		say("reached " + std::string(describe(next).name));
		stage = next;
		stageStarted = Clock::now();
	}

	Game& game() {
		if (!main || !main->getGame()) fail("a running game");
		return *main->getGame();
	}

	void onTick() {
		const StageName& waiting = describe(stage);
		if (Clock::now() - stageStarted > std::chrono::seconds(waiting.seconds)) fail(waiting.name);
		if (!settled()) return;
		if (gui::Form* front = frontWindow())
			answer(*front);
		else if (main && main->getGame() && idle())
			playTheMainWindow();
	}

	// The platform's own boxes report failures; the file dialogs are answered as a player answers
	// them: the save dialog with the name it proposes, the load dialog with the game saved.
	gui::testhook::ModalAnswer answerRequest(const gui::testhook::ModalRequest& request) {
		using gui::testhook::ModalKind;
		if (request.kind == ModalKind::MessageBox)
			fail("no error message (\"" + request.text + "\" was shown)");
		if (request.kind == ModalKind::SaveFile) {
			if (optionsIntent != OptionsIntent::Save || request.title != "Save Game As" ||
			    request.defaultName.empty())
				fail("a save dialog only when the player saves (\"" + request.title + "\" was shown)");
			savedGame = request.defaultName;
			say("saving the game as " + savedGame);
			return {1, savedGame};
		}
		if (request.kind == ModalKind::OpenFile) {
			if (optionsIntent != OptionsIntent::Load || request.title != "Load Game" || savedGame.empty())
				fail("an open dialog only when the player loads (\"" + request.title + "\" was shown)");
			say("loading the game " + savedGame);
			return {1, savedGame};
		}
		return {};
	}

	void answer(gui::Form& window) {
		if (expectedWindow) {
			const ExpectedWindow opened = *expectedWindow;
			expectedWindow.reset();
			if (!opened.isIt(window)) {
				const auto* message = dynamic_cast<TmessageForm*>(&window);
				fail(opened.name +
				     (message ? " (the message \"" + message->messageLabel.caption() + "\" came)" : ""));
			}
			say("opened and closing " + opened.name);
			act([&window, opened] { opened.close(window); });
			return;
		}
		if (auto* message = dynamic_cast<TmessageForm*>(&window)) {
			answerMessage(*message);
			return;
		}
		if (auto* start = dynamic_cast<TstartForm*>(&window)) {
			if (stage == Stage::StartWindow) {
				reach(Stage::ScenarioWindow);
				act([start] { click(*start, start->newGameButton); });
			} else if (stage == Stage::StartWindowAgain) {
				reach(Stage::SecondScenario);
				act([start] { click(*start, start->newGameButton); });
			}
			return;
		}
		if (auto* scenario = dynamic_cast<TselectScenarioForm*>(&window)) {
			answerScenarioWindow(*scenario);
			return;
		}
		if (auto* picker = dynamic_cast<TloadForm*>(&window)) {
			answerScenarioList(*picker);
			return;
		}
		if (auto* candidate = dynamic_cast<TselectPlayerForm*>(&window)) {
			// One OK for each party that plays: the players' candidates and the computer's.
			if (stage == Stage::CandidateWindow) reach(Stage::FirstTurn);
			if (stage == Stage::SecondCandidate) reach(Stage::TwoPartyDay);
			act([candidate] { click(*candidate, candidate->okButton); });
			return;
		}
		if (auto* ads = dynamic_cast<TadvertisingForm*>(&window)) {
			answerAdvertising(*ads);
			return;
		}
		if (auto* chooser = dynamic_cast<TselectFocusForm*>(&window)) {
			act([chooser] { click(*chooser, chooser->okButton); });
			return;
		}
		if (auto* regions = dynamic_cast<TelectoralStrategyForm*>(&window)) {
			say("opened and closing the ad regions window");
			act([regions] { click(*regions, regions->at("doneImage")); });
			return;
		}
		if (auto* summary = dynamic_cast<TturnSummaryForm*>(&window)) {
			findMain(window);
			checkSecondPartysSummary(*summary);
			checkSpinOutcome(*summary);
			act([summary] { click(*summary, summary->doneImage); });
			return;
		}
		if (auto* spin = dynamic_cast<TspinMeistersForm*>(&window)) {
			findMain(window);
			act([spin] { click(*spin, spin->doneImage); });
			return;
		}
		if (auto* options = dynamic_cast<ToptionsForm*>(&window)) {
			answerOptions(*options);
			return;
		}
		if (auto* night = dynamic_cast<TelectionForm*>(&window)) {
			answerElectionNight(*night);
			return;
		}
		if (auto* winner = dynamic_cast<TwinnerForm*>(&window)) {
			if (stage == Stage::WinnerWindow) reach(Stage::HighScoreWindow);
			act([winner] { click(*winner, winner->doneImage); });
			return;
		}
		if (auto* scores = dynamic_cast<ThighscoresForm*>(&window)) {
			if (stage == Stage::HighScoreWindow) reach(Stage::StartWindowAgain);
			act([scores] { click(*scores, scores->doneImage); });
			return;
		}
		// Any other window (the intro) goes its own way.
	}

	// The first game: the first two parties human, every other one the computer's. The second: the
	// two-party scenario, chosen from the scenario list, with the first party human.
	void answerScenarioWindow(TselectScenarioForm& scenario) {
		if (stage == Stage::SecondScenario &&
		    scenario.getScenarioFolder() != std::string(kSecondScenario) + "/") {
			act([&scenario] { click(scenario, scenario.loadScenarioButton); });
			return;
		}
		if (stage != Stage::ScenarioWindow && stage != Stage::SecondScenario) return;
		const int humans = stage == Stage::ScenarioWindow ? 2 : 1;
		const LineList& types = scenario.getPlayerTypes();
		for (size_t party = 0; party < types.size() && party < 4; ++party) {
			const bool wanted = int(party) < humans ? types[party] == "human" : types[party] != "human";
			if (!wanted) {
				act([&scenario, party] { click(scenario, *scenario.playerTypeButton[party]); });
				return;
			}
		}
		reach(stage == Stage::ScenarioWindow ? Stage::CandidateWindow : Stage::SecondCandidate);
		act([&scenario] { click(scenario, scenario.okButton); });
	}

	// The scenario list: the two-party scenario's line clicked, then OK.
	void answerScenarioList(TloadForm& picker) {
		if (stage != Stage::SecondScenario) fail("the scenario list only when the second scenario is chosen");
		const std::vector<std::string> lines = picker.listBox.items();
		const auto line = std::find(lines.begin(), lines.end(), kSecondScenario);
		if (line == lines.end()) fail(std::string("the line ") + kSecondScenario + " in the scenario list");
		const int index = int(line - lines.begin());
		if (picker.listBox.itemIndex() != index) {
			act([&picker, index] {
				const int height = picker.listBox.itemHeight();
				clickAt(picker, picker.listBox.left() + 20,
				        picker.listBox.top() + index * height + height / 2);
			});
			return;
		}
		say(std::string("picked ") + kSecondScenario + " from the scenario list");
		act([&picker] { click(picker, picker.okOnImage); });
	}

	void answerOptions(ToptionsForm& options) {
		const OptionsIntent intent = optionsIntent;
		act([&options, intent] {
			switch (intent) {
			case OptionsIntent::Close:
				click(options, options.doneImage);
				break;
			case OptionsIntent::Save:
				click(options, options.saveGameButton);
				break;
			case OptionsIntent::Load:
				click(options, options.loadGameButton);
				break;
			case OptionsIntent::Quit:
				click(options, options.quitButton);
				break;
			}
		});
	}

	// Every text a message window may show now, with the answer the players give it. Anything else
	// ends the run.
	std::optional<Reply> expectedReply(const std::string& text) {
		if (const auto awaited = std::find_if(awaitedMessages.begin(), awaitedMessages.end(),
		                                      [&](const auto& entry) { return entry.first == text; });
		    awaited != awaitedMessages.end()) {
			const Reply reply = awaited->second;
			awaitedMessages.erase(awaited);
			return reply;
		}
		if (!main || !main->getGame()) return std::nullopt;
		Game& running = game();
		const int current = running.getCurrentPlayerIndex();
		// The hot-seat prompts name the next party to play: after a turn the next human, after the
		// day the first one. The screen is covered meanwhile.
		for (const int party : {current, running.getNextHumanPlayer(current)})
			if (running.isValidPlayer(party) &&
			    text ==
			        "Click 'OK' for " + running.getPlayer(party)->getPresident().getLastName() + "'s turn") {
				expect(main->nextPlayerShape.isShown(),
				       "the hot-seat cover behind the prompt \"" + text + "\"");
				++handOvers;
				return Reply::Ok;
			}
		for (const std::string& notice :
		     {std::string("Note: government regulations forbid ads from being run in the campaign."),
		      std::string("Note: government regulations forbid ads from being run from this point on in the "
		                  "campaign. Any ads sets to run will be turned off.")})
			if (text == notice) return Reply::Ok;
		const Country& country = running.getCountry();
		for (int region = 0; region < running.getNumRegions(); ++region) {
			const std::string name = country.getRegionName(region);
			if (text == "It is now a tie in " + name + "!" || text == "We are now ahead in " + name + "!")
				return Reply::Ok;
			for (int party = 0; party < running.getNumPlayers(); ++party)
				if (text == running.getPlayer(party)->getPresident().getLastName() +
				                " has taken the lead in " + name + ".")
					return Reply::Ok;
		}
		if (running.isValidPlayer(current)) {
			if (const std::optional<Reply> reply = turnStartQuestion(running, current, text)) return reply;
		}
		if (stage >= Stage::ElectionNight && stage <= Stage::HighScoreWindow) {
			for (const std::string& outcome : outcomeMessages(running))
				if (text == outcome) return Reply::Ok;
		}
		return std::nullopt;
	}

	// The coalition offers and the interview a party finds at the start of its turn, declined.
	static std::optional<Reply> turnStartQuestion(const Game& running, int current, const std::string& text) {
		const Player& player = *running.getPlayer(current);
		const int parties = running.getNumPlayers();
		for (int other = 0; other < parties; ++other) {
			if (other == current) continue;
			const Player& offering = *running.getPlayer(other);
			const std::string party = offering.getPresident().getPartyName();
			const int move = offering.getChangeInCoalition(current);
			if (move == -1 && text == "The " + party + " party has withdrawn from our formal coalition!")
				return Reply::Ok;
			if (move != 1) continue;
			if (text ==
			    "We must refuse the " + party +
			        " party coalition offer because we are already in a coalition with another party.")
				return Reply::Ok;
			std::string names;
			int alsoOffering = 0;
			for (int third = 0; third < parties; ++third)
				if (third != current && third != other &&
				    running.getPlayer(third)->getChangeInCoalition(current) == 1) {
					names +=
					    (names.empty() ? "" : ", ") + running.getPlayer(third)->getPresident().getPartyName();
					++alsoOffering;
				}
			std::string question =
			    "The " + party +
			    " party has offered to enter into a formal coalition with us. Should we accept?";
			if (alsoOffering == 1)
				question +=
				    " (Note another party is also making a coalition offer to us this turn: " + names + ")";
			else if (alsoOffering > 1)
				question +=
				    " (Note other parties are also making coalition offers to us this turn: " + names + ")";
			if (text == question) return Reply::No;
		}
		if (player.interviewPending) {
			auto word = [](int value, const char* first, const char* second, const char* third) {
				return std::string(value == 1 ? first : value == 2 ? second : value == 3 ? third : "");
			};
			if (text == "You have been offered an interview with " + player.interviewerName + "." +
			                " Criticality: " + word(player.interviewDifficulty, "Easy", "Medium", "Hard") +
			                "." + " Profile: " + word(player.interviewProfile, "Low", "Medium", "High") +
			                "." + " Accept?")
				return Reply::No;
		}
		return std::nullopt;
	}

	// The texts of election night's outcome: a hung parliament and the appointer's choice, each
	// possible government, and the congratulations of a human party that reached its goal.
	static std::vector<std::string> outcomeMessages(const Game& running) {
		const std::string& institution = running.getInstitutionName();
		const std::string& appointer = running.getAppointerTitle();
		std::vector<std::string> texts{"No one has a majority of seats in " + institution + "!",
		                               "The " + appointer + " must decide who will lead " + institution +
		                                   "...",
		                               "The " + appointer + " selects..."};
		const std::string office =
		    upperCase(running.getLeaderTitle()) + " OF " + upperCase(running.getCountry().getName());
		for (int party = 0; party < running.getNumPlayers(); ++party) {
			const Player& player = *running.getPlayer(party);
			const std::string partyName = player.getPresident().getPartyName();
			texts.push_back(leaderName(player) + " of the " + partyName + " party!");
			std::string government = partyName;
			bool partners = false;
			for (int other = 0; other < running.getNumPlayers(); ++other)
				if (other != party && player.isCoalitionPartner(other)) {
					government += " and " + running.getPlayer(other)->getPresident().getPartyName();
					partners = true;
				}
			government += partners ? " Coalition" : " party";
			for (const char* formed :
			     {" has formed a MAJORITY GOVERNMENT! ", " has formed a minority government! "})
				texts.push_back("The " + government + formed + leaderName(player) + " has become the next " +
				                office + "!");
			if (player.computer == 0 && player.partyGoals)
				texts.push_back(leaderName(player) +
				                ", you have reached your party's goal for this election. " +
				                "(Party goal: " + TmainForm::getPartyGoalText(&*player.partyGoals) + ".) " +
				                "Future historians will rate you a pivotal leader in the " + partyName +
				                " party's history.");
		}
		return texts;
	}

	void answerMessage(TmessageForm& message) {
		const std::string text = message.messageLabel.caption();
		const std::optional<Reply> reply = expectedReply(text);
		if (!reply) fail("a message window with a text the players expect (\"" + text + "\" was shown)");
		gui::Placeholder& button = *reply == Reply::Ok    ? message.okButton
		                           : *reply == Reply::Yes ? message.yesButton
		                                                  : message.noButton;
		if (!button.isShown()) fail("the answer's button on the message \"" + text + "\"");
		say("answered the message \"" + text + "\"");
		act([&message, &button] { click(message, button); });
	}

	// The second party's first summary is its own: the welcome with its own party goal, none of the
	// first party's.
	void checkSecondPartysSummary(TturnSummaryForm& summary) {
		if (stage != Stage::SecondParty || secondSummarySeen) return;
		Game& running = game();
		if (running.getCurrentPlayerIndex() != humans[1]) return;
		secondSummarySeen = true;
		std::string shown;
		for (const std::string& line : summary.turnSummaryListBox.items())
			shown += line;
		const std::string goal = goalLine(*running.getPlayer(humans[1]));
		const std::string firstGoal = goalLine(*running.getPlayer(humans[0]));
		expect(firstGoal != goal, "two parties with goals of their own");
		expect(shown.rfind("Welcome to the election.", 0) == 0 &&
		           withoutSpaces(shown).find(withoutSpaces(goal)) != std::string::npos &&
		           withoutSpaces(shown).find(withoutSpaces(firstGoal)) == std::string::npos,
		       "the second party's own summary, with \"" + goal + "\" (it reads \"" + shown + "\")");
		say("the second party reads its own summary");
	}

	// A new ad about what the focus chooser offers first, made at once on the first day, its
	// regions window opened from its Where button, then the window closed.
	void answerAdvertising(TadvertisingForm& ads) {
		const int step = advertisingStep++;
		if (step == 0) {
			act([&ads] { click(ads, ads.at("newAdButton")); });
		} else if (step == 1 && ads.at("createNowButton").isShown()) {
			act([&ads] { click(ads, ads.at("createNowButton")); });
		} else if (step <= 2 && ads.row("whereButton", 0).isShown()) {
			advertisingStep = 3;
			act([&ads] { click(ads, ads.row("whereButton", 0)); });
		} else {
			act([&ads] { click(ads, ads.at("doneImage")); });
		}
	}

	void answerElectionNight(TelectionForm& night) {
		if (stage == Stage::Campaign) {
			expect(spinOutcomeSeen, "a story spun, and how the spin went in the next day's summary");
			reach(Stage::ElectionNight);
		}
		if (stage == Stage::ElectionNight) reach(Stage::CountFinished);
		gui::Placeholder* next = electionNightControl(night);
		if (next == &night.continueImage && stage == Stage::CountFinished) reach(Stage::WinnerWindow);
		if (next) act([&night, next] { click(night, *next); });
	}

	// The windows that open each turn belong to the main window, which is on the screen behind
	// them from the first turn on.
	void findMain(gui::Form& window) {
		if (!main) main = dynamic_cast<TmainForm*>(window.owner());
		if (!main) fail("the main window as the owner of the turn's windows");
		if (!main->isVisible()) fail("the main window on the screen behind the turn's windows");
	}

	// A step that clicks a main-window button and closes the one window it opens.
	MainStep openAndClose(const std::string& button, std::function<bool(gui::Form&)> isIt,
	                      std::function<void(gui::Form&)> close,
	                      std::function<void(TmainForm&)> prepare = {}) {
		return {"the window of " + button, [this, button, isIt, close, prepare](TmainForm& form) {
			        if (prepare) prepare(form);
			        expectedWindow = ExpectedWindow{"the window of " + button, isIt, close};
			        click(form, form.at(button));
		        }};
	}

	// Every window a main-window button opens, opened and closed once, in the order the player
	// tries them on the first day.
	void planCampaignWindows() {
		auto pickFirstRegion = [](TmainForm& form) { clickRegion(form, 0); };
		plan.push_back(openAndClose("recapButton", is<TturnSummaryForm>, clickDone<TturnSummaryForm>()));
		plan.push_back(openAndClose("pSelectImage", is<TselectPresidentEventForm>, [](gui::Form& window) {
			click(window, static_cast<TselectPresidentEventForm&>(window).cancelButton);
		}));
		plan.push_back(openAndClose("optionsButton", is<ToptionsForm>, clickDone<ToptionsForm>()));
		plan.push_back(openAndClose("graphsButton", is<TgraphsForm>, clickDone<TgraphsForm>()));
		plan.push_back(openAndClose("regionalMomentumButton", is<TregionalIssuesForm>,
		                            clickDone<TregionalIssuesForm>()));
		plan.push_back(
		    openAndClose("strategyButton", is<TridingsForm>, clickDone<TridingsForm>(), pickFirstRegion));
		// The advertising window is played further (an ad made, its regions window opened) until
		// the player closes it.
		plan.push_back(openAndClose("adsButton", is<TadvertisingForm>, [](gui::Form&) {}));
		plan.push_back(openAndClose("pollingButton", is<TpollForm>, [](gui::Form& window) {
			click(window, static_cast<TpollForm&>(window).at("doneImage"));
		}));
		plan.push_back(openAndClose("researchButton", is<TresearchForm>, clickDone<TresearchForm>()));
		plan.push_back(openAndClose("crusadersButton", is<TcrusaderForm>, clickDone<TcrusaderForm>()));
		plan.push_back(openAndClose("endorsersButton", is<TendorsersForm>, clickDone<TendorsersForm>()));
		plan.push_back(openAndClose("playersButton", is<TplayersInfoForm>, clickDone<TplayersInfoForm>()));
		plan.push_back(openAndClose("platformButton", is<TplatformForm>, clickDone<TplatformForm>()));
		plan.push_back(openAndClose("themeButton", is<TthemeForm>, clickDone<TthemeForm>()));
		plan.push_back(openAndClose("spinButton", is<TspinMeistersForm>, clickDone<TspinMeistersForm>()));
	}

	// The first party's own controls: targeting points bought and given back, the leader sent to
	// barnstorm and to travel, the visits of its region looked at.
	void planControls() {
		struct Before {
			int cpUsed = 0, targetingCP = 0;
		};
		auto before = std::make_shared<Before>();
		plan.push_back({"the more targeting points button",
		                [this, before](TmainForm& form) {
			                const HQ& hq = game().getCurrentPlayer()->getHQ();
			                *before = {hq.cpUsed, hq.getTargetingCP()};
			                click(form, form.at("moreTargetingPointsButton"));
		                },
		                [this, before](TmainForm&) {
			                const HQ& hq = game().getCurrentPlayer()->getHQ();
			                expect(hq.cpUsed == before->cpUsed + 1 &&
			                           hq.getTargetingCP() == before->targetingCP + 1,
			                       "a command point spent on targeting by the more button");
		                }});
		plan.push_back({"the less targeting points button",
		                [](TmainForm& form) { click(form, form.at("lessTargetingPointsButton")); },
		                [this, before](TmainForm&) {
			                const HQ& hq = game().getCurrentPlayer()->getHQ();
			                expect(hq.cpUsed == before->cpUsed && hq.getTargetingCP() == before->targetingCP,
			                       "the targeting command point given back by the less button");
		                }});
		// The activity window's first row is barnstorming; the visits button then shows.
		plan.push_back(openAndClose("pSelectImage", is<TselectPresidentEventForm>, [](gui::Form& window) {
			auto& activities = static_cast<TselectPresidentEventForm&>(window);
			click(activities, *activities.activityButtons[0]);
		}));
		plan.back().after = [this](TmainForm& form) {
			expect(form.at("presidentActivityLabel").caption().rfind("Barnstorming", 0) == 0 &&
			           form.at("barnstormingButton").isShown(),
			       "the leader barnstorming, with the visits button shown (the activity reads \"" +
			           form.at("presidentActivityLabel").caption() + "\")");
		};
		plan.push_back(openAndClose(
		    "barnstormingButton",
		    [](gui::Form& window) {
			    auto* ridings = dynamic_cast<TridingsForm*>(&window);
			    return ridings && ridings->displayMode == TridingsForm::kBarnstormingMode;
		    },
		    [this](gui::Form& window) {
			    auto& ridings = static_cast<TridingsForm&>(window);
			    const Game& running = game();
			    const int region = running.getCurrentPlayer()->getPresident().getCurrentRegion();
			    const std::string visits = ridings.visitedProvinceLabel.caption();
			    expect(
			        visits.rfind("Times barnstormed in " + running.getCountry().getRegionName(region) + ": ",
			                     0) == 0,
			        "the visits of the leader's region (the label reads \"" + visits + "\")");
			    planVisit(ridings);
			    click(ridings, ridings.doneImage);
		    }));
		auto destination = std::make_shared<int>(-1);
		plan.push_back({"the travel button and a region picked on the map",
		                [this, destination](TmainForm& form) {
			                const int here = game().getCurrentPlayer()->getPresident().getCurrentRegion();
			                *destination = here == 0 ? 1 : 0;
			                click(form, form.at("pMoveButton"));
			                clickRegion(form, *destination);
		                },
		                [this, destination](TmainForm&) {
			                expect(game().getCurrentPlayer()->getPresident().getNextRegion() == *destination,
			                       "the leader's destination picked on the map after the travel button");
		                }});
	}

	// One riding visit planned from the first row that offers one: its label turns from the times
	// visited to the visit's power, 10 for a riding visited fewer than twice, and planning costs no CP.
	void planVisit(TridingsForm& ridings) {
		const Game& running = game();
		const Player& player = *running.getCurrentPlayer();
		const President& leader = player.getPresident();
		const int region = leader.getCurrentRegion();
		for (int r = 0; r < TridingsForm::kRows; ++r) {
			gui::Placeholder& button = ridings.row("barnstormingButton", r);
			const int seat = ridings.seatOfRow(r);
			if (!button.isShown() || seat < 0 || leader.isRidingVisitPlanned(region, seat)) continue;
			const int visited = leader.getRidingVisits(region, seat);
			const std::string before = ridings.row("barnstormingLabel", r).caption();
			expect(before == "times visited: " + std::to_string(visited),
			       "the row's visit count before the visit (it reads \"" + before + "\")");
			const int cpUsed = player.getHQ().cpUsed;
			click(ridings, button);
			const std::string after = ridings.row("barnstormingLabel", r).caption();
			expect(leader.isRidingVisitPlanned(region, seat) &&
			           after == (visited < 2 ? "+10 Power barnstorming" : "+5 Power barnstorming"),
			       "the planned visit's power in its row (it reads \"" + after + "\")");
			expect(player.getHQ().cpUsed == cpUsed, "a planned visit costs no CP");
			say("planned a visit: " + after);
			return;
		}
		fail("a riding of the leader's region to visit");
	}

	// The newspaper opened from the main window and one CP put on the first story it lets the party
	// spin: the CP is charged at once and the paper shows it with the chance it buys; the main window
	// counts it, and the paper opened again still holds it, as the party's spin order for the day.
	void planSpin() {
		plan.push_back(openAndClose("spinButton", is<TspinMeistersForm>, [this](gui::Form& window) {
			auto& paper = static_cast<TspinMeistersForm&>(window);
			spinOneStory(paper);
			click(paper, paper.doneImage);
		}));
		plan.back().after = [this](TmainForm& form) {
			const HQ& hq = game().getCurrentPlayer()->getHQ();
			const std::string expected =
			    std::to_string(cpBeforeSpin + 1) + "/" + std::to_string(hq.cpCapacity) + " used";
			const std::string shown = form.at("cpLabel").caption();
			expect(shown == expected,
			       "the spin's CP on the main window, " + expected + " (it reads " + shown + ")");
		};
		plan.push_back(openAndClose("spinButton", is<TspinMeistersForm>, [this](gui::Form& window) {
			auto& paper = static_cast<TspinMeistersForm&>(window);
			const std::string shown = paper.row("CPLabel", spunRow).caption();
			expect(shown == spinLabel && game().getCurrentPlayer()->getHQ().cpUsed == cpBeforeSpin + 1,
			       "the spin still in the paper opened again, " + spinLabel + " (it reads " + shown + ")");
			click(paper, paper.doneImage);
		}));
	}

	void spinOneStory(TspinMeistersForm& paper) {
		Game& running = game();
		Player& player = *running.getCurrentPlayer();
		const NewsBox& news = running.getNewsBox();
		for (int row = 0; row < TspinMeistersForm::kRows; ++row) {
			if (!news.isSpinnable(row)) continue;
			gui::Placeholder& more = paper.row("increaseCPButton", row);
			const std::string before = paper.row("CPLabel", row).caption();
			expect(more.isShown() && before == "0 CP",
			       "the arrows of a story the party may spin, and no CP on it (it reads \"" + before + "\")");
			cpBeforeSpin = player.getHQ().cpUsed;
			click(paper, more);
			const std::string after = paper.row("CPLabel", row).caption();
			const std::string expected =
			    "1 CP, " + std::to_string(chanceOfOneSpinCP(player.howEstablished)) + "% spin";
			expect(player.getHQ().cpUsed == cpBeforeSpin + 1,
			       "one CP charged for the spin (CP used went from " + std::to_string(cpBeforeSpin) + " to " +
			           std::to_string(player.getHQ().cpUsed) + ")");
			expect(after == expected,
			       "the paper showing the spin as \"" + expected + "\" (it reads \"" + after + "\")");
			spinner = running.getCurrentPlayerIndex();
			spinDay = running.getToday();
			spunRow = row;
			spunHeadline = news.getHeadline(row);
			spinLabel = after;
			say("spun the story \"" + spunHeadline + "\": " + after);
			return;
		}
		fail("a story the party may spin in the paper (the first day's poll headline)");
	}

	// The day after the spin the party's summary tells how it went: its leader named as having spun
	// the story, or its attempts for the story unsuccessful.
	void checkSpinOutcome(TturnSummaryForm& summary) {
		if (spinner < 0 || spinOutcomeSeen) return;
		Game& running = game();
		if (running.getCurrentPlayerIndex() != spinner || running.getToday() <= spinDay) return;
		spinOutcomeSeen = true;
		std::string shown;
		for (const std::string& line : summary.turnSummaryListBox.items())
			shown += line;
		const std::string story = "\"" + spunHeadline + "\"";
		const std::string success =
		    running.getPlayer(spinner)->getPresident().getLastName() + " successfully spun story " + story;
		const std::string failure = "Our spin attempts for story " + story + " were unsuccessful.";
		const bool succeeded = withoutSpaces(shown).find(withoutSpaces(success)) != std::string::npos;
		const bool failed = withoutSpaces(shown).find(withoutSpaces(failure)) != std::string::npos;
		expect(succeeded != failed, "the spin's outcome in the next day's summary, \"" + success +
		                                "\" or \"" + failure + "\" (it reads \"" + shown + "\")");
		say(succeeded ? "the summary tells the spin succeeded" : "the summary tells the spin failed");
	}

	// The game saved from the options window in the middle of the first party's turn; the saved
	// figures are kept for the load.
	void planSave() {
		plan.push_back({"the options window's Save",
		                [this](TmainForm& form) {
			                optionsIntent = OptionsIntent::Save;
			                awaitedMessages.push_back({"Game saved.", Reply::Ok});
			                saved = SavedFigures::of(form);
			                click(form, form.at("optionsButton"));
		                },
		                [this](TmainForm&) {
			                optionsIntent = OptionsIntent::Close;
			                expect(!savedGame.empty() && awaitedMessages.empty(),
			                       "the game saved, and \"Game saved.\"");
			                say("saved " + saved.describe());
		                }});
	}

	// A day later, the saved game loaded from the options window stands as it was saved.
	void planLoad() {
		plan.push_back({"the options window's Load",
		                [this](TmainForm& form) {
			                expect(SavedFigures::of(form).today != saved.today,
			                       "a later day than the saved one");
			                optionsIntent = OptionsIntent::Load;
			                click(form, form.at("optionsButton"));
		                },
		                [this](TmainForm& form) {
			                optionsIntent = OptionsIntent::Close;
			                const SavedFigures loaded = SavedFigures::of(form);
			                expect(loaded == saved, "the loaded game as it was saved: " + saved.describe() +
			                                            " (it stands at " + loaded.describe() + ")");
			                say("loaded " + loaded.describe());
		                }});
	}

	// The turn ended with the done button: with two human parties the screen is covered and the
	// next party is called. The windows of the next turn belong to the next stage.
	MainStep doneStep(const std::string& why, std::optional<Stage> next = std::nullopt) {
		return {why, [this, next](TmainForm& form) {
			        handOversBefore = handOvers;
			        if (next) reach(*next);
			        click(form, form.doneButton);
		        }};
	}

	// The second party's own figures on the main window once its turn has begun.
	void planSecondPartysFigures() {
		plan.push_back(
		    {"the second party's figures", [this](TmainForm& form) {
			     Game& running = game();
			     const Player& second = *running.getPlayer(humans[1]);
			     const HQ& hq = second.getHQ();
			     expect(running.getCurrentPlayerIndex() == humans[1] && handOvers == handOversBefore + 1,
			            "the second party's turn after one hand-over prompt");
			     expect(!form.nextPlayerShape.isShown(),
			            "the hot-seat cover gone in the second party's turn");
			     expect(secondSummarySeen, "the second party's summary");
			     expect(form.at("candidateNameLabel").caption() == leaderName(second),
			            "the second party's leader on the main window");
			     expect(form.at("cpLabel").caption() ==
			                std::to_string(hq.cpUsed) + "/" + std::to_string(hq.cpCapacity) + " used",
			            "the second party's command points on the main window");
			     say("the second party sees its own figures");
		     }});
		plan.push_back(doneStep("the second party's done button", Stage::NextDay));
	}

	// The two-party scenario: the main window's two-party button, a region picked, its seats
	// window switched to two-party figures, the graphs window showing them.
	void planTwoPartyViews() {
		plan.push_back({"the main window's two-party button",
		                [](TmainForm& form) { click(form, form.at("twoPartyPreferenceButton")); },
		                [this](TmainForm& form) {
			                expect(game().isPreferentialVoting() &&
			                           form.graphics().mainMapTwoPartyView == 1 &&
			                           form.graphics().getPollViewKind() == 2,
			                       "the main window's two-party view switched on");
		                }});
		plan.push_back(openAndClose(
		    "strategyButton", is<TridingsForm>,
		    [this](gui::Form& window) {
			    auto& ridings = static_cast<TridingsForm&>(window);
			    expect(ridings.twoPartyPreferenceButton.isShown(), "the seats window's two-party button");
			    const int before = main->graphics().seatListTwoPartyView;
			    click(ridings, ridings.twoPartyPreferenceButton);
			    expect(main->graphics().seatListTwoPartyView != before,
			           "the seats window's two-party view switched by its button");
			    click(ridings, ridings.doneImage);
		    },
		    [](TmainForm& form) { clickRegion(form, 0); }));
		plan.push_back(openAndClose("graphsButton", is<TgraphsForm>, [this](gui::Form& window) {
			auto& graphs = static_cast<TgraphsForm&>(window);
			expect(graphs.pollViewKind == 2, "the graphs window drawing two-party figures");
			checkTwoPartyGraph(graphs);
			click(graphs, graphs.doneImage);
		}));
		plan.push_back(doneStep("the done button of the two-party day", Stage::DayAfter));
	}

	// The graph ends with the campaign's first poll, which on the first day is every party's own
	// poll. In the two-party view its last point for each party is the party's share of the poll's
	// region row, rounded from tenths, whatever the two-party panel shows; its undecided is the
	// figure the main window's panel shows for the region chosen before the seats window opened.
	void checkTwoPartyGraph(TgraphsForm& graphs) {
		Game& running = game();
		const int polls = static_cast<int>(running.getPollHistory().size());
		expect(polls == 1 && running.getToday() == running.getStartDate(),
		       "the first day's one poll in the graph");
		expect(main->selectedRegion == 0, "the seats window's region chosen for the graph");
		const RidingRecord& regionRow = running.getPollHistory().back()->getRegionRow(main->selectedRegion);
		int compared = 0, apart = 0;
		for (int line = 0; line < 4; ++line) {
			const int party = main->partyListScrollOffset + line;
			if (!running.isValidPlayer(party)) continue;
			const int tenths = regionRow[riding_record::decided(party)] + regionRow[riding_record::leaning(party)];
			const int expected = (tenths + 5) / 10;
			const int plotted = graphs.plottedShare(polls - 1, party);
			expect(plotted == expected, "the graph's figure of party " + std::to_string(party) + ", " +
			                                std::to_string(plotted) + "%, from the region row's " +
			                                std::to_string(tenths) + " tenths");
			const std::string twoParty =
			    main->at("numRegionalPercentage" + std::to_string(line + 1) + "Label").caption();
			apart += !twoParty.empty() && twoParty != std::to_string(plotted) + "%";
			++compared;
		}
		expect(compared >= 2, "two parties' figures in the graph");
		expect(apart >= 1, "a party whose region-row share differs from its two-party share on the main window");
		const std::string undecided = main->at("numRegionalPercentageUndecidedLabel").caption();
		const std::string plottedUndecided = std::to_string(graphs.plottedShare(polls - 1, -1)) + "%";
		expect(undecided == plottedUndecided, "the graph's undecided, " + plottedUndecided +
		                                          ", on the main window (it shows " + undecided + ")");
		say("the graph plots the region row's shares and the undecided the main window shows");
	}

	void playTheMainWindow() {
		if (!main) return;
		if (pendingCheck) {
			const std::function<void(TmainForm&)> check = std::move(pendingCheck);
			pendingCheck = {};
			check(*main);
		}
		if (expectedWindow) fail(expectedWindow->name);
		if (plan.empty()) planNext();
		if (plan.empty()) return;
		MainStep next = std::move(plan.front());
		plan.pop_front();
		say("the player uses " + next.name);
		pendingCheck = next.after;
		TmainForm* form = main;
		act([form, next] { next.act(*form); });
	}

	// What the players do next on the main window, by stage.
	void planNext() {
		Game& running = game();
		switch (stage) {
		case Stage::FirstTurn:
			if (firstTurnPlanned) fail("the first party's turn to end");
			firstTurnPlanned = true;
			humans[0] = running.getCurrentPlayerIndex();
			humans[1] = running.getNextHumanPlayer(humans[0]);
			if (humans[1] == humans[0] || !running.isValidPlayer(humans[1])) fail("two human parties");
			planCampaignWindows();
			planControls();
			planSave();
			plan.push_back(doneStep("the first party's done button", Stage::SecondParty));
			return;
		case Stage::SecondParty:
			planSecondPartysFigures();
			return;
		case Stage::NextDay:
			if (!loadPlanned) {
				loadPlanned = true;
				if (running.getCurrentPlayerIndex() != humans[0] || running.getToday() == saved.today)
					fail("the first party's turn of the next day");
				planLoad();
				return;
			}
			reach(Stage::Campaign);
			[[fallthrough]];
		case Stage::Campaign:
			// The first party spins on the second day, whose paper carries the first day's news.
			if (!spinPlanned && running.getCurrentPlayerIndex() == humans[0] &&
			    running.getToday() != running.getStartDate()) {
				spinPlanned = true;
				planSpin();
			}
			if (spinner == running.getCurrentPlayerIndex() && running.getToday() > spinDay &&
			    !spinOutcomeSeen)
				fail("the spin's outcome in the summary of the day after the spin");
			plan.push_back(doneStep("the done button"));
			return;
		case Stage::TwoPartyDay:
			if (twoPartyPlanned) fail("the two-party day to end");
			twoPartyPlanned = true;
			planTwoPartyViews();
			return;
		case Stage::DayAfter:
			if (running.getToday() == running.getStartDate()) fail("the next day of the two-party scenario");
			reach(Stage::Quitting);
			plan.push_back({"the options window's Quit", [this](TmainForm& form) {
				                optionsIntent = OptionsIntent::Quit;
				                awaitedMessages.push_back({"Are you sure you want to quit?", Reply::Yes});
				                reach(Stage::Finished);
				                click(form, form.at("optionsButton"));
			                }});
			return;
		default:
			return;
		}
	}

	static inline WholeGame* instance = nullptr;
	gui::Timer tick;
	Stage stage = Stage::StartWindow;
	Clock::time_point stageStarted;
	TmainForm* main = nullptr;
	std::deque<MainStep> plan;
	std::function<void(TmainForm&)> pendingCheck;
	std::optional<ExpectedWindow> expectedWindow;
	std::vector<std::pair<std::string, Reply>> awaitedMessages;
	OptionsIntent optionsIntent = OptionsIntent::Close;
	std::string savedGame;
	SavedFigures saved;
	int humans[2] = {-1, -1};
	int handOvers = 0, handOversBefore = 0;
	bool firstTurnPlanned = false, secondSummarySeen = false, loadPlanned = false, twoPartyPlanned = false;
	int advertisingStep = 0;
	bool spinPlanned = false, spinOutcomeSeen = false;
	int spinner = -1, spunRow = -1, cpBeforeSpin = 0;
	double spinDay = 0;
	std::string spunHeadline, spinLabel;
};

const bool started = [] {
	// Lives to the end of the process: the game's own loops run inside its acts.
	gui::testhook::whenApplicationStarts([] { static WholeGame* player = new WholeGame; (void)player; });
	return true;
}();

} // namespace
