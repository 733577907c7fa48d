#pragma once
// The recap of the campaign day for the party whose turn it is: the date, where every party's
// leader went (four parties at a time), and the party's own messages of the day. It reads the game
// through the main window and changes nothing. Its labels, pictures, shapes and list draw
// themselves; the window paints only its border.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class TmainForm;

class TturnSummaryForm : public gui::Form {
public:
	explicit TturnSummaryForm(TmainForm& main);
	~TturnSummaryForm() override;

	// Paging of the where-lines by four parties.
	void upImageClick();
	void downImageClick();
	void doneImageClick();

	int getWhereLineOffset() const { return whereLineOffset; }
	const gui::Timer& timer() const { return bringToFrontTimer; }

	gui::Placeholders placeholders;
	gui::Placeholder& messageTitleShape;
	gui::Placeholder& messageTitleLabel;
	gui::Placeholder& doneImage;
	gui::Placeholder& dateLabel;
	gui::Placeholder& upImage;
	gui::Placeholder& downImage;
	gui::Placeholder& helpLabel;
	gui::Placeholder* whereLabels[4];
	gui::ListBox turnSummaryListBox;

protected:
	void FormShow() override;
	void FormPaint() override;
	void FormKeyPress(char key) override;
	void FormMouseDown(gui::MouseButton button, int x, int y) override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	void FormPressLost() override;
	void FormClose() override;

private:
	void refresh();

	TmainForm& mainWindow;
	int whereLineOffset = 0;
	gui::Timer bringToFrontTimer;
};
