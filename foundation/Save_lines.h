#pragma once
// Reading a save-game section from a list of lines held whole or streamed from a file. Every saved
// object loads from the lines with load(lines, index); a streamed file lends each object a window of
// lines that grows until the object's section fits, so a file of tens of millions of lines is never
// held in memory at once. Errors name the line of the file, counted from the start of the reading.

#include "foundation/Line_list.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <functional>
#include <string>
#include <utility>

class SaveLineReader {
public:
	// Hands over the next line of a file; false at its end.
	using NextLine = std::function<bool(std::string&)>;

	// Reads a list held whole, from index on.
	SaveLineReader(const LineList& lines, int index);
	// The same for lines that outlive the reader.
	SaveLineReader(const SaveText& lines, int index);
	// The most lines a streamed window holds: ten times the longest section a game on the largest
	// scenario writes, so that a damaged count never makes the reader take in the rest of a huge file.
	static constexpr size_t kMaximumWindow = size_t{8} << 20;

	// Reads the lines that nextLine hands over; the first of them is line firstLine of the file. A
	// section that does not load within maxWindow lines fails with its loader's error.
	SaveLineReader(NextLine nextLine, int firstLine, size_t maxWindow = kMaximumWindow);
	// Reads the lines of a save file from where file stands, in large blocks; the first of them is
	// line firstLine of the file. The game writes every line with its end, so a file whose last line
	// has none was cut short and is refused, naming that line.
	SaveLineReader(TextLineReader& file, int firstLine, size_t maxWindow = kMaximumWindow);

	// The number of the next line in the file (or the list held whole).
	int lineNumber() const { return base + static_cast<int>(position); }

	// The next line; FileError naming the line when there is none.
	std::string text();
	// The next line as a figure within its range, refused naming the line when it is not. No line is
	// read as a number without one.
	int integer() = delete;
	int integerInRange(int lowest, int highest, const std::string& what);
	int integer(const FigureRange& range);
	// A count line that must equal expected.
	void exactCount(int expected, const std::string& what);
	// The next count + lines: at most maxCount lines.
	LineList textList(int maxCount, const std::string& what);
	// True when no line is left.
	bool atEnd();

	// Hands the lines to load(lines, index), which reads one object's section and returns the index
	// of the line after it. When the object runs past the lines at hand while more of the file is to
	// come, load is called again on a longer window, so it must leave nothing behind on a failure (a
	// loader that fills a fresh object and keeps it only on success).
	template <class Load>
	void section(Load&& load) {
		// A section is mostly one of many alike (a party, a poll): the window first takes in as many
		// lines as the largest section before needed, so that it loads at the first try.
		readAhead();
		for (;;) {
			// What a failed try loaded is dropped, and its text lists with it.
			const std::uint64_t listMemory = lines->textListMemory();
			try {
				const int next = load(*lines, static_cast<int>(position));
				if (next < static_cast<int>(position) || static_cast<size_t>(next) > lines->size())
					throw FileError("a section ends outside the file", "", static_cast<int>(position));
				position = static_cast<size_t>(next);
				return;
			} catch (const FileError& e) {
				lines->giveBackTextListMemory(listMemory);
				// Any failure may be the window's end rather than the file's: only a failure with the
				// whole rest of the file at hand is the file's own.
				if (!grow(true)) throw relocated(e);
			}
		}
	}

private:
	// Moves the consumed lines out of the window and reads about as many lines again as it holds, or
	// for the first long section that did not fit, a share of the file; false when the whole rest of
	// the file is already at hand or the window is full.
	bool grow(bool forSection = false);
	// Reads lines until the window holds largest lines from the position on, or the file ends.
	void readAhead();
	// Reads lines into the window until it holds wanted lines or the file ends.
	void fill(size_t wanted);
	FileError relocated(const FileError& e) const;
	// A number read by read(lines, index) from the next line.
	template <class Read>
	int number(Read&& read);

	NextLine nextLine;
	TextLineReader* file = nullptr;
	SaveText whole;
	SaveText window;
	const SaveText* lines;
	size_t position;
	// The file's number of the window's first line.
	int base;
	size_t maxWindow;
	bool exhausted;
	// The most lines the window has held.
	size_t largest = 0;
	// The bytes of the window the first long section that does not fit is given; 0 once given.
	std::uint64_t firstWindowBytes = 0;
};
