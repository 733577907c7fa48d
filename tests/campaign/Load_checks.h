#pragma once
// Checks shared by the round-trip tests of the campaign entities: a saved block cut short at any
// line fails with the read error and never reads past the end, and a damaged one names its line.

#include "campaign/Entity_lines.h"
#include "foundation/Line_list.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// One edit of a saved block: the lines it sets, counted from the block's first line, and the line of
// them its load refuses, or -1 where the edited block loads whole.
struct LineEdits {
	const char* what;
	std::vector<std::pair<int, const char*>> lines;
	int refusedAt;
};

// Each edit made to the saved lines, whose block starts at line first: load(lines, 0) reads every
// line where the edit is one the game could leave, and throws FileError naming the refused line
// where not.
inline void expectEditedLoads(const LineList& saved, int first, std::span<const LineEdits> edits,
                              const std::function<int(const LineList&, int)>& load) {
	for (const LineEdits& edit : edits) {
		LineList lines = saved;
		for (const auto& [line, text] : edit.lines)
			lines.at(static_cast<size_t>(first + line)) = text;
		if (edit.refusedAt < 0)
			EXPECT_EQ(load(lines, 0), static_cast<int>(lines.size())) << edit.what;
		else
			expectLoadFailsAt(lines, first + edit.refusedAt, load, edit.what);
	}
}

// The entity's table of saved figures holds the expected ranges, in its order, and its load keeps to
// them: each figure of the sample saved at either bound loads, and one past a bound is
// refused naming the line the figure stands on.
template <class Entity>
void expectSavedFigureRanges(const Entity& sample, const std::vector<FigureRange>& expected,
                             const std::function<int(const LineList&, int)>& load) {
	const auto figures = Entity::savedFigures();
	ASSERT_EQ(figures.size(), expected.size());
	for (size_t n = 0; n < figures.size(); ++n) {
		const FigureRange& range = figures[n].range;
		SCOPED_TRACE(range.what);
		EXPECT_EQ(range.lowest, expected[n].lowest);
		EXPECT_EQ(range.highest, expected[n].highest);
		const auto savedWith = [&](int value) {
			auto entity = std::make_unique<Entity>(sample);
			(*entity).*figures[n].field = value;
			LineList lines;
			entity->save(lines);
			return lines;
		};
		for (const auto& [bound, past] : {std::pair{range.lowest, static_cast<long long>(range.lowest) - 1},
		                                  std::pair{range.highest, static_cast<long long>(range.highest) + 1}}) {
			const LineList atBound = savedWith(bound);
			EXPECT_EQ(load(atBound, 0), static_cast<int>(atBound.size())) << bound;
			if (past < INT_MIN || past > INT_MAX) continue;
			const LineList beyond = savedWith(static_cast<int>(past));
			ASSERT_EQ(beyond.size(), atBound.size());
			int line = -1;
			for (size_t at = 0; at < beyond.size(); ++at)
				if (beyond[at] != atBound[at]) line = static_cast<int>(at);
			ASSERT_NE(line, -1);
			expectLoadFailsAt(beyond, line, load, std::string(range.what) + " " + std::to_string(past));
		}
	}
}

// One line of a saved block and the range its load holds the line to.
struct LineRange {
	const char* what;
	int line;
	long long lowest;
	long long highest;
};

// For each line of the saved lines: the block loads whole with the line at either end of its range,
// and a step past either end (where an int has one) is refused naming the line.
inline void expectLineRanges(const LineList& saved, std::span<const LineRange> ranges,
                             const std::function<int(const LineList&, int)>& load) {
	for (const LineRange& range : ranges) {
		SCOPED_TRACE(range.what);
		for (const long long end : {range.lowest, range.highest}) {
			LineList edited = saved;
			edited.at(static_cast<size_t>(range.line)) = std::to_string(end);
			try {
				EXPECT_EQ(load(edited, 0), static_cast<int>(saved.size())) << end;
			} catch (const FileError& e) {
				ADD_FAILURE() << end << " at line " << range.line << " is refused: " << e.what();
			}
		}
		for (const long long past : {range.lowest - 1, range.highest + 1})
			if (past >= INT_MIN && past <= INT_MAX)
				expectEditFailsAtItsLine(saved, range.line, std::to_string(past), load);
	}
}
