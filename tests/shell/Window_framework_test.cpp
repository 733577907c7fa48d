#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/core/File_error.h"
#include "shell/Owner_drawn_form.h"
#include "shell/Skinned_controls_form.h"
#include "tests/shell/Shell_fixture.h"

#include <utility>

using namespace gui;

namespace {

const PlaceholderEntry kFrameworkPlaceholders[] = {
    // name           kind         left top  width height cursor hint
    {"okButton", Kind::Button, 40, 60, 85, 23, 2, "Accept."},
    {"hiddenButton", Kind::Button, 40, 60, 85, 23, 2, "Never.", "", {}, "", {}, true},
    {"plainButton", Kind::Button, 140, 60, 85, 23, 1, "Just a picture."},
    {"lonelyHiddenButton", Kind::Button, 240, 60, 40, 23, 2, "", "", {}, "", {}, true},
    {"mapImage", Kind::Image, 40, 100, 60, 30, 2, "The map."},
    {"doneImage", Kind::Image, 0, 10, 24, 24, 2, "Close."},
    {"helpHover", Kind::Image, 140, 100, 30, 30, 2, "Help."},
    {"helpOn", Kind::Image, 0, 0, 30, 30},
    {"helpOff", Kind::Image, 0, 0, 30, 30},
    {"iconButton", Kind::Button, 200, 100, 20, 20, 2, "Travel."},
    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"MS Sans Serif", 8, kYellow}},
};

// A window with one placeholder of every list, recording the clicks it gets.
class FrameworkForm : public OwnerDrawnForm {
public:
	explicit FrameworkForm(std::vector<std::string>& events) : OwnerDrawnForm(300, 200), events(events) {
		buttons = {&placeholders["okButton"], &placeholders["hiddenButton"], &placeholders["plainButton"],
		           &placeholders["lonelyHiddenButton"]};
		images = {&placeholders["mapImage"], &placeholders["doneImage"]};
		hoverImages = {&placeholders["helpHover"]};
		onImages = {&placeholders["helpOn"]};
		offImages = {&placeholders["helpOff"]};
		iconButtons = {&placeholders["iconButton"]};
		helpLabel = &placeholders["helpLabel"];
		for (Placeholder* control : placeholders.all())
			control->onClick = [this, control] { this->events.push_back("click " + control->name()); };
		mainFormCore().graphics().placeDoneImage(placeholders["doneImage"], *this);
		mainFormCore().graphics().placeHelpLabel(*helpLabel, *this);
		makeHoverStates();
	}

	Placeholders placeholders{kFrameworkPlaceholders};
	std::vector<std::string>& events;
	int draws = 0;

	void hover(int x, int y) { sendMouseMove(x, y); }
	void click(int x, int y) {
		sendMouseDown(MouseButton::Left, x, y);
		sendMouseUp(MouseButton::Left, x, y);
	}
	const std::string& help() const { return helpLabel->caption(); }

protected:
	void drawForm() override { ++draws; }
};

class WindowFramework : public ShellTest {};

} // namespace

TEST_F(WindowFramework, HoverFollowsStrictEdgesAndSkipsHiddenMarks) {
	FrameworkForm form(events);
	form.show();
	struct Case {
		int x, y;
		int okState, plainState, helpState;
		int cursor;
		const char* help;
	};
	const Case cases[] = {
	    {41, 61, 1, 0, 0, 2, "Accept."},       // just inside the top-left corner
	    {124, 82, 1, 0, 0, 2, "Accept."},      // just inside the bottom-right corner
	    {40, 70, 0, 0, 0, 1, ""},              // on the left edge: outside
	    {125, 70, 0, 0, 0, 1, ""},             // on the right edge (Left + Width): outside
	    {80, 83, 0, 0, 0, 1, ""},              // on the bottom edge
	    {150, 70, 0, 1, 0, 1, "Just a picture."}, // drawn and hovered, but not clickable
	    {150, 110, 0, 0, 1, 2, "Help."},       // a hover image
	    {260, 70, 0, 0, 0, 1, ""},             // only a hidden button here: nothing
	    {50, 110, 0, 0, 0, 2, "The map."},     // a plain image gives its cursor and hint
	    {210, 110, 0, 0, 0, 2, "Travel."},     // an icon button
	};
	for (const Case& c : cases) {
		form.hover(c.x, c.y);
		EXPECT_EQ(form.buttonState(0), c.okState) << c.x << "," << c.y;
		EXPECT_EQ(form.buttonState(1), 0) << "a hidden button never hovers";
		EXPECT_EQ(form.buttonState(2), c.plainState) << c.x << "," << c.y;
		EXPECT_EQ(form.hoverImageState(0), c.helpState) << c.x << "," << c.y;
		EXPECT_EQ(screenCursor(), c.cursor) << c.x << "," << c.y;
		EXPECT_EQ(form.help(), c.help) << c.x << "," << c.y;
	}

	// The window redraws only when something it shows has changed.
	form.hover(60, 70);
	const int draws = form.draws;
	form.hover(61, 71);
	EXPECT_EQ(form.draws, draws);
	form.hover(5, 190);
	EXPECT_EQ(form.draws, draws + 1);

	// With hover help off the states still follow, the help line stays empty.
	core->hoverHelpOn = false;
	for (auto [x, y] : {std::pair{60, 70}, {150, 110}, {50, 110}}) {
		form.hover(x, y);
		EXPECT_EQ(form.help(), "");
	}
	EXPECT_EQ(form.hoverImageState(0), 0);
	EXPECT_EQ(form.buttonState(0), 0);
	form.hide();
}

