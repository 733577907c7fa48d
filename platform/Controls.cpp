/*
 * Puts a Qt widget behind the program's own control classes. Constructors create the widget, wrap
 * it with implFor and hand it to Control, which attaches it to the form or container and places
 * it; later calls reach it again through widgetAs. Qt's signals and event overrides lead to the
 * program's handlers by way of fire, so an exception in a handler does not travel back into Qt's
 * event loop. Text crosses the border through toQString and fromQString, and the list-like
 * controls use index -1 for nothing chosen.
 */
#include "platform/Controls.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/detail/Control_impl.h"
#include "platform/detail/Form_widget.h"
#include "platform/detail/Qt_bridge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

namespace gui {

using detail::fromQString;
using detail::toQColor;
using detail::toQString;

namespace {

// The cast is unchecked, so Widget must be the class the control's constructor created, or a base
// of it.
template <class Widget>
Widget& widgetAs(const Control& control) {
	return *static_cast<Widget*>(control.impl().widget.data());
}

// fillsBackground matters only to setColour, which then makes the widget paint its own background.
std::unique_ptr<Control::Impl> implFor(QWidget* widget, bool fillsBackground = false) {
	auto impl = std::make_unique<Control::Impl>(widget);
	impl->fillsBackground = fillsBackground;
	return impl;
}

// Calls a handler of ours, if there is one, inside the guard.
template <class Handler, class... Args>
void fire(const Handler& handler, Args... args) {
	if (handler) runGuarded([&] { handler(args...); });
}

} // namespace

// --- Parents and the common part of every control ---

int Control::helpContext() const {
	// A property that was never set reads as 0, so 0 stands both for no context and for a widget
	// that is gone.
	return d->widget ? d->widget->property(kHelpContextProperty).toInt() : 0;
}

void Control::setHelpContext(int context) {
	if (d->widget) d->widget->setProperty(kHelpContextProperty, context);
}

// Panels and group boxes pass on their own form, so a control nested at whatever depth still knows
// its window, while the container decides which widget it sits in.
ControlParent::ControlParent(Form& form) : ownForm(&form) {}
ControlParent::ControlParent(Panel& panel) : ownForm(&panel.form()), ownContainer(&panel) {}
ControlParent::ControlParent(GroupBox& groupBox) : ownForm(&groupBox.form()), ownContainer(&groupBox) {}

// The order matters: setParent hides a widget, so show comes after it, and the geometry is counted
// from the parent's corner.
Control::Control(ControlParent parent, std::unique_ptr<Impl> impl, int left, int top, int width, int height)
    : d(std::move(impl)), ownForm(&parent.form()) {
	QWidget* parentWidget =
	    parent.container() ? parent.container()->impl().widget.data() : detail::widgetOf(parent.form());
	d->widget->setParent(parentWidget);
	d->widget->setGeometry(left, top, width, height);
	// Shown with its parent, or at once when the parent is already on the screen.
	d->widget->show();
	// Named as the base version because a derived part does not exist yet here. Label's setFont
	// measures its caption, and Label's constructor does that later through setCaption.
	Control::setFont(ownFont);
}

Control::~Control() = default;

int Control::left() const {
	return d->widget->x();
}
int Control::top() const {
	return d->widget->y();
}
int Control::width() const {
	return d->widget->width();
}
int Control::height() const {
	return d->widget->height();
}

void Control::setPosition(int left, int top) {
	d->widget->move(left, top);
}

bool Control::isVisible() const {
	// Asks whether the control itself was hidden, so one on a form that is not yet on the screen
	// still counts as visible.
	return !d->widget->isHidden();
}

void Control::setVisible(bool visible) {
	d->widget->setVisible(visible);
}

bool Control::isEnabled() const {
	// Also false while a parent is disabled, even if this control was never disabled itself.
	return d->widget->isEnabled();
}

void Control::setEnabled(bool enabled) {
	d->widget->setEnabled(enabled);
}

void Control::setFocus() {
	d->widget->setFocus();
}

bool Control::hasFocus() const {
	QWidget* focused = QApplication::focusWidget();
	// Some controls hold child widgets, such as the radio buttons of a group, and focus on one of
	// them counts as the control's own.
	return focused && (focused == d->widget || d->widget->isAncestorOf(focused));
}

void Control::setFont(const Font& font) {
	ownFont = font;
	d->widget->setFont(detail::toQFont(font));
	QPalette palette = d->widget->palette();
	// A Qt font carries no colour, so the colour goes into the palette, under the roles used by
	// edit fields, labels and buttons.
	for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
		palette.setColor(role, toQColor(font.colour));
	d->widget->setPalette(palette);
}

void Control::setColour(Colour colour) {
	ownColour = colour;
	QPalette palette = d->widget->palette();
	// Lists and edit fields paint their background with Base and plain widgets with Window;
	// setting both lets one method serve every control.
	palette.setColor(QPalette::Base, toQColor(colour));
	palette.setColor(QPalette::Window, toQColor(colour));
	d->widget->setPalette(palette);
	if (d->fillsBackground) {
		// Buttons (check boxes among them) would otherwise fill with their face colour.
		d->widget->setBackgroundRole(QPalette::Window);
		d->widget->setAutoFillBackground(true);
	}
}

// Both halves are needed, since a Qt button reports its click on the release.
void Control::sendClick(int x, int y) {
	detail::sendMouse(d->widget, QEvent::MouseButtonPress, Qt::LeftButton, x, y);
	detail::sendMouse(d->widget, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
}

// The key goes to the focused child if there is one inside the control, otherwise to the control's
// own widget.
void Control::sendKey(char key) {
	QWidget* focused = QApplication::focusWidget();
	detail::sendKey(focused && d->widget->isAncestorOf(focused) ? focused : d->widget.data(), key);
}

// --- List box ---

namespace {

class ListWidget : public QListWidget {
public:
	// The ListBox is still under construction when it passes itself in, so the reference may only
	// be stored here, not used.
	explicit ListWidget(ListBox& box) : box(box) {}

protected:
	void keyPressEvent(QKeyEvent* event) override {
		// Keys without text, such as the arrows, give an empty string and skip the handler. The
		// handler runs before the list acts on the key, so it still sees the old current line.
		std::string typed = fromQString(event->text());
		if (!typed.empty()) fire(box.onKeyPress, typed[0]);
		QListWidget::keyPressEvent(event);
	}

private:
	ListBox& box;
};

// Every line as high as the list box says, whatever its font would take.
class LineHeightDelegate : public QStyledItemDelegate {
public:
	using QStyledItemDelegate::QStyledItemDelegate;
	int lineHeight = 0;

	// With lineHeight at 0 the style's own height stands.
	QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
		QSize size = QStyledItemDelegate::sizeHint(option, index);
		if (lineHeight > 0) size.setHeight(lineHeight);
		return size;
	}
};

} // namespace

ListBox::ListBox(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new ListWidget(*this)), left, top, width, height) {
	QListWidget& list = widgetAs<QListWidget>(*this);
	list.setSelectionMode(QAbstractItemView::SingleSelection);
	// Lets the view measure one line and use its size for the rest, which fits a delegate that
	// gives them one common height.
	list.setUniformItemSizes(true);
	// A view does not take ownership of its delegate, so the list is made its parent and deletes
	// it.
	list.setItemDelegate(new LineHeightDelegate(&list));
	list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	// Only a mouse click on a line raises this signal; moving by keyboard or calling setItemIndex
	// does not run onClick.
	QObject::connect(&list, &QListWidget::itemClicked, [this](QListWidgetItem*) { fire(onClick); });
}

