#pragma once
// The one error the programs raise for a file or data they cannot use: a missing file, a line
// that is not a number, a read past the end of a list. It names the file and the line where known,
// so that whoever catches it (the new-game builder, the window guard) can say what went wrong.

#include <stdexcept>
#include <string>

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
