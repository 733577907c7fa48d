#include "platform/Application.h"
#include "platform/Screen.h"
#include "shell/Start_form.h"
#include "tests/shell/Shell_fixture.h"

#include <chrono>

using namespace gui;

namespace {

class IntroWindow : public ShellTest {};

} // namespace

// The splash stays for the drum roll, or for two seconds without sound, then hides, waits a second
// and closes.
TEST_F(IntroWindow, StaysForTheDrumRollOrTwoSecondsThenCloses) {
	struct Case {
		bool soundOn;
		std::vector<std::string> afterFirstTick;
		std::vector<std::string> afterSecondTick;
	} const cases[] = {
	    {true, {"sound sounds/drum_roll.wav 0"}, {"sound sounds/drum_roll.wav 0", "wait 1000"}},
	    {false, {"wait 2000"}, {"wait 2000", "wait 1000"}},
	};
	for (const Case& c : cases) {
		events.clear();
		TintroForm form(c.soundOn);
		form.wait = [this](int ms) { events.push_back("wait " + std::to_string(ms)); };
		EXPECT_EQ(form.width(), 150);
		EXPECT_EQ(form.height(), 225);
		form.show();
		EXPECT_TRUE(form.timer().enabled());
		form.Timer1Timer();
		EXPECT_EQ(events, c.afterFirstTick) << c.soundOn;
		EXPECT_TRUE(form.isVisible());
		EXPECT_EQ(form.modalResult(), 0);
		form.Timer1Timer();
		EXPECT_EQ(events, c.afterSecondTick) << c.soundOn;
		EXPECT_FALSE(form.timer().enabled());
		EXPECT_FALSE(form.isVisible());
		EXPECT_EQ(form.modalResult(), kResultOk);
	}
}

// The drum roll lets timers and painting go on while it holds the window, as the pause may: the
// window's own timer, long due by then, must not close it in the middle.
TEST_F(IntroWindow, ItsTimerDoesNotCloseItWhileTheDrumRollOrThePauseHoldsIt) {
	const auto letTheEventLoopRun = [] {
		const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
		while (std::chrono::steady_clock::now() < until) {
			processPendingEvents();
			sleepMs(5);
		}
	};
	for (const bool soundOn : {true, false}) {
		events.clear();
		TintroForm form(soundOn);
		form.wait = [&](int ms) {
			events.push_back("wait " + std::to_string(ms));
			letTheEventLoopRun();
		};
		setSoundOutput([&](const std::string& file, int flags) {
			events.push_back("sound " + file + " " + std::to_string(flags));
			letTheEventLoopRun();
		});
		form.show();
		form.Timer1Timer();
		EXPECT_EQ(events, std::vector<std::string>{soundOn ? "sound sounds/drum_roll.wav 0" : "wait 2000"});
		EXPECT_TRUE(form.isVisible()) << soundOn;
		EXPECT_EQ(form.modalResult(), 0) << soundOn;
		EXPECT_TRUE(form.timer().enabled()) << soundOn;
		form.hide();
	}
}

// A key or a click only hurries the timer; the drum roll is not cut short.
TEST_F(IntroWindow, AKeyOrClickOnlyHurriesTheTimer) {
	const std::function<void(Form&)> hurries[] = {
	    [](Form& form) { form.sendKey('x'); },
	    [](Form& form) {
		    form.sendMouseDown(MouseButton::Left, 75, 100);
		    form.sendMouseUp(MouseButton::Left, 75, 100);
	    },
	};
	for (const auto& hurry : hurries) {
		events.clear();
		TintroForm form(true);
		form.wait = [this](int ms) { events.push_back("wait " + std::to_string(ms)); };
		form.show();
		EXPECT_EQ(form.timer().interval(), 10);
		hurry(form);
		EXPECT_EQ(form.timer().interval(), 5);
		form.Timer1Timer();
		EXPECT_EQ(events, std::vector<std::string>{"sound sounds/drum_roll.wav 0"});
		form.hide();
	}
}

TEST_F(IntroWindow, ShowsItsPictureWhole) {
	TintroForm form(false);
	form.show();
	const Bitmap screen = form.snapshot();
	const Bitmap picture = Bitmap::fromFile("graphics/general/intro.bmp");
	for (Point p : {Point{0, 0}, Point{75, 80}, Point{149, 224}, Point{20, 200}})
		EXPECT_EQ(screen.pixel(p.x, p.y), picture.pixel(p.x, p.y)) << p.x << "," << p.y;
	form.hide();
}
