#pragma once
// What a player's folder or a scenario may put in a file's place that is not a file: a pipe, which a
// reader that opened it the plain way would wait on for ever, and a folder. Every reader must take
// either as a file it cannot read.

#include <functional>
#include <string>
#include <vector>

struct NonFile {
	// "a pipe", for a test's messages.
	const char* kind;
	// "pipe", for a name.
	const char* name;
	// What the readers say stands in the file's place.
	const char* why;
};

const std::vector<NonFile>& nonFiles();

// Puts a non-file at path: its folders made, whatever stood there removed.
void placeNonFile(const NonFile& nonFile, const std::string& path);

// Runs read, which must raise FileError as for a file it cannot read: naming file, the non-file
// placed there, and saying what stands in its place. reader names the reader in a failure.
void expectRefused(const NonFile& nonFile, const std::string& file, const std::string& reader,
                   const std::function<void()>& read);
