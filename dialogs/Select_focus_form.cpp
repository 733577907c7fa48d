/*
 * The caller picks a topic and a party here, and can attach an insight to a speech or an ad. It
 * must call setup before showing the window and reads focus and target afterwards. FormMouseUp
 * finds the clicked row and passes it to a handler, which changes focus or target and calls
 * refresh to work out captions and visibility again. Insight clicks write straight to the party's
 * research, speeches and ads, so cancelling the window does not undo them.
 */
#include "dialogs/Select_focus_form.h"

#include "campaign/Player.h"
#include "dialogs/Dialog_pictures.h"
#include "engine/Game.h"
#include "platform/Application.h"
#include "shell/Drawing_functions.h"
#include "shell/Message_form.h"

#include <deque>
#include <vector>

namespace {

using gui::Kind;
constexpr int kClick = gui::kClickableCursor;
constexpr gui::Colour kVeryDarkBlue = 0x400000;
constexpr gui::Colour kDarkBlue = 0x510000;
constexpr gui::Colour kPaleBlue = 0xFEE392;
const gui::Font kRowFont = {"Arial", 8, kPaleBlue};
// These bars mark the row under the mouse. They start hidden, and their two colours alternate from
// row to row.
const gui::ShapeSpec kEvenRow = {gui::ShapeKind::Rectangle, {kVeryDarkBlue}, {kVeryDarkBlue}};
const gui::ShapeSpec kOddRow = {gui::ShapeKind::Rectangle, {kDarkBlue}, {gui::kNavy}};
constexpr int kTopicTop = 164;
constexpr int kRowHeight = 16;
// Topics 0 to 3 are attributes and those from 4 on are issues. The tests for focus <= 3 and focus
// >= 4 further down rely on the same border, so all of them must change together.
constexpr int kNumAttributes = 4;
const char* const kInsightHint = "Click to use this Insight.";

// The window's layout: its fixed rows, then five placeholders per topic row and two per party row.
std::vector<gui::PlaceholderEntry> makeFocusPlaceholders() {
	// The generated names live as long as the table.
	static std::deque<std::string> names;
	// The table keeps bare pointers to these strings. A deque does not move its elements when it
	// grows at the end; a vector could, and would leave earlier pointers dangling.
	auto name = [](const std::string& text) { return names.emplace_back(text).c_str(); };
	std::vector<gui::PlaceholderEntry> table = {
	    // name                 kind          left top  width height cursor hint
	    {"issuesImage", Kind::Image, 109, 164, 350, 351},
	    {"playersImage", Kind::Image, 110, 82, 349, 63},
	    {"insightImage", Kind::Image, 0, 0, 32, 32},
	    {"lightbulbOffImage", Kind::Image, 0, 0, 32, 32},
	    {"okButton", Kind::Button, 128, 534, 110, 23, kClick},
	    {"cancelButton", Kind::Button, 276, 534, 110, 23, kClick},
	    {"upButton", Kind::Button, 78, 81, 24, 14, kClick},
	    {"downButton", Kind::Button, 78, 132, 24, 14, kClick},
	    {"whatWhoFocusLabel", Kind::Label, 32, 49, 0, 0, 1, "", "", kRowFont},
	    {"helpLabel", Kind::Label, 0, 0, 0, 0, 1, "", "", {"Arial", 8, gui::kWhite}},
	};
	for (int row = 0; row < TselectFocusForm::kPartyRows; ++row) {
		const int top = 82 + kRowHeight * row;
		const std::string n = std::to_string(row);
		table.push_back({name("player" + n + "Label"), Kind::Label, 118, top, 0, 0, 1, "", "", kRowFont, "", {},
		                 false, false, row});
		table.push_back({name("playerShape" + n), Kind::Shape, 109, top, 350, kRowHeight, 1, "", "", {}, "",
		                 row % 2 == 0 ? kEvenRow : kOddRow, false, false, row});
	}
	for (int topic = 0; topic < TselectFocusForm::kNumTopics; ++topic) {
		const int top = kTopicTop + kRowHeight * topic;
		const std::string n = std::to_string(topic);
		// Issue labels are numbered from 0 again after the attributes, so topic 6 is
		// "issue2Label", while the other names of the row use the topic number itself. The
		// constructor looks labels up by the same rule.
		const std::string label = topic < kNumAttributes ? "attribute" + n + "Label"
		                                                 : "issue" + std::to_string(topic - kNumAttributes) + "Label";
		table.push_back({name(label), Kind::Label, 118, top, 0, 0, 1, "", "", kRowFont, "", {}, false, false, topic});
		table.push_back({name("issueInfoLabel" + n), Kind::Label, 342, top, 0, 0, 1, "", "", kRowFont, "", {}, false,
		                 false, topic});
		// A 32-pixel bulb on a 16-pixel row is raised by 8 to centre it. Bulbs start hidden until
		// refresh finds an insight to offer.
		table.push_back({name("insightImage" + n), Kind::Image, 458, top - 8, 32, 32, kClick, kInsightHint, "", {},
		                 "", {}, true, false, topic});
		table.push_back({name("issueShape" + n), Kind::Shape, 109, top, 350, kRowHeight, 1, "", "", {}, "",
		                 topic % 2 == 0 ? kEvenRow : kOddRow, false, false, topic});
		// Icons are twice as high as a row, so neighbours would overlap in a single column. Even
		// topics go at 72 and odd ones at 40, which puts icons of the same column 32 pixels apart.
		table.push_back({name("issueButton" + n), Kind::Button, topic % 2 == 0 ? 72 : 40, top - 8, 32, 32, 1, "", "",
		                 {}, "", {}, false, false, topic});
	}
	return table;
}

const std::vector<gui::PlaceholderEntry>& focusPlaceholders() {
	// The table is built on the first call and shared by every window of this type.
	static const std::vector<gui::PlaceholderEntry> table = makeFocusPlaceholders();
	return table;
}

} // namespace

