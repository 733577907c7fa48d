#include "shell/Start_form.h"

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Main_graphics.h"

namespace {

const gui::PlaceholderEntry kIntroPlaceholders[] = {
    // name             kind              left top width height cursor hint
    {"backgroundImage", gui::Kind::Image, 0, 0, 150, 225, 1, "", "", {}, "graphics/general/intro.bmp", {}, false, true},
};

} // namespace

TintroForm::TintroForm(bool sound, gui::Form* owner)
    : gui::Form(150, 225, owner), wait(gui::sleepMs), placeholders(kIntroPlaceholders),
      backgroundImage(placeholders["backgroundImage"]), soundOn(sound) {
	color = gui::kWhite;
	gui::setScreenCursor(gui::kNormalCursor);
	backgroundImage.width = backgroundImage.picture.width();
	backgroundImage.height = backgroundImage.picture.height();
	backgroundImage.top = 0;
	setClientSize(backgroundImage.width, backgroundImage.height);
	setPosition(gui::screenWidth() / 2 - width() / 2, gui::screenHeight() / 2 - height() / 2);
	backgroundImage.onClick = [this] { speedUp(); };
	attachVisiblePlaceholders(placeholders);
	Timer1.onTick = [this] { Timer1Timer(); };
}

void TintroForm::FormShow() {
	centreForm(*this);
	Timer1.setEnabled(true);
}

void TintroForm::Timer1Timer() {
	++ticks;
	if (ticks == 2) {
		Timer1.setEnabled(false);
		hide();
		wait(1000);
		setModalResult(gui::kResultOk);
	} else if (ticks == 1) {
		// The drum roll holds the window on screen; without sound a pause of about its length does.
		// The first tick comes before the display has shown the window, and neither the pause nor
		// the question for a sound device (seconds where there is no sound server) lets it paint.
		// Painting and the drum roll let timers run: the timer rests meanwhile, or its next tick
		// would close the window in the middle of the drum roll.
		Timer1.setEnabled(false);
		gui::paintNow(*this);
		if (soundOn)
			playSound("sounds/drum_roll.wav", gui::kSoundWait, true);
		else
			wait(2000);
		Timer1.setEnabled(true);
	}
}

void TintroForm::FormKeyPress(char) {
	speedUp();
}

void TintroForm::FormMouseUp(gui::MouseButton, int, int) {
	speedUp();
}

void TintroForm::speedUp() {
	Timer1.setInterval(5);
}

void runIntroWindow(bool soundOn) {
	TintroForm form(soundOn);
	form.showModal();
}
