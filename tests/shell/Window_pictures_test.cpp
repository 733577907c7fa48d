// The message window, the list picker and the windows that set up a game, drawn with the generated
// art, saved as PNG files under the build folder (window_pictures/) for a look by eye, and checked
// pixel by pixel.

#include "shell/About_form.h"
#include "shell/Highscores_form.h"
#include "shell/Load_form.h"
#include "shell/Message_form.h"
#include "shell/Options_form.h"
#include "shell/Select_player_form.h"
#include "shell/Select_scenario_form.h"
#include "tests/shell/Choosing_fixture.h"
#include "shell/Start_form.h"
#include "tests/shell/Shell_fixture.h"
#include "tests/support/Temp_dir.h"
#include "tests/support/Window_test.h"

using namespace gui;

namespace {

// The text colours, written out here so that a changed colour in the windows fails these tests.
constexpr Colour kTextBlue = 0xFF962D;
constexpr Colour kTextCyan = 0xFFFF80;
// Where the window's region cuts the picture away.
constexpr Colour kOutside = 0x000000;

class WindowPictures : public ShellTest {};

// What the screen shows of a window: its surface with its real controls over it, inside its region,
// saved as a PNG.
Bitmap screenPicture(const Form& form, const std::string& name) {
	Bitmap picture = form.snapshot();
	for (int y = 0; y < picture.height(); ++y)
		for (int x = 0; x < picture.width(); ++x)
			if (!form.regionContains(x, y)) picture.setPixel(x, y, kOutside);
	savePicture(picture, name);
	return picture;
}

// True when every pixel of the button picture but its keyed ones shows at (left, top).
bool showsPicture(const Bitmap& screen, int left, int top, const std::string& file, int width, int height) {
	Bitmap picture = Bitmap::fromFile(file);
	picture.setSize(width, height);
	const Colour key = picture.bottomLeftColour();
	int compared = 0;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			if (picture.pixel(x, y) == key) continue;
			if (screen.pixel(left + x, top + y) != picture.pixel(x, y)) return false;
			++compared;
		}
	return compared > width * height / 4;
}

// The pixels of the colour within the rectangle, and their horizontal middle.
struct Ink {
	int pixels = 0;
	int middle = -1;
};
Ink inkIn(const Bitmap& screen, Rect area, Colour colour) {
	Ink ink;
	int minX = area.right, maxX = area.left;
	for (int y = area.top; y < area.bottom; ++y)
		for (int x = area.left; x < area.right; ++x)
			if (screen.pixel(x, y) == colour) {
				++ink.pixels;
				minX = std::min(minX, x);
				maxX = std::max(maxX, x);
			}
	if (ink.pixels) ink.middle = (minX + maxX) / 2;
	return ink;
}

void expectOctagon(const Bitmap& screen) {
	const int w = screen.width(), h = screen.height();
	for (Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1}, Point{w - 1, h - 1}, Point{4, 3}})
		EXPECT_EQ(screen.pixel(corner.x, corner.y), kOutside) << corner.x << "," << corner.y;
	for (Point edge : {Point{0, h / 2}, Point{w - 1, h / 2}, Point{w / 2, h - 1}, Point{8, 3}})
		EXPECT_EQ(screen.pixel(edge.x, edge.y), kBlue) << edge.x << "," << edge.y;
}

const std::string kMessagePictures = "graphics/general/english/message/";

} // namespace