TselectFocusForm::TselectFocusForm(Game& runningGame, gui::Form* owner)
    : OwnerDrawnForm(513, 614, owner), placeholders(std::span(focusPlaceholders())),
      whatWhoFocusLabel(placeholders["whatWhoFocusLabel"]), okButton(placeholders["okButton"]),
      cancelButton(placeholders["cancelButton"]), upButton(placeholders["upButton"]),
      downButton(placeholders["downButton"]), game(runningGame), insightImage(placeholders["insightImage"]),
      lightbulbOffImage(placeholders["lightbulbOffImage"]) {
	color = gui::kNavy;
	helpContext = 2200;
	helpLabel = &placeholders["helpLabel"];
	// These two placeholders only store the lit and unlit pictures for the bulbs; they are not in
	// the images list, so drawForm does not paint them.
	insightImage.picture = makeLightbulbPicture(true);
	lightbulbOffImage.picture = makeLightbulbPicture(false);

	images = {&placeholders["issuesImage"], &placeholders["playersImage"]};
	for (int row = 0; row < kPartyRows; ++row) {
		const std::string n = std::to_string(row);
		partyLabels[size_t(row)] = &placeholders["player" + n + "Label"];
		partyShapes[size_t(row)] = &placeholders["playerShape" + n];
	}
	for (int topic = 0; topic < kNumTopics; ++topic) {
		const std::string n = std::to_string(topic);
		topicLabels[size_t(topic)] = &placeholders[topic < kNumAttributes
		                                               ? "attribute" + n + "Label"
		                                               : "issue" + std::to_string(topic - kNumAttributes) + "Label"];
		infoLabels[size_t(topic)] = &placeholders["issueInfoLabel" + n];
		topicShapes[size_t(topic)] = &placeholders["issueShape" + n];
		topicIcons[size_t(topic)] = &placeholders["issueButton" + n];
		gui::Placeholder& bulb = placeholders["insightImage" + n];
		bulbs[size_t(topic)] = &bulb;
		bulb.picture = lightbulbOffImage.picture;
		// The bulb's tag is its topic number.
		bulb.onClick = [this, &bulb] { issueInfoLabel0Click(bulb.tag); };
		images.push_back(&bulb);
	}
	shapes.assign(topicShapes.begin(), topicShapes.end());
	shapes.insert(shapes.end(), partyShapes.begin(), partyShapes.end());
	buttons = {&okButton, &cancelButton, &upButton, &downButton};
	labels = {&whatWhoFocusLabel};
	labels.insert(labels.end(), partyLabels.begin(), partyLabels.end());
	for (int topic = 0; topic < kNumTopics; ++topic) {
		labels.push_back(topicLabels[size_t(topic)]);
		labels.push_back(infoLabels[size_t(topic)]);
	}
	labels.push_back(helpLabel);
	// The picture names follow the order of the buttons list above.
	loadButtons({"ok", "cancel", "up-arrow", "down-arrow"}, "select-focus", 110, 23);
	makeHoverStates();

	okButton.onClick = [this] { setModalResult(gui::kResultOk); };
	cancelButton.onClick = [this] { setModalResult(kResultCancelled); };
	upButton.onClick = [this] { upButtonClick(); };
	downButton.onClick = [this] { downButtonClick(); };
}

