#include "mainwindow/Main_form.h"

#include "campaign/Ad_types.h"
#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "dialogs/Spin_meisters_form.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Country.h"
#include "foundation/Poll_data.h"
#include "mainwindow/Turn_summary.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"
#include "shell/Election_form.h"
#include "shell/Main_graphics.h"
#include "shell/Message_form.h"
#include "shell/New_game_defaults.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "shell/Start_form.h"

void TmainForm::runStartScreen() {
	for (;;) {
		partyListScrollOffset = 0;
		std::optional<NewGameChoices> chosen;
		StartWindowActions actions;
		actions.newGame = [this, &chosen] {
			chosen = chooseNewGame ? chooseNewGame() : std::nullopt;
			return chosen.has_value();
		};
		actions.loadGame = [this] { return loadGame() == 1; };
		StartWindowSettings settings;
		settings.soundOn = soundOn;
		settings.firstStartOfRun = firstStart != 0;
		settings.highScoreFile = highScoreFile;
		selectPlayerForm = std::make_unique<TselectPlayerForm>(backgroundGraphicsFolder);
		selectScenarioForm = std::make_unique<TselectScenarioForm>(*selectPlayerForm, backgroundGraphicsFolder, this);
		const int result = runStartWindow(actions, settings);
		selectScenarioForm.reset();
		selectPlayerForm.reset();
		firstStart = 0;
		if (result == kStartResultGameLoaded && game) {
			// A loaded game goes on with the saved turn, without the turn-start sequence.
			loadCapitolPicture();
			updatePanels();
			refreshScreen();
			return;
		}
		if (result == gui::kResultCancel || !chosen) {
			close();
			return;
		}
		// Kept off screen while the game is built, so that it never shows half drawn.
		savedWidth = width();
		setClientSize(0, height());
		const bool built = createNewGame(*chosen);
		setClientSize(savedWidth, height());
		if (!built) continue;
		loadCapitolPicture();
		refreshScreen();
		// The first game of a run is chosen while the main window is still being shown: it comes on
		// screen now, so that the first turn's windows open over the campaign rather than an empty
		// screen.
		if (!isVisible()) {
			centreForm(*this);
			reveal();
		}
		runAfterTurnSequence();
		return;
	}
}

bool TmainForm::createNewGame(const NewGameChoices& choices) {
	stickyView = 0;
	// Up until the first player is called: the pictures and the start of the campaign take their time too.
	std::unique_ptr<TmessageForm> notice = showWorkingNotice("Creating game ... Please wait.", *this);
	// The builder names the file of any fault that ends the building, and returns no game.
	std::unique_ptr<Game> built = NewGameInitializer::buildGame(choices);
	if (!built) return false;
	adoptNewGame(std::move(built), choices.folder);
	if (!loadScenarioPictures()) {
		// A game without its map or icons cannot be shown: it is given up whole.
		game.reset();
		return false;
	}
	graphics().mainMapTwoPartyView = 0;
	graphics().seatListTwoPartyView = 0;
	game->startCampaign();
	mapMode = 0;
	game->nextPlayer(selectedRegion);
	if (newGameWatcher) newGameWatcher();
	notice.reset();
	return true;
}

void TmainForm::adoptNewGame(std::unique_ptr<Game> newGame, const std::string& folder) {
	game = std::move(newGame);
	scenarioFolder = folder;
	backgroundGraphicsFolder = backgroundGraphicsFolderOf(folder);
	selectedRegion = game->getNumRegions();
}

bool TmainForm::loadScenarioPictures() {
	try {
		takeScenarioPictures(readScenarioPictures(scenarioFolder));
	} catch (const FileError& error) {
		showMessageForm(error.what(), this);
		return false;
	}
	return true;
}

TmainForm::ScenarioPictures TmainForm::readScenarioPictures(const std::string& folder) {
	const std::string base = "scenarios/" + folder;
	ScenarioPictures pictures;
	for (int n = 0; n < Game::kNumTopics; ++n) {
		const gui::Bitmap icon = gui::Bitmap::fromFile(base + "issue_images/issue" + std::to_string(n) + ".bmp");
		if (n == 0) pictures.issueIcons = gui::ImageList(icon.width(), icon.height());
		pictures.issueIcons.addMasked(icon, icon.topLeftColour());
	}
	pictures.map = gui::Bitmap::fromFile(base + "map.bmp");
	return pictures;
}

void TmainForm::takeScenarioPictures(ScenarioPictures pictures) {
	// Assigned in place: the window graphics keep the list's address.
	issueIconList = std::move(pictures.issueIcons);
	mapImage.picture = std::move(pictures.map);
	pristineMap = mapImage.picture;
	mapAreas = gui::FillAreas(pristineMap, gui::kBlack);
}

