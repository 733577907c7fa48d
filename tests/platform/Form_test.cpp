#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

using namespace gui;

namespace {

const PlaceholderEntry kTestPlaceholders[] = {
    // name         kind          left top  width height cursor hint
    {"okButton", Kind::Button, 40, 30, 85, 23, 2, "Accept."},
    {"hiddenButton", Kind::Button, 40, 30, 85, 23, 2, "Never.", "", {}, "", {}, true},
    {"infoImage", Kind::Image, 10, 10, 20, 20, 1, "Information."},
    {"titleLabel", Kind::Label, 5, 2, 0, 0, 1, "", "Title", {"Arial", 12, kYellow}},
    {"frameShape", Kind::Shape, 0, 60, 50, 20, 1, "", "", {}, "", {ShapeKind::Rectangle, {kRed}, {kBlue}}},
    {"cancelImage", Kind::Image, 100, 60, 30, 20, 2, "", "", {}, "", {}, false, true},
};

// A small window that records what its handlers saw.
class TestForm : public Form {
public:
	TestForm() : Form(200, 100) {
		okButton.onClick = [this] { setModalResult(kResultOk); };
		placeholders["cancelImage"].onClick = [this] { setModalResult(kResultCancel); };
		attachVisiblePlaceholders(placeholders);
	}

	Placeholders placeholders{kTestPlaceholders};
	Placeholder& okButton = placeholders["okButton"];
	std::vector<std::string> events;
	bool allowClose = true;
	bool throwOnKey = false;

protected:
	void FormShow() override { events.push_back("show"); }
	void FormPaint() override {
		canvas().brush = Brush{kNavy};
		canvas().fillRect({0, 0, width(), height()});
	}
	void FormMouseDown(MouseButton button, int x, int y) override {
		events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
	}
	void FormMouseUp(MouseButton button, int x, int y) override {
		events.push_back(std::string(button == MouseButton::Right ? "right" : "left") + " up");
		if (okButton.isShown() && okButton.contains(x, y) && okButton.onClick) okButton.onClick();
	}
	void FormKeyPress(char key) override {
		if (throwOnKey) throw FileError("Cannot open the file", "graphics/missing.bmp");
		events.push_back(std::string("key ") + key);
		if (key == ' ') setModalResult(kResultYes);
	}
	void FormCloseQuery(bool& canClose) override { canClose = allowClose; }
};

class Forms : public ::testing::Test {
protected:
	void TearDown() override {
		EXPECT_EQ(testhook::pendingAnswers(), 0u);
		testhook::clearAnswers();
		testhook::clearShownMessages();
	}
};

} // namespace

TEST_F(Forms, PlaceholdersComeFromTheTableByName) {
	TestForm form;
	EXPECT_EQ(form.placeholders.size(), 6u);
	EXPECT_EQ(&form.okButton, &form.placeholders["okButton"]);
	EXPECT_EQ(form.okButton.hint, "Accept.");
	EXPECT_EQ(form.okButton.cursor, 2);
	EXPECT_TRUE(form.placeholders["hiddenButton"].showHint);
	EXPECT_FALSE(form.okButton.showHint);
	EXPECT_THROW(form.placeholders["noSuchButton"], std::logic_error);

	// A label without a width sizes itself to its caption, also when the caption changes.
	Placeholder& title = form.placeholders["titleLabel"];
	EXPECT_TRUE(title.autoSize());
	EXPECT_EQ(title.width, textWidth(title.font, "Title"));
	title.setCaption("A much longer title");
	EXPECT_EQ(title.width, textWidth(title.font, "A much longer title"));
	EXPECT_EQ(title.height, textHeight(title.font, "A"));
}