ListBox::~ListBox() = default;

void ListBox::clear() {
	widgetAs<QListWidget>(*this).clear();
}

void ListBox::addItem(const std::string& text) {
	widgetAs<QListWidget>(*this).addItem(toQString(text));
}

void ListBox::setItems(const std::vector<std::string>& lines) {
	clear();
	for (const std::string& line : lines)
		addItem(line);
}

void ListBox::deleteItem(int index) {
	// takeItem hands the item over to the caller, so it has to be deleted here.
	if (index >= 0 && index < count()) delete widgetAs<QListWidget>(*this).takeItem(index);
}

int ListBox::count() const {
	return widgetAs<QListWidget>(*this).count();
}

std::string ListBox::item(int index) const {
	// A bad index gives the same result as an empty line; callers that must tell them apart
	// compare with count().
	if (index < 0 || index >= count()) return "";
	return fromQString(widgetAs<QListWidget>(*this).item(index)->text());
}

std::vector<std::string> ListBox::items() const {
	std::vector<std::string> lines;
	for (int i = 0; i < count(); ++i)
		lines.push_back(item(i));
	return lines;
}

// With multiple selection this is the line the keyboard stands on, which need not be a selected
// one.
int ListBox::itemIndex() const {
	return widgetAs<QListWidget>(*this).currentRow();
}

