#include "platform/Screen.h"

#include "platform/detail/Cursor_file.h"
#include "platform/detail/Qt_bridge.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <map>
#include <thread>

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

} // namespace

int screenWidth() {
	detail::ensureApplication();
	QScreen* screen = QGuiApplication::primaryScreen();
	return screen ? screen->geometry().width() : 800;
}

int screenHeight() {
	detail::ensureApplication();
	QScreen* screen = QGuiApplication::primaryScreen();
	return screen ? screen->geometry().height() : 600;
}

void loadCursor(int index, const std::string& path) {
	detail::ensureApplication();
	cursorTable()[index] = detail::readCursorFile(path);
	if (currentCursor() == index) {
		currentCursor() = 0;
		setScreenCursor(index);
	}
}

void setScreenCursor(int index) {
	if (index == currentCursor()) return;
	detail::ensureApplication();
	currentCursor() = index;
	auto found = cursorTable().find(index);
	QCursor cursor = found == cursorTable().end() ? QCursor(Qt::ArrowCursor) : found->second.cursor();
	if (QGuiApplication::overrideCursor())
		QGuiApplication::changeOverrideCursor(cursor);
	else
		QGuiApplication::setOverrideCursor(cursor);
	detail::animateCursor(found == cursorTable().end() ? nullptr : &found->second);
}

int screenCursor() {
	return currentCursor();
}

void sleepMs(int ms) {
	if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void processPendingEvents() {
	detail::ensureApplication();
	QCoreApplication::processEvents();
}

} // namespace gui
