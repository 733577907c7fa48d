#pragma once
// Checks shared by the round-trip tests of the campaign entities: a saved block cut short at any
// line fails with the read error and never reads past the end, and a damaged one names its line.

#include "foundation/Line_list.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// load(lines, index) must throw FileError naming the line when that one line of the saved lines
// holds the value instead.
inline void expectEditFailsAtItsLine(const LineList& saved, int line, const std::string& value,
                                     const std::function<int(const LineList&, int)>& load) {
	LineList edited = saved;
	edited.at(static_cast<size_t>(line)) = value;
	try {
		load(edited, 0);
		ADD_FAILURE() << "line " << line << " holding " << value << " loaded";
	} catch (const FileError& e) {
		EXPECT_EQ(e.line(), line) << value;
	}
}

// load(lines, index) must throw FileError for every prefix of the saved lines that misses a line.
inline void expectEveryTruncationFails(const LineList& saved,
                                       const std::function<int(const LineList&, int)>& load) {
	for (size_t keep = 0; keep < saved.size(); ++keep) {
		LineList cut(saved.begin(), saved.begin() + static_cast<long>(keep));
		try {
			load(cut, 0);
			ADD_FAILURE() << "a block cut to " << keep << " of " << saved.size() << " lines loaded";
		} catch (const FileError& e) {
			EXPECT_GE(e.line(), 0) << "the error names no line (cut to " << keep << ")";
			EXPECT_LE(e.line(), static_cast<int>(keep)) << "cut to " << keep;
		}
	}
}

// load(lines, 0) must throw FileError naming the given line; what names the case in a failure.
inline void expectLoadFailsAt(const LineList& lines, int line, const std::function<int(const LineList&, int)>& load,
                              const std::string& what) {
	try {
		load(lines, 0);
		ADD_FAILURE() << what << ": loaded";
	} catch (const FileError& e) {
		EXPECT_EQ(e.line(), line) << what << ": " << e.what();
	}
}