void TmainForm::loadCapitolPicture() {
	try {
		capitolImage.picture = gui::Bitmap::fromFile(backgroundGraphicsFolder + "main-lower-left.bmp");
	} catch (const FileError&) {
		capitolImage.picture = gui::Bitmap();
	}
}

void TmainForm::endGame() {
	game.reset();
	mapImage.picture = gui::Bitmap();
	pristineMap = gui::Bitmap();
	mapAreas = gui::FillAreas();
	flagPicture = gui::Bitmap();
}

void TmainForm::doneButtonClick() {
	if (!game) return;
	const int current = game->getCurrentPlayerIndex();
	bool cover = false, omniscientPrompt = false, nextPrompt = false, processing = false;
	if (game->isOmniscientPassDone()) {
		if (game->isLastHumanPlayer(current)) cover = processing = true;
	} else if (!game->isLastHumanPlayer(current)) {
		cover = nextPrompt = true;
	} else if (game->isAnotherTurnPending(current)) {
		cover = omniscientPrompt = true;
	} else if (game->getNumHumanPlayers() >= 2) {
		cover = processing = true;
	} else {
		processing = true;
	}
	if (cover) {
		nextPlayerShape.showHint = false;
		// The hover text describes what the party leaving the screen saw, where its rivals' leaders
		// are among it: the next party must not find it under the cover nor after it.
		helpLabel.setCaption("");
		drawScreen();
		repaint();
	}
	if (omniscientPrompt) showMessageForm("Click 'OK' for omniscient turn.", this);
	if (nextPrompt) {
		const Player* next = game->getPlayer(game->getNextHumanPlayer(current));
		showMessageForm("Click 'OK' for " + next->getPresident().getLastName() + "'s turn", this);
	}
	std::unique_ptr<TmessageForm> notice;
	if (processing) notice = showWorkingNotice("Processing turn ...", *this);
	Player* now = game->nextPlayer(selectedRegion);
	notice.reset();
	if (now && game->isFirstHumanPlayer(game->getCurrentPlayerIndex()) && !game->isOmniscientPassDone() &&
	    game->hasSeveralHumanTurns())
		showMessageForm("Click 'OK' for " + now->getPresident().getLastName() + "'s turn", this);
	nextPlayerShape.showHint = true;
	// Without a party left to play, the campaign has been played out to its count.
	if (!now || static_cast<long long>(game->getToday()) >= static_cast<long long>(game->getElectionDate()) + 1) {
		{
			TelectionForm electionForm(*game, {pristineMap, scenarioFolder, backgroundGraphicsFolder, highScoreFile},
			                           this);
			electionForm.showRegionResults = [this, &electionForm](int region) {
				showRegionResults(region, electionForm);
			};
			electionForm.showModal();
		}
		endGame();
		runStartScreen();
		return;
	}
	refreshScreen();
	announceLeadChanges();
	runAfterTurnSequence();
	bringToFront();
}

void TmainForm::runAfterTurnSequence() {
	if (!game) return;
	Player& player = currentPlayer();
	if (game->getNewsBox().getNumStories() > 0) {
		TspinMeistersForm spinMeistersForm(*this);
		spinMeistersForm.showModal();
	}
	if (game->getToday() == game->getStartDate()) {
		LineList& summary = player.turnSummary;
		summary.push_back("Welcome to the election.");
		summary.push_back("");
		summary.push_back("Your party goal is: " + getPartyGoalText(player.partyGoals ? &*player.partyGoals : nullptr) +
		                  ".");
		summary.push_back("");
		summary.push_back("This screen is where you will receive daily updates on what is happening in the campaign.");
		if (game->getAdTypes().isAnyAvailableFirstTurn()) {
			summary.push_back("");
			summary.push_back("");
			summary.push_back(
			    "Note: you can click the 'Ads' button on the main screen to immediately create certain ads the first turn.");
		}
		summary.push_back("");
		summary.push_back("");
		summary.push_back("Take it to 'em, " + game->getLeaderTitle() + "-To-Be!");
		summary.push_back("");
		summary.push_back("For help at any time, press the F1 key.");
	}
	{
		TturnSummaryForm turnSummaryForm(*this);
		turnSummaryForm.showModal();
		gui::processPendingEvents();
	}
	if (!game->isOmniscientPassDone()) {
		askCoalitionOffers(game->getCurrentPlayerIndex());
		if (player.interviewPending) {
			static const char* const criticality[] = {"", "Easy", "Medium", "Hard"};
			static const char* const profile[] = {"", "Low", "Medium", "High"};
			auto word = [](const char* const* words, int value) { return value >= 1 && value <= 3 ? words[value] : ""; };
			const bool yes = askYesNo("You have been offered an interview with " + player.interviewerName + "." +
			                              " Criticality: " + word(criticality, player.interviewDifficulty) + "." +
			                              " Profile: " + word(profile, player.interviewProfile) + "." + " Accept?",
			                          this);
			player.interviewAccepted = yes ? 1 : 0;
		}
	}
	if (game->isAdBanStartingToday())
		showMessageForm(game->getAdBanDays() == -2
		                    ? "Note: government regulations forbid ads from being run in the campaign."
		                    : "Note: government regulations forbid ads from being run from this point on in the "
		                      "campaign. Any ads sets to run will be turned off.",
		                this);
	updatePanels();
	drawScreen();
	repaint();
}

