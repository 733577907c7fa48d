#include "shell/Highscore_file.h"

#include "platform/Application.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

namespace {

struct PastWinner {
	const char* name;
	const char* portrait;
	int seats;
	int share;
	int totalSeats;
};

// The past winners of the default table: invented leaders of invented elections.
const PastWinner kPastWinners[kHighScoreRows] = {
    {"Aldous Venmoor (1952)", "graphics/highscores/aldous_venmoor.bmp", 212, 44, 380},
    {"Brenna Holloway (1961)", "graphics/highscores/brenna_holloway.bmp", 241, 48, 380},
    {"Casimir Drelle (1966)", "graphics/highscores/casimir_drelle.bmp", 198, 41, 390},
    {"Dorotea Quell (1973)", "graphics/highscores/dorotea_quell.bmp", 266, 51, 390},
    {"Emrys Tallow (1979)", "graphics/highscores/emrys_tallow.bmp", 207, 39, 402},
    {"Fenna Ostrova (1984)", "graphics/highscores/fenna_ostrova.bmp", 288, 53, 402},
    {"Gideon Marsh (1990)", "graphics/highscores/gideon_marsh.bmp", 215, 42, 410},
    {"Halvard Penrose (1997)", "graphics/highscores/halvard_penrose.bmp", 230, 40, 410},
    {"Isolde Kestrin (2004)", "graphics/highscores/isolde_kestrin.bmp", 219, 37, 418},
    {"Jorund Ashby (2011)", "graphics/highscores/jorund_ashby.bmp", 246, 45, 418},
};

struct Band {
	int from;
	const char* epithet;
};
const Band kEpithets[] = {
    {100, " the Godly"}, {90, " the Supreme"},  {80, " the Phenomenal"}, {60, " the Masterful"},
    {50, " the Great"},  {40, " the Tricky"},   {30, " the Slick"},      {20, " the Average"},
    {15, " the Meagre"}, {10, " the Bumbling"}, {5, " the Incompetent"},
};

bool parseInt(const std::string& text, int& value) {
	const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	return error == std::errc() && rest == text.data() + text.size() && !text.empty();
}

// The table written over the file; false, with the file and the reason in whyNot, when it was not.
bool writeTable(const HighScoreTable& table, const std::string& path, std::string& whyNot) {
	std::string reason, target;
	if (saveTextFileSafely(path, highScoreLines(table), &reason, &target)) return true;
	whyNot = "Unable to write to the high score file " + target + " (" + reason + ").";
	return false;
}

void reportFileError(const std::string& text) {
	gui::messageBox(text, "File Error", gui::MessageButtons::OkCancel);
}

const char* const kResultForSessionOnly =
    "The result of this campaign is shown in the high score table for this session only.";

// This session's results that their file could not take, by the file's name as the callers give it:
// the table shown holds them until a write of the whole table settles them (it holds them, or the
// player has reset it).
std::map<std::string, std::vector<HighScoreResult>>& unsavedResults() {
	static std::map<std::string, std::vector<HighScoreResult>> results;
	return results;
}

// The session's unsaved results put into a table read up to rows entries; the entries that now hold
// values.
int withUnsavedResults(HighScoreTable& table, int rows, const std::string& path) {
	const auto found = unsavedResults().find(path);
	if (found == unsavedResults().end()) return rows;
	for (const HighScoreResult& result : found->second)
		if (insertResult(table, result)) rows = std::min(rows + 1, kHighScoreRows);
	return rows;
}

// The file read without a word to the player.
struct TableRead {
	// Entries read before a fault, or all ten.
	int rows = 0;
	// No file yet: the default table stands for it.
	bool missing = false;
	// What went wrong, for the player, when fewer than ten entries were read.
	std::string fault;
};

TableRead readTable(HighScoreTable& table, const std::string& path) {
	const std::string resolved = resolvePath(path);
	// Only a name where nothing stands is a fresh installation, whose default table is written
	// there: a folder, a pipe or a device in the file's place is a file that cannot be read, reported
	// and kept rather than replaced.
	std::error_code error;
	if (!std::filesystem::exists(resolved, error) && !error) {
		table = defaultHighScoreTable(false);
		return {kHighScoreRows, true, ""};
	}
	LineList lines;
	try {
		lines = loadTextFile(resolved);
	} catch (const FileError& error) {
		table = HighScoreTable{};
		return {0, false,
		        "Unable to load the high score file " + (error.file().empty() ? resolved : error.file()) + " (" +
		            error.reason() + ")."};
	}
	std::string why;
	const int badLine = parseHighScoreLines(lines, table, &why);
	if (badLine == 0) return {kHighScoreRows, false, ""};
	// The system's sentence, then the file, the line and what is wrong with it.
	return {(badLine - 1) / kHighScoreLinesPerRow, false,
	        "Unable to load line " + std::to_string(badLine) + " from specified high score file. " +
	            FileError(why, resolved, badLine - 1).what() + "."};
}

} // namespace

std::string scoreEpithet(int points) {
	for (const Band& band : kEpithets)
		if (points >= band.from) return band.epithet;
	return " the Disasterous";
}

