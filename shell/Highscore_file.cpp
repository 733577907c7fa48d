#include "shell/Highscore_file.h"

#include "platform/Application.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <charconv>
#include <cmath>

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
	const std::string target = resolvePathForWriting(path);
	std::string reason;
	if (saveTextFileSafely(target, highScoreLines(table), &reason)) return true;
	whyNot = "Unable to write to the high score file " + target + " (" + reason + ").";
	return false;
}

void reportWriteFailure(const std::string& whyNot) {
	gui::messageBox(whyNot, "File Error", gui::MessageButtons::OkCancel);
}

const char* const kResultNotKept = "The result of this campaign was not kept in the high score table.";

void reportUnreadableLine(int line) {
	gui::messageBox("Unable to load line " + std::to_string(line) + " from specified high score file.", "File Error",
	                gui::MessageButtons::OkCancel);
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

int parseHighScoreLines(const LineList& lines, HighScoreTable& table) {
	table = HighScoreTable{};
	size_t next = 0;
	for (HighScoreRow& row : table) {
		HighScoreRow read;
		std::string* const texts[] = {&read.name,  &read.portrait,   &read.score,        &read.seats,
		                              &read.share, &read.totalSeats, &read.reservedValue};
		int flag = 0;
		if (next >= lines.size() || !parseInt(lines[next], flag)) return int(next) + 1;
		read.used = flag != 0 ? 1 : 0;
		++next;
		for (std::string* text : texts) {
			if (next >= lines.size()) return int(next) + 1;
			*text = lines[next++];
		}
		if (next >= lines.size() || !parseInt(lines[next], flag)) return int(next) + 1;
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
		HighScoreRow& row = table[place];
		row.used = 1;
		row.name = result.leaderName + scoreEpithet(result.points);
		row.portrait = result.portrait;
		row.score = std::to_string(result.points);
		row.seats = std::to_string(result.seats);
		row.share = std::to_string(result.share);
		row.totalSeats = std::to_string(result.totalSeats);
		row.reservedValue = "0";
		row.reservedFlag = 0;
		return true;
	}
	return false;
}

int readHighScoreFile(HighScoreTable& table, const std::string& path) {
	const std::string resolved = resolvePath(path);
	if (!fileExists(resolved) && !folderExists(resolved)) {
		if (!writeHighScoreFile(defaultHighScoreTable(false), path) || !fileExists(resolved)) {
			gui::messageBox("Error creating high scores", "");
			table = HighScoreTable{};
			return 0;
		}
	}
	LineList lines;
	try {
		lines = loadTextFile(resolved);
	} catch (const FileError&) {
		table = HighScoreTable{};
		reportUnreadableLine(1);
		return 0;
	}
	const int badLine = parseHighScoreLines(lines, table);
	if (badLine == 0) return kHighScoreRows;
	reportUnreadableLine(badLine);
	return (badLine - 1) / kHighScoreLinesPerRow;
}

bool writeHighScoreFile(const HighScoreTable& table, const std::string& path) {
	std::string whyNot;
	if (writeTable(table, path, whyNot)) return true;
	reportWriteFailure(whyNot);
	return false;
}

void insertHighScore(const HighScoreResult& result, const std::string& path) {
	HighScoreTable table;
	if (readHighScoreFile(table, path) < kHighScoreRows) {
		gui::messageBox(kResultNotKept, "File Error");
		return;
	}
	// A result below all ten rows leaves the table as it was, written back unchanged.
	const bool placed = insertResult(table, result);
	std::string whyNot;
	if (!writeTable(table, path, whyNot))
		reportWriteFailure(placed ? whyNot + " " + kResultNotKept : whyNot);
}
