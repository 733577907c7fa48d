/*
 * Passes each error report to one program-wide handler, which setErrorBoxHandler swaps and
 * ErrorBoxCapture borrows for its lifetime.
 */
#include "platform/core/Error_box.h"

#include <cstdio>

namespace {
void writeToStandardError(const std::string& text, const std::string& title) {
	std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

// Made on first use, so a report during static initialisation already finds a handler.
ErrorBoxHandler& currentHandler() {
	static ErrorBoxHandler handler = writeToStandardError;
	return handler;
}
} // namespace

void showErrorBox(const std::string& text, const std::string& title) {
	currentHandler()(text, title);
}

ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler) {
	ErrorBoxHandler previous = currentHandler();
	currentHandler() = handler ? std::move(handler) : ErrorBoxHandler(writeToStandardError);
	return previous;
}

ErrorBoxCapture::ErrorBoxCapture() {
	previous = setErrorBoxHandler([this](const std::string& text, const std::string& title) {
		captured.push_back({text, title});
	});
}

// Nested captures must end in reverse order, as each handler points into its own capture.
ErrorBoxCapture::~ErrorBoxCapture() {
	setErrorBoxHandler(previous);
}