void ListBox::setItemIndex(int index) {
	QListWidget& list = widgetAs<QListWidget>(*this);
	// Any index out of range means no current line. With multiple selection the selected lines
	// stay as they are.
	if (index < 0 || index >= count()) {
		list.setCurrentRow(-1);
		if (!isMultiSelect) list.clearSelection();
		return;
	}
	// NoUpdate moves the current line without touching the selection; setCurrentRow could select
	// the line as well in this mode.
	if (isMultiSelect)
		list.selectionModel()->setCurrentIndex(list.model()->index(index, 0), QItemSelectionModel::NoUpdate);
	else
		list.setCurrentRow(index);
}

// The selection is dropped on each call, in both directions, so several selected lines never carry
// over into single mode.
void ListBox::setMultiSelect(bool on) {
	isMultiSelect = on;
	QListWidget& list = widgetAs<QListWidget>(*this);
	list.clearSelection();
	list.setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::selected(int index) const {
	if (index < 0 || index >= count()) return false;
	return widgetAs<QListWidget>(*this).item(index)->isSelected();
}

// In single mode, switching off a line that is not selected does nothing, so the selected one
// keeps its place.
void ListBox::setSelected(int index, bool on) {
	if (index < 0 || index >= count()) return;
	if (!isMultiSelect) {
		// One line at most, and it is the current one.
		if (on)
			setItemIndex(index);
		else if (selected(index))
			setItemIndex(-1);
		return;
	}
	widgetAs<QListWidget>(*this).item(index)->setSelected(on);
}

int ListBox::selectedCount() const {
	return int(widgetAs<QListWidget>(*this).selectedItems().size());
}

void ListBox::setItemHeight(int pixels) {
	ownItemHeight = pixels;
	QListWidget& list = widgetAs<QListWidget>(*this);
	// The cast relies on the delegate installed by the constructor; a different delegate would
	// break it. The new layout that follows gives lines already in the list the new height, and 0
	// returns to the style's height.
	static_cast<LineHeightDelegate*>(list.itemDelegate())->lineHeight = pixels;
	list.doItemsLayout();
}

void ListBox::setBorder(bool on) {
	widgetAs<QListWidget>(*this).setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

// --- Check box ---

namespace {
// A check box that says when a mouse button was released over it, after its own handling (so after
// a click has changed its value).
class ReleaseAwareCheckBox : public QCheckBox {
public:
	using QCheckBox::QCheckBox;
	std::function<void()> afterRelease;

protected:
	void mouseReleaseEvent(QMouseEvent* event) override {
		// The base class raises clicked in here, so onClick runs before onMouseUp and both see the
		// new value.
		QCheckBox::mouseReleaseEvent(event);
		if (afterRelease) afterRelease();
	}

	// The box is drawn in both states whatever the colours: a white square in a sunken frame, with
	// a black tick when checked. The style would draw it in the control's own colours, and an
	// unchecked box on a dark window would vanish and leave what looks like a label.
	void paintEvent(QPaintEvent*) override {
		QStyleOptionButton option;
		initStyleOption(&option);
		QPainter painter(this);
		const QRect area = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
		constexpr int kSide = 13;
		// Centres the square in the space the style reserves. For an area of 17 by 17 at (0, 2)
		// the margin is (17 - 13) / 2 = 2, so the box starts at (2, 4).
		const QRect box(area.left() + (area.width() - kSide) / 2, area.top() + (area.height() - kSide) / 2, kSide,
		                kSide);
		painter.fillRect(box, isEnabled() ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
		// Grey outside and black inside along the top and left, then light grey along the bottom
		// and right, give the sunken look.
		painter.setPen(QColor(0x80, 0x80, 0x80));
		painter.drawLine(box.topLeft(), box.topRight());
		painter.drawLine(box.topLeft(), box.bottomLeft());
		painter.setPen(Qt::black);
		painter.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
		painter.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 1);
		painter.setPen(QColor(0xC0, 0xC0, 0xC0));
		painter.drawLine(box.left() + 1, box.bottom() - 1, box.right() - 1, box.bottom() - 1);
		painter.drawLine(box.right() - 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
		if (isChecked()) {
			// The tick: three columns falling to the bottom, then four rising, three pixels tall.
			painter.setPen(Qt::black);
			// The tops of the seven columns run y, y+1, y+2, y+3, y+2, y+1, y, each column three
			// pixels tall. The tick covers columns 3 to 9 and rows 5 to 10 of the box, clear of
			// its frame.
			const int x = box.left() + 3, y = box.top() + 5;
			for (int i = 0; i < 7; ++i) {
				const int top = i < 3 ? y + i : y + 4 - i + 2;
				painter.drawLine(x + i, top, x + i, top + 2);
			}
		}
		// The style draws the label inside option.rect, so the rectangle is narrowed to the part
		// beside the box first.
		option.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
		style()->drawControl(QStyle::CE_CheckBoxLabel, &option, &painter, this);
		if (hasFocus()) {
			QStyleOptionFocusRect focus;
			focus.initFrom(this);
			focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
			style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
		}
	}
};
} // namespace

CheckBox::CheckBox(ControlParent parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, implFor(new ReleaseAwareCheckBox(toQString(caption)), true), left, top, width, height) {
	// clicked comes from the user and not from setChecked, so code can set the value without
	// running onClick.
	QObject::connect(&widgetAs<QCheckBox>(*this), &QCheckBox::clicked, [this] { fire(onClick); });
	static_cast<ReleaseAwareCheckBox&>(widgetAs<QCheckBox>(*this)).afterRelease = [this] { fire(onMouseUp); };
}

std::string CheckBox::caption() const {
	return fromQString(widgetAs<QCheckBox>(*this).text());
}

void CheckBox::setCaption(const std::string& text) {
	widgetAs<QCheckBox>(*this).setText(toQString(text));
}

bool CheckBox::checked() const {
	return widgetAs<QCheckBox>(*this).isChecked();
}

void CheckBox::setChecked(bool on) {
	widgetAs<QCheckBox>(*this).setChecked(on);
}

// --- Drop-down list ---

ComboBox::ComboBox(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new QComboBox), left, top, width, height) {
	QComboBox& box = widgetAs<QComboBox>(*this);
	box.setEditable(false);
	// activated is raised only by the user's choice, even of the line already chosen; setItemIndex
	// does not run onChange.
	QObject::connect(&box, &QComboBox::activated, [this](int) { fire(onChange); });
}

void ComboBox::clear() {
	widgetAs<QComboBox>(*this).clear();
}

void ComboBox::addItem(const std::string& text) {
	QComboBox& box = widgetAs<QComboBox>(*this);
	// Adding to an empty list must not choose the line by itself.
	int chosen = box.currentIndex();
	box.addItem(toQString(text));
	box.setCurrentIndex(chosen);
}

void ComboBox::setItems(const std::vector<std::string>& lines) {
	clear();
	for (const std::string& line : lines)
		addItem(line);
}

int ComboBox::count() const {
	return widgetAs<QComboBox>(*this).count();
}

std::string ComboBox::item(int index) const {
	if (index < 0 || index >= count()) return "";
	return fromQString(widgetAs<QComboBox>(*this).itemText(index));
}

int ComboBox::itemIndex() const {
	return widgetAs<QComboBox>(*this).currentIndex();
}

void ComboBox::setItemIndex(int index) {
	// An index out of range leaves nothing chosen, and text() is then empty.
	widgetAs<QComboBox>(*this).setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

std::string ComboBox::text() const {
	return item(itemIndex());
}

// --- Edit field ---

Edit::Edit(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new QLineEdit), left, top, width, height) {
	// Unlike the drop-down list, this signal also follows changes made by code, so a setText that
	// alters the text runs onChange too.
	QObject::connect(&widgetAs<QLineEdit>(*this), &QLineEdit::textChanged, [this] { fire(onChange); });
}

std::string Edit::text() const {
	return fromQString(widgetAs<QLineEdit>(*this).text());
}

void Edit::setText(const std::string& text) {
	widgetAs<QLineEdit>(*this).setText(toQString(text));
}

// Zero or less means no limit. A text already longer than the new limit is cut by Qt.
void Edit::setMaxLength(int characters) {
	ownMaxLength = std::max(0, characters);
	// Qt's own "no limit".
	widgetAs<QLineEdit>(*this).setMaxLength(ownMaxLength > 0 ? ownMaxLength : 32767);
}

// --- Memo ---

namespace {

// Refuses typing and pasting beyond the limit, as the old memo did.
class MemoWidget : public QPlainTextEdit {
public:
	// 0 means no limit. Memo::setMaxLength keeps it equal to the memo's own value.
	int limit = 0;

	// Characters as the old memo counted them: a line break is two.
	static int countOf(const QString& text) { return int(text.size() + text.count('\n')); }

protected:
	void keyPressEvent(QKeyEvent* event) override {
		const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
		const QString typed = event->text();
		// Keys that print nothing need no room, so arrows and Backspace still work in a full memo.
		// With a limit of 10 and 9 used, a letter needs 1 and goes in, while Enter needs 2 and is
		// dropped.
		const int needed = newLine ? 2 : typed.isEmpty() || !typed[0].isPrint() ? 0 : countOf(typed);
		if (limit > 0 && needed > room()) return;
		QPlainTextEdit::keyPressEvent(event);
	}

	void insertFromMimeData(const QMimeData* source) override {
		if (limit <= 0 || !source->hasText()) {
			QPlainTextEdit::insertFromMimeData(source);
			return;
		}
		QString pasted = source->text();
		// The pair must be replaced first; otherwise its '\r' would turn into a second line break.
		pasted.replace("\r\n", "\n").replace('\r', '\n');
		QString fitting;
		// Takes characters until the next one no longer fits. With room for 4, "ab\ncd" uses 1 + 1
		// + 2 and stops before the c, so "ab" and the line break go in.
		for (int left = room(); QChar c : pasted) {
			left -= c == '\n' ? 2 : 1;
			if (left < 0) break;
			fitting += c;
		}
		// The insertion replaces the selection, which room() has already counted as free.
		textCursor().insertText(fitting);
	}

private:
	// What may still come in, in place of the selection.
	int room() const {
		// Qt marks line breaks in a selection with a paragraph separator, which countOf would
		// count as one. With limit 20, text "ab\ncd" (6) and "b\nc" selected (4), the room is 20 -
		// (6 - 4) = 18.
		QString chosen = textCursor().selectedText();
		chosen.replace(QChar::ParagraphSeparator, '\n');
		return limit - (countOf(toPlainText()) - countOf(chosen));
	}
};

} // namespace

Memo::Memo(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new MemoWidget), left, top, width, height) {
	QPlainTextEdit& edit = widgetAs<QPlainTextEdit>(*this);
	// Wrapping is for display only; lines() goes by the real line breaks.
	edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
	QObject::connect(&edit, &QPlainTextEdit::textChanged, [this] {
		// keepWithinLimit may set a shorter text, which raises this signal again from inside. The
		// limiting flag ends that inner round at once, without calling the handler for the
		// half-finished change.
		keepWithinLimit();
		if (!limiting) fire(onChange);
	});
}

void Memo::clear() {
	widgetAs<QPlainTextEdit>(*this).clear();
}

void Memo::addLine(const std::string& line) {
	// The first line goes in without a break before it. An empty line added to an empty memo
	// leaves it empty, since lines() then still reports none.
	setText(lines().empty() ? line : text() + "\r\n" + line);
}

std::vector<std::string> Memo::lines() const {
	std::vector<std::string> result;
	const QTextDocument* document = widgetAs<QPlainTextEdit>(*this).document();
	// Even an empty document holds one block, which would otherwise come out as one empty line.
	if (document->isEmpty()) return result;
	for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
		result.push_back(fromQString(block.text()));
	return result;
}

// Breaks stand only between lines and are two characters each, the same count the limit uses.
std::string Memo::text() const {
	std::string joined;
	std::vector<std::string> all = lines();
	for (size_t i = 0; i < all.size(); ++i)
		joined += (i ? "\r\n" : "") + all[i];
	return joined;
}

// The document works with '\n' alone, so "\r\n" and a lone '\r' are both turned into it:
// "a\r\nb\rc" becomes three lines. Skipping the '\n' after a '\r' keeps a pair from giving an
// extra empty line.
void Memo::setText(const std::string& text) {
	std::string plain;
	for (size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\r') {
			plain += '\n';
			if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
		} else {
			plain += text[i];
		}
	}
	widgetAs<QPlainTextEdit>(*this).setPlainText(toQString(plain));
}

