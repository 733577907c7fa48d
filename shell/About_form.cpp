/*
 * Lays out and draws the about window from a table of placeholders, with an optional block of
 * credits that makes the window taller. The constructor looks the controls up by name, moves the
 * lower ones down to make room for the credits and ties clicks to handlers. FormShow then sets the
 * remaining captions, fits the frames round the pictures and draws everything. A closing flag,
 * cleared on each show and set by the Done click, decides whether the form may close.
 */
#include "shell/About_form.h"

#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/Drawing_functions.h"

namespace {

const std::string kGameTitle = "Votarion: Parliamentary Edition";
const std::string kSupportAddress = "support@votarion.example";
const std::string kWebAddress = "www.votarion.example";
const std::string kWebPage = "https://www.votarion.example/";
const std::string kMakerLine = "Marvolt Games, 2026";

// Colours hold blue in the high byte and red in the low one: 0xFF9428 is red 0x28, green 0x94,
// blue 0xFF.
constexpr gui::Colour kBlueText = 0xFF9428;
constexpr gui::Colour kCreditColour = 0xFF962D;
constexpr gui::Colour kAqua = 0xFFFF00;
constexpr gui::Colour kFrameColour = 0xFF8000;

const gui::Font kTitleFont = {"Times New Roman", -16, gui::kWhite};
gui::Font smallFont(gui::Colour colour) {
	return {"MS Sans Serif", -11, colour};
}
// The clear brush leaves the inside unpainted, so only the outline shows.
const gui::ShapeSpec kPictureFrame = {
    gui::ShapeKind::Rectangle, {kFrameColour, gui::BrushStyle::Clear}, {kFrameColour}};

// The names must match the strings the constructor looks up. Zeros are placeholders for values
// worked out later: the shapes take their bounds from the pictures in FormShow, and the labels
// with a left of 0 are centred once they have captions.
const gui::PlaceholderEntry kAboutPlaceholders[] = {
    // name              kind               left top  width height cursor hint
    {"doneImage", gui::Kind::Image, 0, 10, 24, 24, 2, "", "", {}, "graphics/general/done.bmp"},
    {"corporateImage", gui::Kind::Image, 48, 176, 80, 120, 1, "", "", {}, "graphics/general/english/about/maker.bmp"},
    {"logoImage", gui::Kind::Image, 132, 176, 80, 120, 1, "", "", {}, "graphics/general/english/about/logo.bmp"},
    {"webSiteLinkImage", gui::Kind::Image, 89, 272, 89, 23, 2},
    {"urlImage", gui::Kind::Image, 95, 330, 121, 18, 2},
    {"pictureShape", gui::Kind::Shape, 0, 0, 0, 0, 1, "", "", {}, "", kPictureFrame},
    {"corporateShape", gui::Kind::Shape, 0, 0, 0, 0, 1, "", "", {}, "", kPictureFrame},
    {"quilmoLabel", gui::Kind::Label, 0, 48, 0, 0, 1, "", "", kTitleFont},
    {"presentsLabel", gui::Kind::Label, 0, 64, 0, 0, 1, "", "", kTitleFont},
    {"caldrixLabel", gui::Kind::Label, 0, 95, 0, 0, 1, "", "", kTitleFont},
    {"commentsLabel", gui::Kind::Label, 0, 127, 0, 0, 1, "", "", smallFont(kBlueText)},
    {"emailLabel", gui::Kind::Label, 0, 145, 0, 0, 1, "", "", smallFont(gui::kWhite)},
    {"visitLabel", gui::Kind::Label, 0, 315, 0, 0, 1, "", "", smallFont(kBlueText)},
    {"urlLabel", gui::Kind::Label, 100, 331, 0, 0, 1, "", "", smallFont(kAqua)},
    {"makerLabel", gui::Kind::Label, 0, 359, 0, 0, 1, "", "", smallFont(kBlueText)},
    {"creditsLabel", gui::Kind::Label, 22, 127, 265, 0, 1, "", "", smallFont(kCreditColour), "", {}, true},
};

// How far the credit block pushes the controls below it: its lines and a margin, or nothing.
int creditBlockShift(const LineList& credits) {
	// Without credits the table's layout stands as it is. With 8 lines of, say, 13 pixels the
	// shift is 8 * 13 + 14 = 118, so the window is 421 + 118 = 539 high.
	if (credits.empty()) return 0;
	return gui::textHeight(smallFont(kCreditColour), "A") * int(credits.size()) + 14;
}

} // namespace

const LineList kAboutCredits = {
    "Game design: Ilse Marvolt",
    "Programming: the Marvolt team",
    "Scenarios: Teodor Quill, Anja Berenstadt",
    "Campaign research: Institute for Civic Play",
    "Pictures: Mirela Dunmore",
    "Sound: Paavo Lindqvist",
    "Testing: the Thursday night players",
    "Thanks to every volunteer at every door",
};

