#pragma once
// A screen of the given size as the windows see it, while it lives; then the real screen again.
// A window larger than the screen shows where it is centred with clamping and where without.

#include "platform/Test_hook.h"

class SmallScreen {
public:
	SmallScreen(int width, int height) { gui::testhook::setScreenSize(width, height); }
	~SmallScreen() { gui::testhook::setScreenSize(0, 0); }
	SmallScreen(const SmallScreen&) = delete;
	SmallScreen& operator=(const SmallScreen&) = delete;
};
