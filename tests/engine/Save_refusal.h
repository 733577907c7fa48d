#pragma once
// The line a save is refused at, or -1 when the whole save loads.

#include "engine/Game.h"
#include "foundation/Save_lines.h"
#include "platform/core/File_error.h"

inline int lineOfFailure(const LineList& lines) {
	SaveLineReader reader(lines, 0);
	Game game;
	try {
		game.load(reader);
	} catch (const FileError& e) {
		return e.line();
	}
	return -1;
}