void Memo::setMaxLength(int characters) {
	ownMaxLength = std::max(0, characters);
	// The widget's copy holds back typing and pasting as they happen, while ownMaxLength serves
	// keepWithinLimit, which also catches text set by code. A text already too long is cut right
	// away.
	widgetAs<MemoWidget>(*this).limit = ownMaxLength;
	keepWithinLimit();
}

void Memo::keepWithinLimit() {
	if (ownMaxLength <= 0 || limiting) return;
	std::string all = text();
	if (int(all.size()) <= ownMaxLength) return;
	// Cut at the limit, never inside a line break.
	size_t keep = size_t(ownMaxLength);
	// With limit 3, "ab\r\ncd" would be cut after the '\r'; setText would make a whole break of
	// it, two characters again and over the limit. Dropping it leaves "ab".
	if (keep > 0 && all[keep - 1] == '\r') --keep;
	// Set around setText so that the signal it raises does not start another cut.
	limiting = true;
	setText(all.substr(0, keep));
	QPlainTextEdit& edit = widgetAs<QPlainTextEdit>(*this);
	// Setting the text puts the cursor at the start; at the end the user can go on typing.
	edit.moveCursor(QTextCursor::End);
	limiting = false;
	// Called with the flag cleared, so a handler that changes the text is held to the limit as
	// well.
	fire(onChange);
}

