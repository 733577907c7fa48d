#pragma once
// A repeating timer on the program's one thread. Ticks keep coming while a modal window is open;
// each tick runs inside the guard.

#include <functional>
#include <memory>

namespace gui {

class Timer {
public:
	// Disabled until enabled; the old class library's default interval is 1000 ms.
	explicit Timer(int intervalMs = 1000, std::function<void()> onTick = {});
	~Timer();
	Timer(const Timer&) = delete;
	Timer& operator=(const Timer&) = delete;

	std::function<void()> onTick;

	int interval() const { return intervalMs; }
	// Changing the interval of a running timer restarts its count; setting the same one changes
	// nothing.
	void setInterval(int ms);
	bool enabled() const { return isEnabled; }
	// Enabling an enabled timer (or disabling a disabled one) changes nothing: its count goes on.
	void setEnabled(bool on);

	struct Impl;

private:
	std::unique_ptr<Impl> d;
	int intervalMs;
	bool isEnabled = false;
};

} // namespace gui
