/*
 * Tells a human party how its election ended and shows its rating as the framed rung of a ladder
 * of twelve labels. The constructor lays out the placeholders and fills in the fixed captions,
 * setResult chooses the sentences, the title, the rung and the cheer, FormShow turns these into
 * pictures and colours, and drawForm paints them on the back buffer. setResult belongs before the
 * showing, because FormShow reads the rung and the cheer flag it leaves; without it the window has
 * no title and rates the party on the last rung.
 */
#include "shell/Winner_form.h"

#include "platform/Services.h"
#include "shell/Drawing_functions.h"

namespace {

constexpr gui::Colour kWindowColour = 0x510000;
constexpr gui::Colour kAchievedColour = 0xFFFF00;
constexpr gui::Point kPanel{68, 168};
constexpr int kPanelWidth = 321;
constexpr int kPanelHeight = 281;
// Offsets from the panel's top, not the window's: the first rung lies at 168 + 8 = 176, the last
// at 168 + 248 = 416. The steps are 22 pixels except for two of 21, so no fixed step reproduces
// them.
constexpr int kRungTops[kRatingRungs] = {8, 30, 52, 73, 95, 117, 139, 161, 183, 204, 226, 248};

const gui::Font kTextFont = {"Times New Roman", 12, gui::kWhite};
const gui::Font kBoldFont = {"Times New Roman", 12, gui::kWhite, true};

// The table is built on the first call and kept for later windows; both vectors are static so that
// the name pointers in the entries stay valid.
const std::vector<gui::PlaceholderEntry>& winnerPlaceholders() {
	static std::vector<std::string> names;
	static std::vector<gui::PlaceholderEntry> table;
	if (!table.empty()) return table;
	table = {
	    // name              kind              left top  width height cursor
	    {"descriptionLabel1", gui::Kind::Label, 38, 72, 0, 0, 1, "", "", kTextFont},
	    {"descriptionLabel2", gui::Kind::Label, 37, 93, 0, 0, 1, "", "", kBoldFont},
	    {"Label2", gui::Kind::Label, 60, 128, 513, 41, 1, "", "", kTextFont},
	    {"backgroundImage", gui::Kind::Image, kPanel.x, kPanel.y, kPanelWidth, kPanelHeight, 1},
	    {"Image1", gui::Kind::Image, 404, 0, 0, 0, 1},
	    {"doneImage", gui::Kind::Image, 621, 5, 24, 24, 2, "", "", {}, "graphics/general/done.bmp"},
	};
	// The names are complete before the next loop takes a pointer to one: if the vector grew in
	// between, its strings could move and the earlier c_str() pointers would dangle.
	for (int rung = 0; rung < kRatingRungs; ++rung)
		names.push_back("ratingLabel" + std::to_string(rung + 1));
	for (int rung = 0; rung < kRatingRungs; ++rung)
		table.push_back({names[size_t(rung)].c_str(),
		                 gui::Kind::Label,
		                 kPanel.x,
		                 kPanel.y + kRungTops[rung],
		                 0,
		                 0,
		                 1,
		                 "",
		                 "",
		                 {"Times New Roman", 12, gui::kNavy, true},
		                 "",
		                 {},
		                 true});
	return table;
}

} // namespace

const std::array<const char*, kRatingRungs> kRatingNames = {
    "Godly", "Supreme", "Phenomenal", "Masterful", "Great",       "Tricky",
    "Slick", "Average", "Meagre",     "Bumbling",  "Incompetent", "Disasterous"};

// Compares the points with the lower bounds from the best rung down and stops at the first one
// reached: 65 misses 110, 100, 90 and 70 but reaches 60, which is rung 4, "Great". Points below
// 15, negative ones included, fall through to the last rung.
int ratingIndex(int points) {
	static const int lowest[kRatingRungs - 1] = {110, 100, 90, 70, 60, 50, 40, 30, 25, 20, 15};
	for (int rung = 0; rung < kRatingRungs - 1; ++rung)
		if (points >= lowest[rung]) return rung;
	return kRatingRungs - 1;
}

// The class declares placeholders ahead of the references, so the table exists when they look up
// their entries; moving it below them would bind them to an object not yet built.
TwinnerForm::TwinnerForm(gui::Form* owner, std::string backgroundGraphicsFolder, std::string title,
                         std::string country)
    : OwnerDrawnForm(652, 511, owner), placeholders(winnerPlaceholders()),
      descriptionLabel1(placeholders["descriptionLabel1"]),
      descriptionLabel2(placeholders["descriptionLabel2"]), label2(placeholders["Label2"]),
      backgroundImage(placeholders["backgroundImage"]), image1(placeholders["Image1"]),
      doneImage(placeholders["doneImage"]), backgroundFolder(std::move(backgroundGraphicsFolder)),
      leaderTitle(std::move(title)), countryName(std::move(country)) {
	color = kWindowColour;
	helpContext = 2800;
	label2.setCaption(
	    "Future historians, when looking back upon your performance in this election, judged it to be ...");
	// The caption is set before the centring, which reads the label's width.
	for (int rung = 0; rung < kRatingRungs; ++rung) {
		gui::Placeholder& label = placeholders["ratingLabel" + std::to_string(rung + 1)];
		label.setCaption(kRatingNames[size_t(rung)]);
		centreLabel(label, kPanel.x, kPanelWidth);
		ratingLabels[size_t(rung)] = &label;
	}
	// label2 is in neither list, since drawForm wraps its caption and draws the lines itself.
	images = {&backgroundImage, &image1, &doneImage};
	labels = {&descriptionLabel1, &descriptionLabel2};
	for (gui::Placeholder* label : ratingLabels)
		labels.push_back(label);
	imagesOnly = true;
	makeHoverStates();
	doneImage.onClick = [this] { doneImageClick(); };
}

