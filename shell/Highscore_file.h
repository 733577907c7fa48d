#pragma once
// The ten best campaign results of this player, kept in "highscore.kvx" (in the player's data
// folder, Player_folders.h): ten entries of nine lines, one value per line. Values are kept as the file holds them and
// shown as they stand; only the score is read as a number, when a result is inserted.

#include "foundation/Line_list.h"

#include <array>
#include <string>

inline const char* const kHighScoreFile = "highscore.kvx";
constexpr int kHighScoreRows = 10;
constexpr int kHighScoreLinesPerRow = 9;

struct HighScoreRow {
	int used = 0;
	// The leader's name with the epithet of the score.
	std::string name;
	// A small portrait, relative to the program's folder.
	std::string portrait;
	std::string score;
	std::string seats;
	std::string share;
	std::string totalSeats;
	std::string reservedValue = "0";
	int reservedFlag = 0;
};
using HighScoreTable = std::array<HighScoreRow, kHighScoreRows>;

// A finished campaign's result as the election night hands it over.
struct HighScoreResult {
	int points = 0;
	std::string leaderName;
	int seats = 0;
	// Per cent of the popular vote.
	int share = 0;
	int totalSeats = 0;
	std::string portrait;
};

// " the Average" for 20 to 29 points, and so on from " the Disasterous" to " the Godly".
std::string scoreEpithet(int points);
// share + trunc(seats won x 100 / total seats - 35) - 35; an election without seats counts the
// seat part as none won.
int getHistoricalScore(int seatsWon, int totalSeats, int share);
// The score as a number; a score that is not a whole number compares as 0.
int scoreValue(const std::string& score);

// The table of ten past winners written for a fresh installation and by the reset: every score 0,
// so that it reads as an empty table, or each winner's historical score when asked.
HighScoreTable defaultHighScoreTable(bool historicalScores);

// The file's lines for the table, and the table from them. parseHighScoreLines fills rows in order
// and stops at the first entry it cannot read: it returns the number (from 1) of the line it could
// not read, and says why in why when given, or 0 when all ten entries were read. Rows it did not
// reach are left unused.
LineList highScoreLines(const HighScoreTable& table);
int parseHighScoreLines(const LineList& lines, HighScoreTable& table, std::string* why = nullptr);

// Puts the result into the table at its place: above the first row that is unused or scores fewer
// points (an equal score stays above it), the rows below moving down and the last dropping out. The
// name gets the score's epithet. False when all ten rows score at least as much.
bool insertResult(HighScoreTable& table, const HighScoreResult& result);

// Reading and writing the file, reporting in message boxes as the player sees them, each fault once,
// naming the file and the reason. A missing file is replaced by the default table (when it cannot be
// written, the default table still shows); a file that exists but cannot be read, or holds a bad
// entry, is reported and left as it is. This session's results that the file could not take are in
// the table read. Returns the number of entries that hold values: those read before a fault (or all
// ten), and the session's results.
int readHighScoreFile(HighScoreTable& table, const std::string& path = kHighScoreFile);
// Replaces the file safely; a failure is reported, naming the file and the reason, and the old file
// stays. True when written; the session's unsaved results are then settled (the table written is
// the player's).
bool writeHighScoreFile(const HighScoreTable& table, const std::string& path = kHighScoreFile);

// The table a high-score window shows: rows entries hold values, the rest are blank.
struct ShownHighScores {
	HighScoreTable table;
	int rows = 0;
};

// Enters a finished campaign's result into the high-score file: the election night calls it for a
// party that formed the government, joined it or reached its goal, and shows the table it returns.
// The file is read, the result takes its place (see insertResult) and the table is written back. A
// file that cannot be read whole is kept as it is; when the result cannot go into the file, it stays
// in the table shown for the rest of the session, and the player is told once why and that it does.
ShownHighScores insertHighScore(const HighScoreResult& result, const std::string& path = kHighScoreFile);