// --- Up-down arrows ---

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow) {
	auto* button = new QToolButton(parent);
	button->setArrowType(arrow);
	// Holding the mouse down counts as one click, so the position moves one step per press.
	button->setAutoRepeat(false);
	return button;
}

// The two arrows fill the control, one above the other.
class UpDownWidget : public QWidget {
public:
	UpDownWidget() : up(arrowButton(this, Qt::UpArrow)), down(arrowButton(this, Qt::DownArrow)) {}
	QToolButton* up;
	QToolButton* down;

protected:
	void resizeEvent(QResizeEvent*) override {
		// An odd height gives the spare pixel to the lower arrow: 21 becomes 10 and 11, with no
		// gap.
		int half = height() / 2;
		up->setGeometry(0, 0, width(), half);
		down->setGeometry(0, half, width(), height() - half);
	}
};

} // namespace

UpDown::UpDown(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new UpDownWidget), left, top, width, height) {
	UpDownWidget& arrows = widgetAs<UpDownWidget>(*this);
	QObject::connect(arrows.up, &QToolButton::clicked, [this] {
		// The position is updated before the handler runs, so the handler reads the new value. At
		// the end of the range it stays put, but onClick is still called.
		position = std::min(position + 1, max);
		fire(onClick, UpDownButton::Up);
	});
	QObject::connect(arrows.down, &QToolButton::clicked, [this] {
		position = std::max(position - 1, min);
		fire(onClick, UpDownButton::Down);
	});
}

