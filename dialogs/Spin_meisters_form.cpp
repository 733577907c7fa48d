/*
 * Shows the day's news as a torn newspaper page of up to three stories, on which the current
 * player commits CP to spin them. FormShow fetches the game and player, cuts the page to the
 * number of stories, fills the rows, fits the headlines and draws. The arrow clicks move one point
 * at a time between the HQ and the player's spin array, which is indexed by story, and then refill
 * and redraw the rows. A timer keeps the page in front while it is open and pauses during notices.
 */
#include "dialogs/Spin_meisters_form.h"

#include "campaign/News_box.h"
#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Calendar.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kSilver = 0xC0C0C0;
const gui::Font kSmall = {"Times New Roman", 10, gui::kBlack};
const gui::Font kFigure = {"Times New Roman", 16, gui::kWhite};
const gui::ShapeSpec kRowBackground = {gui::ShapeKind::Rectangle, {kSilver}, {gui::kBlack}};
// Matched against the whole headline, so it must equal the text the news box gives. A story with
// this headline loses its strip and figures in fillRows, and setTornPaperRegion shortens the page
// to suit.
const char* const kElectionBegins = "Election Begins!";

#define LABEL(name, left, top, font, caption) {name, Kind::Label, left, top, 0, 0, 1, "", caption, font}
// The last argument becomes the tag, which the arrow handlers pass on as the story index. The
// coins have the plain cursor 1 and get no click handler; they only mark the CP column.
#define ICON(name, left, top, size, cursor, row) \
	{name, Kind::Button, left, top, size, size, cursor, "", "", {}, "", {}, false, false, row}