int getHistoricalScore(int seatsWon, int totalSeats, int share) {
	const double seatShare = totalSeats > 0 ? double(seatsWon) * 100 / totalSeats : 0;
	return share + int(std::trunc(seatShare - 35)) - 35;
}

int scoreValue(const std::string& score) {
	int value = 0;
	return parseInt(score, value) ? value : 0;
}

HighScoreTable defaultHighScoreTable(bool historicalScores) {
	HighScoreTable table;
	for (int i = 0; i < kHighScoreRows; ++i) {
		const PastWinner& winner = kPastWinners[i];
		HighScoreRow& row = table[size_t(i)];
		row.used = 1;
		row.name = winner.name;
		row.portrait = winner.portrait;
		row.score =
		    historicalScores ? std::to_string(getHistoricalScore(winner.seats, winner.totalSeats, winner.share)) : "0";
		row.seats = std::to_string(winner.seats);
		row.share = std::to_string(winner.share);
		row.totalSeats = std::to_string(winner.totalSeats);
	}
	return table;
}

LineList highScoreLines(const HighScoreTable& table) {
	LineList lines;
	for (const HighScoreRow& row : table) {
		lines.push_back(std::to_string(row.used));
		lines.push_back(row.name);
		lines.push_back(row.portrait);
		lines.push_back(row.score);
		lines.push_back(row.seats);
		lines.push_back(row.share);
		lines.push_back(row.totalSeats);
		lines.push_back(row.reservedValue);
		lines.push_back(std::to_string(row.reservedFlag));
	}
	return lines;
}

int parseHighScoreLines(const LineList& lines, HighScoreTable& table, std::string* why) {
	table = HighScoreTable{};
	size_t next = 0;
	// The number (from 1) of the line that could not be read, and why, when asked.
	auto fault = [&](const char* what) {
		if (why)
			*why = next >= lines.size()
			           ? std::string("the file ends before this line")
			           : joinText({what, " '", quotedLine(lines[next]), "' is not a whole number"});
		return int(next) + 1;
	};
	for (HighScoreRow& row : table) {
		HighScoreRow read;
		std::string* const texts[] = {&read.name,  &read.portrait,   &read.score,        &read.seats,
		                              &read.share, &read.totalSeats, &read.reservedValue};
		int flag = 0;
		if (next >= lines.size() || !parseInt(lines[next], flag)) return fault("the entry's used mark");
		read.used = flag != 0 ? 1 : 0;
		++next;
		for (std::string* text : texts) {
			if (next >= lines.size()) return fault("");
			*text = lines[next++];
		}
		if (next >= lines.size() || !parseInt(lines[next], flag)) return fault("the entry's closing mark");
		read.reservedFlag = flag != 0 ? 1 : 0;
		++next;
		row = std::move(read);
	}
	return 0;
}

bool insertResult(HighScoreTable& table, const HighScoreResult& result) {
	for (size_t place = 0; place < table.size(); ++place) {
		if (table[place].used && scoreValue(table[place].score) >= result.points) continue;
		for (size_t row = table.size() - 1; row > place; --row)
			table[row] = std::move(table[row - 1]);
		table[place] = HighScoreRow{.used = 1,
		                            .name = result.leaderName + scoreEpithet(result.points),
		                            .portrait = result.portrait,
		                            .score = std::to_string(result.points),
		                            .seats = std::to_string(result.seats),
		                            .share = std::to_string(result.share),
		                            .totalSeats = std::to_string(result.totalSeats)};
		return true;
	}
	return false;
}

int readHighScoreFile(HighScoreTable& table, const std::string& path) {
	const TableRead read = readTable(table, path);
	std::string whyNot;
	if (read.missing && !writeTable(table, path, whyNot))
		// The default table still shows; the player hears once why it is not on disk.
		gui::messageBox("Error creating high scores. " + whyNot, "");
	if (!read.fault.empty()) reportFileError(read.fault);
	return withUnsavedResults(table, read.rows, path);
}

bool writeHighScoreFile(const HighScoreTable& table, const std::string& path) {
	std::string whyNot;
	if (writeTable(table, path, whyNot)) {
		unsavedResults().erase(path);
		return true;
	}
	reportFileError(whyNot);
	return false;
}

ShownHighScores insertHighScore(const HighScoreResult& result, const std::string& path) {
	ShownHighScores shown;
	const TableRead read = readTable(shown.table, path);
	shown.rows = withUnsavedResults(shown.table, read.rows, path);
	// A result below all ten rows leaves the table as it was.
	const bool placed = insertResult(shown.table, result);
	if (placed) shown.rows = std::min(shown.rows + 1, kHighScoreRows);
	// A file that could not be read whole stays as it is for the player to mend; the result then
	// lives in the table shown for this session, as it does when the table cannot be written.
	std::string whyNot = read.fault;
	if (whyNot.empty() && writeTable(shown.table, path, whyNot)) {
		unsavedResults().erase(path);
		return shown;
	}
	if (placed) {
		unsavedResults()[path].push_back(result);
		whyNot += std::string(" ") + kResultForSessionOnly;
	}
	reportFileError(whyNot);
	return shown;
}