// Goes through the real arrow button, so position and handler behave as for the user's click, and
// a disabled control ignores it.
void UpDown::click(UpDownButton button) {
	UpDownWidget& arrows = widgetAs<UpDownWidget>(*this);
	(button == UpDownButton::Up ? arrows.up : arrows.down)->click();
}

// --- Radio group ---

struct RadioGroup::Buttons {
	QButtonGroup* group = nullptr;
	// In the order of the lines; a button's place here is also its id in the group.
	std::vector<QRadioButton*> items;
};

RadioGroup::RadioGroup(ControlParent parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, implFor(new QGroupBox(toQString(caption)), true), left, top, width, height),
      buttons(std::make_unique<Buttons>()) {
	QGroupBox& box = widgetAs<QGroupBox>(*this);
	buttons->group = new QButtonGroup(&box);
	buttons->group->setExclusive(true);
	// Raised by clicks only, so setItemIndex does not run onClick.
	QObject::connect(buttons->group, &QButtonGroup::idClicked, [this](int) { fire(onClick); });
}

RadioGroup::~RadioGroup() = default;

std::string RadioGroup::caption() const {
	return fromQString(widgetAs<QGroupBox>(*this).title());
}

void RadioGroup::setCaption(const std::string& text) {
	widgetAs<QGroupBox>(*this).setTitle(toQString(text));
}

