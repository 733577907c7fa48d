#pragma once
// The standard controls that some windows use as real controls of the windowing system rather than
// as placeholders they paint themselves: list boxes, check boxes, drop-down lists, edit fields,
// memos, up-down arrows, radio groups, push buttons, group boxes, labels and panels.
//
// A control is placed on a form, or inside a panel or group box of that form, at a rectangle in
// its parent's client coordinates; it lives as long as the object that holds it (usually a member
// of the window class, declared after nothing it needs). Its handlers run inside the guard
// (Application.h). Texts are Windows-1252 bytes, colours 0x00BBGGRR.
//
//	gui::ListBox regions{*this, 49, 110, 526, 148};
//	regions.setMultiSelect(true);               // a click toggles a line
//	regions.setFont({"Lucida Console", 8, 0xFFFF80});
//	regions.setColour(gui::kNavy);

#include "platform/Graphics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui {

class Form;
class Control;
class Panel;
class GroupBox;

// Where a control sits: directly on a form, or inside one of its panels or group boxes.
class ControlParent {
public:
	ControlParent(Form& form);
	ControlParent(Panel& panel);
	ControlParent(GroupBox& groupBox);

	Form& form() const { return *ownForm; }
	Control* container() const { return ownContainer; }

private:
	Form* ownForm;
	Control* ownContainer = nullptr;
};

class Control {
public:
	virtual ~Control();
	Control(const Control&) = delete;
	Control& operator=(const Control&) = delete;

	Form& form() const { return *ownForm; }

	// Position in the parent's client area, and size.
	int left() const;
	int top() const;
	int width() const;
	int height() const;
	void setPosition(int left, int top);

	// The control's own Visible flag: true while it is not hidden, whether or not its form shows.
	bool isVisible() const;
	void setVisible(bool visible);
	bool isEnabled() const;
	void setEnabled(bool enabled);
	void setFocus();
	bool hasFocus() const;

	// The font, with its colour the colour of the text.
	const Font& font() const { return ownFont; }
	virtual void setFont(const Font& font);
	// The background.
	Colour colour() const { return ownColour; }
	virtual void setColour(Colour colour);

	int tag = 0;

	// The help topic of F1 while the focus is on this control or inside it (0: its parent's, and
	// at last the form's).
	int helpContext() const;
	void setHelpContext(int context);

	// Input as the user gives it, through the same path as real events (tests, and answers to
	// modal windows): a left click at a point of the control, and a typed character.
	void sendClick(int x, int y);
	void sendKey(char key);

	struct Impl;
	Impl& impl() const { return *d; }

protected:
	Control(ControlParent parent, std::unique_ptr<Impl> impl, int left, int top, int width, int height);

private:
	std::unique_ptr<Impl> d;
	Form* ownForm;
	Font ownFont;
	Colour ownColour = kWhite;
};

// A list of text lines. In the normal mode one line at most is selected, and it is the current
// line. In the multi-select mode a click toggles the clicked line's selection and makes it the
// current line; the selection of the other lines stays.
class ListBox : public Control {
public:
	ListBox(ControlParent parent, int left, int top, int width, int height);
	~ListBox() override;

	void clear();
	void addItem(const std::string& text);
	void setItems(const std::vector<std::string>& lines);
	// Removes line i; nothing happens for an index outside the list.
	void deleteItem(int index);
	int count() const;
	// Line i, or "" for an index outside the list.
	std::string item(int index) const;
	std::vector<std::string> items() const;

	// The current line, -1 when there is none (an empty list, a list just filled, after clear).
	// Setting it in the normal mode also selects that line alone; -1 or an index outside the list
	// leaves no current line and, in the normal mode, nothing selected.
	int itemIndex() const;
	void setItemIndex(int index);

	bool multiSelect() const { return isMultiSelect; }
	// Switching the mode clears the selection.
	void setMultiSelect(bool on);
	bool selected(int index) const;
	void setSelected(int index, bool on);
	int selectedCount() const;

	// The height of one line in pixels (0: the font's own).
	int itemHeight() const { return ownItemHeight; }
	void setItemHeight(int pixels);
	void setBorder(bool on);

	// After a click on a line (the selection has changed already).
	std::function<void()> onClick;
	// A typed character, before the list box uses it itself.
	std::function<void(char key)> onKeyPress;

private:
	bool isMultiSelect = false;
	int ownItemHeight = 0;
};

// A box with a caption that the user ticks and unticks.
class CheckBox : public Control {
public:
	CheckBox(ControlParent parent, int left, int top, int width, int height, const std::string& caption = "");

	std::string caption() const;
	void setCaption(const std::string& text);
	bool checked() const;
	// Setting the value from code does not call onClick.
	void setChecked(bool on);
	// After the user has changed the value.
	std::function<void()> onClick;
	// After a mouse button was released over the box, whether or not the value changed; never for
	// the keyboard.
	std::function<void()> onMouseUp;
};

