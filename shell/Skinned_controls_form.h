#pragma once
// A window whose content is the platform's own controls and placeholders that draw themselves: the
// window paints only its chrome (its colour, the skin, the cut-corner border and the title) and its
// mouse handlers only move it by the title strip.

#include "platform/Form.h"

#include <string>

class SkinnedControlsForm : public gui::Form {
public:
	// With background, the skin's background brush fills the inside too.
	SkinnedControlsForm(int clientWidth, int clientHeight, gui::Form* owner, bool background);
	~SkinnedControlsForm() override;

	// What the done picture in the top-right corner does: the closing sound, and result 1.
	void doneImageClick();

protected:
	void FormPaint() override;
	void FormMouseDown(gui::MouseButton button, int x, int y) override;
	void FormMouseMove(int x, int y) override;
	void FormMouseUp(gui::MouseButton button, int x, int y) override;
	void FormPressLost() override;

	// The title painted over the top of the window.
	std::string title;

private:
	bool drawsBackground;
};
