#pragma once
// Links planted under the names a safe writer of a file could give its temporary file, before the
// write, each to a file of its own in another folder: one that holds bytes of its own and one that
// does not exist (a link to nowhere). A write that went through any of them changes or makes that
// file, which untouched() reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlantedLinks {
public:
	// target is the file as the writer puts it in place (its full path); the files the links name
	// go to elsewhere, an existing folder outside target's.
	PlantedLinks(const std::string& target, const std::string& elsewhere);

	// Every link still stands, every file it names holds what it held, and the link to nowhere
	// still leads nowhere.
	::testing::AssertionResult untouched() const;
	// The names planted, for a test that lists the folder afterwards.
	const std::vector<std::string>& names() const { return links; }

private:
	std::vector<std::string> links;
	std::vector<std::string> pointedTo;
};

// The names of a folder's entries, sorted.
std::vector<std::string> folderEntries(const std::string& folder);