// Both halves are rounded down: a label 80 wide on the panel gets 68 + 160 - 40 = 188. One wider
// than the span starts to the left of it.
void TwinnerForm::centreLabel(gui::Placeholder& label, int left, int width) {
	label.left = left + width / 2 - label.width / 2;
}

// The flags are ranked: governing hides the other two, and a junior partner is not also told about
// the opposition.
void TwinnerForm::setResult(int points, bool female, const std::string& leaderName, int /*seats*/,
                            int /*share*/, bool formedGovernment, bool juniorPartner,
                            bool officialOpposition) {
	cheer = formedGovernment;
	titleText = formedGovernment ? "Victory!" : "";
	ratingRung = ratingIndex(points);
	const std::string honorific = female ? "Ms." : "Mr.";
	if (formedGovernment) {
		descriptionLabel1.setCaption(leaderName + ", you are the next " + leaderTitle + " of " + countryName +
		                             ".");
		descriptionLabel2.setCaption("Rule well, " + honorific + " " + leaderTitle + ".");
	} else {
		descriptionLabel2.setCaption("");
		if (juniorPartner)
			descriptionLabel1.setCaption(leaderName + ", we have formed part of the next government.");
		else if (officialOpposition)
			descriptionLabel1.setCaption(leaderName +
			                             ", you are the next leader of the Official Opposition.");
		else
			descriptionLabel1.setCaption(leaderName +
			                             ", your party will not be a part of the next government.");
	}
	// The new sentences have other widths, so both are centred again. The two spans share one
	// middle: 38 + 577 / 2 and 652 / 2 are both 326.
	centreLabel(descriptionLabel1, 38, 577);
	centreLabel(descriptionLabel2, 0, width());
}

void TwinnerForm::FormShow() {
	mainFormCore().graphics().startWindow(*this);
	image1.picture = loadPictureOrBlank(backgroundFolder + "winner.bmp");
	image1.width = image1.picture.width();
	image1.height = image1.picture.height();
	// Centres the picture between the sentence above and a margin of 30 at the bottom: with label2
	// ending at 169 and a window 511 high the middle is 169 + 156 = 325, so a picture 100 high
	// starts at 275.
	const int a = label2.top + label2.height;
	image1.top = a + (height() - a - 30) / 2 - image1.height / 2;
	image1.left = 404;
	// A picture wider than 100 grows evenly to both sides of its place: one 200 wide starts at
	// 354.
	if (image1.width > 100) image1.left -= (image1.width - 100) / 2;

	// The hint is switched on for the whole ladder first, then off from the last rung up to the
	// achieved one, so the better rungs keep it.
	for (gui::Placeholder* label : ratingLabels)
		label->showHint = true;
	// A fresh panel picture drops the frame of an earlier showing.
	backgroundImage.picture = gui::Bitmap(kPanelWidth, kPanelHeight, kWindowColour);
	for (int rung = kRatingRungs - 1; rung >= ratingRung; --rung) {
		gui::Placeholder& label = *ratingLabels[size_t(rung)];
		label.showHint = false;
		label.font.colour = rung == ratingRung ? kAchievedColour : gui::kNavy;
	}
	const gui::Placeholder& achieved = *ratingLabels[size_t(ratingRung)];
	gui::Canvas& canvas = backgroundImage.picture.canvas();
	canvas.brush = gui::Brush{gui::kNavy};
	canvas.pen = gui::Pen{gui::kBlack};
	// The labels lie in window coordinates, the canvas begins at the panel's corner.
	const int left = achieved.left - kPanel.x, top = achieved.top - kPanel.y;
	// The corner ellipse is as high as the frame itself, label height plus 4, which rounds its
	// ends completely.
	canvas.roundRect(left - 44, top - 2, left + achieved.width + 44, top + achieved.height + 2, 40,
	                 achieved.height + 4);
	centreForm(*this, false);
	if (cheer) playSound("sounds/cheer.wav", gui::kSoundAsync, mainFormCore().soundOn);
	redraw();
}

// Later steps cover earlier ones: the labels must follow the images, or the panel picture would
// hide the ratings.
void TwinnerForm::drawForm() {
	gui::Canvas& canvas = backBufferCanvas();
	fillWithColour();
	mainFormCore().graphics().drawSkin(canvas, true, false, *this);
	drawFormBorder(*this, canvas);
	drawFormTitle(canvas, titleText, width());
	drawImages();
	drawLabels();
	LineList lines;
	wrapText(label2.caption(), lines, label2.width, label2.font.name, label2.font.size, canvas);
	drawPagedText(lines, canvas, label2.left, label2.top, label2.width, label2.height, label2.font.name,
	              label2.font.size, label2.font.colour, true, 0);
}