// The values are only stored here. Captions depend on the current party, which is not known until
// FormShow.
void TselectFocusForm::setup(int newFocus, int newTarget, const std::string& newTitle, int newMode,
                             bool newShowPlayers, int ad) {
	focus = newFocus;
	target = newTarget;
	title = newTitle;
	mode = newMode;
	showPlayers = newShowPlayers;
	adBeingMade = ad;
	setCaption(title);
}

void TselectFocusForm::FormShow() {
	mainFormCore().graphics().startWindow(*this, {.helpLabel = helpLabel});
	firstPartyRow = 0;
	player = game.getCurrentPlayer();
	// All row bars are hidden at first, and FormMouseMove reveals the one under the mouse.
	for (gui::Placeholder* shape : shapes)
		shape->showHint = true;
	refresh();
	resetHoverStates();
	drawForm();
}

// Gives the ad's index only in ad mode and only when that ad exists: with three ads, 0 to 2 pass
// and 3 gives -1. Callers take -1 to mean that there is no ad to change.
int TselectFocusForm::adInUse() const {
	if (mode != kModeAd || !player) return -1;
	return adBeingMade >= 0 && adBeingMade < player->getAdBox().getNumAds() ? adBeingMade : -1;
}

void TselectFocusForm::refresh() {
	if (!player) return;
	const int parties = game.getNumPlayers();
	const int own = game.getCurrentPlayerIndex();
	upButton.showHint = firstPartyRow == 0;
	// The down arrow disappears once the last party is on the page.
	downButton.showHint = firstPartyRow + kPartyRows >= parties;
	for (gui::Placeholder* label : partyLabels)
		label->showHint = false;
	// A scandal needs another party as its target, so the researching party's own name is hidden
	// if its row is on this page. A target still set to that party moves to the next one, wrapping
	// at the end: among five parties, 2 becomes 3 and 4 becomes 0.
	if (mode == kModeResearch && focus <= 3) {
		if (firstPartyRow <= own && own < firstPartyRow + kPartyRows)
			partyLabels[size_t(own - firstPartyRow)]->showHint = true;
		if (target == own) target = own + 1 < parties ? own + 1 : 0;
	}
	for (int topic = 0; topic < kNumAttributes; ++topic)
		topicIcons[size_t(topic)]->showHint = mode == kModeSpeech;
	for (int topic = kNumAttributes; topic < kNumTopics; ++topic)
		topicIcons[size_t(topic)]->showHint = false;

	std::string heading = game.getIssueName(focus);
	// An insight has no target, so its heading is the issue alone. Otherwise the leader's name
	// follows, with "Attacking" in front when it is another party. A target past the last party
	// adds no name.
	if (!(mode == kModeResearch && focus >= 4) && target != -1) {
		heading += " / ";
		if (target != own) heading += "Attacking ";
		if (const Player* party = target < parties ? game.getPlayer(target) : nullptr)
			heading += party->getPresident().getLastName();
	}
	whatWhoFocusLabel.setCaption(heading);

	const PolicySpeechesBox& speeches = player->getPolicySpeeches();
	const Research& research = player->getResearch();
	const int ad = adInUse();
	for (int topic = 0; topic < kNumTopics; ++topic) {
		gui::Placeholder& label = *topicLabels[size_t(topic)];
		gui::Placeholder& info = *infoLabels[size_t(topic)];
		gui::Placeholder& bulb = *bulbs[size_t(topic)];
		// Speeches cannot be about attributes, so those rows are blank in speech mode, in line
		// with their hidden icons.
		if (mode == kModeSpeech && topic < kNumAttributes) {
			label.setCaption("");
		} else {
			label.font.colour = colourOfRgb(game.getIssueColour(topic));
			label.setCaption(game.getIssueName(topic) +
			                 (player->getTheme().isIssueInTheme(topic) ? " - In Theme" : ""));
		}
		info.setCaption("");
		// Each bulb is hidden unless a case below reveals it, so research mode shows none.
		bulb.showHint = true;
		const bool insightAvailable = research.getNumInsightsAvailable(topic, -1) > 0;
		if (mode == kModeSpeech && topic >= kNumAttributes) {
			// A bulb in speech mode needs both a speech left on the issue and an insight to use
			// with it.
			if (speeches.isSpeechAvailable(topic)) {
				info.setCaption("1 speech left.");
				bulb.showHint = !insightAvailable;
			}
		} else if (mode == kModeAd) {
			bulb.showHint = topic < kNumAttributes || !insightAvailable;
			// An insight already attached to this ad keeps its bulb visible even when no other is
			// available, so that the player can still take it back.
			if (topic == focus && ad >= 0 && player->getAdBox().getAdInsight(ad) != 0) {
				info.setCaption(info.caption() + "     Using");
				bulb.showHint = false;
			}
		}
	}
	for (int row = 0; row < kPartyRows; ++row) {
		const int party = firstPartyRow + row;
		// A row past the last party, or any row while party names are switched off, gets an empty
		// caption.
		partyLabels[size_t(row)]->setCaption(
		    showPlayers && party < parties ? game.getPlayer(party)->getPresident().getLastName() : "");
	}
}

