#pragma once
// A line graph of every party's share, and the undecided, in the main window's selected region or
// the whole country over all the polls the game has kept, with a legend of four parties at a time.
// The graph is composed once when the window shows; paging changes only the legend. It changes
// nothing.

#include "shell/Owner_drawn_form.h"

#include <string>

class Game;
class TmainForm;

// Where poll k (0-based) of count lies across a plot of the given width that starts 50 pixels in:
// 100, 33, 11, 3 or 1 pixels a poll, the widest step whose points all fit; beyond one pixel a poll
// the polls share the plot's width.
int graphPollX(int poll, int count, int plotWidth);

class TgraphsForm : public OwnerDrawnForm {
public:
	static constexpr int kWidth = 490;
	static constexpr int kHeight = 492;
	static constexpr int kLegendLines = 4;

	explicit TgraphsForm(TmainForm& main);

	// Set by the opener: 2 for the two-party figures, 0 for the parties' own shares.
	int pollViewKind = 0;

	void upImageMouseUp();
	void downImageMouseUp();
	void continueImageClick();
	int getLegendOffset() const { return legendOffset; }
	// The composed graph: the background picture with heading, flag, axes and lines.
	const gui::Bitmap& graph() const { return graphImage.picture; }
	// The share of a party (or the undecided, party -1) in a kept poll, as the graph plots it.
	int plottedShare(int poll, int party) const;

	gui::Placeholders placeholders;
	gui::Placeholder& doneImage;
	gui::Placeholder& graphImage;
	gui::Placeholder& upImage;
	gui::Placeholder& downImage;
	gui::Placeholder& regionalFlagImage;
	gui::Placeholder& nameLabel(int k) { return placeholders["nameLabel" + std::to_string(k)]; }
	gui::Placeholder& nameShape(int k) { return placeholders["nameShape" + std::to_string(k)]; }

protected:
	void drawForm() override { drawWindow(); }
	void FormShow() override;

private:
	void composeGraph();
	void drawLine(gui::Canvas& canvas, int party, gui::Colour colour, int height);
	void refreshLegend();
	void drawWindow();

	TmainForm& mainWindow;
	Game* game = nullptr;
	int regionIndex = 0;
	int legendOffset = 0;
	gui::Bitmap background;
};