TaboutForm::TaboutForm(gui::Form* owner, const LineList& creditLines)
    : OwnerDrawnForm(310, 421 + creditBlockShift(creditLines), owner), openWebPage(gui::openWebPage),
      placeholders(kAboutPlaceholders), doneImage(placeholders["doneImage"]), logoImage(placeholders["logoImage"]),
      webSiteLinkImage(placeholders["webSiteLinkImage"]), corporateImage(placeholders["corporateImage"]),
      urlImage(placeholders["urlImage"]), pictureShape(placeholders["pictureShape"]),
      corporateShape(placeholders["corporateShape"]), presentsLabel(placeholders["presentsLabel"]),
      caldrixLabel(placeholders["caldrixLabel"]), commentsLabel(placeholders["commentsLabel"]),
      emailLabel(placeholders["emailLabel"]), visitLabel(placeholders["visitLabel"]),
      urlLabel(placeholders["urlLabel"]), makerLabel(placeholders["makerLabel"]),
      quilmoLabel(placeholders["quilmoLabel"]), creditsLabel(placeholders["creditsLabel"]), credits(creditLines) {
	color = gui::kNavy;
	helpContext = 500;
	// The game calls itself by its product title everywhere else.
	setCaption("About Votarion");
	// The table gives these labels no width, so their captions are set before they are centred.
	quilmoLabel.setCaption("Marvolt");
	presentsLabel.setCaption("presents");
	commentsLabel.setCaption("Any problems, comments, questions, let us know.");
	visitLabel.setCaption("Visit the web-site:");
	for (gui::Placeholder* label : {&quilmoLabel, &presentsLabel, &commentsLabel, &visitLabel})
		centreHorizontally(*label, *this);

	// The window was made taller by the shift already.
	const int shift = creditBlockShift(credits);
	// The block's own height leaves out the margin of 14 that creditBlockShift adds, which becomes
	// the gap between the last credit and commentsLabel.
	creditsLabel.height = gui::textHeight(creditsLabel.font, "A") * int(credits.size());
	// The credits start at 127, the same top as commentsLabel, so what stands there or lower has
	// to make way: with a shift of 118 commentsLabel moves to 245. The title labels above stay
	// put.
	for (gui::Placeholder* control :
	     {&commentsLabel, &emailLabel, &corporateImage, &logoImage, &visitLabel, &urlLabel, &urlImage, &makerLabel})
		control->top += shift;

	// The lists hold pointers, so captions and positions changed later in FormShow are seen
	// through them.
	images = {&doneImage, &logoImage, &webSiteLinkImage, &corporateImage, &urlImage};
	shapes = {&pictureShape, &corporateShape};
	labels = {&presentsLabel, &caldrixLabel, &commentsLabel, &emailLabel,  &visitLabel,
	          &urlLabel,      &makerLabel,   &quilmoLabel,   &creditsLabel};
	imagesOnly = true;
	makeHoverStates();
	doneImage.onClick = [this] { doneClick(); };
	// urlImage has no picture in the table; its 121 by 18 area covers the start of urlLabel, which
	// makes the drawn address clickable.
	urlImage.onClick = [this] { urlLabelClick(); };
	webSiteLinkImage.onClick = [this] { urlLabelClick(); };
}

void TaboutForm::FormShow() {
	centreHorizontally(presentsLabel, *this);
	// Placed before the frames below, which are measured from it. With the table's numbers the
	// logo goes to 48 + 80 + 1 = 129, not the 132 given there.
	logoImage.left = corporateImage.left + corporateImage.width + 1;
	logoImage.top = corporateImage.top;
	for (auto [shape, picture] : {std::pair{&pictureShape, &logoImage}, std::pair{&corporateShape, &corporateImage}}) {
		shape->left = picture->left - 1;
		shape->top = picture->top - 1;
		shape->width = picture->width + 1;
		shape->height = picture->height + 1;
	}
	makerLabel.setCaption(kMakerLine);
	caldrixLabel.setCaption(kGameTitle);
	emailLabel.setCaption(kSupportAddress);
	urlLabel.setCaption(kWebAddress);
	for (gui::Placeholder* label : {&makerLabel, &caldrixLabel, &emailLabel})
		centreHorizontally(*label, *this);
	// This overrides the table's colours: urlLabel loses its aqua here, and drawForm draws the
	// address again in aqua with an outline.
	for (gui::Placeholder* label : {&caldrixLabel, &emailLabel, &urlLabel, &quilmoLabel, &presentsLabel})
		label->font.colour = gui::kWhite;
	// Cleared on every show, so a form shown a second time again refuses to close until Done is
	// clicked.
	closing = 0;
	mainFormCore().graphics().startWindow(*this, {.doneImage = &doneImage});
	resetHoverStates();
	drawForm();
}

// The order matters, as later drawing covers earlier: the frame comes first, then shapes, images
// and labels, and last the credits and the outlined address. creditsLabel only lends its font and
// bounds to the credit text.
void TaboutForm::drawForm() {
	gui::Canvas& canvas = drawSkinnedFrame(width());
	drawShapes();
	drawImages();
	drawLabels();
	const gui::Font& font = creditsLabel.font;
	drawPagedText(credits, canvas, creditsLabel.left, creditsLabel.top, creditsLabel.width, creditsLabel.height,
	              font.name, font.size, font.colour, true, 0);
	MainGraphics::drawOutlinedText(canvas, kAqua, 0, gui::kBlue, urlLabel.font.name, urlLabel.font.size, urlLabel.left,
	                               urlLabel.top, urlLabel.caption(), false);
}

void TaboutForm::FormCloseQuery(bool& canClose) {
	canClose = closing == 1;
}

void TaboutForm::doneClick() {
	// Set before doneImageClick, because FormCloseQuery refuses any close while the flag is not 1.
	closing = 1;
	doneImageClick();
}

void TaboutForm::urlLabelClick() {
	// With an empty openWebPage the click does nothing. The page opened is the full URL, while the
	// label shows the address without its scheme.
	if (openWebPage) openWebPage(kWebPage);
}
