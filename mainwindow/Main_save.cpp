#include "mainwindow/Main_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "engine/Save_game.h"
#include "foundation/Money_scale.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/core/File_error.h"
#include "platform/core/Player_folders.h"
#include "shell/Message_form.h"

#include <optional>

namespace {

const std::string kSaveGameFolder = "savegames";
const std::string kSaveGameFilter = "Saved games|*.sav";
// Only a hand-edited file holds such a game: a game is saved during a human player's turn.
const std::string kSaveWithoutHumanPlayer = "This saved game has no human player, so it cannot be played.";
const std::string kSaveWithoutTurn = "This saved game is at no human player's turn, so it cannot be played.";

// The folder the dialogs start in: the player's saved games, made when it is missing so that the
// proposed name can be saved as it stands.
std::string saveGameFolder() {
	const std::string folder = playerFolder(kSaveGameFolder);
	// Without a player's folder (no home folder, or one that cannot be made) the dialogs start
	// where the shipped files are.
	return folder.empty() ? kSaveGameFolder : folder;
}

bool hasHumanPartyInRace(const Game& game) {
	for (int party = 0; party < game.getNumPlayers(); ++party) {
		const Player& player = *game.getPlayer(party);
		if (player.computer == 0 && player.outOfRace == 0) return true;
	}
	return false;
}

// What the player reads of a refused file: the refusal, then what was wrong with it, naming its line,
// where the reader knows it, as a failed save says why. A hand-edited file is refused for many
// reasons under the one message, and only the reason tells its editor what to mend.
std::string refusalText(const LoadedSaveGame& loaded) {
	return loaded.detail.empty() ? loaded.message : loaded.message + " (" + loaded.detail + ").";
}

} // namespace

void TmainForm::saveGame() {
	if (!game) return;
	const std::string folder = saveGameFolder();
	saveGameDialog.title = "Save Game As";
	saveGameDialog.folder = folder;
	saveGameDialog.defaultName = folder + "/caldrix.sav";
	saveGameDialog.filter = kSaveGameFilter;
	const std::string path = gui::saveFileDialog(saveGameDialog);
	if (path.empty()) return;

	SaveGameHeader header;
	header.scenarioFolder = scenarioFolder;
	header.selectedRegion = selectedRegion;
	header.mapMode = mapMode;
	header.sound = soundOn ? 1 : 0;
	header.hoverHelp = hoverHelpOn ? 1 : 0;
	header.moneyScale = getMoneyScale();
	header.pollVoteView = graphics().pollVoteView;
	header.twoPartyMapView = graphics().mainMapTwoPartyView;
	header.twoPartySeatView = graphics().seatListTwoPartyView;
	header.pictureFolder = backgroundGraphicsFolder;
	header.partyListOffset = partyListScrollOffset;

	bool saved = false;
	std::string whyNot;
	{
		gui::WaitCursor waiting;
		std::unique_ptr<TmessageForm> notice = showWorkingNotice("Saving game ... Please wait.", *this);
		// The file is written beside its target and put in place only when every write has succeeded.
		saved = writeSaveGame(path, header, *game, &whyNot);
	}
	showMessageForm(saved ? "Game saved." : kSaveWriteFailed + " " + path + " (" + whyNot + ").", this);
}

int TmainForm::loadGame() {
	loadGameDialog.title = "Load Game";
	loadGameDialog.folder = saveGameFolder();
	loadGameDialog.filter = kSaveGameFilter;
	const std::string path = gui::openFileDialog(loadGameDialog);
	if (path.empty()) return 0;
	return loadGameFrom(path);
}

int TmainForm::loadGameFrom(const std::string& path) {
	// The wait cursor goes with the notice, before any message of the outcome.
	std::optional<gui::WaitCursor> waiting;
	waiting.emplace();
	std::unique_ptr<TmessageForm> notice = showWorkingNotice("Loading game ... Please wait.", *this);
	// Everything is read aside first: the running game and the window change only once the whole
	// file and the scenario's pictures are in hand.
	const int previousMoneyScale = getMoneyScale();
	LoadedSaveGame loaded = readSaveGame(path);
	std::optional<ScenarioPictures> pictures;
	// A whole, consistent campaign may still be no game to play here: the window plays human turns
	// only. The file's own checks already refuse a current party that is not a human one in the race.
	if (loaded.game && loaded.game->getCurrentPlayerIndex() < 0) {
		loaded.message = hasHumanPartyInRace(*loaded.game) ? kSaveWithoutTurn : kSaveWithoutHumanPlayer;
		loaded.detail = FileError("the current party is -1, no party's turn", "", loaded.game->getCurrentPlayerLine()).what();
		loaded.game.reset();
		setMoneyScale(previousMoneyScale);
	}
	if (loaded.game) {
		try {
			pictures = readScenarioPictures(loaded.header.scenarioFolder);
		} catch (const FileError& e) {
			loaded.game.reset();
			loaded.message = kSaveReadFailed;
			loaded.detail = e.what();
			setMoneyScale(previousMoneyScale);
		}
	}
	if (!loaded.game) {
		notice.reset();
		waiting.reset();
		gui::messageBox(refusalText(loaded), "File Error", gui::MessageButtons::OkCancel);
		return 0;
	}

	const SaveGameHeader& header = loaded.header;
	game = std::move(loaded.game);
	scenarioFolder = header.scenarioFolder;
	selectedRegion = header.selectedRegion;
	mapMode = header.mapMode;
	soundOn = header.sound != 0;
	hoverHelpOn = header.hoverHelp != 0;
	graphics().pollVoteView = header.pollVoteView;
	graphics().mainMapTwoPartyView = header.twoPartyMapView;
	graphics().seatListTwoPartyView = header.twoPartySeatView;
	backgroundGraphicsFolder = header.pictureFolder;
	takeScenarioPictures(std::move(*pictures));
	loadCapitolPicture();
	partyListScrollOffset = 0;
	notice.reset();
	waiting.reset();
	refreshScreen();
	return 1;
}