// The front page. The row labels' captions are placeholders replaced on show; the value labels keep
// theirs until then, so that the captions above them can be centred as laid out.
const gui::PlaceholderEntry kSpinPlaceholders[] = {
    {"bannerImage", Kind::Image, 33, 7, 673, 75},
    {"doneImage", Kind::Image, 706, 11, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp"},
    LABEL("dateLabel", 58, 78, kSmall, "Date"),
    LABEL("volumeNumberLabel", 600, 78, kSmall, "Volume"),
    LABEL("headlineLabel0", 22, 92, (gui::Font{"Times New Roman", 48, gui::kBlack}), "Headline"),
    LABEL("headlineLabel1", 29, 217, (gui::Font{"Letter Gothic MT", 24, gui::kBlack}), "Headline"),
    LABEL("headlineLabel2", 29, 306, (gui::Font{"Letter Gothic MT", 24, gui::kBlack}), "Headline"),
    {"HUDShape0", Kind::Shape, 8, 168, 721, 45, 1, "", "", {}, "", kRowBackground},
    {"HUDShape1", Kind::Shape, 7, 256, 721, 45, 1, "", "", {}, "", kRowBackground},
    {"HUDShape2", Kind::Shape, 7, 345, 721, 45, 1, "", "", {}, "", kRowBackground},
    {"playerImage0", Kind::Image, 17, 175, 32, 32},
    {"playerImage1", Kind::Image, 17, 263, 32, 32},
    {"playerImage2", Kind::Image, 17, 352, 32, 32},
    {"issueButton0", Kind::Image, 323, 174, 32, 32},
    {"issueButton1", Kind::Image, 323, 262, 32, 32},
    {"issueButton2", Kind::Image, 323, 351, 32, 32},
    LABEL("whoAboutLabel0", 57, 184, kSmall, "Who"),
    LABEL("whoAboutLabel1", 57, 272, kSmall, "Who"),
    LABEL("whoAboutLabel2", 57, 361, kSmall, "Who"),
    LABEL("profileTextLabel0", 157, 172, kSmall, ""),
    LABEL("profileTextLabel1", 157, 260, kSmall, ""),
    LABEL("profileTextLabel2", 157, 349, kSmall, ""),
    LABEL("spinTextLabel0", 211, 172, kSmall, ""),
    LABEL("spinTextLabel1", 211, 260, kSmall, ""),
    LABEL("spinTextLabel2", 211, 349, kSmall, ""),
    LABEL("powerTextLabel0", 269, 172, kSmall, ""),
    LABEL("powerTextLabel1", 269, 260, kSmall, ""),
    LABEL("powerTextLabel2", 269, 349, kSmall, ""),
    LABEL("profileLabel0", 157, 186, kFigure, "5"),
    LABEL("profileLabel1", 157, 274, kFigure, "5"),
    LABEL("profileLabel2", 157, 363, kFigure, "5"),
    LABEL("spinLabel0", 211, 186, kFigure, "+1"),
    LABEL("spinLabel1", 211, 274, kFigure, "+1"),
    LABEL("spinLabel2", 211, 363, kFigure, "+1"),
    LABEL("powerLabel0", 269, 186, kFigure, "5"),
    LABEL("powerLabel1", 269, 274, kFigure, "5"),
    LABEL("powerLabel2", 269, 363, kFigure, "5"),
    LABEL("issueFocusLabel0", 365, 184, kSmall, "Issue"),
    LABEL("issueFocusLabel1", 365, 272, kSmall, "Issue"),
    LABEL("issueFocusLabel2", 365, 361, kSmall, "Issue"),
    ICON("CPIconButton0", 527, 175, 32, 1, 0),
    ICON("CPIconButton1", 527, 263, 32, 1, 1),
    ICON("CPIconButton2", 527, 352, 32, 1, 2),
    ICON("decreaseCPButton0", 567, 182, 20, kClick, 0),
    ICON("decreaseCPButton1", 567, 270, 20, kClick, 1),
    ICON("decreaseCPButton2", 567, 359, 20, kClick, 2),
    ICON("increaseCPButton0", 591, 182, 20, kClick, 0),
    ICON("increaseCPButton1", 591, 270, 20, kClick, 1),
    ICON("increaseCPButton2", 591, 359, 20, kClick, 2),
    LABEL("CPLabel0", 620, 185, kSmall, "CP"),
    LABEL("CPLabel1", 620, 272, kSmall, "CP"),
    LABEL("CPLabel2", 620, 361, kSmall, "CP"),
};

#undef LABEL
#undef ICON

// The labels in drawing order, ten per row.
const char* const kRowLabels[] = {"profileLabel",    "issueFocusLabel", "spinLabel",       "whoAboutLabel",
                                  "headlineLabel",   "powerLabel",      "CPLabel",         "profileTextLabel",
                                  "spinTextLabel",   "powerTextLabel"};
// Each headline has a band that ends 3 pixels above its strip: 92 + 73 = 165 against a strip at
// 168, 217 + 36 = 253 against 256, and 306 + 36 = 342 against 345. Moving a HUDShape in the table
// means changing these values as well.
const int kHeadlineTops[] = {92, 217, 306};
const int kHeadlineHeights[] = {73, 36, 36};
constexpr int kPaperTeeth = 15;
constexpr int kToothWidth = 20;
constexpr size_t kMaxOutlinePoints = 500;

} // namespace

