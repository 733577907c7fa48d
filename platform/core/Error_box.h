#pragma once
// How the model reports a fault in scenario data or an index: one call with a text and a title,
// then the caller goes on with its fallback. Standard error by default; the windows install a
// real message box, and tests install a capture and assert on what was reported.

#include <functional>
#include <string>
#include <vector>

using ErrorBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

void showErrorBox(const std::string& text, const std::string& title);

// Replaces the handler and returns the previous one; an empty handler restores standard error.
ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler);

// Captures every error box while it lives, then puts the previous handler back.
class ErrorBoxCapture {
public:
	struct Box {
		std::string text;
		std::string title;
	};
	ErrorBoxCapture();
	~ErrorBoxCapture();
	ErrorBoxCapture(const ErrorBoxCapture&) = delete;
	ErrorBoxCapture& operator=(const ErrorBoxCapture&) = delete;

	const std::vector<Box>& boxes() const { return captured; }
	size_t count() const { return captured.size(); }
	void clear() { captured.clear(); }

private:
	std::vector<Box> captured;
	ErrorBoxHandler previous;
};