// A drop-down list: the user picks one of its lines and cannot type.
class ComboBox : public Control {
public:
	ComboBox(ControlParent parent, int left, int top, int width, int height = 21);

	void clear();
	void addItem(const std::string& text);
	void setItems(const std::vector<std::string>& lines);
	int count() const;
	std::string item(int index) const;
	// The chosen line, -1 when none; -1 or an index outside the list leaves none chosen.
	int itemIndex() const;
	void setItemIndex(int index);
	// The chosen line's text, "" when none.
	std::string text() const;
	// After the user has chosen a line.
	std::function<void()> onChange;
};

// A one-line edit field.
class Edit : public Control {
public:
	Edit(ControlParent parent, int left, int top, int width, int height = 21);

	std::string text() const;
	void setText(const std::string& text);
	// At most this many characters can be typed (0: no limit); a longer text set from code is cut.
	int maxLength() const { return ownMaxLength; }
	void setMaxLength(int characters);
	// After the text has changed, by typing or from code.
	std::function<void()> onChange;

private:
	int ownMaxLength = 0;
};

// A multi-line edit field. Its text holds its lines separated by CR LF, as the old memo's did.
class Memo : public Control {
public:
	Memo(ControlParent parent, int left, int top, int width, int height);

	void clear();
	void addLine(const std::string& line);
	std::vector<std::string> lines() const;
	std::string text() const;
	// CR LF, LF or CR end a line.
	void setText(const std::string& text);
	// At most this many characters, line breaks counted as the old memo counted them (two each);
	// 0 is no limit. Typing past the limit is refused; a longer text set from code is cut.
	int maxLength() const { return ownMaxLength; }
	void setMaxLength(int characters);
	std::function<void()> onChange;

private:
	void keepWithinLimit();
	int ownMaxLength = 0;
	bool limiting = false;
};

enum class UpDownButton { Up, Down };

// A pair of arrows, up above down. A click moves the position one step within min and max, then
// calls onClick with the arrow that was clicked (also when the position was at its limit).
class UpDown : public Control {
public:
	UpDown(ControlParent parent, int left, int top, int width = 17, int height = 21);

	int min = 0;
	int max = 100;
	int position = 0;
	std::function<void(UpDownButton button)> onClick;

	// Clicks an arrow as the user would.
	void click(UpDownButton button);
};

// A framed group of option buttons under a caption, one line per item, at most one chosen.
class RadioGroup : public Control {
public:
	RadioGroup(ControlParent parent, int left, int top, int width, int height, const std::string& caption = "");
	~RadioGroup() override;

	std::string caption() const;
	void setCaption(const std::string& text);
	void setItems(const std::vector<std::string>& lines);
	int count() const;
	// The chosen item, -1 when none; -1 or an index outside the items leaves none chosen.
	int itemIndex() const;
	void setItemIndex(int index);
	// After the user has chosen an item.
	std::function<void()> onClick;

	struct Buttons;

private:
	void placeButtons();
	std::unique_ptr<Buttons> buttons;
};

// A button with a caption. When its modal result is not 0, a click sets the form's modal result
// to it (which ends a modal form) after onClick has run.
class PushButton : public Control {
public:
	PushButton(ControlParent parent, int left, int top, int width, int height, const std::string& caption = "",
	           int modalResult = 0);

	std::string caption() const;
	void setCaption(const std::string& text);
	int modalResult = 0;
	std::function<void()> onClick;

	// Clicks the button as the user would.
	void click();
};

// A frame with a caption that holds other controls.
class GroupBox : public Control {
public:
	GroupBox(ControlParent parent, int left, int top, int width, int height, const std::string& caption = "");

	std::string caption() const;
	void setCaption(const std::string& text);
};

// A line of text. Without a width of its own it sizes itself to its caption. It is transparent
// until given a colour.
class Label : public Control {
public:
	Label(ControlParent parent, int left, int top, const std::string& caption = "", int width = 0, int height = 0);

	std::string caption() const { return ownCaption; }
	void setCaption(const std::string& text);
	bool autoSize() const { return sizesItself; }
	void setFont(const Font& font) override;
	// Giving a label a colour makes it opaque.
	void setColour(Colour colour) override;
	void setTransparent(bool on);
	std::function<void()> onClick;

private:
	void fitToCaption();
	std::string ownCaption;
	bool sizesItself;
};

// A picture shown stretched to the control's size; the control keeps its own copy.
class PictureBox : public Control {
public:
	PictureBox(ControlParent parent, int left, int top, int width, int height);

	const Bitmap& picture() const { return ownPicture; }
	void setPicture(const Bitmap& picture);

private:
	Bitmap ownPicture;
};

// A plain rectangle of the background colour that holds other controls.
class Panel : public Control {
public:
	Panel(ControlParent parent, int left, int top, int width, int height);
};

} // namespace gui