TspinMeistersForm::TspinMeistersForm(CampaignContext& main)
    : OwnerDrawnForm(kWidth, kHeight, &main.window()), placeholders(kSpinPlaceholders),
      bannerImage(placeholders["bannerImage"]), doneImage(placeholders["doneImage"]),
      dateLabel(placeholders["dateLabel"]), volumeNumberLabel(placeholders["volumeNumberLabel"]),
      mainWindow(main), bringToFrontTimer(1000, [this] { bringToFront(); }) {
	color = gui::kWhite;
	helpContext = 2400;
	// Without its masthead the paper still carries the day's stories: the turn goes on.
	bannerImage.picture = loadPictureOrBlank("graphics/general/english/spin-meisters/daily-political-times.bmp");
	// A blank picture leaves the banner at the 673 by 75 of the table.
	if (!bannerImage.picture.empty()) {
		bannerImage.width = bannerImage.picture.width();
		bannerImage.height = bannerImage.picture.height();
	}
	setRowCaptions();

	images = {&doneImage, &bannerImage};
	for (int i = 0; i < kRows; ++i)
		shapes.push_back(&row("HUDShape", i));
	// Nine icons in the order coins, decrease, increase, each by row. makeButtonIcons adds its
	// pictures in this same order and drawWindow pairs them by index: 4 is decreaseCPButton1 and
	// the second left arrow.
	for (const char* name : {"CPIconButton", "decreaseCPButton", "increaseCPButton"})
		for (int i = 0; i < kRows; ++i)
			iconButtons.push_back(&row(name, i));
	for (int i = 0; i < kRows; ++i)
		for (const char* name : kRowLabels)
			labels.push_back(&row(name, i));
	labels.push_back(&dateLabel);
	labels.push_back(&volumeNumberLabel);
	makeHoverStates();
	clicksPlaySound = false;
	makeButtonIcons();

	doneImage.onClick = [this] { doneImageClick(); };
	for (int i = 0; i < kRows; ++i) {
		row("decreaseCPButton", i).onClick = [this, i] { decreaseCPLabel0Click(row("decreaseCPButton", i).tag); };
		row("increaseCPButton", i).onClick = [this, i] { increaseCPLabel0Click(row("increaseCPButton", i).tag); };
	}
}

// Centres each small caption over the figure below it. Row 0's value label serves all three rows
// because a column has the same left in each. A value at 157 that is 8 wide under a caption 40
// wide gives 157 + 4 - 20 = 141. The caption is set first, since its width enters the sum.
void TspinMeistersForm::setRowCaptions() {
	const std::pair<const char*, const char*> captions[] = {
	    {"profile", "Profile:"}, {"spin", "Spin:"}, {"power", "Power:"}};
	for (const auto& [stem, text] : captions) {
		const gui::Placeholder& value = placeholders[std::string(stem) + "Label0"];
		for (int i = 0; i < kRows; ++i) {
			gui::Placeholder& caption = row((std::string(stem) + "TextLabel").c_str(), i);
			caption.setCaption(text);
			caption.left = value.left + value.width / 2 - caption.width / 2;
		}
	}
}

// Three CP coins, three arrows left and three right, as the window's icon buttons draw them.
void TspinMeistersForm::makeButtonIcons() {
	// Starting from a new list keeps the picture numbers at 0 to 8 even if this runs again.
	buttonIconImageList = gui::ImageList(32, 32);
	for (int i = 0; i < kRows; ++i) {
		gui::Bitmap coin(32, 32, gui::kWhite);
		gui::Canvas& canvas = coin.canvas();
		canvas.pen = gui::Pen{0x004080};
		canvas.brush = gui::Brush{0x00C0FF};
		canvas.ellipse(1, 1, 31, 31);
		canvas.brush.style = gui::BrushStyle::Clear;
		canvas.font = gui::Font{"Arial", 9, 0x003060, true};
		canvas.textOut(16 - canvas.textWidth("CP") / 2, 16 - canvas.textHeight("CP") / 2, "CP");
		buttonIconImageList.addMasked(coin, gui::kWhite);
	}
	for (bool left : {true, false})
		for (int i = 0; i < kRows; ++i) {
			// The pictures in the list are 32 square, but the arrow buttons are 20, so only the
			// top left 20 by 20 is painted and the white rest is masked out. The arrowhead is
			// 0xF0F0F0 because pure white would be masked out as well.
			gui::Bitmap arrow(32, 32, gui::kWhite);
			gui::Canvas& canvas = arrow.canvas();
			canvas.pen = gui::Pen{gui::kNavy};
			canvas.brush = gui::Brush{0x404040};
			canvas.rectangle(0, 0, 20, 20);
			canvas.brush = gui::Brush{0xF0F0F0};
			canvas.pen = gui::Pen{0xF0F0F0};
			if (left)
				canvas.polygon({{5, 10}, {14, 4}, {14, 16}});
			else
				canvas.polygon({{15, 10}, {6, 4}, {6, 16}});
			buttonIconImageList.addMasked(arrow, gui::kWhite);
		}
}

