/*
 * Fixed captions, button pictures and click handlers are set once when the window is built, and
 * everything that depends on the game waits for FormShow, which fetches the current party and
 * calls updateTexts. Both click handlers do nothing without a party, change its polling state,
 * then call updateTexts, so the frame around yes or no follows the stored flag and not the click.
 * Switching on takes a command point here just when startsAtOnce says so.
 */
#include "dialogs/Poll_form.h"

#include "campaign/Player.h"
#include "engine/Game.h"
#include "foundation/Money_scale.h"
#include "foundation/Poll_data.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Image_list.h"
#include "shell/Campaign_context.h"
#include "shell/Drawing_functions.h"
#include "shell/Main_graphics.h"
#include "shell/Message_form.h"

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kWindowColour = 0x400000;
const gui::Font kText = {"Arial", 8, 0xFF962D};
// The clear brush leaves the button picture visible inside the outline. Each frame is two pixels
// larger on every side than its picture: 67 to 156 around 69 to 154 for yes.
const gui::ShapeSpec kMark = {gui::ShapeKind::Rectangle, {kWindowColour, gui::BrushStyle::Clear}, {gui::kBlue}};
const char* const kAfterPollNote = "Once the private poll is completed, you will also see percentages in brackets on "
                                   "the main screen. These are the public poll (and possibly inaccurate) numbers.";

#define SHOWN(name, kind, left, top, width, height, cursor, font, shape, hidden) \
	{name, kind, left, top, width, height, cursor, "", "", font, "", shape, hidden, true}

// The labels start at left 0 with no size because centre() places them once their captions are
// known. Both frames start hidden, and updateTexts decides which one appears.
const gui::PlaceholderEntry kPollPlaceholders[] = {
    SHOWN("daysSinceLastPollLabel", Kind::Label, 0, 51, 0, 0, 1, kText, {}, false),
    SHOWN("daysUntilLabel", Kind::Label, 0, 67, 0, 0, 1, kText, {}, false),
    SHOWN("publicPollPlusMinusLabel", Kind::Label, 0, 83, 0, 0, 1, kText, {}, false),
    SHOWN("publicPollPlusMinusLabel2", Kind::Label, 0, 99, 0, 0, 1, kText, {}, false),
    SHOWN("Label1", Kind::Label, 0, 115, 0, 0, 1, kText, {}, false),
    SHOWN("costToBuyPollLabel", Kind::Label, 0, 131, 0, 0, 1, kText, {}, false),
    SHOWN("Label5", Kind::Label, 0, 155, 0, 0, 1, kText, {}, false),
    SHOWN("pollEveryDayImage", Kind::Image, 69, 184, 85, 23, kClick, {}, {}, false),
    SHOWN("notPollEveryDayImage", Kind::Image, 165, 184, 85, 23, kClick, {}, {}, false),
    SHOWN("yesPollEveryDayShape", Kind::Shape, 67, 182, 89, 27, 1, {}, kMark, true),
    SHOWN("noPollEveryDayShape", Kind::Shape, 163, 182, 89, 27, 1, {}, kMark, true),
    {"doneImage", Kind::Image, 0, 0, 24, 24, kClick, "", "", {}, "graphics/general/done.bmp", {}, false, true},
};

#undef SHOWN

} // namespace

TpollForm::TpollForm(CampaignContext& main)
    : SkinnedControlsForm(kWidth, kHeight, &main.window(), true), placeholders(kPollPlaceholders),
      mainWindow(main) {
	color = kWindowColour;
	helpContext = 1900;
	title = "Polls";
	setCaption(title);
	at("Label1").setCaption("Cost to do own polling:");
	at("Label5").setCaption("Do private polling? (+- 1%)");
	// These two captions never change, so they are centred once; updateTexts centres again the
	// labels it rewrites.
	centre("Label1");
	centre("Label5");

	// The list is needed only in this constructor, since each picture is copied into its
	// placeholder's own bitmap. The file names and the placeholder names below must keep the same
	// order, yes before no, as one index serves both.
	gui::ImageList pictures(85, 23);
	MainGraphics::loadButtonImages(pictures, 85, 23, {"yes", "no"}, "poll", true, "-on.bmp");
	const char* const images[] = {"pollEveryDayImage", "notPollEveryDayImage"};
	for (int i = 0; i < 2; ++i) {
		gui::Placeholder& image = at(images[i]);
		image.picture = gui::Bitmap(image.width, image.height, kWindowColour);
		pictures.draw(image.picture.canvas(), 0, 0, i);
	}
	at("pollEveryDayImage").onClick = [this] { pollEveryDayImageClick(); };
	at("notPollEveryDayImage").onClick = [this] { notPollEveryDayImageClick(); };
	at("doneImage").onClick = [this] { doneImageClick(); };
	attachVisiblePlaceholders(placeholders);
}