// Must run before focus changes, because the insights are released for the topic still held in
// focus. The caller has already checked that there is a player.
void TselectFocusForm::releaseInsightOfFocus() {
	if (mode == kModeSpeech) {
		PolicySpeechesBox& speeches = player->getPolicySpeeches();
		if (!speeches.isUsingInsight()) return;
		speeches.setUsingInsight(0);
	} else if (const int ad = adInUse(); ad >= 0 && player->getAdBox().getAdInsight(ad) != 0) {
		// An ad moved to another issue gives its insight back as a speech does, rather than keep
		// the old issue's insights locked to an ad that no longer uses them.
		player->getAdBox().setAdInsight(ad, 0);
	} else {
		// With nothing attached, or in research mode, the insight marks stay as they are.
		return;
	}
	player->getResearch().setInsightsUnused(focus);
}

void TselectFocusForm::attribute0LabelClick(int topic) {
	if (!player || topic < 0 || topic >= kNumTopics) return;
	if (mode == kModeSpeech && !player->getPolicySpeeches().isSpeechAvailable(topic)) {
		showMessageForm("No more speeches currently available for this issue.", this);
		return;
	}
	if (mode == kModeSpeech && topic < kNumAttributes) {
		showMessageForm("Speeches can't be on that issue.", this);
		return;
	}
	// Scandal topics bring the party names back and insight topics blank them, as only a scandal
	// has a target.
	if (mode == kModeResearch) showPlayers = topic <= 3;
	// Clicking the same topic again keeps its insight attached.
	if (topic != focus) releaseInsightOfFocus();
	focus = topic;
	if ((mode == kModeSpeech || mode == kModeAd) && topic >= kNumAttributes &&
	    player->getResearch().getNumInsightsAvailable(topic, -1) > 0)
		showMessageForm("Click on the lightbulb to use the insight for this issue.", this);
	refresh();
}

void TselectFocusForm::player0LabelClick(int row) {
	if (!player) return;
	const int party = firstPartyRow + row;
	// A row past the last party, or the own party during scandal research, leaves the target
	// unchanged.
	if (party < game.getNumPlayers() &&
	    !(mode == kModeResearch && party == game.getCurrentPlayerIndex() && focus <= 3))
		target = party;
	refresh();
}

