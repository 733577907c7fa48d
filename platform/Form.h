#pragma once
// Windows: a borderless top-level form that the program paints itself, with modal results, and
// the placeholders a window declares in one table (its form resource) and reads at drawing and
// hit-test time.
//
// A window in a few lines:
//
//	const gui::PlaceholderEntry kOkPlaceholders[] = {
//		// name         kind                  left top  width height cursor hint
//		{"okButton",    gui::Kind::Button,    119, 104, 85,   23,    2,     "Close this window."},
//		{"titleLabel",  gui::Kind::Label,     0,   4,   0,    0,     1,     "", "Message", {"Arial", 12,
//0xFF962D}},
//		{"titleShape",  gui::Kind::Shape,     0,   1,   330,  25,    1,     "", "", {}, "",
//		                {gui::ShapeKind::Rectangle, {0x800000}, {0xFF0000}}},
//	};
//
//	class TokForm : public gui::Form {
//	public:
//		TokForm() : gui::Form(330, 162) { okButton.onClick = [this] { setModalResult(1); }; }
//	protected:
//		void FormPaint() override { canvas().draw(0, 0, backBuffer); }
//	private:
//		gui::Placeholders placeholders{kOkPlaceholders};   // built from the table, owned
//		gui::Placeholder& okButton = placeholders["okButton"];   // reached as a member
//		gui::Bitmap backBuffer{330, 162};
//	};
//
//	TokForm form;  int result = form.showModal();
//
// The derived constructor is the window's creation handler and its destructor the destruction
// handler. The other handlers are virtual and the layer calls each of them inside the guard
// (Application.h), so an exception shows a message box and the program goes on.

#include "platform/Graphics.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gui {

enum class Kind { Image, Label, Shape, Button };
enum class ShapeKind { Rectangle, RoundRect, Ellipse };
enum class MouseButton { Left, Right, Middle };

// Cursor numbers of the screen cursor table (Screen.h loads the pictures).
constexpr int kNormalCursor = 1;
constexpr int kClickableCursor = 2;

struct ShapeSpec {
	ShapeKind kind = ShapeKind::Rectangle;
	Brush brush = {};
	Pen pen = {};
};

// One row of a window's table. Rows are positional up to the hint, so a table reads as columns;
// the later fields are only given where a row needs them.
struct PlaceholderEntry {
	const char* name;
	Kind kind;
	int left = 0;
	int top = 0;
	// A label with width 0 sizes itself to its caption.
	int width = 0;
	int height = 0;
	int cursor = kNormalCursor;
	const char* hint = "";
	const char* caption = "";
	Font font = {};
	// A picture file loaded when the window is created ("" none).
	const char* picture = "";
	ShapeSpec shape = {};
	// Hidden at creation (the hidden mark).
	bool hidden = false;
	// A real control that the form draws and clicks itself, rather than a placeholder the window
	// paints from its own lists.
	bool visible = false;
	int tag = 0;
};

class Placeholder {
public:
	explicit Placeholder(const PlaceholderEntry& entry);

	const std::string& name() const { return ownName; }
	Kind kind() const { return ownKind; }

	int left = 0;
	int top = 0;
	int width = 0;
	int height = 0;
	// The hidden mark: a hidden placeholder is not drawn, hovered or clicked.
	bool showHint = false;
	bool visible = false;
	int cursor = kNormalCursor;
	std::string hint;
	Font font;
	Bitmap picture;
	ShapeSpec shape;
	// A label's background is left as it is unless this is false.
	bool transparent = true;
	Colour colour = kWhite;
	int tag = 0;
	std::function<void()> onClick;

	const std::string& caption() const { return ownCaption; }
	// A self-sizing label takes the caption's width and height in its font.
	void setCaption(const std::string& text);
	void setFont(const Font& newFont);
	bool autoSize() const { return sizesItself; }

	// Strictly inside on all four sides: an edge is outside.
	bool contains(int x, int y) const { return left < x && x < left + width && top < y && y < top + height; }
	bool isShown() const { return !showHint; }

	// Draws the placeholder as its kind looks: an image's picture at (left, top), a label's caption
	// in its font, a shape with its brush and pen. Buttons draw nothing (their windows draw their
	// pictures). The hidden mark is not checked here.
	void draw(Canvas& canvas) const;

private:
	void fitToCaption();

	std::string ownName;
	Kind ownKind;
	std::string ownCaption;
	bool sizesItself = false;
};

// The placeholders of one table, built in table order, reached by name. Asking for a name the
// table lacks is a programming fault and throws std::logic_error.
class Placeholders {
public:
	explicit Placeholders(std::span<const PlaceholderEntry> table);
	template <size_t N>
	explicit Placeholders(const PlaceholderEntry (&table)[N]) : Placeholders(std::span(table)) {}

	Placeholder& operator[](const std::string& name);
	const Placeholder& operator[](const std::string& name) const;
	bool has(const std::string& name) const { return byName.count(name) != 0; }

	// In table order.
	std::vector<Placeholder*> all();
	size_t size() const { return items.size(); }