void TpollForm::centre(const char* label) {
	centreHorizontally(at(label), *this);
}

void TpollForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.doneImage = &at("doneImage")});
	// The party is fetched at each showing because the turn may have passed on. Without a game it
	// becomes null, and updateTexts and the click handlers then return early.
	const Game* game = mainWindow.getGame();
	player = game ? game->getCurrentPlayer() : nullptr;
	updateTexts();
}

void TpollForm::updateTexts() {
	const Game* game = mainWindow.getGame();
	if (!game || !player) return;
	const bool fogOfWar = game->isFogOfWar() != 0;
	at("publicPollPlusMinusLabel").setCaption(fogOfWar ? "Public polls are +- 3%" : "Public polls are accurate.");
	at("publicPollPlusMinusLabel2").setCaption("");
	at("daysSinceLastPollLabel")
	    .setCaption("Days since last poll: " + std::to_string(player->getOwnPoll().getDaysSinceLastPoll()));
	at("daysUntilLabel").setCaption("Next public poll released: " + weekdayName(game->getPollWeekday()));
	// Setting showHint to true hides a placeholder. With exact public polls the price and both
	// choices disappear.
	for (const char* name : {"costToBuyPollLabel", "Label1", "Label5", "pollEveryDayImage", "notPollEveryDayImage"})
		at(name).showHint = !fogOfWar;
	// Private polling cannot be chosen while the public polls are exact.
	at("yesPollEveryDayShape").showHint = !fogOfWar || player->pollEveryDay == 0;
	// Under fog of war exactly one frame is visible: a pollEveryDay of 1 shows yes and hides no,
	// and 0 does the reverse. Without fog both conditions are true and both frames are hidden.
	at("noPollEveryDayShape").showHint = !fogOfWar || player->pollEveryDay != 0;
	// The cost is widened to 64 bits before it is scaled, so the product is not limited to the
	// range of int.
	if (fogOfWar)
		at("costToBuyPollLabel")
		    .setCaption(game->getCurrencySymbol() + " " + formatThousands(int64_t(Game::kPrivatePollCost) * getMoneyScale()) +
		                "/poll, 1 CP/turn");
	for (const char* name : {"daysSinceLastPollLabel", "daysUntilLabel", "publicPollPlusMinusLabel",
	                         "publicPollPlusMinusLabel2", "costToBuyPollLabel"})
		centre(name);
	repaint();
}

// The game is used without a null test, so callers must check player first: FormShow sets it only
// when there is a game. The start date counts whatever its weekday.
bool TpollForm::startsAtOnce() const {
	const Game& game = *mainWindow.getGame();
	return game.isDayAfterPollWeekday() || game.getToday() == game.getStartDate();
}

void TpollForm::pollEveryDayImageClick() {
	// A second click on yes stops here, so the point cannot be charged twice.
	if (!player || player->pollEveryDay != 0) return;
	if (startsAtOnce()) {
		HQ& hq = player->getHQ();
		// The test comes before any flag is written, so a party that cannot pay stays switched
		// off.
		if (hq.getAffordableCP(1, false) == 0) {
			showMessageForm("Not enough CPs!", this);
			return;
		}
		hq.spendCP(1, false);
		player->privatePollPaid = 1;
		showMessageForm("Private polling initiated. The next poll will contain accurate information (+- 1%).", this);
	} else {
		// A delayed start takes no point and does not test for one, so it can be chosen with none
		// left.
		player->privatePollPaid = 0;
		showMessageForm("Private polling initiated. Private polling will begin after the next poll.", this);
	}
	player->pollEveryDay = 1;
	showMessageForm(kAfterPollNote, this);
	setModalResult(gui::kResultOk);
	updateTexts();
}

void TpollForm::notPollEveryDayImageClick() {
	if (!player || player->pollEveryDay == 0) return;
	player->stopPollingEveryDay();
	updateTexts();
}