void RadioGroup::setItems(const std::vector<std::string>& lines) {
	// A deleted button leaves the group and the box by itself; only this list has to be emptied by
	// hand. The new lines start with none chosen.
	for (QRadioButton* button : buttons->items)
		delete button;
	buttons->items.clear();
	QGroupBox& box = widgetAs<QGroupBox>(*this);
	for (const std::string& line : lines) {
		auto* button = new QRadioButton(toQString(line), &box);
		// Ids count from 0, which lets itemIndex return checkedId as it is, with -1 for none.
		buttons->group->addButton(button, int(buttons->items.size()));
		buttons->items.push_back(button);
		// A child added to a parent already on the screen stays hidden until it is shown.
		button->show();
	}
	placeButtons();
}

void RadioGroup::placeButtons() {
	// One column under the caption, the lines spread evenly over the rest of the frame.
	const int captionHeight = textHeight(font(), "Ag") + 2;
	const int count = int(buttons->items.size());
	if (count == 0) return;
	// For a height of 100, a caption height of 18 and three lines this gives (100 - 18 - 4) / 3 =
	// 26, so the buttons start at 18, 44 and 70 and end at 96, with 4 pixels left below. In a very
	// low frame the lines still get one pixel each.
	const int lineHeight = std::max(1, (height() - captionHeight - 4) / count);
	for (int i = 0; i < count; ++i)
		buttons->items[size_t(i)]->setGeometry(8, captionHeight + i * lineHeight, std::max(1, width() - 16), lineHeight);
}

int RadioGroup::count() const {
	return int(buttons->items.size());
}

int RadioGroup::itemIndex() const {
	return buttons->group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
	// Checking one button clears the others through the exclusive group; any index out of range
	// clears them all below.
	if (index >= 0 && index < count()) {
		buttons->items[size_t(index)]->setChecked(true);
		return;
	}
	// An exclusive group cannot be emptied while it is exclusive.
	buttons->group->setExclusive(false);
	for (QRadioButton* button : buttons->items)
		button->setChecked(false);
	buttons->group->setExclusive(true);
}

// --- Push button ---