void TselectFocusForm::issueInfoLabel0Click(int topic) {
	if (!player) return;
	// The insight calls below work on the clicked topic, while the speech or ad belongs to focus,
	// so the two must be equal before anything is switched.
	if (topic != focus) {
		showMessageForm("First click on the issue name, then click on the lightbulb.", this);
		return;
	}
	gui::Placeholder& bulb = *bulbs[size_t(topic)];
	Research& research = player->getResearch();
	if (mode == kModeSpeech) {
		PolicySpeechesBox& speeches = player->getPolicySpeeches();
		if (!speeches.isSpeechAvailable(topic)) return;
		// The flag on the speech and the marks in the research must change together. Clearing only
		// the flag would leave the insights marked as used with nothing using them. The ad branch
		// below keeps the same pairing.
		if (speeches.isUsingInsight()) {
			speeches.setUsingInsight(0);
			research.setInsightsUnused(topic);
			showMessageForm("You are now no longer using this insight for this speech.", this);
			bulb.picture = lightbulbOffImage.picture;
		} else {
			speeches.setUsingInsight(1);
			research.setInsightsUsed(topic);
			showMessageForm("You are now using this insight for this speech.", this);
			bulb.picture = insightImage.picture;
		}
	} else if (const int ad = adInUse(); ad >= 0) {
		AdBox& ads = player->getAdBox();
		if (ads.getAdInsight(ad) != 0) {
			ads.setAdInsight(ad, 0);
			research.setInsightsUnused(topic);
			showMessageForm("You are now no longer using this insight for this ad.", this);
			bulb.picture = lightbulbOffImage.picture;
		} else {
			ads.setAdInsight(ad, 1);
			research.setInsightsUsed(topic);
			showMessageForm("You are now using this insight for this ad.", this);
			bulb.picture = insightImage.picture;
		}
	}
	refresh();
	redraw();
}

void TselectFocusForm::upButtonClick() {
	firstPartyRow = std::max(0, firstPartyRow - kPartyRows);
	refresh();
	redraw();
}

void TselectFocusForm::downButtonClick() {
	// There is no upper limit here; the step relies on refresh hiding this button once the last
	// party is visible.
	firstPartyRow += kPartyRows;
	refresh();
	redraw();
}

void TselectFocusForm::FormMouseMove(int x, int y) {
	bool changed = false;
	// Hidden bars are tested too, since that is how the one under the mouse comes to appear. The
	// old state is compared before it is overwritten, so a move within the same row causes no
	// redraw from this loop.
	for (gui::Placeholder* shape : shapes) {
		const bool hidden = !shape->contains(x, y);
		changed |= shape->showHint != hidden;
		shape->showHint = hidden;
	}
	if (changed) redraw();
	OwnerDrawnForm::FormMouseMove(x, y);
}

void TselectFocusForm::FormMouseUp(gui::MouseButton button, int x, int y) {
	MainFormCore& core = mainFormCore();
	// The drag is ended first because the row tests below can return early.
	core.endWindowDrag(x, y, *this);
	for (int row = 0; row < kPartyRows; ++row)
		if (partyShapes[size_t(row)]->contains(x, y)) {
			const int party = firstPartyRow + row;
			// The insight case is tested first, so the message about the own party can appear only
			// for scandal topics.
			if (mode == kModeResearch && focus >= 4)
				showMessageForm("Researching an insight on this issue does not allow a player to be selected.", this);
			else if (mode == kModeResearch && party == game.getCurrentPlayerIndex())
				showMessageForm("You cannot research a scandal about yourself.", this);
			else
				player0LabelClick(row);
			// The row handlers refresh the captions but do not paint, so the redraw is done here.
			redraw();
			return;
		}
	for (int topic = 0; topic < kNumTopics; ++topic)
		if (topicShapes[size_t(topic)]->contains(x, y)) {
			attribute0LabelClick(topic);
			redraw();
			return;
		}
}

void TselectFocusForm::drawForm() {
	gui::Canvas& canvas = drawSkinnedFrame(clientWidth());
	// White is the transparent colour of these pictures. Shapes come after them and labels after
	// the shapes, so the bar under the mouse does not cover the text.
	for (const gui::Placeholder* image : images)
		if (image->isShown() && !image->picture.empty())
			canvas.drawKeyed(image->left, image->top, image->picture, gui::kWhite);
	drawShapes();
	drawButtons();
	drawLabels();
	// Topic icons are painted last, and are left out when no icon list is loaded.
	if (const gui::ImageList* icons = mainFormCore().graphics().issueIcons)
		for (int topic = 0; topic < kNumTopics; ++topic) {
			const gui::Placeholder& icon = *topicIcons[size_t(topic)];
			if (icon.isShown()) icons->draw(canvas, icon.left, icon.top, topic);
		}
}
