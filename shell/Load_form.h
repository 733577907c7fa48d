#pragma once
// The list picker: a small modal window in which the user picks one line of a list (a scenario, a
// party's candidate). Its list box, prompt, frame and OK and Cancel pictures are real controls; only
// the skin, the border and the title are painted.

#include "foundation/Line_list.h"
#include "platform/Controls.h"
#include "platform/Image_list.h"
#include "shell/Skinned_controls_form.h"

#include <string>

class TloadForm : public SkinnedControlsForm {
public:
	explicit TloadForm(gui::Form* owner = nullptr);

	// The painted title, the prompt above the list, and the list offered (not owned; it must
	// outlive the window's showing).
	void setContent(const std::string& title, const std::string& blurb, const LineList& list);

	gui::Placeholders placeholders;
	gui::Placeholder& blurbLabel;
	gui::Placeholder& Shape1;
	gui::Placeholder& okOnImage;
	gui::Placeholder& cancelOnImage;
	// After showModal the opener reads the chosen line's index here.
	gui::ListBox listBox;

protected:
	void FormShow() override;

private:
	void okOnImageClick();

	const LineList* lines = nullptr;
	gui::ImageList buttonImages;
};