TEST_F(WindowPictures, MessageWindow) {
	TmessageForm question;
	question.setMessage("The Liberal Reform Party offers you a coalition. Will you govern together with them "
	                    "for the next four years, sharing the cabinet, the budget, the scandals and, in the end, the "
	                    "blame for everything that goes wrong?",
	                    TmessageForm::kModeYesNo);
	question.show();
	question.sendMouseMove(100, 115); // over Yes
	const Bitmap screen = screenPicture(question, "message_question");
	expectOctagon(screen);

	// The title, centred in its bar, and the message in the same light blue.
	const Ink title = inkIn(screen, {2, 2, 328, 26}, kTextBlue);
	EXPECT_GT(title.pixels, 40);
	EXPECT_NEAR(title.middle, 165, 3);
	EXPECT_GT(inkIn(screen, {32, 48, 297, 97}, kTextBlue).pixels, 200);
	EXPECT_EQ(inkIn(screen, {32, 98, 297, 104}, kTextBlue).pixels, 0);
	EXPECT_EQ(screen.pixel(165, 25), kBlue); // the title bar's lower edge

	// Yes hovered, No not, no OK between them; only the down arrow on the first page.
	EXPECT_TRUE(showsPicture(screen, 71, 104, kMessagePictures + "yes-on.bmp", 85, 23));
	EXPECT_TRUE(showsPicture(screen, 175, 104, kMessagePictures + "no-off.bmp", 85, 23));
	EXPECT_EQ(screen.pixel(165, 115), kNavy);
	EXPECT_TRUE(showsPicture(screen, 298, 79, kMessagePictures + "down-arrow-off.bmp", 24, 14));
	EXPECT_EQ(inkIn(screen, {298, 49, 322, 63}, kNavy).pixels, 24 * 14);
	question.hide();

	TmessageForm notice;
	notice.setMessage("Not enough CPs!", TmessageForm::kModeOk);
	notice.show();
	const Bitmap noticeScreen = screenPicture(notice, "message_notice");
	EXPECT_TRUE(showsPicture(noticeScreen, 119, 104, kMessagePictures + "ok-off.bmp", 85, 23));
	EXPECT_EQ(noticeScreen.pixel(80, 115), kNavy);
	EXPECT_EQ(noticeScreen.pixel(250, 115), kNavy);
	notice.hide();
}

TEST_F(WindowPictures, ListPicker) {
	const LineList scenarios = {"Quellmark", "Northshore"};
	TloadForm form;
	form.setContent("Load Scenario", "Select a scenario:", scenarios);
	form.show();
	const Bitmap screen = screenPicture(form, "list_picker");
	expectOctagon(screen);

	// The skin's margins hold the frame picture, tiled from the window's corner; the inside keeps
	// the window's colour within a navy frame.
	const Bitmap& frame = core->graphics().frameBitmap;
	for (Point p : {Point{10, 150}, Point{311, 200}, Point{150, 320}, Point{60, 25}})
		EXPECT_EQ(screen.pixel(p.x, p.y), frame.pixel(p.x % frame.width(), p.y % frame.height())) << p.x << "," << p.y;
	EXPECT_EQ(screen.pixel(20, 150), kNavy);
	EXPECT_EQ(screen.pixel(30, 300), 0x400000u);

	// The title in light cyan over its navy shadow, centred in the top strip.
	const Ink title = inkIn(screen, {22, 2, 300, 36}, kTextCyan);
	EXPECT_GT(title.pixels, 40);
	EXPECT_NEAR(title.middle, 161, 3);
	EXPECT_GT(inkIn(screen, {22, 2, 300, 36}, kNavy).pixels, 20);

	// The prompt, the frame behind the list and the two pictures.
	EXPECT_GT(inkIn(screen, {48, 48, 200, 66}, kWhite).pixels, 20);
	EXPECT_EQ(screen.pixel(41, 150), kBlue);
	EXPECT_EQ(screen.pixel(45, 150), 0x5B0000u);
	EXPECT_TRUE(showsPicture(screen, 44, 270, "graphics/general/english/load/ok-on.bmp", 85, 23));
	EXPECT_TRUE(showsPicture(screen, 168, 270, "graphics/general/english/load/cancel-on.bmp", 85, 23));
	// The list box's lines over the frame: the chosen first line in white on its highlight, the
	// second in light blue, and nothing below them but the list's own colour.
	const Ink chosen = inkIn(screen, {48, 80, 273, 93}, kWhite);
	EXPECT_GT(chosen.pixels, 40);
	EXPECT_LT(chosen.middle, 110);
	EXPECT_GT(inkIn(screen, {48, 93, 273, 106}, kTextBlue).pixels, 40);
	EXPECT_EQ(inkIn(screen, {48, 106, 273, 249}, 0x5B0000).pixels, 225 * 143);
	form.hide();
}

