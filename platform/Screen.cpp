/*
 * Answers for the screen's size and keeps the program-wide cursor: a table of loaded cursors, the
 * index now shown and a log of changes. Cursor changes go through setScreenCursor, also those of
 * loadCursor and WaitCursor, so that index, log and Qt's override cursor move together. The state
 * starts at index 0 with no override cursor set.
 */
#include "platform/Screen.h"

#include "platform/Test_hook.h"

#include "platform/detail/Cursor_file.h"
#include "platform/detail/Qt_bridge.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace gui {

namespace {

std::map<int, detail::LoadedCursor>& cursorTable() {
	static std::map<int, detail::LoadedCursor> table;
	return table;
}

int& currentCursor() {
	static int index = 0;
	return index;
}

// Set only by tests.
QSize& screenSizeForTests() {
	static QSize size;
	return size;
}

std::vector<int>& cursorsSet() {
	static std::vector<int> log;
	return log;
}

} // namespace

namespace testhook {

void setScreenSize(int width, int height) {
	screenSizeForTests() = QSize(width, height);
}

const std::vector<int>& cursorLog() {
	return cursorsSet();
}

void clearCursorLog() {
	cursorsSet().clear();
}

} // namespace testhook

int screenWidth() {
	// Width and height are tested separately; a size of 0 by 0 brings back the real screen's.
	if (screenSizeForTests().width() > 0) return screenSizeForTests().width();
	detail::ensureApplication();
	QScreen* screen = QGuiApplication::primaryScreen();
	return screen ? screen->geometry().width() : 800;
}

int screenHeight() {
	if (screenSizeForTests().height() > 0) return screenSizeForTests().height();
	detail::ensureApplication();
	QScreen* screen = QGuiApplication::primaryScreen();
	return screen ? screen->geometry().height() : 600;
}

void loadCursor(int index, const std::string& path) {
	detail::ensureApplication();
	// The file is read before the table is touched, so a failed read leaves the index's earlier
	// cursor in place.
	cursorTable()[index] = detail::readCursorFile(path);
	if (currentCursor() == index) {
		// Setting the index that is already shown would return early. With 2 shown and reloaded,
		// the 0 makes setScreenCursor(2) see a change and show the new picture.
		currentCursor() = 0;
		setScreenCursor(index);
	}
}

void setScreenCursor(int index) {
	if (index == currentCursor()) return;
	detail::ensureApplication();
	currentCursor() = index;
	// A long game sets the cursor at every hover change; the log keeps the latest only.
	std::vector<int>& log = cursorsSet();
	// At 1024 entries the oldest 512 go, so the log holds 513 after the next push.
	if (log.size() >= 1024) log.erase(log.begin(), log.begin() + 512);
	log.push_back(index);
	if (index == kWaitCursor) {
		detail::animateCursor(nullptr);
		if (QGuiApplication::overrideCursor())
			QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
		else
			QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
		return;
	}
	auto found = cursorTable().find(index);
	QCursor cursor = found == cursorTable().end() ? QCursor(Qt::ArrowCursor) : found->second.cursor();
	// Replacing the override cursor instead of pushing another keeps Qt's stack from growing with
	// every change.
	if (QGuiApplication::overrideCursor())
		QGuiApplication::changeOverrideCursor(cursor);
	else
		QGuiApplication::setOverrideCursor(cursor);
	detail::animateCursor(found == cursorTable().end() ? nullptr : &found->second);
}

int screenCursor() {
	return currentCursor();
}

// When two of these nest, the inner one saves kWaitCursor, so its end changes nothing and the wait
// cursor stays until the outer one ends.
WaitCursor::WaitCursor() : previous(currentCursor()) {
	setScreenCursor(kWaitCursor);
}

WaitCursor::~WaitCursor() {
	setScreenCursor(previous);
}

void sleepMs(int ms) {
	if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void processPendingEvents() {
	detail::ensureApplication();
	// User input is handled here too, so event handlers can run before this returns.
	QCoreApplication::processEvents();
}

} // namespace gui
