/*
 * Offers a list of lines in a modal window and closes with an OK or Cancel result, leaving the
 * choice in listBox. The opener calls setContent before showing the window, because FormShow fills
 * the list box from the pointer stored there.
 */
#include "shell/Load_form.h"

#include "platform/Application.h"
#include "shell/Main_form_core.h"

namespace {

constexpr gui::Colour kVeryDarkBlue = 0x400000;
constexpr gui::Colour kDarkBlue = 0x5B0000;

const gui::PlaceholderEntry kLoadPlaceholders[] = {
    // name           kind               left top  width height cursor hint caption
    {"blurbLabel", gui::Kind::Label, 48, 48, 0, 0, 1, "", "Select a scenario:", {"MS Sans Serif", 8, gui::kWhite}, "",
     {}, false, true},
    {"Shape1", gui::Kind::Shape, 41, 73, 240, 184, 1, "", "", {}, "",
     {gui::ShapeKind::Rectangle, {kDarkBlue}, {gui::kBlue}}, false, true},
    {"okOnImage", gui::Kind::Image, 44, 270, 85, 23, 2, "", "", {}, "", {}, false, true},
    {"cancelOnImage", gui::Kind::Image, 168, 270, 85, 23, 2, "", "", {}, "", {}, false, true},
};

} // namespace

// The list box lies inside Shape1, 7 pixels in at the left and top and 8 at the right and bottom,
// so the two must be moved or resized together.
TloadForm::TloadForm(gui::Form* owner)
    : SkinnedControlsForm(322, 338, owner, false), placeholders(kLoadPlaceholders), blurbLabel(placeholders["blurbLabel"]),
      Shape1(placeholders["Shape1"]), okOnImage(placeholders["okOnImage"]),
      cancelOnImage(placeholders["cancelOnImage"]), listBox(*this, 48, 80, 225, 169) {
	color = kVeryDarkBlue;
	helpContext = 1400;
	listBox.setBorder(false);
	listBox.setColour(kDarkBlue);
	listBox.setFont({"MS Sans Serif", 8, gui::kLightBlue});
	listBox.setItemHeight(13);

	MainGraphics::loadButtonImages(buttonImages, 85, 23, {"ok", "cancel"}, "load", true, "-on.bmp");
	// The indexes follow the order of the names loaded above: 0 is "ok", 1 is "cancel".
	for (auto [image, index] : {std::pair{&okOnImage, 0}, std::pair{&cancelOnImage, 1}}) {
		// The pictures' keyed corners show the window's colour.
		image->picture = gui::Bitmap(image->width, image->height, color);
		buttonImages.draw(image->picture.canvas(), 0, 0, index);
	}
	okOnImage.onClick = [this] { okOnImageClick(); };
	cancelOnImage.onClick = [this] { setModalResult(gui::kResultCancel); };
	attachVisiblePlaceholders(placeholders);
}

void TloadForm::setContent(const std::string& newTitle, const std::string& blurb, const LineList& list) {
	title = newTitle;
	blurbLabel.setCaption(blurb);
	// Only the address is kept, so a temporary list would be gone by the time FormShow reads it.
	lines = &list;
}

void TloadForm::FormShow() {
	mainFormCore().graphics().startWindow(*this);
	// Without an earlier setContent the pointer is null and the window opens with an empty list.
	listBox.setItems(lines ? *lines : LineList{});
	listBox.setItemIndex(0);
}

void TloadForm::okOnImageClick() {
	// With no line chosen (an empty list) there is nothing to pick: OK waits for a line or Cancel.
	if (listBox.itemIndex() < 0) return;
	setModalResult(gui::kResultOk);
}