// fillRows has to precede fitHeadlines, which measures the captions it sets. Without a game the
// rows are not filled, and the page is cut to the height of an edition with no stories.
void TspinMeistersForm::FormShow() {
	game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	centreForm(*this);
	setTornPaperRegion();
	fillRows();
	fitHeadlines();
	resetHoverStates();
	drawWindow();
	playSound("sounds/paper.wav", gui::kSoundAsync, mainFormCore().soundOn);
	bringToFrontTimer.setEnabled(true);
}

// Stops the ticks that would otherwise go on raising a closed window.
void TspinMeistersForm::FormClose() {
	bringToFrontTimer.setEnabled(false);
}

// Runs on show and again after arrow clicks, so it sets both states of each mark it touches
// instead of relying on the last pass. As a hidden mark, showHint is true for whatever a row must
// not show.
void TspinMeistersForm::fillRows() {
	if (!game || !player) return;
	NewsBox& news = game->getNewsBox();
	const double today = game->getToday();
	dateLabel.setCaption(formatDate(dayOfWeek(today), today));
	// Both dates are cut to whole days before the subtraction. On the start date the difference is
	// 0, which is printed as 1.
	long long number = static_cast<long long>(today) - static_cast<long long>(game->getStartDate());
	if (number == 0) number = 1;
	volumeNumberLabel.setCaption("Volume 1, Number " + std::to_string(number));
	// Set after the caption so that the text ends at 679 however many digits the number has; a
	// label 100 wide starts at 579.
	volumeNumberLabel.left = 679 - volumeNumberLabel.width;

	const int playerIndex = game->getCurrentPlayerIndex();
	const RASKintArray& spinCP = player->getSpinCPArray();
	for (int i = 0; i < kRows; ++i) {
		gui::Placeholder* const buttons[] = {&row("CPIconButton", i), &row("decreaseCPButton", i),
		                                     &row("increaseCPButton", i)};
		gui::Placeholder* const figures[] = {&row("profileTextLabel", i), &row("spinTextLabel", i),
		                                     &row("powerTextLabel", i),   &row("profileLabel", i),
		                                     &row("spinLabel", i),        &row("powerLabel", i)};
		if (i >= news.getNumStories()) {
			for (const char* name : kRowLabels)
				row(name, i).setCaption("");
			// A row without a story offers nothing to spin.
			for (gui::Placeholder* button : buttons)
				button->showHint = true;
			// The strip's own mark is left alone: setTornPaperRegion has cut the page above the
			// strips of unused rows.
			continue;
		}
		const std::string headline = news.getHeadline(i);
		row("headlineLabel", i).setCaption(headline);
		row("profileLabel", i).setCaption(std::to_string(news.getProfile(i)));
		const int subject = news.getWhoAbout(i);
		const Player* about = subject == -1 ? nullptr : game->getPlayer(subject);
		row("whoAboutLabel", i).setCaption(about ? about->getPresident().getLastName() : "");
		row("spinLabel", i).setCaption(formatSignedChange(news.getSpin(i), false, ""));
		const int topic = news.getIssueFocus(i);
		row("issueFocusLabel", i).setCaption(topic == -1 ? "" : game->getIssueName(topic));
		row("powerLabel", i).setCaption(std::to_string(news.getPower(i)));
		if (news.isSpinnable(i)) {
			for (gui::Placeholder* button : buttons)
				button->showHint = false;
			const int committed = spinCP.getValue(i);
			std::string text = std::to_string(committed) + " CP";
			// With 3 points committed and a chance of 45 the label reads "3 CP, 45% spin"; with
			// none it is just "0 CP".
			if (committed > 0) text += ", " + std::to_string(game->getSpinChance(playerIndex, i)) + "% " + "spin";
			row("CPLabel", i).setCaption(text);
		} else {
			row("CPLabel", i).setCaption("");
			for (gui::Placeholder* button : buttons)
				button->showHint = true;
		}
		if (headline == kElectionBegins) {
			row("HUDShape", i).showHint = true;
			for (gui::Placeholder* figure : figures)
				figure->showHint = true;
		} else {
			row("HUDShape", i).showHint = false;
			for (gui::Placeholder* figure : figures)
				figure->showHint = false;
			// The loop above has just shown all six figures, so hiding the power of a one-day
			// event must come after it.
			const bool oneDayEvent = news.getStoryType(i) == NewsStory::EventStory;
			row("powerTextLabel", i).showHint = oneDayEvent;
			row("powerLabel", i).showHint = oneDayEvent;
		}
	}
}

