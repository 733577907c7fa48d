#pragma once
// The one error the programs raise for a file or data they cannot use: a missing file, a line
// that is not a number, a read past the end of a list. It names the file and the line where known,
// so that whoever catches it (the new-game builder, the window guard) can say what went wrong.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

class FileError : public std::runtime_error {
public:
	// line is an index into the line list (0 = first), -1 when unknown.
	explicit FileError(const std::string& what, std::string file = "", int line = -1);

	const std::string& file() const { return fileName; }
	int line() const { return lineIndex; }
	const std::string& reason() const { return plainReason; }

	// The same error with the file named, when the thrower did not know it.
	FileError withFile(const std::string& file) const;

private:
	std::string fileName;
	int lineIndex;
	std::string plainReason;
};

// The most bytes of a file's line that a message quotes: enough to know the line again, while a line
// of megabytes still makes a message of one line.
constexpr size_t kQuotedLineLength = 64;
// A line of a file as a message quotes it: its first kQuotedLineLength bytes, "..." after them when
// the line goes on, with its control bytes shown as withControlBytesShown shows them, so that a line
// of any length or content makes a short message that a NUL byte cannot end early.
std::string quotedLine(std::string_view line);
// The text whole, each control byte shown as \0, \t, \r, \n or \xNN: a file's name, which a message
// gives in full.
std::string withControlBytesShown(std::string_view text);