PushButton::PushButton(ControlParent parent, int left, int top, int width, int height, const std::string& caption,
                       int modalResult)
    : Control(parent, implFor(new QPushButton(toQString(caption))), left, top, width, height),
      modalResult(modalResult) {
	QObject::connect(&widgetAs<QPushButton>(*this), &QPushButton::clicked, [this] {
		// The result first, as the old buttons did, so that the handler may still take it back.
		if (this->modalResult != 0) form().setModalResult(this->modalResult);
		fire(onClick);
	});
}

std::string PushButton::caption() const {
	return fromQString(widgetAs<QPushButton>(*this).text());
}

void PushButton::setCaption(const std::string& text) {
	widgetAs<QPushButton>(*this).setText(toQString(text));
}

// Takes the same path as the user's click, so the modal result is set before onClick runs; a
// disabled button does nothing.
void PushButton::click() {
	widgetAs<QPushButton>(*this).click();
}

// --- Group box, label, panel ---

GroupBox::GroupBox(ControlParent parent, int left, int top, int width, int height, const std::string& caption)
    : Control(parent, implFor(new QGroupBox(toQString(caption)), true), left, top, width, height) {}

std::string GroupBox::caption() const {
	return fromQString(widgetAs<QGroupBox>(*this).title());
}

void GroupBox::setCaption(const std::string& text) {
	widgetAs<QGroupBox>(*this).setTitle(toQString(text));
}

namespace {

class ClickableLabel : public QLabel {
public:
	explicit ClickableLabel(Label& label) : label(label) {
		// Without this Qt might read a caption that looks like markup as rich text.
		setTextFormat(Qt::PlainText);
		setAlignment(Qt::AlignLeft | Qt::AlignTop);
		// No margin or indent, so that the size measured from the text alone in fitToCaption is
		// enough to show it.
		setMargin(0);
		setIndent(0);
	}

protected:
	void mouseReleaseEvent(QMouseEvent* event) override {
		// The left button must be released inside the label; dragging off it before letting go
		// cancels the click.
		if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) fire(label.onClick);
	}

private:
	Label& label;
};

} // namespace

// A width of 0 makes the label follow its caption and font, and the height passed in is then
// replaced as well.
Label::Label(ControlParent parent, int left, int top, const std::string& caption, int width, int height)
    : Control(parent, implFor(new ClickableLabel(*this), true), left, top, width, height), sizesItself(width == 0) {
	setCaption(caption);
}

void Label::setCaption(const std::string& text) {
	// Kept in the program's own encoding because fitToCaption measures this string.
	ownCaption = text;
	widgetAs<QLabel>(*this).setText(toQString(text));
	if (sizesItself) fitToCaption();
}

void Label::setFont(const Font& font) {
	Control::setFont(font);
	// A new font changes the measured size even though the caption is the same.
	if (sizesItself) fitToCaption();
}

void Label::setColour(Colour colour) {
	Control::setColour(colour);
	// A colour would not show on a transparent label, so setting one makes it opaque; call
	// setTransparent(true) afterwards to undo that.
	setTransparent(false);
}

void Label::setTransparent(bool on) {
	impl().widget->setAutoFillBackground(!on);
}

void Label::fitToCaption() {
	impl().widget->resize(textWidth(font(), ownCaption), textHeight(font(), ownCaption));
}

PictureBox::PictureBox(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new QLabel, false), left, top, width, height) {
	// The picture is stretched to the size of the box, whatever its own proportions.
	widgetAs<QLabel>(*this).setScaledContents(true);
}

void PictureBox::setPicture(const Bitmap& picture) {
	ownPicture = picture;
	// The pixmap is a snapshot, so later drawing shows only after another call to setPicture.
	widgetAs<QLabel>(*this).setPixmap(QPixmap::fromImage(detail::imageOf(ownPicture)));
}

// A bare frame without a border, there to hold other controls; it paints a background of its own
// once setColour is called.
Panel::Panel(ControlParent parent, int left, int top, int width, int height)
    : Control(parent, implFor(new QFrame, true), left, top, width, height) {}

} // namespace gui