namespace {

class ChoosingPictures : public ChoosingTest {};

// The tick's green, as the windows' 0x00BBGGRR colours give it.
constexpr Colour kTickGreen = 0x5ADC46;

} // namespace

TEST_F(ChoosingPictures, ScenarioWindow) {
	std::string background;
	TselectPlayerForm playerForm(background);
	TselectScenarioForm form(playerForm, background);
	form.show();
	// Economy off; the hovered Change Scenario button.
	form.economyButton.onClick();
	form.sendMouseMove(form.loadScenarioButton.left + 20, form.loadScenarioButton.top + 10);
	for (int tick = 0; tick < 40; ++tick) form.scenarioBlurbTimerTimer();
	const Bitmap screen = screenPicture(form, "select_scenario");
	expectOctagon(screen);

	const std::string pictures = "graphics/general/english/select-scenario/";
	EXPECT_TRUE(showsPicture(screen, 403, 54, pictures + "change-scenario-on.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, 430, 86, pictures + "ok-off.bmp", 110, 23));
	// Each slot's button shows its party's player type.
	EXPECT_TRUE(showsPicture(screen, 47, 510, pictures + "human-on.bmp", 110, 32));
	EXPECT_TRUE(showsPicture(screen, 167, 510, pictures + "computer-on.bmp", 110, 32));
	// The tick on Spies and Regionalism, none on Economy.
	EXPECT_GT(inkIn(screen, {400, 285, 420, 300}, kTickGreen).pixels, 10);
	EXPECT_GT(inkIn(screen, {400, 237, 420, 252}, kTickGreen).pixels, 10);
	EXPECT_EQ(inkIn(screen, {400, 261, 420, 276}, kTickGreen).pixels, 0);
	// The title, the typed-out part of the blurb and the party names in white.
	EXPECT_GT(inkIn(screen, {118, 56, 380, 70}, kWhite).pixels, 30);
	EXPECT_GT(inkIn(screen, {118, 72, 319, 161}, kWhite).pixels, 30);
	EXPECT_GT(inkIn(screen, {52, 384, 160, 398}, kWhite).pixels, 20);
	// Each party's picture below its name.
	const Bitmap party = Bitmap::fromFile("scenarios/quellmark/parties/lantern.bmp");
	EXPECT_EQ(screen.pixel(52 + 40, 400 + 40), party.pixel(40, 40));
	form.hide();
}

TEST_F(ChoosingPictures, CandidateWindow) {
	const std::string background = "graphics/scenario-specific/quellmark/";
	const LineList types = {"human", "computer", "computer", "computer"};
	const LineList names = {"Lantern Party", "Ploughshare Alliance", "Tidewater League", "Corrandel First"};
	const LineList pictures = {"lantern.bmp", "ploughshare.bmp", "tidewater.bmp", "corrandel_first.bmp"};
	const LineList files = {"lantern.txt", "ploughshare.txt", "tidewater.txt", "corrandel_first.txt"};
	TselectPlayerForm form(background);
	form.setParties(types, names, pictures, files, 0, "quellmark/");
	form.show();
	form.okButtonClick();
	for (int tick = 0; tick < 30; ++tick) form.blurbTimerTimer();
	form.sendMouseMove(form.okButton.left + 20, form.okButton.top + 10);
	const Bitmap screen = screenPicture(form, "select_player");
	expectOctagon(screen);

	const std::string buttons = "graphics/general/english/select-player/";
	EXPECT_TRUE(showsPicture(screen, 494, 470, buttons + "ok-on.bmp", 110, 23));
	EXPECT_TRUE(showsPicture(screen, 494, 406, buttons + "back-off.bmp", 110, 23));
	EXPECT_TRUE(showsPicture(screen, 467, 502, buttons + "change-player-off.bmp", 137, 23));
	// The attribute icons, the name, the attributes and the blurb.
	const Bitmap icons = Bitmap::fromFile(buttons + "attribute-icons.bmp");
	EXPECT_EQ(screen.pixel(52 + 16, 269 + 6), icons.pixel(16, 6));
	EXPECT_GT(inkIn(screen, {60, 61, 300, 75}, kWhite).pixels, 30);
	EXPECT_GT(inkIn(screen, {92, 278, 200, 292}, kWhite).pixels, 20);
	EXPECT_GT(inkIn(screen, {164, 81, 449, 181}, kWhite).pixels, 30);
	// The portrait fills its frame.
	EXPECT_LT(inkIn(screen, {52, 85, 127, 172}, form.color).pixels, 75 * 87 / 4);
	form.hide();
}

TEST_F(ChoosingPictures, OptionsWindow) {
	GameOptions options;
	options.showChanges = 1;
	ToptionsForm form(options, nullptr, dir.file("options.kvx"));
	form.show();
	form.sendMouseMove(form.saveGameButton.left + 20, form.saveGameButton.top + 10);
	const Bitmap screen = screenPicture(form, "options");
	expectOctagon(screen);
	const std::string buttons = "graphics/general/english/options/";
	EXPECT_TRUE(showsPicture(screen, 72, 64, buttons + "quit-game-off.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, 72, 160, buttons + "save-game-on.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, form.doneImage.left, form.doneImage.top, buttons + "done-off.bmp", 24, 24));
	// The three check boxes write their captions in white; the fourth is hidden.
	for (Rect box : {Rect{31, 240, 134, 257}, Rect{143, 240, 246, 257}, Rect{31, 272, 134, 289}})
		EXPECT_GT(inkIn(screen, box, kWhite).pixels, 15) << box.left << "," << box.top;
	EXPECT_EQ(inkIn(screen, {143, 272, 246, 289}, kWhite).pixels, 0);
	form.hide();
}

TEST_F(WindowPictures, StartWindow) {
	TempDir dir;
	TstartForm form({}, {});
	form.quotationTextFile =
	    dir.write("start_text.kvx", "\"The count is never over\nuntil the last riding reports.\"\n@\n");
	form.quotationNumberFile = dir.file("quotation_number.kvx");
	form.show();
	for (int tick = 0; tick < 25; ++tick)
		form.scrollingTextTimerTimer();
	form.sendMouseMove(100, 459); // over New Game
	const Bitmap screen = screenPicture(form, "start");

	const std::string pictures = "graphics/general/english/start/";
	EXPECT_TRUE(showsPicture(screen, 48, 448, pictures + "new-game-on.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, 192, 448, pictures + "load-game-off.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, 648, 448, pictures + "about-off.bmp", 137, 23));
	EXPECT_TRUE(showsPicture(screen, 192, 472, pictures + "update-off.bmp", 137, 23));
	// The partner button stays hidden: the title picture shows where it would be.
	const Bitmap title = Bitmap::fromFile(pictures + "title.bmp");
	EXPECT_EQ(screen.pixel(100, 507), title.pixel(100, 507));
	// The quotation in white inside its box, the version line right-aligned 40 pixels from the edge,
	// and the web-site and help lines at the bottom.
	EXPECT_GT(inkIn(screen, {24, 121, 393, 157}, kWhite).pixels, 100);
	const Ink version = inkIn(screen, {400, 128, 800, 142}, kWhite);
	EXPECT_GT(version.pixels, 50);
	EXPECT_EQ(inkIn(screen, {760, 128, 800, 142}, kWhite).pixels, 0);
	EXPECT_GT(inkIn(screen, {48, 560, 600, 574}, kWhite).pixels, 100);
	EXPECT_GT(inkIn(screen, {48, 576, 400, 590}, kWhite).pixels, 100);
	form.hide();
}

TEST_F(WindowPictures, HighScoresWindow) {
	TempDir dir;
	const std::string file = dir.file("highscore.kvx");
	insertHighScore({72, "Ada Brell", 188, 47, 300, "graphics/highscores/isolde_kestrin.bmp"}, file);
	insertHighScore({35, "Otto Vane", 140, 36, 300, "graphics/highscores/gideon_marsh.bmp"}, file);
	ThighscoresForm form;
	form.fileName = file;
	form.show();
	form.sendMouseMove(500, 428); // over Clear
	const Bitmap screen = screenPicture(form, "high_scores");
	expectOctagon(screen);

	// Two rows: their numbers in cyan, names in azure, results in green; nothing below them.
	EXPECT_GT(inkIn(screen, {128, 59, 160, 73}, 0xFFFF00).pixels, 5);
	EXPECT_GT(inkIn(screen, {168, 59, 380, 73}, 0xFF8000).pixels, 50);
	EXPECT_GT(inkIn(screen, {168, 75, 400, 89}, 0x00FF00).pixels, 50);
	EXPECT_GT(inkIn(screen, {168, 99, 380, 113}, 0xFF8000).pixels, 50);
	EXPECT_EQ(inkIn(screen, {128, 138, 460, 460}, 0xFF8000).pixels, 0);
	EXPECT_EQ(inkIn(screen, {30, 45, 200, 70}, kWhite).pixels, 0) << "no notice over a table with results";
	// The first portrait at (80, 51), the Clear command hovered, the done picture in its corner.
	const Bitmap portrait = Bitmap::fromFile("graphics/highscores/isolde_kestrin.bmp");
	EXPECT_EQ(screen.pixel(80 + 17, 51 + 20), portrait.pixel(17, 20));
	EXPECT_TRUE(showsPicture(screen, 464, 417, "graphics/general/english/highscores/clear-on.bmp", 85, 23));
	EXPECT_TRUE(showsPicture(screen, 539, 10, "graphics/general/done.bmp", 24, 24));
	// The title in light cyan in the top strip.
	EXPECT_NEAR(inkIn(screen, {22, 2, 560, 36}, kTextCyan).middle, 291, 3);
	form.hide();
}

TEST_F(WindowPictures, IntroWindow) {
	TintroForm form(false);
	form.show();
	const Bitmap screen = screenPicture(form, "intro");
	EXPECT_EQ(screen.width(), 150);
	EXPECT_EQ(screen.height(), 225);
	form.hide();
}

TEST_F(WindowPictures, AboutWindow) {
	TaboutForm form;
	form.show();
	const Bitmap screen = screenPicture(form, "about");
	expectOctagon(screen);
	// The two pictures side by side, each in a one-pixel azure frame.
	const Placeholder& maker = form.corporateImage;
	const Bitmap makerPicture = Bitmap::fromFile("graphics/general/english/about/maker.bmp");
	const Bitmap logoPicture = Bitmap::fromFile("graphics/general/english/about/logo.bmp");
	EXPECT_EQ(screen.pixel(maker.left + 40, maker.top + 60), makerPicture.pixel(40, 60));
	EXPECT_EQ(screen.pixel(maker.left + 81 + 40, maker.top + 60), logoPicture.pixel(40, 60));
	EXPECT_EQ(screen.pixel(maker.left - 1, maker.top + 60), 0xFF8000u);
	EXPECT_EQ(screen.pixel(maker.left + 40, maker.top - 1), 0xFF8000u);
	// The credits in their colour under the title lines, the web address outlined in blue.
	EXPECT_GT(inkIn(screen, {22, 127, 287, form.commentsLabel.top - 10}, 0xFF962D).pixels, 300);
	EXPECT_GT(inkIn(screen, {22, 40, 287, 115}, kWhite).pixels, 100);
	const Placeholder& url = form.urlLabel;
	EXPECT_GT(
	    inkIn(screen, {url.left - 1, url.top - 1, url.left + url.width + 1, url.top + url.height + 1}, kBlue).pixels,
	    50);
	EXPECT_TRUE(showsPicture(screen, form.doneImage.left, 10, "graphics/general/done.bmp", 24, 24));
	form.doneImage.onClick();
	form.hide();
}
