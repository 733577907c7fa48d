#pragma once
// Our reader of Windows cursor files: .cur (one or more pictures with a hot spot) and animated .ani
// (a RIFF file of .cur frames with a display rate and an optional order of steps).

#include <QCursor>
#include <QImage>

#include <string>
#include <vector>

namespace gui::detail {

struct CursorFrame {
	QImage picture; // ARGB, transparent where the cursor shows the screen
	int hotX = 0;
	int hotY = 0;
};

struct LoadedCursor {
	std::vector<CursorFrame> frames;
	// One entry per animation step: which frame, and for how long. A still cursor has one step.
	std::vector<int> stepFrames;
	std::vector<int> stepMs;

	QCursor cursor(size_t step = 0) const;
};

// Raises FileError naming the file when it is missing or not a cursor we can read.
LoadedCursor readCursorFile(const std::string& path);
// Reads a cursor from bytes already in memory; `name` is used in errors.
LoadedCursor readCursorBytes(const std::string& bytes, const std::string& name);

// Steps the shown cursor through its animation (null or a one-step cursor stops it).
void animateCursor(const LoadedCursor* cursor);

} // namespace gui::detail
