#include "platform/Application.h"
#include "shell/Start_form.h"
#include "tests/shell/Shell_fixture.h"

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