// Steps a wide headline down one font size at a time until it leaves 25 pixels free on each side
// or reaches size 3. It is then centred in its band: 51 high in row 0 gives 92 + (73 - 51) / 2 =
// 103.
void TspinMeistersForm::fitHeadlines() {
	for (int i = 0; i < kRows; ++i) {
		gui::Placeholder& headline = row("headlineLabel", i);
		gui::Font font = headline.font;
		while (headline.width > clientWidth() - 50 && font.size >= 4) {
			--font.size;
			headline.setFont(font);
		}
		headline.left = clientWidth() / 2 - headline.width / 2;
		headline.top = kHeadlineTops[i] + (kHeadlineHeights[i] - headline.height) / 2;
	}
}

void TspinMeistersForm::setTornPaperRegion() {
	const int stories = game ? game->getNewsBox().getNumStories() : 0;
	const gui::Placeholder& lastRow = row("HUDShape", 2);
	// The page ends where the first unused headline would begin: 217 after one story, 306 after
	// two. With three or more it ends 6 below the last strip, at 345 + 45 + 6 = 396.
	int y = stories == 0   ? 100
	        : stories == 1 ? kHeadlineTops[1]
	        : stories == 2 ? kHeadlineTops[2]
	                       : lastRow.top + lastRow.height + 6;
	for (int i = 0; i < std::min(stories, kRows); ++i)
		if (game->getNewsBox().getHeadline(i) == kElectionBegins) {
			// The election story hides its strip, so the page gives up that strip's 45 pixels and
			// 5 more. With it as the only story, 217 becomes 167, just under the headline band
			// that ends at 165.
			y -= row("HUDShape", 0).height + 5;
			break;
		}
	const int w = width();
	outline = {{0, 0}, {w - 1, 0}, {w - 1, y}};
	int x = w - 1;
	bool low = true;
	// Walks the lower edge from right to left, alternating 15 pixels below y and y itself, and
	// closes at the left corner. A width of 61 gives teeth at 40, 20 and 0 before the corner. The
	// size test keeps one place for that corner, so the outline never exceeds 500 points.
	for (;;) {
		x -= kToothWidth;
		if (x < 0 || outline.size() + 1 >= kMaxOutlinePoints) {
			outline.push_back({0, y});
			break;
		}
		outline.push_back({x, low ? y + kPaperTeeth : y});
		low = !low;
	}
	setRegion(outline);
}

