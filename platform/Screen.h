#pragma once
// The screen as the windows see it: its size, the program-wide mouse cursor, waiting, and letting
// pending painting happen before long work.

#include <string>

namespace gui {

int screenWidth();
int screenHeight();

// The screen cursor table: index 1 the normal arrow, 2 the clickable arrow, 4 the travel pointer.
// loadCursor reads a .cur or animated .ani file into an index (FileError when it cannot);
// setScreenCursor shows that index over every window of the program (an index never loaded shows
// the standard arrow; kWaitCursor the platform's own wait cursor). screenCursor() is the index
// last set.
constexpr int kWaitCursor = -11;
void loadCursor(int index, const std::string& path);
void setScreenCursor(int index);
int screenCursor();

// Shows the wait cursor over the program while it lives, then the cursor shown before.
class WaitCursor {
public:
	WaitCursor();
	~WaitCursor();
	WaitCursor(const WaitCursor&) = delete;
	WaitCursor& operator=(const WaitCursor&) = delete;

private:
	int previous;
};

// Waits without handling input or painting, as the old Sleep did.
void sleepMs(int ms);

// Lets every pending paint and event run now (a notice shown before long work appears at once).
void processPendingEvents();

} // namespace gui
