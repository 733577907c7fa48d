#pragma once
// The about window: the maker, the game's title, its credits, the support address and a link to
// the game's web site, with the maker's mark and the game's emblem. Only its done picture closes it.

#include "foundation/Line_list.h"
#include "shell/Owner_drawn_form.h"

#include <functional>
#include <string>

// The credit lines the window shows.
extern const LineList kAboutCredits;

class TaboutForm : public OwnerDrawnForm {
public:
	// The controls below the credit block move down as far as the credits reach, and the window
	// grows with them.
	explicit TaboutForm(gui::Form* owner = nullptr, const LineList& credits = kAboutCredits);

	// Opens the game's web page; tests record the address instead.
	std::function<void(const std::string& address)> openWebPage;

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& logoImage;
	gui::Placeholder& webSiteLinkImage;
	gui::Placeholder& corporateImage;
	gui::Placeholder& urlImage;
	gui::Placeholder& pictureShape;
	gui::Placeholder& corporateShape;
	gui::Placeholder& presentsLabel;
	gui::Placeholder& caldrixLabel;
	gui::Placeholder& commentsLabel;
	gui::Placeholder& emailLabel;
	gui::Placeholder& visitLabel;
	gui::Placeholder& urlLabel;
	gui::Placeholder& makerLabel;
	gui::Placeholder& quilmoLabel;
	gui::Placeholder& creditsLabel;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormCloseQuery(bool& canClose) override;

private:
	void doneClick();
	void urlLabelClick();

	LineList credits;
	// Set by the done picture: until then the window refuses to close.
	int closing = 0;
};