TEST_F(WindowFramework, ClicksReachTheFirstClickableShownPlaceholder) {
	FrameworkForm form(events);
	form.show();
	const int doneX = form.placeholders["doneImage"].left + 5;
	struct Case {
		int x, y;
		std::vector<std::string> expected;
	};
	const std::string click = "sound sounds/mouse_click.wav 0";
	const Case cases[] = {
	    {60, 70, {click, "click okButton"}}, // the shown button over the hidden one, sound first
	    {40, 70, {}},                        // on its edge
	    {150, 70, {}},                       // Cursor 1: drawn but not clickable
	    {260, 70, {}},                       // a hidden button alone
	    {150, 110, {click, "click helpHover"}},
	    {210, 110, {"click iconButton"}}, // icon buttons and images are silent
	    {50, 110, {"click mapImage"}},
	    {doneX, 20, {"click doneImage"}},
	};
	for (const Case& c : cases) {
		events.clear();
		form.click(c.x, c.y);
		EXPECT_EQ(events, c.expected) << c.x << "," << c.y;
	}

	// Sound off: the handler runs at once and nothing plays.
	core->soundOn = false;
	events.clear();
	form.click(60, 70);
	EXPECT_EQ(events, (std::vector<std::string>{"click okButton"}));
	form.hide();

	// The done picture closes a modal window with its own sound.
	core->soundOn = true;
	form.placeholders["doneImage"].onClick = [&form] { form.doneImageClick(); };
	events.clear();
	testhook::answerNext([doneX](const testhook::ModalRequest& request) {
		request.form->sendMouseDown(MouseButton::Left, doneX, 20);
		request.form->sendMouseUp(MouseButton::Left, doneX, 20);
		return testhook::ModalAnswer{};
	});
	EXPECT_EQ(form.showModal(), 1);
	EXPECT_EQ(events, (std::vector<std::string>{"sound sounds/form_close.wav 1"}));
}

TEST_F(WindowFramework, DraggingByTheTitleStripMovesByTheMouseOffset) {
	FrameworkForm form(events);
	form.show();
	form.setPosition(100, 80);

	// Below the strip, or within 44 pixels of the right edge, a press starts nothing.
	for (auto [x, y] : {std::pair{50, 37}, {256, 10}, {299, 5}}) {
		form.sendMouseDown(MouseButton::Left, x, y);
		EXPECT_FALSE(core->isDragging()) << x << "," << y;
		form.sendMouseUp(MouseButton::Left, x + 30, y + 30);
		EXPECT_EQ(form.left(), 100);
		EXPECT_EQ(form.top(), 80);
	}

	form.sendMouseDown(MouseButton::Left, 255, 36);
	ASSERT_TRUE(core->isDragging());
	const TinvisibleBorderForm& outline = core->outlineWindow();
	EXPECT_TRUE(outline.isVisible());
	EXPECT_EQ(outline.left(), 99);
	EXPECT_EQ(outline.top(), 79);
	EXPECT_EQ(outline.width(), 301);
	EXPECT_EQ(outline.height(), 201);
	EXPECT_TRUE(outline.regionContains(0, 100));
	EXPECT_FALSE(outline.regionContains(1, 100));

	form.sendMouseMove(275, 6);
	EXPECT_EQ(outline.left(), 100 + 275 - 255 - 1);
	EXPECT_EQ(outline.top(), 80 + 6 - 36 - 1);

	form.sendMouseUp(MouseButton::Left, 215, 50);
	EXPECT_FALSE(core->isDragging());
	EXPECT_FALSE(outline.isVisible());
	EXPECT_EQ(form.left(), 100 - 40);
	EXPECT_EQ(form.top(), 80 + 14);
	form.hide();
}

