#pragma once
// The game's own message box: a text of any length, word-wrapped and paged, with an OK button or
// Yes and No buttons. Each use makes a fresh window owned by its opener.

#include "shell/Owner_drawn_form.h"

#include <memory>

class TmessageForm : public OwnerDrawnForm {
public:
	explicit TmessageForm(gui::Form* owner = nullptr);

	// Mode 1 shows OK, mode 0 Yes and No. The text is wrapped and paged for the message rectangle;
	// the first page shows.
	static constexpr int kModeYesNo = 0;
	static constexpr int kModeOk = 1;
	void setMessage(const std::string& text, int mode);

	int getNumPages() const { return pageCount; }
	int getCurrentPage() const { return currentPage; }

	gui::Placeholders placeholders;
	gui::Placeholder& messageTitleShape;
	gui::Placeholder& footerShape;
	gui::Placeholder& messageTitleLabel;
	gui::Placeholder& messageLabel;
	gui::Placeholder& yesButton;
	gui::Placeholder& okButton;
	gui::Placeholder& noButton;
	gui::Placeholder& upButton;
	gui::Placeholder& downButton;

protected:
	void drawForm() override;
	void FormShow() override;
	void FormKeyPress(char key) override;

private:
	void upButtonClick();
	void downButtonClick();

	LineList lines;
	int pageCount = 0;
	int currentPage = 0;
};

// A modal notice with OK.
void showMessageForm(const std::string& text, gui::Form* owner);
// A modal question: true for Yes (or space), false however else it closes.
bool askYesNo(const std::string& text, gui::Form* owner);
// A notice that stays on screen, without its OK button, while the program works; it closes when
// the result is let go.
std::unique_ptr<TmessageForm> showWorkingNotice(const std::string& text, gui::Form& owner);