	// The real controls (visible, not hidden) drawn in table order, and the first of them with a
	// click handler under a point, or null.
	void drawVisible(Canvas& canvas) const;
	Placeholder* visibleAt(int x, int y);

private:
	std::vector<std::unique_ptr<Placeholder>> items;
	std::map<std::string, Placeholder*> byName;
};

class Control;

class Form {
public:
	Form(int clientWidth, int clientHeight, Form* owner = nullptr);
	virtual ~Form();
	Form(const Form&) = delete;
	Form& operator=(const Form&) = delete;

	Form* owner() const { return ownerForm; }

	// Geometry: position on the screen and the client size (borderless, so the window's size).
	int left() const;
	int top() const;
	int width() const;
	int height() const;
	int clientWidth() const { return width(); }
	int clientHeight() const { return height(); }
	void setPosition(int left, int top);
	void setClientSize(int width, int height);

	Colour color = kNavy;
	int helpContext = 0;
	// What F1 asks for now: the help context of the focused control or the nearest control around
	// it that has one, else the form's.
	int currentHelpContext() const;
	void setCaption(const std::string& text);
	const std::string& caption() const { return title; }

	// Showing. showModal runs until a handler sets a non-zero modal result (the close query may
	// refuse) and returns it; a test answer (Test_hook.h) may stand in for the user.
	int showModal();
	void show();
	// Puts the window on the screen without running its show handler: for a window whose show
	// handler runs other windows' flows before it returns.
	void reveal();
	void hide();
	// Asks the close query; a modal window then ends with result 2.
	void close();
	bool isVisible() const;
	bool isModal() const { return modalDepth > 0; }
	int modalResult() const { return result; }
	void setModalResult(int value);

	// Window outline: a polygon filled by the alternate rule.
	void setRegion(const std::vector<Point>& polygon);
	// Two polygons, the second cut out of the first (alternate rule over both).
	void setRegion(const std::vector<Point>& outer, const std::vector<Point>& hole);
	bool regionContains(int x, int y) const;
	void setStayOnTop(bool onTop);
	// An ordinary dialog's frame and title bar showing the caption, with or without the close
	// button, in place of the borderless outline; the client size stays.
	void setTitleBar(bool closeButton);
	void maximise();
	bool isMaximised() const;
	void bringToFront();
	void setFocus();

	// The window's own surface: what is on the screen. Draw on it in FormPaint; drawing on it at
	// other times shows at the next flush (flushCanvas) without running FormPaint.
	Canvas& canvas();
	const Bitmap& surface() const;
	// Runs FormPaint now and shows the result (the old Repaint).
	void repaint();
	// Shows what was drawn directly on the canvas.
	void flushCanvas();
	// The window as it looks on the screen: its surface with its real controls (Controls.h) drawn
	// over it, without running FormPaint.
	Bitmap snapshot() const;

	// Real controls drawn and clicked by the form itself after FormPaint (see PlaceholderEntry).
	void attachVisiblePlaceholders(Placeholders& placeholders);

	// Delivering input as the user would, through the same path as real events (tests, and
	// answers to modal windows).
	void sendMouseDown(MouseButton button, int x, int y);
	void sendMouseMove(int x, int y);
	void sendMouseUp(MouseButton button, int x, int y);
	void sendKey(char key);

	struct Impl;
	Impl& impl() const { return *d; }

protected:
	virtual void FormShow() {}
	virtual void FormPaint() {}
	virtual void FormMouseDown(MouseButton button, int x, int y) {}
	virtual void FormMouseMove(int x, int y) {}
	virtual void FormMouseUp(MouseButton button, int x, int y) {}
	// Typed characters as Windows-1252 bytes (space is ' '). Escape arrives here too and closes
	// nothing by itself.
	virtual void FormKeyPress(char key) {}
	// Controls a window draws from its own lists take their own clicks, as real controls do: where
	// FormControlAt says one lies, a press goes nowhere and the release that follows goes to
	// FormControlClick, never to FormMouseDown or FormMouseUp, so a button over a picture that the
	// window picks from (a map) never picks as well. A press the form took ends at the form
	// wherever it is released (a drag by the title strip ends over a button as anywhere else).
	virtual bool FormControlAt(int x, int y) { return false; }
	virtual void FormControlClick(MouseButton button, int x, int y) {}
	// The mouse has left the window, or a modal window has come over it: hover states end here.
	virtual void FormMouseLeave() {}
	// A press that went to FormMouseDown will get no FormMouseUp: the window has been hidden or
	// closed, or a modal window has come over it, before the button was let go. Whatever the press
	// began (a drag by the title strip) ends here, without the effect its release would have had.
	virtual void FormPressLost() {}
	// Set canClose to false to refuse.
	virtual void FormCloseQuery(bool& canClose) {}
	// After the window has been closed or hidden.
	virtual void FormClose() {}

private:
	std::unique_ptr<Impl> d;
	Form* ownerForm;
	std::string title;
	int result = 0;
	int modalDepth = 0;
};

} // namespace gui
