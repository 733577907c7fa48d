#pragma once
// Answers for modal windows, so that modal flows run in tests without a user, timers or sleeps.
// Each answer is consumed by the next modal window, message box or file dialog, in order.
//
//	gui::testhook::answerNext(6);                        // the next modal thing returns 6
//	gui::testhook::answerNext([](const gui::testhook::ModalRequest& request) {
//		request.form->sendMouseUp(gui::MouseButton::Left, 120, 110);   // click as the user would
//		return gui::testhook::ModalAnswer{};                   // result set by the click
//	});
//
// A window answer that leaves the result 0 lets the window's own event loop run (its timers
// fire) until a handler sets a result. With no answer queued on a screenless platform, a window
// returns 2, a message box its first button's result and a file dialog no file, so that a test
// never hangs.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gui {
class Form;
}

namespace gui::testhook {

enum class ModalKind { Window, MessageBox, OpenFile, SaveFile };

struct ModalRequest {
	ModalKind kind = ModalKind::Window;
	Form* form = nullptr; // a window
	std::string text;     // a message box's text
	std::string title;    // a message box's or file dialog's title
	int buttons = 0;      // a message box's buttons (MessageButtons as int)
	std::string folder;   // a file dialog's start folder, filter and default name
	std::string filter;
	std::string defaultName;
};

struct ModalAnswer {
	// The window's result or the message box's; for a file dialog 1 when a file was chosen.
	int result = 0;
	std::string fileName;
};

using Responder = std::function<ModalAnswer(const ModalRequest&)>;

void answerNext(Responder responder);
void answerNext(int result);
// A file dialog's choice; an empty name cancels.
void answerNextFile(const std::string& path);
size_t pendingAnswers();
void clearAnswers();

// Every message box shown, in order, with the result it gave.
struct ShownMessage {
	std::string text;
	std::string title;
	int result = 0;
};
const std::vector<ShownMessage>& shownMessages();
void clearShownMessages();

// For a test that runs the whole program: a standing answer for every modal window, message box
// and file dialog that finds no queued answer. A window it leaves at 0 runs its own loop as it
// would for a player, with no time limit (such a test keeps limits of its own). Empty: none.
void answerEvery(Responder responder);

// The modal windows whose loops are running now, the innermost (the one in front) last.
const std::vector<Form*>& modalWindows();

// Called once when the program's Application has been made, before its first window: where a
// test built into the program starts its driver.
void whenApplicationStarts(std::function<void()> start);

// Every window on the screen at this moment, modal or not (notices shown while work goes on).
std::vector<Form*> shownWindows();

// The size screenWidth and screenHeight report from here on, so that a test can show a window on a
// screen smaller than the window; 0 by 0 gives the real screen's size back.
void setScreenSize(int width, int height);

// Every cursor index set over the program since the log was last cleared, in order (a repeat of
// the index already shown is not set again, so not logged).
const std::vector<int>& cursorLog();
void clearCursorLog();

} // namespace gui::testhook