// A drag whose release never comes to its window ends with the press: the outline goes at once, and
// no later move or click of another window moves the outline or that window.
TEST_F(WindowFramework, ADragEndsWhenItsWindowLosesThePress) {
	enum class Ending { Hidden, Closed, ModalOverIt, OwnModalLoopEnds, Destroyed };
	const std::pair<Ending, const char*> endings[] = {
	    {Ending::Hidden, "hidden"},
	    {Ending::Closed, "closed"},
	    {Ending::ModalOverIt, "a modal window over it"},
	    {Ending::OwnModalLoopEnds, "its own modal loop ends"},
	    {Ending::Destroyed, "destroyed on the screen"},
	};
	const TinvisibleBorderForm& outline = core->outlineWindow();
	for (const bool skinned : {false, true})
		for (const auto& [ending, caseName] : endings) {
			const std::string name = std::string(caseName) + (skinned ? ", skinned" : ", owner-drawn");
			FrameworkForm bystander(events);
			bystander.show();
			bystander.setPosition(400, 300);
			std::unique_ptr<gui::Form> form;
			if (skinned)
				form = std::make_unique<SkinnedControlsForm>(300, 200, nullptr, false);
			else
				form = std::make_unique<FrameworkForm>(events);
			if (ending == Ending::OwnModalLoopEnds) {
				// Pressed on the strip, and a key (or a timer) ends the loop before the button is let go.
				bool draggedInside = false;
				testhook::answerNext([&](const testhook::ModalRequest& request) {
					request.form->sendMouseDown(MouseButton::Left, 100, 10);
					draggedInside = core->isDragging() && outline.isVisible();
					return testhook::ModalAnswer{kResultOk, ""};
				});
				form->showModal();
				EXPECT_TRUE(draggedInside) << name;
			} else {
				form->show();
				form->setPosition(100, 80);
				form->sendMouseDown(MouseButton::Left, 100, 10);
				ASSERT_TRUE(core->isDragging()) << name;
				ASSERT_TRUE(outline.isVisible()) << name;
				FrameworkForm modal(events);
				switch (ending) {
				case Ending::Hidden:
					form->hide();
					break;
				case Ending::Closed:
					form->close();
					break;
				case Ending::ModalOverIt:
					testhook::answerNext(kResultOk);
					modal.showModal();
					break;
				case Ending::Destroyed:
					form.reset();
					break;
				case Ending::OwnModalLoopEnds:
					break;
				}
			}
			EXPECT_FALSE(core->isDragging()) << name;
			EXPECT_FALSE(outline.isVisible()) << name;

			// The mouse goes on over the other window and clicks its picture below the strip.
			bystander.sendMouseMove(150, 150);
			bystander.click(150, 150);
			EXPECT_FALSE(outline.isVisible()) << name;
			EXPECT_EQ(bystander.left(), 400) << name;
			EXPECT_EQ(bystander.top(), 300) << name;
			if (form) form->hide();
		}
}

// The drag belongs to the window pressed: another window's moves leave the outline where it is, and a
// release that lands on another window ends the drag without moving either window.
TEST_F(WindowFramework, ADragIsItsOwnWindowsAlone) {
	FrameworkForm form(events), other(events);
	form.show();
	form.setPosition(100, 80);
	other.show();
	other.setPosition(400, 300);
	const TinvisibleBorderForm& outline = core->outlineWindow();

	form.sendMouseDown(MouseButton::Left, 100, 10);
	form.sendMouseMove(130, 30);
	ASSERT_EQ(outline.left(), 100 + 30 - 1);
	ASSERT_EQ(outline.top(), 80 + 20 - 1);
	other.sendMouseMove(10, 150);
	EXPECT_EQ(outline.left(), 129);
	EXPECT_EQ(outline.top(), 99);

	// A window that goes meanwhile takes no other window's drag along.
	{
		FrameworkForm notice(events);
		notice.show();
	}
	EXPECT_TRUE(core->isDragging());
	EXPECT_TRUE(outline.isVisible());

	other.sendMouseUp(MouseButton::Left, 150, 150);
	EXPECT_FALSE(core->isDragging());
	EXPECT_FALSE(outline.isVisible());
	EXPECT_EQ(other.left(), 400);
	EXPECT_EQ(other.top(), 300);
	EXPECT_EQ(form.left(), 100);
	EXPECT_EQ(form.top(), 80);
	form.hide();
	other.hide();
}