void TmainForm::announceLeadChanges() {
	const double today = game->getToday();
	if (today == game->getStartDate()) return;
	if (dayOfWeek(today) != game->getPollWeekday() % 7 + 1) return;
	const Country& country = game->getCountry();
	const int viewer = game->getCurrentPlayerIndex();
	const PollData& poll = currentPlayer().getOwnPoll();
	const Percentages* percentages = poll.getPercentages1stVote();
	bool first = true;
	for (int region = 0; region < country.getNumRegions(); ++region) {
		const std::string name = country.getRegionName(region);
		std::string message;
		auto leaderText = [&](int leader) {
			if (leader == viewer) return "We are now ahead in " + name + "!";
			const Player* party = leader >= 0 && leader < game->getNumPlayers() ? game->getPlayer(leader) : nullptr;
			return (party ? party->getPresident().getLastName() : std::string()) + " has taken the lead in " + name + ".";
		};
		if (game->isPreferentialVoting()) {
			if (poll.getPreviousRegionLeader(region) != poll.getRegionLeader(region))
				message = poll.getRegionRaceStatus(region) == 0 ? "It is now a tie in " + name + "!"
				                                                : leaderText(poll.getRegionLeader(region));
		} else if (percentages) {
			const int rating = percentages->getRegionRating(region);
			if (rating == 0) {
				if (percentages->getPreviousRegionRating(region) != 0) message = "It is now a tie in " + name + "!";
			} else {
				const int leader = percentages->getLeader(false, true, region);
				if (leader != percentages->getPreviousLeader(false, true, region)) message = leaderText(leader);
			}
		}
		if (message.empty()) continue;
		if (first) {
			redrawMap();
			gui::sleepMs(25);
			first = false;
		}
		selectedRegion = region;
		redrawMap();
		TmessageForm notice(this);
		notice.setMessage(message, TmessageForm::kModeOk);
		notice.setPosition(notice.left(), top() + mapImage.top + mapImage.height + 8);
		notice.showModal();
		repaint();
		gui::sleepMs(100);
	}
	selectedRegion = country.getNumRegions();
	redrawMap();
}

void TmainForm::askCoalitionOffers(int current) {
	Player& player = *game->getPlayer(current);
	const int parties = game->getNumPlayers();
	for (int other = 0; other < parties; ++other) {
		if (other == current) continue;
		Player& offering = *game->getPlayer(other);
		const std::string name = offering.getPresident().getPartyName();
		const int move = offering.getChangeInCoalition(current);
		if (move == 1) {
			if (player.isInCoalition(parties)) {
				showMessageForm("We must refuse the " + name +
				                    " party coalition offer because we are already in a coalition with another party.",
				                this);
				offering.setChangeInCoalition(current, 0);
				offering.setCoalitionNews(current, 0);
				continue;
			}
			std::string question =
			    "The " + name + " party has offered to enter into a formal coalition with us. Should we accept?";
			std::string others;
			int count = 0;
			for (int third = 0; third < parties; ++third) {
				if (third == current || third == other || game->getPlayer(third)->getChangeInCoalition(current) != 1)
					continue;
				others += (count++ ? ", " : "") + game->getPlayer(third)->getPresident().getPartyName();
			}
			if (count == 1)
				question += " (Note another party is also making a coalition offer to us this turn: " + others + ")";
			else if (count > 1)
				question += " (Note other parties are also making coalition offers to us this turn: " + others + ")";
			int news = 2;
			offering.setChangeInCoalition(current, 0);
			if (askYesNo(question, this)) {
				offering.setCoalitionPartner(current, 1);
				player.setCoalitionPartner(other, 1);
				news = 1;
			}
			offering.setCoalitionNews(current, news);
		} else if (move == -1) {
			showMessageForm("The " + name + " party has withdrawn from our formal coalition!", this);
			offering.setChangeInCoalition(current, 0);
			offering.setCoalitionPartner(current, 0);
			player.setCoalitionPartner(other, 0);
			offering.setCoalitionNews(current, 3);
		}
	}
}