// The issue and player pictures go on last, over the strips. Their placeholders are in no draw
// list and only supply positions.
void TspinMeistersForm::drawWindow() {
	gui::Canvas& canvas = backBufferCanvas();
	fillWithColour();
	drawShapes();
	drawImages();
	for (size_t i = 0; i < iconButtons.size(); ++i)
		if (iconButtons[i]->isShown())
			buttonIconImageList.draw(canvas, iconButtons[i]->left, iconButtons[i]->top, int(i));
	drawLabels();
	if (!game) return;
	NewsBox& news = game->getNewsBox();
	const gui::ImageList* issueIcons = mainFormCore().graphics().issueIcons;
	for (int i = 0; i < std::min(news.getNumStories(), kRows); ++i) {
		const int topic = news.getIssueFocus(i);
		if (topic != -1) {
			const gui::Placeholder& place = row("issueButton", i);
			// Topics below kNumAttributes are leader attributes and are drawn straight on the
			// strip; issues get a black square behind the icon. The topic number is also the
			// picture number.
			if (topic >= Game::kNumAttributes) {
				canvas.pen = gui::Pen{gui::kBlack};
				canvas.brush = gui::Brush{gui::kBlack};
				canvas.rectangle(place.left, place.top, place.left + place.width, place.top + place.height);
			}
			if (issueIcons) issueIcons->draw(canvas, place.left, place.top, topic);
		}
		const int subject = news.getWhoAbout(i);
		if (subject != -1 && game->isValidPlayer(subject)) {
			const gui::Placeholder& place = row("playerImage", i);
			game->drawPlayerGraphicSimple(2, subject, backBufferBitmap(), place.left, place.top, false);
		}
	}
}

// The timer is off while the message is up, since a tick would raise the paper over it.
void TspinMeistersForm::showNotice(const std::string& text) {
	bringToFrontTimer.setEnabled(false);
	showMessageForm(text, this);
	bringToFrontTimer.setEnabled(true);
}

void TspinMeistersForm::increaseCPLabel0Click(int story) {
	if (!game || !player) return;
	HQ& hq = player->getHQ();
	// A story that cannot be spun (or a row without one) takes no points: nothing would spend them.
	if (hq.getAffordableCP(1, false) == 0 || !game->getNewsBox().isSpinnable(story) || story < 0 ||
	    story >= kRows) {
		showNotice("Not enough CPs!");
	} else if (game->getSpinChance(game->getCurrentPlayerIndex(), story) >= 100) {
		showNotice("Already at 100% chance of success!");
		return;
	} else {
		// The two changes belong together: each point in a story's cell is one the HQ has paid,
		// which is what lets decreaseCPLabel0Click refund it.
		hq.spendCP(1, false);
		RASKintArray& cells = player->getSpinCPArray();
		cells.setValue(story, cells.getValue(story) + 1);
	}
	fillRows();
	redraw();
}

void TspinMeistersForm::decreaseCPLabel0Click(int story) {
	if (!game || !player) return;
	RASKintArray& cells = player->getSpinCPArray();
	// The range test comes first so that getValue sees only valid rows. A story with 0 points
	// committed refunds nothing, which keeps the cell from going negative.
	if (story >= 0 && story < kRows && cells.getValue(story) > 0 && game->getNewsBox().isSpinnable(story)) {
		player->getHQ().refundCP(1);
		cells.setValue(story, cells.getValue(story) - 1);
	}
	fillRows();
	redraw();
}

void TspinMeistersForm::doneImageClick() {
	setModalResult(gui::kResultOk);
}

void TspinMeistersForm::FormKeyPress(char key) {
	if (key == ' ') doneImageClick();
}

// The paper lies still: a press does not drag it.
void TspinMeistersForm::FormMouseDown(gui::MouseButton, int, int) {}

void TspinMeistersForm::FormMouseMove(int x, int y) {
	if (handleButtonHover(hoverImages, images, hoverImageStates, x, y, nullptr, buttons, iconButtons, buttonStates,
	                      false))
		redraw();
}

// Clicks act on release, through the handlers set in the constructor. This form puts nothing in
// buttons; its arrows are in iconButtons.
void TspinMeistersForm::FormMouseUp(gui::MouseButton, int x, int y) {
	handleButtonClick(hoverImages, images, x, y, false, buttons, iconButtons);
}