TEST_F(WindowFramework, ChromeCentresCutsTheOctagonAndDrawsItsBorder) {
	FrameworkForm form(events);
	centreForm(form);
	EXPECT_EQ(form.left(), screenWidth() / 2 - 150);
	EXPECT_EQ(form.top(), screenHeight() / 2 - 100);
	// A window larger than the screen stops at its top left edge, unless it is centred unclamped.
	Form large(screenWidth() + 200, screenHeight() + 100);
	centreForm(large);
	EXPECT_EQ(std::pair(large.left(), large.top()), std::pair(0, 0));
	centreForm(large, false);
	EXPECT_EQ(std::pair(large.left(), large.top()), std::pair(-100, -50));

	setOctagonFormRegion(form);
	struct Case {
		int x, y;
		bool inside;
	};
	for (Case c : {Case{0, 0, false}, Case{9, 0, false}, Case{10, 0, true}, Case{0, 10, true}, Case{299, 199, false},
	               Case{292, 199, false}, Case{289, 195, true}, Case{299, 100, true}, Case{3, 196, false}}) {
		EXPECT_EQ(form.regionContains(c.x, c.y), c.inside) << c.x << "," << c.y;
	}

	Bitmap bitmap(300, 200, kNavy);
	drawFormBorder(form, bitmap.canvas());
	EXPECT_EQ(bitmap.pixel(150, 0), kBlue);
	EXPECT_EQ(bitmap.pixel(150, 199), kBlue);
	EXPECT_EQ(bitmap.pixel(0, 100), kBlue);
	EXPECT_EQ(bitmap.pixel(299, 100), kBlue);
	EXPECT_EQ(bitmap.pixel(150, 100), kNavy); // a clear brush: the inside stays
	EXPECT_EQ(bitmap.pixel(1, 1), kNavy);     // the corners are cut
}

// A game window opens centred and cut to the octagon, its done picture in the top-right corner, its
// hover-help line emptied in the bottom margin and its background sized to the picture file; the
// file is found whatever the case its folder is named in, and a missing one leaves no picture.
TEST_F(WindowFramework, AGameWindowStartsWithItsPicturesInPlace) {
	const Bitmap skin = Bitmap::fromFile("graphics/general/background.bmp");
	ASSERT_GT(skin.width(), 0);
	struct Case {
		const char* file;
		int width, height;
	};
	const Case cases[] = {
	    {"graphics/general/background.bmp", skin.width(), skin.height()},
	    {"GRAPHICS/General/background.bmp", skin.width(), skin.height()},
	    {"graphics/general/no-such-picture.bmp", 0, 0},
	};
	for (const Case& c : cases) {
		FrameworkForm form(events);
		Placeholder& done = form.placeholders["doneImage"];
		Placeholder& help = form.placeholders["helpLabel"];
		Placeholder& background = form.placeholders["mapImage"];
		done.left = done.top = help.left = help.top = 0;
		help.setCaption("Left over.");
		help.font.colour = kWhite;
		mainFormCore().graphics().startWindow(form, {.doneImage = &done,
		                                             .helpLabel = &help,
		                                             .backgroundImage = &background,
		                                             .backgroundFile = c.file});
		EXPECT_EQ(std::pair(form.left(), form.top()),
		          std::pair(screenWidth() / 2 - 150, screenHeight() / 2 - 100));
		EXPECT_FALSE(form.regionContains(0, 0));
		EXPECT_TRUE(form.regionContains(10, 0));
		// 300 wide, less the picture's 24 and 20 to the right; the line 4 inside the 20 of the left
		// margin, centred on its text height in the 30 of the bottom margin and 2 higher.
		EXPECT_EQ(std::pair(done.left, done.top), std::pair(256, 10));
		ASSERT_GT(help.height, 0);
		EXPECT_EQ(std::pair(help.left, help.top), std::pair(24, 200 - 15 - help.height / 2 - 2));
		EXPECT_EQ(help.caption(), "");
		EXPECT_EQ(help.font.colour, kYellow);
		EXPECT_EQ(std::pair(background.width, background.height), std::pair(c.width, c.height)) << c.file;
		EXPECT_EQ(background.picture.width(), c.width) << c.file;
	}
}

