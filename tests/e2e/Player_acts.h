// What the players built into the game program share: clicks as the mouse makes them, and acts
// made from timers of their own on the window in front once it has had a moment to show itself.
#pragma once

#include "platform/Form.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "shell/Election_form.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace e2e {

using Clock = std::chrono::steady_clock;

inline void clickAt(gui::Form& window, int x, int y, gui::MouseButton mouse = gui::MouseButton::Left) {
	window.sendMouseMove(x, y);
	window.sendMouseDown(mouse, x, y);
	window.sendMouseUp(mouse, x, y);
}

inline void click(gui::Form& window, const gui::Placeholder& button,
                  gui::MouseButton mouse = gui::MouseButton::Left) {
	clickAt(window, button.left + button.width / 2, button.top + button.height / 2, mouse);
}

// Election night as the players watch it: at the highest speed, without a stop after each region, a
// paused count resumed. The control to click next, or null while the count runs on.
inline gui::Placeholder* electionNightControl(TelectionForm& night) {
	if (night.speed() != TelectionForm::kSpeedHigh) return &night.highSpeedImage;
	if (night.stopsAfterEachRegion()) return &night.pauseImage;
	if (night.isFinished()) return &night.continueImage;
	if (night.isPaused()) return &night.spacebarLabel;
	return nullptr;
}

inline gui::Form* frontWindow() {
	const std::vector<gui::Form*>& windows = gui::testhook::modalWindows();
	return windows.empty() ? nullptr : windows.back();
}

class PlayerActs {
protected:
	// Runs an act of the player after this tick: an act that opens a modal window waits inside it,
	// and the player's own timer must go on meanwhile.
	// An act on a window is made only while that window is still the one in front: a window can
	// close, and another open, between a tick and the act it chose.
	void act(std::function<void()> what) {
		++pendingActs;
		auto once = std::make_unique<gui::Timer>(0);
		gui::Timer* timer = once.get();
		gui::Form* onWindow = frontWindow();
		timer->onTick = [this, timer, what, onWindow] {
			timer->setEnabled(false);
			--pendingActs;
			quietSince = Clock::now();
			if (frontWindow() != onWindow) return;
			++runningActs;
			what();
			--runningActs;
			quietSince = Clock::now();
		};
		timer->setEnabled(true);
		acts.push_back(std::move(once));
	}

	// True once no act is waiting and the window in front (or none) has stayed so for a moment.
	bool settled() {
		if (pendingActs > 0) return false;
		gui::Form* front = frontWindow();
		if (front != lastFront) {
			lastFront = front;
			quietSince = Clock::now();
			return false;
		}
		if (Clock::now() - quietSince < std::chrono::milliseconds(150)) return false;
		quietSince = Clock::now();
		return true;
	}

	// No act is under way, not even one waiting inside a modal window it opened.
	bool idle() const { return runningActs == 0; }

private:
	Clock::time_point quietSince = Clock::now();
	gui::Form* lastFront = nullptr;
	int pendingActs = 0;
	int runningActs = 0;
	std::deque<std::unique_ptr<gui::Timer>> acts;
};

} // namespace e2e
