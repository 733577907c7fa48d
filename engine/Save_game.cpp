/*
 * Turns a running game into the lines of a save file and back. writeSaveGame sends the version,
 * the header fields and the game through one block buffer to a writer and commits at the end;
 * readSaveGame takes the same fields in the same order and checks them on the way. The two
 * functions and readHeader together fix the file format, so a field added or moved in one must be
 * added or moved in the other. Inside the reading path a fault travels as a FileError, which
 * readSaveGame turns into a message and a detail.
 */
#include "engine/Save_game.h"

#include "foundation/Money_scale.h"
#include "foundation/Save_lines.h"
#include "foundation/Scenario_list.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <climits>

namespace {
// A folder under scenarios/ as the scenario list offers it, followed by "/": no path of its own, so a
// save file cannot point the game elsewhere.
bool isPlainFolderName(const std::string& folder) {
	return !folder.empty() && folder.back() == '/' && isScenarioFolderName(folder.substr(0, folder.size() - 1));
}

// Expects the version line to be consumed already. The line number is taken before each text
// field, because the reader has moved on by the time the text is judged.
SaveGameHeader readHeader(SaveLineReader& reader) {
	SaveGameHeader header;
	const int folderLine = reader.lineNumber();
	header.scenarioFolder = reader.text();
	const std::string& folder = header.scenarioFolder;
	// A name that ends in "/" but breaks the naming rule gets a text of its own about the name. A
	// missing slash, an empty line or a folder that does not exist falls through to the general
	// refusal below.
	if (!folder.empty() && folder.back() == '/' && !isPlainFolderName(folder)) {
		const std::string name = folder.substr(0, folder.size() - 1);
		throw FileError(refusedFolderText(name, quotedLine(name)), "", folderLine);
	}
	if (!isPlainFolderName(folder) || !folderExists("scenarios/" + folder))
		throw FileError("the scenario folder '" + quotedLine(folder) + "' is not a folder under scenarios/", "",
		                folderLine);
	// The country is not loaded yet, so only the fixed limit can be applied here. readSaveGame
	// compares the figure with the real region count afterwards.
	header.selectedRegion = reader.integerInRange(0, Game::kMaxRegions, "selected region");
	header.mapMode = reader.integerInRange(0, 3, "map mode");
	header.sound = reader.integerInRange(0, 1, "sound option");
	header.hoverHelp = reader.integerInRange(0, 1, "hover-help option");
	header.moneyScale = reader.integerInRange(1, kMaxMoneyScale, "money scale");
	header.pollVoteView = reader.integerInRange(0, 1, "poll vote view");
	header.twoPartyMapView = reader.integerInRange(0, 1, "two-party map view");
	header.twoPartySeatView = reader.integerInRange(0, 1, "two-party seat view");
	const int pictureLine = reader.lineNumber();
	header.pictureFolder = reader.text();
	// The main window reads its pictures from this folder; a save made without windows names none.
	if (!header.pictureFolder.empty() && !isPathInsideFolder(header.pictureFolder, "graphics/"))
		throw FileError("the picture folder '" + quotedLine(header.pictureFolder) +
		                    "' is not inside graphics/",
		                "", pictureLine);
	// The main window scrolls its party rows down from 0 and starts a loaded game at the top.
	header.partyListOffset = reader.integerInRange(0, INT_MAX, "party list offset");
	return header;
}
std::function<void()>& saveGameWriteWatcher() {
	static std::function<void()> watcher;
	return watcher;
}
} // namespace

void setSaveGameWriteWatcher(std::function<void()> watcher) {
	saveGameWriteWatcher() = std::move(watcher);
}

bool writeSaveGame(const std::string& path, const SaveGameHeader& header, const Game& game, std::string* whyNot) {
	SafeTextWriter writer(path);
	SaveBytes bytes([&writer](std::string_view block) {
		if (saveGameWriteWatcher()) saveGameWriteWatcher()();
		writer.writeBytes(block.data(), block.size());
	});
	SaveLines lines(bytes);
	lines.push_back(kSaveGameVersion);
	lines.push_back(header.scenarioFolder);
	for (int value : {header.selectedRegion, header.mapMode, header.sound, header.hoverHelp, header.moneyScale,
	                  header.pollVoteView, header.twoPartyMapView, header.twoPartySeatView})
		lines.number(value);
	lines.push_back(header.pictureFolder);
	lines.number(header.partyListOffset);
	game.save(lines);
	// Pushes out what is still buffered. The refusal is asked for only after this, since the last
	// block can fail too.
	bytes.flush();
	// The temporary file goes with the writer, and the last save stays in place.
	if (!bytes.refusal().empty()) {
		if (whyNot) *whyNot = "cannot write file: " + bytes.refusal();
		return false;
	}
	return writer.commit(whyNot);
}

LoadedSaveGame readSaveGame(const std::string& path) {
	LoadedSaveGame result;
	try {
		TextLineReader file(path, kSaveFileLimit, kSaveLineLimit);
		std::string version;
		// An empty file leaves version empty and is answered like a save of another version.
		if (!file.next(version) || version != kSaveGameVersion) {
			result.message = kSaveOlderVersion;
			result.detail = "line 1: '" + quotedLine(version) + "' is not '" + kSaveGameVersion + "'";
			return result;
		}
		// Line numbers count from 0: the version is 0, the folder 1 and the selected region 2, the
		// number its error below carries.
		SaveLineReader reader(file, 1);
		SaveGameHeader header = readHeader(reader);
		auto game = std::make_unique<Game>();
		game->load(reader, header.scenarioFolder, resolvePath(path));
		// Equality is allowed, because the region count itself selects the whole country.
		if (header.selectedRegion > game->getNumRegions())
			throw FileError("the selected region " + std::to_string(header.selectedRegion) +
			                    " is not in the country",
			                "", 2);
		setMoneyScale(header.moneyScale);
		result.game = std::move(game);
		result.header = std::move(header);
	} catch (const FileError& e) {
		result.message = kSaveReadFailed;
		result.detail = e.what();
	} catch (const std::bad_alloc&) {
		result.message = kSaveReadFailed;
		result.detail = "the file asks for more memory than there is";
	}
	return result;
}