TEST_F(WindowFramework, SkinFillsTheMarginsAndFramesTheInside) {
	FrameworkForm form(events);
	const MainGraphics& graphics = core->graphics();
	Bitmap bitmap(300, 200, kRed);
	graphics.drawSkin(bitmap.canvas(), true, false, form);
	// The margins show the frame picture from the origin; the inside is left as it was.
	const Bitmap& frame = graphics.frameBitmap;
	EXPECT_EQ(bitmap.pixel(5, 5), frame.pixel(5, 5));
	EXPECT_EQ(bitmap.pixel(285, 150), frame.pixel(285 % frame.width(), 150 % frame.height()));
	EXPECT_EQ(bitmap.pixel(150, 100), kRed);
	EXPECT_EQ(bitmap.pixel(20, 37), kNavy); // the frame around the inside
	EXPECT_EQ(bitmap.pixel(279, 169), kNavy);
	EXPECT_EQ(bitmap.pixel(21, 38), kRed);

	graphics.drawSkin(bitmap.canvas(), false, true, form);
	const Bitmap& background = graphics.backgroundBitmap;
	EXPECT_EQ(bitmap.pixel(150, 100), background.pixel(150 % background.width(), 100 % background.height()));
}

TEST_F(WindowFramework, ButtonPicturesAreCutToTheListSizeAndKeyed) {
	ImageList on;
	EXPECT_EQ(MainGraphics::loadButtonImages(on, 85, 23, {"ok", "up-arrow"}, "message", true, "-on.bmp"), 1);
	ASSERT_EQ(on.count(), 2);
	EXPECT_EQ(on.width(), 85);
	EXPECT_EQ(on.height(), 23);
	const Bitmap arrow = Bitmap::fromFile("graphics/general/english/message/up-arrow-on.bmp");
	EXPECT_EQ(arrow.width(), 24); // extended, not scaled

	// The extension of the small arrow is the key: it leaves what is under it.
	Bitmap target(85, 23, kRed);
	on.draw(target.canvas(), 0, 0, 1);
	EXPECT_EQ(target.pixel(60, 20), kRed);
	EXPECT_EQ(target.pixel(12, 7), arrow.pixel(12, 7));

	ImageList missing;
	EXPECT_THROW(MainGraphics::loadButtonImages(missing, 85, 23, {"nothing"}, "message", true, "-on.bmp"),
	             FileError);
}

TEST_F(WindowFramework, TheMainWindowsVariantsWithoutButtons) {
	FrameworkForm form(events);
	const ControlList hover = {&form.placeholders["helpHover"]}; // 140, 100, 30 x 30, Cursor 2
	Placeholder& map = form.placeholders["mapImage"];           // 40, 100, 60 x 30, Cursor 2
	map.cursor = 4;
	const ControlList images = {&map};
	RASKintArray states(1);
	struct Case {
		int x, y;
		bool changed;
		int state, cursor;
	};
	for (Case c : {Case{150, 110, true, 1, 2}, Case{151, 111, false, 1, 2}, Case{50, 110, true, 0, 4},
	               Case{140, 110, false, 0, 1}}) {
		EXPECT_EQ(core->trackHover(hover, images, states, c.x, c.y), c.changed) << c.x << "," << c.y;
		EXPECT_EQ(states.getValue(0), c.state) << c.x << "," << c.y;
		EXPECT_EQ(screenCursor(), c.cursor) << c.x << "," << c.y;
	}

	// With help: the hint follows the hover image, and leaves with it.
	Placeholder* help = &form.placeholders["helpLabel"];
	EXPECT_TRUE(core->trackHoverWithHelp(hover, images, states, 150, 110, help));
	EXPECT_EQ(help->caption(), "Help.");
	EXPECT_TRUE(core->trackHoverWithHelp(hover, images, states, 250, 180, help));
	EXPECT_EQ(help->caption(), "");

	// Clicks: the hover image with its sound, else the image without.
	map.cursor = 2;
	for (auto [x, y, expected] : {std::tuple{150, 110, std::vector<std::string>{"sound sounds/mouse_click.wav 0",
	                                                                            "click helpHover"}},
	                              std::tuple{50, 110, std::vector<std::string>{"click mapImage"}},
	                              std::tuple{250, 180, std::vector<std::string>{}}}) {
		events.clear();
		core->clickOwnerDrawnControl(hover, images, x, y);
		EXPECT_EQ(events, expected) << x << "," << y;
	}
}