TEST_F(Forms, HitTestingIsStrictOnAllFourSides) {
	TestForm form;
	const Placeholder& ok = form.okButton; // 40, 30, 85 x 23
	struct Case {
		int x, y;
		bool inside;
	};
	for (Case c : {Case{41, 31, true}, Case{124, 52, true}, Case{40, 40, false}, Case{125, 40, false},
	               Case{80, 30, false}, Case{80, 53, false}, Case{39, 40, false}}) {
		EXPECT_EQ(ok.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
	}
}

TEST_F(Forms, ModalResultsThroughTheTestHook) {
	TestForm form;
	testhook::answerNext(7);
	EXPECT_EQ(form.showModal(), 7);
	EXPECT_FALSE(form.isVisible());
	EXPECT_EQ(form.events, (std::vector<std::string>{"show"}));

	// Clicking as the user would: the handler's result closes the window.
	testhook::answerNext([](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.kind, testhook::ModalKind::Window);
		EXPECT_TRUE(request.form->isVisible());
		request.form->sendMouseDown(MouseButton::Left, 50, 40);
		request.form->sendMouseUp(MouseButton::Left, 50, 40);
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(form.showModal(), kResultOk);

	// Space answers through the key handler; Escape closes nothing by itself.
	form.events.clear();
	testhook::answerNext([](const testhook::ModalRequest& request) {
		request.form->sendKey(27);
		EXPECT_EQ(request.form->modalResult(), 0);
		request.form->sendKey(' ');
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(form.showModal(), kResultYes);
	EXPECT_EQ(form.events, (std::vector<std::string>{"show", std::string("key \x1b"), "key  "}));
}

TEST_F(Forms, TheCloseQueryCanRefuseAResult) {
	TestForm form;
	form.allowClose = false;
	testhook::answerNext([&form](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.form, &form);
		// Refused: the window stays; a timer then lets it close with the next result.
		static Timer later(5);
		later.onTick = [&form] {
			later.setEnabled(false);
			form.allowClose = true;
			form.setModalResult(kResultNo);
		};
		later.setEnabled(true);
		return testhook::ModalAnswer{kResultYes, ""};
	});
	EXPECT_EQ(form.showModal(), kResultNo);
}

TEST_F(Forms, TimersKeepFiringInsideAModalLoop) {
	TestForm form;
	int ticks = 0;
	Timer timer(1, [&] {
		if (++ticks == 3) form.setModalResult(kResultOk);
	});
	timer.setEnabled(true);
	// An answer that sets no result lets the window's own loop run until a handler closes it.
	testhook::answerNext([](const testhook::ModalRequest&) { return testhook::ModalAnswer{}; });
	EXPECT_EQ(form.showModal(), kResultOk);
	// A loaded machine can deliver one more tick before the loop sees the result.
	EXPECT_GE(ticks, 3);
	EXPECT_TRUE(timer.enabled());
}

// The election night's pattern, through the real event loop: a fast timer enables a slower one
// again and sets its interval again on every tick. Neither may restart the slower one's count.
TEST_F(Forms, EnablingARunningTimerAgainLeavesItsCountGoingOn) {
	TestForm form;
	int slowTicks = 0;
	Timer slow(40, [&] {
		if (++slowTicks == 3) form.setModalResult(kResultOk);
	});
	Timer fast(10, [&] {
		slow.setInterval(40);
		slow.setEnabled(true);
	});
	slow.setEnabled(true);
	fast.setEnabled(true);
	testhook::answerNext([](const testhook::ModalRequest&) { return testhook::ModalAnswer{}; });
	// A slow timer that restarted on every fast tick would never tick: the safety answer would end
	// the window with Cancel after 20 s.
	EXPECT_EQ(form.showModal(), kResultOk);
	EXPECT_GE(slowTicks, 3);
}

TEST_F(Forms, HandlersRunInsideTheGuard) {
	TestForm form;
	form.throwOnKey = true;
	testhook::answerNext([](const testhook::ModalRequest& request) {
		request.form->sendKey('x'); // throws inside the handler
		return testhook::ModalAnswer{kResultCancel, ""};
	});
	EXPECT_EQ(form.showModal(), kResultCancel);
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_NE(testhook::shownMessages()[0].text.find("graphics/missing.bmp"), std::string::npos);
	EXPECT_NE(testhook::shownMessages()[0].text.find("Cannot open the file"), std::string::npos);
}

TEST_F(Forms, VisiblePlaceholdersAreDrawnAndTakeTheirOwnClicks) {
	TestForm form;
	form.placeholders["frameShape"].visible = true;
	form.show();
	const Bitmap& screen = form.surface();
	EXPECT_EQ(screen.pixel(0, 60), kBlue);   // the shape's pen
	EXPECT_EQ(screen.pixel(10, 70), kRed);   // its brush
	EXPECT_EQ(screen.pixel(150, 10), kNavy); // the form's own paint
	form.placeholders["frameShape"].visible = false;
	form.repaint();
	EXPECT_EQ(screen.pixel(10, 70), kNavy);

	// The visible image's click is its own: the form's handlers do not see it.
	testhook::answerNext([](const testhook::ModalRequest& request) {
		request.form->sendMouseDown(MouseButton::Left, 110, 70);
		request.form->sendMouseUp(MouseButton::Left, 110, 70);
		return testhook::ModalAnswer{};
	});
	form.events.clear();
	EXPECT_EQ(form.showModal(), kResultCancel);
	EXPECT_EQ(form.events, (std::vector<std::string>{"show"}));
}

TEST_F(Forms, MouseHandlersGetButtonAndPosition) {
	TestForm form;
	form.show();
	form.sendMouseDown(MouseButton::Left, 12, 34);
	form.sendMouseUp(MouseButton::Right, 150, 90);
	EXPECT_EQ(form.events, (std::vector<std::string>{"show", "down 12,34", "right up"}));
	form.hide();
}

// A window with one control it draws itself (a button over its picture, 40..125 by 30..53): the
// control's clicks are its own, and the window hears of the mouse leaving.
class OverlayForm : public Form {
public:
	OverlayForm() : Form(200, 100) {}
	std::vector<std::string> events;

protected:
	bool FormControlAt(int x, int y) override { return 40 < x && x < 125 && 30 < y && y < 53; }
	void FormControlClick(MouseButton, int x, int y) override {
		events.push_back("control " + std::to_string(x) + "," + std::to_string(y));
	}
	void FormMouseDown(MouseButton, int x, int y) override {
		events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
	}
	void FormMouseMove(int x, int y) override { events.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
	void FormMouseUp(MouseButton, int x, int y) override {
		events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
	}
	void FormMouseLeave() override { events.push_back("leave"); }
	void FormPressLost() override { events.push_back("lost"); }
};

TEST_F(Forms, AControlTakesItsOwnClicksAndTheFormNeverSeesThem) {
	using Events = std::vector<std::string>;
	OverlayForm form;
	form.show();
	struct Step {
		bool press;
		int pressX, pressY, releaseX, releaseY;
		Events expected;
	};
	const Step steps[] = {
	    // A click on the control: the control's alone.
	    {true, 50, 40, 60, 45, {"control 60,45"}},
	    // Pressed on the control and let go beside it: nobody clicks.
	    {true, 50, 40, 150, 80, {}},
	    // Pressed beside it (a drag by the title strip) and let go over it: the form's press ends there.
	    {true, 10, 5, 60, 45, {"down 10,5", "up 60,45"}},
	    {true, 10, 5, 150, 80, {"down 10,5", "up 150,80"}},
	    // A release without a press goes where it lands.
	    {false, 0, 0, 60, 45, {"control 60,45"}},
	    {false, 0, 0, 150, 80, {"up 150,80"}},
	    // The edge belongs to the window.
	    {true, 40, 40, 40, 40, {"down 40,40", "up 40,40"}},
	};
	for (const Step& step : steps) {
		form.events.clear();
		if (step.press) form.sendMouseDown(MouseButton::Left, step.pressX, step.pressY);
		form.sendMouseUp(MouseButton::Left, step.releaseX, step.releaseY);
		EXPECT_EQ(form.events, step.expected) << step.pressX << "," << step.pressY << " to " << step.releaseX << ","
		                                      << step.releaseY;
	}
	// Moves still reach the window, for its hover.
	form.events.clear();
	form.sendMouseMove(60, 45);
	EXPECT_EQ(form.events, Events{"move 60,45"});

	// A modal window that comes over it takes the mouse from it, and only from the windows under it.
	form.events.clear();
	OverlayForm modal;
	testhook::answerNext(kResultOk);
	modal.showModal();
	EXPECT_EQ(form.events, Events{"leave"});
	EXPECT_EQ(modal.events, Events{});
	form.hide();
}

// A press whose release can no longer come is lost the moment its window leaves the screen or is
// blocked, and the window starts afresh: its next release goes where it lands.
TEST_F(Forms, APressWithoutItsReleaseIsLostWithTheWindow) {
	using Events = std::vector<std::string>;
	enum class Ending { Hidden, Closed, ModalOverIt, OwnModalLoopEnds };
	struct Case {
		const char* name;
		Ending ending;
		// On the control: the form never had the press, so it hears of no loss.
		int pressX, pressY;
		Events expected;
	};
	const Case cases[] = {
	    {"hidden", Ending::Hidden, 10, 5, {"down 10,5", "lost"}},
	    {"closed", Ending::Closed, 10, 5, {"down 10,5", "lost"}},
	    {"a modal window over it", Ending::ModalOverIt, 10, 5, {"down 10,5", "lost", "leave"}},
	    {"its own modal loop ends", Ending::OwnModalLoopEnds, 10, 5, {"down 10,5", "lost"}},
	    {"hidden, pressed on the control", Ending::Hidden, 50, 40, {}},
	    {"a modal window over it, pressed on the control", Ending::ModalOverIt, 50, 40, {"leave"}},
	};
	for (const Case& c : cases) {
		OverlayForm form;
		if (c.ending == Ending::OwnModalLoopEnds) {
			testhook::answerNext([&c](const testhook::ModalRequest& request) {
				request.form->sendMouseDown(MouseButton::Left, c.pressX, c.pressY);
				return testhook::ModalAnswer{kResultOk, ""};
			});
			form.showModal();
		} else {
			form.show();
			form.sendMouseDown(MouseButton::Left, c.pressX, c.pressY);
			OverlayForm modal;
			if (c.ending == Ending::Hidden) form.hide();
			if (c.ending == Ending::Closed) form.close();
			if (c.ending == Ending::ModalOverIt) {
				testhook::answerNext(kResultOk);
				modal.showModal();
			}
		}
		EXPECT_EQ(form.events, c.expected) << c.name;

		// Lost once: hiding again, or a later modal window, tells of nothing.
		form.events.clear();
		form.hide();
		EXPECT_EQ(form.events, Events{}) << c.name;

		// Back on the screen, the release the window never got does not decide where the next one
		// goes: beside the control it is the form's own.
		form.show();
		form.sendMouseUp(MouseButton::Left, 150, 80);
		EXPECT_EQ(form.events, Events{"up 150,80"}) << c.name;
		form.hide();
	}

	// A press and its release leave nothing to lose.
	OverlayForm form;
	form.show();
	form.sendMouseDown(MouseButton::Left, 10, 5);
	form.sendMouseUp(MouseButton::Left, 10, 5);
	form.events.clear();
	form.hide();
	EXPECT_EQ(form.events, Events{});
}

// A real control pressed when its window left the screen holds nothing when the window comes back: a
// release over it clicks nothing, and the window's next press is its own.
TEST_F(Forms, AControlPressedAsItsWindowLeftIsForgotten) {
	TestForm form;
	form.show();
	form.sendMouseDown(MouseButton::Left, 110, 70); // on the visible cancel image
	form.hide();
	form.events.clear();
	form.show();
	form.sendMouseUp(MouseButton::Left, 110, 70);
	EXPECT_EQ(form.modalResult(), 0);
	form.sendMouseDown(MouseButton::Left, 150, 10);
	form.sendMouseUp(MouseButton::Left, 150, 10);
	EXPECT_EQ(form.events, (std::vector<std::string>{"show", "left up", "down 150,10", "left up"}));
	form.hide();
}

TEST_F(Forms, OctagonRegionCutsTheCorners) {
	TestForm form;
	int w = form.width(), h = form.height();
	form.setRegion({{0, 10}, {10, 0}, {w - 10, 0}, {w, 10}, {w, h - 10}, {w - 10, h}, {10, h}, {0, h - 10}});
	EXPECT_FALSE(form.regionContains(0, 0));
	EXPECT_FALSE(form.regionContains(w - 1, h - 1));
	EXPECT_FALSE(form.regionContains(3, h - 3));
	EXPECT_TRUE(form.regionContains(w / 2, 0));
	EXPECT_TRUE(form.regionContains(0, h / 2));
	EXPECT_TRUE(form.regionContains(w - 1, h / 2));
	EXPECT_TRUE(form.regionContains(10, 1));

	// A one-pixel ring, as the drag outline uses.
	form.setRegion({{0, 0}, {w, 0}, {w, h}, {0, h}}, {{1, 1}, {w - 1, 1}, {w - 1, h - 1}, {1, h - 1}});
	EXPECT_TRUE(form.regionContains(0, 5));
	EXPECT_TRUE(form.regionContains(w - 1, 5));
	EXPECT_TRUE(form.regionContains(5, h - 1));
	EXPECT_FALSE(form.regionContains(1, 1));
	EXPECT_FALSE(form.regionContains(w / 2, h / 2));
}

TEST_F(Forms, MessageBoxResults) {
	struct Case {
		MessageButtons buttons;
		int answer;
	};
	for (Case c : {Case{MessageButtons::Ok, kResultOk}, Case{MessageButtons::OkCancel, kResultCancel},
	               Case{MessageButtons::YesNo, kResultYes}, Case{MessageButtons::YesNo, kResultNo}}) {
		testhook::answerNext([c](const testhook::ModalRequest& request) {
			EXPECT_EQ(request.kind, testhook::ModalKind::MessageBox);
			EXPECT_EQ(request.text, "Save the game?");
			EXPECT_EQ(request.buttons, int(c.buttons));
			return testhook::ModalAnswer{c.answer, ""};
		});
		EXPECT_EQ(messageBox("Save the game?", "zelk", c.buttons), c.answer);
	}
	// Unanswered on a screenless platform: the first button, and the box is recorded.
	testhook::clearShownMessages();
	EXPECT_EQ(messageBox("Really quit?", "Quit", MessageButtons::YesNo), kResultYes);
	ASSERT_EQ(testhook::shownMessages().size(), 1u);
	EXPECT_EQ(testhook::shownMessages()[0].title, "Quit");
}

TEST_F(Forms, PictureOfAPlaceholderIsLoadedWithTheWindow) {
	TempDir dir;
	Bitmap drawn(7, 5, kNavy);
	drawn.setPixel(6, 4, kRed);
	ASSERT_TRUE(drawn.saveToFile(dir.file("portrait.bmp")));
	const std::string path = dir.file("portrait.bmp");
	const PlaceholderEntry present[] = {{"portrait", Kind::Image, 3, 4, 0, 0, 1, "", "", {}, path.c_str()}};
	Placeholders loaded{present};
	const Placeholder& portrait = loaded["portrait"];
	EXPECT_EQ(portrait.width, 7) << "an image without a size takes its picture's";
	EXPECT_EQ(portrait.height, 5);
	EXPECT_EQ(portrait.picture.pixel(6, 4), kRed);
	EXPECT_EQ(portrait.picture.pixel(0, 0), kNavy);

	const PlaceholderEntry missing[] = {
	    {"portrait", Kind::Image, 0, 0, 0, 0, 1, "", "", {}, "graphics/none.bmp"}};
	EXPECT_THROW(Placeholders{missing}, FileError);
}
