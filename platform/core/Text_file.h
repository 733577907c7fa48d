#pragma once
// Text files as the programs read and write them: whole files to and from lists of lines, through
// one path resolver, so that scenario folders made on Windows (backslashes, mixed case) open here.

#include <string>
#include <vector>

// Backslashes become slashes; a name that does not exist as written is looked up without regard
// to case, one folder level at a time. When nothing matches, the slashed name is returned.
std::string resolvePath(const std::string& path);

// The path of a file that a file inside folder names: name is taken relative to base, a folder
// inside folder ("" or ending in "/"), and the text of folder + base + name is returned as it
// stands. A name that is absolute (a leading slash or a drive) or that climbs out of folder with
// ".." raises FileError naming it, so a data file cannot make the programs read elsewhere.
std::string pathInsideFolder(const std::string& folder, const std::string& base, const std::string& name);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// The raw lines of a file: lines end at CR LF, LF or CR; a UTF-8 or UTF-16 byte-order mark makes
// the text Unicode, which is brought to the programs' 8-bit text. Raises FileError when the file
// cannot be opened.
std::vector<std::string> loadTextFile(const std::string& path);

// Writes the lines with CR LF ends to a temporary file in the same folder, flushes it and renames
// it over the target, so a failed write leaves the old file as it was. On failure returns false
// and, when asked, says why.
bool saveTextFileSafely(const std::string& path, const std::vector<std::string>& lines,
                        std::string* whyNot = nullptr);
